/*
 * Gathers a project's parts, the libraries and a site's climate into the RunInputs of one run.
 * Many inputs are pointers into the parts and targets, which must therefore outlive the run.
 * runInputsOf also writes: it fills the run's own day-share table and connects the heat supply to
 * its sun source. RunSunData later answers that supply from the current engine state, while
 * ClimateCache lets runs in several threads share one loaded climate per site.
 */
#include "engine/document_run.h"

#include "climate/climate_class.h"
#include "climate/sveby16_data.h"
#include "engine/solar_gains.h"
#include "heatsupply/primar_energi.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace qel {

namespace {
// The fuel and heater library's number of the solar-cell heater.
constexpr std::int16_t kSolarCellHeater = 14;
} // namespace

DesignHeatPowers designHeatPowersOf(const Project &p) {
    DesignHeatPowers d;
    for (int i = 0; i <= 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // One stored power serves as both the building's and the radiators' heat.
        d.BuildingHeat[k] = d.HeatRad[k] = p.DimEffValues3(i);
        d.HeatBatt[k] = p.DimEffValues4(i);
        d.HeatHX[k] = p.DimEffValues5(i);
    }
    return d;
}

RunClimate runClimateOf(const ClimateGlobals &c) {
    // The tables are referred to, not copied, so c must outlive the result. With no project
    // climate, latitude and humidity compensation stay 0 and both corrections stay 1.
    RunClimate r{.tables = c};
    if (c.ProjectClimate) {
        r.Latitude = c.ProjectClimate->Latitude;
        r.Fuktkompensering = c.ProjectClimate->Fuktkompensering;
        // Only a standard site corrects the radiation of its reference climate.
        if (c.SvebySiteNr > 0) {
            r.RadCorrectionDirect = c.ProjectClimate->D().RadCorrection(1);
            r.RadCorrectionDiffuse = c.ProjectClimate->D().RadCorrection(2);
        }
    }
    r.ClimateMonthAverage0 = c.ClimateMonthAverage[0];
    return r;
}

RunClimate ClimateCache::climateOf(std::int32_t siteNr) {
    // Held during the read as well, so two threads asking for the same new site read it once,
    // while requests for other sites wait. If the reader throws, nothing is stored and the next
    // request reads again.
    std::lock_guard<std::mutex> lock(mutex_);
    auto at = sites_.find(siteNr);
    if (at == sites_.end())
        at = sites_.emplace(siteNr, read_(siteNr)).first;
    // Entries are never erased and a map does not move them when it grows, so the tables reference
    // handed out stays valid as long as the cache lives.
    const Site &s = at->second;
    return {.tables = *s.tables,
            .Latitude = s.Latitude,
            .Fuktkompensering = s.Fuktkompensering,
            .RadCorrectionDirect = s.RadCorrectionDirect,
            .RadCorrectionDiffuse = s.RadCorrectionDiffuse};
}

float RunSunData::CalcSunAngleFactor(int direction, int radiation, float outdoorTemp) const {
    const ClimateStepState &run = engine_.climate;
    // Built anew at each call, because the storage class and the middle temperature come from the
    // engine's climate step and change with it.
    const SunCurve curve{
        climate_.tables.SunTable, parts_.p.SunTableChoice,  climate_.ClimateMonthAverage0, SolLastArray_,
        run.SolarStorageClass,    run.ClimateTempRange.Mid, parts_.x.SolarLoadOn};
    return qel::CalcSunAngleFactor(curve, direction, radiation, outdoorTemp);
}

std::int16_t RunSunData::windowHorizonActual() const {
    return parts_.o.ShadingWindow.Actual;
}

float RunSunData::ShadingFactors(heat::HorizonSource source, int radiationType, int direction,
                                 int yearPeriod) const {
    ShadingFactor &horizon =
        source == heat::HorizonSource::Windows ? parts_.o.ShadingWindow : parts_.o.ShadingCollector;
    return horizon.ShadingFactors(radiationType, direction, yearPeriod);
}

