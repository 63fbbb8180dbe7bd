// The parametric studies opened through their openers: the step count, the run with its progress, Stop,
// the closing run, the table and chart of the steps and the workbook with its units; and the building
// study over the open project on the real engine, which leaves the project as it was.
#include "batch/document_case_engine.h"
#include "batch/forms/batch_windows_state.h"
#include "batch/forms/study_window.h"
#include "common/forms/window_slot.h"
#include "platform/qt/chart_control.h"
#include "project/project_files.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "support/decimal_sign.h"
#include "support/figures.h"
#include "support/helper_fakes.h"
#include "support/qt_calculated_program.h"
#include "support/qt_workbook.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_study.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace qel;

// Looks a control up by name and cross-casts it to QWidget, which gives access to Qt calls such as
// isEnabled. The cast gives null for a control that is no QWidget, and the callers below use the
// result without a check, so the name must be that of a real widget.
QWidget *widget(plat::Form &w, const char *name, int index = -1) {
    return dynamic_cast<QWidget *>(w.ctl(name, index));
}

// The language file, and the name the windows' own texts follow.
::testing::AssertionResult useLanguage(const std::string &file) {
    // The language's name is set before its file is loaded, so the two agree when a window is
    // opened next. A file name other than "Svenska.cod" counts as English here.
    popt().Language().DefinedLanguage = file == "Svenska.cod" ? "Svenska" : "English";
    return qeltest::useShippedLanguage(file);
}

// The languages the window tests loop over; each pass loads one of them and opens a new window.
const char *const kLanguages[] = {"English.cod", "Svenska.cod"};

// Calls the counting function directly, without a window. It returns the Swedish text and writes
// the number of steps into its last argument.
TEST(StudyCount, TheRangeGivesItsStepsInSinglePrecision) {
    struct Case {
        float minimum, maximum, step;
        int count;
        const char *text;
    };
    // The count comes from adding the step in float, so the same length of range can give
    // different counts: 0 to 0.3 by 0.1 gives 4 steps, while 1 to 1.3 gives 3, because the third
    // sum from 1 lands just above 1.3f. A minimum above the maximum gives the text with 0, whereas
    // a step of zero or less gives the separate text that no simulation is needed.
    const Case cases[] = {
        {0, 10, 1, 11, "Analysen behöver 11st simuleringar"},
        // Ten additions of 0.1 in single precision pass 1: 0 .. 0.9.
        {0, 1, 0.1f, 10, "Analysen behöver 10st simuleringar"},
        {0, 0.3f, 0.1f, 4, "Analysen behöver 4st simuleringar"},
        {1, 1.3f, 0.1f, 3, "Analysen behöver 3st simuleringar"},
        {10, 0, 1, 0, "Analysen behöver 0st simuleringar"},
        {5, 5, 1, 1, "Analysen behöver 1st simuleringar"},
        {0, 10, 0, 0, "Analysen behöver ingen simulering"},
        {0, 10, -1, 0, "Analysen behöver ingen simulering"},
        // The loop ends at the first single-precision sum above the maximum, as the window counts.
        {0, 10, 0.01f, 1000, "Analysen behöver 1000st simuleringar"},
    };
    for (const Case &c : cases) {
        // The start value is no possible count, so a call that left n unwritten would fail the
        // comparison below.
        int n = -1;
        EXPECT_EQ(studyCountText(c.minimum, c.maximum, c.step, n), c.text) << c.minimum << " " << c.maximum;
        EXPECT_EQ(n, c.count);
    }
}

