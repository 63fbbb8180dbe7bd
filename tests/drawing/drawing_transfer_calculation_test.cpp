// A building drawn as three bodies in an L, run, reviewed without changes and transferred, calculates as
// the same building typed into the envelope input by numbers.
#include "drawing/acceptance_values.h"
#include "drawing/drawing_transfer.h"
#include "engine/run_fixture.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;
using namespace qel::drawing;

// Three 10 m squares in an L, 3 m high with one storey: 300 m² of plan, 80 m of outline, 20 m wide and
// deep. Walls U 0.3, roof U 0.15, base U 0.2 over 8 °C ground, leakage 0.3 and 0.4.
QELArchFile drawnL() {
    // The tables refer to each other by number, counted from 1, so each vector is one longer than
    // its count and element 0 is unused. A body points to facade types, a facade type to its
    // construction, and the wall construction to the leakage description.
    QELArchFile d;
    d.LeakageNr = 1;
    d.Leakage.resize(2);
    d.Leakage[1].Data1 = 0.3f;
    d.Leakage[1].Data2 = 0.4f;
    d.ConstructNr = 3;
    d.Construct.resize(4);
    const float u[] = {0, 0.3f, 0.15f, 0.2f};
    for (int c = 1; c <= 3; ++c)
        d.Construct[static_cast<size_t>(c)].Uval = u[c];
    d.Construct[1].MenuType = 1;
    d.FasadeDataNr = 3;
    d.FasadeDataList.resize(4);
    // Facade type f has a single part made of construction f: 1 for walls, 2 for roof, 3 for base.
    for (int f = 1; f <= 3; ++f)
        d.FasadeDataList[static_cast<size_t>(f)].Parts = {{static_cast<std::int16_t>(f), 0, 0}};
    d.FasadeDataList[3].MenuType = 2;
    d.FasadeDataList[3].Temp = 8;
    // With sides of 10 m the bodies cover x 10 to 20 and 20 to 30, and the third y 20 to 30.
    // Bodies 2 and 3 each share a full side with body 1, and those sides must not count as outer
    // wall.
    const float centres[][2] = {{15, 15}, {25, 15}, {15, 25}};
    d.CubeNr = 3;
    d.Cube.resize(4);
    for (int n = 1; n <= 3; ++n) {
        CubeClass &b = d.Cube[static_cast<size_t>(n)];
        b.MyNr = static_cast<std::int16_t>(n);
        b.Xo = centres[n - 1][0], b.Yo = centres[n - 1][1], b.XL = 10, b.YL = 10;
        b.Height = 3;
        b.NrFloor = 1;
        // The first number is the roof type and the last is the base type.
        b.FasadDataRef = {2, 5, 5, 1, 2, 3};
    }
    return d;
}

