/*
 * Connects the batch window, the co-run and its result display to the open project, the settings
 * and the main window. The batch window gets callbacks for choosing, measuring and calculating
 * single files, and its co-run entry leads to verstall_Click. That function runs the batch under a
 * busy flag, reports failure or warnings, opens the result display and hides the main window. The
 * display's finish callback reverses this: it shows the window and menus again and reopens the
 * batch's first file. Contexts are built from the globals at each opening, so they carry the
 * language and settings of that moment.
 */
#include "ui/forms/program_co_run.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_page_frame.h"

#include "batch/forms/batch_windows_state.h"
#include "climate/climate_globals.h"
#include "common/forms/desktop_open.h"
#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "economy/forms/ekonomi.h"
#include "engine/document_run.h"
#include "engine/run_driver.h"
#include "project/arch_file.h"
#include "project/batch_layout_file.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/forms/result_co_energy.h"
#include "results/forms/results_windows_state.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/sol_last_data.h"
#include "startup/calculation_run.h"
#include "startup/co_run.h"
#include "startup/co_run_print.h"
#include "startup/co_run_program.h"
#include "startup/global_objects.h"
#include "startup/heat_supply_state.h"
#include "startup/main_window_state.h"
#include "startup/open_project_files.h"
#include "startup/program_project_files.h"
#include "startup/program_prompt.h"
#include "startup/program_state.h"
#include "startup/project_commands.h"
#include "ui/forms/program_compliance.h"
#include "ui/forms/program_economy.h"
#include "ui/forms/program_windows.h"
#include "ui/forms/windows_state_access.h"

#include <QCoreApplication>
#include <QWidget>

#include <cctype>
#include <filesystem>

namespace qel {

// Set while a co-run calculates: a second one is refused.
struct CoRunBusy {
    bool running = false;
};

namespace {

// The main window's menus hidden while a co-run is on display.
constexpr std::array<const char *, 8> kHiddenMenus{"MnuFile", "MNUEdit",     "MNUFile_id", "MNUEDit_m15",
                                                   "MNULoc",  "MNUBuilding", "MNUData",    "MNUHelp_aboat"};

// The file read beside the open project and calculated three times, as a co-run calculates each file.
BatchCellRun runZoneFile(const std::string &path) {
    BatchCellRun out;
    // With an error code the file test reports trouble as false instead of throwing, which matters
    // here because it stands outside the try block.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        out.error = popt().Language().Strings(310);
        return out;
    }
    try {
        std::unique_ptr<ProjectDocument> doc = readProgramProjectFile(path);
        if (!doc) {
            out.error = "read";
            return out;
        }
        ClimateGlobals &c = climate();
        const std::int32_t site = doc->outside.ChosenSiteNr;
        // The runs below use the climate that is loaded now, so a file made for another site is
        // refused rather than calculated with the wrong climate. A file with site 12 while site 7
        // is loaded gives "site 12 <> 7" and the loaded site's name. A site number of 0 or less is
        // not compared, and such a file runs on the loaded climate.
        if (site > 0 && site != c.ChosenSiteNr) {
            out.error = "site " + std::to_string(site) + " <> " + std::to_string(c.ChosenSiteNr) + " " +
                        c.ChosenSiteName;
            return out;
        }
        const RunLibraries libraries{heat::PrimEnergy(), solLastData().SolLastArray};
        // Built once, outside the loop, so that all three runs work on the same document and
        // engine. It refers to doc, which therefore has to live as long as the context does.
        DocumentRunContext context(*doc, libraries, runClimateOf(c), programRunShowOptions(),
                                   globalObjects().resultTexts, currentPrompt());
        for (int r = 1; r <= 3; ++r) {
            RunOptions options{currentClock()};
            options.steps = &calculationRun().runSteps();
            options.CalcStartedFrom = "Batch_New";
            const RunOutcome o = RunCalculation(context.inputs(), context.engine, options);
            // Only a status of Failed ends the series; any other status lets the next run start. A
            // failure in the second run is reported as "run 2" with the name of the failed step in
            // parentheses.
            if (o.status == RunStatus::Failed) {
                out.error = "run " + std::to_string(r) + " (" + o.failedStep + ")";
                return out;
            }
        }
        // The result goes into an object held by out, since the context and the document end with
        // this function.
        out.result = ResultatClass::create(globalObjects().resultTexts);
        out.result->SetResultat(context.results.Resultat());
        out.floorArea = doc->model->Qe_Totalyta;
        // One particular change time is given as a text in the chosen language; any other is given
        // as its number.
        out.fileId = doc->model->Pv_ChangeTime == 999999999999.0 ? popt().Language().Strings(2470)
                                                                 : vb::CStr(doc->model->Pv_ChangeTime);
        // Set last, so that an exception in any step above leaves only the error text behind.
        out.ok = true;
    } catch (const std::exception &e) {
        out.error = e.what();
    }
    return out;
}

} // namespace

