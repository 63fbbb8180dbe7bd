/*
 * Checks the path from a report definition to its stored columns, and from there to the log, the
 * chart data and the replacement texts. receiveRuns fills StoredValues from the current project
 * and from the runs a Runner hands out; the later functions read that store, so a test calls
 * receiveRuns or sets the rows by hand first. Rows count variables and equations from 1, row 0
 * holds the column's label and negative rows the file information. Column 0 is the reference
 * object, -1 its economy case, and 1 upward the compare files.
 */
#include "reports/report_generation.h"

#include "platform/text_file.h"
#include "report_fixture.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

using namespace qel::reports;
using qel::reports::test::ReportFixture;

// A project whose total heat is e Wh/m² in each day part, on 100 m².
struct Simulation : ReportRun {
    ReportFixture f;
    Simulation(float e, const std::string &name) {
        f.model->Qe_Totalyta = 100;
        f.model->Bs_beskriv(1) = name;
        f.result->TotalHeat().setEne(1, e);
        f.result->TotalHeat().setEne(2, e);
    }
    const ReportSources &sources() const override { return f.src; }
};

struct Runner : ReportRunner {
    std::map<std::string, float> files;
    std::vector<std::string> asked;
    std::unique_ptr<ReportRun> run(const std::string &path, std::string &error) override {
        // Noted before the lookup, so a missing file counts as asked too; the progress figures 0,
        // 1, 2, 3 in the first test rest on this.
        asked.push_back(path);
        if (!files.count(path)) {
            error = "the file is missing";
            return nullptr;
        }
        // The project's letter is the sign after "/p/", so "/p/A.qel" becomes "Project A". A path
        // shorter than three characters would make substr throw.
        return std::make_unique<Simulation>(files.at(path), "Project " + path.substr(3, 1));
    }
};

ReportDefinition definition() {
    ReportDefinition d;
    d.variables = {{"Heat", 1004, "Total Heat", "311111", ""}, {"Name", 2, "Project", "000001", ""}};
    // The equation refers to the variable by its name Heat, so renaming that variable means
    // changing this text too.
    d.equations = {{"Double", "Heat*2", {}}};
    d.refFiles = {"/p/A.qel", "/p/B.qel", "/p/Missing.qel"};
    return d;
}

TEST(ReceiveRuns, TwoFilesAndOneMissing) {
    Simulation current(10, "Project X");
    Runner runner;
    runner.files = {{"/p/A.qel", 20}, {"/p/B.qel", 30}};
    DataContainer dc;
    ReportDiagnostics diag;
    StoredValues stored;
    const ReportDefinition d = definition();
    // Each line is told as soon as its simulation is read: with how many files were run by then.
    std::vector<std::pair<std::string, std::size_t>> told;
    const ReceiveResult r =
        receiveRuns(d, dc, current.sources(), runner, diag, stored, [&](const std::string &line) {
            // The number of paths asked so far shows when a line was told: were the lines kept
            // back until the end, each would carry 3.
            told.push_back({line, runner.asked.size()});
        });

    EXPECT_EQ(runner.asked, d.refFiles);
    // The failed file counts as well. It keeps its place as column 3, filled with "-", so that the
    // columns stay in step with refFiles.
    EXPECT_EQ(r.compareFileCount, 3);
    EXPECT_EQ(r.failedColumns, (std::vector<int>{3}));
    struct Column {
        int column;
        const char *label, *heat, *name, *twice;
    };
    // (e + e) Wh/m² x 100 m² / 1000 in kWh; the equation doubles the bare number.
    const Column columns[] = {
        {0, "Present", "2.0 kWh/year", "Project X ", "4"},
        {-1, "Present eko", "2.0 kWh/year", "Project X ", "4"}, // no reference-case value: column 0's
        {1, "/p/A.qel", "4.0 kWh/year", "Project A ", "8"},
        {2, "/p/B.qel", "6.0 kWh/year", "Project B ", "12"},
        {3, "/p/Missing.qel", "-", "-", "-"},
    };
    for (const Column &c : columns) {
        EXPECT_EQ(stored.variables.text(0, c.column), c.label) << c.column;
        EXPECT_EQ(stored.variables.text(1, c.column), c.heat) << c.column;
        EXPECT_EQ(stored.variables.text(2, c.column), c.name) << c.column;
        EXPECT_EQ(stored.equations.text(1, c.column), c.twice) << c.column;
    }
    EXPECT_EQ(stored.variables.text(-2, 1), "Project A ");
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(r.lines[0], "Reference Simulation : Present Info : 2.0 kWh/year");
    EXPECT_EQ(r.lines[2], "Simulation : 2 Info : 6.0 kWh/year");
    EXPECT_EQ(r.lines[3], "Simulation : 3 /p/Missing.qel could not be run: the file is missing");
    EXPECT_EQ(r.messages, (std::vector<std::string>{
                              "The compare file /p/Missing.qel could not be run: the file is missing"}));
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"Reference Simulation : Present Info : 2.0 kWh/year", 0},
        {"Simulation : 1 Info : 4.0 kWh/year", 1},
        {"Simulation : 2 Info : 6.0 kWh/year", 2},
        {"Simulation : 3 /p/Missing.qel could not be run: the file is missing", 3}};
    EXPECT_EQ(told, expected);
    // The user's project is only read.
    EXPECT_EQ(current.f.model->Bs_beskriv(1), "Project X");
}

