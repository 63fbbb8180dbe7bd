// The flow calculation's frame: set-up, the class loop with its blocks in order, the holiday's start from
// the weekday, the unknown system type and the error report.
#include "engine/flow_calculation.h"

#include "construction/um_class.h"
#include "flow_frame_fixture.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "results/resultat_class.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace qel;
using qeltest::FlowFrame;

namespace {

constexpr ComponentId kSingleComponents[] = {
    ComponentId::FanPart,    ComponentId::AuxPart,       ComponentId::LightPart, ComponentId::PersonPart,
    ComponentId::SolarPart,  ComponentId::SecHeat,       ComponentId::CoolCh,    ComponentId::CoolMachEl,
    ComponentId::CoolMachDi, ComponentId::CoolMachWater, ComponentId::CoolBatt,  ComponentId::CoolHX,
    ComponentId::HeatRad,    ComponentId::BuildingHeat,  ComponentId::HeatBatt,  ComponentId::HeatHX};

bool hasText(const Diagnostic &d, std::int16_t textNo) {
    for (const MessagePiece &piece : d.pieces)
        if (piece.textNo == textNo)
            return true;
    return false;
}

std::string literals(const Diagnostic &d) {
    std::string s;
    for (const MessagePiece &piece : d.pieces)
        s += piece.literal;
    return s;
}

// Every system type runs the whole frame to finite bookings: heat in the cold classes, and the class
// tables written up to the class range's ends.
TEST(FlowCalculation, EverySystemTypeBooksFiniteResults) {
    for (std::int16_t type = 0; type <= 5; ++type) {
        FlowFrame f(type);
        f.calculate();
        ASSERT_EQ(f.error(), nullptr) << "type " << type << ": " << literals(*f.error());
        ResultatClass &R = f.store->Resultat();
        for (ComponentId id : kSingleComponents)
            for (int d = 1; d <= 2; ++d)
                EXPECT_TRUE(std::isfinite(R.component(id).Ene(d)))
                    << "type " << type << " component " << static_cast<int>(id) << " day part " << d;
        EXPECT_GT(R.BuildingHeat().Ene(1) + R.BuildingHeat().Ene(2), 0) << "type " << type;
        // The radiator energy is building heat plus secondary heat.
        for (int d = 1; d <= 2; ++d)
            EXPECT_NEAR(R.HeatRad().Ene(d), R.BuildingHeat().Ene(d) + R.SecHeat().Ene(d),
                        1e-5 * std::fabs(R.HeatRad().Ene(d)) + 1e-6)
                << "type " << type;
        for (int c : {-20, 10})
            for (int d = 1; d <= 2; ++d) {
                EXPECT_NE(f.s->tables.InAirTemp_1.at(1).at(d).at(c), 99.0f)
                    << "type " << type << " class " << c;
                EXPECT_TRUE(std::isfinite(f.s->tables.ReturnTemp_3.at(1).at(d).at(c)));
            }
        // Classes outside the range are not touched.
        EXPECT_EQ(f.s->tables.InAirTemp_1.at(1).at(1).at(11), 0.0f) << "type " << type;
    }
}

// With the air flowing, the exchanger and the coil book their heat; without air handling neither does.
TEST(FlowCalculation, AirTreatmentBookingsFollowTheSystemType) {
    FlowFrame with(1);
    with.calculate();
    ASSERT_EQ(with.error(), nullptr);
    EXPECT_GT(with.store->Resultat().HeatHX().Ene(1), 0);
    EXPECT_GT(with.s->tables.AirFlowByClass.at(1).at(1).at(-20), 0);

    FlowFrame without(0);
    without.calculate();
    ASSERT_EQ(without.error(), nullptr);
    EXPECT_EQ(without.store->Resultat().HeatHX().Ene(1), 0);
    EXPECT_EQ(without.s->tables.AirFlowByClass.at(1).at(1).at(-20), 0);
}

// An empty class range still runs the set-up: the sums are cleared and the design flow is settled.
TEST(FlowCalculation, EmptyClassRangeRunsTheSetUp) {
    FlowFrame f(1, 5, 4);
    f.supply->UnitNr = 1;
    f.s->flow.frame.WeekdayUnitEnergy(1, 1, 1, 1) = 9;
    f.store->Resultat().BuildingHeat().setEne(1, 123.0);
    f.s->dayTables.design.Qe_SupplyAirFlow_Dim[1] = 0;
    f.calculate();
    ASSERT_EQ(f.error(), nullptr);
    EXPECT_EQ(f.store->Resultat().BuildingHeat().Ene(1), 0);
    EXPECT_FLOAT_EQ(f.s->dayTables.design.Qe_SupplyAirFlow_Dim[1], 0.35f);
    EXPECT_EQ(f.project->Qe_SupplyAirFlow_Dim(1), 1.0f) << "the project keeps the typed design flow";
    EXPECT_TRUE(f.air.heatSteps.empty());
    EXPECT_EQ(f.s->tables.InAirTemp_1.at(1).at(1).at(4), 0.0f);
    EXPECT_EQ(f.s->tables.InAirTemp_1.at(1).at(1).at(5), 0.0f);
    // The close ran: the weekday's energies are kept for the holiday.
    EXPECT_EQ(f.s->flow.frame.WeekdayUnitEnergy(1, 1, 1, 1), 0);
}

// The whole class range -100..100 is indexed without error.
TEST(FlowCalculation, ClassRangeReachingBothEnds) {
    for (std::int16_t type = 0; type <= 5; ++type) {
        FlowFrame f(type, -100, 100);
        f.calculate();
        ASSERT_EQ(f.error(), nullptr) << "type " << type << ": " << literals(*f.error());
        EXPECT_EQ(f.ResultFixture::run->CavTableSingle[-100][2], 10.0f);
        EXPECT_EQ(f.ResultFixture::run->CavTableSingle[100][3], 14.0f);
        EXPECT_EQ(f.ResultFixture::run->CavTableLong[29], "<1318>");
        // The day flow of the class, cut to three decimals.
        const float flow = f.s->tables.AirFlowByClass.at(1).at(1).at(100);
        EXPECT_NEAR(f.ResultFixture::run->CavTableSingle[100][30], flow, 0.001) << "type " << type;
        EXPECT_LE(f.ResultFixture::run->CavTableSingle[100][30], flow) << "type " << type;
        EXPECT_NE(f.s->tables.InAirTemp_1.at(1).at(2).at(100), 99.0f);
    }
}

// The holiday starts from the energies the weekday left, unit by unit (the sums over the periods and uses
// are formed again at the close).
TEST(FlowCalculation, HolidayStartsFromTheWeekdaysHeatSupplyEnergies) {
    FlowFrame f(1, 5, 4);
    f.supply->UnitNr = 2;
    f.s->flow.frame.WeekdayUnitEnergy(1, 1, 2, 1) = 11;
    f.s->flow.frame.WeekdayUnitEnergy(2, 3, 3, 2) = 22;
    f.supply->Energy(1, 2, 1, 1, 5);
    f.calculate(2);
    ASSERT_EQ(f.error(), nullptr);
    EXPECT_EQ(f.supply->Energy(1, 1, 2, 1), 11);
    EXPECT_EQ(f.supply->Energy(2, 3, 3, 2), 22);
    EXPECT_EQ(f.supply->Energy(1, 2, 1, 1), 0) << "every cell comes from the weekday";

    // The weekday starts from zero, and its close keeps what the holiday will start from.
    f.supply->Energy(1, 1, 2, 1, 7);
    f.s->flow.frame.WeekdayUnitEnergy(2, 3, 3, 2) = 5;
    f.calculate(1);
    EXPECT_EQ(f.supply->Energy(1, 1, 2, 1), 0);
    EXPECT_EQ(f.s->flow.frame.WeekdayUnitEnergy(2, 3, 3, 2), 0);
}

// A whole weekday and holiday: the holiday's classes add to what the weekday's left.
TEST(FlowCalculation, HolidayAddsToTheWeekday) {
    FlowFrame f(1, -10, 0);
    f.supply->UnitNr = 1;
    f.calculate(1);
    ASSERT_EQ(f.error(), nullptr);
    const float weekday = f.supply->Energy(0, 0, 1, 1);
    EXPECT_GT(weekday, 0) << "the weekday's need offered to the unit";
    f.calculate(2);
    ASSERT_EQ(f.error(), nullptr);
    EXPECT_GT(f.supply->Energy(0, 0, 1, 1), weekday);
}

// An unknown system type stops the call at the first class with its message.
TEST(FlowCalculation, UnknownSystemTypeEndsTheCall) {
    FlowFrame f(7, -2, 2);
    f.calculate();
    const Diagnostic *e = f.error();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(hasText(*e, 1315));
    EXPECT_TRUE(f.air.heatSteps.empty());
    // The first class was prepared, the next one not.
    EXPECT_EQ(f.s->tables.InAirTemp_1.at(1).at(1).at(-2), 99.0f);
    EXPECT_EQ(f.s->tables.InAirTemp_1.at(1).at(1).at(-1), 0.0f);
    EXPECT_EQ(f.store->Resultat().HeatBatt().Ene(1), 0);
}

// A run-time error inside ends the call with one error naming the error, the class and the step; what was
// booked before stays.
struct FailingAirSide : qeltest::FakeFlowAirSide {
    int failAtClass = 1000;
    bool overflow = false;
    float AirHeatStepForClass(float OutTemp, int c, int p, float flow, float airTemp, int mode) override {
        if (c == failAtClass) {
            if (overflow)
                (void)vb::toSingle(7.5e40); // a Double too large for a Single
            throw vb::DivisionByZero();
        }
        return FakeFlowAirSide::AirHeatStepForClass(OutTemp, c, p, flow, airTemp, mode);
    }
};

TEST(FlowCalculation, RunTimeErrorIsReportedWithClassAndStep) {
    FlowFrame f(1, -4, 2);
    FailingAirSide air;
    air.failAtClass = -1;
    f.s->USERDAY_I = 1;
    Df_MainFlowCalc(f.inputs(), *f.s, air, *f.supply);
    const Diagnostic *e = f.error();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->step, "Df_MainFlowCalc");
    EXPECT_TRUE(hasText(*e, 2715));
    EXPECT_TRUE(hasText(*e, 8131)); // the outdoor temperature of the class
    EXPECT_TRUE(hasText(*e, 8132)); // the step
    const std::string text = literals(*e);
    EXPECT_NE(text.find("Division by zero"), std::string::npos) << text;
    EXPECT_NE(text.find("-0.5"), std::string::npos) << text;
    EXPECT_NE(text.find("122"), std::string::npos) << text;
    EXPECT_GT(f.store->Resultat().HeatBatt().Ene(1), 0) << "the classes before stay booked";
    // The envelope energies the classes before booked are back in the result.
    ResultatClass &R = f.store->Resultat();
    for (int j = 1; j <= 2; ++j) {
        for (int p = 0; p <= 24; ++p)
            EXPECT_FALSE(std::isnan(R.Transmission(j, p).Ene(1))) << j << "," << p;
        EXPECT_FALSE(std::isnan(R.OfriVent(j).Ene(1))) << j;
        EXPECT_FALSE(std::isnan(R.Vent(j).Ene(2))) << j;
    }
    EXPECT_GT(R.OfriVent(1).Ene(1) + R.Vent(1).Ene(1), 0) << "the classes before stay booked";
    EXPECT_EQ(f.s->tables.InAirTemp_1.at(1).at(1).at(0), 0.0f) << "nothing after the failing class";
}

