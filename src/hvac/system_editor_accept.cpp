/*
 * Moves an air system's data from the working set into the editor and, on acceptance, back again.
 * ApplyEditorOpening adjusts the working set in place; CopyForEditor and FormForEditor read it, so
 * they see the adjusted values when it runs first. AcceptSystemEditor goes the other way in a
 * fixed order, copies first and the form's fields over them, because several steps read or refine
 * what an earlier one stored. A step counter passed along tells its catch block which message
 * fits.
 */
#include "hvac/system_editor_accept.h"

#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/tagged_value.h"
#include "common/text_no.h"
#include "hvac/air_flow_units.h"
#include "hvac/system_type_setup.h"
#include "platform/vb.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace qel {

namespace {

// High enough to leave a flow practically unlimited; the limit that takes effect in normal use is
// the lower one, 0.
constexpr float kMaxFlow = 1e16f;

std::string text(int n, const Services &services) {
    return services.text(n);
}

float num(const std::string &s, const Services &services) {
    return static_cast<float>(NumValue(s, services));
}

// Input out of range is moved to the nearest limit without a message: with the limits 0 and 100,
// "120" gives 100.
float bounded(const std::string &s, float low, float high, const Services &services) {
    return std::min(std::max(num(s, services), low), high);
}

// Only 1 gives true. A switch already stored as -1 would come out as false, so this takes box
// states and not stored values.
std::int16_t onAsTrue(std::int16_t check) {
    return check == 1 ? vb::vbTrue : vb::vbFalse;
}

// A plain conversion: the whole text must be a number (either decimal sign), else TypeMismatch.
double plainNumber(std::string s) {
    // Both decimal signs become the point that std::from_chars expects. That function skips no
    // blanks and accepts no leading plus, hence the trimming and the step past '+' below.
    std::replace(s.begin(), s.end(), ',', '.');
    const auto first = s.find_first_not_of(' ');
    const auto last = s.find_last_not_of(' ');
    if (first == std::string::npos) {
        throw TypeMismatch();
    }
    const char *b = s.data() + first;
    const char *e = s.data() + last + 1;
    if (*b == '+') {
        ++b;
    }
    double v = 0;
    const auto [end, ec] = std::from_chars(b, e, v);
    // The number must reach the end of the trimmed text: "1,5 " gives 1.5, while "1 200" stops
    // after the 1 and throws, as does a number too large for a double.
    if (ec != std::errc() || end != e) {
        throw TypeMismatch();
    }
    return v;
}

bool askYesNo(Prompt &prompt, const std::string &message, const Services &services) {
    // Any answer but an explicit No counts as yes, so the callers change the user's values only on
    // No.
    return prompt.messageBox(message, MsgButtons::YesNo, MsgIcon::None, text(TextNo(5574), services)) !=
           MsgResult::No;
}

// The base-unit box of a flow field follows its text, converted when the field has another unit.
void refreshBase(EditorFlowField &f, std::int16_t unit, std::int16_t digits, const SystemEditorContext &c,
                 const Services &services) {
    if (f.exact) {
        // The text is a rounded display of this full value (a unit chosen after typing).
        f.base = FormatAirFlowValue(static_cast<float>(*f.exact), digits, services);
        return;
    }
    f.base = f.text;
    f.exact.reset();
    // A text in unit 0 is already in the base unit. For another unit the full result is kept in
    // exact beside the formatted base, and flowOf prefers it.
    if (f.unit != 0) {
        const float value = ParseAirFlowValue(f.text, unit, c.floorArea, c.volume, c.percentBase, services);
        f.base = FormatAirFlowValue(value, digits, services);
        f.exact = value;
    }
}

// The flow of a field in l/s m², in full: a flow typed in another unit is not rounded to its display.
float flowOf(const EditorFlowField &f, float low, float high, const Services &services) {
    if (f.exact) {
        return std::min(std::max(static_cast<float>(*f.exact), low), high);
    }
    return bounded(f.base, low, high, services);
}

// The hygiene flow of a day part (1 day, 2 night) of the first field pair; a hidden field takes the
// highest supply-air flow, its unit and text.
void storeHygieneFlow(const SystemEditorForm &f, const EditorFlowField &field, SystemFileCopies &ws, int d,
                      int part, const Services &services) {
    // Slots of FlowExcSwitch and FlowExcText: 1 is the highest flow, 2 the lowest, 3 and 4 day and
    // night of the first hygiene pair, 5 and 6 those of the second. Part 1 or 2 therefore lands in
    // slot 3 or 4.
    const int slot = part + 2;
    if (field.visible) {
        ws.InvalueHyg[d][part] = flowOf(field, 0, kMaxFlow, services);
        ws.FlowExcSwitch[d][slot] = field.unit;
        ws.FlowExcText[d][slot] = field.text;
    } else {
        // Reads the highest flow from the working set, so storeFlowTexts must have stored it
        // before.
        ws.InvalueHyg[d][part] = ws.SupplyAirFlowMaxForm[d];
        ws.FlowExcSwitch[d][slot] = ws.FlowExcSwitch[d][1];
        ws.FlowExcText[d][slot] = f.maxFlow.text;
    }
}

// The message of a failure, by how far the acceptance came (0: before the first numbered step).
int failureText(int step) {
    static constexpr std::array<int, 9> texts{TextNo(3331), TextNo(3314), TextNo(3325),
                                              TextNo(3316), TextNo(3326), TextNo(3317),
                                              TextNo(3318), TextNo(3319), TextNo(3327)};
    // The clamp keeps the index within the nine texts. A failure at step 2, while the lower
    // outdoor limit is being stored, picks TextNo(3325).
    return texts[static_cast<std::size_t>(std::clamp(step, 0, 8))];
}

// What the editor's copies hold goes back to the working set as it stands.
void storeCopies(const SystemEditorForm &f, const SystemEditorCopies &cp, SystemFileCopies &ws, int d) {
    ws.AirSysFormSingle[d] = cp.HxSingleCav[d];
    ws.AdvancedVVXLong[d] = cp.HxLongCav[d];
    ws.CoolSwitchDayForm[d] = cp.HxSwitchCav[d];
    ws.AdvancedVVXValue[d] = cp.HxUseCav[d];
    ws.AirSysFormLong2[d] = cp.HxValueCav[d];
    // Has to follow the assignment of the whole row above, which would otherwise overwrite the
    // form's switch in item 1.
    ws.AdvancedVVXValue[d][1] = f.advancedHx;
    ws.SfpModeIntForm = cp.SfpModeIntCav;
    ws.SfpModeSingleForm = cp.SfpModeSingleCav;
    ws.SpecialValueForm[d] = cp.SpecialValueCopy[d];
    // The detail switch and air changes of the component data follow from the form further on.
    ws.ComponentEnergyByDayTypeForm[d] = cp.ComponentEnergyCav[d];
    ws.SfpFlowData1Form[d] = cp.LowLimitCav[d];
    ws.CavCoilDataForm = cp.CavCoilDataEdit;
    ws.SpecialFlagForm[d][1] = f.specialInair;
    ws.SpecialFlagForm[d][2] = f.outdoorControlledFlow;
    ws.SpecialFlagForm[d][3] = f.indoorControlledFlow;
    ws.SpecialFlagForm[d][4] = f.supplyTempControl;
}

// Supply-air temperatures above the lowest indoor temperature (one question at most, and only the first such
// box is corrected), and the highest outdoor temperature for supply air below the lowest.
void askTemperatureCorrections(SystemEditorForm &f, Prompt &prompt, const Services &services) {
    const float indoorLowest = num(f.indoorLowestDay, services);
    // With a lowest indoor temperature of 20, and 22 and 21 in boxes 0 and 1, No sets box 0 to 20
    // and leaves box 1 at 21. Yes keeps the typed value, and either way the loop ends.
    for (int k : {0, 1, 3, 6}) {
        if (num(f.invalue[k], services) > indoorLowest) {
            if (!askYesNo(prompt,
                          text(TextNo(5571), services) + f.indoorLowestDay + text(TextNo(5572), services) +
                              "\r\n" + text(TextNo(5573), services),
                          services)) {
                f.invalue[k] = f.indoorLowestDay;
            }
            break;
        }
    }

    // No raises the upper outdoor limit to the lower one: 10 in box 2 and 5 in box 4 become 10 and
    // 10. The form itself is corrected, so storeTemperatures later stores the new text.
    if (num(f.invalue[4], services) < num(f.invalue[2], services) &&
        !askYesNo(prompt,
                  text(TextNo(3321), services) + "\n" + text(TextNo(3322), services) + "\r\n" +
                      text(TextNo(5573), services),
                  services)) {
        f.invalue[4] = f.invalue[2];
    }
}

// The indoor-temperature difference and the fan-power curve.
void storeFanCurve(const SystemEditorForm &f, SystemFileCopies &ws, int d, int t, const Services &services) {
    if (t == 1 || t == 3) {
        ws.DiffrentInAirTempValueForm[d] = num(f.invalue[7], services);
        ws.DiffrentInAirTempForm[0][d] = onAsTrue(f.differentInAirTemp[0]);
        ws.DiffrentInAirTempForm[1][d] = onAsTrue(f.differentInAirTemp[1]);
    } else {
        // Zeros are written for the other types, so that values stored under type 1 or 3 do not
        // linger.
        ws.DiffrentInAirTempValueForm[d] = 0;
        ws.DiffrentInAirTempForm[0][d] = 0;
        ws.DiffrentInAirTempForm[1][d] = 0;
    }

    ws.SfpZeroFlowForm[d] = num(f.sfpZeroFlow, services);
    // The exponent is kept in single precision, so the speed-controlled fan's 2.5 stays 2.5.
    static constexpr std::array<float, 4> kExponents{0, 2.0f, 2.5f, 3.0f};
    // Option 0 takes the typed exponent, options 1 to 3 the fixed 2, 2.5 and 3. An option outside
    // that range leaves type and exponent as stored; the test also keeps the table index valid.
    if (f.sfpExponentOption >= 0 && f.sfpExponentOption <= 3) {
        ws.SfpExponentTypeForm[d] = f.sfpExponentOption;
        ws.SfpExponentForm[d] =
            f.sfpExponentOption == 0 ? num(f.sfpExponent, services) : kExponents[f.sfpExponentOption];
    }
    // -999 marks a value that comes from the equation and not from the box. FormForEditor
    // recognises it by testing for less than -990.
    ws.SfpHygDayForm[d] = f.sfpByEquation[1] == 1 ? -999.0f : num(f.sfpFlowData[1], services);
    ws.SfpHygNightForm[d] = f.sfpByEquation[2] == 1 ? -999.0f : num(f.sfpFlowData[2], services);
}

// The highest flow, and the hygiene flows' texts (the highest flow's where a box is hidden).
void storeFlowTexts(const SystemEditorForm &f, SystemFileCopies &ws, int d, const Services &services) {
    ws.FlowExcSwitch[d][0] = f.calcSort;
    ws.FlowExcSwitch[d][1] = f.maxFlow.unit;
    // Stored ahead of the loop below, where hidden hygiene fields take their text from it, and
    // ahead of storeFlowsByType, which limits the lowest flow by it.
    ws.SupplyAirFlowMaxForm[d] = flowOf(f.maxFlow, 0, kMaxFlow, services);
    ws.FlowExcText[d][1] = f.maxFlow.text;
    // On is -1 and off is 1 here, so a test for non-zero cannot tell them apart.
    ws.AutoFlow[d] = f.autoFlow == 1 ? -1 : 1;

    const std::string sign = services.numberFormat().decimalSign;
    const auto maxFlowText = [&] { return vb::CStr(ws.SupplyAirFlowMaxForm[d], sign); };
    const std::array<std::pair<const EditorFlowField *, int>, 4> hygieneTexts{
        {{&f.hygDay[0], 3}, {&f.hygNight[0], 4}, {&f.hygDay[1], 5}, {&f.hygNight[1], 6}}};
    for (const auto &[field, k] : hygieneTexts) {
        if (field->visible) {
            // A visible field's text is parsed and written anew with the current decimal sign.
            // storeFlowsByType and storeHygieneFlow may replace it later.
            ws.FlowExcText[d][k] = vb::CStr(NumValue(field->text, services), sign);
        } else {
            ws.FlowExcText[d][k] = maxFlowText();
            ws.FlowExcSwitch[d][k] = ws.FlowExcSwitch[d][1];
        }
    }
}

// A switch the user left as it was keeps the form it is stored in (1 or -1, both on).
template <typename T, typename V> void keepSwitchUnlessChanged(T &stored, V shown) {
    // A stored -1 and a ticked box (1) are both on, so the -1 stays; an unticked box writes 0.
    if ((stored != 0) != (shown != 0))
        stored = static_cast<T>(shown);
}

// The flows as the system type takes them; step follows the field being stored.
void storeFlowsByType(SystemEditorForm &f, const SystemEditorCopies &cp, SystemFileCopies &ws, int d, int t,
                      int &step, const Services &services) {
    const auto storeMinFlow = [&] {
        // The full value wins. Without one the base text must be a complete number, and an empty
        // or malformed one throws before anything of the lowest flow is stored.
        const double typed = f.minFlow.exact ? *f.minFlow.exact : plainNumber(f.minFlow.base);
        // The flow's text with it: a save reads the flow from the text.
        const auto rewrite = [&](std::string t) {
            f.minFlow.text = t;
            f.minFlow.base = std::move(t);
            // Without this reset flowOf would go on returning the old full value and ignore the
            // rewritten text.
            f.minFlow.exact.reset();
        };
        if (f.minFlow.unit == 9 && typed > 100) {
            rewrite("100");
        } else if (f.minFlow.unit == 0 && typed > ws.SupplyAirFlowMaxForm[d]) {
            // In the base unit the lowest flow may not exceed the highest: 0.5 against a highest
            // flow of 0.35 is rewritten as 0.35.
            rewrite(vb::CStr(ws.SupplyAirFlowMaxForm[d], services.numberFormat().decimalSign));
        }
        if (typed < 0) {
            rewrite("0");
        }
        ws.MinFlowForm[d][0] = flowOf(f.minFlow, 0, kMaxFlow, services);
    };
    const auto storeBreakPoint = [&] { ws.DFlowBreakForm[d][1] = bounded(f.invalue[8], -50, 100, services); };
    // Called after storeMinFlow, so that slot 2 receives the limited text and not the one first
    // typed.
    const auto storeMinFlowField = [&] {
        ws.FlowExcSwitch[d][2] = f.minFlow.unit;
        ws.FlowExcText[d][2] = f.minFlow.text;
    };

    if (t == 5) {
        if (f.hygienExist == 1) {
            ws.HygienExist[d] = 1;
            // Type 5 uses the second hygiene pair and stores day and night here, which is why
            // AcceptSystemEditor skips the night part for it.
            ws.InvalueHyg[d][1] = flowOf(f.hygDay[1], 0, kMaxFlow, services);
            ws.InvalueHyg[d][2] = flowOf(f.hygNight[1], 0, kMaxFlow, services);
            ws.FlowExcSwitch[d][5] = f.hygDay[1].unit;
            ws.FlowExcSwitch[d][6] = f.hygNight[1].unit;
            ws.FlowExcText[d][5] = f.hygDay[1].text;
            ws.FlowExcText[d][6] = f.hygNight[1].text;
            ws.FlowExcText[d][2] = cp.FlowExcTextCav[d][5];
        } else {
            ws.HygienExist[d] = 0;
            ws.InvalueHyg[d][1] = 0;
            ws.InvalueHyg[d][2] = 0;
            // The low-speed flow with its text: a save reads the flow from the text.
            ws.MinFlowForm[d][0] = 0;
            ws.FlowExcText[d][2] = ws.FlowExcText[d][5] = ws.FlowExcText[d][6] = "0";
        }
    } else if ((t == 3 || t == 4) && f.outdoorControlledFlow == 1) {
        ws.InvalueHyg[d][1] = flowOf(f.hygDay[0], 0, kMaxFlow, services);
        ws.FlowExcSwitch[d][3] = f.hygDay[0].unit;
        ws.FlowExcText[d][3] = f.hygDay[0].text;
        storeMinFlow();
        // The step moves on only once the lowest flow is stored, so a failure in storeMinFlow is
        // still reported as step 0 and one in the break point as step 8.
        step = 7;
        if (t == 4) {
            ws.MinFlowExc[d] = 0;
        } else {
            keepSwitchUnlessChanged(ws.MinFlowExc[d], f.twoSpeed);
            step = 8;
            storeBreakPoint();
            ws.FlowExcSwitch[d][3] = 0;
            ws.FlowExcText[d][3] = "0";
        }
        storeMinFlowField();
    } else if (t == 1) {
        // Runs before the form's fields are stored, so that they have the last word over anything
        // the set-up writes to the same places.
        ApplySystemTypeSetUp(ws, d, t);
        if (f.twoSpeed == 1 || f.outdoorControlledFlow == 1) {
            storeMinFlow();
            step = 7;
            keepSwitchUnlessChanged(ws.MinFlowExc[d], f.twoSpeed);
            step = 8;
            storeBreakPoint();
            storeMinFlowField();
        } else {
            ws.MinFlowExc[d] = 0;
        }
    } else {
        // Type 2 ends here, as do types 3 and 4 without outdoor-controlled flow. The night part
        // follows in AcceptSystemEditor.
        storeHygieneFlow(f, f.hygDay[0], ws, d, 1, services);
    }
}

// The component data's detail switch and air changes, or the leakage.
void storeComponentsOrLeakage(const SystemEditorForm &f, SystemFileCopies &ws, int d, int t, Prompt &prompt,
                              const Services &services) {
    // The detail switch is item 6 of section 5 of the component data, the six air changes section 6.
    auto &components = ws.ComponentEnergyByDayTypeForm[d];
    // Either the six air changes or the leakage is stored. With details the leakage in the working
    // set stays as it was; without them section 6 is cleared, so no old air changes remain behind
    // a switch that is off.
    if (t == 5 && f.detailsVisible) {
        components[5][6] = 1;
        for (int k = 1; k <= 6; ++k) {
            components[6][k] = num(f.detailAirChanges[static_cast<std::size_t>(k - 1)], services);
        }
    } else {
        components[5][6] = 0;
        for (int k = 1; k <= 6; ++k) {
            components[6][k] = 0;
        }
        ws.CavLeaking = num(f.leaking, services);
        ws.CavLeakfakt = num(f.leakfakt, services);
        // No raises the second figure to the first: 0.6 against 0.4 becomes 0.6 and 0.6.
        if (ws.CavLeaking > ws.CavLeakfakt &&
            !askYesNo(prompt, text(TextNo(388), services) + "\r\n" + text(TextNo(5573), services),
                      services)) {
            ws.CavLeakfakt = ws.CavLeaking;
        }
    }
}

// The supply-air temperatures and the return air; step follows the field being stored.
void storeTemperatures(const SystemEditorForm &f, SystemFileCopies &ws, int d, int &step,
                       const Services &services) {
    ws.NightOnlyLowFlowForm[d] = f.nightOnlyLowFlow;
    // The step is set before each value, so that it names the field being read if something
    // throws. It starts again at 1 although storeFlowsByType may have left it at 7 or 8.
    step = 1;
    ws.SupplyAirTempLowForm[d] = bounded(f.invalue[1], -50, 50, services);
    step = 2;
    ws.UteTempMinInblåsForm[d] = bounded(f.invalue[2], -50, 50, services);
    step = 3;
    // -999 marks "no upper supply-air temperature"; the calculation reads anything at or below -900 so.
    const float high = num(f.invalue[3], services);
    // Bounding first would turn -999 into -50, an ordinary temperature, and the mark would be
    // lost.
    ws.SupplyAirTempHighForm[d] = high <= -900 ? high : bounded(f.invalue[3], -50, 50, services);
    step = 4;
    ws.UteTempMaxInblåsForm[d] = bounded(f.invalue[4], -50, 50, services);
    step = 5;
    ws.ReturnAirByDayType[d] = bounded(f.invalue[5], 0, 100, services);
    // Remains 6 throughout storeCoolingAndFans, which does not set it, so a failure there picks
    // the text of step 6.
    step = 6;
}

// Cooling and the fans.
void storeCoolingAndFans(const SystemEditorForm &f, const SystemEditorCopies &cp, SystemFileCopies &ws,
                         const SystemEditorContext &c, int d, int t, const Services &services) {
    // A switch the user left as it was keeps the form it is stored in (1 or -1, both on).
    const auto keepUnlessSwitched = [](auto &stored, auto shown) {
        if ((stored != 0) != (shown != 0))
            stored = static_cast<std::remove_reference_t<decltype(stored)>>(shown);
    };
    keepUnlessSwitched(ws.CoolRegenForm[d], f.coolRegen);
    keepUnlessSwitched(ws.NightFanForm[d], f.nightFan);
    ws.KylfaktorCav[d] = num(f.coolFactor, services);
    // If the switch is on both in the form and as held, the held value is stored and keeps its
    // exact form. Otherwise the form decides.
    if (f.ac != 0 && c.acAsHeld != 0)
        ws.ACForm[d] = c.acAsHeld;
    else
        keepUnlessSwitched(ws.ACForm[d], f.ac);
    ws.ForcedNightCoolForm[d] = f.activeNightCooling;
    ws.ForcedNightCoolOffForm[d] = 17;
    ws.FreeCoolTempForm[d] = num(f.freeCoolTemp, services);
    ws.BrytPunktForm[d] = cp.BrytPunktCav;
    ws.FreeCoolForm[d] = f.freeCooling;

    if (t == 3) {
        // For type 3 this replaces the highest flow that storeFlowTexts stored: 1.2 by day and 0.8
        // by night give 1.2. Both hygiene flows must be in InvalueHyg by now.
        ws.SupplyAirFlowMaxForm[d] = std::max(ws.InvalueHyg[d][1], ws.InvalueHyg[d][2]);
        ws.CoolLimitOnForm[d] = f.coolLimit;
        ws.MaxCoolPercentForm[d] = num(f.maxCoolPercent, services);
    }

    ws.DetaljFanSet[d] = c.detailFanSet;
    ws.DetaljFanNr[d] = c.detailFanNumber;
    ws.DetaljFanText[d] = c.detailFanText;

    ws.SfpDetailFlagForm = 0;
    // onAsTrue turns the box into -1 or 0 first, so a control newly switched on is stored as -1.
    keepUnlessSwitched(ws.FreqContrCav[d], onAsTrue(f.freqContr));
    ws.FantalCav[d] = num(f.fanPower, services);
}

} // namespace

