#include "platform/folders.h"
#include "settings_fixture.h"
#include "support/planted_link.h"
#include "support/scoped_locale.h"

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace qeltest;
using qel::ProgramSettings;

using SettingsFile = SettingsTest;

std::string firstBytes(const fs::path &file, size_t n) {
    return readAll(file).substr(0, n);
}

TEST_F(SettingsFile, SavedFileStartsWithTheVersionBytes) {
    ProgramSettings &s = settings();
    const auto written = s.SaveIniFile(work.string());
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, work / "QEL.INI");
    const std::string bytes = readAll(*written);
    EXPECT_EQ(bytes.substr(0, 29), "gN   Version of program:20071");
    EXPECT_EQ(bytes.substr(29, 39), "\r\nProgramSettings:\tQELprogramsettings\r\n");
    EXPECT_EQ(qel::iniFileVersion(*written), 20071);

    // The main window's Exit writes 20121, which reads like any current file.
    s.SaveIniFile(work.string(), 20121);
    EXPECT_EQ(firstBytes(work / "QEL.INI", 2), "\x99N");
    s.Timbas = 9;
    s.SaveIniFile(work.string(), 20121);
    ProgramSettings &fresh = qel::createProgramSettings();
    EXPECT_EQ(fresh.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1);
    EXPECT_EQ(fresh.Timbas, 9);
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(SettingsFile, AFileWithScreenPrintSetIsReadWithScreenPrintClear) {
    ProgramSettings &s = settings();
    s.prints().preview = qel::True;
    s.prints().FontName = "Courier New";
    ASSERT_TRUE(s.SaveIniFile(work.string()));
    ASSERT_NE(readAll(work / "QEL.INI").find("preview\tTrue"), std::string::npos);

    ProgramSettings &fresh = qel::createProgramSettings();
    EXPECT_EQ(fresh.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1);
    EXPECT_EQ(fresh.prints().preview, qel::False);
    EXPECT_EQ(fresh.prints().FontName, "Courier New"); // the rest of the print settings is read
}

TEST_F(SettingsFile, StandardPrintValuesOfTenAndMoreComeBackWhole) {
    ProgramSettings &s = settings();
    s.StdPr1(3) = 1;
    s.StdPr2(3) = 2;
    s.StdPr3(4) = 12; // run lists with ten and more stored runs
    s.StdPr3(5) = 25;
    s.StdPr3(6) = 9;
    ASSERT_TRUE(s.SaveIniFile(work.string()));
    const std::string text = readAll(work / "QEL.INI");
    // One character each, chr(48 + v): 12 is "<" and 25 is "I".
    EXPECT_NE(text.find("StandardPrint(4)\t001<\r\n"), std::string::npos);
    EXPECT_NE(text.find("StandardPrint(5)\t001I\r\n"), std::string::npos);
    EXPECT_NE(text.find("StandardPrint(3)\t1210\r\n"), std::string::npos);

    ProgramSettings &fresh = qel::createProgramSettings();
    ASSERT_EQ(fresh.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1);
    EXPECT_EQ(fresh.StdPr3(4), 12);
    EXPECT_EQ(fresh.StdPr3(5), 25);
    EXPECT_EQ(fresh.StdPr3(6), 9);
    EXPECT_EQ(fresh.StdPr1(3), 1);
    EXPECT_EQ(fresh.StdPr2(3), 2);
    EXPECT_EQ(fresh.StdPr2a(4), 1);
}

TEST_F(SettingsFile, SaveWithoutFolderUsesTheSettingsFolder) {
    ProgramSettings &s = settings();
    qel::IniFolder().clear();
    // Without a settings folder the Ini entry's folder becomes it.
    s.LAdress.Ini().Dir = work.string();
    ASSERT_TRUE(s.SaveIniFile());
    EXPECT_EQ(qel::IniFolder(), work.string());
    EXPECT_TRUE(fs::exists(work / "QEL.INI"));
}

