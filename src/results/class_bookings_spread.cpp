/*
 * Turns single-precision cells with mark bits into energies and powers, then adds those energies,
 * scaled by month shares, to running sums and folds the powers into running maxima. The kernels
 * come as portable scalar code and, on x86, as AVX2 code, and are handed out as a table of four
 * function pointers. The wide loops cover whole blocks and pass the last places to the scalar
 * functions, so a change to the arithmetic or to a comparison must be made in both. No state is
 * kept between calls: sums and maxima belong to the caller and are updated in place.
 */
#include "results/class_bookings_spread.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Set on x86 only, as the intrinsics exist nowhere else. It decides what is compiled; whether the
// processor can run it is still asked at run time.
#define QEL_WIDE_SPREAD 1
#endif

#include <array>
#include <cstddef>
#include <limits>

namespace qel {

namespace {

// Blocks of four as the compiler's two lanes take them, then the rest one by one: the same operations
// per element either way.
void spreadOnePortable(const double *__restrict energy, const float *__restrict power, double s,
                       double *__restrict energySum, float *__restrict maxPower, int n) {
    // With n = 10 the blocks start at 0 and 4, and places 8 and 9 are left to the second loop. An
    // n of 0 runs neither loop.
    int b = 0;
    for (; b + 4 <= n; b += 4)
        for (int i = b; i < b + 4; ++i) {
            energySum[i] += energy[i] * s;
            // The strict comparison keeps the old maximum when the two are equal or when either is
            // NaN.
            maxPower[i] = power[i] > maxPower[i] ? power[i] : maxPower[i];
        }
    for (int i = b; i < n; ++i) {
        energySum[i] += energy[i] * s;
        maxPower[i] = power[i] > maxPower[i] ? power[i] : maxPower[i];
    }
}

// The outputs of the two months must be separate arrays, apart from the inputs too, as __restrict
// promises the compiler. Passing the same sums for both months would break that promise.
void spreadTwoPortable(const double *__restrict energy, const float *__restrict power, double sa, double sb,
                       double *__restrict energyA, double *__restrict energyB, float *__restrict maxA,
                       float *__restrict maxB, int n) {
    // One step serves both the block loop and the rest, so the two cannot drift apart.
    const auto step = [&](int i) {
        const double e = energy[i];
        const float p = power[i];
        energyA[i] += e * sa;
        energyB[i] += e * sb;
        maxA[i] = p > maxA[i] ? p : maxA[i];
        maxB[i] = p > maxB[i] ? p : maxB[i];
    };
    int b = 0;
    for (; b + 4 <= n; b += 4)
        for (int i = b; i < b + 4; ++i)
            step(i);
    for (int i = b; i < n; ++i)
        step(i);
}

void spreadMonthsPortable(const double *energy, const float *power, const double *share,
                          double *const *energySum, float *const *maxPower, int count, int n) {
    // Months go in pairs, a last odd one alone: count = 5 gives (0, 1), (2, 3) and then 4. Pairing
    // does not change a result, as each month has its own arrays.
    int k = 0;
    for (; k + 1 < count; k += 2)
        spreadTwoPortable(energy, power, share[k], share[k + 1], energySum[k], energySum[k + 1], maxPower[k],
                          maxPower[k + 1], n);
    if (k < count)
        spreadOnePortable(energy, power, share[k], energySum[k], maxPower[k], n);
}

bool marked(const std::uint64_t *marks, int i) {
    // Place 70 is bit 6 of word 1. The shift binds tighter than the &, so the bit is moved down
    // before it is masked.
    return (marks[i / 64] >> (i % 64) & 1u) != 0;
}

// take() for the places from on, one by one.
void takeFrom(const float *__restrict cells, const float *__restrict added, const float *__restrict maxima,
              const std::uint64_t *addMarks, const std::uint64_t *maxMarks, double *__restrict energy,
              float *__restrict power, int from, int n) {
    for (int i = from; i < n; ++i) {
        const bool isAdded = marked(addMarks, i);
        energy[i] = isAdded ? static_cast<double>(cells[i]) : 0.0;
        // Minus infinity is the neutral start for a maximum: a place without a booking cannot
        // raise a month's maximum later.
        float p = isAdded ? added[i] : -std::numeric_limits<float>::infinity();
        // A place may be marked for its maximum alone; it then gets energy 0 and the power
        // maxima[i]. With both marks, added 3 and maxima 5 give 5. The null test must come first,
        // as marked() reads through the pointer.
        if (maxMarks && marked(maxMarks, i))
            p = maxima[i] > p ? maxima[i] : p;
        power[i] = p;
    }
}

void takePortable(const float *cells, const float *added, const float *maxima, const std::uint64_t *addMarks,
                  const std::uint64_t *maxMarks, double *energy, float *power, int n) {
    takeFrom(cells, added, maxima, addMarks, maxMarks, energy, power, 0, n);
}

#ifdef QEL_WIDE_SPREAD
// A class's values of a block of eight places: the energies of its two halves and the powers.
struct Block {
    // Four doubles fill a 256-bit register, as do eight floats, so eight places need two registers
    // of energies and one of powers.
    __m256d lo, hi;
    __m256 p;
};
// The unaligned loads let the arrays start at any element. Callers need the avx2 target as well,
// since a function that must be inlined cannot go into one compiled without it.
__attribute__((target("avx2"), always_inline)) inline Block blockAt(const double *energy, const float *power,
                                                                    int i) {
    return {_mm256_loadu_pd(energy + i), _mm256_loadu_pd(energy + i + 4), _mm256_loadu_ps(power + i)};
}
// A block's energies times a month's share added to the month's sums, its powers into the maxima.
// _mm_max_ps(p, m) is p > m ? p : m lane by lane (m where either is NaN or both are zero), as above; the
// sum is the product added to the old sum, both rounded as the scalar operations round them.
__attribute__((target("avx2"), always_inline)) inline void addBlock(const Block &b, __m256d share,
                                                                    double *sum, float *maxPower) {
    // Multiply and add stay two operations. A fused one would round once and could differ in the
    // last bit from the scalar sum.
    _mm256_storeu_pd(sum, _mm256_add_pd(_mm256_loadu_pd(sum), _mm256_mul_pd(b.lo, share)));
    _mm256_storeu_pd(sum + 4, _mm256_add_pd(_mm256_loadu_pd(sum + 4), _mm256_mul_pd(b.hi, share)));
    // The new power must be the first operand and the old maximum the second; swapped, NaN and
    // signed zeros would come out differently from the scalar comparison.
    _mm256_storeu_ps(maxPower, _mm256_max_ps(b.p, _mm256_loadu_ps(maxPower)));
}

__attribute__((target("avx2"), always_inline)) inline void
spreadOneInline(const double *__restrict energy, const float *__restrict power, double s,
                double *__restrict energySum, float *__restrict maxPower, int n) {
    const __m256d share = _mm256_set1_pd(s);
    int i = 0;
    for (; i + 8 <= n; i += 8)
        addBlock(blockAt(energy, power, i), share, energySum + i, maxPower + i);
    // Runs at most once, as fewer than eight places are left. With n = 15 the block above takes 0
    // to 7, this step 8 to 11, and the scalar call 12 to 14.
    for (; i + 4 <= n; i += 4) {
        const __m256d e = _mm256_loadu_pd(energy + i);
        _mm256_storeu_pd(energySum + i,
                         _mm256_add_pd(_mm256_loadu_pd(energySum + i), _mm256_mul_pd(e, share)));
        _mm_storeu_ps(maxPower + i, _mm_max_ps(_mm_loadu_ps(power + i), _mm_loadu_ps(maxPower + i)));
    }
    // The pointers are moved on by i, so the scalar function counts its n - i places from 0.
    if (i < n)
        spreadOnePortable(energy + i, power + i, s, energySum + i, maxPower + i, n - i);
}

__attribute__((target("avx2"), always_inline)) inline void
spreadTwoInline(const double *__restrict energy, const float *__restrict power, double sa, double sb,
                double *__restrict energyA, double *__restrict energyB, float *__restrict maxA,
                float *__restrict maxB, int n) {
    const __m256d shareA = _mm256_set1_pd(sa);
    const __m256d shareB = _mm256_set1_pd(sb);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        // Loaded once and used for both months, which is what a pair saves over two single passes.
        const Block b = blockAt(energy, power, i);
        addBlock(b, shareA, energyA + i, maxA + i);
        addBlock(b, shareB, energyB + i, maxB + i);
    }
    for (; i + 4 <= n; i += 4) {
        const __m256d e = _mm256_loadu_pd(energy + i);
        const __m128 p = _mm_loadu_ps(power + i);
        _mm256_storeu_pd(energyA + i, _mm256_add_pd(_mm256_loadu_pd(energyA + i), _mm256_mul_pd(e, shareA)));
        _mm256_storeu_pd(energyB + i, _mm256_add_pd(_mm256_loadu_pd(energyB + i), _mm256_mul_pd(e, shareB)));
        _mm_storeu_ps(maxA + i, _mm_max_ps(p, _mm_loadu_ps(maxA + i)));
        _mm_storeu_ps(maxB + i, _mm_max_ps(p, _mm_loadu_ps(maxB + i)));
    }
    if (i < n)
        spreadTwoPortable(energy + i, power + i, sa, sb, energyA + i, energyB + i, maxA + i, maxB + i, n - i);
}

// An ordinary function around the inlined body, giving the kernel table an address to hold.
// spreadMonthsWide inlines the same body directly.
__attribute__((target("avx2"))) void spreadOneWide(const double *energy, const float *power, double s,
                                                   double *energySum, float *maxPower, int n) {
    spreadOneInline(energy, power, s, energySum, maxPower, n);
}

__attribute__((target("avx2"))) void spreadTwoWide(const double *energy, const float *power, double sa,
                                                   double sb, double *energyA, double *energyB, float *maxA,
                                                   float *maxB, int n) {
    spreadTwoInline(energy, power, sa, sb, energyA, energyB, maxA, maxB, n);
}

// Four months in one pass: each value is loaded once for all of them.
__attribute__((target("avx2"), always_inline)) inline void
spreadFourInline(const double *__restrict energy, const float *__restrict power, const double *share,
                 double *__restrict e0, double *__restrict e1, double *__restrict e2, double *__restrict e3,
                 float *__restrict m0, float *__restrict m1, float *__restrict m2, float *__restrict m3,
                 int n) {
    const __m256d s0 = _mm256_set1_pd(share[0]);
    const __m256d s1 = _mm256_set1_pd(share[1]);
    const __m256d s2 = _mm256_set1_pd(share[2]);
    const __m256d s3 = _mm256_set1_pd(share[3]);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const Block b = blockAt(energy, power, i);
        addBlock(b, s0, e0 + i, m0 + i);
        addBlock(b, s1, e1 + i, m1 + i);
        addBlock(b, s2, e2 + i, m2 + i);
        addBlock(b, s3, e3 + i, m3 + i);
    }
    // Up to seven places remain and all go through the scalar code, two months at a time.
    if (i < n) {
        spreadTwoPortable(energy + i, power + i, share[0], share[1], e0 + i, e1 + i, m0 + i, m1 + i, n - i);
        spreadTwoPortable(energy + i, power + i, share[2], share[3], e2 + i, e3 + i, m2 + i, m3 + i, n - i);
    }
}

