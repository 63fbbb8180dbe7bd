/*
 * Checks the helpers that read, save and delete registry values, and the transfer function that
 * moves one variable to or from the program's key by the words Read or Save. The tests share the
 * registry from the settings globals, so what one step stores the next one reads. Mistakes in the
 * words show up as questions in the fixture's scripted prompt, which keeps them in order.
 */
#include "settings_fixture.h"

namespace {

using namespace qeltest;
using qel::RegRoot;

using Register = SettingsTest;

TEST_F(Register, TextValuesReadUpToTheirFirstNul) {
    auto &store = qel::settingsGlobals().registry();
    const std::string key = "HKEY_CURRENT_USER\\Software\\Test";
    // The explicit length 5 is needed: without it the string would end at the NUL before it was
    // stored, and the cut on reading would go untested.
    store.writeString(key, "cut", std::string("ab\0cd", 5));
    store.writeString(key, "empty", "");
    store.writeNumber(key, "number", 7);
    EXPECT_EQ(qel::GetRegString(qel::settingsGlobals().registry(), RegRoot::HKEY_CURRENT_USER,
                                "Software\\Test", "cut"),
              "ab");
    EXPECT_EQ(qel::GetRegString(qel::settingsGlobals().registry(), RegRoot::HKEY_CURRENT_USER,
                                "Software\\Test", "empty"),
              "");
    // A value of the wrong type reads as text like a missing one, with no result, while an empty
    // text is a result of its own. Numbers lack that difference: text read as a number gives 0,
    // the same as a stored zero.
    EXPECT_EQ(qel::GetRegString(qel::settingsGlobals().registry(), RegRoot::HKEY_CURRENT_USER,
                                "Software\\Test", "number"),
              std::nullopt);
    EXPECT_EQ(qel::GetRegString(qel::settingsGlobals().registry(), RegRoot::HKEY_CURRENT_USER,
                                "Software\\Missing", "x"),
              std::nullopt);
    EXPECT_EQ(qel::GetRegLong(qel::settingsGlobals().registry(), RegRoot::HKEY_CURRENT_USER, "Software\\Test",
                              "cut"),
              0);
    EXPECT_EQ(qel::GetRegLong(qel::settingsGlobals().registry(), RegRoot::HKEY_CURRENT_USER, "Software\\Test",
                              "number"),
              7);

    qel::SaveRegString(qel::settingsGlobals().registry(), RegRoot::HKEY_LOCAL_MACHINE, "SOFTWARE\\X", "",
                       "default value");
    // Written as SOFTWARE\X and found as software\x: key paths ignore letter case.
    EXPECT_EQ(
        qel::GetRegString(qel::settingsGlobals().registry(), RegRoot::HKEY_LOCAL_MACHINE, "software\\x", ""),
        "default value");
    qel::DeleteRegKey(qel::settingsGlobals().registry(), RegRoot::HKEY_LOCAL_MACHINE,
                      "SOFTWARE"); // has a subkey: stays
    EXPECT_EQ(
        qel::GetRegString(qel::settingsGlobals().registry(), RegRoot::HKEY_LOCAL_MACHINE, "SOFTWARE\\X", ""),
        "default value");
    // X has no subkeys, so this time the key goes, and its value with it.
    qel::DeleteRegKey(qel::settingsGlobals().registry(), RegRoot::HKEY_LOCAL_MACHINE, "SOFTWARE\\X");
    EXPECT_EQ(
        qel::GetRegString(qel::settingsGlobals().registry(), RegRoot::HKEY_LOCAL_MACHINE, "SOFTWARE\\X", ""),
        std::nullopt);
}

TEST_F(Register, TransferOfOneValue) {
    std::string text = "kept?";
    std::int32_t number = 9;
    // Reading a name that is not there overwrites the variable with an empty text or 0, so a
    // caller's earlier value does not survive as a default.
    qel::Transfer_One_FromTo_Reg(qel::settingsGlobals().registry(), prompt, "Read", text, "String",
                                 "NotThere");
    qel::Transfer_One_FromTo_Reg(qel::settingsGlobals().registry(), prompt, "Read", number, "Long",
                                 "NotThere");
    EXPECT_EQ(text, "");
    EXPECT_EQ(number, 0);

    text = "Svenska";
    number = 12;
    qel::Transfer_One_FromTo_Reg(qel::settingsGlobals().registry(), prompt, "Save", text, "String",
                                 "DefinedLanguage");
    qel::Transfer_One_FromTo_Reg(qel::settingsGlobals().registry(), prompt, "Save", number, "Long",
                                 "ProjectFileMemoryNrMax");
    EXPECT_EQ(readRegString("DefinedLanguage"), "Svenska");
    EXPECT_EQ(qel::GetRegLong(qel::settingsGlobals().registry(), RegRoot::HKEY_CURRENT_USER, qel::kProgramKey,
                              "ProjectFileMemoryNrMax"),
              12);
    // Saved from a 32-bit variable, the number must also arrive in a 16-bit one.
    std::int16_t small = 0;
    qel::Transfer_One_FromTo_Reg(qel::settingsGlobals().registry(), prompt, "Read", small, "Long",
                                 "ProjectFileMemoryNrMax");
    EXPECT_EQ(small, 12);

    // Wrong words are reported and nothing is transferred.
    qel::Transfer_One_FromTo_Reg(qel::settingsGlobals().registry(), prompt, "save", text, "String", "Other");
    // The words are matched with their letter case, so save and long are refused where Save and
    // Long work. A refused read leaves the variable alone, unlike the read of a missing name
    // above.
    qel::Transfer_One_FromTo_Reg(qel::settingsGlobals().registry(), prompt, "Save", text, "Integer", "Other");
    qel::Transfer_One_FromTo_Reg(qel::settingsGlobals().registry(), prompt, "Read", text, "long", "Other");
    EXPECT_EQ(readRegString("Other"), "<missing>");
    EXPECT_EQ(text, "Svenska");
    // Three in all, so the valid transfers before them, reads of missing names included, asked
    // nothing.
    ASSERT_EQ(prompt.asked().size(), 3u);
    EXPECT_EQ(prompt.asked()[0].text, "Error in Transfer_One_FromTo_Reg Direction=save");
    EXPECT_EQ(prompt.asked()[1].text, "Error printing in Transfer_One_FromTo_Reg Types=Integer");
    EXPECT_EQ(prompt.asked()[2].text, "Error reading in Transfer_One_FromTo_Reg Types=long");
}

TEST_F(Register, TemporaryFolderEndsWithASeparator) {
    const std::string t = qel::GetTempDirectory();
    // Checked first because back() on an empty string is undefined. The closing separator lets a
    // file name be appended directly.
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.back(), '/');
}

} // namespace
