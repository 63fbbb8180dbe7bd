#include "engine/standard_run_steps.h"

#include "construction/um_class.h"
#include "engine/active_cooling.h"
#include "engine/air_system_run_values.h"
#include "engine/flow_calculation.h"
#include "engine/holiday_copies.h"
#include "engine/hot_water_gain.h"
#include "engine/indoor_temp_start.h"
#include "engine/internal_gains.h"
#include "engine/pre_temp.h"
#include "engine/run_air_side.h"
#include "engine/run_driver.h"
#include "engine/run_results.h"
#include "engine/window_airing.h"
#include "heatsupply/heat_run.h"
#include "project/project_model.h"
#include "results/gains_by_class.h"
#include "results/result_store.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace qel {

StandardRunState::StandardRunState()
    : resultTables(std::make_unique<RunTableInputs>()),
      resultProject(std::make_unique<ResultProjectInputs>()),
      climateHours(std::make_unique<ClimateHourInputs>()), periods(std::make_unique<OperatingPeriodInputs>()),
      hotWater(std::make_unique<ResultHotWaterInputs>()) {}

namespace {

template <typename T> void zero(T &table) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memset(static_cast<void *>(&table), 0, sizeof(T));
}

} // namespace

StandardRunState::StandardRunState(KeptViews views)
    : resultTables(std::move(views.tables)), resultProject(std::make_unique<ResultProjectInputs>()),
      climateHours(std::move(views.climateHours)), periods(std::move(views.periods)),
      hotWater(std::move(views.hotWater)), viewsRefreshed(false), partEnergyStale(true) {
    // What FillResultTables leaves as it is, or writes for one day type only; every step adds to these.
    // The class balance parts are the exception: the result steps copy them whole from the run before
    // they read them, so they are emptied only when no step did (MakeUnrefreshedViewsNew).
    RunTableInputs &t = *resultTables;
    t.ClassHourScale.fill(1.0f);
    t.ClimateHourScale.fill(1.0f);
    t.DayNightExchangeShare = 0.0f;
    // The solar loads by class are rewritten whole by day type; those no step rewrote are emptied at the
    // end of the run.
    solarRowsHeld = views.solarRowsHeld;
    solarRowsStale = solarRowsHeld;
    // The export columns only where the runs before may have written them.
    if (const ClassSpan span = views.cavClassesWritten; !span.empty())
        std::fill(&t.CavTableSingle.at(span.first).at(0), t.CavTableSingle.at(span.last).data() + 40, 0.0f);
    for (std::string &caption : t.CavTableLong)
        caption.clear();
    // The hot-water values are rewritten whole; nothing writes the class table, which stays empty.
    ResultHotWaterInputs &hw = *hotWater;
    hw.Menu = 0;
    hw.QVV.Eff.fill(0.0f);
    hw.QVV.Ene.fill(0.0f);
    hw.HotWaterFord = 0.0f;
    hw.HotWaterDistOption = 0;
    hw.HotWaterMonthFactor.fill(1.0f);
    // The climate hours and the operating periods are rewritten whole.
}

StandardRunState::~StandardRunState() = default;

StandardRunState::KeptViews StandardRunState::releaseViews() {
    KeptViews v{std::move(resultTables), std::move(climateHours), std::move(periods),
                std::move(hotWater),     solarRowsHeld,           cavClassesWritten};
    if (!v.tables || !v.climateHours || !v.periods || !v.hotWater)
        return {std::make_unique<RunTableInputs>(),
                std::make_unique<ClimateHourInputs>(),
                std::make_unique<OperatingPeriodInputs>(),
                std::make_unique<ResultHotWaterInputs>(),
                {},
                {}};
    return v;
}

void SettleSolarViewRow(StandardRunState &w, int dayType) {
    bool &stale = w.solarRowsStale.at(static_cast<std::size_t>(dayType));
    if (!stale)
        return;
    stale = false;
    w.solarRowsHeld.at(static_cast<std::size_t>(dayType)) = false;
    if (!w.resultTables)
        return;
    auto &row = w.resultTables->SolarLoadByTempClass.at(dayType);
    for (int k = 0; k <= 4; ++k)
        for (int j = 1; j <= 2; ++j)
            row.at(k).at(j).fill(0.0f);
}

void TakeExportClasses(StandardRunState &w, int TempClassMin, int TempClassMax) {
    if (TempClassMin <= TempClassMax) {
        w.cavClassesWritten.take(std::clamp(TempClassMin, kClassMin, kClassMax));
        w.cavClassesWritten.take(std::clamp(TempClassMax, kClassMin, kClassMax));
    }
}

