/*
 * Lists the project copies in the backup folder, stores how many days they are kept, and makes a
 * chosen copy the open project again. OpenRestoreOldRuns fills a state whose rows and paths share
 * one index, SelectBackupRun records the index clicked, and RestoreSelectedRun turns it back into
 * a path, so they are called in that order on the same state.
 */
#include "startup/restore_old_runs.h"

#include "common/helper_services.h"
#include "project/project_files.h"
#include "settings/backup.h"
#include "startup/main_window_state.h"
#include "startup/open_project_files.h"

namespace qel {

namespace fs = std::filesystem;

namespace {

void setPointer(int pointer) {
    if (MainWindowControls *c = mainWindowState().controls.get())
        c->setMousePointer(pointer);
}

// The hourglass and the backup pause last while the runs do, however they end.
class RestoreRuns {
public:
    // The member refers to the program's own flag. The destructor writes false, not the value
    // found here, so two of these must not be nested.
    RestoreRuns() : busy_(mainWindowState().calculation.BusyLoading) {
        busy_ = true;
        setPointer(11);
    }
    ~RestoreRuns() {
        setPointer(0);
        busy_ = false;
    }
    // A copy's destructor would clear the flag and the hourglass while the runs still go on.
    RestoreRuns(const RestoreRuns &) = delete;
    RestoreRuns &operator=(const RestoreRuns &) = delete;

private:
    bool &busy_;
};

} // namespace

RestoreOldRunsState OpenRestoreOldRuns(const fs::path &folder) {
    RestoreOldRunsState s;
    const BackupDaysSetting days = readBackupDays(folder);
    if (days.missing) {
        std::error_code ec;
        // The folder's error code is not looked at: if the folder could not be made, the write
        // below fails and reports it.
        fs::create_directories(folder, ec);
        if (const plat::WriteResult written = writeBackupDays(folder, kDefaultBackupDays); !written)
            s.problems.push_back(written.error);
    } else if (!days.ok()) {
        s.problems.push_back(days.error);
    }
    s.NumberOfDays = days.days;
    s.NumberOfDaysText = std::to_string(days.days);
    for (const std::string &name : listBackupCopies(folder)) {
        // A name without the stamp still gets its row, so every copy can be restored.
        s.rows.push_back(restoreListEntry(name).value_or(name));
        s.BackupRunPath.push_back(folder / name);
    }
    return s;
}

std::string SaveBackupDaysText(const fs::path &folder, std::string_view text) {
    // The text is checked before anything on disk is touched.
    const std::optional<std::int16_t> days = backupDaysFromField(text);
    if (!days)
        return languageText(7635) + "\"" + std::string(text) + "\"."; // "The number of days must be ...: "
    std::error_code ec;
    fs::create_directories(folder, ec);
    const plat::WriteResult written = writeBackupDays(folder, *days);
    return written ? std::string() : written.error;
}

void SelectBackupRun(RestoreOldRunsState &state, int row) {
    // A row out of range keeps the earlier selection and the button as they were.
    if (row < 0 || row >= static_cast<int>(state.BackupRunPath.size()))
        return;
    state.selected = row;
    state.okVisible = true;
}

std::optional<std::string> RestoreSelectedRun(const RestoreOldRunsState &state) {
    if (state.selected < 0 || state.selected >= static_cast<int>(state.BackupRunPath.size()))
        return std::string("No selection!");
    ReadProjectFile(state.BackupRunPath[static_cast<std::size_t>(state.selected)].string(), 0);
    // Built after the read, so the busy flag and the hourglass cover just the two runs.
    const RestoreRuns busy;
    // The second run follows the first at once and refines it.
    for (int run = 0; run < 2; ++run)
        if (const auto &recalculate = mainWindowState().calculation.recalculate)
            recalculate();
    return std::nullopt;
}

} // namespace qel
