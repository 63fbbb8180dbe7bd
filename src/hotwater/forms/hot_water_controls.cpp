#include "hotwater/forms/hot_water_controls.h"

#include "platform/qt/qt_convert.h"

#include <QPalette>

namespace qel {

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
