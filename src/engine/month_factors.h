#pragma once
// The monthly operating periods turned into what a run uses: each part's running share relative to the
// whole building, and one operating factor per outdoor-temperature class, weighting each month by the
// share of the class's hours that falls in it. Parts: 0 whole building, 1 lighting, 2 persons,
// 3 machines, 4 solar, 5 hot water, 6 extra electricity.
#include "climate/climate_tables.h"
#include "platform/offset_array.h"

#include <cstdint>

namespace qel {

struct Project;

template <typename T> using PartMonthTable = vb::OffsetArray<vb::OffsetArray<T, 0, 12>, 0, 10>;

struct MonthFactorState {
    // (part 0..10, month 0..12): parts 1..6 relative to the whole building; month 0 their plain mean.
    PartMonthTable<float> MonthRunRelFactor{};
    // The yearly mean of MonthRunFactor (part 0..6): the run keeps it here and leaves the project's
    // periods as the user gave them.
    vb::OffsetArray<float, 0, 10> MonthRunFactorYear{};
    // (day part 0..2, part 0..6, class): hour-weighted operating factor of the whole building per class,
    // and its weights (the summed month shares of the class). Day part 0 is not used.
    vb::OffsetArray<vb::OffsetArray<ByClass<float>, 0, 6>, 0, 2> ClassRunFactor{};
    vb::OffsetArray<vb::OffsetArray<ByClass<float>, 0, 6>, 0, 2> ClassRunHours{};
    // (k 0..12, month 0..12): the month shares of all classes times the part-6 factor; month 0 the year.
    vb::OffsetArray<vb::OffsetArray<float, 0, 12>, 0, 12> MonthRunHours{};
};

// Parts 1..6: 1 - building + part per month, at most 1, and the mean of the twelve months.
void CalcMonthRunRelFactors(const Project &p, MonthFactorState &s);

// The operating factors by class from the run's monthly class shares (ClimateFileTable of the climate
// step).
void CalcMonthFactorsByClass(const Project &p, const MonthClassTable<float> &ClimateFileTable,
                             MonthFactorState &s);

// What the factors by class of a state were last worked out from (the project's MonthRunFactor of parts
// 0..6, months 1..12, and the class shares), while the state still holds what that call wrote.
struct MonthFactorsByClassKept {
    bool kept = false;
    vb::BoundedArray<float, 0, 6, 1, 12> MonthRunFactor{};
    MonthClassTable<float> ClimateFileTable{};
};
// The same, leaving the factors as they are when they were worked out from exactly these inputs (compared
// bit for bit); kept follows s: whatever else writes the factors by class of s clears kept.
void CalcMonthFactorsByClass(const Project &p, const MonthClassTable<float> &ClimateFileTable,
                             MonthFactorState &s, MonthFactorsByClassKept &kept);

} // namespace qel
