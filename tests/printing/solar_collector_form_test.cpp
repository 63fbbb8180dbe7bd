// The solar collector's unit page: identity and name, values, the hidden seventh parameter, the horizon
// lines by the unit's horizon choice, and the page's place on the sheet; and the unit pages by kind.
#include "heatsupply/primar_energi_units.h"
#include "printing/page_fixture.h"
#include "printing/solar_collector_form.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Replaces the text lookup: the number itself appears between bars, so a caption such as "|5378|
// 12" proves which text was asked for without depending on any wording.
std::string numbered(int n) {
    return "|" + std::to_string(n) + "|";
}

// A unit of type 3, the kind that PrintUnitPage prints as a solar collector. The values differ
// from one another, so a caption filled from the wrong field shows up.
heat::PrimärEnergiUnits collector() {
    heat::PrimärEnergiUnits u;
    u.Heater_TypeNr = 3;
    u.Name = "Tak";
    u.SolarArea = 12.5f;
    u.SolarDirection = -90;
    u.SolarInClin = 30;
    u.SolarUValue = 3.9f;
    return u;
}

// The form is built without a printer, so captions, visibility and positions are read directly
// from its elements by name and index.
TEST(SolarCollectorPage, FillsFromTheUnitAndItsInputs) {
    SolarPageInputs in;
    for (int i = 0; i < 10; ++i)
        in.testTexts[static_cast<size_t>(i)] = "r" + std::to_string(i);
    // Labels and units are given for parameters 1 to 6 only; the seventh row is expected to be
    // invisible.
    for (int i = 1; i <= 6; ++i) {
        in.parameterLabel[static_cast<size_t>(i)] = "p" + std::to_string(i);
        in.parameterUnit[static_cast<size_t>(i)] = "u" + std::to_string(i);
    }
    in.front = "Öster";
    in.back = "Väster";
    // The comma in NumberFormat is the decimal sign, which is why 12.5 is expected as "12,5" and
    // 3.9 as "3,9".
    const PageForm f = SolarCollectorForm(collector(), 12, in, numbered, NumberFormat{",", " "});
    EXPECT_EQ(f.at("Identitet").caption, "|5378| 12");
    EXPECT_EQ(f.at("NameX").caption, "|5440| Tak");
    EXPECT_EQ(f.at("SolarArea").caption, "12,5");
    EXPECT_EQ(f.at("RiktningDegree").caption, "-90");
    EXPECT_EQ(f.at("InclinationDegree").caption, "30");
    EXPECT_EQ(f.at("DetailDataText", 5).caption, "3,9");
    EXPECT_EQ(f.at("DetailDataLabel", 5).caption, "p5");
    EXPECT_EQ(f.at("DetailDataSort", 6).caption, "u6");
    EXPECT_FALSE(f.at("DetailDataText", 7).visible);
    EXPECT_EQ(f.at("FrontT").caption, "Öster");
    // The last two rows pair label 9 with value 8 and label 8 with value 9.
    EXPECT_EQ(f.at("TestRes", 8).top, f.at("TestResLabel", 9).top);
    EXPECT_EQ(f.at("TestRes", 9).top, f.at("TestResLabel", 8).top);
    EXPECT_EQ(f.at("TestRes", 8).caption, "r8");
    // The collector drawings lie inside their views.
    for (const PageElement &e : f.elements)
        if (e.name == "Picture2#view" || e.name == "Picture3#view") {
            // The first 8 characters, "Picture2" or "Picture3", name the view that the drawn line
            // belongs to. Both end points must lie within it, edges included.
            const PageElement &box = f.at(e.name.substr(0, 8));
            for (double x : {e.x1, e.x2})
                EXPECT_TRUE(x >= box.left && x <= box.left + box.width) << e.name;
            for (double y : {e.y1, e.y2})
                EXPECT_TRUE(y >= box.top && y <= box.top + box.height) << e.name;
        }
}

