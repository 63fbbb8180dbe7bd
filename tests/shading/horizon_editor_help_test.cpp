/*
 * Checks the angles and texts that the horizon editor's help shows. One group covers the elevation
 * angle and its three sentences in both decimal formats, the other which explanation and picture
 * belong to a button number.
 */
#include "shading/horizon_editor_help.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qel {
namespace {

TEST(ElevationAngle, UsesTheShadingClassPiAndIsStraightUpWithoutDistance) {
    // atan(1) with 3.14 for pi: 45.0226..., not 45.
    EXPECT_NEAR(ElevationAngle(40, 0, 40), std::atan(1.0) * 180 / 3.14, 1e-12);
    EXPECT_GT(ElevationAngle(40, 0, 40), 45.02);
    EXPECT_DOUBLE_EQ(ElevationAngle(40, 0, 0), 90);
    // Distance 0 gives 90 even for an obstacle lower than the eye, so the division is never what
    // decides.
    EXPECT_DOUBLE_EQ(ElevationAngle(0, 40, 0), 90);
    EXPECT_LT(ElevationAngle(10, 20, 40), 0); // an obstacle below the eye
}

TEST(ElevationAngle, TheHelpSeesFromHalfTheBuildingItsTopAndTheGround) {
    struct Case {
        double h, b, d;
        NumberFormat format;
        std::array<std::string, 3> texts;
    };
    // The eye is at b / 2, then b, then 0. For 50, 40 and 30 that is atan(30/30), atan(10/30) and
    // atan(50/30); the last is 59.07 with 3.14 for pi and so prints 59.1, where a more exact pi
    // would give 59.0.
    const Case cases[] = {
        {40, 40, 40, {}, {"Vinkel är 26.6 grader", "Vinkel är 0.0 grader", "Vinkel är 45.0 grader"}},
        {40, 40, 0, {}, {"Vinkel är 90.0 grader", "Vinkel är 90.0 grader", "Vinkel är 90.0 grader"}},
        {50, 40, 30, {",", " "}, {"Vinkel är 45.0 grader", "Vinkel är 18.4 grader", "Vinkel är 59.1 grader"}},
    };
    for (const Case &c : cases) {
        std::array<std::string, 3> expected = c.texts;
        if (c.format.decimalSign == ",")
            for (std::string &t : expected)
                t[t.find('.')] = ',';
        EXPECT_EQ(ElevationAngleTexts(c.h, c.b, c.d, c.format), expected) << c.h << " " << c.b << " " << c.d;
    }
}

TEST(HorizonQuestionText, EachButtonItsTextAndTheTabsTheirPicture) {
    EXPECT_EQ(HorizonQuestionText(1).text, HorizonQuestionText(3).text);
    EXPECT_NE(HorizonQuestionText(0).text, HorizonQuestionText(2).text);
    EXPECT_EQ(HorizonQuestionText(7).text, HorizonQuestionText(6).text);
    EXPECT_EQ(HorizonQuestionText(8).text, HorizonQuestionText(6).text);
    EXPECT_EQ(HorizonQuestionText(6).picture, 0);
    EXPECT_EQ(HorizonQuestionText(7).picture, 1);
    EXPECT_EQ(HorizonQuestionText(8).picture, 2);
    // rfind with position 0 tests whether the text starts with these words.
    EXPECT_EQ(HorizonQuestionText(4).text.rfind("Här anges den horizontella", 0), 0u);
    EXPECT_TRUE(HorizonQuestionText(9).text.empty());
    EXPECT_TRUE(HorizonQuestionText(-1).text.empty());
}

} // namespace
} // namespace qel
