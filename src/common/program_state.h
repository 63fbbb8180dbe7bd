#pragma once
// The program-wide state: what the original kept in globals lives here, in one object that start-up
// (or a test) creates and installs. Code reaches it through state().
#include "common/clock.h"
#include "common/prompt.h"

#include <memory>

namespace qel {

struct ProgramState {
    // Installed by start-up (Qt) or by a test (scripted doubles); not owned.
    Prompt *prompt = nullptr;
    MessageLoop *messageLoop = nullptr;
    const Clock *clock = &systemClock();
};

// The installed state. Throws std::logic_error when none is installed.
ProgramState &state();
bool hasState();

// Installs a fresh state for its lifetime and puts the previous one back afterwards.
// Start-up holds one for the whole run; each test that touches the state holds its own.
class ScopedProgramState {
public:
    ScopedProgramState();
    ~ScopedProgramState();
    ScopedProgramState(const ScopedProgramState &) = delete;
    ScopedProgramState &operator=(const ScopedProgramState &) = delete;

    ProgramState &operator*() { return *state_; }
    ProgramState *operator->() { return state_.get(); }

private:
    std::unique_ptr<ProgramState> state_;
    ProgramState *previous_;
};

} // namespace qel
