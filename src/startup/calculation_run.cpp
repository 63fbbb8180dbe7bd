#include "startup/calculation_run.h"

#include "climate/climate_globals.h"
#include "climate/sveby16_data.h"
#include "common/helper_services.h"
#include "common/program_services.h"
#include "construction/construction_globals.h"
#include "construction/transmission.h"
#include "engine/document_run.h"
#include "engine/editor_design_flow.h"
#include "engine/engine_state.h"
#include "engine/project_activation.h"
#include "engine/run_driver.h"
#include "engine/solar_gains.h"
#include "engine/standard_run_steps.h"
#include "heatsupply/primar_energi.h"
#include "platform/atomic_file.h"
#include "project/field_captions.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "settings/backup.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/horizon_calculation.h"
#include "shading/shading_factor.h"
#include "shading/sol_last_data.h"
#include "startup/economy_refresh.h"
#include "startup/global_objects.h"
#include "startup/heat_supply_state.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "startup/run_diagram_values.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace qel {

// The result store's contents at one moment, to be put back.
class ResultSnapshot {
public:
    // A store whose sets cannot be copied (a component left empty) keeps nothing.
    void take(ResultStore &from) {
        if (!copy_ || &copy_->texts() != &from.texts())
            copy_ = std::make_unique<ResultStore>(from.texts(), from.messages());
        try {
            transfer(from, *copy_);
        } catch (const std::exception &) {
            copy_.reset();
        }
    }
    // False when nothing was kept for this store.
    bool restore(ResultStore &into) {
        if (!holds(into))
            return false;
        try {
            transfer(*copy_, into);
        } catch (const std::exception &) {
            return false;
        }
        return true;
    }
    bool holds(const ResultStore &store) const { return copy_ && &copy_->texts() == &store.texts(); }

private:
    // Copies value by value into the target's own objects, which windows may share.
    static void transfer(ResultStore &from, ResultStore &to) {
        to.Resultat().CopyOf(from.Resultat());
        to.ResultSum().CopyOf(from.ResultSum());
        for (int d = 0; d <= 2; ++d)
            for (int m = 0; m <= 12; ++m)
                if (from.ResultatByMonthSlot(d, m))
                    to.ResultatByMonth(d, m).CopyOf(from.ResultatByMonth(d, m));
                else if (ResultatRef &slot = to.ResultatByMonthSlot(d, m))
                    slot->Reset();
        MultiResult &week = to.WeekResult();
        MultiResult &source = from.WeekResult();
        week.res().CopyOf(source.res());
        week.Name = source.Name;
        week.Fact = source.Fact;
        for (int t = kClassMin; t <= kClassMax; ++t)
            for (int typ = 1; typ <= 2; ++typ)
                week.setSomWintFac(t, typ, source.SomWintFac(t, typ));
        to.LossEnergyStore = from.LossEnergyStore;
        to.ClassPartEnergyStore = from.ClassPartEnergyStore;
        to.MonthRunGains = from.MonthRunGains;
        to.PersolData = from.PersolData;
        to.DayTypesComputed = from.DayTypesComputed;
    }

    std::unique_ptr<ResultStore> copy_;
};

namespace {

// The sun and horizon data of the open project for the heat supply's collectors and solar cells, read
// when asked, so the editor's collector estimate after a run sees the same sun as the run did.
class ProgramSunData final : public heat::SolarDataSource {
public:
    explicit ProgramSunData(const EngineState &engine) : engine_(engine) {}

