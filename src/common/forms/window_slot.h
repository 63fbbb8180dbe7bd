#pragma once
// Where a window and the variables that outlive it are kept: in the installed program state's window
// objects. Every window reaches its slot through here.
#include "platform/qt/form.h"
#include "startup/program_state.h"

#include <QPointer>

#include <functional>

namespace qel {

template <class T> T &windowObject() {
    return state().windows.forms.get<T>();
}

template <class F> plat::FormSlot<F> &windowSlot() {
    return windowObject<plat::FormSlot<F>>();
}

// The window of type W the program shows, or nullptr; one at a time.
template <class W> QPointer<W> &shownWindow() {
    return windowObject<QPointer<W>>();
}

// Shows window in place of the one of its type shown before, which ends: each opening starts afresh.
template <class W> W &showAfresh(W *window) {
    QPointer<W> &shown = shownWindow<W>();
    if (shown)
        shown->deleteLater();
    shown = window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->showInFront();
    return *window;
}

// Brings the window of type W to the front, made by make() when none is open; fill runs before it shows.
template <class W, class Make> W &showKept(Make make, const std::function<void(W &)> &fill = {}) {
    QPointer<W> &shown = shownWindow<W>();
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
template <class W, class Make> W &showKeptOverOwner(Make make) {
    QPointer<W> &shown = shownWindow<W>();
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
