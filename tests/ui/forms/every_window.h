#pragma once
// The program as it starts (shipped data, English, its main window shown), and a walk that opens every
// window its main menu opens, the part dialogs behind the building dialog's buttons and the air system's
// parameters behind the system dialog's. The windows are
// found from the menu table and the building dialog's form, not listed by hand; each window is given to
// the walk's visitor as it shows, modal or not, and closed after. A walk may also go in by one way only
// (waysIn), as often as it needs to open the same window again.
#include "common/prompt.h"
#include "platform/qt/form.h"
#include "startup/program_state.h"
#include "support/scripted_message_loop.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"

#include <QAbstractButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qeltest {

class EveryWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::vector<plat::Form *> shownForms();
    // Closes every window but the main one and keep; one that refuses to close (its question answered No)
    // ends.
    static void closeAllBut(const std::set<const QWidget *> &keep);

    // how names what opened the window: the menu entry, or "Bygg_kon.<button>".
    using Visit = std::function<void(plat::Form &, const std::string &how)>;
    void visitEveryWindow(const Visit &visit);
    // One way in to the windows: a menu entry, or a button of the dialog it opens. walk opens what it
    // opens and visits each window that shows; the windows stay as the visits left them (see closeAllBut).
    struct WayIn {
        std::string how;
        std::function<void(const Visit &)> walk;
    };
    // Every way visitEveryWindow goes in, in its order.
    std::vector<WayIn> waysIn();
    // The window's OK (or Ok) button, when it has one the user can press.
    static QAbstractButton *okButton(plat::Form &form);
    // The walk stops after the first entry whose visit failed.
    bool stopOnFailure = true;

    TempDir root;
    qel::ScopedProgramState state;
    // Every question answered as by a user who refuses (the last button), or while agree is set as by
    // one who agrees (the first: Yes, OK).
    struct WalkPrompt : qel::RecordingPrompt {
        qel::MsgResult ask(const qel::MessageBoxRequest &request) override {
            const qel::MsgResult refused = RecordingPrompt::ask(request);
            return agree ? qel::buttonsOf(request.buttons).front() : refused;
        }
        using RecordingPrompt::ask;
        bool agree = false;
    };
    WalkPrompt prompt;
    ScriptedMessageLoop loop;
    std::unique_ptr<qel::Grunden> window;
    std::set<std::string> visited; // the windows' names

private:
    // Runs open (which shows one or more windows, modal or not) and visits each window it shows.
    void visitWhatOpens(const std::string &how, const std::function<void()> &open, const Visit &visit);
    // Opens the dialog of the menu entry, visits it (once a walk), then clicks its button and visits
    // what that opens.
    void behind(const char *menu, const char *form, const char *button, const Visit &visit);
};

} // namespace qeltest