__attribute__((target("avx2"))) void spreadMonthsWide(const double *energy, const float *power,
                                                      const double *share, double *const *energySum,
                                                      float *const *maxPower, int count, int n) {
    // Months go in fours, then at most one pair and one single: count = 7 gives 0 to 3, then (4,
    // 5), then 6.
    int k = 0;
    for (; k + 3 < count; k += 4)
        spreadFourInline(energy, power, share + k, energySum[k], energySum[k + 1], energySum[k + 2],
                         energySum[k + 3], maxPower[k], maxPower[k + 1], maxPower[k + 2], maxPower[k + 3], n);
    if (k + 1 < count) {
        spreadTwoInline(energy, power, share[k], share[k + 1], energySum[k], energySum[k + 1], maxPower[k],
                        maxPower[k + 1], n);
        // Moves past the pair so that the next test sees only a month still to be done.
        k += 2;
    }
    if (k < count)
        spreadOneInline(energy, power, share[k], energySum[k], maxPower[k], n);
}

// The lanes of the places whose bit is set in a byte of marks, all ones, else all zeros: as eight Singles,
// and as four Doubles for each half of the byte. Looked up, as a lane per place costs more to work out.
struct MarkedLanes {
    std::uint32_t singles[8];
    std::uint64_t low[4];
    std::uint64_t high[4];
};
// Built at compile time, one entry per byte value. For byte 5 (bits 0 and 2), singles[0],
// singles[2], low[0] and low[2] are all ones and the rest, high included, is zero.
constexpr auto kMarkedLanes = [] {
    std::array<MarkedLanes, 256> lanes{};
    for (unsigned b = 0; b < 256; ++b)
        for (unsigned k = 0; k < 8; ++k) {
            const bool set = (b >> k & 1u) != 0;
            lanes[b].singles[k] = set ? ~std::uint32_t{0} : 0;
            (k < 4 ? lanes[b].low[k] : lanes[b].high[k - 4]) = set ? ~std::uint64_t{0} : 0;
        }
    return lanes;
}();

