/*
 * Prints the two results pages from one small set of results and checks their rows, coloured bands
 * and titles by position. The fixture supplies the results, an empty store of columns and a
 * recording page; a test adjusts these first and then prints. Rows are found again by their height
 * on the page, and bands by their fixed left and right edges. One page is scaled by a print
 * option, while the other takes a power unit, an energy unit and a column number as arguments.
 */
#include "printing/results_pages.h"
#include "support/decimal_sign.h"

#include "report_page_cells.h"
#include "results/result_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace qel;
using qeltest::near;
using qeltest::PrinterPage;
using qeltest::textCells;

namespace {

using Texts = std::vector<std::string>;

// The texts of a result row: top 6.3 + 0.5 row cm, boxes 0.45 cm high, from the name box at 1.5 cm to the
// unit box at 17 cm.
Texts resultRow(const PrinterPage &pg, double row) {
    // Half the box height, 0.225, is added to reach the middle of the row: row 1 is looked up at
    // 6.3 + 0.5 + 0.225 = 7.025 cm.
    const double middle = 6.3 + 0.5 * row + 0.225;
    std::vector<std::pair<double, std::string>> found;
    for (const auto &c : textCells(pg))
        if (near(qeltest::rowMiddle(c), middle, 1e-3))
            found.push_back({c.left, c.text});
    // Sorting on the left edge makes the result independent of drawing order: entry 0 is the name,
    // 1 to 3 the values and 4 the unit. If nothing stands at that height the list is empty.
    std::sort(found.begin(), found.end());
    Texts out;
    for (const auto &f : found)
        out.push_back(f.second);
    return out;
}

struct Band {
    double top, bottom;
    RgbColor colour;
};

// Returns the coloured backgrounds in the order they were drawn. A box counts when it is filled,
// not white, and runs from 1.41 to 19.69 cm, which leaves out the narrower boxes of the rows.
std::vector<Band> bands(const PrinterPage &pg) {
    std::vector<Band> out;
    for (const auto &b : pg.calls("box"))
        if (b.filled && b.color != kWhite && near(b.args[0], 1.41) && near(b.args[2], 19.69))
            out.push_back({b.args[1], b.args[3], b.color});
    return out;
}

// The results object is built from texts, so texts must stay declared before it. The inputs carry
// a pointer to stored, so the fixture has to outlive the print call that uses them.
struct ResultsFixture {
    PrinterPage pg;
    qeltest::NumberTexts texts;
    std::unique_ptr<ResultatClass> result = std::make_unique<ResultatClass>(texts);
    StoredResultColumns stored;
    ResultsFixture() {
        FysikalClass &heat = result->HeatRad();
        heat.setEff(1, 12.5f);
        heat.setEff(2, 150);
        // These differ from the Eff values above, so a page that picked the wrong set would show
        // 12.5 and 150 instead of 50 and 25.
        heat.setMaxeff(1, 50);
        heat.setMaxeff(2, 25);
        heat.setEne(1, 5250);
        heat.setEne(2, 2000);
        result->PersonPart().setMaxeff(1, 10);
        result->SolarPart().setMaxeff(1, 20);
        pg.popt.ResDecimals = 1;
        pg.popt.CurrencyName = "SEK";
    }
    ResultsPageInputs inputs(std::int16_t manual = 0) {
        return ResultsPageInputs{{}, *result, ResultRowContext{200, "år", &stored}, manual};
    }
};

TEST(ResultsPage, PerSquareMetreOrForTheWholeBuilding) {
    struct Case {
        std::int16_t perM2;
        const char *title;
        Texts power, energy;
    } cases[] = {
        {0,
         "|2566|",
         {"<1>", "50.00", "25.00", "0", "[W/m²]"},
         {"<1>", "5.250", "2.000", "0", "[kWh/m²,år]"}},
        // The largest powers: 50 W/m² over 200 m² is 10 kW; 5250 Wh/m² is 1.05 MWh.
        {1, "|2564|", {"<1>", "10.00", "5.00", "0", "[kW]"}, {"<1>", "1.050", "0.400", "0", "[MWh]"}},
    };
    for (const auto &c : cases) {
        ResultsFixture f;
        f.pg.popt.ResPer_m2 = c.perM2;
        // A fixed name lets the expected rows in the table be written out in full.
        f.result->HeatRad().setNamn("<1>");
        PrintResultsPage(f.pg.job, f.inputs());
        const Texts all = f.pg.texts();
        EXPECT_NE(std::find(all.begin(), all.end(), c.title), all.end()) << c.perM2;
        // HeatRad at 6.3 cm, its energy at 16.45 cm
        EXPECT_EQ(resultRow(f.pg, 0), qeltest::withDecimalSign(c.power, f.pg.popt.SDECIMAL)) << c.perM2;
        EXPECT_EQ(resultRow(f.pg, 20.3), qeltest::withDecimalSign(c.energy, f.pg.popt.SDECIMAL)) << c.perM2;
    }
}

TEST(ResultsPage, FourBandsPerSectionEachDrawnBeforeItsRows) {
    ResultsFixture f;
    PrintResultsPage(f.pg.job, f.inputs());
    const RgbColor red = rgbColor(255, 0, 0), green = rgbColor(0, 255, 0), blue = rgbColor(0, 0, 255),
                   yellow = rgbColor(255, 255, 0);
    // The second four bands repeat the first four 10.15 cm further down, for example 6.2 + 10.15 =
    // 16.35. The one exception is the last bottom edge, which is 26.0 and not 25.95.
    const std::vector<Band> expected{{6.2, 8.85, red},      {8.95, 12.6, green}, {12.7, 14.85, blue},
                                     {14.95, 15.8, yellow}, {16.35, 19.0, red},  {19.1, 22.75, green},
                                     {22.85, 25.0, blue},   {25.1, 26.0, yellow}};
    const std::vector<Band> got = bands(f.pg);
    ASSERT_EQ(got.size(), expected.size());
    // Comparing index by index also fixes the drawing order: red, green, blue and yellow for
    // power, then the same for energy.
    for (size_t k = 0; k < got.size(); ++k) {
        EXPECT_NEAR(got[k].top, expected[k].top, 1e-4) << k;
        EXPECT_NEAR(got[k].bottom, expected[k].bottom, 1e-4) << k;
        EXPECT_EQ(got[k].colour, expected[k].colour) << k;
    }
    // The free-heat rows follow cooling without a gap: sun at 14.8 cm, persons at 15.3 cm.
    EXPECT_EQ(resultRow(f.pg, 17).front(), f.result->SolarPart().Namn());
    // Sun stands above persons on this page; the page with selectable units has them the other way
    // round.
    EXPECT_EQ(resultRow(f.pg, 18).front(), f.result->PersonPart().Namn());
    // The heading of the power section, with the hand-entered design power noted.
    ResultsFixture manual;
    // A nonzero manual flag adds a second text to the end of the section heading.
    PrintResultsPage(manual.pg.job, manual.inputs(1));
    const Texts t = manual.pg.texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "|2570||2519|"), t.end());
}