class StudyWindows : public qeltest::CalculatedProgram {
protected:
    // Unloads a study window that a test has left open, also after a failed ASSERT. The windows
    // hold callbacks that capture this fixture, so they have to be gone before it is; form() is
    // null when none is open.
    void TearDown() override {
        if (auto *f = batchWindows().buildingStudyForm().form())
            f->Unload();
        if (auto *f = batchWindows().heatSupplyStudyForm().form())
            f->Unload();
        // Lets the events posted by the unloading be handled before the base class takes the
        // program down.
        QApplication::processEvents();
        CalculatedProgram::TearDown();
    }
    // Steps whose figures follow from x: the sum 100 x, electricity x, heat 2 x, cooling 3 x. With
    // holdAfter > 0 the job waits after that many steps until it is cancelled.
    StudyWindowContext context(int holdAfter = 0) {
        // The callbacks capture the fixture by pointer and write into its members, so a window
        // opened with this context may not outlive the test.
        StudyWindowContext c{
            .language = popt().Language(),
            .services = programServices(),
            .windows = batchWindows(),
            .unitNames = {"Panna", "Värmepump", "Solfångare"},
            .parametersOf =
                [](int unit) {
                    // The first name carries the unit's number, so a list filled for the wrong
                    // unit would show. The second entry is the one the heat supply test selects,
                    // with its value 120.5 and unit kW.
                    return std::vector<StudyUnitParameter>{{"Verkningsgrad " + std::to_string(unit), "%", 85},
                                                           {"Max effekt", "kW", 120.5f}};
                },
            .prepare = [this, holdAfter](const StudyRequest &r) -> StudyJob {
                // The request is recorded when the job is prepared, so a test can check what the
                // window asked for apart from what the job calculated. The job takes its own copy
                // of the request.
                requests.push_back(r);
                return
                    [this, holdAfter, r](const CancelToken &cancel, const std::function<void()> &stepDone) {
                        // The rows are sized for the whole range at once. A step that is not
                        // reached keeps its default row, which counts as not calculated, and the
                        // Stop test relies on that.
                        std::vector<StudyRow> rows(r.values.size());
                        for (std::size_t i = 0; i < r.values.size(); ++i) {
                            // Looked at before each step. After Stop the held step leaves its
                            // wait, the loop comes round to the next value and ends here without
                            // calculating it.
                            if (cancel.cancelled())
                                break;
                            const float x = r.values[i];
                            // Calculated, no error text, then the four energies in the order of
                            // the table's columns. For x = 0.5 they are 50, 0.5, 1 and 1.5.
                            rows[i] = {true, {}, {100 * x, x, 2 * x, 3 * x}};
                            stepDone();
                            // The step is reported before the wait, so the window has heard of it
                            // while the job stands still. With holdAfter 2 the job waits at i = 1,
                            // after two reports, and polls the token every millisecond.
                            if (holdAfter > 0 && static_cast<int>(i) + 1 == holdAfter)
                                while (!cancel.cancelled()) // held until the test stops the study
                                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                        }
                        return rows;
                    };
            },
            .closingRun = [this] { ++closingRuns; },
            .exportFile = [this](const std::string &proposed) { return (dir.path() / proposed).string(); },
            .tell = [this](const std::string &s) { told.push_back(s); }};
        return c;
    }
    // Finds the step table by its object name; the callers use it without a null check.
    static QTableWidget *table(StudyWindow &w) { return w.findChild<QTableWidget *>("ChartTable"); }
    static QString cell(StudyWindow &w, int r, int c) {
        QTableWidgetItem *i = table(w)->item(r, c);
        return i ? i->text() : QString(); // an empty cell has no item
    }

    std::vector<StudyRequest> requests;
    int closingRuns = 0;
    std::vector<std::string> told;
    // Receives the exported workbooks. It lives as long as the fixture, so a workbook can be read
    // back after the export call has returned.
    qeltest::TempDir dir;
};

