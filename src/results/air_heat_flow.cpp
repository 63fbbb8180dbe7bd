/*
 * Works out an hourly air change, from the day type's table or from the leakage figure, and turns
 * it into W/K through the volume; dividing by 3600 makes it a flow per second.
 */
#include "results/air_heat_flow.h"

#include <cmath>

namespace qel {

float AirHeatFlowBySqrtDT(int dayPart, double Ti, double To, std::int16_t USERDAY_I,
                          const ResultProjectInputs &project) {
    const int d = USERDAY_I;
    const std::int16_t system = project.Qe_Systemval.at(d);
    const double V = project.Qe_VOLYM;
    // The day type was checked with the system type; the table has the same day types.
    const auto &table = project.ComponentEnergyByDayType[d];
    if ((system == 4 || system == 5) && table[5][6] == 1.0f) {
        const float dT1 = table[6][1];
        const float dT2 = table[6][2];
        const float nA = dayPart == 1 ? table[6][3] : table[6][4];
        const float nB = dayPart == 1 ? table[6][5] : table[6][6];
        float n;
        if (Ti > To) {
            // Equal temperature limits would divide by zero, so the mean is taken. Otherwise n
            // follows the line through both points, also beyond them: with (10, 0.2) and (30, 0.6)
            // a difference of 20 gives 0.4. It is held at 0 or above.
            if (dT2 == dT1)
                n = checkedSingle((static_cast<double>(nA) + nB) / 2.0);
            else
                n = LargerOf(checkedSingle(nA + (static_cast<double>(nB) - nA) * ((Ti - To) - dT1) /
                                                    (static_cast<double>(dT2) - dT1)),
                             0.0f);
        } else {
            n = nB;
        }
        return checkedSingle(V * n / 3600.0 * kAirHeatCapacity);
    }
    const double n = static_cast<double>(project.Qe_Leaking) *
                     (1.0 + project.Qe_Leakfakt * std::sqrt(std::fabs(Ti - To)) / 100.0);
    return std::fabs(checkedSingle(n * V / 3600.0 * kAirHeatCapacity));
}

} // namespace qel
