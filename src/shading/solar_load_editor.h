#pragma once
// The solar-load distribution dialog's model: working copies of the day-share table and the storage
// factors, shown one facade direction and storage class at a time, written back only on acceptance.
#include "shading/sol_last_data.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace qel {

// The storage class the heaviness gives: 1 light below 300000, 2 normal up to 1250000, 3 heavy above.
int StorageClassOfHeaviness(float heaviness);

// The day share of the older algorithm, % (class 0..3, direction 0..5; 0 takes the horizontal value).
std::int16_t OldDayShare(int storageClass, int direction);

class SolarLoadEditor {
public:
    // Copies the live tables.
    explicit SolarLoadEditor(const SolLastData &live);

    // The ten latitude rows of the chosen direction (1..5) and class (0..3): summer direct, summer
    // diffuse, winter direct, winter diffuse.
    struct Row {
        std::int16_t summerDirect, summerDiffuse, winterDirect, winterDiffuse;
    };
    std::array<Row, 10> Rows(int direction, int storageClass) const;
    // A typed cell: the number rounded to a whole one (halves to even); vb::Overflow when it does not fit.
    void StoreCell(int kind, int season, int direction, int storageClass, int row, double value);

    float StorageFactor(int direction, int storageClass) const;
    void SetStorageFactor(int direction, int storageClass, float value);
    // The factor of the class for every direction 0..5.
    void SameForAllDirections(int storageClass, float value);

    // The older algorithm's shares in every cell of every kind, season, latitude, class and direction.
    void LoadOld();
    // The defaults.
    void Reset();
    // Writes both working copies back.
    void Accept(SolLastData &live) const;

    // The note for the class and direction.
    static std::string OldShareText(int storageClass, int direction);
    // The class the calculation uses for the direction: 0 when the internal shading weight is above 0.5.
    static int HighlightedClass(float internalShade, float heaviness);

    const SolLastData &Working() const { return work_; }

private:
    SolLastData work_;
};

// The share of the windows' solar gain per direction 1..5 (index 0 unused), from each facade's window
// area × solar factor × glass share and the roof windows' area × glass share × solar factor.
std::array<float, 6> WindowSolarShares(const std::array<std::array<float, 3>, 5> &areaFactorGlass);

// The solar energy of the warmest and of the coldest fifth of the month's hours for one direction, in the
// sun table's unit (kWh once divided by 1000): summer direct, summer diffuse, winter direct, winter
// diffuse. hours(dayPart 1..2, class -100..100) and temp(dayPart, class) are the run's month tables,
// factor(kind 1..2, T) the radiation on the direction at outdoor temperature T. From the warmest class
// down (and the coldest up) whole classes are taken until their hours pass a fifth of all hours.
std::array<double, 4> SolarEnergySums(const std::function<float(int dayPart, int tempClass)> &hours,
                                      const std::function<float(int dayPart, int tempClass)> &temp,
                                      const std::function<float(int kind, float T)> &factor);

// The dialog's hidden sun-path aid. Its declination of day n, degrees, by its own series.
float AidDeclination(std::int32_t dayNumber);
struct SunPathAidResult {
    // Per tenth of an hour 0..240: a measure of the sun's height (the sine of its altitude; 0 or less
    // below the horizon) and its azimuth (degrees from south, west positive), for the plot only.
    std::array<float, 241> height{};
    std::array<float, 241> azimuth{};
    double daySum = 0;   // the heights of the steps 8:00..18:00 above the horizon
    double nightSum = 0; // those of the other steps
};
SunPathAidResult SunPathAid(double dayNumber, double latitudeDegrees);
// The grid of daytime shares: the winter share from the summer share s with the set value A.
float WinterShareFromSummer(float A, float s);

} // namespace qel
