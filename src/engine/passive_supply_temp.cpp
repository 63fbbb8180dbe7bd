/*
 * Works in two stages: the first computes a temperature per day part by at most one of two
 * methods, the free-running one taking precedence over the advanced exchanger. The second may then
 * replace that result with outdoor air, so the stages cannot change places.
 */
#include "engine/passive_supply_temp.h"

#include "engine/checked_math.h"
#include "project/project_model.h"

namespace qel {

void FillPassiveTempTable(const PassiveSupplyTempInputs &in, const DayPartValues &Flow,
                          const DayPartValues &OutdoorTempPair, FlowAirSideOperations &ops,
                          vb::OffsetArray<float, -2, 2> &InAirTemp_Room,
                          vb::OffsetArray<std::int16_t, 1, 2> &OutdoorSupplyFlag) {
    const Project &p = in.p;
    const int U = in.U, c = in.c;
    const auto cell = [&](int k, int j) {
        return static_cast<double>(in.run.ComponentEnergyByDayType(U, k, j));
    };

    if (p.Qe_DiffrentInAirTemp(0, U) == -1) {
        for (int d = 1; d <= 2; ++d) {
            float T = ops.PassiveIndoorTemp(Flow[d], OutdoorTempPair[d], c, d);
            // The room is held at least 1 K above the outdoor air, except where Bl_AC is 1.
            const float floor = single(static_cast<double>(OutdoorTempPair[d]) + 1);
            if (p.Bl_AC(U) != 1 && floor > T)
                T = floor;
            InAirTemp_Room[d] = single(T + cell(5, 1) * in.FanTempRise[d] / 100);
        }
    } else if (p.HeatExchAdvancedUse(U, 4) == 1.0f) {
        // The supply air through the unit's stages, the exchanger working at the class's efficiency
        // against the exhaust.
        for (int d = 1; d <= 2; ++d) {
            const double FTR = in.FanTempRise[d];
            double A = cell(1, 1) * FTR / 100;
            if (cell(4, 4) == 0 && cell(4, 3) == 0)
                A += (1 - cell(4, 2) * cell(4, 1) / 10000) * FTR / 2;
            double B = cell(1, 1) * FTR / 100;
            const double C = cell(1, 2) * FTR / 100;
            // Half the fan rise times what the two percentages leave over: 80 % and 90 % with FTR
            // = 2 give (1 - 0.72) * 2 / 2 = 0.28 K. As E it is added after the exchanger and
            // arrives in full; as part of B it comes before, where the exchanger reduces its
            // effect.
            const double D = cell(3, 4) != 0 ? 0 : (1 - cell(3, 2) * cell(3, 1) / 10000) * FTR / 2;
            double E = 0;
            if (cell(3, 3) != 0)
                E = D;
            else
                B += D;
            const double T0 = B + in.DayTypeOutdoorTemp[d];
            const double R = A + in.ExhaustStartTemp[d];
            const double T1 = C + B + T0;
            // The exchanger closes its percentage of the gap to the exhaust: T1 = 5, R = 21 and 75
            // % give 17.
            const double T2 = T1 + (R - T1) * in.TempClassModeInt / 100;
            InAirTemp_Room[d] = single(checked(T2 + E + cell(1, 1) * FTR / 100));
        }
    }

    if (p.Qe_DiffrentInAirTemp(1, U) != 0) {
        // Classes are half degrees, so c = -5 is -2.5 °C; dividing by 2.0 keeps the half.
        const float OutTemp = static_cast<float>(c / 2.0);
        for (int d = 1; d <= 2; ++d) {
            if (static_cast<double>(OutTemp) - 1 >= in.BalanceTemp[d]) {
                float T = single(static_cast<double>(OutdoorTempPair[d]) + 1);
                if (T < p.Qe_SupplyAirTemp_low(U))
                    T = p.Qe_SupplyAirTemp_low(U);
                InAirTemp_Room[d] = T;
                OutdoorSupplyFlag[d] = -1;
            } else {
                // Only the flag changes here; the temperature from the first stage stands.
                OutdoorSupplyFlag[d] = 0;
            }
        }
    }
}

} // namespace qel
