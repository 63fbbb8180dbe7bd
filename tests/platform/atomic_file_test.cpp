#include "platform/atomic_file.h"
#include "support/test_env.h"

#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>

namespace {

TEST(AtomicFile, ReplacesContentAndLeavesNoTemporary) {
    qeltest::TempDir dir;
    auto target = dir / "project.qel";
    qeltest::writeAll(target, "old");
    ASSERT_TRUE(plat::replaceFileAtomically(target, "new content"));
    EXPECT_EQ(qeltest::readAll(target), "new content");
    int entries = 0;
    for ([[maybe_unused]] auto &e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(AtomicFile, FailedWriteLeavesOldFileUntouched) {
    // A file-size limit makes the write fail half-way, as a full disk would, even for root.
    qeltest::TempDir dir;
    auto target = dir / "settings.ini";
    qeltest::writeAll(target, "keep me");
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    auto r = plat::replaceFileAtomically(target, std::string(8192, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(qeltest::readAll(target), "keep me");
    int entries = 0;
    for ([[maybe_unused]] auto &e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(AtomicFile, MissingFolderIsReportedNotCreated) {
    qeltest::TempDir dir;
    auto r = plat::replaceFileAtomically(dir / "no" / "such" / "file.txt", "x");
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("temporary"), std::string::npos);
}

} // namespace
