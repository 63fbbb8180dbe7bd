#pragma once
// The hot-water area's program-wide values: the climate's class tables the model reads, and the hand-over
// to a calculation run that both hot-water dialogs use when they are accepted. The project's hot-water
// model HotWaterData is read and saved with the project and lives with its other records.
#include "common/program_services.h"
#include "common/services.h"
#include "hotwater/hot_water_class.h"
#include "hotwater/hot_water_host.h"

#include <memory>
#include <string>

namespace qel {

struct Project;

struct HotWaterGlobals {
    HotWaterGlobals();

    // The outdoor-temperature classes the model reads. The run's climate step fills them with its own
    // hours and sets climateFromRun; until then they are made afresh from the climate in use whenever
    // they are asked for (hotWaterClimate).
    HotWaterClimateTables climate;
    bool climateFromRun = false;
    // The command or dialog that starts the next run ("Varmvatten", "Varmvatten II").
    std::string CalcStartedFrom;
    // The run and the weekday-to-holiday copies, as the rest of the program makes them; start-up installs
    // the program's.
    std::shared_ptr<HotWaterHost> host;
};

HotWaterGlobals &hotWaterGlobals();
// The open project's hot-water model, HotWaterData of the project's records.
HotWater_Class &projectHotWater();

// The class tables the model reads: the run's, or those of the outdoor air of the climate in use (made
// afresh into g.climate from g's host).
const HotWaterClimateTables &hotWaterClimate(HotWaterGlobals &g);

// What the model reads of the open project and the last run, with the user's decimal sign.
HotWaterSurroundings hotWaterSurroundings();
// The same of the project p (the one being read, which need not be the open one yet): the climate's
// classes given (none: no run has filled them), the decimal sign and the notes' language of the services.
HotWaterSurroundings hotWaterSurroundings(const Project &p, const HotWaterClimateTables *climate,
                                          const Services &services);
// The simple model's values that the conversion of a project older than 201201 takes.
OldHotWaterInputs oldHotWaterInputs(const Project &p);

// The project reader's call at the hot-water position of the body: reads the record of a file of the
// given version into model and calculates it with p's floor area and building and the climate's classes,
// so a loaded model carries its tables. p must already hold what the conversion of the oldest files takes
// (the simple model's values, the floor area and the building records). Values that are not finite are
// listed in rejected.
void LoadProjectHotWater(HotWater_Class &model, plat::BinaryReader &in, float fileVersion, const Project &p,
                         const HotWaterClimateTables *climate, const Services &services,
                         RejectedValues *rejected = nullptr);

// CalcStartedFrom := startedFrom, then one run with the solar gains recomputed and the heat supply.
// Start-up, which holds the run, defines this.
void RunHotWaterCalculation(const std::string &startedFrom);

} // namespace qel
