#include "engine/run_driver.h"

#include "climate/climate_tables.h"
#include "engine/input_range_check.h"
#include "engine/project_activation.h"
#include "engine/run_error_text.h"
#include "heatsupply/heat_run.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "results/resultat_class.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace qel {

namespace {

constexpr const char *kDriver = "D____M_A_I_N";
constexpr std::int16_t kRunErrorText = 2715;
constexpr std::int16_t kZeroFloorAreaText = 2716;
constexpr std::int16_t kZeroStoreAreaText = 2718;
constexpr std::int16_t kRunBusyText = 2723;
constexpr std::int16_t kNoClimateText = 7761;
constexpr std::int16_t kBackupFailedText = 2724;
constexpr std::int16_t kRunStepText = 8133;

MessagePiece text(std::int16_t n) {
    return MessagePiece{n, {}};
}
MessagePiece lit(std::string s) {
    return MessagePiece{0, std::move(s)};
}

// A step's failure on its way to the outcome.
struct StepFailure {
    Diagnostic reason;
    std::string step;
    std::string counter;
};

// A run-time error of a step, reported as the driver's error report words it: the error, then the step by
// its name and the driver's counter of it.
StepFailure runTimeFailure(const char *step, const char *counter, const std::exception &e) {
    std::vector<MessagePiece> pieces{text(kRunErrorText), lit(" : ")};
    appendRunError(pieces, e);
    pieces.insert(pieces.end(), {lit("\n  "), text(kRunStepText), lit(step)});
    if (*counter != 0)
        pieces.push_back(lit(std::string(" (") + counter + ")"));
    return StepFailure{Diagnostic{Severity::Error, step, std::move(pieces)}, step, counter};
}

// Whether the climate holds an hour of the year: a reading that failed before any climate was in place
// leaves none, and every per-hour share would divide by zero.
bool climateHoldsHours(const ClimateTables &climate) {
    for (int d = 1; d <= 2; ++d)
        for (int c = -100; c <= 100; ++c)
            if (climate.TempLevelHours[d][1][c] != 0)
                return true;
    return false;
}

// A run that does not start: nothing of the state has been touched.
RunOutcome refused(std::int16_t textNo) {
    RunOutcome out;
    out.status = RunStatus::Failed;
    out.failedStep = kDriver;
    out.reason = Diagnostic{Severity::Error, kDriver, {text(textNo)}};
    out.messages.push_back(out.reason);
    return out;
}

// Releases the state when the run ends, however it ends.
class RunGuard {
public:
    explicit RunGuard(std::atomic<bool> &running) : running_(running) {}
    bool acquire() { return !running_.exchange(true); }
    ~RunGuard() {
        if (owned_)
            running_.store(false);
    }
    void own() { owned_ = true; }

private:
    std::atomic<bool> &running_;
    bool owned_ = false;
};

class Driver {
public:
    Driver(const RunInputs &in, EngineState &s, const RunOptions &o, bool refine)
        : in_(in), p_(in.project), s_(s), o_(o), clock_(o.clock), refine_(refine) {}

    // The whole run; a failure leaves through StepFailure.
    void run(RunOutcome &out);

private:
    // Runs one step: progress first, then the step; a run-time error or an error in the sink ends the
    // run with this step as the place of the failure.
    template <typename F> void step(const char *name, const char *counter, F &&f);
    void seam(const char *name, const char *counter, const RunStep &f) {
        if (f)
            step(name, counter, [&] { f(ctx_); });
    }
    double airFlowRatio(const char *counter, float outdoorTemp, int cls, int dayPart);

    void startOfRun(RunOutcome &out);
    bool dayType(std::int16_t d); // false: the program is ending
    void passSteps(std::int16_t d);
    void climateStep(std::int16_t d);
    void flowIterations(std::int16_t d);
    void dayTypeResults(std::int16_t d);

