// The controlled area's power curves over the last run's classes: the two passes with their start
// values and sums, and the chart's segments, colours and pens.
#include "construction/controlled_area.h"

#include "common/helper_services.h"
#include "common/recording_canvas.h"
#include "construction_fixture.h"
#include "engine/controlled_part.h"
#include "project/external_building_part.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

using namespace qel;

namespace {

constexpr RgbColor kGreen = 0xFF00, kBlue = 0xFF0000;

// Three classes, -1..1; each day part has values of its own so a mix-up shows.
ControlledAreaRunTables smallTables() {
    return {.first = -1,
            .last = 1,
            .TempOfClass = [](int dp, int c) { return static_cast<float>(10 * c + dp); },
            .MonthClassHours = [](int dp, int c) { return static_cast<float>(100 * (c + 2) + dp); },
            .IndoorTemp = [](int dp, int c) { return static_cast<float>(20 + dp + c); },
            .ReturnTemp = [](int dp, int c) { return static_cast<float>(30 + dp + c); }};
}

struct Call {
    float buildingTemp, start;
    int dayPart, c;
    bool operator==(const Call &) const = default;
};

// The area one degree warmer than where it starts, with the powers of a table per day part and class.
struct ScriptedArea {
    std::vector<Call> calls;
    // W (day part 1..2, class -1..1)
    float heat[3][3] = {{}, {40, 45, 10}, {60, 30, 0}};
    float cool[3][3] = {{}, {0, 0, 20}, {0, 0, 0}};

    ControlledAreaAt at() {
        return [this](float building, float start, int dp, int c) {
            calls.push_back({building, start, dp, c});
            ControlledAreaClass a;
            a.T = start + 1;
            a.heat = heat[dp][c + 1];
            a.cool = cool[dp][c + 1];
            a.setPoints = {15.0f + c, 20.0f + c, 24.0f + c, 26.0f + c};
            return a;
        };
    }
};

std::vector<CanvasCall> linesIn(const RecordingCanvas &canvas, RgbColor color) {
    std::vector<CanvasCall> lines;
    for (const CanvasCall &call : canvas.calls())
        if (call.op == "line" && call.color == color)
            lines.push_back(call);
    return lines;
}

class ControlledAreaChart : public qeltest::ConstructionTest {
protected:
    ControlledAreaChart() {
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{".", ","});
    }
};

} // namespace

TEST_F(ControlledAreaChart, TheNightPassRunsFirstAndEachClassStartsFromThePreviousTemperature) {
    ScriptedArea area;
    int yields = 0;
    const ControlledAreaCurves curves =
        controlledAreaCurves(smallTables(), 12, 18, area.at(), [&] { ++yields; });

    const std::vector<Call> expected = {
        {21, 12, 2, -1}, {22, 13, 2, 0}, {23, 14, 2, 1}, // night: indoor 20 + 2 + c, from winter night
        {20, 18, 1, -1}, {21, 19, 1, 0}, {22, 20, 1, 1}, // day: indoor 20 + 1 + c, from winter day
    };
    EXPECT_EQ(area.calls, expected);
    EXPECT_EQ(yields, 6) << "once a class";
    ASSERT_EQ(curves.night.points.size(), 3u);
    EXPECT_EQ(curves.night.points[0].x, -8) << "night outdoor temperature of class -1";
    EXPECT_EQ(curves.day.points[2].x, 11);
    EXPECT_EQ(curves.night.points[1].returnTemp, 32);
    EXPECT_EQ(curves.day.points[1].returnTemp, 31);
}

TEST_F(ControlledAreaChart, TheSumsTakeEveryClassTimesItsHoursInMWh) {
    ScriptedArea area;
    const ControlledAreaCurves curves = controlledAreaCurves(smallTables(), 12, 18, area.at(), {});
    // Night hours 102, 202, 302; day hours 101, 201, 301. The off-scale 60 W counts all the same.
    EXPECT_DOUBLE_EQ(curves.night.energy.heatingMWh, (60.0 * 102 + 30.0 * 202 + 0.0 * 302) / 1e6);
    EXPECT_DOUBLE_EQ(curves.night.energy.coolingMWh, 0);
    EXPECT_DOUBLE_EQ(curves.day.energy.heatingMWh, (40.0 * 101 + 45.0 * 201 + 10.0 * 301) / 1e6);
    EXPECT_DOUBLE_EQ(curves.day.energy.coolingMWh, 20.0 * 301 / 1e6);
    EXPECT_EQ(energyText(curves.night.energy.coolingMWh, machineNumberFormat()), "0.00");
}

