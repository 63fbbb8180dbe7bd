// What the program gives its windows, pages, analyses and runs: every context built by the program's own
// function after a default project was opened and calculated, each required member checked to be given.
#include "batch/document_case_engine.h"
#include "batch/forms/batch_window.h"
#include "batch/forms/change_results.h"
#include "batch/forms/study_window.h"
#include "batch/forms/total_analys.h"
#include "batch/forms/total_analys_reset.h"
#include "climate/climate_class.h"
#include "climate/climate_globals.h"
#include "common/program_services.h"
#include "compliance/forms/bbr_text12.h"
#include "construction/construction_globals.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/spec_window.h"
#include "economy/economi_class.h"
#include "economy/forms/ekonomi.h"
#include "economy/forms/multi_calcyl.h"
#include "engine/document_run.h"
#include "engine/run_driver.h"
#include "heatsupply/primar_energi.h"
#include "hotwater/forms/hot_water_dialog_inputs.h"
#include "hvac/forms/hvac_show_air_flow.h"
#include "hvac/forms/hvac_windows_state.h"
#include "hvac/forms/v_cav.h"
#include "loads/forms/power_sche.h"
#include "platform/qt/form_controls.h"
#include "printing/form_header_number.h"
#include "printing/forms/optional_blankett.h"
#include "printing/forms/printview.h"
#include "printing/report_print_pages.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "reports/data_container.h"
#include "reports/forms/report_generate.h"
#include "results/balance_charts.h"
#include "results/forms/balance_window_common.h"
#include "results/forms/copy_graph_form.h"
#include "results/forms/energy_distribution_window.h"
#include "results/forms/indoor_run_tables.h"
#include "results/forms/month_data_source.h"
#include "results/forms/option_res.h"
#include "results/forms/result_co_energy.h"
#include "results/forms/result_co_op.h"
#include "results/forms/results_window.h"
#include "results/forms/show_pattern.h"
#include "results/forms/solar_graph.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "shading/sol_last_data.h"
#include "startup/calculation_run.h"
#include "startup/global_objects.h"
#include "startup/heat_supply_state.h"
#include "startup/main_module_globals.h"
#include "startup/open_project_files.h"
#include "startup/program_loads_host.h"
#include "startup/program_state.h"
#include "startup/result_diagrams.h"
#include "startup/solar_load_program.h"
#include "startup/user_loads_program.h"
#include "support/qt_calculated_program.h"
#include "support/scripted_prompt.h"
#include "tools/forms/notes.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_building_dialog.h"
#include "ui/forms/program_co_run.h"
#include "ui/forms/program_compliance.h"
#include "ui/forms/program_construction_windows.h"
#include "ui/forms/program_economy.h"
#include "ui/forms/program_export.h"
#include "ui/forms/program_loads_windows.h"
#include "ui/forms/program_option_res.h"
#include "ui/forms/program_print.h"
#include "ui/forms/program_print_pages.h"
#include "ui/forms/program_report_generate.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_study.h"
#include "ui/forms/program_total_analys.h"
#include "ui/forms/program_window_contexts.h"
#include "ui/forms/windows_state_access.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

template <class T> struct IsFunction : std::false_type {};
template <class R, class... A> struct IsFunction<std::function<R(A...)>> : std::true_type {};

// Whether a member holds something: a callback set, a pointer to something.
template <class T> bool given(const T &member) {
    if constexpr (IsFunction<T>::value || std::is_pointer_v<T>)
        return static_cast<bool>(member);
    else
        return static_cast<bool>(member); // shared_ptr, unique_ptr
}

// The members left empty, "Struct.member", over every project.
class Seams {
public:
    template <class T> void required(const char *type, const char *member, const T &value) {
        if (!given(value))
            empty_.insert(std::string(type) + "." + member);
    }
    // A value member at a placeholder default where the program has the real value.
    void placeholder(const char *type, const char *member, bool atPlaceholder) {
        if (atPlaceholder)
            empty_.insert(std::string(type) + "." + member);
    }
    // The context gives the wrong object or its behaviour has the wrong effect.
    void wrong(const char *type, const char *member, bool isWrong) {
        if (isWrong)
            empty_.insert(std::string(type) + "." + member + " (wrong)");
    }
    const std::set<std::string> &empty() const { return empty_; }

private:
    std::set<std::string> empty_;
};

#define REQUIRED(seams, Type, c, member) (seams).required(#Type, #member, (c).member)

