#include "platform/atomic_file.h"
#include "support/planted_link.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

TEST(AtomicFile, ASecondNameKeepsTheBytesWhenTheFirstIsReplaced) {
    qeltest::TempDir dir;
    qeltest::writeAll(dir / "backup.qel", "first");
    ASSERT_TRUE(plat::linkFile(dir / "backup.qel", dir / "copy.qeb"));
    ASSERT_TRUE(plat::replaceFileAtomically(dir / "backup.qel", "second"));
    EXPECT_EQ(qeltest::readAll(dir / "copy.qeb"), "first");
    EXPECT_EQ(qeltest::readAll(dir / "backup.qel"), "second");
    // A name that is taken, or a file that is not there, makes nothing and says why.
    const plat::WriteResult taken = plat::linkFile(dir / "backup.qel", dir / "copy.qeb");
    EXPECT_FALSE(taken);
    EXPECT_NE(taken.error.find("backup.qel"), std::string::npos) << taken.error;
    EXPECT_EQ(qeltest::readAll(dir / "copy.qeb"), "first");
    EXPECT_FALSE(plat::linkFile(dir / "missing.qel", dir / "other.qeb"));
    EXPECT_FALSE(std::filesystem::exists(dir / "other.qeb"));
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

namespace {

namespace fs = std::filesystem;

std::vector<std::string> entriesOf(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t modeOf(const fs::path &p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

// Sets the umask for one test and puts the old one back.
class UmaskOverride {
public:
    explicit UmaskOverride(mode_t mask) : old_(::umask(mask)) {}
    ~UmaskOverride() { ::umask(old_); }

private:
    mode_t old_;
};

// Saves target in a child process that the file-size limit kills half-way through writing, as a crash or
// a kill would, so its temporary file stays behind.
void saveKilledHalfWay(const fs::path &target) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        (void)plat::replaceFileAtomically(target, std::string(1 << 20, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
}

TEST(AtomicFile, KeepsTheModeOfAnExistingFileAndGivesANewOneTheUmasksMode) {
    qeltest::TempDir dir;
    UmaskOverride mask(022);
    for (mode_t mode : {0600, 0640, 0604, 0755, 0700}) {
        SCOPED_TRACE(mode);
        const auto target = dir / "kept.qel";
        qeltest::writeAll(target, "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_TRUE(plat::replaceFileAtomically(target, "new"));
        EXPECT_EQ(modeOf(target), mode);
        EXPECT_EQ(qeltest::readAll(target), "new");
        fs::remove(target);
    }
    struct Case {
        mode_t umask;
        mode_t mode;
    };
    for (const Case c : {Case{022, 0644}, Case{027, 0640}, Case{077, 0600}, Case{0, 0666}}) {
        SCOPED_TRACE(c.umask);
        UmaskOverride inner(c.umask);
        const auto target = dir / "fresh.qel";
        ASSERT_TRUE(plat::replaceFileAtomically(target, "new"));
        EXPECT_EQ(modeOf(target), c.mode);
        fs::remove(target);
    }
}

TEST(AtomicFile, TheTemporaryIsPrivateWhileItIsWritten) {
    // A project readable only by its owner must not be readable by others half-way through a save.
    qeltest::TempDir dir;
    UmaskOverride mask(0);
    const auto target = dir / "secret.qel";
    qeltest::writeAll(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    saveKilledHalfWay(target);
    int temporaries = 0;
    for (const auto &name : entriesOf(dir.path())) {
        if (name == "secret.qel")
            continue;
        ++temporaries;
        EXPECT_EQ(modeOf(dir / name) & 077, 0u) << name;
    }
    EXPECT_EQ(temporaries, 1);
    EXPECT_EQ(qeltest::readAll(target), "old");
}

TEST(AtomicFile, SavingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
    qeltest::TempDir dir;
    fs::create_directory(dir / "real");
    fs::create_directory(dir / "links");
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, std::string>> links; // link below dir, what it holds
        const char *saved;                                      // the file below dir that must get the bytes
        bool existing;
    };
    const Case cases[] = {
        {"relative", {{"links/a.qel", "../real/a.qel"}}, "real/a.qel", true},
        {"absolute", {{"links/b.qel", (dir / "real/b.qel").string()}}, "real/b.qel", true},
        {"chain", {{"links/c.qel", "c2.qel"}, {"links/c2.qel", "../real/c.qel"}}, "real/c.qel", true},
        {"dangling", {{"links/d.qel", "../real/d.qel"}}, "real/d.qel", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.existing) {
            qeltest::writeAll(dir / c.saved, "old");
            ASSERT_EQ(::chmod((dir / c.saved).c_str(), 0600), 0);
        }
        for (const auto &[link, to] : c.links)
            fs::create_symlink(to, dir / link);
        const fs::path through = dir / c.links.front().first;
        auto r = plat::replaceFileAtomically(through, "new");
        ASSERT_TRUE(r) << r.error;
        for (const auto &[link, to] : c.links) {
            EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
            EXPECT_EQ(fs::read_symlink(dir / link), fs::path(to)) << link;
        }
        EXPECT_EQ(qeltest::readAll(dir / c.saved), "new");
        if (c.existing) {
            EXPECT_EQ(modeOf(dir / c.saved), 0600u);
        }
    }
    // No temporary is left in either folder.
    EXPECT_EQ(entriesOf(dir / "real"), (std::vector<std::string>{"a.qel", "b.qel", "c.qel", "d.qel"}));
    EXPECT_EQ(entriesOf(dir / "links").size(), 5u);
}

TEST(AtomicFile, ALinkLoopIsReportedAndNothingIsWritten) {
    qeltest::TempDir dir;
    fs::create_symlink("b", dir / "a");
    fs::create_symlink("a", dir / "b");
    auto r = plat::replaceFileAtomically(dir / "a", "x");
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find((dir / "a").string()), std::string::npos) << r.error;
    EXPECT_EQ(entriesOf(dir.path()), (std::vector<std::string>{"a", "b"}));
}

TEST(AtomicFile, NamesUpToTheSystemsLimitCanBeSaved) {
    qeltest::TempDir dir;
    for (size_t length : {250, 255}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".qel";
        const auto target = dir / name;
        auto r = plat::replaceFileAtomically(target, "first");
        ASSERT_TRUE(r) << r.error;
        r = plat::replaceFileAtomically(target, "second");
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(qeltest::readAll(target), "second");
    }
    EXPECT_EQ(entriesOf(dir.path()).size(), 2u);
}

TEST(AtomicFile, LeftoversOfAnInterruptedSaveGoWithTheNextSaveOfThatFile) {
    qeltest::TempDir dir;
    const auto target = dir / "project.qel";
    const auto other = dir / "other.qel";
    qeltest::writeAll(target, "old");
    qeltest::writeAll(other, "other");
    auto newEntry = [&](const std::vector<std::string> &before) {
        for (const auto &name : entriesOf(dir.path()))
            if (std::find(before.begin(), before.end(), name) == before.end())
                return name;
        return std::string();
    };
    auto before = entriesOf(dir.path());
    saveKilledHalfWay(target);
    const std::string leftover = newEntry(before);
    ASSERT_FALSE(leftover.empty());
    EXPECT_LT(leftover.size(), 30u);
    before = entriesOf(dir.path());
    saveKilledHalfWay(other);
    const std::string otherLeftover = newEntry(before);
    ASSERT_FALSE(otherLeftover.empty());

    // Names that only look like ours, something that is not a file under our name, and an earlier
    // version's leftover, which is ours.
    const std::string ourPrefix = leftover.substr(0, leftover.size() - 10); // ".qel-<tag>-"
    std::vector<std::string> kept = {
        "project.qel.tmp-abc",       "project.qel.tmp-abcdefg", "project.qel~",
        ".qel-project.qel.tmp",      ourPrefix + "ZZZZZZ.tmp",  ourPrefix + "YYYYYY.tmp",
        ourPrefix + "XXXXXX.tmp.bak"};
    for (const auto &name : {kept[0], kept[1], kept[2], kept[3], kept[6]})
        qeltest::writeAll(dir / name, "not ours");
    fs::create_directory(dir / kept[4]);
    fs::create_symlink("project.qel", dir / kept[5]);
    qeltest::writeAll(dir / "project.qel.tmp-Ab12Cd", "earlier version");
    if (::geteuid() == 0) { // only root can give a file away
        kept.push_back(ourPrefix + "WWWWWW.tmp");
        qeltest::writeAll(dir / kept.back(), "another user's");
        ASSERT_EQ(::chown((dir / kept.back()).c_str(), 65534, 65534), 0);
    }

    ASSERT_TRUE(plat::replaceFileAtomically(target, "new"));
    EXPECT_EQ(qeltest::readAll(target), "new");
    kept.insert(kept.end(), {"project.qel", "other.qel", otherLeftover});
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(entriesOf(dir.path()), kept);

    // The other file's leftover stays until that file is saved.
    ASSERT_TRUE(plat::replaceFileAtomically(other, "new other"));
    EXPECT_FALSE(fs::exists(dir / otherLeftover));
}

TEST(AtomicFile, ATemporaryStillBeingWrittenIsLeftAlone) {
    // A save of the same file running at the same time holds a lock on its temporary.
    qeltest::TempDir dir;
    const auto target = dir / "shared.qel";
    saveKilledHalfWay(target);
    fs::path leftover;
    for (const auto &e : fs::directory_iterator(dir.path()))
        leftover = e.path();
    ASSERT_FALSE(leftover.empty());
    const int fd = ::open(leftover.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    ASSERT_TRUE(plat::replaceFileAtomically(target, "one"));
    EXPECT_TRUE(fs::exists(leftover));
    ::close(fd);
    ASSERT_TRUE(plat::replaceFileAtomically(target, "two"));
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"shared.qel"});
}

TEST(AtomicFile, AFileIsReadBackOnlyWhileItIsTheOneWritten) {
    qeltest::TempDir dir;
    const auto file = dir / "notes.rtf";
    const auto written = plat::replaceFileAtomically(file, "ours");
    ASSERT_TRUE(written);
    EXPECT_EQ(plat::readFileIfUnchanged(file, written.written), std::optional<std::string>("ours"));

    fs::create_symlink(file, dir / "link.rtf");
    EXPECT_FALSE(plat::readFileIfUnchanged(dir / "link.rtf", written.written));
    EXPECT_FALSE(plat::readFileIfUnchanged(dir / "missing.rtf", written.written));

    // Replaced by another file of the same contents, or changed in place.
    qeltest::writeAll(dir / "planted.rtf", "ours");
    fs::rename(dir / "planted.rtf", file);
    EXPECT_FALSE(plat::readFileIfUnchanged(file, written.written));
    const auto again = plat::replaceFileAtomically(file, "ours");
    ASSERT_TRUE(again);
    EXPECT_NE(again.written, written.written);
    qeltest::writeAll(file, "ours, and more");
    EXPECT_FALSE(plat::readFileIfUnchanged(file, again.written));
}

} // namespace

namespace {

// Whether replaceFileAtomically(target) succeeds when run as another user (the tests run as root, whom
// the system lets write anything), and what the target holds afterwards.
bool replacedByAnotherUser(const fs::path &target) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        ::_exit(plat::replaceFileAtomically(target, "new") ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        ADD_FAILURE() << "the child did not run as another user: " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// A file write-protected by its owner, or a folder, is never replaced, whatever the folder allows.
TEST(AtomicFile, AWriteProtectedFileOrAFolderIsRefusedAndKept) {
    qeltest::TempDir dir;
    for (mode_t mode : {0444, 0400, 0044, 0555}) {
        SCOPED_TRACE(mode);
        const auto target = dir / "kept.qel";
        qeltest::writeAll(target, "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        EXPECT_TRUE(plat::mayNotReplace(target));
        const plat::WriteResult r = plat::replaceFileAtomically(target, "new");
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.refused);
        EXPECT_NE(r.error.find(target.string()), std::string::npos) << r.error;
        EXPECT_EQ(modeOf(target), mode);
        // Read back with the owner's read permission: only root reads a file whose owner may not.
        ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
        EXPECT_EQ(qeltest::readAll(target), "old");
        fs::remove(target);
    }
    fs::create_directory(dir / "folder.qel");
    EXPECT_TRUE(plat::replaceFileAtomically(dir / "folder.qel", "new").refused);
    EXPECT_TRUE(fs::is_directory(dir / "folder.qel"));
    // A link to a write-protected file is judged by that file.
    qeltest::writeAll(dir / "target.qel", "old");
    ASSERT_EQ(::chmod((dir / "target.qel").c_str(), 0444), 0);
    fs::create_symlink("target.qel", dir / "link.qel");
    EXPECT_TRUE(plat::replaceFileAtomically(dir / "link.qel", "new").refused);
    EXPECT_EQ(qeltest::readAll(dir / "target.qel"), "old");
    EXPECT_FALSE(plat::mayNotReplace(dir / "new.qel"));
    EXPECT_TRUE(plat::replaceFileAtomically(dir / "new.qel", "new"));
    std::vector<std::string> left;
    for (const auto &e : fs::directory_iterator(dir.path()))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"folder.qel", "link.qel", "new.qel", "target.qel"}));
}

// In a folder anyone may write, another user's file that the saver may not write stays that user's.
TEST(AtomicFile, AnotherUsersFileInASharedFolderIsNotReplaced) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the saver runs as another user";
    qeltest::TempDir dir;
    const fs::path shared = dir / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
    // The test's own folders are private to it; the other user must pass through them (not list them)
    // to reach the shared one, until the test ends.
    const qeltest::PassableToOthers passable(shared);
    if (!passable.closedReason().empty())
        GTEST_SKIP() << passable.closedReason();
    const fs::path theirs = shared / "theirs.qel";
    qeltest::writeAll(theirs, "old");
    ASSERT_EQ(::chmod(theirs.c_str(), 0644), 0);
    EXPECT_FALSE(replacedByAnotherUser(theirs));
    EXPECT_EQ(qeltest::readAll(theirs), "old");
    struct stat st {};
    ASSERT_EQ(::stat(theirs.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    // A file that user may write is replaced as before.
    const fs::path open = shared / "open.qel";
    qeltest::writeAll(open, "old");
    ASSERT_EQ(::chmod(open.c_str(), 0666), 0);
    EXPECT_TRUE(replacedByAnotherUser(open));
    EXPECT_EQ(qeltest::readAll(open), "new");
}

// A link another user left in a folder anyone may write would make a save replace a file of the saver's
// elsewhere: it is not followed, and the refusal names the link and where it leads. Links the saver made
// are followed as before.
TEST(AtomicFile, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
    if (!qeltest::canPlantLinks())
        GTEST_SKIP() << "only root can make a link that belongs to another user";
    qeltest::TempDir dir;
    const fs::path shared = qeltest::sharedFolderIn(dir.path());
    fs::create_directory(dir / "mine");
    const fs::path precious = dir / "mine/precious.txt";
    struct Case {
        const char *name;
        fs::path saved;    // the name the save is given
        fs::path link;     // the planted link the refusal names
        fs::path leadsTo;  // what that link holds
    };
    qeltest::plantLink(shared / "x.QELReport", precious);
    qeltest::plantLink(shared / "folder", dir / "mine");
    qeltest::plantLink(shared / "hop", precious);
    fs::create_symlink(shared / "hop", dir / "mine/own-link.qel");
    const Case cases[] = {
        {"the name itself", shared / "x.QELReport", shared / "x.QELReport", precious},
        {"a folder on the way", shared / "folder/precious.txt", shared / "folder", dir / "mine"},
        {"a later link of a chain", dir / "mine/own-link.qel", shared / "hop", precious},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qeltest::writeAll(precious, "precious");
        EXPECT_FALSE(plat::mayNotReplace(c.saved)); // the save itself refuses, and can say why
        const plat::WriteResult r = plat::replaceFileAtomically(c.saved, "new");
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.refused);
        EXPECT_NE(r.error.find('"' + c.link.string() + '"'), std::string::npos) << r.error;
        EXPECT_NE(r.error.find('"' + c.leadsTo.string() + '"'), std::string::npos) << r.error;
        EXPECT_EQ(qeltest::readAll(precious), "precious");
    }
    EXPECT_TRUE(fs::is_symlink(shared / "x.QELReport"));
    EXPECT_EQ(entriesOf(dir / "mine"), (std::vector<std::string>{"own-link.qel", "precious.txt"}));

    // The saver's own link in the shared folder is followed.
    fs::create_symlink(precious, shared / "own.qel");
    EXPECT_TRUE(plat::replaceFileAtomically(shared / "own.qel", "by my own link"));
    EXPECT_EQ(qeltest::readAll(precious), "by my own link");
}

// A link another user made in a folder only that user may write leads a save to a file of the saver's as
// surely as one in a shared folder: it is not followed either, as the name, a folder on the way or a link
// of a chain. The saver is a second user, since root may write anywhere.
TEST(AtomicFile, ALinkOfAnotherUserIsNotFollowedWhereverItStands) {
    qeltest::TempDir dir;
    const qeltest::ThirdUsersLinks scene(dir.path());
    if (!scene.skipReason().empty())
        GTEST_SKIP() << scene.skipReason();
    const fs::path chain = scene.saversFolder / "own-link.txt";
    fs::create_symlink(scene.linkToFile("hop"), chain);
    ASSERT_EQ(::lchown(chain.c_str(), 65534, 65534), 0);
    const fs::path throughTheirs = scene.saversFolder / "own-folder";
    fs::create_symlink(scene.linkToFolder(), throughTheirs);
    ASSERT_EQ(::lchown(throughTheirs.c_str(), 65534, 65534), 0);
    struct Case {
        const char *name;
        fs::path saved;
    };
    const Case cases[] = {
        {"the name itself", scene.linkToFile("x.txt")},
        {"a folder on the way", scene.linkToFolder() / "precious.txt"},
        {"a later link of a chain", chain},
        {"a folder link of the saver's that leads through theirs", throughTheirs / "precious.txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(scene.savedBySaver([&] {
            const plat::WriteResult r = plat::replaceFileAtomically(c.saved, "new");
            return r.ok || !r.refused || r.error.find("another user made it") == std::string::npos;
        }));
        EXPECT_EQ(qeltest::readAll(scene.precious), "precious");
    }
    EXPECT_EQ(scene.saversFiles(), (std::vector<std::string>{"own-folder", "own-link.txt", "precious.txt"}));
    // The saver's own link, and the saver's own file, are written as before.
    EXPECT_TRUE(scene.savedBySaver(
        [&] { return plat::replaceFileAtomically(chain.parent_path() / "mine.txt", "mine").ok; }));
    fs::create_symlink(scene.saversFolder / "mine.txt", scene.saversFolder / "to-mine.txt");
    ASSERT_EQ(::lchown((scene.saversFolder / "to-mine.txt").c_str(), 65534, 65534), 0);
    EXPECT_TRUE(scene.savedBySaver(
        [&] { return plat::replaceFileAtomically(scene.saversFolder / "to-mine.txt", "again").ok; }));
    EXPECT_EQ(qeltest::readAll(scene.saversFolder / "mine.txt"), "again");
}

