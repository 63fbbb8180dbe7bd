// The measures analysis of the shipped office as the program makes it: the program's own context and case
// engine, after the program's own template load and run. Heat is priced as heat, the solar measures are
// sized on the last result, and a measure put into the project gives the figures it gives once the
// project is saved and opened again.
#include "analysis/measure_texts.h"
#include "analysis/total_analys_class.h"
#include "batch/analysis_figures.h"
#include "batch/document_case_engine.h"
#include "batch/forms/total_analys.h"
#include "batch/forms/total_analys_atgard.h"
#include "batch/forms/total_analys_reset.h"
#include "batch/forms/total_analys_resultat.h"
#include "batch/measures_analysis.h"
#include "common/helper_services.h"
#include "common/number_locale.h"
#include "common/program_services.h"
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi.h"
#include "project/batch_layout_file.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/open_project_files.h"
#include "support/decimal_sign.h"
#include "support/qt_answering_desktop.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/program_total_analys.h"
#include "ui/forms/windows_state_access.h"
#include "ui_total_analys_atgard.h"

#include <QApplication>
#include <QLineEdit>
#include <QEventLoop>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qel;

struct OfficeMeasures : qeltest::CalculatedProgram {
    // The open project's energies as the program's own run left them.
    static CaseEnergyParts programEnergies() { return energyPartsOf(openDocument(), *programResultStore()); }
    static void calculateTwice() {
        // The second run refines the first, as the program does.
        CalculateOpenProject({.startedFrom = "test"});
        CalculateOpenProject({.startedFrom = "test"});
    }
    // The open project saved, opened again and calculated: its energies as the analysis counts them.
    std::array<float, 5> savedAndOpened(const char *name) {
        const std::string file = (root.path() / name).string();
        project().Ps_AktuelProjectFile = file;
        EXPECT_TRUE(SaveProjectFile());
        EXPECT_EQ(ReadProjectFile(file, 0), 1);
        calculateTwice();
        return caseEnergies(programEnergies(), true);
    }
};

TEST_F(OfficeMeasures, DistrictHeatIsPricedAsHeatAndElectricityAsElectricity) {
    calculateTwice();
    // By the library's fuel names: the office's district heat and its electric units.
    const heat::Primärenergi &supply = *openDocument().HeatSupply;
    float districtHeat = 0, electricUnits = 0;
    int districtUnits = 0;
    for (int u = 1; u <= supply.UnitNr; ++u) {
        const heat::PrimärEnergiUnits *unit = supply.Unit(u);
        ASSERT_NE(unit, nullptr);
        const std::string fuel = heat::PrimEnergy().Fuels().Unit(unit->FuelNr).Name;
        ASSERT_EQ(unit->sort, "kWh") << fuel;
        const float bought = supply.Energy(0, 0, 3, u);
        if (fuel == "Electricity") {
            electricUnits += bought;
        } else {
            EXPECT_EQ(fuel, "District heating");
            districtHeat += bought;
            ++districtUnits;
        }
    }
    ASSERT_GE(districtUnits, 1);
    ASSERT_GT(districtHeat, 1000);

    TotalAnalysContext c = programTotalAnalysContext(2);
    TotalAnalysClass a = TotalAnalysClass::New();
    const std::unique_ptr<CaseEngine> engine = c.makeEngine(std::make_shared<const TotalAnalysClass>(a));
    const CaseOutcome o = engine->run({c.startBuilding(), {}});
    ASSERT_TRUE(o.calculated) << o.error;
    EXPECT_NEAR(o.energy.unitsOther, districtHeat, 0.5f);
    EXPECT_NEAR(o.energy.unitsElectric, electricUnits, 0.5f);
    // The case is the building the program calculated: both runs of it.
    const CaseEnergyParts own = programEnergies();
    EXPECT_NEAR(o.energy.lightAuxExtraFan, own.lightAuxExtraFan, 0.5f);
    EXPECT_NEAR(o.energy.unitsOther, own.unitsOther, 0.5f);
    EXPECT_NEAR(o.energy.cooling, own.cooling, 0.5f);

    std::vector<CaseFigures> cases(1);
    SetResultat(a, MeasureTerms{}, cases, {0}, 0, 0, 0, 0, o.energy, {0});
    const CaseFigures &f = cases[0];
    ASSERT_FLOAT_EQ(a.PrisVärme, 0.8f);
    ASSERT_FLOAT_EQ(a.PrisEl, 1.0f);
    EXPECT_NEAR(f.EnergiResult[2], districtHeat, 0.5f);
    EXPECT_NEAR(f.DriftKostnad[2], districtHeat * 0.8f, 0.5f);
    const float electricity = o.energy.lightAuxExtraFan + o.energy.coolingMachines + electricUnits;
    EXPECT_NEAR(f.EnergiResult[1], electricity, 0.5f);
    EXPECT_NEAR(f.DriftKostnad[1], electricity * 1.0f, 0.5f);
}

