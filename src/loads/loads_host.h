#pragma once
// What the schedule dialogs read and write outside their own area: the calculation's monthly operating
// tables, its indoor temperature limits and the heat per person (all saved with the project), the people
// library, the change record of the project and the calculation run. ProgramLoadsHost binds these to the
// project model and the data libraries; LoadsTables holds the tables itself, for tests and tools.
#include "platform/offset_array.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qel {

// One record of the people library: an activity and the heat one person gives off in it, W, as text.
struct PersonActivity {
    std::string activity;
    std::string heat;
};

class LoadsHost {
public:
    virtual ~LoadsHost() = default;

    // ---- Monthly operating periods. Rows 0..10 (0 the whole building, 1..6 the load groups), months
    // 0..12 (0 the year). Kind 0 holds percentages of the month, kind 1 days of the month.
    virtual std::int16_t &MonthRunMode(int element) = 0; // 0..20
    virtual float &MonthRunLink(int kind, int row, int month) = 0;
    virtual float &MonthRunFactor(int row, int month) = 0; // fraction of the month in operation
    virtual float &MonthRunDays(int row, int month) = 0;   // operating days
    // Days in month m: 365 for 0, no leap years.
    static std::int16_t DaysInMonth(int m);

    // ---- Indoor temperatures by day type (1 weekday, 2 holiday) and day part (1 day, 2 night), °C.
    // 999 in the highest allowed temperature and the cooling set-point: the limit does not exist.
    virtual float &Lv_MinTillatenTemp(int dayType, int dayPart) = 0;
    virtual float &Lv_MaxTillatenTemp(int dayType, int dayPart) = 0;
    virtual float &Lv_BörTemp(int dayType, int dayPart) = 0;
    // Weekdays and holidays of the air-handling system are set separately.
    virtual bool AirWeekdayHolidaySplit() const = 0;

    // ---- Heat given off per person, W.
    virtual float &PersonHeat() = 0;
    // Record i (0..100) of the people library; the table ends at the activity "end" (language text 1427).
    virtual PersonActivity PersonActivityTable(int i) const = 0;

    // ---- The project and the calculation.
    // The project's change stamp becomes the present time, so leaving the program asks to save.
    virtual void StampDateTime() = 0;
    // DataChanged and InputChanged become True.
    virtual void setInputChanged() = 0;
    // Names the run (CalcStartedFrom), runs the calculation once with the solar gains recomputed and keeps
    // the heat-supply object it hands back; the results window shows the new results.
    virtual void runCalculation(const std::string &runTag) = 0;
};

// The tables held here; the project and calculation hooks only count what was asked of them.
class LoadsTables : public LoadsHost {
public:
    LoadsTables();

    std::int16_t &MonthRunMode(int element) override { return monthRunMode_.at(element); }
    float &MonthRunLink(int kind, int row, int month) override {
        return monthRunLink_.at(kind).at(row).at(month);
    }
    float &MonthRunFactor(int row, int month) override { return monthRunFactor_.at(row).at(month); }
    float &MonthRunDays(int row, int month) override { return monthRunDays_.at(row).at(month); }
    float &Lv_MinTillatenTemp(int d, int p) override { return minTemp_.at(d).at(p); }
    float &Lv_MaxTillatenTemp(int d, int p) override { return maxTemp_.at(d).at(p); }
    float &Lv_BörTemp(int d, int p) override { return coolTemp_.at(d).at(p); }
    bool AirWeekdayHolidaySplit() const override { return airSplit; }
    float &PersonHeat() override { return personHeat_; }
    PersonActivity PersonActivityTable(int i) const override;
    void StampDateTime() override { ++stamps; }
    void setInputChanged() override { inputChanged = true; }
    void runCalculation(const std::string &runTag) override { runs.push_back(runTag); }

    bool airSplit = false;
    // The people library, "end" after the last activity.
    std::vector<PersonActivity> activities;
    int stamps = 0;
    bool inputChanged = false;
    std::vector<std::string> runs;

private:
    template <class T, int N> using Months = vb::OffsetArray<T, 0, N>;
    using Rows = vb::OffsetArray<Months<float, 12>, 0, 10>;
    using Parts = vb::OffsetArray<vb::OffsetArray<float, 1, 2>, 1, 2>;

    vb::OffsetArray<std::int16_t, 0, 20> monthRunMode_{};
    vb::OffsetArray<Rows, 0, 1> monthRunLink_{};
    Rows monthRunFactor_{};
    Rows monthRunDays_{};
    Parts minTemp_{}, maxTemp_{}, coolTemp_{};
    float personHeat_ = 80;
};

} // namespace qel
