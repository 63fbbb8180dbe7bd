#pragma once
// Reading a report page back from the recording canvas: its texts with the left edge and the middle line
// of the box each was printed in (a text starts one letter "O" in from the box's left edge), and its
// outlines (the frames of the boxes).
#include "page_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace qeltest {

struct TextCell {
    std::string text;
    double left = 0;   // the box's left edge, cm
    double top = 0;    // the text's top, cm
    double points = 0; // font size printed
    bool bold = false;
};

inline std::vector<TextCell> textCells(const PrinterPage &pg) {
    std::vector<TextCell> out;
    for (const auto &c : pg.calls("text"))
        out.push_back({c.text, c.args[0] - charWidthCm(c.fontSize), c.args[1], c.fontSize, c.fontBold});
    return out;
}

// The middle line of a text-row box: the text is centred on it.
inline double rowMiddle(const TextCell &c) {
    return c.top + lineHeightCm(c.points) / 2;
}

inline std::vector<TextCell> cellsWithText(const PrinterPage &pg, const std::string &text) {
    std::vector<TextCell> out;
    for (const auto &c : textCells(pg))
        if (c.text == text)
            out.push_back(c);
    return out;
}

struct Outline {
    double x1, y1, x2, y2;
};

inline std::vector<Outline> outlines(const PrinterPage &pg) {
    std::vector<Outline> out;
    for (const auto &c : pg.calls("box"))
        if (!c.filled)
            out.push_back({c.args[0], c.args[1], c.args[2], c.args[3]});
    return out;
}

inline bool near(double a, double b, double tol = 1e-4) {
    return std::fabs(a - b) < tol;
}

inline bool hasOutline(const PrinterPage &pg, double x1, double y1, double x2, double y2) {
    for (const auto &o : outlines(pg))
        if (near(o.x1, x1) && near(o.y1, y1) && near(o.x2, x2) && near(o.y2, y2))
            return true;
    return false;
}

// The texts whose box starts at left (within 1e-4 cm), in drawing order.
inline std::vector<std::string> textsAt(const PrinterPage &pg, double left) {
    std::vector<std::string> out;
    for (const auto &c : textCells(pg))
        if (near(c.left, left))
            out.push_back(c.text);
    return out;
}

} // namespace qeltest
