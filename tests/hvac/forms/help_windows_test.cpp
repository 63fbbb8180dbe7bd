// The help of the system dialog and its air-handling editor as windows: which "?" buttons the editor shows
// for each system type, what a click shows and where, the one information window both dialogs share, and
// the click on an input row of a CAV system.
#include "common/helper_services.h"
#include "hvac/forms/panel_advanced_component.h"
#include "hvac/forms/hvac_windows_state.h"
#include "hvac/forms/panel_help_texts.h"
#include "hvac/forms/v_cav.h"
#include "hvac/forms/v_val.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "ui/forms/windows_state_access.h"

#include "support/helper_fakes.h"
#include "support/qt_air_editor_context.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_system_dialog_context.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/grunden_window_inputs.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace qel;
using A = qel::AirControl;
using qeltest::ScriptedPrompt;
namespace fs = std::filesystem;

// The program's information window while it is open; nullptr otherwise.
HelpInfoBox *openHelpInfo() {
    return hvacWindows().helpInfoBox().form();
}

void saveShot(QWidget &w, const char *name) {
    qeltest::keepPicture(w, name);
}

// Sends a left press and release straight to w, at a point in its own coordinates. Qt does not
// look for a child under the point, so w gets the events even where a child covers it. sendEvent
// returns after the handlers have run, so the effect can be checked at once. The release carries
// no held buttons, as Qt reports it when the last button goes up.
void clickAt(QWidget *w, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// Opens the air-handling editor on values filled in here for day types 1 and 2, with scripted
// answers for message boxes and a fake locale whose texts read as "#" and a number. Tests choose
// the system type through open() and look at the real widgets. The information window is not
// closed with the editor, so it has to be cleaned up separately.
class EditorHelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        popt(); // made before the texts, which it would replace
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        // Day types count from 1. Both get the same values, and open() later changes the system
        // type of day type 1 alone.
        for (int d = 1; d <= 2; ++d) {
            ws.SystemValOption[d] = 1;
            ws.SupplyAirTempLowForm[d] = 16;
            ws.SupplyAirTempHighForm[d] = 18;
            ws.UteTempMinInblåsForm[d] = -5;
            ws.UteTempMaxInblåsForm[d] = 15;
            ws.ReturnAirByDayType[d] = 60;
            ws.SupplyAirFlowMaxForm[d] = 2;
            ws.AutoFlow[d] = 1;
            ws.BrytPunktForm[d] = 1;
            ws.FantalCav[d] = 2;
            ws.SfpExponentTypeForm[d] = 2;
            ws.SfpExponentForm[d] = 2.5f;
            ws.KylfaktorCav[d] = 3;
            ws.ACForm[d] = 1;
            // Ordinary upper limits, well below the 999 that a test below uses for no upper limit.
            ws.MaxTillatenTempForm[d][1] = 24;
            ws.MaxTillatenTempForm[d][2] = 26;
            ws.InvalueHyg[d][1] = 1;
            ws.InvalueHyg[d][2] = 2;
            ws.FlowExcText[d][1] = "2";
            ws.FlowExcText[d][3] = "1";
            ws.FlowExcText[d][4] = "2";
            for (int k : {0, 2, 5, 6})
                ws.FlowExcText[d][k] = "0";
        }
        prompt.okBoxesAnswerThemselves();
    }
    void TearDown() override {
        // An information window left open by a test would still be there for the next one, which
        // may expect none. Closing alone is not enough: deferred deletions wait for an event loop,
        // so they are delivered by hand.
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The system type must be in ws before the editor is made from it. The QPointer turns null
    // once the editor is destroyed, so a stale editor is not mistaken for a live one.
    QPointer<V_CAV> open(int type) {
        ws.SystemValOption[1] = static_cast<std::int16_t>(type);
        return qeltest::showAirEditor(ws, editorState, prompt, 2.0f);
    }
    // isVisibleTo asks whether the button would show if the editor did, so the answer reflects the
    // button and the parents between them, not the editor's own state on the screen.
    static bool shown(V_CAV &w, int index) {
        return w.ctl<plat::CommandButton>("hlp", index)->isVisibleTo(&w);
    }

    ScopedProgramState state_;
    ScriptedPrompt prompt;
    SystemFileCopies ws;
    V_CAV::State editorState;
};