// Seams another change gives their inputs; each is removed here as that change lands.
const std::set<std::string> &stillOpenOwnedByAnotherChange() {
    static const std::set<std::string> open = {};
    return open;
}

// Prices apart and a name of its own, so that a mixed-up energy or an empty frame shows.
void priceApart(qel::Project &p, const std::filesystem::path &folder) {
    p.EnergyCost0 = 0.5f;
    p.EnergyCost1 = 1.25f;
    p.Ps_AktuelProjectFile = (folder / "Seams office.qel").string();
}

// What the economy window's context gets wrong against the open project p after its run, by member: the
// window opened on it shows the run's priced energy, its frame prints the project's name, and its refresh
// recalculates the program's economy pair.
std::set<std::string> economyFaults(const qel::EkonomiContext &c, qel::Project &p) {
    std::set<std::string> faults;
    const auto wrong = [&faults](const char *member, bool isWrong) {
        if (isWrong)
            faults.insert(member);
    };
    wrong("project", &c.project != &p);
    wrong("settings", &c.settings != &qel::popt());
    // The run's priced energy: the store's delivered heat and electricity over the project's floor.
    qel::ResultStore *store = qel::programResultStore();
    if (!store) {
        faults.insert("run (no result store)");
        return faults;
    }
    qel::ResultatClass &r = store->Resultat();
    const double heatKWh = (r.TotalHeat().Ene(1) + r.TotalHeat().Ene(2)) * p.Qe_Totalyta / 1000.0;
    const double elKWh = (r.ElTotal().Ene(1) + r.ElTotal().Ene(2)) * p.Qe_Totalyta / 1000.0;
    {
        qel::Ekonomi w(c);
        w.show(); // the figures as the window opens
        const auto cost = [&w](const char *name) {
            return w.findChild<QLabel *>(QString::fromLatin1(name))->text().toDouble();
        };
        wrong("run.heat", std::abs(cost("kostnad_0") - heatKWh * p.EnergyCost0) > 1.5);
        wrong("run.electrical", std::abs(cost("kostnad_1") - elKWh * p.EnergyCost1) > 1.5);
    }
    wrong("frameInputs", qel::PrintFormHeaderNumber(3, 0, 0, c.frameInputs().headerTexts) !=
                             std::filesystem::path(p.Ps_AktuelProjectFile).filename().string());
    qel::EconomiClass *economy = qel::globalObjects().Economy.get();
    if (!economy) {
        faults.insert("refreshPair (no economy pair)");
        return faults;
    }
    economy->HeatEnergy = -1;
    c.refreshPair();
    wrong("refreshPair", std::abs(economy->HeatEnergy - heatKWh) > 0.01 * heatKWh + 1);
    return faults;
}

