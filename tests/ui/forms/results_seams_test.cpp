// The results windows as the program opens them, through their builders after a default project's run:
// each shows a figure of the open project's run, and what it writes goes where the program puts it.
#include "common/forms/desktop_open.h"
#include "common/forms/file_dialog.h"
#include "common/main_window_interface.h"
#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/number_locale.h"
#include "construction/forms/transmission_view.h"
#include "economy/forms/economy_windows_state.h"
#include "economy/forms/multi_calcyl.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "heatsupply/primar_energi.h"
#include "platform/qt/form_controls.h"
#include "results/forms/energy_balance.h"
#include "results/forms/energy_distribution_window.h"
#include "results/forms/extrem_show.h"
#include "results/forms/indoor_temp_average_show.h"
#include "results/forms/indoortempcalc.h"
#include "results/forms/koll.h"
#include "results/forms/month_data.h"
#include "results/forms/month_table_grid.h"
#include "results/forms/option_res.h"
#include "results/forms/result_co_energy.h"
#include "results/forms/result_co_op.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "results/forms/show_energy.h"
#include "results/result_rows.h"
#include "results/resultat_class.h"
#include "platform/vb.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/qt_calculated_program.h"
#include "support/recorded_pointers.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_co_run.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_option_res.h"
#include "ui/forms/program_results.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace qel;

class ResultsSeams : public qeltest::CalculatedProgram {
protected:
    void SetUp() override {
        CalculatedProgram::SetUp();
        if (HasFatalFailure())
            return;
        // kWh/m² with one decimal, so a figure reads back to within 0.05.
        popt().StaplesPropESort = 1;
        popt().ResDecimals = 1;
        openDocumentHook() = [this](const std::string &path) { opened.push_back(path); };
    }
    void TearDown() override {
        openDocumentHook() = {};
        fileDialogHook() = {};
        CalculatedProgram::TearDown();
    }
    static double number(const QString &shown) { return QString(shown).replace(',', '.').toDouble(); }
    // The first energy row of the run over 1 kWh/m² and its yearly energy in kWh/m².
    static std::pair<std::int16_t, double> aRowOfTheRun() {
        ResultatClass &r = programResultStore()->Resultat();
        for (std::int16_t i : kEnergyTableOrder) {
            std::int16_t group = 0;
            if (FysikalClass *c = GetObject(r, i, group); c && c->Ene(0) > 1000)
                return {i, c->Ene(0) / 1000.0};
        }
        return {-1, 0};
    }

    std::vector<std::string> opened;
};

TEST_F(ResultsSeams, TheResultsWindowShowsTheRunAndItsWorkbookOpensOnTheDesktop) {
    for (std::int16_t kind = 0; kind <= 3; ++kind) {
        SCOPED_TRACE("default project " + std::to_string(kind));
        NewProject(kind);
        ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
        const auto [row, energy] = aRowOfTheRun();
        ASSERT_GE(row, 0) << "the default project uses energy";
        ResultsWindow &w = programResultsWindow();
        w.showRun({}, programResultsSource());
        EXPECT_NEAR(number(w.ctl<plat::Label>("Restot_E", row)->Caption()), energy, 0.05 + 1e-9) << row;

        const std::filesystem::path book = root.path() / ("results" + std::to_string(kind) + ".xlsx");
        fileDialogHook() = [&book](const FileDialogRequest &) { return book.string(); };
        opened.clear();
        w.CopyToExcel_Click();
        EXPECT_EQ(opened, std::vector<std::string>{book.string()}) << "the written workbook is shown";
        EXPECT_TRUE(std::filesystem::exists(book));
        resultsWindows().resultsWindow().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ResultsSeams, TheMonthTableShowsTheRunAndItsExportOpensOnTheDesktop) {
    const double lighting = programResultStore()->Resultat().LightPart().Ene(0) / 1000.0;
    ASSERT_GT(lighting, 0.1) << "the default project has lighting";
    showMonthData(resultsWindows().monthData(), resultsWindows().monthDataPrint(), programMonthDataSource());
    MonthData *w = resultsWindows().monthData().form();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    // Row 7 is the lighting, column 0 the whole year.
    EXPECT_NEAR(number(w->grid().Res(7, 0)->Caption()), lighting, 0.05 + 1e-9);

    w->ExportButton()->click();
    ASSERT_EQ(opened.size(), 1u) << "the written workbook is shown";
    EXPECT_TRUE(std::filesystem::exists(opened[0]));
}

TEST_F(ResultsSeams, TheResultOptionsShowThePricesInTheMachinesFormatAndOkStoresTheDecimals) {
    popt().EnergyCostHeat = 0.75f;
    popt().ResDecimals = 3;
    showOptionRes(resultsWindows().optionRes(), programOptionResHost());
    OptionRes *w = resultsWindows().optionRes().form();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->HeatCE()->Caption().toStdString(), "0" + machineNumberFormat().decimalSign + "75");

    w->DigOption(1)->click();
    w->NrOfDecimal()->setBoxText(QStringLiteral("2"));
    ASSERT_TRUE(w->StaplesProbOk_Click());
    QApplication::processEvents();
    EXPECT_EQ(popt().ResDecimals, 2) << "OK stored the typed decimals in the program's settings";
    EXPECT_FALSE(resultsWindows().optionRes().isLoaded());
}

