/*
 * Loads the sun-path library on the first create call, checks its symbols and interface version,
 * and makes instances through its factory. A failed load leaves factory_ null, so later calls
 * return nullptr without trying the file again.
 */
#include "shading/sun_path_module.h"

#include <dlfcn.h>

namespace qel {

SunPathModule::SunPathModule(std::filesystem::path folder, Notify notify)
    : folder_(std::move(folder)), notify_(std::move(notify)) {}

void SunPathModule::fail(const std::string &why) {
    failure_ = "The sun-path component " + (folder_ / umbrit1::kModuleFileName).string() + " " + why +
               ". The horizons are calculated by the program's own integration.";
    if (!told_ && notify_) {
        // Set before the call, so a create made from inside notify_ cannot tell a second time.
        told_ = true;
        notify_(failure_);
    }
}

void SunPathModule::load() {
    tried_ = true;
    const std::filesystem::path file = folder_ / umbrit1::kModuleFileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        fail("is missing");
        return;
    }
    void *handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *why = dlerror();
        fail(std::string("cannot be loaded (") + (why ? why : "unknown reason") + ")");
        return;
    }
    auto version = reinterpret_cast<umbrit1::InterfaceVersionFn>(dlsym(handle, umbrit1::kVersionSymbol));
    auto factory = reinterpret_cast<umbrit1::CreateSolarHorizontFn>(dlsym(handle, umbrit1::kFactorySymbol));
    if (!version || !factory) {
        dlclose(handle);
        fail("is not a sun-path component");
        return;
    }
    const std::int32_t found = version();
    // The version must match exactly before factory_ is kept, so create never calls a factory of
    // another interface.
    if (found != umbrit1::kInterfaceVersion) {
        dlclose(handle);
        fail("has interface version " + std::to_string(found) + ", the program needs version " +
             std::to_string(umbrit1::kInterfaceVersion));
        return;
    }
    // The handle is not closed on this path, because factory_ points into the loaded library.
    factory_ = factory;
}

SolarHorizontPtr SunPathModule::create() {
    if (!tried_)
        load();
    if (!factory_)
        return nullptr;
    umbrit1::ISolarHorizont *p = nullptr;
    const umbrit1::Status status = factory_(umbrit1::kInterfaceVersion, &p);
    if (status != umbrit1::S_OK || !p) {
        // An instance handed out along with a failing status is still released here. factory_
        // stays set, so the next create asks again.
        if (p)
            p->release();
        fail("makes no instance (status " + std::to_string(status) + ")");
        return nullptr;
    }
    return SolarHorizontPtr(p);
}

} // namespace qel
