#include "engine/run_backups.h"

#include "platform/atomic_file.h"
#include "platform/binary_io.h"
#include "platform/read_error.h"
#include "settings/backup.h"

#include <system_error>

namespace qel {

namespace fs = std::filesystem;

namespace {

constexpr double kCopySpaceLimit = 1.0e9; // bytes

bool fileExists(const fs::path &file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

// Moves from to to; false and the reason when it fails.
bool moveFile(const fs::path &from, const fs::path &to, std::string &error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec)
        error = from.string() + ": " + ec.message();
    return !ec;
}

bool copyFile(const fs::path &from, const fs::path &to, std::string &error) {
    // Read whole: a stream iterator costs some twenty instructions a byte, as much as writing the project.
    std::string bytes;
    try {
        bytes = plat::readFileBytes(from, plat::kProjectFileLimit);
    } catch (const plat::ReadError &e) {
        error = e.what();
        return false;
    }
    const plat::WriteResult written = plat::replaceFileAtomically(to, bytes);
    if (!written)
        error = to.string() + ": " + written.error;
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
    const fs::path B1 = in.folder / std::string(kBackupProjectFile);
    const fs::path B2 = in.folder / "QEL_BackUp_2.qel";
    const fs::path B3 = in.folder / "QEL_BackUp_3.qel";
    const fs::path T = in.folder / backupCopyName(clock.localNow());

    // The generations are moved and removed by name, so a folder reached through another user's link
    // is refused before anything is touched.
    if (std::string planted = plat::linkOfAnotherUserTo(in.folder); !planted.empty()) {
        r.problem = std::move(planted);
        return r;
    }
    std::error_code ec;
    fs::create_directories(in.folder, ec);
    if (ec) {
        r.problem = in.folder.string() + ": " + ec.message();
        return r;
    }
    if (fileExists(B3) && !fs::remove(B3, ec)) {
        r.problem = B3.string() + ": " + ec.message();
        r.backup1 = fileExists(B1);
        r.backup2 = fileExists(B2);
        r.backup3 = true;
        return r;
    }
    if (fileExists(B2)) {
        if (!moveFile(B2, B3, r.problem))
            return r;
        r.backup3 = true;
    }
    if (fileExists(B1)) {
        if (!moveFile(B1, B2, r.problem))
            return r;
        r.backup2 = true;
    }
    if (!in.writeProject || !in.writeProject(B1, r.problem)) {
        if (r.problem.empty())
            r.problem = B1.string() + ": no project writer";
        return r;
    }
    r.backup1 = true;

    const double freeBytes =
        in.optionalFreeBytes ? in.optionalFreeBytes(in.folder) : fileSystemFreeBytes(in.folder);
    if (freeBytes > kCopySpaceLimit && !fileExists(T)) {
        // Backup 1 is only ever renamed or replaced whole, so a second name for it is a byte copy that the
        // rotation cannot touch, and costs no second write and flush of the project.
        if (!plat::linkFile(B1, T) && !copyFile(B1, T, r.problem))
            return r;
        r.timeStampedCopy = true;
    }
    return r;
}

} // namespace qel
