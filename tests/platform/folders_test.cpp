/*
 * Checks where the plat::folders functions place data, configuration, temporary and work files,
 * and what they do when a place is unusable. Variables are set through EnvOverride, which puts the
 * old values back when it goes out of scope. workFolder is the central case: it prefers a private
 * folder under XDG_RUNTIME_DIR that outlives the run, and otherwise makes a new one under TMPDIR
 * that RunFolderRemoval deletes afterwards.
 */
#include "env_override.h"
#include "platform/folders.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace folders = plat::folders;

TEST(Folders, UserFoldersFollowXdgVariablesOrFallBackUnderHome) {
    struct Case {
        const char *value; // nullptr: unset
        bool used;         // false: the default under HOME applies
    };
    // The XDG rule: only an absolute path counts.
    const Case cases[] = {
        {"/xdg/base", true}, {"/xdg/base/", true}, {nullptr, false}, {"", false}, {"relative/base", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        // Declared inside the loop, so each case starts from the caller's variables and not from
        // those of the case before.
        qeltest::EnvOverride env;
        env.set("HOME", "/home/tester");
        env.set("XDG_DATA_HOME", c.value);
        env.set("XDG_CONFIG_HOME", c.value);
        fs::path dataBase = c.used ? fs::path("/xdg/base") : fs::path("/home/tester/.local/share");
        fs::path configBase = c.used ? fs::path("/xdg/base") : fs::path("/home/tester/.config");
        EXPECT_EQ(folders::appDataFolder(), dataBase / "Kelvaro" / "QEL");
        EXPECT_EQ(folders::configFolder(), configBase / "Kelvaro");
    }
}

TEST(Folders, TempFolderIsTmpdirOrTmp) {
    struct Case {
        const char *value;
        const char *folder;
    };
    const Case cases[] = {{"/var/tmp/me", "/var/tmp/me"},
                          {"/var/tmp/me//", "/var/tmp/me"},
                          {nullptr, "/tmp"},
                          {"", "/tmp"},
                          {"/", "/"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        qeltest::EnvOverride env;
        env.set("TMPDIR", c.value);
        // Path comparison notices a trailing slash, which counts as an empty last element, so
        // "/var/tmp/me/" would not equal "/var/tmp/me".
        EXPECT_EQ(folders::tempFolder(), fs::path(c.folder));
        // Callers append names straight to the text form, so it always ends in one separator.
        std::string text = folders::tempFolderText();
        EXPECT_EQ(text, c.folder == std::string("/") ? "/" : c.folder + std::string("/"));
    }
}

TEST(Folders, ProgramFolderHoldsTheRunningProgramAndItsData) {
    fs::path program = folders::programFolder();
    EXPECT_TRUE(program.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(program / "test_platform")) << program;
    EXPECT_EQ(folders::dataFolder(), program / "data");
    // The build copies data/ beside the binaries.
    EXPECT_TRUE(fs::is_directory(folders::dataFolder()));
}

// True for a real directory owned by the effective user with mode exactly 0700. lstat looks at the
// entry itself, so a link to such a folder gives false, and the mask 07777 also takes in the
// setuid, setgid and sticky bits: 02700 gives false.
bool isPrivateFolderOfOurs(const fs::path &p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 07777) == 0700;
}

TEST(Folders, WorkFolderIsKeptPrivateInTheRuntimeFolder) {
    qeltest::TempDir dir;
    fs::create_directory(dir / "runtime", dir.path());
    fs::permissions(dir / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    qeltest::EnvOverride env;
    env.set("XDG_RUNTIME_DIR", (dir / "runtime/").c_str());
    // This folder does not exist; a work folder made for the run would land below it and fail the
    // path check.
    env.set("TMPDIR", (dir / "tmp").c_str());
    // With no umask, a folder created with the usual 0777 would keep that mode, so 0700 can only
    // come from workFolder itself. The old mask is put back right after the call, as it applies to
    // the whole process.
    const mode_t oldMask = ::umask(0);
    auto r = folders::workFolder("QEL");
    ::umask(oldMask);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.path, dir / "runtime" / "QEL");
    EXPECT_FALSE(r.madeForRun);
    EXPECT_TRUE(isPrivateFolderOfOurs(r.path));
    qeltest::writeAll(r.path / "kept.txt", "x");
    // Asking again, in this run or the next, finds the same folder and leaves its files alone.
    auto again = folders::workFolder("QEL");
    ASSERT_TRUE(again) << again.error;
    EXPECT_EQ(again.path, r.path);
    { folders::RunFolderRemoval removal(again); }
    // The guard was given a folder with madeForRun false, so its destruction must leave the folder
    // and its file in place.
    EXPECT_EQ(qeltest::readAll(r.path / "kept.txt"), "x");
}

TEST(Folders, WithoutAUsableRuntimeFolderTheWorkFolderIsMadeForTheRun) {
    struct Case {
        const char *name;
        const char *runtime;                                  // below dir; nullptr: unset
        std::function<void(const fs::path &runtime)> prepare; // what is found there
        mode_t foundMode = 0;                                 // the mode of a folder found there
    };
    // Builds a prepare step that puts a QEL folder with a file in the runtime folder. chmod sets
    // the mode at the end, as the umask would trim one given at creation.
    auto folderWithMode = [](mode_t mode) {
        return [mode](const fs::path &runtime) {
            fs::create_directories(runtime / "QEL");
            qeltest::writeAll(runtime / "QEL" / "QEL_Notes_Temp20240101120000.rtf", "planted");
            ASSERT_EQ(::chmod((runtime / "QEL").c_str(), mode), 0);
        };
    };
    const Case cases[] = {
        {"unset", nullptr, nullptr},
        {"relative", "relative", nullptr},
        {"runtime folder open to others", "open", [](const fs::path &rt) { fs::create_directories(rt); }},
        {"work folder open to others", "rt", folderWithMode(0777), 0777},
        {"work folder readable by others", "rt", folderWithMode(0755), 0755},
        {"work folder is a link", "rt",
         [](const fs::path &rt) {
             // The target is private and ours, so the link alone is what rules it out.
             fs::create_directories(rt.parent_path() / "elsewhere");
             ::chmod((rt.parent_path() / "elsewhere").c_str(), 0700);
             fs::create_symlink(rt.parent_path() / "elsewhere", rt / "QEL");
         }},
        {"a file in the way", "rt", [](const fs::path &rt) { qeltest::writeAll(rt / "QEL", "x"); }},
        {"work folder of another user", "rt",
         [](const fs::path &rt) {
             fs::create_directories(rt / "QEL");
             ::chmod((rt / "QEL").c_str(), 0700);
             if (::geteuid() == 0) {
                 ASSERT_EQ(::chown((rt / "QEL").c_str(), 65534, 65534), 0);
             }
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "work folder of another user" && ::geteuid() != 0)
            continue; // only root can give a folder away
        qeltest::TempDir dir;
        fs::create_directory(dir / "tmp");
        qeltest::EnvOverride env;
        env.set("TMPDIR", (dir / "tmp").c_str());
        std::string runtime;
        if (c.runtime) {
            runtime =
                std::string(c.runtime) == "relative" ? std::string("relative") : (dir / c.runtime).string();
            if (runtime.front() == '/') {
                // Apart from the "open" case the runtime folder gets 0700, so that only what lies
                // inside it can cause the fallback.
                fs::create_directories(runtime);
                ::chmod(runtime.c_str(), std::string(c.runtime) == "open" ? 0755 : 0700);
            }
            if (c.prepare)
                c.prepare(runtime);
        }
        env.set("XDG_RUNTIME_DIR", c.runtime ? runtime.c_str() : nullptr);
        auto r = folders::workFolder("QEL");
        ASSERT_TRUE(r) << r.error;
        EXPECT_TRUE(r.madeForRun);
        EXPECT_EQ(r.path.parent_path(), dir / "tmp");
        EXPECT_EQ(r.path.filename().string().rfind("QEL-", 0), 0u) << r.path;
        EXPECT_TRUE(isPrivateFolderOfOurs(r.path));
        EXPECT_TRUE(fs::is_empty(r.path));
        // Each run gets its own, and it goes with its run.
        auto second = folders::workFolder("QEL");
        ASSERT_TRUE(second) << second.error;
        EXPECT_NE(second.path, r.path);
        {
            folders::RunFolderRemoval removal(r);
            // Written after the guard is made: the removal takes the folder with its content at
            // the end of the block and, as checked below, leaves the second one.
            qeltest::writeAll(r.path / "prfil.txt", "x");
        }
        EXPECT_FALSE(fs::exists(r.path));
        EXPECT_TRUE(fs::exists(second.path));
        // A folder found in the way is neither used nor changed.
        struct stat st {};
        // Only the two cases with a mode, 0777 and 0755, planted a file to look for.
        if (c.foundMode != 0 && ::lstat((runtime + "/QEL").c_str(), &st) == 0) {
            EXPECT_EQ(st.st_mode & 07777, c.foundMode);
            EXPECT_EQ(qeltest::readAll(runtime + "/QEL/QEL_Notes_Temp20240101120000.rtf"), "planted");
        }
    }
}

TEST(Folders, WorkFolderRefusesNamesThatLeaveTheTempFolder) {
    qeltest::TempDir dir;
    qeltest::EnvOverride env;
    env.set("TMPDIR", (dir / "tmp").c_str());
    const std::string names[] = {"", ".", "..", "a/b", "../QEL", "a\\b", std::string("a\0b", 3)};
    for (const auto &name : names) {
        SCOPED_TRACE(name);
        auto r = folders::workFolder(name);
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.error.empty());
    }
    // TMPDIR names a folder that does not exist yet, so its absence here shows that a name is
    // refused before anything is created. "../QEL" would have landed in dir / "QEL".
    EXPECT_FALSE(fs::exists(dir / "tmp"));
    EXPECT_FALSE(fs::exists(dir / "QEL"));
}

TEST(Folders, EnsureFolderCreatesParentsAndReportsWhatIsInTheWay) {
    qeltest::TempDir dir;
    auto nested = folders::ensureFolder(dir / "a" / "b" / "c");
    ASSERT_TRUE(nested) << nested.error;
    EXPECT_TRUE(fs::is_directory(dir / "a" / "b" / "c"));

    qeltest::writeAll(dir / "file", "x");
    // First the target itself is a file, then its parent is; each message must name the path asked
    // for.
    for (fs::path blocked : {dir / "file", dir / "file" / "below"}) {
        SCOPED_TRACE(blocked);
        auto r = folders::ensureFolder(blocked);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(blocked.string()), std::string::npos) << r.error;
    }
    EXPECT_EQ(qeltest::readAll(dir / "file"), "x");

    qeltest::EnvOverride env;
    env.set("TMPDIR", (dir / "file").c_str());
    env.set("XDG_RUNTIME_DIR", nullptr);
    // A file stands where the temporary folder should be and there is no runtime folder, so
    // neither place is left and the result is a failure.
    EXPECT_FALSE(folders::workFolder("QEL"));
}

} // namespace
