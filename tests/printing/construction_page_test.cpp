/*
 * Fills a project, prints its construction page on a recording printer and compares the recorded
 * texts and box outlines with expected ones. Values must be set before print(), because the checks
 * read only what that call recorded. An expected cell is written as its left edge in cm, a colon
 * and its text, and a table row n has its boxes at 6.7 + 0.6 n cm, so row 1 starts at 7.3. Numbers
 * with decimals are compared in the decimal sign of the page's settings.
 */
#include "printing/construction_page.h"
#include "support/decimal_sign.h"

#include "report_page_cells.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qel;
using qeltest::gridRow;
using qeltest::hasOutline;
using qeltest::PrinterPage;

namespace {

using Texts = std::vector<std::string>;

// Starts from 100 m² and 270 m³, which a test overrides where it needs other figures; the volume
// row further down relies on this 270.
struct ConstructionFixture {
    PrinterPage pg;
    std::unique_ptr<Project> project = std::make_unique<Project>();
    ConstructionFixture() {
        Project &p = *project;
        p.Qe_Totalyta = 100;
        p.Qe_VOLYM = 270;
        // Facade 0's window shading (group 1 of the model) as a new project has it: on below -99 °C,
        // factors 1, 1, 1, 0.
        p.Qe_ShadeOnTemp(1, 0) = p.Qe_ShadeOnTemp(1, 1) = -99;
        p.Qe_ShadeFaktorDiff(1, 0) = p.Qe_ShadeFaktorDiff(1, 1) = 1;
        p.Qe_ShadeFaktorDir(1, 0) = 1;
        p.Qe_ShadeFaktorDir(1, 1) = 0;
    }
    void print() { PrintConstructionPage(pg.job, {*project, {}}); }
};

TEST(ConstructionPage, TheFacadeTableHasFourDirectionsAndTheRoof) {
    ConstructionFixture f;
    Project &p = *f.project;
    for (int i = 0; i <= 3; ++i) {
        p.Qe_Wall(i, 0) = 10.0f * (i + 1);
        p.Qe_PortArea(i) = 2;
    }
    p.Qe_Roof(0) = 99.5f;
    // The second value of a wall or roof picks its word in row 2: 0.05 gives |369|, 0.02 gives
    // |370| and 0.01 gives |371|. Wall 3 is not set here and is expected to read |371| as well.
    p.Qe_Wall(0, 1) = 0.05f; // heavy
    p.Qe_Wall(1, 1) = 0.02f; // between
    p.Qe_Wall(2, 1) = 0.01f; // light
    // Being equal to the threshold is not enough for |369|; the value has to lie above it.
    p.Qe_Roof(1) = 0.035f;   // the threshold itself: between
    p.Lv_InternalShade = 1;
    f.print();
    // Boxes of (18 - 7) / 5 = 2.2 cm from 7 cm; the unit from 18 cm.
    EXPECT_EQ(gridRow(f.pg, 1), (Texts{"1.5:|1866|", "7:10", "9.2:20", "11.4:30", "13.6:40",
                                       "15.8:99" + f.pg.popt.SDECIMAL + "5", "18:[m²]"}));
    // Boxes repeat every 2.2 cm but are 2.1 wide, which leaves a gap of 0.1 between neighbours.
    EXPECT_TRUE(hasOutline(f.pg, 7, 7.3, 9.1, 7.8));
    EXPECT_TRUE(hasOutline(f.pg, 18, 7.3, 19.5, 7.8));
    EXPECT_EQ(gridRow(f.pg, 2), (Texts{"1.5:|1945|", "7:|369|", "9.2:|370|", "11.4:|371|", "13.6:|371|",
                                       "15.8:|370|", "18:[-]"}));
    EXPECT_EQ(gridRow(f.pg, 9), (Texts{"1.5:|2505|", "7:|1776|", "9.2:|1776|", "11.4:|1776|", "13.6:|1776|",
                                       "15.8:|1776|", "18:-"}));
    // The roof has no doors: its box is empty and unframed.
    EXPECT_EQ(gridRow(f.pg, 16),
              (Texts{"1.5:|2506|", "7:2", "9.2:2", "11.4:2", "13.6:2", "15.8:", "18:[m²]"}));
    // Row 16 starts at 6.7 + 9.6 = 16.3 cm.
    const double door = 6.7 + 0.6 * 16;
    EXPECT_TRUE(hasOutline(f.pg, 13.6, door, 15.7, door + 0.5));
    EXPECT_FALSE(hasOutline(f.pg, 15.8, door, 17.9, door + 0.5));
}

TEST(ConstructionPage, KeyFiguresWithTheMeanRoomHeight) {
    struct Case {
        float area, volume;
        const char *height, *unit; // the height in the settings' decimal sign
    } cases[] = {
        {100, 270, "2.70", "9:[m]"}, // 270 m³ over 100 m², two decimals
        {0, 270, "", "9:[?]"},       // no floor area: an empty box
    };
    // A new fixture for each case, so that the row read back holds the texts of one printout only.
    for (const auto &c : cases) {
        ConstructionFixture f;
        f.project->Qe_Totalyta = c.area;
        f.project->Qe_VOLYM = c.volume;
        f.print();
        // The key figures stand in two halves on the same rows, parted at 10.55 cm: here it is the
        // right limit, in the checks below the left one.
        EXPECT_EQ(
            gridRow(f.pg, 21, 0, 10.55),
            (Texts{"1.5:|2511|", "7:" + qeltest::withDecimalSign(c.height, f.pg.popt.SDECIMAL), c.unit}))
            << c.area;
    }
    ConstructionFixture f;
    f.project->Qe_Leaking = 0.5f;
    f.project->Lv_MaxStoreEffekt = 500000;
    f.project->Qe_Base(3) = 8;
    f.print();
    EXPECT_EQ(gridRow(f.pg, 20, 0, 10.55), (Texts{"1.5:|2509|", "7:270", "9:[m³]"}));
    EXPECT_EQ(gridRow(f.pg, 22, 10.55), (Texts{"10.6:|2516|", "16:8", "18:[°C]"}));
    EXPECT_EQ(gridRow(f.pg, 24, 10.55), (Texts{"10.6:|2517|", "16:|370|", "18:[-]"}));
    EXPECT_EQ(gridRow(f.pg, 25, 10.55),
              (Texts{"10.6:|2518|", "16:0" + f.pg.popt.SDECIMAL + "5", "18:[oms/tim]"}));
}

TEST(ConstructionPage, TheShadingSummaryOnlyForShadedFacades) {
    struct Case {
        // These go to elements 2 and 4 of Bl_Avskuggning; only the facade's brings out the summary
        // box.
        std::int16_t facade, roof;
        // At -99 the summary is the single text |2529|; at 20 the temperatures are spelled out.
        float onTemp;
        bool box;
        Texts texts; // the summary's texts at 20 cm
    } cases[] = {
        {0, 0, -99, false, {}},
        {0, 1, -99, false, {}}, // roof windows alone give no summary
        {1, 0, -99, true, {"|2529|"}},
        {1, 0, 20, true, {"|2521|", "|2522| 20°C", "|2523|-99°C"}},
    };
    for (const auto &c : cases) {
        ConstructionFixture f;
        f.project->Bl_Avskuggning(2) = c.facade;
        f.project->Bl_Avskuggning(4) = c.roof;
        // Only the first temperature changes. The second keeps the fixture's -99, hence the
        // expected "|2523|-99°C".
        f.project->Qe_ShadeOnTemp(1, 0) = c.onTemp;
        f.print();
        EXPECT_EQ(hasOutline(f.pg, 1.5, 19.9, 19.5, 20.9), c.box) << c.onTemp;
        Texts summary;
        // Matches on the start of the text, since some summary texts carry a value after the
        // number, as in "|2522| 20°C".
        for (const auto &t : qeltest::textCells(f.pg))
            if (t.text.rfind("|252", 0) == 0 && t.text != "|2520|") // texts 2521 to 2529
                summary.push_back(t.text);
        if (c.texts.size() == 3) {
            // The full summary has eight texts, of which the first three are compared. The count
            // must be checked before the cut, because resize would fill up a shorter list with
            // empty strings.
            ASSERT_EQ(summary.size(), 8u);
            summary.resize(3);
        }
        EXPECT_EQ(summary, c.texts) << c.onTemp;
    }
}

TEST(ConstructionPage, PrintingChangesNoProjectValue) {
    ConstructionFixture f;
    f.project->Bl_Avskuggning(0) = 1;
    // A copy taken after the shading is switched on, so the comparison covers the printout alone.
    const auto before = std::make_unique<Project>(*f.project);
    f.print();
    EXPECT_TRUE(*f.project == *before);
    EXPECT_TRUE(f.pg.prompt.messages.empty());
}

} // namespace
