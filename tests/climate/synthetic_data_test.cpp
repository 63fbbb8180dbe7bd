// The synthetic climate set that the build generates into bin/data: it is made again byte for byte, it meets
// the inputs it was made from, and the program's own readers read every file of it back.
#include "climate/climate_class.h"
#include "climate/climate_file_reader.h"
#include "climate/climate_globals.h"
#include "climate/climate_lib.h"
#include "climate/sveby16_climate.h"
#include "climate/sveby16_data.h"
#include "climate_test_support.h"
#include "platform/binary_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using climtest::TestHost;

// A year of 365 days, 8760 hours. The index runs from 0 while the months in the files and tables
// run from 1, so a month number m needs m - 1 here.
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The program folder of the build: the test, the generator and the data lie there.
fs::path binDir() {
    // Asks Linux for the running program's own path, so the result does not depend on the folder
    // the test is started from.
    return fs::read_symlink("/proc/self/exe").parent_path();
}
fs::path dataRoot() {
    return binDir() / "data";
}
fs::path svebyDir() {
    return dataRoot() / "Climate" / "Sveby16";
}
fs::path sourceDir() {
    return QEL_CLIMGEN_SOURCE_DIR;
}

// Splits a tab-separated table; blank lines and lines starting with # are left out. An empty last
// field yields no entry, so rows can differ in length: callers use at() for required columns,
// which throws on a short row, and check size() before an optional one.
std::vector<std::vector<std::string>> tableRows(const fs::path &file) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(qeltest::readAll(file));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        std::string f;
        while (std::getline(split, f, '\t'))
            fields.push_back(f);
        rows.push_back(fields);
    }
    return rows;
}

// Index 0 is January. A quantity without a row in the table stays 0 and is still compared with the
// hourly file.
struct SiteInput {
    std::array<double, 12> tmean{};
    std::array<double, 12> trange{};
    double ghiYear = 0;
    double design = 0;
};

// The generator's input table, read on its own.
std::map<std::string, SiteInput> readNormals() {
    std::map<std::string, SiteInput> sites;
    for (const auto &row : tableRows(sourceDir() / "datagen/inputs/climate-normals.tsv")) {
        // A site's quantities stand on rows of their own, and operator[] gathers them in one
        // entry. Columns 2 to 13 hold the months; a quantity of one value has it in column 14.
        SiteInput &s = sites[row.at(0)];
        if (row.at(1) == "tmean")
            for (size_t m = 0; m < 12; ++m)
                s.tmean[m] = std::stod(row.at(2 + m));
        else if (row.at(1) == "trange")
            for (size_t m = 0; m < 12; ++m)
                s.trange[m] = std::stod(row.at(2 + m));
        else if (row.at(1) == "ghi")
            s.ghiYear = std::stod(row.at(14));
        else if (row.at(1) == "design")
            s.design = std::stod(row.at(14));
    }
    return sites;
}

// The one-day design temperature of every catalogue site, in catalogue order: its DVUT place's value.
std::vector<double> readDesignTemperatures() {
    std::map<std::string, double> byPlace;
    std::istringstream in(qeltest::readAll(sourceDir() / "datagen/inputs/dvut-places.csv"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("Ort;", 0) == 0)
            continue;
        std::vector<std::string> f;
        std::istringstream split(line);
        std::string field;
        while (std::getline(split, field, ';'))
            f.push_back(field);
        // Keyed by the place number as text, since the site table refers to it that way; field 4
        // is the one-day value.
        byPlace[f.at(1)] = std::stod(f.at(4));
    }
    std::vector<double> design;
    // Joins on column 3 of the site table. at() throws for an unknown place, so a gap cannot
    // become a temperature of 0; site i ends up at index i - 1.
    for (const auto &row : tableRows(sourceDir() / "datagen/inputs/site-coordinates.tsv"))
        design.push_back(byPlace.at(row.at(3)));
    return design;
}

// An hourly file as its text says: the monthly means its second header line states, and per hour the
// month, hour, temperature and global radiation.
struct HourlyText {
    std::string firstLine;
    std::array<double, 12> statedMeans{};
    std::vector<int> month, hour;
    std::vector<double> temperature, global, direct, diffuse;
};

// Reads the text without the program's own reader, so that the two can be held against each other.
HourlyText parseHourly(const fs::path &file) {
    HourlyText h;
    const std::string text = qeltest::readAll(file);
    std::vector<std::string_view> lines;
    for (size_t p = 0; p < text.size();) {
        size_t e = text.find("\r\n", p);
        if (e == std::string::npos)
            e = text.size(); // a last line without CRLF
        lines.push_back(std::string_view(text).substr(p, e - p));
        p = e + 2;
    }
    h.firstLine = std::string(lines.at(0));
    const std::string head(lines.at(1));
    size_t p = head.size();
    // Takes the last twelve fields from the right: each rfind starts just before the semicolon
    // found last, and strtod stops at the next one. Commas are not replaced in this line, so its
    // means need a decimal point. Testing m-- > 0 lets the unsigned index end at 0 without
    // wrapping.
    for (size_t m = 12; m-- > 0;) {
        p = head.rfind(';', p - 1);
        h.statedMeans[m] = std::strtod(head.c_str() + p + 1, nullptr);
    }
    for (size_t i = 3; i < lines.size(); ++i) {
        std::string line(lines[i]);
        std::replace(line.begin(), line.end(), ',', '.');
        // Each pointer marks the start of a field inside line, and a conversion stops at the next
        // semicolon. An empty field reads as 0; a blank line counts as one field and is refused
        // below.
        std::vector<const char *> field{line.c_str()};
        for (size_t k = 0; k < line.size(); ++k)
            if (line[k] == ';')
                field.push_back(line.c_str() + k + 1);
        if (field.size() != 12)
            throw std::runtime_error(file.string() + ": a line without 12 fields");
        h.month.push_back(std::atoi(field[0]));
        h.hour.push_back(std::atoi(field[3]));
        h.temperature.push_back(std::strtod(field[6], nullptr));
        h.global.push_back(std::strtod(field[7], nullptr));
        h.direct.push_back(std::strtod(field[10], nullptr));
        h.diffuse.push_back(std::strtod(field[11], nullptr));
    }
    return h;
}

