// The energy-distribution window on a calculated default project, opened through its opener in both
// languages: its captions, its values against the result store, its copies, its page and its export.
#include "common/forms/desktop_open.h"
#include "common/forms/file_dialog.h"
#include "common/forms/window_slot.h"
#include "engine/run_fixture.h"
#include "engine/transmission_export.h"
#include "platform/qt/chart_control.h"
#include "results/forms/distribution_pie.h"
#include "results/forms/energy_distribution_window.h"
#include "results/forms/results_windows_state.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/pdf_words.h"
#include "support/qt_calculated_program.h"
#include "support/qt_captions_fit.h"
#include "support/qt_shown_chart.h"
#include "support/source_dir.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <QAbstractAxis>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QImage>
#include <QLegend>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace qel;

const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

// Takes a value already in percent and gives it one decimal and a percent sign, so callers
// multiply the ratio by 100 first: 30 of 80 is passed as 37.5 and becomes "37.5%". The captions
// are compared as text, so the rounding here has to match the window's.
std::string share(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%%", v);
    return buf;
}

// Finds the window's own chart by object name; the chart used in copy mode is a separate control
// named "Chart3". The result is null if the window has no such child.
plat::ChartControl *chartOf(plat::Form &w) {
    return w.findChild<plat::ChartControl *>("Chart");
}

// Each test gets a fresh calculation, run in the constructor before the test body starts. The
// result store and the window slot live in program-wide state rather than in the fixture, so the
// constructor replaces the store and the destructor unloads the window while the run's data still
// exists.
class EnergyDistributionWindow : public ::testing::Test {
protected:
    EnergyDistributionWindow() {
        run.program->prompt = &run.prompt;
        popt().GetAdress().Language().Dir = languageFolder.string();
        language("English.cod");
        // The store has to be in place before the run, because the inputs below carry plain
        // pointers into it. The program state owns it, and the window's values are later compared
        // with this same store.
        state().run.results = std::make_unique<ResultStore>(run.texts, run.prompt);
        RunInputs in = run.inputs();
        in.Results = state().run.results.get();
        in.Resultat = &state().run.results->Resultat();
        outcome = RunCalculation(in, *run.state, run.options);
    }
    ~EnergyDistributionWindow() override { resultsWindows().energyDistributionForm().unload(); }

    // Any file name other than "Svenska.cod" counts as English. The name is copied because the
    // argument is const and SetLanguage is handed a modifiable string.
    void language(const std::string &file) {
        popt().Language().DefinedLanguage = file == "Svenska.cod" ? "Svenska" : "English";
        std::string name = file;
        popt().Language().SetLanguage(name);
    }
    // Opens the window in the shared slot with the program's own context, then lets Qt handle
    // pending events so that layout and captions are settled before a test reads them.
    EnergyDistributionForm &opened() {
        showEnergyDistribution(resultsWindows().energyDistributionForm(), programEnergyDistributionContext());
        EnergyDistributionForm *f = resultsWindows().energyDistributionForm().form();
        EXPECT_NE(f, nullptr);
        QApplication::processEvents();
        return *f;
    }
    static void screenshot(QWidget &w, const std::string &name) { qeltest::saveShotAs(w, name); }

    qeltest::DefaultProjectRun run{0};
    RunOutcome outcome;
    qeltest::TempDir dir;
};

