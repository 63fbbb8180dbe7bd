#include "engine/day_type_tables.h"

#include "engine/checked_math.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/resultat_class.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qel {

namespace {

constexpr std::int16_t kNone = -999;
constexpr double kWeekdayShare = 5.0 / 7.0;
constexpr double kHolidayShare = 2.0 / 7.0;

// True when the n values from p are +0 to the last bit.
bool allBitsZero(const float *p, std::size_t n) {
    std::uint32_t any = 0;
    for (std::size_t i = 0; i < n; ++i)
        any |= std::bit_cast<std::uint32_t>(p[i]);
    return any == 0;
}

// The sums of a day part per period 0..14, and one more that stays 0, so that they go in pairs.
constexpr int kPeriodSums = 16;
struct PeriodSums {
    float A[kPeriodSums]; // the indoor temperature times the weight
    float P[kPeriodSums]; // the weight
};

// next = from grown by a class: A[h] + room x W[h] and P[h] + W[h] rounded to Single, in the same Double
// operations as one by one. False when one of them is outside the Single range; next is then of no use.
bool growWithinSingleRange(const PeriodSums &from, double room, const double *W, PeriodSums &next) {
    constexpr double limit = std::numeric_limits<float>::max();
#if defined(__SSE2__)
    const __m128d r = _mm_set1_pd(room);
    const __m128d max = _mm_set1_pd(limit);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
    __m128d within = _mm_cmpeq_pd(max, max);
    const auto two = [](const float *x) {
        return _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(x))));
    };
    const auto put = [](float *x, __m128d v) {
        _mm_storel_epi64(reinterpret_cast<__m128i *>(x), _mm_castps_si128(_mm_cvtpd_ps(v)));
    };
    for (int h = 0; h < kPeriodSums; h += 2) {
        const __m128d w = _mm_loadu_pd(W + h);
        const __m128d a = _mm_add_pd(two(from.A + h), _mm_mul_pd(r, w));
        const __m128d p = _mm_add_pd(two(from.P + h), w);
        within = _mm_and_pd(within, _mm_and_pd(_mm_cmple_pd(_mm_and_pd(a, magnitude), max),
                                               _mm_cmple_pd(_mm_and_pd(p, magnitude), max)));
        put(next.A + h, a);
        put(next.P + h, p);
    }
    return _mm_movemask_pd(within) == 3;
#else
    for (int h = 0; h < kPeriodSums; ++h) {
        const double a = from.A[h] + room * W[h];
        const double p = from.P[h] + W[h];
        if (!(std::fabs(a) <= limit && std::fabs(p) <= limit))
            return false;
        next.A[h] = static_cast<float>(a);
        next.P[h] = static_cast<float>(p);
    }
    return true;
#endif
}

#if defined(__SSE2__)
// sums grown by a class in the same Double operations as growWithinSingleRange, without looking at the
// range, and weightSum grown by the magnitudes of the class's weights.
void growUnlooked(PeriodSums &sums, double room, const double *W, __m128d &weightSum) {
    const __m128d r = _mm_set1_pd(room);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
    for (int h = 0; h < kPeriodSums; h += 2) {
        const __m128d w = _mm_loadu_pd(W + h);
        const __m128d a =
            _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(sums.A + h))));
        const __m128d p =
            _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(sums.P + h))));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(sums.A + h),
                         _mm_castps_si128(_mm_cvtpd_ps(_mm_add_pd(a, _mm_mul_pd(r, w)))));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(sums.P + h),
                         _mm_castps_si128(_mm_cvtpd_ps(_mm_add_pd(p, w))));
        weightSum = _mm_add_pd(weightSum, _mm_and_pd(w, magnitude));
    }
}
#endif

// Per class (c + 100), not 0 where one of the months' shares 1..12 is not finite.
std::array<std::uint32_t, 201> nonFiniteMonths(const MonthClassTable<float> &ClimateFileTable) {
    std::array<std::uint32_t, 201> out{};
    // An exponent of all ones, and only that, carries into the top bit.
    const auto mark = [](float x) { return (std::bit_cast<std::uint32_t>(x) & 0x7f800000u) + 0x00800000u; };
    for (int m = 1; m <= 12; ++m) {
        const float *row = &ClimateFileTable[m][-100];
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] |= mark(row[i]);
    }
    for (std::uint32_t &c : out)
        c &= 0x80000000u;
    return out;
}

} // namespace

