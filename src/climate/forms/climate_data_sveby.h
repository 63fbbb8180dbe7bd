#pragma once
// The data of a chosen 2016 standard climate site: its catalogue data, the temperature duration table of a
// part of the year (by shares of the time or by temperatures) and degree hours over an outdoor range. It
// only shows; its own settings outlive it for the program run.
#include "common/services.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <memory>

namespace Ui {
class ClimateData_Sveby;
}

namespace qel {

class Language;
struct ClimateGlobals;
struct ClimateWindowsState;

class ClimateData_Sveby : public plat::Form {
    Q_OBJECT
public:
    // The settings live in the climate globals (SvebyInfoSettings), where a new project resets them.
    struct State {};
    ClimateData_Sveby(State &state, ClimateGlobals &g, const Language &language, const Services &services);
    ~ClimateData_Sveby() override;

    void ParOfDay_Combo_Click();
    void GiveTime_Option_Click(int index);
    void UppT_Change();

private:
    void typ_Click(int index);

    std::unique_ptr<Ui::ClimateData_Sveby> ui_;
    // The control arrays, gathered from the form once.
    std::array<plat::TextBox *, 6> Proc_{};
    std::array<plat::Label *, 6> Proc_Label_{};
    std::array<plat::OptionButton *, 2> GiveTime_Option_{};
    std::array<plat::OptionButton *, 3> typ_{};
    std::array<plat::Label *, 9> Descr_val_{}, TempVal1_{}, sort_{};
    std::array<plat::Label *, 2> GrTd_{}, GrTn_{}, GrTs_{};
    ClimateGlobals &g_;
    const Language &language_;
    Services services_;
    bool recalcEnabled_ = false;
};

ClimateData_Sveby &showClimateData_Sveby(ClimateWindowsState &windows, ClimateGlobals &g,
                                         const Language &language, const Services &services);

} // namespace qel
