#include "project/system_dialog_set.h"

#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/text_no.h"
#include "hvac/air_flow_units.h"
#include "hvac/flow_fields.h"
#include "hvac/system_type_setup.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace qel {

namespace {

std::string temperatureText(float value, const Services &services) {
    return vb::CStr(value, services.numberFormat().decimalSign);
}

// Assigns when the values differ and then marks the project changed; an Integer target takes a Single
// working value rounded half to even.
template <typename T, typename V> void assignIfChanged(T &target, const V &value, Project &p) {
    T v;
    if constexpr (std::is_integral_v<T> && std::is_floating_point_v<V>) {
        v = static_cast<T>(vb::CInt(value));
    } else {
        v = static_cast<T>(value);
    }
    if (!(target == v)) {
        target = v;
        p.DataChanged = vb::vbTrue;
    }
}

// The design flow by the flow selection: computed, limited by the highest, or the highest.
void designFlow(Project &p, int d, const Services &services) {
    switch (p.Bl_UserFlowSel[d]) {
    case -1:
        p.Qe_SupplyAirFlow_Dim[d] = p.CalculatedAirFlow[d];
        break;
    case 1:
        p.Qe_SupplyAirFlow_Dim[d] = p.Qe_SupplyAirFlow_Max[d];
        break;
    case 0:
        p.Qe_SupplyAirFlow_Dim[d] = p.CalculatedAirFlow[d];
        if (p.CalculatedAirFlow[d] > p.Qe_SupplyAirFlow_Max[d]) {
            p.Qe_SupplyAirFlow_Dim[d] = p.Qe_SupplyAirFlow_Max[d];
        }
        break;
    default:
        services.ask(services.text(TextNo(1194)), MsgButtons::OK, MsgIcon::Question,
                     "Modul: Videru Zararura");
    }
}

// The values of day type d that the working set holds one to one: taken from the project when the dialog
// opens and given back when it is accepted. f(project value, working value).
template <typename P, typename W, typename F> void forEachCopiedValue(P &p, W &ws, int d, F &&f) {
    f(p.HxEffData[d], ws.AirSysFormSingle[d]);
    f(p.AirSysArr1[d], ws.AdvancedVVXLong[d]);
    f(p.CoolSwitchDay[d], ws.CoolSwitchDayForm[d]);
    for (int k = 1; k <= 10; ++k) {
        f(p.HeatExchAdvancedUse(d, k), ws.AdvancedVVXValue[d][k]);
        f(p.HeatExchAdvancedValue(d, 1, k), ws.AirSysFormLong2[d][1][k]);
        f(p.HeatExchAdvancedValue(d, 2, k), ws.AirSysFormLong2[d][2][k]);
    }
    for (int k = 0; k <= 12; ++k) {
        f(p.Qe_FlowExcData(d, k), ws.FlowExcText[d][k]);
        f(p.Qe_FlowExcSort(d, k), ws.FlowExcSwitch[d][k]);
        f(p.AirSysPair1(d, k), ws.AirSysPair1Form[d][k]);
    }
    f(p.Qe_DiffrentInAirTemp(0, d), ws.DiffrentInAirTempForm[0][d]);
    f(p.Qe_DiffrentInAirTemp(1, d), ws.DiffrentInAirTempForm[1][d]);
    f(p.Qe_DiffrentInAirTempValue[d], ws.DiffrentInAirTempValueForm[d]);
    for (int i = 1; i <= 6; ++i) {
        for (int j = 0; j <= 6; ++j) {
            f(p.ComponentEnergyByDayType(d, i, j), ws.ComponentEnergyByDayTypeForm[d][i][j]);
        }
    }
    f(p.Qe_Fantal[d], ws.FantalCav[d]);
    f(p.Qe_SFP_ZeroFlow[d], ws.SfpZeroFlowForm[d]);
    f(p.Qe_SFP_ExponentType[d], ws.SfpExponentTypeForm[d]);
    // Kept in single precision: a speed-controlled fan's 2.5 stays 2.5.
    f(p.Qe_SFP_Exponent[d], ws.SfpExponentForm[d]);
    f(p.AirSysPair2[d], ws.AirSysPair2Form[d]);
    f(p.Qe_Sfp_HygDay[d], ws.SfpHygDayForm[d]);
    f(p.Qe_SFP_HygNight[d], ws.SfpHygNightForm[d]);
    f(p.SfpFlowData1[d], ws.SfpFlowData1Form[d]);
    f(p.SfpFlowData2[d], ws.SfpFlowData2Form[d]);
    f(p.SfpFlowData3[d], ws.SfpFlowData3Form[d]);
    f(p.CoolLimitOn[d], ws.CoolLimitOnForm[d]);
    f(p.MaxCoolPercent[d], ws.MaxCoolPercentForm[d]);
    f(p.Qe_CoolFactor[d], ws.KylfaktorCav[d]);
    f(p.Bl_AC[d], ws.ACForm[d]);
    f(p.Bl_ACnight[d], ws.ACnightForm[d]);
    f(p.Bl_UserFlowSel[d], ws.AutoFlow[d]);
    f(p.Qe_Systemval[d], ws.SystemValOption[d]);
    f(p.Qe_Verkningsgrad[d], ws.ReturnAirByDayType[d]);
    f(p.Qe_SupplyAirTemp_low[d], ws.SupplyAirTempLowForm[d]);
    f(p.Qe_SupplyAirTemp_high[d], ws.SupplyAirTempHighForm[d]);
    for (int i = 0; i <= 1; ++i) {
        f(p.Qe_MinFlow(d, i), ws.MinFlowForm[d][i]);
        f(p.Qe_DFlowBreak(d, i), ws.DFlowBreakForm[d][i]);
    }
    f(p.Bl_TwoFlow[d], ws.MinFlowExc[d]);
    f(p.Qe_SupplyAirFlow_Max[d], ws.SupplyAirFlowMaxForm[d]);
    f(p.Qe_SupplyAirFlow_Dim[d], ws.SupplyAirFlowDimForm[d]);
    f(p.Qe_Max_int_Belastning[d], ws.MaxIntBelastningForm[d]);
    f(p.Qe_UteTempMax_inblås[d], ws.UteTempMaxInblåsForm[d]);
    f(p.Qe_UteTempMin_inblås[d], ws.UteTempMinInblåsForm[d]);
    f(p.Qe_HygienFlow(d, 1), ws.InvalueHyg[d][1]);
    f(p.Qe_HygienFlow(d, 2), ws.InvalueHyg[d][2]);
    f(p.Qe_CoolRegen[d], ws.CoolRegenForm[d]);
    f(p.Qe_NightFan[d], ws.NightFanForm[d]);
    f(p.Bl_ForcedNightCool[d], ws.ForcedNightCoolForm[d]);
    f(p.Qe_ForcedNightCool_OFF[d], ws.ForcedNightCoolOffForm[d]);
    f(p.Bl_FreeCool[d], ws.FreeCoolForm[d]);
    f(p.Qe_FreeCoolTemp[d], ws.FreeCoolTempForm[d]);
    f(p.Pv_BrytPunkt[d], ws.BrytPunktForm[d]);
    f(p.Qe_NightOnlyLowFlow[d], ws.NightOnlyLowFlowForm[d]);
}

void loadDayType(const Project &p, int d, SystemFileCopies &ws, SystemDialogMemory &m) {
    forEachCopiedValue(p, ws, d, [](const auto &value, auto &working) { working = value; });
    m.FlowSelectionMemory[d] = ws.AutoFlow[d];
    // The fan-control kind: 1 fixed speed, 2 (or none given) speed-controlled. A switch already on keeps
    // the form the file holds it in (-1 or 1).
    const float kind = p.AirSysPair1(d, 6);
    if (kind == 1.0f) {
        ws.FreqContrCav[d] = 0;
    } else if (kind == 2.0f || kind == 0.0f) {
        ws.FreqContrCav[d] = p.Qe_FreqContr(d) != 0 ? p.Qe_FreqContr(d) : std::int16_t{1};
    }
}

} // namespace

