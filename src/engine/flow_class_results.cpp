#include "engine/flow_class_results.h"

#include "common/number_input.h"
#include "engine/checked_math.h"
#include "platform/vb.h"
#include "results/gains_by_class.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QEL_WIDE_HELD_ROW 1
#endif

namespace qel {

namespace {

constexpr const char *kStep = "Df_MainFlowCalc";
constexpr std::int16_t kHeatPumpType = 2; // Heater_TypeNr of a heat pump

// The quantity's energy of the day part (1 or 2) grows by power x hours (Wh/m²). Within the Ene setter's
// limit the sum is stored as the setter stores it; beyond it the setter and its checks decide.
void addEnergy(FysikalClass &q, int d, float power, float hours) {
    const double sum = q.Ene(d) + static_cast<double>(power) * hours;
    if (std::fabs(sum) <= FysikalClass::kEnergyLimit) [[likely]]
        q.storeEne(d, static_cast<float>(sum));
    else
        q.setEne(d, checked(sum));
}

// The internal gains in booking order, with their powers.
struct GainOf {
    ComponentId id;
    const vb::OffsetArray<float, 1, 2> InternalGainPowers::*power;
};
constexpr GainOf kGains[] = {
    {ComponentId::FanPart, &InternalGainPowers::FanPower},
    {ComponentId::LightPart, &InternalGainPowers::LightPower},
    {ComponentId::PersonPart, &InternalGainPowers::PersonPower},
    {ComponentId::AuxPart, &InternalGainPowers::AuxPower},
    {ComponentId::SolarPart, &InternalGainPowers::SolarPower},
};

// A heater's power of the class: the month sets get it as a Single, the run's maximum the Double. This and
// raise() are inlined, so that a caller's bookings of one class and day part share their checks.
[[gnu::always_inline]] inline void raiseHeater(FlowBooking &booking, ComponentId id, double P, int t, int d) {
    booking.bookings.setMax(UnitKey::of(id), t, d, single(P));
    booking.Resultat.component(id).InitMax(d, t, P, 0);
}

[[gnu::always_inline]] inline void raise(FlowBooking &booking, ComponentId id, float P, int t, int d,
                                         bool zeroClamp = false) {
    booking.bookings.setMax(UnitKey::of(id), t, d, P);
    booking.Resultat.component(id).InitMax(d, t, P, zeroClamp ? 0.0 : 1.0);
}

void requireDayPart(int d) {
    if (d < 1 || d > 2)
        throw vb::SubscriptOutOfRange();
}

const Diagnostic &negativeRadiatorMessage() {
    static const Diagnostic message{Severity::Warning, kStep, {{0, "Negative radiator energy"}}};
    return message;
}

// What an energy grows to by power x hours, as addEnergy stores it; unchanged when the setter fails.
float grownEnergy(float energy, float power, float hours) {
    const double sum = energy + static_cast<double>(power) * hours;
    if (std::fabs(sum) <= FysikalClass::kEnergyLimit) [[likely]]
        return static_cast<float>(sum);
    FysikalClass q;
    q.setEne(1, checked(sum));
    return q.Ene(1);
}

// Blocks of two as the portable path takes them: the same Double operations as one by one.
bool growRowPortable(float *e, const float *parts, float leakage, float vent, float hours) {
    constexpr int n = HeldEnvelopeEnergies::kRowSize;
    static_assert(HeldEnvelopeEnergies::kLeakage == 25 && HeldEnvelopeEnergies::kVent == 26 && n == 28);
    double sum[n];
#if defined(__SSE2__)
    const __m128d h = _mm_set1_pd(hours);
    const __m128d limit = _mm_set1_pd(FysikalClass::kEnergyLimit);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
    __m128d within = _mm_cmpeq_pd(limit, limit);
    const auto two = [](const float *x) {
        return _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(x))));
    };
    const auto grow = [&](int k, __m128d P) {
        const __m128d s = _mm_add_pd(two(e + k), _mm_mul_pd(P, h));
        _mm_storeu_pd(sum + k, s);
        within = _mm_and_pd(within, _mm_cmple_pd(_mm_and_pd(s, magnitude), limit));
    };
    for (int k = 0; k < 24; k += 2)
        grow(k, two(parts + k));
    grow(24, _mm_setr_pd(parts[24], leakage));
    grow(26, _mm_setr_pd(vent, 0.0));
    if (_mm_movemask_pd(within) != 3)
        return false;
    for (int k = 0; k < n; k += 2)
        _mm_storel_epi64(reinterpret_cast<__m128i *>(e + k),
                         _mm_castps_si128(_mm_cvtpd_ps(_mm_loadu_pd(sum + k))));
