// The day and outdoor-temperature balance windows opened through their openers on the shipped data and the
// default project's run: the bars against the run's per-class tables, the refused range, the unit the day
// window takes over, the check modes against the stored energies, the chart's selections and the switches.
#include "climate/climate_class.h"
#include "climate/climate_globals.h"
#include "common/forms/numeric_boxes.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "results/balance_charts.h"
#include "results/forms/energybalance_day.h"
#include "results/forms/energybalance_temp.h"
#include "results/forms/results_windows_state.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "startup/calculation_run.h"
#include "startup/init_program.h"
#include "startup/main_module_globals.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/qt_calculated_program.h"
#include "support/qt_captions_fit.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using namespace qel;

const char *const kLanguages[] = {"English.cod", "Svenska.cod"};

// A caption's figure, whatever the decimal sign.
double figure(const plat::Label *label) {
    return qeltest::parseDouble(label->Caption().replace(',', '.').toStdString());
}

float power(int d, int i, int t) {
    return calculationRun().engine().heatBalance.TempClassPartEnergy(d, i, t);
}

float monthHours(int d, int t) {
    return calculationRun().engine().climate.MonthClassHours[d][t];
}

class BalanceClassWindows : public qeltest::CalculatedProgram {
protected:
    void SetUp() override {
        CalculatedProgram::SetUp();
        if (HasFatalFailure())
            return;
        area = project().Qe_Totalyta;
        ASSERT_GT(area, 0);
    }

    // The climate's day-time means: day n at (n mod 40) - 15 °C, so the days meet 40 classes.
    void giveDetailedDayTemperatures() {
        ClimateClass &c = *climate().ProjectClimate;
        const int column = calculationRun().engine().climate.ShowDayNr;
        for (int n = 0; n <= 370; ++n)
            c.setOutdoorTempDay(1, n, column, static_cast<float>(n % 40 - 15));
        c.DetaljedTemp = true;
    }
    static int dayClass(int n) { return 2 * (n % 40 - 15); }

    // Whole captions, no text shown by its number, and a picture for the closing note.
    static void check(QWidget &w, const std::string &language) {
        QCoreApplication::processEvents(); // the chart lays itself out
        qeltest::expectWholeCaptions(w, language);
        EXPECT_EQ(qeltest::buttonsOverButtons(w), std::vector<std::string>{}) << language;
        qeltest::saveShot(w, language);
    }

    static void untilDrawn(EnergybalanceDay &w) {
        while (w.Timer().isActive())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    float area = 0;
};

TEST_F(BalanceClassWindows, TemperatureWindowShowsTheStoredRangeWithTheRunsPowers) {
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        qeltest::whenShown<EnergybalanceTemp>("EnergybalanceTemp", [&](EnergybalanceTemp &w) {
            // The start settings: -25 to 25 °C, the whole day in W/m², the table at 25 °C.
            EXPECT_EQ(w.Frtemp()->BoxText().replace(',', '.'), QStringLiteral("-25.0"));
            EXPECT_EQ(w.Tltemp()->BoxText().replace(',', '.'), QStringLiteral("25.0"));
            EXPECT_EQ(w.Text1()->BoxText().replace(',', '.'), QStringLiteral("25.0"));
            const ChartModel &m = w.EnergyBalanceChart()->model();
            ASSERT_EQ(m.rowCount(), 101);
            ASSERT_EQ(m.columnCount(), 19);
            EXPECT_EQ(m.valueAxisTitle, "Effekt [W/m²]");
            // Bar r stands for class r - 51; each closes with its storage, the imbalance stays empty.
            for (int r : {1, 41, 101})
                for (int i : {1, 3, 11, 16}) {
                    EXPECT_FLOAT_EQ(static_cast<float>(m.data(r, i)), power(0, i, r - 51)) << r << " " << i;
                    double others = 0;
                    for (int k = 1; k <= 17; ++k)
                        others += m.data(r, k);
                    EXPECT_NEAR(m.data(r, 18), -others, 1e-3);
                    EXPECT_EQ(m.data(r, 19), 0.0);
                }
            // The table at 25 °C (class 50) in the same unit, and the hours of that class.
            for (int i : {1, 3, 11})
                EXPECT_NEAR(figure(w.LocObj(1, i)), power(1, i, 50), 0.005 + 1e-6) << i;
            EXPECT_NEAR(figure(w.LocObj(2, 21)), monthHours(2, 50), 0.005 + 1e-6);
            EXPECT_FALSE(w.RangeMessage()->isVisible());
            check(w, language);
            w.Unload();
        });
        showEnergybalanceTemp(resultsWindows().energybalanceTemp(), programBalanceViewContext());
    }
}

