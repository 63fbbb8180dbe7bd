// The production-system dialog in the whole program, without a display: opened from the main window's
// menu on the shipped data, a system's service left out in its panel, the result table recalculated, OK
// writing the heat supply back; Cancel leaving it; a typed efficiency reaching the run; runs on the copy
// that fail or during which the window is closed or accepted.
#include "common/helper_services.h"
#include "engine/run_driver.h"
#include "engine/standard_run_steps.h"
#include "heatsupply/production_unit_panel.h"
#include "platform/folders.h"
#include "platform/registry_store.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/init_program.h"
#include "startup/program_state.h"
#include "support/manual_clock.h"
#include "support/qt_kept_pictures.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace qel;

class SystemSession : public ::testing::Test {
protected:
    void SetUp() override {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        state->clock = &clock;
        prompt.okBoxesAnswerThemselves();
        ASSERT_TRUE(qeltest::useShippedDataInEnglish(root.path()));
        installProgramWindows(nullptr);
        InitProgram();
        ASSERT_TRUE(initProgram().completed);
        window = std::make_unique<Grunden>();
        installProgramWindows(window.get());
        popt().NewStart = 0;
        window->show();
        installProgramResults();
        QApplication::processEvents();
    }
    void TearDown() override {
        calculationRun().steps = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != window.get())
                top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void choose(const char *name) {
        clock.advance(std::chrono::seconds(20));
        QAction *a = window->menuAction(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << name << " cannot be chosen";
        a->trigger();
        QApplication::processEvents();
    }
    static QWidget *shown(const char *name) {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == name && top->isVisible())
                return top;
        return nullptr;
    }
    static QString label(QWidget &d, int nr) {
        auto *l = d.findChild<QLabel *>(QString("System1text_%1").arg(nr));
        return l ? l->text() : QString("missing");
    }
    static void shot(QWidget &w, const char *name) { qeltest::keepPicture(w, name); }

    // From now on every run records the unit count of the heat supply it runs on, as the program's own
    // runs read it; during: what a run does besides, after the standard steps' start.
    void recordRuns(std::function<void()> during = {}) {
        steps = standardRunSteps();
        steps.BeginRunResults = [this, during, begin = steps.BeginRunResults](RunContext &ctx) {
            seen.push_back(heat::HeatSupply().UnitNr);
            if (begin)
                begin(ctx);
            if (during)
                during();
        };
        calculationRun().steps = &steps;
    }
    // The two-source view: the copy holds two systems and has been run.
    // The window with a second system, given an efficiency as the user gives one: a new system holds 0,
    // with which no run starts.
    QWidget *openWithTwoSystems() {
        choose("systems");
        QWidget *d = shown("System");
        if (d) {
            d->findChild<QCheckBox *>("Advanced")->click();
            d->findChild<QAbstractButton *>("SystemOption_1")->click();
            d->findChild<QPushButton *>("UnitOptionSet_4")->click();
            auto *box = d->findChild<QLineEdit *>("SEffisim");
            if (box == nullptr)
                return nullptr;
            box->setText(QString::fromStdString(vb::CStr(0.9f, machineNumberFormat().decimalSign)));
            d->findChild<QPushButton *>("UnitOptionOkSim")->click();
            QApplication::processEvents();
        }
        return d;
    }

    RunSteps steps;
    std::vector<int> seen;
    qeltest::TempDir root;
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    qeltest::ManualClock clock;
    std::unique_ptr<Grunden> window;
};

TEST_F(SystemSession, LeavingOutHotWaterShowsInTheTableAndOkKeepsIt) {
    const double stamp = project().Pv_ChangeTime;
    choose("systems");
    QWidget *d = shown("System");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(window->menuAction("MNU_HeatGeneration")->isEnabled()) << "one heat-supply editor at a time";
    // Produced in total: Varmvatten is label 20.
    const QString hotWaterBefore = label(*d, 20);
    ASSERT_NE(hotWaterBefore, "0") << "the default project heats its hot water";
    d->findChild<QCheckBox *>("DayAndNight")->click();
    shot(*d, "session-system-before");

    d->findChild<QPushButton *>("UnitOptionSet_2")->click();
    QWidget *panel = d->findChild<QWidget *>("UnitOptionSim");
    ASSERT_TRUE(panel && panel->isVisible());
    int hotWaterRow = -1;
    for (int i = 3; i <= 5; ++i)
        if (d->findChild<QLabel *>(QString("PriorName_%1").arg(i))->text() == "Varmvatten")
            hotWaterRow = i;
    ASSERT_GE(hotWaterRow, 3);
    shot(*d, "session-system-panel");
    QCheckBox *use = d->findChild<QCheckBox *>(QString("PrioUse_%1").arg(hotWaterRow));
    ASSERT_TRUE(use->isChecked());
    use->click();
    d->findChild<QPushButton *>("UnitOptionOkSim")->click();
    QApplication::processEvents();
    EXPECT_EQ(label(*d, 20), "0") << "the panel's OK recalculates with hot water left out";
    shot(*d, "session-system-after");
    EXPECT_EQ(project().Pv_ChangeTime, stamp);

    d->findChild<QPushButton *>("OkGen")->click();
    QApplication::processEvents();
    EXPECT_EQ(shown("System"), nullptr);
    const heat::PrimärEnergiUnits &u = *heat::HeatSupply().Unit(1);
    EXPECT_EQ(u.Prior(1, 3) + u.Prior(2, 3) + u.Prior(3, 3), 0) << "the project's unit serves no hot water";
    EXPECT_NE(project().Pv_ChangeTime, stamp);
    EXPECT_TRUE(window->menuAction("MNU_HeatGeneration")->isEnabled());
}

