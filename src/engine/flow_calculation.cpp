/*
 * Calculates the air flows, heating, cooling and heat balance of one day type, walking the
 * outdoor-temperature classes from the lowest to the highest index. Df_MainFlowCalc does the
 * common setup and then, class by class, prepares the class, settles the flows of both day parts
 * together, runs the day part before the night part and hands the class's heat to the heat supply;
 * closing the day type comes last. A FlowCall object carries the values that pass between these
 * steps, while the lasting tables live in EngineState. The blocks mostly follow one pattern: copy
 * table entries into a small input struct, call the calculation, write the results back. The order
 * matters, because later blocks read the temperatures, coil values and powers that earlier ones
 * left.
 */
#include "engine/flow_calculation.h"

#include "engine/building_heat_peak.h"
#include "engine/checked_math.h"
#include "engine/day_part_air_flows.h"
#include "engine/day_part_supply_prep.h"
#include "engine/engine_state.h"
#include "engine/fan_rise_shares.h"
#include "engine/flow_class_prep.h"
#include "engine/flow_setup.h"
#include "engine/heat_recovery.h"
#include "engine/run_driver.h"
#include "engine/run_error_text.h"
#include "engine/supply_air_cooling.h"
#include "engine/transmission_breakdown.h"
#include "engine/users_gains.h"
#include "heatsupply/primar_energi.h"
#include "loads/shema_grupp.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/result_inputs.h"
#include "results/result_store.h"
#include "results/resultat_class.h"

#include <cstdio>
#include <string>

namespace qel {

namespace {

constexpr std::int16_t kFlowErrorText = 2715;
constexpr std::int16_t kFlowErrorPlaceText = 8131; // the outdoor temperature of the class
constexpr std::int16_t kFlowErrorStepText = 8132;
constexpr std::int16_t kCavTableSupplyText = 1318;
constexpr std::int16_t kCavTableFlowDayText = 1319;
constexpr std::int16_t kCavTableFlowNightText = 1320;

// The project's values the result-side helpers read (fan part-load curve, leakage), with the run's
// copies where the run keeps its own.
void fillAirProject(const Project &p, const EngineState &s, ResultProjectInputs &r) {
    // Runs once per call, before the class loop, so whatever the classes change afterwards must be
    // copied into r again where it is needed.
    r.Qe_Totalyta = p.Qe_Totalyta;
    for (int k = 0; k <= 4; ++k)
        r.Qe_Base.at(k) = p.Qe_Base(k);
    r.Qe_Leaking = p.Qe_Leaking;
    r.Qe_Leakfakt = p.Qe_Leakfakt;
    r.Qe_VOLYM = p.Qe_VOLYM;
    for (int k = 0; k <= 2; ++k)
        r.CavCoilData.at(k) = p.CavCoilData(k);
    for (int d = 1; d <= 2; ++d) {
        r.Qe_Systemval.at(d) = p.Qe_Systemval(d);
        // Efficiency and design supply flow come from the run's state, not from the project.
        // classAirFlows renews the efficiency of the current day type after each air-flow block,
        // since that block works on the run's own entry.
        r.Qe_Verkningsgrad.at(d) = s.runArrays.Qe_Verkningsgrad(d);
        r.Qe_SupplyAirFlow_Dim.at(d) = s.dayTables.design.Qe_SupplyAirFlow_Dim.at(d);
        r.Qe_Fantal.at(d) = p.Qe_Fantal(d);
        r.Qe_FreqContr.at(d) = p.Qe_FreqContr(d);
        r.SfpFlowData1.at(d) = p.SfpFlowData1(d);
        for (int row = 1; row <= 6; ++row)
            for (int col = 0; col <= 6; ++col)
                r.ComponentEnergyByDayType.at(d).at(row).at(col) =
                    s.airSystem.ComponentEnergyByDayType(d, row, col);
    }
}

// The project's settings of the day type the blocks of every class read.
struct DayTypeSettings {
    std::int16_t type = 0; // Qe_Systemval
    float Qe_Fantal = 0;
    float Qe_Totalyta = 0;
    float Qe_CoolFactor = 0;
    std::int16_t Bl_AC = 0, Bl_ACnight = 0, Qe_NightFan = 0, Bl_FreeCool = 0;
    float Qe_FreeCoolTemp = 0;
    std::int16_t Qe_CoolRegen = 0;
    float Base0 = 0, Base2 = 0; // Qe_Base(0), Qe_Base(2)
    vb::OffsetArray<float, 1, 2> HygienFlow{};
    vb::OffsetArray<float, 1, 2> Tariff{}; // EnergyTariff(d, 2)
    bool solarOn = false;
};

// Reads the settings of day type U once, so that dayPart need not look them up for each class and
// day part. The fields are copies, so a change to the project during the call would not reach the
// classes.
DayTypeSettings dayTypeSettings(const Project &p, int U, const ResultContext &results) {
    DayTypeSettings x;
    x.type = p.Qe_Systemval(U);
    x.Qe_Fantal = p.Qe_Fantal(U);
    x.Qe_Totalyta = p.Qe_Totalyta;
    x.Qe_CoolFactor = p.Qe_CoolFactor(U);
    x.Bl_AC = p.Bl_AC(U);
    x.Bl_ACnight = p.Bl_ACnight(U);
    x.Qe_NightFan = p.Qe_NightFan(U);
    x.Bl_FreeCool = p.Bl_FreeCool(U);
    x.Qe_FreeCoolTemp = p.Qe_FreeCoolTemp(U);
    x.Qe_CoolRegen = p.Qe_CoolRegen(U);
    x.Base0 = p.Qe_Base(0);
    x.Base2 = p.Qe_Base(2);
    for (int d = 1; d <= 2; ++d) {
        x.HygienFlow[d] = p.Qe_HygienFlow(U, d);
        x.Tariff[d] = p.EnergyTariff(d, 2);
    }
    // With the solar loads off the heating took no sun, so none is booked.
    x.solarOn = vb::isOn(results.project.SolarLoadOn);
    return x;
}

// The locals of one call that pass from block to block.
struct FlowCall {
    // Keeps references to its four arguments, so they must outlive the object; Df_MainFlowCalc
    // holds it as a local for one day type.
    FlowCall(const FlowCalcInputs &in_, EngineState &s_, FlowAirSideOperations &air_,
             heat::Primärenergi &supply)
        : in(in_), s(s_), air(air_), HeatSupply(supply) {}

