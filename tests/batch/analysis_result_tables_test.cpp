// The result tables of an automatic analysis: rounded figures, row texts of groups and left-out measures,
// the total row, and the printout's group notes.
#include "analysis/total_analys_class.h"
#include "batch/analysis_figures.h"
#include "batch/analysis_result_tables.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(AnalysisResultTables, RoughFigures) {
    struct Case {
        float x;
        const char *comma; // decimal sign ","
        const char *text;
    };
    // Towards minus infinity at the size's step: -1234.5 / 10 = -123.45 -> -124 -> -1240.
    const Case cases[] = {{123456.0f, ".", "123000"}, {-1234.5f, ".", "-1240"},  {15.67f, ".", "15.6"},
                          {5.678f, ".", "5.67"},      {0.009f, ".", "0"},        {0.0f, ".", "0"},
                          {-15.67f, ".", "-15.7"},    {1000.0f, ".", "1000"},    {100.5f, ".", "100"},
                          {10.0f, ".", "10.00"},      {5.678f, ",", "5,67"},     {-0.5f, ".", "-0.50"},
                          {10000.5f, ".", "10000"},   {100001.0f, ".", "100000"}};
    for (const Case &c : cases) {
        NumberFormat f;
        f.decimalSign = c.comma;
        EXPECT_EQ(GetRough(c.x, f), c.text) << c.x;
    }
}

// Five measures; positions 1 and 2 chose measures 3 and 1; measure 1 is in must group 2 "Fönster" with
// measure 4; measure 2 saved too little; measure 5 cannot be combined with measure 3.
struct Fixture {
    Fixture() {
        a = TotalAnalysClass::New();
        // Plain measures: no groups but those set here.
        for (int i = 1; i <= 5; ++i)
            a.Åtgärd[static_cast<std::size_t>(i)] = std::make_unique<TotalAnalysÅtgärdClass>();
        a.AntalÅtgärder = 5;
        if (a.Cases.size() < 7)
            a.Cases.resize(7);
        a.AntalImplementeringar = 2;
        a.AntalSimulations = 9;
        a.Cases[1].ValdÅtgärd = 3;
        a.Cases[2].ValdÅtgärd = 1;
        a.ÅtgärdAt(1).SkallGrupp = 2;
        a.ÅtgärdAt(4).SkallGrupp = 2;
        a.GruppAt(1, 2).Gruppnamn = "Fönster";
        a.ÅtgärdAt(3).EjKombinationsIndex = 1;
        a.ÅtgärdAt(5).EjKombinationsIndex = 1;
        a.Cases[2].TotalAnalysOrdning = 0;
        a.Cases[5].TotalAnalysOrdning = 999;
        a.TotalInvestering = 61234.0f;
        cases.resize(7);
        CaseFigures &b = cases[0];
        b.EnergiResult = {50000, 12345.6f, 30000, 7654.4f, 0};
        b.DriftKostnad[0] = 250000;
        CaseFigures &s = cases[1];
        s.kostnad = 1234.5f;
        s.EnergiResult = {48000, -1234.5f, 29000, 7000, 0};
        s.EnergiBesparing = {2000, 150, 1000, 654.4f, 0};
        s.DriftKostnad[0] = 200000;
        s.Besparing[0] = 50000;
        s.IntRänta = 12.5f;
        s.IntRäntaTot = 7.2f;
        cases[2].EnergiResult = {40000, 10000, 25000, 5000, 0};
        cases[2].DriftKostnad[0] = 180000;
        cases[2].IntRäntaTot = 6.5f;
        // Measure 5's own last candidate case; the table's row 5 holds other figures.
        std::vector<CaseFigures> tried(6);
        tried[5].EnergiBesparing = {4320.5f, 20, 300.5f, 4000, 0};
        tried[5].Besparing[0] = 1500;
        tried[5].IntRänta = 3.25f;
        tried[2].Besparing[0] = 10;
        StoreMeasureCases(a, tried);
        cases[5].EnergiBesparing = {0, 777, 777, 777, 0};
        cases[5].Besparing[0] = 7770;
        cases[5].IntRänta = 7.77f;
        terms.displayName = [](const TotalAnalysClass &, int i) { return "M" + std::to_string(i); };
        terms.investment = [](const TotalAnalysClass &, int i) { return 1000.0f * i + 500.0f; };
    }
    TotalAnalysClass a;
    std::vector<CaseFigures> cases;
    MeasureTerms terms;
};

