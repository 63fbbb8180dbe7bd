/*
 * Weighs the loads of each room type by floor share into building figures, moves part of the
 * day/night excess between the day parts and spreads the result over the outdoor-temperature
 * classes. BeginRunUserLoads and SetGainShares prepare the shared InternalGainState; for a day
 * type ApplyUsageSchedules then fills Resultat.User, ShiftDayNightGains turns that into
 * Resultat.Exch, and Dd_PowerSet reads Exch. The order matters, because each step reads what the
 * one before it left. The project's own loads are written here by StoreScheduleAverages alone,
 * from the list StoredScheduleAverages collects out of the state.
 */
#include "engine/internal_gains.h"

#include "common/interpolation.h"
#include "engine/checked_math.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/resultat_class.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace qel {

namespace {

// The mean power of a day part from energy per m² and year: 3650 and 5110 hours.
constexpr double kHotWaterPowerFactor[3] = {1 / 8.76, 1 / 3.65, 1 / 5.11};

// The schedule of a key when the group holds one; nullptr when the key has none or its slot is empty.
const Shema *assignedSchedule(const ShemaGrupp &group, int day, int kind, int season, int room) {
    // ExistShema takes the kind before the season. Slot 0 means the key has no schedule; a slot
    // other than 0 may still hold a null pointer, which ApplyUsageSchedules tells apart by asking
    // ExistShema itself.
    const std::int16_t slot = group.ExistShema(day, kind, season, room);
    if (slot == 0)
        return nullptr;
    return group.slotSchedule(day, slot).get();
}

// A value that is not a number fails both comparisons and comes back unchanged.
double clamp(double v, double low, double high) {
    if (v < low)
        return low;
    if (v > high)
        return high;
    return v;
}

// Stores the averages of the schedules that day index dS assigns to kind L, day part dp and season s into
// the run's loads; D is the day type whose summer/winter switch picks the schedule's season.
void storeScheduleAverages(const ShemaGrupp &Schedules, int D, int dS, int L, int dp, int s, int rooms,
                           InternalGainState &state) {
    UserLoadTables &l = state.loads;
    for (int r = 1; r <= rooms; ++r) {
        // Without a summer/winter difference both seasons follow the schedule of season 1, yet the
        // average is still stored under s, so season 2 gets its own copy of the figure.
        const int sr = l.LI_Different_in_Year(D, L, r) != 0 ? s : 1;
        if (const Shema *assigned = assignedSchedule(Schedules, dS, L, sr, r)) {
            Shema schedule = *assigned; // the averages are worked out on the run's own copy
            schedule.CalcAver();
            l.Lv_Load(dS, L, dp, s, r) = schedule.Avg(dp);
            // With the factor at 1 the power sum, load times area times factor, yields the average
            // itself instead of scaling it by the typed simultaneity.
            l.Lv_SamEff(dS, L, dp, s, r) = 1.0f;
            state.RunScheduleAverage(dS, L, dp, s, r) = schedule.Avg(dp);
            state.RunScheduleAverageStored(dS, L, dp, s, r) = 1;
        }
    }
}

// Room types 0..read of every row of a load table (the room type its last index, a row's lying together)
// from the project's; read+1..held, which an earlier run copied, emptied.
template <typename Table> void copyRoomTypes(Table &to, const Table &from, int read, int held) {
    // Rows are stepped over by raw pointer, so the room type must be the last index and span
    // exactly 101 elements; the assertion stops a table of another shape from compiling.
    constexpr std::size_t kRow = 101;
    static_assert(Table::upperBound(Table::rank() - 1) - Table::lowerBound(Table::rank() - 1) + 1 == kRow);
    const auto *source = from.data();
    auto *target = to.data();
    for (std::size_t row = 0; row < Table::size() / kRow; ++row, source += kRow, target += kRow) {
        std::copy_n(source, read + 1, target);
        // With read 3 and held 5, room types 4 and 5 are zeroed; with held at -1 or not above read
        // there is nothing left over to clear.
        if (held > read)
            std::fill(target + read + 1, target + held + 1, 0);
    }
}

// Room types from..to of every row of a table by room type emptied.
template <typename Table> void emptyRoomTypes(Table &table, int from, int to) {
    constexpr std::size_t kRow = 101;
    static_assert(Table::upperBound(Table::rank() - 1) - Table::lowerBound(Table::rank() - 1) + 1 == kRow);
    // BeginRunUserLoads passes read + 1 as the start, which can lie well past held (6 against 3);
    // std::fill must not be given such a reversed range.
    if (to < from)
        return;
    auto *target = table.data();
    for (std::size_t row = 0; row < Table::size() / kRow; ++row, target += kRow)
        std::fill(target + from, target + to + 1, 0);
}

} // namespace

