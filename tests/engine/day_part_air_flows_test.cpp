// The day-part air flows of a class by the air-handling system type.
#include "engine/day_part_air_flows.h"

#include "flow_air_side_fake.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qel;
using qeltest::FakeFlowAirSide;

namespace {

// Class 0 (0 °C), design flow 2 l/s m², hygienic flows 0.5 and 0.3 (0.4 and 0.2 at the run's start),
// lowest indoor temperatures 20 and 18 °C. The fake air side gives flows 0.8 and 0.4, ratios 0.7 and 0.3,
// heat-step temperatures 31 and 32 °C.
struct Flows {
    // The initialiser of in uses *project and run, and C++ initialises members in declaration
    // order, so both must stay declared above it.
    std::unique_ptr<Project> project = std::make_unique<Project>();
    AirSystemRunValues run;
    // The values are matched by position, so a member added or moved in DayPartAirFlowInputs means
    // changing this list too. The tests set the entries they depend on by name afterwards.
    DayPartAirFlowInputs in{*project,
                            1,
                            0,
                            2.0f,
                            {},
                            {},
                            false,
                            0,
                            1.0f,
                            3.0f,
                            99.0f,
                            {},
                            {},
                            {},
                            {},
                            {},
                            25.0f,
                            21.0f,
                            PassiveSupplyTempInputs{*project, run, 1, 0}};
    ClassAirFlows cls;
    FakeFlowAirSide ops;
    DiagnosticSink diagnostics;
    float efficiency = 75;
    AirFlowOutcome outcome = AirFlowOutcome::Done;

    explicit Flows(std::int16_t type) {
        project->Qe_Systemval(1) = type;
        project->Qe_HygienFlow(1, 1) = 0.5f;
        project->Qe_HygienFlow(1, 2) = 0.3f;
        // The starting hygienic flows differ from the project's 0.5 and 0.3, so a result shows
        // which of the two sources was read.
        in.HygienFlowAtStart[1] = 0.4f;
        in.HygienFlowAtStart[2] = 0.2f;
        in.FanScheduleFactor[1] = in.FanScheduleFactor[2] = 1;
        // Two sets of outdoor temperatures with different values: an expected -1.2345 or -2 comes
        // from the class, -3 or -4 from the day type.
        in.TempOfClass[1] = -1.2345f;
        in.TempOfClass[2] = -2;
        in.DayTypeOutdoorTemp[1] = -3;
        in.DayTypeOutdoorTemp[2] = -4;
        in.InDoorTempMin[1] = 20;
        in.InDoorTempMin[2] = 18;
        cls.OutdoorTempPair[1] = -1.2345f;
        cls.OutdoorTempPair[2] = -2;
        cls.StepTemp[1] = cls.StepTemp[2] = 20;
        cls.InAirTemp_Room[1] = cls.InAirTemp_Room[2] = 16;
        // Far below the outdoor temperatures, so the preheating limit stays out of play until a
        // case raises it.
        run.LowLimit(1) = -99;
    }
    // The call writes its results into cls, run and efficiency, so the tests build a fresh Flows
    // for each case instead of calling again on used state.
    void go() { outcome = DayPartAirFlows(in, run, efficiency, cls, ops, diagnostics); }
};

// Index 1 is the day, 2 the night. Flows are in l/s m². A step temperature of 31 or 32 means the
// fake's heat step supplied it; 20 or 18 is the lowest indoor temperature, used where no heat step
// applies.
struct Expect {
    float flow1, flow2, ratio1, ratio2, step1, step2;
};

// Flows and ratios come out of float arithmetic and get an absolute tolerance; the step
// temperatures are taken over unchanged, so they are compared as floats.
void check(const Flows &f, const Expect &e, const char *what) {
    EXPECT_NEAR(f.cls.Flow[1], e.flow1, 1e-6) << what;
    EXPECT_NEAR(f.cls.Flow[2], e.flow2, 1e-6) << what;
    EXPECT_NEAR(f.cls.Ratio[1], e.ratio1, 1e-6) << what;
    EXPECT_NEAR(f.cls.Ratio[2], e.ratio2, 1e-6) << what;
    EXPECT_FLOAT_EQ(f.cls.StepTemp[1], e.step1) << what;
    EXPECT_FLOAT_EQ(f.cls.StepTemp[2], e.step2) << what;
}

} // namespace

TEST(DayPartAirFlows, NoAirHandlingRunsNoFlow) {
    Flows f(0);
    // Stale values are put in first, so the zero flow and the class's outdoor temperature must
    // have been written by the call and not merely left alone.
    f.cls.Flow[1] = 5;
    f.cls.OutdoorTempPair[1] = 7;
    f.go();
    check(f, {0, 0, 0, 0, 20, 18}, "type 0");
    EXPECT_FLOAT_EQ(f.cls.OutdoorTempPair[1], -1.2345f);
    EXPECT_TRUE(f.ops.heatSteps.empty());
}

