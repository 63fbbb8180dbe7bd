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

#include <array>
#include <cstdio>
#include <string>

namespace qel {

namespace {

constexpr std::int16_t kFlowErrorText = 2715;
constexpr std::int16_t kFlowErrorPlaceText = 1322;
constexpr std::int16_t kCavTableSupplyText = 1318;
constexpr std::int16_t kCavTableFlowDayText = 1319;
constexpr std::int16_t kCavTableFlowNightText = 1320;

// The project's values the result-side helpers read (fan part-load curve, leakage), with the run's
// copies where the run keeps its own.
void fillAirProject(const Project &p, const EngineState &s, ResultProjectInputs &r) {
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

// The day type's cooling settings that the building heat peak and the cooling powers both read.
template <typename Inputs> void coolingSettings(Inputs &k, const DayTypeSettings &x) {
    k.Qe_Systemval = x.type;
    k.Bl_AC = x.Bl_AC;
    k.Bl_ACnight = x.Bl_ACnight;
    k.Qe_CoolFactor = x.Qe_CoolFactor;
    k.Qe_FreeCoolTemp = x.Qe_FreeCoolTemp;
}

// The class's values that the supply air's cooling and the heat recovery both read.
template <typename Inputs>
void airTreatment(Inputs &k, int c, float efficiency, float Q, float h, const FanRises &fan) {
    k.c = c;
    k.Qe_Verkningsgrad = efficiency;
    k.Q = Q;
    k.h = h;
    k.fan = fan;
}

// The locals of one call that pass from block to block.
struct FlowCall {
    FlowCall(const FlowCalcInputs &in_, EngineState &s_, FlowAirSideOperations &air_,
             heat::Primärenergi &supply)
        : in(in_), s(s_), air(air_), HeatSupply(supply), inputs{{DayPartInputs(in_, s_, airProject, 1),
                                                                 DayPartInputs(in_, s_, airProject, 2)}} {}

    const FlowCalcInputs &in;
    EngineState &s;
    FlowAirSideOperations &air;
    heat::Primärenergi &HeatSupply;

    ResultProjectInputs airProject;
    FlowCallStart start;
    std::int16_t Step = 0;
    int c = 0;
    float OutTemp = 0;
    DayPartValues OutdoorTempPair{};
    DayPartFlowValues locals;
    InternalGainPowers gains;
    ClassAirFlows cls;
    vb::OffsetArray<StageTemps, 1, 2> t{};
    vb::OffsetArray<FanRises, 1, 2> fan{};
    vb::OffsetArray<FanRecoveryShares, 1, 2> shares{};
    vb::OffsetArray<RoomCoolingPowers, 1, 2> cooling{};
    vb::OffsetArray<FanPowerMemo, 1, 2> fanPower{};
    FlowCallValues values;
    EnvelopePartUA envelopeUA; // the envelope parts' UA, when there is an envelope summary
    DayTypeSettings day;
    // The inputs of a day part's blocks, with the day type's settings filled in once for the call and
    // each class's values at its turn.
    struct DayPartInputs {
        DayPartInputs(const FlowCalcInputs &in, EngineState &s, const ResultProjectInputs &airProject, int d)
            : prep{airProject, in.U, d, 0, 0, 0, 0, 0, 0, 0, 0}, rise{in.project, s.airSystem, in.U, d, 0, 0,
                                                                      0,          0,           0,    0, 0},
              cool{in.project, in.U, d, 0, 0, 0, 0, 0, in.Fuktkompensering, {}},
              recovery{in.project, in.U, d, 0, 0, 0, 0, 0, 0, 0, 0, {}},
              balance{airProject, static_cast<std::int16_t>(in.U), d, 0, 0, 0, 0, 0, 0, 0, 0},
              heatTables{static_cast<std::int16_t>(in.U), d, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0,
                         s.climate.ClimateFileTable} {
            peak.d = d;
            coolPowers.d = d;
            users.d = d;
            maxima.d = d;
        }
        DayPartSupplyPrepInputs prep;
        FanRiseInputs rise;
        SupplyAirCoolingInputs cool;
        HeatRecoveryInputs recovery;
        BuildingHeatPeakInputs peak{};
        UsersGainInputs users{};
        HeatBalanceInputs balance;
        MaxPowerInputs maxima{};
        CoolingPowerInputs coolPowers{};
        ClassHeatTableInputs heatTables;
    };
    std::array<DayPartInputs, 2> inputs;
    DayPartInputs &inputsOf(int d) { return inputs[static_cast<std::size_t>(d - 1)]; }
    bool fanScheduleExists = false; // the day type has a fan schedule
    // The users' loads of the result the call books into, taken at their first use.
    UserLoadSources userLoads;
    const ResultatClass *userLoadsOf = nullptr;
    // The envelope energies of the result the classes book into, taken at the first class's booking and
    // given back at the close, or when the call ends early (at the latest when the call is left).
    HeldEnvelopeEnergies held;

    bool classAirFlows();
    void classHeatSupply();
    void closeDayType();
    void dayPart(int d);
    void fillDayTypeInputs();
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

    cls = ClassAirFlows{};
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
        a.FanScheduleFactor[d] = f.FanScheduleFactor[d - 1];
        a.CavHoursAtDesign[d] = s.cav.DayPartHours(d, c, 1);
        a.CavHoursAtCalculated[d] = s.cav.DayPartHours(d, c, 2);
        a.TempOfClass[d] = s.climate.TempOfClass.at(d).at(c);
        a.DayTypeOutdoorTemp[d] = s.baseTemps.DayTypeOutdoorTemp.at(U).at(d).at(c);
        a.InDoorTempMin[d] = s.runArrays.Lv_InDoorTemp_Min(U, c, d);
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

    float &efficiency = s.runArrays.Qe_Verkningsgrad(U);
    const AirFlowOutcome outcome = DayPartAirFlows(a, s.airSystem, efficiency, cls, air, s.diagnostics);
    if (cls.Step != 0)
        Step = cls.Step;
    if (outcome == AirFlowOutcome::UnknownSystemType)
        return false;
    airProject.Qe_Verkningsgrad.at(U) = efficiency;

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
    if (c == s.climate.TempClassMin[0]) {
        const UserTexts &texts = in.results.store.texts();
        table.CavTableLong[29] = texts.Strings(kCavTableSupplyText);
        table.CavTableLong[30] = texts.Strings(kCavTableFlowDayText);
        table.CavTableLong[31] = texts.Strings(kCavTableFlowNightText);
    }
    for (int k = 0; k <= 2; ++k)
        table.CavTableSingle.at(c).at(29 + k) = cls.CavTable[static_cast<std::size_t>(k)];
    return true;
}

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

void FlowCall::fillDayTypeInputs() {
    const DayTypeSettings &x = day;
    for (int d = 1; d <= 2; ++d) {
        DayPartInputs &k = inputsOf(d);
        k.prep.Qe_Systemval = x.type;
        k.prep.Dim = start.Dim;
        k.prep.Qe_Fantal = x.Qe_Fantal;

        coolingSettings(k.peak, x);
        k.peak.Qe_Totalyta = x.Qe_Totalyta;
        k.peak.Qe_NightFan = x.Qe_NightFan;
        k.peak.Bl_FreeCool = x.Bl_FreeCool;

        k.users.Qe_Fantal = x.Qe_Fantal;
        k.users.ViewStoredHeat = in.ViewStoredHeat;
        k.users.BaseArea = x.Base0;
        k.users.BaseU = x.Base2;

        k.balance.Qe_Totalyta = x.Qe_Totalyta;

        k.maxima.Qe_Fantal = x.Qe_Fantal;
        k.maxima.held = &held;

        k.heatTables.TempClassMin0 = s.climate.TempClassMin[0];
        k.heatTables.TempClassMax0 = s.climate.TempClassMax[0];

        coolingSettings(k.coolPowers, x);
        k.coolPowers.Qe_CoolRegen = x.Qe_CoolRegen;
        k.coolPowers.HygienFlow = x.HygienFlow[d];
        k.coolPowers.ChillerPrice = x.Tariff[d];
    }
}

// The blocks of one class and day part, in their order.
void FlowCall::dayPart(int d) {
    const int U = in.U;
    // Every table below is read at the day type, the day part and the class.
    if (U < 1 || U > 2 || d < 1 || d > 2 || c < -100 || c > 100)
        throw vb::SubscriptOutOfRange();
    const DayTypeSettings &x = day;
    FlowClassTables &T = s.tables;
    FlowCalcState &f = s.flow;
    FlowBooking booking{in.results.store.Resultat(), *f.bookings};

    const float Q = T.AirFlowByClass[U][d][c];
    const float h = s.dayTables.TempClassEnergy[d][c];
    const float outdoorIn = s.baseTemps.DayTypeOutdoorTemp[U][d][c];
    const float room = s.roomTemps.ReturnTemp_Room[U][d][c];
    const float balance = s.roomTemps.Lv_BalansTemp[U][d][c];
    const float lossFactor = s.lossFactor.LossFactorByClass[d][c];
    const float minTemp = s.runArrays.Lv_InDoorTemp_Min(U, c, d);
    const float stepTemp = T.AirStepTemp[U][d][c];

    loadStages(d);
    DayPartInputs &k = inputsOf(d);

    // Fan power, fan rise and the first stages.
    DayPartSupplyPrepInputs &prep = k.prep;
    prep.Flow = Q;
    prep.Ratio = T.FlowRatioByClass[d][c];
    prep.DayTypeOutdoorTemp = outdoorIn;
    prep.TempOfClass = s.climate.TempOfClass[d][c];
    prep.ReturnTemp_Room = room;
    // The fan heat of the class is the table active cooling fills before the flow calculation.
    float &fanHeat = s.activeCooling.FanHeat[d][c];
    ClassFanValues classFan{f.FanTempShare[d][c], fanHeat};
    const FanRiseStep rise = PrepareDayPartSupplyAir(prep, s.airSystem, s.fans, t[d], fan[d], shares[d],
                                                     classFan, s.diagnostics, &fanPower[d]);
    if (rise == FanRiseStep::SharesAndStages) {
        // The duct walls see the day's supply air as the day part's preparation left it.
        FanRiseInputs &r = k.rise;
        r.FanTempRise = s.fans.FanTempRise[d];
        r.Flow = Q;
        r.DayTypeOutdoorTemp = outdoorIn;
        r.OutdoorTemp = OutdoorTempPair[d];
        r.ReturnTemp_Room = room;
        r.SupplyTempDay = d == 1 ? t[1].TR : T.InAirTemp_Room[U][1][c];
        r.OutdoorSupplyFlag = f.OutdoorSupplyFlag[d][c];
        FanRiseSharesAndStages(r, t[d], fan[d], shares[d], classFan.FanHeat);
    } else if (rise == FanRiseStep::ExhaustStageThree) {
        ExhaustStageThree(single(static_cast<double>(s.fans.FanPowerBase[d]) * x.Qe_Fantal), Q, t[d], fan[d]);
    }
    f.FanTempShare[d][c] = classFan.FanTempShare;
    fanHeat = classFan.FanHeat;

    // Cooling of the supply air, else heat recovery and heating coil.
    std::int16_t &efficiency = s.runArrays.TempClassModeInt(U, c);
    const float runEfficiency = s.runArrays.Qe_Verkningsgrad(U);
    SupplyAirCoolingInputs &cool = k.cool;
    airTreatment(cool, c, runEfficiency, Q, h, fan[d]);
    cool.TempClassModeInt = efficiency;
    const SupplyAirCoolingOutcome cooled = SupplyAirCooling(cool, t[d], s.coils, locals, booking);
    if (cooled != SupplyAirCoolingOutcome::Done) {
        HeatRecoveryInputs &hr = k.recovery;
        airTreatment(hr, c, runEfficiency, Q, h, fan[d]);
        hr.LowLimit = s.airSystem.LowLimit(U);
        hr.SupplyAirTarget = s.supplyAir.SupplyAirSettledByClass[U][d][c];
        hr.DayTypeOutdoorTemp = outdoorIn;
        hr.OutdoorTemp = OutdoorTempPair[d];
        HeatRecoveryAndHeatingCoil(hr, efficiency, t[d], s.coils, locals, booking, s.diagnostics);
    }

    // Building heat peak, secondary heat and water cooling.
    BuildingHeatPeakInputs &peak = k.peak;
    peak.c = c;
    peak.Q = Q;
    peak.TR = t[d].TR;
    peak.RR = room;
    peak.AirStepTemp = stepTemp;
    peak.BalanceTemp = balance;
    peak.LossFactor = lossFactor;
    peak.Lv_InDoorTemp_Min = minTemp;
    peak.OutdoorTemp = OutdoorTempPair[d];
    peak.h = h;
    cooling[d] = BuildingHeatPeakAndWaterCooling(peak, s.coils, locals, booking);

    // Users' gains and the chiller.
    const bool solarOn = x.solarOn;
    UsersGainInputs &users = k.users;
    users.c = c;
    users.FanPowerBase = s.fans.FanPowerBase[d];
    users.Kv_FikPartOfYear = s.climate.Kv_FikPartOfYear[d][c];
    users.PersonLoad = s.gains.SolarLoadByTempClass[U][2][d][c];
    users.SolarLoadDay = solarOn ? s.solar.SolarLoad[1][c] : 0.0f;
    users.SolarLoadNight = solarOn ? s.solar.SolarLoad[2][c] : 0.0f;
    users.GainShiftShare = s.gains.GainShiftShare;
    users.Lv_InDoorTemp_Min = minTemp;
    users.IndoorTempByClass = s.baseTemps.IndoorTempByClass[d][c];
    users.LossFactor = lossFactor;
    users.BalanceTemp = balance;
    users.h = h;
    if (userLoadsOf != &booking.Resultat) {
        userLoads = UserLoadSourcesOf(booking.Resultat);
        userLoadsOf = &booking.Resultat;
    }
    UsersGainsAndChiller(users, gains, s.coils, booking, &userLoads);

    // Radiator and the heat balance of the class.
    HeatBalanceInputs &hb = k.balance;
    hb.c = c;
    hb.Q = Q;
    hb.ReturnTemp_3 = t[d].R3;
    hb.ReturnTemp_Room = room;
    hb.OutdoorTemp = OutdoorTempPair[d];
    hb.WaterCoolPower = cooling[d].WaterCoolPower;
    hb.FreeCoolPower = cooling[d].FreeCoolPower;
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
    energies.exportRow = in.exportRow;
    if (!held.took(booking.Resultat))
        held.take(booking.Resultat);
    energies.held = &held;
    for (int k = 1; k <= 2; ++k)
        energies.hours[k] = s.dayTables.TempClassEnergy[k][c];
    ClassEnergiesIntoResult(energies, s.heatBalance.envelope, gains, s.heatBalance.TempClassPartEnergy,
                            booking);

    MaxPowerInputs &maxima = k.maxima;
    maxima.t = c;
    maxima.OutTemp = OutTemp;
    maxima.InAirTemp_1 = t[d].T1;
    maxima.InAirTemp_2 = t[d].T2;
    maxima.InAirTemp_Room = t[d].TR;
    maxima.AirStepTemp = stepTemp;
    maxima.AirFlow = Q;
    maxima.BalansTemp = balance;
    maxima.LossFactor = lossFactor;
    maxima.FanPowerBase = s.fans.FanPowerBase[d];
    DayPartMaxPowers(maxima, s.heatBalance.envelope, booking, s.driver.FirstPassValueA,
                     s.driver.FirstPassValueB);

    CoolingPowerInputs &coolPowers = k.coolPowers;
    coolPowers.t = c;
    coolPowers.CoolCoilInTemp = s.coils.CoolCoilInTemp(U, d, c);
    coolPowers.InAirTemp_Room = t[d].TR;
    coolPowers.ReturnTemp_Room = room;
    coolPowers.AirFlow = Q;
    coolPowers.OutdoorTemp = OutdoorTempPair[d];
    coolPowers.TempClassModeInt = efficiency;
    coolPowers.Qe_Verkningsgrad = s.runArrays.Qe_Verkningsgrad(U);
    CoolingPowersAndCosts(coolPowers, s.coils.RecoveryTempDiff, booking);

    ClassHeatTableInputs &heatTables = k.heatTables;
    heatTables.t = c;
    heatTables.hours = h;
    heatTables.AirFlow = Q;
    heatTables.OutTemp = OutTemp;
    heatTables.OutdoorTemp = OutdoorTempPair[d];
    heatTables.BalansTemp = balance;
    heatTables.InDoorTempMin = minTemp;
    heatTables.HotWaterPowerDay = start.hotWater.Day;
    heatTables.HotWaterPowerNight = start.hotWater.Night;
    heatTables.temps = t[d];
    heatTables.ReturnTemp_Room = room;
    ClassHeatTables(heatTables, locals, s.classResults, f.frame, s.dayTables.AverageFlowData,
                    s.monthTemps.MonthRecordTable, s.diagnostics);

    storeStages(d);
    RecordSystemTemps(s.systemTemps, U, d, c, t[d], s.coils, f.FanTempShare[d][c]);
    s.systemTempsWritten.take(c);
}

// After both day parts: the class's heat into the heat supply and the solar cells' electricity.
void FlowCall::classHeatSupply() {
    ClassHeatSupplyInputs supplyIn{c, 1, in.project.Qe_Totalyta};
    if (s.driver.WeekdayHolidaySplit)
        supplyIn.weight = in.U == 1 ? single(5.0 / 7) : single(2.0 / 7);
    for (int d = 1; d <= 2; ++d)
        supplyIn.MonthClassHours[d] = s.climate.MonthClassHours.at(d).at(c);
    supplyIn.OutdoorTempDay = s.climate.TempOfClass.at(1).at(c);
    FlowBooking booking{in.results.store.Resultat(), *s.flow.bookings};
    ClassHeatSupply(supplyIn, HeatSupply, in.heatRun, locals, s.heatBalance.TempClassPartEnergy,
                    s.flow.frame.UnitClassEnergy, booking, values);
}

// The result store's copies of the run's tables that the close reads, for this day type.
void syncResultRunTables(const EngineState &s, std::int16_t U, RunTableInputs &run) {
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
            run.SolarLoadByTempClass.at(U).at(4).at(d).at(c) = s.solar.SolarLoad.at(d).at(c);
        }
    }
}

void FlowCall::closeDayType() {
    const Project &p = in.project;
    held.giveBack();
    syncResultRunTables(s, in.U, in.results.run);
    DayTypeCloseInputs close{p.ClimateFileFlag, p.Qe_Systemval(in.U), p.EnergyTariff};
    CloseDayTypeFlowCalc(close, values, s.flow.frame, s.classResults, s.monthTemps.MonthRecordTable,
                         HeatSupply, *s.flow.bookings, in.results, s.diagnostics);

    const heat::PrimärEnergiUnits *first = HeatSupply.Unit(1);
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

void reportFlowError(DiagnosticSink &sink, const char *description, float OutTemp, std::int16_t Step) {
    char place[32];
    std::snprintf(place, sizeof place, "%g", static_cast<double>(OutTemp));
    sink.report(
        Diagnostic{Severity::Error,
                   "Df_MainFlowCalc",
                   {MessagePiece{kFlowErrorText, {}}, MessagePiece{0, " : "}, MessagePiece{0, description},
                    MessagePiece{0, "\n"}, MessagePiece{kFlowErrorPlaceText, {}}, MessagePiece{0, place},
                    MessagePiece{0, "  nivo = " + std::to_string(Step)}}});
}

} // namespace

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
    in.UmData = &ctx.in.UmData;
    in.Fuktkompensering = links.Fuktkompensering;
    in.ParamStudyActive = links.ParamStudyActive;
    in.ParamStudyFlowFactor = links.ParamStudyFlowFactor;
    in.ViewStoredHeat = links.ViewStoredHeat;
    in.ShowDuduZuzoTemp = links.ShowDuduZuzoTemp;
    return in;
}

void Df_MainFlowCalc(const FlowCalcInputs &in, EngineState &s, FlowAirSideOperations &air,
                     heat::Primärenergi &HeatSupply) {
    FlowCall call{in, s, air, HeatSupply};
    try {
        call.start = FlowCalcSetup(in, s, air, HeatSupply, call.Step);
        fillAirProject(in.project, s, call.airProject);
        StartSystemTemps(s.systemTemps, in.U);
        if (in.UmData != nullptr)
            call.envelopeUA = envelopePartUA(in.project, netDirectionUA(*in.UmData));
        call.day = dayTypeSettings(in.project, in.U, in.results);
        call.fillDayTypeInputs();
        call.fanScheduleExists = in.Schedules != nullptr && in.Schedules->ExistShema(in.U, 0, 1, 1) != 0;

        const int first = s.climate.TempClassMin[0];
        const int last = s.climate.TempClassMax[0];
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
            call.OutdoorTempPair = cs.OutdoorTempPair;
            call.OutTemp = cs.OutTemp;

            if (!call.classAirFlows())
                return;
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
        reportFlowError(s.diagnostics, e.what(), call.OutTemp, call.Step);
    }
}

} // namespace qel
