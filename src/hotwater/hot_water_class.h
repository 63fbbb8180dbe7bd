#pragma once
// The building's domestic hot-water system: consumption and its unit, water temperatures, the split of the
// use over the year, the week and the day, the storage tank, distribution losses, design power and flow.
// It holds the data, the defaults and the record of the project file (this file's .cpp), its calculation
// (hot_water_calc.cpp), the losses, flows and power texts (hot_water_losses.cpp) and its diagrams
// (hot_water_diagrams.cpp).
//
// Units: temperatures °C, energy kWh, power kW unless a member says W/m², MaxFlow litres per minute,
// volumes litres, loss factors (UA) W/°C. Shares marked % run 0..100, shares marked 0..1 are fractions.
#include "common/finite_read.h"
#include "common/prompt.h"
#include "hotwater/hot_water_result.h"
#include "hotwater/hot_water_surroundings.h"
#include "platform/binary_io.h"
#include "platform/offset_array.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

class Canvas;

// What the conversion of a project older than 201201 reads from the project model.
struct OldHotWaterInputs {
    float Ene0 = 0;      // QVV.Ene(0), kWh/m² per year
    float Ene2 = 0;      // QVV.Ene(2), night part
    float Eff0 = 0;      // QVV.Eff(0), W/m²
    float FloorArea = 0; // Qe_Totalyta, m²
    float ColdTemp = 0;  // cold-water temperature of the simple model, °C (TempKallvatten)
    float TapTemp = 0;   // tap hot-water temperature of the simple model, °C (TempVarmvatten)
};

// What the loss diagram leaves on its form besides the picture.
struct LossDiagramOutcome {
    std::string lossToUnheated; // caption 0 of Additional_Loss_from_ack
    std::string lossToHeated;   // caption 1
    bool shown = false;         // the picture box Lossisgraph is shown (false: hidden, nothing drawn)
};

// Loss factors (W/°C) of the loss diagram's third and fourth curves.
struct FurtherLossFactors {
    float tankToUnheated = 0; // the storage tank towards the unheated zone
    float circulation = 0;    // the circulation
};

// The heater types of Ackumlatorberäkning.
inline constexpr std::int16_t kDirectHeater = 0;
inline constexpr std::int16_t kPowerFromStore = 4;
inline constexpr std::int16_t kStoreFromPower = 5;
inline constexpr std::int16_t kDistrictHeatingDirect = 6;

class HotWater_Class {
public:
    HotWater_Class();

    std::int16_t Ready = 0;
    std::int16_t VVC_Exist = 0; // 1: a circulation loop
    float VVC_Power = 0;        // W
    float VVC_PowerToWater = 0; // %
    float SommerTemp = 0;       // °C; -999 not given
    float WinterTemp = 0;       // °C; -999 not given
    float SommerTempAndel = 0;  // 0..1
    float WinterTempAndel = 0;
    float BetweenTempAndel = 0;
    float SommerPart = 0;
    float WinterPart = 0;
    float SommerPartInv = 0;
    float WinterPartInv = 0;
    std::int16_t MenuTab = 0;
    std::int16_t DurationOfMaxflow = 0; // minutes
    std::int16_t DetaledInputs = 0;
    std::int16_t Menu = 0;         // 1 detailed model, 0 simple model
    float Consume = 0;             // per year, in the unit of ConsumeSort
    std::int16_t ConsumeSort = 0;  // 0 m³, 1 kWh/m², 2 kWh, 3 MWh, 4 m³ total water
    float ColdWaterTempSummer = 0; // °C
    float ColdWaterTempWinter = 0; // °C
    std::int16_t ColdWatertempAuto = 0;
    float HotWatertemp = 0;   // °C
    float PartSummerTime = 0; // %
    std::int16_t PartSummerTimeAuto = 0;
    float PartWeekendTime = 0; // %
    std::int16_t PartWeekendTimeAuto = 0;
    float PartNightTime = 0; // %
    std::int16_t PartNightTimeAuto = 0;
    float VolumeAuto = 0;
    float Volume = 0; // litres
    float PartDaytime = 0;
    std::int16_t PartDaytimeAuto = 0;
    float UA = 0; // W/°C
    std::int16_t UA_Int = 0;
    float MaxFlow = 0; // litres per minute
    std::int16_t MaxFlowAuto = 0;
    float MaxFlowDuration = 0;
    float HeatBalance = 0;    // %
    float HeatBalance_i = 0;  // W/°C
    float HeatBalance_o = 0;  // W/°C
    float HeatBalance_re = 0; // %
    std::int16_t HeatBalance_inc = 0;
    float DimEffekt = 0; // kW
    std::int16_t DimEffektAuto = 0;
    std::int16_t Ackumlatorberäkning = 0; // heater type 0..6
    float ToIndoor = 0;
    std::int16_t Distrub_Sort = 0;
    float SommerCorr = 0;
    float WinterCorr = 0;
    float Annly_AveragePower = 0; // W/m²
    float Annly_Power = 0;        // kWh
    float HelpFactor = 0;
    float PartWinterTime = 0; // %

