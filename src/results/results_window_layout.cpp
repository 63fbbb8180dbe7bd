/*
 * Computes positions and sizes for the results window from its dimensions and layout mode, without
 * touching a window itself. Form_Resize works from the top down: the button row fixes the top of
 * the panels, the mode then places figure panel and chart, and the resulting panel visibility
 * decides how setsizeforvarak arranges the duration diagrams. Optional fields that a mode does not
 * place stay empty, so the caller can tell them from a size of 0.
 */
#include "results/results_window_layout.h"

#include <algorithm>

namespace qel {

namespace {

constexpr float kGap = 45;
constexpr float kOutOfSight = 222000;
constexpr float kTablePanelWidth = 5730;   // layout modes 1..4
constexpr float kSupplyPanelWidth = 12250; // layout mode 6

float atLeast0(float v) {
    return std::max(0.0f, v);
}

} // namespace

std::array<TwipRect, 2> setsizeforvarak(float top, float left, int mode, float outerWidth,
                                        float outerHeight) {
    // With outerHeight 2945 and top 500, h is 2400; stacked diagrams then get heights 1000 and
    // 1400, the second starting at 1545 and ending at 2945.
    const float h = outerHeight > top + kGap ? outerHeight - top - kGap : 0;
    if (mode == 0) {
        // left is not subtracted, since Form_Resize passes 0 for it whenever no figure panel is
        // visible.
        const float w = atLeast0(outerWidth - 135);
        return {TwipRect{left, top, w * 10 / 24, h},
                TwipRect{left + w * 10 / 24 + kGap, top, w * 14 / 24, h}};
    }
    const float w = atLeast0(outerWidth - left - 90);
    return {TwipRect{left, top, w, h * 10 / 24}, TwipRect{left, top + h * 10 / 24 + kGap, w, h * 14 / 24}};
}

ResultsLayout Form_Resize(const ResultsLayoutInputs &in) {
    ResultsLayout l;
    const float W = in.innerWidth;
    const float H = in.innerHeight;
    // Four buttons and four gaps of 45 fill the outer width: 4180 gives buttons of 1000 at 45,
    // 1090, 2135 and 3180. At 180 or less the button width falls back to 180.
    l.MyWitdhF = in.outerWidth > 180 ? (in.outerWidth - 180) / 4 : 180;
    l.MyTopF = in.ShowButton ? in.viewButtonHeight + 90 : 0;
    for (int i = 0; i < 4; ++i)
        l.viewButtons[static_cast<size_t>(i)] =
            TwipRect{kGap + i * (l.MyWitdhF + kGap), kGap, l.MyWitdhF, in.viewButtonHeight};

    const float below = atLeast0(H - l.MyTopF);
    const std::int16_t mode = in.layoutMode;
    l.figurePanelVisible = in.figurePanelVisible;
    if (mode == 0 || mode > 6) {
        l.figurePanelWidth = 0;
        l.supplyWidth = 0;
        l.diagramLeft = 0;
        l.chartHolder = TwipRect{0, l.MyTopF, W, below};
    } else if (mode == 5) {
        // The energy supply alone takes the whole client area.
        l.figurePanel = TwipRect{kGap, l.MyTopF, W, H};
        l.supplyWidth = W;
        l.supplyHeight = atLeast0(H);
        l.diagramLeft = 0;
    } else if (mode == 6) {
        l.diagramLeft = kSupplyPanelWidth + 90;
        l.figurePanel = TwipRect{kGap, l.MyTopF, kSupplyPanelWidth, below};
        l.supplyWidth = kSupplyPanelWidth;
        l.supplyHeight = below;
        l.chartHolder =
            TwipRect{std::min(W, l.diagramLeft), l.MyTopF, atLeast0(W - kSupplyPanelWidth - 90), below};
    } else if (mode >= 1) {
        l.diagramLeft = kTablePanelWidth + 90;
        l.figurePanel = TwipRect{kGap, l.MyTopF, kTablePanelWidth, below};
        l.supplyWidth = kTablePanelWidth;
        // Below a W of 5820 the chart's left stops at W and its width at 0; at W 10000 it starts
        // at 5820 and is 4180 wide.
        l.chartHolder =
            TwipRect{std::min(W, l.diagramLeft), l.MyTopF, atLeast0(W - kTablePanelWidth - 90), below};
    }
    // With no panel placed, the visibility passed in stands.
    if (l.figurePanel) {
        l.figurePanelWidth = l.figurePanel->width;
        l.figurePanelVisible = true;
    }

    l.durationDiagrams = {TwipRect{kOutOfSight, 0, 0, 0}, TwipRect{kOutOfSight, 0, 0, 0}};
    if (in.Precentation_Mode_G == 3)
        l.durationDiagrams = setsizeforvarak(l.MyTopF, l.diagramLeft, l.figurePanelVisible ? 1 : 0,
                                             in.outerWidth, in.outerHeight);

    const TwipRect &durationButton = l.viewButtons[2];
    l.durationDropDown = TwipRect{durationButton.left, durationButton.top, durationButton.width,
                                  in.ProgramYear <= 2010 ? 2175.0f : 2700.0f};
    const float full = l.durationDropDown.width;
    l.holidayKindsShown = in.WeekdayHolidaySplit;
    for (size_t i = 0; i < 5; ++i) {
        if (in.WeekdayHolidaySplit) {
            l.weekdayKinds[i] = TwipRect{0, 0, full / 2, 0};
            l.holidayKinds[i] = TwipRect{full / 2, 0, full / 2, 0};
        } else {
            l.weekdayKinds[i] = TwipRect{0, 0, full, 0};
        }
    }

    if (l.figurePanelVisible) {
        // The width is missing if the panel was already visible and the mode placed nothing; the
        // label then gets width 0.
        l.siteLabel = TwipRect{2, atLeast0(in.energyTableTop + in.energyTableHeight + 10),
                               atLeast0(l.figurePanelWidth.value_or(0) - 4), 0};
        l.siteCaption = "Klimatfil\r" + in.climateName;
    }
    return l;
}

} // namespace qel
