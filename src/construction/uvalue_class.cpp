/*
 * Stores a wall as parts with rows of layers, fills layers from library materials or with a
 * standard one, and draws a part above a numbered band that can be hit-tested. Both layer()
 * overloads check their indices, but only the writing one grows the row. The layer count is kept
 * apart from the stored row, so a counted layer that was never written reads as zero thickness.
 * DrawWall and layerAt derive layer edges and band cells by the same sums, so the two have to
 * change together.
 */
#include "construction/uvalue_class.h"

#include "construction/material.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

UValue_Class::UValue_Class() {
    NrOfPart = 1;
    parts_[0].Name = "FasadDel 1";
    parts_[0].NrOfLayer = 4;
    for (int l = 0; l < 4; ++l)
        SetStdWall(0, l);
}

// Has to run before an index is cast to size_t, where a negative one would become huge.
void UValue_Class::check(int index) {
    if (index < 0 || index > kMaxIndex)
        throw vb::SubscriptOutOfRange();
}

const UValue_Class::Layer &UValue_Class::layer(int part, int l) const {
    check(part);
    check(l);
    const Part &p = parts_[static_cast<size_t>(part)];
    if (static_cast<size_t>(l) >= p.Layers.size()) {
        // Reads past the stored row share this one object per wall, reset each time, so a
        // reference from such a read is not a layer of its own.
        emptyLayer_ = Layer{};
        return emptyLayer_;
    }
    return p.Layers[static_cast<size_t>(l)];
}

// Growing can move the row, so a reference to another layer of the same part must not be kept
// across this call.
UValue_Class::Layer &UValue_Class::layer(int part, int l) {
    check(part);
    check(l);
    Part &p = parts_[static_cast<size_t>(part)];
    if (static_cast<size_t>(l) >= p.Layers.size())
        p.Layers.resize(static_cast<size_t>(l) + 1);
    return p.Layers[static_cast<size_t>(l)];
}

std::int16_t UValue_Class::NrOfLayer(int part) const {
    check(part);
    return parts_[static_cast<size_t>(part)].NrOfLayer;
}

// Changes the count alone: layers above a lowered count stay stored and show again when it is
// raised.
void UValue_Class::setNrOfLayer(int part, std::int16_t n) {
    check(part);
    parts_[static_cast<size_t>(part)].NrOfLayer = n;
}

std::string UValue_Class::PartName(int part) const {
    check(part);
    return parts_[static_cast<size_t>(part)].Name;
}

void UValue_Class::setPartName(int part, const std::string &name) {
    check(part);
    parts_[static_cast<size_t>(part)].Name = name;
}

void UValue_Class::SetMaterial(int part, int l, int nr, const Material &library) {
    check(part);
    check(l);
    const MaterialSpec &m = library.Lists(nr);
    Layer &x = layer(part, l);
    x.Name = m.Name;
    x.Pattern = m.Pattern;
    x.BaseColor = m.BaseColor;
    x.FrontColor = m.FrontColor;
    x.Thickness = m.Thickness;
    x.Lambda = m.Lambda;
    x.StdNr = static_cast<std::int16_t>(nr);
}

void UValue_Class::SetStdWall(int part, int l) {
    Layer &x = layer(part, l);
    x.Name = "Skickt " + std::to_string(l);
    x.Pattern = static_cast<std::int16_t>(FillStyle::VerticalLine);
    x.BaseColor = rgbColor(255, 255, 0);
    x.FrontColor = kBlack;
    x.Thickness = 100;
    x.Lambda = 1.0f;
    x.StdNr = kNoMaterial;
}

void UValue_Class::CopyOf(const UValue_Class &source) {
    NrOfPart = source.NrOfPart;
    for (int p = 0; p < NrOfPart && p <= kMaxIndex; ++p) {
        setPartName(p, source.PartName(p));
        setNrOfLayer(p, source.NrOfLayer(p));
        for (int l = 0; l < NrOfLayer(p) && l <= kMaxIndex; ++l) {
            const Layer &from = source.layer(p, l);
            Layer &to = layer(p, l);
            // Saved first because the whole-layer assignment overwrites it. A layer created by the
            // call above has 0 here, not kNoMaterial.
            const std::int16_t ownNr = to.StdNr;
            to = from;
            to.StdNr = ownNr;
        }
    }
}

