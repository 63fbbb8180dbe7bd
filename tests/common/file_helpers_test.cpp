/*
 * Checks the helpers that take paths apart, look for files, remove a character by its code and
 * report free disk space. The path functions work on the text alone and accept both kinds of
 * slash, while the file and disk tests use a temporary folder.
 */
#include "common/file_helpers.h"

#include "platform/vb.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

using namespace qel;

TEST(FileHelpers, PathOfFile) {
    // The cut is at the last slash of either kind, and the slash goes too, so "C:\" becomes "C:"
    // and "\b.txt" gives nothing.
    const std::pair<const char *, const char *> cases[] = {
        {"C:\\a\\b.txt", "C:\\a"},    {"b.txt", ""},         {"\\b.txt", ""}, {"C:\\", "C:"},
        {"/home/u/b.txt", "/home/u"}, {"a/b\\c.txt", "a/b"}, {"", ""},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(PathOfFile(in), out) << in;
}

TEST(FileHelpers, StripExtensionCountsADotInAFolderName) {
    const std::pair<const char *, const char *> cases[] = {
        {"report.doc", "report"}, {"a.b.c", "a.b"},     {".txt", ""}, {"C:\\my.dir\\file", "C:\\my"},
        {"/my.dir/file", "/my"},  {"README", "README"}, {"", ""},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(StripExtension(in), out) << in;
}

TEST(FileHelpers, FileExistsForFilesOnly) {
    qeltest::TempDir dir;
    qeltest::writeAll(dir / "house.qel", "x");
    std::filesystem::create_directory(dir / "sub");
    EXPECT_TRUE(FileExists((dir / "house.qel").string()));
    EXPECT_FALSE(FileExists((dir / "sub").string()));
    EXPECT_FALSE(FileExists((dir / "missing.qel").string()));
    EXPECT_FALSE(FileExists(""));
    // A stored Windows path is made local first.
    std::string stored = (dir / "house.qel").string();
    for (char &c : stored)
        if (c == '/')
            c = '\\';
    EXPECT_TRUE(FileExists("C:" + stored));
}

TEST(FileHelpers, RemoveChar) {
    EXPECT_EQ(RemoveChar("\"C:\\data\\house.qel\"", 34), "C:\\data\\house.qel");
    EXPECT_EQ(RemoveChar("house", 34), "house");
    EXPECT_EQ(RemoveChar("", 34), "");
    EXPECT_EQ(RemoveChar("Aa", 'a'), "A");                // case matters
    // The code is looked up in the code page, not compared with bytes: 176 removes the whole
    // two-byte degree sign, and 128 means the euro sign.
    EXPECT_EQ(RemoveChar("5 °C, 7 °C", 176), "5 C, 7 C"); // the code page's degree sign
    EXPECT_EQ(RemoveChar("x€y", 128), "xy");
    EXPECT_THROW(RemoveChar("x", 256), vb::InvalidProcedureCall);
    EXPECT_THROW(RemoveChar("x", -1), vb::InvalidProcedureCall);
}

TEST(FileHelpers, DiskFreeSpace) {
    qeltest::TempDir dir;
    const double free = DiskFreeSpace(dir.path().string());
    EXPECT_GT(free, 0.0);
    EXPECT_EQ(free, std::floor(free));
    // An unreachable folder gives 0 and no error, the same answer as a full disk.
    EXPECT_EQ(DiskFreeSpace((dir / "no" / "such" / "folder").string()), 0.0);
}

} // namespace