class ProgramSeams : public qeltest::CalculatedProgram {
protected:
    void checkEveryContext(Seams &s) {
        {
            qel::Project &p = qel::project();
            priceApart(p, root.path());
            for (const std::string &fault : economyFaults(qel::programEkonomiContext(), p))
                s.wrong("EkonomiContext", fault.c_str(), true);
        }
        {
            const qel::V_VAL::Context c = qel::programSystemDialogContext();
            // Its objects and behaviours are required by type; what is checked is that they are the
            // program's.
            s.wrong("V_VAL::Context", "project", &c.project != &qel::project());
            s.wrong("V_VAL::Context", "schedules", &c.schedules != &qel::popt().GS());
            s.wrong("V_VAL::Context", "dayType", &c.dayType != &qel::USERDAY_I());
            s.wrong("V_VAL::Context", "language", &c.language != &qel::popt().Language());
            s.wrong("V_VAL::Context", "showNoSystem", &c.showNoSystem != &qel::popt().ShowNoClimateSystem);
            s.wrong("V_VAL::Context", "prompt", &c.services.prompt() != &qel::currentPrompt());
            // The design flow the dialog stores is the one the editor finds for the project as it stands.
            const qel::Project &p = qel::project();
            const float editors =
                c.designFlow(1, p.Qe_Systemval(1), p.Qe_SupplyAirFlow_Max(1), p.Lv_MaxTillatenTemp(1, 1), 12);
            s.wrong("V_VAL::Context", "airFlow", c.airFlow(1, 12) != editors);
        }
        {
            QWidget mainWindow;
            const qel::SetIndata::Context c = qel::programInputHelpContext(&mainWindow);
            s.wrong("SetIndata::Context", "host", &c.host != &qel::programInputHelp());
            // Its behaviours are required by type; what is checked is that they reach the main window.
            s.placeholder("SetIndata::Context", "windows", c.windows.empty());
            s.placeholder("SetIndata::Context", "activities", c.activities.empty());
            c.setMainWindowEnabled(false);
            s.wrong("SetIndata::Context", "setMainWindowEnabled", mainWindow.isEnabled());
        }
        {
            const qel::Schema_Viewer::Context c = qel::programScheduleOverviewContext();
            s.placeholder("Schema_Viewer::Context", "deleteQuestion", c.deleteQuestion.empty());
            s.wrong("Schema_Viewer::Context", "programGroup", &c.programGroup() != &qel::popt().GS());
        }
        {
            QWidget mainWindow;
            const qel::PerList::Context c = qel::programPerListContext(&mainWindow);
            // Required by type; what is checked is that they reach the program's.
            c.setMainWindowEnabled(false);
            s.wrong("PerList::Context", "setMainWindowEnabled", mainWindow.isEnabled());
            s.wrong("PerList::Context", "strings", c.strings(2289) != qel::popt().Language().Strings(2289));
        }
        {
            const qel::MonthCutOffs::Context c = qel::programMonthCutOffsContext();
            // Required by type; what is checked is that they read the program's.
            s.wrong("MonthCutOffs::Context", "strings",
                    c.strings(2289).empty() || c.strings(2289) != qel::popt().Language().Strings(2289));
        }
        {
            const qel::EasyInputContext c = qel::programEasyInputContext();
            s.wrong("EasyInputContext", "project", &c.project() != &qel::project());
            s.wrong("EasyInputContext", "language", &c.language != &qel::popt().Language());
        }
        {
            qel::Project &p = qel::project();
            const qel::WindCalculation_II::Context c = qel::programWindCalculationContext();
            s.wrong("WindCalculation_II::Context", "language", &c.language != &qel::popt().Language());
            s.wrong("WindCalculation_II::Context", "floorArea", c.floorArea != p.Qe_Totalyta);
            s.wrong("WindCalculation_II::Context", "volume", c.volume != p.Qe_VOLYM);
            s.wrong("WindCalculation_II::Context", "windows", &c.windows != &qel::hvacWindows());
            // The leakage goes into the open project.
            const float before = p.Qe_Leaking;
            c.transfer({before + 0.25f, p.Qe_Leaking2, p.Qe_Leakfakt});
            s.wrong("WindCalculation_II::Context", "transfer", p.Qe_Leaking != before + 0.25f);
            p.Qe_Leaking = before;
        }
        {
            // The building horizon's dialogs: the project climate's latitude, and typed factors into the
            // open project's window group.
            QWidget mainWindow;
            qel::Project &p = qel::project();
            const qel::HorizontalShading::Context c = qel::programHorizonContext(&mainWindow);
            REQUIRED(s, HorizontalShading::Context, c, optionalPutToProgram);
            REQUIRED(s, HorizontalShading::Context, c, optionalSwitchToSimple);
            s.wrong("HorizontalShading::Context", "collectors", c.collectors());
            // The printout's job runs on the program's settings, its frame on the open project's header.
            s.wrong("HorizontalShading::Context", "settings", &c.settings != &qel::popt());
            s.wrong("HorizontalShading::Context", "frameInputs",
                    qel::PrintFormHeaderNumber(3, 0, 0, c.frameInputs().headerTexts) !=
                        std::filesystem::path(p.Ps_AktuelProjectFile).filename().string());
            if (const qel::ClimateClass *climate = qel::climate().ProjectClimate.get())
                s.wrong("HorizontalShading::Context", "latitude", c.latitude != climate->Latitude);
            if (c.optionalPutToProgram) {
                const float before = p.Qe_ShadeFaktorDiff(2, 1);
                c.optionalPutToProgram(2, 0.5f, 0.5f, 0.5f, 0.375f);
                s.wrong("HorizontalShading::Context", "putToProgram", p.Qe_ShadeFaktorDiff(2, 1) != 0.375f);
                p.Qe_ShadeFaktorDiff(2, 1) = before;
            }
        }
        {
            const qel::ClimateData2::Actions c = qel::programClimateData2Context();
            s.wrong("ClimateData2::Actions", "optionalLibrary", c.optionalLibrary != qel::popt().Climate());
        }
        {
            qel::Project &p = qel::project();
            const qel::ReturnAirTargets c = qel::programReturnAirContext();
            // With no system dialog open, the efficiency goes into the open project.
            s.wrong("ReturnAirTargets", "systemDialogOpen", c.systemDialogOpen());
            const float before = p.Qe_Verkningsgrad(1);
            c.setProject(1, 0.625f);
            s.wrong("ReturnAirTargets", "setProject", p.Qe_Verkningsgrad(1) != 0.625f);
            p.Qe_Verkningsgrad(1) = before;
        }
        {
            const qel::EngineState &e = qel::calculationRun().engine();
            const qel::HVAC_ShowAirFlow::Source c = qel::programShowAirFlowContext();
            s.wrong("HVAC_ShowAirFlow::Source", "classMin", c.classMin != e.climate.TempClassMin[0]);
            s.wrong("HVAC_ShowAirFlow::Source", "classMax", c.classMax != e.climate.TempClassMax[0]);
            // Column 3 is the holiday night: day type 2, day part 2.
            const int k = (e.climate.TempClassMin[0] + e.climate.TempClassMax[0]) / 2;
            s.wrong("HVAC_ShowAirFlow::Source", "flow", c.flow(3, k) != e.tables.AirFlowByClass[2][2][k]);
            s.wrong("HVAC_ShowAirFlow::Source", "temperature",
                    c.temperature(2, k) != e.climate.TempOfClass[2][k]);
        }
        {
            auto group = std::make_shared<qel::ShemaGrupp>();
            const qel::ScheduleEditorProgram program = qel::programScheduleEditor();
            const qel::ScheduleEditorContext c =
                qel::programScheduleEditorContext(std::make_shared<qel::ScheduleEditorOpener>(), group);
            // The opener and the group are required by type; the group is the one the opener edits.
            s.wrong("ScheduleEditorContext", "group", c.group.shared() != group);
            // The schedule editor's title of a persons schedule, in the settings' language; the texts and
            // the translation are required by type.
            s.wrong("ScheduleEditorContext", "strings",
                    c.strings(2289).empty() || c.strings(2289) != qel::popt().Language().Strings(2289));
        }
        {
            const qel::ComplianceWindowContext c = qel::programComplianceContext();
            REQUIRED(s, ComplianceWindowContext, c, optionalPrintSettings);
            s.placeholder("ComplianceWindowContext", "result", c.result() == nullptr);
        }
        {
            const qel::IndoorTempSources c = qel::programIndoorTempSources();
            s.wrong("IndoorTempSources", "settings", &c.settings != &qel::popt());
            s.wrong("IndoorTempSources", "project", &c.project != &qel::project());
            s.placeholder("IndoorTempSources", "tables", !c.tables().has_value());
        }
        {
            const qel::StudyWindowContext c = qel::programStudyContext(qel::StudyWindow::Kind::Building);
            s.wrong("StudyWindowContext", "language", &c.language != &qel::popt().Language());
        }
        {
            const qel::TotalAnalysContext c = qel::programTotalAnalysContext(1);
            s.wrong("TotalAnalysContext", "settings", &c.settings != &qel::popt());
            s.placeholder("TotalAnalysContext", "threads", c.threads != 1);
        }
        {
            // The case engine of the analysis and the study: the libraries and the climate they hand it,
            // the program's texts, clock, booking, steps and hot-water classes; the measures' step is the
            // analysis's own.
            const qel::RunLibraries libraries{qel::heat::PrimEnergy(), qel::solLastData().SolLastArray};
            const qel::RunClimate climate = qel::runClimateOf(qel::climate());
            int asked = 0;
            const qel::DocumentCaseServices c =
                qel::programDocumentCaseServices(libraries, [&](const qel::ProjectDocument &) {
                    ++asked;
                    return climate;
                });
            s.wrong("DocumentCaseServices", "libraries", &c.libraries != &libraries);
            (void)c.climateOf(qel::openDocument());
            s.wrong("DocumentCaseServices", "climateOf", asked != 1);
            s.wrong("DocumentCaseServices", "texts", &c.texts != &qel::globalObjects().resultTexts);
            s.wrong("DocumentCaseServices", "clock", &c.clock != &qel::currentClock());
            const qel::RunShowOptions shown = qel::programRunShowOptions();
            s.wrong("DocumentCaseServices", "show",
                    c.show.ViewStoredHeat != shown.ViewStoredHeat || c.show.ResDecimals != shown.ResDecimals);
            s.wrong("DocumentCaseServices", "steps", c.steps != &qel::calculationRun().runSteps());
            s.wrong("DocumentCaseServices", "hotWaterClimate",
                    c.hotWaterClimate != &qel::hotWaterClimate(qel::hotWaterGlobals()));
            s.wrong("DocumentCaseServices", "optionalApply",
                    static_cast<bool>(c.optionalApply) || static_cast<bool>(c.optionalApplyAlone));
        }
        {
            const qel::TotalAnalysResetContext c = qel::programResetContext(nullptr);
            s.wrong("TotalAnalysResetContext", "analysis",
                    &c.analysis() != &qel::projectObjects().CurrentTotalAnalys);
        }
        {
            const qel::BatchWindowContext c = qel::programBatchContext();
            s.wrong("BatchWindowContext", "project", &c.project != &qel::project());
        }
        {
            const qel::ChangeResultsContext c = qel::programChangeResultsContextOfCurrentRun();
            s.wrong("ChangeResultsContext", "project", &c.project != &qel::project());
        }
        {
            const qel::ResultCoOpContext c = qel::programResultCoOpContext(std::nullopt);
            // Its behaviours are required by type; the language and settings are the program's own.
            s.wrong("ResultCoOpContext", "language", &c.language != &qel::popt().Language());
            s.wrong("ResultCoOpContext", "popt", &c.popt != &qel::popt());
        }
        {
            const qel::ResultCoEnergyContext c =
                qel::programResultCoEnergyContext(qel::heat::HeatSupply(), qel::project().Qe_Totalyta);
            // Its inputs are required by type; the library, language and settings are the program's own.
            s.wrong("ResultCoEnergyContext", "heatSupply", &c.heatSupply != &qel::heat::HeatSupply());
            s.wrong("ResultCoEnergyContext", "library", &c.library != &qel::heat::PrimEnergy());
            s.wrong("ResultCoEnergyContext", "language", &c.language != &qel::popt().Language());
            s.wrong("ResultCoEnergyContext", "settings", &c.settings != &qel::popt());
        }
        {
            const qel::ResultsSource c = qel::programResultsSource();
            // The result and texts are required by type; both, and the language, are the program's own.
            s.wrong("ResultsSource", "Resultat", &c.Resultat != &qel::programResultStore()->Resultat());
            s.wrong("ResultsSource", "texts", &c.texts != &qel::programResultStore()->texts());
            s.wrong("ResultsSource", "optionalLanguage", c.optionalLanguage != &qel::popt().Language());
            REQUIRED(s, ResultsSource, c, heatSupplyChart);
        }
        {
            const qel::OptionResHost c = qel::programOptionResHost();
            // Its behaviours are required by type; the language is the settings' own.
            s.wrong("OptionResHost", "language", &c.language != &qel::popt().Language());
        }
        {
            const qel::ReportGenerateHost c = qel::programReportGenerateHost();
            // Its behaviours are required by type; the language is the settings' own.
            s.wrong("ReportGenerateHost", "language", &c.language != &qel::popt().Language());
            s.wrong("ReportGenerateHost", "reportsFolder",
                    c.reportsFolder != std::filesystem::path(qel::popt().GetAdress().Reports().Dir));
        }
        {
            const qel::EnergyDistributionContext c = qel::programEnergyDistributionContext();
            // Its behaviours are required by type; the language and settings are the program's own.
            s.wrong("EnergyDistributionContext", "language", &c.language != &qel::popt().Language());
            s.wrong("EnergyDistributionContext", "popt", &c.popt != &qel::popt());
        }
        {
            const qel::CopyGraphContext c = qel::programCopyGraphContext([](bool) {});
            // Its behaviours are required by type; the settings are the program's own.
            s.wrong("CopyGraphContext", "settings", &c.settings != &qel::popt());
        }
        {
            const qel::InputExportContext c = qel::programInputExportContext([](bool) {});
            s.placeholder("InputExportContext", "climateName", c.climateName.empty());
            s.placeholder("InputExportContext", "yearText", c.yearText.empty());
        }
        {
            const qel::CurveExportContext c = qel::programCurveExportContext([](bool) {});
            REQUIRED(s, CurveExportContext, c, tables);
            if (c.tables)
                s.placeholder("CurveExportContext", "tables",
                              c.tables->FloorArea() != qel::project().Qe_Totalyta ||
                                  c.tables->TempClassMax() <= c.tables->TempClassMin());
            s.placeholder("CurveExportContext", "list",
                          c.list.unitCount != qel::heat::HeatSupply().NrOfUnits);
        }
        {
            const qel::NotesContext c = qel::programNotesContext();
            s.wrong("NotesContext", "project", &c.project != &qel::project());
            s.wrong("NotesContext", "language", &c.language != &qel::popt().Language());
            s.wrong("NotesContext", "printing.settings", &c.printing.settings != &qel::popt());
        }
        {
            const qel::MultiCalcylContext c = qel::programMultiCalcylContext();
            s.wrong("MultiCalcylContext", "language", &c.language != &qel::popt().Language());
            s.wrong("MultiCalcylContext", "popt", &c.popt != &qel::popt());
            s.wrong("MultiCalcylContext", "lifeCycle",
                    &c.lifeCycle.get() != qel::globalObjects().MultiCalkylData.get());
            s.wrong("MultiCalcylContext", "runFigures",
                    c.runFigures().heatedArea != qel::project().Qe_Totalyta);
        }
        {
            const qel::ShowPatternInputs c = qel::programShowPatternInputs()();
            s.wrong("ShowPatternInputs", "current",
                    &c.current != &qel::calculationRun().engine().patternPhases);
            REQUIRED(s, ShowPatternInputs, c, source);
            const qel::SolarGraphInputs g = qel::programSolarGraphInputs()();
            REQUIRED(s, SolarGraphInputs, g, source);
            s.wrong("SolarGraphInputs", "settings", &g.settings != &qel::popt());
        }
        {
            const qel::MonthDataSource c = qel::programMonthDataSource();
            // The formatter and the settings are required by type; the settings are the program's own.
            s.wrong("MonthDataSource", "printSettings", &c.printSettings != &qel::popt());
        }
        {
            // The context the day and temperature windows open with, their switch buttons included.
            const qel::BalanceViewContext c = qel::programBalanceViewContext();
            s.wrong("BalanceViewContext", "settings", &c.settings != &qel::mainModule().BalanceViewSetting);
            s.placeholder("BalanceViewContext", "run", !c.run().has_value());
        }
        for (const qel::BalanceWindowContext &c :
             {qel::programEnergyBalanceContext(), qel::programEnergyBalanceMonthContext()}) {
            s.wrong("BalanceWindowContext", "language", &c.language != &qel::popt().Language());
            s.wrong("BalanceWindowContext", "popt", &c.popt != &qel::popt());
            s.placeholder("BalanceWindowContext", "store", c.store() == nullptr);
        }
        {
            // Its behaviours are required by type; what is checked is that its objects are the program's.
            const qel::HotWaterDialogInputs c = qel::programHotWaterInputs();
            s.wrong("HotWaterDialogInputs", "language", &c.language != &qel::popt().Language());
            s.wrong("HotWaterDialogInputs", "host", &c.host() != qel::hotWaterGlobals().host.get());
            s.wrong("HotWaterDialogInputs", "climate",
                    &c.climate() != &qel::hotWaterClimate(qel::hotWaterGlobals()));
        }
        {
            const qel::ConstructionCalculators c = qel::programConstructionCalculators();
            // Required by type; what is checked is that its objects are the program's.
            s.wrong("ConstructionCalculators", "project", &c.project != &qel::project());
            s.wrong("ConstructionCalculators", "buildingValues",
                    &c.buildingValues != &qel::constructionGlobals().BuildingDialogValues);
            s.wrong("ConstructionCalculators", "slabSettings", &c.slabSettings != &qel::popt().UvalBase());
            {
                // The construction window's shading dialog: the open project's climate limits, asking
                // through the prompt its opener gives.
                qeltest::ScriptedPrompt asker;
                const qel::Project &p = qel::project();
                const qel::SolSkPar::ProgramContext d = c.solarShade(asker);
                s.wrong("SolSkPar::Context", "prompt", &d.services.prompt() != &asker);
                s.wrong("SolSkPar::Context", "climateLow", d.climateLow != p.SolSkParA(1));
                s.wrong("SolSkPar::Context", "climateHigh", d.climateHigh != p.SolSkParB(1));
                s.wrong("SolSkPar::Context", "text",
                        d.text(1144).empty() || d.text(1144) != qel::popt().Language().Strings(1144));
            }
        }
        {
            const qel::WinListProgram c = qel::programWinList();
            // Required by type; what is checked is that its objects are the program's.
            s.wrong("WinListProgram", "language", &c.language != &qel::popt().Language());
            s.wrong("WinListProgram", "buildingCopies",
                    &c.buildingCopies != &qel::constructionGlobals().BuildingDialogValues);
        }
        {
            const qel::AirEditorProgram c = qel::programAirEditorProgram();
            // Required by type; what is checked is that they read the program's.
            s.wrong("AirEditorProgram", "language", &c.language != &qel::popt().Language());
            s.wrong("AirEditorProgram", "advancedUser",
                    c.advancedUser() != (qel::mainModule().AdvanceUser != 0));
            s.wrong("AirEditorProgram", "programYear", c.programYear() != qel::projectGlobals().ProgramYear);
            s.wrong("AirEditorProgram", "windows", &c.windows != &qel::hvacWindows());
            s.wrong("AirEditorProgram", "help.box", &c.help.box != &qel::hvacWindows().helpInfoBox());
        }
        {
            const qel::BlankettHost c = qel::programBlankettHost();
            // Required by type; what is checked is that they are the program's and read its catalogue.
            const qel::reports::DataContainer catalogue;
            s.wrong("BlankettHost", "layout", &c.layout != &qel::popt().pageHeader());
            s.wrong("BlankettHost", "variableName", c.variableName(1) != catalogue.Name(1));
            s.wrong("BlankettHost", "variableKind",
                    c.variableKind(1) != static_cast<int>(catalogue.ActValue(1)));
        }
        {
            const qel::AirFlowProfileRuns c = qel::programAirFlowProfileRuns();
            s.wrong("AirFlowProfileRuns", "analysing",
                    c.analysing() != (qel::mainModule().AutoAnalysRunning != 0));
        }
        {
            qel::ProgramPrintPages pages;
            const qel::ReportPrintSources &c = pages.sources();
            REQUIRED(s, ReportPrintSources, c, optionalResultat);
            s.placeholder("ReportPrintSources", "archLines", c.archLines.empty());
            s.placeholder("ReportPrintSources", "services", !c.services.has_value());
            // The window pages are an interface the compiler holds whole; what it gives must be there.
            qel::ProgramWindowPrintPages w;
            s.placeholder("WindowPrintPages", "lastRun", w.lastRun() == nullptr);
            const qel::PrintviewContext v = qel::programPrintviewContext(pages, [](const QStringList &) {});
            s.wrong("PrintviewContext", "pages", &v.pages != &pages);
        }
        {
            // Opened as the menu opens it, the building dialog shows the open project's floor area, holds
            // the envelope dialogs' mode while it is open, and its OK marks the results stale.
            qel::Project &p = qel::project();
            const qel::BuildingDialogProgram c = qel::programBuildingDialogContext();
            s.wrong("BuildingDialogProgram", "project", &c.project != &p);
            s.wrong("BuildingDialogProgram", "constructionHost",
                    &c.constructionHost != &qel::constructionHost());
            qel::projectGlobals().ResultsRefresh = 0;
            qel::Bygg_kon &w = qel::showBygg_kon(c);
            const double shownArea =
                qel::NumValue(w.ctl<plat::TextBox>("totyta")->text().toStdString(), c.services);
            s.wrong("BuildingDialogProgram", "project.Qe_Totalyta",
                    std::abs(shownArea - p.Qe_Totalyta) > 0.05);
            s.wrong("BuildingDialogProgram", "setEnvelopeDialogMode", qel::popt().UvalBase().Mode != 2);
            w.ok_Click();
            QApplication::processEvents();
            s.wrong("BuildingDialogProgram", "closed",
                    qel::openBygg_kon(qel::constructionWindows()) != nullptr);
            s.wrong("BuildingDialogProgram", "setEnvelopeDialogMode", qel::popt().UvalBase().Mode != 0);
            s.wrong("BuildingDialogProgram", "resultsStale", qel::projectGlobals().ResultsRefresh != 1);
        }
        {
            const qel::ControlledAreaProgram c = qel::programControlledAreaContext();
            s.placeholder("ControlledAreaProgram", "lastRun", c.lastRun() == nullptr);
        }
        {
            const qel::UserLoadsProgram c = qel::openProjectUserLoads();
            // Required by type; what is checked is that they are the program's.
            s.wrong("UserLoadsProgram", "project", &c.project != &qel::project());
            s.wrong("UserLoadsProgram", "checkAnswer", &c.checkAnswer != &qel::projectGlobals().OkFormAnswer);
        }
        {
            const qel::SolarLoadProgram c = qel::openProjectSolarLoadProgram();
            REQUIRED(s, SolarLoadProgram, c, lastRun);
        }
        {
            auto *loads = dynamic_cast<qel::ProgramLoadsHost *>(qel::state().project.loads.host.get());
            ASSERT_NE(loads, nullptr); // its run is required by type
        }
        {
            // The program's own run and the runs of documents book by the same options.
            qel::withOpenProjectInputs([&](const qel::RunInputs &in) {
                const qel::RunShowOptions shown = qel::programRunShowOptions();
                s.placeholder("RunTargets", "show",
                              in.resultOptions.ViewStoredHeat != shown.ViewStoredHeat ||
                                  in.resultOptions.ResDecimals != shown.ResDecimals);
                s.placeholder("RunTargets", "show.ViewStoredHeat",
                              in.resultOptions.ViewStoredHeat != qel::mainModule().ViewStoredHeat);
            });
        }
    }
};

