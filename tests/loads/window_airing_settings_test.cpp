// The window airing settings: what passes the checks and what is refused.
#include "loads/window_airing_settings.h"

#include <gtest/gtest.h>

namespace {

using Outcome = qel::WindowAiringSettings::Outcome;

// No program: a number beyond any number is read without asking.
const qel::UnattendedServices kNone;

// Every row starts from the same stored values, and out begins as a copy of them, so a write made
// by a refused check would show in the comparison.
TEST(WindowAiringSettingsTest, ChecksBeforeStoring) {
    struct Case {
        const char *high;
        const char *low;
        // A comma and a point both work as decimal mark. The values 0 and 1 pass, -0.1 and 1,01
        // are refused, and an empty text passes.
        std::array<const char *, 4> openings;
        Outcome outcome;
    };
    const Case cases[] = {
        {"23", "23", {"0,5", "0", "0.5", "0"}, Outcome::Stored},
        {"23", "23,5", {"0", "0", "0", "0"}, Outcome::HighBelowLow},
        {"28", "23", {"1", "0", "1,01", "0"}, Outcome::OpeningOutOfRange},
        {"28", "23", {"1", "-0.1", "1", "0"}, Outcome::OpeningOutOfRange},
        {"28", "23", {"", "1", "0", "0"}, Outcome::Stored},
    };
    qel::WindowAiringValues stored;
    stored.WinOpenTempHigh = 23;
    for (const Case &c : cases) {
        qel::WindowAiringSettings s;
        s.open(stored);
        s.TempHigh = c.high;
        s.TempLow = c.low;
        for (int i = 0; i < 4; ++i)
            s.föd[i] = c.openings[i];
        s.tmode = 1;
        qel::WindowAiringValues out = stored;
        EXPECT_EQ(s.check(out, kNone.services), c.outcome) << c.high << " " << c.low;
        if (c.outcome != Outcome::Stored) {
            EXPECT_EQ(out, stored) << "nothing of a refused entry";
        }
    }
    qel::WindowAiringSettings s;
    s.open(stored);
    s.föd = {"0,7", "0", "0,7", "0,1"};
    s.TempLow = "22";
    qel::WindowAiringValues out;
    ASSERT_EQ(s.check(out, kNone.services), Outcome::Stored);
    EXPECT_FLOAT_EQ(out.WinOpening1, 0.7f);
    // The texts and the stored openings do not run in the same order: the second text is 0, yet
    // WinOpening2 comes out as 0.7.
    EXPECT_FLOAT_EQ(out.WinOpening2, 0.7f);
    EXPECT_FLOAT_EQ(out.WinOpening4, 0.1f);
    EXPECT_FLOAT_EQ(out.WinOpenTempLow, 22);
    // The caption compares the typed low temperature with the 21 passed in: 22 lies above it and
    // is shown, while 21 equals it and gives the lowest text.
    EXPECT_EQ(s.tmode1Caption(21, "bas ", "lägsta", kNone.services), "bas 22°C");
    s.TempLow = "21";
    EXPECT_EQ(s.tmode1Caption(21, "bas ", "lägsta", kNone.services), "lägsta");
}

} // namespace
