// The compliance window as the program opens it, through its builder after the open project's run: its
// mean U-value is the open project's envelope, its average air flow the run's own for the option chosen,
// its heat from the units the fuel the heat supply bought, its Estonian district cooling the run's cooling
// when the project counts it so; under BBR 22 its zone is the catalogue site's, and its OK under BBR 15
// stores the chosen zone as the climate's zone of that zoning.
#include "climate/climate_class.h"
#include "climate/climate_globals.h"
#include "climate/sveby16_data.h"
#include "compliance/compliance_limits.h"
#include "compliance/compliance_rules.h"
#include "compliance/compliance_view.h"
#include "compliance/forms/bbr_text12.h"
#include "compliance/forms/compliance_windows_state.h"
#include "construction/construction_globals.h"
#include "construction/um_class.h"
#include "economy/forms/ekonomi.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "platform/qt/form_controls.h"
#include "platform/vb.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "startup/calculation_run.h"
#include "startup/co_run_program.h"
#include "startup/heat_supply_state.h"
#include "startup/open_project_files.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/decimal_sign.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/program_compliance.h"
#include "ui/forms/program_economy.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace qel;
using namespace qel::compliance;

class ComplianceSeams : public qeltest::CalculatedProgram {
protected:
    void TearDown() override {
        complianceWindows().bbrText12().unload();
        CalculatedProgram::TearDown();
    }
    static BBRText12 &opened() {
        showBBRText12(programComplianceContext());
        BBRText12 *w = complianceWindows().bbrText12().form();
        EXPECT_NE(w, nullptr);
        QApplication::processEvents();
        return *w;
    }
    static void choose(BBRText12 &w, const char *name, int index) {
        auto *list = w.ctl<plat::ComboBox>(name);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
};

TEST_F(ComplianceSeams, TheMeanUValueIsTheOpenProjectsEnvelope) {
    Project &p = project();
    // A roof and a slab of 100 m² at 0.1 and 0.18, four walls of 50 m² at 0.2 with 10 m² of windows at 1.0
    // each, no doors, no thermal bridges: (10 + 18 + 4 * (40 * 0.2 + 10 * 1.0)) / 400 = 0.25 W/m²K.
    p.Qe_Roof(0) = 100;
    p.Qe_Roof(2) = 0.1f;
    p.Qe_Base(0) = 100;
    p.Qe_Base(2) = 0.18f;
    for (int d = 0; d < 4; ++d) {
        p.Qe_Wall(d, 0) = 50;
        p.Qe_Wall(d, 2) = 0.2f;
        p.Qe_Window(d, 0) = 10;
        p.Qe_Window(d, 2) = 1.0f;
        p.Qe_PortArea(d) = 0;
        p.Qe_PortUVal(d) = 0;
    }
    UmData() = UmClass();
    BBRText12 &w = opened();
    choose(w, "Site", Bbr16);
    w.ctl<plat::OptionButton>("BuildingTypes", 1)->click(); // a dwelling: the rules limit its mean U-value
    const std::string line = w.view().umLine;
    EXPECT_NE(line.find("=" + qeltest::inMachineSign("0.25") + " W/m2K"), std::string::npos) << line;
}

// Opening the page leaves the envelope summary as the run worked it out: the transmission view reads it.
TEST_F(ComplianceSeams, OpeningThePageLeavesTheRunsEnvelopeSummary) {
    const float facade = UmData().Net_Direction_UA(1), roof = UmData().Net_Direction_UA(0);
    ASSERT_GT(facade, 0.0f) << "the run worked out the summary";
    BBRText12 &w = opened();
    (void)w.view();
    EXPECT_EQ(UmData().Net_Direction_UA(1), facade);
    EXPECT_EQ(UmData().Net_Direction_UA(0), roof);
}

TEST_F(ComplianceSeams, TheAverageAirFlowIsTheRunsForTheChosenOption) {
    const auto &flows = calculationRun().engine().flow.frame.BbrResult;
    // l/s,m² over the heating season, while heat is needed and while heating is needed.
    const std::array<float, 3> run{flows[0], flows[3], flows[6]};
    ASSERT_GT(run[0], 0.0f) << "the default project's ventilation";
    BBRText12 &w = opened();
    choose(w, "Site", Bbr21);
    w.ctl<plat::OptionButton>("BuildingTypes", 0)->click(); // premises: the flow adds to the requirement
    for (int option = 0; option < 3; ++option) {
        SCOPED_TRACE(option);
        w.ctl<plat::OptionButton>("FlowSel", option)->click();
        QApplication::processEvents();
        const auto *box = w.ctl<plat::TextBox>("AvFlow");
        const std::string figure = qeltest::fixedText(run[static_cast<size_t>(option)], 2);
        EXPECT_EQ(box->text().toStdString(), qeltest::inMachineSign(figure));
        EXPECT_FALSE(box->isEnabled()) << "the run's figure is not typed over";
    }
}

TEST_F(ComplianceSeams, UnderBbr15TheClimatesZoneIsShownAndOkStoresTheChosenOne) {
    climate().Bbr2006Version = 1; // the climate lies in the southern zone
    BBRText12 &w = opened();
    choose(w, "Site", Bbr15);
    EXPECT_TRUE(w.ctl<plat::OptionButton>("ZonSel", 1)->isChecked()) << "the southern zone's option";
    w.ctl<plat::OptionButton>("ZonSel", 0)->click(); // the northern zone
    w.ok_Click();
    QApplication::processEvents();
    EXPECT_EQ(climate().Bbr2006Version, 2) << "OK stored the northern zone";
}

// The units' fuel, whatever its unit of measure, is the heat they produced over their efficiency.
TEST_F(ComplianceSeams, TheHeatFromTheUnitsIsTheFuelTheHeatSupplyBought) {
    const heat::Primärenergi &supply = heat::HeatSupply();
    double fuel = 0;
    for (int i = 1; i <= supply.UnitNr; ++i) {
        const heat::PrimärEnergiUnits *unit = supply.Unit(i);
        ASSERT_NE(unit, nullptr);
        ASSERT_LE(unit->Heater_TypeNr, 1) << "a heater that burns its fuel";
        for (int use = 1; use <= 3; ++use)
            fuel += supply.Energy(0, use, 2, i) / unit->Efficiency;
    }
    ASSERT_GT(fuel, 0.0);
    const double perArea = fuel / project().Qe_Totalyta;
    BBRText12 &w = opened();
    choose(w, "Site", Bbr21);
    w.ctl<plat::CheckBox>("Primenergy")->setValue(1);
    QApplication::processEvents();
    EXPECT_NEAR(w.view().table.value[RowHeatSum][0], perArea, 1e-4 * perArea);
}

// Under the Estonian rules a cooling factor of exactly 1 counts the run's whole cooling as district
// cooling.
TEST_F(ComplianceSeams, TheEstonianRulesCountTheRunsCoolingAsDistrictCoolingWhenTheProjectSaysSo) {
    NewProject(1); // an office, which is cooled
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    const double cooling = programResultStore()->Resultat().CoolTotal().Ene(0) / 1000.0; // kWh/m²
    ASSERT_GT(cooling, 0.0);
    for (int day = 1; day <= 2; ++day)
        project().Qe_CoolFactor(day) = 1;
    BBRText12 &w = opened();
    choose(w, "Site", Estonia);
    EXPECT_NEAR(w.view().table.value[RowDistrictCool][0], cooling, 1e-4 * cooling);
}

// The economy's cooling row and the compliance window's cooling follow the cooling factor of the day type
// shown, on a project whose two day types differ: the day type whose factor is exactly 1 counts its
// cooling as district cooling, so the economy prices a cooling row and the Estonian rules count the run's
// cooling as district cooling; the other day type has neither. Both ways round, on each day type.
TEST_F(ComplianceSeams, TheEconomyAndTheComplianceWindowTakeTheCoolingFactorOfTheDayTypeShown) {
    NewProject(1); // an office, which is cooled
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    const double cooling = programResultStore()->Resultat().CoolTotal().Ene(0) / 1000.0; // kWh/m²
    ASSERT_GT(cooling, 0.0);
    for (const int districtDay : {1, 2}) {
        project().Qe_CoolFactor(districtDay) = 1;
        project().Qe_CoolFactor(3 - districtDay) = 2.5f;
        for (const std::int16_t day : {1, 2}) {
            SCOPED_TRACE("factor 1 on day type " + std::to_string(districtDay) + ", day type " +
                         std::to_string(day) + " shown");
            USERDAY_I() = day;
            const bool district = day == districtDay;
            {
                Ekonomi economy(programEkonomiContext());
                economy.show();
                QApplication::processEvents();
                EXPECT_EQ(economy.findChild<QWidget *>(QStringLiteral("EnergyCost_2"))->isVisible(), district)
                    << "the economy's cooling row";
            }
            BBRText12 &w = opened();
            choose(w, "Site", Estonia);
            EXPECT_NEAR(w.view().table.value[RowDistrictCool][0], district ? cooling : 0.0, 1e-4 * cooling);
            complianceWindows().bbrText12().unload();
            QApplication::processEvents();
        }
    }
    USERDAY_I() = 1;
}

// A co-run's compliance window judges the last file calculated, not the open project: two area zones of
// 100 and 300 m² of a school while a dwelling is open give premises, the area total of 400 m² as Atemp and
// the school's own air flow (both zones are the school, so the area-weighted flow is its own); its OK
// stores into the co-run's file and leaves the open project's stamp alone.
TEST_F(ComplianceSeams, ACoRunsWindowJudgesTheLastFileCalculatedOverTheAreaTotal) {
    NewProject(3);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    const float schoolFlow = calculationRun().engine().flow.frame.BbrResult[0];
    ASSERT_GT(schoolFlow, 0.0f);
    const std::string school = (root.path() / "school.qel").string();
    std::ofstream(school, std::ios::binary) << ProjectFileBytes(openDocument().parts(), school);
    NewProject(2);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    const double openStamp = project().Pv_ChangeTime;

    CoRunBatch batch;
    batch.areaZones = 2;
    batch.files(0, 0).TotArea = 400;
    for (const auto &[a, area] : {std::pair{1, 100.0f}, std::pair{2, 300.0f}}) {
        batch.files(0, a).AreaSort = 1; // m²
        batch.files(0, a).Area = area;
        batch.files(1, a).Filname = school;
    }
    CoRunOutcome outcome = RunProgramCoRun(batch, [] {});
    ASSERT_TRUE(outcome.result) << (outcome.failure ? outcome.failure->reason : "");
    const std::shared_ptr<CoRunResult> coRun(std::move(outcome.result));
    showBBRText12Afresh(programCoRunComplianceContext(coRun));
    BBRText12 *w = complianceWindows().bbrText12().form();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    choose(*w, "Site", Bbr21);
    EXPECT_TRUE(w->ctl<plat::OptionButton>("BuildingTypes", 0)->isChecked()) << "the school's premises";
    EXPECT_EQ(w->ctl<plat::TextBox>("Atemp")->text().toStdString(), "400");
    w->ctl<plat::OptionButton>("FlowSel", 0)->click();
    QApplication::processEvents();
    EXPECT_EQ(w->ctl<plat::TextBox>("AvFlow")->text().toStdString(),
              qeltest::inMachineSign(qeltest::fixedText(schoolFlow, 2)));
    choose(*w, "Site", Bbr19);
    w->ok_Click();
    QApplication::processEvents();
    EXPECT_EQ(project().Pv_ChangeTime, openStamp) << "the open project is not the co-run's";
    EXPECT_NE(coRun->lastDocument->model->Pv_ChangeTime, kNewProjectChangeTime) << "the co-run's file is";
    complianceWindows().bbrText12().unload();
}

// Under BBR 22 the zone is the one the catalogue gives the project's site.
TEST_F(ComplianceSeams, UnderBbr22TheZoneIsTheCatalogueSitesZone) {
    ASSERT_NE(climate().ProjectClimate, nullptr);
    const SVEBY16_DataClass &catalogue = climate().ProjectClimate->D();
    for (const int zone : {1, 4}) {
        SCOPED_TRACE(zone);
        int site = 1;
        while (site <= catalogue.NrOfSite && catalogue.BBR(site) != static_cast<float>(zone))
            ++site;
        ASSERT_LE(site, catalogue.NrOfSite) << "a site of the zone";
        climate().SvebySiteNr = static_cast<std::int16_t>(site);
        BBRText12 &w = opened();
        choose(w, "Site", Bbr22);
        // Zone 1 is the last option, zone 4 the first.
        EXPECT_TRUE(w.ctl<plat::OptionButton>("ZonSel", 4 - zone)->isChecked());
        complianceWindows().bbrText12().unload();
        QApplication::processEvents();
    }
}

} // namespace
