/*
 * Takes the program from its settings to an open default project in a fixed sequence of steps,
 * each wrapped in run(), which turns an exception into a reported problem. The Handling value
 * decides what follows: A ends InitProgram, while B, C and D let the next step go ahead. Later
 * steps lean on earlier ones: the model objects must exist before the libraries are read, and the
 * libraries before the default heater and project are set. The outcome is kept in initProgram(),
 * which is reset at the start of each run. Printers are left for the first caller that needs them.
 */
#include "startup/init_program.h"
#include "construction/construction_globals.h"
#include "construction/material.h"
#include "project/default_projects.h"
#include "shading/sol_last_data.h"
#include "startup/material_library_file.h"

#include "engine/project_activation.h"
#include "startup/calculation_run.h"

#include "climate/climate_globals.h"
#include "climate/climate_lib.h"
#include "common/date_text_utils.h"
#include "common/helper_services.h"
#include "common/text_no.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/user_messages.h"
#include "startup/data_libraries.h"
#include "startup/decimal_sign_check.h"
#include "startup/global_objects.h"
#include "startup/heat_plant_start.h"
#include "startup/heat_supply_state.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/open_project_files.h"
#include "startup/program_climate_host.h"
#include "startup/program_prompt.h"

#include <exception>

namespace qel {

namespace {

// Names after the 513th are dropped, and a default printer among them is not recorded.
constexpr int kMostPrinters = 513; // indices 0..512

std::string text(int n) {
    return popt().Language().Strings(n);
}

// A failure while the objects are created ends the initialisation (the start window goes on).
struct StopInitialisation {};

// The message is stored before the dialog opens, so the problem list already holds it while the
// user is being asked.
void report(const std::string &message, MsgIcon icon = MsgIcon::None, const std::string &title = {}) {
    initProgram().problems.push_back(message);
    askUser(message, MsgButtons::OK, icon, title);
}

// Runs one step; a failure is reported in the manner of the step's part of the start-up.
enum class Handling { A, B, C, D };

// Only exceptions derived from std::exception are caught. StopInitialisation is deliberately not
// one of them: thrown for handling A, it passes through to the catch in InitProgram. For B, C and
// D the function returns normally, and the caller cannot see from it that the step failed.
template <class Step> void run(Handling handling, Step &&step) {
    try {
        step();
    } catch (const std::exception &e) {
        switch (handling) {
        case Handling::A:
            report(std::string("Error in starting program in QELmodule:InitProgram (") + e.what() + ")");
            throw StopInitialisation{};
        case Handling::B:
            report(std::string(
                       "Error in starting program and searching for printers in QELmodule:InitProgram (") +
                   e.what() + ")");
            break;
        case Handling::C:
            report(e.what(), MsgIcon::Exclamation, text(TextNo(1444)));
            break;
        case Handling::D:
            report(std::string("Error ") + e.what());
            break;
        }
    }
}

void notAvailable(const char *what) {
    initProgram().notAvailable.push_back(what);
}

void setStartValues() {
    MainModuleGlobals &m = mainModule();
    // Ascending, as the calculation compares the building's heaviness against them in this order.
    m.MassModelLimit0 = 0;
    m.MassModelLimit1 = 250;
    m.MassModelLimit2 = 50000;

    // The divisions are done in double and then narrowed: about 0.114, 0.274 and 0.192.
    m.HotWaterEnergyFactor[0] = static_cast<float>(1 / 8.76);
    m.HotWaterEnergyFactor[1] = static_cast<float>(1 / 3.65);
    m.HotWaterEnergyFactor[2] = static_cast<float>(1 / 5.21);
    m.AutoAnalysRunning = vb::vbFalse;
    m.HvacMenuYear = 2012;
    CreateGlobalAnalysisObjects();
    m.AnalysRunning = vb::vbFalse;
    m.TotalAnalysFaktor.fill(1.0f);
    Project &p = project();
    // Fills 13 months by 11 parts, 143 entries, each part starting with the full length of its
    // month. Index 0 is passed to DaysInMonth too, so that function has to accept month 0.
    for (int month = 0; month <= 12; ++month)
        for (int part = 0; part <= 10; ++part)
            p.MonthRunDays(part, month) = DaysInMonth(static_cast<std::int16_t>(month));
    SetHotWaterStartValues();
    m.BalanceViewSetting[0] = 0;
    m.BalanceViewSetting[1] = -25;
    m.BalanceViewSetting[2] = 25;
    m.BalanceViewSetting[3] = 25;
    m.BalanceViewSetting[4] = 0;
    m.BalanceViewSetting[5] = 0;
    m.ViewStoredHeat = 1;
    m.ShowDuduZuzoTemp = 0;
    m.ParamStudyFactor1 = m.ParamStudyFactor2 = m.ParamStudyFactor3 = m.ParamStudyFactor4 = 1.0f;
    m.ParamDuduZuzoActive = m.ParamStudyActive = m.CurvesAsBars = m.AdvanceUser = vb::vbFalse;
    for (auto &row : solLastData().SolLastArray)
        row.fill(0);
    m.ResultsViewSwitch = vb::vbTrue;
    m.ReportSpecialSign = "¤";
    m.RoomTypeOption = 0;
}

// Runs under handling A, because the libraries, default tables and default project that follow
// write into these objects. If one creation throws, the ones after it are skipped and the whole
// initialisation ends.
void createObjects() {
    CreateAirFlowSet();
    CreateControlledAreas();
    CreateUmData();
    CreateReportData();
    NewProjectClimate(climate(), climateHost());
    CreateResultSets();
    CreateMultiCalkylData();
    CreateArchFile();
    // A fresh, empty fuel and heater library (its file is read later) and a fresh heat-supply system.
    heat::recreateHeatSupply();
    CreateEconomy();
    CreateEconomyRef();

    MainModuleGlobals &m = mainModule();
    project().Qe_FlowSort(0) = popt().Flowsort(0);
    m.ResultsWindowOpen = vb::vbFalse;
    // Stays 0 if no listed printer turns out to carry the default device's name.
    m.DefaultPrinterIndex = 0;
}

void listPrinters() {
    MainModuleGlobals &m = mainModule();
    m.PrinterList.clear();
    // Fetched into a local first, so an enumeration that throws leaves the list empty, not half
    // filled.
    const PrinterEnumeration printers = initProgram().windows->installedPrinters();
    for (const std::string &name : printers.deviceNames) {
        if (static_cast<int>(m.PrinterList.size()) >= kMostPrinters)
            break;
        // The list's size before the push is the index this name is about to get: with two names
        // already stored, the third gets index 2.
        if (name == printers.defaultDeviceName)
            m.DefaultPrinterIndex = static_cast<std::int16_t>(m.PrinterList.size());
        m.PrinterList.push_back(name);
    }
}

void setWindowTexts() {
    MainModuleGlobals &m = mainModule();
    m.SpecialValueCaption[0] = text(TextNo(340));
    m.SpecialValueCaption[1] = text(TextNo(1165));
    m.SpecialValueCaption[2] = text(TextNo(1166));
    m.SpecialValueCaption[3] = text(TextNo(1167));
    const int roomTypeTexts[] = {TextNo(1169), TextNo(1170), TextNo(1171), TextNo(1172), TextNo(1173)};
    for (int i = 0; i < 5; ++i)
        projectGlobals().DefaultRoomTypeNames[static_cast<size_t>(i)] = text(roomTypeTexts[i]);
}

void setDesignValues() {
    MainModuleGlobals &m = mainModule();
    Project &p = project();
    p.Kv_MarkReflektion = 0;
    m.DefvalAccumulator = 0.05f;
    m.UAByDirection[6] = 1.0f;
    m.UAByDirection[8] = 1.0f;
    m.CurrentRoomType = 1;
    m.Bygg_konActive = 0;
    // Visual Basic's True is -1, and -1 is also the diagram kind of the building temperature, so
    // the field starts on that diagram.
    m.DiagramType = vb::vbTrue;
    p.Qe_Totalyta = 600;
    m.WorkSupplyAirTemp = 16;
}

// Every type from 0 to 9 first gets the same general values, then types 0 and 4 overwrite their
// exceptions. The exceptions must therefore stay after the loop. Columns count from 1; column 0 is
// not written here.
void fillSystemTypeDefaults() {
    auto &t = mainModule().SystemTypeDefaults;
    for (int type = 0; type <= 9; ++type) {
        auto &s = t[type];
        s[0][1] = 0;
        s[0][2] = 5;
        s[0][3] = 35;
        s[1][1] = 25;
        s[1][2] = 5;
        s[1][3] = 0;
        for (int fan : {2, 3}) {
            s[fan][1] = 90; // motor efficiency, %
            s[fan][2] = 90; // fan efficiency, %
            s[fan][3] = 1;  // before the heat exchanger
            s[fan][4] = 0;  // motor in unheated space
        }
    }
    // System type 0: no losses and ideal fans.
    auto &none = t[0];
    // The fan columns 3 and 4 keep the general values 1 and 0; only the two efficiencies rise,
    // from 90 to 100.
    none[0][2] = none[0][3] = 0;
    none[1][1] = none[1][2] = 0;
    for (int fan : {2, 3})
        none[fan][1] = none[fan][2] = 100;
    // System type 4.
    auto &four = t[4];
    // The fans of type 4 keep the general 90 %; in row 1, column 1 goes from 25 to 100 and column
    // 2 from 5 to 0.
    four[0][2] = four[0][3] = 0;
    four[1][1] = 100;
    four[1][2] = 0;
}

void fillDefaultTables() {
    MainModuleGlobals &m = mainModule();
    m.HeavinessFactors[1] = 0.83f;
    m.HeavinessFactors[3] = 0.81f;
    m.HeavinessFactors[4] = 0.72f;
    m.HeavinessFactors[2] = 0.57f;
    m.HeavinessFactors[5] = 0.80f;
    // Needs the zeroed SolLastArray from setStartValues, so this step belongs after it.
    FillSolLastTable(solLastData().SolLastDayShare, solLastData().SolLastArray);
    m.SfpFlowDefault2 = 0;
    m.SfpFlowDefault3 = 0;
    m.SfpFlowDefault1 = -50;
    fillSystemTypeDefaults();
    m.SfpFlowDefault2 = 0;
    m.SfpFlowDefault3 = 0;
    m.SfpFlowDefault1 = -50;
}

// Does nothing once the start phase is over. Yielding to the message loop lets the start window
// repaint the new text before the next long step blocks it.
void progress(int n) {
    if (programStarting()) {
        showStartProgressText(n);
        yieldToMessageLoop();
    }
}

} // namespace

// The kind is narrowed to 16 bits, so it has to fit in that range.
void StartWindows::newProject(int kind) {
    NewProject(static_cast<std::int16_t>(kind));
}

void StartWindows::activateProject() {
    ActivateOpenProject(ActivationFrom::MainWindow, 1, true);
}

void ListPrintersWhenNeeded() {
    MainModuleGlobals &m = mainModule();
    if (m.PrintersListed)
        return;
    // Set before the attempt, so a failing printer system is reported once and not asked again at
    // every call. The next InitProgram clears the flag and allows a new try.
    m.PrintersListed = true;
    run(Handling::B, listPrinters);
}

void InitProgram() {
    InitProgramGlobals &g = initProgram();
    g.problems.clear();
    g.notAvailable.clear();
    // Stays false on each early return below, which is how a caller can tell a stopped start from
    // one that reached the end.
    g.completed = false;
    DataLibraryGlobals &libraries = dataLibraries();
    // A reader that is already installed is kept; this one only fills the gap.
    if (!libraries.readHeatPlantData)
        libraries.readHeatPlantData = readHeatPlantLibrary;

    try {
        // Handling A: values and objects.
        run(Handling::A, setStartValues);
        run(Handling::A, createObjects);
        // The printers are listed when first needed: asking the printing system costs a start that prints
        // nothing more than anything else it does.
        mainModule().PrintersListed = false;
        // Emptied together with the flag, so names from an earlier initialisation cannot be read
        // as current.
        mainModule().PrinterList.clear();
        run(Handling::A, setWindowTexts);
    } catch (const StopInitialisation &) {
        return;
    }

    // Handling C: each failing step is reported and the next one runs.
    run(Handling::C, [] { showStartProgressText(TextNo(1415)); });
    run(Handling::C, CheckDecimalSignAtStart);
    // The decimal-sign step may end in a request to close the program; nothing is loaded after
    // that.
    if (programEndRequested())
        return;
    run(Handling::C, setDesignValues);
    run(Handling::C, [] {
        showStartProgressText(TextNo(1422));
        yieldToMessageLoop();
    });
    run(Handling::C, [] {
        Project &p = project();
        for (int i = 0; i <= 4; ++i)
            p.Pl_stdkomp(i) = vb::vbTrue;
        p.Lv_FlyttTemp = 25;
    });
    run(Handling::C, [] { progress(TextNo(1423)); });
    run(Handling::C, [] {
        // The built-in materials take their names from the language; the library file then adds to them.
        MaterialLib().Initialize(popt().Language());
        // Has to come before the loop below, where LoadMaterialLibrary reads the file.
        installMaterialLibraryReader();
    });
    for (void (*load)() : {LoadWindowLibrary, LoadPeopleLibrary, LoadAuthorityLibrary, LoadMaterialLibrary,
                           LoadHeatPlantData}) {
        // The end request is checked after each library, so a choice to quit during one load is
        // not followed by the remaining ones.
        run(Handling::C, load);
        if (programEndRequested())
            return;
    }
    for (const std::string &library : libraries.librariesWithoutReader)
        notAvailable(library == "Material" ? "LoadMaterialLibrary" : "LoadHeatPlantData");
    run(Handling::C, [] {
        ProgramSettings &s = popt();
        // The settings are copied to the registry only while DontUseReg is 0.
        if (s.DontUseReg == 0)
            s.Transfer_FromTo_Reg("Save", currentClock());
    });
    run(Handling::C, [] {
        ClimateLibClass *library = popt().Climate();
        // Without a climate library the three reference climates are skipped silently, with no
        // problem reported. If one load throws, the ones after it in this step are skipped as
        // well.
        if (!library)
            return;
        ClimateHost &host = climateHost();
        library->LoadAshraeFromFile(host);
        library->LoadEnergyFromFile(host);
        library->LoadAverageYearFromFile(host);
    });
    if (programEndRequested())
        return;
    run(Handling::C, fillDefaultTables);

    // Handling D: every statement on its own.
    run(Handling::D, [] { progress(TextNo(1440)); });
    run(Handling::D, [] { popt().NewStart = vb::vbTrue; });
    // Depends on two earlier steps: createObjects made the heat supply it writes to, and
    // LoadHeatPlantData filled the library it reads. Run earlier, it would take the standard
    // number of an empty library.
    run(Handling::D, SetDefaultHeater);
    // Both calls go through the installed StartWindows, so the windows can replace them. The
    // project has to be built before it is activated, and a failure in building is reported
    // without stopping the activation.
    run(Handling::D, [&g] { g.windows->newProject(0); });
    run(Handling::D, [&g] { g.windows->activateProject(); });
    // With the data in place, the menu's calculation commands run the open project as every other
    // command does.
    MainMenuCalculation &menu = mainWindowState().calculation;
    menu.recalculate = [] { CalculateOpenProject({.startedFrom = "MNU_recalc"}); };
    // Refresh makes two complete runs in a row, the second starting from the state the first one
    // left.
    menu.refresh = [] {
        CalculateOpenProject({.startedFrom = "MNU_emerge"});
        CalculateOpenProject({.startedFrom = "MNU_emerge"});
    };
    // Means that the end was reached, not that all went well: failures under handling C and D
    // still lead here, so problems has to be read too.
    g.completed = true;
}

} // namespace qel
