#pragma once
// The main window's menu tree as one table: every menu, item and separator in the order the window shows
// them, with its designed caption and state and the command it runs. The main window builds its menu bar
// from it and keeps the designed captions from it; nothing here knows the window.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace qel {

// What choosing an entry does. OpenWindow opens the entry's window; the others are the main window's
// own commands (the argument, where one is needed, is in the entry).
enum class MenuCommand : std::uint8_t {
    Submenu,   // opens its submenu and has no command of its own
    Separator, // a line between items
    Nothing,   // chosen, it does nothing
    OpenWindow,
    DumpProjectVariables,
    NewFromTemplate, // argument: template 1, 2 or 3
    Open,
    Reopen, // the recent-file entry of the element number
    Save,
    SaveAs,
    Batch,
    BatchLoad,
    BatchSave,
    AutoCalc,
    Exit,
    RestoreBackup, // argument: backup 1 (newest) to 3 (oldest)
    StandardPrint,
    ResultsPrint,
    ResultsCopyToFile,
    ResultsCopyToExcel,
    InputByNumbers,
    InputByDrawing,
    NumericalPresentation,
    EditClear,
    EditCut,
    EditCopy,
    EditPaste,
    EditDelete,
    Prices,
    Calculator,
    Recalculate,
    Refresh,
    SiteChoice,
    SiteClimateData,
    HorizonEditor,
    RemoveHorizon,
    SiteInfoDistribution,
    SiteInfoHumidity,
    BuildingDialog,
    HotWater,
    AirSystemFlagList,
    TouchProjectFile,
    ResultsResize,
    PresentationChooser,
    DurationDiagram, // argument: the diagram type, -3 to 3
    FlowDuration,
    EnergyBars,
    PowerBars,
    HeatGeneration,
    QuickButtons,
    ResultsInFigures,
    NotImplemented,
    SpecificEnergy,
    About,
    Manual,
    AuthorityTexts, // argument: -1 the regulations, 0 to 2 the columns of the authority's requirements
    TextNumbersOff,
    UnloadStartWindow,
};

struct MainMenuEntry {
    // 0 a menu of the menu bar, 1 its items, 2 and 3 the items of deeper submenus.
    int level = 0;
    const char *name = "";
    // The element number within a control array; -1 outside one.
    int element = -1;
    // The designed caption: language text `text` when not 0, else the fixed `caption` ("-" a separator).
    int text = 0;
    const char *caption = "";
    // The caption the main window puts on the entry at each activation: language text `activationText`
    // (when not 0) followed by `activationCaption`; none when both are empty.
    int activationText = 0;
    const char *activationCaption = "";
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    // The entry that lists the main window's open child windows.
    bool windowList = false;
    // In the form QKeySequence reads ("F9", "Ctrl+P"); empty for none.
    const char *shortcut = "";
    MenuCommand command = MenuCommand::Nothing;
    int argument = 0;
    // The window the command opens, and whether the command waits until it closes.
    const char *window = "";
    bool modal = false;
    // The subsystem whose window or command is not built yet; 0 when nothing is missing. Such an entry
    // stays disabled until that subsystem's issue enables it.
    int waitsFor = 0;

    bool isSeparator() const { return command == MenuCommand::Separator; }
    bool hasActivationCaption() const { return activationText != 0 || *activationCaption != '\0'; }
};

// The whole tree in window order: a menu is followed by its items, each item by its own items.
std::span<const MainMenuEntry> mainMenuTable();

// The position of the entry's menu in the table; -1 for a menu of the menu bar.
int mainMenuParent(std::size_t position);

// The position of the entry of that name (letter case ignored, as the window's names are) and element;
// -1 when there is none.
int findMainMenuEntry(std::string_view name, int element = -1);

} // namespace qel
