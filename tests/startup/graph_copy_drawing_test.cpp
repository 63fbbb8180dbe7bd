// The graph copy window's duration curves: the passes of the six day-part layouts, where each lands in
// the copy box, the curve routine of each diagram kind, the redirection only while drawing, and the
// print engine's own frame and curves for the whole day on one graph.
#include "startup/graph_copy_drawing.h"

#include "common/recording_canvas.h"
#include "engine/engine_state.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/duration_diagram_engine.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"
#include "startup/result_diagrams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using qel::CopyGraphPass;

// Stands in for the program's windows and hands out recording canvases, so a test can read back
// what was drawn in the copy box, its font and whether it was shown.
class CopyBox : public qel::ResultDiagramWindows {
public:
    qel::RecordingCanvas results{400, 300}, copy{980, 700};
    bool copyVisible = false;
    qel::Canvas &resultsBox(int) override { return results; }
    void setResultsBoxVisible(int, bool) override {}
    qel::Canvas &copyGraphBox() override { return copy; }
    void setCopyGraphBoxVisible(bool on) override { copyVisible = on; }
    bool showResultsInFigures() const override { return false; }
    void setMousePointer(int) override {}
    void refreshRecentProjects() override {}
};

// Each call with the day part and redirection in force and the part of the box the scale gives the
// diagram's range x 0..800, y -205..1010, as fractions of the box.
struct Call {
    std::string what;
    int dayPart, redirect;
    double left, right, top, bottom;
};

// Notes which routine was called instead of drawing. It holds the box by reference, so the CopyBox
// has to live as long as calls can arrive.
class Engine : public qel::DurationDiagramEngine {
public:
    explicit Engine(qel::Canvas &box) : box_(box) {}
    std::vector<Call> calls;
    void DrawHourDiagram(int area, qel::RgbColor, qel::RgbColor, qel::RgbColor) override {
        note("frame " + std::to_string(area));
    }
    // This routine and the others no test expects are noted too, so that a wrongly chosen curve
    // shows up in the list of calls.
    void DrawNaturalDraftDiagram(int, qel::RgbColor, qel::RgbColor, qel::RgbColor) override { note("draft"); }
    void DrawClimateFlowDiagram(int, bool flag) override { note(flag ? "climateflow T" : "climateflow F"); }
    void DrawClimateFlowDiagramArea(int) override { note("climateflow area"); }
    void DrawBuilding(int, bool) override { note("building"); }
    void Draw_Klimat_FTemp(int, bool) override { note("klimat"); }
    void Draw_Build_Temp(int, bool) override { note("buildtemp"); }
    void DrawBuildingTemperature(int, bool) override { note("indoor"); }
    void DrawBuildingTemperature2(int, bool) override { note("indoor2"); }

private:
    // The globals and the scale are read during the call, because ScreenGraph changes them between
    // passes and resets the redirection at the end.
    void note(const std::string &what) {
        // Turns a diagram coordinate into a fraction of the box width under the current scale.
        // With a left edge of -20 and a width of 1980, x = 0 gives 20/1980 and x = 800 gives
        // 820/1980.
        auto fx = [&](double x) { return (x - box_.scaleLeft()) / box_.scaleWidth(); };
        auto fy = [&](double y) { return (y - box_.scaleTop()) / box_.scaleHeight(); };
        calls.push_back({what, qel::programRun().Pv_DayPart, qel::popt().VarakPropType, fx(0), fx(800),
                         fy(-205), fy(1010)});
    }
    qel::Canvas &box_;
};

// The order of the members matters: the program state comes first so that it is destroyed last,
// and boxes precedes engine because the engine is built on boxes->copy.
struct ScreenGraphTest : ::testing::Test {
    qel::ScopedProgramState program;
    std::shared_ptr<CopyBox> boxes = std::make_shared<CopyBox>();
    std::shared_ptr<Engine> engine = std::make_shared<Engine>(boxes->copy);
    void SetUp() override {
        qel::resultDiagrams().windows = boxes;
        qel::resultDiagrams().engine = engine;
        qel::popt().ManuelScale = 1;
    }
    // Joins each call with its day part, as in "frame 0 @1", so that one comparison covers
    // routines, areas, day parts and order.
    std::vector<std::string> whats() const {
        std::vector<std::string> w;
        for (const Call &c : engine->calls)
            w.push_back(c.what + " @" + std::to_string(c.dayPart));
        return w;
    }
};

