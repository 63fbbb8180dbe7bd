// The run's results after each day type and at the end, through the run driver: weekday and holiday
// weighted into the week, the day types combined, the months against the year, the day-type copies of the
// class powers that the year's design powers come from, and the compliance flows.
#include "engine/run_results.h"

#include "climate/climate_tables.h"
#include "common/prompt.h"
#include "construction/um_class.h"
#include "engine/run_driver.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "results/resultat_class.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qel;
using C = ComponentId;

class FixedClock : public Clock {
public:
    std::chrono::system_clock::time_point now() const override {
        return std::chrono::system_clock::time_point{} + std::chrono::hours(1000);
    }
};

struct NumberTexts : UserTexts {
    std::string Strings(std::int16_t n) const override { return std::to_string(n); }
};

// What the stand-in flow calculation books, per unit u = month + day part: gains of 11 u (the radiator's
// 4 u the sum of building and secondary heat) and losses of 11 u, so the balance closes.
struct Booking {
    UnitKey key;
    float perUnit;
};
const Booking kBookings[] = {
    {UnitKey{C::HeatRad, 0, 0}, 4},
    {UnitKey{C::BuildingHeat, 0, 0}, 3},
    {UnitKey{C::SecHeat, 0, 0}, 1},
    {UnitKey{C::HeatBatt, 0, 0}, 2},
    {UnitKey{C::SolarPart, 0, 0}, 1},
    {UnitKey{C::PersonPart, 0, 0}, 1},
    {UnitKey{C::FanPart, 0, 0}, 1},
    {UnitKey{C::AuxPart, 0, 0}, 1},
    {UnitKey{C::LightPart, 0, 0}, 1},
    {UnitKey{C::CoolBatt, 0, 0}, 1},
    {UnitKey{C::CoolMachEl, 0, 0}, 0.5f},
    {UnitKey{C::Transmission, 1, 2}, 1},
    {UnitKey{C::Transmission, 1, 3}, 1},
    {UnitKey{C::Transmission, 1, 4}, 0.5f},
    {UnitKey{C::Transmission, 1, 5}, 0.5f},
    {UnitKey{C::Transmission, 1, 6}, 3},
    {UnitKey{C::Transmission, 1, 7}, 0.5f},
    {UnitKey{C::Transmission, 1, 8}, 0.5f},
    {UnitKey{C::Transmission, 1, 9}, 0.5f},
    {UnitKey{C::Transmission, 1, 10}, 0.5f},
    {UnitKey{C::Transmission, 1, 11}, 2},
    {UnitKey{C::Transmission, 1, 16}, 1},
    {UnitKey{C::Transmission, 1, 22}, 1},
    {UnitKey{C::Transmission, 1, 23}, 1},
    {UnitKey{C::Transmission, 1, 24}, 2},
    {UnitKey{C::Transmission, 1, 1}, 1},
    {UnitKey{C::Vent, 1, 0}, 1},
};

