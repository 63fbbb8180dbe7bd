#pragma once
// The start window while the start-up runs: the choice of how to begin (items 0 to 6), the one-second
// delay before the choices are offered, the file-information panel's close flag, the colours of the
// choice items under the mouse, and what each of the window's events does. The start-up polls the
// variables; the window's handlers only set them.
#include <array>
#include <cstdint>
#include <string>

namespace qel {

inline constexpr int kStartChoices = 7;
inline constexpr int kResetChoice = 5;
inline constexpr int kRestoreLatestChoice = 6;

// The public variables of the start window.
struct StartWindowVariables {
    std::int16_t SelType = 0;    // 0 until the user chose; a choice sets 2
    std::int16_t TimerBaseV = 0; // 1 once the one-second timer fired
    std::int16_t SetMode = 0;    // the item chosen, 0 to 6
    std::int16_t Go = 0;         // 1 when the file-information panel may close
};

// A click on choice item index (its text, or the picture or image of items 0 and 4).
void ChooseStart(StartWindowVariables &v, int index);

// What a choice means for the start.
enum class StartChoiceAction { Template, LastSaved, OpenProject, Reset, RestoreLatestBackup };
struct StartItem {
    StartChoiceAction action = StartChoiceAction::OpenProject;
    int templateNumber = 0; // 1 to 3 for Template
};
StartItem StartItemOf(std::int16_t SetMode);

// Background colours of the items as 0xRRGGBB, with the mouse over item hovered (-1 none): items 0 to 4
// light blue and white under the mouse, the reset item light blue always, the backup item red and dark
// red under the mouse.
std::array<std::uint32_t, kStartChoices> StartChoiceColours(int hovered);

// The window's events and what they do.
enum class StartWindowEvent {
    KeyPress,        // any key
    BackgroundPress, // a mouse button on the window's background
    InfoPanelClick,  // a click or press on Panel3D1, VadSker or the panel's other labels
    FrontClick,      // the opening picture
    ShutDownClick,
    MessageOkClick, // the file-information panel's Ok
    Close,          // the window's close button
};
enum class StartWindowReaction {
    Ignore,
    UnloadWindow, // the start window goes away
    HideFront,
    ClosePanel, // Go = 1 and the panel hides
    EndProgram, // at once, nothing saved
};
// While the start-up runs, the events that would unload the window are ignored, so that no start is cut
// short half made; closing the window ends the program as the ShutDown button does.
StartWindowReaction ReactToStartEvent(StartWindowEvent event, bool startupRunning);

} // namespace qel
