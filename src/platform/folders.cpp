#include "platform/folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace plat::folders {

namespace fs = std::filesystem;

namespace {

std::string envText(const char *name) {
    const char *v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// "/tmp/" and "/tmp" name the same folder; keep one spelling so callers can append names.
fs::path withoutTrailingSeparator(fs::path p) {
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

fs::path homeFolder() {
    std::string home = envText("HOME");
    if (!home.empty())
        return home;
    // A session without HOME (started by a service) still has a password-database entry.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir)
        return found->pw_dir;
    std::error_code ec;
    return fs::current_path(ec);
}

// The XDG rule: a variable that is unset, empty or not an absolute path is ignored.
fs::path xdgFolder(const char *variable, const char *belowHome) {
    std::string v = envText(variable);
    if (!v.empty() && v.front() == '/')
        return withoutTrailingSeparator(v);
    return homeFolder() / belowHome;
}

} // namespace

fs::path programFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path())
        return exe.parent_path();
    return fs::current_path(ec);
}

fs::path dataFolder() {
    return programFolder() / "data";
}

fs::path appDataFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share") / "Kelvaro" / "QEL";
}

fs::path configFolder() {
    return xdgFolder("XDG_CONFIG_HOME", ".config") / "Kelvaro";
}

fs::path tempFolder() {
    std::string t = envText("TMPDIR");
    return withoutTrailingSeparator(t.empty() ? fs::path("/tmp") : fs::path(t));
}

std::string tempFolderText() {
    std::string s = tempFolder().string();
    if (s.empty() || s.back() != '/')
        s += '/';
    return s;
}

FolderResult ensureFolder(const fs::path &folder) {
    FolderResult r;
    r.path = folder;
    if (folder.empty()) {
        r.error = "Cannot create a folder without a name";
        return r;
    }
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return r;
    if (fs::exists(folder, ec)) {
        r.error = "Cannot use the folder \"" + folder.string() + "\": a file of that name is in the way";
        return r;
    }
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        r.error = "Cannot create the folder \"" + folder.string() +
                  "\": " + (ec ? ec.message() : std::string("something that is not a folder is in the way"));
    }
    return r;
}

FolderResult workFolder(std::string_view name) {
    FolderResult r;
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        r.error = "\"" + std::string(name) + "\" is not a plain folder name";
        return r;
    }
    // The runtime folder is the user's alone and emptied at log-out, so a folder there can be kept.
    const std::string runtime = envText("XDG_RUNTIME_DIR");
    struct stat st {};
    if (!runtime.empty() && runtime.front() == '/' && ::stat(runtime.c_str(), &st) == 0 &&
        S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0) {
        const fs::path kept = withoutTrailingSeparator(runtime) / std::string(name);
        if (::mkdir(kept.c_str(), 0700) == 0)
            (void)::chmod(kept.c_str(), 0700); // whatever the umask
        // Not followed if it is a link: a folder someone else made or opened up is not used.
        if (::lstat(kept.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
            (st.st_mode & 07777) == 0700) {
            r.path = kept;
            return r;
        }
    }
    // A fresh folder under a name nobody had before, 0700 whatever the umask.
    std::string pattern = (tempFolder() / (std::string(name) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        const int err = errno;
        r.error = "Cannot create a work folder in \"" + tempFolder().string() + "\": " + std::strerror(err);
        return r;
    }
    (void)::chmod(pattern.c_str(), 0700);
    r.path = pattern;
    r.madeForRun = true;
    return r;
}

RunFolderRemoval::RunFolderRemoval(const FolderResult &work) {
    if (work.ok() && work.madeForRun)
        folder_ = work.path;
}

RunFolderRemoval::~RunFolderRemoval() {
    std::error_code ec;
    if (!folder_.empty())
        fs::remove_all(folder_, ec);
}

} // namespace plat::folders