TEST_F(BalanceClassWindows, TemperatureRangesAreCutAndAReversedOneIsRefusedUnchanged) {
    qeltest::whenShown<EnergybalanceTemp>("EnergybalanceTemp", [&](EnergybalanceTemp &w) {
        const auto &settings = mainModule().BalanceViewSetting;
        const ChartModel &m = w.EnergyBalanceChart()->model();
        w.Frtemp()->setBoxText(QStringLiteral("-30"));
        w.Tltemp()->setBoxText(QStringLiteral("30"));
        EXPECT_EQ(m.rowCount(), 101);
        EXPECT_EQ(m.rowLabel(1), "-25C");
        EXPECT_EQ(m.rowLabel(101), "25C");
        EXPECT_EQ(w.Frtemp()->BoxText(), QStringLiteral("-30")); // the boxes keep what was typed
        EXPECT_EQ(settings[1], -30.0f);
        EXPECT_EQ(settings[2], 30.0f);

        w.Frtemp()->setBoxText(QStringLiteral("5"));
        w.Tltemp()->setBoxText(QStringLiteral("5"));
        ASSERT_EQ(m.rowCount(), 1);
        EXPECT_EQ(m.rowLabel(1), "5C");
        EXPECT_FLOAT_EQ(static_cast<float>(m.data(1, 1)), power(0, 1, 10));
        const QString table = w.LocObj(0, 1)->Caption();

        // 10 to 5: the chart and the table stay as they were, and the window says why.
        w.Frtemp()->setBoxText(QStringLiteral("10"));
        EXPECT_TRUE(w.RangeMessage()->isVisible());
        EXPECT_FALSE(w.RangeMessage()->Caption().isEmpty());
        EXPECT_EQ(m.rowCount(), 1);
        EXPECT_EQ(m.rowLabel(1), "5C");
        EXPECT_EQ(w.LocObj(0, 1)->Caption(), table);
        EXPECT_EQ(settings[1], 10.0f); // kept as typed
        // A range that holds again draws again.
        w.Frtemp()->setBoxText(QStringLiteral("4"));
        EXPECT_FALSE(w.RangeMessage()->isVisible());
        EXPECT_EQ(m.rowCount(), 3);
        // "Auto skala": the climate's lowest and highest class, in half degrees.
        const auto &climateStep = calculationRun().engine().climate;
        const int lowest = climateStep.TempClassMin[0], highest = climateStep.TempClassMax[0];
        ASSERT_LT(lowest, highest);
        w.All()->click();
        EXPECT_DOUBLE_EQ(qeltest::parseDouble(w.Frtemp()->BoxText().replace(',', '.').toStdString()),
                         lowest / 2.0);
        EXPECT_DOUBLE_EQ(qeltest::parseDouble(w.Tltemp()->BoxText().replace(',', '.').toStdString()),
                         highest / 2.0);
        EXPECT_EQ(m.rowCount(), std::min(highest, 50) - std::max(lowest, -50) + 1);
        w.Unload();
    });
    showEnergybalanceTemp(resultsWindows().energybalanceTemp(), programBalanceViewContext());
}

