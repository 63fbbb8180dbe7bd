#include "analysis/total_analys_class.h"
#include "batch/analysis_diagram.h"

#include <algorithm>

#include "common/canvas.h"
#include "common/number_format.h"
#include "common/recording_canvas.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(BeforeAfterDiagram, AxisRanges) {
    struct Range {
        float v, top, step, minor;
    };
    // P = 10^Int(log10 v + 1); the top is 0.2 P, 0.5 P or P, whichever first exceeds v.
    const Range ranges[] = {
        {250, 500, 100, 10}, {1001, 2000, 1000, 100}, {95000, 100000, 10000, 1000},   {0, 1, 0.1f, 0.01f},
        {100, 200, 100, 10}, {1000, 1000, 100, 10},   {250000, 500000, 100000, 10000}};
    for (const Range &r : ranges) {
        const AxisSteps a = BeforeAfterAxisRange(r.v);
        EXPECT_FLOAT_EQ(a.end, r.top) << r.v;
        EXPECT_FLOAT_EQ(a.major, r.step) << r.v;
        EXPECT_FLOAT_EQ(a.minor, r.minor) << r.v;
    }
}

TEST(BeforeAfterDiagram, LabelsNameEveryMeasureSoFar) {
    TotalAnalysClass a;
    a.AntalÅtgärder = 5;
    a.Åtgärd.clear();
    for (int i = 0; i <= 6; ++i)
        a.Åtgärd.push_back(std::make_unique<TotalAnalysÅtgärdClass>());
    const std::vector<std::int16_t> chosen{0, 3, 1, 5};
    std::vector<std::int16_t> marks;
    const char *labels[] = {"Före åtgärder", "Efter åtgärd 3", "Efter åtgärder 1 och 3",
                            "Efter åtgärder 1, 3 och 5"};
    for (int S = 0; S <= 3; ++S)
        EXPECT_EQ(BeforeAfterBarLabel(a, chosen, S, marks), labels[S]);
}

TEST(BeforeAfterDiagram, NarrowBarsWrapTheirLabels) {
    TotalAnalysClass a;
    a.AntalÅtgärder = 3;
    a.Åtgärd.clear();
    for (int i = 0; i <= 4; ++i)
        a.Åtgärd.push_back(std::make_unique<TotalAnalysÅtgärdClass>());
    std::vector<CaseFigures> cases(4);
    for (int S = 0; S <= 3; ++S) {
        cases[static_cast<std::size_t>(S)].EnergiResult = {250000.0f - 10000 * S, 100000,
                                                           150000.0f - 10000 * S, 0, 0};
    }
    const std::vector<std::int16_t> chosen{0, 1, 2, 3};
    // 400 pixels over 107 units: a bar of 0.8 × 25 = 20 units is 74.8 pixels; a 10-point character on
    // this device is 6.67 pixels, so 11 characters fit on a line.
    RecordingCanvas canvas(400, 300);
    canvas.setFontSize(10);
    DrawEnergyBeforeAfter(canvas, {a, 3, cases, chosen}, true, 1);
    std::vector<std::string> texts;
    for (const CanvasCall &c : canvas.calls())
        if (c.op == "text")
            texts.push_back(c.text);
    // "Efter åtgärder 1, 2 och 3" of bar 3 broken into lines of at most 11 characters.
    const std::vector<std::string> expected{"Efter åtgär", "der 1, 2 oc", "h 3"};
    const auto at = std::search(texts.begin(), texts.end(), expected.begin(), expected.end());
    EXPECT_NE(at, texts.end()) << ::testing::PrintToString(texts);
    // The value axis in MWh: 0 .. 500.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "500"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Energiförbrukning [MWh/år]"), texts.end());
}

const CanvasCall *textAt(const std::vector<CanvasCall> &calls, const std::string &t) {
    for (const CanvasCall &c : calls)
        if (c.op == "text" && c.text == t)
            return &c;
    return nullptr;
}