// A run of a small house whose flow calculation is a stand-in that books kBookings times the day type's
// scale into the result and the day type's months, and a building heat of scale x (10 - class/2) W/m².
struct ResultRun {
    ResultRun() {
        Project &p = *project;
        p.Qe_Totalyta = 100;
        p.Qe_Roof(0) = 100;
        p.Qe_Roof(1) = 0.05f;
        p.Qe_Roof(2) = 0.2f;
        for (int f = 0; f <= 3; ++f) {
            p.Qe_Wall(f, 0) = 50;
            p.Qe_Wall(f, 1) = 0.05f;
            p.Qe_Wall(f, 2) = 0.3f;
        }
        p.Qe_Floor(0) = 100;
        p.Qe_Floor(3) = 1;
        p.Qe_Systemval(1) = p.Qe_Systemval(2) = 1;
        p.Qe_SupplyAirTemp_high(1) = p.Qe_SupplyAirTemp_high(2) = 18;
        p.Qe_CoolFactor(1) = p.Qe_CoolFactor(2) = 2;
        for (int part = 0; part <= 10; ++part)
            for (int m = 0; m <= 12; ++m)
                p.MonthRunFactor(part, m) = 1;
        p.QVV.Ene(0) = 20;
        p.QVV.Eff(1) = 2;
        p.QVV.Eff(2) = 1;
        p.QVV.HotWaterFord = 40;
        hotWater.QVV.Ene.at(0) = 20;
        hotWater.QVV.Eff.at(1) = 2;
        hotWater.QVV.Eff.at(2) = 1;
        hotWater.HotWaterFord = 40;
        for (int d = 1; d <= 2; ++d) {
            p.Lv_MinTillatenTemp(d, 1) = 21;
            p.Lv_MinTillatenTemp(d, 2) = 15;
            p.Lv_MaxTillatenTemp(d, 1) = p.Lv_MaxTillatenTemp(d, 2) = 26;
            p.Lv_BörTemp(d, 1) = p.Lv_BörTemp(d, 2) = 21;
        }
        for (int k = 1; k <= 5; ++k)
            for (int c = -20; c <= 20; ++c) {
                climate->TempLevelHours[1][k][c] = static_cast<std::int16_t>(10 * k + c + 20);
                climate->TempLevelHours[2][k][c] = static_cast<std::int16_t>(20 * k + 1);
            }
        for (int row = 0; row <= 40; ++row) {
            climate->ClimateTempTable[1][row] = climate->ClimateTempTable[2][row] = 10;
            climate->ClimateTempTable[3][row] = climate->ClimateTempTable[4][row] = -10;
        }
        shareTable.fill(50);

        steps.BeginRunResults = [this](RunContext &) { store.WeekResult().res().SetNew(); };
        steps.Df_MainFlowCalc = [this](RunContext &ctx) { flow(ctx); };
        steps.DayTypeResults = [this](RunContext &ctx) { DayTypeResults(ctx, context, {}); };
        steps.EndOfRunSums = [this](RunContext &ctx) { EndOfRunSums(ctx, context); };
        steps.BalanceSteps = [this](RunContext &ctx) { BalanceSteps(ctx, context); };
        options.steps = &steps;
    }

    void flow(RunContext &ctx) {
        const int d = ctx.USERDAY_I;
        const float scale = d == 1 ? weekdayScale : holidayScale;
        ResultatClass &R = store.Resultat();
        R.SetNew();
        for (int m = 0; m <= 12; ++m)
            store.ResultatByMonth(d, m).SetNew();
        for (const Booking &b : kBookings)
            for (int m = 1; m <= 12; ++m)
                for (int part = 1; part <= 2; ++part) {
                    const float e = b.perUnit * static_cast<float>(m + part) * scale;
                    for (FysikalClass *q : {&store.ResultatByMonth(d, m).get(b.key), &R.get(b.key)}) {
                        q->setEne(part, q->Ene(part) + e);
                        q->setEne(0, q->Ene(1) + q->Ene(2));
                        q->setEff(part, b.perUnit * scale);
                        q->setMaxeff(part, b.perUnit * scale);
                    }
                }
        // The radiator's energy of the day type is set, not added: a new day type does not clear it.
        for (int part = 0; part <= 2; ++part)
            R.HeatRad().setEne(part, R.BuildingHeat().Ene(part) + R.SecHeat().Ene(part));
        auto &H = ctx.state.coils.HeatPowerByClass;
        for (int part = 1; part <= 2; ++part)
            for (int t = -100; t <= 100; ++t)
                H(2, part, t) = scale * (10.0f - static_cast<float>(t) / 2.0f);
    }

    // The stand-in flow calculation, then plant (what a test puts into the state after it).
    void afterFlow(std::function<void(RunContext &)> plant) {
        steps.Df_MainFlowCalc = [this, plant = std::move(plant)](RunContext &ctx) {
            flow(ctx);
            plant(ctx);
        };
    }

    RunOutcome run() {
        RunInputs in{.project = *project,
                     .climate = *climate,
                     .SolLastArray = solLast,
                     .SolarDayShareTable = shareTable,
                     .UmData = um,
                     .Resultat = &store.Resultat()};
        return RunCalculation(in, *state, options);
    }

