#include "engine/run_results.h"

#include "engine/checked_math.h"
#include "engine/run_driver.h"
#include "project/project_model.h"
#include "results/component_parts.h"
#include "results/energy_balance.h"
#include "results/loss_energies.h"
#include "results/result_store.h"
#include "results/resultat_class.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qel {

namespace {

// The classes of a row of the balance parts, -100 to 101.
constexpr std::size_t kPartClasses = 202;

const float kWeekdayShare = single(5.0 / 7.0);
const float kHolidayShare = single(2.0 / 7.0);

// The result steps read the run's tables through the result context; the engine keeps its own, so they
// are brought up to date before a step and the tables a step changes are taken back after it.
void toResultTables(RunContext &ctx, RunTableInputs &run) {
    EngineState &s = ctx.state;
    run.USERDAY_I = ctx.USERDAY_I;
    const ClassPartEnergyTable &parts = settledHeatBalance(s).TempClassPartEnergy;
    for (int p = 0; p <= 2; ++p) {
        for (int t = -100; t <= 100; ++t)
            run.TempClassEnergy[p][t] = s.dayTables.TempClassEnergy[p][t];
        for (int j = 0; j <= 20; ++j)
            std::copy_n(&parts(p, j, -100), kPartClasses, run.TempClassPartEnergy.at(p).at(j).data());
    }
    if (&run == s.wiring.resultTables.get())
        s.wiring.partEnergyStale = false;
}

// The lowest and the highest of the classes lo..hi (-100..101) in which any of rows 1..20 of any day part
// holds a bit that is not 0 (a -0 too): walked from either end only as far as the first such class, a block
// of classes at a time over all the rows.
ClassSpan heldClasses(const ClassPartEnergyTable &parts, int lo, int hi) {
    // The rows lie one after another, day part by day part, the classes of a row together.
    const float *const first = &parts(0, 0, -100);
    const auto row = [first](int p, int j) {
        return first + static_cast<std::size_t>(p * 21 + j) * kPartClasses;
    };
    const auto heldAt = [&row](int i) {
        std::uint32_t bits = 0;
        for (int p = 0; p <= 2; ++p)
            for (int j = 1; j <= 20; ++j)
                bits |= std::bit_cast<std::uint32_t>(row(p, j)[i]);
        return bits != 0;
    };
#if defined(__SSE2__)
    // Bit k: class i + k holds a bit.
    const auto heldIn4 = [&row](int i) {
        __m128i bits = _mm_setzero_si128();
        for (int p = 0; p <= 2; ++p)
            for (int j = 1; j <= 20; ++j)
                bits = _mm_or_si128(bits, _mm_castps_si128(_mm_loadu_ps(row(p, j) + i)));
        return ~_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(bits, _mm_setzero_si128()))) & 0xf;
    };
#endif
    int i = lo + 100;
    const int end = hi + 100 + 1;
    int low = end;
#if defined(__SSE2__)
    for (; i + 4 <= end; i += 4)
        if (const int held = heldIn4(i); held != 0) {
            low = i + std::countr_zero(static_cast<unsigned>(held));
            break;
        }
#endif
    for (; low == end && i < end; ++i)
        if (heldAt(i))
            low = i;
    if (low == end)
        return {};
    int high = low;
    int j = end;
#if defined(__SSE2__)
    for (; j - 4 > low; j -= 4)
        if (const int held = heldIn4(j - 4); held != 0) {
            high = j - 4 + 31 - std::countl_zero(static_cast<unsigned>(held));
            j = low;
            break;
        }
#endif
    for (; j - 1 > low; --j)
        if (heldAt(j - 1)) {
            high = j - 1;
            break;
        }
    return {low - 100, high - 100};
}

