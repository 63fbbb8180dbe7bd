/*
 * Checks the conversion between calendar fields and time points, the settable clock used by tests,
 * the real system clock and the text forms of a date. The LocalTime fields are filled from year
 * down to millisecond, with the weekday last.
 */
#include "common/clock.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(Clock, LocalTimeRoundTrips) {
    // The weekday goes in as 0 and comes back as 3, so it is worked out from the date and not
    // carried along.
    qel::LocalTime t{2012, 2, 29, 23, 59, 58, 250, 0};
    qel::LocalTime back = qel::toLocalTime(qel::fromLocalTime(t));
    EXPECT_EQ(back.year, 2012);
    EXPECT_EQ(back.month, 2);
    EXPECT_EQ(back.day, 29);
    EXPECT_EQ(back.hour, 23);
    EXPECT_EQ(back.minute, 59);
    EXPECT_EQ(back.second, 58);
    EXPECT_EQ(back.millisecond, 250);
    EXPECT_EQ(back.weekday, 3); // a Wednesday
}

TEST(Clock, OutOfRangeFieldsCarryOver) {
    // Month 13 of 2011 becomes January 2012.
    qel::LocalTime t{2011, 13, 1, 0, 0, 0, 0, 0};
    qel::LocalTime back = qel::toLocalTime(qel::fromLocalTime(t));
    EXPECT_EQ(back.year, 2012);
    EXPECT_EQ(back.month, 1);
}

TEST(Clock, ManualClockShowsWhatIsSetAndAdvances) {
    qeltest::ManualClock clock;
    qel::LocalTime start = clock.localNow();
    EXPECT_EQ(start.year, 2012);
    EXPECT_EQ(start.month, 1);
    EXPECT_EQ(start.day, 2);
    EXPECT_EQ(start.hour, 10);
    EXPECT_EQ(start.weekday, 1); // a Monday
    // 10:00 plus 14 hours is midnight on the 3rd, and the 1500 ms split into 1 second and 500 ms.
    clock.advance(hours(14) + milliseconds(1500));
    qel::LocalTime later = clock.localNow();
    EXPECT_EQ(later.day, 3);
    EXPECT_EQ(later.hour, 0);
    EXPECT_EQ(later.second, 1);
    EXPECT_EQ(later.millisecond, 500);
}

TEST(Clock, SystemClockFollowsTheSystem) {
    // The exact time can't be known beforehand, so the reading is held between two others. Equal
    // values are allowed because the clock may not tick between calls.
    auto before = system_clock::now();
    auto now = qel::systemClock().now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, system_clock::now());
}

TEST(Clock, DateStampsPadEveryFieldInEachForm) {
    using qel::StampForm;
    // A three-digit year and one-digit fields show a missing zero at once. With fixed widths,
    // stamps of one form also sort in time order.
    const qel::LocalTime early{987, 3, 4, 5, 6, 7, 0, 0};
    const qel::LocalTime late{2026, 12, 31, 23, 59, 58, 0, 0};
    struct Case {
        StampForm form;
        const char *early;
        const char *late;
    };
    const Case cases[] = {
        {StampForm::Digits, "09870304050607", "20261231235958"},
        {StampForm::DigitsDashed, "09870304-050607", "20261231-235958"},
        {StampForm::DateTime, "0987-03-04 05:06:07", "2026-12-31 23:59:58"},
        {StampForm::SlashedDate, "0987/03/04", "2026/12/31"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(qel::DateStamp(early, c.form), c.early);
        EXPECT_EQ(qel::DateStamp(late, c.form), c.late);
    }
}

} // namespace
