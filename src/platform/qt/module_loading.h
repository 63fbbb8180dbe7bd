#pragma once
// A module beside the program: loaded with dlopen, never unloaded, its services given by one C entry that
// takes the interface version the program was built with.
#include <filesystem>
#include <string>

namespace plat {

// The module's handle; null with the reason for the user in why.
void *openModule(const std::filesystem::path &file, std::string &why);
void *moduleEntry(void *handle, const char *entry);
// For a module that gave nothing: closed, and why names it as of another version.
void refuseModule(void *handle, const std::filesystem::path &file, std::string &why);

// The services of the module file, or null with the reason for the user in why.
template <class Services>
const Services *loadModule(const std::filesystem::path &file, const char *entry, int version,
                           std::string &why) {
    void *handle = openModule(file, why);
    if (!handle)
        return nullptr;
    auto serve = reinterpret_cast<const Services *(*)(int)>(moduleEntry(handle, entry));
    const Services *services = serve ? serve(version) : nullptr;
    if (!services)
        refuseModule(handle, file, why);
    return services;
}

} // namespace plat
