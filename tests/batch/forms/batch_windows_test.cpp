// The batch windows opened through their openers over a batch table of their own: the matrix, each file
// calculated apart, a failed file marked, the time check and its correction, the combined run, the area
// total of nothing refused, Cancel; the older window's hand-over to the co-run; the result editor.
#include "batch/forms/batch_window.h"
#include "batch/forms/batch_windows_state.h"
#include "batch/forms/change_results.h"
#include "common/forms/file_dialog.h"
#include "common/forms/window_slot.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/forms/result_co_op.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/co_run.h"
#include "startup/global_objects.h"
#include "startup/main_menu_table.h"
#include "startup/open_project_files.h"
#include "startup/program_project_file_host.h"
#include "support/figures.h"
#include "support/helper_fakes.h"
#include "support/qt_calculated_program.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_co_run.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

namespace {

using namespace qel;

// The cast crosses from the control type that ctl gives to QWidget and yields null for a control
// that is not a widget. The tests use the pointer at once, so a wrong name or index ends in a
// crash and not in a failed check. Index -1 stands for a control that is not part of an array.
QWidget *widget(plat::Form &w, const char *name, int index = -1) {
    return dynamic_cast<QWidget *>(w.ctl(name, index));
}

// The language file, and the name the windows' own texts follow.
::testing::AssertionResult useLanguage(const std::string &file) {
    popt().Language().DefinedLanguage = file == "Svenska.cod" ? "Svenska" : "English";
    return qeltest::useShippedLanguage(file);
}

const char *const kLanguages[] = {"English.cod", "Svenska.cod"};

// Results with a figure per file: the energy of the radiators and its largest power.
struct FakeFiles {
    std::map<std::string, std::pair<float, float>> figures; // path -> (Wh/m², W/m²)
    float floorArea = 1000;
    std::vector<std::string> calls;
    BatchCellRun run(const std::string &path) {
        // Noted before the path is looked up, so failed files are in calls as well and a test can
        // see that each was tried once.
        calls.push_back(path);
        BatchCellRun r;
        const auto f = figures.find(path);
        // A path without figures plays the file that cannot be read. A test makes a file fail by
        // leaving it out of figures, and mends it by adding it.
        if (f == figures.end()) {
            r.error = "cannot be read";
            return r;
        }
        r.ok = true;
        r.result = ResultatClass::create(globalObjects().resultTexts);
        r.result->HeatRad().setEne(0, f->second.first);
        r.result->HeatRad().setMaxeff(0, f->second.second);
        r.floorArea = floorArea;
        r.fileId = "201901011200";
        return r;
    }
};

// Windows opened with context() work on batch, a project of the test's own, and their callbacks
// lead back to the fixture: runFile to the fake files, while the others note what they were given
// in edited, handedOver, told and the two layout counters. Tests that use programBatchContext()
// work on the open project instead.
class BatchWindows : public qeltest::CalculatedProgram {
protected:
    // The windows belong to batchWindows(), which outlives the test, and their callbacks point
    // into this fixture. They must therefore be unloaded before the fixture goes, and before the
    // base class takes down the program. The state of the newer window is kept apart from the
    // window and has to be emptied by itself.
    void TearDown() override {
        batchWindows().batchNewForm().unload();
        batchWindows().batchForm().unload();
        batchWindows().changeResultsForm().unload();
        batchWindows().batchNewForm().state = {};
        CalculatedProgram::TearDown();
    }
    BatchWindowContext context() {
        BatchWindowContext c{
            .project = batch,
            .language = popt().Language(),
            .texts = globalObjects().resultTexts,
            .services = programServices(),
            .windows = batchWindows(),
            .chooseFile = [](const std::string &) { return std::optional<std::string>("/chosen/z.qel"); },
            .runFile = [this](const std::string &p) { return files.run(p); },
            .editResult =
                [this](const ResultatRef &r, int t, int a, float area) {
                    edited = r;
                    editedT = t;
                    editedA = a;
                    editedArea = area;
                },
            .fileArea = [](const std::string &) { return 750.0f; },
            .loadLayout =
                [this] {
                    // A layout of three time zones.
                    batch.Qe_ZonAntalTime = 3;
                    batch.Qe_BatchFiler(3, 0).Time = 2;
                    ++layoutLoads;
                    return true;
                },
            .saveLayout = [this] { ++layoutSaves; },
            .coRun = [this](const CoRunBatch &b) { handedOver.push_back(b); },
            .tell = [this](const std::string &s) { told.push_back(s); }};
        return c;
    }
    // Two time zones (5 and 2 days a week) and two area zones (60 % and 40 % of the total).
    void twoByTwo() {
        batch.Qe_ZonAntalTime = 2;
        batch.Qe_ZonAntalArea = 2;
        // The sorts are left at their defaults, so a time is in days a week and an area in per
        // cent.
        batch.Qe_BatchFiler(1, 0).Time = 5;
        batch.Qe_BatchFiler(2, 0).Time = 2;
        batch.Qe_BatchFiler(0, 1).Area = 60;
        batch.Qe_BatchFiler(0, 2).Area = 40;
    }
    // Takes the user's way: the main button on the cell opens the file panel, the path is typed
    // and OK pressed. The newer window then calculates the file on a job, so the wait is needed
    // before anything is checked. A failed file does not stop choose; the test sees it in told and
    // on the cell.
    static void choose(BatchWindow &w, int t, int a, const std::string &path) {
        w.cellPressed(t, a, true);
        EXPECT_TRUE(w.ctl<plat::PictureBox>("Select_File_Box")->isVisible());
        w.ctl<plat::TextBox>("Filename")->setText(QString::fromStdString(path));
        w.OK_SFN_Click();
        w.waitForFiles();
    }
    static QString caption(BatchWindow &w, const char *name, int index = -1) {
        return w.ctl(name, index)->Caption();
    }
    std::string text(int n) { return popt().Language().Strings(n); }

    Project batch;
    FakeFiles files;
    ResultatRef edited;
    int editedT = -1, editedA = -1;
    float editedArea = -1;
    std::vector<CoRunBatch> handedOver;
    std::vector<std::string> told;
    int layoutLoads = 0, layoutSaves = 0;
};

TEST_F(BatchWindows, MatrixFilesEachRunApartAFailedFileMarkedAndTheCombinedRun) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(useLanguage(language));
        // Everything is made anew for each language. Without the emptied state the second round
        // would start with the results of the first, and the calls and messages counted below
        // would add up over both.
        batch = Project{};
        files = FakeFiles{};
        told.clear();
        edited.reset();
        batchWindows().batchNewForm().state = {};
        files.figures = {{"/p/a11.qel", {1000, 10}},
                         {"/p/a12.qel", {2000, 20}},
                         {"/p/a21.qel", {3000, 30}},
                         {"/p/a22.qel", {4000, 40}}};
        twoByTwo();
        BatchNewForm &w = showBatchNew(context());
        w.ctl<plat::TextBox>("SumArea")->setText("1000");
        w.DrawZoneMatrix();
        // Area zone a has its head at index a - 1 of "a2", time zone t at index t - 1 of "a3". The
        // cell (t, a) is the button "a1" at 10 × (t - 1) + (a - 1), so (2, 1) is number 10.
        EXPECT_EQ(caption(w, "a2", 0), "60%");
        EXPECT_EQ(caption(w, "a2", 1), "40%");
        EXPECT_EQ(caption(w, "a3", 0).toStdString(), "5" + text(290));
        EXPECT_EQ(caption(w, "a3", 1).toStdString(), "2" + text(290));
        EXPECT_TRUE(widget(w, "NotAllFile")->isVisible());