void fromResultTables(const RunTableInputs &run, RunContext &ctx) {
    EngineState &s = ctx.state;
    for (int p = 0; p <= 2; ++p) {
        for (int t = -100; t <= 100; ++t)
            s.dayTables.TempClassEnergy[p][t] = run.TempClassEnergy[p][t];
        for (int j = 0; j <= 20; ++j)
            std::copy_n(run.TempClassPartEnergy.at(p).at(j).data(), kPartClasses,
                        &s.heatBalance.TempClassPartEnergy(p, j, -100));
    }
    s.heatBalanceWritten = heldClasses(s.heatBalance.TempClassPartEnergy, -100, 101);
    // Every part is written: nothing of the runs before is left.
    s.heatBalanceStale = false;
}

// What the balance by class changed, taken back from the result tables: the whole-day hours and the rows
// it names, over the classes it walked; held is what the parts held before.
void fromBalancedParts(const RunTableInputs &run, const BalancedClassParts &changed, ClassSpan held,
                       RunContext &ctx) {
    EngineState &s = ctx.state;
    for (int t = -100; t <= 100; ++t)
        s.dayTables.TempClassEnergy[0][t] = run.TempClassEnergy[0][t];
    const int lo = std::max(held.first, -100);
    const int hi = std::min(held.last, 100);
    bool whole = false;
    bool extra = false;
    for (int p = 0; p <= 2; ++p)
        for (int n = 1; n <= 17; ++n) {
            const std::uint32_t bit = 1u << n;
            const float *const from = run.TempClassPartEnergy.at(p).at(n).data();
            float *const to = &s.heatBalance.TempClassPartEnergy(p, n, -100);
            if ((changed.whole[p] & bit) != 0) {
                whole = true;
                std::copy_n(from, 201, to);
            } else if ((changed.scaled[p] & bit) != 0 && lo <= hi) {
                std::copy(from + (lo + 100), from + (hi + 100) + 1, to + (lo + 100));
            }
            if ((changed.extra[p] & bit) != 0) {
                extra = true;
                to[201] = from[201];
            }
        }
    // Outside the classes held only a row scaled whole or class 101 can have changed.
    const ClassPartEnergyTable &parts = s.heatBalance.TempClassPartEnergy;
    if (whole)
        s.heatBalanceWritten = heldClasses(parts, -100, 101);
    else if (!held.empty() || extra)
        s.heatBalanceWritten = heldClasses(parts, held.empty() ? 101 : held.first, extra ? 101 : held.last);
    else
        s.heatBalanceWritten = {};
}

// Runs a step of the result store on the run's tables.
template <typename F> void withResultTables(RunContext &ctx, ResultContext &rc, F &&step) {
    toResultTables(ctx, rc.run);
    step(rc);
    fromResultTables(rc.run, ctx);
}

} // namespace

SupplyEnergyInputs supplyEnergyInputsOf(const RunContext &ctx) {
    SupplyEnergyInputs in{ctx.in.project};
    in.design = ctx.in.designHeat;
    // A run always works with the simple hot-water model.
    in.hotWater.inUse = false;
    in.ChillerElByDayType = ctx.state.dayTables.CoolingElectricityShare;
    return in;
}

void MonthlySupplyEnergy(ResultStore &store, std::int16_t d, bool split, const SupplyEnergyInputs &in,
                         SupplyEnergyState &state, DiagnosticSink &sink) {
    ResultatClass &year = store.ResultatByMonth(1, 0);
    if (d == 1)
        year.Zero();
    for (int m = 1; m <= 12; ++m) {
        CalcSupplyEnergy(store, d, m, in, state, sink);
        ResultatClass &month = store.ResultatByMonth(d, m);
        if (d != 1)
            month.MultiplyEnergy(kHolidayShare);
        else if (split)
            month.MultiplyEnergy(kWeekdayShare);
        year.AddOne(month);
    }
}

