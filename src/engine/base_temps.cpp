/*
 * Fills two sets of class temperatures for both day parts: a fixed base blended with the outdoor
 * temperature, and the day type's outdoor temperature, put through a two-point curve when that
 * applies. Both read the same climate state, and neither needs the other's result.
 */
#include "engine/base_temps.h"

#include "engine/checked_math.h"
#include "project/project_model.h"

#include <cmath>

namespace qel {

void CalcBaseAndOutdoorTemps(const Project &p, float BaseOutdoorShare, std::int16_t USERDAY_I,
                             const ClimateStepState &climate, BaseTempState &s) {
    const double a = BaseOutdoorShare;
    const float Tb = p.Qe_Base(3);
    for (int j = 1; j <= 2; ++j) {
        if (a > 0) {
            // A share of 0.25 with base 20 and class temperature -10 gives 12.5.
            for (int c = -100; c <= 100; ++c)
                s.IndoorTempByClass[j][c] = single((1 - a) * Tb + a * climate.TempOfClass[j][c]);
            // Classes are half-degree steps rounded down, so a maximum of 10.3 looks up class 20,
            // which the loop above must have filled.
            const int k = classIndex(vb::Int(2 * static_cast<double>(climate.ClimateMaxTempDayPart[j])));
            s.BaseTempAtMaxClass[j] = s.IndoorTempByClass[j].at(k);
        } else {
            s.IndoorTempByClass[j].fill(Tb);
            s.BaseTempAtMaxClass[j] = Tb;
        }
    }

    const int d = USERDAY_I;
    const double S0 = p.SpecialValue(d, 0), S1 = p.SpecialValue(d, 1);
    const double S2 = p.SpecialValue(d, 2), S3 = p.SpecialValue(d, 3);
    // The differences of two Singles are Singles, compared with the Double 0.01.
    const double outdoorSpan = std::fabs(p.SpecialValue(d, 1) - p.SpecialValue(d, 0));
    const double intakeSpan = std::fabs(p.SpecialValue(d, 3) - p.SpecialValue(d, 2));
    // If the outdoor points nearly coincide, the curve applies only when the intake points do too;
    // otherwise the class temperatures pass through unchanged.
    const bool curve =
        p.SpecialFlag(d, 1) == 1 && (outdoorSpan > 0.01 || (outdoorSpan < 0.01 && intakeSpan < 0.01));
    auto &out = s.DayTypeOutdoorTemp.at(d);
    for (int j = 1; j <= 2; ++j)
        for (int c = -100; c <= 100; ++c) {
            const double T = climate.TempOfClass[j][c];
            if (!curve)
                out[j][c] = climate.TempOfClass[j][c];
            else if (T < S0)
                out[j][c] = single(S2);
            else if (T <= S1)
                out[j][c] = single(S2 + vb::Divide((S3 - S2) * (T - S0), S1 - S0));
            else
                out[j][c] = single(S3);
        }
}

} // namespace qel