TEST_F(StudyWindows, TheBuildingStudyRunsItsStepsThenTheClosingRunAndExportsWithUnits) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(useLanguage(language));
        // Both languages run within one fixture, so the records of the first pass are cleared;
        // otherwise the checks for one request and one closing run would fail in the second.
        requests.clear();
        closingRuns = 0;
        BuildingStudyForm &w = showBuildingStudy(context());
        EXPECT_EQ(w.TableSize(), 11); // 0, 10, 1 as the window opens
        EXPECT_EQ(w.ctl("ProgressText")->Caption(), std::string(language) == "Svenska.cod"
                                                        ? "Analysen behöver 11st simuleringar"
                                                        : "The study needs 11 simulations");
        // The three boxes are filled with a comma, a whole number and a point on purpose: either
        // decimal sign has to be read, whatever the machine writes.
        w.ctl<plat::TextBox>("ParamMin")->setText("0,5");
        w.ctl<plat::TextBox>("ParamMax")->setText("2");
        w.ctl<plat::TextBox>("ParamStep")->setText("0.5");
        EXPECT_EQ(w.TableSize(), 4); // 0.5, 1, 1.5, 2
        ASSERT_EQ(table(w)->rowCount(), 4);
        // Step labels have a blank on each side and the machine's decimal sign, so the expected
        // text goes through the helper and is not compared with a fixed sign.
        EXPECT_EQ(cell(w, 2, 0), qeltest::qInMachineSign(" 1.5 "));
        w.ctl<plat::ComboBox>("Variablelista")->setListIndex(3);
        // Draw_Click starts the study and returns while it runs. Nothing about rows, table, chart
        // or the closing run may be checked until waitForStudy has returned.
        w.Draw_Click();
        w.waitForStudy();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].parameter, 3); // the internal-heat factor
        // Halves are exact in binary, so the float sums can be compared for equality here.
        EXPECT_EQ(requests[0].values, (std::vector<float>{0.5f, 1, 1.5f, 2}));
        EXPECT_EQ(closingRuns, 1);
        EXPECT_EQ(w.findChild<QProgressBar *>("Progress")->value(), 4);
        // The table: the step, then the four energies.
        EXPECT_EQ(cell(w, 0, 1), "50");
        // The fourth step is x = 2: the sum is 100 x = 200 and cooling, in the last column, is 3 x
        // = 6.
        EXPECT_EQ(cell(w, 3, 1), "200");
        EXPECT_EQ(cell(w, 3, 4), "6");
        const std::vector<std::string> h = w.headings();
        const bool sv = std::string(language) == "Svenska.cod";
        EXPECT_EQ(h[1], sv ? "Summa [kWh/år]" : "Total [kWh/year]");
        EXPECT_EQ(h[4], sv ? "Kyla [kWh/år]" : "Cooling [kWh/year]");
        EXPECT_EQ(table(w)->horizontalHeaderItem(1)->text().toStdString(), h[1]);
        // The chart shows the same figures: one category per step, one series per energy.
        const ChartModel &m = w.findChild<plat::ChartControl *>("ParamChart")->model();
        ASSERT_EQ(m.rowCount(), 4);
        ASSERT_EQ(m.columnCount(), 4);
        // Rows and columns of the chart model count from 1, unlike the table's cells: row 2 is the
        // second step, x = 1, and column 3 is heat, 2 x = 2.
        EXPECT_DOUBLE_EQ(m.data(2, 3), 2.0); // heat at x = 1
        EXPECT_EQ(m.columnLabel(1), h[1]);
        QApplication::processEvents();
        check(w, language);

        const std::string path = w.EXCEL_Click();
        ASSERT_FALSE(path.empty());
        // The sheet as it is read back has names in row 1, units in row 2 and the steps from row
        // 4. Four steps therefore fill rows 4 to 7, B7 holds 100 x for x = 2, and row 8 must be
        // empty.
        const qeltest::Workbook book = qeltest::readWorkbook(path);
        EXPECT_EQ(book.cells.at("A1"), sv ? "Internvärmekorrektion" : "Internal heat factor");
        EXPECT_TRUE(book.bold.at("A1"));
        EXPECT_EQ(book.cells.at("B1"), sv ? "Summa" : "Total");
        EXPECT_EQ(book.cells.at("B2"), sv ? "[kWh/år]" : "[kWh/year]");
        EXPECT_EQ(book.cells.at("E2"), sv ? "[kWh/år]" : "[kWh/year]");
        EXPECT_EQ(book.cells.at("A4"), "0.5"); // a number cell, stored with a point whatever the session
        EXPECT_EQ(book.cells.at("B7"), "200");
        EXPECT_EQ(book.numberFormat.at("B7"), "0");
        EXPECT_EQ(book.cells.count("A8"), 0u);
        // The window is unloaded so that the next pass opens a new one, with the range 0 to 10 by
        // 1 again and its texts in the other language.
        w.Unload();
        QApplication::processEvents();
    }
}

