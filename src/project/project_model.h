#pragma once
// The project model: every input variable of the open project, under the names the rest of the program
// uses (Qe_ building and air handling, Bl_ choices, Bs_ texts, Lv_ temperatures and loads, Ll_/LI_ room
// types, Pv_/Pl_ program state and options, Ps_ texts, Kv_ climate input). There is one open project; it
// lives in the program state and is reached with project():
//
//     Project &p = project();
//     p.Qe_Wall(0, 0) = 195;            // m², south facade
//     p.Lv_Load(day, 1, 1, 1, I) = 3;      // day: 1 weekday, 2 holiday
//
// Widths: Integer int16_t, Long int32_t, Single float, Double double; a switch is an int16_t holding 0 or
// -1 (True), read as on when not 0. Arrays keep their declared bounds (BoundedArray); per-day-type arrays
// take the day type (1 weekday, 2 holiday) as their first index, except Qe_DiffrentInAirTemp, where it is
// the second. Room-type arrays run 0..100 and are used from 1 to Ll_Max_rumstyper.
//
// Some values stored with the project are shown and edited by other areas: the chosen climate
// (ChosenSiteNr, SvebySiteNr, SvebySiteName, SolarLoadOn, BbrVersion: ClimateGlobals), the presentation
// choices Partdesk, the result-column count and the schedule group GS (the settings object popt). They are
// kept beside the model in the project's document (ProjectDocument), which those areas reach.
#include "common/bounded_array.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace qel {

struct ProjectDocument;

inline constexpr std::int16_t kLastRoomType = 100; // room-type arrays run 0..100
inline constexpr std::int16_t kLastExtraEl = 100;  // extra-electricity entries 0..100
inline constexpr std::int32_t kProjectFileVersion = 201206;
inline constexpr std::int16_t kProgramYear = 2012;
// The change stamp of a project that was built, not edited: equal stamps mean no unsaved change.
inline constexpr double kNewProjectChangeTime = 999999999999.0;

template <typename T> using PerDayType = BoundedArray<T, 1, 2>;

// One extra-electricity user.
struct ExtraElEntry {
    std::string Beskriv;  // description
    float Antal = 0;      // number of units
    float Drifttid = 0;   // operating time, h per year
    std::int16_t typ = 0; // kind of user
    float Data_1 = 0;     // the kind's data values
    float Data_2 = 0;
    float Data_3 = 0;
    float Effekt = 0; // power, W
    bool operator==(const ExtraElEntry &) const = default;
};

// The detailed fan-schedule choice of one day type.
struct DetailFanChoice {
    std::int16_t Set = 0; // the choice made in the air-system dialog
    std::int16_t nr = 0;  // the schedule number
    std::string Text;     // the schedule's name
    bool operator==(const DetailFanChoice &) const = default;
};

// One entry of the batch table: a project file weighted by its area zone and time zone.
struct BatchFileEntry {
    std::string Filname;       // project file
    std::int16_t AreaSort = 0; // kind of the area weight
    float Area = 0;            // area weight
    std::int16_t TimeSort = 0; // kind of the time weight
    float Time = 0;            // time weight
    std::int16_t Satt = 0;     // choice flag
    std::string FileId;        // identification of the file
    float TotArea = 0;         // total floor area of the file's project, m²
    bool operator==(const BatchFileEntry &) const = default;
};

// The project's stamp record, carried from the file into the model and written back unchanged.
struct ProjectStampRecord {
    std::string Text;
    std::int16_t Value1 = 0;
    double Number = 0; // stored in the file as decimal text with "."
    std::int16_t Value2 = 0;
    std::int16_t Value3 = 0;
    bool operator==(const ProjectStampRecord &) const = default;
};