// A pass holds the day part, the area of the frame, and whether it draws the frame and the curve;
// both are drawn when the flags are left out. Layouts 3 and 4 have equal passes and differ only in
// the scale set for each area.
TEST(CopyGraphLayouts, PassesOfEachLayout) {
    using P = std::vector<CopyGraphPass>;
    EXPECT_EQ(qel::CopyGraphPasses(1), (P{{1, 1}}));
    EXPECT_EQ(qel::CopyGraphPasses(2), (P{{2, 2}}));
    EXPECT_EQ(qel::CopyGraphPasses(3), (P{{1, 1}, {2, 2}}));
    EXPECT_EQ(qel::CopyGraphPasses(4), (P{{1, 1}, {2, 2}}));
    // Both day parts use area 0, the whole-day frame, and each pass draws that frame again.
    EXPECT_EQ(qel::CopyGraphPasses(5), (P{{1, 0}, {2, 0}}));
    // The first pass draws the frame alone, with day part 0, and the next two add the day and
    // night curves without a frame.
    EXPECT_EQ(qel::CopyGraphPasses(6), (P{{0, 0, true, false}, {1, 0, false, true}, {2, 0, false, true}}));
    // Numbers outside 1 to 6 give no passes rather than an error.
    EXPECT_TRUE(qel::CopyGraphPasses(0).empty());
    EXPECT_TRUE(qel::CopyGraphPasses(7).empty());
}

TEST_F(ScreenGraphTest, EachLayoutDrawsItsPassesWhereItsScalePutsThem) {
    // Fractions of the box from the scale corners: side by side the day lies in 20/1980 .. 820/1980 of
    // the width, the night in (8200/14)/(19800/14) .. (8200/14 + 800)/(19800/14); above each other the
    // day in 65/3030 .. 1280/3030 of the height, the night in (16500/14 - 205)/(30900/14) .. 1.
    struct Case {
        int layout;
        std::vector<std::string> calls;
        double dayLeft, dayRight, dayTop, dayBottom;
    };
    const Case cases[] = {
        {1, {"frame 1 @1", "buildtemp @1"}, 0, 1, 0, 1},
        {2, {"frame 2 @2", "buildtemp @2"}, 0, 1, 0, 1},
        {3, {"frame 1 @1", "buildtemp @1", "frame 2 @2", "buildtemp @2"}, 20.0 / 1980, 820.0 / 1980, 0, 1},
        {4,
         {"frame 1 @1", "buildtemp @1", "frame 2 @2", "buildtemp @2"},
         5.0 / 815,
         805.0 / 815,
         65.0 / 3030,
         1280.0 / 3030},
        {5, {"frame 0 @1", "buildtemp @1", "frame 0 @2", "buildtemp @2"}, 0, 1, 0, 1},
        {6, {"frame 0 @0", "buildtemp @1", "buildtemp @2"}, 0, 1, 0, 1},
    };
    qel::mainModule().DiagramType = -1;
    for (const Case &c : cases) {
        // The engine keeps adding to its list and the box stays visible once shown, so both are
        // reset to make the checks speak of this layout alone.
        engine->calls.clear();
        boxes->copyVisible = false;
        qel::ScreenGraph(c.layout, -1, {}, qel::calculationRun().diagramValues());
        EXPECT_EQ(whats(), c.calls) << c.layout;
        // The first call is the frame of the first pass: the day in the split layouts, the night
        // in layout 2, which fills the whole box.
        const Call &day = engine->calls.front();
        EXPECT_NEAR(day.left, c.dayLeft, 1e-9) << c.layout;
        EXPECT_NEAR(day.right, c.dayRight, 1e-9) << c.layout;
        EXPECT_NEAR(day.top, c.dayTop, 1e-9) << c.layout;
        EXPECT_NEAR(day.bottom, c.dayBottom, 1e-9) << c.layout;
        // The redirection has to hold the layout number during every call, frame and curve alike.
        for (const Call &k : engine->calls)
            EXPECT_EQ(k.redirect, c.layout) << c.layout << " " << k.what;
        EXPECT_EQ(qel::popt().VarakPropType, 0) << "the results window's boxes are its own again";
        // The layouts with areas of their own leave showing the box to the window.
        EXPECT_EQ(boxes->copyVisible, c.layout != 3 && c.layout != 4) << c.layout;
    }
    // The night's areas of the split layouts.
    engine->calls.clear();
    // Calls 0 and 1 are the day's frame and curve, so call 2 is the night's frame.
    qel::ScreenGraph(3, -1, {}, qel::calculationRun().diagramValues());
    // 8200/19800 equals 820/1980, about 0.414, so the night's range starts exactly where the day's
    // ends.
    EXPECT_NEAR(engine->calls[2].left, (8200.0 / 14) / (19800.0 / 14), 1e-9);
    EXPECT_NEAR(engine->calls[2].right, (8200.0 / 14 + 800) / (19800.0 / 14), 1e-9);
    engine->calls.clear();
    qel::ScreenGraph(4, -1, {}, qel::calculationRun().diagramValues());
    // The night's range starts at about 0.441 of the height, below the day's end at 1280/3030,
    // about 0.422, so the two do not overlap.
    EXPECT_NEAR(engine->calls[2].top, (16500.0 / 14 - 205) / (30900.0 / 14), 1e-9);
    EXPECT_NEAR(engine->calls[2].bottom, (16500.0 / 14 + 1010) / (30900.0 / 14), 1e-9);
}

