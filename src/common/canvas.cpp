/*
 * Implements the device-independent half of a drawing surface: scale, current position and default
 * colours. Drawing calls fill in a missing colour, hand scale units to the device's virtual
 * functions, and mostly move the current position afterwards. Conversions between scale units and
 * pixels share scaleLeft, scaleTop and the units per pixel, so a change of scale affects later
 * calls only and does not redraw anything.
 */
#include "common/canvas.h"

#include <cmath>
#include <stdexcept>

namespace qel {

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kCmPerInch = 2.54;
constexpr double kPictureDpi = 96.0;
} // namespace

void Canvas::scale(double left, double top, double right, double bottom) {
    // The finite test also catches NaN, which passes the != tests. Throwing before any assignment
    // leaves the previous scale in force.
    if (!(right != left) || !(bottom != top) || !std::isfinite(right - left) || !std::isfinite(bottom - top))
        throw std::invalid_argument("a drawing scale needs a width and a height");
    scaleMode_ = ScaleMode::User;
    left_ = left;
    top_ = top;
    // The sign is kept: scale(0, 100, 50, 0) gives a height of -100, which makes y grow upwards.
    width_ = right - left;
    height_ = bottom - top;
}

void Canvas::scaleTwips() {
    scaleMode_ = ScaleMode::Twips;
    left_ = top_ = 0;
}

void Canvas::scaleCentimetres(double left, double top) {
    scaleMode_ = ScaleMode::Centimetres;
    left_ = left;
    top_ = top;
}

double Canvas::scaleLeft() const {
    return left_;
}
double Canvas::scaleTop() const {
    return top_;
}

// The device may change size (a new page format), so the fixed-unit scales are worked out on demand.
double Canvas::scaleWidth() const {
    switch (scaleMode_) {
    case ScaleMode::Twips:
        // 960 pixels at 96 dots per inch are 10 inches, so 14400 twips.
        return pixelWidth() * kTwipsPerInch / dotsPerInch();
    case ScaleMode::Centimetres:
        return pixelWidth() * kCmPerInch / dotsPerInch();
    case ScaleMode::User:
        break;
    }
    return width_;
}

double Canvas::scaleHeight() const {
    switch (scaleMode_) {
    case ScaleMode::Twips:
        return pixelHeight() * kTwipsPerInch / dotsPerInch();
    case ScaleMode::Centimetres:
        return pixelHeight() * kCmPerInch / dotsPerInch();
    case ScaleMode::User:
        break;
    }
    return height_;
}

double Canvas::unitsPerPixelX() const {
    // A device without pixels gets 1 rather than a division by zero here, and toPixelX can still
    // divide by the result.
    return pixelWidth() > 0 ? scaleWidth() / pixelWidth() : 1.0;
}
double Canvas::unitsPerPixelY() const {
    return pixelHeight() > 0 ? scaleHeight() / pixelHeight() : 1.0;
}

double Canvas::toPixelX(double x) const {
    return (x - scaleLeft()) / unitsPerPixelX();
}
double Canvas::toPixelY(double y) const {
    return (y - scaleTop()) / unitsPerPixelY();
}
double Canvas::fromPixelX(double px) const {
    return scaleLeft() + px * unitsPerPixelX();
}
double Canvas::fromPixelY(double py) const {
    return scaleTop() + py * unitsPerPixelY();
}

void Canvas::setBackColor(RgbColor c) {
    backColor_ = c;
    // The new colour is stored first because clearing uses it. Unlike cls, this leaves the current
    // position alone.
    if (backColorErases())
        clearSurface();
}

void Canvas::cls() {
    clearSurface();
    currentX_ = 0;
    currentY_ = 0;
}

void Canvas::pset(double x, double y, std::optional<RgbColor> color) {
    drawPoint(x, y, color.value_or(foreColor_));
    currentX_ = x;
    currentY_ = y;
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<RgbColor> color) {
    drawLine(x1, y1, x2, y2, color.value_or(foreColor_));
    currentX_ = x2;
    currentY_ = y2;
}

void Canvas::box(double x1, double y1, double x2, double y2, bool filled, std::optional<RgbColor> color) {
    drawBox(x1, y1, x2, y2, filled, color.value_or(foreColor_));
    currentX_ = x2;
    currentY_ = y2;
}

void Canvas::circle(double x, double y, double radius, bool filled, std::optional<RgbColor> color) {
    // The sign of the radius is dropped, and the position ends at the centre, not on the rim.
    drawCircle(x, y, std::fabs(radius), filled, color.value_or(foreColor_));
    currentX_ = x;
    currentY_ = y;
}

void Canvas::printText(const std::string &text, bool newLine) {
    TextExtent extent = measureText(text);
    drawText(text, currentX_, currentY_, extent);
    // "Next line" and "after the text" are device directions: down and right, whatever the scale.
    if (newLine) {
        // The step is added in pixels because scale units may run upwards. With y from 100 down to
        // 0 over 200 pixels, a text 20 pixels high at y = 100 moves the position to 90.
        currentY_ = fromPixelY(toPixelY(currentY_) + extent.height);
        currentX_ = scaleLeft();
    } else {
        currentX_ = fromPixelX(toPixelX(currentX_) + extent.width);
    }
}

double Canvas::textWidth(const std::string &text) const {
    return std::fabs(measureText(text).width * unitsPerPixelX());
}

double Canvas::textHeight(const std::string &text) const {
    return std::fabs(measureText(text).height * unitsPerPixelY());
}

void Canvas::paintPicture(const CanvasPicture &picture, double x, double y, std::optional<double> width,
                          std::optional<double> height) {
    if (picture.isNull())
        return;
    // At 192 dots per inch each picture pixel covers 2 device pixels, so a picture 100 pixels wide
    // takes 200, or 1500 twips.
    double pixelsPerPicturePixel = dotsPerInch() / kPictureDpi;
    // Width and height default independently, so giving just one does not keep the picture's
    // proportions.
    double w = width ? *width : std::fabs(picture.width * pixelsPerPicturePixel * unitsPerPixelX());
    double h = height ? *height : std::fabs(picture.height * pixelsPerPicturePixel * unitsPerPixelY());
    drawPicture(picture, x, y, w, h);
}

} // namespace qel
