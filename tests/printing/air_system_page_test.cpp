/*
 * Each test fills a project, prints the page for one unit on a recording canvas and then looks up
 * the recorded texts by position. Positions are a left edge in centimetres and a row number, which
 * rowTop turns into centimetres; a lookup matches the vertical middle of a text box, so the box
 * height matters too. Project values and schedules must be in place before print, because the
 * lookups only read what was drawn. Texts such as "|2577|" are compared exactly as they stand.
 * Most tests run the same steps over a table of cases with a new page for each case, so no drawing
 * carries over.
 */
#include "printing/air_system_page.h"

#include "hvac/air_flow_units.h"
#include "report_page_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace qel;
using qeltest::near;
using qeltest::PrinterPage;
using qeltest::TextCell;

namespace {

using Texts = std::vector<std::string>;

// Rows may be fractional: row 2 starts at 6.7 + 1.2 = 7.9 cm, and row 3.6 at 6.7 + 2.16 = 8.86 cm.
// The fan schedule test inverts this formula, so the two must change together.
double rowTop(double row) {
    return 6.7 + 0.6 * row;
}

struct SystemPage : PrinterPage {
    // Must stay declared ahead of p: members are initialised in declaration order, and p binds to
    // the object this pointer owns.
    std::unique_ptr<Project> project = std::make_unique<Project>();
    Project &p = *project;
    ShemaGrupp GS;
    PageFrameInputs frame;

    // Starting values shared by the tests; a test overwrites what it needs. The decimal comma set
    // here is what makes expectations read "2,5" and not "2.5".
    SystemPage() {
        popt.SDECIMAL = ",";
        for (int U = 1; U <= 2; ++U) {
            p.Lv_MinTillatenTemp(U, 1) = -100; // not set
            p.Lv_BörTemp(U, 1) = 999;
            p.Lv_MaxTillatenTemp(U, 1) = 100;
            p.Qe_SupplyAirTemp_high(U) = -50;
        }
    }
    // Runs the page on the fixture's own job, with the project and schedules as they are at this
    // moment.
    void print(std::int16_t U) { PrintSystemPage(job, frame, {p, GS, U}); }

