#pragma once
// An air side for the flow calculation's tests: fixed answers, and the calls it got.
#include "engine/flow_air_side.h"

#include <vector>

namespace qeltest {

struct FakeFlowAirSide : qel::FlowAirSideOperations {
    double flowAtOutdoor[3] = {0, 0.8, 0.4}; // by day part
    double controlledFlow[3] = {-1, -1, -1}; // -1: the default given
    bool nightCooling = false;
    double solveFactor = 0.6;
    double ratio[3] = {0, 0.7, 0.3};
    float supplyTempSet = -999; // not -999: CalcAirFlows sets the supply temperature to it
    float passive[3] = {0, 15, 16};

    struct Call {
        int p;
        float a, b;
    };
    std::vector<Call> heatSteps; // (day part, flow, air temperature)
    std::vector<int> heatStepModes;
    std::vector<Call> passiveCalls; // (day part, flow, outdoor temperature)
    std::vector<Call> calcAirFlows; // (day part, supply temperature, outdoor temperature)
    std::vector<Call> designFlows;  // (day part, supply temperature, outdoor temperature)
    std::vector<int> designClasses;
    std::vector<Call> solves; // (day part, limit, outdoor temperature)
    int nightCoolingCalls = 0;

    double AirFlowAtOutdoorTemp(int p, float) override { return flowAtOutdoor[p]; }
    double AirFlowAtOutdoorTempOrDefault(int p, float, float default1, float default2) override {
        if (controlledFlow[p] >= 0)
            return controlledFlow[p];
        return p == 1 ? default1 : default2;
    }
    bool NightCoolingActive(float) override {
        ++nightCoolingCalls;
        return nightCooling;
    }
    double SolveDayPartClassTemp(int p, int, float Tlimit, float Tout) override {
        solves.push_back({p, Tlimit, Tout});
        return solveFactor;
    }
    double CalcAirFlows(float &supplyTemp, float t, int, int p) override {
        calcAirFlows.push_back({p, supplyTemp, t});
        if (supplyTempSet != -999)
            supplyTemp = supplyTempSet;
        return ratio[p];
    }
    double DesignAirFlow(float supplyTemp, float t, int c, int p) override {
        designFlows.push_back({p, supplyTemp, t});
        designClasses.push_back(c);
        return 9.0;
    }
    float AirHeatStepForClass(float, int, int p, float flow, float airTemp, int mode) override {
        heatSteps.push_back({p, flow, airTemp});
        heatStepModes.push_back(mode);
        return 30.0f + static_cast<float>(p);
    }
    float PassiveIndoorTemp(float flow, float t, int, int p) override {
        passiveCalls.push_back({p, flow, t});
        return passive[p];
    }
};

} // namespace qeltest
