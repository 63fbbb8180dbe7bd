#pragma once
// Construction files (".qem") of the layered-construction calculator: a small binary record without
// header or version. Little-endian, no padding; flags written -1/0 and read as set when not 0.
//
//   Integer Rse state (0 unticked, 1 ticked), Single Rse value, Integer Rsi state, Single Rsi value,
//   Integer record count (12), then per record m = 0..11: coded-string name text of row m, Single
//   thickness (the number of row m's thickness text), Integer material number, Integer in-use flag,
//   Integer fixed-thickness flag, Single slot thickness.
//
// The slot fields of record m belong to layer slot m + 1: the twelve records carry slots 1..12, the last
// one the inside surface resistance. Slot 0's material is not in the file; its row texts are, the name
// written whole where the list shows it cut (files of earlier versions hold it cut).
#include "construction/layer_set_uvalue.h"
#include "platform/binary_io.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

struct ConstructionRow {
    std::string name;          // the name list's text of the row ("-" for an empty row)
    float thickness = 0;       // the number of the row's thickness text, mm
    std::int16_t nr = 0;       // slot m + 1: material number
    std::int16_t exist = 0;    // slot m + 1: in use (-1/0)
    std::int16_t editerad = 0; // slot m + 1: thickness fixed (-1/0)
    float tjocklek = 0;        // slot m + 1: thickness in mm (resistance for slot 12)
    bool operator==(const ConstructionRow &) const = default;
};

struct ConstructionRecord {
    std::int16_t rseState = 1;
    float rseValue = 0.04f;
    std::int16_t rsiState = 1;
    float rsiValue = 0.13f;
    std::vector<ConstructionRow> rows; // at most 12
    bool operator==(const ConstructionRecord &) const = default;
};

void writeConstructionRecord(plat::BinaryWriter &out, const ConstructionRecord &record);

// Reads a whole record. A file that ends early, a check-box state other than 0, 1 or 2, or a negative
// record count throws plat::ReadError; records beyond the twelfth are not read.
ConstructionRecord readConstructionRecord(plat::BinaryReader &in);

class Material;

// The name list shows a selected row's material name cut to this many characters.
inline constexpr std::size_t kListedNameLength = 22;

// Puts a record into a layer set: the surface-resistance slots -1 and 12 from the record's head (in use
// when their box was ticked), slots 1..11 from records 0..10. Slot 0, whose fields the layout leaves out,
// is rebuilt from row 0's texts: the library material of that name and the row's thickness; a row "-" is
// not in use. A name of kListedNameLength characters that no material has whole may be one the list cut:
// it stands for the one material whose name begins with it. Returns a sentence for the user when row 0
// names no material of the library, or several (slot 0 is then left not in use), else an empty text.
std::string loadIntoLayerSet(const ConstructionRecord &record, LayerSlots &layers, const Material &library);

} // namespace qel
