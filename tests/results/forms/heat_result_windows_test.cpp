// The person-and-solar window, the heating-powers window and the heat production of a co-run, each
// opened through its own opener on a calculated default project, in English and in Swedish; the day types
// they show are the ones the last run computed.
#include "common/forms/window_slot.h"
#include "engine/run_fixture.h"
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi.h"
#include "platform/qt/chart_control.h"
#include "results/co_energy_formatters.h"
#include "results/forms/persol.h"
#include "results/forms/power_show.h"
#include "results/forms/result_co_energy.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "results/result_formatters.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"
#include "support/decimal_sign.h"
#include "support/qt_captions_fit.h"
#include "support/qt_chart_texts.h"
#include "support/qt_kept_pictures.h"
#include "support/source_dir.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_co_run.h"
#include "ui/forms/program_results.h"
#include "ui/forms/windows_state_access.h"

#include <QAbstractAxis>
#include <QAction>
#include <QChart>
#include <QLegend>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

namespace fs = std::filesystem;
using namespace qel;

const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

// v with one decimal, in the machine's decimal sign as the windows opened from the menu show it.
std::string oneDecimal(double v) {
    return qeltest::inMachineSign(qeltest::fixedText(v, 1));
}

std::string caption(const plat::Control *c) {
    return c->Caption().toStdString();
}

class HeatResultWindows : public ::testing::Test {
protected:
    HeatResultWindows() {
        run.program->prompt = &run.prompt;
        popt().GetAdress().Language().Dir = languageFolder.string();
        language("English.cod");
        state().run.results = std::make_unique<ResultStore>(run.texts, run.prompt);
        USERDAY_I() = 1; // as the start leaves it
        // The shipped fuel library, and the new project's heat supply made over it.
        heat::LibraryReadResult read = heat::readLibraryFile(fs::path(QEL_SOURCE_DIR) / "data" /
                                                                 "HeatPlants" / "Data [English].QELHPData",
                                                             heat::PrimEnergyData{});
        EXPECT_TRUE(read) << read.error;
        if (read) {
            heat::PrimEnergy() = std::move(*read.library);
            heat::HeatSupply().Clear(heat::PrimEnergy());
        }
    }
    ~HeatResultWindows() override {
        resultsWindows().persol().unload();
        resultsWindows().powerShow().unload();
        resultsWindows().resultCoEnergy().unload();
        QApplication::processEvents();
    }

    void language(const std::string &file) {
        popt().Language().DefinedLanguage = file == "Svenska.cod" ? "Svenska" : "English";
        std::string name = file;
        popt().Language().SetLanguage(name);
    }
    // One run of the project as the program runs it: its result store and its engine state.
    void calculate(std::int16_t userSplit = 0) {
        run.project->UserWeekdayHolidaySplit = userSplit;
        project().UserWeekdayHolidaySplit = userSplit;
        RunInputs in = run.inputs();
        in.Results = state().run.results.get();
        in.Resultat = &state().run.results->Resultat();
        ASSERT_NE(RunCalculation(in, calculationRun().engine(), run.options).status, RunStatus::Failed);
    }
    ResultStore &store() { return *state().run.results; }
    static void screenshot(QWidget &w, const std::string &name) { qeltest::keepPicture(w, name); }
    static void looksRight(QWidget &w, const std::string &file) {
        EXPECT_EQ(qeltest::captionsCut(w), std::vector<std::string>{}) << file;
        EXPECT_EQ(qeltest::textNumbersShown(w), std::vector<std::string>{}) << file;
        EXPECT_EQ(qeltest::buttonsOverButtons(w), std::vector<std::string>{}) << file;
    }
    static std::string lang(const std::string &file) { return file.substr(0, file.find('.')); }

    qeltest::DefaultProjectRun run{0};
    qeltest::TempDir dir;
};

// ---- Person and solar loads ----------------------------------------------------------------------

