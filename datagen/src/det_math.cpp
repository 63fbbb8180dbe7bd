/*
 * Computes each function by bringing the argument into a small interval, summing a series of fixed
 * length there and undoing the reduction. The order of the operations is part of the result, so
 * regrouping a sum can change the last bits.
 */
#include "det_math.h"

#include <cmath>
#include <limits>

namespace climgen::dm {

namespace {

// ln 2 split so that k * ln2Hi is exact for the k that occur.
constexpr double ln2Hi = 6.93147180369123816490e-01;
constexpr double ln2Lo = 1.90821492927058770002e-10;
constexpr double invLn2 = 1.44269504088896338700e+00;

// pi/2 in three parts for the argument reduction of sin and cos.
constexpr double pio2_1 = 1.57079632673412561417e+00;
// Each part continues pi/2 where the one before stops, so they are subtracted largest first.
constexpr double pio2_2 = 6.07710050630396597660e-11;
constexpr double pio2_3 = 2.02226624871116645580e-21;
constexpr double twoOverPi = 6.36619772367581382433e-01;

// Taylor series on |r| <= pi/4; the first left-out term is below 1e-19.
double sinReduced(double r) {
    const double w = r * r;
    double s = 1.0;
    // Runs from the innermost bracket outwards; the last step, n = 3, gives 1 - w / 6 * s.
    for (int n = 17; n >= 3; n -= 2)
        s = 1.0 - w / (static_cast<double>(n) * static_cast<double>(n - 1)) * s;
    return r * s;
}

double cosReduced(double r) {
    const double w = r * r;
    double c = 1.0;
    for (int n = 18; n >= 2; n -= 2)
        c = 1.0 - w / (static_cast<double>(n) * static_cast<double>(n - 1)) * c;
    return c;
}

} // namespace

double exp(double x) {
    if (x != x)
        return x;
    if (x > 709.0)
        return std::numeric_limits<double>::infinity();
    if (x < -745.0)
        return 0.0;
    // For x = 1, k is 1 and r about 0.307; the series gives 1.359, and doubling it gives 2.718.
    const double k = std::nearbyint(x * invLn2);
    const double r = (x - k * ln2Hi) - k * ln2Lo; // |r| <= 0.35
    double s = 1.0;
    for (int n = 16; n >= 1; --n)
        s = 1.0 + r / static_cast<double>(n) * s;
    return std::ldexp(s, static_cast<int>(k));
}

double log(double x) {
    if (!(x > 0.0))
        return x == 0.0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
    int e = 0;
    double m = std::frexp(x, &e); // x = m * 2^e, 0.5 <= m < 1
    // Moves m to between 0.707 and 1.414, which keeps z small. For x = 1 it gives m = 1, e = 0 and
    // exactly 0.
    if (m < 0.70710678118654752440) {
        m *= 2.0;
        e -= 1;
    }
    // log m = 2 atanh z with |z| <= 0.172
    const double z = (m - 1.0) / (m + 1.0);
    const double w = z * z;
    double s = 0.0;
    for (int k = 14; k >= 1; --k)
        s = w * (1.0 / static_cast<double>(2 * k + 1) + s);
    const double logm = 2.0 * z + 2.0 * z * s;
    const double de = static_cast<double>(e);
    return de * ln2Hi + (de * ln2Lo + logm);
}

void sincos(double x, double &s, double &c) {
    const double n = std::nearbyint(x * twoOverPi);
    const double r = ((x - n * pio2_1) - n * pio2_2) - n * pio2_3;
    const double sr = sinReduced(r);
    const double cr = cosReduced(r);
    // The mask also works for negative n: -1 gives 3, and sin(r - pi/2) is -cos r.
    const long q = static_cast<long>(n) & 3;
    switch (q) {
    case 0:
        s = sr;
        c = cr;
        break;
    case 1:
        s = cr;
        c = -sr;
        break;
    case 2:
        s = -sr;
        c = -cr;
        break;
    default:
        s = -cr;
        c = sr;
        break;
    }
}

double sin(double x) {
    double s, c;
    sincos(x, s, c);
    return s;
}

double cos(double x) {
    double s, c;
    sincos(x, s, c);
    return c;
}

} // namespace climgen::dm