void typeLByHand(Project &p) {
    for (int i = 0; i <= 2; ++i)
        p.Bl_Wall(i) = 4;
    for (int i = 0; i <= 3; ++i) {
        // 80 m of outline × 3 m = 240 m², split evenly over four directions because the L is as
        // wide as it is deep.
        p.Qe_Wall(i, 0) = 60;
        p.Qe_Wall(i, 1) = 0.02f;
        p.Qe_Wall(i, 2) = 0.3f;
        p.Bl_Window(i) = 4;
        p.Qe_Window(i, 0) = 0;
        // Without windows, averaging leaves 1, 1 and 100 here and not zeros.
        p.Qe_Window(i, 1) = 1;
        p.Qe_Window(i, 2) = 1;
        p.Qe_Window(i, 3) = 100;
        p.Qe_Window(i, 4) = 0;
        p.Bl_Avskuggning(i) = 0;
        for (int k = 0; k <= 1; ++k) {
            // The four directions have all their shading at zero, while row 0 below keeps the
            // cleared values 1, 1, 0, 1 at 10 and 25 °C.
            p.Qe_ShadeFaktorDir(i + 1, k) = 0;
            p.Qe_ShadeFaktorDiff(i + 1, k) = 0;
            p.Qe_ShadeOnTemp(i + 1, k) = 0;
        }
        p.Qe_PortArea(i) = 0;
        p.Qe_PortUVal(i) = 1;
        p.Qe_PortFlag(i) = 1;
    }
    p.Qe_Roof(0) = 300;
    p.Qe_Roof(1) = 0.02f;
    p.Qe_Roof(2) = 0.15f;
    p.Qe_Roof(3) = 0;
    p.Qe_ShadeFaktorDir(0, 0) = 1;
    p.Qe_ShadeFaktorDiff(0, 0) = 1;
    p.Qe_ShadeFaktorDir(0, 1) = 0;
    p.Qe_ShadeFaktorDiff(0, 1) = 1;
    p.Qe_ShadeOnTemp(0, 0) = 10;
    p.Qe_ShadeOnTemp(0, 1) = 25;
    p.Qe_Floor(0) = 300;
    p.Qe_Floor(3) = 1;
    p.Qe_Totalyta = 300;
    // 300 m² × 3 m.
    p.Qe_VOLYM = 900;
    p.Qe_Base(0) = 300;
    p.Qe_Base(2) = 0.2f;
    p.Qe_Base(3) = 8;
    p.Omgivning.ByggnadsVinkel = 0;
    p.Qe_Leaking = 0.3f;
    p.Qe_Leaking2 = 0.4f;
    // About 7.45. It is written as the formula because a rounded figure would differ from the
    // transferred one.
    p.Qe_Leakfakt = static_cast<float>(100 * (0.4f / 0.3f - 1) / std::sqrt(20.0));
    p.Lv_InternalShade = 0;
    p.Lv_MaxStoreEffekt = 500000;
}

// Accepts every value as the review shows it.
class AcceptAsShown : public TransferHost {
public:
    int review(const GraphResultClass &calc, GraphResultClass &rev, const GeometryRun &) override {
        AcceptanceChoices choices{programServices()};
        // Restore has to come first: it fills the reviewed sums from the calculated ones, and
        // Accept then works on what is shown.
        choices.Restore(calc, rev);
        choices.Accept(rev);
        return kReviewAccepted;
    }
    void stampChange() override {}
    // Left empty because the test runs the calculation itself, once for each project.
    void calculate(const std::string &) override {}
};

std::array<float, 3> yearlyHeat(Project &input) {
    qeltest::DefaultProjectRun f(0);
    *f.project = input;
    const RunOutcome out = f.run();
    // A fatal assertion cannot be used in a function that returns a value, so a failed run is
    // reported and the reading goes on.
    EXPECT_EQ(out.status, RunStatus::Completed) << out.failedStep;
    FysikalClass &heat = f.store.Resultat().BuildingHeat();
    return {heat.Ene(0), heat.Ene(1), heat.Ene(2)};
}

TEST(DrawingTransferCalculation, AnLDrawnAndTransferredCalculatesAsTheLTypedByNumbers) {
    ScopedProgramState state;
    Project drawn, hand;
    {
        // Both projects start as copies of the same default, so fields that neither side writes
        // are equal from the start.
        qeltest::DefaultProjectRun base(0);
        drawn = *base.project;
        hand = *base.project;
    }
    qeltest::ScriptedPrompt prompt;
    QELArchFile d = drawnL();
    // The workspace refers to the drawing and the prompt, and the run to the workspace, so they
    // must be declared in this order to outlive their users.
    DrawingWorkspace ws{d, programServices(prompt)};
    GeometryRun run{ws};
    GraphResultClass rev;
    AcceptAsShown host;
    // The result 1 means the transfer was carried out; without it the comparison below would have
    // nothing to test.
    ASSERT_EQ(CalculateAndTransfer(run, rev, drawn, host), 1);
    typeLByHand(hand);
    EXPECT_TRUE(drawn == hand);

    const auto fromDrawing = yearlyHeat(drawn);
    const auto byHand = yearlyHeat(hand);
    // Two runs that both gave zero heat would also agree, so the result has to be above zero for
    // the comparison to mean anything.
    EXPECT_GT(byHand[0], 0);
    for (size_t k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(fromDrawing[k], byHand[k]) << k;
}

} // namespace
