/*
 * Turns the powers of the last run into formatted table rows. For each unit BuildUnitPowerTable
 * has unitMaxima fill a fresh cube of day type, day part and use, adds that cube to a running sum
 * and lets makeRow format four rows from it; the sum cube then gives the closing row. Index 0 of
 * each dimension is the combined entry, worked out beforehand, so makeRow only picks cells.
 */
#include "results/unit_power_table.h"

#include "common/format_pattern.h"

#include <algorithm>

namespace qel {

namespace {

// MaxPower(day type 0..2, day part 0..2, use 0..3).
using UnitMax = std::array<std::array<std::array<double, 4>, 3>, 3>;

// Columns 1..10: day type and day part of the figure.
constexpr std::array<std::array<int, 2>, 11> kColumnOf = {{
    {0, 0},
    {0, 0},
    {0, 1},
    {0, 2},
    {0, 0},
    {1, 1},
    {1, 2},
    {1, 0},
    {2, 1},
    {2, 2},
    {2, 0},
}};

const char *const kUseTexts[4] = {" Totalt", " Radiatorer", " Ventilation", " Varmvatten"};

double largerSingle(double a, double b) {
    return static_cast<float>(std::max(a, b));
}

// M must come in zeroed: the peaks are only ever raised, so a day type that was not computed stays
// at 0 and a negative power shows as 0.
void unitMaxima(const UnitPowerSource &source, const UnitPowerInputs &in, int u, UnitMax &M) {
    for (int d = 1; d <= 2; ++d) {
        if (!in.computed[d - 1])
            continue;
        for (int t = -100; t <= 100; ++t) {
            for (int p = 1; p <= 2; ++p) {
                // The total is formed within one temperature class before it is compared. Powers
                // of 10, 0 and 2 in one class and 4, 5 and 2 in another give 12, not the 17 that
                // adding the separate peaks would give.
                float sum = 0;
                for (int k = 1; k <= 3; ++k) {
                    const float v = source.powerByUse(d, u, 3 + k, p, t);
                    M[d][p][k] = std::max(M[d][p][k], static_cast<double>(v));
                    sum += v;
                }
                M[d][p][0] = std::max(M[d][p][0], static_cast<double>(sum));
            }
        }
    }
    for (int k = 0; k <= 3; ++k) {
        M[0][1][k] = largerSingle(M[1][1][k], M[2][1][k]);
        M[0][2][k] = largerSingle(M[1][2][k], M[2][2][k]);
        // Reads the two entries set just above, so it must come after them.
        M[0][0][k] = largerSingle(M[0][1][k], M[0][2][k]);
        M[1][0][k] = largerSingle(M[1][1][k], M[1][2][k]);
        M[2][0][k] = largerSingle(M[2][1][k], M[2][2][k]);
    }
}

UnitPowerRow makeRow(int row, int top, const std::string &text, const UnitMax &M, int k,
                     const NumberFormat &format) {
    UnitPowerRow r;
    r.row = row;
    r.top = top;
    r.texts[0] = text;
    for (int j = 1; j <= 10; ++j)
        r.texts[j] = Format(M[kColumnOf[j][0]][kColumnOf[j][1]][k], "0.0", format);
    r.texts[11] = "kW";
    return r;
}

} // namespace

const std::array<int, kUnitPowerColumns> &UnitPowerColumnLefts() {
    static const std::array<int, kUnitPowerColumns> lefts = {120,  3360,  4560,  5640,  6720,  8040,
                                                             9120, 10200, 11400, 12480, 13560, 15000};
    return lefts;
}

const std::array<int, kUnitPowerColumns> &UnitPowerColumnWidths() {
    static const std::array<int, kUnitPowerColumns> widths = {3135, 975, 975, 975, 975, 975,
                                                              975,  975, 975, 975, 975, 975};
    return widths;
}

UnitPowerTable BuildUnitPowerTable(const UnitPowerInputs &in, const UnitPowerSource &source,
                                   const NumberFormat &format) {
    UnitPowerTable table;
    table.wide = in.userSplit == 1 || in.airSplit == 1 || in.hotWaterSplit == 1;
    table.width = table.wide ? 16215 : 7965;
    table.kwLeft = table.wide ? 15000 : 6720;
    const int n = std::min<int>(static_cast<int>(in.unitNames.size()), kUnitPowerMaxUnits);
    // Adds the units' own peaks, which may fall in different classes, so the sum row can exceed
    // the joint power in any single class.
    UnitMax sum{};
    for (int u = 1; u <= n; ++u) {
        UnitMax M{};
        unitMaxima(source, in, u, M);
        for (int d = 0; d <= 2; ++d)
            for (int p = 0; p <= 2; ++p)
                for (int k = 0; k <= 3; ++k)
                    sum[d][p][k] += M[d][p][k];
        const int uses[4] = {1, 2, 3, 0};
        for (int r = 1; r <= 4; ++r) {
            const int k = uses[r - 1];
            // The row number follows the use, the position follows the screen order: for unit 2
            // the radiators are row 9 at top 1775, and the total is row 8 at top 2525, below them.
            table.rows.push_back(makeRow(4 * u + k, 1125 * (u - 1) + 250 * r + 400,
                                         in.unitNames[u - 1] + kUseTexts[k], M, k, format));
        }
    }
    // Without units the sum row is still added, at top 600.
    table.lineTop = 1125 * n + 530;
    table.rows.push_back(makeRow(0, 1125 * n + 600, "Summa effekter", sum, 0, format));
    return table;
}

} // namespace qel