        choose(w, 1, 1, "/p/a11.qel");
        choose(w, 1, 2, "/p/a12.qel");
        // This path has no figures, so its run fails. The files after it must still be calculated,
        // and the failure is told once, with both path and reason.
        choose(w, 2, 1, "/p/broken.qel");
        choose(w, 2, 2, "/p/a22.qel");
        // Every file calculated once, each by itself, in the order chosen.
        EXPECT_EQ(files.calls,
                  (std::vector<std::string>{"/p/a11.qel", "/p/a12.qel", "/p/broken.qel", "/p/a22.qel"}));
        EXPECT_EQ(caption(w, "a1", 0).toStdString(), text(289)); // (1, 1)
        EXPECT_EQ(caption(w, "a1", 1).toStdString(), text(289)); // (1, 2)
        EXPECT_EQ(caption(w, "a1", 10), "! broken.qel");         // (2, 1)
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("/p/broken.qel"), std::string::npos);
        EXPECT_NE(told[0].find("cannot be read"), std::string::npos);
        // Percent of the given total: 600 and 400 m² in every column.
        EXPECT_FLOAT_EQ(batch.Qe_BatchFiler(1, 1).Area, 600);
        EXPECT_FLOAT_EQ(batch.Qe_BatchFiler(2, 2).Area, 400);
        EXPECT_FLOAT_EQ(batch.Qe_BatchFiler(0, 0).TotArea, 1000);

        // The combined run refuses while a cell's file failed, and names it.
        told.clear();
        w.RUN_Click();
        EXPECT_EQ(edited, nullptr);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("broken.qel"), std::string::npos);

        // A new file in the failed cell replaces the old one and takes its mark away; with that
        // the last cell has a result and the warning about missing files goes.
        choose(w, 2, 1, "/p/a21.qel");
        EXPECT_EQ(caption(w, "a1", 10).toStdString(), text(289));
        EXPECT_FALSE(widget(w, "NotAllFile")->isVisible());
        // All four files are calculated by now, so RUN has nothing to start and the combined
        // result is handed over before the call returns. Zone numbers 0 and 0 tell it apart from
        // the result of a single cell.
        w.RUN_Click();
        ASSERT_NE(edited, nullptr);
        EXPECT_EQ(editedT, 0);
        EXPECT_EQ(editedA, 0);
        // Zone 1: 0.6 × 1000 + 0.4 × 2000 = 1400; zone 2: 0.6 × 3000 + 0.4 × 4000 = 3400;
        // over the week 5/7 × 1400 + 2/7 × 3400 = 13800/7. Powers: the larger of 14 and 34.
        EXPECT_NEAR(edited->HeatRad().Ene(0), 13800.0 / 7, 0.01);
        EXPECT_NEAR(edited->HeatRad().Maxeff(0), 34, 1e-4);
        EXPECT_FLOAT_EQ(editedArea, 1000);
        ASSERT_NE(w.lastCombined(), nullptr);
        EXPECT_FLOAT_EQ(w.lastCombined()->BatchResultValue[1], 600);
        EXPECT_FLOAT_EQ(w.lastCombined()->BatchResultValue[2], 400);

        // Another button on a cell with a result hands that result over with its numbers.
        w.cellPressed(1, 2, false);
        EXPECT_EQ(editedT, 1);
        EXPECT_EQ(editedA, 2);
        EXPECT_NEAR(edited->HeatRad().Ene(0), 2000, 1e-3);

        QApplication::processEvents();
        check(w, language);
        // Cuts the ending off, so "English.cod" names its picture with "English".
        const std::string lang = std::string(language).substr(0, std::string(language).find('.'));
        w.ctl<plat::CommandButton>("Status")->click();
        EXPECT_TRUE(widget(w, "StatusW")->isVisible());
        QApplication::processEvents();
        qeltest::expectWholeCaptions(w, language);
        qeltest::saveShotAs(w, "Batch_New_status_" + lang);
        // The status list: area zone outer, time zone inner, each with its file.
        plat::ListBox *list = w.ctl<plat::ListBox>("FilesList");
        ASSERT_EQ(list->count(), 4);
        EXPECT_EQ(list->item(0)->text(), " Tid=1 Area=1 Fil: /p/a11.qel");
        EXPECT_EQ(list->item(1)->text(), " Tid=2 Area=1 Fil: /p/a21.qel");
        EXPECT_EQ(list->item(3)->text(), " Tid=2 Area=2 Fil: /p/a22.qel");
        // The zone lines are expected in Swedish under both language files, unlike the button
        // captions, which follow the language.
        EXPECT_EQ(caption(w, "TidszonDef", 0), "Tidszon 1 Tid = 5 dagar/vecka");
        EXPECT_EQ(caption(w, "AreaZonDef", 1), "Areazon 2 Area = 40 %");
        w.ctl<plat::CommandButton>("Hide")->click();
        EXPECT_FALSE(widget(w, "StatusW")->isVisible());
        // The events are run so that the closing is done with before the next language opens the
        // window again.
        w.Unload();
        QApplication::processEvents();
    }
}

TEST_F(BatchWindows, TheFailedFileIsMarkedOnItsCell) {
    ASSERT_TRUE(useLanguage("English.cod"));
    batch.Qe_ZonAntalTime = 1;
    batch.Qe_ZonAntalArea = 2;
    batch.Qe_BatchFiler(0, 1).Area = 50;
    batch.Qe_BatchFiler(0, 2).Area = 50;
    // Only the first file has figures; the second cell is bound to fail.
    files.figures = {{"/p/good.qel", {1, 1}}};
    BatchNewForm &w = showBatchNew(context());
    choose(w, 1, 1, "/p/good.qel");
    choose(w, 1, 2, "/p/missing.qel");
    plat::CommandButton *good = w.ctl<plat::CommandButton>("a1", 0);
    plat::CommandButton *bad = w.ctl<plat::CommandButton>("a1", 1);
    EXPECT_EQ(good->Caption().toStdString(), popt().Language().Strings(289));
    EXPECT_EQ(bad->Caption(), "! missing.qel");
    // The red belongs to the failed cell alone. The good cell is checked too, as a colour set for
    // the whole array would otherwise pass.
    EXPECT_TRUE(bad->styleSheet().contains("255,0,0"));
    EXPECT_FALSE(good->styleSheet().contains("255,0,0"));
    // The legend: one time zone shows each zone's share and file, the failed one with none.
    EXPECT_EQ(w.ctl("AreaLabel", 0)->Caption(), "Aearandel = 50% Filnamn = good.qel (area=1000 m²)");
    EXPECT_EQ(w.ctl("AreaLabel", 1)->Caption(), "Aearandel = 50% Ingen fil!");
    QApplication::processEvents();
    qeltest::expectWholeCaptions(w, "English.cod");
    qeltest::saveShotAs(w, "Batch_New_failed_English");
    // Another file in the same cell clears the mark.
    files.figures["/p/missing.qel"] = {2, 2};
    choose(w, 1, 2, "/p/missing.qel");
    EXPECT_EQ(bad->Caption().toStdString(), popt().Language().Strings(289));
}