TEST_F(StudyWindows, StopEndsTheStepsNotStartedAndTheClosingRunFollows) {
    ASSERT_TRUE(useLanguage("English.cod"));
    BuildingStudyForm &w = showBuildingStudy(context(2));
    w.Draw_Click(); // 0 .. 10: 11 steps
    ASSERT_TRUE(w.running());
    // The second step is held, so the window comes to it whatever the machine's speed; each turn waits
    // for the window's next event (its progress timer), not for a while.
    while (!w.ctl("ProgressText")->Caption().startsWith("Step 2 of 11"))
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_TRUE(w.ctl("ProgressText")->Caption().startsWith("Step 2 of 11"))
        << w.ctl("ProgressText")->Caption().toStdString();
    EXPECT_FALSE(widget(w, "Draw")->isEnabled());
    EXPECT_TRUE(widget(w, "Stop")->isEnabled());
    QApplication::processEvents();
    qeltest::saveShotAs(w, "ParametricstudiesGenerell_running_English");
    w.Stop_Click();
    w.waitForStudy();
    // A stopped study keeps a row for each of the 11 steps; what tells them apart is the
    // calculated flag, not the length of the list.
    ASSERT_EQ(w.rows().size(), 11u);
    EXPECT_TRUE(w.rows()[0].calculated);
    EXPECT_TRUE(w.rows()[1].calculated);
    for (std::size_t i = 2; i < 11; ++i)
        EXPECT_FALSE(w.rows()[i].calculated) << i;
    EXPECT_EQ(closingRuns, 1);
    EXPECT_EQ(w.ctl("ProgressText")->Caption(), "Stopped: 2 of 11 steps calculated");
    // The second step is x = 1, so its sum is 100. Step 6 was not calculated and its cell stays
    // empty instead of showing 0.
    EXPECT_EQ(cell(w, 1, 1), "100");
    EXPECT_EQ(cell(w, 5, 1), "");
    EXPECT_TRUE(widget(w, "Draw")->isEnabled());
}