    float CalcSunAngleFactor(int direction, int radiation, float outdoorTemp) const override {
        const ClimateGlobals &c = climate();
        const ClimateStepState &run = engine_.climate;
        const SunCurve curve{c.SunTable,
                             project().SunTableChoice,
                             c.ClimateMonthAverage[0],
                             solLastData().SolLastArray,
                             run.SolarStorageClass,
                             run.ClimateTempRange.Mid,
                             c.SolarLoadOn};
        return qel::CalcSunAngleFactor(curve, direction, radiation, outdoorTemp);
    }
    std::int16_t windowHorizonActual() const override { return projectObjects().ShadingWindow.Actual; }
    float ShadingFactors(heat::HorizonSource source, int radiationType, int direction,
                         int yearPeriod) const override {
        ProjectObjects &objects = projectObjects();
        ShadingFactor &horizon =
            source == heat::HorizonSource::Windows ? objects.ShadingWindow : objects.ShadingCollector;
        return horizon.ShadingFactors(radiationType, direction, yearPeriod);
    }
    // The window horizon's season limits: the day temperatures below which 20 % and 80 % of the hours lie.
    float lowControlTemp() const override { return engine_.climate.SolSkParA[1]; }
    float highControlTemp() const override { return engine_.climate.SolSkParB[1]; }

private:
    const EngineState &engine_;
};

} // namespace

struct CalculationRunGlobals::Data {
    EngineState engine;
    ProgramSunData sun{engine};
    RunDiagramValues diagramValues{engine};
    // The run's copy of the solar-load day shares, in the engine's layout.
    SolarDayShareTableArray dayShares{};
    std::optional<RunOutcome> lastOutcome;
    ResultSnapshot lastGood;
    // The last failure told while the program starts: its runs go one after another on the same input,
    // and the same refusal is told only the first time.
    std::string failureToldAtStart;
};

CalculationRunGlobals::CalculationRunGlobals() : data_(std::make_unique<Data>()) {}
CalculationRunGlobals::~CalculationRunGlobals() = default;

EngineState &CalculationRunGlobals::engine() {
    return data_->engine;
}

const RunSteps &CalculationRunGlobals::runSteps() const {
    return steps ? *steps : standardRunSteps();
}

const DiagramRunValues &CalculationRunGlobals::diagramValues() const {
    return data_->diagramValues;
}

const RunOutcome *CalculationRunGlobals::lastOutcome() const {
    return data_->lastOutcome ? &*data_->lastOutcome : nullptr;
}

namespace {

constexpr std::int16_t kActivationErrorText = 1192;

std::string text(std::int16_t n) {
    return languageText(n);
}

// What the run reads, gathered from the program.
struct ProgramInputs {
    std::optional<RunInputs> in;
};

void gather(ProgramInputs &g, CalculationRunGlobals::Data &data) {
    ProgramState &program = state();
    ClimateGlobals &c = climate();
    const RunTargets targets{.dayShares = data.dayShares,
                             .results = program.run.results.get(),
                             .heat = program.run.heat,
                             .sun = &data.sun,
                             .show = programRunShowOptions()};
    // A run hands the hot water to the simple model, the one it books: the hot-water command then opens
    // the dialog whose figures the run uses.
    HotWaterData().Menu = 0;
    const ProjectParts parts = program.project.document.parts();
    g.in.emplace(
        runInputsOf(parts, {heat::PrimEnergy(), solLastData().SolLastArray}, runClimateOf(c), targets));
}

} // namespace

RunShowOptions programRunShowOptions() {
    return {.ViewStoredHeat = mainModule().ViewStoredHeat, .ResDecimals = popt().ResDecimals};
}

