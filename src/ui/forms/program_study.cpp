// The parametric studies as the main window opens them: every step a case of its own over the image of the
// open project, calculated on the runner's threads in the climate the program has loaded; then the open
// project calculated once more as it stands.
#include "ui/forms/program_study.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_total_analys.h"

#include "batch/document_case_engine.h"
#include "batch/forms/batch_windows_state.h"
#include "climate/climate_globals.h"
#include "common/forms/file_dialog.h"
#include "common/program_services.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "project/project_files.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/sol_last_data.h"
#include "startup/calculation_run.h"
#include "startup/global_objects.h"
#include "startup/heat_supply_state.h"
#include "startup/program_prompt.h"
#include "startup/program_state.h"
#include "ui/forms/windows_state_access.h"

#include <filesystem>

namespace qel {

namespace {

// What every step's engine reads; kept alive by the window's run for as long as a study runs.
struct StudyEngine {
    StudyEngine()
        : libraries{heat::PrimEnergy(), solLastData().SolLastArray}, climate(runClimateOf(qel::climate())),
          engine(
              programDocumentCaseServices(libraries, [this](const ProjectDocument &) { return climate; })) {}
    RunLibraries libraries;
    RunClimate climate;
    DocumentCaseEngine engine;
};

} // namespace

StudyWindowContext programStudyContext(StudyWindow::Kind kind) {
    std::vector<std::string> unitNames;
    if (const heat::Primärenergi *supply = openDocument().HeatSupply.get())
        for (int u = 1; u <= supply->UnitNr; ++u)
            if (const heat::PrimärEnergiUnits *unit = supply->Unit(u))
                unitNames.push_back(unit->Name);
    StudyWindowContext c{
        .language = popt().Language(),
        .services = programServices(),
        .windows = batchWindows(),
        .unitNames = std::move(unitNames),
        .parametersOf =
            [](int u) {
                std::vector<StudyUnitParameter> ps;
                heat::Primärenergi *s = openDocument().HeatSupply.get();
                heat::PrimärEnergiUnits *unit = s ? s->Unit(u) : nullptr;
                if (!unit)
                    return ps;
                for (int i = 1; i <= 6; ++i) {
                    const std::optional<float> v = unit->ValueOf(i);
                    if (!v)
                        break;
                    ps.push_back({unit->PreText(i), unit->PostText(i), *v});
                }
                return ps;
            },
        // The start of every step: the open project as it stands when the study starts.
        .prepare = [kind](const StudyRequest &r) -> StudyJob {
            auto engine = std::make_shared<StudyEngine>();
            const WorkingCopy start = imageOf(openDocument().parts());
            return [engine, start, kind, r](const CancelToken &cancel,
                                            const std::function<void()> &stepDone) {
                // Every step on every core, each worker on the states it kept from its last step.
                const CaseRunner runner(engine->engine);
                return kind == StudyWindow::Kind::Building
                           ? runBuildingStudy(engine->engine, start, static_cast<StudyParameter>(r.parameter),
                                              r.values, runner, cancel, stepDone)
                           : runHeatSupplyStudy(engine->engine, start, r.unit, r.parameter, {0, 1, 2, 3},
                                                r.values, runner, cancel, {}, stepDone);
            };
        },
        .closingRun = [] { CalculateOpenProject(ProgramRunRequest{"Parametric study"}); },
        .exportFile =
            [](const std::string &proposed) {
                FileDialogRequest r = workbookSaveRequest();
                r.folder = (std::filesystem::path(popt().GetAdress().Project().Dir) / proposed).string();
                return askFile(nullptr, r);
            },
        .tell = [](const std::string &s) { tellUser(s); }};
    return c;
}

} // namespace qel
