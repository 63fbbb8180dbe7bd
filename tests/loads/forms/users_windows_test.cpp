// The zone users' windows driven without a display: the users dialog (with its look as a picture), the
// schedule overview with its second editor, extra electricity and window airing.
#include "common/forms/form_translation.h"
#include "common/forms/main_window_controls.h"
#include "common/forms/numeric_boxes.h"
#include "hotwater/forms/hotwater_windows_state.h"
#include "hotwater/forms/nci_box.h"
#include "loads/forms/editor_program.h"
#include "loads/forms/extra_el.h"
#include "loads/forms/schema_viewer.h"
#include "loads/forms/set_indata.h"
#include "loads/forms/user.h"
#include "loads/forms/window_airing_form.h"
#include "loads/loads_globals.h"
#include "loads/user_loads_fixture.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "support/qt_captions_fit.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_loads_windows.h"
#include "ui/forms/windows_state_access.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

using qeltest::programEditor;
using qeltest::usersContext;

namespace fs = std::filesystem;
using qel::User;

// Googletest builds a new fixture for each test, so a changed host value or a file under root does
// not reach the next test. Tests set up host->data first and load the form afterwards, because the
// dialog takes its starting state from the host.
class UsersWindows : public ::testing::Test {
protected:
    // The tables hang on a global, so each test installs a fresh set instead of working on what
    // the previous one left there.
    void SetUp() override { qel::loadsGlobals().host = std::make_shared<qel::LoadsTables>(); }
    // An ASSERT in a helper leaves the helper and not the calling test: if the picture cannot be
    // saved, keepFile is skipped and the test goes on with a recorded failure.
    void grab(QWidget &w, const std::string &name) {
        const fs::path png = root.path() / (name + ".png");
        ASSERT_TRUE(w.grab().save(QString::fromStdString(png.string())));
        qeltest::keepFile(png, png.filename().string());
    }
    // Members are built in this order and destroyed in reverse, so the locale is set before the
    // directory and the host exist and outlives both.
    qeltest::LocaleScope locale;
    qeltest::TempDir root;
    std::shared_ptr<qeltest::UserLoadsTestHost> host = std::make_shared<qeltest::UserLoadsTestHost>();
};

// Visible controls of the form itself (panels laid over it apart) that cover each other.
std::vector<std::string> overlaps(QWidget &form) {
    // Call it on a shown form: isVisible is false for children of a hidden window, so the result
    // would be empty whatever the layout.
    std::vector<QWidget *> shown;
    for (QObject *o : form.children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // children() also returns objects that are not widgets, for which the cast gives null; the
        // null test must come before isVisible.
        if (!w || !w->isVisible() || dynamic_cast<plat::PictureBox *>(w))
            continue;
        shown.push_back(w);
    }
    std::vector<std::string> found;
    // Starting j at i + 1 reports a pair once and never compares a control with itself. Three
    // controls give the pairs 0-1, 0-2 and 1-2.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                found.push_back(shown[i]->objectName().toStdString() + " / " +
                                shown[j]->objectName().toStdString());
    return found;
}

