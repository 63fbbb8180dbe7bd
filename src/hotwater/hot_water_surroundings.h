#pragma once
// What the hot-water model reads from outside itself: the building's floor area and type from the
// project, and the climate's outdoor-temperature classes from the last calculation run. The model's
// calculation takes them as arguments, so it runs the same for the project's model, the detailed
// dialog's working copy and a test.
#include "common/number_locale.h"
#include "platform/offset_array.h"

#include <cstdint>

namespace qel {

class LocaleTexts;

// Outdoor-temperature classes: class c stands for c/2 °C.
inline constexpr int kHotWaterClassMin = -100;
inline constexpr int kHotWaterClassMax = 100;

template <typename T> using PerTempClass = vb::OffsetArray<T, kHotWaterClassMin, kHotWaterClassMax>;

// The class tables of the climate and the run that the hot-water model reads (whole-day column where the
// run keeps several). Filled by the calculation run's climate and temperature steps.
struct HotWaterClimateTables {
    PerTempClass<float> ClassShare{};           // % of the year's 8760 hours in the class
    PerTempClass<float> ClassCumulativeShare{}; // % of the year's hours at or below the class
    std::int16_t TempClassMin = 0;              // lowest class that occurs
    std::int16_t TempClassMax = 0;              // highest class that occurs
    // Hours of the day type being calculated per day part (0 whole day, 1 day, 2 night) and class.
    vb::OffsetArray<PerTempClass<float>, 0, 2> TempClassEnergy{};
    // The current month's hours per class and day part (0..2); the day parts 1 and 2 add up to the class.
    PerTempClass<vb::OffsetArray<float, 0, 2>> MonthClassHours{};
    // Indoor temperature per class, °C: column 6 day part of weekdays, 7 of holidays, 8 night part of
    // weekdays, 9 of holidays.
    PerTempClass<vb::OffsetArray<float, 0, 9>> IndoorTempTable{};

    // Whether a run has filled the year's classes: the cumulative share reaches the whole year at the top
    // class. Before that the year shares cannot be known.
    bool yearClassesKnown() const { return ClassCumulativeShare[kHotWaterClassMax] > 99.9f; }
};

struct HotWaterSurroundings {
    float Qe_Totalyta = 0;                          // heated floor area, m²
    std::int16_t BuildingType = 0;                  // BuildingInfo(0): 2 dwellings ("Bostad")
    std::int16_t ApartmentCount = 0;                // BuildingInfo(1): number of flats
    const HotWaterClimateTables *climate = nullptr; // nothing: no run has filled them
    NumberFormat format;                            // the decimal sign of the user's texts
    LocaleTexts *texts = nullptr;                   // the language of the notes; none: empty notes
};

} // namespace qel