BatchWindowContext programBatchContext() {
    BatchWindowContext c{
        .project = project(),
        .language = popt().Language(),
        .texts = globalObjects().resultTexts,
        .services = programServices(),
        .windows = batchWindows(),
        .chooseFile = [](const std::string &start) -> std::optional<std::string> {
            FileDialogRequest r;
            // Without a starting folder the dialog begins in the settings' project folder.
            r.folder = start.empty() ? popt().GetAdress().Project().Dir : start;
            r.filter = popt().Language().Strings(214);
            r.title = popt().Language().Strings(220);
            r.defaultExtension = "qel";
            const std::string chosen = askFile(nullptr, r);
            if (chosen.empty())
                return std::nullopt;
            // The chosen file's folder becomes the new project folder only when the settings ask
            // for that with Update equal to 1.
            if (popt().GetAdress().Project().Update == 1)
                popt().GetAdress().Project().Dir = std::filesystem::path(chosen).parent_path().string();
            return chosen;
        },
        .runFile = runZoneFile,
        .editResult = [](const ResultatRef &result, int t, int a,
                         float area) { showChangeResults(programChangeResultsContext(result, t, a, area)); },
        .fileArea = [](const std::string &path) -> std::optional<float> {
            std::error_code ec;
            // The test is kept apart from the sum, whose plain number cannot say that there is no
            // file. An empty path counts as not found without asking the file system.
            const bool found = !path.empty() && std::filesystem::is_regular_file(path, ec);
            const float area = SumProjectFileAreas(openProjectBatchLayout(), path); // tells a missing file
            if (!found)
                return std::nullopt;
            return area;
        },
        .loadLayout =
            [] {
                OpenBatchFile(openProjectBatchLayout());
                return true;
            },
        .saveLayout = [] { SaveBatchFile(openProjectBatchLayout()); },
        .coRun = [](const CoRunBatch &b) { verstall_Click(b); },
        .tell = [](const std::string &s) { tellUser(s); }};
    return c;
}

void openBatchFromMenu() {
    // The batch window opens only after the save command has returned true; otherwise nothing is
    // shown.
    if (!SaveProjectCommand("", 0))
        return;
    showBatch(programBatchContext());
}

void loadBatchLayoutFromMenu() {
    OpenBatchFile(openProjectBatchLayout());
    // An open batch window is refreshed in place, without the save step. With no window open, the
    // way goes through openBatchFromMenu, and the layout is then already read when the project is
    // saved.
    if (BatchForm *open = batchWindows().batchForm().form()) {
        open->UpdateData();
        return;
    }
    openBatchFromMenu();
}

ChangeResultsContext programChangeResultsContextOfCurrentRun() {
    ResultStore *store = programResultStore();
    // An empty first reference makes this a pointer without ownership: the result still belongs to
    // the store, which must outlive the window's use of it. Without a store the reference is
    // empty.
    ResultatRef current = store ? ResultatRef(ResultatRef{}, &store->Resultat()) : ResultatRef{};
    ChangeResultsContext c = programChangeResultsContext(current, 0, 0, project().Qe_Totalyta);
    // There is no batch cell to hand a changed result back to here, so the window is opened
    // without its OK.
    c.okShown = false;
    return c;
}