void MakeUnrefreshedViewsNew(StandardRunState &w) {
    if (w.viewsRefreshed) {
        SettleSolarViewRow(w, 1);
        SettleSolarViewRow(w, 2);
        if (w.partEnergyStale && w.resultTables)
            zero(w.resultTables->TempClassPartEnergy);
        w.partEnergyStale = false;
        return;
    }
    w.partEnergyStale = false;
    w.solarRowsStale = {};
    w.solarRowsHeld = {};
    w.cavClassesWritten = {};
    w.resultTables = std::make_unique<RunTableInputs>();
    w.climateHours = std::make_unique<ClimateHourInputs>();
    w.periods = std::make_unique<OperatingPeriodInputs>();
    w.hotWater = std::make_unique<ResultHotWaterInputs>();
    w.hotWaterViewStale = true;
    w.climateViewStale = true;
    w.viewsRefreshed = true;
}

// In its own file: the hot-water object's header and the gain step's name one table differently.
float HotWaterHeatBalance(const HotWater_Class *hotWater);

const Project &RunProjectOf(const RunContext &ctx) {
    const StandardRunState &w = ctx.state.wiring;
    return w.RunProject ? *w.RunProject : ctx.in.project;
}

ShemaGrupp &RunSchedulesOf(RunContext &ctx) {
    StandardRunState &w = ctx.state.wiring;
    if (!w.Schedules) {
        // What the group has to say goes with the run's messages; the caller shows them after the run.
        ShemaGrupp::MessageRoute route = [&sink = ctx.state.diagnostics](const std::string &text) {
            sink.report(Diagnostic{Severity::Warning, "ShemaGrupp", {MessagePiece{0, text}}});
        };
        if (ctx.in.Schedules != nullptr) {
            w.Schedules = ctx.in.Schedules->tilldela_NyShemagrupp(route);
        } else {
            w.Schedules = std::make_shared<ShemaGrupp>();
            w.Schedules->setMessageRoute(std::move(route));
        }
    }
    return *w.Schedules;
}

