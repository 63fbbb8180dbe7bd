// The design-power window in the whole program, without a display, opened from the main window's menu on
// the start's office: its temperature rows add up to the temperature before the heating coil, the lock
// stores the heat recovery's power as the flow warmed by the recovery's rise, the run's results and the
// results window take the fixed powers at once, and a box that holds no value of its range is refused.
#include "common/number_input.h"
#include "heatsupply/design_power_store.h"
#include "heatsupply/forms/dim_effekt.h"
#include "project/project_model.h"
#include "results/forms/results_window.h"
#include "results/result_store.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/init_program.h"
#include "startup/program_state.h"
#include "support/given_messages.h"
#include "support/manual_clock.h"
#include "support/qt_calculated_program.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_design_power.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace qel;
using heat::DimEffekt;

class DesignPowerSession : public ::testing::Test {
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
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != window.get())
                top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    DimEffekt *open() {
        clock.advance(std::chrono::seconds(20));
        QAction *a = window->menuAction("MNU_DimEff");
        EXPECT_TRUE(a && a->isEnabled());
        if (!a)
            return nullptr;
        a->trigger();
        QApplication::processEvents();
        return qeltest::topLevel<DimEffekt>("DimEffekt");
    }
    static double shown(DimEffekt &w, const QString &name) {
        auto *l = w.findChild<QLabel *>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l ? NumValue(l->text().toStdString()) : 0.0;
    }
    static double eff(DimEffekt &w, int k) { return shown(w, QString("EUT_Eff_%1").arg(k)); }

    qeltest::TempDir root;
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    qeltest::ManualClock clock;
    std::unique_ptr<Grunden> window;
};

// Design outdoor temperature + the recovery's rise + the supply air's fan heat = the temperature before the
// coil, day and night; the lock then fixes the recovery at flow × 1.2156 × rise and the coil at the power
// shown, and the run's result carries both.
TEST_F(DesignPowerSession, TheRowsAddUpAndTheLockFixesTheRecoveryOfTheFlow) {
    DimEffekt *w = open();
    ASSERT_NE(w, nullptr);
    double recovery[2], coil[2];
    for (int i = 0; i <= 1; ++i) {
        SCOPED_TRACE(i == 0 ? "day" : "night");
        const double outdoor = shown(*w, QString("TempEUT_Qe_%1").arg(i));
        const double rise = eff(*w, 2 + i), fan = eff(*w, 4 + i), before = eff(*w, 6 + i);
        ASSERT_GT(rise, 1.0) << "the office recovers heat";
        // Each row is shown to two decimals.
        EXPECT_NEAR(outdoor + rise + fan, before, 0.011);
        recovery[i] = eff(*w, 8 + i) * 1.2156 * rise;
        coil[i] = eff(*w, i);
    }
    w->findChild<QPushButton *>("ok")->click();
    QApplication::processEvents();
    const Project &p = project();
    ASSERT_EQ(p.DimEffektManual, 1);
    ResultatClass &r = programResultStore()->Resultat();
    for (int i = 0; i <= 1; ++i) {
        SCOPED_TRACE(i == 0 ? "day" : "night");
        EXPECT_NEAR(p.DimEffValues5(heat::designPowerSlot(i, 0)), recovery[i], 1e-3);
        EXPECT_NEAR(p.DimEffValues4(heat::designPowerSlot(i, 0)), coil[i], 1e-3);
        EXPECT_NEAR(r.HeatHX().Eff(i + 1), recovery[i], 1e-3)
            << "the heat exchanger's power is the recovery's";
        EXPECT_NEAR(r.HeatBatt().Eff(i + 1), coil[i], 1e-3) << "the coil's power is the coil's";
    }
}

