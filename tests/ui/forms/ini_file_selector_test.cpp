/*
 * Tests drive the selector window the way the start-up does: load it into a form slot with a flag,
 * show it, then run the message loop until the flag turns 1. The answer is read from the slot's
 * state as a string holding the button's index, and it outlasts the window. Ending the window
 * without a choice gives "0".
 */
#include "platform/qt/qt_message_loop.h"
#include "ui/forms/ini_file_selector.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

using qel::IniFileselector;

class IniFileselectorTest : public ::testing::Test {
protected:
    // Declared before the slot and so destroyed after it, because a window that ends writes to
    // this flag.
    std::int16_t chosen = 0;
    plat::FormSlot<IniFileselector> slot;
    plat::QtMessageLoop loop;

    IniFileselector &open() {
        IniFileselector &w = slot.load(chosen);
        w.Chois(0)->setCaption("Use the standard Ini file stored in /opt/qel");
        w.show();
        // The previous pass leaves 1 here; without the reset the next wait would end before its
        // click.
        chosen = 0;
        return w;
    }
    // What the start-up does: wait, yielding to the message loop, until the flag is set.
    void waitForChoice() {
        loop.waitUntil([this] { return chosen == 1; });
    }
};

TEST_F(IniFileselectorTest, ControlsAreFoundByTheirNames) {
    IniFileselector &w = open();
    EXPECT_EQ(w.findChild<QPushButton *>("Chois_2"), w.Chois(2));
    EXPECT_EQ(w.findChild<QLabel *>("Info_3"), w.Info(3));
    EXPECT_EQ(w.findChild<QCheckBox *>("Force"), w.Force());
    EXPECT_EQ(w.Info(1)->Caption(), "You have to selelect!");
    EXPECT_EQ(w.Force()->Caption(), "Dont Ask this anymore");
    EXPECT_EQ(w.Chois(0)->Caption(), "Use the standard Ini file stored in /opt/qel");
}

TEST_F(IniFileselectorTest, EachButtonAnswersItsIndexAndLeavesTheWindowOpen) {
    for (int index : {0, 1, 2}) {
        IniFileselector &w = open();
        // Queued before the wait, which blocks: the click runs once the loop turns.
        QTimer::singleShot(0, &w, [&w, index] { w.Chois(index)->click(); });
        waitForChoice();
        EXPECT_EQ(slot.state.StatusString, std::to_string(index));
        EXPECT_TRUE(slot.isLoaded()) << "the caller closes the window";
        // The caller unloads it; the answer stays.
        slot.unload();
        EXPECT_FALSE(slot.isLoaded());
        EXPECT_EQ(slot.state.StatusString, std::to_string(index));
        // Unloading keeps the answer, so it is cleared by hand; otherwise index 1 would start with
        // "0".
        slot.state = {};
    }
}

TEST_F(IniFileselectorTest, TheForceBoxIsReadAfterTheChoice) {
    IniFileselector &w = open();
    QTimer::singleShot(0, &w, [&w] {
        w.Force()->click();
        w.Chois(1)->click();
    });
    waitForChoice();
    EXPECT_EQ(slot.state.StatusString, "1");
    EXPECT_EQ(w.Force()->Value(), 1);
}

TEST_F(IniFileselectorTest, ClosingWithoutAChoiceEndsTheWaitAsChoiceZero) {
    IniFileselector &w = open();
    QTimer::singleShot(0, &w, [&w] { w.close(); });
    waitForChoice();
    EXPECT_EQ(slot.state.StatusString, "0");
    EXPECT_FALSE(slot.isLoaded());
}

TEST_F(IniFileselectorTest, AWindowThatEndsOtherwiseAlsoEndsTheWait) {
    open();
    // No loop runs here, so the flag must be set by the time the delete returns.
    delete slot.form();
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(slot.state.StatusString, "0");
}

} // namespace
