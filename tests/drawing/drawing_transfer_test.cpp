// The calculate command of the drawing editor: run, split, review and transfer into the project. Only an
// accepted review writes, stamps and recalculates; a cancelled or closed review leaves the project as it
// was. A damaged drawing gets a message and transfers nothing.
#include "drawing/drawing_transfer.h"

#include "drawing/acceptance_values.h"
#include "drawing/drawing_sums.h"
#include "project/project_model.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace qel;
using namespace qel::drawing;
using qeltest::ScriptedPrompt;

// Bodies on the 0.1 m grid, 3 m high, with walls of U 0.3 leaking (l1, l2), a roof of U 0.15 with an
// optional glazed share, a base of U 0.2 over 8 °C ground.
QELArchFile drawingOf(const std::vector<std::array<float, 4>> &bodies, float l1 = 0.3f, float l2 = 0.4f,
                      float roofGlass = 0) {
    QELArchFile d;
    d.LeakageNr = 1;
    d.Leakage.resize(2);
    d.Leakage[1].Data1 = l1;
    d.Leakage[1].Data2 = l2;
    d.ConstructNr = 5;
    d.Construct.resize(6);
    const float u[] = {0, 0.3f, 0.15f, 0.2f, 1.2f, 1.2f};
    for (int c = 1; c <= 5; ++c)
        d.Construct[static_cast<size_t>(c)].Uval = u[c];
    d.Construct[1].MenuType = 1;
    d.Construct[4].GlasPart = 1;
    d.Construct[5].GlasPart = 1;
    d.Construct[5].MenuType = 3; // a roof window
    d.FasadeDataNr = 4;
    d.FasadeDataList.resize(5);
    d.FasadeDataList[1].Parts = {{2, 0, 0}};
    if (roofGlass > 0)
        d.FasadeDataList[1].Parts = {{5, 1, roofGlass}, {2, 0, 0}};
    d.FasadeDataList[2].Parts = {{3, 0, 0}};
    d.FasadeDataList[2].MenuType = 2;
    d.FasadeDataList[2].Temp = 8;
    d.FasadeDataList[3].Parts = {{1, 0, 0}};
    d.FasadeDataList[4].Parts = {{1, 0, 0}};
    d.CubeNr = static_cast<std::int16_t>(bodies.size());
    d.Cube.resize(bodies.size() + 1);
    for (size_t i = 0; i < bodies.size(); ++i) {
        CubeClass &c = d.Cube[i + 1];
        c.MyNr = static_cast<std::int16_t>(i + 1);
        c.Xo = bodies[i][0], c.Yo = bodies[i][1], c.XL = bodies[i][2], c.YL = bodies[i][3];
        c.Baselevel = 0;
        c.Height = 3;
        c.NrFloor = 1;
    }
    return d;
}

// Answers the review as the acceptance window would: every field as computed, then the edits typed.
class ScriptedHost : public TransferHost {
public:
    int answer = kReviewAccepted;
    std::vector<std::pair<int, std::string>> edits;
    int reviews = 0, stamps = 0;
    std::vector<std::string> runs;

    int review(const GraphResultClass &calc, GraphResultClass &rev, const GeometryRun &) override {
        ++reviews;
        if (answer != kReviewAccepted)
            return answer;
        AcceptanceChoices choices{programServices()};
        choices.Restore(calc, rev);
        for (const auto &[index, text] : edits)
            choices.Edit(index, text);
        choices.Accept(rev);
        return answer;
    }
    void stampChange() override { ++stamps; }
    void calculate(const std::string &startedFrom) override { runs.push_back(startedFrom); }
};

struct Transfer {
    explicit Transfer(QELArchFile drawing) : d(std::move(drawing)) { prompt.okBoxesAnswerThemselves(); }
    int go() { return CalculateAndTransfer(run, rev, project, host); }

    ScopedProgramState state; // the review shows numbers in the machine's format
    ScriptedPrompt prompt;
    QELArchFile d;
    DrawingWorkspace ws{d, programServices(prompt)};
    GeometryRun run{ws};
    GraphResultClass rev;
    Project project;
    ScriptedHost host;
};

