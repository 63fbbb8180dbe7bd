/*
 * Names, lists and expires the time-stamped project copies in one folder, and keeps the number of
 * days they may live in a small settings file there. prepareBackupFolderAtStart ties this
 * together: it creates the folder, reads the setting and only then deletes, so an unreadable
 * setting ends the work before any deletion. Age is counted in calendar days from a file's
 * modification time, not from the stamp in its name. SaveBackup stands apart: it clears one fixed
 * file and switches the caller's save mode.
 */
#include "settings/backup.h"

#include "common/clock.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/read_error.h"
#include "platform/text_file.h"
#include "platform/vb.h"

#include <cctype>
#include <chrono>
#include <memory>
#include <system_error>

namespace qel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDaysTag = "<NumberOfDaysToStore>";
constexpr std::string_view kEndTag = "</>";
constexpr size_t kStampStart = 4; // characters 5 to 19 of the name
constexpr size_t kStampLength = 15;

// Empty text gives false, so callers that allow an empty part must test for it themselves. The
// cast matters because std::isdigit is undefined for negative char values.
bool allDigits(std::string_view t) {
    if (t.empty())
        return false;
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The length is tested first, which keeps s[8] and both substr calls in range. Only the shape is
// tested, not whether the month or hour exists.
bool isStamp(std::string_view s) {
    return s.size() == kStampLength && allDigits(s.substr(0, 8)) && s[8] == '-' && allDigits(s.substr(9, 6));
}

// Digits with an optional sign and fraction, nothing else.
bool isDecimalNumber(std::string_view t) {
    if (!t.empty() && (t.front() == '+' || t.front() == '-'))
        t.remove_prefix(1);
    const size_t dot = t.find('.');
    if (dot == std::string_view::npos)
        return allDigits(t);
    // One side of the point may be empty but not both: "5." and ".5" pass, "." alone does not.
    std::string_view whole = t.substr(0, dot), fraction = t.substr(dot + 1);
    return (whole.empty() || allDigits(whole)) && (fraction.empty() || allDigits(fraction)) &&
           !(whole.empty() && fraction.empty());
}

std::string_view trimBlanks(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

// A file already there is used in whatever letter case it has, so reading and writing meet the
// same one.
fs::path settingsFileIn(const fs::path &folder) {
    if (auto found = plat::findFileNoCase(folder, kBackupSettingsFile))
        return *found;
    return folder / std::string(kBackupSettingsFile);
}

std::chrono::sys_days dateOf(const LocalTime &t) {
    using namespace std::chrono;
    return sys_days(year{t.year} / month{static_cast<unsigned>(t.month)} / day{static_cast<unsigned>(t.day)});
}

// On failure ec is set and the returned time means nothing, so callers must look at ec first.
LocalTime fileTimeOf(const fs::path &file, std::error_code &ec) {
    const fs::file_time_type written = fs::last_write_time(file, ec);
    if (ec)
        return {};
    return toLocalTime(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::file_clock::to_sys(written)));
}

} // namespace

fs::path backupFolder() {
    return plat::folders::appDataFolder();
}

fs::path backupProjectPath() {
    return backupFolder() / std::string(kBackupProjectFile);
}

std::string backupCopyName(const LocalTime &t) {
    return "QEL_" + DateStamp(t, StampForm::DigitsDashed) + std::string(kBackupCopyExtension);
}

bool isBackupCopyName(std::string_view name) {
    return name.ends_with(kBackupCopyExtension);
}

// The length test demands at least 4 + 15 + 4 = 23 characters, so the unsigned subtraction for the
// description cannot wrap. The first four characters may be anything.
std::optional<std::string> restoreListEntry(std::string_view name) {
    if (!isBackupCopyName(name) || name.size() < kStampStart + kStampLength + kBackupCopyExtension.size())
        return std::nullopt;
    const std::string_view stamp = name.substr(kStampStart, kStampLength);
    if (!isStamp(stamp))
        return std::nullopt;
    const std::string_view description = name.substr(
        kStampStart + kStampLength, name.size() - kBackupCopyExtension.size() - (kStampStart + kStampLength));
    // Going through an integer drops the leading zero, so "03" becomes "3". std::stoi cannot fail
    // here, because isStamp has found only digits in these places.
    auto number = [&](size_t at, size_t length) {
        return std::to_string(std::stoi(std::string(stamp.substr(at, length))));
    };
    std::string entry = number(6, 2) + "/" + number(4, 2) + " " + std::string(stamp.substr(0, 4)) + " - ";
    entry += std::string(stamp.substr(9, 2)) + ":" + std::string(stamp.substr(11, 2)) + ":" +
             std::string(stamp.substr(13, 2));
    entry += std::string(description) + " ";
    return entry;
}

std::vector<std::string> listBackupCopies(const fs::path &folder) {
    std::vector<std::string> copies;
    for (std::string &name : plat::listFiles(folder, "*" + std::string(kBackupCopyExtension)))
        if (isBackupCopyName(name))
            copies.push_back(std::move(name));
    return copies;
}

int countBackupProjects(const fs::path &folder) {
    int count = 0;
    for (const std::string &name : plat::listFiles(folder, "*.qel"))
        if (name.ends_with(".qel"))
            ++count;
    return count;
}

std::string backupSettingsLine(int16_t days) {
    return "\"" + std::string(kDaysTag) + std::to_string(days) + std::string(kEndTag) + "\"";
}

