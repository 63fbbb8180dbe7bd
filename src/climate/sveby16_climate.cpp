/*
 * Turns climate text files into hours per temperature class. SetTempDuration_FromFile runs
 * ReadHourFile, copies the counts of the five levels into the shared tables and then has
 * ReadStatisticsFile load the .sta file that goes with the hourly one. ReadHourFile also serves
 * alone where only the day-part figures and radiation sums are wanted. It works on local copies
 * and takes them over at the end, whereas ReadStatisticsFile writes into the tables line by line.
 */
#include "climate/sveby16_climate.h"

#include "climate/climate_files.h"
#include "climate/climate_host.h"
#include "climate/climate_text.h"
#include "platform/text_file.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {

// A damaged line: the message names the file and the line.
[[noreturn]] void lineFault(const std::string &file, size_t line, const std::string &what) {
    throw plat::ReadError(file + ", line " + std::to_string(line) + ": " + what);
}

// The extremes (tenths of a degree), the sum and the count of the hours of one day part.
struct PartHours {
    // The starting extremes stand for -100 and 100 °C, beyond what the class check in ReadHourFile
    // accepts, so the first hour of a part replaces both.
    std::int32_t max = -1000;
    std::int32_t min = 1000;
    float sum = 0;
    std::int32_t hours = 0;
};

void countHour(PartHours &p, float T, const std::string &file, size_t lineNr, const char *part) {
    const float tenths = 10.0f * T;
    p.sum += T;
    // The count is kept in 32 bits here but stored in 16 later, so the limit is enforced while the
    // line number is still known.
    if (++p.hours > 32767)
        lineFault(file, lineNr, std::string("more than 32767 ") + part + " hours");
    if (tenths > static_cast<float>(p.max))
        p.max = vb::CLng(tenths);
    if (tenths < static_cast<float>(p.min))
        p.min = vb::CLng(tenths);
}

} // namespace

// Each level keeps exp(coefficient) of its distance to the outdoor temperature per hour. Level 2
// thus closes about 6.7 % of the gap each hour and level 5 about 0.3 %. Level 1 has no coefficient
// because it is the hourly temperature itself.
SVEBY16_ClimateClass::SVEBY16_ClimateClass(ClimateHost &host) : host_(host) {
    LevelCoefficient[2] = -0.069f;
    LevelCoefficient[3] = -0.024f;
    LevelCoefficient[4] = -0.0083f;
    LevelCoefficient[5] = -0.0029f;
}

float SVEBY16_ClimateClass::AverageTemp(int DT) const {
    // Despite their names, daySum_ and nightSum_ hold means once ReadHourFile has finished, since
    // it divides by the hours before storing them.
    if (DT == 1)
        return daySum_;
    if (DT == 2)
        return nightSum_;
    throw vb::SubscriptOutOfRange();
}

float SVEBY16_ClimateClass::STRL(int Ty) const {
    return strl_.at(Ty);
}

