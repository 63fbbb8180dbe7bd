#include "construction/bridge_printout.h"

#include "construction/um_class.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

constexpr double kLeft = 1.6;      // cm
constexpr double kFirstTop = 5;    // cm
constexpr double kGap = 0.3;       // cm
constexpr double kSummaryTop = 18; // cm
constexpr double kHeading = 975;   // twips
constexpr double kRow = 240;       // twips

// The tables fit the page frame's room from their left edge (1.6 cm) to its border (19.7 cm).
constexpr double kTableRight = 10000; // twips
constexpr double kFontSize = 8;       // points
constexpr double kSmallestSize = 5;   // points
constexpr double kPad = 40;           // twips, a text's inset in its cell

// One UTF-8 character's length at s[at].
size_t charLength(const std::string &s, size_t at) {
    size_t n = 1;
    while (at + n < s.size() && (static_cast<unsigned char>(s[at + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

// The words of text in lines no wider than width; breaking = a word too wide alone is broken between
// characters.
std::vector<std::string> wrapped(const Canvas &c, const std::string &text, double width, bool breaking) {
    std::vector<std::string> words;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    std::vector<std::string> lines;
    std::string line;
    for (const std::string &w : words) {
        const std::string joined = line.empty() ? w : line + " " + w;
        if (c.textWidth(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        line.clear();
        if (!breaking || c.textWidth(w) <= width) {
            line = w;
            continue;
        }
        for (size_t at = 0; at < w.size();) {
            const std::string piece = w.substr(at, charLength(w, at));
            if (!line.empty() && c.textWidth(line + piece) > width) {
                lines.push_back(line);
                line.clear();
            }
            line += piece;
            at += piece.size();
        }
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

// A text set in a cell of width × height twips: at the table's size where its words fit, wrapped, else at
// the largest smaller size where they do; never cut, at the smallest size a long word is broken. Leaves
// the canvas at the size found.
std::vector<std::string> fitted(Canvas &c, const std::string &text, double width, double height) {
    for (double size = kFontSize; size >= kSmallestSize; size -= 0.5) {
        c.setFontSize(size);
        const std::vector<std::string> lines = wrapped(c, text, width, false);
        bool fits = static_cast<double>(lines.size()) * c.textHeight("Ag") <= height;
        for (const std::string &l : lines)
            fits = fits && c.textWidth(l) <= width;
        if (fits)
            return lines;
    }
    c.setFontSize(kSmallestSize);
    return wrapped(c, text, width, true);
}

// A text in the cell from left to right with its top at top, on one line: set smaller where it is too
// long for the cell at the table's size.
void cellText(Canvas &c, double left, double right, double top, const std::string &s) {
    const double room = right - left - 2 * kPad;
    const double width = c.textWidth(s);
    if (width > room)
        c.setFontSize(std::floor(kFontSize * room / width * 10) / 10);
    c.setCurrentX(left + kPad);
    c.setCurrentY(top + 20);
    c.printText(s);
    c.setFontSize(kFontSize);
}

// A column heading in the cell from left to right, its lines ending just above bottom, reaching no
// higher than top.
void headingText(Canvas &c, double left, double right, double top, double bottom, const std::string &s) {
    const std::vector<std::string> lines = fitted(c, s, right - left - 2 * kPad, bottom - top - 20);
    const double lineHeight = c.textHeight("Ag");
    const double first = std::max(top, bottom - 20 - static_cast<double>(lines.size()) * lineHeight);
    for (size_t i = 0; i < lines.size(); ++i) {
        c.setCurrentX(left + kPad);
        c.setCurrentY(first + static_cast<double>(i) * lineHeight);
        c.printText(lines[i]);
    }
    c.setFontSize(kFontSize);
}

int countOf(UmClass &u, BridgeKind kind) {
    switch (kind) {
    case BridgeKind::Point:
        return u.Point_Bridge_Nr();
    case BridgeKind::Linear:
        return u.Length_Bridge_Nr();
    case BridgeKind::Area:
        return u.Area_Bridge_Nr();
    }
    return 0;
}

} // namespace

std::vector<PlacedTable> inputPageLayout(int points, int linears, int areas,
                                         const std::function<double(int kind)> &heightCm) {
    std::vector<PlacedTable> placed;
    double end = kFirstTop;
    const int counts[3] = {points, linears, areas};
    for (int kind = 0; kind < 3; ++kind) {
        if (counts[kind] < 1)
            continue;
        placed.push_back({kind, kLeft, end});
        end = end + heightCm(kind) + kGap;
    }
    if (end < kSummaryTop)
        placed.push_back({kSummaryTable, kLeft, kSummaryTop});
    return placed;
}

double bridgeTableHeightTwips(int entries) {
    return kRow * entries + kHeading;
}

double summaryTableHeightTwips() {
    return kRow * 15 + kHeading;
}

double bridgeTableWidthTwips(BridgeKind kind) {
    return kind == BridgeKind::Point ? 9400 : kTableRight;
}

double summaryTableWidthTwips() {
    return kTableRight;
}

void drawBridgeTable(Canvas &c, UmClass &u, BridgeKind kind, const BridgeTableTexts &t,
                     const NumberFormat &format, const EnvelopeValues &values, Prompt &prompt) {
    c.scaleTwips();
    c.cls();
    c.setForeColor(kBlack);
    c.setFontSize(kFontSize);
    const bool hasSize = kind != BridgeKind::Point;
    // Column edges in twips: number, name, value, size, six parts; the kinds with a size give the name
    // less room so that the table fits the frame.
    std::vector<double> x =
        hasSize ? std::vector<double>{0, 400, 2400, 4600, 5800} : std::vector<double>{0, 400, 3400, 4600};
    const double part = (bridgeTableWidthTwips(kind) - x.back()) / 6;
    for (int d = 0; d < 6; ++d)
        x.push_back(x.back() + part);
    const double right = x.back();
    c.setFontBold(true);
    c.setCurrentX(kPad);
    c.setCurrentY(20);
    c.printText(t.title);
    c.setFontBold(false);
    // The headings' lines stand above the table's first rule, below the title.
    const double top = kHeading - 240;
    const double headTop = 20 + c.textHeight("Ag") + 20;
    headingText(c, x[1], x[2], headTop, top, t.name);
    headingText(c, x[2], x[3], headTop, top, t.value);
    if (hasSize)
        headingText(c, x[3], x[4], headTop, top, t.size);
    const size_t firstPart = hasSize ? 4 : 3;
    for (size_t d = 0; d < 6; ++d)
        headingText(c, x[firstPart + d], x[firstPart + d + 1], headTop, top, t.parts[d]);
    const int n = countOf(u, kind);
    c.line(0, top, right, top);
    for (int b = 1; b <= n; ++b) {
        const double y = top + (b - 1) * kRow;
        const BridgeRowTexts row = bridgeRowTexts(u, kind, b, format, values, prompt);
        cellText(c, x[0], x[1], y, std::to_string(b));
        cellText(c, x[1], x[2], y, row.name);
        cellText(c, x[2], x[3], y, row.value);
        if (hasSize)
            cellText(c, x[3], x[4], y, row.size);
        for (size_t d = 0; d < 6; ++d)
            cellText(c, x[firstPart + d], x[firstPart + d + 1], y, row.quantity[d]);
        c.line(0, y + kRow, right, y + kRow);
    }
    for (double edge : x)
        c.line(edge, top, edge, top + n * kRow);
}

void drawSummaryTable(Canvas &c, const BridgeSummaryTable &table, const SummaryTableTexts &t,
                      const std::string &decimalSign) {
    c.scaleTwips();
    c.cls();
    c.setForeColor(kBlack);
    c.setFontSize(kFontSize);
    const double captionWidth = 4200, cell = (kTableRight - captionWidth) / 7;
    const double top = kHeading - kRow;
    for (int p = 0; p < 7; ++p)
        headingText(c, captionWidth + p * cell, captionWidth + (p + 1) * cell, 0, top,
                    t.columns[static_cast<size_t>(p)]);
    for (int r = 0; r < BridgeSummaryTable::kRows; ++r) {
        const double y = top + r * kRow;
        cellText(c, 0, captionWidth, y,
                 std::string(1, static_cast<char>('A' + r)) + " " + t.rows[static_cast<size_t>(r)]);
        for (int p = 0; p < 7; ++p) {
            bool shown = true;
            if (r == BridgeSummaryTable::B)
                shown = table.showU[static_cast<size_t>(p)];
            else if (r == BridgeSummaryTable::C || r == BridgeSummaryTable::D)
                shown = table.showWindows[static_cast<size_t>(p)];
            else if (r == BridgeSummaryTable::E || r == BridgeSummaryTable::F)
                shown = table.showDoors[static_cast<size_t>(p)];
            if (shown)
                cellText(c, captionWidth + p * cell, captionWidth + (p + 1) * cell, y,
                         summaryCellText(table.value[static_cast<size_t>(r)][static_cast<size_t>(p)],
                                         decimalSign));
        }
        c.line(0, y + kRow, kTableRight, y + kRow);
    }
}

} // namespace qel
