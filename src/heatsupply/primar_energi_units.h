#pragma once
// One heat production unit of the building's heat supply: a boiler, district heat, an electric heater, a
// heat pump, a solar collector or solar cells. It carries its description (what it serves and with which
// priority, its fuel and price, power and efficiency, limits, heat-pump COP data, solar data), the working
// and result tables of the supply calculation for one class and one run, and the texts of its unit
// parameters. Units are values: a copy shares nothing with its source.
//
// Kinds of demand: 1 radiators, 2 ventilation, 3 hot water (0: all). Day parts: 1 day (10 h), 2 night
// (14 h). Classes -100..100 stand for -50..+50 °C in half degrees. Powers kW, energies kWh, temperatures °C.
#include "common/number_locale.h"
#include "heatsupply/heat_run.h"
#include "heatsupply/offset_table.h"
#include "heatsupply/prim_energy_records.h"
#include "heatsupply/record_io.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qel {
class Canvas;
class Services;
} // namespace qel

namespace qel::heat {

class HeatSupplyServices;
class HeatTextSource;
class PrimEnergyData;
class UnitDialogForm;

// Item numbers of the shipped fuel and heater library that the program relies on. Electricity is fuel 2:
// the heat pumps' driving energy, whose CO2 the COP calculation takes from that item, and the fuel every
// account that counts electricity (the measures analysis, the installed electric power) looks for.
inline constexpr int kElectricityFuel = 2;
inline constexpr int kSolarCollectorHeater = 10, kSolarCellHeater = 14;
inline constexpr int kSolarCollectorCOPs = 5, kSolarCellCOPs = 7;

class PrimärEnergiUnits {
public:
    // A new unit; its parameter texts come from texts, or without them are those of a program not started.
    PrimärEnergiUnits();
    explicit PrimärEnergiUnits(const HeatTextSource &texts);

    // ---- Identity and type
    std::string Name;
    std::int16_t ID = 0;
    std::int16_t TypeNr = 1; // selects the unit-parameter texts; 0, 1 and 2 have texts

    // ---- Heat pump: COP table corners and limits (°C, COP dimensionless)
    float BrineLowLimit = 0, BrineHighLimit = 0, HeatCircLowLimit = 0, HeatCircHighLimit = 0;
    float BrineLow = 0, BrineHigh = 0, HeatCircLow = 0, HeatCircHigh = 0;
    float COPBrineHighHeatCircHigh = 0, COPBrineLowHeatCircHigh = 0, COPBrineHighHeatCircLow = 0,
          COPBrineLowHeatCircLow = 0;
    float BrineTemp = 0; // °C, the brine temperature of the current calculation

    std::int16_t UseHorisont = 0; // 0 or less none, 1 the windows' horizon, other positive the collectors'
    std::int16_t Solarcell_1 = 0, Solarcell_2 = 0;
    float FuelCO2 = 0; // kg CO2 per sort unit of consumed energy
    std::int16_t DoRad = 1, DoVent = 1, DoWater = 1, DoEl = 0;
    float DeTemp = 0; // °C, set by the heat-pump test

    // ---- Outdoor-temperature limits and the system temperatures that go with them, all °C
    float OutdoorTempMin = 99.0f, OutdoorTempMax = 0;
    float OutdoorTempLow = 0, OutdoorTempHigh = 0;
    float SysTempBrineHigh = 0, SysTempBrineLow = 0;            // brine at OutdoorTempHigh / Low
    float HeatCircTempMaxCOPRes = 0, HeatCircTempMinCOPRes = 0; // working values of the COP model

    // ---- Fuel, sort and library choices
    std::int16_t FuelsMenyNr = 0, FuelNr = 0, SortNr = 0;
    std::string sort = "kWh";
    std::int16_t OptionsMenyNr = 0, IStartOptions = 0, IStopOptions = 0, NrOfOptions = 0, OptionVALUE = 0;
    std::int16_t COPMenyNr = 0, IStartCOP = 0, IStopCOP = 0, NrOfCOP = 0, COPVALUE = 0;
    std::int16_t SysTempMenyNr = 0, SysTempNr = 0, IStartSysTemp = 0, IStopSysTemp = 0, NrOfSysTemp = 0,
                 SysTempVALUE = 0;
    std::int16_t ShowAllSort = 0, UseEnergy = 0;
    float Energy = 9960.0f; // kWh per sort unit of the fuel
    std::int16_t Advance = 0;
    float Efficiency = 0; // delivered heat per energy of fuel (not %); above 1 for a COP
    std::int16_t AckTank = 0;

