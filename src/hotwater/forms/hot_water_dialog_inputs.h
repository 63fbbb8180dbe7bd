#pragma once
// What the hot-water dialogs take of the program, handed down by the command that opens them.
#include <functional>
#include <string>

namespace qel {

class HotWaterHost;
struct HotWaterClimateTables;
class Language;

struct HotWaterDialogInputs {
    // The texts; the simple dialog adds its own where the table has none.
    Language *language = nullptr;
    // The unit's year text (", år").
    std::string yearText;
    // The results shown no longer match the project: refreshed on the next showing.
    std::function<void()> markResultsStale;
    // The calculation after OK, started from the dialog named; the main window's pointer is normal after it.
    std::function<void(const std::string &startedFrom)> runCalculation;
    // The project side, which copies the weekday tables to the holidays when the days are split.
    std::function<HotWaterHost &()> host;
    // The outdoor-temperature classes the model reads, as they stand when asked: the last run's or the
    // climate's in use.
    std::function<const HotWaterClimateTables &()> climate;
    // The main window's mouse pointer back to normal, as the help box does when it is closed.
    std::function<void()> normalPointer;
};

} // namespace qel