TEST_F(OfficeMeasures, ACaseIsRefinedAsTheProgramRefinesItsOwnRun) {
    // A night minimum far below the day's: the second run keeps day and night within what the building's
    // heaviness allows, so a single run gives other figures than the program's pair.
    Project &p = project();
    for (int u = 1; u <= 2; ++u)
        p.Lv_MinTillatenTemp(u, 2) = 12;
    calculateTwice();
    const CaseEnergyParts own = programEnergies();

    TotalAnalysContext c = programTotalAnalysContext(1);
    const CaseOutcome o = c.makeEngine(std::make_shared<const TotalAnalysClass>(TotalAnalysClass::New()))
                              ->run({c.startBuilding(), {}});
    ASSERT_TRUE(o.calculated) << o.error;
    EXPECT_NEAR(o.energy.lightAuxExtraFan, own.lightAuxExtraFan, 0.5f);
    EXPECT_NEAR(o.energy.unitsElectric, own.unitsElectric, 0.5f);
    EXPECT_NEAR(o.energy.unitsOther, own.unitsOther, 0.5f);
    EXPECT_NEAR(o.energy.cooling, own.cooling, 0.5f);
}

TEST_F(OfficeMeasures, TheSolarCellsOfThePackageAreSizedOnTheLastResult) {
    TotalAnalysContext c = programTotalAnalysContext(2);
    TotalAnalysClass a = TotalAnalysClass::New();
    a.Set_Kontor_Nybyggnation(project().Qe_Roof(0));
    ASSERT_EQ(a.ÅtgärdAt(10).typ, 14);
    ASSERT_EQ(a.ÅtgärdAt(10).UnderTyp, 2);
    // 100 % of the last result's electricity at 100 kWh per m² of cells, limited to the free roof.
    ResultatClass &r = programResultStore()->Resultat();
    const float need = (r.ElTotal().Ene(1) + r.ElTotal().Ene(2)) / 1000 * project().Qe_Totalyta;
    const float cells = need * 100 / 100 / 100;
    ASSERT_GT(cells, project().Qe_Roof(0)); // more than the roof holds
    const MeasureTerms terms = c.terms();
    EXPECT_FLOAT_EQ(terms.investment(a, 10), 4500 * project().Qe_Roof(0));
    // With no limit on the roof the whole need is covered.
    a.SolarArea = 999999;
    EXPECT_NEAR(terms.investment(a, 10) / 4500, cells, 0.5f);
    // The editor's area text reads the same building and result.
    EXPECT_NEAR(c.lastResult.electricity * project().Qe_Totalyta, need, 1.0f);
}