    NumberTexts texts;
    RecordingPrompt prompt;
    ResultStore store{texts, prompt};
    std::unique_ptr<RunTableInputs> runTables = std::make_unique<RunTableInputs>();
    std::unique_ptr<ClimateHourInputs> hours = std::make_unique<ClimateHourInputs>();
    OperatingPeriodInputs periods;
    std::unique_ptr<ResultProjectInputs> projectInputs = std::make_unique<ResultProjectInputs>();
    std::unique_ptr<ResultHotWaterInputs> hotWaterInputs = std::make_unique<ResultHotWaterInputs>();
    ResultHotWaterInputs &hotWater = *hotWaterInputs;
    ResultOptions resultOptions;
    ResultContext results{store, *runTables, *hours, periods, *projectInputs, hotWater, resultOptions};
    ResultContext *context = &results; // nullptr: a run that keeps no results

    std::unique_ptr<Project> project = std::make_unique<Project>();
    std::unique_ptr<ClimateTables> climate = std::make_unique<ClimateTables>();
    SolLastStorageTable solLast{};
    SolarDayShareTableArray shareTable;
    UmClass um;
    std::unique_ptr<EngineState> state = std::make_unique<EngineState>();
    FixedClock clock;
    RunSteps steps;
    RunOptions options{clock};
    float weekdayScale = 1;
    float holidayScale = 1;
};

enum class Split { None, Users, Air, HotWaterOnly };

void setSplit(Project &p, Split s) {
    p.UserWeekdayHolidaySplit = s == Split::Users ? 1 : 0;
    p.AirWeekdayHolidaySplit = s == Split::Air ? 1 : 0;
    p.HotWaterWeekdayHolidaySplit = s == Split::HotWaterOnly ? 1 : 0;
}

// Relative to the size of the value: the sums are single precision.
void expectClose(double actual, double expected, const std::string &what) {
    EXPECT_NEAR(actual, expected, 2e-5 * std::max(1.0, std::fabs(expected))) << what;
}

// Every energy of the run's result and the year set, for the components the stand-in books and the
// supply steps form from them; and the year's totals.
const C kCompared[] = {C::BuildingHeat, C::SecHeat,   C::HeatRad,   C::HeatBatt, C::SolarPart,  C::PersonPart,
                       C::FanPart,      C::AuxPart,   C::LightPart, C::CoolBatt, C::CoolMachEl, C::CoolMach,
                       C::CoolTotal,    C::TotalHeat, C::ElTotal,   C::HotWater, C::ExtraEl};
const UnitKey kLosses[] = {{C::Transmission, 1, 6}, {C::Transmission, 1, 11}, {C::Transmission, 1, 24},
                           {C::Transmission, 1, 1}, {C::Transmission, 1, 21}, {C::Vent, 1, 0}};

TEST(RunResults, ASplitWithTheSameWeekdayAndHolidayGivesTheUnsplitResult) {
    ResultRun plain;
    ASSERT_NE(plain.run().status, RunStatus::Failed);
    ResultatClass &base = plain.store.Resultat();
    ASSERT_GT(base.BuildingHeat().Ene(0), 0.0f);

    // Split, weekday and holiday scales, and the factor on the unsplit energies of the components the
    // day types book (hot water and its totals aside).
    struct Case {
        Split split;
        float weekday;
        float holiday;
        double factor;
    };
    const Case cases[] = {
        {Split::Users, 1, 1, 1.0},
        {Split::Air, 1, 1, 1.0},
        {Split::Users, 1, 2, 9.0 / 7.0}, // 5/7 + 2/7 x 2
        {Split::HotWaterOnly, 1, 1, 5.0 / 7.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.split));
        SCOPED_TRACE(c.holiday);
        ResultRun r;
        setSplit(*r.project, c.split);
        r.weekdayScale = c.weekday;
        r.holidayScale = c.holiday;
        const RunOutcome out = r.run();
        ASSERT_NE(out.status, RunStatus::Failed);
        ResultatClass &R = r.store.Resultat();
        for (C id : {C::BuildingHeat, C::SecHeat, C::HeatRad, C::HeatBatt, C::SolarPart, C::PersonPart,
                     C::FanPart, C::AuxPart, C::LightPart, C::CoolBatt, C::CoolMachEl, C::CoolMach})
            for (int i = 0; i <= 2; ++i)
                expectClose(R.component(id).Ene(i), c.factor * base.component(id).Ene(i),
                            "component " + std::to_string(int(id)) + " index " + std::to_string(i));
        for (const UnitKey &key : kLosses)
            expectClose(R.get(key).Ene(0), c.factor * base.get(key).Ene(0),
                        "loss unit " + std::to_string(key.index2));
        // Hot water does not depend on the day types.
        expectClose(R.HotWater().Ene(0), base.HotWater().Ene(0), "hot water");
        if (c.factor != 1.0)
            continue;
        // The same inputs: the same design powers, and the same year set and months of day type 1.
        for (C id : kCompared) {
            EXPECT_FLOAT_EQ(R.component(id).Eff(0), base.component(id).Eff(0)) << int(id);
            for (int m = 0; m <= 12; ++m)
                expectClose(r.store.ResultatByMonth(1, m).component(id).Ene(0),
                            plain.store.ResultatByMonth(1, m).component(id).Ene(0),
                            "component " + std::to_string(int(id)) + " month " + std::to_string(m));
        }
    }
}

