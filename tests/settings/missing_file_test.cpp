/*
 * Exercises what happens around a file that is missing: scoring similar names, preselecting one,
 * handing a window's answer to the opener waiting for it, logging unknown languages and wiping
 * stored settings. The picker goes by the score but lets the exact name win. Answers travel
 * through variables shared by the handlers and the wait, and s1 tells whether one is still
 * awaited. Files and the registry store live in temporary folders.
 */
#include "settings/missing_file.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The score is the number of agreeing leading letters plus one, or 0 when the first ones differ:
// the two Climate names share 11 characters and give 12. A filler letter past the shorter name's
// end can add one more. Å counts as one letter despite its two UTF-8 bytes, hence 8.
TEST(MissingFileMatch, ScoreCountsAgreeingLeadingLetters) {
    struct Case {
        const char *wanted, *candidate;
        int score;
    } cases[] = {
        {"abc", "abc", 4},
        {"abc", "ABC", 4}, // letter case ignored: length + 1
        {"abc", "abd", 3},
        {"abc", "xbc", 0},
        {"ab", "abc", 3},
        {"ab", "aba", 4},                    // never more than the shorter length + 2
        {"aba", "ab", 3},                    // the filler letters differ from the wanted name's own
        {"English.cod", "English.coda", 13}, // scores above the exact name (12)
        {"", "abc", 2},
        {"", "x", 0},
        {"Åsa.cod", "åSA.COD", 8},
        {"Climate 2012.clm", "Climate 2013.clm", 12},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qel::ANTALBOKSTÄVER(c.wanted, c.candidate), c.score) << c.wanted << " / " << c.candidate;
}

