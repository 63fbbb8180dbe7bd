/*
 * Checks QEL_Enviroment, which finds, removes and reads the registry traces of the program's
 * yearly versions, on a registry store kept in a file of a temporary folder. install() plants the
 * traces of a year; the tests then ask for presence, delete by year index and look into the store
 * for what went and what stayed. Keys named after a year go whole, while the MuiCache and
 * OpenWithProgids keys are shared with other programs, so there only the year's own value counts.
 * Messages go to a scripted prompt, and a quiet success shows as an empty list of questions.
 */
#include "platform/vb.h"
#include "settings/versions.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

using qel::QEL_Enviroment;
using qel::RegistryData;

const std::string CU = "HKEY_CURRENT_USER\\";
const std::string CR = "HKEY_CLASSES_ROOT\\";
const std::string LM = "HKEY_LOCAL_MACHINE\\";
const std::string kMuiCache =
    CU + "Software\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache";
const std::string kProgids =
    CU + "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.qel\\OpenWithProgids";
const std::string kExtensions = CU + "Software\\Microsoft\\Windows NT\\CurrentVersion\\EXTENSIONS";

class VersionsTest : public ::testing::Test {
protected:
    // The order matters: store keeps its file inside dir, and env takes store and prompt, so each
    // member is built after those it needs.
    qeltest::TempDir dir;
    plat::RegistryStore store{dir / "registry.txt"};
    qeltest::ScriptedPrompt prompt;
    QEL_Enviroment env{store, &prompt};

    // What an installation of a year leaves behind, in a few of the table's places.
    void install(const std::string &y) {
        // ASSERT_TRUE returns from the function it stands in, so a failed write ends install() but
        // not the test that called it; it also requires the function to return void.
        ASSERT_TRUE(store.writeString(CU + "Software\\Kelvaro\\QEL_" + y, "FirstDate", "2012/01/02"));
        // A subkey below the year's key, so that deleting the year has to take a whole tree and
        // not just one key.
        ASSERT_TRUE(store.writeString(CU + "Software\\Kelvaro\\QEL_" + y + "\\Sub", "x", "1"));
        ASSERT_TRUE(store.writeString(CR + "QEL_" + y + "\\DefaultIcon", "", "icon"));
        const std::string uninstall =
            LM + "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Qel_" + y;
        ASSERT_TRUE(store.writeString(uninstall, "DisplayName", "Qel_" + y));
        ASSERT_TRUE(store.writeNumber(uninstall, "EstimatedSize", 1234));
        // Here the year stands in the name of a value under a key that other programs use too.
        ASSERT_TRUE(store.writeString(kMuiCache, "C:\\Program Files\\QEL " + y + "\\QEL_" + y + ".EXE",
                                      "QEL_" + y + ".EXE"));
        // A value without data: its name alone is the trace.
        ASSERT_TRUE(store.writeValue(kProgids, "Qel_" + y, plat::RegValue::none()));
    }
};