#else
    const auto power = [&](int k) { return k < 25 ? parts[k] : k == 25 ? leakage : k == 26 ? vent : 0.0f; };
    bool ok = true;
    for (int k = 0; k < n; ++k) {
        sum[k] = e[k] + static_cast<double>(power(k)) * hours;
        ok = ok && std::fabs(sum[k]) <= FysikalClass::kEnergyLimit;
    }
    if (!ok)
        return false;
    for (int k = 0; k < n; ++k)
        e[k] = static_cast<float>(sum[k]);
#endif
    return true;
}

#if defined(QEL_WIDE_HELD_ROW)
// Four places a step, the grown Singles kept until every sum is known to be within the limit.
__attribute__((target("avx2"))) bool growRowWide(float *e, const float *parts, float leakage, float vent,
                                                 float hours) {
    constexpr int kBlocks = HeldEnvelopeEnergies::kRowSize / 4;
    const __m256d h = _mm256_set1_pd(hours);
    const __m256d limit = _mm256_set1_pd(FysikalClass::kEnergyLimit);
    const __m256d magnitude = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff));
    __m256d within = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    __m128 grown[kBlocks];
    for (int b = 0; b < kBlocks; ++b) {
        // The last block: the last part, the leakage, the ventilation and 0.
        const __m128 P =
            b + 1 < kBlocks ? _mm_loadu_ps(parts + 4 * b) : _mm_setr_ps(parts[24], leakage, vent, 0);
        const __m256d s =
            _mm256_add_pd(_mm256_cvtps_pd(_mm_loadu_ps(e + 4 * b)), _mm256_mul_pd(_mm256_cvtps_pd(P), h));
        within = _mm256_and_pd(within, _mm256_cmp_pd(_mm256_and_pd(s, magnitude), limit, _CMP_LE_OQ));
        grown[b] = _mm256_cvtpd_ps(s);
    }
    if (_mm256_movemask_pd(within) != 15)
        return false;
    for (int b = 0; b < kBlocks; ++b)
        _mm_storeu_ps(e + 4 * b, grown[b]);
    return true;
}
#endif

// The places of set j and day part i grow by their powers x h.
void growEnergies(HeldEnvelopeEnergies &H, int j, int i, const float *parts, float leakage, float vent,
                  float h) {
    constexpr int n = HeldEnvelopeEnergies::kVent + 1;
    const auto power = [&](int k) { return k < 25 ? parts[k] : k == 25 ? leakage : vent; };
    if (!H.holds()) {
        for (int k = 0; k < n; ++k)
            addEnergy(H.quantity(j, k), i, power(k), h);
        return;
    }
    float *e = H.energies(j, i);
    if (H.grow(e, parts, leakage, vent, h)) [[likely]]
        return;
    // Place by place, so that a failure leaves the places before it grown, as the setter leaves them.
    for (int k = 0; k < n; ++k)
        e[k] = grownEnergy(e[k], power(k), h);
}

// The day mean of the balance parts 1..18 of class t: 14 hours of night and 10 of day.
void dayMeans(ClassPartEnergyTable &E, int t) {
    const auto mean = [&](int k) {
        return (static_cast<double>(E(2, k, t)) * 14 + static_cast<double>(E(1, k, t)) * 10) / 24;
    };
#if defined(__SSE2__)
    // Two parts a step in the same Double operations, stored when every mean is a Single; unrolled, as
    // the parts are fixed.
    double m[18];
    __m128d within = _mm_cmpeq_pd(_mm_setzero_pd(), _mm_setzero_pd());
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
    const __m128d largest = _mm_set1_pd(std::numeric_limits<float>::max());
#pragma GCC unroll 9
    for (int k = 1; k <= 18; k += 2) {
        const __m128d night = _mm_cvtps_pd(_mm_setr_ps(E(2, k, t), E(2, k + 1, t), 0, 0));
        const __m128d day = _mm_cvtps_pd(_mm_setr_ps(E(1, k, t), E(1, k + 1, t), 0, 0));
        const __m128d v =
            _mm_div_pd(_mm_add_pd(_mm_mul_pd(night, _mm_set1_pd(14)), _mm_mul_pd(day, _mm_set1_pd(10))),
                       _mm_set1_pd(24));
        _mm_storeu_pd(m + k - 1, v);
        within = _mm_and_pd(within, _mm_cmple_pd(_mm_and_pd(v, magnitude), largest));
    }
    if (_mm_movemask_pd(within) == 3) {
#pragma GCC unroll 18
        for (int k = 1; k <= 18; ++k)
            E(0, k, t) = static_cast<float>(m[k - 1]);
        return;
    }
#endif
    // One by one, so that the overflow leaves the parts before it stored.
    for (int k = 1; k <= 18; ++k)
        E(0, k, t) = single(mean(k));
}

