/*
 * Turns a layered construction into a fixed twelve-row binary record and back, then spreads a
 * loaded record over the calculator's layer slots. Writer and reader must keep the same field
 * order, since the stream has no tags to tell one field from the next. Filling the slots is a
 * separate call after reading, so a record the reader rejects with an exception changes no slot.
 */
#include "construction/construction_file.h"

#include "common/coded_string.h"
#include "construction/material.h"
#include "platform/read_error.h"

#include <algorithm>

namespace qel {

namespace {

constexpr plat::ReadMode kStrict = plat::ReadMode::Strict;
constexpr int kRows = 12;

// Any nonzero value becomes -1, so a stored 1 and a stored -1 give equal rows.
std::int16_t flag(std::int16_t stored) {
    return stored != 0 ? std::int16_t{-1} : std::int16_t{0};
}

std::int16_t checkState(plat::BinaryReader &in, std::int16_t state) {
    if (state < 0 || state > 2)
        throw plat::ReadError(in.name() + ": not a construction file (a check-box state of " +
                              std::to_string(state) + ")");
    return state;
}

// The library material row 0's name stands for; kFirst - 1 when none, or when a cut name fits several.
int materialNamed(const Material &library, const std::string &name) {
    const int last = std::min(library.NrOfMaterial - 1, Material::kLast);
    // Whole names go first, so a material whose name is itself 22 characters long wins over longer
    // ones that begin with it.
    for (int p = Material::kFirst; p <= last; ++p)
        if (library.Lists(p).Name == name)
            return p;
    constexpr int none = Material::kFirst - 1;
    if (name.size() != kListedNameLength)
        return none;
    int found = none;
    for (int p = Material::kFirst; p <= last; ++p) {
        if (!library.Lists(p).Name.starts_with(name))
            continue;
        // Two materials sharing these first 22 characters can't be told apart, so the search gives
        // up rather than pick one.
        if (found != none)
            return none;
        found = p;
    }
    return found;
}

} // namespace

// The two states go out unchecked; the caller must keep them within 0 to 2, or the reader will
// refuse the file.
void writeConstructionRecord(plat::BinaryWriter &out, const ConstructionRecord &r) {
    out.writeInt16(r.rseState);
    out.writeFloat(r.rseValue);
    out.writeInt16(r.rsiState);
    out.writeFloat(r.rsiValue);
    out.writeInt16(kRows);
    for (int m = 0; m < kRows; ++m) {
        // A record of 5 rows gets rows 5 to 11 written as "-" with zeros, and rows past the
        // twelfth are dropped, so the row count written above holds.
        const ConstructionRow row = m < static_cast<int>(r.rows.size()) ? r.rows[static_cast<size_t>(m)]
                                                                        : ConstructionRow{"-", 0, 0, 0, 0, 0};
        WriteCodedString(out, row.name);
        out.writeFloat(row.thickness);
        out.writeInt16(row.nr);
        out.writeInt16(flag(row.exist));
        out.writeInt16(flag(row.editerad));
        out.writeFloat(row.tjocklek);
    }
}

ConstructionRecord readConstructionRecord(plat::BinaryReader &in) {
    ConstructionRecord r;
    r.rseState = checkState(in, in.readInt16(kStrict));
    r.rseValue = in.readFloat(kStrict);
    r.rsiState = checkState(in, in.readInt16(kStrict));
    r.rsiValue = in.readFloat(kStrict);
    const std::int16_t n = in.readInt16(kStrict);
    if (n < 0)
        throw plat::ReadError(in.name() + ": not a construction file (a negative row count)");
    // A count of 15 stops after 12 rows; a count of 3 gives three rows, without padding.
    for (int m = 0; m < n && m < kRows; ++m) {
        ConstructionRow row;
        if (in.atEnd())
            throw plat::ReadError(in.name() + ": the construction file ends early");
        row.name = ReadCodedString(in);
        row.thickness = in.readFloat(kStrict);
        row.nr = in.readInt16(kStrict);
        row.exist = flag(in.readInt16(kStrict));
        row.editerad = flag(in.readInt16(kStrict));
        row.tjocklek = in.readFloat(kStrict);
        r.rows.push_back(std::move(row));
    }
    return r;
}

std::string loadIntoLayerSet(const ConstructionRecord &record, LayerSlots &slots, const Material &library) {
    LagerMaterialTyp &rse = slots.at(-1);
    // State 2 passes the reader's check but leaves the slot not in use, as 0 does.
    rse.Exist = record.rseState == 1 ? std::int16_t{-1} : std::int16_t{0};
    rse.Tjocklek = record.rseValue;
    LagerMaterialTyp &rsi = slots.at(12);
    rsi.Exist = record.rsiState == 1 ? std::int16_t{-1} : std::int16_t{0};
    rsi.Tjocklek = record.rsiValue;
    const int n = static_cast<int>(record.rows.size());
    // Row 11 is passed over because slot 12 already has its value from the head. With fewer rows,
    // the slots beyond them keep what they held.
    for (int m = 0; m < n && m + 1 <= 11; ++m) {
        const ConstructionRow &row = record.rows[static_cast<size_t>(m)];
        LagerMaterialTyp &slot = slots.at(m + 1);
        slot.nr = row.nr;
        slot.Exist = row.exist;
        slot.Editerad = row.editerad;
        slot.Tjocklek = row.tjocklek;
    }
    if (n == 0)
        return {};
    // Row 0 serves two slots: its number, flags and tjocklek went to slot 1 above, while its name
    // and thickness describe slot 0.
    const ConstructionRow &first = record.rows[0];
    LagerMaterialTyp &slot0 = slots.at(0);
    if (first.name == "-" || first.name.empty()) {
        slot0.Initialize();
        return {};
    }
    const int p = materialNamed(library, first.name);
    if (p >= Material::kFirst) {
        slot0.nr = static_cast<std::int16_t>(p);
        slot0.Exist = -1;
        slot0.Tjocklek = first.thickness;
        return {};
    }
    slot0.Initialize();
    return "The first layer's material \"" + first.name +
           "\" is not in the material library, so that layer was left out. Choose its material again.";
}

} // namespace qel
