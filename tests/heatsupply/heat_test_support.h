#pragma once
// Small fixtures of the heat-supply tests: a run whose classes have plain temperatures and hours, sun data
// that give one value per direction and radiation kind, and the library that ships with the program.
#include "heatsupply/heat_run.h"
#include "heatsupply/prim_energy_data.h"
#include "platform/folders.h"

#include <filesystem>
#include <memory>
#include <string>

namespace heattest {

// Class c stands for c / 2 °C in both day parts; 10 hours by day and 14 by night in every class; the
// whole class energy in January.
inline std::unique_ptr<qel::heat::HeatRun> plainRun() {
    auto run = std::make_unique<qel::heat::HeatRun>();
    for (int c = -100; c <= 100; ++c) {
        for (int p = 0; p <= 2; ++p)
            run->in.TempOfClass(p, c) = static_cast<float>(c) / 2.0f;
        run->in.TempClassEnergy(1, c) = 10.0f;
        run->in.TempClassEnergy(2, c) = 14.0f;
        run->in.MonthClassHours(1, c) = 10.0f;
        run->in.MonthClassHours(2, c) = 14.0f;
        run->in.ClimateFileTable(1, c) = 1.0f;
    }
    for (int m = 0; m <= 12; ++m)
        run->in.MonthRunFactor(0, m) = 1.0f;
    return run;
}

// Irradiance value[direction][kind] whatever the temperature; horizon factors fixed per source.
class FixedSun : public qel::heat::SolarDataSource {
public:
    float value[5][3] = {};
    std::int16_t actual = 0;
    float windowFactor = 1.0f, collectorFactor = 1.0f;
    float CalcSunAngleFactor(int direction, int radiation, float) const override {
        return value[direction][radiation];
    }
    std::int16_t windowHorizonActual() const override { return actual; }
    float ShadingFactors(qel::heat::HorizonSource source, int, int, int) const override {
        return source == qel::heat::HorizonSource::Windows ? windowFactor : collectorFactor;
    }
    float lowControlTemp() const override { return 0.0f; }
    float highControlTemp() const override { return 10.0f; }
};

inline std::filesystem::path shippedLibrary(const std::string &language = "English") {
    // The build copies data/ beside the binaries, where the program looks for it.
    return plat::folders::dataFolder() / "HeatPlants" / ("Data [" + language + "].QELHPData");
}

} // namespace heattest