TEST_F(HeatResultWindows, PersolOpensFromTheMainMenuWithTheRunsYearlyGains) {
    calculate();
    const auto &P = store().PersolData;
    ASSERT_GT(P.at(1).at(8).at(1), 0.0f);
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        language(file);
        Grunden main;
        main.show();
        QAction *entry = main.menuAction("MNU_SolPer");
        ASSERT_NE(entry, nullptr);
        entry->setEnabled(true);
        entry->trigger();
        QApplication::processEvents();
        Persol *w = resultsWindows().persol().form();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle().toStdString(), "Person och Sollaster");
        // Wh/m² of the weekday (the only day type of this run) shown in kWh/m²; 8 solar, 4 persons.
        const double sd = P.at(1).at(8).at(1) / 1000.0, sn = P.at(1).at(8).at(2) / 1000.0;
        const double pd = P.at(1).at(4).at(1) / 1000.0, pn = P.at(1).at(4).at(2) / 1000.0;
        EXPECT_EQ(caption(w->Tr(0)), "Dag-tid: " + oneDecimal(sd) + " kWh/m2");
        EXPECT_EQ(caption(w->Tr(1)), "Natt-tid: " + oneDecimal(sn) + " kWh/m2");
        EXPECT_EQ(caption(w->Tr(2)), "Totalt: " + oneDecimal(sd + sn) + " kWh/m2");
        EXPECT_EQ(caption(w->Tr(3)), "Dag-tid: " + oneDecimal(pd) + " kWh/m2");
        EXPECT_EQ(caption(w->Tr(5)), "Totalt: " + oneDecimal(pd + pn) + " kWh/m2");
        EXPECT_EQ(caption(w->Tr(6)), "Solinstrålning");
        EXPECT_EQ(caption(w->Tr(7)), "Person genererad värme");
        looksRight(*w, file);
        screenshot(*w, "Persol_" + lang(file));
        // Chosen again, the open window only comes to the front.
        entry->trigger();
        EXPECT_EQ(resultsWindows().persol().form(), w);
        resultsWindows().persol().unload();
        QApplication::processEvents();
    }
}

TEST_F(HeatResultWindows, PersolShowsNoHolidayCellsOfAnOlderRun) {
    calculate(1);
    calculate(0);
    ASSERT_GT(store().PersolData.at(2).at(8).at(1), 0.0f); // left by the run with holidays
    // Asked for the holiday, which the last run did not compute, the lines show "-".
    showPersol(
        resultsWindows().persol(), [this] { return persolInputsOf(store(), project(), 2); }, NumberFormat{});
    Persol *w = resultsWindows().persol().form();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(caption(w->Tr(i)).find(": - kWh/m2"), std::string::npos) << caption(w->Tr(i));
    resultsWindows().persol().unload();
    QApplication::processEvents();
    // The results window still on the holiday: the program shows the weekday the run computed.
    mainModule().ShownDayType = 2;
    USERDAY_I() = 2;
    showPersol(resultsWindows().persol(), programPersolInputs, NumberFormat{});
    w = resultsWindows().persol().form();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(caption(w->Tr(0)),
              "Dag-tid: " + qeltest::fixedText(store().PersolData.at(1).at(8).at(1) / 1000.0, 1) + " kWh/m2");
    mainModule().ShownDayType = 1;
    USERDAY_I() = 1;
}

TEST_F(HeatResultWindows, PersolReadsThePersonsAndTheSunFromTheirOwnCells) {
    ResultStore &s = store();
    s.PersolData.at(1).at(4).at(1) = 4040; // persons, Wh/m²
    s.PersolData.at(1).at(4).at(2) = 4040;
    s.PersolData.at(1).at(5).at(1) = 99999; // the persons' peak power, not shown
    s.PersolData.at(1).at(8).at(1) = 1000;  // sun
    s.PersolData.at(1).at(8).at(2) = 2000;
    s.DayTypesComputed[1] = true;
    showPersol(
        resultsWindows().persol(), [&] { return persolInputsOf(s, project(), 1); }, NumberFormat{});
    Persol *w = resultsWindows().persol().form();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(caption(w->Tr(2)), "Totalt: 3.0 kWh/m2");
    EXPECT_EQ(caption(w->Tr(3)), "Dag-tid: 4.0 kWh/m2");
    EXPECT_EQ(caption(w->Tr(5)), "Totalt: 8.1 kWh/m2");
}