    // ---- Tables; an index outside the bounds throws vb::SubscriptOutOfRange.
    float &VarmWaterRecy(int partOfDay, int partOfYear);
    float &q(int energy);
    float &Qm(int month, int energy);
    // Filled by Calc: (day type 0..2, day part 0..2, class -100..100).
    float HeatToHouse(int partofWeek, int partOfDay, int tempIndex) const;
    float AveragePower(int partofWeek, int partOfDay, int tempIndex) const;
    float RunTime(int partofWeek, int partOfDay, int tempIndex) const;
    float HotWaterEnergy(int v1, int v2) const;
    float GetDistrubFactors(int partOfYear, int partofWeek, int partOfDay) const;
    float GetDistrubFactorsC(int partOfYear, int partofWeek, int partOfDay) const;
    float GetDistrubFactorsShow(int partOfYear, int partofWeek, int partOfDay) const;
    float GetPartOfFactors(int partOfYear, int partofWeek, int partOfDay) const;
    // The whole of the last calculation.
    const HotWaterResult &LastResult() const { return result_; }

    // Does nothing; kept for the detailed dialog's hand-over to the simple one.
    void SetOldValues() {}

    // ---- The record of the project file
    // Reads the record for a file of the given version (the newest layout above 201201, the short one at
    // 201201, nothing before: then the simple model's values are converted), then calculates. Throws
    // plat::ReadError when the data ends early; the object is then as it was. A value that is not finite
    // is not taken: the field keeps its default and is listed in rejected.
    void load(plat::BinaryReader &in, float fileVersion, const OldHotWaterInputs &old,
              const HotWaterSurroundings &env = {}, RejectedValues *rejected = nullptr);
    // The newest record, 424 bytes, beginning with the record mark 2.
    void store(plat::BinaryWriter &out) const;

    // A new project's values.
    void SetStartupDefaults();
    // Takes every input member of source (not Ready, the inverse parts or what calculations set).
    void CopyOf(const HotWater_Class &source);
    // The same, reporting whether anything differed: True (-1) or False (0).
    std::int16_t CopyOfCheck(const HotWater_Class &source);

    // Equal when the project file would hold the same record.
    bool operator==(const HotWater_Class &other) const;

    // ---- Calculation (hot_water_calc.cpp)
    // Recalculates the model and the detailed dialog's result texts.
    const HotWaterResult &Calc(const HotWaterSurroundings &env);
    // Energy, volume and HotWaterEnergy(0, 0) from the consumption and its unit.
    void GetConsume(const HotWaterSurroundings &env);
    // The year shares and parts from SommerTemp and WinterTemp and the climate's classes.
    void GetSommerPart(const HotWaterSurroundings &env);
    // The calculation run's call: nothing while the simple model is in force (Menu 0).
    void PreSet(const HotWaterSurroundings &env);

    // ---- Losses, flows and power (hot_water_losses.cpp)
    // Loss per m² of floor area, W/m², towards the unheated zone at an outdoor temperature.
    float GetLoss_1(float hotWatertemp, float outDoorTemp, float heatBalance,
                    const HotWaterSurroundings &env) const;
    // Loss per m² towards the heated zone at an outdoor-temperature class (-100..100).
    float GetLoss_2(float hotWatertemp, int outdoorTempIndex, float heatBalance,
                    const HotWaterSurroundings &env) const;
    float GetLoss_3(float energy, float distributionOverTime_1, float distributionOverTime_2,
                    double distributionOverTime_3, float heatBalance, const HotWaterSurroundings &env) const;
    float GetLoss_4(float hotWatertemp, int outdoorTempIndex, float heatBalance,
                    const HotWaterSurroundings &env) const;
    // Axis label by precision code.
    static std::string MyFormat(double value, int ns, const NumberFormat &format = {});
    // Power in kW as text with its unit, and as the number only.
    static std::string ShowPower(double power, const NumberFormat &format = {});
    static std::string PowerC(double power, const NumberFormat &format = {});
    // Flow in litres per minute as text with its unit, and as the number only.
    static std::string WaterFlow(double flow, const NumberFormat &format = {});
    static std::string FlowC(double flow, const NumberFormat &format = {});
    // Design flow in l/s for a number of flats; 1E10 for none (callers take 1E9 or more as no flow).
    static double Flow(float antLgt);
    // The basis of the design flow by building type: flats or tapping points.
    void SelTappStällen(const HotWaterSurroundings &env);
    // Warns that the standing loss exceeds the year's consumption, through the prompt given.
    static void MinskaUA(Prompt &prompt, double energyForAYear);

