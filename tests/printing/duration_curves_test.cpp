/*
 * Runs the duration-curve drawing functions on small hand-filled tables and compares what a
 * recorder caught (lines, boxes, texts, widths) with coordinates worked out by hand. The fixtures
 * share one bench through Curves: SetUp fills the classes of a day part, a test changes single
 * values, call() gathers the state, and the draw function then fills the recorder. Tables, options
 * and project values have to be set before the draw function runs. A failure inside a drawing
 * shows up as a message box in prompt and leaves a partly drawn diagram, so several tests check
 * prompt.boxes before the geometry.
 */
#include "printing/air_handling_diagram.h"
#include "printing/building_power_diagram.h"
#include "printing/building_temperature_diagram.h"
#include "printing/climate_flow_curves.h"
#include "printing/diagram_texts.h"
#include "printing/indoor_temperature_diagrams.h"

#include "diagram_recorder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using qeltest::RecordedLine;

struct Curves : ::testing::Test, qeltest::DiagramBench {
    // Direction counts: a line recorded from its other end does not match. Boxes are skipped, the
    // colour must be equal, and the 1e-6 tolerance takes up the difference between single table
    // values and double expectations.
    bool hasLine(double x1, double y1, double x2, double y2, qel::RgbColor colour) const {
        for (const RecordedLine &l : rec.lines)
            if (!l.box && l.colour == colour && std::abs(l.x1 - x1) < 1e-6 && std::abs(l.y1 - y1) < 1e-6 &&
                std::abs(l.x2 - x2) < 1e-6 && std::abs(l.y2 - y2) < 1e-6)
                return true;
        return false;
    }
    // Day part dp's classes lo..hi at the given duration positions.
    void classes(int dp, int lo, std::initializer_list<float> positions) {
        // The upper bound is inclusive: three positions from class 0 give 0..2.
        occur(dp, lo, lo + static_cast<int>(positions.size()) - 1);
        int c = lo;
        for (float p : positions) {
            run->climate.Kv_FikPartOfYear[dp][c] = p;
            // A class is half a degree wide, so class 21 is 10.5 °C and class -100 is -50 °C.
            run->climate.TempOfClass[dp][c] = c / 2.0f;
            ++c;
        }
    }
    // The middle index picks the kind of value and may be negative: the tests store the mean at 1,
    // the highest at 0, the lower edge of the blue band at -1 and the operating mode at -2.
    float &room(int u, int k, int c) { return run->roomTemps.ReturnTemp_Room[u][k][c]; }
};

TEST(TemperatureLabel, RoundedHalfUpToOneDecimalFromTheSingle) {
    // 21.25 is exact in binary, so it is a true half and goes up to 21,3, while the single nearest
    // to 21.05 lies just below it and goes down. Half up also holds below zero: -0.25 becomes
    // -0,2, not -0,3. A zero decimal is dropped.
    const qel::NumberFormat comma{",", " "};
    struct Case {
        float value;
        const char *text;
    } cases[] = {{21.04f, "21"}, {21.24f, "21,2"}, {21.25f, "21,3"},
                 {21.05f, "21"}, {20.96f, "21"},   {-0.25f, "-0,2"}};
    for (const Case &c : cases)
        EXPECT_EQ(qel::TemperatureLabel(c.value, comma), c.text) << c.value;
}

// Classes 0..2 with a balance temperature of 10 °C, a gain sum of 5 W/m² and a loss factor of 2 W/m²K:
// balance powers 25, 24 and 23 W/m², so the power need is 20, 19 and 18 W/m².
struct BuildingPower : Curves {
    void SetUp() override {
        classes(1, 0, {40, 75, 100});
        frame.Effskala = 40;
        for (int c = 0; c <= 2; ++c) {
            run->gains.SolarLoadByTempClass[1][0][1][c] = 5;
            run->roomTemps.Lv_BalansTemp[1][1][c] = 10;
            run->activeCooling.BalanceHeatNeedByClass[1][1][c] = static_cast<float>(5 + (10 - c / 2.0) * 2);
            room(1, 1, c) = 21;
        }
        // Differs from the other classes so that the temperature curve has a slope and the end
        // label has a half to round: 21.25 shows as 21.3.
        room(1, 1, 2) = 21.25f;
    }
    // Places a temperature below the power axis: 75 degrees span the full scale of 40, and warmer
    // lies further down. Ty(21) = -(6 / 75 + 0.3) * 40 = -15.2.
    static double Ty(double T) { return -((T - 15) / 75 + 0.3) * 40; }
};