// The hot-water record of the hot-water dialog.
struct HotWaterRecord {
    std::int16_t HotWaterWholeBuilding = 0; // switch: power and energy for the whole building (kW)
    std::int16_t HotWaterBuildingType = 0;  // 0 dwelling, 1 office, 2 other
    std::int16_t HotWaterDimMethodCopy = 0; // second stored copy of the design method
    std::int16_t HotWaterDimMethod = 0;     // design method (list index)
    BoundedArray<float, 0, 2> Eff;          // hot-water power per day type 0..2, W/m² (kW whole building)
    BoundedArray<float, 0, 2> Ene;          // hot-water energy per day type 0..2, kWh/m² per year
    std::int16_t HotWaterEntered = 0;       // switch: the dialog has been accepted
    float HotWaterFloorArea = 0;            // Qe_Totalyta when the dialog was accepted, m²
    std::int16_t LagenhAuto = 0;            // number of apartments: automatic ...
    float Lagenh = 0;                       // ... or this value
    std::int16_t NormflperAuto = 0;         // normal flow per apartment, l/s
    float Normflper = 0;
    std::int16_t NormflAuto = 0; // normal flow, l/s
    float Normfl = 0;
    std::int16_t SannoflAuto = 0; // probable (design) flow, l/s
    float Sannofl = 0;
    std::int16_t QtvvPowAuto = 0; // design power computed automatically
    std::int16_t UtnytjAuto = 0;  // utilisation time, h
    float Utnytj = 0;
    std::int16_t HotWaterEnergyAuto = 0; // energy computed automatically
    float HotWaterHelpValue = 0;         // two input-help figures: whole part and fraction
    float YtaPerlagenh = 0;              // floor area per apartment, m²
    float TempKallvatten = 0;            // cold water, °C
    float TempVarmvatten = 0;            // hot water, °C
    float HotWaterGm = 0;                // design-flow parameters gm, Qm, Fi, a
    float HotWaterQm = 0;
    float HotWaterFi = 0;
    float HotWaterA = 0;
    float HotWaterRaCp = 0;                  // density times heat capacity of water, kJ/(l·K)
    float HotWaterFord = 0;                  // distribution value subtracted in the supply-energy formulas
    BoundedArray<float, 0, 3> HotWaterSpare; // spare
    std::string HotWaterText;
    bool operator==(const HotWaterRecord &) const = default;
};

struct Project {
    Project();

    // ---- A. identity, files and change state
    std::string Ps_AktuelProjectFile; // full path of the project file; empty for a project not yet saved
    std::string ProjectTitle;         // shown in the results window's caption
    std::string NewProjectText;       // file name (or the new-project text) kept by File, New
    BoundedArray<std::string, 0, 10> Bs_beskriv;        // identification texts
    BoundedArray<std::int16_t, 0, 10> IdTextDontChange; // not 0: keep the text as typed
    double Pv_ChangeTime = 0;                           // change stamp YYMMDDhhnnss of the last input change
    double SavedChangeTime = 0; // the stamp at the last save; unequal means unsaved changes
    std::int16_t DataChanged = 0;
    std::string NotesFileName;      // the notes file beside the project; empty: none
    std::int16_t NotesFileKind = 0; // 1: a notes file beside the project; 0: none
    std::string NotesTempFile;      // the notes editor's temporary copy
    ProjectStampRecord ProjectStamp;

