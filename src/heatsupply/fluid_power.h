#pragma once
// The power a stream of air or water gives between a high and a low temperature, less its defrosting
// time: the calculation behind a unit's limited source power. One calculator lives for the whole program
// run, so the window opens with the values of its last use.
#include <string>
#include <vector>

namespace qel::heat {

class CalculateMaxPFF_Class {
public:
    short Media = 0;          // 0 air, 1 water
    short Flowsort = 0;       // 0 l/s per m² of floor area, 1 m³/h
    short DefrostingSort = 0; // 0 minutes per hour, 1 a share 0..1
    short ResultSort = 0;     // 0 kW, 1 W/m²
    float Flow = 0.35f;
    float High_temp = 22.0f, High_temp_moister = 30.0f; // °C, %
    float Low_temp = -15.0f, Low_temp_moister = 100.0f;
    float Defrosting = 3.0f;
    float Effichency = 1.0f;

    // The list entries (keys of the translated texts for media and defrosting).
    static std::vector<std::string> Medialist() { return {"air", "water"}; }
    static std::vector<std::string> Flowsortlist() { return {"l/s.m²", "m³/h"}; }
    static std::vector<std::string> DefrostingSortlist() {
        return {"minutes per hour when defrosting", "0 - 1 depending on efficency"};
    }
    static std::vector<std::string> ResultSortlist() { return {"KW", "W/m²"}; }

    // The power in the result unit, "0.00" with the given decimal sign; area is the floor area, m². Empty
    // for a result unit outside the list, and for W/m² on no floor area.
    std::string Calculate(float area, const std::string &decimalSign = ".") const;
    // The same in kW, whatever unit is chosen (for the limit boxes).
    std::string CalculateKW(float area, const std::string &decimalSign = ".") const;
};

// The program's one calculator.
CalculateMaxPFF_Class &oMaxPFF();

} // namespace qel::heat