// With referenceFile set, column 0 comes from that file's run and not from the open project: e = 5
// gives (5 + 5) x 100 / 1000 = 1.0 kWh, where the open project would give 2.0. The reference file
// is not counted as a compare file, so the count is 1.
TEST(ReceiveRuns, AReferenceFileTakesColumnZeroAndItsEconomyColumnMinusOne) {
    Simulation current(10, "Project X");
    Runner runner;
    runner.files = {{"/p/R.qel", 5}};
    DataContainer dc;
    ReportDiagnostics diag;
    StoredValues stored;
    ReportDefinition d = definition();
    d.referenceFile = "/p/R.qel";
    d.refFiles = {"/p/A.qel"}; // missing
    const ReceiveResult r = receiveRuns(d, dc, current.sources(), runner, diag, stored);
    EXPECT_EQ(stored.variables.text(0, 0), "/p/R.qel");
    EXPECT_EQ(stored.variables.text(0, -1), "Economyref of /p/R.qel");
    EXPECT_EQ(stored.variables.text(1, 0), "1.0 kWh/year");
    EXPECT_EQ(stored.variables.text(0, 1), "/p/A.qel");
    EXPECT_EQ(stored.variables.text(1, 1), "-");
    EXPECT_EQ(r.compareFileCount, 1);
}

TEST(ReceiveRuns, AtMost31CompareFiles) {
    Simulation current(10, "X");
    Runner runner;
    DataContainer dc;
    ReportDiagnostics diag;
    StoredValues stored;
    ReportDefinition d = definition();
    d.refFiles.assign(31, "/p/A.qel");
    // The runner has no files yet, so each of the 31 runs fails with its own message; exactly 31
    // also shows that the limit's message is not added.
    EXPECT_EQ(receiveRuns(d, dc, current.sources(), runner, diag, stored).messages.size(), 31u);
    d.refFiles.assign(40, "/p/A.qel");
    // Now the file can be run, so the one message left is that of the limit. The nine paths past
    // the 31st are dropped without a message each.
    runner.files = {{"/p/A.qel", 1}};
    const ReceiveResult r = receiveRuns(d, dc, current.sources(), runner, diag, stored);
    EXPECT_EQ(r.compareFileCount, 31);
    EXPECT_EQ(r.messages, (std::vector<std::string>{"cant handle more than 32 files"}));
}

