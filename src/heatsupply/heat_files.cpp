#include "heatsupply/heat_files.h"

#include "platform/binary_io.h"
#include "platform/vb.h"

#include <stdexcept>

namespace qel::heat {

namespace {

HeatFileResult failed(const std::filesystem::path &file, const std::string &why) {
    return HeatFileResult{false, "The file \"" + file.string() + "\" could not be used: " + why, {}};
}

// The version word of a unit or unit-set file; a version newer than this program knows is refused.
std::int32_t versionOf(plat::BinaryReader &in) {
    const std::int32_t v = in.readInt32(plat::ReadMode::Strict);
    if (v > kHeatFileVersion)
        throw plat::ReadError(in.name() + ": version " + std::to_string(v) +
                              " is newer than this program reads (" + std::to_string(kHeatFileVersion) + ")");
    return v;
}

template <class Write> HeatFileResult save(const std::filesystem::path &file, Write write) {
    try {
        plat::BinaryWriter out;
        out.writeInt32(kHeatFileVersion);
        write(out);
        const auto written = out.saveTo(file);
        if (!written)
            return failed(file, written.error);
        return HeatFileResult{true, {}, {}};
    } catch (const std::exception &e) {
        return failed(file, e.what());
    }
}

template <class Read> HeatFileResult load(const std::filesystem::path &file, Read read) {
    try {
        plat::BinaryReader in = plat::BinaryReader::fromFile(file);
        RejectedValues rejected;
        read(in, versionOf(in), &rejected);
        return HeatFileResult{true, {}, std::move(rejected)};
    } catch (const std::exception &e) {
        return failed(file, e.what());
    }
}

} // namespace

HeatFileResult saveUnitFile(const PrimärEnergiUnits &unit, const std::filesystem::path &file) {
    return save(file,
                [&](plat::BinaryWriter &out) { unit.FileIt(out, kHeatFileVersionAct, kHeatFileVersion); });
}

HeatFileResult loadUnitFile(PrimärEnergiUnits &unit, const std::filesystem::path &file,
                            const PrimEnergyData *library) {
    return load(file, [&](plat::BinaryReader &in, std::int32_t version, RejectedValues *rejected) {
        unit.FileIt(in, kHeatFileVersionAct, version, library, rejected);
    });
}

HeatFileResult saveUnitSetFile(const Primärenergi &system, const std::filesystem::path &file) {
    return save(file,
                [&](plat::BinaryWriter &out) { system.FileIt(out, kHeatFileVersionAct, kHeatFileVersion); });
}

HeatFileResult loadUnitSetFile(Primärenergi &system, const std::filesystem::path &file,
                               const PrimEnergyData *library) {
    return load(file, [&](plat::BinaryReader &in, std::int32_t version, RejectedValues *rejected) {
        system.FileIt(in, kHeatFileVersionAct, version, library, rejected);
    });
}

} // namespace qel::heat
