// The indoor-temperature windows opened through their openers without a display, on the shipped data and
// the default project's run, in English and Swedish: the cooling-limit dialog against a scripted run, the
// mean temperatures, the frequency view, the information panel and the two duration windows.
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "platform/qt/form_controls.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/forms/extrem_show.h"
#include "results/forms/extrem_tab.h"
#include "results/forms/indoor_temp_average_show.h"
#include "results/forms/indoortempcalc.h"
#include "results/forms/inoomdiagram.h"
#include "results/forms/koll.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/init_program.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/qt_calculated_program.h"
#include "support/qt_captions_fit.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/program_results.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using namespace qel;

const char *const kLanguages[] = {"English.cod", "Svenska.cod"};

// The power of the scripted run: `at20` kW (40) at 20 °C, 2 kW less per degree (the tried temperature to
// a tenth).
struct ScriptedCoolingHost final : CoolingLimitHost {
    CoolingLimitValues model{24, 25, 20, 0, 1};
    std::vector<CoolingLimitValues> runs;
    int accepted = 0;
    double at20 = 40;

    CoolingRunReading reading(float t) const {
        CoolingRunReading r;
        r.power = at20 - 2 * (std::round(t * 10.0) / 10.0 - 20);
        r.indoorDay = r.indoorNight = 15;
        // The rooms stay 1.5 K below the highest allowed temperature.
        r.highestIndoor = static_cast<float>(std::round(t * 10.0) / 10.0 - 1.5);
        return r;
    }
    CoolingLimitValues values() const override { return model; }
    CoolingRunReading current() const override { return reading(model.MaxTemp); }
    CoolingRunReading run(const CoolingLimitValues &v) override {
        model = v;
        runs.push_back(v);
        return reading(v.MaxTemp);
    }
    void accept(const CoolingLimitValues &v) override {
        ++accepted;
        run(v);
    }
};

class IndoorTempWindows : public qeltest::CalculatedProgram {};

void untilSearchEnds(Indoortempcalc &w) {
    while (w.searching())
        QCoreApplication::processEvents();
}

TEST_F(IndoorTempWindows, CoolingLimitDialogFindsTheTemperatureAndCancelRestoresAllFiveValues) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        auto host = std::make_shared<ScriptedCoolingHost>();
        const CoolingLimitValues opened = host->model;
        qeltest::whenShown<Indoortempcalc>("Indoortempcalc", [&](Indoortempcalc &w) {
            // The limit starts at the current power, 32 kW, and OK waits for a determination.
            EXPECT_FALSE(w.ok()->isEnabled());
            EXPECT_EQ(w.kylmask()->BoxText().left(2), QStringLiteral("32"));
            w.kylmask()->setBoxText(QStringLiteral("25"));
            w.opt1()->click();
            EXPECT_FALSE(w.ok()->isEnabled()); // not while the runs go on
            EXPECT_FALSE(w.opt1()->isEnabled());
            untilSearchEnds(w);
            EXPECT_EQ(host->runs.size(), 9u);
            EXPECT_NEAR(host->model.MaxTemp, 27.5, 1e-4);
            EXPECT_EQ(w.indoortemp()->Caption().toStdString(), "26") << "the run's, not the tried 27.5 °C";
            EXPECT_EQ(w.aktuell_coolm()->Caption().toStdString(),
                      "25" + machineNumberFormat().decimalSign + "0");
            EXPECT_TRUE(w.ok()->isEnabled());
            check(w, language);
            w.cancel()->click();
        });
        showIndoortempcalc({host, popt().Language(), programServices()});
        EXPECT_EQ(host->model, opened) << language;
        EXPECT_EQ(host->runs.back(), opened);
        EXPECT_EQ(host->accepted, 0);
    }
}

