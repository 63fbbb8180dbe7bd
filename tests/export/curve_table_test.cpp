/*
 * Runs the curve export on a small fixture run and compares the finished cells, as text through
 * CurveTextSink and as worksheet cells through CurveSheetSink. Most tests change the choices or
 * the run of a Table and then call rows(), which writes the export with tabs and line feeds and
 * splits it back into cells. In the text each block has three header lines, so its values begin at
 * row index 3. Within a day period's block the reference cell comes first and the chosen columns
 * follow. The last test reads the same inputs through BuildCurvePreview, which returns numbers and
 * not texts.
 */
#include "curve_fixture.h"
#include "export/curve_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace qel;
using qeltest::CurveTablesFixture;

namespace {

// One export set up with defaults that a test then changes: the year by class, the day part only,
// and no column chosen. Nothing is written until text_() or rows() is called, so the run and the
// choices can be altered up to that point, and altered again between two calls.
struct Table {
    CurveTablesFixture run;
    CurveList list{};
    TextByNumber text = qeltest::textNumber;
    CurveExportChoices choices;

    Table() {
        choices.scope[0] = true;
        choices.dayPeriods[1] = true;
        // Week period -1 takes the weekday's value as it is, so a test need only fill day type 1.
        // With 0 the value would be the mean over five weekdays and two holidays.
        choices.weeks.fill(-1);
    }
    CurveTableInputs inputs() const { return {run, list, text, NumberFormat{}}; }
    // Makes a new sink for each call, so a second call on the same Table starts from an empty
    // text. Only the line end differs between the clipboard's form and the file's.
    std::string text_(const std::string &lineEnd) const {
        CurveTextSink sink(choices.delimiter, lineEnd);
        WriteCurveExport(choices, inputs(), sink);
        return sink.result();
    }
    // The cells of each line of the clipboard text.
    std::vector<std::vector<std::string>> rows() const {
        // Splits at tabs, so it holds only while the choices keep the tab as delimiter.
        std::vector<std::vector<std::string>> out;
        std::istringstream lines(text_("\n"));
        for (std::string line; std::getline(lines, line);) {
            out.emplace_back();
            std::size_t start = 0;
            // A cell counts only when a tab ends it, which is how the export writes each cell.
            // Empty cells are kept: "\t\tT1022\t" gives "", "" and "T1022". Characters after the
            // last tab would be dropped, so a missing final delimiter shows up as a missing cell.
            for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
                out.back().push_back(line.substr(start, tab - start));
        }
        return out;
    }
};

} // namespace

TEST(CurveTable, ClipboardEndsRowsWithLineFeedAndFileWithCrLf) {
    Table t;
    t.choices.columns[0] = 3; // indoor temperature of the day part
    t.run.set("IndoorTempTable", 1, 3, 0, -1, 19.5f);
    t.run.set("IndoorTempTable", 1, 3, 0, 0, 20);
    t.run.set("IndoorTempTable", 1, 3, 0, 1, 20.25f);
    // Two header cells and two value cells for one column: the reference cell comes first, then
    // the column. A class is half a degree, so class -1 is written "-00.5" with one decimal, while
    // the indoor temperature 19.5 gets two.
    const std::string rows[] = {"Årsdata\t",      "T1022\tT1022\t", "T1024\tT1029\t",
                                "-00.5\t19.50\t", "00.0\t20.00\t",  "00.5\t20.25\t"};
    std::string clipboard, file;
    for (const std::string &r : rows) {
        clipboard += r + "\n";
        file += r + "\r\n";
    }
    EXPECT_EQ(t.text_("\n"), clipboard);
    EXPECT_EQ(t.text_("\r\n"), file);
}

