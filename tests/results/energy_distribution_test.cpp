// The energy distribution's values, chart and copy texts on small result sets and on a calculated default
// project, and the transmission export's rows against the run's year set.
#include "engine/run_fixture.h"
#include "engine/transmission_export.h"
#include "results/energy_distribution.h"
#include "results/resultat_class.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace qel;

// Each text comes back as its own number in angle brackets, so a result set can be built without a
// language file.
struct Texts : UserTexts {
    std::string Strings(std::int16_t n) const override { return "<" + std::to_string(n) + ">"; }
};

// Captions "R0".."R28", headings "G0".."G3", "Dag", "Natt", "Totalt".
EnergyDistributionTexts plainTexts() {
    // Each caption carries its own row or group number, so a wrong row in a label or a copied text
    // shows at once in the failure message.
    EnergyDistributionTexts t;
    for (int r = 0; r < kDistributionRows; ++r)
        t.Benamning[static_cast<size_t>(r)] = "R" + std::to_string(r);
    for (int g = 0; g < 4; ++g)
        t.ub1[static_cast<size_t>(g)] = "G" + std::to_string(g);
    t.Dag = "Dag";
    t.Natt = "Natt";
    t.Totalt = "Totalt";
    return t;
}

// Part k, unit u, day part p: (u + 1) * 10 + p, with part 2 a tenth of part 1 and part 0 their sum.
class SmallResult : public ::testing::Test {
protected:
    // The index can be read back from the value: Transmission(1, 6).Ene(0) is 70 and its day value
    // 71. Ene(0) is deliberately not day plus night, and unit 0 (10) is not the sum of the other
    // units, so a test sees which stored value was read rather than one that happens to agree.
    SmallResult() {
        for (int k = 0; k <= 2; ++k) {
            const float f = k == 1 ? 1.0f : k == 2 ? 0.1f : 1.1f;
            for (int u = 0; u <= 24; ++u)
                for (int p = 0; p <= 2; ++p)
                    R.Transmission(k, u).setEne(p, f * ((u + 1) * 10 + p));
            for (int p = 0; p <= 2; ++p) {
                R.OfriVent(k).setEne(p, f * (300 + p));
                R.Vent(k).setEne(p, f * (400 + p));
            }
        }
    }
    // The energies are read from R anew on each call, so a test may change one with setEne and
    // draw again. The comma passed here is the decimal sign the expected texts carry.
    EnergyDistribution draw(EnergyDistributionOptions o) {
        return DrawEnergyDistribution(ResultatEnergySource(R), o, plainTexts(), NumberFormat{",", " "});
    }
    // Must stay declared before R: members are initialised in the order of declaration, and R is
    // constructed from texts.
    Texts texts;
    ResultatClass R{texts};
};

// Stored energies are rounded to whole numbers, padded to two digits and given the star. Shares
// have two decimals up to 0.1, negative ones included, and one decimal above it: 0.1 gives "0,10%"
// and 0.11 gives "0,1%". Exactly 0 is a bare "0" without a percent sign.
TEST(ResVText, PatternsAsTheWindowShowsThem) {
    const NumberFormat comma{",", " "};
    struct Case {
        float v;
        bool abs;
        const char *text;
    } cases[] = {{5.2f, true, "05 *"},     {123.4f, true, "123 *"},   {0, false, "0"},
                 {0.05f, false, "0,05%"},  {12.345f, false, "12,3%"}, {0.1f, false, "0,10%"},
                 {0.11f, false, "0,1%"},   {0.5f, false, "0,5%"},     {-3.21f, false, "-3,21%"}};
    for (const Case &c : cases)
        EXPECT_EQ(ResV(c.v, c.abs, comma), c.text) << c.v;
}

