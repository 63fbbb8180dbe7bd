// The envelope's heat flows by kind and direction, loss and gain apart, and the export row of a class.
#include "engine/transmission_breakdown.h"

#include "flow_fixture.h"

#include "results/air_heat_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace qel;

namespace {

// 100 m² of floor. Opaque UA (W/K): roof 20, walls S 10, E 8, W 6, N 4, base 30. Windows S 10 m² at
// U 1.2, E 5 m² at 1.0, W 4 m² at 1.5, N 2 m² at 2.0; doors S 2 m² at 1.5, N 3 m² at 1.0; roof windows
// 4 m² at 1.4.
struct Envelope {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    vb::OffsetArray<float, 0, 5> ua{};
    EnvelopePowers e{};
    float indoor = 20, ground = 10;
    Envelope() {
        project->Qe_Totalyta = 100;
        const float n[] = {20, 10, 8, 6, 4, 30};
        for (int k = 0; k <= 5; ++k)
            ua[k] = n[k];
        const float window[4][2] = {{10, 1.2f}, {5, 1.0f}, {4, 1.5f}, {2, 2.0f}};
        for (int i = 0; i <= 3; ++i) {
            project->Qe_Window(i, 0) = window[i][0];
            project->Qe_Window(i, 2) = window[i][1];
        }
        project->Qe_PortArea(0) = 2;
        project->Qe_PortUVal(0) = 1.5f;
        project->Qe_PortArea(3) = 3;
        project->Qe_PortUVal(3) = 1.0f;
        project->Qe_Roof(3) = 4;
        project->Qe_Roof(6) = 1.4f;
    }
};

struct Breakdown : ::testing::Test, Envelope {
    void run(int d, float Ta, float Tb, float K = 50) {
        TransmissionBreakdown({*project, ua, indoor, ground}, e, d, {Ta, Tb, K});
    }
    float loss(int d, int part) const { return e.TransmissionPower(1, d, part); }
    float gain(int d, int part) const { return e.TransmissionPower(2, d, part); }
};

constexpr int kLeafParts[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 22, 23};

} // namespace

// Outdoor -5 °C in the day part (Ta 25 K), class -8 (-4 °C, Tb 24 K), 10 °C beneath the base: every
// flow leaves, W/m² = UA × dT / 100.
TEST_F(Breakdown, WorkedLossesOfAColdClass) {
    run(2, 25, 24);
    const struct {
        int part;
        float expected;
    } cases[] = {
        {1, 3.0f},   {22, 4.8f},   {2, 2.4f},   {3, 1.92f},  {4, 1.44f},  {5, 0.96f},  {7, 3.0f},
        {8, 1.25f},  {9, 1.5f},    {10, 1.0f},  {12, 0.75f}, {13, 0},     {14, 0},     {15, 0.75f},
        {23, 1.4f},  {6, 6.72f},   {11, 6.75f}, {16, 1.5f},  {17, 6.15f}, {18, 3.17f}, {19, 2.94f},
        {20, 2.71f}, {21, 14.97f}, {24, 6.2f},  {0, 24.17f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.part);
        EXPECT_NEAR(loss(2, c.part), c.expected, 1e-5);
        EXPECT_EQ(gain(2, c.part), 0.0f);
    }
    EXPECT_NEAR(e.LeakagePower(1, 2), 12.5f, 1e-6);
    EXPECT_EQ(e.LeakagePower(2, 2), 0.0f);
    // The other day part is left as it was.
    for (int part = 0; part <= 24; ++part)
        EXPECT_EQ(loss(1, part) + gain(1, part), 0.0f);
}

