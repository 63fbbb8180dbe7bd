#pragma once
// The sun-data window stores an edited sun table as a complete binary climate file: the climate's
// header values, its hours per temperature class, its 41 temperature rows and the sun table in use. The
// result has the body layout the climate-file reader reads, so it can serve as a project's climate.
//
// Layout (4720 bytes, little-endian, integers 16-bit, reals Single):
//   0     2 x 4 bytes   KlmHeader(0), KlmHeader(1) as held
//   8     201 x 20      per class -100..100: TempLevelHours(1, 1..5, c), then TempLevelHours(2, 1..5, c)
//   4028  41 x 8        per row 0..40: ClimateTempTable columns 1, 3, 2, 4 times 10, rounded half to even
//   4356  2             1111
//   4358  90 x 4        SunTable(SunTableChoice, a 1..2, b 0..4, c -4..4), c fastest
//   4718  2             2222
#include "platform/atomic_file.h"
#include "platform/offset_array.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace qel {

// The tables of the climate in use, with the climate subsystem's names and index ranges.
struct SunTableFileData {
    vb::OffsetArray<std::int32_t, 0, 1> KlmHeader{};
    // (day part 0..2, temperature level 0..12, class -100..100), hours
    vb::OffsetArray<vb::OffsetArray<vb::OffsetArray<std::int16_t, -100, 100>, 0, 12>, 0, 2> TempLevelHours{};
    // (column 1..4, row 0..40), °C
    vb::OffsetArray<vb::OffsetArray<float, 0, 40>, 1, 4> ClimateTempTable{};
    // (table 1..3, kind 1..2, direction 0..4, item -4..4)
    vb::OffsetArray<vb::OffsetArray<vb::OffsetArray<vb::OffsetArray<float, -4, 4>, 0, 4>, 1, 2>, 1, 3>
        SunTable{};
    // The sun table in use, 1..3; only that one is written.
    std::int16_t SunTableChoice = 2;
};

inline constexpr std::size_t sunTableFileSize = 4720;

// The file's bytes. vb::Overflow when a temperature's tenfold does not fit an Integer, and
// vb::SubscriptOutOfRange for a SunTableChoice outside 1..3.
std::string sunTableFileBytes(const SunTableFileData &data);

// Writes the file, replacing any file at the path as a whole: a longer old file leaves no stale tail
// after the end marker, which the reader would otherwise take for further sun tables. Data errors as
// sunTableFileBytes, raised before anything is written.
plat::WriteResult WriteSunTableFile(const std::filesystem::path &path, const SunTableFileData &data);

} // namespace qel
