#pragma once
// The program-wide state: what the original kept in globals lives here, in one object that start-up
// (or a test) creates and installs. Code reaches it through state().
#include "common/clock.h"
#include "common/prompt.h"

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace qel {

struct ProgramState {
    ProgramState() = default;
    ProgramState(const ProgramState &) = delete;
    ProgramState &operator=(const ProgramState &) = delete;
    ~ProgramState();

    // Installed by start-up (Qt) or by a test (scripted doubles); not owned.
    Prompt *prompt = nullptr;
    MessageLoop *messageLoop = nullptr;
    const Clock *clock = &systemClock();

    // The globals of one subsystem, kept in a struct of its own (SettingsGlobals, ClimateGlobals, ...).
    // Created on first use and destroyed with this state, latest first, so a fresh state means fresh globals
    // without this file knowing every subsystem.
    template <class T> T &get() {
        const std::type_index key(typeid(T));
        for (auto &m : modules_)
            if (m.type == key)
                return *static_cast<T *>(m.object.get());
        // Construct before registering: a constructor that reaches other globals may add modules itself.
        auto object = std::make_unique<T>();
        T &ref = *object;
        modules_.push_back(Module{key, Owned(object.release(), [](void *p) { delete static_cast<T *>(p); })});
        return ref;
    }

private:
    using Owned = std::unique_ptr<void, void (*)(void *)>;
    struct Module {
        std::type_index type;
        Owned object;
    };
    std::vector<Module> modules_;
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