TEST_F(StudyWindows, TheHeatSupplyStudyShowsTheChosenUnitAndParameter) {
    // A machine that writes a decimal comma: the present value is shown in it.
    helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{",", " "});
    // The decimal-comma machine applies to both passes: in English too the present value is
    // written "120,5".
    for (const char *language : kLanguages) {
        ASSERT_TRUE(useLanguage(language));
        requests.clear();
        HeatSupplyStudyForm &w = showHeatSupplyStudy(context());
        const bool sv = std::string(language) == "Svenska.cod";
        EXPECT_EQ(w.ctl("Sortdescr")->Caption(),
                  sv ? "Analysen behöver 11st simuleringar" : "The study needs 11 simulations");
        EXPECT_EQ(w.SelectedUnit(), 1);
        EXPECT_EQ(w.ctl("Selectedsys")->Caption(), "Panna");
        plat::ComboBox *units = w.ctl<plat::ComboBox>("SystemNr");
        units->setListIndex(2);
        // Setting the index from code does not send activated, which Qt keeps for a choice by the
        // user. The test sends it itself, so that the window reacts as it would to a click.
        emit units->activated(2);
        EXPECT_EQ(w.SelectedUnit(), 3);
        EXPECT_EQ(w.ctl("Selectedsys")->Caption(), "Solfångare");
        plat::ComboBox *list = w.ctl<plat::ComboBox>("Variablelista");
        list->setListIndex(1);
        emit list->activated(1);
        // List index 1 is parameter 2, since units and parameters count from 1 here. The building
        // study hands its list index over unchanged, so the two must not be mixed.
        EXPECT_EQ(w.SelectedParameter(), 2);
        EXPECT_EQ(w.ctl("Actval", 0)->Caption().toStdString(),
                  std::string(sv ? "Aktuellt värde för " : "Present value of ") + "Max effekt = ");
        EXPECT_EQ(w.ctl<plat::TextBox>("ParamValue")->text(), "120,5");
        EXPECT_EQ(w.ctl("Actval", 1)->Caption(), "kW");
        // An empty step counts as no step: the text says that no simulation is needed and the
        // table has no rows. The window recovers as soon as a step is typed.
        w.ctl<plat::TextBox>("ParamStep")->setText("");
        EXPECT_EQ(w.ctl("Sortdescr")->Caption(),
                  sv ? "Analysen behöver ingen simulering" : "The study needs no simulation");
        EXPECT_EQ(w.TableSize(), 0);
        w.ctl<plat::TextBox>("ParamStep")->setText("2,5");
        EXPECT_EQ(w.TableSize(), 5); // 0, 2.5, 5, 7.5, 10
        w.Draw_Click();
        w.waitForStudy();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].unit, 3);
        EXPECT_EQ(requests[0].parameter, 2);
        EXPECT_EQ(table(w)->horizontalHeaderItem(1)->text().toStdString(),
                  sv ? "Levererad energi, alla [kWh/år]" : "Delivered energy, all uses [kWh/year]");
        QApplication::processEvents();
        check(w, language);
        const std::string path = w.EXCEL_Click();
        const qeltest::Workbook book = qeltest::readWorkbook(path);
        // The first column is headed by the parameter's own name and unit. Steps start in row 4,
        // so A5 is the second one, 2.5, and B5 is 100 x = 250.
        EXPECT_EQ(book.cells.at("A1"), "Max effekt");
        EXPECT_EQ(book.cells.at("A2"), "kW");
        EXPECT_EQ(book.cells.at("C2"), sv ? "[kWh/år]" : "[kWh/year]");
        EXPECT_EQ(book.cells.at("A5"), "2.5"); // a number cell, stored with a point whatever the session
        EXPECT_EQ(book.cells.at("B5"), "250");
        w.Unload();
        QApplication::processEvents();
    }
}

TEST_F(StudyWindows, TheBuildingStudyOverTheOpenProjectLeavesItAsItWas) {
    ASSERT_TRUE(useLanguage("English.cod"));
    // An image of the whole project taken before the study; the contents, not the pointers, are
    // compared with a new image at the end.
    const WorkingCopy before = imageOf(openDocument().parts());
    const std::string path = project().Ps_AktuelProjectFile;
    StudyWindowContext c = programStudyContext(StudyWindow::Kind::Building);
    int closing = 0;
    // The program's closing run is copied out before the member is replaced, so the counting
    // wrapper can still call it and the real work is done.
    const std::function<void()> programClosing = c.closingRun;
    c.closingRun = [&] {
        ++closing;
        programClosing();
    };
    BuildingStudyForm &w = showBuildingStudy(std::move(c));
    w.ctl<plat::TextBox>("ParamMin")->setText("0.5");
    w.ctl<plat::TextBox>("ParamMax")->setText("1.5");
    w.ctl<plat::TextBox>("ParamStep")->setText("0.5");
    w.Draw_Click();
    w.waitForStudy();
    ASSERT_EQ(w.rows().size(), 3u);
    for (const StudyRow &r : w.rows())
        ASSERT_TRUE(r.calculated) << r.error;
    // A larger U-value factor loses more heat, which the default project buys as electricity.
    EXPECT_LT(w.rows()[0].values[0], w.rows()[1].values[0]);
    // The sums must rise from step to step over 0.5, 1 and 1.5. Comparing neighbours avoids fixed
    // engine figures in the test.
    EXPECT_LT(w.rows()[1].values[0], w.rows()[2].values[0]);
    EXPECT_EQ(closing, 1);
    // The closing run has been made by now, so this covers both the steps and what that run does
    // to the open project.
    EXPECT_EQ(*imageOf(openDocument().parts()), *before);
    EXPECT_EQ(project().Ps_AktuelProjectFile, path);
}