TEST_F(OfficeMeasures, TheOfficePackagesSolarCellsCoverAndCostTheFreeRoofOnly) {
    // The office's roof, 237 m², is free: no other solar unit takes any of it. At 4500 kr per m² of cells
    // the package's "Solceller" cost 237 x 4500 = 1,066,500 kr, whatever more the electricity would need.
    ASSERT_FLOAT_EQ(project().Qe_Roof(0), 237.0f);
    constexpr float kRoof = 237.0f, kInvestment = 1066500.0f;
    TotalAnalys &w = showTotalAnalys(programTotalAnalysContext(4));
    ASSERT_EQ(w.packageNames()[2].toStdString(), "Standardanalys nybyggda kontor");
    w.mnuSubItem_Click(2);
    ASSERT_EQ(w.My_TotalAnalysVärde.ÅtgärdAt(10).Namn, "Solceller");
    EXPECT_FLOAT_EQ(w.My_TotalAnalysVärde.SolarArea, kRoof);

    // The editor shows the area and cost the analysis will use.
    {
        TotalAnalysAtgard &e = showTotalAnalysAtgard(w, 10, false);
        EXPECT_EQ(e.ui().Hjälptext->text().toStdString(), "Ytan blir för denna byggnad 237 m²");
        EXPECT_EQ(e.ui().KostnadLabel->text().toStdString(), qeltest::inMachineSign("= 1066.5 kkr (237m²)"));
        e.ui().Cancel->click();
        QApplication::processEvents();
    }
    // So does the measure's printed description.
    {
        TotalAnalysÅtgärdClass m = w.My_TotalAnalysVärde.ÅtgärdAt(10);
        NicePrint(&w.My_TotalAnalysVärde, m, w.context().measureTexts());
        EXPECT_NE(m.GlobalString.find(qeltest::inMachineSign("Totalt 1066.5 Kkr (237m²)")), std::string::npos)
            << m.GlobalString;
    }

    QEventLoop loop;
    bool ended = false;
    QObject::connect(&w, &TotalAnalys::analysisEnded, &loop, [&](bool) {
        ended = true;
        loop.quit();
    });
    w.AutoAnalyse_Click(0);
    if (w.running())
        loop.exec();
    ASSERT_TRUE(ended);
    const TotalAnalysClass &a = w.My_TotalAnalysVärde;
    EXPECT_FLOAT_EQ(measureCasesOf(a)[10].kostnad, kInvestment);

    // The case's cells are the roof the cost is paid for.
    TotalAnalysContext c = programTotalAnalysContext(1);
    const CaseOutcome o = c.makeEngine(std::make_shared<const TotalAnalysClass>(a))
                              ->run({c.startBuilding(), {10}, kRoof, a.ElBehov});
    ASSERT_TRUE(o.calculated) << o.error;
    EXPECT_FLOAT_EQ(o.solarAreaUsed, kRoof);
    w.Cancel_Click();
}

// The analysis window's run of the package, waited for through its own signal.
void analyse(TotalAnalys &w) {
    QEventLoop loop;
    bool ended = false;
    QObject::connect(&w, &TotalAnalys::analysisEnded, &loop, [&](bool) {
        ended = true;
        loop.quit();
    });
    w.AutoAnalyse_Click(0);
    if (w.running())
        loop.exec();
    ASSERT_TRUE(ended);
}

