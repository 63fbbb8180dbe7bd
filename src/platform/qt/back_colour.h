#pragma once
// A widget's own background colour, painted behind its children; an invalid colour gives the fill back to
// the parent.
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace plat {

inline void setBackColour(QWidget *w, const QColor &c) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, c);
    w->setPalette(palette);
    w->setAutoFillBackground(c.isValid());
}

} // namespace plat
