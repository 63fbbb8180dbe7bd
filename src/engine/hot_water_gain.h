#pragma once
// Heat from the domestic hot water (pipes, storage, use) released into the building. The year's hot-water
// energy becomes a mean power per m² of floor for every outdoor-temperature class, month and day part,
// spread by the climate file's hours when asked and available, else evenly; the hot-water model's heat
// balance says which share of it heats the building.
//
// Day parts k: 0 the whole day (8760 h a year), 1 the day (3650 h), 2 the night (5110 h). Month 0 holds
// the year: with the climate file's spread the sum of the months, with the even spread the mean power.
#include "climate/climate_tables.h"
#include "common/bounded_array.h"
#include "platform/offset_array.h"

#include <cstdint>

namespace qel {

struct Project;

// (k 0..2, month 0..12, class -100..100), W/m² of floor.
using HotWaterGainTable = BoundedArray<float, 0, 2, 0, 12, -100, 100>;

struct HotWaterGainState {
    HotWaterGainTable HotWaterPowerByClass{}; // the hot water's mean power
    HotWaterGainTable HotWaterGainByClass{};  // the part of it that heats the building
};

struct HotWaterGainInputs {
    const Project &p; // QVV.Ene (0 whole day, 1 day, 2 night), HotWaterMonthFactor, HotWaterDistOption,
                      // MonthRunMode, MonthRunFactor
    float HotWaterDayNightSplit;  // not 0: the energy is given per day part (elements 1 and 2 of QVV.Ene)
    float HeatBalance;            // %: the share of the hot-water energy released in the building
    const ClimateTables &climate; // the climate file's hours per month and class
    std::int16_t ClimateFileFlag; // 1: those hours are loaded
    // From the climate step: the effective hours of the year per day part 0..2 and class.
    const vb::OffsetArray<ByClass<float>, 0, 2> &MonthClassHours;
};

void CalcHotWaterGainByClass(const HotWaterGainInputs &in, HotWaterGainState &state);

} // namespace qel
