/*
 * Fetches the print module's services by file name, entry name and interface version; the shorter
 * overload supplies the program's own folder and passes why through.
 */
#include "platform/qt/print_services.h"

#include "platform/folders.h"
#include "platform/qt/module_loading.h"

namespace plat {

const PrintServices *printServices(const std::filesystem::path &folder, std::string &why) {
    return loadModule<PrintServices>(folder / kPrintModuleFileName, kPrintServicesEntry,
                                     kPrintServicesVersion, why);
}

const PrintServices *printServices(std::string &why) {
    return printServices(folders::programFolder(), why);
}

} // namespace plat
