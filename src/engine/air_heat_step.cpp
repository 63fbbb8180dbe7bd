#include "engine/air_heat_step.h"

#include "engine/checked_math.h"

namespace qel {

float AirHeatStepForClass(float &t, std::int16_t q, std::int16_t p, float flow, float tin,
                          const AirHeatStepInputs &in, AirSideOperations &ops) {
    if (p != 1 && p != 2)
        throw vb::SubscriptOutOfRange();
    const float SA = in.SupplyAir;
    if (flow == 0)
        return SA;
    t = single(q / 2.0);
    const float Lmin = p == 1 ? in.InDoorTempMinDay : in.InDoorTempMinNight;
    const float Ti = p == 1 ? in.IndoorDay : in.IndoorNight;
    const double H = in.Leakage;
    const double A = in.Qe_Totalyta;
    double C = checked(flow * 1215.6 / 1000 * A);
    if (C == 0)
        C = 1;
    const double Qs = checked(A * in.SolarLoad);
    const double Tg = in.GroundTemp;
    const double U86 = static_cast<double>(in.UA8) + in.UA6;
    const float Treq =
        single(static_cast<double>(Ti) + (static_cast<double>(in.BalansTemp) - in.IndoorBalanceTemp) +
               (H * (Ti - tin) + U86 * (Ti - t) + in.UA5 * (Ti - Tg) - Qs) / C);
    if (Treq < SA + 0.1)
        return SA;

    // The indoor temperature already keeps its minimum without coil heat. For the cooler part the lowest
    // point of the daily cycle decides. A cooler night held at its own minimum needs heat for its air even
    // when the cycle start lies higher: a course held at the day's minimum starts the cycle there.
    if (in.IndoorDay > in.IndoorNight) {
        if (p == 1 && in.IndoorDay > in.InDoorTempMinDay)
            return SA;
        if (p == 2 && in.IndoorNight > in.InDoorTempMinNight && in.CycleStart > in.InDoorTempMinNight)
            return SA;
    } else {
        if (p == 2 && in.IndoorNight > in.InDoorTempMinNight)
            return SA;
        if (p == 1 && in.CycleStart > in.InDoorTempMinDay)
            return SA;
    }

    const double divisor = H + U86 + in.UA5;
    if (divisor == 0)
        throw AirHeatStepFailure(
            "The building has no air leakage and no conductance through windows, envelope "
            "or base, so its free-running temperature has no value.");
    const double Tfree = checked((tin * H + U86 * t + in.UA5 * Tg + Qs) / divisor);
    const double dAir = checked(static_cast<double>(ops.AirFlowBySystemMode(p, t)) * 1215.6 / 1000 *
                                (Ti - SA) * in.InvLossFactor);
    if (Tfree - Ti > dAir)
        return SA;
    return Treq > Lmin ? Lmin : Treq;
}

} // namespace qel
