#include "platform/folders.h"
#include "settings_fixture.h"
#include "support/scoped_locale.h"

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

TEST_F(SettingsFile, DamagedFileGivesAMessageAndTheDefaultsAndIsKeptUntilTheNextSave) {
    // The English texts and signs of an English machine, which this case is about.
    const qeltest::ScopedLocale english("C.UTF-8");
    struct Case {
        std::string key, value;
    };
    // A number too large for its Integer, and counts beyond their lists.
    for (const Case &c : {Case{"Timbas", "99999"}, Case{"ProjectFileMemoryNrAct", "40"},
                          Case{"stapleSizeDataNrOf", "500"}, Case{"TotalAnalys_Fav_ant", "300"}}) {
        SCOPED_TRACE(c.key);
        ProgramSettings &s = qel::createProgramSettings();
        s.setProjectFileMemoryNrMax(15);
        s.SaveIniFile(work.string());
        std::string text = readAll(work / "QEL.INI");
        const size_t at = text.find("\r\n" + c.key + "\t");
        ASSERT_NE(at, std::string::npos) << c.key;
        const size_t valueAt = at + 3 + c.key.size();
        text.replace(valueAt, text.find("\r\n", valueAt) - valueAt, c.value);
        if (c.key == "ProjectFileMemoryNrAct") // a maximum beyond the list too
            text.replace(text.find("ProjectFileMemoryNrMax\t15"), 25, "ProjectFileMemoryNrMax\t40");
        writeAll(work / "QEL.INI", text);

        ProgramSettings &fresh = qel::createProgramSettings();
        fresh.Name = "changed before reading";
        const size_t asked = prompt.asked().size();
        EXPECT_EQ(fresh.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1) << c.key;
        ASSERT_EQ(prompt.asked().size(), asked + 1) << c.key;
        EXPECT_NE(prompt.asked().back().text.find("is damaged"), std::string::npos)
            << prompt.asked().back().text;
        EXPECT_EQ(fresh.Name, "") << c.key; // the defaults
        EXPECT_EQ(fresh.Timbas, 5);
        EXPECT_EQ(readAll(work / "QEL.INI"), text) << c.key; // untouched

        // Saving later keeps the damaged file beside the new one.
        ASSERT_TRUE(fresh.SaveIniFile(work.string()));
        EXPECT_EQ(readAll(work / "QEL.INI.damaged"), text);
        EXPECT_EQ(qel::iniFileVersion(work / "QEL.INI"), 20071);
        fs::remove(work / "QEL.INI.damaged");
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
    // The English texts and signs of an English machine, which this case is about.
    const qeltest::ScopedLocale english("C.UTF-8");
    // A damaged file whose schedule record gives 108 points: the rows beyond the table must never reach
    // the live settings, or the next save writes past them.
    const std::string damaged(
        "Nn\n\n\n\r\x03\n\n\rd\t\r\rA\t1\r\t\r\ra\n\r\r\rF\n\n\n\r\r\r\n\n\n\n\t1\r\n\n\n\n\t108", 48);
    writeAll(work / "QEL.INI", damaged);

    ProgramSettings &fresh = qel::createProgramSettings();
    const size_t asked = prompt.asked().size();
    EXPECT_EQ(fresh.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1);
    ASSERT_EQ(prompt.asked().size(), asked + 1);
    EXPECT_NE(prompt.asked().back().text.find("is damaged"), std::string::npos) << prompt.asked().back().text;
    EXPECT_EQ(fresh.GS().LShemaS(1, 1), 0);
    for (int slot = 0; slot <= qel::ShemaGrupp::kLastSlot; ++slot) {
        if (const auto &schedule = fresh.GS().slotSchedule(1, slot)) {
            EXPECT_EQ(schedule->Ntal, 0) << "slot " << slot;
        }
    }
    EXPECT_EQ(readAll(work / "QEL.INI"), damaged);

    ASSERT_TRUE(fresh.SaveIniFile(work.string()));
    EXPECT_EQ(readAll(work / "QEL.INI.damaged"), damaged);
    ProgramSettings &again = qel::createProgramSettings();
    EXPECT_EQ(again.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1);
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
