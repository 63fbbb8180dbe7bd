#include "platform/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace plat {

namespace fs = std::filesystem;

namespace {

// Temporaries are ".qel-<tag>-<random>.tmp": short, so a target name at the system's limit still leaves
// room, hidden from file lists, and tied to their target by the tag, so a later save of the same file can
// find what an interrupted one left behind.
constexpr std::string_view kTempPrefix = ".qel-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr size_t kRandomChars = 6;
constexpr std::string_view kNameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Earlier versions named their temporaries "<target>.tmp-XXXXXX"; their leftovers are ours too.
constexpr std::string_view kOldTempInfix = ".tmp-";
// The system gives up after as many links in a row.
constexpr int kMaxLinkHops = 40;

// A descriptor that closes itself.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor &&o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    Descriptor &operator=(Descriptor &&o) noexcept {
        if (this != &o) {
            reset();
            fd_ = std::exchange(o.fd_, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() { reset(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

std::string describe(const std::string &what, const fs::path &p, int err) {
    return what + " \"" + p.string() + "\": " + std::strerror(err);
}

bool randomCharsAt(std::string_view name, size_t from) {
    if (name.size() < from + kRandomChars)
        return false;
    for (size_t i = from; i < from + kRandomChars; ++i)
        if (kNameChars.find(name[i]) == std::string_view::npos)
            return false;
    return true;
}

// FNV-1a of the target's name, as 8 hex digits.
std::string nameTag(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    char text[9];
    std::snprintf(text, sizeof text, "%08x", h);
    return text;
}

std::string tempPrefixFor(std::string_view targetName) {
    return std::string(kTempPrefix) + nameTag(targetName) + "-";
}

bool isOurTemporaryOf(std::string_view entry, std::string_view prefix, std::string_view targetName) {
    if (entry.size() == prefix.size() + kRandomChars + kTempSuffix.size() && entry.starts_with(prefix) &&
        entry.ends_with(kTempSuffix))
        return randomCharsAt(entry, prefix.size());
    const size_t oldStem = targetName.size() + kOldTempInfix.size();
    return entry.size() == oldStem + kRandomChars && entry.starts_with(targetName) &&
           entry.substr(targetName.size(), kOldTempInfix.size()) == kOldTempInfix &&
           randomCharsAt(entry, oldStem);
}

FileIdentity identityOf(const struct stat &st) {
    FileIdentity id;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = st.st_size;
    id.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return id;
}

// A link made by someone other than the saver or the system may have been planted to make a save replace
// a file of the saver's elsewhere, wherever it stands: even a folder only its maker may write can hold a
// link to a file of ours. We follow links ourselves, so the system's own guard never sees them.
bool plantedLink(const struct stat &linkStat) {
    return linkStat.st_uid != ::geteuid() && linkStat.st_uid != 0;
}

std::string describePlanted(const fs::path &link, const fs::path &leadsTo) {
    return "The link \"" + link.string() + "\" leads to \"" + leadsTo.string() +
           "\"; another user made it, so it is not followed";
}

int openPath(int at, const char *name, int flags) {
    return ::openat(at, name, flags | O_PATH | O_CLOEXEC);
}

// What a walk ends in: the folder that holds the name (a descriptor reached by the walk itself) and the
// name in it, which need not exist.
struct Resolved {
    Descriptor folder;
    fs::path folderShown; // the folder as walked, for messages
    std::string name;     // empty: the walk ends in the folder itself
    fs::path planted;     // a link another user made that the walk met, and where it leads
    fs::path leadsTo;
};

enum class WalkEnd { Done, Failed, Planted };

// Walks a name as the system would resolve it, but one folder at a time: each folder is opened from the
// one before without following a link, and a link met on the way is opened itself, its maker looked at on
// that descriptor and its contents read from it, then walked the same way. A link another user made is
// refused. The walk and whatever is done in its last folder share this one resolution, so a folder
// swapped for a link after the check changes nothing. followLast: the last part, when a link, is followed
// too; otherwise the walk ends in the folder that holds it. create: missing folders on the way are made.
WalkEnd walk(const fs::path &name, bool followLast, bool create, Resolved &out, std::string &error,
             int &err) {
    std::vector<std::string> pending; // the parts still to walk, the next last
    const auto walkAlso = [&pending](const fs::path &path) {
        std::vector<std::string> parts;
        for (const fs::path &part : path)
            parts.push_back(part.string());
        // A name ending in a slash names a folder.
        if (!path.empty() && path.native().back() == '/' && (parts.empty() || parts.back() != ""))
            parts.push_back("");
        pending.insert(pending.end(), parts.rbegin(), parts.rend());
    };
    walkAlso(name);
    Descriptor at(openPath(AT_FDCWD, name.is_absolute() ? "/" : ".", O_DIRECTORY));
    fs::path shown = name.is_absolute() ? fs::path("/") : fs::path();
    if (!at.valid()) {
        err = errno;
        error = describe("Cannot open the folder", name.is_absolute() ? "/" : ".", err);
        return WalkEnd::Failed;
    }
    out.name.clear();
    for (int hops = 0; !pending.empty();) {
        const std::string part = pending.back();
        pending.pop_back();
        const bool last = pending.empty();
        if (part == "/") {
            at = Descriptor(openPath(AT_FDCWD, "/", O_DIRECTORY));
            shown = "/";
        } else if (part.empty() || part == ".") {
        } else if (part == "..") {
            at = Descriptor(openPath(at.get(), "..", O_DIRECTORY));
            shown = shown.empty() || shown.filename() == ".." ? shown / part : shown.parent_path();
        } else {
            Descriptor next(openPath(at.get(), part.c_str(), O_NOFOLLOW));
            if (!next.valid() && errno == ENOENT && !last && create) {
                if (::mkdirat(at.get(), part.c_str(), 0777) != 0 && errno != EEXIST) {
                    err = errno;
                    error = describe("Cannot make the folder", shown / part, err);
                    return WalkEnd::Failed;
                }
                next = Descriptor(openPath(at.get(), part.c_str(), O_NOFOLLOW));
            }
            if (!next.valid() && errno == ENOENT && last) {
                out.name = part; // a new file
                break;
            }
            if (!next.valid()) {
                err = errno;
                error = describe(last ? "Cannot open" : "Cannot open the folder", shown / part, err);
                return WalkEnd::Failed;
            }
            struct stat st {};
            if (::fstat(next.get(), &st) != 0) {
                err = errno;
                error = describe("Cannot examine", shown / part, err);
                return WalkEnd::Failed;
            }
            if (S_ISLNK(st.st_mode) && (!last || followLast)) {
                // Read from the link opened, so its maker and its contents are of the same link.
                std::string link(PATH_MAX, '\0');
                const ssize_t n = ::readlinkat(next.get(), "", link.data(), link.size());
                if (n < 0 || static_cast<size_t>(n) >= link.size()) {
                    err = n < 0 ? errno : ENAMETOOLONG;
                    error = describe("Cannot follow the link", shown / part, err);
                    return WalkEnd::Failed;
                }
                link.resize(static_cast<size_t>(n));
                if (plantedLink(st)) {
                    out.planted = shown / part;
                    out.leadsTo = link;
                    error = describePlanted(shown / part, link);
                    return WalkEnd::Planted;
                }
                if (++hops > kMaxLinkHops) {
                    err = ELOOP;
                    error = describe("Cannot follow the link", name, err);
                    return WalkEnd::Failed;
                }
                walkAlso(link);
                continue;
            }
            if (last) {
                out.name = part;
                break;
            }
            if (!S_ISDIR(st.st_mode)) {
                err = ENOTDIR;
                error = describe("Cannot open the folder", shown / part, err);
                return WalkEnd::Failed;
            }
            at = std::move(next);
            shown /= part;
        }
        if (!at.valid()) {
            err = errno;
            error = describe("Cannot open the folder", shown, err);
            return WalkEnd::Failed;
        }
    }
    out.folder = std::move(at);
    out.folderShown = shown.empty() ? fs::path(".") : shown;
    return WalkEnd::Done;
}

// Creates a new temporary in folder, readable and writable by its owner only while it is filled, and locks
// it, so that a clean-up by another save leaves it alone. newFileMode receives what the system gives a new
// file there (0666 less the umask).
int createTemporary(int folder, const std::string &prefix, std::string &temp, mode_t &newFileMode) {
    std::random_device random;
    std::uniform_int_distribution<size_t> pick(0, kNameChars.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = prefix;
        for (size_t i = 0; i < kRandomChars; ++i)
            temp += kNameChars[pick(random)];
        temp += kTempSuffix;
        const int fd =
            ::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // Another save's clean-up that got to it first removes it: take another name. A file system
        // without locks leaves it unlocked, and there no clean-up can lock and remove it either.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            continue;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
            const int err = errno;
            ::unlinkat(folder, temp.c_str(), 0);
            ::close(fd);
            errno = err;
            return -1;
        }
        newFileMode = st.st_mode & 07777;
        return fd;
    }
    errno = EEXIST;
    return -1;
}

// The folder opened for reading, to list or flush it; invalid where it may only be searched.
Descriptor readableFolder(int folder) {
    return Descriptor(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// Removes the temporaries of earlier saves of the same target that were never completed: ours by name and
// owner, and not locked by a save that is still running.
void removeLeftovers(int folder, std::string_view targetName, const std::string &ours) {
    Descriptor listed = readableFolder(folder);
    if (!listed.valid())
        return;
    DIR *entries = ::fdopendir(::dup(listed.get()));
    if (entries == nullptr)
        return;
    const std::string prefix = tempPrefixFor(targetName);
    std::vector<std::string> names;
    while (const dirent *e = ::readdir(entries)) {
        const std::string name = e->d_name;
        if (name != ours && isOurTemporaryOf(name, prefix, targetName))
            names.push_back(name);
    }
    ::closedir(entries);
    for (const std::string &name : names) {
        const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlinkat(folder, name.c_str(), 0);
        ::close(fd);
    }
}

// Flushes the folder's entries, so the rename survives a crash. A folder that cannot be read (write and
// search only) or a file system without the operation cannot be flushed, and that is not an error.
int flushFolder(int folder) {
    const Descriptor fd = readableFolder(folder);
    if (!fd.valid())
        return errno == EACCES ? 0 : errno;
    if (::fsync(fd.get()) != 0 && errno != EINVAL)
        return errno;
    return 0;
}

enum class Refusal { None, Protected, NotRegular };

// Whether the name in folder (links resolved already) may be replaced: a folder, a file write-protected or
// that the user may not write, or anything else that is no regular file (a device, FIFO or socket, which
// a rename would put a file in place of) is not.
Refusal mayNotReplaceIn(int folder, const std::string &name) {
    struct stat st {};
    if (name.empty())
        return Refusal::Protected; // the name is the folder itself
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Refusal::None;
    if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0))
        return Refusal::Protected;
    if (!S_ISREG(st.st_mode))
        return Refusal::NotRegular;
    // The folder's write permission would let the rename replace another user's file.
    return ::faccessat(folder, name.c_str(), W_OK, 0) != 0 && errno != ENOENT ? Refusal::Protected
                                                                              : Refusal::None;
}

WriteResult refusalOf(Refusal why, const fs::path &target) {
    WriteResult r;
    r.refused = true;
    if (why == Refusal::NotRegular) {
        r.notRegular = true;
        r.error = "\"" + target.string() +
                  "\" is not a regular file (a device, pipe or socket), so it is not replaced";
    } else {
        r.error =
            "The file is write-protected, may not be written or is a folder: \"" + target.string() + "\"";
    }
    return r;
}

WriteResult replaceIn(int folder, const fs::path &folderShown, const std::string &name,
                      const fs::path &target, std::string_view bytes) {
    if (const Refusal why = mayNotReplaceIn(folder, name); why != Refusal::None)
        return refusalOf(why, target);
    WriteResult r;
    std::string temp;
    mode_t mode = 0;
    const int fd = createTemporary(folder, tempPrefixFor(name), temp, mode);
    if (fd < 0) {
        r.errorNumber = errno;
        r.error = describe("Cannot create a temporary file in", folderShown, errno);
        return r;
    }
    auto fail = [&](const std::string &what, int err) {
        ::unlinkat(folder, temp.c_str(), 0);
        ::close(fd);
        r.errorNumber = err;
        r.error = describe(what, target, err);
        return r;
    };
    removeLeftovers(folder, name, temp);

    struct stat old {};
    if (::fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode))
        mode = old.st_mode & 07777;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail("Cannot write", errno);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0)
        return fail("Cannot flush", errno);
    if (::fchmod(fd, mode) != 0)
        return fail("Cannot set the permissions of", errno);
    struct stat written {};
    if (::fstat(fd, &written) != 0)
        return fail("Cannot examine", errno);
    // Renamed while still locked, so no other save's clean-up can take it first; within the folder the
    // walk reached, never by its name again.
    if (::renameat(folder, temp.c_str(), folder, name.c_str()) != 0)
        return fail("Cannot replace", errno);
    ::close(fd); // the contents are on disk already
    r.written = identityOf(written);
    if (const int err = flushFolder(folder)) {
        r.errorNumber = err;
        r.error = describe("The file was replaced, but cannot flush its folder", folderShown, err);
        return r;
    }
    r.ok = true;
    return r;
}

WriteResult walkFailure(WalkEnd end, std::string error, int err, const Resolved &at) {
    WriteResult r;
    r.linkMadeByAnother = at.planted;
    r.linkLeadsTo = at.leadsTo;
    r.refused = end == WalkEnd::Planted;
    r.plantedLink = r.refused;
    r.errorNumber = err;
    r.error = std::move(error);
    return r;
}

} // namespace

bool mayNotReplace(const fs::path &target) {
    Resolved at;
    std::string error;
    int err = 0;
    // A planted link is refused by the save itself, which can say where the link leads.
    return walk(target, true, false, at, error, err) == WalkEnd::Done &&
           mayNotReplaceIn(at.folder.get(), at.name) != Refusal::None;
}

std::string linkOfAnotherUserTo(const fs::path &folder) {
    Resolved at;
    std::string error;
    int err = 0;
    return walk(folder / "x", true, false, at, error, err) == WalkEnd::Planted ? error : std::string{};
}

WriteResult replaceFileAtomically(const fs::path &target, std::string_view bytes) {
    Resolved at;
    std::string error;
    int err = 0;
    if (const WalkEnd end = walk(target, true, false, at, error, err); end != WalkEnd::Done) {
        // A folder on the way that is missing or cannot be entered leaves no place for the temporary.
        if (end == WalkEnd::Failed && err != ELOOP && !at.folder.valid())
            error = describe("Cannot create a temporary file in", target.parent_path(), err);
        return walkFailure(end, std::move(error), err, at);
    }
    return replaceIn(at.folder.get(), at.folderShown, at.name, target, bytes);
}

WriteResult appendToFile(const fs::path &file, std::string_view bytes) {
    Resolved at;
    std::string error;
    int err = 0;
    if (const WalkEnd end = walk(file, true, false, at, error, err); end != WalkEnd::Done)
        return walkFailure(end, std::move(error), err, at);
    if (at.name.empty())
        return refusalOf(Refusal::Protected, file);
    const Descriptor fd(::openat(at.folder.get(), at.name.c_str(),
                                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    WriteResult r;
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
        r.errorNumber = errno;
        r.error = describe("Cannot open", file, errno);
        return r;
    }
    if (!S_ISREG(st.st_mode))
        return refusalOf(Refusal::NotRegular, file);
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            r.errorNumber = errno;
            r.error = describe("Cannot write", file, errno);
            return r;
        }
        done += static_cast<size_t>(n);
    }
    r.ok = true;
    return r;
}

