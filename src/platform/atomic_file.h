#pragma once
// Every file we write goes to a temporary file beside the target and is renamed over it, so a failed write
// never leaves a damaged file behind.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Which file a name led to, and the state it was in: a file replaced or changed since has another identity.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // last change of the contents, ns since 1970
    bool operator==(const FileIdentity &) const = default;
};

struct WriteResult {
    bool ok = false;
    std::string error; // a plain description of what failed, empty on success
    // The file as it was written (set on success), for callers that must later know it is still theirs.
    FileIdentity written{};
    // The target exists and may not be replaced (see mayNotReplace), or is reached through a link another
    // user made; nothing was written.
    bool refused = false;
    bool plantedLink = false;                  // refused: reached through a link another user made
    bool notRegular = false;                   // refused: the target is a device, FIFO or socket
    int errorNumber = 0;                       // the system's reason where one failed, 0 otherwise
    std::filesystem::path linkMadeByAnother{}; // plantedLink: that link, and where it leads
    std::filesystem::path linkLeadsTo{};
    explicit operator bool() const { return ok; }
};

// An existing file the user may not write, has write-protected (no write bit for its owner), that is a
// folder or that is no regular file at all (a device, FIFO or socket): a save must not replace it, even where
// the folder would let a rename go through. A symbolic link is judged by the file it leads to; a name that
// does not exist yet may be written.
bool mayNotReplace(const std::filesystem::path &target);

// Replaces target with bytes: a temporary file with a short name of our own pattern in the target's folder
// is written, flushed to disk and renamed over target, and the folder is flushed after it. A target that is
// a symbolic link has its link target replaced and stays a link, unless the link (or a link to a folder on
// the way) was made by neither the saver nor root: such a link is refused, naming it and where it leads. An
// existing file keeps its permission bits; a new one gets 0666 less the umask. Our temporaries that an
// interrupted save of the same file left behind are removed. A target that mayNotReplace is refused before
// anything is written. On any failure the old file is untouched and the temporary file is removed.
// The folders on the way are walked one at a time, each opened from the one before without following a
// link (a link is looked at and followed by the walk itself), and the temporary is made and renamed within
// the folder the walk reached: a folder swapped for a link meanwhile changes nothing.
WriteResult replaceFileAtomically(const std::filesystem::path &target, std::string_view bytes);

// Appends bytes to file (made when missing, 0666 less the umask), reached by the walk above: for a log,
// whose earlier lines are never rewritten and which waits on no flush. Only a regular file is appended to.
WriteResult appendToFile(const std::filesystem::path &file, std::string_view bytes);

// A folder reached by that walk, for a series of changes in one folder that must all happen there (the
// backup generations): its names are used through it, never resolved again.
class SafeFolder {
public:
    SafeFolder() = default;
    SafeFolder(SafeFolder &&o) noexcept;
    SafeFolder &operator=(SafeFolder &&o) noexcept;
    SafeFolder(const SafeFolder &) = delete;
    SafeFolder &operator=(const SafeFolder &) = delete;
    ~SafeFolder();
    bool isOpen() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    const std::filesystem::path &path() const { return path_; } // as given, for messages

private:
    friend SafeFolder openFolderSafely(const std::filesystem::path &, bool, WriteResult &);
    int fd_ = -1;
    std::filesystem::path path_;
};

// Opens folder by the walk above, making missing folders on the way when create; why tells a failure
// (refused and plantedLink for a link another user made).
SafeFolder openFolderSafely(const std::filesystem::path &folder, bool create, WriteResult &why);
// As replaceFileAtomically, for name in folder.
WriteResult replaceFileAtomically(const SafeFolder &folder, const std::string &name, std::string_view bytes);
// Whether name in folder is a regular file itself (a link is not followed).
bool isRegularFileIn(const SafeFolder &folder, const std::string &name);
// Renames, removes and gives second names within folder; a link there is the link, never its target.
WriteResult renameIn(const SafeFolder &folder, const std::string &from, const std::string &to);
WriteResult removeIn(const SafeFolder &folder, const std::string &name);
WriteResult linkFile(const SafeFolder &folder, const std::string &existing, const std::string &name);
// The bytes of name in folder, when it is a regular file (not a link) of at most limit bytes.
std::optional<std::string> readFileIn(const SafeFolder &folder, const std::string &name, std::size_t limit,
                                      std::string &error);

// Why a save into folder would go through a link made by neither the saver nor root, the folder's own or
// one of a folder on its way, naming it and where it leads; empty when there is none.
std::string linkOfAnotherUserTo(const std::filesystem::path &folder);

// Gives a file that is only ever replaced whole, never written in place, a second name in its folder: the
// name keeps the bytes for good, as a copy would, without writing them again. The name must not exist yet;
// the folder is flushed after it. Fails, making nothing, where the file system has no such links.
WriteResult linkFile(const std::filesystem::path &existing, const std::filesystem::path &name);

// The whole file, but only when it is a regular file (not reached through a symbolic link) whose identity is
// still the one given; nothing otherwise.
std::optional<std::string> readFileIfUnchanged(const std::filesystem::path &file,
                                               const FileIdentity &expected);

} // namespace plat
