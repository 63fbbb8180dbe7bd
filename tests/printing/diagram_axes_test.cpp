/*
 * Checks the scale functions for the flow and natural draft axes with plain numbers, then whole
 * diagram frames drawn by Axlar and DrawNaturalDraftDiagram on a recorder. A frame test sets
 * options, tables and frame state on the bench, builds a call with call() and runs one drawing
 * routine. It then reads back the recorded texts, lines and hour axes, the fields written into
 * frame, and the message boxes kept by prompt. An error inside a frame is expected as a message
 * box and not as an exception, which is why several tests look at prompt.boxes.
 */
#include "printing/diagram_axes.h"
#include "printing/duration_diagram_tables.h"
#include "printing/natural_draft_axes.h"

#include "diagram_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using qeltest::DiagramRecorder;

// GoogleTest builds a new fixture for each test, so options, frame, tables and recordings start
// from the bench's defaults. Loops inside one test share them and must clear the recorder
// themselves.
struct AxesFixture : ::testing::Test, qeltest::DiagramBench {};

// The expected tops are 0.2, 0.5 or 1 times a power of ten, and the step is a tenth of that power.
// For 3 the power is 10: 0.3 is over 0.2 but within 0.5, so the top is 5 and the step 1. A flow of
// 100 goes with the power 1000 and gets 200, whereas 1000 keeps its own power. A largest flow of 0
// gets a top of 1.
TEST(FlowScale, LadderOfTheLargestFlow) {
    struct Case {
        float largest;
        double top, step;
    } cases[] = {
        {0, 1, 0.1},      {1000, 1000, 100}, // Log10(1000) lies just under 3
        {100, 200, 100},  {0.2f, 0.2, 0.1},  // equal to 0.2 of the power of ten, compared in Single
        {0.5f, 0.5, 0.1}, {0.51f, 1, 0.1},   {3, 5, 1}, {7, 10, 1},
    };
    for (const Case &c : cases) {
        const qel::FlowAxisScale s = qel::FlowScaleFor(c.largest);
        EXPECT_NEAR(s.top, c.top, 1e-6) << c.largest;
        EXPECT_NEAR(s.step, c.step, 1e-6) << c.largest;
    }
}

// The scale function itself throws. Axlar turns such an error into a message box, as the frame
// test with an infinite flow shows.
TEST(FlowScale, NonFiniteLargestFlowIsAnError) {
    EXPECT_THROW(qel::FlowScaleFor(std::numeric_limits<float>::infinity()), vb::RuntimeError);
    EXPECT_THROW(qel::FlowScaleFor(std::numeric_limits<float>::quiet_NaN()), vb::RuntimeError);
}

TEST(DraftScale, LadderOfTheLargestAirChange) {
    struct Case {
        double largest;
        float top;
    } cases[] = {{0.15, 0.15f}, {0.1500001, 0.3f}, {300, 300}, {300.01, 3000}, {0, 1},
                 {0.01, 0.15f}, {1.5, 1.5f},       {1.6, 3},   {89, 90}};
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(qel::DraftScaleTopFor(c.largest), c.top) << c.largest;
}

TEST_F(AxesFixture, FlowFrameWithAllFlowsZeroLabelsNoughtToOne) {
    options.DiagramType = 4;
    occur(1, -10, 10);
    auto c = call();
    qel::Axlar(c, 1, qel::kBlack, 0xE0E0E0);
    EXPECT_TRUE(prompt.boxes.empty());
    // The factor is 1000 diagram units over the top of the scale, here 1000 / 1, so a label v
    // stands at y = 1000·v.
    EXPECT_FLOAT_EQ(frame.FlowAxisFactor, 1000);
    for (const char *label : {"0.00", "0.10", "0.50", "1.00"})
        ASSERT_NE(rec.text(label), nullptr) << label;
    EXPECT_NEAR(rec.text("1.00")->y, 1000, 1e-9);
    EXPECT_NEAR(rec.text("0.50")->y, 500, 1e-9);
    // A step of 0.1 has no exact binary value, so a sum of steps can drift; the labels must still
    // end at the top.
    EXPECT_EQ(rec.text("1.10"), nullptr);
}

TEST_F(AxesFixture, FlowFrameOfALargestFlowOfHundredTopsAtTwoHundred) {
    options.DiagramType = 4;
    occur(2, 0, 3);
    run->tables.AirFlowByClass[1][2][1] = 100; // day type 1, day part 2: the frame reads both day parts
    auto c = call();
    qel::Axlar(c, 2, qel::kBlack, 0xE0E0E0);
    // 1000 / 200 = 5, which puts the label 100 at 500, halfway up.
    EXPECT_FLOAT_EQ(frame.FlowAxisFactor, 5);
    ASSERT_NE(rec.text("200"), nullptr);
    EXPECT_NEAR(rec.text("200")->y, 1000, 1e-9);
    EXPECT_NEAR(rec.text("100")->y, 500, 1e-9);
}