// True means that everything was stored. On false the form and the working set can already hold
// part of the changes, because each step writes to them directly.
bool AcceptSystemEditor(SystemEditorForm &f, const SystemEditorCopies &cp, SystemFileCopies &ws,
                        const SystemEditorContext &c, const Services &services) {
    Prompt &prompt = services.prompt();
    const int d = c.dayType;
    const int t = c.systemType;
    int step = 0;
    try {
        // With the day panel hidden, the night flow counts for the day as well. It is copied
        // before the bases are refreshed, so that the day field's base is derived from the copied
        // text.
        if (!f.hygDayPanelVisible) {
            f.hygDay[0].unit = f.hygNight[0].unit;
            f.hygDay[0].text = f.hygNight[0].text;
            f.hygDay[0].exact = f.hygNight[0].exact;
        }
        const auto &units = cp.FlowUnitCav[d];
        // All six bases are brought up to date before anything is stored, because flowOf and
        // storeMinFlow read exact or base and not the text.
        refreshBase(f.maxFlow, units[1], 5, c, services);
        refreshBase(f.minFlow, units[2], 2, c, services);
        refreshBase(f.hygDay[0], units[3], 2, c, services);
        refreshBase(f.hygDay[1], units[5], 2, c, services);
        refreshBase(f.hygNight[0], units[4], 2, c, services);
        refreshBase(f.hygNight[1], units[6], 2, c, services);

        // Writes whole rows such as the component data, in which storeComponentsOrLeakage later
        // sets single items. Run after it, this would undo them.
        storeCopies(f, cp, ws, d);
        askTemperatureCorrections(f, prompt, services);
        // The rows start from the copies, so a slot that no later step writes keeps the copy's
        // value.
        ws.FlowExcText[d] = cp.FlowExcTextCav[d];
        ws.FlowExcSwitch[d] = cp.FlowUnitCav[d];
        storeFanCurve(f, ws, d, t, services);
        storeFlowTexts(f, ws, d, services);
        storeFlowsByType(f, cp, ws, d, t, step, services);
        if (t != 5) {
            storeHygieneFlow(f, f.hygNight[0], ws, d, 2, services);
        }
        storeComponentsOrLeakage(f, ws, d, t, prompt, services);
        storeTemperatures(f, ws, d, step, services);
        storeCoolingAndFans(f, cp, ws, c, d, t, services);
        return true;
    } catch (const std::exception &) {
        prompt.messageBox(text(failureText(step), services), MsgButtons::OK, MsgIcon::None,
                          text(TextNo(3315), services));
        return false;
    }
}

} // namespace qel

