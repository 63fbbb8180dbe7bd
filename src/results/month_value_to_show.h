#pragma once
// The numbers of the monthly result table dialog: for 38 result rows and each energy index, the year
// value of the run, the twelve month values, and the month values normalised so that they add up to the
// year value (which the dialogs show).
#include "results/result_inputs.h"
#include "results/result_store.h"

#include <cstdint>

namespace qel {

struct MonthValueSources {
    ResultStore &store;
    const HeatSupplyEnergies &HeatSupply;
    float Qe_Totalyta;                // m²
    std::int16_t WeekdayHolidaySplit; // not 0: the holiday's month results count too
};

class MonthValueToShow_Class {
public:
    // Runs Start.
    explicit MonthValueToShow_Class(const MonthValueSources &sources);

    std::int16_t TypeVal = 0; // heat-supply selector of rows 16 to 23

    void Start(const MonthValueSources &sources);
    void SetYEARdata(const MonthValueSources &sources, int d, int selector);
    void SumAllMonths();
    void SetMONTHdata(const MonthValueSources &sources, int d, int m, int selector);
    // The year value of a row.
    float EValTotal(int row, int d) const { return raw_.at(row).at(0).at(d); }
    // The shown table: slot 0 the year, 1 to 12 the normalised months, 13 to 15 zero.
    float EVal1(int row, int slot, int d) const { return shown_.at(row).at(slot).at(d); }

private:
    // (row 0..37, slot 0..15, energy index 0..2); slots 13..15 of the raw table: the month sum, whether
    // it is above 0.00001 in size, and the spreading factor.
    FixedTable3<float, 0, 37, 0, 15, 0, 2> raw_{};
    FixedTable3<float, 0, 37, 0, 15, 0, 2> shown_{};
};

} // namespace qel
