/*
 * Lays out the plot picture, derives its scale and draws it on a Canvas, and prints the drawing's
 * line list. LayOutLot decides how much of the plot is hidden; its scroll direction and scrollMax
 * are in the form that ScaleOfPlan expects, and DrawPlan passes them on from PlanState. DrawPlan
 * sets the canvas scale first, because the grid, the arrow and the bodies are all drawn in plot
 * metres. It also writes the turning centre into the workspace, while DrawOutline just reads the
 * corner arrays kept there. The list functions share the page length, so page count, title and row
 * numbers agree.
 */
#include "drawing/plan_view.h"

#include "platform/vb.h"

#include <algorithm>

namespace qel::drawing {

namespace {
constexpr RgbColor kGridGrey = 0xE0E0E0;
constexpr RgbColor kRed = 255;
constexpr double kMargin = 0.02;
} // namespace

LotLayout LayOutLot(const PlotRect &area, float lotWidth, float lotLength, bool fill) {
    LotLayout out;
    out.lot = area;
    // Written as a negated "all positive" test so that a NaN size also takes this way out, before
    // the divisions below.
    if (!(lotWidth > 0 && lotLength > 0 && area.width > 0 && area.height > 0))
        return out;
    const double w = area.width, h = area.height;
    out.HBK = lotLength / lotWidth;
    // r compares the plot's proportions with the area's; above 1 the plot is the longer shape and
    // its length is the limit. A plot 20 wide and 40 long in a 100 x 100 area has HBK 2 and r 2:
    // fit mode makes it 100 high, 50 wide and 25 in from the left, fill mode hides (1 - 1/2) * 40
    // = 20 m.
    const double r = out.HBK / (h / w);
    if (fill) {
        if (r > 1) {
            out.ScrollDirectionX = 0;
            out.ScrollValue = static_cast<float>((1 - 1 / r) * lotLength);
        } else {
            out.ScrollDirectionX = 1;
            out.ScrollValue = static_cast<float>((1 - r) * lotWidth);
        }
        out.scrollMax = static_cast<int>(vb::roundHalfEven(out.ScrollValue));
        return out;
    }
    if (r > 1) {
        out.lot.height = h;
        out.lot.width = h / out.HBK;
        out.lot.left = (w - out.lot.width) / 2 + area.left;
    } else {
        out.lot.width = w;
        out.lot.height = w * out.HBK;
        out.lot.top = (h - out.lot.height) / 2 + area.top;
    }
    return out;
}

PlanScale ScaleOfPlan(float lotWidth, float lotLength, bool fill, int scrollDirectionX, int scrollMax,
                      int scrollValue) {
    const double w = lotWidth, l = lotLength, m = scrollMax, v = scrollValue;
    PlanScale s;
    if (!fill) {
        s = {-kMargin * w, (1 + kMargin) * l, (1 + kMargin) * w, -kMargin * l, 0, 0, w, l};
    } else if (scrollDirectionX == 0) {
        // The visible length is l - m whatever the scroll value: with l 40, m 20 and v 5 the part
        // from 5 to 25 shows, and v = m brings the far end t = l into view.
        const double t = l - m + v; // the top of the visible part
        s = {kMargin * w, (1 + kMargin) * t, (1 + kMargin) * w, v - kMargin * t, 0, v, w, t};
    } else {
        const double r = w - m + v; // the right end of the visible part
        s = {v - kMargin * r, (1 + kMargin) * l, (1 + kMargin) * r, kMargin * l, v, 0, r, l};
    }
    return s;
}

void DrawStodLinjer(Canvas &c, double x1, double x2, double y1, double y2, float gridStep, int thick) {
    // Halves go to the even number, so 0.5 gives 0 (no grid) and 1.5 gives 2.
    const double step = vb::roundHalfEven(gridStep);
    // A step below half a metre would never advance.
    if (step <= 0)
        return;
    const int t = thick;
    const auto run = [&](double from, double to, auto draw) {
        // The countdown starts at t, so the first line is thin: with t = 2 the lines numbered 0,
        // 1, 2, 3, 4 come out thin, thin, thick, thin, thick. With t = 0 each line is thick.
        int counter = t;
        // Starting from the rounded end keeps the lines on whole metres even when the visible part
        // begins at a fraction.
        for (double at = vb::roundHalfEven(from); at <= vb::roundHalfEven(to); at += step) {
            if (t >= 0 && counter == 0) {
                counter = t;
                c.setDrawWidth(3);
            } else {
                c.setDrawWidth(1);
            }
            draw(at);
            --counter;
        }
    };
    if (t >= 0) {
        c.setDrawWidth(3);
        c.line(x1, y1, x1, y2, kGridGrey);
    }
    run(x1, x2, [&](double x) { c.line(x, y1, x, y2, kGridGrey); });
    if (t >= 0) {
        // The run before may have ended on a thin line, so the width has to be set again for the
        // second border.
        c.setDrawWidth(3);
        c.line(x1, y1, x2, y1, kGridGrey);
    }
    run(y1, y2, [&](double y) { c.line(x1, y, x2, y, kGridGrey); });
    c.setDrawWidth(1);
}

// All measures follow from size: the tip lies 0.4 size above y, the head is 0.2 size wide, and the
// shaft is 0.1 size wide and reaches 0.5 size below y.
void DrawNorthArrow(Canvas &c, double x, double y, double size, RgbColor color) {
    const double p = size;
    c.line(x - p / 10, y, x, y + p / 2.5, color);
    c.line(x + p / 10, y, x, y + p / 2.5, color);
    c.line(x - p / 10, y, x - p / 20, y, color);
    c.line(x + p / 10, y, x + p / 20, y, color);
    c.line(x - p / 20, y, x - p / 20, y - p / 2, color);
    c.line(x + p / 20, y, x + p / 20, y - p / 2, color);
    c.line(x + p / 20, y - p / 2, x - p / 20, y - p / 2, color);
    c.setFontSize(2 * p);
    // Text heights count in the scale's own direction: on a plan whose y grows upward the letter goes
    // above the tip.
    const double h = c.scaleHeight() < 0 ? -c.textHeight("N") : c.textHeight("N");
    c.pset(x - c.textWidth("N") / 2, y + p / 4 - 1.5 * h);
    c.printText("N", false);
}

void DrawPlan(Canvas &lot, Canvas *overview, DrawingWorkspace &ws, const PlanState &state) {
    const QELArchFile &d = ws.drawing();
    lot.cls();
    const bool sized = d.Lot_Width > 0 && d.Lot_Length > 0;
    if (sized) {
        const PlanScale s = ScaleOfPlan(d.Lot_Width, d.Lot_Length, state.fill, state.scrollDirectionX,
                                        state.scrollMax, state.scrollValue);
        lot.scale(s.left, s.top, s.right, s.bottom);
        lot.setDrawWidth(1);
        lot.setDrawStyle(DrawStyle::Solid);
        if (d.Lot_GridDraw > 0) {
            if (state.fill && overview) {
                overview->cls();
                // The whole plot without margin, y upward, so the visible part can be framed in
                // the same metres.
                overview->scale(0, d.Lot_Length, d.Lot_Width, 0);
                overview->box(s.visibleX1, s.visibleY1, s.visibleX2, s.visibleY2, false, kRed);
            }
            DrawStodLinjer(lot, s.visibleX1, s.visibleX2, s.visibleY1, s.visibleY2, d.Lot_GridDraw,
                           d.Lot_GridDrawThick);
        }
        DrawNorthArrow(lot, 0.1 * d.Lot_Width, 0.9 * d.Lot_Length, 0.1 * d.Lot_Width, kBlack);
    }
    double sx = 0, sy = 0;
    for (int i = 1; i <= ws.PunktNr; ++i)
        sx += ws.Punkt(i).X, sy += ws.Punkt(i).Y;
    // Worked out before the return below, so a plot without size still gets its turning centre.
    ws.GraphCenterX = ws.PunktNr > 0 ? static_cast<float>(sx / ws.PunktNr) : 0;
    ws.GraphCenterY = ws.PunktNr > 0 ? static_cast<float>(sy / ws.PunktNr) : 0;
    if (!sized)
        return;
    // Bodies come after the grid and so lie on top of it. They count from 1, which lets 0 in
    // leftOut or selected stand for no body.
    for (int n = 1; n <= d.CubeNr; ++n)
        if (n != state.leftOut)
            ws.DrawRecs(n, lot, kBlack, n == state.selected);
}

void DrawOutline(Canvas &lot, const DrawingWorkspace &ws) {
    // Entry i is stored at position i + 1, so both arrays need at least six elements; at() throws
    // when they are shorter.
    const auto x = [&ws](int i) { return ws.DrawX.at(static_cast<size_t>(i + 1)); };
    const auto y = [&ws](int i) { return ws.DrawY.at(static_cast<size_t>(i + 1)); };
    lot.setDrawWidth(2);
    lot.setDrawStyle(DrawStyle::Dash);
    lot.setFillStyle(FillStyle::Transparent);
    lot.circle(x(0), y(0), 0.3, false, kRed);
    for (int k = 1; k <= 4; ++k) {
        // Runs 2, 3, 4, 1, so the fourth side closes the outline.
        const int next = k % 4 + 1;
        lot.line(x(k), y(k), x(next), y(next), kBlack);
    }
    lot.setDrawWidth(1);
    lot.setDrawStyle(DrawStyle::Solid);
}

int DrawingListPages(int lineCount) {
    // Subtracting 1 keeps a full last page from opening another: 80 lines give 79 / 40 + 1 = 2
    // pages, 81 give 3. An empty list still counts as one page.
    return lineCount <= kDrawingListLinesPerPage ? 1 : (lineCount - 1) / kDrawingListLinesPerPage + 1;
}

std::string DrawingListTitle(const std::string &title, int lineCount, const std::string &pagesWord) {
    const int pages = DrawingListPages(lineCount);
    return pages == 1 ? title : title + ", " + std::to_string(pages) + " " + pagesWord;
}

void PrintDrawingListPage(Canvas &page, const std::vector<std::string> &lines, int lineCount, int pageIndex) {
    // A lineCount larger than the vector must not lead to reading past its end.
    const int available = std::min(lineCount, static_cast<int>(lines.size()));
    page.setForeColor(kBlack);
    page.setFontName("Arial");
    page.setFontSize(9);
    page.setFontBold(false);
    for (int i = 1; i <= kDrawingListLinesPerPage; ++i) {
        // Rows count from 0 and i from 1: the first line of page 1 is row 40.
        const int row = pageIndex * kDrawingListLinesPerPage + i - 1;
        if (row >= available)
            break;
        page.setCurrentX(3);
        page.setCurrentY(7 + 0.4 * i);
        page.printText(lines[static_cast<size_t>(row)]);
    }
}

} // namespace qel::drawing
