#pragma once
// The measure list read from a text file: a header line, then one measure a line with five fields
// separated by TAB: name, amount, cost unit, group keyword and description. The unit and the keyword are
// read by what they mean (capitals and blanks do not count) into the cost units and measure types of the
// measure editor.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

class TotalAnalysClass;

// What the reader takes at most: the measures a record keeps, and bounds on the text itself.
inline constexpr int kMostImportedMeasures = 254;
inline constexpr std::size_t kMostImportBytes = 1 << 20;
inline constexpr std::size_t kMostImportLineBytes = 4000;

struct ImportedMeasure {
    std::string Namn;
    float kostnad = 0;
    std::int16_t KostnadSort = 0;
    std::int16_t typ = 1;
    std::string Beskrivning;
    bool operator==(const ImportedMeasure &) const = default;
};

struct MeasureImport {
    std::vector<ImportedMeasure> measures;
    // Lines whose unit or keyword was not known, each with what it was read as.
    std::vector<std::string> notes;
};

// The cost unit (a code of the measure editor's unit list) and the measure type of a field, or -1 when
// the text is not known. An empty unit is kronor.
int ImportedCostUnit(std::string_view field);
int ImportedMeasureType(std::string_view field);

// Reads the whole text (UTF-8, or Windows-1252 when it is no UTF-8). False, with a message naming the
// line, for a text beyond the bounds, one that is no text, or an amount that is no number; out is then
// untouched.
bool ReadMeasureText(std::string_view bytes, MeasureImport &out, std::string &error);

// The imported measures become measures 1..n of a; a measure already there keeps everything but the five
// fields, and the measures after n are removed.
void ApplyMeasureImport(TotalAnalysClass &a, const MeasureImport &in);

} // namespace qel
