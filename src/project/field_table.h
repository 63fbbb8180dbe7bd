#pragma once
// Every number a project file holds for the project's model, its hot-water object, its heat-supply units,
// its controlled area, its envelope summary with the thermal-bridge lists, its drawing, its measures
// analysis and its two horizons, with the range it is held to,
// as a table made when the program is built: its generator reads the program's own image back through the
// program's reader, lists where each value lands (field_catalogue.h) and gives each field its range
// (input_ranges.h). A run's check then reads the fields in place and asks nothing else. Beside it, where the
// whole numbers and texts the file holds land, so that no start reads the image back to find them.
#include "common/finite_read.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace qel {

// The Single or Double at at, widened to double.
inline double numberAt(const unsigned char *at, bool isDouble) {
    if (isDouble) {
        double d;
        std::memcpy(&d, at, sizeof d);
        return d;
    }
    float f;
    std::memcpy(&f, at, sizeof f);
    return f;
}

// A range as the check compares: low is the lowest value taken (an open edge is moved to the next double
// above it), unset the value taken for "not given" (NaN: none).
struct FieldBounds {
    double low;
    double high;
    double unset;
    // The same range for a Single: the lowest and highest Single within it, and unset where a Single
    // holds it exactly.
    float lowSingle;
    float highSingle;
    float unsetSingle;
    const char *text; // "[0, 100] %"
    // A second value taken outside the range: "no such limit" beside "not given" (NaN: none).
    double noLimit;
    float noLimitSingle;

    bool contains(double v) const { return (v >= low && v <= high) || v == unset || v == noLimit; }
    // Without a branch, so a loop over Singles side by side is done several at a time.
    bool containsSingle(float v) const {
        return ((v >= lowSingle) & (v <= highSingle)) | (v == unsetSingle) | (v == noLimitSingle);
    }
};

// Values of one type and one range at equal steps in their object: the fields of an array, or one member
// of an array of records.
struct FieldRun {
    // The object the values live in: the project's model, its hot-water object, a heat-supply unit, the
    // controlled area, the envelope summary or an entry of its thermal-bridge lists, the drawing or an
    // entry of its lists, the measures analysis or one of its measures, a horizon, one of its tables or
    // parts. A list's run
    // holds the values of its first entry and stands for every entry in use: its labels hold '#' for the
    // entry's number.
    enum Owner : std::uint8_t {
        Model,
        HotWater,
        HeatUnit,
        ControlledAreas,
        Envelope,
        AreaBridge,
        LengthBridge,
        PointBridge,
        Drawing,
        DrawingBody,
        DrawingConstruction,
        DrawingFacade,
        DrawingLeakage,
        Analysis,
        Measure,
        // A horizon (element 1 the windows', 2 the collectors'): its own values, its tables, its parts.
        Horizon,
        HorizonFactors,
        HorizonSFT,
        HorizonCounters,
        HorizonSkyView,
        HorizonPart,
        // The parts of a facade type of the drawing: a list in each entry of the facade types' list.
        DrawingFacadePart,
        LastOwner = DrawingFacadePart
    };
    static constexpr bool listed(Owner o) {
        return o == AreaBridge || o == LengthBridge || o == PointBridge || o == DrawingBody ||
               o == DrawingConstruction || o == DrawingFacade || o == DrawingLeakage || o == Measure ||
               o == HorizonPart || o == DrawingFacadePart;
    }
    // A list in the entries of another: its labels hold '#' for the outer entry, then for its own.
    static constexpr bool nested(Owner o) { return o == DrawingFacadePart; }
    // What a value's slot belongs to: a slot after the room types or extra-electricity entries in use never
    // reaches a figure and may hold anything.
    enum Slot : std::uint8_t { Always, RoomType, ExtraEl };
    std::uint32_t offset;     // of the first value, in bytes from the start of its object
    std::uint32_t firstLabel; // the labels' index of the first value
    std::uint16_t count;
    std::uint16_t stride;   // bytes from one value to the next
    std::uint16_t bounds;   // the bounds' index
    std::int16_t firstSlot; // the room type or entry of the first value
    std::uint8_t slotStep;  // 1: the next value is of the next room type or entry; 0: of the same
    Slot slot;
    Owner owner;
    // The heat-supply unit's entry, or the horizon's (a horizon's part list too); 0 for the other owners
    // (a list's: every entry).
    std::uint8_t element;
    bool isDouble; // Doubles; otherwise Singles

    // The value i of the run in the object at base.
    double value(const void *base, std::size_t i) const {
        return numberAt(static_cast<const unsigned char *>(base) + offset + i * stride, isDouble);
    }
    // How many of the first values are in use when slots up to last are (last -1: none).
    std::size_t inUse(int last) const {
        if (slot == Always)
            return count;
        if (slotStep == 0)
            return firstSlot <= last ? count : 0;
        const int n = last - firstSlot + 1;
        return n <= 0 ? 0 : n < count ? static_cast<std::size_t>(n) : count;
    }
};

// A whole number (Integer, Long) or text the file holds, where it lives: as a number's run of one, a list's
// field once, as its first entry's, its label with '#' for the entry.
struct HeldField {
    const char *label;    // "Ll_Max_rumstyper", "Qe_ExtraElText(2)"
    std::uint32_t offset; // in bytes from the start of its object
    FieldRun::Owner owner;
    TakenKind kind;
    std::uint8_t element; // the heat-supply unit's or horizon's entry; 0 for the other owners
    std::uint8_t outer;   // a list's own owner: the horizon of a part
    // The whole number's range, both ends taken (WholeRangeOfField); ranged false for a field that takes
    // every whole number, and for a text.
    bool ranged;
    std::int32_t low;
    std::int32_t high;
};

struct FieldTable {
    std::span<const FieldRun> runs;
    std::span<const FieldBounds> bounds;
    std::span<const char *const> labels;   // "Qe_Wall(2, 0)", one a value, in the runs' order
    std::span<const std::uint32_t> places; // each label's place in the file's order
    std::span<const HeldField> others;     // the whole numbers and texts, in the file's order
};

// The table the build made; empty in the generator itself.
const FieldTable &ProjectFieldTable();

} // namespace qel