ChangeResultsContext programChangeResultsContext(ResultatRef result, int t, int a, float area) {
    ChangeResultsContext c{.result = std::move(result),
                           .ForceT = t,
                           .ForceA = a,
                           .area = area,
                           .project = project(),
                           .language = popt().Language(),
                           .services = programServices(),
                           .windows = batchWindows(),
                           .tell = [](const std::string &s) { tellUser(s); },
                           .saveAs =
                               [] {
                                   FileDialogRequest r;
                                   r.save = true;
                                   r.folder = popt().GetAdress().Project().Dir;
                                   r.filter = popt().Language().Strings(215);
                                   r.title = popt().Language().Strings(216);
                                   r.defaultExtension = "qel";
                                   const std::string chosen = askFile(nullptr, r);
                                   if (chosen.empty())
                                       return;
                                   // Written under the chosen name; the project in memory keeps its own.
                                   Project &p = project();
                                   // The save routines are called without a path, so the chosen
                                   // one is placed in the project's own fields for the time of the
                                   // write. All three old values are kept here and put back
                                   // afterwards.
                                   const std::string file = p.Ps_AktuelProjectFile, title = p.ProjectTitle,
                                                     text = p.NewProjectText;
                                   p.Ps_AktuelProjectFile = chosen;
                                   p.ProjectTitle = chosen;
                                   p.NewProjectText = chosen;
                                   std::string upper = chosen;
                                   // The cast to unsigned char is needed because toupper is
                                   // undefined for negative values, which letters outside ASCII
                                   // can have in a path. Only this copy is changed; the file keeps
                                   // the spelling the user chose.
                                   for (char &ch : upper)
                                       ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                                   // The last three letters decide the format: "house.qel" goes to
                                   // SaveProjectFile, any other ending to ArchSaveFile. The length
                                   // is tested first, because size() - 3 would wrap around for a
                                   // shorter name.
                                   if (upper.size() >= 3 && upper.compare(upper.size() - 3, 3, "QEL") == 0)
                                       SaveProjectFile();
                                   else
                                       ArchSaveFile();
                                   p.Ps_AktuelProjectFile = file;
                                   p.ProjectTitle = title;
                                   p.NewProjectText = text;
                               }};
    return c;
}

ResultCoEnergyContext programResultCoEnergyContext(const heat::Primärenergi &heatSupply, float area) {
    return ResultCoEnergyContext{.heatSupply = heatSupply,
                                 .library = heat::PrimEnergy(),
                                 .language = popt().Language(),
                                 .settings = popt(),
                                 .area = area,
                                 .format = machineNumberFormat()};
}

ResultCoOpContext programResultCoOpContext(std::optional<CoRunShown> coRun) {
    // The display's end: the main window and its menus come back with the batch's first file open and
    // calculated, so that the current result is a single project's again.
    const std::string first = coRun ? coRun->batch->files(1, 1).Filname : std::string();
    // Holds its own copy of the path, because coRun is moved into the context further down and
    // this runs only when the display ends. Without a co-run the path is empty, and only the
    // window, the menus and the pointer are restored.
    const auto finish = [first] {
        MainWindowControls *m = mainWindowState().controls.get();
        if (m) {
            m->setMainWindowVisible(true);
            m->setMousePointer(11);
            // The same list that verstall_Click hides; a menu added to it is handled in both
            // places.
            for (const char *menu : kHiddenMenus)
                m->setMenuVisible(menu, true);
        }
        if (!first.empty()) {
            const Language &texts = popt().Language();
            std::error_code ec;
            if (!std::filesystem::is_regular_file(first, ec)) {
                // The project that was open stays, under its own name.
                currentPrompt().messageBox(texts.Strings(1445) + "\r" + first + " !", MsgButtons::OK,
                                           MsgIcon::Exclamation, texts.Strings(1446));
            } else {
                // The exception is turned into a message here so that the pointer is still reset
                // below when the file cannot be opened.
                try {
                    OpenProjectByPath(first, true, 1);
                } catch (const std::exception &error) {
                    currentPrompt().messageBox(texts.Strings(1727) + "\n" + error.what(), MsgButtons::OK,
                                               MsgIcon::Exclamation, texts.Strings(1446));
                }
            }
        }
        if (m)
            m->setMousePointer(0);
    };
    ResultCoOpContext c{
        .services = programServices(),
        .openDocument = [](const std::string &file) { openDocument(file); },
        .currentResult = []() -> ResultatClass * {
            ResultStore *store = programResultStore();
            return store ? &store->Resultat() : nullptr;
        },
        .finish = finish,
        // The heat production of the co-run: its combined heat supply over its area total.
        .showResultCoEnergy =
            [](const CoRunShown &shown) {
                showResultCoEnergy(
                    resultsWindows().resultCoEnergy(),
                    programResultCoEnergyContext(*shown.result->heatSupply, shown.result->floorArea));
            },
        // The compliance window over the co-run: the last file calculated judged with the co-run's combined
        // result and the fuel its units bought, never the open project or its heat supply.
        .showSpecificEnergy =
            [](const CoRunShown &shown) { showBBRText12Afresh(programCoRunComplianceContext(shown.result)); },
        // The economy prices the co-run's combined result over its floor area, as its compliance entry does.
        .showEconomy =
            [](const std::optional<CoRunShown> &shown) {
                // Without a co-run the context keeps the energies that programEkonomiContext gave
                // it.
                EkonomiContext economy = programEkonomiContext();
                if (shown)
                    economy.run = EnergiesOfRun(*shown->result->combined, shown->result->floorArea);
                showEkonomi(std::move(economy));
            },
        .showOptions = [] { showProgramOptions(); },
        .about = [] { showProgramAbout(formGlobals().Grunden); },
        // The main window's exit: it asks to save the user's own project.
        .exitProgram =
            [] {
                if (QWidget *main = formGlobals().Grunden)
                    main->close();
            },
        .printCoRun =
            [yearText = languageGlobals().YearText](PrintJob &job, const CoRunShown &shown, float floorArea,
                                                    bool wholeBuilding) {
                // The year text is the one from when this context was built, while the page
                // frame's inputs are fetched anew for each print.
                return PrintCoRun(job, CoRunPrintInputs{programPageFrameInputs(1), *shown.batch,
                                                        *shown.result, floorArea, yearText, wholeBuilding});
            },
        // A new co-run: the older batch window over the open project's batch table.
        .showBatch = [] { showBatch(programBatchContext()); },
        .language = popt().Language(),
        .popt = popt(),
        .desktop = programDesktop()};
    c.format = machineNumberFormat();
    c.YearText = languageGlobals().YearText;
    // The last use of coRun in this function; everything that reads it, such as the path for
    // finish, has to come before this move.
    c.coRun = std::move(coRun);
    // These values are the open project's, also when a co-run is shown. The entries above that
    // need the co-run's area take it from shown.result instead.
    c.floorArea = project().Qe_Totalyta;
    c.changeTime = project().Pv_ChangeTime;
    c.designPowerManual = project().DimEffektManual;
    return c;
}

