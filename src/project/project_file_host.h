#pragma once
// What opening and saving project files ask of the windows and of other areas: messages and questions,
// the file dialogs, the project climate, the notes beside the file and the steps after a read or save.
// Each default is what the program does when nobody answers: a message is dropped, a warning becomes a
// message, a Yes/No question counts as Yes, the 1995 question as No, Yes/No/Cancel as Cancel, a dialog as
// cancelled. Start-up installs the program's; a test installs its own.
#include <cstdint>
#include <optional>
#include <string>

namespace qel {

struct ClimateGlobals;
class ClimateHost;
struct NotesWorkingFiles;

// A save or open dialog's request.
struct SaveDialogRequest {
    std::string initDir;
    std::string fileName;
    std::string filter;
    std::string defaultExt;
    std::string title;
    bool confirmOverwrite = true;
};

// The notes step of a save: the path being written, the project's temporary notes file, the folder the
// dialog starts in and the temporary notes files the program wrote (nothing: none counts as its own).
struct NotesStep {
    std::string targetPath;
    std::string notesTempFile;
    std::string projectsFolder;
    const NotesWorkingFiles *own = nullptr;
};

class ProjectFileHost {
public:
    virtual ~ProjectFileHost() = default;

    // ---- While a file is read
    // A message box with an OK button; title empty for the program's default.
    virtual void message(const std::string &text, const std::string &title);
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(const std::string &text, const std::string &title);
    virtual void beep() {}
    // A message that quiet mode leaves out.
    virtual void showMessageUnlessQuiet(const std::string &text);
    // The main window's menu items that follow the weekday's system type (only while StartState is 0).
    virtual void setMenusBySystem(std::int16_t systemType);
    // Copies the project's notes file to the notes editor's temporary file, one of the program's own.
    virtual void copyNotes(NotesWorkingFiles &own, const std::string &from, const std::string &to);

    // ---- Opening and saving
    // A message box with a warning (exclamation) icon.
    virtual void warning(const std::string &text, const std::string &title);
    // The notice about the file being read: its text, and whether the window waits for OK (older files
    // opened from the main window).
    virtual void fileNotice(const std::string &text, bool waitForOk);
    // The same notice in the start window's own panel, waiting for its OK or its timer; without a start
    // window, the waiting notice above.
    virtual void startWindowNotice(const std::string &text) { fileNotice(text, true); }
    // The question before a 1995 file is taken over (OK: true).
    virtual bool ask1995(const std::string &info, const std::string &rtext);
    // Reloads the project climate of a site number into climate; throws when it cannot be read.
    virtual void readClimateFile(ClimateGlobals &climate, ClimateHost &climateHost, std::int32_t siteNr);
    // The save and open dialogs; nothing when cancelled.
    virtual std::optional<std::string> saveDialog(const SaveDialogRequest &request);
    virtual std::optional<std::string> openDialog(const SaveDialogRequest &request);
    // A Yes/No/Cancel question: 6 Yes, 7 No, 2 Cancel.
    virtual int askYesNoCancel(const std::string &text, const std::string &title);
    // Activates the project just read or saved (recalculation and captions).
    virtual void activate(bool titlesFromFile, bool interactive);
    // Closes the results window and shows the current results again, with its caption.
    virtual void refreshResults() {}
    virtual void yieldOnce() {}
    // The notes step of a save: copies the notes beside the path being written (asking for another name
    // when the file cannot be stored) and returns the notes file's name to record.
    virtual std::string notesStep(const NotesStep &step);
    // The climate-file dialog of the built-in projects: the chosen file, or nothing when cancelled.
    virtual std::optional<std::string> openClimateFile();
};

} // namespace qel