TEST_F(SystemSession, CancelLeavesTheHeatSupply) {
    const double stamp = project().Pv_ChangeTime;
    const std::int16_t nr = heat::HeatSupply().UnitNr;
    choose("systems");
    QWidget *d = shown("System");
    ASSERT_NE(d, nullptr);
    d->findChild<QCheckBox *>("Advanced")->click();
    d->findChild<QAbstractButton *>("SystemOption_1")->click();
    d->findChild<QPushButton *>("Cancelgen")->click();
    QApplication::processEvents();
    EXPECT_EQ(heat::HeatSupply().UnitNr, nr);
    EXPECT_EQ(project().Pv_ChangeTime, stamp);
    EXPECT_TRUE(window->menuAction("MNU_HeatGeneration")->isEnabled());
}

// The efficiency a user types in the panel is the one the run burns fuel by: half the efficiency, twice
// the fuel for the same heat.
TEST_F(SystemSession, ATypedEfficiencyChangesTheFuelTheRunBurns) {
    choose("systems");
    QWidget *d = shown("System");
    ASSERT_NE(d, nullptr);
    const heat::PrimärEnergiUnits &project = *heat::HeatSupply().Unit(1);
    const float efficiency = project.Efficiency;
    const double producedBefore = label(*d, 21).toDouble(), fuelBefore = label(*d, 33).toDouble();
    ASSERT_GT(fuelBefore, 100.0) << "the default project burns fuel";

    d->findChild<QPushButton *>("UnitOptionSet_2")->click();
    auto *box = d->findChild<QLineEdit *>("SEffisim");
    ASSERT_NE(box, nullptr);
    const std::string sign = machineNumberFormat().decimalSign;
    EXPECT_EQ(box->text().toStdString(), heat::efficiencyText(project, sign))
        << "the run's efficiency is shown";
    box->setText(QString::fromStdString(vb::CStr(efficiency / 2, sign)));
    d->findChild<QPushButton *>("UnitOptionOkSim")->click();
    QApplication::processEvents();
    EXPECT_NEAR(label(*d, 21).toDouble(), producedBefore, 1.0);
    EXPECT_NEAR(label(*d, 33).toDouble(), 2 * fuelBefore, 2.0);
    shot(*d, "session-system-efficiency");

    d->findChild<QPushButton *>("OkGen")->click();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(heat::HeatSupply().Unit(1)->Efficiency, efficiency / 2);
}

// A run on the copy that fails puts the project's heat supply back, and Cancel recalculates that one.
TEST_F(SystemSession, AFailedRunOnTheCopyLeavesTheProjectsHeatSupplyInPlace) {
    const heat::Primärenergi *own = &heat::HeatSupply();
    const int nr = own->UnitNr;
    ASSERT_EQ(nr, 1);
    QWidget *d = openWithTwoSystems();
    ASSERT_NE(d, nullptr);
    recordRuns([] { throw vb::Overflow(); });
    const size_t boxes = prompt.asked().size();
    d->findChild<QPushButton *>("Update_2")->click();
    EXPECT_EQ(seen, (std::vector<int>{2})) << "the run worked on the copy";
    EXPECT_GT(prompt.asked().size(), boxes) << "the failure is told";
    EXPECT_EQ(&heat::HeatSupply(), own);
    EXPECT_EQ(heat::HeatSupply().UnitNr, nr);
    d->findChild<QPushButton *>("Cancelgen")->click();
    QApplication::processEvents();
    EXPECT_EQ(seen, (std::vector<int>{2, nr}));
    EXPECT_EQ(&heat::HeatSupply(), own);
}

// The window closed while a run works on the copy (the run lets the window system in): it closes once the
// run has ended, and the project's own heat supply is then calculated, so the results shown fit it.
TEST_F(SystemSession, ClosingTheWindowDuringARunOnTheCopyRecalculatesTheProjectAfterIt) {
    const heat::Primärenergi *own = &heat::HeatSupply();
    const int nr = own->UnitNr;
    QWidget *d = openWithTwoSystems();
    ASSERT_NE(d, nullptr);
    recordRuns([this, d] {
        if (seen.size() == 1)
            d->close();
    });
    d->findChild<QPushButton *>("Update_2")->click();
    EXPECT_EQ(seen, (std::vector<int>{2, nr}));
    QApplication::processEvents();
    EXPECT_EQ(shown("System"), nullptr);
    EXPECT_EQ(&heat::HeatSupply(), own);
    EXPECT_EQ(heat::HeatSupply().UnitNr, nr);
    EXPECT_TRUE(window->menuAction("MNU_HeatGeneration")->isEnabled());
}

// OK pressed while a run works on the copy: the copy is accepted once the run has ended, so the plant of
// two systems reaches the project.
TEST_F(SystemSession, OkDuringARunOnTheCopyAcceptsItAfterTheRun) {
    const heat::Primärenergi *own = &heat::HeatSupply();
    QWidget *d = openWithTwoSystems();
    ASSERT_NE(d, nullptr);
    recordRuns([this, d] {
        if (seen.size() == 1)
            d->findChild<QPushButton *>("OkGen")->click();
    });
    d->findChild<QPushButton *>("Update_2")->click();
    EXPECT_EQ(seen, (std::vector<int>{2})) << "an accepted copy needs no run of the project";
    QApplication::processEvents();
    EXPECT_EQ(shown("System"), nullptr);
    EXPECT_EQ(&heat::HeatSupply(), own);
    EXPECT_EQ(heat::HeatSupply().UnitNr, 2);
    EXPECT_TRUE(window->menuAction("MNU_HeatGeneration")->isEnabled());
}

} // namespace
