#include "climate/climate_statistics.h"

#include "platform/vb.h"

#include <array>

namespace qel::climstats {

namespace {
constexpr int kSeries = 1;
constexpr int kDay = 1;
constexpr int kNight = 2;

// Sums the hours class by class from `first` in steps of `step` (while within -100..100 and not past the
// 2 % hours). A target the sum reaches exactly at class k lies at (k + edge) / 2 degrees; one the sum
// passes lies that far into the half-degree class that begins at (k + edge - 1) / 2.
template <size_t N>
void exceedanceWalk(const HourHistogram &h, int first, int step, int edge,
                    const std::array<std::int64_t, N> &target, const std::array<float *, N> &out) {
    std::array<bool, N> open;
    open.fill(true);
    std::int64_t s = 0;
    for (int k = first; k >= -100 && k <= 100 && s <= h.hours2Pct; k += step) {
        const std::int64_t before = s;
        s += h.yearHours(k);
        for (size_t i = 0; i < N; ++i) {
            if (!open[i])
                continue;
            if (s == target[i]) {
                *out[i] = static_cast<float>((k + edge) / 2.0);
                open[i] = false;
            } else if (s > target[i]) {
                // s > before here, since s > target >= before.
                *out[i] =
                    static_cast<float>((k + edge - 1) / 2.0 + 0.5 * static_cast<double>(target[i] - before) /
                                                                  static_cast<double>(s - before));
                open[i] = false;
            }
        }
    }
}
} // namespace

HourHistogram hourHistogram(const TempLevelTable &hours) {
    HourHistogram h;
    double weighted = 0;
    for (int k = -100; k <= 100; ++k) {
        const std::int32_t day = hours(kDay)(kSeries)(k);
        const std::int32_t night = hours(kNight)(kSeries)(k);
        h.yearHours(k) = day + night;
        weighted += static_cast<double>(h.yearHours(k)) * (k / 2.0);
        h.totalHours += h.yearHours(k);
    }
    h.hours1Pct = vb::CLng(static_cast<double>(h.totalHours) / 100.0);
    h.hours2Pct = vb::CLng(static_cast<double>(h.totalHours) / 50.0);
    h.hours04Pct = vb::CLng(static_cast<double>(h.totalHours) / 250.0);
    h.meanTemp = h.totalHours == 0 ? 0.0 : weighted / static_cast<double>(h.totalHours);
    return h;
}

std::optional<Exceedance> exceedanceTemperatures(const HourHistogram &h) {
    if (h.totalHours <= 0)
        return std::nullopt;
    Exceedance e;

    // Cold side: walk up from the coldest class.
    exceedanceWalk<2>(h, -100, 1, 1, {h.hours04Pct, h.hours1Pct}, {&e.cold04, &e.cold1});
    // Warm side: walk down from the warmest class. Its class edges lie one class lower than the cold
    // side's, as the figures of the program have always been shown.
    exceedanceWalk<3>(h, 100, -1, -1, {h.hours04Pct, h.hours1Pct, h.hours2Pct},
                      {&e.warm04, &e.warm1, &e.warm2});
    return e;
}

std::optional<DegreeHours> degreeHours(const TempLevelTable &hours, float indoor, float outdoorLimit,
                                       bool cooling) {
    std::int64_t dayTotal = 0;
    std::int64_t nightTotal = 0;
    for (int k = -100; k <= 100; ++k) {
        dayTotal += hours(kDay)(kSeries)(k);
        nightTotal += hours(kNight)(kSeries)(k);
    }
    float gd = 0;
    float gn = 0;
    for (int k = -100; k <= 100; ++k) {
        const float t = static_cast<float>(k) / 2.0f;
        float dt = 0;
        if (!cooling && t <= outdoorLimit && t < indoor)
            dt = indoor - t;
        else if (cooling && t >= outdoorLimit && t > indoor)
            dt = t - indoor;
        else
            continue;
        gd += dt * static_cast<float>(hours(kDay)(kSeries)(k));
        gn += dt * static_cast<float>(hours(kNight)(kSeries)(k));
    }
    return yearDegreeHours(dayTotal, nightTotal, gd, gn);
}

std::optional<DegreeHours> yearDegreeHours(std::int64_t dayHours, std::int64_t nightHours, float day,
                                           float night) {
    if (dayHours == 0 || nightHours == 0)
        return std::nullopt;
    return DegreeHours{3650.0f / static_cast<float>(dayHours) * day,
                       5110.0f / static_cast<float>(nightHours) * night};
}

} // namespace qel::climstats
