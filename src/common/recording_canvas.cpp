/*
 * Turns each drawing or page call into one CanvasCall appended to calls_, so the log keeps the
 * order of drawing. Every entry is built by record(), which copies the pen, fill and font settings
 * at that moment; later changes leave earlier entries as they were. Text is measured by fixed
 * ratios, not by a real font.
 */
#include "common/recording_canvas.h"

#include <utility>

namespace qel {

RecordingCanvas::RecordingCanvas(int pixelWidth, int pixelHeight, double dotsPerInch)
    : pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), dpi_(dotsPerInch) {}

void RecordingCanvas::newPage() {
    calls_.push_back(record("newpage", {}, foreColor()));
}

bool RecordingCanvas::endDoc() {
    calls_.push_back(record("enddoc", {}, foreColor()));
    // There is no device that could fail, so the answer is always true.
    return true;
}

// Leaves text and filled at their defaults; the box, circle and text calls set them before storing
// the entry.
CanvasCall RecordingCanvas::record(std::string op, std::vector<double> args, RgbColor color) {
    CanvasCall c;
    c.op = std::move(op);
    c.args = std::move(args);
    c.color = color;
    c.fillStyle = fillStyle();
    c.fillColor = fillColor();
    c.drawWidth = drawWidth();
    c.drawStyle = drawStyle();
    c.fontName = fontName();
    c.fontSize = fontSize();
    c.fontBold = fontBold();
    return c;
}

void RecordingCanvas::clearSurface() {
    calls_.push_back(record("cls", {}, backColor()));
}

void RecordingCanvas::drawPoint(double x, double y, RgbColor color) {
    calls_.push_back(record("pset", {x, y}, color));
}

void RecordingCanvas::drawLine(double x1, double y1, double x2, double y2, RgbColor color) {
    calls_.push_back(record("line", {x1, y1, x2, y2}, color));
}

void RecordingCanvas::drawBox(double x1, double y1, double x2, double y2, bool filled, RgbColor color) {
    auto c = record("box", {x1, y1, x2, y2}, color);
    c.filled = filled;
    calls_.push_back(std::move(c));
}

void RecordingCanvas::drawCircle(double x, double y, double radius, bool filled, RgbColor color) {
    auto c = record("circle", {x, y, radius}, color);
    c.filled = filled;
    calls_.push_back(std::move(c));
}

void RecordingCanvas::drawText(const std::string &text, double x, double y, const TextExtent &) {
    auto c = record("text", {x, y}, foreColor());
    c.text = text;
    calls_.push_back(std::move(c));
}

void RecordingCanvas::drawPicture(const CanvasPicture &, double x, double y, double width, double height) {
    // Only place and size are logged, so two different pictures drawn alike give equal entries.
    calls_.push_back(record("picture", {x, y, width, height}, foreColor()));
}

TextExtent RecordingCanvas::measureText(const std::string &text) const {
    size_t codePoints = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80)
            ++codePoints;
    // At 12 points and 96 dpi an em is 16 pixels, so "abc" measures 24 wide and 20 high.
    double em = drawnFontSize() * dpi_ / 72.0;
    return {static_cast<double>(codePoints) * charWidthEm() * em, lineHeightEm() * em};
}

} // namespace qel
