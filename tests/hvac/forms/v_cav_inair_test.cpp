// The editor's special inlet-air temperature and temperature-controlled flows as a window: each "set"
// button follows its option box, opens the shared panel filled for its function, and what is typed there
// reaches the working set on the editor's OK only.
#include "hvac/forms/panel_special_inair.h"
#include "hvac/forms/v_cav.h"

#include "common/helper_services.h"
#include "platform/qt/form_controls.h"
#include "startup/program_state.h"

#include "support/figures.h"
#include "support/helper_fakes.h"
#include "support/qt_air_editor_context.h"
#include "support/qt_kept_pictures.h"
#include "support/scripted_prompt.h"
#include "ui/forms/grunden_window_inputs.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using namespace qel;
using qeltest::ScriptedPrompt;

// Gives a test one editor window over a working set of its own. SetUp fills ws with the same
// figures for both day types, a test changes what it needs, and open() then shows the editor,
// which takes its boxes from ws at that moment; a change to ws after open() is too late for the
// boxes. Closing the editor with OK writes back into this same ws, so a test reads the result
// there.
class SpecialInairWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        // Both day types start alike. The tests below edit day type 1, so day type 2 serves as the
        // untouched copy to compare with.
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
            ws.MaxTillatenTempForm[d][1] = 24;
            ws.MaxTillatenTempForm[d][2] = 26;
            ws.InvalueHyg[d][2] = 2;
            ws.FlowExcText[d][1] = "2";
            ws.FlowExcText[d][4] = "2";
            for (int k : {0, 2, 3, 5, 6})
                ws.FlowExcText[d][k] = "0";
            // Rows 0 to 3 belong to the inlet-air function, 4 and 5 to the outdoor flow and 8 and
            // 9 to the indoor flow; 6 and 7 stay 0. Within a function the figures all differ, so a
            // value stored in the wrong row is noticed. Rows 4 and 5 fall (20, then 10) while 8
            // and 9 rise (22, then 25), which gives the panel one case of either curve.
            const float values[] = {-10, 10, 5, 15, 20, 10, 0, 0, 22, 25};
            for (int k = 0; k < 10; ++k)
                ws.SpecialValueForm[d][k] = values[k];
        }
        prompt.okBoxesAnswerThemselves();
    }
    // Runs before the fixture's members are destroyed. The windows work on ws, editorState and
    // prompt, so they have to be gone by then.
    void TearDown() override {
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        // A window that deletes itself on closing does so through a posted event, which waits for
        // an event loop that a test does not run. Sending these events by hand deletes the windows
        // here and now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The QPointer turns null when the window is deleted, which lets a test check that the editor
    // has really gone.
    QPointer<V_CAV> open() { return qeltest::showAirEditor(ws, editorState, prompt, 2.0f); }
    // Finds a box by its object name, from SpecialInairValue_0 to SpecialInairValue_3. A name that
    // is not there gives null, and boxText() and type() use the result unchecked.
    static QLineEdit *box(V_CAV &w, int i) {
        return w.specialPanel()->findChild<QLineEdit *>(QString("SpecialInairValue_%1").arg(i));
    }
    static std::string boxText(V_CAV &w, int i) { return box(w, i)->text().toStdString(); }
    // Acts as a user typing. In Qt setText() does not emit textEdited, the signal kept for user
    // edits, so it is emitted by hand; without it a handler connected to that signal would not
    // run.
    static void type(V_CAV &w, int i, const char *text) {
        QLineEdit *b = box(w, i);
        b->setFocus();
        b->setText(text);
        emit b->textEdited(text);
    }
    static void shot(QWidget &w, const std::string &name) { qeltest::keepPicture(w, name); }

    // Declared first, so it is constructed before the prompt, the working set and the editor state
    // and destroyed after them.
    ScopedProgramState state_;
    ScriptedPrompt prompt;
    SystemFileCopies ws;
    V_CAV::State editorState;
};

// Ties an option box to its button and to its place in SpecialFlagForm[day type], so that one loop
// can go through the three functions.
struct Function {
    const char *box, *setButton;
    int flag; // element of the day type's special switches
};
// The panel cases further down pick their function by position here, so the order matters: 0 inlet
// air, 1 outdoor flow, 2 indoor flow.
const Function kFunctions[] = {
    {"SpecialInair", "SpecialInairSet", 1}, {"outdtcaf", "outdtcafSET", 2}, {"indtcaf", "indtcafSET", 3}};

