// The two export windows opened through their openers on the shipped data and the default project's run,
// in English and Swedish: the curve export to the clipboard, a text file, a workbook and the day view, and
// the input-data export to the clipboard and a file.
#include "common/forms/desktop_open.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "export/forms/export_fk12.h"
#include "export/forms/exportf.h"
#include "platform/cp1252.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/print_output.h"
#include "platform/vb.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/forms/show_detailed_day.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/program_project_file_host.h"
#include "support/figures.h"
#include "support/qt_calculated_program.h"
#include "support/qt_chart_texts.h"
#include "support/qt_event_waits.h"
#include "support/qt_workbook.h"
#include "support/shipped_program.h"
#include "ui/forms/export_openers.h"
#include "ui/forms/program_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// Tests that loop over these run their whole check once in each language, so the choices a window
// remembers from the first round are there in the second.
const char *const kLanguages[] = {"English.cod", "Svenska.cod"};

// Opened in binary so that CR LF and the code page's bytes arrive unchanged. A file that cannot be
// opened gives an empty string.
std::string fileBytes(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the program's ways out to the desktop with records the tests read: save dialogs go to
// requests and are answered with chosenFile, and documents to be opened go to opened. A test sets
// what its window will do with whenShown before it calls the opener, and checks the result once
// the opener has returned.
class ExportWindows : public qeltest::CalculatedProgram {
protected:
    void SetUp() override {
        CalculatedProgram::SetUp();
        // A fatal failure in the base class's SetUp only leaves that function, so it has to be
        // asked for here before the host is used.
        if (HasFatalFailure())
            return;
        host = dynamic_cast<ProgramProjectFileHost *>(projectFileGlobals().host.get());
        ASSERT_NE(host, nullptr);
        // chosenFile is read when the dialog is asked, so a test can change the answer while the
        // window is open. Without a value it stands for a cancelled dialog.
        host->fileDialog = [this](const SaveDialogRequest &r, bool) -> std::optional<std::string> {
            requests.push_back(r);
            return chosenFile;
        };
        openDocumentHook() = [this](const std::string &path) { opened.push_back(path); };
    }
    void TearDown() override {
        // The hook is global and its lambda holds this fixture, so it is cleared before the
        // fixture goes.
        openDocumentHook() = {};
        CalculatedProgram::TearDown();
    }
    // The texts of all messages so far in the test. They add up over its rounds, so a test looks
    // at the last one or compares counts.
    std::vector<std::string> told() const {
        std::vector<std::string> t;
        for (const auto &q : prompt.asked())
            t.push_back(q.text);
        return t;
    }
    const EngineState &run() { return calculationRun().engine(); }
    // Both ends are counted: classes -30 to 10 make 41. A class is half a degree of outdoor
    // temperature.
    int classes() { return run().climate.TempClassMax[0] - run().climate.TempClassMin[0] + 1; }

    ProgramProjectFileHost *host = nullptr;
    std::vector<SaveDialogRequest> requests;
    std::optional<std::string> chosenFile;
    std::vector<std::string> opened;
    bool mainEnabled = true;
};

// The indoor temperature of the day part, by day, for the whole year.
void chooseOneColumn(ExportFK12 &w) {
    // Sets these three choices and leaves the others as they stand, also those the window
    // remembers from an earlier opening. Tests that need exact columns set all eight lists
    // themselves.
    w.Kolumnval(0)->setListIndex(3);
    w.DagPeriodVal(1)->setChecked(true);
    w.Omfang(0)->setChecked(true);
}

TEST_F(ExportWindows, CurveExportListsItsEntriesAndWritesTheClipboardWithLineFeeds) {
    const int units = heat::HeatSupply().NrOfUnits;
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        // A known text on the clipboard, so that the content of an earlier round cannot pass for
        // this one's export.
        QGuiApplication::clipboard()->setText("before");
        qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
            EXPECT_FALSE(mainEnabled) << "the main window waits";
            // 21 fixed entries counting the empty one, six for each production unit and five for
            // hot water: two units make 38.
            EXPECT_EQ(w.Kolumnval(0)->ListCount(), 21 + 6 * units + 5);
            EXPECT_EQ(w.Kolumnval(7)->List(21 + 6 * units).toStdString(), "Tappvarmvattenvärme");
            for (int i = 0; i < 8; ++i)
                w.Kolumnval(i)->setListIndex(0);
            // Without a column neither button works. The preview needs only a column, while the
            // export needs a day period as well, which is why the periods are cleared below before
            // they are chosen.
            EXPECT_FALSE(w.PreShow(0)->isEnabled());
            EXPECT_FALSE(w.Export(0)->isEnabled());
            w.Kolumnval(0)->setListIndex(3);
            for (int i = 0; i < 4; ++i)
                w.DagPeriodVal(i)->setChecked(false);
            EXPECT_TRUE(w.PreShow(0)->isEnabled());
            EXPECT_FALSE(w.Export(0)->isEnabled()) << "no day period";
            chooseOneColumn(w);
            EXPECT_TRUE(w.Export(0)->isEnabled());
            // The first click ticks all the months, the second clears them again and gives the
            // button back its caption for choosing them all.
            w.SetAll_Click();
            EXPECT_TRUE(w.Omfang(13)->isChecked());
            w.SetAll_Click();
            EXPECT_FALSE(w.Omfang(2)->isChecked());
            EXPECT_EQ(w.SetAll()->text(), QString::fromUtf8("Välj alla månaderna"));
            QApplication::processEvents();
            check(w, language);
            w.Export(0)->click();
        });
        openCurveExport([this](bool on) { mainEnabled = on; });
        EXPECT_TRUE(mainEnabled);
        const std::string text = QGuiApplication::clipboard()->text().toStdString();
        EXPECT_EQ(text.find('\r'), std::string::npos);
        // Three header lines and one line for each class, each with its line feed, the last one
        // too.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 + classes());
        // Ten bytes: "Å" takes two in UTF-8, then six letters, the tab and the line feed.
        EXPECT_EQ(text.substr(0, 10), "Årsdata\t\n");
        const std::string head = popt().Language().Strings(1022);
        EXPECT_NE(text.find("\n" + head + "\t" + head + "\t\n"), std::string::npos);
        EXPECT_EQ(told(), std::vector<std::string>{});
    }
}

