// Hygiene air flow from persons present and a flow per person.
#include "hvac/hygiene_flow.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Builds the smallest input, one room type covering all the floor, for checking hygieneFlows,
// which asks callbacks for persons and area shares and returns a flow per floor area for each day
// type, day part and season.
HygieneFlowInput oneRoomType(float persons, float area) {
    HygieneFlowInput in;
    in.floorArea = area;
    in.roomTypeCount = 1;
    in.personsPresent = [persons](int, int, int, int) { return persons; };
    in.areaShare = [](int) { return 100.0f; };
    return in;
}

TEST(HygieneFlow, OneRoomType) {
    struct Case {
        HygieneRule rule;
        float persons;
        float expected;
    };
    // The first rule adds 7 per person and 0.35 per area: (7 × 20 + 0.35 × 200) / 200 = 1.05.
    // Per15 counts persons only: 15 × 20 / 200 = 1.50.
    const Case cases[] = {
        {HygieneRule::PerPersonAndArea, 20, 1.05f},
        {HygieneRule::Per15, 20, 1.50f},
        {HygieneRule::Per10, 20, 1.00f},
        {HygieneRule::Per8, 0, 0.0f},
        {HygieneRule::PerPersonAndArea, 0, 0.35f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        const HygieneFlows f = hygieneFlows(oneRoomType(c.persons, 200), c.rule);
        ASSERT_TRUE(f.valid);
        EXPECT_NEAR(f.at(1, 1, 1), c.expected, 1e-6);
    }
}

TEST(HygieneFlow, SeveralRoomTypesByDayPartAndSeason) {
    HygieneFlowInput in;
    in.floorArea = 100;
    // Rounding up to 3 would bring in a third type and make the winter day sum 6 persons instead
    // of 3.
    in.roomTypeCount = 2.5f; // rounds to 2
    // Room type I has I persons in winter day, twice that at night, none in summer; holidays half.
    in.personsPresent = [](int d, int j, int k, int i) -> float {
        if (k == 2) {
            return 0;
        }
        return static_cast<float>(i * j) / static_cast<float>(d);
    };
    // The shares add up to 100, so the area term is 0.35 × 100 = 35 in total.
    in.areaShare = [](int i) { return i == 1 ? 40.0f : 60.0f; };
    const HygieneFlows f = hygieneFlows(in, HygieneRule::PerPersonAndArea);
    ASSERT_TRUE(f.valid);
    EXPECT_NEAR(f.at(1, 1, 1), (7 * 3 + 35) / 100.0, 1e-6); // day, winter: 1 + 2 persons
    EXPECT_NEAR(f.at(1, 2, 1), (7 * 6 + 35) / 100.0, 1e-6); // night: 2 + 4
    EXPECT_NEAR(f.at(1, 1, 2), 0.35, 1e-6);                 // summer: area term only
    EXPECT_NEAR(f.at(2, 1, 1), (7 * 1.5 + 35) / 100.0, 1e-6);
    EXPECT_NEAR(hygieneFlows(in, HygieneRule::Per12).at(1, 2, 1), 12 * 6 / 100.0, 1e-6);
}

// With zero area there is nothing to divide by, so the result is marked invalid and its flows read
// 0.
TEST(HygieneFlow, NoFloorAreaGivesNoFlows) {
    const HygieneFlows f = hygieneFlows(oneRoomType(20, 0), HygieneRule::PerPersonAndArea);
    EXPECT_FALSE(f.valid);
    EXPECT_EQ(f.at(1, 1, 1), 0);
}

} // namespace
