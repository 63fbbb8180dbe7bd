#pragma once
// The welcome panel: how results are presented (four choices, each a view pair and layout mode of the
// results window) and how the building is entered, with the option to use the choice at the next start.
// Until a presentation is chosen the main window's menus stay locked.
#include "results/results_window_state.h"

#include <cstdint>
#include <string_view>

namespace qel {

class ProgramSettings;

// WelcomeState: where the panel stands.
inline constexpr std::int32_t kWelcomeStarting = 1;         // the start window runs
inline constexpr std::int32_t kWelcomeFromMenu = 899;       // opened from the View menu
inline constexpr std::int32_t kWelcomeWaiting = 900;        // shown at start, nothing chosen yet
inline constexpr std::int32_t kWelcomeChosen = 1001;        // a presentation was chosen
inline constexpr std::int32_t kWelcomeStoredApplied = 1002; // the stored choice was applied unasked

inline constexpr int kWelcomePresentations = 4;

// The panel's own variables.
struct WelcomePanelState {
    std::int16_t GoOn = 0; // 1 once a presentation was chosen
    int selectedPresentation = 0;
    int selectedInput = 0; // 0 numbers, 1 drawing
    bool useAtNextStart = false;
};

struct WelcomeLoad {
    bool panelStays = true;            // false: the stored choice was applied, the panel closes
    std::optional<WelcomeView> chosen; // the view applied at load
};
// Loading the panel (the caller has locked the menus): with the stored choice to be used, it is applied
// at once; otherwise the panel preselects the stored presentation and input mode.
WelcomeLoad LoadWelcomePanel(WelcomePanelState &panel, ProgramSettings &settings, std::int32_t &WelcomeState);

// A click on an input mode only marks it; it is stored with the next presentation choice.
void ChooseWelcomeInputMode(WelcomePanelState &panel, int index);

// The choice (index 0 to 3): the view pair, the flag and the input mode go into the settings, GoOn becomes
// 1. The caller then frees the menus, activates the results window in the view returned and closes the
// panel. Nothing for an index outside 0 to 3.
std::optional<WelcomeView> ChooseWelcomePresentation(WelcomePanelState &panel, int index,
                                                     ProgramSettings &settings, std::int32_t &WelcomeState,
                                                     bool atLoad = false);

// The main window's menu entry that help button index (0 to 4) runs: U-value calculation, economic
// evaluation, window properties, ground transmission, hot-water consumption. Empty outside 0 to 4.
std::string_view WelcomeHelpCommand(int index);

// The frame of choices on the panel, in twips: right of the background picture's 11760 and below its
// 5775 when there is room, else against the right and bottom edges.
struct WelcomeLayout {
    double frameLeft = 0;
    double frameTop = 0;
    double pictureWidth = 0;
    double pictureHeight = 0;
};
WelcomeLayout LayOutWelcome(double panelWidth, double panelHeight, double frameWidth, double frameHeight);

} // namespace qel
