#pragma once
// The fuel and heater library: fuel sorts, fuels (energy content, price, CO2), heater types (fuel, COP set,
// system-temperature set, efficiency, services), unit types, COP data sets and system-temperature data
// sets, read from a comma-separated text file with section keywords, and the standard unit that a new heat
// supply starts from.
#include "heatsupply/prim_energy_data_unit_block.h"
#include "heatsupply/primar_energi_units.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qel::heat {

class PrimEnergyData {
public:
    PrimEnergyData() = default;
    // The standard unit gets its parameter texts from texts.
    explicit PrimEnergyData(const HeatTextSource &texts) : stdUnit_(texts) {}

    PrimEnergyDataUnitBlock &Sorts() { return sorts_; }
    PrimEnergyDataUnitBlock &Fuels() { return fuels_; }
    PrimEnergyDataUnitBlock &Heaters() { return heaters_; }
    PrimEnergyDataUnitBlock &Types() { return types_; }
    PrimEnergyDataUnitBlock &COPs() { return cops_; }
    PrimEnergyDataUnitBlock &SysTemps() { return sysTemps_; }
    const PrimEnergyDataUnitBlock &Sorts() const { return sorts_; }
    const PrimEnergyDataUnitBlock &Fuels() const { return fuels_; }
    const PrimEnergyDataUnitBlock &Heaters() const { return heaters_; }
    const PrimEnergyDataUnitBlock &Types() const { return types_; }
    const PrimEnergyDataUnitBlock &COPs() const { return cops_; }
    const PrimEnergyDataUnitBlock &SysTemps() const { return sysTemps_; }

    PrimärEnergiUnits &StdUnit() { return stdUnit_; }
    const PrimärEnergiUnits &StdUnit() const { return stdUnit_; }
    void StdUnit(const PrimärEnergiUnits &unit) { stdUnit_ = unit; }

    // Names of the fuels up to the menu level (1 the short list, 2 the complete list); "NoData" alone when
    // the fuel block is empty.
    std::vector<std::string> Lista_Fuel(int level) const;

    // FuelsCO2 of fuel item n, or nothing when the item is missing or its text is out of range.
    std::optional<float> fuelCO2(int n) const;

private:
    PrimEnergyDataUnitBlock sorts_, fuels_, heaters_, types_, cops_, sysTemps_;
    PrimärEnergiUnits stdUnit_;
};

// How a library file is read.
struct LibraryReadOptions {
    // The library file name as configured (brackets not replaced), for the messages about wrong indices.
    std::string configuredFileName;
    // The machine writes numbers with a decimal comma: "." in fields 2 onwards becomes ",".
    bool decimalComma = false;
    // The machine's number format, in which the index and flag fields are read.
    NumberFormat format;
};

struct LibraryReadResult {
    // Empty when the file could not be read to its end; the caller's library is then to be left as it was.
    std::unique_ptr<PrimEnergyData> library;
    // Why the file could not be read: "Error when loading data about prim energy" and the place.
    std::string error;
    // Lines that were skipped or not understood; show them once after the reading.
    std::vector<std::string> warnings;
    explicit operator bool() const { return library != nullptr; }
};

// Reads a library file into a copy of base (a file adds to the blocks it has headers for and leaves the
// others as base has them). Start-up passes a new, empty library.
LibraryReadResult readLibraryFile(const std::filesystem::path &file, const PrimEnergyData &base,
                                  const LibraryReadOptions &options = {});
// The same from text already in memory (Windows-1252 bytes); name appears in messages.
LibraryReadResult readLibraryText(const std::string &bytes, const PrimEnergyData &base,
                                  const LibraryReadOptions &options, const std::string &name = {});

// The reader's field splitting: at most 52 fields, double quotes keep commas. fields[n] is field n; every
// field up to 52 exists (empty when the line has fewer). Returns the number of fields, or -1 when the line
// holds more than 52.
int SplitDataLine(const std::string &line, SplitLine &fields);

} // namespace qel::heat