TEST_F(EditorHelpWindowTest, EachSystemTypeShowsTheHelpOfTheInputsItShows) {
    struct Case {
        int type;
        bool noUpperLimit;
        std::vector<int> shown, hidden;
    };
    // The lists name the buttons worth checking for a type, not the complete set. Type 1 appears
    // with and without an upper limit: 11, 18 and 19 show at a limit of 24 and disappear at 999,
    // while 0 and 14 stay.
    const Case cases[] = {
        {1, false, {0, 1, 2, 3, 4, 5, 7, 11, 12, 14, 15, 17, 18, 19, 29, 35, 40}, {9, 20, 32, 33, 39}},
        {2, false, {1, 5, 9, 11, 14, 15, 17, 29, 35}, {0, 12, 16, 40}},
        {3, false, {0, 11, 14, 20, 22, 40}, {5, 7, 12, 15, 29, 35}},
        {4, false, {2, 3, 9}, {0, 1, 4, 5, 11, 12, 14, 15, 17, 18, 29, 35, 40}},
        {5, false, {2, 3}, {1, 4, 5, 11, 14, 15, 32, 33}},
        // No upper indoor limit: no cooling, and no help for it, unless the cooling is water-borne.
        {1, true, {0, 14}, {11, 18, 19}},
        {3, true, {11}, {18, 19}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << k.type << (k.noUpperLimit ? " without upper limit" : ""));
        // Written for each case because ws is kept between them; otherwise a 999 would carry over.
        // The second limit stays at 26 throughout.
        ws.MaxTillatenTempForm[1][1] = k.noUpperLimit ? 999 : 24;
        QPointer<V_CAV> w = open(k.type);
        for (int i : k.shown)
            EXPECT_TRUE(shown(*w, i)) << "hlp " << i;
        for (int i : k.hidden)
            EXPECT_FALSE(shown(*w, i)) << "hlp " << i;
        w->close();
        // Destroys the closed editor now, so the next case starts with a new one instead of having
        // two alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EditorHelpWindowTest, TheHelpButtonsFollowTheirInputs) {
    // Natural ventilation: the support flows' help shows with the support flows.
    QPointer<V_CAV> w = open(5);
    w->ctl<plat::CheckBox>("HygienExist")->click();
    // The input itself must have appeared first; otherwise the checks of buttons 32 and 33 would
    // say nothing about following it.
    ASSERT_TRUE(w->ctl<plat::TextBox>("invalueHygDay", 1)->isVisibleTo(w));
    EXPECT_TRUE(shown(*w, 32));
    EXPECT_TRUE(shown(*w, 33));
    w->ctl<plat::CheckBox>("HygienExist")->click();
    EXPECT_FALSE(shown(*w, 32));
    EXPECT_FALSE(shown(*w, 33));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The demand-controlled frame's help comes and goes with the frame.
    w = open(1);
    EXPECT_FALSE(shown(*w, 39));
    // The first click ticks the box and brings button 39; the second takes both back, which shows
    // that the button is hidden again and not merely added once.
    w->ctl<plat::CheckBox>("DiffrentInAirTemp", 0)->click();
    EXPECT_TRUE(shown(*w, 39));
    w->ctl<plat::CheckBox>("DiffrentInAirTemp", 0)->click();
    EXPECT_FALSE(shown(*w, 39));
}

TEST_F(EditorHelpWindowTest, AHelpClickShowsItsTextInTheInformationWindowUntilItsCancel) {
    QPointer<V_CAV> w = open(2);
    EXPECT_EQ(openHelpInfo(), nullptr);
    w->ctl<plat::CommandButton>("hlp", 9)->click();
    // Kept as a plain pointer to compare identity: later clicks must reuse this same object. It
    // may be used only while openHelpInfo() still returns it.
    HelpInfoBox *box = openHelpInfo();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->ctl<plat::Label>("Ifotxt")->text(), "#3295") << "a VAV system's hygiene flow";
    EXPECT_EQ(box->ctl<plat::Label>("Label1")->text(), "Information");

    // The heat recovery's heading stays for later texts while the window stays.
    w->ctl<plat::CommandButton>("hlp", 35)->click();
    w->ctl<plat::CommandButton>("hlp", 1)->click();
    EXPECT_EQ(openHelpInfo(), box) << "one window, its text replaced";
    EXPECT_EQ(box->ctl<plat::Label>("Ifotxt")->text(), "#3287");
    EXPECT_EQ(box->ctl<plat::Label>("Label1")->text(), "Verkningsgrad värmeåtervinnare");
    saveShot(*box, "fake_texts_v_cav_infobox.png");

    // Closing the editor leaves it; its Cancel closes it, and the next one starts with its own heading.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An assertion rather than an expectation, since the next line uses box and would touch a
    // destroyed window if the editor had taken it along.
    ASSERT_EQ(openHelpInfo(), box);
    box->ctl<plat::CommandButton>("Cancel")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openHelpInfo(), nullptr);
    w = open(1);
    w->ctl<plat::CommandButton>("hlp", 40)->click();
    ASSERT_NE(openHelpInfo(), nullptr);
    EXPECT_EQ(openHelpInfo()->ctl<plat::Label>("Label1")->text(), "Information");
    // The caption is read from the check box itself, so the expected text follows whatever the
    // editor shows there: #5569, the caption, then #5570.
    const QString inAir = w->ctl<plat::CheckBox>("DiffrentInAirTemp", 0)->text();
    EXPECT_EQ(openHelpInfo()->ctl<plat::Label>("Ifotxt")->text(), "#5569" + inAir + "#5570");
}

