/*
 * Runs the hourly climate reader and the statistics reader on small made-up files and compares the
 * results with values worked out here. ReadHourFile sorts each hour into half-degree classes from
 * -100 to 100, by day part and by five levels of smoothing, and collects extremes, means and
 * radiation sums. SetTempDuration_FromFile builds on it: it fills the climate tables from the
 * hourly file and then takes the statistics file of the same name beside it. ReadStatisticsFile is
 * also tested alone, since its rules for short, partial and damaged files need lines that a real
 * year would not give.
 */
#include "climate/sveby16_climate.h"
#include "climate_test_support.h"
#include "platform/read_error.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace climtest;

// One hour line of an hourly file: 12 fields, ";" between them, decimal comma.
std::string hourLine(int hour, const std::string &temp, const std::string &r1 = "0",
                     const std::string &r2 = "0") {
    // The hour is the fourth field, the temperature the seventh, and the two radiation values are
    // the last two.
    return "1;1;1;" + std::to_string(hour) + ";;;" + temp + ";0;;;" + r1 + ";" + r2 + "\r\n";
}

std::string commaNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    for (char &c : s)
        if (c == '.')
            c = ',';
    return s;
}

const std::string kHeader = "synthetic\r\ncolumns\r\nunits\r\n";

struct HourlyFixture : ::testing::Test {
    qeltest::TempDir dir;
    TestHost host{dir.path()};
    qel::DayPartTemperatures target;

    // Returns the full path, which the tests look for in the error messages.
    std::string write(const std::string &name, const std::string &text) {
        writeFile(dir.path() / name, text);
        return (dir.path() / name).string();
    }
};

TEST_F(HourlyFixture, ClassBoundariesAndDayParts) {
    // Each case: hour of day, temperature text; the level-1 class and whether the hour is a day hour.
    struct Case {
        int hour;
        const char *temp;
        int cls;
        bool day;
    };
    // The class is twice the temperature, rounded with halves going up: -0,25 gives floor(-0.5 +
    // 0.5) = 0, while -0,26 gives floor(-0.02) = -1. Day hours run from 8 to 17, so 7 and 18 test
    // the night side of both limits.
    const Case cases[] = {{8, "-0,25", 0, true},  {17, "-0,26", -1, true}, {7, "0,24", 0, false},
                          {18, "0,25", 1, false}, {12, "-3,5", -7, true},  {0, "49,9", 100, false}};
    for (const Case &c : cases) {
        // A second hour of the other day part, at 30 °C, so both parts have hours.
        std::string text = kHeader + hourLine(c.hour, c.temp) + hourLine(c.day ? 3 : 12, "30");
        qel::SVEBY16_ClimateClass hourly(host);
        hourly.ReadHourFile(write("a.csv", text), ",", target);
        // The extra hour at 30 °C falls in class 60, which no case uses, so a sum of 1 means that
        // the tested hour alone is in this class.
        EXPECT_EQ(hourly.dayHours(c.cls, 1) + hourly.nightHours(c.cls, 1), 1) << c.temp;
        EXPECT_EQ(hourly.dayHours(c.cls, 1), c.day ? 1 : 0) << c.temp;
    }
}

TEST_F(HourlyFixture, SmoothingStartsFromZeroAtTheFirstHour) {
    qel::SVEBY16_ClimateClass hourly(host);
    hourly.ReadHourFile(write("a.csv", kHeader + hourLine(12, "10") + hourLine(1, "0")), ",", target);
    // Level 2: 10 (1 - e^-0.069) = 0.667 °C, class 1; levels 3..5 stay in class 0.
    EXPECT_EQ(hourly.dayHours(20, 1), 1);
    EXPECT_EQ(hourly.dayHours(1, 2), 1);
    EXPECT_EQ(hourly.dayHours(0, 3), 1);
    EXPECT_EQ(hourly.dayHours(0, 4), 1);
    EXPECT_EQ(hourly.dayHours(0, 5), 1);
    // The first hour leaves level 3 at 10 (1 - e^-0.024) = 0.237 °C. The second hour, at 0 °C,
    // adds nothing and lets it decay once more by e^-0.024, to about 0.231.
    EXPECT_NEAR(hourly.levelTemperature(3), 0.237f * std::exp(-0.024f), 1e-3);
}

