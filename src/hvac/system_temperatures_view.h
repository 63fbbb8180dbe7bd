#pragma once
// The advanced panel's view of the last run along the air-handling unit at one outdoor temperature:
// the temperatures of the supply and exhaust paths, the steps between them, heating and cooling at and
// after the heat exchanger, and the rise that shares of the loss distribution give. It only reads the
// run's tables (through the values the caller takes from them) and forms differences.
#include <array>
#include <string>

namespace qel {

// The outdoor-temperature class of the typed temperature: Int(2t), held within -100..100.
int SystemTempsClass(const std::string &outdoorText);

// The run's values at one class, day type and day part, as its tables hold them (Singles).
struct SystemTempsAtClass {
    float outdoor = 0; // TempOfClass column 1
    float hxSupplyIn = 0, hxSupplyOut = 0, supplyAfterCoil = 0, supplyToRoom = 0;
    float hxHeating = 0, heatingAfterHx = 0, hxCooling = 0, coolingAfterHx = 0;
    float indoor = 0, hxExhaustIn = 0, hxExhaustOut = 0, exhaustOut = 0;
    float fanHeatRise = 0; // °C that the whole loss distribution gives
};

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
SystemTempsLabels ShowSystemTemps(const SystemTempsAtClass &v);

} // namespace qel
