#include "climate/climate_statistics.h"

#include "platform/vb.h"

#include <array>

namespace qel::climstats {

namespace {
constexpr int kSeries = 1;
constexpr int kDay = 1;
constexpr int kNight = 2;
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
    {
        const std::array<std::int64_t, 2> target{h.hours04Pct, h.hours1Pct};
        std::array<float *, 2> out{&e.cold04, &e.cold1};
        std::array<bool, 2> open{true, true};
        std::int64_t s = 0;
        for (int k = -100; k <= 100 && s <= h.hours2Pct; ++k) {
            const std::int64_t before = s;
            s += h.yearHours(k);
            for (size_t i = 0; i < target.size(); ++i) {
                if (!open[i])
                    continue;
                if (s == target[i]) {
                    *out[i] = static_cast<float>((k + 1) / 2.0);
                    open[i] = false;
                } else if (s > target[i]) {
                    // s > before here, since s > target >= before.
                    *out[i] = static_cast<float>(k / 2.0 + 0.5 * static_cast<double>(target[i] - before) /
                                                               static_cast<double>(s - before));
                    open[i] = false;
                }
            }
        }
    }

    // Warm side: walk down from the warmest class. Its class edges lie one class lower than the cold
    // side's, as the figures of the program have always been shown.
    {
        const std::array<std::int64_t, 3> target{h.hours04Pct, h.hours1Pct, h.hours2Pct};
        std::array<float *, 3> out{&e.warm04, &e.warm1, &e.warm2};
        std::array<bool, 3> open{true, true, true};
        std::int64_t s = 0;
        for (int k = 100; k >= -100 && s <= h.hours2Pct; --k) {
            const std::int64_t before = s;
            s += h.yearHours(k);
            for (size_t i = 0; i < target.size(); ++i) {
                if (!open[i])
                    continue;
                if (s == target[i]) {
                    *out[i] = static_cast<float>((k - 1) / 2.0);
                    open[i] = false;
                } else if (s > target[i]) {
                    *out[i] =
                        static_cast<float>((k - 2) / 2.0 + 0.5 * static_cast<double>(target[i] - before) /
                                                               static_cast<double>(s - before));
                    open[i] = false;
                }
            }
        }
    }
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
    if (dayTotal == 0 || nightTotal == 0)
        return std::nullopt;
    const float kD = 3650.0f / static_cast<float>(dayTotal);
    const float kN = 5110.0f / static_cast<float>(nightTotal);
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
    return DegreeHours{kD * gd, kN * gn};
}

} // namespace qel::climstats