TEST_F(EnergyDistributionWindow, OpensThroughItsOpenerInBothLanguagesWithTheRunsShares) {
    ASSERT_NE(outcome.status, RunStatus::Failed);
    ResultatClass &R = state().run.results->Resultat();
    const double T = R.Transmission(1, 0).Ene(0), L = R.OfriVent(1).Ene(0), V = R.Vent(1).Ene(0);
    // Every share is taken of transmission, leakage and ventilation together. With 60, 20 and 20
    // the base is 100, and transmission shows "60.0%".
    const double base = T + L + V;
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        // The language is set before the window is opened, and the window is unloaded at the end
        // of each round, so the second round builds its captions anew in Swedish.
        language(file);
        EnergyDistributionForm &w = opened();
        EXPECT_EQ(w.windowTitle().toStdString(), popt().Language().Strings(7300)) << file;
        EXPECT_EQ(w.TypeData(), 1);
        EXPECT_EQ(w.ctl<plat::Label>("Totvarde", 0)->Caption().toStdString(),
                  share(100 * R.Transmission(1, 6).Ene(0) / base));
        EXPECT_EQ(w.ctl<plat::Label>("Totvarde", 4)->Caption().toStdString(), share(100 * T / base));
        EXPECT_EQ(w.ctl<plat::Label>("Totvarde", 6)->Caption().toStdString(), share(100 * V / base));
        // Comparing the list of faults with an empty list, rather than testing a flag, makes a
        // failure print the captions concerned.
        EXPECT_EQ(qeltest::captionsCut(w), std::vector<std::string>{}) << file;
        EXPECT_EQ(qeltest::textNumbersShown(w), std::vector<std::string>{}) << file;
        EXPECT_EQ(qeltest::buttonsOverButtons(w), std::vector<std::string>{}) << file;
        const std::string lang = std::string(file).substr(0, std::string(file).find('.'));
        screenshot(w, "EnergyDistribution_" + lang);
        // The detailed breakdown with day and night.
        w.ctl<plat::CheckBox>("Detail")->click();
        w.ctl<plat::CheckBox>("DayP")->click();
        QApplication::processEvents();
        // Sizes are in twips; the tolerance of 15 is one pixel at 96 dpi (1440 / 96), which
        // absorbs rounding to whole pixels.
        EXPECT_NEAR(w.Height(), 10050, 15);
        EXPECT_EQ(qeltest::captionsCut(w), std::vector<std::string>{}) << file;
        // The label indexes run against the unit numbers here: index 16 shows unit 3 and index 15
        // shows unit 4. Both are still shares of the same whole-period base, even with the day and
        // night columns on.
        EXPECT_EQ(w.ctl<plat::Label>("Totvarde", 16)->Caption().toStdString(),
                  share(100 * R.Transmission(1, 3).Ene(0) / base));
        EXPECT_EQ(w.ctl<plat::Label>("Totvarde", 15)->Caption().toStdString(),
                  share(100 * R.Transmission(1, 4).Ene(0) / base));
        screenshot(w, "EnergyDistribution_detail_" + lang);
        // The options panel in copy mode.
        w.enterCopyMode();
        w.showOptions();
        QApplication::processEvents();
        EXPECT_EQ(qeltest::captionsCut(*w.ctl<plat::Frame>("OptionScreen")), std::vector<std::string>{})
            << file;
        screenshot(w, "EnergyDistribution_options_" + lang);
        w.leaveCopyMode();
        resultsWindows().energyDistributionForm().unload();
        QApplication::processEvents();
    }
}

TEST_F(EnergyDistributionWindow, BeforeAnyRunEveryValueShowsTheStar) {
    // Replaces the store the constructor's run filled, and does so before the window opens. With
    // nothing calculated the base is zero, so no share can be formed and the rows show a star
    // instead of a quotient.
    state().run.results = std::make_unique<ResultStore>(run.texts, run.prompt);
    EnergyDistributionForm &w = opened();
    for (int r = 0; r <= 6; ++r)
        EXPECT_EQ(w.ctl<plat::Label>("Totvarde", r)->Caption().toStdString(), "*") << r;
    EXPECT_TRUE(w.distribution().baseGuarded);
}

TEST_F(EnergyDistributionWindow, TheMainWindowsMenuOpensItOnce) {
    Grunden main;
    main.show();
    QAction *entry = main.menuAction("MNUEnergyDistribution");
    ASSERT_NE(entry, nullptr);
    // Triggering a disabled QAction does nothing, so the entry is enabled by hand to make the test
    // independent of the menu's state.
    entry->setEnabled(true);
    entry->trigger();
    QApplication::processEvents();
    EnergyDistributionForm *w = resultsWindows().energyDistributionForm().form();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // Chosen again, the open window comes to the front: one instance.
    entry->trigger();
    EXPECT_EQ(resultsWindows().energyDistributionForm().form(), w);
}