TEST_F(UsersWindows, UsersDialogShowsItsStateAndWritesOnOk) {
    // The middle index is the load kind; kinds 1 to 3 are set to vary over the year so that their
    // winter columns are on show.
    host->data.LI_Different_in_Year(1, 1, 1) = 1;
    host->data.LI_Different_in_Year(1, 2, 1) = 1;
    host->data.LI_Different_in_Year(1, 3, 1) = 1;
    host->data.Qe_A_Sam = 1;
    host->data.UserWeekdayHolidaySplit = 1;
    host->data.PersonAntalPerZon = 1;
    host->data.Lv_Load(1, 5, 1, 1, 1) = 25; // persons in room type 1
    host->gs->setLShema(1, 3, 2, 1, qeltest::scheduleOf({{0, 5}, {480, 30}, {1020, 5}}, "Datorer"));
    plat::FormSlot<User> slot;
    User &w = slot.load(usersContext(*host));
    w.show();
    // Showing posts events; they are handled here so that sizes and visibility are settled before
    // they are checked.
    QCoreApplication::processEvents();
    // At 15 twips to the pixel, 10000 / 15 is 666.7 and rounds to 667, and 6945 / 15 is exactly
    // 463.
    EXPECT_EQ(w.size(), QSize(667, 463)) << "10000 x 6945 twips";
    EXPECT_EQ(overlaps(w), std::vector<std::string>{});
    // One schedule was given to the host, for kind 3 with third index 2. It appears at index 5,
    // and its neighbour at index 4 has none to show.
    EXPECT_TRUE(w.ctl("Shedule", 5)->asWidget()->isVisible()) << "the machines' winter schedule";
    EXPECT_FALSE(w.ctl("Shedule", 4)->asWidget()->isVisible());
    EXPECT_EQ(w.ctl<plat::TextBox>("NamnSh", 5)->text(), QStringLiteral("Datorer"));
    grab(w, "users_dialog");

    auto *lighting = w.ctl<plat::TextBox>("bvarde", 0);
    EXPECT_EQ(lighting->text(), QStringLiteral("15"));
    // Inserting over a full selection replaces the old 15; without the selection the new digits
    // would be added to it.
    lighting->selectAll();
    lighting->insert(QStringLiteral("2,5")); // as typed

    // Asks the dialog object behind the form, so the edit must have reached the state that OK
    // writes and not just the control on screen.
    EXPECT_EQ(w.dialog().box(1, qel::UsersDialog::Value, 0), "2,5");
    // Persons back to W/m² with the keyboard: the boxes convert.
    auto *count = w.ctl<plat::CheckBox>("vbel", 4);
    // A check box toggles when the space bar is released after a press, so both events are needed.
    // sendEvent does not take ownership, which is why they can live on the stack.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(count, &press);
    QCoreApplication::sendEvent(count, &release);
    EXPECT_FALSE(count->isChecked());
    // The expected text comes from the same conversion, fed with the 25 persons set at the top,
    // and is formatted with a decimal comma because the box is compared as a string.
    EXPECT_EQ(w.ctl<plat::TextBox>("pvarde", 0)->text().toStdString(),
              vb::CStr(static_cast<float>(qel::PersonLoadFromCount(25, 200, 50, 80)), ","));
    EXPECT_FALSE(w.ctl("LPersonVärmeVal")->asWidget()->isVisible());

    w.ctl<plat::CommandButton>("OK_knapp")->click();
    // Answers are queued before the click that asks for them. The run count below is read once,
    // after the second click, so it covers both presses of OK.
    host->answers = {qel::kCheckAnswerYes, qel::kCheckAnswerYes};
    w.ctl<plat::CommandButton>("OK_knapp")->click();
    EXPECT_EQ(host->runs, 2);
    // The 2,5 typed in the box arrives as the number 2.5, and unticking the count box has turned
    // the stored per-zone flag from 1 to 0.
    EXPECT_FLOAT_EQ(host->data.Lv_Load(1, 1, 1, 1, 1), 2.5f);
    EXPECT_EQ(host->data.PersonAntalPerZon, 0);
    // The slot is looked at after pending events have run, since the form is unloaded from the
    // event queue and not within the click.
    QCoreApplication::processEvents();
    EXPECT_FALSE(slot.isLoaded());
}

// A number beyond a box's range typed key by key stays as typed (and red) when the box is left, in every
// number box of the dialog; it is never rewritten to "inf" or a neighbour's figure.
TEST_F(UsersWindows, ANumberBeyondTheRangeStaysAsTypedWhenTheBoxIsLeft) {
    plat::FormSlot<User> slot;
    User &w = slot.load(usersContext(*host));
    w.show();
    // Leaving a box is a focus change, and focus moves between the boxes of an active window.
    w.activateWindow();
    QCoreApplication::processEvents();
    qel::NumericBoxes &boxes = qel::numericBoxes(w);
    std::vector<QLineEdit *> reachable;
    // Hidden and disabled boxes are left out because a mouse click cannot give them the focus.
    for (const qel::NumericBoxes::Entry &e : boxes.entries())
        if (e.box->isVisible() && e.box->isEnabled())
            reachable.push_back(e.box);
    // With a single box there would be no other one to click, and the box under test could never
    // be left.
    ASSERT_GE(reachable.size(), 2u);
    for (QLineEdit *box : reachable) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QString own = box->text();
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        // 1e39 fits a double but lies beyond the largest float, about 3.4e38, so a conversion to
        // float would turn it into infinity.
        QTest::keyClicks(box, QStringLiteral("1e39"));
        if (box->text() != QStringLiteral("1e39")) {
            // A box that takes whole numbers only lets no letter in.
            EXPECT_FALSE(box->text().contains(QLatin1Char('e')));
            // The digits 1, 3 and 9 may have been accepted without the letter, so the box gets its
            // own text back before the loop moves on.
            box->setText(own);
            continue;
        }
        // The first box is left for the last one and every other box for the first, so with at
        // least two boxes next is never the box itself.
        QLineEdit *next = box == reachable.front() ? reachable.back() : reachable.front();
        QTest::mouseClick(next, Qt::LeftButton); // the box is left
        QCoreApplication::processEvents();
        EXPECT_EQ(box->text(), QStringLiteral("1e39"));
        EXPECT_TRUE(qel::NumericBoxes::isMarked(box));
        // Boxes of this dialog convert into one another, so an infinite value could surface in a
        // box nobody typed in; all the others are searched for it.
        for (QLineEdit *other : reachable) {
            if (other != box) {
                EXPECT_FALSE(other->text().contains(QStringLiteral("inf")))
                    << other->objectName().toStdString();
            }
        }
        // Typing the original text back returns the dialog to its starting state for the next box,
        // and shows that a refused number does not block a good one.
        box->selectAll();
        QTest::keyClicks(box, own);
        QTest::mouseClick(next, Qt::LeftButton);
        EXPECT_EQ(box->text(), own);
    }
}