void LoadSystemWorkingSet(const Project &p, SystemFileCopies &ws, SystemDialogMemory &m,
                          const Services &services) {
    for (int d = 1; d <= 2; ++d) {
        for (int k = 1; k <= 4; ++k) {
            ws.SpecialFlagForm[d][k] = p.SpecialFlag(d, k);
        }
        for (int k = 0; k <= 12; ++k) {
            ws.SpecialValueForm[d][k] = p.SpecialValue(d, k);
        }
        ws.DetaljFanSet[d] = p.Bl_DetaljFan[d].Set;
        ws.DetaljFanNr[d] = p.Bl_DetaljFan[d].nr;
        ws.DetaljFanText[d] = p.Bl_DetaljFan[d].Text;
        for (int part = 1; part <= 2; ++part) {
            ws.MinTillatenTempForm[d][part] = p.Lv_MinTillatenTemp(d, part);
            ws.MaxTillatenTempForm[d][part] = p.Lv_MaxTillatenTemp(d, part);
            ws.SetpointOnForm[d][part] = p.Lv_BörTemp(d, part);
        }
        auto &texts = m.TemperatureMemory[d];
        texts[0] = temperatureText(p.Lv_MinTillatenTemp(d, 1), services);
        texts[10] = temperatureText(p.Lv_MinTillatenTemp(d, 2), services);
        texts[2] = temperatureText(p.Lv_BörTemp(d, 1), services);
        texts[12] = temperatureText(p.Lv_BörTemp(d, 2), services);
        const bool coolingRequired = p.Lv_MaxTillatenTemp(d, 1) < 100 && p.Lv_MaxTillatenTemp(d, 2) < 100;
        texts[1] = coolingRequired ? temperatureText(p.Lv_MaxTillatenTemp(d, 1), services) : "999";
        texts[11] = coolingRequired ? temperatureText(p.Lv_MaxTillatenTemp(d, 2), services) : "999";
        m.CoolOnMemory[d] = coolingRequired ? 1 : 0;
        m.HeatOnMemory[d] = 1;
        m.setpointControlled[d] = p.Lv_BörTemp(d, 1) > -900 && p.Lv_BörTemp(d, 2) > -900 &&
                                  p.SetpointOn(d, 1) > -900 && p.SetpointOn(d, 2) > -900;
        m.coolPowerText[d] = temperatureText(p.CoolOnValue[d], services);
    }
    for (int i = 0; i <= 2; ++i) {
        ws.CavCoilDataForm[static_cast<std::size_t>(i)] = p.CavCoilData[i];
    }
    ws.CavLeaking = p.Qe_Leaking;
    ws.CavLeakfakt = p.Qe_Leaking2;
    ws.SfpModeForm = p.SfpMode;
    ws.workholi = p.AirWeekdayHolidaySplit;
    m.splitWeekdayHoliday = p.AirWeekdayHolidaySplit;
    m.coolPowerInKw = false;
    loadDayType(p, 1, ws, m);
    loadDayType(p, 2, ws, m);
}