    // ---- Power limits
    std::int16_t Limited = 0;
    float LimitedPower = 0;     // kW
    float LimitedPowerTemp = 0; // kW, a heat pump's compressor power, derived before a run
    std::int16_t LimitedPowerType = 0;
    float LimitedPowerTypeData = 0; // the COP that goes with LimitedPowerType (no unit)
    float LimitedPowerSource = 0;
    float CapitalCost = 0; // investment, in the currency of the prices
    float LifeTime = 0;    // years

    std::int16_t Heater_Nr = 0, Heater_FuelNr = 0;
    std::int16_t Heater_TypeNr = 1; // 0 or 1 ordinary heater, 2 heat pump, 3 solar collector
    std::int16_t TestFlag = 0;

    // ---- Solar collector and solar cells
    float SolarCirkPumpCap = 0, SolarCirkPumpEff = 1.0f;               // circulation pump, kW and efficiency
    float SolarEfficiencyDiffuse = 0.8f, SolarEfficiencyDirect = 0.8f; // optical, fractions
    float SolarMediaTemp = 0;                                          // °C
    float SolarUValue = 0;                                             // W/(m²·K)
    float SolarMediaMass = 0;                                          // Wh/K
    float SolarOptimation = 0;        // exactly 1.0: hot water only, surplus passed on
    float SolarArea = 1.0f;           // m²
    std::int16_t SolarDirection = 15; // degrees: 0 south, 90 west, -90 east
    std::int16_t SolarInClin = 45;    // degrees from horizontal
    float SolarVariation = 0;
    std::int16_t SolarModes = 0;
    float SolarOutTempLowLimit = 0; // °C

    std::int16_t UseOwnHeater = 0, UseOwnFuel = 0, UseOwnSort = 0;
    std::int16_t Use = 1, UseDispName = 0;
    std::string DispName;
    std::int16_t Complexity = 1;

    // ---- Power and efficiency curves: powers kW, efficiencies fractions, temperatures °C
    std::int16_t PowerType = 0, EffiType = 0;
    std::int16_t MaxPowerCH = 0;
    float MaxPower = 1.0f;                   // kW
    float MaxXPower = 9.999999562023526e24f; // kW; the Single nearest 1e25
    std::int16_t MinPowerCH = 0;
    float MinPower = 1.0f; // kW
    std::int16_t MaxPowerTempCH = 0, MinPowerTempCH = 0, MaxEffiCH = 0;
    float MaxEffi = 1.0f;
    std::int16_t MinEffiCH = 0;
    float MinEffi = 1.0f;
    std::int16_t MaxEffiTempCH = 0, MinEffiTempCH = 0;
    float SPower = 1.0f, SEffi = 0; // kW and a fraction; SEffi is also the rating COP of the Carnot model
    std::int16_t NrOfSetPointP = 0, NrOfSetPointE = 0, NrOfSetPointV = 0, NrOfSetPointPW = 0,
                 NrOfSetPointEf = 0;
    float MinCOP = 0.8f;
    float MaxTempP = 20.0f, MaxTempE = 20.0f, MinTempP = -20.0f, MinTempE = -20.0f; // °C; -999 an end not set
    float MaxTempPP = 1.0f, MaxTempEE = 1.0f, MinTempPP = 1.0f, MinTempEE = 0;      // the dialog's values
    float MaxTempHP = 65.0f;   // °C, the heat pump's highest temperature
    float DeadTime = 60.0f;    // of the heat-pump test
    std::int16_t Connect = 12; // 1 kinds apart, 12 radiators and ventilation joined, 123 all; heat pump 0 off
    std::int16_t HighPointOfPowerCurve = 0, LowPointOfPowerCurve = 0, NrPointsOfPowerCurve = 0;
    std::int16_t HighPointOfEffiCurve = 0, LowPointOfEffiCurve = 0, NrPointsOfEffiCurve = 0;
    float AcumulatedEnergyLimit = 0, AcumulatedEnergy = 0; // kWh
    // Derived before a run: the angles in degrees 0..360, their cosine and sine, and the quarter factor.
    float InclinationPart2 = 0, InclinationPart3 = 0, InclinationFak5s = 0, InclinationWork = 0,
          DirectionWork = 0;
    std::int16_t ReadMax = 0;
    std::string DPSt, NDPSt;
    std::int16_t PreTextNr = 6;
    float UMinDt = 0;
    std::int16_t NoLoEff = 0;
    Canvas *mPicW = nullptr; // drawing surface of the heat-pump test; not owned
    std::int32_t PicWc = 0;
    float IntegradPower = 0, IntegradCool = 0;
    std::int16_t LimetedSourcePower = 0;
    float LimetedSourcePowerValue = 0, LimetedSourcePowerValue_v = 0, LimetedSourcePowerValue_s = 0; // kW
    std::int16_t EfficencyMode = 0; // 0: the second COP axis is the circuit temperature, else the power

