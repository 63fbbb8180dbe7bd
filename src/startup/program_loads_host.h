#pragma once
// The schedule dialogs bound to the program: the project's monthly tables, indoor temperature limits and
// heat per person, the people library, the project's change record, and the calculation run and the
// printed page of monthly operating times through the hooks their owners install.
#include "common/required_function.h"
#include "loads/loads_host.h"


namespace qel {

class ProgramLoadsHost : public LoadsHost {
public:
    ProgramLoadsHost();

    std::int16_t &MonthRunMode(int element) override;
    // The project keeps the two kinds of entered values as 1 (percent) and 2 (days).
    float &MonthRunLink(int kind, int row, int month) override;
    float &MonthRunFactor(int row, int month) override;
    float &MonthRunDays(int row, int month) override;
    float &Lv_MinTillatenTemp(int dayType, int dayPart) override;
    float &Lv_MaxTillatenTemp(int dayType, int dayPart) override;
    float &Lv_BörTemp(int dayType, int dayPart) override;
    bool AirWeekdayHolidaySplit() const override;
    float &PersonHeat() override;
    PersonActivity PersonActivityTable(int i) const override;
    void StampDateTime() override;
    void setInputChanged() override;
    void runCalculation(const std::string &runTag) override;

    // The program's run of the open project, named by the tag, with the solar gains recomputed; a test may
    // put its own in place.
    RequiredFunction<void(const std::string &runTag)> calculate;
};

} // namespace qel