TEST_F(SmallResult, SharesOfThePartChosenByTypeData) {
    // Base of part 1: transmission total 10 + leakage 300 + ventilation 400 = 710 (totals).
    for (int part : {0, 1, 2}) {
        EnergyDistributionOptions o;
        o.TypeData = part;
        const EnergyDistribution d = draw(o);
        const float f = part == 1 ? 1.0f : part == 2 ? 0.1f : 1.1f;
        // The base is a hundredth of the sum, so an energy divided by it is already a percentage.
        const float base = (f * 10 + f * 300 + f * 400) / 100;
        // Walls (unit 6, total 70): 70 / 7.1 = 9.859 -> "9,9%" whatever the part, as each part scales alike.
        EXPECT_EQ(d.values[0][TotalColumn], "9,9%") << part;
        // Chart columns run against the row order: with ventilation drawn, the walls of row 0
        // stand in column 6. The expected value is worked out in float and widened last; in double
        // it would differ by more than EXPECT_DOUBLE_EQ allows.
        EXPECT_DOUBLE_EQ(std::get<double>(d.ChartTable.at(1, 6)), static_cast<double>(f * 70 / base));
    }
    // Part 1 and part 2 differ only where the base includes a quantity stored for one part only.
    R.Vent(2).setEne(0, 0);
    EnergyDistributionOptions o;
    o.TypeData = 2;
    // base (1 + 30) / 100 = 0.31; walls 7 / 0.31 = 22.58 %
    EXPECT_EQ(draw(o).values[0][TotalColumn], "22,6%");
}

TEST_F(SmallResult, WithoutVentilationItsColumnIsLeftOutEverywhere) {
    EnergyDistributionOptions o;
    o.Vent = false;
    const EnergyDistribution d = draw(o);
    // With one column dropped, the remaining ones move down by one: leakage from column 2 to 1,
    // walls from 6 to 5. Whatever maps a column back to a row or a colour has to add
    // DroppedColumns again.
    EXPECT_EQ(d.DroppedColumns, 1);
    ASSERT_EQ(d.ChartTable.lastColumn(), 5);
    // base (10 + 300) / 100: walls 70 / 3.1 = 22.58 %, leakage 300 / 3.1 = 96.77 % in column 1.
    EXPECT_EQ(d.values[0][TotalColumn], "22,6%");
    EXPECT_NEAR(std::get<double>(d.ChartTable.at(1, 1)), 300 / 3.1, 1e-3);
    EXPECT_NEAR(std::get<double>(d.ChartTable.at(1, 5)), 70 / 3.1, 1e-3);
    // The quantity left out keeps its row among the labels, but shows the star instead of a
    // number.
    EXPECT_EQ(d.values[6][TotalColumn], "*");
    ASSERT_EQ(d.PieTable.lastColumn(), 2);
    EXPECT_NEAR(std::get<double>(d.PieTable.at(0, 2)), 300 / 3.1, 1e-3);
    // The chart's series are those of the next higher column: column 1 is the leakage, pink.
    ChartModel chart;
    // The set-up works on a copy, so d keeps the values as they were drawn.
    EnergyDistribution e = d;
    SetUpDistributionChart(e, chart);
    EXPECT_EQ(chart.columnCount(), 5);
    EXPECT_EQ(chart.columnLabel(1), "R5");
    EXPECT_EQ(chart.columnLabel(5), "R0");
    // Colours belong to the quantity and not to the position. Walls are blue here as series 5 and,
    // in the day and night test with ventilation drawn, as series 6; series 1 is red there because
    // it is then the ventilation.
    EXPECT_EQ(chart.series(1).fillColor, (ChartColor{255, 192, 192}));
    EXPECT_EQ(chart.series(5).fillColor, (ChartColor{0, 0, 255}));
    // Both mappings must allow for the missing ventilation: the first series and the second slice
    // lead to leakage, row 5.
    EXPECT_EQ(RowsOfSeries(e, 1), (std::vector<int>{5, 8}));
    EXPECT_EQ(RowOfSlice(e, 2), 5);
}

TEST_F(SmallResult, EastAndWestRowsReadTheEastAndWestUnits) {
    EnergyDistributionOptions o;
    o.Detail = true;
    // With stored energies the label names its unit: "40 *" is (3 + 1) * 10, so unit 3. Rows run
    // south, west, east, north while units run south, east, west, north, hence the crossed pairs
    // below.
    o.ABS_CH = true;
    const EnergyDistribution d = draw(o);
    // Row 16 (east) unit 3: 40; row 15 (west) unit 4: 50; windows 20/19 units 8/9; doors 26/25 units 13/14.
    EXPECT_EQ(d.values[16][TotalColumn], "40 *");
    EXPECT_EQ(d.values[15][TotalColumn], "50 *");
    EXPECT_EQ(d.values[20][TotalColumn], "90 *");
    EXPECT_EQ(d.values[19][TotalColumn], "100 *");
    EXPECT_EQ(d.values[26][TotalColumn], "140 *");
    EXPECT_EQ(d.values[25][TotalColumn], "150 *");
    EXPECT_EQ(d.values[14][TotalColumn], "30 *");
    EXPECT_EQ(d.values[17][TotalColumn], "60 *");
}

