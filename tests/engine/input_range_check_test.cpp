// A run refuses to start while an input lies outside what its quantity can take, and names the field and
// the value; the built-in projects lie within.
#include "run_fixture.h"

#include "engine/input_range_check.h"
#include "heatsupply/heat_run.h"
#include "heatsupply/primar_energi.h"
#include "loads/shema.h"
#include "project/input_ranges.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using qel::RunStatus;

std::string textOf(std::int16_t n) {
    return "<" + std::to_string(n) + ">";
}

TEST(InputRangeCheck, BuiltInProjectsAreWithinTheirRanges) {
    for (std::int16_t kind = 0; kind <= 3; ++kind) {
        qeltest::DefaultProjectRun f(kind);
        const std::optional<qel::RunOutcome> refusal = qel::RefuseOutOfRangeInputs(f.inputs());
        EXPECT_FALSE(refusal.has_value()) << kind << ": " << failureText(*refusal, textOf);
    }
}

// The key's schedule, with two switch points: level 10 from 08:00 to 18:00.
qel::Shema &twoSwitches(qeltest::DefaultProjectRun &f, int day, int kind, int season, int room) {
    qel::Shema &s = *f.schedules->LShema(day, kind, season, room);
    s.Ntal = 2;
    s.Mat(0, 0) = 0;
    s.Mat(0, 1) = 0;
    s.Mat(1, 0) = 480;
    s.Mat(1, 1) = 10;
    s.Mat(2, 0) = 1080;
    s.Mat(2, 1) = 0;
    s.Mat(3, 0) = 1440;
    return s;
}

// The lighting schedule of room type 1 on weekdays.
qel::Shema &lighting(qeltest::DefaultProjectRun &f) {
    return twoSwitches(f, 1, 1, 1, 1);
}

TEST(InputRangeCheck, HostileValuesFailTheRunNamingFieldAndValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::function<void(qeltest::DefaultProjectRun &)> set;
        std::string named; // field and value as the reason shows them
    };
    const Case cases[] = {
        {[](auto &f) { f.project->Qe_Totalyta = -100; }, "Qe_Totalyta = -100"},
        {[&](auto &f) { f.project->Qe_Totalyta = nan; }, "Qe_Totalyta = NaN"},
        {[](auto &f) { f.project->Qe_Leaking = -2; }, "Qe_Leaking = -2"},
        {[](auto &f) { f.project->Qe_Wall(0, 2) = -0.5f; }, "Qe_Wall(0, 2) = -0.5"},
        {[](auto &f) { f.project->Qe_Wall(1, 0) = -10; }, "Qe_Wall(1, 0) = -10"},
        {[](auto &f) { f.project->Qe_Window(2, 0) = -3; }, "Qe_Window(2, 0) = -3"},
        {[](auto &f) { f.project->Qe_Verkningsgrad(1) = 150; }, "Qe_Verkningsgrad(1) = 150"},
        {[](auto &f) { f.project->Qe_Verkningsgrad(2) = -50; }, "Qe_Verkningsgrad(2) = -50"},
        {[](auto &f) { f.project->Qe_Window(0, 1) = 5; }, "Qe_Window(0, 1) = 5"},
        {[](auto &f) { f.project->Lv_Load(1, 1, 1, 1, 1) = -5; }, "Lv_Load(1, 1, 1, 1, 1) = -5"},
        {[&](auto &f) { f.hotWater->SommerTemp = nan; }, "SommerTemp = NaN"},
        {[](auto &f) { lighting(f).Mat(2, 0) = 1800; }, "LShema(1, 1, 1, 1).Mat(2, 0) = 1800"}, // 30 h
        {[](auto &f) { lighting(f).Mat(1, 0) = -600; }, "LShema(1, 1, 1, 1).Mat(1, 0) = -600"},
        {[](auto &f) { lighting(f).Mat(2, 0) = 300; }, "LShema(1, 1, 1, 1).Mat(2, 0) = 300"}, // before 480
        {[](auto &f) { lighting(f).Mat(1, 1) = -5; }, "LShema(1, 1, 1, 1).Mat(1, 1) = -5"},
        // A special value in a field that gives it no meaning: a lowest allowed of 999 heated the
        // building to it, a highest of -999 cooled it, a fan-curve point of 999 and a lower supply air
        // of -999 are no temperatures.
        {[](auto &f) { f.project->Lv_MinTillatenTemp(1, 1) = 999; }, "Lv_MinTillatenTemp(1, 1) = 999"},
        {[](auto &f) { f.project->Lv_MaxTillatenTemp(1, 1) = -999; }, "Lv_MaxTillatenTemp(1, 1) = -999"},
        {[](auto &f) { f.project->Lv_BörTemp(1, 1) = -999; }, "Lv_BörTemp(1, 1) = -999"},
        {[](auto &f) { f.project->SfpFlowData1[1] = 999; }, "SfpFlowData1(1) = 999"},
        {[](auto &f) { f.project->Qe_SupplyAirTemp_low[1] = -999; }, "Qe_SupplyAirTemp_low(1) = -999"},
    };
    for (std::int16_t kind = 0; kind <= 3; ++kind)
        for (const Case &c : cases) {
            qeltest::DefaultProjectRun f(kind);
            c.set(f);
            const qel::RunOutcome out = f.run();
            EXPECT_EQ(out.status, RunStatus::Failed) << kind << " " << c.named;
            const std::string reason = failureText(out, textOf);
            EXPECT_EQ(reason.rfind("<2743>", 0), 0u) << reason;
            EXPECT_NE(reason.find(c.named), std::string::npos)
                << kind << " " << c.named << " not in: " << reason;
        }
}

