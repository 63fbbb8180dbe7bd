#pragma once
// What the hot-water windows need beyond the common controls: a picture box that the model draws into
// through the canvas, and the fore and back colours of any control as &HBBGGRR values.
#include "common/canvas.h"
#include "platform/qt/form.h"
#include "platform/qt/image_canvas.h"

#include <QWidget>

#include <memory>

namespace qel {

// A picture box whose persistent image is drawn through the canvas. The image follows the box's size.
class HotWaterPicture : public plat::ControlBase<QWidget> {
public:
    explicit HotWaterPicture(QWidget *parent = nullptr);
    QString vbTypeName() const override { return QStringLiteral("PictureBox"); }

    // The canvas of the image, made anew (white) when the box has changed its size.
    Canvas &canvas();
    // The image as last drawn.
    const QImage &image();
    // Shows what was drawn.
    void refresh() { update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<plat::ImageCanvas> canvas_;
};

void setForeColor(QWidget &widget, RgbColor color);
void setBackColor(QWidget &widget, RgbColor color);
RgbColor foreColorOf(const QWidget &widget);
RgbColor backColorOf(const QWidget &widget);

} // namespace qel
