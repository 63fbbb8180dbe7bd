/*
 * Draws the result table by moving one vertical position, top, down the page in centimetres.
 * PrintResultTable sets the scale, font and transparent fill first, since textAt and cell place
 * everything in those units. Both helpers leave their font size behind on the shared canvas, so
 * each sets its own size before it prints. Rows flow downwards from the column headings, and the
 * net need block starts wherever the last visible row ended.
 */
#include "results/result_table_print.h"

#include <algorithm>
#include <array>

namespace qel {

namespace {

constexpr double kRowHeight = 0.5; // cm
constexpr double kNameLeft = 1.5;
constexpr double kNameWidth = 6.4;
// With kValueWidth 2.9 the columns end at 10.9, 13.9 and 16.9, and the name column ends at 1.5 +
// 6.4 = 7.9, so 0.1 cm separates neighbouring frames. A change to one width must keep these sums
// in step.
constexpr std::array<double, 3> kValueLefts = {8, 11, 14};
constexpr double kValueWidth = 2.9;

// A framed cell, its text shrunk by whole points until it fits, left-aligned or right-aligned.
void cell(Canvas &page, const std::string &text, double left, double top, double width, bool right,
          double points = 9) {
    page.setForeColor(kBlack);
    // The frame comes before the test for empty text, so a row without a value still shows its
    // box.
    page.box(left, top, left + width, top + kRowHeight, false);
    if (text.empty())
        return;
    page.setFontSize(points);
    // A margin of 0.1 cm on both sides leaves 2.7 cm for text in a value column. The loop stops at
    // 1 point, and a text still too wide then is printed as it is.
    while (page.fontSize() > 1 && page.textWidth(text) > width - 0.2)
        page.setFontSize(page.fontSize() - 1);
    // Measured after the shrinking: a text 1.2 cm wide, right-aligned in the column at 8, starts
    // at 8 + 2.9 - 0.1 - 1.2 = 9.6.
    const double x = right ? left + width - 0.1 - page.textWidth(text) : left + 0.1;
    page.setCurrentX(x);
    page.setCurrentY(top + (kRowHeight - page.textHeight(text)) / 2);
    page.printText(text, false);
}

void textAt(Canvas &page, const std::string &text, double x, double y, double points, bool bold) {
    page.setFontSize(points);
    page.setFontBold(bold);
    page.setCurrentX(x);
    page.setCurrentY(y);
    page.printText(text, false);
    // cell never sets the weight itself, so bold left on here would carry over into the table's
    // cells.
    page.setFontBold(false);
}

} // namespace

void PrintResultTable(Canvas &page, const ResultTable &table, const TableHeadings &headings) {
    page.scaleCentimetres(0, 0);
    page.setFontName("Arial");
    page.setFillStyle(FillStyle::Transparent);
    page.setFontTransparent(true);
    page.setDrawWidth(1);
    textAt(page, headings.project, kNameLeft, 2.0, 12, true);
    textAt(page, headings.state, kNameLeft, 2.8, 10, false);
    textAt(page, table.heading, kNameLeft, 4.2, 11, true);
    double top = 5.6;
    for (size_t i = 0; i < 3; ++i)
        cell(page, table.columnHeadings[i], kValueLefts[i], top, kValueWidth, true);
    top += kRowHeight + 0.2;
    for (const EnergyTableLine &line : table.rows) {
        // Skipped before top moves, so a hidden row leaves no gap.
        if (!line.visible)
            continue;
        cell(page, line.caption, kNameLeft, top, kNameWidth, false);
        // Same order as kValueLefts: day, night, whole day.
        const std::array<const std::string *, 3> values = {&line.cells.Resdag, &line.cells.Resnatt,
                                                           &line.cells.Restot};
        for (size_t i = 0; i < 3; ++i)
            cell(page, *values[i], kValueLefts[i], top, kValueWidth, true);
        top += kRowHeight;
    }
    if (!table.netNeedVisible)
        return;
    top += 0.5;
    textAt(page, table.netNeedLabel, kNameLeft, top, 10, true);
    top += kRowHeight + 0.1;
    for (size_t r = 0; r < 2; ++r) {
        cell(page, table.netNeedCaptions[r], kNameLeft, top, kNameWidth, false);
        const RowCells &c = table.netNeed[r];
        const std::array<const std::string *, 3> values = {&c.Resdag, &c.Resnatt, &c.Restot};
        for (size_t i = 0; i < 3; ++i)
            cell(page, *values[i], kValueLefts[i], top, kValueWidth, true);
        top += kRowHeight;
    }
}

} // namespace qel