TEST_F(BuildingPower, PowerCurveFromTheNegatedStartOverTheShortenedAxis) {
    options.Axelstart = 50;
    auto c = call();
    qel::DrawBuilding(c, 1);
    ASSERT_TRUE(prompt.boxes.empty());
    // Class 0 at 40 % lies below the axis start: x 0; 75 % gives x 50.
    EXPECT_TRUE(hasLine(0, -20, 0, 20, qel::kBlack));
    // x is (position - 50) * 100 / (100 - 50), so 75 % lands at 25 * 2 = 50 and 100 % stays at
    // 100.
    EXPECT_TRUE(hasLine(0, 20, 50, 19, qel::kBlack));
    EXPECT_TRUE(hasLine(50, 19, 100, 18, qel::kBlack));
    EXPECT_TRUE(hasLine(50, Ty(21), 100, Ty(21.25), qel::kBlack));
    // End markers: the left one at B - A0 = 20, the right at A0 - B = -18, both E/200 = 0.2 wide.
    EXPECT_TRUE(hasLine(0, 20, -3, 20.2, qel::kBlack));
    EXPECT_TRUE(hasLine(100, -18, 103, -18.2, qel::kBlack));
    const auto *label = rec.text("21.3");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->alignment, 1);
    // The label sits where a temperature 5 degrees higher would be drawn: (21.25 - 10) / 75 + 0.3
    // = 0.45, times 40 gives y -18, against about -15.33 for the curve itself.
    EXPECT_NEAR(label->y, -((21.25 - 10) / 75 + 0.3) * 40, 1e-5);
}

TEST_F(BuildingPower, AsStepsTheVerticalStandsAtThePreviousClass) {
    options.CurvesAsBars = true;
    auto c = call();
    qel::DrawBuilding(c, 1);
    // A class fills the stretch from the previous class's position to its own, so the drop from 20
    // to 19 stands at 40, where class 0 ends, and class 1 then runs level to 75.
    EXPECT_TRUE(hasLine(40, 20, 40, 19, qel::kBlack));
    EXPECT_TRUE(hasLine(40, 19, 75, 19, qel::kBlack));
}

TEST_F(BuildingPower, RasterRedBelowTheBalanceTemperatureNoneAtIt) {
    options.Raster = true;
    run->roomTemps.Lv_BalansTemp[1][1][2] = 1; // class 2 is 1 °C: at its balance temperature
    auto c = call();
    qel::DrawBuilding(c, 1);
    EXPECT_TRUE(hasLine(40, 20, 40, 0, qel::rgbColor(255, 0, 0)));
    EXPECT_TRUE(hasLine(75, 19, 75, 0, qel::rgbColor(255, 0, 0)));
    // Class 2 still has a power need of 18, so a raster line there would have a height; it is the
    // temperature comparison that leaves it out.
    for (const RecordedLine &l : rec.lines)
        EXPECT_FALSE(l.x1 == 100 && l.x2 == 100 && l.y2 == 0);
    // Comparing the whole sequence also catches a width change that is missing, extra or out of
    // order.
    EXPECT_EQ(rec.widths, (std::vector<double>{1, 4, 1, 4}));
}

