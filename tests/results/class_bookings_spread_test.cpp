// The month spread's two paths give, element by element, the bits of one multiply and one add in double
// and of the comparison p > m ? p : m, for any length and for the values that round or compare oddly.
#include "results/class_bookings_spread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace qel;

namespace {

using DL = std::numeric_limits<double>;
using FL = std::numeric_limits<float>;

std::uint64_t bitsOf(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}
std::uint32_t bitsOf(float v) {
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Values that test rounding, signs of zero, denormals, overflow and NaN, cycled through the lanes.
const std::vector<double> kEnergies = {1.0,
                                       -0.0,
                                       0.0,
                                       0.1,
                                       1e308,
                                       -1e308,
                                       DL::denorm_min(),
                                       3 * DL::denorm_min(),
                                       DL::infinity(),
                                       -DL::infinity(),
                                       DL::quiet_NaN(),
                                       1.0 / 3.0,
                                       -7.25,
                                       2.5e-310};
const std::vector<double> kSums = {
    0.0, -0.0, 1e308, 0.3, DL::infinity(), -1.0, DL::quiet_NaN(), -DL::infinity(), 5e-324, 123456.789};
const std::vector<float> kPowers = {
    1.0f,  -0.0f, 0.0f, FL::denorm_min(), -FL::infinity(), FL::infinity(), FL::quiet_NaN(), 3.5f,
    -2.0f, 1e38f, 0.1f};
const std::vector<float> kMaxima = {-0.0f, 0.0f, -FL::infinity(), 2.0f, FL::quiet_NaN(), FL::denorm_min(),
                                    1.0f};
const std::vector<double> kShares = {0.5, 1.0 / 7.0, 0.0, -0.0, 1e-300, 2.0, DL::infinity()};

struct Lanes {
    std::vector<double> energy, sumA, sumB;
    std::vector<float> power, maxA, maxB;
    // Where the old sum and the product are both NaN the sum is a NaN, but which of the two the
    // processor hands on depends on the order the compiler gave the operands: only NaN is defined.
    std::vector<bool> twoNaNsA, twoNaNsB;
};

// n values plus two guard places that no path may touch; the phase shifts the cycles between cases.
Lanes lanes(int n, int phase) {
    Lanes l;
    const auto at = [&](const auto &v, int i, int k) {
        return v[static_cast<std::size_t>((i + k) % v.size())];
    };
    for (int i = 0; i < n + 2; ++i) {
        l.energy.push_back(at(kEnergies, i, phase));
        l.sumA.push_back(at(kSums, i, phase));
        l.sumB.push_back(at(kSums, i, phase + 3));
        l.power.push_back(at(kPowers, i, phase));
        l.maxA.push_back(at(kMaxima, i, phase));
        l.maxB.push_back(at(kMaxima, i, phase + 2));
        l.twoNaNsA.push_back(false);
        l.twoNaNsB.push_back(false);
    }
    return l;
}

// The element by element definition the paths are held to.
void expected(Lanes &l, double sa, double sb, int n) {
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double prodA = l.energy[k] * sa;
        const double prodB = l.energy[k] * sb;
        l.twoNaNsA[k] = std::isnan(l.sumA[k]) && std::isnan(prodA);
        l.twoNaNsB[k] = std::isnan(l.sumB[k]) && std::isnan(prodB);
        l.sumA[k] = l.sumA[k] + prodA;
        l.sumB[k] = l.sumB[k] + prodB;
        if (l.power[k] > l.maxA[k])
            l.maxA[k] = l.power[k];
        if (l.power[k] > l.maxB[k])
            l.maxB[k] = l.power[k];
    }
}

void expectSameBits(const Lanes &got, const Lanes &want, bool twoMonths, const std::string &what) {
    for (std::size_t k = 0; k < want.energy.size(); ++k) {
        SCOPED_TRACE(what + ", place " + std::to_string(k));
        if (want.twoNaNsA[k])
            EXPECT_TRUE(std::isnan(got.sumA[k]));
        else
            EXPECT_EQ(bitsOf(got.sumA[k]), bitsOf(want.sumA[k]));
        EXPECT_EQ(bitsOf(got.maxA[k]), bitsOf(want.maxA[k]));
        if (twoMonths) {
            if (want.twoNaNsB[k])
                EXPECT_TRUE(std::isnan(got.sumB[k]));
            else
                EXPECT_EQ(bitsOf(got.sumB[k]), bitsOf(want.sumB[k]));
            EXPECT_EQ(bitsOf(got.maxB[k]), bitsOf(want.maxB[k]));
        }
    }
}

void checkPath(const SpreadKernels &path, const std::string &name) {
    for (int n = 0; n <= 19; ++n)
        for (int phase = 0; phase < 14; ++phase) {
            const double sa = kShares[static_cast<std::size_t>(phase % kShares.size())];
            const double sb = kShares[static_cast<std::size_t>((phase + 1) % kShares.size())];
            const std::string what = name + ", n " + std::to_string(n) + ", phase " + std::to_string(phase);
            {
                Lanes want = lanes(n, phase);
                expected(want, sa, sa, n);
                Lanes got = lanes(n, phase);
                path.one(got.energy.data(), got.power.data(), sa, got.sumA.data(), got.maxA.data(), n);
                expectSameBits(got, want, false, what + ", one month");
            }
            {
                Lanes want = lanes(n, phase);
                expected(want, sa, sb, n);
                Lanes got = lanes(n, phase);
                path.two(got.energy.data(), got.power.data(), sa, sb, got.sumA.data(), got.sumB.data(),
                         got.maxA.data(), got.maxB.data(), n);
                expectSameBits(got, want, true, what + ", two months");
            }
        }
}

// Any number of months in one call: month k gets share k into its own sums and maxima, as one() would give
// it, and the places beyond n of every month stay untouched.
void checkMonths(const SpreadKernels &path, const std::string &name) {
    for (int n : {0, 3, 8, 12, 16, 19})
        for (int count = 0; count <= 7; ++count)
            for (int phase = 0; phase < 7; ++phase) {
                SCOPED_TRACE(name + ", n " + std::to_string(n) + ", months " + std::to_string(count) +
                             ", phase " + std::to_string(phase));
                const Lanes values = lanes(n, phase);
                std::vector<Lanes> months, want;
                std::vector<double> shares;
                for (int k = 0; k < count; ++k) {
                    // Each month its own old sums, maxima and share.
                    months.push_back(lanes(n, phase + 3 * k + 1));
                    shares.push_back(kShares[static_cast<std::size_t>(phase + k) % kShares.size()]);
                }
                for (Lanes &month : months) {
                    month.energy = values.energy;
                    month.power = values.power;
                }
                want = months;
                std::vector<double *> sums;
                std::vector<float *> maxima;
                for (int k = 0; k < count; ++k) {
                    const auto at = static_cast<std::size_t>(k);
                    expected(want[at], shares[at], shares[at], n);
                    sums.push_back(months[at].sumA.data());
                    maxima.push_back(months[at].maxA.data());
                }
                path.months(values.energy.data(), values.power.data(), shares.data(), sums.data(),
                            maxima.data(), count, n);
                for (int k = 0; k < count; ++k)
                    expectSameBits(months[static_cast<std::size_t>(k)], want[static_cast<std::size_t>(k)],
                                   false, "month " + std::to_string(k));
            }
}

// A class's values taken from its cells: where added, the energy the Single widened and the power the added
// one, else +0 and -inf; where also maxed, the larger of the power and the maximum as m > p ? m : p takes
// it. For any length, mark patterns of every kind (whole words, single places, none) and the odd values;
// the cells without their mark hold NaN and the maxima +inf, which must not show (a maximum would take the
// +inf where a NaN would not), and the two guard places stay untouched.
void checkTake(const SpreadKernels &path, const std::string &name) {
    const auto at = [](const auto &v, int i) { return v[static_cast<std::size_t>(i) % v.size()]; };
    const std::uint64_t patterns[] = {0,
                                      ~std::uint64_t{0},
                                      0x5555555555555555u,
                                      0x00ff00f00f0ff001u,
                                      0x8000000000000001u,
                                      0x0123456789abcdefu,
                                      0x00ff00ff00ffff00u};
    constexpr int kMaxN = 140;
    for (int n : {0, 1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 127, 128, 129, kMaxN})
        for (int phase = 0; phase < 11; ++phase)
            for (const bool withMaxima : {false, true}) {
                SCOPED_TRACE(name + ", n " + std::to_string(n) + ", phase " + std::to_string(phase) +
                             (withMaxima ? ", with maxima" : ", without maxima"));
                std::uint64_t addMarks[3], maxMarks[3];
                for (int w = 0; w < 3; ++w) {
                    addMarks[w] = patterns[static_cast<std::size_t>(phase + w) % std::size(patterns)];
                    maxMarks[w] = patterns[static_cast<std::size_t>(2 * phase + w + 1) % std::size(patterns)];
                }
                const auto marked = [](const std::uint64_t *marks, int i) {
                    return (marks[i / 64] >> (i % 64) & 1u) != 0;
                };
                std::vector<float> cells, added, maxima, power;
                std::vector<double> energy;
                for (int i = 0; i < n + 2; ++i) {
                    cells.push_back(marked(addMarks, i) ? at(kPowers, i + phase) : FL::quiet_NaN());
                    added.push_back(marked(addMarks, i) ? at(kPowers, i + 2 * phase + 1) : FL::quiet_NaN());
                    maxima.push_back(marked(maxMarks, i) ? at(kMaxima, i + phase) : FL::infinity());
                    power.push_back(1234.5f);
                    energy.push_back(-99.0);
                }
                path.take(cells.data(), added.data(), maxima.data(), addMarks,
                          withMaxima ? maxMarks : nullptr, energy.data(), power.data(), n);
                for (int i = 0; i < n + 2; ++i) {
                    const auto k = static_cast<std::size_t>(i);
                    SCOPED_TRACE(i);
                    if (i >= n) {
                        EXPECT_EQ(energy[k], -99.0);
                        EXPECT_EQ(power[k], 1234.5f);
                        continue;
                    }
                    const bool isAdded = marked(addMarks, i);
                    EXPECT_EQ(bitsOf(energy[k]), bitsOf(isAdded ? static_cast<double>(cells[k]) : 0.0));
                    float want = isAdded ? added[k] : -FL::infinity();
                    if (withMaxima && marked(maxMarks, i) && maxima[k] > want)
                        want = maxima[k];
                    EXPECT_EQ(bitsOf(power[k]), bitsOf(want));
                }
            }
}

TEST(ClassBookingsSpread, PortablePathGivesTheElementwiseBits) {
    checkPath(portableSpreadKernels(), "portable");
    checkMonths(portableSpreadKernels(), "portable");
    checkTake(portableSpreadKernels(), "portable");
}

TEST(ClassBookingsSpread, WidePathGivesTheElementwiseBits) {
    if (!wideSpreadAvailable())
        GTEST_SKIP() << "no AVX2 on this processor";
    checkPath(wideSpreadKernels(), "wide");
    checkMonths(wideSpreadKernels(), "wide");
    checkTake(wideSpreadKernels(), "wide");
}

// A few values worked by hand, so that the definition above is itself held to something.
TEST(ClassBookingsSpread, HandWorkedValues) {
    for (const SpreadKernels &path : {portableSpreadKernels(), spreadKernels()}) {
        std::vector<double> energy = {2.0, -0.0, 1e308, 4.0, 0.0};
        std::vector<float> power = {1.0f, -0.0f, FL::quiet_NaN(), 5.0f, -FL::infinity()};
        std::vector<double> sum = {1.0, 0.0, 1e308, -2.0, -0.0};
        std::vector<float> maxima = {3.0f, 0.0f, 2.0f, FL::quiet_NaN(), -FL::infinity()};
        path.one(energy.data(), power.data(), 0.25, sum.data(), maxima.data(), 5);
        EXPECT_EQ(sum[0], 1.5);                     // 1 + 2 x 0.25
        EXPECT_EQ(bitsOf(sum[1]), bitsOf(0.0));     // 0 + (-0 x 0.25) is +0
        EXPECT_EQ(sum[2], 1e308 + 2.5e307);         // finite: 1.25e308
        EXPECT_EQ(sum[3], -1.0);                    // -2 + 4 x 0.25
        EXPECT_EQ(bitsOf(sum[4]), bitsOf(0.0));     // -0 + (+0) is +0
        EXPECT_EQ(maxima[0], 3.0f);                 // 1 is not above 3
        EXPECT_EQ(bitsOf(maxima[1]), bitsOf(0.0f)); // -0 is not above +0: the old value stays
        EXPECT_EQ(maxima[2], 2.0f);                 // NaN is above nothing
        EXPECT_TRUE(std::isnan(maxima[3]));         // 5 > NaN is false: the NaN stays
        EXPECT_EQ(maxima[4], -FL::infinity());

        // Places 0 and 2 added, 1 and 2 maxed, 3 neither; the cells without their mark hold NaN.
        const std::uint64_t addMarks = 0b0101, maxMarks = 0b0110;
        const float nan = FL::quiet_NaN();
        const std::vector<float> cells = {2.5f, nan, -0.0f, nan}, added = {4.0f, nan, 1.0f, nan},
                                 peaks = {nan, -3.0f, 6.0f, nan};
        std::vector<double> taken(4, -1.0);
        std::vector<float> takenPower(4, -1.0f);
        path.take(cells.data(), added.data(), peaks.data(), &addMarks, &maxMarks, taken.data(),
                  takenPower.data(), 4);
        EXPECT_EQ(taken[0], 2.5);
        EXPECT_EQ(bitsOf(taken[1]), bitsOf(0.0));
        EXPECT_EQ(bitsOf(taken[2]), bitsOf(-0.0)); // an added -0 stays -0
        EXPECT_EQ(bitsOf(taken[3]), bitsOf(0.0));
        EXPECT_EQ(takenPower[0], 4.0f);            // no maximum: the added power
        EXPECT_EQ(takenPower[1], -3.0f);           // the maximum alone, above -inf
        EXPECT_EQ(takenPower[2], 6.0f);            // the maximum above the added 1
        EXPECT_EQ(takenPower[3], -FL::infinity()); // nothing booked
        path.take(cells.data(), added.data(), peaks.data(), &addMarks, nullptr, taken.data(),
                  takenPower.data(), 4);
        EXPECT_EQ(takenPower[1], -FL::infinity()); // without maxima the marks of maxima do not count
        EXPECT_EQ(takenPower[2], 1.0f);
    }
}

} // namespace