TEST(DayPartAirFlows, ConstantFlowByOutdoorTemperatureAndNightCooling) {
    struct Case {
        const char *what;
        bool nightCooling;
        std::int16_t lowTempAction;
        float night, paramFactor, dim;
        Expect e;
    };
    // The ratio is the flow over the design flow: 0.8 / 2 = 0.4. Night cooling with
    // low-temperature action 0 takes the solved 1.2, ratio 0.6, while action 1 keeps 0.4. The
    // study factor scales both day parts: 0.8 x 1.5 = 1.2. At a design flow of 0.0005 the ratio is
    // still formed, 0.8 / 0.0005 = 1600, but the step temperatures fall back to 20 and 18.
    const Case cases[] = {
        {"flows by outdoor temperature", false, 0, 1, 0, 2, {0.8f, 0.4f, 0.4f, 0.2f, 31, 32}},
        {"night cooling solved for the night minimum", true, 0, 1, 0, 2, {0.8f, 1.2f, 0.4f, 0.6f, 31, 32}},
        {"night cooling at the ratio", true, 1, 1, 0, 2, {0.8f, 0.4f, 0.4f, 0.2f, 31, 32}},
        {"no fan at night", true, 1, 0, 0, 2, {0.8f, 0, 0.4f, 0, 31, 18}},
        {"parametric study", false, 0, 1, 1.5f, 2, {1.2f, 0.6f, 0.6f, 0.3f, 31, 32}},
        {"design flow at most 0.001", false, 0, 1, 0, 0.0005f, {0.8f, 0.4f, 1600, 800, 20, 18}},
        // The Single nearest 0.001 lies above 0.001: the heat steps run.
        {"design flow of the Single 0.001", false, 0, 1, 0, 0.001f, {0.8f, 0.4f, 800, 400, 31, 32}},
    };
    for (const Case &k : cases) {
        Flows f(1);
        f.ops.nightCooling = k.nightCooling;
        f.project->NightCoolLowTempAction = k.lowTempAction;
        f.in.FanScheduleFactor[2] = k.night;
        f.in.Dim = k.dim;
        // A factor of 0 in the table means no parametric study, so its inputs keep their initial
        // values.
        if (k.paramFactor > 0) {
            f.in.ParamStudyActive = 1;
            f.in.ParamStudyFlowFactor = k.paramFactor;
        }
        f.project->Qe_DiffrentInAirTemp(0, 1) = -1; // the supply temperatures from the class's flows
        f.go();
        check(f, k.e, k.what);
        EXPECT_EQ(f.cls.Step, 13) << k.what;
        EXPECT_FLOAT_EQ(f.cls.ClassDayPartFlow[1], f.cls.Flow[1]) << k.what;
        ASSERT_EQ(f.ops.passiveCalls.size(), 2u) << k.what;
        // The room entry started at 16, so 15 shows that the supply temperature was replaced.
        EXPECT_FLOAT_EQ(f.cls.InAirTemp_Room[1], 15) << k.what;
        for (const auto &s : f.ops.solves)
            EXPECT_FLOAT_EQ(s.a, 18) << k.what; // the night's lowest indoor temperature
    }
}