// The overview's windows-and-doors row adds the windows (unit 11: 120) and the doors (unit 16: 170).
TEST_F(SmallResult, WindowsAndDoorsRowAddsTheDoors) {
    EnergyDistributionOptions o;
    o.ABS_CH = true;
    EXPECT_EQ(draw(o).values[1][TotalColumn], "290 *");
    o.ABS_CH = false;
    // base (10 + 300 + 400) / 100 = 7.1: 290 / 7.1 = 40.85 %
    EXPECT_EQ(draw(o).values[1][TotalColumn], "40,8%");
}

TEST_F(SmallResult, AStoredEnergyOfFiveShowsZeroFiveAndTheStar) {
    R.Transmission(1, 6).setEne(0, 5.2);
    EnergyDistributionOptions o;
    o.ABS_CH = true;
    const EnergyDistribution d = draw(o);
    EXPECT_EQ(d.values[0][TotalColumn], "05 *");
    ChartModel chart;
    EnergyDistribution e = d;
    SetUpDistributionChart(e, chart);
    // Stored energies have no natural upper end, so the scale adjusts itself from 0. Shares get a
    // fixed scale up to 100 instead.
    EXPECT_TRUE(chart.valueScale.Auto);
    EXPECT_EQ(chart.valueScale.Minimum, 0);
}

TEST_F(SmallResult, ABaseOfZeroComputesNothingAndEveryLabelShowsTheStar) {
    // Only Ene(0) is cleared; the day and night energies stay, such as 71 for the walls by day.
    // The labels must still all be stars, because the base is taken from the totals even when day
    // and night are shown.
    for (int u = 0; u <= 24; ++u)
        R.Transmission(1, u).setEne(0, 0);
    R.OfriVent(1).setEne(0, 0);
    R.Vent(1).setEne(0, 0);
    for (bool detail : {false, true}) {
        EnergyDistributionOptions o;
        o.Detail = detail;
        o.DayP = true;
        const EnergyDistribution d = draw(o);
        EXPECT_TRUE(d.baseGuarded);
        for (const auto &row : d.values)
            for (const std::string &v : row)
                EXPECT_EQ(v, "*");
        // Column 0 is skipped because it holds the row captions. The value cells must be empty
        // rather than 0, so that nothing is plotted as a real share of zero.
        for (int c = 1; c <= d.ChartTable.lastColumn(); ++c)
            EXPECT_TRUE(std::holds_alternative<std::monostate>(d.ChartTable.at(1, c)));
        // Without a leakage share there is nothing to turn the pie by, and the bare starting angle
        // remains.
        EXPECT_EQ(d.PieStartAngle, -180);
    }
}

TEST_F(SmallResult, DayAndNightAreSharesOfTheTotalBase) {
    EnergyDistributionOptions o;
    o.DayP = true;
    const EnergyDistribution d = draw(o);
    // Walls day 71, night 72 over base 7.1: 10.0 % and 10.14 %.
    EXPECT_EQ(d.values[0][DayColumn], "10,0%");
    EXPECT_EQ(d.values[0][NightColumn], "10,1%");
    // With DayP the table has three rows, day, night and total, so the total moves from row 1 to
    // row 3.
    EXPECT_EQ(std::get<std::string>(d.ChartTable.at(1, 0)), "Dag");
    EXPECT_EQ(std::get<std::string>(d.ChartTable.at(3, 0)), "Totalt");
    ChartModel chart;
    EnergyDistribution e = d;
    SetUpDistributionChart(e, chart);
    EXPECT_EQ(chart.rowCount(), 3);
    EXPECT_EQ(chart.columnCount(), 6);
    EXPECT_EQ(std::get<std::string>(e.ChartTable.at(0, 0)), "+");
    EXPECT_FALSE(chart.valueScale.Auto);
    EXPECT_EQ(chart.valueScale.Maximum, 100);
    EXPECT_EQ(chart.valueScale.MajorDivision, 5);
    EXPECT_EQ(chart.valueScale.MinorDivision, 2);
    EXPECT_EQ(chart.series(6).fillColor, (ChartColor{0, 0, 255}));
    EXPECT_EQ(chart.series(1).fillColor, (ChartColor{255, 0, 0}));
    // Leakage share 300 / 7.1 = 42.25: the pie starts at -180 - 1.8 x 42.25.
    EXPECT_NEAR(d.PieStartAngle, -180 - 1.8 * 300 / 7.1, 1e-3);
}

