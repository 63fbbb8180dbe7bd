// The program started without a display on its shipped data: the default project's run shown in the
// results window, a recalculation after an input change, and a failed run that keeps the last figures.
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_results.h"

#include "common/forms/file_dialog.h"
#include "engine/run_driver.h"
#include "heatsupply/heat_supply_globals.h"
#include "platform/folders.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/form_controls.h"
#include "platform/registry_store.h"
#include "project/project_model.h"
#include "results/forms/results_windows_state.h"
#include "results/result_exports.h"
#include "results/result_rows.h"
#include "results/result_store.h"
#include "results/result_table.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/init_program.h"
#include "startup/main_menu_table.h"
#include "startup/main_module_globals.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "startup/startup_sequence.h"
#include "startup/welcome_choice.h"
#include "support/figures.h"
#include "support/pdf_words.h"
#include "support/qt_captions_fit.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "support/told_where.h"
#include "ui/forms/grunden.h"
#include "ui/forms/option_form.h"
#include "ui/forms/program_windows.h"
#include "ui/forms/program_windows_state.h"
#include "ui/forms/welcome_panel.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

namespace fs = std::filesystem;
using namespace qel;

class ProgramResults : public ::testing::Test {
protected:
    void SetUp() override {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        prompt.okBoxesAnswerThemselves();
        ASSERT_TRUE(qeltest::useShippedDataInEnglish(root.path()));
        qel::ProgramSettings &s = qel::popt();
        InitProgram();
        ASSERT_TRUE(initProgram().completed);
        // The energy table in kWh/m² with one decimal.
        s.Precentation_Mode_G = 1;
        s.Precentation_Mode_D = 1;
        s.StaplesPropESort = 1;
        s.ResDecimals = 1;
    }
    void TearDown() override {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != mainWindow.get())
                top->close();
        mainWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static std::string cell(ResultsWindow &w, const char *name, int index) {
        return w.ctl<plat::Label>(name, index)->Caption().toStdString();
    }
    // Row i's day, night and whole-day energy as the result store holds it, kWh/m² to one decimal.
    static std::map<int, std::array<std::string, 3>> storeFigures() {
        std::map<int, std::array<std::string, 3>> rows;
        ResultatClass &r = programResultStore()->Resultat();
        for (const std::int16_t i : {0, 1, 2, 6, 7}) {
            std::int16_t group = 0;
            const FysikalClass *c = GetObject(r, i, group);
            for (int part : {1, 2, 0})
                rows[i][part == 0 ? 2 : part - 1] = oneDecimal(c->Ene(part) / 1000.0);
        }
        return rows;
    }
    static std::map<int, std::array<std::string, 3>> windowFigures(ResultsWindow &w) {
        std::map<int, std::array<std::string, 3>> rows;
        for (const std::int16_t i : {0, 1, 2, 6, 7})
            rows[i] = {cell(w, "Resdag_E", i), cell(w, "Resnatt_E", i), cell(w, "Restot_E", i)};
        return rows;
    }
    static std::string oneDecimal(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", v);
        std::string text = buf;
        if (const auto dot = text.find('.'); dot != std::string::npos)
            text.replace(dot, 1, machineDecimalSign());
        return text;
    }
    void grab(QWidget &widget, const std::string &name) {
        const fs::path png = root.path() / (name + ".png");
        ASSERT_TRUE(widget.grab().save(QString::fromStdString(png.string())));
        qeltest::keepFile(png, png.filename().string());
    }

    qeltest::TempDir root;
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    std::unique_ptr<Grunden> mainWindow;
};

