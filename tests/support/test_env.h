#pragma once
#include <filesystem>
#include <string>

namespace qeltest {

// Gives the test process its own HOME, XDG folders and TMPDIR, so no test touches the user's settings, and
// the locale C.UTF-8 and the time zone UTC whatever the developer's are.
void isolateEnvironment();

// The folder isolateEnvironment made for the process: its HOME, with its TMPDIR inside.
const std::filesystem::path &isolatedHome();

// A fresh empty folder, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::filesystem::path &path() const { return path_; }
    std::filesystem::path operator/(const std::string &name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Whether a program or module written into the temporary folder can be started from there: not on a
// file system mounted noexec. A test that starts one skips, saying why, when it cannot.
bool temporaryFolderRunsPrograms();
inline constexpr const char *kNoProgramsInTemp = "the temporary folder is mounted noexec: no program written "
                                                 "there can be started";

// The folder QEL_TEST_KEEP names, where a test keeps what it made for a person to look at (pictures of
// windows, printed pages); made when missing. Empty when the variable is unset or empty: nothing is kept.
std::filesystem::path keptFolder();
// Copies file there as name; nothing when no folder is named.
void keepFile(const std::filesystem::path &file, const std::string &name);

// Whole file as bytes; empty when missing.
std::string readAll(const std::filesystem::path &p);
void writeAll(const std::filesystem::path &p, const std::string &bytes);

} // namespace qeltest
