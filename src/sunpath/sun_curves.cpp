// Sun curves, the yearly integration and the shading factors.
#include "platform/vb.h"
#include "sunpath/sun_path_state.h"

#include <algorithm>
#include <cmath>

namespace umbrit1 {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDiffuseSkyShare = 0.8; // the rest of the diffuse factor is the direct factor

double radians(double degrees) {
    return degrees * kPi / 180;
}

double degrees(double radians) {
    return radians * 180 / kPi;
}

// Arcsine of a sine that rounding may carry just past 1 when the sun stands in the zenith.
double arcSine(double x) {
    if (x > 1)
        x = 1;
    else if (x < -1)
        x = -1;
    return std::asin(x);
}

// Noon altitude, radians.
double noonAltitude(const SunPathState &s, double declination) {
    // The altitude formula at hour angle 0, where the cosine is 1. Latitude 59 and declination
    // 23.45 degrees give 90 - 59 + 23.45 = 54.45 degrees.
    return arcSine(std::cos(declination) * s.cosLatitude + s.sinLatitude * std::sin(declination));
}

// The orientation is the row in the beam sums and the factor table, 1 south to 4 north.
struct Facade {
    int orientation;
    double weight;
};

// The two facades that see the sun at hour angle J (degrees), with their weights from the sun's column M.
void facadesOf(double J, int M, Facade out[2]) {
    // The size of the sine of M: 1 with the sun due east or west, 0 due south or north. At J -45,
    // M is 135 and east and south both get 0.71.
    const double sideWeight = std::fabs(std::cos(radians(M + 90)));
    if (J < -90) {
        out[0] = {2, sideWeight};
        out[1] = {4, std::fabs(std::cos(radians(M - 180)))};
    } else if (J < 0) {
        out[0] = {2, sideWeight};
        out[1] = {1, std::fabs(std::cos(radians(M)))};
    } else if (J < 90) {
        out[0] = {3, sideWeight};
        out[1] = {1, std::fabs(std::cos(radians(M)))};
    } else {
        out[0] = {3, sideWeight};
        out[1] = {4, std::fabs(std::cos(radians(M - 180)))};
    }
}

// The azimuth column ranges of each orientation's half of the sky.
struct ColumnRange {
    int first, last;
};
// North needs two ranges because its half of the sky lies on both sides of column 0; count tells
// how many are used.
struct SkySet {
    ColumnRange ranges[2];
    int count;
};
constexpr SkySet kSkySets[5] = {
    {{{0, 360}, {0, 0}}, 1},    // horizontal
    {{{90, 270}, {0, 0}}, 1},   // south
    {{{0, 180}, {0, 0}}, 1},    // east
    {{{180, 360}, {0, 0}}, 1},  // west
    {{{0, 90}, {270, 360}}, 2}, // north
};

} // namespace

double Declination(double day) {
    return radians(23.45 * std::sin(radians(360 * (284 + day) / 365)));
}

// Sorts a day into winter (2), summer (1) or the rest (0). The winter window may run past New
// Year: with minNoonDay 355 it covers days 338 to 365 and 1 to 8. Winter is tested first and wins
// where the two windows overlap.
int DayClass(int day, double minNoonDay) {
    if ((minNoonDay - 17 <= day && day <= minNoonDay + 18) || (1 <= day && day <= minNoonDay + 18 - 365))
        return 2;
    if (165 <= day && day <= 200)
        return 1;
    return 0;
}

void PrepSolarCurves(SunPathState &s) {
    int highDay = 0;
    double highest = 0;
    int lowDay = 0;
    double lowest = 10000;
    // Searches the year for the days of highest and lowest noon sun at this latitude; of equal
    // days the first is kept.
    for (int d = 0; d <= 364; ++d) {
        const double a = noonAltitude(s, Declination(d));
        if (a > highest) {
            highest = a;
            highDay = d;
        }
        if (a < lowest) {
            lowest = a;
            lowDay = d;
        }
    }
    // Calculate hands this day to DayClass, so the curves must be prepared before it runs.
    s.MinNoonDay = lowDay;

    double declination[kCurves];
    declination[0] = Declination(highDay);
    // Curves 1 to 7 stand for days 204 to 336 in steps of 22, whatever the latitude; only curves 0
    // and 8 follow the days found above.
    for (int k = 1; k <= 7; ++k)
        declination[k] = Declination(182 + 22 * k);
    declination[8] = Declination(s.MinNoonDay);

    for (int k = 0; k < kCurves; ++k) {
        const double cd = std::cos(declination[k]);
        const double sd = std::sin(declination[k]);
        // Midnight at the start of the day is not limited: below the horizon it reads negative.
        s.SunCurveTable[k][0] = degrees(arcSine(-cd * s.cosLatitude + s.sinLatitude * sd));
        for (int t = 1; t <= kLastTimeStep; ++t) {
            // Hour angle from noon at 15 degrees an hour: step 120 gives 0, and steps 60 and 180
            // both give 90.
            const double H = std::fabs(t / 10.0 - 12) * 15;
            const double a = degrees(arcSine(cd * s.cosLatitude * std::cos(radians(H)) + s.sinLatitude * sd));
            s.SunCurveTable[k][t] = std::clamp<double>(a, 0, 90);
        }
    }
}

