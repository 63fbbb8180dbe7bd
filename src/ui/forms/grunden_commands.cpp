// The commands of the main window's menu entries: the windows they open and the commands of the frame.
#include "drawing/forms/drawing_windows_state.h"
#include "hvac/forms/hvac_windows_state.h"
#include "loads/forms/loads_windows_state.h"
#include "ui/forms/grunden.h"

#include "platform/qt/print_output.h"

#include "batch/forms/batch_window.h"
#include "batch/forms/change_results.h"
#include "batch/forms/study_window.h"
#include "climate/climate_class.h"
#include "climate/climate_globals.h"
#include "climate/forms/climate_data.h"
#include "climate/forms/climate_data2.h"
#include "climate/forms/climate_data_sveby.h"
#include "climate/forms/climate_windows_state.h"
#include "climate/forms/sel_ort.h"
#include "climate/forms/sel_ort_int.h"
#include "climate/forms/sel_ort_sveby.h"
#include "climate/forms/show_sun.h"
#include "climate/forms/standard_climate_files.h"
#include "climate/forms/user_climate_form.h"
#include "common/date_text_utils.h"
#include "common/forms/edit_clipboard.h"
#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "common/number_format.h"
#include "common/program_services.h"
#include "common/prompt.h"
#include "compliance/forms/bbr_text12.h"
#include "construction/construction_globals.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/calculate_wall.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_dialogs.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/um_form.h"
#include "construction/forms/uval_calc.h"
#include "construction/forms/uvalplatta.h"
#include "drawing/default_drawing.h"
#include "drawing/forms/graph_menu.h"
#include "economy/forms/costs_konstants.h"
#include "economy/forms/economy_windows_state.h"
#include "economy/forms/ekonomi.h"
#include "economy/forms/multi_calcyl.h"
#include "engine/climate_step.h"
#include "engine/diagnostics.h"
#include "engine/editor_design_flow.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "engine/solar_gains.h"
#include "heatsupply/forms/dim_effekt.h"
#include "heatsupply/forms/energi_tillforsel.h"
#include "heatsupply/forms/heatsupply_windows_state.h"
#include "heatsupply/forms/system_dialog.h"
#include "heatsupply/forms/system_editor_lock.h"
#include "hotwater/forms/hot_water_ii_form.h"
#include "hotwater/hot_water_globals.h"
#include "hvac/forms/average_flow.h"
#include "hvac/forms/calc_return_air.h"
#include "hvac/forms/hum_in_air.h"
#include "hvac/forms/hvac_show_air_flow.h"
#include "hvac/forms/latent_cool.h"
#include "hvac/forms/show_data.h"
#include "hvac/forms/v_val.h"
#include "hvac/forms/wind_calculation_ii.h"
#include "loads/forms/extra_el.h"
#include "loads/forms/klomat_temperaturer.h"
#include "loads/forms/month_cut_offs.h"
#include "loads/forms/per_list.h"
#include "loads/forms/schema_viewer.h"
#include "loads/forms/set_indata.h"
#include "loads/forms/user.h"
#include "loads/loads_globals.h"
#include "platform/folders.h"
#include "platform/qt/qt_convert.h"
#include "project/batch_layout_file.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "project/variable_listing.h"
#include "reports/forms/report_generate.h"
#include "results/forms/balance_switching.h"
#include "results/forms/copy_graph_form.h"
#include "results/forms/energy_balance.h"
#include "results/forms/energy_balance_month.h"
#include "results/forms/energy_distribution_window.h"
#include "results/forms/energybalance_day.h"
#include "results/forms/energybalance_temp.h"
#include "results/forms/extrem_show.h"
#include "results/forms/indoor_temp_average_show.h"
#include "results/forms/indoortempcalc.h"
#include "results/forms/koll.h"
#include "results/forms/month_data.h"
#include "results/forms/option_res.h"
#include "results/forms/persol.h"
#include "results/forms/power_show.h"
#include "results/forms/result_co_op.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "results/forms/show_energy.h"
#include "results/forms/show_pattern.h"
#include "results/forms/solar_graph.h"
#include "results/fysikal_class.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/backup.h"
#include "settings/forms/settings_windows_state.h"
#include "settings/forms/spcialesign.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/user_messages.h"
#include "shading/forms/horizontal_shading_w1.h"
#include "shading/forms/shading_windows_state.h"
#include "shading/forms/sollastfordelning.h"
#include "shading/shading_factor.h"
#include "shading/sol_last_data.h"
#include "ui/forms/program_building_dialog.h"
#include "startup/calculation_run.h"
#include "startup/data_libraries.h"
#include "ui/forms/program_design_power.h"
#include "ui/forms/program_desktop.h"
#include "startup/edit_helpers.h"
#include "startup/horizon_program.h"
#include "startup/main_menu_table.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "startup/project_commands.h"
#include "startup/result_diagrams.h"
#include "startup/solar_load_program.h"
#include "startup/uval_calc_inputs.h"
#include "tools/debug_commands.h"
#include "tools/forms/check_update.h"
#include "tools/forms/clean_reg.h"
#include "tools/forms/cmd_cmd.h"
#include "tools/forms/concept_figure.h"
#include "tools/forms/debugg.h"
#include "tools/forms/easy_input.h"
#include "tools/forms/export_window.h"
#include "tools/forms/notes.h"
#include "tools/forms/tools_windows_state.h"
#include "ui/forms/about_window.h"
#include "ui/forms/export_openers.h"
#include "ui/forms/file_commands.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/input_mode_form.h"
#include "ui/forms/manual_save_store.h"
#include "ui/forms/option_form.h"
#include "ui/forms/program_climate_windows.h"
#include "ui/forms/program_co_run.h"
#include "ui/forms/program_compliance.h"
#include "ui/forms/program_construction_windows.h"
#include "ui/forms/program_economy.h"
#include "ui/forms/program_heat_windows.h"
#include "ui/forms/program_loads_windows.h"
#include "ui/forms/program_option_res.h"
#include "ui/forms/program_print.h"
#include "ui/forms/program_report_generate.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_study.h"
#include "ui/forms/program_sun_view.h"
#include "ui/forms/program_tools_windows.h"
#include "ui/forms/program_total_analys.h"
#include "ui/forms/program_window_contexts.h"
#include "ui/forms/program_windows.h"
#include "ui/forms/program_windows_state.h"
#include "ui/forms/project_finder_form.h"
#include "ui/forms/project_identity.h"
#include "ui/forms/recent_list_editor.h"
#include "ui/forms/restore_old_runs_form.h"
#include "ui/forms/set_id.h"
#include "ui/forms/text_window.h"
#include "ui/forms/welcome_panel.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <fstream>
#include <map>
#include <string_view>
#include <utility>

