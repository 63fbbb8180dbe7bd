#pragma once
// Loading one of the program's modules: the library beside the program and the services its one C entry
// gives for the program's interface version. A module once loaded stays loaded.
#include <filesystem>
#include <string>

namespace plat {

// The library's handle, or null with the reason for the user in why.
void *openModule(const std::filesystem::path &file, std::string &why);
// The entry of that name in the library, or null.
void *moduleEntry(void *handle, const char *name);
void closeModule(void *handle);

// The services of the module in file, or null with the reason for the user in why.
template <class Services>
const Services *loadModule(const std::filesystem::path &file, const char *entryName, int version,
                           std::string &why) {
    void *handle = openModule(file, why);
    if (!handle)
        return nullptr;
    using Entry = const Services *(*)(int);
    auto entry = reinterpret_cast<Entry>(moduleEntry(handle, entryName));
    const Services *services = entry ? entry(version) : nullptr;
    if (!services) {
        closeModule(handle);
        why = "The program's module " + file.string() + " belongs to another version of the program.";
    }
    return services;
}

} // namespace plat