// Divides by the calendar's hours, not by the rows found, so missing or doubled hours distort the
// mean instead of passing unseen: January's sum is divided by 744 in any case.
std::array<double, 12> monthlyMeans(const HourlyText &h) {
    std::array<double, 12> sum{};
    for (size_t i = 0; i < h.temperature.size(); ++i)
        sum[static_cast<size_t>(h.month[i] - 1)] += h.temperature[i];
    for (size_t m = 0; m < 12; ++m)
        sum[m] /= 24.0 * kMonthDays[m];
    return sum;
}

// Needs a full year in time order, because day d is taken to be entries 24d to 24d + 23 and the
// index is not checked.
double coldestDayMean(const HourlyText &h) {
    double coldest = 1e9;
    for (size_t d = 0; d < 365; ++d) {
        double sum = 0;
        for (size_t i = 24 * d; i < 24 * d + 24; ++i)
            sum += h.temperature[i];
        coldest = std::min(coldest, sum / 24.0);
    }
    return coldest;
}

// The mean of the days' highest minus lowest hour, per month.
std::array<double, 12> meanDailyRanges(const HourlyText &h) {
    std::array<double, 12> sum{};
    for (size_t d = 0; d < 365; ++d) {
        const auto [lo, hi] = std::minmax_element(h.temperature.begin() + static_cast<long>(24 * d),
                                                  h.temperature.begin() + static_cast<long>(24 * d + 24));
        sum[static_cast<size_t>(h.month[24 * d] - 1)] += *hi - *lo;
    }
    for (size_t m = 0; m < 12; ++m)
        sum[m] /= kMonthDays[m];
    return sum;
}