    // ---- Table properties; every index outside its table raises SubscriptOutOfRange
    float OptionData(int typ) const { return OptionData_.at(typ); }
    void OptionData(int typ, float v) { OptionData_.at(typ) = v; }
    float COPData(int typ) const { return COPData_.at(typ); }
    void COPData(int typ, float v) { COPData_.at(typ) = v; }
    float SysTempData(int typ) const { return SysTempData_.at(typ); }
    void SysTempData(int typ, float v) { SysTempData_.at(typ) = v; }
    float HeatCircTemp(int typ) const { return HeatCircTemp_.at(typ); }
    // °C: the heating-circuit temperature of kind typ (1..3) at outdoor temperature Tout as a run's COP
    // model takes it: with EfficencyMode 0 on the line between the system temperatures, else the one held.
    float HeatCircTempAt(int typ, float Tout) const;
    void HeatCircTemp(int typ, float v) { HeatCircTemp_.at(typ) = v; }
    float HeatCircutTemp(int HeatType) const { return HeatCircTemp(HeatType); }
    void HeatCircutTemp(int HeatType, float v) { HeatCircTemp(HeatType, v); }
    float SysTempHeatCircLow(int typ) const { return SysTempHeatCircLow_.at(typ); }
    void SysTempHeatCircLow(int typ, float v) { SysTempHeatCircLow_.at(typ) = v; }
    float SysTempHeatCircHigh(int typ) const { return SysTempHeatCircHigh_.at(typ); }
    void SysTempHeatCircHigh(int typ, float v) { SysTempHeatCircHigh_.at(typ) = v; }
    float StorageTankVolume(int typ) const { return StorageTankVolume_.at(typ); }
    void StorageTankVolume(int typ, float v) { StorageTankVolume_.at(typ) = v; }
    float DtSet(int typ) const { return DtSet_.at(typ); }
    void DtSet(int typ, float v) { DtSet_.at(typ) = v; }
    float Effir(int typ) const { return Effir_.at(typ); }
    void Effir(int typ, float v) { Effir_.at(typ) = v; }
    float COPResAll(int dayPart, int kind) const { return COPResAll_.at(dayPart, kind); }
    float COPres(int typ) const { return COPres_.at(typ); }
    float ResultingCOP(int HeatType) const { return COPres(HeatType); }
    void ResultingCOP(int, float) {} // accepted and ignored
    std::int16_t Prior(int level, int kind) const { return Prior_.at(level, kind); }
    void Prior(int level, int kind, std::int16_t v) { Prior_.at(level, kind) = v; }
    float PowerMax(int quantity, int dayPart, int kind) const {
        return PowerMax_.at(quantity, dayPart, kind);
    }
    float TempE(int i) const { return TempE_.at(i); }
    void TempE(int i, float v) { TempE_.at(i) = v; }
    float TempP(int i) const { return TempP_.at(i); }
    void TempP(int i, float v) { TempP_.at(i) = v; }
    float TempV(int i) const { return TempV_.at(i); }
    void TempV(int i, float v) { TempV_.at(i) = v; }
    float POwer(int i) const { return POwer_.at(i); }
    void POwer(int i, float v) { POwer_.at(i) = v; }
    float Effi(int i) const { return Effi_.at(i); }
    void Effi(int i, float v) { Effi_.at(i) = v; }
    float TempPR(int i) const { return TempPR_.at(i); }
    void TempPR(int i, float v) { TempPR_.at(i) = v; }
    float POwerR(int i) const { return POwerR_.at(i); }
    void POwerR(int i, float v) { POwerR_.at(i) = v; }
    float TempER(int i) const { return TempER_.at(i); }
    void TempER(int i, float v) { TempER_.at(i) = v; }
    std::int16_t ExtraFlags(int i) const { return ExtraFlags_.at(i); }
    void ExtraFlags(int i, std::int16_t v) { ExtraFlags_.at(i) = v; }
    float ExtraTab(char which, int dayPart, int index) const;
    float HeatCircTempMin(int) const { return 0.0f; }
    float HeatCircTempMax(int) const { return 0.0f; }
    std::int16_t DispatchFlags(int kind) const { return DispatchFlags_.at(kind); }

