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
    std::string error; // empty on success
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

// A folder of the program's own under tempFolder(), created when missing. The name must be one plain
// folder name: no separator, not "." or "..".
FolderResult workFolder(std::string_view name);

} // namespace plat::folders