// Without monthly operating periods the twelve months of day type 1 sum to its year set, and the year
// set agrees with the run's result; the component identities hold.
TEST(RunResults, TheTwelveMonthsSumToTheYear) {
    for (Split split : {Split::None, Split::Users}) {
        SCOPED_TRACE(static_cast<int>(split));
        ResultRun r;
        setSplit(*r.project, split);
        r.holidayScale = 3;
        ASSERT_NE(r.run().status, RunStatus::Failed);
        ResultStore &s = r.store;
        ResultatClass &Y = s.ResultatByMonth(1, 0);
        for (C id : kCompared)
            for (int i = 0; i <= 2; ++i) {
                double sum = 0;
                for (int m = 1; m <= 12; ++m)
                    sum += s.ResultatByMonth(1, m).component(id).Ene(i);
                const std::string what =
                    "component " + std::to_string(int(id)) + " index " + std::to_string(i);
                expectClose(sum, Y.component(id).Ene(i), what);
                expectClose(Y.component(id).Ene(i), s.Resultat().component(id).Ene(i), what);
            }
        for (const UnitKey &key : kLosses) {
            double sum = 0;
            for (int m = 1; m <= 12; ++m)
                sum += s.ResultatByMonth(1, m).get(key).Ene(0);
            expectClose(sum, s.Resultat().get(key).Ene(0), "loss unit " + std::to_string(key.index2));
        }
        ResultatClass &R = s.Resultat();
        expectClose(R.HeatRad().Ene(0), double(R.BuildingHeat().Ene(0)) + R.SecHeat().Ene(0), "HeatRad");
        expectClose(R.TotalHeat().Ene(0),
                    double(R.HeatRad().Ene(0)) + R.HeatBatt().Ene(0) + R.HotWater().Ene(0), "TotalHeat");
        expectClose(R.CoolMach().Ene(0), 2.0 * R.CoolMachEl().Ene(0), "CoolMach");
        EXPECT_TRUE(r.state->supplyEnergy.SupplyBalanceDone);
    }
}

// Without a result store the run still completes and keeps its day-type copies.
TEST(RunResults, ARunWithoutAResultStoreKeepsItsCopies) {
    ResultRun r;
    r.context = nullptr;
    r.steps.BeginRunResults = nullptr;
    r.steps.Df_MainFlowCalc = [&r](RunContext &ctx) { ctx.state.coils.HeatPowerByClass(2, 1, 4) = 6; };
    r.store.Resultat().LightPart().setEne(1, 123);
    const RunOutcome out = r.run();
    EXPECT_EQ(out.status, RunStatus::Completed);
    EXPECT_FLOAT_EQ(r.state->dayTables.DayTypeHeatTables(1, kHeatPowerBuilding, 1, 4), 6.0f);
    EXPECT_FLOAT_EQ(r.store.Resultat().LightPart().Ene(1), 123.0f); // the store untouched
}