    SolarGainInputs solarInputs() const;
    // The project as the run holds it: with the users split and the air system not, the holiday's air
    // settings are the weekday's in the run's copy, and the project keeps what was typed.
    const Project &rp() const { return s_.wiring.RunProject ? *s_.wiring.RunProject : p_; }
    // The day type is calculated in a second pass.
    bool passAgain(std::int16_t d) const {
        return rp().HeatExchAdvancedUse(d, 4) == 1.0f ||
               (rp().Qe_Systemval(d) == 3 && rp().Qe_DiffrentInAirTemp(0, d) != 0);
    }

    const RunInputs &in_;
    const Project &p_;
    EngineState &s_;
    const RunOptions &o_;
    const Clock &clock_;
    const bool refine_; // the same inputs as the last completed run on this state
    RunSteps none_{};
    RunContext ctx_{in_, s_, 1, false, 1, o_.coolingProgress};
    std::optional<ClimateStepState> climateOfRun_;
    bool climateStepped_ = false;   // the climate step ran in this run
    bool climateOfRunKept_ = false; // climateOfRun_ is the kept result of the climate step
    bool solarOfRun_ = false;
};

const RunSteps &stepsOf(const RunOptions &o, const RunSteps &none) {
    return o.steps != nullptr ? *o.steps : none;
}

template <typename F> void Driver::step(const char *name, const char *counter, F &&f) {
    if (o_.progress)
        o_.progress(RunProgress{s_.USERDAY_I, s_.driver.RunLastDayType, s_.driver.SecondPass, name});
    try {
        f();
    } catch (const StepFailure &) {
        throw;
    } catch (const std::exception &e) {
        throw runTimeFailure(name, counter, e);
    }
    if (const Diagnostic *error = s_.diagnostics.firstError())
        throw StepFailure{*error, name, counter};
}

double Driver::airFlowRatio(const char *counter, float outdoorTemp, int cls, int dayPart) {
    double ratio = 0;
    step("CalcAirFlows", counter, [&] {
        ratio = stepsOf(o_, none_).CalcAirFlows(ctx_, rp().Qe_SupplyAirTemp_low(s_.USERDAY_I), outdoorTemp,
                                                cls, dayPart);
    });
    return ratio;
}

SolarGainInputs Driver::solarInputs() const {
    const ClimateStepState &c = s_.climate;
    SunCurve curve{in_.climate.SunTable, p_.SunTableChoice,      in_.ClimateMonthAverage0, in_.SolLastArray,
                   c.SolarStorageClass,  c.ClimateTempRange.Mid, in_.SolarLoadOn};
    return SolarGainInputs{p_,
                           curve,
                           s_.solarDayShares.SolarDayShare,
                           c.SolSkParA[1],
                           c.SolSkParB[1],
                           in_.horizon,
                           in_.SvebySiteNr,
                           in_.RadCorrectionDirect,
                           in_.RadCorrectionDiffuse,
                           in_.study.ParamStudyActive,
                           in_.ParamSolarFactor};
}

void Driver::startOfRun(RunOutcome &out) {
    RunDriverState &r = s_.driver;
    const RunSteps &steps = stepsOf(o_, none_);

    step("FillRunArrays", "", [&] {
        out.filledRunArrays = !refine_;
        if (out.filledRunArrays) {
            FillRunArrays(p_, s_.runArrays);
        } else if (s_.classTables.Lv_BalansTemp != nullptr) {
            // Refines from what the last pass of the previous run left for its day type.
            AdjustRunArrays(p_, r.Lv_MaxStoreEffekt, s_.classTables.Lv_BalansTemp->at(s_.USERDAY_I),
                            s_.climate.TempClassMin[0], s_.climate.TempClassMax[0], s_.runArrays);
        }
        // The same inputs are backed up once: a refining run backs up only when the runs before it made
        // no copy (a window's working copy is calculated without one).
        if (o_.backups == BackupPolicy::On && (out.filledRunArrays || !r.InputsBackedUp)) {
            out.backup = RotateRunBackups(o_.backupInputs, clock_);
            out.backupsMade = out.backup.rotated;
            if (!out.backup.problem.empty())
                s_.diagnostics.report(Diagnostic{Severity::Warning,
                                                 "RotateRunBackups",
                                                 {text(kBackupFailedText), lit(out.backup.problem)}});
        }
    });

    step("CalcMonthRunRelFactors", "", [&] { CalcMonthRunRelFactors(p_, s_.monthFactors); });
    seam("CheckShema_All", "", steps.CheckShema_All);
    // A run without that step reads the loads of a new state, not those of the runs before.
    settleGainLoads(s_);

    r.MissingScheduleWarnings = 0;
    r.WeekdayHolidaySplit = p_.HotWaterWeekdayHolidaySplit == 1 || p_.AirWeekdayHolidaySplit == 1 ||
                            p_.UserWeekdayHolidaySplit == 1;

    step("CalcSunPositions", "", [&] {
        r.InternalShadeByDirection.fill(p_.Lv_InternalShade);
        CalcSunPositions(in_.SolarDayShareTable, in_.Latitude, p_.Lv_MaxStoreEffekt,
                         r.InternalShadeByDirection, s_.solarDayShares);
    });
    for (int d = 1; d <= 2; ++d)
        for (int part = 1; part <= 2; ++part)
            r.HygienFlowAtStart(d, part) = p_.Qe_HygienFlow(d, part);

    if (p_.UserWeekdayHolidaySplit == 1 && p_.AirWeekdayHolidaySplit == 0)
        seam("HolidayFanSchedule", "", steps.HolidayFanSchedule);
    r.MonthRunMode1 = p_.ClimateFileFlag == 0 ? std::int16_t{0} : p_.MonthRunMode(1);
    r.Lv_MaxStoreEffekt = p_.Lv_MaxStoreEffekt < 1 ? 1.0f : p_.Lv_MaxStoreEffekt;
    seam("CalcGainRetainShare", "", steps.CalcGainRetainShare);

    r.CollectorHorizonState = 0;
    for (const std::int16_t u : in_.unitHorizonUse) {
        if (in_.collectorHorizonEditData == 1) {
            if (u == 1)
                r.CollectorHorizonState = 1;
            else if (u == 2 && r.CollectorHorizonState != 1)
                r.CollectorHorizonState = 2;
        } else if (u > 0) {
            r.CollectorHorizonState = 2;
        }
    }
    seam("RecalculateHorizons", "", steps.RecalculateHorizons);

    if (auto *flows = s_.classTables.AirFlowByClass) {
        flows->at(s_.USERDAY_I).at(1).at(-19) = 100;
        flows->at(s_.USERDAY_I).at(2).at(-19) = 100;
    }
    if (p_.AirWeekdayHolidaySplit == 1 && p_.UserWeekdayHolidaySplit == 0)
        seam("CopyUserLoadsToHoliday", "", steps.CopyUserLoadsToHoliday);
    if (r.WeekdayHolidaySplit && p_.AirWeekdayHolidaySplit == 0)
        seam("CopyAirDayTypeSettings", "", steps.CopyAirDayTypeSettings);

    r.RunFirstDayType = 1;
    r.RunLastDayType = p_.UserWeekdayHolidaySplit != 0 || p_.AirWeekdayHolidaySplit != 0 ? 2 : 1;
    seam("BeginRunResults", "", steps.BeginRunResults);
    s_.dayTables.AverageFlowData.fill(0);

    // The run's design flows start from the project's.
    DesignAirFlowState &design = s_.dayTables.design;
    for (int d = 1; d <= 2; ++d) {
        design.CalculatedAirFlow[d] = p_.CalculatedAirFlow(d);
        design.Qe_SupplyAirFlow_Max[d] = p_.Qe_SupplyAirFlow_Max(d);
        design.Qe_SupplyAirFlow_Dim[d] = p_.Qe_SupplyAirFlow_Dim(d);
        design.Bl_UserFlowSel[d] = p_.Bl_UserFlowSel(d);
        design.Qe_FreqContr[d] = p_.Qe_FreqContr(d);
    }
}

// The climate step of a pass.
void Driver::climateStep(std::int16_t d) {
    // Whatever the step writes of the climate tables reaches the views at their next refresh.
    s_.wiring.climateViewStale = true;
    // Its inputs do not change within a run: a later pass starts from what the first one gave.
    if (climateOfRun_) {
        s_.climate = *climateOfRun_;
        s_.climateHoldsKept = climateOfRunKept_;
        return;
    }
    if (!s_.monthShareFit)
        s_.monthShareFit = std::make_unique<MonthShareFit>();
    // Kept only for a pass that follows in this run.
    const RunDriverState &r = s_.driver;
    const bool laterPass = d < r.RunLastDayType || (!r.SecondPass && passAgain(d));
    const ClimateStepInputs climateIn{rp(), in_.climate, in_.SolLastArray, in_.HotWaterData,
                                      s_.monthShareFit.get()};
    // The first climate step of a run started afresh gives what it gives on a new state, and may take
    // what the last one gave for the same inputs; the tables hold the runs' before until then.
    bool done;
    if (!refine_ && !climateStepped_) {
        if (!s_.climateKept)
            s_.climateKept = std::make_unique<ClimateStepKept>();
        s_.climateStale = false;
        done = CalcClimateTempFactorsOnNewState(climateIn, s_.climate, s_.diagnostics, *s_.climateKept,
                                                &s_.climateHoldsKept);
    } else {
        // The step works on what the tables hold: the kept result goes aside first, and the tables hold it
        // again where the step gives it again.
        const bool held = s_.climateHoldsKept && s_.climateKept;
        if (held)
            KeepClimateResult(s_.climate, *s_.climateKept);
        s_.climateHoldsKept = false;
        done = CalcClimateTempFactors(climateIn, s_.climate, s_.diagnostics);
        if (done && held)
            s_.climateHoldsKept = HoldsKeptClimateResult(climateIn, s_.climate, *s_.climateKept);
    }
    climateStepped_ = true;
    if (done && laterPass) {
        climateOfRun_.emplace(s_.climate);
        climateOfRunKept_ = s_.climateHoldsKept;
    }
}

void Driver::passSteps(std::int16_t d) {
    const RunSteps &steps = stepsOf(o_, none_);
    RunDriverState &r = s_.driver;

    s_.dayTables.FanHeatShare = FanHeatShareOf(rp(), d);
    if (RunTableInputs *t = s_.wiring.resultTables.get())
        for (int c = kClassMin; c <= kClassMax; ++c)
            std::fill_n(&t->CavClassFlags.at(c).at(1), 224, std::uint8_t{0});
    step("ResetClassTables", "", [&] { ResetClassTables(d, s_.classTables, s_.diagramLevels); });
    r.CaseIndoorTempPair[0] = s_.runArrays.Lv_InDoorTemp_Min(d, 0, 1);
    r.CaseIndoorTempPair[1] = s_.runArrays.Lv_InDoorTemp_Min(d, 0, 2);
    s_.envelope.UAByDirection[7] = in_.ControlledAreaUA;

    step("CalcEnvelopeSums", "1", [&] {
        CalcEnvelopeSums(rp(), s_.envelope);
        // Active cooling divides by the storage area.
        if (s_.envelope.StorageSurfaceArea == 0)
            throw StepFailure{Diagnostic{Severity::Error, "CalcEnvelopeSums", {text(kZeroStoreAreaText)}},
                              "CalcEnvelopeSums", "1"};
    });
    step("CalcBuildingUA", "2", [&] { CalcBuildingUA(rp(), in_.UmData, in_.study, s_.envelope); });
    step("CalcClimateTempFactors", "4", [&] { climateStep(d); });
    step("CalcMonthFactorsByClass", "4", [&] {
        CalcMonthFactorsByClass(rp(), s_.climate.ClimateFileTable, s_.monthFactors, s_.monthFactorsKept);
        // With the run's relative factors worked out at its start, every cell is the run's own.
        s_.monthFactorsStale = false;
    });
    step("ClassEnergiesAndHalfYearLimits", "4", [&] {
        ClassEnergiesAndHalfYearLimits(s_.climate.MonthClassHours, s_.climate.Kv_FikPartOfYear,
                                       s_.monthFactors, r.MonthRunMode1, s_.dayTables);
    });
    step("CalcBaseAndOutdoorTemps", "4",
         [&] { CalcBaseAndOutdoorTemps(rp(), in_.BaseOutdoorShare, d, s_.climate, s_.baseTemps); });
    step("FillRecoveryEfficiencyByClass", "4", [&] { FillRecoveryEfficiencyByClass(rp(), s_.runArrays); });
    seam("PreSetHotWater", "4", steps.PreSetHotWater);

    if (steps.CalcAirFlows) {
        const double ratio = airFlowRatio("4", s_.climate.ClimateMaxTempClass[0],
                                          vb::CInt(2.0 * s_.climate.ClimateMaxTempDayPart[0]), 1);
        step("DesignAirFlows", "4", [&] {
            DesignAirFlows(rp(), d, ratio, r.HygienFlowAtStart, s_.dayTables.design, s_.diagnostics);
        });
    }

    // Solar gains kept from the last run are only those of the same inputs.
    if (o_.recomputeSolarGains || !refine_)
        step("SolarGainsAll", "5", [&] {
            // What it reads does not change within a run, and nothing else writes what it gives.
            // A run started afresh has the tables of a new state for the gains it works out, the only
            // ones kept gains are for: it takes the kept ones whole or empties the tables first.
            if (!solarOfRun_) {
                if (!refine_ && !s_.solarGainsKept)
                    s_.solarGainsKept = std::make_unique<SolarGainsKept>();
                if (refine_ && s_.solarGainsKept)
                    KeepSolarRecords(s_.solar, *s_.solarGainsKept);
                SolarGainsAll(solarInputs(), s_.solar, refine_ ? nullptr : s_.solarGainsKept.get(),
                              s_.solarStale, true);
                // Given the kept gains, the records by direction are theirs now; worked out again, they
                // are where the same basis gave the same tables.
                if (!refine_ ||
                    (s_.solarGainsKept && SolarTablesHoldKept(solarInputs(), s_.solar, *s_.solarGainsKept)))
                    s_.solar.directionsOf = s_.solarGainsKept.get();
                s_.solarStale = false;
            }
            solarOfRun_ = true;
        });
    // Each class's solar gain at the class temperatures of this pass, whether or not the table is new.
    SolarGainsOfClasses(s_.climate.TempOfClass, settledSolarGains(s_));
    seam("ApplyUsageSchedules", "5.5", steps.ApplyUsageSchedules);
    seam("ShiftDayNightGains", "5.7", steps.ShiftDayNightGains);
    // Whatever the step writes of the hot-water gains reaches the views at their next refresh.
    s_.wiring.hotWaterViewStale = true;
    seam("CalcHotWaterGainByClass", "5.7", steps.CalcHotWaterGainByClass);
    seam("SetIndoorTempStart", "6", steps.SetIndoorTempStart);
    seam("Dd_PowerSet", "7", steps.Dd_PowerSet);
    seam("SplitPersonSolarParts", "8", steps.SplitPersonSolarParts);

    flowIterations(d);

    if (rp().Qe_Systemval(d) == 1 || rp().Qe_Systemval(d) > 3)
        seam("ApplyWindowAiring", "0.950531", steps.ApplyWindowAiring);
    if (in_.PartOfYearSwitch > 0)
        seam("SumMonthResults", "0.950531", steps.SumMonthResults);
}

void Driver::flowIterations(std::int16_t d) {
    const RunSteps &steps = stepsOf(o_, none_);
    ctx_.RunFlowIteration = 1;
    for (;;) {
        if (ctx_.RunFlowIteration == 0 && s_.classTables.Lv_BalansTemp != nullptr)
            step("AdjustRunArrays", "10", [&] {
                AdjustRunArrays(rp(), s_.driver.Lv_MaxStoreEffekt, s_.classTables.Lv_BalansTemp->at(d),
                                s_.climate.TempClassMin[0], s_.climate.TempClassMax[0], s_.runArrays);
            });
        const ClimateStepState &c = s_.climate;
        if (steps.CalcAirFlows)
            airFlowRatio("5.6", c.ClimateMaxTempClass[0], c.TempClassMax[0], 1);
        seam("PreTemp", "11", steps.PreTemp);
        if (steps.CalcAirFlows) {
            const double r1 = airFlowRatio("11.1", c.ClimateMaxTempClass[1], c.TempClassMax[1], 1);
            const double r2 = airFlowRatio("11.2", c.ClimateMaxTempClass[2], c.TempClassMax[2], 2);
            s_.dayTables.design.CalculatedAirFlow[d] = vb::toSingle(r1 > r2 ? r1 : r2);
        }
        seam("DesignBuildingAirStep", "8", steps.DesignBuildingAirStep);
        seam("ActivCool", "9", steps.ActivCool);
        seam("Df_MainFlowCalc", "0.950531", steps.Df_MainFlowCalc);
        if (ctx_.RunFlowIteration == 1 && std::fabs(s_.dayTables.FanHeatShare) > 0.01f) {
            ctx_.RunFlowIteration = 0;
            continue;
        }
        break;
    }
}

void Driver::dayTypeResults(std::int16_t d) {
    const RunSteps &steps = stepsOf(o_, none_);
    RunDriverState &r = s_.driver;
    const bool split = r.WeekdayHolidaySplit;
    step("PeriodIndoorTemps", "0.950531", [&] {
        if (s_.classTables.ReturnTemp_Room != nullptr) {
            const auto &room = s_.classTables.ReturnTemp_Room->at(d);
            vb::OffsetArray<ByClass<float>, 1, 2> dayParts;
            dayParts[1] = room[1];
            dayParts[2] = room[2];
            // With the hot-water split alone only the weekday is calculated, and its sums stay sums.
            PeriodIndoorTemps(d, split, s_.climate.MonthClassHours, s_.climate.ClimateFileTable, dayParts,
                              s_.dayTables);
        }
        if (in_.Resultat != nullptr)
            CoolingElectricityShares(d, split, *in_.Resultat, s_.dayTables);
        AverageAirFlows(split ? d : std::int16_t{1}, s_.dayTables.AverageFlowData);
    });
    seam("DayTypeResults", "0.950531", steps.DayTypeResults);
    if (r.MonthRunMode1 == 1 && in_.Resultat != nullptr)
        step("PartOfYearScaling", "0.950531", [&] {
            PartOfYearScaling(s_.monthFactors.MonthRunRelFactor[1][0],
                              s_.monthFactors.MonthRunRelFactor[3][0], *in_.Resultat);
        });
}

bool Driver::dayType(std::int16_t d) {
    RunDriverState &r = s_.driver;
    s_.USERDAY_I = d;
    ctx_.USERDAY_I = d;
    r.FlowCalcCallCount = 0;
    r.FirstPassValueA = 0;
    r.FirstPassValueB = 0;
    r.SecondPass = false;
    ctx_.SecondPass = false;
    for (;;) {
        r.FirstPassValueA = 0;
        for (int part = 0; part <= 2; ++part)
            for (int n = 0; n <= 5; ++n) {
                s_.dayTables.AverageFlowData(part, d, n) = 0;
                s_.dayTables.AverageFlowData(part, 0, n) = 0;
            }
        seam("BeginPass", "", stepsOf(o_, none_).BeginPass);
        if (o_.programEnding && o_.programEnding()) {
            if (in_.Resultat != nullptr)
                ClearRunResults(*in_.Resultat);
            return false;
        }
        passSteps(d);
        if (!passAgain(d) || r.SecondPass)
            break;
        r.SecondPass = true;
        ctx_.SecondPass = true;
    }
    dayTypeResults(d);
    return true;
}

void Driver::run(RunOutcome &out) {
    startOfRun(out);
    const std::int16_t last = s_.driver.RunLastDayType;
    // What this run computes replaces the record of the run before, day type by day type.
    s_.dayTables.PowerByUseDayTypes.fill(false);
    if (in_.Results != nullptr)
        in_.Results->DayTypesComputed.fill(false);
    for (std::int16_t d = s_.driver.RunFirstDayType; d <= last; ++d) {
        if (!dayType(d))
            return;
        if (in_.Results != nullptr)
            in_.Results->DayTypesComputed[d] = true;
    }

    const RunSteps &steps = stepsOf(o_, none_);
    s_.USERDAY_I = 1;
    ctx_.USERDAY_I = 1;
    seam("EndOfRunSums", "0.950531", steps.EndOfRunSums);
    seam("BalanceSteps", "0.950531", steps.BalanceSteps);
    if (o_.mode == RunMode::Full && in_.Resultat != nullptr)
        step("RunComparisonTable", "0.950531", [&] {
            UpdateRunComparisonTable(*in_.Resultat, p_.Qe_CoolFactor(1), o_.CompareWithPreviousRun,
                                     s_.dayTables);
        });
}

} // namespace