// The wall total (perimeter x 3 m) goes half to the x-facing pair and half to the y-facing pair, each
// half by the building's width or depth over their sum.
TEST(DrawingTransferCommand, WallsAreSplitByTheBuildingsExtents) {
    struct Case {
        std::string name;
        std::array<float, 4> body;
        float southNorth, eastWest; // m² per facade
    };
    const std::vector<Case> cases{
        {"square, 0.5 and 0.5", {20, 20, 10, 10}, 30, 30},        // 120 m² of wall
        {"twice as wide, 2/3 and 1/3", {20, 20, 20, 10}, 60, 30}, // 180 m² of wall
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Transfer t{drawingOf({c.body})};
        ASSERT_EQ(t.go(), 1);
        for (int d : {0, 3})
            EXPECT_FLOAT_EQ(t.project.Qe_Wall(d, 0), c.southNorth) << d;
        for (int d : {1, 2})
            EXPECT_FLOAT_EQ(t.project.Qe_Wall(d, 0), c.eastWest) << d;
        EXPECT_FLOAT_EQ(t.project.Qe_Wall(0, 2), 0.3f);
    }
    EXPECT_EQ(WallShares(0, 0), (std::pair{0.5f, 0.5f}));
}

TEST(DrawingTransferCommand, LeakageFactorDoorsAndRoofWindows) {
    {
        Transfer t{drawingOf({{20, 20, 20, 10}}, 1, 2)};
        for (int i = 0; i <= 3; ++i)
            t.project.Qe_PortArea(i) = 5;
        t.project.Qe_Roof(4) = 77;
        ASSERT_EQ(t.go(), 1);
        EXPECT_NEAR(t.project.Qe_Leakfakt, 22.36, 0.005); // (2 / 1 - 1) / sqrt(20) x 100
        for (int i = 0; i <= 3; ++i) {
            EXPECT_FLOAT_EQ(t.project.Qe_PortArea(i), 0);
            EXPECT_FLOAT_EQ(t.project.Qe_PortUVal(i), 1);
            EXPECT_FLOAT_EQ(t.project.Qe_PortFlag(i), 1);
        }
        EXPECT_FLOAT_EQ(t.project.Qe_Roof(0), 200);
        EXPECT_FLOAT_EQ(t.project.Qe_Roof(3), 0); // no roof window: only the area is cleared
        EXPECT_FLOAT_EQ(t.project.Qe_Roof(4), 77);
        EXPECT_FLOAT_EQ(t.project.Qe_Floor(0), 200);
        EXPECT_FLOAT_EQ(t.project.Qe_VOLYM, 600);
        EXPECT_FLOAT_EQ(t.project.Qe_Base(3), 8);
    }
    {
        Transfer t{drawingOf({{20, 20, 20, 10}}, 0.01f, 2)};
        ASSERT_EQ(t.go(), 1);
        EXPECT_FLOAT_EQ(t.project.Qe_Leakfakt, 0); // a first value of 0.01 or less gives no factor
    }
    {
        // A tenth of the 200 m² roof is glass.
        Transfer t{drawingOf({{20, 20, 20, 10}}, 0.3f, 0.4f, 0.1f)};
        ASSERT_EQ(t.go(), 1);
        EXPECT_FLOAT_EQ(t.project.Qe_Roof(3), 20);
        EXPECT_FLOAT_EQ(t.project.Qe_Roof(7), 1);
    }
}

TEST(DrawingTransferCommand, OnlyAnAcceptedReviewWritesStampsAndRunsOnce) {
    struct Case {
        std::string name;
        int answer;
    };
    for (const Case &c : std::vector<Case>{{"Cancel", kReviewCancelled}, {"closed by its title bar", 0}}) {
        SCOPED_TRACE(c.name);
        Transfer t{drawingOf({{20, 20, 20, 10}})};
        t.host.answer = c.answer;
        const Project before = t.project;
        EXPECT_EQ(t.go(), 0);
        EXPECT_EQ(t.host.reviews, 1);
        EXPECT_TRUE(t.project == before);
        EXPECT_EQ(t.host.stamps, 0);
        EXPECT_TRUE(t.host.runs.empty());
    }
    Transfer t{drawingOf({{20, 20, 20, 10}})};
    t.host.edits = {{45, "123"}}; // the floor area typed over
    EXPECT_EQ(t.go(), 1);
    EXPECT_EQ(t.host.stamps, 1);
    EXPECT_EQ(t.host.runs, std::vector<std::string>{"Grafisk meny 1"});
    EXPECT_FLOAT_EQ(t.project.Qe_Floor(0), 123);
    EXPECT_FLOAT_EQ(t.project.Qe_VOLYM, 600);
}

