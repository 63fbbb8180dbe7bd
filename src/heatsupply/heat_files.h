#pragma once
// The files of the heat-supply editor: a unit file (*.huu) holds a version word and one unit record, a
// unit-set file (*.hsu) a version word and a heat-supply record. Files are written atomically; reading goes
// into a copy, so a damaged file leaves the unit or the system as it was.
#include "heatsupply/primar_energi.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace qel::heat {

class PrimEnergyData;

// The version the program writes, as a long and as a float.
inline constexpr std::int32_t kHeatFileVersion = 201206;
inline constexpr float kHeatFileVersionAct = 201206.0f;

struct HeatFileResult {
    bool ok = false;
    std::string error;       // what went wrong, naming the file
    RejectedValues rejected; // a file that was read: the fields whose value was not a number (not taken)
    explicit operator bool() const { return ok; }
};

HeatFileResult saveUnitFile(const PrimärEnergiUnits &unit, const std::filesystem::path &file);
// The library gives the values that files older than the current version lack.
HeatFileResult loadUnitFile(PrimärEnergiUnits &unit, const std::filesystem::path &file,
                            const PrimEnergyData *library);

HeatFileResult saveUnitSetFile(const Primärenergi &system, const std::filesystem::path &file);
HeatFileResult loadUnitSetFile(Primärenergi &system, const std::filesystem::path &file,
                               const PrimEnergyData *library);

} // namespace qel::heat