void SVEBY16_ClimateClass::ReadHourFile(const std::string &FullFileName, const std::string &NSP,
                                        DayPartTemperatures &target) {
    // The results of the previous file go first, so a missing or damaged file can't leave them
    // behind. LevelTemperature is not among them: a second read on the same object goes on
    // smoothing from the levels the last one ended with.
    for (auto &byLevel : LevelClassHours)
        byLevel.fill(Counts{});
    dayMax_ = nightMax_ = -1000;
    dayMin_ = nightMin_ = 1000;
    daySum_ = nightSum_ = 0;
    dayHours_ = nightHours_ = 0;
    strl_.fill(0.0f);

    auto path = climfiles::resolveNoCase(FullFileName);
    if (!path || !climfiles::existsNoCase(FullFileName)) {
        host_.message("Cant find climatefile " + FullFileName);
        return;
    }
    plat::LineReader file = plat::LineReader::open(*path, plat::kClimateFileLimit);
    for (int i = 0; i < 3; ++i) {
        if (file.atEnd())
            lineFault(FullFileName, file.lineNumber() + 1, "the file ends inside its three header lines");
        file.nextLine();
    }
    // Counts are gathered apart and taken over only when the whole file is sound.
    auto counts = LevelClassHours;
    auto levels = LevelTemperature;
    PartHours dayPart;
    PartHours nightPart;
    float strl1 = 0, strl2 = 0;
    while (!file.atEnd()) {
        // The decimal sign is replaced in the whole line before it is split, which works because
        // the fields are separated by ";". With NSP "," the field "12,5" becomes "12.5".
        std::string line = climtext::replaceAll(file.nextLine(), NSP, ".");
        const size_t lineNr = file.lineNumber();
        std::vector<std::string> fields = climtext::splitAll(line, ';');
        // The highest field used below is number 11, counted from 0, so twelve must be there.
        if (fields.size() < 12)
            lineFault(FullFileName, lineNr,
                      "an hour line needs 12 fields separated by \";\", this one has " +
                          std::to_string(fields.size()));
        double h = climtext::leadingNumber(fields[3]);
        float T = vb::toSingle(climtext::leadingNumber(fields[6]));
        float R1 = vb::toSingle(climtext::leadingNumber(fields[10]));
        float R2 = vb::toSingle(climtext::leadingNumber(fields[11]));
        levels[1] = T;
        // For whole hours this means 8 to 17, ten hours, which leaves fourteen for the night. The
        // weights of the 24-hour mean at the end rest on the same split.
        const bool day = h > 7 && h < 18;
        if (day)
            countHour(dayPart, T, FullFileName, lineNr, "day");
        else
            countHour(nightPart, T, FullFileName, lineNr, "night");
        for (int k = 1; k <= 5; ++k) {
            if (k >= 2) {
                float diff = levels[k] - T;
                // Moves the level towards T. From level 2 at 0 °C and T = 10, diff is -10 and the
                // new level is 10 - 10 * 0.933, about 0.67 °C.
                levels[k] = vb::toSingle(static_cast<double>(T) +
                                         static_cast<double>(diff) *
                                             std::exp(static_cast<double>(LevelCoefficient[k])));
            }
            // Classes are half degrees, rounded to the nearest: 20.3 °C gives floor(41.1) = 41.
            double c = std::floor(2.0 * static_cast<double>(levels[k]) + 0.5);
            // The class is used as an index from -100 to 100, so it is checked before the count is
            // touched. The negated form also catches NaN.
            if (!(c >= -100 && c <= 100))
                lineFault(FullFileName, lineNr,
                          "temperature level " + std::to_string(k) + " lies outside -50.25 to 50.25 °C");
            Counts &n = counts[static_cast<int>(c)][k];
            (day ? n.day : n.night) += 1;
        }
        strl1 += R1;
        strl2 += R2;
    }
    // Both parts need an hour because each count becomes a divisor below.
    if (dayPart.hours == 0 || nightPart.hours == 0)
        throw plat::ReadError(FullFileName + ": the file has no " + (dayPart.hours == 0 ? "day" : "night") +
                              " hours");

    // From here on the file is accepted. A throw before this point leaves the members at their
    // reset values and target untouched.
    LevelClassHours = counts;
    LevelTemperature = levels;
    dayMax_ = dayPart.max;
    dayMin_ = dayPart.min;
    nightMax_ = nightPart.max;
    nightMin_ = nightPart.min;
    dayHours_ = static_cast<std::int16_t>(dayPart.hours);
    nightHours_ = static_cast<std::int16_t>(nightPart.hours);
    daySum_ = dayPart.sum / static_cast<float>(dayPart.hours);
    nightSum_ = nightPart.sum / static_cast<float>(nightPart.hours);
    strl_[1] = strl1;
    strl_[2] = strl2;

    target.MaxTempDag = static_cast<float>(dayMax_) / 10.0f;
    target.MaxTempNatt = static_cast<float>(nightMax_) / 10.0f;
    target.MaxTempDygn = static_cast<float>(std::max(dayMax_, nightMax_)) / 10.0f;
    target.MinTempDag = static_cast<float>(dayMin_) / 10.0f;
    target.MinTempNatt = static_cast<float>(nightMin_) / 10.0f;
    target.MinTempDygn = static_cast<float>(std::min(dayMin_, nightMin_)) / 10.0f;
    target.AverageTempDag = AverageTemp(1);
    target.AverageTempNatt = AverageTemp(2);
    // Day 10 °C and night 4 °C give (14 * 4 + 10 * 10) / 24 = 6.5 °C.
    target.AverageTempDygn = vb::toSingle((14.0 * AverageTemp(2) + 10.0 * AverageTemp(1)) / 24.0);
}