// The copies put building heat at 2 and secondary heat at 3, and the year's design powers read them so:
// the largest magnitude, the first of equal magnitudes.
TEST(RunResults, DayTypeCopiesFeedTheYearsDesignPowers) {
    auto s = std::make_unique<EngineState>();
    CoilTables &coils = s->coils;
    struct Cell {
        int k; // HeatPowerByClass: -1 recovery, 0 coil, 1 secondary, 2 building
        int part;
        int t;
        float power;
        int copied; // DayTypeHeatTables component
    };
    const Cell cells[] = {
        {2, 1, -10, -5, kHeatPowerBuilding}, {2, 1, 0, 3, kHeatPowerBuilding},
        {2, 1, 10, 5, kHeatPowerBuilding},   {1, 2, -20, 7, kHeatPowerSecondary},
        {0, 1, 30, 4, kHeatPowerCoil},       {-1, 2, -30, 9, kHeatPowerRecovery},
    };
    for (const Cell &c : cells)
        coils.HeatPowerByClass(c.k, c.part, c.t) = c.power;
    coils.CoolingByClass(1, 20)[2] = 6;
    coils.CoolingByClass(2, 25)[3] = 1.5f;
    UnitBookedEnergyTable booked{};
    booked(25, 6, 2, 100) = 8;
    DayTypeCopies(2, coils, &booked, s->dayTables);
    for (const Cell &c : cells)
        EXPECT_FLOAT_EQ(s->dayTables.DayTypeHeatTables(2, c.copied, c.part, c.t), c.power) << c.k;
    EXPECT_FLOAT_EQ(s->dayTables.DayTypeHeatTablesV(2, 0, 1, 20), 6.0f);
    EXPECT_FLOAT_EQ(s->dayTables.DayTypeHeatTablesV(2, 1, 2, 25), 1.5f);
    ASSERT_TRUE(s->dayTables.PowerByUse);
    EXPECT_FLOAT_EQ((*s->dayTables.PowerByUse)(2, 25, 6, 2, 100), 8.0f);

    NumberTexts texts;
    RecordingPrompt prompt;
    ResultStore store{texts, prompt};
    auto project = std::make_unique<Project>();
    project->Qe_Totalyta = 100;
    project->Qe_Systemval(1) = project->Qe_Systemval(2) = 1;
    project->Qe_SupplyAirTemp_high(1) = project->Qe_SupplyAirTemp_high(2) = 18;
    SupplyEnergyInputs in{*project};
    const SupplyBalanceTables tables{
        s->dayTables.DayTypeHeatTables, s->dayTables.DayTypeHeatTablesV, -100, 100, true, false};
    ASSERT_TRUE(CalcSupplyEnergyBalance(store.Resultat(), in, tables, s->supplyEnergy, s->diagnostics));
    ResultatClass &Y = store.Resultat();
    EXPECT_FLOAT_EQ(Y.BuildingHeat().Eff(1), -5.0f);
    EXPECT_FLOAT_EQ(Y.SecHeat().Eff(2), 7.0f);
    EXPECT_FLOAT_EQ(Y.HeatBatt().Eff(1), 4.0f);
    EXPECT_FLOAT_EQ(Y.HeatHX().Eff(2), 9.0f);
    EXPECT_FLOAT_EQ(Y.CoolBatt().Eff(1), 6.0f);
}

// The compliance flows of the week: 5/7 of the weekday's and 2/7 of the holiday's; the hours stay.
TEST(RunResults, ComplianceFlowsOfTheWeek) {
    auto s = std::make_unique<DayTypeTableState>();
    ComplianceFlowTable weekday{};
    weekday[0] = 7;
    weekday[3] = 14;
    weekday[6] = 21;
    weekday[1] = 100;
    WeighComplianceFlows(1, weekday, *s);
    EXPECT_FLOAT_EQ(weekday[0], 7.0f); // the weekday's own stay until the holiday
    ComplianceFlowTable holiday{};
    holiday[0] = 14;
    holiday[6] = 7;
    holiday[1] = 50;
    WeighComplianceFlows(2, holiday, *s);
    EXPECT_FLOAT_EQ(holiday[0], 9.0f);  // 5 + 4
    EXPECT_FLOAT_EQ(holiday[3], 10.0f); // 10 + 0
    EXPECT_FLOAT_EQ(holiday[6], 17.0f); // 15 + 2
    EXPECT_FLOAT_EQ(holiday[1], 50.0f);
}

