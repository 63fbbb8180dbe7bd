// The air-handling editor as a window: the demand-controlled supply-air box stays reachable while its frame
// is hidden, the pointer over the supply-air rows shows the picture, and the air-flow diagram is drawn once
// more shortly after each activation.
#include "hvac/forms/v_cav.h"

#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
#include "platform/qt/form_controls.h"
#include "startup/program_state.h"

#include "support/helper_fakes.h"
#include "support/qt_air_editor_context.h"
#include "support/qt_event_waits.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"
#include "ui/forms/grunden_window_inputs.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace qel;
using qeltest::ScriptedPrompt;

// Drives the air-handling editor without the dialog above it: the tests fill a working set, show
// the editor on it and look at the widgets or at the working set afterwards. SetUp gives both day
// types values the editor accepts, open() picks the weekday's system type and shows the window,
// and the test then clicks, types or sends pointer events. A typed value counts as stored once it
// is seen in ws after OK. TearDown closes the windows while ws, the prompt and the editor state
// still exist.
class AirEditorWindowTest : public ::testing::Test {
protected:
    // Index 1 is the weekday and 2 the holiday. The values have to be acceptable to OK as they
    // stand, since a test that mends its one bad box expects the next OK to go through.
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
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
        }
        prompt.okBoxesAnswerThemselves();
    }

    // Sets the type for the weekday alone; the holiday keeps type 1 from SetUp. The QPointer
    // becomes null when the window is deleted, so a test can ask after OK whether the editor is
    // still there.
    QPointer<V_CAV> open(int type) {
        ws.SystemValOption[1] = static_cast<std::int16_t>(type);
        return qeltest::showAirEditor(ws, editorState, prompt, 2.0f);
    }
    void TearDown() override {
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        // Deletions posted with deleteLater are carried out here, before the fixture's members
        // that the windows were opened on are destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Delivers the event at once without moving a real pointer, so the caller can check the result
    // on the next statement.
    static void enter(QWidget *widget) {
        QEvent e(QEvent::Enter);
        QApplication::sendEvent(widget, &e);
    }

    // Declared first, so it is set up before the other members and destroyed after them.
    ScopedProgramState state_;
    ScriptedPrompt prompt;
    SystemFileCopies ws;
    V_CAV::State editorState;
};

// Ticking the box changes invalue(2) from the -5 of SetUp to " -99", leading space included, and
// unticking brings the -5 back.
TEST_F(AirEditorWindowTest, TheDemandControlledBoxShowsItsFrameOnlyWhileTicked) {
    QPointer<V_CAV> w = open(1);
    auto *box = w->ctl<plat::CheckBox>("DiffrentInAirTemp", 0);
    auto *frame = w->ctl<plat::Frame>("DiffrentInAirTempFr");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisibleTo(w));
    EXPECT_TRUE(box->isVisibleTo(w)) << "the box is reachable while its frame is hidden";
    box->click();
    EXPECT_TRUE(frame->isVisibleTo(w));
    EXPECT_EQ(w->ctl<plat::TextBox>("invalue", 2)->text().toStdString(), " -99");
    qeltest::keepPicture(*w, "v_cav_demand");
    box->click();
    EXPECT_FALSE(frame->isVisibleTo(w));
    EXPECT_TRUE(box->isVisibleTo(w));
    EXPECT_EQ(w->ctl<plat::TextBox>("invalue", 2)->text().toStdString(), "-5");
}