// ---- Heating powers ------------------------------------------------------------------------------

TEST_F(HeatResultWindows, PowerShowOpensFromTheMainMenuWithItsDesignedColumns) {
    calculate();
    const PowerByUseTable &P = *calculationRun().engine().dayTables.PowerByUse;
    // The largest input of unit 1 by day, its three uses together, over the classes.
    double dayMax = 0;
    for (int t = -100; t <= 100; ++t)
        dayMax = std::max<double>(dayMax, P(1, 1, 4, 1, t) + P(1, 1, 5, 1, t) + P(1, 1, 6, 1, t));
    ASSERT_GT(dayMax, 0.0);
    const char *heads[] = {"Enheter", "Totalt", "Dag", "Natt", "Totalt", "Dag",
                           "Natt",    "Totalt", "Dag", "Natt", "Totalt", "kW"};
    const int lefts[] = {120, 3360, 4560, 5640, 6720, 8040, 9120, 10200, 11400, 12480, 13560, 15000};
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        language(file);
        Grunden main;
        main.show();
        QAction *entry = main.menuAction("MNUMaxHeatPower");
        ASSERT_NE(entry, nullptr);
        entry->setEnabled(true);
        entry->trigger();
        QApplication::processEvents();
        Power_show *w = resultsWindows().powerShow().form();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle().toStdString(), "Efferkter i värmare");
        // No weekday/holiday switch: the narrow layout, the "kW" column after column 3.
        EXPECT_NEAR(w->Width(), 7965, 15);
        for (int j = 0; j < 12; ++j) {
            EXPECT_EQ(caption(w->Mall(j)), heads[j]) << j;
            EXPECT_NEAR(w->Mall(j)->Left(), j == 11 ? 6720 : lefts[j], 15) << j;
            EXPECT_NEAR(w->Mall(j)->Top(), 360, 15) << j;
            EXPECT_EQ(w->Mall(j)->isVisibleTo(w), j < 4 || j == 11) << j;
        }
        for (int h = 0; h < 3; ++h)
            EXPECT_FALSE(w->Head(h)->isVisibleTo(w)) << h;
        // Unit 1's rows: radiators, ventilation, hot water, the three together; the line; the sum row.
        const int rows[] = {5, 6, 7, 4, 0};
        const int tops[] = {650, 900, 1150, 1400, 1725};
        const char *uses[] = {" Radiatorer", " Ventilation", " Varmvatten", " Totalt"};
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 12; ++j) {
                plat::Label *l = w->MyTexts(rows[i], j);
                ASSERT_NE(l, nullptr) << rows[i] << " " << j;
                EXPECT_NEAR(l->Top(), tops[i], 15);
                EXPECT_NEAR(l->Left(), w->Mall(j)->Left(), 15) << j;
                EXPECT_NEAR(l->Width(), w->Mall(j)->Width(), 15) << j;
                EXPECT_EQ(l->isVisibleTo(w), j < 4 || j == 11) << j;
            }
            if (i < 4) {
                EXPECT_EQ(caption(w->MyTexts(rows[i], 0)), run.heatSupply->Unit(1)->Name + uses[i]);
            }
            EXPECT_EQ(caption(w->MyTexts(rows[i], 4)), caption(w->MyTexts(rows[i], 1)));
        }
        EXPECT_EQ(caption(w->MyTexts(0, 0)), "Summa effekter");
        EXPECT_EQ(caption(w->MyTexts(4, 2)), oneDecimal(dayMax));
        EXPECT_EQ(caption(w->MyTexts(0, 2)), oneDecimal(dayMax)); // one unit: the sum is its own
        EXPECT_NEAR(w->Line1()->Top(), 1655, 15);
        looksRight(*w, file);
        screenshot(*w, "Power_show_" + lang(file));
        entry->trigger();
        EXPECT_EQ(resultsWindows().powerShow().form(), w);
        resultsWindows().powerShow().unload();
        QApplication::processEvents();
    }
}

