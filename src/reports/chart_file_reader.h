#pragma once
// The keyed reader of report-diagram files: the whole file as lines, looked up by the key a line begins
// with, its fields split at the separator byte. The file is Windows-1252; lines are kept as their bytes and
// split before a field is decoded, so the separator "¤" is always the byte A4 and never part of a
// character. Every search starts at the line of the last hit, so a record read in its own order compares
// each line about once.
#include "common/prompt.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qel::reports {

// The separator of the report-diagram files: "¤", byte A4 in Windows-1252.
inline constexpr char kSplitSign = '\xA4';
// The separator as UTF-8 text, for the lines the records write.
inline constexpr std::string_view kSplitSignText = "\xC2\xA4";

// A report-diagram file or record that cannot be taken: the message says why.
class ChartFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The font of a record's font line: name, size, effect bits, colour, style bits.
struct RecordFont {
    std::string name;
    double size = 0;
    double effect = 0;
    double color = 0;
    double style = 0;
};

class FileReader {
public:
    // Most lines a file may hold.
    static constexpr int kMaxLines = 9999;

    // Reads the file. A missing file shows "Cant find the file:" and the name; a file that cannot be read
    // or holds more than kMaxLines lines shows why. A failed load leaves no lines, so a record read next
    // never sees an earlier file. True when the file was read.
    bool load(const std::filesystem::path &file, Prompt &prompt);
    // The same over bytes already in memory; throws ChartFileError for more than kMaxLines lines (the
    // lines are cleared first).
    void loadBytes(std::string_view bytes);

    int lineCount() const { return static_cast<int>(lines_.size()); }
    int lastFound() const { return lastFound_; }
    // Line n (from 1) as its Windows-1252 bytes.
    const std::string &line(int n) const { return lines_.at(static_cast<std::size_t>(n - 1)); }

    // Field 2 (the first value, in UTF-8) of the first line that begins with the key; "" when none does.
    std::string ReadStr(std::string_view key, char splitsign = kSplitSign);
    // ReadStr of ArrayStr(key, index).
    std::string ReadStrA(std::string_view key, double index, char splitsign = kSplitSign);
    // key, "(", the index rounded to a whole number, ")": "SerieRef" and 3 give SerieRef(3).
    static std::string ArrayStr(std::string_view key, double index);

    // Fields 2..6 of the key's line as name, size, effect, colour and style; "Arial", 10, 0, 0, 0 when no
    // line begins with the key.
    RecordFont GetData_Font(std::string_view key, char splitsign = kSplitSign);
    // Fields 2 (a number) and 3 (a text) of the numbered key's line; nothing when the line is missing.
    struct IndexAndText {
        double index = 0;
        std::string text;
    };
    std::optional<IndexAndText> GetData_Index(std::string_view key, double index,
                                              char splitsign = kSplitSign);
    // The numbers of fields 2..5 of the numbered key's line; nothing when the line is missing.
    std::optional<std::array<double, 4>> GetData_Scale(std::string_view key, double index,
                                                       char splitsign = kSplitSign);

    // The number a field text begins with: blanks skipped, "." or "," as the decimal sign, an exponent
    // allowed; 0 for an empty or non-numeric text. vb::Overflow beyond the Double range.
    static double number(std::string_view field);

private:
    // The 1-based number of the first line, searching from the last hit round, that begins with the key.
    std::optional<int> FindLine(std::string_view key);
    // Field n (n >= 2) of line n, decoded; "" when the line has fewer separators.
    std::string FieldOfLine(int line, char splitsign, int n) const;

    std::vector<std::string> lines_;
    int lastFound_ = 0;
};

} // namespace qel::reports