TEST(AnalysisDiagram, RateLinesEndOnTheBorders) {
    // One position of 1001 kr saving 250 kr a year for 10 years: axes to 2000 kr and 500 kr a year.
    std::vector<CaseFigures> cases(2);
    cases[1].kostnad = cases[1].KostnadTot = 1001;
    cases[1].Besparing[0] = cases[1].BesparingTot[0] = 250;
    cases[1].Brukstid = 10;
    cases[1].IntRäntaTot = 24.4f;
    const std::vector<std::int16_t> chosen{0, 3};
    const NumberFormat point;
    const AnalysisDiagramData d{1, cases, chosen, [](int m) { return "M" + std::to_string(m); }, 6, point};
    RecordingCanvas canvas(800, 600);
    canvas.setFontSize(10);
    DrawTotalAnalysisDiagram(canvas, d, true, 1);
    const auto &calls = canvas.calls();
    // At 1 % the savings are worth 9.4713 × 250 = 2367.8 kr: stretched to the top (× 2) the line would
    // pass the right border, so it ends there, at 2000 kr and 0.42233 × 500 = 211.16 kr a year.
    const CanvasCall *one = textAt(calls, "1.0%");
    ASSERT_NE(one, nullptr);
    EXPECT_NEAR(one->args[0], 2000, 0.01);
    EXPECT_NEAR(one->args[1], 211.16, 0.05);
    // At 90 %: 1.10930 × 250 = 277.3 kr, twice that ends on the top border at 554.6 kr.
    const CanvasCall *ninety = textAt(calls, "90%");
    ASSERT_NE(ninety, nullptr);
    EXPECT_NEAR(ninety->args[0], 554.65, 0.05);
    EXPECT_NEAR(ninety->args[1], 500, 0.01);
    // The required rate: a wider dark-red line, 6 % gives 7.3601 × 250 × 2 > 2000, so the right border.
    const CanvasCall *required = textAt(calls, "Krav 6.0%");
    ASSERT_NE(required, nullptr);
    EXPECT_NEAR(required->args[0], 2000, 0.01);
    bool wide = false;
    for (const CanvasCall &c : calls)
        wide = wide || (c.op == "line" && c.drawWidth == 4 && c.color == rgbColor(128, 0, 0));
    EXPECT_TRUE(wide);
    // The measure's label, two blanks before the bracket, in the middle of its segment moved right 1 %.
    const CanvasCall *label = textAt(calls, "3 M3  (24.4%)");
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->args[0], 1001 / 2.0 + 20, 0.01);
    EXPECT_NEAR(label->args[1], 125, 0.01);
    EXPECT_NE(textAt(calls, "Investering [kr]"), nullptr);
    EXPECT_NE(textAt(calls, "Besparing [kr/år]"), nullptr);
}

TEST(AnalysisDiagram, TheRatesTakeTheSessionsDecimalSign) {
    // A session with the decimal comma reads "9,77" in the table: the diagram's rates say the same.
    std::vector<CaseFigures> cases(2);
    cases[1].kostnad = cases[1].KostnadTot = 1001;
    cases[1].Besparing[0] = cases[1].BesparingTot[0] = 250;
    cases[1].Brukstid = 10;
    cases[1].IntRäntaTot = 9.77f;
    const std::vector<std::int16_t> chosen{0, 3};
    NumberFormat comma;
    comma.decimalSign = ",";
    comma.thousandsSeparator = " ";
    RecordingCanvas canvas(800, 600);
    canvas.setFontSize(10);
    DrawTotalAnalysisDiagram(canvas, {1, cases, chosen, [](int m) { return "M" + std::to_string(m); }, 6, comma},
                             true, 1);
    for (const char *label : {"1,0%", "Krav 6,0%", "3 M3  (9,8%)"})
        EXPECT_NE(textAt(canvas.calls(), label), nullptr) << label;
    EXPECT_EQ(textAt(canvas.calls(), "3 M3  (9.8%)"), nullptr);
}

TEST(AnalysisDiagram, TheSavingAxisReachesThePathsHighestPoint) {
    // Two positions saving 12,000 and 6,000 kr a year, a third that costs 1,575 kr a year more: the path
    // climbs to 18,000 kr, so the axis runs to 20,000 whatever the end; scaled on an end of 5,068 alone it
    // would run to 10,000 and the path would leave the frame.
    for (float end : {16425.0f, 5068.0f}) {
        SCOPED_TRACE(end);
        std::vector<CaseFigures> cases(4);
        const float savings[] = {0, 12000, 6000, -1575};
        for (int i = 1; i <= 3; ++i) {
            cases[static_cast<std::size_t>(i)].kostnad = 100000;
            cases[static_cast<std::size_t>(i)].Besparing[0] = savings[i];
            cases[static_cast<std::size_t>(i)].Brukstid = 20;
        }
        cases[3].KostnadTot = 300000;
        cases[3].BesparingTot[0] = end;
        const std::vector<std::int16_t> chosen{0, 1, 2, 3};
        RecordingCanvas canvas(800, 600);
        canvas.setFontSize(10);
        DrawTotalAnalysisDiagram(canvas, {3, cases, chosen, {}, 0, NumberFormat{}}, true, 1);
        double top = 0;
        for (const CanvasCall &c : canvas.calls())
            if (c.op == "line" && c.args[0] == 0 && c.args[2] == 0 && c.args[1] == 0)
                top = std::max(top, c.args[3]); // the frame's left side and the vertical grid at 0
        EXPECT_DOUBLE_EQ(top, 20000);
        EXPECT_NE(textAt(canvas.calls(), "20 000"), nullptr);
    }
}

TEST(AnalysisDiagram, NoPositionsNoTexts) {
    std::vector<CaseFigures> cases(1);
    const std::vector<std::int16_t> chosen{0};
    RecordingCanvas canvas(800, 600);
    DrawTotalAnalysisDiagram(canvas, {0, cases, chosen, {}, 0, NumberFormat{}}, false, 1);
    int texts = 0, circles = 0;
    for (const CanvasCall &c : canvas.calls()) {
        texts += c.op == "text";
        circles += c.op == "circle";
    }
    EXPECT_EQ(texts, 0);
    EXPECT_EQ(circles, 0);
    EXPECT_EQ(canvas.calls().back().op, "enddoc");
}

} // namespace