TEST(CurveTable, RowValues) {
    // Classes -1..1 with 10 h in each day part: the day hours are scaled by 3650 / 30, the night's by
    // 5110 / 30.
    struct Case {
        const char *what;
        // Indexes as the choices use them: scope 0 is the year and 2 January, period 0 the whole
        // day and 1 the day part. Week -1 takes the weekday, and 1 gives no single value.
        int column, week, scope, period;
        bool energy;
        std::vector<std::string> cells; // the first column's cell in rows -1, 0, 1
    };
    // Traced for a flow of 2 by day: 2 x 10 h x 121.667 = 2433 Wh, written as 2.433 kWh for the
    // year. January is in Wh and takes half of it, 1216.667; applying the share twice would give
    // 608.333. The whole day's hours are 1216.67 + 1703.33 = 2920. The whole day's level is (14 x
    // 18 + 10 x 20) / 24 = 18.83.
    const Case cases[] = {
        {"level, whole day: (14 night + 10 day) / 24", 8, -1, 0, 0, false, {"18.83", "18.83", "18.83"}},
        {"power, whole day: day plus night", 7, -1, 0, 0, false, {"05.00", "05.00", "05.00"}},
        {"power as energy of the year, kWh", 7, -1, 0, 1, true, {"2.433", "2.433", "2.433"}},
        {"power as energy of January, once the month's share",
         7,
         -1,
         2,
         1,
         true,
         {"1216.667", "0.000", "1216.667"}},
        {"power in January where the share is 0", 7, -1, 2, 1, false, {"02.00", "00.00", "02.00"}},
        {"level in January where the share is 0", 8, -1, 2, 1, false, {"20.00", "20.00", "20.00"}},
        {"hours at or below the class", 13, -1, 0, 1, false, {"1216.67", "2433.33", "3650.00"}},
        {"hours at or below, whole day", 13, -1, 0, 0, false, {"2920.00", "5840.00", "8760.00"}},
        {"no single value for both day types", 8, 1, 0, 1, false, {"", "", ""}},
        {"hours of the class, summed over the day", 14, -1, 0, 0, false, {"2920.00", "2920.00", "2920.00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Table t;
        // The constructor's year and day part must be cleared first. A second scope would add a
        // block of rows, and a second period would add cells to each row, so the fixed indexes
        // below would no longer hold.
        t.choices.scope = {};
        t.choices.scope[static_cast<std::size_t>(c.scope)] = true;
        t.choices.dayPeriods = {};
        t.choices.dayPeriods[static_cast<std::size_t>(c.period)] = true;
        t.choices.columns[0] = c.column;
        t.choices.weeks[0] = c.week;
        t.choices.energy = c.energy;
        // January, month 1, has half of the hours of classes -1 and 1 and none of class 0. That
        // zero turns the power into 00.00 but leaves the temperature level at 20.00, since a level
        // is not weighted by hours.
        t.run.climateShare = [](int m, int cls) { return m == 1 && cls != 0 ? 0.5f : m == 1 ? 0.0f : 1.0f; };
        for (int cls = -1; cls <= 1; ++cls) {
            t.run.set("BalanceTemp", 1, 1, 0, cls, 20);
            t.run.set("BalanceTemp", 1, 2, 0, cls, 18);
            // The second day type gets the same temperatures, so the empty cells of the week 1
            // case come from the week period and not from a day type without entries.
            t.run.set("BalanceTemp", 2, 1, 0, cls, 20);
            t.run.set("BalanceTemp", 2, 2, 0, cls, 18);
            t.run.set("AirFlowByClass", 1, 1, 0, cls, 2);
            t.run.set("AirFlowByClass", 1, 2, 0, cls, 3);
        }
        const auto rows = t.rows();
        // Three header lines and three classes. This has to be an ASSERT, because the loop below
        // indexes rows up to 5.
        ASSERT_EQ(rows.size(), 6u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(rows[3 + i].at(1), c.cells[i]) << "row " << i;
    }
}

// The energy of the whole day is the day's energy plus the night's, on classes whose day and night hours
// are not 10 : 14. The hours, day / night: class -1 4 / 20, class 0 10 / 10, class 1 16 / 4, so 30 day
// hours scaled to 3650 (x 121.667) and 34 night hours to 5110 (x 150.294). A flow of 2 by day and 3 by
// night gives, in kWh, class -1: 2 x 4 x 121.667 = 0.973 and 3 x 20 x 150.294 = 9.018, together 9.991;
// class 0: 2.433 and 4.509, 6.942; class 1: 3.893 and 1.804, 5.697.
TEST(CurveTable, TheWholeDaysEnergyIsTheDaysPlusTheNights) {
    // Returns the flow's energy cells for classes -1 to 1 in one day period, from a fresh Table
    // each time, so the three periods are compared on equal inputs.
    auto cellsOf = [](int period) {
        Table t;
        t.choices.dayPeriods = {};
        t.choices.dayPeriods[static_cast<std::size_t>(period)] = true;
        t.choices.columns[0] = 7;
        t.choices.energy = true;
        t.run.hours = [](int cls, int d) {
            const float day[] = {4, 10, 16}, night[] = {20, 10, 4};
            // cls + 1 maps classes -1 to 1 onto 0 to 2, so this works only while the run keeps
            // those three classes.
            return (d == 1 ? day : night)[cls + 1];
        };
        for (int cls = -1; cls <= 1; ++cls) {
            t.run.set("AirFlowByClass", 1, 1, 0, cls, 2);
            t.run.set("AirFlowByClass", 1, 2, 0, cls, 3);
        }
        const auto rows = t.rows();
        // An ASSERT cannot be used in a lambda that returns a value. The loop below therefore runs
        // to rows.size() and yields fewer cells, not an access past the end, when the count is
        // wrong.
        EXPECT_EQ(rows.size(), 6u);
        std::vector<std::string> cells;
        for (std::size_t i = 3; i < rows.size(); ++i)
            cells.push_back(rows[i].at(1));
        return cells;
    };
    EXPECT_EQ(cellsOf(1), (std::vector<std::string>{"0.973", "2.433", "3.893"}));
    EXPECT_EQ(cellsOf(2), (std::vector<std::string>{"9.018", "4.509", "1.804"}));
    EXPECT_EQ(cellsOf(0), (std::vector<std::string>{"9.991", "6.942", "5.697"}));
}

// Both columns show one running sum of hours. If each column added the class's hours itself, the
// second cell of the first row would read 2433.33 instead of 1216.67.
TEST(CurveTable, TwoColumnsOfCumulativeHoursCountEachRowOnce) {
    Table t;
    t.choices.columns[0] = 13;
    // Columns 1 and 2 stay without an entry and take no cell, so column 3 follows directly after
    // column 0 in the row.
    t.choices.columns[3] = 13;
    const auto rows = t.rows();
    ASSERT_EQ(rows.size(), 6u);
    const char *expected[] = {"1216.67", "2433.33", "3650.00"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[3 + i].at(1), expected[i]);
        EXPECT_EQ(rows[3 + i].at(2), expected[i]);
    }
}

TEST(CurveTable, ReferenceCellOfClassMinusSeven) {
    Table t;
    // A single class, so the export is three header lines and one value row.
    t.run.lo = t.run.hi = -7;
    t.choices.columns[0] = 1;
    t.choices.dayPeriods = {true, true, true, false};
    // Gives the class a night temperature apart from the others and from its own -3.5, so the
    // reference cells show which source they were read from.
    t.run.tempOfClass = [](int, int d) { return d == 2 ? -4.25f : -3.0f; };
    const auto rows = t.rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{"T1022", "DYGN", "T1022", "T1022", "T1023", "T1023"}));
    // By default the reference is half the class number with one decimal, -7 / 2 = -3.5, alike in
    // all three day periods. The chosen column shows the same temperature with two decimals.
    EXPECT_EQ(rows[3], (std::vector<std::string>{"-03.5", "-03.50", "-03.5", "-03.50", "-03.5", "-03.50"}));
    t.choices.reference = 1;
    const auto used = t.rows();
    EXPECT_EQ(used[2].at(0), "T1025");
    // With reference 1 the cells come from tempOfClass: -3.00 for the whole day and the day part,
    // -4.25 for the night. The whole day is not a weighted mean, which would be (14 x -4.25 + 10 x
    // -3) / 24 = -3.73. The chosen column keeps -3.50.
    EXPECT_EQ(used[3],
              (std::vector<std::string>{"-03.00", "-03.50", "-03.00", "-03.50", "-04.25", "-03.50"}));
}