// The mean indoor temperatures read the open project's last run at each choice of period, so a run made
// while the window is open shows at the next choice.
TEST_F(ResultsSeams, TheMeanIndoorTemperaturesAreTheLastRunsOfTheOpenProject) {
    showIndoorTempAverageShow(resultsWindows().indoorTempAverageShow(), programIndoorMeansContext());
    IndoorTempAverageShow *w = resultsWindows().indoorTempAverageShow().form();
    ASSERT_NE(w, nullptr);
    for (std::int16_t kind = 0; kind <= 3; ++kind) {
        SCOPED_TRACE("default project " + std::to_string(kind));
        NewProject(kind);
        ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
        const auto &means = calculationRun().engine().dayTables.PeriodIndoorTemp;
        for (const int period : {5, 0}) {
            w->PeriodInd()->setListIndex(period);
            w->PeriodInd_Click();
            // Value 8: all days, the whole day.
            const double mean = means(0, period, 0);
            ASSERT_GT(mean, 10.0) << "an indoor temperature, not an empty table";
            EXPECT_NEAR(number(w->Value(8)->Caption()), mean, 0.05 + 1e-6) << period;
        }
    }
}

// The weekday and holiday columns of the mean indoor temperatures are greyed while the open project makes no
// weekday/holiday split, and plain once it does.
TEST_F(ResultsSeams, TheMeanIndoorTemperaturesGreyTheWeekdayColumnsOfAProjectWithoutTheSplit) {
    for (const std::int16_t split : {std::int16_t{1}, std::int16_t{0}}) {
        SCOPED_TRACE(split);
        project().WeekdayHolidaySplit = split;
        showIndoorTempAverageShow(resultsWindows().indoorTempAverageShow(), programIndoorMeansContext());
        IndoorTempAverageShow *w = resultsWindows().indoorTempAverageShow().form();
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(w->Value(i)->styleSheet().contains("192"), split == 0) << i;
        EXPECT_FALSE(w->Value(8)->styleSheet().contains("192")) << "all days stay plain";
        resultsWindows().indoorTempAverageShow().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The year's balance shows the run's gains as the sum of its heat sources, and a page that cannot be
// printed is told through the program's prompt.
TEST_F(ResultsSeams, TheEnergyBalanceShowsTheRunsGainsAndTellsAFailedPrintThroughTheProgram) {
    ResultatClass &r = programResultStore()->Resultat();
    double gains = 0;
    for (ComponentId c :
         {ComponentId::HeatRad, ComponentId::HeatBatt, ComponentId::SolarPart, ComponentId::PersonPart,
          ComponentId::FanPart, ComponentId::AuxPart, ComponentId::LightPart})
        gains += r.component(c).Ene(0);
    ASSERT_GT(gains, 1000.0);
    BalanceWindowContext ctx = programEnergyBalanceContext();
    // A page whose frame cannot be made; what was begun stays in the test's folder.
    ctx.frameInputs = []() -> PageFrameInputs { throw std::runtime_error(""); };
    ctx.print = plat::PrintOutput(root.path().string());
    showEnergyBalance(resultsWindows().energyBalanceForm(), ctx);
    EnergyBalanceForm *w = resultsWindows().energyBalanceForm().form();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    // Row 18 sums the gains, column 3 the whole day, in kWh/m² to two decimals.
    EXPECT_NEAR(number(w->ctl<plat::Label>("Rad18", 3)->Caption()), gains / 1000, 0.005 + 1e-6);

    const size_t asked = prompt.asked().size();
    EXPECT_TRUE(w->Print_Click().isEmpty());
    ASSERT_EQ(prompt.asked().size(), asked + 1) << "the failed print is told";
    EXPECT_EQ(prompt.asked().back().text, popt().Language().Strings(2730));
}

// The energy distribution shows the transmission's share of the run's losses, and its export opens on
// the desktop.
TEST_F(ResultsSeams, TheEnergyDistributionShowsTheRunsTransmissionShareAndItsExportOpensOnTheDesktop) {
    ResultatClass &r = programResultStore()->Resultat();
    const double T = r.Transmission(1, 0).Ene(0), L = r.OfriVent(1).Ene(0), V = r.Vent(1).Ene(0);
    ASSERT_NE(T + L + V, 0.0);
    const double share = 100 * T / (T + L + V);
    ASSERT_GT(share, 1.0);
    EnergyDistributionForm *w = nullptr;
    // The share in the session's decimal sign.
    for (const char *decimal : {",", "."}) {
        SCOPED_TRACE(decimal);
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{decimal, " "});
        resultsWindows().energyDistributionForm().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        showEnergyDistribution(resultsWindows().energyDistributionForm(), programEnergyDistributionContext());
        w = resultsWindows().energyDistributionForm().form();
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        const QString shown = w->ctl<plat::Label>("Totvarde", 4)->Caption();
        EXPECT_TRUE(shown.contains(QLatin1String(decimal))) << shown.toStdString();
        EXPECT_NEAR(number(QString(shown).remove('%')), share, 0.05 + 1e-6);
    }

    const std::string written = w->EXCEL_Click();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(opened, std::vector<std::string>{written}) << "the written workbook is shown";
}

// The energy distribution's "Beräkna transmission" shows the transmission view of the open project and its
// last run: with the project's data it has both and shows a yearly total.
TEST_F(ResultsSeams, TheEnergyDistributionsTransmissionButtonShowsTheViewOfTheOpenProjectsRun) {
    showEnergyDistribution(resultsWindows().energyDistributionForm(), programEnergyDistributionContext());
    EnergyDistributionForm *w = resultsWindows().energyDistributionForm().form();
    ASSERT_NE(w, nullptr);
    QPushButton *button = w->findChild<QPushButton *>("Command2");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    TransmissionView *view = constructionWindows().transmissionView().form();
    ASSERT_NE(view, nullptr) << "the button shows the view";
    EXPECT_TRUE(view->isVisible());
    view->ctl<plat::CheckBox>("ADV")->setValue(1);
    EXPECT_TRUE(view->ctl<plat::Label>("Problem")->isHidden()) << "the project has a floor area and a run";
    EXPECT_GT(number(view->array<plat::Label>("Trans_s")(0)->Caption().section(' ', 0, 0)), 0.0);
}

// The cooling-limit dialog opens on the open project's run: the chillers' power it shows is the larger of
// the run's day and night chiller power over the floor area, and its Cancel gives the project back the
// highest allowed temperature it opened with.
TEST_F(ResultsSeams, TheCoolingLimitDialogShowsTheRunsChillerPowerAndCancelKeepsTheProjectsLimit) {
    ResultatClass &r = programResultStore()->Resultat();
    const double day = r.CoolMachEl().Eff(1) + r.CoolMachWaterEl().Eff(1);
    const double night = r.CoolMachEl().Eff(2) + r.CoolMachWaterEl().Eff(2);
    const double kW = std::max(day, night) * project().Qe_Totalyta / 1000.0;
    ASSERT_GT(kW, 0.01) << "the default project's chillers run";
    const std::int16_t U = mainModule().ShownDayType == 2 ? 2 : 1;
    const float limit = project().Lv_MaxTillatenTemp(U, 1);
    double shown = -1;
    std::string caption;
    qeltest::whenShown<Indoortempcalc>("Indoortempcalc", [&](Indoortempcalc &w) {
        shown = number(w.aktuell_coolm()->Caption());
        caption = w.ctl<plat::Label>("Label1")->Caption().toStdString();
        project().Lv_MaxTillatenTemp(U, 1) = limit + 3; // as a search would have left it
        w.cancel()->click();
    });
    showIndoortempcalc(programIndoortempcalcContext());
    EXPECT_NEAR(shown, kW, 0.005 + 1e-6);
    EXPECT_EQ(caption, popt().Language().Strings(1795)) << "in the program's language";
    EXPECT_FLOAT_EQ(project().Lv_MaxTillatenTemp(U, 1), limit) << "Cancel put the opening limit back";
}

// On the office, whose chillers run on the air and on the water circuit, a run whose night power is the
// larger (a night load the day does not have, as the stored result keeps it): the dialog shows the night's
// chillers, air and water circuit together, over the floor area.
TEST_F(ResultsSeams, TheCoolingLimitDialogShowsTheNightsChillerPowerWhereTheNightNeedsMore) {
    NewProject(1);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    ResultatClass &r = programResultStore()->Resultat();
    ASSERT_GT(r.CoolMachWaterEl().Eff(1), 0.0f) << "the office's water circuit is cooled";
    const double day = r.CoolMachEl().Eff(1) + r.CoolMachWaterEl().Eff(1);
    r.CoolMachEl().setEff(2, 2.0);
    r.CoolMachWaterEl().setEff(2, day); // so that the night's air part alone stays below the day
    const double kW = (2.0 + day) * project().Qe_Totalyta / 1000.0;
    double shown = -1;
    qeltest::whenShown<Indoortempcalc>("Indoortempcalc", [&](Indoortempcalc &w) {
        shown = number(w.aktuell_coolm()->Caption());
        w.cancel()->click();
    });
    showIndoortempcalc(programIndoortempcalcContext());
    EXPECT_NEAR(shown, kW, 0.005 + 1e-6);
}

// The frequency view shows the hours of the open project's run climate in the class chosen, under the
// program's language.
TEST_F(ResultsSeams, TheFrequencyViewShowsTheRunsClimateHours) {
    const TempLevelTable &hours = calculationRun().engine().climate.ClimateHours;
    int total = 0;
    std::string day, night;
    qeltest::whenShown<koll>("koll", [&](koll &w) {
        day = w.ctl<plat::Label>("Label3")->Caption().toStdString();
        night = w.ctl<plat::Label>("Label4")->Caption().toStdString();
        w.HScroll1()->setValue(10); // 5 °C
        for (int r = 0; r < 5; ++r) {
            EXPECT_EQ(w.Text2(r)->BoxText().toInt(), hours[1][r + 1][10]) << r;
            EXPECT_EQ(w.Text2(r + 5)->BoxText().toInt(), hours[2][r + 1][10]) << r;
            total += hours[1][r + 1][10] + hours[2][r + 1][10];
        }
        w.ctl<plat::CommandButton>(QStringLiteral("Command1"))->click();
    });
    showKoll(programKollContext());
    EXPECT_GT(total, 0) << "the class holds hours of the climate";
    EXPECT_EQ(day, popt().Language().Strings(1022)) << "in the program's language";
    EXPECT_EQ(night, popt().Language().Strings(1023));
    const koll *left = qeltest::topLevel<koll>("koll");
    EXPECT_TRUE(left == nullptr || !left->isVisible()) << "its button closed the view";
}

// The part-area dialog marks the open project's run on the results window's climate diagrams: the area of
// the supply air's cooling has a line at every class with flow, the main window shows the hourglass while
// they are drawn, and OK gives the unmarked diagrams back.
TEST_F(ResultsSeams, ThePartAreaDialogMarksTheRunsClimateDiagramsAndOkUnmarksThem) {
    auto main = std::make_shared<qeltest::RecordedPointers>();
    mainWindowState().controls = main;
    const EngineState &run = calculationRun().engine();
    int withFlow = 0;
    for (int p = 1; p <= 2; ++p)
        for (int k = run.climate.TempClassMin[p]; k <= run.climate.TempClassMax[p]; ++k)
            withFlow += run.tables.AirFlowByClass[1][p][k] > 0;
    ASSERT_GT(withFlow, 0) << "the default project's air flows";
    installProgramResults(); // as the program does at its start
    ResultsWindow &results = programResultsWindow();
    results.ViewDurationSelect_Click();
    auto *climateKind = results.findChild<QPushButton *>("TypeOfDurSelV_2");
    ASSERT_NE(climateKind, nullptr);
    climateKind->click();
    QApplication::processEvents();
    ASSERT_EQ(mainModule().DiagramType, 0);
    const QImage unmarked = results.Varak(1)->image();
    ASSERT_FALSE(unmarked.isNull());
    int changed = -1;
    std::vector<int> pointers;
    qeltest::whenShown<ShowEnergy>("ShowEnergy", [&](ShowEnergy &w) {
        main->set.clear();
        w.Selection(4)->click();
        pointers = main->set;
        QApplication::processEvents();
        const QImage now = results.Varak(1)->image();
        changed = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                changed += now.pixel(x, y) != unmarked.pixel(x, y);
        w.OK_knapp()->click();
    });
    showShowEnergy(programShowEnergyInputs());
    EXPECT_GT(changed, 0) << "the run's lines are drawn";
    EXPECT_EQ(pointers, (std::vector<int>{11, 0}))
        << "the hourglass while the lines are drawn, then the arrow";
    EXPECT_EQ(results.Varak(1)->image(), unmarked) << "OK took the marks away";
}

// A duration kind picked in the window opened through the program's context is the program's: the main
// window's diagram menu and the next run's results read it.
TEST_F(ResultsSeams, ADurationKindPickedInTheWindowIsTheProgramsKind) {
    installProgramResults(); // as the program does at its start
    ResultsWindow &results = programResultsWindow();
    results.ViewDurationSelect_Click();
    for (const auto &[button, kind] : {std::pair{"TypeOfDurSelV_4", 4}, std::pair{"TypeOfDurSelV_3", -2},
                                       std::pair{"TypeOfDurSelV_2", 0}}) {
        auto *pick = results.findChild<QPushButton *>(button);
        ASSERT_NE(pick, nullptr) << button;
        results.ViewDurationSelect_Click();
        pick->click();
        QApplication::processEvents();
        EXPECT_EQ(mainModule().DiagramType, kind) << button;
        EXPECT_EQ(mainModule().ShownDayType, 1) << button;
    }
}

// The duration window counts the hours of the last run: every hour of the year is at or above -60 °C,
// 365 × 24 of them between day and night, and the level typed goes into the program's settings.
TEST_F(ResultsSeams, TheDurationWindowCountsTheRunsHoursAndKeepsTheTypedLevelInTheProgramsSettings) {
    bool shown = false;
    qeltest::whenShown<Extrem_Show>("Extrem_Show", [&](Extrem_Show &w) {
        shown = true;
        const IndoorTempTableControls &c = w.controls();
        c.Typeofvalues[1]->click(); // the damped outdoor temperature
        c.inputv[0]->setBoxText(QStringLiteral("-60"));
        EXPECT_EQ(c.dvarde[0]->BoxText().toInt() + c.nvarde[0]->BoxText().toInt(), 365 * 24);
        EXPECT_EQ(popt().LimitValue(1, 1), -60.0f) << "the level is kept for the next opening";
        w.Unload();
    });
    showExtrem_Show(programIndoorTempSources());
    EXPECT_TRUE(shown);
}

// The heat production window over the open project's heat supply names its first unit and shows its
// radiator heat per square metre of the floor it is given (a co-run's area total is not the open project's
// floor); the chart chosen is kept in the program's settings.
TEST_F(ResultsSeams, TheHeatProductionWindowShowsTheSuppliesUnitsAndKeepsTheChosenChartInTheSettings) {
    const heat::Primärenergi &supply = heat::HeatSupply();
    ASSERT_NE(supply.Unit(1), nullptr) << "the default project heats with a unit";
    ASSERT_GT(project().Qe_Totalyta, 0.0f);
    ResultCoEnergy *w = nullptr;
    for (const float area : {project().Qe_Totalyta, 3.5f * project().Qe_Totalyta}) {
        SCOPED_TRACE(area);
        resultsWindows().resultCoEnergy().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        showResultCoEnergy(resultsWindows().resultCoEnergy(), programResultCoEnergyContext(supply, area));
        w = resultsWindows().resultCoEnergy().form();
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(w->ctl<plat::Label>("DescriptLab1", 0)->Caption().toStdString(), supply.Unit(1)->Name);
        // Unit 1's radiator heat of the year, kWh over m², shown in Wh/m² to two or three digits.
        const double perM2 = supply.Energy(0, 1, 2, 1) / area * 1000;
        ASSERT_GT(perM2, 1.0);
        const QString shownR = w->ctl<plat::Label>("ValueR1", 0)->Caption();
        EXPECT_NEAR(number(shownR.left(shownR.indexOf(' '))), perM2, 0.01 * perM2) << shownR.toStdString();
    }
    for (int chart : {2, 1}) {
        w->Graf_Click(chart);
        EXPECT_EQ(popt().Precentation_Mode_PE, chart);
    }
    resultsWindows().resultCoEnergy().unload();
}

// The co-run's table window opened over the open project shows the run's figures in the session's decimal
// sign, heads its powers as the project's design power is set, and copies them under the project's stamp.
TEST_F(ResultsSeams, TheCoRunTableOverTheOpenProjectTakesTheSessionsSignThePowerHeadAndTheProjectsStamp) {
    struct Case {
        NumberFormat machine;
        std::int16_t manual;
        double stamp;
    };
    for (const Case &c : {Case{{",", " "}, 1, 46123.5}, Case{{".", " "}, 0, 45001.25}}) {
        SCOPED_TRACE(c.machine.decimalSign);
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(c.machine);
        project().DimEffektManual = c.manual;
        project().Pv_ChangeTime = c.stamp;
        ResultCoOp &w = openResultCoOp(resultsWindows().resultCoOp(), programResultCoOpContext(std::nullopt));
        QApplication::processEvents();
        EXPECT_EQ(w.ctl<plat::Label>("Gruppnamn", 0)->Caption().toStdString(),
                  popt().Language().Strings(c.manual ? 3231 : 2875));
        // The run's figures, each written in the session's sign alone.
        const std::string other = c.machine.decimalSign == "," ? "." : ",";
        int decimals = 0;
        std::string wrong;
        for (const plat::Label *cell : w.findChildren<plat::Label *>())
            if (const QString name = cell->objectName();
                name.startsWith("Resdag_") || name.startsWith("Resnatt_") || name.startsWith("Restot_")) {
                const std::string shown = cell->Caption().toStdString();
                decimals += shown.find(c.machine.decimalSign) != std::string::npos;
                if (wrong.empty() && shown.find(other) != std::string::npos)
                    wrong = shown;
            }
        EXPECT_GT(decimals, 3) << "figures with a decimal in the session's sign";
        EXPECT_EQ(wrong, "");
        QGuiApplication::clipboard()->clear();
        w.menu("MNUCopy")->trigger();
        const std::string copied = QGuiApplication::clipboard()->text().toStdString();
        const std::string head =
            "Samkörning av filer  \t" + popt().Language().Strings(2914) + vb::CStr(c.stamp) + "\r\n";
        EXPECT_EQ(copied.substr(0, head.size()), head);
        resultsWindows().resultCoOp().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The life-cycle costing over the open project's run writes its figures in the session's decimal sign.
TEST_F(ResultsSeams, TheLifeCycleCostingWritesTheRunsCostsInTheSessionsDecimalSign) {
    for (const char *decimal : {",", "."}) {
        SCOPED_TRACE(decimal);
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{decimal, " "});
        showMultiCalcyl(economyWindows().multiCalcyl(), programMultiCalcylContext());
        MultiCalcyl *w = economyWindows().multiCalcyl().form();
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        // The program's costing as it starts: 1 MWh a year at 1 per kWh, over 5 years at 5 %.
        EXPECT_EQ(w->result(LcResult::summakostnad, 0)->Caption().toStdString(),
                  std::string("1000") + decimal + "00");
        EXPECT_EQ(w->result(LcResult::nuvarde, 0)->Caption().toStdString(), std::string("4329") + decimal + "00");
        economyWindows().multiCalcyl().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The cooling-limit dialog and the frequency view word their figures through the program's services, in the
// session's decimal sign.
TEST_F(ResultsSeams, TheCoolingLimitDialogAndTheFrequencyViewWordTheirFiguresInTheSessionsDecimalSign) {
    ResultatClass &r = programResultStore()->Resultat();
    const double day = r.CoolMachEl().Eff(1) + r.CoolMachWaterEl().Eff(1);
    const double night = r.CoolMachEl().Eff(2) + r.CoolMachWaterEl().Eff(2);
    const double kW = std::max(day, night) * project().Qe_Totalyta / 1000.0;
    ASSERT_GT(kW, 1.0) << "the default project's chillers run";
    for (const char *decimal : {",", "."}) {
        SCOPED_TRACE(decimal);
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{decimal, " "});
        std::string power, temperature;
        qeltest::whenShown<Indoortempcalc>("Indoortempcalc", [&](Indoortempcalc &w) {
            power = w.aktuell_coolm()->Caption().toStdString();
            w.cancel()->click();
        });
        showIndoortempcalc(programIndoortempcalcContext());
        qeltest::whenShown<koll>("koll", [&](koll &w) {
            w.HScroll1()->setValue(11);
            temperature = w.Text1(1)->BoxText().toStdString();
            w.ctl<plat::CommandButton>(QStringLiteral("Command1"))->click();
        });
        showKoll(programKollContext());
        EXPECT_EQ(power, Format(kW, "0.00", NumberFormat{decimal, " "})) << "the chillers' power";
        EXPECT_EQ(temperature, std::string("5") + decimal + "5") << "the class above 5 °C";
    }
}

} // namespace
