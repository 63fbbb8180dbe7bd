/*
 * Draws the list of extra loads on as many pages as its length needs. The totals are summed once
 * from the powers the lines already hold, and the page count is fixed before drawing, because the
 * titles of a longer print name it. Each page then gets a title, headings, its share of the lines
 * and the totals of the whole list, with positions reckoned from the layout of the mode. The
 * canvas keeps font and position between calls, so the helpers set what they need.
 */
#include "loads/extra_el_page.h"

#include "common/canvas.h"
#include "platform/vb.h"

#include <algorithm>

namespace qel {

namespace {

struct Layout {
    double firstLine; // cm: the headings' line
    int linesPerPage;
};

// A line takes 0.35 cm, so on a full page the totals come out at 27.7 cm either way: 2.5 + 0.35 ×
// 72 and 6 + 0.35 × 62.
Layout layoutOf(int mode) {
    return mode == 0 ? Layout{2.5, 70} : Layout{6, 60};
}

// A label-only field: font size 8 at (x, y); the width only bounds the text, which the page never clips.
void field(Canvas &c, double x, double y, const std::string &text) {
    c.setFontSize(8);
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.printText(text, false);
}

// The frame the print engine will draw: for now the title over a rule.
void frame(Canvas &c, const std::string &title) {
    c.setFontName("Arial");
    c.setFontBold(true);
    c.setFontSize(12);
    c.setCurrentX(1.5);
    c.setCurrentY(1);
    c.printText(title, false);
    // Bold must go off again here, as field sets only the size and the lines below would print
    // bold.
    c.setFontBold(false);
    c.line(1.5, 1.8, 19.5, 1.8);
}

} // namespace

ExtraElTotals ExtraElPageTotals(const std::vector<ExtraElLine> &lines) {
    ExtraElTotals t;
    for (const ExtraElLine &l : lines) {
        t.power += l.Effekt;
        t.energy += ExtraElEnergy(l);
    }
    return t;
}

// 69 lines in mode 0 give one page, 70 give two, and an empty list still gets one with headings
// and totals.
int ExtraElPageCount(std::size_t lines, int mode) {
    return static_cast<int>(lines / static_cast<std::size_t>(layoutOf(mode).linesPerPage)) + 1;
}

void PrintExtraElectricalPage(const std::vector<ExtraElLine> &lines, int mode, ExtraElPageSurface &s) {
    Canvas &c = s.page;
    const Layout layout = layoutOf(mode);
    const int R = layout.linesPerPage;
    const double y0 = layout.firstLine;
    const auto number = [&s](double v) { return vb::CStr(static_cast<float>(v), s.format.decimalSign); };
    const ExtraElTotals totals = ExtraElPageTotals(lines);
    const int n = static_cast<int>(lines.size());
    const int N = ExtraElPageCount(lines.size(), mode);
    c.scaleCentimetres(0, 0);
    c.setForeColor(0);
    for (int p = 0; p < N; ++p) {
        frame(c,
              N == 1 ? s.text(817) : s.text(2689) + std::to_string(p + 1) + " (" + std::to_string(N) + ")");
        field(c, 2, y0, s.text(837));
        field(c, 7, y0, s.text(984));
        field(c, 8, y0, s.text(985));
        field(c, 18, y0, s.text(989));
        const int e = std::min(R * (p + 1), n);
        for (int i = R * p; i < e; ++i) {
            const ExtraElLine &l = lines[static_cast<std::size_t>(i)];
            const double y = y0 + 0.35 * (i - R * p + 1);
            // Counted from 0 through the whole list, the same number the dialog shows beside the
            // row.
            field(c, 1.5, y, std::to_string(i));
            field(c, 2, y, l.Beskriv);
            field(c, 7, y, number(l.Antal) + " [st]");
            field(c, 8, y, number(l.Drifttid) + " [tim]");
            field(c, 18, y, number(l.Effekt) + " [kW]");
            switch (l.typ) {
            case 0:
                field(c, 9.5, y, s.text(2693) + number(l.Data_1) + " [kW]");
                break;
            case 1:
                field(c, 9.5, y, s.text(2693) + number(l.Data_1) + " [kW]");
                field(c, 12.7, y, s.text(2694) + number(l.Data_2) + " [-]");
                break;
            case 2:
                field(c, 9.5, y, s.text(2695) + number(l.Data_1) + " [pa]");
                field(c, 12.7, y, s.text(1286) + number(l.Data_2) + " [m3/s]");
                field(c, 15.5, y, s.text(2698) + number(l.Data_3) + " [%]");
                break;
            default:
                field(c, 10, y, "Datatyp=" + std::to_string(l.typ));
                field(c, 12, y, "D1=" + number(l.Data_1));
                field(c, 14, y, "D2=" + number(l.Data_2));
                field(c, 16, y, "D3=" + number(l.Data_3));
            }
            if (s.yield)
                s.yield();
        }
        // Lines on this page; the totals go two steps below the last, leaving one line blank.
        const int m = e > R * p ? e - R * p : 0;
        field(c, 1.5, y0 + 0.35 * (m + 2),
              s.text(1105) + number(totals.energy) + s.text(1106) + number(totals.power) + " kW");
        if (p < N - 1)
            s.newPage();
    }
}

} // namespace qel