namespace {

// Writes the open project as it is now to target, for the backup copies. Writing stamps the project as
// saved; a backup is no save, so the change flag is put back.
bool writeBackupProject(const std::filesystem::path &target, std::string &error) {
    Project &p = project();
    const std::int16_t changed = p.DataChanged;
    try {
        const std::string bytes =
            ProjectFileBytes(openDocument().parts(), target.string(), programServices());
        p.DataChanged = changed;
        const plat::WriteResult written = plat::replaceFileAtomically(target, bytes);
        if (!written) {
            error = written.error;
            return false;
        }
        return true;
    } catch (const std::exception &e) {
        p.DataChanged = changed;
        error = e.what();
        return false;
    }
}

RunOptions optionsFor(CalculationRunGlobals &g, const ProgramRunRequest &request) {
    RunOptions o{.clock = currentClock()};
    o.CalcStartedFrom = request.startedFrom;
    o.recomputeSolarGains = request.recomputeSolarGains;
    o.steps = &g.runSteps();
    o.programEnding = [] { return programEndRequested(); };
    if (g.backups && request.backup) {
        o.backups = BackupPolicy::On;
        o.backupInputs.folder = backupFolder();
        o.backupInputs.writeProject = writeBackupProject;
        // A backup being read and calculated leaves the copies as they are.
        o.backupInputs.BusyLoading = mainWindowState().calculation.BusyLoading;
    }
    if (g.indicator)
        o.progress = [indicator = g.indicator](const RunProgress &where) { indicator->progress(where); };
    o.coolingProgress = g.coolingProgress;
    return o;
}

// Brackets the runs with the windows' busy indicator, however they end.
class Busy {
public:
    explicit Busy(CalculationIndicator *indicator) : indicator_(indicator) {
        if (indicator_)
            indicator_->begin();
    }
    ~Busy() {
        if (indicator_)
            indicator_->end();
    }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    CalculationIndicator *indicator_;
};

// What the store holds before a run, put back when the run fails, so what a run left half-way is never
// shown as a result.
void keepResults(CalculationRunGlobals &g) {
    if (ResultStore *store = programResultStore())
        g.data().lastGood.take(*store);
}

// What the run left per class, for the transmission view: the room temperatures by day type and
// column (column (U - 1) + 2 (entry + 2), so 6..9 are the weekday's and holiday's day and night parts),
// the temperatures under the slab, the outdoor temperatures as used, the hours of each day part and the
// temperatures along the air-handling unit.
LastRunClassTables classTablesOf(const EngineState &e) {
    LastRunClassTables t;
    t.fromRun = true;
    for (int c = kClassMin; c <= kClassMax; ++c) {
        for (int u = 1; u <= 2; ++u)
            for (int entry = -2; entry <= 2; ++entry)
                t.IndoorTempTable[(u - 1) + 2 * (entry + 2)][c] = e.roomTemps.ReturnTemp_Room[u][entry][c];
        for (int dp = 0; dp <= 2; ++dp) {
            t.TempOfClass[dp][c] = e.climate.TempOfClass[dp][c];
            t.MonthClassHours[dp][c] = e.climate.MonthClassHours[dp][c];
        }
        for (int dp = 1; dp <= 2; ++dp)
            t.IndoorTempByClass[dp][c] = e.baseTemps.IndoorTempByClass[dp][c];
    }
    auto temps = std::make_shared<SystemTempsTables>(e.systemTemps);
    CompleteSystemTemps(e, *temps);
    t.systemTemps = std::move(temps);
    return t;
}

void settle(CalculationRunGlobals &g, const RunOutcome &outcome) {
    // The climate's season limits go to the project, where the shading-device dialog takes them.
    if (outcome.status != RunStatus::Failed)
        for (int j = 0; j <= 2; ++j) {
            project().SolSkParA(j) = outcome.SolSkParA[static_cast<std::size_t>(j)];
            project().SolSkParB(j) = outcome.SolSkParB[static_cast<std::size_t>(j)];
        }
    g.data().lastOutcome = outcome;
    if (outcome.status != RunStatus::Failed)
        constructionGlobals().runClassTables = classTablesOf(g.engine());
    // The schedule averages the run worked with become the project's loads, so a saved project carries them.
    if (outcome.status != RunStatus::Failed)
        StoreScheduleAverages(outcome.scheduleAverages, project());
    // A storage value the run had to raise stays raised in the project.
    if (outcome.status != RunStatus::Failed && outcome.raisedStoreValue > 0)
        project().Lv_MaxStoreEffekt = outcome.raisedStoreValue;
    if (outcome.status == RunStatus::Failed)
        if (ResultStore *store = programResultStore())
            g.data().lastGood.restore(*store);
    // The economy pair prices the building as this run left it.
    if (outcome.status != RunStatus::Failed)
        RefreshProgramEconomy();
}

void show(CalculationRunGlobals &g, const RunOutcome &outcome) {
    const std::string message = outcomeText(outcome);
    if (message.empty())
        return;
    if (outcome.status == RunStatus::Failed && programStarting()) {
        if (g.data().failureToldAtStart == message)
            return;
        g.data().failureToldAtStart = message;
    }
    const MsgIcon icon = outcome.status == RunStatus::Failed ? MsgIcon::Critical : MsgIcon::Exclamation;
    currentPrompt().messageBox(message, MsgButtons::OK, icon, "QEL");
}

// Where the site's latitude changed, the detailed building horizon, and the collector horizon when a
// production unit uses it, are calculated again before the run reads their factors.
void recalculateHorizons() {
    ClimateGlobals &c = climate();
    if (!c.ProjectClimate)
        return;
    ProjectObjects &objects = projectObjects();
    const float latitude = c.ProjectClimate->Latitude;
    RunHorizonWindow progress;
    if (objects.ShadingWindow.EditData == 1)
        RecalculateForLatitude(objects.ShadingWindow, latitude, progress, sunPathModule());
    std::int16_t collectorState = 0;
    heat::Primärenergi &supply = heat::HeatSupply();
    for (int u = 1; u <= supply.NrOfUnits; ++u)
        if (const heat::PrimärEnergiUnits *unit = supply.Unit(u)) {
            const std::int16_t use = unit->UseHorisont;
            if (objects.ShadingCollector.EditData == 1) {
                if (use == 1)
                    collectorState = 1;
                else if (use == 2 && collectorState != 1)
                    collectorState = 2;
            } else if (use > 0) {
                collectorState = 2;
            }
        }
    if (collectorState == 2)
        RecalculateForLatitude(objects.ShadingCollector, latitude, progress, sunPathModule());
}

RunOutcome runOnce(CalculationRunGlobals &g, const ProgramRunRequest &request) {
    ProgramInputs inputs;
    try {
        recalculateHorizons();
        gather(inputs, g.data());
    } catch (const std::exception &e) {
        RunOutcome out;
        out.status = RunStatus::Failed;
        out.failedStep = "CalculateOpenProject";
        out.reason = Diagnostic{Severity::Error, out.failedStep, {MessagePiece{0, e.what()}}};
        out.messages.push_back(out.reason);
        return out;
    }
    // The heat-supply units' diagram follows the command window's switch of the moment.
    g.engine().wiring.ShowDuduZuzoTemp = mainModule().ShowDuduZuzoTemp;
    inputs.in->ClassRows = request.classRows;
    return RunCalculation(*inputs.in, g.engine(), optionsFor(g, request));
}

} // namespace

