#pragma once
// The horizon file: one horizon record, as the project file embeds it, and nothing else. Files come from
// anywhere, so the reader takes a file only when its whole record reads and makes sense.
#include "platform/atomic_file.h"
#include "shading/shading_factor.h"

#include <filesystem>
#include <string>

namespace qel {

// No horizon record comes near this size (257 parts with long names); a bigger file is not a horizon.
inline constexpr std::uintmax_t kHorizonFileMaxBytes = 8u << 20;

// Reads the horizon record at the start of bytes into a fresh object. Throws plat::ReadError, naming
// `name`, when the record ends early, counts a last part outside 0..256 or not a number, or holds a
// damaged name. Bytes after the record are left alone: saving over a longer file once kept its tail. A
// value that is not finite is not taken (a new horizon's value stays) and is listed in rejected.
ShadingFactor ReadHorizonRecord(std::string bytes, const std::string &name,
                                RejectedValues *rejected = nullptr);

// Reads the horizon file; besides ReadHorizonRecord's refusals it refuses what is not a regular file or
// is larger than kHorizonFileMaxBytes.
ShadingFactor ReadHorizonFile(const std::filesystem::path &file, RejectedValues *rejected = nullptr);

// Replaces the file with the horizon's record, atomically.
plat::WriteResult WriteHorizonFile(const std::filesystem::path &file, const ShadingFactor &horizon);

} // namespace qel