// Part-of-year runs: the year set of the day type is the sum of its months, its earlier content gone.
TEST(RunResults, SumMonthResultsReplacesTheYearByItsMonths) {
    ResultRun r;
    ResultStore &s = r.store;
    s.ResultatByMonth(2, 0).LightPart().setEne(1, 1000);
    for (int m = 1; m <= 12; ++m) {
        s.ResultatByMonth(2, m).LightPart().setEne(1, static_cast<float>(m));
        s.ResultatByMonth(2, m).LightPart().setEne(2, 1);
    }
    RunInputs in{.project = *r.project,
                 .climate = *r.climate,
                 .SolLastArray = r.solLast,
                 .SolarDayShareTable = r.shareTable,
                 .UmData = r.um};
    RunContext ctx{in, *r.state, 2};
    SumMonthResults(ctx, &r.results);
    EXPECT_FLOAT_EQ(s.ResultatByMonth(2, 0).LightPart().Ene(1), 78.0f);
    EXPECT_FLOAT_EQ(s.ResultatByMonth(2, 0).LightPart().Ene(0), 90.0f);
}

} // namespace

// The units' bookings reach PowerByUse of their day type, and a copy of fewer units than the copy before
// leaves no cell of the units it no longer writes; a fresh start in between takes the cells of the state
// before as its room and still shows only the new copy.
TEST(RunResults, DayTypeCopiesOfFewerUnitsLeaveNothingOfTheUnitsBefore) {
    struct Copy {
        std::int16_t d;
        int units;       // the units 1..units of the bookings hold cells
        bool freshStart; // the state is started afresh before the copy
    };
    const Copy copies[] = {{1, 5, false}, {2, 3, false}, {1, 2, false},  {2, 4, true},
                           {1, 1, false}, {1, 0, true},  {2, 25, false}, {2, 2, false}};
    auto s = std::make_unique<EngineState>();
    // What each day type's cells must hold: the last copy of that day type since the last fresh start,
    // or nothing.
    std::array<int, 3> shown{};
    std::array<float, 3> value{};
    for (std::size_t n = 0; n < std::size(copies); ++n) {
        const Copy &c = copies[n];
        SCOPED_TRACE(n);
        if (c.freshStart) {
            startAfresh(*s);
            shown = {};
        }
        auto booked = std::make_unique<UnitBookedEnergyTable>();
        const float v = static_cast<float>(n + 1);
        for (int j = 1; j <= c.units; ++j)
            for (int k : {1, 6})
                for (int p : {1, 2})
                    for (int t : {-100, 0, 100})
                        (*booked)(j, k, p, t) = v * static_cast<float>(j);
        DayTypeCopies(c.d, s->coils, booked.get(), s->dayTables, c.units);
        shown[static_cast<std::size_t>(c.d)] = c.units;
        value[static_cast<std::size_t>(c.d)] = v;
        ASSERT_TRUE(s->dayTables.PowerByUse);
        const PowerByUseTable &table = *s->dayTables.PowerByUse;
        int wrong = 0;
        for (int d = 1; d <= 2; ++d)
            for (int j = 1; j <= 26; ++j)
                for (int k = 1; k <= 6; ++k)
                    for (int p = 1; p <= 2; ++p)
                        for (int t = -100; t <= 100; ++t) {
                            const bool booking = j <= shown[static_cast<std::size_t>(d)] &&
                                                 (k == 1 || k == 6) && (t == -100 || t == 0 || t == 100);
                            const float want =
                                booking ? value[static_cast<std::size_t>(d)] * static_cast<float>(j) : 0.0f;
                            if (table(d, j, k, p, t) != want && ++wrong <= 5)
                                ADD_FAILURE() << "day type " << d << " unit " << j << " quantity " << k
                                              << " day part " << p << " class " << t << ": "
                                              << table(d, j, k, p, t) << ", not " << want;
                        }
        EXPECT_EQ(wrong, 0);
    }
}

