/*
 * Closes a class and day part in two steps, with the envelope breakdown run between them. The
 * first adds the radiator power, splits the ventilation heat by direction and returns the
 * temperature differences and leakage coefficient the breakdown needs. The second reads the powers
 * then held in the shared state and writes the signed balance parts, so it must come last.
 */
#include "engine/building_heat_balance.h"

#include "engine/checked_math.h"
#include "results/air_heat_flow.h"

namespace qel {

EnvelopeDrive RadiatorAndVentilation(const HeatBalanceInputs &in, const CoilTables &tables,
                                     DayPartFlowValues &locals, HeatBalanceState &state,
                                     ResultatClass &Resultat) {
    const int d = in.d, c = in.c;
    // The run's radiator energy so far, assigned from its two parts.
    Resultat.HeatRad().setEne(
        d, checked(static_cast<double>(Resultat.BuildingHeat().Ene(d)) + Resultat.SecHeat().Ene(d)));
    // kW: with the secondary heat already there, the radiator power of the day part.
    float &radiator = locals.DayPartHeat(d, 1);
    // Adds to the stored value instead of assigning it, so a second call for the same class and
    // day part would count the building heat twice.
    radiator =
        single(radiator + static_cast<double>(in.Qe_Totalyta) * tables.HeatPowerByClass(2, d, c) / 1000);

    // Both directions are written in either branch because the envelope state outlives the class;
    // otherwise the previous class's value would stay in the balance. Equal temperatures give no
    // flow either way.
    const double dv = static_cast<double>(in.ReturnTemp_3) - in.OutdoorTemp;
    auto &vent = state.envelope.VentPower;
    if (dv > 0) {
        vent(1, d) = single(dv * in.Q * kAirHeatPerFlow / 1000);
        vent(2, d) = 0;
    } else {
        vent(1, d) = 0;
        vent(2, d) = single(-dv * in.Q * kAirHeatPerFlow / 1000);
    }

    EnvelopeDrive drive;
    drive.K = AirHeatFlowBySqrtDT(d, in.ReturnTemp_Room, in.OutdoorTemp, in.U, in.project);
    drive.Ta = single(static_cast<double>(in.ReturnTemp_Room) - in.OutdoorTemp);
    // Dividing by 2.0 keeps the half degrees of odd classes: class -9 is -4.5 °C, so a room at 21
    // °C gives 25.5 K.
    drive.Tb = single(static_cast<double>(in.ReturnTemp_Room) - c / 2.0);
    return drive;
}

void WriteHeatBalance(const HeatBalanceInputs &in, const CoilTables &tables, const DayPartFlowValues &locals,
                      const InternalGainPowers &gains, HeatBalanceState &state) {
    const int d = in.d, c = in.c;
    const EnvelopePowers &e = state.envelope;
    // Running sum of the parts as stored, rounded to single at each step.
    float BalanceRest = 0;
    const auto source = [&](int k, double value) {
        const float v = single(value);
        state.TempClassPartEnergy(d, k, c) = v;
        BalanceRest = single(static_cast<double>(BalanceRest) + v);
    };
    // Heat entering minus heat leaving.
    const auto flow = [&](int k, float leaving, float entering) {
        state.TempClassPartEnergy(d, k, c) = single(static_cast<double>(entering) - leaving);
        BalanceRest = single(static_cast<double>(BalanceRest) - leaving + entering);
    };

    source(1, static_cast<double>(tables.HeatPowerByClass(2, d, c)) + tables.HeatPowerByClass(1, d, c));
    source(2, tables.HeatPowerByClass(0, d, c));
    source(3, gains.SolarPower[d]);
    source(4, gains.PersonPower[d]);
    source(5, gains.FanPower[d]);
    source(6, gains.AuxPower[d]);
    source(7, gains.LightPower[d]);
    source(8, -locals.CoilCoolPower[d]);
    source(9, -in.WaterCoolPower);
    source(10, -in.FreeCoolPower);
    // Facades, windows, doors, roof, base slab.
    constexpr int kEnvelopeSurfaces[] = {6, 11, 16, 24, 1};
    // The position in the list sets the part number: facades go to 11, the base slab to 15.
    for (int i = 0; i < 5; ++i)
        flow(11 + i, e.TransmissionPower(1, d, kEnvelopeSurfaces[i]),
             e.TransmissionPower(2, d, kEnvelopeSurfaces[i]));
    flow(16, e.VentPower(1, d), e.VentPower(2, d));
    flow(17, e.LeakagePower(1, d), e.LeakagePower(2, d));
    // Must follow all other parts. Sources of 30 and a net loss of 12 leave 18, stored as -18.
    state.TempClassPartEnergy(d, 18, c) = -BalanceRest;
}

} // namespace qel