TEST_F(VersionsTest, TheTableFillsTheYearIntoPathsAndValues) {
    // The rows hold templates: the four ¤ signs keep the place of the year, which is not filled in
    // here.
    EXPECT_EQ(env.row(18).Value, "\"\"C:\\Program Files\\QEL ¤¤¤¤\\Qel_¤¤¤¤.exe\"   ^.qel\"");
    EXPECT_EQ(env.row(8).Value, "\"C:\\Program Files\\QEL ¤¤¤¤\\Qel_¤¤¤¤.exe\" \"%1\"");
    EXPECT_EQ(env.row(13).RegType, QEL_Enviroment::REG_NONE);
    EXPECT_EQ(env.row(19).key, QEL_Enviroment::HKEY_LOCAL_MACHINE);
    // Indexes 1 to 4 are the real years, so 3 means 2012 and 4 means 2013 in the deletions below;
    // both ends, 0 and 5, give the year 0.
    const int32_t years[] = {0, 2007, 2010, 2012, 2013, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(env.YearText(i), years[i]);
    EXPECT_THROW(env.YearText(6), vb::SubscriptOutOfRange);
    EXPECT_THROW(env.YearText(-1), vb::SubscriptOutOfRange);
}

TEST_F(VersionsTest, PresenceIsKnownOnlyAfterTheCheck) {
    install("2010");
    // This single key is the only trace of 2013, and one trace is enough to make a version
    // present.
    ASSERT_TRUE(store.createKey(LM + "SOFTWARE\\Microsoft\\Tracing\\qel_2013_RASAPI32"));
    // ProgramVersionExist answers from what the last full check remembered, so 2010 is still
    // unknown although its traces are in the store.
    EXPECT_FALSE(env.ProgramVersionExist(2010));

    env.CheckIfAllVesionExist();
    EXPECT_FALSE(env.ProgramVersionExist(2007));
    EXPECT_TRUE(env.ProgramVersionExist(2010));
    EXPECT_FALSE(env.ProgramVersionExist(2012));
    EXPECT_TRUE(env.ProgramVersionExist(2013));
    // 2003 is not among the table's years; asking for it gives false and no exception.
    EXPECT_FALSE(env.ProgramVersionExist(2003));
    EXPECT_FALSE(env.CheckIfOneVesionExist(2012));
}

TEST_F(VersionsTest, SharedKeysMakeAVersionPresentOnlyThroughItsOwnValue) {
    // Both shared keys now exist, but hold only values of other programs, which must not count as
    // a trace of 2012.
    ASSERT_TRUE(store.writeString(kMuiCache, "C:\\Other\\other.exe", "Other"));
    ASSERT_TRUE(store.writeValue(kProgids, "Other.Document", plat::RegValue::none()));
    EXPECT_FALSE(env.CheckIfOneVesionExist(2012));

    ASSERT_TRUE(store.writeValue(kProgids, "Qel_2012", plat::RegValue::none()));
    EXPECT_TRUE(env.CheckIfOneVesionExist(2012));
}

TEST_F(VersionsTest, RemovingAVersionLeavesOtherVersionsAndOtherPrograms) {
    install("2012");
    install("2013");
    ASSERT_TRUE(store.writeString(kMuiCache, "C:\\Other\\other.exe", "Other"));
    ASSERT_TRUE(store.writeValue(kProgids, "Other.Document", plat::RegValue::none()));
    ASSERT_TRUE(store.writeString(CU + "Software\\Kelvaro\\Other product", "a", "b"));

    // Year index 3 is 2012. 2013 and the foreign values lie in the same shared keys, so the
    // deletion has to pick out single values there and must not drop the keys.
    EXPECT_TRUE(env.ProgramVersionDelete(3, 3));
    EXPECT_TRUE(prompt.asked().empty());

    EXPECT_FALSE(env.CheckIfOneVesionExist(2012));
    EXPECT_FALSE(store.keyExists(CU + "Software\\Kelvaro\\QEL_2012"));
    EXPECT_FALSE(store.keyExists(CR + "QEL_2012"));
    EXPECT_FALSE(store.keyExists(LM + "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Qel_2012"));
    EXPECT_FALSE(store.value(kProgids, "Qel_2012"));
    EXPECT_FALSE(store.value(kMuiCache, "C:\\Program Files\\QEL 2012\\QEL_2012.EXE"));

    EXPECT_TRUE(env.CheckIfOneVesionExist(2013));
    EXPECT_TRUE(store.value(kProgids, "Qel_2013"));
    EXPECT_EQ(store.readString(kMuiCache, "C:\\Other\\other.exe"), "Other");
    EXPECT_TRUE(store.value(kProgids, "Other.Document"));
    EXPECT_TRUE(store.keyExists(CU + "Software\\Kelvaro\\Other product"));
}

TEST_F(VersionsTest, RemovingAVersionWithoutTracesSucceedsQuietly) {
    install("2013");
    // Year index 1 is 2007, which was not installed: finding nothing to delete counts as success
    // and shows no message.
    EXPECT_TRUE(env.ProgramVersionDelete(1, 3));
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_TRUE(env.CheckIfOneVesionExist(2013));
}

TEST_F(VersionsTest, YearIndexZeroOrFiveMeansTheYearZero) {
    // The year 0 is written as "0", not "0000", so its traces are named QEL_0 and Qel_0.
    install("0");
    install("2012");
    EXPECT_TRUE(env.CheckIfOneVesionExist(0));
    EXPECT_TRUE(env.ProgramVersionDelete(5, 3));
    EXPECT_FALSE(env.CheckIfOneVesionExist(0));
    EXPECT_FALSE(store.keyExists(CU + "Software\\Kelvaro\\QEL_0"));
    EXPECT_TRUE(env.CheckIfOneVesionExist(2012));
}

TEST_F(VersionsTest, AYearIndexOutsideTheTableTouchesNothing) {
    install("2012");
    // The first index past the table and the one before it both throw, and 2012 is still found
    // afterwards.
    EXPECT_THROW(env.ProgramVersionDelete(6, 3), vb::SubscriptOutOfRange);
    EXPECT_THROW(env.ProgramVersionDelete(-1, 3), vb::SubscriptOutOfRange);
    EXPECT_TRUE(env.CheckIfOneVesionExist(2012));
}

TEST_F(VersionsTest, MakersKeyIsDeletedWholeOrReportedMissing) {
    install("2012");
    ASSERT_TRUE(store.writeString(CU + "Software\\Another maker", "a", "b"));
    // The maker's key still holds QEL_2012 with its subkey, so this too is a deletion of a tree;
    // the neighbour under Software has to stay.
    EXPECT_TRUE(env.Kelvaro_Delete());
    EXPECT_FALSE(store.keyExists(CU + "Software\\Kelvaro"));
    EXPECT_TRUE(store.keyExists(CU + "Software\\Another maker"));
    EXPECT_TRUE(prompt.asked().empty());

    // The key is gone by now. Unlike the deletion of a version without traces, this one returns
    // false and reports the missing key in an OK box, which needs an answer set up beforehand.
    prompt.okBoxesAnswerThemselves();
    EXPECT_FALSE(env.Kelvaro_Delete());
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "Error opening key 'Software\\Kelvaro'");
    EXPECT_EQ(prompt.asked()[0].buttons, qel::MsgButtons::OK);
}