TEST(JobProgressText, CountEstimateAndStop) {
    struct Case {
        int done, total;
        double seconds;
        bool stopped, swedish;
        const char *text;
    };
    // The time left: the seconds so far over the runs done, times the runs left.
    const Case cases[] = {{2, 5, 10, false, false, "File 2 of 5, about 15 s left"},
                          {1, 4, 3, true, true, "Fil 1 av 4, ca 9 s kvar (stoppad)"},
                          {0, 5, 7, false, false, "File 0 of 5"},
                          {5, 5, 7, false, true, "Fil 5 av 5"}};
    for (const Case &c : cases)
        EXPECT_EQ(progressText(c.done, c.total, c.seconds, c.stopped, c.swedish, {"Fil ", "File "}), c.text);
}

// Three area zones of one time zone, their files named in the table: RUN calculates them on the window's
// job with its progress, Stop leaves the files not started without a run, marked on their cells.
TEST_F(BatchWindows, TheFilesRunWithProgressAndStopLeavesTheRestNotRun) {
    ASSERT_TRUE(useLanguage("English.cod"));
    struct Case {
        // Has the first file's run press Stop while it is still being calculated.
        bool stopAfterFirst;
        std::size_t calls; // runs of the fake
        int progress;      // the bar's value at the end
        const char *text;  // the progress text at the end
    };
    const Case cases[] = {{false, 3, 3, "Done: 3 of 3 files calculated"},
                          {true, 1, 1, "Done: 1 of 3 files calculated (stopped)"}};
    for (const Case &c : cases) {
        batch = Project{};
        files = FakeFiles{};
        told.clear();
        edited.reset();
        batchWindows().batchNewForm().state = {};
        batch.Qe_ZonAntalTime = 1;
        batch.Qe_ZonAntalArea = 3;
        const char *paths[] = {"/p/z1.qel", "/p/z2.qel", "/p/z3.qel"};
        for (int a = 1; a <= 3; ++a) {
            batch.Qe_BatchFiler(0, a).Area = a == 1 ? 50 : 25;
            // The paths stand in the table before the window opens. Opening must not calculate
            // them, which the check on empty calls before RUN confirms.
            batch.Qe_BatchFiler(1, a).Filname = paths[a - 1];
            files.figures[paths[a - 1]] = {1000.0f * a, 10.0f * a};
        }
        // The callback below needs the window, but the window is made from the context that holds
        // the callback. The pointer is captured by reference and set once the window is there; no
        // file runs before RUN, so it is not read while null.
        BatchWindow *window = nullptr;
        BatchWindowContext context = this->context();
        context.runFile = [&](const std::string &p) {
            BatchCellRun r = files.run(p);
            // The file is run first and Stop pressed before its result is handed back, so the stop
            // falls in the middle of a run. That file still counts as done, and the two after it
            // are not started. The test on the number of calls keeps the later RUN from being
            // stopped again.
            if (c.stopAfterFirst && files.calls.size() == 1)
                window->Stop_Click();
            return r;
        };
        BatchNewForm &w = showBatchNew(context);
        window = &w;
        w.ctl<plat::TextBox>("SumArea")->setText("1000");
        w.DrawZoneMatrix();
        EXPECT_TRUE(files.calls.empty());
        w.RUN_Click();
        // The job may be at work or may already have run a file when RUN returns, so either one is
        // enough.
        EXPECT_TRUE(w.running() || !files.calls.empty());
        w.waitForFiles();
        EXPECT_FALSE(w.running());
        EXPECT_EQ(files.calls.size(), c.calls);
        auto *bar = w.findChild<QProgressBar *>("Progress");
        ASSERT_NE(bar, nullptr);
        // The bar counts the files this RUN had to calculate, not the cells of the matrix, and
        // after a stop it stays at the number done.
        EXPECT_EQ(bar->maximum(), 3);
        EXPECT_EQ(bar->value(), c.progress);
        EXPECT_EQ(caption(w, "ProgressText").toStdString(), c.text);
        EXPECT_FALSE(w.ctl<plat::CommandButton>("Stop")->isEnabled());
        if (!c.stopAfterFirst) {
            // Area zones add by their shares: 0.5 × 1000 + 0.25 × 2000 + 0.25 × 3000 = 1750, and the
            // powers alike, 0.5 × 10 + 0.25 × 20 + 0.25 × 30 = 17.5.
            ASSERT_NE(edited, nullptr);
            EXPECT_NEAR(edited->HeatRad().Ene(0), 1750, 1e-3);
            EXPECT_NEAR(edited->HeatRad().Maxeff(0), 17.5, 1e-4);
        } else {
            // No combined run over a batch that was stopped; the cells not run say so.
            EXPECT_EQ(edited, nullptr);
            EXPECT_EQ(caption(w, "a1", 0).toStdString(), text(289));
            for (int k : {1, 2}) {
                plat::CommandButton *b = w.ctl<plat::CommandButton>("a1", k);
                // Index k is area zone k + 1, so the buttons 1 and 2 must name z2.qel and z3.qel.
                // The mark looks like that of a failed file; the tool tip tells the difference.
                EXPECT_EQ(b->Caption().toStdString(), "! z" + std::to_string(k + 1) + ".qel");
                EXPECT_EQ(b->toolTip(), "Not calculated: the run was stopped");
            }
            QApplication::processEvents();
            qeltest::expectWholeCaptions(w, "English.cod");
            qeltest::saveShotAs(w, "Batch_New_stopped_English");
            // RUN again calculates only the two left, then the combined run.
            w.RUN_Click();
            w.waitForFiles();
            // The list covers both presses of RUN: z1 appears once, so its result from the stopped
            // run was kept. The progress starts over with only the two files left, "2 of 2".
            EXPECT_EQ(files.calls, (std::vector<std::string>{"/p/z1.qel", "/p/z2.qel", "/p/z3.qel"}));
            EXPECT_EQ(caption(w, "ProgressText").toStdString(), "Done: 2 of 2 files calculated");
            ASSERT_NE(edited, nullptr);
            EXPECT_NEAR(edited->HeatRad().Ene(0), 1750, 1e-3);
        }
        // The open project's table keeps its files.
        EXPECT_EQ(batch.Qe_BatchFiler(1, 3).Filname, "/p/z3.qel");
        w.Unload();
        QApplication::processEvents();
    }
}

// One wrong sum of times and what the window should offer. T is the time of the zone corrected and
// S the sum of all shares, so the zone keeps its own share and takes over what is missing to 1.
// The texts are written with a decimal point and turned into the machine's sign when compared.
struct CorrectionCase {
    float t1, t2;
    std::int16_t sort;
    int button;       // the zone corrected; 0: the button that keeps the times
    float corrected1; // hand-worked: 7 × (T/7 + 1 − S) or 100 × (T/100 + 1 − S)
    float corrected2;
    const char *head; // the corrected head, one decimal
    const char *button1, *button2;
};

