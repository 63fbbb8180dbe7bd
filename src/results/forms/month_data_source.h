#pragma once
// What the monthly table windows read of the program: the monthly values of the last run (computed
// afresh at every call), the presentation settings, the heat-supply units, the electricity box of the
// chillers, the language texts and the number formatter.
#include "common/number_locale.h"
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/print_output.h"
#include "printing/page_frame.h"
#include "results/month_table_model.h"

#include <array>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace qel {

namespace heat {
class Primärenergi;
}

class ProgramSettings;
class ResultStore;

struct MonthDataSource {
    // The messages of a failed table or printout, the printout's questions, and what shows a written
    // workbook.
    Services services;
    RequiredFunction<void(const std::string &path)> openDocument;
    // The tables' figures of the last run, read afresh at each drawing, with the settings and units as
    // they are then.
    RequiredFunction<std::unique_ptr<MonthTableValues>()> freshValues;
    RequiredFunction<MonthTableSettings()> settings;
    RequiredFunction<MonthTableUnits()> units;
    RequiredFunction<CheckBoxLook()> isEl2;
    // The printout's page frame.
    RequiredFunction<PageFrameInputs()> frameInputs;
    RequiredFunction<std::string(int)> text; // language text n
    const SignificantFormatter &formatter;
    // The printout's settings.
    ProgramSettings &printSettings;
    plat::PrintOutput print{}; // where the printout's PDF goes, and the user told so
};

// The choice boxes of both monthly table windows, whose forms name them alike.
struct MonthChoiceBoxes {
    std::array<plat::OptionButton *, 2> tableType{};
    std::array<plat::OptionButton *, 3> dayPart{};
    std::array<plat::OptionButton *, 2> types{};
    std::array<plat::CheckBox *, 5> isEl{};
};

template <class UiForm> MonthChoiceBoxes gatherMonthChoiceBoxes(UiForm &u) {
    MonthChoiceBoxes b;
    b.tableType = {u.TableType__0, u.TableType__1};
    b.dayPart = {u.DayPart__0, u.DayPart__1, u.DayPart__2};
    b.types = {u.Types__0, u.Types__1};
    b.isEl = {u.IsEl_0, u.IsEl_1, u.IsEl_2, u.IsEl_3, u.IsEl_4};
    return b;
}

// The chillers' electricity box as the program has it when a window loads.
void applyIsEl2Look(const MonthChoiceBoxes &b, const MonthDataSource &source);
// The ticked electricity boxes into the choice.
void readIsEl(const MonthChoiceBoxes &b, MonthTableChoice &c);

// The monthly values computed once, from a run's result store and heat supply as they stand.
std::unique_ptr<MonthTableValues> runMonthValuesOf(ResultStore &store, const heat::Primärenergi &supply,
                                                   float area, std::int16_t split);
// The numbers in the number format the function gives at each call, so a format changed since shows.
class NumberFormatFormatter final : public SignificantFormatter {
public:
    explicit NumberFormatFormatter(RequiredFunction<NumberFormat()> format) : format_(std::move(format)) {}
    std::string FormatNumberSignificant(std::int16_t decimals, double value, double digits,
                                        std::int16_t &mode) const override;

private:
    RequiredFunction<NumberFormat()> format_;
};

} // namespace qel
