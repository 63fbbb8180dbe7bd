// The heat-supply record of the project file and of the unit-set file: a version word, MaxType, UnitNr,
// Advanced, one unit record per unit, and a trailing version word.
#include "heatsupply/heat_services.h"
#include "heatsupply/primar_energi.h"

#include <vector>

namespace qel::heat {

void Primärenergi::FileIt(plat::BinaryReader &in, float FileversionAct, std::int32_t &FileVersionIn,
                          const PrimEnergyData *library, RejectedValues *rejected) {
    std::vector<std::string> notices;
    std::int32_t version = FileVersionIn;
    if (version > 201010) {
        const std::int32_t w = in.readInt32(plat::ReadMode::Strict);
        if (w < version)
            notices.push_back("Error in Duduzuzo Type= 1 (To old descriptionfile for heatplants!)");
    }
    std::int16_t maxType;
    if (version >= 1000) {
        maxType = in.readInt16(plat::ReadMode::Strict);
    } else {
        // The caller has read the first field of an old record itself.
        maxType = static_cast<std::int16_t>(version);
        version = 201009;
    }
    const size_t at = in.position();
    const std::int16_t unitNr = in.readInt16(plat::ReadMode::Strict);
    if (unitNr < 0 || unitNr > kMaxUnits)
        throw plat::ReadError(in.name() + ": the heat-supply record at byte " + std::to_string(at) +
                              " holds " + std::to_string(unitNr) +
                              " units; between 0 and 25 fit, so the file is damaged");
    const std::int16_t advanced = in.readInt16(plat::ReadMode::Strict);

    std::array<std::unique_ptr<PrimärEnergiUnits>, kMaxUnits + 1> units;
    RejectedValues found;
    found.taken = rejected != nullptr ? rejected->taken : nullptr;
    for (int i = 1; i <= kMaxUnits; ++i)
        if (i > UnitNr && UnitTable_[static_cast<size_t>(i)])
            units[static_cast<size_t>(i)] =
                std::make_unique<PrimärEnergiUnits>(*UnitTable_[static_cast<size_t>(i)]);
    for (int i = 1; i <= unitNr; ++i) {
        auto &unit = units[static_cast<size_t>(i)];
        if (!unit)
            unit = NewUnit();
        const std::string owner = fieldLabel("HeatSupply.Unit", {i}) + ".";
        const std::size_t before = found.size();
        unit->FileIt(in, FileversionAct, version, library, &found, owner);
        // An efficiency that was no number leaves a new unit's 0, which the run would divide the heat by:
        // such a unit burns its fuel whole, as a heater does by default.
        for (std::size_t k = before; k < found.size(); ++k)
            if (found[k].field == owner + "Efficiency" && !(unit->Efficiency > 0))
                unit->Efficiency = 1.0f;
    }
    if (version > 201200) {
        const std::int32_t w = in.readInt32(plat::ReadMode::Strict);
        if (w < version)
            notices.push_back("Error in Duduzuzo Type= 1");
    }

    // The whole record was read: now it replaces the list.
    UnitTable_ = std::move(units);
    MaxType = maxType;
    UnitNr = unitNr;
    NrOfUnits = unitNr;
    Advanced = advanced;
    FileVersionIn = version;
    resetCurves();
    if (rejected != nullptr)
        rejected->insert(rejected->end(), found.begin(), found.end());
    for (const auto &text : notices)
        services_.notice(text);
}

template <class WriteUnit>
void Primärenergi::writeRecord(plat::BinaryWriter &out, std::int32_t FileVersionIn,
                               WriteUnit writeUnit) const {
    if (UnitNr < 0 || UnitNr > kMaxUnits)
        throw vb::SubscriptOutOfRange();
    out.writeInt32(FileVersionIn);
    out.writeInt16(MaxType);
    out.writeInt16(UnitNr);
    out.writeInt16(Advanced);
    for (int i = 1; i <= UnitNr; ++i) {
        const PrimärEnergiUnits *unit = UnitTable_[static_cast<size_t>(i)].get();
        if (!unit)
            throw ObjectNotSet();
        writeUnit(*unit, out);
    }
    out.writeInt32(FileVersionIn);
}

void Primärenergi::FileIt(plat::BinaryWriter &out, float FileversionAct, std::int32_t FileVersionIn) const {
    // A record that cannot be written whole leaves nothing of itself in the file.
    plat::BinaryWriter record;
    writeRecord(record, FileVersionIn, [&](const PrimärEnergiUnits &unit, plat::BinaryWriter &to) {
        unit.FileIt(to, FileversionAct, FileVersionIn);
    });
    out.writeBytes(record.bytes());
}

void Primärenergi::KeyImage(plat::BinaryWriter &out, float FileversionAct, std::int32_t FileVersionIn) const {
    // The key is compared, never read back: written straight into it.
    writeRecord(out, FileVersionIn, [&](const PrimärEnergiUnits &unit, plat::BinaryWriter &to) {
        unit.KeyImage(to, FileversionAct, FileVersionIn);
    });
}

} // namespace qel::heat
