#include "hvac/advanced_component_panel.h"

#include "common/helper_services.h"
#include "common/number_input.h"
#include "platform/vb.h"

namespace qel {

namespace {

std::string name(const char *control, int index) {
    return std::string(control) + "_" + std::to_string(index);
}

std::int16_t code(float v) {
    return static_cast<std::int16_t>(vb::CInt(v));
}

float number(const std::string &text) {
    return vb::toSingle(NumValue(text));
}

void storeCode(float &target, std::int16_t selected, int options) {
    if (selected >= 0 && selected < options)
        target = selected;
}

} // namespace

AdvancedPanelOpening OpenAdvancedPanel(LossPanel &p, const ComponentData &data, float lowLimit,
                                       std::int16_t t, const std::string &fantal,
                                       const std::string &supplyTemp, const std::string &efficiency) {
    AdvancedPanelOpening o;
    p.option = t;
    p.fantal = fantal;
    p.supplyTemp = supplyTemp;
    p.InFan_EngEff = vb::CStr(data(3)(1));
    p.InFan_FanEff = vb::CStr(data(3)(2));
    p.ExhaustFan_EngEff = vb::CStr(data(4)(1));
    p.ExhaustFan_FanEff = vb::CStr(data(4)(2));
    p.InFan_position = code(data(3)(3));
    p.InFan_EngHeat = code(data(3)(4));
    p.ExhaustFan_position = code(data(4)(3));
    p.ExhaustFan_EngHeat = code(data(4)(4));
    p.Lees[8] = fantal;
    p.Lees[7] = vb::CStr(data(5)(1));
    for (int i = 0; i < 3; ++i) {
        p.Lees[static_cast<std::size_t>(i)] = vb::CStr(data(1)(i + 1));
        p.Lees[static_cast<std::size_t>(i) + 3] = vb::CStr(data(2)(i + 1));
    }
    const bool withFans = t >= 1 && t <= 3;
    const bool recovery = withFans && NumValue(efficiency) > 0;
    if (withFans) {
        p.DiffTemp[11] = languageText(5553) + supplyTemp + "°C";
        for (const char *c :
             {"DiffTemp_11", "Lees07Label",     "hlp_38",          "ShapeSh_0",   "Duct_0",
              "Fan_0",       "Fan_2",           "Fan_3",           "Fan_4",       "Fan_5",
              "FanPart_0",   "FanPart_1",       "FanPart_2",       "LowLimitL_0", "LowLimitL_1",
              "LowLimit",    "InAirFanFrame_0", "InAirFanFrame_1", "Lees_7",      "DiffTemp_10"})
            o.visible[c] = true;
        for (int i = 0; i <= 5; ++i)
            o.visible[name("Lees", i)] = o.visible[name("LeesL", i)] = o.visible[name("DiffTemp", i)] = true;
        for (int i = 0; i <= 11; ++i)
            o.visible[name("Oline", i)] = true;
        p.LowLimit = vb::CStr(lowLimit);
        o.exhaustDuct = std::array<int, 2>{360, 7095};
        for (const char *c :
             {"FCol_0",  "FCol_1",  "FCol_2", "FCol_3",  "VVX",        "VVXp_0",  "Tv_0",
              "Tv_1",    "Tv_2",    "Tv_3",   "Tv_4",    "Lees_1",     "LeesL_1", "DiffTemp_1",
              "Oline_2", "Oline_3", "Lees_4", "LeesL_4", "DiffTemp_4", "Oline_8", "Oline_9"})
            o.visible[c] = recovery;
    } else if (t == 4) {
        o.exhaustDuct = std::array<int, 2>{4440, 3015};
        p.ExhaustFan_position = 0;
    }
    if (recovery) {
        o.positionCaption = languageText(5555);
        o.top["InAirFanFramel_4"] = o.top["InAirFanFramel_10"] = 840;
        o.efficiencyLine = languageText(5554) + efficiency + " %";
    } else {
        o.positionCaption = languageText(5554);
        o.top["InAirFanFramel_4"] = o.top["InAirFanFramel_10"] = 1080;
        for (const char *c :
             {"InFan_position_0", "InFan_position_1", "ExhaustFan_position_0", "ExhaustFan_position_1"})
            o.visible[c] = false;
    }
    p.FocusedFlowBox.clear();
    DrawLossDistribution(p, 0);
    return o;
}

void StoreAdvancedPanel(const LossPanel &p, ComponentData &data, float &lowLimit, std::int16_t t,
                        std::string &fantal) {
    fantal = p.Lees[8];
    const auto lees = [&](int i) { return number(p.Lees[static_cast<std::size_t>(i)]); };
    if (t >= 1 && t <= 3) {
        lowLimit = number(p.LowLimit);
        for (int i = 0; i < 3; ++i) {
            data(1)(i + 1) = lees(i);
            data(2)(i + 1) = lees(i + 3);
        }
        data(3)(1) = number(p.InFan_EngEff);
        data(3)(2) = number(p.InFan_FanEff);
        data(4)(1) = number(p.ExhaustFan_EngEff);
        data(4)(2) = number(p.ExhaustFan_FanEff);
        data(5)(1) = lees(7);
        storeCode(data(3)(3), p.InFan_position, 2);
        storeCode(data(3)(4), p.InFan_EngHeat, 3);
        storeCode(data(4)(3), p.ExhaustFan_position, 2);
        storeCode(data(4)(4), p.ExhaustFan_EngHeat, 3);
        return;
    }
    lowLimit = -99;
    data(1)(1) = data(1)(2) = data(1)(3) = 0;
    data(2)(1) = lees(3);
    data(2)(2) = data(2)(3) = 0;
    data(5)(1) = 0;
    data(3)(3) = 1;
    if (t == 4) {
        data(4)(1) = number(p.ExhaustFan_EngEff);
        data(4)(2) = number(p.ExhaustFan_FanEff);
        data(3)(1) = data(4)(1);
        data(3)(2) = data(4)(2);
        data(4)(3) = 0;
        storeCode(data(4)(4), p.ExhaustFan_EngHeat, 3);
        data(3)(4) = data(4)(4);
    } else {
        data(3)(1) = data(3)(2) = data(4)(1) = data(4)(2) = 90;
        data(4)(3) = 1;
        data(4)(4) = 0;
        data(3)(4) = 0;
    }
}

} // namespace qel
