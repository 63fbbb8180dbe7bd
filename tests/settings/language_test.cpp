#include "settings/language.h"

#include "platform/vb.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using qel::Language;

using FakeSettings = qeltest::FakeLanguageParent;

// The table keeps a plain pointer to settings, so lang is declared after it and is destroyed
// first.
class LanguageTable : public ::testing::Test {
protected:
    LanguageTable() {
        state->prompt = &prompt;
        settings.folder = dir.path().string();
        lang.Parent = &settings;
        // The start language also decides in which language a damaged file is reported, so the
        // message checks below rely on English unless a test sets another.
        lang.SetInitLanguage("English");
    }

    // Writes bytes (Windows-1252) as the language file name and loads it.
    std::int32_t load(const std::string &bytes, std::string name = "Test.cod") {
        qeltest::writeAll(dir / name, bytes);
        // SetLanguage may replace the name with that of the file it opened. It works on a by-value
        // copy here, so tests that check the name call it directly.
        return lang.SetLanguage(name);
    }

    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::TempDir dir;
    FakeSettings settings;
    Language lang;
};

TEST_F(LanguageTable, MissingTextsReadAsTheirNumbersUpTo8000) {
    EXPECT_EQ(load("12\tHello\r\n"), 2);
    EXPECT_EQ(lang.Strings(12), "Hello");
    EXPECT_EQ(lang.Strings(13), "<13>");
    EXPECT_EQ(lang.Strings(0), "<0>");
    EXPECT_EQ(lang.Strings(8000), "<8000>");
    // 8000 is the last number whose missing text shows as "<n>"; from 8001 up to 9999 a missing
    // text reads as empty.
    EXPECT_EQ(lang.Strings(8001), "");
    EXPECT_EQ(lang.Strings(9999), "");
    EXPECT_TRUE(lang.loadProblems().empty());
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(LanguageTable, TabRules) {
    load("Free comment without a tab\r\n"
         "\r\n"
         "12\tHello\tnote for translators\r\n"
         "13\t\r\n"
         "14\tfirst\r\n"
         "14\tsecond\r\n"
         "0\tzero is unused\r\n"
         "-1\tminus one\r\n"
         " 15 \tblanks around the number\r\n"
         "16.5\tnumber rounded to even\r\n"
         "20000\t123456\r\n"
         "17\ta\tb\tc\r\n");
    EXPECT_EQ(lang.Strings(12), "Hello");
    // A line with a number and nothing after the tab stores an empty text, which differs from a
    // missing one: 13 reads "" and not "<13>".
    EXPECT_EQ(lang.Strings(13), "");
    EXPECT_EQ(lang.Strings(14), "second") << "a later line replaces an earlier one";
    EXPECT_EQ(lang.Strings(0), "<0>");
    EXPECT_EQ(lang.Strings(15), "blanks around the number");
    EXPECT_EQ(lang.Strings(16), "number rounded to even");
    // The text ends at the second tab, so "17\ta\tb\tc" gives "a" and the rest is ignored, just as
    // the translators' note after "Hello" is.
    EXPECT_EQ(lang.Strings(17), "a");
    EXPECT_THROW(lang.Strings(20000), vb::SubscriptOutOfRange) << "the check line is stored nowhere";
    EXPECT_EQ(lang.Strings(-1), "No string data!") << "text -1 is stored but reads as no data";
    EXPECT_TRUE(lang.loadProblems().empty());
}

// #(CrLf)# becomes a line break and #(n)# becomes text n. In the case with blanks, "[#( 5 )#]"
// first takes in "A#(CrLf)#B", whose own escape is then expanded too, giving "[A\r\nB]". A
// reference to a missing text inserts its "<9>" form, and an escape without its end stays as
// written.
TEST_F(LanguageTable, EscapesExpand) {
    struct Case {
        const char *file;
        int number;
        const char *expected;
    };
    const Case cases[] = {
        {"5\ta#(CrLf)#b\r\n", 5, "a\r\nb"},
        // text 4 refers to 6, which is expanded only later: the inserted text is expanded in place
        {"5\tword\r\n6\t#(5)# second\r\n4\t#(6)#\r\n", 4, "word second"},
        {"5\tword\r\n6\t#(5)# second\r\n4\t#(6)#\r\n", 6, "word second"},
        {"5\tA\r\n7\tB\r\n8\t#(5)#-x-#(7)#\r\n", 8, "A-x-B"},
        {"5\tA\r\n8\tline#(CrLf)##(5)#\r\n", 8, "line\r\nA"},
        {"5\tA#(CrLf)#B\r\n8\t[#( 5 )#]\r\n", 8, "[A\r\nB]"},
        {"8\tmissing #(9)#\r\n", 8, "missing <9>"},
        {"8\tnot closed #(5\r\n", 8, "not closed #(5"},
    };
    for (const Case &c : cases) {
        load(c.file);
        EXPECT_EQ(lang.Strings(c.number), c.expected) << c.file;
    }
}

// Expansion runs in number order, not file order. Text 4 is the last line but is expanded before
// text 6 stops the run at 12000, which is past the last number 9999; text 7 stands earlier in the
// file than 4 and is never reached.
TEST_F(LanguageTable, AReferenceOutsideTheTableEndsTheExpansion) {
    load("5\tA\r\n6\tbad #(12000)#\r\n7\t#(5)#\r\n4\t#(5)#\r\n");
    EXPECT_EQ(lang.Strings(4), "A") << "texts before it are expanded";
    EXPECT_EQ(lang.Strings(6), "bad #(12000)#");
    EXPECT_EQ(lang.Strings(7), "#(5)#") << "texts after it keep their escapes";
}

TEST_F(LanguageTable, SelfReferringEscapesStopAndTheRestLoads) {
    // The load reports the loops in a message box, so the prompt has to answer OK by itself.
    prompt.okBoxesAnswerThemselves();
    EXPECT_EQ(load("5\tloop #(5)#\r\n"
                   "6\tping #(7)#\r\n"
                   "7\tpong #(6)#\r\n"
                   "8\tfine #(9)#\r\n"
                   "9\tnine\r\n"
                   "735\tYear\r\n"),
              2);
    EXPECT_EQ(lang.Strings(5), "loop #(5)#") << "left as written";
    EXPECT_EQ(lang.Strings(6), "ping #(7)#");
    // A loop does not end the expansion as an out-of-range reference does: 5 points to itself, 6
    // and 7 to each other, yet 8 still becomes "fine nine" and the year word is taken over. All
    // three numbers share one message.
    EXPECT_EQ(lang.Strings(8), "fine nine");
    EXPECT_EQ(qel::languageGlobals().YearText, "Year");
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_NE(prompt.asked()[0].text.find("refer to themselves (5, 6, 7)"), std::string::npos)
        << prompt.asked()[0].text;
}

TEST_F(LanguageTable, ABadNumberStopsTheReadWithAMessage) {
    for (const char *bad : {"x12\tnot a number", "\tempty number part", "-2\tbelow minus one",
                            "1e3\tnot plain", "99999999999\ttoo big"}) {
        qel::languageGlobals().YearText = "before";
        prompt.okBoxesAnswerThemselves();
        std::string file = std::string("5\tA\r\n6\t#(5)#\r\n") + bad + "\r\n7\tlater\r\n735\tYear\r\n";
        // The prompt collects its questions over all rounds of the loop, so the count before the
        // load is needed to see that this file adds exactly one.
        size_t asked = prompt.asked().size();
        EXPECT_EQ(load(file), 2) << bad;
        EXPECT_EQ(lang.Strings(5), "A") << bad;
        EXPECT_EQ(lang.Strings(6), "#(5)#") << "no escape is expanded: " << bad;
        EXPECT_EQ(lang.Strings(7), "<7>") << "later lines stay unread: " << bad;
        EXPECT_EQ(qel::languageGlobals().YearText, "before") << bad;
        ASSERT_EQ(prompt.asked().size(), asked + 1) << bad;
        EXPECT_NE(prompt.asked().back().text.find("is damaged: line 3 "), std::string::npos)
            << prompt.asked().back().text;
        EXPECT_NE(prompt.asked().back().text.find("Test.cod"), std::string::npos);
    }
}

TEST_F(LanguageTable, ADamagedFileSpeaksTheStartLanguage) {
    lang.SetInitLanguage("Svenska");
    prompt.okBoxesAnswerThemselves();
    load("abc\tx\r\n");
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_NE(prompt.asked()[0].text.find("Språkfilen"), std::string::npos);
    // Lines are counted from 1, so damage in the first line is reported as "rad 1".
    EXPECT_NE(prompt.asked()[0].text.find("är skadad: rad 1 "), std::string::npos);
}

TEST_F(LanguageTable, AnEmptyOrTruncatedFileIsReportedAndNothingBreaks) {
    prompt.okBoxesAnswerThemselves();
    qel::languageGlobals().YearText = "before";
    // The return value 2 tells that a file was found and opened, not that it was sound; an empty
    // or damaged file gives 2 as well.
    EXPECT_EQ(load(""), 2);
    EXPECT_EQ(lang.Strings(12), "<12>");
    EXPECT_EQ(qel::languageGlobals().YearText, "before");
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_NE(prompt.asked()[0].text.find("is empty"), std::string::npos);

    // Cut inside an escape and inside a number: the texts read so far are used as they stand.
    EXPECT_EQ(load("5\tA\r\n6\tB #(5"), 2);
    EXPECT_EQ(lang.Strings(6), "B #(5");
    EXPECT_EQ(load("5\tA\r\n6\tB\r\n73"), 2);
    // The cut line "73" has no tab, so it passes as a free comment line and not as a bad number.
    EXPECT_EQ(lang.Strings(6), "B");
}

// The file bytes 0xC5 and 0xE5 are Å and å in Windows-1252 and come out as UTF-8. Text 735
// supplies the year word both in SYearStr and in the globals, while text 711 is the unit text
// behind number -4.
TEST_F(LanguageTable, ReadsWindows1252AndSetsTheYearWord) {
    EXPECT_EQ(load("735\t\xC5r\r\n711\t\xE5r\r\n"), 2);
    EXPECT_EQ(lang.SYearStr, "År");
    EXPECT_EQ(qel::languageGlobals().YearText, "År");
    EXPECT_EQ(lang.Strings(-4), "år");
}

// Units are built from the parent's currency symbol: with "kr", -5 gives "kr", -6 gives "kr/kWh"
// and -7 gives "kr/". Only -4 comes from the file, as text 711. The other negative numbers, down
// to the 16-bit minimum -32768, read as no data.
TEST_F(LanguageTable, UnitTextsAndNoData) {
    load("711\tyear\r\n");
    const std::pair<int, const char *> cases[] = {
        {-4, "year"},
        {-5, "kr"},
        {-6, "kr/kWh"},
        {-7, "kr/"},
        {-1, "No string data!"},
        {-2, "No string data!"},
        {-3, "No string data!"},
        {-8, "No string data!"},
        {-9, "No string data!"},
        {-32768, "No string data!"},
    };
    for (auto [n, expected] : cases)
        EXPECT_EQ(lang.Strings(n), expected) << n;
    // Slot -1 can be written without an error, but a read of -1 does not return what was stored.
    lang.setStrings(-1, "written");
    EXPECT_EQ(lang.Strings(-1), "No string data!");
}

// Either switch, the parent's presentation 1 or the global ViewTextCodes, makes a read return the
// number between bars. No table lookup takes place then, so even 20000 gives a result instead of
// an exception.
TEST_F(LanguageTable, NumberDisplayModes) {
    load("31\tJa\r\n");
    settings.presentation = 1;
    EXPECT_EQ(lang.Strings(31), "|31|");
    EXPECT_EQ(lang.Strings(-5), "|-5|");
    EXPECT_EQ(lang.Strings(20000), "|20000|") << "the display modes come before the range test";
    // The first switch is turned off so that the next check depends on ViewTextCodes alone.
    settings.presentation = 0;
    qel::languageGlobals().ViewTextCodes = 1;
    EXPECT_EQ(lang.Strings(512), "|512|");
    qel::languageGlobals().ViewTextCodes = 0;
    EXPECT_EQ(lang.Strings(31), "Ja");
}

// Texts can be written from -1 to 9999, and start texts can be read from -1 to 100. The checks sit
// on both sides of these limits.
TEST_F(LanguageTable, RangesAndParent) {
    EXPECT_THROW(lang.setStrings(10000, "x"), vb::SubscriptOutOfRange);
    EXPECT_THROW(lang.setStrings(-2, "x"), vb::SubscriptOutOfRange);
    lang.setStrings(9999, "last");
    EXPECT_EQ(lang.Strings(9999), "last");
    EXPECT_THROW(lang.Strings(10000), vb::SubscriptOutOfRange);
    EXPECT_THROW(lang.LStrings(101), vb::SubscriptOutOfRange);
    EXPECT_THROW(lang.LStrings(-2), vb::SubscriptOutOfRange);
    EXPECT_EQ(lang.LStrings(100), "");
    EXPECT_EQ(lang.LStrings(-1), "");

    Language orphan;
    EXPECT_THROW(orphan.Strings(1), vb::RuntimeError) << "a read needs the parent";
}

// A load resets only the numbers up to 8000. Text 8500 therefore survives from the first file,
// while 12 falls back to "<12>". Text 4331 was set by setStrings and is lost too, so defaults in
// that range have to be set again after a load.
TEST_F(LanguageTable, ASecondLoadResetsOnlyTheMarkedTexts) {
    load("12\tone\r\n8500\thigh\r\n", "First.cod");
    lang.setStrings(4331, "default");
    load("13\ttwo\r\n", "Second.cod");
    EXPECT_EQ(lang.Strings(8500), "high");
    EXPECT_EQ(lang.Strings(12), "<12>");
    EXPECT_EQ(lang.Strings(13), "two");
    EXPECT_EQ(lang.Strings(4331), "<4331>");
}

TEST_F(LanguageTable, MissingFileFallsBackToTheFirstLanguageFile) {
    qeltest::writeAll(dir / "b.cod", "1\tfrom b\r\n");
    qeltest::writeAll(dir / "A.COD", "1\tfrom A\r\n");
    qeltest::writeAll(dir / "notes.txt", "1\tnot a language file\r\n");
    std::string name = "Svenska.cod";
    EXPECT_EQ(lang.SetLanguage(name), 2);
    // The caller's string is changed to the file really loaded, which is how a caller learns of
    // the fallback. "A.COD" is chosen before "b.cod", and its upper-case extension counts as a
    // language file.
    EXPECT_EQ(name, "A.COD");
    EXPECT_EQ(lang.Strings(1), "from A");

    name = "b.COD";
    EXPECT_EQ(lang.SetLanguage(name), 2) << "the name is found whatever its letter case";
    EXPECT_EQ(lang.Strings(1), "from b");

    name = "../b.cod";
    EXPECT_EQ(lang.SetLanguage(name), 2);
    EXPECT_EQ(name, "A.COD") << "a name with a folder in it is no file of the folder";
}

// Without a file to fall back on, SetLanguage returns 0 and empties the name, but the table stays
// readable and shows "<77>". A folder that does not exist gives the same 0 and no exception.
TEST_F(LanguageTable, NoLanguageFileAtAll) {
    std::string name = "English.cod";
    EXPECT_EQ(lang.SetLanguage(name), 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(lang.Strings(77), "<77>");
    settings.folder = (dir / "missing").string();
    name = "English.cod";
    EXPECT_EQ(lang.SetLanguage(name), 0);
}

// Svenska and Eesti have start texts of their own; other names, the empty one included, get the
// English set. The one Language is reused, so a change of name also has to replace the texts of
// the name before.
TEST(LanguageStartTexts, ChosenByTheLanguageNameInAnyCase) {
    Language lang;
    struct Case {
        const char *name;
        const char *fileText;
        const char *ok;
        const char *year;
    };
    const Case cases[] = {
        {"svenska", "\\Svenska.cod", "Ja", "År"},   {"SVENSKA", "\\Svenska.cod", "Ja", "År"},
        {"Eesti", "\\Eesti.cod", "Ja", "Aasta"},    {"English", "\\English.cod", "Ok", "Year"},
        {"Deutsch", "\\English.cod", "Ok", "Year"}, {"", "\\English.cod", "Ok", "Year"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(lang.SetInitLanguage(c.name), 1);
        EXPECT_EQ(lang.LStrings(0), c.fileText) << c.name;
        EXPECT_EQ(lang.LStrings(31), c.ok) << c.name;
        EXPECT_EQ(lang.SYearStr, c.year) << c.name;
        // Index 54 lies inside the readable range but holds no start text, so it reads as empty
        // and does not throw.
        EXPECT_EQ(lang.LStrings(54), "") << c.name;
    }
    lang.SetInitLanguage("English");
    EXPECT_EQ(lang.LStrings(1), "No string data!");
    EXPECT_EQ(lang.LStrings(27),
              "This system is set with same sign for decimalsign and for thousand number sign! "
              "QEL dont work with this setting. Do you want to change?");
    EXPECT_EQ(lang.LStrings(52), "Precent simulation");
    EXPECT_EQ(lang.LStrings(53), "End");
    lang.SetInitLanguage("Svenska");
    EXPECT_EQ(lang.LStrings(53), "Avsluta");
    EXPECT_EQ(lang.LStrings(1), "Ingen strängdata!");
    EXPECT_EQ(lang.LStrings(52), "Senaste simulering");
    EXPECT_EQ(lang.LStrings(41), "Det är osäkert var rätt program information är lagrad");
    // Svenska is still set here, so the loop covers the Swedish texts. As index 54 is empty,
    // startTextCount cannot be above 54 without failing this check.
    for (int n = 0; n < Language::startTextCount; ++n)
        EXPECT_FALSE(lang.LStrings(n).empty()) << n;
}

// Initialize draws on two sources: DefinedLanguage follows the user's locale, and the start texts
// follow the argument. The two are set to opposite languages in both halves, so a mix-up would
// show. LC_ALL is used because it overrides the other locale variables, and it is removed at the
// end because the environment is shared by the whole process.
TEST(LanguageStartTexts, InitializeTakesTheUsersLanguageName) {
    ::setenv("LC_ALL", "sv_SE.UTF-8", 1);
    Language lang;
    lang.Initialize("English");
    EXPECT_EQ(lang.DefinedLanguage, "Svenska");
    EXPECT_EQ(lang.LStrings(31), "Ok") << "the start texts follow the argument, not the user's language";
    ::setenv("LC_ALL", "C", 1);
    lang.Initialize("Svenska");
    EXPECT_EQ(lang.DefinedLanguage, "English");
    EXPECT_EQ(lang.LStrings(31), "Ja");
    ::unsetenv("LC_ALL");
}

// A name is refused when it is empty or holds a slash, a backslash, a colon or two dots in a row,
// even in the middle as in "Sv..enska". Blanks and digits are allowed.
TEST(LanguageNames, ThatCanBePartOfAFileName) {
    for (const char *good : {"Svenska", "English", "Eesti", "Deutsch 2"})
        EXPECT_TRUE(qel::isSafeLanguageName(good)) << good;
    for (const char *bad : {"", "../Svenska", "..", "a/b", "a\\b", "C:Svenska", "Sv..enska"})
        EXPECT_FALSE(qel::isSafeLanguageName(bad)) << bad;
}

TEST(LanguageRecord, RoundTripsAndRefusesNamesWithFolders) {
    Language lang;
    lang.DefinedLanguage = "Svenska";
    qel::KeyValueFile out = qel::KeyValueFile::forWriting();
    std::string record = "LanguageClass";
    // The same call serves both directions: on a write the record name is input and goes into the
    // first line, on a read it is filled from that line.
    EXPECT_EQ(lang.filing(out, qel::kWrite, record), 1);
    EXPECT_EQ(out.lines(),
              (std::vector<std::string>{"ProgramSettings:\tLanguageClass", "DefinedLanguage:\tSvenska"}));

    Language back;
    // Starting from another language shows that "Svenska" below really comes from the record.
    back.DefinedLanguage = "English";
    qel::KeyValueFile in = qel::KeyValueFile::forReading(
        plat::LineReader::fromBytes("ProgramSettings:\tLanguageClass\r\nDefinedLanguage:\tSvenska\r\n"));
    std::string readName;
    EXPECT_EQ(back.filing(in, qel::kRead, readName), 1);
    EXPECT_EQ(readName, "LanguageClass");
    EXPECT_EQ(back.DefinedLanguage, "Svenska");

    std::vector<std::string> messages;
    qel::KeyValueFile bad = qel::KeyValueFile::forReading(plat::LineReader::fromBytes(
        "ProgramSettings:\tLanguageClass\r\nDefinedLanguage:\t..\\..\\etc\\x\r\n"));
    bad.setMessage([&](const std::string &m) { messages.push_back(m); });
    // A refused name does not fail the record: filing still returns 1, and the caller hears of it
    // only through the message callback.
    EXPECT_EQ(back.filing(bad, qel::kRead, readName), 1);
    EXPECT_EQ(back.DefinedLanguage, "Svenska") << "the refused name leaves the current language";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("cannot be a file name"), std::string::npos);

    // A record that ends early: the first answer stops it, the language stays.
    qel::KeyValueFile cut =
        qel::KeyValueFile::forReading(plat::LineReader::fromBytes("ProgramSettings:\tLanguageClass\r\n"));
    // The missing second line triggers the end-of-file question, and filing hands its answer, here
    // No, back to the caller as the result.
    cut.setEndOfFileQuestion([] { return qel::kAnswerNo; });
    EXPECT_EQ(back.filing(cut, qel::kRead, readName), qel::kAnswerNo);
    EXPECT_EQ(back.DefinedLanguage, "Svenska");
}

} // namespace