// An overflow is named in the user's language, not by the platform's word for it, with the class's
// outdoor temperature and the step where it happened.
TEST(FlowCalculation, AnOverflowIsNamedInTheUsersLanguageWithTheClassAndStep) {
    FlowFrame f(1, -4, 2);
    FailingAirSide air;
    air.failAtClass = -1;
    air.overflow = true;
    f.s->USERDAY_I = 1;
    Df_MainFlowCalc(f.inputs(), *f.s, air, *f.supply);
    const Diagnostic *e = f.error();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(hasText(*e, 8130));
    EXPECT_TRUE(hasText(*e, 8131));
    EXPECT_TRUE(hasText(*e, 8132));
    EXPECT_TRUE(hasText(*e, 8134)); // the value that did not fit
    const std::string text = literals(*e);
    EXPECT_EQ(text.find("Overflow"), std::string::npos) << text;
    EXPECT_NE(text.find("-0.5"), std::string::npos) << text;
    EXPECT_NE(text.find("7.5e+40"), std::string::npos) << text;
}

// The day type's fan schedule comes from the schedule group given: its day-part factors, or 1 with a
// warning when the group names a schedule it does not hold.
TEST(FlowCalculation, FanScheduleOfTheDayTypeFromTheGroup) {
    struct Case {
        bool held;
        float factor;
        std::size_t warnings;
    };
    // Design flow 1, hygienic flows 0.35: a fan at level 0 all day runs at the night's hygienic flow.
    for (const Case c : {Case{true, 0.35f, 0}, Case{false, 1, 1}}) {
        FlowFrame f(1, 0, 0);
        ShemaGrupp group;
        if (c.held) {
            auto fan = std::make_shared<Shema>();
            fan->Ntal = 0;
            fan->Mat(0, 1) = 0;
            group.setLShema(1, 0, 1, 1, fan);
        } else {
            group.setExistShema(1, 0, 1, 1, 5);
        }
        auto in = f.inputs();
        in.Schedules = &group;
        Df_MainFlowCalc(in, *f.s, f.air, *f.supply);
        ASSERT_EQ(f.error(), nullptr);
        EXPECT_FLOAT_EQ(f.s->flow.FanScheduleFactor[0], c.factor) << c.held;
        EXPECT_FLOAT_EQ(f.s->flow.FanScheduleFactor[1], c.factor) << c.held;
        std::size_t fanWarnings = 0;
        for (const Diagnostic &m : f.s->diagnostics.messages())
            if (literals(m).find("schema för fläkt") != std::string::npos)
                ++fanWarnings;
        EXPECT_EQ(fanWarnings, c.warnings) << c.held;
        EXPECT_EQ(f.s->driver.MissingScheduleWarnings, static_cast<std::int16_t>(c.warnings));
    }
}

