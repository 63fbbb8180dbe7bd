#pragma once
// Internal gains of lighting, persons and machines. The loads are typed per room type, kind, day part and
// season (W/m² of the room type's floor, with simultaneity factors for energy and power) and may follow a
// daily schedule. A pass of a day type turns them into the building's figures (W/m² of the whole floor),
// lets the building's mass move part of the day/night excess into the other day part, and sets the gain
// of every outdoor-temperature class: cold classes (below 0 °C) winter, class 0 and warm classes summer.
//
// Kinds: 1 lighting, 2 persons, 3 machines; kind 5 of the loads holds a number of persons. Day parts: 1 the
// day (8:00-18:00, 10 h), 2 the night (14 h). Seasons: 1 summer, 2 winter.
//
// The run never writes the project's loads: it works on its own copy (UserLoadTables), where it keeps the
// persons converted to W/m², the holiday copy and the schedule averages. The averages a run stored are
// handed back with its outcome, and the program stores them into the project's loads.
//
// Failures are the platform's run-time errors (vb::Overflow, vb::DivisionByZero,
// vb::SubscriptOutOfRange); the run driver catches them at the step boundary.
#include "common/bounded_array.h"
#include "common/required_function.h"
#include "common/solar_day_night_shift.h"
#include "platform/offset_array.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qel {

struct Project;
class ResultatClass;
class Shema;
class ShemaGrupp;

// The room loads as the run uses them, in the project's shapes.
struct UserLoadTables {
    // (day type 1..2, kind -2..5, day part 1..2, season 1..2, room type 0..100), W/m² of the room type
    BoundedArray<float, 1, 2, -2, 5, 1, 2, 1, 2, 0, 100> Lv_Load{};
    // (day type, kind 1..3, day part, season, room type)
    BoundedArray<float, 1, 2, 1, 3, 1, 2, 1, 2, 0, 100> Lv_SamEne{};
    BoundedArray<float, 1, 2, 1, 3, 1, 2, 1, 2, 0, 100> Lv_SamEff{};
    // (day type, kind 1..3, room type): not 0 when summer and winter differ
    BoundedArray<std::int16_t, 1, 2, 1, 3, 0, 100> LI_Different_in_Year{};
};

// What the gain steps keep between calls and between runs.
struct InternalGainState {
    UserLoadTables loads;
    // The highest room type at which loads and the stored schedule averages may hold anything but 0 (-1:
    // none): the start of a run copies the project's room types the passes read and empties the others it
    // left earlier.
    int loadRoomsHeld = -1;
    // The schedule averages this run stored (day type, kind, day part, season, room type), W/m², and
    // whether one was stored there (1) or not (0).
    BoundedArray<float, 1, 2, 1, 3, 1, 2, 1, 2, 0, 100> RunScheduleAverage{};
    BoundedArray<std::int16_t, 1, 2, 1, 3, 1, 2, 1, 2, 0, 100> RunScheduleAverageStored{};

    float GainRetainShare = 1; // share of the day/night excess that stays in its own day part
    float GainShiftShare = 0;  // 1 - GainRetainShare

    // W/m² of floor (day type 1..2, component 0..3, day part 1..2, class -100..100): 1 lighting,
    // 2 persons, 3 machines, 0 their sum plus the hot-water heat. The solar gain is kept by its own step.
    vb::OffsetArray<vb::OffsetArray<vb::OffsetArray<vb::OffsetArray<float, -100, 100>, 1, 2>, 0, 3>, 1, 2>
        SolarLoadByTempClass{};
    // W/m²: 4, 5 summer day part 1, 2 and 3 the larger; 7, 8 winter day part 1, 2 and 6 the larger.
    // Elements 0..2 belong to others.
    vb::OffsetArray<float, 0, 8> InternalGainPower{};
};

