#include "engine/indoor_temp_frequency.h"

#include "engine/checked_math.h"
#include "platform/vb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace qel {

namespace {

void add(float &cell, double hours) {
    cell = single(static_cast<double>(cell) + hours);
}

// Books H hours of one outdoor class in column col: with the room at `room` between B (the start of the
// daily cycle) and A (the end of its first phase), `parts` shares of H/parts, N of them spread evenly
// from B towards A and the rest at the end class nearer the room temperature.
void spread(ByClass<float> &freq, float room, float A, float B, float H, int parts) {
    const float Fr = single((static_cast<double>(room) - B) / (static_cast<double>(A) - B));
    const int steps = 2 * parts;
    int N;
    std::int16_t E;
    if (Fr > 0.5f) {
        N = vb::toInt16(vb::Int(static_cast<float>(steps) * (1.0f - Fr)));
        E = IndoorTempClassIndex(A);
    } else {
        N = vb::toInt16(vb::Int(static_cast<float>(steps) * Fr));
        E = IndoorTempClassIndex(B);
    }
    if (N < 0)
        N = 0;
    const double share = static_cast<double>(H) / parts;
    for (int i = 1; i <= N; ++i) {
        const float Ti = single(B + (static_cast<double>(A) - B) * i / N);
        add(freq.at(IndoorTempClassIndex(Ti)), share);
    }
    add(freq.at(E), share * (parts - N));
}

// The highest indoor class below 100 with hours; none: -101.
int highestWithHours(const ByClass<float> &freq) {
    for (int k = 99; k >= -100; --k)
        if (freq.at(k) > 0)
            return k;
    return -101;
}

// The inputs of an overflow in outdoor class c (-100..100, half degrees): the room temperatures the run
// found there. Made once, on the first failure: the texts live as long as the program.
const char *classInputs(int c) {
    static const std::array<std::string, 201> texts = [] {
        std::array<std::string, 201> t;
        for (int k = -100; k <= 100; ++k) {
            char text[96];
            std::snprintf(text, sizeof text, "the room temperatures at the outdoor temperature %g °C",
                          static_cast<double>(k) / 2);
            t[static_cast<std::size_t>(k + 100)] = text;
        }
        return t;
    }();
    return texts[static_cast<std::size_t>(std::clamp(c, -100, 100) + 100)].c_str();
}

} // namespace

std::int16_t IndoorTempClassIndex(float T) {
    if (T > 49.7f)
        return 100;
    if (T < -49.7f)
        return -100;
    return vb::toInt16(vb::Int(2.0 * T + 0.49));
}

void Dr_IndoorTempFreq(const IndoorTempFreqInputs &in, DayTypeColumnClass<float> &IndoorTempFreq) {
    const std::int16_t u = in.u;
    auto &freq = IndoorTempFreq.at(u);
    const auto &room = in.ReturnTemp_Room.at(u);
    freq.at(1).fill(0);
    freq.at(2).fill(0);

    for (int c = in.TempClassMin0; c <= in.TempClassMax0; ++c) {
        const float A = room.at(0).at(c);  // the end of the first phase
        const float B = room.at(-1).at(c); // the start of the cycle
        const float H1 = in.MonthClassHours.at(1).at(c);
        const float H2 = in.MonthClassHours.at(2).at(c);
        try {
            if (single(std::fabs(static_cast<double>(A) - B)) < 1) {
                add(freq.at(1).at(IndoorTempClassIndex(room.at(1).at(c))), H1);
                add(freq.at(2).at(IndoorTempClassIndex(room.at(2).at(c))), H2);
                continue;
            }
            spread(freq.at(1), room.at(1).at(c), A, B, H1, 10);
            spread(freq.at(2), room.at(2).at(c), A, B, H2, 14);
        } catch (vb::Overflow &e) {
            e.nameInputs(classInputs(c));
            throw;
        }
    }

    const int MaxD = highestWithHours(freq.at(1));
    if (MaxD < -100)
        return;
    const int MaxN = highestWithHours(freq.at(2));
    if (MaxN < -100)
        return;

    // The allowed range until a class gets a value by its share of the year.
    for (int c = -100; c <= 0; ++c) {
        freq.at(-1).at(c) = in.Lv_InDoorTemp_Min(u, c, 1);
        freq.at(-2).at(c) = in.Lv_InDoorTemp_Min(u, c, 2);
    }
    for (int c = 0; c <= 100; ++c) {
        freq.at(-1).at(c) = in.Lv_InDoorTemp_Max(u, c, 1);
        freq.at(-2).at(c) = in.Lv_InDoorTemp_Max(u, c, 2);
    }

    int IT0 = 0;
    try {
        IT0 = IndoorTempClassIndex(in.Lv_MinTillatenTemp);
    } catch (vb::Overflow &e) {
        e.nameInputs(u == 2 ? "Lv_MinTillatenTemp(2, 1)" : "Lv_MinTillatenTemp(1, 1)");
        throw;
    }
    // Walks the outdoor classes upwards, raising the indoor class TI until the indoor hours up to TI
    // make up the outdoor class's share of the year; the classes left when TI passes the highest indoor
    // class with hours take TI's temperature less a quarter degree.
    const auto curve = [&](int d, int maxTI, float total, auto startValue) {
        ByClass<float> &out = freq.at(-d);
        const ByClass<float> &hours = freq.at(d);
        const auto &share = in.Kv_FikPartOfYear.at(d);
        // The hours summed up to the whole within single-precision rounding are the whole year's: the
        // last classes do not depend on the order the hours were added in.
        const auto percent = [total](double S) {
            if (total != 0 &&
                std::fabs(S - total) <= std::numeric_limits<float>::epsilon() * std::fabs(total))
                return 100.0;
            return vb::Divide(S, total) * 100;
        };
        int TI = IT0;
        double S = hours.at(TI);
        double P = percent(S);
        int F = -100;
        for (;;) {
            out.at(F) = startValue(TI, F);
            ++F;
            if (F > 100)
                break;
            bool passed = false;
            while (P < share.at(F)) {
                ++TI;
                if (TI < 101) {
                    S += hours.at(TI);
                    P = percent(S);
                }
                if (TI > maxTI) {
                    passed = true;
                    break;
                }
            }
            if (passed)
                break;
        }
        if (F > 100)
            F = 100;
        for (; F < 100; ++F)
            out.at(F) = single(TI / 2.0 - 0.25);
    };
    curve(1, MaxD, in.ExtremeValues.at(1),
          [&](int TI, int F) { return TI > IT0 ? single(TI / 2.0) : in.Lv_InDoorTemp_Min(u, F, 1); });
    // The night compares with the day part's lowest allowed temperature, as the day curve's start.
    curve(2, MaxN, in.ExtremeValues.at(2), [&](int TI, int F) {
        return TI > 2.0 * in.Lv_InDoorTemp_Min(u, F, 1) ? single(TI / 2.0) : in.Lv_InDoorTemp_Min(u, F, 2);
    });
}

} // namespace qel
