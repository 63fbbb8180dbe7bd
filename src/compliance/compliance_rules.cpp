/*
 * Turns stored compliance settings into a valid edition and zone option, then looks up the limit
 * row for that case and derives the limits and their display texts. Zone helpers translate between
 * list options, which start at the southernmost zone, and zone numbers, which start in the north.
 * computeRequirement calls none of the helpers for the average coefficient, the flow source or the
 * installed power; it expects such values ready in its input, so they have to be worked out first.
 * The specific-energy table is built separately from a run's results. Only the stored settings
 * outlive a call here; the other functions hand back fresh values.
 */
#include "compliance/compliance_rules.h"

#include "common/format_pattern.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/resultat_class.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace qel::compliance {

// ---- Stored settings ---------------------------------------------------------------------------

float &requirementSetting(Project &p, int element) {
    // The range check runs before the shift by one, so element 0 reaches BbrRequirement as 1 and
    // element 14 as 15. The returned reference lets callers assign straight into the project.
    if (element < 0 || element > 14)
        throw vb::SubscriptOutOfRange();
    return p.BbrRequirement(element + 1);
}

// The cast only selects the mutable overload so that both share one range check. The value is
// returned as a copy, so the const project is not changed through it.
float requirementSetting(const Project &p, int element) {
    return requirementSetting(const_cast<Project &>(p), element);
}

void setStartSettings(Project &p) {
    // Only these three elements are written. Element 4 is the edition, so a later
    // setNewProjectSettings replaces the 1 set here and leaves 8 and 9 alone.
    for (int element : {4, 8, 9})
        requirementSetting(p, element) = 1.0f;
}

void setNewProjectSettings(Project &p) {
    requirementSetting(p, kEditionElement) = static_cast<float>(Bbr21);
}

int editionOnLoad(float stored) {
    // Exact float comparison is enough because small whole numbers have exact float forms. A
    // stored 3 opens edition 3, while 2.5, -1 or 7 match nothing and fall through to BBR 22.
    for (int e = 0; e < kEditionCount; ++e)
        if (stored == static_cast<float>(e))
            return e;
    return Bbr22;
}

// Works in two steps: translate the stored zone number into an option, then check that the option
// exists in the edition's list. With BBR 21, zone2008 = 0 and a stored option 3, ZI2008 hands back
// 3, which the three-zone list lacks, so the result is 0.
int zoneOptionOnLoad(int edition, int zone2006, int zone2008, int storedOption) {
    int option = storedOption;
    if (edition == Bbr15)
        option = ZI2006(zone2006, storedOption);
    else if (edition >= Bbr16 && edition <= Bbr21)
        option = ZI2008(zone2008, storedOption);
    else if (edition == Bbr22 && zone2008 >= 1 && zone2008 <= 4)
        option = 4 - zone2008; // the same zone in BBR 22's list
    const int count = zoneOptionCount(edition);
    // An edition without zone options still keeps a stored 0 to 3, so the choice is not lost for
    // editions that do have zones.
    if (count == 0)
        return option >= 0 && option <= 3 ? option : 0;
    return option >= 0 && option < count ? option : 0;
}

// ---- Zones ---------------------------------------------------------------------------------------

int ZI2006(int zone, int storedOption) {
    switch (zone) {
    case 1:
        return 1;
    case 2:
        return 0;
    default:
        return storedOption;
    }
}

// Zones 3 and 4 share option 0 because the three-zone lists end at zone III. The mapping therefore
// cannot be undone exactly: zone 4 becomes option 0, which zone2008OfOption turns into 3.
int ZI2008(int zone, int storedOption) {
    switch (zone) {
    case 1:
        return 2;
    case 2:
        return 1;
    case 3:
    case 4:
        return 0;
    default:
        return storedOption;
    }
}

