// The solar page on paper: what the page carries and where it goes, and the collector views.
#include "common/recording_canvas.h"
#include "heatsupply/solar_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace qel;
using namespace qel::heat;

SolarPrintPage samplePage() {
    SolarPrintPage p;
    p.title = "Solar collector";
    p.unitName = "Roof collector";
    p.inputs = {{"Direction", "10"}, {"Inclination", "45"}, {"Area", "12.5"}};
    for (int i = 0; i < 10; ++i) {
        p.rowCaption[static_cast<size_t>(i)] = "row " + std::to_string(i);
        p.rowValue[static_cast<size_t>(i)] = std::to_string(100 + i);
        p.rowUnit[static_cast<size_t>(i)] = "kWh";
    }
    p.rowCaption[3].clear(); // a row the page does not show
    p.direction = 10;
    p.inclination = 45;
    p.north = "N", p.south = "S", p.front = "South", p.back = "North";
    p.fromAbove = "from above", p.fromSide = "from the side";
    return p;
}

std::vector<std::string> texts(const RecordingCanvas &c) {
    std::vector<std::string> t;
    for (const CanvasCall &call : c.calls())
        if (call.op == "text")
            t.push_back(call.text);
    return t;
}

bool has(const std::vector<std::string> &all, const std::string &t) {
    return std::find(all.begin(), all.end(), t) != all.end();
}

TEST(SolarPrintout, OnePageWithInputsShownRowsAndViews) {
    // An A4 page at 600 dpi.
    RecordingCanvas paper(4960, 7016, 600);
    printSolarPage(paper, samplePage());
    const std::vector<std::string> t = texts(paper);
    // The title is the page frame's.
    EXPECT_FALSE(has(texts(paper), "Solar collector"));
    for (const char *expected : {"Roof collector", "Direction", "45", "12.5", "row 0",
                                 "109", "from above", "from the side", "South", "North", "N", "S"})
        EXPECT_TRUE(has(t, expected)) << expected;
    EXPECT_FALSE(has(t, "row 3"));
    EXPECT_FALSE(has(t, "103")) << "the hidden row's value stays off the paper";

    // Everything lies on the A4 sheet; the page's figures start 5 cm down at 1.6 cm.
    double firstRowY = 1e9;
    for (const CanvasCall &c : paper.calls()) {
        if (c.op == "line" || c.op == "box") {
            for (size_t i = 0; i < c.args.size(); i += 2) {
                EXPECT_GE(c.args[i], 0.0);
                EXPECT_LE(c.args[i], 21.0);
                EXPECT_GE(c.args[i + 1], 0.0);
                EXPECT_LE(c.args[i + 1], 29.7);
            }
        }
        if (c.op == "text" && c.text == "Direction") {
            EXPECT_DOUBLE_EQ(c.args[0], 1.6);
            firstRowY = c.args[1];
        }
    }
    EXPECT_DOUBLE_EQ(firstRowY, 5.0);
}

TEST(SolarPrintout, TheViewsTurnWithTheCollector) {
    struct Case {
        float angle;
        double x, y; // the collector's axis end
    };
    for (const Case c : {Case{0, 1, 0}, Case{90, 0, 1}, Case{-90, 0, -1}, Case{450, 0, 1}}) {
        for (bool plan : {true, false}) {
            const std::vector<ViewSegment> v = collectorView(c.angle, plan);
            ASSERT_FALSE(v.empty());
            EXPECT_TRUE(v.front().outline);
            EXPECT_NEAR(v.front().x1, c.x, 1e-6) << c.angle;
            EXPECT_NEAR(v.front().y1, c.y, 1e-6) << c.angle;
            EXPECT_NEAR(v.front().x2, -c.x, 1e-6) << c.angle;
            for (const ViewSegment &s : v)
                for (double z : {s.x1, s.y1, s.x2, s.y2})
                    EXPECT_LE(std::abs(z), 1.0 + 1e-9);
        }
    }
    // The plan shows the collector as a hatched plate, the side view as a tilted edge with its depth.
    EXPECT_EQ(collectorView(0, true).size(), 13u);
    EXPECT_EQ(collectorView(0, false).size(), 5u);
}

} // namespace
