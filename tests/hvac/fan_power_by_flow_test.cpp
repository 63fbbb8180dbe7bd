// Specific fan power by air flow under each part-load law.
#include "hvac/fan_power_by_flow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace qel;

// The fields stand in a different order from the parameters of GetSFP_foraflow, where sfpDesign
// comes before speedControl. Both are numbers, so a swap would compile without an error.
struct Case {
    const char *what;
    std::int16_t law;
    // Matters for law 0: kind 2 follows the part-load curve, while kinds 1 and 4 keep the design
    // value at half flow.
    std::int16_t systemKind;
    std::int16_t speedControl;
    float sfpDesign;
    float flowDesign;
    float q;
    // The break point for laws 1 to 3. When it is at or above the design flow there is no slope to
    // follow, and sfpLow is the result.
    float flowLow;
    // For laws 4 and 5 this is a cap on the addition at low flow instead of the SFP at a break
    // point.
    float sfpLow;
    double expected;
};

// Speed control follows the power 1.5: 2 * 0.5^1.5 = 0.707107. From a break point the share is
// (0.6 - 0.2) / (1 - 0.2) = 0.5, so law 1 gives 0.5 + 1.5 * 0.5 = 1.25 and law 2 gives 0.5 + 1.5 *
// 0.5^1.5 = 1.030330. Law 1 stops at the design SFP, but law 3 runs on: at 1.8 the share is 2 and
// the result 3.5. Law 4 has its addition up to and including a quarter of the flow: 0.25 + 0.02 =
// 0.27, and none at 0.26.
const Case kCases[] = {
    {"standard, VAV, speed-controlled", 0, 2, 1, 2.0f, 1.0f, 0.5f, 0, 0, 0.707107},
    {"standard, VAV, vanes", 0, 2, 0, 2.0f, 1.0f, 0.5f, 0, 0, 1.0},
    {"standard, CAV", 0, 1, 1, 2.0f, 1.0f, 0.5f, 0, 0, 2.0},
    {"linear, between", 1, 0, 0, 2.0f, 1.0f, 0.6f, 0.2f, 0.5f, 1.25},
    {"linear, below the lowest flow", 1, 0, 0, 2.0f, 1.0f, 0.1f, 0.2f, 0.5f, 0.5},
    {"linear, above the design flow", 1, 0, 0, 2.0f, 1.0f, 1.4f, 0.2f, 0.5f, 2.0},
    {"speed from a lowest point", 2, 0, 0, 2.0f, 1.0f, 0.6f, 0.2f, 0.5f, 1.030330},
    {"speed at the lowest flow", 2, 0, 0, 2.0f, 1.0f, 0.2f, 0.2f, 0.5f, 0.5},
    {"speed, design SFP not above the lowest", 2, 0, 0, 0.5f, 1.0f, 0.6f, 0.2f, 0.5f, 0.5},
    {"vanes from a lowest point", 3, 0, 0, 2.0f, 1.0f, 0.6f, 0.2f, 0.5f, 1.25},
    {"lowest point above the design flow", 2, 0, 0, 2.0f, 1.0f, 1.4f, 1.2f, 0.5f, 0.5},
    {"speed typical at a quarter", 4, 0, 0, 2.0f, 1.0f, 0.25f, 0, 0.8f, 0.27},
    {"speed typical just above a quarter", 4, 0, 0, 2.0f, 1.0f, 0.26f, 0, 0.8f, 0.265149},
    {"speed typical, addition capped by the lowest SFP", 4, 0, 0, 2.0f, 1.0f, 0.01f, 0, 0.011f, 0.013},
    {"vanes typical at a quarter", 5, 0, 0, 2.0f, 1.0f, 0.25f, 0, 0.8f, 0.52},
    {"constant", 6, 2, 1, 2.0f, 1.0f, 0.5f, 0, 0, 2.0},
    {"no flow", 4, 0, 0, 2.0f, 1.0f, 0, 0, 0.8f, 2.0},
    {"no design flow", 2, 0, 0, 2.0f, 0, 0.5f, 0.2f, 0.5f, 2.0},
    {"linear with a break, below it", 1, 0, 0, 2.0f, 1.5f, 0.3f, 0.5f, 1.0f, 1.0},
    {"linear with a break, between", 1, 0, 0, 2.0f, 1.5f, 1.0f, 0.5f, 1.0f, 1.5},
    {"linear with a break, past the design flow", 1, 0, 0, 2.0f, 1.5f, 2.0f, 0.5f, 1.0f, 2.0},
    {"linear, break at the design flow", 1, 0, 0, 2.0f, 1.5f, 1.0f, 1.5f, 1.0f, 1.0},
    {"vanes from a break, rising past the design value", 3, 0, 0, 2.0f, 1.0f, 1.8f, 0.2f, 0.5f, 3.5},
    {"vanes, break above the design flow", 3, 0, 0, 2.0f, 1.0f, 1.5f, 1.2f, 0.5f, 0.5},
    {"vanes, break at the design flow", 3, 0, 0, 2.0f, 1.0f, 1.5f, 1.0f, 0.5f, 0.5},
    {"speed typical at 30 %", 4, 0, 0, 2.0f, 1.0f, 0.3f, 0, 10.0f, 0.328634},
    {"speed typical at 10 %", 4, 0, 0, 2.0f, 1.0f, 0.1f, 0, 10.0f, 0.703246},
    {"speed typical at 10 %, addition capped at 0.5", 4, 0, 0, 2.0f, 1.0f, 0.1f, 0, 0.5f, 0.563246},
    {"no flow for the linear law", 1, 0, 0, 2.0f, 1.5f, 0, 0.5f, 1.0f, 2.0},
    {"standard, exhaust-air system", 0, 4, 1, 2.0f, 1.0f, 0.5f, 0, 0, 2.0},
};

TEST(FanPowerByFlow, EachLawGivesItsCurve) {
    std::vector<std::int16_t> reported;
    const auto report = [&](std::int16_t law) { reported.push_back(law); };
    for (const Case &c : kCases)
        EXPECT_NEAR(GetSFP_foraflow(c.law, c.systemKind, c.sfpDesign, c.speedControl, c.flowDesign, c.q,
                                    c.flowLow, c.sfpLow, report),
                    c.expected, 2e-6)
            << c.what;
    // No known law may call the report, including the cases that fall back to the design value for
    // want of a flow.
    EXPECT_TRUE(reported.empty());
}

TEST(FanPowerByFlow, UnknownLawSaysSoAndGivesTheDesignValue) {
    std::vector<std::int16_t> reported;
    const auto report = [&](std::int16_t law) { reported.push_back(law); };
    // The design value comes back unchanged, so exact equality is right here.
    EXPECT_EQ(GetSFP_foraflow(9, 2, 2.0f, 1, 1.0f, 0.5f, 0.2f, 0.5f, report), 2.0f);
    // The braces make a vector with the single element 9, not one of nine elements, so this also
    // proves that the report came exactly once.
    ASSERT_EQ(reported, std::vector<std::int16_t>{9});
    // Compared letter for letter; a change of wording has to be made here too.
    EXPECT_EQ(UnknownFanLawMessage(9), "Cant handle index in rutine GetSFP_foraflow index=9");
}

} // namespace
