#include "common/file_date_stamp.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

// Runs the test in UTC, so the stamps are the hand-derived ones, and puts the zone back afterwards.
class DateStamp : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char *tz = std::getenv("TZ"))
            saved_ = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

struct StampCase {
    std::time_t t;
    const char *stamp;
};

// Seconds since 1970-01-01 00:00 UTC, counted by hand: 2000-02-29 is 11016 days on (30 years with 7 leap
// days, then 31 + 28 days), 2024-12-31 23:59:59 is one second before 20089 days.
constexpr StampCase kCases[] = {
    {0, "1970/01/01 00:00:00"},
    {951782400, "2000/02/29 00:00:00"},
    {1700000000, "2023/11/14 22:13:20"},
    {1735689599, "2024/12/31 23:59:59"},
};

TEST_F(DateStamp, WritesYearMonthDayAndTimeWithSlashesAndColons) {
    for (const StampCase &c : kCases)
        EXPECT_EQ(qel::dateStamp(c.t), c.stamp) << c.t;
}

TEST_F(DateStamp, AFilesStampIsItsLastChange) {
    qeltest::TempDir dir;
    const auto file = dir.path() / "project.qel";
    std::ofstream(file) << "x";
    for (const StampCase &c : kCases) {
        // A fraction of a second after the moment still shows that second.
        const auto moment = std::chrono::system_clock::from_time_t(c.t) + std::chrono::milliseconds(900);
        std::filesystem::last_write_time(file, std::chrono::file_clock::from_sys(moment));
        EXPECT_EQ(qel::fileDateStamp(file), c.stamp) << c.t;
    }
}

TEST_F(DateStamp, AMissingFileHasNoStamp) {
    qeltest::TempDir dir;
    EXPECT_EQ(qel::fileDateStamp(dir.path() / "none.qel"), "");
}

} // namespace
