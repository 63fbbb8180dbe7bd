// The fan power, fan rise and first stage temperatures of a class and day part by the system type.
#include "engine/day_part_supply_prep.h"

#include "results/result_inputs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

using namespace qel;

namespace {

// Both fans 90 % motor and 80 % fan efficiency: 0.72 of the fan power heats the air.
struct Prep {
    std::unique_ptr<ResultProjectInputs> project = std::make_unique<ResultProjectInputs>();
    DayPartSupplyPrepInputs in{*project, 1, 1, 1, 0.5f, 1.0f, 0.5f, 2.0f, -5.0f, -4.0f, 21.0f};
    AirSystemRunValues run;
    DayPartFanState fanState;
    StageTemps t;
    FanRises fan;
    FanRecoveryShares shares;
    ClassFanValues classFan;
    DiagnosticSink diagnostics;
    FanRiseStep step = FanRiseStep::None;

    Prep() {
        for (int k = 3; k <= 4; ++k) {
            run.ComponentEnergyByDayType(1, k, 1) = 90;
            run.ComponentEnergyByDayType(1, k, 2) = 80;
        }
        run.LowLimit(1) = 5;
        t.TR = 18;
    }
    void go() { step = PrepareDayPartSupplyAir(in, run, fanState, t, fan, shares, classFan, diagnostics); }
    // The fan-power curve: its kind, lowest or highest SFP, break flow and speed control.
    void curve(float kind, float sfpLimit, float breakFlow, std::int16_t speed) {
        project->CavCoilData(0) = kind;
        project->CavCoilData(1) = sfpLimit;
        project->CavCoilData(2) = breakFlow;
        project->Qe_FreqContr.at(1) = speed;
    }
};

} // namespace

TEST(DayPartSupplyPrep, FanPowerHoldsBelowTheDesignFlowsAndStopsWithoutFlow) {
    struct Case {
        const char *what;
        float curve, lowFlowValue, flow, dim;
        float power;
    };
    const Case cases[] = {
        {"the flow itself", 0, 0, 0.5f, 1, 0.5f},
        {"held at the design flow", 0, 0, 2, 1, 1},
        {"below 0.01 l/s m²", 0, 0, 0.005f, 1, 0},
        {"a design flow below 0.01", 0, 0, 0.5f, 0.005f, 0},
        // 0.05 x 100 / 1 kW per m³/s: the low-flow addition runs to the highest SFP of 100.
        {"curve 4 above ten design flows", 4, 100, 1, 0.05f, 5},
    };
    for (const Case &k : cases) {
        Prep f;
        f.project->CavCoilData(0) = k.curve;
        f.project->CavCoilData(1) = k.lowFlowValue;
        f.in.Flow = k.flow;
        f.in.Dim = k.dim;
        f.in.Qe_Fantal = k.curve == 4 ? 1.0f : 2.0f;
        f.go();
        EXPECT_NEAR(f.fanState.FanPowerBase[1], k.power, 1e-6) << k.what;
    }
}

