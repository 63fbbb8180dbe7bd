#pragma once
// What the design heating power window reads of the program's last run and starts in it, handed over by
// its opener.
#include "common/services.h"
#include "heatsupply/design_power_dialog.h"

#include <functional>

namespace qel {
struct Project;
class Language;
} // namespace qel

namespace qel::heat {

struct DesignPowerServices {
    Language &language;
    Services services;            // the numbers typed, and the question about a foreign decimal sign
    std::function<int()> dayType; // the day type shown: 2 holiday, else weekday
    // The last run's envelope UA, opaque parts plus windows and doors, W/K.
    std::function<float()> envelopeUA;
    // The design power on the last run's tables; before the first run there is nothing to calculate on.
    std::function<void(const Project &, DesignPowerData &)> calculateOnLastRun;
    // OK: the last run's balance again with the powers fixed, the building heat into the results, and the
    // results window following when it shows figures.
    std::function<void(const Project &, const AcceptedBuildingHeat &)> acceptFixedPower;
    std::function<void()> resultsStale;
    std::function<void()> stamp;
    // "Let the program calculate": a new run and the result diagrams.
    std::function<void()> recalculate;
};

} // namespace qel::heat
