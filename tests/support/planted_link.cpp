/*
 * Builds scenes in which one user saves while another user's symbolic links lie in the way. This
 * takes root, since files are handed to other user ids and forked children take on those ids.
 * ThirdUsersLinks lays out the folders, first using PassableToOthers to let the saver through the
 * test's private folders, and runs each save in a child process. FolderSwapper keeps a child
 * exchanging a folder and a link until stop() is called. The children report back through exit
 * codes and pipes, because nothing they change in memory reaches the test.
 */
#include "support/planted_link.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qeltest {

namespace fs = std::filesystem;

namespace {
// The saver, who also owns what plantLink makes. It must differ from kThirdUser, the maker of the
// other links, and from root. Plain numbers do, as the system calls need no account behind them.
constexpr uid_t kAnotherUser = 65534;
constexpr uid_t kThirdUser = 65533;
} // namespace

bool canPlantLinks() { return ::geteuid() == 0; }

fs::path sharedFolderIn(const fs::path &parent) {
    const fs::path shared = parent / "shared";
    fs::create_directory(shared);
    // Everyone may create entries here, but the sticky bit lets a user remove or rename only their
    // own. The mode is set with chmod because the umask would cut it at creation.
    EXPECT_EQ(::chmod(shared.c_str(), 01777), 0);
    return shared;
}

void plantLink(const fs::path &link, const fs::path &to) {
    fs::create_symlink(to, link);
    // lchown changes the link itself; chown would follow it and give away the target.
    EXPECT_EQ(::lchown(link.c_str(), kAnotherUser, kAnotherUser), 0) << link;
}

namespace {

// On a folder, the execute bit for others is the right to pass through it, without listing it.
bool closedToOthers(const fs::path &folder) {
    return (fs::status(folder).permissions() & fs::perms::others_exec) == fs::perms::none;
}

// The count of scenes that hold the run folder open and whether they opened it, in the lock file.
struct RunFolderCount {
    int scenes = 0;
    int openedByUs = 0;
};

// The caller holds the lock. A newly made lock file is empty and reads as 0 scenes, not opened.
RunFolderCount readCount(int fd) {
    char text[32] = {};
    RunFolderCount c;
    if (::pread(fd, text, sizeof text - 1, 0) > 0)
        std::sscanf(text, "%d %d", &c.scenes, &c.openedByUs);
    return c;
}

void writeCount(int fd, const RunFolderCount &c) {
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%d %d\n", c.scenes, c.openedByUs);
    // Without the cut, a shorter text would leave the end of the longer one behind.
    EXPECT_EQ(::ftruncate(fd, 0), 0);
    EXPECT_EQ(::pwrite(fd, text, static_cast<size_t>(n), 0), n);
}

} // namespace

PassableToOthers::PassableToOthers(const fs::path &dir) {
    const fs::path home = isolatedHome();
    // The added slash keeps a sibling such as "/tmp/home2" from passing as a folder inside
    // "/tmp/home".
    if (home.empty() || dir.string().rfind(home.string() + "/", 0) != 0) {
        closed_ = "the test folder " + dir.string() + " is not in the test's own home";
        return;
    }
    fs::path up = dir;
    // Goes from dir up to and including home, and ends with up at home's parent, the run's
    // temporary folder. Only the folders changed here enter opened_, so those already open stay
    // open afterwards.
    for (bool own = true; own; up = up.parent_path()) {
        own = up != home && up != up.root_path();
        if (closedToOthers(up)) {
            fs::permissions(up, fs::perms::others_exec, fs::perm_options::add);
            opened_.push_back(up);
        }
    }
    // The run's temporary folder, ours and closed: opened while any scene of the run needs it. The lock file
    // is made only there, so a run in an open folder (/tmp) leaves nothing.
    struct stat st {};
    const fs::path lock = up / ".qel-passable-to-others";
    std::error_code ec;
    // An open folder with a lock file was probably opened by another scene, so this one must be
    // counted too, or the folder would be closed while still in use.
    if (::stat(up.c_str(), &st) == 0 && st.st_uid == ::geteuid() && (closedToOthers(up) || fs::exists(lock, ec))) {
        runFolderLock_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // Reading, changing and writing the count must be one step for other test processes, hence
        // the exclusive lock.
        if (runFolderLock_ >= 0 && ::flock(runFolderLock_, LOCK_EX) == 0) {
            RunFolderCount c = readCount(runFolderLock_);
            // The first scene notes whether it had to open the folder; later ones keep that note
            // and just add themselves.
            if (c.scenes <= 0) {
                c = {};
                if (closedToOthers(up)) {
                    fs::permissions(up, fs::perms::others_exec, fs::perm_options::add);
                    c.openedByUs = 1;
                }
            }
            ++c.scenes;
            writeCount(runFolderLock_, c);
            ::flock(runFolderLock_, LOCK_UN);
        }
        up = up.parent_path();
    }
    // The folders further up are only looked at, not changed: the first closed one becomes the
    // reason to skip.
    for (; up != up.root_path(); up = up.parent_path())
        if (closedToOthers(up)) {
            closed_ = "another user cannot reach the test folder: " + up.string() + " is closed";
            return;
        }
}