float ComponentElement(const Project &p, std::int16_t d, int k) {
    return p.ComponentEnergyByDayType(d, k % 6 + 1, k / 6);
}

float FanHeatShareOf(const Project &p, std::int16_t d) {
    const std::int16_t s = p.Qe_Systemval(d);
    auto lossShare = [&](int efficiency, int placement) -> float {
        if (ComponentElement(p, d, placement) != 1.0f)
            return 0;
        return 1.0f - ComponentElement(p, d, efficiency) / 100.0f;
    };
    if (s >= 1 && s <= 3)
        return lossShare(8, 26) / 2.0f + lossShare(9, 27) / 2.0f;
    if (s == 4)
        return lossShare(9, 27);
    return 0;
}

void StartDayTablesAfresh(DayTypeTableState &s) {
    s.FanHeatShare = 0;
    s.TempClassEnergy = {};
    s.HalfYearUpperClass = {};
    s.HalfYearLowerClass = {};
    s.PeriodHours = {};
    s.PeriodIndoorTemp = {};
    s.CoolingElectricityShare = {};
    s.AverageFlowData = {};
    s.design = DesignAirFlowState{};
    s.WeekdayComplianceFlows = {};
    // A day type's cells lie together, the day types one after the other.
    for (int d = 1; d <= 2; ++d)
        if (s.HeatTablesWritten[d]) {
            std::fill_n(&s.DayTypeHeatTables(d, 0, 1, -100), HeatPowerTable::size() / 2, 0.0f);
            std::fill_n(&s.DayTypeHeatTablesV(d, 0, 1, -100), CoolPowerTable::size() / 2, 0.0f);
        }
    s.HeatTablesWritten = {};
    // Cells the first copy would only allocate again: it writes its own day type and clears the rest.
    if (s.PowerByUse)
        s.PowerByUseRoom = std::move(s.PowerByUse);
    s.PowerByUseDayTypes = {};
}

void KeepCurvesOfPreviousRun(const KeptCurveInputs &in, KeptCurves &kept) {
    for (int t = -100; t <= 100; ++t)
        for (int p = 1; p <= 2; ++p) {
            if (in.MemkurvBalans != 0) {
                kept.KeptBalanceTemp[p - 1][t] = in.BalanceTemp[p][t];
                if (in.FanSchedule != nullptr)
                    kept.KeptFanSchedule[p - 1][t] = (*in.FanSchedule)[p][t];
            }
            if (in.MemkurvRumstemp != 0)
                kept.KeptIndoorTemp[p - 1][t] = in.IndoorTemp[p][t];
            if (in.MemkurvUtetemp != 0) {
                kept.KeptOutdoorPart[p][t] = in.Kv_FikPartOfYear[p][t];
                kept.KeptSolarLoad[p - 1][t] = in.SolarLoad[p][t];
            }
        }
}

void ClassEnergiesAndHalfYearLimits(const DayPart0To2<ByClass<float>> &MonthClassHours,
                                    const DayPart0To2<ByClass<float>> &Kv_FikPartOfYear,
                                    const MonthFactorState &factors, std::int16_t MonthRunMode1,
                                    DayTypeTableState &s) {
    s.HalfYearUpperClass.fill(kNone);
    s.HalfYearLowerClass.fill(kNone);
    auto first = [](std::int16_t &limit, bool passed, int t) {
        if (passed && limit == kNone)
            limit = static_cast<std::int16_t>(t);
    };
    for (int t = -100; t <= 100; ++t) {
        for (int p = 1; p <= 2; ++p)
            s.TempClassEnergy[p][t] =
                MonthRunMode1 == 1
                    ? single(static_cast<double>(MonthClassHours[p][t]) * factors.ClassRunFactor[p][0][t])
                    : MonthClassHours[p][t];
        s.TempClassEnergy[0][t] =
            single(static_cast<double>(s.TempClassEnergy[2][t]) + s.TempClassEnergy[1][t]);

        const float F1 = Kv_FikPartOfYear[1][t];
        const float F2 = Kv_FikPartOfYear[2][t];
        const float S = single(static_cast<double>(F1) + F2);
        first(s.HalfYearUpperClass[1], F1 > 80, t);
        first(s.HalfYearUpperClass[2], F2 > 80, t);
        first(s.HalfYearLowerClass[1], F1 > 20, t);
        first(s.HalfYearLowerClass[2], F2 > 20, t);
        first(s.HalfYearUpperClass[0], S > 160, t);
        first(s.HalfYearLowerClass[0], S > 40, t);
    }
}