RunOutcome RunCalculation(const RunInputs &in, EngineState &state, const RunOptions &options) {
    RunGuard guard(state.driver.running);
    if (!guard.acquire())
        return refused(kRunBusyText);
    guard.own();

    // Every per-m² value divides by the floor area: without one nothing is calculated and the results
    // of the last good run stay as they were.
    if (in.project.Qe_Totalyta == 0)
        return refused(kZeroFloorAreaText);
    if (!climateHoldsHours(in.climate))
        return refused(kNoClimateText);
    RunInputKey &key = state.driver.LastRunInputs;
    // Inputs kept after a run that checked them, and written since by runs only where the check does not
    // read, are within their ranges still.
    const bool held = key.holds(in, options);
    if (!held || !key.checked()) {
        if (std::optional<RunOutcome> refusal = RefuseOutOfRangeInputs(in))
            return *refusal;
        // What the activation refuses is refused here too, with its message, so that no caller
        // calculates an envelope without area or transmission (its air terms would be lost).
        if (std::optional<Diagnostic> envelope = CheckEnvelopeOfRun(in, state)) {
            RunOutcome out;
            out.status = RunStatus::Failed;
            out.failedStep = kDriver;
            out.reason = Diagnostic{Severity::Error, kDriver, std::move(envelope->pieces)};
            out.messages.push_back(out.reason);
            return out;
        }
    }

    // Only a run given exactly what the last completed run on this state was given refines what that
    // run left (callers that run the same project several times in a row); any other run starts from a
    // new state, so its results are those of the project alone, whatever was calculated before.
    const bool refine = held && key.fromCompletedRun();
    key.keepChecked(in, options, held);
    if (!refine)
        startAfresh(state);
    state.diagnostics.clear();
    // What the heat supply met is told once, with the run's messages; a run that stops before the flow
    // calculation tells nothing of an earlier one.
    if (in.HeatRun != nullptr)
        in.HeatRun->problems.clear();
    RunOutcome out;
    Driver driver(in, state, options, refine);
    try {
        driver.run(out);
    } catch (const StepFailure &f) {
        out.status = RunStatus::Failed;
        out.reason = f.reason;
        out.failedStep = f.step;
        out.stepCounter = f.counter;
    } catch (const std::exception &e) {
        const StepFailure f = runTimeFailure(kDriver, "", e);
        out.status = RunStatus::Failed;
        out.reason = f.reason;
        out.failedStep = f.step;
    }
    MakeUnrefreshedViewsNew(state.wiring);
    settledHotWaterGain(state);
    settledSolarGains(state);
    settleMonthFactors(state);
    settleClimate(state);
    settledHeatBalance(state);
    settleGainLoads(state);
    for (int j = 0; j <= 2; ++j) {
        out.SolSkParA[static_cast<std::size_t>(j)] = state.climate.SolSkParA[j];
        out.SolSkParB[static_cast<std::size_t>(j)] = state.climate.SolSkParB[j];
    }

    if (in.HeatRun != nullptr && in.HeatRun->problems.any())
        state.diagnostics.report(
            Diagnostic{Severity::Warning, "Df_MainFlowCalc", {lit(in.HeatRun->problems.report())}});
    out.messages = state.diagnostics.messages();
    if (out.status == RunStatus::Failed) {
        if (out.messages.empty() || !(out.messages.back() == out.reason))
            out.messages.push_back(out.reason);
        // What a failed run left is no base to refine: the next run starts afresh.
        state.driver.LastRunInputs.clear();
        return out;
    }
    state.driver.LastRunEnd = options.clock.now();
    state.driver.LastRunInputs.takeAfterRun(in, options);
    state.driver.InputsBackedUp = state.driver.InputsBackedUp || out.backupsMade;
    out.status = out.messages.empty() ? RunStatus::Completed : RunStatus::CompletedWithWarnings;
    out.scheduleAverages = StoredScheduleAverages(state.gains);
    if (state.driver.Lv_MaxStoreEffekt >= 100000 &&
        state.driver.Lv_MaxStoreEffekt > in.project.Lv_MaxStoreEffekt)
        out.raisedStoreValue = state.driver.Lv_MaxStoreEffekt;
    return out;
}

