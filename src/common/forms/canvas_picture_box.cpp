#include "common/forms/canvas_picture_box.h"

namespace qel {

CanvasPictureBox::CanvasPictureBox(int width, int height, QWidget *parent) : plat::PictureBox(parent) {
    setFixedSize(width, height);
    setFocusPolicy(Qt::StrongFocus);
    canvas();
}

} // namespace qel