TEST_F(OfficeMeasures, TheBuildingHandedBackIsTheLastPositionAndKeepsItsCells) {
    // Electricity at 1 kr, district heat at 0.8 kr. Every figure is held against a separate run of the
    // project saved with the measures and opened again.
    const std::array<float, 5> original = savedAndOpened("original.qel");
    TotalAnalys &w = showTotalAnalys(programTotalAnalysContext(4));
    w.mnuSubItem_Click(2);
    // Cells at no cost: they are placed first and every later position builds on them.
    TotalAnalysÅtgärdClass cells = w.My_TotalAnalysVärde.ÅtgärdAt(10);
    ASSERT_EQ(cells.typ, 14);
    cells.kostnad = 0;
    w.storeMeasure(10, cells);
    analyse(w);
    if (HasFatalFailure())
        return;
    const TotalAnalysClass a = w.My_TotalAnalysVärde;
    const std::vector<CaseFigures> cases = casesOf(a);
    const int V = a.AntalÅtgärderValda;
    ASSERT_GE(V, 2);
    ASSERT_EQ(a.Cases[1].ValdÅtgärd, 10);
    EXPECT_NEAR(cases[0].EnergiResult[1], original[1], 1);
    EXPECT_NEAR(cases[0].EnergiResult[2], original[2], 1);
    EXPECT_NEAR(cases[0].DriftKostnad[0], original[1] * 1.0f + original[2] * 0.8f, 1);
    // The cells took the free roof, and the positions after them keep them.
    constexpr float kRoof = 237;
    EXPECT_FLOAT_EQ(a.SolarAreaPerCaseAt(1, 10), kRoof);
    ASSERT_GT(cases[0].EnergiResult[1] - cases[1].EnergiResult[1], 1000);
    // The summary's saving is the building's, start minus end, and the sum of the positions'.
    float positions = 0;
    for (int k = 1; k <= V; ++k)
        positions += cases[static_cast<std::size_t>(k)].Besparing[0];
    const float building = cases[0].DriftKostnad[0] - cases[static_cast<std::size_t>(V)].DriftKostnad[0];
    EXPECT_NEAR(positions, building, 1);
    EXPECT_NEAR(cases[static_cast<std::size_t>(V)].BesparingTot[0], building, 1);
    EXPECT_NE(w.summaryText().toStdString().find(" Besparing = " + std::to_string(std::lround(building)) +
                                                 " kr "),
              std::string::npos)
        << w.summaryText().toStdString();

    // "Åtgärdad byggnad": the open project becomes the building of the last position, cells included,
    // and gives its figures once saved and opened again.
    w.ok_Click();
    QApplication::processEvents();
    TotalAnalys_Reset *r = qeltest::topLevel<TotalAnalys_Reset>("TotalAnalys_Reset");
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->implementedOffered());
    r->ValAvByggnadDo_Click(1);
    QApplication::processEvents();
    const heat::Primärenergi &supply = *openDocument().HeatSupply;
    int cellUnits = 0;
    for (int u = 1; u <= supply.UnitNr; ++u)
        if (const heat::PrimärEnergiUnits *unit = supply.Unit(u); unit && unit->Heater_Nr == 14) {
            ++cellUnits;
            EXPECT_FLOAT_EQ(unit->SolarArea, kRoof);
        }
    EXPECT_EQ(cellUnits, 1);
    const std::array<float, 5> saved = savedAndOpened("handed_back.qel");
    const CaseFigures &last = cases[static_cast<std::size_t>(V)];
    EXPECT_NEAR(saved[1], last.EnergiResult[1], 1);
    EXPECT_NEAR(saved[2], last.EnergiResult[2], 1);
    EXPECT_NEAR(saved[1] * a.PrisEl + saved[2] * a.PrisVärme, last.DriftKostnad[0], 1);
    EXPECT_GT(programEnergies().solarCells, 1000);
}

