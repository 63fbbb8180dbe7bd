#pragma once
// The building's heat-supply system: an ordered list of up to 25 production units (entries 1..25 of the
// unit table, list order = priority order), the supply-temperature curves of the radiator and ventilation
// circuits with the hot-water temperatures, and the annual and monthly energy accounts that a run fills per
// unit. The system owns its units; copies share nothing.
//
// Account indices: Period 0 whole day (1 + 2), 1 day, 2 night; EType 0 all uses (1 + 2 + 3), 1 radiators,
// 2 ventilation, 3 hot water; StepInEnergyCalc 1 need offered to the unit, 2 heat produced, 3 energy
// consumed (in the unit's sort), and on reading 4 cost and 5 carbon dioxide. Energies kWh.
#include "heatsupply/heat_run.h"
#include "heatsupply/heat_services.h"
#include "heatsupply/offset_table.h"
#include "heatsupply/primar_energi_units.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace qel::heat {

class PrimEnergyData;

class Primärenergi {
public:
    // The value a reader returns for a step it does not accept.
    static constexpr float kInvalid = -9999999.0f;
    static constexpr int kMaxUnits = 25;

    // Entry 1 becomes a copy of stdUnit (the library's standard unit), or a new unit when none is given.
    // services: the texts of the units it makes and the prompt of its notices; without them the system
    // works as a run's own copy does (see HeatSupplyServices).
    explicit Primärenergi(const PrimärEnergiUnits *stdUnit = nullptr);
    explicit Primärenergi(const HeatSupplyServices &services, const PrimärEnergiUnits *stdUnit = nullptr);
    Primärenergi(const Primärenergi &) = delete;
    Primärenergi &operator=(const Primärenergi &) = delete;

    std::int16_t MaxType = 0;
    std::int16_t UnitNr = 0; // entries 1..UnitNr are the list
    std::int16_t TypeNr = 1;
    std::int16_t Advanced = 0;
    std::int16_t SamePrimEnergi = 0;
    std::int16_t NrOfUnits = 1;
    std::int16_t OkCalc = 0; // -1 when every class's need was covered in the last run
    std::int16_t FrRadCurvReturShow = 0, FrRadCurvLowConst = 0, FrRadCurvHighConst = 0, FrRadCurvFrBryt = 0;
    std::int16_t FrVentCurvReturShow = 0, FrVentCurvLowConst = 0, FrVentCurvHighConst = 0,
                 FrVentCurvFrBryt = 0;
    std::int16_t FrMode = 0;
    float FrWaterFram = 60.0f, FrWaterTemp = 50.0f, FrWaterRetur = 50.0f; // °C

    // Index 1: the solar-cell production, kW, of the units of the last AddEnergy call.
    float Solarcell(int Index) const { return SolarcellTable_.at(Index); }
    std::int16_t UpToDate() const { return UpToDateFlag_; }
    std::int16_t Sufficient() const { return SufficientFlag_; }
    // Curve points, °C: Index 1 outdoor, 2 supply, 3 return temperature; Jndex 0 the coldest point, 1..n the
    // break points, -1 the warmest point.
    float FrRadCurv(int Index, int Jndex) const { return FrRadCurvTable_.at(Index, Jndex); }
    void FrRadCurv(int Index, int Jndex, float v) { FrRadCurvTable_.at(Index, Jndex) = v; }
    float FrVentCurv(int Index, int Jndex) const { return FrVentCurvTable_.at(Index, Jndex); }
    void FrVentCurv(int Index, int Jndex, float v) { FrVentCurvTable_.at(Index, Jndex) = v; }

    // The unit in entry Index (0..25), or nullptr for an empty entry.
    PrimärEnergiUnits *Unit(int Index);
    const PrimärEnergiUnits *Unit(int Index) const;
    // Puts the unit itself into the entry (nullptr empties it).
    void Unit(int Index, std::unique_ptr<PrimärEnergiUnits> unit);
    // A new unit with this system's texts, for its makers to put into an entry.
    std::unique_ptr<PrimärEnergiUnits> NewUnit() const;
    const HeatSupplyServices &services() const { return services_; }

    // ---- Accounts
    float Energy(int Period, int EType, int StepInEnergyCalc, int Unit) const;
    void Energy(int Period, int EType, int StepInEnergyCalc, int Unit, float value);
    float EnergyMonth(int Period, int EType, int StepInEnergyCalc, int Unit, int Month) const;
    void EnergyMonth(int Period, int EType, int StepInEnergyCalc, int Unit, int Month, float value);
    // Energy(0, EType, 2, Unit): the heat of use EType (1..3) that the unit produced over the run.
    float ProducedHeat(int EType, int Unit) const { return EnergyYearTable_.at(0, EType, 2, Unit); }
    float EnergyMonth_CAL(int Period, int EType, int StepInEnergyCalc, int Unit, int Month) const;
    // The hot-water heat surplus of the unit over the run.
    float ToMuch(int unit) const { return ToMuchTable_.at(0, 3, unit); }

    // ---- List operations
    std::int16_t CheckAndSetDim_Units(int NewDim);
    void SwitchUnit(int UnitNr1, int UnitNr2);
    std::int16_t Additem();
    std::int16_t SubItem(int DeleteItem);
    std::int16_t MoveUp(int) { return 1; }
    std::int16_t MoveDown(int) { return 1; }
    static std::string GetHeatSystemText(int Index);
    static std::string GetHeatSystemTextX(int Index);
    static std::string GetHeatSystemSortText(int Index);