// The exported table read back: one row of cells per line, from the third line on.
std::vector<std::vector<std::string>> curveRows(const std::string &text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    // Drops the three header lines by position and without looking at them. It suits an export of
    // one block, since a second block's headers would be taken for rows.
    for (int n = 0; std::getline(lines, line); ++n) {
        if (n < 3)
            continue;
        std::vector<std::string> cells;
        std::size_t from = 0;
        for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
            cells.push_back(line.substr(from, tab - from));
        if (from < line.size()) // every cell ends with the delimiter
            cells.push_back(line.substr(from));
        rows.push_back(cells);
    }
    return rows;
}

// Takes a copy because it rewrites the decimal comma of a Swedish number as a point: "05,90" is
// read as 5.9.
double cellNumber(std::string cell) {
    std::replace(cell.begin(), cell.end(), ',', '.');
    return qeltest::parseDouble(cell);
}

// Every quantity the curve export offers, exported through its window for the year by day and by night,
// against the run's own table of that quantity: the day part, the column and the class each one names.
TEST_F(ExportWindows, CurveExportWritesEveryQuantityFromTheRunsOwnTable) {
    const EngineState &e = run();
    const int lo = e.climate.TempClassMin[0], hi = e.climate.TempClassMax[0];
    const float area = project().Qe_Totalyta;
    const int units = heat::HeatSupply().NrOfUnits;
    ASSERT_GE(units, 1);
    ASSERT_EQ(project().WeekdayHolidaySplit, 0) << "the weekday's values are the values";
    ASSERT_TRUE(e.dayTables.PowerByUse);
    // The run's hours in each day part, summed over the classes; index 0 is not used. They are the
    // divisors that scale the hours to a full year, so each part must have some.
    double hours[3] = {0, 0, 0};
    for (int t = lo; t <= hi; ++t)
        for (int d = 1; d <= 2; ++d)
            hours[d] += e.climate.MonthClassHours[d][t];
    const int first = 21 + 6 * units; // the hot-water entries
    // What the run holds for entry q in day part d and class t; nullopt where the cell stays empty.
    std::array<double, 3> cum{0, 0, 0};
    // Reads cum by reference, so the row loop must add a class's hours before it asks for entry 13
    // of that class.
    const auto expected = [&](int q, int d, int t) -> std::optional<double> {
        const auto &heatTables = e.dayTables.DayTypeHeatTables;
        // Ten hours of day and fourteen of night over 365 days, 3650 and 5110, whatever sum of
        // hours the run itself holds.
        const double nominal = d == 1 ? 3650.0 : 5110.0;
        switch (q) {
        case 2:
            return e.climate.TempOfClass[d][t];
        case 3:
            return e.roomTemps.ReturnTemp_Room[1][d][t];
        case 4:
            return e.roomTemps.ReturnTemp_Room[1][-1][t];
        case 5:
            return e.roomTemps.ReturnTemp_Room[1][0][t];
        case 6:
            return e.roomTemps.IndoorTempFreq[1][-d][t];
        case 7:
            return e.tables.AirFlowByClass[1][d][t];
        case 8:
            return e.roomTemps.Lv_BalansTemp[1][d][t];
        case 9:
            return heatTables(1, 3, d, t) + heatTables(1, 2, d, t);
        case 10:
            return heatTables(1, 1, d, t);
        case 11:
            // The solar load is stored by half degrees of temperature and not by class. A class
            // whose temperature is 1.5 °C reads index 3.
            return e.solar.SolarLoad[d][vb::CInt(2.0 * e.climate.TempOfClass[d][t])];
        case 12:
            return e.tables.InAirTemp_Room[1][d][t];
        case 13:
            return nominal / hours[d] * cum[static_cast<size_t>(d)];
        case 14:
            return nominal / hours[d] * e.climate.MonthClassHours[d][t];
        case 15:
        case 19:
        case 20:
            // The default project's run has no values for these three, and the cell must be empty
            // and not 0.
            return std::nullopt;
        case 16:
            return heatTables(1, 0, d, t);
        case 17:
            return heatTables(1, 2, d, t);
        case 18:
            return heatTables(1, 3, d, t);
        default:
            break;
        }
        if (q == first)
            return e.hotWaterGain.HotWaterPowerByClass(d, 0, t);
        if (q == first + 3)
            return e.hotWaterGain.HotWaterGainByClass(d, 0, t);
        if (q > first)
            return 0.0; // losses and primary need: no step of the run keeps them
        // Turns the entry number back into unit and use, both counted from 1: entry 26 is unit 1,
        // use 6, and entry 27 is unit 2, use 1. The table holds kW, so dividing by the floor area
        // and multiplying by 1000 gives W/m².
        const int n = (q - 21) / 6 + 1, u = (q - 21) % 6 + 1;
        return (*e.dayTables.PowerByUse)(1, n, u, d, t) / area * 1000.0;
    };
    std::vector<int> quantities;
    // Entry 0 is the empty one, and entry 1, the outdoor temperature, is not compared here.
    for (int q = 2; q < first + 5; ++q)
        if (q < 21 + 6 || q >= first) // the first unit's six entries stand for all units'
            quantities.push_back(q);
    int compared = 0;
    // The window has eight column lists, so the entries are exported eight at a time. With 30
    // entries that makes four exports, the last one with six columns.
    for (std::size_t from = 0; from < quantities.size(); from += 8) {
        const std::vector<int> chosen(quantities.begin() + static_cast<std::ptrdiff_t>(from),
                                      quantities.begin() +
                                          static_cast<std::ptrdiff_t>(std::min(from + 8, quantities.size())));
        qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
            // Lists without an entry in this round are set to 0, since the window opens with the
            // columns of the export before.
            for (int i = 0; i < 8; ++i)
                w.Kolumnval(i)->setListIndex(
                    i < static_cast<int>(chosen.size()) ? chosen[static_cast<size_t>(i)] : 0);
            w.Kolumnval0()->setListIndex(0);
            // Each box is set to a definite state. Exactly the day and night parts and the year
            // alone give one block of rows with two groups of cells, which the indexes below rely
            // on.
            for (int i = 0; i < 4; ++i)
                w.DagPeriodVal(i)->setChecked(i == 1 || i == 2);
            for (int i = 0; i < 14; ++i)
                w.Omfang(i)->setChecked(i == 0);
            w.Energi()->setChecked(false);
            w.Export(0)->click();
        });
        openCurveExport([](bool) {});
        const auto rows = curveRows(QGuiApplication::clipboard()->text().toStdString());
        ASSERT_EQ(rows.size(), static_cast<size_t>(hi - lo + 1));
        // The sum of hours starts again with each export, so the expected one must too.
        cum = {0, 0, 0};
        for (int t = lo; t <= hi; ++t) {
            const std::vector<std::string> &row = rows[static_cast<size_t>(t - lo)];
            // Each day part has its reference cell and the chosen columns: eight columns give 18
            // cells.
            ASSERT_EQ(row.size(), 2 * (chosen.size() + 1)) << t;
            for (int d = 1; d <= 2; ++d) {
                // Added before the row is compared, because "at or below the class" includes the
                // class itself. In the warmest class the sum equals all hours, and entry 13 is
                // then the full 3650 or 5110.
                cum[static_cast<size_t>(d)] += e.climate.MonthClassHours[d][t];
                // The start of the day part's cells in the row: with eight columns the day begins
                // at 0 and the night at 9, each with its reference cell.
                const std::size_t block = (d - 1) * (chosen.size() + 1);
                EXPECT_NEAR(cellNumber(row[block]), t / 2.0, 0.051) << t;
                for (std::size_t i = 0; i < chosen.size(); ++i) {
                    const std::string &cell = row[block + 1 + i];
                    const std::optional<double> v = expected(chosen[i], d, t);
                    SCOPED_TRACE("entry " + std::to_string(chosen[i]) + ", day part " + std::to_string(d) +
                                 ", class " + std::to_string(t));
                    if (!v) {
                        EXPECT_EQ(cell, "");
                        continue;
                    }
                    ASSERT_FALSE(cell.empty());
                    // Allows for the rounding to two decimals, half of 0.01, and a relative part
                    // for large values: at 3650 hours the limit is about 0.37.
                    EXPECT_NEAR(cellNumber(cell), *v, 0.0051 + 1e-4 * std::abs(*v));
                    ++compared;
                }
            }
        }
    }
    // Guards against a run where nearly nothing was compared. Of the 30 entries 27 have values,
    // which makes 54 comparisons for each class, so at least 19 classes must have been read.
    EXPECT_GT(compared, 1000);
}