// After the balance steps the state knows the classes its balance parts hold: from the lowest to the
// highest class in which any of rows 1 to 20 of any day part holds a bit that is not 0 (a -0 too); row 0
// does not count. Checked against a scan of every cell, with parts planted where the steps leave them.
TEST(RunResults, TheBalanceStepsTellTheClassesThePartsHold) {
    struct Cell {
        int p, j, t;
        float value;
    };
    struct Case {
        const char *name;
        std::vector<Cell> cells;
        int first; // the lowest class held
    };
    const Case cases[] = {
        {"row 20 of the night part", {{2, 20, -60, 5.0f}}, -60},
        {"a -0 below it", {{2, 20, -60, 5.0f}, {1, 19, -80, -0.0f}}, -80},
        {"row 0 does not count", {{2, 20, -60, 5.0f}, {0, 0, -90, 7.0f}}, -60},
        {"the lowest class, row 18 of the whole day", {{0, 18, -100, 1e-30f}, {2, 20, 99, 1.0f}}, -100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResultRun r;
        r.afterFlow([&c](RunContext &ctx) {
            for (const Cell &cell : c.cells)
                settledHeatBalance(ctx.state).TempClassPartEnergy(cell.p, cell.j, cell.t) = cell.value;
        });
        ASSERT_NE(r.run().status, RunStatus::Failed);
        ClassSpan held;
        for (int p = 0; p <= 2; ++p)
            for (int j = 1; j <= 20; ++j)
                for (int t = -100; t <= 101; ++t) {
                    const float v = r.state->heatBalance.TempClassPartEnergy(p, j, t);
                    if (v != 0.0f || std::signbit(v))
                        held.take(t);
                }
        const ClassSpan written = r.state->heatBalanceWritten;
        EXPECT_EQ(written.first, held.first);
        EXPECT_EQ(written.last, held.last);
        EXPECT_EQ(written.first, c.first);
    }
}

// The balance by class works on the result tables; after the balance steps the state's balance parts and
// hours are those tables bit for bit, and its classes held are a scan of every cell. Parts are planted so
// that a row is scaled within its classes, a row of the wrong sign is scaled whole (its 0s become -0), and
// an item without class values gets the extra slot.
TEST(RunResults, TheBalanceStepsLeaveTheStateTheResultTables) {
    struct Case {
        const char *name;
        bool reversed; // the solar gains' class values negative: a negative scale
    };
    const Case cases[] = {{"scaled within the classes", false}, {"a row scaled whole", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResultRun r;
        r.afterFlow([&c](RunContext &ctx) {
            ClassPartEnergyTable &parts = settledHeatBalance(ctx.state).TempClassPartEnergy;
            for (int p = 0; p <= 2; ++p)
                for (int t = -10; t <= 10; ++t) {
                    parts(p, 1, t) = 0.5f + 0.01f * static_cast<float>(t);
                    parts(p, 3, t) = c.reversed ? -0.2f : 0.2f;
                    parts(p, 20, t) = 1.0f;
                }
            // The whole day's hours are the balance step's to form.
            for (int t = -100; t <= 100; ++t)
                ctx.state.dayTables.TempClassEnergy[0][t] = -1.0f;
        });
        ASSERT_NE(r.run().status, RunStatus::Failed);
        const ClassPartEnergyTable &parts = r.state->heatBalance.TempClassPartEnergy;
        const RunTableInputs &tables = *r.runTables;
        int different = 0;
        ClassSpan held;
        for (int p = 0; p <= 2; ++p) {
            for (int t = -100; t <= 100; ++t) {
                const float mine = r.state->dayTables.TempClassEnergy[p][t];
                const float theirs = tables.TempClassEnergy[p][t];
                if (std::memcmp(&mine, &theirs, sizeof mine) != 0 && ++different <= 5)
                    ADD_FAILURE() << "hours of day part " << p << " class " << t;
            }
            for (int j = 0; j <= 20; ++j)
                for (int t = -100; t <= 101; ++t) {
                    const float mine = parts(p, j, t);
                    const float theirs = tables.TempClassPartEnergy.at(p).at(j).at(t);
                    if (std::memcmp(&mine, &theirs, sizeof mine) != 0 && ++different <= 5)
                        ADD_FAILURE() << "day part " << p << " row " << j << " class " << t << ": " << mine
                                      << ", not " << theirs;
                    if (j >= 1 && (mine != 0.0f || std::signbit(mine)))
                        held.take(t);
                }
        }
        EXPECT_EQ(different, 0);
        EXPECT_EQ(r.state->heatBalanceWritten.first, held.first);
        EXPECT_EQ(r.state->heatBalanceWritten.last, held.last);
        // The planted heating was scaled, and the reversed solar row's 0s became -0.
        EXPECT_NE(parts(1, 1, 0), 0.5f);
        EXPECT_EQ(held.first, c.reversed ? -100 : -10);
        EXPECT_EQ(held.last, 101); // the ventilation's energy, without class values
        EXPECT_NE(tables.TempClassEnergy[0][0], 0.0f);
    }
}
