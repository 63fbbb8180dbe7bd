#include "startup/heat_supply_state.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

namespace {

TEST(HeatSupplyGlobals, StartUpMakesAFreshSystemOnTheFreshLibrary) {
    qel::ScopedProgramState state;
    qel::heat::Primärenergi &before = qel::heat::HeatSupply();
    before.FrWaterFram = 75.0f;
    before.FrMode = 3;
    qel::heat::recreateHeatSupply();
    qel::heat::Primärenergi &after = qel::heat::HeatSupply();
    EXPECT_EQ(after.FrWaterFram, 60.0f) << "the previous project's curve must not survive a new start";
    EXPECT_EQ(after.FrMode, 0);
    ASSERT_NE(after.Unit(1), nullptr) << "entry 1 is a copy of the library's standard unit";
}

} // namespace
