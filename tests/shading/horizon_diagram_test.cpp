// The horizon and sun-path diagram, drawn on recording canvases.
#include "shading/horizon_diagram.h"

#include "common/recording_canvas.h"
#include "platform/folders.h"
#include "shading/sun_path_module.h"
#include "shading/sun_position.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace qel {
namespace {

// A dialog or print page as the diagram sees it.
class FakeSurface : public HorizonWindow, public HorizonDiagramSurface {
public:
    // The name decides how the diagram treats the surface: under the default one it fills the
    // factor boxes and shows progress, under "HorizontalShadingPrint" it does neither.
    explicit FakeSurface(std::string name = "HorizontalShading") : name_(std::move(name)) {
        for (auto &c : results_)
            c = std::make_unique<RecordingCanvas>(100, 100);
    }
    std::string Name() const override { return name_; }
    void setMousePointer(std::int16_t) override {}
    std::int16_t RunV() const override { return 0; }
    void setRunV(std::int16_t) override {}
    std::int16_t Manual() const override { return 0; }
    void setManualModeVisible(bool) override {}
    // Calls are kept in order, so a test can tell the final state from the last entry.
    void setProgressVisible(bool v) override { visibility.push_back(v); }
    void setProgressCaption(const std::string &) override {}
    float progressBaseWidth() const override { return 100; }
    void setProgressBarWidth(float) override {}
    void yieldOnce() override {}
    void drawDiagram(ShadingFactor &, std::int16_t) override {}

    Canvas &DRW() override { return drw; }
    // at() throws for an index outside 0 to 9; a negative one turns into a huge size_t and is
    // caught as well.
    Canvas &Result(int i) override { return *results_.at(static_cast<size_t>(i)); }
    // Same canvas as Result, but with its concrete type, so that tests can read the recorded
    // calls.
    RecordingCanvas &result(int i) { return *results_.at(static_cast<size_t>(i)); }
    void setSomV(int i, float top, const std::string &c) override { somV[i] = {top, c}; }
    void setVinV(int i, float top, const std::string &c) override { vinV[i] = {top, c}; }
    void setFactorText(int column, int row, const std::string &t) override { boxes[{column, row}] = t; }