// Each maximum m[k] rises to P[k] where it is less.
void raiseMaxima(float *m, const float *P, int n) {
    int k = 0;
#if defined(__SSE2__)
    // _mm_max_ps(p, m) is p > m ? p : m lane by lane: m where either is not a number, as below.
    for (; k + 4 <= n; k += 4)
        _mm_storeu_ps(m + k, _mm_max_ps(_mm_loadu_ps(P + k), _mm_loadu_ps(m + k)));
#endif
    for (; k < n; ++k)
        if (m[k] < P[k])
            m[k] = P[k];
}

// The envelope and ventilation parts of both day parts, into the bookings and the held energies.
void bookEnvelope(const ClassEnergyInputs &in, const EnvelopePowers &envelope, HeldEnvelopeEnergies &H,
                  FlowBooking &booking) {
    const int t = in.t;
    // Unrolled: the bookings of one class share their checks.
#pragma GCC unroll 2
    for (int i = 1; i <= 2; ++i) {
        const float h = in.hours[i];
#pragma GCC unroll 2
        for (int j = 1; j <= 2; ++j) {
            // The 25 envelope parts lie together, in the table and among the bookings.
            const float *P = &envelope.TransmissionPower(j, i, 0);
            booking.bookings.addRow(UnitKey::of(ComponentId::Transmission, j, 0), 25, t, i, P, h);
            const float L = envelope.LeakagePower(j, i);
            booking.bookings.add(UnitKey::of(ComponentId::OfriVent, j), t, i, L, h);
            const float V = envelope.VentPower(j, i);
            booking.bookings.add(UnitKey::of(ComponentId::Vent, j), t, i, V, h);
            // The held row has the leakage and the ventilation after the parts: one row grows.
            growEnergies(H, j, i, P, L, V, h);
        }
    }
}

} // namespace

HeldRowGrowth portableHeldRowGrowth() {
    return growRowPortable;
}

HeldRowGrowth heldRowGrowth() {
#if defined(QEL_WIDE_HELD_ROW)
    if (__builtin_cpu_supports("avx2"))
        return growRowWide;
#endif
    return growRowPortable;
}

void HeldEnvelopeEnergies::take(ResultatClass &R) {
    giveBack();
    std::array<FysikalClass *, 2 * (kVent + 1) + std::size(kGains)> all{};
    std::size_t n = 0;
    for (std::size_t g = 0; g < std::size(kGains); ++g)
        all[n++] = gains_[g] = &R.component(kGains[g].id);
    for (int j = 1; j <= 2; ++j) {
        FysikalClass **q = quantities_[j - 1];
        for (int p = 0; p <= 24; ++p)
            q[p] = &R.Transmission(j, p);
        q[kLeakage] = &R.OfriVent(j);
        q[kVent] = &R.Vent(j);
        for (int p = 0; p <= kVent; ++p)
            all[n++] = q[p];
    }
    of_ = &R;
    std::sort(all.begin(), all.end());
    held_ = std::adjacent_find(all.begin(), all.end()) == all.end();
    if (!held_)
        return;
    // While held the quantities read not a number, so that a reader in between cannot take a stale
    // energy unnoticed.
    const float none = std::numeric_limits<float>::quiet_NaN();
    for (int j = 0; j <= 1; ++j)
        for (int d = 1; d <= 2; ++d)
            for (int p = 0; p <= kVent; ++p) {
                FysikalClass &q = *quantities_[j][p];
                energies_[j][d - 1][p] = q.EneValues()[static_cast<std::size_t>(d)];
                q.storeEne(d, none);
                if (j == 0 && p < kLeakage) {
                    maxima_[d - 1][p] = q.EffValues()[static_cast<std::size_t>(d)];
                    q.storeMax(d, none);
                }
            }
}