    // ---- B. envelope and building
    BoundedArray<float, 0, 3, 0, 3> Qe_Wall;    // (facade 0 S 1 E 2 W 3 N, quantity 0 area m², 1, 2 U, 3)
    BoundedArray<std::int16_t, 0, 3> Bl_Wall;   // wall choice per quantity (0..2 stored)
    BoundedArray<float, 0, 4, 0, 4> Qe_Window;  // (facade, 0 area m² 1 solar factor 2 U 3 glass share %)
    BoundedArray<std::int16_t, 0, 3> Bl_Window; // window choice (0..2 stored)
    BoundedArray<std::int16_t, 0, 4> Bl_Avskuggning; // solar-shading choice per window type (0..3 used)
    // 0 area m², 1 heaviness, 2 U, 3 roof-window area m², 4 its glass part %, 5 solar factor, 6 U,
    // 7 roof-window shade, 8 a further value
    BoundedArray<float, 0, 8> Qe_Roof;
    BoundedArray<float, 0, 4> Qe_Floor; // 0 area per floor m², 3 floors above ground
    BoundedArray<float, 0, 4> Qe_Base;  // slab: area m², construction, U, temperature below °C, fifth value
    std::int16_t Bl_BaseArea = 0;
    float Qe_Totalyta = 0;           // heated floor area, m²
    float Qe_TotalOmgivningsyta = 0; // enclosing surface, m²
    float Qe_VOLYM = 0;              // building volume, m³
    std::int16_t Bl_VolChange = 0;
    float Qe_Wallalfa = 0; // surface heat-transfer coefficients, W/(m²·K)
    float Qe_Flooralfa = 0;
    float Qe_Roofalfa = 0;
    float Qe_Basealfa = 0;
    float Qe_Walldeep = 0;
    float Qe_Roofdeep = 0;
    float Qe_Wallsunheat = 0;
    float Qe_Roofsunheat = 0;
    BoundedArray<float, 0, 5> Qe_PortArea;        // door area per facade, m² (0..3 used)
    BoundedArray<float, 0, 5> Qe_PortUVal;        // door U-value, W/(m²·K)
    BoundedArray<std::int16_t, 0, 3> Qe_PortFlag; // door switch per facade
    float Qe_Leaking = 0;                         // envelope leakage, air changes per hour
    float Qe_Leaking2 = 0;                        // second leakage value
    float Qe_Leakfakt = 0;                        // leakage factor, % per square root of a kelvin
    float Kv_MarkReflektion = 0;
    float Lv_MaxStoreEffekt = 0; // thermal storage of the building
    float Lv_InternalShade = 0;
    BoundedArray<std::int16_t, 0, 4> Pl_stdkomp;
    std::int16_t Pl_NoSimp = 0;
    std::int16_t Pv_SimpVal = 0;
    std::int16_t Qe_NUTEK = 0; // switch

    // ---- C. solar shading (window group -1..4, value 0..1)
    BoundedArray<float, -1, 4, 0, 1> Qe_ShadeOnTemp; // °C
    BoundedArray<float, -1, 4, 0, 1> Qe_ShadeFaktorDir;
    BoundedArray<float, -1, 4, 0, 1> Qe_ShadeFaktorDiff;

    // ---- D. indoor temperatures (day type, day part; the values live at 1 and 2), °C
    BoundedArray<float, 1, 2, -2, 2> Lv_MinTillatenTemp;
    BoundedArray<float, 1, 2, -2, 2> Lv_MaxTillatenTemp;
    BoundedArray<float, 1, 2, -2, 2> Lv_BörTemp;
    float Lv_FlyttTemp = 0;
    BoundedArray<float, 1, 2, 1, 2> SetpointOn;
    // Highest indoor temperature the last calculation left (day type, outdoor class, index -2..2), °C.
    BoundedArray<float, 1, 2, -100, 100, -2, 2> Lv_InDoorTemp_Max;

    // ---- E. internal loads and room types
    float Ll_Max_rumstyper = 0; // number of room types, a whole number 0..100
    std::int16_t Ll_diff_area_m2 = 0;
    BoundedArray<float, 0, 100> Lv_diff_area;
    BoundedArray<std::string, 0, 100> Ps_Typename;
    BoundedArray<std::int16_t, 1, 2, 1, 3, 0, 100> LI_Different_in_Year; // (day type, period, room type)
    // (day type, period -2..5, a 1..2, b 1..2, room type), W/m²
    BoundedArray<float, 1, 2, -2, 5, 1, 2, 1, 2, 0, 100> Lv_Load;
    BoundedArray<float, 1, 2, 1, 3, 1, 2, 1, 2, 0, 100> Lv_SamEne; // simultaneity factor for energy
    BoundedArray<float, 1, 2, 1, 3, 1, 2, 1, 2, 0, 100> Lv_SamEff; // simultaneity factor for power
    std::int16_t Qe_Ene_Eff = 0;
    std::int16_t Qe_A_Sam = 0;
    float PersonHeat = 0; // W per person
    std::int16_t PersonAntalPerZon = 0;
    std::int16_t UserDialogSwitch = 0; // person heat follows the indoor temperature; above 1 counts as 0
    std::int16_t Qe_Antal_ExtraEl = 0; // entries 0..count-1 in use
    BoundedArray<ExtraElEntry, 0, 100> Qe_ExtraEl;
    std::int16_t ExtraLoadSwitch = 0; // 0: loads of periods 0 and -1 are stored per room type

