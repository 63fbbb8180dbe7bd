#pragma once
// One block of the fuel and heater library (sorts, fuels, heaters, types, COP sets, system-temperature
// sets) and its items. An item keeps the raw texts of its library line, which typed properties read as fuel,
// heater, sort and type values; the items of the COP and system-temperature blocks hold a table of named
// parameters filled by a line parser of their own.
#include "common/number_locale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qel::heat {

// A split library line: fields[n] is field n, field 1 the keyword; fields[0] is unused.
using SplitLine = std::vector<std::string>;

// What an item's line parser reports without failing (an unknown line kind or command, a parameter not
// found); the reader collects them and shows them once.
using LibraryWarnings = std::vector<std::string>;

class PrimEnergyDataUnitBlockUnit {
public:
    static constexpr int kPositions = 51; // positions 0..50

    std::int16_t ID = 0;
    std::string MasterType;
    std::string Name = "UNSET UnitBlockUnit NAME";
    std::int16_t IndexStart = 9999; // lowest and highest position filled by the line parser
    std::int16_t IndexStop = -9999;
    std::int16_t VTypeNr = -1;
    std::string Version;
    std::int16_t DoEl = 0, DoRad = 1, DoVent = 1, DoWater = 1;
    std::int16_t NrOfValues = 1;

    // Per-position tables; a position outside 0..50 raises SubscriptOutOfRange.
    std::string PreText(int Index) const;
    std::string Data(int Index, const std::string &decimalSign) const; // as a number text with that sign
    float DataValue(int Index) const;
    std::string sort(int Index) const; // raw text Index
    std::string ShortPreText(int Index) const;
    void ShortPreText(int Index, const std::string &v);
    std::int16_t Disabled(int Index) const;
    std::string NrOf() const { return std::to_string(NrOfValues); }

    // Raw-text properties. Numbers are read with NumValue (either decimal sign, empty gives 0) when the text
    // is stored; integers are rounded half to even and raise Overflow outside the 16-bit range.
    std::int16_t HeatersId() const { return rawInt(0); }
    std::int16_t FuelsId() const { return rawInt(0); }
    std::int16_t SortsId() const { return rawInt(0); }
    std::int16_t TypesId() const { return rawInt(0); }
    std::string HeatersName() const { return sort(1); }
    std::string FuelsName() const { return sort(1); }
    std::string SortsName() const { return sort(1); }
    std::string TypesName() const { return sort(1); }
    std::int16_t HeatersFuelNr() const { return rawInt(2); }
    std::int16_t HeatersChoise() const { return rawInt(3); }
    std::int16_t HeatersMenyNr() const { return rawInt(3); }
    float HeatersCOP() const { return rawFloat(4); }
    float HeatersSysTemp() const { return rawFloat(5); }
    std::int16_t HeatersOption() const { return rawInt(6); }
    float HeatersEfficiency() const { return rawFloat(7); }
    float HeatersLimited() const { return rawFloat(8); }
    float HeatersPower() const { return rawFloat(9); }
    std::string FuelsShortName() const { return sort(2); }
    std::int16_t FuelsMenyNr() const { return rawInt(3); }
    std::int16_t FuelsSortNr() const { return rawInt(4); }
    float FuelsEnergiLog() const { return rawFloat(5); }
    float FuelsEnergy() const { return rawFloat(6); }
    float FuelsPrice() const { return rawFloat(7); }
    float FuelsCO2() const { return rawFloat(8); }

    // Stores fields 3 .. Count + 2 of a fuel or heater line as raw texts 1 .. Count; the first is also the
    // item's Name. Raw text 0 is not written. A text beyond the Double range reads as NumValue makes of it
    // in format, and is reported to warnings.
    void ReadDataRaw(const SplitLine &fields, int Count, LibraryWarnings &warnings,
                     const NumberFormat &format);

    // The line parser of COP, system-temperature and options lines: field 2 the line kind, 3 the index,
    // 4 and 5 the first and last position, 6 onwards the values. Messages go to warnings. Throws (and sets
    // nothing) on a non-numeric kind, index, first or last, a position outside 0..50, or a value field past
    // the last field of a line.
    void ReadData(const SplitLine &fields, LibraryWarnings &warnings, const NumberFormat &format);

    // The value of the parameter whose short name is PName (exact case), searched over IndexStart ..
    // IndexStop. Not found: nothing, and the list of the item's names goes to the message.
    std::optional<float> ReadParam(const std::string &PName, std::string *message = nullptr) const;

    // A blank parameter set.
    void SetNew();

private:
    struct Position {
        std::int16_t Disabled = 0;
        std::string PreText;
        float Data = 0.0f;
        std::string sort;
        double number = 0.0; // of sort, read when it was stored
        std::string ShortPreText;
    };
    static Position defaultPosition(int i);
    const Position &at(int i) const;
    Position &edit(int i);
    void setRaw(int i, std::string text, const NumberFormat &format, LibraryWarnings &warnings);
    std::int16_t rawInt(int i) const;
    float rawFloat(int i) const;

    // Empty until a position is written: a new item costs little, and a block may hold many.
    std::vector<Position> positions_;
};

class PrimEnergyDataUnitBlock {
public:
    PrimEnergyDataUnitBlock();

    std::int16_t ID = 0;
    std::string Name = "UNSET BLOCK GROUP NAME";
    std::int16_t IndexStart = 0, IndexStop = 0, NrOf = 0;
    std::int16_t NrOwn = 0, NoNr = 0, StandardNr = 0;

    // The item at Index: SubscriptOutOfRange outside the item list, ObjectNotSet on an empty slot.
    PrimEnergyDataUnitBlockUnit &Unit(int Index);
    const PrimEnergyDataUnitBlockUnit &Unit(int Index) const;
    void Unit(int Index, const PrimEnergyDataUnitBlockUnit &InUnit);
    // Whether Index lies in the item list and holds an item.
    bool hasUnit(int Index) const;

    // New items for min .. max. max below min raises SubscriptOutOfRange, more than 32767 items Overflow;
    // the block is unchanged then.
    void Reset(int min, int max);

private:
    int listLow_ = 0;
    std::vector<std::optional<PrimEnergyDataUnitBlockUnit>> items_;
};

} // namespace qel::heat
