// The hot-water diagrams drawn on a recording canvas: axis tops and labels, which curves and legends
// appear, and the duration diagram's error state.
#include "common/recording_canvas.h"
#include "hotwater/hot_water_class.h"
#include "hotwater/hot_water_diagrams.h"

#include "hot_water_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qel;
using hotwatertest::building;

// The strings come back in drawing order, with their padding kept, since some axis labels carry a
// leading space.
std::vector<std::string> texts(const RecordingCanvas &c) {
    std::vector<std::string> out;
    for (const CanvasCall &call : c.calls())
        if (call.op == "text")
            out.push_back(call.text);
    return out;
}

// Compares whole strings, so "10" is not found in "100" or in " 10". The tests that expect a label
// to be absent depend on this.
bool hasText(const RecordingCanvas &c, const std::string &text) {
    const auto all = texts(c);
    return std::find(all.begin(), all.end(), text) != all.end();
}

// The lines of one colour and width.
std::vector<std::vector<double>> lines(const RecordingCanvas &c, RgbColor color, int width) {
    // Each entry holds a line's coordinates as x1, y1, x2, y2, in the order drawn. The tests below
    // therefore read [0] and [1] as the start and [2] and [3] as the end.
    std::vector<std::vector<double>> out;
    for (const CanvasCall &call : c.calls())
        if (call.op == "line" && call.color == color && call.drawWidth == width)
            out.push_back(call.args);
    return out;
}

// One class (0 °C) whose loss towards the unheated zone is exactly `total` W/m².
struct LossFixture {
    HotWaterClimateTables climate;
    HotWater_Class h;
    HotWaterSurroundings env;
    explicit LossFixture(double total) {
        // Class indices are half degrees, so index 0 is 0 °C, and equal limits leave this single
        // class.
        climate.TempClassMin = climate.TempClassMax = 0;
        h.HotWatertemp = 50;
        h.SommerTemp = 14;
        h.WinterTemp = 0;
        // Solves the loss formula backwards: water at 50 °C against 0 °C outside is 50 K, and the
        // floor area is 1000 m². A total of 150 W/m² needs 150 × 1000 / 50 = 3000 W/K, and 3000 ×
        // 50 / 1000 gives 150 again.
        h.HeatBalance_i = static_cast<float>(total * 1000 / 50);
        env = building(1000, 2, 0, &climate);
    }
};

TEST(HotWaterDiagrams, LossAxisFromTheLargestLoss) {
    struct Case {
        double total;
        double top;
        std::vector<std::string> labels; // first and last labels of the y axis
    };
    // The expected tops are 1, 2 or 5 times a power of ten, the next one above the loss: 0.3 gives
    // 0.5, 7 gives 10 and 150 gives 200. The labels have two decimals at the top of 0.5 and none
    // at the larger tops.
    const Case cases[] = {{0.3, 0.5, {"0.00", "0.50"}},
                          {73, 100, {"0", "100"}},
                          {150, 200, {"0", "200"}},
                          {7, 10, {"0", "10"}}};
    for (const Case &c : cases) {
        LossFixture f(c.total);
        RecordingCanvas canvas(500, 300);
        const LossDiagramOutcome out = f.h.Draw_Lossis(canvas, 0, f.env);
        EXPECT_TRUE(out.shown) << c.total;
        // The scale reaches a tenth above the highest label, so a top of 200 gives a scale top of
        // 220.
        EXPECT_DOUBLE_EQ(canvas.scaleTop(), c.top + c.top / 10) << c.total;
        EXPECT_TRUE(hasText(canvas, c.labels.front())) << c.total;
        EXPECT_TRUE(hasText(canvas, c.labels.back())) << c.total;
    }
    LossFixture f(150);
    RecordingCanvas canvas(500, 300);
    f.h.Draw_Lossis(canvas, 0, f.env);
    // With a top of 200 the labels include 20 but not 10, which tells steps of 20 from steps of
    // 10.
    EXPECT_TRUE(hasText(canvas, "20"));
    EXPECT_FALSE(hasText(canvas, "10"));
}

