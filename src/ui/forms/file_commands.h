#pragma once
// The main window's project file commands: New (from a template or the default project), Open, Reopen,
// Save, Save As and Exit, and the restore of the backup copies the runs leave. They work on the open
// project through the project files and ask their questions through the program's prompt and the project
// file host, so they run without windows.
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QMdiArea;
class QWidget;

namespace qel {

struct Project;

class MainWindowControls;

// What the commands reach besides the project files; a test replaces them.
struct FileCommandHooks {
    // The three template projects the start window offers: their names (empty: the default project of
    // that kind) and their files.
    std::array<std::string, 3> templateName{};
    std::array<std::string, 3> templateFile{};
    // Exit's writing of the settings file and the material library; the program's own when empty.
    std::function<void()> optionalWriteSettingsAtExit;
    // Where the backup copies lie; the program's backup folder when empty.
    std::filesystem::path backupFolder;
};
FileCommandHooks &fileCommandHooks();

// Gives the program's project files the windows' file dialogs, shown over parent, and file notices, shown
// in the main window's client area.
void installFileCommandDialogs(QWidget *parent, QMdiArea &clientArea);

// Exit: asks to save unsaved changes. True when the program may end (nothing to save, No, or Yes and the
// project saved); false on Cancel, which keeps the program running. A Save As cancelled or a save that
// failed asks again, so the changes are never dropped without the user's No.
bool ExitCommand();

// New from template k (1 office, 2 dwelling, 3 school); without a template name the default project of
// kind k. A template's project is untitled: its first save asks for a file.
void NewFromTemplateCommand(int k);
void NewDefaultProjectCommand(int kind);
void OpenCommand();
// Reopens entry index (1 to 15) of the recent-project list.
void ReopenCommand(int index);
// Save writes to the project's file; a project without one goes through Save As.
void SaveCommand();
void SaveAsCommand();

// Starts a new project from a standard building's project file: asks to save unsaved changes first, reads
// the file, calculates twice, scales the building with scale (which answers why it could not) and
// calculates again. The project is untitled, named by title: its first save asks for a file, so the
// catalogue's file is never overwritten. A missing file is told and the open project stays as it is.
bool StartFromStandardBuildingCommand(const std::string &file, const std::string &title,
                                      const std::function<std::optional<std::string>(Project &)> &scale);

// The three backup copies, newest first.
std::filesystem::path backupCopyPath(int n);
// The backup submenu follows the copies present (the folder is created when missing).
void ShowRestorePos(MainWindowControls &controls);
// Reads backup n (1 to 3) as the open project and calculates twice, making no backup copies meanwhile.
// A missing copy is told; the open project is then calculated as it is.
void RestoreBackUp(int n);

} // namespace qel
