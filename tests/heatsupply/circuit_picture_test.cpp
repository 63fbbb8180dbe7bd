// The system-temperature page's circuit picture: the elements of each served circuit, the branches the
// heater type moves, the captions of the efficiency dependence, and the drawing on a canvas.
#include "common/recording_canvas.h"
#include "heatsupply/circuit_picture.h"
#include "heatsupply/primar_energi_units.h"
#include "heatsupply/unit_page_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace qel;
using namespace qel::heat;

// Puts the text number itself into the caption, so a test can tell a looked-up text such as <1058>
// from a fixed one.
std::string text(int n) {
    return "<" + std::to_string(n) + ">";
}

// Sets both change and shown, since a picture that is not shown has no elements at all; the heat
// pump is not part of this struct but a separate argument of circuitPicture.
SysTempPicture circuits(bool rad, bool vent, bool water) {
    SysTempPicture p;
    p.change = p.shown = true;
    p.rad = rad, p.vent = vent, p.water = water;
    return p;
}

// Searching backwards from position 0 can only match at the start of the name, so this drops the
// pump symbols and keeps the connecting lines. The set also ignores drawing order and would hide a
// line listed twice.
std::set<std::string> lineNames(const CircuitPicture &p) {
    std::set<std::string> names;
    for (const CircuitLine &l : p.lines)
        if (l.name.rfind("pump.", 0) != 0)
            names.insert(l.name);
    return names;
}

TEST(CircuitPicture, EachServedCircuitBringsItsOwnLines) {
    const std::set<std::string> rad{"Line47", "Line17", "Line46"}, vent{"Line48", "Line1", "Line45"},
        water{"Line18"}, brine{"brineline(0)", "brineline(3)", "brineline(4)"};
    struct Case {
        bool rad, vent, water, heatPump;
    };
    // The last case has a heat pump and no served circuit: the brine lines must come from the heat
    // pump flag alone.
    for (const Case c :
         {Case{true, true, true, true}, Case{true, false, false, false}, Case{false, true, false, true},
          Case{false, false, true, false}, Case{false, false, false, true}}) {
        std::set<std::string> expected;
        if (c.rad)
            expected.insert(rad.begin(), rad.end());
        if (c.vent)
            expected.insert(vent.begin(), vent.end());
        if (c.water)
            expected.insert(water.begin(), water.end());
        if (c.heatPump)
            expected.insert(brine.begin(), brine.end());
        const CircuitPicture p = circuitPicture(circuits(c.rad, c.vent, c.water), 0, c.heatPump, 0, text);
        EXPECT_EQ(lineNames(p), expected) << c.rad << c.vent << c.water << c.heatPump;
        EXPECT_EQ(p.brineSide, c.heatPump);
        // caption() gives a null pointer for a caption the picture does not have, so presence is
        // compared directly with the circuit's flag.
        EXPECT_EQ(p.caption("Label27") != nullptr, c.rad);
        EXPECT_EQ(p.caption("Label28(0)") != nullptr, c.vent);
        EXPECT_EQ(p.caption("Label28(1)") != nullptr, c.water);
    }
    // Everything else is switched on, so an empty picture can only be due to shown.
    SysTempPicture hidden = circuits(true, true, true);
    hidden.shown = false;
    const CircuitPicture none = circuitPicture(hidden, 0, true, 0, text);
    EXPECT_TRUE(none.lines.empty());
    EXPECT_TRUE(none.captions.empty());
}