void EmptyScheduleAverages(InternalGainState &state) {
    // Relies on loadRoomsHeld still describing the earlier run, so it has to come before
    // BeginRunUserLoads replaces that number. The stored flags are left to BeginRunUserLoads.
    emptyRoomTypes(state.RunScheduleAverage, 0, state.loadRoomsHeld);
}

void BeginRunUserLoads(const Project &p, const ShemaGrupp &Schedules, InternalGainState &state) {
    UserLoadTables &l = state.loads;
    // The passes read room types 1 to the count rounded (either way) and write no others.
    const float count = p.Ll_Max_rumstyper;
    // Written as !(count > 0) so that a count that is not a number also gives 0. Rounding up
    // covers whichever way the passes round: 2.4 reads 3 room types although they use 2.
    const int read = !(count > 0) ? 0 : count >= 100 ? 100 : static_cast<int>(std::ceil(count));
    const int held = state.loadRoomsHeld;
    copyRoomTypes(l.Lv_Load, p.Lv_Load, read, held);
    copyRoomTypes(l.Lv_SamEne, p.Lv_SamEne, read, held);
    copyRoomTypes(l.Lv_SamEff, p.Lv_SamEff, read, held);
    copyRoomTypes(l.LI_Different_in_Year, p.LI_Different_in_Year, read, held);
    // The averages are stored at room types up to the count only.
    emptyRoomTypes(state.RunScheduleAverageStored, 0, held);
    // Averages at room types up to read may survive from an earlier run; they do no harm because
    // their flags were just cleared and StoredScheduleAverages goes by the flags.
    emptyRoomTypes(state.RunScheduleAverage, read + 1, held);
    // Only now may the count be replaced, as the clearing above needed the earlier one.
    state.loadRoomsHeld = read;
    // The averages of the schedules as they are now, before anything copies or reads the loads: a
    // holiday copied from the weekday carries them too.
    // A room count out of range is the passes' to report; here it only bounds the rooms looked at.
    const int rooms = !(count > 0) ? 0 : count >= 100 ? 100 : static_cast<int>(std::lround(count));
    const int days = p.UserWeekdayHolidaySplit == 0 ? 1 : 2;
    for (int t = 1; t <= days; ++t)
        for (int L = 1; L <= 3; ++L)
            for (int dp = 1; dp <= 2; ++dp)
                for (int s = 1; s <= 2; ++s)
                    storeScheduleAverages(Schedules, t, t, L, dp, s, rooms, state);
}

// The flag decides, not the value, so a schedule whose average is 0 is handed back as well. The
// 16-bit loop variables let the braces build a ScheduleAverage without a narrowing conversion.
std::vector<ScheduleAverage> StoredScheduleAverages(const InternalGainState &state) {
    std::vector<ScheduleAverage> all;
    for (std::int16_t t = 1; t <= 2; ++t)
        for (std::int16_t L = 1; L <= 3; ++L)
            for (std::int16_t dp = 1; dp <= 2; ++dp)
                for (std::int16_t s = 1; s <= 2; ++s)
                    for (std::int16_t r = 0; r <= 100; ++r)
                        if (state.RunScheduleAverageStored(t, L, dp, s, r) != 0)
                            all.push_back({t, L, dp, s, r, state.RunScheduleAverage(t, L, dp, s, r)});
    return all;
}

void StoreScheduleAverages(const std::vector<ScheduleAverage> &averages, Project &p) {
    for (const ScheduleAverage &a : averages) {
        p.Lv_Load(a.day, a.kind, a.dayPart, a.season, a.room) = a.average;
        p.Lv_SamEff(a.day, a.kind, a.dayPart, a.season, a.room) = 1.0f;
    }
}