// The copy texts with every value label set to its row and column ("v<row><d|n|t>").
EnergyDistribution labelled(bool detail, bool dayP) {
    // Filled by hand instead of drawn, so the copy text is tested without a result set or any
    // arithmetic. The three labels of a row stand in the order day, night, total.
    EnergyDistribution d;
    d.options.Detail = detail;
    d.options.DayP = dayP;
    d.texts = plainTexts();
    for (int r = 0; r < kDistributionRows; ++r)
        d.values[static_cast<size_t>(r)] = {"d" + std::to_string(r), "n" + std::to_string(r),
                                            "t" + std::to_string(r)};
    return d;
}

std::string row5(int r) {
    const std::string n = std::to_string(r);
    return "R" + n + "\td" + n + "\tn" + n + "\tt" + n + "\t[%]\r\n";
}
std::string row3(int r) {
    const std::string n = std::to_string(r);
    return "R" + n + "\tt" + n + "\t[%]\r\n";
}

TEST(DistributionCopyTexts, TheFourTextsExactly) {
    // The leading tab leaves the caption column empty, so the headings stand above their values.
    // The overview has a blank line after this header and the detailed text has none; without day
    // and night the header is missing altogether.
    const std::string H = "\tDag\tNatt\tTotalt\r\n";
    std::string t1 = H + "\r\n" + row5(0) + row5(1) + row5(2) + row5(3) + "\r\n" + row5(4) + "\r\n" +
                     row5(5) + "\r\n" + row5(6);
    EXPECT_EQ(DistributionCopyText(labelled(false, true)), t1);
    std::string t11 =
        row3(0) + row3(1) + row3(2) + row3(3) + "\r\n" + row3(4) + "\r\n" + row3(5) + "\r\n" + row3(6);
    EXPECT_EQ(DistributionCopyText(labelled(false, false)), t11);
    // The row builder is passed in, so one list of groups fixes the order for both the wide and
    // the narrow text. In the first three groups the facade rows come first and the rows that
    // follow them, such as 13 or 12, close the group.
    const auto detail = [](std::string (*row)(int)) {
        return "G0\r\n" + row(14) + row(15) + row(16) + row(17) + row(13) + "G1\r\n" + row(18) + row(19) +
               row(20) + row(21) + row(12) + "G2\r\n" + row(24) + row(25) + row(26) + row(27) + row(23) +
               row(11) + "G3\r\n" + row(22) + row(28) + row(10) + row(9) + row(8) + row(7);
    };
    EXPECT_EQ(DistributionCopyText(labelled(true, true)), H + detail(row5));
    EXPECT_EQ(DistributionCopyText(labelled(true, false)), detail(row3));
    // 12, 10, 27 and 26 lines.
    const auto lines = [](const std::string &s) {
        int n = 0;
        // The search sits in the condition, so the loop ends on npos before i is moved; adding 2
        // steps past the pair just counted.
        for (size_t i = 0; (i = s.find("\r\n", i)) != std::string::npos; i += 2)
            ++n;
        return n;
    };
    EXPECT_EQ(lines(t1), 12);
    EXPECT_EQ(lines(t11), 10);
    EXPECT_EQ(lines(H + detail(row5)), 27);
    EXPECT_EQ(lines(detail(row3)), 26);
}

// ---- On a calculated default project -------------------------------------------------------------

double number(const SheetCells &s, int row, int column) {
    // A missing cell counts as 0, so sums can run across empty rows and classes that were not
    // written. A cell holding text makes std::get throw, which is why the sums below start at row
    // 4, under the captions.
    const auto it = s.cells.find({row, column});
    return it == s.cells.end() ? 0.0 : std::get<double>(it->second.value);
}
std::string text(const SheetCells &s, int row, int column) {
    const auto it = s.cells.find({row, column});
    return it == s.cells.end() ? std::string("(none)") : std::get<std::string>(it->second.value);
}

class CalculatedDefault : public ::testing::Test {
protected:
    // The run fills rows through the ClassRows pointer, so rows has to outlive the call.
    // GoogleTest builds a fresh fixture for each test, so a test may close its rows with
    // BalanceOnYear without touching another's. The status is asserted in the tests, since ASSERT
    // macros cannot be used in a constructor.
    CalculatedDefault() {
        RunInputs in = run.inputs();
        in.ClassRows = &rows;
        outcome = RunCalculation(in, *run.state, run.options);
    }
    qeltest::DefaultProjectRun run{0};
    TransmissionExportRows rows;
    RunOutcome outcome;
};

