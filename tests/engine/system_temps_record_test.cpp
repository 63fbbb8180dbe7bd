// What the flow calculation leaves per class for the air-handling editor's temperature view: each class
// and day part lands in its own cells, and after a whole run the recorded temperatures are those the heat
// exchanger worked with.
#include "engine/system_temps_record.h"

#include "run_fixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qel;

namespace {

using T = SystemTempsTables;

TEST(SystemTempsRecord, EachClassDayTypeAndDayPartLandsInItsOwnCells) {
    struct Case {
        int U, d, c;
    };
    const Case cases[] = {{1, 1, -100}, {2, 1, 0}, {1, 2, 37}, {2, 2, 100}};
    for (const Case &k : cases) {
        auto out = std::make_unique<T>();
        auto coils = std::make_unique<CoilTables>();
        coils->RecoveryEfficiency(k.d, k.c) = 0.7f;
        coils->HeatRecovery(k.d, k.c) = 14.0f;
        coils->HeatRecovery(-k.d, k.c) = 17.0f;
        coils->HeatPowerByClass(0, k.d, k.c) = 3.0f;
        coils->CoolRecovery(k.d, k.c) = 2.5f;
        coils->CoolRecovery(-k.d, k.c) = 0.4f;
        coils->CoolCoilPower(k.d, k.c) = 6.0f;
        const StageTemps t{-5, 14, 16, 18, 21, 4, 5};
        RecordSystemTemps(*out, k.U, k.d, k.c, t, *coils, 1.2f);

        const SystemTempsAtClass v = SystemTempsOf(*out, k.U, k.c, k.d);
        SCOPED_TRACE(::testing::Message() << "U " << k.U << " d " << k.d << " c " << k.c);
        EXPECT_EQ(v.hxSupplyIn, -5.0f);
        EXPECT_EQ(v.hxSupplyOut, 14.0f);
        EXPECT_EQ(v.supplyAfterCoil, 16.0f);
        EXPECT_EQ(v.hxExhaustIn, 21.0f);
        EXPECT_EQ(v.hxExhaustOut, 4.0f);
        EXPECT_EQ(v.exhaustOut, 5.0f);
        EXPECT_EQ(v.hxHeating, 17.0f) << "the view reads the exchanger's power";
        EXPECT_EQ(v.heatingAfterHx, 3.0f);
        EXPECT_EQ(v.hxCooling, 2.5f);
        EXPECT_EQ(v.coolingAfterHx, 6.0f);
        EXPECT_EQ(v.fanHeatRise, 1.2f);
        EXPECT_EQ(out->HxHeatingByClass[T::itemCell(0, k.d, k.c)], 0.7f);
        EXPECT_EQ(out->HxHeatingByClass[T::itemCell(2, k.d, k.c)], 14.0f);
        EXPECT_EQ(out->HxCoolingByClass[T::entryCell(-k.d, k.c)], 0.4f);

        // The other day type, the other day part and the neighbouring classes are left alone.
        const SystemTempsAtClass otherType = SystemTempsOf(*out, 3 - k.U, k.c, k.d);
        EXPECT_EQ(otherType.hxSupplyOut, 0.0f);
        EXPECT_EQ(otherType.exhaustOut, 0.0f);
        const SystemTempsAtClass otherPart = SystemTempsOf(*out, k.U, k.c, 3 - k.d);
        EXPECT_EQ(otherPart.hxSupplyIn, 0.0f);
        EXPECT_EQ(otherPart.hxHeating, 0.0f);
        EXPECT_EQ(otherPart.fanHeatRise, 0.0f);
        for (int n : {k.c - 1, k.c + 1})
            if (n >= -100 && n <= 100) {
                EXPECT_EQ(SystemTempsOf(*out, k.U, n, k.d).hxSupplyIn, 0.0f);
                EXPECT_EQ(SystemTempsOf(*out, k.U, n, k.d).heatingAfterHx, 0.0f);
            }
    }
}

TEST(SystemTempsRecord, ANewCallClearsItsDayTypeAndKeepsTheOthersTemperatures) {
    auto out = std::make_unique<T>();
    auto coils = std::make_unique<CoilTables>();
    coils->HeatPowerByClass(0, 1, 3) = 2.0f;
    const StageTemps t{1, 2, 3, 4, 5, 6, 7};
    RecordSystemTemps(*out, 1, 1, 3, t, *coils, 0.5f);
    RecordSystemTemps(*out, 2, 1, 3, t, *coils, 0.5f);
    StartSystemTemps(*out, 2);
    EXPECT_EQ(SystemTempsOf(*out, 2, 3, 1).hxSupplyOut, 0.0f);
    EXPECT_EQ(SystemTempsOf(*out, 2, 3, 1).exhaustOut, 0.0f);
    EXPECT_EQ(SystemTempsOf(*out, 1, 3, 1).hxSupplyOut, 2.0f) << "the weekday's temperatures stay";
    EXPECT_EQ(SystemTempsOf(*out, 1, 3, 1).heatingAfterHx, 0.0f) << "the day-type-free tables start again";
}

// Every entry of every class of the day type is cleared, the edges included, and not one of the other's.
TEST(SystemTempsRecord, ANewCallClearsEveryEntryOfItsDayTypeOnly) {
    for (int U = 1; U <= 2; ++U) {
        auto out = std::make_unique<T>();
        for (T::DayTypeTable *table : {&out->HxSupplyInTempByClass, &out->ExhaustOutTempByClass})
            table->fill(9.0f);
        StartSystemTemps(*out, U);
        for (int c : {-100, -99, 0, 99, 100})
            for (int entry = -2; entry <= 2; ++entry) {
                SCOPED_TRACE(::testing::Message() << "U " << U << " c " << c << " entry " << entry);
                for (const T::DayTypeTable *table :
                     {&out->HxSupplyInTempByClass, &out->ExhaustOutTempByClass}) {
                    EXPECT_EQ((*table)[T::dayTypeCell(U, entry, c)], 0.0f);
                    EXPECT_EQ((*table)[T::dayTypeCell(3 - U, entry, c)], 9.0f);
                }
            }
    }
}

// A whole run: where the exchanger works at its full efficiency (a cold class, recovery below the coil
// outlet, no lowering), the supply air enters it at the air entering the unit and leaves it warmed by the
// efficiency times the return air's lead; the room and outdoor temperatures come with the tables.
struct RunCase {
    float efficiency; // %
};

class SystemTempsAfterRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(SystemTempsAfterRun, TheSupplyLeavesTheExchangerWarmedByTheEfficiency) {
    qeltest::DefaultProjectRun f(0);
    for (int U = 1; U <= 2; ++U) {
        f.project->Qe_Systemval(U) = 1;
        f.project->Qe_Verkningsgrad(U) = GetParam().efficiency;
        for (int k = 1; k <= 10; ++k)
            f.project->HeatExchAdvancedUse(U, k) = 0;
    }
    ASSERT_NE(f.run().status, RunStatus::Failed);
    const EngineState &s = *f.state;
    auto tables = std::make_unique<T>(s.systemTemps);
    CompleteSystemTemps(s, *tables);
    const int U = s.driver.RunLastDayType;
    int checked = 0;
    for (int c = s.climate.TempClassMin[0]; c <= s.climate.TempClassMin[0] + 10; ++c) {
        const SystemTempsAtClass v = SystemTempsOf(*tables, U, c, 1);
        SCOPED_TRACE(::testing::Message() << "class " << c);
        EXPECT_EQ(v.hxSupplyIn, s.baseTemps.DayTypeOutdoorTemp[U][1][c]);
        EXPECT_EQ(v.outdoor, s.climate.TempOfClass[1][c]);
        EXPECT_EQ(v.supplyToRoom, s.tables.InAirTemp_Room[U][1][c]);
        EXPECT_EQ(v.indoor, s.roomTemps.ReturnTemp_Room[U][1][c]);
        if (s.tables.AirFlowByClass[U][1][c] <= 0 ||
            s.runArrays.TempClassModeInt(U, static_cast<std::int16_t>(c)) != vb::CInt(GetParam().efficiency))
            continue;
        ++checked;
        EXPECT_GT(v.hxExhaustIn, v.hxSupplyIn);
        EXPECT_NEAR(v.hxSupplyOut - v.hxSupplyIn,
                    GetParam().efficiency / 100 * (v.hxExhaustIn - v.hxSupplyIn), 1e-3);
        EXPECT_NEAR(v.hxHeating, s.tables.AirFlowByClass[U][1][c] * (v.hxSupplyOut - v.hxSupplyIn) * 1.2156f,
                    1e-3 * (1 + v.hxHeating));
        EXPECT_GT(v.fanHeatRise, 0.0f);
    }
    EXPECT_GT(checked, 0) << "some cold classes run the exchanger at its full efficiency";
}

INSTANTIATE_TEST_SUITE_P(Efficiencies, SystemTempsAfterRun, ::testing::Values(RunCase{50}, RunCase{80}));

} // namespace
