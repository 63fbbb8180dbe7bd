/*
 * Looks for the chart module in the folder given, or in the program's own, and passes loadModule
 * the entry name and interface version.
 */
#include "platform/qt/chart_module.h"

#include "platform/folders.h"
#include "platform/qt/module_loading.h"

namespace plat {

const ChartModule *chartModule(const std::filesystem::path &folder, std::string &why) {
    return loadModule<ChartModule>(folder / kChartModuleFileName, kChartModuleEntry, kChartModuleVersion,
                                   why);
}

const ChartModule *chartModule(std::string &why) {
    return chartModule(folders::programFolder(), why);
}

} // namespace plat
