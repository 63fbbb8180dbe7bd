#pragma once
// The catalogue of report variables: every quantity a user-defined report can show, by a fixed index
// (0 to 2000) that report definitions store, so an index never moves. Each entry has a name, a help text,
// a place in the type tree (type, sub-type), a value kind that says which presentation choices apply and
// a unit sort that says which unit its value carries. The catalogue holds no state of a selection: which
// type a list shows belongs to the list's own state.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qel::reports {

// The prefix of a variable code, "QEL¤¤" (UTF-8).
inline constexpr std::string_view kVariableCodePrefix = "QEL\xC2\xA4\xC2\xA4";
// A variable code: the prefix, the index in four digits and the six presentation choices, 15 characters.
inline constexpr int kVariableCodeChars = 15;

// The six presentation choices of a report variable, one digit each in its code string.
struct Presentation {
    int Timepart = 1;  // time part (kind 3) or facade direction (kind 4)
    int PerSqM = 1;    // 0 per m² of floor area, any other value the building total
    int PE = 1;        // 0 power, 1 energy, 2 flow, 3 price
    int SortIndex = 0; // unit magnitude: divided by 1000 to this power
    int NrOfDec = 1;
    int SortSubmitted = 1; // 1: with the unit text or word
    bool operator==(const Presentation &) const = default;
};

// The choices of a code string: each character on its own, a digit its value, anything else (or a
// character missing) 0; the empty string the defaults 1, 1, 1, 0, 1, 1.
Presentation presentationOf(std::string_view codeString);
// The six choices as a code string (each written as a decimal number).
std::string codeStringOf(const Presentation &p);

enum class ValueKind : std::int16_t { Text = 0, Single = 1, AirFlow = 2, TimeDependent = 3, Facade = 4 };

struct CatalogueEntry {
    std::string name;
    std::string help;
    std::int16_t type = 0;    // 1 to 5, 0 for an empty entry
    std::int16_t subType = 0; // 1 to 12
    std::int16_t level3 = 0;
    std::int16_t listRow = 0;
    std::int16_t kind = 0;     // ValueKind as a number
    std::int16_t unitSort = 0; // which unit the formatted value carries
};

class DataContainer {
public:
    static constexpr int kLastIndex = 2000;
    static constexpr int kTypes = 5;

    DataContainer();

    int TotalNr() const { return kLastIndex; }
    int DefTypeOrdNr() const { return 3; }
    int DefType1Nr() const { return kTypes; }
    // The sub-type count of a type (1 to 6); level-3 counts are 0 everywhere.
    int DefType2Nr(int type) const;
    int DefType3Nr(int type, int subType) const;
    const std::string &DefType1Name(int type) const;
    const std::string &DefType2Name(int type, int subType) const;
    const std::string &DefType3Name(int type, int subType, int level3) const;

    // Checked: an index outside 0 to 2000 (or an order outside 1 to 4) raises vb::SubscriptOutOfRange.
    const CatalogueEntry &entry(int Index) const;
    const std::string &Name(int Index) const { return entry(Index).name; }
    const std::string &Help(int Index) const { return entry(Index).help; }
    std::int16_t DefType(int Index, int order) const;
    void setListRow(int Index, std::int16_t row);
    std::int16_t ActValue(int Index) const { return entry(Index).kind; }
    std::int16_t SortTextIndexOut(int Index) const { return entry(Index).unitSort; }
    // The relation fields are set for no entry: 0, and no unit combination.
    std::int16_t RelSort1(int Index) const { return (void)entry(Index), std::int16_t{0}; }
    std::int16_t RelSort2(int Index) const { return (void)entry(Index), std::int16_t{0}; }
    std::int16_t RelType1(int Index) const { return (void)entry(Index), std::int16_t{0}; }
    std::int16_t RelType2(int Index) const { return (void)entry(Index), std::int16_t{0}; }
    std::string MySort(int Index) const { return (void)entry(Index), std::string{}; }
    // Filled entries (a name is set): 294.
    int filledCount() const;

    // The text of a time part (TypeOfVar 3) or a facade direction (TypeOfVar 4).
    static std::string TimepartString(int TP, int TypeOfVar);
    // The variable code: prefix, "0000"-formatted index and the six choices, each clamped to one digit
    // so the code stays 15 characters.
    static std::string VariableName(int Index, const Presentation &p);
    // The index and the choices a variable code names; the index is -1 when characters 6 to 9 are no
    // number. The prefix is not checked.
    static Presentation presentationOfCode(std::string_view code, int &Index);
    // The choices of a code string in words for the entry's value kind.
    std::string Statusdescription(int Index, std::string_view Status) const;

private:
    void SetEntry(int Index, std::int16_t unitSort, std::int16_t kind, std::int16_t type,
                  std::int16_t subType, std::string name, std::string help = {});
    std::array<CatalogueEntry, kLastIndex + 1> entries_{};
    std::array<std::string, kTypes + 2> typeNames_{};
    std::array<std::array<std::string, 13>, kTypes + 2> subTypeNames_{};
    std::array<int, kTypes + 2> subTypeCount_{};
};

} // namespace qel::reports