// Options count from the south and zone numbers from the north, hence the subtraction: option 0 is
// zone 3 in a three-zone edition and zone 4 in BBR 22. The 0 for no zone is relied on by
// zoneOptionIn, which tests for a number of at least 1.
int zoneNumberOfOption(int edition, int option) {
    if (edition >= Bbr16 && edition <= Bbr21 && option >= 0 && option <= 2)
        return 3 - option;
    if (edition == Bbr22 && option >= 0 && option <= 3)
        return 4 - option;
    return 0;
}

// Reverses ZI2006 for options 0 and 1. Any other option gives an optional that holds 0, so callers
// see a value on every path.
std::optional<int> zone2006OfOption(int option) {
    if (option == 0)
        return 2;
    if (option == 1)
        return 1;
    return 0;
}

std::optional<int> zone2008OfOption(int option) {
    if (option >= 0 && option <= 2)
        return 3 - option;
    return 0;
}

// Unlike the two functions above, an unknown zone gives an empty optional here, which callers must
// test before use. Zone 3 becomes option 1.
std::optional<int> bbr22OptionOfSiteZone(int zone) {
    if (zone < 1 || zone > 4)
        return std::nullopt;
    return 4 - zone;
}

Rgb zoneColour(int option) {
    switch (option) {
    case 0:
        return {255, 255, 65};
    case 1:
        return {255, 65, 65};
    case 2:
        return {65, 197, 125};
    case 3:
        return {65, 149, 209};
    default:
        return {255, 255, 255};
    }
}

std::string countiesOfZone(int edition, int option) {
    // BBR 22, zone IV first.
    static const char *const bbr22[4] = {
        "Kalmar, Blekinge, Skåne och Hallands län samt i Västra Götalands län kommunerna Göteborg, Härryda, "
        "Mölndal, Partille och Öckerö.",
        "Jönköpings, Kronobergs, Östergötlands, Södermanlands, Örebro, Västmanlands, Stockholms, Uppsala, "
        "Gotlands län samt Västra Götalands län utom kommunerna Göteborg, Härryda, Mölndal, Partille och "
        "Öckerö.",
        "Västernorrlands, Gävleborgs, Dalarnas och Värmlands län",
        "Norrbottens, Västerbottens och Jämtlands län."};
    // BBR 16 to BBR 21, zone III first.
    static const char *const threeZones[3] = {
        "Övriga län.", "Västernorrlands län, Gävleborgs län, Dalarnas län eller Värmlands län.",
        "Norrbottens län, Västerbottens län, Jämtlands län."};
    if (edition == Bbr22 && option >= 0 && option <= 3)
        return bbr22[option];
    if (edition >= Bbr16 && edition <= Bbr21 && option >= 0 && option <= 2)
        return threeZones[option];
    return {};
}

std::string editionListText(int edition) {
    static const char *const texts[] = {"SVERIGE BBR 15",
                                        "SVERIGE BBR 16(2010)",
                                        "SVERIGE BBR 19(2011)",
                                        "SVERIGE BBR 20(2013)",
                                        "SVERIGE BBR 21(2014)",
                                        "SVERIGE BBR 22(2015)",
                                        "ESTLAND"};
    // The bounds test guards the array, so texts needs one entry for each edition, in the order of
    // the edition numbers.
    return edition >= 0 && edition < kEditionCount ? texts[edition] : "";
}

std::string editionShortName(int edition) {
    static const char *const names[] = {"BBR 15",        "BBR 16 (2010)", "BBR 19 (2011)",
                                        "BBR 20 (2013)", "BBR 21 (2014)", "BBR 22 (2015)"};
    // The array stops at BBR 22, so every number outside 0 to Bbr22, negative ones included, gets
    // the Estonian name.
    return edition >= 0 && edition <= Bbr22 ? names[edition] : "ESTONIAN";
}

int zoneOptionCount(int edition) {
    if (edition == Bbr15)
        return 2;
    if (edition >= Bbr16 && edition <= Bbr21)
        return 3;
    if (edition == Bbr22)
        return 4;
    return 0;
}