TEST_F(IndoorTempWindows, CoolingLimitDialogsCloseBoxStopsTheSearchAndRestores) {
    auto host = std::make_shared<ScriptedCoolingHost>();
    const CoolingLimitValues opened = host->model;
    qeltest::whenShown<Indoortempcalc>("Indoortempcalc", [&](Indoortempcalc &w) {
        w.kylmask()->setBoxText(QStringLiteral("25"));
        w.opt1()->click();
        EXPECT_TRUE(w.searching());
        w.close(); // the close box: Cancel, once the run in progress is done
    });
    showIndoortempcalc({host, popt().Language(), programServices()});
    EXPECT_EQ(host->model, opened);
    EXPECT_LT(host->runs.size(), 9u);
    EXPECT_EQ(host->runs.back(), opened);

    // OK keeps the temperature found and accepts once.
    auto kept = std::make_shared<ScriptedCoolingHost>();
    qeltest::whenShown<Indoortempcalc>("Indoortempcalc", [&](Indoortempcalc &w) {
        w.kylmask()->setBoxText(QStringLiteral("35"));
        w.opt1()->click();
        untilSearchEnds(w);
        w.ok()->click();
    });
    showIndoortempcalc({kept, popt().Language(), programServices()});
    EXPECT_EQ(kept->accepted, 1);
    EXPECT_NEAR(kept->model.MaxTemp, 22.5, 1e-4);
    EXPECT_EQ(kept->model.UserFlowSel, -1); // the flow selection stays as the determination set it
    EXPECT_EQ(kept->model.AutoFlow, 1);
}

TEST_F(IndoorTempWindows, CoolingLimitDialogsFailureSaysWhyAndDisablesOk) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        // 200 kW at 20 °C falls 2 kW a degree, 144 kW at 48 °C: a limit of 100 kW raises the temperature
        // past 50 °C.
        auto host = std::make_shared<ScriptedCoolingHost>();
        host->at20 = 200;
        host->model.MaxTemp = 48;
        const size_t asked = prompt.asked().size();
        qeltest::whenShown<Indoortempcalc>("Indoortempcalc", [&](Indoortempcalc &w) {
            w.kylmask()->setBoxText(QStringLiteral("100"));
            w.opt1()->click();
            untilSearchEnds(w);
            EXPECT_FALSE(w.ok()->isEnabled());
            EXPECT_FALSE(w.opt1()->isEnabled());
            // What the recalculation at 51 °C reached.
            EXPECT_EQ(w.indoortemp()->Caption().toStdString(),
                      "49" + machineNumberFormat().decimalSign + "5");
            w.close();
        });
        showIndoortempcalc({host, popt().Language(), programServices()});
        ASSERT_EQ(prompt.asked().size(), asked + 1) << language;
        EXPECT_EQ(prompt.asked().back().text, popt().Language().Strings(1798) + " (MaxTemp > 50)");
        // 49 and 50 °C, the recalculation at 51 °C, then the close box's run with the opening values.
        ASSERT_EQ(host->runs.size(), 4u);
        EXPECT_EQ(host->runs[2].MaxTemp, 51);
        EXPECT_EQ(host->model.MaxTemp, 48);
    }
}