// On a project split into weekdays and holidays each column takes the week period its own list shows:
// the day's indoor temperature as weekday, holiday and week mean ((5 weekdays + 2 holidays) / 7), against
// the run's tables of the two day types.
TEST_F(ExportWindows, EachCurveColumnTakesTheWeekPeriodOfItsOwnList) {
    Project &p = project();
    p.UserWeekdayHolidaySplit = 1;
    // No one in on holidays: no loads of any kind.
    for (int k = -2; k <= 5; ++k)
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b)
                for (int room = 0; room <= 100; ++room)
                    p.Lv_Load(2, k, a, b, room) = 0;
    // The split and the loads only take effect in a new run, so the project is calculated again
    // before any table is read.
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    const EngineState &e = run();
    ASSERT_TRUE(e.driver.WeekdayHolidaySplit) << "the run was split";
    const int lo = e.climate.TempClassMin[0], hi = e.climate.TempClassMax[0];
    const auto indoor = [&](int w, int t) { return double{e.roomTemps.ReturnTemp_Room[w][1][t]}; };
    // If both day types had the same temperatures, columns with mixed-up week periods would still
    // pass. The difference asked for, 0.05, is well above the 0.0051 allowed in the cells.
    bool differ = false;
    for (int t = lo; t <= hi; ++t)
        differ = differ || std::abs(indoor(1, t) - indoor(2, t)) > 0.05;
    ASSERT_TRUE(differ) << "the holidays are warmer or colder than the weekdays somewhere";

    // Indexes in the week period list, which are also the modes of the week rule.
    enum { kMean = 0, kWeekday = 2, kHoliday = 3 };
    struct Column {
        int quantity, week;
    };
    // The same quantity three times, so the columns can differ only by their week period.
    const Column columns[] = {{3, kWeekday}, {3, kHoliday}, {3, kMean}};
    const int n = 3;
    qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
        for (int i = 0; i < 8; ++i)
            w.Kolumnval(i)->setListIndex(i < n ? columns[i].quantity : 0);
        w.Kolumnval0()->setListIndex(0);
        for (int i = 0; i < n; ++i) {
            // The week period chosen from the keyboard, as the user's choice reaches the window.
            plat::ComboBox *list = w.WeekPeriod(i);
            ASSERT_TRUE(list->isEnabled());
            list->setFocus();
            // Counts key presses from the list's first line, so it reaches the wanted index only
            // if the list starts at 0. The ASSERT after the loop checks that it did.
            for (int k = 0; k < columns[i].week; ++k) {
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                // sendEvent handles the key before it returns, so the next press already starts
                // from the new line.
                QApplication::sendEvent(list, &down);
            }
            ASSERT_EQ(list->currentIndex(), columns[i].week);
        }
        for (int i = 0; i < 4; ++i)
            w.DagPeriodVal(i)->setChecked(i == 1);
        for (int i = 0; i < 14; ++i)
            w.Omfang(i)->setChecked(i == 0);
        w.Energi()->setChecked(false);
        w.Export(0)->click();
    });
    openCurveExport([](bool) {});
    const auto rows = curveRows(QGuiApplication::clipboard()->text().toStdString());
    ASSERT_EQ(rows.size(), static_cast<size_t>(hi - lo + 1));
    for (int t = lo; t <= hi; ++t) {
        SCOPED_TRACE("class " + std::to_string(t));
        const std::vector<std::string> &row = rows[static_cast<size_t>(t - lo)];
        ASSERT_EQ(row.size(), 4u);
        EXPECT_NEAR(cellNumber(row[1]), indoor(1, t), 0.0051);
        EXPECT_NEAR(cellNumber(row[2]), indoor(2, t), 0.0051);
        // The mean counts the weekday five times and the holiday twice: 21 and 14 °C would give
        // (105 + 28) / 7 = 19.
        EXPECT_NEAR(cellNumber(row[3]), (5 * indoor(1, t) + 2 * indoor(2, t)) / 7, 0.0051);
    }
}

