/*
 * Brings the engine state, the result sets and the heat supply to their starting point before the
 * class loop of one flow calculation, and returns the values that loop needs. FlowCalcSetup runs
 * the other functions as its steps, settling the design flow first because the fan factors and the
 * zero-flow fan power are computed from it. Study flows, counters and the written span of the heat
 * balance stay in EngineState between calls. The holiday call starts from energies the weekday
 * call left, so the weekday has to come first.
 */
#include "engine/flow_setup.h"

#include "engine/checked_math.h"
#include "engine/engine_state.h"
#include "heatsupply/primar_energi.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "results/resultat_class.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace qel {

namespace {

constexpr float kLargestStudyFlow = 999999995904.0f; // the nearest Single to 1e12
constexpr std::int16_t kCavTableClassHoursDay = 1309;
constexpr std::int16_t kCavTableClassHoursNight = 1310;

} // namespace

// The study's limits are applied before the hygienic flow, so a study cannot go below the latter.
// With studyBase 2, factor 1.5 and a hygienic flow of 0.35 the result is 3; with factor 0 the
// product becomes 1e-12 and is then raised to 0.35. The 0.001 is reached when Dim and the hygienic
// flow are both 0, and keeps divisions by Dim possible.
float SettleDesignFlow(std::int16_t Qe_Systemval, float Dim, float HygienFlowDay,
                       std::int16_t ParamStudyActive, float ParamStudyFlowFactor, float studyBase) {
    if (Qe_Systemval == 2 && ParamStudyActive == 1) {
        Dim = single(static_cast<double>(studyBase) * ParamStudyFlowFactor);
        if (Dim > kLargestStudyFlow)
            Dim = kLargestStudyFlow;
        else if (Dim < 1e-12f)
            Dim = 1e-12f;
    }
    checked(Dim);
    if (Dim < HygienFlowDay)
        Dim = HygienFlowDay;
    if (!(Dim > 0))
        Dim = 0.001f;
    return Dim;
}

void FanScheduleFactors(const FanScheduleInputs &in, vb::OffsetArray<float, 0, 1> &FanScheduleFactor,
                        std::int16_t &MissingScheduleWarnings, DiagnosticSink &diagnostics) {
    // Set before any return, so a day type without a fan schedule, or with a missing one, keeps
    // neutral factors.
    FanScheduleFactor[0] = 1.0f;
    FanScheduleFactor[1] = 1.0f;
    if (!in.exists)
        return;
    if (in.schedule == nullptr) {
        if (MissingScheduleWarnings < 2)
            diagnostics.report(
                Diagnostic{Severity::Warning,
                           "Df_MainFlowCalc",
                           {MessagePiece{0, "Kan ej hitta schema för fläkt, var god att åtgärda detta!"}}});
        // The counter runs on after the second warning, when reporting has stopped; at 32767 it
        // raises the overflow error instead of wrapping.
        if (MissingScheduleWarnings == std::numeric_limits<std::int16_t>::max())
            vb::throwOverflow(MissingScheduleWarnings + 1.0, "the warnings of the fan's schedule missing from LShema");
        ++MissingScheduleWarnings;
        return;
    }
    Shema &S = *in.schedule;
    // Type 3 gets its averages from the larger and the smaller hygienic flow, not from Dim, and
    // keeps both factors at 1.
    if (in.Qe_Systemval == 3) {
        S.VagHel = std::max(in.HygienFlowDay, in.HygienFlowNight);
        S.VagHygNatt = S.VagHygDag = std::min(in.HygienFlowDay, in.HygienFlowNight);
        S.MaxEVärdeAuto = 0;
        S.CalcAverFan();
        return;
    }
    S.VagHel = in.Dim;
    S.VagHygNatt = S.VagHygDag = in.HygienFlowNight;
    S.MaxEVärdeAuto = 0;
    // Averages the weights set above, so it has to run before Avg is read. An average of 1.5
    // against a Dim of 2 gives a factor of 0.75.
    S.CalcAverFan();
    FanScheduleFactor[0] = single(vb::Divide(S.Avg(1), in.Dim));
    FanScheduleFactor[1] = single(vb::Divide(S.Avg(2), in.Dim));
}

