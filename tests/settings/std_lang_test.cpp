/*
 * Checks how StdLang_Class turns a text key into the text of the chosen language, and the
 * Windows-1252 letter-case helpers that go with it. The fixture writes small language files into a
 * temporary folder and points the settings there. A lookup goes through the menu's file, then the
 * Standard file, and ends at the key itself or, for Swedish, at the given default. The spelling of
 * the key and the markers passed along decide the letter case of the result. Files stay loaded
 * once read, so tests that change the language do so before the first lookup of the object they
 * ask.
 */
#include "settings/std_lang.h"

#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

using qel::StdLang_Class;

class KeyTranslation : public ::testing::Test {
protected:
    // stdLang is already constructed when this body runs, so the folder and the files reach it
    // only because they are looked at on the first lookup, not at construction.
    KeyTranslation() {
        state->prompt = &prompt;
        settings.folder = dir.path().string();
        // The literal is broken after \xE7 because a hex escape takes in every hex digit that
        // follows: written in one piece, the a, d and e of "ade" would become part of the escape.
        qeltest::writeAll(dir / "Standard_English.txt",
                          "<ok>okay</> the standard file\r\n"
                          "<cancel>Cancel</>\r\n"
                          "<price>Price in #(currency)#</>\r\n"
                          "<fa\xE7"
                          "ade>outer wall</>\r\n" // Windows-1252 on disk
                          "<cop>heat pump cop value</>\r\n");
        qeltest::writeAll(dir / "Calc_English.txt", "<power>maximum power</> comment after the end mark\r\n"
                                                    "<Flow>never found</>\r\n"
                                                    "not an entry\r\n"
                                                    "<flow>fluid flow</>\r\n"
                                                    "<mixed>KeePs CaSe</>\r\n");
        qeltest::writeAll(dir / "Standard_Svenska.txt", "<ok>Ja</>\r\n");
    }

    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::TempDir dir;
    qeltest::FakeLanguageParent settings;
    // Built from settings and prompt, so it is declared after them: members are constructed in the
    // order of declaration.
    StdLang_Class stdLang{settings, prompt};
};

