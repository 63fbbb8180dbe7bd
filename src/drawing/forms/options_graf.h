#pragma once
// The drawing settings dialog (OptionsGraf, "Inställningar"): the site plot's size and compass direction,
// the drawing grid, the lock of those values, the building's inner mass and its two air-leakage values.
// OK checks every entry before it stores any; a refused entry is named and the dialog stays open.
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class OptionsGraf;
}

namespace qel {

class Language;
struct Project;
class QELArchFile;

namespace drawing {
class DrawingWorkspace;
}

class OptionsGraf : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    // editor: the drawing editor's workspace, for the bodies' extents (may be null); closed runs when
    // the dialog closes, however it closes (the editor comes to the front and redraws).
    OptionsGraf(State &state, QELArchFile &drawing, Project &project, const Language &language,
                const Services &services, const drawing::DrawingWorkspace *editor = nullptr, std::function<void()> closed = {},
                QWidget *parent = nullptr);
    ~OptionsGraf() override;

    void SetMyForm();
    void SetRights();

protected:
    void userActivated() override { Form_Activate(); }

private:
    void Form_Load();
    void Form_Activate();
    void Tyngd_Click(int index);
    void ok_Click();

    QELArchFile &drawing_;
    Project &project_;
    const Language &language_;
    Services services_; // the numbers typed and shown, and the refusal's message
    const drawing::DrawingWorkspace *editor_;
    std::unique_ptr<Ui::OptionsGraf> ui_;
    std::array<plat::OptionButton *, 3> Tyngd_{};
};

} // namespace qel
