/*
 * Moves the material library between the run and its file. Writing happens only when the run has
 * changed the library; reading goes through a function installed in the data libraries, which
 * receives the file already opened. Both directions take machineNumberFormat, so numbers are read
 * by the same setting they are written with.
 */
#include "startup/material_library_file.h"

#include "common/file_refusal.h"
#include "common/helper_services.h"
#include "construction/construction_globals.h"
#include "construction/material.h"
#include "platform/paths.h"
#include "settings/adress.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/data_file_search.h"
#include "startup/data_libraries.h"

#include <memory>

namespace qel {

namespace {

std::string sessionText(int n) {
    return popt().Language().Strings(n);
}

} // namespace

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
    // Captures nothing: the library, the number format and the language are looked up at each
    // call, so no reference is held from the time of installing.
    dataLibraries().readMaterialLibrary = [](DataFile &file) {
        // Without an open stream the library stays as it is and no damage is reported here.
        if (!file.input)
            return;
        // Read into a copy, so a cut file leaves the materials as they were.
        Material &library = MaterialLib();
        Material read;
        // Each filled slot gets a MaterialSpec of its own. Sharing the library's pointers instead
        // would let the reading change the live materials before the file has proved whole.
        for (int p = Material::kFirst; p <= Material::kLast; ++p)
            if (library.hasSlot(p))
                read.setLists(p, std::make_shared<MaterialSpec>(library.Lists(p)));
        read.NrOfMaterial = library.NrOfMaterial;
        const Material::FileRead found = read.load2012(*file.input, machineNumberFormat());
        if (!found.whole()) {
            TellLibraryDamaged(file.path,
                               CountedLibraryDamage(found.outcome != Material::FileRead::Outcome::BadCount,
                                                    found.declared, found.held, sessionText));
            return;
        }
        // Copied into the entries that are there, so whoever holds one sees the library's values.
        for (int p = Material::kFirst; p <= Material::kLast; ++p)
            if (read.hasSlot(p))
                library.Lists(p) = read.Lists(p);
        // Reached only after a whole file, so the count changes together with the entries and a
        // damaged file changes neither.
        library.NrOfMaterial = read.NrOfMaterial;
    };
}

} // namespace qel
