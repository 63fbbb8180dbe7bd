#pragma once
// The backup copies made before a run: three generations of the project in the backup folder
// ("QEL_BackUp.qel" the newest, "_2", "_3" the oldest) and a time-stamped copy of the newest. Whether a
// run makes them is the caller's policy: the program does, tests and batch runs do not.
#include "common/clock.h"

#include <filesystem>
#include <functional>
#include <string>

namespace qel {

enum class BackupPolicy { Off, On };

struct RunBackupInputs {
    std::filesystem::path folder{}; // the backup folder; created when missing
    // Writes the open project, as it is now, to the given path (temporary file and rename). False and a
    // reason when it could not.
    std::function<bool(const std::filesystem::path &target, std::string &error)> writeProject{};
    // Free bytes on the folder's drive; the file system's own figure when not given.
    std::function<double(const std::filesystem::path &folder)> optionalFreeBytes{};
    bool BusyLoading = false; // a project is being loaded: nothing is touched
};

// What the rotation leaves, for the backup menu and the run's messages.
struct RunBackupResult {
    bool rotated = false; // false: loading, nothing touched
    bool backup1 = false; // present after the rotation (false when writing it failed)
    bool backup2 = false;
    bool backup3 = false;
    bool timeStampedCopy = false;
    std::string problem; // empty when every step succeeded; the first failure otherwise
};

// Deletes backup 3, moves 2 to 3 and 1 to 2, writes the project as backup 1 and, with more than 10^9
// bytes free and no copy of the same second yet, copies backup 1 under its time stamp. A failing step
// ends the rotation; the files already moved keep their new names and the problem is returned.
// clock names the time-stamped copy.
RunBackupResult RotateRunBackups(const RunBackupInputs &in, const Clock &clock);

} // namespace qel
