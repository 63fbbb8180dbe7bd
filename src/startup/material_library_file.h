#pragma once
// The material library's file at start and exit: where it lives, its reading at start and its writing at
// exit.
#include "platform/atomic_file.h"

#include <filesystem>

namespace qel {

// The file the library is written to and read from at the next start: "Material II [<language>].QEI" in
// the material folder of the folder table.
std::filesystem::path materialLibraryFile();

// Writes the run's library when MaterialLibChanged is set, under materialLibraryFile(), with language
// text 1277 as its title and the user's decimal sign. Returns the write's result (success when nothing
// had to be written).
plat::WriteResult storeMaterialLibrary();

// Start-up hands the open library file to the run's library through this (the data-library loader's
// readMaterialLibrary). Install once after the settings object exists.
void installMaterialLibraryReader();

} // namespace qel
