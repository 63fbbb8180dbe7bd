#include "ui/forms/export_openers.h"

#include "climate/climate_class.h"
#include "climate/climate_globals.h"
#include "common/forms/desktop_open.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "common/prompt.h"
#include "engine/engine_state.h"
#include "export/forms/export_fk12.h"
#include "export/forms/export_windows_state.h"
#include "export/forms/exportf.h"
#include "export/run_curve_tables.h"
#include "platform/qt/qt_convert.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/forms/show_detailed_day.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qel {

namespace {

std::function<void(bool)> withMenus(std::function<void(bool)> setMainWindowEnabled) {
    return [set = std::move(setMainWindowEnabled)](bool on) {
        if (set)
            set(on);
        if (on)
            SetMenusEnabled();
    };
}

TextByNumber programTexts() {
    return [](int n) { return popt().Language().Strings(n); };
}

std::optional<std::string> programSaveDialog(const SaveDialogRequest &request) {
    ProjectFileHost *host = projectFileGlobals().host.get();
    return host ? host->saveDialog(request) : std::nullopt;
}

void toClipboard(const std::string &text) {
    QGuiApplication::clipboard()->setText(plat::toQString(text));
}

void tell(const std::string &text) {
    currentPrompt().messageBox(text);
}

} // namespace

void openInputDataExport(std::function<void(bool)> setMainWindowEnabled) {
    InputExportContext c;
    c.project = &project();
    if (ClimateClass *climate = qel::climate().ProjectClimate.get())
        c.climateName = climate->Name;
    c.yearText = languageGlobals().YearText;
    c.schedules = &popt().GS();
    c.dayType = USERDAY_I() == 2 ? 2 : 1;
    c.language = &popt().Language();
    c.text = programTexts();
    c.format = ProgramSettings::systemNumberFormat(settingsGlobals().registry());
    c.saveDialog = programSaveDialog;
    c.toClipboard = toClipboard;
    c.tell = tell;
    c.setMainWindowEnabled = withMenus(std::move(setMainWindowEnabled));
    showExportf(std::move(c));
}

void openCurveExport(std::function<void(bool)> setMainWindowEnabled) {
    const EngineState &run = calculationRun().engine();
    const std::unique_ptr<CurveRunTables> tables =
        runCurveTables(run, qel::climate().ProjectClimate.get(), project().Qe_Totalyta);
    CurveExportContext c;
    c.tables = tables.get();
    c.list = curveListOf(&heat::HeatSupply());
    c.text = programTexts();
    c.format = ProgramSettings::systemNumberFormat(settingsGlobals().registry());
    c.weekdayHolidaySplit = run.driver.WeekdayHolidaySplit;
    // The ticks of the scope rows and the energy box are the project's (a new project ticks the year); the
    // column choices last while the program runs.
    CurveExportMemory &memory = exportWindows().curveExportMemory();
    Project &p = project();
    for (std::size_t i = 0; i < memory.scope.size(); ++i)
        memory.scope[i] = p.ExportFK12Choice(static_cast<int>(i));
    c.memory = &memory;
    c.saveDialog = programSaveDialog;
    c.toClipboard = toClipboard;
    c.tell = tell;
    c.openWorkbook = [](const std::string &file) { openDocument(file); };
    c.preview = [&run](const CurvePreview &p) {
        showShowDetailedDay(runDayBalanceSource(run),
                            ProgramSettings::systemNumberFormat(settingsGlobals().registry()),
                            [&p](ShowDetailedDay &view) { fillDayViewFromPreview(view, p); });
    };
    c.setMainWindowEnabled = withMenus(std::move(setMainWindowEnabled));
    showExportFK12(std::move(c));
    for (std::size_t i = 0; i < memory.scope.size(); ++i)
        p.ExportFK12Choice(static_cast<int>(i)) = static_cast<std::int16_t>(memory.scope[i]);
}

} // namespace qel