namespace {

float hotWaterHeatBalance(const RunContext &ctx) {
    return HotWaterHeatBalance(ctx.in.HotWaterData);
}

void warn(RunContext &ctx, const char *step, const std::string &text) {
    ctx.state.diagnostics.report(Diagnostic{Severity::Warning, step, {MessagePiece{0, text}}});
}

// Start of a run: the run's copy of the schedule group, checked; the run's loads from the project; the
// air side's run values.
void StartRun(RunContext &ctx) {
    EngineState &s = ctx.state;
    const Project &p = ctx.in.project;
    s.wiring.RunProject.reset();
    s.wiring.Schedules.reset();
    // Checked, the copy of a group without a local key holds nothing: it is the group emptied, with the
    // group's services, and the schedules the copy would drop again are not copied. A count of global
    // schedules beyond the list fails in the copy as before.
    const ShemaGrupp *given = ctx.in.Schedules;
    bool keyed = given == nullptr || given->G_Antal > ShemaGrupp::kLastSlot;
    for (int d = 1; d <= 2 && !keyed; ++d) {
        // The largest key, which the loop takes several at a time.
        std::int16_t largest = 0;
        for (const std::int16_t slot : given->daySlots(d).keys)
            largest = std::max(largest, slot);
        keyed = largest > 0;
    }
    if (!keyed) {
        auto emptied = std::make_shared<ShemaGrupp>(*given);
        emptied->RemoveShema_All();
        emptied->Exist = True;
        emptied->setMessageRoute([&sink = s.diagnostics](const std::string &text) {
            sink.report(Diagnostic{Severity::Warning, "ShemaGrupp", {MessagePiece{0, text}}});
        });
        s.wiring.Schedules = std::move(emptied);
    }
    ShemaGrupp &g = RunSchedulesOf(ctx);
    if (keyed)
        g.CheckShema_All();
    if (s.gainLoadsStale)
        EmptyScheduleAverages(s.gains);
    BeginRunUserLoads(p, g, s.gains);
    s.gainLoadsStale = false;
    StartAirFlowRun(s.airFlow, p);
    StartAirFlowCalcRun(s.airFlowCalc);
    s.cav.prepareRun();
    s.activeCooling.beginRun();
    BeginAirSystemRunValues(p, s.airSystem);
}

// The holiday runs the weekday's fan schedule: a copy of it in the run's schedule group.
void HolidayFanSchedule(RunContext &ctx) {
    ShemaGrupp &g = RunSchedulesOf(ctx);
    if (g.ExistShema(1, 0, 1, 1) == 0)
        return;
    const std::shared_ptr<Shema> weekday = g.LShema(1, 0, 1, 1);
    if (g.ExistShema(2, 0, 1, 1) != 0) {
        g.LShema(2, 0, 1, 1)->CopyOf(*weekday);
    } else {
        weekday->CalcAverFan();
        g.Tilldela_PShema(2, 0, 1, 1, *weekday);
    }
}

void GainRetainShareStep(RunContext &ctx) {
    InternalGainState &g = ctx.state.gains;
    g.GainRetainShare = CalcGainRetainShare(ctx.state.driver.Lv_MaxStoreEffekt, ctx.in.project.MassModel,
                                            ctx.in.massLimits, 0.72f, 0.7f, 0.67f);
    g.GainShiftShare = 1 - g.GainRetainShare;
}

void CopyUserLoadsStep(RunContext &ctx) {
    // No schedule group is being edited during a run: every load is copied.
    CopyUserLoadsToHoliday(ctx.state.gains.loads, nullptr, ctx.in.project.Ll_Max_rumstyper);
}

void CopyAirSettingsStep(RunContext &ctx) {
    StandardRunState &w = ctx.state.wiring;
    w.RunProject = std::make_unique<Project>(ctx.in.project);
    CopyAirDayTypeSettings(*w.RunProject, 1, 2);
    // The holiday runs on the weekday's unit table too.
    BeginAirSystemRunValues(*w.RunProject, ctx.state.airSystem);
}

// The week result starts the run empty. SetNew would keep the users' gains and the ventilation gain, and
// every run would add its day types to what the runs before left there.
void BeginRunResultsStep(RunContext &ctx) {
    if (ctx.in.Results != nullptr)
        ctx.in.Results->WeekResult().res().Reset();
}

void BeginPassStep(RunContext &ctx) {
    StartAirFlowDayType(ctx.state.airFlow);
    if (ctx.in.Results != nullptr) {
        vb::OffsetArray<float, 0, 3> factor{};
        for (int k = 0; k <= 3; ++k)
            factor.at(k) = ctx.in.project.DayTypeFactor(k);
        ctx.in.Results->WeekResult().SetFact(ctx.USERDAY_I, factor);
    }
}

void UsageSchedulesStep(RunContext &ctx) {
    if (ctx.in.Resultat == nullptr)
        return;
    UsageScheduleInputs in{ctx.in.project, RunSchedulesOf(ctx), ctx.USERDAY_I,
                           ctx.state.driver.MissingScheduleWarnings,
                           [&ctx](const std::string &text) { warn(ctx, "ApplyUsageSchedules", text); }};
    ApplyUsageSchedules(in, ctx.state.gains, *ctx.in.Resultat);
}

void ShiftGainsStep(RunContext &ctx) {
    if (ctx.in.Resultat != nullptr)
        ShiftDayNightGains(ctx.state.gains, *ctx.in.Resultat);
}

void HotWaterGainStep(RunContext &ctx) {
    const Project &p = ctx.in.project;
    // Neither the project, its system file nor the settings hold a switch to the day parts' energies:
    // the hot-water dialog keeps the whole day's, and its day and night elements are only the 10/24 and
    // 14/24 shares of it. So the whole day's energy counts.
    const HotWaterGainInputs in{p,
                                0.0f,
                                hotWaterHeatBalance(ctx),
                                ctx.in.climate,
                                p.ClimateFileFlag,
                                ctx.state.climate.MonthClassHours};
    CalcHotWaterGainByClass(in, ctx.state.hotWaterGain);
    // Every class, month and day part written: what a fresh start left there is gone.
    ctx.state.hotWaterGainStale = false;
}

void IndoorTempStartStep(RunContext &ctx) {
    if (ctx.in.Resultat == nullptr)
        return;
    EngineState &s = ctx.state;
    SetIndoorTempStart(ctx.USERDAY_I, s.runArrays.Lv_InDoorTemp_Min, s.runArrays.Lv_InDoorTemp_Max,
                       s.roomTemps, *ctx.in.Resultat);
}

void PowerSetStep(RunContext &ctx) {
    if (ctx.in.Resultat == nullptr)
        return;
    const Project &p = ctx.in.project;
    Dd_PowerSet({ctx.USERDAY_I, hotWaterHeatBalance(ctx), p.QVV.Ene(1), p.QVV.Ene(2)}, ctx.state.gains,
                *ctx.in.Resultat);
}

} // namespace