// Closing a help text's box puts the main window's pointer back as the dialog's opener says.
TEST_F(UsersWindows, TheHelpBoxPutsThePointerBackAsTheOpenerSays) {
    // The callback holds a reference to this counter, so it is declared before the slot and
    // outlives the form.
    int resets = 0;
    plat::FormSlot<User> slot;
    User &w = slot.load(usersContext(*host, [&] { ++resets; }));
    w.ctl<plat::CommandButton>("hlp", 24)->click();
    EXPECT_EQ(resets, 0) << "not while the box is shown";
    // loadNciBox reaches the box that the help button has just filled, so clicking Cancel on it is
    // the user's way of closing the help.
    qel::loadNciBox(qel::hotWaterWindows().nciBox()).Cancel->click();
    EXPECT_EQ(resets, 1);
}

// The dialog opens centred on the main window.
TEST_F(UsersWindows, UsersDialogOpensCentredOnTheMainWindow) {
    plat::Form main{"Grunden"};
    main.setGeometry(0, 0, 1200, 900);
    // The main form lives on this test's stack while the global keeps a plain pointer to it, which
    // is why the pointer is cleared at the end, before the form is destroyed.
    qel::formGlobals().Grunden = &main;
    plat::FormSlot<User> slot;
    User &w = slot.load(usersContext(*host));
    w.show();
    QCoreApplication::processEvents();
    // The form sits at 0,0, so half its frame size is also its centre on the screen: 600,450 when
    // the frame adds nothing to 1200 by 900.
    const QPoint mainCentre(main.frameGeometry().width() / 2, main.frameGeometry().height() / 2);
    // Horizontal and vertical distance together may be 2 pixels, which leaves room for halving odd
    // sizes.
    EXPECT_LE((w.frameGeometry().center() - mainCentre).manhattanLength(), 2) << w.x() << "," << w.y();
    qel::formGlobals().Grunden = nullptr;
}

// With the program's language texts the dialog shows every caption whole, in both languages, with the
// kinds varying over the year (all columns shown) and simultaneity on.
TEST_F(UsersWindows, UsersDialogShowsItsWholeCaptionsInBothLanguages) {
    // The ordinary test host answers with bracketed numbers such as [3141], which say nothing
    // about real caption widths; this one looks the text up in the loaded language at each call.
    struct LanguageHost : qeltest::UserLoadsTestHost {
        std::string text(int n) override { return qel::popt().Language().Strings(n); }
    };
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        // Declared inside the loop, so each language gets a program state of its own, and before
        // the host and the slot, so it outlives them.
        qel::ScopedProgramState state;
        ASSERT_TRUE(qeltest::useShippedLanguage(file));
        auto languageHost = std::make_shared<LanguageHost>();
        for (int k = 1; k <= 3; ++k)
            languageHost->data.LI_Different_in_Year(1, k, 1) = 1;
        languageHost->data.Qe_A_Sam = 1;
        plat::FormSlot<User> slot;
        User &w = slot.load(usersContext(*languageHost));
        w.show();
        QCoreApplication::processEvents();
        // Comparing with an empty list instead of checking a flag makes a failure print the
        // captions at fault.
        EXPECT_EQ(qeltest::captionsCut(w), std::vector<std::string>{}) << file;
        EXPECT_EQ(qeltest::textNumbersShown(w), std::vector<std::string>{}) << file;
        // The form goes while the language and the host it draws its texts from are still there.
        slot.unload();
    }
}

// The season headlines and the winter day/night heads stand only over winter columns: with no load kind
// varying over the year there are none, and the four labels are hidden.
TEST_F(UsersWindows, SeasonHeadlinesShowOnlyWhileAKindVaries) {
    plat::FormSlot<User> slot;
    User &w = slot.load(usersContext(*host));
    w.show();
    QCoreApplication::processEvents();
    // Reads the labels anew at each call, so the same lambda serves before, during and after the
    // tick.
    const auto headlines = [&] {
        std::vector<bool> shown;
        // The first pair is spelled out because the bare braces after it take their element type
        // from it.
        for (auto [name, index] : {std::pair{"tex", 2}, {"tex", 3}, {"textvbel", 2}, {"textvbel", 6}})
            shown.push_back(w.ctl(name, index)->asWidget()->isVisible());
        return shown;
    };
    // Checks the starting point: if a winter column were already visible, the hidden headlines
    // expected next would be wrong.
    ASSERT_FALSE(w.ctl("bvarde", 2)->asWidget()->isVisible()) << "no winter column";
    EXPECT_EQ(headlines(), std::vector<bool>(4, false));
    // Ticking this box makes one kind vary, shown by its winter box pvarde 2. One varying kind is
    // enough for all four labels, and unticking it hides them again.
    w.ctl<plat::CheckBox>("vbel", 1)->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.ctl("pvarde", 2)->asWidget()->isVisible());
    EXPECT_EQ(headlines(), std::vector<bool>(4, true));
    w.ctl<plat::CheckBox>("vbel", 1)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(headlines(), std::vector<bool>(4, false));
}

