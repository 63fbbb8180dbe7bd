/*
 * Checks how the result diagrams are scaled, framed and drawn for the two parts of the day, with
 * fakes for the windows, the drawing engine and the run's values. What gets drawn, and where,
 * depends on shared globals: the day part picks the results box, DiagramType picks the scale and
 * engine calls, and VarakPropType sends the drawing to the copy graph instead. Tests therefore set
 * these before each call. PrepareDiagramBox must handle day part 1 before day part 2, because the
 * second takes its heading size from the first. DrawResultDiagrams goes through both parts and
 * resets the globals it used.
 */
#include "startup/program_state.h"
#include "startup/result_diagrams.h"

#include "common/recording_canvas.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_module_globals.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Box, pointer and recent-list calls share one event list, so their order can be checked across
// kinds. The copy graph's visibility is kept apart and leaves no event.
class FakeWindows : public qel::ResultDiagramWindows {
public:
    // 400 x 300 pixels: the scale's 800 units are 2 units a pixel.
    qel::RecordingCanvas box1{400, 300}, box2{400, 300}, copyBox{400, 300};
    std::map<int, bool> visible;
    bool copyVisible = false;
    bool figures = false;
    std::vector<std::string> events;

    // Index 2 gives the second box; any other index gives the first.
    qel::Canvas &resultsBox(int index) override { return index == 2 ? box2 : box1; }
    void setResultsBoxVisible(int index, bool on) override {
        visible[index] = on;
        events.push_back((on ? "show " : "hide ") + std::to_string(index));
    }
    qel::Canvas &copyGraphBox() override { return copyBox; }
    void setCopyGraphBoxVisible(bool on) override { copyVisible = on; }
    bool showResultsInFigures() const override { return figures; }
    void setMousePointer(int p) override { events.push_back("pointer " + std::to_string(p)); }
    void refreshRecentProjects() override { events.push_back("recent"); }
};

// Notes each call as a short text. The hour and draft diagrams are noted with their day part, most
// others with their last argument as T or F, so a whole redraw can be compared as one list.
class FakeEngine : public qel::DurationDiagramEngine {
public:
    std::vector<std::string> calls;
    // The colours are checked here, at every call, because the noted text does not hold them.
    void DrawHourDiagram(int dp, qel::RgbColor b, qel::RgbColor f, qel::RgbColor g) override {
        calls.push_back("hour " + std::to_string(dp));
        EXPECT_EQ(b, qel::kWhite);
        EXPECT_EQ(f, qel::kBlack);
        EXPECT_EQ(g, 0xE0E0E0);
    }
    void DrawNaturalDraftDiagram(int dp, qel::RgbColor, qel::RgbColor, qel::RgbColor) override {
        calls.push_back("draft " + std::to_string(dp));
    }
    void DrawClimateFlowDiagram(int, bool f) override {
        calls.push_back(std::string("climateflow ") + (f ? "T" : "F"));
    }
    void DrawClimateFlowDiagramArea(int area) override {
        calls.push_back("climateflow area " + std::to_string(area));
    }
    void DrawBuilding(int, bool f) override { calls.push_back(std::string("building ") + (f ? "T" : "F")); }
    void Draw_Klimat_FTemp(int, bool f) override {
        calls.push_back(std::string("klimat ") + (f ? "T" : "F"));
    }
    void Draw_Build_Temp(int, bool f) override {
        calls.push_back(std::string("buildtemp ") + (f ? "T" : "F"));
    }
    void DrawBuildingTemperature(int, bool f) override {
        calls.push_back(std::string("indoor ") + (f ? "T" : "F"));
    }
    void DrawBuildingTemperature2(int, bool f) override {
        calls.push_back(std::string("indoor2 ") + (f ? "T" : "F"));
    }
};

// Per-class values: classes -2..2 in both day parts, solar load minus fan schedule peaking as set.
class FakeRun : public qel::DiagramRunValues {
public:
    // The peaks are what remains after the fan schedule is taken off. Class 0 returns the peak
    // plus 1 as solar load and 1 as fan schedule, so 30 gives 31 - 1 = 30. The other classes give
    // -50 and can't become the largest with the peaks used here.
    float peakDay = 0, peakNight = 0;
    int TempClassMin(int) const override { return -2; }
    int TempClassMax(int) const override { return 2; }
    float SolarLoadByTempClass(int dayType, int dayPart, int c) const override {
        EXPECT_EQ(dayType, 2) << "the shown day type is drawn";
        return c == 0 ? (dayPart == 1 ? peakDay : peakNight) + 1.0f : -50.0f;
    }
    float FanScheduleByClass(int, int, int c) const override { return c == 0 ? 1.0f : 0.0f; }
};