// Calls repeated within one run: a study's factor applies once to the design flow the day type started
// from, however often the call runs.
TEST(FlowCalculation, StudyFactorDoesNotCompound) {
    FlowFrame f(2, 0, 1);
    auto in = f.inputs();
    in.ParamStudyActive = 1;
    in.ParamStudyFlowFactor = 2;
    for (int call = 0; call < 3; ++call) {
        Df_MainFlowCalc(in, *f.s, f.air, *f.supply);
        ASSERT_EQ(f.error(), nullptr);
        EXPECT_FLOAT_EQ(f.s->dayTables.design.Qe_SupplyAirFlow_Dim[1], 2.0f) << "call " << call;
    }
    // A new run (the driver resets its count and the design flow) starts from its own design flow.
    f.s->driver.FlowCalcCallCount = 0;
    f.s->dayTables.design.Qe_SupplyAirFlow_Dim[1] = 1.5f;
    Df_MainFlowCalc(in, *f.s, f.air, *f.supply);
    EXPECT_FLOAT_EQ(f.s->dayTables.design.Qe_SupplyAirFlow_Dim[1], 3.0f);
    EXPECT_EQ(f.project->Qe_SupplyAirFlow_Dim(1), 1.0f);
}

// Exhaust air and natural ventilation run without heat recovery: the run's copy goes to 0, the project
// keeps its value.
TEST(FlowCalculation, ExhaustAirSetsTheRunsRecoveryOnly) {
    for (std::int16_t type : {4, 5}) {
        FlowFrame f(type, 0, 0);
        f.calculate();
        ASSERT_EQ(f.error(), nullptr);
        EXPECT_EQ(f.s->runArrays.Qe_Verkningsgrad(1), 0) << "type " << type;
        EXPECT_EQ(f.project->Qe_Verkningsgrad(1), 60) << "type " << type;
        EXPECT_EQ(f.store->Resultat().HeatHX().Ene(1), 0) << "type " << type;
    }
}