TEST_F(EditorHelpWindowTest, TheAdvancedPanelCoversTheHelpButtonsAndSendsItsOwnHelpToTheEditor) {
    QPointer<V_CAV> w = open(1);
    w->Avanze_Click();
    QWidget *panel = w->advancedPanel();
    ASSERT_NE(panel, nullptr);
    w->refresh();
    // Qt keeps child widgets in stacking order, later ones on top, so a higher index means the
    // panel covers the button. The order is read after refresh() because a repaint might raise
    // controls again.
    const QObjectList &stack = w->children();
    for (int i : {1, 5, 35})
        EXPECT_GT(stack.indexOf(panel), stack.indexOf(w->ctl<plat::CommandButton>("hlp", i))) << "hlp " << i;
    // The panel has its own button, found by object name rather than in the editor's "hlp" array.
    // Its click must still end in the shared information window, with the text EditorHelpText
    // gives for 37.
    panel->findChild<QPushButton *>("hlp_37")->click();
    ASSERT_NE(openHelpInfo(), nullptr);
    EXPECT_EQ(openHelpInfo()->ctl<plat::Label>("Ifotxt")->text(), "#5537");
}

TEST_F(EditorHelpWindowTest, TheExampleDiagramsOpenOverTheEditorAndCloseWithTheirButton) {
    QPointer<V_CAV> w = open(1);
    w->ctl<plat::CommandButton>("hlp", 29)->click();
    ExampleFlowPanel &examples = w->help().examples();
    EXPECT_TRUE(examples.isVisibleTo(w));
    EXPECT_EQ(examples.pos(), QPoint(0, 0));
    EXPECT_EQ(openHelpInfo(), nullptr) << "the examples are no text";
    // The editor's own repaint leaves them on top of the diagrams they cover.
    w->ctl<plat::TextBox>("invalue", 1)->setFocus();
    w->refresh();
    const QObjectList &stack = w->children();
    // As above, a later place among the children means lying on top; one picture and one help
    // button stand for what the panel must cover.
    EXPECT_GT(stack.indexOf(&examples), stack.indexOf(w->ctl<plat::PictureBox>("FanPic")));
    EXPECT_GT(stack.indexOf(&examples), stack.indexOf(w->ctl<plat::CommandButton>("hlp", 4)));
    saveShot(*w, "fake_texts_v_cav_examples.png");
    examples.findChild<QPushButton *>("CancelBeskrfan")->click();
    EXPECT_FALSE(examples.isVisibleTo(w));
}

