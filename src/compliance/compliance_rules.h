#pragma once
// The building-regulation comparison: the stored compliance settings, zone options and zone numbers, the
// requirement of an edition for a building (energy limit, flow addition, installed electric power,
// average heat-transfer coefficient) with its texts, the average heat-transfer coefficient of the
// envelope, the source of the average outdoor air flow and the specific-energy table of a run.
#include "common/number_locale.h"
#include "compliance/compliance_limits.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qel {
struct Project;
namespace heat {
class Primärenergi;
}
class ResultatClass;
} // namespace qel

namespace qel::compliance {

// A language text by its number.
using LanguageText = std::function<std::string(int)>;

// ---- Stored settings ---------------------------------------------------------------------------
// The fifteen compliance settings, numbered 0 to 14 (the project keeps them as 1 to 15). Element 4 is
// the edition, 5 the zone option, 6 the flow option; vb::SubscriptOutOfRange outside 0 to 14.
float &requirementSetting(Project &p, int element);
float requirementSetting(const Project &p, int element);
inline constexpr int kEditionElement = 4;
inline constexpr int kZoneElement = 5;
// What a fresh program sets before its first project (edition 1, help and unit data on) and a new
// project (edition BBR 21).
void setStartSettings(Project &p);
void setNewProjectSettings(Project &p);

// The edition a stored value opens: 0 to 6 as stored, anything else BBR 22.
int editionOnLoad(float stored);
// The zone option an opening shows: from the stored zone numbers when the edition's zoning has one,
// else the stored option; a value the edition does not offer becomes its southernmost zone (0).
int zoneOptionOnLoad(int edition, int zone2006, int zone2008, int storedOption);

// ---- Zones ---------------------------------------------------------------------------------------
// Stored zone numbers to zone options: 2006 zoning 1 north -> 1, 2 south -> 0; 2008 zoning 1 -> 2,
// 2 -> 1, 3 and 4 -> 0; any other number gives storedOption.
int ZI2006(int zone, int storedOption);
int ZI2008(int zone, int storedOption);
// The zone number 1 (zone I) to 4 of an option: BBR 16 to 21 3 - option, BBR 22 4 - option; 0 where
// the edition has no such option or numbers no zones.
int zoneNumberOfOption(int edition, int option);
// The settings panel's zone numbers from the stored option: nothing for an edition that has none.
std::optional<int> zone2006OfOption(int option);
std::optional<int> zone2008OfOption(int option);
// A catalogue site's BBR 22 zone (1 to 4) as option; nothing outside 1 to 4.
std::optional<int> bbr22OptionOfSiteZone(int zone);

struct Rgb {
    int red = 255, green = 255, blue = 255;
    bool operator==(const Rgb &) const = default;
};
// The colour of a zone option on the maps and swatches; white for any other.
Rgb zoneColour(int option);

// The counties (and for BBR 22 the municipalities) of a zone option; empty where the edition names none
// (BBR 15, the Estonian rules).
std::string countiesOfZone(int edition, int option);

// The edition list's texts and the short names shown beside the table.
std::string editionListText(int edition);
std::string editionShortName(int edition);
// The number of zone options an edition offers (0 for the Estonian rules).
int zoneOptionCount(int edition);
// An option stored under one edition as the same zone in another edition's list: the three-zone editions
// and BBR 22 number their options differently (BBR 22's zone IV falls in the three-zone editions' zone
// III); between editions without a common zoning (BBR 15, the Estonian rules) the option stays.
int zoneOptionIn(int edition, int storedEdition, int storedOption);
// Whether a stored category is premises in the editions before BBR 22 (0 there, BBR 22's 4 and 5).
bool premisesBeforeBbr22(int category);

// ---- Requirement ---------------------------------------------------------------------------------
struct RequirementInput {
    int edition = Bbr21;
    int category = 0; // 0 to 3 dwellings, 4 and 5 premises; before BBR 22 the window gives 2 or 4
    int zoneOption = 0;
    bool electric = false;
    float typedAtemp = 0;   // m², as typed in the window
    float projectAtemp = 0; // m², the project's heated floor area
    float maxFlow = 0;      // l/s,m² at the design winter temperature
    float averageFlow = 0;  // l/s,m²
    std::string averageFlowText;
    std::string installedPowerText;
    float um = 0; // W/m²K
    std::string flowSourceText;
};

struct Requirement {
    int zoneNumber = 0;
    bool premises = false;
    float energyLimit = kNoRequirement; // kWh/m²; kNoRequirement: none
    float flowFactor = 0;
    float flowAddition = 0;
    float weight = 1;                 // of the property electricity
    std::optional<float> requirement; // energy limit + flow addition; none without a limit
    std::optional<float> umLimit;
    bool powerShown = false;
    std::optional<float> powerLimit; // none: no limit
    float powerBase = 0, areaTerm = 0, flowTerm = 0;
    const LimitRow *row = nullptr;

