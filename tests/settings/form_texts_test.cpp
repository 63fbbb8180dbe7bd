#include "settings/form_texts.h"

#include "platform/vb.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(FormTexts, WindowTextsAsTextNumbers) {
    struct Case {
        const char *text;
        const char *decimalSign;
        std::optional<std::int16_t> expected;
    };
    const Case cases[] = {
        {"2500", ".", 2500}, {" 455 ", ".", 455}, {"-4", ".", -4},      {"+7", ".", 7},
        {"2.5", ".", 2},     {"3.5", ".", 4},     {"2,5", ",", 2},      {"32767", ".", 32767},
        {"", ".", {}},       {"   ", ".", {}},    {"abc", ".", {}},     {"12a", ".", {}},
        {"1 2", ".", {}},    {"2.5", ",", {}},    {"&Avbryt", ".", {}}, {".", ".", {}},
        {"4.5E2", ".", 450}, {"1,000", ".", {}},  {"0.7", ".", 1},      {"1e", ".", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(textNumber(c.text, c.decimalSign), c.expected) << c.text;
    EXPECT_THROW(textNumber("40000"), vb::Overflow) << "a number, but no 16-bit one";
    EXPECT_THROW(textNumber("-32769"), vb::Overflow);
}

class FormTextsWithLanguage : public ::testing::Test {
protected:
    FormTextsWithLanguage() {
        parent.folder = dir.path().string();
        lang.Parent = &parent;
        qeltest::writeAll(dir / "English.cod", "12\ttwelve\r\n7\tseven\r\n8500\thigh\r\n");
        std::string name = "English.cod";
        lang.SetLanguage(name);
    }
    ScopedProgramState state;
    qeltest::TempDir dir;
    qeltest::FakeLanguageParent parent;
    Language lang;
};

TEST_F(FormTextsWithLanguage, DefaultTextsFillOnlyMissingTexts) {
    DefaultLanguageString(lang, 4331, "Built-in");
    EXPECT_EQ(lang.Strings(4331), "Built-in");
    DefaultLanguageString(lang, 4331, "Another");
    EXPECT_EQ(lang.Strings(4331), "Built-in");
    DefaultLanguageString(lang, 12, "Another");
    EXPECT_EQ(lang.Strings(12), "twelve") << "the file's text wins";
    DefaultLanguageString(lang, 8600, "Above the marked texts");
    EXPECT_EQ(lang.Strings(8600), "") << "an empty text is no marker";

    languageGlobals().ViewTextCodes = 1;
    DefaultLanguageString(lang, 4332, "While numbers show");
    languageGlobals().ViewTextCodes = 0;
    EXPECT_EQ(lang.Strings(4332), "<4332>");
}

TEST_F(FormTextsWithLanguage, JoinsTextsAndTextNumbers) {
    EXPECT_EQ(JoinLanguageTexts(lang, {12, " and ", 7.9}), "twelve and seven");
    EXPECT_EQ(JoinLanguageTexts(lang, {"Cost ", -4.5}), "Cost kr") << "-4.5 rounds down to -5, the currency";
    EXPECT_EQ(JoinLanguageTexts(lang, {"only"}), "only");
    EXPECT_THROW(JoinLanguageTexts(lang, {10000}), vb::SubscriptOutOfRange);
    EXPECT_THROW(JoinLanguageTexts(lang, {1e9}), vb::Overflow);
}

TEST(FormPlacement, CentredPositions) {
    EXPECT_EQ(centerOnMainPosition(12000, 9000, 6000, 4001), (TwipsPoint{3000, 2499}));
    EXPECT_EQ(centerOnMainPosition(6000, 4000, 9001, 5000), (TwipsPoint{-1500, -500})) << "not limited";

    const TwipsRect main{1500, 750, 12000, 9000};
    // mode 0: on the screen, never left of or above it
    EXPECT_EQ(centerFormPosition(0, false, main, 20000, 3001, 19200, 14400), (TwipsPoint{0, 5699.5}));
    // mode 1, free window: over the main window, exact division, negative allowed
    EXPECT_EQ(centerFormPosition(1, false, main, 6001, 4000, 0, 0), (TwipsPoint{1500 + 2999.5, 750 + 2500}));
    EXPECT_EQ(centerFormPosition(1, false, main, 15000, 4000, 0, 0), (TwipsPoint{0, 3250}));
    EXPECT_EQ(centerFormPosition(1, false, {0, 0, 12000, 9000}, 15000, 4000, 0, 0),
              (TwipsPoint{-1500, 2500}));
    // mode 1, child window: within the main window's size
    EXPECT_EQ(centerFormPosition(1, true, main, 6000, 10000, 0, 0), (TwipsPoint{3000, 0}));
}

} // namespace
