#pragma once
// The drawing file: the drawing block alone, from the first byte.
#include "construction/qel_arch_file.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qel::drawing {

struct DrawingFileResult {
    bool ok = false;
    std::string error;                // why the file was not written or not taken, empty on success
    std::vector<std::string> notices; // what a successful read met (records cut short and the like)
};

// Writes the drawing to path atomically; a failed write leaves any old file as it was.
DrawingFileResult SaveDrawingFile(const std::filesystem::path &path, QELArchFile &d);

// Reads the drawing file into a fresh drawing and puts it in place of d only when the whole block was read.
// A missing, damaged or foreign file leaves d as it was and says why.
DrawingFileResult OpenDrawingFile(const std::filesystem::path &path, QELArchFile &d);

} // namespace qel::drawing