TEST_F(BuildingPower, AxisStartOfHundredEndsAtTheFullClassWithTheMessage) {
    // The shortened axis has length 100 - 100 = 0. Classes 0 and 1 lie below the start and go to x
    // 0; class 2 sits exactly on it, which gives the division of zero by zero.
    options.Axelstart = 100;
    auto c = call();
    qel::DrawBuilding(c, 1);
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].title, "Module:GLOBAL-DrawBuilding");
    EXPECT_EQ(prompt.boxes[0].text, "<587>\nOverflow"); // 0 / 0
    EXPECT_EQ(prompt.boxes[0].icon, qel::MsgIcon::Exclamation);
    // The pointer has to be reset on the failing path too, and just once.
    EXPECT_EQ(pointerResets, 1);
    // Classes below 100 % were drawn at x 0.
    EXPECT_TRUE(hasLine(0, 20, 0, 19, qel::kBlack));
}

struct IndoorTemperatures : Curves {
    void SetUp() override {
        classes(1, 20, {40, 75});
        run->climate.ClimateMinTempClass[1] = 10;
        run->climate.ClimateMaxTempDayPart[1] = 11;
        // Goes one class beyond 20..21 on both sides, so that neighbouring classes hold values as
        // well; one test below also draws class 22.
        for (int c = 19; c <= 22; ++c) {
            room(1, 1, c) = 22;
            room(1, -1, c) = 20;
            room(1, 0, c) = 24;
            run->roomTemps.IndoorTempFreq[1][-1][c] = 23;
            run->roomTemps.Lv_BalansTemp[1][1][c] = 12;
        }
        for (int k = 0; k < 5; ++k)
            options.IndoorLineColor[k] = 0x10 + k;
    }
};

TEST_F(IndoorTemperatures, HalfAxisShowsTheWarmerHalf) {
    // The half axis maps x to (x - 50) * 2 and stops at 0: 40 would give -20 and becomes 0, 75
    // gives 50. Without it x passes unchanged.
    EXPECT_EQ(qel::IndoorDiagramX(40, true), 0);
    EXPECT_EQ(qel::IndoorDiagramX(75, true), 50);
    EXPECT_EQ(qel::IndoorDiagramX(75, false), 75);
}

TEST_F(IndoorTemperatures, LegendOfTheChosenCurvesOnly) {
    options.DiagOption_m2[1] = true;
    options.DiagOption_m2[9] = true;
    auto c = call();
    qel::DrawBuildingTemperature(c, 1);
    ASSERT_TRUE(prompt.boxes.empty());
    const auto *mean = rec.text("<2711>");
    const auto *outdoor = rec.text("<2714>");
    ASSERT_NE(mean, nullptr);
    ASSERT_NE(outdoor, nullptr);
    // Legend rows close up: the two chosen curves take y 43 and 42 although their option numbers,
    // 1 and 9, are far apart.
    EXPECT_EQ(mean->y, 43);
    EXPECT_EQ(mean->colour, 0x10);
    EXPECT_EQ(outdoor->y, 42);
    EXPECT_EQ(outdoor->colour, 0x14);
    EXPECT_EQ(rec.text("<2710>"), nullptr);
    // The legend is written in the curves' colours, so black has to be put back afterwards.
    EXPECT_EQ(rec.foreColour, qel::kBlack);
    // The mean curve starts at the highest temperature of the coldest class (2 × 10 °C = class 20).
    EXPECT_TRUE(hasLine(0, 24, 40, 22, 0x10));
    // The outdoor curve only where the class is above 10 °C: class 21 (10.5 °C), not class 20.
    EXPECT_TRUE(hasLine(40, 10, 75, 10.5, 0x14));
    EXPECT_EQ(rec.linesOf(0x14).size(), 2u); // its segment and its legend line
}

TEST_F(IndoorTemperatures, SortedHourlyTemperatureOfTheDayPart) {
    options.DiagOption_m2[7] = true;
    auto c = call();
    qel::DrawBuildingTemperature(c, 1);
    // The table holds 23 and the curve is drawn 0.1 lower, at 22.9.
    EXPECT_TRUE(hasLine(40, 22.9, 75, 22.9, 0x13));
}