// Converts by way of the zone number. BBR 22 option 1 is zone 3, which is option 0 in a three-zone
// edition; three-zone option 2 is zone 1, which is option 3 in BBR 22. Going to three zones and
// back is not lossless: BBR 22 option 0 (zone 4) becomes 0 and returns as 1 (zone 3).
int zoneOptionIn(int edition, int storedEdition, int storedOption) {
    const auto threeZones = [](int e) { return e >= Bbr16 && e <= Bbr21; };
    if (storedEdition == Bbr22 && threeZones(edition))
        return ZI2008(zoneNumberOfOption(Bbr22, storedOption), storedOption);
    // An option the stored edition does not offer has zone number 0 and falls through to the
    // unchanged stored option.
    if (threeZones(storedEdition) && edition == Bbr22)
        if (const int zone = zoneNumberOfOption(storedEdition, storedOption); zone >= 1)
            return 4 - zone;
    return storedOption;
}

bool premisesBeforeBbr22(int category) {
    return category == 0 || category == 4 || category == 5;
}

// ---- Requirement ---------------------------------------------------------------------------------

namespace {

const char *const kNoRequirementText = "Inget krav";

std::string f2(double x, const NumberFormat &nf) {
    return Format(x, "0.00", nf);
}
std::string f0(double x, const NumberFormat &nf) {
    return Format(x, "0", nf);
}
std::string general(float x, const NumberFormat &nf) {
    return vb::CStr(x, nf.decimalSign);
}

} // namespace

