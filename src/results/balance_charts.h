#pragma once
// The figures of the year, month and outdoor-temperature balance windows: the chart data (bars by
// columns of the window, series by balance item) and the texts of their figure tables. They only read
// the result store and the run's per-class tables.
#include "common/chart_model.h"
#include "common/number_locale.h"
#include "common/required_function.h"
#include "common/services.h"
#include "platform/offset_array.h"
#include "results/balance_views.h"
#include "results/result_inputs.h"
#include "results/result_store.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace qel {

// The component of balance item 1 to 17 in a result set (any other number: the slab's transmission),
// created empty when the set has none yet.
FysikalClass &BalanceItemOf(ResultatClass &R, int n);

// The label table of the year and month windows: by label array number (0 Rad0 ... 21 Rad21; 20 unused),
// element 0 the row text and 1 up the figures of the window's columns. The sum rows' texts are the
// form's captions and stay empty here.
struct BalanceLabelTable {
    std::array<std::vector<std::string>, 22> rows;
};

struct BalanceFigures {
    ChartDataArray data; // rows 0..bars, columns 0..18
    BalanceLabelTable table;
};

// The whole year as the current result holds it: bars "Dag", "Natt", "Totalt" (day parts 1, 2, 0),
// kWh/m². The storage is gains plus losses of the day part, 0 for the whole day.
BalanceFigures DrawEnergyBalance(ResultStore &store, const NumberFormat &format);
// Months 1 to 12 of the month result sets of one day type, kWh/m²; each loss is part 1 minus part 2.
BalanceFigures DrawEnergyBalanceM(ResultStore &store, int dayType, const NumberFormat &format);

// The chart of a year or month figure table: the data, its bar count, stacked styled bars.
ChartModel BalanceChart(const ChartDataArray &data, BalanceWindow w);

// The run's per-class tables the temperature window reads.
struct BalanceClassTables {
    const FixedTable3<float, 0, 2, 0, 20, kClassMin, 101> &partPower;  // (d, item, class), W/m²
    const FixedTable2<float, 0, 2, kClassMin, kClassMax> &monthHours;  // (d, class), h
    const FixedTable2<float, 0, 2, kClassMin, kClassMax> &classHours;  // (d, class), h the run weighted with
    const FixedTable2<float, 0, 9, kClassMin, kClassMax> &indoorTemp;  // (column, class), °C
    const FixedTable2<float, 0, 2, kClassMin, kClassMax> &outdoorTemp; // (column, class), °C
};

// The chart by outdoor-temperature class between two typed temperatures (°C as read from the boxes).
struct TempBalanceChart {
    ChartDataArray grid; // rows 0..n, columns 0..19
    int rows = 0;        // n, the bar count
    float residual = 0;  // the sum of items 1 to 17 of the last (warmest) row
    std::string valueAxisTitle;
};
// dayPart 0 to 2 (list index of the day-part list), unit the unit list's index (0 W/m², 1 Wh/m², 2 kW,
// 3 and any other kWh). None when the upper end lies below the lower one: the window keeps what it shows.
std::optional<TempBalanceChart> DrawEnergyBalanceTemp(float fromTemp, float toTemp, int dayPart, int unit,
                                                      float area, const BalanceClassTables &tables,
                                                      const NumberFormat &format);
// The chart of it: the grid, n bars, 19 series styled as the window styles them, the value axis titled by
// the unit.
ChartModel TempBalanceChartModel(const TempBalanceChart &chart, BalanceWindow w = BalanceWindow::Temp);

// "Auto skala": the range boxes' texts for the climate's lowest and highest class (element 0 of each).
std::pair<std::string, std::string> TempRangeAutoTexts(int lowestClass, int highestClass,
                                                       const NumberFormat &format);

// The table at the fictive temperature, or the three checks against the stored energies.
enum class TempTableMode { Normal, Sum, Diff, DiffPercent };