// The side of each flow follows its own temperature difference: base, opaque parts, and the parts
// driven by the day part's outdoor temperature are decided apart.
TEST_F(Breakdown, EachGroupTakesItsSideFromItsOwnDifference) {
    const struct {
        float Ta, Tb, groundTemp;
        bool openingsLose, opaqueLose, baseLoses;
    } cases[] = {
        {25, 24, 10, true, true, true},
        {-5, -6, 25, false, false, false}, // outdoors warmer than the room: gains only
        {3, -2, 10, true, false, true},    // colder day part in a warmer class: openings lose, walls gain
        {-3, 2, 10, false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Ta << " " << c.Tb << " " << c.groundTemp);
        ground = c.groundTemp;
        run(1, c.Ta, c.Tb);
        const auto side = [&](int part, bool loses) {
            SCOPED_TRACE(part);
            EXPECT_GT(loses ? loss(1, part) : gain(1, part), 0.0f);
            EXPECT_EQ(loses ? gain(1, part) : loss(1, part), 0.0f);
        };
        for (int part : {7, 8, 9, 10, 12, 15, 23})
            side(part, c.openingsLose);
        for (int part : {2, 3, 4, 5, 22})
            side(part, c.opaqueLose);
        side(1, c.baseLoses);
        EXPECT_GT(c.openingsLose ? e.LeakagePower(1, 1) : e.LeakagePower(2, 1), 0.0f);
        EXPECT_EQ(c.openingsLose ? e.LeakagePower(2, 1) : e.LeakagePower(1, 1), 0.0f);
        // Mixed sides: the total carries both.
        if (c.openingsLose != c.opaqueLose) {
            EXPECT_GT(loss(1, 0), 0.0f);
            EXPECT_GT(gain(1, 0), 0.0f);
        }
    }
}

// A difference of exactly 0 leaves both slots 0: the base at the temperature beneath it, walls at the
// class temperature, openings at the day part's outdoor temperature.
TEST_F(Breakdown, NoDifferenceNoFlow) {
    ground = indoor;
    run(1, 0, 0);
    for (int part = 0; part <= 24; ++part) {
        EXPECT_EQ(loss(1, part), 0.0f) << part;
        EXPECT_EQ(gain(1, part), 0.0f) << part;
        EXPECT_FALSE(std::signbit(gain(1, part))) << part;
    }
    EXPECT_EQ(e.LeakagePower(1, 1) + e.LeakagePower(2, 1), 0.0f);
}

// Where every difference points one way, the other side is 0 in all 25 cells, sums included, whatever
// an earlier class left there; the side that carries the flows keeps its worked sums.
TEST_F(Breakdown, ASideWithoutFlowsIsZeroInEveryCell) {
    const struct {
        float Ta, Tb, groundTemp;
        int emptySlot;
        float total; // W/m², the other side's total (cell 0), UA x dT / 100 summed by hand
    } cases[] = {
        {25, 24, 10, 2, 24.17f}, // all leave: 3 + 4.8 + 6.72 + 6.75 + 1.5 + 1.4
        {-5, -6, 25, 1, 6.31f},  // all enter: base 30 x 5, roof 20 x 6, walls 28 x 6, openings 38.6 x 5
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.emptySlot);
        for (int slot = 1; slot <= 2; ++slot)
            for (int part = 0; part <= 24; ++part)
                e.TransmissionPower(slot, 1, part) = 7.0f;
        ground = c.groundTemp;
        run(1, c.Ta, c.Tb);
        for (int part = 0; part <= 24; ++part) {
            EXPECT_EQ(e.TransmissionPower(c.emptySlot, 1, part), 0.0f) << part;
            EXPECT_FALSE(std::signbit(e.TransmissionPower(c.emptySlot, 1, part))) << part;
        }
        EXPECT_NEAR(e.TransmissionPower(3 - c.emptySlot, 1, 0), c.total, 1e-5);
        EXPECT_NEAR(e.TransmissionPower(3 - c.emptySlot, 1, 24), c.emptySlot == 2 ? 6.2f : 1.48f, 1e-5);
    }
}

