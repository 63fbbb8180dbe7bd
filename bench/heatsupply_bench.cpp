// The heat supply of one run: every outdoor-temperature class of a year offered to three units (a
// source-limited ground-source heat pump, a solar collector for hot water and district heating), with
// the run's clearing before and its closing after.
#include "heatsupply/heat_run.h"
#include "heatsupply/primar_energi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace qel::heat;

namespace {

class Sun : public SolarDataSource {
public:
    // The season factor rises in a straight line from 0 at -10 °C to 1 at 20 °C, and the clamp
    // holds it there outside that range. At 5 °C it is 0.5, so direct radiation gives 150 and
    // diffuse 40, while a north direction gets 30 % of that, 45 and 12.
    float CalcSunAngleFactor(int direction, int radiation, float outdoorTemp) const override {
        const float season = std::clamp((outdoorTemp + 10.0f) / 30.0f, 0.0f, 1.0f);
        return (radiation == kDirect ? 300.0f : 80.0f) * season * (direction == kNorth ? 0.3f : 1.0f);
    }
    std::int16_t windowHorizonActual() const override { return 1; }
    float ShadingFactors(HorizonSource, int, int, int) const override { return 0.9f; }
    float lowControlTemp() const override { return 5.0f; }
    float highControlTemp() const override { return 15.0f; }
};

struct Year {
    Sun sun;
    std::unique_ptr<HeatRun> run = std::make_unique<HeatRun>();
    Primärenergi supply;

    Year() {
        // A class is half a degree wide, so -100 to 100 covers -50 to 50 °C in 201 classes.
        // calculate() walks the same range and turns c into degrees in the same way; the two loops
        // must change together.
        for (int c = -100; c <= 100; ++c) {
            // Period 1 is one degree warmer than periods 0 and 2: class 20 is 11 °C there and 10
            // °C in the others.
            for (int p = 0; p <= 2; ++p)
                run->in.TempOfClass(p, c) = c / 2.0f + (p == 1 ? 1.0f : 0.0f);
            // Classes from -20 to 25 °C get 60 hours and the rarer ones outside get 2. The hours
            // are then split 10 to 14 over the two periods, so 60 becomes 25 and 35.
            const float hours = c >= -40 && c <= 50 ? 60.0f : 2.0f;
            run->in.TempClassEnergy(1, c) = hours * 10.0f / 24.0f;
            run->in.TempClassEnergy(2, c) = hours * 14.0f / 24.0f;
            run->in.MonthClassHours(1, c) = run->in.TempClassEnergy(1, c);
            run->in.MonthClassHours(2, c) = run->in.TempClassEnergy(2, c);
            // Each month takes a twelfth of every class, so the shares of a class add up to 1 over
            // the year.
            for (int m = 1; m <= 12; ++m)
                run->in.ClimateFileTable(m, c) = 1.0f / 12.0f;
        }
        for (int m = 0; m <= 12; ++m)
            run->in.MonthRunFactor(0, m) = 1.0f;
        // A plain pointer to this object's own member: a Year must stay where it was constructed,
        // since moving it would leave the run pointing at the old Sun.
        run->in.solar = &sun;

        supply.UnitNr = supply.NrOfUnits = 3;
        auto pump = std::make_unique<PrimärEnergiUnits>();
        pump->Heater_TypeNr = 2;
        pump->Efficiency = 1, pump->Energy = 1;
        pump->Limited = 1, pump->LimitedPower = 6, pump->LimitedPowerType = 1, pump->LimitedPowerTypeData = 3;
        pump->BrineLow = 0, pump->BrineHigh = 10, pump->HeatCircLow = 35, pump->HeatCircHigh = 55;
        pump->COPBrineLowHeatCircLow = 4.3f, pump->COPBrineHighHeatCircLow = 5.5f;
        pump->COPBrineLowHeatCircHigh = 3.2f, pump->COPBrineHighHeatCircHigh = 3.7f;
        pump->BrineLowLimit = -10, pump->BrineHighLimit = 20, pump->HeatCircLowLimit = 20,
        pump->HeatCircHighLimit = 65;
        pump->OutdoorTempMin = -50, pump->OutdoorTempMax = 50, pump->OutdoorTempLow = -20,
        pump->OutdoorTempHigh = 20;
        pump->SysTempBrineLow = -3, pump->SysTempBrineHigh = 5;
        for (int k = 1; k <= 3; ++k) {
            pump->SysTempHeatCircLow(k, k == 3 ? 55.0f : 55.0f);
            // Only k 3 keeps 55 at both ends; k 1 and 2 go down to 25 here.
            pump->SysTempHeatCircHigh(k, k == 3 ? 55.0f : 25.0f);
        }
        pump->LimetedSourcePower = 1, pump->LimetedSourcePowerValue_v = 3,
        pump->LimetedSourcePowerValue_s = 5;
        auto collector = std::make_unique<PrimärEnergiUnits>();
        collector->Heater_TypeNr = 3;
        collector->SolarOptimation = 1.0f;
        collector->SolarArea = 10, collector->SolarEfficiencyDiffuse = 0.7f,
        collector->SolarEfficiencyDirect = 0.75f;
        collector->SolarUValue = 3.8f, collector->SolarMediaTemp = 40, collector->SolarMediaMass = 20;
        collector->OutdoorTempMin = -20, collector->UseHorisont = 1;
        collector->DoRad = collector->DoVent = 0;
        auto district = std::make_unique<PrimärEnergiUnits>();
        district->Efficiency = 0.98f, district->Energy = 1;
        // The numbers 1 to 3 set the place of each unit, not the order they were built in above.
        // The pointers are empty once moved from, so every setting has to be made before this
        // point.
        supply.Unit(1, std::move(collector));
        supply.Unit(2, std::move(pump));
        supply.Unit(3, std::move(district));
    }

    // One Year serves all iterations, so the clearing must come before the first class and
    // SumEnergy after the last.
    void calculate() {
        supply.ClearEnergy(*run, nullptr);
        for (int c = -100; c <= 100; ++c) {
            const float t = c / 2.0f;
            PowerTable need;
            for (int p = 1; p <= 2; ++p) {
                // The first two needs fall with the outdoor temperature and stop at 17 and 12 °C,
                // where max keeps them from going negative. At 0 °C they are 4.25 and 0.6.
                need(p, 1) = std::max(0.0f, (17.0f - t) * 0.25f);
                need(p, 2) = std::max(0.0f, (12.0f - t) * 0.05f);
                // The third need does not depend on the temperature, so even the warmest classes
                // ask the units for something.
                need(p, 3) = p == 1 ? 0.8f : 0.3f;
            }
            float rest = 0;
            supply.AddEnergy(*run, need, c, rest);
            benchmark::DoNotOptimize(rest);
        }
        supply.SumEnergy();
    }
};

void BM_HeatSupplyYear(benchmark::State &state) {
    // Built outside the loop, so the set-up is not part of the measured time.
    Year year;
    for (auto _ : state) {
        year.calculate();
        benchmark::DoNotOptimize(year.supply.Energy(0, 0, 2, 3));
    }
    state.SetItemsProcessed(state.iterations() * 201);
    state.SetLabel("201 classes x 3 units");
}
BENCHMARK(BM_HeatSupplyYear)->Unit(benchmark::kMicrosecond);

} // namespace