TEST_F(ProgramResults, TheDefaultProjectsRunIsShownAndFollowsEveryRun) {
    mainWindow = std::make_unique<Grunden>();
    installProgramWindows(mainWindow.get());
    mainWindow->resize(1280, 900);
    mainWindow->show();
    // The start-up's run of the default project is shown as soon as the results window is installed.
    ASSERT_NE(calculationRun().lastOutcome(), nullptr);
    installProgramResults();
    QApplication::processEvents();
    ResultsWindow &w = programResultsWindow();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(w.ctl("RunReason")->asWidget()->isVisible());
    const auto first = storeFigures();
    EXPECT_EQ(windowFigures(w), first);
    EXPECT_NE(first.at(0)[2], oneDecimal(0)) << "the default project needs heating";
    grab(*mainWindow, "main_window");
    grab(w, "results_window");
    // The duration curves read the hours per outdoor temperature class of the run.
    EXPECT_GT(w.state().source->duration[0].total, 0.0f);
    w.TypeOfDurSel_Click(0, false);
    QApplication::processEvents();
    grab(w, "results_window_duration");
    w.ViewEnergyStapleSelect_Click();

    // Twice the floor area changes the figures per m²: the next run's figures replace the shown ones.
    Project &p = project();
    const float area = p.Qe_Totalyta;
    p.Qe_Totalyta = area * 2;
    CalculateOpenProject({.startedFrom = "test"});
    QApplication::processEvents();
    const auto second = storeFigures();
    EXPECT_NE(second, first);
    EXPECT_EQ(windowFigures(w), second);

    // No floor area: the run fails, the window keeps the last good figures and tells why.
    p.Qe_Totalyta = 0;
    EXPECT_EQ(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    QApplication::processEvents();
    EXPECT_EQ(windowFigures(w), second);
    auto *reason = w.ctl<plat::Label>("RunReason");
    EXPECT_TRUE(reason->isVisible());
    EXPECT_FALSE(reason->Caption().isEmpty());

    // The main window's power-bar entry switches the view, and the next good run keeps it.
    p.Qe_Totalyta = area;
    QAction *power = mainWindow->menuAction("MNUDispPower");
    ASSERT_NE(power, nullptr);
    ASSERT_TRUE(power->isEnabled());
    power->trigger();
    QApplication::processEvents();
    const std::int32_t powerView = w.state().source->settings.Precentation_Mode_G;
    EXPECT_NE(powerView, 1);
    CalculateOpenProject({.startedFrom = "test"});
    QApplication::processEvents();
    EXPECT_EQ(w.state().source->settings.Precentation_Mode_G, powerView);
    EXPECT_FALSE(reason->isVisible());
}

// A lowest allowed temperature the run cannot use (a file's -1 °C, kept as read): the run is refused
// naming the boxes that hold it as their windows caption them, and the window marks its figures as the
// last good run's.
TEST_F(ProgramResults, ARefusedValueIsNamedByItsWindowsAndTheShownFiguresAreMarked) {
    mainWindow = std::make_unique<Grunden>();
    installProgramWindows(mainWindow.get());
    mainWindow->show();
    installProgramResults();
    QApplication::processEvents();
    ResultsWindow &w = programResultsWindow();
    const auto good = storeFigures();
    ASSERT_EQ(windowFigures(w), good);

    project().Lv_MinTillatenTemp(1, 1) = -1;
    const RunOutcome &out = CalculateOpenProject({.startedFrom = "test"});
    ASSERT_EQ(out.status, RunStatus::Failed);
    QApplication::processEvents();
    EXPECT_EQ(windowFigures(w), good) << "the last good figures stay, marked";
    auto *reason = w.ctl<plat::Label>("RunReason");
    EXPECT_TRUE(reason->isVisible());
    const std::string told = reason->Caption().toStdString();
    // The indoor-temperature window's caption and label are its own in every language.
    const char *klomat = "Temperaturer på inneklimat \u2013 Lägsta tillåtna temperatur";
    for (const char *named :
         {klomat, "Klimathållningssystem \u2013 Lowest allowed", "Lv_MinTillatenTemp(1, 1) = -1 [0, 50] °C"})
        EXPECT_NE(told.find(named), std::string::npos) << named << " not in: " << told;
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_NE(prompt.asked().back().text.find(klomat), std::string::npos) << prompt.asked().back().text;
}

// A first run that fails still finds the window titled and captioned in the chosen language.
TEST_F(ProgramResults, AFailedFirstRunShowsTheWindowInTheChosenLanguage) {
    mainWindow = std::make_unique<Grunden>();
    installProgramWindows(mainWindow.get());
    mainWindow->show();
    project().Qe_Totalyta = 0;
    ASSERT_EQ(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    installProgramResults();
    QApplication::processEvents();
    ResultsWindow &w = programResultsWindow();
    ASSERT_FALSE(w.state().source) << "no run has completed";
    const Language &texts = popt().Language();
    EXPECT_EQ(cell(w, "fork", 14), texts.Strings(481));
    EXPECT_EQ(cell(w, "Desc_E", 7), texts.Strings(879));
    const fs::path languages = root.path() / "Language";
    auto swedish = qeltest::textsOnlyIn(languages / "Svenska.cod", languages / "English.cod");
    // The group heading is the window's design text until a completed run names the quantity.
    swedish.erase(QStringLiteral("Energi"));
    EXPECT_EQ(qeltest::captionsAmong(w, swedish), std::vector<std::string>{});
}

// Runs while nobody can see the results window (the start before it shows the main window, or the
// welcome panel over the main window's client area) wait in the window's state: the window is made when
// the panel goes, through the panel's own choice, and shows the last run's figures, title and export.
class ResultsOutOfSight : public ProgramResults, public ::testing::WithParamInterface<bool> {};

TEST_P(ResultsOutOfSight, TheWindowMadeWhenSeenShowsTheLastRun) {
    const bool beforeMainWindow = GetParam();
    mainWindow = std::make_unique<Grunden>();
    installProgramWindows(mainWindow.get());
    mainWindow->resize(1280, 900);
    StartSequenceGlobals &start = startSequence();
    // The panel stays for a choice unless its last choice is used at every start.
    popt().Precentation_Mode_Select = beforeMainWindow ? 1 : 0;
    if (beforeMainWindow) {
        start.step = 80; // the start's first calculations
    } else {
        mainWindow->show();
        mainModule().WelcomeState = kWelcomeStarting;
        showWelcome(*mainWindow, {popt(), mainModule().WelcomeState});
        ASSERT_TRUE(programWindows().welcome().form()->isVisible());
    }
    ASSERT_NE(calculationRun().lastOutcome(), nullptr);
    installProgramResults();
    const auto first = storeFigures();
    Project &p = project();
    const float area = p.Qe_Totalyta;
    p.Qe_Totalyta = area * 2;
    ASSERT_EQ(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Completed);
    const auto last = storeFigures();
    ASSERT_NE(last, first);
    // A failed run leaves the last good figures, with its reason.
    p.Qe_Totalyta = 0;
    ASSERT_EQ(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    setResultsCaption(QStringLiteral("Kontor B"));
    QApplication::processEvents();
    EXPECT_EQ(resultsWindows().resultsWindow().form(), nullptr) << "made for nobody to see";

    if (beforeMainWindow) {
        start.step = 100;
        start.StartCompleted = vb::vbTrue;
        mainWindow->show();
        mainModule().WelcomeState = kWelcomeStarting;
        showWelcome(*mainWindow, {popt(), mainModule().WelcomeState});
    } else {
        programWindows().welcome().form()->PrecentationMode(3)->click(); // energy bars with their table
    }
    QApplication::processEvents();
    ResultsWindow *w = resultsWindows().resultsWindow().form();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(windowFigures(*w), last);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kontor B"));
    auto *reason = w->ctl<plat::Label>("RunReason");
    EXPECT_TRUE(reason->isVisible());
    EXPECT_FALSE(reason->Caption().isEmpty());
    // The text export reads the last good run's whole-day heating.
    EXPECT_NE(w->OUT_Text().find(last.at(0)[2]), std::string::npos) << w->OUT_Text();

    // The next run goes to the window at once.
    p.Qe_Totalyta = area;
    ASSERT_EQ(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Completed);
    QApplication::processEvents();
    EXPECT_EQ(windowFigures(*w), storeFigures());
    EXPECT_FALSE(reason->isVisible());
    start = StartSequenceGlobals{};
}

INSTANTIATE_TEST_SUITE_P(Hidden, ResultsOutOfSight, ::testing::Values(true, false), [](const auto &info) {
    return info.param ? "BeforeTheMainWindow" : "UnderTheWelcomePanel";
});

TEST_F(ProgramResults, TheStartTemplateNamesTheStateUntilTheInputChanges) {
    mainWindow = std::make_unique<Grunden>();
    installProgramWindows(mainWindow.get());
    mainWindow->show();
    StartSequenceGlobals &start = startSequence();
    start.StartProjectKind = 1; // template 1, read from its file
    start.StartProjectStamp = project().Pv_ChangeTime;
    start.StartProjectName = "Kontor A";
    installProgramResults();
    QApplication::processEvents();
    ResultsWindow &w = programResultsWindow();
    EXPECT_NE(cell(w, "Text2", 0).find("Kontor A"), std::string::npos);

    project().Pv_ChangeTime = start.StartProjectStamp + 1;
    CalculateOpenProject({.startedFrom = "test"});
    QApplication::processEvents();
    EXPECT_EQ(cell(w, "Text2", 0).find("Kontor A"), std::string::npos)
        << "the input has changed since the start";
    start = StartSequenceGlobals{};
}

TEST_F(ProgramResults, TheMainMenuExportsTheShownResultsToASpreadsheet) {
    mainWindow = std::make_unique<Grunden>();
    installProgramWindows(mainWindow.get());
    mainWindow->show();
    installProgramResults();
    QApplication::processEvents();
    const fs::path sheet = root.path() / "results.xlsx";
    fs::path answer;
    fileDialogHook() = [&](const FileDialogRequest &) { return answer.string(); };
    QAction *excel = mainWindow->menuAction("MNUExportExcel");
    ASSERT_TRUE(excel->isEnabled());

    // A cancelled dialog writes nothing.
    excel->trigger();
    EXPECT_FALSE(fs::exists(sheet));

    answer = sheet;
    excel->trigger();
    ASSERT_TRUE(fs::exists(sheet));
    // A zip archive, as a spreadsheet file is.
    std::ifstream in(sheet, std::ios::binary);
    char magic[2] = {};
    in.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "PK");
    fileDialogHook() = nullptr;
}

// The cells of the energy table the window shows, each with its place in the window.
std::vector<std::pair<std::string, QRect>> tableCells(ResultsWindow &w) {
    std::vector<std::pair<std::string, QRect>> out;
    for (const char *name : {"Desc_E", "HelpE", "Resdag_E", "Resnatt_E", "Restot_E"})
        for (std::int16_t i : kEnergyTableOrder) {
            QWidget *c = w.ctl(name, i)->asWidget();
            if (c->isVisibleTo(&w))
                out.emplace_back(std::string(name) + "_" + std::to_string(i),
                                 QRect(c->mapTo(&w, QPoint(0, 0)), c->size()));
        }
    return out;
}

QRect placeIn(ResultsWindow &w, const char *name, int index = -1) {
    QWidget *c = w.ctl(name, index)->asWidget();
    return QRect(c->mapTo(&w, QPoint(0, 0)), c->size());
}

// Pixels of a drawn curve: neither the white ground, the black frame and texts nor the grey grid.
int curvePixels(const QImage &image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() != c.green() || c.green() != c.blue();
        }
    return n;
}

TEST_F(ProgramResults, ADefaultProjectIsShownWithBarsCurvesAndTableAtTwoSizes) {
    mainWindow = std::make_unique<Grunden>();
    installProgramWindows(mainWindow.get());
    mainWindow->resize(1400, 1000);
    mainWindow->show();
    installProgramResults();
    QApplication::processEvents();
    ResultsWindow &w = programResultsWindow();

    // Every row the table shows holds the result store's figures, day, night and whole day. Rows below the
    // table's height (district cooling when there is none) are out of sight.
    ResultatClass &r = programResultStore()->Resultat();
    const QRect table = placeIn(w, "EnergiInSiff");
    int compared = 0;
    for (const std::int16_t i : kEnergyTableOrder) {
        if (!w.ctl("Restot_E", i)->asWidget()->isVisibleTo(&w) || !table.contains(placeIn(w, "Restot_E", i)))
            continue;
        std::int16_t group = 0;
        const FysikalClass *c = GetObject(r, i, group);
        ASSERT_NE(c, nullptr) << i;
        const std::array<std::string, 3> store = {
            oneDecimal(c->Ene(1) / 1000.0), oneDecimal(c->Ene(2) / 1000.0), oneDecimal(c->Ene(0) / 1000.0)};
        const std::array<std::string, 3> shown = {cell(w, "Resdag_E", i), cell(w, "Resnatt_E", i),
                                                  cell(w, "Restot_E", i)};
        EXPECT_EQ(shown, store) << "row " << i;
        ++compared;
    }
    EXPECT_GE(compared, 18);

    for (const QSize size : {QSize(1280, 860), QSize(980, 680)}) {
        const std::string tag = std::to_string(size.width());
        w.resize(size);
        QApplication::processEvents();

        // Bars beside the table.
        w.ViewEnergyStapleSelect_Click();
        QApplication::processEvents();
        const auto cells = tableCells(w);
        for (size_t a = 0; a < cells.size(); ++a)
            for (size_t b = a + 1; b < cells.size(); ++b)
                EXPECT_FALSE(cells[a].second.intersects(cells[b].second))
                    << cells[a].first << " and " << cells[b].first << " at " << tag;
        ASSERT_TRUE(w.chart()->isVisibleTo(&w));
        EXPECT_GE(w.chart()->model().rowCount(), 1);
        EXPECT_GE(w.chart()->model().columnCount(), 2) << "heating and electricity at least";
        EXPECT_FALSE(placeIn(w, "ViewResInSiff").intersects(placeIn(w, "ChartHolder"))) << tag;
        EXPECT_TRUE(w.rect().contains(placeIn(w, "ChartHolder"))) << tag;
        grab(w, "program_bars_" + tag);

        // Duration curves of three kinds beside the table: two boxes, one above the other, each with curves.
        for (const std::int16_t kind : {-1, 1, -2}) {
            w.showDurationKind(kind);
            QApplication::processEvents();
            EXPECT_EQ(w.state().source->settings.Precentation_Mode_G, 3);
            const QRect first = placeIn(w, "Varak", 1), second = placeIn(w, "Varak", 2);
            ASSERT_TRUE(w.ctl("Varak", 1)->asWidget()->isVisibleTo(&w));
            EXPECT_FALSE(first.intersects(second)) << kind << " at " << tag;
            for (const QRect &box : {first, second}) {
                EXPECT_FALSE(placeIn(w, "ViewResInSiff").intersects(box)) << kind << " at " << tag;
                EXPECT_GE(box.width(), 300) << kind << " at " << tag;
            }
            for (int i : {1, 2})
                EXPECT_GT(curvePixels(w.ctl<plat::PictureBox>("Varak", i)->image()), 200)
                    << "kind " << kind << " box " << i << " at " << tag;
            grab(w, "program_duration_" + std::to_string(kind) + "_" + tag);
        }

        // The heat supply's units in the supply view.
        w.ViewSystemSelect_Click();
        QApplication::processEvents();
        ASSERT_TRUE(w.ctl("EnergySupplyInSiff")->asWidget()->isVisibleTo(&w));
        const auto &units = w.state().source->heatSupply.units;
        ASSERT_FALSE(units.empty());
        bool named = false;
        for (QLabel *l : w.findChild<QWidget *>("SupplyGrid")->findChildren<QLabel *>())
            named = named || l->text().toStdString() == units.front().Name;
        EXPECT_TRUE(named) << units.front().Name;
        const QRect supply = placeIn(w, "EnergySupplyInSiff");
        EXPECT_FALSE(placeIn(w, "Text2", 0).intersects(supply)) << tag;
        const QRect grid(w.findChild<QWidget *>("SupplyGrid")->mapTo(&w, QPoint(0, 0)),
                         w.findChild<QWidget *>("SupplyGrid")->size());
        for (int i = 1; i <= 3; ++i) {
            const QRect graf = placeIn(w, "Graf", i);
            EXPECT_TRUE(supply.contains(graf)) << i << " at " << tag;
            EXPECT_FALSE(graf.intersects(grid)) << i << " at " << tag;
            if (i < 3) {
                EXPECT_FALSE(graf.intersects(placeIn(w, "Graf", i + 1))) << i << " at " << tag;
            }
        }
        EXPECT_TRUE(supply.contains(grid)) << tag;
        EXPECT_FALSE(supply.intersects(placeIn(w, "ChartHolder"))) << tag;
        grab(w, "program_supply_" + tag);
    }
}

// The supply table's per-m² choice is the one the heat-supply editor keeps.
TEST_F(ProgramResults, TheSupplyTableFollowsTheEditorsPerSquareMetreChoice) {
    for (const std::int16_t perM2 : {1, 0}) {
        heat::heatGlobals().EnergySiffPerM2 = perM2;
        EXPECT_EQ(programResultsSource().heatSupply.EnergySiffPerM2, perM2);
    }
}

TEST_F(ProgramResults, TheResultsEntriesOfTheMainMenu) {
    mainWindow = std::make_unique<Grunden>();
    installProgramWindows(mainWindow.get());
    mainWindow->show();
    installProgramResults();
    QApplication::processEvents();
    ResultsWindow &w = programResultsWindow();
    const auto run = [&](const char *name) {
        QAction *a = mainWindow->menuAction(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        QApplication::processEvents();
    };

    // Diagram kinds: the duration view with that kind, for the day type shown; the flow's entry shows the
    // holidays.
    struct Kind {
        const char *entry;
        std::int16_t DiagramType;
        std::int16_t ShownDayType;
    };
    const Kind kinds[] = {{"MNUDiagramtyp_Indoor_Temp", -2, 1},
                          {"MNUDiagramtyp_Klimat_Temp", 0, 1},
                          {"MNUDiagramtyp_Effekt", 1, 1},
                          {"MNUDiagramtyp_Flow", 4, 2},
                          {"MNUDiagramtyp_Temp", -1, 2}};
    for (const Kind &k : kinds) {
        run(k.entry);
        EXPECT_EQ(w.state().source->settings.Precentation_Mode_G, 3) << k.entry;
        EXPECT_EQ(w.state().source->DiagramType, k.DiagramType) << k.entry;
        EXPECT_EQ(mainModule().DiagramType, k.DiagramType) << k.entry;
        EXPECT_EQ(mainModule().ShownDayType, k.ShownDayType) << k.entry;
    }

    // Heat generation: the supply view.
    run("MNUDispDuduZuzo");
    EXPECT_EQ(w.state().source->settings.Precentation_Mode_G, 6);
    EXPECT_TRUE(w.ctl("EnergySupplyInSiff")->asWidget()->isVisibleTo(&w));

    // The quick buttons and their tick go off and on together.
    QAction *fast = mainWindow->menuAction("MNUDispFast");
    ASSERT_TRUE(fast->isChecked());
    run("MNUDispFast");
    EXPECT_FALSE(fast->isChecked());
    EXPECT_FALSE(w.ctl("ViewEnergyStapleSelect")->asWidget()->isVisibleTo(&w));
    run("MNUDispFast");
    EXPECT_TRUE(fast->isChecked());
    EXPECT_TRUE(w.ctl("ViewEnergyStapleSelect")->asWidget()->isVisibleTo(&w));

    // Results in figures: off hides the table, on brings it back with the view's own figures.
    w.ViewEnergyStapleSelect_Click();
    QAction *figures = mainWindow->menuAction("MNUHelp_ShowResInSiff");
    run("MNUHelp_ShowResInSiff");
    EXPECT_FALSE(figures->isChecked());
    EXPECT_EQ(w.state().source->settings.Precentation_Mode_D, 0);
    EXPECT_FALSE(w.ctl("ViewResInSiff")->asWidget()->isVisibleTo(&w));
    run("MNUHelp_ShowResInSiff");
    EXPECT_TRUE(figures->isChecked());
    EXPECT_EQ(w.state().source->settings.Precentation_Mode_D, 1);
    EXPECT_TRUE(w.ctl("ViewResInSiff")->asWidget()->isVisibleTo(&w));

    // The text export (its entry is hidden in the menu's design) goes through a save dialog; a cancelled
    // dialog writes nothing.
    EXPECT_TRUE(
        mainWindow->commandAvailable(static_cast<std::size_t>(findMainMenuEntry("MNUFileExportResultat"))));
    const fs::path text = root.path() / "results.txt";
    fs::path answer;
    fileDialogHook() = [&](const FileDialogRequest &request) {
        EXPECT_TRUE(request.save);
        return answer.string();
    };
    w.CopyResToFile_Click();
    EXPECT_FALSE(fs::exists(text));
    answer = text;
    w.CopyResToFile_Click();
    fileDialogHook() = nullptr;
    std::ifstream in(text, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, ResultTextFileBytes(w.OUT_Text()));
    EXPECT_NE(written.find('\t'), std::string::npos);

    // The latest calculation printed as its result page: without a printer, a PDF in the documents folder.
    const fs::path pdf =
        fs::path(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString()) /
        "qel-latest-calculation.pdf";
    std::vector<QUrl> shown;
    mainWindow->openDocument = [&](const QUrl &document) {
        shown.push_back(document);
        return true;
    };
    run("MNUPrintLatestSim");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(shown, std::vector<QUrl>{QUrl::fromLocalFile(QString::fromStdString(pdf.string()))});
    std::ifstream page(pdf, std::ios::binary);
    char magic[4] = {};
    page.read(magic, 4);
    EXPECT_EQ(std::string(magic, 4), "%PDF");

    // Fitting the window lays it out again; nothing else changes.
    run("MNURes_res");
    EXPECT_EQ(w.state().source->settings.Precentation_Mode_G, 1);
}

// The latest calculation printed from the main menu in each language: its PDF has a name of its own in
// that language, so another printout beside it stays, the user is told where it went, and its page is
// headed in that language and carries the window's figures.
TEST_F(ProgramResults, ThePrintedLatestCalculationIsNamedAndHeadedInTheChosenLanguage) {
    mainWindow = std::make_unique<Grunden>();
    installProgramWindows(mainWindow.get());
    mainWindow->show();
    installProgramResults();
    QApplication::processEvents();
    mainWindow->openDocument = [](const QUrl &) { return true; };
    const fs::path documents =
        fs::path(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
    fs::create_directories(documents);
    struct Case {
        const char *language, *file, *otherHeading;
    };
    for (const Case &c : {Case{"English.cod", "qel-latest-calculation.pdf", "Resultat"},
                          Case{"Svenska.cod", "qel-senaste-berakning.pdf", "Results"}}) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(qeltest::useShippedLanguage(c.language));
        const std::string heading = popt().Language().Strings(3608);
        ASSERT_NE(heading, c.otherHeading);
        // Another printout in the folder, which this one must not replace.
        qeltest::writeAll(documents / "qel-results.pdf", "the results window's table");
        QAction *a = mainWindow->menuAction("MNUPrintLatestSim");
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        QApplication::processEvents();
        const fs::path pdf = documents / c.file;
        ASSERT_TRUE(fs::exists(pdf)) << pdf;
        EXPECT_EQ(qeltest::readAll(documents / "qel-results.pdf"), "the results window's table");
        const qeltest::PdfReadBack read = qeltest::readPdf(pdf);
        ASSERT_TRUE(read.opened);
        EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.string()));
        EXPECT_NE(read.find(heading, 1), nullptr) << heading;
        // The energy rows of room heating and heat recovery stand on the page as the window's table shows
        // them, day, night and total on one line; the total is the sum of its parts.
        const ResultTable &shown = programResultsWindow().model().table;
        for (const int index : {0, 4}) {
            const EnergyTableLine *row = shown.row(index);
            ASSERT_NE(row, nullptr) << index;
            const RowCells &cells = row->cells;
            bool printed = false;
            for (const qeltest::PdfWord &day : read.words) {
                if (day.page != 1 || day.text != cells.Resdag)
                    continue;
                const auto onLine = [&](const std::string &text, double after) {
                    for (const qeltest::PdfWord &w : read.words)
                        if (w.page == 1 && w.text == text && std::abs(w.top - day.top) < 0.05 &&
                            w.left > after)
                            return w.left;
                    return -1.0;
                };
                const double night = onLine(cells.Resnatt, day.left);
                printed = printed || (night > 0 && onLine(cells.Restot, night) > 0);
            }
            EXPECT_TRUE(printed) << index << ": " << cells.Resdag << " " << cells.Resnatt << " "
                                 << cells.Restot;
            const auto number = [](std::string t) {
                std::replace(t.begin(), t.end(), ',', '.');
                return qeltest::parseDouble(t);
            };
            EXPECT_NEAR(number(cells.Resdag) + number(cells.Resnatt), number(cells.Restot), 0.1 + 1e-9)
                << index;
        }
        EXPECT_EQ(read.find(c.otherHeading), nullptr) << c.otherHeading;
        qeltest::keepFile(pdf, std::string("latest_") + c.file);
    }
}

