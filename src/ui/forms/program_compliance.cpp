/*
 * Prepares what the compliance window judges, for the open project and for a co-run alike. Each
 * entry function fills a JudgedProject with its own project, envelope summary and sources, and
 * complianceContextOf turns that into the one kind of context the window takes. Results, fuel
 * uses, powers and air flows go in as functions read when the window asks, so in the open program
 * a later run shows up in them. The project and the climate choices go in by reference and must
 * outlive the context.
 */
#include "ui/forms/program_compliance.h"
#include "ui/forms/program_page_frame.h"

#include "climate/climate_class.h"
#include "climate/climate_globals.h"
#include "climate/sveby16_data.h"
#include "common/program_services.h"
#include "compliance/compliance_rules.h"
#include "compliance/forms/compliance_windows_state.h"
#include "construction/construction_globals.h"
#include "construction/envelope_values.h"
#include "construction/um_class.h"
#include "engine/engine_state.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "ui/forms/program_results.h"
#include "ui/forms/windows_state_access.h"

#include <QDesktopServices>
#include <QUrl>

namespace qel {

using namespace compliance;

// Units are numbered from 1 to UnitNr. The fuel text and energy content come from the unit itself,
// but the amounts are asked of the supply, which needs the unit's number i.
std::vector<UnitFuelUse> unitFuelUsesOf(const heat::Primärenergi &supply) {
    std::vector<UnitFuelUse> uses;
    for (int i = 1; i <= supply.UnitNr; ++i) {
        const heat::PrimärEnergiUnits *unit = supply.Unit(i);
        // A number with no unit behind it is skipped, so a place in the list is not the unit's
        // number: with unit 2 absent, unit 3 lands at index 1.
        if (!unit)
            continue;
        UnitFuelUse u;
        u.fuelUnitText = unit->sort;
        u.energyContent = unit->Energy;
        // The supply counts the three uses from 1 and the array from 0: the energy for k = 3 lands
        // in amount[2].
        for (int k = 1; k <= 3; ++k)
            u.amount[static_cast<size_t>(k - 1)] = supply.Energy(0, k, 3, i);
        uses.push_back(u);
    }
    return uses;
}

namespace {

// What the window judges: a project with its envelope summary and climate choices, a result and what the
// run that made it left.
struct JudgedProject {
    // The reference members name objects owned elsewhere. The callbacks built from them read those
    // objects later, long after this struct is gone.
    Project &project;
    const UmClass &envelopeSummary;
    std::int16_t envelopeMode; // which envelope set the summary is worked out over
    RequiredFunction<EnvelopeValues()> envelopeValues;
    std::int16_t &svebySite;
    std::int16_t &zone2008;
    RequiredFunction<ResultatClass *()> result;
    RequiredFunction<std::vector<UnitFuelUse>()> fuelUses;
    RequiredFunction<std::vector<HeatingUnitPower>()> electricUnits;
    RequiredFunction<std::array<float, 3>()> runFlows;
    RequiredFunction<void()> stampChange;
};

// Takes j by value so that its functions can be moved into the context. The reference captures
// bind to the objects j's members refer to, not to j, and so stay valid after the return.
ComplianceWindowContext complianceContextOf(JudgedProject j) {
    Project &judged = j.project;
    ComplianceWindowContext c{
        .project = judged,
        .result = std::move(j.result),
        .language = popt().Language(),
        .format = machineNumberFormat(),
        .services = programServices(),
        .envelope =
            [&p = judged, &summary = j.envelopeSummary, mode = j.envelopeMode,
             values = std::move(j.envelopeValues)] {
                // On a copy: the envelope summary keeps what the last run worked out, which the
                // transmission view and the printouts read.
                UmClass um = summary;
                // Has to run before the bridge figures are read from um below, so that they follow
                // the values fetched now and not those the summary was copied with.
                um.IntegratedCalc(mode, values());
                std::array<EnvelopeSurface, 6> parts{};
                // The order is roof, the four walls, then base; the bridge loop below relies on
                // it.
                parts[0] = {p.Qe_Roof(0), p.Qe_Roof(2), p.Qe_Roof(3), p.Qe_Roof(6)};
                // Wall i goes one place up, after the roof: wall 2 fills parts[3].
                for (int i = 0; i < 4; ++i)
                    parts[static_cast<size_t>(i + 1)] = {p.Qe_Wall(i, 0),   p.Qe_Wall(i, 2),
                                                         p.Qe_Window(i, 0), p.Qe_Window(i, 2),
                                                         p.Qe_PortArea(i),  p.Qe_PortUVal(i)};
                parts[5] = {p.Qe_Base(0), p.Qe_Base(2)};
                // One index picks both the surface and the bridge direction, so reordering parts
                // would add a surface's thermal bridges to another one.
                for (int d = 0; d < 6; ++d) {
                    EnvelopeSurface &e = parts[static_cast<size_t>(d)];
                    e.bridgeArea = um.Area_Bridge_Direction_Area(d);
                    e.bridgeAreaUA = um.Area_Bridge_Direction_UA(d);
                    e.bridgeLengthUA = um.Length_Bridge_Direction_UA(d);
                    e.bridgePointUA = um.Point_Bridge_Direction_UA(d);
                }
                return parts;
            },
        .fuelUses = std::move(j.fuelUses),
        .electricUnits = std::move(j.electricUnits),
        .runFlows = std::move(j.runFlows),
        .siteZone =
            [&site = j.svebySite] {
                ClimateGlobals &g = climate();
                // Zone 0 stands for no answer: no site is chosen (numbers start at 1) or no
                // climate is loaded. The check also keeps the lookup below from going through a
                // null climate.
                if (site < 1 || !g.ProjectClimate)
                    return 0;
                return static_cast<int>(g.ProjectClimate->D().BBR(site));
            },
        .zone2006 = climate().Bbr2006Version,
        .zone2008 = j.zone2008,
        .climateName = [] { return climate().ChosenSiteName; },
        .coolFactor = [&p = judged] { return p.Qe_CoolFactor(USERDAY_I() == 2 ? 2 : 1); },
        .stampChange = std::move(j.stampChange),
        .optionalPrintSettings = &popt(),
        .frameInputs = [] { return programPageFrameInputs(1); },
        .authorityAddress = popt().BuildingAuthorityAddress,
        .openAddress = [](const QUrl &address) { return QDesktopServices::openUrl(address); },
        .debugMode = [] { return mainModule().DebugFlag != 0; },
        .followRuns = followCompletedRuns,
        .stopFollowing = stopFollowingCompletedRuns,
        .kept = complianceWindows().bbrText12()};
    return c;
}

} // namespace

// The mode is given twice, for the summary's calculation and for the values fetched to it, and the
// two must agree.
ComplianceWindowContext programComplianceContext() {
    ClimateGlobals &g = climate();
    return complianceContextOf(JudgedProject{
        .project = project(),
        .envelopeSummary = UmData(),
        .envelopeMode = kBuildingDialog,
        .envelopeValues = [] { return constructionHost().envelopeValues(kBuildingDialog); },
        .svebySite = g.SvebySiteNr,
        .zone2008 = g.BbrVersion,
        .result = []() -> ResultatClass * {
            // The store is looked up at each call and not kept, so the window gets nullptr while
            // there is none and the current result once there is.
            ResultStore *store = programResultStore();
            return store ? &store->Resultat() : nullptr;
        },
        .fuelUses = [] { return unitFuelUsesOf(heat::HeatSupply()); },
        .electricUnits = [] { return heatingUnitPowers(heat::HeatSupply()); },
        .runFlows =
            [] {
                // Picks elements 0, 3 and 6 of the run's table as flows 0, 1 and 2, the form in
                // which a co-run already keeps its complianceFlows.
                const auto &flows = calculationRun().engine().flow.frame.BbrResult;
                return std::array<float, 3>{flows[0], flows[3], flows[6]};
            },
        // A changed requirement is a change of the project: the results window's state line shows it.
        .stampChange =
            [] {
                StampDateTime();
                showProgramChangeStamp();
            }});
}

ComplianceWindowContext programCoRunComplianceContext(std::shared_ptr<CoRunResult> coRun) {
    // Both coRun and its lastDocument must be set, as they are followed unchecked. The envelope
    // callback holds only a plain reference to the model; the shared pointer captured by the other
    // callbacks keeps that model alive.
    ProjectDocument &last = *coRun->lastDocument;
    return complianceContextOf(JudgedProject{
        .project = *last.model,
        .envelopeSummary = last.objects->UmData,
        .envelopeMode = kProjectModel,
        .envelopeValues = [&model = *last.model] { return envelopeValuesOf(model); },
        .svebySite = last.outside.SvebySiteNr,
        .zone2008 = last.outside.BbrVersion,
        // The window keeps the co-run, and with it the file it judges, while it lives.
        .result = [coRun] { return coRun->combined.get(); },
        .fuelUses = [coRun] { return unitFuelUsesOf(*coRun->heatSupply); },
        .electricUnits = [coRun] { return heatingUnitPowers(*coRun->heatSupply); },
        .runFlows = [coRun] { return coRun->complianceFlows; },
        // What an OK stores belongs to the co-run's copy of the file, never to the open project.
        .stampChange = [coRun] { StampDateTime(*coRun->lastDocument->model); }});
}

} // namespace qel
