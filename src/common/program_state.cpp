#include "common/program_state.h"

#include <stdexcept>

namespace qel {

namespace {
// The anchor of the one accessor; everything else hangs off the object it points to.
ProgramState *g_current = nullptr;
} // namespace

ProgramState::~ProgramState() {
    // Later modules may refer to earlier ones: take them down in reverse order of creation.
    while (!modules_.empty())
        modules_.pop_back();
}

ProgramState &state() {
    if (!g_current)
        throw std::logic_error("no program state installed");
    return *g_current;
}

bool hasState() {
    return g_current != nullptr;
}

ScopedProgramState::ScopedProgramState() : state_(std::make_unique<ProgramState>()), previous_(g_current) {
    g_current = state_.get();
}

ScopedProgramState::~ScopedProgramState() {
    g_current = previous_;
}

} // namespace qel
