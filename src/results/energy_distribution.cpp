/*
 * Turns a result set's energies into the labels, chart tables, series looks and copy texts of a
 * breakdown by envelope part, leakage and ventilation. DrawEnergyDistribution reads an
 * EnergySource and fills an EnergyDistribution, which the chart, highlight and copy functions then
 * take, so it has to run before them. The options travel inside that structure, and its
 * DroppedColumns converts between full-table columns and those present in the chart. Rows 0 to 6
 * belong to the overview and 7 to 28 to the detail; full columns run from 1, with ventilation
 * first.
 */
#include "results/energy_distribution.h"

#include "common/format_pattern.h"
#include "results/resultat_class.h"

#include <cmath>

namespace qel {

namespace {

// Packs red into the low byte, then green and blue: rgb(255, 128, 0) gives 255 + 128 * 256 =
// 33023. Each part has to stay within 0 to 255 or it spills into the next.
constexpr std::int32_t rgb(int r, int g, int b) {
    return r + g * 256 + b * 65536;
}

float storedEne(ResultatClass &R, const UnitKey &key, int dayPart) {
    const FysikalClass *q = R.stored(key);
    return q ? q->Ene(dayPart) : 0.0f;
}

// Where a row's value comes from: a transmission unit (0 to 24), or the leakage (-2) or ventilation (-1);
// the overview's windows-and-doors row adds units 11 and 16 (unit 116); column is the full table's.
struct Item {
    int row;
    int unit;
    int column; // 0: none
};
// These lie outside the unit numbers 0 to 24, so itemEnergy has to resolve them before anything is
// used as a transmission unit.
constexpr int kLeakage = -2, kVentilation = -1, kWindowsAndDoors = 116;

// Unit 0 is the transmission total and carries column 0: stacking it beside its own parts would
// count the same heat twice.
constexpr std::array<Item, 7> kOverview{{{0, 6, 6},
                                         {1, kWindowsAndDoors, 5},
                                         {2, 1, 4},
                                         {3, 24, 3},
                                         {4, 0, 0},
                                         {5, kLeakage, 2},
                                         {6, kVentilation, 1}}};
// The east rows (16, 20, 26) read units 3, 8, 13 and the west rows (15, 19, 25) units 4, 9, 14.
constexpr std::array<Item, 22> kDetail{
    {{14, 2, 0},  {16, 3, 0},  {15, 4, 0},       {17, 5, 0},          {13, 6, 7},  {18, 7, 0},
     {20, 8, 0},  {19, 9, 0},  {21, 10, 0},      {12, 11, 6},         {24, 12, 0}, {26, 13, 0},
     {25, 14, 0}, {27, 15, 0}, {23, 16, 5},      {11, 1, 4},          {22, 22, 0}, {28, 23, 0},
     {10, 24, 3}, {9, 0, 0},   {8, kLeakage, 2}, {7, kVentilation, 1}}};

float itemEnergy(const EnergySource &s, int part, int unit, int dayPart) {
    switch (unit) {
    case kLeakage:
        return s.leakage(part, dayPart);
    case kVentilation:
        return s.ventilation(part, dayPart);
    // The overview folds units 11 and 16 into one row, while kDetail charts them apart in columns
    // 6 and 5.
    case kWindowsAndDoors:
        return s.transmission(part, 11, dayPart) + s.transmission(part, 16, dayPart);
    default:
        return s.transmission(part, unit, dayPart);
    }
}

// The percentage base (or 1 for stored energies): always the totals.
float baseOf(const EnergySource &s, const EnergyDistributionOptions &o) {
    // Dividing by 1 leaves the energies as they are, and 1 passes usable, so in this mode the
    // guard never blocks a value.
    if (o.ABS_CH)
        return 1.0f;
    // Day part 0 is used even for the day and night passes, so their shares are fractions of the
    // whole. With transmission 60, leakage 20 and ventilation 20 the base is 1.0 and transmission
    // shows 60%; without ventilation it is 0.8 and the same 60 shows 75%.
    float sum = s.transmission(o.TypeData, 0, 0) + s.leakage(o.TypeData, 0);
    if (o.Vent)
        sum += s.ventilation(o.TypeData, 0);
    return sum / 100.0f;
}

// The magnitude is compared, so a negative base still divides; a NaN base fails the comparison and
// is treated like 0.
bool usable(float base) {
    return std::fabs(base) > 1e-20f;
}

struct Fill {
    BrushStyle style;
    int pattern;
    ChartColor patternColor;
    ChartColor fill;
};
// By full column, from 1: the detailed and the simple breakdown.
const std::array<Fill, 7> kDetailFills{{{BrushStyle::Solid, 13, {0, 0, 0}, {255, 0, 0}},
                                        {BrushStyle::Pattern, 14, {192, 0, 0}, {255, 192, 192}},
                                        {BrushStyle::Solid, 13, {0, 0, 0}, {0, 255, 0}},
                                        {BrushStyle::Solid, 12, {0, 0, 0}, {128, 64, 0}},
                                        {BrushStyle::Pattern, 12, {0, 0, 0}, {255, 128, 0}},
                                        {BrushStyle::Pattern, 15, {0, 0, 0}, {255, 255, 0}},
                                        {BrushStyle::Pattern, 11, {0, 0, 0}, {0, 0, 255}}}};
// One entry shorter than the detailed set, because windows and doors share column 5 here; the
// walls move from column 7 to 6 and keep their blue.
const std::array<Fill, 6> kSimpleFills{{{BrushStyle::Solid, 13, {0, 0, 0}, {255, 0, 0}},
                                        {BrushStyle::Pattern, 14, {192, 0, 0}, {255, 192, 192}},
                                        {BrushStyle::Solid, 13, {0, 0, 0}, {0, 255, 0}},
                                        {BrushStyle::Solid, 12, {0, 0, 0}, {255, 128, 0}},
                                        {BrushStyle::Pattern, 15, {0, 0, 0}, {255, 255, 0}},
                                        {BrushStyle::Pattern, 11, {0, 0, 0}, {0, 0, 255}}}};

const std::string kTab = "\t";
const std::string kCrLf = "\r\n";

// Tabs part the fields and CR LF ends the row, so pasted text falls into columns. A label without
// a value is copied as its "*".
std::string MyText1(const EnergyDistribution &d, int n) {
    const auto &v = d.values.at(static_cast<size_t>(n));
    return d.texts.Benamning.at(static_cast<size_t>(n)) + kTab + v[DayColumn] + kTab + v[NightColumn] + kTab +
           v[TotalColumn] + kTab + "[%]" + kCrLf;
}

std::string MyText2(const EnergyDistribution &d, int n) {
    return d.texts.Benamning.at(static_cast<size_t>(n)) + kTab +
           d.values.at(static_cast<size_t>(n))[TotalColumn] + kTab + "[%]" + kCrLf;
}

std::string headingLine(const EnergyDistribution &d) {
    return kTab + d.texts.Dag + kTab + d.texts.Natt + kTab + d.texts.Totalt + kCrLf;
}

std::string detailRows(const EnergyDistribution &d, std::string (*row)(const EnergyDistribution &, int)) {
    std::string s;
    const auto group = [&](int g, std::initializer_list<int> rows) {
        // A negative g means rows without a heading, and it has to be tested before the cast,
        // which would turn -1 into a huge index.
        if (g >= 0)
            s += d.texts.ub1.at(static_cast<size_t>(g)) + kCrLf;
        for (int r : rows)
            s += row(d, r);
    };
    group(0, {14, 15, 16, 17, 13});
    group(1, {18, 19, 20, 21, 12});
    group(2, {24, 25, 26, 27, 23});
    group(-1, {11});
    group(3, {22, 28, 10});
    group(-1, {9, 8, 7});
    return s;
}

std::string overviewRows(const EnergyDistribution &d, std::string (*row)(const EnergyDistribution &, int)) {
    return row(d, 0) + row(d, 1) + row(d, 2) + row(d, 3) + kCrLf + row(d, 4) + kCrLf + row(d, 5) + kCrLf +
           row(d, 6);
}

} // namespace

float ResultatEnergySource::transmission(int part, int unit, int dayPart) const {
    return storedEne(R_, UnitKey::of(ComponentId::Transmission, part, unit), dayPart);
}
float ResultatEnergySource::leakage(int part, int dayPart) const {
    return storedEne(R_, UnitKey::of(ComponentId::OfriVent, part), dayPart);
}
float ResultatEnergySource::ventilation(int part, int dayPart) const {
    return storedEne(R_, UnitKey::of(ComponentId::Vent, part), dayPart);
}

const std::array<int, kDistributionRows> &DistributionRowTextNumbers() {
    static const std::array<int, kDistributionRows> numbers{
        7303, 7304, 7305, 7306, 7307, 7308, 7309, // overview
        7309, 7308, 7307, 7325, 7305, 7321, 7320, // 7..13
        620,  619,  618,  617,                    // walls by direction
        620,  619,  618,  617,                    // windows
        7323, 7322,                               // 22 roof construction, 23 doors total
        620,  619,  618,  617,                    // doors
        7324};                                    // 28 roof windows
    return numbers;
}

const std::array<int, 4> &DistributionGroupTextNumbers() {
    static const std::array<int, 4> numbers{7303, 7318, 7319, 7306};
    return numbers;
}

EnergyDistributionTexts DistributionTexts(const std::function<std::string(int)> &text) {
    EnergyDistributionTexts t;
    // The lookup runs once per row, repeats included: 7309 is fetched for row 6 and again for row
    // 7. An empty std::function throws std::bad_function_call here.
    for (int r = 0; r < kDistributionRows; ++r)
        t.Benamning[static_cast<size_t>(r)] = text(DistributionRowTextNumbers()[static_cast<size_t>(r)]);
    for (int g = 0; g < 4; ++g)
        t.ub1[static_cast<size_t>(g)] = text(DistributionGroupTextNumbers()[static_cast<size_t>(g)]);
    t.Dag = text(481);
    t.Natt = text(480);
    t.Totalt = text(479);
    return t;
}

std::string ResV(float value, bool ABS_CH, const NumberFormat &format) {
    // Tested first, so a stored energy of 0 keeps the two-digit pattern instead of the bare "0"
    // below.
    if (ABS_CH)
        return Format(value, "00", format) + " *";
    if (value == 0)
        return "0";
    // The limit is strict and one-sided: 12.34 becomes "12.3%" and 0.04 "0.04%", and a negative
    // share also takes two decimals.
    if (value > 0.1f)
        return Format(value, "0.0", format) + "%";
    return Format(value, "0.00", format) + "%";
}

EnergyDistribution DrawEnergyDistribution(const EnergySource &source, const EnergyDistributionOptions &o,
                                          const EnergyDistributionTexts &texts, const NumberFormat &format) {
    EnergyDistribution d;
    d.options = o;
    d.texts = texts;
    // Only labels reached by fill change later, so the rows of the other view, the day and night
    // columns without DayP, and an uncounted ventilation keep the "*".
    for (auto &row : d.values)
        row.fill("*");
    d.DroppedColumns = o.Vent ? 0 : 1;
    const float base = baseOf(source, o);
    d.baseGuarded = !usable(base);

    // The small chart of the overview: transmission, ventilation (when counted) and leakage.
    if (!o.Detail) {
        // The slices lie in columns 1 to 3 of row 0; without ventilation, leakage moves up to
        // column 2. RowOfSlice relies on this order.
        d.PieTable.ReDim(0, 3 - d.DroppedColumns);
        d.PieTable.at(0, 0) = std::string(" - ");
        if (usable(base)) {
            d.PieTable.at(0, 1) = static_cast<double>(source.transmission(o.TypeData, 0, 0) / base);
            const double leak = source.leakage(o.TypeData, 0) / base;
            if (o.Vent) {
                d.PieTable.at(0, 2) = static_cast<double>(source.ventilation(o.TypeData, 0) / base);
                d.PieTable.at(0, 3) = leak;
            } else {
                d.PieTable.at(0, 2) = leak;
            }
            // One percent spans 3.6 degrees, so 1.8 per percent is half the leakage slice: a share
            // of 20 covers 72 degrees and moves the start from -180 to -216.
            d.PieStartAngle = -180 - 1.8 * leak;
        }
    }

    // Leaving out ventilation shrinks the 7 detailed or 6 overview columns to 6 or 5. Row 0 and
    // column 0 hold captions.
    const int lastColumn = (o.Detail ? 7 : 6) - d.DroppedColumns;
    d.ChartTable.ReDim(o.DayP ? 3 : 1, lastColumn);
    // (caption, part, value column, table row)
    struct Pass {
        std::string caption;
        int dayPart;
        int column;
        int row;
    };
    std::vector<Pass> passes;
    // The total is day part 0 but is charted last, so day parts 1, 2, 0 go to table rows 1, 2, 3.
    if (o.DayP)
        passes = {
            {texts.Dag, 1, DayColumn, 1}, {texts.Natt, 2, NightColumn, 2}, {texts.Totalt, 0, TotalColumn, 3}};
    else
        passes = {{"Total", 0, TotalColumn, 1}};
    for (const Pass &p : passes) {
        d.ChartTable.at(p.row, 0) = p.caption;
        // The caption is already written, so an unusable base leaves a named bar with empty cells.
        if (!usable(base))
            continue;
        const auto fill = [&](const Item &item) {
            // Ventilation is full column 1, and the shift below would put it at 0, over the
            // caption. With it skipped, the lowest column is leakage at 2 - 1 = 1.
            if (!o.Vent && item.unit == kVentilation)
                return; // left out
            const float value = itemEnergy(source, o.TypeData, item.unit, p.dayPart) / base;
            if (item.column > 0)
                d.ChartTable.at(p.row, item.column - d.DroppedColumns) = static_cast<double>(value);
            d.values[static_cast<size_t>(item.row)][static_cast<size_t>(p.column)] =
                ResV(value, o.ABS_CH, format);
        };
        if (o.Detail)
            for (const Item &item : kDetail)
                fill(item);
        else
            for (const Item &item : kOverview)
                fill(item);
    }
    return d;
}

void SetUpDistributionChart(EnergyDistribution &d, ChartModel &chart) {
    const EnergyDistributionOptions &o = d.options;
    const auto &B = d.texts.Benamning;
    // Both lists are indexed by full column, so entry 0 is never picked, and the overview's is
    // padded at 7 to give the two one type. Detail without ventilation has 6 columns, and c = 6
    // picks entry 7, the walls.
    const std::array<std::string, 8> detailCaptions{"",    B[7],           B[8],           d.texts.ub1[3],
                                                    B[11], d.texts.ub1[2], d.texts.ub1[1], d.texts.ub1[0]};
    const std::array<std::string, 8> simpleCaptions{"", B[6], B[5], B[3], B[2], B[1], B[0], ""};
    const int last = d.ChartTable.lastColumn();
    d.ChartTable.at(0, 0) = std::string("+");
    for (int c = last; c >= 1; --c)
        d.ChartTable.at(0, c) =
            (o.Detail ? detailCaptions : simpleCaptions)[static_cast<size_t>(c + d.DroppedColumns)];
    chart.setChartData(d.ChartTable);
    chart.setRowCount(o.DayP ? 3 : 1);
    chart.chartType = ChartType::Bar2D;
    chart.showLegend = false;
    chart.stacking = true;
    // Shares are percentages of the total, so their axis can end at 100; energies have no such
    // fixed top.
    if (o.ABS_CH) {
        chart.valueScale.Auto = true;
    } else {
        chart.valueScale.Auto = false;
        chart.valueScale.Maximum = 100;
        chart.valueScale.MajorDivision = 5;
        chart.valueScale.MinorDivision = 2;
    }
    chart.valueScale.Minimum = 0;
    for (int c = last; c >= 1; --c) {
        // Fills count from 0 and full columns from 1, hence the - 1: without ventilation, series 1
        // takes entry 1, the leakage look.
        const Fill &f = o.Detail ? kDetailFills.at(static_cast<size_t>(c + d.DroppedColumns - 1))
                                 : kSimpleFills.at(static_cast<size_t>(c + d.DroppedColumns - 1));
        SeriesLook &s = chart.series(c);
        s.brushStyle = f.style;
        s.pattern = f.pattern;
        s.patternColor = f.patternColor;
        s.fillColor = f.fill;
        s.edgeColor = {0, 0, 0};
    }
}

void SetUpDistributionPie(const EnergyDistribution &d, ChartModel &chart) {
    // Only the overview dimensions PieTable, so in detail the chart's data is left alone. An
    // unusable base still passes, with a table holding just the corner text.
    if (d.PieTable.lastRow() < 0)
        return;
    chart.setChartData(d.PieTable);
}

std::vector<int> RowsOfSeries(const EnergyDistribution &d, int series) {
    // Without ventilation, series 1 becomes full column 2 and yields the leakage rows 5 and 8. For
    // columns 1 to 4 the pair is the overview row and its detailed counterpart, whatever Detail
    // says.
    const int full = series + d.DroppedColumns;
    switch (full) {
    case 1:
        return {6, 7};
    case 2:
        return {5, 8};
    case 3:
        return {3, 10};
    case 4:
        return {2, 11};
    case 5:
        return d.options.Detail ? std::vector<int>{23} : std::vector<int>{1, 23};
    case 6:
        return d.options.Detail ? std::vector<int>{1, 12} : std::vector<int>{0};
    case 7:
        return d.options.Detail ? std::vector<int>{0, 13} : std::vector<int>{};
    default:
        return {};
    }
}

int RowOfSlice(const EnergyDistribution &d, int slice) {
    if (slice == 1)
        return 4;
    if (slice == 2)
        return d.options.Vent ? 6 : 5;
    // Without ventilation there are just two slices, so 3 falls through to -1.
    if (slice == 3 && d.options.Vent)
        return 5;
    return -1;
}

std::string copytext1(const EnergyDistribution &d) {
    return headingLine(d) + kCrLf + overviewRows(d, MyText1);
}
std::string copytext11(const EnergyDistribution &d) {
    return overviewRows(d, MyText2);
}
std::string copytext2(const EnergyDistribution &d) {
    return headingLine(d) + detailRows(d, MyText1);
}
std::string copytext21(const EnergyDistribution &d) {
    return detailRows(d, MyText2);
}

std::string DistributionCopyText(const EnergyDistribution &d) {
    if (d.options.Detail)
        return d.options.DayP ? copytext2(d) : copytext21(d);
    return d.options.DayP ? copytext1(d) : copytext11(d);
}

// Entries 0 to 13 carry the number of their row, but the doors bar is entry 14 while the doors
// total is row 23, so a row number cannot always index this array.
const std::array<LegendLook, 15> &DistributionLegend() {
    static const std::array<LegendLook, 15> looks{{
        {rgb(0, 0, 255), 2, 0},                      // 0 walls
        {rgb(255, 255, 0), 6, 0},                    // 1 windows and doors
        {rgb(255, 128, 0), 0, rgb(128, 64, 0)},      // 2 floor
        {rgb(0, 255, 0), 1, 0},                      // 3 roof
        {rgb(128, 128, 128), 0, rgb(128, 128, 128)}, // 4 transmission total
        {rgb(255, 192, 192), 5, rgb(192, 0, 0)},     // 5 leakage
        {rgb(0, 0, 192), 0, rgb(255, 0, 0)},         // 6 ventilation
        {rgb(0, 0, 192), 0, rgb(255, 0, 0)},         // 7 ventilation
        {rgb(255, 192, 192), 5, rgb(192, 0, 0)},     // 8 leakage
        {rgb(128, 128, 128), 0, rgb(128, 128, 128)}, // 9 total
        {rgb(0, 255, 0), 1, 0},                      // 10 roof
        {rgb(128, 64, 0), 1, 0},                     // 11 floor
        {rgb(255, 255, 0), 6, 0},                    // 12 windows
        {rgb(0, 0, 255), 2, 0},                      // 13 walls
        {rgb(255, 128, 0), 3, 0},                    // 14 doors
    }};
    return looks;
}

} // namespace qel