void HeldEnvelopeEnergies::giveBack() noexcept {
    if (held_)
        for (int j = 0; j <= 1; ++j)
            for (int d = 1; d <= 2; ++d)
                for (int p = 0; p <= kVent; ++p) {
                    quantities_[j][p]->storeEne(d, energies_[j][d - 1][p]);
                    if (j == 0 && p < kLeakage)
                        quantities_[j][p]->storeMax(d, maxima_[d - 1][p]);
                }
    held_ = false;
    of_ = nullptr;
}

void ClassEnergiesIntoResult(const ClassEnergyInputs &in, const EnvelopePowers &envelope,
                             const InternalGainPowers &gains, ClassPartEnergyTable &TempClassPartEnergy,
                             FlowBooking &booking) {
    const int d = in.d, t = in.t;
    requireDayPart(d);
    ResultatClass &R = booking.Resultat;
    if (d == 2) {
        dayMeans(TempClassPartEnergy, t);
        if (in.held != nullptr && in.held->took(R)) {
            bookEnvelope(in, envelope, *in.held, booking);
        } else {
            // Without the call's held energies the class holds them itself and gives them back when done.
            HeldEnvelopeEnergies own;
            own.take(R);
            bookEnvelope(in, envelope, own, booking);
        }
        if (in.exportRow)
            in.exportRow->ExportClassBalanceRow(t, envelope, in.hours);
    }
    const float h = in.hours[d];
    const bool theCalls = in.held != nullptr && in.held->took(R);
    for (int n = 0; n < static_cast<int>(std::size(kGains)); ++n) {
        const GainOf &g = kGains[n];
        addEnergy(theCalls ? in.held->gain(n) : R.component(g.id), d, (gains.*g.power)[d], h);
    }
    // A day part without hours at the class reaches no month. The five in a row, so that their bookings
    // of one class and day part share their checks.
    if (h > 1e-6f) {
        const auto book = [&]<std::size_t... n>(std::index_sequence<n...>) {
            (booking.part(kGains[n].id, (gains.*kGains[n].power)[d], h, t, d), ...);
        };
        book(std::make_index_sequence<std::size(kGains)>{});
    }
}

void DayPartMaxPowers(const MaxPowerInputs &in, const EnvelopePowers &envelope, FlowBooking &booking,
                      float &FirstPassValueA, float &FirstPassValueB) {
    const int d = in.d, t = in.t;
    requireDayPart(d);
    ResultatClass &R = booking.Resultat;
    const float F = in.AirFlow;
    raiseHeater(booking, ComponentId::HeatBatt,
                airHeatPower(F, static_cast<double>(in.InAirTemp_Room) - in.InAirTemp_2), t, d);
    raiseHeater(booking, ComponentId::HeatHX,
                airHeatPower(F, static_cast<double>(in.InAirTemp_2) - in.InAirTemp_1), t, d);
    raiseHeater(booking, ComponentId::SecHeat,
                airHeatPower(F, static_cast<double>(in.AirStepTemp) - in.InAirTemp_Room), t, d);
    // The heat leaving through each envelope part, kept under the index it is booked under.
    const float *P = &envelope.TransmissionPower(1, d, 0);
    booking.bookings.setMaxRow(UnitKey::of(ComponentId::Transmission, 1, 0), 25, t, d, P);
    // What InitMax gives a Single power with the class and day part checked above: the larger one.
    const bool taken = in.held != nullptr && in.held->took(R);
    if (taken && in.held->holds())
        raiseMaxima(in.held->maxima(d), P, 25);
    else
        for (int p = 0; p <= 24; ++p) {
            FysikalClass &q = taken ? in.held->quantity(1, p) : R.Transmission(1, p);
            if (q.Eff(d) < P[p])
                q.storeMax(d, P[p]);
        }
    const double fan = static_cast<double>(in.FanPowerBase) * in.Qe_Fantal;
    booking.bookings.setMax(UnitKey::of(ComponentId::FanPart), t, d, single(fan));

    // The building's cooling need at the class: negative V.
    const float V = single((static_cast<double>(in.BalansTemp) - in.OutTemp) * in.LossFactor);
    FysikalClass &CoolCh = R.CoolCh();
    if (CoolCh.Eff(d) > V)
        CoolCh.setEff(d, V);
    R.FanPart().InitMax(d, t, fan, 0);
    FirstPassValueA = V < 0 ? -V : 0.0f;
    if (FirstPassValueA > FirstPassValueB)
        FirstPassValueB = FirstPassValueA;
}

