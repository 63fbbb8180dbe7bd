#pragma once
// The sun-path component as the horizon calculation uses it: its module, found beside the program and
// loaded on first use with no registration, and the instances it makes.
#include "sunpath/solar_horizont.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace qel {

struct SolarHorizontRelease {
    void operator()(umbrit1::ISolarHorizont *p) const {
        if (p)
            p->release();
    }
};
using SolarHorizontPtr = std::unique_ptr<umbrit1::ISolarHorizont, SolarHorizontRelease>;

// A horizon's own instance of the component, made on first use and kept for the next calculation. All
// instances share the component's state, so the instance is no part of the horizon's value: a copy starts
// without one and two horizons compare equal whatever instances they hold.
class SolarHorizontRef {
public:
    SolarHorizontRef() = default;
    SolarHorizontRef(const SolarHorizontRef &) {}
    SolarHorizontRef(SolarHorizontRef &&) noexcept = default;
    SolarHorizontRef &operator=(const SolarHorizontRef &other) {
        if (this != &other)
            instance.reset();
        return *this;
    }
    SolarHorizontRef &operator=(SolarHorizontRef &&) noexcept = default;
    bool operator==(const SolarHorizontRef &) const { return true; }

    SolarHorizontPtr instance;
};

class SunPathModule {
public:
    // Told once when the module cannot be used.
    using Notify = std::function<void(const std::string &message)>;

    // The program's: beside the program, told to the user. Start-up, which holds it, defines this.
    SunPathModule();
    // folder: where the module's file lies.
    explicit SunPathModule(std::filesystem::path folder, Notify notify = {});
    SunPathModule(const SunPathModule &) = delete;
    SunPathModule &operator=(const SunPathModule &) = delete;

    // A new instance, or nullptr when the module is missing, cannot be loaded, is of another version or
    // makes no instance. The first failure is told; later calls fail at once and quietly, so one program
    // start tells it once.
    SolarHorizontPtr create();
    // Why the module cannot be used; empty while it can or before the first try.
    const std::string &failure() const { return failure_; }

private:
    void load();
    void fail(const std::string &why);

    std::filesystem::path folder_;
    Notify notify_;
    bool tried_ = false;
    bool told_ = false;
    // The module stays loaded for the rest of the process: instances may outlive this object.
    umbrit1::CreateSolarHorizontFn factory_ = nullptr;
    std::string failure_;
};

// The program's module, beside the program; defined by start-up.
SunPathModule &sunPathModule();

} // namespace qel