TEST_F(HourlyFixture, ExtremesMeansAndRadiationSums) {
    std::string text = kHeader + hourLine(9, "20,25", "1,5", "2") + hourLine(10, "-5", "1", "0") +
                       hourLine(20, "-12,3", "0,5", "0") + hourLine(21, "20,75", "0", "1");
    qel::SVEBY16_ClimateClass hourly(host);
    hourly.ReadHourFile(write("a.csv", text), ",", target);
    EXPECT_FLOAT_EQ(target.MaxTempDag, 20.2f); // 202.5 tenths round to the even 202
    // 207.5 tenths round to the even 208, so this half goes up while the day's half goes down.
    EXPECT_FLOAT_EQ(target.MaxTempNatt, 20.8f);
    EXPECT_FLOAT_EQ(target.MaxTempDygn, 20.8f);
    EXPECT_FLOAT_EQ(target.MinTempDag, -5.0f);
    EXPECT_FLOAT_EQ(target.MinTempDygn, -12.3f);
    // Index 1 is day, (20.25 - 5) / 2, and index 2 is night, (-12.3 + 20.75) / 2.
    EXPECT_FLOAT_EQ(hourly.AverageTemp(1), 7.625f);
    EXPECT_FLOAT_EQ(hourly.AverageTemp(2), 4.225f);
    // The mean of the whole day weights the parts by their 10 day and 14 night hours, not by the
    // hours in the file. A plain mean of the four lines would be 5.925 instead of about 5.642.
    EXPECT_FLOAT_EQ(target.AverageTempDygn, (14 * 4.225f + 10 * 7.625f) / 24);
    EXPECT_FLOAT_EQ(hourly.STRL(1), 3.0f);
    EXPECT_FLOAT_EQ(hourly.STRL(2), 3.0f);
    EXPECT_EQ(hourly.Temp(1, 2, 3), 0);
    EXPECT_THROW(hourly.AverageTemp(3), vb::SubscriptOutOfRange);
    EXPECT_THROW(hourly.STRL(0), vb::SubscriptOutOfRange);
}

TEST_F(HourlyFixture, DamagedFilesNameFileAndLineAndWriteNothing) {
    struct Case {
        std::string body;
        std::string expect;
    };
    // The first hour is well formed where there is one, so the error belongs to the second. The
    // temperature 50,25 gives floor(100.5 + 0.5) = 101, one class past the last.
    const Case cases[] = {
        {hourLine(9, "1") + "1;1;1;3;;;5;0;;;1\r\n", "line 5"},   // 11 fields
        {hourLine(9, "1") + "\r\n" + hourLine(2, "1"), "line 5"}, // an empty line
        {hourLine(9, "1") + hourLine(2, "50,25"), "line 5"},      // outside the class range
        {hourLine(9, "1"), "no night hours"},                     // no night hour
        {"", "no day hours"},                                     // only the header
    };
    for (const Case &c : cases) {
        // A marker value: it survives only if the reader checks the whole file before it writes to
        // the target.
        target.MaxTempDag = 99;
        std::string path = write("bad.csv", kHeader + c.body);
        qel::SVEBY16_ClimateClass hourly(host);
        try {
            hourly.ReadHourFile(path, ",", target);
            ADD_FAILURE() << "no error for " << c.expect;
        } catch (const std::exception &e) {
            std::string what = e.what();
            EXPECT_NE(what.find(path), std::string::npos) << what;
            EXPECT_NE(what.find(c.expect), std::string::npos) << what;
        }
        EXPECT_EQ(target.MaxTempDag, 99);
    }
    // The file ends within the three heading lines.
    qel::SVEBY16_ClimateClass hourly(host);
    EXPECT_THROW(hourly.ReadHourFile(write("short.csv", "one\r\ntwo\r\n"), ",", target), plat::ReadError);
}

