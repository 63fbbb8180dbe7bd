/*
 * Turns the typed supply-air temperatures into a choice among fixed line segments and labels.
 * LayOutSupplyAirDiagram parses the texts and takes the first case that fits: the
 * demand-controlled layout, -999 in invalue 3, one constant temperature, or a curve with a slope
 * or a step. The diagram keeps its state between calls, so each case also hides what another may
 * have shown. The two tables hold the geometry in enum order, and DemandControlledTemperature
 * swaps the outdoor limit texts when demand control is clicked.
 */
#include "hvac/supply_air_diagram.h"

#include "common/services.h"

namespace qel {

namespace {

using S = SupplyAirSegment;
using L = SupplyAirLabel;

constexpr RgbColor kRed = rgbColor(255, 0, 0);

// Writes straight through to the diagram it was given, so it must not outlive it. Hiding a label
// leaves its caption in place.
class Layout {
public:
    explicit Layout(SupplyAirDiagram &d) : d_(d) {}
    void show(std::initializer_list<S> segments, bool on = true) {
        for (S s : segments)
            d_.segment[static_cast<int>(s)] = on;
    }
    void hide(std::initializer_list<S> segments) { show(segments, false); }
    void show(L l, bool on = true) { d_.label[static_cast<int>(l)] = on; }
    void hide(L l) { show(l, false); }
    void caption(L l, std::string text) { d_.caption[static_cast<int>(l)] = std::move(text); }

private:
    SupplyAirDiagram &d_;
};

void demandLayout(Layout &l, const SupplyAirInputs &in, const Services &services) {
    l.hide(L::Tn1);
    l.hide(L::Tn3);
    l.hide(L::Tg0);
    l.hide(L::Tg1);
    l.hide(L::Tg2);
    l.hide({S::Lin0, S::Lin1, S::Lin2, S::Lin3, S::Lin4, S::Lin5, S::Lin6, S::Lin7, S::Vv0, S::Vv1, S::Vv2,
            S::Lm0, S::Lm1, S::Lm2, S::Lm3, S::Lm4, S::Lm5});
    const double hi = NumValue(in.invalue[0], services);
    const double lo = NumValue(in.invalue[6], services);
    // 20 over 18 shows Lin0, Lin3 and Lin2 with the captions 20 and 18. Equal values, or a high
    // below the low, show the level Lin7 and Lin2 with the first text as the only caption.
    const bool sloped = hi >= lo + 0.01;
    l.show(L::Tn0, sloped);
    l.caption(L::Tn0, in.invalue[0]);
    l.show(L::Tn2);
    l.caption(L::Tn2, sloped ? in.invalue[6] : in.invalue[0]);
    l.show({S::Lin0, S::Lin3}, sloped);
    l.show({S::Lin7}, !sloped);
    l.show({S::Lin2});
    // A value other than 0 adds the black curve in the same form: Lin8, Lin9 and Lin10 for a
    // slope, Lin11 and Lin10 for a level. All four are set on every pass, so the hiding above can
    // leave them out.
    const bool second = NumValue(in.invalue[7], services) != 0;
    l.show({S::Lin8, S::Lin9}, second && sloped);
    l.show({S::Lin11}, second && !sloped);
    l.show({S::Lin10}, second);
}

} // namespace

// Rows stand in the order of SupplyAirSegment, which also indexes the visibility flags. y grows
// downwards, so the level Lin(0) at 405 lies above Lin(1) at 1080.
const std::array<SupplyAirSegmentShape, kSupplyAirSegments> &supplyAirSegmentShapes() {
    static const std::array<SupplyAirSegmentShape, kSupplyAirSegments> shapes{{
        {525, 405, 1725, 405, kRed, 3},                // Lin(0)
        {525, 1080, 1725, 1080, kRed, 3},              // Lin(1)
        {3360, 750, 4680, 750, kRed, 3},               // Lin(2)
        {1755, 420, 3330, 720, kRed, 3},               // Lin(3)
        {1695, 1065, 3285, 765, kRed, 3},              // Lin(4)
        {1725, 345, 1725, 2145, kSystemTextColour, 1}, // Lin(5)
        {3345, 360, 3345, 2160, kSystemTextColour, 1}, // Lin(6)
        {570, 765, 3330, 765, kRed, 3},                // Lin(7)
        {480, 480, 1680, 480, kBlack, 3},              // Lin(8)
        {1680, 480, 3360, 840, kBlack, 3},             // Lin(9)
        {3360, 840, 4680, 840, kBlack, 3},             // Lin(10)
        {600, 840, 3360, 840, kBlack, 3},              // Lin(11)
        {1770, 405, 2490, 405, kRed, 3},               // Lm(0)
        {1785, 1080, 2505, 1080, kRed, 3},             // Lm(1)
        {2520, 330, 2520, 2130, kSystemTextColour, 1}, // Lm(2)
        {2490, 765, 3330, 765, kRed, 3},               // Lm(3)
        {2505, 405, 2505, 735, kRed, 3},               // Lm(4)
        {2520, 750, 2520, 1050, kRed, 3},              // Lm(5)
        {3375, 735, 4110, 600, kRed, 3},               // Vv(0)
        {4125, 600, 4530, 480, kRed, 3},               // Vv(1)
        {4575, 480, 4815, 330, kRed, 3},               // Vv(2)
    }};
    return shapes;
}

// In the order of SupplyAirLabel. Tg2 at 2040 sits between Tg0 at 1200 and Tg1 at 2775, because it
// replaces both when the outdoor limits coincide.
const std::array<SupplyAirLabelPlace, kSupplyAirLabels> &supplyAirLabelPlaces() {
    static const std::array<SupplyAirLabelPlace, kSupplyAirLabels> places{{
        {1200, 120},
        {2775, 120},
        {2040, 120},
        {120, 135},
        {150, 780},
        {3450, 840},
        {150, 450},
    }};
    return places;
}

void LayOutSupplyAirDiagram(SupplyAirDiagram &diagram, const SupplyAirInputs &in, const Services &services) {
    if (in.systemType > 3)
        return;
    Layout l(diagram);
    const auto &t = in.invalue;
    // warm and cold are the supply-air levels at the two ends of the picture, while lower and
    // upper are outdoor limits.
    const double warm = NumValue(t[1], services);
    const double lower = NumValue(t[2], services);
    const double cold = NumValue(t[3], services);
    const double upper = NumValue(t[4], services);
    // Tested before the other cases, which compare invalue 2 and 4: under demand control both can
    // read " -99" and would come out as a step.
    if (in.demandFrameVisible) {
        demandLayout(l, in, services);
        return;
    }
    const auto unit = [&](int k) { return t[static_cast<std::size_t>(k)] + " [°C]"; };
    l.hide({S::Lin8, S::Lin9, S::Lin10, S::Lin11});
    const std::string lowerLimit = in.acForm == 0 ? unit(1) : unit(2);
    l.caption(L::Tg0, lowerLimit);
    l.caption(L::Tg1, unit(4));
    l.caption(L::Tg2, unit(4));

    // Tested before the general case, or -999 would be drawn as an ordinary level. The picture is
    // a level up to Lin6 and from there the rising line Vv0 to Vv2.
    if (cold == -999) {
        l.hide(L::Tg0);
        l.hide(L::Tg2);
        l.hide(L::Tn0);
        l.hide(L::Tn1);
        l.hide(L::Tn2);
        l.hide({S::Lin5, S::Lm0, S::Lm1, S::Lm2, S::Lm3, S::Lm4, S::Lm5, S::Lin0, S::Lin1, S::Lin2, S::Lin3,
                S::Lin4});
        l.show(L::Tg1);
        l.caption(L::Tg1, lowerLimit);
        l.show({S::Lin6, S::Lin7, S::Vv0, S::Vv1, S::Vv2});
        l.show(L::Tn3);
        l.caption(L::Tn3, lowerLimit);
        return;
    }
    if (cold == warm) {
        for (L label : {L::Tg0, L::Tg1, L::Tg2, L::Tn0, L::Tn1, L::Tn2})
            l.hide(label);
        l.hide({S::Lin5, S::Lin6, S::Lm0, S::Lm1, S::Lm2, S::Lm3, S::Lm4, S::Lm5, S::Lin0, S::Lin1, S::Lin3,
                S::Lin4, S::Vv0, S::Vv1, S::Vv2});
        l.show({S::Lin2, S::Lin7});
        l.show(L::Tn3);
        l.caption(L::Tn3, unit(1));
        return;
    }
    // Equal outdoor limits leave no width for a slope, so the single vertical line Lm2 replaces
    // Lin5 and Lin6 and the curve jumps.
    const bool step = upper == lower;
    l.show(L::Tg0, !step);
    l.show(L::Tg1, !step);
    l.show({S::Lin5, S::Lin6}, !step);
    l.show(L::Tg2, step);
    l.show({S::Lm2}, step);
    // Clears the parts of a step; the branches below bring back those they need, so this has to
    // stay ahead of them.
    l.hide({S::Lm0, S::Lm1, S::Lm3, S::Lm4, S::Lm5});
    const bool warmerInCold = warm < cold;
    // With 22 in invalue 3 and 18 in invalue 1, Lin0 is the high cold-side level and the curve
    // falls along Lin3 to Lin2; in a step Lm0, Lm4 and Lm3 replace Lin3. With 16 in invalue 3 the
    // other branch rises from Lin1 along Lin4.
    if (warmerInCold) {
        if (step) {
            l.show({S::Lm0, S::Lm4, S::Lm3});
            l.hide({S::Lin3});
        } else {
            l.show({S::Lin3});
        }
        l.show({S::Lin0, S::Lin2});
        l.hide({S::Lin1, S::Lin4, S::Lin7, S::Vv0, S::Vv1, S::Vv2});
        l.hide(L::Tn1);
        l.hide(L::Tn3);
        l.show(L::Tn0);
        l.caption(L::Tn0, unit(3));
    } else {
        if (step) {
            l.show({S::Lm1, S::Lm5, S::Lm3});
            l.hide({S::Lin4});
        } else {
            l.show({S::Lin4});
        }
        l.show({S::Lin1, S::Lin2});
        l.hide({S::Lin0, S::Lin3, S::Lin7, S::Vv0, S::Vv1, S::Vv2});
        l.hide(L::Tn0);
        l.hide(L::Tn3);
        l.show(L::Tn1);
        l.caption(L::Tn1, unit(3));
    }
    l.show(L::Tn2);
    l.caption(L::Tn2, unit(1));
}

void DemandControlledTemperature::mouseDownWhileOff(const std::array<std::string, 8> &invalue) {
    // Index k of remembered holds invalue k + 1. This has to run before the click that switches
    // the control on, since that click overwrites both texts.
    remembered[1] = invalue[2];
    remembered[3] = invalue[4];
}

void DemandControlledTemperature::click(bool checked, std::array<std::string, 8> &invalue) {
    if (checked) {
        invalue[2] = " -99";
        invalue[4] = " -99";
    } else {
        invalue[2] = remembered[1];
        invalue[4] = remembered[3];
    }
    frameVisible = checked;
}

} // namespace qel
