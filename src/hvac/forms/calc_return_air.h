#pragma once
// "Återluft": an air-handling unit with return air, reduced to the heat-exchanger efficiency that gives
// the same supply-air temperature. OK puts the efficiency where the heat recovery is being edited: the
// air-system editor's box, the system dialog's working copies, or the project.
#include "common/required_function.h"
#include "common/services.h"
#include "hvac/return_air.h"
#include "platform/qt/form.h"

#include <memory>
#include <string>

namespace Ui {
class Calc_ReturnAir;
}

namespace qel {

struct HvacWindowsState;

// What OK reaches: which of the windows editing the heat recovery is open, and how each takes the value.
struct ReturnAirTargets {
    RequiredFunction<bool()> editorOpen;
    RequiredFunction<void(const std::string &text)> setEditorBox;
    RequiredFunction<bool()> systemDialogOpen;
    RequiredFunction<bool()> systemDialogSplit;
    RequiredFunction<int()> systemDialogDayType;
    RequiredFunction<void(int dayType, float efficiency)> setSystemDialog;
    // The project's efficiency of a day type; then the project is marked changed.
    RequiredFunction<void(int dayType, float efficiency)> setProject;
    RequiredFunction<void()> projectChanged;
};

class Calc_ReturnAir : public plat::Form {
    Q_OBJECT
public:
    // calculation outlives the window: the values typed survive closing and reopening. The boxes are read
    // and written in the services' number format.
    Calc_ReturnAir(ReturnAirCalculation &calculation, ReturnAirTargets targets, Services services,
                   QWidget *owner = nullptr);
    ~Calc_ReturnAir() override;

    void CalcAndShow();
    void ok_Click();

private:
    bool allNumbers();
    void exchangerChanged(int which);
    ReturnAirResult showResult();

    ReturnAirCalculation &calc_;
    ReturnAirTargets targets_;
    Services services_;
    bool filling_ = false;
    std::unique_ptr<Ui::Calc_ReturnAir> ui_;
};

// The one window of the program run, made on first use and brought forward; it works on the calculator
// the hvac windows' state keeps between its openings.
Calc_ReturnAir &showCalc_ReturnAir(HvacWindowsState &windows, ReturnAirTargets targets, Services services,
                                   QWidget *owner = nullptr);

} // namespace qel