void CoolingPowersAndCosts(const CoolingPowerInputs &in, float &RecoveryTempDiff, FlowBooking &booking) {
    using C = ComponentId;
    const int d = in.d, t = in.t;
    requireDayPart(d);
    ResultatClass &R = booking.Resultat;
    const float CF = RunCoolFactor(in.Qe_CoolFactor);
    const bool district = CF == 1.0f;
    const bool chiller = CF > 0.01f;
    const float F = in.AirFlow;
    const float Tout = in.OutdoorTemp;
    const float RR = in.ReturnTemp_Room;

    RecoveryTempDiff = single(static_cast<double>(in.CoolCoilInTemp) - in.InAirTemp_Room);
    if (RecoveryTempDiff > 0) {
        if (Tout > RR && in.Qe_CoolRegen != 0) {
            const double P = airHeatPower(F, (static_cast<double>(Tout) - RR) * in.TempClassModeInt / 100);
            booking.bookings.setMax(UnitKey::of(C::CoolHX), t, d, single(P));
            R.CoolHX().InitMax(d, t, P);
            RecoveryTempDiff =
                single(RecoveryTempDiff - (static_cast<double>(Tout) - RR) * in.Qe_Verkningsgrad / 100);
        }
        const float coil = single(airHeatPower(F, RecoveryTempDiff));
        if (in.Bl_AC != 0) {
            if (chiller) {
                if (district)
                    raise(booking, C::CoolMachDi, coil, t, d);
                else
                    raise(booking, C::CoolMachEl, single(vb::Divide(coil, CF)), t, d);
                raise(booking, C::CoolMach, coil, t, d);
            }
            // Priced also below the chiller limit.
            const C priced = district ? C::CoolMachDi : C::CoolMachEl;
            booking.bookings.calcCost(UnitKey::of(priced), t, d, in.ChillerPrice);
            FysikalClass &q = R.component(priced);
            q.setKostEff(d, checked(static_cast<double>(in.ChillerPrice) * q.Eff(d)));
            raise(booking, C::CoolBatt, coil, t, d);
        }
    }

    // Water-borne cooling of system type 3; the switches combine bitwise as stored.
    const std::int16_t dayOrNight = static_cast<std::int16_t>(switchFlag(d == 1) | in.Bl_ACnight);
    const float supplyBelow = single(static_cast<double>(in.InAirTemp_Room) - in.Qe_FreeCoolTemp);
    if ((switchFlag(in.Qe_Systemval == 3) & in.Bl_AC & dayOrNight & switchFlag(supplyBelow < Tout)) != 0) {
        // The building's largest cooling need less what the hygienic air flow carries.
        const float air = single(airHeatPower(in.HygienFlow, static_cast<double>(RR) - in.InAirTemp_Room));
        const float W = single(-static_cast<double>(R.CoolCh().Eff(d)) - air);
        if (chiller) {
            if (district)
                raise(booking, C::CoolMachWaterDi, W, t, d, true);
            else
                raise(booking, C::CoolMachWaterEl, single(vb::Divide(W, CF)), t, d, true);
            raise(booking, C::CoolMachWater, W, t, d, true);
        }
    }

    if (in.Qe_Systemval == 3 && in.Bl_ACnight == 0 && d == 2)
        for (C id : {C::CoolMach, C::CoolMachEl, C::CoolMachDi, C::CoolMachWater, C::CoolMachWaterEl,
                     C::CoolMachWaterDi})
            R.component(id).setEff(2, 0.0);
}

