#pragma once
// What the monthly table windows read of the program: the monthly values of the last run (computed
// afresh at every call), the presentation settings, the heat-supply units, the electricity box of the
// chillers, the language texts and the number formatter.
#include "results/month_table_model.h"

#include <functional>
#include <memory>

namespace qel {

struct MonthDataSource {
    std::function<std::unique_ptr<MonthTableValues>()> freshValues;
    std::function<MonthTableSettings()> settings;
    std::function<MonthTableUnits()> units;
    std::function<CheckBoxLook()> isEl2;
    TextOf text;
    const SignificantFormatter *formatter = nullptr;
};

// The program's: the result store, the open project, the heat supply and the settings as they are now.
MonthDataSource programMonthDataSource();

} // namespace qel
