/*
 * Flushes the XCB connection Qt itself uses; without an application object or X11 it does nothing.
 */
#include "platform/qt/display_link.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace plat {

void sendToDisplay() {
    if (auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (xcb_connection_t *link = x11->connection())
            xcb_flush(link);
}

} // namespace plat