// Fills the result in stages, later ones using earlier ones: limit row, flow addition,
// requirement, texts, and last the electric power part, which many cases leave early. The order
// matters because the texts print figures already stored in r.
Requirement computeRequirement(const LimitTable &limits, const RequirementInput &in, const LanguageText &text,
                               const NumberFormat &nf) {
    Requirement r;
    r.premises = in.category >= 4;
    r.zoneNumber = zoneNumberOfOption(in.edition, in.zoneOption);
    // The row is kept as a plain pointer in the result, so the row must outlive the returned
    // Requirement.
    r.row = limits.find(in.edition, in.category, in.zoneOption, in.electric);
    // Without a matching row the defaults of Requirement stand: no energy limit, weight 1, no
    // coefficient limit. The rest then runs as for a case without a requirement.
    if (r.row) {
        r.energyLimit = r.row->energy;
        r.flowFactor = r.row->flowFactor;
        r.weight = r.row->weight;
        r.umLimit = r.row->umLimit;
    }
    const bool hasLimit = r.energyLimit != kNoRequirement;

    // Outdoor air above 0.35 l/s,m² raises a premises' limit; the flow counts up to 1 l/s,m².
    const double cappedFlow = std::min(static_cast<double>(in.averageFlow), 1.0);
    // With an average flow of 1.4 and a flow factor of 100, the flow is capped to 1.0 and the
    // addition is 0.65 * 100 = 65. At 0.35 or below the product is not positive and max gives 0.
    // Dwellings keep 0.
    if (r.premises)
        r.flowAddition = static_cast<float>(std::max((cappedFlow - 0.35) * r.flowFactor, 0.0));
    // The requirement stays empty when there is no limit, even if a flow addition was found, so
    // the addition alone never passes for a limit.
    if (hasLimit)
        r.requirement = r.energyLimit + r.flowAddition;
    r.requirementText = r.requirement ? f2(*r.requirement, nf) : kNoRequirementText;

    // The caption below copies this text, so it must be taken while the text holds only the
    // category name. The heating and limit suffixes are appended afterwards and would otherwise
    // end up in the check box caption.
    r.categoryText = text(7458) + text(r.premises ? 7434 : 7433);
    // BBR 22 names the category with its heating; premises of the earlier editions say "Eluppvärmd lokal",
    // dwellings of BBR 15 keep their own text.
    if (in.edition == Bbr22 || (!r.premises && in.edition >= Bbr16 && in.edition <= Bbr21))
        r.electricHeatCaption = r.categoryText + " med elvärme";
    else if (r.premises && in.edition >= Bbr15 && in.edition < Bbr22)
        r.electricHeatCaption = "Eluppvärmd lokal";
    else if (in.edition == Bbr15)
        r.electricHeatCaption = text(7442);
    if (in.electric && in.edition != Estonia)
        r.categoryText += " med elvärme";
    r.categoryText += hasLimit ? " ( max " + general(r.energyLimit, nf) + " kWh/m²)"
                               : std::string(" (") + kNoRequirementText + ")";

    if (r.umLimit)
        r.umText = "Genomsnittlig värmegenomgångskoefficient=" + f2(in.um, nf) +
                   " W/m2K (Max enligt BBR = " + general(*r.umLimit, nf) + ")";

    // Entry 1, the formula, is filled only when there is an addition and otherwise stays empty;
    // entries 0, 2 and 3 are set in both cases. Dwellings leave all four empty.
    if (r.premises) {
        const float fa = r.flowAddition;
        if (fa > 0) {
            r.flowTexts[2] = text(7463) + " " + text(7464) + f2(fa, nf) + " kWh/m²";
            r.flowTexts[1] = text(7463) + " = " + general(r.flowFactor, nf) + " * ( " +
                             general(static_cast<float>(cappedFlow), nf) + " - 0.35)" +
                             " flödet är begränsat till 1.";
            r.flowTexts[0] = text(7465) + in.averageFlowText + " [l/s,m²]" + "  (" + in.flowSourceText + ")";
        } else {
            r.flowTexts[2] = text(7461);
            r.flowTexts[0] = text(7462);
        }
        r.flowTexts[3] = text(7463) + " = " + general(r.flowFactor, nf) + " * ( " + in.averageFlowText +
                         " - 0.35) = " + f2(fa, nf) + " kWh/m2";
    }

    // Installed electric power for heating: only electrically heated buildings of an edition that limits it.
    if (!in.electric || !r.row || !r.row->powerBase)
        return r;
    // Set only past the early return, so the power figures and texts below carry meaning only when
    // this flag is true.
    r.powerShown = true;
    const LimitRow &row = *r.row;
    // The typed area counts when it agrees with the project's area to within 0.01 m². The two
    // areas are then practically equal, so the main effect is on the texts, which state the area
    // only in that case.
    const bool typedCounts = std::fabs(static_cast<float>(in.typedAtemp - in.projectAtemp)) < 0.01f;
    const double area = typedCounts ? in.typedAtemp : in.projectAtemp;
    r.powerBase = *row.powerBase;
    // Only the area above 130 m² adds power: 200 m² at 0.025 per m² gives 70 * 0.025 = 1.75.
    // Clamping the difference keeps a small building from lowering its limit.
    r.areaTerm = static_cast<float>(row.powerPerArea * std::max(area - 130.0, 0.0));
    // Uses the flow at the design winter temperature without the cap of 1 that applies to the
    // average flow, and multiplies by the whole floor area, not just the part above 130 m². A flow
    // of 0.85, 0.03 per flow unit and 200 m² give 0.5 * 0.03 * 200 = 3.
    if (r.premises)
        r.flowTerm = static_cast<float>(
            row.powerPerFlow * std::max(static_cast<double>(in.maxFlow) - 0.35, 0.0) * in.projectAtemp);
    // Two cases must be kept apart: a row without a power base has already returned, while a base
    // equal to kNoRequirement is still shown, but as having no limit.
    const bool limited = r.powerBase != kNoRequirement;
    // Continuing the examples above, a base of 4.5 gives 3 + (70 * 0.025 + 4.5) = 9.25. The area
    // part is recalculated from the project's area and not taken from areaTerm.
    if (limited)
        r.powerLimit = static_cast<float>(
            r.flowTerm +
            (std::max(static_cast<double>(in.projectAtemp) - 130.0, 0.0) * row.powerPerArea + r.powerBase));

    if (static_cast<float>(r.areaTerm) > 0.00001f)
        r.powerAreaText = typedCounts ? "Tillägg med avseende på stort Atemp (" + f0(area, nf) +
                                            "m²)= " + general(r.areaTerm, nf)
                                      : "Tillägg med avseende på stort Atemp = " + general(r.areaTerm, nf);
    else
        r.powerAreaText = typedCounts ? "Inget tillägg pga stort Atemp(" + f0(area, nf) + "m²)"
                                      : "Inget tillägg pga stort Atemp";
    if (r.premises)
        r.powerFlowText = r.flowTerm > 0.001f
                              ? "Tillägg med avseende på uteluftflöde = " + general(r.flowTerm, nf)
                              : "Inget tillägg pga uteluftflöde";
    const std::string limitText = limited ? f2(*r.powerLimit, nf) : kNoRequirementText;
    // Spells out the sum as base + area, then flow for premises only, then the limit, so a
    // dwelling's line has no flow term.
    r.powerTotalText = "installerad eleffekt = " + in.installedPowerText + "[kW] Max tillåten är " +
                       (limited ? f2(r.powerBase, nf) : kNoRequirementText) + " + " + f2(r.areaTerm, nf);
    if (r.premises)
        r.powerTotalText += " + " + f2(r.flowTerm, nf);
    r.powerTotalText += " = " + limitText;
    // BBR 22 states the limit as a whole number, the earlier editions in the general form.
    const std::string statedLimit =
        !limited ? kNoRequirementText
                 : (in.edition == Bbr22 ? f0(*r.powerLimit, nf) : general(*r.powerLimit, nf)) + "kW";
    r.powerText = "Installerad eleffekt för uppvärmning=" + in.installedPowerText + " kW (Max enlig " +
                  (in.edition == Bbr22 ? "BBR" : "NNR") + " = " + statedLimit + ")";
    return r;
}