namespace qel {

const DistributionDetailLayout &DetailLayout() {
    // The lambda runs once, on the first call. Rows it does not list keep the 0 from
    // value-initialisation.
    static const DistributionDetailLayout layout = [] {
        DistributionDetailLayout l;
        const std::pair<int, int> rows[] = {
            {14, 420},  {16, 720},  {15, 1020}, {17, 1320}, {13, 1620}, {18, 2160}, {20, 2460}, {19, 2760},
            {21, 3060}, {12, 3360}, {24, 3900}, {26, 4200}, {25, 4500}, {27, 4800}, {23, 5100}, {11, 5460},
            {22, 6000}, {28, 6300}, {10, 6600}, {9, 7080},  {8, 7560},  {7, 8040}};
        for (auto [row, top] : rows)
            l.rowTop[static_cast<size_t>(row)] = top;
        // Each heading lies 240 twips above the first row of its group, as 180 does above row 14
        // at 420.
        l.groupTop = {180, 1920, 3660, 5760};
        l.barTopHeight[7] = {7980, 315};
        l.barTopHeight[8] = {7500, 315};
        l.barTopHeight[9] = {7020, 315};
        l.barTopHeight[10] = {5820, 1035};
        l.barTopHeight[11] = {5400, 315};
        l.barTopHeight[12] = {1920, 1635};
        l.barTopHeight[13] = {240, 1575};
        l.barTopHeight[14] = {3660, 1635};
        // Each rule lies 60 twips above a row: 1560 over row 13 at 1620, then rows 12, 23, 10 and
        // 11. Moving such a row means moving its rule too.
        l.ruleY = {1560, 3300, 5040, 6540, 5400};
        l.separatorTopHeight = {{{6960, 75}, {7440, 75}, {7920, 75}}};
        return l;
    }();
    return layout;
}

const std::array<int, 7> &OverviewRowTops() {
    // Rows 0 to 3 follow at 300 twips; the wider steps of 780, 540 and 540 fall where overviewRows
    // writes its empty lines.
    static const std::array<int, 7> tops{1140, 1440, 1740, 2040, 2820, 3360, 3900};
    return tops;
}

} // namespace qel