TEST_F(BalanceClassWindows, TheUnitChosenByTemperatureGoesOnToTheDayWindow) {
    giveDetailedDayTemperatures();
    qeltest::whenShown<EnergybalanceTemp>("EnergybalanceTemp", [&](EnergybalanceTemp &w) {
        w.Frtemp()->setBoxText(QStringLiteral("5"));
        w.Tltemp()->setBoxText(QStringLiteral("5"));
        const ChartModel &m = w.EnergyBalanceChart()->model();
        w.Combo2()->setListIndex(2); // "Effekt [kW]"
        EXPECT_EQ(m.valueAxisTitle, "Effekt [kW]");
        EXPECT_NEAR(m.data(1, 3), area * power(0, 3, 10) / 1000, 1e-4);
        // "Dag" and "Energi [kWh]": the day power times the class's day hours and the area.
        w.Combo1()->setListIndex(1);
        w.Combo2()->setListIndex(3);
        EXPECT_NEAR(m.data(1, 3), power(1, 3, 10) * monthHours(1, 10) * area / 1000,
                    1e-3 * std::max(1.0, std::abs(m.data(1, 3))));
        EXPECT_EQ(mainModule().BalanceViewSetting[5], 3.0f);
        EXPECT_EQ(mainModule().BalanceViewSetting[0], 1.0f);
        w.Unload();
    });
    showEnergybalanceTemp(resultsWindows().energybalanceTemp(), programBalanceViewContext());

    // Unit 3 of the temperature window is the day window's kW; its day part is "Dag" too.
    qeltest::whenShown<EnergybalanceDay>("EnergybalanceDay", [&](EnergybalanceDay &w) {
        untilDrawn(w);
        EXPECT_EQ(w.SortOptionIndex(), 1);
        EXPECT_TRUE(w.SortOption(1)->Value());
        EXPECT_EQ(w.DayPeriodIndex(), 1);
        const ChartModel &m = w.EnergyBalanceChart()->model();
        EXPECT_EQ(m.valueAxisTitle, "Effekt [kW]");
        EXPECT_NEAR(m.data(17, 1), area * power(1, 1, dayClass(17)) / 1000, 1e-4);
        w.Unload();
    });
    showEnergybalanceDay(programBalanceViewContext());
}

TEST_F(BalanceClassWindows, CheckModesShowTheSumWhereNoEnergyIsStoredAndLeaveTheRunsHours) {
    const auto before = calculationRun().engine().dayTables.TempClassEnergy;
    // The storage's mean power over the classes with hours by the whole day's hours, day plus night.
    auto storageSums = [](int d) {
        const auto &hours = calculationRun().engine().dayTables.TempClassEnergy;
        double R = 0, weighted = 0;
        for (int t = -100; t <= 100; ++t) {
            const float w = d == 0 ? hours[2][t] + hours[1][t] : hours[d][t];
            if (w > 0) {
                R += power(d, 18, t);
                weighted += power(d, 18, t) * w;
            }
        }
        return std::pair{R, weighted};
    };
    qeltest::whenShown<EnergybalanceTemp>("EnergybalanceTemp", [&](EnergybalanceTemp &w) {
        w.Combo1()->setListIndex(0);
        w.Combo2()->setListIndex(0);
        w.CHCKO(2)->setChecked(true); // "Diff", powers
        for (int d = 0; d <= 2; ++d) {
            const QString cell = w.LocObj(d, 18)->Caption();
            ASSERT_TRUE(cell.startsWith(QStringLiteral("Sum="))) << cell.toStdString();
            EXPECT_NEAR(qeltest::parseDouble(cell.mid(4).toStdString()), storageSums(d).first, 0.5 + 1e-3)
                << d;
        }
        // Radiators were stored: a difference, not a sum.
        EXPECT_FALSE(w.LocObj(0, 1)->Caption().startsWith(QStringLiteral("Sum=")));
        w.Combo2()->setListIndex(1); // energies
        w.CHCKO(3)->setChecked(true);
        const QString energy = w.LocObj(0, 18)->Caption();
        ASSERT_TRUE(energy.startsWith(QStringLiteral("Sum=")));
        EXPECT_NEAR(qeltest::parseDouble(energy.mid(4).toStdString()), storageSums(0).second, 0.5 + 1e-3);
        EXPECT_TRUE(w.LocObj(1, 1)->Caption().endsWith('%'));
        // The typed temperature plays no part in the checks.
        const QString radiators = w.LocObj(1, 1)->Caption();
        w.Text1()->setBoxText(QStringLiteral("-10"));
        EXPECT_EQ(w.LocObj(1, 1)->Caption(), radiators);
        w.Unload();
    });
    showEnergybalanceTemp(resultsWindows().energybalanceTemp(), programBalanceViewContext());
    for (int d = 0; d <= 2; ++d)
        for (int t = -100; t <= 100; ++t)
            ASSERT_EQ(calculationRun().engine().dayTables.TempClassEnergy[d][t], before[d][t])
                << d << " " << t;
}