TEST(CurveTable, DayRowsAreTheDaysOfTheYear) {
    Table t;
    // Scope 1 gives one row for each day in place of one for each class.
    t.choices.scope = {false, true};
    t.choices.columns[0] = 1;
    const auto rows = t.rows();
    ASSERT_EQ(rows.size(), 3u + 365u);
    // Day rows start with two cells of their own, the day number and the date, so the first
    // block's reference cell is at index 2 and its column at 3.
    EXPECT_EQ(rows[1], (std::vector<std::string>{"", "", "T1022", "T1022"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"Dagnr", "Datum", "T1024", "T1027"}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"0", "01-01", "00.0", "00.00"}));
    // Day 59 is 1 March, at 5.9 °C in the day part.
    EXPECT_EQ(rows[3 + 59], (std::vector<std::string>{"59", "03-01", "05.9", "05.90"}));
    // Day numbers count from 0 and the year has 365 days, so the last row is day 364, 31 December.
    EXPECT_EQ(rows.back().at(1), "12-31");
}

TEST(CurveTable, DayRowsWithoutDailyTemperaturesKeepTheirHeaders) {
    Table t;
    t.run.daily = false;
    t.choices.scope = {true, true};
    t.choices.columns[0] = 1;
    // Counts the calls of the notice passed to WriteCurveExport. One call is expected although the
    // block lacks all of its 365 rows.
    int told = 0;
    CurveTextSink sink("\t", "\n");
    WriteCurveExport(t.choices, t.inputs(), sink, [&] { ++told; });
    EXPECT_EQ(told, 1);
    const std::string &s = sink.result();
    // The year's block is whole with three headers and three classes, and the day block has its
    // three headers only. Missing daily temperatures are reported through the notice and do not
    // end the export, unlike the faults of the next test.
    EXPECT_EQ(std::count(s.begin(), s.end(), '\n'), 6 + 3);
    EXPECT_NE(s.find("Dagar\t\n\t\tT1022\tT1022\t\nDagnr\tDatum\tT1024\tT1027\t\n"), std::string::npos);
}

