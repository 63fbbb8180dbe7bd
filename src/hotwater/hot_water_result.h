#pragma once
// What one calculation of the hot-water model gives: its working quantities, the tables the detailed
// dialog and the diagrams read, and the texts and switches of the detailed dialog's result controls.
// A control left without a value here keeps what it shows, so applying the result to the dialog is the
// whole of the dialog's side (see forms/hot_water_ii_form.h).
#include "common/canvas.h"
#include "hotwater/hot_water_surroundings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qel {

template <typename T>
using HotWaterTable3 = vb::OffsetArray<vb::OffsetArray<vb::OffsetArray<T, 0, 2>, 0, 2>, 0, 2>;
template <typename T>
using HotWaterClassTable = vb::OffsetArray<vb::OffsetArray<PerTempClass<T>, 0, 2>, 0, 2>;

// The detailed dialog's result controls, by the names the dialog gives them.
struct HotWaterControlUpdates {
    // Captions of labels.
    std::optional<std::string> DescriptionOfConsume, ShowDimPw, HeatBalanceRes, ShowAverageFlow,
        LowestPowerCaption, ShowAckTime, DurationOfMaxflowConsequence, MaxFlowConsequence, showresult;
    // Texts of boxes; a box's text reaches the model through its mirror label.
    std::optional<std::string> MaxFlow, DimPower, VolumeOfAcumulator;
    // The share boxes of an automatic share: 0 summer, 1 holiday, 2 night, in per cent.
    std::optional<std::string> DistributionOverTime[3];
    // Visibility.
    std::optional<bool> HeatBalance_LossInclVisible, DimPowerAutoVisible, DimPowerVisible,
        DurationOfMaxflowConsequenceVisible, VolumeOfAcumulatorVisible, ShowAckTimeVisible, ShowDimPwVisible,
        showresultVisible, DurationOfMaxflowDescriptionVisible, DurationOfMaxflowVisible,
        DurationOfMaxflowSortVisible;
    std::optional<RgbColor> DurationOfMaxflowBackColor, DurationOfMaxflowForeColor;
    std::optional<std::int16_t> DimPowerAutoValue;
};

struct HotWaterResult {
    // ---- Working quantities of the last calculation
    double Tc = 0;         // mean cold-water temperature, °C
    double dT = 0;         // temperature rise from cold to hot water, K
    double kJPerLitre = 0; // heat to warm one litre by dT, kJ (4.181 kJ per litre and kelvin)
    double k = 0;          // heat per m³ of hot water, kWh/m³ (kJPerLitre / 3.6)
    double r = 1E10;       // m³ of hot water per kWh, 1 / k
    double Q = 0;          // heat the hot water gives to the building, kW
    double Ls = 0;         // standing loss of the year, kWh
    double E = 0;          // yearly hot-water energy, kWh
    double V = 0;          // yearly hot-water volume, m³
    double Pmin = 0;       // lowest possible heater power, kW
    double Fmax = 0;       // maximum flow, l/s
    double Pmax = 0;       // power at the maximum flow, kW
    double D = 0;          // duration of the maximum flow, s
    double Fmean = 0;      // mean flow, l/h
    double Fmean_s = 0;    // mean flow, l/s
    double Vday = 0;       // hot water of a mean day, litres
    double Fmin = 0;       // flow outside the maximum-flow period of a mean day, l/s
    double R = 0;          // recovery time of the store, s (kept when the lowest power is about 0)
    double Tmean = 0, Tmaxf = 0, Tminf = 0; // time the store lasts at mean, maximum and minimum flow, s
    double Vd = 0;                          // volume drawn during the maximum flow, litres
    double P = 0;                           // design power of the heater, kW
    double M = 0;                           // the heater's running minutes per hour

    // ---- Tables
    // (day type 0..2, day part 0..2, class): hot-water power per m², W/m², and the hours weighting it.
    HotWaterClassTable<float> HeatToHouse{};
    HotWaterClassTable<float> RunTime{};
    // Element (0, 0): the year's hot-water energy with the standing loss, kWh.
    vb::OffsetArray<vb::OffsetArray<float, 0, 2>, 0, 2> HotWaterEnergy{};
    // (level 0 year, 1 week, 2 day; part 0, 1): the time share of each part.
    vb::OffsetArray<vb::OffsetArray<float, 0, 1>, 0, 2> PartShares{};
    // (year part, week part, day part): share of the use, weighted share, share in %, use per time.
    HotWaterTable3<float> DistrubFactors{}, DistrubFactorsC{}, DistrubFactorsShow{}, PartOfFactors{};
    HotWaterTable3<float> DistrubEnergyShow{}; // DistrubFactorsC as kWh per m²
    // Largest entries over the parts that each combination of the day and week switches shows.
    vb::OffsetArray<float, 0, 3> DistrubFactorsMax{}, DistrubFactorsCMax{}, DistrubFactorsShowMax{},
        DistrubEnergyShowMax{};
    // a0, a1, a3, a4: the shares the lowest possible power is formed from.
    float LowestPowerShares[4] = {0, 0, 0, 0};

    // ---- The detailed dialog
    HotWaterControlUpdates controls;
    // The standing loss exceeds the consumption it is taken from (the user is warned).
    bool lossExceedsConsumption = false;
    // What could not be calculated, in plain words; the values concerned are 0.
    std::vector<std::string> problems;
};

} // namespace qel
