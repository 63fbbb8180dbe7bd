#pragma once
// One wall of the drawn-wall calculator: up to 256 parts ("FasadDel 1", ...), each a row of up to 256
// layers from the outside in. A layer has a name, a hatch (fill style 0..7 in two colours), a thickness in
// mm and a thermal conductivity λ in W/(m·°C), and the position of the library material it came from
// (-99: none). Part and layer indices outside 0..255 raise vb::SubscriptOutOfRange and store nothing.
#include "common/canvas.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

class Material;

class UValue_Class {
public:
    static constexpr int kMaxIndex = 255;
    static constexpr std::int16_t kNoMaterial = -99;

    struct Layer {
        std::string Name;
        std::int16_t Pattern = 0;
        RgbColor BaseColor = 0;
        RgbColor FrontColor = 0;
        float Thickness = 0; // mm
        float Lambda = 0;    // W/(m·°C)
        std::int16_t StdNr = 0;
        bool operator==(const Layer &) const = default;
    };

    // A new wall: one part "FasadDel 1" of four standard layers.
    UValue_Class();

    std::int16_t NrOfPart = 1;

    // Takes name, hatch, thickness and λ of the library material at position nr; LayerStdNr becomes nr.
    void SetMaterial(int part, int layer, int nr, const Material &library);
    // A standard layer: "Skickt <layer>", vertical lines, black on yellow, 100 mm, λ 1.0, no material.
    void SetStdWall(int part, int layer);

    std::int16_t NrOfLayer(int part) const;
    void setNrOfLayer(int part, std::int16_t n);
    std::string PartName(int part) const;
    void setPartName(int part, const std::string &name);

    const Layer &layer(int part, int layer) const;
    Layer &layer(int part, int layer);
    std::int16_t LayerStdNr(int part, int l) const { return layer(part, l).StdNr; }
    std::string LayerName(int part, int l) const { return layer(part, l).Name; }
    std::int16_t LayerPattern(int part, int l) const { return layer(part, l).Pattern; }
    RgbColor LayerBaseColor(int part, int l) const { return layer(part, l).BaseColor; }
    RgbColor LayerFrontColor(int part, int l) const { return layer(part, l).FrontColor; }
    float LayerThickness(int part, int l) const { return layer(part, l).Thickness; }
    float LayerLambda(int part, int l) const { return layer(part, l).Lambda; }

    // Parts below the source's part count and, in them, layers below the source's layer count take the
    // source's values; the standard material numbers stay this wall's own, and so does everything beyond
    // the source's counts.
    void CopyOf(const UValue_Class &source);

private:
    struct Part {
        std::string Name;
        std::int16_t NrOfLayer = 0;
        std::vector<Layer> Layers; // grown on demand; unwritten layers read as empty
    };
    static void check(int index);

    std::array<Part, kMaxIndex + 1> parts_{};
    mutable Layer emptyLayer_;
};

// The U-value of one layer alone, W/(m²·°C): 1000 × λ / (thickness + 1e-25), thickness in mm.
double layerUValue(double lambda, double thicknessMm);

// Draws part `part` of the wall on the canvas as the dialog shows it: the layers as side-by-side
// rectangles from the top down to y = bandTop, and under them a band of equal numbered cells joined to
// their layers. loadHeight is the dialog's client height at loading, height the present one (the band
// keeps its size on screen as the dialog grows). The canvas's user scale is set here. A part whose layers
// have no total thickness has nothing to draw: the canvas is only cleared and false is returned.
bool DrawWall(Canvas &canvas, const UValue_Class &wall, int part, double loadHeight, double height);

// The layer under the point (x, y) of the drawing's user scale: on the wall (y >= 20) by the layers' own
// edges, on the number band (y <= 10) by the equal cells; -1 elsewhere.
int layerAt(const UValue_Class &wall, int part, double x, double y);

} // namespace qel
