#pragma once
// The main module's variables: what start-up gives its first values and what the main window, the results
// window, the diagrams and the calculation share. One instance lives in the program state.
//
// Those the project model already holds (Qe_Totalyta, Kv_MarkReflektion, Pl_stdkomp, Lv_FlyttTemp,
// Qe_FlowSort, MonthRunDays, DataChanged, Pv_ChangeTime, and StartState, ProgramYear, Pv_DayPart and the
// room-type default names of ProjectGlobals) live there; StartState is also reachable here. DiagramType of
// the main window and ShownDayType of the results window stay here until those windows hold them.
#include "platform/offset_array.h"
#include "project/project_model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qel {

struct MainModuleGlobals {
    // ---- Main window and start window
    // 0 while the program starts; the same variable as ProjectGlobals' (one value under both names).
    std::int16_t &StartState;
    std::int16_t DiagramType = 0; // duration-diagram kind of the main window's diagram menu (0 at start)
    // Where the welcome panel stands (startup/welcome_choice.h): 1 while the start window runs, 899 opened
    // from the View menu, 900 waiting at start, 1001 chosen, 1002 the stored choice applied.
    std::int32_t WelcomeState = 0;

    // ---- Results window and its duration diagrams
    std::int16_t ShownDayType = 1; // 1 weekday, 2 holiday
    std::int16_t ResultsWindowOpen = 0;
    std::int16_t ResultsViewSwitch = 0;
    std::int16_t Effskala = 0;                                // upper end of the diagrams' power axis, W/m²
    std::int16_t Axelstart = 0;                               // start of the power axis, % of the scale
    std::int16_t ShowGraphInfoMenu = 0, ShowIndoorMaxMin = 0; // options of the diagrams, 0 or 1

    // ---- Values start-up sets (the program initialisation)
    vb::OffsetArray<float, 0, 2> HotWaterEnergyFactor{}; // by day type
    std::int16_t AutoAnalysRunning = 0;
    std::int16_t HvacMenuYear = 0;
    std::int16_t AnalysRunning = 0;
    vb::OffsetArray<float, 0, 100> TotalAnalysFaktor{};
    // The balance views for the program run, never saved: 0 day part, 1 and 2 the temperature range
    // (°C), 3 the fictive temperature (°C), 4 not used, 5 the unit list index.
    vb::OffsetArray<float, 0, 5> BalanceViewSetting{};
    std::int16_t ViewStoredHeat = 0;
    std::int16_t ShowDuduZuzoTemp = 0;
    // Set by the command window's "DEBUG" (-1) and "NO DEBUG" (0); never saved. The main window shows the
    // report generator's entry only while it is set.
    std::int16_t DebugFlag = 0;
    // The debug-flag window's diagram switches, 0 or 1; 0 is the colour line of the temperature diagram.
    vb::OffsetArray<std::int16_t, 0, 30> DiagramDebugFlags{};
    float ParamStudyFactor1 = 0, ParamStudyFactor2 = 0, ParamStudyFactor3 = 0, ParamStudyFactor4 = 0;
    std::int16_t ParamDuduZuzoActive = 0, ParamStudyActive = 0, CurvesAsBars = 0, AdvanceUser = 0;
    std::string ReportSpecialSign;
    std::int16_t RoomTypeOption = 0;
    // Device names of the installed printers in enumeration order, at most 513 (indices 0..512).
    std::vector<std::string> PrinterList;
    std::int16_t DefaultPrinterIndex = 0;
    // The list is made when something first prints or chooses a printer (ListPrintersWhenNeeded).
    bool PrintersListed = false;
    vb::OffsetArray<std::string, 0, 3> SpecialValueCaption{};
    float DefvalAccumulator = 0;
    vb::OffsetArray<float, 0, 12> UAByDirection{};
    std::int16_t CurrentRoomType = 0;
    std::int16_t Bygg_konActive = 0;
    float WorkSupplyAirTemp = 0; // °C
    vb::OffsetArray<float, 0, 5> HeavinessFactors{};
    float SfpFlowDefault1 = 0, SfpFlowDefault2 = 0, SfpFlowDefault3 = 0;
    // (system type 0..9, group 0..5, item 0..6); groups 2 and 3 are the supply and exhaust fans
    vb::OffsetArray<vb::OffsetArray<vb::OffsetArray<float, 0, 6>, 0, 5>, 0, 9> SystemTypeDefaults{};
    // Heaviness breakpoints of the mass model with its own time constant, ascending.
    float MassModelLimit0 = 0, MassModelLimit1 = 0, MassModelLimit2 = 0;

    explicit MainModuleGlobals(ProjectGlobals &project);
    MainModuleGlobals(const MainModuleGlobals &) = delete;
    MainModuleGlobals &operator=(const MainModuleGlobals &) = delete;
};

MainModuleGlobals &mainModule();

// Whether the program is starting: StartState 0.
bool programStarting();
// While the program starts the start window's progress label shows the text.
void showStartProgress(const std::string &text);
// The same with language text n.
void showStartProgressText(int n);
// Passes the message loop once, when there is one.
void yieldToMessageLoop();

} // namespace qel
