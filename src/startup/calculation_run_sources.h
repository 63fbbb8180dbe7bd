#pragma once
// What the program's run reads from the open project's records besides the project model, gathered apart
// from the engine's headers (the two name some tables alike).
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qel {

struct ProgramRunSources {
    // W/K: area times U-value of the separately controlled building part.
    float ControlledAreaUA = 0;
    // The window horizon: whether a detailed one is in use, and its factors (kind 1..2, direction 0..4,
    // season 1..2), kind first.
    std::int16_t horizonEditData = 0;
    std::array<float, 2 * 5 * 2> horizonFactors{};
    std::int16_t collectorHorizonEditData = 0;
    // The heat-supply units' horizon use, in unit order.
    std::vector<std::int16_t> unitHorizonUse;

    static std::size_t horizonIndex(int kind, int direction, int season) {
        return static_cast<std::size_t>(((kind - 1) * 5 + direction) * 2 + (season - 1));
    }
};

ProgramRunSources gatherProgramRunSources();

// Writes the open project as it is now to target, for the backup copies before a run. False and the
// reason when it could not. The project's change flag stays as it was: a backup is no save.
bool writeBackupProject(const std::filesystem::path &target, std::string &error);

} // namespace qel
