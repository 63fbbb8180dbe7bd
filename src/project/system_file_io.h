#pragma once
// Climate-control system files (*.qes) as the system dialog saves, loads and lists them. A load fills
// fresh working copies and replaces the dialog's only when the whole file read well, so a damaged or
// foreign file leaves the working set as it was; the project is never touched.
#include "common/finite_read.h"
#include "hvac/system_file_copies.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qel {

// Saves the working set (the path as the leading field, then the body) through a temporary file.
// Empty on success, else what failed.
std::string SaveSystemFile(const std::filesystem::path &file, const SystemFileCopies &ws);

// Loads a system file into the working set. Empty on success, else why the file was refused (the working
// set then is unchanged). A number that is not finite is not taken and is listed in rejected (only for a
// file that is taken).
std::string LoadSystemFileIntoWorkingSet(const std::filesystem::path &file, SystemFileCopies &ws,
                                         RejectedValues *rejected = nullptr);

// Empty when the file reads whole as a system file, else why it is refused, naming the file.
std::string SystemFileProblem(const std::filesystem::path &file);

// The names of the *.qes files directly in the folder (no subfolders), at most 257, sorted.
std::vector<std::string> SystemFileNames(const std::filesystem::path &folder);

} // namespace qel