// An exhaust-air system's fan heats the exhaust it moves: the heat the exhaust carries off above the room
// is the fan power the balance books, 0.35 l/s per m² at 2 kW per m³/s being 0.7 W/m² (a rise of
// 0.7 / (0.35 * 1.2156) = 1.645 K), not the fan value over the flow.
TEST(FlowCalculation, ExhaustFanHeatIsTheBookedFanPower) {
    FlowFrame f(4, 0, 0);
    f.calculate();
    ASSERT_EQ(f.error(), nullptr);
    for (int d = 1; d <= 2; ++d) {
        const float Q = f.s->tables.AirFlowByClass.at(1).at(d).at(0);
        const float rise =
            f.s->tables.ReturnTemp_3.at(1).at(d).at(0) - f.s->roomTemps.ReturnTemp_Room.at(1).at(d).at(0);
        const float fan = f.s->heatBalance.TempClassPartEnergy(d, 5, 0);
        ASSERT_NEAR(Q, 0.35f, 1e-6) << d;
        EXPECT_NEAR(fan, 0.7f, 1e-5) << d;
        EXPECT_NEAR(rise, 0.7f / (0.35f * 1.2156f), 1e-4) << d;
    }
}

// The supply air is held at the room temperature before the duct walls exchange heat with it: a supply
// table above the room gives what the room temperature itself gives.
TEST(FlowCalculation, DuctWallsSeeTheCappedSupplyAir) {
    vb::OffsetArray<float, 1, 2> T3{}, R3{};
    for (float supply : {20.0f, 25.0f}) {
        FlowFrame f(1, 0, 0);
        f.project->HeatExchAdvancedValue(1, 2, 5) = 1;
        f.project->HeatExchAdvancedUse(1, 5) = 1;
        f.project->HeatExchAdvancedValue(1, 1, 5) = 30;
        f.s->tables.InAirTemp_Room.at(1).at(1).at(0) = supply;
        f.calculate();
        ASSERT_EQ(f.error(), nullptr);
        if (supply == 20.0f) {
            T3[1] = f.s->tables.InAirTemp_3.at(1).at(1).at(0);
            R3[1] = f.s->tables.ReturnTemp_3.at(1).at(1).at(0);
        } else {
            EXPECT_EQ(f.s->tables.InAirTemp_3.at(1).at(1).at(0), T3[1]);
            EXPECT_EQ(f.s->tables.ReturnTemp_3.at(1).at(1).at(0), R3[1]);
        }
    }
}

