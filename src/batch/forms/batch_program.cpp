// The batch windows as the program opens them: the open project's batch table, each zone file read into
// a document of its own and calculated in a run context of its own, the open project left as it was.
#include "batch/forms/batch_window.h"
#include "batch/forms/batch_windows_state.h"
#include "batch/forms/change_results.h"
#include "climate/climate_globals.h"
#include "common/forms/file_dialog.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "engine/document_run.h"
#include "engine/run_driver.h"
#include "heatsupply/heat_supply_globals.h"
#include "project/batch_layout_file.h"
#include "project/project_files.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/sol_last_data.h"
#include "startup/calculation_run.h"
#include "startup/co_run.h"
#include "startup/global_objects.h"
#include "startup/open_project_files.h"
#include "startup/program_project_files.h"
#include "startup/program_state.h"
#include "startup/project_commands.h"

#include <filesystem>

namespace qel {

namespace {

// The file read beside the open project and calculated three times, as a co-run calculates each file.
BatchCellRun runZoneFile(const std::string &path) {
    BatchCellRun out;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        out.error = popt().Language().Strings(310);
        return out;
    }
    try {
        std::unique_ptr<ProjectDocument> doc = readProjectFileBeside(path);
        if (!doc) {
            out.error = "read";
            return out;
        }
        ClimateGlobals &c = climate();
        const std::int32_t site = doc->outside.ChosenSiteNr;
        if (site > 0 && site != c.ChosenSiteNr) {
            out.error = "site " + std::to_string(site) + " <> " + std::to_string(c.ChosenSiteNr) + " " +
                        c.ChosenSiteName;
            return out;
        }
        const RunLibraries libraries{heat::PrimEnergy(), solLastData().SolLastArray};
        DocumentRunContext context(*doc, libraries, runClimateOf(c), globalObjects().resultTexts,
                                   currentPrompt());
        for (int r = 1; r <= 3; ++r) {
            RunOptions options{currentClock()};
            options.steps = &calculationRun().runSteps();
            options.CalcStartedFrom = "Batch_New";
            const RunOutcome o = RunCalculation(context.inputs(), context.engine, options);
            if (o.status == RunStatus::Failed) {
                out.error = "run " + std::to_string(r) + " (" + o.failedStep + ")";
                return out;
            }
        }
        out.result = ResultatClass::create(globalObjects().resultTexts);
        out.result->SetResultat(context.results.Resultat());
        out.floorArea = doc->model->Qe_Totalyta;
        out.fileId = doc->model->Pv_ChangeTime == 999999999999.0 ? popt().Language().Strings(2470)
                                                                 : vb::CStr(doc->model->Pv_ChangeTime);
        out.ok = true;
    } catch (const std::exception &e) {
        out.error = e.what();
    }
    return out;
}

} // namespace

BatchWindowContext programBatchContext() {
    BatchWindowContext c;
    c.project = &project();
    c.language = &popt().Language();
    c.texts = &globalObjects().resultTexts;
    c.chooseFile = [](const std::string &start) -> std::optional<std::string> {
        FileDialogRequest r;
        r.folder = start.empty() ? popt().GetAdress().Project().Dir : start;
        r.filter = popt().Language().Strings(214);
        r.title = popt().Language().Strings(220);
        r.defaultExtension = "qel";
        const std::string chosen = askFile(nullptr, r);
        if (chosen.empty())
            return std::nullopt;
        if (popt().GetAdress().Project().Update == 1)
            popt().GetAdress().Project().Dir = std::filesystem::path(chosen).parent_path().string();
        return chosen;
    };
    c.runFile = runZoneFile;
    c.fileArea = [](const std::string &path) { return SumProjectFileAreas(openProjectBatchLayout(), path); };
    c.editResult = [](const ResultatRef &result, int t, int a, float area) {
        showChangeResults(programChangeResultsContext(result, t, a, area));
    };
    c.tell = [](const std::string &s) { tellUser(s); };
    c.loadLayout = [] {
        OpenBatchFile(openProjectBatchLayout());
        return true;
    };
    c.saveLayout = [] { SaveBatchFile(openProjectBatchLayout()); };
    return c;
}

BatchNewForm &showBatchNew(BatchWindowContext context) {
    plat::FormSlot<BatchNewForm> &slot = batchWindows().batchNewForm();
    if (!slot.isLoaded())
        slot.load(std::move(context));
    slot.form()->showInFront();
    return *slot.form();
}

BatchForm &showBatch(BatchWindowContext context) {
    plat::FormSlot<BatchForm> &slot = batchWindows().batchForm();
    if (!slot.isLoaded())
        slot.load(std::move(context));
    slot.form()->showInFront();
    return *slot.form();
}

} // namespace qel

namespace qel {

void openBatchFromMenu(const std::function<void(const CoRunBatch &)> &coRun) {
    if (!SaveProjectCommand("", 0))
        return;
    BatchWindowContext c = programBatchContext();
    c.coRun = coRun;
    showBatch(std::move(c));
}

void loadBatchLayoutFromMenu(const std::function<void(const CoRunBatch &)> &coRun) {
    OpenBatchFile(openProjectBatchLayout());
    if (BatchForm *open = batchWindows().batchForm().form()) {
        open->UpdateData();
        return;
    }
    openBatchFromMenu(coRun);
}

ChangeResultsContext programChangeResultsContextOfCurrentRun() {
    ResultStore *store = programResultStore();
    ResultatRef current = store ? ResultatRef(ResultatRef{}, &store->Resultat()) : ResultatRef{};
    ChangeResultsContext c = programChangeResultsContext(current, 0, 0, project().Qe_Totalyta);
    c.okShown = false;
    return c;
}

} // namespace qel