    // The unit's fuel and price; setting one takes its values, the unit keeps its own object.
    PrimEnergyDataFuel &Fuel() { return fuel_; }
    const PrimEnergyDataFuel &Fuel() const { return fuel_; }
    void Fuel(const PrimEnergyDataFuel &f) { fuel_ = f; }
    PriceAdvanced &Price() { return price_; }
    const PriceAdvanced &Price() const { return price_; }
    void Price(const PriceAdvanced &p) { price_ = p; }

    Canvas *PicW() const { return mPicW; }
    void PicW(Canvas *c) { mPicW = c; }

    // ---- Maximum powers
    void PowerMaxZero();
    void PowerMaxSet();

    // ---- Texts and parameter access
    float DayPower(int quantity, int dayPart, int kind, int cls) const {
        return DayPower_.at(quantity, dayPart, kind, cls);
    }
    float UseTime(int Day, int HeatType) const { return UseTime_.at(Day, HeatType); }
    void UseTime(int Day, int HeatType, float Value);
    float DayAcc(int typ) const { return DayAcc_.at(typ); }
    void DayAcc(int typ, float Value);
    std::string ReadM(int typ) const { return ReadM_.at(typ); }
    void ReadM(int typ, const std::string &v) { ReadM_.at(typ) = v; }
    std::string PreText(int HeatType) const { return PreText_.at(HeatType); }
    void PreText(int HeatType, const std::string &v) { PreText_.at(HeatType) = v; }
    std::string PreTextSort(int HeatType) const { return PreTextSort_.at(HeatType); }
    void PreTextSort(int HeatType, const std::string &v) { PreTextSort_.at(HeatType) = v; }
    std::string PostText(int Index) const { return PreTextSort(Index); }
    // Unit parameters 1..6 for TypeNr 0, 1 and 2: nothing for any other number or type.
    std::optional<float> ValueOf(int Index) const;
    void ValueOf(int Index, double Indata);
    // The text read in format; TypeMismatch when it is no number.
    void ValueOf(int Index, const std::string &Indata, const NumberFormat &format);
    // Labels and unit texts of the unit parameters, in the language of texts.
    void SetPreText(const HeatTextSource &texts);
    // The line of the read buffer that starts with key, searched from position on and then from 1; its
    // text after the key and one separator. A missing key gives "0" and puts position back to 1.
    void ReadKeyValue(std::int16_t &position, const std::string &key, std::string &value) const;
    void ReadKeyValue(std::int16_t &position, const std::string &key, double &value) const;

    // ---- Library
    // Fills the unit from heater item HeaterNr of the library. A parameter missing from a COP or
    // system-temperature set leaves its field and shows the library's message through services.
    void SetStandardValues(const PrimEnergyData &Databas, int HeaterNr, const HeatSupplyServices &services);
    // Takes the values of invalue (nothing changes for nullptr); see the implementation for what stays.
    void CopyOf(const PrimärEnergiUnits *invalue);