    // The texts of the boxes that start at left, with their middle line at middle (cm).
    Texts at(double left, double middle) const {
        // A box with an empty text still counts, so Texts{""} means one blank box while {} means
        // no box at all. Repeated texts are kept as well, which lets a one-element expectation
        // also prove that nothing was drawn twice there.
        Texts out;
        for (const TextCell &c : qeltest::textCells(*this))
            if (near(c.left, left, 1e-3) && near(qeltest::rowMiddle(c), middle, 1e-3))
                out.push_back(c.text);
        return out;
    }
    // A value row's cells (0.5 cm high) and a field's text (0.6 cm high) on a row.
    Texts cell(double left, double row) const { return at(left, rowTop(row) + 0.25); }
    // On the same row a field's middle is 0.05 cm below a cell's, far more than the 0.001 cm
    // tolerance. A cell lookup therefore doesn't find a field, and the reverse.
    Texts fieldAt(double left, double row) const { return at(left, rowTop(row) + 0.3); }
    // A check-box row's label: 0.8 of its height right of x.
    Texts checkBox(double x, double row, double height) const {
        // For x = 10.6, row 2 and height 0.5 the label is sought at 10.6 + 0.4 = 11.0 cm, with its
        // middle at 7.9 + 0.25 = 8.15 cm.
        return at(x + 0.8 * height, rowTop(row) + height / 2);
    }
    // Looks anywhere on the page, for items whose place is not under test.
    bool hasText(const std::string &t) const { return !qeltest::cellsWithText(*this, t).empty(); }
};

// Ntal is n, but rows 0 to n are filled, which gives n + 1 intervals. With n = 3 they start at
// minutes 0, 60, 120 and 180 with the values 1, 0, 1, 0. Keep n below 24, or the hourly starts
// reach the closing time of 1440.
std::shared_ptr<Shema> fanSchedule(int n) {
    auto s = std::make_shared<Shema>();
    s->Namn = "Fläktschema";
    s->Ntal = static_cast<std::int16_t>(n);
    for (int i = 0; i <= n; ++i) {
        s->Mat(i, 0) = 60.0f * i;
        s->Mat(i, 1) = i % 2 == 0 ? 1.0f : 0.0f;
    }
    // The closing row ends the last interval at 1440 minutes, 24 hours.
    s->Mat(n + 1, 0) = 1440;
    s->MaxEVärde = 1;
    s->Avg(1) = 0.5f;
    s->Avg(2) = 1.25f;
    return s;
}

// Both indices get the same settings except for Qe_MinFlow, so the cell in row 3 alone shows which
// index the page read.
TEST(AirSystemPage, TheLowFlowIsTheDayTypesOwn) {
    for (std::int16_t U : {1, 2}) {
        SCOPED_TRACE(U);
        SystemPage page;
        Project &p = page.p;
        for (int d = 1; d <= 2; ++d) {
            p.Qe_Systemval(d) = 1;
            p.Bl_TwoFlow(d) = 1;
            p.Qe_SupplyAirFlow_Dim(d) = 2.5f;
            // Negative, so row 4 must lose its number yet keep its unit.
            p.Qe_DFlowBreak(d, 1) = -5;
        }
        p.Qe_MinFlow(1, 0) = 1.25f;
        p.Qe_MinFlow(2, 0) = 0.75f;
        page.print(U);
        EXPECT_EQ(page.fieldAt(1.5, 0), Texts{"|2577|"});
        EXPECT_EQ(page.cell(1.5, 2), Texts{"|2582|"});
        EXPECT_EQ(page.cell(7, 2), Texts{"2,5"});
        EXPECT_EQ(page.cell(9, 2), Texts{"[l/s·m²]"});
        EXPECT_EQ(page.cell(1.5, 3), Texts{"|2584|"});
        EXPECT_EQ(page.cell(7, 3), Texts{U == 1 ? "1,25" : "0,75"});
        EXPECT_EQ(page.cell(7, 4), Texts{""}) << "a negative value leaves its cell empty";
        EXPECT_EQ(page.cell(9, 4), Texts{"[°C]"});
    }
}

TEST(AirSystemPage, TitleByDayTypeWhenTheDayTypesDiffer) {
    // The first case prints U = 2 without the split and still expects the plain title: U adds a
    // suffix only when WeekdayHolidaySplit is set.
    struct Case {
        std::int16_t split, U;
        const char *title;
    } cases[] = {{0, 2, "|3336|"}, {1, 1, "|3336| |7563|"}, {1, 2, "|3336| |7564|"}};
    for (const Case &c : cases) {
        SystemPage page;
        page.p.WeekdayHolidaySplit = c.split;
        page.print(c.U);
        EXPECT_TRUE(page.hasText(c.title)) << c.title;
    }
}

// Which items each system type prints: the type name, the flow rows 2 to 6, the switches, the fan power
// (row 11), heat recovery (row 12) and window airing; the indoor temperatures always.
TEST(AirSystemPage, ItemsBySystemType) {
    struct Case {
        std::int16_t type;
        const char *name;
        // Element 0 stands for row 2. Type 1's {true, true, true, false, true} thus expects labels
        // on rows 2, 3, 4 and 6 and none on row 5.
        bool rows2to6[5];
        bool twoFlowBox, nightFanBox, regenBox, freqBox;
        bool fanPower, recovery, freeCooling, windowAiring;
    } cases[] = {
        {0, "", {false, false, false, false, false}, false, false, false, false, false, false, false, false},
        {1, "|2577|", {true, true, true, false, true}, true, true, true, false, true, true, false, false},
        {2, "|896|", {true, false, false, true, true}, false, true, true, true, true, true, false, false},
        {3, "|2460|", {true, false, false, true, true}, false, false, true, false, true, true, true, false},
        {4, "|2436|", {true, false, false, true, true}, false, false, false, false, true, false, false, true},
        {5, "|3990|", {true, false, false, true, true}, false, false, false, false, true, false, false, true},
        {7, "", {false, false, false, false, false}, false, false, false, false, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        SystemPage page;
        page.p.Qe_Systemval(1) = c.type;
        // Set for every type on purpose: only type 1 may react to it, with its box and with rows 3
        // and 4.
        page.p.Bl_TwoFlow(1) = 1;
        page.print(1);
        EXPECT_EQ(page.fieldAt(1.5, 0), c.name[0] ? Texts{c.name} : Texts{""});
        for (int r = 2; r <= 6; ++r)
            EXPECT_EQ(page.cell(1.5, r).size(), c.rows2to6[r - 2] ? 1u : 0u) << "row " << r;
        EXPECT_EQ(page.checkBox(10.6, 2, 0.5).size(), c.twoFlowBox ? 1u : 0u);
        EXPECT_EQ(page.checkBox(10.6, 3.6, 0.5).size(), c.nightFanBox ? 1u : 0u);
        EXPECT_EQ(page.checkBox(10.6, 5.2, 0.5).size(), c.regenBox ? 1u : 0u);
        EXPECT_EQ(page.checkBox(10.6, 6, 0.5).size(), c.freqBox ? 1u : 0u);
        EXPECT_EQ(page.hasText("|2597|"), c.fanPower);
        EXPECT_EQ(page.hasText("|2599|"), c.recovery);
        EXPECT_EQ(page.hasText("|1523|"), c.freeCooling);
        EXPECT_EQ(page.hasText("|2605|"), c.windowAiring);
        EXPECT_EQ(page.fieldAt(1.5, 17), Texts{"|2611|"});
        EXPECT_EQ(page.fieldAt(1.5, 18), Texts{"|2612|"});
        EXPECT_EQ(page.fieldAt(1.5, 20), Texts{"|2615|"});
        EXPECT_EQ(page.fieldAt(1.5, 21), Texts{"|2617|"});
    }
}

TEST(AirSystemPage, OneFlowWithTheNightFanOnAndAFlowInAnotherUnit) {
    SystemPage page;
    Project &p = page.p;
    p.Qe_Systemval(1) = 1;
    p.Bl_TwoFlow(1) = 0;
    // Switches count as on at -1 too, not just at 1; the label then comes without the "|481|" that
    // the second page below expects.
    p.Qe_NightFan(1) = -1;
    p.Qe_FlowExcSort(1, 1) = 7; // m³/h
    // A flow entered as text in its own unit takes the place of the 3 in Qe_SupplyAirFlow_Dim. It
    // is printed with three decimals, so 1234,5678 becomes 1234,568.
    p.Qe_FlowExcData(1, 1) = "1234,5678";
    p.Qe_SupplyAirFlow_Dim(1) = 3;
    page.print(1);
    EXPECT_EQ(page.cell(1.5, 2), Texts{"|1010|"});
    EXPECT_EQ(page.cell(7, 2), Texts{"1234,568"});
    // The expected unit comes from the same lookup function the program offers, so this checks
    // that unit 7 was chosen, not how it is worded.
    EXPECT_EQ(page.cell(9, 2), Texts{AirFlowUnitText(7, UnattendedServices().services)});
    for (int r = 3; r <= 6; ++r)
        EXPECT_TRUE(page.cell(1.5, r).empty()) << r;

    // With the night fan left at its default, row 2 carries the extra text and row 6 gets a label.
    SystemPage off;
    off.p.Qe_Systemval(1) = 1;
    off.print(1);
    EXPECT_EQ(off.cell(1.5, 2), Texts{"|1010| |481|"});
    EXPECT_EQ(off.cell(1.5, 6), Texts{"|2587|"});
}

TEST(AirSystemPage, SupplyAirTemperatureVariants) {
    struct Case {
        float L, H, Tmax, Tmin;
        Texts row8Left, row8Right, row9Left, row9Right;
        const char *note; // the bold text field of the left column, if any
        double noteRow;
    } cases[] = {
        {14, 18, 20, -10, {"|2591|", "14"}, {"|2592|", "20"}, {"|2591|", "18"}, {"|2593|", ""}, "", 0},
        {14, 18, -50, 5, {}, {}, {"|7333|", "14"}, {"|7334|", "18"}, "|7332|", 8},
        {16.5f, -50, 20, 5, {"|2593|", "16,5"}, {"|2594|", "16,5"}, {}, {}, "|2595|16,5|2596|", 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.L);
        SystemPage page;
        Project &p = page.p;
        p.Qe_Systemval(1) = 2;
        p.Qe_SupplyAirTemp_low(1) = c.L;
        p.Qe_SupplyAirTemp_high(1) = c.H;
        p.Qe_UteTempMax_inblås(1) = c.Tmax;
        p.Qe_UteTempMin_inblås(1) = c.Tmin;
        page.print(1);
        // Joins a label cell and its value cell into one list. A missing pair gives {}, while a
        // label with a blank value gives two elements, the second empty.
        const auto row = [&](double left, double value, double r) {
            Texts t = page.cell(left, r);
            for (const auto &v : page.cell(value, r))
                t.push_back(v);
            return t;
        };
        EXPECT_EQ(row(1.5, 7, 8), c.row8Left);
        EXPECT_EQ(row(10.6, 16, 8), c.row8Right);
        EXPECT_EQ(row(1.5, 7, 9), c.row9Left);
        EXPECT_EQ(row(10.6, 16, 9), c.row9Right);
        if (c.note[0]) {
            EXPECT_EQ(page.fieldAt(1.5, c.noteRow), Texts{c.note});
        }
    }
}

TEST(AirSystemPage, CoolingAndNightCooling) {
    SystemPage page;
    Project &p = page.p;
    p.Qe_Systemval(1) = 1;
    p.Bl_AC(1) = -1;
    p.Qe_CoolFactor(1) = 2.5f;
    p.Bl_ForcedNightCool(1) = 1;
    p.NightCoolStartMode = 7;
    p.NightCoolMinTempUte = 12;
    p.NightCoolMaxTempUte = 22;
    p.NightCoolMinInAirAuto = 1;
    p.Qe_SupplyAirTemp_low(1) = -2; // printed although negative
    p.NightCoolUseChiller = 1;
    p.NightCoolMaxInAirAuto = 0;
    p.NightCoolMaxInAirTemp = 15;
    page.print(1);
    EXPECT_EQ(page.cell(7, 13), Texts{"2,5"});
    EXPECT_EQ(page.checkBox(1.5, 13, 0.6), Texts{"|2600|"});
    // Of the values set here only the start mode is 7, and the label ends in "7,0)".
    EXPECT_EQ(page.checkBox(1.5, 15, 0.6), Texts{"|936|7,0)"});
    // at() takes centimetres, not rows. The second argument is a field's top plus half its 0.6 cm
    // height; these tops need not lie on the row grid, as 14.4 shows.
    EXPECT_EQ(page.at(11.5, 12.7 + 0.3), Texts{"|2603|"});
    EXPECT_EQ(page.cell(16, 11), Texts{"12"});
    EXPECT_EQ(page.cell(16, 12), Texts{"22"});
    EXPECT_EQ(page.at(10.6, 14.4 + 0.3), Texts{"|939|"});
    EXPECT_EQ(page.cell(10.6, 14), Texts{"|941|"});
    EXPECT_EQ(page.cell(16, 14), Texts{"-2"});
    EXPECT_EQ(page.at(10.6, 15.6 + 0.3), Texts{"|942|"});
    EXPECT_EQ(page.cell(16, 16), Texts{"15"});
    // The crossed boxes: two diagonals each, four times the line width.
    int crosses = 0;
    // Adds one for each line drawn at width 4, so the expected four stand for two crossed boxes,
    // whichever they are.
    for (const auto &l : page.calls("line"))
        crosses += l.drawWidth == 4;
    EXPECT_EQ(crosses, 4);

    struct Mode {
        std::int16_t mode;
        const char *label;
        double width;
    } modes[] = {{0, "|932|", 10}, {2, "|934|", 10}, {3, "|935|21,5", 15}, {5, "|935|08,0", 15}};
    for (const Mode &m : modes) {
        SystemPage nc;
        nc.p.Qe_Systemval(1) = 2;
        nc.p.Bl_ForcedNightCool(1) = 1;
        nc.p.NightCoolStartMode = m.mode;
        // Mode 3 puts this temperature in its label, mode 5 the indoor start temperature below.
        // The number is padded to two digits before the comma, so 8 reads "08,0".
        nc.p.Lv_MinTillatenTemp(1, 1) = 21.5f;
        nc.p.NightCoolIndoorStartTemp = 8;
        nc.print(1);
        EXPECT_EQ(nc.checkBox(1.5, 15, 0.6), Texts{m.label}) << m.mode;
        EXPECT_EQ(nc.at(10.6, 15.6 + 0.3), Texts{"|944|"});
    }
}

TEST(AirSystemPage, WindowAiringAndIndoorTemperatures) {
    SystemPage page;
    Project &p = page.p;
    p.Qe_Systemval(1) = 5;
    p.WinOpenTempHigh = 22.5f;
    p.WinOpenTempLow = 18;
    p.WinOpening1 = 0.125f;
    p.WinOpening3 = 0.5f;
    p.WinOpenMode = 0;
    // The second index picks the column: index 1 is printed at 7 cm and index 2 at 8 cm. With the
    // fixture's starting limits, rows 18 and 20 hold the fields |2612| and |2615|; with these
    // limits they hold the cells |2613| and |2616|.
    p.Lv_MinTillatenTemp(1, 1) = 20;
    p.Lv_MinTillatenTemp(1, 2) = 16;
    p.Lv_BörTemp(1, 1) = 21;
    p.Lv_BörTemp(1, 2) = 18;
    p.Lv_MaxTillatenTemp(1, 1) = 26;
    p.Lv_MaxTillatenTemp(1, 2) = 28;
    p.Qe_CoolFactor(1) = 1;
    page.print(1);
    EXPECT_EQ(page.cell(10.6, 16.1), Texts{"|2606|22,5"});
    EXPECT_EQ(page.cell(16, 16.1), Texts{"0,125"});
    EXPECT_EQ(page.cell(10.6, 17.1), Texts{"|2607|18"});
    EXPECT_EQ(page.cell(16, 17.1), Texts{"0,5"});
    EXPECT_EQ(page.cell(16, 20.1), Texts{"20"}) << "window airing off: the lowest indoor temperature";
    EXPECT_EQ(page.cell(1.5, 18), Texts{"|2613|"});
    EXPECT_EQ(page.cell(7, 18), Texts{"20"});
    EXPECT_EQ(page.cell(8, 18), Texts{"16"});
    EXPECT_EQ(page.cell(8, 19), Texts{"18"});
    EXPECT_EQ(page.cell(1.5, 20), Texts{"|2616|"});
    EXPECT_EQ(page.cell(8, 20), Texts{"28"});
    EXPECT_EQ(page.fieldAt(1.5, 21), Texts{"|2618|"});
}

// The fan schedule by its length: the interval list (rows 26 to 34, a second column from the tenth
// interval), the chart and the averages; then the detail texts start on the row the block left.
TEST(AirSystemPage, FanScheduleByLengthAndWhereTheDetailTextsStart) {
    // N is the schedule's Ntal, so the list has N + 1 lines: 3 gives 4, 12 gives 9 + 4, and 17
    // fills both columns with 9 + 9. At 20 the 21 intervals no longer fit, and a text and a wide
    // chart replace the list. With two columns the detail row is 25 plus the second column's
    // lines: 25 + 4 = 29, 25 + 9 = 34.
    struct Case {
        int N;
        int listLines, secondColumnLines;
        bool averagesRight, averagesLeft;
        double chartX, chartY, chartW, chartH;
        double detailRow;
    } cases[] = {
        {3, 4, 0, true, false, 10, 21.5, 8, 4.5, 34},
        {12, 9, 4, false, false, 12, 20, 3, 2, 29},
        {17, 9, 9, false, false, 12, 20, 3, 2, 34},
        {20, 0, 0, false, true, 3, 23.5, 13.5, 4, 34},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.N);
        SystemPage page;
        // Switches on the detail text whose heading is located at the end of the loop.
        page.p.HeatExchAdvancedUse(1, 1) = 1;
        page.GS.setLShema(1, 0, 1, 1, fanSchedule(c.N));
        page.print(1);
        EXPECT_EQ(page.fieldAt(1.5, 24), Texts{"|2619|"});
        int first = 0, second = 0;
        for (const TextCell &t : qeltest::textCells(page)) {
            if (t.text.rfind("|2254| ", 0) != 0)
                continue;
            // Undoes rowTop for a field: a middle of 22.6 cm gives (22.6 - 0.3 - 6.7) / 0.6 = 26.
            const double row = (qeltest::rowMiddle(t) - 0.3 - 6.7) / 0.6;
            EXPECT_GE(row, 26 - 1e-3);
            EXPECT_LE(row, 34 + 1e-3);
            first += near(t.left, 1.5, 1e-3);
            second += near(t.left, 10, 1e-3);
        }
        EXPECT_EQ(first, c.listLines);
        EXPECT_EQ(second, c.secondColumnLines);
        if (c.listLines > 0) {
            EXPECT_EQ(page.fieldAt(1.5, 26), Texts{"|2254| 00:00|305|01:00|2621||2228|"});
        }
        // Searches the list instead of comparing it whole, because other texts can stand at these
        // places: with N = 17 the second column's interval lines occupy rows 33 and 34 at 10 cm.
        const auto contains = [](const Texts &t, const std::string &x) {
            return std::find(t.begin(), t.end(), x) != t.end();
        };
        EXPECT_EQ(contains(page.fieldAt(10, 33), "|2622|"), c.averagesRight);
        EXPECT_EQ(contains(page.fieldAt(10, 34), "|2623|"), c.averagesRight);
        EXPECT_EQ(contains(page.fieldAt(1.5, 33), "|2625|"), c.averagesLeft);
        EXPECT_EQ(contains(page.fieldAt(1.5, 34), "|2626|"), c.averagesLeft);
        if (c.N >= 18) {
            EXPECT_EQ(page.fieldAt(1.5, 25), Texts{"|2624|"});
        }
        // The outline is given by two corners, so width and height are added to the origin.
        EXPECT_TRUE(qeltest::hasOutline(page, c.chartX, c.chartY, c.chartX + c.chartW, c.chartY + c.chartH));
        const auto heading = qeltest::cellsWithText(page, "Detaljerad data för värmeåtervinning");
        ASSERT_EQ(heading.size(), 1u);
        EXPECT_NEAR(qeltest::rowMiddle(heading[0]), rowTop(c.detailRow) + 0.3, 1e-3);
    }
}

TEST(AirSystemPage, AveragesAndNoFanSchedule) {
    SystemPage page;
    page.GS.setLShema(1, 0, 1, 1, fanSchedule(3));
    page.print(1);
    // Values follow the label and " : " in the same field.
    const auto avg = qeltest::cellsWithText(page, ",50");
    ASSERT_EQ(avg.size(), 1u);
    EXPECT_EQ(page.fieldAt(10, 33), Texts{"|2622|"});
    EXPECT_EQ(qeltest::cellsWithText(page, "1,25").size(), 1u);

    // Without a schedule its heading is left out, and the detail text moves up to row 24, where
    // that heading would stand.
    SystemPage none;
    none.p.SpecialFlag(1, 1) = 1;
    none.print(1);
    EXPECT_FALSE(none.hasText("|2619|"));
    const auto heading = qeltest::cellsWithText(none, "Special tillufts temperatur till byggnaden");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_NEAR(qeltest::rowMiddle(heading[0]), rowTop(24) + 0.3, 1e-3);
}

TEST(AirSystemPage, AnErrorEndsThePageWithItsBox) {
    SystemPage page;
    // Built with a valid table first; only the count is then raised, so the failure comes while
    // the schedule is being read, after the rows above it were drawn.
    auto bad = fanSchedule(3);
    bad->Ntal = 120; // rows beyond the schedule's table
    page.GS.setLShema(1, 0, 1, 1, bad);
    page.print(1);
    // The failure reaches the caller as one message box, not as an exception. The assertion also
    // protects the reads of messages[0] below.
    ASSERT_EQ(page.prompt.messages.size(), 1u);
    EXPECT_EQ(page.prompt.messages[0].title, "PRINTOUT SYSTEM");
    EXPECT_EQ(page.prompt.messages[0].text.rfind("Error:", 0), 0u);
    EXPECT_EQ(page.fieldAt(1.5, 17), Texts{"|2611|"}) << "what was printed stays";
}

} // namespace

namespace {

TEST(AirSystemPage, PreviewDrawsOnThePreviewPageOnly) {
    SystemPage page;
    page.p.Qe_Systemval(1) = 1;
    page.GS.setLShema(1, 0, 1, 1, fanSchedule(3));
    RecordingCanvas printer{800, 1130, 96.0};
    PrintDevices d = page.devices();
    // A separate canvas acts as the printer, so anything sent to the wrong device shows up there,
    // while the fixture's lookups keep reading the page's own canvas.
    d.printer = &printer;
    PrintJob job{page.popt, d};
    page.prints.preview = True;
    PrintSystemPage(job, page.frame, {page.p, page.GS, 1});
    EXPECT_TRUE(printer.calls().empty());
    EXPECT_TRUE(qeltest::hasOutline(page, 10, 21.5, 18, 26)) << "the chart on the preview page";
    EXPECT_FALSE(qeltest::cellsWithText(page, "|2611|").empty());
    EXPECT_EQ(page.loop.yields, 0) << "the page yields only on the printer";
}

} // namespace