    // ---- F. air handling and cooling, per day type
    PerDayType<std::int16_t> Qe_Systemval; // 0 none, 1 CAV, 2 VAV, 3 water cooling, 4 exhaust, 5 natural
    PerDayType<std::int16_t> Bl_UserFlowSel;
    PerDayType<float> Qe_Verkningsgrad;      // heat-recovery efficiency, %
    PerDayType<float> Qe_SupplyAirTemp_low;  // °C
    PerDayType<float> Qe_SupplyAirTemp_high; // °C
    PerDayType<float> Qe_UteTempMin_inblås;  // °C
    PerDayType<float> Qe_UteTempMax_inblås;  // °C
    BoundedArray<float, 1, 2, 0, 1> Qe_MinFlow;
    PerDayType<float> Qe_SupplyAirFlow_Max;
    PerDayType<float> Qe_SupplyAirFlow_Dim;
    BoundedArray<float, 1, 2, 0, 1> Qe_DFlowBreak;
    BoundedArray<float, 1, 2, 1, 2> Qe_HygienFlow;
    PerDayType<float> Qe_Max_int_Belastning;
    PerDayType<std::int16_t> Bl_TwoFlow;
    PerDayType<float> Qe_Fantal; // specific fan power, kW per m³/s
    PerDayType<std::int16_t> Qe_FreqContr;
    PerDayType<std::int16_t> Qe_NightFan;
    PerDayType<std::int16_t> Qe_NightOnlyLowFlow;
    PerDayType<std::int16_t> Bl_AC;
    PerDayType<std::int16_t> Bl_ACnight;
    PerDayType<std::int16_t> Qe_CoolRegen;
    PerDayType<float> Qe_CoolFactor;
    PerDayType<float> Qe_CoolingDimTemp; // °C
    PerDayType<std::int16_t> Bl_FreeCool;
    PerDayType<float> Qe_FreeCoolTemp; // °C
    PerDayType<float> Bl_ForcedNightCool;
    PerDayType<float> Qe_ForcedNightCool_ON;  // °C
    PerDayType<float> Qe_ForcedNightCool_OFF; // °C
    PerDayType<std::int16_t> CoolLimitOn;
    PerDayType<float> MaxCoolPercent; // %
    PerDayType<std::int16_t> Pv_BrytPunkt;
    PerDayType<DetailFanChoice> Bl_DetaljFan;
    PerDayType<float> Qe_SFP_ZeroFlow;
    PerDayType<std::int16_t> Qe_SFP_ExponentType;
    PerDayType<float> Qe_SFP_Exponent;
    PerDayType<float> Qe_Sfp_HygDay;
    PerDayType<float> Qe_SFP_HygNight;
    PerDayType<float> SfpFlowData1;
    PerDayType<float> SfpFlowData2;
    PerDayType<float> SfpFlowData3;
    BoundedArray<std::int16_t, 0, 1, 1, 2> Qe_DiffrentInAirTemp; // (switch, day type): day type second
    PerDayType<float> Qe_DiffrentInAirTempValue;                 // °C
    BoundedArray<std::string, 1, 2, 0, 12> Qe_FlowExcData;       // flow texts
    BoundedArray<std::int16_t, 1, 2, 0, 12> Qe_FlowExcSort;      // unit kind of each flow text
    BoundedArray<float, 1, 2, 1, 10> HeatExchAdvancedUse;        // 1.0 = term in use
    BoundedArray<float, 1, 2, 1, 2, 1, 10> HeatExchAdvancedValue;
    BoundedArray<float, 1, 2, 1, 6, 0, 6> ComponentEnergyByDayType;
    BoundedArray<float, 0, 9, 1, 6, 0, 6> SystemTypeTable; // the table of each system type 0..9
    float Bl_CoolLimit = 0;                                // stored as a Long
    BoundedArray<std::int16_t, 0, 5> Qe_FlowSort;
    std::int16_t AirWeekdayHolidaySplit = 0;
    std::int16_t UserWeekdayHolidaySplit = 0;
    std::int16_t HotWaterWeekdayHolidaySplit = 0;
    std::int16_t WeekdayHolidaySplit = 0;
    // Air-handling values the system dialogs and the design-building module set.
    PerDayType<float> CalculatedAirFlow;
    PerDayType<float> AirSysArr1;
    BoundedArray<float, 1, 2, 0, 12> AirSysPair1;
    PerDayType<float> AirSysPair2;
    PerDayType<std::int16_t> SystemValOption; // 0 none, 1 CAV, 2 VAV, 3 water cooling, 4 exhaust, 5 natural
    BoundedArray<float, 0, 4> HeatExchEfficiencyCurve;

