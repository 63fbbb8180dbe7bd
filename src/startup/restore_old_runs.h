#pragma once
// The restore of backup runs: the time-stamped copies of the project that the runs leave in the backup
// folder, listed by their stamps, one of them read back as the open project and calculated twice; and
// the number of days the copies are kept, which the next start's clean-up applies.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct RestoreOldRunsState {
    std::int16_t NumberOfDays = 1;
    std::string NumberOfDaysText = "1"; // what the days box shows
    // One row per backup run and the full path of its file, filled together.
    std::vector<std::string> rows;
    std::vector<std::filesystem::path> BackupRunPath;
    int selected = -1;                 // the row clicked; -1 none
    bool okVisible = false;            // the restore button shows once a row was clicked
    std::vector<std::string> problems; // what could not be read or written, for the user
};

// Opening: the days from the settings file (written with 1 day when missing), then one row per copy.
RestoreOldRunsState OpenRestoreOldRuns(const std::filesystem::path &folder);

// "Spara": stores the days typed, a whole number 0 to 32767 (blanks around it allowed). The error, empty
// on success; a refused text leaves the file as it was, so no typing slip can make the next start delete
// every copy.
std::string SaveBackupDaysText(const std::filesystem::path &folder, std::string_view text);

void SelectBackupRun(RestoreOldRunsState &state, int row);

// "Ok": "No selection!" without a selected row (nothing else happens). Otherwise the copy is read as the
// open project and calculated twice with the hourglass shown, making no backup copies of its own;
// returns nothing and the window closes.
std::optional<std::string> RestoreSelectedRun(const RestoreOldRunsState &state);

} // namespace qel
