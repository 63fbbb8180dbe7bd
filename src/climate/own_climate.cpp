/*
 * Builds and moves tables of hours indexed by day part, series and temperature class, a class
 * being half a degree, so that -100 to 100 covers -50 to 50 °C. The two generate functions clear
 * the series, spread hours over the classes through addToClass and addBell, and only then read the
 * extremes back from the finished table into the temperature rows. shiftMean instead starts from
 * the file's table, moves it by whole classes in a wider copy and lets correctMean make up the
 * rest. Extremes and means are read from series 1 alone, which stands for all five in a generated
 * table.
 */
#include "climate/own_climate.h"

#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel::ownclimate {

namespace {

constexpr int kDay = 1;
constexpr int kNight = 2;
constexpr double kPi = 3.1416; // the generator's sampling has always used this value

// Halves go to the even class: 12.3 gives 24.6 and so class 25, while 10.25 gives 20.5 and so
// class 20. Temperatures beyond the table land in its end class.
int classOf(double temperature) {
    const double c = vb::roundHalfEven(2.0 * temperature);
    return static_cast<int>(std::clamp(c, -100.0, 100.0));
}

// Cells hold whole hours, so each addition is rounded at once: 0.4 added to 10 leaves 10. The
// limits are applied before the cast, because the cell has only 16 bits.
void addToClass(TempLevelTable &hours, int dayPart, int c, double add) {
    for (int slot = 1; slot <= 5; ++slot) {
        auto &cell = hours(dayPart)(slot)(c);
        const double v = vb::roundHalfEven(cell + add);
        cell = static_cast<std::int16_t>(std::clamp(v, 0.0, 32767.0));
    }
}

} // namespace

Extremes findExtremes(const TempLevelTable &hours) {
    Extremes e;
    for (int c = -100; c <= 100; ++c) {
        // 999 and -999 also mean "not found yet" here; no class can produce them, as the table
        // ends at 50 degrees either way.
        if (hours(kDay)(1)(c) > 0 && e.dayMin == 999)
            e.dayMin = c / 2.0f;
        if (hours(kNight)(1)(c) > 0 && e.nightMin == 999)
            e.nightMin = c / 2.0f;
    }
    for (int c = 100; c >= -100; --c) {
        if (hours(kDay)(1)(c) > 0 && e.dayMax == -999)
            e.dayMax = c / 2.0f;
        if (hours(kNight)(1)(c) > 0 && e.nightMax == -999)
            e.nightMax = c / 2.0f;
    }
    return e;
}

void writeExtremes(ClimateTempRows &rows, const Extremes &e) {
    for (int r = 0; r <= 40; ++r) {
        rows(1)(r) = e.dayMax;
        rows(2)(r) = e.nightMax;
        rows(3)(r) = e.dayMin;
        rows(4)(r) = e.nightMin;
    }
}

void clearGenerated(TempLevelTable &hours) {
    for (int part = kDay; part <= kNight; ++part)
        for (int slot = 1; slot <= 5; ++slot)
            hours(part)(slot) = ByClass<std::int16_t>{};
}

void addBell(TempLevelTable &hours, ByClass<float> &weights, int dayPart, double mean, double halfWidth,
             double hourCount) {
    // Returns before the division by the half-width further down, and leaves weights as it was.
    if (std::fabs(static_cast<float>(halfWidth)) < 1e-6f) {
        addToClass(hours, dayPart, classOf(mean), hourCount);
        return;
    }
    ByClass<float> w{};
    int first = -999;
    int last = -999;
    const double lo = mean - halfWidth;
    const double hi = mean + halfWidth;
    // A negative half-width makes lo greater than hi, so no sample is taken and the hours go to
    // the mean's class below.
    for (double t = lo; t <= hi; t += 0.01) {
        const double c = vb::roundHalfEven(2.0 * t);
        if (c < -100.0 || c > 100.0) {
            if (c > 100.0)
                last = 101;
            continue;
        }
        const int ci = static_cast<int>(c);
        if (first == -999)
            first = ci;
        last = ci;
        // The weight is 0 at the edges and 1 at the mean. kPi is slightly above π, so the sine
        // dips below zero at the upper edge, and fabs keeps the weight positive.
        w(ci) += static_cast<float>(std::pow(std::fabs(std::sin(kPi * (t - lo) / (2.0 * halfWidth))), 3));
    }
    // Samples above the table set last to 101, which is one past the highest class of w.
    last = std::min(last, 100);
    double sum = 0;
    if (first != -999)
        for (int c = first; c <= last; ++c)
            sum += w(c);
    weights = w;
    if (first == -999 || !(sum > 0)) {
        // No usable sample: the hours still belong to the month, at its mean.
        addToClass(hours, dayPart, classOf(mean), hourCount);
        return;
    }
    // sum covers only classes inside the table, so a bell that is partly cut off still hands out
    // its full hourCount, apart from rounding.
    for (int c = first; c <= last; ++c)
        addToClass(hours, dayPart, c, hourCount * w(c) / sum);
}