TEST_F(StudyWindows, TheMenuOpensBothStudies) {
    Grunden main;
    main.show();
    for (const char *name : {"MNUIndataParametricStudiesGenerell", "MNUIndataParametricStudiesSolar"}) {
        // The entries are made visible and enabled by hand, so that the test is about what they
        // open and not about when the menu offers them.
        main.menuAction(name)->setVisible(true);
        main.menuAction(name)->setEnabled(true);
        ASSERT_TRUE(main.menuAction(name)->isEnabled()) << name;
    }
    main.menuAction("MNUIndataParametricStudiesGenerell")->trigger();
    QApplication::processEvents();
    EXPECT_NE(qeltest::topLevel<BuildingStudyForm>("ParametricstudiesGenerell"), nullptr);
    // The first study is unloaded before the second is opened; the second is left to TearDown.
    batchWindows().buildingStudyForm().form()->Unload();
    main.menuAction("MNUIndataParametricStudiesSolar")->trigger();
    QApplication::processEvents();
    EXPECT_NE(qeltest::topLevel<HeatSupplyStudyForm>("ParametricstudiesDuduZuzo"), nullptr);
}

} // namespace

TEST_F(StudyWindows, ALongStudyChartsItsCurvesThinnedAndTablesEveryStep) {
    ASSERT_TRUE(useLanguage("English.cod"));
    BuildingStudyForm &w = showBuildingStudy(context());
    w.ctl<plat::TextBox>("ParamMax")->setText("19999");
    // From 0 to 19999 by 1 there are 20000 steps, which is below the limit of 32767 steps a study
    // can have.
    ASSERT_EQ(w.TableSize(), 20000);
    QElapsedTimer t;
    t.start();
    w.Draw_Click();
    w.waitForStudy();
    // The time is printed for information and not judged, so a slow machine does not fail the
    // test.
    std::printf("20000 steps drawn, run and shown in %lld ms\n", static_cast<long long>(t.elapsed()));
    ASSERT_EQ(table(w)->rowCount(), 20000);
    EXPECT_EQ(cell(w, 19999, 0), " 19999 ");
    EXPECT_EQ(cell(w, 19999, 1), "1999900");
    // Every 40th step and the last one: the curve keeps both ends.
    const ChartModel &m = w.findChild<plat::ChartControl *>("ParamChart")->model();
    // Every 40th of 20000 steps, from index 0 to 19960, makes 500 points, and the last step,
    // 19999, is added as number 501. The table above is not thinned.
    ASSERT_EQ(m.rowCount(), 501);
    EXPECT_EQ(m.rowLabel(2), " 40 ");
    EXPECT_EQ(m.rowLabel(501), " 19999 ");
    EXPECT_DOUBLE_EQ(m.data(501, 1), 1999900.0);
    EXPECT_EQ(w.ctl("ProgressText")->Caption(), "Done: 20000 of 20000 steps calculated");
}

