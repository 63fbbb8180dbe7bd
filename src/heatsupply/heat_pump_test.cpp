/*
 * Runs the heat-pump test in two parts on one scratch unit. First the COP at five fixed outdoor
 * temperatures gives the upper table, output beside peak demand. Then classLoop goes over the
 * run's classes four times, once for each service alone and once with the entered priorities, and
 * adds up energies in Z. The passes share the unit, so its priorities and Connect must be set
 * before each one.
 */
#include "heatsupply/heat_pump_test.h"

#include "heatsupply/primar_energi_units.h"
#include "heatsupply/priority_page.h"

namespace qel::heat {

float testCompressorPower(float limitedPower, float copAtLimit, int inputOption) {
    if (inputOption == 0)
        return limitedPower;
    // 9 kW of heat at a COP of 3 gives 3 kW; the 1e-12 keeps a COP of 0 from dividing by zero.
    if (inputOption == 1)
        return static_cast<float>(limitedPower / (copAtLimit + 1e-12));
    return 0.0f;
}

namespace {

// One pass over the classes; service 0 is the entered-priority run.
void classLoop(PrimärEnergiUnits &unit, int service, const HeatPumpTestDemand &demand, HeatRun &run,
               HeatPumpTestResult &r) {
    for (int c = demand.classMin; c <= demand.classMax; ++c) {
        float total = 0.0f;
        for (int s = 1; s <= 3; ++s)
            for (int d = 1; d <= 2; ++d)
                total += demand.heat(d, s, c);
        // A class without demand in either day part is left out of the sums and of
        // classesCalculated.
        if (total == 0.0f)
            continue;
        PowerTable D, P, E;
        for (int d = 1; d <= 2; ++d) {
            const float hours = run.in.MonthClassHours(d, c);
            for (int s = 1; s <= 3; ++s) {
                D(d, s) = demand.heat(d, s, c);
                if (service == 0)
                    r.Z[s][4] += hours * D(d, s);
                else if (s == service)
                    r.Z[s][3] += hours * D(d, s);
            }
        }
        // Set anew for each class, so nothing carries over from the class before.
        float carry = 1.0f;
        unit.CalcForTemp(run, c, D, P, E, carry);
        ++r.classesCalculated;
        for (int d = 1; d <= 2; ++d) {
            const float hours = run.in.MonthClassHours(d, c);
            // A single-service pass books only its own service's production; electricity is summed
            // in the entered-priority pass alone.
            if (service != 0) {
                r.Z[service][1] += hours * P(d, service);
                continue;
            }
            for (int s = 1; s <= 3; ++s) {
                r.Z[s][5] += hours * P(d, s);
                r.Z[s][2] += hours * E(d, s);
            }
        }
    }
}

} // namespace

HeatPumpTestResult HeatPumpTest(PrimärEnergiUnits &unit, const PrimärEnergiUnits &edited, int workMode,
                                const HeatPumpTestDemand &demand, HeatRun &run) {
    HeatPumpTestResult r;
    unit.Heater_TypeNr = 2;
    unit.Limited = 1;
    unit.Right();

    // Each COP goes with the demand of its own service.
    for (int row = 0; row < 5; ++row) {
        const int t = HeatPumpTestResult::kRowTemps[static_cast<size_t>(row)];
        unit.CalcHeatPumpCOP(static_cast<float>(t));
        for (int s = 1; s <= 3; ++s) {
            r.output[row][s] = unit.LimitedPowerTemp * unit.ResultingCOP(s);
            // Classes are half degrees, so -20 °C reads class -40.
            r.peakDemand[row][s] = MaxOf(demand.heat(1, s, 2 * t), demand.heat(2, s, 2 * t));
        }
    }

    unit.Efficiency = 1.0f;
    // Clears every level first, since the loop below sets level 1 only.
    for (int l = 1; l <= 3; ++l)
        for (int s = 1; s <= 3; ++s)
            unit.Prior(l, s, 0);
    unit.Connect = 1;
    for (int service = 1; service <= 3; ++service) {
        for (int s = 1; s <= 3; ++s)
            unit.Prior(1, s, s == service ? 1 : 0);
        classLoop(unit, service, demand, run, r);
    }

    for (int l = 1; l <= 3; ++l)
        for (int s = 1; s <= 3; ++s)
            unit.Prior(l, s, edited.Prior(l, s));
    // Without a chosen work mode, Connect stays 1 from the single-service passes.
    if (workMode >= 0)
        unit.Connect = connectOfWorkMode(workMode);
    classLoop(unit, 0, demand, run, r);
    return r;
}

} // namespace qel::heat
