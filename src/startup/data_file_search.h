#pragma once
// The search for every data file of the program: libraries, reference climates and climate files. The
// folder and file name come from the settings' folder table; a file that is not there is first looked for
// in another language of the same folder, then the user is asked through the missing data-file window.
#include "platform/text_file.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qel {

// A data file that the search opened. Mode "input" holds its lines; mode "binary" only names the file,
// which its reader opens itself.
struct DataFile {
    std::filesystem::path path;
    std::optional<plat::LineReader> input;

    void close() { input.reset(); }
};

// What the missing data-file window is filled with before it shows (start texts already resolved).
struct MissingFileRequest {
    std::string ShortName;        // the missing file's name
    std::string Folder;           // where it was looked for
    std::string Pattern;          // "*.<extension>" of the missing file
    std::string Description;      // what the file is, as the caller says it
    std::string defaultDirection; // check box caption (start text 14)
    std::string skipCaption;      // start text 20
    std::string missingFileFor;   // start text 17
    std::string descript;         // start text 21, CR, Description
    std::string okCaption;        // start text 5
    std::string endCaption;       // start text 15
    std::string changeCaption;    // start text 8
    std::string selectFile;       // start text 19, "(", Pattern, ")"
    std::string standardFolder;   // start text 16
    std::string dialogTitle;      // start text 13 and Description
    std::string dialogFilter;     // Description(Pattern)|Pattern|start text 18
};

// The window side: fills the window from the request and shows it modeless. The search then waits on
// the settings' answer fields until a handler answers or the window goes.
class MissingFileWindow {
public:
    virtual ~MissingFileWindow() = default;
    virtual void show(const MissingFileRequest &request) = 0;
};

struct DataFileSearchGlobals {
    // The window that asks for a missing file. Without one (a run with nobody to ask) a missing file
    // counts as skipped and is listed in unresolvedFiles.
    std::shared_ptr<MissingFileWindow> window;
    // Files that were missing while no window could ask, as "<kind>: <path>".
    std::vector<std::string> unresolvedFiles;
};
DataFileSearchGlobals &dataFileSearch();

// Finds the data file of kind What ("Window", "People", "Authority", "Material", "HeatPlant", "Energy",
// "AverageYear", "Ashrae", "Climate", "OneMissingCLM<id>" or "CLM<id>"), asking the user when it is
// missing, and opens it in Mode "input" or "binary" (any letter case). Returns 1 when the file was opened
// (for the climate-identifier kinds: when the search ended; the file's name is then in ChosenSiteName),
// 0 when the user skipped it, it could not be found or opened, or What is no kind.
std::int16_t OpenFileAtNear(DataFile &FileNo, const std::string &What, const std::string &Mode,
                            std::string &Description);

// The whole text of a library file for its reader. Nothing when it cannot be used whole (no regular
// file, too large, empty, its last line cut), and refusal then says why in the user's language, the file
// named once.
std::optional<plat::LineReader> ReadWholeLibrary(const std::filesystem::path &file, std::string &refusal);

// Tells the user that the library file cannot be used, reason as the refusal helpers word it, and that
// the program goes on without it.
void TellLibraryDamaged(const std::filesystem::path &file, const std::string &reason);

// A message box with an OK button and the program's default title.
void ShowFileMessage(const std::string &Text);

// Folder with a trailing separator when that folder exists; otherwise the current folder, which is also
// written back into Folder.
std::string FolderOrCurrentDir(std::string &Folder);

// The folder part of a stored path: before its last "\" (or "/"); for "C:name" the drive "C:"; else "".
std::string FolderOfPath(const std::string &Path);

} // namespace qel