TEST(ResultsPage, ThePreviewShowsThePageToo) {
    ResultsFixture f;
    // Preview must be switched on before printing; the recording page then receives the same eight
    // bands, four for each section.
    f.pg.prints.preview = true;
    PrintResultsPage(f.pg.job, f.inputs());
    EXPECT_EQ(bands(f.pg).size(), 8u);
    EXPECT_FALSE(resultRow(f.pg, 0).empty());
}

TEST(ResultsPageDim, MaximumPowersInTheChosenUnits) {
    ResultsFixture f;
    // The three numbers are the power unit, the energy unit and the stored column, where column 0
    // means the current run.
    PrintResultsPageDim(f.pg.job, f.inputs(), {3, 6, 0}); // kW and MWh
    // 50 W/m² over 200 m² is 10 kW; 5250 Wh/m² is 1.05 MWh, one significant digit: 1.
    EXPECT_EQ(resultRow(f.pg, 0),
              qeltest::withDecimalSign(Texts{f.result->HeatRad().Namn(), "10.0", "5.0", "0.0", "kW"},
                                       f.pg.popt.SDECIMAL));
    // The energy section starts 21.3 rows below the power section, so its first row is at 6.3 +
    // 10.65 = 16.95 cm, just inside the band that begins at 16.85.
    EXPECT_EQ(resultRow(f.pg, 21.3),
              qeltest::withDecimalSign(Texts{f.result->HeatRad().Namn(), "1.0", "0.4", "0.0", "MWh/år"},
                                       f.pg.popt.SDECIMAL));
    // Persons before sun, inside their own band.
    EXPECT_EQ(resultRow(f.pg, 17.5),
              qeltest::withDecimalSign(Texts{f.result->PersonPart().Namn(), "2.0", "0.0", "0.0", "kW"},
                                       f.pg.popt.SDECIMAL));
    EXPECT_EQ(resultRow(f.pg, 18.5),
              qeltest::withDecimalSign(Texts{f.result->SolarPart().Namn(), "4.0", "0.0", "0.0", "kW"},
                                       f.pg.popt.SDECIMAL));
    const std::vector<Band> got = bands(f.pg);
    ASSERT_EQ(got.size(), 8u);
    // The sun row at 18.5 has its top at 15.55 cm and ends at 16.0, so this band must reach
    // further down than the 15.8 cm of the other page.
    EXPECT_NEAR(got[3].bottom, 16.2, 1e-4);
    EXPECT_NEAR(got[4].top, 16.85, 1e-4);
    EXPECT_NEAR(got[7].bottom, 26.8, 1e-4);
    const Texts t = f.pg.texts();
    // The page title is the print dialog's name of the page, in the language in use.
    EXPECT_NE(std::find(t.begin(), t.end(), "|3608|"), t.end());
}

