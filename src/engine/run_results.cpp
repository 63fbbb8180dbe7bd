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

// Which classes of rows 1..20 hold anything but 0, every bit of them or-ed over the rows: a block of
// classes at a time over all the rows, so that the block's bits stay in one register.
std::array<std::uint32_t, kPartClasses> heldBits(const ClassPartEnergyTable &parts) {
    std::array<std::uint32_t, kPartClasses> held{};
    // The rows lie one after another, day part by day part, the classes of a row together.
    const float *const first = &parts(0, 0, -100);
    const auto row = [first](int p, int j) { return first + static_cast<std::size_t>(p * 21 + j) * kPartClasses; };
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= held.size(); i += 4) {
        __m128i bits = _mm_setzero_si128();
        for (int p = 0; p <= 2; ++p)
            for (int j = 1; j <= 20; ++j)
                bits = _mm_or_si128(bits, _mm_castps_si128(_mm_loadu_ps(row(p, j) + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(&held[i]), bits);
    }
#endif
    for (; i < held.size(); ++i)
        for (int p = 0; p <= 2; ++p)
            for (int j = 1; j <= 20; ++j)
                held[i] |= std::bit_cast<std::uint32_t>(row(p, j)[i]);
    return held;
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
    const std::array<std::uint32_t, kPartClasses> held = heldBits(s.heatBalance.TempClassPartEnergy);
    ClassSpan written;
    for (std::size_t i = 0; i < held.size(); ++i)
        if (held[i] != 0) {
            written.take(static_cast<int>(i) - 100);
            break;
        }
    for (std::size_t i = held.size(); i-- > 0;)
        if (held[i] != 0) {
            written.take(static_cast<int>(i) - 100);
            break;
        }
    s.heatBalanceWritten = written;
    // Every part is written: nothing of the runs before is left.
    s.heatBalanceStale = false;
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
    if (ctx.state.driver.WeekdayHolidaySplit)
        R.SET_ALL(store.WeekResult().res());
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
    withResultTables(ctx, *rc, [](ResultContext &r) {
        BalanceYear(r);
        BalanceMonths(r);
        BalancePartsByClass(r);
        DistributeTransmissionYear(r);
    });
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
