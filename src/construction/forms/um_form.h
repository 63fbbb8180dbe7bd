#pragma once
#include "platform/qt/form_controls.h"
// The older list view "Um" of an envelope summary: area groups, U-value groups, linear and point bridges
// on four tabs, and the summary's legacy Um. It works on a private summary of its own, made when it loads;
// nothing it does reaches the project.
#include "construction/forms/construction_form.h"
#include "construction/um_class.h"

#include <array>
#include <memory>

namespace Ui {
class UM;
}

namespace qel {

struct ConstructionWindowsState;

class UM : public ConstructionForm {
    Q_OBJECT
public:
    struct State {};

    // services: the summary's texts and the numbers shown and typed.
    UM(State &state, const Services &services, ConstructionDialogHooks &hooks);
    ~UM() override;

    UmClass &LocalSummary() { return *summary_; }
    void Area_Nr_Change();
    void LK_Nr_Change();
    void PK_Nr_Change();
    void UvalEdit_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<UmClass> summary_;
    std::string ClickedList = "unset";
    std::int16_t ChosenUvalNr = 0;
    std::unique_ptr<Ui::UM> ui_;
    std::array<plat::TextBox *, 4> UvalEditText_{};
};

UM &showUM(ConstructionWindowsState &windows, const Services &services);

} // namespace qel
