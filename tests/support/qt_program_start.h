#pragma once
// The program's start as a user meets it, on the shipped data copied into a test folder: the main window
// made, the start sequence run in a language, and one template chosen at the start menu by a click.
#include "startup/startup_sequence.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace qel {
class Grunden;
class Present;
class QtStartupWindows;
class QtStartSequenceWindows;
} // namespace qel

namespace qeltest {

struct ProgramStartRequest {
    std::filesystem::path root; // the copied data folder, also the settings' home
    std::string languageFile;   // "English.cod" or "Svenska.cod"
    int templateRow = 0;        // the start window's template row the user clicks
    // Runs once the start window is up, before the click.
    std::function<void(qel::Present &)> onStartWindow;
};

// Makes main, runs the start sequence until the main window and lets what it queued run.
qel::StartResult startThroughTheStartMenu(const ProgramStartRequest &request,
                                          std::unique_ptr<qel::Grunden> &main,
                                          qel::QtStartupWindows &settingsWindows,
                                          qel::QtStartSequenceWindows &windows);

// Ends the program started so: every other window closed, the main window gone, their deletions run.
void endTheStartedProgram(std::unique_ptr<qel::Grunden> &main);

} // namespace qeltest