void FillRunResultProject(const RunContext &ctx, ResultProjectInputs &r) {
    const Project &p = RunProjectOf(ctx);
    const EngineState &s = ctx.state;
    r.Qe_Totalyta = p.Qe_Totalyta;
    for (int k = 0; k <= 4; ++k)
        r.Qe_Base.at(k) = p.Qe_Base(k);
    r.WeekdayHolidaySplit = s.driver.WeekdayHolidaySplit ? 1 : 0;
    for (int k = 0; k <= 3; ++k)
        r.DayTypeFactor.at(k) = p.DayTypeFactor(k);
    r.Qe_Leaking = p.Qe_Leaking;
    r.Qe_Leakfakt = p.Qe_Leakfakt;
    r.Qe_VOLYM = p.Qe_VOLYM;
    r.SolarLoadOn = ctx.in.SolarLoadOn;
    for (int d = 1; d <= 2; ++d) {
        r.Qe_Systemval.at(d) = p.Qe_Systemval(d);
        r.Qe_Verkningsgrad.at(d) = s.runArrays.Qe_Verkningsgrad(d);
        r.Qe_SupplyAirFlow_Dim.at(d) = s.dayTables.design.Qe_SupplyAirFlow_Dim[d];
        r.Qe_Fantal.at(d) = p.Qe_Fantal(d);
        r.Qe_FreqContr.at(d) = s.dayTables.design.Qe_FreqContr[d];
        r.SfpFlowData1.at(d) = p.SfpFlowData1(d);
        for (int row = 1; row <= 6; ++row)
            for (int col = 0; col <= 6; ++col)
                r.ComponentEnergyByDayType.at(d).at(row).at(col) = p.ComponentEnergyByDayType(d, row, col);
    }
    for (int k = 0; k <= 2; ++k)
        r.CavCoilData.at(k) = p.CavCoilData(k);
    for (int k = 0; k <= 5; ++k) {
        r.UAByDirection.at(k) = s.envelope.UAByDirection[k];
        r.All_Direction_NetArea_UA.at(k) = ctx.in.UmData.All_Direction_NetArea_UA(k);
    }
}

