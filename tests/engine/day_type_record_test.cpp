// The run's record of the day types it computed, beside the cells it wrote: the holiday's cells that a
// run of the weekday alone leaves behind are an older run's, and the record says so.
#include "engine/run_fixture.h"
#include "heatsupply/primar_energi.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;

struct RecordCase {
    std::int16_t userSplit, airSplit, hotWaterSplit;
    bool holiday; // computed
};

TEST(DayTypeRecord, TheRunRecordsTheDayTypesItComputed) {
    // Only the users' and the air system's switches make the run compute the holiday.
    const RecordCase cases[] = {{0, 0, 0, false}, {1, 0, 0, true}, {0, 1, 0, true}, {0, 0, 1, false}};
    for (const RecordCase &c : cases) {
        SCOPED_TRACE(c.userSplit * 100 + c.airSplit * 10 + c.hotWaterSplit);
        qeltest::DefaultProjectRun f(0);
        f.project->UserWeekdayHolidaySplit = c.userSplit;
        f.project->AirWeekdayHolidaySplit = c.airSplit;
        f.project->HotWaterWeekdayHolidaySplit = c.hotWaterSplit;
        ASSERT_NE(f.run().status, RunStatus::Failed);
        EXPECT_TRUE(f.store.DayTypesComputed[1]);
        EXPECT_EQ(f.store.DayTypesComputed[2], c.holiday);
        EXPECT_TRUE(f.state->dayTables.PowerByUseDayTypes[1]);
        EXPECT_EQ(f.state->dayTables.PowerByUseDayTypes[2], c.holiday);
    }
}

TEST(DayTypeRecord, AWeekdayRunAfterAHolidayRunLeavesItsHolidayCellsUnrecorded) {
    qeltest::DefaultProjectRun f(0);
    f.project->UserWeekdayHolidaySplit = 1;
    ASSERT_NE(f.run().status, RunStatus::Failed);
    const float holidaySolar = f.store.PersolData.at(2).at(8).at(1);
    ASSERT_GT(holidaySolar, 0.0f);
    f.project->UserWeekdayHolidaySplit = 0;
    ASSERT_NE(f.run().status, RunStatus::Failed);
    // The holiday's cells stay as the split run left them; only the record tells they are stale.
    EXPECT_EQ(f.store.PersolData.at(2).at(8).at(1), holidaySolar);
    EXPECT_TRUE(f.store.DayTypesComputed[1]);
    EXPECT_FALSE(f.store.DayTypesComputed[2]);
    EXPECT_FALSE(f.state->dayTables.PowerByUseDayTypes[2]);
}

TEST(DayTypeRecord, AFreshRunAfterAHolidayRunShowsTheUnitPowersOfANewState) {
    // The weekday-only run starts afresh (its inputs differ): it shows what it shows on a new state, no
    // holiday cells of the split run before, and unit 26 as nothing.
    qeltest::DefaultProjectRun f(0);
    f.project->UserWeekdayHolidaySplit = 1;
    ASSERT_NE(f.run().status, RunStatus::Failed);
    ASSERT_TRUE(f.state->dayTables.PowerByUse);
    float holiday = 0;
    for (int t = -100; t <= 100; ++t)
        holiday += std::abs((*f.state->dayTables.PowerByUse)(2, 1, 4, 1, t));
    ASSERT_GT(holiday, 0.0f);
    (*f.state->dayTables.PowerByUse)(1, 26, 1, 1, 0) = 5; // what no run writes is 0 again too
    f.project->UserWeekdayHolidaySplit = 0;
    ASSERT_NE(f.run().status, RunStatus::Failed);
    ASSERT_TRUE(f.state->dayTables.PowerByUse);
    const PowerByUseTable afresh = *f.state->dayTables.PowerByUse;
    f.state = std::make_unique<EngineState>();
    ASSERT_NE(f.run().status, RunStatus::Failed);
    ASSERT_TRUE(f.state->dayTables.PowerByUse);
    const PowerByUseTable &fresh = *f.state->dayTables.PowerByUse;
    int differing = 0;
    for (std::size_t i = 0; i < PowerByUseTable::size(); ++i)
        differing += afresh.data()[i] != fresh.data()[i] ? 1 : 0;
    EXPECT_EQ(differing, 0);
    float stillThere = 0;
    for (int t = -100; t <= 100; ++t)
        stillThere += std::abs(afresh(2, 1, 4, 1, t)) + std::abs(afresh(1, 26, 1, 1, t));
    EXPECT_EQ(stillThere, 0.0f);
}

TEST(DayTypeRecord, AUnitTakenOutOfUseLeavesNoPowerOfTheRunBefore) {
    qeltest::DefaultProjectRun f(0);
    ASSERT_NE(f.run().status, RunStatus::Failed);
    auto rowSum = [&f](int unit) {
        double sum = 0;
        for (int col = 0; col <= 11; ++col)
            for (int t = -100; t <= 100; ++t)
                sum += std::abs(f.heatRun.out.UnitPowerByClass(unit, col, t));
        return sum;
    };
    ASSERT_GT(rowSum(1), 0.0);
    ASSERT_NE(f.heatSupply->Unit(1), nullptr);
    f.heatSupply->Unit(1)->Use = 0;
    ASSERT_NE(f.run().status, RunStatus::Failed);
    EXPECT_EQ(rowSum(1), 0.0);
    ASSERT_TRUE(f.state->dayTables.PowerByUse);
    double shown = 0;
    for (int q = 1; q <= 6; ++q)
        for (int t = -100; t <= 100; ++t)
            shown += std::abs((*f.state->dayTables.PowerByUse)(1, 1, q, 1, t));
    EXPECT_EQ(shown, 0.0);
}

TEST(DayTypeRecord, TheUnitsClassPowersOverTheClassHoursGiveTheirYearsEnergies) {
    // Every class's power of a unit times the hours of its class adds up to what the unit's account of
    // the year holds: produced heat (quantities 1..3) and its input (4..6), per day part and use.
    qeltest::DefaultProjectRun f(0);
    ASSERT_NE(f.run().status, RunStatus::Failed);
    ASSERT_TRUE(f.state->dayTables.PowerByUse);
    const PowerByUseTable &P = *f.state->dayTables.PowerByUse;
    const heat::Primärenergi &supply = *f.heatSupply;
    ASSERT_GE(supply.UnitNr, 1);
    double anyInput = 0;
    for (int p = 1; p <= 2; ++p)
        for (int use = 1; use <= 3; ++use)
            for (int kind : {2, 3}) {
                const int q = kind == 2 ? use : use + 3;
                double sum = 0;
                for (int t = -100; t <= 100; ++t)
                    sum += static_cast<double>(P(1, 1, q, p, t)) * f.heatRun.in.TempClassEnergy(p, t);
                const double account = supply.Energy(p, use, kind, 1);
                EXPECT_NEAR(sum, account, 1e-4 * std::abs(account) + 1e-3) << p << " " << use << " " << kind;
                if (kind == 3)
                    anyInput += sum;
            }
    EXPECT_GT(anyInput, 0.0); // the default project's heating is met by its unit
    // A unit that is not there has no power.
    for (int t = -100; t <= 100; ++t)
        EXPECT_EQ(P(1, 25, 4, 1, t), 0.0f);
}

} // namespace