void ClassHeatTables(const ClassHeatTableInputs &in, DayPartFlowValues &locals, FlowClassResultState &state,
                     FlowFrameTables &frame, AverageFlowTable &AverageFlowData,
                     MonthTempRecords &MonthRecordTable, DiagnosticSink &diagnostics) {
    const int d = in.d, t = in.t;
    const std::int16_t u = in.U;
    requireDayPart(d);

    float &hotWater = locals.DayPartHeat(d, 3);
    hotWater = d == 1 ? in.HotWaterPowerDay : in.HotWaterPowerNight;
    const float radiator = locals.DayPartHeat(d, 1);
    const float coil = locals.DayPartHeat(d, 2);
    state.TempClassHeat1(d, t) = hotWater;
    state.TempClassHeat2(d, t) = radiator;
    if (radiator < 0) {
        // Kept as computed; told once per run.
        const Diagnostic &message = negativeRadiatorMessage();
        const auto &held = diagnostics.messages();
        if (std::find(held.begin(), held.end(), message) == held.end())
            diagnostics.report(message);
    }
    state.TempClassHeat3(d, t) = coil;
    // Beyond the occurring classes the tables stay flat at the edge values.
    const auto fillEdge = [&](int from, int to) {
        for (int c = from; c <= to; ++c) {
            state.TempClassHeat1(d, c) = hotWater;
            state.TempClassHeat2(d, c) = radiator;
            state.TempClassHeat3(d, c) = coil;
        }
    };
    if (t == in.TempClassMin0)
        fillEdge(-100, t - 1);
    if (t == in.TempClassMax0)
        fillEdge(t + 1, 100);

    // Flow statistics: flow x hours and hours under three conditions, and over all hours.
    const float w = in.hours;
    const double Fw = static_cast<double>(in.AirFlow) * w;
    auto &B = frame.BbrResult;
    // The day type's sums and those of all day types, each a row of fields; the day type is checked when
    // the row is taken.
    float *const ofDayType = &AverageFlowData(d, u, 0);
    float *const ofAll = &AverageFlowData(d, 0, 0);
    const auto average = [&](int field) {
        ofDayType[field] = single(ofDayType[field] + Fw);
        ofAll[field] = single(static_cast<double>(ofAll[field]) + w);
    };
    const auto count = [&](bool when, int sum, int field) {
        if (!when)
            return;
        B[sum] = single(B[sum] + Fw);
        B[sum + 1] = single(static_cast<double>(B[sum + 1]) + w);
        average(field);
    };
    count(in.OutdoorTemp < 10, 0, 1);
    count(in.BalansTemp > in.OutTemp, 3, 2);
    count(in.InDoorTempMin > in.OutTemp, 6, 3);

    // A month without hours at the class adds 0 to sums that started at 0, unless a temperature it would
    // multiply is not finite.
    const bool finiteTemps =
        std::isfinite(in.ReturnTemp_Room) && std::isfinite(in.OutTemp) && std::isfinite(in.OutdoorTemp);
    // The class is checked once for the twelve months.
    const auto &shares = in.ClimateFileTable;
    if (!std::remove_cvref_t<decltype(shares[1])>::contains(t))
        throw vb::SubscriptOutOfRange();
    // Read once: for all the compiler knows, a store into the Single sums could change them.
    const double room = in.ReturnTemp_Room, classTemp = in.OutTemp, outdoor = in.OutdoorTemp;
#if defined(__SSE2__)
    const __m128d hoursAndRoom = _mm_setr_pd(1.0, room), classAndOutdoor = _mm_setr_pd(classTemp, outdoor);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
    const __m128d largest = _mm_set1_pd(std::numeric_limits<float>::max());
#endif
    // Unrolled: most months have no hours at a class, and each then costs its test alone.
#pragma GCC unroll 12
    for (int m = 1; m <= 12; ++m) {
        const float s = shares[m][t];
        // +0 or -0, by its bits: one test instead of a comparison that also asks for not a number.
        if (finiteTemps && (std::bit_cast<std::uint32_t>(s) << 1) == 0)
            continue;
        MonthTempRecord &r = MonthRecordTable.at(m);
#if defined(__SSE2__)
        // The four sums in two steps of the same Double operations (the hours times 1), stored when each
        // is a Single; otherwise one by one, so that the overflow leaves the sums before it stored.
        float *cell = r.Singles.data() + d; // group k at 3 k
        const __m128d share = _mm_set1_pd(s);
        const __m128d low = _mm_add_pd(_mm_setr_pd(cell[0], cell[3]), _mm_mul_pd(hoursAndRoom, share));
        const __m128d high = _mm_add_pd(_mm_setr_pd(cell[6], cell[9]), _mm_mul_pd(classAndOutdoor, share));
        const __m128d within = _mm_and_pd(_mm_cmple_pd(_mm_and_pd(low, magnitude), largest),
                                          _mm_cmple_pd(_mm_and_pd(high, magnitude), largest));
        if (_mm_movemask_pd(within) == 3) [[likely]] {
            const __m128 l = _mm_cvtpd_ps(low), h = _mm_cvtpd_ps(high);
            cell[0] = _mm_cvtss_f32(l);
            cell[3] = _mm_cvtss_f32(_mm_shuffle_ps(l, l, 1));
            cell[6] = _mm_cvtss_f32(h);
            cell[9] = _mm_cvtss_f32(_mm_shuffle_ps(h, h, 1));
            continue;
        }
#endif
        r.at(0, d) = single(static_cast<double>(r.at(0, d)) + s);
        r.at(1, d) = single(r.at(1, d) + room * s);
        r.at(2, d) = single(r.at(2, d) + classTemp * s);
        r.at(3, d) = single(r.at(3, d) + outdoor * s);
    }
    average(0);

    const StageTemps &T = in.temps;
    const float stored[7] = {T.T1, T.T2, T.T3, T.TR, T.R1, T.R2, T.R3};
    for (int k = 0; k <= 6; ++k)
        state.SupplyTempStore(u, k, d, t) = stored[k];
}