std::vector<fs::path> hourlyFiles() {
    std::vector<fs::path> files;
    for (const auto &e : fs::directory_iterator(svebyDir()))
        if (e.path().extension() == ".csv")
            files.push_back(e.path());
    // A directory is listed in no fixed order; sorting makes the index of a file repeatable from
    // run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// The level-1 hours of the climate tables against the statistics tables; what differs, as text.
std::vector<std::string> countsAgainstStatistics(const qel::ClimateTables &t) {
    // Returns text instead of failing at once, so that worker threads can collect the differences
    // and the main thread can report them.
    std::vector<std::string> problems;
    // Classes are half degrees, -100 to 100 for -50 to 50 degrees. Row 0 of the statistics is the
    // whole year, where the hours must be the sum of the day and night hours.
    for (int c = -100; c <= 100; ++c)
        if (t.TempLevelHours[1][1][c] != t.ClimateFileDayHours[0][c] ||
            t.TempLevelHours[2][1][c] != t.ClimateFileNightHours[0][c] ||
            t.ClimateFileHours[0][c] != t.ClimateFileDayHours[0][c] + t.ClimateFileNightHours[0][c])
            problems.push_back("class " + std::to_string(c) + ": the hours differ from the statistics");
    // Entry 101, just past the last class, holds the month's total: 744 for January.
    for (int m = 1; m <= 12; ++m)
        if (t.ClimateFileHours[m][101] != 24 * kMonthDays[m - 1])
            problems.push_back("month " + std::to_string(m) + " does not have its calendar hours");
    // Ten day hours and fourteen night hours over 365 days give 3650 and 5110. The totals hold for
    // each of the five levels, however the hours are spread over the classes.
    for (int k = 1; k <= 5; ++k) {
        int day = 0, night = 0;
        for (int c = -100; c <= 100; ++c) {
            day += t.TempLevelHours[1][k][c];
            night += t.TempLevelHours[2][k][c];
        }
        if (day != 3650 || night != 5110)
            problems.push_back("level " + std::to_string(k) + " does not have 3650 day and 5110 night hours");
    }
    return problems;
}

void expectCountsMatchStatistics(const qel::ClimateTables &t, const std::string &what) {
    for (const std::string &p : countsAgainstStatistics(t))
        ADD_FAILURE() << what << ": " << p;
}

TEST(SyntheticClimateData, GenerationFromCleanRepeatsByteForByte) {
    qeltest::TempDir out;
    const fs::path manifest = out / "manifest.sha256";
    // The paths stand in single quotes for the shell, and both output streams go to a log that is
    // shown on failure. The sanitizer settings turn off its quarantine of freed memory and the
    // stack traces of allocations, which saves memory and time; a build without the sanitizer
    // ignores them.
    const std::string command =
        "ASAN_OPTIONS=quarantine_size_mb=0:malloc_context_size=0 '" + (binDir() / "qel_climgen").string() +
        "' --inputs '" + (sourceDir() / "datagen/inputs").string() + "' --out '" + (out / "data").string() +
        "' --manifest '" + manifest.string() + "' > '" + (out / "log").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << qeltest::readAll(out / "log");

    // This run, the build's run and the committed manifest agree on every byte of every file.
    const std::string committed = qeltest::readAll(sourceDir() / "data/Climate/manifest.sha256");
    EXPECT_EQ(qeltest::readAll(manifest), committed)
        << "the generated climate data differ from data/Climate/manifest.sha256; if the change is meant, "
           "copy the new manifest over it (see datagen/README.md)";
    // The comparison above covers only the fresh run; this call holds the files in bin/data
    // against the same committed manifest.
    const std::string verify = "'" + (binDir() / "qel_climgen").string() + "' --out '" + dataRoot().string() +
                               "' --verify '" + (sourceDir() / "data/Climate/manifest.sha256").string() +
                               "' > '" + (out / "verify").string() + "' 2>&1";
    EXPECT_EQ(std::system(verify.c_str()), 0) << qeltest::readAll(out / "verify");
}

TEST(SyntheticClimateData, DamagedInputsStopTheGeneratorWithTheFileAndWriteNothing) {
    struct Case {
        const char *file;
        std::string from, to; // the first occurrence of from is replaced by to
        const char *message;
    };
    // An empty replacement deletes the row. The line break in the weather_persistence pattern ties
    // it to the start of a row, and commenting that row out leaves the table one quantity short.
    const Case cases[] = {
        {"dvut-places.csv", "Abisko;102023;68.3557;18.8206;-24.7\n", "",
         "the place number 102023 is not in dvut-places.csv"},
        {"dvut-places.csv", "Abisko;102023;68.3557;18.8206;-24.7", "Abisko;102023;68.3557;18.8206;cold",
         "\"cold\" in column 5 is not a number"},
        {"dvut-places.csv", "Abisko;102023;68.3557;18.8206;-24.7", "Abisko;102023;68.3557;18.8206;24.7",
         "the 1-day design temperature of Abisko is out of range"},
        {"dvut-places.csv", "Abisko;102023;68.3557;18.8206;-24.7", "Abisko;102023;68.3557;18.8206",
         "a row needs place, place number, latitude, longitude and the 1-day value"},
        {"model.tsv", "\nweather_persistence\t", "\n# weather_persistence\t",
         "needs all twelve quantities once"},
        {"model.tsv", "winter_weight\t1.0", "winter_weight\tx", "\"x\" in column 2 is not a number"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // A folder per case keeps the damage from adding up and makes sure that a data folder
        // found at the end comes from this run.
        qeltest::TempDir dir;
        fs::copy(sourceDir() / "datagen/inputs", dir / "inputs");
        const fs::path file = dir / "inputs" / c.file;
        std::string text = qeltest::readAll(file);
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // the generator opens it.
        std::ofstream(file, std::ios::binary) << text;
        const std::string command = "'" + (binDir() / "qel_climgen").string() + "' --inputs '" +
                                    (dir / "inputs").string() + "' --out '" + (dir / "data").string() +
                                    "' > '" + (dir / "log").string() + "' 2>&1";
        EXPECT_NE(std::system(command.c_str()), 0);
        const std::string log = qeltest::readAll(dir / "log");
        EXPECT_NE(log.find(c.message), std::string::npos) << log;
        EXPECT_NE(log.find(c.file), std::string::npos) << log;
        // Inputs have to be checked before the first output, so not even the folder may exist.
        EXPECT_FALSE(fs::exists(dir / "data")) << "a file was written";
    }
}

TEST(SyntheticClimateData, SitesWithNormalsMeetTheirInputs) {
    // The references and every other catalogue site with normals of its own (Borlänge): the catalogue's
    // file of each is made from its own inputs.
    const auto inputs = readNormals();
    const qel::SVEBY16_DataClass catalogue(dataRoot().string());
    ASSERT_EQ(catalogue.NrOfRef, 11);
    int checked = 0, references = 0;
    for (int i = 1; i <= catalogue.NrOfSite; ++i) {
        const std::string name = catalogue.SiteName(i);
        const auto found = inputs.find(name);
        if (found == inputs.end())
            continue;
        SCOPED_TRACE(name);
        ++checked;
        // A negative number names a reference, so a site is a reference when its name is that of
        // its nearest one. The 81-10 file that SVEBY_Name gives is then read; for other sites it
        // is the one that Filename finds.
        const bool reference = name == catalogue.SiteName(-catalogue.NearestReference(i));
        references += reference;
        const SiteInput &in = found->second;
        const HourlyText h =
            parseHourly(svebyDir() / (reference ? catalogue.SVEBY_Name(i) : catalogue.Filename(i)));
        // The helpers below index whole days up to hour 8759, so a short file must stop the test
        // here.
        ASSERT_EQ(h.temperature.size(), 8760u);

        const auto means = monthlyMeans(h);
        const auto ranges = meanDailyRanges(h);
        for (size_t m = 0; m < 12; ++m) {
            EXPECT_NEAR(means[m], in.tmean[m], 0.01) << "month " << m + 1;
            EXPECT_NEAR(ranges[m], in.trange[m], 0.15) << "the mean daily range of month " << m + 1;
        }

        double global = 0;
        for (double g : h.global)
            global += g;
        EXPECT_NEAR(global / 1000.0, in.ghiYear, 0.02 * in.ghiYear);

        // The design temperature is a one-day value: the mean of the year's coldest day; the coldest
        // 0.4 % of the hours reach it too.
        EXPECT_NEAR(coldestDayMean(h), in.design, 0.1);
        // Sorted on a copy, which leaves h in time order. 0.4 % of 8760 hours is 35.04, so index
        // 35 has the 35 coldest hours in front of it.
        std::vector<double> sorted = h.temperature;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_NEAR(sorted[35], in.design, 3.0) << "the temperature exceeded during 99.6 % of the hours";
    }
    // Shows that the branch for references was taken eleven times; a reference whose name stopped
    // matching would otherwise be checked by its other file unnoticed.
    EXPECT_EQ(references, 11);
    EXPECT_EQ(checked, static_cast<int>(inputs.size()))
        << "a site with normals is missing from the catalogue";
}

TEST(SyntheticClimateData, EveryCatalogueSitesColdestDayIsNearItsOwnDesignTemperature) {
    // Each site's winter is shaped from its own one-day design temperature, not only moved from its
    // reference's by latitude. Sites that share a file (Habo and Håbo) both stay within the bound.
    const std::vector<double> design = readDesignTemperatures();
    const qel::SVEBY16_DataClass catalogue(dataRoot().string());
    ASSERT_EQ(design.size(), static_cast<size_t>(catalogue.NrOfSite));
    std::map<std::string, double> coldest; // per file
    for (int i = 1; i <= catalogue.NrOfSite; ++i) {
        const std::string file = catalogue.Filename(i);
        // Parsing a year of hours is the slow part, so sites that share a file reuse the first
        // result.
        if (!coldest.count(file))
            coldest[file] = coldestDayMean(parseHourly(svebyDir() / file));
        EXPECT_NEAR(coldest[file], design[static_cast<size_t>(i - 1)], 2.0)
            << catalogue.SiteName(i) << " (" << file << ")";
    }
}

TEST(SyntheticClimateData, WinterDaysHaveAlmostNoDailyCycle) {
    // In the dark months the daily range is weather, not a cycle tied to the clock: averaged over December
    // and January the hours of the day barely differ, and from November to January the day part (08-18) is
    // hardly warmer than the night. North of 60 degrees the bound is tighter: there is little or no sun.
    const qel::SVEBY16_DataClass catalogue(dataRoot().string());
    std::map<std::string, bool> north; // per file
    // The flag belongs to the file, not to the site: one site above 60 degrees north is enough to
    // put a shared file under the tighter bound. A file met for the first time starts as false.
    for (int i = 1; i <= catalogue.NrOfSite; ++i)
        north[catalogue.Filename(i)] = north[catalogue.Filename(i)] || catalogue.Latitude(i) > 60.0f;
    for (const auto &[file, isNorth] : north) {
        SCOPED_TRACE(file);
        const HourlyText h = parseHourly(svebyDir() / file);
        std::array<double, 24> profile{};
        std::map<int, std::array<double, 4>> parts; // month: day sum, day hours, night sum, night hours
        for (size_t i = 0; i < h.temperature.size(); ++i) {
            const int m = h.month[i];
            // December and January have 31 days each, so dividing by 62 turns the sum for a clock
            // hour into its mean.
            if (m == 12 || m == 1)
                profile[static_cast<size_t>(h.hour[i])] += h.temperature[i] / 62.0;
            if (m == 11 || m == 12 || m == 1) {
                // Hours 8 to 17 are the day part. November thus has 300 day hours and 420 night
                // hours, which is why the two sums are divided by their own counts.
                const bool day = h.hour[i] > 7 && h.hour[i] < 18;
                parts[m][day ? 0 : 2] += h.temperature[i];
                parts[m][day ? 1 : 3] += 1;
            }
        }
        const auto [lo, hi] = std::minmax_element(profile.begin(), profile.end());
        EXPECT_LE(*hi - *lo, 1.5) << "December-January: the warmest hour of the mean day above the coldest";
        for (const auto &[m, p] : parts)
            EXPECT_LE(std::fabs(p[0] / p[1] - p[2] / p[3]), isNorth ? 0.6 : 0.8)
                << "month " << m << ": the day part against the night";
    }
}

TEST(SyntheticClimateData, TheSunPeaksAtEachReferencesNoon) {
    // Local standard time is UTC+1 and hour h runs from h:00; in July the sun is about 6.3 minutes late.
    // The middle of the day's radiation is then the site's solar noon, a few minutes either side of 12:00.
    const qel::SVEBY16_DataClass catalogue(dataRoot().string());
    for (int k = 1; k <= catalogue.NrOfRef; ++k) {
        const HourlyText h = parseHourly(svebyDir() / fs::u8path(catalogue.SVEBY_Name(-k)));
        double weighted = 0, total = 0;
        for (size_t i = 0; i < h.global.size(); ++i)
            if (h.month[i] == 7) {
                // Hour h covers h:00 to h + 1:00, so its radiation is placed at the middle, h +
                // 0.5; the quotient below is the centre of July's radiation in clock hours.
                weighted += h.global[i] * (h.hour[i] + 0.5);
                total += h.global[i];
            }
        // Each degree east of 15 brings noon forward by a fifteenth of an hour. At 16.5 degrees
        // that is 12 - 0.1 + 0.105 = 12.005; the bound of 0.1 is six minutes.
        const double noon = 12.0 + (15.0 - catalogue.Longitud(-k)) / 15.0 + 6.3 / 60.0;
        EXPECT_NEAR(weighted / total, noon, 0.1) << catalogue.SiteName(-k);
    }
}

TEST(SyntheticClimateData, EveryHourlyFileReadsBackAndAgreesWithItsStatistics) {
    const auto files = hourlyFiles();
    ASSERT_EQ(files.size(), 319u); // 308 sites' own files and the 11 references' files
    struct Result {
        std::vector<std::string> problems;
        float direct = 0, diffuse = 0;
        size_t messages = 0;
    };
    // Sized before the threads start and not resized while they run, so each file's slot can be
    // written without a lock.
    std::vector<Result> results(files.size());
    // Each file on its own: the program's reader and the file's own text, in parallel to keep the
    // sanitizer build quick.
    auto check = [&](size_t i) {
        Result &r = results[i];
        // An exception that left a thread would end the whole program, so it is kept as a problem
        // of this file.
        try {
            const HourlyText h = parseHourly(files[i]);
            if (h.firstLine.rfind("Synthetic climate, not measured", 0) != 0)
                r.problems.push_back("the first line does not say it is synthetic");
            const auto means = monthlyMeans(h);
            for (size_t m = 0; m < 12; ++m)
                if (std::fabs(means[m] - h.statedMeans[m]) > 0.01)
                    r.problems.push_back("month " + std::to_string(m + 1) + " has the mean " +
                                         std::to_string(means[m]) + ", not " +
                                         std::to_string(h.statedMeans[m]));
            // Host, tables and reader are made anew for each file, so the threads share no
            // changing state through these objects.
            TestHost host(dataRoot());
            qel::ClimateTables tables;
            qel::DayPartTemperatures target;
            qel::SVEBY16_ClimateClass reader(host);
            // The references' 81-10 files are read for their hours alone; the sites' own files go
            // through the call that also loads the statistics file, which must leave the flag at
            // 1.
            if (files[i].filename().string().find("81-10") != std::string::npos) {
                reader.ReadHourFile(files[i].string(), ",", target);
            } else {
                reader.SetTempDuration_FromFile(files[i].string(), tables, target);
                if (tables.ClimateFileFlag != 1)
                    r.problems.push_back("no statistics file");
                for (const std::string &p : countsAgainstStatistics(tables))
                    r.problems.push_back(p);
            }
            r.direct = reader.STRL(1);
            r.diffuse = reader.STRL(2);
            r.messages = host.messages.size();
        } catch (const std::exception &e) {
            r.problems.push_back(e.what());
        }
    };
    // hardware_concurrency may return 0 when the number is unknown; the outer max then leaves one
    // thread, and no more than 16 are started.
    const size_t threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    // Thread t takes files t, t + threads, t + 2 x threads and so on, so no file is taken twice. t
    // is captured by value because the loop goes on changing it.
    for (size_t t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (size_t i = t; i < files.size(); i += threads)
                check(i);
        });
    // The results may be read only after the joins, and the failures are reported from this thread
    // alone.
    for (auto &t : pool)
        t.join();

    std::map<std::string, float> directSum, diffuseSum;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string name = files[i].filename().string();
        for (const std::string &p : results[i].problems)
            ADD_FAILURE() << name << ": " << p;
        EXPECT_EQ(results[i].messages, 0u) << name;
        directSum[name] = results[i].direct;
        diffuseSum[name] = results[i].diffuse;
    }

    // Radiation corrections against the reference: 1 at a reference, a few per cent elsewhere.
    const qel::SVEBY16_DataClass catalogue(dataRoot().string());
    for (int i = 1; i <= catalogue.NrOfSite; ++i) {
        const std::string own = catalogue.Filename(i), ref = catalogue.SVEBY_Name(i);
        const float direct = directSum.at(own) / directSum.at(ref);
        const float diffuse = diffuseSum.at(own) / diffuseSum.at(ref);
        // Compared exactly: a reference's own file has to give the very sums of its 81-10 file,
        // not merely close ones.
        if (catalogue.SiteName(i) == catalogue.SiteName(-catalogue.NearestReference(i))) {
            EXPECT_EQ(direct, 1.0f) << own;
            EXPECT_EQ(diffuse, 1.0f) << own;
        }
        EXPECT_GT(direct, 0.9f) << own;
        EXPECT_LT(direct, 1.1f) << own;
        EXPECT_GT(diffuse, 0.9f) << own;
        EXPECT_LT(diffuse, 1.1f) << own;
    }
}

