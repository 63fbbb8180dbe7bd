/*
 * Moves the welcome choice between the panel, the stored settings and WelcomeState. Loading fills
 * the panel from the settings and, when the stored choice is to be used, goes through the same
 * function as a click on a presentation. That function alone writes the settings; a click on an
 * input mode changes only the panel.
 */
#include "startup/welcome_choice.h"

#include "settings/program_settings.h"

#include <algorithm>

namespace qel {

namespace {

constexpr double kPictureWidth = 11760; // twips
constexpr double kPictureHeight = 5775; // twips

// Centres the frame in the room past the reserved length, or sets it against the far edge when
// that room is missing. With frame 4000 and reserved 11760, a panel of 20000 gives 13880 and one
// of 15000 gives 11000. A frame larger than the panel starts at 0.
double placeAlong(double panel, double frame, double reserved) {
    if (frame + reserved >= panel)
        return panel > frame ? panel - frame : 0;
    return (panel - frame - reserved) / 2 + reserved;
}

} // namespace

WelcomeLoad LoadWelcomePanel(WelcomePanelState &panel, ProgramSettings &settings,
                             std::int32_t &WelcomeState) {
    panel.GoOn = 0;
    // Only states below 899 become waiting; opened from the menu, or with a choice already made,
    // the state is kept.
    if (WelcomeState < kWelcomeFromMenu)
        WelcomeState = kWelcomeWaiting;
    panel.selectedPresentation = WelcomeChoiceOf(settings.Precentation_Mode_G, settings.Precentation_Mode_D);
    panel.selectedInput = settings.Indata_Mode == 1 ? 1 : 0;
    panel.useAtNextStart = settings.Precentation_Mode_Select == 1;
    WelcomeLoad load;
    if (panel.useAtNextStart) {
        // The panel's fields must be filled before this call, which writes selectedInput and
        // useAtNextStart back into the settings.
        load.chosen =
            ChooseWelcomePresentation(panel, panel.selectedPresentation, settings, WelcomeState, true);
        load.panelStays = false;
    }
    return load;
}

void ChooseWelcomeInputMode(WelcomePanelState &panel, int index) {
    if (index == 0 || index == 1)
        panel.selectedInput = index;
}

std::optional<WelcomeView> ChooseWelcomePresentation(WelcomePanelState &panel, int index,
                                                     ProgramSettings &settings, std::int32_t &WelcomeState,
                                                     bool atLoad) {
    // An unknown index returns before the panel, the settings or the state is touched.
    const std::optional<WelcomeView> view = WelcomePresentation(index);
    if (!view)
        return std::nullopt;
    panel.selectedPresentation = index;
    WelcomeState = atLoad ? kWelcomeStoredApplied : kWelcomeChosen;
    settings.Precentation_Mode_G = view->Precentation_Mode_G;
    settings.Precentation_Mode_D = view->Precentation_Mode_D;
    settings.Precentation_Mode_Select = panel.useAtNextStart ? 1 : 0;
    settings.Indata_Mode = panel.selectedInput;
    panel.GoOn = 1;
    return view;
}

std::string_view WelcomeHelpCommand(int index) {
    static constexpr std::string_view commands[] = {"MNUEdit_Ucalc", "MNUEkonomiF", "MNUEdit_wincalc",
                                                    "MNUEdit_UcalcBase", "MNUQtvv"};
    return index >= 0 && index < 5 ? commands[index] : std::string_view();
}

WelcomeLayout LayOutWelcome(double panelWidth, double panelHeight, double frameWidth, double frameHeight) {
    WelcomeLayout l;
    l.frameLeft = placeAlong(panelWidth, frameWidth, kPictureWidth);
    l.frameTop = placeAlong(panelHeight, frameHeight, kPictureHeight);
    l.pictureWidth = std::max(panelWidth, 0.0);
    l.pictureHeight = l.pictureWidth / 3;
    return l;
}

} // namespace qel