    const FlowCalcInputs &in;
    EngineState &s;
    FlowAirSideOperations &air;
    heat::Primärenergi &HeatSupply;

    ResultProjectInputs airProject;
    FlowCallStart start;
    std::int16_t Step = 0;
    int c = 0;
    float OutTemp = 0;
    // Set by the class preparation, then replaced by what the air-flow block returns; dayPart
    // reads the replaced values.
    DayPartValues OutdoorTempPair{};
    DayPartFlowValues locals;
    InternalGainPowers gains;
    ClassAirFlows cls;
    // These per-day-part arrays are not reset between classes. The stage temperatures are reloaded
    // from the tables at the start of dayPart; fan, shares and fanPower go into the supply
    // preparation as the previous class left them.
    vb::OffsetArray<StageTemps, 1, 2> t{};
    vb::OffsetArray<FanRises, 1, 2> fan{};
    vb::OffsetArray<FanRecoveryShares, 1, 2> shares{};
    vb::OffsetArray<RoomCoolingPowers, 1, 2> cooling{};
    vb::OffsetArray<FanPowerMemo, 1, 2> fanPower{};
    FlowCallValues values;
    EnvelopePartUA envelopeUA; // the envelope parts' UA, when there is an envelope summary
    DayTypeSettings day;
    bool fanScheduleExists = false; // the day type has a fan schedule
    // The users' loads of the result the call books into, taken at their first use.
    UserLoadSources userLoads;
    // Address of the result that userLoads was taken from, kept for comparison: a different
    // address makes dayPart fetch the loads again. Null means nothing has been fetched yet.
    const ResultatClass *userLoadsOf = nullptr;
    // The envelope energies of the result the classes book into, taken at the first class's booking and
    // given back at the close, or when the call ends early (at the latest when the call is left).
    HeldEnvelopeEnergies held;