TEST(HotWaterDiagrams, NoLossHidesTheLossDiagram) {
    LossFixture f(0);
    // The tank's loss is reported in the outcome's text only. It does not count as a curve, so the
    // diagram stays hidden although UA is above zero.
    f.h.UA = 2.5f;
    RecordingCanvas canvas(500, 300);
    const LossDiagramOutcome out = f.h.Draw_Lossis(canvas, 1, f.env);
    EXPECT_FALSE(out.shown);
    // The decision to hide comes before the first drawing call, so the canvas is left untouched.
    EXPECT_TRUE(canvas.calls().empty());
    EXPECT_EQ(out.lossToHeated, "Extra förluster från akumulatorn på 2.5 W/°C");
    EXPECT_EQ(out.lossToUnheated, "");
    // A floor area of 0 gives no loss per m², not an infinite one.
    LossFixture g(5);
    g.env.Qe_Totalyta = 0;
    EXPECT_FALSE(g.h.Draw_Lossis(canvas, 0, g.env).shown);
}

TEST(HotWaterDiagrams, OnlyTheLossToTheHeatedZone) {
    HotWaterClimateTables climate;
    climate.TempClassMin = -20;
    climate.TempClassMax = 20;
    // A constant 20 °C in both columns keeps the water 40 K above the room at each class, which
    // makes the expected loss a flat 1 W/m².
    for (int c = -20; c <= 20; ++c)
        climate.IndoorTempTable[c][6] = climate.IndoorTempTable[c][8] = 20;
    HotWater_Class h;
    h.HotWatertemp = 60;
    h.HeatBalance_o = 25; // 40 K × 25 W/K over 1000 m²: 1 W/m²
    RecordingCanvas canvas(500, 300);
    const LossDiagramOutcome out = h.Draw_Lossis(canvas, 0, building(1000, 2, 0, &climate));
    ASSERT_TRUE(out.shown);
    // Red at width 3 is the curve towards the unheated zone, black the one towards the heated
    // zone. A zone without loss gets neither curve nor legend.
    EXPECT_TRUE(lines(canvas, rgbColor(255, 0, 0), 3).empty());
    // Classes -20 to 20 are 41 points, joined by 40 lines.
    EXPECT_EQ(lines(canvas, kBlack, 3).size(), 40u);
    EXPECT_FALSE(hasText(canvas, "Förluster mot ouppvärmd zon"));
    EXPECT_TRUE(hasText(canvas, "Förluster mot uppvärmd zon"));
    // The single entry stands at 0.9 of the top (1 W/m²), centred on its y.
    for (const CanvasCall &call : canvas.calls())
        if (call.op == "circle") {
            EXPECT_FLOAT_EQ(call.args[1], 0.9f);
        }
}

TEST(HotWaterDiagrams, FurtherLossCurvesStackOnTheFirstTwo) {
    HotWaterClimateTables climate;
    climate.TempClassMin = -20;
    climate.TempClassMax = 20;
    HotWater_Class h;
    h.HotWatertemp = 60;
    h.HeatBalance_i = 10;
    const HotWaterSurroundings env = building(1000, 2, 0, &climate);
    const RgbColor blue = rgbColor(0, 0, 255), green = rgbColor(0, 255, 0);

    // As the dialog draws it: both factors 0, so neither curve nor legend appears.
    RecordingCanvas plain(500, 300);
    ASSERT_TRUE(h.Draw_Lossis(plain, 0, env).shown);
    EXPECT_TRUE(lines(plain, blue, 3).empty());
    EXPECT_TRUE(lines(plain, green, 3).empty());
    EXPECT_FALSE(hasText(plain, "VVC Förluster mot ouppvärmd zon"));

    // A circulation of 2000 W/°C over 1000 m² lies 2 W/m² above the first curve at every class.
    RecordingCanvas canvas(500, 300);
    ASSERT_TRUE(h.Draw_Lossis(canvas, 0, env, {0, 2000}).shown);
    EXPECT_TRUE(lines(canvas, blue, 3).empty());
    const auto circulation = lines(canvas, green, 3);
    ASSERT_EQ(circulation.size(), 40u);
    // This curve follows the outdoor temperature: 70 K × 10 W/K over 1000 m² is 0.7 W/m² at the
    // coldest class, where the loss is largest. The circulation curve therefore starts at 2.7.
    const double first = (60 - (-10)) * 10 / 1000.0; // the loss towards the unheated zone at -10 °C
    EXPECT_NEAR(circulation.front()[1], first + 2, 1E-5);
    // The largest losses add up to 0.7 + 2 W/m², so the axis ends at 5.
    EXPECT_DOUBLE_EQ(canvas.scaleTop(), 5.5);
    EXPECT_TRUE(hasText(canvas, "VVC Förluster mot ouppvärmd zon"));
}