    std::string requirementText; // "Inget krav" or the requirement with two decimals
    std::string categoryText;
    // The caption of the electric-heating check box, which also names the heating among the conditions
    // of a dwelling; none: the box keeps its caption (the Estonian rules).
    std::optional<std::string> electricHeatCaption;
    std::string umText;
    std::string powerText;      // installed power beside its limit
    std::string powerTotalText; // base + area + flow = limit
    std::string powerAreaText;
    std::string powerFlowText;
    std::array<std::string, 4> flowTexts; // premises: source, formula, addition, the whole line
};

// The requirement of the chosen case, computed from scratch on every call.
Requirement computeRequirement(const LimitTable &limits, const RequirementInput &in, const LanguageText &text,
                               const NumberFormat &format);

// The label under a share box: the whole part counted as property electricity (100), none (0), or the
// split; nothing for a share outside 0 to 100, which leaves the label as it was. part is the text number
// of lighting (7421) or machines (7467).
std::optional<std::string> shareLabel(float share, const std::string &boxText, int part,
                                      const std::string &userElectricity, const LanguageText &text,
                                      const NumberFormat &format);
// Lower case, the Latin letters of UTF-8 (Å, Ä, Ö) included.
std::string lowerCase(const std::string &text);

// ---- Installed electric power ----------------------------------------------------------------------
struct HeatingUnitPower {
    int fuelNumber = 0; // heat::kElectricityFuel: electricity
    int kind = 0;
    bool useCop = false;
    float power = 0; // kW
    float cop = 0;
};
// The summed electric heating power, kW: electrically fuelled units, a heat pump's (kind 1 or 6 with its
// COP in use) power divided by its COP; a COP of 0 counts the power undivided.
float installedElectricPower(const std::vector<HeatingUnitPower> &units);
// The units in use of a heat supply as the sum above counts them: a heat pump's power given as heat
// power (LimitedPowerType 1) is divided by its COP (LimitedPowerTypeData); a heat pump counts as kind 1.
std::vector<HeatingUnitPower> heatingUnitPowers(const heat::Primärenergi &supply);

// ---- Average heat-transfer coefficient --------------------------------------------------------------
struct EnvelopeSurface {
    double area = 0, u = 0;
    double windowArea = 0, windowU = 0;
    double doorArea = 0, doorU = 0;
    double bridgeArea = 0, bridgeAreaUA = 0, bridgeLengthUA = 0, bridgePointUA = 0;
};
// Parts: 0 roof, 1 to 4 the facades, 5 the base slab.
struct UmResult {
    float um = -1; // -1 without any envelope area
    bool openingsExceedSurface = false;
};
UmResult CalcUm(const std::array<EnvelopeSurface, 6> &parts);
extern const char *const kOpeningsExceedSurfaceMessage;

// ---- Source of the average outdoor air flow ---------------------------------------------------------
struct FlowSource {
    std::string averageFlowText;
    bool editable = false;
    std::string sourceText;
};
// Option 0 the heating season, 1 when heat is needed, 2 at a heating need (the run's flows), 3 the
// user's own value; nothing for another option.
std::optional<FlowSource> flowSource(int option, const std::array<float, 3> &runFlows, float ownFlow,
                                     const std::string &optionCaption, const NumberFormat &format);

// ---- Specific-energy table ------------------------------------------------------------------------
struct UnitFuelUse {
    std::string fuelUnitText;
    float energyContent = 0;              // kWh per unit of measure
    std::array<float, 3> amount{0, 0, 0}; // heat uses 1 radiators, 2 supply air, 3 hot water
};
struct EnergyTableInput {
    bool electricHeat = false;
    float lightShare = 100; // % counted as property electricity
    float auxShare = 100;
    bool fromUnits = false; // heat from the heat-producing units
    std::vector<UnitFuelUse> units;
    float atemp = 0;
    bool estonia = false;
    float coolFactor = 0; // the Estonian rules count all cooling as district cooling when exactly 1
};
inline constexpr int kTableRows = 20;
struct EnergyTable {
    // value[row][period], period 0 year, 1 day, 2 night; filled[row][period] where the table shows one.
    std::array<std::array<float, 3>, kTableRows> value{};
    std::array<std::array<bool, 3>, kTableRows> filled{};
    // sums[period][block], block 1 property electricity, 2 user electricity, 3 heat, 4 cooling
    std::array<std::array<float, 5>, 3> sums{};
    std::array<float, 3> specific{}; // the specific energy use
    std::string error;               // a refused input: nothing computed
    std::string notice;              // computed, with a remark for the user
};
// Row numbers as the window's labels use them.
enum TableRow : int {
    RowCoolMachWaterEl = 0,
    RowCoolMachEl = 1,
    RowLight = 2,
    RowAux = 3,
    RowFan = 4,
    RowExtraEl = 5,
    RowPropertySum = 6,
    RowUserAux = 7,
    RowUserLight = 8,
    RowUserSum = 9,
    RowHeatRad = 10,
    RowHeatBatt = 11,
    RowHotWater = 12,
    RowSpecific = 13,
    RowHeatSum = 14,
    RowDistrictCool = 16,
    RowCoolSum = 17,
    RowPropertyAfterSolar = 18,
    RowSolar = 19
};
EnergyTable specificEnergyTable(ResultatClass &result, const EnergyTableInput &in);
// A fuel amount in kWh by the unit of measure ("Wh", "kWh", "MWh", "GWh", any case, blanks trimmed);
// another unit by its energy content.
double fuelAmountKWh(const UnitFuelUse &unit, double amount);

} // namespace qel::compliance
