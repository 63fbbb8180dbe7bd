#pragma once
// The data libraries that start-up reads: windows (U-value and solar factor by type), people (heat per
// person by activity) and authority texts, plus the hand-over of the material library and the fuel and
// heater library to their readers.
//
// Library text files: one record a line, fields separated by tabs (the authority file: items separated by
// commas, quoted items may hold commas). A line that begins with "'" is a comment and is not read, so the
// files can say where their values come from.
#include "platform/offset_array.h"
#include "startup/data_file_search.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qel {

struct WindowLibraryRecord {
    std::string Name;
    std::string UValue;      // W/m²K, as the text of the file
    std::string SolarFactor; // total solar energy transmittance g, 0..1, as the text of the file
};

struct PeopleLibraryRecord {
    std::string Name;  // activity
    std::string Value; // heat per person, W, as the text of the file (a number or a range "a-b")
};

using WindowLibraryTable = vb::OffsetArray<WindowLibraryRecord, 0, 500>;
using PeopleLibraryTable = vb::OffsetArray<PeopleLibraryRecord, 0, 100>;
// Table 1..3, row 0..100. A table holds its items followed by "-*-" and "§".
using AuthorityLibraryTable = vb::OffsetArray<vb::OffsetArray<std::string, 0, 100>, 1, 3>;

struct DataLibraryGlobals {
    WindowLibraryTable WindowLibrary{};
    PeopleLibraryTable PeopleLibrary{};
    AuthorityLibraryTable AuthorityLibrary{};
    std::int16_t MaterialLibChanged = 0;

    // The readers of the libraries that other areas own; a library without a reader is not searched.
    std::function<void(DataFile &)> readMaterialLibrary; // load2012 of the material library
    std::function<void(DataFile &)> readHeatPlantData;   // ReadData of the fuel and heater library
    // Libraries that were not read because this build has no reader for them.
    std::vector<std::string> librariesWithoutReader;
};
DataLibraryGlobals &dataLibraries();

// A library file that cannot be used as it is: too many records, a table number out of range. The
// description names the file and the line.
class LibraryReadError : public vb::RuntimeError {
public:
    // Number 9, as the original's table overrun.
    explicit LibraryReadError(const std::string &description) : vb::RuntimeError(9, description.c_str()) {}
};

// The readers. Each reads the whole file into a new table and throws LibraryReadError when the file
// cannot be used; endName is the name of the entry that ends the table.
WindowLibraryTable readWindowLibrary(plat::LineReader &file, const std::string &endName);
PeopleLibraryTable readPeopleLibrary(plat::LineReader &file);
AuthorityLibraryTable readAuthorityLibrary(plat::LineReader &file);
// The items of one authority-file line.
std::vector<std::string> authorityItems(const std::string &line);

// The loaders start-up calls, in this order. A file that cannot be used throws LibraryReadError and
// leaves its table empty (only its end entry); a missing file that the user skips leaves it as it was.
void LoadWindowLibrary();
void LoadPeopleLibrary();
void LoadAuthorityLibrary();
void LoadMaterialLibrary();
void LoadHeatPlantData();

} // namespace qel