float HeatSupplyWeight(bool WeekdayHolidaySplit, std::string_view Fact) {
    return WeekdayHolidaySplit ? single(ValDot(Fact)) : 1.0f;
}

void ClassHeatSupply(const ClassHeatSupplyInputs &in, heat::Primärenergi &HeatSupply, heat::HeatRun &run,
                     DayPartFlowValues &locals, const ClassPartEnergyTable &TempClassPartEnergy,
                     UnitClassEnergyTable &UnitClassEnergy, FlowBooking &booking, FlowCallValues &call) {
    const int t = in.t;
    heat::PowerTable need;
    for (int d = 1; d <= 2; ++d)
        for (int k = 1; k <= 3; ++k)
            need(d, k) = locals.DayPartHeat(d, k);
    // What a unit produced in this class is what its account of produced heat grew by: that holds also
    // for the units the booking stopped before and those not in use, whose run tables keep older values.
    const int units = std::min<int>(HeatSupply.UnitNr, heat::Primärenergi::kMaxUnits);
    float producedBefore[heat::Primärenergi::kMaxUnits + 1][4];
    for (int u = 1; u <= units; ++u)
        for (int k = 1; k <= 3; ++k)
            producedBefore[u][k] = HeatSupply.ProducedHeat(k, u);
    float uncovered = 0;
    HeatSupply.AddEnergy(run, need, t, uncovered, in.weight);
    for (int u = 1; u <= units; ++u) {
        const heat::PrimärEnergiUnits *unit = HeatSupply.Unit(u);
        const bool heatPump = unit != nullptr && unit->Heater_TypeNr == kHeatPumpType;
        float *cells = UnitClassEnergy.row(u, t);
        for (int k = 1; k <= 3; ++k) {
            float &energy = cells[kUnitEnergySingle[k - 1] - 1];
            const double grown = static_cast<double>(HeatSupply.ProducedHeat(k, u)) - producedBefore[u][k];
            energy = single(energy + grown);
            cells[kUnitTempSingle[k - 1] - 1] = heatPump ? unit->HeatCircTempAt(k, in.OutdoorTempDay) : 0.0f;
        }
    }
    // The need comes back as what no unit covered.
    for (int d = 1; d <= 2; ++d)
        for (int k = 1; k <= 3; ++k)
            locals.DayPartHeat(d, k) = need(d, k);

    ResultatClass &R = booking.Resultat;
    const auto &E = TempClassPartEnergy;
    const auto use = [&](int d) {
        return single((static_cast<double>(E(d, 5, t)) + E(d, 6, t) + E(d, 7, t) + R.ExtraEl().Ene(d)) *
                      in.MonthClassHours[d]);
    };
    // With several solar-cell units the last one counts.
    for (int u = 1; u <= HeatSupply.UnitNr; ++u) {
        const heat::PrimärEnergiUnits *unit = HeatSupply.Unit(u);
        if (!unit || unit->Heater_Nr != 14)
            continue;
        const float P = single(vb::Divide(HeatSupply.Solarcell(1), in.Qe_Totalyta) *
                               (static_cast<double>(in.MonthClassHours[1]) + in.MonthClassHours[2]));
        const std::int16_t ownUse = switchFlag(unit->Solarcell_1 == 0);
        call.SolarCellDay = SolarCellOwnUse(P, use(1), 1, ownUse);
        call.SolarCellNight = SolarCellOwnUse(P, use(2), 2, ownUse);
    }
    FysikalClass &S = R.SolCellPart();
    S.setEne(1, checked(static_cast<double>(S.Ene(1)) + call.SolarCellDay));
    S.setEne(2, checked(static_cast<double>(S.Ene(2)) + call.SolarCellNight));

    if (std::fabs(uncovered) > 1e-5f)
        call.HeatIncomplete = 1;
}