class ResultDiagrams : public ::testing::Test {
protected:
    void SetUp() override {
        qel::ResultDiagramGlobals &g = qel::resultDiagrams();
        g.windows = windows;
        g.engine = engine;
        // Twenty equal letters as the heading make its width easy to work out in the font size
        // test.
        qel::popt().Language().setStrings(1360, std::string(20, 'H'));
        qel::mainModule().ShownDayType = 2;
    }
    qel::ScopedProgramState state;
    // Windows and engine are shared with the globals set in SetUp, while the run is handed
    // directly to the function under test.
    std::shared_ptr<FakeWindows> windows = std::make_shared<FakeWindows>();
    std::shared_ptr<FakeEngine> engine = std::make_shared<FakeEngine>();
    std::shared_ptr<FakeRun> run = std::make_shared<FakeRun>();
};

TEST(PowerScale, TheSmallestListedValueAboveTheLargest) {
    // The scale must lie strictly above the value: 9.5 gives 10 but 10 gives 20, and 9999 gives
    // 10000 but 10000 gives 20000. Values below 1, negative ones included, end at the lowest
    // scale, 1.
    const std::pair<double, int> cases[] = {{9.5, 10},     {10, 20}, {15000, 20000}, {10000, 20000},
                                            {9999, 10000}, {-3, 1},  {0.5, 1},       {1, 2},
                                            {59, 60},      {60, 100}};
    for (const auto &[largest, scale] : cases)
        EXPECT_EQ(qel::PowerScaleFor(largest), scale) << largest;
}

TEST_F(ResultDiagrams, TheScaleComesFromTheLargerDayPartUnlessFixed) {
    qel::USERDAY_I() = 2;
    // Day part 2 has the larger peak, and the first listed scale above 45 is 60.
    run->peakDay = 30;
    run->peakNight = 45;
    qel::AutoScaleUnlessManual(*run, 2);
    EXPECT_EQ(qel::mainModule().Effskala, 60);
    // With the manual scale on, the peak of 500 is ignored; otherwise the scale would have to rise
    // above 500.
    qel::popt().ManuelScale = -1;
    run->peakNight = 500;
    qel::AutoScaleUnlessManual(*run, 2);
    EXPECT_EQ(qel::mainModule().Effskala, 60);
}

TEST_F(ResultDiagrams, TheHeadingTakesTheLargestSizeThatFits) {
    // 20 characters of half an em: 13.3 pixels a point. 800 / 1.9 units = 210 pixels fit 14 points,
    // 800 / 5 units = 80 pixels fit 6 points.
    const std::pair<bool, double> cases[] = {{false, 14}, {true, 6}};
    // At 14 points the heading is about 187 pixels wide, within the 210. At 6 points it is 80
    // pixels, exactly the room there is when results are shown in figures.
    for (const auto &[figures, size] : cases) {
        windows->figures = figures;
        // Day part 1 goes first in each round, since day part 2 takes over the size found for it.
        qel::programRun().Pv_DayPart = 1;
        qel::PrepareDiagramBox(qel::kWhite, qel::kBlack);
        EXPECT_EQ(windows->box1.fontSize(), size);
        qel::programRun().Pv_DayPart = 2;
        qel::PrepareDiagramBox(qel::kWhite, qel::kBlack);
        EXPECT_EQ(windows->box2.fontSize(), size) << "day part 2 copies day part 1";
    }
    // Ten times the length needs about 133 pixels a point, so even 3 points take 400 pixels. Only
    // 80 are free, as figures is still on from the loop.
    qel::popt().Language().setStrings(1360, std::string(200, 'H'));
    qel::programRun().Pv_DayPart = 1;
    qel::PrepareDiagramBox(qel::kWhite, qel::kBlack);
    EXPECT_EQ(windows->box1.fontSize(), 3) << "a heading that never fits ends at size 3";
    EXPECT_EQ(windows->box1.fontName(), "MS Sans Serif");
    EXPECT_EQ(windows->box1.currentX(), 200);
    EXPECT_EQ(windows->box1.currentY(), 15);
}