// Rows must ascend in time, with one no later than 8:00 and one at or after 18:00, since the
// searches stop only at such rows. For rows (0, 2), (420, 5), (540, 8), (1080, 1) the day starts
// from the 5 in force at 480 and peaks at 8, while the night peaks at 5.
float SchedulePeakLevel(const Shema &s, int dayPart) {
    constexpr float kStart = Shema::kDayStart; // 8:00
    constexpr float kEnd = Shema::kDayEnd;     // 18:00
    int i = 0;
    float pk;
    if (dayPart == 1) {
        while (s.Mat(i, 0) < kStart)
            ++i;
        pk = s.Mat(i, 0) == kStart ? s.Mat(i, 1) : s.Mat(i - 1, 1); // the level in force at 8:00
        while (s.Mat(i, 0) < kEnd) {
            if (s.Mat(i, 1) > pk)
                pk = s.Mat(i, 1);
            ++i;
        }
        return pk;
    }
    // The night is two stretches, midnight to 8:00 and 18:00 to the last row, so the search skips
    // the day's rows in between.
    pk = s.Mat(0, 1);
    while (s.Mat(i, 0) < kStart) {
        if (s.Mat(i, 1) > pk)
            pk = s.Mat(i, 1);
        ++i;
    }
    while (s.Mat(i, 0) < kEnd)
        ++i;
    // A level set before 18:00 lasts into the night until the next row, so it counts even though
    // its own row lies in the day.
    const float atEnd = s.Mat(i, 0) == kEnd ? s.Mat(i, 1) : s.Mat(i - 1, 1);
    if (atEnd > pk)
        pk = atEnd;
    while (i <= s.Ntal) {
        if (s.Mat(i, 1) > pk)
            pk = s.Mat(i, 1);
        ++i;
    }
    return pk;
}

// Kind 1, season 1, a differing room 3 and 4 room types give "Kan ej hitta schema för
// Belysning,Sommar ,Rum 3 , var god att åtgärda detta!". The season is left out when summer and
// winter share a schedule, the room when there is just one type.
std::string MissingScheduleText(int kind, int sr, bool differentInYear, int room, float roomTypes) {
    static const char *const kKinds[] = {"", "Belysning", "Personer", "Maskiner"};
    std::string text = "Kan ej hitta schema för ";
    text += (kind >= 1 && kind <= 3) ? kKinds[kind] : "";
    if (sr == 1 && differentInYear)
        text += ",Sommar ";
    else if (sr == 2)
        text += ",Vinter ";
    if (roomTypes > 1)
        text += ",Rum " + std::to_string(room) + " ";
    text += ", var god att åtgärda detta!";
    return text;
}

