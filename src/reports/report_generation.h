#pragma once
// Generating a report: the reference object and the compare files are each run in a project document and
// run context of their own (the user's project is never replaced), their values stored per column, the
// log "qellog.log" written, and the template's markers and chart placeholders filled.
#include "reports/data_container.h"
#include "reports/report_chart.h"
#include "reports/report_definition.h"
#include "reports/report_evaluator.h"
#include "reports/report_values.h"
#include "reports/stored_values.h"

#include "common/prompt.h"
#include "common/required_function.h"
#include "printing/word_fixture.h"
#include "reports/chart_file_reader.h"
#include "reports/chart_legends.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qel::reports {

// One project file opened and calculated on its own. The sources stay valid as long as the run lives.
class ReportRun {
public:
    virtual ~ReportRun() = default;
    virtual const ReportSources &sources() const = 0;
};

// How a project file is run for a report: the real one reads it into its own project document and runs
// it in its own run context; the tests give fixtures.
class ReportRunner {
public:
    virtual ~ReportRunner() = default;
    // Nothing, with the reason in error, when the file cannot be opened or calculated.
    virtual std::unique_ptr<ReportRun> run(const std::string &path, std::string &error) = 0;
};

// The live values of one project, as the evaluator takes them.
class CatalogueValues final : public EvaluatorValues {
public:
    explicit CatalogueValues(const ReportValues &values) : values_(values) {}
    std::string variableValue(int nr, std::string_view code) override;
    std::string codeValue(std::string_view code) override;

private:
    const ReportValues &values_;
};

// SetDataMemory: the values of the project in sources into column, with the economic reference case into
// column -1 when column is 0. Equations are evaluated with the column being stored.
void storeColumn(const ReportDefinition &d, const DataContainer &dc, const ReportSources &sources,
                 ReportDiagnostics &diagnostics, StoredValues &stored, int column);
// Deleting variable v (or equation e) moves the later ones and their stored rows up by one.
void deleteVariable(ReportDefinition &d, StoredValues &stored, int v);
void deleteEquation(ReportDefinition &d, StoredValues &stored, int e);

// A column whose file could not be run: "-" for every value, the reason in row 0's text after the path.
void storeFailedColumn(const ReportDefinition &d, StoredValues &stored, int column, const std::string &label);
// Placeholder values ("unset"): rows -1 to -7 the word, a blank and the identity text; variables
// "0000 " and the word.
void storePlaceholderColumn(const ReportDefinition &d, const DataContainer &dc, const ReportSources &sources,
                            ReportDiagnostics &diagnostics, StoredValues &stored, int column,
                            const std::string &word);

// Choosing a definition: the current project into column 0 (and its economic reference into -1, labelled
// "Present" and "Present ref"), and placeholders "unset" into columns 2 to 4.
void storeSelectionColumns(const ReportDefinition &d, const DataContainer &dc, const ReportSources &current,
                           ReportDiagnostics &diagnostics, StoredValues &stored);

struct ReceiveResult {
    int compareFileCount = 0;
    std::vector<std::string> lines;    // one line per simulation read, for the progress list
    std::vector<int> failedColumns;    // columns whose file could not be run
    std::vector<std::string> messages; // what the user is told afterwards
};

// Receive data: column 0 (and -1) from the reference file when the definition names one, else from the
// current project's sources; columns 1 to n from the compare files (at most 31). A file that cannot be run
// marks its column failed and the others go on. Each line of the progress list is also handed to progress
// as soon as its simulation is read.
ReceiveResult receiveRuns(const ReportDefinition &d, const DataContainer &dc, const ReportSources &current,
                          ReportRunner &runner, ReportDiagnostics &diagnostics, StoredValues &stored,
                          const std::function<void(const std::string &)> &progress = {});

// The log "qellog.log": lines without their ends.
std::vector<std::string> reportLogLines(const ReportDefinition &d, const StoredValues &stored,
                                        int compareFileCount);
// Writes the log atomically into folder; empty on success, else what failed.
std::string writeReportLog(const std::filesystem::path &folder, const std::vector<std::string> &lines);

// What the template's markers are replaced by: variables and equations, columns 0 to n.
ReportReplacements reportReplacements(const ReportDefinition &d, const StoredValues &stored,
                                      int compareFileCount);

// SetDataToGraph, steps 4 to 6: the definition's names and stored values into the chart's tables (file
// positions 0 the reference object, 1 its economic reference, k + 1 compare file k).
void fillGraphData(Graph &graph, const ReportDefinition &d, const StoredValues &stored, int compareFileCount);
// A diagram holds report variables 1 to 99: empty when d has no more, else what is left out.
std::string diagramVariablesLeftOut(const ReportDefinition &d);

// The language text that names the series of a diagram left without a variable.
inline constexpr int kUnboundSeriesText = 8794;
// What the user is told of the diagram's series (named as the editor's series list names them) whose
// variable is none of the report's; empty when every series has its variable.
std::string unboundSeriesMessage(const Graph &graph, const std::string &diagramName,
                                 const RequiredFunction<std::string(int)> &text);

// SetDataToGraph, steps 1 and 2: the report-diagram file into the chart and its legends. False when the
// file could not be read (the reader has told why).
bool loadGraphFile(const std::filesystem::path &file, FileReader &reader, Graph &graph, Legends &legends,
                   Prompt &prompt);

struct GenerationServices {
    ReportRunner &runner;
    const ReportSources &current; // the user's project as it stands
    WordFixture &writer;
    Prompt &prompt;
    std::filesystem::path workFolder;      // where qellog.log goes
    std::filesystem::path documentsFolder; // the document when no name is chosen: the user's documents
    std::filesystem::path reportsFolder;   // where the report-diagram files are
    // The chart drawn as a PNG picture; empty when it cannot be drawn (the user is told so).
    RequiredFunction<std::string(const Graph &, const Legends &)> drawChart;
    // Told each line of the progress list as its simulation is read.
    RequiredFunction<void(const std::string &)> progress;
    // A text of the user's language by its number.
    RequiredFunction<std::string(int)> text;
};

struct GenerationResult {
    bool documentWritten = false;
    std::filesystem::path document; // the filled document
    std::filesystem::path log;      // qellog.log
    ReceiveResult received;
    // The diagram entries (their placeholder names) for which the template held no floating placeholder:
    // their charts are not in the document.
    std::vector<std::string> unplacedDiagrams;
    std::vector<std::string> messages; // told to the user at the end, one box
};

// MakeWordReport: receive the runs, write the log, fill the template (a binary .doc template is refused),
// put in the charts, write the filled document to target (else a new file in the work folder) and open it.
GenerationResult generateReport(const ReportDefinition &d, const DataContainer &dc, StoredValues &stored,
                                GenerationServices &services, const std::filesystem::path &target = {});

} // namespace qel::reports