// Works byte by byte and never changes the length. ASCII capitals move up by 32; in other
// multi-byte characters no byte falls in the range A to Z, so they pass unchanged.
std::string lowerCase(const std::string &text) {
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z')
            out[i] = static_cast<char>(c + 32);
        else if (c == 0xC3 && i + 1 < out.size()) {
            // In UTF-8 the lead byte C3 covers U+00C0 to U+00FF, where small letters lie 0x20
            // above the capitals: Å is C3 85 and å is C3 A5. Second byte 0x97 is the
            // multiplication sign, which has no small form and is left out.
            const unsigned char d = static_cast<unsigned char>(out[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97)
                out[i + 1] = static_cast<char>(d + 0x20);
            // Steps over the second byte, which has been dealt with together with its lead byte.
            ++i;
        }
    }
    return out;
}

std::optional<std::string> shareLabel(float share, const std::string &boxText, int part,
                                      const std::string &userElectricity, const LanguageText &text,
                                      const NumberFormat &nf) {
    const std::string property = lowerCase(text(7418)), user = lowerCase(userElectricity);
    // Both halves are prepared up front because the two extreme shares use the same sentences with
    // the property and user names swapped. A share of 30 takes the split form instead and prints
    // 70 as the user's part.
    const std::string s1 = text(7452) + text(part) + text(7453), s2 = text(7454) + text(part) + text(7453);
    if (share == 0)
        return s1 + user + s2 + property;
    if (share == 100)
        return s1 + property + s2 + user;
    if (share > 0 && share < 100)
        return boxText + text(7455) + text(part) + text(7453) + property + ". " + text(7456) +
               general(100 - share, nf) + text(7457) + user;
    return std::nullopt;
}

// ---- Installed electric power ----------------------------------------------------------------------

float installedElectricPower(const std::vector<HeatingUnitPower> &units) {
    // A heat pump of 6 kW with a COP of 3 adds 2 kW and a plain electric unit of 1 kW adds 1,
    // giving 3. Units on another fuel are skipped, and an empty list gives 0.
    float sum = 0;
    for (const HeatingUnitPower &u : units) {
        if (u.fuelNumber != heat::kElectricityFuel)
            continue;
        const bool heatPump = (u.kind == 1 || u.kind == 6) && u.useCop;
        sum += heatPump && u.cop != 0 ? u.power / u.cop : u.power;
    }
    return sum;
}