void ApplyUsageSchedules(const UsageScheduleInputs &in, InternalGainState &state, ResultatClass &Resultat) {
    const Project &p = in.p;
    UserLoadTables &l = state.loads;
    const int D = in.USERDAY_I;
    const int dS = p.UserWeekdayHolidaySplit == 0 ? 1 : D;
    const int rooms = vb::CInt(p.Ll_Max_rumstyper);

    // Turns a number of persons into W/m²: 10 persons of 100 W in a room type with 20 % of 1000 m²
    // give 1000 / 200 = 5. The count is read from kind 5 and the result goes to kind 2, so a
    // repeated pass does not convert twice. It precedes the schedule averages, which may replace
    // the figure.
    if (p.PersonAntalPerZon == 1)
        for (int dp = 1; dp <= 2; ++dp)
            for (int s = 1; s <= 2; ++s)
                for (int r = 1; r <= rooms; ++r) {
                    const double area = static_cast<double>(p.Qe_Totalyta) * p.Lv_diff_area(r) / 100;
                    l.Lv_Load(D, 2, dp, s, r) = single(
                        vb::Divide(static_cast<double>(p.PersonHeat) * l.Lv_Load(D, 5, dp, s, r), area));
                }

    for (int L = 1; L <= 3; ++L)
        for (int dp = 1; dp <= 2; ++dp) {
            for (int s = 1; s <= 2; ++s) {
                // This pass's schedule averages go into the loads first, so the energy reads them too.
                storeScheduleAverages(in.Schedules, D, dS, L, dp, s, rooms, state);
                // Lv_diff_area is a percentage of the floor, hence the division by 100 after the
                // sum: 10 W/m² on 30 % and 5 W/m² on 70 % give 6.5 at factor 1.
                double E = 0;
                for (int r = 1; r <= rooms; ++r)
                    E += static_cast<double>(l.Lv_Load(D, L, dp, s, r)) * p.Lv_diff_area(r) *
                         l.Lv_SamEne(D, L, dp, s, r);
                FysikalClass &user = *Resultat.User(L, s);
                user.setEne(dp, single(E / 100));

                double P = 0;
                double Pk = 0;
                for (int r = 1; r <= rooms; ++r) {
                    const int sr = l.LI_Different_in_Year(D, L, r) != 0 ? s : 1;
                    const double area = p.Lv_diff_area(r);
                    // The peak has three sources: the typed load when no schedule is assigned, the
                    // schedule's highest level when it is held, and the typed load with a warning
                    // when the slot is empty.
                    if (in.Schedules.ExistShema(dS, L, sr, r) == 0) {
                        Pk += static_cast<double>(l.Lv_Load(D, L, dp, s, r)) * area *
                              l.Lv_SamEff(D, L, dp, s, r);
                    } else if (const Shema *assigned = assignedSchedule(in.Schedules, dS, L, sr, r)) {
                        Shema schedule = *assigned; // the peak search reads the averaged copy's rows
                        schedule.CalcAver();
                        Pk += static_cast<double>(SchedulePeakLevel(schedule, dp)) * area;
                    } else {
                        if (in.MissingScheduleWarnings < 2)
                            in.report(MissingScheduleText(L, sr, l.LI_Different_in_Year(D, L, r) != 0, r,
                                                          p.Ll_Max_rumstyper));
                        // The count goes on after the messages stop at two, so it is checked
                        // before the increment could pass the 16-bit maximum.
                        if (in.MissingScheduleWarnings == std::numeric_limits<std::int16_t>::max())
                            vb::throwOverflow(in.MissingScheduleWarnings + 1.0,
                                              "the warnings of a room type's schedule missing from LShema");
                        ++in.MissingScheduleWarnings;
                        Pk += static_cast<double>(l.Lv_Load(D, L, dp, s, r)) * area *
                              l.Lv_SamEff(D, L, dp, s, r);
                    }
                    P += static_cast<double>(l.Lv_Load(D, L, dp, s, r)) * area * l.Lv_SamEff(D, L, dp, s, r);
                }
                user.setEff(dp, single(P / 100));
                user.setMaxeff(dp, single(Pk / 100));
            }
            // Both seasons must be done for this day part first. Power and peak are compared
            // separately, so they may come from different seasons; the energy of season 0 is not
            // set here.
            FysikalClass &both = *Resultat.User(L, 0);
            const FysikalClass &summer = *Resultat.User(L, 1);
            const FysikalClass &winter = *Resultat.User(L, 2);
            both.setEff(dp, MaxValue(summer.Eff(dp), winter.Eff(dp)));
            both.setMaxeff(dp, MaxValue(summer.Maxeff(dp), winter.Maxeff(dp)));
        }

    for (int dp = 1; dp <= 2; ++dp) {
        const auto take = [&](FysikalClass &to, int kind) {
            const FysikalClass &from = *Resultat.User(kind, 0);
            to.setEff(dp, from.Eff(dp));
            to.setMaxeff(dp, from.Maxeff(dp));
        };
        take(Resultat.AuxPart(), 3);
        take(Resultat.PersonPart(), 2);
        take(Resultat.LightPart(), 1);
    }
}

float CalcGainRetainShare(float Lv_MaxStoreEffekt, std::int16_t MassModel, const MassLimits &limits, float p,
                          float q, float r) {
    // Outside model 3 the share moves in steps: 0 keeps everything, below 300000 gives p, from
    // 300000 up to and including 1250000 gives q, and above that r.
    const double H = Lv_MaxStoreEffekt;
    if (MassModel != 3) {
        if (H == 0)
            return 1.0f;
        if (H < 300000)
            return p;
        if (H <= 1250000)
            return q;
        return r;
    }
    // Model 3 slides between the shares instead of stepping. In the lightest band, with a limit of
    // 100, a heaviness of 50 and p 0.72, the share is 1 - 0.28 * 0.5 = 0.86.
    const double L0 = limits.MassLimit0;
    const double L1 = limits.MassLimit1;
    const double L2 = limits.MassLimit2;
    double share;
    if (H > L2)
        share = clamp(r - (r - 0.5) * vb::Divide(H, L2), 0.5, r);
    else if (H > L1)
        share = clamp(q - (q - r) * vb::Divide(H - L1, L2 - L1), r, q);
    else if (H > L0)
        share = clamp(p - (p - q) * vb::Divide(H - L0, L2 - L0), q, p);
    else if (L0 > 0)
        share = clamp(1 - (1 - p) * vb::Divide(H, L0), p, 1);
    else
        share = 1; // no heaviness below a lowest limit of 0: the gains stay where they arise

    return single(share);
}