TEST(AnalysisResultTables, UpperTableRows) {
    Fixture f;
    const AnalysisResultTables t = BuildResultTables(f.a, f.cases, f.terms, {}, false, "");
    ASSERT_EQ(t.upper.size(), 5u); // start, two positions, separator, total
    const std::array<std::string, 14> start{"Utan åtgärder", "-", "12300", "-", "30000", "-", "7650", "-",
                                            "50000",         "-", "250",   "-", "-",     "-"};
    EXPECT_EQ(t.upper[0], start);
    const std::array<std::string, 14> first{"Åtgärd nr 3 M3", "1.23",  "-1240", "150",   "29000",
                                            "1000",           "7000",  "654",   "48000", "2000",
                                            "200.00",         "50.00", "12.50", "7.2"};
    EXPECT_EQ(t.upper[1], first);
    EXPECT_EQ(t.upper[2][0], "SkallÅtgärd nr 2 Fönster här ingår åtgärder ( 1 4 )");
    EXPECT_EQ(t.upper[3][0], std::string(35, '*'));
    EXPECT_EQ(t.upper[3][13], "*******");
    // Totals against the start: 12345.6 - 10000 = 2345.6 -> 2340; 250 - 180 kkr.
    const std::array<std::string, 14> total{"Med alla åtgärder (1,3 och 4)",
                                            "61.2",
                                            "10000",
                                            "2340",
                                            "25000",
                                            "5000",
                                            "5000",
                                            "2650",
                                            "40000",
                                            "10000",
                                            "180.00",
                                            "70.00",
                                            "-",
                                            "6.50"};
    EXPECT_EQ(t.upper[4], total);
    EXPECT_EQ(t.status, "9 - 5");
}

TEST(AnalysisResultTables, TheTotalSavesWhatTheBuildingSavesWithTheRunningCostsOfTheMeasuresTaken) {
    // The running costs of the measures taken, 3 and 1, go up by 300 and 1 100 kr a year, and measure 4,
    // taken with measure 1 in its must group, by 200: the building saves 250 000 - 180 000 - 1 600 =
    // 68 400 kr, as the summary and the positions count it. Measure 2, left out, is not charged.
    Fixture f;
    f.terms.runningCostChange = [](const TotalAnalysClass &, int i) {
        return i == 3 ? 300.0f : i == 1 ? 1100.0f : i == 4 ? 200.0f : i == 2 ? 5000.0f : 0.0f;
    };
    const AnalysisResultTables t = BuildResultTables(f.a, f.cases, f.terms, {}, false, "");
    ASSERT_EQ(t.upper.size(), 5u);
    EXPECT_EQ(t.upper[4][10], "180.00");
    EXPECT_EQ(t.upper[4][11], "68.40");
}

TEST(AnalysisResultTables, AManualMeasureTakenIsSaidToBeOutsideTheBuildingHandedBack) {
    struct Case {
        int manual; // the measure made manual; 0 none
        bool noted; // a row below the total says so
    };
    // Measure 4 is taken through its must group; measure 2 is left out.
    const Case cases[] = {{0, false}, {3, true}, {4, true}, {2, false}};
    for (const Case &c : cases) {
        Fixture f;
        if (c.manual != 0)
            f.a.ÅtgärdAt(c.manual).typ = 1;
        const AnalysisResultTables t =
            BuildResultTables(f.a, f.cases, f.terms, {}, false, "Not in the building");
        ASSERT_EQ(t.upper.size(), c.noted ? 6u : 5u) << c.manual;
        EXPECT_EQ(t.upper[4][0], "Med alla åtgärder (1,3 och 4)") << c.manual;
        if (c.noted) {
            EXPECT_EQ(t.upper[5][0], "Not in the building");
        }
    }
}

