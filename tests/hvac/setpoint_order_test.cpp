// The order check of the indoor temperature requirements, answered through a scripted prompt.
#include "hvac/setpoint_order.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace qel;

// The fake locale fixes the number format and returns a label as "#" and its number, so the
// expected texts below do not depend on the machine or on a language file.
class SetpointOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
    }
    ScopedProgramState state_;
};

// lowest, set point, highest as (day, night) texts
SetpointTexts boxes(std::string lowDay, std::string lowNight, std::string setDay, std::string setNight,
                    std::string highDay, std::string highNight) {
    // Arguments go in pairs, day before night, in the order lowest, set point, highest. Swapping
    // two of them still compiles, since all six are strings.
    return SetpointTexts{{lowDay, lowNight}, {setDay, setNight}, {highDay, highNight}};
}

struct Case {
    const char *what;
    SetpointTexts before;
    bool bySetpoint;
    // One entry per question, in the order asked; nullopt stands for closing the question without
    // an answer.
    std::vector<std::optional<std::string>> answers;
    // 3357 asks about lowest above highest, 3362 about set point above highest and 3366 about
    // lowest above set point.
    std::vector<int> questions; // label texts in the order asked
    bool result;
    SetpointTexts after;
};

// Answer 0 copies the upper requirement into the lower one, 1 copies the lower into the upper, 2
// swaps them and 4 declines. With 24 as lowest and 22 as highest, these leave 22/22, 24/24, 22/24
// and 24/22. The last row needs a comparison by number: as plain text "24,5" sorts before "9", and
// the conflict would go unseen.
const Case kCases[] = {
    {"in order asks nothing",
     boxes("20", "18", "24", "26", "26", "28"),
     true,
     {},
     {},
     true,
     boxes("20", "18", "24", "26", "26", "28")},
    {"day low above high, copy high into low",
     boxes("24", "18", "999", "999", "22", "999"),
     false,
     {"0"},
     {3357},
     true,
     boxes("22", "18", "999", "999", "22", "999")},
    {"day low above high, copy low into high",
     boxes("24", "18", "999", "999", "22", "999"),
     false,
     {"1"},
     {3357},
     true,
     boxes("24", "18", "999", "999", "24", "999")},
    {"day low above high, swap",
     boxes("24", "18", "999", "999", "22", "999"),
     false,
     {"2"},
     {3357},
     true,
     boxes("22", "18", "999", "999", "24", "999")},
    {"decline changes nothing",
     boxes("24", "18", "999", "999", "22", "999"),
     false,
     {"4"},
     {3357},
     false,
     boxes("24", "18", "999", "999", "22", "999")},
    {"closing the question declines",
     boxes("24", "18", "999", "999", "22", "999"),
     false,
     {std::nullopt},
     {3357},
     false,
     boxes("24", "18", "999", "999", "22", "999")},
    {"night pair mended when the day is in order",
     boxes("20", "23", "999", "999", "26", "21"),
     false,
     {"2"},
     {3357},
     true,
     boxes("20", "21", "999", "999", "26", "23")},
    // The day mend leaves the night conflict; it is asked in the same check, not left behind.
    {"night conflict after a day mend",
     boxes("24", "23", "999", "999", "22", "21"),
     false,
     {"0", "1"},
     {3357, 3357},
     true,
     boxes("22", "23", "999", "999", "22", "23")},
    {"set point above highest, then the check runs again",
     boxes("20", "18", "26", "22", "24", "28"),
     true,
     {"1"},
     {3362},
     true,
     boxes("20", "18", "26", "22", "26", "28")},
    {"day lowest mended, then the night set point",
     boxes("24", "18", "20", "26", "22", "24"),
     true,
     {"0", "0"},
     {3357, 3362},
     true,
     boxes("22", "18", "20", "24", "22", "24")},
    {"ver98 with set points at 999 asks nothing",
     boxes("22", "22", "999", "999", "24", "24"),
     false,
     {},
     {},
     true,
     boxes("22", "22", "999", "999", "24", "24")},
    {"ver98 lowest above set point",
     boxes("22", "18", "20", "999", "999", "999"),
     false,
     {"0"},
     {3366},
     true,
     boxes("20", "18", "20", "999", "999", "999")},
    {"set-point row ignored when controlled by set point",
     boxes("22", "18", "20", "999", "999", "999"),
     true,
     {},
     {},
     true,
     boxes("22", "18", "20", "999", "999", "999")},
    {"texts copied as typed, compared as numbers",
     boxes("24,5", "18", "999", "999", "9", "999"),
     false,
     {"2"},
     {3357},
     true,
     boxes("9", "18", "999", "999", "24,5", "999")},
};

TEST_F(SetpointOrderTest, MendsEveryConflictAsChosen) {
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        // A prompt per case keeps the record of questions asked apart from that of the case
        // before.
        qeltest::ScriptedPrompt prompt;
        for (const auto &a : c.answers) {
            prompt.answerInput(a);
        }
        // The scripted prompt reaches the check through the chooser alone; the services handed to
        // the check itself are built without it.
        PromptSetpointOrderChooser chooser(programServices(prompt));
        SetpointTexts t = c.before;
        // The result is false just for the two declining rows; a mended conflict counts as in
        // order.
        EXPECT_EQ(CheckSetpointOrder(t, c.bySetpoint, chooser, programServices()), c.result);
        EXPECT_EQ(t.lowest, c.after.lowest);
        EXPECT_EQ(t.setPoint, c.after.setPoint);
        EXPECT_EQ(t.highest, c.after.highest);
        // This has to stop the test on a mismatch, because the loop below indexes asked() by the
        // expected count.
        ASSERT_EQ(prompt.asked().size(), c.questions.size());
        for (std::size_t i = 0; i < c.questions.size(); ++i) {
            // rfind with position 0 can match at the start only, so this tests that the question
            // begins with the expected label and ignores the choices after it.
            EXPECT_EQ(prompt.asked()[i].text.rfind("#" + std::to_string(c.questions[i]), 0), 0u)
                << prompt.asked()[i].text;
        }
    }
}

TEST_F(SetpointOrderTest, QuestionListsTheThreeMendsAndTheDecline) {
    qeltest::ScriptedPrompt prompt;
    prompt.answerInput("4");
    PromptSetpointOrderChooser chooser(programServices(prompt));
    // The day set point 27 lies above the highest 24, while the night texts are in order, so
    // exactly one question is due.
    SetpointTexts t = boxes("20", "18", "27", "18", "24", "24");
    EXPECT_FALSE(CheckSetpointOrder(t, true, chooser, programServices()));
    ASSERT_EQ(prompt.asked().size(), 1u);
    // The choice numbers skip 3: declining is 4, and the answers scripted in the table rely on
    // that.
    EXPECT_EQ(prompt.asked()[0].text, "#3362\r\n0: #3363\r\n1: #3364\r\n2: #3365\r\n4: #3361");
}

} // namespace
