#include "results/air_heat_flow.h"

#include <cmath>

namespace qel {

float AirHeatFlowBySqrtDT(int dayPart, double Ti, double To, std::int16_t USERDAY_I,
                          const ResultProjectInputs &project) {
    const int d = USERDAY_I;
    const std::int16_t system = project.Qe_Systemval.at(d);
    const auto &table = project.ComponentEnergyByDayType.at(d);
    const double V = project.Qe_VOLYM;
    if ((system == 4 || system == 5) && table.at(5).at(6) == 1.0f) {
        const float dT1 = table.at(6).at(1);
        const float dT2 = table.at(6).at(2);
        const float nA = dayPart == 1 ? table.at(6).at(3) : table.at(6).at(4);
        const float nB = dayPart == 1 ? table.at(6).at(5) : table.at(6).at(6);
        float n;
        if (Ti > To) {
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

namespace {
// r^e as the original forms it, exp(e * ln r).
double power(double r, double e) {
    return std::exp(e * vb::Log(r));
}
} // namespace

float PartLoadCurveFactor(float curve, float x, float xd, float y, float m, std::int16_t USERDAY_I,
                          const ResultProjectInputs &project) {
    const double C1 = project.CavCoilData.at(1);
    const double C2 = project.CavCoilData.at(2);
    if (curve == 1.0f || curve == 2.0f || curve == 3.0f) {
        if (x < C2)
            return checkedSingle(vb::Divide(C1 * x, y));
        if (x > xd - 0.1)
            return x;
        const double r = (x - C2) / (xd - C2);
        double g;
        if (curve == 1.0f)
            g = r;
        else if (curve == 2.0f)
            g = power(LargerOf(r, 1e-6), 1.5);
        else
            g = LargerOf(r, 1e-6);
        const double V = C1 + (y - C1) * g;
        return checkedSingle(vb::Divide(V * x, y));
    }
    if (curve == 4.0f || curve == 5.0f) {
        const double r = vb::Divide(x, xd);
        double g = power(r, curve == 4.0f ? 2.5 : 2.0);
        if (r < 0.25)
            g += power(4.0, (25.0 - 100.0 * r) / 6.0) / 100.0;
        const double lowEnd = vb::Divide(C1, y);
        return checkedSingle(x * (g < lowEnd ? g : lowEnd)); // the smaller; equal values give the second
    }
    const int d = USERDAY_I;
    if (project.Qe_Systemval.at(d) != 2)
        return x;
    double e;
    if (project.UseSfpExponent == 1)
        e = project.Qe_SFP_Exponent.at(d);
    else if (project.Qe_FreqContr.at(d) != 0)
        e = 1.5;
    else
        e = 1.0;
    return checkedSingle(m + (static_cast<double>(xd) - m) * power(vb::Divide(x, xd), e));
}

} // namespace qel