void PresetSystemType(SystemFileCopies &ws, SystemDialogMemory &m, const Project &defaults, int d, int type,
                      const Services &services) {
    if (type < 0 || type > 5) {
        return;
    }
    auto &table = ws.ComponentEnergyByDayTypeForm[d];
    const bool cooled = type >= 1 && type <= 3;
    if (type == 5) {
        for (int row : {1, 2}) {
            for (int col : {1, 2, 3}) {
                table[row][col] = 0;
            }
        }
        for (int row : {3, 4}) {
            table[row][1] = 90;
            table[row][2] = 90;
            table[row][3] = 1.0f;
            table[row][4] = 0;
        }
        ws.SfpFlowData1Form[d] = -99;
        ws.HygienExist[d] = 0;
        ws.InvalueHyg[d][1] = 0;
        ws.InvalueHyg[d][2] = 0;
        // Without support ventilation no hygienic, low-speed or support flow: each text says so.
        ws.MinFlowForm[d][0] = 0;
        for (int k : {2, 3, 4, 5, 6})
            ws.FlowExcText[d][k] = "0";
    } else {
        // The defaults of CAV stand for all three cooled types.
        const int t = cooled ? 1 : type;
        const std::pair<int, int> cells[] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1},
                                             {3, 2}, {4, 1}, {4, 2}, {3, 3}, {4, 3}, {3, 4}, {4, 4}};
        for (const auto &[row, col] : cells) {
            table[row][col] = defaults.SystemTypeTable(t, row, col);
        }
        ws.SfpFlowData1Form[d] = cooled ? -50.0f : -999.0f;
        ws.SfpFlowData2Form[d] = 0;
        ws.SfpFlowData3Form[d] = type == 4 ? 1.0f : 0.0f;
    }
    if (cooled) {
        ws.SupplyAirTempHighForm[d] = 18.0f;
    }
    ws.CoolRegenForm[d] = cooled ? 1 : 0;
    ws.ReturnAirByDayType[d] = cooled ? 70.0f : 0.0f;
    ws.ACForm[d] = cooled ? 1 : 0;
    ws.ACnightForm[d] = cooled || type == 4 ? 1 : 0;
    // Only a cooled system has a night fan: the editor shows none for the others.
    ws.NightFanForm[d] = cooled ? 1 : 0;
    auto &texts = m.TemperatureMemory[d];
    if (cooled) {
        const float day = static_cast<float>(NumValue(texts[0], services));
        const float night = static_cast<float>(NumValue(texts[10], services));
        ws.MaxTillatenTempForm[d][1] = ws.SetpointOnForm[d][1] = day;
        ws.MaxTillatenTempForm[d][2] = ws.SetpointOnForm[d][2] = night;
        texts[1] = texts[2] = temperatureText(day, services);
        texts[11] = texts[12] = temperatureText(night, services);
        m.setpointControlled[d] = true;
        m.CoolOnMemory[d] = 1;
    } else {
        for (int part = 1; part <= 2; ++part) {
            ws.MaxTillatenTempForm[d][part] = 999;
            ws.SetpointOnForm[d][part] = 999;
        }
        if (type != 0) {
            m.CoolOnMemory[d] = 0;
        }
    }
}