TEST_F(AxesFixture, FlowFrameOfANonFiniteFlowStopsWithItsMessage) {
    options.DiagramType = 4;
    occur(1, 0, 0);
    // The infinite value sits in class 0, the single class that occurs in this day part.
    run->tables.AirFlowByClass[1][1][0] = std::numeric_limits<float>::infinity();
    auto c = call();
    qel::Axlar(c, 1, qel::kBlack, 0xE0E0E0);
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].title, "Modul:GLOBAL:Axlar");
    EXPECT_EQ(prompt.boxes[0].text, "Overflow  Pv_DayPart = 1\n<2687>0");
}

TEST_F(AxesFixture, FlowFrameOfDayPartThreeStopsAfterTheSubtitle) {
    options.DiagramType = 4;
    options.climateName = "Lund";
    auto c = call();
    qel::Axlar(c, 3, qel::kBlack, 0xE0E0E0);
    // The subtitle is on the recorder although the call failed, so what was drawn before the error
    // stays.
    ASSERT_NE(rec.text("Lund"), nullptr);
    EXPECT_NEAR(rec.text("Lund")->y, -50, 1e-9);
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].text, "Subscript out of range  Pv_DayPart = 3\n<2687>0");
}

TEST_F(AxesFixture, PowerFrameTakesFortyForAScaleOfNought) {
    options.DiagramType = 1;
    frame.Effskala = 0;
    auto c = call();
    qel::Axlar(c, 1, qel::kBlack, 0xE0E0E0);
    EXPECT_EQ(frame.Effskala, 40);
    // The power labels v/40·E for v = -10..40 step 10, the temperature strip 20, 25, 30.
    ASSERT_NE(rec.textAtX("-10", -5), nullptr);
    ASSERT_NE(rec.textAtX("40", -5), nullptr);
    EXPECT_NEAR(rec.textAtX("40", -5)->y, 40, 1e-9);
    // 20 and 30 are labels of both the power axis and the temperature strip, while 25 belongs to
    // the strip alone and so identifies it. Its height is -40·(0.3 + 0.1333) + 1, about -16.33.
    ASSERT_NE(rec.textAtX("25", -5), nullptr);
    EXPECT_NEAR(rec.textAtX("25", -5)->y, -40 * (0.3 + 10.0 / 75) + 1, 1e-9);
}

TEST_F(AxesFixture, PowerFrameWithTheAxisFromFiftyPercent) {
    options.DiagramType = 1;
    options.Axelstart = 50;
    frame.Effskala = 40;
    auto c = call();
    qel::Axlar(c, 1, qel::kBlack, 0xE0E0E0);
    // About -3.33. The loop below compares with ==, so this expression has to round to the same
    // double as the one in the drawing code.
    const double labelY = -40.0 / 12;
    std::vector<std::pair<std::string, double>> labels;
    for (const auto &t : rec.texts)
        if (t.y == labelY)
            labels.push_back({t.text, t.x});
    // The axis spreads 50 to 100 percent over 100 units, two per percent: 60 is at 2·10 = 20 and
    // 80 at 2·30 = 60. The ends 50 and 100 have no label at this height.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].first, "60");
    EXPECT_NEAR(labels[0].second, 20, 1e-9);
    EXPECT_EQ(labels[1].first, "80");
    EXPECT_NEAR(labels[1].second, 60, 1e-9);
    // Ticks at x = 2·(p - 50) for p = 51..99: 49 base ticks hanging from the axis to -E/80.
    int ticks = 0;
    for (const auto &l : rec.lines)
        if (l.y1 == 0 && l.y2 == -40.0 / 80 && l.x1 == l.x2)
            ++ticks;
    EXPECT_EQ(ticks, 49);
}

TEST_F(AxesFixture, AxisStartOfHundredDrawsNoPercentTicks) {
    options.DiagramType = 1;
    // A start of 100 leaves a range of 100 - 100 = 0 to spread over the width, so a factor of 100
    // / range cannot be formed. What is held here is that no error message comes up.
    options.Axelstart = 100;
    auto c = call();
    qel::Axlar(c, 1, qel::kBlack, 0xE0E0E0);
    EXPECT_TRUE(prompt.boxes.empty());
}

TEST_F(AxesFixture, SubtitlesOfTheSplitDayTypes) {
    options.climateName = "Kiruna";
    options.WeekdayHolidaySplit = true;
    struct Case {
        std::int16_t type;
        bool hotWaterOnly;
        std::vector<std::string> expected;
    } cases[] = {
        // Only the hot water split: both subtitles on the indoor-temperature frame.
        {-2, true, {"<7578> <2675>Kiruna", "<2675>Kiruna"}},
        {-2, false, {"<7578> <2675>Kiruna"}},
        // The temperature frames: the prefixed one alone.
        {-1, true, {"<7578> <2684>Kiruna"}},
    };
    for (const Case &k : cases) {
        // The cases share one recorder, so the subtitles of the case before would otherwise be
        // found again.
        rec.texts.clear();
        options.DiagramType = k.type;
        options.AirWeekdayHolidaySplit = !k.hotWaterOnly;
        auto c = call();
        qel::Axlar(c, 1, qel::kBlack, 0xE0E0E0);
        std::vector<std::string> got;
        for (const auto &t : rec.texts)
            if (t.text.find("Kiruna") != std::string::npos)
                got.push_back(t.text);
        // Order counts as well as content: the prefixed subtitle must be drawn before the plain
        // one.
        EXPECT_EQ(got, k.expected) << k.type;
    }
}

