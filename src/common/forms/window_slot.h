#pragma once
// How a window that is not held by a FormSlot is shown, through the pointer its area keeps for it in the
// windows' state (windows_state.h).
#include "common/forms/windows_state.h"
#include "platform/qt/form.h"

#include <QPointer>

#include <functional>
#include <type_traits>

namespace qel {

// Shows window in place of the one shown before through shown, which ends: each opening starts afresh.
template <class W> W &showAfresh(QPointer<W> &shown, W *window) {
    if (shown)
        shown->deleteLater();
    shown = window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->showInFront();
    return *window;
}

// Brings the window shown through shown to the front, made by make() when none is open; fill runs before
// it shows.
template <class W, class Make>
W &showKept(QPointer<W> &shown, Make make, const std::function<void(std::type_identity_t<W> &)> &fill = {}) {
    if (!shown) {
        shown = make();
        shown->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (fill)
        fill(*shown);
    shown->show();
    shown->raise();
    return *shown;
}

// Shows the dialog box made by make() modal over the window it belongs to, without waiting for it; while it
// is open, asking for it again brings it forward.
template <class W, class Make> W &showKeptOverOwner(QPointer<W> &shown, Make make) {
    if (shown) {
        shown->raise();
        shown->activateWindow();
        return *shown;
    }
    shown = make();
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->showOverOwner();
    return *shown;
}

} // namespace qel
