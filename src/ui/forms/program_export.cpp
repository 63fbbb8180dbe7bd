/*
 * Builds the contexts for exporting the project's inputs and the last run's curves. Both share the
 * same helpers for texts, save dialog, clipboard and messages, and both wrap the caller's enable
 * function so that the menus come back with the main window. Curve tables and day type are taken
 * when the context is built, so a new context is needed to export a later state.
 */
#include "ui/forms/program_export.h"
#include "ui/forms/program_desktop.h"

#include "climate/climate_class.h"
#include "climate/climate_globals.h"
#include "common/forms/desktop_open.h"
#include "common/program_services.h"
#include "common/prompt.h"
#include "engine/engine_state.h"
#include "export/forms/export_windows_state.h"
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
#include "ui/forms/windows_state_access.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qel {

namespace {

// Disabling is passed on alone; the menus are touched only on enabling, after the window itself
// has been enabled.
RequiredFunction<void(bool)> withMenus(RequiredFunction<void(bool)> setMainWindowEnabled) {
    return [set = std::move(setMainWindowEnabled)](bool on) {
        set(on);
        if (on)
            SetMenusEnabled();
    };
}

// Looks the language up at each call, so the texts follow the settings.
TextByNumber programTexts() {
    return [](int n) { return popt().Language().Strings(n); };
}

std::optional<std::string> programSaveDialog(const SaveDialogRequest &request) {
    // With no file host installed the answer is empty, and the caller gets no file name.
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

InputExportContext programInputExportContext(RequiredFunction<void(bool)> setMainWindowEnabled) {
    // The qel:: is needed because the new variable hides the function climate() already in its own
    // initializer. The pointer is null when no climate is loaded, which gives an empty name below.
    const ClimateClass *climate = qel::climate().ProjectClimate.get();
    return InputExportContext{.project = project(),
                              .climateName = climate ? climate->Name : std::string(),
                              .yearText = languageGlobals().YearText,
                              .schedules = popt().GS(),
                              .dayType = USERDAY_I() == 2 ? 2 : 1,
                              .language = popt().Language(),
                              .text = programTexts(),
                              .format = ProgramSettings::systemNumberFormat(settingsGlobals().registry()),
                              .saveDialog = programSaveDialog,
                              .toClipboard = toClipboard,
                              .tell = tell,
                              .setMainWindowEnabled = withMenus(std::move(setMainWindowEnabled))};
}

CurveExportContext programCurveExportContext(RequiredFunction<void(bool)> setMainWindowEnabled) {
    // A reference to the program's engine state, not a copy: the preview callback keeps it and
    // reads the engine as it is when the preview opens, while the tables below are made now.
    const EngineState &run = calculationRun().engine();
    return CurveExportContext{
        .tables = runCurveTables(run, qel::climate().ProjectClimate.get(), project().Qe_Totalyta),
        .list = curveListOf(&heat::HeatSupply()),
        .text = programTexts(),
        .format = ProgramSettings::systemNumberFormat(settingsGlobals().registry()),
        .weekdayHolidaySplit = run.driver.WeekdayHolidaySplit,
        .memory = exportWindows().curveExportMemory(),
        .saveDialog = programSaveDialog,
        .toClipboard = toClipboard,
        .tell = tell,
        .workbookFolder = {},
        .openWorkbook = [](const std::string &file) { openDocument(file); },
        .preview =
            [&run](const CurvePreview &p) {
                // The filling step refers to p, which belongs to the preview's caller, so it must
                // be carried out before this call returns and not be kept by the view.
                showShowDetailedDay(runDayBalanceSource(run),
                                    ProgramSettings::systemNumberFormat(settingsGlobals().registry()),
                                    programServices(),
                                    [&p](ShowDetailedDay &view) { fillDayViewFromPreview(view, p); });
            },
        .setMainWindowEnabled = withMenus(std::move(setMainWindowEnabled)),
        .services = programServices()};
}

} // namespace qel
