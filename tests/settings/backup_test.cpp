#include "platform/text_file.h"
#include "settings/backup.h"
#include "support/manual_clock.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

namespace fs = std::filesystem;
using qel::LocalTime;

LocalTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    LocalTime t;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    return t;
}

void touch(const fs::path &file, const LocalTime &written) {
    qeltest::writeAll(file, "project");
    const auto sys = qel::fromLocalTime(written);
    fs::last_write_time(file, std::chrono::time_point_cast<fs::file_time_type::duration>(
                                  std::chrono::file_clock::from_sys(sys)));
}

std::vector<std::string> filesIn(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(BackupNames, TimeStampedCopyName) {
    EXPECT_EQ(qel::backupCopyName(at(2012, 3, 5, 14, 7, 33)), "QEL_20120305-140733.qeb");
    EXPECT_EQ(qel::backupCopyName(at(2013, 12, 31, 0, 0, 0)), "QEL_20131231-000000.qeb");
}

TEST(BackupNames, OnlyALowerCaseQebEndingMakesACopy) {
    EXPECT_TRUE(qel::isBackupCopyName("QEL_20120305-140733.qeb"));
    EXPECT_TRUE(qel::isBackupCopyName("anything.qeb"));
    EXPECT_FALSE(qel::isBackupCopyName("QEL_20120305-140733.QEB"));
    EXPECT_FALSE(qel::isBackupCopyName("QEL_20120305-140733.Qeb"));
    EXPECT_FALSE(qel::isBackupCopyName("QEL_20120305-140733.qeb.bak"));
    EXPECT_FALSE(qel::isBackupCopyName("QEL_BackUp.qel"));
}

TEST(BackupNames, RestoreListEntries) {
    struct Case {
        const char *name;
        std::optional<std::string> entry;
    } cases[] = {
        {"QEL_20120305-140733.qeb", "5/3 2012 - 14:07:33 "},
        {"QEL_20121231-000000.qeb", "31/12 2012 - 00:00:00 "},
        {"QEL_20120305-140733 before the roof.qeb", "5/3 2012 - 14:07:33 before the roof "},
        // The stamp stands at characters 5 to 19 whatever the first four are.
        {"ABC_20111101-090807.qeb", "1/11 2011 - 09:08:07 "},
        {"QEL_20120305-140733.QEB", std::nullopt},
        {"QEL_2012.qeb", std::nullopt},
        {"QEL_20120305_140733.qeb", std::nullopt},
        {"QEL_2012030x-140733.qeb", std::nullopt},
        {".qeb", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qel::restoreListEntry(c.name), c.entry) << c.name;
}

TEST(BackupNames, ListingHoldsOnlyTheCopiesInStampOrder) {
    qeltest::TempDir dir;
    for (const char *name : {"QEL_20120305-140733.qeb", "QEL_20111231-235959.qeb", "QEL_20120101-000000.QEB",
                             "QEL_BackUp.qel", "BackUp.ini", "QEL_20120305-140733.qeb.old"})
        qeltest::writeAll(dir / name, "x");
    EXPECT_EQ(qel::listBackupCopies(dir.path()),
              (std::vector<std::string>{"QEL_20111231-235959.qeb", "QEL_20120305-140733.qeb"}));
    EXPECT_TRUE(qel::listBackupCopies(dir / "missing").empty());
}

class BackupSettingsTest : public ::testing::Test {
protected:
    qeltest::TempDir dir;
    fs::path file = dir / "BackUp.ini";
};

TEST_F(BackupSettingsTest, TheSettingIsOneQuotedLine) {
    ASSERT_TRUE(qel::writeBackupDays(dir.path(), 7));
    EXPECT_EQ(qeltest::readAll(file), "\"<NumberOfDaysToStore>7</>\"\r\n");
    const qel::BackupDaysSetting s = qel::readBackupDays(dir.path());
    EXPECT_TRUE(s.ok());
    EXPECT_FALSE(s.missing);
    EXPECT_EQ(s.days, 7);

    // Writing replaces the whole file.
    qeltest::writeAll(file, "\"<NumberOfDaysToStore>3</>\"\r\nmore\r\n");
    ASSERT_TRUE(qel::writeBackupDays(dir.path(), 0));
    EXPECT_EQ(qeltest::readAll(file), "\"<NumberOfDaysToStore>0</>\"\r\n");
}

TEST_F(BackupSettingsTest, AMissingFileMeansOneDay) {
    const qel::BackupDaysSetting s = qel::readBackupDays(dir.path());
    EXPECT_TRUE(s.ok());
    EXPECT_TRUE(s.missing);
    EXPECT_EQ(s.days, 1);
}

TEST_F(BackupSettingsTest, ReadingTakesTheNumberBetweenTheTags) {
    struct Case {
        const char *content;
        int days;
    } cases[] = {
        {"\"<NumberOfDaysToStore>5</>\"", 5},
        {"<NumberOfDaysToStore>5</>", 5},
        {"\"<NumberOfDaysToStore> 12 </>\"\r\nignored\r\n", 12},
        {"\"<NumberOfDaysToStore>2.5</>\"", 2},
        {"\"<NumberOfDaysToStore>3.5</>\"", 4},
        {"\"<NumberOfDaysToStore>-1</>\"", -1},
        {"\"<NumberOfDaysToStore>0</>\"", 0},
    };
    for (const Case &c : cases) {
        qeltest::writeAll(file, c.content);
        const qel::BackupDaysSetting s = qel::readBackupDays(dir.path());
        EXPECT_TRUE(s.ok()) << c.content;
        EXPECT_EQ(s.days, c.days) << c.content;
    }
}

TEST_F(BackupSettingsTest, ADamagedSettingIsReportedAndNeverReadAsZero) {
    for (const char *content : {"", "\r\n", "garbage", "\"<NumberOfDaysToStore>5\"",
                                "\"<NumberOfDaysToStore></>\"", "\"<NumberOfDaysToStore>abc</>\"",
                                "\"<NumberOfDaysToStore>99999</>\"", "\"NumberOfDaysToStore 5</>\""}) {
        qeltest::writeAll(file, content);
        const qel::BackupDaysSetting s = qel::readBackupDays(dir.path());
        EXPECT_FALSE(s.ok()) << content;
        EXPECT_EQ(s.days, 1) << content;
        EXPECT_NE(s.error.find("BackUp.ini"), std::string::npos) << s.error;
    }
}

TEST(BackupSettingsField, OnlyWholeNumbersFromZeroTo32767AreTaken) {
    struct Case {
        const char *typed;
        std::optional<int16_t> days;
    } cases[] = {
        {"0", 0},   {" 7 ", 7},  {"32767", 32767}, {"007", 7},  {"32768", {}}, {"99999999999", {}},
        {"-1", {}}, {"2.5", {}}, {"", {}},         {"abc", {}}, {"1e3", {}},   {"+5", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qel::backupDaysFromField(c.typed), c.days) << c.typed;
}

TEST(BackupRetention, DayBoundariesAreCalendarDays) {
    struct Case {
        LocalTime from, to;
        int boundaries;
    } cases[] = {
        {at(2012, 3, 4, 23, 59, 59), at(2012, 3, 5, 0, 0, 1), 1},
        {at(2012, 3, 5, 0, 0, 1), at(2012, 3, 5, 23, 59, 59), 0},
        {at(2012, 2, 28, 12), at(2012, 3, 1, 12), 2},
        {at(2011, 12, 31, 23), at(2012, 1, 1, 1), 1},
        {at(2012, 3, 5), at(2012, 3, 3), -2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qel::dayBoundariesBetween(c.from, c.to), c.boundaries);
}

class BackupFolderTest : public ::testing::Test {
protected:
    qeltest::TempDir dir;
    fs::path folder = dir / "QEL";
    qeltest::ManualClock clock;

    void SetUp() override {
        fs::create_directories(folder);
        clock.setLocal(at(2012, 3, 5, 10, 0, 0));
        touch(folder / "QEL_20120305-000001.qeb", at(2012, 3, 5, 0, 0, 1));
        touch(folder / "QEL_20120304-000001.qeb", at(2012, 3, 4, 0, 0, 1));
        touch(folder / "QEL_20120303-235959.qeb", at(2012, 3, 3, 23, 59, 59));
        touch(folder / "QEL_20120224-120000.qeb", at(2012, 2, 24, 12));
        touch(folder / "QEL_20120101-120000.QEB", at(2012, 1, 1, 12));
        touch(folder / "QEL_20120101-120000.qeb_old", at(2012, 1, 1, 12));
        touch(folder / "QEL_BackUp.qel", at(2012, 1, 1, 12));
    }
};

TEST_F(BackupFolderTest, CopiesGoWhenMoreDayBoundariesPassedThanTheSettingAllows) {
    struct Case {
        int16_t days;
        std::vector<std::string> deleted;
    } cases[] = {
        {10, {}},
        {2, {"QEL_20120224-120000.qeb"}},
        // The file time decides, not the name: yesterday stays, the day before yesterday goes.
        {1, {"QEL_20120303-235959.qeb"}},
        {0, {"QEL_20120304-000001.qeb", "QEL_20120305-000001.qeb"}},
    };
    for (const Case &c : cases) {
        const qel::BackupCleanUp done = qel::deleteExpiredBackupCopies(folder, c.days, clock);
        EXPECT_EQ(done.deleted, c.deleted) << c.days;
        EXPECT_TRUE(done.failed.empty());
    }
    // Neither the upper-case copy, a name that merely begins its extension with "qeb", nor the backup
    // project is ever a time-stamped copy.
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"QEL_20120101-120000.QEB",
                                                         "QEL_20120101-120000.qeb_old", "QEL_BackUp.qel"}));
}

TEST_F(BackupFolderTest, StartWritesTheDefaultSettingAndClearsExpiredCopies) {
    const qel::BackupStart start = qel::prepareBackupFolderAtStart(folder, clock);
    EXPECT_TRUE(start.problems.empty());
    EXPECT_EQ(start.days, 1);
    EXPECT_EQ(qeltest::readAll(folder / "BackUp.ini"), "\"<NumberOfDaysToStore>1</>\"\r\n");
    EXPECT_EQ(start.cleanUp.deleted,
              (std::vector<std::string>{"QEL_20120224-120000.qeb", "QEL_20120303-235959.qeb"}));
}

TEST_F(BackupFolderTest, StartWithZeroDaysClearsEveryCopy) {
    ASSERT_TRUE(qel::writeBackupDays(folder, 0));
    const qel::BackupStart start = qel::prepareBackupFolderAtStart(folder, clock);
    EXPECT_TRUE(start.problems.empty());
    EXPECT_TRUE(qel::listBackupCopies(folder).empty());
}

TEST_F(BackupFolderTest, StartWithADamagedSettingDeletesNothingAndKeepsTheFile) {
    qeltest::writeAll(folder / "BackUp.ini", "\"<NumberOfDaysToStore>zero</>\"");
    const qel::BackupStart start = qel::prepareBackupFolderAtStart(folder, clock);
    ASSERT_EQ(start.problems.size(), 1u);
    EXPECT_EQ(qel::listBackupCopies(folder).size(), 4u);
    EXPECT_EQ(qeltest::readAll(folder / "BackUp.ini"), "\"<NumberOfDaysToStore>zero</>\"");
}

TEST(BackupStartFolder, AMissingFolderIsCreated) {
    qeltest::TempDir dir;
    qeltest::ManualClock clock;
    const fs::path folder = dir / "a" / "QEL";
    const qel::BackupStart start = qel::prepareBackupFolderAtStart(folder, clock);
    EXPECT_TRUE(start.problems.empty());
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"BackUp.ini"});

    qeltest::writeAll(dir / "file", "x");
    EXPECT_FALSE(qel::prepareBackupFolderAtStart(dir / "file", clock).problems.empty());
}

