#pragma once
// Window airing and the indoor-temperature duration. Open windows pull the day and night room
// temperatures of every class of the effective range towards the outdoor temperature, by an opening
// factor that depends on how warm the room is; the room temperatures then rise steadily with the outdoor
// class. The hours of every class are then spread over indoor classes, and matching cumulative indoor
// hours with cumulative outdoor hours gives, per outdoor class, the indoor temperature of the same rank.
//
// The histograms cover every indoor temperature the aired rooms reach, however warm a room without
// cooling gets. Failures are the platform's run-time errors: an hour sum beyond the Long range, an
// invalid value or a room beyond ±2000 °C (vb::Overflow). They are reported to the sink with the outdoor
// temperature of the class they arose in, as the flow calculation reports its own, and end the step.
// Running the step twice airs the aired temperatures again.
#include "engine/diagnostics.h"
#include "engine/room_temps.h"

#include <cstdint>

namespace qel {

struct Project;

struct WindowAiringInputs {
    const Project &p;           // the window-airing settings and the day type's lowest allowed temperatures
    std::int16_t USERDAY_I;     // the day type being calculated, 1..2
    std::int16_t TempClassMin0; // the effective class range of the whole day, from the climate step
    std::int16_t TempClassMax0;
    const ByClass<float> &TempOfClass1; // °C: mean outdoor temperature of the class, day part 1
    // h: the weight of the class for day part 1 and 2 (column 0 unused), from the run driver.
    const vb::OffsetArray<ByClass<float>, 0, 2> &TempClassEnergy;
    const IndoorLimitTable &Lv_InDoorTemp_Min; // the run's lowest allowed temperatures, °C
};

// The opening factor of a room at T (°C): `above` over the upper limit, `below` at or under the lower
// one, and a ramp 5 K wide from the lower limit between them, whatever the upper limit is.
double WindowOpeningFactor(double T, float high, float low, float above, float below);

void ApplyWindowAiring(const WindowAiringInputs &in, RoomTempState &s, DiagnosticSink &sink);

} // namespace qel