TEST_F(UsersWindows, UsersDialogLimitsHelpAndHoverReachTheControls) {
    host->gs->setLShema(1, 1, 1, 1, qeltest::scheduleOf({{0, 3}, {480, 12.5}, {1080, 3}}, "Kontor"));
    plat::FormSlot<User> slot;
    User &w = slot.load(usersContext(*host));
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(overlaps(w), std::vector<std::string>{});
    EXPECT_FALSE(w.ctl("tvarde", 0)->asWidget()->isVisible());
    EXPECT_FALSE(w.ctl("tvarde", 1)->asWidget()->isVisible());

    // heaton reacts to the focus, with the value it has when it takes it.
    auto *heaton = w.ctl<plat::CheckBox>("heaton");
    // The click comes first because the focus handler reads the tick as it stands; with the order
    // reversed it would still see the box unticked. The focus event is then sent by hand.
    heaton->click();
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(heaton, &focus);
    EXPECT_TRUE(w.ctl("tvarde", 0)->asWidget()->isVisible());
    EXPECT_EQ(w.ctl<plat::TextBox>("tvarde", 0)->text(), QStringLiteral("22"));
    // The host returns a text as its number in brackets, so this shows which text the label was
    // given.
    EXPECT_EQ(w.ctl<plat::Label>("text", 6)->Caption(), QStringLiteral("[3141]"));

    // Ticking coolon asks a question, so the yes has to be waiting before the click.
    host->answers = {qel::kCheckAnswerYes};
    w.ctl<plat::CheckBox>("coolon")->click();
    EXPECT_TRUE(w.ctl("tvarde", 1)->asWidget()->isVisible());
    EXPECT_EQ(w.ctl<plat::TextBox>("tvarde", 1)->text(), QStringLiteral("22"));

    w.ctl<plat::CommandButton>("hlp", 24)->click();
    EXPECT_EQ(qel::loadNciBox(qel::hotWaterWindows().nciBox()).Ifotxt->Caption(), QStringLiteral("[3146]"));
    qel::loadNciBox(qel::hotWaterWindows().nciBox()).Cancel->click();

    auto *del = w.ctl("DelSh", 0)->asWidget();
    auto *edit = w.ctl("EditSh", 0)->asWidget();
    // Enter and leave are sent directly, so the test does not depend on where a real pointer is.
    // The second button shows that the highlight belongs to the hovered one alone.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(del, &enter);
    EXPECT_TRUE(del->styleSheet().contains(QStringLiteral("rgb(255,255,0)")));
    EXPECT_FALSE(edit->styleSheet().contains(QStringLiteral("rgb(255,255,0)")));
    QCoreApplication::sendEvent(del, &leave);
    EXPECT_FALSE(del->styleSheet().contains(QStringLiteral("rgb(255,255,0)")));
    // The figure is 12.5, the highest of the schedule's values 3, 12.5 and 3, and not a mean over
    // the whole schedule, which would be lower.
    EXPECT_EQ(w.dialog().ShedAverages[0][0], "[3169]12,50");
    grab(w, "users_dialog_limits");
    w.ctl<plat::CommandButton>("cancel_knapp")->click();
}

TEST_F(UsersWindows, OverviewDeletesOnItsCopyAndShowsTheSecondEditor) {
    auto program = std::make_shared<qel::ShemaGrupp>();
    program->setLShema(1, 1, 1, 1, qeltest::scheduleOf({{0, 2}, {480, 12}}, "Kontor"));
    program->setLShema(2, 3, 1, 1, qeltest::scheduleOf({{0, 1}}, "Helg"));
    // The lambdas capture program by reference: after OK hands over a new group, programGroup
    // returns that one, and so do the checks at the end of the test.
    qel::Schema_Viewer::Context c{
        .programGroup = [&]() -> qel::ShemaGrupp & { return *program; },
        .setProgramGroup = [&](std::shared_ptr<qel::ShemaGrupp> g) { program = std::move(g); },
        .askYesNo = [](const std::string &) { return true; },
        .editorProgram = programEditor};
    c.inputs.UserWeekdayHolidaySplit = 1;
    plat::FormSlot<qel::Schema_Viewer> slot;
    qel::Schema_Viewer &w = slot.load(c);
    w.show();
    auto *list = w.ctl<plat::ListBox>("SchemaLista");
    ASSERT_EQ(list->count(), 2);
    // Kind 3 holds the machines, as the users dialog and the calculation keep them.
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Maskiner Helg "));
    EXPECT_FALSE(w.ctl("View_")->asWidget()->isVisible());
    // No row is current yet, so Delete must leave both the list and the group alone.
    w.ctl<plat::CommandButton>("Delete_")->click();
    EXPECT_EQ(list->count(), 2) << "nothing selected";

    list->setCurrentRow(1);
    w.ctl<plat::CommandButton>("View_")->click();
    ASSERT_NE(w.secondEditor(), nullptr);
    // The schedule was stored under 2, 3 and the editor reports 1, 3: its room type counts from 0
    // while the group's counts from 1, and the load kind has the same base in both.
    EXPECT_EQ(w.secondEditor()->RoomType(), 1);
    EXPECT_EQ(w.secondEditor()->LoadKind(), 3);
    // The second editor is there for looking, so its OK button is hidden. It is found by object
    // name within that editor, apart from the overview's own ok.
    EXPECT_FALSE(w.secondEditor()->findChild<QWidget *>(QStringLiteral("ok"))->isVisible());

    list->setCurrentRow(0);
    w.ctl<plat::CommandButton>("Delete_")->click();
    EXPECT_EQ(list->count(), 1);
    // The row has left the list but the program's group still holds the schedule, because deleting
    // works on a copy. OK below hands the copy over, and just the deleted schedule is gone.
    EXPECT_NE(program->ExistShema(1, 1, 1, 1), 0);
    w.ctl<plat::CommandButton>("ok")->click();
    EXPECT_EQ(program->ExistShema(1, 1, 1, 1), 0);
    EXPECT_NE(program->ExistShema(2, 3, 1, 1), 0);
}