TEST_F(IndoorTemperatures, KeptIndoorTemperatureReplacedOnScreenOnly) {
    // The order of the two drawings matters: both use the same kept tables, and the screen drawing
    // starts from what the printed one left in them.
    options.MemkurvRumstemp = true;
    kept.KeptIndoorTemp[0][20] = 19;
    kept.KeptIndoorTemp[0][21] = 19.5;
    rec.page = true;
    auto printed = call();
    qel::DrawBuildingTemperature(printed, 1);
    EXPECT_TRUE(rec.linesOf(qel::kWhite).size() == 2u); // only the white end marker
    EXPECT_FLOAT_EQ(kept.KeptIndoorTemp[0][21], 19.5f);
    // The filling outside the classes happens also on paper.
    EXPECT_FLOAT_EQ(kept.KeptIndoorTemp[0][-100], 22);
    EXPECT_FLOAT_EQ(kept.KeptOutdoorPart[1][-100], 0);
    EXPECT_FLOAT_EQ(kept.KeptOutdoorPart[1][100], 100);
    EXPECT_FLOAT_EQ(kept.KeptBalanceTemp[0][100], 12);

    rec.page = false;
    auto screen = call();
    qel::DrawBuildingTemperature(screen, 1);
    EXPECT_TRUE(hasLine(0, 19.5, 40, 22, qel::kWhite)); // class 20 was filled by the printed drawing
    EXPECT_TRUE(hasLine(40, 22, 75, 19.5, qel::kWhite));
    // The screen drawing replaces the kept value by the current 22 after using it: the white line
    // above still ends at the old 19.5.
    EXPECT_FLOAT_EQ(kept.KeptIndoorTemp[0][21], 22);
}

TEST_F(IndoorTemperatures, LowestClassAsksForAClassBelowTheTable) {
    options.DiagOption_m2[3] = true;
    // Replaces the classes from SetUp. Class -100 is the lowest index, and this curve also reads
    // the class before it, -101, which ends the drawing with the message.
    classes(1, -100, {50, 100});
    auto c = call();
    qel::DrawBuildingTemperature(c, 1);
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].title, "Module:GLOBAL-Draw*B*Temperatur");
    EXPECT_EQ(prompt.boxes[0].text, "<2715>\nSubscript out of range");
}

TEST_F(IndoorTemperatures, NaturalDraftOutdoorRedAboveTenAndTheAirChange) {
    options.AdvanceUser = true;
    classes(1, 20, {40, 75, 100});
    project.Qe_VOLYM = 1000;
    frame.DraftScaleTop = 3;
    // 337.667 W/K in 1000 m³: 1.0 air changes per hour, a third of the scale: 10 - 30 = -20.
    for (int c = 19; c <= 22; ++c) {
        run->lossFactor.AirLossByClass[c][1] = 337.6667f;
        room(1, 1, c) = 22;
    }
    auto c = call();
    qel::DrawBuildingTemperature2(c, 1);
    ASSERT_TRUE(prompt.boxes.empty());
    // Repeats the arithmetic instead of writing -20, because the single 337.6667 leaves a
    // deviation of about the size of hasLine's tolerance.
    const double a = 337.6667f / 1000.0 * 3600 / 1215.6 / 3 * 30 - 30;
    EXPECT_TRUE(hasLine(40, a, 75, a, qel::rgbColor(0, 255, 0)));
    // Previous outdoor 0 (the start), then 10 °C, then 10.5 °C: the first grey segment is skipped, the
    // second grey, the third red.
    EXPECT_FALSE(hasLine(0, 0, 40, 10, qel::rgbColor(224, 224, 224)));
    EXPECT_TRUE(hasLine(40, 10, 75, 10.5, qel::rgbColor(224, 224, 224)));
    // The temperature at the segment's start decides the colour: 10 is not above ten and stays
    // grey, 10.5 is and turns red.
    EXPECT_TRUE(hasLine(75, 10.5, 100, 11, qel::rgbColor(255, 0, 0)));
    EXPECT_EQ(rec.text("<2711>"), nullptr);
}