namespace qel {

// Limits a kind to 0..3 without rounding: 7 gives 3, -2 gives 0 and 1.7 stays 1.7. Positive
// infinity gives 3, negative infinity and NaN give 0.
float FanCurveKind(float stored) {
    // std::clamp passes a NaN through, and a NaN as a kind has no whole number.
    return std::isfinite(stored) ? std::clamp(stored, 0.0f, 3.0f) : stored > 0 ? 3.0f : 0.0f;
}

void ApplyEditorOpening(SystemFileCopies &ws, int d, bool highestTemperatureRequired, ShemaGrupp &editGroup) {
    const std::int16_t type = ws.SystemValOption[d];
    // The supply-temperature switch survives only for type 1 with ACForm off.
    if (ws.ACForm[d] != 0 || type != 1) {
        ws.SpecialFlagForm[d][4] = 0;
    }
    ws.SfpExponentTypeForm[d] = FanCurveKind(ws.SfpExponentTypeForm[d]);
    // Type 2 gets ACForm switched on, and the day type's fan schedule is taken out of the edit
    // group if there is one.
    if (type == 2) {
        ws.ACForm[d] = -1;
        if (editGroup.ExistShema(d, 0, 1, 1) > 0) {
            editGroup.RemoveShema(d, 0, 1, 1);
        }
    }
    if (!highestTemperatureRequired) {
        ws.AutoFlow[d] = 1;
    }
}

// Fills the rows of day type d and leaves the others at their defaults. AcceptSystemEditor must be
// given the same day type, or it would store those defaults.
SystemEditorCopies CopyForEditor(const SystemFileCopies &ws, int d) {
    SystemEditorCopies c;
    c.FlowExcTextCav[d] = ws.FlowExcText[d];
    c.FlowUnitCav[d] = ws.FlowExcSwitch[d];
    CopyExchangerForEditor(c, ws, d);
    c.BrytPunktCav = ws.BrytPunktForm[d];
    c.ComponentEnergyCav[d] = ws.ComponentEnergyByDayTypeForm[d];
    c.LowLimitCav[d] = ws.SfpFlowData1Form[d];
    c.CavCoilDataEdit = ws.CavCoilDataForm;
    return c;
}

// Renews only the exchanger, fan-mode and special-value copies, so it can be applied to an
// existing set without losing its flow texts, component data or coil data.
void CopyExchangerForEditor(SystemEditorCopies &c, const SystemFileCopies &ws, int d) {
    c.HxSingleCav[d] = ws.AirSysFormSingle[d];
    c.HxUseCav[d] = ws.AdvancedVVXValue[d];
    c.HxLongCav[d] = ws.AdvancedVVXLong[d];
    c.HxValueCav[d] = ws.AirSysFormLong2[d];
    c.HxSwitchCav[d] = ws.CoolSwitchDayForm[d];
    c.SfpModeIntCav = ws.SfpModeIntForm;
    c.SfpModeSingleCav = ws.SfpModeSingleForm;
    c.SpecialValueCopy[d] = ws.SpecialValueForm[d];
}

SystemEditorForm FormForEditor(const SystemFileCopies &ws, int d, const std::string &indoorLowestDay) {
    const auto str = [](float v) { return vb::CStr(v); };
    // Stored switches can be 1 or -1, and both become 1 in the form. The keep rule in the storing
    // functions lets an untouched -1 survive the way back.
    const auto on = [](auto v) -> std::int16_t { return v != 0 ? 1 : 0; };
    SystemEditorForm f;
    f.indoorLowestDay = indoorLowestDay;
    // Boxes 0 and 3 both show the high supply-air temperature, boxes 1 and 6 the low one.
    // storeTemperatures reads back only 3 and 1 of these.
    f.invalue[0] = str(ws.SupplyAirTempHighForm[d]);
    f.invalue[1] = str(ws.SupplyAirTempLowForm[d]);
    f.invalue[2] = str(ws.UteTempMinInblåsForm[d]);
    f.invalue[3] = str(ws.SupplyAirTempHighForm[d]);
    f.invalue[4] = str(ws.UteTempMaxInblåsForm[d]);
    f.invalue[5] = str(ws.ReturnAirByDayType[d]);
    f.invalue[6] = str(ws.SupplyAirTempLowForm[d]);
    f.invalue[7] = str(ws.DiffrentInAirTempValueForm[d]);
    f.invalue[8] = str(ws.DFlowBreakForm[d][1]);
    f.differentInAirTemp = {on(ws.DiffrentInAirTempForm[0][d]), on(ws.DiffrentInAirTempForm[1][d])};
    f.sfpZeroFlow = str(ws.SfpZeroFlowForm[d]);
    // The cast cuts off a fraction, so 1.7 becomes option 1. FanCurveKind has already brought the
    // value into 0..3, which keeps the conversion defined for a stored NaN or infinity.
    f.sfpExponentOption = static_cast<std::int16_t>(FanCurveKind(ws.SfpExponentTypeForm[d]));
    f.sfpExponent = str(ws.SfpExponentForm[d]);
    f.sfpByEquation[1] = ws.SfpHygDayForm[d] < -990 ? 1 : 0;
    f.sfpByEquation[2] = ws.SfpHygNightForm[d] < -990 ? 1 : 0;
    f.sfpFlowData[1] = str(ws.SfpHygDayForm[d]);
    f.sfpFlowData[2] = str(ws.SfpHygNightForm[d]);
    const auto &texts = ws.FlowExcText[d];
    const auto &units = ws.FlowExcSwitch[d];
    f.calcSort = units[0];
    f.maxFlow = {texts[1], units[1], str(ws.SupplyAirFlowMaxForm[d]), true};
    f.minFlow = {texts[2], units[2], str(ws.MinFlowForm[d][0]), true};
    // Both day fields start from the same stored flow and differ in their slots, 3 and 5. The
    // night fields do the same with 4 and 6.
    f.hygDay = {EditorFlowField{texts[3], units[3], str(ws.InvalueHyg[d][1]), true},
                EditorFlowField{texts[5], units[5], str(ws.InvalueHyg[d][1]), true}};
    f.hygNight = {EditorFlowField{texts[4], units[4], str(ws.InvalueHyg[d][2]), true},
                  EditorFlowField{texts[6], units[6], str(ws.InvalueHyg[d][2]), true}};
    // Compared with -1 and not passed through on(), which would read the off value 1 as on.
    f.autoFlow = ws.AutoFlow[d] == -1 ? 1 : 0;
    f.hygienExist = on(ws.HygienExist[d]);
    f.specialInair = on(ws.SpecialFlagForm[d][1]);
    f.outdoorControlledFlow = on(ws.SpecialFlagForm[d][2]);
    f.indoorControlledFlow = on(ws.SpecialFlagForm[d][3]);
    f.supplyTempControl = on(ws.SpecialFlagForm[d][4]);
    f.twoSpeed = on(ws.MinFlowExc[d]);
    f.detailsVisible = ws.ComponentEnergyByDayTypeForm[d][5][6] == 1;
    for (int k = 1; k <= 6; ++k) {
        f.detailAirChanges[static_cast<std::size_t>(k - 1)] = str(ws.ComponentEnergyByDayTypeForm[d][6][k]);
    }
    f.leaking = str(ws.CavLeaking);
    f.leakfakt = str(ws.CavLeakfakt);
    f.nightOnlyLowFlow = on(ws.NightOnlyLowFlowForm[d]);
    f.coolRegen = on(ws.CoolRegenForm[d]);
    f.nightFan = on(ws.NightFanForm[d]);
    // Handed over as stored and not reduced to 1 or 0, so the form carries the original value.
    f.ac = ws.ACForm[d];
    f.activeNightCooling = on(ws.ForcedNightCoolForm[d]);
    f.freeCooling = on(ws.FreeCoolForm[d]);
    f.coolLimit = on(ws.CoolLimitOnForm[d]);
    f.freqContr = on(ws.FreqContrCav[d]);
    f.advancedHx = on(ws.AdvancedVVXValue[d][1]);
    f.coolFactor = str(ws.KylfaktorCav[d]);
    f.freeCoolTemp = str(ws.FreeCoolTempForm[d]);
    f.maxCoolPercent = str(ws.MaxCoolPercentForm[d]);
    f.fanPower = str(ws.FantalCav[d]);
    return f;
}

} // namespace qel