TEST(SyntheticClimateData, EveryCatalogueSiteFindsItsOwnFile) {
    TestHost host(dataRoot());
    qel::ClimateGlobals g;
    qel::NewProjectClimate(g, host);
    EXPECT_TRUE(host.messages.empty());
    const qel::SVEBY16_DataClass &catalogue = g.ProjectClimate->D();
    EXPECT_TRUE(catalogue.MissingSites().empty());
    for (int i = 1; i <= catalogue.NrOfSite; ++i) {
        const std::string own =
            qel::SVEBY16_DataClass::RemoveSwedSign(catalogue.SiteName(i)) + " synthetic.csv";
        // Håbo shares Habo's file and the second Österåker the first one's: the search cannot tell them
        // apart.
        EXPECT_EQ(catalogue.Filename(i), own) << catalogue.SiteName(i);
        EXPECT_TRUE(fs::exists(svebyDir() / fs::u8path(catalogue.QEL_Name(i)))) << catalogue.QEL_Name(i);
        EXPECT_TRUE(fs::exists(svebyDir() / fs::u8path(catalogue.SVEBY_Name(i)))) << catalogue.SVEBY_Name(i);
    }

    // Choosing a reference site reads its monthly file and both hourly files without a word.
    for (int k = 1; k <= catalogue.NrOfRef; ++k) {
        // Only the name is right: number 1 is Abisko, so the reader has to find the reference's
        // site by its name.
        g.SvebySiteName = catalogue.SiteName(-k);
        g.SvebySiteNr = 1;
        SCOPED_TRACE(g.SvebySiteName);
        ASSERT_TRUE(qel::ReadClimateFileSveby(g, host));
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(g.SunTablesLoaded, 10);
        EXPECT_EQ(g.ClimateFileFlag, 1);
        EXPECT_EQ(g.ProjectClimate->D().RadCorrection(1), 1.0f);
        EXPECT_EQ(g.ProjectClimate->D().RadCorrection(2), 1.0f);
    }
}