std::vector<HeatingUnitPower> heatingUnitPowers(const heat::Primärenergi &supply) {
    std::vector<HeatingUnitPower> units;
    // Units are numbered from 1 up to and including UnitNr, and numbers without a unit are passed
    // over. No fuel is filtered out here; installedElectricPower does that.
    for (int i = 1; i <= supply.UnitNr; ++i) {
        const heat::PrimärEnergiUnits *u = supply.Unit(i);
        if (!u)
            continue;
        HeatingUnitPower p;
        p.fuelNumber = u->Fuel().nr;
        // Only kinds 0 and 1 are produced here, so kind 6 in the sum can come only from a caller
        // that fills the structure itself.
        p.kind = u->Heater_TypeNr == 2 ? 1 : 0;
        p.useCop = u->LimitedPowerType == 1;
        p.power = u->LimitedPower;
        p.cop = u->LimitedPowerTypeData;
        units.push_back(p);
    }
    return units;
}

// ---- Average heat-transfer coefficient --------------------------------------------------------------

const char *const kOpeningsExceedSurfaceMessage =
    "För en av delytorna är Fönster,Portar och Yta för köldbryggor är större än hela delytan!";

// Divides the envelope's total heat loss per degree by its total area. A single facade of 100 m²
// with U 0.2, windows 20 m² at 1.2, doors 5 m² at 1.0 and 6 W/K of bridges gives 24 + 75 * 0.2 + 5
// + 6 = 50, so the result is 0.5.
UmResult CalcUm(const std::array<EnvelopeSurface, 6> &parts) {
    UmResult out;
    double totalArea = 0, totalUA = 0;
    for (int p = 0; p < 6; ++p) {
        const EnvelopeSurface &e = parts[static_cast<size_t>(p)];
        // The bridge area is taken out of the plain surface because its loss is added separately
        // through bridgeAreaUA; leaving it in would count that area twice.
        const double net = e.area - e.windowArea - e.doorArea - e.bridgeArea;
        // The flag only reports the condition. The calculation goes on with the negative net area,
        // so callers must check the flag before relying on um.
        if (net < 0)
            out.openingsExceedSurface = true;
        const double a = std::fabs(e.area);
        // The cutoffs differ by part: the roof must exceed 0.00001, the slab must reach 0.00001
        // and a facade 0.000001. Below them only the surface terms drop out; the bridge losses are
        // still added.
        const bool counted = p == 0 ? a > 0.00001 : p == 5 ? a >= 0.00001 : a >= 0.000001;
        const double ua = counted ? e.windowU * e.windowArea + e.u * net + e.doorU * e.doorArea : 0.0;
        totalUA += ua + e.bridgePointUA + e.bridgeLengthUA + e.bridgeAreaUA;
        totalArea += e.area;
    }
    // The -1 avoids a division by zero and marks that there is no coefficient to show.
    out.um = totalArea != 0 ? static_cast<float>(totalUA / totalArea) : -1.0f;
    return out;
}

// ---- Source of the average outdoor air flow ---------------------------------------------------------

std::optional<FlowSource> flowSource(int option, const std::array<float, 3> &runFlows, float ownFlow,
                                     const std::string &caption, const NumberFormat &nf) {
    // The three run flows are printed with two decimals and locked, while the user's own flow
    // keeps its general form and is editable. The option doubles as the index into runFlows for 0
    // to 2.
    switch (option) {
    case 0:
        return FlowSource{f2(runFlows[0], nf), false, "enligt data från qel " + caption};
    case 1:
        return FlowSource{f2(runFlows[1], nf), false, "enligt data från qel för " + caption};
    case 2:
        return FlowSource{f2(runFlows[2], nf), false, "enligt data från qel " + caption};
    case 3:
        return FlowSource{general(ownFlow, nf), true, caption};
    default:
        return std::nullopt;
    }
}

