/*
 * Connects the measures analysis and its reset window to the open project, mostly as callbacks
 * that read the program's state when they are called. Cases run through an engine that takes the
 * climate and the last result once, when it is built. A measure or a whole chosen building can
 * then be put into the open project, which renews the change stamp and, except through
 * applyWithoutRun, is followed by two calculations. Results stored by the last run feed the sizing
 * of solar measures, so they are read before a measure changes the building.
 */
#include "ui/forms/program_total_analys.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_page_frame.h"

#include "batch/analysis_result_tables.h"
#include "batch/document_case_engine.h"
#include "batch/forms/batch_windows_state.h"
#include "batch/forms/total_analys_reset.h"
#include "climate/climate_globals.h"
#include "common/helper_services.h"
#include "common/program_services.h"
#include "common/prompt.h"
#include "engine/document_run.h"
#include "measures/measure_apply.h"
#include "platform/qt/print_output.h"
#include "project/design_building_file.h"
#include "project/project_files.h"
#include "results/result_store.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/sol_last_data.h"
#include "startup/calculation_run.h"
#include "startup/global_objects.h"
#include "startup/heat_supply_state.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_project_files.h"
#include "startup/program_prompt.h"
#include "startup/program_state.h"
#include "ui/forms/windows_state_access.h"

#include <filesystem>

