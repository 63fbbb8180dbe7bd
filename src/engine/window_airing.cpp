#include "engine/window_airing.h"

#include "engine/checked_math.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <cmath>
#include <cstdint>

namespace qel {

namespace {

// The hour histograms and the cumulative outdoor weights, whole hours as the original's Long table.
// Rows: 0 night weights by outdoor class, 1 day weights by outdoor class, 3 day indoor histogram,
// 4 night indoor histogram (by half-degree indoor class), all cumulated later.
using HourTable = vb::BoundedArray<std::int32_t, 0, 4, -102, 100>;

int indoorClass(double x) {
    const double k = std::floor(x);
    if (!(k >= -2147483648.0 && k <= 2147483647.0))
        throw vb::Overflow();
    return static_cast<int>(k);
}

// Every addition into the table is rounded to a whole hour, halves to even.
void addHours(HourTable &H, int row, int k, double hours) {
    H(row, k) = vb::CLng(H(row, k) + hours);
}

// Raises the aired value to the lowest allowed temperature; mode 1 also keeps it at the lower airing
// limit when the room was above that limit before airing.
float limited(float aired, float before, float lowest, const Project &p) {
    if (p.WinOpenMode != 0 && p.WinOpenMode != 1)
        return aired;
    if (aired < lowest)
        aired = lowest;
    if (p.WinOpenMode == 1 && aired < p.WinOpenTempLow && p.WinOpenTempLow < before)
        aired = p.WinOpenTempLow;
    return aired;
}

} // namespace

double WindowOpeningFactor(double T, float high, float low, float above, float below) {
    if (T > high)
        return above;
    if (T > low)
        return (T - low) / 5 * (static_cast<double>(above) - below) + below;
    return below;
}

void ApplyWindowAiring(const WindowAiringInputs &in, RoomTempState &s) {
    const Project &p = in.p;
    const std::int16_t u = in.USERDAY_I;
    auto &room = s.ReturnTemp_Room.at(u);
    HourTable H{};

    for (int c = in.TempClassMin0; c <= in.TempClassMax0; ++c) {
        const double Tc = in.TempOfClass1.at(c);
        const float Td = room.at(1).at(c);
        const float Tn = room.at(2).at(c);

        const double f =
            WindowOpeningFactor(Td, p.WinOpenTempHigh, p.WinOpenTempLow, p.WinOpening1, p.WinOpening3);
        const int dayCompanion = Td > Tn ? -1 : 0;
        room.at(dayCompanion).at(c) = single((1 - f) * room.at(dayCompanion).at(c) + f * Tc);
        const float dayAired = single((1 - f) * Td + f * Tc);
        room.at(1).at(c) = limited(dayAired, Td, in.Lv_InDoorTemp_Min(u, c, 1), p);

        const double g =
            WindowOpeningFactor(Tn, p.WinOpenTempHigh, p.WinOpenTempLow, p.WinOpening2, p.WinOpening4);
        const int nightCompanion = Td > Tn ? 0 : -1;
        room.at(nightCompanion).at(c) = single((1 - g) * room.at(nightCompanion).at(c) + g * Tc);
        const float nightAired = single((1 - g) * Tn + g * Tc);
        room.at(2).at(c) = limited(nightAired, Tn, in.Lv_InDoorTemp_Min(u, c, 2), p);

        if (c > in.TempClassMin0) {
            if (room.at(1).at(c) < room.at(1).at(c - 1))
                room.at(1).at(c) = room.at(1).at(c - 1);
            if (room.at(2).at(c) < room.at(2).at(c - 1))
                room.at(2).at(c) = room.at(2).at(c - 1);
        }

        const double day = room.at(1).at(c);
        const double night = room.at(2).at(c);
        const double D = day - night;
        const double E = in.TempClassEnergy.at(1).at(c);
        for (int k = 1; k <= 5; ++k)
            addHours(H, 3, indoorClass(2 * day + 2 * k * D / 5), E);
        addHours(H, 3, indoorClass(2 * day), 5 * E);
        H(1, c) = vb::CLng(H(1, c - 1) + 10 * E);
        const double N = in.TempClassEnergy.at(2).at(c);
        // The night's seven points start from the day value too.
        for (int k = 1; k <= 7; ++k)
            addHours(H, 4, indoorClass(2 * day + 2 * k * D / 7), N);
        addHours(H, 4, indoorClass(2 * night), 7 * N);
        H(0, c) = vb::CLng(H(0, c - 1) + 14 * N);
    }

    const float lowestDay = p.Lv_MinTillatenTemp(u, 1);
    const float lowestNight = p.Lv_MinTillatenTemp(u, 2);
    auto &freq = s.IndoorTempFreq.at(u);
    freq.at(-1).at(-100) = lowestDay;
    freq.at(-2).at(-100) = lowestNight;
    for (int k = -99; k <= 100; ++k) {
        H(3, k) = vb::CLng(static_cast<double>(H(3, k)) + H(3, k - 1));
        H(4, k) = vb::CLng(static_cast<double>(H(4, k)) + H(4, k - 1));
        freq.at(-1).at(k) = lowestDay;
        freq.at(-2).at(k) = lowestNight;
    }

    // The pointers only move upward, so the indoor temperatures never fall with the outdoor class.
    int pd = -99;
    int pn = -99;
    for (int k = -99; k <= 100; ++k) {
        while (pd < 99 && H(3, pd) < H(1, k))
            ++pd;
        if (pd / 2.0 > lowestDay)
            freq.at(-1).at(k) = static_cast<float>(pd / 2.0);
        while (pn < 99 && H(4, pn) < H(0, k))
            ++pn;
        if (pn / 2.0 > lowestNight)
            freq.at(-2).at(k) = static_cast<float>(pn / 2.0);
    }
}

} // namespace qel