// The factor 1000 turns mm into m: λ 1.0 at 100 mm gives 10. The tiny addend keeps a zero
// thickness from dividing by zero and is lost in rounding at ordinary thicknesses.
double layerUValue(double lambda, double thicknessMm) {
    return 1000.0 * lambda / (thicknessMm + 1e-25);
}

namespace {

// Sum of the thicknesses of the part's layers, mm.
double totalThickness(const UValue_Class &wall, int part) {
    double t = 0;
    for (int i = 0; i < wall.NrOfLayer(part); ++i)
        t += wall.LayerThickness(part, i);
    return t;
}

} // namespace

bool DrawWall(Canvas &canvas, const UValue_Class &wall, int part, double loadHeight, double height) {
    const int n = wall.NrOfLayer(part);
    const double T = totalThickness(wall, part);
    canvas.cls();
    // Written as !(T > 0) so that NaN is refused too. The canvas is already cleared, so no earlier
    // drawing stays behind.
    if (n <= 0 || !(T > 0) || !std::isfinite(T))
        return false;
    // The scale is 100 units high whatever the window size, so the band's share shrinks as the
    // dialog grows: from 400 to 800, k is 0.5 and b drops from 15 to 7.5. The small addend guards
    // against height 0.
    const double k = loadHeight / (height + 0.000001);
    const double b = std::min(15 * k, 100.0);
    const double l = std::min(10 * k, 100.0);
    const double t = std::min(7 * k, 100.0);
    canvas.scale(-0.1 * T, 100, 1.1 * T, 0);

    double left = 0;
    for (int i = 0; i < n; ++i) {
        const double w = wall.LayerThickness(part, i);
        // Opaque background, then the hatch in the pattern colour, then a solid black border.
        canvas.setFillStyle(FillStyle::Transparent);
        canvas.box(left, 100, left + w, b, true, wall.LayerBaseColor(part, i));
        const int pattern = wall.LayerPattern(part, i);
        canvas.setFillStyle(pattern >= 0 && pattern <= 7 ? static_cast<FillStyle>(pattern)
                                                         : FillStyle::Transparent);
        canvas.setFillColor(wall.LayerFrontColor(part, i));
        canvas.setDrawWidth(1);
        canvas.setDrawStyle(DrawStyle::Solid);
        canvas.box(left, 100, left + w, b, false, kBlack);
        left += w;
    }
    canvas.setFillStyle(FillStyle::Transparent);

    // Cells are equally wide whatever the layers measure. Layers of 100 and 300 mm give T = 400
    // and w = 200, so the slanted line from the cell edge at 200 leads to the layer edge at 100.
    const double w = T / n;
    double eL = 0;
    for (int i = 0; i < n; ++i) {
        const double xL = i * w;
        const double xR = xL + w;
        const double eR = eL + wall.LayerThickness(part, i);
        canvas.line(xL, 0, xL, l, kBlack);
        canvas.line(xL, l, eL, b, kBlack);
        canvas.line(xR, 0, xR, l, kBlack);
        canvas.line(xR, l, eR, b, kBlack);
        const std::string number = std::to_string(i + 1);
        canvas.setCurrentX(xL + w / 2 - canvas.textWidth(number) / 2);
        canvas.setCurrentY(t);
        canvas.setForeColor(kBlack);
        canvas.printText(number);
        eL = eR;
    }
    return true;
}

// Returns a zero-based layer, one less than the number drawn. With layers of 100 and 300 mm, x =
// 150 is layer 1 on the wall but layer 0 on the band, whose first cell runs to 200.
int layerAt(const UValue_Class &wall, int part, double x, double y) {
    const int n = wall.NrOfLayer(part);
    if (y >= 20) {
        double left = 0;
        for (int i = 0; i < n; ++i) {
            const double right = left + wall.LayerThickness(part, i);
            // Both ends count, so a shared edge goes to the layer on the left.
            if (left <= x && x <= right)
                return i;
            left = right;
        }
        return -1;
    }
    if (y <= 10) {
        const double T = totalThickness(wall, part);
        if (n <= 0 || !(T > 0))
            return -1;
        const double w = T / n;
        for (int i = 0; i < n; ++i)
            if (i * w <= x && x <= (i + 1) * w)
                return i;
    }
    return -1;
}

} // namespace qel