    bool classAirFlows();
    void classHeatSupply();
    void closeDayType();
    void dayPart(int d);
    void loadStages(int d);
    void storeStages(int d);
};

// The class's day-part flows by the system type; false when the system type is unknown (its message is
// in the diagnostics) and nothing more is to be calculated in this call.
bool FlowCall::classAirFlows() {
    const Project &p = in.project;
    const int U = in.U;
    FlowClassTables &T = s.tables;
    FlowCalcState &f = s.flow;

    // A fresh cls also clears its step counter, so a step left by the previous class cannot be
    // taken for one of this class.
    cls = ClassAirFlows{};
    // Both day parts are loaded before the calculation, because DayPartAirFlows is called once for
    // the class and handles day and night together.
    for (int d = 1; d <= 2; ++d) {
        cls.Flow[d] = T.AirFlowByClass.at(U).at(d).at(c);
        cls.Ratio[d] = T.FlowRatioByClass.at(d).at(c);
        cls.StepTemp[d] = T.AirStepTemp.at(U).at(d).at(c);
        cls.OutdoorTempPair[d] = OutdoorTempPair[d];
        cls.InAirTemp_2[d] = T.InAirTemp_2.at(U).at(d).at(c);
        cls.ClassDayPartFlow[d] = T.ClassDayPartFlow.at(d).at(c);
        cls.OutdoorSupplyFlag[d] = f.OutdoorSupplyFlag.at(d).at(c);
    }
    for (int col = -2; col <= 2; ++col)
        cls.InAirTemp_Room[col] = T.InAirTemp_Room.at(U).at(col).at(c);

    PassiveSupplyTempInputs passive{p, s.airSystem, U, c};
    DayPartAirFlowInputs a{
        p,  U,  c,  start.Dim, {}, {}, false,  in.ParamStudyActive, in.ParamStudyFlowFactor, 0, 0, {},
        {}, {}, {}, {},        0,  0,  passive};
    for (int d = 1; d <= 2; ++d) {
        a.HygienFlowAtStart[d] = s.driver.HygienFlowAtStart(U, d);
        // The schedule factors are stored from index 0, the day parts count from 1: the day part
        // (d = 1) reads entry 0 and the night part (d = 2) entry 1.
        a.FanScheduleFactor[d] = f.FanScheduleFactor[d - 1];
        a.CavHoursAtDesign[d] = s.cav.DayPartHours(d, c, 1);
        a.CavHoursAtCalculated[d] = s.cav.DayPartHours(d, c, 2);
        a.TempOfClass[d] = s.climate.TempOfClass.at(d).at(c);
        a.DayTypeOutdoorTemp[d] = s.baseTemps.DayTypeOutdoorTemp.at(U).at(d).at(c);
        a.InDoorTempMin[d] = s.runArrays.Lv_InDoorTemp_Min(U, c, d);
        // The inputs for the free-running supply temperature are filled in the same pass, since
        // the air-flow block gets them as part of a. The exhaust start temperature is the lowest
        // allowed indoor temperature of the same day part.
        a.passive.FanTempRise[d] = s.fans.FanTempRise[d];
        a.passive.DayTypeOutdoorTemp[d] = a.DayTypeOutdoorTemp[d];
        a.passive.BalanceTemp[d] = s.roomTemps.Lv_BalansTemp.at(U).at(d).at(c);
        a.passive.ExhaustStartTemp[d] = a.InDoorTempMin[d];
    }
    a.FanScheduleExists = fanScheduleExists;
    a.CalculatedAirFlow = s.dayTables.design.CalculatedAirFlow.at(U);
    a.ForcedNightCool_ON = p.Qe_ForcedNightCool_ON(U);
    a.InDoorTempMaxDay = s.runArrays.Lv_InDoorTemp_Max(U, c, 1);
    a.ReturnTempDay = s.roomTemps.ReturnTemp_Room.at(U).at(1).at(c);
    a.passive.TempClassModeInt = s.runArrays.TempClassModeInt(U, c);

    // A reference into the run's array, so a change made by the air-flow block lands there
    // directly, even when the block ends with an unknown system type.
    float &efficiency = s.runArrays.Qe_Verkningsgrad(U);
    const AirFlowOutcome outcome = DayPartAirFlows(a, s.airSystem, efficiency, cls, air, s.diagnostics);
    // A step of 0 means the block counted none, and the call then keeps the step it had for the
    // error message.
    if (cls.Step != 0)
        Step = cls.Step;
    // Leaves before the write-back below, so the class tables keep the entries they had before the
    // block ran.
    if (outcome == AirFlowOutcome::UnknownSystemType)
        return false;
    // The result-side helpers read the efficiency from airProject, so this copy has to follow the
    // run's value before dayPart uses it.
    airProject.Qe_Verkningsgrad.at(U) = efficiency;

    // Must happen before dayPart, which reads flow, ratio, step temperature and supply stages from
    // these tables and not from cls.
    for (int d = 1; d <= 2; ++d) {
        T.AirFlowByClass.at(U).at(d).at(c) = cls.Flow[d];
        T.FlowRatioByClass.at(d).at(c) = cls.Ratio[d];
        T.AirStepTemp.at(U).at(d).at(c) = cls.StepTemp[d];
        T.InAirTemp_2.at(U).at(d).at(c) = cls.InAirTemp_2[d];
        T.ClassDayPartFlow.at(d).at(c) = cls.ClassDayPartFlow[d];
        f.OutdoorSupplyFlag.at(d).at(c) = cls.OutdoorSupplyFlag[d];
        OutdoorTempPair[d] = cls.OutdoorTempPair[d];
    }
    for (int col = -2; col <= 2; ++col)
        T.InAirTemp_Room.at(U).at(col).at(c) = cls.InAirTemp_Room[col];
    RunTableInputs &table = in.results.run;
    // The column headings are the same for the whole day type, so they are written once, at the
    // lowest class.
    if (c == s.climate.TempClassMin[0]) {
        const UserTexts &texts = in.results.store.texts();
        table.CavTableLong[29] = texts.Strings(kCavTableSupplyText);
        table.CavTableLong[30] = texts.Strings(kCavTableFlowDayText);
        table.CavTableLong[31] = texts.Strings(kCavTableFlowNightText);
    }
    // The three values go to columns 29 to 31, the same columns the headings above name: k = 0
    // gives 29 and k = 2 gives 31.
    for (int k = 0; k <= 2; ++k)
        table.CavTableSingle.at(c).at(29 + k) = cls.CavTable[static_cast<std::size_t>(k)];
    return true;
}

// Takes the supply stages and the return stages of the current class into t[d], where the blocks
// change them. It checks no index itself and relies on the range check at the top of dayPart.
void FlowCall::loadStages(int d) {
    const FlowClassTables &T = s.tables;
    const int U = in.U;
    StageTemps &x = t[d];
    x.T1 = T.InAirTemp_1[U][d][c];
    x.T2 = T.InAirTemp_2[U][d][c];
    x.T3 = T.InAirTemp_3[U][d][c];
    x.TR = T.InAirTemp_Room[U][d][c];
    x.R1 = T.ReturnTemp_1[U][d][c];
    x.R2 = T.ReturnTemp_2[U][d][c];
    x.R3 = T.ReturnTemp_3[U][d][c];
}

// The counterpart of loadStages, with the same seven tables: a stage added to one must be added to
// the other, or its changes are lost or start from an old value.
void FlowCall::storeStages(int d) {
    FlowClassTables &T = s.tables;
    const int U = in.U;
    const StageTemps &x = t[d];
    T.InAirTemp_1[U][d][c] = x.T1;
    T.InAirTemp_2[U][d][c] = x.T2;
    T.InAirTemp_3[U][d][c] = x.T3;
    T.InAirTemp_Room[U][d][c] = x.TR;
    T.ReturnTemp_1[U][d][c] = x.R1;
    T.ReturnTemp_2[U][d][c] = x.R2;
    T.ReturnTemp_3[U][d][c] = x.R3;
}

// The blocks of one class and day part, in their order.
void FlowCall::dayPart(int d) {
    const Project &p = in.project;
    const int U = in.U;
    // Every table below is read at the day type, the day part and the class.
    if (U < 1 || U > 2 || d < 1 || d > 2 || c < -100 || c > 100)
        throw vb::SubscriptOutOfRange();
    const DayTypeSettings &x = day;
    const std::int16_t type = x.type;
    FlowClassTables &T = s.tables;
    FlowCalcState &f = s.flow;
    // The booking joins the store's current result and the run's booking state; it is made anew
    // for each day part, so it follows the store if that changes its result object between calls.
    FlowBooking booking{in.results.store.Resultat(), *f.bookings};

    // The flow that classAirFlows wrote back, held constant for the whole day part so that fan,
    // coils and heat balance work with the same value.
    const float Q = T.AirFlowByClass[U][d][c];
    // Despite the table's name these are the hours of the class in this day part: the same entries
    // are passed on as ClassHours and as the hours of the class energies.
    const float h = s.dayTables.TempClassEnergy[d][c];
    const float outdoorIn = s.baseTemps.DayTypeOutdoorTemp[U][d][c];
    const float room = s.roomTemps.ReturnTemp_Room[U][d][c];
    const float balance = s.roomTemps.Lv_BalansTemp[U][d][c];
    const float lossFactor = s.lossFactor.LossFactorByClass[d][c];
    const float minTemp = s.runArrays.Lv_InDoorTemp_Min(U, c, d);
    const float stepTemp = T.AirStepTemp[U][d][c];

    loadStages(d);

    // Fan power, fan rise and the first stages.
    DayPartSupplyPrepInputs prep{airProject,
                                 U,
                                 d,
                                 type,
                                 Q,
                                 start.Dim,
                                 T.FlowRatioByClass[d][c],
                                 x.Qe_Fantal,
                                 outdoorIn,
                                 s.climate.TempOfClass[d][c],
                                 room};
    // The fan heat of the class is the table active cooling fills before the flow calculation.
    float &fanHeat = s.activeCooling.FanHeat[d][c];
    // Holds copies of the two table entries. The fan blocks work on the copies, and both are
    // written back after the last of them.
    ClassFanValues classFan{f.FanTempShare[d][c], fanHeat};
    // The outcome chooses how the fan rise goes on: shares and stages, the third exhaust stage
    // alone, or, for other outcomes, nothing more here.
    const FanRiseStep rise = PrepareDayPartSupplyAir(prep, s.airSystem, s.fans, t[d], fan[d], shares[d],
                                                     classFan, s.diagnostics, &fanPower[d]);
    if (rise == FanRiseStep::SharesAndStages) {
        // The duct walls see the day's supply air as the day part's preparation left it.
        FanRiseInputs r{p,
                        s.airSystem,
                        U,
                        d,
                        s.fans.FanTempRise[d],
                        Q,
                        outdoorIn,
                        OutdoorTempPair[d],
                        room,
                        d == 1 ? t[1].TR : T.InAirTemp_Room[U][1][c],
                        f.OutdoorSupplyFlag[d][c]};
        FanRiseSharesAndStages(r, t[d], fan[d], shares[d], classFan.FanHeat);
    } else if (rise == FanRiseStep::ExhaustStageThree) {
        // The product of base power and Qe_Fantal is formed in double and rounded to single once,
        // on the way into the call.
        ExhaustStageThree(single(static_cast<double>(s.fans.FanPowerBase[d]) * x.Qe_Fantal), Q, t[d], fan[d]);
    }
    // Has to stay behind both branches above, since the shares-and-stages branch is still given
    // classFan.FanHeat. RecordSystemTemps reads the stored share at the end of the day part.
    f.FanTempShare[d][c] = classFan.FanTempShare;
    fanHeat = classFan.FanHeat;

    // Cooling of the supply air, else heat recovery and heating coil.
    std::int16_t &efficiency = s.runArrays.TempClassModeInt(U, c);
    // Two different values with similar names: runEfficiency is a copy of the day type's
    // Qe_Verkningsgrad, while efficiency refers to the class's entry in TempClassModeInt. The
    // cooling powers further down read that entry as it stands by then.
    const float runEfficiency = s.runArrays.Qe_Verkningsgrad(U);
    SupplyAirCoolingInputs cool{p, U, d, c, runEfficiency, efficiency, Q, h, in.Fuktkompensering, fan[d]};
    const SupplyAirCoolingOutcome cooled = SupplyAirCooling(cool, t[d], s.coils, locals, booking);
    // Heat recovery and heating coil run unless the supply-air cooling reports Done, so a class
    // and day part is not taken through both. Both blocks work on the same stages, coil values and
    // booking.
    if (cooled != SupplyAirCoolingOutcome::Done) {
        HeatRecoveryInputs hr{p,
                              U,
                              d,
                              c,
                              runEfficiency,
                              s.airSystem.LowLimit(U),
                              s.supplyAir.SupplyAirSettledByClass[U][d][c],
                              outdoorIn,
                              OutdoorTempPair[d],
                              Q,
                              h,
                              fan[d]};
        HeatRecoveryAndHeatingCoil(hr, efficiency, t[d], s.coils, locals, booking, s.diagnostics);
    }

    // Building heat peak, secondary heat and water cooling.
    BuildingHeatPeakInputs peak{d,
                                c,
                                Q,
                                t[d].TR,
                                room,
                                stepTemp,
                                balance,
                                lossFactor,
                                minTemp,
                                OutdoorTempPair[d],
                                h,
                                x.Qe_Totalyta,
                                x.Qe_CoolFactor,
                                type,
                                x.Bl_AC,
                                x.Bl_ACnight,
                                x.Qe_NightFan,
                                x.Bl_FreeCool,
                                x.Qe_FreeCoolTemp};
    // Uses the room supply temperature after cooling or heat recovery, so it cannot move above
    // them. The water-cooling and free-cooling powers it returns are kept for the heat balance
    // below.
    cooling[d] = BuildingHeatPeakAndWaterCooling(peak, s.coils, locals, booking);

    // Users' gains and the chiller.
    const bool solarOn = x.solarOn;
    UsersGainInputs users{d,
                          c,
                          s.fans.FanPowerBase[d],
                          x.Qe_Fantal,
                          s.climate.Kv_FikPartOfYear[d][c],
                          s.gains.SolarLoadByTempClass[U][2][d][c],
                          solarOn ? s.solar.ClassSolarLoad[1][c] : 0.0f,
                          solarOn ? s.solar.ClassSolarLoad[2][c] : 0.0f,
                          in.ViewStoredHeat,
                          s.gains.GainShiftShare,
                          minTemp,
                          s.baseTemps.IndoorTempByClass[d][c],
                          lossFactor,
                          balance,
                          x.Base0,
                          x.Base2,
                          h,
                          s.dayTables.TempClassEnergy[1][c],
                          s.dayTables.TempClassEnergy[2][c]};
    if (userLoadsOf != &booking.Resultat) {
        userLoads = UserLoadSourcesOf(booking.Resultat);
        userLoadsOf = &booking.Resultat;
    }
    // Fills gains, which the radiator and heat balance and then the class energies read; it must
    // therefore come before both.
    UsersGainsAndChiller(users, gains, s.coils, booking, &userLoads);

    // Radiator and the heat balance of the class.
    HeatBalanceInputs hb{airProject,
                         in.U,
                         d,
                         c,
                         x.Qe_Totalyta,
                         Q,
                         t[d].R3,
                         room,
                         OutdoorTempPair[d],
                         cooling[d].WaterCoolPower,
                         cooling[d].FreeCoolPower};
    // The heat balance calls the lambda back for the envelope powers. With an envelope summary
    // they are split over the building parts by envelopeUA, otherwise leakage alone is set. The
    // lambda captures locals by reference, so it is valid only during this call.
    RadiatorAndHeatBalance(hb, s.coils, locals, gains, s.heatBalance, booking.Resultat,
                           [&](EnvelopePowers &powers, int dd, int, const EnvelopeDrive &drive) {
                               if (in.UmData != nullptr)
                                   TransmissionBreakdown(envelopeUA, room,
                                                         s.baseTemps.IndoorTempByClass.at(dd).at(c), powers,
                                                         dd, drive);
                               else
                                   LeakageOnly(powers, dd, drive, x.Qe_Totalyta);
                           });

    // The class's energies, the day part's maxima, its cooling and its per-class tables.
    ClassEnergyInputs energies{d, c};
    // The row is set by name, since the initialiser above gives only the day part and the class.
    energies.exportRow = in.exportRow;
    // Taken when the first class books and again if the store has moved to another result object.
    // Until giveBack the envelope energies are gathered in held, so code in between must not
    // expect the result itself to be up to date.
    if (!held.took(booking.Resultat))
        held.take(booking.Resultat);
    energies.held = &held;
    // Hours of both day parts are passed in each call, not just those of d.
    for (int k = 1; k <= 2; ++k)
        energies.hours[k] = s.dayTables.TempClassEnergy[k][c];
    ClassEnergiesIntoResult(energies, s.heatBalance.envelope, gains, s.heatBalance.TempClassPartEnergy,
                            booking);

    MaxPowerInputs maxima{d,
                          c,
                          OutTemp,
                          t[d].T1,
                          t[d].T2,
                          t[d].TR,
                          stepTemp,
                          Q,
                          balance,
                          lossFactor,
                          s.fans.FanPowerBase[d],
                          x.Qe_Fantal,
                          &held};
    // Reads the envelope powers the heat balance has just left, so it belongs after it and within
    // the same day part.
    DayPartMaxPowers(maxima, s.heatBalance.envelope, booking, s.driver.FirstPassValueA,
                     s.driver.FirstPassValueB);

    // Comes after the coil blocks, because the coil's inlet temperature and RecoveryTempDiff are
    // read from s.coils. The efficiency is read from the run's array again here, not from the
    // earlier copy.
    CoolingPowerInputs coolPowers{d,
                                  c,
                                  type,
                                  s.coils.CoolCoilInTemp(U, d, c),
                                  t[d].TR,
                                  room,
                                  Q,
                                  OutdoorTempPair[d],
                                  efficiency,
                                  x.Bl_AC,
                                  x.Bl_ACnight,
                                  x.Qe_CoolRegen,
                                  x.Qe_CoolFactor,
                                  s.runArrays.Qe_Verkningsgrad(U),
                                  x.Qe_FreeCoolTemp,
                                  x.HygienFlow[d],
                                  x.Tariff[d]};
    CoolingPowersAndCosts(coolPowers, s.coils.RecoveryTempDiff, booking);

    ClassHeatTableInputs heatTables{
        static_cast<std::int16_t>(U), d,       c,       s.climate.TempClassMin[0],
        s.climate.TempClassMax[0],    h,       Q,       OutTemp,
        OutdoorTempPair[d],           balance, minTemp, start.hotWater.Day,
        start.hotWater.Night,         t[d],    room,    s.climate.ClimateFileTable};
    ClassHeatTables(heatTables, locals, s.classResults, f.frame, s.dayTables.AverageFlowData,
                    s.monthTemps.MonthRecordTable, s.diagnostics);

    // The night part reads the day part's room supply temperature from the table, so the stages
    // must be stored before the loop goes on to d = 2.
    storeStages(d);
    RecordSystemTemps(s.systemTemps, U, d, c, t[d], s.coils, f.FanTempShare[d][c]);
    s.systemTempsWritten.take(c);
}

// After both day parts: the class's heat into the heat supply and the solar cells' electricity.
void FlowCall::classHeatSupply() {
    // The 1 is the weight of the class when the run does not split the week.
    ClassHeatSupplyInputs supplyIn{c, 1, in.project.Qe_Totalyta};
    // With the split, day type 1 counts for 5/7 and any other for 2/7 of the week, about 0.714 and
    // 0.286, so the two day types together weigh 1 and the heat supply does not count a week
    // twice.
    if (s.driver.WeekdayHolidaySplit)
        supplyIn.weight = in.U == 1 ? single(5.0 / 7) : single(2.0 / 7);
    for (int d = 1; d <= 2; ++d)
        supplyIn.MonthClassHours[d] = s.climate.MonthClassHours.at(d).at(c);
    supplyIn.OutdoorTempDay = s.climate.TempOfClass.at(1).at(c);
    FlowBooking booking{in.results.store.Resultat(), *s.flow.bookings};
    // Needs both day parts finished, since locals and TempClassPartEnergy hold the values of day
    // and night.
    ClassHeatSupply(supplyIn, HeatSupply, in.heatRun, locals, s.heatBalance.TempClassPartEnergy,
                    s.flow.frame.UnitClassEnergy, booking, values);
}

// The result store's copies of the run's tables that the close reads, for this day type.
void syncResultRunTables(const EngineState &s, std::int16_t U, RunTableInputs &run) {
    // The close reads the store's tables rather than the run's, so this copy has to come right
    // before it; later changes in the run's tables do not reach the store by themselves.
    run.USERDAY_I = U;
    for (int d = 0; d <= 2; ++d) {
        run.TempClassMin.at(d) = s.climate.TempClassMin.at(d);
        run.TempClassMax.at(d) = s.climate.TempClassMax.at(d);
        for (int c = -100; c <= 100; ++c) {
            run.TempClassEnergy.at(d).at(c) = s.dayTables.TempClassEnergy.at(d).at(c);
            run.TempOfClass.at(d).at(c) = s.climate.TempOfClass.at(d).at(c);
        }
    }
    for (int d = 1; d <= 2; ++d) {
        run.ClassHourScale.at(d) = s.climate.YearHoursFactor.at(d);
        run.ClimateHourScale.at(d) = s.climate.ClimateYearHoursFactor.at(d);
        for (int c = -100; c <= 100; ++c) {
            for (int k = 0; k <= 3; ++k)
                run.SolarLoadByTempClass.at(U).at(k).at(d).at(c) =
                    s.gains.SolarLoadByTempClass.at(U).at(k).at(d).at(c);
            // Slots 0 to 3 come from the gains' table, but slot 4 comes from the solar
            // calculation's own table and has no day type index there, so it holds the values of
            // the current day type.
            run.SolarLoadByTempClass.at(U).at(4).at(d).at(c) = s.solar.SolarLoad.at(d).at(c);
        }
    }
}

void FlowCall::closeDayType() {
    const Project &p = in.project;
    // The energies gathered over the classes go back into the result first, because the close
    // works on the results.
    held.giveBack();
    syncResultRunTables(s, in.U, in.results.run);
    DayTypeCloseInputs close{p.ClimateFileFlag, p.Qe_Systemval(in.U), p.EnergyTariff};
    CloseDayTypeFlowCalc(close, values, s.flow.frame, s.classResults, s.monthTemps.MonthRecordTable,
                         HeatSupply, *s.flow.bookings, in.results, s.diagnostics);

    // There may be no first heat unit; the diagram then gets heater type 0.
    const heat::PrimärEnergiUnits *first = HeatSupply.Unit(1);
    // The diagram is drawn from the day part's tables, index 1, and takes its class limits from
    // index 0. It is made after the close, which is given the same UnitClassEnergy frame and heat
    // supply.
    const HeatUnitDiagramInputs diagram{s.flow.frame.UnitClassEnergy,
                                        HeatSupply.UnitNr,
                                        first != nullptr ? first->Heater_TypeNr : std::int16_t{0},
                                        s.climate.TempClassMin[0],
                                        s.climate.TempClassMax[0],
                                        s.climate.ClimateMinTempClass[0],
                                        s.climate.ClimateMaxTempClass[0],
                                        s.dayTables.TempClassEnergy.at(1),
                                        s.climate.TempOfClass.at(1),
                                        s.baseTemps.DayTypeOutdoorTemp.at(in.U).at(1),
                                        in.ShowDuduZuzoTemp,
                                        s.supplyEnergy.SupplyBalanceDone ? vb::vbTrue : vb::vbFalse};
    s.flow.UnitDiagram = HeatUnitDiagramData(diagram);
}

// The error, then where the flow calculation was: the outdoor temperature of the class and its step.
void reportFlowError(DiagnosticSink &sink, const std::exception &e, float OutTemp, std::int16_t Step) {
    // With %g a float needs at most about a dozen characters, for example -1.17549e-38, so 32 are
    // enough.
    char place[32];
    std::snprintf(place, sizeof place, "%g", static_cast<double>(OutTemp));
    // A piece with a number stands for a text of the program, a piece with 0 carries its own
    // words. For class temperature -3.5 and step 12 the literal pieces include "-3.5" and "12",
    // each after its numbered text.
    std::vector<MessagePiece> pieces{MessagePiece{kFlowErrorText, {}}, MessagePiece{0, " : "}};
    appendRunError(pieces, e);
    pieces.insert(pieces.end(),
                  {MessagePiece{0, "\n"}, MessagePiece{kFlowErrorPlaceText, {}}, MessagePiece{0, place},
                   MessagePiece{kFlowErrorStepText, {}}, MessagePiece{0, std::to_string(Step)}});
    sink.report(Diagnostic{Severity::Error, "Df_MainFlowCalc", std::move(pieces)});
}

} // namespace

// Sets the leakage power per m² of heated floor as a loss or a gain, both stored without a
// negative sign. With K = 50 and 100 m², Ta = 10 gives 5 in row 1 and 0 in row 2; Ta = -4 gives 0
// in row 1 and 2 in row 2. The unused row is cleared so that no value of an earlier class remains.
void LeakageOnly(EnvelopePowers &powers, int d, const EnvelopeDrive &drive, float Qe_Totalyta) {
    const double w = vb::Divide(static_cast<double>(drive.Ta) * drive.K, Qe_Totalyta);
    if (drive.Ta > 0) {
        powers.LeakagePower(1, d) = single(w);
        powers.LeakagePower(2, d) = 0;
    } else {
        powers.LeakagePower(1, d) = 0;
        powers.LeakagePower(2, d) = single(-w);
    }
}

FlowCalcInputs flowCalcInputsOf(const RunContext &ctx, const FlowCalcLinks &links) {
    FlowCalcInputs in{ctx.in.project, ctx.USERDAY_I, links.results, ctx.in.HotWaterData, links.heatRun};
    in.heatLibrary = links.heatLibrary;
    in.Schedules = links.Schedules;
    // The address of the context's own data, so the context must outlive the returned inputs. It
    // is never null here, so calls built this way use the transmission breakdown and not
    // LeakageOnly.
    in.UmData = &ctx.in.UmData;
    in.Fuktkompensering = links.Fuktkompensering;
    in.ParamStudyActive = links.ParamStudyActive;
    in.ParamStudyFlowFactor = links.ParamStudyFlowFactor;
    in.ViewStoredHeat = links.ViewStoredHeat;
    in.ShowDuduZuzoTemp = links.ShowDuduZuzoTemp;
    return in;
}

// Reports run-time errors of the platform as a diagnostic and returns normally, so the caller
// learns of them from the diagnostics alone; other exceptions pass through.
void Df_MainFlowCalc(const FlowCalcInputs &in, EngineState &s, FlowAirSideOperations &air,
                     heat::Primärenergi &HeatSupply) {
    FlowCall call{in, s, air, HeatSupply};
    try {
        call.start = FlowCalcSetup(in, s, air, HeatSupply, call.Step);
        fillAirProject(in.project, s, call.airProject);
        StartSystemTemps(s.systemTemps, in.U);
        // Depends on the project and not on the class, so it is worked out once. The condition
        // matches the one in dayPart's lambda: without a summary envelopeUA stays unset and is not
        // read.
        if (in.UmData != nullptr)
            call.envelopeUA = envelopePartUA(in.project, netDirectionUA(*in.UmData));
        call.day = dayTypeSettings(in.project, in.U, in.results);
        call.fanScheduleExists = in.Schedules != nullptr && in.Schedules->ExistShema(in.U, 0, 1, 1) != 0;

        const int first = s.climate.TempClassMin[0];
        const int last = s.climate.TempClassMax[0];
        // Both limits are included: from -3 to 2 makes six passes. If the last class lies below
        // the first, no class runs but the day type is still closed.
        for (int c = first; c <= last; ++c) {
            call.c = c;
            FlowClassPrepInputs prep{in.U, c};
            prep.HotWaterMenu = s.driver.HotWaterMenu;
            prep.HotWaterData = in.HotWaterData;
            prep.UnitNr = HeatSupply.UnitNr;
            for (int d = 1; d <= 2; ++d) {
                prep.TempOfClass[d] = s.climate.TempOfClass.at(d).at(c);
                prep.ClassHours[d] = s.dayTables.TempClassEnergy.at(d).at(c);
            }
            const FlowClassStart cs = PrepareFlowClass(prep, call.start.hotWater, call.locals, s.coils,
                                                       s.tables, s.flow, in.results.run.CavTableSingle);
            // Set after the preparation has succeeded. An error inside PrepareFlowClass is
            // therefore reported with the temperature of the class before, and one during the
            // setup with 0.
            call.OutdoorTempPair = cs.OutdoorTempPair;
            call.OutTemp = cs.OutTemp;

            // An unknown system type ends the call without the remaining classes and without
            // closing the day type; the diagnostics already hold its message.
            if (!call.classAirFlows())
                return;
            // Day before night: the night part uses values that the day part of the same class has
            // stored.
            for (int d = 1; d <= 2; ++d)
                call.dayPart(d);
            call.classHeatSupply();
        }
        call.closeDayType();
    } catch (const vb::RuntimeError &e) {
        // What the classes booked stays.
        call.held.giveBack();
        // The air-flow block counts its own steps while it works.
        if (call.cls.Step != 0)
            call.Step = call.cls.Step;
        // OutTemp and Step tell how far the call had come. Tables already written stay as they
        // are, and the close of the day type has not been completed.
        reportFlowError(s.diagnostics, e, call.OutTemp, call.Step);
    }
}

} // namespace qel
