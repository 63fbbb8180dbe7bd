// The acceptance dialog without a display: computed and revised values side by side, ticks and colours,
// OK writing the accepted values, Cancel and the close box writing nothing.
#include "drawing/forms/accknow.h"

#include "common/forms/numeric_boxes.h"

#include "project/project_model.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace qel;

class AccknowTest : public ::testing::Test {
protected:
    AccknowTest() {
        language.Parent = &languageParent;
        language.setStrings(4007, "Från");
        language.setStrings(4008, "till");
        state->prompt = &prompt;
        calc.Volume = 1000;
        calc.UserArea = 100; // a building with a floor
        calc.Fasade[2].WallArea = 30;
        rev.Volume = 1200;
        rev.RevideratData[47] = 1;
    }
    Accknow &open() {
        w = std::make_unique<Accknow>(
            windowState, calc, rev, drawing, project, language, qel::programServices(),
            [] { projectGlobals().ResultsRefresh = 1; },
            [this](int s) { statuses.push_back(s); });
        w->show();
        return *w;
    }
    plat::TextBox *box(int i) { return w->ctl<plat::TextBox>("DataOut", i); }
    plat::CheckBox *tick(int i) { return w->ctl<plat::CheckBox>("DataCC", i); }
    bool yellow(int i) { return box(i)->styleSheet().contains("255, 255, 0"); }

    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::FakeLanguageParent languageParent;
    Language language;
    QELArchFile drawing;
    Project project;
    GraphResultClass calc, rev;
    Accknow::State windowState;
    std::vector<int> statuses; // before the window, which may still answer when it goes
    std::unique_ptr<Accknow> w;
};

TEST_F(AccknowTest, ShowsComputedBesideRevised) {
    open();
    EXPECT_EQ(w->ctl<plat::Label>("Data", 47)->text(), "1000");
    EXPECT_EQ(box(47)->text(), "1200");
    EXPECT_TRUE(tick(47)->isChecked());
    EXPECT_TRUE(yellow(47));
    EXPECT_EQ(box(1)->text(), "30"); // east wall area, unticked: the computed value in white
    EXPECT_FALSE(tick(1)->isChecked());
    EXPECT_FALSE(yellow(1));
}

TEST_F(AccknowTest, TypingTicksAndClearingTheTickRestoresTheComputedValue) {
    open();
    box(1)->setText("30"); // the computed text itself changes nothing
    EXPECT_FALSE(tick(1)->isChecked());
    box(1)->setText("35,5");
    EXPECT_TRUE(tick(1)->isChecked());
    EXPECT_TRUE(yellow(1));
    tick(47)->click();
    EXPECT_EQ(box(47)->text(), "1000");
    EXPECT_FALSE(yellow(47));
    w->Refersh_Click(); // restore discards the edits
    EXPECT_EQ(box(1)->text(), "30");
    EXPECT_EQ(box(47)->text(), "1200");
    EXPECT_TRUE(tick(47)->isChecked());
}

TEST_F(AccknowTest, OkWritesTheAcceptedValuesAndTicks) {
    open();
    box(1)->setText("35,5");
    w->ctl<plat::CommandButton>("Acnolige")->click();
    EXPECT_EQ(statuses, std::vector<int>{1});
    EXPECT_FLOAT_EQ(rev.Fasade[2].WallArea, 35.5f);
    EXPECT_FLOAT_EQ(rev.Volume, 1200);
    EXPECT_EQ(rev.RevideratData[1], 1);
    EXPECT_EQ(project.BuildingInputGraphic, 1);
    EXPECT_EQ(projectGlobals().ResultsRefresh, 1);
}

TEST_F(AccknowTest, CancelAndTheCloseBoxWriteNothing) {
    const GraphResultClass before = rev;
    open();
    box(1)->setText("99");
    w->ctl<plat::CommandButton>("Cancel")->click();
    EXPECT_EQ(statuses, std::vector<int>{2});
    open();
    box(1)->setText("99");
    w->close();
    EXPECT_EQ(statuses, (std::vector<int>{2, 2}));
    EXPECT_TRUE(rev == before);
    EXPECT_EQ(project.BuildingInputGraphic, 0);
}