// On a project that stores energy (the office, heavy enough to hold heat from day to night), the check
// modes of every gain and loss row against the run: "Diff" in Wh/m² is the classes' sum, power times the
// class's hours, less the stored energy, a gain counting as stored and a loss against it; "Diff in
// percent" is that difference over the stored energy.
TEST_F(BalanceClassWindows, CheckModesOfEveryRowHoldOnAProjectThatStoresEnergy) {
    NewProject(1);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    const auto &hours = calculationRun().engine().dayTables.TempClassEnergy;
    const auto classSum = [&](int d, int i) {
        double sum = 0;
        for (int t = -100; t <= 100; ++t) {
            const double w = d == 0 ? hours[2][t] + hours[1][t] : hours[d][t];
            if (w > 0)
                sum += power(d, i, t) * w;
        }
        return sum;
    };
    ASSERT_GT(std::abs(classSum(0, 18)), 100.0) << "the office stores energy";
    ResultatClass &R = programResultStore()->Resultat();
    // Stored gains count as they are, losses against them.
    const auto stored = [&](int d, int i) { return (i <= 7 ? 1.0 : -1.0) * BalanceItemOf(R, i).Ene(d); };
    int compared = 0;
    qeltest::whenShown<EnergybalanceTemp>("EnergybalanceTemp", [&](EnergybalanceTemp &w) {
        w.Combo2()->setListIndex(1); // Wh/m²
        for (int mode : {2, 3}) {    // "Diff", "Diff in percent"
            w.CHCKO(mode)->setChecked(true);
            for (int d = 0; d <= 2; ++d)
                for (int i = 1; i <= 17; ++i) {
                    const double E = stored(d, i);
                    if (E == 0)
                        continue;
                    SCOPED_TRACE("mode " + std::to_string(mode) + ", day part " + std::to_string(d) +
                                 ", row " + std::to_string(i));
                    QString cell = w.LocObj(d, i)->Caption().replace(',', '.');
                    const double R = classSum(d, i);
                    if (mode == 2) {
                        EXPECT_NEAR(qeltest::parseDouble(cell.toStdString()), R - E,
                                    0.006 + 1e-5 * std::abs(E));
                    } else {
                        ASSERT_TRUE(cell.endsWith('%')) << cell.toStdString();
                        cell.chop(1);
                        EXPECT_NEAR(qeltest::parseDouble(cell.toStdString()), 100 * (R - E) / E,
                                    0.0006 + 1e-4 * std::abs(100 * (R - E) / E));
                    }
                    ++compared;
                }
        }
        w.Unload();
    });
    showEnergybalanceTemp(resultsWindows().energybalanceTemp(), programBalanceViewContext());
    EXPECT_GT(compared, 30) << "gains and losses in every day part";
}

TEST_F(BalanceClassWindows, DayWindowBarsFollowTheDaysClassAndItsSelectionsShowTheTable) {
    giveDetailedDayTemperatures();
    for (const char *language : kLanguages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        qeltest::whenShown<EnergybalanceDay>("EnergybalanceDay", [&](EnergybalanceDay &w) {
            untilDrawn(w);
            const ChartModel &m = w.EnergyBalanceChart()->model();
            ASSERT_EQ(m.rowCount(), 365);
            EXPECT_EQ(m.rowLabel(17), "Dag 17");
            EXPECT_EQ(m.valueAxisTitle, "Effekt [W/m²]");
            for (int n : {1, 17, 57, 365})
                EXPECT_FLOAT_EQ(static_cast<float>(m.data(n, 1)), power(0, 1, dayClass(n))) << n;
            // Days 17 and 57 share their class, and so their bars.
            for (int i = 1; i <= 19; ++i)
                EXPECT_EQ(m.data(17, i), m.data(57, i)) << i;

            // A bar segment of day 17, as the chart reports it: its number, the table under its heading.
            w.EnergyBalanceChart()->onDataPointSelected(3, 17);
            EXPECT_EQ(w.Text1()->BoxText(), QStringLiteral("17"));
            EXPECT_EQ(w.ViewTable()->Value(), 1);
            EXPECT_TRUE(w.TableBack()->isVisible());
            EXPECT_EQ(w.HeadLine()->Caption().toStdString(), "Effekter för dagnr = 17 i W/m²");
            const int c = dayClass(17);
            EXPECT_NEAR(figure(w.LocObj(0, 21)), monthHours(1, c) + monthHours(2, c), 0.005 + 1e-6);
            check(w, language);

            // A whole series: its name, the table hidden.
            w.EnergyBalanceChart()->onSeriesSelected(3);
            EXPECT_TRUE(w.SerieShow()->isVisible());
            EXPECT_EQ(w.SerieShow()->BoxText().toStdString(), "Solinstrålning");
            EXPECT_TRUE(w.Text1()->BoxText().isEmpty());
            EXPECT_EQ(w.ViewTable()->Value(), 0);
            EXPECT_FALSE(w.TableBack()->isVisible());
            // A click on the name hides it.
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w.SerieShow(), &press);
            EXPECT_FALSE(w.SerieShow()->isVisible());

            // The chart fills the window below its top.
            w.resize(800, 500);
            EXPECT_EQ(w.EnergyBalanceChart()->width(), 800);
            EXPECT_EQ(w.EnergyBalanceChart()->height(), 500 - w.EnergyBalanceChart()->y());

            // "Natt": the days keep the classes of their day-time temperatures, the powers are the night's.
            w.DayPeriod(2)->click();
            untilDrawn(w);
            for (int n : {1, 17, 365})
                EXPECT_FLOAT_EQ(static_cast<float>(m.data(n, 1)), power(2, 1, dayClass(n))) << n;
            w.Unload();
        });
        showEnergybalanceDay(programBalanceViewContext());
    }
}

