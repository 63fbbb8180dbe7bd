/*
 * Changes a building project held in memory according to one measure of an analysis, and reports
 * either success or a refusal text. SetTotalAnalysFaktorer copies the electricity need and the
 * available solar area from the analysis into the inputs, calls ApplyMeasure, and hands the
 * outcome to StoreApplyResult, which writes it back to the analysis. ApplyMeasure picks a Rule
 * method by the measure's type, and the method then branches on the subtype. A method refuses by
 * throwing NotApplied, which ApplyMeasure turns into a failed result, so the rules do their checks
 * and fallible reading before they write. PrepareMeasureForRun is a separate check of type and
 * subtype, and it also tidies the texts of window and door values.
 */
#include "measures/measure_apply.h"

#include "common/number_input.h"
#include "common/string_field.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "platform/binary_io.h"
#include "platform/vb.h"
#include "project/design_building_file.h"
#include "project/project_file_writer.h"
#include "project/system_file_io.h"
#include "results/resultat_class.h"
#include "shading/shading_factor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace qel {

namespace {

// A rule that cannot be carried out: nothing of the project has been changed when it is thrown.
struct NotApplied {
    std::string text;
};

std::string measureName(int n) {
    return "Åtgärd nr " + std::to_string(n) + ": ";
}

// Bundles the references one rule needs for the length of a single ApplyMeasure call. It owns
// nothing, and r is the result under construction, which is dropped when a rule throws.
struct Rule {
    const TotalAnalysÅtgärdClass &m;
    int n;
    ProjectParts &pp;
    Project &p;
    const MeasureApplyInputs &in;
    MeasureApplyResult &r;

    // Puts the measure number in front of the reason, so the text can be shown as it stands.
    [[noreturn]] void fail(const std::string &why) const { throw NotApplied{measureName(n) + why}; }

    std::string D(int k) const { return m.DataOr0(k); }
    // Leaves the reading of the text entirely to NumValueH and does not itself refuse the measure,
    // unlike strict below.
    double loose(int k) const { return TotalAnalysÅtgärdClass::NumValueH(D(k)); }
    // Refuses the measure when the text cannot be read as a number, quoting the text in the
    // message. Call it before the first write to the project.
    double strict(int k) const {
        const std::optional<double> v = StrictMeasureNumber(D(k));
        if (!v)
            fail("uppgift " + std::to_string(k) + " (\"" + D(k) + "\") är inget tal");
        return *v;
    }
    [[noreturn]] void unknown() const {
        fail("typ nr " + std::to_string(m.typ) + " med under klass nr " + std::to_string(m.UnderTyp) +
             " finns ej implementerad");
    }
    // A result that is no number would reach the calculation: refused.
    static bool finite(double x) { return std::isfinite(x); }
    // Narrows to float only after ruling out NaN, infinity and magnitudes above 3.4e38, close to
    // the largest float. Converting a larger double would be undefined behaviour. The name passed
    // in what starts the refusal text.
    float single(double x, const char *what) const {
        if (!finite(x) || std::fabs(x) > 3.4e38)
            fail(std::string(what) + " blir inget tal");
        return static_cast<float>(x);
    }

