/*
 * Sends each drawing call to the picture box or the job's printer, choosing anew from Draw every
 * time, so switching Draw redirects the next call. In printer mode y values of positions, lines
 * and circles pass through Invers, which depends on the bounds ScaleIt stored; ScaleIt therefore
 * has to run before them. A missing box or job raises error 91 at the first call that needs it.
 */
#include "printing/draw_o.h"

#include "platform/vb.h"
#include "printing/line_width.h"

#include <cmath>

namespace qel {

namespace {

[[noreturn]] void objectNotSet() {
    throw vb::RuntimeError(91, "Object variable or With block variable not set");
}

} // namespace

Canvas &DrawO::box() {
    if (!DrawArea)
        objectNotSet();
    return *DrawArea;
}

Canvas &DrawO::printer() {
    if (!job_)
        objectNotSet();
    return job_->printerCanvas();
}

Canvas &DrawO::target() {
    return onBox() ? box() : printer();
}

Canvas &DrawO::Font() {
    return box();
}

double DrawO::CurrentX() {
    return onBox() ? box().currentX() : static_cast<float>(printer().currentX());
}

void DrawO::setCurrentX(double x) {
    target().setCurrentX(x);
}

double DrawO::CurrentY() {
    return onBox() ? box().currentY() : Invers(printer().currentY());
}

// Invers undoes itself, so a position set here reads back unchanged through CurrentY: with bounds
// 0 and 100, 30 is stored as 70 and read as 30.
void DrawO::setCurrentY(double y) {
    if (onBox())
        box().setCurrentY(y);
    else
        printer().setCurrentY(Invers(y));
}

void DrawO::setForeColor(RgbColor colour) {
    target().setForeColor(colour);
}

void DrawO::setBackColor(RgbColor colour) {
    if (onBox())
        box().setBackColor(colour);
}

void DrawO::setDrawWidth(double width) {
    if (onBox())
        box().setDrawWidth(vb::CInt(width));
    else
        printer().setDrawWidth(PrinterDrawWidth(width));
}

void DrawO::setFontTransparent(bool on) {
    target().setFontTransparent(on);
}

void DrawO::Cls() {
    if (onBox())
        box().cls();
}

void DrawO::ScaleIt(double x1, double y1, double x2, double y2) {
    if (onBox()) {
        box().scale(x1, y1, x2, y2);
        return;
    }
    // Invers needs only the sum of the bounds, but the scale below needs them ordered. Picture box
    // scaling leaves both untouched, and while both are 0 Invers merely negates y.
    if (y1 > y2) {
        MaxY = static_cast<float>(y1);
        MinY = static_cast<float>(y2);
    } else {
        MaxY = static_cast<float>(y2);
        MinY = static_cast<float>(y1);
    }
    // For x 0..100 and y 50..0 the printer gets (-1, -1) to (101, 51), and y = 0 is drawn at 50,
    // near the bottom.
    printer().scale(x1 - 1, MinY - 1.0, x2 + 1, MaxY + 1.0);
}

void DrawO::PrintItF(const std::string &text) {
    Canvas &t = target();
    t.setFontBold(true);
    t.printText(text);
    // Bold ends up off even if it was on before the call.
    t.setFontBold(false);
}

void DrawO::PrintIt(const std::string &text, RgbColor colour) {
    Canvas &t = target();
    t.setForeColor(colour);
    t.printText(text);
}

void DrawO::LineIt(double x1, double y1, double x2, double y2, std::optional<RgbColor> colour,
                   const std::string &style) {
    Canvas &t = target();
    if (!onBox()) {
        x1 = static_cast<float>(x1);
        x2 = static_cast<float>(x2);
        // Both ends are mirrored, so a box's upper corner becomes its lower one; the rectangle
        // covered is the mirrored one.
        y1 = Invers(y1);
        y2 = Invers(y2);
    }
    if (style == "B" || style == "BF")
        t.box(x1, y1, x2, y2, style == "BF", colour);
    else
        t.line(x1, y1, x2, y2, colour);
}

void DrawO::CircleIt(double x, double &y, double radius, std::optional<RgbColor> colour,
                     const std::string &style) {
    Canvas &t = target();
    // This changes the caller's variable, whatever the style: with bounds 0 and 100, 30 becomes
    // 70, and passing the same variable again would draw at 30.
    if (!onBox())
        y = Invers(y);
    if (style.empty() || style == "B") {
        t.circle(x, y, radius, false, colour);
    } else if (style == "BF") {
        t.setFillColor(colour.value_or(kWhite));
        t.setFillStyle(FillStyle::Solid);
        t.circle(x, y, radius);
        t.setFillStyle(FillStyle::Transparent);
    }
}

void DrawO::PrintPicture(const CanvasPicture &image) {
    if (onBox())
        return;
    Canvas &p = printer();
    p.paintPicture(image, 100000, -20000);
    p.setCurrentX(100000);
    p.setCurrentY(-25000);
    p.printText("Omnivan");
}

void DrawO::EndIt() {
    if (!onBox())
        printer().endDoc();
}

float DrawO::Invers(double y) const {
    return static_cast<float>(MaxY + MinY - y);
}

void DrawO::PrintPictureBox(PictureBoxPort &Box, float &x, float &y, std::int16_t NrOB, float &dX,
                            float &dy) {
    if (!job_)
        objectNotSet();
    qel::PrintPictureBox(*job_, Box, x, y, NrOB, dX, dy);
}

std::int32_t DrawO::TextWidth(const std::string &text) {
    return vb::CLng(target().textWidth(text));
}

std::int32_t DrawO::TextHeight(const std::string &text) {
    // CLng rounds to the nearest whole number, so a text under half a unit high measures 0.
    return vb::CLng(std::fabs(target().textHeight(text)));
}

void DrawO::PrintItW(const std::string &text) {
    // The white stays set after the call, so a later PrintItWO uses it until myBackColor is
    // assigned again.
    myBackColor = kWhite;
    PrintItWO(text, target());
}

void DrawO::PrintItWO(const std::string &text, Canvas &on) {
    // The position is taken before the box is drawn, since drawing can move it, and restored for
    // the text. The height keeps its sign here, so the background follows the direction of the
    // scale.
    double cx = on.currentX(), cy = on.currentY();
    double h = on.textHeight(text), w = on.textWidth(text);
    on.box(cx, cy, cx + w, cy + h, true, myBackColor);
    on.setCurrentX(cx);
    on.setCurrentY(cy);
    on.printText(text);
}

} // namespace qel
