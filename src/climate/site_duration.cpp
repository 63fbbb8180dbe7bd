/*
 * Computes degree hours and temperature durations from a table of hours per temperature class.
 * Class c stands for c / 2 degrees and runs from -100 to 100, that is from -50 to 50 degrees. The
 * table is indexed by day part, series and class, in that order. hoursInClass picks or adds the
 * day parts, and the duration functions build on it; rangeDegreeHours reads day and night itself
 * because it needs them apart.
 */
#include "climate/site_duration.h"

#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel::siteduration {

float hoursInClass(const TempLevelTable &hours, YearPart part, int c) {
    switch (part) {
    case YearPart::Whole:
        return static_cast<float>(hours(1)(1)(c)) + static_cast<float>(hours(2)(1)(c));
    case YearPart::Day:
        return hours(1)(1)(c);
    case YearPart::Night:
        return hours(2)(1)(c);
    }
    // Reached only by a value that is none of the enumerators.
    return 0;
}

float totalHours(const TempLevelTable &hours, YearPart part) {
    float total = 0;
    for (int c = -100; c <= 100; ++c)
        total += hoursInClass(hours, part, c);
    return total;
}

std::optional<DegreeHours> rangeDegreeHours(const TempLevelTable &hours, float base, float upper, float lower,
                                            int type) {
    // The limits become class units but need not be whole. A lower limit of -3.3 starts at -6.6:
    // the hours come from class -7, while the temperature used below stays -3.3.
    const double lo = std::clamp(2.0 * lower, -100.0, 100.0);
    const double hi = std::clamp(2.0 * upper, -100.0, 100.0);
    auto classOf = [](double c) { return static_cast<int>(std::clamp(vb::roundHalfEven(c), -100.0, 100.0)); };
    // The hours of the range are summed first, because yearDegreeHours needs them to scale the
    // degree sums. If upper lies below lower, neither loop runs and all four sums stay 0.
    long hd = 0;
    long hn = 0;
    for (double c = lo; c <= hi; c += 1) {
        hd += hours(1)(1)(classOf(c));
        hn += hours(2)(1)(classOf(c));
    }
    float dd = 0;
    float dn = 0;
    for (double c = lo; c <= hi; c += 1) {
        const float t = static_cast<float>(c / 2.0);
        const float d = static_cast<float>(hours(1)(1)(classOf(c)));
        const float n = static_cast<float>(hours(2)(1)(classOf(c)));
        // With base 20, a class at 5 degrees holding 3 hours adds 15 * 3 = 45 to heating. Type 2
        // adds the same class as -45, so cold and warm hours offset each other.
        if (type == 0 && t < base) {
            dd += (base - t) * d;
            dn += (base - t) * n;
        } else if (type == 1 && t > base) {
            dd += (t - base) * d;
            dn += (t - base) * n;
        } else if (type == 2) {
            dd += (t - base) * d;
            dn += (t - base) * n;
        }
    }
    return climstats::yearDegreeHours(hd, hn, dd, dn);
}

std::optional<std::array<float, 6>> exceededTemperatures(const TempLevelTable &hours, YearPart part,
                                                         const std::array<float, 6> &percents, float highest,
                                                         float lowest) {
    // Written as a negation so that a total that is not a number is refused too; the shares below
    // divide by it.
    const float total = totalHours(hours, part);
    if (!(total > 0))
        return std::nullopt;
    std::array<float, 6> fraction{};
    std::array<float, 6> rowHours{};
    std::array<float, 6> rowTempHours{};
    std::array<int, 6> rowLast{};
    for (size_t r = 0; r < 6; ++r) {
        // A temperature exceeded 5 % of the time has 95 % of the hours at or below it, so the
        // search from the cold end uses 0.95.
        fraction[r] = 1.0f - percents[r] / 100.0f;
        rowLast[r] = -101; // below the range: the first step up reaches the coldest class
    }
    float s = 0;
    for (int c = -100; c <= 100; ++c) {
        const float h = hoursInClass(hours, part, c);
        s += h;
        // Each row gathers classes while the running share stays within its fraction. Empty
        // classes count as well, so rowLast can move past the last class that held hours.
        for (size_t r = 0; r < 6; ++r)
            if (s / total <= fraction[r]) {
                rowHours[r] += h;
                rowTempHours[r] += static_cast<float>(c) / 2.0f * h;
                rowLast[r] = c;
            }
    }
    std::array<float, 6> result{};
    for (size_t r = 0; r < 6; ++r) {
        const float f1 = rowHours[r] / total;
        float f2 = f1;
        int k = rowLast[r];
        // Steps up to the next class that adds hours, so that f1 and f2 are the shares on either
        // side of the wanted fraction.
        if (k < 100) {
            do {
                ++k;
                f2 += hoursInClass(hours, part, k) / total;
            } while (f2 == f1 && k < 99);
        }
        double t;
        if (k >= 100 || (rowHours[r] > 0 && f2 == f1)) {
            // Nothing warmer holds hours: the mean of what was accumulated.
            t = rowHours[r] > 0 ? rowTempHours[r] / rowHours[r] : highest;
        } else if (rowHours[r] > 0) {
            // Linear interpolation between the two shares. With rowLast 40, f1 0.94, f2 0.965 and
            // fraction 0.95 it gives (40 + 0.4) / 2 = 20.2. The first branch has taken the case f2
            // == f1, so the divisor is not 0.
            t = (rowLast[r] + (fraction[r] - f1) / (f2 - f1)) / 2.0;
        } else {
            // No hours lie within the fraction, so there is nothing to interpolate from: the first
            // class found with hours gives the temperature, for example -15 for class -30.
            t = k / 2.0;
        }
        const double rounded = vb::Round(t, 1);
        result[r] = static_cast<float>(
            std::clamp(rounded, static_cast<double>(lowest), static_cast<double>(highest)));
        if (highest < lowest)
            result[r] = static_cast<float>(rounded);
    }
    return result;
}

std::array<float, 6> hoursBeyond(const TempLevelTable &hours, YearPart part,
                                 const std::array<float, 6> &temps) {
    std::array<float, 6> result{};
    for (size_t j = 0; j < 6; ++j) {
        // The value becomes an integer class below, so a value that is not a number is replaced by
        // 0 and extreme ones are limited first.
        const double t =
            std::isnan(temps[j]) ? 0.0 : std::clamp(static_cast<double>(temps[j]), -1000.0, 1000.0);
        // Halves go to the even class: 20.25 gives 40.5 and class 40, 20.75 gives 41.5 and class
        // 42.
        const double k = vb::roundHalfEven(2.0 * t);
        // Each row is limited only at the end where it would leave the table. A warm input of 60
        // starts at 120, beyond the last class, so the loop does not run and the sum is 0; a warm
        // input of -60 starts at -100 and takes all hours.
        const int from = j < 3 ? static_cast<int>(std::max(k, -100.0)) : -100;
        const int to = j < 3 ? 100 : static_cast<int>(std::min(k, 100.0));
        float sum = 0;
        for (int c = from; c <= to; ++c)
            sum += hoursInClass(hours, part, c);
        result[j] = sum;
    }
    return result;
}

float hoursOfShare(float percent, int row, float total) {
    // Cold rows state the share of time above the temperature, so the hours at or below it are the
    // rest: 99 % of 8760 leaves 87.6 hours, the same as 1 % in a warm row.
    return row < 3 ? percent * total / 100.0f : (100.0f - percent) * total / 100.0f;
}

} // namespace qel::siteduration
