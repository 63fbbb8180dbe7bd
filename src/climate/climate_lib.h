#pragma once
// The reference-climate libraries: energy reference climates, design-condition climates and
// average-year sites, read from tab-separated text files, and the average-year temperature factors.
// The settings object owns the one instance (its Climate property); start-up loads the three files.
#include "climate/working_climate.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class LineReader;
}

namespace qel {

class ClimateHost;

// One line of the design-condition file.
class ClimateRefAshraeClass {
public:
    std::string Name;
    std::string Land; // from a type-1 line
    std::int32_t WMO = 0;
    float Latitud = 0;   // degrees
    float Longitud = 0;  // degrees
    float Elevation = 0; // m above sea level
    float STdP = 0;      // standard pressure at the station, kPa
    float Dates = 0;     // period of record

    // Index 0..50: the value, 0 when never set; any other index reads -1 and ignores writes.
    double Data(int index) const;
    void setData(int index, double value);
    bool isDataSet(int index) const;

    // One line: type 1 gives the country, type 2 a station; other types leave the record empty.
    void LoadFromLine(std::string_view line);

private:
    std::array<std::optional<double>, 51> data_{};
};

// One data line of the average-year file.
class ClimateRefAverageYearClass {
public:
    std::string Name;
    std::string NameSec;
    std::string Land;
    std::int32_t WMO = 0;
    float Latitud = 0;
    float Longitud = 0;
    float n1 = 0; // -99 marks a missing value
    float n2 = 0;
    float n = 0; // the one in use
    float Elevation = 0;

    // Index 0..50: the text of that field (empty past the last field); any other index reads "-1".
    std::string Data(int index) const;
    void setData(int index, std::string value);

    // Skips comment lines ("'" after trimming blanks) and reads the next line; at the end of the file
    // the record stays empty.
    void LoadFromFile(plat::LineReader &file);
    bool IsTheSite(std::string_view ACT_OrtID, float TestLatitud, float TestLongitud) const;

private:
    std::array<std::optional<std::string>, 51> data_{};
};

// One line of the energy file.
class ClimateRefEnergyClass {
public:
    std::string Name;
    // Index 0..20, single precision; -999 marks an empty field; any other index reads -1.
    float Data(int index) const;
    void setData(int index, double value);
    std::int16_t LoadFromLine(std::string_view line);

private:
    std::array<float, 21> data_{};
};

class ClimateLibClass {
public:
    static constexpr int Capacity = 1000;

    ClimateLibClass();
    ~ClimateLibClass();
    ClimateLibClass(const ClimateLibClass &) = delete;
    ClimateLibClass &operator=(const ClimateLibClass &) = delete;

    std::int16_t AshraeNr = 0;      // records at 0..AshraeNr-1
    std::int16_t EnergyNr = 0;      // records at 1..EnergyNr
    std::int16_t AverageYearNr = 0; // records at 0..AverageYearNr-1

    // The record in a slot, or the empty default record; an index outside 0..999 raises
    // vb::SubscriptOutOfRange.
    ClimateRefAshraeClass &Ashrae(int index);
    ClimateRefEnergyClass &Energy(int index);
    ClimateRefAverageYearClass &AverageYear(int index);

    // 1 when the file was read, 0 when no file was opened (the table then stays as it was).
    std::int16_t LoadEnergyFromFile(ClimateHost &host);
    std::int16_t LoadAshraeFromFile(ClimateHost &host);
    std::int16_t LoadAverageYearFromFile(ClimateHost &host);

    // The same, from a file already open.
    void ReadEnergy(plat::LineReader &file);
    void ReadAshrae(plat::LineReader &file);
    void ReadAverageYear(plat::LineReader &file);

    // Index of the nearest qualifying average-year record, -1 when none qualifies.
    std::int16_t Nearast_AverageYear(float TestLatitud, float TestLongitud) const;

    // All four columns of the average-year factors for the project's average-year temperature (°C),
    // from the hours of work.MonthClassHours and series 1 of work.ClimateHours.
    static void CreateTempFactor_AverageYear(float AverageYearTemp, const WorkingClimate &work,
                                             AverageYearFactorTable &AverageYearFactor);

private:
    std::vector<std::unique_ptr<ClimateRefAshraeClass>> ashrae_;
    std::vector<std::unique_ptr<ClimateRefEnergyClass>> energy_;
    std::vector<std::unique_ptr<ClimateRefAverageYearClass>> averageYear_;
    ClimateRefAshraeClass defaultAshrae_;
    ClimateRefEnergyClass defaultEnergy_;
    ClimateRefAverageYearClass defaultAverageYear_;
};

} // namespace qel