// The entries the run does not work out (15, 19 and 20 of the default project) are listed by their own
// names with the mark in the session's language, and the user's own way through a column's list, the
// arrow keys, passes over them: every other entry can be reached, these cannot.
TEST_F(ExportWindows, TheCurveListMarksWhatTheRunCannotGiveAndTheKeysPassOverIt) {
    for (const char *language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        const auto text = [](int n) { return popt().Language().Strings(n); };
        // Kept in rising order, since names[0] to names[2] are compared one by one with these
        // entries below.
        const std::vector<int> marked = {15, 19, 20};
        std::vector<std::string> names;
        std::vector<int> reached;
        int count = 0;
        qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
            plat::ComboBox *list = w.Kolumnval(0);
            count = list->count();
            for (int q : marked)
                names.push_back(list->itemText(q).toStdString());
            list->setFocus();
            list->setCurrentIndex(0);
            // One press for each line is more than the walk needs, because it passes over the
            // marked ones. The surplus presses leave the index at the last entry, and the
            // comparison with reached.back() keeps that from being recorded twice.
            for (int k = 0; k < count; ++k) {
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                QApplication::sendEvent(list, &down);
                if (reached.empty() || reached.back() != list->currentIndex())
                    reached.push_back(list->currentIndex());
            }
            w.close();
        });
        openCurveExport([](bool) {});
        ASSERT_EQ(names.size(), marked.size());
        const std::string mark = " (" + text(9471) + ")";
        EXPECT_EQ(names[0], text(1018) + mark);
        // From entry 19 the names are found at 7476 plus the entry number, so 19 has text 7495.
        EXPECT_EQ(names[1], text(7476 + 19) + mark);
        EXPECT_EQ(names[2], text(7476 + 20) + mark);
        std::vector<int> expected;
        for (int q = 1; q < count; ++q)
            if (std::find(marked.begin(), marked.end(), q) == marked.end())
                expected.push_back(q);
        EXPECT_EQ(reached, expected);
    }
}