TEST_F(UsersWindows, WindowAiringRefusesAndStores) {
    std::vector<std::string> messages;
    std::optional<qel::WindowAiringValues> stored;
    bool closed = false;
    // The callbacks write to the three locals above, which are declared before the slot so that
    // they outlive the form.
    const qel::WindowAiringForm::Context c{
        .stored = {0, 28, 23, 0.7f, 0, 0.7f, 0},
        .lowestAllowed = 21,
        .text = [](int n) { return "#" + std::to_string(n); },
        .store = [&](const qel::WindowAiringValues &v) { stored = v; },
        .message = [&](const std::string &t, const std::string &) { messages.push_back(t); },
        .closed = [&] { closed = true; },
        .services = qel::programServices(),
        .desktop = qel::programDesktop()};
    plat::FormSlot<qel::WindowAiringForm> slot;
    qel::WindowAiringForm &w = slot.load(c);
    w.show();
    EXPECT_EQ(w.ctl<plat::TextBox>("föd", 0)->text(), QStringLiteral("0.7"));
    EXPECT_EQ(w.ctl<plat::OptionButton>("tmode", 1)->text(), QStringLiteral("#116123°C"));
    w.ctl<plat::TextBox>("föd", 3)->setText(QStringLiteral("1,01"));
    w.ctl<plat::CommandButton>("ok")->click();
    // An opening above 1 is not a share of the window: its box is red and OK refuses.
    EXPECT_TRUE(qel::NumericBoxes::isMarked(w.ctl<plat::TextBox>("föd", 3)));
    // An empty optional shows that the store callback was not called at all by the refused OK.
    EXPECT_FALSE(stored);
    w.ctl<plat::TextBox>("föd", 3)->setText(QStringLiteral("0,1"));
    w.ctl<plat::CommandButton>("ok")->click();
    ASSERT_TRUE(stored);
    // Box indices count from 0 and the fields from 1, so box 3 is WinOpening4. The comma in 0,1 is
    // read as a decimal sign.
    EXPECT_FLOAT_EQ(stored->WinOpening4, 0.1f);
    QCoreApplication::processEvents();
    // processEvents does not carry out deferred deletions posted at this level, so they are sent
    // explicitly before the closing is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed);
}

} // namespace

namespace {

// Loads and schedules are passed on to an ordinary loads host, while window values, messages,
// stamps and runs are recorded for the test to inspect.
class HelpHost : public qel::InputHelpHost {
public:
    qel::UserLoadsData readLoads() override { return loads.data; }
    bool writeLoads(const qel::UserLoadsData &d) override { return loads.writeLoads(d); }
    qel::ShemaGrupp &projectSchedules() override { return *loads.gs; }
    qel::UsersDialog *openUsersDialog() override { return users; }
    void setLowestIndoorTemp(float) override {}
    float hotWaterEnergy() override { return 0; }
    void setHotWaterEnergy(float) override {}
    // Answers that no open envelope dialog took the value, so window values end up in
    // setWindowValue, where the test can see them.
    bool intoOpenEnvelopeDialog(int, int, float) override { return false; }
    void setWindowValue(int target, int element, float value) override {
        windowValues.push_back({target, element, value});
    }
    void StampDateTime() override { ++stamps; }
    void runCalculation() override { ++runs; }
    void message(const std::string &text) override { messages.push_back(text); }