TEST(DayPartAirFlows, VariableFlowHeldAtTheHygienicFlowAndByTheAirSidesHours) {
    struct Case {
        const char *what;
        float night, calculated, designHoursDay;
        float returnTemp;
        Expect e;
    };
    // Hours at the design and at the calculated flow: day 4 and 6 (unless given), night 6 and 8.
    const Case cases[] = {
        {"ratios at least hygienic", 1, 3, 4, 21, {1.4f, 0.3f, 0.7f, 0.15f, 31, 32}},
        {"the room above its maximum by day", 1, 3, 4, 26, {2, 0.3f, 1, 0.15f, 31, 32}},
        {"blended by the hours", 1, 1, 4, 21, {1.4f, (8 + 12) / 14.0f, 0.7f, 0.15f, 31, 32}},
        {"ten design hours by day", 1, 1, 10, 21, {1.4f, (8 + 12) / 14.0f, 0.7f, 0.15f, 31, 32}},
        {"no fan at night", 0, 1, 4, 21, {1.4f, 0, 0.7f, 0, 31, 18}},
    };
    // A calculated flow of 3 lies above the design flow of 2 and causes no blending; 1 lies below
    // it and does. The night then gets (8 x 1 + 6 x 2) / 14 = 1.43 l/s m², while its ratio stays
    // at the hygienic 0.15. Without a night fan the flow is 0 despite the same hours.
    for (const Case &k : cases) {
        Flows f(2);
        // A ratio of 0.1 would give 0.2 l/s m² at night, less than the hygienic 0.3, so the ratio
        // is lifted to 0.3 / 2 = 0.15.
        f.ops.ratio[2] = 0.1;
        f.in.FanScheduleFactor[2] = k.night;
        f.in.CalculatedAirFlow = k.calculated;
        f.in.CavHoursAtDesign[1] = k.designHoursDay;
        f.in.CavHoursAtCalculated[1] = 6;
        f.in.CavHoursAtDesign[2] = 6;
        f.in.CavHoursAtCalculated[2] = 8;
        f.in.ReturnTempDay = k.returnTemp;
        f.go();
        check(f, k.e, k.what);
        ASSERT_EQ(f.ops.heatSteps.size(), 2u) << k.what;
        EXPECT_FLOAT_EQ(f.ops.heatSteps[1].b, -4) << k.what; // the air entering the unit
        EXPECT_EQ(f.ops.heatStepModes[0], 2) << k.what;
    }
    // Blended by day: (6 h x 1 + 4 h x 2) l/s m² / 10 h.
    Flows f(2);
    f.in.CalculatedAirFlow = 1;
    f.in.CavHoursAtDesign[1] = 4;
    f.in.CavHoursAtCalculated[1] = 6;
    f.in.CavHoursAtDesign[2] = 14;
    f.go();
    EXPECT_NEAR(f.cls.Flow[1], 1.4f, 1e-6);
    EXPECT_NEAR(f.cls.Flow[2], 0.6f, 1e-6); // 14 design hours at night: ratio 0.3 x 2
}

TEST(DayPartAirFlows, WaterCoolingHeatStepsAtTheRatioThenHygienicFlows) {
    struct Case {
        const char *what;
        std::int16_t nightFan;
        float forcedOn, lowLimit;
        bool schedule;
        float stepFlow2, pair1, flow1, flow2;
    };
    // Heat steps run at ratio times design flow, at night 0.3 x 2 = 0.6, and afterwards the class
    // flows are set to the hygienic ones with ratio 1. With a fan schedule these are the starting
    // flows 0.4 and 0.2, without one the project's 0.5 and 0.3. A preheating limit of 5 replaces
    // the day's -3 as the entering air temperature.
    const Case cases[] = {
        {"no night fan: the night at its starting hygienic flow", 0, 25, -99, false, 0.2f, -3, 0.5f, 0.3f},
        {"night fan by the air side", 1, 25, -99, true, 0.6f, -3, 0.4f, 0.2f},
        {"forced night cooling at full flow", 1, -10, -99, true, 2, -3, 0.4f, 0.2f},
        {"preheating limit above the outdoor air", 1, 25, 5, false, 0.6f, 5, 0.5f, 0.3f},
    };
    for (const Case &k : cases) {
        Flows f(3);
        f.project->Qe_NightFan(1) = k.nightFan;
        f.project->Qe_ForcedNightCool_OFF(1) = 10;
        // Together with the OFF value of 10, an ON value of -10 brings forced cooling into effect
        // at these outdoor temperatures, and 25 keeps it out.
        f.in.ForcedNightCool_ON = k.forcedOn;
        f.in.FanScheduleExists = k.schedule;
        f.run.LowLimit(1) = k.lowLimit;
        f.go();
        ASSERT_EQ(f.ops.heatSteps.size(), 2u) << k.what;
        EXPECT_NEAR(f.ops.heatSteps[0].a, 1.4f, 1e-6) << k.what; // ratio 0.7 x 2
        EXPECT_NEAR(f.ops.heatSteps[1].a, k.stepFlow2, 1e-6) << k.what;
        EXPECT_FLOAT_EQ(f.ops.heatSteps[0].b, k.pair1) << k.what;
        EXPECT_FLOAT_EQ(f.cls.OutdoorTempPair[1], k.pair1) << k.what;
        check(f, {k.flow1, k.flow2, 1, 1, 31, 32}, k.what);
    }
}

