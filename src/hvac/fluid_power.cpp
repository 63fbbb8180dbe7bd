/*
 * Multiplies mass flow, heat capacity and temperature difference, scales the product by Effichency
 * and the time left after defrosting, and formats it as text. The kW variant works on a copy, so
 * the chosen ResultSort is kept.
 */
#include "hvac/fluid_power.h"

#include "common/format_pattern.h"

namespace qel {

std::optional<double> FluidPowerCalculation::power(float floorArea) const {
    const double dT = static_cast<double>(High_temp) - Low_temp;
    double q = 0;
    if (Flowsort == 0) {
        q = static_cast<double>(floorArea) * Flow;
    } else if (Flowsort == 1) {
        q = Flow / 3.6;
    }
    double density = 0, capacity = 0;
    if (Media == 0) {
        density = 1.293;
        capacity = 1.005;
    } else if (Media == 1) {
        density = 997;
        capacity = 4.19;
    }
    // Density in kg/m³ times l/s gives g/s, so the product below is in W and only the kW branch
    // divides by 1000. An unknown Media or Flowsort leaves zero here, giving a power of 0 rather
    // than none.
    const double m = density * q;
    double f = 0;
    if (DefrostingSort == 0) {
        // 3 minutes leave 57/60, or 0.95, of Effichency; values outside 0 to 60 act as the nearer
        // limit.
        f = Defrosting > 60 ? 0 : Defrosting < 0 ? Effichency : (60 - Defrosting) * Effichency / 60.0;
    } else if (DefrostingSort == 1) {
        f = Defrosting < 0   ? Effichency
            : Defrosting > 1 ? 0
                             : Effichency * (1 - static_cast<double>(Defrosting));
    }
    if (ResultSort == 0) {
        return f * capacity * m * dT / 1000;
    }
    if (ResultSort == 1 && floorArea != 0) {
        return f * capacity * m * dT / floorArea;
    }
    return std::nullopt;
}

std::string FluidPowerCalculation::Calculate(float floorArea, const std::string &decimalSign) const {
    const auto p = power(floorArea);
    return p ? Format(*p, "0.00", NumberFormat{decimalSign, ""}) : std::string();
}

std::string FluidPowerCalculation::CalculateKW(float floorArea, const std::string &decimalSign) const {
    FluidPowerCalculation kw = *this;
    kw.ResultSort = 0;
    return kw.Calculate(floorArea, decimalSign);
}

} // namespace qel