// What opening names as a broken relation (each value within its own range) the run refuses too, with the
// line the opening shows: a door larger than its wall, a roof past ten times the floor, an extra user of
// 10⁷ W all year.
TEST(InputRangeCheck, ABrokenRelationTheOpeningNamesFailsTheRunWithTheSameLine) {
    struct Case {
        std::function<void(qel::Project &)> set;
        std::string named;
    };
    const Case cases[] = {
        {[](qel::Project &p) { p.Qe_PortArea(0) = 1e7f; }, "Qe_PortArea(0) = "},
        {[](qel::Project &p) { p.Qe_Roof(0) = 11 * p.Qe_Totalyta; }, "Qe_Roof(0) = "},
        {[](qel::Project &p) {
             p.Qe_Antal_ExtraEl = 1;
             p.Qe_ExtraEl(0).Antal = 1;
             p.Qe_ExtraEl(0).Drifttid = 8760;
             p.Qe_ExtraEl(0).Effekt = 1e7f;
         },
         "Qe_ExtraEl(0).Effekt = "},
    };
    for (const Case &c : cases) {
        qeltest::DefaultProjectRun f(1);
        c.set(*f.project);
        const std::vector<qel::InputValueProblem> broken = qel::InputRelationsBroken(*f.project);
        std::string line;
        for (const qel::InputValueProblem &problem : broken)
            if (problem.text().starts_with(c.named))
                line = problem.text();
        ASSERT_FALSE(line.empty()) << c.named;
        const qel::RunOutcome out = f.run();
        EXPECT_EQ(out.status, RunStatus::Failed) << c.named;
        const std::string reason = failureText(out, textOf);
        EXPECT_EQ(reason.rfind("<2743>", 0), 0u) << reason;
        EXPECT_NE(reason.find(line), std::string::npos) << line << " not in: " << reason;
    }
}

// The envelope summary's bridges in use, each under its list's entry, and the controlled area as the run
// receives it: its UA toward the building.
TEST(InputRangeCheck, BridgesInUseAndTheControlledAreaAreHeldToTheirRanges) {
    const auto named = [](qeltest::DefaultProjectRun &f) {
        const std::optional<qel::RunOutcome> refusal = qel::RefuseOutOfRangeInputs(f.inputs());
        return refusal ? failureText(*refusal, textOf) : std::string();
    };
    qeltest::DefaultProjectRun f(1);
    f.um.setLength_Bridge_Nr(3);
    f.um.setLength_Bridge_Uvalue(3, -0.2f); // a bridge counted twice by the parts' areas
    f.um.setPoint_Bridge_Nr(2);
    EXPECT_EQ(named(f), "");
    f.um.setLength_Bridge_Length(3, -4);
    f.um.setPoint_Bridge_NumberPerDirection(5, 2, 1e30f);
    f.um.setArea_Bridge_Nr(1);
    f.um.setArea_Bridge_Uvalue(1, 1e30f);
    const std::string reason = named(f);
    EXPECT_EQ(reason.rfind("<2743>", 0), 0u) << reason;
    for (const char *field :
         {"UmData.Length_Bridge_Length(3) = -4", "UmData.Point_Bridge_NumberPerDirection(5, 2) = 1e+30",
          "UmData.Area_Bridge_Uvalue(1) = 1e+30"})
        EXPECT_NE(reason.find(field), std::string::npos) << field << " not in: " << reason;
    EXPECT_EQ(reason.find("Length_Bridge_Uvalue"), std::string::npos) << reason;
    // An entry no longer in use is not looked at.
    f.um.setLength_Bridge_Nr(2);
    f.um.setPoint_Bridge_Nr(1);
    f.um.setArea_Bridge_Nr(0);
    EXPECT_EQ(named(f), "");

    // The controlled area's UA beyond what a building has is named by the two fields the user set, each
    // with its own value and their product.
    struct UACase {
        float area, uval;
        const char *product;
    };
    for (const UACase &c : {UACase{-1, 1, "-1"}, UACase{2e7f, 1000, "2e+10"},
                            UACase{1e30f, 1e30f, "inf"}}) {
        qel::RunInputs in = f.inputs();
        in.ControlledArea = c.area;
        in.ControlledUval = c.uval;
        const double ua = static_cast<double>(c.area) * c.uval;
        in.ControlledAreaUA = ua <= 3.4e38 ? static_cast<float>(ua) : std::numeric_limits<float>::infinity();
        const std::optional<qel::RunOutcome> refusal = qel::RefuseOutOfRangeInputs(in);
        ASSERT_TRUE(refusal.has_value()) << c.product;
        const std::string text = failureText(*refusal, textOf);
        const std::string broken =
            std::string("(ControlledAreas.Area(6) * ControlledAreas.Uval(6) = ") + c.product + " W/K";
        EXPECT_NE(text.find("ControlledAreas.Area(6) = " + qel::readValueText(c.area) + " " + broken),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("ControlledAreas.Uval(6) = " + qel::readValueText(c.uval) + " " + broken),
                  std::string::npos)
            << text;
    }
    qel::RunInputs in = f.inputs();
    in.ControlledAreaUA = 1e9f;
    EXPECT_FALSE(qel::RefuseOutOfRangeInputs(in).has_value());
}