TEST_F(Curves, ClimateFlowsWithoutDesignFlowRunAlongTheBottom) {
    classes(2, 0, {50, 100});
    run->tables.AirFlowByClass[2][1][0] = 0.7f; // the unscaled flow of class 0, day part 1, day type shown
    run->tables.FlowRatioByClass[2][0] = 1;
    run->tables.FlowRatioByClass[2][1] = 1;
    frame.FlowAxisFactor = 1000;
    auto c = call(2);
    qel::Draw_Klimat_FTemp(c, 2);
    const qel::RgbColor green = qel::rgbColor(0, 128, 0);
    EXPECT_TRUE(std::abs(rec.linesOf(green).at(0).y1 - 0.7) < 1e-6);
    EXPECT_TRUE(hasLine(0, rec.linesOf(green).at(0).y1, 50, 1, green));
    EXPECT_TRUE(hasLine(50, 1, 100, 1, green));
    // The blue flow is the ratio times the axis factor, 1 * 1000, whereas the green one keeps the
    // bare ratio 1 when there is no design flow.
    EXPECT_TRUE(hasLine(50, 1000, 100, 1000, qel::rgbColor(0, 0, 255)));
}

TEST_F(Curves, ClimateFlowsAreTheWeekdaysAlsoOnTheHoliday) {
    classes(1, 0, {100});
    run->dayTables.design.Qe_SupplyAirFlow_Dim[1] = 1;
    run->tables.AirFlowByClass[1][1][0] = 0.5f;
    run->tables.AirFlowByClass[2][1][0] = 0.9f;
    frame.FlowAxisFactor = 200;
    auto c = call(2);
    qel::Draw_Klimat_FTemp(c, 1);
    // The curve point uses the flow of day type 1: 0.5 / 1 * 200 = 100; day type 2 would give 180.
    // The start at x 0 is the unscaled 0.9 of the day type shown.
    EXPECT_TRUE(hasLine(0, 0.9f, 100, 100, qel::rgbColor(0, 128, 0)));
}

struct BuildingTemperature : Curves {
    void SetUp() override {
        classes(1, 0, {50, 100});
        run->climate.ClimateMinTempDayPart[1] = -1;
        run->climate.ClimateMaxTempDayPart[1] = 0.5;
        for (int c = 0; c <= 2; ++c) {
            room(1, 1, c) = 22;
            // The highest temperature exceeds the allowed 25 while the mean of 22 does not, so a
            // red mean curve shows that the highest one is compared.
            room(1, 0, c) = 26;
            room(1, -2, c) = 5;
        }
        project.Lv_MaxTillatenTemp(1, 1) = 25;
    }
};

TEST_F(BuildingTemperature, IndoorRedAboveTheAllowedMaximumAndTheModeStripOnScreen) {
    options.DebugModeStrip = true;
    auto c = call();
    qel::Draw_Build_Temp(c, 1);
    ASSERT_TRUE(prompt.boxes.empty());
    // Colour numbers carry red in the low byte: 0x0000FF is red and 0xFFE0E0 a light blue.
    EXPECT_TRUE(hasLine(0, 22, 50, 22, 0x0000FF));
    EXPECT_TRUE(hasLine(50, 46, 100, 46, 0x0000FF)); // mode 5: red
    const auto *label = rec.text("22");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->y, 24);
}

TEST_F(BuildingTemperature, NoLimitAtFiveHundredAndNoStripOnPaper) {
    options.DebugModeStrip = true;
    project.Lv_MaxTillatenTemp(1, 1) = 500;
    rec.page = true;
    auto c = call();
    qel::Draw_Build_Temp(c, 1);
    EXPECT_TRUE(hasLine(0, 22, 50, 22, qel::kBlack));
    for (const RecordedLine &l : rec.lines)
        EXPECT_NE(l.y1, 46);
}

TEST_F(BuildingTemperature, ADayTypeOutsideTheTablesDrawsTheFirstMarkerOnly) {
    auto c = call(3);
    qel::Draw_Build_Temp(c, 1);
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].title, "Module:GLOBAL-Draw*B*Temperatur");
    // An end marker consists of two lines, so the drawing stopped after the first marker.
    EXPECT_EQ(rec.lines.size(), 2u);
}

