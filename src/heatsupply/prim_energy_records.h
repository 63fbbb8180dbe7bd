#pragma once
// The small records of the fuel and heater library: a fuel with its price (every production unit owns one
// and stores it in its record), a heater type and a fuel sort.
#include "heatsupply/price_advanced.h"

#include "common/services.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qel::heat {

class PrimärEnergiUnits;

class PrimEnergyDataFuel {
public:
    std::int16_t nr = 0;
    std::string Name = "UNSET FUEL NAME";
    std::string NameShort;
    std::int16_t MenyNr = 0; // 1 short list, 2 complete list only
    std::int16_t SortNr = 0; // index into the library's sort block
    std::int16_t UseEnergy = 0;
    float Energi = 0.0f; // kWh per sort unit
    float Co2 = 0.0f;    // kg CO2 per sort unit
    std::int16_t CO2index = 0;
    std::string CO2name;
    float TypeName = 0.0f; // a number, despite its name

    PriceAdvanced &PriceA() { return priceA_; }
    const PriceAdvanced &PriceA() const { return priceA_; }
    void setPriceA(const PriceAdvanced &p) { priceA_ = p; }
    // Cell (0, 0) of the fuel's price.
    float Price() const { return priceA_.Value(0); }
    void Price(float v) { priceA_.Value(0, v); }

    // Fields in this order: nr, Name, NameShort, MenyNr, SortNr, UseEnergy, Energi, TypeName, Co2, CO2index,
    // CO2name, then the price record. Reading replaces the fuel only when the whole record was read.
    // A number that is not finite is not taken and is listed in rejected under owner and its name.
    void FileIt(plat::BinaryReader &in, RejectedValues *rejected = nullptr, const std::string &owner = {});
    void FileIt(plat::BinaryWriter &out) const;
    // The older record: nr .. TypeName, then the price.
    void load(plat::BinaryReader &in);
    void Save(plat::BinaryWriter &out) const;

    // Takes the values of Source; the fuel keeps its own price object.
    void CopyOf(const PrimEnergyDataFuel &Source);
    void SetAllData(std::int16_t NrIn, const std::string &NamnIn, const std::string &NamnShortIn,
                    std::int16_t MenyNrIn, std::int16_t SortNrIn, std::int16_t UseEnergyIn, float EnergiIn,
                    const PriceAdvanced &PriceIn, float TypeNameIn);
    // From a split library line; fields[n] is field n (field 1 the keyword).
    void SetAllDataM(std::int16_t NrIn, const std::vector<std::string> &fields);

    bool operator==(const PrimEnergyDataFuel &) const = default;

private:
    template <class IO, class Self> static void transfer(IO &io, Self &self, bool withTail);
    PriceAdvanced priceA_;
};

class PrimEnergyDataHeater {
public:
    std::int16_t TypeNr = 0;
    std::int16_t ID = 0;
    std::string Name = "UNSET HEATER NAME";
    std::int16_t FuelNr = 1;
    std::int16_t HeaterChoise = 1;
    std::int16_t COP = 0;
    std::int16_t SysTemp = 0;
    float Efficiency = 1.0f;
    std::int16_t Limited = 0;
    float LimitedPower = 1.0f;
    std::int16_t DoRad = 1, DoVent = 1, DoWater = 1, DoEl = 0;

    void SetNew();
    void SetAllData(const std::string &NamnIn, std::int16_t FuelNrIn, std::int16_t ChoiseIn,
                    std::int16_t TypeNrStdIn, float EfficiencyIn);
    // Hands the heater to a production unit.
    void SendValueTo(PrimärEnergiUnits &unit) const;
    // From a split library line; fields[n] is field n (field 1 the keyword).
    void ReadData(const std::vector<std::string> &fields, const Services &services);
};

struct PrimEnergyDataSort {
    std::string Name = "UNSET SORT NAME";
};

} // namespace qel::heat