TEST_F(SettingsFile, MissingAndOlderFiles) {
    ProgramSettings &s = settings();
    EXPECT_EQ(s.Load_ProgramImage_ADM((work / "QEL.INI").string()), 0);

    // An older layout: nothing is read, nothing is asked, the defaults stay.
    writeAll(work / "QEL.INI", std::string("\x26\x4E", 2) + "   Version of program:20006\r\nName\tOld\r\n");
    ASSERT_LE(qel::iniFileVersion(work / "QEL.INI"), 20070);
    EXPECT_EQ(s.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1);
    EXPECT_EQ(s.Name, "");
    writeAll(work / "QEL.INI", "g");
    EXPECT_EQ(s.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1);
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(SettingsFile, TruncatedFileAsksOnceAndYesRecreates) {
    // The English texts and signs of an English machine, which this case is about.
    const qeltest::ScopedLocale english("C.UTF-8");
    ProgramSettings &s = settings();
    s.Timbas = 9;
    s.SaveIniFile(work.string());
    std::string bytes = readAll(work / "QEL.INI");
    writeAll(work / "QEL.INI", bytes.substr(0, bytes.size() / 2));

    ProgramSettings &fresh = qel::createProgramSettings();
    prompt.answer(qel::MsgResult::Yes);
    EXPECT_EQ(fresh.Load_ProgramImage_ADM((work / "qel.ini").string()), 6); // found in any letter case
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "Corrupt inifile. Do you whant to recreate it?");
    EXPECT_EQ(prompt.asked()[0].title, "Error in reading inifile");
    EXPECT_EQ(prompt.asked()[0].buttons, qel::MsgButtons::YesNo);
    EXPECT_FALSE(fs::exists(work / "QEL.INI"));
    EXPECT_EQ(fresh.Timbas, 5); // the defaults
    EXPECT_EQ(fresh.LAdress.Climate().Dir, (work / "Climate").string());
}

TEST_F(SettingsFile, TruncatedFileKeptWhenTheUserSaysNo) {
    ProgramSettings &s = settings();
    s.Timbas = 9;
    s.SaveIniFile(work.string());
    const std::string bytes = readAll(work / "QEL.INI");
    const std::string cut = bytes.substr(0, bytes.size() / 2);
    writeAll(work / "QEL.INI", cut);

    ProgramSettings &fresh = qel::createProgramSettings();
    prompt.answer(qel::MsgResult::No);
    EXPECT_EQ(fresh.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1);
    EXPECT_EQ(readAll(work / "QEL.INI"), cut);
    EXPECT_EQ(fresh.Timbas, 9); // read before the end
}

// The shipped language file, whose texts the messages about a damaged file are made of.
void loadShippedLanguage(ProgramSettings &s, const fs::path &folder, const std::string &name) {
    fs::copy_file(plat::folders::dataFolder() / "Language" / name, folder / name,
                  fs::copy_options::overwrite_existing);
    s.LAdress.Language().Dir = folder.string();
    std::string file = name;
    ASSERT_NE(s.Language().SetLanguage(file), 0);
}