    void envelope();
    void leakage();
    void windows();
    void doors();
    void airHandling();
    void airSystemFromFile();
    void supplyAirFlow();
    void fanPowerByLaw();
    void heating();
    void indoorTemperature();
    void hotWater();
    void shading();
    void loads();
    void solarUnit(bool cells);
    void sealing();
};

// ---- Facades, roof and slab

double uValueAfter(int sub, double v, double U, bool &unchanged, bool &divides) {
    // Both flags are reset on entry because the caller acts on them: unchanged means keep the old
    // value, divides means the formula has no answer and the returned 0 must not be used.
    unchanged = false;
    divides = false;
    switch (sub) {
    case 1:
        return v * U;
    // Joins v and U in series by adding their resistances: v = 0.5 on U = 0.5 gives 1 / (2 + 2) =
    // 0.25. A v of practically zero gives 1e-10 instead of a division by zero.
    case 2:
        if (std::fabs(v) <= 1e-10)
            return 1e-10;
        if (U == 0 || 1 / v + 1 / U == 0) {
            divides = true;
            return 0;
        }
        return 1 / (1 / v + 1 / U);
    case 3:
        return std::fabs(v) <= 1e-10 ? 1e-10 : v;
    case 4:
        return U * (100 - v) / 100;
    default: {
        // Here v is a thickness in millimetres. With v = 100 and U = 0.5, R is 100 / 1000 / 0.037
        // = 2.70, and the new value is 1 / (2 + 2.70), about 0.21.
        const double R = v / 1000 / 0.037; // mineral wool, 0.037 W/m·°C
        // A layer this thin, under about 0.04 mm, counts as no layer, so a zero thickness is
        // accepted even where U is 0.
        if (std::fabs(R) <= 0.001) {
            unchanged = true;
            return U;
        }
        if (U == 0 || 1 / U + R == 0) {
            divides = true;
            return 0;
        }
        return 1 / (1 / U + R);
    }
    }
}

// Computes new U-values for the four facades (type 2), the roof (type 4) or the slab (the
// remaining type sent here, 5), then applies the leakage change belonging to the same measure.
void Rule::envelope() {
    const int sub = m.UnderTyp;
    if (sub < 1 || sub > 5)
        unknown();
    // Which subtypes demand a proper number depends on the type as well: subtype 4 is read
    // strictly for roof and slab but loosely for facades.
    const bool strictValue = sub == 1 || sub == 2 || (sub == 4 && m.typ != 2);
    const double v = strictValue ? strict(1) : loose(1);
    struct Element {
        float *U;
        double s;
    };
    // Each element pairs a pointer into the project with the share of that surface the measure
    // covers. For facades the share is Andel times the facade's own entry, and wall i uses fasad
    // entry i + 1.
    std::vector<Element> elements;
    if (m.typ == 2)
        for (int i = 0; i <= 3; ++i)
            elements.push_back(
                {&p.Qe_Wall(i, 2), static_cast<double>(m.Andel) * m.fasad[static_cast<size_t>(i) + 1]});
    else if (m.typ == 4)
        elements.push_back({&p.Qe_Roof(2), m.Andel});
    else
        elements.push_back({&p.Qe_Base(2), m.Andel});
    // New values are gathered first and written in a second loop. If the third facade is refused,
    // the first two have then not been altered.
    std::vector<float> after;
    for (const Element &e : elements) {
        bool unchanged = false, divides = false;
        const double X = uValueAfter(sub, v, *e.U, unchanged, divides);
        // A U-value of 0 only matters where the measure has a share; an untouched facade may have
        // it.
        if (divides && e.s != 0)
            fail("ett U-värde på 0 kan inte kompletteras");
        // Keeps the stored float exactly, without passing it through the weighting.
        if (unchanged || e.s == 0) {
            after.push_back(*e.U);
            continue;
        }
        // Weights old and new by the share: U = 0.5 becoming 0.25 on half the surface is stored as
        // 0.375.
        after.push_back(single(static_cast<double>(*e.U) * (1 - e.s) + X * e.s, "U-värdet"));
    }
    for (size_t i = 0; i < elements.size(); ++i)
        *elements[i].U = after[i];
    leakage();
}

// Lowers both leakage values by the percentage in data field 2; an asterisk there leaves leakage
// and its factor alone. There is no refusal in here, which lets envelope call it after writing the
// U-values.
void Rule::leakage() {
    if (D(2) == "*")
        return;
    // Limits the reduction to between 0 and 100 percent, so a negative entry cannot raise the
    // leakage. An entry of 25 gives r = 0.25, and both values are multiplied by 0.75.
    const double r = std::min(std::max(loose(2) / 100, 0.0), 1.0);
    p.Qe_Leaking = static_cast<float>(p.Qe_Leaking * (1 - r));
    p.Qe_Leaking2 = static_cast<float>(p.Qe_Leaking2 * (1 - r));
    // Rederives the factor from the ratio of the two leakages: 0.4 and 0.6 give (1.5 - 1) /
    // sqrt(20) * 100, about 11.2. When the first leakage is at most 0.01 the factor becomes 0,
    // which avoids dividing by a value at or near zero.
    if (std::fabs(p.Qe_Leaking) > 0.01f)
        p.Qe_Leakfakt = static_cast<float>((static_cast<double>(p.Qe_Leaking2) / p.Qe_Leaking - 1) /
                                           std::sqrt(20.0) * 100);
    else
        p.Qe_Leakfakt = 0;
}

// Blends three window properties, in data fields 1 to 3, into each facade by its share. A stored
// 3.0 with a new value of 1.0 and a share of 0.25 becomes 2.5.
void Rule::windows() {
    if (m.UnderTyp != 1)
        unknown();
    const std::array<double, 3> w{loose(1), loose(2), loose(3)};
    for (int i = 0; i <= 3; ++i) {
        const double s = static_cast<double>(m.Andel) * m.fasad[static_cast<size_t>(i) + 1];
        for (int k = 1; k <= 3; ++k)
            p.Qe_Window(i, k) =
                static_cast<float>(p.Qe_Window(i, k) * (1 - s) + w[static_cast<size_t>(k) - 1] * s);
    }
}

// Uses the same share weighting as the windows, with one new value for the ports of all four
// facades.
void Rule::doors() {
    if (m.UnderTyp != 1)
        unknown();
    const double d = loose(1);
    for (int i = 0; i <= 3; ++i) {
        const double s = static_cast<double>(m.Andel) * m.fasad[static_cast<size_t>(i) + 1];
        p.Qe_PortUVal(i) = static_cast<float>(p.Qe_PortUVal(i) * (1 - s) + d * s);
    }
}

// ---- Air handling

void Rule::airHandling() {
    switch (m.UnderTyp) {
    case 1:
        airSystemFromFile();
        return;
    // Sets one efficiency for both day types, then optionally scales Qe_Fantal by a percentage. An
    // asterisk in field 2 skips the scaling.
    case 2: {
        const float e = static_cast<float>(loose(1));
        p.Qe_Verkningsgrad(1) = e;
        p.Qe_Verkningsgrad(2) = e;
        if (D(2) == "*")
            return;
        // The change is limited to -100 to +100 percent, so the factor stays between 0 and 2. An
        // entry of -30 gives 0.7.
        const double f = 1 + std::min(std::max(loose(2) / 100, -1.0), 1.0);
        p.Qe_Fantal(1) = static_cast<float>(p.Qe_Fantal(1) * f);
        p.Qe_Fantal(2) = static_cast<float>(p.Qe_Fantal(2) * f);
        return;
    }
    case 3:
        supplyAirFlow();
        return;
    case 4: {
        const double v = loose(1);
        // The subtraction stops at 0.00001, so a saving larger than the present value leaves a
        // tiny positive number rather than zero or less.
        for (int d = 1; d <= 2; ++d)
            p.Qe_Fantal(d) = static_cast<float>(std::max(p.Qe_Fantal(d) - v, 0.00001));
        return;
    }
    case 5: {
        const float v = static_cast<float>(loose(1));
        p.Qe_Fantal(1) = v;
        p.Qe_Fantal(2) = v;
        return;
    }
    case 6:
        p.Qe_CoolFactor(1) = 1.0f;
        p.Qe_CoolFactor(2) = 1.0f;
        return;
    // This subtype lies outside the catalogue's count of subtypes, so PrepareMeasureForRun makes
    // its own exception for it.
    case 777:
        fanPowerByLaw();
        return;
    default:
        unknown();
    }
}

// The air-handling system read from a design building file.
void Rule::airSystemFromFile() {
    const std::string file = D(1);
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec))
        fail("Kan inte hitta filen '" + file + "'");
    if (in.airHost == nullptr)
        fail("systemfilen '" + file + "' kan inte läsas här");
    // A short or foreign file would read as zeros: it is refused before anything is taken.
    if (const std::string why = SystemFileProblem(file); !why.empty())
        fail("systemfilen '" + file + "' kan inte läsas: " + why);
    // The file is read into copies of the project and its schedule group. A read that fails
    // halfway then leaves the real ones as they were, and both are replaced together once
    // everything has succeeded.
    Project copy = p;
    std::unique_ptr<ShemaGrupp> gs = std::make_unique<ShemaGrupp>(pp.GS);
    try {
        // The order matters: the leading string field has to be consumed before the body is read,
        // and the day types are recomputed from the copy that the body has just filled, with the
        // same userDay variable.
        plat::BinaryReader reader = plat::BinaryReader::fromFile(file);
        (void)ReadStringField(reader);
        std::int16_t userDay = 1;
        ReadDesignBuildingBody(reader, copy, *gs, userDay, *in.airHost);
        RecomputeDesignBuildingDayTypes(copy, *in.airHost, userDay);
    } catch (const std::exception &e) {
        fail("systemfilen '" + file + "' kan inte läsas: " + e.what());
    }
    p = std::move(copy);
    pp.GS = std::move(*gs);
}

