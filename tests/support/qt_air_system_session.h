#pragma once
// The whole program without a display, as the air-system session tests use it: the shipped data in English,
// the program started, its main window shown with the results window, and the system dialog opened through
// its menu entry.
#include "startup/program_state.h"
#include "support/manual_clock.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <memory>

class QWidget;

namespace qel {
class Grunden;
class V_VAL;
} // namespace qel

namespace qeltest {

class AirSystemSession : public ::testing::Test {
protected:
    AirSystemSession();
    ~AirSystemSession() override;

    void SetUp() override;
    void TearDown() override;

    // Runs before the main window is shown, and right after it.
    virtual void beforeShow() {}
    virtual void afterShow() {}

    // Opens the system dialog through its menu entry; the visible dialog, or null.
    qel::V_VAL *openDialog();
    // The yearly energy of a row of the results window's energy table, Wh: 1 the heating coil, 3 all heat,
    // 4 the heat the heat exchanger recovers.
    static double energy(int row);
    // Keeps a picture of w (keepPicture).
    static void shot(QWidget &w, const char *name);

    // Whether set-up also shows the results window.
    bool withResultsWindow = true;
    // Whether openDialog also expects the menu entry to be there and choosable.
    bool checkMenuEntry = false;

    TempDir root;
    qel::ScopedProgramState state;
    ScriptedPrompt prompt;
    ScriptedMessageLoop loop;
    ManualClock clock;
    std::unique_ptr<qel::Grunden> window;
};

} // namespace qeltest
