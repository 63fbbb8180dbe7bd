#pragma once
// The closing work of the flow calculation. After each day part of a class: the class's energies into
// the run result (transmission, leakage and ventilation once both day parts are known), the maximum
// powers of the heaters, the envelope and the fans, the cooling coil's and chillers' powers and costs,
// and the per-class heat tables, flow statistics and monthly temperature sums. After both day parts: the
// class's heat demand into the heat supply and the solar cells' electricity. After the class loop: the
// day type's closing (means, sums, the weekday's heat-supply energies for the holiday).
//
// Bookings go twice: into the run's result set (its totals per day part) and, per class, into the
// bookings that CloseDayTypeFlowCalc spreads over the month sets once.
//
// Failures are the platform's run-time errors (vb::Overflow, vb::DivisionByZero,
// vb::SubscriptOutOfRange), caught by the flow calculation at its boundary.
#include "engine/building_heat_balance.h"
#include "engine/coil_tables.h"
#include "engine/day_type_tables.h"
#include "engine/diagnostics.h"
#include "engine/flow_sub_steps.h"
#include "engine/heat_unit_diagram.h"
#include "engine/users_gains.h"
#include "heatsupply/primar_energi.h"
#include "platform/offset_array.h"
#include "results/class_bookings.h"
#include "results/result_store.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace qel {

// ---- Kept between calls ----------------------------------------------------------------------------

// What the frame keeps for the heat supply and the compliance check from call to call.
struct FlowFrameTables {
    // Flow-hour (l/s·m² x h) and hour sums of three conditions: 0/1 the day part's outdoor temperature
    // below 10 °C, 3/4 the class below the balance temperature, 6/7 below the lowest allowed indoor
    // temperature. After the class loop 0, 3 and 6 hold the mean flows.
    vb::OffsetArray<float, 0, 7> BbrResult{};
    // kWh (period 0..2, kind 0..3, step 0..4, unit 1..25): the heat supply's energies after the weekday.
    vb::BoundedArray<float, 0, 2, 0, 3, 0, 4, 1, 25> WeekdayUnitEnergy{};
    // (unit 1..25, class): the heat supply's values per unit and class, which the diagram of the units
    // draws; the holiday starts each class from the weekday's three energies.
    UnitClassEnergyTable UnitClassEnergy{};
    UnitClassEnergyTable UnitClassEnergyWeekday{};
};

// What these steps keep for the views and the next call.
struct FlowClassResultState {
    // kW (day part, class): hot-water power, radiator heat and heating-coil heat; complete over
    // -100..100 after a call, flat beyond the classes that occur.
    vb::BoundedArray<float, 1, 2, -100, 100> TempClassHeat1{};
    vb::BoundedArray<float, 1, 2, -100, 100> TempClassHeat2{};
    vb::BoundedArray<float, 1, 2, -100, 100> TempClassHeat3{};
    // °C (day type, k, day part, class): k 0..3 InAirTemp_1, _2, _3, _Room; 4..6 ReturnTemp_1.._3.
    vb::BoundedArray<float, 1, 2, 0, 6, 1, 2, -100, 100> SupplyTempStore{};
    // 1 when the heat supply has a solar-cell unit and the day type produced solar-cell electricity.
    std::int16_t SolarCellsPresent = 0;
};

// Values of one call that pass from the class steps to the closing; the frame starts each call with a
// fresh one.
struct FlowCallValues {
    std::int16_t HeatIncomplete = 0; // 1 when some class left heat uncovered
    float SolarCellDay = 0;          // Wh/m², solar-cell electricity used in the building, last class
    float SolarCellNight = 0;
};

// The spreadsheet export of the energy distribution, while it runs.
class ClassBalanceRowSink {
public:
    virtual ~ClassBalanceRowSink() = default;
    // The class's transmission, leakage and ventilation energies: each power times its day part's hours.
    virtual void ExportClassBalanceRow(int t, const EnvelopePowers &powers,
                                       const vb::OffsetArray<float, 1, 2> &hours) = 0;
};

// ---- Class energies into the run result -------------------------------------------------------------

// The run result's envelope energies (day parts 1 and 2 of the 25 transmission parts, the leakage and
// the ventilation of both sets) and the maxima of the heat leaving through the 25 parts, held side by side
// while a flow calculation's classes add to them, and given back to the result's quantities after its
// last class or when it ends early. Nothing of the class loop reads these values of the result in between.
// A held row of HeldEnvelopeEnergies::kRowSize energies grows by its powers x hours: the 25 transmission
// parts, the leakage, the ventilation and 0 for the last place. True when every sum is within the Ene
// setter's limit, each then stored as addEnergy stores it; false, with nothing stored, when one is not (or
// is not a number). The portable path and, where the processor has AVX2, a four-lane one give the same
// bits.
using HeldRowGrowth = bool (*)(float *energies, const float *parts, float leakage, float vent, float hours);
HeldRowGrowth portableHeldRowGrowth();
// The widest path this processor runs.
HeldRowGrowth heldRowGrowth();

