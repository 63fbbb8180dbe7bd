#pragma once
// A picture box that keeps what is drawn on it: its canvas draws into a persistent image, which the box
// shows and the Edit menu copies; pasting replaces the picture.
#include "platform/qt/form_controls.h"
#include "platform/qt/image_canvas.h"

#include <QImage>

#include <memory>

namespace qel {

class CanvasPictureBox : public plat::PictureBox {
public:
    // The image has the given size in pixels; the box takes that size.
    CanvasPictureBox(int width, int height, QWidget *parent = nullptr);

    // The drawing surface; the box shows what is drawn at its next repaint.
    plat::ImageCanvas &canvas() { return *canvas_; }
    // The persistent image (the drawing and the picture under it).
    QImage image() const { return canvas_->image(); }
    // Replaces the drawing by the picture, drawn from the top-left corner at its own size.
    void setPicture(const QImage &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<plat::ImageCanvas> canvas_;
};

} // namespace qel
