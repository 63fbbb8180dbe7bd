#pragma once
// The air-side operations the flow calculation asks, per class c (c/2 °C) and day part p (1 day, 2
// night) of the current day type: flows in l/s per m² of heated floor, temperatures in °C. The run
// implements them over the air side's tables; tests give fakes. Failures are the platform's run-time
// errors.
namespace qel {

class FlowAirSideOperations {
public:
    virtual ~FlowAirSideOperations() = default;

    // The flow of day part p at outdoor temperature t.
    virtual double AirFlowAtOutdoorTemp(int p, float t) = 0;
    // The outdoor-temperature controlled flow of day part p when that control is on for the day type,
    // else the default of day part p.
    virtual double AirFlowAtOutdoorTempOrDefault(int p, float t, float default1, float default2) = 0;
    // Whether active night cooling runs at the class of outdoor temperature t (the flow calculation's
    // test).
    virtual bool NightCoolingActive(float t) = 0;
    // The factor of the design flow that holds Tlimit in day part p of class c, air leaking in at Tout.
    virtual double SolveDayPartClassTemp(int p, int c, float Tlimit, float Tout) = 0;
    // The flow ratio of day part p of class c at outdoor temperature t; supplyTemp is the class's supply
    // temperature of the day part, which the air side may change.
    virtual double CalcAirFlows(float &supplyTemp, float t, int c, int p) = 0;
    // The whole day's design flow (the air side's mode 0) asked at class c and day part p with supply air
    // at supplyTemp and outdoor temperature t; what it settles on the way (the cooling air flow and its
    // supply temperature, the fan schedule's running factors) stays in the air side's tables.
    virtual double DesignAirFlow(float supplyTemp, float t, int c, int p) = 0;
    // The supply temperature the room needs (AirStepTemp) in day part p of class c with the given flow and
    // air temperature; mode: the system type (4 for types 4 and 5).
    virtual float AirHeatStepForClass(float OutTemp, int c, int p, float flow, float airTemp, int mode) = 0;
    // The free-running supply temperature of day part p of class c for the class's flow.
    virtual float PassiveIndoorTemp(float flow, float t, int c, int p) = 0;
};

} // namespace qel