// The kind is ScreenGraph's second argument. The kinds -2 to 1 each have a curve routine; -3 and 4
// lie just outside and still get their frame, so an unknown kind does not leave the box empty.
TEST_F(ScreenGraphTest, TheKindChoosesTheCurveAndOtherKindsDrawTheFrameOnly) {
    const std::pair<std::int16_t, std::vector<std::string>> cases[] = {
        {-2, {"frame 1 @1", "indoor @1"}},
        {-1, {"frame 1 @1", "buildtemp @1"}},
        {0, {"frame 1 @1", "climateflow T @1"}},
        {1, {"frame 1 @1", "building @1"}},
        {-3, {"frame 1 @1"}},
        {4, {"frame 1 @1"}},
    };
    for (const auto &[kind, calls] : cases) {
        engine->calls.clear();
        qel::ScreenGraph(1, kind, {}, qel::calculationRun().diagramValues());
        EXPECT_EQ(whats(), calls) << kind;
    }
}

TEST_F(ScreenGraphTest, TheBoxIsClearedAndTakesTheChosenFont) {
    // Gives the box something to clear. It becomes entry 0 of the record, which the canvas keeps
    // through a cls, so the clearing is expected as entry 1.
    boxes->copy.line(0, 0, 10, 10);
    qel::ScreenGraph(1, -1, {"Courier", 9.5f, true, true}, qel::calculationRun().diagramValues());
    ASSERT_GE(boxes->copy.calls().size(), 2u);
    EXPECT_EQ(boxes->copy.calls()[1].op, "cls") << "what the box held is cleared first";
    EXPECT_EQ(boxes->copy.fontName(), "Courier");
    EXPECT_EQ(boxes->copy.fontSize(), 9.5);
    EXPECT_TRUE(boxes->copy.fontBold());
    EXPECT_TRUE(boxes->copy.fontItalic());
    // The font name goes to the options as well as to the box.
    EXPECT_EQ(qel::popt().VarakPropFontName, "Courier");
    EXPECT_EQ(qel::popt().prints().ActivePrint, 0);
}

// The first flag adds 1 and the second 2, so both give 3. Sizes accept a comma or a point, and
// halves round to the even number: 10.5 gives 10 but 11.5 gives 12. Text that is no number, a
// negative size, and one that rounds to 0, such as 0.4, give no size.
TEST(ChartFont, StyleFlagsAndWholeSizes) {
    EXPECT_EQ(qel::ChartFontStyle(false, false), 0);
    EXPECT_EQ(qel::ChartFontStyle(true, false), 1);
    EXPECT_EQ(qel::ChartFontStyle(false, true), 2);
    EXPECT_EQ(qel::ChartFontStyle(true, true), 3);
    const std::pair<const char *, std::optional<int>> sizes[] = {
        {"12", 12},         {"9,6", 10},           {"9.4", 9},
        {"10.5", 10},       {"11.5", 12},          {"abc", std::nullopt},
        {"", std::nullopt}, {"0.4", std::nullopt}, {"-3", std::nullopt}};
    for (const auto &[text, size] : sizes)
        EXPECT_EQ(qel::ChartFontSize(text), size) << text;
}

