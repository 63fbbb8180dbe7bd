/*
 * Plans a file move or copy without changing anything on disk, then carries it out. planAction()
 * turns the typed text into a Plan whose kind stays Refused until the checks have passed;
 * carryOut() plans a second time and goes on only if the result matches. A move first tries a
 * rename; copies, and moves that a rename cannot do, go through copyToTemp() and placeTemp().
 * Errors travel as text, and an empty string means success.
 */
#include "relocor_core.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace relocor {

namespace {

std::string sysError(const std::string &what, int err) {
    return what + ": " + std::strerror(err);
}

bool lstatOf(const fs::path &p, struct stat &st) {
    return ::lstat(p.c_str(), &st) == 0;
}

// Copies source into a new temporary file in folder, synced; answers its path or an error.
struct TempCopy {
    // One of the two is filled: path on success, error on failure, when no temporary file is left
    // behind.
    fs::path path;
    std::string error;
};
TempCopy copyToTemp(const fs::path &source, const fs::path &folder) {
    // O_NOFOLLOW makes the open fail if the source has become a symbolic link since it was
    // planned.
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0)
        return {{}, sysError("\"" + source.string() + "\" could not be opened", errno)};
    struct stat st {};
    ::fstat(in, &st);
    // The temporary file is made in the target folder itself, because the rename or link that
    // places it later works only within one filesystem.
    std::string pattern = (folder / ".relocor-XXXXXX").string();
    const int out = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (out < 0) {
        // errno is saved before close(), which may overwrite it.
        const int err = errno;
        ::close(in);
        return {{}, sysError("No temporary file could be made in \"" + folder.string() + "\"", err)};
    }
    // mkostemp() has replaced the X's in pattern with the real name, so the path can be taken only
    // now.
    const fs::path temp = pattern;
    std::string error;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = sysError("\"" + source.string() + "\" could not be read", errno);
            break;
        }
        if (n == 0)
            break;
        // write() may take less than it was given: with n = 65536 and a first write of 40000, the
        // next round writes 25536 bytes from offset 40000.
        ssize_t done = 0;
        while (done < n) {
            const ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                error = sysError("\"" + folder.string() + "\" could not take the copy", errno);
                break;
            }
            done += w;
        }
        // The break in the write loop leaves only that inner loop; this one stops the reading too.
        if (!error.empty())
            break;
    }
    // mkostemp() creates the file with mode 0600, so the source's permission bits are set here.
    // This comes after the writing, since a write can clear the set-user-ID and set-group-ID bits.
    if (error.empty() && ::fchmod(out, st.st_mode & 07777) != 0)
        error = sysError("The copy's permissions could not be set", errno);
    if (error.empty() && ::fsync(out) != 0)
        error = sysError("The copy could not be written to the disk", errno);
    // Closed on every path, but its failure is reported only when no earlier error explains the
    // problem.
    if (::close(out) != 0 && error.empty())
        error = sysError("The copy could not be closed", errno);
    ::close(in);
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return {{}, error};
    }
    return {temp, {}};
}

// Syncing a file does not by itself make its directory entry durable, so the folder is synced as
// well. Failures are ignored, because the change has already been made by then.
void syncFolder(const fs::path &folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Puts the temporary copy at target: over it when replace, else only while target does not exist.
std::string placeTemp(const fs::path &temp, const fs::path &target, bool replace) {
    // rename() swaps the entry in one step, so the target name holds either the old file or the
    // complete new one. In both branches a failure removes the temporary file.
    if (replace) {
        if (::rename(temp.c_str(), target.c_str()) != 0) {
            const int err = errno;
            ::unlink(temp.c_str());
            return sysError("\"" + target.string() + "\" could not be replaced", err);
        }
    } else {
        // link fails when the name was taken meanwhile, so nothing is overwritten unasked.
        if (::link(temp.c_str(), target.c_str()) != 0) {
            const int err = errno;
            ::unlink(temp.c_str());
            return sysError("\"" + target.string() + "\" could not be made", err);
        }
        ::unlink(temp.c_str());
    }
    syncFolder(target.parent_path());
    return {};
}

} // namespace

// "/home/a/b.txt" gives "/home/a" and "b.txt", and "/b.txt" gives "/" and "b.txt". A bare "b.txt"
// gives an empty folder and "/home/a/" an empty name, both of which planAction() refuses.
SplitPath splitPath(std::string_view text) {
    const auto slash = text.rfind('/');
    if (slash == std::string_view::npos)
        return {"", std::string(text)};
    std::string folder(text.substr(0, slash));
    return {folder.empty() ? "/" : folder, std::string(text.substr(slash + 1))};
}

