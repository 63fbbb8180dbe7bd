#include "common/forms/dialog_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace qel {

namespace {

class Placement : public QObject {
public:
    explicit Placement(plat::Form &window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &window_ && event->type() == QEvent::Show && !event->spontaneous() &&
            !window_.testAttribute(Qt::WA_Moved))
            place();
        return false;
    }

private:
    void place() {
        QWidget &w = window_;
        QWidget *owner = w.parentWidget() ? w.parentWidget()->window() : nullptr;
        QScreen *screen = owner ? owner->screen() : w.screen();
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect free = screen->availableGeometry();
        const QPoint centre =
            owner ? owner->mapToGlobal(QPoint(owner->width() / 2, owner->height() / 2)) : free.center();
        // The frame's share left and above the inside.
        const QRect frame = w.frameGeometry();
        const int extraW = (frame.width() - w.width()) / 2;
        const int extraH = frame.height() - w.height() - extraW;
        QPoint at(centre.x() - w.width() / 2 - extraW, centre.y() - w.height() / 2 - extraH);
        if (at.x() + extraW + w.width() > free.x() + free.width())
            at.setX(free.x() + free.width() - w.width() - extraW);
        at.setX(std::max(at.x(), free.x()));
        if (at.y() + extraH + w.height() > free.y() + free.height())
            at.setY(free.y() + free.height() - w.height() - extraH);
        at.setY(std::max(at.y(), free.y()));
        w.move(at);
        w.setAttribute(Qt::WA_Moved, false); // not a place the user chose
    }

    plat::Form &window_;
};

} // namespace

void centreWhenShown(plat::Form &window) {
    window.installEventFilter(new Placement(window));
}

} // namespace qel
