#pragma once
// After a system file was read into the working set, the system dialog shows the weekday again: which
// type is chosen, which rows and buttons are offered, the temperature texts, the cooling power and the
// design powers; and its memory of both day types follows the loaded values.
#include "common/prompt.h"
#include "common/services.h"
#include "hvac/system_file_copies.h"
#include "project/system_dialog_set.h"

#include <optional>
#include <string>

namespace qel {

struct SystemDialogView {
    int chosenType = 0;                         // the system-type option chosen
    bool editorButton = true;                   // the button that opens the air-handling editor
    bool windowAiring = false;                  // the window-airing button and its help
    bool highestRow = true;                     // the highest-allowed temperature box
    bool coolingEnabled = true;                 // the cooling-requirement check box can be changed
    bool coolingRequired = false;               // its state
    bool heatingRequired = false;               // the heating check box
    bool setpointControlled = false;            // "control by the set point" chosen and its box shown
    bool cooledTypesEnabled = true;             // the VAV and water-cooling options with their help
    std::optional<bool> temperatureDiagramMenu; // the main window's menus; nothing: unchanged
    std::optional<bool> energyHelpMenu;
    std::string lowestDay, highestDay, setPointDay; // the day-part temperature boxes
    std::string coolPower;                          // the highest cooling power box
    std::string designCooling, designHeating, ventilationCooling;
};

// The design powers of the last calculation, W/m² (cooling counts negative, as the results hold it).
struct DesignPowers {
    float cooling1 = 0, cooling2 = 0;
    float heating1 = 0, heating2 = 0;
};

// Brings the dialog and its memory into line with the loaded working set (day type 1 shown). The notices
// go to the prompt: no system and no cooling power (language text 3381), a required highest temperature
// for no system without cooling power (3134, 3135), which then sets the loaded cooling power to 100.
// The loaded value is tested, not the box's earlier text, and the box shows what the file held.
// `projectHighestDay` is the project's highest allowed temperature by day of the weekday.
SystemDialogView SetupAfterSystemFileLoad(SystemFileCopies &ws, SystemDialogMemory &memory,
                                          const DesignPowers &powers, float projectHighestDay,
                                          const Services &services);

} // namespace qel