// The solar radiation in energy for the year adds up, day part by day part, to the run's solar gain that
// "Person och Sollaster" shows.
TEST_F(ExportWindows, CurveExportsSolarEnergyIsTheSolarGainTheGainsWindowShows) {
    const auto &P = programResultStore()->PersolData;
    // The gains window's day and night values, divided by 1000 to kWh/m². The check on the day's
    // value makes sure that two empty results cannot agree with each other.
    const double shown[3] = {0, P.at(1).at(8).at(1) / 1000.0, P.at(1).at(8).at(2) / 1000.0}; // kWh/m²
    ASSERT_GT(shown[1], 1.0);
    qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
        for (int i = 0; i < 8; ++i)
            w.Kolumnval(i)->setListIndex(i == 0 ? 11 : 0);
        for (int i = 0; i < 4; ++i)
            w.DagPeriodVal(i)->setChecked(i == 1 || i == 2);
        for (int i = 0; i < 14; ++i)
            w.Omfang(i)->setChecked(i == 0);
        w.Energi()->setChecked(true);
        w.Export(0)->click();
    });
    openCurveExport([](bool) {});
    const auto rows = curveRows(QGuiApplication::clipboard()->text().toStdString());
    double exported[3] = {0, 0, 0};
    for (const auto &row : rows) {
        // Reference and value for the day, then reference and value for the night, so the energies
        // are at 1 and 3.
        ASSERT_EQ(row.size(), 4u);
        exported[1] += cellNumber(row[1]);
        exported[2] += cellNumber(row[3]);
    }
    // Each class's energy is rounded before it is added here, so the sum may be off by a fixed
    // part and two percent.
    for (int d = 1; d <= 2; ++d)
        EXPECT_NEAR(exported[d], shown[d], 0.02 * shown[d] + 0.05) << "day part " << d;
}

TEST_F(ExportWindows, CurveExportRemembersItsChoicesAndWritesAFileWithCrLf) {
    // The open project is a new one: the year row is ticked.
    qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
        EXPECT_TRUE(w.Omfang(0)->isChecked());
        EXPECT_FALSE(w.Omfang(2)->isChecked());
        w.Cancel()->click();
    });
    openCurveExport([](bool) {});
    const fs::path file = root.path() / "kurvor.txt";
    chosenFile = file.string();
    qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
        chooseOneColumn(w);
        // List 5 is used and not the next free one, so that the reopened window also shows that a
        // choice returns to its own list.
        w.Kolumnval(5)->setListIndex(13);
        w.Kolumnval0()->setListIndex(1);
        // Choice 3 is the semicolon.
        w.ValAvTEck(3)->setChecked(true);
        w.Export(1)->click();
    });
    openCurveExport([](bool) {});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fileName, "*.txt");
    EXPECT_EQ(requests[0].defaultExt, "txt");
    const std::string bytes = fileBytes(file);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3 + classes());
    // As many carriage returns as line feeds, one pair for each line.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 3 + classes());
    // "Å" is one byte in code page 1252, so the ten bytes are seven letters, the semicolon and CR
    // LF. The hex escape ends before the "r", which is no hex digit.
    EXPECT_EQ(bytes.substr(0, 10), "\xC5rsdata;\r\n") << "the code page of the text files";
    // The last row: the hours at or below the warmest class are the whole year's day hours.
    const std::string last = bytes.substr(bytes.rfind("\r\n", bytes.size() - 3) + 2);
    // The search for the last row starts in front of the file's final CR LF. Only the whole number
    // is looked for, because the decimal sign follows the session's number format.
    EXPECT_NE(last.find(";3650"), std::string::npos) << last;
    qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
        EXPECT_EQ(w.Kolumnval(0)->ListIndex(), 3);
        EXPECT_EQ(w.Kolumnval(5)->ListIndex(), 13);
        EXPECT_EQ(w.Kolumnval0()->ListIndex(), 1);
        EXPECT_TRUE(w.Omfang(0)->isChecked());
        // The periods were ticked in the last export, yet the window opens without them, while
        // columns, reference and rows come back.
        EXPECT_TRUE(w.DagPeriodVal(1)->isChecked() == false) << "the day periods are not remembered";
        w.Cancel()->click();
    });
    openCurveExport([](bool) {});
}

