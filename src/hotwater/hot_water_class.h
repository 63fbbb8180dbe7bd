#pragma once
// The building's domestic hot-water system: consumption and its unit, water temperatures, the split of the
// use over the year, the week and the day, the storage tank, distribution losses, design power and flow.
// This holds the data, the defaults and the record of the project file; the calculations (Calc, PreSet,
// losses, diagrams) belong to the hot-water model's own files.
#include "platform/binary_io.h"
#include "platform/offset_array.h"

#include <array>
#include <cstdint>

namespace qel {

// What the conversion of a project older than 201201 reads from the project model.
struct OldHotWaterInputs {
    float Ene0 = 0;      // QVV.Ene(0), kWh/m² per year
    float Ene2 = 0;      // QVV.Ene(2), night part
    float Eff0 = 0;      // QVV.Eff(0), W/m²
    float FloorArea = 0; // Qe_Totalyta, m²
    float ColdTemp = 0;  // cold-water temperature of the simple model, °C (TempKallvatten)
    float TapTemp = 0;   // tap hot-water temperature of the simple model, °C (TempVarmvatten)
};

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

    float &VarmWaterRecy(int partOfDay, int partOfYear);
    float &q(int energy);
    float &Qm(int month, int energy);

    // Reads the record for a file of the given version (the newest layout above 201201, the short one at
    // 201201, nothing before: then the simple model's values are converted). Throws plat::ReadError when
    // the data ends early.
    void load(plat::BinaryReader &in, float fileVersion, const OldHotWaterInputs &old);
    // The newest record, 424 bytes, beginning with the record mark 2.
    void store(plat::BinaryWriter &out) const;

    // A new project's values.
    void SetStartupDefaults();
    void CopyOf(const HotWater_Class &source);

    bool operator==(const HotWater_Class &) const = default;

private:
    void ResetValues();

    std::array<float, 9> varmWaterRecy_{}; // (0..2, 0..2), first index fastest
    vb::OffsetArray<float, 1, 4> q_{};
    std::array<float, 13 * 4> qm_{}; // (0..12, 1..4)
};

} // namespace qel