TEST_F(HeatResultWindows, PowerShowLeavesOutTheHolidayEntriesOfAnOlderRun) {
    calculate();
    EngineState &engine = calculationRun().engine();
    ASSERT_FALSE(engine.dayTables.PowerByUseDayTypes[2]);
    // A holiday input above every weekday one, as a run with holidays could have left it.
    (*engine.dayTables.PowerByUse)(2, 1, 4, 1, 0) = 10000;
    const UnitPowerTable left = programUnitPowerTable();
    EXPECT_NE(left.rows[0].texts[1], "10000.0");
    // Recorded as computed, the same entry is the whole day's maximum: the record alone leaves it out.
    engine.dayTables.PowerByUseDayTypes[2] = true;
    EXPECT_EQ(programUnitPowerTable().rows[0].texts[1], qeltest::inMachineSign("10000.0"));
}

class FakePowers : public UnitPowerSource {
public:
    float powerByUse(int d, int u, int q, int p, int t) const override {
        return t == 0 && p == d ? static_cast<float>(u) + (q - 4) * 0.25f : 0.0f;
    }
};

TEST_F(HeatResultWindows, PowerShowHasRowsForAllTwentyFiveUnitsAndScrolls) {
    UnitPowerInputs in;
    for (int u = 1; u <= 25; ++u)
        in.unitNames.push_back("Enhet " + std::to_string(u));
    in.hotWaterSplit = 1;
    in.computed = {true, true};
    const UnitPowerTable table = BuildUnitPowerTable(in, FakePowers{});
    showPower_show(resultsWindows().powerShow(), [&] { return table; });
    Power_show *w = resultsWindows().powerShow().form();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    EXPECT_NEAR(w->Width(), 16215, 15); // the wide layout
    EXPECT_NEAR(w->Mall(11)->Left(), 15000, 15);
    for (int h = 0; h < 3; ++h)
        EXPECT_TRUE(w->Head(h)->isVisibleTo(w));
    // Unit 25, hot water: its holiday night input 25 + 2 × 0.25 = 25.5 kW; the sum row below all units.
    ASSERT_NE(w->MyTexts(4 * 25 + 3, 0), nullptr);
    EXPECT_EQ(caption(w->MyTexts(103, 0)), "Enhet 25 Varmvatten");
    EXPECT_EQ(caption(w->MyTexts(103, 9)), "25.5");
    EXPECT_NEAR(w->MyTexts(0, 0)->Top(), 1125 * 25 + 600, 15);
    // The window keeps its design height; the table scrolls to its last row.
    EXPECT_EQ(w->height(), plat::twipsToPixels(4005));
    QScrollArea *area = w->findChild<QScrollArea *>("TableArea");
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    EXPECT_GE(w->tableBody()->height(), plat::twipsToPixels(1125 * 25 + 600 + 255));
    screenshot(*w, "Power_show_25units");
}

// ---- Heat production of the results window -----------------------------------------------------------