class HeldEnvelopeEnergies {
public:
    // Places of a set's row: the transmission parts 0..24, then the leakage and the ventilation.
    static constexpr int kLeakage = 25, kVent = 26, kRowSize = 28;

    HeldEnvelopeEnergies() = default;
    HeldEnvelopeEnergies(const HeldEnvelopeEnergies &) = delete;
    HeldEnvelopeEnergies &operator=(const HeldEnvelopeEnergies &) = delete;
    ~HeldEnvelopeEnergies() { giveBack(); }

    // Takes R's quantities, their energies and maxima, giving back what it held before. When two of the
    // quantities (or one of them and an internal gain's) are one object nothing is held: the classes then
    // add to the quantities themselves.
    void take(ResultatClass &R);
    // The values back into the quantities they were taken from; afterwards nothing is held.
    void giveBack() noexcept;
    bool took(const ResultatClass &R) const { return of_ == &R; }
    bool holds() const { return held_; }
    // The quantity at place p of set j (1..2), as taken.
    FysikalClass &quantity(int j, int p) const { return *quantities_[j - 1][p]; }
    // The quantity of the n-th internal gain (0..4: fans, lighting, people, equipment, sun), as taken; its
    // values are not held.
    FysikalClass &gain(int n) const { return *gains_[n]; }
    // The held energies of set j and day part d (1..2), by place.
    float *energies(int j, int d) { return energies_[j - 1][d - 1]; }
    // The held maxima of day part d (1..2) of the heat leaving, by transmission part.
    float *maxima(int d) { return maxima_[d - 1]; }
    // A row of energies grows; the row's last place, which no quantity has, grows by 0.
    bool grow(float *energies, const float *parts, float leakage, float vent, float hours) const {
        return grow_(energies, parts, leakage, vent, hours);
    }

private:
    ResultatClass *of_ = nullptr;
    bool held_ = false;
    FysikalClass *quantities_[2][kRowSize]{};
    FysikalClass *gains_[5]{};
    HeldRowGrowth grow_ = heldRowGrowth();
    alignas(32) float energies_[2][2][kRowSize]{};
    alignas(32) float maxima_[2][kRowSize]{};
};

struct ClassEnergyInputs {
    int d;                                    // day part 1..2
    int t;                                    // outdoor-temperature class
    vb::OffsetArray<float, 1, 2> hours{};     // h, TempClassEnergy(1..2, t)
    ClassBalanceRowSink *exportRow = nullptr; // the export, when it runs
    // The call's held envelope energies of the result booked into; without them (or when they were taken
    // from another result) the energies go to the result's quantities at once.
    HeldEnvelopeEnergies *held = nullptr;
};

// Books the internal gains of day part d; in the pass d = 2 also the envelope and ventilation parts of
// both day parts and the day mean of the balance parts (TempClassPartEnergy(0, 1..18, t)).
void ClassEnergiesIntoResult(const ClassEnergyInputs &in, const EnvelopePowers &envelope,
                             const InternalGainPowers &gains, ClassPartEnergyTable &TempClassPartEnergy,
                             FlowBooking &booking);

// ---- Maximum powers per day part ----------------------------------------------------------------------

struct MaxPowerInputs {
    int d;                // day part 1..2
    int t;                // outdoor-temperature class
    float OutTemp;        // °C, t / 2
    float InAirTemp_1;    // °C, supply air after the first stage, (U, d, t)
    float InAirTemp_2;    // °C, after the second stage
    float InAirTemp_Room; // °C, into the room
    float AirStepTemp;    // °C, (U, d, t)
    float AirFlow;        // l/s per m² of floor, AirFlowByClass(U, d, t)
    float BalansTemp;     // °C, Lv_BalansTemp(U, d, t)
    float LossFactor;     // W/(m²·K), LossFactorByClass(d, t)
    float FanPowerBase;   // W/m², the day part's fan power before the day type's factor
    float Qe_Fantal;      // the day type's fan factor
    // The call's envelope quantities of the result, when taken from it; else they are looked up.
    HeldEnvelopeEnergies *held = nullptr;
};

// Raises the maxima of the heaters, the transmission parts (heat leaving, under its own index 1) and the
// fans; keeps the building's largest cooling need in Resultat.CoolCh.Eff(d) and in FirstPassValueA/B.
void DayPartMaxPowers(const MaxPowerInputs &in, const EnvelopePowers &envelope, FlowBooking &booking,
                      float &FirstPassValueA, float &FirstPassValueB);

// ---- Cooling powers, chillers and cooling costs --------------------------------------------------------