TEST_F(IndoorTempWindows, MeanTemperaturesShowTheRunsTableByPeriod) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        showIndoorTempAverageShow(resultsWindows().indoorTempAverageShow(), programIndoorMeansContext());
        IndoorTempAverageShow *w = resultsWindows().indoorTempAverageShow().form();
        ASSERT_NE(w, nullptr);
        const auto &means = calculationRun().engine().dayTables.PeriodIndoorTemp;
        w->PeriodInd()->setListIndex(5);
        EXPECT_EQ(w->Head(2)->Caption().toStdString(), "Medel månaden Maj");
        // The all-days whole-day mean of May, to one decimal, then two.
        const double may = means(0, 5, 0);
        EXPECT_NEAR(qeltest::parseDouble(w->Value(8)->Caption().replace(',', '.').toStdString()), may,
                    0.05 + 1e-6);
        w->dec()->setChecked(true);
        EXPECT_NEAR(qeltest::parseDouble(w->Value(8)->Caption().replace(',', '.').toStdString()), may,
                    0.005 + 1e-6);
        EXPECT_GT(may, 10.0);
        EXPECT_LT(may, 35.0);
        w->dec()->setChecked(false);
        w->PeriodInd()->setListIndex(0);
        EXPECT_EQ(w->Head(2)->Caption().toStdString(), "Medel över året");
        check(*w, language);
        w->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(IndoorTempWindows, FrequencyViewShowsTheClassHoursAndTheirColours) {
    const TempLevelTable &hours = calculationRun().engine().climate.ClimateHours;
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        qeltest::whenShown<koll>("koll", [&](koll &w) {
            // Before the scroll bar moves the counts keep their stored text.
            EXPECT_EQ(w.Text2(0)->BoxText(), QStringLiteral("Text2"));
            w.HScroll1()->setValue(-100);
            EXPECT_EQ(w.Text1(1)->BoxText(), QStringLiteral("-50"));
            w.HScroll1()->setValue(10);
            EXPECT_EQ(w.Text1(1)->BoxText(), QStringLiteral("5"));
            for (int r = 0; r < 5; ++r) {
                EXPECT_EQ(w.Text2(r)->BoxText().toInt(), hours[1][r + 1][10]) << r;
                EXPECT_EQ(w.Text2(r + 5)->BoxText().toInt(), hours[2][r + 1][10]) << r;
            }
            check(w, language);
            w.ctl<plat::CommandButton>(QStringLiteral("Command1"))->click();
        });
        showKoll({calculationRun().engine().climate, popt().Language(), programServices()});
    }
}

TEST_F(IndoorTempWindows, InformationPanelShowsTheSixValues) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        Inoomdiagram &panel =
            showInoomdiagram(resultsWindows().inoomdiagram(),
                             {"12.5", "10.0", "-3.5", "-5.0", "1200", "1500"}, &popt().Language());
        EXPECT_EQ(panel.Ftemp(0)->Caption(), QStringLiteral("12.5"));
        EXPECT_EQ(panel.Ftemp(5)->Caption(), QStringLiteral("1500"));
        check(panel, language);
        panel.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(IndoorTempWindows, AClickIntoTheResultsWindowsDurationDiagramShowsThePanel) {
    ASSERT_NE(calculationRun().lastOutcome(), nullptr);
    showProgramRun(*calculationRun().lastOutcome());
    ResultsWindow &results = programResultsWindow();
    ASSERT_TRUE(results.state().source);
    results.state().ShowGraphInfo = true;
    results.Varak_MouseUp(1, 400);
    ASSERT_TRUE(resultsWindows().inoomdiagram().isLoaded());
    Inoomdiagram &panel = *resultsWindows().inoomdiagram().form();
    EXPECT_TRUE(panel.isVisible());
    // The panel and the window's own reading show the same day and night figures.
    const QString reading = results.ctl<plat::Label>(QStringLiteral("DurationReading"))->Caption();
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(reading.contains(panel.Ftemp(i)->Caption())) << i << " " << reading.toStdString();
    EXPECT_NE(panel.Ftemp(4)->Caption(), QStringLiteral("-.-"));
}

