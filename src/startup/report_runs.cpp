/*
 * Calculates project files for a report and gathers what the report reads from a run. A runner
 * reads a file into its own document, builds a run context on it, calculates, prices the economy
 * pair and returns a ProjectRun that owns all of these. The open project takes a shorter way: its
 * existing results are wrapped in the same kind of source set without a calculation. Both ways
 * meet in sourcesOf, so a report reads either one alike.
 */
#include "startup/report_runs.h"

#include "climate/climate_globals.h"
#include "common/helper_services.h"
#include "common/program_services.h"
#include "economy/economi_class.h"
#include "economy/economy_values.h"
#include "project/project_files.h"
#include "reports/economy_pair.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/sol_last_data.h"
#include "startup/calculation_run.h"
#include "startup/global_objects.h"
#include "startup/heat_supply_state.h"
#include "startup/program_project_files.h"
#include "startup/program_state.h"

#include <filesystem>
#include <stdexcept>

namespace qel {

namespace {

// The sources of a run: its project, results and stored columns, written with the report's settings; the
// free texts stay where the caller keeps them.
reports::SourceSet sourcesOf(const Project &project, ResultatClass &run, const StoredResultColumns &columns,
                             const reports::EconomyPair *economy, const ReportRunSettings &settings,
                             const std::vector<std::string> &freeTexts) {
    reports::SourceSet s(project, run, columns, settings.language);
    s.optionalPair = economy;
    s.day = settings.dayType;
    // A plain pointer into the caller's vector: the vector must outlive the source set and must
    // not grow or be reassigned meanwhile.
    s.freeTexts = freeTexts.data();
    s.freeTextCount = static_cast<int>(freeTexts.size());
    s.year = settings.yearText;
    s.money = settings.currency;
    s.format = settings.format;
    s.serviceSet = programServices();
    return s;
}

// Owns everything its source set points at. Members are initialised in the order declared and
// destroyed in reverse, so src has to stay last and context after document. Moving the unique
// pointers in leaves the objects where they are, so references the context took to the document
// stay valid.
struct ProjectRun final : reports::ReportRun {
    ProjectRun(std::unique_ptr<ProjectDocument> doc, std::unique_ptr<DocumentRunContext> run,
               const ReportRunSettings &settings)
        : document(std::move(doc)), context(std::move(run)), freeTexts(settings.freeTexts),
          src(sourcesOf(*document->model, context->results.Resultat(), document->objects->res, &pair, settings,
                        freeTexts)) {}
    std::unique_ptr<ProjectDocument> document;
    std::unique_ptr<DocumentRunContext> context;
    EconomiClass economy, economyRef; // the file's own economic comparison
    reports::EconomiPair pair{economy, economyRef};
    // A copy of its own, so the texts last as long as the run even if the runner and its settings
    // are gone.
    std::vector<std::string> freeTexts;
    reports::SourceSet src;
    const reports::ReportSources &sources() const override { return src; }
};

} // namespace

// Apart from the settings, the arguments of class type taken by reference are kept as references,
// so the caller must keep them alive as long as the runner.
ProjectReportRunner::ProjectReportRunner(CoRunFiles &files, const RunLibraries &libraries,
                                         RunShowOptions show, const UserTexts &texts, Prompt &messages,
                                         const Clock &clock, const RunSteps *steps,
                                         ReportRunSettings settings)
    : files_(files), libraries_(libraries), show_(show), texts_(texts), messages_(messages), clock_(clock),
      steps_(steps), settings_(std::move(settings)) {}

// Returns null with error filled on failure; on success error is left as it was.
std::unique_ptr<reports::ReportRun> ProjectReportRunner::run(const std::string &path, std::string &error) {
    if (!files_.exists(path)) {
        error = "the file cannot be found";
        return nullptr;
    }
    std::unique_ptr<ProjectDocument> document;
    std::unique_ptr<DocumentRunContext> context;
    // Reading the file, finding its climate and building the context can each throw; the
    // exception's text becomes the error, so one bad file gives a message instead of ending the
    // report.
    try {
        document = files_.read(path);
        context = std::make_unique<DocumentRunContext>(*document, libraries_, files_.climateOf(*document), show_,
                                                       texts_, messages_);
    } catch (const std::exception &e) {
        error = e.what();
        return nullptr;
    }
    auto run = std::make_unique<ProjectRun>(std::move(document), std::move(context), settings_);
    const auto textOf = [this](std::int16_t n) { return texts_.Strings(n); };
    // Both passes use the same context and engine, so the second works on what the first left
    // there. A failure in either drops the whole run.
    for (int r = 1; r <= 2; ++r) {
        RunOptions options{clock_};
        options.steps = steps_;
        options.CalcStartedFrom = "Report";
        const RunOutcome out = RunCalculation(run->context->inputs(), run->context->engine, options);
        if (out.status == RunStatus::Failed) {
            error = failureText(out, textOf);
            return nullptr;
        }
    }
    // The file's economy pair as a run of the program prices it: the current case, then the reference.
    const Project &model = *run->document->model;
    // Has to follow the loop: the energies are taken from the results as the second pass left
    // them.
    RefreshEconomyPair(run->economy, run->economyRef,
                       EnergiesOfRun(run->context->results.Resultat(), model.Qe_Totalyta),
                       ReadEconomyValues(model), ReadReferenceRecord(model));
    return run;
}

namespace {

// Calculated in the climate the program has loaded; a file of another site is refused.
std::string siteRefusal(std::int32_t site, const ClimateGlobals &c) {
    return "its climate site " + std::to_string(site) + " is not the one loaded (" + c.ChosenSiteName + ")";
}

// Ties a ProjectReportRunner to the program's own objects. runner_ keeps references to files_ and
// libraries_, so it must be declared after them.
class ProgramRunner final : public reports::ReportRunner {
public:
    explicit ProgramRunner(ReportRunSettings settings)
        : libraries_{heat::PrimEnergy(), solLastData().SolLastArray},
          runner_(files_, libraries_, programRunShowOptions(), globalObjects().resultTexts, currentPrompt(),
                  currentClock(), &calculationRun().runSteps(), std::move(settings)) {}
    std::unique_ptr<reports::ReportRun> run(const std::string &path, std::string &error) override {
        return runner_.run(path, error);
    }

private:
    ProgramProjectFiles files_{siteRefusal};
    RunLibraries libraries_;
    ProjectReportRunner runner_;
};

} // namespace

ReportRunSettings programReportSettings(const reports::ReportDefinition &d) {
    // The language is looked up at each call, so texts follow the language set when the report is
    // written, not when these settings were made.
    ReportRunSettings s{.language = [](int n) { return popt().Language().Strings(n); }};
    s.dayType = USERDAY_I();
    s.yearText = languageGlobals().YearText;
    s.currency = popt().currencySymbol();
    s.format = machineNumberFormat();
    // Appending in definition order puts free text n at index n - 1.
    for (const reports::FreeText &t : d.freeTexts)
        s.freeTexts.push_back(t.text);
    return s;
}

std::unique_ptr<reports::EconomyPair> programEconomyPair() {
    GlobalObjects &g = globalObjects();
    if (!g.Economy || !g.EconomyRef)
        return nullptr;
    return std::make_unique<reports::EconomiPair>(*g.Economy, *g.EconomyRef);
}

// Unlike ProjectRun, this copies no texts: the set points straight into settings.freeTexts and at
// economy, so a temporary must not be passed for either.
reports::SourceSet openProjectSources(const ReportRunSettings &settings,
                                      const reports::EconomyPair *economy) {
    return sourcesOf(project(), programResultStore()->Resultat(), projectObjects().res, economy, settings,
                     settings.freeTexts);
}

std::unique_ptr<reports::ReportRunner> programReportRunner(ReportRunSettings settings) {
    return std::make_unique<ProgramRunner>(std::move(settings));
}

} // namespace qel