TEST(AnalysisResultTables, LeftOutMeasures) {
    Fixture f;
    const AnalysisResultTables t = BuildResultTables(f.a, f.cases, f.terms, {}, false, "");
    ASSERT_EQ(t.lower.size(), 2u);
    EXPECT_EQ(t.lower[0][0], "Åtgärd nr 2 M2 ger för låg besparing!");
    EXPECT_EQ(t.lower[0][1], "2.50");
    // 20 is above 10: tenths. 20 + 300.5 + 4000 = 4320.5 -> 4320.
    const std::array<std::string, 8> fifth{"Åtgärd nr 5 M5 kan inte kombineras med åtgärd 3",
                                           "5.50",
                                           "20.0",
                                           "300",
                                           "4000",
                                           "4320",
                                           "1.50",
                                           "3.25"};
    EXPECT_EQ(t.lower[1], fifth);
}

TEST(AnalysisResultTables, ALeftOutMeasureThatRaisesEnergyShowsItsCasesOwnTotal) {
    // Heat down 1 400 kWh, electricity up 2 159: the case uses 759 kWh more, and says so.
    Fixture f;
    std::vector<CaseFigures> tried = measureCasesOf(f.a);
    tried[5].EnergiBesparing = {-759, -2159, 1400, 0, 0};
    StoreMeasureCases(f.a, tried);
    const AnalysisResultTables t = BuildResultTables(f.a, f.cases, f.terms, {}, false, "");
    ASSERT_EQ(t.lower.size(), 2u);
    EXPECT_EQ(t.lower[1][2], "-2160");
    EXPECT_EQ(t.lower[1][3], "1400");
    EXPECT_EQ(t.lower[1][5], "-759");
}

TEST(AnalysisResultTables, ARefusedMeasureShowsWhyAndNoFigures) {
    Fixture f;
    f.a.ApplyOk[2] = 0;
    // As the measures model words it: the measure named first, which the row names once.
    f.a.ApplyErrorText[2] = "Åtgärd nr 2: värmesystemet har redan 25 aggregat";
    AnalysisResultTables t = BuildResultTables(f.a, f.cases, f.terms, {}, false, "");
    ASSERT_EQ(t.lower.size(), 2u);
    const std::array<std::string, 8> second{
        "Åtgärd nr 2 M2: värmesystemet har redan 25 aggregat", "2.50", "-", "-", "-", "-", "-", "-"};
    EXPECT_EQ(t.lower[0], second);
    // Read from a file, an analysis has no candidate figures: none are made up.
    f.a.MeasureCases.clear();
    t = BuildResultTables(f.a, f.cases, f.terms, {}, false, "");
    EXPECT_EQ(t.lower[1][2], "-");
    EXPECT_EQ(t.lower[1][7], "-");
}

TEST(AnalysisResultTables, PrintoutNamesGroupMembersInNotes) {
    Fixture f;
    f.a.ÅtgärdAt(3).KombinationsIndex = 4;
    f.a.ÅtgärdAt(2).KombinationsIndex = 4;
    f.a.GruppAt(2, 4).Gruppnamn = "Tak";
    const AnalysisResultTables t = BuildResultTables(f.a, f.cases, f.terms, {}, true, "");
    EXPECT_EQ(t.upper[1][0], "Kombinationsåtgärd nr 4 Tak **");
    EXPECT_EQ(t.upper[2][0], "SkallÅtgärd nr 2 Fönster ***");
    const std::vector<std::string> notes{"** här ingår åtgärder ( 2 3 )", "*** här ingår åtgärder ( 1 4 )"};
    EXPECT_EQ(t.notes, notes);
    // Measure 2 is named in the table through its group: only measure 5 is left out.
    ASSERT_EQ(t.lower.size(), 1u);
    EXPECT_EQ(t.upper.back()[0], "Med alla åtgärder (1,2,3 och 4)");
}

TEST(AnalysisResultTables, FewPositions) {
    struct Case {
        int positions;
        std::size_t upper, lower;
        const char *last;
    };
    // No total row below two positions.
    const Case cases[] = {{0, 1, 5, "Utan åtgärder"}, {1, 2, 4, "Åtgärd nr 3 M3"}};
    for (const Case &c : cases) {
        Fixture f;
        f.a.AntalImplementeringar = static_cast<std::int16_t>(c.positions);
        const AnalysisResultTables t = BuildResultTables(f.a, f.cases, f.terms, {}, false, "");
        EXPECT_EQ(t.upper.size(), c.upper) << c.positions;
        EXPECT_EQ(t.lower.size(), c.lower) << c.positions;
        EXPECT_EQ(t.upper.back()[0], c.last) << c.positions;
    }
}

