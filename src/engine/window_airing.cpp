#include "engine/window_airing.h"

#include "engine/checked_math.h"
#include "engine/run_error_text.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace qel {

namespace {

// The cumulative outdoor weights by outdoor class, whole hours as the original's Long table: row 0 the
// night, row 1 the day.
using WeightTable = vb::BoundedArray<std::int32_t, 0, 1, -101, 100>;

// The indoor histograms reach at least -51..50 °C (half-degree classes -102..100) and further whenever a
// run's rooms do; a free-floating room can get far warmer than 50 °C. Beyond this the temperatures are
// no result of a calculation any more.
constexpr int kHistogramLow = -102;
constexpr int kHistogramHigh = 100;
constexpr int kHistogramLimit = 4000; // half-degree classes, 2000 °C
constexpr int kNoClass = -1000;        // no outdoor class: below every class the run has

// The class is x rounded down: within the limits the conversion toward zero, one lower where that rounded
// up.
int indoorClass(double x) {
    if (!(x >= -kHistogramLimit && x < kHistogramLimit + 1))
        vb::throwOverflow(x);
    const int k = static_cast<int>(x);
    return k > x ? k - 1 : k;
}

// The indoor hour histograms of the day (row 0) and the night (row 1) by half-degree class low..high,
// kept in the engine state so that a run allocates only when its rooms need a wider range than before.
class IndoorHistogram {
public:
    IndoorHistogram(std::vector<std::int32_t> &cells, int low, int high)
        : cells_(cells), low_(low), size_(high - low + 1) {
        cells_.assign(2 * static_cast<std::size_t>(size_), 0);
    }
    std::int32_t &operator()(int row, int k) {
        if (k < low_ || k >= low_ + size_)
            throw vb::SubscriptOutOfRange();
        return cells_[static_cast<std::size_t>(row * size_ + (k - low_))];
    }

private:
    std::vector<std::int32_t> &cells_;
    int low_;
    int size_;
};

// Every addition into the tables is rounded to a whole hour, halves to even.
void addHours(std::int32_t &cell, double hours) {
    cell = vb::CLng(cell + hours);
}

// The indoor classes that receive the hours of one outdoor class: ten points of the day histogram and
// fourteen of the night one, each with its share of the day part's weight E or N (points 0..5 the day's,
// 6..13 the night's). The points run from the day value to the night value, so no hour lies beyond the
// room temperatures the class has.
constexpr int kIndoorPoints = 14;
using IndoorPoints = std::array<int, kIndoorPoints>;

IndoorPoints indoorPoints(double day, double night) {
    const double D = day - night;
    IndoorPoints k;
    for (int i = 1; i <= 5; ++i)
        k[i - 1] = indoorClass(2 * day - 2 * i * D / 5);
    k[5] = indoorClass(2 * day);
    // The night's seven points start from the day value too.
    for (int i = 1; i <= 7; ++i)
        k[5 + i] = indoorClass(2 * day - 2 * i * D / 7);
    k[13] = indoorClass(2 * night);
    return k;
}

template <typename Visit> void forEachIndoorPoint(const IndoorPoints &k, double E, double N, Visit visit) {
    for (int i = 0; i < 5; ++i)
        visit(0, k[i], E);
    visit(0, k[5], 5 * E);
    for (int i = 6; i < 13; ++i)
        visit(1, k[i], N);
    visit(1, k[13], 7 * N);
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

namespace {

constexpr std::int16_t kErrorText = 2715;
constexpr std::int16_t kClassText = 8131; // the outdoor temperature of the class

void airRooms(const WindowAiringInputs &in, RoomTempState &s, int &cls);

} // namespace

void ApplyWindowAiring(const WindowAiringInputs &in, RoomTempState &s, DiagnosticSink &sink) {
    int cls = kNoClass;
    try {
        airRooms(in, s, cls);
    } catch (const vb::RuntimeError &e) {
        std::vector<MessagePiece> pieces{MessagePiece{kErrorText, {}}, MessagePiece{0, " : "}};
        appendRunError(pieces, e);
        if (cls != kNoClass) {
            char place[32];
            std::snprintf(place, sizeof place, "%g", static_cast<double>(in.TempOfClass1.at(cls)));
            pieces.insert(pieces.end(),
                          {MessagePiece{0, "\n"}, MessagePiece{kClassText, {}}, MessagePiece{0, place}});
        }
        sink.report(Diagnostic{Severity::Error, "ApplyWindowAiring", std::move(pieces)});
    }
}

namespace {

// cls follows the outdoor class being worked on, for the message of an error; kNoClass outside them.
void airRooms(const WindowAiringInputs &in, RoomTempState &s, int &cls) {
    const Project &p = in.p;
    const std::int16_t u = in.USERDAY_I;
    auto &room = s.ReturnTemp_Room.at(u);

    for (int c = in.TempClassMin0; c <= in.TempClassMax0; ++c) {
        cls = c;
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
    }

    // The histograms' range: the usual one, widened to every indoor class the aired rooms reach, with
    // three classes below the lowest for the start of the cumulation and one above the highest so the
    // rank pointer can reach it.
    int low = kHistogramLow;
    int high = kHistogramHigh;
    // Each class's points, worked out once for the range and the histograms; the room's classes are
    // -100..100 (its own check gives the subscript error first).
    std::array<IndoorPoints, 201> points;
    for (int c = in.TempClassMin0; c <= in.TempClassMax0; ++c) {
        cls = c;
        const IndoorPoints &k = points[static_cast<std::size_t>(c + 100)] =
            indoorPoints(room.at(1).at(c), room.at(2).at(c));
        for (const int i : k) {
            low = std::min(low, i - 3);
            high = std::max(high, i + 1);
        }
    }
    IndoorHistogram H(s.IndoorHourHistogram, low, high);
    WeightTable W{};

    for (int c = in.TempClassMin0; c <= in.TempClassMax0; ++c) {
        cls = c;
        const double E = in.TempClassEnergy.at(1).at(c);
        const double N = in.TempClassEnergy.at(2).at(c);
        forEachIndoorPoint(points[static_cast<std::size_t>(c + 100)], E, N,
                           [&](int row, int k, double hours) { addHours(H(row, k), hours); });
        W(1, c) = vb::CLng(W(1, c - 1) + 10 * E);
        W(0, c) = vb::CLng(W(0, c - 1) + 14 * N);
    }

    cls = kNoClass; // the rest works by indoor class
    const float lowestDay = p.Lv_MinTillatenTemp(u, 1);
    const float lowestNight = p.Lv_MinTillatenTemp(u, 2);
    auto &freq = s.IndoorTempFreq.at(u);
    freq.at(-1).at(-100) = lowestDay;
    freq.at(-2).at(-100) = lowestNight;
    for (int k = -99; k <= 100; ++k) {
        freq.at(-1).at(k) = lowestDay;
        freq.at(-2).at(k) = lowestNight;
    }
    const int first = low + 3;
    for (int k = first; k <= high; ++k) {
        H(0, k) = vb::CLng(static_cast<double>(H(0, k)) + H(0, k - 1));
        H(1, k) = vb::CLng(static_cast<double>(H(1, k)) + H(1, k - 1));
    }

    // The pointers only move upward, so the indoor temperatures never fall with the outdoor class.
    int pd = first;
    int pn = first;
    for (int k = -99; k <= 100; ++k) {
        while (pd < high - 1 && H(0, pd) < W(1, k))
            ++pd;
        if (pd / 2.0 > lowestDay)
            freq.at(-1).at(k) = static_cast<float>(pd / 2.0);
        while (pn < high - 1 && H(1, pn) < W(0, k))
            ++pn;
        if (pn / 2.0 > lowestNight)
            freq.at(-2).at(k) = static_cast<float>(pn / 2.0);
    }
}

} // namespace

} // namespace qel
