/*
 * Checks the window that restores an earlier run from the backup copies in a folder. Opening it
 * reads the number of days from BackUp.ini, writing that file first if there is none, and lists
 * the copies as rows with a matching list of paths. A row must then be selected before a restore
 * does anything. A restore replaces the open project and runs the calculation, which these tests
 * swap for a function that counts or records its runs. Saving the days works on the settings file
 * alone.
 */
#include "startup/restore_old_runs.h"

#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/backup.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The main window's pointer as the restore leaves it, and whether runs made backups meanwhile.
class RecordingControls : public qel::MainWindowControls {
public:
    // Of all these calls only the pointer numbers are kept; the others do nothing, and menuChecked
    // answers false.
    void setResultsWindowEnabled(bool) override {}
    void runResultsView(qel::ResultsView) override {}
    void setMousePointer(int pointer) override { pointers.push_back(pointer); }
    void setMainWindowVisible(bool) override {}
    void setMenuEnabled(const std::string &, bool) override {}
    void setMenuVisible(const std::string &, bool) override {}
    bool menuChecked(const std::string &) const override { return false; }
    void unloadStartWindow() override {}
    std::vector<int> pointers;
};

class RestoreOldRuns : public ::testing::Test {
protected:
    // Reads the file anew at each call, so it shows what the latest save left on disk.
    std::string settingsFile() const { return qeltest::readAll(folder / "BackUp.ini"); }

    qeltest::TempDir folder;
    qel::ScopedProgramState state;
};

TEST_F(RestoreOldRuns, OpeningWithoutSettingsWritesOneDay) {
    const qel::RestoreOldRunsState s = qel::OpenRestoreOldRuns(folder.path());
    // The line is stored with its quotes and ends in a carriage return and a line feed.
    EXPECT_EQ(settingsFile(), "\"<NumberOfDaysToStore>1</>\"\r\n");
    EXPECT_EQ(s.NumberOfDays, 1);
    EXPECT_EQ(s.NumberOfDaysText, "1");
    EXPECT_TRUE(s.rows.empty());
    EXPECT_FALSE(s.okVisible);
    EXPECT_TRUE(s.problems.empty());
}

TEST_F(RestoreOldRuns, TheStoredDaysShowRoundedHalvesToEven) {
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding halves up would
    // give 3 for the first.
    const std::pair<const char *, int> cases[] = {{"12", 12}, {"2.5", 2}, {"3.5", 4}, {"0", 0}};
    for (const auto &[stored, shown] : cases) {
        qeltest::writeAll(folder / "BackUp.ini",
                          std::string("\"<NumberOfDaysToStore>") + stored + "</>\"\r\n");
        EXPECT_EQ(qel::OpenRestoreOldRuns(folder.path()).NumberOfDays, shown) << stored;
    }
}

TEST_F(RestoreOldRuns, ListsOnlyCopiesEndingInQebWithTheirStamps) {
    for (const char *name : {"QEL_20121203-081502.qeb", "QEL_20120101-000000 Ny körning.qeb", "short.qeb",
                             "QEL_20120101-000000.qeb_old", "QEL_20120101-000000.QEB", "QEL_BackUp.qel"})
        qeltest::writeAll(folder / name, "x");
    const qel::RestoreOldRunsState s = qel::OpenRestoreOldRuns(folder.path());
    // Three of the six names count. The ending must be exactly ".qeb" in small letters, so
    // ".qeb_old", ".QEB" and ".qel" are left out.
    ASSERT_EQ(s.rows.size(), 3u);
    ASSERT_EQ(s.BackupRunPath.size(), 3u);
    // Each row goes with the path of its own file.
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        // The order of the rows is not fixed here, so the expected text is chosen by the file name
        // at the same index.
        const std::string name = s.BackupRunPath[i].filename().string();
        // The stamp 20121203-081502 is read as year, month, day and time. Day and month lose their
        // leading zeros, the time keeps its own, and text after the stamp follows it; both forms
        // end in a blank.
        if (name == "QEL_20121203-081502.qeb")
            EXPECT_EQ(s.rows[i], "3/12 2012 - 08:15:02 ");
        else if (name == "QEL_20120101-000000 Ny körning.qeb")
            EXPECT_EQ(s.rows[i], "1/1 2012 - 00:00:00 Ny körning ");
        else
            EXPECT_EQ(s.rows[i], "short.qeb") << "a name without a stamp is listed as it is";
        EXPECT_EQ(s.BackupRunPath[i].parent_path(), folder.path());
    }
}