    // ---- G. hot water
    HotWaterRecord QVV;
    float Qe_HotWaterSamman = 0;
    std::int16_t Qe_HeatHotWaterDrifttid = 0; // h per year
    BoundedArray<float, 0, 13> HotWaterMonthFactor;
    std::int16_t HotWaterDistOption = 0;

    // ---- H. climate and site (the chosen site itself is in ClimateGlobals)
    BoundedArray<float, 0, 20> SvebyViewSettings;
    std::string SiteIdText; // the site number as text, as stored in the project file
    std::string SiteNameText1;
    std::string SiteNameText2;
    std::string SiteNameText3;
    std::int16_t ClimateFileFlag = 0;
    std::int16_t AverageYearMode = 0; // 1: use the climate library's average year
    float AverageYearValue = 0;
    std::int16_t AverageYearFlag = 0;
    BoundedArray<float, 0, 5> SunPositions;
    std::int16_t SunTableChoice = 2; // 1 no reflection, 2 ordinary glass, 3 sun-protection glass

    // ---- I. options and tables stored with the project
    BoundedArray<float, 0, 3> DayTypeFactor; // days per week: 1 weekdays, 2 holidays
    BoundedArray<std::int16_t, 0, 3, 0, 3> DayTypeMatrix;
    float FreeSolar = 0;  // °C
    float FreePerson = 0; // °C
    // Per day type the switches 1 special intake air, 2 outdoor- and 3 indoor-temperature-controlled flow,
    // 4 temperature-controlled supply air.
    BoundedArray<std::int16_t, 1, 2, 1, 4> SpecialFlag;
    BoundedArray<float, 1, 2, 0, 12> SpecialValue;
    // The site dialog's correction of the climate's temperatures, on (1) or off, kept equal for both day
    // types; the shift is SpecialValue(·, 12). Stored after the file's last field: older files kept it in
    // SpecialFlag(·, 4), beside the supply-air switch.
    BoundedArray<std::int16_t, 1, 2> SpecialClimateFlag;
    BoundedArray<std::int16_t, 0, 20> MonthRunMode;
    BoundedArray<float, 0, 10, 0, 12> MonthRunFactor;
    BoundedArray<float, 1, 2, 0, 10, 0, 12> MonthRunLink;
    BoundedArray<float, 0, 10, 0, 12> MonthRunDays;
    BoundedArray<float, 0, 12, 0, 12> MonthRunExtra;
    BoundedArray<float, 1, 15> BbrRequirement;
    BoundedArray<std::int16_t, 0, 2> BbrTable;
    BoundedArray<float, 0, 1> BbrPartValue;
    BoundedArray<float, 0, 2> SolSkParA; // -999 = not set
    BoundedArray<float, 0, 2> SolSkParB;
    BoundedArray<std::int16_t, 0, 20> ExportFK12Choice; // the export dialog's choices; its size is ours
    float BuildingDialogValue = 0;

