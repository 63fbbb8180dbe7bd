/*
 * Moves the presentation settings into an editable workspace and back. LoadOptionRes clamps the
 * stored values and turns numbers into box texts; the editing functions then keep the dependent
 * fields of the workspace in step, such as the column lists and the live number format.
 * ApplyOptionRes reads the texts again, checks them all and only then writes to the settings. The
 * remaining functions derive help texts, cost labels and axis texts from the workspace.
 */
#include "results/presentation_options.h"

#include "common/number_input.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// When high is below low, the result is low.
int clampInt(int v, int low, int high) {
    return std::max(low, std::min(v, high));
}

std::string numberText(double v, std::string_view sign) {
    return vb::CStr(v, sign);
}

} // namespace

OptionResWorkspace LoadOptionRes(const PresentationOptions &o, std::string_view sign) {
    OptionResWorkspace ws;
    // The column limit comes first because the name list, the column count and the automatic
    // column are all bounded by it.
    ws.maxCol = static_cast<std::int16_t>(clampInt(o.StaplesPropMaxCol, 1, kMaxStapleColumns));
    // The list gets exactly maxCol entries: missing stored names become empty and surplus ones are
    // dropped. ChooseColumnCount relies on this length.
    ws.StapleNames.assign(static_cast<size_t>(ws.maxCol), std::string());
    for (size_t i = 0; i < ws.StapleNames.size() && i < o.columnNames.size(); ++i)
        ws.StapleNames[i] = o.columnNames[i];
    ws.AutoStoreName = o.StaplesPropAutoStoreName;
    // ChooseColumnCount reads autoColumn as the previous choice, so it needs a value before the
    // call.
    ws.autoColumn = clampInt(o.StaplesPropAutoStoreInCol, 1, kMaxStapleColumns);
    ChooseColumnCount(ws, clampInt(o.StaplesPropNrOfCol, 1, ws.maxCol));
    // Clamped again now that the count is settled: a stored column 9 with 4 columns becomes 4.
    ws.autoColumn = clampInt(o.StaplesPropAutoStoreInCol, 1, ws.columnCount);
    // The one-column rule is repeated here because this assignment replaces what ChooseColumnCount
    // set.
    ws.autoStore = o.StaplesPropAutoStore == 1 || ws.columnCount == 1;
    ws.SelectedStaple = 0;
    ws.internalElec = o.StaplesPropShowInternalElec == 1;
    ws.stacked = o.StaplesPropStacking;
    ws.blackWhite = o.StaplesPropBW;
    ws.cool = o.StaplesPropCool;
    ws.primEnergySort = o.PrimEnergySort;
    // Two copies: the live one follows the edits, while the loaded one keeps the value to go back
    // to.
    ws.loadedResDecimals = o.ResDecimals;
    ws.liveResDecimals = o.ResDecimals;
    // The sign of ResDecimals selects the option: 2 becomes option 1 with "2", -3 becomes option 2
    // with "3". Zero keeps option 0 and leaves both boxes at their defaults.
    if (o.ResDecimals > 0) {
        ws.digOption = 1;
        ws.NrOfDecimal = std::to_string(o.ResDecimals);
    } else if (o.ResDecimals < 0) {
        ws.digOption = 2;
        ws.NrOfDigit = std::to_string(-o.ResDecimals);
    }
    ws.energyUnit = o.StaplesPropESort;
    ws.powerUnit = o.StaplesPropPSort;
    ws.energyAuto = o.StaplesPropEAuto == 1;
    ws.powerAuto = o.StaplesPropPAuto == 1;
    // The float settings go to CStr as they are. Passing through numberText would widen them to
    // double first, where a float 0.1 is about 0.10000000149.
    ws.axis[EMin] = vb::CStr(o.StaplesPropEMin, sign);
    ws.axis[EMax] = vb::CStr(o.StaplesPropEMax, sign);
    ws.axis[ELab] = numberText(o.StaplesPropELab, sign);
    ws.axis[ETic] = numberText(o.StaplesPropETic, sign);
    ws.axis[PMin] = numberText(o.StaplesPropPMin, sign);
    ws.axis[PMax] = vb::CStr(o.StaplesPropPMax, sign);
    ws.axis[PLab] = numberText(o.StaplesPropPLab, sign);
    ws.axis[PTic] = numberText(o.StaplesPropPTic, sign);
    ws.energyCost = o.UseEnergyCost == 1;
    ws.powerCost = o.UsePowerCost == 1;
    ws.energyCostTable = o.UseEnergyCostTable == 1;
    ws.powerCostTable = o.UsePowerCostTable == 1;
    return ws;
}

