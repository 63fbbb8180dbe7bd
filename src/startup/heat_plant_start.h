#pragma once
// Start-up's part of the fuel and heater library: reading the library file that the data-file search
// found, and taking the library's standard heater into the heat supply.
#include "startup/data_file_search.h"

namespace qel {

// Reads the fuel and heater library file into the program's library. A file that cannot be read leaves
// the library as it was and throws LibraryReadError naming the file and the place; lines that were
// skipped are shown once.
void readHeatPlantLibrary(DataFile &file);
// The heat supply's standard heater becomes the library's.
void SetDefaultHeater();

} // namespace qel