TEST(SyntheticClimateData, ClimateFilesReadBackWithTheirStatistics) {
    TestHost host(dataRoot());
    qel::ClimateGlobals g;
    qel::NewProjectClimate(g, host);
    const std::pair<int, const char *> sites[] = {{37405, "Synthetic default"}, {37416, "Stockholm"}};
    for (const auto &[nr, name] : sites) {
        SCOPED_TRACE(name);
        g.ChosenSiteNr = nr;
        ASSERT_TRUE(qel::ReadClimateFile(g, host, nr));
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(g.ProjectClimate->Name, name);
        EXPECT_EQ(g.SunTablesLoaded, 10);
        EXPECT_EQ(g.ClimateFileFlag, 1);
        expectCountsMatchStatistics(g, name);
        EXPECT_NE(g.ProjectClimate->Description.find("Synthetic"), std::string::npos);
        EXPECT_NE(g.ProjectClimate->mvarSiteName.find(nr == 37405 ? "Synthetic" : "synthetic"),
                  std::string::npos);
        EXPECT_NEAR(g.ProjectClimate->Latitude, 59.283f, 1e-4);
        EXPECT_NEAR(g.ProjectClimate->Longitude, -18.04f, 1e-4); // east negative
    }

    // The references' monthly files, as the 2016 set's reading finds them by number.
    const qel::SVEBY16_DataClass &catalogue = g.ProjectClimate->D();
    for (int k = 1; k <= catalogue.NrOfRef; ++k) {
        const fs::path clm = svebyDir() / fs::u8path(catalogue.QEL_Name(-k));
        SCOPED_TRACE(clm.filename().string());
        // Header and body are read from one reader in file order. Nothing may be left after the
        // body, so a change of layout that still parses but stops short is caught by atEnd.
        plat::BinaryReader file = plat::BinaryReader::fromFile(clm);
        const qel::ClimateHeaderRecord header = qel::readClimateHeader(file);
        EXPECT_EQ(header.Name, std::to_string(catalogue.QEL_NR(-k)));
        EXPECT_EQ(header.SiteName, catalogue.SiteName(-k) + " (synthetic)");
        EXPECT_FLOAT_EQ(header.Longitude, -catalogue.Longitud(-k));
        qel::ClimateTables tables;
        int stage = 0;
        const qel::ClimateBodyResult body = qel::readClimateBody(file, tables, stage);
        EXPECT_EQ(body.X, 1111);
        EXPECT_EQ(body.Y, 2222);
        EXPECT_TRUE(file.atEnd());
        // The statistics file lies beside the monthly one with the same base name. It is read into
        // the same tables, as the check below sets the body's hours against its counts.
        fs::path sta = clm;
        sta.replace_extension(".sta");
        qel::ReadStatisticsFile(sta.string(), tables);
        expectCountsMatchStatistics(tables, clm.filename().string());
        // A heavier row never has wider extremes than a lighter one.
        for (int row = 1; row <= 40; ++row) {
            EXPECT_LE(tables.ClimateTempTable[1][row], tables.ClimateTempTable[1][row - 1]) << row;
            EXPECT_LE(tables.ClimateTempTable[2][row], tables.ClimateTempTable[2][row - 1]) << row;
            EXPECT_GE(tables.ClimateTempTable[3][row], tables.ClimateTempTable[3][row - 1]) << row;
            EXPECT_GE(tables.ClimateTempTable[4][row], tables.ClimateTempTable[4][row - 1]) << row;
        }
    }
}