TEST(CurveTable, FaultsEndTheExport) {
    struct Case {
        const char *what;
        // Applied after column 0 has been chosen, so each case starts from an export that has
        // something to write.
        std::function<void(Table &)> make;
        const char *told; // in the language the texts give
    };
    const Case cases[] = {
        {"no night hours", [](Table &t) { t.run.hours = [](int, int d) { return d == 2 ? 0.0f : 10.0f; }; },
         "T6423"},
        {"no day hours", [](Table &t) { t.run.hours = [](int, int d) { return d == 1 ? 0.0f : 10.0f; }; },
         "T6422"},
        {"zero floor area for a unit",
         [](Table &t) {
             // One unit puts its six entries at 21 to 26, so entry 23 is its third use. It is
             // shown per floor area and needs an area above zero, which column 0's temperature
             // does not.
             t.list = CurveList{1, {"P"}};
             t.run.area = 0;
             t.choices.columns[2] = 23;
         },
         "T6421"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Table t;
        t.choices.columns[0] = 3;
        c.make(t);
        CurveTextSink sink("\t", "\n");
        try {
            WriteCurveExport(t.choices, t.inputs(), sink);
            ADD_FAILURE() << "no fault";
        } catch (const CurveExportFault &e) {
            // The fault is turned into words only here, with the texts handed to message(). The
            // missing night hours are reported although only the day part is exported.
            EXPECT_EQ(e.message(t.text), c.told);
        }
    }
}

TEST(CurveTable, WorksheetCellsAreTextsAndNumbers) {
    Table t;
    t.run.lo = -7;
    t.run.hi = -7;
    t.choices.columns[0] = 3;
    t.choices.columns[1] = 8;
    t.choices.weeks[1] = 1; // no single value: an empty cell
    // A header that begins with "=" must reach the sheet as a text with all its characters.
    t.text = [](int n) { return n == 1029 ? std::string("=SUM(A1)") : qeltest::textNumber(n); };
    t.run.set("IndoorTempTable", 1, 3, 0, -7, 21.5f);
    CurveSheetSink sheet;
    WriteCurveExport(t.choices, t.inputs(), sheet);
    const auto &cells = sheet.result().cells;
    // at() throws when the cell is missing and std::get when it holds the other type, so both
    // helpers check the kind of a cell as well as its content.
    auto textAt = [&](int r, int c) { return std::get<std::string>(cells.at({r, c}).value); };
    auto numberAt = [&](int r, int c) { return std::get<double>(cells.at({r, c}).value); };
    EXPECT_EQ(textAt(1, 1), "Årsdata");
    EXPECT_EQ(textAt(2, 1), "T1022");
    EXPECT_EQ(textAt(3, 2), "=SUM(A1)");
    EXPECT_DOUBLE_EQ(numberAt(4, 1), -3.5);
    EXPECT_DOUBLE_EQ(numberAt(4, 2), 21.5);
    EXPECT_EQ(textAt(4, 3), "");
    // One title, three cells in each of the two header rows and three in the value row. The cell
    // without a value is stored too, as an empty text.
    EXPECT_EQ(cells.size(), 1u + 3u + 3u + 3u);
}

// value() takes an already formatted number and stores it as a number, with comma or point, and
// "?.?" becomes 0. text() stores its string unchanged, so the date "01-05" is not taken for a
// number. The cells follow each other along row 1.
TEST(CurveTable, WorksheetReadsNumbersWrittenWithADecimalComma) {
    CurveSheetSink sheet;
    sheet.value("-03,5");
    sheet.value("?.?");
    sheet.value("00.00");
    sheet.text("01-05");
    const auto &cells = sheet.result().cells;
    EXPECT_DOUBLE_EQ(std::get<double>(cells.at({1, 1}).value), -3.5);
    EXPECT_DOUBLE_EQ(std::get<double>(cells.at({1, 2}).value), 0);
    EXPECT_DOUBLE_EQ(std::get<double>(cells.at({1, 3}).value), 0);
    EXPECT_EQ(std::get<std::string>(cells.at({1, 4}).value), "01-05");
}

TEST(CurvePreview, MonthAndYear) {
    Table t;
    // Classes -30 to 10 make 41 rows, both ends counted.
    t.run.lo = -30;
    t.run.hi = 10;
    t.choices.columns[0] = 1;
    t.choices.columns[4] = 14;
    t.choices.dayPeriods = {false, false, true, false};
    const CurvePreview jan = BuildCurvePreview(2, t.choices, t.inputs());
    EXPECT_EQ(jan.xStop, 41);
    // yStop is the index of the last column, not a count: two blocks of a reference and two chosen
    // columns make six, 0 to 5. The day block is there although only the night is ticked.
    EXPECT_EQ(jan.yStop, 5);
    EXPECT_EQ(jan.headers, (std::vector<std::string>{"T1003", "T1027", "T1040", "T1003", "T1027", "T1040"}));
    EXPECT_EQ(jan.title, "Januari");
    EXPECT_EQ(jan.label, "Vald temperatur");
    ASSERT_EQ(jan.rows.size(), 41u);
    // Class -30: -15 °C; its night hours, 10 h of 410 scaled to 5110 h, in the night block.
    EXPECT_FLOAT_EQ(jan.rows[0][0], -15);
    EXPECT_FLOAT_EQ(jan.rows[0][1], -15);
    EXPECT_NEAR(jan.rows[0][5], 124.63f, 0.005);
    // The first argument follows the scope indexes: 0 is the year, 1 its days and 2 January.
    const CurvePreview year = BuildCurvePreview(0, t.choices, t.inputs());
    EXPECT_EQ(year.title, "Hela året");
    const CurvePreview days = BuildCurvePreview(1, t.choices, t.inputs());
    EXPECT_EQ(days.xStop, 365);
    EXPECT_EQ(days.label, "Vald dagnr");
    EXPECT_EQ(days.title, "Hela året i dagar");
    // Day 100 at 10 °C in the day part and -10 °C in the night part.
    EXPECT_FLOAT_EQ(days.rows[100][0], 10);
    EXPECT_FLOAT_EQ(days.rows[100][3], -10);
}
