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
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/open_project_files.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/program_total_analys.h"
#include "ui_total_analys_atgard.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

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
        EXPECT_EQ(e.ui().KostnadLabel->text().toStdString(), "= 1066.5 kkr (237m²)");
        e.ui().Cancel->click();
        QApplication::processEvents();
    }
    // So does the measure's printed description.
    {
        TotalAnalysÅtgärdClass m = w.My_TotalAnalysVärde.ÅtgärdAt(10);
        NicePrint(&w.My_TotalAnalysVärde, m, w.context().measureTexts());
        EXPECT_NE(m.GlobalString.find("Totalt 1066.5 Kkr (237m²)"), std::string::npos) << m.GlobalString;
    }

    QEventLoop loop;
    bool ended = false;
    QObject::connect(&w, &TotalAnalys::analysisEnded, &loop, [&](bool) {
        ended = true;
        loop.quit();
    });
    QTimer::singleShot(600 * 1000, &loop, &QEventLoop::quit); // a bound, not a wait on the run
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