// UseHorisont selects the source: 0 gives no second line, 1 reads the window's mode and angle, 2
// the collector's own. Mode 1 states the angle in the line, while mode 5 refers to a separate
// printout. The two modes are opposite in each shielded case, so reading the wrong source would
// give the wrong second line.
TEST(SolarCollectorPage, HorizonLines) {
    const struct {
        std::int16_t use;
        int windowMode, collectorMode;
        const char *first, *second;
    } cases[] = {
        {0, 1, 1, "Ingen horisontavskärmning", ""},
        {1, 1, 5, "Samma horisontavskärmning som för byggnad", "Horisontal avskärmning är 15 grader"},
        {1, 5, 1, "Samma horisontavskärmning som för byggnad",
         "Se data för avskärming under utskrift av Horisontavskärmning för byggnad"},
        {2, 1, 5, "Egen angiven horisontavskärmning",
         "Se data för avskärming under utskrift av Horisontavskärmning för solfångare"},
        {2, 5, 1, "Egen angiven horisontavskärmning", "Horisontal avskärmning är 7.5 grader"},
    };
    for (const auto &c : cases) {
        heat::PrimärEnergiUnits u = collector();
        u.UseHorisont = c.use;
        SolarPageInputs in;
        in.windowMode = c.windowMode;
        in.windowAngle = 15;
        in.collectorMode = c.collectorMode;
        // This angle is expected as "7.5" with a point, since SolarHorizonLines gets no
        // NumberFormat.
        in.collectorAngle = 7.5f;
        const auto lines = SolarHorizonLines(u, in);
        EXPECT_EQ(lines[0], c.first) << c.use;
        EXPECT_EQ(lines[1], c.second) << c.use;
    }
}

// The page starts at the given top of 4.5 cm, so several unit blocks can be placed at different
// heights on a sheet. A return of 0 is the expected result of a normal print.
TEST(SolarCollectorPage, PlacedFromItsTopAndInsideTheSheet) {
    qeltest::PrinterPage page;
    EXPECT_EQ(PrintSolarCollectorPage(page.job, collector(), 1, 4.5f, SolarPageInputs{}), 0);
    // The page's white background from (1.6, 4.5), 10335 × 9255 twips.
    const double k = 1440 / 2.54;
    bool background = false;
    // Box arguments are corners, not sizes: the bottom edge is 4.5 + 9255 / 566.93, about 20.82
    // cm.
    for (const CanvasCall &b : page.calls("box"))
        if (b.filled && std::fabs(b.args[0] - 1.6) < 1e-6 && std::fabs(b.args[1] - 4.5) < 1e-6 &&
            std::fabs(b.args[3] - (4.5 + 9255 / k)) < 1e-6)
            background = true;
    EXPECT_TRUE(background);
    // The limits apply to the point where a text starts, not to its right or lower end.
    for (const CanvasCall &t : page.calls("text")) {
        EXPECT_LE(t.args[1], 28.0) << t.text;
        EXPECT_LE(t.args[0], 19.7) << t.text;
    }
}

TEST(SolarCollectorPage, UnitPagesByKind) {
    // An ordinary unit's block carries its name in NameX; a heat pump's carries text 5291 before it; a
    // solar collector's text 5440.
    const struct {
        std::int16_t type;
        std::string name;
    } cases[] = {{0, "U"}, {1, "U"}, {2, "|5291| U"}, {3, "|5440| U"}};
    for (const auto &c : cases) {
        qeltest::PrinterPage page;
        heat::PrimärEnergiUnits u;
        u.Heater_TypeNr = c.type;
        u.Name = "U";
        const SolarPageInputs solar;
        EXPECT_EQ(PrintUnitPage(page.job, u, 1, &solar), 0);
        EXPECT_EQ(page.text(c.name).op, "text") << c.type;
    }
    // A type without a page of its own still returns 0 but prints no text. The solar inputs may be
    // omitted from the call.
    qeltest::PrinterPage none;
    heat::PrimärEnergiUnits u;
    u.Heater_TypeNr = 5;
    EXPECT_EQ(PrintUnitPage(none.job, u, 1), 0);
    EXPECT_TRUE(none.calls("text").empty());
}

} // namespace