void SVEBY16_ClimateClass::SetTempDuration_FromFile(const std::string &FullFileName, ClimateTables &tables,
                                                    DayPartTemperatures &target) {
    ReadHourFile(FullFileName, ",", target);
    std::int32_t dayTotal[6] = {}, nightTotal[6] = {};
    for (int c = -100; c <= 100; ++c) {
        for (int k = 1; k <= 5; ++k) {
            // The conversion to 16 bits fits, because no class can hold more hours than countHour
            // allows for the whole day part.
            std::int16_t v = vb::CInt(LevelClassHours[c][k].day);
            tables.TempLevelHours[1][k][c] = v;
            tables.TempLevelHoursCopy[1][k][c] = v;
            dayTotal[k] += v;
        }
        for (int k = 1; k <= 5; ++k) {
            std::int16_t v = vb::CInt(LevelClassHours[c][k].night);
            tables.TempLevelHours[2][k][c] = v;
            tables.TempLevelHoursCopy[2][k][c] = v;
            nightTotal[k] += v;
        }
    }
    // A missing hourly file is stopped here: ReadHourFile only shows its message and leaves the
    // counts at 0, so the totals are 0. The level hours in tables have been overwritten with zeros
    // by then.
    for (int k = 1; k <= 5; ++k)
        if (dayTotal[k] == 0 || nightTotal[k] == 0)
            throw plat::ReadError("File " + FullFileName + " give zero solar!");
    ReadStatisticsFile(climtext::replaceAll(FullFileName, ".csv", ".sta"), tables);
}

void ReadStatisticsFile(const std::string &FileName, ClimateTables &tables) {
    if (!climfiles::existsNoCase(FileName)) {
        tables.ClimateFileFlag = 0;
        return;
    }
    tables.ClimateFileFlag = 1;
    plat::LineReader file = plat::LineReader::open(*climfiles::resolveNoCase(FileName), plat::kClimateFileLimit);
    // The order of the blocks in the file: all hours, day, night.
    MonthClassTable<std::int16_t> *blocks[3] = {&tables.ClimateFileHours, &tables.ClimateFileDayHours,
                                                &tables.ClimateFileNightHours};
    std::string line; // every line through one string
    for (auto *block : blocks) {
        // A line's place decides its class; the label in front of the first tab is not compared
        // with c.
        for (int c = -100; c <= 100; ++c) {
            if (file.atEnd())
                lineFault(FileName, file.lineNumber() + 1, "the file ends before its 603 lines");
            file.nextLine(line);
            const size_t lineNr = file.lineNumber();
            auto store = [&](int col, std::string_view text) {
                if (col > 12)
                    lineFault(FileName, lineNr, "more than 13 values");
                // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. The range is checked
                // before the narrowing cast.
                double v = vb::roundHalfEven(climtext::leadingNumber(text));
                if (!(v >= -32768 && v <= 32767))
                    lineFault(FileName, lineNr, "a value outside -32768 to 32767");
                (*block)[col][c] = static_cast<std::int16_t>(v);
            };
            // The fields after the label, each up to the next tab; walked in place, not cut off the line.
            const std::string_view rest = line;
            int col = 0;
            size_t p = rest.find('\t');
            while (p != std::string_view::npos) {
                const size_t from = p + 1;
                p = rest.find('\t', from);
                // A field closed by a tab must fit the 13 columns. What follows the last tab is
                // stored only if it isn't empty and a column is left, so a line may end in a tab
                // after its 13th value.
                if (p != std::string_view::npos)
                    store(col, rest.substr(from, p - from));
                else if (col <= 12 && from < rest.size())
                    store(col, rest.substr(from));
                ++col;
            }
        }
    }
    // Slot 101, just past the highest class, takes the column total. The sum runs in 32 bits so
    // that an overflow of the 16-bit slot is seen before it is stored.
    for (int m = 0; m <= 12; ++m) {
        std::int32_t sum = 0;
        for (int c = -100; c <= 100; ++c)
            sum += tables.ClimateFileHours[m][c];
        if (sum > 32767 || sum < -32768)
            throw plat::ReadError(FileName + ": the hours of column " + std::to_string(m) +
                                  " add up to more than 32767");
        tables.ClimateFileHours[m][101] = static_cast<std::int16_t>(sum);
    }
    static constexpr int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int c = -100; c <= 100; ++c) {
        // The year's hours in the class are the divisor below, so a class without any is passed
        // over and its table entries stay as they were.
        if (tables.ClimateFileHours[0][c] <= 0)
            continue;
        for (int m = 1; m <= 12; ++m) {
            if (tables.ClimateFileHours[m][101] == 0)
                throw plat::ReadError(FileName + ": month " + std::to_string(m) +
                                      " has no hours while some class has hours in the year");
            // The month's share of the class, corrected for how much of the year the month's
            // column covers. With 10 of 40 hours and a January of 744 out of 8760 hours the
            // correction is 1 and the share 0.25; with only 372 January hours it is 2 and the
            // share 0.5.
            double v = static_cast<double>(tables.ClimateFileHours[m][c]) / tables.ClimateFileHours[0][c] *
                       days[m] / 365.0 * tables.ClimateFileHours[0][101] / tables.ClimateFileHours[m][101];
            tables.ClimateFileTable[m][c] = vb::toSingle(v);
        }
    }
}

} // namespace qel