TEST_F(ResultDiagrams, TheClimateTemperatureDiagramCountsUpwards) {
    // Diagram type 4 has its top at 1100 and its bottom at -100, so the scale height is -1200 and
    // values grow upwards. Type 0 runs from -200 to 1000, downwards.
    for (const auto &[diagramType, top, bottom, frameBottom] :
         {std::tuple{4, 1100.0, -100.0, 1099.0}, {0, -200.0, 1000.0, 999.0}}) {
        qel::mainModule().DiagramType = static_cast<std::int16_t>(diagramType);
        qel::programRun().Pv_DayPart = 1;
        // Clears the first round's calls, so the count of two below holds in both rounds.
        windows->box1.clearCalls();
        qel::PrepareDiagramBox(0x123456, 0x654321);
        qel::Canvas &box = windows->box1;
        EXPECT_EQ(box.scaleTop(), top);
        EXPECT_EQ(box.scaleTop() + box.scaleHeight(), bottom);
        EXPECT_TRUE(windows->visible[1]);
        const auto &calls = windows->box1.calls();
        // First the background is filled with the first colour, then the frame is drawn in the
        // second. The other way round the fill would cover the frame.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_TRUE(calls[0].filled);
        EXPECT_EQ(calls[0].color, 0x123456);
        EXPECT_FALSE(calls[1].filled);
        EXPECT_EQ(calls[1].color, 0x654321);
        EXPECT_EQ(calls[1].args, (std::vector<double>{1, -199, 799, frameBottom}));
    }
}

TEST_F(ResultDiagrams, TheCopyGraphLayoutsTakeTheirScaleAndFont) {
    qel::ProgramSettings &s = qel::popt();
    // A layout other than 0 sends the drawing to the copy graph's box, with the font name and size
    // from the settings.
    s.VarakPropType = 3;
    s.VarakPropFontName = "Arial";
    s.VarakPropFontsize = 9;
    qel::programRun().Pv_DayPart = 2;
    qel::PrepareDiagramBox(qel::kWhite, qel::kBlack);
    const qel::Canvas &box = windows->copyBox;
    // The scale runs from about -585.7 to 828.6, wider than the 0 to 800 of the results boxes,
    // which leaves room on both sides of the diagram.
    EXPECT_DOUBLE_EQ(box.scaleLeft(), -8200.0 / 14);
    EXPECT_DOUBLE_EQ(box.scaleLeft() + box.scaleWidth(), 11600.0 / 14);
    EXPECT_FALSE(windows->copyVisible) << "layout 3 is not made visible";
    EXPECT_EQ(box.fontName(), "Arial");
    EXPECT_EQ(box.fontSize(), 9);
    EXPECT_TRUE(windows->box1.calls().empty()) << "nothing is drawn into the results window";

    // The flag is still false from layout 3, so finding it true below is the work of layout 5. The
    // box is a reference and shows the new scale at once.
    s.VarakPropType = 5;
    qel::PrepareDiagramBox(qel::kWhite, qel::kBlack);
    EXPECT_EQ(box.scaleTop(), -205);
    EXPECT_TRUE(windows->copyVisible);
}

TEST_F(ResultDiagrams, RedrawCallsTheEngineByDiagramType) {
    // For each day part the background diagram comes first and the curve after it. Type -3 uses
    // the draft diagram as its background in place of the hour one. Types 2 and 3 call the engine
    // for nothing, yet the pointer, the boxes and the globals are still handled as for the rest.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {0, {"hour 1", "climateflow T", "hour 2", "climateflow T"}},
        {1, {"hour 1", "building F", "hour 2", "building F"}},
        {4, {"hour 1", "klimat T", "hour 2", "klimat T"}},
        {-1, {"hour 1", "buildtemp F", "hour 2", "buildtemp F"}},
        {-2, {"hour 1", "indoor F", "hour 2", "indoor F"}},
        {-3, {"draft 1", "indoor2 F", "draft 2", "indoor2 F"}},
        {2, {}},
        {3, {}},
    };
    for (const auto &[diagramType, calls] : cases) {
        engine->calls.clear();
        windows->events.clear();
        qel::mainModule().DiagramType = static_cast<std::int16_t>(diagramType);
        // Set to a copy layout in each round, so the 0 expected below shows that the redraw itself
        // puts it back.
        qel::popt().VarakPropType = 4;
        qel::DrawResultDiagrams();
        EXPECT_EQ(engine->calls, calls) << diagramType;
        // The pointer changes frame the whole redraw: 11 before anything else and 0 after the last
        // event.
        EXPECT_EQ(windows->events.front(), "pointer 11");
        EXPECT_EQ(windows->events.back(), "pointer 0");
        EXPECT_TRUE(windows->visible[1] && windows->visible[2]);
        // The day part is left at 3, one past the last part drawn, so code that runs later can't
        // count on it being 1 or 2.
        EXPECT_EQ(qel::programRun().Pv_DayPart, 3);
        EXPECT_EQ(qel::popt().VarakPropType, 0);
        // The day type used is the shown one, which SetUp set to 2.
        EXPECT_EQ(qel::USERDAY_I(), 2);
    }
}

} // namespace