// A range whose steps stop short of its maximum says where, in the window's language, while the count
// stays the single-precision one; a range that reaches its end says nothing.
TEST_F(StudyWindows, ARangeCutShortIsToldWhereItEnds) {
    // On a decimal-comma machine the step it names, and the table's steps, have the comma.
    helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{",", " "});
    for (const char *language : kLanguages) {
        ASSERT_TRUE(useLanguage(language));
        const bool sv = std::string(language) == "Svenska.cod";
        BuildingStudyForm &w = showBuildingStudy(context());
        EXPECT_EQ(w.ctl("RangeNote")->Caption(), ""); // 0 .. 10 by 1
        struct Case {
            const char *step;
            int count;
            const char *en, *sv;
        };
        // By 0.001 an exact sum would give 10001 steps, but the float sum passes 10 one step early
        // and 10000 remain. By 0.0001 the limit of 32767 steps is reached first, which has a
        // message of its own. By 2.5 the sums are exact and the note is empty.
        const Case cases[] = {
            {"0.001", 10000,
             "The study ends at 9,999411: summed in single precision, the next step lands just past the "
             "maximum "
             "10",
             "Studien slutar vid 9,999411: summerat med enkel precision hamnar nästa steg strax över "
             "maxvärdet "
             "10"},
            {"0.0001", 32767,
             "The study ends at 3,275509: a study has at most 32767 steps, and the range goes on to 10",
             "Studien slutar vid 3,275509: en studie har högst 32767 steg, och intervallet fortsätter till "
             "10"},
            {"2.5", 5, "", ""},
        };
        // The cases share one window, so the last one also shows that a note from an earlier range
        // is taken away.
        for (const Case &c : cases) {
            SCOPED_TRACE(c.step);
            w.ctl<plat::TextBox>("ParamStep")->setText(c.step);
            EXPECT_EQ(w.TableSize(), c.count);
            EXPECT_EQ(w.ctl("ProgressText")->Caption().toStdString(),
                      (sv ? "Analysen behöver " + std::to_string(c.count) + "st simuleringar"
                          : "The study needs " + std::to_string(c.count) + " simulations"));
            EXPECT_EQ(w.ctl("RangeNote")->Caption().toStdString(), sv ? c.sv : c.en);
        }
        // The step it names is the table's last.
        w.ctl<plat::TextBox>("ParamStep")->setText("0.001");
        // Row 9999 is the last of the 10000 steps. Its label has to show the same figure as the
        // note, which ties the message to the table.
        EXPECT_EQ(cell(w, 9999, 0), " 9,999411 ");
        QApplication::processEvents();
        check(w, language);
        w.Unload();
        QApplication::processEvents();
    }
}

// The chart's four curves each have a colour of their own, which the legend names.
TEST_F(StudyWindows, TheFourCurvesHaveColoursOfTheirOwnInTheLegend) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(useLanguage(language));
        BuildingStudyForm &w = showBuildingStudy(context());
        w.Draw_Click();
        w.waitForStudy();
        const ChartModel &m = w.findChild<plat::ChartControl *>("ParamChart")->model();
        EXPECT_TRUE(m.showLegend);
        ASSERT_EQ(m.columnCount(), 4);
        // Compares each pair of the four series once, six comparisons, so two curves of the same
        // colour fail with their numbers shown.
        for (int a = 1; a <= 4; ++a)
            for (int b = a + 1; b <= 4; ++b)
                EXPECT_NE(m.series(a).fillColor, m.series(b).fillColor) << a << " " << b;
        EXPECT_EQ(m.columnLabel(2), w.headings()[2]);
        QApplication::processEvents();
        check(w, language);
        w.Unload();
        QApplication::processEvents();
    }
}