RunOutcome ClearBackupAndCalculate(const RunInputs &in, EngineState &state, const RunOptions &options,
                                   const SupplyRunPreparation &prepare) {
    if (state.driver.running.load())
        return refused(kRunBusyText);
    try {
        ClassTableTargets &t = state.classTables;
        for (int u = 1; u <= 2; ++u)
            for (int p = 1; p <= 2; ++p) {
                if (t.ReturnTemp_Room != nullptr)
                    t.ReturnTemp_Room->at(u).at(p).fill(20.0f);
                if (t.Lv_BalansTemp != nullptr)
                    t.Lv_BalansTemp->at(u).at(p).fill(0.0f);
                if (t.SolarTempRise != nullptr)
                    t.SolarTempRise->at(u).at(p).fill(0.0f);
                for (int n = 0; n <= 5; ++n) {
                    state.dayTables.AverageFlowData(p, u, n) = 0;
                    state.dayTables.PeriodIndoorTemp(u, n, p) = 0;
                }
            }
        if (prepare.clearOthers)
            prepare.clearOthers();
        if (prepare.SaveBackup)
            prepare.SaveBackup();
    } catch (const std::exception &e) {
        RunOutcome out;
        const StepFailure f = runTimeFailure("ClearBackupAndCalculate", "", e);
        out.status = RunStatus::Failed;
        out.reason = f.reason;
        out.failedStep = f.step;
        out.messages.push_back(out.reason);
        return out;
    }
    return RunCalculation(in, state, options);
}

std::string failureText(const RunOutcome &outcome, const std::function<std::string(std::int16_t)> &textOf) {
    return renderMessage(outcome.reason, textOf);
}

} // namespace qel
