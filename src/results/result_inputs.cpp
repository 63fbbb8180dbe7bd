/*
 * Constructors give the input tables usable starting values where zero would be wrong, such as
 * factors of 1 that leave a product unchanged.
 */
#include "results/result_inputs.h"

namespace qel {

RunTableInputs::RunTableInputs() {
    ClassHourScale.fill(1.0f);
    ClimateHourScale.fill(1.0f);
    TempClassMin.fill(kClassMin);
    TempClassMax.fill(kClassMax);
    HourClassMin.fill(kClassMin);
    // Classes start as half-degree steps: class 5 stands for 2.5 °C in each day part.
    for (int p = 0; p <= 2; ++p)
        for (int c = kClassMin; c <= kClassMax; ++c)
            TempOfClass.at(p).at(c) = static_cast<float>(c) / 2.0f;
}

OperatingPeriodInputs::OperatingPeriodInputs() {
    for (int p = 0; p <= 10; ++p) {
        // Element 0 holds the year, so it starts with the total of twelve month factors of 1.
        MonthRunFactor.at(p).at(0) = 12.0f;
        MonthRunDays.at(p).at(0) = 365.0f;
        for (int m = 1; m <= 12; ++m) {
            MonthRunFactor.at(p).at(m) = 1.0f;
            MonthRunDays.at(p).at(m) = static_cast<float>(DaysInMonth(m));
        }
    }
}

ResultProjectInputs::ResultProjectInputs() {
    DayTypeFactor.at(1) = 5.0f;
    DayTypeFactor.at(2) = 2.0f;
    SfpFlowData1.fill(-99.0f);
}

ResultHotWaterInputs::ResultHotWaterInputs() {
    HotWaterMonthFactor.fill(1.0f);
}

} // namespace qel