TEST_F(BatchWindows, TheTimeCheckOffersTheCorrectionOfEachZone) {
    ASSERT_TRUE(useLanguage("English.cod"));
    // A machine that writes a decimal comma, so the figures tell whose format they follow.
    helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{",", " "});
    const CorrectionCase cases[] = {
        // 5 + 1 days: S = 6/7; zone 2 needs 7 × (1/7 + 1/7) = 2 days, zone 1 needs 6.
        {5, 1, 0, 2, 6.0f, 2.0f, "2.0days/week", "Change time zone 1 from 5 d/wk - 6.0 d/wk",
         "Change time zone 2 from 1 d/wk - 2.0 d/wk"},
        // 50 % + 40 %: S = 0.9; zone 1 needs 60 %, zone 2 50 %.
        {50, 40, 1, 1, 60.0f, 50.0f, "60.0%", "Change time zone 1 from 50% - 60.0%",
         "Change time zone 2 from 40% - 50.0%"},
        {5, 1, 0, 0, 6.0f, 2.0f, nullptr, "Change time zone 1 from 5 d/wk - 6.0 d/wk",
         "Change time zone 2 from 1 d/wk - 2.0 d/wk"},
    };
    for (const CorrectionCase &c : cases) {
        batch = Project{};
        batch.Qe_ZonAntalTime = 2;
        batch.Qe_ZonAntalArea = 1;
        batch.Qe_BatchFiler(1, 0).TimeSort = c.sort;
        batch.Qe_BatchFiler(1, 0).Time = c.t1;
        batch.Qe_BatchFiler(2, 0).TimeSort = c.sort;
        batch.Qe_BatchFiler(2, 0).Time = c.t2;
        BatchNewForm &w = showBatchNew(context());
        EXPECT_TRUE(w.timeSumWrong());
        // Opens the panel with one button for each time zone and one that keeps the times as they
        // are. Pressing a button changes at most one zone; the others keep their time.
        w.CheckTid_Click();
        ASSERT_TRUE(widget(w, "Korrigera")->isVisible());
        EXPECT_EQ(w.ctl("KorrigeraMode")->Caption(), "1");
        EXPECT_EQ(caption(w, "Korråtgärd", 1), qeltest::qInMachineSign(c.button1));
        EXPECT_EQ(caption(w, "Korråtgärd", 2), qeltest::qInMachineSign(c.button2));
        EXPECT_TRUE(widget(w, "Korråtgärd", 4)->isVisible()); // T + 2 keeps the times
        EXPECT_EQ(caption(w, "Korråtgärd", 4).toStdString(), text(306));
        EXPECT_FALSE(widget(w, "Korråtgärd", 3)->isVisible());
        // One picture is enough: only the first case has both a head and times in days.
        if (c.head && c.sort == 0) {
            QApplication::processEvents();
            qeltest::expectWholeCaptions(w, "English.cod");
            qeltest::saveShotAs(w, "Batch_New_correction_English");
        }
        // With two zones the keeping button is number 4, so the 0 in the table is turned into it
        // here.
        w.Korrigera_Click(c.button == 0 ? 4 : c.button);
        EXPECT_FALSE(widget(w, "Korrigera")->isVisible());
        // Holds for the keeping button too, where the shares still add up to 6/7: the choice
        // itself settles the question, not a new sum.
        EXPECT_FALSE(w.timeSumWrong());
        EXPECT_FALSE(widget(w, "Timeno")->isVisible());
        if (c.button == 1) {
            EXPECT_NEAR(batch.Qe_BatchFiler(1, 0).Time, c.corrected1, 1e-4);
        }
        if (c.button == 2) {
            EXPECT_NEAR(batch.Qe_BatchFiler(2, 0).Time, c.corrected2, 1e-4);
        }
        if (c.button == 0) {
            EXPECT_FLOAT_EQ(batch.Qe_BatchFiler(1, 0).Time, c.t1);
            EXPECT_FLOAT_EQ(batch.Qe_BatchFiler(2, 0).Time, c.t2);
        }
        // The keeping case has no head, which also keeps index c.button - 1 from becoming -1.
        if (c.head) {
            EXPECT_EQ(caption(w, "a3", c.button - 1), qeltest::qInMachineSign(c.head));
        }
        w.Unload();
        QApplication::processEvents();
    }
}

TEST_F(BatchWindows, DifferentAreasInTheTimeZonesStopTheTimeCheck) {
    ASSERT_TRUE(useLanguage("English.cod"));
    batch.Qe_ZonAntalTime = 2;
    batch.Qe_ZonAntalArea = 1;
    batch.Qe_BatchFiler(1, 0).Time = 5;
    batch.Qe_BatchFiler(2, 0).Time = 1;
    // The same area zone has 100 m² in one time zone and 120 m² in the other. The times are wrong
    // as well, 6 days of 7, but the check on the areas comes first: the message is shown and no
    // correction is offered.
    batch.Qe_BatchFiler(1, 1).TotArea = 100;
    batch.Qe_BatchFiler(2, 1).TotArea = 120;
    BatchNewForm &w = showBatchNew(context());
    w.CheckTid_Click();
    EXPECT_EQ(told, std::vector<std::string>{"Olika areror ger fel värde!"});
    EXPECT_FALSE(widget(w, "Korrigera")->isVisible());
}

TEST_F(BatchWindows, AnAreaTotalOfNothingIsRefusedAndCancelRestoresTheTable) {
    ASSERT_TRUE(useLanguage("English.cod"));
    batch.Qe_ZonAntalTime = 1;
    batch.Qe_ZonAntalArea = 2;
    // Sort 1 means square metres. The areas stay at 0, so the total, which is their sum, is 0 too,
    // and there is nothing to take shares of.
    batch.Qe_BatchFiler(0, 1).AreaSort = 1;
    batch.Qe_BatchFiler(0, 2).AreaSort = 1;
    files.figures = {{"/p/x.qel", {5, 5}}};
    // A copy taken before the window opens; Cancel must bring the table back to exactly this,
    // including the files chosen and the areas typed in between.
    const BoundedArray<BatchFileEntry, 0, 7, 0, 10> before = batch.Qe_BatchFiler;
    BatchNewForm &w = showBatchNew(context());
    choose(w, 1, 1, "/p/x.qel");
    choose(w, 1, 2, "/p/x.qel");
    // Drops what choosing the files may have told, so the one message counted below is that of
    // RUN.
    told.clear();
    w.RUN_Click();
    EXPECT_EQ(edited, nullptr);
    ASSERT_EQ(told.size(), 1u);
    // rfind from position 0 finds the text only at the very start, so this asks whether the
    // message begins with it.
    EXPECT_EQ(told[0].rfind("För liten totalarea", 0), 0u) << told[0];
    // Square metres 300 and 700: the total is their sum, the shares 0.3 and 0.7.
    w.openAreaZone(1);
    w.ctl<plat::TextBox>("Ytas")->setText("300");
    w.OK_EditArea_Click();
    w.openAreaZone(2);
    w.ctl<plat::TextBox>("Ytas")->setText("7OO"); // letters: refused, nothing stored
    w.OK_EditArea_Click();
    EXPECT_TRUE(widget(w, "EditArea")->isVisible());
    EXPECT_FLOAT_EQ(batch.Qe_BatchFiler(0, 2).Area, 0);
    w.ctl<plat::TextBox>("Ytas")->setText("700");
    // Storing the area also renews the total: with both zones in square metres it is 300 + 700 =
    // 1000, and nobody has typed it.
    w.OK_EditArea_Click();
    EXPECT_EQ(w.ctl<plat::TextBox>("SumArea")->text(), "1000");
    EXPECT_EQ(caption(w, "a2", 0), "300m²");
    EXPECT_EQ(caption(w, "a2", 1), "700m²");
    // Both files were calculated when they were chosen, so only the total stood in the way and the
    // result comes at once.
    w.RUN_Click();
    ASSERT_NE(edited, nullptr);
    EXPECT_FLOAT_EQ(editedArea, 1000);
    // 0.3 × 5 + 0.7 × 5
    EXPECT_NEAR(edited->HeatRad().Ene(0), 5, 1e-5);
    w.Cancel_Click();
    QApplication::processEvents();
    EXPECT_EQ(batch.Qe_BatchFiler, before);
    EXPECT_EQ(batch.Qe_ZonAntalArea, 2);
}

