#pragma once
#include <filesystem>
#include <string>

namespace qeltest {

// Gives the test process its own HOME, XDG folders and TMPDIR, so no test touches the user's settings.
void isolateEnvironment();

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

// Whole file as bytes; empty when missing.
std::string readAll(const std::filesystem::path &p);
void writeAll(const std::filesystem::path &p, const std::string &bytes);

} // namespace qeltest
