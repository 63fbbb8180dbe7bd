#pragma once
// The windows the start-up sequence shows: the start window `Present` and the main window `Grunden`.
// The sequence is core code and never waits on a widget itself; it hands each window plain values and
// takes plain answers back. The program implements this with Qt; tests answer from a script.
//
// Messages and questions go through the program's Prompt, the open dialog of the "open a project" choice
// through the project file host; neither is part of this interface.
#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace qel {

// Everything the start window shows that the sequence decides. Each call of showStartWindow passes the
// whole view; the window applies what differs from the last one.
struct StartWindowView {
    // The window's outer size, twips. The file-information panel `Message` covers its inner area; its
    // label `MessageText` sits at 200,200 with the panel's inner width - 400 and height 3375.
    static constexpr int kWidthTwips = 12990;
    static constexpr int kHeightTwips = 5775;

    // Centred on the screen (CenterForm mode 0) and shown; false while the sequence prepares it.
    bool visible = false;

    // The caption label `VadSker` of the information panel `Panel3D1` (also the initialisation's
    // progress texts).
    std::string progressText;
    // `pip`(1) filled green (colour value 65280).
    bool progressMarked = false;

    // `NewVersionX`(0) and (1).
    std::string versionCaption;
    // `Released`: its caption and left edge, twips; its width is the inner width of `Vram` minus the left
    // edge.
    std::string releasedCaption;
    int releasedLeftTwips = 0;

    // The choices `TextIn`(0..2): the names of the three start templates.
    std::array<std::string, 3> templateNames{};
    // The choice `TextIn`(6), restore the latest backup: shown only when the backup folder holds a
    // "*.qel" file.
    bool restoreLatestVisible = false;

    // `SekvesHide`, shown from the start menu on.
    bool menuBackgroundVisible = false;
    // `Panel3D1`: hidden while the start menu is shown.
    bool infoPanelVisible = true;
    // The instruction `DERST`(0) and the check box `DERSTCheck` are shown (the start menu).
    bool instructionsVisible = false;
    // `DERSTCheck` ("do not show this menu at start-up") is ticked.
    bool skipMenuTicked = false;
    // The step label `Label2Programstart_step_2`.
    bool stepLabelVisible = false;
    std::string stepLabelText;
};

// The start menu's wait (the labels are set in this order while it waits).
struct StartMenuWait {
    // The one-second timer `TimerBase` started at this time: the menu is not offered before
    // timerStarted + 1 s. Measured on the program's clock.
    std::chrono::system_clock::time_point timerStarted;
    // The step label while waiting for the timer (text 4355 & " II:2745").
    std::string timerText;
    // Once the timer has fired: `Panel3D1` hidden, `DERST`(0) and `DERSTCheck` shown, the label shows
    // menuText (" II:4341"), the message loop runs once, then choiceText (" III:6339").
    std::string menuText;
    std::string choiceText;
};

// The user's answer to the start menu.
struct StartChoice {
    // The start type (`SelType`): 2 after a click on a choice; 0 when the user ended the program
    // instead (`ShutDown`, or the window closed).
    std::int16_t SelType = 0;
    // The clicked item (`SetMode`): 0 to 6, `TextIn`, `EnergiPic` or `ImaBackg` of that index.
    std::int16_t SetMode = 0;
    // `DERSTCheck` at the moment of the choice.
    bool skipMenuTicked = false;
    bool ended() const { return SelType == 0; }
};

class StartSequenceWindows {
public:
    virtual ~StartSequenceWindows() = default;

    // ---- The start window `Present`

    // Creates the window on the first call and applies the view; later calls update it. Lets the message
    // loop run once, so the change is seen.
    virtual void showStartWindow(const StartWindowView &view) = 0;

    // The screen the start window is on, in twips (ScreenWidthTwips, ScreenHeightTwips).
    struct ScreenTwips {
        float width = 0;
        float height = 0;
    };
    virtual ScreenTwips screenSizeTwips() = 0;

    // The opening picture `MyFront` shrinks away: for h from the inner height down to 1 in steps of
    // -100 twips its size becomes h / inner height of the inner area, the message loop running once a
    // step; then it is hidden.
    virtual void shrinkOpeningPicture() = 0;

    // Offers the start menu and waits, letting the message loop run, for the timer and then for a
    // choice. The window ignores the events that would unload it while it waits; `ShutDown` and a
    // close of the window answer with SelType 0.
    virtual StartChoice waitForStartChoice(const StartMenuWait &wait) = 0;

    // Unloads the start window (the tick of the main window's timer `grunTimer`, the recent-project
    // command). Nothing when it is not loaded.
    virtual void closeStartWindow() = 0;

    // The file-information panel `Message` that the start window lends the project reader: the text goes
    // into `MessageText`, `Go` becomes 0 and the panel covers the window. Its "Ok" sets `Go` to 1 and
    // hides it. A window that cannot show the panel releases the wait at once.
    virtual void showFileInformation(const std::string &text) { (void)text; }
    // `Go` is 1: the user pressed "Ok", or the window is gone.
    virtual bool fileInformationReleased() { return true; }
    virtual void hideFileInformation() {}

    // ---- The main window `Grunden`

    // The recent-project command `MNUFile_last_Click`(index): unloads the start window, asks to save
    // unsaved changes, opens the entry, calculates twice, activates the project and applies the
    // presentation mode.
    virtual void reopenRecentProject(std::int16_t index) = 0;

    // The end of the start: `quiting_face` set (closing the main window now runs its Exit command), the
    // main window made visible.
    virtual void showMainWindow() = 0;

    // The end of the sequence: the main window's 100 ms timer `grunTimer` is started; its tick unloads
    // the start window.
    virtual void startGrunTimer() = 0;

    // After a command-line project could not be opened: the results window's caption becomes the
    // project title and the main window's mouse pointer returns to the default.
    virtual void showProjectTitle(const std::string &ProjectTitle) = 0;
};

} // namespace qel
