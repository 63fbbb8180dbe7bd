// The users dialog's number boxes walked with letters, an empty box, -1, 1e30 and the bounds of each box's
// range: red exactly when a box holds no number of its quantity, and OK (or a change of room type) takes
// nothing while one is.
#include "common/forms/numeric_boxes.h"
#include "loads/forms/editor_program.h"
#include "loads/forms/klomat_temperaturer.h"
#include "loads/forms/user.h"
#include "loads/forms/window_airing_form.h"
#include "loads/loads_globals.h"
#include "loads/loads_host.h"
#include "loads/user_loads_fixture.h"
#include "platform/qt/form_controls.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"
#include "ui/forms/program_desktop.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using qeltest::programEditor;
using qeltest::usersContext;

using qel::NumericBoxes;
using qel::User;

// Gives each test its own loads host and a prompt that answers plain OK boxes itself, so that a
// refusal does not stop the run waiting for a click.
class UserNumberBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        qel::state().prompt = &prompt; // the locale scope's program state
        prompt.okBoxesAnswerThemselves();
        qel::loadsGlobals().host = std::make_shared<qel::LoadsTables>();
        // Every check question answered yes: what OK may write, it writes.
        host->answers.assign(1000, qel::kCheckAnswerYes);
    }
    // Closed windows may still wait for deletion, and they refer to the host and prompt below.
    // Deferred deletes are sent by name because processEvents() does not run them outside a nested
    // event loop.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Declared before the locale scope and so destroyed after it: the program state in that scope
    // points at this prompt.
    qeltest::ScriptedPrompt prompt;
    qeltest::LocaleScope locale;
    std::shared_ptr<qeltest::UserLoadsTestHost> host = std::make_shared<qeltest::UserLoadsTestHost>();
};

TEST_F(UserNumberBoxes, EveryBoxIsCheckedAndOkWaitsForNumbers) {
    plat::FormSlot<User> slot;
    User &w = slot.load(usersContext(*host));
    w.show();
    QCoreApplication::processEvents();
    // The helpers return one line for each box at fault, and ADD_FAILURE goes on, so one run names
    // them all.
    for (const std::string &line : qeltest::undeclaredBoxes(w))
        ADD_FAILURE() << line;
    for (const std::string &line : qeltest::wrongMarks(w))
        ADD_FAILURE() << line;
    // A full copy to compare with after each refused OK. The write count is checked too, since
    // storing equal values would leave the data looking untouched.
    const qel::UserLoadsData before = host->data;
    for (const std::string &line :
         qeltest::okRefusesBadBoxes(w, "OK_knapp", [&] { return host->data == before && host->writes == 0; }))
        ADD_FAILURE() << line;
    ASSERT_TRUE(slot.isLoaded());
    EXPECT_FALSE(prompt.asked().empty());
}

// A lighting load of -10 W/m² used to be taken and gave a negative electricity total.
TEST_F(UserNumberBoxes, ANegativeLightingLoadIsRefusedAndTheLoadKept) {
    plat::FormSlot<User> slot;
    User &w = slot.load(usersContext(*host));
    w.show();
    auto *lighting = w.ctl<plat::TextBox>("bvarde", 0);
    lighting->selectAll();
    lighting->insert(QStringLiteral("-10")); // as typed
    // editingFinished normally comes with Return or loss of focus. Neither happens here, so the
    // signal is sent by hand.
    emit lighting->editingFinished();
    EXPECT_TRUE(NumericBoxes::isMarked(lighting));
    w.ctl<plat::CommandButton>("OK_knapp")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(slot.isLoaded());
    EXPECT_EQ(host->writes, 0);
    // The load the host started with, still there after the refused OK.
    EXPECT_FLOAT_EQ(host->data.Lv_Load(1, 1, 1, 1, 1), 15);
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_NE(prompt.asked().back().text.find("(-10)  [0, 200] W/m²"), std::string::npos)
        << prompt.asked().back().text;
    // Named by its row's caption, not by the season box beside it.
    const QString row = w.ctl<plat::Label>("textvbel", 3)->text();
    // With an empty caption the search below would look for " = (-10)" alone and could match
    // whatever the box was called.
    ASSERT_FALSE(row.isEmpty());
    EXPECT_NE(prompt.asked().back().text.find(row.toStdString() + " = (-10)"), std::string::npos)
        << prompt.asked().back().text;

    // Another room type is not shown while the box holds what cannot be stored for this one.
    auto *scroll = w.findChild<QScrollBar *>(QStringLiteral("VScroll1"));
    // Asks for room type 2. The dialog must stay on room 1 with the refused text still in the box,
    // or the entry would be lost or counted for the wrong room.
    scroll->setValue(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.dialog().shownRoom(), 1);
    EXPECT_EQ(lighting->text(), QStringLiteral("-10"));

    lighting->selectAll();
    lighting->insert(QStringLiteral("10"));
    emit lighting->editingFinished();
    // A good value clears the mark, and the same OK button then stores 10 where -10 was refused.
    EXPECT_FALSE(NumericBoxes::isMarked(lighting));
    w.ctl<plat::CommandButton>("OK_knapp")->click();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(host->data.Lv_Load(1, 1, 1, 1, 1), 10);
}

