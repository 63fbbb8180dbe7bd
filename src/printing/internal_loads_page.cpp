/*
 * Prints a block per room type, each with three load kinds of three rows: load, simultaneity
 * factor and their product. While drawPage walks the blocks it adds the products into kindSums,
 * and the foot rows are printed from these once the last block is done. The sums live only for one
 * call, so they cover just the room types first to last. Vertical places are counted in rows,
 * which rowTop and nameTop turn into centimetres for the headings.
 */
#include "printing/internal_loads_page.h"

#include "platform/vb.h"
#include "printing/labelled_fields.h"
#include "printing/page_helpers.h"
#include "printing/value_row.h"
#include "settings/program_settings.h"

#include <array>
#include <string>

namespace qel {

namespace {

// The four columns (a, b), in the order they stand: (1, 1), (2, 1), (1, 2), (2, 2).
constexpr std::array<std::array<int, 2>, 4> kColumns{{{1, 1}, {2, 1}, {1, 2}, {2, 2}}};
using Columns = std::array<float, 4>;

const std::string kLoadUnit = "[W/m²]";

// Rows of 0.6 cm from 6.7 cm, or from 6.5 cm for the names and the sub-column headings.
double rowTop(float r) {
    // Row 0 is at 6.7 cm and rows may be negative: -2 gives 5.5 cm.
    return 0.6 * static_cast<double>(r) + 6.7;
}
double nameTop(float r) {
    return 0.6 * static_cast<double>(r) + 6.5;
}

void text(PrintJob &job, const std::string &label, double x, double y, double size, bool bold) {
    PrintLabelValueField(job, PlainField(label, x, y, 4, 0.6, size, size, bold));
}

void tableRow(PrintJob &job, const std::string &label, const Columns &values, const std::string &unit,
              float row, bool framed) {
    ValueRow r;
    r.decimals = 2;
    r.mode = kValueOrEmpty;
    r.label = label;
    SetRowValues(r, values);
    r.unit = unit;
    r.halfAndStyle = framed ? 1 : 0;
    r.valueStart = 8;
    r.valueEnd = 18;
    r.row = row;
    r.labelSize = 8;
    r.valueSize = 8;
    r.height = 0.4;
    PrintValueRow(job, r);
}

void drawPage(PrintJob &job, const Project &p, std::int16_t U, int first, int last) {
    YieldToUi(job);
    const PrintNotices &n = job.notices();
    // Both label lists are indexed by load kind minus one. The sum texts do not run in number
    // order, so keep each at the place of its kind.
    const std::string kindLabels[3] = {n.text(2642), n.text(2643), n.text(2644)};
    const std::string sumLabels[3] = {n.text(2670), n.text(2672), n.text(2671)};
    std::array<Columns, 3> kindSums{};
    Columns totals{};
    const std::string sign = job.popt().decimalSign();

    for (int i = first; i <= last; ++i) {
        // Blocks are 8.3 rows apart, or 4.98 cm. The fourth starts at row 22.9 and its last table
        // row is 30.47, just above the first sum at 32.25; a fifth would run into the sums.
        const float r0 = vb::toSingle(8.3 * (i - first) - 2);
        // Tests the last room type's number, not how many are printed: a page with room type 5
        // alone still gets its heading, and only a page ending at room type 1 goes without.
        if (last > 1)
            text(job,
                 n.text(2641) + std::to_string(i) + " (" + vb::CStr(vb::Int(p.Lv_diff_area(i)), sign) +
                     n.text(2673),
                 1.5, rowTop(r0), 12, true);
        text(job, n.text(2662), 10, rowTop(r0), 8, false);
        text(job, n.text(2661), 15, rowTop(r0), 8, false);
        const float r1 = r0 + 1;
        if (last > 1)
            text(job, p.Ps_Typename(i), 1.5, nameTop(r1), 8, true);
        text(job, n.text(1022), 8.7, nameTop(r1), 8, false);
        text(job, n.text(1023), 11.2, nameTop(r1), 8, false);
        text(job, n.text(1022), 13.7, nameTop(r1), 8, false);
        text(job, n.text(1023), 16.3, nameTop(r1), 8, false);

        for (int j = 1; j <= 3; ++j) {
            // Kinds are 2.16 rows apart and their three rows 0.75 apart, which leaves a slightly
            // wider step, 0.66 + 0.75 against 0.75 + 0.75, only in offset terms: kind 2 starts at
            // 3.91 where kind 1 ended at 3.25.
            const float base = vb::toSingle(static_cast<double>(r0) + 2.16 * (j - 1));
            Columns load{}, simultaneity{}, product{};
            for (std::size_t c = 0; c < kColumns.size(); ++c) {
                const auto [a, b] = kColumns[c];
                load[c] = p.Lv_Load(U, j, a, b, i);
                simultaneity[c] = p.Lv_SamEne(U, j, a, b, i);
                // A load of 10 with a factor of 0.5 counts as 5, here and in the sums.
                product[c] = simultaneity[c] * load[c];
                kindSums[j - 1][c] += product[c];
            }
            tableRow(job, kindLabels[j - 1], load, kLoadUnit, base + 1.75f, true);
            tableRow(job, n.text(2647), simultaneity, "[-]", base + 2.5f, true);
            tableRow(job, n.text(2674), product, kLoadUnit, base + 3.25f, false);
        }
    }
    // The totals build up in the same loop that prints the kinds, so the total row has to follow
    // it.
    for (int j = 1; j <= 3; ++j) {
        for (std::size_t c = 0; c < totals.size(); ++c)
            totals[c] += kindSums[j - 1][c];
        tableRow(job, sumLabels[j - 1], kindSums[j - 1], kLoadUnit, 31.5f + 0.75f * j, true);
    }
    tableRow(job, n.text(2573), totals, kLoadUnit, 34.5f, false);
}

} // namespace

void PrintInternalLoadsPage(PrintJob &job, const Project &p, std::int16_t USERDAY_I, int first, int last) {
    DrawPageOrShowError(job, "PRINTOUT INTERNALUSE 98", [&] { drawPage(job, p, USERDAY_I, first, last); });
}

} // namespace qel
