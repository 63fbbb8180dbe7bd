#pragma once
// Schedule template files (*.bsm): the points of one schedule, exchanged through the schedule editor's
// archive menu. Binary, little-endian, no header: a string field (the template name, empty when none was
// chosen), the number of switch points as a 16-bit integer, then count + 2 points, each a 4-byte time in
// minutes after midnight followed by a 4-byte level; point 0 at midnight first, the end point at 1440 last.
#include "loads/shema.h"
#include "platform/atomic_file.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace qel {

struct ScheduleFile {
    std::string templateName;
    std::int16_t count = 0;                      // switch points, 0..99
    std::vector<std::pair<float, float>> points; // count + 2 of (time, level)
};

// Why a file could not be taken.
enum class ScheduleFileProblem {
    None,
    Unreadable, // the file cannot be opened or read, or its name field is damaged
    Truncated,  // it ends before its last point
    BadCount,   // its number of switch points lies outside 0..99
};

struct ScheduleFileRead {
    ScheduleFile file;
    ScheduleFileProblem problem = ScheduleFileProblem::None;
    std::string detail; // the reader's own description of an unreadable file
    bool ok() const { return problem == ScheduleFileProblem::None; }
};

std::string scheduleFileBytes(const std::string &templateName, const Shema &s);
// Replaces the file whole (atomically).
plat::WriteResult writeScheduleFile(const std::filesystem::path &file, const std::string &templateName,
                                    const Shema &s);
// Reads the whole file and checks it before anything is taken from it.
ScheduleFileRead readScheduleFile(const std::filesystem::path &file);
ScheduleFileRead parseScheduleFile(const std::string &bytes, const std::string &name = {});
// The file's count becomes Ntal and its points rows 0..count + 1; everything else of s stays.
void takeScheduleFile(Shema &s, const ScheduleFile &file);

} // namespace qel
