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
    struct State {
        // 0-5 the shares (%), 6 the type, 7 base, 8 upper and 9 lower limit (°C), 10-15 the temperatures
        // (°C), 16 the input mode, 17 the part of the year.
        std::array<float, 21> SvebyInfoSettings{0.4f, 1,  2, 98,  99,  99.6f, 0, 20, 17, -99, 25,
                                                20,   15, 0, -10, -20, 0,     0, 0,  0,  0};
    };
    ClimateData_Sveby(State &state, const ClimateGlobals &g, const Language &language);

    void ParOfDay_Combo_Click();
    void GiveTime_Option_Click(int index);
    void UppT_Change();

private:
    void typ_Click(int index);
    void setCaption(const char *name, int index, const std::string &text);
    double value(const char *name, int index = -1) const;

    State &state_;
    const ClimateGlobals &g_;
    const Language &language_;
    bool recalcEnabled_ = false;
};

ClimateData_Sveby &showClimateData_Sveby(const ClimateGlobals &g, const Language &language);

} // namespace qel
