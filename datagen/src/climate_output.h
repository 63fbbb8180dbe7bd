#pragma once
// The bytes of every kind of file the generator writes, in the layouts the program's climate readers read:
// hourly files (.csv), statistics files (.sta), climate files (.clm: header and body), old climate files
// (.klm: body only) and the three reference-climate libraries.
#include "inputs.h"
#include "weather.h"

#include "common/sun_table_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace climgen {

inline constexpr const char *kGeneratorVersion = "qel_climgen 2";

// The design-condition library's country line.
inline constexpr const char *kAshraeCountry = "Sweden (percentiles of one synthetic year, not design data)";

// One generated hourly series and what its texts say about it.
struct SiteSeries {
    std::string name;      // site name, UTF-8
    double latitude = 0;   // degrees north
    double longitude = 0;  // degrees east
    std::string weatherOf; // the site whose weather sequence it follows
    std::uint64_t seed = 0;
    Monthly targets{};       // the monthly mean temperatures it was made to have, °C
    double ghiTarget = -1;   // the annual global radiation it was made to have, kWh/m²; -1 when it follows
                             // another site's clearness
    std::vector<int> tenths; // hourly temperature, tenths of a degree
    Radiation radiation;
};

// Hourly file: three header lines, then one line per hour with decimal commas, Windows-1252, CRLF.
std::string hourlyFileBytes(const SiteSeries &s);

// Statistics file: hours per half-degree class for the year and each month; all hours, day part, night part.
std::string statisticsFileBytes(const std::vector<int> &tenths);

// The climate body: hours per class of the hourly and four smoothed temperatures, the 41 rows of extremes,
// and sun table 2 fitted to the radiation on the horizontal and the four vertical faces.
qel::SunTableFileData climateBody(const std::vector<int> &tenths, const Radiation &radiation,
                                  const SiteSun &sun);

struct ClimateHeader {
    std::string id; // the site number as text
    float latitude = 0;
    float longitudeStored = 0; // east negative
    float annualMean = 0;
    std::string name;
    std::string description;
    std::uint64_t seed = 0;
};
std::string climateHeaderBytes(const ClimateHeader &h);

// Annual mean of an hourly series, °C.
double annualMean(const std::vector<int> &tenths);

// One reference site as the libraries list it.
struct LibrarySite {
    std::string name;                   // as listed, UTF-8
    double latitude = 0, longitude = 0; // east positive
    const std::vector<int> *tenths = nullptr;
};
std::string energyLibraryBytes(const std::vector<LibrarySite> &sites);
std::string ashraeLibraryBytes(const std::vector<LibrarySite> &sites);
std::string averageYearLibraryBytes(const std::vector<LibrarySite> &sites);

// A number with a fixed count of decimals and the given decimal sign, rounded half away from zero.
std::string fixed(double value, int decimals, char sign = '.');

} // namespace climgen