// The export's own words head the columns of the area powers and of the production units, in the file as
// in the list, in each language (not the heat supply's messages that once had their numbers).
TEST_F(ExportWindows, CurveExportHeadsTheAreaPowerAndUnitColumnsWithItsOwnWords) {
    ASSERT_GE(heat::HeatSupply().NrOfUnits, 1);
    struct Words {
        const char *language;
        const char *areaPower, *unitHeader, *unitEntry;
    };
    const Words cases[] = {
        {"English.cod", "Power per floor area, first kind [W/m²]", "U1 Heat supplied Radiators [W/m²]",
         " 1 heat supplied to Radiators"},
        {"Svenska.cod", "Effekt per golvarea, första slaget [W/m²]", "U1 Levererad värme Radiatorer [W/m²]",
         " 1 levererad värme till Radiatorer"},
    };
    for (const Words &c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(qeltest::useShippedLanguage(c.language));
        // A file for each language, so the second round cannot read the first one's headers.
        const fs::path file = root.path() / (std::string(c.language) + ".txt");
        chosenFile = file.string();
        std::string entry;
        qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
            for (int i = 0; i < 8; ++i)
                w.Kolumnval(i)->setListIndex(0);
            // Entry 19 is a power per floor area without values in this run. Its column is still
            // written with its header, which is all this test reads.
            w.Kolumnval(0)->setListIndex(19);
            w.Kolumnval(1)->setListIndex(21);
            entry = w.Kolumnval(1)->List(21).toStdString();
            w.DagPeriodVal(1)->setChecked(true);
            w.Omfang(0)->setChecked(true);
            w.Export(1)->click();
        });
        openCurveExport([](bool) {});
        EXPECT_NE(entry.find(c.unitEntry), std::string::npos) << entry;
        // The file is in code page 1252 and the expected words are UTF-8, so it is converted
        // before "²" and "ä" can be compared.
        std::istringstream lines(plat::cp1252ToUtf8(fileBytes(file)));
        std::string line, headers;
        for (int n = 0; n < 3 && std::getline(lines, line); ++n)
            headers += line + "\n";
        EXPECT_NE(headers.find(c.areaPower), std::string::npos) << headers;
        EXPECT_NE(headers.find(c.unitHeader), std::string::npos) << headers;
    }
}

TEST_F(ExportWindows, CurveExportFileErrorsAreReportedAndTheWindowStays) {
    for (const char *language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        // The folder does not exist, so the file cannot be opened for writing. The last check of
        // the round makes sure the export did not create the folder either.
        const std::string file = (root.path() / "no such folder" / "kurvor.txt").string();
        ASSERT_NE(popt().Language().Strings(6413), "<6413>");
        chosenFile = file;
        qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
            chooseOneColumn(w);
            w.Export(1)->click();
            EXPECT_TRUE(w.isVisible()) << "nothing is lost";
            ASSERT_FALSE(told().empty());
            // In the session's language, naming the file.
            EXPECT_EQ(told().back().rfind(popt().Language().Strings(6413) + file + ": ", 0), 0u)
                << told().back();
            // A cancelled dialog writes nothing and tells nothing.
            chosenFile.reset();
            // The messages of this window and of the round before are still in the list, so
            // silence means an unchanged count.
            const std::size_t before = told().size();
            w.Export(1)->click();
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(told().size(), before);
        });
        openCurveExport([](bool) {});
        EXPECT_FALSE(fs::exists(root.path() / "no such folder"));
    }
}

TEST_F(ExportWindows, CurveExportWorkbookHoldsTextsAndNumbers) {
    qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
        chooseOneColumn(w);
        w.Export(2)->click();
    });
    openCurveExport([](bool) {});
    // The workbook goes to the recording hook instead of the desktop, which also tells the test
    // where it was written.
    ASSERT_EQ(opened.size(), 1u);
    const qeltest::Workbook book = qeltest::readWorkbook(opened[0]);
    EXPECT_EQ(book.cells.at("A1"), "Årsdata");
    EXPECT_EQ(book.cells.at("B2"), popt().Language().Strings(1022));
    EXPECT_EQ(book.cells.at("B3"), popt().Language().Strings(1029));
    // Row 4 is the coldest class: its temperature, half the class, as a number.
    const double coldest = run().climate.TempClassMin[0] / 2.0;
    EXPECT_DOUBLE_EQ(qeltest::parseDouble(book.cells.at("A4")), coldest);
    // Values fill rows 4 to 3 + classes(), so the row after them must be empty.
    EXPECT_EQ(book.cells.count("A" + std::to_string(4 + classes())), 0u);
}

// A prompt that says when a message has been shown.
class TellingPrompt : public qeltest::ScriptedPrompt {
public:
    TellingPrompt() { okBoxesAnswerThemselves(); }
    qel::MsgResult ask(const qel::MessageBoxRequest &request) override {
        // The base class records the message first and onAsk is called afterwards, so whoever
        // waits for the call finds the message in asked().
        const qel::MsgResult r = ScriptedPrompt::ask(request);
        if (onAsk)
            onAsk();
        return r;
    }
    std::function<void()> onAsk;
};

