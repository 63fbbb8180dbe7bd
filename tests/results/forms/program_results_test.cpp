// The program started without a display on its shipped data: the default project's run shown in the
// results window, a recalculation after an input change, and a failed run that keeps the last figures.
#include "results/forms/program_results.h"

#include "common/forms/file_dialog.h"
#include "common/forms/program_windows.h"
#include "engine/run_driver.h"
#include "platform/folders.h"
#include "platform/registry_store.h"
#include "project/project_model.h"
#include "project/settings_access.h"
#include "results/result_rows.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/init_program.h"
#include "startup/program_state.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"

#include <QAction>
#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
        fs::copy(plat::folders::dataFolder(), root.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        ProgramSettings &s = createProgramSettings();
        s.NewSets(root.path().string());
        s.Wsx = root.path().string();
        s.GetAdress().Program().Dir = root.path().string();
        settingsGlobals().TempDir = (root.path() / "tmp").string() + "/";
        fs::create_directories(root.path() / "tmp");
        settingsGlobals().setRegistry(std::make_unique<plat::RegistryStore>(root.path() / "registry.txt"));
        s.Language().DefinedLanguage = "English";
        std::string file = "English.cod";
        s.GetAdress().Language().Dir = (root.path() / "Language").string();
        ASSERT_EQ(s.Language().SetLanguage(file), 2);
        s.GetAdress().Language().Filename = file;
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
        if (const char *keep = std::getenv("QEL_TEST_SCREENSHOTS"))
            fs::copy_file(png, fs::path(keep) / png.filename(), fs::copy_options::overwrite_existing);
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
    ResultsWindow &w = showResultsWindow();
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

} // namespace