// The supply-air flow of each day type's system, where its kind of system has one.
void Rule::supplyAirFlow() {
    // The two day types are handled separately since each has its own system. Kinds 1 to 3 take
    // the flow as the design supply flow; kind 4 takes it as hygiene flow plus table entries.
    const float q = static_cast<float>(loose(1));
    bool any = false;
    for (int d = 1; d <= 2; ++d) {
        const int s = p.Qe_Systemval(d);
        if (s >= 1 && s <= 3) {
            p.Bl_UserFlowSel(d) = 0;
            p.Qe_SupplyAirFlow_Dim(d) = q;
            any = true;
        } else if (s == 4) {
            p.Bl_UserFlowSel(d) = 0;
            p.Qe_HygienFlow(d, 1) = q;
            p.Qe_HygienFlow(d, 2) = q;
            // These entries are stored as text, so the number is formatted with the project's own
            // decimal sign.
            for (int k = 3; k <= 4; ++k) {
                p.Qe_FlowExcData(d, k) = vb::CStr(q, pp.x.SDECIMAL);
                p.Qe_FlowExcSort(d, k) = 0;
            }
            any = true;
        } else {
            // One unsuitable day type only leaves this message in the result while the other still
            // gets its flow. The rule fails just when neither can take it, in which case nothing
            // has been written.
            r.ApplyErrorText = "Kan ej ställa in flöde på detta system!";
        }
    }
    if (!any)
        fail("Kan ej ställa in flöde på detta system!");
}

// The fan power from a specific fan power, or scaled from the design flow by a fan law.
void Rule::fanPowerByLaw() {
    // Field 4 selects how v is used: 0 takes it as the new value, 1 and 2 take it as a new flow,
    // and 3 takes it as a percentage reduction.
    const double law = loose(4);
    const double v = loose(1);
    // The starting power and flow come from day type 1 alone, yet the result is written to both
    // day types.
    const double P = p.Qe_Fantal(1);
    const double F = p.Qe_SupplyAirFlow_Dim(1);
    double sfp = 0;
    if (law == 0) {
        sfp = v;
    } else if (law == 1 || law == 2) {
        if (F == 0)
            fail("det dimensionerande luftflödet är 0");
        // A negative base raised to 1.5 has no real result, so the ratio is checked before pow.
        // The linear law needs no such check.
        if (law == 1 && v / F < 0)
            fail("ett negativt luftflöde ger ingen fläkteffekt");
        // With P = 2, F = 2 and v = 0.5 the flow ratio is 0.25: law 1 gives 2 * 0.125 = 0.25 and
        // law 2 gives 0.5.
        sfp = law == 1 ? P * std::pow(v / F, 1.5) : P * v / F;
    } else if (law == 3) {
        sfp = P * (100 - v) / 100;
    } else {
        unknown();
    }
    const float s = single(sfp, "SFP-värdet");
    p.Qe_Fantal(1) = s;
    p.Qe_Fantal(2) = s;
}

// ---- Heating system from a heat-supply system file

void Rule::heating() {
    if (m.UnderTyp != 1)
        unknown(); // subtype 2 has no rule
    const std::string file = D(1);
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec))
        fail("Kan inte hitta filen '" + file + "'");
    // Both numbers are demanded before the file is opened, so a bad entry is reported without
    // reading it.
    const double unitNumber = strict(3);
    const double power = strict(4);
    // Loads into a separate object, leaving the project's own heating system intact until the file
    // has been read and the chosen unit found in it.
    heat::Primärenergi loaded(pp.HeatSupply.services());
    try {
        plat::BinaryReader reader = plat::BinaryReader::fromFile(file);
        // The file opens with its version number, which FileIt receives both as a float and as an
        // integer.
        std::int32_t version = reader.readInt32(plat::ReadMode::Strict);
        loaded.FileIt(reader, static_cast<float>(version), version, in.library);
    } catch (const std::exception &e) {
        fail("filen '" + file + "' kan inte läsas: " + e.what());
    }
    const int u = vb::CInt(unitNumber);
    // The requested unit must be numbered from 1 to the loaded count and actually be present; the
    // final assignment of LimitedPower relies on this.
    if (u < 1 || u > loaded.UnitNr || loaded.Unit(u) == nullptr)
        fail("aggregat " + std::to_string(u) + " finns inte i filen '" + file + "'");
    heat::Primärenergi &hs = pp.HeatSupply;
    hs.MaxType = loaded.MaxType;
    hs.UnitNr = loaded.UnitNr;
    hs.Advanced = loaded.Advanced;
    hs.NrOfUnits = loaded.UnitNr;
    // Runs over every slot, not only the loaded ones. Slots past the loaded count, or empty in the
    // file, are handed a null pointer so that units of the former system do not linger.
    for (int i = 1; i <= heat::Primärenergi::kMaxUnits; ++i) {
        std::unique_ptr<heat::PrimärEnergiUnits> unit;
        if (i <= loaded.UnitNr && loaded.Unit(i) != nullptr) {
            unit = hs.NewUnit();
            unit->CopyOf(loaded.Unit(i));
        }
        hs.Unit(i, std::move(unit));
    }
    // Done after the copying, since CopyOf would otherwise replace the entered power with the one
    // from the file.
    hs.Unit(u)->LimitedPower = static_cast<float>(power);
}