Plan planAction(std::string_view sourceText, const fs::path &targetFolder, bool keepSource) {
    Plan plan;
    plan.keepSource = keepSource;
    const SplitPath split = splitPath(sourceText);
    if (split.name.empty() || split.name == "." || split.name == ".." || split.folder.empty()) {
        plan.message = "Please give the full path of one file to move.";
        return plan;
    }
    plan.source = fs::path(split.folder) / split.name;
    struct stat src {};
    // lstat() looks at the entry itself, so a symbolic link given as the source fails the
    // plain-file test below instead of being followed.
    if (!lstatOf(plan.source, src)) {
        plan.message = sysError("\"" + plan.source.string() + "\" cannot be found", errno);
        return plan;
    }
    if (!S_ISREG(src.st_mode)) {
        plan.message =
            "\"" + plan.source.string() + "\" is not a plain file; only a plain file can be moved.";
        return plan;
    }
    struct stat dir {};
    // stat() follows links here, so a link to a folder is accepted as the target folder.
    if (::stat(targetFolder.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode)) {
        plan.message = "The target folder \"" + targetFolder.string() + "\" does not exist.";
        return plan;
    }
    plan.target = targetFolder / split.name;
    struct stat dst {};
    if (lstatOf(plan.target, dst)) {
        // The same device and inode also match a second hard link to the source. rename() between
        // two such names reports success and does nothing, so the case is refused here.
        if (dst.st_dev == src.st_dev && dst.st_ino == src.st_ino) {
            plan.message =
                "\"" + plan.target.string() + "\" is the file itself; it cannot be moved onto itself.";
            return plan;
        }
        if (S_ISDIR(dst.st_mode)) {
            plan.message = "\"" + plan.target.string() + "\" is a folder; it cannot be replaced by a file.";
            return plan;
        }
        // A link to the file itself would become a copy of it; that is still not the file.
        struct stat followed {};
        if (S_ISLNK(dst.st_mode) && ::stat(plan.target.c_str(), &followed) == 0 &&
            followed.st_dev == src.st_dev && followed.st_ino == src.st_ino && !keepSource) {
            plan.message = "\"" + plan.target.string() +
                           "\" is a link to the file itself; it cannot be replaced "
                           "by moving the file.";
            return plan;
        }
        // Replace covers copying and moving alike; keepSource tells carryOut() which of them is
        // meant.
        plan.kind = Plan::Kind::Replace;
        plan.message = "Det finns redan en fil med det namnet " + split.name + " på plats " +
                       targetFolder.string() + "vill du ersätta denna?";
        return plan;
    }
    if (keepSource) {
        plan.kind = Plan::Kind::Copy;
        plan.message = "Är det rätt att du vill kopiera filen " + split.name + " på plats " + split.folder +
                       " till " + targetFolder.string();
    } else {
        plan.kind = Plan::Kind::Move;
        plan.message = "Är det rätt att du vill flytta filen " + split.name + " på plats " + split.folder +
                       " till " + targetFolder.string();
    }
    return plan;
}

Done carryOut(const Plan &plan) {
    if (plan.kind == Plan::Kind::Refused)
        return {false, plan.message};
    // The files may have changed while the question was open: plan again and insist on the same action.
    const Plan again = planAction(plan.source.string(), plan.target.parent_path(), plan.keepSource);
    // If the plan was Move and a file has since appeared under the target name, the new plan is
    // Replace, so nothing is done without a fresh question.
    if (again.kind != plan.kind || again.target != plan.target)
        return {false, again.kind == Plan::Kind::Refused ? again.message
                                                         : "The files changed meanwhile; nothing was done."};
    const bool replace = plan.kind == Plan::Kind::Replace;
    if (!plan.keepSource) {
        // Within one filesystem a rename moves the file in one step, replacing the target's entry itself.
        int r;
        // A Move plan promised a free name, so RENAME_NOREPLACE makes the call fail if that name
        // has been taken since the check.
        if (replace)
            r = ::rename(plan.source.c_str(), plan.target.c_str());
        else
            r = ::renameat2(AT_FDCWD, plan.source.c_str(), AT_FDCWD, plan.target.c_str(), RENAME_NOREPLACE);
        if (r == 0) {
            syncFolder(plan.target.parent_path());
            syncFolder(plan.source.parent_path());
            return {true, {}};
        }
        // EXDEV means the two folders are on different filesystems; EINVAL and ENOSYS are what
        // renameat2() gives where the flag or the call is not supported. These go on to the copy
        // below, while others, such as EEXIST, end here.
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS)
            return {false, sysError("\"" + plan.source.string() + "\" could not be moved", errno)};
    }
    const TempCopy temp = copyToTemp(plan.source, plan.target.parent_path());
    if (!temp.error.empty())
        return {false, temp.error};
    if (std::string e = placeTemp(temp.path, plan.target, replace); !e.empty())
        return {false, e};
    // The original goes only after the copy is synced and in place, so a failure here leaves two
    // files rather than none.
    if (!plan.keepSource && ::unlink(plan.source.c_str()) != 0)
        return {false, sysError("The file was copied to \"" + plan.target.string() +
                                    "\", but the original could not be removed",
                                errno)};
    if (!plan.keepSource)
        syncFolder(plan.source.parent_path());
    return {true, {}};
}

} // namespace relocor
