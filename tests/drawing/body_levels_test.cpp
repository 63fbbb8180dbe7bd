// The storey levels gathered from the bodies' ground and top heights.
#include "drawing/body_levels.h"

#include "support/scripted_prompt.h"

#include "platform/vb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace qel;
using namespace qel::drawing;

// Reads the levels through Level(i), numbered from 1 to LevelNr, so one comparison checks count,
// order and values together.
std::vector<float> levelsOf(const LevelClass &l) {
    std::vector<float> v;
    for (int i = 1; i <= static_cast<int>(l.LevelNr); ++i)
        v.push_back(l.Level(i));
    return v;
}

TEST(BodyLevels, HeightsAreAddedInOrderOnce) {
    struct Step {
        float low, high;
        std::vector<float> levels;
    };
    struct Case {
        const char *what;
        std::vector<Step> steps;
    };
    // Heights merge into a sorted list. In the second case the body from -3 to 4 puts -3 in front
    // and 4 between 0 and 6. In the last, 10.4 counts as 10: as a ground height it adds nothing
    // beside 12, and as a top it adds nothing at all.
    const std::vector<Case> cases{
        {"inserted between", {{0, 10, {0, 10}}, {0, 6, {0, 6, 10}}, {0, 10, {0, 6, 10}}}},
        {"below the first", {{0, 6, {0, 6}}, {0, 10, {0, 6, 10}}, {-3, 4, {-3, 0, 4, 6, 10}}}},
        {"low above the last adds only the top", {{0, 10, {0, 10}}, {12, 15, {0, 10, 15}}}},
        {"rounded to whole metres",
         {{0, 10, {0, 10}}, {10.4f, 12, {0, 10, 12}}, {0, 10.4f, {0, 10, 10, 12}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        qeltest::ScriptedPrompt prompt;
        LevelClass levels;
        // The steps of a case share one LevelClass, so each expected list includes what the
        // earlier steps left.
        for (const Step &s : c.steps) {
            EXPECT_TRUE(levels.AddHeight(s.low, s.high, prompt));
            EXPECT_EQ(levelsOf(levels), s.levels);
            EXPECT_FALSE(levels.Aktuell);
        }
    }
}

TEST(BodyLevels, ZeroAndNegativeHeights) {
    qeltest::ScriptedPrompt prompt;
    prompt.okBoxesAnswerThemselves();
    LevelClass levels;
    EXPECT_TRUE(levels.AddHeight(5, 5, prompt));
    // Height 0 is reported but accepted, and in an empty list both ends are stored, so 5 stands
    // twice.
    EXPECT_EQ(levelsOf(levels), (std::vector<float>{5, 5}));
    EXPECT_FALSE(levels.AddHeight(8, 6, prompt));
    EXPECT_EQ(levelsOf(levels), (std::vector<float>{5, 5}));
    ASSERT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(prompt.asked()[0].text, "En enhet med höjden 0");
    EXPECT_EQ(prompt.asked()[1].text, "Error: En enhet med negativ höjd");

    // A body that cannot be added stops the gathering before the presence table is built.
    LevelClass gathered;
    // Body 2 has its top below its ground. Body 3 would have added 20, so the list ending at 10
    // shows that the loop stopped, while the levels of body 1 stay.
    const std::vector<std::pair<float, float>> bodies{{0, 10}, {4, 2}, {0, 20}};
    gathered.SetAll(bodies, prompt);
    EXPECT_EQ(prompt.asked().back().text, "Error in creating level for cube 2");
    EXPECT_EQ(levelsOf(gathered), (std::vector<float>{0, 10}));
    EXPECT_FALSE(gathered.Aktuell);
}

TEST(BodyLevels, PresenceTableForEveryBodyOfADrawing) {
    qeltest::ScriptedPrompt prompt;
    std::vector<std::pair<float, float>> bodies(999, {0, 6});
    bodies[0] = {0, 10};
    LevelClass levels;
    levels.SetAll(bodies, prompt);
    levels.SetAll(bodies, prompt); // twice is the same as once
    EXPECT_EQ(levelsOf(levels), (std::vector<float>{0, 6, 10}));
    EXPECT_TRUE(levels.Aktuell);
    // Exist takes body and level, both from 1, and answers -1 for present. A level stands for the
    // storey above it: body 1 fills 0 to 6 and 6 to 10, body 999 only the first, and nothing
    // stands above level 3.
    EXPECT_EQ(levels.Exist(1, 1), -1);
    EXPECT_EQ(levels.Exist(1, 2), -1);
    EXPECT_EQ(levels.Exist(999, 1), -1);
    EXPECT_EQ(levels.Exist(999, 2), 0);
    EXPECT_EQ(levels.Exist(1, 3), 0);
    EXPECT_THROW(levels.Exist(1000, 1), vb::SubscriptOutOfRange);
}

} // namespace
