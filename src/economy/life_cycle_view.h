#pragma once
// What the life-cycle-cost window shows of a MultiCalkyl: the texts, visibility and places of its table,
// its size, the chart grid with its colours, and the window's own steps on the object (accepting a typed
// value with Enter, the back buttons, fetching the figures of the last run). Positions are twips.
#include "common/chart_model.h"
#include "common/number_locale.h"
#include "common/services.h"
#include "economy/life_cycle_calc.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

class UserTexts;

// The 17 input rows of a column, top to bottom.
enum class LcRow {
    energivh,
    EnergyCostH,
    EnergiprisokningH,
    kostnadh,
    energivE,
    EnergyCostE,
    EnergiprisokningE,
    kostnadE,
    energivC,
    EnergyCostC,
    EnergiprisokningC,
    kostnadC,
    EnergiprisokningF,
    kostnadt,
    Kalkylranta,
    Kalkylperiod,
    InvestCost,
};
inline constexpr int kLcRowCount = 17;

// The result labels of a column, top to bottom.
enum class LcResult {
    summakostnad,
    nuvarde,
    NuvardeTotalt,
    RefkostnadDrift,
    RefkostnadNuDrift,
    RefkostnadInvest,
    Refkostnad,
    PayOff
};
inline constexpr int kLcResultCount = 8;

float lcRowValue(const MultiCalkyl &calc, LcRow row, int index);
void setLcRowValue(MultiCalkyl &calc, LcRow row, int index, float value);

struct LcBox {
    std::string text;
    bool written = false; // false: the box keeps the text it had
    bool visible = true;
    bool enabled = true;
};

struct LcColumnView {
    std::string descript;
    bool descriptVisible = true;
    bool setDataVisible = true;
    std::array<LcBox, kLcRowCount> input;
    std::array<LcBox, kLcResultCount> result;
    bool backH = false, backE = false, backC = false;
    std::string setReference;
    bool setReferenceVisible = true;
    std::string destcsk;
    bool destcskVisible = true;
    LcBox &operator[](LcRow r) { return input[static_cast<int>(r)]; }
    const LcBox &operator[](LcRow r) const { return input[static_cast<int>(r)]; }
    LcBox &operator[](LcResult r) { return result[static_cast<int>(r)]; }
    const LcBox &operator[](LcResult r) const { return result[static_cast<int>(r)]; }
};

// The chart's data grid: rows 0 to NrCol; column 0 names the bars, row 0 the series ("*" in the corner),
// the other cells hold each alternative's values for chart choice ShowGraph (1, 2 or 3); the investment,
// named investName, is the last series. Texts 5621, 722, 715, 713, 712, 3660, 3661 and 3662 name the
// series and a lone bar.
ChartDataArray LifeCycleChartGrid(const MultiCalkyl &calc, const std::string &investName,
                                  const UserTexts &texts);
// The stacked bars of that grid with their colours and automatic axes.
void DrawChart(const MultiCalkyl &calc, ChartModel &chart, const std::string &investName,
               const UserTexts &texts);

// What the window needs besides the object.
struct LcViewInputs {
    std::int16_t costSame = 0;
    float energyCostHeat = 0, energyCostElectr = 0, energyCostCool = 0;
    std::string currency = "kr";
    std::string investName;             // the caption of the investment row
    std::array<int, 5> descriptRight{}; // each description box's left edge plus its width
    NumberFormat number;                // the user's decimal sign
};

struct LcView {
    std::array<LcColumnView, 5> column;
    int nrOfSimIndex = 0;
    int diagraphOption = 0;
    int graphView = 0;
    std::string lastExportDir, lastExportName;
    int unitLeft = 0, helpLeft = 0;
    int shapeWidth = 0;
    int width = 0, height = 0;
    bool chartVisible = false;
    int chartLeft = 0;
    std::optional<ChartModel> chart;
    // Left edges of column A's box and of the row caption, for the four groups an equal option may join.
    int periodLeft = 0, periodCaptionLeft = 0;
    int rateLeft = 0, rateCaptionLeft = 0;
    int changeLeft = 0, changeCaptionLeft = 0;
    int priceLeft = 0, priceCaptionLeft = 0;
    bool equalEnergypriceLocked = false; // ticked and disabled: the program prices apply to every alternative
    bool shape45Visible = true;
    bool hideCompareVisible = false;
    std::string heatUnit, heatPriceUnit;
};

// Brings the window into line with the object. Writes the program prices into it when costSame is 1 and
// the equal options' copies, as the window relies on; never calculates.
LcView SetForm(MultiCalkyl &calc, const LcViewInputs &in, const UserTexts &texts);

// The energies a typed yearly cost replaced, per column: heat, electricity, cooling (MWh).
struct LcSavedEnergy {
    float heat = 0, electricity = 0, cooling = 0;
};
using LcSavedEnergies = std::array<LcSavedEnergy, 6>;

// Enter in the box of row at column index: a cost row first keeps the energy it replaces and marks it; the
// text is read with either decimal sign; an equal price or real change is spread from this column. The
// caller then calculates and refreshes.
void AcceptEntry(MultiCalkyl &calc, LcSavedEnergies &saved, LcRow row, int index, std::string_view text,
                 const Services &services);

enum class LcKind { heat, electricity, cooling };
// A back button: the energy the typed cost replaced comes back.
void RestoreEnergy(MultiCalkyl &calc, const LcSavedEnergies &saved, LcKind kind, int index);

// The figures of the last run that a fetch takes.
struct LcProductionUnit {
    double yearlyAmount = 0; // in the unit's own unit of measure
    std::string fuelSortText;
    float price = 0;
};
struct LcRunFigures {
    double elTotal = 0, coolMachDi = 0, coolMachWaterDi = 0, totalHeat = 0; // Wh per m² of heated floor area
    float heatedArea = 0;                                                   // m²
    std::vector<LcProductionUnit> units;
};
// Program settings a fetch changes; they are written only when the window is closed with OK.
struct LcPendingSettings {
    std::optional<std::int16_t> costSame;
    std::optional<float> energyCostHeat;
};
struct LcFetchOutcome {
    bool fetched = false; // false: no production unit to fetch from, nothing changed
};
// Fetches the run's figures into column index. costSame and energyCostHeat are the program's settings as
// the window sees them (pending changes included).
LcFetchOutcome FetchRunFigures(MultiCalkyl &calc, int index, const LcRunFigures &run, std::int16_t costSame,
                               float energyCostHeat, LcPendingSettings &pending);

} // namespace qel