void DesignAirFlows(const Project &p, std::int16_t d, double flowRatio,
                    const vb::BoundedArray<float, 1, 2, 1, 2> &HygienFlowAtStart, DesignAirFlowState &s,
                    DiagnosticSink &sink) {
    const std::int16_t system = p.Qe_Systemval(d);
    // The larger of two values; the first when they are equal.
    auto larger = [](float a, float b) { return a >= b ? a : b; };
    const float hygienic = larger(HygienFlowAtStart(d, 1), HygienFlowAtStart(d, 2));

    // The air side's design flow is already in l/s per m², the unit of the design flow it becomes below
    // (and of the larger day or night flow the driver keeps later): a further factor 10 would make the
    // automatic design flow ten times what the building needs.
    s.CalculatedAirFlow[d] = single(checked(flowRatio));
    if (system == 3) {
        s.Qe_SupplyAirFlow_Max[d] = hygienic;
        if (p.SpecialFlag(d, 2) == 1)
            s.Qe_SupplyAirFlow_Max[d] = larger(p.Qe_MinFlow(d, 0), s.Qe_SupplyAirFlow_Max[d]);
    } else {
        s.Qe_FreqContr[d] = 0;
    }
    if (system >= 3 && system <= 5) {
        s.Bl_UserFlowSel[d] = 1;
        s.Qe_SupplyAirFlow_Dim[d] = p.SpecialFlag(d, 2) == 1 ? s.Qe_SupplyAirFlow_Max[d] : hygienic;
        return;
    }
    switch (s.Bl_UserFlowSel[d]) {
    case -1:
        s.Qe_SupplyAirFlow_Dim[d] = s.CalculatedAirFlow[d];
        break;
    case 0:
        s.Qe_SupplyAirFlow_Dim[d] = s.CalculatedAirFlow[d];
        if (s.Qe_SupplyAirFlow_Dim[d] > s.Qe_SupplyAirFlow_Max[d])
            s.Qe_SupplyAirFlow_Dim[d] = s.Qe_SupplyAirFlow_Max[d];
        break;
    case 1:
        s.Qe_SupplyAirFlow_Dim[d] = s.Qe_SupplyAirFlow_Max[d];
        break;
    default:
        sink.report(Diagnostic{Severity::Warning, "DesignAirFlows", {MessagePiece{1194, {}}}});
        break;
    }
}

