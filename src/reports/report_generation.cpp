/*
 * Produces a finished report: each project run fills one column of the stored table, and the log,
 * the template's replacements and the diagrams are then read from that table. Column 0 is the
 * reference object, column -1 its economic reference case, and columns from 1 are the compare
 * files. Within a column the variables must be stored before the equations, which are computed
 * from them. generateReport() drives the whole sequence and collects the messages along the way,
 * so that a failed run or diagram leaves the rest of the report standing.
 */
#include "reports/report_generation.h"

#include "common/number_input.h"
#include "platform/text_file.h"
#include "platform/vb.h"

#include <algorithm>

namespace qel::reports {

// An index outside the catalogue gives empty text instead of reaching the lookup.
std::string CatalogueValues::variableValue(int nr, std::string_view code) {
    if (nr < 0 || nr > DataContainer::kLastIndex)
        return {};
    return values_.FormatedValueStatus(nr, code);
}

std::string CatalogueValues::codeValue(std::string_view code) {
    return values_.VariableValue(code);
}

namespace {

// The bare number of a variable's value: its first five choices and no unit.
std::string bareCode(const std::string &code) {
    // The sixth choice is replaced by 0: "123456" becomes "123450". An empty code becomes "0".
    return code.substr(0, std::min<size_t>(5, code.size())) + "0";
}

// Computes the equations of one column from the variables already stored there, so it must run
// after them. A name with "[j]" reads what column j holds at that moment, which makes the order in
// which columns are stored matter.
void storeEquations(const ReportDefinition &d, const ReportValues &values, ReportDiagnostics &diagnostics,
                    StoredValues &stored, int column) {
    CatalogueValues live(values);
    const UnattendedServices unattended;
    const Services services = values.sources().services().value_or(unattended.services);
    // A new evaluator for each column, because its memo holds the values of one column.
    ReportEvaluator ev(d, live, services, &stored, column);
    ev.setDecimalSign(values.sources().numberFormat().decimalSign);
    for (size_t e = 0; e < d.equations.size(); ++e) {
        std::string v = ev.equationValue(static_cast<int>(e + 1));
        // The number is taken before the text is moved into the table.
        const double n = NumValue(v, services);
        stored.equations.set(static_cast<int>(e + 1), column, std::move(v), n);
    }
    for (const std::string &m : ev.diagnostics())
        diagnostics.add(m);
}

// Limits the loops to the rows the table has, however long the list is.
int rowsOf(const std::vector<ReportVariable> &v) {
    return static_cast<int>(std::min<size_t>(v.size(), StoredTable::kLastRow));
}
int rowsOf(const std::vector<ReportEquation> &e) {
    return static_cast<int>(std::min<size_t>(e.size(), StoredTable::kLastRow));
}

} // namespace

// Fills a column from one run. Row v holds variable v, and rows -1 to -7 hold catalogue entries 1
// to 7. Row 0, the column's label, is left to the caller. Storing column 0 also fills column -1
// from the same sources.
void storeColumn(const ReportDefinition &d, const DataContainer &dc, const ReportSources &sources,
                 ReportDiagnostics &diagnostics, StoredValues &stored, int column) {
    const ReportValues values(dc, sources, diagnostics);
    for (int n = 1; n <= 7; ++n)
        stored.variables.set(-n, column, values.FormatedValueStatus(n, ""));
    for (int v = 1; v <= rowsOf(d.variables); ++v) {
        const ReportVariable &rv = d.variables[static_cast<size_t>(v - 1)];
        // An index outside the catalogue is reported and leaves an empty cell, so that the rows
        // after it keep their numbers.
        if (rv.nr < 0 || rv.nr > DataContainer::kLastIndex) {
            diagnostics.notSet(rv.nr);
            stored.variables.set(v, column, {});
            continue;
        }
        // The value is formatted twice: the text as the user chose it, unit included, and a text
        // without unit from which the number for the equations is read. That number is therefore
        // as precise as the formatted text.
        stored.variables.set(v, column, values.FormatedValueStatus(rv.nr, rv.code),
                             numberOf(values.FormatedValueStatus(rv.nr, bareCode(rv.code)), sources));
    }
    storeEquations(d, values, diagnostics, stored, column);
    // Only the reference object has an economic reference case, so the compare columns end here.
    if (column != 0)
        return;
    // The economic reference case of the reference object.
    for (int n = 1; n <= 7; ++n)
        stored.variables.at(-n, -1) = stored.variables.at(-n, 0);
    for (int v = 1; v <= rowsOf(d.variables); ++v) {
        const ReportVariable &rv = d.variables[static_cast<size_t>(v - 1)];
        // A variable with a reference value gets it as a plain number, without the presentation or
        // unit of its code. One without takes over the cell of column 0, which must therefore be
        // complete by now.
        const std::optional<float> ref = values.RefOf(rv.nr);
        if (ref)
            stored.variables.set(v, -1, vb::CStr(*ref, sources.numberFormat().decimalSign), *ref);
        else
            stored.variables.at(v, -1) = stored.variables.at(v, 0);
    }
    // The equations are computed again rather than copied, so that they follow the reference
    // values just stored.
    storeEquations(d, values, diagnostics, stored, -1);
}

// Fills a column whose project could not be run with dashes. Without this, the values of an
// earlier generation would remain in the table and appear under the new label.
void storeFailedColumn(const ReportDefinition &d, StoredValues &stored, int column,
                       const std::string &label) {
    stored.variables.set(0, column, label);
    for (int n = 1; n <= 7; ++n)
        stored.variables.set(-n, column, "-");
    for (int v = 1; v <= rowsOf(d.variables); ++v)
        stored.variables.set(v, column, "-");
    for (int e = 1; e <= rowsOf(d.equations); ++e)
        stored.equations.set(e, column, "-");
}

// Fills a column that has no run behind it. The variables get the number 0, so the equations are
// still computed, while the text shows the word: "unset" gives "0000 unset". Row 0 is not written
// here.
void storePlaceholderColumn(const ReportDefinition &d, const DataContainer &dc, const ReportSources &sources,
                            ReportDiagnostics &diagnostics, StoredValues &stored, int column,
                            const std::string &word) {
    const ReportValues values(dc, sources, diagnostics);
    for (int n = 1; n <= 7; ++n)
        stored.variables.set(-n, column, word + " " + values.FormatedValueStatus(n, ""));
    for (int v = 1; v <= rowsOf(d.variables); ++v)
        stored.variables.set(v, column, "0000 " + word, 0.0);
    storeEquations(d, values, diagnostics, stored, column);
}

// Prepares the table from the current project alone, without running any other: columns 0 and -1
// get real values and columns 2 to 4 placeholders.
void storeSelectionColumns(const ReportDefinition &d, const DataContainer &dc, const ReportSources &current,
                           ReportDiagnostics &diagnostics, StoredValues &stored) {
    storeColumn(d, dc, current, diagnostics, stored, 0);
    stored.variables.set(0, 0, "Present");
    stored.variables.set(0, -1, "Present ref");
    for (int column = 2; column <= 4; ++column)
        storePlaceholderColumn(d, dc, current, diagnostics, stored, column, "unset");
}

// The list entry and the table row must go together, since row v belongs to variables[v - 1].
// Otherwise the later variables would show their neighbours' values. An index outside the list
// changes nothing.
void deleteVariable(ReportDefinition &d, StoredValues &stored, int v) {
    if (v < 1 || v > static_cast<int>(d.variables.size()))
        return;
    d.variables.erase(d.variables.begin() + (v - 1));
    stored.variables.removeRow(v, StoredTable::kLastRow);
}

void deleteEquation(ReportDefinition &d, StoredValues &stored, int e) {
    if (e < 1 || e > static_cast<int>(d.equations.size()))
        return;
    d.equations.erase(d.equations.begin() + (e - 1));
    // Keeps the equation rows in step with the list, as for the variables.
    stored.equations.removeRow(e, StoredTable::kLastRow);
}

// Runs the reference project and then the compare files, storing each result before the next run
// starts. A failed run is noted and filled with dashes, and the loop goes on. Messages are for the
// user at the end; lines are also passed to progress as they arise.
ReceiveResult receiveRuns(const ReportDefinition &d, const DataContainer &dc, const ReportSources &current,
                          ReportRunner &runner, ReportDiagnostics &diagnostics, StoredValues &stored,
                          const std::function<void(const std::string &)> &progress) {
    ReceiveResult r;
    auto told = [&](std::string line) {
        r.lines.push_back(std::move(line));
        if (progress)
            progress(r.lines.back());
    };
    auto info = [&](int column) { return stored.variables.text(1, column); };
    if (!d.referenceFile.empty()) {
        std::string error;
        // The run is owned here and released at the end of this block, so everything needed from
        // its sources must be in the table by then.
        const std::unique_ptr<ReportRun> run = runner.run(d.referenceFile, error);
        if (run) {
            storeColumn(d, dc, run->sources(), diagnostics, stored, 0);
            stored.variables.set(0, 0, d.referenceFile);
            stored.variables.set(0, -1, "Economyref of " + d.referenceFile);
            told("Reference Simulation : " + d.referenceFile + " Info:" + info(0));
        } else {
            storeFailedColumn(d, stored, 0, d.referenceFile);
            storeFailedColumn(d, stored, -1, "Economyref of " + d.referenceFile);
            // Columns 0 and -1 come from the same run, so the failure is listed once, as column 0.
            r.failedColumns.push_back(0);
            told("Reference Simulation : " + d.referenceFile + " could not be run: " + error);
            r.messages.push_back("The reference project " + d.referenceFile + " could not be run: " + error);
        }
    } else {
        storeColumn(d, dc, current, diagnostics, stored, 0);
        stored.variables.set(0, 0, "Present");
        stored.variables.set(0, -1, "Present eko");
        told("Reference Simulation : Present Info : " + info(0));
    }
    int n = static_cast<int>(d.refFiles.size());
    // The limit of 32 counts the reference, which leaves 31 compare files. The rest are not run.
    if (n > 31) {
        r.messages.push_back("cant handle more than 32 files");
        n = 31;
    }
    // The later steps use this count, not the length of refFiles, to know which columns were
    // filled.
    r.compareFileCount = n;
    for (int i = 1; i <= n; ++i) {
        const std::string &path = d.refFiles[static_cast<size_t>(i - 1)];
        std::string error;
        const std::unique_ptr<ReportRun> run = runner.run(path, error);
        if (run) {
            storeColumn(d, dc, run->sources(), diagnostics, stored, i);
            stored.variables.set(0, i, path);
            told("Simulation : " + std::to_string(i) + " Info : " + info(i));
        } else {
            storeFailedColumn(d, stored, i, path);
            r.failedColumns.push_back(i);
            told("Simulation : " + std::to_string(i) + " " + path + " could not be run: " + error);
            r.messages.push_back("The compare file " + path + " could not be run: " + error);
        }
    }
    return r;
}

std::vector<std::string> reportLogLines(const ReportDefinition &d, const StoredValues &stored,
                                        int compareFileCount) {
    // Writes a number with a leading space or minus and a trailing space: 12 becomes " 12 " and -3
    // becomes "-3 ".
    auto printed = [](int v) { return (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v) + " "; };
    std::vector<std::string> L;
    L.push_back("VariableFileNr=" + std::to_string(compareFileCount));
    for (int j = 0; j <= compareFileCount; ++j) {
        L.push_back("VariableNr=" + std::to_string(d.variables.size()));
        for (int i = 1; i <= rowsOf(d.variables); ++i) {
            const ReportVariable &v = d.variables[static_cast<size_t>(i - 1)];
            // The parts are joined without separators: column 0, variable 1 named "P" with text
            // "5.2" and index 12 gives "01P5.2 12 ". Column -1 is not logged.
            L.push_back(std::to_string(j) + std::to_string(i) + v.name + stored.variables.text(i, j) +
                        printed(v.nr));
        }
        L.push_back("EquationNr=" + std::to_string(d.equations.size()));
        for (int k = 1; k <= rowsOf(d.equations); ++k)
            L.push_back(std::to_string(j) + std::to_string(k) + d.equations[static_cast<size_t>(k - 1)].name +
                        stored.equations.text(k, j) + printed(0));
    }
    return L;
}

// Returns empty text on success, otherwise the message for the user.
std::string writeReportLog(const std::filesystem::path &folder, const std::vector<std::string> &lines) {
    const plat::WriteResult r = plat::writeTextFile(folder / "qellog.log", lines);
    return r.ok ? std::string{}
                : "The report log " + (folder / "qellog.log").string() + " could not be written: " + r.error;
}

// Builds parallel lists: entry i of the markers belongs to entry i of the data, and position j in
// a data row is column j. Column -1 is left out, so position 0 is the reference and position 1 the
// first compare file.
ReportReplacements reportReplacements(const ReportDefinition &d, const StoredValues &stored,
                                      int compareFileCount) {
    ReportReplacements r;
    r.NrOfFiles = compareFileCount;
    for (int i = 1; i <= rowsOf(d.variables); ++i) {
        r.TextAsInDoc.push_back(d.variables[static_cast<size_t>(i - 1)].name);
        std::vector<std::string> row;
        for (int j = 0; j <= compareFileCount; ++j)
            row.push_back(stored.variables.text(i, j));
        r.TextAsVariabledata.push_back(std::move(row));
    }
    for (int k = 1; k <= rowsOf(d.equations); ++k) {
        r.EquationMarkers.push_back(d.equations[static_cast<size_t>(k - 1)].name);
        std::vector<std::string> row;
        for (int j = 0; j <= compareFileCount; ++j)
            row.push_back(stored.equations.text(k, j));
        r.EquationData.push_back(std::move(row));
    }
    return r;
}

bool loadGraphFile(const std::filesystem::path &file, FileReader &reader, Graph &graph, Legends &legends,
                   Prompt &prompt) {
    if (!reader.load(file, prompt))
        return false;
    try {
        // Both parts are read from the same reader, the graph first, so this order must match the
        // file. When reading fails halfway the objects may be partly filled, and the caller must
        // not use them.
        graph.load(reader, kSplitSign);
        legends.load(reader, kSplitSign);
    } catch (const std::exception &e) {
        prompt.messageBox(std::string("The diagram file ") + file.string() +
                          " could not be read: " + e.what());
        return false;
    }
    return true;
}

void fillGraphData(Graph &graph, const ReportDefinition &d, const StoredValues &stored,
                   int compareFileCount) {
    const int positions = std::min(compareFileCount + 1, 100);
    // A diagram cannot use column -1 as a position, so the columns are shifted: positions 0, 1, 2,
    // 3 take columns 0, -1, 1, 2. With 3 compare files there are positions 0 to 4.
    auto columnOf = [](int p) { return p == 0 ? 0 : p == 1 ? -1 : p - 1; };
    const int shown = std::min(rowsOf(d.variables), 99);
    for (int i = 1; i <= shown; ++i) {
        const ReportVariable &v = d.variables[static_cast<size_t>(i - 1)];
        graph.SetVariablelistData(i, v.name);
        graph.SetNameVariable(i, v.typeName);
        for (int p = 0; p <= positions; ++p)
            graph.SetVariableValue(i, p, stored.variables.text(i, columnOf(p)));
    }
    for (int u = 7; u >= 1; --u)
        for (int p = 0; p <= positions; ++p)
            graph.SetVariableValue(-u, p, stored.variables.text(-u, columnOf(p)));
    if (d.refFileOption == 1) {
        graph.SetFilelistData(0, "Reference file");
        graph.SetFilelistData(1, "Reference file in Economy");
    } else {
        graph.SetFilelistData(0, d.referenceFile);
        graph.SetFilelistData(1, "Economyref of " + d.referenceFile);
    }
    // Compare file k goes to position k + 1, matching columnOf above. The count must not exceed
    // the length of refFiles, which holds for the count receiveRuns() returns.
    for (int k = 1; k <= compareFileCount && k + 1 <= 99; ++k)
        graph.SetFilelistData(k + 1, d.refFiles[static_cast<size_t>(k - 1)]);
}

// Tells which variables fillGraphData() passes over; with 120 variables the message names 100 to
// 120. Empty when they all fit.
std::string diagramVariablesLeftOut(const ReportDefinition &d) {
    const int n = rowsOf(d.variables);
    if (n <= 99)
        return {};
    return "A diagram shows variables 1 to 99 only; variables 100 to " + std::to_string(n) +
           " are left out of it";
}

std::string unboundSeriesMessage(const Graph &graph, const std::string &diagramName,
                                 const RequiredFunction<std::string(int)> &text) {
    const std::vector<int> unbound = graph.unboundSeries();
    if (unbound.empty())
        return {};
    std::string message = text(kUnboundSeriesText);
    message += " " + diagramName + ":";
    // Lists the series after the diagram's name, for example "Serie 2, Serie 4".
    for (std::size_t k = 0; k < unbound.size(); ++k)
        message += (k == 0 ? " " : ", ") + std::string("Serie ") + std::to_string(unbound[k]);
    return message;
}

// Runs the projects, writes the log, fills the template and saves the document, in that order,
// because the later steps read what receiveRuns() put in stored. The columns it fills there are
// overwritten. When the template gives no document the log is still written and the messages are
// still shown.
GenerationResult generateReport(const ReportDefinition &d, const DataContainer &dc, StoredValues &stored,
                                GenerationServices &s, const std::filesystem::path &target) {
    GenerationResult g;
    ReportDiagnostics diagnostics;
    g.received = receiveRuns(d, dc, s.current, s.runner, diagnostics, stored, s.progress);
    for (const std::string &m : g.received.messages)
        g.messages.push_back(m);
    const int n = g.received.compareFileCount;
    g.log = s.workFolder / "qellog.log";
    // A log that cannot be written adds a message but does not stop the report.
    if (const std::string e = writeReportLog(s.workFolder, reportLogLines(d, stored, n)); !e.empty())
        g.messages.push_back(e);
    s.writer.Assign(d.templateFile);
    if (s.writer.hasDocument()) {
        s.writer.Replacw(reportReplacements(d, stored, n));
        // This matters only to a report that has diagrams; the replaced texts are not limited to
        // 99 variables.
        if (const std::string left = diagramVariablesLeftOut(d); !left.empty() && !d.diagrams.empty())
            g.messages.push_back(left);
        for (const ReportDiagram &diagram : d.diagrams) {
            // Created anew for each diagram, so that nothing from the previous file carries over.
            FileReader reader;
            Graph graph;
            Legends legends;
            if (!loadGraphFile(s.reportsFolder / diagram.file, reader, graph, legends, s.prompt))
                continue;
            fillGraphData(graph, d, stored, n);
            // A series without a variable draws nothing: the user hears of it before the chart is drawn.
            if (const std::string unbound = unboundSeriesMessage(graph, diagram.mallName, s.text);
                !unbound.empty())
                s.prompt.messageBox(unbound, MsgButtons::OK, MsgIcon::Exclamation);
            const std::string png = s.drawChart(graph, legends);
            if (png.empty()) {
                // A chart without a picture is skipped; the other diagrams are still placed.
                g.messages.push_back("The diagram " + diagram.mallName + " could not be drawn");
                continue;
            }
            // LastPlaced() belongs to the ReplaceDiagram() call just made, so it is read right
            // after it. Zero after a successful call means that the template has no placeholder
            // for this name.
            if (s.writer.ReplaceDiagram(diagram.mallName, png) && s.writer.LastPlaced() == 0)
                g.unplacedDiagrams.push_back(diagram.mallName);
        }
        if (!g.unplacedDiagrams.empty()) {
            std::string names;
            for (const std::string &name : g.unplacedDiagrams)
                names += (names.empty() ? "" : ", ") + name;
            g.messages.push_back("The template holds no placeholder for the diagram" +
                                 std::string(g.unplacedDiagrams.size() > 1 ? "s " : " ") + names +
                                 ", so the report has no chart there. A placeholder is a shape that floats "
                                 "over the text (not in line with it) whose description reads IDNAME:" +
                                 "followed by the diagram's name.");
        }
        // A given target is used as it is; otherwise a new file is chosen in the documents folder
        // from the template's name.
        g.document = target.empty() ? newReportFile(s.documentsFolder, d.templateFile) : target;
        g.documentWritten = s.writer.Show(g.document.string());
    }
    // These were collected while the columns were stored, and are placed after the messages about
    // runs, log and diagrams.
    for (const std::string &m : diagnostics.messages())
        g.messages.push_back(m);
    // All messages go into one box, one per line, and no box appears when there are none.
    if (!g.messages.empty()) {
        std::string all;
        for (const std::string &m : g.messages)
            all += (all.empty() ? "" : "\n") + m;
        s.prompt.messageBox(all, MsgButtons::OK, MsgIcon::Exclamation);
    }
    return g;
}

} // namespace qel::reports