// A boiler of 0.5 kW cannot heat the building: the run falls short, and the heat-production view's sum row
// shows what the boiler produced and, in parentheses, the need put to it, both as the positive figures
// they are.
TEST_F(HeatResultWindows, AShortSupplysSumRowShowsTheProducedHeatAndTheNeed) {
    heat::Primärenergi &supply = heat::HeatSupply();
    ASSERT_EQ(supply.UnitNr, 1);
    heat::PrimärEnergiUnits &boiler = *supply.Unit(1);
    boiler.Limited = 1; // a power limit of 0.5 kW, whatever the outdoor temperature
    boiler.LimitedPowerType = 0;
    boiler.LimitedPower = 0.5f;
    calculate();
    ASSERT_EQ(supply.OkCalc, 0) << "the boiler covered the building";
    const auto E = [&](int service, int kind) { return supply.Energy(0, service, kind, 1); };
    // The need by service adds up to the whole need; 0.5 kW over a year's 8760 h is 4380 kWh at most.
    EXPECT_NEAR(E(1, 1) + E(2, 1) + E(3, 1), E(0, 1), 1e-3 * E(0, 1));
    EXPECT_GT(E(0, 1), E(0, 2));
    EXPECT_GT(E(0, 2), 0);
    EXPECT_LE(E(0, 2), 0.5 * 8760 * 1.0001);

    ResultsSource src = programResultsSource();
    src.settings.Precentation_Mode_G = 6;
    src.settings.Precentation_Mode_D = 6;
    plat::FormSlot<ResultsWindow> slot;
    ResultsWindow &w = slot.load(programResultsWindowContext());
    w.resize(1200, 830);
    w.show();
    w.showRun({}, src);
    QWidget *view = w.ctl("EnergySupplyInSiff")->asWidget();
    ASSERT_TRUE(view->isVisible());
    std::vector<std::string> shown;
    for (QLabel *l : view->findChildren<QLabel *>())
        shown.push_back(l->text().toStdString());
    const NumberFormat format = machineNumberFormat();
    for (int service : {1, 2, 3, 0}) {
        const float produced = E(service, 2), need = E(service, 1);
        const std::string want = produced == need
                                     ? Fstr(produced, format) + " kWh"
                                     : Fstr(produced, format) + " (" + Fstr(need, format) + ") kWh";
        EXPECT_NE(std::find(shown.begin(), shown.end(), want), shown.end())
            << "service " << service << ": " << want;
    }
    for (const std::string &text : shown)
        EXPECT_EQ(text.find("(-"), std::string::npos) << text;
    qeltest::keepPicture(w, "results_supply_short");
    slot.unload();
}

// ---- Heat production of a co-run -----------------------------------------------------------------

TEST_F(HeatResultWindows, ResultCoEnergyOpensThroughItsOpenerInBothLanguages) {
    calculate();
    const heat::Primärenergi &supply = *run.heatSupply;
    const float A = project().Qe_Totalyta;
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        language(file);
        showResultCoEnergy(resultsWindows().resultCoEnergy(),
                           programResultCoEnergyContext(heat::HeatSupply(), project().Qe_Totalyta));
        ResultCoEnergy *w = resultsWindows().resultCoEnergy().form();
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        const Language &L = popt().Language();
        EXPECT_EQ(w->windowTitle().toStdString(), L.Strings(4331));
        EXPECT_EQ(caption(w->ctl<plat::Label>("DescriptLab1", 0)), supply.Unit(1)->Name);
        EXPECT_FALSE(w->ctl<plat::Label>("DescriptLab1", 1)->isVisibleTo(w)); // one unit
        const float P = supply.Energy(0, 1, 2, 1) / A * 1000, D = supply.Energy(0, 1, 1, 1) / A * 1000;
        EXPECT_EQ(caption(w->ctl<plat::Label>("ValueR1", 0)), coenergy::AFstr(P, D));
        // After activation the sum rows carry the text of their tag.
        EXPECT_EQ(caption(w->ctl<plat::Label>("DescriptLab1Sum", 0)), L.Strings(4387));
        EXPECT_EQ(caption(w->ctl<plat::Label>("PrimEnergyMessage")),
                  L.Strings(supply.OkCalc != 0 ? 4331 : 4335));
        EXPECT_EQ(w->ctl<plat::Label>("Underprod", 0)->isVisibleTo(w), supply.OkCalc == 0);
        looksRight(*w, file);
        screenshot(*w, "ResultCoEnergy_" + lang(file));
        resultsWindows().resultCoEnergy().unload();
        QApplication::processEvents();
    }
}