TEST_F(SettingsFile, AValueThatDoesNotFitTakesItsDefaultTheRestIsReadAndTheFileIsSetAside) {
    struct Case {
        std::string key, value; // the line's new text: the value, or the whole line when key is empty
        bool countStops;        // a count the lines after it cannot be placed by: they keep their defaults
        bool workingModeRead;   // the line of WorkingMode, after the count, is read
    };
    const Case cases[] = {
        {"Timbas", "99999", false, true},       // beyond an Integer
        {"Timbas", "tre", false, true},         // a letter where a number belongs
        {"Batch_minne", "kanske", false, true}, // neither True nor False
        {"", "Timb", false, true},              // a line cut before its value
        // Counts beyond their lists (the largest number of recent files too, so the count is not lowered).
        {"ProjectFileMemoryNrAct", "40", true, false},
        {"stapleSizeDataNrOf", "500", true, false},
        {"TotalAnalys_Fav_ant", "300", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key + " " + c.value);
        ProgramSettings &s = qel::createProgramSettings();
        s.setProjectFileMemoryNrMax(15);
        s.Name = "Kontoret";
        s.LAdress.Climate().Dir = "/data/klimat";
        s.Timbas = 9;
        s.Tidskonstant = 300;
        s.Batch_minne = qel::False; // the default is True
        s.WorkingMode = 2;
        ASSERT_TRUE(s.SaveIniFile(work.string()));
        std::string text = readAll(work / "QEL.INI");
        const std::string key = c.key.empty() ? "Timbas" : c.key;
        const size_t at = text.find("\r\n" + key + "\t");
        ASSERT_NE(at, std::string::npos);
        const size_t from = c.key.empty() ? at + 2 : at + 3 + key.size();
        text.replace(from, text.find("\r\n", from) - from, c.value);
        if (key == "ProjectFileMemoryNrAct")
            text.replace(text.find("ProjectFileMemoryNrMax\t15"), 25, "ProjectFileMemoryNrMax\t40");
        writeAll(work / "QEL.INI", text);
        ASSERT_EQ(::chmod((work / "QEL.INI").c_str(), 0600), 0);
        struct stat was {};
        ASSERT_EQ(::stat((work / "QEL.INI").c_str(), &was), 0);

        ProgramSettings &fresh = qel::createProgramSettings();
        fresh.Name = "changed before reading";
        const size_t asked = prompt.asked().size();
        EXPECT_EQ(fresh.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1);
        EXPECT_EQ(fresh.Name, "Kontoret");
        EXPECT_EQ(fresh.LAdress.Climate().Dir, "/data/klimat");
        EXPECT_EQ(fresh.WorkingMode, c.workingModeRead ? 2 : 0); // after the count: the default
        if (!c.countStops) {
            EXPECT_EQ(fresh.Timbas, key == "Timbas" ? 5 : 9);
            EXPECT_EQ(fresh.Tidskonstant, 300);
            EXPECT_EQ(fresh.Batch_minne, key == "Batch_minne" ? qel::True : qel::False);
        }
        EXPECT_EQ(fresh.ProjectFileMemoryNrAct, 0);
        EXPECT_LE(fresh.stapleSizeDataNrOf, 100);
        EXPECT_LE(fresh.TotalAnalys_Fav_Ant, 256);

        // The damaged file is set aside as it was, by its own owner and mode, and the settings as read
        // take its place, so that the next reading is without a word.
        struct stat kept {};
        ASSERT_EQ(::stat((work / "QEL.INI.damaged").c_str(), &kept), 0);
        EXPECT_EQ(kept.st_ino, was.st_ino);
        EXPECT_EQ(kept.st_mode & 07777, 0600u);
        EXPECT_EQ(readAll(work / "QEL.INI.damaged"), text);
        EXPECT_EQ(qel::iniFileVersion(work / "QEL.INI"), 20071);
        EXPECT_EQ(fs::status(work / "QEL.INI").permissions() & fs::perms::mask,
                  fs::perms::owner_read | fs::perms::owner_write);
        // Told once, in the language loaded: the file, the line and what stood there.
        loadShippedLanguage(fresh, program / "Language", "English.cod");
        fresh.TellStartTroubles();
        fresh.TellStartTroubles();
        ASSERT_EQ(prompt.asked().size(), asked + 1);
        const std::string &told = prompt.asked().back().text;
        EXPECT_EQ(told.rfind(fresh.Language().Strings(9480) + (work / "QEL.INI").string(), 0), 0u) << told;
        EXPECT_NE(told.find("\"" + c.value + "\""), std::string::npos) << told;
        EXPECT_NE(told.find(fresh.Language().Strings(9490) + (work / "QEL.INI.damaged").string()),
                  std::string::npos)
            << told;
        ProgramSettings &again = qel::createProgramSettings();
        EXPECT_EQ(again.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1);
        EXPECT_EQ(again.Name, "Kontoret");
        again.TellStartTroubles();
        EXPECT_EQ(prompt.asked().size(), asked + 1);

        fs::remove(work / "QEL.INI.damaged");
    }
}