// The fan power the run books is the flow times the SFP that the fan-power dialog gives for it, in units
// of the design SFP: design flow 1 l/s m², design SFP 2 kW/(m³/s), lowest/highest SFP and break flow as
// given. Values by hand from the curve kinds' laws.
TEST(DayPartSupplyPrep, FanPowerFollowsTheDialogsSfpCurve) {
    struct Case {
        const char *what;
        float kind;
        std::int16_t system, speed;
        float sfpLimit, breakFlow, flow;
        double power;
    };
    const Case cases[] = {
        {"0, VAV, speed control, half flow: 2 x 0.5^1.5", 0, 2, 1, 0, 0, 0.5f,
         0.5 * 2 * std::pow(0.5, 1.5) / 2},
        {"0, VAV, no speed control, half flow: 2 x 0.5", 0, 2, 0, 0, 0, 0.5f, 0.5 * 1.0 / 2},
        {"0, VAV, design flow", 0, 2, 1, 0, 0, 1.0f, 1.0},
        {"0, CAV: the design SFP", 0, 1, 1, 0, 0, 0.5f, 0.5},
        {"1 below the break flow: lowest SFP 1", 1, 1, 0, 1, 0.2f, 0.1f, 0.1 * 1 / 2},
        {"1 between: 1 + 1 x 0.4 / 0.8", 1, 1, 0, 1, 0.2f, 0.6f, 0.6 * 1.5 / 2},
        {"1 near the design flow: 1 + 0.75 / 0.8", 1, 1, 0, 1, 0.2f, 0.95f, 0.95 * 1.9375 / 2},
        {"2 between: 1 + 0.5^1.5", 2, 1, 0, 1, 0.2f, 0.6f, 0.6 * (1 + std::pow(0.5, 1.5)) / 2},
        {"3 between: 1 + 0.5", 3, 1, 0, 1, 0.2f, 0.6f, 0.6 * 1.5 / 2},
        {"4, half flow: 2 x 0.5^1.5", 4, 1, 0, 10, 0, 0.5f, 0.5 * 2 * std::pow(0.5, 1.5) / 2},
        {"4, a quarter: 2 x 0.25^1.5 + 0.02", 4, 1, 0, 10, 0, 0.25f, 0.25 * 0.27 / 2},
        {"4, a tenth: 2 x 0.1^1.5 + 2 x 4^2.5 / 100", 4, 1, 0, 10, 0, 0.1f,
         0.1 * (2 * std::pow(0.1, 1.5) + 0.64) / 2},
        {"4, a tenth, addition held at 0.5", 4, 1, 0, 0.5f, 0, 0.1f,
         0.1 * (2 * std::pow(0.1, 1.5) + 0.5) / 2},
        {"4, design flow below the design SFP's limit", 4, 1, 0, 1, 0, 1.0f, 1.0},
        {"5, half flow: 2 x 0.5", 5, 1, 0, 10, 0, 0.5f, 0.5 * 1.0 / 2},
        {"5, a tenth: 2 x 0.1 + 0.64", 5, 1, 0, 10, 0, 0.1f, 0.1 * 0.84 / 2},
        {"6: the design SFP", 6, 2, 1, 1, 0.2f, 0.5f, 0.5},
    };
    for (const Case &k : cases) {
        Prep f;
        f.curve(k.kind, k.sfpLimit, k.breakFlow, k.speed);
        f.in.Qe_Systemval = k.system;
        f.project->Qe_Systemval.at(1) = k.system;
        f.in.Flow = k.flow;
        f.in.Dim = 1;
        f.in.Qe_Fantal = 2;
        f.go();
        EXPECT_NEAR(f.fanState.FanPowerBase[1], k.power, 2e-6) << k.what;
    }
}

