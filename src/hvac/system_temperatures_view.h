#pragma once
// The advanced panel's view of the last run along the air-handling unit at one outdoor temperature:
// the temperatures of the supply and exhaust paths, the steps between them, heating and cooling at and
// after the heat exchanger, and the rise that shares of the loss distribution give. It only reads the
// run's tables (through the values the caller takes from them) and forms differences.
#include <array>
#include <cstddef>
#include <string>

namespace qel {

class Services;

// The outdoor-temperature class of the typed temperature: Int(2t), held within -100..100.
int SystemTempsClass(const std::string &outdoorText, const Services &services);

// The run's values at one class, day type and day part, as its tables hold them (Singles).
struct SystemTempsAtClass {
    float outdoor = 0; // TempOfClass column 1
    float hxSupplyIn = 0, hxSupplyOut = 0, supplyAfterCoil = 0, supplyToRoom = 0;
    float hxHeating = 0, heatingAfterHx = 0, hxCooling = 0, coolingAfterHx = 0;
    float indoor = 0, hxExhaustIn = 0, hxExhaustOut = 0, exhaustOut = 0;
    float fanHeatRise = 0; // °C that the whole loss distribution gives
};

// What the last run left per outdoor-temperature class for the view, flat as the run keeps it: class c
// (-100..100) at c + 100. The supply and exhaust temperatures (°C) hold 10 values per class, day type
// 1..2 fastest, then entry -2..2 (1 the day, 2 the night).
struct SystemTempsTables {
    static constexpr int kClasses = 201;
    static constexpr std::size_t dayTypeCell(int dayType, int entry, int c) {
        return static_cast<std::size_t>((dayType - 1) + 2 * (entry + 2) + 10 * (c + 100));
    }
    static constexpr std::size_t itemCell(int item, int dayPart, int c) {
        return static_cast<std::size_t>(item + 4 * (dayPart - 1) + 8 * (c + 100));
    }
    static constexpr std::size_t dayPartCell(int dayPart, int c) {
        return static_cast<std::size_t>((dayPart - 1) + 2 * (c + 100));
    }
    static constexpr std::size_t entryCell(int entry, int c) {
        return static_cast<std::size_t>((entry + 2) + 5 * (c + 100));
    }
    using DayTypeTable = std::array<float, 10 * kClasses>;

    std::array<float, 3 * kClasses> TempOfClass{}; // outdoor °C, column + 3 (c + 100); 1 the day
    DayTypeTable SupplyAirByTempClass{};           // into the room
    DayTypeTable IndoorTempTable{};                // the room, where the exhaust starts
    DayTypeTable HxSupplyInTempByClass{}, HxSupplyOutTempByClass{}, SupplyAfterCoilTempByClass{};
    DayTypeTable HxExhaustInTempByClass{}, HxExhaustOutTempByClass{}, ExhaustOutTempByClass{};
    // The exchanger's heating by item and day part: 0 its efficiency in effect (fraction), 1 its power
    // (W/m²), 2 the supply air's rise (K).
    std::array<float, 8 * kClasses> HxHeatingByClass{};
    std::array<float, 2 * kClasses> HeatingAfterHxByClass{}; // the heating coil, preheating included, W/m²
    // By entry -2..2: +d the supply air's drop by cold recovery (K), -d its chiller electricity (W/m²).
    std::array<float, 5 * kClasses> HxCoolingByClass{};
    std::array<float, 5 * kClasses> CoolingAfterHxByClass{}; // +d the cooling coil's power, W/m²
    std::array<float, 2 * kClasses> FanHeatRiseByClass{};    // K that the fans' whole work gives
};

// The values the view shows at class c (clamped to -100..100) for the day type and day part.
SystemTempsAtClass SystemTempsOf(const SystemTempsTables &t, int dayType, int c, int dayPart);

struct SystemTempsLabels {
    std::array<std::string, 14> Intemp{};
    std::array<std::string, 8> Uttemp{"-", "-", "-", "-", "-", "-", "-", "-"};
    std::array<std::string, 4> ChTemp{};
};

// The view's day part: "Dag" shows day part 1, "Natt" day part 2.
inline int SystemTempsDayPart(bool night) {
    return night ? 2 : 1;
}

// ShowSystemTemps: the captions, "0.00" with the locale's decimal sign; Uttemp(7) keeps "-".
SystemTempsLabels ShowSystemTemps(const SystemTempsAtClass &v, const Services &services);

} // namespace qel
