#pragma once
// The window airing settings (FönsteröppningarForm): how far the windows open by day and by night at a
// high and a low indoor temperature, and how low airing may bring the room. The boxes are checked before
// anything is stored; the values reach the results with the next run.
#include "common/services.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

struct WindowAiringValues {
    std::int16_t WinOpenMode = 0; // 1: not below WinOpenTempLow either
    float WinOpenTempHigh = 0;    // °C
    float WinOpenTempLow = 0;     // °C
    float WinOpening1 = 0;        // day part at the high temperature, 0..1
    float WinOpening3 = 0;        // day part at the low temperature
    float WinOpening2 = 0;        // night part at the high temperature
    float WinOpening4 = 0;        // night part at the low temperature
    bool operator==(const WindowAiringValues &) const = default;
};

class WindowAiringSettings {
public:
    enum class Outcome { Stored, HighBelowLow, OpeningOutOfRange };

    void open(const WindowAiringValues &stored);

    std::string TempHigh;
    std::string TempLow;
    std::array<std::string, 4> föd{}; // day high, day low, night high, night low
    std::int16_t tmode = 0;

    // The caption of the second mode for the lowest allowed temperature of the day type shown (°C):
    // text1161 followed by the low temperature and "°C" when the low temperature lies above it, else
    // text1163.
    std::string tmode1Caption(float lowestAllowed, const std::string &text1161, const std::string &text1163,
                              const Services &services) const;

    // OK: checks first; on Stored, values holds what is to be stored. services: what reading a typed number
    // asks.
    Outcome check(WindowAiringValues &values, const Services &services) const;
};

} // namespace qel