// With column 3 chosen before, a new count of 5 keeps 3 and a count of 2 gives 2. A previous
// choice of 0 gives the last column. Going down to one column switches automatic storing on, and
// raising the count later does not switch it off again.
void ChooseColumnCount(OptionResWorkspace &ws, int n) {
    n = clampInt(n, 1, ws.maxCol);
    const int previous = ws.autoColumn;
    ws.columnCount = n;
    ws.autoColumns.clear();
    for (int i = 1; i <= n; ++i)
        ws.autoColumns.push_back(std::to_string(i));
    // The same column while it is within the count, else the new last one.
    ws.autoColumn = n > previous && previous > 0 ? previous : n;
    if (n == 1) {
        ws.autoStore = true;
        ws.autoColumn = 1;
    }
    // Stays within StapleNames as long as that list holds maxCol names, since n is clamped to
    // maxCol.
    ws.namesShown.assign(ws.StapleNames.begin(), ws.StapleNames.begin() + n);
}

// namesShown is a copy of the first names, not a view of them, so a rename has to reach both
// lists. A selection outside the names is ignored.
void RenameSelected(OptionResWorkspace &ws, const std::string &name) {
    if (ws.SelectedStaple < 0 || ws.SelectedStaple >= static_cast<int>(ws.StapleNames.size()))
        return;
    ws.StapleNames[static_cast<size_t>(ws.SelectedStaple)] = name;
    if (ws.SelectedStaple < static_cast<int>(ws.namesShown.size()))
        ws.namesShown[static_cast<size_t>(ws.SelectedStaple)] = name;
}

std::int16_t FormatCount(const std::string &text) {
    double v = 0;
    try {
        v = ValDot(text);
    } catch (const vb::RuntimeError &) {
        // A number too large to read becomes a huge value of the sign found in the text, so that
        // it ends at the limit below instead of failing.
        v = text.find('-') != std::string::npos ? -1e300 : 1e300;
    }
    if (!std::isfinite(v))
        v = 0;
    // The clamp comes before CInt, which could not hold the huge values: "25" gives 19, and "2.5"
    // gives 2.
    return vb::CInt(std::max(-19.0, std::min(v, 19.0)));
}

// Digits are stored negated, so "3" gives 3 under option 1 and -3 under option 2. Other options
// give 0. The texts in the boxes are left alone.
std::int16_t ChooseDigitOption(OptionResWorkspace &ws, int option) {
    ws.digOption = option;
    if (option == 1)
        ws.liveResDecimals = FormatCount(ws.NrOfDecimal);
    else if (option == 2)
        ws.liveResDecimals = static_cast<std::int16_t>(-FormatCount(ws.NrOfDigit));
    else
        ws.liveResDecimals = 0;
    return ws.liveResDecimals;
}

std::int16_t DecimalsTyped(OptionResWorkspace &ws, const std::string &text) {
    // The raw text is kept because ApplyOptionRes and NumberFormatExample read the box again.
    ws.NrOfDecimal = text;
    ws.liveResDecimals = FormatCount(text);
    return ws.liveResDecimals;
}

// The name serves both as the reader's field name and as the start of the refusal texts in
// ApplyOptionRes.
std::string AxisFieldName(AxisField f) {
    const bool energy = f == EMin || f == EMax || f == ETic || f == ELab;
    const char *column = "";
    switch (f) {
    case EMin:
    case PMin:
        column = "min";
        break;
    case EMax:
    case PMax:
        column = "max";
        break;
    case ETic:
    case PTic:
        column = "nr of sub tic";
        break;
    case ELab:
    case PLab:
        column = "nr of label tic";
        break;
    default:
        break;
    }
    return std::string(energy ? "Energy staples" : "Power staples") + " " + column + " value";
}