RunInputs runInputsOf(ProjectParts parts, const RunLibraries &libraries, const RunClimate &climate,
                      const RunTargets &targets) {
    const SolLastDayShareTable &shares = parts.x.SolLastDayShare;
    // Copies 2 * 6 * 2 * 4 * 10 = 960 cells, so the run reads its own table and not the project's.
    // Kinds and seasons count from 1, the other indices from 0.
    for (int kind = 1; kind <= 2; ++kind)
        for (int dir = 0; dir <= 5; ++dir)
            for (int season = 1; season <= 2; ++season)
                for (int cls = 0; cls <= 3; ++cls)
                    for (int col = 0; col <= 9; ++col)
                        targets.dayShares(kind, dir, season, cls, col) =
                            shares.at(kind, dir, season, cls, col);

    Project &p = parts.p;
    ProjectObjects &objects = parts.o;
    RunInputs in{.project = p,
                 .climate = climate.tables,
                 .SolLastArray = libraries.SolLastArray,
                 .SolarDayShareTable = targets.dayShares,
                 .UmData = objects.UmData};
    in.HotWaterData = &objects.HotWaterData;
    in.Resultat = targets.results ? &targets.results->Resultat() : nullptr;
    in.Results = targets.results;
    in.Latitude = climate.Latitude;
    in.Fuktkompensering = climate.Fuktkompensering;
    // The project's own site number decides here, not the climate's; without a standard site the
    // corrections keep the defaults of RunInputs.
    if (parts.x.SvebySiteNr > 0) {
        in.RadCorrectionDirect = climate.RadCorrectionDirect;
        in.RadCorrectionDiffuse = climate.RadCorrectionDiffuse;
    }
    in.SvebySiteNr = parts.x.SvebySiteNr;
    in.SolarLoadOn = parts.x.SolarLoadOn;
    in.ClimateMonthAverage0 = climate.ClimateMonthAverage0;
    in.horizon = windowHorizonOf(objects.ShadingWindow);
    // A product beyond a Single's range stays infinite here, for the run's check to refuse by name.
    const double controlledUA =
        static_cast<double>(objects.ControlledAreas.Area[6]) * objects.ControlledAreas.Uval[6];
    in.ControlledArea = objects.ControlledAreas.Area[6];
    in.ControlledUval = objects.ControlledAreas.Uval[6];
    // Casting a double outside float's range is undefined, so infinity is set by hand with the
    // product's sign: 1e30 * 1e10 = 1e40 exceeds FLT_MAX and becomes plus infinity.
    in.ControlledAreaUA = std::fabs(controlledUA) <= FLT_MAX
                              ? static_cast<float>(controlledUA)
                              : (controlledUA > 0 ? 1 : -1) * std::numeric_limits<float>::infinity();
    heat::Primärenergi &supply = parts.HeatSupply;
    // Units count from 1 and a null unit is skipped, so the list holds one entry per unit found
    // and its positions need not match unit numbers.
    for (int u = 1; u <= supply.NrOfUnits; ++u)
        if (const heat::PrimärEnergiUnits *unit = supply.Unit(u)) {
            in.unitHorizonUse.push_back(unit->UseHorisont);
            in.hasSolarCellUnit = in.hasSolarCellUnit || unit->Heater_Nr == kSolarCellHeater;
        }
    in.collectorHorizonEditData = objects.ShadingCollector.EditData;
    in.designHeat = designHeatPowersOf(p);
    in.Schedules = &parts.GS;
    in.HeatSupply = &supply;
    in.HeatRun = &targets.heat;
    // Must be set before the run, since the supply's collectors and solar cells get their sun
    // through this pointer.
    targets.heat.in.solar = targets.sun;
    in.HeatLibrary = &libraries.HeatLibrary;
    in.resultOptions.FreeSolar = p.FreeSolar;
    in.resultOptions.FreePerson = p.FreePerson;
    in.resultOptions.ViewStoredHeat = targets.show.ViewStoredHeat;
    in.resultOptions.ResDecimals = targets.show.ResDecimals;
    return in;
}

// The sun source keeps a reference to this object's own engine, which is why engine is declared
// before sun and why the context cannot be copied. The parts are taken once, here.
DocumentRunContext::DocumentRunContext(ProjectDocument &document, const RunLibraries &libraries,
                                       const RunClimate &climate, RunShowOptions show, const UserTexts &texts,
                                       Prompt &messages)
    : document(document), libraries(libraries), climate(climate), show(show), results(texts, messages),
      sun(engine, document.parts(), climate, libraries.SolLastArray) {}

} // namespace qel
