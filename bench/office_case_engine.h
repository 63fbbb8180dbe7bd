#pragma once
// The built-in office as the program's case engine calculates it: its project image, the office package
// of measures and more, and the document engine with the services the program gives it (the climate of the
// site, the hot-water classes of the climate, the measures model). Made once, shared by the benchmarks.
#include "analysis/total_analys_class.h"
#include "batch/document_case_engine.h"
#include "engine/run_fixture.h"
#include "hotwater/hot_water_globals.h"
#include "measures/measure_apply.h"

#include <memory>

namespace qelbench {

struct OfficeCases {
    OfficeCases() : fixture(1) {
        using namespace qel;
        document.model = std::make_unique<Project>(*fixture.project);
        *document.GS = *fixture.schedules;
        document.objects->HotWaterData = *fixture.hotWater;
        document.HeatSupply = std::make_unique<heat::Primärenergi>(&fixture.heatLibrary->StdUnit());
        document.HeatSupply->CopyOf(*fixture.heatSupply);
        // The library of the benchmark has no sort names; the unit counts its energy in kWh.
        for (int u = 1; u <= document.HeatSupply->UnitNr; ++u)
            if (heat::PrimärEnergiUnits *unit = document.HeatSupply->Unit(u))
                unit->sort = "kWh";
        document.outside.SolarLoadOn = vb::vbTrue;
        start = imageOf(document.parts());
        analysis = TotalAnalysClass::New();
        const float roof = fixture.project->Qe_Roof(0);
        analysis.Set_Kontor_Nybyggnation(roof);
        // Then the measures of the other packages, up to the 25 an analysis keeps.
        int n = analysis.AntalÅtgärder;
        for (void (TotalAnalysClass::*package)(float) :
             {&TotalAnalysClass::Set_Kontor_Ombyggnad, &TotalAnalysClass::Set_Skola_Nybyggnation,
              &TotalAnalysClass::Set_Flerbostadshus_Nybyggnation}) {
            TotalAnalysClass other = TotalAnalysClass::New();
            (other.*package)(roof);
            for (int i = 1; i <= other.AntalÅtgärder && n < 25; ++i)
                analysis.ÅtgärdAt(++n) = *other.Åtgärd[static_cast<std::size_t>(i)];
        }
        analysis.ÅtgärdAt(n + 1);
        analysis.AntalÅtgärder = static_cast<std::int16_t>(n);
        const auto apply = [this](int n, ProjectParts parts, float solarArea, float elBehov,
                         const std::optional<ZoneLastResult> &) {
            MeasureApplyInputs in;
            in.library = fixture.heatLibrary;
            in.SolarArea = solarArea;
            in.ElBehov = elBehov;
            return ApplyMeasure(analysis, n, parts, in);
        };
        const DocumentCaseServices s{libraries,
                                     [this](const ProjectDocument &) {
                                         return RunClimate{*fixture.climate, fixture.latitude};
                                     },
                                     fixture.texts,
                                     fixture.clock,
                                     RunShowOptions{.ViewStoredHeat = 1, .ResDecimals = 1},
                                     nullptr,
                                     apply,
                                     {},
                                     &hotWaterClimate(hotWaterGlobals())};
        engine = std::make_unique<DocumentCaseEngine>(s);
    }
    qeltest::DefaultProjectRun fixture;
    qel::RunLibraries libraries{*fixture.heatLibrary, fixture.solLast};
    qel::ProjectDocument document;
    qel::WorkingCopy start;
    // The analysis the measures are applied from: the office package (measures 1 to 11) and 14 more.
    qel::TotalAnalysClass analysis;
    std::unique_ptr<qel::DocumentCaseEngine> engine;
};

// Made on first use, kept for every benchmark of the program.
inline OfficeCases &officeCases() {
    static OfficeCases o;
    return o;
}

} // namespace qelbench