void ChooseSystemType(SystemFileCopies &ws, SystemDialogMemory &m, int d, int type,
                      const Services &services) {
    const std::string sign = services.numberFormat().decimalSign;
    if (type < 0 || type > 5) {
        return;
    }
    // The dialog shows its type again when it opens: only a type really chosen is set up anew.
    const bool chosen = ws.SystemValOption[d] != type;
    ws.SystemValOption[d] = static_cast<std::int16_t>(type);
    if (type != 1 && type != 3) {
        ws.DiffrentInAirTempForm[0][d] = 0;
    }
    auto &texts = m.TemperatureMemory[d];
    if (type == 2 || type == 3) {
        m.CoolOnMemory[d] = 1;
    } else if (type == 4 || type == 5) {
        m.CoolOnMemory[d] = 0;
        texts[1] = texts[11] = "999";
    }
    if (type == 4) {
        // The hygienic flows with their texts; the hidden second pair of boxes shows the highest flow.
        for (int part = 1; part <= 2; ++part) {
            ws.InvalueHyg[d][part] = 0.5f;
            ws.FlowExcText[d][part + 2] = FlowValueText(0.5f, sign);
            ws.FlowExcSwitch[d][part + 2] = 0;
            ws.FlowExcText[d][part + 4] = FlowValueText(ws.SupplyAirFlowMaxForm[d], sign);
            ws.FlowExcSwitch[d][part + 4] = ws.FlowExcSwitch[d][1];
        }
    }
    if (!chosen)
        return;
    if (type == 3) {
        // Water-borne cooling runs at its larger hygienic flow, as the editor stores it; the hidden second
        // pair of hygiene boxes shows it.
        ws.SupplyAirFlowMaxForm[d] = std::max(ws.InvalueHyg[d][1], ws.InvalueHyg[d][2]);
        ws.FlowExcSwitch[d][1] = 0;
        for (int k : {1, 5, 6})
            ws.FlowExcText[d][k] = FlowValueText(ws.SupplyAirFlowMaxForm[d], sign);
        ws.FlowExcSwitch[d][5] = ws.FlowExcSwitch[d][6] = 0;
    }
    ApplySystemTypeSetUp(ws, d, type);
}

