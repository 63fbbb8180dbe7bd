#include "ui/forms/program_compliance.h"
#include "ui/forms/program_page_frame.h"

#include "climate/climate_class.h"
#include "climate/climate_globals.h"
#include "climate/sveby16_data.h"
#include "common/program_services.h"
#include "compliance/compliance_rules.h"
#include "compliance/forms/compliance_windows_state.h"
#include "construction/construction_globals.h"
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
#include "startup/program_state.h"
#include "ui/forms/windows_state_access.h"

#include <QDesktopServices>
#include <QUrl>

namespace qel {

using namespace compliance;

std::vector<UnitFuelUse> unitFuelUsesOf(const heat::Primärenergi &supply) {
    std::vector<UnitFuelUse> uses;
    for (int i = 1; i <= supply.UnitNr; ++i) {
        const heat::PrimärEnergiUnits *unit = supply.Unit(i);
        if (!unit)
            continue;
        UnitFuelUse u;
        u.fuelUnitText = unit->sort;
        u.energyContent = unit->Energy;
        for (int k = 1; k <= 3; ++k)
            u.amount[static_cast<size_t>(k - 1)] = supply.Energy(0, k, 3, i);
        uses.push_back(u);
    }
    return uses;
}

ComplianceWindowContext programComplianceContext() {
    ComplianceWindowContext c{
        .project = project(),
        .result = []() -> ResultatClass * {
            ResultStore *store = programResultStore();
            return store ? &store->Resultat() : nullptr;
        },
        .language = popt().Language(),
        .format = machineNumberFormat(),
        .services = programServices(),
        .envelope =
            [] {
                const Project &p = project();
                // On a copy: the envelope summary keeps what the last run worked out, which the
                // transmission view and the printouts read.
                UmClass um = UmData();
                um.IntegratedCalc(1, constructionHost().envelopeValues(1));
                std::array<EnvelopeSurface, 6> parts{};
                parts[0] = {p.Qe_Roof(0), p.Qe_Roof(2), p.Qe_Roof(3), p.Qe_Roof(6)};
                for (int i = 0; i < 4; ++i)
                    parts[static_cast<size_t>(i + 1)] = {p.Qe_Wall(i, 0),   p.Qe_Wall(i, 2),
                                                         p.Qe_Window(i, 0), p.Qe_Window(i, 2),
                                                         p.Qe_PortArea(i),  p.Qe_PortUVal(i)};
                parts[5] = {p.Qe_Base(0), p.Qe_Base(2)};
                for (int d = 0; d < 6; ++d) {
                    EnvelopeSurface &e = parts[static_cast<size_t>(d)];
                    e.bridgeArea = um.Area_Bridge_Direction_Area(d);
                    e.bridgeAreaUA = um.Area_Bridge_Direction_UA(d);
                    e.bridgeLengthUA = um.Length_Bridge_Direction_UA(d);
                    e.bridgePointUA = um.Point_Bridge_Direction_UA(d);
                }
                return parts;
            },
        .fuelUses = [] { return unitFuelUsesOf(heat::HeatSupply()); },
        .electricUnits = [] { return heatingUnitPowers(heat::HeatSupply()); },
        .runFlows =
            [] {
                const auto &flows = calculationRun().engine().flow.frame.BbrResult;
                return std::array<float, 3>{flows[0], flows[3], flows[6]};
            },
        .siteZone =
            [] {
                ClimateGlobals &g = climate();
                if (g.SvebySiteNr < 1 || !g.ProjectClimate)
                    return 0;
                return static_cast<int>(g.ProjectClimate->D().BBR(g.SvebySiteNr));
            },
        .zone2006 = climate().Bbr2006Version,
        .zone2008 = climate().BbrVersion,
        .climateName = [] { return climate().ChosenSiteName; },
        .coolFactor = [] { return project().Qe_CoolFactor(USERDAY_I() == 2 ? 2 : 1); },
        .stampChange = [] { StampDateTime(); },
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

} // namespace qel