OkOutcome ApplyOptionRes(const OptionResWorkspace &ws, PresentationOptions &o, const AxisReader &read,
                         const std::function<std::string(int)> &energyUnitText,
                         const std::function<std::string(int)> &powerUnitText) {
    // Every box is read and checked before anything is stored.
    std::array<double, kAxisFields> v{};
    // Boxes are read in enum order and reading stops at the first refusal. The refusal text stays
    // empty here because the reader has already told the user.
    for (int f = 0; f < kAxisFields; ++f) {
        const auto field = static_cast<AxisField>(f);
        const std::optional<double> value = read(ws.axis[static_cast<size_t>(f)], AxisFieldName(field));
        if (!value || *value == keepPreviousValue)
            return {false, {}, field};
        v[static_cast<size_t>(f)] = *value;
    }
    // The limits are compared as Singles, the form they are stored in. 16777216 and 16777217
    // differ as doubles but become the same Single, so that pair is refused as an axis.
    const float eMin = vb::toSingle(v[EMin]), eMax = vb::toSingle(v[EMax]), pMax = vb::toSingle(v[PMax]);
    std::int32_t rounded[kAxisFields]{};
    for (AxisField f : {PMin, ETic, ELab, PTic, PLab}) {
        const double x = v[static_cast<size_t>(f)];
        // Checked before CLng, whose result has to fit in 32 bits.
        if (std::fabs(x) > 2147483647.0)
            return {false, AxisFieldName(f) + ": " + numberText(x, "."), f};
        rounded[f] = vb::CLng(x);
    }
    // An axis whose maximum is not above its minimum would be inverted or empty; no division gives no grid.
    if (!(eMax > eMin))
        return {false, AxisFieldName(EMax) + " <= " + AxisFieldName(EMin), EMax};
    // The minimum is compared after rounding, as it will be stored: 9.6 becomes 10, so a maximum
    // of 10 is refused.
    if (!(pMax > static_cast<float>(rounded[PMin])))
        return {false, AxisFieldName(PMax) + " <= " + AxisFieldName(PMin), PMax};
    // This also tests the rounded value: 0.6 becomes 1 and passes, 0.4 becomes 0 and is refused.
    for (AxisField f : {ETic, ELab, PTic, PLab})
        if (rounded[f] < 1)
            return {false, AxisFieldName(f) + " < 1", f};

    // The settings are first written here, and no check below refuses a box. Returning a refusal
    // after this point would break the all-or-nothing rule.
    o.StaplesPropMaxCol = ws.maxCol;
    o.StaplesPropNrOfCol = static_cast<std::int16_t>(clampInt(ws.columnCount, 1, ws.maxCol));
    // Bounded by the count stored just above, so the automatic column always lies among the
    // columns in use.
    o.StaplesPropAutoStoreInCol = static_cast<std::int16_t>(clampInt(ws.autoColumn, 1, o.StaplesPropNrOfCol));
    o.StaplesPropAutoStore = ws.autoStore ? 1 : 0;
    o.StaplesPropShowInternalElec = ws.internalElec ? 1 : 0;
    o.StaplesPropStacking = ws.stacked;
    o.StaplesPropEMin = eMin;
    o.StaplesPropEMax = eMax;
    o.StaplesPropPMax = pMax;
    o.StaplesPropPMin = rounded[PMin];
    o.StaplesPropETic = rounded[ETic];
    o.StaplesPropELab = rounded[ELab];
    o.StaplesPropPTic = rounded[PTic];
    o.StaplesPropPLab = rounded[PLab];
    o.StaplesPropEAuto = ws.energyAuto ? 1 : 0;
    o.StaplesPropPAuto = ws.powerAuto ? 1 : 0;
    o.StaplesPropESort = ws.energyUnit;
    o.StaplesPropPSort = ws.powerUnit;
    o.UseEnergyCost = ws.energyCost ? 1 : 0;
    o.UsePowerCost = ws.powerCost ? 1 : 0;
    o.UseEnergyCostTable = ws.energyCostTable ? 1 : 0;
    o.UsePowerCostTable = ws.powerCostTable ? 1 : 0;
    o.columnNames = ws.StapleNames;
    // Runs after the names are copied, otherwise the copy would overwrite the automatic name.
    // Column numbers start at 1 and the list at 0.
    if (o.StaplesPropAutoStore == 1)
        o.columnNames.at(static_cast<size_t>(o.StaplesPropAutoStoreInCol - 1)) = o.StaplesPropAutoStoreName;
    // ResDecimals carries the option in its sign, while StaplesDigs takes the count without that
    // negation: three significant digits store -3 and 3, two decimals store 2 and 2.
    if (ws.digOption == 0) {
        o.ResDecimals = 0;
        o.StaplesDigs = 0;
    } else if (ws.digOption == 1) {
        o.ResDecimals = FormatCount(ws.NrOfDecimal);
        o.StaplesDigs = o.ResDecimals;
    } else if (ws.digOption == 2) {
        o.ResDecimals = static_cast<std::int16_t>(-FormatCount(ws.NrOfDigit));
        o.StaplesDigs = static_cast<std::int16_t>(-o.ResDecimals);
    }
    o.StaplesPropESortText = energyUnitText(ws.energyUnit);
    o.StaplesPropPSortText = powerUnitText(ws.powerUnit);
    o.StaplesPropBW = ws.blackWhite;
    o.StaplesPropCool = ws.cool;
    o.PrimEnergySort = static_cast<std::int16_t>(ws.primEnergySort);
    return {true, {}, kAxisFields};
}

std::string HelpTitle(int index, const OptionText &text) {
    return text(7046) + "[" + std::to_string(index) + "]";
}