// The zone editors, the zone lines and the area total show their figures in the machine's decimal sign, and
// an unchanged OK stores the same figure again.
TEST_F(BatchWindows, TheZoneFiguresAreShownInTheMachinesDecimalSign) {
    ASSERT_TRUE(useLanguage("English.cod"));
    helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{",", " "});
    batch.Qe_ZonAntalTime = 2;
    batch.Qe_ZonAntalArea = 2;
    batch.Qe_BatchFiler(1, 0).Time = 2.5f;
    batch.Qe_BatchFiler(2, 0).Time = 4.5f;
    batch.Qe_BatchFiler(0, 1).Area = 60;
    batch.Qe_BatchFiler(0, 2).Area = 37.5f;
    BatchNewForm &w = showBatchNew(context());
    EXPECT_EQ(caption(w, "TidszonDef", 0), "Tidszon 1 Tid = 2,5 dagar/vecka");
    EXPECT_EQ(caption(w, "AreaZonDef", 1), "Areazon 2 Area = 37,5 %");
    // The area and the time editor go through the same steps, with their opening and OK methods
    // given as member pointers. stored points at the figure of zone 2 in batch, where an unchanged
    // OK must put back what it read.
    struct EditorCase {
        const char *box;
        void (BatchWindow::*open)(int);
        void (BatchWindow::*ok)();
        float *stored;
        const char *shown;
    };
    const EditorCase editors[] = {
        {"Ytas", &BatchWindow::openAreaZone, &BatchWindow::OK_EditArea_Click, &batch.Qe_BatchFiler(0, 2).Area,
         "37,5"},
        {"Tids", &BatchWindow::openTimeZone, &BatchWindow::oks_Click, &batch.Qe_BatchFiler(2, 0).Time, "4,5"},
    };
    for (const EditorCase &c : editors) {
        SCOPED_TRACE(c.box);
        const float before = *c.stored;
        (w.*c.open)(2);
        EXPECT_EQ(w.ctl<plat::TextBox>(c.box)->text(), c.shown);
        (w.*c.ok)();
        EXPECT_FLOAT_EQ(*c.stored, before);
    }
    // Zone 1 filled to 100 % beside the 37.5 % of zone 2.
    w.openAreaZone(1);
    // Fills the box with what the other zones leave of 100: 100 - 37.5 = 62.5. Nothing is stored
    // until OK.
    w.Simplef_Click();
    EXPECT_EQ(w.ctl<plat::TextBox>("Ytas")->text(), "62,5");
    w.OK_EditArea_Click();
    EXPECT_FLOAT_EQ(batch.Qe_BatchFiler(0, 1).Area, 62.5f);
    // The window is closed before batch is replaced below, since it works on that project
    // directly.
    w.Cancel_Click();
    QApplication::processEvents();

    // Square metres: the total is their sum; with one time zone each file's own area is in the legend.
    batch = Project{};
    batch.Qe_ZonAntalTime = 1;
    batch.Qe_ZonAntalArea = 2;
    batch.Qe_BatchFiler(0, 1).AreaSort = 1;
    batch.Qe_BatchFiler(0, 2).AreaSort = 1;
    // Fractions that a float holds exactly, so the sum is 1000.75 with no rounding in the text.
    batch.Qe_BatchFiler(0, 1).Area = 300.25f;
    batch.Qe_BatchFiler(0, 2).Area = 700.5f;
    files.figures = {{"/p/x.qel", {5, 5}}};
    // Each fake file reports this floor area. It belongs to the file and appears in the brackets
    // of the legend, while the 30% comes from the zone: 300.25 of 1000.75.
    files.floorArea = 1250.5f;
    BatchNewForm &m = showBatchNew(context());
    EXPECT_EQ(m.ctl<plat::TextBox>("SumArea")->text(), "1000,75");
    choose(m, 1, 1, "/p/x.qel");
    EXPECT_EQ(caption(m, "AreaLabel", 0), "Aearandel = 30% Filnamn = x.qel (area=1250,5 m²)");
    m.Cancel_Click();
    QApplication::processEvents();

    // The older window's total typed earlier.
    batch = Project{};
    twoByTwo();
    // Here the zones are in per cent, so the total cannot be their sum and is taken from the
    // table.
    batch.Qe_BatchFiler(0, 0).TotArea = 1250.5f;
    BatchForm &o = showBatch(context());
    EXPECT_EQ(o.ctl<plat::TextBox>("SumArea")->text(), "1250,5");
}

TEST_F(BatchWindows, TheZoneEditorsShowTheirCaptionsWhole) {
    for (const char *language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(useLanguage(language));
        batch = Project{};
        twoByTwo();
        BatchNewForm &w = showBatchNew(context());
        w.openAreaZone(1);
        ASSERT_TRUE(widget(w, "EditArea")->isVisible());
        // Each way of giving the area, the m² box beside the caption and clear of it.
        for (int k : {0, 1, 2}) {
            SCOPED_TRACE(k);
            auto *option = dynamic_cast<QAbstractButton *>(widget(w, "Ytsort", k));
            ASSERT_NE(option, nullptr);
            // A real click, since choosing another way may change the panel, and the captions have
            // to be whole in each of the three.
            option->click();
            QApplication::processEvents();
            qeltest::expectWholeCaptions(w, language);
            const QWidget *box = widget(w, "Ytas");
            // Where the caption ends is worked out from the font, because the widget can be wider
            // than its text. The third way is not compared with the box.
            if (k != 2) {
                EXPECT_GT(box->x(), option->x() + option->fontMetrics().horizontalAdvance(option->text()));
            }
        }
        w.Cancel_Click();
        QApplication::processEvents();
    }
}

TEST_F(BatchWindows, TheOlderWindowHandsACompleteBatchToTheCoRun) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(useLanguage(language));
        batch = Project{};
        told.clear();
        handedOver.clear();
        twoByTwo();
        BatchForm &w = showBatch(context());
        EXPECT_TRUE(widget(w, "Warning")->isVisible());
        ASSERT_NE(w.find<plat::MenuItem>("Menuk", 1), nullptr);
        EXPECT_EQ(w.ctl("Menuk", 1)->Caption(),
                  std::string(language) == "Svenska.cod" ? "Hämta från fil" : "Load from file");
        // This window has no combined run of its own; OK hands the batch on instead.
        EXPECT_FALSE(widget(w, "RUN")->isVisible());
        QApplication::processEvents();
        check(w, language);
        choose(w, 1, 1, "/p/1.qel");
        choose(w, 1, 2, "/p/2.qel");
        choose(w, 2, 2, "/p/4.qel");
        EXPECT_TRUE(files.calls.empty()); // nothing is calculated here
        // The area comes from the fileArea callback, which the fixture answers with 750, and is
        // stored with the cell when the file is chosen.
        EXPECT_FLOAT_EQ(batch.Qe_BatchFiler(1, 1).TotArea, 750);
        // Cell (2, 1) has no file yet. OK must name it by time zone 2 and area zone 1, and hand
        // nothing over.
        w.OK_Click();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], text(308) + " 2 " + text(309) + " 1 " + text(310));
        EXPECT_TRUE(handedOver.empty());
        choose(w, 2, 1, "/p/3.qel");
        // Typed with a decimal comma and stored as 1250.5 by the OK below. This must work in both
        // languages.
        w.ctl<plat::TextBox>("SumArea")->setText("1250,5");
        told.clear();
        w.OK_Click();
        ASSERT_EQ(handedOver.size(), 1u);
        EXPECT_EQ(handedOver[0].files(2, 1).Filname, "/p/3.qel");
        EXPECT_EQ(handedOver[0].timeZones, 2);
        EXPECT_FLOAT_EQ(batch.Qe_BatchFiler(0, 0).TotArea, 1250.5f);
        QApplication::processEvents();
        // After a complete hand-over the window closes itself; the slot is empty once the events
        // have run.
        EXPECT_EQ(batchWindows().batchForm().form(), nullptr);
    }
}

