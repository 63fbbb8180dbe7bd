#pragma once
// Control kinds the schedule windows need beyond the common ones: a picture box that carries a drawing
// (its persistent image behind the canvas), a vertical scroll bar, and a rectangle shape.
#include "platform/qt/form.h"
#include "platform/qt/image_canvas.h"

#include <QScrollBar>
#include <QWidget>

#include <memory>

namespace qel {

// A picture box with a persistent image: what is drawn on its canvas stays until it is cleared. The
// canvas is made afresh (blank, in the back colour) when the box changes size.
class CanvasBox : public plat::ControlBase<QWidget> {
public:
    explicit CanvasBox(QWidget *parent = nullptr);
    QString vbTypeName() const override { return QStringLiteral("PictureBox"); }

    plat::ImageCanvas &canvas();
    // The back colour the canvas clears to (&HBBGGRR).
    void setBackColor(RgbColor color);
    // Shows what was drawn.
    void refresh() { update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<plat::ImageCanvas> canvas_;
    RgbColor back_ = kWhite;
};

// A vertical scroll bar with the original's 16-bit Value and Max (Min 0).
class VScrollBar : public plat::ControlBase<QScrollBar> {
public:
    explicit VScrollBar(QWidget *parent = nullptr);
    QString vbTypeName() const override { return QStringLiteral("VScrollBar"); }
    int Value() const { return value(); }
    void setValue(int v) { QScrollBar::setValue(v); }
    int Max() const { return maximum(); }
    void setMax(int m) { setMaximum(m); }
};

// A filled rectangle.
class ShapeBox : public plat::ControlBase<QWidget> {
public:
    explicit ShapeBox(QWidget *parent = nullptr);
    QString vbTypeName() const override { return QStringLiteral("Shape"); }
    void setFillColor(RgbColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    RgbColor fill_ = kWhite;
};

// The &HBBGGRR colour as a style-sheet background.
QString backgroundStyle(RgbColor color);

} // namespace qel