float LeakageFactor(float leaking, float leakingCold) {
    if (std::fabs(leaking) <= 0.01f) {
        return 0;
    }
    return static_cast<float>((static_cast<double>(leakingCold) / leaking - 1) / std::sqrt(20.0) * 100);
}

float CoolPowerPerArea(const std::string &text, bool inKw, float floorArea, const Services &services) {
    const double v = NumValue(text, services);
    if (!inKw) {
        return static_cast<float>(v);
    }
    return floorArea == 0 ? 0.0f : static_cast<float>(v * 1000 / floorArea);
}

namespace {

// The temperature limits and set point of a day type, from the dialog's texts.
void writeTemperatures(Project &p, const SystemDialogMemory &m, int d, const Services &services) {
    const auto &texts = m.TemperatureMemory[d];
    assignIfChanged(p.Lv_MinTillatenTemp(d, 1), static_cast<float>(NumValue(texts[0], services)), p);
    assignIfChanged(p.Lv_MinTillatenTemp(d, 2), static_cast<float>(NumValue(texts[10], services)), p);
    if (m.CoolOnMemory[d] != 0) {
        assignIfChanged(p.Lv_MaxTillatenTemp(d, 1), static_cast<float>(NumValue(texts[1], services)), p);
        assignIfChanged(p.Lv_MaxTillatenTemp(d, 2), static_cast<float>(NumValue(texts[11], services)), p);
        if (m.setpointControlled[d]) {
            p.SetpointOn(d, 1) = 0;
            p.SetpointOn(d, 2) = 0;
            assignIfChanged(p.Lv_BörTemp(d, 1), static_cast<float>(NumValue(texts[2], services)), p);
            assignIfChanged(p.Lv_BörTemp(d, 2), static_cast<float>(NumValue(texts[12], services)), p);
        } else {
            p.SetpointOn(d, 1) = -999;
            p.SetpointOn(d, 2) = -999;
            assignIfChanged(p.Lv_BörTemp(d, 1), p.Lv_MaxTillatenTemp(d, 1), p);
            assignIfChanged(p.Lv_BörTemp(d, 2), p.Lv_MaxTillatenTemp(d, 2), p);
        }
    } else {
        // No cooling requirement: no upper limit and no set point, whatever the day type held before.
        for (int part = 1; part <= 2; ++part) {
            assignIfChanged(p.Lv_MaxTillatenTemp(d, part), 999.0f, p);
            assignIfChanged(p.Lv_BörTemp(d, part), 999.0f, p);
            p.SetpointOn(d, part) = 0;
        }
    }
}

// The special values of both day types.
void writeSpecials(Project &p, const SystemFileCopies &ws) {
    for (int e = 1; e <= 2; ++e) {
        for (int k = 1; k <= 4; ++k) {
            assignIfChanged(p.SpecialFlag(e, k), ws.SpecialFlagForm[e][k], p);
        }
        for (int k = 0; k <= 12; ++k) {
            assignIfChanged(p.SpecialValue(e, k), ws.SpecialValueForm[e][k], p);
        }
    }
}

// The design flow as the air-handling editor finds it: evaluated twice, the second kept.
float designAirFlow(int d, float supplyTemp, const AirFlowOfDayType &airFlow) {
    return CalcAutoMaxFlow(supplyTemp, [&](float low) { return airFlow(d, low); });
}

// Without a cooling requirement the cooling values are cleared after the plain copies, so the working set
// cannot bring them back.
void clearCoolingWithoutRequirement(Project &p, const SystemFileCopies &ws, int d,
                                    const AirFlowOfDayType &airFlow, const Services &services) {
    assignIfChanged(p.Bl_AC[d], 0, p);
    if (ws.SpecialFlagForm[d][4] == 0 && p.Qe_DiffrentInAirTemp(0, d) == 0) {
        assignIfChanged(p.Qe_SupplyAirTemp_high[d], -999.0f, p);
    }
    assignIfChanged(p.Qe_CoolRegen[d], 0, p);
    assignIfChanged(p.Qe_SupplyAirFlow_Max[d], 1.0f, p);
    // The flow's text with it, and the hidden second pair of hygiene boxes of every type but natural
    // draught, which show the highest flow.
    std::vector<int> texts{1};
    if (p.Qe_Systemval[d] >= 1 && p.Qe_Systemval[d] <= 4)
        texts.insert(texts.end(), {5, 6});
    for (int k : texts) {
        assignIfChanged(p.Qe_FlowExcData(d, k),
                        FlowValueText(p.Qe_SupplyAirFlow_Max[d], services.numberFormat().decimalSign), p);
        assignIfChanged(p.Qe_FlowExcSort(d, k), 0, p);
    }
    p.CalculatedAirFlow[d] = designAirFlow(d, p.Qe_SupplyAirTemp_low[d], airFlow);
    designFlow(p, d, services);
}

// With "the program chooses the flow" a constant- or variable-flow system just chosen takes the full flow
// the air-handling editor chooses for it, with its text; two flow levels keep the lower flow within it.
void chooseFullFlowForNewType(Project &p, int d, const AirFlowOfDayType &airFlow, const Services &services) {
    const int type = p.Qe_Systemval[d];
    if (p.Bl_UserFlowSel[d] != -1 || (type != 1 && type != 2))
        return;
    const std::string text =
        FormatAirFlowValue(designAirFlow(d, p.Qe_SupplyAirTemp_low[d], airFlow), 2, services);
    assignIfChanged(p.Qe_SupplyAirFlow_Max[d], static_cast<float>(NumValue(text, services)), p);
    assignIfChanged(p.Qe_FlowExcData(d, 1), text, p);
    assignIfChanged(p.Qe_FlowExcSort(d, 1), 0, p);
    for (int k : {5, 6}) {
        assignIfChanged(p.Qe_FlowExcData(d, k),
                        FlowValueText(p.Qe_SupplyAirFlow_Max[d], services.numberFormat().decimalSign), p);
        assignIfChanged(p.Qe_FlowExcSort(d, k), 0, p);
    }
    if (type == 1 && p.Bl_TwoFlow[d] != 0 && p.Qe_FlowExcSort(d, 2) == 0 &&
        p.Qe_MinFlow(d, 0) > p.Qe_SupplyAirFlow_Max[d]) {
        assignIfChanged(p.Qe_MinFlow(d, 0), p.Qe_SupplyAirFlow_Max[d], p);
        assignIfChanged(p.Qe_FlowExcData(d, 2),
                        FlowValueText(p.Qe_SupplyAirFlow_Max[d], services.numberFormat().decimalSign), p);
    }
}

// The cooling power and the leakage of a day type.
void writeCoolPowerAndLeakage(Project &p, const SystemFileCopies &ws, const SystemDialogMemory &m, int d,
                              const Services &services) {
    // A kW figure is turned back into W/m² before it is stored.
    assignIfChanged(p.CoolOnValue[d],
                    CoolPowerPerArea(m.coolPowerText[d], m.coolPowerInKw, p.Qe_Totalyta, services), p);
    if (ws.SystemValOption[d] == 5) {
        assignIfChanged(p.Qe_Leaking, ws.CavLeaking, p);
        assignIfChanged(p.Qe_Leaking2, ws.CavLeakfakt, p);
        p.Qe_Leakfakt = LeakageFactor(p.Qe_Leaking, p.Qe_Leaking2);
    }
}

// What follows from a change: the leakage factor, the stamp and the day type's design flow.
void refreshAfterChange(Project &p, int d, const AirFlowOfDayType &airFlow,
                        const std::function<void()> &stamp, const Services &services) {
    p.Qe_Leakfakt = LeakageFactor(p.Qe_Leaking, p.Qe_Leaking2);
    stamp();
    if (p.Qe_SupplyAirFlow_Max[d] < 0.01f) {
        p.Qe_SupplyAirFlow_Max[d] = 0.01f;
    }
    p.CalculatedAirFlow[d] = designAirFlow(d, p.Qe_SupplyAirTemp_low[d], airFlow);
    designFlow(p, d, services);
    if (p.Qe_Systemval[d] >= 3 && p.Qe_Systemval[d] <= 5) {
        p.Bl_UserFlowSel[d] = 1;
        p.Qe_SupplyAirFlow_Dim[d] = std::max(p.Qe_HygienFlow(d, 1), p.Qe_HygienFlow(d, 2));
    }
}

} // namespace