TEST_F(RestoreOldRuns, TheDaysBoxTakesWholeNumbersUpTo32767Only) {
    // An empty optional means the text is refused. Blanks around the number and leading zeros are
    // accepted; signs, fractions, exponents and trailing words are not. 32767 is the largest value
    // of a signed 16-bit number.
    const std::pair<const char *, std::optional<int>> cases[] = {
        {"0", 0},   {"7", 7},    {" 12 ", 12}, {"32767", 32767}, {"00000000000001", 1}, {"32768", {}},
        {"-1", {}}, {"2.5", {}}, {"", {}},     {"abc", {}},      {"1e3", {}},           {"5 days", {}}};
    qel::OpenRestoreOldRuns(folder.path());
    for (const auto &[text, days] : cases) {
        // Puts 3 back before each case. No case stores 3 itself, so finding 3 afterwards means
        // that the text was refused and the file left alone.
        qel::SaveBackupDaysText(folder.path(), "3");
        const std::string error = qel::SaveBackupDaysText(folder.path(), text);
        EXPECT_EQ(error.empty(), days.has_value()) << '"' << text << '"';
        const int stored = days.value_or(3);
        EXPECT_EQ(settingsFile(), "\"<NumberOfDaysToStore>" + std::to_string(stored) + "</>\"\r\n") << text;
    }
}

TEST_F(RestoreOldRuns, SavingStoresTheNumberAndARefusedTextLeavesTheFileAlone) {
    qel::OpenRestoreOldRuns(folder.path());
    // An empty string means the number was saved; a refusal gives a message instead.
    EXPECT_EQ(qel::SaveBackupDaysText(folder.path(), "0"), "");
    EXPECT_EQ(settingsFile(), "\"<NumberOfDaysToStore>0</>\"\r\n");
    EXPECT_EQ(qel::SaveBackupDaysText(folder.path(), " 30"), "");
    EXPECT_EQ(settingsFile(), "\"<NumberOfDaysToStore>30</>\"\r\n");
    for (const char *bad : {"x", "", "-3", "99999"}) {
        EXPECT_NE(qel::SaveBackupDaysText(folder.path(), bad), "") << bad;
        EXPECT_EQ(settingsFile(), "\"<NumberOfDaysToStore>30</>\"\r\n") << bad;
    }
}

TEST_F(RestoreOldRuns, WithoutASelectedRowNothingIsRestored) {
    // The content is no project file, which does not matter here, since no restore gets as far as
    // reading it.
    qeltest::writeAll(folder / "QEL_20121203-081502.qeb", "x");
    qel::RestoreOldRunsState s = qel::OpenRestoreOldRuns(folder.path());
    int runs = 0;
    // The function refers to a local variable, so it may run only while this test does.
    qel::mainWindowState().calculation.recalculate = [&] { ++runs; };
    EXPECT_EQ(qel::RestoreSelectedRun(s), "No selection!");
    // One copy gives row 0 only, so index 1 is past the end and selects nothing.
    qel::SelectBackupRun(s, 1);
    EXPECT_FALSE(s.okVisible) << "no row 1 to click";
    EXPECT_EQ(qel::RestoreSelectedRun(s), "No selection!");
    EXPECT_EQ(runs, 0);
}

TEST_F(RestoreOldRuns, TheChosenCopyBecomesTheProjectAndIsCalculatedTwiceWithoutBackups) {
    qel::Project &p = qel::project();
    p.Qe_Totalyta = 123;
    // The copy is taken while the floor area is 123. The area is then set to 456, so finding 123
    // again proves that the project came from the file.
    qeltest::writeAll(folder / "QEL_20121203-081502.qeb",
                      qel::ProjectFileBytes(qel::openDocument().parts(), "project.qel"));
    p.Qe_Totalyta = 456;

    // The test keeps its own share of the object, so the recorded pointers can be read after the
    // restore.
    auto controls = std::make_shared<RecordingControls>();
    qel::mainWindowState().controls = controls;
    std::vector<std::pair<float, bool>> runs; // floor area and BusyLoading of each run
    qel::mainWindowState().calculation.recalculate = [&] {
        runs.emplace_back(qel::project().Qe_Totalyta, qel::mainWindowState().calculation.BusyLoading);
    };
    qel::RestoreOldRunsState s = qel::OpenRestoreOldRuns(folder.path());
    qel::SelectBackupRun(s, 0);
    EXPECT_TRUE(s.okVisible);
    EXPECT_EQ(qel::RestoreSelectedRun(s), std::nullopt);
    // Both runs see the restored area, so the file is loaded before the first one, and both see
    // BusyLoading set. It is cleared again once the restore returns.
    EXPECT_EQ(runs, (std::vector<std::pair<float, bool>>{{123.0f, true}, {123.0f, true}}));
    EXPECT_FALSE(qel::mainWindowState().calculation.BusyLoading);
    // Pointer 11 is set once and 0 once after it, not once for each run.
    EXPECT_EQ(controls->pointers, (std::vector<int>{11, 0}));
}

} // namespace