struct CoolingPowerInputs {
    int d;                         // day part 1..2
    int t;                         // outdoor-temperature class
    std::int16_t Qe_Systemval;     // system type of the day type
    float CoolCoilInTemp;          // °C, (U, d, t)
    float InAirTemp_Room;          // °C, (U, d, t)
    float ReturnTemp_Room;         // °C, (U, d, t)
    float AirFlow;                 // l/s per m² of floor, AirFlowByClass(U, d, t)
    float OutdoorTemp;             // °C, OutdoorTempPair(d)
    std::int16_t TempClassModeInt; // %, the class's heat-recovery efficiency
    std::int16_t Bl_AC;            // cooling on
    std::int16_t Bl_ACnight;       // cooling also at night
    std::int16_t Qe_CoolRegen;     // cooling recovery in the heat exchanger
    float Qe_CoolFactor;           // as typed: 1.0 district cooling, else the chiller's COP (0 read as 0.01)
    float Qe_Verkningsgrad;        // %, the run's heat-recovery efficiency of the day type
    float Qe_FreeCoolTemp;         // K, free-cooling temperature difference
    float HygienFlow;              // l/s per m² of floor, Qe_HygienFlow(U, d)
    float ChillerPrice;            // the day part's electricity tariff, EnergyTariff(d, 2)
};

// RecoveryTempDiff: the flow calculation's scratch value (CoilTables::RecoveryTempDiff), here the
// temperature drop over the cooling coil.
void CoolingPowersAndCosts(const CoolingPowerInputs &in, float &RecoveryTempDiff, FlowBooking &booking);

// ---- Per-class heat tables, flow statistics and temperature sums ---------------------------------------

struct ClassHeatTableInputs {
    std::int16_t U;             // day type 1..2
    int d;                      // day part 1..2
    int t;                      // outdoor-temperature class
    std::int16_t TempClassMin0; // lowest and highest class of the call
    std::int16_t TempClassMax0;
    float hours;                                    // h, TempClassEnergy(d, t)
    float AirFlow;                                  // l/s per m² of floor, AirFlowByClass(U, d, t)
    float OutTemp;                                  // °C, t / 2
    float OutdoorTemp;                              // °C, OutdoorTempPair(d)
    float BalansTemp;                               // °C, Lv_BalansTemp(U, d, t)
    float InDoorTempMin;                            // °C, Lv_InDoorTemp_Min(U, t, d)
    float HotWaterPowerDay;                         // kW
    float HotWaterPowerNight;                       // kW
    StageTemps temps;                               // (U, d, t)
    float ReturnTemp_Room;                          // °C, (U, d, t)
    const MonthClassTable<float> &ClimateFileTable; // the class's share of each month
};

// Sets DayPartHeat(d, 3) and the per-class tables; negative radiator heat is reported once per run
// (diagnostics) and kept.
void ClassHeatTables(const ClassHeatTableInputs &in, DayPartFlowValues &locals, FlowClassResultState &state,
                     FlowFrameTables &frame, AverageFlowTable &AverageFlowData,
                     MonthTempRecords &MonthRecordTable, DiagnosticSink &diagnostics);

// ---- Heat supply and solar cells per class -------------------------------------------------------------

struct ClassHeatSupplyInputs {
    int t;                                          // outdoor-temperature class
    float weight;                                   // the day type's share of the week with a split, else 1
    float Qe_Totalyta;                              // m², heated floor area
    vb::OffsetArray<float, 1, 2> MonthClassHours{}; // h, (1..2, t)
    float OutdoorTempDay = 0;                       // °C, TempOfClass(1, t)
};

// The weight of the class hours in the heat supply: with a weekday/holiday split the day type's share of
// the week, which the week result keeps as text (MultiResult::Fact), else 1.
float HeatSupplyWeight(bool WeekdayHolidaySplit, std::string_view Fact);

// Hands the class's heat (DayPartHeat, kW; on return what no unit covered) to the heat supply, adds what
// each unit produced to its class values (UnitClassEnergy, as the diagram of the units reads them), books
// the solar cells' electricity used in the building into Resultat.SolCellPart and notes uncovered heat.
void ClassHeatSupply(const ClassHeatSupplyInputs &in, heat::Primärenergi &HeatSupply, heat::HeatRun &run,
                     DayPartFlowValues &locals, const ClassPartEnergyTable &TempClassPartEnergy,
                     UnitClassEnergyTable &UnitClassEnergy, FlowBooking &booking, FlowCallValues &call);

// ---- Closing a day type's flow calculation -------------------------------------------------------------

struct DayTypeCloseInputs {
    std::int16_t ClimateFileFlag; // 1: monthly hours loaded, form the monthly means
    std::int16_t Qe_Systemval;    // system type of the day type
    const vb::BoundedArray<float, 1, 2, 1, 3> &EnergyTariff; // (day part, tariff)
};

// Spreads the call's bookings over the month sets of the day type (ctx.run.USERDAY_I), then closes the
// call: means, the heat supply's sums and OkCalc, the solar-cell cap, the sums of the run and the months,
// the free gains, and after the weekday the heat supply's energies the holiday starts from. Uncovered
// heat is reported in diagnostics (language text 7478).
void CloseDayTypeFlowCalc(const DayTypeCloseInputs &in, const FlowCallValues &call, FlowFrameTables &frame,
                          FlowClassResultState &state, MonthTempRecords &MonthRecordTable,
                          heat::Primärenergi &HeatSupply, ClassBookings &bookings, ResultContext &ctx,
                          DiagnosticSink &diagnostics);

} // namespace qel
