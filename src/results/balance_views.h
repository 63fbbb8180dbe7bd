#pragma once
// What the four energy-balance windows share: the numbered balance items with their texts and sides,
// the look of each item's bar, the row lookup of the label table and the buttons that switch from one
// balance window to another. No state; the windows only read the result store.
#include "common/chart_model.h"

#include <optional>
#include <string>

namespace qel {

// The four balance windows.
enum class BalanceWindow { Year, Month, Day, Temp };

// Items 1 to 7 gains, 8 to 17 losses, 18 the storage, 19 the imbalance.
enum class BalanceSide { Gain, Loss, Storage, Imbalance };

inline constexpr int kBalanceItems = 19;

// The fixed text of item 1 to 19 (empty for any other number).
const std::string &BalanceItemText(int n);
// Gain for any number outside 8 to 19.
BalanceSide BalanceItemSide(int n);

// How many series a window styles: 18 in the year and month windows, 19 in the day and temperature
// windows.
int BalanceSeriesCount(BalanceWindow w);
// The look of series 1 to the window's count; pattern and edge black except series 19 (magenta).
SeriesLook BalanceSeriesLook(BalanceWindow w, int series);
// The chart set-up every balance window makes after handing over its data: two-dimensional bars,
// stacked, legend shown, automatic value scale, each series styled.
void StyleBalanceChart(ChartModel &chart, BalanceWindow w);

// The label array behind row code r of the year and month tables, as its number (0 Rad0 ... 21 Rad21):
// 0..7 Rad0..Rad7, 8 Rad18, 9..18 Rad8..Rad17, 19 Rad21, 20 Rad19; any other code Rad1.
int SelectTextArray(int rowCode);
// The row code at which label array k stands (the inverse; -1 for an array that is not a row).
int BalanceRowCodeOf(int labelArray);

// The switching buttons. ChangePeriod elements 0, 1, 2 of the day window are Year, Month and Temp here.
enum class BalanceButton { Year, Month, Day, Temp };
struct BalanceSwitch {
    BalanceWindow target;
    bool modal; // false: the target is shown without waiting
};
// The switch a button of a window makes (the current window unloads itself first); none when the window
// has no such button.
std::optional<BalanceSwitch> BalanceSwitchOf(BalanceWindow from, BalanceButton button);

// The switching buttons of the year, month and temperature windows under the label "Uppdelat på": which
// are visible and where they stand. The first button keeps the label's left edge; with detailed
// temperatures the three share the label's width in thirds, otherwise the first two in halves.
struct SwitchButtonPlace {
    bool visible = false;
    int left = 0;
    int width = 0;
};
struct SwitchButtonLayout {
    bool labelVisible = false;
    // In screen order: year window Month, Temp, Day; month window Year, Temp, Day; temperature window
    // Year, Month, Day.
    SwitchButtonPlace first, second, day;
};
SwitchButtonLayout BalanceSwitchLayout(BalanceWindow w, int climateFileFlag, bool detailedTemp, int labelLeft,
                                       int labelWidth, const SwitchButtonLayout &designed);

} // namespace qel