TEST_F(BatchWindows, TheMenusOpenTheWindowsOverTheOpenProject) {
    project().SavedChangeTime = project().Pv_ChangeTime; // nothing to save first
    for (const char *language : kLanguages) {
        ASSERT_TRUE(useLanguage(language));
        Grunden named;
        // Called directly, so the menu texts are set without showing the main window. They must
        // follow the language loaded just before.
        named.Form_Activate();
        EXPECT_EQ(named.menuAction("MNUBatch2")->text().toStdString(),
                  std::string(language) == "Svenska.cod" ? "Styrd samkörning" : "Control batch");
    }
    ASSERT_TRUE(useLanguage("English.cod"));
    Grunden main;
    main.show();
    // Kept for the check at the end: opening the batch windows must not change which file the open
    // project belongs to.
    const std::string path = project().Ps_AktuelProjectFile;
    // The advanced user's entries, and the menus above them, as the user option shows them.
    const auto table = mainMenuTable();
    // Makes an entry and each menu above it visible and enabled, climbing from parent to parent
    // until mainMenuParent gives a negative number. Qt ignores a trigger on an action that has
    // been disabled, so without this the test could pass over a window that never opened.
    const auto reach = [&](std::string_view name) {
        for (std::size_t i = 0; i < table.size(); ++i)
            if (std::string_view(table[i].name) == name)
                for (int k = static_cast<int>(i); k >= 0; k = mainMenuParent(static_cast<std::size_t>(k))) {
                    main.menuAction(static_cast<std::size_t>(k))->setVisible(true);
                    main.menuAction(static_cast<std::size_t>(k))->setEnabled(true);
                }
    };
    reach("MNUBatch2");
    main.menuAction("MNUBatch2")->trigger();
    QApplication::processEvents();
    EXPECT_NE(qeltest::topLevel<BatchNewForm>("Batch_New"), nullptr);
    reach("MNUchg");
    main.menuAction("MNUchg")->trigger();
    QApplication::processEvents();

    ASSERT_NE(qeltest::topLevel<ChangeResultsForm>("ChangeResults"), nullptr);
    EXPECT_FALSE(widget(*batchWindows().changeResultsForm().form(), "ok")->isVisible());
    main.menuAction("MNUBatch")->trigger();
    QApplication::processEvents();
    EXPECT_NE(qeltest::topLevel<BatchForm>("Batch"), nullptr);
    EXPECT_EQ(project().Ps_AktuelProjectFile, path);
}

TEST_F(BatchWindows, AZoneFileRunsInItsOwnDocumentAndTheOpenProjectStays) {
    // The open project saved as a zone file; choosing it calculates it beside the open project.
    Project &open = project();
    const std::string path = (root.path() / "zone.qel").string();
    const std::string before = open.Ps_AktuelProjectFile;
    const float floor = open.Qe_Totalyta;
    {
        // SaveProjectFile writes to the name the project bears. The name is changed for this one
        // save and put back, so that the project does not end up belonging to the zone file.
        const std::string kept = open.Ps_AktuelProjectFile;
        open.Ps_AktuelProjectFile = path;
        ASSERT_TRUE(SaveProjectFile());
        open.Ps_AktuelProjectFile = kept;
    }
    // The program's own context and not the fixture's: runFile here really reads and calculates
    // the file.
    BatchWindowContext c = programBatchContext();
    const BatchCellRun run = c.runFile(path);
    ASSERT_TRUE(run.ok) << run.error;
    // The area was noted before saving, so this shows that the run read the file written above.
    EXPECT_FLOAT_EQ(run.floorArea, floor);
    ASSERT_NE(run.result, nullptr);
    EXPECT_GT(run.result->TotalHeat().Ene(0), 0);
    EXPECT_EQ(project().Ps_AktuelProjectFile, before);
    // A file that is not there comes back as a failed run with a reason. The window needs that
    // text for its message.
    const BatchCellRun missing = c.runFile((root.path() / "none.qel").string());
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.empty());
}

TEST(ChangeResultsText, StraScalesByItsCode) {
    struct Case {
        int code;
        double value;
        const char *text;
    };
    // Codes 0 and 3 divide by 1000, 1 and 4 leave the value as it is and 2 divides by a million:
    // 50,000,000 becomes 50.000. Other codes on either side give "XXX". Three decimals are shown
    // throughout.
    const Case cases[] = {{0, 123456, "123.456"}, {1, 20, "20.000"}, {2, 50000 * 1000.0, "50.000"},
                          {3, 20000, "20.000"},   {4, 1.5, "1.500"}, {5, 1, "XXX"},
                          {-1, 1, "XXX"}};
    // The expected texts are written with a point and changed to the sign under test; "XXX" has
    // none and stays the same.
    for (const char *sign : {".", ","})
        for (const Case &c : cases)
            EXPECT_EQ(Stra(c.code, c.value, sign), qeltest::withDecimalSign(std::string(c.text), sign))
                << c.code << sign;
}

TEST_F(BatchWindows, ChangeResultsWritesBackOnlyWhatTheUserChanged) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(useLanguage(language));
        ResultatRef r = ResultatClass::create(globalObjects().resultTexts);
        r->HeatRad().setEne(0, 50000);
        // More digits than the box shows: it reads 1.235, which written back would make 1235. The
        // value must come through OK unchanged, so only boxes the user altered may be stored.
        r->HeatRad().setEne(1, 1234.5678);
        r->HeatRad().setMaxeff(0, 20);
        r->ElTotal().setEne(0, 777.7777);
        batch.Qe_ZonAntalTime = 2;
        batch.Qe_ZonAntalArea = 3;
        // The zone numbers say which cell the result belongs to, here (2, 3), and thereby where OK
        // stores the area. The boxes show Ene(0), Ene(1) and Ene(2) as total, day and night, in
        // kWh where the result holds Wh.
        ChangeResultsContext c{.result = r,
                               .ForceT = 2,
                               .ForceA = 3,
                               .area = 1000,
                               .project = batch,
                               .language = popt().Language(),
                               .services = programServices(),
                               .windows = batchWindows(),
                               .tell = [this](const std::string &s) { told.push_back(s); },
                               .saveAs = [] { ADD_FAILURE() << "this window is not saved"; }};
        told.clear();
        ChangeResultsForm &w = showChangeResults(c);
        EXPECT_EQ(w.ctl<plat::TextBox>("EnergyTotal", 0)->text(), qeltest::qInMachineSign("50.000"));
        EXPECT_EQ(w.ctl<plat::TextBox>("EnergyDay", 0)->text(), qeltest::qInMachineSign("1.235"));
        EXPECT_EQ(w.ctl<plat::TextBox>("PowerSet", 0)->text(), qeltest::qInMachineSign("20.000"));
        EXPECT_EQ(w.ctl("EnergySort", 0)->Caption(), "kWh/m2");
        EXPECT_FALSE(widget(w, "TypeOfResult", 5)->isVisible());
        QApplication::processEvents();
        check(w, language);
        // Totals for the building: 50000 Wh/m² × 1000 m² = 50 MWh, 20 W/m² × 1000 m² = 20 kW.
        w.ctl<plat::CheckBox>("Showalls")->setChecked(true);
        w.Showalls_Click();
        EXPECT_EQ(w.ctl<plat::TextBox>("EnergyTotal", 0)->text(), qeltest::qInMachineSign("50.000"));
        EXPECT_EQ(w.ctl("EnergySort", 0)->Caption(), "MWh");
        EXPECT_EQ(w.ctl<plat::TextBox>("PowerSet", 0)->text(), qeltest::qInMachineSign("20.000"));
        EXPECT_EQ(w.ctl("PowerSort", 0)->Caption(), "kW");
        // The boxes now hold figures for the whole building, while the result is kept per m². OK
        // must refuse, tell why and leave the window open.
        w.ok_Click();
        EXPECT_EQ(told, std::vector<std::string>{"välj först att visa per m2"});
        EXPECT_TRUE(w.isVisible());
        w.ctl<plat::CheckBox>("Showalls")->setChecked(false);
        w.Showalls_Click();
        // One box typed over, with a decimal comma; the others keep their figures to the last digit.
        w.ctl<plat::TextBox>("EnergyNight", 0)->setText("123,456");
        w.ctl<plat::TextBox>("totyta")->setText("1200");
        w.ok_Click();
        // 123.456 kWh/m² is stored as 123456 Wh/m². The language does not matter for the comma; it
        // is read as the decimal sign in both.
        EXPECT_FLOAT_EQ(r->HeatRad().Ene(2), 123456);
        EXPECT_FLOAT_EQ(r->HeatRad().Ene(1), 1234.5678f);
        EXPECT_FLOAT_EQ(r->ElTotal().Ene(0), 777.7777f);
        EXPECT_FLOAT_EQ(r->HeatRad().Maxeff(0), 20);
        // The area typed goes to the cell and to the project itself.
        EXPECT_FLOAT_EQ(batch.Qe_BatchFiler(2, 3).TotArea, 1200);
        EXPECT_FLOAT_EQ(batch.Qe_Totalyta, 1200);
        QApplication::processEvents();
        EXPECT_EQ(batchWindows().changeResultsForm().form(), nullptr);
        // Clears the 1200 m² stored above, so the next language does not find the expected areas
        // already in place.
        batch = Project{};
    }
}