// The results window shows the powers the lock fixed without a refresh of the user's.
TEST_F(DesignPowerSession, TheResultsWindowShowsTheLockedPowers) {
    ResultsWindow &results = programResultsWindow();
    auto cells = [&results] {
        std::string all;
        for (const char *column : {"Resdag_E", "Resnatt_E", "Restot_E"})
            for (int row = 0; row <= 4; ++row)
                all += results.ctl<plat::Label>(column, row)->Caption().toStdString() + ";";
        return all;
    };
    results.ViewPowerStapleSelect_Click();
    const std::string before = cells();
    DimEffekt *w = open();
    ASSERT_NE(w, nullptr);
    // An own gain of 10 W/m² lowers the building's design power.
    w->findChild<QCheckBox *>("FreeEff")->click();
    QLineEdit *gain = w->findChild<QLineEdit *>("FreeEff_Eg_1");
    qeltest::typeInto(gain, "10");
    w->findChild<QPushButton *>("ok")->click();
    QApplication::processEvents();
    const std::string locked = cells();
    calculationRun().afterRun(*calculationRun().lastOutcome());
    ASSERT_NE(cells(), before) << "the fixed powers differ from the run's";
    EXPECT_EQ(locked, cells());
}

// abc, a value beyond the Single range and one beyond the box's range in each box the user types in: red,
// the range message naming the box, the window open, nothing stored and no figure worked out from it.
TEST_F(DesignPowerSession, ABadValueIsRefusedAndStoresNothing) {
    const Project &p = project();
    const float indoor = p.DimITemp;
    const std::int16_t manual = p.DimEffektManual;
    struct Case {
        const char *box;
        const char *option; // chosen first, so the box is shown
    };
    for (const Case c : {Case{"I_Temp", nullptr}, Case{"UA", nullptr}, Case{"TempDUT_Eg_1", "DUT_1"},
                         Case{"TempEUT_Eg_1", "EUT_1"}, Case{"FreeEff_Eg_1", "FreeEff"}})
        for (const char *bad : {"abc", "1e39", "1e30", ""}) {
            SCOPED_TRACE(std::string(c.box) + " = " + bad);
            DimEffekt *w = open();
            ASSERT_NE(w, nullptr);
            if (c.option)
                w->findChild<QAbstractButton *>(c.option)->click();
            const double total = shown(*w, "EffTotal_1");
            QLineEdit *box = w->findChild<QLineEdit *>(c.box);
            ASSERT_TRUE(box && box->isVisibleTo(w));
            qeltest::typeInto(box, bad);
            EXPECT_DOUBLE_EQ(shown(*w, "EffTotal_1"), total) << "no figure from a refused text";
            const size_t asked = prompt.asked().size();
            w->findChild<QPushButton *>("ok")->click();
            QApplication::processEvents();
            ASSERT_EQ(prompt.asked().size(), asked + 1);
            EXPECT_NE(prompt.asked().back().text.find("(" + std::string(bad) + ")"), std::string::npos)
                << prompt.asked().back().text;
            EXPECT_NE(prompt.asked().back().text.find("["), std::string::npos) << "the range";
            EXPECT_EQ(qeltest::topLevel<DimEffekt>("DimEffekt"), w) << "the window stays";
            EXPECT_EQ(p.DimEffektManual, manual);
            EXPECT_FLOAT_EQ(p.DimITemp, indoor);
            w->findChild<QPushButton *>("Cancel")->click();
            QApplication::processEvents();
        }
}

// The refusal is told by the prompt and texts the window was given, not by the program's.
TEST_F(DesignPowerSession, ARefusalIsToldByThePromptTheWindowWasGiven) {
    qeltest::GivenMessages own;
    heat::DesignPowerServices services = programDesignPowerServices();
    services.services = own.services;
    const float indoor = project().DimITemp;
    qeltest::ScriptedPrompt programPrompt; // asking it fails the test
    state->prompt = &programPrompt;
    {
        DimEffekt w(project(), services);
        qeltest::typeInto(w.findChild<QLineEdit *>("I_Temp"), "abc");
        w.findChild<QPushButton *>("ok")->click();
        QApplication::processEvents();
    }
    state->prompt = &prompt;
    const std::string told = own.refusal();
    EXPECT_NE(told.find("(abc)"), std::string::npos) << told;
    EXPECT_FLOAT_EQ(project().DimITemp, indoor);
}

} // namespace