// The day-part preparation writes the fan heat into the table active cooling fills: it clears what was
// there, and a supply fan in mode 1 gives it the fan's own heat.
TEST(FlowCalculation, FanHeatGoesToActiveCoolingsTable) {
    struct Case {
        std::int16_t type;
        float supplyFanMode; // (3, 4)
        bool heat;
    };
    const Case cases[] = {{0, 1, false}, {1, 0, false}, {1, 1, true}, {4, 1, false}, {5, 1, false}};
    for (const Case &c : cases) {
        FlowFrame f(c.type, -4, -4);
        f.project->ComponentEnergyByDayType(1, 3, 4) = c.supplyFanMode;
        BeginAirSystemRunValues(*f.project, f.s->airSystem);
        f.s->activeCooling.FanHeat.at(1).at(-4) = 7;
        f.calculate();
        ASSERT_EQ(f.error(), nullptr);
        const float heat = f.s->activeCooling.FanHeat.at(1).at(-4);
        if (c.heat)
            EXPECT_GT(heat, 0) << c.type;
        else
            EXPECT_EQ(heat, 0) << c.type << " " << c.supplyFanMode;
    }
}

// The close reads the result store's copies of the class tables: they are brought to the day type's.
TEST(FlowCalculation, CloseWorksOnTheDayTypesTables) {
    FlowFrame f(1, -6, 3);
    RunTableInputs &run = *f.ResultFixture::run;
    run.USERDAY_I = 1;
    run.TempClassMax[0] = 50;
    f.s->climate.YearHoursFactor[1] = 2;
    f.calculate(2);
    ASSERT_EQ(f.error(), nullptr);
    EXPECT_EQ(run.USERDAY_I, 2);
    EXPECT_EQ(run.TempClassMin[0], -6);
    EXPECT_EQ(run.TempClassMax[0], 3);
    EXPECT_EQ(run.ClassHourScale[1], 2);
    EXPECT_EQ(run.TempClassEnergy[2][3], 14);
}

// With the run's envelope summary the transmission parts come from the envelope breakdown: a window of
// 10 m² at U 2 loses 20 W/K x 30 K over 100 m² at -10 °C outdoors; without the summary only the leakage
// is worked out.
TEST(FlowCalculation, EnvelopeBreakdownWhenTheSummaryIsGiven) {
    struct Case {
        bool summary;
        float windows; // W/m², balance part 12
    };
    for (const Case c : {Case{true, -6}, Case{false, 0}}) {
        FlowFrame f(0, -20, -20);
        f.project->Qe_Window(0, 0) = 10;
        f.project->Qe_Window(0, 2) = 2;
        auto um = std::make_unique<UmClass>();
        auto in = f.inputs();
        if (c.summary)
            in.UmData = um.get();
        Df_MainFlowCalc(in, *f.s, f.air, *f.supply);
        ASSERT_EQ(f.error(), nullptr);
        EXPECT_NEAR(f.s->heatBalance.TempClassPartEnergy(1, 12, -20), c.windows, 1e-5) << c.summary;
    }
}