std::string share(double v) {
    char buf[32];
    // One fixed decimal matches ResV for shares above 0.1 only; smaller ones would need two.
    std::snprintf(buf, sizeof buf, "%.1f%%", v);
    return buf;
}

TEST_F(CalculatedDefault, SharesWithAndWithoutVentilation) {
    ASSERT_NE(outcome.status, RunStatus::Failed);
    ResultatClass &R = run.store.Resultat();
    const double T = R.Transmission(1, 0).Ene(0), L = R.OfriVent(1).Ene(0), V = R.Vent(1).Ene(0);
    const double walls = R.Transmission(1, 6).Ene(0),
                 windows = R.Transmission(1, 11).Ene(0) + R.Transmission(1, 16).Ene(0);
    // Without any ventilation both passes would divide by the same base and the comparison would
    // prove nothing.
    ASSERT_GT(V, 0);
    ResultatEnergySource source(R);
    for (bool vent : {true, false}) {
        EnergyDistributionOptions o;
        o.Vent = vent;
        const EnergyDistribution d = DrawEnergyDistribution(source, o, plainTexts(), NumberFormat{});
        const double base = vent ? T + L + V : T + L;
        EXPECT_EQ(d.values[0][TotalColumn], share(100 * walls / base)) << vent;
        EXPECT_EQ(d.values[1][TotalColumn], share(100 * windows / base)) << vent;
        EXPECT_EQ(d.values[4][TotalColumn], share(100 * T / base)) << vent;
        EXPECT_EQ(d.values[5][TotalColumn], share(100 * L / base)) << vent;
        EXPECT_EQ(d.values[6][TotalColumn], vent ? share(100 * V / base) : "*");
        std::printf("Vent %d: walls %s windows/doors %s total %s leakage %s ventilation %s\n", vent,
                    d.values[0][2].c_str(), d.values[1][2].c_str(), d.values[4][2].c_str(),
                    d.values[5][2].c_str(), d.values[6][2].c_str());
    }
    // Stored energies: whole Wh/m², at least two digits, and the footnote star.
    EnergyDistributionOptions o;
    o.ABS_CH = true;
    const EnergyDistribution d = DrawEnergyDistribution(source, o, plainTexts(), NumberFormat{});
    char walls00[32];
    // Rounded before printing because std::round takes halves away from zero, while printf usually
    // takes them to the even digit: 2.5 must become "03 *", not "02 *".
    std::snprintf(walls00, sizeof walls00, "%02.0f *", std::round(walls));
    EXPECT_EQ(d.values[0][TotalColumn], walls00);
    // The result set is read, never written: nothing was created for the parts it lacks.
    EXPECT_EQ(R.stored(UnitKey::of(ComponentId::Vent, 5)), nullptr);
}

// The classes are exported as the run computed them; the year's closing stands apart in the balance row.
TEST_F(CalculatedDefault, TheExportsClassesAreTheRunsFlowsAndTheBalanceStandsApart) {
    ASSERT_NE(outcome.status, RunStatus::Failed);
    const int lowest = run.state->climate.TempClassMin[0];
    // Copied before BalanceOnYear, so the sheet is compared with the classes as the run left them,
    // and any change the closing made to them would show.
    const TransmissionExportRows computed = rows;
    rows.BalanceOnYear(run.store.Resultat());
    const SheetCells sheet =
        TransmissionExportSheet(rows, lowest, "Project:", "not saved", "", "Input:", 201218093000);
    int last = 0, classes = 0;
    for (int c = -100; c <= 100; ++c) {
        if (!computed.written(c))
            continue;
        ++classes;
        // Rows 1 to 3 hold captions, so the lowest class lands on row 4, and a class without data
        // leaves its row as a gap. With lowest = -40, class -38 is on row 6. As c rises, last ends
        // on the highest written class.
        last = c - lowest + 4;
        for (int col = 2; col <= 47; ++col)
            EXPECT_EQ(number(sheet, last, col), computed.row(c).cells[col]) << c << " " << col;
    }
    // Guards against an empty run, where the loop above would pass without comparing anything.
    ASSERT_GT(classes, 10);
    EXPECT_EQ(text(sheet, last + 2, 1), "Balance");
    // The cells are counted here because number() would return 0 for a missing cell and for a
    // stored zero alike.
    EXPECT_EQ(sheet.cells.count({last + 1, 2}), 0u) << "an empty row between";
    // Walls of the four facades: the classes and the balance make the year.
    ResultatClass &year = run.store.Resultat();
    for (int p = 1; p <= 2; ++p) {
        // Starts from the balance row and adds the classes. Columns 10 and 11 are day and night of
        // unit 6, by the rule 2 * (u - 1).
        double sum = number(sheet, last + 2, 10 + p - 1);
        for (int r = 4; r <= last; ++r)
            sum += number(sheet, r, 10 + p - 1);
        EXPECT_NEAR(sum, year.Transmission(1, 6).Ene(p),
                    1e-4 * (1 + std::fabs(year.Transmission(1, 6).Ene(p))));
    }
}

