#pragma once
// One hourly climate file of the 2016 standard-climate set: hours per temperature class for the day and
// the night part and five temperature levels (the hourly temperature and four smoothed ones), the
// day-part means and extremes, and the sums of two solar-radiation columns.
#include "climate/climate_tables.h"

#include <cstdint>
#include <string>

namespace qel {

class ClimateHost;

class SVEBY16_ClimateClass {
public:
    explicit SVEBY16_ClimateClass(ClimateHost &host);

    // Mean temperature of day part DT (1 day, 2 night) of the last file, °C; vb::SubscriptOutOfRange
    // for another DT.
    float AverageTemp(int DT) const;
    float Temp(int, int, int) const { return 0; }
    // Sum of radiation column Ty (1 field 10, 2 field 11) of the last file; vb::SubscriptOutOfRange
    // for another Ty.
    float STRL(int Ty) const;

    // Reads an hourly file whose decimal sign is NSP and writes the nine day-part statistics into
    // target. A missing file shows "Cant find climatefile " and returns with everything at its reset
    // values. A damaged file throws (vb::RuntimeError or plat::ReadError) naming the file and line;
    // target is then left alone.
    void ReadHourFile(const std::string &FullFileName, const std::string &NSP, DayPartTemperatures &target);

    // Reads a site's hourly file and puts its level hours into tables.TempLevelHours and its copy, then
    // reads the statistics file beside it (".csv" replaced by ".sta") into tables. A file that gives no
    // hours throws naming the file.
    void SetTempDuration_FromFile(const std::string &FullFileName, ClimateTables &tables,
                                  DayPartTemperatures &target);

    // Day and night hours of level k (1..5) in class c.
    std::int32_t dayHours(int c, int k) const { return LevelClassHours.at(c).at(k).day; }
    std::int32_t nightHours(int c, int k) const { return LevelClassHours.at(c).at(k).night; }
    float levelTemperature(int k) const { return LevelTemperature.at(k); }

private:
    struct Counts {
        std::int32_t day = 0;
        std::int32_t night = 0;
    };
    ClimateHost &host_;
    vb::OffsetArray<float, 1, 5> LevelTemperature{};
    vb::OffsetArray<float, 2, 5> LevelCoefficient{};
    ByClass<vb::OffsetArray<Counts, 1, 5>> LevelClassHours{};
    std::int32_t dayMax_ = 0, dayMin_ = 0, nightMax_ = 0, nightMin_ = 0; // tenths of a degree
    float daySum_ = 0, nightSum_ = 0;
    std::int16_t dayHours_ = 0, nightHours_ = 0;
    vb::OffsetArray<float, 1, 2> strl_{};
};

// The statistics file beside a climate file or an hourly file: three blocks of 201 lines (all hours, day
// part, night part) into the statistics tables, their column totals and the monthly shares. A missing
// file sets ClimateFileFlag to 0 and changes nothing else; a damaged file throws naming the file and line.
void ReadStatisticsFile(const std::string &FileName, ClimateTables &tables);

} // namespace qel