bool verstall_Click(const CoRunBatch &batch) {
    // The flag lives in the state of the result windows and not in this call, so a call that
    // arrives while events are processed during the run sees it and returns false.
    CoRunBusy &busy = resultsWindows().coRunBusy();
    if (busy.running)
        return false;
    CoRunOutcome outcome;
    {
        busy.running = true;
        SetMenusBusy();
        // Restores the menus and the flag when the block ends, also when the run throws. The block
        // closes before any message is shown, so the menus are usable again by then.
        struct Release {
            CoRunBusy &busy;
            ~Release() {
                SetMenusEnabled();
                busy.running = false;
            }
        } release{busy};
        // Events are processed during the run so that windows can repaint. User input is held
        // back, and Qt delivers it once events are processed normally again.
        outcome = RunProgramCoRun(
            batch, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    }
    // Relies on the run giving a failure whenever it gives no result, as the failure is read
    // without a test.
    if (!outcome.result) {
        currentPrompt().messageBox(CoRunFailureText(*outcome.failure), MsgButtons::OK, MsgIcon::Critical,
                                   popt().Language().Strings(2456));
        return false;
    }
    // What the runs met, once, as after any run.
    if (!outcome.result->warnings.empty()) {
        // One message holds all warnings, a line for each: "a" and "b" become "a", a line break
        // and "b", with no break before the first.
        std::string all;
        for (const std::string &w : outcome.result->warnings)
            all += (all.empty() ? "" : "\n") + w;
        currentPrompt().messageBox(all, MsgButtons::OK, MsgIcon::Exclamation,
                                   popt().Language().Strings(2456));
    }
    // The batch is copied and the result handed over to shared ownership, so the display does not
    // depend on the caller's batch or on this function. The result is moved out of outcome here,
    // which is why the warnings are read earlier.
    CoRunShown shown{std::make_shared<const CoRunBatch>(batch),
                     std::shared_ptr<CoRunResult>(std::move(outcome.result))};
    // The display opens before the main window is hidden; should opening it throw, the user still
    // has the main window and its menus.
    openResultCoOp(resultsWindows().resultCoOp(), programResultCoOpContext(std::move(shown)));
    if (MainWindowControls *m = mainWindowState().controls.get()) {
        // The finish callback given to the display makes these visible again.
        for (const char *menu : kHiddenMenus)
            m->setMenuVisible(menu, false);
        m->setMainWindowVisible(false);
        m->setMousePointer(0);
    }
    return true;
}

} // namespace qel