// Six openings: three functions, with the flag stored as 0 and as 1. The button must be right on
// opening, before any click has run a handler, and again after a click in either direction.
TEST_F(SpecialInairWindowTest, EachSetButtonIsShownExactlyWhileItsBoxIsTicked) {
    for (const Function &f : kFunctions)
        for (const std::int16_t stored : {0, 1}) {
            SCOPED_TRACE(std::string(f.box) + (stored != 0 ? " on" : " off"));
            ws.SpecialFlagForm[1][f.flag] = stored;
            QPointer<V_CAV> w = open();
            auto *button = w->ctl<plat::CommandButton>(f.setButton);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->isVisibleTo(w), stored != 0) << "as the working set has the box";
            // The first click leaves the stored state and the second returns to it, so both the
            // showing and the hiding are seen whatever the box started as.
            w->ctl<plat::CheckBox>(f.box)->click();
            EXPECT_EQ(button->isVisibleTo(w), stored == 0);
            w->ctl<plat::CheckBox>(f.box)->click();
            EXPECT_EQ(button->isVisibleTo(w), stored != 0);
            w->ctl<plat::CommandButton>("Cancel")->click();
            // Deletes the cancelled window before the next pass opens another one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Without this the next function would open with the former one still ticked, and the
            // two flow functions lock each other's boxes.
            ws.SpecialFlagForm[1][f.flag] = 0;
        }
}

// The outdoor and the indoor flow exclude each other and also the two-speed fan. Ticking the
// outdoor one disables both other boxes, and unticking must give both back.
TEST_F(SpecialInairWindowTest, TickingAFlowFunctionShowsTheLowFlowAndLocksTheTwoSpeedFan) {
    QPointer<V_CAV> w = open();
    auto *outdoor = w->ctl<plat::CheckBox>("outdtcaf");
    QWidget *lowFlow = w->findChild<QWidget *>("Explain_6");
    ASSERT_FALSE(lowFlow->isVisibleTo(w));
    outdoor->click();
    EXPECT_TRUE(lowFlow->isVisibleTo(w));
    EXPECT_FALSE(w->ctl<plat::CheckBox>("indtcaf")->isEnabled());
    EXPECT_FALSE(w->ctl<plat::CheckBox>("TwoFS")->isEnabled());
    outdoor->click();
    EXPECT_FALSE(lowFlow->isVisibleTo(w));
    EXPECT_TRUE(w->ctl<plat::CheckBox>("indtcaf")->isEnabled());
    EXPECT_TRUE(w->ctl<plat::CheckBox>("TwoFS")->isEnabled());
    EXPECT_EQ(w->ctl<plat::CheckBox>("TwoFS")->Value(), 0) << "enabled, not ticked";
}

TEST_F(SpecialInairWindowTest, AStoredFlowFunctionRunsItsHandlingOnOpeningAndTheIndoorOneComesLast) {
    // The boxes cannot be brought to this state by clicking, since ticking one flow function
    // disables the other. It can come from stored flags, so the opening has to settle it.
    ws.SpecialFlagForm[1][2] = 1;
    ws.SpecialFlagForm[1][3] = 1;
    QPointer<V_CAV> w = open();
    // The indoor box is set after the outdoor one and switches it off through the outdoor handling.
    EXPECT_EQ(w->ctl<plat::CheckBox>("outdtcaf")->Value(), 0);
    EXPECT_FALSE(w->ctl<plat::CheckBox>("outdtcaf")->isEnabled());
    EXPECT_FALSE(w->ctl<plat::CommandButton>("outdtcafSET")->isVisibleTo(w));
    EXPECT_TRUE(w->ctl<plat::CommandButton>("indtcafSET")->isVisibleTo(w));
    EXPECT_TRUE(w->findChild<QWidget *>("Explain_6")->isVisibleTo(w));
    EXPECT_FALSE(w->ctl<plat::CheckBox>("TwoFS")->isEnabled());
}

// Per function: the boxes the panel shows from the stored rows, what is typed, and the rows after it.
struct PanelCase {
    // With flag and rows the case can follow one figure from the box it is typed in to the row it
    // ends in. For the outdoor function typedBox 0 is stored in row 5, because the falling curve
    // reverses the two rows on the screen.
    Function function;
    std::vector<std::string> shown; // boxes 0..3; empty: not checked
    bool winter;                    // "Högre flöde vintertid" ticked on opening
    int typedBox;
    const char *typed;
    int row;     // the row the typing stores
    float other; // a row of the same function that stays
    int otherRow;
};

