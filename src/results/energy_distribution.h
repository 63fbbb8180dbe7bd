#pragma once
// The energy distribution: how the heat of the last calculation divides among the parts of the envelope,
// the air leakage and the ventilation, as the window, its printout and its copies show it. Values are
// shares (%) of transmission + leakage (+ ventilation, when counted), or the stored energies (Wh/m², year)
// themselves. The result case TypeData is the first index of Transmission, Vent and OfriVent: the part
// (1 heat lost, 2 heat gained, 0 combined). The model only reads the result set.
#include "common/chart_model.h"
#include "common/number_locale.h"

#include <array>
#include <functional>
#include <string>

namespace qel {

class ResultatClass;

// What the distribution reads of a result set, never creating or writing a quantity: Wh/m², year.
class EnergySource {
public:
    virtual ~EnergySource() = default;
    virtual float transmission(int part, int unit, int dayPart) const = 0;
    virtual float leakage(int part, int dayPart) const = 0;
    virtual float ventilation(int part, int dayPart) const = 0;
};

// The result set's stored quantities; a quantity never stored reads 0.
class ResultatEnergySource : public EnergySource {
public:
    explicit ResultatEnergySource(ResultatClass &R) : R_(R) {}
    float transmission(int part, int unit, int dayPart) const override;
    float leakage(int part, int dayPart) const override;
    float ventilation(int part, int dayPart) const override;

private:
    ResultatClass &R_;
};

struct EnergyDistributionOptions {
    bool Detail = false; // detailed table (rows 7 to 28) and the seven-series chart
    bool DayP = false;   // day, night and total columns
    bool ABS_CH = false; // stored energies instead of shares
    bool Vent = true;    // ventilation counted
    int TypeData = 1;    // the part: 1 heat lost, 2 heat gained, 0 combined
};

inline constexpr int kDistributionRows = 29;
// Value columns of a row.
enum DistributionColumn { DayColumn = 0, NightColumn = 1, TotalColumn = 2 };

// The captions of the window's labels, by language text.
struct EnergyDistributionTexts {
    std::array<std::string, kDistributionRows> Benamning; // row names
    std::array<std::string, 4> ub1;                       // walls, windows, doors, roof headings
    std::string Dag, Natt, Totalt;                        // column headings
};
// The text numbers of the row names (rows 0 to 28) and the group headings.
const std::array<int, kDistributionRows> &DistributionRowTextNumbers();
const std::array<int, 4> &DistributionGroupTextNumbers();
// The captions from a text lookup.
EnergyDistributionTexts DistributionTexts(const std::function<std::string(int)> &text);

struct EnergyDistribution {
    EnergyDistributionOptions options;
    EnergyDistributionTexts texts;
    // The value labels: "*" until a value is computed.
    std::array<std::array<std::string, 3>, kDistributionRows> values;
    int DroppedColumns = 0;      // 1 when ventilation is not counted: its column is left out
    ChartDataArray ChartTable;   // the main chart's table (captions written by the chart set-up)
    ChartDataArray PieTable;     // the small chart: transmission, ventilation, leakage (overview only)
    double PieStartAngle = -180; // degrees
    bool baseGuarded = false;    // the base was 0: no value computed
};

// ResV: a value's text: with ABS_CH "00" and " *"; else 0 "0", above 0.1 "0.0%", otherwise "0.00%".
std::string ResV(float value, bool ABS_CH, const NumberFormat &format);

// DrawAll's values for the options. A base whose magnitude is at most 1e-20 computes nothing: every value
// label shows "*" and the chart cells stay empty.
EnergyDistribution DrawEnergyDistribution(const EnergySource &source, const EnergyDistributionOptions &o,
                                          const EnergyDistributionTexts &texts, const NumberFormat &format);

// ställgraf: the series captions into the table (corner "+"), the table into the chart, its type,
// stacking, legend off, value scale and the series fills. Without ventilation every series is the one of
// the next higher column of the full table.
void SetUpDistributionChart(EnergyDistribution &d, ChartModel &chart);
// The small chart: its table as the chart's data.
void SetUpDistributionPie(const EnergyDistribution &d, ChartModel &chart);

// The rows a selected series of the main chart highlights (none: empty), series counted from 1.
std::vector<int> RowsOfSeries(const EnergyDistribution &d, int series);
// The overview row a slice of the small chart highlights, slice from 1; -1 none.
int RowOfSlice(const EnergyDistribution &d, int slice);

// The four copy texts, chosen by Detail and DayP: copytext1 (overview, day and night), copytext11
// (overview, totals), copytext2 (detail, day and night), copytext21 (detail, totals).
std::string DistributionCopyText(const EnergyDistribution &d);
std::string copytext1(const EnergyDistribution &d);
std::string copytext11(const EnergyDistribution &d);
std::string copytext2(const EnergyDistribution &d);
std::string copytext21(const EnergyDistribution &d);

// The look of each overview legend box (rows 0 to 6) and detailed bar (7 to 14): back colour (a Windows
// colour number) and fill style (0 solid, 1 transparent, 2 horizontal, 3 vertical, 5 downward diagonal,
// 6 cross-hatch).
struct LegendLook {
    std::int32_t backColor = 0;
    int fillStyle = 1;
    std::int32_t fillColor = 0;
};
const std::array<LegendLook, 15> &DistributionLegend();

} // namespace qel

namespace qel {

// The detailed panel's design positions in twips (tops and heights), which the window lays out and the
// printout turns into centimetres: y = (top - 5760) / 600 + 18.
struct DistributionDetailLayout {
    std::array<int, kDistributionRows> rowTop{};            // rows 7 to 28 (0 for 0 to 6)
    std::array<int, 4> groupTop{};                          // ub1(0..3)
    std::array<std::array<int, 2>, 15> barTopHeight{};      // Shape(7..14)
    std::array<int, 5> ruleY{};                             // Line1 to Line5
    std::array<std::array<int, 2>, 3> separatorTopHeight{}; // Shape1(0..2)
};
const DistributionDetailLayout &DetailLayout();
// The overview rows' tops in twips (rows 0 to 6).
const std::array<int, 7> &OverviewRowTops();

} // namespace qel
