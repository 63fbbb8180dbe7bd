#include "engine/engine_state.h"

#include <memory>
#include <utility>

namespace qel {

void startAfresh(EngineState &state) {
    const std::int16_t diagram = state.wiring.ShowDuduZuzoTemp;
    const bool running = state.driver.running.load();
    // What the windows show of the runs before, beside the new one: the comparison table and the kept
    // curves. The calculation does not read them.
    const auto comparison = state.dayTables.RunComparisonTable;
    const auto kept = std::make_unique<KeptCurves>(state.dayTables.kept);
    // The units' class cells are cleared where the runs before wrote, not made anew.
    auto unitCells = state.flow.frame.UnitClassEnergy.recycled();
    auto weekdayUnitCells = state.flow.frame.UnitClassEnergyWeekday.recycled();
    auto fit = std::move(state.monthShareFit);
    auto solar = std::move(state.solarGainsKept);
    // The flow calculation's bookings: its set-up forgets them before it books.
    auto bookings = std::move(state.flow.bookings);
    if (bookings)
        bookings->clear();
    // Cells a new state would only allocate again: the units' bookings of a day type are written whole
    // before they are read, the day-type copy clears what it does not write.
    auto booked = std::move(state.wiring.UnitBookedEnergy);
    auto powerByUse = state.dayTables.PowerByUse ? std::move(state.dayTables.PowerByUse)
                                                 : std::move(state.dayTables.PowerByUseRoom);
    const std::uint8_t written = state.dayTables.PowerByUseWritten;
    std::destroy_at(&state);
    std::construct_at(&state);
    state.monthShareFit = std::move(fit);
    state.solarGainsKept = std::move(solar);
    state.flow.bookings = std::move(bookings);
    state.wiring.UnitBookedEnergy = std::move(booked);
    state.dayTables.PowerByUseRoom = std::move(powerByUse);
    state.dayTables.PowerByUseWritten = written;
    state.flow.frame.UnitClassEnergy.adopt(std::move(unitCells));
    state.flow.frame.UnitClassEnergyWeekday.adopt(std::move(weekdayUnitCells));
    state.wiring.ShowDuduZuzoTemp = diagram;
    state.driver.running.store(running);
    state.dayTables.RunComparisonTable = comparison;
    state.dayTables.kept = *kept;
}

} // namespace qel