// The run's loads at the start of a run: the project's loads of the room types the passes read (up to the
// project's count, rounded up; the others 0), with the averages of the schedules assigned now stored in the
// rows the passes read them from (the weekday's, and the holiday's when the users split).
void BeginRunUserLoads(const Project &p, const ShemaGrupp &Schedules, InternalGainState &state);

// Empties the schedule averages the runs before stored (a run started afresh, before its loads).
void EmptyScheduleAverages(InternalGainState &state);

// One schedule average a run stored into its loads, for the project's Lv_Load (with Lv_SamEff 1).
struct ScheduleAverage {
    std::int16_t day = 1; // the schedule's day index
    std::int16_t kind = 1;
    std::int16_t dayPart = 1;
    std::int16_t season = 1;
    std::int16_t room = 0;
    float average = 0; // W/m²
};
// The averages the passes of this run stored, in index order.
std::vector<ScheduleAverage> StoredScheduleAverages(const InternalGainState &state);
// Stores a run's averages into the project's loads: Lv_Load the average, Lv_SamEff 1.
void StoreScheduleAverages(const std::vector<ScheduleAverage> &averages, Project &p);

struct UsageScheduleInputs {
    const Project &p; // room areas and count, floor area, persons, the users' weekday/holiday switch
    const ShemaGrupp &Schedules;                        // the project's schedule group
    std::int16_t USERDAY_I;                             // the day type of the pass, 1..2
    std::int16_t &MissingScheduleWarnings;              // the run's count of missing-schedule messages
    RequiredFunction<void(const std::string &)> report; // a message for the user
};

// The internal-gain figures of the day type into Resultat: User(kind 1..3, season 1..2) Ene, Eff and
// Maxeff per day part, User(kind, 0) the larger season's Eff and Maxeff, and LightPart, PersonPart and
// AuxPart. Stores the schedule averages into the run's loads before any figure reads them, so the
// energy of a run follows the schedules as they are now.
void ApplyUsageSchedules(const UsageScheduleInputs &in, InternalGainState &state, ResultatClass &Resultat);

// The highest level of a schedule (rows of minutes after midnight and level) in day part 1 or 2.
float SchedulePeakLevel(const Shema &s, int dayPart);

// The message for a load that should follow a schedule the group does not hold. sr: the schedule's
// season; differentInYear: the room's summer/winter switch for the kind.
std::string MissingScheduleText(int kind, int sr, bool differentInYear, int room, float roomTypes);

struct MassLimits {
    float MassLimit0 = 0; // heaviness limits of the model with the user's own time constant
    float MassLimit1 = 0;
    float MassLimit2 = 0;
};

// The share of the day/night excess that stays in its own day part, from the heaviness
// (Lv_MaxStoreEffekt) and the shares p, q, r of its bands.
float CalcGainRetainShare(float Lv_MaxStoreEffekt, std::int16_t MassModel, const MassLimits &limits, float p,
                          float q, float r);
// Sets GainRetainShare and GainShiftShare for a run, with the run's band shares 0.72, 0.7 and 0.67.
void SetGainShares(const Project &p, const MassLimits &limits, InternalGainState &state);

// One day/night pair (day D, night N) after the shift: 10 day + 14 night stays 10 D + 14 N.
DayNight ShiftDayNightPair(float D, float N, float a, float b);

// Resultat.Exch(kind 1..3, season 1..2): User's power and energy per day part after the shift.
void ShiftDayNightGains(const InternalGainState &state, ResultatClass &Resultat);

struct PowerSetInputs {
    std::int16_t USERDAY_I;
    float HeatBalance;         // %, the share of the hot-water energy released in the building
    float HotWaterEnergyDay;   // kWh/m² a year of day part 1 (the hot water's energy, element 1)
    float HotWaterEnergyNight; // element 2
};

// The gain of every class and day part of the day type (components 0..3) and InternalGainPower 3..8,
// from Resultat.Exch.
void Dd_PowerSet(const PowerSetInputs &in, InternalGainState &state, ResultatClass &Resultat);

} // namespace qel