// A completed run leaves its inputs kept as checked; a value changed after it is checked again, whether
// the next run would refine on the kept inputs or they were forgotten (a caller that never refines).
TEST(InputRangeCheck, AValueOutOfRangeAfterACompletedRunIsRefusedStill) {
    struct Case {
        std::function<void(qeltest::DefaultProjectRun &)> set;
        std::string named;
    };
    const Case cases[] = {
        {[](auto &f) { f.project->Qe_Leaking = -2; }, "Qe_Leaking = -2"},
        {[](auto &f) { f.hotWater->HotWatertemp = 150; }, "HotWatertemp = 150"},
        {[](auto &f) { lighting(f).Mat(1, 1) = -5; }, "LShema(1, 1, 1, 1).Mat(1, 1) = -5"},
    };
    for (const bool forget : {false, true})
        for (const Case &c : cases) {
            SCOPED_TRACE(c.named + (forget ? ", kept inputs forgotten" : ""));
            qeltest::DefaultProjectRun f(1);
            ASSERT_NE(f.run().status, RunStatus::Failed);
            ASSERT_NE(f.run().status, RunStatus::Failed);
            if (forget)
                f.state->driver.LastRunInputs.clear();
            c.set(f);
            const qel::RunOutcome out = f.run();
            EXPECT_EQ(out.status, RunStatus::Failed);
            const std::string reason = failureText(out, textOf);
            EXPECT_EQ(reason.rfind("<2743>", 0), 0u) << reason;
            EXPECT_NE(reason.find(c.named), std::string::npos) << reason;
        }
}

// A refused run touches nothing of the state: given back the inputs of the run before it, the next run
// refines on that run as if the refused one had not been.
TEST(InputRangeCheck, ARefusedRunLeavesTheLastCompletedRunToRefineOn) {
    qeltest::DefaultProjectRun f(0);
    ASSERT_NE(f.run().status, RunStatus::Failed);
    const float leaking = f.project->Qe_Leaking;
    f.project->Qe_Leaking = -2;
    ASSERT_EQ(f.run().status, RunStatus::Failed);
    f.project->Qe_Leaking = leaking;
    const qel::RunOutcome next = f.run();
    ASSERT_NE(next.status, RunStatus::Failed) << failureText(next, textOf);
    EXPECT_FALSE(next.filledRunArrays);
}