SafeFolder::SafeFolder(SafeFolder &&o) noexcept : fd_(std::exchange(o.fd_, -1)), path_(std::move(o.path_)) {}

SafeFolder &SafeFolder::operator=(SafeFolder &&o) noexcept {
    if (this != &o) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(o.fd_, -1);
        path_ = std::move(o.path_);
    }
    return *this;
}

SafeFolder::~SafeFolder() {
    if (fd_ >= 0)
        ::close(fd_);
}

SafeFolder openFolderSafely(const fs::path &folder, bool create, WriteResult &why) {
    Resolved at;
    std::string error;
    int err = 0;
    SafeFolder opened;
    // The folder is the last part of its own walk: walked into, as any folder on the way.
    const WalkEnd end = walk(folder / ".", true, create, at, error, err);
    if (end != WalkEnd::Done) {
        why = walkFailure(end, std::move(error), err, at);
        return opened;
    }
    opened.fd_ = ::dup(at.folder.get());
    opened.path_ = folder;
    why = WriteResult{};
    why.ok = opened.fd_ >= 0;
    return opened;
}

WriteResult replaceFileAtomically(const SafeFolder &folder, const std::string &name, std::string_view bytes) {
    return replaceIn(folder.descriptor(), folder.path(), name, folder.path() / name, bytes);
}

