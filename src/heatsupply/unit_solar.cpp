// Mean output of a solar collector or of solar cells on a day of one outdoor-temperature class.
//
// The sun data are indexed 0 horizontal, 1 south, 2 east, 3 west, 4 north, radiation kind 1 direct and
// 2 diffuse, as the sun tables are written; the unit's direction counts 0 south, 90 west, 180 north,
// 270 east. So the vertical value facing the unit mixes south at 0°, west at 90°, north at 180° and east at
// 270°.
#include "heatsupply/primar_energi_units.h"

namespace qel::heat {

float PrimärEnergiUnits::SolarProdFast(int FTempI, const HeatRun &run) const {
    const SolarDataSource *sun = run.in.solar;
    if (!sun)
        return 0.0f;
    const float diffuseFactor = SolarEfficiencyDiffuse * SolarArea;
    const float directFactor = SolarEfficiencyDirect * SolarArea;
    float S[3] = {0.0f, 0.0f, 0.0f};
    for (int p = 1; p <= 2; ++p) {
        const float T = run.in.TempOfClass.at(p, FTempI);
        float mDiff[5] = {1, 1, 1, 1, 1}, mDir[5] = {1, 1, 1, 1, 1};
        if (UseHorisont > 0 && sun->windowHorizonActual() == 1) {
            const HorizonSource source =
                UseHorisont == 1 ? HorizonSource::Windows : HorizonSource::Collectors;
            const float low = sun->lowControlTemp(), high = sun->highControlTemp();
            for (int k = 0; k <= 4; ++k) {
                mDiff[k] = PriceInterpolation(T, sun->ShadingFactors(source, kDiffuse, k, 2),
                                              sun->ShadingFactors(source, kDiffuse, k, 1), low, high);
                mDir[k] = PriceInterpolation(T, sun->ShadingFactors(source, kDirect, k, 2),
                                             sun->ShadingFactors(source, kDirect, k, 1), low, high);
            }
        }
        float diffuse[5], direct[5];
        for (int k = 0; k <= 4; ++k) {
            diffuse[k] = sun->CalcSunAngleFactor(k, kDiffuse, T) * diffuseFactor * mDiff[k];
            direct[k] = sun->CalcSunAngleFactor(k, kDirect, T) * directFactor * mDir[k];
        }
        const float I = InclinationWork, F = InclinationFak5s, c = InclinationPart2, s = InclinationPart3;
        auto facingAt = [&](const float v[5], float angle) {
            return ValueByCompassAngle(angle, v[kSouth], v[kWest], v[kEast], v[kNorth]);
        };
        float awayAngle = DirectionWork + 180.0f;
        if (awayAngle > 360.0f)
            awayAngle -= 360.0f;
        float planeDiffuse = 0.0f, planeDirect = 0.0f;
        if (I <= 90.0f) {
            const float fd = facingAt(diffuse, DirectionWork), fr = facingAt(direct, DirectionWork);
            planeDiffuse = (1.0f - F) * fd + F * diffuse[kHorizontal];
            planeDirect = fr * s + c * direct[kHorizontal];
        } else if (I <= 180.0f) {
            planeDiffuse = facingAt(diffuse, DirectionWork) * F;
            planeDirect = facingAt(direct, DirectionWork) * s;
        } else if (I < 270.0f) {
            planeDiffuse = (1.0f - F) * facingAt(diffuse, awayAngle);
            planeDirect = -s * facingAt(direct, awayAngle);
        } else if (I <= 360.0f) {
            planeDiffuse = (1.0f - F) * facingAt(diffuse, awayAngle) + F * diffuse[kHorizontal];
            planeDirect = c * direct[kHorizontal] - facingAt(direct, awayAngle) * s;
        }
        const float G = planeDirect + planeDiffuse;
        // The night part weighs 2 of 24 hours.
        S[p] = p == 1 ? G * 10.0f / 24.0f : G * 2.0f / 24.0f;
    }
    const float T1 = run.in.TempOfClass.at(1, FTempI);
    const float dT = SolarMediaTemp - T1;
    const float h = T1 < -10.0f ? 6.0f : (T1 < 0.0f ? 8.0f : 10.0f);
    const float loss = SolarArea * SolarUValue * dT * h / 24.0f;
    float P = S[2] + S[1];
    P = P > loss ? P - loss : 0.0f;
    P = P - dT * SolarMediaMass / 24.0f;
    return P >= 0.0f ? P : 0.0f;
}

} // namespace qel::heat