// The boxes redraw as they are typed: a letter is marked and read as 0, as the windows always read it; a
// day number beyond any year shows no hours.
TEST_F(BalanceClassWindows, TheirBoxesAreDeclaredAndALetterIsMarkedWhileItReadsAsZero) {
    qeltest::whenShown<EnergybalanceTemp>("EnergybalanceTemp", [&](EnergybalanceTemp &w) {
        qeltest::expectDeclaredAndMarked(w);
        for (plat::TextBox *box : {w.Frtemp(), w.Tltemp(), w.Text1()})
            EXPECT_FALSE(NumericBoxes::isMarked(box)) << box->objectName().toStdString();
        qeltest::typeInto(w.Frtemp(), "abc");
        EXPECT_TRUE(NumericBoxes::isMarked(w.Frtemp()));
        EXPECT_EQ(mainModule().BalanceViewSetting[1], 0.0f);
        EXPECT_EQ(w.EnergyBalanceChart()->model().rowLabel(1), "0C");
        qeltest::typeInto(w.Text1(), "x");
        EXPECT_TRUE(NumericBoxes::isMarked(w.Text1()));
        EXPECT_EQ(mainModule().BalanceViewSetting[3], 0.0f);
        qeltest::typeInto(w.Frtemp(), "-20");
        EXPECT_FALSE(NumericBoxes::isMarked(w.Frtemp()));
        w.Unload();
    });
    showEnergybalanceTemp(resultsWindows().energybalanceTemp(), programBalanceViewContext());

    giveDetailedDayTemperatures();
    qeltest::whenShown<EnergybalanceDay>("EnergybalanceDay", [&](EnergybalanceDay &w) {
        untilDrawn(w);
        EXPECT_FALSE(NumericBoxes::isMarked(w.Text1())) << "it opens with no day chosen";
        w.EnergyBalanceChart()->onDataPointSelected(3, 17);
        qeltest::expectDeclaredAndMarked(w);
        qeltest::typeInto(w.Text1(), "abc");
        EXPECT_TRUE(NumericBoxes::isMarked(w.Text1()));
        EXPECT_EQ(w.HeadLine()->Caption().toStdString(), "Effekter för dagnr = abc i W/m²");
        qeltest::typeInto(w.Text1(), "1e30");
        EXPECT_TRUE(NumericBoxes::isMarked(w.Text1()));
        EXPECT_EQ(w.LocObj(0, 21)->Caption(), QStringLiteral("-"));
        w.EnergyBalanceChart()->onSeriesSelected(3);
        EXPECT_FALSE(NumericBoxes::isMarked(w.Text1())) << "a series picked chooses no day";
        w.Unload();
    });
    showEnergybalanceDay(programBalanceViewContext());
}