// One memo through classes that each change one input of the fan power: every power is the one worked
// out without a memo, bit for bit, and each differs from the one before, so a stale memo would show.
TEST(DayPartSupplyPrep, FanPowerMemoGivesWhatTheCurveGivesAsEachInputChanges) {
    struct Case {
        const char *what;
        float kind, sfpLimit, breakFlow, flow, dim, sfp;
        std::int16_t system, speed;
    };
    const Case cases[] = {
        {"VAV, speed control", 0, 0, 0, 0.5f, 1, 2, 2, 1},
        {"no speed control", 0, 0, 0, 0.5f, 1, 2, 2, 0},
        {"CAV", 0, 0, 0, 0.5f, 1, 2, 1, 0},
        {"linear curve", 1, 0, 0, 0.5f, 1, 2, 1, 0},
        {"lowest SFP", 1, 1, 0, 0.5f, 1, 2, 1, 0},
        {"break flow", 1, 1, 0.2f, 0.5f, 1, 2, 1, 0},
        {"flow", 1, 1, 0.2f, 0.6f, 1, 2, 1, 0},
        {"design flow", 1, 1, 0.2f, 0.6f, 2, 2, 1, 0},
        {"design SFP", 1, 1, 0.2f, 0.6f, 2, 3, 1, 0},
        {"back to the first", 0, 0, 0, 0.5f, 1, 2, 2, 1},
    };
    FanPowerMemo memo;
    float before = -1;
    for (const Case &k : cases) {
        float power[2] = {};
        for (int kept = 0; kept <= 1; ++kept) {
            Prep f;
            f.curve(k.kind, k.sfpLimit, k.breakFlow, k.speed);
            f.in.Qe_Systemval = k.system;
            f.in.Flow = k.flow;
            f.in.Dim = k.dim;
            f.in.Qe_Fantal = k.sfp;
            f.step = PrepareDayPartSupplyAir(f.in, f.run, f.fanState, f.t, f.fan, f.shares, f.classFan,
                                             f.diagnostics, kept == 1 ? &memo : nullptr);
            power[kept] = f.fanState.FanPowerBase[1];
        }
        EXPECT_EQ(std::bit_cast<std::uint32_t>(power[1]), std::bit_cast<std::uint32_t>(power[0])) << k.what;
        EXPECT_NE(power[0], before) << k.what;
        before = power[0];
    }
}

TEST(DayPartSupplyPrep, AnUnknownCurveKindIsReportedAtEveryClassWithAMemo) {
    Prep f;
    f.project->CavCoilData(0) = 7;
    FanPowerMemo memo;
    for (int c = 0; c < 2; ++c) {
        // The sink keeps a message once: emptied, it shows whether the second class reported again.
        f.diagnostics.clear();
        PrepareDayPartSupplyAir(f.in, f.run, f.fanState, f.t, f.fan, f.shares, f.classFan, f.diagnostics,
                                &memo);
        EXPECT_FLOAT_EQ(f.fanState.FanPowerBase[1], 0.5f) << c;
        EXPECT_EQ(f.diagnostics.messages().size(), 1u) << c;
    }
}

TEST(DayPartSupplyPrep, UnknownCurveKindIsReportedAndRunsAtTheDesignSfp) {
    Prep f;
    f.project->CavCoilData(0) = 7;
    f.go();
    EXPECT_FLOAT_EQ(f.fanState.FanPowerBase[1], 0.5f);
    ASSERT_EQ(f.diagnostics.messages().size(), 1u);
}

TEST(DayPartSupplyPrep, SupplyFanSystemsTakeTheFanRiseAndCapTheSupplyAtTheRoom) {
    for (std::int16_t type : {1, 2, 3}) {
        Prep f;
        f.in.Qe_Systemval = type;
        f.project->CavCoilData(0) = 6; // the design SFP at every flow
        f.t.TR = 23;
        f.go();
        EXPECT_EQ(f.step, FanRiseStep::SharesAndStages) << type;
        // 0.5 / 0.5 l/s m² / 1215.6 x 1000 x 0.72 x 2.
        EXPECT_NEAR(f.fanState.FanTempRise[1], 1440 / 1215.6, 1e-6) << type;
        EXPECT_FLOAT_EQ(f.classFan.FanTempShare, f.fanState.FanTempRise[1]) << type;
        EXPECT_FLOAT_EQ(f.classFan.FanHeat, 0) << type;
        EXPECT_FLOAT_EQ(f.t.TR, 21) << type;
        EXPECT_FLOAT_EQ(f.run.LowLimit(1), 5) << type;
        EXPECT_TRUE(f.diagnostics.messages().empty());
    }
}