TEST(ResultsPageDim, AStoredColumnReadsEachRowsOwnSlot) {
    ResultsFixture f;
    // Sets the first value column and nothing else, which is why the checks below read entry 1 of
    // a row.
    auto storedPower = [](float day) {
        FysikalClass q;
        q.setMaxeff(1, day);
        return q;
    };
    // Each slot gets a number of its own, so a row that read its neighbour's slot would show the
    // wrong value.
    f.stored.set_2_rada(36, 2, storedPower(7)); // persons
    f.stored.set_2_rada(37, 2, storedPower(9)); // sun
    f.stored.set_2_rada(0, 2, storedPower(11)); // radiators
    // Unit 0 is per square metre, so the stored numbers print as they are, without the factor of
    // 200 m².
    PrintResultsPageDim(f.pg.job, f.inputs(), {0, 0, 2});
    const std::string &sign = f.pg.popt.SDECIMAL;
    EXPECT_EQ(resultRow(f.pg, 0)[1], "11" + sign + "0");
    EXPECT_EQ(resultRow(f.pg, 17.5)[1], "7" + sign + "0");
    EXPECT_EQ(resultRow(f.pg, 18.5)[1], "9" + sign + "0");
    EXPECT_EQ(resultRow(f.pg, 1)[1], "0" + sign + "0"); // never stored: zeros under the current run's name
}

TEST(ResultsPageDim, AnUnknownUnitShowsQuestionMarksAndZeros) {
    ResultsFixture f;
    // Neither section knows unit 9. Printing still completes, and the zeros come from the unit,
    // since the radiators hold 50 and 25 W/m².
    PrintResultsPageDim(f.pg.job, f.inputs(), {9, 9, 0});
    EXPECT_EQ(resultRow(f.pg, 0),
              qeltest::withDecimalSign(Texts{f.result->HeatRad().Namn(), "0.0", "0.0", "0.0", "???"},
                                       f.pg.popt.SDECIMAL));
    EXPECT_EQ(resultRow(f.pg, 21.3),
              qeltest::withDecimalSign(Texts{f.result->HeatRad().Namn(), "0.0", "0.0", "0.0", "???"},
                                       f.pg.popt.SDECIMAL));
}

TEST(ResultsPageDim, PricesByBandAndNoPriceForFreeHeat) {
    ResultsFixture f;
    // Turns on prices for power alone; the energy section keeps printing quantities.
    f.pg.popt.UsePowerCost = 1;
    f.pg.popt.PowerCostHeat = 2;
    f.pg.popt.PowerCostElectr = 100;
    // 1 W/m² over 200 m² is 0.2 kW. At the heat price this would cost 0.4, so the expected 20.0
    // shows that lighting uses the electricity price.
    f.result->LightPart().setMaxeff(1, 1);
    PrintResultsPageDim(f.pg.job, f.inputs(), {3, 0, 0});
    // 10 kW of heat at 2 a kW; 0.2 kW of lighting at 100 a kW.
    EXPECT_EQ(resultRow(f.pg, 0),
              qeltest::withDecimalSign(Texts{f.result->HeatRad().Namn(), "20.0", "10.0", "0.0", "SEK"},
                                       f.pg.popt.SDECIMAL));
    EXPECT_EQ(resultRow(f.pg, 7.5),
              qeltest::withDecimalSign(Texts{f.result->LightPart().Namn(), "20.0", "0.0", "0.0", "SEK"},
                                       f.pg.popt.SDECIMAL));
    // With prices on, free heat shows a dash in the value boxes and in the unit box, not a cost of
    // zero.
    EXPECT_EQ(resultRow(f.pg, 17.5),
              qeltest::withDecimalSign(Texts{f.result->PersonPart().Namn(), "-", "-", "-", "-"},
                                       f.pg.popt.SDECIMAL));
    // The energy section has no price switched on: free heat in its unit.
    EXPECT_EQ(resultRow(f.pg, 38.8)[4], "Wh/m²,år");
}

} // namespace