void SetGainShares(const Project &p, const MassLimits &limits, InternalGainState &state) {
    state.GainRetainShare = CalcGainRetainShare(p.Lv_MaxStoreEffekt, p.MassModel, limits, 0.72f, 0.7f, 0.67f);
    // The two shares must add up to 1, or ShiftDayNightPair would create or lose heat.
    state.GainShiftShare = 1 - state.GainRetainShare;
}

DayNight ShiftDayNightPair(float D, float N, float a, float b) {
    const double d = D;
    const double n = N;
    double day;
    double night;
    // With equal signs only the excess over the smaller value is shared out. The 1.4 is 14 h over
    // 10 h: with a 0.7 and b 0.3, day 10 and night 3 become 7.9 and 4.5, and the weighted total
    // stays 142.
    if ((D >= 0 && N >= 0) || (D <= 0 && N <= 0)) {
        if (std::fabs(d) > std::fabs(n)) {
            day = n + a * (d - n);
            night = n + b * (d - n) / 1.4;
        } else {
            day = d + 1.4 * b * (n - d);
            night = d + a * (n - d);
        }
    } else {
        // With opposite signs there is no common base, so each value gives its share b to the
        // other part: 14 and -10 become 5.6 and -4, the total staying 0.
        day = a * d + 1.4 * b * n;
        night = a * n + b * d / 1.4;
    }
    return {single(day), single(night)};
}

void ShiftDayNightGains(const InternalGainState &state, ResultatClass &Resultat) {
    const float a = state.GainRetainShare;
    const float b = state.GainShiftShare;
    for (int k = 1; k <= 3; ++k)
        for (int s = 1; s <= 2; ++s) {
            // User is only read, so the shift can be repeated without adding up. Maxeff is not
            // shifted.
            const FysikalClass &user = *Resultat.User(k, s);
            FysikalClass &exch = *Resultat.Exch(k, s);
            const DayNight power = ShiftDayNightPair(user.Eff(1), user.Eff(2), a, b);
            exch.setEff(1, power.day);
            exch.setEff(2, power.night);
            // Ene is also a load in W/m², not a sum over hours, so the same 10 h and 14 h weights
            // fit it.
            const DayNight energy = ShiftDayNightPair(user.Ene(1), user.Ene(2), a, b);
            exch.setEne(1, energy.day);
            exch.setEne(2, energy.night);
        }
}

void Dd_PowerSet(const PowerSetInputs &in, InternalGainState &state, ResultatClass &Resultat) {
    const int u = in.USERDAY_I;
    const bool hotWater = in.HeatBalance > 0;
    const float energy[3] = {0, in.HotWaterEnergyDay, in.HotWaterEnergyNight};
    auto &table = state.SolarLoadByTempClass;
    auto &power = state.InternalGainPower;
    for (int dp = 1; dp <= 2; ++dp) {
        // Spreads yearly energy over the hours of the day part: 50 % of 7.3 kWh/m² by day is 3.65
        // / 3.65 = 1 W/m². Element 0 of both arrays is a filler that lets dp index them directly.
        const float W =
            single(static_cast<double>(in.HeatBalance) * energy[dp] / 100 * kHotWaterPowerFactor[dp]);
        const auto fill = [&](int first, int last, int season) {
            const float lighting = Resultat.Exch(1, season)->Eff(dp);
            const float persons = Resultat.Exch(2, season)->Eff(dp);
            const float machines = Resultat.Exch(3, season)->Eff(dp);
            float sum = single(static_cast<double>(lighting) + machines + persons);
            if (hotWater)
                sum = single(static_cast<double>(sum) + W);
            for (int c = first; c <= last; ++c) {
                table.at(u).at(3).at(dp)[c] = machines;
                table.at(u).at(1).at(dp)[c] = lighting;
                table.at(u).at(2).at(dp)[c] = persons;
                table.at(u).at(0).at(dp)[c] = sum;
            }
            return sum;
        };
        // Winter has to be filled before summer, as both ranges include class 0 and the later call
        // wins.
        const float winter = fill(-100, 0, 2);
        const float summer = fill(0, 100, 1); // class 0 ends with the summer figures
        // This table has no day type, so a pass for the other day type overwrites these figures.
        power.at(dp + 3) = summer;
        power.at(dp + 6) = winter;
    }
    power.at(6) = MaxValue(power.at(7), power.at(8));
    power.at(3) = MaxValue(power.at(4), power.at(5));
}

} // namespace qel
