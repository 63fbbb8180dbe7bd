#pragma once
// A picture drawn unscaled from the origin, copied where a paint event's region asks for it.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <type_traits>

namespace plat {

// One rectangle of the region at a time: clipped to one rectangle Qt copies an unscaled picture in one
// pass, where clipped to a region of several it fills span by span on its thread pool and waits for it.
template <class Picture> void drawUnscaled(QPainter &painter, const QRegion &region, const Picture &picture) {
    static_assert(std::is_same_v<Picture, QImage> || std::is_same_v<Picture, QPixmap>);
    const qreal ratio = picture.devicePixelRatio();
    for (const QRect &r : region) {
        painter.setClipRect(r);
        const QRectF source(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio);
        if constexpr (std::is_same_v<Picture, QImage>)
            painter.drawImage(QRectF(r), picture, source);
        else
            painter.drawPixmap(QRectF(r), picture, source);
    }
}

} // namespace plat