// With no application on the desktop for the workbook, the user is told in the session's language where it
// was written.
TEST_F(ExportWindows, AWorkbookThatNothingShowsIsNamedInAMessage) {
    // The launcher below is a script in a temporary folder and has to be executed there.
    if (!qeltest::temporaryFolderRunsPrograms())
        GTEST_SKIP() << qeltest::kNoProgramsInTemp;
    // Takes away the fixture's recording hook, so that the program's real way of opening a
    // document is used.
    openDocumentHook() = {};
    qeltest::TempDir bin;
    const fs::path launcher = bin / "xdg-open";
    std::ofstream(launcher) << "#!/bin/sh\nexit 3\n"; // no application for the file
    fs::permissions(launcher, fs::perms::owner_all);
    const QByteArray path = qgetenv("PATH");
    const std::string workbook = plat::exportFilePath("qel-kurvor.xlsx").toStdString();
    for (const char *language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        const std::string text = popt().Language().Strings(6410);
        ASSERT_NE(text, "<6410>");
        TellingPrompt telling;
        QEventLoop loop;
        // quit() has no effect on a loop that is not running yet. A message shown before
        // loop.exec() would be missed, which is why the list is looked at first below.
        telling.onAsk = [&loop] { loop.quit(); };
        state->prompt = &telling;
        // The folder with the script becomes the only one searched for programs, so no real
        // launcher is found. The old value is put back as soon as the window has closed.
        qputenv("PATH", QByteArray::fromStdString(bin.path().string()));
        qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
            chooseOneColumn(w);
            w.Export(2)->click();
        });
        openCurveExport([](bool) {});
        qputenv("PATH", path);
        // The launcher's failure may be noticed during the opener or only later from the event
        // loop. In the second case the loop waits for the message, and the timer ends the wait if
        // none comes.
        if (telling.asked().empty()) {
            QTimer::singleShot(qeltest::kHangGuardMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        // telling lives for one round only, so the fixture's prompt is put back before the first
        // ASSERT could leave the test.
        state->prompt = &prompt;
        ASSERT_EQ(telling.asked().size(), 1u);
        EXPECT_EQ(telling.asked()[0].text, text + "\n" + workbook);
        EXPECT_TRUE(fs::exists(workbook));
    }
}

TEST_F(ExportWindows, CurvePreviewOpensTheDayView) {
    int shown = 0;
    qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
        chooseOneColumn(w);
        w.Kolumnval(1)->setListIndex(1);
        // The preview opens without any row choice, although the export's own rows are cleared
        // here.
        w.Omfang(0)->setChecked(false);
        // Registered before the button is clicked, since the day view opens from that click.
        qeltest::whenShown<ShowDetailedDay>("ShowDetailedDay", [&](ShowDetailedDay &v) {
            ++shown;
            qeltest::untilTimersFired(v); // its deferred drawing
            const ChartModel &chart = v.EnergyBalanceChart()->model();
            EXPECT_EQ(chart.rowCount(), classes());
            // The index of the last column: day and night each have the reference and the two
            // chosen columns, 0 to 5.
            EXPECT_EQ(v.data().YStop, 5);
            EXPECT_EQ(v.data().Headermatrix(0, 2), popt().Language().Strings(1029));
            EXPECT_EQ(v.WhereInDiagram()->Caption().toStdString(), "Vald temperatur");
        });
        w.PreShow(0)->click();
        EXPECT_TRUE(w.isVisible()) << "the preview leaves the window open";
        w.Cancel()->click();
    });
    openCurveExport([](bool) {});
    // The checks inside the handler count only if it ran, so the number of openings is checked
    // outside it.
    EXPECT_EQ(shown, 1);
}

// The curve export's preview writes the classes' temperatures under their bars and its series' names in
// the legend whole, and sets the table beside the chart, neither over the other, at its own size and
// filling a 1366 x 768 and a 1600 x 1000 screen, in both languages.
TEST_F(ExportWindows, CurvePreviewWritesItsLabelsWholeAndSetsItsTableBesideTheChart) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        int shown = 0;
        qeltest::whenShown<ExportFK12>("ExportFK12", [&](ExportFK12 &w) {
            chooseOneColumn(w);
            w.Kolumnval(1)->setListIndex(1);
            qeltest::whenShown<ShowDetailedDay>("ShowDetailedDay", [&](ShowDetailedDay &v) {
                ++shown;
                // Its timer draws it shortly after it has shown; a new size or the table shown or hidden
                // draws it again, maybe only once the window system has answered.
                if (!v.chartIsDrawn()) {
                    ASSERT_TRUE(qeltest::afterSignal(
                        v, &ShowDetailedDay::chartDrawn, [] {}, [&] { return v.chartIsDrawn(); }));
                }
                for (const QSize size : {QSize(960, 620), QSize(1366, 708), QSize(1600, 940)})
                    for (const bool table : {false, true}) {
                        const std::string what = std::string(language) + " at " +
                                                 std::to_string(size.width()) +
                                                 (table ? " with the table" : "");
                        // Waits for a drawing only when the size or the table changes. Where the
                        // view already has both, nothing would draw it and the wait would never be
                        // met.
                        if (v.size() != size || v.ViewTable()->isChecked() != table) {
                            ASSERT_TRUE(qeltest::afterSignal(
                                v, &ShowDetailedDay::chartDrawn,
                                [&] {
                                    v.resize(size);
                                    // The box is a toggle, so it is clicked only when its state
                                    // differs from the wanted one.
                                    if (v.ViewTable()->isChecked() != table)
                                        v.ViewTable()->click();
                                },
                                [&] { return v.size() == size && v.TableBack()->isVisible() == table; }))
                                << what << " never drawn";
                        }
                        const plat::ChartControl &chart = *v.EnergyBalanceChart();
                        const ChartModel &m = chart.model();
                        ASSERT_EQ(m.rowCount(), classes()) << what;
                        ASSERT_EQ(m.columnCount(), 2) << what;
                        EXPECT_EQ(qeltest::chartTextFaults(chart), std::vector<std::string>{}) << what;
                        const auto texts = qeltest::chartTexts(chart);
                        // The first class label stands for the row labels, while the columns'
                        // names are all looked for in the legend.
                        EXPECT_TRUE(qeltest::chartShows(texts, m.rowLabel(1)))
                            << what << " " << m.rowLabel(1);
                        for (int c = 1; c <= m.columnCount(); ++c)
                            EXPECT_TRUE(qeltest::chartShows(texts, m.columnLabel(c)))
                                << what << " " << m.columnLabel(c);
                        const QRect window = v.rect(), drawn = chart.geometry(),
                                    back = v.TableBack()->geometry();
                        EXPECT_TRUE(window.contains(drawn)) << what;
                        EXPECT_EQ(v.TableBack()->isVisible(), table) << what;
                        if (table) {
                            EXPECT_FALSE(drawn.intersects(back)) << what;
                            EXPECT_TRUE(window.contains(back)) << what;
                        }
                        // The chart keeps at least half of the window's width, also with the table
                        // beside it: 480 at a width of 960.
                        EXPECT_GE(drawn.width(), size.width() / 2) << what;
                        qeltest::saveShotAs(v, "ShowDetailedDay_" + std::string(language).substr(0, 2) + "_" +
                                                   std::to_string(size.width()) + (table ? "_table" : ""));
                    }
            });
            w.PreShow(0)->click();
            w.Cancel()->click();
        });
        openCurveExport([](bool) {});
        EXPECT_EQ(shown, 1) << language;
    }
}