// Adds up a year hour by hour, once as weight and once as weight times openness, for each
// orientation and day class; the factors are the quotients of the two sums. The sky matrix and
// MinNoonDay must be ready. A negative Radius returns before anything is cleared, so the earlier
// factors remain.
std::int32_t Calculate(SunPathState &s, double Radius) {
    if (Radius < 0)
        return 0;
    for (auto *sums : {&s.BeamWeight, &s.BeamOpen, &s.SkyWeight, &s.SkyOpen})
        for (auto &row : *sums)
            for (double &v : row)
                v = 0;

    for (int j = 1; j <= 365; ++j) {
        const int p = DayClass(j, s.MinNoonDay);
        const double delta = Declination(j);
        const double cd = std::cos(delta);
        const double sd = std::sin(delta);
        for (int h = 0; h <= 23; ++h) {
            // The hour angle stands for the sun's azimuth.
            const double J = (h - 12) * 15.0;
            // Runs from 0 at midnight to 345 at 23 hours, with noon at 180, so it is always a
            // valid column.
            const int M = static_cast<int>(vb::Fix(J + 180));
            const double alpha = arcSine(std::cos(radians(J)) * cd * s.cosLatitude + s.sinLatitude * sd);
            // Hours without sun add nothing, and the elevation cell below cannot become negative.
            if (alpha <= 0)
                continue;
            const double L = std::sin(alpha);
            const int cell = static_cast<int>(vb::Fix(degrees(alpha)));
            const double open = s.SkyMatrix[M][cell];

            s.BeamWeight[0][p] += L;
            s.BeamOpen[0][p] += L * open;

            // Diffuse light does not depend on where the sun stands: each sunlit hour adds the
            // orientation's whole half of the sky, sampled every third degree and weighted by the
            // sine of the sun's altitude.
            for (int o = 0; o < 5; ++o)
                for (int r = 0; r < kSkySets[o].count; ++r)
                    for (int col = kSkySets[o].ranges[r].first; col <= kSkySets[o].ranges[r].last; col += 3)
                        for (int e = 0; e <= kLastElevation; e += 3) {
                            // The integer division is needed: it gives 0 for every row below 90
                            // and 1 at 90.
                            const double w = 1 + e / 90; // the zenith row counts twice
                            s.SkyWeight[o][p] += w * L;
                            s.SkyOpen[o][p] += w * s.SkyMatrix[col][e] * L;
                        }

            Facade facades[2];
            facadesOf(J, M, facades);
            for (const Facade &f : facades) {
                s.BeamWeight[f.orientation][p] += f.weight;
                s.BeamOpen[f.orientation][p] += f.weight * open;
            }
        }
    }

    for (int o = 0; o < 5; ++o) {
        double(&direct)[3] = s.FactorTable[1][o];
        double(&diffuse)[3] = s.FactorTable[2][o];
        // In the sums, index 0 holds the days outside summer and winter, while in the factors it
        // is the whole year, so all three classes are added here.
        const double beamWeight = s.BeamWeight[o][0] + s.BeamWeight[o][1] + s.BeamWeight[o][2];
        direct[0] =
            beamWeight > 0 ? (s.BeamOpen[o][0] + s.BeamOpen[o][1] + s.BeamOpen[o][2]) / beamWeight : 1;
        // A period without any beam takes the year's factor, and a year without any counts as
        // unshaded, 1.
        for (int k = 1; k <= 2; ++k)
            direct[k] = s.BeamWeight[o][k] > 0 ? s.BeamOpen[o][k] / s.BeamWeight[o][k] : direct[0];
        const double skyWeight = s.SkyWeight[o][0] + s.SkyWeight[o][1] + s.SkyWeight[o][2];
        // With 0.9 of the sky open and a direct factor of 0.5 the result is 0.8 * 0.9 + 0.2 * 0.5
        // = 0.82. The direct factors must therefore be formed first.
        diffuse[0] =
            skyWeight > 0
                ? kDiffuseSkyShare * (s.SkyOpen[o][0] + s.SkyOpen[o][1] + s.SkyOpen[o][2]) / skyWeight +
                      (1 - kDiffuseSkyShare) * direct[0]
                : 1;
        for (int k = 1; k <= 2; ++k)
            diffuse[k] = s.SkyWeight[o][k] > 0 ? kDiffuseSkyShare * s.SkyOpen[o][k] / s.SkyWeight[o][k] +
                                                     (1 - kDiffuseSkyShare) * direct[k]
                                               : diffuse[0];
    }
    return 1;
}

} // namespace umbrit1