    // The basis SelTappStällen set.
    float FlatsCount() const { return flatsCount_; }
    float AreaPerFlat() const { return areaPerFlat_; }
    float FlowFromFlats() const { return flowFromFlats_; }
    float TappingPoints() const { return tappingPoints_; }
    const std::string &FlowBasisText() const { return flowBasisText_; }

    // ---- Diagrams (hot_water_diagrams.cpp), x the outdoor temperature
    void Draw_WaterTemp(Canvas &picture) const;
    // uaToHeatedSpace: the value of the check box "UA_OfAcumulatorToHeatedSpace". The curves of the
    // tank's and the circulation's losses stack on the first two; their factors are 0 until it is settled
    // which of the model's values they take, so the dialog's diagram never shows them.
    LossDiagramOutcome Draw_Lossis(Canvas &picture, std::int16_t uaToHeatedSpace,
                                   const HotWaterSurroundings &env,
                                   const FurtherLossFactors &extra = {}) const;
    // Returns false when it left the picture as it was.
    bool Draw_Distrub(Canvas &picture, const HotWaterSurroundings &env) const;
    void DrawMyText(Canvas &object, const std::string &text, RgbColor color, float x, float y, float value1,
                    float value2) const;
    void DrawMyText_2(Canvas &object, const std::string &text, RgbColor color, float x, float y, float value1,
                      float value2) const;

    // The heater power for a peak power (direction 0) or the peak a heater power covers (other
    // directions), for storage kinds 1 to 3. power is left holding the value before the last step.
    static double AccumulatorPower(double &power, int direction, int kind);

private:
    void ResetValues();
    // The distribution tables from the three shares and the year parts.
    void SetDistrubFactors(const NumberFormat &format);
    float PartOfYearFactor(float x, float winterTemp, float sommerTemp, int t, int j) const;
    void CalcFlowsAndPower(const HotWaterSurroundings &env);
    void CalcHeaterType(const HotWaterSurroundings &env);
    // Loss curve 0..3 of Draw_Lossis at class k, not yet stacked.
    double lossCurve(int curve, int k, const HotWaterSurroundings &env,
                     const FurtherLossFactors &extra) const;
    // The steps of load, one per kind of record.
    void readRecord(plat::BinaryReader &in, RejectedValues *rejected);
    void readRecord201201(plat::BinaryReader &in, RejectedValues *rejected);
    void fromOldInputs(const OldHotWaterInputs &old);
    // Steps of Calc and CalcHeaterType.
    void calcTemperatureRise(const HotWaterSurroundings &env);
    void calcClassPowers(const HotWaterSurroundings &env, double perM2);
    void clearNonFinite(const HotWaterSurroundings &env);
    std::string storeTimeText(const NumberFormat &fmt) const;
    void powerFromStore(const HotWaterSurroundings &env, bool simpleForm, std::string &durationConsequence,
                        bool &durationRow);
    void heaterTypeDetailed(const HotWaterSurroundings &env, bool &resultRow, bool &durationRow,
                            std::string &durationConsequence);
    // f(member of a, the same member of b) for every member CopyOf takes, in its order.
    template <class A, class B, class F> static void forEachCopiedMember(A &a, B &b, F &&f);

    std::array<float, 9> varmWaterRecy_{}; // (0..2, 0..2), first index fastest
    vb::OffsetArray<float, 1, 4> q_{};
    std::array<float, 13 * 4> qm_{}; // (0..12, 1..4)

    // Set by SelTappStällen.
    float flatsCount_ = 0;
    float areaPerFlat_ = 0;
    float flowFromFlats_ = 0;
    float tappingPoints_ = 0;
    std::string flowBasisText_;
    // Weighs weekdays and holidays apart in GetLoss_2; nothing sets it.
    std::int16_t weekdayHolidayLossSplit_ = 0;

    HotWaterResult result_;
};

} // namespace qel