    // The default heat supply of a new project: one unit, the library's standard heater; the curves go back
    // to their defaults, since they belong to the project.
    void Clear(const PrimEnergyData &library);
    // This system becomes a copy of invalue; units are copied, never shared.
    void CopyOf(const Primärenergi &invalue);

    // ---- Run side, in this order: ClearEnergy, AddEnergy per class, SumEnergy after each pass
    void ClearEnergy(HeatRun &run, const PrimEnergyData *library);
    // Powerneed (kW): the class's need; on return the need no unit covered. Rest: on return that need
    // summed, never negative (unchanged when no unit is in use).
    void AddEnergy(HeatRun &run, PowerTable &Powerneed, int FTempI, float &Rest, float MFAC = 1.0f);
    void SumEnergy();
    void SumEnergySum();
    void AddEnergyPerIndex(const HeatRunInputs &in, int Unit, int Index, const PowerTable &POwer,
                           const float Time[3], int ITemp);

    // ---- Combined runs
    void Zero();
    void AddArea(const Primärenergi &Indata, double AreaMulti);
    void AddTime(const Primärenergi &Indata, double TimeMulti);
    // Takes the accounts of Indata; the unit list and NrOfUnits stay.
    void SetEnergy(const Primärenergi &Indata);

    // ---- Supply-temperature curves
    static float ExtraP(float X, float X0, float X1, float Y0, float Y1);
    void FindFramRadTemp(float Temp, float &Fram, float &Retur) const;
    void FindFramVentTemp(float Temp, float &Fram, float &Retur) const;
    void FindFramWaterTemp(float Temp, float &Fram, float &Retur) const;
    static void FindTemp(float Variabel, const PrimärEnergiUnits &Unit, float &Effekt, float &Effi);
    static void FindEffekt(float Variabel, const PrimärEnergiUnits &Unit, float &Effi);
    void FindTempP(float Variabel, int Types, const PrimärEnergiUnits &Unit, float &Effekt, float &Effei,
                   float &sökvar) const;
    float DrawFramledning(float AirTemp, int FramReturIndex) const;
    void LevEff(float, float, float, float, float) const {}
    // Both curves, their settings and the hot-water temperatures as a new system has them.
    void resetCurves();

    // ---- Record of the project file and the unit-set file
    // Reading replaces the unit list only when the whole record was read (plat::ReadError otherwise);
    // FileVersionIn may change for an old record. The curves go back to their defaults, since the record
    // does not hold them. A number that is not finite is not taken and is listed in rejected (once the
    // whole record was read) as "HeatSupply.Unit(i)." and its name.
    void FileIt(plat::BinaryReader &in, float FileversionAct, std::int32_t &FileVersionIn,
                const PrimEnergyData *library, RejectedValues *rejected = nullptr);
    void FileIt(plat::BinaryWriter &out, float FileversionAct, std::int32_t FileVersionIn) const;
    // The record above with the units' key images in place of their records (see PrimärEnergiUnits).
    void KeyImage(plat::BinaryWriter &out, float FileversionAct, std::int32_t FileVersionIn) const;

private:
    template <class WriteUnit>
    void writeRecord(plat::BinaryWriter &out, std::int32_t FileVersionIn, WriteUnit writeUnit) const;
    using CurveTable = OffsetTable<float, Dim<1, 3>, Dim<-1, 256>>;
    static void findOnCurve(const CurveTable &t, std::int16_t n, std::int16_t lowConst,
                            std::int16_t highConst, float Temp, float &Fram, float &Retur);
    void addAccounts(const Primärenergi &Indata, double factor);
    // The month weights of a class: each day part's hours of the month and the class's share of it.
    struct MonthWeights {
        float W[3][13], share[13]; // months 1..12, day parts 1..2
        bool finite;               // every weight a finite number
    };
    static MonthWeights monthWeightsOf(const HeatRunInputs &in, const float Time[3], int ITemp);
    void addPerIndex(int Unit, int Index, const PowerTable &POwer, const float Time[3],
                     const MonthWeights &w);
    // The month sums (use 0 and day part 0) of the rows the additions grew are formed when the month
    // accounts are next read or written from outside the additions: per step and unit, bit e - 1 for the
    // whole day of use e and bit 2 + p for all uses of day part p (1..2).
    void formMonthSums() const;
    void formMonthSums(int k, int u) const;

    HeatSupplyServices services_;
    std::array<std::unique_ptr<PrimärEnergiUnits>, kMaxUnits + 1> UnitTable_;
    OffsetTable<float, Dim<0, 2>, Dim<0, 3>, Dim<0, 4>, Dim<0, 25>> EnergyYearTable_;
    mutable OffsetTable<float, Dim<0, 2>, Dim<0, 3>, Dim<0, 3>, Dim<0, 25>, Dim<0, 12>> EnergyMonthTable_;
    mutable std::uint8_t PendingMonthSums_[4][kMaxUnits + 1] = {};
    mutable bool AnyPendingMonthSums_ = false;
    OffsetTable<float, Dim<0, 2>, Dim<0, 3>, Dim<0, 66>> ToMuchTable_;
    // Per hot-water collector: the hot water it left to the units after it and no surplus has yet stood
    // in for, kWh over the run.
    std::array<float, kMaxUnits + 1> SolarShortfall_{};
    vb::OffsetArray<float, 1, 2> SolarcellTable_{};
    CurveTable FrRadCurvTable_, FrVentCurvTable_;
    std::int16_t UpToDateFlag_ = 0;
    std::int16_t SufficientFlag_ = 0;
};

} // namespace qel::heat
