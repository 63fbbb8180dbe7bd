#include "hotwater/forms/hot_water_controls.h"

#include "platform/qt/qt_convert.h"

#include <QPainter>
#include <QPalette>

namespace qel {

HotWaterPicture::HotWaterPicture(QWidget *parent) : ControlBase(parent) {}

Canvas &HotWaterPicture::canvas() {
    const int w = std::max(width(), 1), h = std::max(height(), 1);
    if (!canvas_ || canvas_->pixelWidth() != w || canvas_->pixelHeight() != h)
        canvas_ = std::make_unique<plat::ImageCanvas>(w, h);
    return *canvas_;
}

const QImage &HotWaterPicture::image() {
    canvas();
    return canvas_->image();
}

void HotWaterPicture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (canvas_)
        painter.drawImage(0, 0, canvas_->image());
    else
        painter.fillRect(rect(), Qt::white);
}

void setForeColor(QWidget &widget, RgbColor color) {
    QPalette p = widget.palette();
    const QColor c = plat::toQColor(color);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    widget.setPalette(p);
}

void setBackColor(QWidget &widget, RgbColor color) {
    QPalette p = widget.palette();
    const QColor c = plat::toQColor(color);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    widget.setPalette(p);
    widget.setAutoFillBackground(true);
}

RgbColor foreColorOf(const QWidget &widget) {
    return plat::fromQColor(widget.palette().color(QPalette::WindowText));
}

RgbColor backColorOf(const QWidget &widget) {
    return plat::fromQColor(widget.palette().color(QPalette::Window));
}

} // namespace qel
