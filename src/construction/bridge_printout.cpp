#include "construction/bridge_printout.h"

#include "construction/um_class.h"

namespace qel {

namespace {

constexpr double kLeft = 1.6;      // cm
constexpr double kFirstTop = 5;    // cm
constexpr double kGap = 0.3;       // cm
constexpr double kSummaryTop = 18; // cm
constexpr double kHeading = 975;   // twips
constexpr double kRow = 240;       // twips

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

void drawBridgeTable(Canvas &c, UmClass &u, BridgeKind kind, const BridgeTableTexts &t,
                     const NumberFormat &format, const EnvelopeValues &values, Prompt &prompt) {
    c.scaleTwips();
    c.cls();
    c.setForeColor(kBlack);
    c.setFontSize(8);
    const bool hasSize = kind != BridgeKind::Point;
    // Column edges in twips: number, name, value, size, six parts.
    std::vector<double> x = {0, 400, 3400, 4600};
    if (hasSize)
        x.push_back(5800);
    for (int d = 0; d < 6; ++d)
        x.push_back(x.back() + 800);
    const double right = x.back();
    auto text = [&c](double left, double top, const std::string &s) {
        c.setCurrentX(left + 40);
        c.setCurrentY(top + 20);
        c.printText(s);
    };
    c.setFontBold(true);
    text(0, 0, t.title);
    c.setFontBold(false);
    const double head = 500;
    text(x[1], head, t.name);
    text(x[2], head, t.value);
    if (hasSize)
        text(x[3], head, t.size);
    const size_t firstPart = hasSize ? 4 : 3;
    for (int d = 0; d < 6; ++d)
        text(x[firstPart + d], head, t.parts[d]);
    const int n = countOf(u, kind);
    const double top = kHeading - 240;
    c.line(0, top, right, top);
    for (int b = 1; b <= n; ++b) {
        const double y = top + (b - 1) * kRow;
        const BridgeRowTexts row = bridgeRowTexts(u, kind, b, format, values, prompt);
        text(0, y, std::to_string(b));
        text(x[1], y, row.name);
        text(x[2], y, row.value);
        if (hasSize)
            text(x[3], y, row.size);
        for (int d = 0; d < 6; ++d)
            text(x[firstPart + d], y, row.quantity[d]);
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
    c.setFontSize(8);
    const double captionWidth = 4200, cell = 1000;
    auto text = [&c](double left, double top, const std::string &s) {
        c.setCurrentX(left + 40);
        c.setCurrentY(top + 20);
        c.printText(s);
    };
    const double head = kHeading - kRow - 240;
    for (int p = 0; p < 7; ++p)
        text(captionWidth + p * cell, head, t.columns[static_cast<size_t>(p)]);
    const double top = kHeading - kRow;
    for (int r = 0; r < BridgeSummaryTable::kRows; ++r) {
        const double y = top + r * kRow;
        text(0, y, std::string(1, static_cast<char>('A' + r)) + " " + t.rows[static_cast<size_t>(r)]);
        for (int p = 0; p < 7; ++p) {
            bool shown = true;
            if (r == BridgeSummaryTable::B)
                shown = table.showU[static_cast<size_t>(p)];
            else if (r == BridgeSummaryTable::C || r == BridgeSummaryTable::D)
                shown = table.showWindows[static_cast<size_t>(p)];
            else if (r == BridgeSummaryTable::E || r == BridgeSummaryTable::F)
                shown = table.showDoors[static_cast<size_t>(p)];
            if (shown)
                text(captionWidth + p * cell, y,
                     summaryCellText(table.value[static_cast<size_t>(r)][static_cast<size_t>(p)],
                                     decimalSign));
        }
        c.line(0, y + kRow, captionWidth + 7 * cell, y + kRow);
    }
}

} // namespace qel