// Without the split the expected code is ten times the day part plus 1: part 2 gives 21 and part 0
// gives 1. With the split, parts 1 and 2 get the codes 41 to 61, which depend on the day type too,
// while part 3 still gives 31.
TEST_F(AxesFixture, TemperatureFrameHourCodes) {
    options.DiagramType = -1;
    options.HourScale = true;
    struct Case {
        bool split;
        int dayType, dayPart, code;
    } cases[] = {{true, 1, 1, 61},  {true, 2, 1, 51}, {true, 2, 2, 41},
                 {false, 1, 2, 21}, {false, 2, 0, 1}, {true, 1, 3, 31}};
    for (const Case &k : cases) {
        rec.hourAxes.clear();
        options.WeekdayHolidaySplit = k.split;
        auto c = call();
        c.USERDAY_I = k.dayType;
        qel::Axlar(c, k.dayPart, qel::kBlack, 0xE0E0E0);
        ASSERT_EQ(rec.hourAxes.size(), 1u);
        EXPECT_EQ(rec.hourAxes[0], std::make_pair(-1, k.code));
    }
}

// The labels run from 50 to 100 and stand at x = 2·(p - 50), so 70 is at 40. The positions are
// small whole numbers, which lets the whole list be compared exactly.
TEST_F(AxesFixture, IndoorFrameOfTheWarmerHalfLabelsFiftyToHundred) {
    options.DiagramType = -2;
    options.DiagOption_m2[0] = true;
    auto c = call();
    qel::Axlar(c, 2, qel::kBlack, 0xE0E0E0);
    std::vector<std::pair<std::string, double>> labels;
    for (const auto &t : rec.texts)
        if (t.y == 9)
            labels.push_back({t.text, t.x});
    const std::vector<std::pair<std::string, double>> expected{{"50", 0},  {"60", 20}, {"70", 40},
                                                               {"80", 60}, {"90", 80}, {"100", 100}};
    EXPECT_EQ(labels, expected);
    ASSERT_NE(rec.text("<2678>"), nullptr);
    EXPECT_EQ(rec.text("<2678>")->y, 11.5);
    ASSERT_NE(rec.text("<1360>"), nullptr);
    EXPECT_FALSE(rec.text("<1360>")->bold);
}

// With no losses in the tables the largest air change is 0 and the top falls back to 1. The labels
// are thirds of the top to one decimal: 0.333 reads 0.3 and 0.667 reads 0.7.
TEST_F(AxesFixture, NaturalDraftWithoutDraftLabelsNoughtToOne) {
    project.Qe_VOLYM = 1000;
    auto c = call();
    qel::DrawNaturalDraftDiagram(c, 1, qel::kBlack, 0xE0E0E0);
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_FLOAT_EQ(frame.DraftScaleTop, 1);
    for (const char *label : {"0.0", "0.3", "0.7", "1.0"})
        EXPECT_NE(rec.text(label), nullptr) << label;
}

TEST_F(AxesFixture, NaturalDraftScaleFromTheLargestAirChange) {
    project.Qe_VOLYM = 500;
    // 84.41 W/K in 500 m³: 84.41/500·3600/1215.6 = 0.49998 air changes per hour, so the top is 0.6.
    run->lossFactor.AirLossByClass[7][1] = 84.41f;
    auto c = call();
    qel::DrawNaturalDraftDiagram(c, 2, qel::kBlack, 0xE0E0E0);
    EXPECT_FLOAT_EQ(frame.DraftScaleTop, 0.6f);
    ASSERT_NE(rec.text("0.6"), nullptr);
    // The top label of the draft scale is at y = 0, whereas the flow frame has its top at 1000.
    EXPECT_NEAR(rec.text("0.6")->y, 0, 1e-9);
}

TEST_F(AxesFixture, NaturalDraftOfAVolumeOfNoughtKeepsItsAxesAndSaysSo) {
    project.Qe_VOLYM = 0;
    // The preset 9 tells an untouched scale from one written during the call. It must survive, yet
    // not turn up as a label.
    frame.DraftScaleTop = 9;
    auto c = call();
    qel::DrawNaturalDraftDiagram(c, 1, qel::kBlack, 0xE0E0E0);
    EXPECT_FLOAT_EQ(frame.DraftScaleTop, 9);
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].title, "Modul:GLOBAL:Axlar");
    EXPECT_EQ(rec.text("9.0"), nullptr);
    ASSERT_NE(rec.text("[oms/timma]"), nullptr);
}

} // namespace
