#pragma once
// The climate of the current project: which site and climate file it uses, the site data of the climate
// file's header record, the optional detailed hourly temperatures with their day averages, the day-part
// statistics of an hourly climate file, and the catalogue of the 2016 standard-climate sites. The hours
// per temperature class belong to the climate tables (climate_tables.h), not to this object.
#include "climate/climate_tables.h"
#include "common/finite_read.h"
#include "platform/zeroed_table.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class BinaryReader;
}

namespace qel {

class ClimateHost;
class SVEBY16_DataClass;

// The header record at the start of a climate file.
struct ClimateHeaderRecord {
    std::string Name;
    float Latitude = 0;           // degrees north
    float Longitude = 0;          // degrees, east negative as the files store it
    float AverageTemperature = 0; // °C
    std::string SiteName;
    std::string Description;
    float TypeCode = 0;
    float Altitude = 0; // m, -1 = not given
    float Humidity = 0; // moisture factor
    float Station = 0;
    std::int16_t SiteArea = 0;
};

// Reads the header record field by field from the reader's position; throws plat::ReadError naming
// the file when it ends early. A number that is not finite is not taken (the field keeps a new record's
// value) and is listed in rejected.
ClimateHeaderRecord readClimateHeader(plat::BinaryReader &file, RejectedValues *rejected = nullptr);

// One hour record of a detailed temperature file.
struct DetailedTempRecord {
    std::int16_t hour = 0;          // hour of day; -1 ends the data
    std::array<double, 51> temps{}; // °C for heaviness index 0..50
};

// The records of a detailed temperature file up to and including the end record. Throws
// plat::ReadError naming the file when a record is cut off or the file holds more than 8799 records. A
// temperature that is not finite is not taken (it stays 0) and is listed in rejected as
// "HourTemps(record, heaviness)", records counted from 1 as the hour table holds them.
std::vector<DetailedTempRecord> readDetailedTempFile(const std::string &path,
                                                     RejectedValues *rejected = nullptr);

class ClimateClass : public DayPartTemperatures {
public:
    // The data root of the host locates the catalogue's hourly files.
    explicit ClimateClass(ClimateHost &host);
    ~ClimateClass();
    ClimateClass(const ClimateClass &) = delete;
    ClimateClass &operator=(const ClimateClass &) = delete;

    float Fuktkompensering = 0;         // moisture compensation factor of the latent-cooling calculation
    float Latitude = 0;                 // degrees north
    float Longitude = 0;                // degrees, east negative (as the climate files store it)
    float AverageTemperature = 0;       // °C
    std::string mvarFileName = "Unset"; // climate file name without folder
    std::string FilenameFull = "Unset";
    std::string Description = "Unset";
    std::string DescriptionSmall = "Unset";
    float TypeCode = -1;
    float Altitude = -1; // m; -1 = not given
    float Humidity = -1;
    std::string mvarSiteName = "Unset";
    std::string mvarFilenameId = "Unset";
    float Station = -1;
    std::int16_t FileGeneration = -1; // naming generation of the name properties, 0 to 2
    std::int32_t SiteNr = -1;
    std::int32_t SiteNrLoaded = -1;
    std::int32_t SiteNrOld = -1;
    std::int32_t SiteNrOpt = -1;
    std::int32_t WMO = -1;
    float Years = -1;
    std::string Name = "Unset";
    std::int16_t SiteArea = 0;
    std::int32_t NrOfRead = 0;
    bool DetaljedTemp = false;
    std::int16_t DetaljedTempNr = 0;
    std::int16_t ActHeavy = -1;
    std::int16_t SVEBY16 = 0;

    SVEBY16_DataClass &D() { return *D_; }
    const SVEBY16_DataClass &D() const { return *D_; }

    // Detailed temperatures: -999 while none are loaded. Indices outside their tables raise
    // vb::SubscriptOutOfRange.
    float OutDoorTempHour(int Hour, int heavyness) const;
    float OutDoorTempHourAct(int Hour) const;
    float HourOfDay(int Hour) const;
    void setOutDoorTempHour(int Hour, int heavyness, float value);
    float OutdoorTempDay(int DayPeriod, int Daynr, int heavyness) const;
    float OutDoorTempDayAct(int DayPeriod, int Daynr) const;
    void setOutdoorTempDay(int DayPeriod, int Daynr, int heavyness, float value);

    // Name properties; their answer depends on FileGeneration.
    void setSiteName(const std::string &value) { mvarSiteName = value; }
    std::string SiteName();
    std::string FilenameId();
    void setFilenameId(const std::string &value);
    std::string Filename();
    void setFilename(const std::string &value) { mvarFileName = value; }

    // Site data: 0.3 moisture factor, then -1 shows "Unset climatefile"; 0..5 the built-in reference
    // site; other numbers the header record read from file. Always 0.
    std::int16_t LoadFromFile(plat::BinaryReader *file, std::int32_t ClimateFileNr);
    void applyHeaderRecord(const ClimateHeaderRecord &record);
    void applyReferenceSite(std::int32_t nr);

    std::int16_t MakeACopyTo(std::unique_ptr<ClimateClass> &NewCopy);

    std::int16_t SetSiteNrOpt();
    // The site number that a file name stands for; may remove leading blanks from text.
    std::int32_t CheckSiteNr(std::string &text) const;
    std::string CheckFilenameId(std::int32_t Sitenr_,
                                std::optional<std::string> Filename = std::nullopt) const;
    std::string CheckFilename(std::int32_t Sitenr_) const;
    std::string CheckFilenameFull(std::int32_t Sitenr_) const;
    std::int16_t klimatfilsnr(const std::string &) const { return 0; }

    // Reads a detailed temperature file; a missing file changes nothing. A damaged file throws
    // plat::ReadError and changes nothing either.
    void SetDetailedTemp(const std::string &Filename);
    // The tables from records already read (see readDetailedTempFile).
    void applyDetailedTemp(const std::vector<DetailedTempRecord> &records);

    float CorrSol(int Dag, int typ) const;
    void set_sveby16(std::int16_t Index, plat::BinaryReader *file);

    ClimateHost &host() const { return host_; }

private:
    static constexpr int HourRows = 8801;  // hour records 0..8800
    static constexpr int TempColumns = 52; // column -1..50
    static constexpr int DayRows = 371;    // day 0..370
    double &hourCell(int hour, int column);
    double hourCell(int hour, int column) const;
    double &dayCell(int part, int day, int column);
    double dayCell(int part, int day, int column) const;

    static constexpr size_t HourCells = static_cast<size_t>(HourRows) * TempColumns;
    static constexpr size_t DayCells = static_cast<size_t>(3) * DayRows * TempColumns;
    // Taken zeroed from the allocator: four megabytes that most projects never touch cost no writes then.
    using Cells = vb::ArrayPtr<double>;

    ClimateHost &host_;
    std::unique_ptr<SVEBY16_DataClass> D_;
    Cells HourTemps;
    Cells DayTemps;
};

// The six reference sites of the year-2000 climate set.
struct ReferenceSite {
    const char *upperName;
    const char *oldFileName;
    const char *displayName;
    const char *longName;
    const char *period;
    int descriptionText;
    float latitude;       // degrees north
    float longitude;      // degrees, east negative
    float averageTemp;    // °C
    const char *siteName; // the name the climate-file reader gives the old file
};
const ReferenceSite &referenceSite(int nr); // 0..5

} // namespace qel