namespace {

namespace fs = std::filesystem;

// Another user who keeps exchanging their folder in a shared folder with their link to the saver's folder
// gains nothing: each save either goes into their folder or meets their link and is refused, never into
// the saver's folder, however the exchanges fall between the look at a folder and the write.
TEST(AtomicFile, AFolderSwappedForALinkDuringTheSaveLeadsNowhereElse) {
    qeltest::TempDir dir;
    const qeltest::ThirdUsersLinks scene(dir.path());
    if (!scene.skipReason().empty())
        GTEST_SKIP() << scene.skipReason();
    const fs::path shared = qeltest::sharedFolderIn(dir.path());
    qeltest::FolderSwapper swapper(shared, scene.saversFolder);
    const fs::path saved = swapper.folder() / "precious.txt";
    EXPECT_TRUE(scene.savedBySaver([&] {
        for (int i = 0; i < 2000; ++i)
            (void)plat::replaceFileAtomically(saved, "new");
        return true;
    }));
    EXPECT_GT(swapper.stop(), 0);
    EXPECT_EQ(qeltest::readAll(scene.precious), "precious");
    EXPECT_EQ(scene.saversFiles(), std::vector<std::string>{"precious.txt"});
}

// A save replaces only a regular file: a FIFO (as a device or socket) is refused by name and stays, by its
// own name or through the saver's own link to it.
TEST(AtomicFile, ATargetThatIsNoRegularFileIsRefusedAndKept) {
    qeltest::TempDir dir;
    const fs::path pipe = dir / "pipe.qel";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink(pipe, dir / "link.qel");
    for (const fs::path &saved : {pipe, dir / "link.qel"}) {
        SCOPED_TRACE(saved);
        EXPECT_TRUE(plat::mayNotReplace(saved));
        const plat::WriteResult r = plat::replaceFileAtomically(saved, "new");
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.refused);
        EXPECT_TRUE(r.notRegular);
        EXPECT_NE(r.error.find('"' + saved.string() + "\" is not a regular file"), std::string::npos)
            << r.error;
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "link.qel")));
    EXPECT_EQ(entriesOf(dir.path()), (std::vector<std::string>{"link.qel", "pipe.qel"}));
}

} // namespace