// The parts add up to the whole transmission, loss and gain each on their own, for any mixture of
// differences and envelopes (seeded).
TEST_F(Breakdown, PartsSumToTheWholeLossAndGainApart) {
    std::mt19937 rng(20261218);
    std::uniform_real_distribution<float> dT(-30, 30), value(0, 40), share(0, 3);
    for (int n = 0; n < 300; ++n) {
        for (int k = 0; k <= 5; ++k)
            ua[k] = value(rng);
        for (int i = 0; i <= 3; ++i) {
            project->Qe_Window(i, 0) = value(rng);
            project->Qe_Window(i, 2) = share(rng);
            project->Qe_PortArea(i) = value(rng) / 10;
            project->Qe_PortUVal(i) = share(rng);
        }
        project->Qe_Roof(3) = value(rng);
        project->Qe_Roof(6) = share(rng);
        const float dTbase = dT(rng), Ta = dT(rng), Tb = dT(rng);
        ground = indoor - dTbase;
        run(2, Ta, Tb);
        for (int slot = 1; slot <= 2; ++slot) {
            double leaves = 0, magnitude = 0;
            for (int part : kLeafParts) {
                leaves += e.TransmissionPower(slot, 2, part);
                magnitude += std::fabs(e.TransmissionPower(slot, 2, part));
            }
            // 15 single additions, each within half an ulp of the running sum.
            EXPECT_NEAR(e.TransmissionPower(slot, 2, 0), leaves, 16 * magnitude * 0x1p-24) << n;
            EXPECT_GE(e.TransmissionPower(slot, 2, 0), 0.0f);
        }
        // Loss minus gain of the total is the whole transmission UA × dT, recomputed here.
        const Project &p = *project;
        double openingsUA = double(p.Qe_Roof(3)) * p.Qe_Roof(6), wallsUA = 0, magnitude = 0;
        for (int i = 0; i <= 3; ++i) {
            openingsUA +=
                double(p.Qe_Window(i, 0)) * p.Qe_Window(i, 2) + double(p.Qe_PortArea(i)) * p.Qe_PortUVal(i);
            wallsUA += ua[1 + i];
        }
        const double whole =
            (ua[5] * (double(indoor) - ground) + (ua[0] + wallsUA) * Tb + openingsUA * Ta) / 100;
        for (int part : kLeafParts)
            magnitude += loss(2, part) + gain(2, part);
        EXPECT_NEAR(loss(2, 0) - gain(2, 0), whole, 32 * magnitude * 0x1p-24) << n;
    }
}

// Without windows, doors or roof windows their parts stay 0 and the roof total is the construction.
TEST_F(Breakdown, EnvelopeWithoutOpenings) {
    for (int i = 0; i <= 3; ++i) {
        project->Qe_Window(i, 0) = 0;
        project->Qe_PortArea(i) = 0;
    }
    project->Qe_Roof(3) = 0;
    run(1, 25, 24);
    for (int part = 7; part <= 16; ++part)
        EXPECT_EQ(loss(1, part) + gain(1, part), 0.0f) << part;
    EXPECT_EQ(loss(1, 23) + gain(1, 23), 0.0f);
    EXPECT_EQ(loss(1, 24), loss(1, 22));
    EXPECT_NEAR(loss(1, 21), loss(1, 6), 1e-6);
}

// Parts without UA take 0 × dT / A: +0 on both sides over a positive floor, whatever the difference's
// sign, and -0 on the loss side over a negative floor (a floor of -100 m², as a faulty project may have).
// A door present is worked as it is: 3 W/K × dT / 100 m².
TEST_F(Breakdown, AbsentDoorsAndRoofWindowsTakeZeroAsTheirProductGivesIt) {
    const struct {
        const char *what;
        float area, northDoorArea, Ta;
        float northLoss, northGain;
        bool negativeZeroLoss;
    } cases[] = {
        {"leaving", 100, 0, 25, 0, 0, false},
        {"entering", 100, 0, -5, 0, 0, false},
        {"no difference", 100, 0, 0, 0, 0, false},
        {"a difference of -0", 100, 0, -0.0f, 0, 0, false},
        {"a north door, leaving", 100, 3, 25, 0.75f, 0, false},
        {"a north door, entering", 100, 3, -5, 0, 0.15f, false},
        {"a negative floor", -100, 0, 25, 0, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i <= 3; ++i)
            project->Qe_PortArea(i) = 0;
        project->Qe_PortArea(3) = c.northDoorArea;
        project->Qe_Roof(3) = 0;
        project->Qe_Totalyta = c.area;
        for (int slot = 1; slot <= 2; ++slot)
            for (int part = 0; part <= 24; ++part)
                e.TransmissionPower(slot, 1, part) = 7.0f;
        run(1, c.Ta, 24);
        for (int part : {12, 13, 14, 23}) {
            EXPECT_EQ(loss(1, part), 0.0f) << part;
            EXPECT_EQ(std::signbit(loss(1, part)), c.negativeZeroLoss) << part;
            EXPECT_EQ(gain(1, part), 0.0f) << part;
            EXPECT_FALSE(std::signbit(gain(1, part))) << part;
        }
        EXPECT_FLOAT_EQ(loss(1, 15), c.northLoss);
        EXPECT_FLOAT_EQ(gain(1, 15), c.northGain);
    }
}

