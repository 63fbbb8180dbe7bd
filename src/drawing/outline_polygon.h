#pragma once
// One closed outline polygon of the building at one height band, as point and line numbers of the
// editor's tables: its edges as coordinate segments, and the wall sums of one height interval over its
// lines.
#include "drawing/drawing_workspace.h"

#include <vector>

namespace qel::drawing {

// The editor's segment table: (height band, place, 1..4) = x1, y1, x2, y2; cell (0, 0, 1..4) the extent
// (smallest x, smallest y, largest x, largest y) of everything written.
class SegmentTable {
public:
    SegmentTable(int bands, int places);
    float &at(int band, int place, int coordinate);

private:
    int bands_, places_;
    std::vector<float> cells_;
};

// Area-weighted wall sums (value × m²) and glass-weighted window averages of one height interval.
struct SurroundingSums {
    float wallArea = 0; // m²
    float uArea = 0, heavyArea = 0, leakage1Area = 0, leakage2Area = 0;
    float solarFactor = 0, glassPart = 0, shades = 0, windowU = 0;
};

class Polynomclass {
public:
    float PunktNr() const { return punktNr_; }
    void setPunktNr(float n);
    float StreckNr() const { return streckNr_; }
    void setStreckNr(float n);
    float Punkt(int i) const;
    void setPunkt(int i, float p);
    float Streck(int i) const;
    void setStreck(int i, float l);

    // Writes the edges from place start on; answers the place of the closing edge.
    int Draw(DrawingWorkspace &ws, int height, int start, SegmentTable &segments) const;
    // Sums the walls of the polygon's lines over height interval k. A side whose facade-type chain does
    // not reach a facade type stops it with a message and answers false, with nothing summed.
    bool CalcSurrounding(DrawingWorkspace &ws, int interval, SurroundingSums &sums) const;

private:
    std::int16_t punktNr_ = 0, streckNr_ = 0;
    std::vector<std::int16_t> punkt_ = std::vector<std::int16_t>(kLastTableEntry + 2);  // -1..999
    std::vector<std::int16_t> streck_ = std::vector<std::int16_t>(kLastTableEntry + 2); // -1..999
};

} // namespace qel::drawing