HotWaterPowers RunHotWaterPowers(float HotWaterFord, float yearEnergy, float Qe_Totalyta) {
    // The year's mean power in kW: 20 kWh per m² on 876 m² gives 2 kW. A day share of 60 % then
    // gives 0.6 * 24 / 10 * 2 = 2.88 kW by day and about 1.37 kW by night; over 10 h and 14 h that
    // is again 48 kWh.
    const double perHour = static_cast<double>(yearEnergy) * Qe_Totalyta / 8760;
    return {single(HotWaterFord / 100.0 * 24 / 10 * perHour),
            single((100.0 - HotWaterFord) / 100 * 24 / 14 * perHour)};
}

void StartHeatSupplyEnergies(int U, heat::Primärenergi &HeatSupply, heat::HeatRun &run,
                             const heat::PrimEnergyData *library, const UnitEnergyTable &WeekdayUnitEnergy) {
    if (U == 1) {
        HeatSupply.ClearEnergy(run, library);
        return;
    }
    const int n = std::min<int>(HeatSupply.UnitNr, heat::Primärenergi::kMaxUnits);
    for (int unit = 1; unit <= n; ++unit)
        for (int a = 0; a <= 2; ++a)
            for (int b = 0; b <= 3; ++b)
                for (int k = 0; k <= 3; ++k)
                    HeatSupply.Energy(a, b, k, unit, WeekdayUnitEnergy(a, b, k, unit));
}

void FillHeatRunInputs(const Project &p, const EngineState &s, heat::HeatRunInputs &run) {
    for (int d = 0; d <= 2; ++d)
        for (int c = -100; c <= 100; ++c) {
            run.TempOfClass(d, c) = s.climate.TempOfClass.at(d).at(c);
            run.TempClassEnergy(d, c) = s.dayTables.TempClassEnergy.at(d).at(c);
            run.MonthClassHours(d, c) = s.climate.MonthClassHours.at(d).at(c);
        }
    for (int m = 0; m <= 12; ++m)
        for (int c = -100; c <= 101; ++c)
            run.ClimateFileTable(m, c) = s.climate.ClimateFileTable.at(m).at(c);
    for (int k = 0; k <= 10; ++k)
        for (int m = 0; m <= 12; ++m)
            run.MonthRunFactor(k, m) = p.MonthRunFactor(k, m);
    for (int k = 0; k <= 20; ++k)
        run.MonthRunMode[k] = p.MonthRunMode(k);
    // Has to follow the loop, which would otherwise put the project's value over the run's own.
    run.MonthRunMode[1] = s.driver.MonthRunMode1;
}

namespace {

// Rows 1..20 of a day part are emptied where they may hold anything; row 0 is kept. The call then
// writes them at its own classes only.
void emptyBalancePartsForSetUp(EngineState &s) {
    settleHeatBalanceForSetUp(s);
    if (const ClassSpan was = s.heatBalanceWritten; !was.empty())
        for (int k = 0; k <= 2; ++k)
            for (int j = 1; j <= 20; ++j) {
                // Filling through a pointer relies on the classes of one k and j lying next to
                // each other. A span of -5..20 clears 26 values.
                float *const row = &s.heatBalance.TempClassPartEnergy(k, j, was.first);
                std::fill(row, row + (was.last - was.first + 1), 0.0f);
            }
    // Emptied first, so a day type without classes leaves no old span behind. The new span is
    // noted before the loop writes, so a call that fails halfway is still cleared by the next
    // set-up.
    s.heatBalanceWritten = {};
    if (const int first = s.climate.TempClassMin[0], last = s.climate.TempClassMax[0]; first <= last)
        s.heatBalanceWritten = {std::max(first, -100), std::min(last, 101)};
}

} // namespace