// The language chosen in the settings window while the program runs names the latest calculation's PDF
// at once, and its one page is numbered "sida 1 (1)" with 1 in its Page box, as every printout's pages.
TEST_F(ProgramResults, ThePrintedLatestCalculationFollowsALanguageSwitchAndNumbersItsPage) {
    ASSERT_TRUE(qeltest::useShippedLanguage("English.cod"));
    mainWindow = std::make_unique<Grunden>();
    installProgramWindows(mainWindow.get());
    mainWindow->show();
    installProgramResults();
    QApplication::processEvents();
    mainWindow->openDocument = [](const QUrl &) { return true; };
    const fs::path documents =
        fs::path(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
    struct Case {
        const char *language, *file, *other;
    };
    for (const Case &c : {Case{"svenska", "qel-senaste-berakning.pdf", "qel-latest-calculation.pdf"},
                          Case{"english", "qel-latest-calculation.pdf", "qel-senaste-berakning.pdf"}}) {
        SCOPED_TRACE(c.language);
        fs::remove(documents / c.file);
        fs::remove(documents / c.other);
        // Switched as the user does: File > Options, the language's button, OK.
        QAction *options = mainWindow->menuAction("MNUFile_tools");
        ASSERT_NE(options, nullptr);
        options->trigger();
        OptionForm *form = programWindows().optionForm().form();
        ASSERT_NE(form, nullptr);
        bool switched = false;
        for (int k = 0; !switched; ++k) {
            auto *choice = form->ctl<plat::OptionButton>("LanSelection", k);
            ASSERT_NE(choice, nullptr) << "no language button named " << c.language;
            if (choice->Caption().toLower().toStdString() == c.language) {
                choice->click();
                switched = true;
            }
        }
        form->ctl<plat::CommandButton>("Cancel")->click();
        ASSERT_EQ(QString::fromStdString(popt().DefinedLanguage()).toLower().toStdString(), c.language);

        QAction *a = mainWindow->menuAction("MNUPrintLatestSim");
        ASSERT_NE(a, nullptr);
        a->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(fs::exists(documents / c.other));
        ASSERT_TRUE(fs::exists(documents / c.file));
        const qeltest::PdfReadBack pdf = qeltest::readPdf(documents / c.file);
        const std::string page = popt().Language().Strings(2472);
        EXPECT_EQ(pdf.pages, 1);
        EXPECT_TRUE(qeltest::numberedAsThePaper(pdf, page.substr(0, page.find(' '))));
    }
}

} // namespace
