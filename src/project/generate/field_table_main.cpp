// Makes the project's field table (project/field_table.h) when the program is built: the program's own
// image is read back through the program's reader, each value it takes is found where it lands, and each
// field gets the range it is held to.
//
//     qel-field-table OUTPUT.cpp
//
// The output is written only when it changes, so a build that changed nothing of the reader compiles
// nothing again.
#include "analysis/total_analys_class.h"
#include "construction/qel_arch_file.h"
#include "construction/um_class.h"
#include "heatsupply/primar_energi_units.h"
#include "hotwater/hot_water_class.h"
#include "project/external_building_part.h"
#include "project/field_captions.h"
#include "project/field_catalogue.h"
#include "project/field_table.h"
#include "project/input_ranges.h"
#include "project/project_model.h"
#include "shading/shading_factor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace qel {

// The generator checks with no table of its own.
const FieldTable &ProjectFieldTable() {
    // An empty table is all this program needs to link the reader's code. The generated output
    // defines this same function, so the two must not end up in one program.
    static constexpr FieldTable none{};
    return none;
}

// Nor with the windows' captions: what it reads is named by the fields alone.
std::span<const FieldCaption> FieldCaptions() {
    return {};
}

} // namespace qel

namespace {

using namespace qel;

// A C++ string literal of text; bytes outside printable ASCII as octal escapes, which end after three
// digits whatever follows.
std::string literal(const std::string &text) {
    std::string out = "\"";
    // Taken as unsigned because plain char may be signed: a byte such as 0xC2 would then be
    // negative and %o would print far more than three digits. The two UTF-8 bytes of ² become
    // \302\262.
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// A double exactly, as a hexadecimal floating literal; NaN as none.
std::string exact(double v) {
    // %a would print a NaN as a word, which is no literal; kNone is a constant the output declares
    // for itself.
    if (std::isnan(v))
        return "kNone";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", v);
    return buf;
}

// One distinct range, which fields share by its index. low is closed here even where the range is
// open below, while text still shows the open end.
struct Bounds {
    double low, high, unset, noLimit;
    std::string text;
    auto key() const {
        // NaN equals nothing, itself included, and would upset the map's ordering, so each
        // optional mark becomes a number and a flag; the flag keeps a real 0 apart from none. With
        // text in the key, -100 to 100 in °C and in K stay two entries.
        return std::make_tuple(low, high, std::isnan(unset) ? 0.0 : unset, std::isnan(unset),
                               std::isnan(noLimit) ? 0.0 : noLimit, std::isnan(noLimit), text);
    }
};

Bounds boundsOf(const InputRange &r) {
    // An open low end becomes the next double above it, so the check can use one closed
    // comparison: above 0 turns into at least the smallest positive double.
    const double low = r.lowOpen ? std::nextafter(r.low, std::numeric_limits<double>::infinity()) : r.low;
    return {low, r.high, r.unset, r.noLimit, r.rangeText()};
}

// The lowest Single at or above low, the highest at or below high, unset where a Single holds it.
float singleAtOrAbove(double low) {
    // The cast rounds to the nearest Single, which may lie on the wrong side. 0.1 becomes about
    // 0.1000000015 and stands as a low bound, whereas as a high bound it steps down to about
    // 0.0999999940. A Single compared with these bounds thus gets the same answer as its double
    // would with the exact ones.
    float f = static_cast<float>(low);
    if (static_cast<double>(f) < low)
        f = std::nextafter(f, std::numeric_limits<float>::infinity());
    return f;
}
float singleAtOrBelow(double high) {
    float f = static_cast<float>(high);
    if (static_cast<double>(f) > high)
        f = std::nextafter(f, -std::numeric_limits<float>::infinity());
    return f;
}
double singleUnset(double unset) {
    // -999 survives the round trip and stays; 0.1 does not, and as no Single can equal it the mark
    // becomes none. NaN fails the comparison too, so an absent mark stays absent.
    return static_cast<double>(static_cast<float>(unset)) == unset ? unset
                                                                   : std::numeric_limits<double>::quiet_NaN();
}

// A Single exactly, as a hexadecimal floating literal; NaN as none.
std::string exactSingle(double v) {
    if (std::isnan(v))
        return "kNoSingle";
    return exact(v) + "f";
}

// Builds the whole output as text: gives each field its range, stops if a field lacks one or a
// range lacks its field, sorts the fields by object and memory, packs them into runs and prints
// the arrays. It throws std::logic_error on any mismatch, before main opens the output for
// writing.
std::string table() {
    std::vector<CataloguedField> fields = ReadBackProjectFields();
    if (fields.empty())
        throw std::logic_error("the reader lists no field");
    // These come after the fields read, so their places follow in the file's order. Nothing may be
    // added to fields after this loop, as the entries below point into the vector.
    for (CataloguedField &f : UnheldProjectFields())
        fields.push_back(std::move(f));

    // Every entry of the range table names a field the file holds; the schedules' are walked by the check.
    std::set<const InputRange *> named;
    std::vector<Bounds> bounds;
    std::map<decltype(Bounds{}.key()), std::size_t> boundsAt;
    struct Entry {
        const CataloguedField *field;
        // Taken before the sort; the check uses it to report problems in the file's order again.
        std::size_t place; // in the file's order
        std::size_t bounds;
        FieldRun::Slot slot;
        int slotIndex;
    };
    std::vector<Entry> entries;
    std::string unknown; // every field no rule gives a range: a new field needs its quantity's
    for (const CataloguedField &f : fields) {
        // A field covered only by a kind of quantity adds a null here, which is harmless: the set
        // is only asked for addresses of real entries.
        named.insert(FindInputRange(f.label));
        const InputRange *range = RangeOfField(f.label);
        if (range == nullptr) {
            // Collected rather than thrown at once, so that one build names every field lacking a
            // range.
            unknown += (unknown.empty() ? "" : ", ") + f.label;
            continue;
        }
        const Bounds b = boundsOf(*range);
        // bounds.size() is read before the push below, so it is the index a new range will get; a
        // known key keeps its earlier index.
        const auto [at, added] = boundsAt.try_emplace(b.key(), bounds.size());
        if (added)
            bounds.push_back(b);
        const FieldSlot slot = SlotOfField(f.label);
        const FieldRun::Slot kind = slot.roomType >= 0  ? FieldRun::RoomType
                                    : slot.extraEl >= 0 ? FieldRun::ExtraEl
                                                        : FieldRun::Always;
        entries.push_back({&f, entries.size(), at->second, kind, std::max(slot.roomType, slot.extraEl)});
    }
    if (!unknown.empty())
        throw std::logic_error("no range is known for the fields " + unknown);
    std::string unheld;
    // Entries are compared by address, which works because FindInputRange points into this same
    // vector. It returns the first match, so an entry wholly hidden behind an earlier one is
    // reported here as well.
    for (const InputRange &r : InputRanges())
        if (!named.contains(&r) && !std::string_view(r.field).starts_with("LShema"))
            unheld += std::string(unheld.empty() ? "" : ", ") + r.field;
    if (!unheld.empty())
        throw std::logic_error("the range table names fields the file does not hold: " + unheld);

    // The fields of one type, range and kind of slot in memory order; a run takes them while the step in
    // memory and in slot stays that of its first two.
    // A run's element: the unit's or horizon's; a list's run stands for its entries, in the horizon of a
    // horizon's parts.
    const auto element = [](const CataloguedField &f) {
        return FieldRun::listed(f.owner) ? f.outer : f.element;
    };
    const auto group = [&](const Entry &e) {
        // Owner and then element must lead: the check finds an object once for all its adjacent
        // runs, and skips unused heat units by a binary search that relies on this order.
        return std::make_tuple(e.field->owner, element(*e.field), e.field->isDouble, e.bounds, e.slot);
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        return std::make_tuple(group(a), a.field->offset) < std::make_tuple(group(b), b.field->offset);
    });
    // Indexed by the owner's value, so the names must follow the enumeration's order; the
    // assertion below compares only the count.
    constexpr const char *ownerNames[] = {"FieldRun::Model",
                                          "FieldRun::HotWater",
                                          "FieldRun::HeatUnit",
                                          "FieldRun::ControlledAreas",
                                          "FieldRun::Envelope",
                                          "FieldRun::AreaBridge",
                                          "FieldRun::LengthBridge",
                                          "FieldRun::PointBridge",
                                          "FieldRun::Drawing",
                                          "FieldRun::DrawingBody",
                                          "FieldRun::DrawingConstruction",
                                          "FieldRun::DrawingFacade",
                                          "FieldRun::DrawingLeakage",
                                          "FieldRun::Analysis",
                                          "FieldRun::Measure",
                                          "FieldRun::Horizon",
                                          "FieldRun::HorizonFactors",
                                          "FieldRun::HorizonSFT",
                                          "FieldRun::HorizonCounters",
                                          "FieldRun::HorizonSkyView",
                                          "FieldRun::HorizonPart",
                                          "FieldRun::DrawingFacadePart"};
    static_assert(std::size(ownerNames) == FieldRun::LastOwner + 1, "an owner without its name");
    constexpr const char *kindNames[] = {"TakenKind::Number", "TakenKind::Integer", "TakenKind::Long",
                                         "TakenKind::Text"};
    std::ostringstream runs;
    std::size_t runCount = 0;
    // Greedy: the first two entries set the stride and slot step, and the run ends at the first
    // entry off that line. Singles at offsets 100, 104, 108 and 116 give a run of three with
    // stride 4, then a new run at 116. Each entry lands in exactly one run.
    for (std::size_t i = 0; i < entries.size();) {
        const Entry &e = entries[i];
        std::size_t n = 1;
        std::size_t stride = e.field->isDouble ? sizeof(double) : sizeof(float);
        int step = 0;
        // The stride and the count are kept within 16 bits. The slot may stand still or rise by
        // one; where room types run 1, 2, 3 and then 1 again, the fall back to 1 ends the run.
        if (i + 1 < entries.size() && group(entries[i + 1]) == group(e) &&
            entries[i + 1].field->offset - e.field->offset < std::numeric_limits<std::uint16_t>::max() &&
            (entries[i + 1].slotIndex - e.slotIndex == 0 || entries[i + 1].slotIndex - e.slotIndex == 1)) {
            stride = entries[i + 1].field->offset - e.field->offset;
            step = entries[i + 1].slotIndex - e.slotIndex;
            n = 2;
            while (i + n < entries.size() && n < std::numeric_limits<std::uint16_t>::max()) {
                const Entry &next = entries[i + n];
                if (group(next) != group(e) || next.field->offset != e.field->offset + n * stride ||
                    next.slotIndex != e.slotIndex + static_cast<int>(n) * step)
                    break;
                ++n;
            }
        }
        constexpr const char *slotNames[] = {"FieldRun::Always", "FieldRun::RoomType", "FieldRun::ExtraEl"};
        // i serves as the run's first label: kLabels and kPlaces are printed in this same sorted
        // order, so value k of the run has label i + k. Reordering one without the others would
        // name the wrong fields.
        runs << "    {" << e.field->offset << ", " << i << ", " << n << ", " << stride << ", " << e.bounds
             << ", " << e.slotIndex << ", " << step << ", " << slotNames[e.slot] << ", "
             << ownerNames[e.field->owner] << ", " << element(*e.field) << ", "
             << (e.field->isDouble ? "true" : "false") << "},\n";
        ++runCount;
        i += n;
    }

    std::ostringstream out;
    // The runs hold raw byte offsets, true only for the layout this program was compiled with. The
    // size assertions stop the output from compiling where one of these types has another size.
    out << "// Made by qel-field-table from the program's reader: " << fields.size() << " fields in "
        << runCount << " runs.\n"
        << "#include \"analysis/total_analys_class.h\"\n"
        << "#include \"construction/qel_arch_file.h\"\n"
        << "#include \"construction/um_class.h\"\n"
        << "#include \"heatsupply/primar_energi_units.h\"\n"
        << "#include \"hotwater/hot_water_class.h\"\n"
        << "#include \"project/external_building_part.h\"\n"
        << "#include \"project/field_table.h\"\n"
        << "#include \"project/project_model.h\"\n"
        << "#include \"shading/shading_factor.h\"\n\n"
        << "#include <cstdint>\n#include <limits>\n\n"
        << "namespace qel {\n\n"
        << "static_assert(sizeof(Project) == " << sizeof(Project) << ", \"the table is of another build\");\n"
        << "static_assert(sizeof(HotWater_Class) == " << sizeof(HotWater_Class)
        << ", \"the table is of another build\");\n"
        << "static_assert(sizeof(heat::PrimärEnergiUnits) == " << sizeof(heat::PrimärEnergiUnits)
        << ", \"the table is of another build\");\n"
        << "static_assert(sizeof(ExternalBuildingPart) == " << sizeof(ExternalBuildingPart)
        << ", \"the table is of another build\");\n"
        << "static_assert(sizeof(UmClass) == " << sizeof(UmClass) << ", \"the table is of another build\");\n"
        << "static_assert(sizeof(QELArchFile) == " << sizeof(QELArchFile)
        << ", \"the table is of another build\");\n"
        << "static_assert(sizeof(CubeClass) == " << sizeof(CubeClass)
        << ", \"the table is of another build\");\n"
        << "static_assert(sizeof(TotalAnalysClass) == " << sizeof(TotalAnalysClass)
        << ", \"the table is of another build\");\n"
        << "static_assert(sizeof(TotalAnalysÅtgärdClass) == " << sizeof(TotalAnalysÅtgärdClass)
        << ", \"the table is of another build\");\n"
        << "static_assert(sizeof(UmClass::Bridge) == " << sizeof(UmClass::Bridge)
        << ", \"the table is of another build\");\n"
        << "static_assert(sizeof(ShadingFactor) == " << sizeof(ShadingFactor)
        << ", \"the table is of another build\");\n"
        << "static_assert(sizeof(ShadingFactorData) == " << sizeof(ShadingFactorData)
        << ", \"the table is of another build\");\n"
        << "static_assert(sizeof(FasadeData::PartEntry) == " << sizeof(FasadeData::PartEntry)
        << ", \"the table is of another build\");\n\n"
        << "namespace {\n\n"
        << "constexpr double kNone = std::numeric_limits<double>::quiet_NaN();\n"
        << "constexpr float kNoSingle = std::numeric_limits<float>::quiet_NaN();\n\n"
        << "constexpr FieldBounds kBounds[] = {\n";
    // Printed in index order, as the runs refer to ranges by position. Each range is written for
    // doubles and for Singles, so a Single can be checked without widening it.
    for (const Bounds &b : bounds)
        out << "    {" << exact(b.low) << ", " << exact(b.high) << ", " << exact(b.unset) << ", "
            << exactSingle(singleAtOrAbove(b.low)) << ", " << exactSingle(singleAtOrBelow(b.high)) << ", "
            << exactSingle(singleUnset(b.unset)) << ", " << literal(b.text) << ", " << exact(b.noLimit) << ", "
            << exactSingle(singleUnset(b.noLimit)) << "},\n";
    out << "};\n\n"
        << "constexpr FieldRun kRuns[] = {\n"
        << runs.str() << "};\n\n"
        << "constexpr const char *kLabels[] = {\n";
    for (const Entry &e : entries)
        out << "    " << literal(e.field->label) << ",\n";
    out << "};\n\n"
        << "constexpr std::uint32_t kPlaces[] = {\n";
    for (const Entry &e : entries)
        out << "    " << e.place << ",\n";
    out << "};\n\n"
        << "constexpr HeldField kOthers[] = {\n";
    for (const CataloguedField &f : ReadBackProjectWholeAndTextFields()) {
        // Checked before printing, since the table keeps element and outer in 8 bits and the
        // offset in 32.
        if (f.element < 0 || f.element > std::numeric_limits<std::uint8_t>::max() || f.outer < 0 ||
            f.outer > std::numeric_limits<std::uint8_t>::max() ||
            f.offset > std::numeric_limits<std::uint32_t>::max())
            throw std::logic_error("a whole number or text lies beyond what the table holds: " + f.label);
        // Only whole numbers can have such a range. A text, or a number no rule names, is printed
        // with false and two zeros, and the false keeps it out of the range check.
        const std::optional<WholeNumberRange> range =
            f.kind == TakenKind::Integer || f.kind == TakenKind::Long ? WholeRangeOfField(f.label)
                                                                      : std::nullopt;
        out << "    {" << literal(f.label) << ", " << f.offset << ", " << ownerNames[f.owner] << ", "
            << kindNames[static_cast<int>(f.kind)] << ", " << f.element << ", " << f.outer << ", "
            << (range ? "true" : "false") << ", " << (range ? range->low : 0) << ", "
            << (range ? range->high : 0) << "},\n";
    }
    out << "};\n\n"
        << "constexpr FieldTable kTable{kRuns, kBounds, kLabels, kPlaces, kOthers};\n\n"
        << "} // namespace\n\n"
        << "const FieldTable &ProjectFieldTable() {\n"
        << "    return kTable;\n"
        << "}\n\n"
        << "} // namespace qel\n";
    return out.str();
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: qel-field-table OUTPUT.cpp\n";
        return 2;
    }
    try {
        // Made in full before the file is touched, so a failed check leaves the previous output as
        // it was.
        const std::string text = table();
        std::ifstream old(argv[1], std::ios::binary);
        // Both sides are handled in binary, so the comparison is byte for byte. A missing file
        // fails the first test and is written below.
        if (old && std::string(std::istreambuf_iterator<char>(old), {}) == text)
            return 0;
        old.close();
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << text;
        // Writes are buffered, so a full disk may show only at the flush; a failed open shows here
        // too, as the stream is already in error.
        if (!out.flush()) {
            std::cerr << "qel-field-table: cannot write " << argv[1] << "\n";
            return 1;
        }
    } catch (const std::exception &e) {
        // The nonzero exit lets the build stop on a mismatch.
        std::cerr << "qel-field-table: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