namespace {

namespace fs = std::filesystem;

// A log is appended to through the same walk as a save: never through another user's link, and only as a
// regular file; a FIFO in its place neither blocks the program nor is written.
TEST(AtomicFile, ALogIsAppendedToOnlyAsARegularFileReachedByTheWalk) {
    qeltest::TempDir dir;
    ASSERT_TRUE(plat::appendToFile(dir / "start.log", "one\n"));
    ASSERT_TRUE(plat::appendToFile(dir / "start.log", "two\n"));
    EXPECT_EQ(qeltest::readAll(dir / "start.log"), "one\ntwo\n");
    ASSERT_EQ(::mkfifo((dir / "pipe.log").c_str(), 0600), 0);
    EXPECT_FALSE(plat::appendToFile(dir / "pipe.log", "x"));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "pipe.log")));
    if (!qeltest::canPlantLinks())
        return;
    const fs::path shared = qeltest::sharedFolderIn(dir.path());
    qeltest::writeAll(dir / "precious.txt", "precious");
    qeltest::plantLink(shared / "start.log", dir / "precious.txt");
    const plat::WriteResult r = plat::appendToFile(shared / "start.log", "x");
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.plantedLink);
    EXPECT_EQ(qeltest::readAll(dir / "precious.txt"), "precious");
}

} // namespace