// The energy the run stored for item i and day part d, a loss negated; 0 for item 18 and above.
float BalanceItemEnergy(ResultatClass &R, int d, int i);

struct TempBalanceTable {
    float fictiveTemp = 0; // clamped to -50..50, the value kept in the view settings
    int tempClass = 0;
    std::array<std::string, 4> readouts; // indoor day, indoor night, outdoor day, outdoor night
    std::string headline;
    // By day part d (0 "Totalt", 1 "Dag", 2 "Natt"): 0 the heading, 1..18 the items, 19 the residual,
    // 20 the caption "Frekvens i timmar", 21 the hours of the class.
    std::array<std::array<std::string, 22>, 3> cells;
};
// The check modes sum over the classes that have hours, with the whole day's hours the sum of day and
// night, computed here: the run's tables are left as they are. A mean over no class shows "-".
TempBalanceTable TempBalanceFigures(float typedTemp, int dayPart, int unit, TempTableMode mode, float area,
                                    int dayType, float residual, const BalanceClassTables &tables,
                                    ResultatClass &R, const NumberFormat &format);

// The day window. Its unit follows the temperature window's unit setting: 0 and 1 power per m², 2 and 3
// the whole building's power (kW); any other setting keeps the unit the window had.
int DayBalanceUnit(float unitSetting, int previousUnit);

// The day-time mean outdoor temperature of days 0 to 370 (°C, -999 without detailed day temperatures).
using DayTemperatures = std::span<const float>;

// Days 1 to 365, each at the class of its day-time mean temperature; dayPart 0 to 2 chooses the powers,
// unit 0 W/m², 1 kW. None when a day's class lies outside the class tables (no detailed temperatures):
// the window keeps what it shows.
std::optional<TempBalanceChart> DrawEnergyBalanceDay(int dayPart, int unit, float area,
                                                     const BalanceClassTables &tables, DayTemperatures days);

// The day window's table: the plain mean of the class powers over the classes with hours (the same for
// every day; "-" when no class has hours), the residual, and the hours of the typed day's class ("-" for a
// day without a class).
struct DayBalanceTable {
    std::string headline;
    std::array<std::array<std::string, 22>, 3> cells; // as the temperature table's
};
DayBalanceTable DayBalanceFigures(const std::string &dayText, int unit, float area, float residual,
                                  const BalanceClassTables &tables, DayTemperatures days,
                                  const NumberFormat &format, const Services &services);

// What the day and temperature windows read of the last run, as it is when they draw.
struct BalanceRunView {
    ResultStore *store = nullptr;               // the run's result sets (the check modes' stored energies)
    const BalanceClassTables *tables = nullptr; // the run's per-class tables
    float area = 0;                             // heated floor area, m²
    int dayType = 1;                            // the day type the run calculated last, 1 or 2
    int lowestClass = 0, highestClass = 0;      // the climate's lowest and highest class (whole day)
};

// What the program gives the day and temperature balance windows.
struct BalanceViewContext {
    Services services; // the font-size box's number and the day table's messages
    // Read at every drawing; none before a run has left its tables.
    RequiredFunction<std::optional<BalanceRunView>()> run;
    // The day-time mean outdoor temperature of days 0 to 370 in the column the run chose (-999 without
    // detailed day temperatures).
    RequiredFunction<std::vector<float>()> dayTemperatures;
    // The balance views' settings for the program run: 0 day part, 1 and 2 the temperature range (°C), 3
    // the fictive temperature (°C), 4 not used, 5 the unit list index.
    vb::OffsetArray<float, 0, 5> &settings;
    // Opens another balance window after this one has closed (modal false: without waiting).
    RequiredFunction<void(BalanceWindow target, bool modal)> switchTo;
    bool detailedTemp = false; // the project climate holds detailed day temperatures
    int climateFileFlag = 0;   // 1: the climate file has its statistics companion
    NumberFormat format{};
};

} // namespace qel
