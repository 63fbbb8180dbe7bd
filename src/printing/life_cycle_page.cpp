/*
 * Prints the cost comparison by turning the window's twip positions into page centimetres. After
 * the frame come the coloured areas, then the texts row by row on top of them, the sum line, and
 * last the chart, whose place follows from the table height. The number of alternatives decides
 * how many columns and rows are printed and where the unit column stands. The page is begun and
 * the document ended here, so the caller does neither.
 */
#include "printing/life_cycle_page.h"

#include <algorithm>

namespace qel {

namespace {

// An inch is 1440 twips or 2.54 cm, so one centimetre is about 567 twips.
constexpr double kTwipsPerCm = 1440.0 / 2.54;
constexpr double kTableLeft = 1.6; // cm
constexpr double kTableTop = 5.0;
constexpr int kValueWidth = 1500; // twips
constexpr int kCaptionRight = 1940;
constexpr double kTableFontSize = 8.25; // points

double cmX(double twips) {
    return kTableLeft + twips / kTwipsPerCm;
}
double cmY(double twips) {
    return kTableTop + twips / kTwipsPerCm;
}

void textAt(Canvas &c, double x, double y, const std::string &text) {
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.printText(text);
}

// Columns are 1800 twips apart and 1500 wide, which leaves 300 between them: the first starts at
// 2040, the second at 3840.
int columnLeft(int i) {
    return 2040 + 1800 * i;
}

} // namespace

// Up to four alternatives, the units take the place of the next free column, such as 5640 for two;
// five have a fixed place of their own.
int LifeCycleUnitLeft(int alternatives) {
    return alternatives >= 5 ? 11085 : columnLeft(alternatives);
}

int LifeCycleTableHeight(int alternatives) {
    return alternatives <= 1 ? 6615 : 8655;
}

bool PrintLifeCyclePage(PrintJob &job, const LifeCyclePageInput &in) {
    BeginPrintPage(job);
    job.pageCanvas().setFillStyle(FillStyle::Transparent);
    PrintPageFrame(job, in.frame, in.title, kReportHeader, std::string());
    Canvas &c = job.printerCanvas();
    c.setFillStyle(FillStyle::Transparent);
    const LifeCyclePrintTable &t = in.table;
    // Kept within 1 to 5, because a row has five cells: 0 prints one column, 7 prints five.
    const int n = t.alternatives < 1 ? 1 : (t.alternatives > 5 ? 5 : t.alternatives);
    const int lastRow = n == 1 ? kLifeCycleCompareRow : kLifeCycleRows;
    const double unitX = cmX(LifeCycleUnitLeft(n));
    // The table's own font, as the window's labels have it.
    const double pageFontSize = c.fontSize();
    // Must be set before the texts are measured, since their alignment uses the width in this
    // font.
    c.setFontSize(kTableFontSize);
    // The coloured bars of heat, electricity, cooling and maintenance beside their rows.
    struct Bar {
        int top, height;
        RgbColor colour;
    };
    const Bar bars[] = {{345, 1230, rgbColor(255, 128, 128)},
                        {1545, 1230, rgbColor(128, 255, 128)},
                        {2745, 1230, rgbColor(0, 255, 255)},
                        {3960, 645, rgbColor(192, 192, 192)}};
    for (const Bar &b : bars)
        c.box(cmX(0), cmY(b.top), cmX(285), cmY(b.top + b.height), true, b.colour);
    if (n > 1) {
        // Behind the comparison block, cut by the table's height, and behind its heading.
        const RgbColor lightYellow = rgbColor(255, 255, 192);
        // The table ends 1000 twips right of its unit column.
        const int right = std::min(12090, LifeCycleUnitLeft(n) + 1000);
        // The fills come before the row texts, which they would cover. The heading box, from 6600
        // to 7125, is drawn after the block because it overlaps the block's top edge at 6960.
        c.box(cmX(0), cmY(6960), cmX(right), cmY(LifeCycleTableHeight(n)), true, lightYellow);
        c.box(cmX(0), cmY(6960), cmX(right), cmY(LifeCycleTableHeight(n)), false, kBlack);
        c.box(cmX(75), cmY(6600), cmX(75 + 1815), cmY(6600 + 525), true, lightYellow);
        c.box(cmX(75), cmY(6600), cmX(75 + 1815), cmY(6600 + 525), false, kBlack);
    }
    for (int r = 0; r < lastRow; ++r) {
        const double y = cmY(kLifeCycleRowTop[static_cast<std::size_t>(r)]);
        const std::string &caption = t.caption[static_cast<std::size_t>(r)];
        if (!caption.empty())
            textAt(c, cmX(kCaptionRight) - c.textWidth(caption), y, caption);
        // The first row and the first comparison row are centred in their columns, the others end
        // at the right edge: in the first column that is around 2790 or up to 3540 twips.
        const bool centred = r == 0 || r == kLifeCycleCompareRow;
        for (int i = 0; i < n; ++i) {
            const std::string &s = t.cell[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)];
            const double right = cmX(columnLeft(i) + kValueWidth);
            const double w = c.textWidth(s);
            const double x = centred ? cmX(columnLeft(i) + kValueWidth / 2.0) - w / 2 : right - w;
            textAt(c, x, y, s);
        }
        const std::string &unit = t.unit[static_cast<std::size_t>(r)];
        if (!unit.empty())
            textAt(c, unitX, y, unit);
    }
    // The line between the cost rows and their sum.
    c.line(cmX(675), cmY(4560), cmX(LifeCycleUnitLeft(n) + 1000), cmY(4560));
    c.setFontSize(pageFontSize);
    if (!in.chart.isNull())
        c.paintPicture(in.chart, kTableLeft, LifeCycleTableHeight(n) / kTwipsPerCm + 6.0);
    return c.endDoc();
}

} // namespace qel