void PeriodIndoorTemps(std::int16_t d, bool twoDayTypes, const DayPart0To2<ByClass<float>> &MonthClassHours,
                       const MonthClassTable<float> &ClimateFileTable,
                       const vb::OffsetArray<ByClass<float>, 1, 2> &ReturnTempOfDayType,
                       DayTypeTableState &s) {
    auto &A = s.PeriodIndoorTemp;
    auto &P = s.PeriodHours;
    const std::array<std::uint32_t, 201> monthsNotFinite = nonFiniteMonths(ClimateFileTable);
    for (int p = 1; p <= 2; ++p) {
        const double upper = s.HalfYearUpperClass[p];
        const double lower = s.HalfYearLowerClass[p];
        const bool sameLimit = std::fabs(upper - lower) < 1e-10;
        // f(room, W) for each class with its weights per period. A class without hours adds 0 to sums that
        // started at 0, unless a value it would multiply is not finite, which the rounding reports.
        const auto eachClass = [&](auto &&f) {
            for (int t = -100; t <= 100; ++t) {
                const double H = MonthClassHours[p][t];
                const double room = ReturnTempOfDayType[p][t];
                if (H == 0 && std::isfinite(room) && monthsNotFinite[static_cast<std::size_t>(t + 100)] == 0)
                    continue;
                double W[kPeriodSums];
                W[0] = H;
                for (int m = 1; m <= 12; ++m)
                    W[m] = static_cast<double>(ClimateFileTable[m][t]) * H;
                W[13] = sameLimit ? 0.0 : std::max(0.0, H * (t - lower) / (upper - lower));
                W[14] = sameLimit ? H : std::max(0.0, H * (upper - t) / (upper - lower));
                W[15] = 0;
                f(room, W);
            }
        };
#if defined(__SSE2__)
        {
            // No sum can leave the Single range when the largest room temperature times the weights'
            // magnitudes, every class's added up, stays well inside it (the roundings on the way add
            // less than a part in 10^4): then the sums are formed without looking.
            PeriodSums sums = {};
            __m128d weightSums = _mm_setzero_pd();
            double roomMax = 0;
            eachClass([&](double room, const double *W) {
                if (!(std::fabs(room) <= roomMax))
                    roomMax = std::fabs(room);
                growUnlooked(sums, room, W, weightSums);
            });
            const double weightSum =
                _mm_cvtsd_f64(_mm_add_sd(weightSums, _mm_unpackhi_pd(weightSums, weightSums)));
            constexpr double inside = 0.5 * std::numeric_limits<float>::max();
            if (weightSum <= inside && roomMax * weightSum <= inside) {
                for (int h = 0; h <= 14; ++h) {
                    P(p, h) = sums.P[h];
                    A(d, h, p) = sums.A[h];
                }
                continue;
            }
        }
#endif
        // The sums of the day part, the one grown from the other class by class; written to the tables
        // when done, or when a sum overflows as they stand then.
        PeriodSums sums[2] = {};
        int now = 0;
        const auto store = [&] {
            for (int h = 0; h <= 14; ++h) {
                P(p, h) = sums[now].P[h];
                A(d, h, p) = sums[now].A[h];
            }
        };
        try {
            eachClass([&](double room, const double *W) {
                if (growWithinSingleRange(sums[now], room, W, sums[1 - now])) {
                    now = 1 - now;
                    return;
                }
                // Period by period as far as the first sum outside the range, which overflows.
                PeriodSums &sum = sums[now];
                for (int h = 0; h <= 14; ++h) {
                    sum.A[h] = single(sum.A[h] + room * W[h]);
                    sum.P[h] = single(sum.P[h] + W[h]);
                }
            });
        } catch (...) {
            store();
            throw;
        }
        store();
    }

    if (twoDayTypes && d == 1)
        return;
    for (int h = 0; h <= 14; ++h) {
        double P1 = P(1, h);
        double P2 = P(2, h);
        if (twoDayTypes) {
            if (std::fabs(P1) < 0.001)
                P1 = 1;
            if (std::fabs(P2) < 0.001)
                P2 = 1;
            A(0, h, 1) = single(vb::Divide(2 * A(2, h, 1) + 5.0 * A(1, h, 1), 7 * P1));
            A(0, h, 2) = single(vb::Divide(2 * A(2, h, 2) + 5.0 * A(1, h, 2), 7 * P2));
            A(1, h, 0) = single(vb::Divide(static_cast<double>(A(1, h, 2)) + A(1, h, 1), P2 + P1));
            A(2, h, 0) = single(vb::Divide(static_cast<double>(A(2, h, 2)) + A(2, h, 1), P2 + P1));
            A(0, h, 0) = single(vb::Divide(2 * (static_cast<double>(A(2, h, 2)) + A(2, h, 1)) +
                                               5 * (static_cast<double>(A(1, h, 2)) + A(1, h, 1)),
                                           7 * (P2 + P1)));
            A(1, h, 1) = single(vb::Divide(A(1, h, 1), P1));
            A(1, h, 2) = single(vb::Divide(A(1, h, 2), P2));
            A(2, h, 1) = single(vb::Divide(A(2, h, 1), P1));
            A(2, h, 2) = single(vb::Divide(A(2, h, 2), P2));
        } else {
            if (P2 + P1 == 0)
                P1 = P2 = 1;
            A(1, h, 0) = single(vb::Divide(static_cast<double>(A(1, h, 2)) + A(1, h, 1), P2 + P1));
            // A period with hours in one day part only: the other part's sums are 0 as well, and its
            // average is 0 as when both are empty.
            if (P1 == 0)
                P1 = 1;
            if (P2 == 0)
                P2 = 1;
            A(2, h, 0) = A(0, h, 0) = A(1, h, 0);
            A(1, h, 1) = single(vb::Divide(A(1, h, 1), P1));
            A(1, h, 2) = single(vb::Divide(A(1, h, 2), P2));
            A(2, h, 1) = A(0, h, 1) = A(1, h, 1);
            A(2, h, 2) = A(0, h, 2) = A(1, h, 2);
        }
    }
}

