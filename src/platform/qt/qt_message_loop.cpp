/*
 * Pumps Qt's event queue, user input included, once or until a condition holds; a condition
 * already met returns without handling any event.
 */
#include "platform/qt/qt_message_loop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace plat {

void QtMessageLoop::yieldOnce() {
    QCoreApplication::processEvents();
}

void QtMessageLoop::waitUntil(const std::function<bool()> &done) {
    if (done())
        return;
    QTimer wakeUp;
    wakeUp.start(50);
    do
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    while (!done());
}

} // namespace plat