TEST(SyntheticClimateData, SunTablesGiveTheYearsRadiation) {
    // A sun-table value times 0.086 is the radiation of a day-part hour at that outdoor temperature, so
    // over the day-part hours of each class the horizontal curves give the year's direct and diffuse
    // radiation of the hourly file; no curve goes below zero.
    const qel::SVEBY16_DataClass catalogue(dataRoot().string());
    for (int k = 1; k <= catalogue.NrOfRef; ++k) {
        SCOPED_TRACE(catalogue.SiteName(-k));
        plat::BinaryReader file =
            plat::BinaryReader::fromFile(svebyDir() / fs::u8path(catalogue.QEL_Name(-k)));
        // The header's content is not needed, but it has to be read so that the body starts at the
        // right place.
        qel::readClimateHeader(file);
        qel::ClimateTables t;
        int stage = 0;
        qel::readClimateBody(file, t, stage);
        const HourlyText h = parseHourly(svebyDir() / fs::u8path(catalogue.SVEBY_Name(-k)));
        for (int kind = 1; kind <= 2; ++kind) {
            // A curve is held in one item: entry -4 is the lowest temperature of the polynomial
            // and -3 the value below it, -2 the highest and -1 the value above it. Entries 0 to 4
            // are the coefficients, summed from the highest power down: with 1, 2 and 3 in entries
            // 0 to 2, zeros above them and T = 2, v runs 0, 0, 3, 8, 17.
            auto curve = [&](int b, double T) {
                const auto &item = t.SunTable[2][kind][b];
                if (T < item[-4])
                    return static_cast<double>(item[-3]);
                if (T > item[-2])
                    return static_cast<double>(item[-1]);
                double v = 0;
                for (int j = 4; j >= 0; --j)
                    v = v * T + item[j];
                return v;
            };
            // c / 2.0 turns a class into degrees, and the hours are the day part of level 1, so a
            // class without hours adds nothing.
            double fromCurve = 0;
            for (int c = -100; c <= 100; ++c)
                fromCurve += t.TempLevelHours[1][1][c] * curve(0, c / 2.0) * 0.086;
            double year = 0;
            for (double v : kind == 1 ? h.direct : h.diffuse)
                year += v;
            EXPECT_NEAR(fromCurve, year, 0.03 * year) << "kind " << kind;
            // Classes without hours are checked too, from -50 to 50 degrees, which takes in the
            // polynomial and its fixed ends; the margin of 1e-6 is for rounding.
            for (int b = 0; b <= 4; ++b)
                for (int c = -100; c <= 100; ++c)
                    ASSERT_GE(curve(b, c / 2.0), -1e-6)
                        << "kind " << kind << ", face " << b << ", class " << c;
        }
    }
}

