#pragma once
// The canvas drawn with QPainter: shared by the picture-box image and the printer.
#include "common/canvas.h"

#include <QBrush>
#include <QFont>
#include <QPen>

#include <functional>

class QPainter;
class QPaintDevice;

namespace plat {

class PainterCanvas : public qel::Canvas {
public:
    // The canvas font, its name mapped to the face it is drawn in (fontFamilyFor).
    QFont qfont() const;
    // Draws with a painter on the device, in device pixels: for what the canvas's own calls cannot draw,
    // such as a laid-out rich text.
    void drawWithPainter(const std::function<void(QPainter &)> &draw) { paint(draw); }

protected:
    // Runs draw with a painter on the device, in device pixels.
    virtual void paint(const std::function<void(QPainter &)> &draw) = 0;
    // The device that fonts are measured for.
    virtual const QPaintDevice *metricsDevice() const = 0;

    void drawPoint(double x, double y, qel::RgbColor color) override;
    void drawLine(double x1, double y1, double x2, double y2, qel::RgbColor color) override;
    void drawBox(double x1, double y1, double x2, double y2, bool filled, qel::RgbColor color) override;
    void drawCircle(double x, double y, double radius, bool filled, qel::RgbColor color) override;
    void drawText(const std::string &text, double x, double y, const qel::TextExtent &extent) override;
    void drawPicture(const qel::CanvasPicture &picture, double x, double y, double width,
                     double height) override;
    qel::TextExtent measureText(const std::string &text) const override;

private:
    QPen pen(qel::RgbColor color) const;
    QBrush fillBrush() const;
    QPointF toDevice(double x, double y) const { return {toPixelX(x), toPixelY(y)}; }
};

} // namespace plat