// A count of a part of the record beyond its list: that part cannot be read past, so nothing of the file is
// taken and the settings stay as they were; the file is set aside and the message names the line.
TEST_F(SettingsFile, APartOfTheRecordThatCannotBeReadPastLeavesTheSettingsAsTheyWere) {
    ProgramSettings &s = settings();
    s.Name = "Kontoret";
    ASSERT_TRUE(s.SaveIniFile(work.string()));
    std::string text = readAll(work / "QEL.INI");
    const size_t at = text.find("\r\nL_Antal\t");
    ASSERT_NE(at, std::string::npos);
    text.replace(at + 11, text.find("\r\n", at + 2) - at - 11, "500");
    writeAll(work / "QEL.INI", text);

    ProgramSettings &fresh = qel::createProgramSettings();
    fresh.Timbas = 9;
    EXPECT_EQ(fresh.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1);
    EXPECT_EQ(fresh.Timbas, 9);
    EXPECT_EQ(fresh.Name, "");
    EXPECT_EQ(readAll(work / "QEL.INI.damaged"), text);
    EXPECT_FALSE(fs::exists(work / "QEL.INI"));
    loadShippedLanguage(fresh, program / "Language", "English.cod");
    const size_t asked = prompt.asked().size();
    fresh.TellStartTroubles();
    ASSERT_EQ(prompt.asked().size(), asked + 1);
    const std::string &told = prompt.asked().back().text;
    // The count is checked with the one on the line after it.
    const size_t line = static_cast<size_t>(std::count(text.begin(), text.begin() + at + 2, '\n')) + 2;
    EXPECT_NE(told.find(fresh.Language().Strings(9489) + fresh.Language().Strings(9483) + std::to_string(line) +
                        ": "),
              std::string::npos)
        << told;
}

// A file that cannot be read at all (a pipe, a device, more than 16 MB, another user's link) is set aside
// unread, whole, and the defaults stay.
TEST_F(SettingsFile, AFileThatCannotBeReadIsSetAsideUnread) {
    struct Case {
        const char *name;
        std::function<void(const fs::path &)> make;
        int reason;
    };
    const Case cases[] = {
        {"a pipe", [](const fs::path &f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, 9486},
        {"a link to a device", [](const fs::path &f) { fs::create_symlink("/dev/null", f); }, 9486},
        {"one byte past 16 MB",
         [](const fs::path &f) {
             writeAll(f, "gN");
             fs::resize_file(f, (16u << 20) + 1);
         },
         9487},
    };
    loadShippedLanguage(settings(), program / "Language", "English.cod");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = work / "QEL.INI";
        c.make(file);
        struct stat was {};
        ASSERT_EQ(::lstat(file.c_str(), &was), 0);
        ProgramSettings &s = settings();
        s.Timbas = 9;
        EXPECT_EQ(s.Load_ProgramImage_ADM(file.string()), 0);
        EXPECT_EQ(s.Timbas, 9); // nothing read
        struct stat kept {};
        ASSERT_EQ(::lstat((work / "QEL.INI.damaged").c_str(), &kept), 0);
        EXPECT_EQ(kept.st_ino, was.st_ino);
        EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
        const size_t asked = prompt.asked().size();
        s.TellStartTroubles();
        ASSERT_EQ(prompt.asked().size(), asked + 1);
        const std::string &told = prompt.asked().back().text;
        EXPECT_NE(told.find(file.string() + s.Language().Strings(9484) + s.Language().Strings(c.reason)),
                  std::string::npos)
            << told;
        EXPECT_NE(told.find((work / "QEL.INI.damaged").string()), std::string::npos) << told;
        fs::remove(work / "QEL.INI.damaged");
    }
}

