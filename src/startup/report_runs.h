#pragma once
// Project files run for a report beside the open project: each file is read into a project document of its
// own and calculated twice in a run context of its own, and its values are read from there. The open
// project, its path and its results are never touched, and nothing asks to save.
#include "common/required_function.h"
#include "reports/report_generation.h"
#include "startup/co_run.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qel {

// What the values of every run are written with. An aggregate (`{.language = ...}`), so the texts are held
// as given, never copied from a temporary wrapper.
struct ReportRunSettings {
    std::int16_t dayType = 1; // the day type shown
    std::string yearText = "year";
    std::string currency = "kr";
    NumberFormat format{};
    std::vector<std::string> freeTexts{};        // of the report definition, free text n at n - 1
    RequiredFunction<std::string(int)> language; // the language's texts by number
};

class ProjectReportRunner final : public reports::ReportRunner {
public:
    ProjectReportRunner(CoRunFiles &files, const RunLibraries &libraries, RunShowOptions show,
                        const UserTexts &texts, Prompt &messages, const Clock &clock, const RunSteps *steps,
                        ReportRunSettings settings);
    std::unique_ptr<reports::ReportRun> run(const std::string &path, std::string &error) override;

private:
    CoRunFiles &files_;
    const RunLibraries &libraries_;
    const RunShowOptions show_;
    const UserTexts &texts_;
    Prompt &messages_;
    const Clock &clock_;
    const RunSteps *steps_;
    ReportRunSettings settings_;
};

// The settings the program writes report values with: the day type shown, the language's word for year
// and its texts, the currency of the settings, the machine's number format and the definition's free texts.
ReportRunSettings programReportSettings(const reports::ReportDefinition &d);
// The program's economy pair, nothing while start-up has not made it.
std::unique_ptr<reports::EconomyPair> programEconomyPair();
// The open project with its last run, its stored columns and the economy pair, as a report reads it;
// settings and economy must outlive the sources.
reports::SourceSet openProjectSources(const ReportRunSettings &settings, const reports::EconomyPair *economy);

// The program's runner: files through the program's project-file host, calculated with the program's
// libraries in the climate the program has loaded.
std::unique_ptr<reports::ReportRunner> programReportRunner(ReportRunSettings settings);

} // namespace qel
