#pragma once
// The tables a calculation run shares with the heat supply: what the driver, the climate and the schedules
// prepare before a run (class temperatures and hours, month factors, operating periods, sun and horizon
// data) and what the supply writes for the driver and the flow calculation per unit and class. Problems
// found inside the run are counted here and reported once after it; nothing inside a run asks the user.
#include "heatsupply/offset_table.h"
#include "platform/offset_array.h"
#include "platform/zeroed_table.h"

#include <cstdint>
#include <string>

namespace qel::heat {

// Demand tables between the supply and its units, kW: (day part 1..2, kind 1..3).
using PowerTable = OffsetTable<float, Dim<1, 2>, Dim<1, 3>>;

// Directions of the sun tables: 0 horizontal, 1 south, 2 east, 3 west, 4 north; radiation 1 direct,
// 2 diffuse.
enum SunDirection : std::int16_t { kHorizontal = 0, kSouth = 1, kEast = 2, kWest = 3, kNorth = 4 };
enum RadiationKind : std::int16_t { kDirect = 1, kDiffuse = 2 };

// The two horizon calculators of the project.
enum class HorizonSource { Windows, Collectors };

// Sun and horizon data of the project, for solar collectors and solar cells.
class SolarDataSource {
public:
    virtual ~SolarDataSource() = default;
    // Irradiance per m² on a surface of the direction, for the radiation kind, on a day with the outdoor
    // temperature (°C); the solar production takes it as W/m².
    virtual float CalcSunAngleFactor(int direction, int radiation, float outdoorTemp) const = 0;
    // The flag Actual of the windows' horizon calculator: horizon shading applies only when it is 1.
    virtual std::int16_t windowHorizonActual() const = 0;
    // Horizon factor for radiation kind, direction and year period (1 above the high control temperature,
    // 2 below the low one).
    virtual float ShadingFactors(HorizonSource source, int radiationType, int direction,
                                 int yearPeriod) const = 0;
    // The low and high control temperatures (°C) of the solar-shading parameters.
    virtual float lowControlTemp() const = 0;
    virtual float highControlTemp() const = 0;
};

// Filled by the run driver, the climate and the schedules before a run.
struct HeatRunInputs {
    // Outdoor temperature of a class per day part (column 1 day, 2 night), °C.
    OffsetTable<float, Dim<0, 2>, Dim<-100, 100>> TempOfClass;
    // Hours given to a class per day part in the current pass.
    OffsetTable<float, Dim<0, 2>, Dim<-100, 100>> TempClassEnergy;
    // Class hours per day part of the climate.
    OffsetTable<float, Dim<0, 2>, Dim<-100, 100>> MonthClassHours;
    // Share of a class's energy that falls in month m (1..12).
    OffsetTable<float, Dim<0, 12>, Dim<-100, 101>> ClimateFileTable;
    // Monthly operating periods: part 0 is the whole building.
    OffsetTable<float, Dim<0, 10>, Dim<0, 12>> MonthRunFactor;
    vb::OffsetArray<std::int16_t, 0, 20> MonthRunMode{};
    // Needed as soon as the supply holds a solar collector or solar cells.
    const SolarDataSource *solar = nullptr;
};

// A table of the supply's units by class, taken zeroed from the allocator: a run writes the few units and
// classes in use, and the cells of the others cost no writes and no page faults (held in place, the table
// was written whole when its owner was made).
template <typename... Dims> class UnitClassTable {
public:
    using Table = OffsetTable<float, Dims...>;
    UnitClassTable() : table_(vb::zeroedTable<Table>()) {}

    template <std::integral... I> float &operator()(I... i) { return (*table_)(i...); }
    template <std::integral... I> const float &operator()(I... i) const { return (*table_)(i...); }
    Table &operator*() { return *table_; }
    const Table &operator*() const { return *table_; }

private:
    vb::TablePtr<Table> table_;
};

// Written by the supply for the driver and the flow calculation.
struct HeatRunOutputs {
    // Per unit and class: columns 0..2 PowerProd(1, 1..3), 3..5 PowerCons(1, 1..3), 6..8 PowerProd(2, 1..3),
    // 9..11 PowerCons(2, 1..3), kW.
    UnitClassTable<Dim<1, 25>, Dim<0, 11>, Dim<-100, 100>> UnitPowerByClass;
    // Only units 1..UnitPowerRows of UnitPowerByClass may hold what the supply wrote since the table was
    // last cleared; the others hold 0. A new table holds 0 in every cell.
    int UnitPowerRows = 0;
    // Of those units, only the classes UnitPowerFirstClass..UnitPowerLastClass may hold anything (none
    // when first > last).
    int UnitPowerFirstClass = 101;
    int UnitPowerLastClass = -101;
    // Per day part, kind, quantity (0 produced, 1 need left after the unit, 2 consumed, 3 produced per
    // consumed), unit and class.
    UnitClassTable<Dim<1, 2>, Dim<1, 3>, Dim<0, 3>, Dim<1, 25>, Dim<-100, 100>> UnitBalanceByClass;
};

// Problems met inside a run, counted without allocating and reported once afterwards.
struct HeatRunProblems {
    // A heat pump in work mode 1 with all three kinds at one level and too little compressor power: that
    // sharing is not defined, so the day part gets nothing at that level.
    std::int32_t undefinedSharing = 0;
    // A unit produced a value that is not a finite number (a division by zero in its data).
    std::int32_t notFinite = 0;
    // A solar unit while no sun data were given to the run.
    std::int32_t noSunData = 0;
    // The first unit and class of any of these.
    std::int16_t firstUnit = 0;
    std::int16_t firstClass = 0;

    void clear() { *this = HeatRunProblems(); }
    bool any() const { return undefinedSharing + notFinite + noSunData > 0; }
    void note(std::int32_t &counter, std::int16_t unit, std::int16_t cls) {
        if (!any()) {
            firstUnit = unit;
            firstClass = cls;
        }
        ++counter;
    }
    // One text for the message after the run; empty when nothing happened.
    std::string report() const;
};

struct HeatRun {
    HeatRunInputs in;
    HeatRunOutputs out;
    HeatRunProblems problems;
    // CO2 per kWh of the heat pumps' driving energy: fuel item 2 of the library, fetched by ClearEnergy so
    // that the class loop reads no text.
    float electricityCO2 = 0.0f;
    // The unit being calculated, for the problem counters.
    std::int16_t currentUnit = 0;
};

// a below the low control temperature, b above the high one (or when the two lie less than 0.1 apart),
// linear in between.
float PriceInterpolation(float x, float a, float b, float low, float high);

// The value for a compass angle from the values at 0°, 90°, 270° and 180° (in that argument order):
// 0 below 0 and above 360, linear between the quarter points.
float ValueByCompassAngle(float angle, float v0, float v90, float v270, float v180);

// y1 at or below x1, y2 at or above x2, linear in between (x1 < x2); for x1 = x2, y1 up to x1, y2 above.
float InterpolateLinearClamped(float x, float x1, float x2, float y1, float y2);
// The line through (x1, y1) and (x2, y2) at x without clamping; the mean when |x2 - x1| < 1e-12.
float InterpolateLinearEps(float x, float x1, float x2, float y1, float y2);

// The larger of two values; b when they are equal.
inline float MaxOf(float a, float b) {
    return a > b ? a : b;
}

} // namespace qel::heat
