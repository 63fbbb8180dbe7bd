/*
 * Loads the module of on-demand services under its fixed file name, from a given folder or the
 * program's own.
 */
#include "platform/qt/on_demand.h"

#include "platform/folders.h"
#include "platform/qt/module_loading.h"

namespace plat {

const OnDemand *onDemand(const std::filesystem::path &folder, std::string &why) {
    return loadModule<OnDemand>(folder / kOnDemandFileName, kOnDemandEntry, kOnDemandVersion, why);
}

const OnDemand *onDemand(std::string &why) {
    return onDemand(folders::programFolder(), why);
}

} // namespace plat
