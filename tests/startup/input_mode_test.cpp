/*
 * Checks the texts offered when switching between graphic and numeric input, and the switch
 * itself. RegisterInputModeTexts fills the language table where it holds missing-text markers, and
 * InputModeCaptions then picks texts for the current mode, so a test prepares the table, registers
 * and reads, in that order.
 */
#include "startup/input_mode.h"

#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

namespace {

// A language file without the window's texts leaves their markers in the table.
void markMissing(qel::Language &lang) {
    // The marker is the number in angle brackets, for example "<5252>".
    for (int n = 5252; n <= 5257; ++n)
        lang.setStrings(n, "<" + std::to_string(n) + ">");
}

TEST(InputModeChoice, TheTextsFollowTheCurrentMode) {
    qel::ScopedProgramState state;
    qel::Language &lang = qel::popt().Language();
    markMissing(lang);
    qel::RegisterInputModeTexts(lang);
    // In mode 1 the convert button names the other mode and the cancel button the current one.
    const qel::InputModeTexts graphic = qel::InputModeCaptions(1, lang);
    EXPECT_EQ(graphic.Convert, "Ändra till numeriskt läge");
    EXPECT_EQ(graphic.Cancel, "Fortsätt använda grafiskt läge");
    const qel::InputModeTexts numeric = qel::InputModeCaptions(0, lang);
    EXPECT_EQ(numeric.Convert, "Ändra till grafiskt läge");
    EXPECT_EQ(numeric.Cancel, "Fortsätt använda numeriskt läge");
    EXPECT_EQ(numeric.Label, graphic.Label);
    EXPECT_TRUE(graphic.Label.starts_with("OBS! Du kan göra om"));
}

TEST(InputModeChoice, TheLanguageFilesTextsWinOverTheBuiltInOnes) {
    qel::ScopedProgramState state;
    qel::Language &lang = qel::popt().Language();
    markMissing(lang);
    // Set after the markers, so these two alone count as supplied by the file.
    lang.setStrings(5253, "To numbers");
    lang.setStrings(5255, "Careful");
    qel::RegisterInputModeTexts(lang);
    EXPECT_EQ(qel::InputModeCaptions(1, lang).Convert, "To numbers");
    EXPECT_EQ(qel::InputModeCaptions(0, lang).Label, "Careful");
    EXPECT_EQ(lang.Strings(5253), "To numbers");
}

TEST(InputModeChoice, ConvertingTwiceReturnsToTheFirstMode) {
    EXPECT_EQ(qel::ConvertedInputMode(1), 0);
    EXPECT_EQ(qel::ConvertedInputMode(0), 1);
    EXPECT_EQ(qel::ConvertedInputMode(qel::ConvertedInputMode(1)), 1);
}

} // namespace