TEST_F(EnergyDistributionWindow, VentilationOffAndThePartChosenInTheList) {
    EnergyDistributionForm &w = opened();
    ResultatClass &R = state().run.results->Resultat();
    w.ctl<plat::CheckBox>("Vent")->click();
    EXPECT_FALSE(w.ctl<plat::Label>("Totvarde", 6)->isVisible());
    // With ventilation off, the base shrinks to transmission and leakage, so the remaining shares
    // grow: with 60, 20 and 20, leakage goes from 20.0% to 25.0%.
    const double T = R.Transmission(1, 0).Ene(0), L = R.OfriVent(1).Ene(0);
    EXPECT_EQ(w.ctl<plat::Label>("Totvarde", 5)->Caption().toStdString(), share(100 * L / (T + L)));
    EXPECT_EQ(chartOf(w)->model().columnCount(), 5);
    // Part 2, the heat gained, through the list.
    w.ctl<plat::ComboBox>("TypeD")->setCurrentIndex(2);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal
    // is sent by hand to reach the window's handler.
    emit w.ctl<plat::ComboBox>("TypeD")->activated(2);
    EXPECT_EQ(w.TypeData(), 2);
    EXPECT_EQ(w.distribution().options.TypeData, 2);
    const double T2 = R.Transmission(2, 0).Ene(0), L2 = R.OfriVent(2).Ene(0);
    // Ventilation is still off, so the base is these two sums alone. If they come to practically
    // zero, the window is expected to show the star, and the test must not divide by them either.
    if (std::fabs(T2 + L2) > 1e-6)
        EXPECT_EQ(w.ctl<plat::Label>("Totvarde", 4)->Caption().toStdString(), share(100 * T2 / (T2 + L2)));
    else
        EXPECT_EQ(w.ctl<plat::Label>("Totvarde", 4)->Caption().toStdString(), "*");
    // The fifth series of the overview marks the windows-and-doors rows (the fourth without ventilation).
    w.ctl<plat::ComboBox>("TypeD")->setCurrentIndex(1);
    emit w.ctl<plat::ComboBox>("TypeD")->activated(1);
    // A second click turns ventilation back on. This has to come before the series is selected,
    // because the windows-and-doors series is number 5 only while ventilation is included.
    w.ctl<plat::CheckBox>("Vent")->click();
    w.selectSeries(5);
    EXPECT_EQ(w.ctl<plat::Label>("Benamning", 1)->palette().color(QPalette::Window), QColor(255, 192, 128));
    // Qt paints a child label's palette background only when autoFillBackground is set, so the
    // colour alone would not prove that the row is marked. Row 0 must stay unmarked.
    EXPECT_TRUE(w.ctl<plat::Label>("Benamning", 1)->autoFillBackground());
    EXPECT_FALSE(w.ctl<plat::Label>("Benamning", 0)->autoFillBackground());
}