    // ---- records of the dialogs
    // design heating power
    std::int16_t DimITempAuto = 0;
    float DimITemp = 0; // °C
    std::int16_t DimUAAuto = 0;
    float DimUA = 0; // kW/°C
    std::int16_t DimReserved1 = 0;
    std::int16_t DimWholeBuilding = 0;
    std::int16_t DimEffektManual = 0;
    std::int16_t DimDUTChoice = 0;
    BoundedArray<float, 0, 1> DimTempDUTUsed; // °C
    BoundedArray<float, 0, 1> DimTempDUT;
    BoundedArray<float, 0, 3> DimEffValues;
    std::int16_t DimEUTChoice = 0;
    BoundedArray<float, 0, 1> DimTempEUTUsed;
    BoundedArray<float, 0, 1> DimTempEUT;
    std::int16_t DimFreeEffChoice = 0;
    std::int16_t DimReserved2 = 0;
    BoundedArray<float, 0, 3> DimEffValues2;
    BoundedArray<float, 0, 3> DimEffValues3;
    BoundedArray<float, 0, 3> DimEffValues4;
    BoundedArray<float, 0, 3> DimEffValues5;
    std::int16_t DimDiffDay = 0;
    std::int16_t DimStaticOutTemp = 0;
    // active night cooling
    std::int16_t NightCoolStartMode = 0;
    float NightCoolIndoorStartTemp = 0; // °C
    std::int16_t NightCoolIndoorMinAuto = 0;
    float NightCoolIndoorMinTemp = 0;
    float NightCoolMinInAirTemp = 0;
    std::int16_t NightCoolMinInAirAuto = 0;
    float NightCoolMaxInAirTemp = 0;
    std::int16_t NightCoolMaxInAirAuto = 0;
    float NightCoolMinTempUte = 0;
    float NightCoolMaxTempUte = 0;
    float NightCoolUseChiller = 0; // 1.0: also the chiller at night
    std::int16_t NightCoolLowTempAction = 0;
    // window airing
    std::int16_t WinOpenMode = 0; // 0 off
    float WinOpenTempHigh = 0;    // °C
    float WinOpenTempLow = 0;
    float WinOpening1 = 0;
    float WinOpening2 = 0;
    float WinOpening3 = 0;
    float WinOpening4 = 0;
    // economy
    float EnergyCost0 = 0; // per kWh, energy kinds 0..2
    float EnergyCost1 = 0;
    float EnergyCost2 = 0;
    float EnergyCostSpare = 0;
    float EnergyPriceIncrease0 = 0; // % per year
    float EnergyPriceIncrease1 = 0;
    float EnergyPriceIncrease2 = 0;
    float EnergyPriceIncrease3 = 0;
    float EnergyPriceIncreaseSpare = 0;
    float Kostnadt = 0;
    float InvestCost = 0;
    float InterestRate = 0; // %
    float Kalkylperiod = 0; // years
    std::int16_t Prisfix = 0;
    std::int16_t Ökningsfix = 0;
    std::int16_t Rentfix = 0;
    std::int16_t Periodfix = 0;
    std::string EkonomiKomentar;
    // economy reference case
    std::int16_t RefFlag = 0;
    float RefEnergy0 = 0;
    float RefEnergy1 = 0;
    float RefEnergy2 = 0;
    float RefEnergy3 = 0;
    float RefEnergyCost0 = 0;
    float RefEnergyCost1 = 0;
    float RefEnergyCost2 = 0;
    float RefEnergyCostSpare = 0;
    float RefKostnad0 = 0;
    float RefKostnad1 = 0;
    float RefKostnad2 = 0;
    float RefKostnad3 = 0;
    std::array<float, 7> RefSpare{};
    float RefPriceIncrease0 = 0;
    float RefPriceIncrease1 = 0;
    float RefPriceIncrease2 = 0;
    float RefPriceIncrease3 = 0;
    float RefPriceIncreaseSpare = 0;
    float RefInterestRate = 0;
    float RefKalkylperiod = 0;
    float RefValue = 0;
    std::int16_t RefLock1 = 0;
    std::int16_t RefLock2 = 0;
    std::int16_t RefLock3 = 0;
    std::int16_t RefLock4 = 0;
    std::string RefKomentar;

