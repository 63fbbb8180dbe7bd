#pragma once
// What the main window's horizon commands work with besides the horizon itself, handed over by their
// caller: the project climate's latitude, the sun-path module, the project's change stamp, the
// recalculation and the main window's entry that removes a detailed horizon.
#include "common/required_function.h"

#include <optional>

namespace qel {

class Prompt;
class SunPathModule;

struct HorizonProgram {
    std::optional<float> latitude;            // the project climate's, degrees, when one is read
    RequiredFunction<SunPathModule &()> sunPath; // made when first needed
    RequiredFunction<void()> stamp;
    // The results are stale: one run, then the result diagrams redrawn.
    RequiredFunction<void()> recalculate;
    RequiredFunction<void(bool shown)> showRemoveEntry;
    Prompt &prompt; // asks before the detailed horizon is removed
};

} // namespace qel