TEST_F(AirEditorWindowTest, PointerOverTheSupplyAirRowsShowsThePicture) {
    struct Case {
        int type;
        const char *name;
        int index;
        bool shown;
    };
    // The same label is tried with types 1 and 4, so the last row shows that the answer depends on
    // the system type and not on the label.
    const Case cases[] = {
        {1, "airtemptext", 3, true},
        {1, "Explain", 4, true},
        {4, "airtemptext", 3, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "type " << k.type << ' ' << k.name << '(' << k.index << ')');
        QPointer<V_CAV> w = open(k.type);
        auto *pic = w->ctl<plat::PictureBox>("pic");
        enter(w->ctl<plat::Frame>("DiffrentInAirTempFr"));
        EXPECT_FALSE(pic->isVisibleTo(w)) << "the frame redraws without showing";
        // Explain is an array of picture boxes and airtemptext one of labels, and ctl needs the
        // right class for each. The cast gives both branches the common type QWidget.
        QWidget *target = std::string(k.name) == "Explain"
                              ? static_cast<QWidget *>(w->ctl<plat::PictureBox>(k.name, k.index))
                              : w->ctl<plat::Label>(k.name, k.index);
        ASSERT_NE(target, nullptr);
        enter(target);
        EXPECT_EQ(pic->isVisibleTo(w), k.shown);
        enter(pic);
        EXPECT_FALSE(pic->isVisibleTo(w)) << "the pointer over the picture closes it";
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AirEditorWindowTest, TheAirFlowDiagramIsDrawnAgainShortlyAfterEachActivation) {
    QPointer<V_CAV> w = open(1);
    w->reactivate();
    auto *timer = w->findChild<QTimer *>("Timer1");
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 300);
    EXPECT_TRUE(timer->isSingleShot());
    auto *fans = w->ctl<plat::PictureBox>("FanPic");
    // The picture is wiped and remembered as blank, so a difference after the timer has fired can
    // come from nothing but a new drawing.
    fans->canvas().cls();
    fans->refresh();
    const QImage cleared = fans->image();
    qeltest::untilFired(*timer);
    EXPECT_NE(fans->image(), cleared) << "the delayed redraw";
    EXPECT_FALSE(timer->isActive()) << "once per activation";
}

// Every box of the editor, for a system with cooling, one with water-borne cooling and natural ventilation,
// walked with letters, an empty box, -1, 1e30 and its bounds: red exactly when it holds no number of its
// quantity, and OK leaves the working set as it was while one is.
TEST_F(AirEditorWindowTest, EveryBoxIsCheckedAndOkWaitsForNumbers) {
    // Messages asked through the program state land in this test's script too, where the last
    // check counts them.
    qel::state().prompt = &prompt;
    for (int type : {1, 3, 5}) {
        SCOPED_TRACE(type);
        QPointer<V_CAV> w = open(type);
        ASSERT_TRUE(w);
        for (const std::string &line : qeltest::undeclaredBoxes(*w))
            ADD_FAILURE() << line;
        for (const std::string &line : qeltest::wrongMarks(*w))
            ADD_FAILURE() << line;
        // Three values from SetUp stand for the working set: if a refused OK had stored anything
        // in them, they would differ from 16, 60 and 2.
        const auto same = [&] {
            return ws.SupplyAirTempLowForm[1] == 16 && ws.ReturnAirByDayType[1] == 60 && ws.FantalCav[1] == 2;
        };
        for (const std::string &line : qeltest::okRefusesBadBoxes(*w, "ok", same))
            ADD_FAILURE() << line;
        if (w)
            w->close();
    }
    EXPECT_FALSE(prompt.asked().empty());
}

// Letters in the lower supply-air temperature used to be stored as 0 °C.
TEST_F(AirEditorWindowTest, LettersInTheSupplyAirTemperatureAreRefused) {
    qel::state().prompt = &prompt;
    QPointer<V_CAV> w = open(1);
    auto *low = w->ctl<plat::TextBox>("invalue", 1);
    low->setText("abc");
    // Qt sends textEdited for the user's typing but not for setText, so the test sends it itself
    // to have the box checked.
    emit low->textEdited(low->text());
    EXPECT_TRUE(NumericBoxes::isMarked(low));
    w->ctl<plat::CommandButton>("ok")->click();
    QApplication::processEvents();
    ASSERT_TRUE(w);
    EXPECT_EQ(ws.SupplyAirTempLowForm[1], 16);
    // The same window takes a good number after the refusal: the mark does not block OK for good,
    // and 17 reaches the working set.
    low->setText("17");
    emit low->textEdited(low->text());
    w->ctl<plat::CommandButton>("ok")->click();
    EXPECT_EQ(ws.SupplyAirTempLowForm[1], 17);
}

} // namespace
