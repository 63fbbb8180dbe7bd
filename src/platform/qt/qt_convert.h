#pragma once
// Conversions between the core's plain types and Qt's.
#include "common/canvas.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <string>

namespace plat {

inline QString toQString(const std::string &utf8) {
    return QString::fromStdString(utf8);
}
inline std::string toStdString(const QString &s) {
    return s.toStdString();
}

// &HBBGGRR to QColor; the button-face system colour takes the application palette's button colour.
QColor toQColor(qel::RgbColor color);
qel::RgbColor fromQColor(const QColor &color);

// The hatch of a fill style; transparent (and any number that is no fill style) gives no brush.
Qt::BrushStyle brushStyleOf(qel::FillStyle style);

QImage toQImage(const qel::CanvasPicture &picture);
qel::CanvasPicture toCanvasPicture(const QImage &image);

} // namespace plat