void CloseDayTypeFlowCalc(const DayTypeCloseInputs &in, const FlowCallValues &call, FlowFrameTables &frame,
                          FlowClassResultState &state, MonthTempRecords &MonthRecordTable,
                          heat::Primärenergi &HeatSupply, ClassBookings &bookings, ResultContext &ctx,
                          DiagnosticSink &diagnostics) {
    const std::int16_t U = ctx.run.USERDAY_I;
    // The month sets of the day type receive the call's class bookings before their sums are formed.
    bookings.spreadOverMonths(ctx);
    ResultatClass &R = ctx.store.Resultat();

    if (in.ClimateFileFlag == 1)
        AverageMonthlyTemps(MonthRecordTable);

    // Mean flows; a condition that never occurred keeps a mean of 0.
    auto &B = frame.BbrResult;
    for (int k : {0, 3, 6})
        B[k] = single(vb::Divide(B[k], static_cast<double>(B[k + 1]) + 1e-10));

    HeatSupply.SumEnergy();
    HeatSupply.OkCalc = switchFlag(call.HeatIncomplete != 1);
    if (call.HeatIncomplete == 1)
        diagnostics.report(Diagnostic{Severity::Warning, kStep, {{7478, {}}}});

    // The solar cells cover no more than the building's electricity when a unit says so.
    state.SolarCellsPresent = 0;
    FysikalClass &S = R.SolCellPart();
    S.setEne(0, checked(static_cast<double>(S.Ene(1)) + S.Ene(2)));
    if (S.Ene(0) > 0)
        for (int u = 1; u <= HeatSupply.UnitNr; ++u) {
            const heat::PrimärEnergiUnits *unit = HeatSupply.Unit(u);
            if (!unit || unit->Heater_Nr != 14)
                continue;
            state.SolarCellsPresent = 1;
            if (unit->Solarcell_2 != 1)
                continue;
            const double share = vb::Divide(S.Ene(1), S.Ene(0));
            double E = 0;
            for (FysikalClass *q : {&R.LightPart(), &R.FanPart(), &R.AuxPart(), &R.ExtraEl()})
                E += static_cast<double>(q->Ene(1)) + q->Ene(2);
            if (S.Ene(0) > E) {
                S.setEne(0, E);
                S.setEne(1, checked(share * E));
                S.setEne(2, checked((1 - share) * E));
            }
        }

    vb::OffsetArray<vb::OffsetArray<float, 1, 3>, 1, 2> tariffs{};
    for (int d = 1; d <= 2; ++d)
        for (int k = 1; k <= 3; ++k)
            tariffs.at(d).at(k) = in.EnergyTariff(d, k);
    R.Sum1(tariffs);
    R.Sum2(in.Qe_Systemval, ctx.run.ClassHourScale, ctx.run.ClimateHourScale);
    for (int m = 1; m <= 12; ++m) {
        ResultatClass &M = ctx.store.ResultatByMonth(U, m);
        M.SetSumEne_Transmission();
        M.SetSumSolar();
    }
    R.SetSumEne_Transmission();
    R.SetSumSolar();

    const std::int16_t top = ctx.run.TempClassMax.at(0);
    if (ctx.options.FreeSolar < top || ctx.options.FreePerson < top)
        SplitPersonSolarPartsFlow(ctx);
    SetPersonSolarResult(R, ctx.store.PersolData, U, ctx.options.FreePerson, top);

    // What the holiday starts from.
    if (U == 1) {
        const int n = std::min<int>(HeatSupply.UnitNr, heat::Primärenergi::kMaxUnits);
        for (int u = 1; u <= n; ++u)
            for (int a = 0; a <= 2; ++a)
                for (int b = 0; b <= 3; ++b)
                    for (int c = 0; c <= 3; ++c)
                        frame.WeekdayUnitEnergy(a, b, c, u) = HeatSupply.Energy(a, b, c, u);
        const UnitClassEnergyTable &classes = frame.UnitClassEnergy;
        for (int t = ctx.run.TempClassMin.at(0); t <= top; ++t)
            for (int u = 1; u <= n; ++u) {
                const float *from = classes.row(u, t);
                float *to = frame.UnitClassEnergyWeekday.row(u, t);
                for (int k : kUnitEnergySingle)
                    to[k - 1] = from != nullptr ? from[k - 1] : 0.0f;
            }
    }
}

} // namespace qel
