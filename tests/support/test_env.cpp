/*
 * Moves the test process into a throwaway home and offers helpers for temporary, kept and whole
 * files. isolateEnvironment must run before anything reads the variables it sets, and the
 * temporary folders made afterwards lie inside that home because they follow TMPDIR. The home is
 * removed at normal exit.
 */
#include "support/test_env.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <sys/statvfs.h>
#include <unistd.h>

namespace qeltest {

namespace {
std::filesystem::path makeTemp(const std::filesystem::path &base) {
    std::string pattern = (base / "qeltest-XXXXXX").string();
    // mkdtemp replaces the six X in place, so the string must be writable and afterwards holds the
    // real name.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}
std::filesystem::path g_home;
void removeHome() {
    // With an error code the removal does not throw on a file system error, which in an exit
    // handler would end the process.
    std::error_code ec;
    if (!g_home.empty())
        std::filesystem::remove_all(g_home, ec);
}
} // namespace

void isolateEnvironment() {
    const char *tmp = std::getenv("TMPDIR");
    // The caller's TMPDIR is read here, before it is replaced below; unset or empty means /tmp.
    g_home = makeTemp(tmp && *tmp ? tmp : "/tmp");
    std::atexit(removeHome);
    auto sub = [](const char *name) {
        auto p = g_home / name;
        std::filesystem::create_directories(p);
        return p.string();
    };
    ::setenv("HOME", g_home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", sub(".config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", sub(".local/share").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", sub(".cache").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", sub("runtime").c_str(), 1);
    // Exactly the owner's rights and no others, as a runtime folder is expected to have.
    std::filesystem::permissions(g_home / "runtime", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    ::setenv("TMPDIR", sub("tmp").c_str(), 1);
    ::unsetenv("TEST_TMPDIR"); // GoogleTest's temporary folder would come before TMPDIR
    // The same figures and times for every developer, unless the run asks for the caller's own (the second
    // pass of scripts/test); a test that needs one locale whatever the run's sets it itself.
    if (const char *own = std::getenv("QEL_TEST_CALLERS_LOCALE"); own && std::strcmp(own, "1") == 0)
        return;
    // The names are gathered first, since unsetenv changes the list being walked. "LC_ALL=C" is
    // cut at the equals sign to "LC_ALL".
    std::vector<std::string> locale;
    for (char **e = environ; *e; ++e)
        if (std::strncmp(*e, "LC_", 3) == 0)
            locale.emplace_back(*e, std::strcspn(*e, "="));
    for (const std::string &name : locale)
        ::unsetenv(name.c_str());
    ::unsetenv("LANGUAGE");
    ::setenv("LANG", "C.UTF-8", 1);
    ::setenv("TZ", "UTC", 1);
    ::tzset();
}

const std::filesystem::path &isolatedHome() { return g_home; }

TempDir::TempDir() {
    const char *tmp = std::getenv("TMPDIR");
    path_ = makeTemp(tmp && *tmp ? tmp : "/tmp");
}

TempDir::~TempDir() {
    std::error_code ec;
    // Gives back rights a test may have taken from the folder itself, without which its entries
    // could not be removed; folders inside are not changed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

bool temporaryFolderRunsPrograms() {
    const char *tmp = std::getenv("TMPDIR");
    struct statvfs fs{};
    // When the file system cannot be queried the answer is yes, so the test runs rather than
    // skips.
    if (::statvfs(tmp && *tmp ? tmp : "/tmp", &fs) != 0)
        return true;
    return (fs.f_flag & ST_NOEXEC) == 0;
}

std::filesystem::path keptFolder() {
    const char *named = std::getenv("QEL_TEST_KEEP");
    if (!named || !*named)
        return {};
    std::error_code ec;
    // A failure is ignored and the name returned anyway; the copy in keepFile then fails quietly
    // too, so keeping files never fails a test.
    std::filesystem::create_directories(named, ec);
    return named;
}

void keepFile(const std::filesystem::path &file, const std::string &name) {
    const std::filesystem::path folder = keptFolder();
    if (folder.empty())
        return;
    std::error_code ec;
    std::filesystem::copy_file(file, folder / name, std::filesystem::copy_options::overwrite_existing, ec);
}

std::string readAll(const std::filesystem::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const std::filesystem::path &p, const std::string &bytes) {
    // Replaces what the file held; its folder must already exist, and a failed write is not
    // reported.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace qeltest
