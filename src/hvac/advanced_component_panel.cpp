/*
 * Carries fan, motor and share settings between one day type's component data and the texts and
 * codes of the panel. Opening fills the panel and returns the visibility, positions and captions
 * to switch, leaving it to the caller to apply them; storing parses the texts back and fills in
 * fixed values where the system type has no such input. Both directions rely on the same places in
 * the data: sections 1 and 2 hold the shares, 3 the supply fan, 4 the exhaust fan, and section 5
 * item 1 the value of box 7. A place changed in one function must be changed in the other.
 */
#include "hvac/advanced_component_panel.h"

#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/services.h"
#include "platform/vb.h"

namespace qel {

namespace {

using G = LossGroup;

std::int16_t code(float v) {
    return static_cast<std::int16_t>(vb::CInt(v));
}

float number(const std::string &text, const Services &services) {
    return vb::toSingle(NumValue(text, services));
}

// The parameter options is a count, so 2 accepts the codes 0 and 1; a selection of -1 leaves the
// target alone.
void storeCode(float &target, std::int16_t selected, int options) {
    if (selected >= 0 && selected < options)
        target = selected;
}

} // namespace

AdvancedPanelOpening OpenAdvancedPanel(LossPanel &p, const ComponentData &data, float lowLimit,
                                       std::int16_t t, const std::string &fantal,
                                       const std::string &supplyTemp, const std::string &efficiency,
                                       const Services &services) {
    AdvancedPanelOpening o;
    // The boxes show the machine's decimal sign, as every box of the editor does.
    const std::string sign = services.numberFormat().decimalSign;
    const auto str = [&](float v) { return vb::CStr(v, sign); };
    p.option = t;
    p.fantal = fantal;
    p.supplyTemp = supplyTemp;
    p.InFan_EngEff = str(data(3)(1));
    p.InFan_FanEff = str(data(3)(2));
    p.ExhaustFan_EngEff = str(data(4)(1));
    p.ExhaustFan_FanEff = str(data(4)(2));
    p.InFan_position = code(data(3)(3));
    p.InFan_EngHeat = code(data(3)(4));
    p.ExhaustFan_position = code(data(4)(3));
    p.ExhaustFan_EngHeat = code(data(4)(4));
    p.Lees[8] = fantal;
    p.Lees[7] = str(data(5)(1));
    // Boxes 0 to 2 show section 1 and boxes 3 to 5 section 2. The items count from 1, so box 5 is
    // section 2, item 3.
    for (int i = 0; i < 3; ++i) {
        p.Lees[static_cast<std::size_t>(i)] = str(data(1)(i + 1));
        p.Lees[static_cast<std::size_t>(i) + 3] = str(data(2)(i + 1));
    }
    // System types 1 to 3 use the whole panel. Recovery also needs an efficiency above 0, so it is
    // false for type 4 whatever the efficiency text says.
    const bool withFans = t >= 1 && t <= 3;
    const bool recovery = withFans && NumValue(efficiency, services) > 0;
    if (withFans) {
        p.DiffTemp[11] = services.text(5553) + supplyTemp + "°C";
        for (const LossItem c : {LossItem{G::DiffTemp, 11},
                                 {G::Lees07Label},
                                 {G::Hlp, 38},
                                 {G::ShapeSh, 0},
                                 {G::Duct, 0},
                                 {G::Fan, 0},
                                 {G::Fan, 2},
                                 {G::Fan, 3},
                                 {G::Fan, 4},
                                 {G::Fan, 5},
                                 {G::FanPart, 0},
                                 {G::FanPart, 1},
                                 {G::FanPart, 2},
                                 {G::LowLimitL, 0},
                                 {G::LowLimitL, 1},
                                 {G::LowLimit},
                                 {G::InAirFanFrame, 0},
                                 {G::InAirFanFrame, 1},
                                 {G::Lees, 7},
                                 {G::DiffTemp, 10}})
            o.visible[c] = true;
        for (int i = 0; i <= 5; ++i)
            o.visible[{G::Lees, i}] = o.visible[{G::LeesL, i}] = o.visible[{G::DiffTemp, i}] = true;
        for (int i = 0; i <= 11; ++i)
            o.visible[{G::Oline, i}] = true;
        p.LowLimit = str(lowLimit);
        o.exhaustDuct = std::array<int, 2>{360, 7095};
        for (const LossItem c :
             {LossItem{G::FCol, 0}, {G::FCol, 1}, {G::FCol, 2},  {G::FCol, 3},     {G::VVX},
              {G::VVXp, 0},         {G::Tv, 0},   {G::Tv, 1},    {G::Tv, 2},       {G::Tv, 3},
              {G::Tv, 4},           {G::Lees, 1}, {G::LeesL, 1}, {G::DiffTemp, 1}, {G::Oline, 2},
              {G::Oline, 3},        {G::Lees, 4}, {G::LeesL, 4}, {G::DiffTemp, 4}, {G::Oline, 8},
              {G::Oline, 9}})
            o.visible[c] = recovery;
    } else if (t == 4) {
        o.exhaustDuct = std::array<int, 2>{4440, 3015};
        // Agrees with the position 0 that StoreAdvancedPanel writes for type 4.
        p.ExhaustFan_position = 0;
    }
    if (recovery) {
        o.positionCaption = services.text(5555);
        o.top[{G::InAirFanFramel, 4}] = o.top[{G::InAirFanFramel, 10}] = 840;
        o.efficiencyLine = services.text(5554) + efficiency + " %";
    } else {
        o.positionCaption = services.text(5554);
        o.top[{G::InAirFanFramel, 4}] = o.top[{G::InAirFanFramel, 10}] = 1080;
        // The positions mean before or after the heat exchanger, so without recovery there is
        // nothing to choose. With recovery no entry is made for them in the map.
        for (const LossItem c : {LossItem{G::InFanPosition, 0},
                                 {G::InFanPosition, 1},
                                 {G::ExhaustFanPosition, 0},
                                 {G::ExhaustFanPosition, 1}})
            o.visible[c] = false;
    }
    // The drawing comes last because it is handed the panel itself, which must already hold the
    // new inputs and no focused box from an earlier opening.
    p.FocusedFlowBox.clear();
    DrawLossDistribution(p, 0, services);
    return o;
}

void StoreAdvancedPanel(const LossPanel &p, ComponentData &data, float &lowLimit, std::int16_t t,
                        std::string &fantal, const Services &services) {
    // Taken over as text and for every system type, before the types part ways.
    fantal = p.Lees[8];
    const auto lees = [&](int i) { return number(p.Lees[static_cast<std::size_t>(i)], services); };
    // Types 1 to 3 store all that the panel holds and return here, so the fixed values further
    // down never touch them.
    if (t >= 1 && t <= 3) {
        lowLimit = number(p.LowLimit, services);
        for (int i = 0; i < 3; ++i) {
            data(1)(i + 1) = lees(i);
            data(2)(i + 1) = lees(i + 3);
        }
        data(3)(1) = number(p.InFan_EngEff, services);
        data(3)(2) = number(p.InFan_FanEff, services);
        data(4)(1) = number(p.ExhaustFan_EngEff, services);
        data(4)(2) = number(p.ExhaustFan_FanEff, services);
        data(5)(1) = lees(7);
        storeCode(data(3)(3), p.InFan_position, 2);
        storeCode(data(3)(4), p.InFan_EngHeat, 3);
        storeCode(data(4)(3), p.ExhaustFan_position, 2);
        storeCode(data(4)(4), p.ExhaustFan_EngHeat, 3);
        return;
    }
    // From here on only the first share of section 2 still comes from a share box, box 3. The
    // other shares, the low limit and section 5 item 1 get fixed values, so whatever was stored
    // there before is lost on OK.
    lowLimit = -99;
    data(1)(1) = data(1)(2) = data(1)(3) = 0;
    data(2)(1) = lees(3);
    data(2)(2) = data(2)(3) = 0;
    data(5)(1) = 0;
    data(3)(3) = 1;
    // Type 4 has inputs for the exhaust fan only, and the supply fan's section receives the same
    // efficiencies and motor code.
    if (t == 4) {
        data(4)(1) = number(p.ExhaustFan_EngEff, services);
        data(4)(2) = number(p.ExhaustFan_FanEff, services);
        data(3)(1) = data(4)(1);
        data(3)(2) = data(4)(2);
        data(4)(3) = 0;
        storeCode(data(4)(4), p.ExhaustFan_EngHeat, 3);
        // Copied after storeCode, so when the selection is out of range both sections hold the
        // code that was stored before, not the refused one.
        data(3)(4) = data(4)(4);
    } else {
        // The remaining types ignore the panel's fan inputs: all four efficiencies become 90 %,
        // the exhaust position 1 and both motor codes 0.
        data(3)(1) = data(3)(2) = data(4)(1) = data(4)(2) = 90;
        data(4)(3) = 1;
        data(4)(4) = 0;
        data(3)(4) = 0;
    }
}

} // namespace qel
