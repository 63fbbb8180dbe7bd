#pragma once
// The page header printed on every page: up to 30 cells with their texts, print flags, standard fields and
// line mode, and the eleven project-identity fields (names and values). The settings object keeps one
// layout; the project identity window saves and loads it as a header file (".qelhead").
#include "common/key_value_lines.h"
#include "platform/atomic_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace qel {

// A text of the loaded language table by its number.
using LanguageTextLookup = std::function<std::string(int)>;

struct PageHeaderLayout {
    static constexpr int kIdentityFields = 11; // names in entries 0 to 10, values in 11 to 21
    static constexpr int kOriginalEntries = 22;
    static constexpr int kCells = 30;
    static constexpr int kCellFields = 3;

    // Entries 0 to 10: the names of the identity fields; 11 + k: the value of field k for the project.
    std::array<std::string, kOriginalEntries> BlanketOriginal{};
    // A flag kept with each value (entries 11 to 21).
    std::array<int16_t, kOriginalEntries> BlanketOriginalLog{};
    std::array<std::string, kCells> BlanketHeader{};
    // 1 when the cell is printed.
    std::array<int16_t, kCells> BlanketHeaderVisible{};
    // Up to three standard-field numbers per cell; index 0 is the main one.
    std::array<std::array<int16_t, kCellFields>, kCells> BlanketHeaderIndex{};
    // 1 when the cell may run over several lines.
    std::array<int16_t, kCells> BlanketHeaderMLine{};

    bool operator==(const PageHeaderLayout &) const = default;

    // The text of a standard field: 0 to 3 fixed language texts, 4 to 14 the identity-field names,
    // any other number "Std hd <n>".
    std::string Standard_Header(int fieldNumber, const LanguageTextLookup &Strings) const;

    // The default layout in the current language. Field values and indexes 1 and 2 stay as they are.
    void ResetBlanket(const LanguageTextLookup &Strings);

    // Writes the header file; the field values only when Complete is 1.
    plat::WriteResult StoreHeader(const std::filesystem::path &Filnamn, int Complete) const;

    // Reads a header file; the field values only when Complete is 1 and the file holds them. Throws
    // plat::ReadError naming the file and line when the file cannot be read, ends too early or holds a
    // bad number; the layout is then left exactly as it was.
    void LoadHeader(const std::filesystem::path &Filnamn, int Complete);

    // The layout's lines inside the settings record, written (direction 1) or read (2) by position: the
    // eleven names as "BOriginal(i)", then six lines per cell ("BHeader(i)", "BHeaderVisible(i)",
    // "BHeaderIndex(i,0)" to "(i,2)", "BHeaderMLine(i)"). The field values are not part of the record.
    // Returns 1 when the record may go on, else the first other result of a line (6 or 7).
    std::int16_t filingRecordLines(KeyValueFile &file, std::int16_t direction);
};

} // namespace qel