namespace qel {

using plat::toQString;

namespace {

bool swedish() {
    return speaksSwedish(popt().DefinedLanguage());
}

// A modeless window of the loads area, made once and brought forward on every later choice.
template <class F, class... Args> void showLoadsWindow(plat::FormSlot<F> &slot, Args &&...args) {
    // The host goes first in the argument list, so a caller hands over just what follows it. A
    // context passed as an argument is built before load runs, on each choice, even when the
    // window already exists.
    F &w = slot.load(loadsHost(), std::forward<Args>(args)...);
    w.showInFront();
}

} // namespace

// Mixes live access with copies. The schedule group is fetched anew through programGroup on each
// call, so a group installed by setProgramGroup is the one the next call returns. The fields of
// inputs are copied from the project here, so a later change in the project does not reach a
// context already built.
Schema_Viewer::Context programScheduleOverviewContext() {
    const Project &p = project();
    Schema_Viewer::Context c{.programGroup = []() -> ShemaGrupp & { return popt().GS(); },
                             .setProgramGroup = [](std::shared_ptr<ShemaGrupp> g) { popt().setGS(std::move(g)); },
                             .askYesNo =
                                 [](const std::string &text) {
                                     return currentPrompt().messageBox(text, MsgButtons::YesNo) ==
                                            MsgResult::Yes;
                                 },
                             .deleteQuestion = popt().Language().Strings(3136),
                             .editorProgram = programScheduleEditor};
    c.inputs.AirWeekdayHolidaySplit = p.AirWeekdayHolidaySplit;
    c.inputs.UserWeekdayHolidaySplit = p.UserWeekdayHolidaySplit;
    c.inputs.LI_Different_in_Year = p.LI_Different_in_Year;
    c.inputs.Ll_Max_rumstyper = p.Ll_Max_rumstyper;
    // Each pair ties a text number to the address of the word it may replace. An empty text leaves
    // the word that inputs was initialised with, so a language file that has 3172 and lacks 3173
    // changes holidayNotSet and keeps the default for missing.
    for (const auto &[n, word] :
         {std::pair{3172, &c.inputs.holidayNotSet}, std::pair{3173, &c.inputs.missing}})
        if (const std::string t = popt().Language().Strings(n); !t.empty())
            *word = t;
    return c;
}

namespace {

// The schedule overview on a copy of the program's group; its list words come from the language file.
void showScheduleOverview() {
    // The context is a temporary built for this call, so the overview gets the program's settings
    // and the project's split flags as they stand at the moment of the choice.
    loadsWindows().schemaViewer().load(programScheduleOverviewContext()).showInFront();
}

// The input help, writing into the users dialog while it is open; the main window waits meanwhile.
void showInputHelp(QWidget *mainWindow) {
    loadsWindows().setIndata().load(programInputHelpContext(mainWindow)).showInFront();
}

// The building input: the drawing editor in graphic mode (a drawing made from the numbers when none is in
// use), else the building dialog, after asking whether to leave a drawing in use.
void openBuildingInput() {
    Project &p = project();
    QELArchFile &drawing = projectObjects().ArchFile;
    // The input mode decides first: any nonzero value leads to the drawing editor, and the return
    // at the end of this branch keeps the building dialog from opening as well. The question about
    // leaving a drawing is therefore asked in number mode alone.
    if (p.BuildingInputGraphic != 0) {
        // A drawing already in use is left as it is. The messages that building a default drawing
        // returns are shown one by one before the editor opens; they do not stop it from opening,
        // and an empty list shows nothing.
        if (p.DrawingInUse == 0)
            for (const std::string &message : drawing::BuildDefaultDrawing(drawing, p, programServices()))
                currentPrompt().messageBox(message);
        // The editor gets its links to the rest of the program as callbacks: stamping the project,
        // calculating it under the name of the caller, and reaching the results window. It needs
        // no knowledge of the main window for these.
        showGraph_Menu(
            drawingWindows(), resultsWindows().resultsWindow(), drawing, project(), popt().Language(),
            programServices(), [] { StampDateTime(); },
            [](const std::string &startedFrom) { CalculateOpenProject({.startedFrom = startedFrom}); },
            [] { programResultsWindow(); }, programConstructionCalculators(),
            programDrawingListPrint());
        return;
    }
    // Nothing has been changed when the question appears, so any answer other than Yes leaves the
    // drawing in use and opens no dialog. Keep the return ahead of the assignments below.
    if (p.DrawingInUse == 1) {
        if (currentPrompt().messageBox(popt().Language().Strings(7278), MsgButtons::YesNo, MsgIcon::None,
                                       "?") != MsgResult::Yes)
            return;
        // After Yes the project stops using the drawing, and the editor, if there is one, is
        // hidden and not destroyed. The flag is cleared first, so that what follows already sees a
        // project without a drawing in use. The next choice in number mode then goes straight to
        // the building dialog.
        p.DrawingInUse = 0;
        programResultsWindow();
        if (Graph_Menu *editor = drawingWindows().graphMenu().form())
            editor->hide();
    }
    showBygg_kon(programBuildingDialogContext());
}

// The results shown no longer match the project.
void markResultsStale() {
    // Sets the flag and calculates nothing. The price command hands this function on as a
    // callback, to be called from within the price dialog's run.
    projectGlobals().ResultsRefresh = 1;
}

// Where the settings keep the stored heat plants.
std::string heatPlantFolder() {
    // The heat plant window receives this function itself and not its result, so the folder is
    // read from the settings at the time of each call.
    return popt().GetAdress().HeatPlant().Dir;
}

// The Edit menu's command on the main window's current window, in the settings' language.
std::function<void()> editCommand(EditCommand command) {
    // The closure keeps nothing but the command. Language, prompt and current form are looked up
    // when the user chooses the entry, so one closure made with the menu serves whichever form is
    // current later. Capturing the form here would tie the command to the one that was current
    // when the menu was set up.
    return [command] {
        EditClipboardCommand(static_cast<int>(command), popt().Language(), currentPrompt(),
                             formGlobals().CurrentForm);
    };
}

// The climate-control system dialog; the main window's menus wait while it is open.
void showSystemDialog() {
    auto &slot = hvacWindows().vVal();
    // An open dialog is just brought forward. Going on instead would mark the menus busy again and
    // connect one more handler to the same dialog, and would build a new context for a window that
    // already has one.
    if (slot.isLoaded()) {
        slot.form()->showInFront();
        return;
    }
    // The menus are locked before the dialog is made and freed by its unloaded signal. The two
    // calls belong together: an exit added between them must free the menus itself, or they stay
    // locked until a Refresh.
    SetMenusBusy();
    V_VAL &w = slot.load(programSystemDialogContext());
    // A closed dialog that ends later must not free the menus of one opened since.
    QObject::connect(&w, &plat::Form::unloaded, [] {
        if (!hvacWindows().vVal().isLoaded())
            SetMenusEnabled();
    });
    w.showInFront();
}

} // namespace

// Gathers what the climate-control dialog needs from the open project, the settings and the last
// results. Day type, powers and the solar load flag are worked out once, here; the air flows and
// the menu access are functions that look up the program's state when they are called.
V_VAL::Context programSystemDialogContext() {
    DesignPowers powers;
    // Without a result store the powers keep the values DesignPowers starts with. With one they
    // are filled by position: cooling 1 and 2, then building heating 1 and 2. Reordering the
    // members of DesignPowers would swap them without a compile error.
    if (ResultStore *store = programResultStore()) {
        ResultatClass &r = store->Resultat();
        powers = {r.CoolCh().Eff(1), r.CoolCh().Eff(2), r.BuildingHeat().Eff(1), r.BuildingHeat().Eff(2)};
    }
    return {
        .project = project(),
        .schedules = popt().GS(),
        .services = programServices(currentPrompt()),
        .language = popt().Language(),
        .dayType = USERDAY_I(),
        .powers = powers,
        .showNoSystem = popt().ShowNoClimateSystem,
        .systemFolder = popt().GetAdress().ClimateControl().Dir,
        .solarLoadOn = climate().SolarLoadOn != 0,
        .setSolarLoad = [](bool on) { climate().SolarLoadOn = on ? vb::vbTrue : vb::vbFalse; },
        // The design flow of the day type as the project now holds it, l/s m²: a system type just chosen
        // is designed for at once, not by the run before it.
        .airFlow =
            [](int d, float supplyTemp) {
                // Reads the project inside the function, at each call, because the dialog may have
                // changed it since the context was built. System type, highest flow and highest
                // allowed temperature are all those of day type d; the caller supplies just the
                // supply temperature.
                const Project &p = project();
                const EditedAirDayType edited{static_cast<std::int16_t>(d), p.Qe_Systemval(d),
                                              p.Qe_SupplyAirFlow_Max(d), p.Lv_MaxTillatenTemp(d, 1)};
                return EditedDesignAirFlowOfOpenProject(edited, supplyTemp);
            },
        .designFlow =
            [](int d, std::int16_t type, float highest, double maxIndoor, float supplyTemp) {
                // The counterpart for values still being edited: type, highest flow and indoor
                // limit come from the caller and not from the project, so a flow can be worked out
                // for a choice that has not been stored. Both functions end in the same
                // calculation, which keeps their results comparable.
                const EditedAirDayType edited{static_cast<std::int16_t>(d), type, highest, maxIndoor};
                return EditedDesignAirFlowOfOpenProject(edited, supplyTemp);
            },
        .stamp = [] { StampDateTime(); },
        .calculate =
            [] {
                // The results window follows each run.
                CalculateOpenProject({"Klimathållningssystem"});
                CalculateOpenProject({"Klimathållningssystem"});
            },
        .setMenuEnabled =
            [](const std::string &name, bool on) {
                // The controls are looked up at each call and may be null, in which case the
                // request is dropped silently.
                if (MainWindowControls *controls = mainWindowState().controls.get())
                    controls->setMenuEnabled(name, on);
            },
        .editorProgram = programAirEditorProgram(),
        .desktop = programDesktop(),
    };
}

// Builds the two pick lists of the input help from the data libraries and links the help to the
// main window and the users dialog. The rows are copies, so a library changed afterwards does not
// alter a list already handed over.
SetIndata::Context programInputHelpContext(QWidget *mainWindow) {
    // Text 1427 marks the end of the used rows in both libraries. With the names A, B, the end
    // text and C, the list gets A and B. A library without the marker is copied whole.
    const std::string end = popt().Language().Strings(1427);
    std::vector<SetIndata::LibraryRow> windows;
    for (const auto &w : dataLibraries().WindowLibrary) {
        if (w.Name == end)
            break;
        windows.push_back({w.Name, w.UValue, w.SolarFactor});
    }
    std::vector<SetIndata::LibraryRow> activities;
    // Stops at the same end marker as the window list. An activity has one value, so the third
    // member of the row, which holds the solar factor for windows, is left empty.
    for (const auto &a : dataLibraries().PeopleLibrary) {
        if (a.Name == end)
            break;
        activities.push_back({a.Name, a.Value, {}});
    }
    return {.host = programInputHelp(),
            .windows = std::move(windows),
            .activities = std::move(activities),
            .setMainWindowEnabled = [mainWindow](bool on) { mainWindow->setEnabled(on); },
            .usersDialogChanged =
                [] {
                    // The users dialog may have been closed while the help stays open, so it is
                    // looked up at each change and refreshed only if it is there.
                    if (User *u = loadsWindows().user().form())
                        u->refresh();
                },
            .services = programServices()};
}

// The functions keep the plain pointer to the main window, so that window must outlive the list
// that uses this context. Texts are fetched by number at each call, and the wait cursor is taken
// off the main window after a run.
PerList::Context programPerListContext(QWidget *mainWindow) {
    return {.strings = [](int n) { return popt().Language().Strings(n); },
            .activate = [](plat::Form &f) { TranslateFormTexts(f, popt().Language()); },
            // The list keeps the main window disabled while it is open.
            .setMainWindowEnabled = [mainWindow](bool on) { mainWindow->setEnabled(on); },
            .afterRun = [mainWindow] { mainWindow->unsetCursor(); },
            .services = programServices()};
}

MonthCutOffs::Context programMonthCutOffsContext() {
    return {.strings = [](int n) { return popt().Language().Strings(n); },
            .print = ProgramMonthOperationPrint,
            .services = programServices()};
}

// Connects the simplified input to the project. It lists standard buildings from two folders, the
// one in the settings first and then the program's application data. Starting, storing and reading
// figures are functions, so each works on the project that is open when it is called.
EasyInputContext programEasyInputContext() {
    return {
        .folders = {popt().GetAdress().TypeBuild().Dir, plat::folders::appDataFolder() / "TypicalBuildings"},
        .language = popt().Language(),
        .prompt = state().currentPrompt(),
        .start =
            [](const std::string &file, const std::string &title, double L, double W, double N,
               std::optional<std::int32_t> site) {
                // The work on the new project is passed in as a function, which the start command
                // applies to the project it is given. The capture is by value, so sizes and site
                // number remain valid however late it is called. The climate is set before the
                // scaling, and the scaling's result is what the function returns.
                return StartFromStandardBuildingCommand(file, title, [=](Project &p) {
                    // The chosen climate replaces the standard building's when its site differs; a
                    // climate that cannot be read is told by the reading and the building keeps its own.
                    if (site)
                        (void)sites::acceptSiteNumber(climate(), climateHost(), *site);
                    return tools::scaleBuilding(p, L, W, N);
                });
            },
        .climates = [] { return sites::listClimateFileSites(*climate().ProjectClimate, climateHost()); },
        .storeProject =
            [](const std::filesystem::path &file) {
                // Forming the bytes of the project can throw, and the caller expects a
                // WriteResult. An exception is therefore turned into a failed result that carries
                // its text. The bytes are complete before replaceFileAtomically is called, so a
                // failure while forming them does not touch an existing file.
                try {
                    return plat::replaceFileAtomically(
                        file,
                        ProjectFileBytes(qel::openDocument().parts(), file.string(), qel::programServices()));
                } catch (const std::exception &e) {
                    return plat::WriteResult{false, e.what(), {}};
                }
            },
        .project = []() -> const Project & { return project(); },
        .figures =
            [] {
                // The size class comes from the project and is there even before a calculation.
                // The powers need results: without them, or for a user that has no entry, the
                // corresponding values stay as SummaryFigures initialises them.
                tools::SummaryFigures f;
                f.sizeClass = ValueSizeClass(project().Lv_MaxStoreEffekt);
                // Users and powers count from 1 in the results and from 0 in the array. User 3
                // with power 2 therefore lands in userPower[2][1], the last place of the three by
                // two table.
                if (state().run.results)
                    for (int k = 1; k <= 3; ++k)
                        if (FysikalClass *user = state().run.results->Resultat().User(k, 0))
                            for (int j = 1; j <= 2; ++j)
                                f.userPower[static_cast<std::size_t>(k - 1)]
                                           [static_cast<std::size_t>(j - 1)] = user->Eff(j);
                return f;
            },
    };
}

// Hands the leakage calculation a set of figures from the project and takes its answer back
// through transfer. The six areas go by position: walls 0 to 3, then roof, then base. A change of
// that order must be matched where partArea is read.
WindCalculation_II::Context programWindCalculationContext() {
    const Project &p = project();
    return {.volume = p.Qe_VOLYM,
            .floorArea = p.Qe_Totalyta,
            .floorsAboveGround = p.Qe_Floor(3),
            .partArea = {p.Qe_Wall(0, 0), p.Qe_Wall(1, 0), p.Qe_Wall(2, 0), p.Qe_Wall(3, 0), p.Qe_Roof(0),
                         p.Qe_Base(0)},
            .swedish = swedish(),
            .language = popt().Language(),
            .transfer = [](const LeakageTransfer &t) {
                // Fetches the project again, since p belongs to the function that built the
                // context and is gone when the user transfers. The three leakage values are stored
                // and stamped before the recalculation, so the run works with the new values. With
                // no recalculation installed, the values are still stored.
                Project &q = project();
                q.Qe_Leaking = t.leaking;
                q.Qe_Leaking2 = t.leaking2;
                q.Qe_Leakfakt = t.factor;
                StampDateTime();
                if (const auto &run = mainWindowState().calculation.recalculate)
                    run();
            },
            .windows = hvacWindows()};
}

ClimateData2::Actions programClimateData2Context() {
    return {.recalculate =
                [](const std::string &startedFrom) {
                    // The order matters: the change is stamped, the project calculated, and the
                    // diagrams drawn last, so that they show the run just made and not the one
                    // before it.
                    StampDateTime();
                    CalculateOpenProject({startedFrom});
                    DrawResultDiagrams();
                },
            .optionalLibrary = popt().Climate()};
}

// Offers three possible places for the calculated efficiency, with queries that tell which of them
// is open. The functions do not choose between them; each setter writes to its own place alone.
ReturnAirTargets programReturnAirContext() {
    // The efficiency goes where the heat recovery is being edited: the editor, the system dialog's
    // working copies, or the project.
    const auto dialog = [] { return hvacWindows().vVal().form(); };
    // Every function looks the system dialog up again through the small helper, because the user
    // may close it between two calls. A stored pointer would then dangle. Without a dialog the
    // queries answer false, the day type falls back to 1 and the setters do nothing.
    return {
        .editorOpen = [dialog] { return dialog() && dialog()->editorWindow(); },
        .setEditorBox =
            [dialog](const std::string &text) {
                if (dialog() && dialog()->editorWindow())
                    dialog()->editorWindow()->setEfficiency(text);
            },
        .systemDialogOpen = [dialog] { return dialog() != nullptr; },
        .systemDialogSplit =
            [dialog] { return dialog() && dialog()->dialog().c(SystemControl::workholi).value == 1; },
        .systemDialogDayType = [dialog] { return dialog() ? dialog()->dialog().WeekType : 1; },
        .setSystemDialog =
            [dialog](int d, float e) {
                // Writes into the dialog's working copy for day type d. The project is not touched
                // and not stamped here; that belongs to setProject and projectChanged.
                if (dialog())
                    dialog()->dialog().ws.ReturnAirByDayType[d] = e;
            },
        .setProject = [](int d, float e) { project().Qe_Verkningsgrad(d) = e; },
        .projectChanged = [] { StampDateTime(); },
    };
}

// Gives the air flow window its curves. The two functions keep a reference to the engine state and
// read its tables at each call, so the engine must outlive the source. The class limits and the
// split flag are copied once, so after a new run a new source is needed for them to match the
// tables.
HVAC_ShowAirFlow::Source programShowAirFlowContext() {
    const EngineState &e = calculationRun().engine();
    const Project &p = project();
    // A column number is split into two table indices, each counted from 1: the remainder by two
    // gives the first and the quotient the second. Columns 0, 1, 2 and 3 read [1][1], [2][1],
    // [1][2] and [2][2]. The split flag is set as soon as one of the three weekday and holiday
    // splits is 1.
    return {
        .flow = [&e](int column,
                     int c) { return e.tables.AirFlowByClass[column % 2 + 1][column / 2 + 1][c]; },
        .temperature = [&e](int part, int c) { return e.climate.TempOfClass[part][c]; },
        .classMin = e.climate.TempClassMin[0],
        .classMax = e.climate.TempClassMax[0],
        .split = p.HotWaterWeekdayHolidaySplit == 1 || p.AirWeekdayHolidaySplit == 1 ||
                 p.UserWeekdayHolidaySplit == 1,
    };
}

// Ties each window name of the menu table to a function that opens the window. The functions build
// their contexts when run, not when the map is made, so a choice sees the project and settings of
// that moment. A key must match the table's name exactly, letter case included. Those that capture
// this must not outlive the main window.
Grunden::WindowOpeners Grunden::windowOpeners() {
    return {
        {"Spcialesign", [] { showSpcialesign(settingsWindows().spcialesign(), popt().Language()); }},
        {"OptionForm", [] { showProgramOptions(); }},
        {"Uval_calc",
         [] {
             const UvalCalcProgram c = programUvalCalcContext();
             showUval_calc(c.windows, c.inputs, c.services, c.desktop);
         }},
        {"Uvalplatta",
         [] {
             const UvalplattaProgram c = programUvalplattaContext();
             showUvalplatta(c.windows, c.project, c.buildingDialog, c.language, c.settings, 0, c.services);
         }},
        {"UM", [] { showUM(constructionWindows(), programServices()); }},
        {"UserClimate",
         [] {
             showUserClimate(climateWindows(), climate(), programRun().Work, popt().Language(),
                             programServices(), programDesktop());
         }},
        {"StandardClimateFiles",
         [] {
             showStandardClimateFiles(climateWindows(), popt().Language(), programServices(),
                                      climateHost().dataRoot());
         }},
        {"ClimateData2",
         [] {
             showClimateData2(climateWindows(), climate(), climateHost(), popt().Language(),
                              programServices(), programClimateData2Context());
         }},
        {"sel_ort_sveby",
         [] {
             showSelOrtSveby(climateWindows(), climate(), climateHost(), popt().Language(), programServices(),
                             programSelOrtSvebyContext());
         }},
        {"show_sun", [] { openSunView(); }},
        {"KlomatTemperaturer",
         [] { loadsWindows().klomatTemperaturer().load(programIndoorTemperaturesContext()).showInFront(); }},
        {"MonthCutOffs",
         [] { showLoadsWindow(loadsWindows().monthCutOffs(), programMonthCutOffsContext()); }},
        {"Sollastfordelning",
         [this] {
             showSollastfordelning(shadingWindows().sollastfordelning(), project(), solLastData(),
                                   openProjectSolarLoadProgram(), this);
         }},
        {"PerList",
         [this] { loadsWindows().perList().load(loadsHost(), programPerListContext(this)).open(); }},
        {"User",
         [] {
             // The main window waits while the users dialog is open.
             const bool opening = !loadsWindows().user().isLoaded();
             User &u = loadsWindows().user().load(programUsersContext());
             // Whether the dialog is being opened has to be found out before load, since
             // afterwards the slot is always loaded. Locking the menus and connecting the unlock
             // happen on the first opening only; a repeated choice just brings the dialog forward
             // and does not connect a second handler.
             if (opening) {
                 SetMenusBusy();
                 QObject::connect(&u, &plat::Form::unloaded, [] { SetMenusEnabled(); });
             }
             u.showInFront();
         }},
        {"ExtraEl", [] { loadsWindows().extraEl().load(programExtraElContext()).showInFront(); }},
        {"Schema_Viewer", [] { showScheduleOverview(); }},
        {"SetIndata", [this] { showInputHelp(this); }},
        {"LastFileEdit", [this] { showLastFileEdit(popt(), this, [this] { fillRecentFiles(); }); }},
        {"FileIDShow", [this] { showFileIDShow(project(), this); }},
        {"ManualSaveandStore",
         [this] {
             showManualSaveandStore({project(), projectGlobals().SaveMode, popt(),
                                     settingsGlobals().registry(), programWindows().rememberedPlace(),
                                     [](const std::string &path) { OpenProjectByPath(path, true, 1); },
                                     [] { return SaveProjectFile(); }},
                                    this);
         }},
        {"set_id", [this] { showSetId(popt(), project(), this); }},
        {"SökProjekt", [] { showSokProjekt(popt()); }},
        {"SelectNumOrGraph",
         [this] {
             // The stored input mode and the two check marks change together, and the marks are
             // always opposite: 1 ticks the drawing entry, another value the numbers entry. The
             // two menu commands for the input mode keep the same pair, so a change to one place
             // must be made in both.
             showSelectNumOrGraph([this](std::int32_t graphic) {
                 project().BuildingInputGraphic = graphic;
                 setChecked("MNUBuilding_kon_sel_graf", graphic == 1);
                 setChecked("MNUBuilding_kon_sel_num", graphic != 1);
             });
         }},
        {"Restore_OldRuns_Form",
         [] {
             // A backup folder set in the file command hooks takes precedence; an empty one means
             // the program's ordinary backup folder.
             const std::filesystem::path &folder = fileCommandHooks().backupFolder;
             showRestoreOldRuns(folder.empty() ? backupFolder() : folder);
         }},
        {"Byggnad",
         [] {
             showByggnad(constructionWindows(), project(), climate(), programServices(),
                         [] { StampDateTime(); });
         }},
        {"CalculateWall",
         [] { showCalculateWall(constructionWindows(), popt().Language(), programServices()); }},
        {"BerInreTyngd",
         [] { showBerInreTyngd(constructionWindows(), popt().Language(), programServices()); }},
        {"Indoortempcalc", [] { showIndoortempcalc(programIndoortempcalcContext()); }},
        {"IndoorTempAverageShow",
         [] {
             showIndoorTempAverageShow(resultsWindows().indoorTempAverageShow(), programIndoorMeansContext());
         }},
        {"koll", [] { showKoll(programKollContext()); }},
        {"EnergybalanceDay", [] { showEnergybalanceDay(programBalanceViewContext()); }},
        {"EnergybalanceTemp",
         [] { showEnergybalanceTemp(resultsWindows().energybalanceTemp(), programBalanceViewContext()); }},
        {"Extrem_Show", [] { showExtrem_Show(programIndoorTempSources()); }},
        {"TotalAnalys", [] { showTotalAnalys(programTotalAnalysContext()); }},
        {"Exportf", [this] { openInputDataExport([this](bool on) { setEnabled(on); }); }},
        {"ExportFK12", [this] { openCurveExport([this](bool on) { setEnabled(on); }); }},
        {"ReportGenerate", [] { showReportGenerate(programReportGenerateHost()); }},
        {"CheckUpdate",
         [] {
             // An empty work folder in the settings means the system's temporary folder, so the
             // update check always gets a folder to work in. The list of air system flags uses the
             // same fallback.
             const std::string &work = settingsGlobals().TempDir;
             showCheckUpdate(toolsWindows().checkUpdate(),
                             tools::readUpdateSettings(settingsGlobals().registry(),
                                                       plat::folders::programFolder().string()),
                             work.empty() ? plat::folders::tempFolder() : std::filesystem::path(work),
                             *state().prompt);
         }},
        {"CleanReg",
         [] {
             showCleanReg(toolsWindows().cleanReg(), settingsGlobals().registry(), *state().prompt,
                          popt().Language());
         }},
        {"CmdCmd",
         [] {
             // Closing runs the calculation the main window has, if any.
             showCmdCmd(
                 {mainModule().DebugFlag, mainModule().ShowDuduZuzoTemp, popt().NumericalPresentation},
                 [] {
                     // Looked up when the window closes and not when it opens, so a calculation
                     // installed or removed in the meantime is respected.
                     if (const auto &run = mainWindowState().calculation.recalculate)
                         run();
                 },
                 popt().Language(), *state().prompt);
         }},
        {"debugg", [] { showDebugg(programDebuggContext()); }},
        {"DefinitationEnergyElectrical", [] { showDefinitationEnergyElectrical(popt().Language()); }},
        {"Export", [] { showExport(toolsWindows().exportWindow(), programExportContext()); }},
        {"Notes", [] { showNotes(toolsWindows().notes(), programNotesContext()); }},
        {"EasyInput", [] { showEasyInput(toolsWindows().easyInput(), programEasyInputContext()); }},
        {"CopyGraphForm",
         [this] {
             // The main window waits while the copy window is open.
             showCopyGraphForm(resultsWindows().copyGraphForm(),
                               programCopyGraphContext([this](bool on) { setEnabled(on); }));
         }},
        {"printview",
         [this] { ProgramPrintCommand([this](const QStringList &files) { showPrinted(files); }); }},
        {"WinList", [] { showWinList(project(), programWinList()); }},
        {"ControlledArea",
         [] { showControlledArea(projectObjects().ControlledAreas, programControlledAreaContext()); }},
        {"EnergiTillforsel",
         [this] {
             // The claim is made before the window is shown, and the window opens only if it is
             // held. As a local object it lasts until the opener has returned, so it must stay a
             // named variable; a temporary would end before the window is shown.
             heat::HeatEditorClaim claim(heatSupplyWindows().openHeatEditor(), heat::HeatEditorWindow::Supply,
                                         menuAction("systems"));
             if (claim.held())
                 heat::showEnergiTillforsel(programHeatSupplyContext(), this);
         }},
        {"System",
         [this] {
             heat::showSystem(heatSupplyWindows(), heat::heatGlobals().HeatSupply, heatPlantFolder,
                              programServices(), programProductionSystemHost(heat::heatGlobals().HeatSupply),
                              this, menuAction("MNU_HeatGeneration"));
         }},
        {"DimEffekt",
         [this] {
             heat::showDimEffekt(heatSupplyWindows().dimEffekt(), project(), programDesignPowerServices(),
                                 this);
         }},
        {"V_VAL", [] { showSystemDialog(); }},
        {"Calc_ReturnAir",
         [this] { showCalc_ReturnAir(hvacWindows(), programReturnAirContext(), programServices(), this); }},
        {"WindCalculation_II",
         [this] { showWindCalculation_II(programWindCalculationContext(), programServices(), this); }},
        {"HVAC_ShowAirFlow",
         [this] {
             // The source is passed as a function and not called here, so the window can ask for a
             // new one, with current class limits and split flag, instead of living with a single
             // copy.
             showHVAC_ShowAirFlow(hvacWindows().hvacShowAirFlow(), programShowAirFlowContext,
                                  programAirFlowProfileRuns(), this);
         }},
        {"HumInAir",
         [this] { showHumInAir(hvacWindows().humInAir(), climate().HumTable, programServices(), this); }},
        {"LatentCool",
         [this] {
             // Without a project climate there is no moisture setting to edit, and the choice does
             // nothing.
             if (ClimateClass *c = climate().ProjectClimate.get())
                 showLatentCool(
                     c->Fuktkompensering, [] { StampDateTime(); }, programServices(), this);
         }},
        {"MonthData",
         [] {
             showMonthData(resultsWindows().monthData(), resultsWindows().monthDataPrint(),
                           programMonthDataSource());
         }},
        {"ShowEnergy", [] { showShowEnergy(programShowEnergyInputs()); }},
        {"ShowPattern",
         [this] {
             showShowPattern(resultsWindows(), popt().Language(), programServices(),
                             programShowPatternInputs(), this);
         }},
        {"SolarGraph",
         [this] {
             const SolarGraphProgram graph = programSolarGraphContext();
             showSolarGraph(resultsWindows().solarGraph(), graph.inputs, graph.services, this);
         }},
        {"OptionRes", [] { showOptionRes(resultsWindows().optionRes(), programOptionResHost()); }},
        {"ShowData",
         [this] {
             showShowData(hvacWindows().showData(), showDataSource(calculationRun().engine()),
                          programServices(), this);
         }},
        {"EnergyDistribution",
         [] {
             showEnergyDistribution(resultsWindows().energyDistributionForm(),
                                    programEnergyDistributionContext());
         }},
        {"MultiCalcyl", [] { showMultiCalcyl(economyWindows().multiCalcyl(), programMultiCalcylContext()); }},
        {"BBRText12", [] { showBBRText12(programComplianceContext()); }},
        {"Persol", [] { showPersol(resultsWindows().persol(), programPersolInputs, machineNumberFormat()); }},
        {"Power_show", [] { showPower_show(resultsWindows().powerShow(), programUnitPowerTable); }},
        {"EnergyBalance",
         [] { showEnergyBalance(resultsWindows().energyBalanceForm(), programEnergyBalanceContext()); }},
        {"EnergyBalanceMonth",
         [] {
             showEnergyBalanceMonth(resultsWindows().energyBalanceMonthForm(),
                                    programEnergyBalanceMonthContext());
         }},
        {"AverageFlow",
         [this] {
             showAverageFlow(calculationRun().engine().dayTables.AverageFlowData, programServices(), this);
         }},
        {"Ekonomi", [this] { showEkonomi(programEkonomiContext(), this); }},
        {"Batch_New", [] { showBatchNew(programBatchContext()); }},
        {"ChangeResults", [] { showChangeResults(programChangeResultsContextOfCurrentRun()); }},
        {"ParametricstudiesGenerell",
         [] { showBuildingStudy(programStudyContext(StudyWindow::Kind::Building)); }},
        {"ParametricstudiesDuduZuzo",
         [] { showHeatSupplyStudy(programStudyContext(StudyWindow::Kind::HeatSupply)); }},
    };
}

// Turns a row of the menu table into the function that carries it out. An empty function means the
// entry has nothing to run; a row with a nonzero waitsFor gets one whatever its command says. The
// functions copy the argument or element they need out of the row and never capture the row
// itself, so they do not depend on how long the reference is valid.
std::function<void()> Grunden::commandFor(const MainMenuEntry &e, const WindowOpeners &openers) {
    if (e.waitsFor != 0)
        return {};
    switch (e.command) {
    case MenuCommand::OpenWindow:
        // The window-list row only loads the window-type list; the list shows itself from the other row.
        if (std::string_view(e.name) == "MNUEdit_window")
            return [] { loadWinList(project(), programWinList()); };
        // The function is copied out of the map, so the map can be dropped once the commands are
        // set up. A window name without an opener gives an empty function, the same answer as for
        // a row that waits.
        if (const auto found = openers.find(e.window); found != openers.end())
            return found->second;
        return {};
    case MenuCommand::DumpProjectVariables:
        return [this] {
            try {
                // The namespace is written out because the main window has a member called
                // openDocument, which opens a file for the user. Inside this class the bare name
                // would find that member and not the function that returns the open project
                // document.
                DumpProjectVariables(qel::openDocument(), qel::TempDir(), qel::programServices());
            } catch (const std::exception &error) {
                // A failed dump is told to the user here, so the exception does not leave the menu
                // command.
                showMessage(error.what());
            }
        };
    case MenuCommand::Exit:
        // The close asks to save (ExitCommand) and may keep the window open.
        return [this] { close(); };
    case MenuCommand::NewFromTemplate:
        return [k = e.argument] { NewFromTemplateCommand(k); };
    case MenuCommand::Open:
        // The list of recent files is filled again after the command, whether the user opened a
        // project or cancelled. Reopen and Save As do the same, as they too can change the list;
        // plain Save leaves the menu alone.
        return [this] {
            OpenCommand();
            fillRecentFiles();
        };
    case MenuCommand::Reopen:
        // The element number of the row is its place in the recent list and is copied when the
        // command is made. The entry thus keeps its place, while the file behind that place may
        // change with every refill.
        return [this, index = e.element] {
            ReopenCommand(index);
            fillRecentFiles();
        };
    case MenuCommand::Save:
        return [] { SaveCommand(); };
    case MenuCommand::SaveAs:
        return [this] {
            SaveAsCommand();
            fillRecentFiles();
        };
    case MenuCommand::BatchSave:
        return [] { SaveBatchFile(openProjectBatchLayout()); };
    case MenuCommand::Batch:
        return [] { openBatchFromMenu(); };
    case MenuCommand::BatchLoad:
        return [] { loadBatchLayoutFromMenu(); };
    case MenuCommand::RestoreBackup:
        return [n = e.argument] { RestoreBackUp(n); };
    case MenuCommand::HorizonEditor:
        return [this] { showProgramHorizonEditor(this); };
    case MenuCommand::RemoveHorizon:
        return [] { removeDetailedHorizon(projectObjects().ShadingWindow, openProjectHorizonProgram()); };
    case MenuCommand::BuildingDialog:
        return [] { openBuildingInput(); };
    case MenuCommand::InputByNumbers:
    case MenuCommand::InputByDrawing:
        // Both entries share this code, and the flag fixed when the command is made tells them
        // apart. Choosing the drawing entry stores 1, ticks it and unticks the other. No window
        // opens; the mode takes effect the next time the building input is chosen.
        return [this, drawing = e.command == MenuCommand::InputByDrawing] {
            project().BuildingInputGraphic = drawing ? 1 : 0;
            setChecked("MNUBuilding_kon_sel_graf", drawing);
            setChecked("MNUBuilding_kon_sel_num", !drawing);
        };
    case MenuCommand::NumericalPresentation:
        return [] {
            // A reference to the setting itself, so the switch changes the program's options and
            // not a copy. Zero becomes 1 and every other value becomes 0. No calculation or
            // redrawing is started here.
            std::int16_t &mode = popt().NumericalPresentation;
            mode = mode != 0 ? 0 : 1;
        };
    case MenuCommand::EditCopy:
        return editCommand(EditCommand::Copy);
    case MenuCommand::EditCut:
        return editCommand(EditCommand::Cut);
    case MenuCommand::EditPaste:
        return editCommand(EditCommand::Paste);
    case MenuCommand::EditClear:
        return editCommand(EditCommand::Clear);
    case MenuCommand::EditDelete:
        // Unlike the other edit commands, which act on the current form, this one is given the
        // previous form.
        return [] { MNUEdit_delete_Click(formGlobals().PreviousForm, programServices()); };
    case MenuCommand::Recalculate:
        // Looks up the calculation at the moment of the choice and does nothing when none is
        // installed. The reference avoids copying the function and lives only for the call.
        return [] {
            if (const auto &run = mainWindowState().calculation.recalculate)
                run();
        };
    case MenuCommand::Refresh:
        return [] {
            // A refresh also frees menus that a dialog left locked.
            SetMenusEnabled();
            if (const auto &run = mainWindowState().calculation.refresh)
                run();
        };
    case MenuCommand::EnergyBars:
        // The results commands fetch the window at each choice and do not keep a pointer, so they
        // do not depend on a window that has since been closed and made again.
        return [] { programResultsWindow().ViewEnergyStapleSelect_Click(); };
    case MenuCommand::PowerBars:
        return [] { programResultsWindow().ViewPowerStapleSelect_Click(); };
    case MenuCommand::ResultsCopyToExcel:
        return [] { programResultsWindow().CopyToExcel_Click(); };
    case MenuCommand::ResultsPrint:
        return [this] { showPrinted(ProgramPrintLatestCalculation()); };
    case MenuCommand::StandardPrint:
        // This command delivers its files through a callback, unlike printing the latest
        // calculation, which returns them. Both end in showPrinted, so the user is told about the
        // files in the same way.
        return
            [this] { ProgramStandardPrintCommand([this](const QStringList &files) { showPrinted(files); }); };
    case MenuCommand::ResultsCopyToFile:
        return [] { programResultsWindow().CopyResToFile_Click(); };
    case MenuCommand::ResultsResize:
        return [] { programResultsWindow().Form_Resize(); };
    case MenuCommand::DurationDiagram:
        return
            [type = static_cast<std::int16_t>(e.argument)] { programResultsWindow().showDurationKind(type); };
    case MenuCommand::FlowDuration:
        return [] { programResultsWindow().TypeOfDurSel_Click(4, true); };
    case MenuCommand::HeatGeneration:
        return [] { programResultsWindow().ViewSystemSelect_Click(); };
    case MenuCommand::QuickButtons:
        return [this] {
            ResultsWindow &w = programResultsWindow();
            // The new state is worked out once and given to both the check mark and the window, so
            // the two cannot drift apart. If the buttons are shown now, both get false.
            const bool shown = !w.showButton();
            setChecked("MNUDispFast", shown);
            w.setShowButton(shown);
        };
    case MenuCommand::ResultsInFigures:
        // The call does the switching and also returns the value for the check mark, so it must be
        // made exactly once per choice.
        return [this] { setChecked("MNUHelp_ShowResInSiff", programResultsWindow().ShowResInSiff()); };
    case MenuCommand::HotWater:
        return [] { OpenHotWaterDialog(project(), projectHotWater(), programHotWaterInputs()); };
    case MenuCommand::Calculator:
        return [this] { startCalculator(); };
    case MenuCommand::Prices:
        return [this] {
            // True from the price dialog makes an open cost comparison take up the new prices;
            // false leaves it alone. The dialog also gets markResultsStale, through which it can
            // flag the shown results as outdated.
            if (RunCostsKonstants(economyWindows().costsKonstants(), popt(), markResultsStale,
                                  programServices(), this))
                multiCalcylPricesChanged(economyWindows().multiCalcyl());
        };
    case MenuCommand::Manual:
        return [this] { openManual(); };
    case MenuCommand::SiteChoice:
        return [] { openSiteDialog(popt().ClimatInputMode == 0); };
    case MenuCommand::SiteClimateData:
        return [] {
            // The choice depends on the climate in use when the entry is chosen: a nonzero Sveby
            // site number leads to the Sveby window, 0 to the ordinary climate data.
            if (climate().SvebySiteNr != 0)
                showClimateData_Sveby(climateWindows(), climate(), popt().Language(), programServices());
            else
                showClimateData(climateWindows(), climate(), popt().Climate(), popt().Language(),
                                programServices());
        };
    case MenuCommand::About:
        return [this] { showProgramAbout(this); };
    case MenuCommand::AuthorityTexts:
        return [this, item = e.argument] {
            showTextWindow(this, item, {popt(), dataLibraries().AuthorityLibrary});
        };
    case MenuCommand::SiteInfoDistribution:
        return [this] {
            showMessage("Det finns för denna ort detaljerad information om fördelingen över året");
        };
    case MenuCommand::SiteInfoHumidity:
        return [this] { showMessage("Det finns för denna ort detaljerad information om fukt"); };
    case MenuCommand::NotImplemented:
        return [this] { showMessage("Not implemented jet"); };
    case MenuCommand::TextNumbersOff:
        return [this] { Menu_SetLanguageTexts_Click(); };
    case MenuCommand::TouchProjectFile:
        return [this] {
            const std::string &file = project().Ps_AktuelProjectFile;
            // Opened and closed again: nothing is read or written.
            if (file.empty() || !std::ifstream(file, std::ios::binary))
                showMessage(languageText(7634) + file); // "Cannot open the project file "
        };
    case MenuCommand::PresentationChooser:
        return [this] {
            // The state is set first because the panel receives it in the next call and would
            // otherwise be shown with the value of an earlier start.
            mainModule().WelcomeState = kWelcomeFromMenu;
            showWelcome(*this, {popt(), mainModule().WelcomeState});
        };
    case MenuCommand::UnloadStartWindow:
        return [] {
            if (MainWindowControls *c = mainWindowState().controls.get())
                c->unloadStartWindow();
        };
    case MenuCommand::AirSystemFlagList:
        return [this] {
            // Without result tables there is nothing to list, and the command ends silently. The
            // function given to the text builder uses this same pointer, so the tables must stay
            // in place until the text is complete.
            const RunTableInputs *t = calculationRun().engine().wiring.resultTables.get();
            if (t == nullptr)
                return;
            const std::string &work = settingsGlobals().TempDir;
            const std::filesystem::path folder =
                work.empty() ? plat::folders::tempFolder() : std::filesystem::path(work);
            // The builder asks for each flag by class and item through the function and gets it as
            // a plain int. An empty decimal sign in the settings is replaced by a point, so the
            // numbers are always written with a separator.
            const std::string text = tools::airSystemFlagListText(
                languageText(184), languageText(185), t->TempClassMin.at(0), t->TempClassMax.at(0),
                [t](int cls, int item) { return int(t->CavClassFlags.at(cls).at(item)); },
                popt().SDECIMAL.empty() ? std::string(".") : popt().SDECIMAL);
            const plat::WriteResult w = tools::writeDump(folder / "QEL_deb.TXT", text);
            // Only a failure is reported, with the reason from the write; a successful dump gives
            // no message.
            if (!w)
                showMessage("QEL_deb.TXT kan inte sparas: " + w.error);
        };
    // A command without a case of its own is treated like a window that has no opener: it gets an
    // empty function.
    default:
        return {};
    }
}

// Serves the print commands of the menu. With three files the message is formed from all three,
// and the first alone is opened. An empty list, for instance when no file was made, ends without a
// message. The result of opening is not used, since the message has already been given.
void Grunden::showPrinted(const QStringList &files) {
    // Without a printer the pages go to PDF files. The user always learns where they lie, as a viewer
    // that the desktop starts may fail after the start has been reported; then the first is opened.
    if (files.isEmpty())
        return;
    showMessage(plat::printedFilesMessage(files));
    // This is the replaceable member function and must be set before any printing, because calling
    // an empty std::function throws.
    openDocument(QUrl::fromLocalFile(files.front()));
}

void Grunden::startCalculator() {
    // The desktop's calculator, whichever of the common ones is installed.
    for (const char *program :
         {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        // Gives the full path of the program, or an empty string when the search path lacks it. A
        // program that is found but does not start does not end the search: if kcalc fails,
        // galculator is tried next. The message below appears when none of them has started.
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty() && startProgram(path))
            return;
    }
    showMessage(languageText(7633)); // "No calculator program is installed."
}

void Grunden::openManual() {
    // The manual lies in the program folder; its name's letter case may differ.
    const QDir folder(toQString(popt().GetAdress().Program().Dir));
    // The usual name is the starting point and stays in force when the folder holds no match. The
    // loop then takes the name as it is really written, for example QEL_Manual.pdf, which a file
    // system that distinguishes letter case would not find under the usual name. With several
    // matches the last one listed is used.
    QString manual = folder.filePath("qel_manual.PDF");
    for (const QFileInfo &f : folder.entryInfoList(QDir::Files))
        if (f.fileName().compare("qel_manual.pdf", Qt::CaseInsensitive) == 0)
            manual = f.absoluteFilePath();
    // The existence test comes first, so the viewer is not started for a missing file. A missing
    // manual and a failed start lead to the same three-line message from the language file.
    if (QFileInfo::exists(manual) && openDocument(QUrl::fromLocalFile(manual)))
        return;
    const Language &lang = popt().Language();
    showMessage(lang.Strings(239) + "\n" + lang.Strings(240) + "\n" + lang.Strings(241));
}

} // namespace qel
