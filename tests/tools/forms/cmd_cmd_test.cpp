// The command window opened from the main window's File menu: typed commands switch the program's flags.
#include "tools/forms/cmd_cmd.h"

#include "common/prompt.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/grunden.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Drives the command window in two ways: from the main window's menu, where typed text changes the
// program's shared flags, and built directly on local flags for its Swedish captions. The menu
// test works through a timer, since the triggering call returns after the window has closed.
class CmdCmdWindow : public qeltest::CalculatedProgram {};

// Appends one character at a time, so the box reports a change for each prefix: "debug" passes
// through "d", "de", "deb" and "debu" before it becomes a command.
void typeLetters(QLineEdit *box, const std::string &letters) {
    for (char c : letters)
        box->setText(box->text() + QChar(c));
}

TEST_F(CmdCmdWindow, TheFileMenuOpensItAndTypedCommandsSetTheFlags) {
    Grunden main;
    main.show();
    QAction *entry = main.menuAction("MNUCmdCmd");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    int recalculations = 0;
    mainWindowState().calculation.recalculate = [&] { ++recalculations; };
    mainModule().DebugFlag = 0;
    bool seen = false;
    // Queued before the trigger, because the window's own event loop runs this callback. A failed
    // ASSERT in here leaves just the lambda, which is why seen is checked outside.
    QTimer::singleShot(0, [&] {
        CmdCmd *w = qeltest::topLevel<CmdCmd>("CmdCmd");
        ASSERT_NE(w, nullptr);
        seen = true;
        struct {
            QLineEdit *Kommando;
            QComboBox *Help;
            QListWidget *Result;
            QPushButton *Cancel;
        } u{w->Kommando(), w->Help(), w->Result(), w->Cancel()};
        EXPECT_EQ(u.Result->count(), 0);
        EXPECT_FALSE(u.Help->isVisible());

        typeLetters(u.Kommando, "debu");
        EXPECT_EQ(u.Result->item(0)->text(), "Do not understand");
        EXPECT_EQ(mainModule().DebugFlag, 0);
        typeLetters(u.Kommando, "g");
        // One row after five letters: an answer replaces the one before it.
        ASSERT_EQ(u.Result->count(), 1);
        EXPECT_EQ(u.Result->item(0)->text(), "DebugFlag is set");
        // A set flag is -1, not 1.
        EXPECT_EQ(mainModule().DebugFlag, -1);
        // The box now holds "debugx"; text that is not understood leaves the flag as it was.
        typeLetters(u.Kommando, "x");
        EXPECT_EQ(u.Result->item(0)->text(), "Do not understand");
        EXPECT_EQ(mainModule().DebugFlag, -1);

        u.Kommando->setText("show duduzuzo outdoor temp");
        EXPECT_EQ(mainModule().ShowDuduZuzoTemp, 2);
        u.Kommando->setText("numerical presentation");
        EXPECT_EQ(popt().NumericalPresentation, 1);
        u.Kommando->setText("NORMAL PRESENTATION");
        EXPECT_EQ(popt().NumericalPresentation, 0);

        // The list: five commands; its own text runs as it stands, so lower case is not understood.
        w->toggleCommandList();
        ASSERT_TRUE(u.Help->isVisible());
        EXPECT_EQ(u.Help->count(), 5);
        u.Help->setEditText("no debug");
        EXPECT_EQ(u.Result->item(0)->text(), "Do not understand");
        EXPECT_EQ(mainModule().DebugFlag, -1);
        u.Help->setEditText("NO DEBUG");
        EXPECT_EQ(mainModule().DebugFlag, 0);
        w->toggleCommandList();
        EXPECT_FALSE(u.Help->isVisible());
        // A second opening must not add the five commands again.
        w->toggleCommandList();
        EXPECT_EQ(u.Help->count(), 5);
        w->toggleCommandList();

        check(*w, "English");
        u.Cancel->click();
    });
    entry->trigger();
    EXPECT_TRUE(seen);
    // Several flags changed, yet the whole visit brings one recalculation.
    EXPECT_EQ(recalculations, 1);
}

TEST_F(CmdCmdWindow, InSwedishItsCaptionsAreWhole) {
    std::string name = "Svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
    std::int16_t debug = 0, dudu = 0, numeric = 0;
    UnattendedPrompt prompt;
    CmdCmd w(
        {debug, dudu, numeric}, [] {}, popt().Language(), prompt);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), "Kommandotolk");
    EXPECT_EQ(w.ResultFrame()->title(), "Resultat");
    check(w, "Svenska");
}

} // namespace
