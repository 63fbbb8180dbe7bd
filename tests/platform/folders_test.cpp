#include "env_override.h"
#include "platform/folders.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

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

TEST(Folders, WorkFolderIsCreatedUnderTheTempFolder) {
    qeltest::TempDir dir;
    qeltest::EnvOverride env;
    env.set("TMPDIR", (dir.path().string() + "/").c_str());
    auto r = folders::workFolder("QEL");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.path, dir / "QEL");
    EXPECT_TRUE(fs::is_directory(dir / "QEL"));
    qeltest::writeAll(dir / "QEL" / "kept.txt", "x");
    // Asking again finds the same folder and leaves its files alone.
    auto again = folders::workFolder("QEL");
    ASSERT_TRUE(again) << again.error;
    EXPECT_EQ(qeltest::readAll(dir / "QEL" / "kept.txt"), "x");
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
    EXPECT_FALSE(fs::exists(dir / "tmp"));
    EXPECT_FALSE(fs::exists(dir / "QEL"));
}

TEST(Folders, EnsureFolderCreatesParentsAndReportsWhatIsInTheWay) {
    qeltest::TempDir dir;
    auto nested = folders::ensureFolder(dir / "a" / "b" / "c");
    ASSERT_TRUE(nested) << nested.error;
    EXPECT_TRUE(fs::is_directory(dir / "a" / "b" / "c"));

    qeltest::writeAll(dir / "file", "x");
    for (fs::path blocked : {dir / "file", dir / "file" / "below"}) {
        SCOPED_TRACE(blocked);
        auto r = folders::ensureFolder(blocked);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(blocked.string()), std::string::npos) << r.error;
    }
    EXPECT_EQ(qeltest::readAll(dir / "file"), "x");

    qeltest::EnvOverride env;
    env.set("TMPDIR", (dir / "file").c_str());
    EXPECT_FALSE(folders::workFolder("QEL"));
}

} // namespace