TEST(DayPartSupplyPrep, NoFlowLeavesOutdoorAndRoomTemperatures) {
    Prep f;
    f.in.Flow = 1e-6f;
    f.fanState.FanTempRise[1] = 3;
    f.classFan.FanHeat = 4;
    f.go();
    EXPECT_EQ(f.step, FanRiseStep::None);
    EXPECT_FLOAT_EQ(f.fanState.FanTempRise[1], 0);
    EXPECT_FLOAT_EQ(f.classFan.FanHeat, 0);
    for (float v : {f.t.T1, f.t.T2, f.t.T3})
        EXPECT_FLOAT_EQ(v, -5);
    for (float v : {f.t.R1, f.t.R2, f.t.R3})
        EXPECT_FLOAT_EQ(v, 21);
    EXPECT_FLOAT_EQ(f.t.TR, 18); // not capped without flow
}

TEST(DayPartSupplyPrep, ExhaustAndNaturalSystemsHaveNoSupplyFanRise) {
    struct Case {
        std::int16_t type;
        FanRiseStep step;
        float T2, TR, R1, R2;
    };
    const Case cases[] = {
        {4, FanRiseStep::ExhaustStageThree, -4, -4, 21, 21}, // the class's temperature, room at every stage
        {5, FanRiseStep::None, -5, 18, 21, 21},
        {0, FanRiseStep::None, -5, 18, 21, 21},
    };
    for (const Case &k : cases) {
        Prep f;
        f.in.Qe_Systemval = k.type;
        f.fanState.FanTempRise[1] = 3; // kept by types 0 and 5, cleared by 4
        f.run.ComponentEnergyByDayType(1, 4, 4) = 1;
        f.go();
        EXPECT_EQ(f.step, k.step) << k.type;
        EXPECT_FLOAT_EQ(f.t.T1, -5) << k.type;
        EXPECT_FLOAT_EQ(f.t.T2, k.T2) << k.type;
        EXPECT_FLOAT_EQ(f.t.TR, k.TR) << k.type;
        EXPECT_FLOAT_EQ(f.t.R1, k.R1) << k.type;
        EXPECT_FLOAT_EQ(f.t.R2, k.R2) << k.type;
        EXPECT_FLOAT_EQ(f.fanState.FanTempRise[1], k.type == 4 ? 0 : 3) << k.type;
        EXPECT_FLOAT_EQ(f.classFan.FanHeat, 0) << k.type;
        EXPECT_FLOAT_EQ(f.fan.E2 + f.fan.E3 + f.shares.E1 + f.fan.F1, 0) << k.type;
        EXPECT_FLOAT_EQ(f.run.LowLimit(1), -99) << k.type;
        EXPECT_FLOAT_EQ(f.run.LowLimit(2), 0) << k.type; // the other day type keeps its value
    }
}

TEST(DayPartSupplyPrep, ANegativeFlowRatioIsReportedAndTheWorkGoesOn) {
    for (std::int16_t type : {0, 1, 4, 5}) {
        Prep f;
        f.in.Qe_Systemval = type;
        f.in.Ratio = -0.25f;
        f.go();
        ASSERT_EQ(f.diagnostics.messages().size(), 1u) << type;
        const Diagnostic &m = f.diagnostics.messages()[0];
        EXPECT_EQ(m.severity, Severity::Information);
        EXPECT_EQ(m.pieces[0].textNo, 1321);
        EXPECT_EQ(m.pieces[1].literal, ": -0.25");
    }
}

TEST(DayPartSupplyPrep, AZeroDesignSfpHeatsNothingUnlessTheLowestSfpIsAbove) {
    Prep f;
    f.project->CavCoilData(0) = 5;
    f.project->CavCoilData(1) = 100;
    f.in.Qe_Fantal = 0;
    f.go();
    EXPECT_FLOAT_EQ(f.fanState.FanTempRise[1], 0);

    // A lowest SFP above a design SFP of 0 has no fan power in units of the design SFP.
    Prep g;
    g.project->CavCoilData(0) = 1;
    g.project->CavCoilData(1) = 1;
    g.in.Qe_Fantal = 0;
    EXPECT_THROW(g.go(), vb::RuntimeError);
}
