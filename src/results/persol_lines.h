#pragma once
// The six lines of the person and solar loads window: yearly solar and person heat per m² for the day
// part, the night part and their total, in kWh/m².
#include "common/number_locale.h"

#include <array>
#include <string>

namespace qel {

struct PersolInputs {
    // PersolData's yearly energies, Wh/m², by day type (0 weekday, 1 holiday) and day part (0 day, 1 night).
    std::array<std::array<float, 2>, 2> solar{};
    std::array<std::array<float, 2>, 2> person{};
    // The switches that make the run compute both day types (users, air system); hot water does not count.
    bool userSplit = false;
    bool airSplit = false;
    int currentDayType = 1; // USERDAY_I
    // The day types the last run computed (weekday, holiday): cells of others are stale and not shown.
    std::array<bool, 2> computed{true, false};
};

// Tr(0..5): solar day, night, total; person day, night, total. A line whose day type the last run did
// not compute shows "-" in place of the figure.
std::array<std::string, 6> PersolLines(const PersolInputs &in, const NumberFormat &format = {});

} // namespace qel