// A class's blocks work from its own values, whatever class came before: with every per-class table
// differing from class to class, each class of a call over a range gives, bit for bit, what a call over
// that class alone gives. With and without the duct walls, which also hold the supply air at its target.
TEST(FlowCalculation, EachClassWorksFromItsOwnValues) {
    const auto classValues = [](FlowFrame &f, bool ducts) {
        f.project->HeatExchAdvancedValue(1, 2, 5) = ducts ? 1.0f : 0.0f;
        EngineState &e = *f.s;
        for (int c = -20; c <= 10; ++c)
            for (int d = 1; d <= 2; ++d) {
                const float k = static_cast<float>(c + 21) / 31; // 0..1 over the range
                e.dayTables.TempClassEnergy.at(d).at(c) = (d == 1 ? 10.0f : 14.0f) * (0.5f + k);
                e.lossFactor.LossFactorByClass.at(d).at(c) = 1 + k;
                e.baseTemps.IndoorTempByClass.at(d).at(c) = 18 + 2 * k;
                e.gains.SolarLoadByTempClass.at(1).at(2).at(d).at(c) = 3 * k;
                e.solar.SolarLoad.at(d).at(c) = 5 * k;
                e.runArrays.Lv_InDoorTemp_Min(1, c, d) = 19 + k;
                e.runArrays.TempClassModeInt(1, c) = static_cast<std::int16_t>(50 + c);
                e.roomTemps.ReturnTemp_Room.at(1).at(d).at(c) = 20 + k;
                e.roomTemps.Lv_BalansTemp.at(1).at(d).at(c) = 12 + 6 * k;
                e.tables.InAirTemp_Room.at(1).at(d).at(c) = 15 + 2 * k;
                e.tables.AirStepTemp.at(1).at(d).at(c) = 19 + 2 * k;
                e.supplyAir.SupplyAirSettledByClass.at(1).at(d).at(c) = 12 + 2 * k;
            }
    };
    for (bool ducts : {false, true})
        for (std::int16_t type = 0; type <= 5; ++type) {
            FlowFrame all(type);
            classValues(all, ducts);
            all.calculate();
            ASSERT_EQ(all.error(), nullptr) << type;
            for (int c : {-20, -9, 3, 10}) {
                FlowFrame one(type, c, c);
                classValues(one, ducts);
                one.calculate();
                ASSERT_EQ(one.error(), nullptr) << type;
                const EngineState &x = *all.s, &y = *one.s;
                for (int d = 1; d <= 2; ++d) {
                    SCOPED_TRACE(testing::Message() << "ducts " << ducts << " type " << type << " class " << c
                                                    << " day part " << d);
                    for (int k = 1; k <= 18; ++k)
                        EXPECT_EQ(x.heatBalance.TempClassPartEnergy(d, k, c),
                                  y.heatBalance.TempClassPartEnergy(d, k, c))
                            << "part " << k;
                    for (int k = -1; k <= 2; ++k)
                        EXPECT_EQ(x.coils.HeatPowerByClass(k, d, c), y.coils.HeatPowerByClass(k, d, c))
                            << "power " << k;
                    for (int k = 0; k <= 6; ++k)
                        EXPECT_EQ(x.classResults.SupplyTempStore(1, k, d, c),
                                  y.classResults.SupplyTempStore(1, k, d, c))
                            << "stage " << k;
                    EXPECT_EQ(x.classResults.TempClassHeat1(d, c), y.classResults.TempClassHeat1(d, c));
                    EXPECT_EQ(x.classResults.TempClassHeat2(d, c), y.classResults.TempClassHeat2(d, c));
                    EXPECT_EQ(x.classResults.TempClassHeat3(d, c), y.classResults.TempClassHeat3(d, c));
                }
            }
        }
}

// Leakage alone, when no envelope breakdown is given: the heat leaves when the room is warmer.
TEST(FlowCalculation, LeakageOnlyByDirection) {
    struct Case {
        float Ta, K, area;
        float out, in;
    };
    const Case cases[] = {{10, 50, 100, 5, 0}, {-4, 50, 100, 0, 2}, {0, 50, 100, 0, 0}};
    for (const Case &c : cases) {
        EnvelopePowers powers;
        LeakageOnly(powers, 2, EnvelopeDrive{c.Ta, 0, c.K}, c.area);
        EXPECT_FLOAT_EQ(powers.LeakagePower(1, 2), c.out) << c.Ta;
        EXPECT_FLOAT_EQ(powers.LeakagePower(2, 2), c.in) << c.Ta;
    }
}

} // namespace
