#pragma once
// A canvas that draws nothing and logs every drawing call with the colours, pens and font in force,
// so drawing code can be tested without a display.
#include "common/canvas.h"

#include <string>
#include <vector>

namespace qel {

struct CanvasCall {
    std::string op;           // "cls", "pset", "line", "box", "circle", "text", "picture", "newpage", "enddoc"
    std::vector<double> args; // scale units: pset x y; line/box x1 y1 x2 y2; circle x y r; text x y;
                              // picture x y w h
    std::string text;         // the text of "text"
    RgbColor color = 0;       // line or text colour (back colour for "cls")
    bool filled = false;      // box and circle: filled in the line colour
    FillStyle fillStyle = FillStyle::Transparent;
    RgbColor fillColor = 0;
    int drawWidth = 1;
    DrawStyle drawStyle = DrawStyle::Solid;
    std::string fontName;
    double fontSize = 0;
    bool fontBold = false;
};

class RecordingCanvas : public Canvas {
public:
    // A device of the given size; 96 dpi is a screen picture box.
    RecordingCanvas(int pixelWidth, int pixelHeight, double dotsPerInch = 96.0);

    int pixelWidth() const override { return pixelWidth_; }
    int pixelHeight() const override { return pixelHeight_; }
    double dotsPerInch() const override { return dpi_; }

    // Pages are recorded as calls too, so pagination can be tested without a printer.
    void newPage() override;
    bool endDoc() override;

    const std::vector<CanvasCall> &calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    // Text metrics of this fake device: each character is half an em wide and a line is 1.25 em high,
    // where an em is the font size in pixels (points * dpi / 72). Characters are UTF-8 code points.
    static double charWidthEm() { return 0.5; }
    static double lineHeightEm() { return 1.25; }

protected:
    void clearSurface() override;
    void drawPoint(double x, double y, RgbColor color) override;
    void drawLine(double x1, double y1, double x2, double y2, RgbColor color) override;
    void drawBox(double x1, double y1, double x2, double y2, bool filled, RgbColor color) override;
    void drawCircle(double x, double y, double radius, bool filled, RgbColor color) override;
    void drawText(const std::string &text, double x, double y, const TextExtent &extent) override;
    void drawPicture(const CanvasPicture &picture, double x, double y, double width, double height) override;
    TextExtent measureText(const std::string &text) const override;

private:
    CanvasCall record(std::string op, std::vector<double> args, RgbColor color);

    int pixelWidth_;
    int pixelHeight_;
    double dpi_;
    std::vector<CanvasCall> calls_;
};

} // namespace qel