TEST_F(HourlyFixture, MissingFileShowsMessageAndTheSiteReadingStops) {
    qel::SVEBY16_ClimateClass hourly(host);
    std::string path = (dir.path() / "none.csv").string();
    // A missing file is reported to the user and the call returns normally, with the radiation
    // sums still 0. The caller has to notice that by itself.
    hourly.ReadHourFile(path, ",", target);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Cant find climatefile " + path);
    EXPECT_EQ(hourly.STRL(1), 0);

    qel::ClimateTables tables;
    tables.TempLevelHours[1][1][0] = 5;
    qel::SVEBY16_ClimateClass site(host);
    // The site reading turns the zero radiation sum into an exception, so a missing hourly file
    // cannot pass as a climate.
    try {
        site.SetTempDuration_FromFile(path, tables, target);
        ADD_FAILURE();
    } catch (const std::exception &e) {
        EXPECT_EQ(std::string(e.what()), "File " + path + " give zero solar!");
    }
}

// A whole year: day parts hold 3650 and 5110 hours in every level, and with the statistics file beside
// it every month column adds up to the month's hours and every class's shares to 1.
TEST_F(HourlyFixture, AYearAddsUp) {
    // Index 0 is unused, so the month number is the index.
    const int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::string csv = kHeader;
    int counts[3][13][201] = {}; // block (all, day, night), column, class
    // Runs on from month to month, 0 to 364, because it is raised in the day loop and not reset.
    int doy = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= days[m]; ++d, ++doy)
            for (int h = 0; h < 24; ++h) {
                // Rounded to tenths so that the text written to the file stands for exactly the
                // temperature counted below.
                double t =
                    std::round((5 - 15 * std::cos(2 * M_PI * doy / 365.0) + 4 * std::sin(h * 0.26)) * 10) /
                    10;
                csv += hourLine(h, commaNumber(t), "3", "1");
                // The same rounding as in the reader, shifted by 100 so that class -100 becomes
                // array index 0.
                int c = static_cast<int>(std::floor(2 * t + 0.5)) + 100;
                bool day = h > 7 && h < 18;
                // Each hour counts in the block for all hours and in the one for its day part, and
                // in each of them under the year and under its month.
                for (int block : {0, day ? 1 : 2}) {
                    counts[block][0][c]++;
                    counts[block][m][c]++;
                }
            }
    std::string sta;
    for (auto &block : counts)
        for (int c = 0; c <= 200; ++c) {
            sta += std::to_string((c - 100) / 2.0);
            for (int col = 0; col <= 12; ++col)
                sta += "\t" + std::to_string(block[col][c]);
            sta += "\r\n";
        }
    // Both files share a name apart from the extension, because only the path of the hourly file
    // is passed on and the statistics file is looked for beside it.
    std::string path = write("Flen synthetic.csv", csv);
    write("Flen synthetic.sta", sta);

    qel::ClimateTables tables;
    qel::SVEBY16_ClimateClass hourly(host);
    hourly.SetTempDuration_FromFile(path, tables, target);
    // Smoothing moves hours between classes but never drops one, so every level keeps 365 · 10 day
    // hours and 365 · 14 night hours.
    for (int k = 1; k <= 5; ++k) {
        int day = 0, night = 0;
        for (int c = -100; c <= 100; ++c) {
            day += tables.TempLevelHours[1][k][c];
            night += tables.TempLevelHours[2][k][c];
            EXPECT_EQ(tables.TempLevelHoursCopy[1][k][c], tables.TempLevelHours[1][k][c]);
        }
        EXPECT_EQ(day, 3650) << k;
        EXPECT_EQ(night, 5110) << k;
    }
    // The two sides come from different files, the day block of the statistics and the hourly
    // lines, so their agreement shows that both readers use the same classes and day limits.
    for (int c = -100; c <= 100; ++c)
        EXPECT_EQ(tables.ClimateFileDayHours[0][c], tables.TempLevelHours[1][1][c]);
    EXPECT_EQ(tables.ClimateFileFlag, 1);
    // Index 101, one past the last class, holds the sum of the column.
    EXPECT_EQ(tables.ClimateFileHours[0][101], 8760);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(tables.ClimateFileHours[m][101], 24 * days[m]) << m;
    for (int c = -100; c <= 100; ++c) {
        // A class without hours gets no shares, so there is nothing to add up.
        if (tables.ClimateFileHours[0][c] == 0)
            continue;
        double sum = 0;
        for (int m = 1; m <= 12; ++m)
            sum += tables.ClimateFileTable[m][c];
        EXPECT_NEAR(sum, 1.0, 1e-5) << c;
    }
    EXPECT_FLOAT_EQ(hourly.STRL(1), 3 * 8760.0f);
}