// Reads 32 bytes, so the pointer must lead to eight 32-bit or four 64-bit lanes, as each array of
// MarkedLanes does.
template <typename T> __attribute__((target("avx2"))) __m256i lanesOf(const T *lanes) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(lanes));
}

// A Single widened to a Double is exact, whichever instruction widens it. Eight places at a time, their
// marks one byte of the mark words (bit k of a word is place k, the bytes lowest first).
template <bool withMaxima>
__attribute__((target("avx2"), always_inline)) inline int
takeBlocks(const float *__restrict cells, const float *__restrict added, const float *__restrict maxima,
           const unsigned char *addBytes, const unsigned char *maxBytes, double *__restrict energy,
           float *__restrict power, int n) {
    const __m256 none = _mm256_set1_ps(-std::numeric_limits<float>::infinity());
    // A negative n is turned into 0 before the conversion, which would otherwise make it a huge
    // unsigned count. With n = 20 there are two blocks and 16 is returned.
    const auto blocks = static_cast<std::size_t>(n < 0 ? 0 : n / 8);
    std::size_t i = 0;
    for (; i < blocks * 8; i += 8) {
        const MarkedLanes &isAdded = kMarkedLanes[addBytes[i / 8]];
        // +0.0 where not added: the widened cell with every bit cleared.
        _mm256_storeu_pd(energy + i, _mm256_and_pd(_mm256_cvtps_pd(_mm_loadu_ps(cells + i)),
                                                   _mm256_castsi256_pd(lanesOf(isAdded.low))));
        _mm256_storeu_pd(energy + i + 4, _mm256_and_pd(_mm256_cvtps_pd(_mm_loadu_ps(cells + i + 4)),
                                                       _mm256_castsi256_pd(lanesOf(isAdded.high))));
        // The blend chooses by each lane's top bit: all ones takes the added power, zero takes
        // minus infinity.
        __m256 p =
            _mm256_blendv_ps(none, _mm256_loadu_ps(added + i), _mm256_castsi256_ps(lanesOf(isAdded.singles)));
        // Fixed at compile time. Without maxima neither maxBytes, which may then be null, nor
        // maxima is read.
        if (withMaxima) {
            const __m256 isMaxed = _mm256_castsi256_ps(lanesOf(kMarkedLanes[maxBytes[i / 8]].singles));
            // The maximum is worked out for all eight lanes, but the blend keeps it only where
            // marked. With p as second operand, a NaN on either side leaves p, as in takeFrom.
            p = _mm256_blendv_ps(p, _mm256_max_ps(_mm256_loadu_ps(maxima + i), p), isMaxed);
        }
        _mm256_storeu_ps(power + i, p);
    }
    // The first place not yet done, a multiple of eight.
    return static_cast<int>(i);
}

