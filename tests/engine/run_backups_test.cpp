// The backup generations rotated before a run, and the time-stamped copy.
#include "engine/run_backups.h"
#include "platform/atomic_file.h"
#include "support/planted_link.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Stands still at 5 March 2024, 14:07:33 local time, so the stamped name the tests look for is
// known beforehand: QEL_20240305-140733.qeb. Rotations that share this clock also share that name.
class FixedClock : public qel::Clock {
public:
    std::chrono::system_clock::time_point now() const override {
        return qel::fromLocalTime(qel::LocalTime{2024, 3, 5, 14, 7, 33});
    }
};

// A missing file reads as an empty string, so comparing with an expected text also fails when the
// file isn't there.
std::string contents(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the text is on file before the next
// step reads or moves it. It creates no folder; the parent must exist already.
void write(const fs::path &file, const std::string &text) {
    std::ofstream(file, std::ios::binary) << text;
}

// The callbacks in the inputs capture this object, so a Folder must stay where it was built and
// outlive each rotation. The backup folder is only named here, not created.
struct Folder {
    Folder() {
        root = fs::path(testing::TempDir()) /
               ("qel_backups_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
        // The process number and counter keep names apart within a run; clearing first covers a
        // leftover from an earlier process with the same number.
        fs::remove_all(root);
        in.folder = root / "QEL";
        in.writeProject = [this](const fs::path &target, std::string &) {
            write(target, "project");
            return true;
        };
        // Reads the member at the time of the call, so a test can change the free space after
        // construction.
        in.optionalFreeBytes = [this](const fs::path &) { return free; };
    }
    ~Folder() { fs::remove_all(root); }
    fs::path file(const char *name) const { return in.folder / name; }

    static inline int count = 0;
    fs::path root;
    double free = 2e9;
    qel::RunBackupInputs in;
    FixedClock clock;
};

TEST(RunBackups, Generations) {
    struct Case {
        const char *name;
        bool had1, had2, had3;
        bool is2, is3; // present afterwards
    };
    // In the last case backup 1 moves to 2, and the old backup 3 goes although there is no 2 to
    // take its place, so only 1 and 2 remain.
    const Case cases[] = {
        {"first run ever", false, false, false, false, false},
        {"all three", true, true, true, true, true},
        {"backup 3 but no backup 2", true, false, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        // The first case leaves the folder missing, so the rotation itself has to create it before
        // the project is written.
        if (c.had1 || c.had2 || c.had3)
            fs::create_directories(f.in.folder);
        if (c.had1)
            write(f.file("QEL_BackUp.qel"), "one");
        if (c.had2)
            write(f.file("QEL_BackUp_2.qel"), "two");
        if (c.had3)
            write(f.file("QEL_BackUp_3.qel"), "three");

        const qel::RunBackupResult r = qel::RotateRunBackups(f.in, f.clock);
        EXPECT_TRUE(r.rotated);
        EXPECT_TRUE(r.problem.empty()) << r.problem;
        EXPECT_TRUE(r.backup1);
        EXPECT_EQ(r.backup2, c.is2);
        EXPECT_EQ(r.backup3, c.is3);
        EXPECT_EQ(contents(f.file("QEL_BackUp.qel")), "project");
        EXPECT_EQ(fs::exists(f.file("QEL_BackUp_2.qel")), c.is2);
        EXPECT_EQ(fs::exists(f.file("QEL_BackUp_3.qel")), c.is3);
        // Contents are compared as well as presence: each generation must have moved up by exactly
        // one place.
        if (c.had1) {
            EXPECT_EQ(contents(f.file("QEL_BackUp_2.qel")), "one");
        }
        if (c.had2) {
            EXPECT_EQ(contents(f.file("QEL_BackUp_3.qel")), "two");
        }
        EXPECT_TRUE(r.timeStampedCopy);
        EXPECT_EQ(contents(f.file("QEL_20240305-140733.qeb")), "project");
    }
}

TEST(RunBackups, TimeStampedCopyNeedsMoreThanAGigabyteAndANewSecond) {
    struct Case {
        double free;
        bool copyThere;
        bool copied;
    };
    // The limit is strict: exactly 1e9 bytes gives no copy, one byte more does. In the third case
    // there is room, but the name is taken and the earlier file must survive.
    const Case cases[] = {{1e9, false, false}, {1e9 + 1, false, true}, {2e9, true, false}};
    for (const Case &c : cases) {
        Folder f;
        f.free = c.free;
        if (c.copyThere) {
            fs::create_directories(f.in.folder);
            write(f.file("QEL_20240305-140733.qeb"), "earlier");
        }
        const qel::RunBackupResult r = qel::RotateRunBackups(f.in, f.clock);
        EXPECT_EQ(r.timeStampedCopy, c.copied) << c.free;
        if (c.copyThere) {
            EXPECT_EQ(contents(f.file("QEL_20240305-140733.qeb")), "earlier");
        }
    }
}

TEST(RunBackups, TheTimeStampedCopyKeepsItsBytesWhileTheBackupsRotateAway) {
    Folder f;
    int run = 0;
    f.in.writeProject = [&run](const fs::path &target, std::string &) {
        write(target, "run " + std::to_string(++run));
        return true;
    };
    ASSERT_TRUE(qel::RotateRunBackups(f.in, f.clock).timeStampedCopy);
    // Three more runs in the same second: backup 1 of the first run goes to 2, to 3 and is deleted.
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(qel::RotateRunBackups(f.in, f.clock).timeStampedCopy);
    // After four runs the backups hold 4, 3 and 2; the text of run 1 is left only in the
    // time-stamped copy.
    EXPECT_EQ(contents(f.file("QEL_BackUp.qel")), "run 4");
    EXPECT_EQ(contents(f.file("QEL_BackUp_3.qel")), "run 2");
    EXPECT_EQ(contents(f.file("QEL_20240305-140733.qeb")), "run 1");
}

TEST(RunBackups, WhileLoadingNothingIsTouched) {
    Folder f;
    f.in.BusyLoading = true;
    const qel::RunBackupResult r = qel::RotateRunBackups(f.in, f.clock);
    EXPECT_FALSE(r.rotated);
    // A rotation that got going would have created the folder, so its absence shows that the run
    // stopped before touching the disk.
    EXPECT_FALSE(fs::exists(f.in.folder));
}

TEST(RunBackups, AFailedWriteIsReportedAndNotShownAsBackupOne) {
    Folder f;
    fs::create_directories(f.in.folder);
    write(f.file("QEL_BackUp.qel"), "one");
    // The write fails after the generations have moved, so "one" is already in backup 2 and no
    // backup 1 is reported. Despite ample free space no stamped copy follows.
    f.in.writeProject = [](const fs::path &, std::string &error) {
        error = "disk full";
        return false;
    };
    const qel::RunBackupResult r = qel::RotateRunBackups(f.in, f.clock);
    EXPECT_EQ(r.problem, "disk full");
    EXPECT_FALSE(r.backup1);
    EXPECT_TRUE(r.backup2);
    EXPECT_EQ(contents(f.file("QEL_BackUp_2.qel")), "one"); // the earlier backup is kept
    EXPECT_FALSE(r.timeStampedCopy);
}

// The saver's three generations, in the saver's folder that another user's link leads to.
void giveTheSaverBackups(const qeltest::ThirdUsersLinks &scene) {
    // A failed ASSERT leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    for (const char *name : {"QEL_BackUp.qel", "QEL_BackUp_2.qel", "QEL_BackUp_3.qel"}) {
        fs::copy_file(scene.precious, scene.saversFolder / name);
        ASSERT_EQ(::chown((scene.saversFolder / name).c_str(), 65534, 65534), 0);
    }
}

// A rotation into folder that writes backup 1 as a save does, with room for a time-stamped copy.
qel::RunBackupInputs savingInputs(const fs::path &folder) {
    qel::RunBackupInputs in;
    in.folder = folder;
    // The new text "project" differs from the "precious" in the saver's files, so an overwritten
    // file shows in its contents.
    in.writeProject = [](const fs::path &target, std::string &error) {
        const plat::WriteResult r = plat::replaceFileAtomically(target, "project");
        error = r.error;
        return r.ok;
    };
    in.optionalFreeBytes = [](const fs::path &) { return 2e9; };
    return in;
}

// The generations are moved and removed by name: through another user's link to a folder of the saver's
// they would remove and overwrite the saver's own files there. The saver is a second user.
TEST(RunBackups, ABackupFolderReachedThroughALinkOfAnotherUserIsLeftAlone) {
    qeltest::TempDir dir;
    const qeltest::ThirdUsersLinks scene(dir.path());
    // The skip has to come before the saver's files are made, since changing a file's owner needs
    // rights an ordinary account lacks.
    if (!scene.skipReason().empty())
        GTEST_SKIP() << scene.skipReason();
    ASSERT_NO_FATAL_FAILURE(giveTheSaverBackups(scene));
    const auto before = scene.saversFiles();
    FixedClock clock;
    const qel::RunBackupInputs in = savingInputs(scene.linkToFolder());
    // The callback returns true when something is wrong: the problem text doesn't name the folder,
    // or some backup is reported as present. EXPECT_FALSE thus demands a refusal that names the
    // path and shows no generation.
    EXPECT_FALSE(scene.savedBySaver([&] {
        const qel::RunBackupResult r = qel::RotateRunBackups(in, clock);
        return r.problem.find(in.folder.string()) == std::string::npos || r.backup1 || r.backup2 || r.backup3;
    }));
    // The list of names reveals files added or removed; the loop below reveals files replaced
    // under the same name.
    EXPECT_EQ(scene.saversFiles(), before);
    for (const std::string &name : before)
        EXPECT_EQ(contents(scene.saversFolder / name), "precious") << name;
}

// Nor when another user keeps exchanging their backup folder in a shared folder with their link to the
// saver's folder: each rotation happens in their folder or is refused, never in the saver's.
TEST(RunBackups, ABackupFolderSwappedForALinkDuringTheRotationLeadsNowhereElse) {
    qeltest::TempDir dir;
    const qeltest::ThirdUsersLinks scene(dir.path());
    if (!scene.skipReason().empty())
        GTEST_SKIP() << scene.skipReason();
    ASSERT_NO_FATAL_FAILURE(giveTheSaverBackups(scene));
    const auto before = scene.saversFiles();
    const fs::path shared = qeltest::sharedFolderIn(dir.path());
    qeltest::FolderSwapper swapper(shared, scene.saversFolder);
    FixedClock clock;
    const qel::RunBackupInputs in = savingInputs(swapper.folder());
    EXPECT_TRUE(scene.savedBySaver([&] {
        // Many rotations give the exchange chances to fall between two steps of one. Their results
        // are ignored because both a refusal and a rotation in the other user's folder are
        // acceptable.
        for (int i = 0; i < 1000; ++i)
            (void)qel::RotateRunBackups(in, clock);
        return true;
    }));
    // The swapper is stopped before the saver's files are examined.
    EXPECT_GT(swapper.stop(), 0);
    EXPECT_EQ(scene.saversFiles(), before);
    for (const std::string &name : before)
        EXPECT_EQ(contents(scene.saversFolder / name), "precious") << name;
}

} // namespace