// ---- Statistics file --------------------------------------------------------------------------------

struct StatisticsFixture : HourlyFixture {
    // Lines of the three blocks; line(c) gives the text after the label, or nothing for "c\t".
    static std::string file(const std::function<std::string(int block, int c)> &line, int lines = 603) {
        // The three blocks of 201 classes make 603 lines, numbered block · 201 + c + 101. A
        // smaller count cuts the end off.
        std::string text;
        int n = 0;
        for (int block = 0; block < 3; ++block)
            for (int c = -100; c <= 100; ++c)
                if (n++ < lines)
                    text += "L" + std::to_string(c) + line(block, c) + "\r\n";
        return text;
    }
    // Puts the whole year in class 20 of the first block and zeros everywhere else. This gives
    // each month its calendar hours, which the shares are divided by. Calling it with (1, 0) is a
    // short way to get a line of zeros.
    static std::string fullYearClass20(int block, int c) {
        if (c != 20 || block != 0)
            return "\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0";
        const int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        std::string s = "\t8760";
        for (int m = 1; m <= 12; ++m)
            s += "\t" + std::to_string(24 * days[m]);
        return s;
    }
};

TEST_F(StatisticsFixture, ColumnsFromTheFieldsAfterTheLabel) {
    qel::ClimateTables t;
    t.ClimateFileHours[7][-100] = 11; // kept: the line has only five values
    t.ClimateFileTable[4][30] = 0.5f; // kept: class 30 has no hours in the year
    // The line for class 10 ends with an extra tab, which the reader must accept.
    std::string path = write("s.sta", file([](int block, int c) -> std::string {
                                 if (c == -100 && block == 0)
                                     return "\t12.5\t13.5\t1\t2\t3";
                                 if (c == 10 && block == 0)
                                     return "\t100\t70\t0\t30\t0\t0\t0\t0\t0\t0\t0\t0\t0\t";
                                 return fullYearClass20(block, c);
                             }));
    qel::ReadStatisticsFile(path, t);
    EXPECT_EQ(t.ClimateFileFlag, 1);
    // Halves go to the even number: 12.5 becomes 12 and 13.5 becomes 14.
    EXPECT_EQ(t.ClimateFileHours[0][-100], 12);
    EXPECT_EQ(t.ClimateFileHours[1][-100], 14);
    EXPECT_EQ(t.ClimateFileHours[4][-100], 3);
    EXPECT_EQ(t.ClimateFileHours[7][-100], 11);
    EXPECT_EQ(t.ClimateFileHours[3][10], 30);
    EXPECT_EQ(t.ClimateFileHours[0][101], 12 + 100 + 8760);
    EXPECT_FLOAT_EQ(t.ClimateFileTable[4][30], 0.5f);
}

TEST_F(StatisticsFixture, MonthShareOfAFullYear) {
    qel::ClimateTables t;
    std::string path =
        write("s.sta", file([](int block, int c) -> std::string {
                  if (c == 10 && block == 0)
                      return "\t100\t70\t0\t30\t0\t0\t0\t0\t0\t0\t0\t0\t0";
                  if (c == 20 && block == 0) {
                      const int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
                      std::string s = "\t8660";
                      // Takes from January and March the 70 and 30 hours that class 10 holds, so
                      // every month still adds up to its calendar hours. The scaling is then 31 /
                      // 365 · 8760 / 744 = 1 for January, and the shares are plainly 70 / 100 and
                      // 30 / 100.
                      for (int m = 1; m <= 12; ++m)
                          s += "\t" + std::to_string(24 * days[m] - (m == 1 ? 70 : m == 3 ? 30 : 0));
                      return s;
                  }
                  return fullYearClass20(1, 0);
              }));
    qel::ReadStatisticsFile(path, t);
    EXPECT_EQ(t.ClimateFileHours[0][101], 8760);
    EXPECT_FLOAT_EQ(t.ClimateFileTable[3][10], 0.3f);
    EXPECT_FLOAT_EQ(t.ClimateFileTable[1][10], 0.7f);
}

