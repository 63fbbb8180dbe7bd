#pragma once
// The whole synthetic climate set: which files there are, what weather each one holds, and writing them
// under a data root.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace climgen {

struct GeneratedFile {
    std::string path; // relative to the data root, "/" as separator
    std::string sha256;
    std::uint64_t size = 0;
};

struct GenerationSummary {
    std::vector<GeneratedFile> files; // sorted by path
    std::vector<std::string> notes;   // one line per site with its own weather
};

// Generates every file from the input tables and writes it under dataRoot. Throws std::runtime_error
// when an input is unusable or a file cannot be written.
GenerationSummary generateClimateSet(const std::filesystem::path &inputs,
                                     const std::filesystem::path &dataRoot);

// The manifest text: a comment line, then "<sha256>  <size>  <path>" per file.
std::string manifestText(const std::vector<GeneratedFile> &files);

// Compares the files under dataRoot with a manifest text; returns one line per difference.
std::vector<std::string> verifyAgainstManifest(const std::filesystem::path &dataRoot,
                                               const std::string &manifest);

} // namespace climgen
