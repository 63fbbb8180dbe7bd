#include "platform/qt/on_demand.h"

#include "platform/folders.h"

#include <dlfcn.h>

namespace plat {

const OnDemand *onDemand(const std::filesystem::path &folder, std::string &why) {
    // A module already loaded is found again by dlopen itself; it is never unloaded.
    const std::string file = (folder / kOnDemandFileName).string();
    void *handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *reason = dlerror();
        why = "The program's module " + file + " cannot be loaded (" + (reason ? reason : "unknown reason") + ").";
        return nullptr;
    }
    auto entry = reinterpret_cast<OnDemandEntry>(dlsym(handle, kOnDemandEntry));
    const OnDemand *services = entry ? entry(kOnDemandVersion) : nullptr;
    if (!services) {
        dlclose(handle);
        why = "The program's module " + file + " belongs to another version of the program.";
    }
    return services;
}

const OnDemand *onDemand(std::string &why) {
    return onDemand(folders::programFolder(), why);
}

} // namespace plat
