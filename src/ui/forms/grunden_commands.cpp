// The commands of the main window's menu entries: the windows they open and the commands of the frame.
#include "ui/forms/grunden.h"

#include "climate/climate_class.h"
#include "climate/climate_globals.h"
#include "climate/forms/standard_climate_files.h"
#include "climate/forms/user_climate_form.h"
#include "common/forms/edit_clipboard.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "common/prompt.h"
#include "construction/construction_globals.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/um_form.h"
#include "construction/forms/uval_calc.h"
#include "construction/forms/uvalplatta.h"
#include "engine/engine_state.h"
#include "hotwater/forms/hot_water_ii_form.h"
#include "hotwater/hot_water_globals.h"
#include "hvac/forms/average_flow.h"
#include "hvac/forms/calc_return_air.h"
#include "hvac/forms/hum_in_air.h"
#include "hvac/forms/hvac_show_air_flow.h"
#include "hvac/forms/latent_cool.h"
#include "hvac/forms/show_data.h"
#include "hvac/forms/wind_calculation_ii.h"
#include "loads/forms/klomat_temperaturer.h"
#include "loads/forms/month_cut_offs.h"
#include "loads/forms/per_list.h"
#include "loads/loads_globals.h"
#include "platform/qt/qt_convert.h"
#include "project/batch_layout_file.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "project/variable_listing.h"
#include "results/forms/results_window.h"
#include "settings/forms/spcialesign.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/user_messages.h"
#include "shading/forms/horizontal_shading_w1.h"
#include "shading/forms/sollastfordelning.h"
#include "shading/shading_factor.h"
#include "startup/calculation_run.h"
#include "startup/main_menu_table.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "ui/forms/file_commands.h"
#include "ui/forms/manual_save_store.h"
#include "ui/forms/option_form.h"
#include "ui/forms/project_identity.h"
#include "ui/forms/recent_list_editor.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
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
template <class F, class... Args> void showLoadsWindow(Args &&...args) {
    F &w = windowSlot<F>().load(loadsHost(), std::forward<Args>(args)...);
    w.showInFront();
}

} // namespace

