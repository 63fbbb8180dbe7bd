/*
 * Connects the air-side calculations with the state of one run, for the day type the object was
 * built for. The constructor gathers settings, tables and balance inputs once; the methods then
 * fill an input structure from the current tables, call the matching calculation and in several
 * cases store its result for later steps. Most calculations also receive model_, through which
 * they can ask for flows and balances in turn. Since the tables are shared, the order of calls
 * matters: supply air, room temperatures and loss factors are read as the latest step left them.
 */
#include "engine/run_air_side.h"

#include "engine/air_flow_calc.h"
#include "engine/air_heat_step.h"
#include "engine/day_part_flow_fraction.h"
#include "engine/editor_design_flow.h"
#include "engine/relative_air_flow.h"
#include "engine/standard_run_steps.h"
#include "engine/supply_air_temp.h"
#include "project/project_model.h"
#include "results/air_heat_flow.h"

namespace qel {

namespace {

// The pointer is borrowed from the run's schedule group and must not be deleted. A slot of 0 or
// less means that no schedule is assigned; the result is then null and assigned is false.
Shema *fanScheduleOf(RunContext &ctx, std::int16_t U, bool &assigned) {
    ShemaGrupp &g = RunSchedulesOf(ctx);
    const std::int16_t slot = g.ExistShema(U, 0, 1, 1);
    assigned = slot > 0;
    return assigned ? g.slotSchedule(U, slot).get() : nullptr;
}

Shema *fanScheduleOf(RunContext &ctx, std::int16_t U) {
    bool assigned = false;
    return fanScheduleOf(ctx, U, assigned);
}

} // namespace

// C++ initialises members in the order of their declaration, whatever the order written here.
// settings_ therefore has to be declared before model_ and relativeSettings_, which read it, and
// balance_, tables_ and balanceTables_ before model_. relativeSettings_ takes its design flow from
// settings_, so both work with the same value.
RunAirSide::RunAirSide(RunContext &ctx)
    : ctx_(ctx), s_(ctx.state), p_(RunProjectOf(ctx)), U_(ctx.USERDAY_I),
      settings_(AirFlowSettingsFor(p_, U_, s_.dayTables.design.Qe_SupplyAirFlow_Dim[U_])),
      tables_{s_.climate.TempOfClass,         s_.baseTemps.DayTypeOutdoorTemp[U_][1],
              s_.runArrays.Lv_InDoorTemp_Min, s_.runArrays.Lv_InDoorTemp_Set,
              s_.roomTemps.Lv_BalansTemp,     s_.roomTemps.ReturnTemp_Room,
              s_.tables.InAirTemp_Room,       s_.airFlowCalc.AirFlowFactor},
      balance_{}, balanceTables_{s_.baseTemps.IndoorTempByClass, s_.gains.SolarLoadByTempClass,
                                 s_.roomTemps.SolarTempRise, s_.lossFactor.LossFactorByClass,
                                 s_.lossFactor.LossResistanceByClass},
      model_(U_, settings_, s_.airFlow, tables_, fanScheduleOf(ctx, U_), balance_, balanceTables_),
      relativeSettings_(RelativeFlowSettingsFor(p_, U_, settings_.Qe_SupplyAirFlow_Dim)),
      relativeTables_{s_.runArrays.Lv_InDoorTemp_Min,
                      s_.runArrays.Lv_InDoorTemp_Set,
                      s_.roomTemps.Lv_BalansTemp,
                      s_.roomTemps.ReturnTemp_Room,
                      s_.tables.InAirTemp_Room,
                      maxTempDayPart_,
                      tempClassMax_,
                      s_.wiring.air.RelAirFlowByClass,
                      s_.airFlowCalc.AirFlowFactor},
      solve_([this](std::int16_t dp, std::int16_t cls, float Tlimit, bool Flag, float Tout) {
          // The solver keeps a pointer to this object, and relativeTables_ refers to two of its
          // arrays. A copied or moved object would go on using the original through both.
          return Solve(dp, cls, Tlimit, Flag, Tout);
      }) {
    // The leakage and loss-factor calculations read this result project and not p_, so it has to
    // be filled before any method asks for them.
    FillRunResultProject(ctx, *s_.wiring.resultProject);
    balance_.Qe_Totalyta = p_.Qe_Totalyta;
    balance_.BaseArea = p_.Qe_Base(0);
    balance_.BaseU = p_.Qe_Base(2);
    // These UA values belong to the envelope as it is now; RefreshEnvelope has to assign them
    // again once the envelope is recalculated.
    balance_.UAByDirection = s_.envelope.UAByDirection;
    // Without a separately controlled part of its own the run takes that part at the building's lowest
    // allowed temperature of class 0.
    balance_.ControlledAreaTemp[1] = s_.runArrays.Lv_InDoorTemp_Min(U_, 0, 1);
    balance_.ControlledAreaTemp[2] = s_.runArrays.Lv_InDoorTemp_Min(U_, 0, 2);
    balance_.CoolAirFlow = s_.airFlowCalc.CoolAirFlow;
    balance_.CoolSupplyAirTemp = s_.airFlowCalc.CoolSupplyAirTemp;
    // A borrowed pointer: the result project has to stay in place as long as balance_ is used.
    balance_.LeakageProject = s_.wiring.resultProject.get();
    balance_.LeakageDayType = U_;
    for (int dp = 1; dp <= 2; ++dp) {
        // relativeTables_ already refers to these two arrays, so CalcAirFlowsMode1 sees the values
        // although they are filled after the initialiser list. Day parts 1 and 2 are the only
        // elements.
        maxTempDayPart_[dp] = s_.climate.ClimateMaxTempDayPart[dp];
        tempClassMax_[dp] = s_.climate.TempClassMax[dp];
    }
}

float RunAirSide::LeakageCoefficient(int dp, float Tin, float Tout) const {
    return AirHeatFlowBySqrtDT(dp, Tin, Tout, U_, *s_.wiring.resultProject);
}

double RunAirSide::AirFlowAtOutdoorTemp(int p, float t) {
    return model_.AirFlowAtOutdoorTemp(static_cast<std::int16_t>(p), t, true);
}

double RunAirSide::AirFlowAtOutdoorTempOrDefault(int p, float t, float default1, float default2) {
    return model_.AirFlowAtOutdoorTempOrDefault(static_cast<std::int16_t>(p), t, default1, default2);
}

bool RunAirSide::NightCoolingActive(float t) {
    return model_.NightCoolingActive(t);
}

// Collects the inputs anew on each call, because supply air, room temperatures and cooling flow
// can change between calls; only the settings date from construction. Flag is handed on as given:
// CalcAirFlowsMode1 passes true when it solves for the set temperature, and otherwise whether the
// system is number 2.
double RunAirSide::Solve(int p, int c, float Tlimit, bool Flag, float Tout) {
    const auto &room = s_.roomTemps.ReturnTemp_Room.at(U_);
    FlowFractionInputs in;
    in.Qe_Systemval = settings_.Qe_Systemval;
    in.Qe_SupplyAirFlow_Dim = settings_.Qe_SupplyAirFlow_Dim;
    in.CoolAirFlow = s_.airFlowCalc.CoolAirFlow;
    in.CoolSupplyAirTemp = s_.airFlowCalc.CoolSupplyAirTemp;
    in.SupplyAirTemp = s_.tables.InAirTemp_Room.at(U_).at(p).at(c);
    // Columns 0 and -1 keep the room temperatures from before active cooling, while IndoorTemp
    // below takes the day part's current column, which cooling may have changed.
    in.CourseEnd = room.at(0).at(c);
    in.CourseStart = room.at(-1).at(c);
    in.IndoorTemp = room.at(p).at(c);
    in.HoursToLimit = s_.cav.DayPartHoursToLimit.at(p, c);
    // The qualification is needed because the member of the same name hides the free function
    // inside this class.
    return qel::SolveDayPartClassTemp(static_cast<std::int16_t>(p), static_cast<std::int16_t>(c), Tlimit,
                                      Flag, Tout, in, model_);
}

double RunAirSide::SolveDayPartClassTemp(int p, int c, float Tlimit, float Tout) {
    // Callers of this entry have no say over Flag; it is false even for system 2, unlike in the
    // solver given to the relative flow.
    return Solve(p, c, Tlimit, false, Tout);
}

double RunAirSide::CalcAirFlows(float &supplyTemp, float t, int c, int p) {
    // The relative flow and the shares it solves write none of the tables the balances read.
    struct Held {
        AirSideModel &m;
        // A destructor releases the balances on every way out, also when the relative flow throws
        // for a zero design flow or running factor. Without it the model would go on answering
        // from held balances after the tables had changed.
        ~Held() { m.ReleaseCallBalances(); }
    } held{model_};
    model_.HoldCallBalances();
    const float R = CalcAirFlowsMode1(U_, supplyTemp, t, static_cast<std::int16_t>(c),
                                      static_cast<std::int16_t>(p), relativeSettings_, relativeTables_,
                                      model_, solve_, s_.tables.AirFlowCaseByClass, s_.diagnostics);
    // Stored only after success, so an error leaves the former entry. The night of the same class
    // compares its hygiene share with the day's entry, so part 1 must be calculated before part 2.
    s_.wiring.air.RelAirFlowByClass.at(p).at(c) = R;
    return R;
}

float RunAirSide::AirHeatStepForClass(float OutTemp, int c, int p, float flow, float airTemp, int) {
    const auto &room = s_.roomTemps.ReturnTemp_Room.at(U_);
    AirHeatStepInputs in;
    in.SupplyAir = s_.tables.InAirTemp_Room.at(U_).at(p).at(c);
    in.InDoorTempMinDay = s_.runArrays.Lv_InDoorTemp_Min(U_, c, 1);
    in.InDoorTempMinNight = s_.runArrays.Lv_InDoorTemp_Min(U_, c, 2);
    in.IndoorDay = room.at(1).at(c);
    in.IndoorNight = room.at(2).at(c);
    // Taken from the copy kept before active cooling, unlike the current day and night
    // temperatures above.
    in.CycleStart = room.at(-1).at(c);
    in.BalansTemp = s_.roomTemps.Lv_BalansTemp.at(U_).at(p).at(c);
    in.IndoorBalanceTemp = s_.tables.BalanceTempAlt.at(U_).at(p).at(c);
    // Leakage is worked out for the room's current temperature in this day part against the
    // caller's outdoor temperature, so the room temperature has to be settled before this call.
    in.Leakage = LeakageCoefficient(p, room.at(p).at(c), OutTemp);
    in.UA5 = s_.envelope.UAByDirection[5];
    in.UA6 = s_.envelope.UAByDirection[6];
    in.UA8 = s_.envelope.UAByDirection[8];
    in.GroundTemp = s_.baseTemps.IndoorTempByClass.at(p).at(c);
    in.SolarLoad = s_.gains.SolarLoadByTempClass.at(U_).at(0).at(p).at(c);
    in.InvLossFactor = s_.lossFactor.LossResistanceByClass.at(p).at(c);
    in.Qe_Totalyta = p_.Qe_Totalyta;
    float t = OutTemp;
    const float T = qel::AirHeatStepForClass(t, static_cast<std::int16_t>(c), static_cast<std::int16_t>(p),
                                             flow, airTemp, in, model_);
    // Besides being returned, the temperature is kept per day type, day part and class; a repeated
    // call for the same class replaces it.
    s_.tables.AirStepTemp.at(U_).at(p).at(c) = T;
    return T;
}

// The value returned is the class's supply air temperature from DifferentSupplyAirTemp, worked out
// for the given flow.
float RunAirSide::PassiveIndoorTemp(float flow, float t, int c, int p) {
    const Project &P = p_;
    const std::int16_t U = U_;
    ClassSupplyAirInputs in;
    in.Qe_Systemval = settings_.Qe_Systemval;
    in.Qe_SupplyAirFlow_Dim = settings_.Qe_SupplyAirFlow_Dim;
    in.Qe_SupplyAirTemp_high = P.Qe_SupplyAirTemp_high(U);
    in.Qe_SupplyAirTemp_low = P.Qe_SupplyAirTemp_low(U);
    in.Qe_DiffrentInAirTemp = P.Qe_DiffrentInAirTemp(0, U);
    in.Qe_DiffrentInAirTempValue = P.Qe_DiffrentInAirTempValue(U);
    in.Qe_Fantal = P.Qe_Fantal(U);
    // LossShares counts from 0 and the project's columns from 1: share 0 comes from column 1 and
    // share 2 from column 3.
    for (int k = 0; k < 3; ++k)
        in.LossShares[k] = P.ComponentEnergyByDayType(U, 1, k + 1);
    // Component 3 is the supply side and 4 the exhaust side; in both, column 1 is the motor
    // efficiency and column 2 the fan efficiency.
    in.SupplyMotorEfficiency = P.ComponentEnergyByDayType(U, 3, 1);
    in.SupplyFanEfficiency = P.ComponentEnergyByDayType(U, 3, 2);
    in.SupplyMotorPlace = vb::CInt(P.ComponentEnergyByDayType(U, 3, 4));
    in.ExhaustMotorEfficiency = P.ComponentEnergyByDayType(U, 4, 1);
    in.ExhaustFanEfficiency = P.ComponentEnergyByDayType(U, 4, 2);
    in.NightCoolMinInAirTemp = P.NightCoolMinInAirTemp;
    in.NightCoolMinInAirAuto = P.NightCoolMinInAirAuto;
    in.InDoorTempMin = s_.runArrays.Lv_InDoorTemp_Min(U, c, p);
    in.InDoorTempSetDay = s_.runArrays.Lv_InDoorTemp_Set(U, c, 1);
    in.OutdoorTemp = s_.climate.TempOfClass.at(p).at(c);
    in.SecondCalcPass = ctx_.SecondPass ? 1 : 0;
    in.ClassCoolingNeed = s_.wiring.air.ClassCoolingNeed;
    in.MaxClassCoolingNeed = s_.wiring.air.MaxClassCoolingNeed;
    // Bound as a reference and not copied, so that a value assigned through it lands in the shared
    // supply air table.
    float &entry = s_.tables.InAirTemp_Room.at(U).at(p).at(c);
    return DifferentSupplyAirTemp(flow, t, static_cast<std::int16_t>(c), static_cast<std::int16_t>(p), in,
                                  entry, model_);
}

// The order is fixed: the new UA values come first, then balance_ takes them over, then the loss
// factor of class c is worked out from them. Leaving out a later step would mix new UA values with
// balances or loss factors from the old ones.
void RunAirSide::RefreshEnvelope(int c) {
    CalcBuildingUA(p_, ctx_.in.UmData, ctx_.in.study, s_.envelope);
    balance_.UAByDirection = s_.envelope.UAByDirection;
    const ClassLossFactorInputs loss{s_.envelope.UAByDirection,
                                     p_.Qe_Totalyta,
                                     U_,
                                     *s_.wiring.resultProject,
                                     s_.runArrays.Lv_InDoorTemp_Min,
                                     s_.runArrays.Lv_InDoorTemp_Max};
    ClassLossFactorStep(loss, s_.lossFactor, s_.driver.CaseIndoorTempPair, 0, c);
}

// Serves day and night of the class in one call, which is why the values come in pairs and the
// tables are passed with all columns of the day type.
void RunAirSide::SupplyAirForClass(int c) {
    const Project &P = p_;
    const std::int16_t U = U_;
    const SupplyAirTempSettings in =
        SupplyAirTempSettingsOf(P, U, settings_.Qe_Systemval, settings_.Qe_SupplyAirFlow_Dim,
                                s_.climate.ClimateMinTempClass[0], s_.climate.ClimateMaxTempClass[0]);
    SupplyAirClassValues cls;
    // The intake temperature depends on the day type, while the outdoor temperature below depends
    // only on day part and class, so the two come from different tables.
    cls.IntakeDay = s_.baseTemps.DayTypeOutdoorTemp[U][1][c];
    cls.IntakeNight = s_.baseTemps.DayTypeOutdoorTemp[U][2][c];
    cls.OutdoorDay = s_.climate.TempOfClass[1][c];
    cls.OutdoorNight = s_.climate.TempOfClass[2][c];
    cls.InDoorTempMinDay = s_.runArrays.Lv_InDoorTemp_Min(U, c, 1);
    cls.InDoorTempMinNight = s_.runArrays.Lv_InDoorTemp_Min(U, c, 2);
    SupplyAirCalc(U, static_cast<std::int16_t>(c), in, cls, s_.roomTemps.ReturnTemp_Room.at(U),
                  s_.tables.InAirTemp_Room.at(U), s_.supplyAir, model_);
}

double RunAirSide::DesignAirFlow(float supplyTemp, float, int c, int p) {
    return DesignAirFlow(supplyTemp, c, p);
}

double RunAirSide::DesignAirFlow(float SupplyTemp, int c, int dp) {
    const DesignClimate climate = DesignClimateOf(s_.climate);
    // The design calculation is given the day type's Qe_SupplyAirFlow_Max, not the
    // Qe_SupplyAirFlow_Dim that settings_ was built with.
    const DesignFlowSettings settings =
        DesignFlowSettingsFor(p_, U_, s_.dayTables.design.Qe_SupplyAirFlow_Max[U_]);
    const DesignFlowTables tables{s_.runArrays.Lv_InDoorTemp_Max,       s_.envelope.UAByDirection,
                                  s_.lossFactor.LossFactorByClass,      s_.baseTemps.IndoorTempByClass,
                                  s_.baseTemps.BaseTempAtMaxClass,      s_.gains.SolarLoadByTempClass,
                                  s_.gains.InternalGainPower,           s_.tables.InAirTemp_Room,
                                  s_.wiring.air.FlowCalcAirTempByClass, climate};
    DesignFlowHooks hooks;
    // The hooks let the design calculation renew the envelope or supply air of a class while it
    // runs. Both work on the same state that tables was built from, and they capture this object,
    // so they must not outlive it.
    hooks.RefreshEnvelope = [this](std::int16_t cls) { RefreshEnvelope(cls); };
    hooks.SupplyAirCalc = [this](std::int16_t cls) { SupplyAirForClass(cls); };
    FanScheduleRef fan;
    // One call sets both the pointer and the flag, so they agree. The schedule is looked up afresh
    // here, whereas model_ received its own at construction.
    fan.schedule = fanScheduleOf(ctx_, U_, fan.assigned);
    return CalcAirFlowsMode0(U_, SupplyTemp, static_cast<std::int16_t>(c), static_cast<std::int16_t>(dp),
                             settings, tables, hooks, fan, s_.airFlowCalc, s_.diagnostics);
}

} // namespace qel
