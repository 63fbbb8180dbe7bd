#pragma once
// The climate step of a run: the effective outdoor-temperature distribution of the building (the
// climate's hour distributions chosen and stretched for the envelope's heaviness, corrected for an
// average year and a special-climate shift) and what every later step derives from it: the class
// bounds of all class loops, the shares of the year per class, the class temperatures and the monthly
// class shares. Class c stands for c/2 °C; day part 1 is the day (3650 h a year), 2 the night (5110 h).
#include "climate/climate_tables.h"
#include "climate/working_climate.h"
#include "engine/diagnostics.h"
#include "platform/offset_array.h"
#include "shading/sol_last_data.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qel {

struct Project;
class HotWater_Class;

template <typename T> using ByDayPart = vb::OffsetArray<T, 0, 2>;

// What the climate step keeps from one call to the next. Column j of a (0..2) array is the whole day
// (0), day part 1 or day part 2.
struct ClimateStepState {
    // The run's working copy of TempLevelHours (day part, series 0..12, class), h. Series 1 of day
    // parts 1 and 2 carries the average-year and special-climate corrections; (0, 1, c) their sum.
    TempLevelTable ClimateHours{};
    // Effective hours per day part and class, h; column 0 their sum over the class range.
    ByDayPart<ByClass<float>> MonthClassHours{};
    // The heaviness row 0..40 of ClimateTempTable chosen for the run.
    std::int16_t ShowDayNr = 0;
    // Envelope heaviness ratio of the last call.
    double HeavinessRatio = 0;

    // °C: lowest and highest half degree with hours, of the climate's own series (Class) and of the
    // effective distribution (DayPart); element 0 over both day parts.
    ByDayPart<float> ClimateMinTempClass{};
    ByDayPart<float> ClimateMaxTempClass{};
    ByDayPart<float> ClimateMinTempDayPart{};
    ByDayPart<float> ClimateMaxTempDayPart{};
    float ClimateLowestTemp = 0;  // °C, the lower of the two element-0 minima
    float ClimateHighestTemp = 0; // °C, the higher of the two element-0 maxima
    // Class bounds: ClassRange the union of both distributions (element 0), HourClass the climate's own
    // series, TempClass the effective distribution: the bounds of the later class loops.
    ByDayPart<std::int16_t> ClassRangeMin{};
    ByDayPart<std::int16_t> ClassRangeMax{};
    ByDayPart<std::int16_t> HourClassMin{};
    ByDayPart<std::int16_t> HourClassMax{};
    ByDayPart<std::int16_t> TempClassMin{};
    ByDayPart<std::int16_t> TempClassMax{};

    // h: elements 1 and 2 the effective hours of the day parts (element 0 stays 0).
    ByDayPart<float> ExtremeValues{};
    // h: elements 1 and 2 the hours of the climate's own series (element 0 stays 0).
    ByDayPart<float> ClimateHoursTotal{};
    // 3650 and 5110 over the totals above (elements 1 and 2).
    ByDayPart<float> YearHoursFactor{};
    ByDayPart<float> ClimateYearHoursFactor{};
    // %: share of the year per class and its sum from the lowest class, of the effective distribution
    // and of the climate's own series.
    ByDayPart<ByClass<float>> EffClassShare{};
    ByDayPart<ByClass<float>> Kv_FikPartOfYear{};
    ByDayPart<ByClass<float>> ClimateClassShare{};
    ByDayPart<ByClass<float>> ClimateCumShare{};
    // °C below which 20 % (A) and 80 % (B) of the effective hours lie; -999 while not found.
    ByDayPart<float> SolSkParA{};
    ByDayPart<float> SolSkParB{};
    float ClimateTemp20 = 0; // °C, the same for the whole day of the climate's own series
    float ClimateTemp80 = 0;
    // °C: mean outdoor temperature of the hours that make up an effective class (columns 1 and 2).
    ByDayPart<ByClass<float>> TempOfClass{};
    std::int16_t SolarStorageClass = 1; // 1..3 by the indoor heaviness
    struct TempRange {
        float Mid = 0; // °C
        float Low = 0;
        float High = 0;
    } ClimateTempRange;
    // Share of each class's hours in month m scaled to the calendar; class 101 the month weights. The
    // run's copy of the climate's table.
    MonthClassTable<float> ClimateFileTable{};
    AverageYearFactorTable AverageYearFactor{};
};

// What the month-share fit was last given and what it gave. The fit depends on nothing else, so a run
// whose climate and building give the same class shares and class hours takes its shares from here
// instead of fitting them again.
struct MonthShareFit {
    bool kept = false;
    int lo = 0;
    int hi = 0;
    // Over classes lo..hi, one row after the other: the shares of rows 0..12 of ClimateFileTable and the
    // hours of day parts 1 and 2 the fit was given, and the shares of rows 1..12 it gave.
    std::array<float, 15 * 201> given{};
    std::array<float, 12 * 201> fitted{};
};

