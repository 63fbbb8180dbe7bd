#include "platform/cp1252.h"
#include "platform/vb.h"
#include "settings_fixture.h"

namespace {

using namespace qeltest;
using qel::Adress;

class AdressTest : public SettingsTest {
protected:
    // A table whose parent holds the language name and the data root.
    Adress &table() {
        Adress &a = settings().LAdress;
        settings().Language().DefinedLanguage = " Svenska ";
        settings().Wsx = "/new";
        return a;
    }
};

TEST_F(AdressTest, ResetFillsTheDefaultsUnderTheBaseFolder) {
    fs::current_path(root.path());
    Adress a; // entries created now take the current folder
    a.Reset("/P");
    EXPECT_EQ(a.Climate().Dir, "/P/Climate");
    EXPECT_EQ(a.Climate().Filename, "37416 Stockholm.clm");
    EXPECT_EQ(a.Climate().InfoFilename, "ClimateFiles.qei");
    EXPECT_EQ(a.Climate().Update, 1);
    EXPECT_EQ(a.ClimateKLM().Dir, "/P/Climate/klm");
    EXPECT_EQ(a.Program().Filename, "QEL_2012.EXE");
    EXPECT_EQ(a.Ini().Dir, "/P");
    EXPECT_EQ(a.Language().Filename, "ENGLISH.COD");
    EXPECT_EQ(a.AverageYear().Dir, "/P/Climate/InfoFiles");
    EXPECT_EQ(a.TypeStart3().InfoFilename, "Skoltyp");
    EXPECT_EQ(a.ClimateControl().Filename, "System.qes");
    EXPECT_EQ(a.Schedule().Dir, root.path().string()); // kept: the folder current at creation
    EXPECT_EQ(a.Primenergy().Filename, "");
    EXPECT_EQ(a.AressReg(3).Dir, root.path().string());
}

TEST_F(AdressTest, FileNamesInLanguageForm) {
    Adress &a = table();
    a.Reset("/P");
    struct Case {
        std::string stored, expected;
    };
    for (const Case &c : {Case{"Window [Selected language].QEI", "Window [Svenska].QEI"},
                          Case{"Window.txt", "Window [Svenska].QEI"}, Case{"Window", "Window [Svenska].QEI"},
                          Case{"My.Lib.old.QEI", "My.Lib.old [Svenska].QEI"}}) {
        a.Window().Filename = c.stored;
        EXPECT_EQ(a.Filename("Window"), c.expected) << c.stored;
    }
    EXPECT_EQ(a.Filename("HeatPlant"), "Data [Svenska].QELHPData");
    EXPECT_EQ(a.Filename("PrimEnergy"), " [Svenska].QEL");
    EXPECT_EQ(a.Filename("TypeStart1"), "Kontor [Svenska].QEL");
    EXPECT_EQ(a.Filename("ProgramIni"), "QEL.INI");
    EXPECT_TRUE(prompt.asked().empty());

    EXPECT_EQ(a.Filename("Ini"), "");
    EXPECT_EQ(prompt.asked().back().text, "Not defined name in Class:Adress,Function:FileName,Name:Ini");
    EXPECT_EQ(a.Filename("TypeStart3"), "");
    EXPECT_EQ(a.DirName("Schedule"), "");
    EXPECT_EQ(prompt.asked().back().text, "Not defined name in Class:Adress,Function:DirName,Name:Schedule");

    settings().Language().DefinedLanguage = "";
    a.Window().Filename = "Window [Selected language].QEI";
    EXPECT_EQ(a.Filename("Window"), "Window [].QEI");
}

TEST_F(AdressTest, FolderNamesFollowTheDataWhenMoved) {
    Adress &a = table();
    a.Reset(root.path().string());
    a.HeatPlant().Dir = work.string() + "/";
    EXPECT_EQ(a.DirName("PrimEnergy"), work.string()); // the HeatPlant entry, without its separator
    EXPECT_EQ(a.HeatPlant().Dir, work.string() + "/"); // the stored folder is not changed
    EXPECT_EQ(a.DirName("Ini"), root.path().string());

    a.Ashrae().Dir = "/old/Climate/InfoFiles";
    EXPECT_EQ(a.DirName("Ashrae"), "/new/Climate/InfoFiles");
    a.Project().Dir = "D:\\Old\\Project";
    EXPECT_EQ(a.DirName("Project"), "/new\\Project");
    a.Project().Dir = "nowhere";
    EXPECT_EQ(a.DirName("Project"), "");
    a.Project().Dir = "*";
    EXPECT_EQ(a.DirName("Project"), "");
}

TEST_F(AdressTest, AFolderCountsOnlyWhenItIsAFolderOutsideTheSystemTrees) {
    Adress &a = table();
    fs::create_directories(root.path() / "data");
    writeAll(root.path() / "plain.QEI", "x");
    fs::create_directory_symlink(root.path() / "data", root.path() / "linked");
    fs::create_directory_symlink("/proc/self", root.path() / "process");
    struct Case {
        std::string dir;
        std::string resolved; // the folder given back: the stored one, or the data root with its last part
    };
    const Case cases[] = {
        {(root.path() / "data").string(), (root.path() / "data").string()},
        {(root.path() / "linked").string(), (root.path() / "linked").string()},
        {(root.path() / "plain.QEI").string(), "/new/plain.QEI"}, // a file is no folder
        {"/proc/self", "/new/self"},
        {"/proc/self/fd", "/new/fd"},
        {"/sys/kernel", "/new/kernel"},
        {"/dev", "/new/dev"},
        {(root.path() / "process").string(), "/new/process"}, // a link into the process tree
        {(root.path() / "data" / ".." / "process").string(), "/new/process"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dir);
        a.Energy().Dir = c.dir;
        EXPECT_EQ(a.DirName("Energy"), c.resolved);
    }
}

TEST_F(AdressTest, ChangeReplacesSlotAndProperty) {
    Adress a;
    auto entry = a.Climate().CopyOf();
    a.Climate().InfoFilename = "x";
    EXPECT_EQ(a.Climate().CopyOf()->InfoFilename, "");
    entry->Dir = "/elsewhere";
    a.Change(7, entry);
    EXPECT_EQ(a.Project().Dir, "/elsewhere");
    EXPECT_EQ(&a.AressReg(7), &a.Project());
    EXPECT_THROW(a.Change(23, entry), vb::SubscriptOutOfRange);
    EXPECT_THROW(a.AressReg(-1), vb::SubscriptOutOfRange);
}

TEST_F(AdressTest, RecordOf106LinesReadByPosition) {
    Adress a;
    a.Reset("/P");
    qel::KeyValueFile out = qel::KeyValueFile::forWriting();
    ASSERT_EQ(a.filing(out, qel::kWrite, "LAdress"), 1);
    const auto &lines = out.lines();
    ASSERT_EQ(lines.size(), 106u);
    EXPECT_EQ(lines[0], "AdressClass:\tLAdress");
    EXPECT_EQ(lines[1], "ProgramAdressSpec\tAdressSpecClass:");
    EXPECT_EQ(lines[2], "Dir\t/P");
    EXPECT_EQ(lines[16], "ReportsAdressSpec\tAdressSpecClass:");
    EXPECT_EQ(lines[86], "TySt1_AdrSpec \tAdressSpecClass:");
    EXPECT_EQ(lines[101], "AshraeAdressSpec\tAdressSpecClass:"); // the AverageYear entry
    EXPECT_EQ(lines[103], "FileName\tAverageYear_SW.QEI");

    // A record that ends early leaves the later entries as they were.
    std::string bytes;
    for (size_t i = 0; i < 30; ++i)
        bytes += plat::utf8ToCp1252(lines[i]) + "\r\n";
    Adress b;
    b.Reset("/Q");
    qel::KeyValueFile in = qel::KeyValueFile::forReading(plat::LineReader::fromBytes(bytes));
    in.setPrompt(prompt);
    prompt.answer(qel::MsgResult::No);
    EXPECT_EQ(b.filing(in, qel::kRead, "x"), qel::kAnswerNo);
    EXPECT_EQ(b.Program().Dir, "/P");
    EXPECT_EQ(b.Reports().Dir, "/P/Reports");
    EXPECT_EQ(b.ClimateKLM().Dir, "/P/Climate/klm"); // read up to the missing Update line
    EXPECT_EQ(b.Project().Dir, "/Q/Project");
}

TEST_F(AdressTest, RegistryImageCrossesTheNamesAndSharesTheHeatPlantPrefix) {
    Adress a;
    a.Reset("/P");
    a.Primenergy().Dir = "/prim";
    a.Primenergy().Update = 0;
    a.Transfer_One_FromTo_Reg(qel::settingsGlobals().registry(), prompt, "Save");
    EXPECT_EQ(readRegString("Program_InfoFilename"), "QEL_2012.EXE");
    EXPECT_EQ(readRegString("Climate_Filename"), "ClimateFiles.qei");
    EXPECT_EQ(readRegString("HeatPlant_Dir"), "/prim");
    EXPECT_EQ(readRegString("TypeStart3_Dir"), "/P");
    EXPECT_EQ(qel::GetRegLong(qel::settingsGlobals().registry(), qel::RegRoot::HKEY_CURRENT_USER,
                              qel::kProgramKey, "HeatPlant_Update"),
              0);

    Adress b;
    b.Transfer_One_FromTo_Reg(qel::settingsGlobals().registry(), prompt, "Read");
    EXPECT_EQ(b.HeatPlant().Dir, "/prim");
    EXPECT_EQ(b.Primenergy().Dir, "/prim");
    EXPECT_EQ(b.Climate().Filename, "37416 Stockholm.clm");
}

} // namespace