TEST_F(AccknowTest, HeightIntervalsListedHighestFirstAndTheLowestChosen) {
    drawing.Lot_Width = drawing.Lot_Length = 20;
    open();
    Accknow::Views views;
    views.heights = {0, 3, 6};
    views.lines3d = {{0, 0, 10, 10}, {0, 0, 10, 10}};
    for (int h = 1; h <= 2; ++h) {
        views.groups[{h, 1}] = 1;
        views.groups[{h, 4}] = 1;
        views.groups[{h, 5}] = 1;
        views.lines[{h, 1}] = {2, 2, 12, 2};
    }
    w->SetData(views);
    auto *list = w->ctl<plat::ListBox>("Intervalllist");
    ASSERT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->List(0).toStdString(), "Från 3 till 6 m");
    EXPECT_EQ(list->List(1).toStdString(), "Från 0 till 3 m");
    if (list->ListIndex() < 0) {
        // The window's timer picks the row; the test waits for that pick, not for a while.
        QEventLoop loop;
        QObject::connect(list, &QListWidget::currentRowChanged, &loop, &QEventLoop::quit);
        QTimer::singleShot(60 * 1000, &loop, &QEventLoop::quit); // only against a hang; fails below
        loop.exec();
    }
    EXPECT_EQ(list->ListIndex(), 1); // the lowest interval, selected by the timer
    EXPECT_FALSE(w->ctl<plat::PictureBox>("snitt")->image().isNull());
    EXPECT_FALSE(w->ctl<plat::PictureBox>("WievAda")->image().isNull());
}

// Every revised value walked with letters, empty, -1, 1e30 and the bounds of the field it becomes; OK
// accepts nothing while one is not a value of its field.
TEST_F(AccknowTest, EveryRevisedBoxIsCheckedAndOkWaitsForNumbers) {
    open();
    EXPECT_EQ(qeltest::undeclaredBoxes(*w), std::vector<std::string>{});
    EXPECT_EQ(qeltest::wrongMarks(*w), std::vector<std::string>{});
    prompt.okBoxesAnswerThemselves();
    const GraphResultClass before = rev;
    for (const std::string &line : qeltest::okRefusesBadBoxes(*w, "Acnolige", [&] {
             return rev == before && statuses.empty() && project.BuildingInputGraphic == 0;
         }))
        ADD_FAILURE() << line;
}

// A south window U-value of -1 was accepted into the building; a solar factor of 2 too.
TEST_F(AccknowTest, AValueBeyondItsFieldStaysRedNotYellowAndIsNotAccepted) {
    open();
    prompt.okBoxesAnswerThemselves();
    const GraphResultClass before = rev;
    struct Case {
        int field;
        const char *typed;
        const char *message;
    };
    for (const Case &c : {Case{32, "-1", "Qe_Window(0, 2) = (-1)  [0, 10] W/(m²·K)"},
                          Case{20, "2", "Qe_Window(0, 1) = (2)  [0, 1]"}}) {
        box(c.field)->setText(c.typed);
        EXPECT_TRUE(tick(c.field)->isChecked()) << c.field;
        EXPECT_TRUE(NumericBoxes::isMarked(box(c.field))) << c.field;
        EXPECT_FALSE(yellow(c.field)) << c.field;
        w->ctl<plat::CommandButton>("Acnolige")->click();
        EXPECT_TRUE(rev == before) << c.field;
        EXPECT_TRUE(statuses.empty()) << c.field;
        ASSERT_FALSE(prompt.asked().empty());
        EXPECT_NE(prompt.asked().back().text.find(c.message), std::string::npos)
            << prompt.asked().back().text;
        tick(c.field)->click(); // the computed value back
        EXPECT_FALSE(NumericBoxes::isMarked(box(c.field))) << c.field;
    }
    box(32)->setText("1,2");
    EXPECT_TRUE(yellow(32));
    w->ctl<plat::CommandButton>("Acnolige")->click();
    EXPECT_FLOAT_EQ(rev.Fasade[1].WindowUval, 1.2f);
}

} // namespace
