#pragma once
// What one calculation run keeps while it works: the day type and day part being calculated, the heat
// supply's run tables, the working climate and the result store. A calculation is handed its own, so that
// batch runs and parametric studies can run several projects at once, one run context each; the program's
// own run (the one its windows show) is one of them.
#include "climate/working_climate.h"
#include "heatsupply/heat_run.h"
#include "results/result_store.h"

#include <cstdint>
#include <memory>

namespace qel {

struct RunTableContext {
    RunTableContext() = default;
    RunTableContext(const RunTableContext &) = delete;
    RunTableContext &operator=(const RunTableContext &) = delete;

    // The day type being calculated: 1 weekday, 2 holiday (0 in the program's run until the settings set it).
    std::int16_t USERDAY_I = 0;
    std::int16_t Pv_DayPart = 0; // the part of the day being calculated
    heat::HeatRun heat;
    WorkingClimate Work{};
    // Resultat and ResultSum with the monthly sets. Made by whoever starts the run (start-up names them
    // from the language texts), so it can be made again.
    std::unique_ptr<ResultStore> results;
    // The run's tables the result steps read and write (they carry their own copy of the day type).
    RunTableInputs tables;
};

} // namespace qel