// The new office's own analysis, as a new user runs it: "Fasad & fönsterbyte" (measures 1 and 2) is one
// position. The result window's total saves what the summary says, and the building handed back holds both
// members of the group: it gives the figures of the office opened again with the building measures of the
// positions put in by hand. The manual measures taken change figures only, and the window says so.
TEST_F(OfficeMeasures, TheBuildingHandedBackHoldsTheWholeGroupAndTheTotalSavesWhatTheSummarySays) {
    savedAndOpened("original.qel");
    const std::string original = project().Ps_AktuelProjectFile;
    TotalAnalys &w = showTotalAnalys(programTotalAnalysContext(4));
    // Each measure costs 500 kr a year to run, "Byte av fönster" (2) 1 000: every position's saving and
    // the summary's count it, and the group's position is charged both its members.
    for (int m = 1; m <= w.My_TotalAnalysVärde.AntalÅtgärder; ++m) {
        TotalAnalysÅtgärdClass measure = w.My_TotalAnalysVärde.ÅtgärdAt(m);
        measure.DriftKostnad = m == 2 ? 1000 : 500;
        measure.DriftKostnadSort = 0;
        w.storeMeasure(m, measure);
    }
    analyse(w);
    if (HasFatalFailure())
        return;
    const TotalAnalysClass a = w.My_TotalAnalysVärde;
    const int V = a.AntalÅtgärderValda;
    // Each position's measure with the rest of its combination group, in list order; the manual ones
    // change figures only.
    std::vector<int> building;
    bool manualTaken = false;
    for (int k = 1; k <= V; ++k) {
        const int taken = a.Cases[static_cast<std::size_t>(k)].ValdÅtgärd;
        const int group = a.Åtgärd[static_cast<std::size_t>(taken)]->KombinationsIndex;
        for (int m = 1; m <= a.AntalÅtgärder; ++m) {
            const TotalAnalysÅtgärdClass &measure = *a.Åtgärd[static_cast<std::size_t>(m)];
            if (m != taken && (group == 0 || measure.KombinationsIndex != group))
                continue;
            if (measure.typ == 1)
                manualTaken = true;
            else
                building.push_back(m);
        }
    }
    ASSERT_NE(std::find(building.begin(), building.end(), 1), building.end());
    ASSERT_NE(std::find(building.begin(), building.end(), 2), building.end());
    // The group's position: its energy saved at the analysis's prices, less 500 + 1 000 kr.
    const std::vector<CaseFigures> figures = casesOf(a);
    bool groupSeen = false;
    for (int k = 1; k <= V; ++k) {
        const int taken = a.Cases[static_cast<std::size_t>(k)].ValdÅtgärd;
        if (a.Åtgärd[static_cast<std::size_t>(taken)]->KombinationsIndex != a.Åtgärd[2]->KombinationsIndex)
            continue;
        groupSeen = true;
        const CaseFigures &c = figures[static_cast<std::size_t>(k)];
        const double priced = double(c.EnergiBesparing[1]) * a.PrisEl + double(c.EnergiBesparing[2]) * a.PrisVärme +
                              double(c.EnergiBesparing[3]) * a.PrisKyla;
        EXPECT_NEAR(c.Besparing[0], priced - 1500, 0.5) << "position " << k;
    }
    EXPECT_TRUE(groupSeen);

    // The total row: the positions' savings added up by hand, and the summary's saving in kr.
    auto *result = qeltest::topLevel<TotalAnalysResultat>("TotalAnalysResultat");
    ASSERT_NE(result, nullptr);
    const NumberFormat format = machineNumberFormat();
    const auto figure = [&format](const QTableWidgetItem *item) {
        return item ? readLocaleNumber(item->text().toStdString(), format) : std::nullopt;
    };
    const QTableWidget &up = *result->upper();
    ASSERT_GE(up.rowCount(), V + 3);
    double positions = 0;
    for (int r = 1; r <= V; ++r) {
        const std::optional<double> saved = figure(up.item(r, 11));
        ASSERT_TRUE(saved) << r;
        positions += *saved;
    }
    const int totalRow = V + 2;
    ASSERT_EQ(up.item(totalRow, 0)->text().left(9).toStdString(), "Med alla ");
    const std::optional<double> total = figure(up.item(totalRow, 11));
    ASSERT_TRUE(total);
    EXPECT_NEAR(*total, positions, 0.01 * V + 1e-9);
    const std::string summary = w.summaryText().toStdString();
    const std::size_t at = summary.find(" Besparing = ");
    ASSERT_NE(at, std::string::npos) << summary;
    const double summaryKr = std::stod(summary.substr(at + 13));
    EXPECT_NEAR(*total, summaryKr / 1000, 0.006) << summary;
    // Printed as shown.
    const AnalysisResultContext printed{.services = programServices(),
                                        .windows = batchWindows(),
                                        .analysis = std::make_shared<const TotalAnalysClass>(a),
                                        .terms = programTotalAnalysContext(1).terms(),
                                        .format = format};
    {
        TotalAnalysResultatPrint twin(printed);
        ASSERT_GT(twin.tables().upper.size(), static_cast<std::size_t>(totalRow));
        EXPECT_EQ(twin.tables().upper[static_cast<std::size_t>(totalRow)][11],
                  up.item(totalRow, 11)->text().toStdString());
    }
    // Beside "Med alla": the manual measures are not in the building handed back.
    ASSERT_TRUE(manualTaken);
    ASSERT_GT(up.rowCount(), totalRow + 1);
    EXPECT_EQ(up.item(totalRow + 1, 0)->text().toStdString(), programServices().text(8801));

    w.ok_Click();
    QApplication::processEvents();
    TotalAnalys_Reset *r = qeltest::topLevel<TotalAnalys_Reset>("TotalAnalys_Reset");
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->implementedOffered());
    r->ValAvByggnadDo_Click(1);
    QApplication::processEvents();
    const std::array<float, 5> handedBack = savedAndOpened("handed_back.qel");

    ASSERT_EQ(ReadProjectFile(original, 0), 1);
    calculateTwice();
    const TotalAnalysContext c = programTotalAnalysContext(1);
    for (const int m : building) {
        std::string why;
        ASSERT_TRUE(c.applyWithoutRun(a, m, why)) << m << " " << why;
    }
    const std::array<float, 5> byHand = savedAndOpened("by_hand.qel");
    EXPECT_NEAR(handedBack[1], byHand[1], 1);
    EXPECT_NEAR(handedBack[2], byHand[2], 1);
}

