/*
 * Builds the complete binary image in memory and then hands it to an atomic file replacement, so a
 * value that fails to convert or index throws before the old file is touched.
 */
#include "common/sun_table_file.h"

#include "platform/binary_io.h"
#include "platform/vb.h"

namespace qel {

std::string sunTableFileBytes(const SunTableFileData &data) {
    plat::BinaryWriter out;
    out.writeInt32(data.KlmHeader.at(0));
    out.writeInt32(data.KlmHeader.at(1));
    // The class is the outer loop, so its ten hours lie together; day part 0 and levels outside
    // 1..5 are not written.
    for (int c = -100; c <= 100; ++c)
        for (int part = 1; part <= 2; ++part)
            for (int level = 1; level <= 5; ++level)
                out.writeInt16(data.TempLevelHours.at(part).at(level).at(c));
    // A temperature of 21.5 is stored as 215.
    for (int row = 0; row <= 40; ++row)
        for (int column : {1, 3, 2, 4}) // the reader puts them back in this order
            out.writeInt16(vb::CInt(data.ClimateTempTable.at(column).at(row) * 10.0f));
    out.writeInt16(1111);
    const auto &table = data.SunTable.at(data.SunTableChoice);
    for (int a = 1; a <= 2; ++a)
        for (int b = 0; b <= 4; ++b)
            for (int c = -4; c <= 4; ++c)
                out.writeFloat(table.at(a).at(b).at(c));
    out.writeInt16(2222);
    return out.bytes();
}

plat::WriteResult WriteSunTableFile(const std::filesystem::path &path, const SunTableFileData &data) {
    return plat::replaceFileAtomically(path, sunTableFileBytes(data));
}

} // namespace qel
