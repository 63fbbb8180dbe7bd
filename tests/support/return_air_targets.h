#pragma once
// The return-air calculator's targets when no editor, system dialog or project is to be told: each answers
// that nothing is open and takes what it is given without keeping it.
#include "hvac/forms/calc_return_air.h"

#include <string>

namespace qeltest {

inline qel::ReturnAirTargets returnAirTargetsNowhere() {
    return {.editorOpen = [] { return false; },
            .setEditorBox = [](const std::string &) {},
            .systemDialogOpen = [] { return false; },
            .systemDialogSplit = [] { return false; },
            .systemDialogDayType = [] { return 1; },
            .setSystemDialog = [](int, float) {},
            .setProject = [](int, float) {},
            .projectChanged = [] {}};
}

} // namespace qeltest