TEST_F(ExportWindows, InputDataExportToClipboardAndFile) {
    // Given a text of its own so that the line after heading 833 can be recognised in the export.
    project().Bs_beskriv(1) = "Skolan";
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        qeltest::whenShown<Exportf>("Exportf", [&](Exportf &w) {
            EXPECT_FALSE(mainEnabled);
            // Choice 2 disables the sammanlagring box and choice 0 enables it again. The round
            // ends on choice 0, which the export below then uses.
            w.IVOption(2)->click();
            EXPECT_FALSE(w.sammanlagring()->isEnabled());
            w.IVOption(0)->click();
            EXPECT_TRUE(w.sammanlagring()->isEnabled());
            QApplication::processEvents();
            check(w, language);
            w.Minne()->click();
            EXPECT_TRUE(w.isVisible()) << "the clipboard export leaves it open";
            w.cancel()->click();
        });
        openInputDataExport([this](bool on) { mainEnabled = on; });
        EXPECT_TRUE(mainEnabled);
        const std::string text = QGuiApplication::clipboard()->text().toStdString();
        const Language &l = popt().Language();
        // This export ends its lines with CR LF on the clipboard too, unlike the curve export. The
        // first line is text 832 followed directly by the project's own description.
        EXPECT_EQ(text.substr(0, text.find("\r\n")), l.Strings(832) + project().Bs_beskriv(0));
        EXPECT_NE(text.find("\r\n" + l.Strings(833) + "Skolan\r\n"), std::string::npos);
        EXPECT_NE(text.find("\r\n" + l.Strings(839) + "\r\n"), std::string::npos);
        // The default choices: identity, construction, internal heat and the climate-control system.
        EXPECT_NE(text.find("\r\n" + l.Strings(878) + "\r\n"), std::string::npos);
        EXPECT_NE(text.find("\r\n" + l.Strings(892) + "\r\n"), std::string::npos);
        // Text 955 belongs to none of the sections written by default, so it must be absent, while
        // 878 and 892 stand on lines of their own.
        EXPECT_EQ(text.find(l.Strings(955)), std::string::npos);
        EXPECT_EQ(told(), std::vector<std::string>{}) << "every section written";
    }
    const fs::path file = root.path() / "indata.txt";
    chosenFile = file.string();
    qeltest::whenShown<Exportf>("Exportf", [&](Exportf &w) { w.ok()->click(); });
    openInputDataExport([](bool) {});
    const std::string bytes = fileBytes(file);
    // The exported text ends with a line end already and the file adds one more, which leaves an
    // empty last line.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n") << "the text and one line end after it";
}

TEST_F(ExportWindows, InputDataExportReportsAZeroFloorArea) {
    // The run was calculated with the real area. Only the open project's value is changed, so the
    // fault is met by the export and not by the calculation.
    project().Qe_Totalyta = 0;
    const fs::path file = root.path() / "indata.txt";
    for (const char *language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        ASSERT_NE(popt().Language().Strings(6415), "<6415>");
        // A file is offered, so its absence at the end comes from the refused export and not from
        // a cancelled dialog.
        chosenFile = file.string();
        qeltest::whenShown<Exportf>("Exportf", [&](Exportf &w) {
            w.ok()->click();
            EXPECT_TRUE(w.isVisible());
            ASSERT_FALSE(told().empty());
            EXPECT_EQ(told().back(), popt().Language().Strings(6415)) << "in the session's language";
        });
        openInputDataExport([](bool) {});
        EXPECT_FALSE(fs::exists(file)) << "nothing is written";
    }
}

} // namespace