TEST_F(IndoorTempWindows, DurationWindowsOpenOnTheIndoorTemperatureAndTheVariantDrawsHundredBars) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        const Language &text = popt().Language();
        popt().setLimitValue(1, 1, 7);
        qeltest::whenShown<Extrem_Show>("Extrem_Show", [&](Extrem_Show &w) {
            const IndoorTempTableControls &c = w.controls();
            // The indoor temperature with its default levels, whatever the levels held before.
            EXPECT_EQ(w.Caption().toStdString(), text.Strings(1076));
            EXPECT_TRUE(c.Typeofvalues[2]->isChecked());
            const char *levels[] = {"40", "35", "30", "25", "20"};
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(c.inputv[i]->BoxText().toStdString(), levels[i]);
                EXPECT_EQ(popt().LimitValue(i + 1, 1), qeltest::parseFloat(levels[i]));
            }
            check(w, language);
            // The damped outdoor temperature: a level below every class counts every hour of the year.
            c.Typeofvalues[1]->click();
            EXPECT_EQ(w.Caption().toStdString(), text.Strings(1075));
            c.inputv[0]->setBoxText(QStringLiteral("-60"));
            EXPECT_EQ(c.dvarde[0]->BoxText(), QStringLiteral("3650"));
            EXPECT_EQ(c.nvarde[0]->BoxText(), QStringLiteral("5110"));
            c.inputv[0]->setBoxText(QStringLiteral("60"));
            EXPECT_EQ(c.dvarde[0]->BoxText(), QStringLiteral("0"));
            // The variant: 100 bars, a read-out at the pointer; closed, the window is back on the indoor
            // temperature while the option chosen stays marked.
            qeltest::whenShown<ExtremTab>("ExtremTab", [&](ExtremTab &tab) {
                EXPECT_EQ(tab.bars().count, 100);
                EXPECT_NEAR(tab.bars().bars[99].T, 29.9, 1e-3);
                EXPECT_FALSE(tab.TYpd(0)->isVisible());
                tab.Staples_G_MouseMove(1.0, 50);
                EXPECT_TRUE(tab.MousePlace()->isVisible());
                EXPECT_EQ(tab.Value(3)->Caption().toStdString(),
                          "21" + machineNumberFormat().decimalSign + "0");
                EXPECT_EQ(tab.Value(0)->Caption().toInt(),
                          tab.Value(1)->Caption().toInt() + tab.Value(2)->Caption().toInt());
                check(tab, language);
                tab.controls().form->Unload();
            });
            w.ShowExt()->click();
            EXPECT_EQ(w.Caption().toStdString(), text.Strings(1076));
            EXPECT_EQ(c.inputv[0]->BoxText(), QStringLiteral("40"));
            EXPECT_TRUE(c.Typeofvalues[1]->isChecked());
            w.Unload();
        });
        showExtrem_Show(programIndoorTempSources());
    }
}

// The hours at or above a level follow the level only while its box takes the text, and only such a level
// is stored: a refused or half-typed one leaves the last taken level's hours. The damped outdoor
// temperature: every hour of the year is at or above -60 °C (365 × 10 day hours, 365 × 14 night hours),
// none at or above 60 °C.
TEST_F(IndoorTempWindows, TheHoursFollowOnlyALevelTheBoxTakes) {
    struct Case {
        const char *level;
        float stored;
        const char *day, *night;
    };
    const Case cases[] = {{"-60", -60, "3650", "5110"},  {"abc", -60, "3650", "5110"},
                          {"1e39", -60, "3650", "5110"}, {"60", 60, "0", "0"},
                          {"6e", 60, "0", "0"},          {"-", 60, "0", "0"},
                          {"-60", -60, "3650", "5110"}};
    qeltest::whenShown<Extrem_Show>("Extrem_Show", [&](Extrem_Show &w) {
        const IndoorTempTableControls &c = w.controls();
        c.Typeofvalues[1]->click();
        for (const Case &k : cases) {
            c.inputv[0]->setBoxText(QString::fromLatin1(k.level));
            EXPECT_EQ(c.dvarde[0]->BoxText().toStdString(), k.day) << k.level;
            EXPECT_EQ(c.nvarde[0]->BoxText().toStdString(), k.night) << k.level;
            EXPECT_EQ(popt().LimitValue(1, 1), k.stored) << k.level;
        }
        c.inputv[0]->setBoxText(QStringLiteral("40"));
        w.Unload();
    });
    showExtrem_Show(programIndoorTempSources());
}

