#include "ui/forms/file_commands.h"

#include "common/forms/file_dialog.h"
#include "common/forms/message_panels.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/program_services.h"
#include "platform/atomic_file.h"
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/adress.h"
#include "settings/backup.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_window_state.h"
#include "startup/material_library_file.h"
#include "startup/open_project_files.h"
#include "startup/program_project_file_host.h"
#include "startup/program_prompt.h"
#include "startup/program_state.h"
#include "startup/project_commands.h"
#include "startup/startup_sequence.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_windows_state.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <exception>
#include <optional>
#include <system_error>

namespace qel {

namespace fs = std::filesystem;

namespace {

const char *const kTitle = "- * QEL * -";
// The change stamp of a project that counts as changed until it is saved.
constexpr double kChangedStamp = 999999999999.0;

} // namespace

struct FileCommandSlot {
    FileCommandHooks hooks;
};

namespace {

FileCommandSlot &slot() {
    return programWindows().fileCommandSlot();
}

MainWindowControls *controls() {
    return mainWindowState().controls.get();
}

void setPointer(int pointer) {
    if (MainWindowControls *c = controls())
        c->setMousePointer(pointer);
}

void unloadStartWindow() {
    if (MainWindowControls *c = controls())
        c->unloadStartWindow();
}

bool unsavedChanges() {
    return project().Pv_ChangeTime != project().SavedChangeTime;
}

void recalculate() {
    if (const auto &run = mainWindowState().calculation.recalculate)
        run();
}

// The hourglass while a step works, the normal pointer afterwards however it ends.
class Hourglass {
public:
    Hourglass() { setPointer(11); }
    ~Hourglass() { setPointer(0); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};

// The open project kept as the bytes of its file, so that a project that fails while it is activated
// after a read can give way to it again.
class OpenProjectSnapshot {
public:
    OpenProjectSnapshot() {
        try {
            bytes_ =
                ProjectFileBytes(openDocument().parts(), project().Ps_AktuelProjectFile, programServices());
            names_ = project();
        } catch (const std::exception &) {
            bytes_.reset(); // nothing to go back to; the command goes on without it
        }
    }

