// The supply-air picture: which segments and labels each kind of input shows, and the demand-controlled
// temperature's switch of the outdoor limits.
#include "hvac/supply_air_diagram.h"

#include "common/services.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using namespace qel;
using S = SupplyAirSegment;
using L = SupplyAirLabel;

// Turns the flag array into a set of names, taking the array index as the enum value. The enum
// must therefore stay numbered from 0 in step with the array.
std::set<S> shownSegments(const SupplyAirDiagram &d) {
    std::set<S> out;
    for (int i = 0; i < kSupplyAirSegments; ++i)
        if (d.segment[static_cast<std::size_t>(i)])
            out.insert(static_cast<S>(i));
    return out;
}

// Collects captions of visible labels only, so an old text left in a hidden label does not matter
// to the comparison.
std::map<L, std::string> shownLabels(const SupplyAirDiagram &d) {
    std::map<L, std::string> out;
    for (int i = 0; i < kSupplyAirLabels; ++i)
        if (d.label[static_cast<std::size_t>(i)])
            out[static_cast<L>(i)] = d.caption[static_cast<std::size_t>(i)];
    return out;
}

// In demand-controlled rows other texts count: 0 is the highest temperature, 6 the lowest, and "1"
// in 7 asks for the second curve.
struct Case {
    const char *what;
    std::int16_t acForm;
    std::array<std::string, 8> invalue; // 1 warm, 2 lower limit, 3 cold, 4 upper limit
    bool demand;
    std::set<S> segments;
    std::map<L, std::string> labels;
};

// The shape follows from comparing temperatures first and limits second. Warm 16 and cold 20 with
// both limits at 10 give a step with one limit label, while limits 5 and 12 give a slope with two.
// An empty warm text counts as 0 in the comparison but is shown as typed, hence the caption "
// [°C]". In the last row 22 and 21.995 differ by 0.005, under the 0.01 needed for a slope.
const Case kCases[] = {
    {"no cold-weather temperature, no cooling machine",
     0,
     {"", "17", "10", "-999", "15", "", "", ""},
     false,
     {S::Lin6, S::Lin7, S::Vv0, S::Vv1, S::Vv2},
     {{L::Tg1, "17 [°C]"}, {L::Tn3, "17 [°C]"}}},
    {"one temperature: a flat line whatever the limits",
     1,
     {"", "18", "5", "18", "12", "", "", ""},
     false,
     {S::Lin2, S::Lin7},
     {{L::Tn3, "18 [°C]"}}},
    {"an empty warm temperature against a cold one of 0",
     1,
     {"", "", "5", "0", "12", "", "", ""},
     false,
     {S::Lin2, S::Lin7},
     {{L::Tn3, " [°C]"}}},
    {"warmer in cold weather, equal limits: a step down at the middle marker",
     1,
     {"", "16", "10", "20", "10", "", "", ""},
     false,
     {S::Lm0, S::Lm2, S::Lm3, S::Lm4, S::Lin0, S::Lin2},
     {{L::Tg2, "10 [°C]"}, {L::Tn0, "20 [°C]"}, {L::Tn2, "16 [°C]"}}},
    {"cooler in cold weather, a slope between the limits",
     1,
     {"", "20", "5", "15", "12", "", "", ""},
     false,
     {S::Lin1, S::Lin2, S::Lin4, S::Lin5, S::Lin6},
     {{L::Tg0, "5 [°C]"}, {L::Tg1, "12 [°C]"}, {L::Tn1, "15 [°C]"}, {L::Tn2, "20 [°C]"}}},
    {"demand-controlled, sloped, with the second curve",
     1,
     {"22", "", "", "", "", "", "18", "1"},
     true,
     {S::Lin0, S::Lin3, S::Lin2, S::Lin8, S::Lin9, S::Lin10},
     {{L::Tn0, "22"}, {L::Tn2, "18"}}},
    {"demand-controlled, highest and lowest within 0.01: flat",
     1,
     {"22", "", "", "", "", "", "21.995", "0"},
     true,
     {S::Lin7, S::Lin2},
     {{L::Tn2, "22"}}},
};

