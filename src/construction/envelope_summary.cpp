/*
 * Builds the envelope table column by column and prints it. The bridge sums are recomputed first,
 * then each part's areas and U-values are entered, the derived rows worked out, and the sum column
 * formed from the finished parts. Last, each cell is marked as shown or hidden; printing reads
 * only the finished table and recalculates nothing.
 */
#include "construction/envelope_summary.h"

#include "construction/number_texts.h"
#include "construction/um_class.h"

#include <cmath>

namespace qel {

EnvelopeSummaryTable fillEnvelopeSummary(const EnvelopeValues &w, UmClass &bridges) {
    using R = EnvelopeSummaryTable;
    EnvelopeSummaryTable t;
    auto &v = t.value;
    // This has to come before the part calls, which read bridge areas from the same object.
    bridges.IntegratedCalc(1, w);

    auto part = [&](int n, double O, double B, double C, double D, double E, double F) {
        v[R::K][n] = bridges.Area_Bridge_Direction_Area(n);
        v[R::O][n] = O;
        v[R::B][n] = B;
        v[R::C][n] = C;
        v[R::D][n] = D;
        v[R::E][n] = E;
        v[R::F][n] = F;
    };
    // The roof has no doors: area 0 with U-value -1, so the product adds nothing to its UA. The
    // slab gets the same for windows and doors.
    part(0, w.Roof(0), w.Roof(2), w.Roof(3), w.Roof(6), 0, -1);
    for (int d = 0; d <= 3; ++d)
        part(d + 1, w.Wall(d, 0), w.Wall(d, 2), w.Window(d, 0), w.Window(d, 2), w.PortArea(d), w.PortUVal(d));
    part(5, w.Base(0), w.Base(2), 0, -1, 0, -1);

    for (int n = 0; n <= 5; ++n) {
        const double O = v[R::O][n];
        // A wall of 50 m² with 8 m² windows, 2 m² doors and 1 m² bridges leaves 39 m². A negative
        // rest only raises the flag; the value stays in the table.
        v[R::A][n] = O - v[R::C][n] - v[R::E][n] - v[R::K][n];
        if (v[R::A][n] < 0)
            t.deductionsExceedArea = true;
        // The walls' test is looser than the others', so a wall of a few mm² still gets its UA.
        const bool hasArea = n == 0 ? std::abs(O) > 1e-5 : n == 5 ? std::abs(O) >= 1e-5 : std::abs(O) >= 1e-6;
        if (hasArea) {
            // With U-values 1.2, 0.3 and 1.5 for windows, wall and doors, that wall gives 9.6 +
            // 11.7 + 3 = 24.3, and a mean over the gross area of 0.486. A part without area keeps
            // the initial zeros.
            v[R::H][n] = v[R::D][n] * v[R::C][n] + v[R::B][n] * v[R::A][n] + v[R::F][n] * v[R::E][n];
            v[R::G][n] = v[R::H][n] / O;
        }
        v[R::I][n] = bridges.Point_Bridge_Direction_UA(n);
        v[R::J][n] = bridges.Length_Bridge_Direction_UA(n);
        v[R::L][n] = bridges.Area_Bridge_Direction_UA(n);
        v[R::M][n] = v[R::H][n] + v[R::I][n] + v[R::J][n] + v[R::L][n];
        v[R::N][n] = std::abs(O) > 1e-5 ? v[R::M][n] / O : 0;
    }

    const int s = 6;
    // Only areas and UA values are added up; U-values need the weighted means below.
    for (R::Row r : {R::A, R::C, R::E, R::H, R::I, R::J, R::K, R::L, R::M, R::O})
        for (int n = 0; n <= 5; ++n)
            v[r][s] += v[r][n];
    // Divides by the weight's sum column, so the summing loop must have run. Windows of 10 m² at
    // 1.2 and 5 m² at 0.9 give 1.1.
    auto weighted = [&](R::Row value, R::Row weight) {
        double num = 0;
        for (int n = 0; n <= 5; ++n)
            num += v[value][n] * v[weight][n];
        return v[weight][s] == 0 ? -1.0 : num / v[weight][s];
    };
    v[R::B][s] = weighted(R::B, R::O);
    v[R::D][s] = weighted(R::D, R::C);
    v[R::F][s] = weighted(R::F, R::E);
    v[R::G][s] = v[R::O][s] == 0 ? -1.0 : v[R::H][s] / v[R::O][s];
    v[R::N][s] = v[R::O][s] == 0 ? -1.0 : v[R::M][s] / v[R::O][s];

    for (int n = 0; n < R::kColumns; ++n) {
        for (int r = 0; r < R::kRows; ++r)
            t.shown[r][n] = true;
        // Cells without a positive U-value or product stay blank, which also hides the -1 markers
        // in these rows.
        t.shown[R::B][n] = v[R::B][n] > 0;
        t.shown[R::C][n] = t.shown[R::D][n] = v[R::D][n] * v[R::C][n] > 0;
        t.shown[R::E][n] = t.shown[R::F][n] = v[R::F][n] * v[R::E][n] > 0;
    }
    return t;
}

std::string formatByMagnitude(double v, const NumberFormat &format) {
    const double a = std::abs(v);
    // The pattern is chosen before rounding, so 9.9996 still takes three decimals.
    const char *pattern = a < 1 ? "0.0000" : a < 10 ? "0.000" : a < 100 ? "0.00" : a < 1000 ? "0.0" : "0";
    return formatValue(v, pattern, format);
}

void printEnvelopeSummary(Canvas &page, const EnvelopeSummaryTable &t,
                          const std::array<std::string, EnvelopeSummaryTable::kColumns> &columnHeads,
                          const std::array<std::string, EnvelopeSummaryTable::kRows> &rowCaptions,
                          const NumberFormat &format) {
    constexpr double kLeft = 1.6, kTop = 5.0; // cm: where the table starts
    constexpr double kCaptionWidth = 5.6;     // cm: letter and caption
    constexpr double kColumnWidth = 1.55, kRowHeight = 0.55;
    page.setForeColor(kBlack);
    page.setDrawWidth(1);
    page.setFontName("Arial");

    // The text is measured to find its start, so font and size must be set before the call.
    const auto rightAligned = [&page](const std::string &text, double right, double y) {
        page.setCurrentX(right - page.textWidth(text));
        page.setCurrentY(y);
        page.printText(text);
    };
    // Right edges run from 8.75 cm for the roof to 18.05 cm for the sum.
    const auto columnRight = [](int n) { return kLeft + kCaptionWidth + kColumnWidth * (n + 1); };
    page.setFontSize(6.5);
    page.setFontBold(true);
    for (int n = 0; n < EnvelopeSummaryTable::kColumns; ++n)
        rightAligned(columnHeads[static_cast<size_t>(n)], columnRight(n), kTop - kRowHeight);
    page.line(kLeft, kTop - 0.05, columnRight(EnvelopeSummaryTable::kColumns - 1), kTop - 0.05);
    page.setFontBold(false);
    for (int r = 0; r < EnvelopeSummaryTable::kRows; ++r) {
        const double y = kTop + kRowHeight * r;
        page.setCurrentX(kLeft);
        page.setCurrentY(y);
        // The letter follows from the row number, so the enum's order must match the printed
        // letters.
        page.printText(std::string(1, static_cast<char>('A' + r)));
        page.setCurrentX(kLeft + 0.4);
        page.setCurrentY(y);
        page.printText(rowCaptions[static_cast<size_t>(r)]);
        const auto row = static_cast<EnvelopeSummaryTable::Row>(r);
        for (int n = 0; n < EnvelopeSummaryTable::kColumns; ++n)
            if (t.isShown(row, n))
                rightAligned(formatByMagnitude(t.at(row, n), format), columnRight(n), y);
    }
}

} // namespace qel
