/*
 * Overwrites parts of a WorkingClimate in place for one day part and kind, and derives diagram
 * data from it. Each level is limited and turned into a class before it indexes a table, so
 * written classes stay within -100..100. DoOneTemp replaces the whole distribution, while
 * DoOneTempCold builds on the hours already there. durationCurve and automaticRange read the
 * bounds and shares left in the tables, so they reflect the latest change.
 */
#include "climate/user_climate.h"

#include "climate/climate_text.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel::userclimate {

namespace {

// Indexed directly by day part, so entry 0 is only padding. 3650 + 5110 = 8760 hours, a year of
// 365 days.
constexpr std::int16_t kHours[3] = {0, 3650, 5110};

float limited(float degrees) {
    return std::clamp(degrees, -50.0f, 50.0f);
}

} // namespace

std::vector<Combination> chosenCombinations(int period, int diagram) {
    std::vector<Combination> out;
    for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= 2; ++k)
            if ((period == 0 || period == p) && (diagram == 0 || diagram == k))
                out.push_back({p, k});
    return out;
}

std::int16_t levelClass(float degrees) {
    // Limiting before doubling keeps the class within -100..100. 20.25 gives 40.5 and so class 40;
    // 20.75 gives 41.5 and so class 42.
    return vb::CInt(2.0 * static_cast<double>(limited(degrees)));
}

void DoOneTemp(WorkingClimate &w, ClimateTempRows &rows, int p, int kind, float level) {
    const float v = limited(level);
    const std::int16_t L = levelClass(v);
    if (kind == 1) {
        w.ClimateMinTempDayPart.at(p) = v;
        w.ClimateMaxTempDayPart.at(p) = v;
        w.TempClassMin.at(p) = L;
        w.TempClassMax.at(p) = L;
        for (int c = -100; c <= 100; ++c) {
            for (int k = 2; k <= 5; ++k)
                w.ClimateHours[p][k][c] = c == L ? kHours[p] : 0;
            w.Kv_FikPartOfYear[p][c] = c < L ? 0.0f : 100.0f;
        }
        // The rows hold degrees, as the climate-factor step reads them; the level's class in degrees.
        for (int row = 0; row <= 40; ++row) {
            // A level of 20.3 gives class 41, so the rows hold 20.5 while the degree bounds above
            // keep 20.3.
            rows[p][row] = static_cast<float>(L) / 2.0f;
            rows[p + 2][row] = static_cast<float>(L) / 2.0f;
        }
    } else {
        w.ClimateMinTempClass.at(p) = v;
        w.ClimateMaxTempClass.at(p) = v;
        w.HourClassMin.at(p) = L;
        w.HourClassMax.at(p) = L;
        for (int c = -100; c <= 100; ++c) {
            w.ClimateHours[p][1][c] = c == L ? kHours[p] : 0;
            w.Kv_UtePartOfYear[p][c] = c < L ? 0.0f : 100.0f;
        }
    }
}

void DoOneTempCold(WorkingClimate &w, ClimateTempRows &rows, int p, int kind, float level) {
    const float v = limited(level);
    const std::int16_t L = levelClass(v);
    auto moveUp = [&](int k) {
        // Starts with the hours of class L itself, since the loop stops below L. With L = 10 and
        // 5, 3 and 20 hours in classes 8, 9 and 10, class 10 ends with 28.
        std::int32_t sum = w.ClimateHours[p][k][L];
        for (int c = -100; c < L; ++c) {
            sum += w.ClimateHours[p][k][c];
            w.ClimateHours[p][k][c] = 0;
        }
        w.ClimateHours[p][k][L] = vb::CInt(sum);
    };
    if (kind == 1) {
        w.ClimateMinTempDayPart.at(p) = v;
        w.TempClassMin.at(p) = L;
        for (int k = 2; k <= 5; ++k)
            moveUp(k);
        // The share at the cut-off class already counts every hour at or below it, so it stays.
        for (int c = -100; c < L; ++c)
            w.Kv_FikPartOfYear[p][c] = 0.0f;
        for (int row = 0; row <= 40; ++row)
            rows[p + 2][row] = static_cast<float>(L) / 2.0f;
    } else {
        w.ClimateMinTempClass.at(p) = v;
        w.HourClassMin.at(p) = L;
        moveUp(1);
    }
}

float levelOfTyped(double typed) {
    return static_cast<float>(std::clamp(typed, -1000.0, 1000.0));
}

std::optional<int> levelCount(const std::string &text) {
    double v = climtext::leadingNumber(text);
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(v > -1e9 && v < 1e9))
        return std::nullopt;
    double n = vb::roundHalfEven(v);
    // Tested after rounding: 1.5 becomes 2 and is accepted, 999.5 becomes 1000 and is refused.
    if (n < 2 || n > 999)
        return std::nullopt;
    return static_cast<int>(n);
}

std::vector<Segment> durationCurve(const WorkingClimate &w, int p, int kind) {
    const int lo = kind == 1 ? w.TempClassMin.at(p) : w.HourClassMin.at(p);
    const int hi = kind == 1 ? w.TempClassMax.at(p) : w.HourClassMax.at(p);
    const auto &share = kind == 1 ? w.Kv_FikPartOfYear.at(p) : w.Kv_UtePartOfYear.at(p);
    std::vector<Segment> out;
    if (lo == hi) {
        out.push_back({0, static_cast<double>(lo), 100, static_cast<double>(lo)});
        return out;
    }
    // One segment joins each pair of neighbouring classes, so bounds 10 and 12 give two. Stopping
    // before 100 keeps share[i + 1] inside the table.
    for (int i = std::max(lo, -100); i < hi && i < 100; ++i)
        out.push_back({share[i], static_cast<double>(i), share[i + 1], static_cast<double>(i + 1)});
    return out;
}

Range automaticRange(const WorkingClimate &w, const std::vector<Combination> &curves) {
    Range r{-100, 100};
    for (const Combination &c : curves) {
        double hi = c.kind == 1 ? w.TempClassMax.at(c.dayPart) : w.HourClassMax.at(c.dayPart);
        double lo = c.kind == 1 ? w.TempClassMin.at(c.dayPart) : w.HourClassMin.at(c.dayPart);
        r.top = std::max(r.top, hi);
        r.bottom = std::min(r.bottom, lo);
    }
    return r;
}

} // namespace qel::userclimate