void AverageAirFlows(std::int16_t d, AverageFlowTable &F) {
    constexpr double kTiny = 1e-10;
    for (int n = 0; n <= 5; ++n) {
        const double hours1 = F(1, 0, n);
        const double hours2 = F(2, 0, n);
        const int u = d == 2 ? 2 : 1;
        if (hours1 + hours2 > kTiny)
            F(0, u, n) = single((static_cast<double>(F(2, u, n)) + F(1, u, n)) / (hours1 + hours2));
        if (hours1 > kTiny)
            F(1, u, n) = single(F(1, u, n) / hours1);
        if (hours2 > kTiny)
            F(2, u, n) = single(F(2, u, n) / hours2);
        if (u == 1) {
            F(1, 2, n) = F(1, 1, n);
            F(2, 2, n) = F(2, 1, n);
            F(0, 2, n) = F(0, 1, n);
            F(1, 0, n) = F(1, 1, n);
            F(2, 0, n) = F(2, 1, n);
            F(0, 0, n) = F(0, 1, n);
        } else {
            for (int p = 0; p <= 2; ++p)
                F(p, 0, n) = single(kHolidayShare * F(p, 2, n) + kWeekdayShare * F(p, 1, n));
        }
    }
}

void CoolingElectricityShares(std::int16_t d, bool twoDayTypes, ResultatClass &r, DayTypeTableState &s) {
    const double C = static_cast<double>(r.CoolMachEl().Ene(1)) + r.CoolMachEl().Ene(2) +
                     r.CoolMachWaterEl().Ene(1) + r.CoolMachWaterEl().Ene(2);
    if (!twoDayTypes) {
        s.CoolingElectricityShare[1] = single(kWeekdayShare * C);
        s.CoolingElectricityShare[2] = single(s.CoolingElectricityShare[1] * 2.0 / 5.0);
        return;
    }
    s.CoolingElectricityShare[d] = single((d == 1 ? kWeekdayShare : kHolidayShare) * C);
}

void WeighComplianceFlows(std::int16_t d, ComplianceFlowTable &BbrResult, DayTypeTableState &s) {
    for (int i = 0; i <= 2; ++i) {
        float &flow = BbrResult[3 * i];
        if (d == 1) {
            s.WeekdayComplianceFlows[i] = single(kWeekdayShare * flow);
        } else {
            const float holiday = single(kHolidayShare * flow);
            flow = single(static_cast<double>(holiday) + s.WeekdayComplianceFlows[i]);
        }
    }
}

