// The schedule templates that ship with the program: each file the description lists reads as a schedule
// file and holds exactly the points the description gives, in time order over the whole day.
#include "loads/schedule_file.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include "support/source_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path folder = fs::path(QEL_SOURCE_DIR) / "data" / "Schedules";

std::vector<std::string> split(const std::string &s, char sep) {
    std::vector<std::string> parts;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, sep);)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

TEST(ShippedSchedules, EveryTemplateFileHoldsItsDescribedPoints) {
    int templates = 0;
    for (const std::string &line : plat::readTextFile(folder / "Schedule templates.txt")) {
        if (line.empty() || line[0] == '\'')
            continue;
        const auto fields = split(line, '\t');
        ASSERT_EQ(fields.size(), 3u) << line;
        const qel::ScheduleFileRead read = qel::readScheduleFile(folder / fields[0]);
        ASSERT_TRUE(read.ok()) << fields[0];
        EXPECT_EQ(read.file.templateName, fields[1]);
        const auto points = split(fields[2], ' ');
        ASSERT_EQ(read.file.points.size(), points.size()) << fields[0];
        EXPECT_EQ(read.file.count, static_cast<int>(points.size()) - 2);
        for (size_t i = 0; i < points.size(); ++i) {
            const auto [clock, level] = std::pair{points[i].substr(0, 5), std::stod(points[i].substr(6))};
            const float minutes = std::stof(clock.substr(0, 2)) * 60 + std::stof(clock.substr(3, 2));
            EXPECT_EQ(read.file.points[i].first, minutes) << fields[0] << " " << points[i];
            EXPECT_EQ(read.file.points[i].second, static_cast<float>(level)) << fields[0] << " " << points[i];
            EXPECT_GE(level, 0);
            EXPECT_LE(level, 1);
            if (i > 0) {
                EXPECT_GT(read.file.points[i].first, read.file.points[i - 1].first) << fields[0];
            }
        }
        EXPECT_EQ(read.file.points.front().first, 0);
        EXPECT_EQ(read.file.points.back().first, 1440);
        ++templates;
    }
    EXPECT_GE(templates, 3); // offices, schools and dwellings at least
}

} // namespace
