// On a real display: what the program asked of the display reaches it when sent, with no wait for an
// answer. A second client of the display watches a window of its own for the change the program asks for.
#include "platform/qt/display_link.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

struct Disconnect {
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};

TEST(DisplayLink, WhatTheProgramAskedReachesTheDisplayOnceSent) {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr) << "run on an X display";
    xcb_connection_t *program = x11->connection();

    const std::unique_ptr<xcb_connection_t, Disconnect> watcher(xcb_connect(nullptr, nullptr));
    ASSERT_EQ(xcb_connection_has_error(watcher.get()), 0);
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(watcher.get())).data;
    const xcb_window_t watched = xcb_generate_id(watcher.get());
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(watcher.get(), XCB_COPY_FROM_PARENT, watched, screen->root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    // The window exists on the display before the program names it.
    free(xcb_get_input_focus_reply(watcher.get(), xcb_get_input_focus(watcher.get()), nullptr));

    // A request without an answer waits in the program's link until it is sent.
    xcb_change_property(program, XCB_PROP_MODE_REPLACE, watched, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 4,
                        "sent");
    plat::sendToDisplay();

    // Blocks until the display has carried the request out: without the send it never comes.
    const std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_wait_for_event(watcher.get()), &free);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->response_type & 0x7f, XCB_PROPERTY_NOTIFY);
}

} // namespace
