#include "printing/balance_page.h"

#include <algorithm>

namespace qel {

namespace {

const std::string kNoCaption;

// The page frame's foot line stands at 28 cm; the table's last row stands a row above it, so the
// whole table prints inside the frame. Rows are half a centimetre apart.
constexpr double kLastRowTop = 27.0; // cm
constexpr double kRowStep = 0.5;     // cm

// The top of the table's heading row, cm: 19 rows below it in the year table, 20 in the month table.
double tableTop(BalanceWindow w) {
    return kLastRowTop - (w == BalanceWindow::Month ? 20 : 19) * kRowStep;
}

// Keeps the picture clear of the heading row's text.
constexpr double kPictureGap = 0.3; // cm

void textAt(Canvas &c, double x, double y, const std::string &text) {
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.printText(text);
}

void yearTable(Canvas &c, const BalanceLabelTable &t) {
    c.setFontBold(true);
    constexpr double kColumns[5] = {4, 10, 12, 14, 16};
    const double top = tableTop(BalanceWindow::Year);
    for (int j = 1; j <= 3; ++j)
        textAt(c, kColumns[j], top, BalanceCaption(t, 0, j));
    // The table ends with the storage row; "Värme från byggnaden" is not printed.
    for (int r = 1; r <= 19; ++r) {
        c.setFontBold(r == 8 || r == 19);
        const double y = top + r * kRowStep;
        for (int e = 0; e <= 4; ++e)
            textAt(c, kColumns[e], y, BalanceCaption(t, r, e));
    }
}

// The twelve months and the unit fit inside the printable width (19.7 cm): the unit column ends by the
// frame's right edge, not past it.
double monthX(int k) {
    return 5.1 + 1.0 * k;
}
constexpr double kMonthUnitX = 18.2; // cm

void monthTable(Canvas &c, const BalanceLabelTable &t) {
    // Twelve months of bold sums side by side: a point smaller keeps them apart.
    const double size = c.fontSize();
    c.setFontSize(size - 1);
    c.setFontBold(true);
    const double top = tableTop(BalanceWindow::Month);
    for (int k = 1; k <= 12; ++k)
        textAt(c, monthX(k), top, BalanceCaption(t, 0, k));
    for (int d = 1; d <= 20; ++d) {
        c.setFontBold(d == 8 || d == 20);
        const double y = top + d * kRowStep;
        textAt(c, 2, y, BalanceCaption(t, d, 0));
        for (int k = 1; k <= 12; ++k)
            textAt(c, monthX(k), y, BalanceCaption(t, d, k));
        textAt(c, kMonthUnitX, y, BalanceCaption(t, d, 13));
    }
    c.setFontSize(size);
}

} // namespace

const std::string &BalanceCaption(const BalanceLabelTable &labels, int rowCode, int column) {
    const std::vector<std::string> &row = labels.rows[static_cast<size_t>(SelectTextArray(rowCode))];
    if (column < 0 || column >= static_cast<int>(row.size()))
        return kNoCaption;
    return row[static_cast<size_t>(column)];
}

BalancePicturePlace BalancePicturePlaceOf(BalanceWindow w, const CanvasPicture &chart) {
    BalancePicturePlace p;
    p.x = 2;
    p.y = w == BalanceWindow::Month ? 4.5 : 5.0;
    if (chart.isNull())
        return p;
    constexpr double kCmPerPixel = 2.54 / 96.0;
    p.width = chart.width * kCmPerPixel;
    p.height = chart.height * kCmPerPixel;
    const double room = tableTop(w) - kPictureGap - p.y;
    if (p.height > room) {
        p.width *= room / p.height;
        p.height = room;
    }
    return p;
}

bool PrintBalancePage(PrintJob &job, const BalancePageInput &in) {
    BeginPrintPage(job);
    PrintPageFrame(job, in.frame, "Värmebalans", kReportHeader, std::string());
    Canvas &c = job.pageCanvas();
    if (!in.chart.isNull()) {
        const BalancePicturePlace p = BalancePicturePlaceOf(in.window, in.chart);
        c.paintPicture(in.chart, p.x, p.y, p.width, p.height);
    }
    if (in.window == BalanceWindow::Month)
        monthTable(c, in.labels);
    else
        yearTable(c, in.labels);
    c.setFontBold(false);
    return EndPrintDocument(job);
}

} // namespace qel
