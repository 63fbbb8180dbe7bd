// The per-class preparation of the flow calculation.
#include "engine/flow_class_prep.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qel;

namespace {

// A test changes the inputs, calls go() once and then reads what the call left in the tables. Each
// case builds its own Prep, so nothing a former case stored can satisfy an expectation.
struct Prep {
    std::unique_ptr<CoilTables> coils = std::make_unique<CoilTables>();
    std::unique_ptr<FlowClassTables> tables = std::make_unique<FlowClassTables>();
    std::unique_ptr<FlowCalcState> f = std::make_unique<FlowCalcState>();
    std::unique_ptr<CavClassTable> cavTable = std::make_unique<CavClassTable>();
    DayPartFlowValues locals;
    HotWaterPowers hotWater{1.5f, 2.5f};
    // Day type 1 and class -3, which the expectations below use as indexes; tests that need others
    // overwrite U or c before go().
    FlowClassPrepInputs in{1, -3};

    // Both temperatures differ from -1.5, half of class -3, so a mix-up between OutTemp and the
    // outdoor pair would show.
    Prep() {
        in.TempOfClass[1] = -1.25f;
        in.TempOfClass[2] = -2.75f;
    }
    FlowClassStart go() { return PrepareFlowClass(in, hotWater, locals, *coils, *tables, *f, *cavTable); }
};

TEST(FlowClassPrep, ClassHoursInTheClassTable) {
    struct Case {
        float hours;
        float shown;
    };
    // Halves round up: 2.5 gives 3 and 0.5 gives 1, where rounding to even would give 2 and 0. 3.5
    // gives 4 under either rule, and 2.49 shows that a value below the half goes down.
    const Case cases[] = {{2.5f, 3}, {2.49f, 2}, {0, 0}, {3.5f, 4}, {0.5f, 1}};
    for (const Case &c : cases) {
        Prep p;
        p.in.ClassHours[1] = c.hours;
        // Ten hours more than day part 1, so swapped columns would show: 2.5 and 12.5 hours must
        // appear as 3 in entry 2 and 13 in entry 3.
        p.in.ClassHours[2] = c.hours + 10;
        p.go();
        EXPECT_EQ(p.cavTable->at(-3).at(2), c.shown) << c.hours;
        EXPECT_EQ(p.cavTable->at(-3).at(3), c.shown + 10) << c.hours;
    }
}

TEST(FlowClassPrep, ClearsTheClassAndMarksItsStages) {
    Prep p;
    // The 4s are there to be cleared; a fresh table could not show whether the call resets
    // anything.
    p.locals.DayPartHeat(1, 1) = 4;
    p.locals.DayPartHeat(2, 1) = 4;
    p.locals.DayPartHeat(2, 2) = 4;
    for (int k = -1; k <= 2; ++k)
        for (int d = 1; d <= 2; ++d) {
            p.coils->HeatPowerByClass(k, d, -3) = 4;
            p.coils->HeatPowerByClass(k, d, -2) = 4;
        }
    const FlowClassStart start = p.go();
    EXPECT_EQ(p.locals.DayPartHeat(1, 1), 0);
    EXPECT_EQ(p.locals.DayPartHeat(2, 1), 0);
    EXPECT_EQ(p.locals.DayPartHeat(2, 2), 4) << "only the radiator heat";
    for (int k = -1; k <= 2; ++k)
        for (int d = 1; d <= 2; ++d) {
            EXPECT_EQ(p.coils->HeatPowerByClass(k, d, -3), 0);
            EXPECT_EQ(p.coils->HeatPowerByClass(k, d, -2), 4) << "other classes keep theirs";
        }
    for (int d = 1; d <= 2; ++d) {
        for (auto *t : {&p.tables->InAirTemp_1, &p.tables->InAirTemp_2, &p.tables->InAirTemp_3,
                        &p.tables->ReturnTemp_1, &p.tables->ReturnTemp_2, &p.tables->ReturnTemp_3}) {
            // 99 marks a stage temperature of the prepared class and day type. The next check
            // relies on day type 2 still holding the 0 of a fresh table.
            EXPECT_EQ(t->at(1).at(d).at(-3), 99.0f);
            EXPECT_EQ(t->at(2).at(d).at(-3), 0.0f) << "the other day type keeps its values";
        }
    }
    EXPECT_EQ(start.OutdoorTempPair[1], -1.25f);
    EXPECT_EQ(start.OutdoorTempPair[2], -2.75f);
    // Half the class number, -3 / 2, and not one of the two TempOfClass values.
    EXPECT_EQ(start.OutTemp, -1.5f);
    // Without the detailed hot-water model the call's powers stay.
    EXPECT_EQ(p.hotWater.Day, 1.5f);
    EXPECT_EQ(p.hotWater.Night, 2.5f);
}

// The call's hot-water powers stay for every class unless the detailed model gives them.
TEST(FlowClassPrep, HotWaterPowersWithoutTheDetailedModel) {
    for (std::int16_t menu : {0, 1, 2}) {
        Prep p;
        p.in.HotWaterMenu = menu;
        p.go();
        EXPECT_EQ(p.hotWater.Day, 1.5f) << menu;
        EXPECT_EQ(p.hotWater.Night, 2.5f) << menu;
    }
}

// Weekday: the units' class cells start from 0. Holiday: they are the weekday's, for the units the heat
// supply has now; the others keep what they held.
TEST(FlowClassPrep, UnitClassCellsByDayType) {
    struct Case {
        int U;
        int units;
        UnitClassCell unit1, unit3;
    };
    // The weekday's three values differ from each other and from the held 9s, so a swapped,
    // partial or skipped copy shows.
    const UnitClassCell held{9, 9, 9}, weekday{1, 2, 3};
    // With two units on the holiday, unit 1 takes the weekday's cells while unit 3 keeps its 9s.
    // With no units, even the weekday's reset to 0 touches nothing.
    const Case cases[] = {
        {1, 3, {0, 0, 0}, {0, 0, 0}},
        {2, 3, weekday, weekday},
        {2, 2, weekday, held},
        {1, 0, held, held},
    };
    for (const Case &c : cases) {
        Prep p;
        p.in.U = c.U;
        p.in.UnitNr = c.units;
        // Fills three units whatever the case's count, so cells beyond the count have something to
        // keep.
        for (int unit = 1; unit <= 3; ++unit) {
            setUnitClassEnergies(p.f->frame.UnitClassEnergy, unit, -3, held);
            setUnitClassEnergies(p.f->frame.UnitClassEnergyWeekday, unit, -3, weekday);
        }
        p.go();
        EXPECT_EQ(unitClassEnergies(p.f->frame.UnitClassEnergy, 1, -3), c.unit1) << c.U << " " << c.units;
        EXPECT_EQ(unitClassEnergies(p.f->frame.UnitClassEnergy, 3, -3), c.unit3) << c.U << " " << c.units;
    }
}

// A count of 40 must neither make the call throw nor keep unit 25 from receiving its weekday
// cells.
TEST(FlowClassPrep, UnitCountAbove25) {
    Prep p;
    p.in.U = 2;
    p.in.UnitNr = 40;
    setUnitClassEnergies(p.f->frame.UnitClassEnergyWeekday, 25, -3, {4, 5, 6});
    p.go();
    EXPECT_EQ(unitClassEnergies(p.f->frame.UnitClassEnergy, 25, -3), (UnitClassCell{4, 5, 6}));
}

// Classes -100 and 100 with 25 units take the indexes to their ends; the 99 proves that the call
// really wrote at that class.
TEST(FlowClassPrep, ClassesAtBothEnds) {
    for (int c : {-100, 100}) {
        Prep p;
        p.in.c = c;
        p.in.UnitNr = 25;
        EXPECT_NO_THROW(p.go()) << c;
        EXPECT_EQ(p.tables->ReturnTemp_3.at(1).at(2).at(c), 99.0f);
    }
}

} // namespace
