/*
 * Fills in the drawing, colour and painting behaviour of the controls the schedule windows use.
 * Drawing goes to a canvas held in memory, and paintEvent only copies that canvas to the screen,
 * so callers draw through canvas() and then ask for a repaint. Program colours pass through one
 * conversion to Qt's colour type.
 */
#include "loads/forms/schedule_controls.h"

#include <QPainter>

namespace qel {

namespace {

QColor qcolor(RgbColor c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

} // namespace

QString backgroundStyle(RgbColor color) {
    return QStringLiteral("background-color: %1;").arg(qcolor(color).name());
}

CanvasBox::CanvasBox(QWidget *parent) : ControlBase(parent) {}

// Width and height are raised to at least 1, so a collapsed box still gets a 1 x 1 canvas.
plat::ImageCanvas &CanvasBox::canvas() {
    const int w = std::max(width(), 1);
    const int h = std::max(height(), 1);
    if (!canvas_ || canvas_->pixelWidth() != w || canvas_->pixelHeight() != h) {
        canvas_ = std::make_unique<plat::ImageCanvas>(w, h);
        canvas_->setBackColor(back_);
    }
    return *canvas_;
}

void CanvasBox::setBackColor(RgbColor color) {
    back_ = color;
    canvas().setBackColor(color);
    update();
}

// Painting never creates a canvas: until canvas() has been called, the box shows its plain back
// colour.
void CanvasBox::paintEvent(QPaintEvent *) {
    QPainter p(this);
    if (canvas_)
        p.drawImage(0, 0, canvas_->image());
    else
        p.fillRect(rect(), qcolor(back_));
}

VScrollBar::VScrollBar(QWidget *parent) : ControlBase(parent) {
    setOrientation(Qt::Vertical);
    setMinimum(0);
}

// Mouse events pass through the shape to whatever lies beneath it.
ShapeBox::ShapeBox(QWidget *parent) : ControlBase(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeBox::setFillColor(RgbColor color) {
    fill_ = color;
    update();
}

void ShapeBox::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), qcolor(fill_));
}

} // namespace qel
