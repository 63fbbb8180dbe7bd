#pragma once
// The building input mode window: warns what switching between drawing and numbers means and switches
// when the user confirms. The conversion itself waits for the next opening of the building input.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Ui {
class SelectNumOrGraph;
}

namespace qel {

class SelectNumOrGraph : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    // The switch: the new BuildingInputGraphic, which the caller stores with the main window's check marks.
    using SetMode = std::function<void(std::int32_t BuildingInputGraphic)>;

    SelectNumOrGraph(State &state, SetMode setMode, QWidget *parent = nullptr);

    ~SelectNumOrGraph() override;

    plat::Label *Label() const;
    plat::CommandButton *Convert() const;
    plat::CommandButton *Cancel() const;

    void Form_Load();
    void Convert_Click();

private:
    SetMode setMode_;
    std::unique_ptr<Ui::SelectNumOrGraph> ui_;
};

// Shows the window modeless (brought forward when it is open), its texts for the current mode.
void showSelectNumOrGraph(SelectNumOrGraph::SetMode setMode);

} // namespace qel