TEST(SupplyAirDiagram, ShowsTheSegmentsAndLabelsOfEachInput) {
    for (const Case &c : kCases) {
        SupplyAirDiagram d;
        // Everything on first, so a segment the layout forgets to hide shows up.
        d.segment.fill(true);
        d.label.fill(true);
        LayOutSupplyAirDiagram(d, SupplyAirInputs{1, c.acForm, c.invalue, c.demand},
                               UnattendedServices().services);
        // Sets are compared whole, so a segment too many fails as well as one too few.
        EXPECT_EQ(shownSegments(d), c.segments) << c.what;
        EXPECT_EQ(shownLabels(d), c.labels) << c.what;
    }
}

// The first layout draws a slope. The inputs for types 4 and 5 hold 18 twice, which would draw a
// flat line if they were laid out, so an unchanged picture shows that the function left early.
TEST(SupplyAirDiagram, ExhaustAndNaturalDraughtLeaveThePicture) {
    SupplyAirDiagram d;
    LayOutSupplyAirDiagram(d, SupplyAirInputs{1, 1, {"", "20", "5", "15", "12", "", "", ""}, false},
                           UnattendedServices().services);
    const SupplyAirDiagram before = d;
    for (std::int16_t type : {4, 5}) {
        LayOutSupplyAirDiagram(d, SupplyAirInputs{type, 1, {"", "18", "5", "18", "12", "", "", ""}, false},
                               UnattendedServices().services);
        EXPECT_EQ(d.segment, before.segment);
        EXPECT_EQ(d.caption, before.caption);
    }
}

TEST(SupplyAirDiagram, AnOrdinaryLayoutHidesTheSecondCurve) {
    SupplyAirDiagram d;
    LayOutSupplyAirDiagram(d, SupplyAirInputs{1, 1, {"22", "", "", "", "", "", "18", "1"}, true},
                           UnattendedServices().services);
    // Without the second curve on screen first, the checks that it is hidden would pass without
    // proving anything.
    ASSERT_TRUE(d.shows(S::Lin8));
    // Texts 6 and 7 still hold "18" and "1", but with demand control off they must not bring the
    // curve back.
    LayOutSupplyAirDiagram(d, SupplyAirInputs{1, 1, {"22", "20", "5", "15", "12", "", "18", "1"}, false},
                           UnattendedServices().services);
    for (S s : {S::Lin8, S::Lin9, S::Lin10, S::Lin11})
        EXPECT_FALSE(d.shows(s));
}

TEST(SupplyAirDiagram, DemandControlSwapsTheOutdoorLimitsAndBack) {
    DemandControlledTemperature demand;
    // The remembered texts start as 18, different from the 5 and 12 in the boxes, so the restored
    // values reveal which moment they were taken at.
    demand.remembered = {"", "18", "", "18"}; // as the editor's opening leaves them with the mode on
    std::array<std::string, 8> invalue{"22", "17", "5", "15", "12", "", "18", ""};
    // The mouse-down comes before the click and takes the limits while they are still the user's
    // own. The click then overwrites both with " -99", leading space included.
    demand.mouseDownWhileOff(invalue);
    demand.click(true, invalue);
    EXPECT_EQ(invalue[2], " -99");
    EXPECT_EQ(invalue[4], " -99");
    EXPECT_TRUE(demand.frameVisible);
    demand.click(false, invalue);
    EXPECT_EQ(invalue[2], "5");
    EXPECT_EQ(invalue[4], "12");
    EXPECT_FALSE(demand.frameVisible);

    // Switched by keyboard, no mouse-down: the texts remembered before come back.
    DemandControlledTemperature keyboard;
    keyboard.remembered = {"", "18", "", "18"};
    // The click itself does not take the limits: the boxes hold 5 and 12 here, yet 18 returns.
    keyboard.click(true, invalue);
    keyboard.click(false, invalue);
    EXPECT_EQ(invalue[2], "18");
    EXPECT_EQ(invalue[4], "18");
}

} // namespace
