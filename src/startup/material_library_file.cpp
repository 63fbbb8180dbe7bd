#include "startup/material_library_file.h"

#include "common/helper_services.h"
#include "construction/construction_globals.h"
#include "construction/material.h"
#include "platform/paths.h"
#include "settings/adress.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/data_libraries.h"

namespace qel {

std::filesystem::path materialLibraryFile() {
    Adress &table = popt().GetAdress();
    const std::string name = table.LanguageFileName("Material II [Selected language].QEI", ".QEI");
    return std::filesystem::path(plat::toLocalPath(table.Material().Dir)) / name;
}

plat::WriteResult storeMaterialLibrary() {
    if (dataLibraries().MaterialLibChanged == 0)
        return {true, {}};
    return MaterialLib().storeTo(materialLibraryFile(), popt().Language().Strings(1277),
                                 machineNumberFormat());
}

void installMaterialLibraryReader() {
    dataLibraries().readMaterialLibrary = [](DataFile &file) {
        if (file.input)
            MaterialLib().load2012(*file.input, machineNumberFormat());
    };
}

} // namespace qel