void withOpenProjectInputs(const std::function<void(const RunInputs &)> &use) {
    ProgramInputs inputs;
    gather(inputs, calculationRun().data());
    use(*inputs.in);
}

float EditedDesignAirFlowOfOpenProject(const EditedAirDayType &edited, float supplyTemp) {
    CalculationRunGlobals &g = calculationRun();
    const RunOutcome *last = g.lastOutcome();
    // A failed run may have left its tables half written.
    if (last == nullptr || last->status == RunStatus::Failed)
        return 0.0f;
    std::optional<float> flow;
    withOpenProjectInputs(
        [&](const RunInputs &in) { flow = EditedDesignAirFlow(in, g.engine(), edited, supplyTemp); });
    return flow.value_or(0.0f);
}

std::string outcomeText(const RunOutcome &outcome) {
    switch (outcome.status) {
    case RunStatus::Completed:
        return {};
    case RunStatus::CompletedWithWarnings: {
        std::string all;
        for (const Diagnostic &m : outcome.messages) {
            if (!all.empty())
                all += '\n';
            all += renderMessage(m, text);
        }
        return all;
    }
    case RunStatus::Failed:
        break;
    }
    if (outcome.refusedInputs.empty())
        return failureText(outcome, text);
    // A value the run refused is named as the windows that show it name its box, where one does.
    const Services services = programServices();
    std::string lines;
    for (const RefusedInput &r : outcome.refusedInputs) {
        if (const std::string caption = CaptionOfField(r.field, services); !caption.empty())
            lines += "\n" + caption + ":";
        lines += "\n" + r.line;
    }
    return text(2743) + lines;
}

