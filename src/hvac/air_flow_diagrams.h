#pragma once
// The editor's air-flow diagram (the unit's flow over one day, in percent of the largest flow) and its
// fan-power diagram (the fans' power per floor area over the flow, by the part-load law of the SFP),
// as plots for the window to replay. Flows in l/s m², SFP in kW/(m³/s), power in W/m².
#include "hvac/plot_data.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

struct AirFlowDiagramInputs {
    double maxFlow = 0;      // invalueMaxFlow
    double minFlow = 0;      // invalueMinFlow
    double hygieneDay = 0;   // invalueHygDay(0)
    double hygieneNight = 0; // invalueHygNight(0)
    double percentBase = 0;  // PercentBaseFlow: 0 draws nothing
    std::int16_t systemType = 1;
    bool nightFan = false, activeNightCooling = false, twoSpeed = false, nightOnlyLowFlow = false;
};

// FanPic_Click. x is the hour × 10 (0..240), y the flow in percent (0..100).
Plot AirFlowDiagram(const AirFlowDiagramInputs &in);

// The share of the fan power at flow share x: Z + (1 − Z) x^N.
double FanPowerShare(double zeroFlowShare, double exponent, double x);

struct FanPowerDiagramInputs {
    double sfp = 0;                      // at the maximum flow
    double zeroFlowShare = 0;            // Z, 0..1
    double exponent = 0;                 // N
    std::array<double, 3> flows{};       // SfpPanelFlows: maximum, hygiene day, hygiene night
    std::array<bool, 2> ownHygieneSfp{}; // an own SFP given for the day / night hygiene flow
    std::array<double, 2> hygieneSfp{};
    std::string flowCaption; // selflowfrcap(1)
};

struct FanPowerDiagram {
    Plot plot;
    bool cleared = false; // the picture was cleared (also when nothing could be drawn after it)
    // SFPSpechelp_M(0..3): SFP at 50, 25 and 10 % flow and at zero flow, "0.0"; unset when not reached.
    std::array<std::string, 4> sfpAtShares{};
    bool sharesSet = false;
};

// DrawFanel.
FanPowerDiagram DrawFanPowerDiagram(const FanPowerDiagramInputs &in, const NumberFormat &format);

} // namespace qel
