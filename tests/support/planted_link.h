#pragma once
// Links that another user leaves where a later save may be sent, as an attack on that save would.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qeltest {

// Only root can give a link to another user: elsewhere the tests that plant links skip.
bool canPlantLinks();

// A folder below parent that anyone may write, with the sticky bit, as /tmp is.
std::filesystem::path sharedFolderIn(const std::filesystem::path &parent);

// A link at link holding to, owned by another user (uid 65534).
void plantLink(const std::filesystem::path &link, const std::filesystem::path &to);

// The folders from dir up to the test's own home given search permission for other users while it lives,
// and the run's temporary folder that holds the home too when it is closed (a private TMPDIR, as the
// Swedish pass has): test processes running at once share that opening, and the last to end closes it.
class PassableToOthers {
public:
    explicit PassableToOthers(const std::filesystem::path &dir);
    ~PassableToOthers();
    PassableToOthers(const PassableToOthers &) = delete;
    PassableToOthers &operator=(const PassableToOthers &) = delete;
    // Empty when another user can reach dir; otherwise the folder on the way that stays closed.
    const std::string &closedReason() const { return closed_; }

private:
    std::string closed_;
    std::vector<std::filesystem::path> opened_;
    int runFolderLock_ = -1; // the run folder's shared opening, while this one counts in it
};

// A save made by a second user (uid 65534, the saver) through links a third user (uid 65533) made in a
// folder of the third user's that only they may write (0755): one to a file of the saver's, one to the
// saver's own folder. Needs root; the folders of dir are opened to the saver for the scene's life.
class ThirdUsersLinks {
public:
    explicit ThirdUsersLinks(const std::filesystem::path &dir);
    ~ThirdUsersLinks();
    ThirdUsersLinks(const ThirdUsersLinks &) = delete;
    ThirdUsersLinks &operator=(const ThirdUsersLinks &) = delete;

    // Empty when the scene is set; otherwise why a test cannot run as the saver.
    const std::string &skipReason() const { return skip_; }

    std::filesystem::path saversFolder; // the saver's own folder
    std::filesystem::path precious;     // a file of the saver's there, holding "precious"
    std::filesystem::path theirs;       // the third user's folder
    // theirs/<name> -> precious, made by the third user.
    std::filesystem::path linkToFile(const std::string &name) const;
    // theirs/folder -> saversFolder, made by the third user.
    std::filesystem::path linkToFolder() const { return theirs / "folder"; }

    // Runs save as the saver in a child process, with a temporary folder of its own: true when it reported
    // success.
    bool savedBySaver(const std::function<bool()> &save) const;
    // What the saver's folder holds, sorted.
    std::vector<std::string> saversFiles() const;

private:
    std::string skip_;
    std::filesystem::path saversTemp_; // the saver's temporary folder
    std::optional<PassableToOthers> passable_;
};

// A third user (uid 65533) who, in the folder anyone may write shared, makes a folder d (0777) and a link
// linkd leading to to, and keeps exchanging the two names from a child process until stop(), as an attack
// on the time between a save's check of its folders and its write would. Needs root, and shared must be
// reachable by that user.
class FolderSwapper {
public:
    FolderSwapper(const std::filesystem::path &shared, const std::filesystem::path &to);
    ~FolderSwapper();
    FolderSwapper(const FolderSwapper &) = delete;
    FolderSwapper &operator=(const FolderSwapper &) = delete;

    // shared/d: a folder of theirs, or their link to to, whichever the last swap left there.
    std::filesystem::path folder() const { return shared_ / "d"; }
    // Ends the swaps; how many were made (at most the bound the swapper keeps to, a million).
    long stop();

private:
    std::filesystem::path shared_;
    int child_ = -1;
    int stopWrite_ = -1;
    int countRead_ = -1;
    long swaps_ = -1;
};

} // namespace qeltest
