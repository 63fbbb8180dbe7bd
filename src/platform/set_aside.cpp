/*
 * Moves a damaged file out of the way by renaming it to a free name, and looks for symbolic links
 * of other users before a file is read. The rename picks a name first and then relies on the
 * kernel to refuse one that has been taken since, trying again with a fresh name. The link search
 * checks the folders first, then follows the file's own links one hop at a time.
 */
#include "platform/set_aside.h"

#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace fs = std::filesystem;

fs::path freeDamagedName(const fs::path &file) {
    std::error_code ec;
    // The look does not follow links, so a dangling link also counts as a taken name. With
    // ".damaged" and ".damaged-2" present the result is ".damaged-3"; the count stops at 999, and
    // that last name may itself be taken.
    fs::path candidate = file.string() + ".damaged";
    for (int n = 2; fs::exists(fs::symlink_status(candidate, ec)) && n < 1000; ++n)
        candidate = file.string() + ".damaged-" + std::to_string(n);
    return candidate;
}

SetAside setDamagedFileAside(const fs::path &file) {
    SetAside r;
    for (int attempt = 0; attempt < 3; ++attempt) {
        r.to = freeDamagedName(file);
        int moved = ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, r.to.c_str(), RENAME_NOREPLACE);
        if (moved != 0 && errno == EINVAL) { // a file system without the guard
            struct stat st {};
            if (::lstat(r.to.c_str(), &st) == 0) {
                errno = EEXIST;
            } else {
                moved = ::rename(file.c_str(), r.to.c_str());
            }
        }
        if (moved == 0) {
            r.ok = true;
            return r;
        }
        // Only a taken name is worth another round; other errors leave the loop at once, with
        // errno still holding the reason reported below.
        if (errno != EEXIST) // a name taken between the look and the rename: the next one
            break;
    }
    r.error = std::strerror(errno);
    return r;
}

PlantedLink plantedLinkOnTheWay(const fs::path &file) {
    constexpr int kMaxHops = 40;
    auto folderOf = [](const fs::path &p) { return p.has_parent_path() ? p.parent_path() : fs::path("."); };
    PlantedLink found;
    found.why = linkOfAnotherUserTo(folderOf(file));
    if (found) {
        found.inFolderPath = true;
        return found;
    }
    fs::path p = file;
    for (int hop = 0; hop < kMaxHops; ++hop) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return found;
        std::error_code ec;
        const fs::path link = fs::read_symlink(p, ec);
        if (ec)
            return found; // the reading fails on its own and says why
        if (st.st_uid != ::geteuid() && st.st_uid != 0) {
            found.why = "The link \"" + p.string() + "\" leads to \"" + link.string() +
                        "\"; another user made it, so it is not followed";
            return found;
        }
        // A relative target counts from the folder of the link, not from the working directory:
        // "b.txt" behind "/x/a.txt" becomes "/x/b.txt".
        p = link.is_absolute() ? link : folderOf(p) / link;
        found.why = linkOfAnotherUserTo(folderOf(p));
        if (found)
            return found; // behind the file's own link: its name can still be set aside
    }
    return found;
}

} // namespace plat
