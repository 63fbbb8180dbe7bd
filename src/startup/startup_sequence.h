#pragma once
// The program's start, in one pass: the backup and work folders, the command line, the settings and the
// language, the start window, the start-menu file of the three template projects, the initialisation, the
// user's choice of how to begin, the first calculations, the main window and a project named on the
// command line. The windows are reached through StartSequenceWindows, the questions through the program's
// prompt, the time through its clock, so a test runs the whole start without widgets.
#include "startup/startup_sequence_windows.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qel {

class StartupWindows;
enum class StartOutcome;

// ---- The program's version, as the start window and the About window show it

struct ProgramVersion {
    std::int32_t Major = 0;
    std::int32_t Minor = 0; // 0 a test edition, 999 an internal pre-release
    std::int32_t Revision = 0;
    std::string Comments; // when and how this edition was made
};
const ProgramVersion &programVersion();

// The start window's version lines: `NewVersionX` and `Released`, with the left edge of `Released`.
struct StartVersionCaption {
    std::string version;
    std::string released;
    int releasedLeftTwips = 0;
};
StartVersionCaption startVersionCaption(const ProgramVersion &v);
// The About window's two version lines: the numbers and the comment.
std::array<std::string, 2> aboutVersionLines(const ProgramVersion &v);

// ---- The command line

// The arguments as one command line, joined by single blanks (the form the checks below expect).
std::string commandLineOf(const std::vector<std::string> &arguments);

struct CommandLineFile {
    bool reset = false;  // "reset" in any mix of capitals, alone
    std::string name;    // the command line without its double quotes; not trimmed
    bool given = false;  // a file was named
    bool exists = false; // the named file (blanks around it removed) is there
    // The named file as a whole path, made so at once: the start may move to another folder (the first
    // start's data folder) before it opens the file, and the name was given in the caller's folder.
    std::string path;
    std::string trimmed() const;
};
CommandLineFile readCommandLine(const std::string &commandLine);

// Every character followed by its code in parentheses: "a(97)b(98)", so a name with invisible or
// look-alike characters can be told from the one meant.
std::string spelledOut(const std::string &text);

// ---- The start-menu file "QELstart.ini"

struct StartTemplates {
    std::array<std::string, 3> names{}; // display names of templates 1 to 3
    std::array<std::string, 3> files{}; // their full paths; empty when no file names them
    std::string folder;                 // where the file was found; empty when nowhere
};
// Looks in the data root first, then the program folder. Without a file the names are the built-in
// ones given. Throws std::runtime_error when the file holds fewer than six fields.
StartTemplates readStartTemplates(const std::string &dataRoot, const std::string &programFolder,
                                  const std::array<std::string, 3> &builtInNames);

// The open dialog of the project files, in the project folder: the chosen path, nothing when cancelled.
std::optional<std::string> ChooseProjectFileToOpen();

// ---- The reset

// Removes this program's own settings: its key in the registry store and its settings file "QEL.INI" in
// the settings folder and in the current folder. Nothing else is touched.
void ResetProgramSettings();

// ---- What the start leaves behind for the rest of the program

struct StartSequenceGlobals {
    std::string BackupFolder;
    std::string BackupProjectFile;
    std::int16_t StartCompleted = 0; // True (-1) once the main window has been shown
    float ScreenWidthTwips = 0;
    float ScreenHeightTwips = 0;
    // The template the start loaded: 1, 3, 5 from its file, 2, 4, 6 built in (templates 1, 2, 3).
    std::int16_t StartProjectKind = 0;
    double StartProjectStamp = 0;
    std::string StartProjectName;
    // A project read from a file is no longer the start's: the results window's state line shows the
    // file's own change stamp from then on, even when the file holds the new-project mark the start
    // project has (no stamp is negative).
    void forgetStartProject() {
        StartProjectKind = 0;
        StartProjectStamp = -1;
        StartProjectName.clear();
    }
    std::int16_t PrintAllPages = 0;

    // The start window's public variables.
    std::int16_t SelType = 0;
    std::int16_t SetMode = 0;
    std::array<std::string, 3> FileN{}; // File1N..File3N
    std::array<std::string, 3> FileF{}; // File1F..File3F
    std::string FileLaten;
    // The main window's template variables: filled only when the start-menu file was found.
    std::optional<StartTemplates> mainWindowTemplates;

    // Where the last start stood (its step counter), and the view it gave the start window.
    std::int16_t step = 0;
    StartWindowView view;

    // While the sequence runs: shows a project file's information in the start window's panel and waits
    // for its "Ok" or its 20-second timer. Empty outside the sequence.
    std::function<void(const std::string &text)> fileInformation;
};
StartSequenceGlobals &startSequence();

// ---- The sequence

// The work the sequence hands to the rest of the program. The standard steps call the program's own; a
// test replaces those it watches.
struct StartSteps {
    // A new settings object and its Initialize(startString).
    std::function<StartOutcome(const std::string &startString)> createSettings;
    // InitProgram.
    std::function<void()> initProgram;
    // ReadProjectFile(path, 0) of a template file.
    std::function<void(const std::string &path)> readTemplate;
    // The built-in project of template 1, 2 or 3.
    std::function<void(int template_)> buildTemplate;
    // The open dialog of the "open a project" choice; nothing when cancelled.
    std::function<std::optional<std::string>()> chooseProjectFile;
    // Opens the chosen project through the recent-project list and activates it (OpenProjectByPath).
    std::function<void(const std::string &path)> openChosenProject;
    // One calculation run of the open project (D____M_A_I_N), started from the place named.
    std::function<void(const std::string &startedFrom)> calculate;
    // ApplyPresentationMode.
    std::function<void()> applyPresentationMode;
    // OpenProjectFile(-1) of Ps_AktuelProjectFile; 1 when the reader took the file.
    std::function<std::int16_t()> openCommandLineProject;
    // NewProject(0).
    std::function<void()> newProject;
    // AktivateProjFromStart with its progress flag.
    std::function<void(bool progress)> activateFromStart;
};
StartSteps standardStartSteps(StartupWindows &settingsWindows);

struct StartSequenceInputs {
    std::vector<std::string> arguments; // the command line, program name excluded
    std::string localeLanguage;         // the user's locale language name ("Svenska", "English")
    std::filesystem::path backupFolder; // BackupFolder
    std::filesystem::path workFolder;   // the program's own work folder, made by the caller
    StartSteps steps;
};

enum class StartEnd {
    MainWindowShown, // the start went through
    ProgramEnded,    // the user ended the program (reset, shut-down, a refused question)
    Failed,          // a start error was shown; the start window stays, the main window only if reached
};
struct StartResult {
    StartEnd end = StartEnd::Failed;
    std::int16_t step = 0;
};

StartResult RunStartSequence(StartSequenceWindows &windows, const StartSequenceInputs &inputs);

// The start window's file-information panel: shown with text until the user presses "Ok" or the timer
// `TimerShutdown` has run for this long on the program's clock; the message loop runs meanwhile.
inline constexpr std::chrono::seconds kFileInformationShown{20};
void ShowStartFileInformation(StartSequenceWindows &windows, const std::string &text);

} // namespace qel
