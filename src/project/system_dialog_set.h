#pragma once
// The system dialog's working set: filled from the project when the dialog opens, and written back with
// its derived values when the dialog is accepted. Everything in between (the dialog, the editor, a
// loaded system file) changes the working set only.
#include "common/prompt.h"
#include "common/services.h"
#include "hvac/setpoint_order.h"
#include "hvac/system_file_copies.h"
#include "platform/offset_array.h"

#include <cstdint>
#include <functional>
#include <string>

namespace qel {

struct Project;

// What the dialog remembers per day type besides the working set: the temperature texts as typed
// (0 lowest day, 10 lowest night, 1 highest day, 11 highest night, 2 set point day, 12 set point night),
// the cooling and heating requirement switches, the set-point option and the highest cooling power.
struct SystemDialogMemory {
    template <typename T> using Day = vb::OffsetArray<T, 1, 2>;
    Day<vb::OffsetArray<std::string, 0, 12>> TemperatureMemory{};
    Day<std::int16_t> CoolOnMemory{};
    Day<std::int16_t> HeatOnMemory{};
    Day<std::int16_t> FlowSelectionMemory{};
    Day<bool> setpointControlled{};   // "control by the set point" chosen
    Day<std::string> coolPowerText{}; // highest cooling power as shown
    bool coolPowerInKw = false;       // the shown powers are kW (else W/m²)
    std::int16_t splitWeekdayHoliday = 0;
};

// Puts one day type's temperature texts of the memory in order (CheckSetpointOrder on boxes 0/10, 2/12,
// 1/11); the mends made are kept also when the user declines, which returns false.
bool OrderTemperatureTexts(vb::OffsetArray<std::string, 0, 12> &texts, bool controlledBySetpoint,
                           SetpointOrderChooser &chooser, const Services &services);

// Fills the working set and the memory of both day types from the project; the temperature texts in the
// services' decimal sign.
void LoadSystemWorkingSet(const Project &p, SystemFileCopies &ws, SystemDialogMemory &memory,
                          const Services &services);

// The engine's air flow of a day type at the given lower supply-air temperature, l/s m².
using AirFlowOfDayType = std::function<float(int dayType, float supplyAirTempLow)>;

enum class WriteBackOutcome {
    Written,         // both day types written
    DeclinedWeekday, // the set-point order was declined; nothing of the weekday was written
    DeclinedHoliday, // declined for the holiday; the weekday stays written
};

// Writes the working set into the project, day type 1 then 2, each first checked for its set-point
// order (a mend changes the memory's texts). Every value is assigned only when it differs, and a
// difference marks the project changed; `stamp` runs once per day type when the project counts as
// changed. Returns how far it came. services: the typed numbers' reading and the message of an unknown
// flow selection.
WriteBackOutcome WriteBackSystemWorkingSet(SystemFileCopies &ws, SystemDialogMemory &memory, Project &p,
                                           SetpointOrderChooser &chooser, const AirFlowOfDayType &airFlow,
                                           const std::function<void()> &stamp, const Services &services);

// Pressing a system-type option presets the air-handling values of day type d for that type: the unit's
// detail table from the type's defaults (`defaults`: the project's table per system type, rows 1 to 6),
// fan-power data, heat recovery, cooling and the temperature requirements (types 1 to 3 take the lowest
// allowed temperatures of the memory as highest allowed and set points, and control by the set point).
// Working copies only. Types above 5 change nothing.
void PresetSystemType(SystemFileCopies &ws, SystemDialogMemory &memory, const Project &defaults, int d,
                      int type, const Services &services);

// Choosing the type records it for day type d and sets what depends on it: the different supply-air
// temperature of types 0, 2, 4 and 5 is cleared, types 2 and 3 require a highest temperature, types 4 and 5
// have none, and an exhaust-air system gets hygiene flows of 0.5. Working copies and memory only; the
// project follows when the dialog is accepted.
void ChooseSystemType(SystemFileCopies &ws, SystemDialogMemory &memory, int d, int type,
                      const Services &services);

// The leakage factor, % per square root of a kelvin, from the two leakage air changes.
float LeakageFactor(float leaking, float leakingCold);

// A highest cooling power shown in the dialog as W/m², whichever unit it is shown in.
float CoolPowerPerArea(const std::string &text, bool inKw, float floorArea, const Services &services);

} // namespace qel
