#pragma once
// The body of a climate-control system file (*.qes, binary): both day types' air-handling settings, read
// into the system dialog's working copies (and a few project variables the dialog sets directly); and
// the same file read as a design-building module straight into the project.
#include "common/finite_read.h"
#include "hvac/system_file_copies.h"
#include "platform/binary_io.h"
#include "project/project_model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qel {

// The marker every system file body of today carries.
inline constexpr float kSystemFileMarker = 1.4f;

// Reads the body (the leading string field already read). setSplitBox not 0 puts field 2 into the
// weekday/holiday check box. The end of the data yields zeros; a schedule record cut short throws.
// Returns the version markers in the order read. A number that is not finite is not taken (the field keeps
// its value) and is listed in rejected under the field's name.
std::vector<float> ReadSystemFileBody(plat::BinaryReader &in, std::int16_t setSplitBox,
                                      SystemFileCopies &copies, Project &p,
                                      RejectedValues *rejected = nullptr);

// Writes the body in the reader's layout: every pair as the weekday, then the holiday, whether or not the
// holiday has a fan schedule of its own.
void WriteSystemFileBody(plat::BinaryWriter &out, const SystemFileCopies &copies);

// Opens the file, drops its leading string field, reads the body and closes it.
void LoadSystemFile(const std::string &path, SystemFileCopies &copies, Project &p);

} // namespace qel
