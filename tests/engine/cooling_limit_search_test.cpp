// The search for the highest allowed indoor temperature at which the chillers' power meets a limit,
// against a scripted run whose power is a function of the tried temperature.
#include "engine/cooling_limit_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace qel;
using End = CoolingLimitSearch::End;

// The tried temperature to a tenth, as the script reads it: float steps of 0.1 stay near the tenths.
double tenths(float t) {
    return std::round(static_cast<double>(t) * 10.0) / 10.0;
}

struct Script {
    std::function<double(double)> power;
    float indoorDay = 15, indoorNight = 15;
    int failAt = 0; // the run that fails, counted from 1; 0 none
    std::vector<CoolingLimitValues> seen = {};

    CoolingLimitSearch::Run run() {
        return [this](const CoolingLimitValues &v) {
            seen.push_back(v);
            CoolingRunReading r;
            if (failAt != 0 && static_cast<int>(seen.size()) == failAt) {
                r.completed = false;
                r.reason = "no climate";
                return r;
            }
            r.power = power(tenths(v.MaxTemp));
            r.indoorDay = indoorDay;
            r.indoorNight = indoorNight;
            return r;
        };
    }
    std::vector<double> tried() const {
        std::vector<double> t;
        for (const CoolingLimitValues &v : seen)
            t.push_back(tenths(v.MaxTemp));
        return t;
    }
};

CoolingLimitValues opening(float maxTemp) {
    return {maxTemp, 25, 20, 0, 1};
}

CoolingRunReading current(double power, float indoor = 15) {
    CoolingRunReading r;
    r.power = power;
    r.indoorDay = r.indoorNight = indoor;
    return r;
}

// 40 kW at 20 °C, 2 kW less for each degree higher.
double falling(double t) {
    return 40 - 2 * (t - 20);
}

TEST(CoolingLimitSearch, CoarseRaisingThenFineLoweringStopsAtTheFirstTenthAtOrAboveTheLimit) {
    Script s{falling};
    CoolingLimitSearch search(opening(24), current(falling(24)), s.run());
    search.start(25);
    EXPECT_FALSE(search.okEnabled()); // no OK while the runs go on
    EXPECT_FALSE(search.determineEnabled());
    search.runToEnd();
    // 32 kW at 24 °C: up a degree at a time until 24 kW at 28 °C, then down a tenth until 25 kW.
    EXPECT_EQ(s.tried(), (std::vector<double>{25, 26, 27, 28, 27.9, 27.8, 27.7, 27.6, 27.5}));
    EXPECT_EQ(search.end(), End::Normal);
    EXPECT_NEAR(search.values().MaxTemp, 27.5, 1e-4);
    EXPECT_DOUBLE_EQ(search.reading().power, 25);
    EXPECT_TRUE(search.okEnabled());
    EXPECT_TRUE(search.determineEnabled());
    // The set point stood above the tried temperature: it follows it at no distance.
    EXPECT_NEAR(search.values().SetPoint, 27.5, 1e-4);
    EXPECT_EQ(s.seen[0].SetPoint, 25);
    EXPECT_EQ(search.values().MinTemp, 20);
}

TEST(CoolingLimitSearch, CoarseLoweringThenFineRaisingClampsTheSetPointAndTheLowest) {
    Script s{falling};
    CoolingLimitSearch search(opening(24), current(falling(24)), s.run());
    search.start(35);
    ASSERT_TRUE(search.step());        // 23 °C
    EXPECT_EQ(search.progress(), 1.0); // 35 / 32 capped
    search.runToEnd();
    // 32 kW: down to 36 kW at 22 °C, then up a tenth until 35 kW at 22.5 °C.
    EXPECT_EQ(s.tried(), (std::vector<double>{23, 22, 22.1, 22.2, 22.3, 22.4, 22.5}));
    EXPECT_EQ(search.end(), End::Normal);
    EXPECT_NEAR(search.values().SetPoint, 22.5, 1e-4);
    EXPECT_FLOAT_EQ(search.values().MinTemp, 20);
    EXPECT_EQ(s.seen[0].SetPoint, 23); // lowered with the first step
}

TEST(CoolingLimitSearch, ALimitEqualToThePowerMakesNoRun) {
    Script s{falling};
    CoolingLimitSearch search(opening(24), current(32), s.run());
    search.start(32);
    search.runToEnd();
    EXPECT_TRUE(s.seen.empty());
    EXPECT_EQ(search.end(), End::Normal);
    EXPECT_TRUE(search.okEnabled());
    EXPECT_EQ(search.values().MaxTemp, 24);
}