// ---- Specific-energy table ------------------------------------------------------------------------

double fuelAmountKWh(const UnitFuelUse &unit, double amount) {
    std::string t = unit.fuelUnitText;
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
        t.pop_back();
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front())))
        t.erase(t.begin());
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "wh")
        return amount / 1000;
    if (t == "kwh")
        return amount;
    if (t == "mwh")
        return amount * 1000;
    if (t == "gwh")
        return amount * 1000000;
    return amount * unit.energyContent;
}

namespace {

// Day, night, then year. Each number serves both as the argument to Ene and as the period index in
// the table.
constexpr int kPeriods[3] = {1, 2, 0};

float kwh(FysikalClass &q, int period) {
    return q.Ene(period) / 1000.0f;
}

// Writes the weighted figure to the row and also adds it to the block's sum for all three periods.
// A second call for the same row would overwrite the cell but count twice in the sum.
void add(EnergyTable &t, int row, int block, FysikalClass &q, float factor) {
    for (int p : kPeriods) {
        const float x = kwh(q, p) * factor;
        t.sums[static_cast<size_t>(p)][static_cast<size_t>(block)] += x;
        t.value[static_cast<size_t>(row)][static_cast<size_t>(p)] = x;
        t.filled[static_cast<size_t>(row)][static_cast<size_t>(p)] = true;
    }
}

// Sets a cell without touching the sums, so it suits totals and figures that are already counted
// elsewhere.
void show(EnergyTable &t, int row, int p, float x) {
    t.value[static_cast<size_t>(row)][static_cast<size_t>(p)] = x;
    t.filled[static_cast<size_t>(row)][static_cast<size_t>(p)] = true;
}

// Shows the sum as it stands at the moment of the call, so it must come after every add to that
// block.
void showSum(EnergyTable &t, int row, int block) {
    for (int p = 0; p < 3; ++p)
        show(t, row, p, t.sums[static_cast<size_t>(p)][static_cast<size_t>(block)]);
}

} // namespace