TEST(OperatingMode, ColoursOfTheStrip) {
    // Starts at a value that is no expected colour, so the check below fails if the function
    // returns true without writing c.
    qel::RgbColor c = 1;
    EXPECT_TRUE(qel::OperatingModeColour(8, c));
    EXPECT_EQ(c, 0x00FFFF);
    EXPECT_FALSE(qel::OperatingModeColour(12, c));
    // A mode is matched as a whole number; 2.5 lies between two modes and gets no colour.
    EXPECT_FALSE(qel::OperatingModeColour(2.5, c));
}

struct AirHandling : Curves {
    void SetUp() override {
        classes(1, 0, {50, 100});
        run->climate.ClimateMinTempDayPart[1] = 0;
        run->dayTables.design.Qe_SupplyAirFlow_Dim[1] = 2;
        for (int c = 0; c <= 1; ++c)
            run->tables.AirFlowByClass[1][1][c] = 1;
    }
    // Legend texts are recognised by their place, x 50 below the zero line, so a change of the
    // legend's position changes this count.
    int legendLines() const {
        int n = 0;
        for (const auto &t : rec.texts)
            n += t.x == 50 && t.y < 0;
        return n;
    }
};

TEST_F(AirHandling, WithoutASystemOnlyMarkersBandAndTheFirstLegendLine) {
    project.Qe_Systemval(1) = 0;
    auto c = call();
    qel::DrawClimateFlowDiagram(c, 1, 0);
    ASSERT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(rec.text("<2717>2 l/s·m²"), nullptr);
    EXPECT_EQ(legendLines(), 1);
    // The base line of the flow band at y 40 is drawn even without a system; with one, the flow
    // rises from it by up to 5 at the design flow.
    EXPECT_TRUE(hasLine(0, 40, 100, 40, 0x0000FF));
}

TEST_F(AirHandling, ExhaustSystemDrawsTheFlowButNoShading) {
    project.Qe_Systemval(1) = 4;
    auto c = call();
    qel::DrawClimateFlowDiagram(c, 1, 0);
    ASSERT_NE(rec.text("<2717>2 l/s·m²"), nullptr);
    // Half the design flow: 40 + 5 × 1 / 2; the limits at 101 give every class the red line under it.
    EXPECT_TRUE(hasLine(0, 42.5, 50, 42.5, 0xE0E0E0)); // flow mode 0 as a line: light grey
    EXPECT_TRUE(hasLine(50, 42.5, 50, 40, 0x0000FF));
    EXPECT_TRUE(hasLine(100, 42.5, 100, 40, 0x0000FF));
    for (const RecordedLine &l : rec.lines)
        EXPECT_FALSE(l.box && (l.colour == 0xFFE0E0 || l.colour == 0xE0E0FF));
    EXPECT_EQ(legendLines(), 1);
}

TEST_F(AirHandling, SupportLinesAndShadedBandsOfASupplySystem) {
    project.Qe_Systemval(1) = 1;
    options.CurvesAsBars = true;
    for (int c = 0; c <= 1; ++c) {
        run->tables.InAirTemp_Room[1][1][c] = 18; // supply air
        run->tables.InAirTemp_2[1][1][c] = 12;    // after the heat exchanger
        room(1, -1, c) = 20;
        room(1, 1, c) = 21.5f;
        room(1, 0, c) = 23;
    }
    auto c = call();
    qel::DrawClimateFlowDiagram(c, 1, 1);
    ASSERT_TRUE(prompt.boxes.empty());
    EXPECT_TRUE(hasLine(50, 18, 50, 12, 0x0000FF));
    EXPECT_TRUE(hasLine(100, 18, 100, 12, 0x0000FF));
    // Each whole degree of a band gets its box from n + 0.1 to n + 0.9, cut to the band.
    std::vector<std::pair<double, double>> blue, red;
    // Looks at class 1 alone, from 50 to 100, since class 0 has the same bands. A box of an
    // unexpected colour falls into red and upsets its count.
    for (const RecordedLine &l : rec.lines)
        if (l.box && l.x1 == 50 && l.x2 == 100)
            (l.colour == 0xFFE0E0 ? blue : red).push_back({l.y1, l.y2});
    // The blue band runs from the lowest 20 to the mean 21.5: degree 20 gets a full box, degree 21
    // is cut at 21.5. The red band continues from there to the highest, 23.
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_NEAR(blue[0].first, 20.1, 1e-9);
    EXPECT_NEAR(blue[0].second, 20.9, 1e-9);
    EXPECT_NEAR(blue[1].first, 21.1, 1e-9);
    EXPECT_NEAR(blue[1].second, 21.5, 1e-9);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_NEAR(red[0].first, 21.5, 1e-9);
    EXPECT_NEAR(red[0].second, 21.9, 1e-9);
    EXPECT_NEAR(red[1].first, 22.1, 1e-9);
    EXPECT_NEAR(red[1].second, 22.9, 1e-9);
    EXPECT_EQ(legendLines(), 5);
}

