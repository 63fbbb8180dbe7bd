#pragma once
// The start-up sequence's windows on Qt: the start window `Present` with its choices and the main window
// at the end of the start. Waits run the program's message loop until the window's variables say so.
#include "platform/qt/form.h"
#include "startup/startup_sequence_windows.h"
#include "ui/forms/start_window.h"

#include <functional>

namespace qel {

class Grunden;

class QtStartSequenceWindows : public StartSequenceWindows {
public:
    // mainWindow gives the main window, made on its first use (after the settings exist).
    explicit QtStartSequenceWindows(std::function<Grunden &()> mainWindow);
    ~QtStartSequenceWindows() override;

    void showStartWindow(const StartWindowView &view) override;
    ScreenTwips screenSizeTwips() override;
    void shrinkOpeningPicture() override;
    StartChoice waitForStartChoice(const StartMenuWait &wait) override;
    void closeStartWindow() override;
    void showFileInformation(const std::string &text) override;
    bool fileInformationReleased() override;
    void hideFileInformation() override;
    void reopenRecentProject(std::int16_t index) override;
    void showMainWindow() override;
    void startGrunTimer() override;
    void showProjectTitle(const std::string &ProjectTitle) override;

    // The start window while it is loaded; nullptr after.
    Present *startWindow() const;
    Present::State &startWindowState();

private:
    Present &loadStartWindow();
    void hookStartWindowUnload();

    std::function<Grunden &()> mainWindow_;
    plat::FormSlot<Present> present_;
    bool startWindowShown_ = false;
};

} // namespace qel
