/*
 * Looks up report values by catalogue index in one project's sources and writes them as text. A
 * variable code is decoded by VariableValue, FormatedValue chooses between plain texts and
 * numbers, Values has combined fetch and scale the number, and cutDecimals writes it. combined
 * gathers up to four partial values first and lets the value kind decide how they are joined.
 * Indexes it does not know are noted in the shared diagnostics while the caller still gets a
 * value, so a report is not stopped by them.
 */
#include "reports/report_values.h"

#include "common/format_pattern.h"
#include "common/number_input.h"
#include "project/project_model.h"
#include "results/resultat_class.h"
#include "results/stored_result_columns.h"

#include <cmath>
#include <cstdio>

namespace qel::reports {

void ReportDiagnostics::notSet(int index) {
    // The set lets one message through per index, however often the value is asked for; clear
    // empties it too, so the index can be reported again.
    if (notSet_.insert(index).second)
        messages_.push_back("Data nr " + std::to_string(index) + " is not yet set!");
}

void ReportDiagnostics::add(std::string message) {
    messages_.push_back(std::move(message));
}

void ReportDiagnostics::clear() {
    notSet_.clear();
    messages_.clear();
}

// Cuts toward minus infinity instead of rounding, working on decimal digits so that binary error
// cannot lower a digit. The Single nearest 0.29 lies just below it, but with n 2 its digits
// 2900000 and shift -5 leave "29", written as 0.29. A negative n cuts before the decimal sign:
// 1234.5 with n -2 keeps "12" and becomes 1200 followed by the sign.
std::string cutDecimals(float value, int n, const NumberFormat &format) {
    // Infinity and NaN have no digits to cut and are written as 0.
    if (!std::isfinite(value))
        value = 0;
    if (n == 0)
        return Format(value, "0", format);
    // Bounds the number of zeros that the steps below can append or insert.
    n = std::clamp(n, -20, 20);
    // The Single's 7 significant digits: value = M x 10^s.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(value));
    const bool negative = buf[0] == '-';
    const char *p = negative ? buf + 1 : buf;
    std::string digits;
    // The printed form is d.dddddde±xx: the first digit at 0, six decimals from 2 and the signed
    // exponent from 9. Changing the precision in the format moves these offsets and the 6 in
    // shift.
    digits += p[0];
    digits.append(p + 2, 6);
    const int exp = std::atoi(p + 9);
    const int shift = exp - 6 + n; // value x 10^n = M x 10^shift
    std::string q;
    bool dropped = false;
    if (shift >= 0) {
        q = digits + std::string(static_cast<size_t>(shift), '0');
    } else {
        // The last -shift digits fall away; dropped remembers whether any of them was not zero,
        // which a negative value needs below.
        const size_t drop = static_cast<size_t>(-shift);
        if (drop >= digits.size()) {
            // All seven digits lie beyond the last decimal wanted, so only 0 remains, or one unit
            // for a negative value: -0.0001 with n 2 becomes -0.01.
            dropped = digits.find_first_not_of('0') != std::string::npos;
            q = "0";
        } else {
            dropped = digits.find_first_not_of('0', digits.size() - drop) != std::string::npos;
            q = digits.substr(0, digits.size() - drop);
        }
    }
    // Toward minus infinity: a negative value cut short goes one unit further down.
    if (negative && dropped) {
        // Adds one to the digit string with carry. For -0.999 and n 2, "99" turns into "00", k
        // runs below 0 and a 1 goes in front: "100", written as -1.00.
        int k = static_cast<int>(q.size()) - 1;
        while (k >= 0 && q[static_cast<size_t>(k)] == '9')
            q[static_cast<size_t>(k--)] = '0';
        if (k < 0)
            q.insert(0, "1");
        else
            ++q[static_cast<size_t>(k)];
    }
    // Leading zeros are removed so that a zero value is recognised as exactly "0", whatever number
    // of zeros it had.
    const size_t firstDigit = q.find_first_not_of('0');
    q = firstDigit == std::string::npos ? "0" : q.substr(firstDigit);
    const bool zero = q == "0";
    std::string out;
    if (n > 0) {
        // Pads to at least n + 1 digits so that one stands before the decimal sign: "5" with n 2
        // becomes "005" and then 0.05.
        if (q.size() < static_cast<size_t>(n) + 1)
            q.insert(0, static_cast<size_t>(n) + 1 - q.size(), '0');
        out = q.substr(0, q.size() - static_cast<size_t>(n)) + format.decimalSign +
              q.substr(q.size() - static_cast<size_t>(n));
    } else {
        out = (zero ? std::string("0") : q + std::string(static_cast<size_t>(-n), '0')) + format.decimalSign;
    }
    // Only negative zero loses its sign here; any other negative value has at least one unit left
    // after the step above.
    return negative && !zero ? "-" + out : out;
}

namespace {

// The pointer belongs to the run's result and is not to be deleted. Three neighbouring user
// indexes share one component. An index added here must also be let in by isResultIndex, or
// combined will not ask for it.
const FysikalClass *resultComponent(ResultatClass &r, int Index) {
    switch (Index) {
    case 74:
    case 75:
    case 76:
        return r.User(1, 0);
    case 81:
    case 82:
    case 83:
        return r.User(2, 0);
    case 88:
    case 89:
    case 90:
        return r.User(3, 0);
    case 1001:
        return &r.HeatRad();
    case 1002:
        return &r.HeatBatt();
    case 1003:
        return &r.HotWater();
    case 1004:
        return &r.TotalHeat();
    case 1005:
        return &r.HeatHX();
    case 1006:
        return &r.CoolMachWaterEl();
    case 1007:
        return &r.CoolMachEl();
    case 1008:
        return &r.LightPart();
    case 1009:
        return &r.AuxPart();
    case 1010:
        return &r.FanPart();
    case 1011:
        return &r.ExtraEl();
    case 1012:
        return &r.ElTotal();
    case 1013:
        return &r.CoolMachWater();
    case 1014:
        return &r.CoolBatt();
    case 1015:
        return &r.CoolTotal();
    case 1016:
        return &r.CoolHX();
    case 1017:
        return &r.BuildingHeat();
    case 1018:
        return &r.BuildingCool();
    default:
        return nullptr;
    }
}

bool isResultIndex(int i) {
    return (i >= 74 && i <= 76) || (i >= 81 && i <= 83) || (i >= 88 && i <= 90) || (i >= 1001 && i <= 1018);
}

// A staple value (power or energy) of stored column j of group g (0 "Heat" .. 9 "Cool").
std::optional<float> stapleValue(const StoredResultColumns &res, int g, int j, int PE) {
    // Stored columns hold only power (0) and energy (1); for other quantities there is no value.
    if (PE != 0 && PE != 1)
        return std::nullopt;
    auto R = [&](int r) { return res.GetStoredData(j, r); };
    // Row 6 is a divisor for the row 2 and row 8 figures and also decides which group shows them:
    // 1 puts them undivided in group 1, another nonzero value puts them divided in group 2. At 0
    // both groups give 0, which also avoids dividing by zero.
    const float c = R(6);
    const bool energy = PE == 1;
    switch (g) {
    case 0:
        return energy ? R(7) : R(1);
    case 1:
        return c == 1 ? (energy ? R(8) : R(2)) : 0.0f;
    case 2:
        return (c == 0 || c == 1) ? 0.0f : (energy ? R(8) : R(2)) / c;
    case 3:
        if (!energy)
            return R(3) - R(4) - R(5) - R(13);
        // What is left of group 8's energy after groups 4, 5, 6 and 2; the test on c mirrors the
        // one in group 2.
        return R(9) - (R(11) + R(10) + R(14)) - ((c != 0 && c != 1) ? R(8) / c : 0.0f);
    case 4:
        return energy ? R(11) : R(5);
    case 5:
        return energy ? R(10) : R(4);
    case 6:
        return energy ? R(14) : R(13);
    case 7:
        // The sum of groups 5 and 6.
        return energy ? R(10) + R(14) : R(4) + R(13);
    case 8:
        return energy ? R(9) : R(3);
    default:
        return energy ? R(8) : R(2);
    }
}

float tenPow(int n) {
    return std::pow(10.0f, static_cast<float>(n));
}

} // namespace

namespace {

// The members of an economic object that indexes 100 to 117 read, in index order.
constexpr EconomyFigure kCaseFigures[] = {EconomyFigure::HeatPrice,
                                          EconomyFigure::HeatAlteration,
                                          EconomyFigure::HeatCost,
                                          EconomyFigure::ElectricalPrice,
                                          EconomyFigure::ElectricalAlteration,
                                          EconomyFigure::ElectricalCost,
                                          EconomyFigure::CoolingPrice,
                                          EconomyFigure::CoolingAlteration,
                                          EconomyFigure::CoolingCost,
                                          EconomyFigure::MantinenceCost,
                                          EconomyFigure::MantinenceAlteration,
                                          EconomyFigure::MantinenceCost,
                                          EconomyFigure::InterestRate,
                                          EconomyFigure::LifeTime,
                                          EconomyFigure::OpCost,
                                          EconomyFigure::OpNuvalue,
                                          EconomyFigure::Investment,
                                          EconomyFigure::TotalNuvalue};

// Indexes 123 to 140 read the reference object's members in the same order, except that 124 is its cost
// and 125 its alteration.
EconomyFigure referenceFigure(int k) {
    if (k == 1)
        return EconomyFigure::HeatCost;
    if (k == 2)
        return EconomyFigure::HeatAlteration;
    return kCaseFigures[k];
}

} // namespace

// Nothing means that the index is no economic figure, while 0 means that no comparison exists. The
// range test must come first, since the table lookups and the cast below rely on it.
std::optional<float> ReportValues::economyValue(int Index) const {
    const EconomyPair *e = src_.economy();
    using D = EconomyDifference;
    if (Index < 100 || Index > 164)
        return std::nullopt;
    if (!e)
        return 0.0f; // no comparison was made: its figures are 0
    if (Index <= 117)
        return e->current(kCaseFigures[Index - 100]);
    if (Index >= 123 && Index <= 140)
        return e->reference(referenceFigure(Index - 123));
    // Indexes 118 to 122, 163 and 164 are named one by one because they do not follow the order of
    // the enumeration.
    switch (Index) {
    case 118:
        return e->difference(D::DiffOpCost);
    case 119:
        return e->difference(D::DiffOpNuvalue);
    case 120:
    case 163:
        return e->difference(D::DiffInvestment);
    case 121:
        return e->difference(D::DiffTotalNuvalue);
    case 122:
        return e->payBackTime();
    case 164:
        return e->difference(D::DiffOpCost);
    default:
        // The cast ties these indexes to the order of EconomyDifference: 156 gives 15,
        // DiffMantinence. An enumerator inserted before DiffLifeTime would shift the indexes after
        // it.
        return e->difference(static_cast<D>(Index - 141)); // 141 .. 162 in the order of the enumeration
    }
}

// The value an index has in the reference column. Indexes 100 to 117 switch to the reference case;
// 118 to 164 already name their case or a difference, so they read the same as in the current
// column.
std::optional<float> ReportValues::RefOf(int Index) const {
    if (Index >= 100 && Index <= 117) {
        const EconomyPair *e = src_.economy();
        return e ? e->reference(kCaseFigures[Index - 100]) : 0.0f;
    }
    if (Index >= 118 && Index <= 164)
        return economyValue(Index);
    return std::nullopt;
}

// Works in three steps: fill the slots of w from the source the index belongs to, join them by
// value kind and Timepart, then scale for total and unit prefix. An empty result means that there
// was nothing to read, and Values writes it as 0.
std::optional<float> ReportValues::combined(int Index, int Timepart, int PerSqM, int PE,
                                            int SortIndex) const {
    const Project &p = src_.model();
    const int U = src_.dayType();
    const int kind = dc_.ActValue(Index);
    // Slots 0 to 3 are the four directions for kind 4 and slots 0 and 1 the two time parts for
    // kind 3; single values use slot 0.
    std::array<std::optional<float>, 4> w{};
    bool staple = false;
    // One value per direction d. Index 14 is left out because Values writes it itself.
    if (Index >= 12 && Index <= 20 && Index != 14) {
        for (int d = 0; d < 4; ++d) {
            switch (Index) {
            case 12:
            case 13:
                w[d] = p.Qe_Wall(d, Index - 12);
                break;
            case 15:
            case 16:
            case 17:
            case 18:
                w[d] = p.Qe_Window(d, Index - 15);
                break;
            case 19:
                w[d] = p.Qe_PortArea(d);
                break;
            default:
                w[d] = p.Qe_PortUVal(d);
                break;
            }
        }
    } else if (isResultIndex(Index)) {
        const FysikalClass *c = resultComponent(src_.result(), Index);
        if (c && PE == 0) {
            w[0] = c->Eff(1);
            w[1] = c->Eff(2);
        } else if (c && PE == 1) {
            w[0] = c->Ene(1);
            w[1] = c->Ene(2);
        }
    } else if (Index >= 201 && Index <= 332 && Index > 212) {
        staple = true;
        // Ten groups of twelve columns from 213 on: index 250 is 37 steps in, so group 3 and
        // column 2.
        const int g = (Index - 213) / 12, j = (Index - 213) % 12 + 1;
        w[0] = stapleValue(src_.storedColumns(), g, j, PE);
    } else if (Index >= 201 && Index <= 212) {
        staple = true; // the column's name is the text; no value
    } else if (Index >= 100 && Index <= 164) {
        w[0] = economyValue(Index);
    } else if (Index >= 60 && Index <= 67) {
        w[0] = p.Qe_Roof(Index - 60);
    } else if (Index >= 70 && Index <= 73) {
        w[0] = p.Qe_Base(Index - 70);
    } else {
        switch (Index) {
        case 22:
            w[0] = p.Qe_SupplyAirFlow_Dim(U);
            break;
        case 23:
        case 25:
            w[0] = p.Qe_HygienFlow(U, 1);
            break;
        case 24:
            w[0] = p.Qe_HygienFlow(U, 2);
            break;
        case 26:
            w[0] = p.Qe_NightOnlyLowFlow(U);
            break;
        case 27:
            w[0] = p.Qe_SupplyAirTemp_low(U);
            break;
        case 28:
            w[0] = p.Qe_SupplyAirTemp_high(U);
            break;
        case 29:
            w[0] = p.Qe_UteTempMin_inblås(U);
            break;
        case 30:
            w[0] = p.Qe_UteTempMax_inblås(U);
            break;
        case 31:
            w[0] = p.Qe_Verkningsgrad(U);
            break;
        case 32:
            w[0] = p.Bl_UserFlowSel(U);
            break;
        case 33:
            w[0] = p.Qe_DFlowBreak(U, 1);
            break;
        case 34:
            w[0] = p.Qe_CoolRegen(U);
            break;
        case 35:
            w[0] = p.Qe_Fantal(U);
            break;
        case 36:
            w[0] = p.Qe_FreqContr(U);
            break;
        case 37:
            w[0] = p.Qe_NightFan(U);
            break;
        case 38:
            w[0] = p.Qe_CoolFactor(U);
            break;
        case 39:
            w[0] = p.Bl_AC(U);
            break;
        case 40:
            w[0] = p.Bl_ForcedNightCool(U);
            break;
        case 41:
            w[0] = p.Qe_ForcedNightCool_OFF(U);
            break;
        case 42:
            w[0] = p.Qe_FreeCoolTemp(U);
            break;
        case 43:
            w[0] = p.Pv_BrytPunkt(U);
            break;
        case 44:
            w[0] = p.Bl_FreeCool(U);
            break;
        case 45:
            w[0] = p.Bl_DetaljFan(U).Set;
            break;
        case 46:
            w[0] = p.Bl_DetaljFan(U).nr;
            break;
        case 95:
            w[0] = p.Lv_MinTillatenTemp(U, 1);
            break;
        case 96:
            w[0] = p.Lv_BörTemp(U, 1);
            break;
        case 97:
            w[0] = p.Lv_MaxTillatenTemp(U, 1);
            break;
        case 98:
            w[0] = p.Qe_Systemval(U);
            break;
        case 50:
            w[0] = p.Qe_Floor(0);
            break;
        case 51:
            w[0] = p.Qe_Floor(3);
            break;
        case 52:
            w[0] = p.Qe_Totalyta;
            break;
        case 55:
            w[0] = p.Qe_VOLYM;
            break;
        case 56:
            w[0] = p.Qe_Leaking;
            break;
        case 57:
            w[0] = p.Qe_Leaking2;
            break;
        case 58:
            w[0] = p.Lv_MaxStoreEffekt;
            break;
        default:
            // An unknown index leaves a note but does not fail. With PE 0 or 1 the slots are set
            // to 0, otherwise they stay empty.
            diag_.notSet(Index);
            if (PE == 0 || PE == 1)
                w[0] = w[1] = 0.0f;
            break;
        }
    }

    // Combine by value kind.
    std::optional<float> v;
    // An empty slot counts as 0 in sums and maxima, whereas picking a single slot passes its
    // emptiness on.
    auto at = [&](int k) { return w[static_cast<size_t>(k)].value_or(0.0f); };
    switch (kind) {
    case 1:
    case 2:
        v = w[0];
        break;
    case 3:
        // A staple has only slot 0, so Timepart is ignored for it.
        if (staple)
            v = w[0];
        else if (Timepart == 0)
            v = w[0];
        else if (Timepart == 1)
            v = w[1];
        else if (Timepart == 2)
            v = MaxOf(at(0), at(1));
        else if (Timepart == 3)
            v = at(0) + at(1);
        break;
    // With directions 10, 20, 0 and 0, Timepart 4 gives 30 and 5 gives 7.5; the divisor stays 4
    // even when a direction is empty.
    case 4:
        if (Timepart >= 0 && Timepart <= 3)
            v = w[static_cast<size_t>(Timepart)];
        else if (Timepart == 4)
            v = at(0) + at(1) + at(2) + at(3);
        else if (Timepart == 5)
            v = (at(0) + at(1) + at(2) + at(3)) / 4.0f;
        break;
    default:
        return std::nullopt;
    }
    // Figures of these kinds are held per m² and a PerSqM other than 0 asks for the total: 50 W/m²
    // on 1200 m² becomes 60000 W. An empty value turns into 0 here.
    if ((kind == 2 || kind == 3) && PerSqM != 0)
        v = v.value_or(0.0f) * p.Qe_Totalyta;
    // One SortIndex step is a factor of 1000, so 60000 with SortIndex 1 becomes 60, matching the
    // "k" that FSort puts before the unit.
    if (SortIndex >= 1 && SortIndex <= 7 && v)
        v = *v / tenPow(3 * SortIndex);
    return v;
}

// Descriptive texts and index 14 are answered before any number is combined, so the presentation
// arguments have no effect on them.
std::string ReportValues::Values(int Index, int Timepart, int PerSqM, int Power_Energy_Flow_Price,
                                 int SortIndex, int NrOfDecimalSign) const {
    const Project &p = src_.model();
    if (Index >= 1 && Index <= 11)
        return p.Bs_beskriv(Index - 1);
    if (Index == 47)
        return p.Bl_DetaljFan(src_.dayType()).Text;
    // Written with two fixed decimals, whatever NrOfDecimalSign says.
    if (Index == 14)
        return Format(p.Qe_Wall(0, 2), "0.00", src_.numberFormat());
    const int kind = dc_.ActValue(Index);
    // Called before the kind is tested, so an unknown index is noted in the diagnostics even when
    // the answer is an empty text.
    const std::optional<float> v = combined(Index, Timepart, PerSqM, Power_Energy_Flow_Price, SortIndex);
    if (kind < 1 || kind > 4)
        return {};
    return cutDecimals(v.value_or(0.0f), NrOfDecimalSign, src_.numberFormat());
}

// The unit has to follow the same presentation as the number: PerSqM other than 0 drops the "/m²"
// part and SortIndex gives the prefix. A unit code without a case gives an empty text.
std::string ReportValues::FSort(int Index, const Presentation &p) const {
    const bool total = p.PerSqM != 0;
    const std::string money = src_.currency();
    switch (dc_.SortTextIndexOut(Index)) {
    case 2:
        return "%";
    case 3:
        return "m";
    case 4:
        return "m²";
    case 5:
        return "m³";
    case 6:
        return "°C";
    case 7:
        return "W/°C,m²";
    case 8:
        return total ? money : money + "/m²";
    case 9:
        return total ? "l/s" : "l/s,m²";
    case 10:
        return total ? "m³/h" : "m³/h,m²";
    case 11: {
        // Prefixes exist for SortIndex 0 to 3; beyond that the unit is left empty. SortIndex 1
        // with PE 1 and a total gives "kWh/" and the language's word for year.
        static const char *prefix[] = {"", "k", "M", "G"};
        if (p.SortIndex < 0 || p.SortIndex > 3)
            return {};
        const std::string pre = prefix[p.SortIndex];
        if (p.PE == 0)
            return pre + (total ? "W" : "W/m²");
        return pre + (total ? "Wh/" : "Wh/m²,") + src_.yearText();
    }
    case 13:
        return "Year";
    case 14:
        return money + "/kWh";
    case 15:
        return "oms/hr";
    case 16:
        return money;
    default:
        return {};
    }
}

namespace {

// A text as a yes/no value: a number is yes when not 0; "True" and "False" as such.
std::optional<bool> yesNo(const std::string &raw, const NumberFormat &format) {
    // Surrounding blanks and the case of A to Z are ignored. Nothing is returned when the text is
    // neither of the two words nor a number in the given format, and FormatedValue then keeps the
    // text unchanged.
    std::string t = raw;
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    while (!t.empty() && t.front() == ' ')
        t.erase(0, 1);
    std::string lower;
    for (char c : t)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    if (const auto n = readLocaleNumber(t, format))
        return *n != 0;
    return std::nullopt;
}

} // namespace

// Texts come straight from the project, the stored columns or the report's free texts; the rest
// goes through Values. Free text numbers start at 1, so index 1501 is the first.
std::string ReportValues::FormatedValue(int Index, const Presentation &p) const {
    std::string raw;
    if (Index >= 1 && Index <= 11)
        raw = src_.model().Bs_beskriv(Index - 1);
    else if (Index >= 201 && Index <= 212)
        raw = src_.storedColumns().GetStaplename(Index - 200);
    else if (Index > 1500 && Index <= DataContainer::kLastIndex)
        raw = src_.freeText(Index - 1500);
    else
        raw = Values(Index, p.Timepart, p.PerSqM, p.PE, p.SortIndex, p.NrOfDec);
    // Without the unit requested, yes/no values and classes also stay in their raw form.
    if (p.SortSubmitted != 1)
        return raw;
    const int sort = dc_.SortTextIndexOut(Index);
    // The three codes select a word pair by position: 102 with a raw value of 0 gives "Dont
    // exist".
    if (sort >= 101 && sort <= 103) {
        static const char *yes[] = {"True", "Exist", "Used"};
        static const char *no[] = {"False", "Dont exist", "dont used"};
        const std::optional<bool> b = yesNo(raw, src_.numberFormat());
        if (!b)
            return raw; // not a yes/no value: the text as it is
        return *b ? yes[sort - 101] : no[sort - 101];
    }
    if (sort == 105) {
        // raw is compared as text, so both limits are written with the decimal sign of the
        // sources' number format. Below the lower limit gives language text 371, above the upper
        // one 369, and the limits themselves belong to 370.
        const std::string low = vb::CStr(0.01375, src_.numberFormat().decimalSign);
        const std::string high = vb::CStr(0.035, src_.numberFormat().decimalSign);
        if (raw < low)
            return src_.languageText(371);
        if (raw > high)
            return src_.languageText(369);
        return src_.languageText(370);
    }
    return raw + " " + FSort(Index, p);
}

// The code carries both the index and the presentation, so a single text is enough to ask for a
// finished value.
std::string ReportValues::VariableValue(std::string_view code) const {
    int index = 0;
    const Presentation p = DataContainer::presentationOfCode(code, index);
    // An index outside the catalogue gives an empty text, unlike an unknown one within it, which
    // goes on to combined. Negative indexes share the number 0 in the diagnostics and so produce
    // one message together.
    if (index < 0 || index > DataContainer::kLastIndex) {
        diag_.notSet(index < 0 ? 0 : index);
        return {};
    }
    return FormatedValue(index, p);
}

} // namespace qel::reports