TEST_F(ProgramSeams, EveryContextTheProgramBuildsHoldsWhatItsUserNeeds) {
    Seams seams;
    for (std::int16_t kind = 0; kind <= 3; ++kind) {
        SCOPED_TRACE("default project " + std::to_string(kind));
        qel::NewProject(kind);
        for (int r = 0; r < 2; ++r)
            ASSERT_NE(qel::CalculateOpenProject({.startedFrom = "test"}).status, qel::RunStatus::Failed);
        checkEveryContext(seams);
        ASSERT_FALSE(HasFatalFailure());
    }
    const std::set<std::string> &owned = stillOpenOwnedByAnotherChange();
    for (const std::string &member : seams.empty())
        EXPECT_TRUE(owned.contains(member)) << member << " is left empty or at a placeholder";
    for (const std::string &member : owned)
        EXPECT_TRUE(seams.empty().contains(member))
            << member << " is given now: take it off the list of seams still open";
}

// The economy seam's check, proven on faults planted in the context its builder gives: each is found, and
// the builder's own context passes.
TEST_F(ProgramSeams, TheEconomyCheckFindsEachPlantedFault) {
    qel::NewProject(0);
    ASSERT_NE(qel::CalculateOpenProject({.startedFrom = "test"}).status, qel::RunStatus::Failed);
    qel::Project &p = qel::project();
    priceApart(p, root.path());
    const qel::EkonomiContext built = qel::programEkonomiContext();
    EXPECT_EQ(economyFaults(built, p), std::set<std::string>{});
    qel::ResultStore *store = qel::programResultStore();
    ASSERT_NE(store, nullptr);
    const auto fresh = std::make_unique<qel::Project>();
    // A reference member cannot be re-seated: the blank project goes into a context of its own.
    const auto onAFreshProject = [&] {
        return qel::EkonomiContext{.project = *fresh,
                                   .settings = built.settings,
                                   .run = built.run,
                                   .coolingDay = built.coolingDay,
                                   .stamp = built.stamp,
                                   .refreshPair = built.refreshPair,
                                   .frameInputs = built.frameInputs,
                                   .services = built.services,
                                   .print = built.print,
                                   .desktop = built.desktop};
    };
    struct Plant {
        const char *name;
        std::function<qel::EkonomiContext()> planted;
        const char *found;
    };
    const auto plant = [&](auto change) {
        return [&built, change] {
            qel::EkonomiContext c = built;
            change(c);
            return c;
        };
    };
    const std::vector<Plant> plants = {
        {"a fresh project", onAFreshProject, "project"},
        {"a refresh that does nothing", plant([](qel::EkonomiContext &c) { c.refreshPair = [] {}; }),
         "refreshPair"},
        {"an empty page frame",
         plant([](qel::EkonomiContext &c) { c.frameInputs = [] { return qel::PageFrameInputs{}; }; }),
         "frameInputs"},
        {"a floor area of 1",
         plant([store](qel::EkonomiContext &c) { c.run = qel::EnergiesOfRun(store->Resultat(), 1); }),
         "run.heat"},
        {"heat read as electricity", plant([](qel::EkonomiContext &c) { c.run.electrical = c.run.heat; }),
         "run.electrical"},
    };
    for (const Plant &planted : plants) {
        SCOPED_TRACE(planted.name);
        const std::set<std::string> faults = economyFaults(planted.planted(), p);
        EXPECT_TRUE(faults.contains(planted.found)) << "not found: " << planted.found;
    }
    // The plants touched no state the next check reads: the builder's context still passes.
    EXPECT_EQ(economyFaults(qel::programEkonomiContext(), p), std::set<std::string>{});
}

} // namespace