    // ---- Supply calculation for one class (run side)
    void Right();
    void CalcForTemp(HeatRun &run, int FTempI, PowerTable &Powerneed, PowerTable &PowerProd,
                     PowerTable &PowerCons, float &ToMuch);
    void SetTempKorr() {}
    float DynamicSystemTemp(int, int, float, float, float) { return 0.0f; }
    void HeatPumpProdFast(float) {}
    void Distrub(std::int16_t MyLimited, float MyLimitedPower, float MyTotalPowerNeeds, float MyEnergyPart,
                 float MyTotalPowerNeedsFactor, PowerTable &Powerneed, PowerTable &PowerProd,
                 PowerTable &PowerCons) const;
    // Steps of CalcForTemp and Distrub.
    float recordPowerNeeds(int T, const PowerTable &Powerneed, PowerTable &PowerProd);
    void solarCollectorSupply(HeatRun &run, int T, float TotalPowerNeeds, float EnergyPart,
                              PowerTable &Powerneed, PowerTable &PowerProd, PowerTable &PowerCons,
                              float &ToMuch);
    void recordSupply(HeatRun &run, int T, const PowerTable &Powerneed, const PowerTable &PowerProd,
                      const PowerTable &PowerCons);
    void distrubByLevel(float MyLimitedPower, float MyEnergyPart, PowerTable &Powerneed,
                        PowerTable &PowerProd, PowerTable &PowerCons) const;
    // MyLimitedPower[1..2]: the compressor power of each day part. run (may be null) counts the problems.
    void DistrubHeatPump(HeatRun *run, int cls, std::int16_t MyLimited, const float MyLimitedPower[3],
                         float MyEnergyPart, PowerTable &Powerneed, PowerTable &PowerProd,
                         PowerTable &PowerCons);
    void dayAveragedDemand(PowerTable &D, float GemensamCOP[3]) const;
    float compressorPowerAsked(int level, int DP, const PowerTable &D, float GemensamCOP, float &T);
    void shareShortPower(HeatRun *run, int cls, int DP, float &L, float T, float MyEnergyPart,
                         float GemensamCOP, PowerTable &D, PowerTable &prod, PowerTable &cons) const;
    bool dispatchByPriority(int DP, float &L, float MyEnergyPart, PowerTable &D, PowerTable &prod,
                            PowerTable &cons) const;
    void DistrubHeatPumpXCX(int Index, int DP, std::int16_t Prior, std::int16_t &NotUsedPrior,
                            float &LimitedPower, float EnergyPart, PowerTable &Powerneed,
                            PowerTable &PowerProd, PowerTable &PowerCons) const;
    void DistrubHeatPumpXCX12(int Index, int DP, std::int16_t Prior, std::int16_t &NotUsedPrior,
                              float &LimitedPower, float EnergyPart, PowerTable &Powerneed,
                              PowerTable &PowerProd, PowerTable &PowerCons) const;
    void DistrubHeatPumpWaterFirstThen12(int DP, float &LimitedPower, float EnergyPart, PowerTable &Powerneed,
                                         PowerTable &PowerProd, PowerTable &PowerCons) const;
    void DistrubHeatPumpWaterAnd12(int DP, float &LimitedPower, float EnergyPart, PowerTable &Powerneed,
                                   PowerTable &PowerProd, PowerTable &PowerCons) const;
    void DistrubHeatPumpAll(int DP, float &LimitedPower, float EnergyPart, PowerTable &Powerneed,
                            PowerTable &PowerProd, PowerTable &PowerCons) const;
    void DistrubHeatPump12FirstThenWater(int DP, float &LimitedPower, float EnergyPart, PowerTable &Powerneed,
                                         PowerTable &PowerProd, PowerTable &PowerCons) const;
    void DistrubPart_Complet_HeatPump(int DP, const std::int16_t RunA[4], float MyEnergyPart,
                                      PowerTable &PowerProd, PowerTable &Powerneed,
                                      PowerTable &PowerCons) const;
    void DistrubPart_Complet_HeatPump_123(int DP, float MyEnergyPart, PowerTable &PowerProd,
                                          PowerTable &Powerneed, PowerTable &PowerCons,
                                          float GemensamCOP) const;
    void DistrubPart_Zero_HeatPump(int DP, const std::int16_t RunA[4], float MyEnergyPart,
                                   const float CompElPoShare[4], float MyLimitedPower, PowerTable &PowerProd,
                                   PowerTable &Powerneed, PowerTable &PowerCons) const;

    // ---- Heat-pump COP model
    void CalcHeatPumpCOPAll(int Mode, int FTempI, const PowerTable &PowerNeeded, const HeatRun &run);
    void CalcHeatPumpCOP(float OutDoorTemp);
    void CalcHeatPumpCOPone(int DP, int Mode, int FTempI, const HeatRunInputs &in);
    float GetHeatPumpDft();
    float GetHeatPumpVF(float OutDoorTemp) const;
    float GetHeatPumpYearFactor(float HeatpumpFact, float OutDoorTemp, float RoomTemp, float LowestsDt) const;

    // ---- Solar collectors and solar cells
    // Mean output over the day of the class, W, never below 0.
    float SolarProdFast(int FTempI, const HeatRun &run) const;
    void SetSolarCellPower(float SolarPower, int FTempI);