    struct Put {
        int target, element;
        float value;
    };
    qeltest::UserLoadsTestHost loads;
    // Not owned. Null stands for no open users dialog, in which case values have no dialog to go
    // to.
    qel::UsersDialog *users = nullptr;
    std::vector<Put> windowValues;
    std::vector<std::string> messages;
    int stamps = 0, runs = 0;
};

TEST_F(UsersWindows, InputHelpPutsValuesWhereTheUserWorksAndClosingCalculates) {
    auto help = std::make_shared<HelpHost>();
    // Built on the help host's loads, so it is declared after the host and destroyed before it;
    // the slot comes later still and goes first.
    qel::UsersDialog users(help->loads, qel::programServices());
    users.open();
    help->users = &users;
    bool enabled = true;
    int refreshed = 0;
    const qel::SetIndata::Context c{.host = *help,
                                    .windows = {{"2-glas", "2,9", "0.60-0.70"}},
                                    .activities = {{"Kontorsarbete", "70-100", {}}},
                                    .setMainWindowEnabled = [&](bool on) { enabled = on; },
                                    .usersDialogChanged = [&] { ++refreshed; },
                                    .services = qel::programServices()};
    plat::FormSlot<qel::SetIndata> slot;
    qel::SetIndata &w = slot.load(c);
    w.show();
    EXPECT_FALSE(enabled);

    w.ctl<plat::ListBox>("List", 3)->setCurrentRow(0);
    // The activity's 70-100 counts as its midpoint 85, and 85 W shared over 20 m² per person gives
    // the 4,25 expected below.
    w.ctl<plat::TextBox>("PersonPerM2")->setText(QStringLiteral("20"));
    EXPECT_EQ(w.ctl<plat::Label>("ResultToRoom")->Caption(),
              QStringLiteral("Personvärme i rummet blir 4,25 [W/m²]"));
    // The value lands in box 2 of kind 2 in the open dialog; the write counter stays at 0 because
    // that dialog saves it with its own OK.
    w.ctl<plat::CommandButton>("Set_PersonHeat_2", 2)->click();
    EXPECT_EQ(users.box(2, qel::UsersDialog::Value, 2), "4,25");
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(help->loads.writes, 0) << "the open dialog takes it, not the project";

    w.ctl<plat::ListBox>("List", 0)->setCurrentRow(0);
    w.ctl<plat::CommandButton>("Set_Window_S", 0)->click();
    ASSERT_EQ(help->windowValues.size(), 1u);
    // A range in the library is put as its midpoint: 0.60-0.70 becomes 0.65.
    EXPECT_FLOAT_EQ(help->windowValues[0].value, 0.65f);

    w.close(); // as the title bar does
    // Both counters have run since the test began, so they cover putting the values as well as
    // closing the window.
    EXPECT_EQ(help->runs, 2);
    EXPECT_EQ(help->stamps, 1);
    // The main window is enabled again once the closed form is really deleted, so the deferred
    // deletion is forced before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(enabled);
}

// A heading line of the window library has no values: it cannot be chosen, and reached anyhow it counts as
// no choice.
TEST_F(UsersWindows, InputHelpsWindowHeadingsCannotBeChosen) {
    auto help = std::make_shared<HelpHost>();
    const qel::SetIndata::Context c{.host = *help,
                                    .windows = {{"Clear glazing", "", ""}, {"2-glas", "2,9", "0.76"}},
                                    .activities = {},
                                    .setMainWindowEnabled = [](bool) {},
                                    .usersDialogChanged = [] {},
                                    .services = qel::programServices()};
    plat::FormSlot<qel::SetIndata> slot;
    qel::SetIndata &w = slot.load(c);
    w.show();
    // Lists 0 to 2 all show the window library, so the heading is row 0 in each of them.
    for (int m = 0; m <= 2; ++m)
        EXPECT_FALSE(w.ctl<plat::ListBox>("List", m)->item(0)->flags() & Qt::ItemIsSelectable) << m;
    EXPECT_TRUE(w.ctl<plat::ListBox>("List", 1)->item(1)->flags() & Qt::ItemIsSelectable);
    // Setting the current row from code reaches the heading although its flags keep a user from
    // selecting it.
    w.ctl<plat::ListBox>("List", 1)->setCurrentRow(0);
    w.ctl<plat::CommandButton>("Set_Window_U", 0)->click();
    EXPECT_TRUE(help->windowValues.empty()) << "no U-value of 0 from the heading";
    EXPECT_EQ(help->messages, std::vector<std::string>{"Inget fönster är valt"});
    w.ctl<plat::ListBox>("List", 1)->setCurrentRow(1);
    w.ctl<plat::CommandButton>("Set_Window_U", 0)->click();
    // One value in total: the heading added none and the real row added its 2,9.
    ASSERT_EQ(help->windowValues.size(), 1u);
    EXPECT_FLOAT_EQ(help->windowValues[0].value, 2.9f);
    w.close();
}

} // namespace

