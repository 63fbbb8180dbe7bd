#pragma once
// A picture box that keeps what is drawn on it: its canvas draws into a persistent image, which the box
// shows and the Edit menu copies; pasting replaces the picture.
#include "platform/qt/form_controls.h"

namespace qel {

class CanvasPictureBox : public plat::PictureBox {
public:
    // The image has the given size in pixels; the box takes that size and the keyboard focus.
    CanvasPictureBox(int width, int height, QWidget *parent = nullptr);
};

} // namespace qel