TEST(DayPartAirFlows, ExhaustAndNaturalVentilationRunWithoutRecovery) {
    for (std::int16_t type : {4, 5}) {
        Flows f(type);
        f.project->ComponentEnergyByDayType(1, 3, 1) = 90;
        // The run holds its own copy of the table, taken after the 90 is typed in. The call then
        // sets the run's entry to 100, and the project's must still read 90.
        f.run.ComponentEnergyByDayType = f.project->ComponentEnergyByDayType;
        f.go();
        check(f, {0.5f, 0.3f, 1, 1, 31, 32}, "hygienic flows");
        EXPECT_EQ(f.ops.heatStepModes[0], 4);
        // The supply air is plain outdoor air here, and the positive and negative column of a day
        // part must hold the same temperature.
        for (int col : {1, -1})
            EXPECT_FLOAT_EQ(f.cls.InAirTemp_Room[col], -1.2345f) << type;
        for (int col : {2, -2})
            EXPECT_FLOAT_EQ(f.cls.InAirTemp_Room[col], -2) << type;
        EXPECT_FLOAT_EQ(f.cls.InAirTemp_2[2], -1.2345f) << type; // both day parts the day's
        // Started at 75, so 0 shows that the recovery was switched off by the call.
        EXPECT_FLOAT_EQ(f.efficiency, 0) << type;
        EXPECT_FLOAT_EQ(f.run.ComponentEnergyByDayType(1, 3, 1), 100) << type;
        EXPECT_FLOAT_EQ(f.run.ComponentEnergyByDayType(1, 3, 3), 1) << type;
        EXPECT_FLOAT_EQ(f.run.ComponentEnergyByDayType(1, 4, 2), type == 5 ? 100 : 0) << type;
        EXPECT_FLOAT_EQ(f.project->ComponentEnergyByDayType(1, 3, 1), 90) << type; // as typed
        EXPECT_EQ(f.cls.Step, type == 4 ? 14 : 145);
        // The class table: the day's supply temperature and the flows, down to thousandths.
        EXPECT_FLOAT_EQ(f.cls.CavTable[0], -1.235f) << type;
        EXPECT_FLOAT_EQ(f.cls.CavTable[1], 0.5f) << type;
        EXPECT_FLOAT_EQ(f.cls.CavTable[2], 0.3f) << type;
    }
}

TEST(DayPartAirFlows, ExhaustFlowByOutdoorTemperatureInEitherOrder) {
    struct Case {
        float at, atHygienic, atMinimum, nightFactor;
        float flow1;
    };
    // Hygienic 0.5 at one end, minimum 0.1 at the other; the day at -1.2345 °C.
    const Case cases[] = {
        {-1.2345f, -10, 10, 1, 0.3f - 0.02f * -1.2345f},
        {-1.2345f, 10, -10, 1, 0.3f + 0.02f * -1.2345f},
        {-20, -10, 10, 1, 0.5f},
        {20, -10, 10, 1, 0.1f},
    };
    for (const Case &k : cases) {
        Flows f(4);
        // This flag turns on the flow by outdoor temperature; value 5 is the temperature for the
        // hygienic flow and value 4 the one for the minimum flow.
        f.project->SpecialFlag(1, 2) = 1;
        f.project->SpecialValue(1, 5) = k.atHygienic;
        f.project->SpecialValue(1, 4) = k.atMinimum;
        f.project->Qe_MinFlow(1, 0) = 0.1f;
        f.in.TempOfClass[1] = k.at;
        f.in.FanScheduleFactor[2] = 0.5f;
        f.go();
        EXPECT_NEAR(f.cls.Flow[1], k.flow1, 1e-6) << k.at << " " << k.atHygienic;
    }
}

TEST(DayPartAirFlows, AnUnknownSystemTypeStopsTheCall) {
    Flows f(6);
    // A value that must survive: the call gives up before it touches the flows or runs a heat
    // step, and reports one error.
    f.cls.Flow[1] = 5;
    f.go();
    EXPECT_EQ(f.outcome, AirFlowOutcome::UnknownSystemType);
    ASSERT_EQ(f.diagnostics.messages().size(), 1u);
    EXPECT_EQ(f.diagnostics.messages()[0].severity, Severity::Error);
    EXPECT_EQ(f.diagnostics.messages()[0].pieces[0].textNo, 1315);
    EXPECT_FLOAT_EQ(f.cls.Flow[1], 5);
    EXPECT_TRUE(f.ops.heatSteps.empty());
}

TEST(DayPartAirFlows, AFlowOfOneHundredthTakesTheLowestIndoorTemperature) {
    Flows f(4);
    // Type 4 uses the hygienic flows directly, so the two day parts sit on either side of the
    // threshold. The day at 0.01 takes its lowest indoor temperature, 20; the night at 0.011 gets
    // the heat step's 32 instead of 18.
    f.project->Qe_HygienFlow(1, 1) = 0.01f;
    f.project->Qe_HygienFlow(1, 2) = 0.011f;
    f.go();
    EXPECT_FLOAT_EQ(f.cls.StepTemp[1], 20);
    EXPECT_FLOAT_EQ(f.cls.StepTemp[2], 32);
}
