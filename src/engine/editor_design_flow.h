#pragma once
// The design air flow the air-handling editor shows while the user types a supply-air temperature: the
// estimate of design_flow_estimate.h over the tables the last run left, with the day type's system type,
// highest flow and typed highest indoor temperature as the editor holds them. It reads the last run and
// writes nothing of it: the envelope and loss factors it refreshes, and the fan schedule's running
// factors, are its own copies. Flows in l/s per m² of heated floor area, temperatures in °C.
#include "engine/air_flow_calc.h"

#include <cstdint>
#include <optional>

namespace qel {

struct ClimateStepState;
struct EngineState;
struct RunInputs;

// The day type's air settings as the editor's copy holds them.
struct EditedAirDayType {
    std::int16_t dayType = 1;
    std::int16_t systemType = 1;
    float highestFlow = 0;           // the full flow, l/s m²
    double typedMaxIndoorTemp = 999; // as typed on the system-selection form; above 100: no limit
};

// The climate's extremes as the design flow reads them.
DesignClimate DesignClimateOf(const ClimateStepState &k);

// The estimate at the climate's highest class by day; nullopt when the call ended before it found a flow.
// `lastRun` must hold a completed run of in.project.
std::optional<float> EditedDesignAirFlow(const RunInputs &in, const EngineState &lastRun,
                                         const EditedAirDayType &edited, float supplyTemp);

} // namespace qel