EnergyTable specificEnergyTable(ResultatClass &res, const EnergyTableInput &in) {
    EnergyTable t;
    // Both shares are checked before anything is calculated, so a refused input returns a table
    // with only the error set.
    for (float share : {in.lightShare, in.auxShare})
        if (share < 0 || share > 100) {
            t.error = "A share of electricity counted as property electricity must lie between 0 and 100 %.";
            return t;
        }
    const float light = in.lightShare / 100, aux = in.auxShare / 100;
    // An alias into the table being returned, so changes to S are what showSum and the specific
    // figures read later.
    auto &S = t.sums;

    if (in.estonia) {
        // With any other factor block 4 keeps its initial zeros, so cooling adds nothing to the
        // specific energy in any period.
        if (in.coolFactor == 1.0f) {
            for (int p : kPeriods)
                S[static_cast<size_t>(p)][4] = kwh(res.CoolTotal(), p);
            show(t, RowDistrictCool, 0, S[0][4]);
        } else {
            show(t, RowDistrictCool, 0, 0);
        }
        add(t, RowCoolMachWaterEl, 1, res.CoolMachWaterEl(), 1);
        add(t, RowCoolMachEl, 1, res.CoolMachEl(), 1);
        add(t, RowLight, 1, res.LightPart(), 1);
        add(t, RowAux, 1, res.AuxPart(), 1);
    } else {
        // Without electric heating the cooling machines' electricity counts three times: 5 kWh is
        // shown and summed as 15. The factor applies to these two rows only.
        const float weight = in.electricHeat ? 1.0f : 3.0f;
        // District cooling is summed for day, night and year because each period's specific figure
        // needs it, though only the year gets a cell.
        for (int p : kPeriods)
            S[static_cast<size_t>(p)][4] = kwh(res.CoolMachDi(), p) + kwh(res.CoolMachWaterDi(), p);
        show(t, RowDistrictCool, 0, S[0][4]);
        add(t, RowCoolMachWaterEl, 1, res.CoolMachWaterEl(), weight);
        add(t, RowCoolMachEl, 1, res.CoolMachEl(), weight);
        add(t, RowLight, 1, res.LightPart(), light);
        add(t, RowAux, 1, res.AuxPart(), aux);
    }
    add(t, RowFan, 1, res.FanPart(), 1);
    add(t, RowExtraEl, 1, res.ExtraEl(), 1);
    // Solar cells lower the year's property electricity only.
    const float solar = kwh(res.SolCellPart(), 0);
    // Must precede the rows below and the specific figure, which all read the reduced sum. With 40
    // of property electricity and 10 from solar cells, the year counts 30 while day and night stay
    // as they were.
    S[0][1] -= solar;
    show(t, RowSolar, 0, solar);
    show(t, RowPropertySum, 1, S[1][1]);
    show(t, RowPropertySum, 2, S[2][1]);
    // The factor 1.5 is applied only to the displayed sum; S keeps the unweighted value, since the
    // specific figure applies the same factor itself further down. A sum of 40 appears as 40 after
    // solar and as 60 in the sum row.
    if (in.estonia) {
        show(t, RowPropertyAfterSolar, 0, S[0][1]);
        show(t, RowPropertySum, 0, S[0][1] * 1.5f);
    } else {
        show(t, RowPropertySum, 0, S[0][1]);
    }

    // The user gets the complement of each share: at 70 % property lighting, 0.3 of it lands here.
    // Block 2 is shown but never enters the specific energy.
    add(t, RowUserAux, 2, res.AuxPart(), 1 - aux);
    add(t, RowUserLight, 2, res.LightPart(), 1 - light);
    showSum(t, RowUserSum, 2);

    if (!in.fromUnits) {
        add(t, RowHeatRad, 3, res.HeatRad(), 1);
        add(t, RowHeatBatt, 3, res.HeatBatt(), 1);
        add(t, RowHotWater, 3, res.HotWater(), 1);
        showSum(t, RowHeatSum, 3);
    } else {
        // The notice explains the zeros that the division guard below produces; the rest of the
        // table is still computed.
        if (in.atemp == 0)
            t.notice =
                "The heated floor area Atemp is 0 m²: the heat of the heat-producing units is shown as 0.";
        // k is the heat use: it picks amount[k - 1] and row 9 + k, which is 10, 11 and 12 for
        // radiators, supply air and hot water. Renumbering those rows in the enum would break this
        // link.
        for (int k = 1; k <= 3; ++k) {
            double s = 0;
            for (const UnitFuelUse &u : in.units)
                s += fuelAmountKWh(u, u.amount[static_cast<size_t>(k - 1)]);
            const float perArea = in.atemp != 0 ? static_cast<float>(s / in.atemp) : 0.0f;
            S[0][3] += perArea;
            show(t, 9 + k, 0, perArea);
        }
        // Unit amounts carry no split by period, so the finished year sum is divided by hours, 10
        // for day and 14 for night: 120 gives 50 and 70. This has to follow the loop that
        // completes S[0][3].
        S[1][3] = S[0][3] * 10 / 24;
        S[2][3] = S[0][3] * 14 / 24;
        show(t, RowHeatSum, 0, S[0][3]);
    }

    show(t, RowCoolSum, 0, S[0][4]);
    for (int p = 0; p < 3; ++p) {
        const size_t i = static_cast<size_t>(p);
        // Heat 50, property electricity 40 and cooling 10 give 100. Under the Estonian rules the
        // year's electricity weighs 1.5, giving 50 + 60 + 10 = 120, while day and night stay
        // unweighted.
        const double w = in.estonia && p == 0 ? 1.5 : 1.0;
        t.specific[i] = static_cast<float>(S[i][3] + w * S[i][1] + S[i][4]);
        show(t, RowSpecific, p, t.specific[i]);
    }
    return t;
}

} // namespace qel::compliance
