/*
 * Carries the design power window's values from the stored choices through the calculation and
 * back. Opening fills the texts and ticks; calcDesignPower turns them into a numeric record, hands
 * it to the calculator and writes the results back as text; accepting parses the texts into the
 * stored choices. The edit functions only adjust the values between calculations and start none
 * themselves. Numbers live as text between these steps, so a result that is read back has just the
 * decimals it was shown with. CalcGate stops the calculation at 0 and marks the first one after
 * opening at 1.
 */
#include "heatsupply/design_power_dialog.h"

#include "common/format_pattern.h"
#include "common/services.h"
#include "platform/vb.h"
#include "results/design_power.h"

#include <algorithm>

namespace qel::heat {

namespace {

float num(const std::string &text, const Services &services) {
    return static_cast<float>(NumValue(text, services));
}

// Takes over only the decimal sign of f and leaves the other field empty. Several of these texts
// are read back by num later.
std::string fixed(float v, const char *pattern, const NumberFormat &f) {
    return Format(v, pattern, NumberFormat{f.decimalSign, ""});
}

std::string plain(float v, const NumberFormat &f) {
    return vb::CStr(v, f.decimalSign);
}

// Flags are stored as 1 or 0, and some code here tests them with == 1. They must not be mixed up
// with vbTrue, which is -1 and is used for the choices in the record.
std::int16_t flag(bool b) {
    return b ? 1 : 0;
}

} // namespace

// Bit 0 is the own gain and bits 1 to 6 are FreeEff_EGS 0 to 5. The own gain with entries 0 and 3
// gives 1 + 2 + 16 = 19. openDesignPower takes the word apart by the same layout.
std::uint16_t DimGainsFlags(const DimEffektValues &v) {
    std::uint16_t w = v.FreeEff ? 1 : 0;
    for (int k = 0; k < 6; ++k)
        if (v.FreeEff_EGS[static_cast<std::size_t>(k)])
            w = static_cast<std::uint16_t>(w | (1u << (k + 1)));
    return w;
}

std::string powerUnitLabel(bool wholeBuilding) {
    return wholeBuilding ? "[kW]" : "[W/m²]";
}

std::string airFlowUnitLabel(bool wholeBuilding) {
    return wholeBuilding ? "[l/s]" : "[l/s.m²]";
}

// Builds the calculator's input from the window's texts. The record counts its parts from 1 and
// the texts their columns from 0; dayColumn picks the column that each part is read from.
DesignPowerData designPowerRecord(const DimEffektValues &v, const Services &services) {
    DesignPowerData d;
    d.DiffDay = flag(v.DiffDay);
    d.WholeBuilding = flag(v.sort);
    d.ITempAuto = flag(v.I_Temp_Qe);
    d.ITemp = num(v.I_Temp, services);
    d.StaticOutTemp = flag(v.Temptyp);
    // At most one entry becomes vbTrue; a choice outside the range leaves them all 0.
    for (int k = 0; k <= 2; ++k)
        d.DUTChoice.at(k) = v.DUT == k ? vb::vbTrue : std::int16_t{0};
    for (int k = 0; k <= 1; ++k)
        d.EUTChoice.at(k) = v.EUT == k ? vb::vbTrue : std::int16_t{0};
    d.UAAuto = flag(v.UA_Qe);
    d.UA = num(v.UA, services);
    for (int i = 0; i <= 1; ++i) {
        const auto j = static_cast<std::size_t>(dayColumn(v, i));
        const int part = i + 1;
        // TempDUT_Eg holds two pairs: entries 0 and 1 are used with choice 0, entries 2 and 3 with
        // the other choices.
        d.TempDUT.at(part) = num(v.DUT == 0 ? v.TempDUT_Eg[j] : v.TempDUT_Eg[j + 2], services);
        // A gain counted goes in as last shown; the calculation writes every gain back.
        d.BaseSlabGain.at(part) = v.FreeEff_EGS[0] ? num(v.FreeEff_QeB[j], services) : 0.0f;
        d.VentGain.at(part) = v.FreeEff_EGS[1] ? num(v.FreeEff_QeL[j], services) : 0.0f;
        d.SolarGain.at(part) = v.FreeEff_EGS[2] ? num(v.FreeEff_QeI[j], services) : 0.0f;
        d.InternalGain.at(part) = v.FreeEff_EGS[3] ? num(v.FreeEff_QeU[j], services) : 0.0f;
        d.OwnGain.at(part) = v.FreeEff ? num(v.FreeEff_Eg[j], services) : 0.0f;
        d.ProgramEUT.at(part) = num(v.TempEUT_Qe[j], services);
        d.TempEUT.at(part) = num(v.TempEUT_Eg[j], services);
    }
    d.FreeEffChoice = static_cast<std::int16_t>(DimGainsFlags(v));
    return d;
}

// The window's arrays hold pairs one after another. EUT_Eff has the coil power at 0, the recovery
// rise at 2, the fan heat at 4, the temperature before the coil at 6 and the air flow at 8, each
// plus 1 for the second part. acceptDesignPower reads 0, 2 and 8 by position, so the layout must
// change in both places or in neither.
void showDesignPower(const DesignPowerData &d, DimEffektValues &v, const std::string &text587,
                     const NumberFormat &f) {
    for (int i = 0; i <= 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int part = i + 1;
        // DesignTemps and BuildingPower are indexed from 0, unlike the arrays read with part.
        // Entries 4 and 5 of DesignTemps go to columns 0 and 1, entries 2 and 3 to columns 2 and
        // 3.
        v.TempDUT_Qe[k] = fixed(d.DesignTemps.at(4 + i), "0.0", f);
        v.TempDUT_Qe[k + 2] = fixed(d.DesignTemps.at(2 + i), "0.0", f);
        v.DUT_Eff[k + 2] = fixed(d.BuildingPower.at(2 + i), "0.00", f);
        v.FreeEff_QeB[k] = fixed(d.BaseSlabGain.at(part), "0.00", f);
        v.FreeEff_QeL[k] = fixed(d.VentGain.at(part), "0.00", f);
        v.FreeEff_QeI[k] = fixed(d.SolarGain.at(part), "0.00", f);
        v.FreeEff_QeU[k] = fixed(d.InternalGain.at(part), "0.00", f);
        v.FreeEff_Qe[k] = fixed(d.GainSum.at(part), "0.00", f);
        const float building = d.BuildingPower.at(i);
        // A power below -900 is replaced by the text: -5 appears as a number, -950 does not.
        v.DUT_Eff[k] = building >= -900.0f ? fixed(building, "0.00", f) : text587;
        v.TempEUT_Qe[k] = plain(d.ProgramEUT.at(part), f);
        v.EUT_Eff[k + 2] = fixed(d.RecoveryRise.at(part), "0.00", f);
        v.EUT_Eff[k + 4] = fixed(d.FanHeatRise.at(part), "0.00", f);
        v.EUT_Eff[k + 6] = fixed(d.TempBeforeCoil.at(part), "0.00", f);
        v.EUT_Eff[k + 8] = fixed(d.DesignAirFlow.at(part), "0.00", f);
        v.EUT_Eff[k] = fixed(d.CoilPower.at(part), "0.00", f);
        v.EffTotal[k] = fixed(d.TotalPower.at(part), "0.00", f);
    }
}

DesignPowerData calcDesignPower(DimEffektValues &v, const DimEffektProgram &program,
                                const DesignPowerCalculator &calc, const Services &services) {
    // With the gate at 0 the calculator is not called, v stays as it is and a default record comes
    // back.
    if (v.CalcGate == 0)
        return {};
    // While the automatic choice is on, each calculation overwrites the box with the program's
    // value.
    if (v.I_Temp_Qe)
        v.I_Temp = plain(program.indoorTemp, program.format);
    // The record is read from this text, so the calculation gets the rounded value: 0.3456 goes in
    // as 0.346.
    if (v.UA_Qe)
        v.UA = fixed(program.ua, "0.000", program.format);
    // Notes the unit the shown powers are in from now on; changeUnit needs it to know which way to
    // convert.
    v.labelsWholeBuilding = v.sort;
    DesignPowerData d = designPowerRecord(v, services);
    calc(d);
    showDesignPower(d, v, program.text587, program.format);
    // Happens once per opening, as the gate moves on to 2, so later calculations leave typed
    // temperatures alone. The record was built earlier and still holds the temperatures from
    // before.
    if (v.CalcGate == 1) {
        // After opening, the own design outdoor temperatures start from the program's leakage ones.
        v.CalcGate = 2;
        v.TempDUT_Eg[0] = v.TempDUT_Eg[2] = v.TempDUT_Qe[2];
        v.TempDUT_Eg[1] = v.TempDUT_Eg[3] = v.TempDUT_Qe[3];
    }
    return d;
}

// Writes to the stored choices too, although p is const: choice 0 sets both outdoor temperatures
// to 0, and a gains word of 0 is replaced.
DimEffektValues openDesignPower(const DesignPowerChoices &p, const DimEffektProgram &program) {
    DimEffektValues v;
    const NumberFormat &f = program.format;
    v.TempDUT_Qe[0] = v.TempDUT_Qe[1] = "0";
    v.DiffDay = p.DimDiffDay != 0;
    v.Temptyp = true;
    v.sort = p.DimWholeBuilding != 0;
    v.labelsWholeBuilding = v.sort;
    v.I_Temp_Qe = p.DimITempAuto != 0;
    v.I_Temp = plain(p.DimITempAuto == 1 ? program.indoorTemp : p.DimITemp, f);
    v.UA_Qe = p.DimUAAuto != 0;
    v.UA = plain(p.DimUAAuto == 1 ? program.ua : p.DimUA, f);
    v.DUT = std::clamp<int>(p.DimDUTChoice, 0, 2);
    if (p.DimDUTChoice == 0)
        p.DimTempDUT(0) = p.DimTempDUT(1) = 0.0f;
    // 126 is the sum of bits 1 to 6, so all six entries of FreeEff_EGS are ticked and the own gain
    // is not. A word stored by acceptDesignPower is never 0 because of the 256 it adds.
    if (p.DimFreeEffChoice == 0)
        p.DimFreeEffChoice = 126;
    v.FreeEff = (p.DimFreeEffChoice & 1) != 0;
    for (int k = 0; k < 6; ++k)
        v.FreeEff_EGS[static_cast<std::size_t>(k)] = (p.DimFreeEffChoice & (1 << (k + 1))) != 0;
    v.EUT = p.DimEUTChoice == 1 ? 1 : 0;
    // The own gain is stored separately for each unit; c selects the slot, 1 for the whole
    // building.
    const int c = p.DimWholeBuilding != 0 ? 1 : 0;
    for (int i = 0; i <= 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        v.TempDUT_Eg[k] = plain(p.DimTempDUT(i), f);
        v.TempEUT_Eg[k] = plain(p.DimTempEUT(i), f);
        v.FreeEff_Eg[k] = plain(p.DimEffValues(designPowerSlot(i, c)), f);
    }
    v.TempDUT_Eg[2] = v.TempDUT_Eg[0];
    v.TempDUT_Eg[3] = v.TempDUT_Eg[1];
    // The window always opens with day and night values shown.
    v.DiffDay = true;
    // Lets the next calcDesignPower run and marks it as the first.
    v.CalcGate = 1;
    return v;
}

DesignPowerData designPowerAsOpened(const DesignPowerChoices &p, const DimEffektProgram &program,
                                    const DesignPowerCalculator &calc, const Services &services) {
    // Opening normalises some stored choices; a printout changes none.
    std::int16_t ITempAuto = p.DimITempAuto, UAAuto = p.DimUAAuto, WholeBuilding = p.DimWholeBuilding,
                 Manual = p.DimEffektManual, DUTChoice = p.DimDUTChoice, EUTChoice = p.DimEUTChoice,
                 FreeEffChoice = p.DimFreeEffChoice, DiffDay = p.DimDiffDay,
                 StaticOutTemp = p.DimStaticOutTemp;
    float ITemp = p.DimITemp, UA = p.DimUA;
    DesignPowerPair TempDUT = p.DimTempDUT, TempEUT = p.DimTempEUT;
    DesignPowerGroup g1 = p.DimEffValues, g2 = p.DimEffValues2, g3 = p.DimEffValues3, g4 = p.DimEffValues4,
                     g5 = p.DimEffValues5;
    // The fields are filled by position, so this order must follow the members of
    // DesignPowerChoices; two swapped fields of one type would still compile. What opening writes
    // lands in the locals above.
    const DesignPowerChoices copy{
        ITempAuto, ITemp,   UAAuto,        UA,      WholeBuilding, Manual, DUTChoice, TempDUT,
        EUTChoice, TempEUT, FreeEffChoice, DiffDay, StaticOutTemp, g1,     g2,        g3,
        g4,        g5};
    DimEffektValues v = openDesignPower(copy, program);
    return calcDesignPower(v, program, calc, services);
}

// Switching the automatic choice off keeps calcDesignPower from overwriting the typed value.
void editIndoorTemp(DimEffektValues &v) {
    v.I_Temp_Qe = false;
}

void editUA(DimEffektValues &v) {
    v.UA_Qe = false;
}

// k is the box that was edited. Boxes 0 and 2 mirror each other, as do 1 and 3, so both pairs
// agree whichever choice reads them. Without separate day and night values, -18 typed in box 1
// goes to all four; with them, only box 3 follows. Another k changes nothing, not even the choice.
void editTempDUT(DimEffektValues &v, int k) {
    auto &b = v.TempDUT_Eg;
    switch (k) {
    case 0:
        b[2] = b[0];
        break;
    case 1:
        b[3] = b[1];
        if (!v.DiffDay)
            b[0] = b[2] = b[1];
        break;
    case 2:
        b[0] = b[2];
        break;
    case 3:
        b[1] = b[3];
        if (!v.DiffDay)
            b[0] = b[2] = b[3];
        break;
    default:
        return;
    }
    if (!v.DiffDay)
        b[0] = b[1];
    // An own temperature has been typed, so choice 0 gives way to 1; choices 1 and 2 stay.
    if (v.DUT == 0)
        v.DUT = 1;
}

// With a single value for day and night the second box governs and the first follows. Typing here
// also selects the own temperature.
void editTempEUT(DimEffektValues &v) {
    if (!v.DiffDay)
        v.TempEUT_Eg[0] = v.TempEUT_Eg[1];
    v.EUT = 1;
}

void editOwnGain(DimEffektValues &v) {
    if (!v.DiffDay)
        v.FreeEff_Eg[0] = v.FreeEff_Eg[1];
}

void chooseDUT(DimEffektValues &v, int option) {
    v.DUT = option;
    v.Temptyp = option != 2;
}

// Converts the own gains out of the unit noted in labelsWholeBuilding, not the one in sort. It has
// to run before calcDesignPower, which updates that note; afterwards the direction would be
// reversed.
void changeUnit(DimEffektValues &v, float area, const NumberFormat &f, const Services &services) {
    for (std::string &box : v.FreeEff_Eg) {
        const float value = num(box, services);
        if (v.labelsWholeBuilding) {
            const std::optional<float> perM2 = PerSquarMeter(value, area);
            // A missing result, where no value per square metre can be formed, is shown as a dash.
            box = perM2 ? plain(*perM2, f) : std::string("-");
        } else {
            box = plain(Totaleffekt(value, area), f);
        }
    }
}

AcceptedBuildingHeat acceptDesignPower(const DimEffektValues &v, const DesignPowerChoices &p, float area,
                                       const Services &services) {
    p.DimITempAuto = flag(v.I_Temp_Qe);
    p.DimITemp = num(v.I_Temp, services);
    p.DimUAAuto = flag(v.UA_Qe);
    p.DimUA = num(v.UA, services);
    p.DimDiffDay = flag(v.DiffDay);
    p.DimStaticOutTemp = flag(v.Temptyp);
    p.DimWholeBuilding = flag(v.sort);
    // A choice outside the range leaves the stored one as it was; the same holds for EUT.
    if (v.DUT >= 0 && v.DUT <= 2)
        p.DimDUTChoice = static_cast<std::int16_t>(v.DUT);
    if (v.EUT >= 0 && v.EUT <= 1)
        p.DimEUTChoice = static_cast<std::int16_t>(v.EUT);
    // 256 on top, so a word with nothing ticked is told from one never set.
    p.DimFreeEffChoice = static_cast<std::int16_t>(DimGainsFlags(v) + 256);

    DesignPowerShown shown;
    for (int i = 0; i <= 1; ++i) {
        // Without separate day and night values both stored entries are taken from column 1, the
        // one the edit functions let govern.
        const int j = v.DiffDay ? i : 1;
        const auto js = static_cast<std::size_t>(j);
        p.DimTempDUT(i) = num(v.TempDUT_Eg[js], services);
        p.DimTempEUT(i) = num(v.TempEUT_Eg[js], services);
        shown.ownGain[i] = num(v.FreeEff_Eg[js], services);
        shown.gainSum[i] = num(v.FreeEff_Qe[js], services);
        shown.buildingPower[i] = num(v.DUT_Eff[js], services);
        shown.ventPower[i] = num(v.EUT_Eff[js], services);
        // The exchanger's own power, from the flow and the rise the window shows.
        shown.recoveryPower[i] =
            recoveryPower(num(v.EUT_Eff[8 + js], services), num(v.EUT_Eff[2 + js], services), v.sort);
    }
    // Takes the unit from DimWholeBuilding, so that has to be stored first, as done above.
    storeDesignPower({p.DimEffValues, p.DimEffValues2, p.DimEffValues3, p.DimEffValues4, p.DimEffValues5,
                      area, p.DimWholeBuilding},
                     shown);
    p.DimEffektManual = 1;

    // The outdoor-dependent power less the slab, solar and internal gains.
    AcceptedBuildingHeat heat;
    // With 10.00 shown as power and gains of 1.00, 0.50 and 2.50 the net is 6.00.
    auto net = [&](int k) {
        const auto ks = static_cast<std::size_t>(k);
        return num(v.DUT_Eff[2 + ks], services) - num(v.FreeEff_QeB[ks], services) -
               num(v.FreeEff_QeI[ks], services) - num(v.FreeEff_QeU[ks], services);
    };
    heat.eff[1] = net(0);
    heat.eff[2] = p.DimDiffDay == 1 ? net(1) : heat.eff[1];
    if (p.DimWholeBuilding == 1) {
        for (int k = 1; k <= 2; ++k) {
            const std::optional<float> perM2 = PerSquarMeter(heat.eff[k], area);
            // Ends with defined false. The choices above are stored by then; only the net values
            // below are not written.
            if (!perM2) {
                heat.defined = false;
                return heat;
            }
            heat.eff[k] = *perM2;
        }
    }
    // Entry 0 is the larger of the two: 32 and 28 give 32.
    heat.eff[0] = std::max(heat.eff[1], heat.eff[2]);
    // Both values are per square metre by now, whichever unit the window showed. This must follow
    // storeDesignPower, which is handed the same group.
    p.DimEffValues2(designPowerSlot(0, 0)) = heat.eff[1];
    p.DimEffValues2(designPowerSlot(1, 0)) = heat.eff[2];
    return heat;
}

// Resets choices only; the stored temperatures, UA and powers stay. The gains word of 0 makes the
// next opening tick all six program gains, and DimDUTChoice 0 makes it zero the own outdoor
// temperatures.
void useProgramDesignPower(const DesignPowerChoices &p) {
    p.DimITempAuto = p.DimUAAuto = p.DimDiffDay = p.DimStaticOutTemp = 1;
    p.DimWholeBuilding = p.DimDUTChoice = p.DimEUTChoice = p.DimFreeEffChoice = p.DimEffektManual = 0;
}

} // namespace qel::heat