TEST_F(EnergyDistributionWindow, CopiesTextAndPictureAndPrintsItsPage) {
    EnergyDistributionForm &w = opened();
    w.copyText();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), DistributionCopyText(w.distribution()));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(
        w.ctl<plat::Label>("Benamning", 0)->Caption() + "\t"));

    // The copy's legend and font size come from the options panel; leaving restores the window's size.
    const double normalHeight = w.Height();
    // Both options are set while the window is still in its normal mode, so the checks below show
    // that entering copy mode takes them over into the copy chart.
    w.ctl<plat::CheckBox>("Showlegends")->setChecked(false);
    w.ctl<plat::TextBox>("FontSizes")->setBoxText("14");
    w.enterCopyMode();
    auto *copy = w.findChild<plat::ChartControl *>("Chart3");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->model().showLegend);
    ASSERT_NE(qeltest::shownChart(*copy), nullptr);
    EXPECT_EQ(qeltest::shownChart(*copy)->legend()->font().pointSize(), 14);
    for (QAbstractAxis *axis : qeltest::shownChart(*copy)->axes())
        EXPECT_EQ(axis->labelsFont().pointSize(), 14);
    w.leaveCopyMode();
    EXPECT_NEAR(w.Height(), normalHeight, 15);
    w.ctl<plat::CheckBox>("Showlegends")->setChecked(true);

    // As a bitmap file through the program's save dialog.
    const fs::path bmp = dir / "chart.bmp";
    std::string asked;
    // Stands in for the save dialog: it notes the extension asked for and answers with the test's
    // path. It refers to local variables, so it is cleared as soon as the copy is made.
    fileDialogHook() = [&](const FileDialogRequest &r) {
        asked = r.defaultExtension;
        return bmp.string();
    };
    w.enterCopyMode();
    // The state is 1 while copy mode is open and 2 once copyGraph has run; the test enters copy
    // mode again before its next copy.
    EXPECT_EQ(w.CopyState(), 1);
    w.ctl<plat::OptionButton>("CopyOption", 2)->setChecked(true);
    w.copyGraph();
    fileDialogHook() = nullptr;
    EXPECT_EQ(asked, "BMP");
    EXPECT_EQ(w.CopyState(), 2);
    std::ifstream in(bmp, std::ios::binary);
    // Starts as zeros, so a missing or too short file fails the comparison with "BM", the
    // signature that opens a bitmap file. The length is passed below because the two characters
    // have no terminator.
    char magic[2] = {};
    in.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM");
    // As a bitmap on the clipboard.
    w.enterCopyMode();
    w.ctl<plat::OptionButton>("CopyOption", 0)->setChecked(true);
    w.copyGraph();
    // The clipboard held text from the first step, so an image here shows that this copy replaced
    // it.
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());

    // The page: title, headings and the walls row with its value.
    const QString pdf = w.mnuPrintgraph_Click();
    ASSERT_FALSE(pdf.isEmpty());
    const qeltest::PdfReadBack page = qeltest::readPdf(pdf.toStdString());
    ASSERT_TRUE(page.opened);
    EXPECT_EQ(page.pages, 1);
    // The pointer refers to a word of the page read back, so the page must outlive it. The
    // position checked next is in centimetres from the left edge.
    const qeltest::PdfWord *value = page.find(w.ctl<plat::Label>("Totvarde", 0)->Caption().toStdString());
    ASSERT_NE(value, nullptr);
    EXPECT_NEAR(value->left, 10.0, 0.1);
    // The file is kept under its own name before the original is removed.
    qeltest::keepFile(pdf.toStdString(), "energy_distribution_graph.pdf");
    fs::remove(pdf.toStdString());
}

TEST_F(EnergyDistributionWindow, TheExportRunsOnceAndWritesItsWorkbook) {
    int runs = 0;
    // The context is built by hand instead of taken from the program, so that the export run can
    // be counted and its folder chosen. Designated initialisers must follow the order in which the
    // members are declared.
    EnergyDistributionContext c{.services = programServices(),
                                .openDocument = [](const std::string &file) { openDocument(file); },
                                .result = [] { return &state().run.results->Resultat(); },
                                .runExport = [&](TransmissionExportRows &rows) -> std::optional<int> {
                                    ++runs;
                                    RunInputs in = run.inputs();
                                    in.Results = state().run.results.get();
                                    in.Resultat = &state().run.results->Resultat();
                                    // Passing the rows makes this run fill them for the export. A
                                    // failed run returns no value; otherwise the lowest
                                    // temperature class goes back with the rows.
                                    in.ClassRows = &rows;
                                    if (RunCalculation(in, *run.state, run.options).status ==
                                        RunStatus::Failed)
                                        return std::nullopt;
                                    return run.state->climate.TempClassMin[0];
                                },
                                .projectFile = [] { return std::string(); },
                                .changeStamp = [] { return 0.0; },
                                .frameInputs = [] { return PageFrameInputs{}; },
                                .language = popt().Language(),
                                .popt = popt(),
                                .desktop = programDesktop(),
                                .showTransForm = [] {}};
    // Directs the workbook to the fixture's temporary folder, and must be set before the context
    // is moved into the window.
    c.exportFolder = dir.path().string();
    std::string openedPath;
    // Catches the path that would otherwise be opened on the desktop; it is reset right after the
    // export because it refers to a local string.
    openDocumentHook() = [&](const std::string &p) { openedPath = p; };
    // A slot of the test's own, apart from the shared one the fixture unloads. Being declared
    // after the counter and the context's other locals, it is destroyed before them, so the
    // callbacks do not outlive what they refer to.
    plat::FormSlot<EnergyDistributionForm> slot;
    EnergyDistributionForm &w = slot.load(std::move(c));
    const std::string written = w.EXCEL_Click();
    openDocumentHook() = nullptr;
    EXPECT_EQ(runs, 1);
    ASSERT_FALSE(written.empty());
    EXPECT_TRUE(fs::exists(written));
    EXPECT_EQ(openedPath, written);
}

} // namespace