// ---- Indoor temperature and hot water

void Rule::indoorTemperature() {
    const int sub = m.UnderTyp;
    if (sub != 1 && sub != 2)
        unknown();
    const bool ownHoliday = LeadingNumber(D(7)) == 1;
    // The order of this list fixes the data fields: maximum uses 1 and 2, set point 3 and 4,
    // minimum 5 and 6, with weekday first and holiday second in each pair. Field 7 decides whether
    // the holiday value counts.
    std::array<BoundedArray<float, 1, 2, -2, 2> *, 3> tables{&p.Lv_MaxTillatenTemp, &p.Lv_BörTemp,
                                                             &p.Lv_MinTillatenTemp};
    for (int t = 0; t < 3; ++t) {
        auto &T = *tables[static_cast<size_t>(t)];
        const float weekday = static_cast<float>(loose(2 * t + 1));
        const float holiday = static_cast<float>(loose(2 * t + 2));
        for (int dayPart = 1; dayPart <= 2; ++dayPart) {
            // Subtype 2 replaces the temperatures and subtype 1 shifts them. Only indices 1 and 2
            // of the second dimension are touched; the table's entries from -2 to 0 stay as they
            // are.
            if (sub == 2) {
                T(1, dayPart) = weekday;
                T(2, dayPart) = ownHoliday ? holiday : weekday;
            } else {
                T(1, dayPart) += weekday;
                // Without its own holiday value the holiday takes the weekday result, not the
                // weekday shift. With 21 on weekdays, 18 on holidays and a shift of 1, both end at
                // 22; with a holiday shift of 1 the holiday ends at 19.
                if (ownHoliday)
                    T(2, dayPart) += holiday;
                else
                    T(2, dayPart) = T(1, dayPart);
            }
        }
    }
}

void Rule::hotWater() {
    const int sub = m.UnderTyp;
    if (sub < 1 || sub > 4)
        unknown();
    const double v = loose(1);
    // The work is done on local copies, so the refusals further down happen before QVV is touched.
    float E1 = p.QVV.Ene(1);
    float E2 = p.QVV.Ene(2);
    switch (sub) {
    case 1:
        E1 = static_cast<float>(E1 * v);
        E2 = static_cast<float>(E2 * v);
        break;
    case 2: {
        if (p.Qe_Totalyta == 0)
            fail("golvarean är 0");
        // Spreads the saving v over the floor area and takes it from both parts in proportion.
        // With v = 2 and an area of 100, x is 20; parts of 10 and 30 become 5 and 15. If x reaches
        // the total, both become 0.
        const double x = 1000 * v / p.Qe_Totalyta;
        const float T = E1 + E2;
        if (T > x) {
            const double s = E1 / T;
            E1 = static_cast<float>(E1 - x * s);
            E2 = static_cast<float>(E2 - x * (1 - s));
        } else {
            E1 = 0;
            E2 = 0;
        }
        break;
    }
    case 3:
        // Splits a given total by hours, 10 of 24 to the first part and 14 to the second: 24
        // becomes 10 and 14.
        E1 = static_cast<float>(v * 10 / 24);
        E2 = static_cast<float>(v * 14 / 24);
        break;
    default:
        E1 = static_cast<float>(E1 * (1 - v / 100));
        E2 = static_cast<float>(E2 * (1 - v / 100));
        break;
    }
    // Called only for its check, and the returned float is dropped. It must stay ahead of the
    // assignments.
    single(static_cast<double>(E1) + E2, "varmvattenenergin");
    p.QVV.Ene(1) = E1;
    p.QVV.Ene(2) = E2;
    // Entry 0 holds the sum of the two parts and has to follow whenever they change.
    p.QVV.Ene(0) = E2 + E1;
    p.QVV.HotWaterEnergyAuto = 0;
}

// ---- Solar shading: window group q belongs to solar direction q

void Rule::shading() {
    const int sub = m.UnderTyp;
    if (sub < 1 || sub > 4)
        unknown();
    const std::array<double, 6> v{loose(1), loose(2), loose(3), loose(4), loose(5), loose(6)};
    // Five directions are covered here, and fasad is indexed by q directly, not by i + 1 as for
    // walls, windows and doors.
    for (int q = 0; q <= 4; ++q) {
        const double w = static_cast<double>(m.Andel) * m.fasad[static_cast<size_t>(q)];
        // With F = 0.8, a share w of 0.5 and a value of 0.2, subtype 1 gives 0.72, subtype 2 gives
        // 0.7 and subtype 3 gives 0.5. Subtype 4 is subtype 1 with the value in percent, so 20
        // also gives 0.72.
        auto change = [&](float &F, double value) {
            switch (sub) {
            case 1:
                F = static_cast<float>(F * (1 - w * value));
                break;
            case 2:
                F = static_cast<float>(F - w * value);
                break;
            case 3:
                F = static_cast<float>(F * (1 - w) + value * w);
                break;
            default:
                F = static_cast<float>(F * (1 - w * value / 100));
                break;
            }
        };
        change(p.Qe_ShadeFaktorDir(q, 0), v[0]);
        change(p.Qe_ShadeFaktorDiff(q, 0), v[1]);
        change(p.Qe_ShadeFaktorDir(q, 1), v[2]);
        change(p.Qe_ShadeFaktorDiff(q, 1), v[3]);
        // The temperatures in fields 5 and 6 are used only when values are replaced; the other
        // subtypes leave Qe_ShadeOnTemp alone.
        if (sub == 3) {
            change(p.Qe_ShadeOnTemp(q, 0), v[4]);
            change(p.Qe_ShadeOnTemp(q, 1), v[5]);
        }
    }
}