void DayTypeResults(RunContext &ctx, ResultContext *rc, const DayTypeFlowTables &flow) {
    EngineState &s = ctx.state;
    const std::int16_t d = ctx.USERDAY_I;
    const bool split = s.driver.WeekdayHolidaySplit;

    if (split) {
        if (rc != nullptr)
            withResultTables(ctx, *rc, [d](ResultContext &r) {
                if (d == 1)
                    StoreLossEnergies(r);
                else
                    AverageLossEnergies(r);
            });
        if (flow.BbrResult != nullptr)
            WeighComplianceFlows(d, *flow.BbrResult, s.dayTables);
        if (rc != nullptr)
            rc->store.WeekResult().AddResult(rc->store.Resultat(), ctx.in.project.AirWeekdayHolidaySplit, 0,
                                             d, rc->project.DayTypeFactor);
    }
    DayTypeCopies(d, s.coils, flow.UnitBookedEnergy, s.dayTables, flow.UnitBookedUnits);
    if (rc != nullptr)
        MonthlySupplyEnergy(rc->store, d, split, supplyEnergyInputsOf(ctx), s.supplyEnergy, s.diagnostics);
}

void EndOfRunSums(RunContext &ctx, ResultContext *rc) {
    if (rc == nullptr)
        return;
    ResultStore &store = rc->store;
    ResultatClass &R = store.Resultat();
    // The week's figures under the run result's own names: the week's names gain a "*" at every run, and
    // the windows and printouts show the run result's.
    if (ctx.state.driver.WeekdayHolidaySplit)
        R.SetFiguresOf(store.WeekResult().res());
    R.SumEne();
    // The weekday's months hold 5/7 of the weekday and the holiday's 2/7 of the holiday, and the year set
    // of day type 1 their sum: day type 1's months become the week's, so the year's totals add up its
    // months and the months balance against the week's result.
    if (ctx.state.driver.WeekdayHolidaySplit && ctx.state.driver.RunLastDayType == 2)
        for (int m = 1; m <= 12; ++m)
            store.ResultatByMonth(1, m).AddOne(store.ResultatByMonth(2, m));
    // The delivered energies read neither class table of the run: no copy either way.
    ResultContext &r = *rc;
    r.run.USERDAY_I = ctx.USERDAY_I;
    SumDeliveredEnergy(r);
}

void BalanceSteps(RunContext &ctx, ResultContext *rc) {
    if (rc == nullptr)
        return;
    EngineState &s = ctx.state;
    ResultStore &store = rc->store;
    const SupplyBalanceTables tables{s.dayTables.DayTypeHeatTables, s.dayTables.DayTypeHeatTablesV,
                                     s.climate.TempClassMin[0],     s.climate.TempClassMax[0],
                                     s.driver.WeekdayHolidaySplit,  ctx.in.hasSolarCellUnit};
    CalcSupplyEnergyBalance(store.Resultat(), supplyEnergyInputsOf(ctx), tables, s.supplyEnergy,
                            s.diagnostics);
    // Only the balance by class changes the run's tables, and only the rows and classes it names.
    ResultContext &r = *rc;
    toResultTables(ctx, r.run);
    const ClassSpan held = heldClasses(s.heatBalance.TempClassPartEnergy, -100, 101);
    BalanceYear(r);
    BalanceMonths(r);
    const BalancedClassParts changed = BalancePartsByClass(r, held.first, held.last);
    DistributeTransmissionYear(r);
    fromBalancedParts(r.run, changed, held, ctx);
    DistributeTransmissionByFacade(store.Resultat(), rc->project);
    for (int m = 0; m <= 12; ++m)
        DistributeTransmissionByFacade(store.ResultatByMonth(1, m), rc->project);
}

void SumMonthResults(RunContext &ctx, ResultContext *rc) {
    if (rc == nullptr)
        return;
    const std::int16_t d = ctx.USERDAY_I;
    ResultatClass &year = rc->store.ResultatByMonth(d, 0);
    year.Zero();
    for (int m = 1; m <= 12; ++m)
        year.AddOne(rc->store.ResultatByMonth(d, m));
}

} // namespace qel