// Slots after the room types and extra-electricity entries in use may hold anything; those in use, and
// every other field, are held whatever the counts say.
TEST(InputRangeCheck, OnlySlotsAfterThoseInUseAreFree) {
    const auto named = [](qeltest::DefaultProjectRun &f) {
        const std::optional<qel::RunOutcome> refusal = qel::RefuseOutOfRangeInputs(f.inputs());
        return refusal ? failureText(*refusal, textOf) : std::string();
    };
    {
        qeltest::DefaultProjectRun f(1);
        f.project->Ll_Max_rumstyper = 2;
        f.project->Lv_Load(2, 3, 2, 2, 3) = -5;
        f.project->Lv_SamEne(1, 1, 1, 1, 100) = 7;
        EXPECT_EQ(named(f), "");
        f.project->Lv_Load(2, 3, 2, 2, 2) = -5;
        EXPECT_NE(named(f).find("Lv_Load(2, 3, 2, 2, 2) = -5"), std::string::npos) << named(f);
        EXPECT_EQ(named(f).find("Lv_Load(2, 3, 2, 2, 3)"), std::string::npos) << named(f);
    }
    {
        qeltest::DefaultProjectRun f(1);
        f.project->Qe_Antal_ExtraEl = 1;
        f.project->Qe_ExtraEl(1).Effekt = -1;
        EXPECT_EQ(named(f), "");
        f.project->Qe_ExtraEl(0).Effekt = -1;
        EXPECT_NE(named(f).find("Qe_ExtraEl(0).Effekt = -1"), std::string::npos) << named(f);
    }
    // A heat-supply unit after those of the list is not one of the supply.
    {
        qeltest::DefaultProjectRun f(1);
        qel::heat::Primärenergi &supply = *f.heatSupply;
        supply.Unit(supply.UnitNr + 1, supply.NewUnit());
        supply.Unit(supply.UnitNr + 1)->MaxPower = -1;
        EXPECT_EQ(named(f), "");
        ++supply.UnitNr;
        const std::string unit = "HeatSupply.Unit(" + std::to_string(supply.UnitNr) + ").MaxPower = -1e+30";
        supply.Unit(supply.UnitNr)->MaxPower = -1e30f;
        EXPECT_NE(named(f).find(unit), std::string::npos) << named(f);
        // The first unit too, and what the table holds after the units when some are passed over.
        ASSERT_LT(supply.UnitNr, qel::heat::Primärenergi::kMaxUnits);
        supply.Unit(1)->MaxPower = -2e9f;
        f.um.setArea_Bridge_Nr(1);
        f.um.setArea_Bridge_Uvalue(1, 1e30f);
        for (const char *field :
             {"HeatSupply.Unit(1).MaxPower = -2e+09", "UmData.Area_Bridge_Uvalue(1) = 1e+30"})
            EXPECT_NE(named(f).find(field), std::string::npos) << field << " not in: " << named(f);
    }
    // The office's first unit has no heater chosen and holds 0; an ordinary heater serving the building
    // at 0 would buy without end, and the run does not start.
    {
        qeltest::DefaultProjectRun f(1);
        qel::heat::PrimärEnergiUnits &u = *f.heatSupply->Unit(1);
        ASSERT_EQ(u.Efficiency, 0);
        EXPECT_EQ(named(f), "");
        u.Heater_TypeNr = 1;
        EXPECT_NE(named(f).find("HeatSupply.Unit(1).Efficiency = 0 (0, 10]"), std::string::npos) << named(f);
        // Delivered heat per energy of fuel has no bound of 1: an electric heat pump given by its COP, a
        // condensing boiler above 1. Beyond 10 no unit delivers.
        u.Energy = 1;
        u.Efficiency = 3;
        EXPECT_EQ(named(f), "");
        u.Efficiency = 10.5f;
        EXPECT_NE(named(f).find("HeatSupply.Unit(1).Efficiency = 10.5"), std::string::npos) << named(f);
        u.Energy = 0;
        u.Efficiency = 0.9f;
        // Nor on a fuel without energy: 0.9 × 0 kWh of heat per unit bought.
        EXPECT_NE(named(f).find("HeatSupply.Unit(1).Energy = 0 ("), std::string::npos) << named(f);
        u.Energy = 1;
        EXPECT_EQ(named(f), "");
    }
    // A count below 0 frees no field of another kind.
    {
        qeltest::DefaultProjectRun f(1);
        f.project->Qe_Antal_ExtraEl = -3;
        f.project->Qe_Leaking = -2;
        f.hotWater->HeatBalance = 150;
        EXPECT_NE(named(f).find("Qe_Leaking = -2"), std::string::npos) << named(f);
        EXPECT_NE(named(f).find("HeatBalance = 150"), std::string::npos) << named(f);
    }
}

// Sun data with one collector-horizon factor of its own; every other factor 1 (no shading).
class CollectorFactor : public qel::heat::SolarDataSource {
public:
    float CalcSunAngleFactor(int, int, float) const override { return 0; }
    std::int16_t windowHorizonActual() const override { return 1; }
    float ShadingFactors(qel::heat::HorizonSource source, int kind, int direction,
                         int period) const override {
        const bool own =
            source == qel::heat::HorizonSource::Collectors && kind == 2 && direction == 4 && period == 2;
        return own ? value : 1;
    }
    float lowControlTemp() const override { return 10; }
    float highControlTemp() const override { return 25; }
    float value = 1;
};