// Sums that leave the Single range fail where the adds one by one fail: the sums before the failing one
// written, those after it as the class before left them. Every part here is its UA (1 m², 1 K); the class
// before had UA 1 everywhere, so its sums were: facades 3, walls, windows and doors 4, all facades 12,
// roof 2, total 15.
TEST(BreakdownRange, SumsBeyondTheSingleRangeFailWhereTheAddsOneByOneFail) {
    const float big = std::numeric_limits<float>::max();
    constexpr int kSums[] = {17, 18, 19, 20, 6, 11, 16, 21, 24, 0};
    struct Case {
        const char *what;
        double wall, window, door; // UA of every facade's wall, window and door; roof and base 0
        bool fails;
        float expected[10]; // the sums, in the order of kSums
    };
    const Case cases[] = {
        // 2^121 + 2 rounds to 2^121 in a Single.
        {"large parts within the range", 0x1p121, 1, 1, false,
         {0x1p121f, 0x1p121f, 0x1p121f, 0x1p121f, 0x1p123f, 4, 4, 0x1p123f, 0, 0x1p123f}},
        {"the walls' sum passes the largest Single after the facades", 1e38, 0, 0, true,
         {1e38f, 1e38f, 1e38f, 1e38f, 4, 4, 4, 12, 2, 15}},
        // The Single sum rounds back to the largest Single; the Double sum lies beyond it.
        {"the largest Single and a little more", big, 1e31, 0, true, {3, 3, 3, 3, 4, 4, 4, 12, 2, 15}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EnvelopePartUA ua;
        ua.area = 1;
        ua.UA.fill(1);
        EnvelopePowers e{};
        const EnvelopeDrive drive{1, 1, 0};
        TransmissionBreakdown(ua, 21, 20, e, 1, drive);
        ua.UA.fill(0);
        for (int i = 0; i <= 3; ++i) {
            ua.UA[static_cast<std::size_t>(2 + i)] = c.wall;
            ua.UA[static_cast<std::size_t>(7 + i)] = c.window;
            ua.UA[static_cast<std::size_t>(12 + i)] = c.door;
        }
        if (c.fails)
            EXPECT_THROW(TransmissionBreakdown(ua, 21, 20, e, 1, drive), vb::Overflow);
        else
            TransmissionBreakdown(ua, 21, 20, e, 1, drive);
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(e.TransmissionPower(1, 1, kSums[k]), c.expected[k]) << "sum " << kSums[k];
    }
}

// A heated floor of 0 m² is a division by zero, raised before anything is written.
TEST_F(Breakdown, ZeroFloorAreaFailsAndWritesNothing) {
    run(1, 25, 24);
    const EnvelopePowers before = e;
    project->Qe_Totalyta = 0;
    EXPECT_THROW(run(1, -5, 3), vb::DivisionByZero);
    for (int part = 0; part <= 24; ++part)
        EXPECT_EQ(loss(1, part), before.TransmissionPower(1, 1, part)) << part;
    EXPECT_EQ(e.LeakagePower(1, 1), before.LeakagePower(1, 1));
}

// Plugged into the heat balance, parts 11 to 15 and 17 are the net flows recomputed from the UA values.
TEST(BreakdownInBalance, BalancePartsAreTheNetFlowsOfTheEnvelope) {
    qeltest::FlowFixture f;
    Envelope b;
    auto airProject = std::make_unique<ResultProjectInputs>();
    airProject->Qe_Leaking = 0.5f;
    airProject->Qe_Leakfakt = 10;
    airProject->Qe_VOLYM = 3000;
    auto state = std::make_unique<HeatBalanceState>();
    InternalGainPowers gains;
    // Class 10 (5 °C) in the night part at -6 °C outdoors, room 20 °C, 12 °C beneath the base.
    const HeatBalanceInputs in{*airProject, 1, 2, 10, 100.0f, 1.0f, 18.0f, 20.0f, -6.0f, 0.0f, 0.0f};
    const float groundTemp = 12;
    RadiatorAndHeatBalance(
        in, *f.tables, f.locals, gains, *state, *f.resultat,
        [&](EnvelopePowers &e, int d, int, const EnvelopeDrive &drive) {
            TransmissionBreakdown({*b.project, b.ua, in.ReturnTemp_Room, groundTemp}, e, d, drive);
        });
    const double area = 100, Ta = 26, Tb = 15;
    double windowUA = 0;
    for (int i = 0; i <= 3; ++i)
        windowUA += double(b.project->Qe_Window(i, 0)) * b.project->Qe_Window(i, 2);
    const double K = AirHeatFlowBySqrtDT(2, 20.0f, -6.0f, 1, *airProject);
    const struct {
        int part;
        double entering;
    } cases[] = {
        {11, -(10.0 + 8 + 6 + 4) * Tb / area},
        {12, -windowUA * Ta / area},
        {13, -(2 * 1.5 + 3 * 1.0) * Ta / area},
        {14, -(20 * Tb + 4 * 1.4 * Ta) / area},
        {15, -30.0 * 8 / area},
        {17, -K * Ta / area},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(state->TempClassPartEnergy(2, c.part, 10), c.entering,
                    4 * std::fabs(c.entering) * 0x1p-24)
            << c.part;
}

// The export row of a class: its sheet row, the class temperature, the losses times the hours of each
// day part in their columns, and the hours.
TEST_F(Breakdown, EnergyDistRowCells) {
    run(1, 25, 24);
    run(2, 30, 24);
    e.VentPower(1, 1) = 2;
    e.VentPower(1, 2) = 3;
    e.VentPower(2, 1) = 99; // gains are not exported
    const EnergyDistRow r = WriteEnergyDistRow(-8, -40, e, 10, 20);
    EXPECT_EQ(r.row, 36);
    EXPECT_EQ(WriteEnergyDistRow(-40, -40, e, 10, 20).row, 4);
    EXPECT_EQ(WriteEnergyDistRow(0, -40, e, 10, 20).row, 44);
    const struct {
        int column;
        double expected;
    } cases[] = {
        {1, -4.0},        {2, 2.4 * 10},   // south wall, day
        {3, 2.4 * 20},                     // night
        {4, 1.92 * 10},                    // east wall
        {12, 3.0 * 10},                    // south windows, day at Ta 25
        {13, 3.6 * 20},                    // night at Ta 30
        {30, 1.5 * 10},                    // all doors
        {31, 1.8 * 20},   {32, 3.0 * 10},  // base
        {34, 4.8 * 10},                    // roof construction
        {36, 1.4 * 10},                    // roof windows
        {38, 6.2 * 10},                    // roof total
        {40, 24.17 * 10}, {42, 12.5 * 10}, // leakage
        {43, 15.0 * 20},  {44, 2.0 * 10},  // ventilation
        {45, 3.0 * 20},   {46, 10},        {47, 20},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(r.cells[c.column], c.expected, 1e-4 * std::fabs(c.expected)) << c.column;
    // Parts 2..16 in columns 2..31 in order.
    for (int i = 1; i <= 15; ++i)
        EXPECT_FLOAT_EQ(r.cells[2 * i], loss(1, i + 1) * 10) << i;
}