class SaveBackupTest : public ::testing::Test {
protected:
    qeltest::TempDir dir;
    qel::ProgramBackup_Class backup;
    int16_t saveMode = 1;

    void SetUp() override { backup.BackupFileArea = (dir / "QEL").string(); }
};

TEST_F(SaveBackupTest, TheBackupFolderIsTheApplicationDataFolder) {
    EXPECT_EQ(qel::ProgramBackup_Class().BackupFileArea, qel::backupFolder().string());
    EXPECT_EQ(qel::backupProjectPath().filename(), "QEL_BackUp.qel");
}

TEST_F(SaveBackupTest, WhileLoadingNothingIsTouched) {
    backup.SaveBackup(-1, saveMode);
    EXPECT_EQ(saveMode, 1);
    EXPECT_FALSE(fs::exists(dir / "QEL"));
}

TEST_F(SaveBackupTest, CreatesTheFolderAndMarksABackupSave) {
    backup.SaveBackup(0, saveMode);
    EXPECT_EQ(saveMode, 2);
    EXPECT_TRUE(fs::is_directory(dir / "QEL"));
    EXPECT_EQ(backup.FileNameOfBackup, (dir / "QEL" / "Latest_Backup.qel").string());
}

TEST_F(SaveBackupTest, DeletesTheLatestBackupFile) {
    fs::create_directories(dir / "QEL");
    qeltest::writeAll(dir / "QEL" / "Latest_Backup.qel", "old");
    qeltest::writeAll(dir / "QEL" / "QEL_BackUp.qel", "kept");
    backup.SaveBackup(0, saveMode);
    EXPECT_EQ(saveMode, 2);
    EXPECT_EQ(filesIn(dir / "QEL"), std::vector<std::string>{"QEL_BackUp.qel"});
}

TEST_F(SaveBackupTest, AFailureEndsItQuietly) {
    // A folder of that name cannot be deleted as a file.
    fs::create_directories(dir / "QEL" / "Latest_Backup.qel" / "inside");
    backup.SaveBackup(0, saveMode);
    EXPECT_EQ(saveMode, 1);

    qeltest::writeAll(dir / "blocked", "a file where the folder should be");
    backup.BackupFileArea = (dir / "blocked").string();
    backup.SaveBackup(0, saveMode);
    EXPECT_EQ(saveMode, 1);
}

} // namespace
