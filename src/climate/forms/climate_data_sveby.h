#pragma once
// The data of a chosen 2016 standard climate site: its catalogue data, the temperature duration table of a
// part of the year (by shares of the time or by temperatures) and degree hours over an outdoor range. It
// only shows; its own settings outlive it for the program run.
#include "platform/qt/form_controls.h"

#include <array>

namespace qel {

class Language;
struct ClimateGlobals;

class ClimateData_Sveby : public plat::Form {
    Q_OBJECT
public:
    // The settings live in the climate globals (SvebyInfoSettings), where a new project resets them.
    struct State {};
    ClimateData_Sveby(State &state, ClimateGlobals &g, const Language &language);

    void ParOfDay_Combo_Click();
    void GiveTime_Option_Click(int index);
    void UppT_Change();

private:
    void typ_Click(int index);
    void setCaption(const char *name, int index, const std::string &text);

    ClimateGlobals &g_;
    const Language &language_;
    bool recalcEnabled_ = false;
};

ClimateData_Sveby &showClimateData_Sveby(ClimateGlobals &g, const Language &language);

} // namespace qel
