#pragma once
// A run's inputs built from one project: its parts (a project document, or the open project's parts
// wherever they live), the read-only libraries and the climate of the project's site, into a run context
// of the run's own. Documents read beside the open project run this way side by side, one context each,
// in as many threads as there are contexts.
#include "climate/climate_globals.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "engine/supply_energy.h"
#include "heatsupply/heat_run.h"
#include "project/project_document.h"
#include "results/result_store.h"
#include "shading/sol_last_data.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace qel {

// The design heating powers fixed in the design-power window (the per-m² column of the stored groups:
// building and radiator heat, heating coil, heat recovery), which a run's supply balance takes while the
// project says they are fixed by hand.
DesignHeatPowers designHeatPowersOf(const Project &p);

// The libraries every run only reads.
struct RunLibraries {
    const heat::PrimEnergyData &HeatLibrary; // the fuel and heater library
    const SolLastStorageTable &SolLastArray; // solar moving factors (storage class, direction)
};

// The climate of a project's site as a run reads it.
struct RunClimate {
    const ClimateTables &tables;
    float Latitude = 0;             // degrees north
    float Fuktkompensering = 0;     // the humidity compensation factor
    float RadCorrectionDirect = 1;  // a standard site's radiation corrections, taken for a standard site
    float RadCorrectionDiffuse = 1; //
    float ClimateMonthAverage0 = 0; // °C: a user-made climate's average shift, else 0
};
// The climate the program has loaded for the open project.
RunClimate runClimateOf(const ClimateGlobals &c);

// The climates of the sites runs asked for, each read once and then only read, so that runs in several
// threads share them.
class ClimateCache {
public:
    struct Site {
        std::unique_ptr<ClimateTables> tables = std::make_unique<ClimateTables>();
        float Latitude = 0;
        float Fuktkompensering = 0;
        float RadCorrectionDirect = 1;
        float RadCorrectionDiffuse = 1;
    };
    // Reads a site's climate; throws when it cannot.
    using Reader = std::function<Site(std::int32_t siteNr)>;
    explicit ClimateCache(Reader read) : read_(std::move(read)) {}

    RunClimate climateOf(std::int32_t siteNr);

private:
    Reader read_;
    std::mutex mutex_;
    std::map<std::int32_t, Site> sites_;
};

// The sun and horizon data of one project for its heat supply's collectors and solar cells, read when
// asked, so an estimate after a run sees the same sun as the run did.
class RunSunData final : public heat::SolarDataSource {
public:
    RunSunData(const EngineState &engine, ProjectParts parts, const RunClimate &climate,
               const SolLastStorageTable &SolLastArray)
        : engine_(engine), parts_(parts), climate_(climate), SolLastArray_(SolLastArray) {}

    float CalcSunAngleFactor(int direction, int radiation, float outdoorTemp) const override;
    std::int16_t windowHorizonActual() const override;
    float ShadingFactors(heat::HorizonSource source, int radiationType, int direction,
                         int yearPeriod) const override;
    // The window horizon's season limits: the day temperatures below which 20 % and 80 % of the hours lie.
    float lowControlTemp() const override { return engine_.climate.SolSkParA[1]; }
    float highControlTemp() const override { return engine_.climate.SolSkParB[1]; }

private:
    const EngineState &engine_;
    ProjectParts parts_;
    RunClimate climate_;
    const SolLastStorageTable &SolLastArray_;
};

// How the program shows results, which every run of it books by: the gains of the class table as they
// are (1) or less the stored heat, and the decimals of the result tables. The program gives one pair to
// all its runs, so a project gives the same figures however it is calculated.
struct RunShowOptions {
    std::int16_t ViewStoredHeat;
    std::int16_t ResDecimals;
    bool operator==(const RunShowOptions &) const = default;
};

// Where a run of a project writes besides its engine state.
struct RunTargets {
    SolarDayShareTableArray &dayShares; // the run's copy of the project's solar day shares
    ResultStore *results;               // nullptr: no result store
    heat::HeatRun &heat;
    const heat::SolarDataSource *sun;
    RunShowOptions show;
};

// The inputs of one run of the project's parts. The run writes the parts' envelope summary and hot-water
// model, and the targets.
RunInputs runInputsOf(ProjectParts parts, const RunLibraries &libraries, const RunClimate &climate,
                      const RunTargets &targets);

// One run context of a document: everything its runs write, its own.
struct DocumentRunContext {
    DocumentRunContext(ProjectDocument &document, const RunLibraries &libraries, const RunClimate &climate,
                       RunShowOptions show, const UserTexts &texts, Prompt &messages);
    DocumentRunContext(const DocumentRunContext &) = delete;
    DocumentRunContext &operator=(const DocumentRunContext &) = delete;

    RunInputs inputs() { return runInputsOf(document.parts(), libraries, climate, targets()); }
    RunTargets targets() { return {dayShares, &results, heat, &sun, show}; }

    ProjectDocument &document;
    const RunLibraries libraries;
    const RunClimate climate;
    const RunShowOptions show;
    EngineState engine;
    ResultStore results;
    heat::HeatRun heat;
    SolarDayShareTableArray dayShares{};
    RunSunData sun;
};

} // namespace qel