    // ---- stored settings and tables
    PerDayType<float> HxEffData;
    PerDayType<std::int16_t> CoolSwitchDay;
    PerDayType<std::int16_t> HygienFlowSwitch; // 1: system 5 takes its hygiene flows from texts 5 and 6
    PerDayType<std::int16_t> Sys3SupplyTempSwitch;
    PerDayType<float> CoolOnValue; // 100 when cooling is on
    PerDayType<float> AirFlowRatio;
    BoundedArray<float, 1, 2, 1, 2, 0, 6> IndoorTempPairs;
    std::int16_t SfpMode = 0;
    std::int16_t FlowSortSpare = 0;
    std::int16_t FlowSortSpare2 = 0;
    // The shading devices' "same for all facades" choice (ShadeSameAll), stored before the groups' values.
    std::int16_t ShadeGroupMode = 0;
    // The standard shading device chosen per facade 1..4 (0 none; 0 and 5 unused), and the window group the
    // device dialog last worked on (-1..4). Stored after the file's last field; older files lack them.
    BoundedArray<float, 0, 5> ShadeStdType;
    std::int16_t ShadeEditLast = 0;
    std::int16_t MassModel = 0; // 3: own time constant
    std::int16_t MassModelValue = 0;
    std::int16_t AreaPerPlaneChoice = 0;
    BoundedArray<float, 0, 5> AreaPerPlaneValue;
    BoundedArray<std::int16_t, 0, 25> BuildingInfo; // 0 building type
    std::int32_t BuildingInputGraphic = 0;          // 1: the envelope comes from the building drawing
    std::int32_t DrawingInUse = 0;
    BoundedArray<float, 0, 2> CavCoilData;
    BoundedArray<float, 1, 2, 1, 3> EnergyTariff;
    BoundedArray<float, 1, 2, 0, 5, 0, 2> SolLastTableA;
    BoundedArray<float, 1, 2, 0, 5, 1, 2, 0, 3> SolLastTableB;
    std::int16_t MemkurvBalans = 0;
    std::int16_t MemkurvRumstemp = 0;
    std::int16_t MemkurvUtetemp = 0;
    std::int16_t Qe_ZonAntalTime = 0;                        // time zones of the batch table (at most 7)
    float Qe_ZonAntalArea = 0;                               // area zones (at most 10), a whole number
    BoundedArray<BatchFileEntry, 0, 7, 0, 10> Qe_BatchFiler; // (time zone, area zone)
    std::int16_t OldFormatRoomTypeWord = 0;

    // The surroundings: the building angle used by the solar calculation, degrees.
    struct Surroundings {
        float ByggnadsVinkel = 0;
        bool operator==(const Surroundings &) const = default;
    } Omgivning;

    bool operator==(const Project &) const = default;
};

// The table of standard air-system values per system type (its values are ours; see the definition).
void FillSystemTypeTable(Project &p);
// The economy inputs of a project that has none of its own (prices 0.5 per kWh, 5 % over 5 years), with
// the given comment in both comment boxes.
void EconomyDefaults(Project &p, const std::string &comment);
// The reference values the project file has no field for (the reference investment and maintenance
// price) back to 0, so that a project read from its file does not keep those of the project open before.
void ClearUnfiledReferenceValues(Project &p);

// Program-wide state of the project area that is not stored with the project.
struct ProjectGlobals {
    ProjectGlobals();
    ~ProjectGlobals();
    ProjectGlobals(const ProjectGlobals &) = delete;
    ProjectGlobals &operator=(const ProjectGlobals &) = delete;

    std::int16_t ProgramYear = kProgramYear;
    std::int32_t ProjectFileVersion = 0; // format of the project file read or to be written
    std::string FileDecimalSign;         // decimal sign of the project file being read
    std::int16_t ProjectReadFailed = 0;  // switch: the last read or save failed
    std::int16_t ScenarioLoadMode = 0;   // 2 while a scenario run reads projects
    std::int16_t StartState = 0;         // 0 while the program starts
    std::int16_t StoredRunColumn = -1;   // results-window column of the latest stored run; -1 none
    std::int16_t ResultsRefresh = 0;     // switch
    std::int16_t AutoCalcActive = 0;     // 1 while the automatic-calculation window is shown
    std::int16_t TotalAnalysAuto = 0;    // switch: a measures analysis runs automatically
    std::int16_t TotalAnalysCancel = 0;  // switch: a file was missing or not a project file
    std::int16_t OkFormAnswer = 0;
    std::string LastSaveAsFileName;
    // Default names of room types 1..5 (language texts 1169..1173), taken once at start-up.
    std::array<std::string, 5> DefaultRoomTypeNames;
    // Where a save writes when it is a backup or a measures-analysis save.
    std::int16_t SavingBackup = 0;
    std::string BackupProjectPath;
    std::int16_t SaveMode = 0;
    std::string AnalysisSavePath;
    // The project as the program holds it before its first new project, and the generic project that new
    // project builds, every part of each: each later new project starts from the first and each read from
    // the second, so no value of the project open before stays in either.
    std::shared_ptr<const ProjectDocument> DocumentBeforeAnyProject;
    std::shared_ptr<const ProjectDocument> GenericProject;
};

ProjectGlobals &projectGlobals();
// The open project.
Project &project();

} // namespace qel
