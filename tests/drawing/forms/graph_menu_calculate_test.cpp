// The drawing editor's calculate command offscreen: the run, the review window answered by its buttons or
// its close box, and what reaches the project, the calculation and the results window.
#include "common/forms/window_slot.h"
#include "construction/qel_arch_file.h"
#include "drawing/forms/drawing_windows_state.h"
#include "drawing/forms/graph_menu.h"
#include "drawing/forms/options_graf.h"
#include "project/project_model.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/qt_kept_pictures.h"
#include "support/scripted_prompt.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

using namespace qel;

class GraphMenuCalculate : public ::testing::Test {
protected:
    GraphMenuCalculate() {
        language.Parent = &languageParent;
        state->prompt = &prompt;
        prompt.okBoxesAnswerThemselves();
        drawing.Lot_Width = 60, drawing.Lot_Length = 40;
        // Walls, roof and base each of one construction; three 3 m bodies: two side by side and one
        // behind them.
        drawing.ConstructNr = 3;
        drawing.Construct.resize(4);
        // The U-values are 0.2, 0.4 and 0.6, so a mixed-up construction would give a different
        // figure.
        for (int c = 1; c <= 3; ++c)
            drawing.Construct[static_cast<size_t>(c)].Uval = 0.2f * static_cast<float>(c);
        drawing.Construct[1].MenuType = 1;
        drawing.FasadeDataNr = 4;
        drawing.FasadeDataList.resize(5);
        // Each type has a single part of measure type 0, the remaining area, so its one
        // construction covers the whole surface.
        drawing.FasadeDataList[1].Parts = {{2, 0, 0}};
        drawing.FasadeDataList[2].Parts = {{3, 0, 0}};
        drawing.FasadeDataList[3].Parts = {{1, 0, 0}};
        drawing.FasadeDataList[4].Parts = {{1, 0, 0}};
        // Columns are centre x, centre y, length in x and length in y. The bodies span x 10-20 and
        // 20-30 at y 10-20, and x 10-30 at y 20-30, which together fill a square of 20 by 20 m.
        const float bodies[][4] = {{15, 15, 10, 10}, {25, 15, 10, 10}, {20, 25, 20, 10}};
        drawing.CubeNr = 3;
        drawing.Cube.assign(4, CubeClass{});
        for (int n = 1; n <= 3; ++n) {
            CubeClass &c = drawing.Cube[static_cast<size_t>(n)];
            c.MyNr = static_cast<std::int16_t>(n);
            c.Name = "Part " + std::to_string(n);
            c.Xo = bodies[n - 1][0], c.Yo = bodies[n - 1][1], c.XL = bodies[n - 1][2],
            c.YL = bodies[n - 1][3];
            c.Height = 3;
            c.NrFloor = 1;
        }
        // The callbacks count or record instead of calculating, so the tests can tell how often
        // the editor stamps, runs and shows results, and under what name.
        w = std::make_unique<Graph_Menu>(
            windowState, drawingWindows().optionsGraf(), resultsWindows().resultsWindow(), ws, project(),
            language, [this] { ++stamps; }, [this](const std::string &name) { runs.push_back(name); },
            [this] { ++resultsShown; }, qel::programConstructionCalculators(),
            qel::programDrawingListPrint());
        w->show();
    }

    // Answers the review window once it is up.
    void whenReviewShows(std::function<void(plat::Form &)> answer) {
        // Calculate_Click does not return until the review is answered, so the answer has to come
        // from a timer started beforehand. The window owns the timer, which removes it if the
        // review never shows.
        auto *timer = new QTimer(w.get());
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *form = qobject_cast<plat::Form *>(top);
                // Visibility is checked too, because a top-level window can exist before it is
                // shown or after it is closed.
                if (form && top->objectName() == "Accknow" && top->isVisible()) {
                    // Stopped before answering: the answer may let events run, and another tick
                    // would then answer twice. The timer is deleted later because this code runs
                    // inside its own signal.
                    timer->stop();
                    timer->deleteLater();
                    answer(*form);
                    return;
                }
            }
        });
        timer->start();
    }

    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::FakeLanguageParent languageParent;
    Language language;
    QELArchFile drawing;
    // The workspace refers to the drawing and the prompt, so both are declared before it. The
    // window comes last and is destroyed first.
    drawing::DrawingWorkspace ws{drawing, programServices(prompt)};
    Graph_Menu::State windowState;
    int stamps = 0, resultsShown = 0;
    std::vector<std::string> runs;
    std::unique_ptr<Graph_Menu> w;
};

// Plan 400 m² (100 + 100 + 200), outline 20 + 20 + 20 + 20 + ... = 80 m of wall, 3 m high.
TEST_F(GraphMenuCalculate, AcceptingTheReviewWritesTheProjectRunsOnceAndShowsTheResults) {
    // A starting value of 1 is far from the expected 400, so a floor area that was never written
    // would be noticed.
    project().Qe_Floor(0) = 1;
    whenReviewShows([this](plat::Form &review) {
        qeltest::keepPicture(review, "accknow_after_run");
        review.ctl<plat::CommandButton>("Acnolige")->click();
    });
    w->Calculate_Click();
    EXPECT_FLOAT_EQ(project().Qe_Floor(0), 400);
    // 400 m² of plan times the 3 m height.
    EXPECT_FLOAT_EQ(project().Qe_VOLYM, 1200);
    float walls = 0;
    for (int d = 0; d <= 3; ++d)
        walls += project().Qe_Wall(d, 0);
    // Sides where bodies meet are no outer wall. The three outlines add up to 40 + 40 + 60 = 140
    // m, and the shared 10 m and 20 m are taken off on both sides: 140 - 60 = 80.
    EXPECT_FLOAT_EQ(walls, 80 * 3);
    // A list of one entry checks two things, that the calculation ran once and the name it was
    // started from.
    EXPECT_EQ(runs, std::vector<std::string>{"Grafisk meny 1"});
    EXPECT_EQ(stamps, 1);
    EXPECT_EQ(resultsShown, 1);
    // Accepting leaves the editor: both the window and its calculation panel are hidden again.
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->ctl("ShowCalcs")->asWidget()->isVisible());
}

TEST_F(GraphMenuCalculate, CancelOrTheCloseBoxWritesNothingAndKeepsTheEditor) {
    // Both ways out run on the same window, so the second round also shows that a cancelled run
    // can be started again.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        project().Qe_Floor(0) = 1;
        whenReviewShows([closeBox](plat::Form &review) {
            if (closeBox)
                review.close();
            else
                review.ctl<plat::CommandButton>("Cancel")->click();
        });
        w->Calculate_Click();
        EXPECT_FLOAT_EQ(project().Qe_Floor(0), 1);
        // The runs and counts are never reset between the rounds, so zero here covers the earlier
        // round too.
        EXPECT_TRUE(runs.empty());
        EXPECT_EQ(stamps, 0);
        EXPECT_EQ(resultsShown, 0);
        EXPECT_TRUE(w->isVisible());
        // The command must be enabled again, or the user could not retry after cancelling.
        EXPECT_TRUE(w->ctl("Calculate")->asWidget()->isEnabled());
    }
}

} // namespace