// The area box shows the cell's area in the machine's decimal sign, on opening and on a later hand-over, and
// an OK with the box untouched keeps the area.
TEST_F(BatchWindows, ChangeResultsShowsTheAreaInTheMachinesDecimalSign) {
    ASSERT_TRUE(useLanguage("English.cod"));
    helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{",", " "});
    ResultatRef r = ResultatClass::create(globalObjects().resultTexts);
    r->HeatRad().setEne(0, 50000);
    // The project's area, the cell's area and the area handed over later are all different, so a
    // figure taken from or written to the wrong place shows up.
    batch.Qe_Totalyta = 900;
    batch.Qe_BatchFiler(1, 2).TotArea = 1250.5f;
    ChangeResultsContext c{.result = r,
                           .ForceT = 1,
                           .ForceA = 1,
                           .area = 1250.5f,
                           .project = batch,
                           .language = popt().Language(),
                           .services = programServices(),
                           .windows = batchWindows(),
                           .tell = [this](const std::string &s) { told.push_back(s); },
                           .saveAs = [] { ADD_FAILURE() << "this window is not saved"; }};
    ChangeResultsForm &w = showChangeResults(c);
    EXPECT_EQ(w.ctl<plat::TextBox>("totyta")->text(), "1250,5");
    // 50000 Wh/m² × 1250.5 m² = 62.525 MWh: the box is read as 1250.5.
    w.ctl<plat::CheckBox>("Showalls")->setChecked(true);
    w.Showalls_Click();
    EXPECT_EQ(w.ctl<plat::TextBox>("EnergyTotal", 0)->text(), "62,525");
    w.ctl<plat::CheckBox>("Showalls")->setChecked(false);
    w.Showalls_Click();
    // A second hand-over while the window is open: the same window must come back and take over
    // the new cell and area.
    c.ForceA = 2;
    c.area = 0.75f;
    ASSERT_EQ(&showChangeResults(c), &w);
    EXPECT_EQ(w.ctl<plat::TextBox>("totyta")->text(), "0,75");
    w.ok_Click();
    // The box showed 0.75 and was not touched, so OK leaves the 1250.5 of cell (1, 2) alone. The
    // area is written only when the user changed it, even where the figure shown differs from the
    // one stored.
    EXPECT_FLOAT_EQ(batch.Qe_BatchFiler(1, 2).TotArea, 1250.5f);
    EXPECT_FLOAT_EQ(batch.Qe_Totalyta, 900);
    EXPECT_FLOAT_EQ(r->HeatRad().Ene(0), 50000);
    QApplication::processEvents();
}

} // namespace

namespace {

TEST_F(BatchWindows, TheCoRunWindowOpensTheOlderWindowForANewCoRun) {
    // With no co-run given the context is that of a new one. Only its callback is used here, so
    // the co-run window itself is not opened.
    ResultCoOpContext c = programResultCoOpContext(std::nullopt);
    c.showBatch();
    QApplication::processEvents();
    BatchForm *w = qeltest::topLevel<BatchForm>("Batch");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->kind(), BatchWindow::Kind::Older);
}

} // namespace

namespace {

TEST_F(BatchWindows, SaveAsWritesTheProjectUnderTheChosenNameAndKeepsItsOwn) {
    const std::string target = (root.path() / "edited.qel").string();
    std::string asked;
    // Stands in for the file dialog. It answers a request to save with the target and any other
    // with an empty name, and keeps the title asked for. It refers to locals of this test and is
    // shared by the program, so it is emptied right after use.
    fileDialogHook() = [&](const FileDialogRequest &r) {
        asked = r.title;
        return r.save ? target : std::string();
    };
    const std::string own = project().Ps_AktuelProjectFile;
    // Zone numbers 0 and 0: the result is edited for the open project and not for a cell of the
    // matrix.
    ChangeResultsContext c = programChangeResultsContext(ResultatClass::create(globalObjects().resultTexts),
                                                         0, 0, project().Qe_Totalyta);
    ChangeResultsForm &w = showChangeResults(c);
    w.ctl<plat::TextBox>("totyta")->setText("321");
    w.SaveAs_Click();
    fileDialogHook() = {};
    EXPECT_EQ(asked, popt().Language().Strings(216));
    EXPECT_TRUE(std::filesystem::is_regular_file(target));
    // Only the file written bears the chosen name; the open project keeps its own, although it has
    // taken over the new area.
    EXPECT_EQ(project().Ps_AktuelProjectFile, own);
    EXPECT_FLOAT_EQ(project().Qe_Totalyta, 321);
    // The file holds the area taken over.
    BatchWindowContext b = programBatchContext();
    // Read through the program's fileArea, which finds the area in the file and not in the open
    // project.
    const std::optional<float> area = b.fileArea(target);
    ASSERT_TRUE(area.has_value());
    EXPECT_FLOAT_EQ(*area, 321);
}

} // namespace