// A level box that is left holding a letter or a level the value shown cannot have turns red and says so.
TEST_F(IndoorTempWindows, LevelBoxesRefuseALetterAndAnImpossibleLevelWithAMessage) {
    struct Case {
        int value; // the option of Typeofvalues: 2 indoor temperature, 3 solar value
        const char *text;
        bool taken;
    };
    const Case cases[] = {{2, "abc", false}, {2, "150", false},  {2, "-60", true}, {2, "25,5", true},
                          {3, "-5", false},  {3, "2500", false}, {3, "500", true}, {3, "1e30", false}};
    const auto tryOn = [&](plat::Form &w, const IndoorTempTableControls &c) {
        qeltest::expectDeclaredAndMarked(w);
        for (const Case &k : cases) {
            c.Typeofvalues[k.value]->click();
            QLineEdit *box = c.inputv[1];
            const size_t asked = prompt.asked().size();
            box->setText(QString::fromLatin1(k.text));
            emit box->editingFinished();
            const std::string what = w.objectName().toStdString() + " " + k.text;
            EXPECT_EQ(NumericBoxes::isMarked(box), !k.taken) << what;
            ASSERT_EQ(prompt.asked().size(), asked + (k.taken ? 0 : 1)) << what;
            if (!k.taken) {
                EXPECT_NE(prompt.asked().back().text.find(std::string("(") + k.text + ")"), std::string::npos)
                    << prompt.asked().back().text;
            }
        }
    };
    qeltest::whenShown<Extrem_Show>("Extrem_Show", [&](Extrem_Show &w) {
        tryOn(w, w.controls());
        qeltest::whenShown<ExtremTab>("ExtremTab", [&](ExtremTab &tab) {
            tryOn(tab, tab.controls());
            tab.controls().form->Unload();
        });
        w.ShowExt()->click();
        w.Unload();
    });
    showExtrem_Show(programIndoorTempSources());
}

// The cooling limit: a letter or an impossible power is refused with a message and nothing is run.
TEST_F(IndoorTempWindows, CoolingLimitRefusesALetterAndAnImpossiblePowerWithAMessage) {
    for (const char *bad : {"abc", "-5", "1e30", ""}) {
        auto host = std::make_shared<ScriptedCoolingHost>();
        const CoolingLimitValues opened = host->model;
        const size_t asked = prompt.asked().size();
        qeltest::whenShown<Indoortempcalc>("Indoortempcalc", [&](Indoortempcalc &w) {
            qeltest::expectDeclaredAndMarked(w);
            w.kylmask()->setBoxText(QString::fromLatin1(bad));
            EXPECT_TRUE(NumericBoxes::isMarked(w.kylmask())) << bad;
            w.opt1()->click();
            EXPECT_FALSE(w.searching());
            EXPECT_TRUE(w.opt1()->isEnabled());
            EXPECT_FALSE(w.ok()->isEnabled());
            w.cancel()->click();
        });
        showIndoortempcalc({host, popt().Language(), programServices()});
        ASSERT_EQ(prompt.asked().size(), asked + 1) << bad;
        EXPECT_NE(prompt.asked().back().text.find(std::string("(") + bad + ")"), std::string::npos)
            << prompt.asked().back().text;
        // Only Cancel's run with the opening values.
        ASSERT_LE(host->runs.size(), 1u) << bad;
        EXPECT_EQ(host->model, opened);
    }
}

// The frequency view only shows figures: every box is declared as one.
TEST_F(IndoorTempWindows, FrequencyViewDeclaresItsBoxesAsFigures) {
    qeltest::whenShown<koll>("koll", [&](koll &w) {
        qeltest::expectDeclaredAndMarked(w);
        const NumericBoxes *boxes = findNumericBoxes(w);
        ASSERT_NE(boxes, nullptr);
        EXPECT_TRUE(boxes->entries().empty()) << "no box takes a number";
        w.Unload();
    });
    showKoll({calculationRun().engine().climate, popt().Language(), programServices()});
}

} // namespace