    RecordingCanvas drw{570, 180};
    // The last text written for an index wins, and an index missing from the map was not written
    // at all, which is what the empty() checks rely on.
    std::map<int, std::pair<float, std::string>> somV, vinV;
    std::map<std::pair<int, int>, std::string> boxes;
    std::vector<bool> visibility;

private:
    std::string name_;
    std::array<std::unique_ptr<RecordingCanvas>, 10> results_;
};

// With DLL 0 the diagram computes the sun paths itself; tests that want the component set DLL to
// -1 afterwards. The nine declinations fall evenly from 23.4 degrees (k = 0) through 0 (k = 4) to
// -23.4 (k = 8), in radians with 3.14 for pi.
ShadingFactor openHorizon() {
    ShadingFactor h;
    h.Reset();
    h.DLL = 0;
    h.Lattitude = static_cast<float>(59 / 180.0 * 3.14);
    for (size_t k = 0; k < 9; ++k)
        h.Decla[k] = static_cast<float>((23.4 - 5.85 * k) / 180 * 3.14);
    return h;
}

// Keeps the drawing order, which the tests use to pick out segments by index.
std::vector<CanvasCall> callsOf(const RecordingCanvas &c, const std::string &op) {
    std::vector<CanvasCall> found;
    for (const CanvasCall &call : c.calls())
        if (call.op == op)
            found.push_back(call);
    return found;
}

// The fill of the fine map's cell (a, e).
const CanvasCall *cell(const RecordingCanvas &c, int a, int e) {
    // Exact comparison works because halves and whole numbers of this size have no rounding in a
    // double. Cell (10, 5) is the box from x = -170.5, y = 5 to y = 6; testing the height as well
    // keeps out taller boxes that start at the same corner.
    for (const CanvasCall &call : c.calls())
        if (call.op == "box" && call.args[0] == a - 180.5 && call.args[1] == e && call.args[3] == e + 1)
            return &call;
    return nullptr;
}

class HorizonDiagram : public ::testing::Test {
protected:
    // Must stay declared before missing: members are initialised in this order, and missing takes
    // its folder from empty.path(). That folder holds no component, so missing stands for a failed
    // load.
    qeltest::TempDir empty;
    SunPathModule missing{empty.path()};
    SunPathModule beside{plat::folders::programFolder()};
};

// From 0 to 1 the grey level is value * 256, rounded and limited to 255: 0.25 gives 64. Values
// outside that range get a signal colour instead of a grey, yellow above 1 and red below 0.
TEST(GColor, SkyViewColours) {
    const struct {
        double value;
        RgbColor colour;
    } cases[] = {
        {1, rgbColor(255, 255, 255)},
        {1.5, rgbColor(255, 255, 0)},
        {0, kBlack},
        {-0.1, rgbColor(255, 0, 0)},
        {0.999, rgbColor(255, 255, 255)}, // 255.74 rounds to 256, kept at 255
        {0.5, rgbColor(128, 128, 128)},
        {0.25, rgbColor(64, 64, 64)},
        {2.5 / 256, rgbColor(2, 2, 2)}, // halves to even
    };
    for (const auto &c : cases)
        EXPECT_EQ(GColor(c.value), c.colour) << c.value;
}

TEST_F(HorizonDiagram, SmallDiagramsAndTheirLabels) {
    ShadingFactor h = openHorizon();
    // The last index picks the season: 2 is cold, 1 warm and 0 the whole year. The first is 1 for
    // direct and 2 for diffuse, the second the direction.
    h.ShadingFactors(1, 1, 2) = 0.5f;  // direct, south, cold: label low
    h.ShadingFactors(1, 1, 1) = 0.51f; // warm: label high
    h.ShadingFactors(1, 1, 0) = 0.7f;
    h.ShadingFactors(2, 3, 2) = 0.25f; // diffuse, west
    FakeSurface s;
    DRAW_(h, s, s, 1, missing);
    // A factor up to 0.5 puts its label at 80, a larger one at 40, so 0.50 and 0.51 test both
    // sides of the limit. The somV label carries the cold factor and vinV the warm one.
    EXPECT_EQ(s.somV[1], std::make_pair(80.0f, std::string("0.50")));
    EXPECT_EQ(s.vinV[1], std::make_pair(40.0f, std::string("0.51")));
    // Diagram numbers run through five directions for direct and then five for diffuse, so diffuse
    // west is (2 - 1) * 5 + 3 = 8.
    EXPECT_EQ(s.somV[8], std::make_pair(80.0f, std::string("0.25")));
    EXPECT_EQ(s.vinV[8], std::make_pair(40.0f, std::string("1.00")));
    // The curve: cold value, to the year's, to the warm one.
    const auto lines = callsOf(s.result(1), "line");
    // Stops the test here if there are too few lines, since lines.size() - 4 would wrap around
    // below. The curve is looked for in the last four lines because it is drawn after any others.
    // Its heights are the factors times 100: 50 for cold, 70 for the year and 51 for warm.
    ASSERT_GE(lines.size(), 4u);
    const std::vector<std::vector<double>> curve = {
        {0, 50, 20, 50}, {20, 50, 50, 70}, {50, 70, 80, 51}, {80, 51, 100, 51}};
    for (size_t i = 0; i < 4; ++i) {
        const CanvasCall &l = lines[lines.size() - 4 + i];
        EXPECT_EQ(l.color, kBlack);
        for (size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(l.args[k], curve[i][k], 1e-4) << i << " " << k;
    }
}

TEST_F(HorizonDiagram, TheFineMapLimitsDamagedCellsAndTheCoarseMapShowsThem) {
    ShadingFactor h = openHorizon();
    h.SkyViewTable(10, 5) = -0.005f;
    h.SkyViewTable(11, 5) = 1.5f; // damaged beyond the old stop: limited, no program end
    h.SkyViewTable(12, 5) = 0.5f;
    {
        // DRAW_ writes the limited values back into the horizon it is given when the fourth
        // argument is 0, so it works on a copy and h keeps its damaged cells for the coarse map.
        ShadingFactor fine = h;
        FakeSurface s;
        DRAW_(fine, s, s, 0, missing);
        EXPECT_EQ(fine.SkyViewTable(10, 5), 0.0f);
        EXPECT_EQ(fine.SkyViewTable(11, 5), 1.0f);
        EXPECT_EQ(fine.SkyViewTable(12, 5), 0.5f);
        ASSERT_NE(cell(s.drw, 10, 5), nullptr);
        EXPECT_EQ(cell(s.drw, 10, 5)->color, kBlack);
        EXPECT_EQ(cell(s.drw, 11, 5)->color, kWhite);
        EXPECT_EQ(cell(s.drw, 12, 5)->color, rgbColor(128, 128, 128));
    }
    // With 1 as the fourth argument the map is drawn in steps of 10 degrees and the values stay
    // unlimited, so 1.5 shows yellow and -0.2 red. Column 10 has its left edge at 10 - 180 = -170.
    ShadingFactor coarse = h;
    coarse.SkyViewTable(10, 0) = 1.5f;
    coarse.SkyViewTable(20, 0) = -0.2f;
    FakeSurface s;
    DRAW_(coarse, s, s, 1, missing);
    EXPECT_EQ(coarse.SkyViewTable(10, 0), 1.5f); // not stored back
    // Keyed by corner, so a cell drawn twice counts once, with its last colour. The size test
    // leaves out boxes that aren't 10 by 10, such as those of the axes.
    std::map<std::pair<double, double>, RgbColor> cells;
    for (const CanvasCall &c : callsOf(s.drw, "box"))
        if (c.args[2] - c.args[0] == 10 && c.args[3] - c.args[1] == 10)
            cells[{c.args[0], c.args[1]}] = c.color;
    // Counted before the lookups below, because operator[] would add a missing cell.
    EXPECT_EQ(cells.size(), 36u * 9u);
    EXPECT_EQ((cells[{-170, 0}]), rgbColor(255, 255, 0));
    EXPECT_EQ((cells[{-160, 0}]), rgbColor(255, 0, 0));
}

TEST_F(HorizonDiagram, SunPathsRunFromOneToTwentyThreeNine) {
    ShadingFactor h = openHorizon();
    FakeSurface s;
    DRAW_(h, s, s, 1, missing);
    std::vector<CanvasCall> segments;
    for (const CanvasCall &c : callsOf(s.drw, "line"))
        segments.push_back(c);
    // Times run from 1.0 to 23.9 in steps of 0.1, which makes 230 segments for each of nine
    // curves. A segment ends at x = 15 * (time - 12) and starts one step, 1.5 degrees, earlier:
    // the first goes from -166.5 to -165, and the last ends at 15 * 11.9 = 178.5.
    ASSERT_EQ(segments.size(), 9u * 230u);
    EXPECT_NEAR(segments.front().args[0], -166.5, 1e-9);
    EXPECT_NEAR(segments.front().args[2], -165, 1e-9);
    double right = -1000;
    for (const CanvasCall &c : segments)
        right = std::max(right, c.args[2]);
    EXPECT_NEAR(right, 178.5, 1e-6);
    // Curve 0 starts at its height for an hour angle of 180 degrees (the midnight sun at 59° in June).
    const float midnight =
        std::max(0.0f, static_cast<float>(Altitude(h.Decla[0], h.Lattitude, 3.14f) / 3.14 * 180));
    EXPECT_NEAR(segments[0].args[1], midnight, 1e-4);
    // The curves are drawn side by side, one time step after another, so segments 0 to 8 are the
    // first steps of curves 0 to 8. The two outermost declinations get the thick lines, and the
    // last of them is dotted.
    EXPECT_EQ(segments[0].drawWidth, 4);
    EXPECT_EQ(segments[8].drawStyle, DrawStyle::Dot);
    EXPECT_EQ(segments[8].drawWidth, 4);
    EXPECT_EQ(segments[2].color, rgbColor(32, 32, 32));

    // The component's curves start at height 0.
    ShadingFactor viaComponent = openHorizon();
    viaComponent.DLL = -1;
    FakeSurface c;
    DRAW_(viaComponent, c, c, 1, beside);
    // Without this check a failed load would go unnoticed, since the diagram would then fall back
    // on its own paths.
    ASSERT_TRUE(viaComponent.HorizonComponent.instance);
    const auto componentSegments = callsOf(c.drw, "line");
    ASSERT_EQ(componentSegments.size(), 9u * 230u);
    for (size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(componentSegments[k].args[1], 0) << k;
        EXPECT_NEAR(componentSegments[k].args[0], -166.5, 1e-9);
    }

    // Without the component the diagram computes the paths itself.
    ShadingFactor noComponent = openHorizon();
    // DLL asks for the component, but the module's folder is empty. The result has to match the
    // drawing made with DLL 0.
    noComponent.DLL = -1;
    FakeSurface own;
    DRAW_(noComponent, own, own, 1, missing);
    const auto ownSegments = callsOf(own.drw, "line");
    ASSERT_EQ(ownSegments.size(), segments.size());
    EXPECT_EQ(ownSegments[0].args[1], segments[0].args[1]);
}

TEST_F(HorizonDiagram, ManualDrawsOnlyAxesAndSunPathsOverTheOldPicture) {
    ShadingFactor h = openHorizon();
    // Manual mode skips the clearing, the sky map, the small diagrams and their labels, so
    // whatever the canvases showed before stays under the new axes and paths.
    h.Manual = 1;
    FakeSurface s;
    DRAW_(h, s, s, 0, missing);
    for (int i = 0; i <= 9; ++i)
        EXPECT_TRUE(s.result(i).calls().empty()) << i;
    EXPECT_TRUE(callsOf(s.drw, "cls").empty());
    EXPECT_FALSE(callsOf(s.drw, "box").empty()); // the axes
    EXPECT_EQ(callsOf(s.drw, "line").size(), 9u * 230u);
    EXPECT_TRUE(s.somV.empty());
}

TEST_F(HorizonDiagram, TheDialogsBoxesAreFilledAndThePrintPagesAreNot) {
    ShadingFactor h = openHorizon();
    h.ShadingFactors(2, 4, 1) = 0.123456f; // diffuse summer, north
    FakeSurface dialog;
    DRAW_(h, dialog, dialog, 1, missing);
    // Four columns of five directions. Columns 0 and 1 are diffuse and direct winter, 2 and 3
    // diffuse and direct summer; the row is the direction, so {2, 4} is diffuse summer, north.
    EXPECT_EQ(dialog.boxes.size(), 20u);
    EXPECT_EQ((dialog.boxes[{2, 4}]), "0.1235");
    EXPECT_EQ((dialog.boxes[{0, 0}]), "1.0000");
    ASSERT_FALSE(dialog.visibility.empty());
    EXPECT_FALSE(dialog.visibility.back()); // the progress display hidden at the end

    FakeSurface page("HorizontalShadingPrint");
    DRAW_(h, page, page, 1, missing);
    EXPECT_TRUE(page.boxes.empty());
    EXPECT_TRUE(page.visibility.empty());
}

// Text that is no number, or empty, gives 0 instead of an error, and the caller's string must come
// back unchanged.
TEST(ShadingNumValue, FollowsTheRegionalSettingsAndNeverFails) {
    const NumberFormat comma{",", " "};
    const NumberFormat point{".", ","};
    const struct {
        std::string text;
        const NumberFormat &format;
        double value;
    } cases[] = {
        {"1,25", comma, 1.25}, {"1.25", point, 1.25}, {"abc", comma, 0},
        {"", point, 0},        {"-0,5", comma, -0.5},
    };
    for (const auto &c : cases) {
        std::string text = c.text;
        EXPECT_EQ(ShadingNumValue(text, c.format), c.value) << c.text;
        EXPECT_EQ(text, c.text);
    }
}

TEST(SetFactor, TheBoxesGoBackAsTypedAndRoundTripToFourDecimals) {
    ShadingFactor h;
    h.Reset();
    // The season index starts at 1 because the year's factor, index 0, has no box. The values have
    // more than four decimals on purpose: (1, 0, 1) is 0.223456 and comes back from its text as
    // 0.2235.
    for (int t = 1; t <= 2; ++t)
        for (int d = 0; d <= 4; ++d)
            for (int p = 1; p <= 2; ++p)
                h.ShadingFactors(t, d, p) = 0.1f * t + 0.03f * d + 0.123456f * p;
    const ShadingFactor before = h;
    const NumberFormat point{".", ","};
    SetFactor(h, HorizonFactorTexts(h, point), point);
    for (int t = 1; t <= 2; ++t)
        for (int d = 0; d <= 4; ++d)
            for (int p = 1; p <= 2; ++p) {
                ShadingFactor copy = before;
                const double expected = std::round(copy.ShadingFactors(t, d, p) * 10000.0) / 10000.0;
                EXPECT_FLOAT_EQ(h.ShadingFactors(t, d, p), static_cast<float>(expected)) << t << d << p;
            }
    // Overwrites two boxes as a user might type them. Texts are indexed by column and then
    // direction, so texts[1][1] lands in (1, 1, 2) and texts[3][2] in (1, 2, 1), where the
    // unreadable "abc" is stored as 0.
    auto texts = HorizonFactorTexts(h, point);
    texts[1][1] = "7";   // direct winter, south: no range check
    texts[3][2] = "abc"; // direct summer, east
    SetFactor(h, texts, point);
    EXPECT_EQ(h.ShadingFactors(1, 1, 2), 7.0f);
    EXPECT_EQ(h.ShadingFactors(1, 2, 1), 0.0f);
}

} // namespace
} // namespace qel