namespace {

TEST_F(BatchWindows, TheOlderWindowsMenuLoadsALayoutIntoTheOpenWindow) {
    ASSERT_TRUE(useLanguage("English.cod"));
    twoByTwo();
    BatchForm &w = showBatch(context());
    // With two time zones the third column is there but hidden. It is checked before loading, so
    // that its showing afterwards comes from the layout.
    EXPECT_FALSE(widget(w, "a3", 2)->isVisible());
    w.ctl<plat::MenuItem>("Menuk", 1)->trigger();
    EXPECT_EQ(layoutLoads, 1);
    // The matrix follows at once: a third column, its head 2 days.
    EXPECT_TRUE(widget(w, "a3", 2)->isVisible());
    EXPECT_EQ(caption(w, "a3", 2).toStdString(), "2" + text(290));
    // Time zone 3, area zone 1: 10 × 2 + 0 = 20.
    EXPECT_TRUE(widget(w, "a1", 20)->isVisible());
    EXPECT_TRUE(w.timeSumWrong()); // 5 + 2 + 2 days: 9/7 of the week
    EXPECT_NEAR(w.timeShareSum(), 9.0 / 7, 1e-6);
    // Entry 0 of the menu saves the layout, entry 1 loads it.
    w.ctl<plat::MenuItem>("Menuk", 0)->trigger();
    EXPECT_EQ(layoutSaves, 1);
}

} // namespace

namespace {

TEST_F(BatchWindows, AfterAvbrytTheWindowsMenuSavesNoLayoutOfAProjectWithoutFiles) {
    ASSERT_TRUE(useLanguage("Svenska.cod"));
    // The open project names no zone file; the files chosen in the window are dropped by Avbryt.
    Project &open = project();
    open.Qe_ZonAntalTime = 1;
    open.Qe_ZonAntalArea = 2;
    open.Qe_BatchFiler = {};
    const std::string saved = (root.path() / "layout.qes").string();
    // The program's own host, with only its dialog replaced. The dialog would give a usable path,
    // so a save that went ahead would leave a file behind; the count and the missing file together
    // show that it was stopped earlier.
    auto host = std::make_shared<ProgramProjectFileHost>();
    int dialogs = 0;
    host->fileDialog = [&](const SaveDialogRequest &, bool) -> std::optional<std::string> {
        ++dialogs;
        return saved;
    };
    const std::shared_ptr<ProjectFileHost> before = projectFileGlobals().host;
    projectFileGlobals().host = host;
    // The table and the menu work on the open project, as in the program, while running, measuring
    // and choosing files come from the fixture. The zone files named below therefore need not
    // exist.
    const auto windowContext = [this] {
        BatchWindowContext c = programBatchContext();
        const BatchWindowContext own = context();
        c.runFile = own.runFile;
        c.fileArea = own.fileArea;
        c.chooseFile = own.chooseFile;
        return c;
    };
    files.figures = {{"/p/x.qel", {5, 5}}};
    {
        BatchForm &w = showBatch(windowContext());
        choose(w, 1, 1, "/p/x.qel");
        choose(w, 1, 2, "/p/x.qel");
        // Makes sure the choice did reach the open project, so that the empty names after Avbryt
        // mean they were taken back.
        ASSERT_EQ(open.Qe_BatchFiler(1, 2).Filname, "/p/x.qel");
        w.Cancel_Click();
        QApplication::processEvents();
    }
    EXPECT_TRUE(open.Qe_BatchFiler(1, 1).Filname.empty());
    // Messages asked so far; the test wants exactly one more, so earlier ones must not count.
    const std::size_t asked = prompt.asked().size();
    BatchForm &w = showBatch(windowContext());
    // The table has zones but no file names. The menu must refuse with the message before it asks
    // for a name.
    w.ctl<plat::MenuItem>("Menuk", 0)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(std::filesystem::exists(saved));
    ASSERT_EQ(prompt.asked().size(), asked + 1);
    EXPECT_EQ(prompt.asked().back().text, kEmptyBatchLayout);
    w.Cancel_Click();
    QApplication::processEvents();
    // The host is shared by the whole program and refers to locals of this test, so the former one
    // is put back.
    projectFileGlobals().host = before;
}

} // namespace

namespace {

// The older window as File > Co-run opens it, in both languages: a typed path that names no file is told
// ("No File: " and the path) and chosen for no zone: the zone's button stays empty, the window still says
// not every file is chosen and the panel stays open with the typed path. A file that is there makes the
// button read "file selected"; a missing path typed over it afterwards leaves that file and its area.
TEST_F(BatchWindows, TheOlderWindowsZoneButtonShowsAFileChosenOnlyForAFileThatIsThere) {
    const std::string there = (root.path() / "zone.qel").string();
    // The bytes are written directly, so the open project's name is not touched. The stream is a
    // temporary and closes at the end of the statement, which makes the file complete before it is
    // read.
    std::ofstream(there, std::ios::binary) << ProjectFileBytes(openDocument().parts(), there);
    const float thereArea = project().Qe_Totalyta;
    const std::string missing = (root.path() / "gone.qel").string();
    for (const char *language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(useLanguage(language));
        Project &open = project();
        // Set again for each language, so both rounds start from two zones without files.
        open.Qe_ZonAntalTime = 1;
        open.Qe_ZonAntalArea = 2;
        open.Qe_BatchFiler = {};
        open.Qe_BatchFiler(0, 1).AreaSort = 1;
        open.Qe_BatchFiler(0, 1).Area = 300;
        open.Qe_BatchFiler(0, 2).AreaSort = 1;
        open.Qe_BatchFiler(0, 2).Area = 700;
        BatchForm &w = showBatch(programBatchContext());
        // Like choose(), but without a check on the panel or a wait for a job, since this window
        // calculates nothing. Pressing the cell again also covers the case where the panel is
        // still open from the refused path.
        const auto type = [&](int a, const std::string &path) {
            w.cellPressed(1, a, true);
            w.ctl<plat::TextBox>("Filename")->setText(QString::fromStdString(path));
            w.OK_SFN_Click();
            QApplication::processEvents();
        };

        // The count is taken before each attempt, because the messages of the earlier ones and of
        // the other language stay in the list.
        std::size_t asked = prompt.asked().size();
        type(1, missing);
        ASSERT_EQ(prompt.asked().size(), asked + 1);
        EXPECT_EQ(prompt.asked().back().text, "No File: " + missing);
        EXPECT_EQ(caption(w, "a1", 0), QString()) << "no file was chosen";
        EXPECT_TRUE(open.Qe_BatchFiler(1, 1).Filname.empty());
        EXPECT_TRUE(widget(w, "NotAllFile")->isVisible());
        EXPECT_TRUE(widget(w, "Select_File_Box")->isVisible()) << "the path stays to be mended";
        EXPECT_EQ(w.ctl<plat::TextBox>("Filename")->text().toStdString(), missing);

        // The panel still holds the refused path; the good one typed over it is accepted, stored
        // with the file's own area, and closes the panel.
        type(1, there);
        EXPECT_EQ(caption(w, "a1", 0).toStdString(), text(289));
        EXPECT_EQ(open.Qe_BatchFiler(1, 1).Filname, there);
        EXPECT_FLOAT_EQ(open.Qe_BatchFiler(1, 1).TotArea, thereArea);
        EXPECT_FALSE(widget(w, "Select_File_Box")->isVisible());

        asked = prompt.asked().size();
        type(1, missing);
        ASSERT_EQ(prompt.asked().size(), asked + 1);
        EXPECT_EQ(caption(w, "a1", 0).toStdString(), text(289));
        // The second refusal must change neither name nor area. A window that stored the path
        // before looking for the file would fail here, even if the button still read as before.
        EXPECT_EQ(open.Qe_BatchFiler(1, 1).Filname, there);
        EXPECT_FLOAT_EQ(open.Qe_BatchFiler(1, 1).TotArea, thereArea);
        EXPECT_EQ(caption(w, "a1", 1), QString()) << "the other zone has no file";
        // Drops the file chosen in this round, so the next language opens the window over the same
        // table.
        w.Cancel_Click();
        QApplication::processEvents();
    }
}

} // namespace
