#pragma once
// The backup folder: copies of the project from before the calculation runs, so the user can go back to
// an earlier state of the input. This file is the one place that says what the folder holds:
//   "BackUp.ini"                       how many days the time-stamped copies are kept
//   "QEL_BackUp.qel", "_2", "_3"       the project before the latest run and the two runs before it
//   "QEL_yyyymmdd-hhnnss.qeb"          time-stamped byte copies of "QEL_BackUp.qel"
//   "Latest_Backup.qel"                nobody writes it; SaveBackup deletes it
#include "common/clock.h"
#include "platform/atomic_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

inline constexpr std::string_view kBackupSettingsFile = "BackUp.ini";
inline constexpr std::string_view kBackupProjectFile = "QEL_BackUp.qel";
inline constexpr std::string_view kLatestBackupFile = "Latest_Backup.qel";
inline constexpr std::string_view kBackupCopyExtension = ".qeb";
// Days the time-stamped copies are kept when no setting is stored.
inline constexpr int16_t kDefaultBackupDays = 1;

// BackupFolder: the program's folder under the user's application-data folder.
std::filesystem::path backupFolder();
// BackupProjectPath: "QEL_BackUp.qel" in the backup folder.
std::filesystem::path backupProjectPath();

// ---- Time-stamped copies

// "QEL_" + "yyyymmdd-hhnnss" + ".qeb" for the local date and time the copy is made.
std::string backupCopyName(const LocalTime &t);
// A copy only when the name ends exactly in ".qeb" (lower case).
bool isBackupCopyName(std::string_view name);
// The restore list's line for a copy: "d/m yyyy - hh:nn:ss", the text between the stamp and the
// extension, and a blank ("5/3 2012 - 14:07:33 "). Nothing when the name holds no time stamp at
// characters 5 to 19.
std::optional<std::string> restoreListEntry(std::string_view name);
// Names of the time-stamped copies in the folder, oldest stamp first.
std::vector<std::string> listBackupCopies(const std::filesystem::path &folder);

// How many backup projects the folder holds: names ending exactly in ".qel".
int countBackupProjects(const std::filesystem::path &folder);

// ---- The retention setting, "BackUp.ini"

// The file's one line: "<NumberOfDaysToStore>", the days, "</>", as a quoted string.
std::string backupSettingsLine(int16_t days);

struct BackupDaysSetting {
    int16_t days = kDefaultBackupDays;
    bool missing = false; // no file: days is the default
    std::string error;    // the file is there but holds no readable setting; days is the default
    bool ok() const { return error.empty(); }
};
BackupDaysSetting readBackupDays(const std::filesystem::path &folder);
// The days as the user types them into the restore window: a whole number 0 to 32767, blanks around it
// allowed; anything else is refused, so a slip of the keyboard never deletes every copy.
std::optional<int16_t> backupDaysFromField(std::string_view typed);
plat::WriteResult writeBackupDays(const std::filesystem::path &folder, int16_t days);

// ---- Retention

// Calendar-day boundaries from one local date to a later one (negative when "to" is earlier).
int dayBoundariesBetween(const LocalTime &from, const LocalTime &to);
// A copy expires when more day boundaries lie between its file time and now than days allows; with 0
// days every copy expires.
bool backupCopyExpired(const LocalTime &fileTime, const LocalTime &now, int16_t days);

struct BackupCleanUp {
    std::vector<std::string> deleted;
    std::vector<std::string> failed; // copies that expired but could not be deleted
};
// Deletes the expired time-stamped copies, judged by their files' modification times.
BackupCleanUp deleteExpiredBackupCopies(const std::filesystem::path &folder, int16_t days,
                                        const Clock &clock);

// What the start window does with the folder: creates it when missing, reads the retention setting
// (writing the default when the file is missing) and deletes the expired copies. A setting that cannot be
// read deletes nothing and is left as it is for the user to see; the messages say what went wrong.
struct BackupStart {
    std::filesystem::path folder;
    int16_t days = kDefaultBackupDays;
    BackupCleanUp cleanUp;
    std::vector<std::string> problems;
};
BackupStart prepareBackupFolderAtStart(const std::filesystem::path &folder, const Clock &clock);

// ---- The backup object: one for the run, created on first use.

class ProgramBackup_Class {
public:
    ProgramBackup_Class();

    std::string BackupFileArea;   // the backup folder
    std::string FileNameOfBackup; // "Latest_Backup.qel" in it
    // The user action that starts the coming run.
    std::string LastAction;

    // Prepares the folder right before a run: creates it, deletes "Latest_Backup.qel" and sets the
    // project's SaveMode to 2 (a backup save). Does nothing while BusyLoading is set. Failures end it
    // quietly; the run goes ahead.
    void SaveBackup(int16_t BusyLoading, int16_t &SaveMode);
};

// The program's one backup object, made on first use. Start-up, which holds it, defines this.
ProgramBackup_Class &programBackup();

} // namespace qel
