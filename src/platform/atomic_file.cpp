#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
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

// The folders on the way to a name, walked as the system resolves them: every link there, and every link
// on the way a link leads, is looked at, and a planted one is refused as the name itself would be.
bool foldersAreSafe(const fs::path &name, std::string &error) {
    std::vector<fs::path> pending; // the parts still to walk, the next last
    const auto walkAlso = [&pending](const fs::path &path) {
        const std::vector<fs::path> parts(path.begin(), path.end());
        pending.insert(pending.end(), parts.rbegin(), parts.rend());
    };
    walkAlso(name.parent_path());
    fs::path at;
    for (int hops = 0; !pending.empty();) {
        const fs::path part = pending.back();
        pending.pop_back();
        if (part.empty() || part == ".")
            continue;
        if (part == part.root_path()) {
            at = part;
            continue;
        }
        if (part == "..") {
            at = at.empty() || at.filename() == ".." ? at / part : at.parent_path();
            continue;
        }
        const fs::path next = at / part;
        struct stat st {};
        if (::lstat(next.c_str(), &st) != 0)
            return true; // the save fails on its own and says why
        if (!S_ISLNK(st.st_mode)) {
            at = next;
            continue;
        }
        std::error_code ec;
        const fs::path link = fs::read_symlink(next, ec);
        if (plantedLink(st)) {
            error = describePlanted(next, link);
            return false;
        }
        if (ec || ++hops > kMaxLinkHops)
            return true; // as above
        if (link.is_absolute())
            at.clear();
        walkAlso(link);
    }
    return true;
}

// The file a name finally leads to: a symbolic link is followed to its target (relative targets from the
// link's folder), as opening the name would. A name that does not exist yet is its own target.
bool finalTarget(const fs::path &target, fs::path &result, std::string &error, bool &planted) {
    planted = false;
    fs::path p = target;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        if (!foldersAreSafe(p, error)) {
            planted = true;
            return false;
        }
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            result = p;
            return true;
        }
        std::error_code ec;
        const fs::path link = fs::read_symlink(p, ec);
        if (ec) {
            error = describe("Cannot follow the link", p, ec.value());
            return false;
        }
        if (plantedLink(st)) {
            error = describePlanted(p, link);
            planted = true;
            return false;
        }
        p = link.is_absolute() ? link : p.parent_path() / link;
    }
    error = describe("Cannot follow the link", target, ELOOP);
    return false;
}

// Creates a new temporary in folder, readable and writable by its owner only while it is filled, and locks
// it, so that a clean-up by another save leaves it alone. newFileMode receives what the system gives a new
// file there (0666 less the umask).
int createTemporary(const fs::path &folder, const std::string &prefix, fs::path &temp, mode_t &newFileMode) {
    std::random_device random;
    std::uniform_int_distribution<size_t> pick(0, kNameChars.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix;
        for (size_t i = 0; i < kRandomChars; ++i)
            name += kNameChars[pick(random)];
        name += kTempSuffix;
        temp = folder / name;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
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
            ::unlink(temp.c_str());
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

// Removes the temporaries of earlier saves of the same target that were never completed: ours by name and
// owner, and not locked by a save that is still running.
void removeLeftovers(const fs::path &folder, std::string_view targetName, const fs::path &ours) {
    const std::string prefix = tempPrefixFor(targetName);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name == ours.filename().string() || !isOurTemporaryOf(name, prefix, targetName))
            continue;
        const fs::path leftover = it->path();
        const int fd = ::open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(leftover.c_str(), &named) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlink(leftover.c_str());
        ::close(fd);
    }
}

// Flushes the folder's entries, so the rename survives a crash. A folder that cannot be read (write and
// search only) or a file system without the operation cannot be flushed, and that is not an error.
int flushFolder(const fs::path &folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES ? 0 : errno;
    int err = 0;
    if (::fsync(fd) != 0 && errno != EINVAL)
        err = errno;
    ::close(fd);
    return err;
}

bool mayNotReplaceFile(const fs::path &file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return false;
    if (S_ISDIR(st.st_mode) || (st.st_mode & S_IWUSR) == 0)
        return true;
    // The folder's write permission would let the rename replace another user's file.
    return ::access(file.c_str(), W_OK) != 0 && errno != ENOENT;
}

} // namespace

bool mayNotReplace(const fs::path &target) {
    fs::path file;
    std::string error;
    bool planted = false;
    // A planted link is refused by the save itself, which can say where the link leads.
    return finalTarget(target, file, error, planted) && mayNotReplaceFile(file);
}

std::string linkOfAnotherUserTo(const fs::path &folder) {
    std::string error;
    foldersAreSafe(folder / "x", error);
    return error;
}

WriteResult replaceFileAtomically(const fs::path &target, std::string_view bytes) {
    WriteResult r;
    fs::path file;
    if (!finalTarget(target, file, r.error, r.refused))
        return r;
    if (mayNotReplaceFile(file)) {
        r.refused = true;
        r.error =
            "The file is write-protected, may not be written or is a folder: \"" + target.string() + "\"";
        return r;
    }
    fs::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    const std::string targetName = file.filename().string();

    fs::path temp;
    mode_t mode = 0;
    int fd = createTemporary(folder, tempPrefixFor(targetName), temp, mode);
    if (fd < 0) {
        r.error = describe("Cannot create a temporary file in", folder, errno);
        return r;
    }
    auto fail = [&](const std::string &what, int err) {
        ::unlink(temp.c_str());
        ::close(fd);
        r.error = describe(what, target, err);
        return r;
    };
    removeLeftovers(folder, targetName, temp);

    struct stat old {};
    if (::stat(file.c_str(), &old) == 0)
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
    // Renamed while still locked, so no other save's clean-up can take it first.
    if (::rename(temp.c_str(), file.c_str()) != 0)
        return fail("Cannot replace", errno);
    ::close(fd); // the contents are on disk already
    r.written = identityOf(written);
    if (const int err = flushFolder(folder)) {
        r.error = describe("The file was replaced, but cannot flush its folder", folder, err);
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
    if (const int err = flushFolder(folder.empty() ? fs::path(".") : folder)) {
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