TEST_F(BalanceClassWindows, SwitchButtonsCloseTheWindowThenOpenTheirTarget) {
    struct Case {
        bool day; // the day window, else the temperature window
        int button;
        BalanceWindow target;
    };
    const Case cases[] = {
        {false, 0, BalanceWindow::Year}, {false, 1, BalanceWindow::Month}, {false, 2, BalanceWindow::Day},
        {true, 0, BalanceWindow::Year},  {true, 1, BalanceWindow::Month},  {true, 2, BalanceWindow::Temp},
    };
    giveDetailedDayTemperatures();
    for (const Case &c : cases) {
        BalanceViewContext ctx = programBalanceViewContext();
        ctx.climateFileFlag = 1;
        std::vector<std::pair<BalanceWindow, bool>> opened;
        bool closedFirst = false;
        ctx.switchTo = [&](BalanceWindow target, bool modal) {
            closedFirst =
                qeltest::topLevel<QWidget>(c.day ? "EnergybalanceDay" : "EnergybalanceTemp") == nullptr;
            opened.emplace_back(target, modal);
        };
        if (c.day) {
            qeltest::whenShown<EnergybalanceDay>(
                "EnergybalanceDay", [&](EnergybalanceDay &w) { w.ChangePeriod(c.button)->click(); });
            showEnergybalanceDay(ctx);
        } else {
            qeltest::whenShown<EnergybalanceTemp>("EnergybalanceTemp", [&](EnergybalanceTemp &w) {
                plat::CommandButton *buttons[] = {w.Year(), w.Month(), w.Day()};
                EXPECT_TRUE(buttons[c.button]->isVisible());
                buttons[c.button]->click();
            });
            showEnergybalanceTemp(resultsWindows().energybalanceTemp(), ctx);
        }
        ASSERT_EQ(opened.size(), 1u) << c.day << c.button;
        EXPECT_EQ(opened[0].first, c.target);
        EXPECT_TRUE(opened[0].second); // modal
        EXPECT_TRUE(closedFirst);
    }
}

TEST_F(BalanceClassWindows, FromTheYearTheTemperatureWindowOpensWithoutWaiting) {
    BalanceViewContext ctx = programBalanceViewContext();
    std::vector<BalanceWindow> opened;
    ctx.switchTo = [&](BalanceWindow target, bool) { opened.push_back(target); };
    showEnergybalanceTemp(resultsWindows().energybalanceTemp(), ctx, false);
    EnergybalanceTemp *w = qeltest::topLevel<EnergybalanceTemp>("EnergybalanceTemp");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->EnergyBalanceChart()->model().rowCount(), 101);
    w->Year()->click();
    EXPECT_TRUE(opened.empty()); // the window goes first
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(qeltest::topLevel<EnergybalanceTemp>("EnergybalanceTemp"), nullptr);
    EXPECT_EQ(opened, std::vector<BalanceWindow>{BalanceWindow::Year});
}

TEST_F(BalanceClassWindows, DayWindowWithoutDetailedTemperaturesDrawsNothing) {
    climate().ProjectClimate->DetaljedTemp = false;
    qeltest::whenShown<EnergybalanceDay>("EnergybalanceDay", [&](EnergybalanceDay &w) {
        untilDrawn(w);
        EXPECT_EQ(w.EnergyBalanceChart()->model().rowCount(), 0);
        EXPECT_FALSE(w.shownChart().has_value());
        w.Unload();
    });
    showEnergybalanceDay(programBalanceViewContext());
}

TEST_F(BalanceClassWindows, TemperatureWindowShowsTheSwitchesTheClimateAllows) {
    BalanceViewContext ctx = programBalanceViewContext();
    ctx.detailedTemp = false;
    ctx.climateFileFlag = 0;
    qeltest::whenShown<EnergybalanceTemp>("EnergybalanceTemp", [&](EnergybalanceTemp &w) {
        EXPECT_TRUE(w.Year()->isVisible());
        EXPECT_FALSE(w.Month()->isVisible());
        EXPECT_FALSE(w.Day()->isVisible());
        // Year and Month share the caption's width in halves.
        EXPECT_EQ(w.Year()->Left(), w.Label5()->Left());
        EXPECT_NEAR(w.Year()->Width(), w.Label5()->Width() / 2, plat::twipsPerPixel);
        w.Unload();
    });
    showEnergybalanceTemp(resultsWindows().energybalanceTemp(), ctx);
}

} // namespace