// The temperature limits and the window airing: every box, and OK while one is bad.
TEST_F(UserNumberBoxes, TemperatureLimitsAndWindowAiring) {
    auto tables = std::make_shared<qel::LoadsTables>();
    qel::loadsGlobals().host = tables;
    // The limits below are in order, 20 < 24 < 26, for both values of each index, so the window
    // opens with values that agree with each other.
    tables->airSplit = true;
    for (int d = 1; d <= 2; ++d)
        for (int p = 1; p <= 2; ++p) {
            tables->Lv_MinTillatenTemp(d, p) = 20;
            tables->Lv_MaxTillatenTemp(d, p) = 26;
            tables->Lv_BörTemp(d, p) = 24;
        }
    {
        // Each window gets a block of its own, so the first is gone before the second is loaded.
        plat::FormSlot<qel::KlomatTemperaturer> slot;
        qel::KlomatTemperaturer &w =
            slot.load(qel::KlomatTemperaturer::Context{*tables, qel::programServices()});
        w.show();
        for (const std::string &line : qeltest::undeclaredBoxes(w))
            ADD_FAILURE() << line;
        for (const std::string &line : qeltest::wrongMarks(w))
            ADD_FAILURE() << "KlomatTemperaturer: " << line;
        // OK in this window shows itself in the host as a calculation run and a new stamp. Both
        // must stay away while a box is bad.
        for (const std::string &line :
             qeltest::okRefusesBadBoxes(w, "ok", [&] { return tables->runs.empty() && tables->stamps == 0; }))
            ADD_FAILURE() << "KlomatTemperaturer: " << line;
        EXPECT_TRUE(slot.isLoaded());
    }
    {
        // Set through a reference by the store callback, so it has to be declared before the slot
        // and outlive the window.
        bool stored = false;
        const qel::WindowAiringForm::Context c{
            .stored = {0, 28, 23, 0.7f, 0, 0.7f, 0},
            .lowestAllowed = 21,
            .text = [](int n) { return "#" + std::to_string(n); },
            .store = [&](const qel::WindowAiringValues &) { stored = true; },
            .message = [](const std::string &, const std::string &) {},
            .closed = [] {},
            .services = qel::programServices(),
            .desktop = qel::programDesktop()};
        plat::FormSlot<qel::WindowAiringForm> slot;
        qel::WindowAiringForm &w = slot.load(c);
        w.show();
        for (const std::string &line : qeltest::undeclaredBoxes(w))
            ADD_FAILURE() << line;
        for (const std::string &line : qeltest::wrongMarks(w))
            ADD_FAILURE() << "WindowAiringForm: " << line;
        for (const std::string &line : qeltest::okRefusesBadBoxes(w, "ok", [&] { return !stored; }))
            ADD_FAILURE() << "WindowAiringForm: " << line;
    }
}

// A refusal is shown by the prompt the opener gave the window, headed by its language's text 2744; the
// program's prompt, which has no answer, is never asked.
TEST_F(UserNumberBoxes, ARefusalIsShownByThePromptTheWindowWasGiven) {
    qeltest::ScriptedPrompt programPrompt;
    // Replaces the fixture's prompt in the program state. A window that fell back on the program's
    // prompt would be caught by its list of questions.
    qel::state().prompt = &programPrompt;
    qeltest::FakeLocale texts; // text n reads "#n"
    qel::ProgramControl control;
    qeltest::ScriptedPrompt own;
    own.okBoxesAnswerThemselves();
    // The services are built on these three locals, which are declared ahead of the slots and so
    // outlive the windows that use them.
    const qel::Services services(texts, control, own);

    // Puts letters in one box, presses OK, checks that the window stays open and returns what was
    // asked. Taking the window as a plain Form lets both dialogs share it.
    auto refusal = [&](plat::Form &w, const char *box, int index) {
        w.show();
        w.ctl<plat::TextBox>(box, index)->setText("abc");
        w.ctl<plat::CommandButton>("ok")->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.isVisible()) << w.objectName().toStdString();
        EXPECT_TRUE(programPrompt.asked().empty()) << w.objectName().toStdString();
        if (own.asked().empty())
            return std::string("(nothing asked)");
        const std::string text = own.asked().back().text;
        // A fresh prompt keeps this window's message from being taken for the next one's. The new
        // object does not have the self-answering set, so it is switched on again.
        own = qeltest::ScriptedPrompt();
        own.okBoxesAnswerThemselves();
        return text;
    };
    auto tables = std::make_shared<qel::LoadsTables>();
    qel::loadsGlobals().host = tables;
    {
        plat::FormSlot<qel::KlomatTemperaturer> slot;
        const std::string said =
            refusal(slot.load(qel::KlomatTemperaturer::Context{*tables, services}), "Value", 0);
        // The heading must be the first line of the message, and the refused text must follow in
        // parentheses.
        EXPECT_EQ(said.rfind("#2744\n", 0), 0u) << said;
        EXPECT_NE(said.find("(abc)"), std::string::npos) << said;
        EXPECT_TRUE(tables->runs.empty());
    }
    {
        bool stored = false;
        plat::FormSlot<qel::WindowAiringForm> slot;
        qel::WindowAiringForm &w = slot.load(
            qel::WindowAiringForm::Context{.stored = {0, 28, 23, 0.7f, 0, 0.7f, 0},
                                           .lowestAllowed = 21,
                                           .text = [](int n) { return "#" + std::to_string(n); },
                                           .store = [&](const qel::WindowAiringValues &) { stored = true; },
                                           .message = [](const std::string &, const std::string &) {},
                                           .closed = [] {},
                                           .services = services,
                                           .desktop = qel::programDesktop()});
        // Index -1 is for a box that stands alone, where "Value" above is one of a numbered row.
        const std::string said = refusal(w, "TempHigh", -1);
        EXPECT_EQ(said.rfind("#2744\n", 0), 0u) << said;
        EXPECT_NE(said.find("(abc)"), std::string::npos) << said;
        EXPECT_FALSE(stored);
    }
}

} // namespace