// Another user's link named as the settings file, to a file of ours they may not read: it is not read
// through, and only the link itself is set aside, never a copy of what it leads to.
TEST_F(SettingsFile, ALinkAnotherUserMadeIsNotReadThrough) {
    if (!qeltest::canPlantLinks())
        GTEST_SKIP() << "only root can give a link to another user";
    ProgramSettings &s = settings();
    s.Name = "hemlig";
    ASSERT_TRUE(s.SaveIniFile(root.path().string()));
    const fs::path secret = root.path() / "QEL.INI";
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    const std::string bytes = readAll(secret);
    qeltest::plantLink(work / "QEL.INI", secret);

    ProgramSettings &fresh = qel::createProgramSettings();
    EXPECT_EQ(fresh.Load_ProgramImage_ADM((work / "QEL.INI").string()), 0);
    EXPECT_EQ(fresh.Name, "");
    EXPECT_TRUE(fs::is_symlink(work / "QEL.INI.damaged"));
    EXPECT_EQ(fs::read_symlink(work / "QEL.INI.damaged"), secret);
    EXPECT_EQ(readAll(secret), bytes);
    EXPECT_EQ(fs::status(secret).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    for (const auto &e : fs::directory_iterator(work))
        if (fs::is_regular_file(fs::symlink_status(e.path()))) {
            EXPECT_EQ(readAll(e.path()).find("hemlig"), std::string::npos) << e.path();
        }
}

TEST_F(SettingsFile, UnwritableFolderSendsTheFileToTheUsersSettingsFolderAndSaysSoOnce) {
    ProgramSettings &s = settings();
    // A folder that cannot take the file: read-only for users, and a file in the way for anyone.
    const fs::path locked = root.path() / "installed";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path blocked = root.path() / "blocked";
    writeAll(blocked, "not a folder");
    const fs::path target = geteuid() == 0 ? blocked : locked;

    const auto written = s.SaveIniFile(target.string());
    ASSERT_TRUE(written);
    const fs::path fallback = plat::folders::appDataFolder();
    EXPECT_EQ(*written, fallback / "QEL.INI");
    EXPECT_EQ(qel::iniFileVersion(*written), 20071);
    EXPECT_EQ(qel::IniFolder(), fallback.string());
    EXPECT_EQ(readRegString("Ini_Dir"), fallback.string());
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_NE(prompt.asked()[0].text.find(fallback.string()), std::string::npos);

    s.SaveIniFile(target.string());
    EXPECT_EQ(prompt.asked().size(), 1u); // said once
    fs::permissions(locked, fs::perms::owner_all);
    fs::remove_all(fallback);
}

TEST_F(SettingsFile, ScheduleCountBeyondItsTableLeavesTheDefaultsAndALaterSaveWorks) {
    // A damaged file whose schedule record gives 108 points: the rows beyond the table must never reach
    // the live settings, or the next save writes past them.
    const std::string damaged(
        "Nn\n\n\n\r\x03\n\n\rd\t\r\rA\t1\r\t\r\ra\n\r\r\rF\n\n\n\r\r\r\n\n\n\n\t1\r\n\n\n\n\t108", 48);
    writeAll(work / "QEL.INI", damaged);

    ProgramSettings &fresh = qel::createProgramSettings();
    // Read past its values that do not fit, the file ends early: what was read is kept.
    prompt.answer(qel::MsgResult::No);
    const size_t asked = prompt.asked().size() + 1;
    EXPECT_EQ(fresh.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1);
    ASSERT_EQ(prompt.asked().size(), asked);
    EXPECT_EQ(fresh.GS().LShemaS(1, 1), 0);
    for (int slot = 0; slot <= qel::ShemaGrupp::kLastSlot; ++slot) {
        if (const auto &schedule = fresh.GS().slotSchedule(1, slot)) {
            EXPECT_EQ(schedule->Ntal, 0) << "slot " << slot;
        }
    }
    EXPECT_EQ(readAll(work / "QEL.INI.damaged"), damaged);
    loadShippedLanguage(fresh, program / "Language", "English.cod");
    fresh.TellStartTroubles();
    ASSERT_EQ(prompt.asked().size(), asked + 1);
    EXPECT_NE(prompt.asked().back().text.find(fresh.Language().Strings(9481)), std::string::npos)
        << prompt.asked().back().text;

    ASSERT_TRUE(fresh.SaveIniFile(work.string()));
    ProgramSettings &again = qel::createProgramSettings();
    EXPECT_EQ(again.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1);
    again.TellStartTroubles();
    EXPECT_EQ(prompt.asked().size(), asked + 1); // the saved file reads without a word
}

// The file leaves the third start project out: reading the file keeps that entry as it was, information
// name included, so the registry written after it holds what the last start wrote.
TEST_F(SettingsFile, AnEntryTheFileLeavesOutKeepsAllItHeld) {
    ProgramSettings &s = settings();
    s.GetAdress().TypeStart3().InfoFilename = "Skoltyp";
    s.GetAdress().TypeStart3().Filename = "Skola.QEL";
    s.GetAdress().Climate().InfoFilename = "Stockholm";
    ASSERT_TRUE(s.SaveIniFile(work.string()));
    s.GetAdress().Climate().InfoFilename = "changed in memory";

    ASSERT_EQ(s.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1);
    EXPECT_EQ(s.GetAdress().TypeStart3().InfoFilename, "Skoltyp");
    EXPECT_EQ(s.GetAdress().TypeStart3().Filename, "Skola.QEL");
    EXPECT_EQ(s.GetAdress().Climate().InfoFilename, "Stockholm"); // a filed entry takes the file's
}

} // namespace
