// One air flow as norm value and display text: conversions both ways, zero divisors, the percent unit.
#include "hvac/air_flow_class.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

class AirFlowClassTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{",", " "});
    }
    ScopedProgramState state_;
    BuildingSize building{100, 250};
    AirFlowClass flow{programServices(), [this] { return building; }};
};

TEST_F(AirFlowClassTest, NewObjectIsUnconverted) {
    EXPECT_EQ(flow.norm(), 0);
    EXPECT_EQ(flow.disp(), "1");
    EXPECT_EQ(flow.sorttext(), "l/s m²");
    EXPECT_EQ(AirFlowClass::sort(9, programServices()), "% #3850");
    EXPECT_EQ(AirFlowClass::sort(12, programServices()), "<Class:AirFlow Unknown sort:12>");
}

TEST_F(AirFlowClassTest, UnitChangeShowsTheNormInTheUnit) {
    struct Case {
        std::int16_t unit;
        const char *shown;
    };
    // 0.35 l/s m² over 100 m² and 250 m³; the machine's decimal sign is a comma.
    const Case cases[] = {{3, "35"}, {7, "126"}, {2, "1,26"}, {8, "0,504"}, {12, "0,35"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit);
        flow.setNorm(0.35f);
        flow.setSortIndex(c.unit);
        EXPECT_EQ(flow.disp(), c.shown);
        EXPECT_EQ(flow.Calcmode, 0);
    }
}

TEST_F(AirFlowClassTest, DisplayTextGivesTheNorm) {
    flow.setSortIndex(7);
    flow.setDisp("126");
    EXPECT_FLOAT_EQ(flow.norm(), 0.35f);
    EXPECT_EQ(flow.Calcmode, 1);
    // The building is read at each conversion: no floor area, no flow.
    building.floorArea = 0;
    flow.setDisp("126");
    EXPECT_EQ(flow.norm(), 0);
    // Its own area is kept when asked.
    flow.UseMyBuildingArea = true;
    flow.BuildingArea = 200;
    flow.setDisp("720");
    EXPECT_FLOAT_EQ(flow.norm(), 1.0f);
}

TEST_F(AirFlowClassTest, ZeroVolumeAndZeroReferenceShowZero) {
    building.volume = 0;
    flow.setSortIndex(8);
    flow.setNorm(0.35f);
    EXPECT_EQ(flow.disp(), "0");
    flow.MaxValue = 0;
    flow.setSortIndex(9);
    flow.setNorm(0.35f);
    EXPECT_EQ(flow.disp(), "0");
}

TEST_F(AirFlowClassTest, PercentCheckTakesTheTextAgainstTheGivenFlow) {
    flow.MaxValue = 2;
    flow.setSortIndex(9);
    flow.setDisp("50");
    EXPECT_FLOAT_EQ(flow.norm(), 1.0f);
    EXPECT_FLOAT_EQ(flow.normCheck(3), 1.5f);
    flow.setSortIndex(0);
    EXPECT_FLOAT_EQ(flow.normCheck(3), 1.0f);

    AirFlowClass copy{programServices()};
    copy.CopyOf(flow);
    EXPECT_EQ(copy.disp(), flow.disp());
    EXPECT_EQ(copy.MaxValue, 2);
    EXPECT_EQ(copy.sortIndex(), 0);
}

} // namespace