namespace {

// The program's side: what the dialogs read of the project goes back unchanged, and only a real change
// marks the project changed.
TEST_F(UsersWindows, TheProjectTakesBackOnlyWhatDiffers) {
    qel::Project &p = qel::project();
    p.Ll_Max_rumstyper = 2;
    // This value, under second index -1 and last index 2, is what makes local cooling exist for
    // room type 2 further down.
    p.Lv_Load(1, -1, 1, 1, 2) = 5;
    p.Qe_Antal_ExtraEl = 2;
    p.Qe_ExtraEl(1).Beskriv = "Fläktar";
    p.WinOpenTempHigh = 28;
    // Cleared after the direct assignments above, so that a mark found later can come from the
    // store functions alone.
    p.DataChanged = 0;
    // Each store gets exactly what was just read; false means it found no difference, and the
    // change mark must then stay 0.
    EXPECT_FALSE(qel::storeUserLoads(p, qel::userLoadsOf(p)));
    EXPECT_FALSE(qel::storeExtraElLines(p, qel::extraElLinesOf(p)));
    EXPECT_FALSE(qel::storeWindowAiring(p, qel::windowAiringOf(p)));
    EXPECT_EQ(p.DataChanged, 0);
    EXPECT_EQ(qel::LocalCoolingFromValues(qel::userLoadsOf(p), 2).Exist, 1);

    qel::WindowAiringValues v = qel::windowAiringOf(p);
    v.WinOpenMode = 1;
    EXPECT_TRUE(qel::storeWindowAiring(p, v));
    EXPECT_NE(p.DataChanged, 0);
    // The mark is cleared and the same values are stored again, so the second call is compared
    // with what the first one wrote.
    p.DataChanged = 0;
    EXPECT_FALSE(qel::storeWindowAiring(p, v)) << "the second OK changes nothing";

    auto lines = qel::extraElLinesOf(p);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].Beskriv, "Fläktar");
    // Dropping the last line is a change in length alone; the project's count must follow it from
    // 2 to 1.
    lines.pop_back();
    EXPECT_TRUE(qel::storeExtraElLines(p, lines));
    EXPECT_EQ(p.Qe_Antal_ExtraEl, 1);
}

} // namespace