// The end points must match in the order they were drawn; the same line drawn backwards is not
// found. The op is tested first because the arguments mean coordinates of two points just for a
// line.
bool hasLine(const qel::RecordingCanvas &c, double x1, double y1, double x2, double y2) {
    return std::any_of(c.calls().begin(), c.calls().end(), [&](const qel::CanvasCall &k) {
        return k.op == "line" && std::abs(k.args[0] - x1) < 1e-6 && std::abs(k.args[1] - y1) < 1e-6 &&
               std::abs(k.args[2] - x2) < 1e-6 && std::abs(k.args[3] - y2) < 1e-6;
    });
}

// Matches the whole text of one call, so a caption is found only if it was drawn as a piece of its
// own.
bool hasText(const qel::RecordingCanvas &c, const std::string &text) {
    return std::any_of(c.calls().begin(), c.calls().end(),
                       [&](const qel::CanvasCall &k) { return k.op == "text" && k.text == text; });
}

// Runs the program's own diagram engine on the recording canvas, with results small enough to work
// out the curves by hand.
struct ScreenGraphOnTheEngine : ::testing::Test {
    qel::ScopedProgramState program;
    std::shared_ptr<CopyBox> boxes = std::make_shared<CopyBox>();
    void SetUp() override {
        qel::resultDiagrams().windows = boxes;
        qel::resultDiagrams().engine = std::make_shared<qel::ProgramDurationDiagrams>();
        qel::popt().ManuelScale = 1;
        qel::mainModule().DiagramType = -1;
        // The subtitle's lead of the day and of the night; the whole day has none.
        qel::popt().Language().setStrings(2684, "Day at ");
        qel::popt().Language().setStrings(2685, "Night at ");
        qel::EngineState &run = qel::calculationRun().engine();
        for (int dp = 1; dp <= 2; ++dp) {
            // Equal lowest and highest classes leave the single class 0, and its share of 100 %
            // stretches the curve over the full width, from x = 100 to 100 + 6 · 100 = 700.
            run.climate.TempClassMin[dp] = 0;
            run.climate.TempClassMax[dp] = 0;
            run.climate.Kv_FikPartOfYear[dp][0] = 100;
            // Day and night get different temperatures, 21 and 22 °C, so that their curves can be
            // told apart.
            run.roomTemps.ReturnTemp_Room[1][dp][0] = 20.0f + dp;
        }
    }
};

TEST_F(ScreenGraphOnTheEngine, TheWholeDayShowsDayAndNightOnOneGraphUnderTheWholeDayTitle) {
    qel::ScreenGraph(6, -1, {}, qel::calculationRun().diagramValues());
    const qel::RecordingCanvas &box = boxes->copy;
    // Diagram units: x 100 + 6·%, y 500 - 15·°C; the day's indoor curve at 21 °C, the night's at 22 °C.
    EXPECT_TRUE(hasLine(box, 100, 500 - 15 * 21, 700, 500 - 15 * 21));
    // The night's line lies at y = 170, the day's at y = 185: a warmer room is drawn higher, as y
    // falls by 15 per degree.
    EXPECT_TRUE(hasLine(box, 100, 500 - 15 * 22, 700, 500 - 15 * 22));
    // One frame, titled for the whole day, not for the day or the night.
    EXPECT_EQ(std::count_if(box.calls().begin(), box.calls().end(),
                            [](const qel::CanvasCall &k) { return k.op == "text" && k.text == "[%]"; }),
              1);
    // Both leads must be absent, since the one frame is drawn for area 0 and not for a day part.
    EXPECT_FALSE(hasText(box, qel::popt().Language().Strings(2684)));
    EXPECT_FALSE(hasText(box, qel::popt().Language().Strings(2685)));
}

TEST_F(ScreenGraphOnTheEngine, SideBySideCaptionsEachPartAndKeepsEachCurveInItsArea) {
    qel::ScreenGraph(3, -1, {}, qel::calculationRun().diagramValues());
    const qel::RecordingCanvas &box = boxes->copy;
    EXPECT_TRUE(hasText(box, qel::popt().Language().Strings(2684)));
    EXPECT_TRUE(hasText(box, qel::popt().Language().Strings(2685)));
    // The coordinates equal those of the whole-day graph because the canvas records diagram units.
    // The scale moves each part to its side of the box, not the curve's own numbers.
    EXPECT_TRUE(hasLine(box, 100, 500 - 15 * 21, 700, 500 - 15 * 21));
    EXPECT_TRUE(hasLine(box, 100, 500 - 15 * 22, 700, 500 - 15 * 22));
}

} // namespace
