#pragma once
// The tables of the program's last run as the indoor-temperature views read them: only after a run that
// completed, since a failed one may have left them half written.
#include "common/required_function.h"
#include "common/services.h"
#include "engine/indoor_temp_duration.h"
#include "engine/indoor_temp_views.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qel {

class ProgramSettings;
struct Project;
class WindowDesktop;

// What the duration windows show and keep: the settings' levels, the project's day-type split, and the
// duration tables of the last run, nothing when no run completed; the services read the typed levels and
// give the figures' decimal sign.
struct IndoorTempSources {
    Services services;
    ProgramSettings &settings;
    const Project &project;
    RequiredFunction<std::optional<DurationTables>()> tables;
    WindowDesktop &desktop; // the main window the windows stand centred on
};

} // namespace qel