TEST(HotWaterDiagrams, ShareAxisInStepsOfTen) {
    const HotWaterClimateTables climate = hotwatertest::evenClimate();
    const HotWaterSurroundings env = building(1000, 2, 0, &climate);
    struct Case {
        float summer, holiday, night; // % of the use; a negative value: automatic
        double top;
    };
    // The top is the largest plotted share rounded up to a ten, and 50 stays 50. With holiday and
    // night automatic, the summer share alone sets it. In the last case all three are typed and
    // multiply: 0.5 × (1 - 2/7) × 0.7 = 25 %, which gives 30.
    const Case cases[] = {{77, -1, -1, 80}, {50, -1, -1, 50}, {100, -1, -1, 100}, {50, 200.0f / 7, 30, 30}};
    for (const Case &c : cases) {
        HotWater_Class h;
        h.SetStartupDefaults();
        h.PartSummerTimeAuto = 0;
        h.PartSummerTime = c.summer;
        // A negative value switches the automatic on, and Calc then replaces the -1 with the share
        // of the time, 200/7 % for the holidays. Calc must therefore run before the drawing.
        h.PartWeekendTimeAuto = c.holiday < 0;
        h.PartWeekendTime = c.holiday;
        h.PartNightTimeAuto = c.night < 0;
        h.PartNightTime = c.night;
        h.Calc(env);
        RecordingCanvas canvas(500, 300);
        ASSERT_TRUE(h.Draw_Distrub(canvas, env));
        // This diagram leaves 5 % above the top label, not the tenth of the loss diagram: 80 gives
        // 84.
        EXPECT_DOUBLE_EQ(canvas.scaleTop(), 1.05 * c.top) << c.summer;
        EXPECT_TRUE(hasText(canvas, " 10")) << c.summer;
        EXPECT_TRUE(hasText(canvas, "Andel av årsförbrukningen [%]"));
    }
}

TEST(HotWaterDiagrams, UseAxisAndTooSmallUse) {
    const HotWaterClimateTables climate = hotwatertest::evenClimate();
    const HotWaterSurroundings env = building(1000, 2, 0, &climate);
    HotWater_Class h;
    h.SetStartupDefaults();
    // Switches the diagram from shares in % to the use in kWh/m², which changes the axis title as
    // well as the values.
    h.Distrub_Sort = 1;
    h.ConsumeSort = 1;
    h.Consume = 30;
    h.Calc(env);
    RecordingCanvas canvas(500, 300);
    const double largest = h.LastResult().DistrubEnergyShowMax[0];
    ASSERT_GT(largest, 0.001);
    ASSERT_TRUE(h.Draw_Distrub(canvas, env));
    EXPECT_TRUE(hasText(canvas, "Förbrukningen [kWh/m2]"));
    // Dividing by 1.05 takes off the headroom, so this checks that the highest curve stays within
    // the labelled axis.
    EXPECT_GE(canvas.scaleTop() / 1.05, largest);
    // The month's hours: a grey line under the curves, rising with the hours.
    const auto hours = lines(canvas, rgbColor(192, 192, 192), 1);
    ASSERT_FALSE(hours.empty());
    EXPECT_LT(hours.back()[1], hours.back()[3]);

    // The whole year's use is now below 0.001 kWh/m², so no part of it can reach that size. The
    // drawing reports false, and a fresh canvas shows that it drew nothing.
    h.Consume = 0.0001f;
    h.Calc(env);
    RecordingCanvas untouched(500, 300);
    EXPECT_FALSE(h.Draw_Distrub(untouched, env));
    EXPECT_TRUE(untouched.calls().empty());
}

