// The variable-table window from the main window's menu: the grid scrolled by class and column, and the
// tab-separated file in the work folder.
#include "tools/forms/export_window.h"

#include "engine/engine_state.h"
#include "platform/atomic_file.h"
#include "results/result_inputs.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/program_state.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/grunden.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Checks the variable-table window against a result table the fixture writes itself. SetUp lets
// the base fixture prepare a calculated project, then overwrites the shared tables held by the
// calculation run with a few known values and headings. Tests that trigger the menu entry of a
// Grunden window read those shared tables; the others build an ExportWindow directly from
// context(), which supplies the same tables with a chosen folder and decimal sign. Two tests
// calculate the project again first, so they compare against what the run left and not against the
// SetUp values.
class ExportWindowTest : public qeltest::CalculatedProgram {
protected:
    // A small table: classes -3 to 2, a few values and names.
    void SetUp() override {
        CalculatedProgram::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // test the code below would go on with a half-prepared program.
        if (HasFatalFailure())
            return;
        // The menu entry shows the tables of the last run.
        RunTableInputs *run = calculationRun().engine().wiring.resultTables.get();
        ASSERT_NE(run, nullptr);
        RunTableInputs &t = *run;
        // Clears forty columns over the full class range, because the project's own run has
        // already filled them. A leftover number would upset the cells and file lines expected to
        // read as zero.
        for (int c = kClassMin; c <= kClassMax; ++c)
            for (int j = 0; j < 40; ++j)
                t.CavTableSingle.at(c).at(j) = 0;
        t.CavTableLong.fill("");
        // The limits are class numbers, and a class is half a degree: -3 to 2 stands for -1.5 to 1
        // degrees. Index 0 is the entry the window takes its starting row from.
        t.TempClassMin.at(0) = -3;
        t.TempClassMax.at(0) = 2;
        t.CavTableSingle.at(-3).at(0) = 0.5f;   // column 1
        t.CavTableSingle.at(-2).at(5) = -3.0f;  // column 6
        t.CavTableSingle.at(0).at(1) = 12.5f;   // column 2
        // This class lies outside the limits set above, yet the file must still contain it, since
        // the export adds one class at either end. It turns up as the last value of the first data
        // line.
        t.CavTableSingle.at(-4).at(39) = 0.25f; // column 40, the row below the lowest class
        t.CavTableSingle.at(48).at(36) = 7.0f;  // column 37
        t.CavTableLong[0] = "A";
        t.CavTableLong[5] = "F";
        t.CavTableLong[34] = "X";
        t.CavTableLong[39] = "Z";
    }
    ExportContext context(const std::filesystem::path &folder, const char *sign) {
        return {.tables = *calculationRun().engine().wiring.resultTables,
                .language = popt().Language(),
                .workFolder = folder,
                .decimalSign = sign,
                .prompt = prompt};
    }
    static std::string text(QLabel *l) { return l->text().toStdString(); }
};

TEST_F(ExportWindowTest, TheMenuEntryOpensTheGridAtTheLowestClass) {
    Grunden main;
    main.show();
    QAction *entry = main.menuAction("MNU_exportfil");
    ASSERT_NE(entry, nullptr);
    entry->setVisible(true); // hidden in the design
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    ExportWindow *w = qeltest::topLevel<ExportWindow>("Export");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->VS()->value(), -3);
    EXPECT_EQ(w->HS()->value(), 1);
    EXPECT_FALSE(w->Copy()->isEnabled());
    struct Cell {
        int column, row;
        const char *shown;
    };
    // Row 0 holds headings and column 0 temperatures. Elsewhere a cell shows class VS + row - 1
    // and table column HS + column - 1. With the bars at -3 and 1, cell (2, 4) is class 0, column
    // 2, stored at index 1: 12.5. Numbers that are not negative carry a leading blank, and the
    // zero before the decimal sign is dropped, so 0.5 reads " .5".
    const Cell cells[] = {
        {0, 0, "Fictive temperature"},
        {1, 0, "A"},
        {2, 0, ""},
        {6, 0, "F"},
        {0, 1, "-1.5"},
        {0, 2, "-1"},
        {0, 3, "-.5"},
        {0, 4, " 0"},
        {1, 1, " .5"},
        {6, 2, "-3"},
        {2, 4, " 12.5"},
        {1, 2, " 0"},
    };
    for (const Cell &c : cells)
        EXPECT_EQ(text(w->cell(c.column, c.row)), c.shown) << c.column << "," << c.row;
    check(*w, "English");
    // Opening it again brings the same window forward.
    entry->trigger();
    // Comparing the pointers shows that the second trigger reused the open window instead of
    // building another one.
    EXPECT_EQ(qeltest::topLevel<ExportWindow>("Export"), w);
    w->ok()->click();
    EXPECT_EQ(qeltest::topLevel<ExportWindow>("Export"), nullptr);
}