// A drawing the run cannot take is refused with a message; nothing is reviewed, written or run.
TEST(DrawingTransferCommand, ADamagedDrawingGetsAMessageAndTransfersNothing) {
    struct Case {
        std::string name;
        std::function<void(QELArchFile &)> damage;
        std::string message;
    };
    const std::vector<Case> cases{
        {"no bodies", [](QELArchFile &d) { d.CubeNr = 0; }, "no building parts"},
        {"roof type out of range", [](QELArchFile &d) { d.Cube[1].FasadDataRef[0] = 1500; }, "1500"},
        {"base type 0", [](QELArchFile &d) { d.Cube[1].FasadDataRef[5] = 0; }, "facade type 0"},
        {"no height", [](QELArchFile &d) { d.Cube[1].Height = 0; }, "no height"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Transfer t{drawingOf({{20, 20, 20, 10}})};
        c.damage(t.d);
        const Project before = t.project;
        EXPECT_EQ(t.go(), 0);
        EXPECT_EQ(t.host.reviews, 0);
        EXPECT_TRUE(t.project == before);
        EXPECT_TRUE(t.host.runs.empty());
        ASSERT_EQ(t.prompt.asked().size(), 1u);
        EXPECT_NE(t.prompt.asked()[0].text.find(c.message), std::string::npos) << t.prompt.asked()[0].text;
    }
}

// Sides whose references only point at one another get a message; that direction has no windows and the
// run goes on.
TEST(DrawingTransferCommand, ACircularSideReferenceIsReportedAndTheRunGoesOn) {
    Transfer t{drawingOf({{20, 20, 20, 10}})};
    t.d.Cube[1].FasadDataRef = {1, 2, 1, 7, 8, 2}; // sides 1 and 2 point at each other
    EXPECT_EQ(t.go(), 1);
    // The outline's walls meet the loop first, then each direction of the level.
    const auto &asked = t.prompt.asked();
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[0].text, "There is a circel ref in Buildingpart 1");
    for (size_t k = 1; k < asked.size(); ++k)
        EXPECT_TRUE(asked[k].text.ends_with("Building body 1")) << asked[k].text;
    EXPECT_FLOAT_EQ(t.project.Qe_Floor(0), 200);
}

// The volume worked out by hand reaches the project whether the review hands the values on as shown or
// as computed, though the run's Single sums lie just below it (839.99994 for 10 x 10 x 8.4 m).
TEST(DrawingTransferCommand, TheVolumeWrittenIsTheVolumeWorkedOutByHand) {
    struct AsComputed : TransferHost {
        int review(const GraphResultClass &calc, GraphResultClass &rev, const GeometryRun &) override {
            rev = calc;
            return kReviewAccepted;
        }
        void stampChange() override {}
        void calculate(const std::string &) override {}
    };
    struct Case {
        float xl, yl, height, volume, floor; // m, m³, m²
    };
    for (const Case &c : std::vector<Case>{
             {10, 10, 8.4f, 840, 100}, {17.5f, 10, 8.4f, 1470, 175}, {15, 20, 8.4f, 2520, 300}}) {
        for (bool asShown : {true, false}) {
            SCOPED_TRACE(std::to_string(c.volume) + (asShown ? " as shown" : " as computed"));
            Transfer t{drawingOf({{20, 20, c.xl, c.yl}})};
            t.d.Cube[1].Height = c.height;
            AsComputed computed;
            const int done = asShown ? t.go() : CalculateAndTransfer(t.run, t.rev, t.project, computed);
            ASSERT_EQ(done, 1);
            EXPECT_NEAR(t.run.Results.Volume, c.volume, 0.01);
            EXPECT_FLOAT_EQ(t.project.Qe_VOLYM, c.volume);
            EXPECT_FLOAT_EQ(t.project.Qe_Totalyta, c.floor);
            EXPECT_FLOAT_EQ(t.project.Qe_Floor(0), c.floor);
        }
    }
}

// A second run started while one is running (from the window's event handling) is refused.
TEST(DrawingTransferCommand, ARunCannotBeStartedInsideAnother) {
    ScopedProgramState state; // the message comes from the language texts
    struct Reentering : GeometryRunHost {
        GeometryRun *run = nullptr;
        int inner = -1;
        void progress(double) override {
            if (inner == -1)
                inner = run->Calc() ? 1 : 0;
        }
    };
    ScriptedPrompt prompt;
    prompt.okBoxesAnswerThemselves();
    QELArchFile d = drawingOf({{20, 20, 20, 10}});
    DrawingWorkspace ws{d, programServices(prompt)};
    Reentering host;
    GeometryRun run{ws, &host};
    host.run = &run;
    EXPECT_TRUE(run.Calc());
    EXPECT_EQ(host.inner, 0);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_NE(prompt.asked()[0].text.find("already running"), std::string::npos);
    EXPECT_FLOAT_EQ(run.Results.FloorArea, 200);
}

} // namespace