// Day and night start with different values, 1.5 and 0.35, so a copy from night to day can be
// seen. For type 1 a click on the free part of the row makes day 0.35; for types 2 and 5 it stays
// 1.5.
TEST_F(EditorHelpWindowTest, ARowClickGivesACavSystemTheNightHygieneFlowByDay) {
    for (int type : {1, 2, 5}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        QPointer<V_CAV> w = open(type);
        EditorControl &day = w->editor().c(A::invalueHygDay, 0);
        EditorControl &night = w->editor().c(A::invalueHygNight, 0);
        day.text = "1.5";
        night.text = "0.35";
        // Brings the two new texts from the editor's controls into the widgets before the click.
        w->refresh();
        // A click on a control inside the row is that control's.
        auto *row = w->ctl<plat::PictureBox>("Explain", 5);
        auto *box = w->ctl<plat::TextBox>("invalue", 5);
        // The box's geometry is in the coordinates of the row that holds it, so its centre can be
        // used as a point in the row. The click goes to the row itself, which therefore has to
        // notice the box under the point and leave the values alone.
        clickAt(row, box->geometry().center());
        EXPECT_EQ(day.text, "1.5");
        // Near the right edge at half height, clear of the input box.
        clickAt(row, QPoint(row->width() - 40, row->height() / 2));
        EXPECT_EQ(day.text, type == 1 ? "0.35" : "1.5");
        // The widget must agree with the control after the click without the test calling
        // refresh() again.
        EXPECT_EQ(w->ctl<plat::TextBox>("invalueHygDay", 0)->text().toStdString(), day.text) << "shown";
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EditorHelpWindowTest, ScreenshotsOfEachSystemTypeWithItsHelpButtons) {
    // Without a folder to keep pictures in there is nothing to produce, so the test is skipped
    // rather than passed or failed.
    if (qeltest::keptFolder().empty())
        GTEST_SKIP() << "pictures only on request";
    for (int type = 1; type <= 5; ++type) {
        QPointer<V_CAV> w = open(type);
        saveShot(*w, ("fake_texts_v_cav_type" + std::to_string(type) + ".png").c_str());
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Opens the system dialog on a small project set up for both day types, with the same fake locale.
// Unlike the editor's fixture it writes to the program's project, not to form copies. The prompt
// records message boxes, so a test can show that help went to the information window instead.
class SystemDialogHelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        popt(); // made before the texts, which it would replace
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        Project &p = project();
        p.Qe_Totalyta = 1000;
        p.Qe_VOLYM = 2500;
        for (int d = 1; d <= 2; ++d) {
            p.Qe_Systemval[d] = 1;
            p.Lv_MinTillatenTemp(d, 1) = 20;
            p.Lv_MinTillatenTemp(d, 2) = 18;
            p.Lv_MaxTillatenTemp(d, 1) = 24;
            p.Lv_MaxTillatenTemp(d, 2) = 26;
        }
    }
    void TearDown() override {
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The caller owns the dialog, so it is destroyed at the end of the test body, before TearDown
    // and before the fixture members it was built from.
    std::unique_ptr<V_VAL> open() {
        auto w =
            std::make_unique<V_VAL>(state, qeltest::systemDialogContext(schedules, prompt, showNoSystem));
        w->show();
        QApplication::processEvents();
        return w;
    }

    // Declared first and so destroyed last, after the prompt, the schedules and the dialog's
    // state.
    ScopedProgramState scoped_;
    ScriptedPrompt prompt;
    ShemaGrupp schedules;
    std::int16_t showNoSystem = 0;
    V_VAL::State state;
};

TEST_F(SystemDialogHelpWindowTest, HelpShowsInTheInformationWindowNotInAMessageBox) {
    struct Case {
        int index;
        std::string text;
    };
    const Case cases[] = {
        {0, "#3374"},
        {1,
         "#3375\n Väljs Behovstyrd temperatur kommer inblåsningstemperaturen varieras så aktuellt flöde ger "
         "rätt kylbehovet, dock lägst enligt indata."},
        {4, "#3378"},
        {5, "#3379"},
        {6, "#3145"},
        {7, "#3146"},
        {9, "#3387"},
        {10, "#3380"},
    };
    auto w = open();
    // The information window stays open between clicks, so each pass also checks that the previous
    // text was replaced. Button 1 is the one here that adds fixed wording to its looked-up text.
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "hlp " << k.index);
        auto *button = w->ctl<plat::CommandButton>("hlp", k.index);
        ASSERT_NE(button, nullptr);
        button->click();
        ASSERT_NE(openHelpInfo(), nullptr);
        EXPECT_EQ(openHelpInfo()->ctl<plat::Label>("Ifotxt")->text().toStdString(), k.text);
    }
    EXPECT_TRUE(prompt.asked().empty()) << "no message box";
    EXPECT_TRUE(openHelpInfo()->isVisible());
    saveShot(*openHelpInfo(), "fake_texts_v_val_infobox.png");
    saveShot(*w, "fake_texts_v_val_help.png");
    // These two numbers are asked of the text function without a click. They give #302, the same
    // text the editor's function returns for 23, 28, 41 and 43.
    for (int other : {8, 11})
        EXPECT_EQ(SystemDialogHelpText(other, programServices()).text, "#302") << other;
}

} // namespace