namespace {

void FillResultProject(const RunContext &ctx, ResultProjectInputs &r) {
    FillRunResultProject(ctx, r);
}

void FillResultTables(RunContext &ctx) {
    EngineState &s = ctx.state;
    StandardRunState &w = s.wiring;
    const Project &p = RunProjectOf(ctx);
    const int d = ctx.USERDAY_I;
    RunTableInputs &t = *w.resultTables;
    t.USERDAY_I = ctx.USERDAY_I;
    // The year's solar part takes the shift the flow calculation books the months with.
    t.DayNightExchangeShare = s.gains.GainShiftShare;
    for (int j = 0; j <= 2; ++j) {
        t.TempClassMin.at(j) = s.climate.TempClassMin[j];
        t.TempClassMax.at(j) = s.climate.TempClassMax[j];
        t.HourClassMin.at(j) = s.climate.HourClassMin[j];
        t.ClimateMinTempDayPart.at(j) = s.climate.ClimateMinTempDayPart[j];
        t.ClimateMaxTempDayPart.at(j) = s.climate.ClimateMaxTempDayPart[j];
        t.ClimateMinTempClass.at(j) = s.climate.ClimateMinTempClass[j];
        t.ClimateMaxTempClass.at(j) = s.climate.ClimateMaxTempClass[j];
        // Whole rows of classes at a time: the same values as class by class.
        t.TempClassEnergy.at(j) = s.dayTables.TempClassEnergy[j];
    }
    ClimateHourInputs &h = *w.climateHours;
    // The climate's rows change only where the mark is set: the views hold the last copy otherwise.
    if (w.climateViewStale) {
        for (int j = 0; j <= 2; ++j) {
            t.MonthClassHours.at(j) = s.climate.MonthClassHours[j];
            t.TempOfClass.at(j) = s.climate.TempOfClass[j];
            t.Kv_FikPartOfYear.at(j) = s.climate.Kv_FikPartOfYear[j];
        }
        for (int m = 0; m <= 12; ++m)
            h.ClimateFileTable.at(m) = s.climate.ClimateFileTable[m];
        w.climateViewStale = false;
    }
    // The hot-water gains change only where the mark is set: the views hold the last copy otherwise.
    const HotWaterGainState &hotWater = settledHotWaterGain(s);
    if (w.hotWaterViewStale) {
        for (int j = 0; j <= 2; ++j)
            for (int m = 0; m <= 12; ++m)
                std::copy_n(&hotWater.HotWaterGainByClass(j, m, kClassMin), ByClass<float>::size(),
                            t.HotWaterHeatByClass.at(j).at(m).data());
        w.hotWaterViewStale = false;
    }
    // With the solar loads off the solar column stays empty, so no later split books a sun the run left out.
    const bool solarOn = vb::isOn(ctx.in.SolarLoadOn);
    for (int j = 1; j <= 2; ++j) {
        for (int k = 0; k <= 3; ++k)
            t.SolarLoadByTempClass.at(d).at(k).at(j) = s.gains.SolarLoadByTempClass[d][k][j];
        if (solarOn)
            t.SolarLoadByTempClass.at(d).at(4).at(j) = settledSolarGains(s).SolarLoad[j];
        else
            t.SolarLoadByTempClass.at(d).at(4).at(j).fill(0.0f);
    }
    w.solarRowsStale.at(static_cast<std::size_t>(d)) = false;
    w.solarRowsHeld.at(static_cast<std::size_t>(d)) = true;
    // The air side of both day types as the run left it: the design power reads its air flow, supply air
    // and heat-recovery efficiency at the design class.
    for (int u = 1; u <= 2; ++u) {
        for (int j = 1; j <= 2; ++j)
            t.AirFlowByClass.at(u).at(j) = s.tables.AirFlowByClass[u][j];
        for (int k = -2; k <= 2; ++k)
            t.SupplyAirByTempClass.at(u).at(k) = s.tables.InAirTemp_Room[u][k];
        std::copy_n(&s.runArrays.TempClassModeInt(u, kClassMin), ByClass<std::int16_t>::size(),
                    t.TempClassModeInt.at(u).data());
    }

    for (int m = 0; m <= 12; ++m)
        h.ClimateFileHours.at(m) = ctx.in.climate.ClimateFileHours[m];

    OperatingPeriodInputs &o = *w.periods;
    for (int k = 0; k <= 20; ++k)
        o.MonthRunMode.at(k) = p.MonthRunMode(k);
    o.MonthRunMode.at(1) = s.driver.MonthRunMode1;
    for (int k = 0; k <= 10; ++k)
        for (int m = 0; m <= 12; ++m) {
            o.MonthRunFactor.at(k).at(m) = p.MonthRunFactor(k, m);
            o.MonthRunDays.at(k).at(m) = p.MonthRunDays(k, m);
        }

    FillResultProject(ctx, *w.resultProject);

    ResultHotWaterInputs &hw = *w.hotWater;
    hw.Menu = s.driver.HotWaterMenu;
    for (int k = 0; k <= 2; ++k) {
        hw.QVV.Eff.at(k) = p.QVV.Eff(k);
        hw.QVV.Ene.at(k) = p.QVV.Ene(k);
    }
    hw.HotWaterFord = p.QVV.HotWaterFord;
    hw.HotWaterDistOption = p.HotWaterDistOption;
    for (int m = 1; m <= 12; ++m)
        hw.HotWaterMonthFactor.at(m) = p.HotWaterMonthFactor(m);
    w.viewsRefreshed = true;
}

ResultContext resultContext(RunContext &ctx) {
    StandardRunState &w = ctx.state.wiring;
    return ResultContext{*ctx.in.Results,  *w.resultTables, *w.climateHours,     *w.periods,
                         *w.resultProject, *w.hotWater,     ctx.in.resultOptions};
}

// Driver step 8: the free-gain component rebuilt over the run's class range from the shifted loads, the
// hot-water heat and the solar gain; the gain table the later steps read takes it back.
void SplitGainsStep(RunContext &ctx) {
    if (ctx.in.Results == nullptr)
        return;
    FillResultTables(ctx);
    ResultContext rc = resultContext(ctx);
    TakeExportClasses(ctx.state.wiring, rc.run.TempClassMin.at(0), rc.run.TempClassMax.at(0));
    SplitPersonSolarParts(rc);
    EngineState &s = ctx.state;
    const int d = ctx.USERDAY_I;
    const RunTableInputs &t = *s.wiring.resultTables;
    for (int j = 1; j <= 2; ++j)
        for (int c = s.climate.TempClassMin[0]; c <= s.climate.TempClassMax[0]; ++c)
            for (int k = 0; k <= 3; ++k)
                s.gains.SolarLoadByTempClass[d][k][j][c] = t.SolarLoadByTempClass.at(d).at(k).at(j).at(c);
}

ClassLossFactorInputs lossInputs(const RunContext &ctx) {
    const EngineState &s = ctx.state;
    return ClassLossFactorInputs{
        s.envelope.UAByDirection, RunProjectOf(ctx).Qe_Totalyta, ctx.USERDAY_I,
        *s.wiring.resultProject,  s.runArrays.Lv_InDoorTemp_Min, s.runArrays.Lv_InDoorTemp_Max};
}

void PreTempStep(RunContext &ctx) {
    EngineState &s = ctx.state;
    const Project &p = RunProjectOf(ctx);
    FillResultProject(ctx, *s.wiring.resultProject);
    const ClassLossFactorInputs loss = lossInputs(ctx);
    const int d = ctx.USERDAY_I;
    const PreTempInputs in{ctx.USERDAY_I,
                           s.climate.TempClassMin[0],
                           s.climate.TempClassMax[0],
                           s.runArrays.Lv_InDoorTemp_Min,
                           s.runArrays.Lv_InDoorTemp_Max,
                           s.gains.SolarLoadByTempClass[d][0],
                           s.baseTemps.IndoorTempByClass,
                           p.Qe_Base,
                           s.runArrays.Qe_Verkningsgrad(d),
                           s.driver.CaseIndoorTempPair,
                           loss};
    PreTemp(in, s.lossFactor, s.roomTemps);
}

// The design flow of the day type (mode 0 of the air-flow calculation).
double DesignFlowStep(RunContext &ctx, float supplyTemp, float, int cls, int dayPart) {
    FillResultProject(ctx, *ctx.state.wiring.resultProject);
    RunAirSide air(ctx);
    return air.DesignAirFlow(supplyTemp, cls, dayPart);
}

void DesignBuildingAirStepOf(RunContext &ctx) {
    EngineState &s = ctx.state;
    const int d = ctx.USERDAY_I;
    DesignAirFlowState &design = s.dayTables.design;
    const DesignFlowSettings settings =
        DesignFlowSettingsFor(RunProjectOf(ctx), ctx.USERDAY_I, design.Qe_SupplyAirFlow_Max[d]);
    DesignBuildingAirStep(ctx.USERDAY_I, design.CalculatedAirFlow[d], settings,
                          RunDesignFlows{design.Qe_SupplyAirFlow_Dim[d], design.Qe_SupplyAirFlow_Max[d]},
                          s.airFlowCalc, s.diagnostics);
}

void ActivCoolStep(RunContext &ctx) {
    EngineState &s = ctx.state;
    const Project &p = RunProjectOf(ctx);
    FillResultProject(ctx, *s.wiring.resultProject);
    const ClassLossFactorInputs loss = lossInputs(ctx);
    RunAirSide air(ctx);
    const ActivCoolInputs in{p,
                             ctx.USERDAY_I,
                             loss,
                             air.model(),
                             balanceTemperaturesOf(air.model(), s),
                             0,
                             // Band 0 of the blend percentages; the dialogs set bands 1..5 only.
                             p.IndoorTempPairs(ctx.USERDAY_I, 1, 0),
                             {},
                             ctx.coolingProgress,
                             s.wiring.resultTables.get(),
                             ctx.in.Results != nullptr ? &ctx.in.Results->texts() : nullptr};
    TakeExportClasses(s.wiring, s.climate.TempClassMin[0], s.climate.TempClassMax[0]);
    ActivCool(in, s);
}

// What the run shares with the heat supply before the flow calculation books into it.
void FillHeatRunInputs(const RunContext &ctx, heat::HeatRunInputs &h) {
    const EngineState &s = ctx.state;
    const Project &p = RunProjectOf(ctx);
    for (int j = 0; j <= 2; ++j)
        for (int c = -100; c <= 100; ++c) {
            h.TempOfClass.at(j, c) = s.climate.TempOfClass[j][c];
            h.TempClassEnergy.at(j, c) = s.dayTables.TempClassEnergy[j][c];
            h.MonthClassHours.at(j, c) = s.climate.MonthClassHours[j][c];
        }
    for (int m = 0; m <= 12; ++m)
        for (int c = -100; c <= 101; ++c)
            h.ClimateFileTable.at(m, c) = s.climate.ClimateFileTable[m][c];
    for (int k = 0; k <= 10; ++k)
        for (int m = 0; m <= 12; ++m)
            h.MonthRunFactor.at(k, m) = p.MonthRunFactor(k, m);
    for (int k = 0; k <= 20; ++k)
        h.MonthRunMode.at(k) = p.MonthRunMode(k);
    h.MonthRunMode.at(1) = s.driver.MonthRunMode1;
}

// The result store's view of the run for a result step, its tables refreshed; nullptr without a store.
struct ResultView {
    explicit ResultView(RunContext &ctx) {
        if (ctx.in.Results == nullptr)
            return;
        FillResultTables(ctx);
        context.emplace(resultContext(ctx));
    }
    ResultContext *get() { return context ? &*context : nullptr; }
    std::optional<ResultContext> context;
};

void ClearEffEneCost(FysikalClass &q) {
    for (int i = 0; i <= 2; ++i) {
        q.setEff(i, 0.0);
        q.setEne(i, 0.0);
        q.setKostEne(i, 0.0);
    }
}

void FlowCalcStep(RunContext &ctx) {
    const RunInputs &in = ctx.in;
    if (in.HeatSupply == nullptr || in.HeatRun == nullptr || in.Results == nullptr)
        throw std::invalid_argument(
            "the flow calculation needs the heat supply, its run tables and the result store");
    EngineState &s = ctx.state;
    FillHeatRunInputs(ctx, in.HeatRun->in);
    // What the units did in a class is told by this call alone: a unit out of use, a solar cell or a
    // class the climate does not reach leaves no power of an earlier run.
    // Only the units and classes the supply wrote hold anything.
    heat::HeatRunOutputs &out = in.HeatRun->out;
    const int first = std::max(out.UnitPowerFirstClass, kClassMin);
    const int last = std::min(out.UnitPowerLastClass, kClassMax);
    const int rows = std::clamp(out.UnitPowerRows, 0, 25);
    if (first <= last)
        for (int j = 1; j <= rows; ++j)
            for (int col = 0; col <= 11; ++col)
                std::fill(&out.UnitPowerByClass(j, col, first), &out.UnitPowerByClass(j, col, last) + 1,
                          0.0f);
    out.UnitPowerRows = 0;
    // The supply writes a class only when the flow calculation hands it that class, one of these; so do
    // the calculation's stored supply temperatures.
    out.UnitPowerFirstClass = std::clamp<int>(s.climate.TempClassMin[0], kClassMin, kClassMax);
    out.UnitPowerLastClass = std::clamp<int>(s.climate.TempClassMax[0], kClassMin, kClassMax);
    if (out.UnitPowerFirstClass <= out.UnitPowerLastClass) {
        s.supplyTempsWritten.take(out.UnitPowerFirstClass);
        s.supplyTempsWritten.take(out.UnitPowerLastClass);
    }
    ResultView view(ctx);
    // The inputs as flowCalcInputsOf gives them, with the holiday's air settings as the run holds them.
    FlowCalcInputs flow{RunProjectOf(ctx), ctx.USERDAY_I, *view.get(), in.HotWaterData, *in.HeatRun};
    flow.heatLibrary = in.HeatLibrary;
    flow.Schedules = &RunSchedulesOf(ctx);
    flow.UmData = &in.UmData;
    flow.Fuktkompensering = in.Fuktkompensering;
    flow.ParamStudyActive = in.study.ParamStudyActive;
    flow.ParamStudyFlowFactor = in.ParamStudyFlowFactor;
    flow.ViewStoredHeat = in.resultOptions.ViewStoredHeat;
    flow.ShowDuduZuzoTemp = s.wiring.ShowDuduZuzoTemp;
    flow.exportRow = in.ClassRows;
    // The set-up clears the ventilation loss (Vent 0 and 1) of the day type's sets but keeps the gain
    // (Vent 2), which every call books again: cleared here, it holds this call's gain only.
    ClearEffEneCost(in.Results->Resultat().Vent(2));
    for (int m = 0; m <= 12; ++m)
        if (const ResultatRef &month = in.Results->ResultatByMonthSlot(ctx.USERDAY_I, m))
            ClearEffEneCost(month->Vent(2));
    RunAirSide air(ctx);
    TakeExportClasses(s.wiring, s.climate.TempClassMin[0], s.climate.TempClassMax[0]);
    Df_MainFlowCalc(flow, s, air, *in.HeatSupply);
}

// The units' class powers of the day type as the heat supply recorded them in its dispatch: quantities
// 1..3 the heat supplied to radiators, ventilation and hot water, 4..6 the unit's input for the same, kW.
// Only the units the supply wrote are copied (the others hold 0 there), and only the units an earlier copy
// wrote are cleared.
const UnitBookedEnergyTable *BookedUnitPowers(RunContext &ctx) {
    if (ctx.in.HeatRun == nullptr)
        return nullptr;
    StandardRunState &w = ctx.state.wiring;
    vb::TablePtr<UnitBookedEnergyTable> &booked = w.UnitBookedEnergy;
    if (!booked) {
        booked = vb::zeroedTable<UnitBookedEnergyTable>();
        w.UnitBookedUnits = 0;
        w.UnitBookedClasses = {};
    }
    const heat::HeatRunOutputs &out = ctx.in.HeatRun->out;
    const auto &byClass = out.UnitPowerByClass;
    const int units = std::clamp(out.UnitPowerRows, 0, 25);
    // The classes the supply may have written, and those an earlier copy may have left other than 0: the
    // supply's table holds 0 in the latter where it did not write, as it does outside both.
    ClassSpan written;
    if (out.UnitPowerFirstClass <= out.UnitPowerLastClass) {
        written.take(std::clamp(out.UnitPowerFirstClass, kClassMin, kClassMax));
        written.take(std::clamp(out.UnitPowerLastClass, kClassMin, kClassMax));
    }
    ClassSpan copied = written;
    if (!w.UnitBookedClasses.empty()) {
        copied.take(w.UnitBookedClasses.first);
        copied.take(w.UnitBookedClasses.last);
    }
    // Quantity k of day part p is the unit's column 6 (p - 1) + k - 1, its classes lying together.
    if (!copied.empty())
        for (int j = 1; j <= units; ++j)
            for (int p = 1; p <= 2; ++p)
                for (int k = 1; k <= 6; ++k)
                    std::copy(&byClass(j, 6 * (p - 1) + k - 1, copied.first),
                              &byClass(j, 6 * (p - 1) + k - 1, copied.last) + 1,
                              &(*booked)(j, k, p, copied.first));
    // A unit's cells lie together, the units one after another.
    if (w.UnitBookedUnits > units)
        std::fill(&(*booked)(units + 1, 1, 1, -100), booked->data() + UnitBookedEnergyTable::size(), 0.0f);
    w.UnitBookedUnits = units;
    w.UnitBookedClasses = written;
    return booked.get();
}

void DayTypeResultsStep(RunContext &ctx) {
    ResultView view(ctx);
    DayTypeFlowTables flow;
    flow.BbrResult = &ctx.state.flow.frame.BbrResult;
    flow.UnitBookedEnergy = BookedUnitPowers(ctx);
    flow.UnitBookedUnits = ctx.state.wiring.UnitBookedUnits;
    DayTypeResults(ctx, view.get(), flow);
}

void EndOfRunSumsStep(RunContext &ctx) {
    ResultView view(ctx);
    EndOfRunSums(ctx, view.get());
}

void BalanceStepsStep(RunContext &ctx) {
    ResultView view(ctx);
    BalanceSteps(ctx, view.get());
}

void SumMonthResultsStep(RunContext &ctx) {
    ResultView view(ctx);
    SumMonthResults(ctx, view.get());
}

void WindowAiringStep(RunContext &ctx) {
    EngineState &s = ctx.state;
    const WindowAiringInputs in{RunProjectOf(ctx),
                                ctx.USERDAY_I,
                                s.climate.TempClassMin[0],
                                s.climate.TempClassMax[0],
                                s.climate.TempOfClass[1],
                                s.dayTables.TempClassEnergy,
                                s.runArrays.Lv_InDoorTemp_Min};
    ApplyWindowAiring(in, s.roomTemps, s.diagnostics);
}

RunSteps makeSteps() {
    RunSteps steps;
    steps.CheckShema_All = StartRun;
    steps.HolidayFanSchedule = HolidayFanSchedule;
    steps.CalcGainRetainShare = GainRetainShareStep;
    steps.CopyUserLoadsToHoliday = CopyUserLoadsStep;
    steps.CopyAirDayTypeSettings = CopyAirSettingsStep;
    steps.BeginRunResults = BeginRunResultsStep;
    steps.BeginPass = BeginPassStep;
    steps.ApplyUsageSchedules = UsageSchedulesStep;
    steps.ShiftDayNightGains = ShiftGainsStep;
    steps.CalcHotWaterGainByClass = HotWaterGainStep;
    steps.SetIndoorTempStart = IndoorTempStartStep;
    steps.Dd_PowerSet = PowerSetStep;
    steps.SplitPersonSolarParts = SplitGainsStep;
    steps.CalcAirFlows = DesignFlowStep;
    steps.PreTemp = PreTempStep;
    steps.DesignBuildingAirStep = DesignBuildingAirStepOf;
    steps.ActivCool = ActivCoolStep;
    steps.Df_MainFlowCalc = FlowCalcStep;
    steps.ApplyWindowAiring = WindowAiringStep;
    steps.SumMonthResults = SumMonthResultsStep;
    steps.DayTypeResults = DayTypeResultsStep;
    steps.EndOfRunSums = EndOfRunSumsStep;
    steps.BalanceSteps = BalanceStepsStep;
    return steps;
}

} // namespace

const RunSteps &standardRunSteps() {
    static const RunSteps steps = makeSteps();
    return steps;
}

} // namespace qel