Extremes generateFromMonths(TempLevelTable &hours, ClimateTempRows &rows, ClassWeights &weights,
                            const MonthInput &input, Method method) {
    clearGenerated(hours);
    for (int m = 1; m <= 12; ++m) {
        // January gets 310 day hours and 434 night hours, together 24 times 31.
        const double dayHours = 10.0 * kDaysInMonth[m];
        const double nightHours = 14.0 * kDaysInMonth[m];
        const auto &v = input(m);
        switch (method) {
        case Method::MeanOnly:
            addToClass(hours, kDay, classOf(v(1)), dayHours);
            addToClass(hours, kNight, classOf(v(2)), nightHours);
            break;
        case Method::CommonWidth:
            addBell(hours, weights(m)(kDay), kDay, v(1), v(3), dayHours);
            addBell(hours, weights(m)(kNight), kNight, v(2), v(3), nightHours);
            break;
        case Method::SeparateWidths:
            addBell(hours, weights(m)(kDay), kDay, v(1), v(2), dayHours);
            addBell(hours, weights(m)(kNight), kNight, v(3), v(4), nightHours);
            break;
        // The order of the two values does not matter: 20 and 10, or 10 and 20, both give a mean
        // of 15 and a half-width of 5.
        case Method::MaxMin:
            // A bell from the minimum to the maximum of each day part.
            addBell(hours, weights(m)(kDay), kDay, (double(v(1)) + v(2)) / 2.0,
                    std::fabs(double(v(1)) - v(2)) / 2.0, dayHours);
            addBell(hours, weights(m)(kNight), kNight, (double(v(3)) + v(4)) / 2.0,
                    std::fabs(double(v(3)) - v(4)) / 2.0, nightHours);
            break;
        }
    }
    // Read after all months are in, since a month's outermost classes may round to no hours.
    const Extremes e = findExtremes(hours);
    writeExtremes(rows, e);
    return e;
}

Extremes generateFromYear(TempLevelTable &hours, ClimateTempRows &rows, ClassWeights &weights,
                          YearBoxes &boxes, bool maxMinMode) {
    clearGenerated(hours);
    for (int part = 0; part <= 1; ++part) {
        // References into boxes, so the values derived below reach the caller. part 0 is the day
        // and 1 the night.
        float &mean = boxes[0 + part];
        float &width = boxes[2 + part];
        float &low = boxes[4 + part];
        float &high = boxes[6 + part];
        if (!maxMinMode) {
            // min and max keep low at or below high even when the width is negative.
            low = std::min(mean - width, mean + width);
            high = std::max(mean - width, mean + width);
        } else {
            mean = (high + low) / 2.0f;
            width = high - low;
        }
        const double h = std::clamp(static_cast<double>(boxes[8 + part]), 0.0, 8760.0);
        // The year has no month of its own, so its weights are left in the place of month 1.
        addBell(hours, weights(1)(kDay + part), kDay + part, mean, width, h);
    }
    const Extremes e = findExtremes(hours);
    writeExtremes(rows, e);
    return e;
}

double meanTemperature(const TempLevelTable &hours) {
    double h = 0;
    double th = 0;
    for (int c = -100; c <= 100; ++c) {
        const double n = static_cast<double>(hours(kDay)(1)(c)) + hours(kNight)(1)(c);
        h += n;
        th += n * c / 2.0;
    }
    return h > 0 ? th / h : 0.0;
}