// The part areas 2 to 4 without the air path's own tables: the run's cooling-coil inlet, and the supply
// temperature the room needs, mark the classes with flow, as the part-area dialog lists them.
TEST_F(AirHandling, PartAreasOfTheCoolingCoilTheRadiatorsAndTheSupplyAir) {
    project.Qe_Systemval(1) = 1;
    project.Qe_CoolRegen(1) = 0;
    for (int c = 0; c <= 1; ++c) {
        run->tables.InAirTemp_Room[1][1][c] = 14; // supply air
        run->tables.AirStepTemp[1][1][c] = 19;    // what the room needs
        run->coils.CoolCoilInTemp(1, 1, c) = 24;  // into the cooling coil
        room(1, 1, c) = 22;
        run->climate.TempOfClass[1][c] = 26; // warmer than the supply air: the coil cools
    }
    struct Case {
        int selector;
        double from, to;
        qel::RgbColor colour;
    } cases[] = {{2, 14, 24, 0xFF0000}, {3, 19, 14, 0x0000FF}, {4, 19, 22, 0xFF0000}};
    for (const Case &k : cases) {
        // The recorder keeps the lines of earlier drawings, so without this a line of the previous
        // selector could satisfy the check.
        rec.lines.clear();
        auto c = call();
        qel::DrawClimateFlowDiagram(c, 1, k.selector);
        ASSERT_TRUE(prompt.boxes.empty());
        for (double x : {50.0, 100.0})
            EXPECT_TRUE(hasLine(x, k.from, x, k.to, k.colour)) << k.selector << " at " << x;
        // The marks are computed from the same tables without drawing and must agree with the
        // lines, including their direction from and to.
        const std::vector<qel::DiagramMark> marks = qel::PartAreaMarks(tables, 1, 1, k.selector);
        ASSERT_EQ(marks.size(), 2u) << k.selector;
        EXPECT_EQ(marks[1].x, 100.0f);
        EXPECT_EQ(marks[1].from, static_cast<float>(k.from));
        EXPECT_EQ(marks[1].to, static_cast<float>(k.to));
        EXPECT_EQ(marks[1].colour, k.colour);
    }
    run->tables.AirFlowByClass[1][1][0] = 0;
    EXPECT_EQ(qel::PartAreaMarks(tables, 1, 1, 4).size(), 1u) << "a class without flow has no mark";
    project.Qe_Systemval(1) = 0;
    EXPECT_TRUE(qel::PartAreaMarks(tables, 1, 1, 4).empty()) << "no system, no area";
}

TEST(AirHandlingText, DesignFlowTruncated) {
    EXPECT_DOUBLE_EQ(qel::TruncatedDesignFlow(1.239f), 1.23);
    // 100 × 0.29 in Single is 29 exactly; in Double it would be 28.99999917 and truncate to 0.28.
    EXPECT_DOUBLE_EQ(qel::TruncatedDesignFlow(0.29f), 0.29);
    EXPECT_EQ(qel::TruncatedDesignFlow(0.2f), 0.2);
    // Smaller flows keep five decimals: two would leave 0.12 here.
    EXPECT_NEAR(qel::TruncatedDesignFlow(0.1234567f), 0.12345, 1e-12);
}

} // namespace
