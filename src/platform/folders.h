#pragma once
// Where the program finds and keeps its files on Linux: the folder beside the executable, the user's
// data and configuration folders (XDG) and the temporary folder. Everything is worked out at each call
// from the environment, so a test can point the folders elsewhere with setenv.
#include <filesystem>
#include <string>
#include <string_view>

namespace plat::folders {

// A folder that was made ready for use, or the reason it could not be.
struct FolderResult {
    std::filesystem::path path;
    std::string error;       // empty on success
    bool madeForRun = false; // a work folder of this run only, to be removed when it ends
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

// Folder of the running executable (from /proc/self/exe); the current folder when that cannot be read.
std::filesystem::path programFolder();

// programFolder()/data: the files that ship with the program.
std::filesystem::path dataFolder();

// $XDG_DATA_HOME/Kelvaro/QEL, default ~/.local/share/Kelvaro/QEL. The backups live here.
std::filesystem::path appDataFolder();

// $XDG_CONFIG_HOME/Kelvaro, default ~/.config/Kelvaro. The registry store lives here.
std::filesystem::path configFolder();

// $TMPDIR, or /tmp when it is unset or empty; without a trailing separator.
std::filesystem::path tempFolder();

// tempFolder() as text with its trailing "/", for callers that append a file name directly.
std::string tempFolderText();

// Creates the folder and its parents when missing. Fails when something that is not a folder is in the way.
FolderResult ensureFolder(const std::filesystem::path &folder);

// The program's private work folder, where it writes files and reads them back: owned by the user and
// open to nobody else (mode 0700). $XDG_RUNTIME_DIR/<name> when that variable names a private folder of the
// user's, kept between runs; otherwise, or when <name> there is not ours or not 0700, a fresh folder
// "<name>-XXXXXX" under tempFolder() made for this run. The name must be one plain folder name: no
// separator, not "." or "..".
FolderResult workFolder(std::string_view name);

// Removes a work folder made for the run, with everything in it, when the run ends; a folder kept between
// runs is left alone.
class RunFolderRemoval {
public:
    explicit RunFolderRemoval(const FolderResult &work);
    ~RunFolderRemoval();
    RunFolderRemoval(const RunFolderRemoval &) = delete;
    RunFolderRemoval &operator=(const RunFolderRemoval &) = delete;

private:
    std::filesystem::path folder_; // empty: nothing to remove
};

} // namespace plat::folders