// A file that covers only part of each month (24·m hours in month m) still spreads a class over the
// calendar: a month's share is scaled by its days in the year and by the file's hours over the month's.
TEST_F(StatisticsFixture, MonthShareOfAPartialYearFollowsTheCalendar) {
    qel::ClimateTables t;
    std::string path = write("s.sta", file([](int block, int c) -> std::string {
                                 if (c == 10 && block == 0)
                                     return "\t12\t12\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0";
                                 if (c == 20 && block == 0) {
                                     // With the 12 hours of class 10, January has 24 hours, and
                                     // the file has 24 · (1 + 2 + ... + 12) = 1872.
                                     std::string s = "\t1860\t12";
                                     for (int m = 2; m <= 12; ++m)
                                         s += "\t" + std::to_string(24 * m);
                                     return s;
                                 }
                                 return fullYearClass20(1, 0);
                             }));
    qel::ReadStatisticsFile(path, t);
    ASSERT_EQ(t.ClimateFileHours[0][101], 1872);
    EXPECT_EQ(t.ClimateFileHours[2][101], 48);
    // All of class 10 in January: 31 of 365 days, and January holds 24 of the file's 1872 hours.
    EXPECT_NEAR(t.ClimateFileTable[1][10], 31.0 / 365 * 1872 / 24, 1e-5);
    EXPECT_EQ(t.ClimateFileTable[2][10], 0.0f);
    EXPECT_NEAR(t.ClimateFileTable[2][20], 48.0 / 1860 * 28 / 365 * 1872 / 48, 1e-6);
    EXPECT_NEAR(t.ClimateFileTable[12][20], 288.0 / 1860 * 31 / 365 * 1872 / 288, 1e-6);
}

TEST_F(StatisticsFixture, DamagedFilesFailNamingTheFile) {
    // The cases are a missing last line, a count of 40000, a fourteenth value on a line, and a
    // class with an hour in the year but none in any month. The last would need a division by the
    // zero hours of January.
    const std::pair<std::string, std::string> cases[] = {
        {file(fullYearClass20, 602), "line 603"},
        {file([](int b, int c) { return c == 0 && b == 1 ? std::string("\t40000") : fullYearClass20(b, c); }),
         "line 302"},
        {file([](int b, int c) {
             return c == 0 && b == 2 ? fullYearClass20(0, 20) + "\t5\t" : fullYearClass20(b, c);
         }),
         "line 503"},
        {file([](int b, int c) { return c == 5 && b == 0 ? std::string("\t1") : fullYearClass20(1, 0); }),
         "month 1 has no hours"},
    };
    for (const auto &[text, expect] : cases) {
        qel::ClimateTables t;
        std::string path = write("bad.sta", text);
        try {
            qel::ReadStatisticsFile(path, t);
            ADD_FAILURE() << expect;
        } catch (const std::exception &e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(expect), std::string::npos) << e.what();
        }
    }
}

TEST_F(StatisticsFixture, MissingFileOnlyClearsTheFlag) {
    qel::ClimateTables t;
    t.ClimateFileFlag = 1;
    t.ClimateFileHours[2][3] = 9;
    qel::ReadStatisticsFile((dir.path() / "none.sta").string(), t);
    // No error and no message: the hours of an earlier reading stay in the tables, and the cleared
    // flag is the only sign that they do not belong to this file.
    EXPECT_EQ(t.ClimateFileFlag, 0);
    EXPECT_EQ(t.ClimateFileHours[2][3], 9);
}

} // namespace