BackupDaysSetting readBackupDays(const fs::path &folder) {
    BackupDaysSetting setting;
    const fs::path file = settingsFileIn(folder);
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        setting.missing = true;
        return setting;
    }
    std::vector<std::string> lines;
    try {
        lines = plat::readTextFile(file);
    } catch (const plat::ReadError &e) {
        setting.error = e.what();
        return setting;
    }
    const std::string bad = file.string() + " holds no number of days to keep the backups.";
    if (lines.empty()) {
        setting.error = bad;
        return setting;
    }
    const std::string &line = lines.front();
    const size_t tag = line.find(kDaysTag);
    // npos is handed on from step to step, so one test below covers a missing tag and a missing
    // end mark. In "<NumberOfDaysToStore>7</>" with its quotes, the tag is at 1, from is 22 and
    // end is 23, which leaves "7".
    const size_t from = tag == std::string::npos ? tag : tag + kDaysTag.size();
    const size_t end = from == std::string::npos ? from : line.find(kEndTag, from);
    if (end == std::string::npos) {
        setting.error = bad;
        return setting;
    }
    const std::string_view text = trimBlanks(std::string_view(line).substr(from, end - from));
    // A damaged number must not read as 0, which would delete every copy.
    if (!isDecimalNumber(text)) {
        setting.error = bad;
        return setting;
    }
    try {
        // CInt rounds to a whole number. If the conversion raises an error, the result is the same
        // message as for damaged text, with days put back to the default.
        setting.days = vb::CInt(vb::Val(text));
    } catch (const vb::RuntimeError &) {
        setting.error = bad;
        setting.days = kDefaultBackupDays;
    }
    return setting;
}

std::optional<int16_t> backupDaysFromField(std::string_view typed) {
    std::string_view t = trimBlanks(typed);
    if (!allDigits(t))
        return std::nullopt;
    // Leading zeros go first so that they don't count towards the length limit: "0007" becomes
    // "7". The last character stays, so "000" becomes "0" and not empty text, which std::stoi
    // would refuse.
    while (t.size() > 1 && t.front() == '0')
        t.remove_prefix(1);
    // Five digits at most, so the value can be compared without overflow.
    if (t.size() > 5)
        return std::nullopt;
    const int days = std::stoi(std::string(t));
    if (days > 32767)
        return std::nullopt;
    return static_cast<int16_t>(days);
}

plat::WriteResult writeBackupDays(const fs::path &folder, int16_t days) {
    return plat::writeTextFile(settingsFileIn(folder), {backupSettingsLine(days)});
}

// The time of day plays no part: from 23:59 to 00:01 the next day is one boundary.
int dayBoundariesBetween(const LocalTime &from, const LocalTime &to) {
    return static_cast<int>((dateOf(to) - dateOf(from)).count());
}

// With days 1, yesterday's copy stays (1 > 1 is false) and one from the day before goes (2 > 1).
// Zero needs its own test, because a copy made today has 0 boundaries and 0 > 0 would keep it.
bool backupCopyExpired(const LocalTime &fileTime, const LocalTime &now, int16_t days) {
    return days == 0 || dayBoundariesBetween(fileTime, now) > days;
}

BackupCleanUp deleteExpiredBackupCopies(const fs::path &folder, int16_t days, const Clock &clock) {
    BackupCleanUp result;
    const LocalTime now = clock.localNow();
    for (const std::string &name : listBackupCopies(folder)) {
        const fs::path file = folder / name;
        std::error_code ec;
        const LocalTime written = fileTimeOf(file, ec);
        // A copy whose age cannot be read is reported as failed and left alone, and the loop goes
        // on with the next one.
        if (ec) {
            result.failed.push_back(name);
            continue;
        }
        if (!backupCopyExpired(written, now, days))
            continue;
        // fs::remove also returns false, without an error, when the file is already gone; such a
        // copy is listed as failed too.
        if (fs::remove(file, ec) && !ec)
            result.deleted.push_back(name);
        else
            result.failed.push_back(name);
    }
    return result;
}

BackupStart prepareBackupFolderAtStart(const fs::path &folder, const Clock &clock) {
    BackupStart start;
    start.folder = folder;
    if (const plat::folders::FolderResult made = plat::folders::ensureFolder(folder); !made) {
        start.problems.push_back(made.error);
        return start;
    }
    const BackupDaysSetting setting = readBackupDays(folder);
    if (!setting.ok()) {
        start.problems.push_back(setting.error + " No backup copies were deleted.");
        return start;
    }
    start.days = setting.days;
    // Failing to store the default is only reported; the clean-up below still runs with the
    // default number of days.
    if (setting.missing) {
        if (const plat::WriteResult written = writeBackupDays(folder, setting.days); !written)
            start.problems.push_back(written.error);
    }
    start.cleanUp = deleteExpiredBackupCopies(folder, start.days, clock);
    for (const std::string &name : start.cleanUp.failed)
        start.problems.push_back("The old backup copy " + (folder / name).string() +
                                 " could not be deleted.");
    return start;
}

ProgramBackup_Class::ProgramBackup_Class() : BackupFileArea(backupFolder().string()) {}

// SaveMode is set last, so each early return leaves the caller's value untouched. It becomes 2
// only when the folder is there and the old file is gone.
void ProgramBackup_Class::SaveBackup(int16_t BusyLoading, int16_t &SaveMode) {
    if (BusyLoading != 0)
        return;
    FileNameOfBackup = (fs::path(BackupFileArea) / std::string(kLatestBackupFile)).string();
    if (!plat::folders::ensureFolder(BackupFileArea))
        return;
    std::error_code ec;
    if (fs::exists(FileNameOfBackup, ec)) {
        if (!fs::remove(FileNameOfBackup, ec) || ec)
            return;
    } else if (ec) {
        return;
    }
    SaveMode = 2;
}

} // namespace qel
