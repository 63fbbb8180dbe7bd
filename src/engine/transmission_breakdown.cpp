#include "engine/transmission_breakdown.h"

#include "construction/um_class.h"
#include "engine/checked_math.h"
#include "project/project_model.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qel {

namespace {

// Single + Single, rounded as a Single sum is.
float add(float a, float b) {
    return single(static_cast<double>(a) + b);
}

// UA (W/K) times the temperature difference dT (K) per m²: leaving (slot 1) when dT is positive, else
// entering (slot 2, as a positive value). The side follows dT, so a difference of 0 leaves both 0.
void book(float &loss, float &gain, double UA, double dT, double area) {
    const float v = single(UA * dT / area);
    loss = dT > 0 ? v : 0.0f;
    gain = dT > 0 ? 0.0f : single(0.0 - v);
}

// The sums of a side as the one-by-one adds below form them, when no sum can leave the Single range:
// every cell below 2^122, so that a sum of the 15 parts stays below 2^126. A Double holds more than twice
// a Single's digits, so the Double sum of two Singles rounds to their Single sum: the Single adds here give
// what add() gives. False, with nothing written, when a cell is larger (or not a number).
bool sumsWithinRange(float *const A) {
    constexpr float kBound = 0x1p122f;
    // The cells of the sums hold the last class's sums: they only make the test stricter.
#if defined(__SSE2__)
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 bound = _mm_set1_ps(kBound);
    __m128 within = _mm_cmpeq_ps(bound, bound);
    for (int k = 0; k <= 20; k += 4)
        within = _mm_and_ps(within, _mm_cmplt_ps(_mm_and_ps(_mm_loadu_ps(A + k), magnitude), bound));
    if (_mm_movemask_ps(within) != 0xf)
        return false;
#else
    for (int k = 0; k <= 23; ++k)
        if (!(std::fabs(A[k]) < kBound))
            return false;
#endif
    float facade[4];
    for (int i = 0; i <= 3; ++i)
        facade[i] = (A[2 + i] + A[7 + i]) + A[12 + i];
    for (int i = 0; i <= 3; ++i)
        A[17 + i] = facade[i];
    A[6] = ((A[3] + A[2]) + A[4]) + A[5];
    A[11] = ((A[8] + A[7]) + A[9]) + A[10];
    A[16] = ((A[13] + A[12]) + A[14]) + A[15];
    A[21] = ((A[17] + A[18]) + A[19]) + A[20];
    A[24] = A[23] + A[22];
    A[0] = (A[24] + A[21]) + A[1];
    return true;
}

} // namespace

vb::OffsetArray<float, 0, 5> netDirectionUA(const UmClass &UmData) {
    vb::OffsetArray<float, 0, 5> ua{};
    for (int k = 0; k <= 5; ++k)
        ua[k] = UmData.Net_Direction_UA(k);
    return ua;
}

EnvelopePartUA envelopePartUA(const Project &p, const vb::OffsetArray<float, 0, 5> &N) {
    EnvelopePartUA ua;
    ua.area = p.Qe_Totalyta;
    ua.UA[1] = N[5];
    ua.UA[22] = N[0];
    for (int i = 0; i <= 3; ++i) {
        ua.UA[static_cast<std::size_t>(2 + i)] = N[1 + i];
        ua.UA[static_cast<std::size_t>(7 + i)] = static_cast<double>(p.Qe_Window(i, 2)) * p.Qe_Window(i, 0);
        ua.UA[static_cast<std::size_t>(12 + i)] = static_cast<double>(p.Qe_PortUVal(i)) * p.Qe_PortArea(i);
    }
    ua.UA[23] = static_cast<double>(p.Qe_Roof(6)) * p.Qe_Roof(3);
    return ua;
}

void TransmissionBreakdown(const TransmissionBreakdownInputs &in, EnvelopePowers &e, int d,
                           const EnvelopeDrive &drive) {
    TransmissionBreakdown(envelopePartUA(in.project, in.NetDirectionUA), in.IndoorTemp, in.GroundTemp, e, d,
                          drive);
}

