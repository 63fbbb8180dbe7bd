#include "results/duration_curves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qel {
namespace {

// Day part 1 has four classes, -4..-1 (-2 to -0.5 °C), with 10, 0, 30 and 60 hours; day part 2 one class.
struct Fixture {
    DurationDayParts parts{};
    DurationRunTable runs{};
    Fixture() {
        DurationDayPart &day = parts[0];
        day.TempClassMin = -4;
        day.TempClassMax = -1;
        const float hours[] = {10, 0, 30, 60};
        for (int c = -4; c <= -1; ++c) {
            day.hours[c] = hours[c + 4];
            day.TempOfClass[c] = c / 2.0f + 0.1f;
            day.total += day.hours[c];
        }
        parts[1].TempClassMin = parts[1].TempClassMax = 8;
        parts[1].hours[8] = 5;
        parts[1].total = 5;
        parts[1].TempOfClass[8] = 4;
        for (int u = 0; u < 2; ++u)
            for (int c = -4; c <= -1; ++c) {
                DurationRunValues &v = runs[static_cast<size_t>(u)][0];
                v.IndoorTemp[c] = 20.0f + static_cast<float>(u) + static_cast<float>(c + 4) * 0.5f;
                v.IndoorTempSorted[c] = 21;
                v.BalanceTemp[c] = 12;
                v.HeatPower[c] = 30.0f - static_cast<float>(c + 4);
                v.CoolPower[c] = static_cast<float>(c + 4);
                v.AirFlow[c] = 0.35f;
                v.FlowShare[c] = 0.5f;
            }
    }
};

TEST(DurationCurves, ClassesStandAtTheirShareOfTheHours) {
    Fixture f;
    const ClassValues x = PartOfYear(f.parts[0]);
    EXPECT_FLOAT_EQ(x[-4], 10);
    EXPECT_FLOAT_EQ(x[-3], 10) << "a class without hours adds nothing";
    EXPECT_FLOAT_EQ(x[-2], 40);
    EXPECT_FLOAT_EQ(x[-1], 100);
    // No hours at all: every class stands at the left edge, nothing is divided by zero.
    DurationDayPart none;
    none.TempClassMin = -2;
    none.TempClassMax = 2;
    const ClassValues zero = PartOfYear(none);
    for (int c = -2; c <= 2; ++c)
        EXPECT_FLOAT_EQ(zero[c], 0) << c;
}

TEST(DurationCurves, PowerAxisTopIsTheNextStepAboveTheLargestValue) {
    const std::pair<float, float> cases[] = {{9.5f, 10}, {10, 20},    {15000, 20000}, {-3, 1},      {0, 1},
                                             {0.5f, 1},  {39.9f, 40}, {61, 100},      {9999, 10000}};
    for (const auto &[largest, top] : cases)
        EXPECT_FLOAT_EQ(PowerAxisTop(largest), top) << largest;
}

TEST(DurationCurves, EachKindDrawsItsCurvesInItsRange) {
    Fixture f;
    struct Case {
        std::int16_t kind;
        float yMin, yMax;
        std::size_t curves;
        std::int16_t title;
    };
    const Case cases[] = {
        {-1, -30, 45, 3, 2683}, {0, -30, 45, 3, 2682}, {-3, -30, 45, 2, 2683}, {-2, 10, 45, 3, 1360},
        {1, 0, 40, 2, 2679},    {2, 0, 40, 0, 2679},   {3, 0, 40, 0, 2679},    {4, 0, 0.5f, 2, 0},
    };
    for (const Case &c : cases) {
        const DurationDiagram d = DurationDiagramOf(c.kind, f.parts, f.runs, 1, 1, false);
        EXPECT_FLOAT_EQ(d.yMin, c.yMin) << c.kind;
        EXPECT_FLOAT_EQ(d.yMax, c.yMax) << c.kind;
        EXPECT_EQ(d.curves.size(), c.curves) << c.kind;
        EXPECT_EQ(d.title, c.title) << c.kind;
        EXPECT_EQ(d.dayTypeLead, 0) << c.kind;
    }
}

TEST(DurationCurves, TheTemperatureDiagramFollowsTheRunsTablesOfTheDayTypeShown) {
    Fixture f;
    const DurationDiagram weekday = DurationDiagramOf(-1, f.parts, f.runs, 1, 1, true);
    ASSERT_EQ(weekday.curves.size(), 3u);
    const DiagramCurve &outdoor = weekday.curves[0];
    // A start at the left edge, then one point per class at its share of the hours.
    ASSERT_EQ(outdoor.points.size(), 5u);
    EXPECT_FLOAT_EQ(outdoor.points[0].x, 0);
    EXPECT_FLOAT_EQ(outdoor.points[0].y, -1.9f);
    EXPECT_FLOAT_EQ(outdoor.points[3].x, 40);
    EXPECT_FLOAT_EQ(outdoor.points[3].y, -0.9f);
    EXPECT_FLOAT_EQ(weekday.curves[1].points.back().y, 12) << "the balance temperature";
    EXPECT_FLOAT_EQ(weekday.curves[2].points.back().y, 21.5f) << "the weekday's indoor temperature";
    EXPECT_EQ(weekday.dayTypeLead, 7578);
    EXPECT_EQ(weekday.subtitleLead, 2684);
    EXPECT_EQ(weekday.xCaption, 2677);

    const DurationDiagram holiday = DurationDiagramOf(-1, f.parts, f.runs, 2, 1, true);
    EXPECT_FLOAT_EQ(holiday.curves[2].points.back().y, 22.5f) << "the holiday's indoor temperature";
    EXPECT_EQ(holiday.dayTypeLead, 7579);
    // The night: its own classes, and its own captions.
    const DurationDiagram night = DurationDiagramOf(-1, f.parts, f.runs, 1, 2, false);
    ASSERT_EQ(night.curves[0].points.size(), 2u);
    EXPECT_FLOAT_EQ(night.curves[0].points[1].x, 100);
    EXPECT_FLOAT_EQ(night.curves[0].points[1].y, 4);
    EXPECT_EQ(night.subtitleLead, 2685);
    EXPECT_EQ(night.xCaption, 2678);
}

TEST(DurationCurves, PowerIndoorAndFlowDiagrams) {
    Fixture f;
    const DurationDiagram power = DurationDiagramOf(1, f.parts, f.runs, 1, 1, false);
    EXPECT_FLOAT_EQ(power.curves[0].points[1].y, 30) << "heat of the coldest class";
    EXPECT_FLOAT_EQ(power.curves[1].points.back().y, 3) << "cooling of the warmest class";
    EXPECT_FLOAT_EQ(power.labelStep, 10);
    // A scale the user fixed holds, whatever the curves reach.
    const DurationDiagram fixed = DurationDiagramOf(1, f.parts, f.runs, 1, 1, false, 20);
    EXPECT_FLOAT_EQ(fixed.yMax, 20);
    EXPECT_FLOAT_EQ(fixed.labelStep, 5);

    // Indoor temperatures: the outdoor curve appears only above 10 °C, the sorted hourly curve 0.1 K below.
    const DurationDiagram indoor = DurationDiagramOf(-2, f.parts, f.runs, 1, 1, false);
    EXPECT_TRUE(indoor.curves[0].points.empty());
    EXPECT_EQ(indoor.curves[0].legendText, 2714);
    EXPECT_FLOAT_EQ(indoor.curves[1].points.back().y, 20.9f);

    // Flow: 0.35 l/s m² fits a top of 0.5 in steps of 0.1; the share of 0.5 stands at half that height.
    const DurationDiagram flow = DurationDiagramOf(4, f.parts, f.runs, 1, 1, false);
    EXPECT_FLOAT_EQ(flow.labelStep, 0.1f);
    EXPECT_FLOAT_EQ(flow.curves[0].points.back().y, 0.35f);
    EXPECT_FLOAT_EQ(flow.curves[1].points.back().y, 0.25f);
}

TEST(DurationCurves, TheFlowScaleStepsByTheLargestFlow) {
    struct Case {
        float largest, top, step;
    };
    // 1000 lies at a power of ten that the logarithms' ratio does not reach; 100 takes the 0.2 step; all
    // zero flows give the unit scale.
    const Case cases[] = {{1000, 1000, 100}, {100, 200, 100}, {0, 1, 0.1f}, {3, 5, 1}, {0.2f, 0.2f, 0.1f}};
    for (const Case &c : cases) {
        Fixture f;
        for (int k = -4; k <= -1; ++k)
            f.runs[0][0].AirFlow[k] = c.largest;
        const DurationDiagram d = DurationDiagramOf(4, f.parts, f.runs, 1, 1, false);
        EXPECT_FLOAT_EQ(d.yMax, c.top) << c.largest;
        EXPECT_FLOAT_EQ(d.labelStep, c.step) << c.largest;
    }
}

TEST(DurationCurves, OnlyDayTypesAndDayPartsOneAndTwoExist) {
    Fixture f;
    for (auto [u, p] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 3}})
        EXPECT_THROW(DurationDiagramOf(-1, f.parts, f.runs, u, p, false), vb::RuntimeError) << u << p;
    // No class occurs: the frame without points.
    DurationDayParts empty{};
    const DurationDiagram d = DurationDiagramOf(-1, empty, f.runs, 1, 1, false);
    for (const DiagramCurve &c : d.curves)
        EXPECT_TRUE(c.points.empty());
}

} // namespace
} // namespace qel
