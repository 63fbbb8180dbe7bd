// The supply of a class runs once per outdoor-temperature class in every run: it must not allocate.
#include "heat_test_support.h"
#include "heatsupply/primar_energi.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// The replaced operators below share this count. It is atomic so that an allocation on another
// thread cannot lose an increment.
std::atomic<long> allocations{0};
}

// Replacing the global operator counts what make_unique, strings and containers with the default
// allocator take. A size of 0 becomes malloc(1), since malloc(0) may return null while operator
// new must return a non-null pointer.
void *operator new(std::size_t size) {
    ++allocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Memory now comes from malloc, so both the plain and the sized delete must hand it to free.
void operator delete(void *p) noexcept {
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept {
    std::free(p);
}

using namespace qel::heat;

TEST(RunSide, AYearOfClassesAllocatesNothing) {
    heattest::FixedSun sun;
    sun.value[kSouth][kDirect] = 400;
    sun.value[kHorizontal][kDiffuse] = 100;
    auto run = heattest::plainRun();
    run->in.solar = &sun;
    Primärenergi supply;
    supply.UnitNr = 3;
    auto collector = std::make_unique<PrimärEnergiUnits>();
    collector->Heater_TypeNr = 3;
    collector->SolarOptimation = 1.0f;
    collector->OutdoorTempMin = -50;
    auto pump = std::make_unique<PrimärEnergiUnits>();
    pump->Heater_TypeNr = 2;
    pump->Limited = 1, pump->LimitedPower = 3, pump->Efficiency = 1, pump->Energy = 1;
    pump->COPBrineLowHeatCircLow = pump->COPBrineHighHeatCircLow = 4;
    pump->COPBrineLowHeatCircHigh = pump->COPBrineHighHeatCircHigh = 3;
    pump->HeatCircLow = 30, pump->HeatCircHigh = 60, pump->HeatCircHighLimit = 70, pump->BrineHighLimit = 30;
    pump->BrineLowLimit = -30, pump->OutdoorTempMin = -50, pump->OutdoorTempMax = 50;
    pump->LimetedSourcePower = 1, pump->LimetedSourcePowerValue_v = 1, pump->LimetedSourcePowerValue_s = 2;
    auto cells = std::make_unique<PrimärEnergiUnits>();
    cells->Heater_Nr = 14;
    supply.Unit(1, std::move(collector));
    supply.Unit(2, std::move(pump));
    supply.Unit(3, std::move(cells));
    supply.ClearEnergy(*run, nullptr);

    // Taken after units, run and ClearEnergy are set up, so that only the loop and SumEnergy are
    // measured.
    const long before = allocations.load();
    float rest = 0;
    // 201 classes, one per half degree from -50 to 50 °C, which matches the outdoor limits given
    // to the units.
    for (int c = -100; c <= 100; ++c) {
        PowerTable need;
        // The need grows with class and circuit: 2.0 at class -100, and 2 + 0.01 × 200 × 3 = 8.0
        // for circuit 3 at class 100.
        for (int p = 1; p <= 2; ++p)
            for (int k = 1; k <= 3; ++k)
                need(p, k) = 2.0f + 0.01f * static_cast<float>(c + 100) * static_cast<float>(k);
        supply.AddEnergy(*run, need, c, rest);
    }
    supply.SumEnergy();
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_GT(supply.Energy(0, 0, 2, 2), 0.0f); // the pump did work
}