TEST_F(VersionsTest, AWholeRootIsNeverDeleted) {
    install("2012");
    prompt.okBoxesAnswerThemselves();
    // An empty path names the root itself; carrying out the call would remove everything below
    // HKEY_CURRENT_USER.
    EXPECT_FALSE(env.DeleteAKeyAndSUBKeys(QEL_Enviroment::HKEY_CURRENT_USER, ""));
    EXPECT_TRUE(store.keyExists(CU + "Software\\Kelvaro\\QEL_2012"));
}

TEST_F(VersionsTest, IconFollowsTheVersionTheExtensionListNames) {
    // The year is searched for in the text of the extension value. A missing value and a year
    // outside the table both leave the year empty, hence "QEL \QEL.ICO" and "QEL_". Where two
    // years occur, 2013 wins over 2012 although 2012 comes first in the text.
    struct Case {
        const char *what;
        std::optional<std::string> extension;
        std::string icon;
        std::string iconKey;
    } cases[] = {
        {"no association", std::nullopt, "C:\\Program Files\\QEL \\QEL.ICO", CR + "QEL_\\DefaultIcon"},
        {"an unknown year", "\"\"C:\\QEL 2003\\Qel_2003.exe\"   ^.qel\"", "C:\\Program Files\\QEL \\QEL.ICO",
         CR + "QEL_\\DefaultIcon"},
        {"2012", "\"\"C:\\Program Files\\QEL 2012\\Qel_2012.exe\"   ^.qel\"",
         "C:\\Program Files\\QEL 2012\\QEL.ICO", CR + "QEL_2012\\DefaultIcon"},
        {"both 2012 and 2013", "C:\\QEL 2012\\Qel_2013.exe", "C:\\Program Files\\QEL 2013\\QEL.ICO",
         CR + "QEL_2013\\DefaultIcon"},
        // Blanks are removed before the search, so digits split by a blank still name the year.
        {"year split by blanks", "QEL 20 10", "C:\\Program Files\\QEL 2010\\QEL.ICO",
         CR + "QEL_2010\\DefaultIcon"},
    };
    for (const Case &c : cases) {
        // A row without an extension removes the value, so that no text of another row decides its
        // result.
        if (c.extension)
            ASSERT_TRUE(store.writeString(kExtensions, "qel", *c.extension));
        else
            store.deleteValue(kExtensions, "qel");
        // Built after the extension value is in place, so it starts from the registry of its own
        // row.
        QEL_Enviroment e(store, &prompt);
        EXPECT_EQ(e.Standard_Icon(), c.icon) << c.what;
        // With an argument the same name writes: the path goes into the default value of the icon
        // key of the year found.
        e.Standard_Icon("/opt/qel/qel.png");
        EXPECT_EQ(store.readString(c.iconKey, ""), "/opt/qel/qel.png") << c.what;
        // The first two rows use the same icon key; without this deletion the second could pass on
        // what the first one wrote.
        ASSERT_TRUE(store.deleteKeyTree(c.iconKey));
    }
}

TEST_F(VersionsTest, RegistryValuesReadByKind) {
    const std::string key = "Software\\Test";
    ASSERT_TRUE(store.writeString(CU + key, "Empty", ""));
    ASSERT_TRUE(store.writeString(CU + key, "Text", "abc"));
    ASSERT_TRUE(store.writeNumber(CU + key, "Number", -5));
    ASSERT_TRUE(store.writeValue(CU + key, "None", plat::RegValue::none()));
    const auto CUroot = QEL_Enviroment::HKEY_CURRENT_USER;

    // An empty string is a value of its own and differs from RegistryData(), the result for a
    // missing value when no default is given.
    EXPECT_EQ(env.GetRegistryValue(CUroot, key, "Empty"), RegistryData(std::string()));
    EXPECT_EQ(env.GetRegistryValue(CUroot, key, "Text"), RegistryData(std::string("abc")));
    EXPECT_EQ(env.GetRegistryValue(CUroot, key, "Number"), RegistryData(int32_t{-5}));
    // A value that exists but has no data is treated like a missing one: the caller's default
    // comes back.
    EXPECT_EQ(env.GetRegistryValue(CUroot, key, "None", RegistryData(int32_t{7})), RegistryData(int32_t{7}));
    EXPECT_EQ(env.GetRegistryValue(CUroot, key, "Missing", RegistryData(std::string("d"))),
              RegistryData(std::string("d")));
    EXPECT_EQ(env.GetRegistryValue(CUroot, key, "Missing"), RegistryData());
    EXPECT_EQ(env.GetRegistryValue(CUroot, "Software\\Nothing", "Text"), RegistryData());
}

} // namespace
