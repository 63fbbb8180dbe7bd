#pragma once
// The heat power a flow of air or water gives when cooled from a higher to a lower temperature,
// reduced for defrosting, in kW or in W per m² of floor area. One instance lives for the program run.
#include <cstdint>
#include <optional>
#include <string>

namespace qel {

class FluidPowerCalculation {
public:
    std::int16_t Media = 0;          // 0 air, 1 water
    std::int16_t Flowsort = 0;       // Flow in 0 l/s per m² floor, 1 m³/h
    std::int16_t DefrostingSort = 0; // Defrosting as 0 minutes per hour, 1 a share 0..1
    std::int16_t ResultSort = 0;     // 0 kW, 1 W/m²
    float Flow = 0.35f;
    float High_temp = 22;
    float High_temp_moister = 30; // held with the temperature; not used by the calculation
    float Low_temp = -15;
    float Low_temp_moister = 100;
    float Defrosting = 3;
    float Effichency = 1;

    // The power in the unit of ResultSort; none for an unknown result unit, or for W/m² without a
    // floor area.
    std::optional<double> power(float floorArea) const;
    // The power formatted "0.00" with the given decimal sign; empty when there is none.
    std::string Calculate(float floorArea, const std::string &decimalSign = ".") const;
    // The same in kW whatever unit is chosen: what the source-limit boxes take.
    std::string CalculateKW(float floorArea, const std::string &decimalSign = ".") const;
};

} // namespace qel
