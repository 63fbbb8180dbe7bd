/*
 * Draws land and site dots on a canvas with longitude as x and latitude as y, and turns mouse
 * events on a picture box into calls with canvas coordinates.
 */
#include "climate/forms/site_map.h"

#include "climate/map_outlines.h"
#include "platform/qt/image_canvas.h"

#include <QEvent>
#include <QMouseEvent>

namespace qel {

namespace {

const MapOutlines *outlines() {
    // The static is initialised on the first call, so the file is read once per run and a failed
    // read is not tried again.
    static const MapOutlinesLoad load = loadMapOutlines(shippedMapOutlinesFile());
    return load.error.empty() ? &load.outlines : nullptr;
}

} // namespace

void drawLand(Canvas &c, const char *country) {
    c.setForeColor(rgbColor(90, 110, 90));
    if (const MapOutlines *o = outlines())
        drawCountryOutline(c, *o, country, [](const GeoPoint &p, double &x, double &y) {
            x = p.longitude;
            y = p.latitude;
        });
}

void drawSiteDot(Canvas &c, double x, double y, double radius, RgbColor fill) {
    c.setFillStyle(FillStyle::Solid);
    c.setFillColor(fill);
    c.circle(x, y, radius, false, fill);
    // The ring comes second, with a transparent fill, so that it does not cover the dot; the
    // canvas is left in that style.
    c.setFillStyle(FillStyle::Transparent);
    c.circle(x, y, radius, false, rgbColor(0, 0, 0));
}

MapMouse::MapMouse(plat::PictureBox &box, Handler press, Handler move)
    : QObject(&box), box_(box), press_(std::move(press)), move_(std::move(move)) {
    // Without tracking, Qt reports moves only while a button is held down.
    box.setMouseTracking(true);
    box.installEventFilter(this);
}

bool MapMouse::eventFilter(QObject *, QEvent *event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (!press && event->type() != QEvent::MouseMove)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    Canvas &c = box_.canvas();
    (press ? press_ : move_)(c.fromPixelX(mouse->position().x()), c.fromPixelY(mouse->position().y()));
    return press;
}

} // namespace qel