TEST_F(ControlledAreaChart, PowersOffTheScaleOrZeroDrawNothingAndTheNextIsJoinedToThem) {
    ScriptedArea area;
    const ControlledAreaCurves curves = controlledAreaCurves(smallTables(), 12, 18, area.at(), {});
    RecordingCanvas canvas(400, 300);
    drawControlledAreaChart(canvas, curves, machineNumberFormat());

    const auto green = linesIn(canvas, kGreen);
    // Night 60, 30, 0: one segment, from the off-scale 60 down to 30. Day 40, 45, 10: two.
    ASSERT_EQ(green.size(), 3u);
    EXPECT_EQ(green[0].args, (std::vector<double>{-8, 60, 2, 30}));
    EXPECT_EQ(green[0].drawWidth, 1);
    EXPECT_EQ(green[1].args, (std::vector<double>{-9, 40, 1, 45}));
    EXPECT_EQ(green[1].drawWidth, 1) << "the day pass starts with the night's thin pen";
    EXPECT_EQ(green[2].drawWidth, 2) << "and keeps the wide one from its second segment on";
    const auto blue = linesIn(canvas, kBlue);
    ASSERT_EQ(blue.size(), 1u) << "cooling only in the day's last class, joined from its zero";
    EXPECT_EQ(blue[0].args, (std::vector<double>{1, 0, 11, 20}));

    // Area temperature: grey and wide by night, the fore colour by day; return air red, then dark red.
    const auto nightArea = linesIn(canvas, 0x808080);
    ASSERT_EQ(nightArea.size(), 2u);
    EXPECT_EQ(nightArea[0].args, (std::vector<double>{-8, 13, 2, 14}));
    EXPECT_EQ(nightArea[0].drawWidth, 2);
    EXPECT_EQ(linesIn(canvas, 0xFF).size(), 2u);
    EXPECT_EQ(linesIn(canvas, 0x80).size(), 2u);
    EXPECT_EQ(linesIn(canvas, 0xE0E0E0).size(), 8u) << "four night set points, two segments each";
    for (const CanvasCall &setPoint : linesIn(canvas, 0xE0E0E0))
        EXPECT_EQ(setPoint.drawWidth, 1);
}

TEST_F(ControlledAreaChart, TheFrameCoversTheLastDrawingAndLabelsTheAxes) {
    ScriptedArea area;
    const ControlledAreaCurves curves = controlledAreaCurves(smallTables(), 12, 18, area.at(), {});
    RecordingCanvas canvas(400, 300);
    drawControlledAreaChart(canvas, curves, machineNumberFormat());
    const CanvasCall &first = canvas.calls().front();
    EXPECT_EQ(first.op, "box");
    EXPECT_TRUE(first.filled);
    EXPECT_EQ(first.color, kWhite);
    EXPECT_EQ(first.args, (std::vector<double>{-25, -10, 45, 60}));
    EXPECT_EQ(canvas.scaleLeft(), -25);
    EXPECT_EQ(canvas.scaleTop(), 60);

    std::vector<std::tuple<std::string, double, double>> labels;
    for (const CanvasCall &call : canvas.calls())
        if (call.op == "text")
            labels.emplace_back(call.text, call.args[0], call.args[1]);
    ASSERT_EQ(labels.size(), 13u);
    EXPECT_EQ(labels[0], std::make_tuple(std::string("-20"), -21.0, -2.0));
    EXPECT_EQ(labels[6], std::make_tuple(std::string("40"), 39.0, -2.0));
    EXPECT_EQ(labels[7], std::make_tuple(std::string("0"), 1.0, 3.0));
    EXPECT_EQ(labels[12], std::make_tuple(std::string("50"), 1.0, 53.0));
}