TEST_F(KeyTranslation, LooksUpKeysInTheMenuFileThenTheStandardFile) {
    struct Case {
        const char *key;
        const char *menu;
        const char *expected;
    };
    // The price row also covers placeholders: the file holds "Price in #(currency)#" and the
    // lookup returns it with the currency filled in.
    const Case cases[] = {
        {"power", "Calc", "maximum power"}, // text before a comment after "</>"
        {"flow", "Calc", "fluid flow"},     // a key written with a capital is skipped, its line counts
        {"Power", "Calc", "Maximum power"}, // a key with capitals gives sentence case
        {"mixed", "Calc", "KeePs CaSe"},    // the stored case as it is
        {"ok", "Calc", "okay"},             // not in the menu's file: the standard file
        {"ok", "", "okay"},
        {"nothing here", "Calc", "nothing here"}, // nowhere: the key itself
        {"Nothing Here", "", "Nothing Here"},
        {"ok", "NoSuchWindow", "okay"},
        {"facade", "", "outer wall"}, // looked up as "façade"
        {"price", "", "Price in kronor"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stdLang.s(c.key, c.menu, "", ""), c.expected) << c.key << " in " << c.menu;
    EXPECT_EQ(stdLang.s("Mixed", "Calc", "", "CASE"), "KeePs CaSe") << "CASE keeps the stored case";
    // The marker is cut off before the lookup, so the key is "mixed"; the stored "KeePs CaSe" then
    // becomes a capital followed by small letters.
    EXPECT_EQ(stdLang.s("mixed**FCU*", "Calc", "", ""), "Keeps case") << "the capital marker";
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(KeyTranslation, LinesAreCountedAndStoredAsWritten) {
    std::int16_t slot = 0;
    stdLang.ReadLangFile("Calc", slot);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(stdLang.LineCounts[1], 5);
    EXPECT_EQ(stdLang.MenuNames[1], "Calc");
    EXPECT_TRUE(stdLang.FileLoaded[1]);
    EXPECT_EQ(stdLang.entry(1, 2), (std::pair<std::string, std::string>{"Flow", "never found"}));
    // The line "not an entry" gives an empty pair but still takes number 3, which is why the count
    // above is 5.
    EXPECT_EQ(stdLang.entry(1, 3), (std::pair<std::string, std::string>{}));

    // Starts at 7, a value the call would not leave by chance, to show that the slot is left
    // untouched.
    std::int16_t none = 7;
    stdLang.ReadLangFile("Missing", none);
    EXPECT_EQ(none, 7) << "a missing file fills no slot";

    // Lines go to the slot chosen here. The first three give no key but are counted; the fourth
    // has a key with an empty text.
    stdLang.CurrentSlot = 2;
    for (const char *line : {"x > y <a>b</>", "<a>b", "</>", "<k></>"})
        stdLang.set_str_of_line(line);
    EXPECT_EQ(stdLang.LineCounts[2], 4);
    EXPECT_EQ(stdLang.entry(2, 4), (std::pair<std::string, std::string>{"k", ""}));
    for (int line = 1; line <= 3; ++line)
        EXPECT_EQ(stdLang.entry(2, line).first, "") << line;
}

TEST_F(KeyTranslation, FirstLargeGivesSentenceCaseAndKeepsAbbreviations) {
    EXPECT_EQ(stdLang.S_FirstLarge("cancel", "", ""), "Cancel");
    EXPECT_EQ(stdLang.S_FirstLarge("mixed", "Calc", ""), "Keeps case");
    // Sentence case alone would give "Heat pump cop value"; the last argument names the word that
    // gets its capitals back.
    EXPECT_EQ(stdLang.S_FirstLarge("cop", "", "", "", "COP"), "Heat pump COP value");
    EXPECT_EQ(stdLang.S_FirstLarge("ÅSA år", "", ""), "Åsa år") << "Windows-1252 letters change case too";
}

TEST_F(KeyTranslation, SwedishDefaultsForUnknownKeys) {
    settings.defined = "Svenska";
    EXPECT_EQ(stdLang.s("ok", "", "Standard", ""), "Ja");
    EXPECT_EQ(stdLang.s("unknown key", "", "Okänd", ""), "Okänd");
    EXPECT_EQ(stdLang.s("12 %", "", "Okänd", ""), "12 %") << "a key without two letters stays";
    EXPECT_EQ(stdLang.s("unknown key", "", "", ""), "unknown key") << "no default given";
    // Differs from the name above in its first letter only, and that is enough for the default
    // "Okänd" to be passed over.
    settings.defined = "svenska";
    StdLang_Class fresh{settings, prompt};
    EXPECT_EQ(fresh.s("unknown key", "", "Okänd", ""), "unknown key") << "only \"Svenska\" exactly";
}

TEST_F(KeyTranslation, TheOldSwedishNameIsRenamed) {
    settings.defined = "swedish";
    EXPECT_EQ(stdLang.s("ok", "", "", ""), "Ja") << "the Swedish file, its name found in any letter case";
    // Asked twice so that the single entry below shows the rename is done once, not per lookup.
    EXPECT_EQ(stdLang.s("ok", "", "", ""), "Ja");
    EXPECT_EQ(settings.languagesSet, (std::vector<std::string>{"svenska"}));
}

TEST_F(KeyTranslation, DeveloperMessagesAreShown) {
    prompt.okBoxesAnswerThemselves();
    EXPECT_EQ(stdLang.s("Sommarfall", "", "", ""), "");
    // "CASE" stands in the third argument here, not the fourth: that is reported, yet the text is
    // still returned.
    EXPECT_EQ(stdLang.s("ok", "", "CASE", ""), "okay");
    ASSERT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(prompt.asked()[0].text, "sommar in stlan");
    EXPECT_EQ(prompt.asked()[1].text, "error in stlan");
}

TEST_F(KeyTranslation, FilesAreReadOncePerRun) {
    EXPECT_EQ(stdLang.s("power", "Calc", "", ""), "maximum power");
    // Changing the file after the first lookup has no effect, and asking for the same menu again
    // adds no second one to MenuCount.
    qeltest::writeAll(dir / "Calc_English.txt", "<power>changed</>\r\n");
    EXPECT_EQ(stdLang.s("power", "Calc", "", ""), "maximum power");
    EXPECT_EQ(stdLang.MenuCount, 1);
}

TEST_F(KeyTranslation, ALanguageNameWithAFolderFindsNoFile) {
    qeltest::writeAll(dir / "x_..txt", "<ok>wrong</>\r\n");
    settings.defined = "../English";
    EXPECT_EQ(stdLang.s("ok", "", "", ""), "ok");
    EXPECT_FALSE(stdLang.FileLoaded[0]);
}

// MenuCount stops at 256 although 300 names are asked for; names past the limit still get their
// text from the Standard file.
TEST_F(KeyTranslation, ManyMenuNamesFallBackToTheStandardFile) {
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(stdLang.s("ok", "Window" + std::to_string(i), "", ""), "okay") << i;
    EXPECT_EQ(stdLang.MenuCount, 256);
}

TEST_F(KeyTranslation, OneInstancePerRun) {
    StdLang_Class &first = qel::StdLang(qel::stdLangGlobals(), settings, prompt);
    EXPECT_EQ(first.s("power", "Calc", "", ""), "maximum power");
    EXPECT_EQ(&qel::StdLang(qel::stdLangGlobals(), settings, prompt), &first);
    qel::ScopedProgramState fresh;
    EXPECT_NE(&qel::StdLang(qel::stdLangGlobals(), settings, prompt), &first)
        << "a fresh program state starts afresh";
}

// In Windows-1252 × is D7 and ÷ is F7, 20 hex apart like a capital and its small letter, so a
// plain shift would swap them. ÿ at FF would likewise become ß at DF, while its real capital is at
// 9F.
TEST(LetterCase, Windows1252Letters) {
    EXPECT_EQ(qel::lowerCase1252("ÅÄÖ ÉÇ ŠŽŒŸ ABC ×"), "åäö éç šžœÿ abc ×");
    EXPECT_EQ(qel::upperCase1252("åäö éç šžœÿ abc ß ÷"), "ÅÄÖ ÉÇ ŠŽŒŸ ABC ß ÷");
    EXPECT_EQ(qel::sentenceCase1252("öL ÄR"), "Öl är");
    EXPECT_EQ(qel::sentenceCase1252(""), "");
}

} // namespace