namespace {

class ElHost : public qel::ExtraElHost {
public:
    std::vector<qel::ExtraElLine> storedLines() override { return stored; }
    void storeLines(const std::vector<qel::ExtraElLine> &lines) override { stored = lines; }
    void StampDateTime() override { ++stamps; }
    void runCalculation() override { ++runs; }
    void message(const std::string &) override {}
    std::string text(int n) override { return "#" + std::to_string(n); }
    // Parentheses matter here: they make two default lines, so a dialog on this host opens with
    // two rows in use.
    std::vector<qel::ExtraElLine> stored = std::vector<qel::ExtraElLine>(2);
    int stamps = 0, runs = 0;
};

TEST_F(UsersWindows, ExtraElectricityRowsFollowTheTyping) {
    auto host = std::make_shared<ElHost>();
    plat::FormSlot<qel::ExtraEl> slot;
    qel::ExtraEl &w =
        slot.load(qel::ExtraEl::Context{.host = *host,
                                        .settings = []() -> qel::ProgramSettings & { return qel::popt(); },
                                        .services = qel::programServices(),
                                        .frameInputs = [] { return qel::PageFrameInputs{}; },
                                        .desktop = qel::programDesktop()});
    w.show();
    EXPECT_EQ(w.ctl<plat::Label>("Antnamn")->Caption(), QStringLiteral("2#1099"));
    // Rows count from 0, so two lines fill rows 0 and 1. Row 2 is open for a new line and row 3
    // stays locked until row 2 is used.
    EXPECT_TRUE(w.ctl("Text1", 2)->asWidget()->isEnabled()) << "the first row below the list";
    EXPECT_FALSE(w.ctl("Text1", 3)->asWidget()->isEnabled());
    w.list().pradd(0);
    auto *units = w.ctl<plat::TextBox>("Text2", 0);
    units->selectAll();
    units->insert(QStringLiteral("3"));
    auto *data1 = w.ctl<plat::TextBox>("Text4", 0);
    data1->selectAll();
    data1->insert(QStringLiteral("0,5"));
    // Units times power: 3 x 0,5 gives 1,5 kW. Over the 8760 hours of a year that is 13 140 kWh,
    // shown as 13,14 MWh in the next label.
    EXPECT_EQ(w.ctl<plat::Label>("Text7", 0)->Caption(), QStringLiteral("1,5"));
    EXPECT_EQ(w.ctl<plat::Label>("Text8", 0)->Caption(), QStringLiteral("13,14"));
    // Reads as text 1105, the energy 13,14, text 1106 and the power 1,5 kW, joined without spaces
    // between them.
    EXPECT_EQ(w.ctl<plat::Label>("totstr")->Caption(), QStringLiteral("#110513,14#11061,5 kW"));
    // Raising the signal directly acts as a user's choice of entry 2; setting the index from code
    // would not emit it.
    w.ctl<plat::ComboBox>("Combo1", 0)->activated(2);
    EXPECT_FALSE(w.ctl("Text6", 1)->asWidget()->isVisible());
    EXPECT_TRUE(w.ctl("Text6", 0)->asWidget()->isVisible());
    w.ctl<plat::CommandButton>("ok")->click();
    // OK stores the two lines, including the chosen type, and stamps and calculates once each. The
    // locked rows add nothing.
    ASSERT_EQ(host->stored.size(), 2u);
    EXPECT_EQ(host->stored[0].typ, 2);
    EXPECT_EQ(host->stamps, 1);
    EXPECT_EQ(host->runs, 1);
}

// A machine whose language names the extra electricity dialog by text 209, as the shipped files do.
class DialogNames : public qeltest::CommaLocale {
public:
    std::string languageText(int n) override { return n == 209 ? "ExtraEl" : CommaLocale::languageText(n); }
};

TEST_F(UsersWindows, TheMainWindowsDeleteReachesTheExtraElectricityDialogUsedJustBefore) {
    qel::helperServices().texts = std::make_shared<DialogNames>();
    auto host = std::make_shared<ElHost>();
    host->stored.resize(7);
    // Distinct names make it possible to tell which line was removed and not merely that the list
    // got shorter.
    for (std::size_t i = 0; i < host->stored.size(); ++i)
        host->stored[i].Beskriv = "line " + std::to_string(i);
    plat::FormSlot<qel::ExtraEl> slot;
    qel::ExtraEl &w =
        slot.load(qel::ExtraEl::Context{.host = *host,
                                        .settings = []() -> qel::ProgramSettings & { return qel::popt(); },
                                        .services = qel::programServices(),
                                        .frameInputs = [] { return qel::PageFrameInputs{}; },
                                        .desktop = qel::programDesktop()});
    w.show();
    w.list().pradd(1);
    QWidget mainWindow, other;
    mainWindow.setObjectName(QStringLiteral("Grunden"));
    other.setObjectName(QStringLiteral("User"));
    const struct {
        QWidget *usedBefore;
        std::size_t lines;
        const char *second;
    } cases[] = {
        {&other, 7, "line 1"},
        {&mainWindow, 7, "line 1"},
        {&w, 6, "line 2"},
        {&w, 5, "line 3"},
    };
    for (const auto &c : cases) {
        qel::SetCurrentForm(qel::formGlobals(), c.usedBefore);
        // The menu belongs to the main window, so using it makes that the current form. The form
        // used just before becomes PreviousForm, and Delete acts on that one.
        qel::SetCurrentForm(qel::formGlobals(), &mainWindow);
        qel::MNUEdit_delete_Click(qel::formGlobals().PreviousForm, qel::programServices());
        ASSERT_EQ(w.list().lines.size(), c.lines) << c.usedBefore->objectName().toStdString();
        EXPECT_EQ(w.list().lines[1].Beskriv, c.second);
        EXPECT_EQ(w.ctl<plat::TextBox>("Text1", 1)->text().toStdString(), c.second);
    }
    EXPECT_EQ(w.ctl<plat::Label>("Antnamn")->Caption(), QStringLiteral("5#1099"));
    // The dialog's list is down to 5 while the host still has 7: deletions stay in the working
    // list until OK.
    EXPECT_TRUE(host->stored.size() == 7u) << "the project's list only through OK";
}

TEST_F(UsersWindows, ExtraElectricityPrintsTheWorkingListToAPdf) {
    // The program's language names the file.
    ASSERT_TRUE(qeltest::useShippedLanguage("Svenska.cod"));
    // The PDF is written to the program's temporary directory, so that is pointed at the test's
    // own one before printing.
    qel::TempDir() = root.path().string();
    auto host = std::make_shared<ElHost>();
    host->stored[0] = {"Kaffebryggare", 2, 2000, 0, 1.2f, 0, 0, 2.4f};
    plat::FormSlot<qel::ExtraEl> slot;
    qel::ExtraEl &w =
        slot.load(qel::ExtraEl::Context{.host = *host,
                                        .settings = []() -> qel::ProgramSettings & { return qel::popt(); },
                                        .services = qel::programServices(),
                                        .frameInputs = [] { return qel::PageFrameInputs{}; },
                                        .desktop = qel::programDesktop()});
    w.show();
    EXPECT_TRUE(w.ctl("EEF_Print")->asWidget()->isEnabled());
    w.list().pradd(1);
    auto *name = w.ctl<plat::TextBox>("Text1", 1);
    name->selectAll();
    name->insert(QStringLiteral("Diskmaskin")); // not stored, printed
    const QString pdf = w.EEF_Print_Click();
    // Stops here on an empty path, as there would be no file to read below.
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(QFileInfo(pdf).fileName().toStdString(), "qel-extra-el.pdf");
    const std::string bytes = plat::readFileBytes(pdf.toStdString());
    // Searching backwards from position 0 can match only at the very start, where a PDF has its
    // signature.
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_GT(bytes.size(), 1000u);
    std::size_t pages = 0; // two lines: one page, and no empty one before it
    // The line break in the search text keeps the page tree's /Type /Pages from being counted as a
    // page.
    for (std::size_t at = bytes.find("/Type /Page\n"); at != std::string::npos;
         at = bytes.find("/Type /Page\n", at + 1))
        ++pages;
    EXPECT_EQ(pages, 1u);
    // The typed name is printed but not stored, since OK was never pressed.
    EXPECT_EQ(host->stored[1].Beskriv, "");
    qeltest::keepFile(pdf.toStdString(), "qel_extra_el.pdf");
}

} // namespace
