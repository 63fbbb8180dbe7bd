#include "platform/qt/module_loading.h"

#include <dlfcn.h>

namespace plat {

void *openModule(const std::filesystem::path &file, std::string &why) {
    // A module already loaded is found again by dlopen itself.
    void *handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *reason = dlerror();
        why = "The program's module " + file.string() + " cannot be loaded (" +
              (reason ? reason : "unknown reason") + ").";
    }
    return handle;
}

void *moduleEntry(void *handle, const char *name) {
    return dlsym(handle, name);
}

void closeModule(void *handle) {
    dlclose(handle);
}

} // namespace plat