// A typed figure passes two gates: the panel's OK puts it in the editor's copy, and the editor's
// OK puts that in ws. With 18 typed over 15, row 3 of ws must be 18 after the editor's OK and
// still 15 after its Cancel, though the panel was accepted both times.
TEST_F(SpecialInairWindowTest, ThePanelEditsTheEditorsCopyThatOnlyTheEditorsOkStores) {
    const PanelCase cases[] = {
        {kFunctions[0], {"-10", "10", "5", "15"}, false, 3, "18", 3, 5, 2},
        // Rows 4 = 20 and 5 = 10: the lower temperature on the left, the higher flow in winter, so the
        // left box is row 5.
        {kFunctions[1], {"10", "20", "", ""}, true, 0, "12", 5, 20, 4},
        {kFunctions[2], {"22", "25", "", ""}, false, 1, "26", 9, 22, 8},
    };
    for (const PanelCase &c : cases) {
        for (const bool editorOk : {false, true}) {
            SCOPED_TRACE(std::string(c.function.box) + (editorOk ? " OK" : " Cancel"));
            ws.SpecialFlagForm[1][c.function.flag] = 1;
            // Copied after the flag is set, so restoring it at the end of the pass brings the flag
            // back as well; that is why the flag is cleared separately after it.
            const SystemFileCopies before = ws;
            QPointer<V_CAV> w = open();
            w->ctl<plat::CommandButton>(c.function.setButton)->click();
            SpecialInairPanel *panel = w->specialPanel();
            ASSERT_TRUE(panel->isVisibleTo(w));
            for (int i = 0; i < 4; ++i) {
                if (!c.shown[static_cast<std::size_t>(i)].empty()) {
                    EXPECT_EQ(boxText(*w, i), c.shown[static_cast<std::size_t>(i)]) << i;
                }
            }
            EXPECT_EQ(panel->findChild<QCheckBox *>("MoreFlowWinter")->isChecked(), c.winter);
            EXPECT_EQ(panel->model().fallingCurve, c.winter);
            type(*w, c.typedBox, c.typed);
            shot(*w, std::string("v_cav_special_") + c.function.box + ".png");
            panel->findChild<QPushButton *>("SpecialInairOK")->click();
            EXPECT_FALSE(panel->isVisibleTo(w));
            w->ctl<plat::CommandButton>(editorOk ? "ok" : "Cancel")->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Holds because the deferred deletion has just been sent; before that the pointer
            // could still be set.
            EXPECT_EQ(w, nullptr) << "the editor closed";
            const float typed = qeltest::parseFloat(c.typed);
            EXPECT_EQ(ws.SpecialValueForm[1][c.row], editorOk ? typed : before.SpecialValueForm[1][c.row]);
            EXPECT_EQ(ws.SpecialValueForm[1][c.otherRow], c.other);
            EXPECT_EQ(ws.SpecialFlagForm[1][c.function.flag], 1) << "the box stays ticked";
            EXPECT_EQ(ws.SpecialValueForm[2], before.SpecialValueForm[2]) << "the other day type";
            ws = before;
            ws.SpecialFlagForm[1][c.function.flag] = 0;
        }
    }
}

TEST_F(SpecialInairWindowTest, TheOutdoorPanelQuotesTheChosenFullFlowAndTheLowFlow) {
    ws.SpecialFlagForm[1][2] = 1;
    ws.AutoFlow[1] = -1; // the program chooses the full flow
    QPointer<V_CAV> w = open();
    auto *shown = w->ctl<plat::PictureBox>("Auto_flowShow");
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(w->ctl<plat::CheckBox>("Auto_flow")->Value(), 1);
    EXPECT_TRUE(shown->isVisibleTo(w));
    const std::string chosen = w->ctl<plat::Label>("Auto_flowShowLabel")->text().toStdString();
    // rfind from position 0 tests for a beginning. The added blank makes the whole number match:
    // "2 " does not begin "2.5 l/s".
    EXPECT_EQ(chosen.rfind(w->ctl<plat::TextBox>("MaxFlowExc")->text().toStdString() + " ", 0), 0u) << chosen;
    shot(*w, "v_cav_special_set_button.png");
    w->ctl<plat::CommandButton>("outdtcafSET")->click();
    EXPECT_EQ(boxText(*w, 3), chosen) << "A is the flow the program chose";
    EXPECT_FALSE(box(*w, 3)->isEnabled());
    EXPECT_EQ(box(*w, 2)->text(), w->ctl<plat::TextBox>("MinFlowExc")->text() + " " +
                                      w->ctl<plat::ComboBox>("SelSortMinFlow")->currentText());
    EXPECT_FALSE(box(*w, 2)->isEnabled());
    // Ticking the winter box turns the curve and swaps the stored rows.
    auto *winter = w->specialPanel()->findChild<QCheckBox *>("MoreFlowWinter");
    // Takes a new picture of the panel at each call and looks at one pixel, counting a lightness
    // below 100 of 255 as a drawn line. The point belongs to the present layout; if the diagram is
    // moved or resized, it must be chosen again.
    const auto lowLevelLeft = [&] {
        // Left of the first temperature the rising curve runs at the low level, the falling one high.
        return w->specialPanel()->grab().toImage().pixelColor(212, 160).lightness() < 100;
    };
    EXPECT_FALSE(lowLevelLeft()) << "opened falling";
    // The box opened ticked because the stored rows fall, so this click unticks it. Rows 4 and 5
    // go from 20 and 10 to 10 and 20 in the editor's copy.
    winter->click();
    EXPECT_FALSE(w->specialPanel()->model().fallingCurve);
    EXPECT_TRUE(lowLevelLeft());
    EXPECT_EQ(w->editor().copies().SpecialValueCopy[1][4], 10.0f);
    EXPECT_EQ(w->editor().copies().SpecialValueCopy[1][5], 20.0f);
    w->ctl<plat::CheckBox>("Auto_flow")->click();
    EXPECT_FALSE(shown->isVisibleTo(w));
}

} // namespace