TEST(AnalysisResultTables, HeadingsNameTheUnitsOfTheFigures) {
    // Energies are kWh sums and costs thousands of kronor in both tables.
    EXPECT_EQ(upperHeadings()[10], "Total kostnad [kkr]");
    EXPECT_EQ(lowerHeadings()[5], "Total energi [kWh]");
    EXPECT_EQ(lowerHeadings()[2], " El [kWh]");
    EXPECT_EQ(upperSubHeadings()[12], "Indiv.");
}

} // namespace

namespace {
using namespace qel;

TEST(AnalysisResultTables, DisplayOrderOfTheMeasuresTaken) {
    // Profitability of positions 1..4; ties keep the lower position first.
    struct Case {
        bool byProfitability;
        std::array<float, 4> profitability;
        std::array<int, 4> order;
    };
    const Case table[] = {
        {false, {0.1f, 0.3f, 0.1f, 0.2f}, {1, 2, 3, 4}},
        {true, {0.1f, 0.3f, 0.1f, 0.2f}, {2, 4, 1, 3}},
        {true, {0.5f, 0.4f, 0.3f, 0.2f}, {1, 2, 3, 4}},
        {true, {-1.0f, 0.0f, 2.0f, 2.0f}, {3, 4, 2, 1}},
    };
    for (const Case &c : table) {
        TotalAnalysClass a = TotalAnalysClass::New();
        std::vector<CaseFigures> cases(6);
        for (std::size_t j = 1; j <= 4; ++j)
            cases[j].Lönsamhet = c.profitability[j - 1];
        StoreCases(a, cases, {});
        a.AntalÅtgärderValda = 4;
        a.AntalImplementeringar = 4;
        StoreDisplayOrder(a, c.byProfitability);
        const std::vector<int> shown = ShownPositions(a, 4);
        ASSERT_EQ(shown.size(), 5u);
        for (std::size_t j = 1; j <= 4; ++j) {
            EXPECT_EQ(a.Cases[j].PlatsIndex, c.order[j - 1]) << j;
            EXPECT_EQ(shown[j], c.order[j - 1]) << j;
        }
    }
}

TEST(AnalysisResultTables, AnOrderThatDoesNotHoldEachPositionOnceIsNotUsed) {
    TotalAnalysClass a = TotalAnalysClass::New();
    a.Cases.resize(5);
    a.Cases[1].PlatsIndex = 2;
    a.Cases[2].PlatsIndex = 2; // twice
    a.Cases[3].PlatsIndex = 1;
    EXPECT_EQ(ShownPositions(a, 3), (std::vector<int>{0, 1, 2, 3}));
    a.Cases[2].PlatsIndex = 4; // beyond the positions
    EXPECT_EQ(ShownPositions(a, 3), (std::vector<int>{0, 1, 2, 3}));
    a.Cases[2].PlatsIndex = 3;
    EXPECT_EQ(ShownPositions(a, 3), (std::vector<int>{0, 2, 3, 1}));
}

} // namespace

namespace {
TEST(AnalysisResultTables, PositionsInTheirDisplayOrder) {
    Fixture f;
    // Position 2 (measure 1 with its must group) shown before position 1 (measure 3).
    f.a.Cases[1].PlatsIndex = 2;
    f.a.Cases[2].PlatsIndex = 1;
    for (bool forPrint : {false, true}) {
        const AnalysisResultTables t = BuildResultTables(f.a, f.cases, f.terms, {}, forPrint, "");
        ASSERT_EQ(t.upper.size(), 5u);
        EXPECT_EQ(t.upper[1][0], forPrint ? "SkallÅtgärd nr 2 Fönster **"
                                          : "SkallÅtgärd nr 2 Fönster här ingår åtgärder ( 1 4 )");
        EXPECT_EQ(t.upper[1][13], "6.5");
        EXPECT_EQ(t.upper[2][0], "Åtgärd nr 3 M3");
        EXPECT_EQ(t.upper[2][1], "1.23");
        // The total is that of the last position calculated, whatever the order shown.
        EXPECT_EQ(t.upper[4][0], "Med alla åtgärder (1,3 och 4)");
        EXPECT_EQ(t.upper[4][8], "40000");
    }
}
} // namespace