TEST_F(OfficeMeasures, AnalysingAgainGivesTheFirstFiguresUntilTheRoofIsChanged) {
    // Cells at no cost take the 237 m² free roof at position 1. A second "Analysera" starts on the roof the
    // user gave, not on what the first run left, so every position is the first run's; a roof typed in
    // after a run is the next run's.
    TotalAnalys &w = showTotalAnalys(programTotalAnalysContext(4));
    w.mnuSubItem_Click(2);
    TotalAnalysÅtgärdClass cells = w.My_TotalAnalysVärde.ÅtgärdAt(10);
    ASSERT_EQ(cells.typ, 14);
    cells.kostnad = 0;
    w.storeMeasure(10, cells);
    analyse(w);
    if (HasFatalFailure())
        return;
    const TotalAnalysClass first = w.My_TotalAnalysVärde;
    ASSERT_EQ(first.Cases[1].ValdÅtgärd, 10);
    ASSERT_FLOAT_EQ(first.SolarAreaPerCaseAt(1, 10), 237.0f);
    analyse(w);
    if (HasFatalFailure())
        return;
    const TotalAnalysClass &second = w.My_TotalAnalysVärde;
    ASSERT_EQ(second.AntalÅtgärderValda, first.AntalÅtgärderValda);
    EXPECT_FLOAT_EQ(second.SolarAreaPerCaseAt(1, 10), 237.0f);
    EXPECT_FLOAT_EQ(second.SolarArea, first.SolarArea);
    const std::vector<CaseFigures> a = casesOf(first), b = casesOf(second);
    for (int k = 0; k <= first.AntalÅtgärderValda; ++k) {
        const auto i = static_cast<std::size_t>(k);
        EXPECT_EQ(second.Cases[i].ValdÅtgärd, first.Cases[i].ValdÅtgärd) << "position " << k;
        for (int e = 1; e <= 2; ++e)
            EXPECT_NEAR(b[i].EnergiResult[e], a[i].EnergiResult[e], 1) << "position " << k << " kind " << e;
        EXPECT_NEAR(b[i].DriftKostnad[0], a[i].DriftKostnad[0], 1) << "position " << k;
    }

    w.setSolarArea("100", false);
    analyse(w);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(w.My_TotalAnalysVärde.Cases[1].ValdÅtgärd, 10);
    EXPECT_FLOAT_EQ(w.My_TotalAnalysVärde.SolarAreaPerCaseAt(1, 10), 100.0f);
    w.Cancel_Click();
}

