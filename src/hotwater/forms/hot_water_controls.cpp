/*
 * Sets and reads a widget's colours through its Qt palette. One colour goes into the window, text
 * box and button roles together, so callers need not know the kind of control; reading asks the
 * window role alone.
 */
#include "hotwater/forms/hot_water_controls.h"

#include "platform/qt/qt_convert.h"

#include <QPalette>

#include <initializer_list>

namespace qel {

namespace {

// The colour in each of the palette roles: a window's, a text box's and a button's.
void paint(QWidget &widget, RgbColor color, std::initializer_list<QPalette::ColorRole> roles) {
    QPalette p = widget.palette();
    const QColor c = plat::toQColor(color);
    for (QPalette::ColorRole role : roles)
        p.setColor(role, c);
    widget.setPalette(p);
}

} // namespace

void setForeColor(QWidget &widget, RgbColor color) {
    paint(widget, color, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
}

void setBackColor(QWidget &widget, RgbColor color) {
    paint(widget, color, {QPalette::Window, QPalette::Base, QPalette::Button});
    // Without this Qt leaves a plain widget's background unpainted, and the new colour would not
    // show.
    widget.setAutoFillBackground(true);
}

RgbColor foreColorOf(const QWidget &widget) {
    return plat::fromQColor(widget.palette().color(QPalette::WindowText));
}

RgbColor backColorOf(const QWidget &widget) {
    return plat::fromQColor(widget.palette().color(QPalette::Window));
}

} // namespace qel
