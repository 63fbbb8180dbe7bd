/*
 * Estimates the design flow for one edited day type from the tables a finished run left, without a
 * new run. EditedDesignAirFlow copies the envelope and loss factors, lays the estimate's tables
 * over those copies and gives AutoDesignAirFlow a hook that refreshes them before they are read.
 */
#include "engine/editor_design_flow.h"

#include "engine/design_flow_estimate.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "project/project_model.h"

namespace qel {

DesignClimate DesignClimateOf(const ClimateStepState &k) {
    DesignClimate climate;
    // Class indices are half degrees, so a lowest temperature of -18.5 °C gives -37.
    climate.ClimateMinClassIndex = vb::CInt(2.0 * k.ClimateMinTempClass[0]);
    climate.ClimateMaxClassIndex = vb::CInt(2.0 * k.ClimateMaxTempClass[0]);
    for (int j = 1; j <= 2; ++j) {
        climate.ClimateMaxTempDayPart[j] = k.ClimateMaxTempDayPart[j];
        climate.ClimateMinTempDayPart[j] = k.ClimateMinTempDayPart[j];
        climate.TempClassMax[j] = k.TempClassMax[j];
        climate.TempClassMin[j] = k.TempClassMin[j];
    }
    climate.ClimateMaxTempClass = k.ClimateMaxTempClass[0];
    return climate;
}

std::optional<float> EditedDesignAirFlow(const RunInputs &in, const EngineState &lastRun,
                                         const EditedAirDayType &edited, float supplyTemp) {
    const EngineState &s = lastRun;
    const Project &p = in.project;
    const std::int16_t U = edited.dayType;
    // A state without a result project has no run to estimate from, and the hook below
    // dereferences this pointer.
    if (s.wiring.resultProject == nullptr)
        return std::nullopt;
    DesignFlowSettings settings = DesignFlowSettingsFor(p, U, edited.highestFlow);
    // Set after the project's settings are taken, so the system type being edited replaces the
    // stored one.
    settings.Qe_Systemval = edited.systemType;
    const DesignClimate climate = DesignClimateOf(s.climate);
    // The refresh works on copies, so the windows keep showing the run's own tables.
    EnvelopeSums envelope = s.envelope;
    ClassLossFactorState loss = s.lossFactor;
    const DesignFlowTables tables{s.runArrays.Lv_InDoorTemp_Max,
                                  envelope.UAByDirection,
                                  loss.LossFactorByClass,
                                  s.baseTemps.IndoorTempByClass,
                                  s.baseTemps.BaseTempAtMaxClass,
                                  s.gains.SolarLoadByTempClass,
                                  s.gains.InternalGainPower,
                                  s.tables.InAirTemp_Room,
                                  s.wiring.air.FlowCalcAirTempByClass,
                                  climate};
    // Only the refresh hook is set, so the estimate takes the controlled area to be at the indoor
    // limit, where it adds no loss, and skips the supply-air step.
    DesignFlowHooks hooks;
    hooks.RefreshEnvelope = [&](std::int16_t c) {
        // The UA sums come first because the loss factors are worked out from them. The captures
        // refer to locals, so the hook must not outlive this call.
        CalcBuildingUA(p, in.UmData, in.study, envelope);
        const ClassLossFactorInputs inputs{envelope.UAByDirection,
                                           p.Qe_Totalyta,
                                           U,
                                           *s.wiring.resultProject,
                                           s.runArrays.Lv_InDoorTemp_Min,
                                           s.runArrays.Lv_InDoorTemp_Max};
        ClassLossFactorStep(inputs, loss, s.driver.CaseIndoorTempPair, 0, c);
    };
    // The supply-air tables and the fan schedule's running factors are the run's: the flow shown does
    // not depend on them, and the estimate leaves them as the run set them.
    AirFlowCalcState factors;
    // Passes the highest class of the last run's climate, not one from the editor, and day part 1.
    return AutoDesignAirFlow(U, supplyTemp, s.climate.TempClassMax[0], 1, edited.typedMaxIndoorTemp, settings,
                             tables, hooks, FanScheduleRef{}, factors);
}

} // namespace qel
