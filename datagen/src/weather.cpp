/*
 * Builds a site's synthetic year hour by hour. Sun positions from makeSunTimes pass through
 * siteSun into hourly sun and clear-sky values; fitClearness turns random daily scores into
 * clearness that aims at monthly radiation targets, and hourlyGlobal and splitRadiation turn that
 * into whole Wh/m². ownTemperature takes the same scores and clearness, so that temperature and
 * radiation describe the same days, and roundToTenths makes the integer series that the cold and
 * warm statistics read. The functions keep no state of their own; randomness enters only through
 * the streams given to clearnessScores and drawTemperature.
 */
#include "weather.h"

#include "det_math.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace climgen {

namespace {

constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kTimeZoneHours = 1;
constexpr double kSolarConstant = 1361.0; // W/m²

// Haurwitz clear-sky model, W/m² on the horizontal.
constexpr double kHaurwitzA = 1098.0;
constexpr double kHaurwitzB = 0.059;

// Daily clearness spans kMinClearness .. kMinClearness + kClearnessSpan.
constexpr double kMinClearness = 0.03;
constexpr double kClearnessSpan = 0.77;
// A clear hour is allowed this much above the clear-sky model.
constexpr double kClearSkyExcess = 1.1;

constexpr double kMaxDirectNormal = 1000.0; // W/m²
// Compared with the hour's mean cosine of the zenith angle, which is the sine of the sun's height:
// below it splitRadiation counts no direct radiation.
constexpr double kSinTwoDegrees = 0.03489949670250097;

// Steps run before 1 January and thrown away. The sequences start from 0, and that start fades by
// a factor of the persistence at each step, so the first days of the year get nearly the full
// spread.
constexpr int kAnomalyLeadIn = 60;
constexpr int kNoiseLeadIn = 200;
constexpr int kScoreLeadIn = 30;

// Logistic curve: it rises with level, which the search in fitClearness relies on, and stays
// between 0.03 and 0.80 for any score. With level + spread * score = 0 it gives 0.03 + 0.77 / 2 =
// 0.415.
double clearnessOf(double level, double score, double spread) {
    return kMinClearness + kClearnessSpan / (1.0 + dm::exp(-(level + spread * score)));
}

// Solves a x = b in place by Gaussian elimination with partial pivoting.
std::vector<double> solve(std::vector<std::vector<double>> a, std::vector<double> b) {
    // Both arguments are copies, so the elimination overwrites them without touching the caller's
    // data.
    const size_t n = b.size();
    for (size_t col = 0; col < n; ++col) {
        size_t pivot = col;
        for (size_t r = col + 1; r < n; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        // The pivot is the largest entry left in the column, so an exact zero means the whole
        // column is zero and no unique solution exists.
        if (a[pivot][col] == 0.0)
            throw std::runtime_error("singular system in the generator");
        std::swap(a[col], a[pivot]);
        // The right-hand side has to follow its row, otherwise the equations would be mixed up.
        std::swap(b[col], b[pivot]);
        for (size_t r = col + 1; r < n; ++r) {
            const double f = a[r][col] / a[col][col];
            for (size_t k = col; k < n; ++k)
                a[r][k] -= f * a[col][k];
            b[r] -= f * b[col];
        }
    }
    std::vector<double> x(n);
    // Back substitution from the last row up. The test happens before the decrement takes effect
    // in the body, so the unsigned index runs n-1 .. 0 and the loop ends without using a wrapped
    // value.
    for (size_t i = n; i-- > 0;) {
        double s = b[i];
        for (size_t k = i + 1; k < n; ++k)
            s -= a[i][k] * x[k];
        x[i] = s / a[i][i];
    }
    return x;
}

// Needs a value for every hour of the year, in calendar order; each month is weighted by its own
// number of hours.
std::array<double, 12> monthMeans(const std::vector<double> &hourly) {
    std::array<double, 12> means{};
    for (int m = 0; m < 12; ++m) {
        const int first = firstDayOfMonth(m) * 24;
        const int n = daysInMonth(m) * 24;
        double s = 0;
        for (int i = first; i < first + n; ++i)
            s += hourly[static_cast<size_t>(i)];
        means[static_cast<size_t>(m)] = s / n;
    }
    return means;
}

} // namespace

// Day 30 is still month 0 and day 31 is month 1, since firstDayOfMonth(1) is 31. The bound of 11
// makes anything past the year's end December instead of reading beyond the table.
int monthOfDay(int day) {
    int m = 0;
    while (m < 11 && day >= firstDayOfMonth(m + 1))
        ++m;
    return m;
}

// Only the months before the given one are read, so 12 is allowed too and gives 365.
int firstDayOfMonth(int month) {
    int d = 0;
    for (int m = 0; m < month; ++m)
        d += kMonthDays[m];
    return d;
}

int daysInMonth(int month) {
    return kMonthDays[month];
}

// The arrays are flat, with sub-step s of an hour at hour * kSubSteps + s; siteSun reads them with
// the same index.
SunTimes makeSunTimes() {
    SunTimes t;
    const size_t n = static_cast<size_t>(kHours) * kSubSteps;
    t.sinDec.resize(n);
    t.cosDec.resize(n);
    t.sinHourAngle0.resize(n);
    t.cosHourAngle0.resize(n);
    t.normalIrradiance.resize(n);
    for (int hour = 0; hour < kHours; ++hour) {
        const int day = hour / 24;
        const int h = hour % 24;
        for (int s = 0; s < kSubSteps; ++s) {
            // The middle of the sub-step, in minutes after midnight: with six per hour these are
            // minutes 5, 15, 25, 35, 45 and 55.
            const double clockMinutes = h * 60.0 + (s + 0.5) * (60.0 / kSubSteps);
            // Spencer's day angle, declination and equation of time.
            const double g = 2.0 * dm::pi * (day + (clockMinutes / 60.0 - 12.0) / 24.0) / 365.0;
            double s1, c1, s2, c2, s3, c3;
            dm::sincos(g, s1, c1);
            dm::sincos(2.0 * g, s2, c2);
            dm::sincos(3.0 * g, s3, c3);
            const double dec = 0.006918 - 0.399912 * c1 + 0.070257 * s1 - 0.006758 * c2 + 0.000907 * s2 -
                               0.002697 * c3 + 0.00148 * s3;
            const double eot =
                229.18 * (0.000075 + 0.001868 * c1 - 0.032077 * s1 - 0.014615 * c2 - 0.040849 * s2);
            // Subtracting the zone's 60 minutes gives UTC, the equation of time gives solar time,
            // and 720 puts zero at solar noon. At clock minute 780 (13:00), with eot 0, the angle
            // is 0. A site's longitude is added later, in siteSun.
            const double hourAngle0 =
                (clockMinutes + eot - 60.0 * kTimeZoneHours - 720.0) * dm::pi / 720.0; // at longitude 0
            const size_t i = static_cast<size_t>(hour) * kSubSteps + static_cast<size_t>(s);
            dm::sincos(dec, t.sinDec[i], t.cosDec[i]);
            dm::sincos(hourAngle0, t.sinHourAngle0[i], t.cosHourAngle0[i]);
            // The series follows the changing distance between earth and sun over the year, about
            // 3 % up or down around the solar constant.
            t.normalIrradiance[i] =
                kSolarConstant * (1.000110 + 0.034221 * c1 + 0.001280 * s1 + 0.000719 * c2 + 0.000077 * s2);
        }
    }
    return t;
}

SiteSun siteSun(const SunTimes &times, double latitude, double longitude, bool faces) {
    SiteSun sun;
    sun.extraterrestrial.assign(kHours, 0.0);
    sun.clearSky.assign(kHours, 0.0);
    sun.cosZenith.assign(kHours, 0.0);
    if (faces)
        for (auto &f : sun.faceRatio)
            f.assign(kHours, 0.0);
    double sinLat, cosLat, sinLon, cosLon;
    dm::sincos(latitude * dm::pi / 180.0, sinLat, cosLat);
    dm::sincos(longitude * dm::pi / 180.0, sinLon, cosLon);
    for (int hour = 0; hour < kHours; ++hour) {
        double ext = 0, clear = 0, cosSum = 0;
        double faceSum[kFaces] = {};
        for (int s = 0; s < kSubSteps; ++s) {
            const size_t i = static_cast<size_t>(hour) * kSubSteps + static_cast<size_t>(s);
            // Angle addition: the site's hour angle is the one at longitude 0 plus its longitude,
            // counted positive to the east. Working from stored sines and cosines avoids
            // trigonometric calls for each sub-step and site.
            const double cosW = times.cosHourAngle0[i] * cosLon - times.sinHourAngle0[i] * sinLon;
            const double sinW = times.sinHourAngle0[i] * cosLon + times.cosHourAngle0[i] * sinLon;
            const double cosZ = sinLat * times.sinDec[i] + cosLat * times.cosDec[i] * cosW;
            // Sub-steps with the sun down add nothing but still count in the division by kSubSteps
            // below. An hour with the sun up in 3 of 6 sub-steps thus gets the mean over the full
            // hour. The check also keeps the division by cosZ in the clear-sky formula defined.
            if (cosZ <= 0.0)
                continue;
            ext += times.normalIrradiance[i] * cosZ;
            clear += kHaurwitzA * cosZ * dm::exp(-kHaurwitzB / cosZ);
            cosSum += cosZ;
            if (faces) {
                // Horizontal parts of the unit vector towards the sun. Before solar noon sinW is
                // negative, so east is positive; a face receives only the part that points at it,
                // hence the max with 0.
                const double east = -times.cosDec[i] * sinW;
                const double north = cosLat * times.sinDec[i] - sinLat * times.cosDec[i] * cosW;
                faceSum[0] += std::max(0.0, -north); // south
                faceSum[1] += std::max(0.0, east);
                faceSum[2] += std::max(0.0, -east); // west
                faceSum[3] += std::max(0.0, north);
            }
        }
        const size_t h = static_cast<size_t>(hour);
        sun.extraterrestrial[h] = ext / kSubSteps;
        sun.clearSky[h] = clear / kSubSteps;
        sun.cosZenith[h] = cosSum / kSubSteps;
        // A ratio of sums, not a mean of ratios, so that a sub-step with the sun on the horizon
        // cannot dominate the hour. Hours without sun keep the 0 they were filled with.
        if (faces && cosSum > 0.0)
            for (int f = 0; f < kFaces; ++f)
                sun.faceRatio[static_cast<size_t>(f)][h] = faceSum[f] / cosSum;
    }
    return sun;
}

std::vector<double> clearnessScores(RandomStream &stream, double persistence) {
    // Keeps the variance at 1, because persistence² + innovation² = 1; a persistence of 0.6 goes
    // with 0.8. The persistence has to lie within -1 .. 1, or the root is not a number.
    const double innovation = std::sqrt(1.0 - persistence * persistence);
    double u = 0;
    // These steps also use up normals from the stream, so changing the lead-in changes every score
    // that follows.
    for (int k = 0; k < kScoreLeadIn; ++k)
        u = persistence * u + innovation * stream.normal();
    std::vector<double> scores(kDays);
    for (double &s : scores) {
        u = persistence * u + innovation * stream.normal();
        s = u;
    }
    return scores;
}

namespace {

// Global radiation of one day's hours for a daily clearness, Wh/m² each.
template <typename Fn> void dayGlobal(const SiteSun &sun, int day, double clearness, Fn &&use) {
    // The day's sums come first, because each hour's share depends on the whole day. The callback
    // then gets all 24 hours, dark ones with 0, so a caller can add them up or store them.
    double ext = 0, clear = 0;
    for (int h = 0; h < 24; ++h) {
        ext += sun.extraterrestrial[static_cast<size_t>(day * 24 + h)];
        clear += sun.clearSky[static_cast<size_t>(day * 24 + h)];
    }
    for (int h = 0; h < 24; ++h) {
        const size_t i = static_cast<size_t>(day * 24 + h);
        double g = 0;
        if (clear > 0.0) {
            // The day's total is shared out in the shape of the clear-sky curve: clearness 0.5 and
            // 8000 Wh/m² outside the atmosphere give 4000, and an hour with a tenth of the
            // clear-sky sum gets 400.
            g = clearness * ext * sun.clearSky[i] / clear;
            // What the caps cut off is not moved to other hours, so a very clear day can fall
            // short of clearness * ext. fitClearness goes through this same function and so allows
            // for it.
            g = std::min({g, kClearSkyExcess * sun.clearSky[i], sun.extraterrestrial[i]});
        }
        use(i, g);
    }
}

} // namespace

std::vector<double> fitClearness(const SiteSun &sun, const std::vector<double> &scores, const Monthly &target,
                                 double spread) {
    std::vector<double> clearness(kDays);
    for (int m = 0; m < 12; ++m) {
        const double want = target[static_cast<size_t>(m)] * 1000.0; // Wh/m²
        // The month's radiation for a trial level. It never falls as the level rises, since
        // clearness rises and the caps only flatten it.
        auto total = [&](double level) {
            double sum = 0;
            for (int d = firstDayOfMonth(m); d < firstDayOfMonth(m) + daysInMonth(m); ++d)
                dayGlobal(sun, d, clearnessOf(level, scores[static_cast<size_t>(d)], spread),
                          [&](size_t, double g) { sum += g; });
            return sum;
        };
        // Sixty halvings shrink the interval of 20 to the resolution of a double. A target outside
        // what the levels can reach raises no error: the level ends up at the nearer end, with
        // clearness close to 0.03 or 0.80.
        double lo = -10.0, hi = 10.0;
        for (int it = 0; it < 60; ++it) {
            const double mid = 0.5 * (lo + hi);
            if (total(mid) < want)
                lo = mid;
            else
                hi = mid;
        }
        const double level = 0.5 * (lo + hi);
        for (int d = firstDayOfMonth(m); d < firstDayOfMonth(m) + daysInMonth(m); ++d)
            clearness[static_cast<size_t>(d)] = clearnessOf(level, scores[static_cast<size_t>(d)], spread);
    }
    return clearness;
}

// Uses the same dayGlobal as the fit, so the hours add up to the monthly totals that fitClearness
// settled on.
std::vector<double> hourlyGlobal(const SiteSun &sun, const std::vector<double> &clearness) {
    std::vector<double> global(kHours, 0.0);
    for (int d = 0; d < kDays; ++d)
        dayGlobal(sun, d, clearness[static_cast<size_t>(d)], [&](size_t i, double g) { global[i] = g; });
    return global;
}

Radiation splitRadiation(const SiteSun &sun, const std::vector<double> &global) {
    Radiation r;
    r.global.assign(kHours, 0);
    r.direct.assign(kHours, 0);
    r.diffuse.assign(kHours, 0);
    for (size_t i = 0; i < static_cast<size_t>(kHours); ++i) {
        const double g = global[i];
        // Rounded before anything else, because the whole number decides: an hour with 0.4 Wh/m²
        // becomes 0 and stays 0 in all three series.
        const int gi = static_cast<int>(std::floor(g + 0.5));
        if (gi <= 0 || sun.extraterrestrial[i] <= 0.0)
            continue;
        // Erbs, Klein and Duffie (1982): diffuse fraction from the hourly clearness index.
        const double kt = g / sun.extraterrestrial[i];
        // For example, kt = 0.5 gives a diffuse fraction of about 0.66, so 400 Wh/m² global leaves
        // about 136 direct.
        double kd;
        if (kt <= 0.22)
            kd = 1.0 - 0.09 * kt;
        else if (kt <= 0.80)
            kd = 0.9511 - 0.1604 * kt + 4.388 * kt * kt - 16.638 * kt * kt * kt + 12.336 * kt * kt * kt * kt;
        else
            kd = 0.165;
        double direct = g - kd * g;
        // Dividing by the cosine turns horizontal into direct normal radiation, which grows
        // without bound for a low sun; hence the two limits. With cosZ 0.1, a direct part of 150
        // would mean 1500 W/m² normal and is cut to 100. What is cut ends up in the diffuse part.
        const double cosZ = sun.cosZenith[i];
        if (cosZ < kSinTwoDegrees)
            direct = 0.0;
        else if (direct / cosZ > kMaxDirectNormal)
            direct = kMaxDirectNormal * cosZ;
        // Diffuse is the remainder and is not rounded by itself, so the parts add up exactly:
        // 300.4 global with 120.6 direct becomes 300, 121 and 179. The clamp keeps the remainder
        // from going negative.
        int bi = static_cast<int>(std::floor(direct + 0.5));
        bi = std::clamp(bi, 0, gi);
        r.global[i] = gi;
        r.direct[i] = bi;
        r.diffuse[i] = gi - bi;
    }
    return r;
}

std::vector<double> monthlyCurve(const Monthly &means) {
    // Periodic Catmull-Rom interpolation through one control value at the middle of each month; the
    // control values are solved for so that the monthly means come out exactly.
    double centre[13];
    // Positions in hours: January's middle is 15.5 * 24 = 372. The thirteenth entry is January's
    // middle a year later, 9132, and closes the ring.
    for (int m = 0; m < 12; ++m)
        centre[m] = (firstDayOfMonth(m) + 0.5 * daysInMonth(m)) * 24.0;
    centre[12] = centre[0] + kHours;
    struct Weights {
        int first; // control index of the first weight, the others follow cyclically
        double w[4];
    };
    std::vector<Weights> weights(kHours);
    for (int i = 0; i < kHours; ++i) {
        // The middle of the hour. Hours before mid-January belong to the stretch that starts in
        // mid-December, so they are moved a year on: hour 0 becomes 8760.5 and falls into segment
        // 11, about halfway.
        double x = i + 0.5;
        if (x < centre[0])
            x += kHours;
        int m = 0;
        while (m < 11 && x >= centre[m + 1])
            ++m;
        const double s = (x - centre[m]) / (centre[m + 1] - centre[m]);
        const double s2 = s * s, s3 = s2 * s;
        Weights &wt = weights[static_cast<size_t>(i)];
        // The control before the segment's left end; for m = 0 that is December, 11. The four
        // weights add up to 1, so equal controls give a flat curve, and at s = 0 they are 0, 1, 0,
        // 0, so the curve passes through its controls.
        wt.first = (m + 11) % 12;
        wt.w[0] = 0.5 * (-s3 + 2.0 * s2 - s);
        wt.w[1] = 0.5 * (3.0 * s3 - 5.0 * s2 + 2.0);
        wt.w[2] = 0.5 * (-3.0 * s3 + 4.0 * s2 + s);
        wt.w[3] = 0.5 * (s3 - s2);
    }
    // Row m holds how much each control adds to the mean of month m. The curve is linear in the
    // controls, so twelve equations with the wanted means on the right determine them.
    std::vector<std::vector<double>> a(12, std::vector<double>(12, 0.0));
    for (int m = 0; m < 12; ++m) {
        const int first = firstDayOfMonth(m) * 24;
        const int n = daysInMonth(m) * 24;
        for (int i = first; i < first + n; ++i) {
            const Weights &wt = weights[static_cast<size_t>(i)];
            for (int k = 0; k < 4; ++k)
                a[static_cast<size_t>(m)][static_cast<size_t>((wt.first + k) % 12)] += wt.w[k] / n;
        }
    }
    // The controls generally differ from the means: a month at a peak needs a higher control,
    // because the curve falls away on both sides.
    const std::vector<double> control = solve(a, std::vector<double>(means.begin(), means.end()));
    std::vector<double> curve(kHours);
    for (int i = 0; i < kHours; ++i) {
        const Weights &wt = weights[static_cast<size_t>(i)];
        double v = 0;
        for (int k = 0; k < 4; ++k)
            v += wt.w[k] * control[static_cast<size_t>((wt.first + k) % 12)];
        curve[static_cast<size_t>(i)] = v;
    }
    return curve;
}

TemperatureDraws drawTemperature(RandomStream &anomalyStream, RandomStream &noiseStream,
                                 RandomStream &weatherStream) {
    // Plain unit normals; scales and persistence are applied in ownTemperature, so one set can
    // serve many trial values. The lengths and lead-ins here must match the offsets used there.
    TemperatureDraws d;
    d.anomaly.resize(kAnomalyLeadIn + kDays);
    for (double &v : d.anomaly)
        v = anomalyStream.normal();
    d.noise.resize(kNoiseLeadIn + kHours);
    for (double &v : d.noise)
        v = noiseStream.normal();
    d.weather.resize(kNoiseLeadIn + kHours);
    for (double &v : d.weather)
        v = weatherStream.normal();
    return d;
}

Monthly sunShare(const SiteSun &sun) {
    Monthly share{};
    double most = 0;
    for (int m = 0; m < 12; ++m) {
        double sum = 0;
        for (int i = firstDayOfMonth(m) * 24; i < (firstDayOfMonth(m) + daysInMonth(m)) * 24; ++i)
            sum += sun.clearSky[static_cast<size_t>(i)];
        // Per day, so that a long month does not count as sunnier.
        share[static_cast<size_t>(m)] = sum / daysInMonth(m);
        most = std::max(most, share[static_cast<size_t>(m)]);
    }
    // The sunniest month becomes 1: with 8000 Wh/m² a day there, a month with 2000 gets 0.25. A
    // site without any sun gets zeros instead of a division by zero.
    for (double &s : share)
        s = most > 0.0 ? s / most : 0.0;
    return share;
}

std::vector<double> dailyAnomaly(const std::vector<double> &hourly, const Monthly &means) {
    const std::vector<double> base = monthlyCurve(means);
    std::vector<double> day(kDays);
    for (int d = 0; d < kDays; ++d) {
        double sum = 0;
        for (int h = 0; h < 24; ++h)
            sum += hourly[static_cast<size_t>(d * 24 + h)] - base[static_cast<size_t>(d * 24 + h)];
        day[static_cast<size_t>(d)] = sum / 24.0;
    }
    std::vector<double> out(kHours);
    for (int i = 0; i < kHours; ++i) {
        // Position in days, with whole numbers at the middle of each day. Hour 0 lies at -0.479,
        // so it takes 0.479 of day 364 and 0.521 of day 0; the modulo joins both ends of the year.
        const double p = (i + 0.5 - 12.0) / 24.0;
        const int d0 = static_cast<int>(std::floor(p));
        const double w = p - d0;
        out[static_cast<size_t>(i)] = (1.0 - w) * day[static_cast<size_t>((d0 + kDays) % kDays)] +
                                      w * day[static_cast<size_t>((d0 + 1) % kDays)];
    }
    return out;
}

// The order matters: anomalies and noise go into t first, then the cycle and weather are scaled to
// fill up the daily range that is still lacking, and the monthly means are restored last, because
// each earlier step shifts them.
std::vector<double> ownTemperature(const SiteNormals &normals, const Model &model,
                                   const TemperatureDraws &draws, const std::vector<double> &scores,
                                   const std::vector<double> &clearness, const Monthly &sun,
                                   double anomalyScale, ColdSpell spell) {
    std::vector<double> t = monthlyCurve(normals.tmean);

    // Day-to-day anomalies of the daily mean, AR(1), partly driven by the day's clearness.
    const double phi = model.anomalyPersistence;
    const double innovation = std::sqrt(1.0 - phi * phi);
    std::vector<double> anomaly(kDays);
    double a = 0;
    // The days before 1 January are December days, hence the spread of month 11. They have no
    // clearness scores, so the plain draws stand in for the mixed shock.
    for (int k = 0; k < kAnomalyLeadIn; ++k)
        a = phi * a + innovation * anomalyScale * model.anomalySd[11] * draws.anomaly[static_cast<size_t>(k)];
    for (int d = 0; d < kDays; ++d) {
        const size_t m = static_cast<size_t>(monthOfDay(d));
        const double rho = model.anomalyClearness[m];
        // The two weights have squares that add up to 1, so the shock keeps unit spread for
        // independent unit inputs. With a positive rho clear days tend to be warm, with a negative
        // one cold.
        const double shock =
            std::sqrt(1.0 - rho * rho) * draws.anomaly[static_cast<size_t>(kAnomalyLeadIn + d)] +
            rho * scores[static_cast<size_t>(d)];
        a = phi * a + innovation * anomalyScale * model.anomalySd[m] * shock;
        anomaly[static_cast<size_t>(d)] = a;
    }
    if (spell.day >= 0)
        for (int k = -10; k <= 10; ++k) {
            // Wraps around the year: for day 3, k = -10 is day 358. The drop is the full depth at
            // k = 0 and about 14 % of it seven days away. Since the monthly means are restored at
            // the end, the month's other days get warmer in return.
            const int d = (spell.day + k + kDays) % kDays;
            anomaly[static_cast<size_t>(d)] -= spell.depth * dm::exp(-0.5 * (k / 3.5) * (k / 3.5));
        }

    // Daily range: larger on clear days, the month's mean range kept.
    std::vector<double> range(kDays);
    for (int m = 0; m < 12; ++m) {
        const int first = firstDayOfMonth(m), n = daysInMonth(m);
        double meanClearness = 0;
        for (int d = first; d < first + n; ++d)
            meanClearness += clearness[static_cast<size_t>(d)] / n;
        double meanFactor = 0;
        for (int d = first; d < first + n; ++d) {
            // Relative to the month's mean clearness, which is above 0.03 when it comes from
            // fitClearness. The lower limit of 0.3 keeps each day's range, and so the mean factor
            // divided by below, above zero.
            const double f =
                std::clamp(1.0 + model.rangeClearnessGain *
                                     (clearness[static_cast<size_t>(d)] - meanClearness) / meanClearness,
                           0.3, 2.0);
            range[static_cast<size_t>(d)] = f;
            meanFactor += f / n;
        }
        // The clamp can move the mean factor away from 1, and this division takes that out again.
        // With a mean range of 8, a mean factor of 1 and a day's factor of 1.5, the day gets 12.
        for (int d = first; d < first + n; ++d)
            range[static_cast<size_t>(d)] *= normals.trange[static_cast<size_t>(m)] / meanFactor;
    }
    double cycle[24]; // warmest in the afternoon, at 14:30
    for (int h = 0; h < 24; ++h)
        cycle[h] = dm::cos(2.0 * dm::pi * (h + 0.5 - 15.0) / 24.0);

    const double phiH = model.hourlyNoisePersistence;
    // The root keeps the long-run spread of the noise at hourlyNoiseSd whatever the persistence
    // is.
    const double innovationH = std::sqrt(1.0 - phiH * phiH) * model.hourlyNoiseSd;
    double noise = 0;
    for (int k = 0; k < kNoiseLeadIn; ++k)
        noise = phiH * noise + innovationH * draws.noise[static_cast<size_t>(k)];
    // Weather that is not tied to the clock (fronts, clouds coming and going), unit spread, scaled per
    // month below.
    const double phiW = model.weatherPersistence;
    const double innovationW = std::sqrt(1.0 - phiW * phiW);
    double weatherState = 0;
    for (int k = 0; k < kNoiseLeadIn; ++k)
        weatherState = phiW * weatherState + innovationW * draws.weather[static_cast<size_t>(k)];

    // Kept apart from t because their scales are not known yet; the search below finds them month
    // by month.
    std::vector<double> daily(kHours), weather(kHours);
    for (int i = 0; i < kHours; ++i) {
        // The anomaly moves linearly between the middles of the days.
        const double p = (i + 0.5 - 12.0) / 24.0;
        const int d0 = static_cast<int>(std::floor(p));
        const double w = p - d0;
        const double a0 = anomaly[static_cast<size_t>((d0 + kDays) % kDays)];
        const double a1 = anomaly[static_cast<size_t>((d0 + 1) % kDays)];
        noise = phiH * noise + innovationH * draws.noise[static_cast<size_t>(kNoiseLeadIn + i)];
        weatherState =
            phiW * weatherState + innovationW * draws.weather[static_cast<size_t>(kNoiseLeadIn + i)];
        t[static_cast<size_t>(i)] += (1.0 - w) * a0 + w * a1 + noise;
        const size_t m = static_cast<size_t>(monthOfDay(i / 24));
        // The cosine runs from -1 to 1, so half the range as amplitude gives the full range from
        // trough to peak, before the month's sun share reduces it.
        daily[static_cast<size_t>(i)] = 0.5 * range[static_cast<size_t>(i / 24)] * sun[m] * cycle[i % 24];
        weather[static_cast<size_t>(i)] = weatherState;
    }
    // The weather changes the hours within a day, not the day's mean: the day-to-day anomalies already
    // carry that. Less its centred 24-hour mean, it moves the hours without making a day colder.
    {
        // Running sums, so each window's total is one subtraction: prefix[to] - prefix[from]
        // covers the hours from .. to - 1.
        std::vector<double> prefix(kHours + 1, 0.0);
        for (int i = 0; i < kHours; ++i)
            prefix[static_cast<size_t>(i + 1)] =
                prefix[static_cast<size_t>(i)] + weather[static_cast<size_t>(i)];
        std::vector<double> highPass(kHours);
        for (int i = 0; i < kHours; ++i) {
            // The window reaches from 12 hours before to 11 hours after. At the ends of the year
            // it is cut short and does not wrap: hour 0 is compared with the mean of hours 0 ..
            // 11, hence the division by the actual length.
            const int from = std::max(0, i - 12), to = std::min(kHours, i + 12);
            highPass[static_cast<size_t>(i)] =
                weather[static_cast<size_t>(i)] -
                (prefix[static_cast<size_t>(to)] - prefix[static_cast<size_t>(from)]) / (to - from);
        }
        weather = std::move(highPass);
    }
    // The clock-tied cycle has the month's sun's share of the range; weather at any hour gives the rest, so
    // that the mean of the days' maximum minus minimum is the month's range. Where anomalies, noise and the
    // cycle already give more, the cycle is narrowed instead.
    for (int m = 0; m < 12; ++m) {
        const int first = firstDayOfMonth(m), n = daysInMonth(m);
        // Mean of the days' maximum minus minimum for trial scales. It reads t without changing it
        // and looks only at the month's own days, so the months can be fitted one after the other.
        auto meanRange = [&](double cycleScale, double weatherSd) {
            double sum = 0;
            for (int d = first; d < first + n; ++d) {
                double hi = -1e9, lo = 1e9;
                for (int h = 0; h < 24; ++h) {
                    const size_t i = static_cast<size_t>(d * 24 + h);
                    const double v = t[i] + cycleScale * daily[i] + weatherSd * weather[i];
                    hi = std::max(hi, v);
                    lo = std::min(lo, v);
                }
                sum += hi - lo;
            }
            return sum / n;
        };
        const double want = normals.trange[static_cast<size_t>(m)];
        double cycleScale = 1.0, weatherSd = 0.0;
        double lo = 0.0, hi = 1.0;
        // Points at the one scale that is searched. If the full cycle already reaches 9 where 8 is
        // wanted, cycleScale is searched in 0 .. 1 without weather; if it gives only 6.5, the
        // cycle stays whole and weatherSd is searched in 0 .. 8.
        double *x = &cycleScale;
        if (meanRange(1.0, 0.0) < want) {
            hi = want;
            x = &weatherSd;
        }
        // The halving takes the mean range to grow with the scale. If anomalies and noise alone
        // already exceed the wanted range, the cycle shrinks to almost nothing and the range stays
        // larger than asked.
        for (int it = 0; it < 40; ++it) {
            *x = 0.5 * (lo + hi);
            if (meanRange(cycleScale, weatherSd) < want)
                lo = *x;
            else
                hi = *x;
        }
        *x = 0.5 * (lo + hi);
        for (int i = first * 24; i < (first + n) * 24; ++i)
            t[static_cast<size_t>(i)] +=
                cycleScale * daily[static_cast<size_t>(i)] + weatherSd * weather[static_cast<size_t>(i)];
    }

    // Back onto the monthly means: smooth corrections first, so that no step appears between months, then
    // the small rest as a constant per month.
    for (int pass = 0; pass < 3; ++pass) {
        // monthlyCurve meets the residual means exactly, so the first pass removes all but
        // rounding error and the later ones work on what is left.
        const auto means = monthMeans(t);
        Monthly residual{};
        for (size_t m = 0; m < 12; ++m)
            residual[m] = means[m] - normals.tmean[m];
        const std::vector<double> correction = monthlyCurve(residual);
        for (size_t i = 0; i < t.size(); ++i)
            t[i] -= correction[i];
    }
    recentre(t, normals.tmean);
    return t;
}

// Works in place. A different constant per month can leave a step at midnight between two months,
// so the callers here bring the means close with smooth curves beforehand.
void recentre(std::vector<double> &hourly, const Monthly &targets) {
    const auto means = monthMeans(hourly);
    for (int m = 0; m < 12; ++m) {
        const double r = means[static_cast<size_t>(m)] - targets[static_cast<size_t>(m)];
        const int first = firstDayOfMonth(m) * 24;
        for (int i = first; i < first + daysInMonth(m) * 24; ++i)
            hourly[static_cast<size_t>(i)] -= r;
    }
}

std::vector<double> shiftedTemperature(const std::vector<double> &reference, const Monthly &shift,
                                       const Monthly &targets) {
    // The curve carries the shift smoothly across month ends. Only a difference between the
    // targets and the reference's means plus shift is left to the constants of recentre.
    std::vector<double> t = monthlyCurve(shift);
    for (size_t i = 0; i < t.size(); ++i)
        t[i] += reference[i];
    recentre(t, targets);
    return t;
}

std::vector<int> roundToTenths(const std::vector<double> &temperature, const Monthly &targets) {
    std::vector<int> tenths(kHours);
    for (int m = 0; m < 12; ++m) {
        const int first = firstDayOfMonth(m) * 24;
        const int n = daysInMonth(m) * 24;
        std::vector<std::pair<double, int>> remainders;
        long long sum = 0;
        for (int i = first; i < first + n; ++i) {
            const double x = temperature[static_cast<size_t>(i)] * 10.0;
            // Floor, not truncation, so that negative values also round down and the remainder
            // lies in 0 .. 1: -0.25 °C is -2.5 tenths and gives -3 with remainder 0.5.
            const double f = std::floor(x);
            tenths[static_cast<size_t>(i)] = static_cast<int>(f);
            sum += static_cast<long long>(f);
            remainders.emplace_back(x - f, i);
        }
        // The month's sum in whole tenths: a target of 1.2 °C over 744 hours gives 8928.
        const long long want =
            static_cast<long long>(std::floor(targets[static_cast<size_t>(m)] * 10.0 * n + 0.5));
        // How many hours must go up by a tenth. For temperatures centred on the target this lies
        // within 0 .. n; otherwise the clamp keeps each hour within a tenth of its value, and the
        // sum misses the target.
        long long missing = std::clamp<long long>(want - sum, 0, n);
        // The largest remainders go up first: of 0.7, 0.4 and 0.9 with two missing, 0.9 and 0.7
        // do. Ties go to the earlier hour, which makes the order unique and the result independent
        // of how std::sort treats equal elements.
        std::sort(remainders.begin(), remainders.end(), [](const auto &x, const auto &y) {
            return x.first != y.first ? x.first > y.first : x.second < y.second;
        });
        for (long long k = 0; k < missing; ++k)
            tenths[static_cast<size_t>(remainders[static_cast<size_t>(k)].second)] += 1;
    }
    return tenths;
}

namespace {

// Stays in whole tenths, so that comparisons between days are exact.
int daySum(const std::vector<int> &tenths, int day) {
    int sum = 0;
    for (int h = 0; h < 24; ++h)
        sum += tenths[static_cast<size_t>(day * 24 + h)];
    return sum;
}

} // namespace

int coldestDay(const std::vector<int> &tenths) {
    int best = 0;
    // The strict comparison keeps the earliest of equally cold days.
    for (int d = 1; d < kDays; ++d)
        if (daySum(tenths, d) < daySum(tenths, best))
            best = d;
    return best;
}

int coldestWinterSpell(const std::vector<int> &tenths) {
    int best = -1;
    long long bestSum = 0;
    for (int d = 0; d < kDays; ++d) {
        // Only the middle day has to lie in January, February or December; the five-day window may
        // reach into November or March, and it wraps from 1 January to the end of December.
        const int m = monthOfDay(d);
        if (m > 1 && m != 11)
            continue;
        long long sum = 0;
        for (int k = -2; k <= 2; ++k)
            sum += daySum(tenths, (d + k + kDays) % kDays);
        // The negative start value lets the first candidate in whatever its sum is. Day 0 is in
        // January, so the result is always a valid day, the earliest one on a tie.
        if (best < 0 || sum < bestSum) {
            best = d;
            bestSum = sum;
        }
    }
    return best;
}

double coldestDayMean(const std::vector<int> &tenths) {
    // 240 is 24 hours times 10 tenths: a day's sum of -2400 is a mean of -10 °C.
    return daySum(tenths, coldestDay(tenths)) / 240.0;
}

double coldQuantile(const std::vector<int> &tenths, double share) {
    std::vector<int> sorted = tenths;
    std::sort(sorted.begin(), sorted.end());
    // With 8760 hours and a share of 0.004 the index is 35 (35.04 cut off), the 36th coldest hour.
    // The share must be at least 0 and below 1 and the series not empty, because the index is not
    // checked.
    return sorted[static_cast<size_t>(share * static_cast<double>(sorted.size()))] / 10.0;
}

double warmQuantile(const std::vector<int> &tenths, double share) {
    std::vector<int> sorted = tenths;
    std::sort(sorted.begin(), sorted.end());
    // The mirror image of coldQuantile, counted from the warm end: a share of 0.004 reads index
    // 8724, the 36th warmest hour. The same limits hold for the share.
    return sorted[sorted.size() - 1 - static_cast<size_t>(share * static_cast<double>(sorted.size()))] / 10.0;
}

} // namespace climgen