PassableToOthers::~PassableToOthers() {
    // The error code overload keeps a folder that is already gone from throwing out of the
    // destructor.
    std::error_code ec;
    for (const fs::path &p : opened_)
        fs::permissions(p, fs::perms::others_exec, fs::perm_options::remove, ec);
    if (runFolderLock_ < 0)
        return;
    if (::flock(runFolderLock_, LOCK_EX) == 0) {
        RunFolderCount c = readCount(runFolderLock_);
        // The last scene to leave closes the folder, and only if the scenes had opened it. With
        // two scenes the first brings the count to 1 and leaves it open.
        if (--c.scenes <= 0) {
            if (c.openedByUs)
                fs::permissions(isolatedHome().parent_path(), fs::perms::others_exec, fs::perm_options::remove,
                                ec);
            c = {};
        }
        writeCount(runFolderLock_, c);
        ::flock(runFolderLock_, LOCK_UN);
    }
    ::close(runFolderLock_);
}

ThirdUsersLinks::ThirdUsersLinks(const fs::path &dir) {
    if (!canPlantLinks()) {
        skip_ = "needs root: the saver and the maker of the links are two other users";
        return;
    }
    // The test's own folders are private to it; the saver must pass through them (not list them).
    passable_.emplace(dir);
    // Emplaced before any folder is made, so a scene that must be skipped creates nothing in dir.
    if (!passable_->closedReason().empty()) {
        skip_ = passable_->closedReason();
        return;
    }
    saversFolder = dir / "saver";
    theirs = dir / "theirs";
    precious = saversFolder / "precious.txt";
    saversTemp_ = dir / "saver-tmp";
    fs::create_directory(saversFolder);
    fs::create_directory(saversTemp_);
    fs::create_directory(theirs);
    EXPECT_EQ(::chown(saversTemp_.c_str(), kAnotherUser, kAnotherUser), 0);
    writeAll(precious, "precious");
    EXPECT_EQ(::chown(saversFolder.c_str(), kAnotherUser, kAnotherUser), 0);
    EXPECT_EQ(::chown(precious.c_str(), kAnotherUser, kAnotherUser), 0);
    // Others may read and pass but not write, whatever the umask was.
    EXPECT_EQ(::chmod(saversFolder.c_str(), 0755), 0);
    EXPECT_EQ(::chmod(precious.c_str(), 0644), 0);
    fs::create_symlink(saversFolder, linkToFolder());
    EXPECT_EQ(::lchown(linkToFolder().c_str(), kThirdUser, kThirdUser), 0);
    EXPECT_EQ(::chown(theirs.c_str(), kThirdUser, kThirdUser), 0);
    EXPECT_EQ(::chmod(theirs.c_str(), 0755), 0);
}

// Destroying passable_ takes back the rights that were opened for the scene.
ThirdUsersLinks::~ThirdUsersLinks() = default;

fs::path ThirdUsersLinks::linkToFile(const std::string &name) const {
    const fs::path link = theirs / name;
    std::error_code ec;
    // symlink_status looks at the link and not at its target, so a link made by an earlier call is
    // used again.
    if (!fs::is_symlink(fs::symlink_status(link, ec))) {
        fs::create_symlink(precious, link);
        EXPECT_EQ(::lchown(link.c_str(), kThirdUser, kThirdUser), 0) << link;
    }
    return link;
}

