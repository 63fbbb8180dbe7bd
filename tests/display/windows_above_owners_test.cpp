// On a real display with a window manager: every window the program opens names the window it serves in
// WM_TRANSIENT_FOR, the property by which the window manager keeps it above that window, so a click on the
// main window never hides it. Read from the display, as the window manager reads it, not from Qt. The
// suite runs this at 1366 × 768 and at the scale factor 2 (tests/CMakeLists.txt).
#include "ui/forms/every_window.h"

#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "ui/forms/program_desktop.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QTimer>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

struct Disconnect {
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};

xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window property holds, as a window id; 0 when it is not set.
xcb_window_t windowProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property) {
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_ATOM_WINDOW, 0, 1), nullptr),
        &free);
    if (!reply || xcb_get_property_value_length(reply.get()) < static_cast<int>(sizeof(xcb_window_t)))
        return 0;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

// Blocks until a window manager has announced itself on the root window (_NET_SUPPORTING_WM_CHECK), so
// the windows shown after it are the window manager's to place and stack.
void waitForWindowManager() {
    const std::unique_ptr<xcb_connection_t, Disconnect> watcher(xcb_connect(nullptr, nullptr));
    ASSERT_EQ(xcb_connection_has_error(watcher.get()), 0);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(watcher.get())).data->root;
    const xcb_atom_t check = atom(watcher.get(), "_NET_SUPPORTING_WM_CHECK");
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(watcher.get(), root, XCB_CW_EVENT_MASK, &events);
    // Asked after the watch is set: a change after the answer comes as an event.
    while (windowProperty(watcher.get(), root, check) == 0) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_wait_for_event(watcher.get()),
                                                                          &free);
        ASSERT_NE(event, nullptr) << "the display closed";
    }
}

class WindowsAboveTheirOwners : public qeltest::EveryWindow {
protected:
    void SetUp() override {
        x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 == nullptr || std::getenv("QEL_TEST_WINDOW_MANAGER") == nullptr)
            GTEST_SKIP() << "needs an X display with a window manager: tests/support/under_window_manager.sh";
        waitForWindowManager();
        qeltest::EveryWindow::SetUp();
    }

    QNativeInterface::QX11Application *x11 = nullptr;
};

TEST_F(WindowsAboveTheirOwners, EveryWindowNamesTheWindowItServesToTheWindowManager) {
    stopOnFailure = false;
    xcb_connection_t *display = x11->connection();
    const auto mainId = static_cast<xcb_window_t>(window->winId());
    std::map<std::string, int> opened; // windows seen per opener
    int checked = 0;
    visitEveryWindow([&](plat::Form &form, const std::string &how) {
        if (!form.isWindow())
            return; // a window inside the main window's client area
        if (!window->isVisible())
            return; // the main window stepped aside for this one (the total analysis): it serves none
        const std::string name = how + " (" + form.objectName().toStdString() + ")";
        const auto id = static_cast<xcb_window_t>(form.winId());
        // Asked on the program's own link to the display: answered after all it asked before.
        const xcb_window_t owner = windowProperty(display, id, XCB_ATOM_WM_TRANSIENT_FOR);
        ++checked;
        ASSERT_NE(owner, 0u) << name << " names no window it serves: a click on the main window hides it"
                             << " (window type " << form.windowType() << ", "
                             << (form.windowHandle() && form.windowHandle()->transientParent() ? "with" : "without")
                             << " a transient parent in Qt)";
        const std::size_t dot = how.find('.');
        if (opened[how]++ == 0) {
            // The first window a menu entry opens serves the main window; a part dialog the dialog whose
            // button opened it.
            xcb_window_t expected = mainId;
            if (dot != std::string::npos)
                for (plat::Form *f : shownForms())
                    if (f->objectName().toStdString() == how.substr(0, dot))
                        expected = static_cast<xcb_window_t>(f->winId());
            EXPECT_EQ(owner, expected) << name << " serves another window than its opener";
        } else {
            bool ours = owner == mainId;
            for (plat::Form *f : shownForms())
                ours =
                    ours || (f != &form && f->isWindow() && static_cast<xcb_window_t>(f->winId()) == owner);
            EXPECT_TRUE(ours) << name << " names a window that is not one of the program's open windows";
        }
    });
    EXPECT_TRUE(visited.count("Bygg_kon"));
    EXPECT_GT(checked, 0);
}

// The batch window's save dialog serves the batch window, and the batch window still serves the main window
// once the dialog has closed: the window manager keeps it above the main window it came back to.
TEST_F(WindowsAboveTheirOwners, TheBatchWindowStaysAboveTheMainWindowAfterItsSaveDialog) {
    xcb_connection_t *display = x11->connection();
    const auto mainId = static_cast<xcb_window_t>(window->winId());
    // A layout that names a project file, so that its save asks for a file.
    qel::Project &p = qel::project();
    p.Qe_ZonAntalTime = 1;
    p.Qe_ZonAntalArea = 1;
    p.Qe_BatchFiler(1, 1).Filname = (root.path() / "office.qel").string();
    QAction *opener = window->menuAction("MNUBatch");
    ASSERT_NE(opener, nullptr);
    opener->trigger();
    QApplication::processEvents();
    plat::Form *batch = nullptr;
    for (plat::Form *f : shownForms())
        if (f->objectName() == "Batch" || f->objectName() == "Batch_New")
            batch = f;
    ASSERT_NE(batch, nullptr);
    const auto batchId = static_cast<xcb_window_t>(batch->winId());
    ASSERT_EQ(windowProperty(display, batchId, XCB_ATOM_WM_TRANSIENT_FOR), mainId);
    // The user clicks its menu in it: under a window manager it comes in front a moment after it shows.
    if (!batch->isActiveWindow()) {
        QEventLoop active;
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &active, [&] {
            if (batch->isActiveWindow())
                active.quit();
        });
        QTimer::singleShot(60 * 1000, &active, &QEventLoop::quit); // only against a hang
        active.exec();
        ASSERT_TRUE(batch->isActiveWindow()) << "the batch window never came in front";
    }
    auto *save = batch->find<plat::MenuItem>(QStringLiteral("Menuk"), 0);
    ASSERT_NE(save, nullptr);
    // The program's own file dialog, closed as the user cancels it once it shows.
    qel::fileDialogHook() = {};
    xcb_window_t dialogOwner = 0;
    bool shown = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible() || shown)
            return;
        shown = true;
        dialogOwner = windowProperty(display, static_cast<xcb_window_t>(dialog->winId()), XCB_ATOM_WM_TRANSIENT_FOR);
        dialog->reject();
    });
    watch.start();
    save->trigger();
    watch.stop();
    ASSERT_TRUE(shown) << "no save dialog";
    EXPECT_EQ(dialogOwner, batchId) << "the save dialog serves " << dialogOwner << ", not the batch window";
    ASSERT_TRUE(batch->isVisible());
    EXPECT_EQ(windowProperty(display, batchId, XCB_ATOM_WM_TRANSIENT_FOR), mainId)
        << "after its save dialog the batch window serves no window: a click on the main window hides it";
    closeAllBut({});
}

} // namespace