std::function<void()> Grunden::windowOpener(const MainMenuEntry &entry) {
    // The windows built so far, by the name the menu table gives them.
    const std::map<std::string_view, std::function<void()>> openers = {
        {"Spcialesign", [] { showSpcialesign(popt().Language()); }},
        {"OptionForm", [] { showOptionForm(); }},
        {"Uval_calc", [] { showUval_calc(project(), constructionGlobals().BuildingDialogValues); }},
        {"Uvalplatta", [] { showUvalplatta(project(), constructionGlobals().BuildingDialogValues, 0); }},
        {"UM", [] { showUM(); }},
        {"UserClimate", [] { showUserClimate(climate(), programRun().Work, popt().Language()); }},
        {"StandardClimateFiles",
         [] { showStandardClimateFiles(popt().Language(), climateHost().dataRoot()); }},
        {"KlomatTemperaturer", [] { showLoadsWindow<KlomatTemperaturer>(); }},
        {"MonthCutOffs", [] { showLoadsWindow<MonthCutOffs>(MonthCutOffs::Context{}); }},
        {"Sollastfordelning", [this] { showSollastfordelning(this); }},
        {"PerList",
         [this] {
             PerList::Context context;
             // The list keeps the main window disabled while it is open.
             context.setMainWindowEnabled = [this](bool on) { setEnabled(on); };
             context.afterRun = [this] { unsetCursor(); };
             windowSlot<PerList>().load(loadsHost(), context).open();
         }},
        {"LastFileEdit", [this] { showLastFileEdit(this, [this] { fillRecentFiles(); }); }},
        {"FileIDShow", [this] { showFileIDShow(this); }},
        {"ManualSaveandStore", [this] { showManualSaveandStore(this); }},
        {"Byggnad", [] { showByggnad(); }},
        {"BerInreTyngd", [] { showBerInreTyngd(); }},
        {"WinList", [] { showWinList(); }},
        {"ControlledArea", [] { showControlledArea(); }},
        {"Calc_ReturnAir",
         [this] {
             // The air-system editor and the system dialog hand their boxes here once they exist.
             ReturnAirTargets targets;
             targets.setProject = [](int d, float e) { project().Qe_Verkningsgrad(d) = e; };
             targets.projectChanged = [] { StampDateTime(); };
             showCalc_ReturnAir(std::move(targets), this);
         }},
        {"WindCalculation_II",
         [this] {
             const Project &p = project();
             WindCalculation_II::Context c;
             c.volume = p.Qe_VOLYM;
             c.floorArea = p.Qe_Totalyta;
             c.floorsAboveGround = p.Qe_Floor(3);
             for (int i = 0; i <= 3; ++i)
                 c.partArea[static_cast<size_t>(i)] = p.Qe_Wall(i, 0);
             c.partArea[4] = p.Qe_Roof(0);
             c.partArea[5] = p.Qe_Base(0);
             c.swedish = swedish();
             c.transfer = [](const LeakageTransfer &t) {
                 Project &q = project();
                 q.Qe_Leaking = t.leaking;
                 q.Qe_Leaking2 = t.leaking2;
                 q.Qe_Leakfakt = t.factor;
                 StampDateTime();
                 if (const auto &run = mainWindowState().calculation.recalculate)
                     run();
             };
             showWindCalculation_II(std::move(c), this);
         }},
        {"HVAC_ShowAirFlow",
         [this] {
             showHVAC_ShowAirFlow(
                 [] {
                     const EngineState &e = calculationRun().engine();
                     const Project &p = project();
                     HVAC_ShowAirFlow::Source s;
                     s.flow = [&e](int column, int c) {
                         return e.tables.AirFlowByClass[column % 2 + 1][column / 2 + 1][c];
                     };
                     s.temperature = [&e](int part, int c) { return e.climate.TempOfClass[part][c]; };
                     s.classMin = e.climate.TempClassMin[0];
                     s.classMax = e.climate.TempClassMax[0];
                     s.split = p.HotWaterWeekdayHolidaySplit == 1 || p.AirWeekdayHolidaySplit == 1 ||
                               p.UserWeekdayHolidaySplit == 1;
                     return s;
                 },
                 this);
         }},
        {"HumInAir", [this] { showHumInAir(climate().HumTable, this); }},
        {"LatentCool",
         [this] {
             if (ClimateClass *c = climate().ProjectClimate.get())
                 showLatentCool(
                     c->Fuktkompensering, [] { StampDateTime(); }, this);
         }},
        {"ShowData", [this] { showShowData(showDataSource(calculationRun().engine()), this); }},
        {"AverageFlow",
         [this] { showAverageFlow(calculationRun().engine().dayTables.AverageFlowData, this); }},
    };
    const auto found = openers.find(entry.window);
    return found == openers.end() ? std::function<void()>() : found->second;
}

