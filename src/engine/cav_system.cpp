#include "engine/cav_system.h"

#include "engine/checked_math.h"

#include <bit>
#include <cmath>
#include <utility>

namespace qel {

namespace {

bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

float raised(float x, float floor) {
    return x < floor ? floor : x;
}

// Storage values above this behave as an infinitely heavy building; below 1 as one without storage.
constexpr float kHeavyStore = 20000000;

// The storage rates of phases 1 and 2 (day parts P1 and P2) from the flows the air side gives, into the
// kept rates where given, with what a rate that changed leaves of the values kept with it. Out of line:
// most calculations of a class take the kept rates.
[[gnu::noinline]] void formRates(const CavSettings &in, float M, float T, std::int16_t P1, std::int16_t P2,
                                 AirSideOperations &ops, PhasePair &b, PhasePair &bL, CavClassRates *rates) {
    const bool keep = rates != nullptr;
    const double storeTime = M * 0.1 / 3600;
    bool same = keep && rates->known, sameLimits = same;
    for (int k = 1; k <= 2; ++k) {
        const std::int16_t p = k == 1 ? P1 : P2;
        const double F = ops.AirFlowBySystemMode(p, T);
        const double FL = ops.AirFlowLimitBySystemMode(p, T, true);
        b(k) = single((2.5 + 1215.6 * in.Qe_Totalyta * F / 1000 / in.StoreSurfaceArea) / storeTime);
        bL(k) = single((2.5 + 1215.6 * in.Qe_Totalyta * FL / 1000 / in.StoreSurfaceArea) / storeTime);
        if (keep) {
            same = same && sameBits(rates->b(p), b(k));
            sameLimits = sameLimits && sameBits(rates->bL(p), bL(k));
            rates->b(p) = b(k);
            rates->bL(p) = bL(k);
        }
    }
    if (keep) {
        // The decay is of the mode's rates only; the checks are of both.
        rates->decayKnown = rates->decayKnown && same;
        rates->checked = rates->checked && same && sameLimits;
        rates->known = true;
    }
}

} // namespace

CavClassResult CavSystemCalc(std::int16_t q, const CavSettings &in, const CavClassValues &cls,
                             float &RunStoreValue, ColumnClassTable &IndoorTempTable, CavSystemState &state,
                             PatternPhaseState &phases, AirSideOperations &ops, CavClassRates *rates) {
    if (!ByClass<float>::contains(static_cast<int>(q)))
        throw vb::SubscriptOutOfRange();
    CavClassResult r;
    const float S = cls.S;
    const float T = single(q / 2.0);
    const std::int16_t kind = in.Qe_Systemval;
    if (rates == nullptr || !rates->nightCoolKnown) {
        const bool asked = ops.NightCoolingActive(T);
        if (rates != nullptr) {
            rates->nightCool = asked;
            rates->nightCoolKnown = true;
        }
        r.nightCool = asked;
    } else {
        r.nightCool = rates->nightCool;
    }
    const bool nightCool = r.nightCool;

    // The course's inputs are the working values: formed in place, they need no copy for the course.
    FiniteStorageInputs f{};
    PhasePair &Tmin = f.Tmin;
    Tmin(1) = cls.InDoorTempMinDay;
    Tmin(2) =
        nightCool && in.NightCoolIndoorMinAuto == 0 ? in.NightCoolIndoorMinTemp : cls.InDoorTempMinNight;
    if (RunStoreValue < 100000 && in.MassModel < 3)
        RunStoreValue = 100000;
    const float M = RunStoreValue;

    PhasePair &Tair = f.Tair, &Tmc = f.Tmc, &Tdiff = f.Tdiff;
    PhasePair Ttgt{};
    PhasePair &D = f.D;
    D(1) = 10;
    D(2) = 14;
    PhasePair &b = f.b, &bL = f.bL;
    std::int16_t P1 = 1, P2 = 2;
    float E1 = 0, E2 = 0, Ts = 0, Tend = 0;
    float h = 0; // °C·h: the temperature-hours of the last course model
    PatternPhaseRecord &slot1 = phases.PatternPhaseTable(1, q);
    phases.written.take(q);

    if (kind == 0) {
        Tair(1) = ops.AirTempBySystemMode(1, q, -9999, cls.X);
        E1 = Tair(1) < Tmin(1) ? cls.InDoorTempMinDay : (Tair(1) > S ? S : Tair(1));
        Tair(2) = ops.AirTempBySystemMode(2, q, cls.InDoorTempMinNight, cls.X);
        E2 = Tair(2) < Tmin(2) ? Tmin(2) : (Tair(2) > S ? S : Tair(2));
        Tend = E1 > E2 ? E1 : E2;
        Ts = E1 > E2 ? E2 : E1;
        IndoorTempTable(0)(q) = Tend;
        IndoorTempTable(-1)(q) = Ts;
        slot1.NightCooling = 0;
        Ttgt(1) = E1;
        Ttgt(2) = E2;
    } else {
        for (std::int16_t p = 1; p <= 2; ++p) {
            if (kind == 2 || kind == 3) {
                const float floor = kind == 3 && p == 1 ? cls.InDoorTempMinDay : -9999.0f;
                Tair(p) = ops.AirTempAndFlowLimit(p, q, floor, cls.X, Tmc(p));
                Ttgt(p) = raised(Tair(p), Tmin(p));
                if (Ttgt(p) > S) {
                    if (Tmc(p) < S)
                        Ttgt(p) = S;
                    else if (kind == 2 || p == 1 || in.Qe_NightFan != 0)
                        Ttgt(p) = Tmc(p);
                }
                Tdiff(p) = single(static_cast<double>(Tair(p)) - Tmc(p));
                if (kind == 3) {
                    const float Tmax = p == 1 ? cls.InDoorTempMaxDay : cls.InDoorTempMaxNight;
                    if ((p == 1 || in.Qe_NightFan != 0) && Tmc(p) > Tmax)
                        Tmc(p) = Tmax;
                }
            } else if (kind == 1 || kind == 4 || kind == 5) {
                Tmc(p) = ops.IndoorTempAtAirFlowLimit(p, q, cls.X);
                Tair(p) = Tmc(p);
                Ttgt(p) = raised(Tmc(p), Tmin(p));
                Tdiff(p) = 0;
            }
            // Another kind has no block: its temperatures stay 0.
        }
        slot1.NightCooling = nightCool ? 1 : 0;
        state.DayPartHours(1, q, 1) = 10;
        state.DayPartHours(2, q, 1) = 14;
        state.DayPartHours(1, q, 2) = 0;
        state.DayPartHours(2, q, 2) = 0;

        // Day-part values for the storage extremes, before the phases are ordered.
        const PhasePair TairDay = Tair, TmcDay = Tmc;

        const bool lowDay = Tmc(1) <= S, lowNight = Tmc(2) <= S;
        bool exchange = false;
        if (lowDay && lowNight)
            exchange = Ttgt(2) >= Ttgt(1) + 0.01;
        else if (lowDay)
            exchange = true;
        else if (!lowNight)
            exchange = Tmc(2) >= Tmc(1) + 0.01;
        if (exchange) {
            D(1) = 14;
            D(2) = 10;
            std::swap(Tair(1), Tair(2));
            std::swap(Tmc(1), Tmc(2));
            std::swap(Tdiff(1), Tdiff(2));
            std::swap(Tmin(1), Tmin(2));
            std::swap(state.DayPartHours(1, q, 1), state.DayPartHours(2, q, 1));
            P1 = 2;
            P2 = 1;
        }
        r.exchanged = exchange;

        const bool keep = rates != nullptr;
        // The one flow that follows the free gain: asked again in every calculation of the class.
        const bool followsGain = kind == 2 && nightCool && in.NightCoolLowTempAction == 0;
        if (M >= 1) {
            if (!(in.StoreSurfaceArea > 0))
                throw CavSystemFailure(
                    "The building has no storage surface (walls and floors of area 0), so the "
                    "rate at which its indoor temperature follows the air system has no value.");
            if (keep && rates->known && !followsGain) {
                for (int k = 1; k <= 2; ++k) {
                    const std::int16_t p = k == 1 ? P1 : P2;
                    b(k) = rates->b(p);
                    bL(k) = rates->bL(p);
                }
            } else {
                formRates(in, M, T, P1, P2, ops, b, bL, rates);
            }
        }
        for (int k = 1; k <= 2; ++k)
            if (Tdiff(k) < 0.1f)
                Tdiff(k) = 0;

        if (M > kHeavyStore) {
            E1 = single((10.0 * TairDay(1) + 14.0 * TairDay(2)) / 24);
            if (E1 > S) {
                E1 = TmcDay(1);
                if (TmcDay(1) < S)
                    E1 = S;
            }
            E1 = raised(E1, cls.InDoorTempMinDay);
            E2 = E1;
            Ts = Tend = cls.InDoorTempMinDay;
            IndoorTempTable(0)(q) = cls.InDoorTempMinDay;
            IndoorTempTable(-1)(q) = cls.InDoorTempMinDay;
        } else if (M < 1) {
            // No storage: the room takes each part's steady temperature at once.
            E1 = raised(Ttgt(1), cls.InDoorTempMinDay);
            E2 = raised(Ttgt(2), Tmin(exchange ? 1 : 2));
            Tend = Ttgt(P1);
            Ts = Ttgt(P2);
            IndoorTempTable(0)(q) = raised(Tend, Tmin(1));
            IndoorTempTable(-1)(q) = raised(Ts, Tmin(2));
        } else {
            f.q = q;
            f.P1 = P1;
            f.P2 = P2;
            f.S = S;
            f.Tt(1) = Ttgt(P1);
            f.Tt(2) = Ttgt(P2);
            f.InDoorTempMinDay = cls.InDoorTempMinDay;
            f.InDoorTempMinNight = cls.InDoorTempMinNight;
            f.decayKnown = keep && rates->decayKnown;
            if (f.decayKnown)
                f.decay = {rates->decay[P1 - 1], rates->decay[P2 - 1]};
            f.checked = keep && rates->checked;
            const FiniteStorageResult c = FiniteStorageCourse(f, phases);
            if (keep)
                rates->checked = true;
            if (keep && !rates->decayKnown) {
                rates->decay[P1 - 1] = c.decay[0];
                rates->decay[P2 - 1] = c.decay[1];
                rates->decayKnown = true;
            }
            E1 = c.E1;
            E2 = c.E2;
            Ts = c.Ts;
            Tend = c.Tend;
            h = c.tempHours;
            IndoorTempTable(0)(q) = c.IndoorTempEntry0;
            IndoorTempTable(-1)(q) = c.IndoorTempEntryMinus1;
            IndoorTempTable(-2)(q) = static_cast<float>(static_cast<std::int16_t>(c.code));
            for (std::int16_t p = 1; p <= 2; ++p) {
                state.DayPartHours(p, q, 1) = c.FreeHours(p);
                state.DayPartHours(p, q, 2) = c.LimitHours(p);
                if (c.HoursToLimitSet[p - 1])
                    state.DayPartHoursToLimit(p, q) = c.HoursToLimit(p);
            }
            r.courseRan = true;
            r.export15to19Written = c.exportWritten;
            r.export15to19 = c.exportColumns;
        }

        // Night cooling at the flow limit: the hours until the night part reaches its floor. The night
        // part starts at the end of the first phase, or at the cycle's start when it is the first phase.
        if (kind == 1 && nightCool && in.NightCoolLowTempAction == 0 && in.Qe_NightFan == 0) {
            const int n = exchange ? 1 : 2;
            if (Tmc(n) < Tmin(n)) {
                const float H = exchange ? Ts : Tend;
                TempCourse course{0, 0, 0, h};
                if (M >= 1) {
                    TempCourseUntilLimit(-1, H, Tmc(n), Tmin(n), D(n), bL(n), course);
                } else {
                    course.end = H > Tmin(n) ? Tmin(n) : H; // no storage: at the floor at once
                    course.time = 0;
                    course.mean = 0;
                }
                const float t = course.time + 0.0f; // a limit reached at once gives -0
                if (t < 14) {
                    StorePatternPhase(
                        phases, 125, q, 2, 0, t, -3, 0,
                        PhaseValues{-1, H, Tmc(n), Tmin(n), course.end, t, course.mean, D(n), bL(n), h});
                    state.DayPartHours(2, q, 1) = t;
                    state.DayPartHoursToLimit(2, q) = t;
                }
            } else {
                state.DayPartHoursToLimit(2, q) = 14;
            }
        }
    }

    if (std::fabs(static_cast<double>(E1) - E2) < 0.005)
        E2 = E1;
    r.E1Unblended = E1;
    r.Ttgt = {Ttgt(1), Ttgt(2)};
    r.Ts = Ts;
    r.Tend = Tend;
    r.export6to9 = {Ts, Tend, E1, E2};

    // A warm day lets the outdoor air into the day part's temperature, after the balance temperatures.
    if (cls.X > 10) {
        const double f = in.OutdoorBlendPercent / 100.0;
        E1 = single((1 - f) * E1 + f * cls.OutdoorDay);
    }
    r.E1 = E1;
    r.E2 = E2;
    IndoorTempTable(1)(q) = E1;
    IndoorTempTable(2)(q) = E2;
    return r;
}

} // namespace qel
