/*
 * Exercises the blanket and standard header texts of the program settings in three stages: a reset
 * that fills them from the language table, a store and load through a file, and failures of both.
 * The accessors return references, so the tests assign through them and read the same entries
 * back.
 */
#include "platform/read_error.h"
#include "settings/settings_fixture.h"

#include <gtest/gtest.h>

namespace {

class HeaderSettingsTest : public qeltest::SettingsTest {};

TEST_F(HeaderSettingsTest, DefaultLayoutTakesTheLanguageTexts) {
    qel::ProgramSettings &s = settings();
    s.Language().setStrings(832, "Project");
    s.Language().setStrings(2469, "Program");
    s.BlanketHeaderVisible(0) = 0;
    // Entry 12 is filled before the reset to show that ResetBlanket leaves it alone, while the
    // visibility flag of entry 0 goes from 0 back to 1.
    s.BlanketOriginal(12) = "value kept";
    s.ResetBlanket();
    EXPECT_EQ(s.BlanketOriginal(0), "Project");
    EXPECT_EQ(s.BlanketOriginal(12), "value kept");
    EXPECT_EQ(s.BlanketHeaderVisible(0), 1);
    EXPECT_EQ(s.BlanketHeader(0), "Program");
    EXPECT_EQ(s.BlanketHeader(3), "Project");
    EXPECT_EQ(s.BlanketHeaderMLine(5), 1);
    EXPECT_EQ(s.Standard_Header(4), "Project");
    EXPECT_EQ(s.Standard_Header(15), "Std hd 15");
}

TEST_F(HeaderSettingsTest, HeaderFilesRoundTripThroughTheSettings) {
    qel::ProgramSettings &s = settings();
    s.ResetBlanket();
    s.BlanketHeader(7) = "Cell seven";
    s.BlanketHeaderIndex(7, 2) = -4;
    s.BlanketOriginal(21) = "Last value";
    s.BlanketOriginalLog(21) = 1;
    const std::string file = (root.path() / "a.qelhead").string();
    ASSERT_TRUE(s.StoreHeader(file, 1));

    // The stored entries are overwritten first, so the checks after LoadHeader pass only if the
    // values come from the file.
    s.BlanketHeader(7) = "changed";
    s.BlanketHeaderIndex(7, 2) = 0;
    s.BlanketOriginal(21).clear();
    s.BlanketOriginalLog(21) = 0;
    s.LoadHeader(file, 1);
    EXPECT_EQ(s.BlanketHeader(7), "Cell seven");
    EXPECT_EQ(s.BlanketHeaderIndex(7, 2), -4);
    EXPECT_EQ(s.BlanketOriginal(21), "Last value");
    EXPECT_EQ(s.BlanketOriginalLog(21), 1);
}

TEST_F(HeaderSettingsTest, FailuresReachTheCallerAndChangeNothing) {
    qel::ProgramSettings &s = settings();
    s.ResetBlanket();
    EXPECT_FALSE(s.StoreHeader((root.path() / "missing" / "a.qelhead").string(), 0));

    // Two lines are too few for a header file, so LoadHeader throws; header 1 must still read
    // "mine" afterwards.
    qeltest::writeAll(root.path() / "short.qelhead", "a\r\nb\r\n");
    s.BlanketHeader(1) = "mine";
    EXPECT_THROW(s.LoadHeader((root.path() / "short.qelhead").string(), 0), plat::ReadError);
    EXPECT_EQ(s.BlanketHeader(1), "mine");
}

} // namespace