WriteBackOutcome WriteBackSystemWorkingSet(SystemFileCopies &ws, SystemDialogMemory &m, Project &p,
                                           SetpointOrderChooser &chooser, const AirFlowOfDayType &airFlow,
                                           const std::function<void()> &stamp, const Services &services) {
    for (int i = 0; i <= 2; ++i) {
        assignIfChanged(p.CavCoilData[i], ws.CavCoilDataForm[static_cast<std::size_t>(i)], p);
    }
    assignIfChanged(p.AirWeekdayHolidaySplit, ws.workholi, p);
    // Whether the fan value was formed from separate day and night fan powers.
    assignIfChanged(p.SfpMode, ws.SfpModeForm, p);
    p.WeekdayHolidaySplit = (p.HotWaterWeekdayHolidaySplit == 1 || p.UserWeekdayHolidaySplit == 1 ||
                             p.AirWeekdayHolidaySplit == 1)
                                ? vb::vbTrue
                                : vb::vbFalse;

    for (int d = 1; d <= 2; ++d) {
        if (!OrderTemperatureTexts(m.TemperatureMemory[d], m.setpointControlled[d], chooser, services)) {
            return d == 1 ? WriteBackOutcome::DeclinedWeekday : WriteBackOutcome::DeclinedHoliday;
        }
        p.Qe_NightOnlyLowFlow[d] = ws.NightOnlyLowFlowForm[d];
        const bool typeChosen = ws.SystemValOption[d] != p.Qe_Systemval[d];
        if (ws.SystemValOption[d] == 3 && p.Qe_Systemval[d] != 3) {
            p.Bl_AC[d] = 0;
            ws.ACForm[d] = vb::vbTrue;
            p.CalculatedAirFlow[d] = airFlow(d, ws.SupplyAirTempLowForm[d]);
            p.CoolLimitOn[d] = ws.CoolLimitOnForm[d];
            p.MaxCoolPercent[d] = ws.MaxCoolPercentForm[d];
        }
        assignIfChanged(p.Bl_DetaljFan[d],
                        DetailFanChoice{ws.DetaljFanSet[d], ws.DetaljFanNr[d], ws.DetaljFanText[d]}, p);
        // Only a real change counts, so an unchanged OK keeps the stamp; a changed flow text or unit alone
        // is one, and is kept.
        forEachCopiedValue(p, ws, d,
                           [&p](auto &target, const auto &value) { assignIfChanged(target, value, p); });
        // A day type that had no cooling requirement before keeps its flows and supply-air limits: only
        // turning the requirement off resets them.
        const bool hadCoolingRequirement =
            p.Lv_MaxTillatenTemp(d, 1) < 100 && p.Lv_MaxTillatenTemp(d, 2) < 100;
        writeTemperatures(p, m, d, services);
        if (typeChosen)
            chooseFullFlowForNewType(p, d, airFlow, services);
        writeSpecials(p, ws);
        assignIfChanged(p.Qe_FreqContr[d], ws.FreqContrCav[d], p);
        writeCoolPowerAndLeakage(p, ws, m, d, services);
        if (m.CoolOnMemory[d] == 0 && hadCoolingRequirement)
            clearCoolingWithoutRequirement(p, ws, d, airFlow, services);
        if (p.DataChanged != 0)
            refreshAfterChange(p, d, airFlow, stamp, services);
    }
    return WriteBackOutcome::Written;
}

bool OrderTemperatureTexts(vb::OffsetArray<std::string, 0, 12> &texts, bool controlledBySetpoint,
                           SetpointOrderChooser &chooser, const Services &services) {
    SetpointTexts order{{texts[0], texts[10]}, {texts[2], texts[12]}, {texts[1], texts[11]}};
    const bool inOrder = CheckSetpointOrder(order, controlledBySetpoint, chooser, services);
    texts[0] = order.lowest[0];
    texts[10] = order.lowest[1];
    texts[2] = order.setPoint[0];
    texts[12] = order.setPoint[1];
    texts[1] = order.highest[0];
    texts[11] = order.highest[1];
    return inOrder;
}

} // namespace qel
