/*
 * Converts minutes of the day to clock text and back, and formats levels as text. The first
 * direction takes just a number; the other two go through the program services, so those tests set
 * up a program state and put a fake control or locale into it before calling.
 */
#include "common/helper_services.h"
#include "common/number_locale.h"
#include "loads/schedule_times.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

namespace {

TEST(ScheduleTimes, ClockTextOfMinutes) {
    // Rounding comes before the split into hours and minutes, with halves going to the even
    // neighbour: 90.5 gives 90 and 01:30, 91.5 gives 92 and 01:32. The end of the day stays 24:00.
    const std::pair<double, const char *> cases[] = {
        {0, "00:00"},    {450, "07:30"},   {1440, "24:00"},   {90.5, "01:30"}, {91.5, "01:32"},
        {59.5, "01:00"}, {119.7, "02:00"}, {1439.6, "24:00"}, {59.4, "00:59"}, {1085, "18:05"},
    };
    for (auto [minutes, text] : cases)
        EXPECT_EQ(qel::Klockslag(minutes), text) << minutes;
}

TEST(ScheduleTimes, TypedClockTextToMinutes) {
    qel::ScopedProgramState state;
    auto control = std::make_shared<qeltest::RecordingControl>();
    qel::helperServices().control = control;
    const std::vector<unsigned> &beeps = control->beeps;
    // Text without a colon is hours, so 7,5 is 7.5 × 60 = 450. Minutes after a colon may pass 59,
    // and in 1:2:3 the third part is dropped: 60 + 2.
    const std::pair<const char *, int> cases[] = {
        {"7", 420},      {"7,5", 450}, {"7.5", 450}, {"7:30", 450}, {":90", 90}, {"7:", 420},   {"", 0},
        {"24:00", 1440}, {"abc", 0},   {":0.5", 0},  {":1.5", 2},   {"-1", -60}, {"1:2:3", 62},
    };
    for (auto [text, minutes] : cases)
        EXPECT_EQ(qel::Klockslag_till_minuter(text, qel::programServices()), minutes) << text;
    EXPECT_EQ(beeps.size(), 0u);
    EXPECT_EQ(qel::Klockslag_till_minuter("600", qel::programServices()), 0); // 36000 minutes do not fit
    EXPECT_EQ(beeps.size(), 1u);
}

TEST(ScheduleTimes, LevelTexts) {
    qel::ScopedProgramState state;
    qel::helperServices().texts = std::make_shared<qeltest::FakeLocale>(qel::NumberFormat{",", " "});
    EXPECT_EQ(qel::Format_Level(2.004, "0.00", qel::programServices()), "2");
    EXPECT_EQ(qel::Format_Level(0.5, "0.00", qel::programServices()), "0,50");
    EXPECT_EQ(qel::Format_Level(5.5, "00.00", qel::programServices()), "05,50");
    EXPECT_EQ(qel::Format_Level(12, "0.00", qel::programServices()), "12");
    EXPECT_EQ(qel::Format_Level(1.995, "0.00", qel::programServices()),
              "2,00"); // only a value just above a whole number drops them
    const std::string small = qel::Format_Level(0.0123, "0.00", qel::programServices());
    EXPECT_NE(small.find('E'), std::string::npos) << small;
    EXPECT_EQ(small.find('.'), std::string::npos) << small;
}

} // namespace