TEST(HotWaterDiagrams, WaterTemperatureLines) {
    HotWater_Class h;
    h.SommerTemp = 14;
    h.WinterTemp = 0;
    // The hot water is colder here than the summer's cold water, and both are still drawn at the
    // values given.
    h.HotWatertemp = 12;
    h.ColdWaterTempSummer = 15;
    h.ColdWaterTempWinter = 5;
    RecordingCanvas canvas(500, 300);
    h.Draw_WaterTemp(canvas);
    const auto hot = lines(canvas, rgbColor(255, 0, 0), 3);
    ASSERT_EQ(hot.size(), 1u);
    EXPECT_EQ(hot[0], (std::vector<double>{-50, 12, 45, 12}));
    const auto cold = lines(canvas, rgbColor(0, 0, 255), 3);
    ASSERT_EQ(cold.size(), 3u);
    // Between the winter and summer limits the cold water rises in a straight line, from 5 °C at 0
    // °C outside to 15 °C at 14 °C. It is flat on either side.
    EXPECT_EQ(cold[1], (std::vector<double>{0, 5, 14, 15}));
    EXPECT_EQ(cold[2][2], 50);
    EXPECT_TRUE(hasText(canvas, "Vattentemp[°C]"));
    EXPECT_TRUE(hasText(canvas, "Utetemp[°C]"));
    EXPECT_TRUE(hasText(canvas, "-50"));
    EXPECT_TRUE(hasText(canvas, " 50"));
}

TEST(HotWaterDiagrams, LegendWithoutLevelsIsOnlyTheDotAndText) {
    HotWater_Class h;
    RecordingCanvas canvas(500, 300);
    canvas.scale(-60, 10, 60, -1);
    h.DrawMyText_2(canvas, "x", rgbColor(1, 2, 3), 30, 5, 0, 2);
    // Setting the scale is not recorded as a call, so the two calls are the legend's own.
    ASSERT_EQ(canvas.calls().size(), 2u);
    EXPECT_EQ(canvas.calls()[0].op, "circle");
    EXPECT_EQ(canvas.calls()[1].op, "text");
    // The legend leaves its line width of 3 on the canvas, where later drawing finds it.
    EXPECT_EQ(canvas.drawWidth(), 3);
    canvas.clearCalls();
    h.DrawMyText(canvas, "x", rgbColor(1, 2, 3), 30, 5, 0, 2);
    // The same arguments give four calls more than the variant without levels.
    EXPECT_EQ(canvas.calls().size(), 6u);
}

TEST(HotWaterDiagrams, DurationCurveAndInvertedTemperatures) {
    HotWaterClimateTables climate;
    climate.TempClassMin = -40;
    climate.TempClassMax = 60;
    // An even climate of 101 classes: the share at or below a class rises from 1/101 at -20 °C to
    // 100 % at 30 °C.
    for (int c = -100; c <= 100; ++c)
        climate.ClassCumulativeShare[c] = c < -40 ? 0.0f : c > 60 ? 100.0f : (c + 41) * 100.0f / 101;
    HotWater_Class h;
    h.SommerTemp = 14;
    h.WinterTemp = 0;
    // The shares are set by hand and differ from the curve, which reaches 14 °C at 69/101 = 68 %
    // of the year. The red line at 75 % shows that the region comes from the model's share and not
    // from the curve.
    h.SommerTempAndel = 0.25f;
    h.WinterTempAndel = 0.4f;
    RecordingCanvas canvas(600, 400);
    OutdoorDurationOutcome out = DrawOutdoorTemperatureDuration(canvas, h, &climate);
    EXPECT_FALSE(out.inputError);
    EXPECT_EQ(out.background, kWhite);
    const auto curve = lines(canvas, kBlack, 3);
    ASSERT_EQ(curve.size(), 102u);
    // The curve runs from the lowest class temperature at hour 0 to the highest at hour 8760, with
    // class indices halved to °C.
    EXPECT_EQ(curve.front()[0], 0);
    EXPECT_EQ(curve.front()[1], -20);
    EXPECT_EQ(curve.back()[2], 8760);
    EXPECT_EQ(curve.back()[3], 30);
    // The summer region starts at three quarters of the year.
    const auto red = lines(canvas, rgbColor(255, 0, 0), 3);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_DOUBLE_EQ(red[1][0], 0.75 * 8760);

    // A summer limit below the winter limit is the input error, signalled through the flag and the
    // colours. Equal limits are accepted, as the last check shows.
    h.SommerTemp = -2;
    out = DrawOutdoorTemperatureDuration(canvas, h, &climate);
    EXPECT_TRUE(out.inputError);
    EXPECT_EQ(out.background, rgbColor(192, 64, 0));
    EXPECT_EQ(out.textColor, kWhite);
    h.SommerTemp = h.WinterTemp;
    EXPECT_FALSE(DrawOutdoorTemperatureDuration(canvas, h, &climate).inputError);
}

} // namespace