TEST_F(ControlledAreaChart, OneClassDrawsNoSegmentAndItsSumsHoldThatClass) {
    ScriptedArea area;
    ControlledAreaRunTables t = smallTables();
    t.first = t.last = 0;
    const ControlledAreaCurves curves = controlledAreaCurves(t, 12, 18, area.at(), {});
    RecordingCanvas canvas(400, 300);
    drawControlledAreaChart(canvas, curves, machineNumberFormat());
    EXPECT_TRUE(linesIn(canvas, 0x808080).empty());
    EXPECT_TRUE(linesIn(canvas, kGreen).empty());
    EXPECT_DOUBLE_EQ(curves.night.energy.heatingMWh, 30.0 * 202 / 1e6);
    EXPECT_DOUBLE_EQ(curves.day.energy.heatingMWh, 45.0 * 201 / 1e6);
}

// With the calculation's own balance: a part of 10 W/K walls, 2 W/K toward the building at 20 °C and
// 1 W/K to the ground at 8 °C, held at 5 °C or more, heated in the cold classes only.
TEST_F(ControlledAreaChart, TheCalculationsHeatingSumsByHand) {
    ExternalBuildingPart part;
    part.BuildingTempLogic = 0;
    part.Area[4] = 10;
    part.GlasPart[4] = 0;
    part.Area[5] = 20;
    part.Area[6] = 10;
    for (int k = 0; k <= 3; ++k) {
        part.Internalload[k] = 0;
        part.InternalloadE[k] = 0;
        part.Flow[k] = 0;
        part.LowTemp[k] = 5;
    }
    auto tempOfClass = std::make_unique<ByDayPart<ByClass<float>>>();
    auto share = std::make_unique<ByDayPart<ByClass<float>>>();
    auto returnTemp2 = std::make_unique<DayTypeColumnTable<float>>();
    for (int j = 0; j <= 2; ++j)
        for (int c = -100; c <= 100; ++c) {
            (*share)[j][c] = 10;
            (*tempOfClass)[j][c] = static_cast<float>(c / 2.0);
        }
    SunTableSet sunTable{};
    SolLastStorageTable storage{};
    const SunCurve sun{sunTable, 2, 0, storage, 1, 0, vb::vbTrue};
    const ControlledPartInputs in{*tempOfClass, *share, *returnTemp2, 1, 4.0f, sun};

    const ControlledAreaRunTables t{.first = -20,
                                   .last = 0,
                                   .TempOfClass = [&](int dp, int c) { return (*tempOfClass)[dp][c]; },
                                   .MonthClassHours = [](int, int) { return 100.0f; },
                                   .IndoorTemp = [](int, int) { return 20.0f; },
                                   .ReturnTemp = [](int, int) { return 21.0f; }};
    const ControlledAreaAt at = [&](float building, float start, int dp, int c) {
        ControlledAreaClass a;
        a.T = GetATemp(part, in, building, start, dp, c);
        a.heat = part.Heat[c];
        a.cool = part.Cool[c];
        const int e = dp == 2 ? -2 : -1;
        a.setPoints = {part.LowTemp[e], part.StartAirtempcooltemp[e], part.StopAirtempcooltemp[e],
                       part.Maxtemp[e]};
        return a;
    };
    const ControlledAreaCurves curves = controlledAreaCurves(t, 5, 5, at, {});
    // Free temperature (10 To + 40 + 8) / 13 stays below 5 °C while To < 0.7 °C: every class -20..0
    // (To -10..0) is heated by 10 (5 - To) + 2 (5 - 20) + 1 (5 - 8) = 17 - 10 To W.
    double byHand = 0;
    for (int c = -20; c <= 0; ++c)
        byHand += (17 - 10 * (c / 2.0)) * 100;
    EXPECT_NEAR(curves.night.energy.heatingMWh, byHand / 1e6, 1e-9);
    EXPECT_NEAR(curves.day.energy.heatingMWh, byHand / 1e6, 1e-9);
    EXPECT_EQ(curves.night.points.front().area.T, 5);
    EXPECT_EQ(curves.night.points.front().area.setPoints[0], 5);
}