TEST_F(CalculatedDefault, TheExportsColumnsSumToTheYearsLostEnergies) {
    ASSERT_NE(outcome.status, RunStatus::Failed);
    const int lowest = run.state->climate.TempClassMin[0];
    // The year the energy distribution shows.
    ResultatClass &year = run.store.Resultat();
    // Must come before the sheet is made: the column sums reach the year's energies only with the
    // balance row included.
    rows.BalanceOnYear(year);
    const SheetCells sheet =
        TransmissionExportSheet(rows, lowest, "Project:", "not saved", "", "Input:", 201218093000);
    // Column pairs and the quantity of the year set they must add up to.
    struct Col {
        int column;
        std::function<FysikalClass &()> q;
    };
    std::vector<Col> cols;
    // Units 2 to 16 fill the pairs 2/3 to 30/31, day first. Unit 1 would fall on column 0 by this
    // rule, so it comes with the units listed next.
    for (int u = 2; u <= 16; ++u)
        cols.push_back({2 * (u - 1), [&year, u]() -> FysikalClass & { return year.Transmission(1, u); }});
    const std::pair<int, int> others[] = {{32, 1}, {34, 22}, {36, 23}, {38, 24}, {40, 0}};
    // The copy u = u is needed: C++17 does not let a lambda capture a structured binding directly,
    // and the lambda is called after this loop variable is gone.
    for (auto [column, u] : others)
        cols.push_back({column, [&year, u = u]() -> FysikalClass & { return year.Transmission(1, u); }});
    cols.push_back({42, [&year]() -> FysikalClass & { return year.OfriVent(1); }});
    cols.push_back({44, [&year]() -> FysikalClass & { return year.Vent(1); }});
    // Cells are ordered by row and then column, so the last key gives the last row, which is the
    // balance row.
    const int lastRow = sheet.cells.rbegin()->first.first;
    double hoursDay = 0, hoursNight = 0;
    for (const Col &c : cols) {
        double day = 0, night = 0;
        for (int r = 4; r <= lastRow; ++r) {
            day += number(sheet, r, c.column);
            night += number(sheet, r, c.column + 1);
        }
        // The tolerance is relative with a small fixed part: about 0.5 for an energy of 5000, and
        // 0.0001 where the year holds 0.
        EXPECT_NEAR(day, c.q().Ene(1), 1e-4 * (1 + std::fabs(c.q().Ene(1)))) << c.column;
        EXPECT_NEAR(night, c.q().Ene(2), 1e-4 * (1 + std::fabs(c.q().Ene(2)))) << c.column;
        if (c.column == 2 || c.column == 4 || c.column == 40)
            std::printf("columns %d/%d: %.1f / %.1f Wh/m2, year set %.1f / %.1f\n", c.column, c.column + 1,
                        day, night, c.q().Ene(1), c.q().Ene(2));
    }
    for (int r = 4; r <= lastRow; ++r) {
        hoursDay += number(sheet, r, 46);
        hoursNight += number(sheet, r, 47);
    }
    // The year's hours: 10 of the day part and 14 of the night part on 365 days.
    EXPECT_NEAR(hoursDay, 3650, 0.5);
    EXPECT_NEAR(hoursNight, 5110, 0.5);
    // The lowest class on row 4 at its temperature; captions in the order South, East, West, North.
    EXPECT_EQ(number(sheet, 4, 1), lowest / 2.0);
    EXPECT_EQ(text(sheet, 2, 4), "Transmision East façade [Wh/m²]");
    EXPECT_EQ(text(sheet, 2, 6), "Transmision West façade [Wh/m²]");
    EXPECT_EQ(text(sheet, 1, 1), "Project:not saved");
    EXPECT_EQ(text(sheet, 1, 2), "Input:201218093000");
    EXPECT_EQ(text(sheet, 3, 46), "Dag");
    EXPECT_EQ(text(sheet, 3, 47), "Natt");
}

} // namespace
