#pragma once
// A picture box's persistent image: what was drawn stays until Cls or a new back colour.
#include "platform/qt/painter_canvas.h"

#include <QImage>

namespace plat {

class ImageCanvas : public PainterCanvas {
public:
    // A white image of the given size in pixels, at 96 dpi.
    ImageCanvas(int width, int height);
    // A copy of image, at 96 dpi: nothing is cleared that the image covers at once.
    explicit ImageCanvas(const QImage &image);

    const QImage &image() const { return image_; }
    // The image becomes a copy of image, at 96 dpi.
    void replaceImage(const QImage &image);
    // Draws picture at the top left at its own size, as PaintPicture places a picture of 96 dpi.
    void drawImage(const QImage &picture);
    qel::CanvasPicture picture() const;

    int pixelWidth() const override { return image_.width(); }
    int pixelHeight() const override { return image_.height(); }
    double dotsPerInch() const override { return 96.0; }

protected:
    void clearSurface() override;
    void paint(const std::function<void(QPainter &)> &draw) override;
    const QPaintDevice *metricsDevice() const override { return &image_; }

private:
    QImage image_;
};

} // namespace plat
