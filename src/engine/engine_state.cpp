#include "engine/engine_state.h"

#include <memory>

namespace qel {

void startAfresh(EngineState &state) {
    const std::int16_t diagram = state.wiring.ShowDuduZuzoTemp;
    const bool running = state.driver.running.load();
    std::destroy_at(&state);
    std::construct_at(&state);
    state.wiring.ShowDuduZuzoTemp = diagram;
    state.driver.running.store(running);
}

} // namespace qel
