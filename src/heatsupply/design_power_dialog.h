#pragma once
// The design-power window as plain data: what its boxes, options and result labels hold, how they fill
// the design-power record and show what the calculation gives back, how the window opens from the
// project's stored choices, and what acceptance and "let the program calculate" store. Day part 0 is the
// day (left column), 1 the night (right column); without separate day values the right column stands for
// both.
#include "common/number_locale.h"
#include "heatsupply/design_power_store.h"
#include "platform/offset_array.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace qel {
struct DesignPowerData;
class Services;
} // namespace qel

namespace qel::heat {

struct DimEffektValues {
    // Check boxes.
    bool DiffDay = false;              // separate day and night values
    bool sort = false;                 // values for the whole building: kW and l/s, else W/m² and l/s·m²
    bool I_Temp_Qe = false;            // the program's indoor temperature
    bool UA_Qe = false;                // the program's UA
    bool Temptyp = false;              // static outdoor temperature
    bool FreeEff = false;              // an own gain counts
    std::array<bool, 6> FreeEff_EGS{}; // slab, ventilation, solar, internal gains; recovery and fan rises
    int DUT = 0; // design outdoor temperature: 0 the program's, 1 own, 2 own lowest hour
    int EUT = 0; // ventilation design temperature: 0 the program's, 1 own

    // Text boxes.
    std::string I_Temp, UA;                // °C; kW/°C
    std::array<std::string, 4> TempDUT_Eg; // own design outdoor temperatures: 0/1 option 1, 2/3 option 2
    std::array<std::string, 2> TempEUT_Eg, FreeEff_Eg;

    // Result labels (the shown gains are read back as the next calculation's input).
    std::array<std::string, 4> TempDUT_Qe; // 0/1 transmission temperature, 2/3 leakage temperature
    std::array<std::string, 4> DUT_Eff;    // 0/1 building design power, 2/3 outdoor-dependent power
    std::array<std::string, 2> FreeEff_QeB, FreeEff_QeL, FreeEff_QeI, FreeEff_QeU, FreeEff_Qe;
    std::array<std::string, 2> TempEUT_Qe, EffTotal;
    // 0/1 coil power, 2/3 recovery rise, 4/5 fan rise, 6/7 temperature before the coil, 8/9 air flow.
    std::array<std::string, 10> EUT_Eff;

    // The unit the labels show: set by each calculation, read by the unit change of the own gains.
    bool labelsWholeBuilding = false;
    // 0 while the window loads (no calculation), 1 before the first calculation, 2 afterwards.
    int CalcGate = 0;
};

// The gains flags word: bit 0 the own gain, bit k + 1 gain box k.
std::uint16_t DimGainsFlags(const DimEffektValues &v);
// The index-1 column stands for both day parts unless day values are separate.
inline int dayColumn(const DimEffektValues &v, int i) {
    return i == 0 && !v.DiffDay ? 1 : i;
}

// The unit labels: entries 0..9 powers, entry 10 the air flow.
std::string powerUnitLabel(bool wholeBuilding);
std::string airFlowUnitLabel(bool wholeBuilding);

// The record the calculation reads, from the boxes and the labels last shown.
DesignPowerData designPowerRecord(const DimEffektValues &v, const Services &services);
// The calculation's results into the labels; text587 marks a building power that cannot be computed.
void showDesignPower(const DesignPowerData &data, DimEffektValues &v, const std::string &text587,
                     const NumberFormat &format);

// The design-power calculation on the last run, given the filled record.
using DesignPowerCalculator = std::function<void(DesignPowerData &)>;
// What the window reads of the program besides the project.
struct DimEffektProgram {
    float indoorTemp = 0; // °C, the day type's lowest allowed indoor temperature
    float ua = 0;         // kW/°C, the building's transmission UA
    float area = 0;       // m², the heated floor area
    std::string text587;
    NumberFormat format;
};

// Refreshes the program's indoor temperature and UA where they are chosen, then calculates and shows. The
// first calculation after opening starts the own design outdoor temperatures from the program's. Returns
// the record the labels were filled from.
DesignPowerData calcDesignPower(DimEffektValues &v, const DimEffektProgram &program,
                                const DesignPowerCalculator &calc, const Services &services);

using DesignPowerPair = vb::BoundedArray<float, 0, 1>; // day part 0, 1

// The project's stored design-power choices (the window's own values; the stored groups are kept per m²
// in column 0 and for the whole building in column 1).
struct DesignPowerChoices {
    std::int16_t &DimITempAuto;
    float &DimITemp; // °C
    std::int16_t &DimUAAuto;
    float &DimUA; // kW/°C
    std::int16_t &DimWholeBuilding;
    std::int16_t &DimEffektManual;
    std::int16_t &DimDUTChoice;
    DesignPowerPair &DimTempDUT; // °C
    std::int16_t &DimEUTChoice;
    DesignPowerPair &DimTempEUT; // °C
    std::int16_t &DimFreeEffChoice;
    std::int16_t &DimDiffDay;
    std::int16_t &DimStaticOutTemp;
    DesignPowerGroup &DimEffValues;  // own gain
    DesignPowerGroup &DimEffValues2; // gain sum; column 0 ends up holding the building heat
    DesignPowerGroup &DimEffValues3; // building design power
    DesignPowerGroup &DimEffValues4; // ventilation coil power
    DesignPowerGroup &DimEffValues5; // heat-recovery power
};

// The window as it opens on the project's stored choices (before its first calculation). A stored gains
// word of 0 (never set) becomes all six gains; the program's design temperature clears the own ones.
DimEffektValues openDesignPower(const DesignPowerChoices &p, const DimEffektProgram &program);

// Edits the user makes; each is followed by a calculation.
// The record the window shows when it opens on these choices (its one calculation), the choices left
// as they are: what a printout of the window's figures prints.
DesignPowerData designPowerAsOpened(const DesignPowerChoices &p, const DimEffektProgram &program,
                                    const DesignPowerCalculator &calc, const Services &services);

void editIndoorTemp(DimEffektValues &v);
void editUA(DimEffektValues &v);
void editTempDUT(DimEffektValues &v, int k);
void editTempEUT(DimEffektValues &v);
void editOwnGain(DimEffektValues &v);
void chooseDUT(DimEffektValues &v, int option);
// The own gains converted to the unit just chosen; with no floor area they show "-".
void changeUnit(DimEffektValues &v, float area, const NumberFormat &format, const Services &services);

// What acceptance writes into the current result's building heat, W/m²: Eff(0) the larger of the day and
// night parts. Nothing with no floor area when the values are for the whole building.
struct AcceptedBuildingHeat {
    bool defined = true;
    float eff[3] = {};
};

// Acceptance: the choices and the shown values stored (each value pair per m² and for the whole building),
// the design power fixed by hand. Returns the building heat for the current result, which is written after
// the supply-energy balance; the gain sum's per-m² column takes it as well.
AcceptedBuildingHeat acceptDesignPower(const DimEffektValues &v, const DesignPowerChoices &p, float area,
                                       const Services &services);
// "Let the program calculate": back to the computed design power.
void useProgramDesignPower(const DesignPowerChoices &p);

} // namespace qel::heat