// The index is into the list as given, and a list where nothing agrees still gives 0, not -1.
// English.coda would win with 13 against 12 if the visit went on past the exact name.
TEST(MissingFileMatch, BestEntryIsPreselected) {
    using V = std::vector<std::string>;
    struct Case {
        const char *what;
        V names;
        const char *wanted;
        int best;
    } cases[] = {
        {"empty list", {}, "English.cod", -1},
        {"the file itself wins over an equal score", {"ENGLISH.COD", "English.cod"}, "English.cod", 1},
        {"letter case beats fewer letters", {"Engl.cod", "english.cod", "Eng.cod"}, "English.cod", 1},
        {"ties keep the earlier entry", {"Engelska.cod", "Engine.cod"}, "English.cod", 0},
        {"nothing agrees", {"a.cod", "b.cod"}, "English.cod", 0},
        {"an exact match ends the visit", {"x.cod", "English.cod", "English.coda"}, "English.cod", 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qel::bestMatchingFile(c.names, c.wanted), c.best) << c.what;
}

class MissingFileAnswerTest : public ::testing::Test {
protected:
    std::string s1 = "before", s2 = "C:\\Data", s3 = "chosen.cod";
    int16_t logical = 1, chosen = 0;
    // The handlers only get f, and the tests read the outcome from the variables, so f has to
    // refer to them.
    qel::MissingFileAnswerFields f{s1, s2, s3, logical, chosen};
};

TEST_F(MissingFileAnswerTest, ClosingAWaitingWindowAnswersUnloadAndKeepsTheRest) {
    s1 = qel::kAnswerSeek;
    qel::answerWindowUnloaded(f);
    EXPECT_EQ(s1, "¤Unload");
    EXPECT_EQ(s2, "C:\\Data");
    EXPECT_EQ(s3, "chosen.cod");
    EXPECT_EQ(logical, 1);
    EXPECT_EQ(chosen, 1);
}

TEST_F(MissingFileAnswerTest, AnAnswerGivenStaysWhenTheWindowGoes) {
    // With an answer in s1, the unload and terminate that follow find nothing to answer, so the
    // path and the 0 survive.
    qel::answerAccepted(f, "/data/Language", 0);
    qel::answerWindowUnloaded(f);
    qel::answerWindowTerminated(f);
    EXPECT_EQ(s1, "¤ok");
    EXPECT_EQ(s2, "/data/Language");
    EXPECT_EQ(logical, 0);
    EXPECT_EQ(chosen, 1);

    // Putting the seek mark back makes the window count as waiting again, even with chosen still
    // 1.
    s1 = qel::kAnswerSeek;
    qel::answerWindowTerminated(f);
    EXPECT_EQ(s1, "¤Terminated");
}

TEST_F(MissingFileAnswerTest, TheOpenerWaitsUntilAHandlerAnswers) {
    qeltest::ScriptedMessageLoop loop;
    loop.post([] {}); // an event that answers nothing
    loop.post([&] { qel::answerSkipped(f); });
    qel::waitForMissingFileAnswer(loop, f);
    EXPECT_EQ(s1, "¤Skip");
    EXPECT_EQ(loop.pending(), 0u);

    loop.post([&] { qel::answerWindowUnloaded(f); });
    // The second wait starts with ¤Skip still in s1, which must not pass for its own answer.
    chosen = 0;
    qel::waitForMissingFileAnswer(loop, f);
    EXPECT_EQ(s1, "¤Unload");
}

TEST(MissingFileLanguage, FlagsForTheKnownLanguages) {
    struct Case {
        const char *name;
        int flag;
    } cases[] = {{"ENGLISH", 0}, {"English", 0}, {"svenska", 1}, {"Swedish", 1},  {"DEUTSCH", 2},
                 {"Deusch", 2},  {"Eesti", -1},  {"", -1},       {"English ", -1}};
    // Letter case is ignored, but a trailing space is not trimmed and gives -1.
    for (const Case &c : cases)
        EXPECT_EQ(qel::languageFlagIndex(c.name), c.flag) << c.name;
}

// The second call must append, and month 3 or minute 7 is padded to 03 or 07.
TEST(MissingFileLanguage, UnknownLanguagesAreLoggedLineByLine) {
    qeltest::TempDir dir;
    qel::LocalTime t;
    t.year = 2012;
    t.month = 3;
    t.day = 5;
    t.hour = 14;
    t.minute = 7;
    t.second = 33;
    ASSERT_TRUE(qel::logUnknownLanguage(dir.path(), "Eesti", t));
    ASSERT_TRUE(qel::logUnknownLanguage(dir.path(), "klingon", t));
    EXPECT_EQ(qeltest::readAll(dir / "Language_Error.Err"),
              "Date2012-03-05 14:07:33 No knowledge of you language:EESTI\r\n"
              "Date2012-03-05 14:07:33 No knowledge of you language:KLINGON\r\n");
}

TEST(MissingFileLanguage, ALogThatCannotBeReadIsLeftAsItIs) {
    qeltest::TempDir dir;
    // A folder under the log's name cannot be read as a file, and its content keeps a plain remove
    // from clearing it.
    fs::create_directories(dir / "Language_Error.Err" / "inside");
    EXPECT_FALSE(qel::logUnknownLanguage(dir.path(), "Eesti", qel::LocalTime{}));
    EXPECT_TRUE(fs::is_directory(dir / "Language_Error.Err" / "inside"));
}

TEST(MissingFileReset, SettingsFilesGoInAnyLetterCase) {
    qeltest::TempDir dir;
    fs::create_directories(dir / "a");
    fs::create_directories(dir / "b");
    qeltest::writeAll(dir / "a" / "QEL.INI", "x");
    qeltest::writeAll(dir / "a" / "other.ini", "x");
    qeltest::writeAll(dir / "b" / "qel.ini", "x");
    qel::deleteSettingsFiles({dir / "a", dir / "b", dir / "missing", fs::path()});
    EXPECT_FALSE(fs::exists(dir / "a" / "QEL.INI"));
    EXPECT_FALSE(fs::exists(dir / "b" / "qel.ini"));
    EXPECT_TRUE(fs::exists(dir / "a" / "other.ini"));
}

TEST(MissingFileReset, ResetRemovesEveryVersionAndResetAllTheMakersKey) {
    qeltest::TempDir dir;
    plat::RegistryStore store(dir / "registry.txt");
    qeltest::ScriptedPrompt prompt;
    const std::string kelvaro = "HKEY_CURRENT_USER\\Software\\Kelvaro";
    for (const char *y : {"2007", "2012", "2013"}) {
        ASSERT_TRUE(store.writeString(kelvaro + "\\QEL_" + y, "FirstDate", "2012/01/02"));
        // The subkey means that removing a version has to take a whole branch.
        ASSERT_TRUE(store.createKey(std::string("HKEY_CLASSES_ROOT\\QEL_") + y + "\\DefaultIcon"));
    }
    ASSERT_TRUE(store.writeString(kelvaro + "\\Other product", "a", "b"));

    qel::removeAllVersions(store, &prompt);
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_EQ(store.subkeyNames(kelvaro), std::vector<std::string>{"Other product"});
    EXPECT_FALSE(store.keyExists("HKEY_CLASSES_ROOT\\QEL_2013"));

    // The other product's key, spared by the first call, goes with the maker's key here; the
    // parent key stays.
    qel::removeMakersKey(store, &prompt);
    EXPECT_FALSE(store.keyExists(kelvaro));
    EXPECT_TRUE(store.keyExists("HKEY_CURRENT_USER\\Software"));
}

} // namespace