bool isRegularFileIn(const SafeFolder &folder, const std::string &name) {
    struct stat st {};
    return ::fstatat(folder.descriptor(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

WriteResult renameIn(const SafeFolder &folder, const std::string &from, const std::string &to) {
    WriteResult r;
    if (::renameat(folder.descriptor(), from.c_str(), folder.descriptor(), to.c_str()) != 0) {
        r.errorNumber = errno;
        r.error = describe("Cannot rename", folder.path() / from, errno);
        return r;
    }
    r.ok = true;
    return r;
}

WriteResult removeIn(const SafeFolder &folder, const std::string &name) {
    WriteResult r;
    if (::unlinkat(folder.descriptor(), name.c_str(), 0) != 0) {
        r.errorNumber = errno;
        r.error = describe("Cannot remove", folder.path() / name, errno);
        return r;
    }
    r.ok = true;
    return r;
}

std::optional<std::string> readFileIn(const SafeFolder &folder, const std::string &name, std::size_t limit,
                                      std::string &error) {
    const Descriptor fd(
        ::openat(folder.descriptor(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
        error = describe("Cannot read", folder.path() / name, errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > limit) {
        error = "\"" + (folder.path() / name).string() + "\" is not a regular file or is too large";
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = describe("Cannot read", folder.path() / name, errno);
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
        if (bytes.size() > limit) {
            error = "\"" + (folder.path() / name).string() + "\" is not a regular file or is too large";
            return std::nullopt;
        }
    }
    return bytes;
}

WriteResult linkFile(const SafeFolder &folder, const std::string &existing, const std::string &name) {
    WriteResult r;
    if (::linkat(folder.descriptor(), existing.c_str(), folder.descriptor(), name.c_str(), 0) != 0) {
        r.errorNumber = errno;
        r.error = describe("Cannot give a second name to", folder.path() / existing, errno);
        return r;
    }
    struct stat st {};
    if (::fstatat(folder.descriptor(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        r.written = identityOf(st);
    if (const int err = flushFolder(folder.descriptor())) {
        r.errorNumber = err;
        r.error = describe("The name was made, but cannot flush its folder", folder.path(), err);
        return r;
    }
    r.ok = true;
    return r;
}

WriteResult linkFile(const fs::path &existing, const fs::path &name) {
    WriteResult r;
    if (::link(existing.c_str(), name.c_str()) != 0) {
        r.error = describe("Cannot give a second name to", existing, errno);
        return r;
    }
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0)
        r.written = identityOf(st);
    fs::path folder = name.parent_path();
    const Descriptor at(openPath(AT_FDCWD, folder.empty() ? "." : folder.c_str(), O_DIRECTORY));
    if (const int err = at.valid() ? flushFolder(at.get()) : 0) {
        r.error = describe("The name was made, but cannot flush its folder", folder, err);
        return r;
    }
    r.ok = true;
    return r;
}

std::optional<std::string> readFileIfUnchanged(const fs::path &file, const FileIdentity &expected) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && identityOf(st) == expected) {
        bytes.emplace();
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                bytes.reset();
                break;
            }
            if (n == 0)
                break;
            bytes->append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return bytes;
}

} // namespace plat