TEST(SyntheticClimateData, OldClimateFilesAreWholeAndKeepTheirAnnualMeans) {
    TestHost host(dataRoot());
    qel::ClimateGlobals g;
    qel::NewProjectClimate(g, host);
    for (const auto &row : tableRows(sourceDir() / "datagen/inputs/old-sites.tsv")) {
        const int nr = std::stoi(row.at(0));
        SCOPED_TRACE(row.at(1));
        // The files in this table share one fixed length, so a truncated or padded one shows
        // before it is read.
        EXPECT_EQ(fs::file_size(dataRoot() / "Climate/klm" / row.at(1)), 4720u);
        g.ChosenSiteNr = nr;
        ASSERT_TRUE(qel::ReadClimateFile(g, host, nr));
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(g.SunTablesLoaded, 10);
        // The mean is rebuilt from the counts: each class adds its hours times its temperature, so
        // 10 hours in class 11 add 55 degree-hours, and day and night together make 8760 hours.
        double sum = 0;
        for (int part = 1; part <= 2; ++part)
            for (int c = -100; c <= 100; ++c)
                sum += g.TempLevelHours[part][1][c] * (c / 2.0);
        EXPECT_NEAR(sum / 8760.0, std::stod(row.at(4)), 0.05);
    }
}

TEST(SyntheticClimateData, LibrariesLoadEveryReferenceSite) {
    TestHost host(dataRoot());
    // The loaders get their file names through the host, so the entries are set before the first
    // load.
    for (const char *entry : {"Energy", "Ashrae", "AverageYear"})
        host.fileNames[entry] = std::string(entry) + "_SW.QEI";
    qel::ClimateLibClass lib;
    ASSERT_EQ(lib.LoadEnergyFromFile(host), 1);
    ASSERT_EQ(lib.LoadAshraeFromFile(host), 1);
    ASSERT_EQ(lib.LoadAverageYearFromFile(host), 1);
    EXPECT_EQ(lib.EnergyNr, 11);
    EXPECT_EQ(lib.AshraeNr, 12); // the country line and the eleven sites
    EXPECT_EQ(lib.AverageYearNr, 11);
    // The percentiles and extremes are those of one synthetic year; both libraries say so.
    EXPECT_EQ(lib.Ashrae(0).Land, "Sweden (percentiles of one synthetic year, not design data)");
    EXPECT_NE(qeltest::readAll(dataRoot() / "Climate/InfoFiles/Energy_SW.QEI").find("not design data"),
              std::string::npos);
    // The three libraries count differently: Energy starts at 1, Ashrae has the country line at 0
    // and its sites from 1, and AverageYear starts at 0, hence i - 1.
    for (int i = 1; i <= 11; ++i) {
        const qel::ClimateRefEnergyClass &e = lib.Energy(i);
        SCOPED_TRACE(e.Name);
        EXPECT_NE(e.Name.find("(synthetic)"), std::string::npos);
        EXPECT_FLOAT_EQ(e.Data(3), -999.0f);
        EXPECT_GT(e.Data(7), e.Data(2)); // highest above the annual mean, lowest below
        EXPECT_LT(e.Data(8), e.Data(2));
        const qel::ClimateRefAshraeClass &a = lib.Ashrae(i);
        EXPECT_EQ(a.Name, e.Name);
        EXPECT_LT(a.Data(8), a.Data(9)); // the 99.6 % value is colder than the 99 % one
        EXPECT_GT(a.Data(25), a.Data(27));
        EXPECT_NEAR(a.Data(46), e.Data(2), 0.051);
        EXPECT_EQ(lib.AverageYear(i - 1).Name, e.Name);
    }
    EXPECT_EQ(lib.AverageYear(lib.Nearast_AverageYear(59.3f, 18.0f)).Name, "Stockholm (synthetic)");
}