// ---- Lighting, appliances and person heat

void Rule::loads() {
    const int sub = m.UnderTyp;
    if (sub < 1 || sub > 4)
        unknown();
    // This array hides the member function D inside the method. It is filled from index 1 so that
    // its indices match the data field numbers; entry 0 is unused.
    std::array<double, 11> D{};
    for (int k = 1; k <= 10; ++k)
        D[static_cast<size_t>(k)] = loose(k);
    // Type 7 maps to 1, type 15 to 2 and type 9 to 3. The same k indexes LI_Different_in_Year
    // directly and Lv_Load at k + 2.
    const int k = m.typ == 7 ? 1 : m.typ == 15 ? 2 : 3;
    // Weights of 0 or 1 for day type (W) and day part (P), with index 0 unused. Both are on unless
    // a flag limits the measure; if both flags of a pair are set, the later test decides.
    std::array<int, 3> W{0, 1, 1}, P{0, 1, 1};
    if (m.WorkDayAction == 1)
        W = {0, 1, 0};
    if (m.WeekEndAction == 1)
        W = {0, 0, 1};
    if (m.DayAction == 1.0f)
        P = {0, 1, 0};
    if (m.NightAction == 1.0f)
        P = {0, 0, 1};
    // Indexed by day type, day part and s. The three layouts below fill all eight combinations, so
    // the room loop need not know which layout was entered.
    double V[3][3][3] = {};
    // Field 10 takes precedence over field 9. Eight separate values use fields 1 to 8; the other
    // two layouts use fields 1 to 4 and repeat them over the dimension that does not vary.
    const bool eight = D[10] == 1;
    const bool dayTypes = !eight && D[9] == 1;
    if (eight) {
        V[1][1][1] = D[1], V[1][2][1] = D[2], V[2][1][1] = D[3], V[2][2][1] = D[4];
        V[1][1][2] = D[5], V[1][2][2] = D[6], V[2][1][2] = D[7], V[2][2][2] = D[8];
    } else if (dayTypes) {
        for (int s = 1; s <= 2; ++s)
            V[1][1][s] = D[1], V[1][2][s] = D[2], V[2][1][s] = D[3], V[2][2][s] = D[4];
    } else {
        // Both day types share the values: fields 1 and 2 are the two day parts for s = 1, and
        // fields 3 and 4 are those for s = 2.
        for (int d = 1; d <= 2; ++d)
            V[d][1][1] = D[1], V[d][2][1] = D[2], V[d][1][2] = D[3], V[d][2][2] = D[4];
    }
    // Keeps the room loops within 1 to 100 whatever count the project holds, and makes them do
    // nothing for a count of zero or less.
    const int N = std::clamp(static_cast<int>(p.Ll_Max_rumstyper), 0, 100);
    // The split is switched on only if the entered values really differ between the day types. It
    // is never switched off here, so a split the project already had remains.
    if (eight || dayTypes) {
        bool differ = false;
        for (int dayPart = 1; dayPart <= 2; ++dayPart)
            for (int s = 1; s <= 2; ++s)
                differ = differ || V[1][dayPart][s] != V[2][dayPart][s];
        if (differ)
            p.UserWeekdayHolidaySplit = 1;
    }
    // Skipped for the day-type layout, where both values of s are equal by construction. As with
    // the split, the marks are only ever set, here for both day types and every room.
    if (!dayTypes) {
        bool differ = false;
        for (int d = 1; d <= 2; ++d)
            for (int dayPart = 1; dayPart <= 2; ++dayPart)
                differ = differ || V[d][dayPart][1] != V[d][dayPart][2];
        if (differ)
            for (int d = 1; d <= 2; ++d)
                for (int i = 1; i <= N; ++i)
                    p.LI_Different_in_Year(d, k, i) = 1;
    }
    for (int i = 1; i <= N; ++i) {
        // The room choice counts only when the measure is limited to rooms.
        const double a = m.PartOfRoom == 1
                             ? static_cast<double>(m.Andel) * m.RumVal[static_cast<size_t>(i) - 1]
                             : static_cast<double>(m.Andel);
        for (int d = 1; d <= 2; ++d)
            for (int dayPart = 1; dayPart <= 2; ++dayPart)
                for (int s = 1; s <= 2; ++s) {
                    // Combinations the measure does not cover get weight 0, and the blend below
                    // then gives back the old load.
                    const double w = a * W[static_cast<size_t>(d)] * P[static_cast<size_t>(dayPart)];
                    float &load = p.Lv_Load(d, k + 2, dayPart, s, i);
                    const double L = load;
                    const double v = V[d][dayPart][s];
                    double changed = L;
                    switch (sub) {
                    case 1:
                        changed = v * L;
                        break;
                    case 2:
                        changed = v;
                        break;
                    case 3:
                        // A reduction larger than the load stops at 0 instead of going negative.
                        changed = std::max(L - v, 0.0);
                        break;
                    default:
                        changed = (1 - v / 100) * L;
                        break;
                    }
                    // With a load of 10, subtype 4, v = 30 and w = 0.5, changed is 7 and the
                    // stored load is 8.5.
                    load = static_cast<float>((1 - w) * L + w * changed);
                }
    }
}

// ---- Solar collectors and solar cells

