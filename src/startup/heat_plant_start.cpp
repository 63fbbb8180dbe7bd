/*
 * Loads the fuel and heater library into the shared heat state. The file is parsed into a separate
 * result, and only a successful result replaces the shared library, whose standard heater can then
 * be copied into the heat supply.
 */
#include "startup/heat_plant_start.h"

#include "common/helper_services.h"
#include "heatsupply/heat_services.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/data_libraries.h"
#include "startup/heat_supply_state.h"

namespace qel {

void readHeatPlantLibrary(DataFile &file) {
    heat::LibraryReadOptions options;
    options.configuredFileName = popt().GetAdress().HeatPlant().Filename;
    options.format = machineNumberFormat();
    options.decimalComma = options.format.decimalSign == ",";
    heat::LibraryReadResult read =
        heat::readLibraryFile(file.path, heat::PrimEnergyData(heat::heatGlobals().services.texts()), options);
    // Closed before the result is checked, so the file is released on the throwing path as well.
    file.close();
    if (!read)
        throw LibraryReadError(read.error + " (" + file.path.string() + ")");
    heat::PrimEnergy() = std::move(*read.library);
    if (!read.warnings.empty()) {
        std::string text;
        for (const std::string &w : read.warnings)
            text += w + "\n";
        heat::heatGlobals().services.notice(text);
    }
}

void SetDefaultHeater() {
    heat::HeatSupply().TypeNr = heat::PrimEnergy().Heaters().StandardNr;
}

} // namespace qel