namespace {

void notifyCompleted(CalculationRunGlobals &g, const RunOutcome &outcome) {
    if (outcome.status == RunStatus::Failed)
        return;
    // A listener may go while it is told; tell the ones there now.
    const auto listeners = g.runCompleted;
    for (const auto &[who, tell] : listeners)
        if (tell)
            tell(outcome);
}

} // namespace

const RunOutcome &CalculateOpenProject(const ProgramRunRequest &request) {
    CalculationRunGlobals &g = calculationRun();
    RunOutcome outcome;
    keepResults(g);
    {
        Busy busy(g.indicator);
        outcome = runOnce(g, request);
    }
    settle(g, outcome);
    show(g, outcome);
    if (g.afterRun)
        g.afterRun(*g.lastOutcome());
    notifyCompleted(g, *g.lastOutcome());
    return *g.lastOutcome();
}

namespace {

void activate(ActivationFrom from, std::int16_t titleFromFile, bool refreshWindows) {
    CalculationRunGlobals &g = calculationRun();
    ActivationResult result;
    keepResults(g);
    {
        Busy busy(refreshWindows ? g.indicator : nullptr);
        ProgramInputs inputs;
        gather(inputs, g.data());
        RunOptions options = optionsFor(g, {});
        if (!refreshWindows)
            options.progress = nullptr;
        result = ActivateProject(from, refreshWindows, *inputs.in, g.engine(), options);
    }
    if (result.refused) {
        currentPrompt().messageBox(renderMessage(*result.refused, text), MsgButtons::OK, MsgIcon::Information,
                                   {});
        return;
    }
    Project &p = project();
    std::optional<std::string> fileName;
    if (std::error_code ec;
        !p.Ps_AktuelProjectFile.empty() && std::filesystem::exists(p.Ps_AktuelProjectFile, ec))
        fileName = std::filesystem::path(p.Ps_AktuelProjectFile).filename().string();
    const ProjectTitle title = ProjectTitleFor(from, titleFromFile, popt().StartString.empty(), fileName);
    p.ProjectTitle = title.textNo != 0 ? text(title.textNo) : title.name;
    if (g.showTitle)
        g.showTitle(p.ProjectTitle);
    if (result.runs.empty())
        return;
    settle(g, result.runs.back());
    // One report: the first failure when a run failed, else what the last run met.
    const RunOutcome *shown = &result.runs.back();
    for (const RunOutcome &run : result.runs)
        if (run.status == RunStatus::Failed) {
            shown = &run;
            break;
        }
    show(g, *shown);
    if (refreshWindows && g.afterRun)
        g.afterRun(*shown);
    if (refreshWindows)
        notifyCompleted(g, *shown);
}

} // namespace

void ActivateOpenProject(ActivationFrom from, std::int16_t titleFromFile, bool refreshWindows) {
    // The activation has its own error handler: nothing reaches the caller.
    try {
        activate(from, titleFromFile, refreshWindows);
    } catch (const std::exception &e) {
        currentPrompt().messageBox(text(kActivationErrorText) + "\n" + e.what(), MsgButtons::OK,
                                   MsgIcon::Exclamation, "Module:GLOBAL-AktivateProj");
    }
}

std::string BackUpOpenProjectNow() {
    RunBackupInputs in;
    in.folder = backupFolder();
    in.writeProject = writeBackupProject;
    const RunBackupResult made = RotateRunBackups(in, currentClock());
    return made.backup1 ? std::string() : made.problem;
}

} // namespace qel