// The heat-production chart of the small box beside the tables writes the circuits' names in its legend,
// its quantity along the value axis and the units' names under their bars whole, for each of its three
// quantities, in both languages.
TEST_F(HeatResultWindows, ResultCoEnergyChartWritesItsLegendAndTitlesWhole) {
    calculate();
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        language(file);
        showResultCoEnergy(resultsWindows().resultCoEnergy(),
                           programResultCoEnergyContext(heat::HeatSupply(), project().Qe_Totalyta));
        ResultCoEnergy *w = resultsWindows().resultCoEnergy().form();
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        const Language &L = popt().Language();
        // The chart drawn as the window opens, before the window is shown, is the chart drawn again once
        // it shows: its texts are whole and no smaller.
        const auto fonts = [&] {
            QChart *c = qeltest::shownChart(*w->ChartEP());
            std::vector<double> sizes{c ? c->legend()->font().pointSizeF() : 0};
            if (c)
                for (QAbstractAxis *axis : c->axes())
                    sizes.push_back(axis->titleFont().pointSizeF());
            return sizes;
        };
        EXPECT_EQ(qeltest::chartTextFaults(*w->ChartEP()), std::vector<std::string>{}) << lang(file);
        const std::vector<double> opened = fonts();
        const int shown = popt().Precentation_Mode_PE;
        ASSERT_GE(shown, 1);
        w->Graf_Click(shown);
        QApplication::processEvents();
        EXPECT_EQ(opened, fonts()) << lang(file);
        for (int quantity = 1; quantity <= 3; ++quantity) {
            if (!w->Graf(quantity)->isEnabled())
                continue;
            // As the user picks it, after another one when it is the button that is set.
            if (w->Graf(quantity)->isChecked())
                for (int other = 1; other <= 3; ++other)
                    if (other != quantity && w->Graf(other)->isEnabled()) {
                        w->Graf(other)->click();
                        break;
                    }
            w->Graf(quantity)->click();
            QApplication::processEvents();
            ASSERT_EQ(popt().Precentation_Mode_PE, quantity);
            const plat::ChartControl &chart = *w->ChartEP();
            const ChartModel &m = chart.model();
            const std::string what = lang(file) + " quantity " + std::to_string(quantity);
            ASSERT_EQ(m.columnCount(), 3) << what;
            const auto texts = qeltest::chartTexts(chart);
            EXPECT_EQ(qeltest::chartTextFaults(chart), std::vector<std::string>{}) << what;
            for (int c = 1; c <= 3; ++c) {
                EXPECT_EQ(m.columnLabel(c), L.Strings(4345 + c)) << what;
                EXPECT_TRUE(qeltest::chartShows(texts, m.columnLabel(c))) << what << " " << m.columnLabel(c);
            }
            EXPECT_TRUE(qeltest::chartShows(texts, m.valueAxisTitle)) << what << " " << m.valueAxisTitle;
            for (int r = 1; r <= m.rowCount(); ++r)
                EXPECT_TRUE(qeltest::chartShows(texts, m.rowLabel(r))) << what << " " << m.rowLabel(r);
            screenshot(*w, "ResultCoEnergy_chart_" + lang(file) + "_" + std::to_string(quantity));
        }
        resultsWindows().resultCoEnergy().unload();
        QApplication::processEvents();
    }
}

TEST_F(HeatResultWindows, ResultCoEnergyRegistersItsTextsBeforeTheFirstOpeningReadsThem) {
    calculate();
    Language &L = popt().Language();
    // A language file that lacks the window's texts reads them as their numbers.
    for (int n : {4331, 4332, 4333, 4334, 4335, 4336, 4337, 4338, 4343, 4344, 4345, 4346, 4347, 4348})
        L.setStrings(n, "<" + std::to_string(n) + ">");
    run.heatSupply->OkCalc = -1;
    showResultCoEnergy(resultsWindows().resultCoEnergy(),
                       programResultCoEnergyContext(heat::HeatSupply(), project().Qe_Totalyta));
    ResultCoEnergy *w = resultsWindows().resultCoEnergy().form();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(qeltest::textNumbersShown(*w), std::vector<std::string>{});
    EXPECT_EQ(caption(w->ctl<plat::Label>("PrimEnergyMessage")), "Värmeproduktion");
    w->Graf(1)->setChecked(false);
    w->Graf(1)->setChecked(true);
    // The chart's figures are the whole building's, as its title says.
    EXPECT_EQ(w->ChartEP()->model().valueAxisTitle, "Producerad värme [kWh]");
    EXPECT_EQ(w->ChartEP()->model().columnLabel(1), "Radiatorer");
}