// The child ends with 0 when save returned true, 1 when it returned false, and 3 when it could not
// become the saver; anything above 1 fails the test. Test failures recorded inside save are lost
// with the child.
bool ThirdUsersLinks::savedBySaver(const std::function<bool()> &save) const {
    const pid_t child = ::fork();
    if (child == 0) {
        // Groups and group id go first: after setuid the process no longer has the right to change
        // them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kAnotherUser) != 0 || ::setuid(kAnotherUser) != 0)
            ::_exit(3);
        // The test's own temporary folder is closed to the saver.
        ::setenv("TMPDIR", saversTemp_.c_str(), 1);
        ::_exit(save() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        ADD_FAILURE() << "the save did not run as the saver: " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

FolderSwapper::FolderSwapper(const fs::path &shared, const fs::path &to) : shared_(shared) {
    // ready and count run from child to test, stopPipe from test to child. Each side closes the
    // ends it does not use, so that a closed pipe can be noticed.
    int ready[2];
    int stopPipe[2];
    int count[2];
    if (::pipe(ready) != 0 || ::pipe(stopPipe) != 0 || ::pipe(count) != 0) {
        ADD_FAILURE() << "no pipes";
        return;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        ::close(stopPipe[1]);
        ::close(count[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(kThirdUser) != 0 || ::setuid(kThirdUser) != 0)
            ::_exit(3);
        const fs::path d = shared / "d";
        const fs::path link = shared / "linkd";
        if (::mkdir(d.c_str(), 0777) != 0 || ::chmod(d.c_str(), 0777) != 0 ||
            ::symlink(to.c_str(), link.c_str()) != 0)
            ::_exit(4);
        ::fcntl(stopPipe[0], F_SETFL, O_NONBLOCK);
        // Sent once folder and link both exist, so the constructor does not return before there is
        // something to swap.
        if (::write(ready[1], "r", 1) != 1)
            ::_exit(5);
        // While the test holds its end, the non-blocking read fails with EAGAIN and another swap
        // follows; once that end is closed it returns 0 and the loop ends. The exchange is atomic,
        // so both names exist at every moment. The limit ends the loop even if no stop comes.
        long swaps = 0;
        char byte = 0;
        // Until the test closes its end of the pipe: a read of nothing but the end.
        for (; swaps < 1000000 && ::read(stopPipe[0], &byte, 1) < 0 && errno == EAGAIN; ++swaps)
            if (::renameat2(AT_FDCWD, d.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE) != 0)
                ::_exit(6);
        (void)!::write(count[1], &swaps, sizeof swaps);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(stopPipe[0]);
    ::close(count[1]);
    child_ = child;
    stopWrite_ = stopPipe[1];
    countRead_ = count[0];
    char byte = 0;
    // Blocks until the child is ready. If the child ends early, the pipe closes and the read
    // returns 0 instead of waiting on.
    if (child < 0 || ::read(ready[0], &byte, 1) != 1)
        ADD_FAILURE() << "the swapping user did not start";
    ::close(ready[0]);
}

long FolderSwapper::stop() {
    // A second call, such as the destructor's after a test's own, just returns the earlier count.
    if (child_ < 0)
        return swaps_;
    ::close(stopWrite_);
    long swaps = -1;
    // Waits for the child's total; a child that ended without writing it leaves -1.
    if (::read(countRead_, &swaps, sizeof swaps) != static_cast<ssize_t>(sizeof swaps))
        swaps = -1;
    ::close(countRead_);
    int status = 0;
    if (::waitpid(child_, &status, 0) != child_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        ADD_FAILURE() << "the swapping user failed: " << status;
    child_ = -1;
    swaps_ = swaps;
    return swaps_;
}

FolderSwapper::~FolderSwapper() {
    // Ends and collects the child even when the test did not call stop().
    stop();
}

std::vector<std::string> ThirdUsersLinks::saversFiles() const {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(saversFolder))
        names.push_back(e.path().filename().string());
    // A directory is read in no set order, so the names are sorted for comparison.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace qeltest