void TransmissionBreakdown(const EnvelopePartUA &ua, float IndoorTemp, float GroundTemp, EnvelopePowers &e,
                           int d, const EnvelopeDrive &drive) {
    const double area = ua.area; // m²
    if (area == 0)
        throw vb::DivisionByZero();
    if (!(d >= 1 && d <= 2))
        throw vb::SubscriptOutOfRange();
    const auto &U = ua.UA;
    float *const loss = &e.TransmissionPower(1, d, 0);
    float *const gain = &e.TransmissionPower(2, d, 0);
    const auto part = [&](int k, double dT) {
        const auto i = static_cast<std::size_t>(k);
        book(loss[i], gain[i], U[i], dT, area);
    };

    // Base, against the temperature beneath it.
    const double dTbase = single(static_cast<double>(IndoorTemp) - GroundTemp);
    part(1, dTbase);

    // Roof construction and walls, against the class temperature.
    const double dTclass = drive.Tb;
    part(22, dTclass);
    for (int k = 2; k <= 5; ++k)
        part(k, dTclass);

    // Windows, doors, roof windows and leakage, against the day part's outdoor temperature.
    const double dTpart = drive.Ta;
    book(e.LeakagePower(1, d), e.LeakagePower(2, d), drive.K, dTpart, area);
    // A part of UA +0 takes +0 on both sides over a positive floor area: its difference is finite, as
    // the leakage would have failed on any other. Doors and roof windows are often absent.
    const auto none = [&](int k) {
        return area > 0 && std::bit_cast<std::uint64_t>(U[static_cast<std::size_t>(k)]) == 0;
    };
    const bool noDoors = none(12) && none(13) && none(14) && none(15);
    for (int i = 0; i <= 3; ++i) {
        part(7 + i, dTpart);
        if (noDoors)
            loss[12 + i] = gain[12 + i] = 0;
        else
            part(12 + i, dTpart);
    }
    if (none(23))
        loss[23] = gain[23] = 0;
    else
        part(23, dTpart);

    // Sums, in the order the groups are added. The 25 parts of a side lie together. A side every
    // difference turned away from holds only zeros, and so do its sums.
    const bool noGain = dTbase > 0 && dTclass > 0 && dTpart > 0;
    const bool noLoss = !(dTbase > 0) && !(dTclass > 0) && !(dTpart > 0);
    const auto sums = [](float *const A, bool empty) {
        if (empty) {
            std::fill(A, A + 25, 0.0f);
            return;
        }
        if (sumsWithinRange(A))
            return;
        for (int i = 0; i <= 3; ++i)
            A[17 + i] = add(add(A[2 + i], A[7 + i]), A[12 + i]);
        A[6] = add(add(add(A[3], A[2]), A[4]), A[5]);
        A[11] = add(add(add(A[8], A[7]), A[9]), A[10]);
        A[16] = add(add(add(A[13], A[12]), A[14]), A[15]);
        A[21] = add(add(add(A[17], A[18]), A[19]), A[20]);
        A[24] = add(A[23], A[22]);
        A[0] = add(add(A[24], A[21]), A[1]);
    };
    sums(loss, noLoss);
    sums(gain, noGain);
}

EnergyDistRow WriteEnergyDistRow(int c, int TempClassMin0, const EnvelopePowers &e, float hoursDay,
                                 float hoursNight) {
    EnergyDistRow r;
    r.row = c - TempClassMin0 + 4;
    auto &cell = r.cells;
    cell[1] = static_cast<float>(c / 2.0);
    // A pair of columns: the day part's loss times its hours, then the night's.
    const auto pair = [&](int column, float day, float night) {
        cell[column] = single(static_cast<double>(day) * hoursDay);
        cell[column + 1] = single(static_cast<double>(night) * hoursNight);
    };
    const auto part = [&](int column, int k) {
        pair(column, e.TransmissionPower(1, 1, k), e.TransmissionPower(1, 2, k));
    };
    for (int i = 1; i <= 15; ++i)
        part(2 * i, i + 1);
    part(32, 1);
    part(34, 22);
    part(36, 23);
    part(38, 24);
    part(40, 0);
    pair(42, e.LeakagePower(1, 1), e.LeakagePower(1, 2));
    pair(44, e.VentPower(1, 1), e.VentPower(1, 2));
    cell[46] = hoursDay;
    cell[47] = hoursNight;
    return r;
}

} // namespace qel