namespace qel {

namespace {

// The open project's last result, which the solar measures are sized on.
LastResult programLastResult() {
    // Without a result store the answer is a default LastResult, so the callers need no check of
    // their own.
    ResultStore *store = programResultStore();
    return store ? LastResultOf(store->Resultat()) : LastResult{};
}

// The document engine with what its services refer to, taken from the program when the run starts: the
// cases only read them.
class ProgramCaseEngine final : public CaseEngine {
public:
    // The climate and the last result are taken once here, and every case gets the same ones,
    // whichever document it runs on. The callbacks set below capture this, so they are valid only
    // as long as this object lives.
    explicit ProgramCaseEngine(std::shared_ptr<const TotalAnalysClass> analysis)
        : analysis_(std::move(analysis)), libraries_{heat::PrimEnergy(), solLastData().SolLastArray},
          climate_(runClimateOf(climate())), last_(programLastResult()) {
        DocumentCaseServices s =
            programDocumentCaseServices(libraries_, [this](const ProjectDocument &) { return climate_; });
        s.optionalApply = [this](int n, ProjectParts parts, float solarArea, float elBehov,
                         const std::optional<ZoneLastResult> &zoneLast) {
            MeasureApplyInputs in;
            in.library = &heat::PrimEnergy();
            in.airHost = &airHost_;
            in.SolarArea = solarArea;
            in.ElBehov = elBehov;
            // A zone's own last result goes before the open project's, which serves only when the
            // case brings none.
            in.lastHotWater = zoneLast ? zoneLast->hotWater : last_.hotWater;
            in.lastElectricity = zoneLast ? zoneLast->electricity : last_.electricity;
            return ApplyMeasure(*analysis_, n, parts, in);
        };
        // A ventilation-system file is read through the program's settings: one such case at a time.
        s.optionalApplyAlone = [this](int n) {
            // Only typ 6 together with UnderTyp 1 has to run alone; an empty entry answers false.
            // n is used directly as the index, so it must lie within Åtgärd.
            const auto &m = analysis_->Åtgärd[static_cast<std::size_t>(n)];
            return m && m->typ == 6 && m->UnderTyp == 1;
        };
        // Both measure callbacks must be set before this move, as later changes to s would not
        // reach the engine.
        engine_ = std::make_unique<DocumentCaseEngine>(std::move(s));
    }
    CaseOutcome run(const CaseRequest &request) const override { return engine_->run(request); }

private:
    std::shared_ptr<const TotalAnalysClass> analysis_;
    // The air side of a ventilation-system file: the program's settings (one such case at a time).
    DesignBuildingHost airHost_{&popt(), &currentClock(), programServices()};
    RunLibraries libraries_;
    RunClimate climate_;
    LastResult last_;
    // Declared last and so destroyed first, while the members its callbacks use through this still
    // exist.
    std::unique_ptr<DocumentCaseEngine> engine_;
};

// A measure of the analysis put into the open project, the change stamp renewed; false with the reason
// when the measure cannot be applied.
bool applyMeasureToOpenProject(const TotalAnalysClass &a, int n, std::string &why) {
    // The caller's analysis is const, so a copy of it is what SetTotalAnalysFaktorer gets to work
    // on.
    TotalAnalysClass analysis(a);
    DesignBuildingHost airHost(&popt(), &currentClock(), programServices());
    MeasureApplyInputs in;
    in.library = &heat::PrimEnergy();
    in.airHost = &airHost;
    // Taken before the measure goes in, so it describes the building as last calculated.
    const LastResult last = programLastResult();
    in.lastHotWater = last.hotWater;
    in.lastElectricity = last.electricity;
    const MeasureApplyResult r = SetTotalAnalysFaktorer(analysis, n, openDocument().parts(), in);
    // A refused measure returns before the stamp, so it does not mark the project as changed; why
    // is written only in this case.
    if (r.ApplyOk == 0) {
        why = r.ApplyErrorText;
        return false;
    }
    StampDateTime();
    return true;
}

// A zone of a composite building calculated as the analysis calculates a case (twice, from a fresh
// state): the last result its solar measures are sized and paid for on; none when it does not calculate.
LastResult zoneLastResult(ProjectDocument &zone) {
    const RunLibraries libraries{heat::PrimEnergy(), solLastData().SolLastArray};
    const RunClimate climateNow = runClimateOf(climate());
    UnattendedPrompt prompt;
    // One context serves both passes. The inputs are made anew for each pass, but context.engine
    // is carried over, so the second pass starts from what the first one left there.
    DocumentRunContext context(zone, libraries, climateNow, programRunShowOptions(),
                               globalObjects().resultTexts, prompt);
    RunOptions options{currentClock()};
    options.steps = &calculationRun().runSteps();
    options.CalcStartedFrom = "Totalanalys 6";
    options.recomputeSolarGains = true;
    for (int run = 1; run <= 2; ++run) {
        RunInputs in = context.inputs();
        // A failure in either pass gives an empty result, even if the other pass succeeded.
        if (RunCalculation(in, context.engine, options).status == RunStatus::Failed)
            return {};
    }
    return LastResultOf(context.results.Resultat());
}

// The main window hidden while the analysis windows are open, and shown again.
void showMainWindow(bool visible) {
    // Does nothing when no main window controls are installed.
    if (MainWindowControls *m = mainWindowState().controls.get())
        m->setMainWindowVisible(visible);
}

// The classes of the climate in use, or of the last run, as they are at the call.
const HotWaterClimateTables &programHotWaterClimate() {
    return hotWaterClimate(hotWaterGlobals());
}

} // namespace

DocumentCaseServices
programDocumentCaseServices(const RunLibraries &libraries,
                            RequiredFunction<RunClimate(const ProjectDocument &)> climateOf) {
    // The run steps and the hot-water tables go in as pointers, so they must outlive the services.
    // Which hot-water tables apply is settled at this call; services already built keep pointing
    // to the same ones.
    return DocumentCaseServices{.libraries = libraries,
                                .climateOf = std::move(climateOf),
                                .texts = globalObjects().resultTexts,
                                .clock = currentClock(),
                                .show = programRunShowOptions(),
                                .steps = &calculationRun().runSteps(),
                                .hotWaterClimate = &programHotWaterClimate()};
}

TotalAnalysResetContext programResetContext(WorkingCopy start) {
    return TotalAnalysResetContext{
        .services = programServices(),
        .windows = batchWindows(),
        .analysis = []() -> const TotalAnalysClass & { return projectObjects().CurrentTotalAnalys; },
        .start = std::move(start),
        .hotWaterClimate = programHotWaterClimate,
        .apply =
            [](const TotalAnalysClass &a, int n, ProjectParts parts, float &freeRoof) {
                DesignBuildingHost airHost(&popt(), &currentClock(), programServices());
                MeasureApplyInputs in;
                in.library = &heat::PrimEnergy();
                in.airHost = &airHost;
                // freeRoof carries the roof area from one measure to the next. If 100 is offered
                // and ApplyMeasure reports 70 left after a solar measure, the next call with the
                // same variable offers 70. Other measures leave it unchanged.
                in.SolarArea = freeRoof;
                in.ElBehov = a.ElBehov;
                const LastResult last = programLastResult();
                in.lastHotWater = last.hotWater;
                in.lastElectricity = last.electricity;
                const MeasureApplyResult r = ApplyMeasure(a, n, parts, in);
                // The user is told which measure failed and why, and freeRoof keeps its value
                // because the return comes before it is updated.
                if (r.ApplyOk == 0) {
                    tellUser(measureErrorLine(n, r.ApplyErrorText));
                    return false;
                }
                if (r.solar)
                    freeRoof = r.solarAreaLeft;
                return true;
            },
        .takeOver =
            [](ProjectDocument &&chosen) {
                // The parts are assigned into the existing objects rather than exchanged for new
                // ones, so pointers and references to the open model, objects, GS and heat supply
                // stay valid.
                ProjectDocument &open = openDocument();
                // The analysis the window's OK has just stored stays; the building is the chosen one.
                TotalAnalysClass analysis = open.objects->CurrentTotalAnalys;
                *open.model = std::move(*chosen.model);
                *open.objects = std::move(*chosen.objects);
                // Must follow the assignment of the objects, which has just overwritten the
                // analysis with the chosen building's.
                open.objects->CurrentTotalAnalys = std::move(analysis);
                *open.GS = *chosen.GS;
                open.HeatSupply->CopyOf(*chosen.HeatSupply);
                open.outside = chosen.outside;
                StampDateTime();
                // The second run refines the first.
                CalculateOpenProject({.startedFrom = "TotalAnalys_Reset"});
                CalculateOpenProject({.startedFrom = "TotalAnalys_Reset"});
            },
        .showMainWindow = [] { showMainWindow(true); },
        .composed = false};
}

TotalAnalysContext programTotalAnalysContext(unsigned threads) {
    return programTotalAnalysContext(threads, programDesktop());
}

TotalAnalysContext programTotalAnalysContext(unsigned threads, WindowDesktop &desktop) {
    // lastResult and format are fetched once, at this call. The analysis, the start building, the
    // terms, the roof area, the prices and the measure texts are callbacks, so they show the
    // project and the settings as they are when asked, also after a measure has been applied.
    return TotalAnalysContext{
        .services = programServices(),
        .windows = batchWindows(),
        .projectAnalysis = []() -> TotalAnalysClass & { return projectObjects().CurrentTotalAnalys; },
        .startBuilding = [] { return imageOf(openDocument().parts()); },
        .hotWaterClimate = programHotWaterClimate,
        .terms =
            [] {
                MeasureTerms t = measureTermsOf(AreasOf(project(), programLastResult()));
                t.services = programServices();
                return t;
            },
        .makeEngine = [](std::shared_ptr<const TotalAnalysClass> a) -> std::unique_ptr<CaseEngine> {
            // Each call builds a new engine, with the climate and last result of that moment. The
            // shared pointer keeps the analysis alive for as long as the engine needs it.
            return std::make_unique<ProgramCaseEngine>(std::move(a));
        },
        .threads = threads,
        .lastResult = programLastResult(),
        .format = machineNumberFormat(),
        .stamp = [] { StampDateTime(); },
        .showMainWindow = showMainWindow,
        .openReset =
            [](int implementations, WorkingCopy start, bool composed) {
                // programResetContext sets composed to false, so the caller's value has to go in
                // before the context is moved to the window.
                TotalAnalysResetContext r = programResetContext(std::move(start));
                r.composed = composed;
                showTotalAnalys_Reset(std::move(r), implementations);
            },
        .print = {},
        .roofArea = [] { return project().Qe_Roof(0); },
        .applyToProject =
            [](const TotalAnalysClass &a, int n, std::string &why) {
                // A refused measure ends here without a calculation, with the reason in why. The
                // true returned below says that the measure went in, not how the two runs ended.
                if (!applyMeasureToOpenProject(a, n, why))
                    return false;
                // The second run refines the first.
                CalculateOpenProject({.startedFrom = "TotalAnalys"});
                CalculateOpenProject({.startedFrom = "TotalAnalys"});
                return true;
            },
        .applyWithoutRun = applyMeasureToOpenProject,
        .economyPrices =
            [] {
                const ProgramSettings &o = popt();
                return std::array<float, 3>{o.EnergyCostHeat, o.EnergyCostElectr, o.EnergyCostCool};
            },
        .readZoneFile = [](const std::string &path) -> WorkingCopy {
            std::error_code ec;
            // The error code form makes a path that cannot be examined count as no file instead of
            // throwing.
            if (!std::filesystem::is_regular_file(path, ec))
                return nullptr;
            try {
                // A file that cannot be read, whether reported by a null document or by an
                // exception, ends as a null image. On success only the image is kept; the document
                // is released here.
                std::unique_ptr<ProjectDocument> doc = readProgramProjectFile(path);
                return doc ? imageOf(doc->parts()) : nullptr;
            } catch (const std::exception &) {
                return nullptr;
            }
        },
        .areasOf =
            [](const WorkingCopy &image) {
                std::string error;
                std::unique_ptr<ProjectDocument> doc =
                    documentOf(image, "TotalAnalys_zon.qel", error, &hotWaterClimate(hotWaterGlobals()));
                // An image that cannot be made into a document gives default areas, and the text
                // in error is dropped.
                if (!doc)
                    return MeasureAreas{};
                // The zone is calculated before its areas are taken, because AreasOf also needs
                // the last result. If the run fails, the areas are formed with an empty one.
                const LastResult last = zoneLastResult(*doc);
                return AreasOf(*doc->model, last);
            },
        .settings = popt(),
        .frameInputs = [] { return programPageFrameInputs(shownDayType()); },
        .measureTexts =
            [] {
                MeasureTextContext t;
                t.areas = AreasOf(project(), programLastResult());
                t.format = machineNumberFormat();
                return t;
            },
        .desktop = desktop};
}

} // namespace qel
