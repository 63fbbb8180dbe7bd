#pragma once
// What the hot-water windows need beyond the common controls: the fore and back colours of any control as
// &HBBGGRR values.
#include "common/canvas.h"
#include "platform/qt/form.h"

#include <QWidget>

namespace qel {

void setForeColor(QWidget &widget, RgbColor color);
void setBackColor(QWidget &widget, RgbColor color);
RgbColor foreColorOf(const QWidget &widget);
RgbColor backColorOf(const QWidget &widget);

} // namespace qel