void DayTypeCopies(std::int16_t d, const CoilTables &coils, const UnitBookedEnergyTable *UnitBookedEnergy,
                   DayTypeTableState &s, int bookedUnits) {
    const auto &H = coils.HeatPowerByClass;
    // A class row at a time: the classes of a kind and day part lie together in both tables.
    for (int p = 1; p <= 2; ++p) {
        const auto row = [&](int k, int to) {
            std::copy_n(&H(k, p, -100), 201, &s.DayTypeHeatTables(d, to, p, -100));
        };
        row(-1, kHeatPowerRecovery);
        row(0, kHeatPowerCoil);
        row(2, kHeatPowerBuilding);
        row(1, kHeatPowerSecondary);
        const std::array<float, 4> *cooling = &coils.CoolingByClass(p, -100);
        float *coil = &s.DayTypeHeatTablesV(d, 0, p, -100);
        float *water = &s.DayTypeHeatTablesV(d, 1, p, -100);
        for (int i = 0; i < 201; ++i) {
            coil[i] = cooling[i][2];
            water[i] = cooling[i][3];
        }
    }
    s.HeatTablesWritten[d] = true;
    if (UnitBookedEnergy == nullptr)
        return;
    // The cells of one unit of a day type lie together, the units one after another.
    constexpr std::size_t unit = PowerByUseTable::size() / 2 / 26;
    const auto clearUnits = [&s](int dayType, int from, int to) {
        if (to >= from)
            std::fill_n(&(*s.PowerByUse)(dayType, from, 1, 1, -100),
                        static_cast<std::size_t>(to - from + 1) * unit, 0.0f);
    };
    if (!s.PowerByUse) {
        if (s.PowerByUseRoom) {
            // All 0 as a new table, but for the cells this copy writes or clears just below.
            s.PowerByUse = std::move(s.PowerByUseRoom);
            const int other = 3 - d;
            clearUnits(other, 1, s.PowerByUseUnits[static_cast<std::size_t>(other)]);
            // No copy writes unit 26: it holds 0 whatever was put there. It is read first, as it mostly
            // holds 0 already.
            if (!allBitsZero(&(*s.PowerByUse)(d, 26, 1, 1, -100), unit))
                clearUnits(d, 26, 26);
            s.PowerByUseUnits[static_cast<std::size_t>(other)] = 0;
        } else {
            s.PowerByUse = vb::zeroedTable<PowerByUseTable>();
            s.PowerByUseUnits = {};
        }
    }
    // A class row at a time: the classes of a unit, quantity and day part lie together in both tables.
    // The units after bookedUnits hold 0 in the bookings: the copy clears them only where it may find
    // another value.
    const int units = std::clamp(bookedUnits, 0, 25);
    for (int j = 1; j <= units; ++j)
        for (int k = 1; k <= 6; ++k)
            for (int p = 1; p <= 2; ++p)
                std::copy_n(&(*UnitBookedEnergy)(j, k, p, -100), 201, &(*s.PowerByUse)(d, j, k, p, -100));
    clearUnits(d, units + 1, s.PowerByUseUnits[static_cast<std::size_t>(d)]);
    s.PowerByUseUnits[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(units);
    s.PowerByUseDayTypes[d] = true;
}

void PartOfYearScaling(float MonthRunRelFactorLight, float MonthRunRelFactorMachines, ResultatClass &r) {
    for (int i = 0; i <= 2; ++i) {
        r.AuxPart().setEne(i, static_cast<double>(r.AuxPart().Ene(i)) * MonthRunRelFactorMachines);
        r.LightPart().setEne(i, static_cast<double>(r.LightPart().Ene(i)) * MonthRunRelFactorLight);
    }
}

void UpdateRunComparisonTable(ResultatClass &r, float Qe_CoolFactor1, bool CompareWithPreviousRun,
                              DayTypeTableState &s) {
    auto &T = s.RunComparisonTable;
    auto keepPrevious = [&T] {
        T(0, 1) = T(0, 0);
        T(1, 1) = T(1, 0);
        for (int row = 1; row <= 9; ++row) {
            T(row, 3) = T(row, 2);
            T(row, 5) = T(row, 4);
        }
    };
    if (CompareWithPreviousRun)
        keepPrevious();
    T(0, 0) = 1.0f;
    T(1, 0) = Qe_CoolFactor1;
    FysikalClass *const rows[] = {&r.TotalHeat(),    &r.CoolTotal(),  &r.ElTotal(),    &r.AuxPart(),
                                  &r.LightPart(),    &r.ExtraEl(),    &r.PersonPart(), &r.SolarPart(),
                                  &r.CoolDistrict(), &r.SolCellPart()};
    for (int row = 1; row <= 10; ++row) {
        T(row, 2) = rows[row - 1]->Maxeff(0);
        T(row, 4) = rows[row - 1]->Ene(0);
    }
    if (T(0, 1) == 0)
        keepPrevious();
}

} // namespace qel