std::function<void()> Grunden::commandFor(const MainMenuEntry &e) {
    if (e.waitsFor != 0)
        return {};
    switch (e.command) {
    case MenuCommand::OpenWindow:
        return windowOpener(e);
    case MenuCommand::DumpProjectVariables:
        return [this] {
            try {
                DumpProjectVariables();
            } catch (const std::exception &error) {
                showMessage(error.what());
            }
        };
    case MenuCommand::Exit:
        // The close asks to save (ExitCommand) and may keep the window open.
        return [this] { close(); };
    case MenuCommand::NewFromTemplate:
        return [k = e.argument] { NewFromTemplateCommand(k); };
    case MenuCommand::Open:
        return [this] {
            OpenCommand();
            fillRecentFiles();
        };
    case MenuCommand::Reopen:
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
        return [] { SaveBatchFile(); };
    case MenuCommand::RestoreBackup:
        return [n = e.argument] { RestoreBackUp(n); };
    case MenuCommand::HorizonEditor:
        return [this] { showHorizonEditor(this); };
    case MenuCommand::RemoveHorizon:
        return [] { removeDetailedHorizon(); };
    case MenuCommand::BuildingDialog:
        // The envelope by numbers; the drawing editor is not built, so a drawn envelope is shown in the
        // building dialog's summary.
        return [] { showBygg_kon(); };
    case MenuCommand::InputByNumbers:
    case MenuCommand::InputByDrawing:
        return [this, drawing = e.command == MenuCommand::InputByDrawing] {
            project().BuildingInputGraphic = drawing ? 1 : 0;
            setChecked("MNUBuilding_kon_sel_graf", drawing);
            setChecked("MNUBuilding_kon_sel_num", !drawing);
        };
    case MenuCommand::NumericalPresentation:
        return [] {
            std::int16_t &mode = popt().NumericalPresentation;
            mode = mode != 0 ? 0 : 1;
        };
    case MenuCommand::EditCopy:
        return [] { EditClipboardCommand(static_cast<int>(EditCommand::Copy)); };
    case MenuCommand::EditCut:
        return [] { EditClipboardCommand(static_cast<int>(EditCommand::Cut)); };
    case MenuCommand::EditPaste:
        return [] { EditClipboardCommand(static_cast<int>(EditCommand::Paste)); };
    case MenuCommand::EditClear:
        return [] { EditClipboardCommand(static_cast<int>(EditCommand::Clear)); };
    case MenuCommand::Recalculate:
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
        return [] { showResultsWindow().ViewEnergyStapleSelect_Click(); };
    case MenuCommand::PowerBars:
        return [] { showResultsWindow().ViewPowerStapleSelect_Click(); };
    case MenuCommand::ResultsCopyToExcel:
        return [] { showResultsWindow().CopyToExcel_Click(); };
    case MenuCommand::ResultsPrint:
        return [] { showResultsWindow().Print_Click(); };
    case MenuCommand::ResultsCopyToFile:
        return [] { showResultsWindow().CopyResToFile_Click(); };
    case MenuCommand::ResultsResize:
        return [] { showResultsWindow().Form_Resize(); };
    case MenuCommand::DurationDiagram:
        return [type = static_cast<std::int16_t>(e.argument)] { showResultsWindow().showDurationKind(type); };
    case MenuCommand::FlowDuration:
        return [] { showResultsWindow().TypeOfDurSel_Click(4, true); };
    case MenuCommand::HeatGeneration:
        return [] { showResultsWindow().ViewSystemSelect_Click(); };
    case MenuCommand::QuickButtons:
        return [this] {
            ResultsWindow &w = showResultsWindow();
            const bool shown = !w.showButton();
            setChecked("MNUDispFast", shown);
            w.setShowButton(shown);
        };
    case MenuCommand::ResultsInFigures:
        return [this] { setChecked("MNUHelp_ShowResInSiff", showResultsWindow().ShowResInSiff()); };
    case MenuCommand::HotWater:
        return [] { OpenHotWaterDialog(project(), projectHotWater()); };
    case MenuCommand::Calculator:
        return [this] { startCalculator(); };
    case MenuCommand::Manual:
        return [this] { openManual(); };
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
                showMessage((swedish() ? "Kan inte öppna projektfilen " : "Cannot open the project file ") +
                            file);
        };
    case MenuCommand::UnloadStartWindow:
        return [] {
            if (MainWindowControls *c = mainWindowState().controls.get())
                c->unloadStartWindow();
        };
    default:
        return {};
    }
}

void Grunden::startCalculator() {
    // The desktop's calculator, whichever of the common ones is installed.
    for (const char *program :
         {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty() && startProgram(path))
            return;
    }
    showMessage(swedish() ? "Det finns inget miniräknarprogram installerat."
                          : "No calculator program is installed.");
}

void Grunden::openManual() {
    // The manual lies in the program folder; its name's letter case may differ.
    const QDir folder(toQString(popt().GetAdress().Program().Dir));
    QString manual = folder.filePath("qel_manual.PDF");
    for (const QFileInfo &f : folder.entryInfoList(QDir::Files))
        if (f.fileName().compare("qel_manual.pdf", Qt::CaseInsensitive) == 0)
            manual = f.absoluteFilePath();
    if (QFileInfo::exists(manual) && openDocument(QUrl::fromLocalFile(manual)))
        return;
    const Language &lang = popt().Language();
    showMessage(lang.Strings(239) + "\n" + lang.Strings(240) + "\n" + lang.Strings(241));
}

} // namespace qel
