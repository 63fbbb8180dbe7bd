/*
 * Builds the host through which the report generator reaches the open project: functions that
 * store, preview, receive and generate values, and the dialogs that choose files and folders. Each
 * function that needs project values goes through withOpenProject, which collects settings,
 * economy figures and sources for that single call and drops them afterwards. A later call
 * therefore sees the project as it is then, and nothing handed to the inner function may be kept
 * beyond it. Results leave by return value or through the StoredValues the caller passes in.
 */
#include "ui/forms/program_report_generate.h"

#include "common/file_helpers.h"
#include "common/forms/file_dialog.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/docx_document.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/report_chart_drawing.h"
#include "printing/word_fixture.h"
#include "reports/equation_editing.h"
#include "reports/forms/reports_windows_state.h"
#include "reports/report_generation.h"
#include "reports/report_values.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "startup/report_runs.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <filesystem>

namespace qel {

namespace fs = std::filesystem;

namespace {

// f on the open project with its last run as a report of d reads it, and the settings it is read with.
template <class F> auto withOpenProject(const reports::ReportDefinition &d, F &&f) {
    // The settings come first because the sources are opened with them. f gets both, since
    // receiving and generating also need the settings to make a runner.
    const ReportRunSettings settings = programReportSettings(d);
    // Owned here, while the sources are given the bare pointer. It must therefore be declared
    // before them and live until f has returned.
    const std::unique_ptr<reports::EconomyPair> economy = programEconomyPair();
    const reports::SourceSet current = openProjectSources(settings, economy.get());
    // The plain auto return type hands f's result back by value, so it does not refer to the
    // sources that end here. A pointer or view into them would still dangle and must not be
    // returned.
    return f(settings, current);
}

// f on the catalogue's values of the open project.
template <class F> auto withOpenProjectValues(const reports::DataContainer &dc, F &&f) {
    // These values are asked for by number and code, without a report at hand, so a default-made
    // definition supplies the run settings. Choices made in a report being edited do not reach
    // them.
    return withOpenProject(reports::ReportDefinition{},
                           [&](const ReportRunSettings &, const reports::SourceSet &current) {
                               // Needed to read the values, but its messages end with this call; a
                               // caller that wants them must collect them as receive does.
                               reports::ReportDiagnostics diagnostics;
                               const reports::ReportValues values(dc, current, diagnostics);
                               return f(values);
                           });
}

} // namespace

ReportGenerateHost programReportGenerateHost() {
    const auto storeCurrent = [](const reports::ReportDefinition &d, const reports::DataContainer &dc,
                                 reports::StoredValues &stored) {
        withOpenProject(d, [&](const ReportRunSettings &, const reports::SourceSet &current) {
            reports::ReportDiagnostics diagnostics;
            // The definition decides which columns are stored. The work is done on the caller's
            // stored values, so there is nothing to return.
            reports::storeSelectionColumns(d, dc, current, diagnostics, stored);
        });
    };
    const auto storeOnLoad = [](const reports::ReportDefinition &d, const reports::DataContainer &dc,
                                reports::StoredValues &stored) {
        withOpenProject(d, [&](const ReportRunSettings &, const reports::SourceSet &current) {
            reports::ReportDiagnostics diagnostics;
            // Fills columns 0 to 4, five in all, whatever the definition selects, in contrast to
            // storeCurrent.
            for (int column = 0; column <= 4; ++column)
                reports::storeColumn(d, dc, current, diagnostics, stored, column);
        });
    };
    const auto currentValue = [](const reports::DataContainer &dc, int nr, const std::string &code) {
        return withOpenProjectValues(
            dc, [&](const reports::ReportValues &values) { return values.FormatedValueStatus(nr, code); });
    };
    const auto preview = [](const reports::ReportDefinition &d, const reports::DataContainer &dc,
                            const reports::StoredValues *received, const std::string &expression,
                            std::vector<std::string> &reasons) {
        return withOpenProject(d, [&](const ReportRunSettings &, const reports::SourceSet &current) {
            reports::ReportDiagnostics diagnostics;
            // Three layers that depend on each other in this order: values reads the open project,
            // live wraps values for the preview, and the received values come from the caller. The
            // decimal sign is that of the source set, so numbers in the expression are read as the
            // sources write them.
            const reports::ReportValues values(dc, current, diagnostics);
            reports::CatalogueValues live(values);
            return reports::previewValue(d, live, received, expression, programServices(),
                                         current.numberFormat().decimalSign, &reasons);
        });
    };
    const auto unitText = [](const reports::DataContainer &dc, int nr, const std::string &code) {
        return withOpenProjectValues(dc, [&](const reports::ReportValues &values) {
            // The code is first turned into its presentation, because the unit belongs to a number
            // in a certain presentation and not to the number alone.
            return values.FSort(nr, reports::presentationOf(code));
        });
    };
    const auto dumpVariables = [](const reports::DataContainer &dc, const std::string &path) {
        return withOpenProjectValues(dc, [&](const reports::ReportValues &values) {
            return reports::writeVariableDump(path, values);
        });
    };
    const auto receive = [](const reports::ReportDefinition &d, const reports::DataContainer &dc,
                            reports::StoredValues &stored, const ReportGenerateHost::Progress &progress) {
        return withOpenProject(d, [&](const ReportRunSettings &settings, const reports::SourceSet &current) {
            // Made from the same settings the sources were opened with, so that the runs and the
            // project's own values are read alike.
            const std::unique_ptr<reports::ReportRunner> runner = programReportRunner(settings);
            reports::ReportDiagnostics diagnostics;
            reports::ReceiveResult r =
                reports::receiveRuns(d, dc, current, *runner, diagnostics, stored, progress);
            // The diagnostics end with this call, so their messages are moved into the result.
            // This has to wait until receiveRuns is done, or those it adds on the way would be
            // missing. They come after any messages the result already has.
            for (const std::string &m : diagnostics.messages())
                r.messages.push_back(m);
            return r;
        });
    };
    const auto generate = [](const reports::ReportDefinition &d, const reports::DataContainer &dc,
                             reports::StoredValues &stored, const fs::path &target,
                             const ReportGenerateHost::Progress &progress) {
        return withOpenProject(d, [&](const ReportRunSettings &settings, const reports::SourceSet &current) {
            const std::unique_ptr<reports::ReportRunner> runner = programReportRunner(settings);
            plat::DocxSource source;
            Prompt &prompt = currentPrompt();
            // An opener set in the window's state takes precedence; when it is empty the finished
            // document is opened through the desktop.
            WordFixture::Opener opener = reportsWindows().reportGenerate().state.optionalOpenDocument;
            if (!opener)
                opener = [](const std::string &path) { openDocument(path); };
            // Source, prompt and opener are declared earlier so that they outlive the writer,
            // which is in use until generateReport returns.
            WordFixture writer(source, prompt, opener);
            const auto drawChart = [&prompt](const reports::Graph &graph, const reports::Legends &legends) {
                // A new control for each chart, so no series or axis setting is carried from one
                // picture to the next.
                plat::ChartControl control;
                // The drawing gets a copy because graph is constant here and belongs to the
                // report.
                reports::Graph drawn = graph;
                plat::drawReportChart(control, drawn, legends, prompt);
                const QByteArray png = control.png(control.size());
                // The length is given explicitly: PNG data contains zero bytes, and building the
                // string from the pointer alone would cut it at the first one.
                return std::string(png.constData(), static_cast<std::size_t>(png.size()));
            };
            // Ties the locals above together for one report. Runner, writer and sources are owned
            // by this call, so generateReport has to finish with them before it returns.
            reports::GenerationServices services{.runner = *runner,
                                                 .current = current,
                                                 .writer = writer,
                                                 .prompt = prompt,
                                                 .workFolder = fs::path(settingsGlobals().TempDir),
                                                 .documentsFolder =
                                                     plat::toStdString(plat::documentsFolder()),
                                                 .reportsFolder = popt().GetAdress().Reports().Dir,
                                                 .drawChart = drawChart,
                                                 .progress = progress,
                                                 .text = [](int n) { return popt().Language().Strings(n); }};
            return reports::generateReport(d, dc, stored, services, target);
        });
    };
    const auto chooseCompareFile = [] {
        FileDialogRequest r;
        r.title = popt().Language().Strings(220);
        // The dialog opens in the project folder, the same folder that may be moved after the
        // choice.
        r.folder = popt().GetAdress().Project().Dir;
        r.filter = popt().Language().Strings(214);
        r.defaultExtension = "qel";
        // An empty name means that no file was chosen. It goes back to the caller as it is, and
        // the project folder is left alone.
        const std::string file = askFile(nullptr, r);
        // The project folder follows the choice when it is set to.
        if (!file.empty() && popt().GetAdress().Project().Update != 0)
            popt().GetAdress().Project().Dir = PathOfFile(file);
        return file;
    };
    const auto chooseTemplate = [] {
        FileDialogRequest r;
        r.title = "Get template";
        // Starts in the project folder too, but the choice does not move that folder, as choosing
        // a compare file can.
        r.folder = popt().GetAdress().Project().Dir;
        r.filter = "Wordfile (*.docx *.dotx *.docm *.dotm)|*.docx;*.dotx;*.docm;*.dotm|All files (*.*)|*.*";
        r.defaultExtension = "docx";
        return askFile(nullptr, r);
    };
    const auto chooseFolder = [] {
        FileDialogRequest r;
        // Asks for a folder, so no filter or default extension is set; an empty answer is passed
        // on as with the files.
        r.chooseFolder = true;
        r.title = "Save in folder";
        return askFile(nullptr, r);
    };
    // The functions above capture nothing from this call and look up the program's objects each
    // time they run, so they can still be called after this function has returned.
    return {.reportsFolder = popt().GetAdress().Reports().Dir,
            .language = popt().Language(),
            .services = programServices(),
            .storeCurrent = storeCurrent,
            .storeOnLoad = storeOnLoad,
            .currentValue = currentValue,
            .preview = preview,
            .unitText = unitText,
            .receive = receive,
            .generate = generate,
            .dumpVariables = dumpVariables,
            .workFolder = fs::path(settingsGlobals().TempDir),
            .chooseCompareFile = chooseCompareFile,
            .chooseTemplate = chooseTemplate,
            .chooseFolder = chooseFolder,
            .windows = reportsWindows(),
            .desktop = programDesktop()};
}

} // namespace qel