// The result window and the re-assessment are offered while the record holds an analysis's figures: not
// once the analysis is saved and opened again (a read keeps no case figures), not after a package is
// loaded, and not for a package chosen from Favoriter after a run.
TEST_F(OfficeMeasures, AReopenedAnalysisOffersNoResultItCannotFill) {
    qeltest::TempDir dir;
    qeltest::AnsweringDesktop desktop;
    const auto offered = [](TotalAnalys &w) {
        const bool result = !w.find<QWidget>(QStringLiteral("ShowResult"))->isHidden();
        EXPECT_EQ(!w.find<QWidget>(QStringLiteral("AutoAnalyse_1"))->isHidden(), result);
        return result;
    };
    const auto closeResult = [](TotalAnalys &w) {
        if (w.resultWindow())
            w.resultWindow()->close();
        QApplication::processEvents();
    };
    TotalAnalys &w = showTotalAnalys(programTotalAnalysContext(4, desktop));
    analyse(w);
    if (HasFatalFailure())
        return;
    closeResult(w);
    ASSERT_GT(w.My_TotalAnalysVärde.AntalImplementeringar, 0);
    EXPECT_TRUE(offered(w));
    // Arkiv > Spara Åtgärdspaket, then Hämta Åtgärdspaket.
    desktop.answers = {(dir / "paket").string()};
    ASSERT_TRUE(w.MNUSaveAs_Click());
    desktop.answers = {(dir / "paket.tot").string()};
    ASSERT_TRUE(w.MNULoad_Click());
    EXPECT_FALSE(offered(w));
    EXPECT_EQ(w.My_TotalAnalysVärde.AntalImplementeringar, 0);
    // A package from Favoriter after a run.
    analyse(w);
    if (HasFatalFailure())
        return;
    closeResult(w);
    ASSERT_TRUE(offered(w));
    w.mnuSubItem_Click(2);
    EXPECT_FALSE(offered(w));
    EXPECT_EQ(w.My_TotalAnalysVärde.Cases[1].ValdÅtgärd, 0);
    EXPECT_FLOAT_EQ(w.My_TotalAnalysVärde.TotalInvestering, 0);
    // Kept in the project by OK, the project saved and opened again.
    analyse(w);
    if (HasFatalFailure())
        return;
    closeResult(w);
    ASSERT_TRUE(offered(w));
    w.ok_Click();
    QApplication::processEvents();
    if (TotalAnalys_Reset *r = qeltest::topLevel<TotalAnalys_Reset>("TotalAnalys_Reset"))
        r->close();
    QApplication::processEvents();
    ASSERT_GT(projectObjects().CurrentTotalAnalys.AntalImplementeringar, 0);
    const std::string file = (dir / "analyserad.qel").string();
    project().Ps_AktuelProjectFile = file;
    ASSERT_TRUE(SaveProjectFile());
    ASSERT_EQ(ReadProjectFile(file, 0), 1);
    TotalAnalys &again = showTotalAnalys(programTotalAnalysContext(4, desktop));
    EXPECT_FALSE(offered(again));
    again.Cancel_Click();
}

TEST_F(OfficeMeasures, TheSettingsPanelShowsTheRoofTheFavouritePackageGives) {
    // "Standardanalys nybyggda kontor" from Favoriter: only the roof, the office's 237 m².
    TotalAnalys &w = showTotalAnalys(programTotalAnalysContext(4));
    w.mnuSubItem_Click(2);
    w.MNUOptions_Click();
    const std::optional<double> shown =
        readLocaleNumber(w.solarAreaText().toStdString(), machineNumberFormat());
    ASSERT_TRUE(shown) << w.solarAreaText().toStdString();
    EXPECT_EQ(*shown, 237.0);
    EXPECT_FLOAT_EQ(w.My_TotalAnalysVärde.SolarArea, 237.0f);
    EXPECT_FALSE(w.find<QLineEdit>(QStringLiteral("SolfångarArea"))->isEnabled());
    w.Cancel_Click();
}