TEST(CoolingLimitSearch, EachFailureEndsWithItsMessageButtonsAndARunAtTheTriedTemperature) {
    struct Case {
        const char *name;
        float start;
        double startPower, limit;
        std::function<double(double)> power;
        float indoor;
        End end;
        const char *suffix;
        bool ok, determine;
        int runs;
        double lastTried;
    };
    const Case cases[] = {
        {"raising past 50", 48, 100, 10, [](double) { return 100.0; }, 15, End::Above50, " (MaxTemp > 50)",
         false, false, 3, 51},
        {"raising below 0", -5, 100, 10, [](double) { return 100.0; }, -20, End::Below0, " (MaxTemp < 0)",
         false, false, 1, -4},
        {"lowering below 0", 1, 5, 10, [](double) { return 5.0; }, -20, End::OutOfBounds, "", false, true, 2,
         -1},
        {"lowering without power", 24, 5, 10, [](double) { return 0.0; }, 15, End::NoPower, "", true, true, 2,
         22},
        {"fine raising past 50", 50, 5, 10, [](double) { return 20.0; }, 15, End::OutOfBounds, "", false,
         true, 12, 50.1},
        {"fine lowering below 0", 0.5f, 20, 10, [](double) { return 5.0; }, -20, End::OutOfBounds, "", false,
         true, 16, 0}, // 1.5 less fifteen single tenths is just below 0
    };
    for (const Case &c : cases) {
        Script s{c.power, c.indoor, c.indoor};
        CoolingLimitSearch search(opening(c.start), current(c.startPower, c.indoor), s.run());
        search.start(c.limit);
        search.runToEnd();
        EXPECT_EQ(search.end(), c.end) << c.name;
        EXPECT_TRUE(search.endShowsMessage()) << c.name;
        EXPECT_EQ(search.endSuffix(), c.suffix) << c.name;
        EXPECT_EQ(search.okEnabled(), c.ok) << c.name;
        EXPECT_EQ(search.determineEnabled(), c.determine) << c.name;
        EXPECT_EQ(static_cast<int>(s.seen.size()), c.runs) << c.name;
        ASSERT_FALSE(s.seen.empty()) << c.name;
        // The last run is the recalculation with the tried temperature reached.
        EXPECT_DOUBLE_EQ(tenths(s.seen.back().MaxTemp), c.lastTried) << c.name;
    }
}

TEST(CoolingLimitSearch, IndoorStopHalfADegreeAboveTheWarmestClass) {
    // Coarse: at 22 °C the warmest class (night 22.6 above day 22.2) has reached the tried temperature.
    {
        Script s{[](double) { return 5.0; }, 22.2f, 22.6f};
        CoolingRunReading now = current(5);
        now.indoorDay = 22.2f;
        now.indoorNight = 22.6f;
        CoolingLimitSearch search(opening(24), now, s.run());
        search.start(10);
        search.runToEnd();
        EXPECT_EQ(search.end(), End::IndoorStop);
        EXPECT_EQ(search.endSuffix(), " (IATemp >= MaxTemp)");
        EXPECT_EQ(s.tried(), (std::vector<double>{23, 23.1, 23.1})); // the step, the stop's run, Restoreit
        EXPECT_FLOAT_EQ(search.values().MaxTemp, 22.6f + 0.5f);
        EXPECT_FLOAT_EQ(search.values().SetPoint, 22.6f + 0.5f); // follows the tried temperature
        EXPECT_FALSE(search.okEnabled());
        EXPECT_FALSE(search.determineEnabled());
    }
    // Fine: up to 25 °C, then down a tenth until the day part's 24.45 °C reaches 24.4.
    {
        Script s{[](double t) { return t < 24 ? 20.0 : 5.0; }, 24.45f, 24.0f};
        CoolingLimitSearch search(opening(24), current(20, 15), s.run());
        search.start(10);
        search.runToEnd();
        EXPECT_EQ(search.end(), End::IndoorStop);
        EXPECT_EQ(s.tried(), (std::vector<double>{25, 24.9, 24.8, 24.7, 24.6, 24.5, 25, 25}));
        EXPECT_FLOAT_EQ(search.values().MaxTemp, 24.45f + 0.5f);
        EXPECT_FLOAT_EQ(search.values().SetPoint, 24.45f + 0.5f);
    }
}