// The detail parameters of a solar measure as the unit's fields.
void applyDetails(const TotalAnalysÅtgärdClass &m, heat::PrimärEnergiUnits &u) {
    const auto &d = m.Detalj;
    // Direction: the details count west 180 and east -180, the unit west 90 and east -90.
    u.SolarDirection = vb::CInt(d[1] / 2);
    u.SolarInClin = vb::CInt(d[2]);
    u.SolarOutTempLowLimit = d[3];
    u.SolarEfficiencyDiffuse = d[4];
    u.SolarEfficiencyDirect = d[5];
    // Compared in lower case, so capitals do not matter. Any other text keeps the horizon choice
    // that setUnit took from the measure.
    std::string horizon = m.DetaljText[6];
    std::transform(horizon.begin(), horizon.end(), horizon.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (horizon == "ingen")
        u.UseHorisont = 0;
    // These three fields are taken for collectors only; solar cells keep the values from setUnit.
    if (m.typ == 13) {
        u.SolarMediaTemp = d[7];
        u.SolarUValue = d[8];
        u.SolarMediaMass = d[9];
    }
}

// Fills a unit with the standard values for cells or collectors. The area is the one already
// capped by solarUnit.
void setUnit(heat::PrimärEnergiUnits &u, const TotalAnalysÅtgärdClass &m, float area, bool cells) {
    u.UseHorisont = m.UseHorisont;
    u.DoRad = cells ? 0 : 1;
    u.DoVent = 0;
    u.DoWater = 0;
    // The library's own solar heaters: the engine tells cells from collectors by the heater.
    u.Heater_Nr = static_cast<std::int16_t>(cells ? heat::kSolarCellHeater : heat::kSolarCollectorHeater);
    u.Heater_TypeNr = 3;
    u.COPMenyNr = static_cast<std::int16_t>(cells ? heat::kSolarCellCOPs : heat::kSolarCollectorCOPs);
    u.TypeNr = 3;
    u.Advance = 0;
    u.Heater_FuelNr = 0;
    u.PowerType = 0;
    u.SysTempBrineHigh = u.SysTempBrineLow = u.BrineHigh = u.BrineHighLimit = u.BrineLow = u.BrineLowLimit =
        u.BrineTemp = 70.0f;
    u.COPBrineHighHeatCircHigh = u.COPBrineHighHeatCircLow = u.COPBrineLowHeatCircHigh =
        u.COPBrineLowHeatCircLow = 0;
    u.COPVALUE = 0;
    u.DispName = cells ? "Solceller" : "Solfångare";
    u.Name = u.DispName;
    u.HeatCircHigh = 0;
    u.AckTank = 1;
    u.AcumulatedEnergy = 1.0f;
    u.AcumulatedEnergyLimit = 0;
    u.SolarArea = area;
    u.SolarCirkPumpCap = cells ? 0 : 25;
    u.SolarUValue = cells ? 0 : 3;
    u.SolarCirkPumpEff = cells ? 0 : 0.2f;
    u.SolarMediaMass = 0;
    u.SolarDirection = 10;
    u.SolarInClin = 45;
    u.SolarEfficiencyDiffuse = cells ? 0.1f : 0.8f;
    u.SolarEfficiencyDirect = cells ? 0.1f : 0.8f;
    u.SolarMediaTemp = cells ? -999 : 50;
    if (!cells)
        u.SolarModes = 0;
    u.SolarOptimation = 1.0f;
    u.SolarOutTempLowLimit = u.OutdoorTempMin = u.OutdoorTempLow = -99;
    u.OutdoorTempMax = u.OutdoorTempHigh = 99;
    u.SPower = 1.0f;
    u.StorageTankVolume(1, 0);
    u.StorageTankVolume(2, 0);
    u.Use = 1;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            u.Prior(i, j, 0);
    // Follows the loop that clears the whole priority table, so this is the only priority set, and
    // cells get none.
    if (!cells)
        u.Prior(1, 3, 1);
    u.FuelNr = -1;
    // The fuel record is held as a local copy, so it has to be handed back to the unit after it is
    // changed.
    heat::PrimEnergyDataFuel fuel = u.Fuel();
    fuel.nr = -1;
    fuel.Name = "Inget bränsle";
    fuel.NameShort = " ";
    fuel.Co2 = 0;
    u.Fuel(fuel);
    u.SortNr = -1;
    u.sort = "Inget sort";
    u.Energy = 0;
    u.Price().Value(0, 0);
    u.Efficiency = 1.0f;
    u.Limited = 1;
    u.LimitedPower = 10.0f;
    u.LimitedPowerType = 1;
    u.LimitedPowerTypeData = 3.0f;
    // Must come after the standard values, since the detailed entries overwrite direction,
    // inclination, efficiencies and others set above.
    if (m.Detajed_indata == 1)
        applyDetails(m, u);
}

// The unit as the project reader makes it from the unit record: a case is calculated, and the open
// project is saved and reopened, with what the record keeps (the services a unit serves are not in it).
void asTheReaderMakesIt(heat::Primärenergi &hs, int slot) {
    // Writes the unit to memory and reads it into a fresh one that replaces it. Writer and reader
    // must be given the same version, or the fields would not line up.
    plat::BinaryWriter out;
    hs.Unit(slot)->FileIt(out, kProjectFileVersionF, kProjectFileVersion);
    std::unique_ptr<heat::PrimärEnergiUnits> read = hs.NewUnit();
    const std::string bytes = out.release();
    plat::BinaryReader in(bytes, "Solar unit");
    read->FileIt(in, kProjectFileVersionF, kProjectFileVersion, nullptr);
    hs.Unit(slot, std::move(read));
}

void Rule::solarUnit(bool cells) {
    const int sub = m.UnderTyp;
    if (sub != 1 && sub != 2)
        unknown();
    heat::Primärenergi &hs = pp.HeatSupply;
    // Checked first because the new unit takes one more slot, and all existing units are moved up
    // by one.
    if (hs.UnitNr >= heat::Primärenergi::kMaxUnits)
        fail("värmesystemet har redan " + std::to_string(heat::Primärenergi::kMaxUnits) + " aggregat");
    // The horizon of the solar units, read whole before anything changes.
    std::optional<ShadingFactor> horizon;
    std::error_code ec;
    if (m.UseHorisont == 2 && !m.UseHorisontFile.empty() &&
        std::filesystem::is_regular_file(m.UseHorisontFile, ec)) {
        // Starts from a copy of the project's shading and loads over it. The copy is put into the
        // project only after the area has also been accepted.
        horizon = pp.o.ShadingCollector;
        try {
            plat::BinaryReader reader = plat::BinaryReader::fromFile(m.UseHorisontFile);
            horizon->load(reader);
        } catch (const std::exception &e) {
            fail("horisontfilen '" + m.UseHorisontFile + "' kan inte läsas: " + e.what());
        }
        horizon->EditData = 1;
        horizon->LattitudeDeg = 0; // the next run computes the horizon shading again
    }
    double A = 0;
    r.ElBehov = in.ElBehov;
    if (!cells) {
        MeasureAreas a = AreasOf(p, {in.lastHotWater, in.lastElectricity});
        A = sub == 1 ? loose(1) : CalcedSolarAreaFromHotWater(m, a);
    } else if (sub == 1) {
        A = loose(1);
    } else if (in.ElBehov == 0) {
        r.ElBehov = in.lastElectricity;
        A = in.SolarArea;
    } else {
        // D1 % of the need, at kSolarCellYield kWh per m² of cells.
        A = loose(1) / 100 * in.ElBehov * p.Qe_Totalyta / kSolarCellYield;
    }
    // The requested area is checked as a float and then capped at what is available: asking for 40
    // with 25 available uses 25 and leaves 0, while asking for 10 leaves 15.
    float area = single(A, "solarean");
    if (in.SolarArea < area)
        area = in.SolarArea;
    r.solar = true;
    r.solarAreaUsed = area;
    r.solarAreaLeft = std::max(in.SolarArea - area, 0.0f);
    // The first change to the project in this method; the refusals all lie above.
    if (horizon)
        pp.o.ShadingCollector = *horizon;
    hs.NrOfUnits = static_cast<std::int16_t>(hs.NrOfUnits + 1);
    hs.UnitNr = static_cast<std::int16_t>(hs.UnitNr + 1);
    hs.Unit(hs.UnitNr, hs.NewUnit());
    // Moves the units up one slot to free the first place. It must run from the top down: with two
    // units, 2 is copied to 3 before 1 is copied to 2, otherwise the first would overwrite the
    // rest.
    for (int k = hs.UnitNr; k >= 2; --k) {
        if (hs.Unit(k) == nullptr)
            hs.Unit(k, hs.NewUnit());
        if (hs.Unit(k - 1) != nullptr)
            hs.Unit(k)->CopyOf(hs.Unit(k - 1));
        else
            hs.Unit(k, hs.NewUnit());
    }
    if (hs.Unit(1) == nullptr)
        hs.Unit(1, hs.NewUnit());
    setUnit(*hs.Unit(1), m, area, cells);
    asTheReaderMakesIt(hs, 1);
}

// ---- Sealing

void Rule::sealing() {
    const double x = loose(1);
    // The lower bound is applied last, so it wins if the bounds are ever in the wrong order.
    auto limited = [](double v, double a, double b) { return std::max(std::min(v, b), a); };
    switch (m.UnderTyp) {
    case 1: {
        const double f = limited(x, 0, 1);
        p.Qe_Leaking = static_cast<float>(f * p.Qe_Leaking);
        p.Qe_Leaking2 = static_cast<float>(f * p.Qe_Leaking2);
        return;
    }
    case 2: {
        // The amount removed is capped at the first leakage, and the same amount is taken from
        // both values: removing 0.5 from 0.3 and 0.4 takes 0.3 from each.
        const double f = limited(x, 0, p.Qe_Leaking);
        p.Qe_Leaking = static_cast<float>(p.Qe_Leaking - f);
        p.Qe_Leaking2 = static_cast<float>(p.Qe_Leaking2 - f);
        return;
    }
    case 3:
        p.Qe_Leaking = static_cast<float>(loose(1));
        p.Qe_Leaking2 = static_cast<float>(loose(2));
        return;
    case 4: {
        // The entry is a percentage reduction, so 30 gives the factor 0.7. Entries above 100 give
        // 0 and negative ones give 1.
        const double f = limited(1 - x / 100, 0, 1);
        p.Qe_Leaking = static_cast<float>(f * p.Qe_Leaking);
        p.Qe_Leaking2 = static_cast<float>(f * p.Qe_Leaking2);
        return;
    }
    default:
        unknown();
    }
}

} // namespace