// The menu entry shows what a run wrote, not a table of its own: after a run the column names the
// flow calculation gives its class-hour columns are in the headings.
TEST_F(ExportWindowTest, AfterARunTheMenuEntryShowsTheRunsColumns) {
    CalculateOpenProject(ProgramRunRequest{"test"});
    const RunTableInputs &t = *calculationRun().engine().wiring.resultTables;
    // Must be a fatal check: front() on an empty string is undefined, and the next line calls it.
    ASSERT_FALSE(t.CavTableLong[2].empty());
    EXPECT_NE(t.CavTableLong[2].front(), '<') << "a heading without its text";
    EXPECT_NE(t.CavTableLong[3].front(), '<') << "a heading without its text";
    Grunden main;
    main.show();
    QAction *entry = main.menuAction("MNU_exportfil");
    ASSERT_NE(entry, nullptr);
    entry->setVisible(true);
    entry->trigger();
    ExportWindow *w = qeltest::topLevel<ExportWindow>("Export");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->VS()->value(), t.TempClassMin.at(0));
    // The column bar starts at 1, so grid column 3 is table column 3, which is stored at index 2.
    // Column 4 likewise reads index 3.
    EXPECT_EQ(text(w->cell(3, 0)), t.CavTableLong[2]);
    EXPECT_EQ(text(w->cell(4, 0)), t.CavTableLong[3]);
    w->ok()->click();
}

// The room course's columns: after a run, the air side's start, end, day and night temperatures of
// every class are in columns 7 to 10 under their headings; a heated office stays within its set points.
TEST_F(ExportWindowTest, AfterARunTheRoomCourseTemperaturesAreInTheTable) {
    CalculateOpenProject(ProgramRunRequest{"test"});
    const RunTableInputs &t = *calculationRun().engine().wiring.resultTables;
    // Language text numbers in column order: the first belongs to index 6, which is column 7, and
    // the last to index 9.
    const int headings[] = {456, 451, 457, 458};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(t.CavTableLong[static_cast<std::size_t>(6 + k)], popt().Language().Strings(headings[k]))
            << k;
    for (int c = t.TempClassMin.at(0); c <= t.TempClassMax.at(0); ++c)
        for (int col = 6; col <= 9; ++col) {
            const float v = t.CavTableSingle.at(c).at(col);
            EXPECT_GE(v, 10.0f) << "class " << c << " column " << col;
            EXPECT_LE(v, 45.0f) << "class " << c << " column " << col;
        }
}

TEST_F(ExportWindowTest, TheBarsMoveByClassAndByColumn) {
    ExportWindow w(context(root.path(), "."));
    struct Case {
        int vs, hs, column, row;
        const char *shown;
    };
    // Traces of the shifted grid: with the bars at 46 and 35, cell (3, 3) is class 46 + 2 = 48 and
    // column 35 + 2 = 37, where SetUp put 7. Moving the column bar back to 1 makes the same cell
    // column 3, which is zero. The temperature column follows the class bar alone: row 4 is class
    // 49, so 24.5.
    const Case cases[] = {
        {-3, 35, 1, 0, "X"},   {-3, 35, 6, 0, "Z"},
        {-3, 35, 2, 0, ""},    {-3, 35, 0, 1, "-1.5"},
        {46, 35, 0, 1, " 23"}, {46, 35, 0, 4, " 24.5"},
        {46, 35, 3, 3, " 7"},  {46, 1, 3, 3, " 0"},
        {0, 2, 1, 1, " 12.5"}, {0, 2, 0, 0, "Fictive temperature"},
    };
    for (const Case &c : cases) {
        w.VS()->setValue(c.vs);
        w.HS()->setValue(c.hs);
        EXPECT_EQ(text(w.cell(c.column, c.row)), c.shown)
            << c.vs << " " << c.hs << " " << c.column << "," << c.row;
    }
}

TEST_F(ExportWindowTest, ToFileWritesEveryClassFromOneBelowToOneAbove) {
    ExportWindow w(context(root.path(), ","));
    w.File()->click();
    // Binary mode keeps the carriage returns as they stand in the file; text mode on Windows would
    // remove them and the line split below would find nothing.
    std::ifstream in(root / "QEL_VAR.TXT", std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Classes -4 to 3: the heading and eight lines.
    std::vector<std::string> lines;
    // Text after the last line end would be dropped silently here, which is why the file's final
    // two characters are checked separately.
    for (std::size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(file.substr(at, end - at));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
    const std::string tabs4(4, '\t');
    EXPECT_EQ(lines[0], "Temperature\tA\t" + tabs4 + "F\t" + std::string(28, '\t') + "X\t" + tabs4 + "Z\t");
    // Thirty-nine zeros, because both lines compared in full have one filled column out of forty.
    // Class -4 has its value last, class -3 has it first.
    std::string zeros;
    for (int j = 0; j < 39; ++j)
        zeros += " 0 \t";
    EXPECT_EQ(lines[1], "-2 \t" + zeros + " ,25 \t");
    EXPECT_EQ(lines[2], "-1,5 \t ,5 \t" + zeros);
    EXPECT_EQ(lines[4].substr(0, 6), "-,5 \t ");
    EXPECT_EQ(lines[5].substr(0, 14), " 0 \t 0 \t 12,5 ");
    EXPECT_EQ(lines[8].substr(0, 8), " 1,5 \t 0");
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(ExportWindowTest, AFolderThatCannotBeWrittenIsReported) {
    // The folder does not exist, so the write has to fail. One message must name the file, and the
    // export must not create the folder to get round the failure.
    ExportWindow w(context(root / "missing", "."));
    w.File()->click();
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_NE(prompt.asked().back().text.find("QEL_VAR.TXT"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(root / "missing"));
}

TEST_F(ExportWindowTest, InSwedishItsCaptionsAreWhole) {
    std::string name = "Svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
    ExportWindow w(context(root.path(), "."));
    w.show();
    EXPECT_EQ(w.windowTitle().toStdString(), "Export fil");
    EXPECT_EQ(text(w.cell(0, 0)), "Fiktivtemperatur");
    check(w, "Svenska");
}

} // namespace