TEST(CircuitPicture, TwoHeaterTypesMoveTheRadiatorBranchAndTheBrineLine) {
    struct Case {
        int heater;
        double radiatorHeight, radiatorCaptionTop, brineHeight;
    };
    // Type 1 stands for the ordinary layout. Type 14 moves only the radiator branch, from 1560 to
    // 1080, and type 13 moves only the brine line, from 2760 to 3000. The radiator caption keeps
    // 360 above its line: 1080 - 720 = 1560 - 1200.
    for (const Case c : {Case{14, 1080, 720, 2760}, Case{13, 1560, 1200, 3000}, Case{1, 1560, 1200, 2760}}) {
        const CircuitPicture p = circuitPicture(circuits(true, true, true), c.heater, true, 0, text);
        ASSERT_NE(p.line("Line46"), nullptr);
        // Line17 must end at the height where Line46 runs, or the branch would come apart when it
        // is moved; brineline(3) and brineline(4) meet in the same way.
        EXPECT_EQ(p.line("Line17")->y2, c.radiatorHeight) << c.heater;
        EXPECT_EQ(p.line("Line46")->y1, c.radiatorHeight) << c.heater;
        EXPECT_EQ(p.line("Line46")->y2, c.radiatorHeight) << c.heater;
        EXPECT_EQ(p.caption("Label27")->y, c.radiatorCaptionTop) << c.heater;
        EXPECT_EQ(p.line("brineline(4)")->y1, c.brineHeight) << c.heater;
        EXPECT_EQ(p.line("brineline(4)")->y2, c.brineHeight) << c.heater;
        EXPECT_EQ(p.line("brineline(3)")->y2, c.brineHeight) << c.heater;
    }
}

TEST(CircuitPicture, CaptionsFollowTheEfficiencyDependence) {
    // The argument before the text function selects the dependence: 0 for temperature, 1 for
    // power.
    const CircuitPicture temperature = circuitPicture(circuits(true, false, false), 0, true, 0, text);
    EXPECT_EQ(temperature.caption("Label36")->text, "<1058>");
    // With temperature dependence this caption is a fixed text and does not pass through the text
    // function.
    EXPECT_EQ(temperature.caption("BrineLabel(5)")->text, "Min temp");
    const CircuitPicture power = circuitPicture(circuits(true, false, false), 0, true, 1, text);
    EXPECT_EQ(power.caption("Label36")->text, "<8001>");
    EXPECT_EQ(power.caption("BrineLabel(5)")->text, "<8002>");
    EXPECT_EQ(circuitPicture(circuits(true, false, false), 0, false, 0, text).caption("BrineLabel(5)"),
              nullptr);
}

TEST(CircuitPicture, OnlyHeatPumpModelsHaveABrineSide) {
    PrimärEnergiUnits u;
    // Values 3, 4 and 6 have a brine side but 5 does not, so a plain range test would fail here.
    // Spelling out the first pair fixes the element type for the braced ones after it.
    for (const auto &[cop, brine] :
         {std::pair{0, false}, {3, true}, {4, true}, {5, false}, {6, true}, {7, false}}) {
        u.COPMenyNr = static_cast<std::int16_t>(cop);
        EXPECT_EQ(hasBrineSide(u), brine) << cop;
    }
}

TEST(CircuitPicture, DrawsEveryLineAndCaptionInTwipsOverTheWholeArea) {
    const CircuitPicture p = circuitPicture(circuits(true, true, true), 13, true, 1, text);
    // The canvas size differs from the picture's own measure, so the scale checks below hold only
    // if drawing sets the scale itself.
    RecordingCanvas canvas(320, 224);
    drawCircuitPicture(canvas, p);
    std::vector<std::vector<double>> lines;
    std::vector<std::string> texts;
    for (const CanvasCall &c : canvas.calls()) {
        if (c.op == "line")
            lines.push_back(c.args);
        else if (c.op == "text")
            texts.push_back(c.text);
    }
    // Stops the test on a differing count, because the loop below indexes both lists together.
    ASSERT_EQ(lines.size(), p.lines.size());
    // Lines must be drawn in the order of the list, with their coordinates passed on unchanged;
    // captions are only counted.
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], (std::vector<double>{p.lines[i].x1, p.lines[i].y1, p.lines[i].x2, p.lines[i].y2}))
            << p.lines[i].name;
    EXPECT_EQ(texts.size(), p.captions.size());
    EXPECT_DOUBLE_EQ(canvas.scaleWidth(), kCircuitPictureWidth);
    EXPECT_DOUBLE_EQ(canvas.scaleHeight(), kCircuitPictureHeight);
    // Every element lies inside the picture.
    for (const CircuitLine &l : p.lines)
        for (double x : {l.x1, l.x2})
            EXPECT_TRUE(x >= 0 && x <= kCircuitPictureWidth) << l.name;
    for (const CircuitLine &l : p.lines)
        for (double y : {l.y1, l.y2})
            EXPECT_TRUE(y >= 0 && y <= kCircuitPictureHeight) << l.name;
}

} // namespace