FlowCallStart FlowCalcSetup(const FlowCalcInputs &in, EngineState &s, FlowAirSideOperations &air,
                            heat::Primärenergi &HeatSupply, std::int16_t &Step) {
    const Project &p = in.project;
    const int U = in.U;
    FlowCalcState &f = s.flow;
    FlowCallStart start;

    Step = 0;
    f.MinTempLinePercent.fill(100.0f);
    Step = 11;
    for (int k : {0, 1, 3, 4, 6, 7})
        f.frame.BbrResult[k] = 0;

    // The design flow: the run's copy changes, the project keeps what was typed. A study's factor
    // applies to the design flow the day type started this run with, once.
    float &Dim = s.dayTables.design.Qe_SupplyAirFlow_Dim.at(U);
    // A Dim equal to what the last call left keeps the known base. With base 2 and factor 1.5 the
    // first call leaves 3; the second finds 3, keeps base 2 and gives 3 again, not 4.5. Another
    // value is taken as a new base.
    if (s.driver.FlowCalcCallCount == 0 || Dim != f.StudyFlowLeft.at(U))
        f.StudyBaseFlow.at(U) = Dim;
    const std::int16_t type = p.Qe_Systemval(U);
    if (type == 3) {
        // Water cooling settles the whole day's air side once at the warmest class; only what that
        // leaves in the air side's tables counts here.
        const int cmax = vb::CInt(2.0 * s.climate.ClimateMaxTempDayPart[1]);
        // The class index is twice the temperature: 27.5 °C is class 55.
        const float supply = s.tables.InAirTemp_Room.at(U).at(1).at(cmax);
        air.DesignAirFlow(supply, s.climate.ClimateMaxTempClass[1], cmax, 1);
    }
    Dim = SettleDesignFlow(type, Dim, p.Qe_HygienFlow(U, 1), in.ParamStudyActive, in.ParamStudyFlowFactor,
                           f.StudyBaseFlow.at(U));
    f.StudyFlowLeft.at(U) = Dim;
    // Stops at 32767, since a wrapped counter could come back to 0 and pass for the first call of
    // a run.
    if (s.driver.FlowCalcCallCount < std::numeric_limits<std::int16_t>::max())
        ++s.driver.FlowCalcCallCount;
    start.Dim = Dim;

    // The close rewrites the day type's solar loads by class in the views whole; a call that fails before
    // it leaves them empty, as a new state holds them.
    if (&in.results.run == s.wiring.resultTables.get()) {
        SettleSolarViewRow(s.wiring, U);
        s.wiring.solarRowsHeld.at(static_cast<std::size_t>(U)) = true;
    }

    ResultatClass &Resultat = in.results.store.Resultat();
    Resultat.SetNew();
    for (int m = 0; m <= 12; ++m)
        in.results.store.ResultatByMonth(U, m).SetNew();
    if (!f.bookings)
        f.bookings = std::make_unique<ClassBookings>();
    f.bookings->clear();

    Step = 12;
    FanScheduleInputs fan;
    fan.Qe_Systemval = type;
    fan.Dim = Dim;
    fan.HygienFlowDay = p.Qe_HygienFlow(U, 1);
    fan.HygienFlowNight = p.Qe_HygienFlow(U, 2);
    // No group or no entry gives factors of 1 without a warning; an entry whose LShema is null
    // gives the warning. The pointer is borrowed from the group, and FanScheduleFactors writes
    // through it.
    if (in.Schedules != nullptr && in.Schedules->ExistShema(U, 0, 1, 1) != 0) {
        fan.exists = true;
        fan.schedule = in.Schedules->LShema(U, 0, 1, 1).get();
    }
    FanScheduleFactors(fan, f.FanScheduleFactor, s.driver.MissingScheduleWarnings, s.diagnostics);

    start.ZeroFlowFanPower = single(static_cast<double>(p.Qe_SFP_ZeroFlow(U)) * Dim / 100);

    const UserTexts &texts = in.results.store.texts();
    in.results.run.CavTableLong[2] = texts.Strings(kCavTableClassHoursDay);
    in.results.run.CavTableLong[3] = texts.Strings(kCavTableClassHoursNight);

    for (int c = -100; c <= 100; ++c)
        for (int d = 1; d <= 2; ++d) {
            s.coils.CoolingByClass(d, c)[2] = 0;
            s.coils.CoolingByClass(d, c)[3] = 0;
        }
    emptyBalancePartsForSetUp(s);
    // AverageMonthlyTemps turns these sums into means in place, so without clearing, the new sums
    // would be added to old means.
    for (int m = 1; m <= 12; ++m)
        s.monthTemps.MonthRecordTable[m].Singles.fill(0);

    FillHeatRunInputs(p, s, in.heatRun.in);
    StartHeatSupplyEnergies(U, HeatSupply, in.heatRun, in.heatLibrary, f.frame.WeekdayUnitEnergy);
    f.SupplyEnergySum = 0;
    Resultat.HeatBatt().setEne(1, 0.0);
    Resultat.HeatBatt().setEne(2, 0.0);

    start.hotWater = RunHotWaterPowers(p.QVV.HotWaterFord, p.QVV.Ene(0), p.Qe_Totalyta);

    Resultat.BuildingHeat().setEne(1, 0.0);
    Resultat.BuildingHeat().setEne(2, 0.0);
    Resultat.SecHeat().setEne(1, 0.0);
    Resultat.SecHeat().setEne(2, 0.0);

    s.coils.startCall();
    s.fans.startCall();
    return start;
}

} // namespace qel
