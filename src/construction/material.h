#pragma once
// The material library: the building materials from which the U-value calculators build layered
// constructions. One library per run (ConstructionGlobals::MaterialLib). It starts from a built-in table
// whose names are language texts, is then replaced by the library file of the chosen language, is edited
// by the material-table editor and written back when an edit was accepted.
//
// Library file (Windows-1252 text): line 1 the count, line 2 a title, then the entries of positions -1,
// 0, 1, ... count - 1. A negative count marks the current generation: one entry a line, fields separated
// by tabs (position, name, kind, lambda, thickness, base colour, front colour, pattern), numbers in the
// user's regional notation. A count of 0 or more marks the older generation: fields separated by commas
// or line ends, names and colour names in double quotes, numbers with "." (name, kind, lambda, thickness,
// base colour, front colour, pattern). Whatever follows the last entry is not read, so a file may close
// with comment lines.
#include "common/canvas.h"
#include "common/number_locale.h"
#include "platform/atomic_file.h"
#include "platform/text_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace qel {

class Language;

// Material kinds (Types).
enum MaterialKind : std::int16_t {
    kNoMaterial = -1,     // only the leading entry at position -1; counts as no material
    kConductive = 0,      // resistance from thickness and Lambda (conductivity, W/(m·K))
    kAirGap = 1,          // resistance from the air-gap table by gap width
    kFixedResistance = 2, // Lambda holds the fixed thermal resistance, m²·K/W
};

class MaterialSpec {
public:
    std::string Name;
    float Lambda = 0;         // kind 0: conductivity W/(m·K); kind 2: resistance m²·K/W
    std::int16_t Types = 0;   // MaterialKind
    float Thickness = 0;      // typical thickness, mm
    std::int16_t Pattern = 0; // hatch of the drawn-wall calculator, fill style 0..7
    RgbColor BaseColor = 0;   // hatch background, &HBBGGRR
    RgbColor FrontColor = 0;  // hatch lines, &HBBGGRR

    // One line of the current generation: position, name, kind, lambda "0.0000", thickness "0.00",
    // base colour, front colour, pattern, separated by tabs; numbers with the given decimal sign.
    std::string storeLine(int position, const NumberFormat &format) const;
    // Reads one current-generation line (the position field is ignored). A missing field keeps its value
    // (the colours become 0); the first field that does not convert ends the line there.
    void load(std::string_view line, const NumberFormat &format);

    // The colour value of a colour name (upper-cased, whole-name match), 0 for any other name.
    static RgbColor LongOfColorName(std::string_view name);

    bool operator==(const MaterialSpec &) const = default;
};

class Material {
public:
    static constexpr int kFirst = -1;
    static constexpr int kLast = 250;
    static constexpr int kMaxMaterials = kLast + 1; // regular materials 0..250

    // Slot -1..250; an empty slot gets a new MaterialSpec first. Any other index raises
    // vb::SubscriptOutOfRange.
    MaterialSpec &Lists(int index);
    const MaterialSpec &Lists(int index) const;
    void setLists(int index, std::shared_ptr<MaterialSpec> spec);
    // Whether a slot holds an object (without creating one).
    bool hasSlot(int index) const;

    // The number of regular materials (positions 0..NrOfMaterial - 1).
    std::int16_t NrOfMaterial = 0;

    // The built-in table of 39 materials; names are the language texts 675 and 1361..1399.
    void Initialize(const Language &language);

    // What a read of a library file found.
    struct FileRead {
        enum class Outcome {
            Whole,    // every entry its count declares
            BadCount, // the first line is no count of materials: nothing was read
            Cut,      // the file ends before its title or before the entries its count declares
        };
        Outcome outcome = Outcome::Whole;
        int declared = 0; // the regular materials the count declares (at most 251)
        int held = 0;     // those the file holds whole
        bool whole() const { return outcome == Outcome::Whole; }
    };

    // Reads a library file of either generation, positioned at its start, current-generation numbers in
    // the notation given; what was read stays, also when the file is cut. A count above 251 is cut to 251
    // materials.
    FileRead load2012(plat::LineReader &file, const NumberFormat &format);

    // The current-generation text of the library: the count line, title, one line per entry.
    std::vector<std::string> storeLines(const std::string &title, const NumberFormat &format) const;
    // Writes that text to file, atomically.
    plat::WriteResult storeTo(const std::filesystem::path &file, const std::string &title,
                              const NumberFormat &format) const;

private:
    std::array<std::shared_ptr<MaterialSpec>, kLast - kFirst + 1> slots_{};
    mutable MaterialSpec emptySpec_; // what an empty slot reads as through the const Lists
};

} // namespace qel
