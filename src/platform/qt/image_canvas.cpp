/*
 * Holds a drawing in memory as an RGB32 image marked as 96 dpi, so it has no transparency and its
 * measures do not depend on the screen. paint lends a painter on that image to the given function
 * for the length of one call.
 */
#include "platform/qt/image_canvas.h"

#include "platform/qt/qt_convert.h"

#include <QPainter>

#include <algorithm>

namespace plat {

namespace {
// The quotient is about 3779.5; Qt takes whole dots per metre.
constexpr int kDotsPerMeterAt96Dpi = 3780; // 96 / 0.0254
}

ImageCanvas::ImageCanvas(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
    image_.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    image_.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    // The pixels of a new QImage are undefined until they are filled.
    clearSurface();
}

ImageCanvas::ImageCanvas(const QImage &image) {
    replaceImage(image);
}

void ImageCanvas::replaceImage(const QImage &image) {
    image_ = image.convertToFormat(QImage::Format_RGB32);
    // QImage shares pixels until one side changes; setting the resolution detaches this copy, so
    // the caller's image keeps its own.
    image_.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    image_.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
}

void ImageCanvas::drawImage(const QImage &picture) {
    // In a format Qt copies or blends in one pass: the platform-free picture's straight alpha would be
    // blended span by span, on Qt's thread pool.
    const QImage source = picture.hasAlphaChannel()
                              ? picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              : picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image_);
    painter.drawImage(QPoint(0, 0), source);
}

qel::CanvasPicture ImageCanvas::picture() const {
    return toCanvasPicture(image_);
}

void ImageCanvas::clearSurface() {
    image_.fill(toQColor(backColor()));
}

void ImageCanvas::paint(const std::function<void(QPainter &)> &draw) {
    QPainter painter(&image_);
    draw(painter);
}

} // namespace plat