// An empty result means the text was not accepted; Rule::strict turns that into a refusal.
std::optional<double> StrictMeasureNumber(const std::string &text) {
    return WholeNumber(text);
}

// Adds energy entries 1 and 2 of each kind. Only the electricity is divided by 1000, so the two
// members are on different scales.
LastResult LastResultOf(ResultatClass &result) {
    FysikalClass &water = result.HotWater();
    FysikalClass &el = result.ElTotal();
    return {water.Ene(1) + water.Ene(2), (el.Ene(1) + el.Ene(2)) / 1000};
}

// Reads index 0 of each building element, where the area is kept; the envelope rule changes index
// 2 of the same arrays.
MeasureAreas AreasOf(const Project &p, const LastResult &last) {
    MeasureAreas a;
    a.Totalyta = p.Qe_Totalyta;
    for (int d = 0; d < 4; ++d) {
        a.wall[static_cast<size_t>(d)] = p.Qe_Wall(d, 0);
        a.window[static_cast<size_t>(d)] = p.Qe_Window(d, 0);
    }
    a.roof = p.Qe_Roof(0);
    a.slab = p.Qe_Base(0);
    a.lastHotWater = last.hotWater;
    a.lastElectricity = last.electricity;
    return a;
}

// Leaves the analysis untouched and reports only through the returned result. NotApplied is the
// one exception caught here; others pass on to the caller.
MeasureApplyResult ApplyMeasure(const TotalAnalysClass &analysis, int n, ProjectParts project,
                                const MeasureApplyInputs &in) {
    MeasureApplyResult r;
    r.ElBehov = in.ElBehov;
    // The number must lie within the measure range and the stored list, and its slot must hold a
    // measure, before it is dereferenced below.
    if (n < 0 || n > TotalAnalysClass::kLastMeasure || static_cast<size_t>(n) >= analysis.Åtgärd.size() ||
        !analysis.Åtgärd[static_cast<size_t>(n)]) {
        r.ApplyOk = 0;
        r.ApplyErrorText = measureName(n) + "åtgärden finns inte";
        return r;
    }
    const TotalAnalysÅtgärdClass &m = *analysis.Åtgärd[static_cast<size_t>(n)];
    Rule rule{m, n, project, project.p, in, r};
    try {
        switch (m.typ) {
        case 1:
            break; // manual: the energies are entered, the building stays
        case 2:
        case 4:
        case 5:
            rule.envelope();
            break;
        case 3:
            rule.windows();
            break;
        case 6:
            rule.airHandling();
            break;
        case 7:
        case 9:
        case 15:
            rule.loads();
            break;
        case 8:
            rule.heating();
            break;
        case 10:
            rule.indoorTemperature();
            break;
        case 11:
            rule.hotWater();
            break;
        case 12:
            rule.shading();
            break;
        case 13:
            rule.solarUnit(false);
            break;
        case 14:
            rule.solarUnit(true);
            break;
        case 16:
            rule.sealing();
            break;
        case 17:
            rule.doors();
            break;
        default:
            rule.unknown();
        }
    } catch (const NotApplied &e) {
        // A fresh result is built so that notes or solar figures the rule had already put in r do
        // not leak out. The electricity need returns to its input value.
        MeasureApplyResult failed;
        failed.ApplyOk = 0;
        failed.ApplyErrorText = e.text;
        failed.ElBehov = in.ElBehov;
        return failed;
    }
    return r;
}