__attribute__((target("avx2"))) void takeWide(const float *cells, const float *added, const float *maxima,
                                              const std::uint64_t *addMarks, const std::uint64_t *maxMarks,
                                              double *energy, float *power, int n) {
    // Any object may be read through unsigned char. Byte i / 8 holds the marks of places i to i +
    // 7 because x86 stores the lowest byte of a word first.
    const auto *addBytes = reinterpret_cast<const unsigned char *>(addMarks);
    const auto *maxBytes = reinterpret_cast<const unsigned char *>(maxMarks);
    // The null test is made once per call here, not once per block.
    const int i = maxMarks ? takeBlocks<true>(cells, added, maxima, addBytes, maxBytes, energy, power, n)
                           : takeBlocks<false>(cells, added, maxima, addBytes, maxBytes, energy, power, n);
    // Takes the start as an index instead of moved pointers, because the mark bits are counted
    // from place 0.
    takeFrom(cells, added, maxima, addMarks, maxMarks, energy, power, i, n);
}
#endif

} // namespace

SpreadKernels portableSpreadKernels() {
    // Filled by position, so the order must follow the members of SpreadKernels: one, two, months,
    // take.
    return {spreadOnePortable, spreadTwoPortable, spreadMonthsPortable, takePortable};
}

SpreadKernels wideSpreadKernels() {
#ifdef QEL_WIDE_SPREAD
    // Running these without AVX2 would stop the program on an illegal instruction, hence the check
    // in spreadKernels().
    return {spreadOneWide, spreadTwoWide, spreadMonthsWide, takeWide};
#else
    return portableSpreadKernels();
#endif
}

bool wideSpreadAvailable() {
#ifdef QEL_WIDE_SPREAD
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

SpreadKernels spreadKernels() {
    // The processor is asked on each call, and the table is returned by value, so a caller can
    // keep it.
    return wideSpreadAvailable() ? wideSpreadKernels() : portableSpreadKernels();
}

} // namespace qel