    // Reads the kept project back and gives it its file names and stamps again.
    void restore() const {
        if (!bytes_ || !names_)
            return;
        const fs::path file = fs::path(TempDir()) / "QEL_previous_project.qel";
        if (!plat::replaceFileAtomically(file, *bytes_))
            return;
        ReadProjectFile(file.string(), 0);
        std::error_code ec;
        fs::remove(file, ec);
        Project &p = project();
        p.Ps_AktuelProjectFile = names_->Ps_AktuelProjectFile;
        p.ProjectTitle = names_->ProjectTitle;
        p.NewProjectText = names_->NewProjectText;
        p.Pv_ChangeTime = names_->Pv_ChangeTime;
        p.SavedChangeTime = names_->SavedChangeTime;
    }

private:
    std::optional<std::string> bytes_;
    std::optional<Project> names_;
};

// Runs a step that reads and activates a project. An error on its way is told, and the project that was
// open before stays open; the program goes on.
void withPreviousProjectOnError(const std::function<void()> &step) {
    const OpenProjectSnapshot before;
    try {
        step();
    } catch (const std::exception &error) {
        before.restore();
        tellUser(languageText(1727) + "\n" + error.what(), kTitle);
    }
}

void writeSettingsAtExit() {
    if (FileCommandHooks &h = fileCommandHooks(); h.optionalWriteSettingsAtExit) {
        h.optionalWriteSettingsAtExit();
        return;
    }
    popt().SaveIniFile(popt().GetAdress().Program().Dir, 20121);
    if (const plat::WriteResult stored = storeMaterialLibrary(); !stored)
        tellUser(stored.error, kTitle);
}

// Writes the open project to its own file; a project without one goes through Save As. True when it is
// on disk.
bool saveToOwnFile() {
    Project &p = project();
    projectGlobals().SaveMode = 0;
    if (p.Ps_AktuelProjectFile.empty())
        return SaveProjectAs(p.NewProjectText.empty() ? "*.qel" : p.NewProjectText, 1) != 0;
    if (!SaveProjectFile())
        return false; // the writer said why; the changes stay marked
    p.SavedChangeTime = p.Pv_ChangeTime;
    return true;
}

// A save starts in the given folder when a file can be written there; else (a folder that is missing or
// the program's own, read-only data) in the user's documents.
std::string folderToSaveIn(const std::string &folder) {
    const QFileInfo given(QString::fromStdString(folder));
    if (!folder.empty() && given.isDir() && given.isWritable())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return (QDir(documents).exists() ? documents : QDir::homePath()).toStdString();
}

} // namespace

void installFileCommandDialogs(QWidget *parent, QMdiArea &clientArea) {
    auto *host = dynamic_cast<ProgramProjectFileHost *>(projectFileGlobals().host.get());
    if (!host)
        return;
    host->fileDialog = [parent](const SaveDialogRequest &r, bool save) -> std::optional<std::string> {
        FileDialogRequest request;
        request.save = save;
        request.title = r.title;
        // A proposed name without a pattern is the file the dialog starts on.
        const bool pattern = r.fileName.find('*') != std::string::npos;
        const std::string folder = save ? folderToSaveIn(r.initDir) : r.initDir;
        request.folder = r.fileName.empty() || pattern ? folder
                         : folder.empty()              ? r.fileName
                                                       : (fs::path(folder) / r.fileName).string();
        request.filter = r.filter;
        request.defaultExtension = r.defaultExt;
        // The dialog serves the window the user asked from (the batch window's save, say): closed, it
        // gives that window back, not the main window in front of it.
        QWidget *asking = QApplication::activeWindow();
        std::string chosen = askFile(asking && asking->isVisible() ? asking : parent, request);
        if (chosen.empty())
            return std::nullopt;
        return chosen;
    };
    host->notice = [&clientArea](const std::string &text, bool waitForOk) {
        ShowFileNotice(text, waitForOk, clientArea);
    };
}

FileCommandHooks &fileCommandHooks() {
    return slot().hooks;
}

bool ExitCommand() {
    for (;;) {
        if (!unsavedChanges())
            return true;
        const std::string question =
            languageText(211) + "\n\n" + languageText(212) + "\n\n" + languageText(213);
        const MsgResult answer =
            currentPrompt().messageBox(question, MsgButtons::YesNoCancel, MsgIcon::Question, kTitle, 2);
        if (answer == MsgResult::Cancel)
            return false;
        if (answer == MsgResult::Yes) {
            bool saved;
            {
                const Hourglass busy;
                saved = saveToOwnFile();
            }
            if (!saved)
                continue; // cancelled or failed: ask again, the changes are still there
        }
        writeSettingsAtExit();
        return true;
    }
}

void SaveCommand() {
    saveToOwnFile();
}

void SaveAsCommand() {
    projectGlobals().SaveMode = 0;
    SaveProjectAs("*.qel", 1);
}

void OpenCommand() {
    unloadStartWindow();
    if (!SaveProjectCommand(kTitle, 1))
        return;
    const std::optional<std::string> chosen = ChooseProjectFileToOpen();
    if (!chosen || chosen->empty())
        return;
    const Hourglass busy;
    ApplyPresentationMode();
    withPreviousProjectOnError([&] { OpenProjectByPath(*chosen, true, 1); });
    if (MainWindowControls *c = controls())
        ShowRestorePos(*c);
}

void ReopenCommand(int index) {
    unloadStartWindow();
    if (SaveProjectCommand(kTitle, 1)) {
        const Hourglass busy;
        const std::string entry = popt().ProjectFileMemory(index);
        if (!entry.empty()) {
            Project &p = project();
            const Project before = p;
            std::error_code ec;
            const bool exists = fs::is_regular_file(entry, ec);
            projectGlobals().TotalAnalysCancel = 0;
            p.Ps_AktuelProjectFile = entry;
            p.ProjectTitle = entry;
            p.NewProjectText = exists ? fs::path(entry).filename().string() : std::string();
            popt().SetMemory(entry, markOpenProjectSaved);
            withPreviousProjectOnError([&] {
                OpenProjectFile(1);
                // A read replaces the project: it is reached anew.
                Project &now = project();
                const bool read =
                    projectGlobals().ProjectReadFailed == 0 && projectGlobals().TotalAnalysCancel == 0;
                if (!read) {
                    // The project read before stays, and so does its file: a later save must not write it
                    // over the file that could not be read.
                    now.Ps_AktuelProjectFile = before.Ps_AktuelProjectFile;
                    now.ProjectTitle = before.ProjectTitle;
                    now.NewProjectText = before.NewProjectText;
                    now.SavedChangeTime = before.SavedChangeTime;
                    return;
                }
                now.SavedChangeTime = now.Pv_ChangeTime;
                startSequence().forgetStartProject();
                projectFileHost().activate(true, true);
                projectFileHost().refreshResults();
            });
            if (MainWindowControls *c = controls())
                ShowRestorePos(*c);
        }
    }
    ApplyPresentationMode();
}

namespace {

// The results heading names the start's project by its building type until the first change; a new
// project of kind k (1 office, 2 dwelling, 3 school) is named by its own type in the same way.
void headNewProject(int k) {
    StartSequenceGlobals &start = startSequence();
    start.StartProjectKind = static_cast<std::int16_t>(2 * k);
    start.StartProjectStamp = project().Pv_ChangeTime;
}

} // namespace

void NewDefaultProjectCommand(int kind) {
    Project &p = project();
    if (unsavedChanges()) {
        const MsgResult answer =
            currentPrompt().messageBox(languageText(221), MsgButtons::YesNoCancel, MsgIcon::Question, "");
        if (answer == MsgResult::Cancel)
            return;
        if (answer == MsgResult::Yes) {
            if (p.Ps_AktuelProjectFile.empty() || p.ProjectTitle == languageText(222)) {
                if (SaveProjectAs(p.ProjectTitle, 1) == 0)
                    return;
            } else if (!saveToOwnFile()) {
                return;
            }
            popt().SetMemory(p.Ps_AktuelProjectFile, markOpenProjectSaved);
        }
    }
    const Hourglass busy;
    withPreviousProjectOnError([&] {
        NewProject(static_cast<std::int16_t>(kind));
        Project &fresh = project();
        fresh.Ps_AktuelProjectFile.clear();
        fresh.ProjectTitle = languageText(222);
        fresh.NewProjectText = languageText(222);
        headNewProject(kind);
        projectFileHost().activate(false, true);
    });
    ApplyPresentationMode();
}

void NewFromTemplateCommand(int k) {
    if (k < 1 || k > 3)
        return;
    const FileCommandHooks &h = fileCommandHooks();
    const std::size_t i = static_cast<std::size_t>(k - 1);
    if (h.templateName[i].empty()) {
        NewDefaultProjectCommand(k);
        return;
    }
    const std::string file = h.templateFile[i];
    const Hourglass busy;
    // The template replaces the open project without a question, as a new start does.
    withPreviousProjectOnError([&] {
        projectGlobals().ProjectReadFailed = 0;
        if (ReadProjectFile(file, 1) == 0 || projectGlobals().ProjectReadFailed != 0)
            return;
        static const int kTitleText[] = {5259, 5258, 5260};
        const std::string title = languageText(kTitleText[i]);
        Project &p = project();
        p.BuildingInfo[0] = static_cast<std::int16_t>(k);
        p.NewProjectText = title;
        p.ProjectTitle = title;
        // Untitled until the user saves it: the first save asks for a file.
        p.Ps_AktuelProjectFile.clear();
        p.Pv_ChangeTime = kChangedStamp;
        headNewProject(k);
        recalculate();
        recalculate();
    });
}

bool StartFromStandardBuildingCommand(const std::string &file, const std::string &title,
                                      const std::function<std::optional<std::string>(Project &)> &scale) {
    unloadStartWindow();
    if (!SaveProjectCommand(kTitle, 1))
        return false;
    std::error_code ec;
    if (file.empty() || !fs::is_regular_file(file, ec)) {
        tellUser("The standard building \"" + file + "\" cannot be found. The open project stays as it is.",
                 kTitle);
        return false;
    }
    const Hourglass busy;
    bool started = false;
    withPreviousProjectOnError([&] {
        projectGlobals().ProjectReadFailed = 0;
        if (ReadProjectFile(file, 1) == 0 || projectGlobals().ProjectReadFailed != 0)
            return;
        Project &p = project();
        // Untitled until the user saves it.
        p.Ps_AktuelProjectFile.clear();
        p.ProjectTitle = title;
        p.NewProjectText = title;
        p.Pv_ChangeTime = kChangedStamp;
        recalculate();
        recalculate();
        if (const std::optional<std::string> problem = scale(project()))
            tellUser(*problem, kTitle);
        recalculate();
        started = true;
    });
    return started;
}

fs::path backupCopyPath(int n) {
    const fs::path folder =
        fileCommandHooks().backupFolder.empty() ? backupFolder() : fileCommandHooks().backupFolder;
    switch (n) {
    case 1:
        return folder / std::string(kBackupProjectFile);
    case 2:
        return folder / "QEL_BackUp_2.qel";
    case 3:
        return folder / "QEL_BackUp_3.qel";
    default:
        return {};
    }
}

void ShowRestorePos(MainWindowControls &c) {
    std::error_code ec;
    fs::create_directories(backupCopyPath(1).parent_path(), ec);
    bool present[3];
    for (int n = 3; n >= 1; --n)
        present[n - 1] = fs::is_regular_file(backupCopyPath(n), ec);
    const bool any = present[0] || present[1] || present[2];
    c.setMenuVisible("MnuBacup", any);
    if (!any)
        return;
    c.setMenuVisible("MnuBackUp_1", present[0]);
    c.setMenuVisible("MnuBackUp_2", present[1]);
    c.setMenuVisible("MNUBackUp_3", present[2]);
}

void RestoreBackUp(int n) {
    const fs::path file = backupCopyPath(n);
    if (file.empty())
        return;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    bool &busy = mainWindowState().calculation.BusyLoading;
    busy = true;
    {
        const Hourglass hourglass;
        try {
            if (fs::is_regular_file(file, ec))
                withPreviousProjectOnError([&] { ReadProjectFile(file.string(), 0); });
            else
                tellUser("Hittar ej filen " + file.string());
            // The open project is calculated whether or not a copy was read.
            recalculate();
            recalculate();
        } catch (...) {
            busy = false;
            throw;
        }
    }
    busy = false;
}

} // namespace qel
