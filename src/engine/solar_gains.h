#pragma once
// Solar gains through the windows. The calculation has no hour-by-hour sun: radiation on a surface is a
// curve of the outdoor temperature per direction and radiation kind (the climate's sun table). Per
// outdoor-temperature class the gains of the roof windows and of the four facades' windows, turned with
// the building, are split into the part that loads the day and the part that loads the night.
//
// Sun directions: 0 roof (horizontal), 1 south, 2 east, 3 west, 4 north. Facades: 0 south, 1 east,
// 2 west, 3 north at building angle 0 (sun direction - 1). Radiation kind 1 direct, 2 diffuse.
//
// Failures are the platform's run-time errors (vb::RuntimeError): a direction, kind, day part or class
// outside its range (vb::SubscriptOutOfRange, vb::Overflow), a zero floor area (vb::DivisionByZero), an
// overflowing or invalid value (vb::Overflow). Nothing is shown from here: the run driver catches them at
// the step boundary and reports the failed step.
#include "climate/climate_tables.h"
#include "common/bounded_array.h"
#include "engine/solar_day_shares.h"
#include "platform/offset_array.h"
#include "shading/sol_last_data.h"

#include <cstdint>

namespace qel {

struct Project;
class ShadingFactor;

// The radiation curve and what flattens it.
struct SunCurve {
    const SunTableSet &SunTable;
    std::int16_t SunTableChoice;             // 1..3, the table in use
    float ClimateMonthAverage0;              // °C: a user-made climate's average shift, else 0
    const SolLastStorageTable &SolLastArray; // moving factor (storage class 0..3, direction 0..5)
    std::int16_t SolarStorageClass;          // 1..3, from the climate step
    float ClimateTempRangeMid; // °C: mean class temperature with climate hours, from the climate step
    std::int16_t SolarLoadOn;  // switch: off leaves only the flattened curves
};

// The radiation on a surface of one direction at the outdoor temperature T (°C), in the sun table's unit
// times 0.086.
float CalcSunAngleFactor(const SunCurve &curve, int direction, int kind, float T);

// The window horizon's factors, as the solar steps read them.
struct WindowHorizon {
    std::int16_t EditData = 0; // 1: a detailed horizon is in use
    // (kind 1..2, direction 0..4, season 1 warm, 2 cold)
    BoundedArray<float, 1, 2, 0, 4, 1, 2> ShadingFactors;
};
WindowHorizon windowHorizonOf(ShadingFactor &ShadingWindow);

struct SolarGainInputs {
    const Project &p;
    SunCurve curve;
    const SolarDayShareArray &SolarDayShare; // from the day-share step
    float SolSkParA1;                        // °C: 20 % of the day hours lie below it, from the climate step
    float SolSkParB1;                        // °C: 80 %
    WindowHorizon horizon;
    std::int16_t SvebySiteNr;          // the chosen standard site; 0 none
    float RadCorrectionDirect;         // the standard site's radiation corrections, read when SvebySiteNr > 0
    float RadCorrectionDiffuse;        //
    std::int16_t ParamStudyActive = 0; // 1 while a parametric study runs
    float ParamSolarFactor = 1;        // the study's solar factor
};

// (compass 0..3 = sun direction - 1, facade 0..3): the share of the facade's windows that faces it.
using FacadeShareTable = BoundedArray<float, 0, 3, 0, 3>;
// Per class, 36 values: d + 6 q + 18 (p - 1) with direction d 0..5 (5 the sum), quantity q 0 window
// gain, 1 direct, 2 diffuse radiation after shading, day part p 1..2. Read by the solar graphs.
using SolarByDirectionTable = vb::OffsetArray<vb::OffsetArray<float, 0, 35>, -100, 100>;

// What the solar gain steps keep between calls.
struct SolarGainsKept;

struct SolarGainState {
    // Degrees, 0 <= a < 360. The project keeps the angle as typed; the run works with this one.
    float BuildingAngle = 0;
    FacadeShareTable FacadeOrientationShare;
    SolarByDirectionTable SolarByDirection{};
    // W/m² of floor (day part 1..2, class): the solar component of the current day type's gains.
    vb::OffsetArray<vb::OffsetArray<float, -100, 100>, 1, 2> SolarLoad{};
    // W/m² of floor (day part 1..2, class): the solar gain of each class, SolarLoad at the class's mean
    // outdoor temperature, never below 0. The free gains and the booked solar part take this figure, so
    // every step that reads a class's solar gain reads this one.
    vb::OffsetArray<vb::OffsetArray<float, -100, 100>, 1, 2> ClassSolarLoad{};
    // The kept gains whose SolarByDirection this one holds, as the last SolarGainsAll given them left
    // both (its caller says so); nullptr once anything else may have written it (what writes it here says
    // so). SolarGainsAll copies the records from the kept gains only when they are not these.
    const SolarGainsKept *directionsOf = nullptr;
};

// The building angle (degrees, positive turns the building clockwise seen from above) in 0 <= a < 360,
// and the facade shares it gives.
float NormalisedBuildingAngle(float angleDeg);
void SolarGainsBuildingAngle(float ByggnadsVinkel, SolarGainState &state);

// The gain of direction d at outdoor temperature T (°C) that loads day part p (1 day, 2 night), in the
// curve's unit times m²; records the direction's radiation under the class of T.
float SolarGainsDirection(const SolarGainInputs &in, SolarGainState &state, int p, int d, float T);

// Everything the gains of the classes read, gathered once: per direction its shading, day shares,
// horizon factors, sun-table rows, moving factor and glass area, and what all directions share. The gains
// depend on nothing else (all members are 4 bytes: two bases compare byte for byte).
struct SolarGainBasis {
    struct Direction {
        std::int32_t shaded = 0;
        std::int32_t ramp = 0; // the protection is drawn gradually between lo and hi
        float lo = 0, hi = 0;  // °C
        float dir0 = 0, dir1 = 0, diff0 = 0, diff1 = 0;
        float shareDirSummer = 0, shareDirWinter = 0, shareDiffSummer = 0, shareDiffWinter = 0;
        float horizonDirSummer = 0, horizonDirWinter = 0, horizonDiffSummer = 0, horizonDiffWinter = 0;
        vb::OffsetArray<float, -4, 4> direct{}; // the sun table's rows of the two kinds
        vb::OffsetArray<float, -4, 4> diffuse{};
        float m = 0;       // moving factor
        float glazing = 0; // effective glass area, m²
    };
    vb::OffsetArray<Direction, 0, 4> directions{};
    float monthAverage0 = 0;
    float rangeMid = 0;
    std::int32_t solarLoadOn = 0;
    float xA = 0, xB = 0; // °C: the day hours' 20 % and 80 % temperatures
    std::int32_t horizonOn = 0;
    float reflection = 0;
    std::int32_t siteCorrected = 0;
    float radDirect = 0, radDiffuse = 0;
    float area = 0; // m² of floor
    std::int32_t specialClimate = 0;
    float specialShift = 0;
    std::int32_t study = 0;
    float studyFactor = 0;
};

// The gains the classes got from a basis, kept with it: a run that starts afresh and gathers the same
// basis takes them instead of working them out again.
struct SolarGainsKept {
    bool kept = false;
    SolarGainBasis basis{};
    // The records by direction are copied here only when the state they were worked out in is to hold
    // others (KeepSolarRecords): until then that state holds them (its directionsOf).
    bool recordsCopied = false;
    SolarByDirectionTable SolarByDirection{};
    vb::OffsetArray<vb::OffsetArray<float, -100, 100>, 1, 2> SolarLoad{};
};

// Every class -100..100 of the current day type: facade shares from the project's building angle, then
// the gains per day part into SolarByDirection and SolarLoad. Given kept gains (only when the state's
// tables are as a new state holds them, or emptyFirst), they are looked up there and kept there. With
// emptyFirst the tables hold an earlier run's gains: kept gains replace them whole, else they are emptied
// before the gains are worked out. recordsStay: the caller makes the state's directionsOf the kept gains
// after the call, so records worked out stay in the state only.
void SolarGainsAll(const SolarGainInputs &in, SolarGainState &state, SolarGainsKept *kept = nullptr,
                   bool emptyFirst = false, bool recordsStay = false);
// Before a state whose directionsOf is kept has its records rewritten: copies them into kept where they
// are not there yet.
void KeepSolarRecords(const SolarGainState &state, SolarGainsKept &kept);

// After SolarGainsAll without kept gains: true when the state's tables are the kept gains, worked out from
// the same basis.
bool SolarTablesHoldKept(const SolarGainInputs &in, const SolarGainState &state, const SolarGainsKept &kept);

// ClassSolarLoad from SolarLoad and the classes' mean outdoor temperatures (°C, day parts 1..2).
void SolarGainsOfClasses(const vb::OffsetArray<vb::OffsetArray<float, -100, 100>, 0, 2> &TempOfClass,
                         SolarGainState &state);

} // namespace qel