// A log line is the column, the row, the name, the value text, a blank, the catalogue index and a
// blank: "11Heat4.0 kWh/year 1004 " is column 1, row 1. The project name ends in a blank of its
// own, which gives two blanks before the 2. Equations have 0 in the index's place.
TEST(ReportLog, LinesAndBytes) {
    Simulation current(10, "Project X");
    Runner runner;
    runner.files = {{"/p/A.qel", 20}, {"/p/B.qel", 30}};
    DataContainer dc;
    ReportDiagnostics diag;
    StoredValues stored;
    const ReportDefinition d = definition();
    receiveRuns(d, dc, current.sources(), runner, diag, stored);
    // The 3 is the last compare column, so the block is written four times, for columns 0 to 3;
    // column -1 gets no block.
    const std::vector<std::string> lines = reportLogLines(d, stored, 3);
    const std::vector<std::string> expected = {
        "VariableFileNr=3",
        "VariableNr=2",
        "01Heat2.0 kWh/year 1004 ",
        "02NameProject X  2 ",
        "EquationNr=1",
        "01Double4 0 ",
        "VariableNr=2",
        "11Heat4.0 kWh/year 1004 ",
        "12NameProject A  2 ",
        "EquationNr=1",
        "11Double8 0 ",
        "VariableNr=2",
        "21Heat6.0 kWh/year 1004 ",
        "22NameProject B  2 ",
        "EquationNr=1",
        "21Double12 0 ",
        "VariableNr=2",
        "31Heat- 1004 ",
        "32Name- 2 ",
        "EquationNr=1",
        "31Double- 0 ",
    };
    EXPECT_EQ(lines, expected);
    qeltest::TempDir dir;
    EXPECT_EQ(writeReportLog(dir.path(), lines), "");
    // Read in binary mode, since text mode on Windows would turn CRLF into a single line feed and
    // hide the line ends being compared.
    std::ifstream in(dir.path() / "qellog.log", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string want;
    for (const std::string &l : expected)
        want += l + "\r\n";
    EXPECT_EQ(bytes.str(), want);
    // No variables and no equations: the counts alone.
    EXPECT_EQ(reportLogLines(ReportDefinition{}, stored, 0),
              (std::vector<std::string>{"VariableFileNr=0", "VariableNr=0", "EquationNr=0"}));
    // A folder that cannot be written is told.
    EXPECT_NE(writeReportLog(dir.path() / "no" / "such", lines), "");
}

TEST(ReportData, ChartTablesAndMarkers) {
    Simulation current(10, "Project X");
    Runner runner;
    runner.files = {{"/p/A.qel", 20}, {"/p/B.qel", 30}};
    DataContainer dc;
    ReportDiagnostics diag;
    StoredValues stored;
    ReportDefinition d = definition();
    d.refFiles.pop_back();
    receiveRuns(d, dc, current.sources(), runner, diag, stored);
    Graph g;
    fillGraphData(g, d, stored, 2);
    // Positions: 0 the reference object, 1 its economy case, 2 and 3 the compare files.
    EXPECT_EQ(g.GetVariableValue(1, 0), "2.0 kWh/year");
    EXPECT_EQ(g.GetVariableValue(1, 1), "2.0 kWh/year");
    EXPECT_EQ(g.GetVariableValue(1, 2), "4.0 kWh/year");
    EXPECT_EQ(g.GetVariableValue(1, 3), "6.0 kWh/year");
    EXPECT_EQ(g.GetVariableValue(-2, 3), "Project B ");

    const qel::ReportReplacements r = reportReplacements(d, stored, 2);
    // The economy case has no place here: each variable has three texts, from columns 0, 1 and 2,
    // where the chart has four positions.
    EXPECT_EQ(r.NrOfFiles, 2);
    EXPECT_EQ(r.TextAsInDoc, (std::vector<std::string>{"Heat", "Name"}));
    EXPECT_EQ(r.TextAsVariabledata[0],
              (std::vector<std::string>{"2.0 kWh/year", "4.0 kWh/year", "6.0 kWh/year"}));
    EXPECT_EQ(r.EquationMarkers, (std::vector<std::string>{"Double"}));
    EXPECT_EQ(r.EquationData[0], (std::vector<std::string>{"4", "8", "12"}));
}

// Each chart position reads its own stored column: 0 the reference object, 1 its economy case (column
// -1), k + 1 the compare file k; the file information rows go the same way.
TEST(ReportData, EachChartPositionReadsItsOwnColumn) {
    ReportDefinition d;
    d.variables.push_back({"V1", 1004, "Total Heat", "311111", ""});
    d.refFiles = {"/p/A.qel", "/p/B.qel"};
    StoredValues stored;
    // The list's order is the chart position, and each column has a text of its own. After
    // receiveRuns columns 0 and -1 can hold the same text, so a mix-up of the two would go unseen
    // there.
    const std::vector<std::pair<int, std::string>> columns{
        {0, "reference"}, {-1, "economy"}, {1, "A"}, {2, "B"}};
    for (const auto &[column, text] : columns) {
        stored.variables.set(1, column, "value of " + text);
        stored.variables.set(-3, column, "customer of " + text);
    }
    Graph g;
    fillGraphData(g, d, stored, 2);
    for (int p = 0; p < 4; ++p) {
        const std::string &text = columns[static_cast<std::size_t>(p)].second;
        EXPECT_EQ(g.GetVariableValue(1, p), "value of " + text) << p;
        EXPECT_EQ(g.GetVariableValue(-3, p), "customer of " + text) << p;
    }
}

// The limit is tried on both sides: 99 variables bring no message, 100 bring one whose range is a
// single variable. Each value is ten times its variable's number, so position 99 must read 990.
TEST(ReportData, ADiagramTakesTheFirst99VariablesAndTellsTheRestAreLeftOut) {
    struct Case {
        int variables;
        std::string told;
    };
    const Case cases[] = {
        {0, ""},
        {99, ""},
        {100, "A diagram shows variables 1 to 99 only; variables 100 to 100 are left out of it"},
        {150, "A diagram shows variables 1 to 99 only; variables 100 to 150 are left out of it"},
    };
    for (const Case &c : cases) {
        ReportDefinition d;
        StoredValues stored;
        for (int v = 1; v <= c.variables; ++v) {
            d.variables.push_back({"V" + std::to_string(v), 1004, "Total Heat", "311111", ""});
            stored.variables.set(v, 0, std::to_string(v * 10));
        }
        EXPECT_EQ(diagramVariablesLeftOut(d), c.told) << c.variables;
        Graph g;
        fillGraphData(g, d, stored, 0);
        if (c.variables >= 99) {
            EXPECT_EQ(g.GetVariableValue(99, 0), "990");
            EXPECT_EQ(g.GetVariableValue(100, 0), "");
        }
    }
}

// Fills a column without running a file. Variables get "0000 unset", the equation Heat*2 gets 0,
// and the rows of file information keep the current project's text behind the mark.
TEST(ReportData, PlaceholderColumns) {
    Simulation current(10, "Project X");
    DataContainer dc;
    ReportDiagnostics diag;
    StoredValues stored;
    const ReportDefinition d = definition();
    storePlaceholderColumn(d, dc, current.sources(), diag, stored, 3, "unset");
    EXPECT_EQ(stored.variables.text(-2, 3), "unset Project X ");
    EXPECT_EQ(stored.variables.text(-1, 3), "unset  ");
    EXPECT_EQ(stored.variables.text(1, 3), "0000 unset");
    EXPECT_EQ(stored.variables.text(2, 3), "0000 unset");
    EXPECT_EQ(stored.equations.text(1, 3), "0");
    EXPECT_EQ(stored.variables.text(1, -1), ""); // the economy column stays
}

// Choosing a definition reads the open project alone, so no runner is needed. Column -1 is
// labelled "Present ref" here, while receiveRuns labels it "Present eko".
TEST(ReportData, ChoosingADefinitionFillsColumnZeroAndPlaceholders) {
    Simulation current(10, "Project X");
    DataContainer dc;
    ReportDiagnostics diag;
    StoredValues stored;
    stored.variables.set(0, 1, "/p/A.qel");
    storeSelectionColumns(definition(), dc, current.sources(), diag, stored);
    EXPECT_EQ(stored.variables.text(0, 0), "Present");
    EXPECT_EQ(stored.variables.text(0, -1), "Present ref");
    EXPECT_EQ(stored.variables.text(0, 1), "/p/A.qel"); // a compare column's label stays
    EXPECT_EQ(stored.variables.text(1, 0), "2.0 kWh/year");
    for (int column : {2, 3, 4})
        EXPECT_EQ(stored.variables.text(1, column), "0000 unset") << column;
    EXPECT_EQ(stored.variables.text(1, 5), "");
}

// Stored rows belong to variables by position alone, so deleting one must move the later rows up
// in each column, also where the deleted row was empty, as in column 3. The last row is cleared,
// or a variable added later would show the old value.
TEST(ReportData, DeletingAVariableMovesItsStoredRows) {
    ReportDefinition d = definition();
    StoredValues s;
    s.variables.set(1, 0, "first");
    s.variables.set(2, 0, "second");
    s.variables.set(2, 3, "second 3");
    deleteVariable(d, s, 1);
    ASSERT_EQ(d.variables.size(), 1u);
    EXPECT_EQ(d.variables[0].name, "Name");
    EXPECT_EQ(s.variables.text(1, 0), "second");
    EXPECT_EQ(s.variables.text(1, 3), "second 3");
    EXPECT_EQ(s.variables.text(2, 0), "");
}

} // namespace