// A study of the open project on the real engine, its steps on every core: the window answers while the
// steps are under way, and Stop ends the study after the steps already started. Every step waits, once
// calculated, until the test has pressed Stop.
TEST_F(StudyWindows, TheRealStudyAnswersWhileItRunsAndStopsAfterTheStepsUnderWay) {
    ASSERT_TRUE(useLanguage("English.cod"));
    StudyWindowContext c = programStudyContext(StudyWindow::Kind::Building);
    std::promise<void> pressed;
    // A shared future can be waited on by many threads at once, so a single press releases every
    // worker that stands waiting.
    const std::shared_future<void> stopPressed = pressed.get_future().share();
    // Releases the waiting workers once. The destructor does it when a failed ASSERT leaves the
    // test early; without it the workers would wait for a press that does not come. The flag is
    // needed because setting a promise twice throws.
    struct Release {
        std::promise<void> &p;
        bool done = false;
        void operator()() {
            if (!done)
                p.set_value();
            done = true;
        }
        ~Release() { (*this)(); }
    } release{pressed};
    std::atomic<int> waiting{0};
    const std::function<StudyJob(const StudyRequest &)> programPrepare = c.prepare;
    // Wraps the program's job: the calculation is the real one, but its step report first counts
    // up, then waits for the press and then goes on to the window. A worker thus holds its first
    // finished step until Stop is pressed.
    c.prepare = [&](const StudyRequest &r) -> StudyJob {
        StudyJob job = programPrepare(r);
        return
            [job, stopPressed, &waiting](const CancelToken &cancel, const std::function<void()> &stepDone) {
                return job(cancel, [&waiting, stopPressed, stepDone] {
                    ++waiting;
                    stopPressed.wait();
                    stepDone();
                });
            };
    };
    int closing = 0;
    const std::function<void()> programClosing = c.closingRun;
    c.closingRun = [&] {
        ++closing;
        programClosing();
    };
    BuildingStudyForm &w = showBuildingStudy(std::move(c));
    w.ctl<plat::TextBox>("ParamMin")->setText("0.5");
    w.ctl<plat::TextBox>("ParamMax")->setText("1.5");
    w.ctl<plat::TextBox>("ParamStep")->setText("0.0005");
    const int steps = w.TableSize();
    // From 0.5 to 1.5 by 0.0005 there are about 2000 steps, far more than a machine has cores, so
    // the study cannot be over when Stop is pressed.
    ASSERT_GT(steps, 1000);
    w.Draw_Click();
    // Serves events until a worker has finished a step and waits. The test of running() ends the
    // loop if the study stops for another reason, and the ASSERT after it then reports that.
    while (w.running() && waiting.load() == 0)
        QApplication::processEvents();
    ASSERT_TRUE(w.running());
    // The window takes the user's choices while the steps run.
    plat::ComboBox *diagram = w.ctl<plat::ComboBox>("Diagrphsel");
    diagram->setListIndex(1);
    emit diagram->activated(1);
    QApplication::processEvents();
    EXPECT_TRUE(widget(w, "Stop")->isEnabled());
    EXPECT_FALSE(widget(w, "Draw")->isEnabled());
    // Presses the button itself, since click() does nothing on a disabled one. Stop comes before
    // the release, so a freed worker finds the study cancelled when it looks for another step.
    dynamic_cast<QPushButton *>(widget(w, "Stop"))->click();
    release();
    w.waitForStudy();
    int calculated = 0;
    for (const StudyRow &r : w.rows())
        calculated += r.calculated ? 1 : 0;
    // At most one step a worker was under way when Stop was pressed.
    EXPECT_GE(calculated, 1);
    // hardware_concurrency may return 0 when the number is not known, hence the lower bound of 1.
    EXPECT_LE(calculated, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    for (const StudyRow &r : w.rows())
        if (r.calculated) {
            EXPECT_GT(r.values[0], 0) << r.error;
        }
    EXPECT_EQ(closing, 1);
    EXPECT_EQ(w.ctl("ProgressText")->Caption().toStdString(), "Stopped: " + std::to_string(calculated) +
                                                                  " of " + std::to_string(steps) +
                                                                  " steps calculated");
}