// The horizon factors the run reads, 0 (all shaded) to 1 (none): the windows' always, the collectors'
// while a unit of the supply uses them.
TEST(InputRangeCheck, TheHorizonFactorsTheRunReadsAreShares) {
    const auto named = [](qel::RunInputs in) {
        const std::optional<qel::RunOutcome> refusal = qel::RefuseOutOfRangeInputs(in);
        return refusal ? failureText(*refusal, textOf) : std::string();
    };
    qeltest::DefaultProjectRun f(1);
    CollectorFactor sun;
    f.heatRun.in.solar = &sun;
    for (const float edge : {0.0f, 1.0f}) {
        f.horizon.ShadingFactors(1, 2, 1) = edge;
        sun.value = edge;
        qel::RunInputs in = f.inputs();
        in.unitHorizonUse = {2};
        EXPECT_EQ(named(in), "") << edge;
    }
    f.horizon.ShadingFactors(1, 2, 1) = 1.5f;
    const qel::RunOutcome out = f.run();
    ASSERT_EQ(out.status, RunStatus::Failed);
    EXPECT_EQ(failureText(out, textOf), "<2743>ShadingWindow.ShadingFactors(1, 2, 1) = 1.5 [0, 1]");

    f.horizon.ShadingFactors(1, 2, 1) = 1;
    sun.value = -0.5f;
    qel::RunInputs in = f.inputs();
    EXPECT_EQ(named(in), ""); // no unit uses the collectors' horizon
    in.unitHorizonUse = {0, 1};
    EXPECT_EQ(named(in), "");
    in.unitHorizonUse = {1, 2};
    EXPECT_EQ(named(in), "<2743>ShadingCollector.ShadingFactors(2, 4, 2) = -0.5 [0, 1]");
}

// A run after one that checked its inputs looks at them again when only a collector factor changed.
TEST(InputRangeCheck, ACollectorFactorChangedSinceTheLastRunIsChecked) {
    qeltest::DefaultProjectRun f(1);
    CollectorFactor sun;
    f.heatRun.in.solar = &sun;
    const auto run = [&] {
        qel::RunInputs in = f.inputs();
        in.unitHorizonUse = {2};
        return qel::RunCalculation(in, *f.state, f.options);
    };
    ASSERT_NE(run().status, RunStatus::Failed);
    sun.value = 1.25f;
    const qel::RunOutcome out = run();
    ASSERT_EQ(out.status, RunStatus::Failed);
    EXPECT_EQ(failureText(out, textOf), "<2743>ShadingCollector.ShadingFactors(2, 4, 2) = 1.25 [0, 1]");
}

// Every key of both day types is looked at, those at the ends of the key ranges too; a fan's schedule
// is a share of its flow, 0 to 1.
TEST(InputRangeCheck, TheScheduleOfEveryKeyIsHeldToItsRange) {
    struct Case {
        int day, kind, season, room;
        int row, column;
        float value;
        std::string named;
    };
    const Case cases[] = {
        {1, 0, 1, 0, 1, 1, 1.5f, "LShema(1, 0, 1, 0).Mat(1, 1) = 1.5 [0, 1]"},
        {2, 3, 2, 100, 2, 1, -1, "LShema(2, 3, 2, 100).Mat(2, 1) = -1 [0, 200]"},
        {2, -1, 1, 0, 1, 0, 2000, "LShema(2, -1, 1, 0).Mat(1, 0) = 2000 [0, 1440] min"},
        {1, 2, 2, 57, 2, 0, 400, "LShema(1, 2, 2, 57).Mat(2, 0) = 400 (>= 480 min)"},
    };
    for (const Case &c : cases) {
        qeltest::DefaultProjectRun f(2);
        twoSwitches(f, c.day, c.kind, c.season, c.room).Mat(c.row, c.column) = c.value;
        const std::optional<qel::RunOutcome> refusal = qel::RefuseOutOfRangeInputs(f.inputs());
        ASSERT_TRUE(refusal.has_value()) << c.named;
        EXPECT_NE(failureText(*refusal, textOf).find(c.named), std::string::npos)
            << c.named << " not in: " << failureText(*refusal, textOf);
    }
}

TEST(InputRangeCheck, ASwitchScheduleWithinTheDayRuns) {
    qeltest::DefaultProjectRun f(0);
    lighting(f);
    EXPECT_FALSE(qel::RefuseOutOfRangeInputs(f.inputs()).has_value());
}

} // namespace
