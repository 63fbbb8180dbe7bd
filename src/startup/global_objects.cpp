/*
 * Creates, replaces and releases the shared model objects. Those in globalObjects() are held by
 * unique_ptr and can be empty, while the project's own objects are assigned by value into
 * projectObjects(). Replacing a held object destroys the earlier one, so references to it must not
 * be kept across these calls.
 */
#include "startup/global_objects.h"
#include "project/project_files.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"

#include "analysis/total_analys_class.h"
#include "common/helper_services.h"
#include "construction/qel_arch_file.h"
#include "construction/um_class.h"
#include "economy/economi_class.h"
#include "economy/life_cycle_calc.h"
#include "hotwater/hot_water_class.h"
#include "hvac/air_flow_class.h"
#include "hvac/air_handling.h"
#include "hvac/hvac_2012_block.h"
#include "project/external_building_part.h"
#include "results/result_store.h"
#include "startup/pending_model_objects.h"

#include <stdexcept>

namespace qel {

std::string HelperUserTexts::Strings(std::int16_t n) const {
    return languageText(n);
}

// Defined here, where the held classes are complete; the header only declares them, and a
// unique_ptr needs the full type to delete its object.
GlobalObjects::GlobalObjects() = default;
GlobalObjects::~GlobalObjects() = default;

HotWater_Class &HotWaterData() {
    return projectObjects().HotWaterData;
}

void SetHotWaterStartValues() {
    HotWater_Class &w = HotWaterData();
    w.Menu = 1;
    w.Consume = 100;
    w.ConsumeSort = 0;
    w.ColdWaterTempSummer = 15;
    w.ColdWaterTempWinter = 5;
    w.ColdWatertempAuto = 1;
    w.HotWatertemp = 60;
    w.PartNightTimeAuto = 1;
    // The decimal point keeps this from being an integer division: the value is about 58.33, not
    // 58. The weekend value below is likewise about 28.57.
    w.PartNightTime = static_cast<float>(1400.0 / 24);
    w.PartSummerTimeAuto = 1;
    w.PartSummerTime = 50;
    w.PartWeekendTimeAuto = 1;
    w.PartWeekendTime = static_cast<float>(200.0 / 7);
    w.Volume = 500;
    w.UA = 5;
    w.SommerTemp = 14;
    w.WinterTemp = 0;
    w.SommerTempAndel = 0;
    w.WinterTempAndel = 0;
    w.BetweenTempAndel = 0;
    w.SommerPart = 0;
    w.WinterPart = 0;
}

void CreateGlobalAnalysisObjects() {
    GlobalObjects &g = globalObjects();
    projectObjects().CurrentTotalAnalys = TotalAnalysClass::New();
    for (int i = 0; i <= 2; ++i) {
        g.HvacDataSet1[i] = std::make_unique<QEL_2012_HVAC>();
        g.HvacDataSet2[i] = std::make_unique<QEL_2012_HVAC>();
        g.HvacData[i] = std::make_unique<QEL_2012_HVAC>();
    }
}

// Leaves all nine pointers empty. ReinitialiseAirHandlingBlocks brings back only set 1 for day
// types 1 and 2, so the others need CreateGlobalAnalysisObjects before they are used again.
void ReleaseGlobalHvacObjects() {
    GlobalObjects &g = globalObjects();
    for (int i = 0; i <= 2; ++i) {
        g.HvacDataSet1[i].reset();
        g.HvacDataSet2[i].reset();
        g.HvacData[i].reset();
    }
}

void CreateAirFlowSet() {
    GlobalObjects &g = globalObjects();
    for (int i = 0; i <= 3; ++i)
        g.AirFlowSet[i] = std::make_unique<AirFlowClass>(programServices());
}

void CreateControlledAreas() {
    projectObjects().ControlledAreas = ExternalBuildingPart();
}

void CreateUmData() {
    projectObjects().UmData = UmClass(&programServices().texts());
}

void CreateReportData() {
    globalObjects().ReportData = std::make_unique<DataContainer>();
}

void CreateResultSets() {
    RunTableContext &run = programRun();
    // Releases the old store before the new one is built; assignment alone would have both alive
    // for a moment. If the construction throws, no store is held.
    run.results.reset();
    run.results = std::make_unique<ResultStore>(globalObjects().resultTexts, currentPrompt());
}

void CreateMultiCalkylData() {
    globalObjects().MultiCalkylData = std::make_unique<MultiCalkyl>(languageText(3663));
}

void CreateArchFile() {
    projectObjects().ArchFile = QELArchFile();
}

void CreateEconomy() {
    globalObjects().Economy = std::make_unique<EconomiClass>();
}

void CreateEconomyRef() {
    globalObjects().EconomyRef = std::make_unique<EconomiClass>();
}

// Refills set 1 from the project's older system values. Blocks already there are kept and only
// missing ones are created; day type 0 and the other sets are not touched.
void ReinitialiseAirHandlingBlocks() {
    GlobalObjects &g = globalObjects();
    const Project &p = project();
    for (int d = 1; d <= 2; ++d) {
        if (!g.HvacDataSet1[d])
            g.HvacDataSet1[d] = std::make_unique<QEL_2012_HVAC>();
        g.HvacDataSet1[d]->SetFromOld(d, p.Qe_Systemval, p.Bl_TwoFlow);
    }
}

} // namespace qel