    // ---- Records and files
    // The unit record of the given version. Reading replaces the unit only when the whole record was read
    // (plat::ReadError naming the damage otherwise); fields outside the record keep their values. The
    // library gives the defaults of fields that older versions lack. A number that is not finite is not
    // taken and is listed in rejected as owner + its name ("HeatSupply.Unit(2).MaxPower").
    void FileIt(plat::BinaryReader &in, float FileversionAct, std::int32_t FileVersion,
                const PrimEnergyData *library, RejectedValues *rejected = nullptr,
                const std::string &owner = {});
    void FileIt(plat::BinaryWriter &out, float FileversionAct, std::int32_t FileVersion) const;
    // The same fields as the record above, each text as its own bytes after its length: a comparison
    // of two images sees every change the record would show, without the record's text coding.
    void KeyImage(plat::BinaryWriter &out, float FileversionAct, std::int32_t FileVersion) const;
    // The variant record of the older writer (nothing reads it).
    void Save(plat::BinaryWriter &out) const;

    // ---- Dialog transfer
    void SetDataToForm(UnitDialogForm &Form) const;
    void GetDataFromForm(const UnitDialogForm &Form, const Services &services);

    // The heat-plant text file: SaveLong writes its header line; LoadLong and LoadName read it into the read
    // buffer. Failures end them quietly: SaveLong reports false, LoadName returns "".
    bool SaveLong(const std::string &Filename) const;
    // decimalSign is the settings' decimal sign (SDECIMAL), kept in DPSt.
    void LoadLong(const std::string &Filename, const std::string &decimalSign);
    std::string LoadName(const std::string &Filename, const std::string &decimalSign);

private:
    template <class IO, class Self>
    // One walk over the record for reading and writing; variant: the older writer's record.
    static void transfer(IO &io, Self &self, float FileversionAct, std::int32_t FileVersion,
                         const PrimEnergyData *library, bool variant);
    void heatPumpPreparation(HeatRun &run, int FTempI, const PowerTable &Powerneed, float limits[3]);
    void sourceHeat(int FTempI, const PowerTable &W);
    void copFromTable(float x, float &cop) const;
    void readTextLines(const std::string &Filename, const std::string &decimalSign);

    // Serving flags by kind, refreshed by every class calculation.
    vb::OffsetArray<std::int16_t, 1, 4> DoByKind_{};
    vb::OffsetArray<float, 1, 3> HeatCircTemp_{}, SysTempHeatCircLow_{}, SysTempHeatCircHigh_{}, COPres_{};
    OffsetTable<float, Dim<1, 2>, Dim<1, 3>> COPResAll_;
    vb::OffsetArray<std::int16_t, 1, 3> DayAcc_{};
    vb::OffsetArray<float, -3, 50> OptionData_{}, COPData_{}, SysTempData_{};
    OffsetTable<std::int16_t, Dim<1, 3>, Dim<1, 3>> Prior_;
    vb::OffsetArray<float, 1, 255> TempP_{}, TempE_{}, TempV_{}, POwer_{}, Effi_{};
    vb::OffsetArray<float, -5, 260> TempPR_{}, TempER_{}, POwerR_{}, Effir_{};
    vb::OffsetArray<std::int16_t, 1, 3> DispatchFlags_{};
    vb::OffsetArray<float, -2, 3> DtSet_{};
    vb::OffsetArray<float, -3, 3> StorageTankVolume_{};
    vb::OffsetArray<std::string, 0, 800> ReadM_{};
    vb::OffsetArray<std::string, 0, 255> PreText_{}, PreTextSort_{};
    OffsetTable<float, Dim<0, 2>, Dim<0, 3>> ExtraTabA_, ExtraTabB_, ExtraTabC_;
    vb::OffsetArray<float, 0, 2> ExtraRowA_{}, ExtraRowB_{}, ExtraRowC_{};
    OffsetTable<float, Dim<1, 3>, Dim<0, 2>, Dim<0, 3>> PowerMax_;
    vb::OffsetArray<std::int16_t, 1, 3> ExtraFlags_{};
    OffsetTable<std::int16_t, Dim<0, 2>, Dim<0, 3>> UseTime_;
    OffsetTable<float, Dim<1, 5>, Dim<0, 2>, Dim<0, 3>, Dim<-100, 100>> DayPower_;

    PrimEnergyDataFuel fuel_;
    PriceAdvanced price_;
};

} // namespace qel::heat
