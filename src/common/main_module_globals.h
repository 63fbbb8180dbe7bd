#pragma once
// The main module's variables: what start-up gives its first values and what the main window, the results
// window, the diagrams and the calculation share. One instance lives in the program state.
//
// A few of these are project values (Qe_Totalyta, RoomTypeOption, Qe_FlowSort) or belong to windows not
// built yet (StartState, DiagramType of the main and start windows; ShownDayType of the results window;
// Pv_DayPart of the calculation driver); they stay here until their owners hold them.
#include "common/program_state.h"
#include "platform/offset_array.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qel {

struct MainModuleGlobals {
    // ---- Start window and main window
    std::int16_t StartState = 0;     // 0 while the program starts
    std::int16_t DiagramType = 0;    // duration-diagram kind of the main window's diagram menu (0 at start)
    std::int16_t ProgramYear = 2012; // the program's edition year
    // The caption of the start window's progress label (VadSker); empty while there is no start window.
    std::function<void(const std::string &)> setStartProgress;

    // ---- Input changes
    std::int16_t DataChanged = 0; // True (-1) when input changed and is not yet recorded
    double Pv_ChangeTime = 0;     // stamp YYMMDDhhnnss of the last recorded input change

    // ---- Results window and its duration diagrams
    std::int16_t ShownDayType = 1; // 1 weekday, 2 holiday
    std::int16_t ResultsWindowOpen = 0;
    std::int16_t ResultsViewSwitch = 0;
    std::int16_t Pv_DayPart = 1; // day part being drawn: 1 or 2
    std::int16_t Effskala = 0;   // upper end of the diagrams' power axis, W/m²

    // ---- Values start-up sets (the program initialisation)
    vb::OffsetArray<float, 0, 2> HotWaterEnergyFactor{}; // by day type
    std::int16_t AutoAnalysRunning = 0;
    std::int16_t HvacMenuYear = 0;
    std::int16_t AnalysRunning = 0;
    vb::OffsetArray<float, 0, 100> TotalAnalysFaktor{};
    // (part 0..10, month 0..12): operating days; month 0 is the year
    vb::OffsetArray<vb::OffsetArray<float, 0, 12>, 0, 10> MonthRunDays{};
    vb::OffsetArray<float, 0, 3> BalanceViewSetting{};
    std::int16_t ViewStoredHeat = 0;
    std::int16_t ShowDuduZuzoTemp = 0;
    float ParamStudyFactor1 = 0, ParamStudyFactor2 = 0, ParamStudyFactor3 = 0, ParamStudyFactor4 = 0;
    std::int16_t ParamDuduZuzoActive = 0, ParamStudyActive = 0, CurvesAsBars = 0, AdvanceUser = 0;
    vb::OffsetArray<vb::OffsetArray<float, 0, 5>, 0, 3> SolLastArray{};
    std::string ReportSpecialSign;
    std::int16_t RoomTypeOption = 0;
    vb::OffsetArray<std::int16_t, 0, 5> Qe_FlowSort{};
    // Device names of the installed printers in enumeration order, at most 513 (indices 0..512).
    std::vector<std::string> PrinterList;
    std::int16_t DefaultPrinterIndex = 0;
    vb::OffsetArray<std::string, 0, 3> SpecialValueCaption{};
    vb::OffsetArray<std::string, 1, 5> RoomTypeDefaultName{};
    float Kv_MarkReflektion = 0;
    float DefvalAccumulator = 0;
    vb::OffsetArray<float, 0, 12> UAByDirection{};
    std::int16_t CurrentRoomType = 0;
    std::int16_t Bygg_konActive = 0;
    float Qe_Totalyta = 0;       // heated floor area, m²
    float WorkSupplyAirTemp = 0; // °C
    vb::OffsetArray<std::int16_t, 0, 4> Pl_stdkomp{};
    float Lv_FlyttTemp = 0; // °C
    vb::OffsetArray<float, 0, 5> HeavinessFactors{};
    float SfpFlowDefault1 = 0, SfpFlowDefault2 = 0, SfpFlowDefault3 = 0;
    // (system type 0..9, group 0..5, item 0..6); groups 2 and 3 are the supply and exhaust fans
    vb::OffsetArray<vb::OffsetArray<vb::OffsetArray<float, 0, 6>, 0, 5>, 0, 9> SystemTypeDefaults{};
    // Heaviness breakpoints of the mass model with its own time constant, ascending.
    float MassModelLimit0 = 0, MassModelLimit1 = 0, MassModelLimit2 = 0;
};

inline MainModuleGlobals &mainModule() {
    return state().get<MainModuleGlobals>();
}

// While the program starts (StartState 0) the start window's progress label shows the text.
void showStartProgress(const std::string &text);
// The same with language text n.
void showStartProgressText(int n);
// Passes the message loop once, when there is one.
void yieldToMessageLoop();

} // namespace qel
