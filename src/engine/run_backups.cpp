#include "engine/run_backups.h"

#include "platform/atomic_file.h"
#include "platform/binary_io.h"
#include "platform/read_error.h"
#include "settings/backup.h"

#include <optional>

namespace qel {

namespace fs = std::filesystem;

namespace {

constexpr double kCopySpaceLimit = 1.0e9; // bytes

bool copyFile(const plat::SafeFolder &folder, const std::string &from, const std::string &to,
              std::string &error) {
    // Read whole: a stream iterator costs some twenty instructions a byte, as much as writing the project.
    const std::optional<std::string> bytes = plat::readFileIn(folder, from, plat::kProjectFileLimit, error);
    if (!bytes)
        return false;
    const plat::WriteResult written = plat::replaceFileAtomically(folder, to, *bytes);
    if (!written)
        error = (folder.path() / to).string() + ": " + written.error;
    return written.ok;
}

double fileSystemFreeBytes(const fs::path &folder) {
    std::error_code ec;
    const fs::space_info info = fs::space(folder, ec);
    return ec ? 0.0 : static_cast<double>(info.available);
}

} // namespace

RunBackupResult RotateRunBackups(const RunBackupInputs &in, const Clock &clock) {
    RunBackupResult r;
    if (in.BusyLoading)
        return r;
    r.rotated = true;
    const std::string B1(kBackupProjectFile);
    const std::string B2 = "QEL_BackUp_2.qel";
    const std::string B3 = "QEL_BackUp_3.qel";
    const std::string T = backupCopyName(clock.localNow());

    // The generations are moved and removed within the folder the walk reached, never by their names
    // again: a folder on the way swapped for another user's link meanwhile changes nothing, and a folder
    // reached through such a link is refused before anything is touched.
    plat::WriteResult opened;
    const plat::SafeFolder folder = plat::openFolderSafely(in.folder, true, opened);
    if (!folder.isOpen()) {
        r.problem = opened.plantedLink ? opened.error : in.folder.string() + ": " + opened.error;
        return r;
    }
    const auto exists = [&](const std::string &name) { return plat::isRegularFileIn(folder, name); };
    const auto failed = [&](const plat::WriteResult &step) {
        if (!step)
            r.problem = step.error;
        return !step;
    };
    if (exists(B3) && failed(plat::removeIn(folder, B3))) {
        r.backup1 = exists(B1);
        r.backup2 = exists(B2);
        r.backup3 = true;
        return r;
    }
    if (exists(B2)) {
        if (failed(plat::renameIn(folder, B2, B3)))
            return r;
        r.backup3 = true;
    }
    if (exists(B1)) {
        if (failed(plat::renameIn(folder, B1, B2)))
            return r;
        r.backup2 = true;
    }
    const fs::path B1Path = in.folder / B1;
    if (!in.writeProject || !in.writeProject(B1Path, r.problem)) {
        if (r.problem.empty())
            r.problem = B1Path.string() + ": no project writer";
        return r;
    }
    r.backup1 = true;

    const double freeBytes =
        in.optionalFreeBytes ? in.optionalFreeBytes(in.folder) : fileSystemFreeBytes(in.folder);
    if (freeBytes > kCopySpaceLimit && !exists(T)) {
        // Backup 1 is only ever renamed or replaced whole, so a second name for it is a byte copy that the
        // rotation cannot touch, and costs no second write and flush of the project.
        if (!plat::linkFile(folder, B1, T) && !copyFile(folder, B1, T, r.problem))
            return r;
        r.timeStampedCopy = true;
    }
    return r;
}

} // namespace qel
