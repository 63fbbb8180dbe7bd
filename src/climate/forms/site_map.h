#pragma once
// What the site maps share: the land drawn from the outlines shipped with the program, a site's dot, and
// the pointer on a map in the map's own scale (degrees east and north).
#include "common/canvas.h"
#include "platform/qt/form_controls.h"

#include <QObject>

#include <functional>

class QEvent;

namespace qel {

// The land of `country` in the maps' land colour; nothing when the shipped outlines cannot be read.
void drawLand(Canvas &c, const char *country);

// A site on a map: a dot of `fill` ringed in black.
void drawSiteDot(Canvas &c, double x, double y, double radius, RgbColor fill);

// Calls press on a press and move on a move over the box, with the pointer in the box's user scale; a
// press goes no further.
class MapMouse : public QObject {
public:
    using Handler = std::function<void(double, double)>;
    MapMouse(plat::PictureBox &box, Handler press, Handler move);

protected:
    bool eventFilter(QObject *, QEvent *event) override;

private:
    plat::PictureBox &box_;
    Handler press_;
    Handler move_;
};

} // namespace qel