// The chillers hold the set point: it moves with the tried temperature, at the distance it had below it.
TEST(CoolingLimitSearch, TheSetPointFollowsTheTriedTemperatureAtItsDistance) {
    Script s{falling};
    CoolingLimitSearch search({26, 24, 20, 0, 1}, current(falling(26)), s.run());
    search.start(25); // 28 kW at 26 °C: up to 28 °C, down to 27.5 °C
    search.runToEnd();
    ASSERT_EQ(search.end(), End::Normal);
    ASSERT_FALSE(s.seen.empty());
    for (const CoolingLimitValues &v : s.seen)
        EXPECT_NEAR(v.SetPoint, v.MaxTemp - 2, 1e-4) << v.MaxTemp;
    EXPECT_NEAR(search.values().SetPoint, 25.5, 1e-4);
    // Lowering past the lowest allowed temperature takes that down to the tried one.
    Script low{falling};
    CoolingLimitSearch down({22, 21, 20.5f, 0, 1}, current(falling(22)), low.run());
    down.start(39); // 36 kW at 22 °C: down to 20 °C, then up to 20.5 °C
    down.runToEnd();
    ASSERT_EQ(down.end(), End::Normal);
    for (const CoolingLimitValues &v : low.seen) {
        EXPECT_NEAR(v.SetPoint, v.MaxTemp - 1, 1e-4) << v.MaxTemp;
        EXPECT_LE(v.MinTemp, v.MaxTemp) << v.MaxTemp;
    }
}

// Without chiller power in the run before there is nothing to limit: the search says so and runs nothing.
TEST(CoolingLimitSearch, NoChillerPowerEndsAtOnceWithoutARun) {
    Script s{[](double) { return 0.0; }};
    CoolingLimitSearch search(opening(24), current(0), s.run());
    search.start(10);
    EXPECT_FALSE(search.running());
    search.runToEnd();
    EXPECT_TRUE(s.seen.empty());
    EXPECT_EQ(search.end(), End::NoChiller);
    EXPECT_TRUE(search.endShowsMessage());
    EXPECT_EQ(search.endSuffix(), ""); // the message's text alone, in the user's language
    EXPECT_FALSE(search.okEnabled());
    EXPECT_TRUE(search.determineEnabled());
    EXPECT_EQ(search.values(), opening(24)); // the flow choice too
}

TEST(CoolingLimitSearch, AFailedRunEndsTheSearchWithItsReason) {
    Script s{falling};
    s.failAt = 2;
    CoolingLimitSearch search(opening(24), current(32), s.run());
    search.start(25);
    search.runToEnd();
    EXPECT_EQ(search.end(), End::RunFailed);
    EXPECT_EQ(s.seen.size(), 2u); // no run after the failure
    EXPECT_EQ(search.reading().reason, "no climate");
    EXPECT_FALSE(search.endShowsMessage()); // the run has shown its reason
    EXPECT_FALSE(search.okEnabled());
    EXPECT_TRUE(search.determineEnabled());
}

TEST(CoolingLimitSearch, CancelRestoresAllFiveValuesAndStopsARunningSearch) {
    Script s{falling};
    const CoolingLimitValues opened = opening(24);
    CoolingLimitSearch search(opened, current(32), s.run());
    search.start(25);
    // The flow choice follows the selection, which turns from 1 to -1.
    EXPECT_EQ(search.values().AutoFlow, 1);
    EXPECT_EQ(search.values().UserFlowSel, -1);
    ASSERT_TRUE(search.step());
    ASSERT_TRUE(search.step());
    EXPECT_TRUE(search.running());
    search.cancel();
    EXPECT_FALSE(search.running());
    EXPECT_FALSE(search.step());
    EXPECT_EQ(search.values(), opened);
    ASSERT_EQ(s.seen.size(), 3u); // two steps, then one run with the values of the opening
    EXPECT_EQ(s.seen.back(), opened);
}

TEST(CoolingLimitSearch, PowerIsTheLargerDayPartTimesTheFloor) {
    EXPECT_DOUBLE_EQ(CoolingMachinePower(20, 30, 1000), 30);
    EXPECT_DOUBLE_EQ(CoolingMachinePower(30, 20, 500), 15);
    CoolingRunReading r;
    r.indoorDay = 25;
    r.indoorNight = 24;
    EXPECT_EQ(WarmestClassIndoorTemp(r), 25);
}

} // namespace