TEST_F(HeatResultWindows, ResultCoEnergyScrollsTwelveUnitsAndHidesAFuelSumOfTwoMeasures) {
    heat::Primärenergi supply;
    supply.CheckAndSetDim_Units(12);
    supply.UnitNr = 12;
    supply.OkCalc = -1;
    for (int i = 1; i <= 12; ++i) {
        heat::PrimärEnergiUnits &u = *supply.Unit(i);
        u.Name = "U" + std::to_string(i);
        u.sort = i == 1 ? "m3" : i == 2 ? "ton" : "kWh";
        u.Use = i == 5 ? 0 : 1;
        u.Price().Value(0, 2.0f);
        for (int use = 1; use <= 3; ++use) {
            supply.Energy(0, use, 1, i, 100.0f * i); // kWh demand, all of it produced
            supply.Energy(0, use, 2, i, 100.0f * i);
            supply.Energy(0, use, 3, i, 10.0f * i); // fuel
        }
        supply.Energy(0, 0, 1, i, 300.0f * i);
        supply.Energy(0, 0, 2, i, 300.0f * i);
        supply.Energy(0, 0, 3, i, 30.0f * i);
    }
    ResultCoEnergyContext c = programResultCoEnergyContext(supply, 100);
    c.format = NumberFormat{};
    popt().Precentation_Mode_PE = 0; // no chart at load
    showResultCoEnergy(resultsWindows().resultCoEnergy(), c);
    ResultCoEnergy *w = resultsWindows().resultCoEnergy().form();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(w->ChartEP()->model().rowCount(), 0);
    // Unit 12 in the twelfth row: 1200 kWh on 100 m² = 12000 Wh/m² by radiators; 120 / 100 of fuel at 2.
    plat::Label *name = w->ctl<plat::Label>("DescriptLab1", 11);
    EXPECT_EQ(caption(name), "U12");
    EXPECT_TRUE(name->isVisibleTo(w));
    EXPECT_EQ(caption(w->ctl<plat::Label>("ValueR1", 11)), "12000 Wh/m²");
    EXPECT_EQ(caption(w->ctl<plat::Label>("ValueSum1", 11)), "36000 Wh/m²");
    EXPECT_EQ(caption(w->ctl<plat::Label>("ValueR3", 11)), "2.40 kr/m²");
    // Sums: 100 × 78 kWh / 100 m² = 7800 kWh/m² = 7800000 Wh/m² ... by radiators 78000 Wh/m².
    EXPECT_EQ(caption(w->ctl<plat::Label>("ValueR1s")), "78000 Wh/m²");
    EXPECT_EQ(caption(w->ctl<plat::Label>("ValueR3s")), "15.6 kr/m²");
    for (int t = 1; t <= 3; ++t)
        EXPECT_GT(w->rowArea(t)->verticalScrollBar()->maximum(), 0) << t;
    // m3 and ton: no common measure, so no fuel sum and no fuel chart.
    EXPECT_FALSE(w->ctl<plat::Label>("DescriptLab2Sum", 0)->isVisibleTo(w));
    EXPECT_FALSE(w->ctl<plat::Label>("ValueR2s")->isVisibleTo(w));
    EXPECT_FALSE(w->Graf(2)->isEnabled());
    EXPECT_EQ(caption(w->ctl<plat::Label>("PrimEnergyMessage")), popt().Language().Strings(4331));
    EXPECT_FALSE(w->ctl<plat::Label>("Underprod", 2)->isVisibleTo(w));
    // The cost chart: the units in use, whole building, 2 per unit of fuel.
    w->Graf(3)->setChecked(true);
    EXPECT_EQ(popt().Precentation_Mode_PE, 3);
    const ChartModel &m = w->ChartEP()->model();
    ASSERT_EQ(m.rowCount(), 11);
    EXPECT_EQ(m.rowLabel(5), "U6");
    EXPECT_DOUBLE_EQ(m.data(1, 1), 20.0);
    EXPECT_DOUBLE_EQ(m.data(11, 3), 240.0);
    screenshot(*w, "ResultCoEnergy_12units");
}

} // namespace
