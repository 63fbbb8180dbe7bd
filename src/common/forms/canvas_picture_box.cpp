#include "common/forms/canvas_picture_box.h"

#include "platform/qt/qt_convert.h"

#include <QPainter>

namespace qel {

CanvasPictureBox::CanvasPictureBox(int width, int height, QWidget *parent)
    : plat::PictureBox(parent), canvas_(std::make_unique<plat::ImageCanvas>(width, height)) {
    setFixedSize(canvas_->image().size());
    setFocusPolicy(Qt::StrongFocus);
}

void CanvasPictureBox::setPicture(const QImage &picture) {
    canvas_->cls();
    canvas_->scaleTwips();
    if (!picture.isNull())
        canvas_->paintPicture(plat::toCanvasPicture(picture), 0, 0);
    update();
}

void CanvasPictureBox::paintEvent(QPaintEvent *event) {
    plat::PictureBox::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_->image());
}

} // namespace qel