TEST(SyntheticClimateData, PositionsReproduceTheCataloguesReferences) {
    // The committed positions with the catalogue's nearest-reference rule; the two sites whose note calls
    // them an exception are served from the reference the catalogue assigns.
    const qel::SVEBY16_DataClass catalogue(dataRoot().string());
    std::vector<std::pair<float, float>> pos;
    std::vector<bool> exception;
    for (const auto &row : tableRows(sourceDir() / "datagen/inputs/site-coordinates.tsv")) {
        // Rows must follow the catalogue's order, since the index in pos stands for the site
        // number less one.
        ASSERT_EQ(row.at(1), catalogue.SiteName(static_cast<int>(pos.size()) + 1));
        pos.emplace_back(std::stof(row.at(4)), std::stof(row.at(5)));
        exception.push_back(row.size() > 6 && row[6].rfind("exception", 0) == 0);
    }
    ASSERT_EQ(pos.size(), 310u);
    std::vector<int> refSite;
    // One pass finds the references because they are numbered in the order in which their sites
    // appear; each hit moves the search on to the next name.
    for (int i = 1; i <= 310; ++i)
        if (catalogue.SiteName(i) == catalogue.SiteName(-(static_cast<int>(refSite.size()) + 1)))
            refSite.push_back(i);
    ASSERT_EQ(refSite.size(), 11u);
    int exceptions = 0;
    for (int i = 1; i <= 310; ++i) {
        int best = 1;
        float d = 0;
        for (int k = 1; k <= 11; ++k) {
            const auto &a = pos[static_cast<size_t>(i - 1)];
            const auto &r = pos[static_cast<size_t>(refSite[static_cast<size_t>(k - 1)] - 1)];
            // The distance is the sum of the two differences in degrees, not a length on the
            // ground, so a degree of longitude weighs as much as one of latitude.
            const float dk = std::fabs(a.first - r.first) + std::fabs(a.second - r.second);
            // Strictly smaller keeps the lower reference number on a tie; k == 1 sets the starting
            // value.
            if (k == 1 || dk < d) {
                best = k;
                d = dk;
            }
        }
        if (exception[static_cast<size_t>(i - 1)]) {
            ++exceptions;
            // An exception has to disagree with the rule; one that came to agree would no longer
            // need its note.
            EXPECT_NE(best, catalogue.NearestReference(i)) << catalogue.SiteName(i) << " is no exception";
        } else {
            EXPECT_EQ(best, catalogue.NearestReference(i)) << catalogue.SiteName(i);
        }
    }
    EXPECT_EQ(exceptions, 2);
}

TEST(SyntheticClimateData, CatalogueTakesTheTablesPositions) {
    // The program's catalogue and the generator's table hold the same positions; only the exceptions are
    // moved in the catalogue so that its rule serves them from their assigned reference.
    const qel::SVEBY16_DataClass catalogue(dataRoot().string());
    int moved = 0;
    for (const auto &row : tableRows(sourceDir() / "datagen/inputs/site-coordinates.tsv")) {
        const int i = std::stoi(row.at(0));
        // Read as float so that equality with the catalogue's values can be exact.
        const float lat = std::stof(row.at(4)), lon = std::stof(row.at(5));
        if (row.size() > 6 && row[6].rfind("exception", 0) == 0) {
            ++moved;
            EXPECT_TRUE(catalogue.Latitude(i) != lat || catalogue.Longitud(i) != lon) << row.at(1);
        } else {
            EXPECT_EQ(catalogue.Latitude(i), lat) << row.at(1);
            EXPECT_EQ(catalogue.Longitud(i), lon) << row.at(1);
        }
    }
    EXPECT_EQ(moved, 2);
}

TEST(SyntheticClimateData, DataFolderSaysTheClimatesAreSynthetic) {
    const std::string readme = qeltest::readAll(dataRoot() / "Climate/README.md");
    EXPECT_NE(readme.find("synthetic"), std::string::npos);
    EXPECT_NE(readme.find("not measured"), std::string::npos);
    EXPECT_NE(readme.find("real climate files"), std::string::npos);
}

} // namespace
