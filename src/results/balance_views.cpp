/*
 * Holds what the balance windows share: item texts and sides, series styles, the mapping from
 * table rows to label arrays, and which window a button opens. The item number is the common key,
 * as it indexes the texts and, less one, the style table, so a moved item must change in both.
 * StyleBalanceChart asks BalanceSeriesLook for one series at a time, which prefers the day
 * window's own style where there is one. Nothing here keeps state between calls.
 */
#include "results/balance_views.h"

#include "platform/vb.h"

#include <array>

namespace qel {

namespace {

// The index is the item number. With a text left out the array would still compile, with its last
// element empty and the later items shifted.
const std::array<std::string, kBalanceItems + 1> kTexts = {
    "",
    "Radiatorvärme",
    "Värmebatteri i tilluft",
    "Solinstrålning",
    "Personvärme",
    "Fläktel",
    "Värme från maskiner",
    "Värme från belysning",
    "Kyla i ventilation",
    "Kyla i rum",
    "Friskyla",
    "Transmission Fasad",
    "Transmission Fönster",
    "Transmission Portar",
    "Transmission Tak",
    "Transmission Bottenplatta",
    "Ventilation",
    "Luftläckage",
    "Lagring",
    "Obalans",
};

struct Style {
    int brush;
    int pattern;
    std::int32_t fill;
};

// Series 1 to 18 of the year, month and temperature windows.
constexpr Style kStyles[18] = {
    {2, 13, 0x0000FF}, {2, 14, 0x0000FF}, {1, 11, 0x00FFFF}, {1, 11, 0x404080}, {2, 13, 0x00FF00},
    {2, 14, 0x00FF00}, {1, 4, 0x00FF00},  {2, 13, 0xFF0000}, {2, 14, 0xFF0000}, {1, 13, 0xFF0000},
    {2, 13, 0xC0C0C0}, {2, 14, 0xC0C0C0}, {2, 12, 0xC0C0C0}, {2, 4, 0xC0C0C0},  {1, 11, 0xC0C0C0},
    {2, 13, 0xFFFFFF}, {2, 14, 0xFFFFFF}, {2, 14, 0x000000},
};

constexpr std::int32_t kMagenta = 0xFF00FF;

// The day window's own bars.
std::optional<Style> dayStyle(int series) {
    // A series without a case here falls back to the common table, so only series 1, 2, 8 and 9
    // look different in the day window.
    switch (series) {
    case 1:
        return Style{1, 13, 0x0000C0};
    case 2:
        return Style{1, 14, 0x0080FF};
    case 8:
        return Style{1, 13, 0xFFFF00};
    case 9:
        return Style{1, 14, 0xFF8080};
    default:
        return std::nullopt;
    }
}

} // namespace

// The reference stays valid for the whole program run; element 0 is the empty answer for numbers
// out of range.
const std::string &BalanceItemText(int n) {
    return (n >= 1 && n <= kBalanceItems) ? kTexts[n] : kTexts[0];
}

// Numbers outside 1 to 19 also come back as gains, so a caller that can have them must check the
// range itself.
BalanceSide BalanceItemSide(int n) {
    if (n >= 8 && n <= 17)
        return BalanceSide::Loss;
    if (n == 18)
        return BalanceSide::Storage;
    if (n == 19)
        return BalanceSide::Imbalance;
    return BalanceSide::Gain;
}

int BalanceSeriesCount(BalanceWindow w) {
    return (w == BalanceWindow::Day || w == BalanceWindow::Temp) ? 19 : 18;
}

SeriesLook BalanceSeriesLook(BalanceWindow w, int series) {
    // Series 19 exists only in the day and temperature windows; asking for it in the year or month
    // window throws.
    if (series < 1 || series > BalanceSeriesCount(w))
        throw vb::SubscriptOutOfRange();
    Style s{};
    std::int32_t edge = 0;
    // Taken first because kStyles ends at series 18. This is also the only series whose edge
    // colour is not 0.
    if (series == 19) {
        s = {2, 14, kMagenta};
        edge = kMagenta;
    } else if (auto d = (w == BalanceWindow::Day) ? dayStyle(series) : std::nullopt) {
        s = *d;
    } else {
        s = kStyles[series - 1];
    }
    SeriesLook look;
    look.brushStyle = static_cast<BrushStyle>(s.brush);
    look.pattern = s.pattern;
    look.patternColor = Colorit(edge);
    look.fillColor = Colorit(s.fill);
    look.edgeColor = Colorit(edge);
    return look;
}

void StyleBalanceChart(ChartModel &chart, BalanceWindow w) {
    chart.chartType = ChartType::Bar2D;
    chart.showLegend = true;
    // The chart control's own place for the legend, at the right: above the bars the item texts of 18
    // or 19 series find no room.
    chart.legendLocation = 4;
    chart.stacking = true;
    chart.valueScale.Auto = true;
    const int count = BalanceSeriesCount(w);
    // Widens but never narrows, and must come before the loop, which addresses each series up to
    // count.
    if (chart.columnCount() < count)
        chart.setColumnCount(count);
    for (int s = 1; s <= count; ++s)
        chart.series(s) = BalanceSeriesLook(w, s);
}

int SelectTextArray(int rowCode) {
    // Codes 0 to 20 go to separate arrays: 8 goes to 18, 9 to 8, 18 to 17, 19 to 21 and 20 to 19.
    // An unknown code falls back to array 1, that of the first item.
    if (rowCode >= 0 && rowCode <= 7)
        return rowCode;
    if (rowCode == 8)
        return 18;
    if (rowCode >= 9 && rowCode <= 18)
        return rowCode - 1;
    if (rowCode == 19)
        return 21;
    if (rowCode == 20)
        return 19;
    return 1;
}

int BalanceRowCodeOf(int labelArray) {
    // Searches the mapping itself, so the two directions cannot disagree. Array 20 has no code and
    // gives -1.
    for (int r = 0; r <= 20; ++r)
        if (SelectTextArray(r) == labelArray)
            return r;
    return -1;
}

std::optional<BalanceSwitch> BalanceSwitchOf(BalanceWindow from, BalanceButton button) {
    using W = BalanceWindow;
    using B = BalanceButton;
    auto to = [](W target, bool modal = true) {
        return std::optional<BalanceSwitch>(BalanceSwitch{target, modal});
    };
    switch (from) {
    case W::Year:
        if (button == B::Day)
            return to(W::Day);
        if (button == B::Month)
            return to(W::Month);
        if (button == B::Temp)
            return to(W::Temp, false); // the only switch that does not wait
        break;
    case W::Month:
        if (button == B::Day)
            return to(W::Day);
        if (button == B::Year)
            return to(W::Year);
        if (button == B::Temp)
            return to(W::Temp);
        break;
    case W::Temp:
        if (button == B::Day)
            return to(W::Day);
        if (button == B::Month)
            return to(W::Month);
        if (button == B::Year)
            return to(W::Year);
        break;
    case W::Day:
        if (button == B::Year)
            return to(W::Year);
        if (button == B::Month)
            return to(W::Month);
        if (button == B::Temp)
            return to(W::Temp);
        break;
    }
    // A window's own button ends here, without a switch.
    return std::nullopt;
}

SwitchButtonLayout BalanceSwitchLayout(BalanceWindow w, int climateFileFlag, bool detailedTemp, int labelLeft,
                                       int labelWidth, const SwitchButtonLayout &designed) {
    // Starting from the designed layout, whatever is not set below keeps its value, such as the
    // place of a hidden day button.
    SwitchButtonLayout l = designed;
    const bool statistics = climateFileFlag == 1;
    if (w == BalanceWindow::Temp) {
        l.second.visible = statistics; // Month
    } else {
        l.labelVisible = statistics;
        l.first.visible = statistics;
        l.second.visible = statistics;
    }
    l.day.visible = detailedTemp;
    l.first.left = labelLeft;
    if (detailedTemp) {
        // The buttons share the label's width: a label 300 wide at 10 gives three buttons 100 wide
        // at 10, 110 and 210. Without the day button the two are 150 wide, at 10 and 160.
        const int third = vb::CInt(labelWidth / 3.0);
        l.first.width = l.second.width = l.day.width = third;
        l.second.left = l.first.left + third;
        l.day.left = l.second.left + third;
    } else {
        const int half = vb::CInt(labelWidth / 2.0);
        l.first.width = l.second.width = half;
        l.second.left = l.first.left + half;
    }
    return l;
}

} // namespace qel