TEST_F(OfficeMeasures, TwoZonesOfTheOfficeAnalyseAsTwiceTheOffice) {
    // A composite building of two zones, each the office file standing for its own floor area, in a
    // building of twice that area: every kind is twice the office's as a separate run of its saved file
    // gives it, and the cells are sized and paid for on the need and the roof, not on no limit at all.
    // The package's "only the roof" is the building's: the two zones' 237 m² each.
    const std::string zone = (root.path() / "zon.qel").string();
    project().Ps_AktuelProjectFile = zone;
    ASSERT_TRUE(SaveProjectFile());
    ASSERT_EQ(ReadProjectFile(zone, 0), 1);
    calculateTwice();
    const std::array<float, 5> office = caseEnergies(programEnergies(), true);
    const float area = project().Qe_Totalyta;
    Project layout;
    layout.Qe_ZonAntalTime = 1;
    layout.Qe_ZonAntalArea = 2;
    layout.Qe_BatchFiler(0, 0).TotArea = 2 * area;
    layout.Qe_BatchFiler(1, 0).Time = 7;
    for (int a = 1; a <= 2; ++a) {
        layout.Qe_BatchFiler(0, a).AreaSort = 1;
        layout.Qe_BatchFiler(0, a).Area = area;
        layout.Qe_BatchFiler(1, a).Filname = zone;
    }
    const std::string layoutFile = (root.path() / "tva_kontor.qes").string();
    {
        KeyValueFile out = KeyValueFile::forWriting(".");
        ReadWriteBatchFileKeys(out, kWrite, layout);
        ASSERT_TRUE(out.saveTo(layoutFile));
    }
    TotalAnalys &w = showTotalAnalys(programTotalAnalysContext(4));
    w.mnuSubItem_Click(2);
    w.Analysmetod_Click(1);
    qeltest::typeInto(w.find<QLineEdit>(QStringLiteral("BatchRunDescriptionFile")), layoutFile.c_str());
    analyse(w);
    if (HasFatalFailure())
        return;
    const TotalAnalysClass &a = w.My_TotalAnalysVärde;
    const std::vector<CaseFigures> cases = casesOf(a);
    EXPECT_NEAR(cases[0].EnergiResult[1], 2 * office[1], 2e-3f * office[1]);
    EXPECT_NEAR(cases[0].EnergiResult[2], 2 * office[2], 2e-3f * office[2]);
    // The cells on the 2 x 237 m² the analysis has free, at 4500 kr/m²; they give what cells give there.
    const CaseFigures cells = measureCasesOf(a)[10];
    EXPECT_FLOAT_EQ(cells.kostnad, 4500 * 474.0f);
    const std::optional<double> shown =
        readLocaleNumber(w.solarAreaText().toStdString(), machineNumberFormat());
    ASSERT_TRUE(shown) << w.solarAreaText().toStdString();
    EXPECT_EQ(*shown, 474.0);
    EXPECT_GT(cells.EnergiBesparing[1], 1000);
    EXPECT_LT(cells.EnergiBesparing[1], 0.5f * cases[0].EnergiResult[1]);
    w.Cancel_Click();
}

TEST_F(OfficeMeasures, AMeasureInTheProjectGivesTheSameFiguresOnceSavedAndOpenedAgain) {
    for (int type : {13, 14}) {
        SCOPED_TRACE(type);
        TotalAnalysClass a = TotalAnalysClass::New();
        TotalAnalysÅtgärdClass &m = a.ÅtgärdAt(1);
        m.typ = static_cast<std::int16_t>(type);
        m.UnderTyp = 1;
        m.SetData(1, "40");
        a.AntalÅtgärder = 1;
        TotalAnalysContext c = programTotalAnalysContext(2);
        std::string why;
        ASSERT_TRUE(c.applyWithoutRun(a, 1, why)) << why;
        calculateTwice();
        const CaseEnergyParts before = programEnergies();
        const std::string file = (root.path() / "measure.qel").string();
        project().Ps_AktuelProjectFile = file;
        ASSERT_TRUE(SaveProjectFile());
        ASSERT_EQ(ReadProjectFile(file, 0), 1);
        calculateTwice();
        const CaseEnergyParts after = programEnergies();
        EXPECT_NEAR(before.unitsOther, after.unitsOther, 0.5f);
        EXPECT_NEAR(before.unitsElectric, after.unitsElectric, 0.5f);
        EXPECT_NEAR(before.solarCells, after.solarCells, 0.5f);
        if (type == 14) {
            EXPECT_GT(after.solarCells, 0);
        }
    }
}

} // namespace