void StoreApplyResult(TotalAnalysClass &analysis, int n, const MeasureApplyResult &r) {
    // The limit here is the last case, not the last measure, which is why the measure's slot is
    // tested again further down.
    if (n < 0 || n > TotalAnalysClass::kLastCase)
        return;
    analysis.ApplyOk[static_cast<size_t>(n)] = r.ApplyOk;
    analysis.ApplyErrorText[static_cast<size_t>(n)] = r.ApplyErrorText;
    analysis.UTempString[0].clear();
    analysis.UTempAntal = 0;
    // The need and the area accounts change only after a solar measure that succeeded; other
    // outcomes leave those figures as they were.
    if (r.ApplyOk == 0 || !r.solar)
        return;
    analysis.ElBehov = r.ElBehov;
    analysis.SetSolarAreaPerCase(1, n, r.solarAreaUsed);
    analysis.SetSolarAreaPerCase(2, n, r.solarAreaLeft);
    if (static_cast<size_t>(n) < analysis.Åtgärd.size() && analysis.Åtgärd[static_cast<size_t>(n)])
        analysis.Åtgärd[static_cast<size_t>(n)]->ÅtgärdadArea = r.solarAreaUsed;
}

MeasureApplyResult SetTotalAnalysFaktorer(TotalAnalysClass &analysis, int n, ProjectParts project,
                                          MeasureApplyInputs in) {
    // Whatever the caller put in these two fields is replaced by the analysis's current values.
    in.ElBehov = analysis.ElBehov;
    in.SolarArea = analysis.SolarArea;
    MeasureApplyResult r = ApplyMeasure(analysis, n, project, in);
    StoreApplyResult(analysis, n, r);
    return r;
}

// Returns an empty string when the measure can be run and a message otherwise. It may rewrite data
// texts, and does so before the type check.
std::string PrepareMeasureForRun(TotalAnalysClass &analysis, int n) {
    if (n < 0 || n > TotalAnalysClass::kLastMeasure)
        return measureName(n) + "åtgärden finns inte";
    TotalAnalysÅtgärdClass &m = analysis.ÅtgärdAt(n);
    // A window or door value that reads as no number counts as 0 and is shown so.
    const int rewritten = m.typ == 3 ? 3 : m.typ == 17 ? 1 : 0;
    // Any text that evaluates to 0 is replaced by a plain "0", covering the three window values or
    // the single door value.
    for (int k = 1; k <= rewritten; ++k)
        if (TotalAnalysÅtgärdClass::NumValueH(m.DataOr0(k)) == 0)
            m.SetData(k, "0");
    // The type is clamped for this lookup because its range is only tested in the condition below.
    const std::int16_t subs = analysis.ÅtgärdsSubTypAntalOf(std::clamp<int>(m.typ, 0, 255));
    const bool law = m.typ == 6 && m.UnderTyp == 777;
    // Besides types and subtypes outside the catalogue, this stops heating subtype 2, which
    // Rule::heating would refuse as well.
    if (m.typ < 1 || m.typ > TotalAnalysClass::kCatalogueTypes ||
        (!law && (m.UnderTyp < 1 || m.UnderTyp > subs)) || (m.typ == 8 && m.UnderTyp == 2))
        return "För åtgärd nr " + std::to_string(n) + " är angiven som typ nr " + std::to_string(m.typ) +
               " med under klass nr " + std::to_string(m.UnderTyp) + " Denna finns ej implementerad ännu!";
    return {};
}

} // namespace qel