namespace {

// The lowest and highest temperature the file's table holds hours at; tMin, tMax stay when it holds none.
void occupiedRange(const TempLevelTable &fileHours, double &tMin, double &tMax) {
    // Looks at all five series, unlike findExtremes, so that the range check in shiftMean holds
    // for each of them.
    auto occupied = [&](int c) {
        for (int part = kDay; part <= kNight; ++part)
            for (int slot = 1; slot <= 5; ++slot)
                if (fileHours(part)(slot)(c) != 0)
                    return true;
        return false;
    };
    for (int c = -100; c <= 100; ++c)
        if (occupied(c)) {
            tMin = c / 2.0;
            break;
        }
    for (int c = 100; c >= -100; --c)
        if (occupied(c)) {
            tMax = c / 2.0;
            break;
        }
}

using WideHours = vb::OffsetArray<vb::OffsetArray<ByClass<std::int32_t>, 1, 5>, 1, 2>;

// Brings the mean of the shifted hours to target with a sine-shaped correction over the occupied range.
void correctMean(WideHours &work, double tMin, double tMax, double change, double target) {
    auto sums = [&](double &h, double &th) {
        h = 0;
        th = 0;
        for (int part = kDay; part <= kNight; ++part)
            for (int c = -100; c <= 100; ++c) {
                h += work(part)(1)(c);
                th += static_cast<double>(work(part)(1)(c)) * c / 2.0;
            }
    };
    double h = 0;
    double th = 0;
    sums(h, th);
    // The sine divides by tMax - tMin, so a table with a single occupied class is left
    // uncorrected.
    if (h > 0 && tMax > tMin) {
        const double dev = th / h - target;
        const double base = 2.0 * (tMin + change);
        const int from = std::max(-100, static_cast<int>(vb::roundHalfEven(base)));
        const int to = std::min(100, static_cast<int>(vb::roundHalfEven(2.0 * (tMax + change))));
        // j runs over 2 * (tMax - tMin) classes, which makes one full period: positive in the
        // colder half, negative in the warmer. A positive amplitude thus moves hours towards the
        // cold and lowers the mean. With tMin -10, tMax 20 and change 1, base is -18 and the
        // period ends at class 42.
        auto sine = [&](int j) { return std::sin(kPi * (j - base) / (tMax - tMin)); };
        // carry: the second pass hands each class's rounding remainder on to the next, so that its whole
        // hours keep the mean it solved for.
        auto apply = [&](double amplitude, bool carry) {
            double rest = 0;
            for (int j = from; j <= to; ++j) {
                // With carry, a want of 0.4 adds nothing and passes 0.4 on; if the next class also
                // wants 0.4, it gets 0.8 and adds 1.
                const double want = amplitude * sine(j) + (carry ? rest : 0.0);
                const double corr = vb::roundHalfEven(want);
                rest = want - corr;
                for (int part = kDay; part <= kNight; ++part)
                    for (int slot = 1; slot <= 5; ++slot)
                        work(part)(slot)(j) += static_cast<std::int32_t>(corr);
            }
        };
        if (dev != 0) {
            apply(7.5 * dev, false);
            // Second pass: the amplitude that brings the mean of series 1 to the target, as far as whole
            // hours allow.
            sums(h, th);
            // These sums give the effect of an amplitude of 1 on the hours and on the temperature
            // sum of one day part.
            double sumS = 0;
            double sumSt = 0;
            for (int j = from; j <= to; ++j) {
                sumS += sine(j);
                sumSt += sine(j) * j / 2.0;
            }
            // Solves (th + 2·A·sumSt) / (h + 2·A·sumS) = target for the amplitude A; the 2 stands
            // for the two day parts.
            const double denom = 2.0 * (sumSt - target * sumS);
            if (std::fabs(denom) > 1e-9) {
                const double amplitude = (target * h - th) / denom;
                // An extreme amplitude is dropped, which leaves the first pass as the result and
                // keeps the corrections within 32 bits.
                if (std::isfinite(amplitude) && std::fabs(amplitude) < 1e6)
                    apply(amplitude, true);
            }
        }
    }
}

} // namespace

ShiftResult shiftMean(const TempLevelTable &fileHours, const ClimateTempRows &fileRows, TempLevelTable &hours,
                      ClimateTempRows &rows, float averageTemperature, float change) {
    ShiftResult result;
    if (change == 0) {
        for (int part = kDay; part <= kNight; ++part)
            for (int slot = 1; slot <= 5; ++slot)
                hours(part)(slot) = fileHours(part)(slot);
        rows = fileRows;
        return result;
    }
    // A change of 0.7 gives 1.4 and so one class, or 0.5 degrees. A change of 0.25 gives 0
    // classes, and correctMean does all the work.
    const int s = static_cast<int>(vb::roundHalfEven(2.0 * change));
    result.classShift = s;

    // Occupied range of the file's table.
    double tMin = -999;
    double tMax = 999;
    // For a table without hours the start values stay, and an ordinary change then ends as
    // TooHigh.
    occupiedRange(fileHours, tMin, tMax);
    // In classes, so that no hour leaves the table.
    if (s + 2.0 * tMax > 100.0) {
        result.outcome = ShiftOutcome::TooHigh;
        return result;
    }
    if (s + 2.0 * tMin < -100.0) {
        result.outcome = ShiftOutcome::TooLow;
        return result;
    }

    // Wide working copy: the correction may take a class below 0 before the end.
    WideHours work{};
    for (int part = kDay; part <= kNight; ++part)
        for (int slot = 1; slot <= 5; ++slot)
            for (int c = -100; c <= 100; ++c) {
                // With s = 3, class 10 takes the hours of class 7. Classes whose source lies
                // outside the table become 0.
                const int src = c - s;
                work(part)(slot)(c) = (src >= -100 && src <= 100) ? fileHours(part)(slot)(src) : 0;
            }

    const double target = static_cast<double>(averageTemperature) + change;
    correctMean(work, tMin, tMax, change, target);
    for (int part = kDay; part <= kNight; ++part)
        for (int slot = 1; slot <= 5; ++slot)
            for (int c = -100; c <= 100; ++c)
                hours(part)(slot)(c) = static_cast<std::int16_t>(std::clamp(work(part)(slot)(c), 0, 32767));

    // The rows move by the exact change, not by the rounded class shift. They start from fileRows,
    // as the hours start from fileHours, so repeated shifts do not add up.
    for (int col = 1; col <= 4; ++col)
        for (int r = 0; r <= 40; ++r)
            rows(col)(r) = fileRows(col)(r) + change;
    result.outcome = ShiftOutcome::Shifted;
    return result;
}

} // namespace qel::ownclimate
