/*
 * Translates colours, fill styles and pictures between the core's types and Qt's. Pictures pass as
 * 32-bit ARGB pixels copied row by row in both directions, so neither side keeps a reference to
 * the other's memory.
 */
#include "platform/qt/qt_convert.h"

#include <QGuiApplication>
#include <QPalette>

#include <cstring>

namespace plat {

QColor toQColor(qel::RgbColor color) {
    if (color == qel::kButtonFaceColor) {
        // Without a QGuiApplication there is no palette to ask, so a fixed light grey stands in.
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return QGuiApplication::palette().color(QPalette::Button);
        return QColor(240, 240, 240);
    }
    return QColor(qel::redOf(color), qel::greenOf(color), qel::blueOf(color));
}

qel::RgbColor fromQColor(const QColor &color) {
    return qel::rgbColor(color.red(), color.green(), color.blue());
}

Qt::BrushStyle brushStyleOf(qel::FillStyle style) {
    switch (style) {
    case qel::FillStyle::Solid:
        return Qt::SolidPattern;
    case qel::FillStyle::Transparent:
        return Qt::NoBrush;
    case qel::FillStyle::HorizontalLine:
        return Qt::HorPattern;
    case qel::FillStyle::VerticalLine:
        return Qt::VerPattern;
    case qel::FillStyle::UpwardDiagonal: // "/": lower left to upper right
        // Qt's BDiagPattern is the hatch that rises to the right.
        return Qt::BDiagPattern;
    case qel::FillStyle::DownwardDiagonal: // "\"
        return Qt::FDiagPattern;
    case qel::FillStyle::Cross:
        return Qt::CrossPattern;
    case qel::FillStyle::DiagonalCross:
        return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

QImage toQImage(const qel::CanvasPicture &picture) {
    // A buffer with too few pixels also gives a null image, because the row copies below would
    // read past its end: 10 by 4 needs 40 entries.
    if (picture.isNull() || picture.argb.size() < static_cast<size_t>(picture.width) * picture.height)
        return {};
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    // The core's rows are packed, so row 2 of a picture 10 wide starts at entry 20; scanLine finds
    // the matching row by the image's own stride.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), picture.argb.data() + static_cast<size_t>(y) * picture.width,
                    static_cast<size_t>(picture.width) * sizeof(uint32_t));
    return image;
}

qel::CanvasPicture toCanvasPicture(const QImage &image) {
    qel::CanvasPicture picture;
    if (image.isNull())
        return picture;
    // The copy below takes four bytes a pixel, so other formats are converted first.
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    picture.width = argb.width();
    picture.height = argb.height();
    picture.argb.resize(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(picture.argb.data() + static_cast<size_t>(y) * picture.width, argb.constScanLine(y),
                    static_cast<size_t>(picture.width) * sizeof(uint32_t));
    return picture;
}

} // namespace plat
