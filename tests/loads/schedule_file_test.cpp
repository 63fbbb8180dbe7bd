/*
 * Checks the byte layout of a stored schedule, its round trip through a real file, and the reasons
 * given for refusing damaged bytes. A file holds the template name in two-byte characters with a
 * zero end code, a two-byte count of switch points, and then the points as pairs of floats. The
 * points include the midnight and end-of-day rows, so a count of n is followed by n + 2 pairs.
 * Reading yields a separate result that has to be taken over into a schedule.
 */
#include "common/string_field.h"
#include "loads/schedule_file.h"
#include "platform/binary_io.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

using qel::ScheduleFileProblem;
using qel::Shema;

// Two switch points need four rows, because Ntal leaves out the midnight row and the row at 1440.
Shema twoPoints() {
    Shema s;
    s.Ntal = 2;
    const float rows[4][2] = {{0, 0.5f}, {480, 2}, {1080, 0.5f}, {1440, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        s.Mat(i, 0) = rows[i][0];
        s.Mat(i, 1) = rows[i][1];
    }
    return s;
}

TEST(ScheduleFile, LayoutAndRoundTrip) {
    qeltest::TempDir dir;
    const auto file = dir / "office.bsm";
    Shema s = twoPoints();
    s.Namn = "not stored";
    ASSERT_TRUE(qel::writeScheduleFile(file, "Kontor", s));
    const std::string bytes = qeltest::readAll(file);
    // Six letters and the end code take 2 * 7 bytes, the count 2, and four pairs of 4-byte floats
    // 32, 48 in all.
    EXPECT_EQ(bytes.size(), 2u * 7 + 2 + 8 * 4);
    // The explicit length keeps the embedded zero byte, at which a plain literal conversion would
    // stop.
    EXPECT_EQ(bytes.substr(0, 2), std::string("K\0", 2));
    EXPECT_EQ(bytes.substr(12, 4), std::string("\0\0\2\0", 4)); // end code, then the count 2

    const qel::ScheduleFileRead r = qel::readScheduleFile(file);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.file.templateName, "Kontor");
    Shema back;
    back.Namn = "mine";
    back.VagHel = 3;
    qel::takeScheduleFile(back, r.file);
    EXPECT_EQ(back.Ntal, 2);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(back.Mat(i, 0), s.Mat(i, 0));
        EXPECT_EQ(back.Mat(i, 1), s.Mat(i, 1));
    }
    EXPECT_EQ(back.Namn, "mine"); // the file carries the points only
    EXPECT_EQ(back.VagHel, 3);
}

TEST(ScheduleFile, NoSwitchPointsAndNoTemplateName) {
    Shema s;
    const std::string bytes = qel::scheduleFileBytes("", s);
    EXPECT_EQ(bytes.size(), 2u + 2 + 16); // a single end code, the count, two points
    const qel::ScheduleFileRead r = qel::parseScheduleFile(bytes);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.file.count, 0);
    ASSERT_EQ(r.file.points.size(), 2u);
    EXPECT_EQ(r.file.points[1].first, 1440);
}

TEST(ScheduleFile, BadFilesAreRefusedWithTheirReason) {
    const std::string good = qel::scheduleFileBytes("A", twoPoints());
    // The name "A" fills bytes 0 and 1 and its end code bytes 2 and 3, so the count lies at 4 and
    // 5, low byte first.
    auto withCount = [&](std::int16_t count) {
        std::string b = good;
        b[4] = static_cast<char>(count & 0xFF);
        b[5] = static_cast<char>((count >> 8) & 0xFF);
        return b;
    };
    // The good file has 38 bytes. Cutting it to 5 splits the count and cutting it to 4 removes it.
    // A count of 3 is in range but needs five points, 40 bytes, where 32 follow.
    const std::pair<std::string, ScheduleFileProblem> cases[] = {
        {good.substr(0, good.size() - 1), ScheduleFileProblem::Truncated},
        {good.substr(0, 5), ScheduleFileProblem::Truncated},
        {good.substr(0, 4), ScheduleFileProblem::Truncated},
        {std::string(), ScheduleFileProblem::Truncated},
        {withCount(100), ScheduleFileProblem::BadCount},
        {withCount(-1), ScheduleFileProblem::BadCount},
        {withCount(3), ScheduleFileProblem::Truncated},
    };
    for (const auto &[bytes, problem] : cases) {
        const qel::ScheduleFileRead r = qel::parseScheduleFile(bytes);
        EXPECT_EQ(r.problem, problem) << bytes.size();
    }
    EXPECT_TRUE(qel::parseScheduleFile(withCount(1)).ok()); // a shorter count leaves bytes over: read

    qeltest::TempDir dir;
    // A file that cannot be opened has its own reason, distinct from those for bad contents.
    EXPECT_EQ(qel::readScheduleFile(dir / "missing.bsm").problem, ScheduleFileProblem::Unreadable);
}

} // namespace