std::string HelpBody(int index, const OptionResWorkspace &ws, const OptionText &text) {
    switch (index) {
    case 0:
        return text(7044);
    case 1:
        return text(7058);
    case 2:
        return text(7050);
    case 3:
        return text(7021);
    case 4:
        return text(7056);
    case 5:
        return text(7057);
    case 6:
        return text(7103);
    case 7:
        return text(7285);
    case 8:
        return text(7286);
    case 9: {
        const int t = ws.digOption == 0 ? 7295 : ws.digOption == 1 ? 7296 : 7297;
        return text(7287) + "\r\r" + text(t) + "\r" + NumberFormatExample(ws);
    }
    case 14:
        return text(7292);
    case 15:
        return text(7293);
    case 16:
        return text(7294);
    // Indexes 10 to 13 have no case of their own and end here too.
    default:
        return text(302);
    }
}

// The examples are cut from fixed digit strings, not computed or rounded. The boxes are read with
// Val, and a text it fails on counts as 0.
std::string NumberFormatExample(const OptionResWorkspace &ws) {
    static const std::string A = "1.21432312323133100000000000000000000";
    static const std::string B = "129.330000000000000000000000000000000000";
    auto left = [](const std::string &s, double k) {
        const int n = vb::CInt(std::max(0.0, std::min(k, 1000.0)));
        return s.substr(0, static_cast<size_t>(n));
    };
    auto leading = [](const std::string &t) {
        try {
            return vb::Val(t);
        } catch (const vb::RuntimeError &) {
            return 0.0;
        }
    };
    if (ws.digOption == 0)
        return " 1.214323123231331 => 1 , 124.33 =>124";
    if (ws.digOption == 1) {
        const double d = leading(ws.NrOfDecimal);
        // The added 2 and 4 cover "1." and "129." before the decimals: with 2 decimals the cuts
        // are "1.21" and "129.33".
        if (d > 0)
            return ws.NrOfDecimal + "-> 1.214323123231331 => " + left(A, d + 2) + " och 129.33 =>" +
                   left(B, d + 4);
        return "0-> 1.214323123231331 => 1 , 124.33 =>124";
    }
    const double g = leading(ws.NrOfDigit);
    if (g == 0)
        return "0-> 1.214323123231331 => 0 , 129.33 =>0";
    if (g == 1)
        return "1-> 1.214323123231331 => 1 ,  124.33 =>100";
    if (g == 2)
        return "2-> 1.214323123231331 => 1.2 ,  124.33 =>120";
    if (g == 3)
        return "3-> 1.214323123231331 => 1.21 ,  124.33 =>124";
    if (g == 4)
        return "4-> 1.214323123231331 => 1.214 ,  124.33 =>124.3";
    // One extra character covers the decimal point: 5 digits give "1.2143" and "129.33". Counts
    // that are fractional or outside 0 to 14 get an empty example.
    if (g >= 5 && g <= 14 && g == std::floor(g))
        return ws.NrOfDigit + "-> 1.214323123231331 => " + left(A, g + 1) + " och 129.33 =>" + left(B, g + 1);
    return {};
}

// Energy and power are decided separately, and the header mask stays until at least one cost view
// is on. The price label carries "per unit" but the axis label does not: "EUR" gives "EUR/kWh" and
// "EUR".
CostPanelLook CostViewRule(const OptionResWorkspace &ws, const std::string &ECostSort,
                           const std::string &PCostSort, const std::string &energyUnitText,
                           const std::string &powerUnitText) {
    CostPanelLook look;
    look.OutSortE = ws.energyCost ? ECostSort + "/kWh" : energyUnitText;
    look.energyMask = !ws.energyCost;
    look.OutSortP = ws.powerCost ? PCostSort + "/kW" : powerUnitText;
    look.powerMask = !ws.powerCost;
    look.headerMask = !ws.energyCost && !ws.powerCost;
    look.AxiesSortE = ws.energyCost ? ECostSort : energyUnitText;
    look.AxiesSortP = ws.powerCost ? PCostSort : powerUnitText;
    return look;
}

// Changes the four boxes of the chosen axis and leaves the other axis alone. Major divisions go to
// the label box and minor ones to the tic box; the texts are checked later, in ApplyOptionRes.
void AxisFromChart(OptionResWorkspace &ws, bool energy, double max, double min, int major, int minor,
                   const std::function<std::string(double)> &text) {
    ws.axis[energy ? EMax : PMax] = text(max);
    ws.axis[energy ? EMin : PMin] = text(min);
    ws.axis[energy ? ELab : PLab] = text(major);
    ws.axis[energy ? ETic : PTic] = text(minor);
}

} // namespace qel