// The month-share fit over n classes (at most kMaxFitClasses): row k holds class k's twelve month shares,
// H[k] its hours, calendar[m] the hours month m should get. Alternately the months are scaled to their
// calendar hours and each class's shares to a sum of one, until the months settle (at most 200 passes);
// the classes' sums are restored last. wide (only where MonthShareFitWideAvailable()): four classes at a
// time, which gives the same bits.
constexpr int kMaxFitClasses = 201;
void FitMonthShareRows(int n, const double *H, double (*share)[12], const double *calendar, bool wide);
bool MonthShareFitWideAvailable();

// All the climate step reads of the project, as Singles: the roof's area, heaviness and light area,
// each facade's wall area and heaviness, window area and door area, the average-year switch and
// temperature, the special-climate switch and shift, and the storage value.
struct ClimateStepBuilding {
    float roofArea, roofHeaviness, roofLight;
    float wallArea[4], wallHeaviness[4], windowArea[4], doorArea[4];
    float averageYearFlag, averageYearTemp;
    float specialClimateFlag, specialClimateShift;
    float storeValue;
};
ClimateStepBuilding climateStepBuilding(const Project &p);

// The season temperatures a hot-water object lacks (-999): the climate's 80 % and 20 % temperatures.
void GiveHotWaterSeasons(const ClimateStepState &s, HotWater_Class &hw);

// The fields of the step's tables that active cooling sets: the class bounds of the whole day, the hours
// summed per day part.
struct ActiveCoolingFields {
    ByDayPart<std::int16_t> TempClassMin{};
    ByDayPart<std::int16_t> TempClassMax{};
    ByDayPart<float> ExtremeValues{};
    ByDayPart<float> ClimateHoursTotal{};
};

// The step's last result on a new state, with everything it was worked out from, compared bit for bit: a
// run started afresh on a building and climate that give exactly these takes the result, its messages and
// what it completed of the hot-water object instead of working them out again.
struct ClimateStepKept {
    bool kept = false;
    ClimateStepBuilding building{};
    TempLevelTable TempLevelHours{};
    ClimateTempRows ClimateTempTable{};
    MonthClassTable<float> ClimateFileTable{};
    MonthClassTable<std::int16_t> ClimateFileHours{};
    std::int16_t ClimateFileFlag = 0;
    SolLastStorageTable SolLastArray{};
    // The result is copied here only when the state it was worked out on is to hold something else
    // (KeepClimateResult): until then that state holds it (the caller's heldInState), but for what active
    // cooling sets, kept here on its own.
    bool resultCopied = false;
    ClimateStepState result{};
    ActiveCoolingFields cooling{};
    std::vector<Diagnostic> messages;
};

// What the climate step reads besides the project.
struct ClimateStepInputs {
    const Project &project;
    const ClimateTables &climate;
    const SolLastStorageTable &SolLastArray; // moving factors by storage class and direction
    // Its summer and winter temperatures are filled from the climate when they are -999 (not given);
    // nullptr: no hot-water object.
    HotWater_Class *HotWaterData = nullptr;
    // Where the last fit of the month shares is kept and looked up; nullptr: fitted every time.
    MonthShareFit *fit = nullptr;
};

// Runs the whole step. False when it failed; the reason is in the sink. Whatever happens, the class
// bounds, shares and tables are left set: from this call, or (after a failure) as for a climate
// without hours, which gives empty class loops.
bool CalcClimateTempFactors(const ClimateStepInputs &in, ClimateStepState &s, DiagnosticSink &sink);
// What the step gives on a state as a new one holds it, whatever s held, through what the last such call
// on kept gave. heldInState (optional), kept by the caller beside s: true when s holds kept's result but
// for what active cooling sets again on every pass (RestoreActiveCoolingFields), so that taking the result
// only puts those back; the call sets it. Whatever else rewrites s calls KeepClimateResult first and then
// clears it. Without heldInState the result is copied into kept.
bool CalcClimateTempFactorsOnNewState(const ClimateStepInputs &in, ClimateStepState &s, DiagnosticSink &sink,
                                      ClimateStepKept &kept, bool *heldInState = nullptr);
// Before s, which holds kept's result (heldInState), is rewritten: copies the result into kept where it is
// not there yet.
void KeepClimateResult(const ClimateStepState &s, ClimateStepKept &kept);
// After the step rewrote s, which held kept's result, on the same inputs: true when s holds that result
// again (the caller's heldInState).
bool HoldsKeptClimateResult(const ClimateStepInputs &in, const ClimateStepState &s,
                            const ClimateStepKept &kept);
// Puts back the fields active cooling sets, from another state's or as the kept result has them.
void RestoreActiveCoolingFields(ClimateStepState &s, const ClimateStepState &from);
void RestoreActiveCoolingFields(ClimateStepState &s, const ClimateStepKept &kept);

// The envelope heaviness ratio: the area-weighted heaviness of roof and walls, windows and doors
// counting 0.069. A zero envelope area raises vb::DivisionByZero (or vb::Overflow for 0/0).
double EnvelopeHeavinessRatio(const Project &p);

} // namespace qel
