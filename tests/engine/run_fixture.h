#pragma once
// A whole run of a built-in project on a climate file of the build, with the engine's standard steps:
// the project, its schedule group and hot-water object as a program state of its own builds them, the
// climate and solar tables, a result store, and the RunInputs and RunOptions of a run.
#include "climate/climate_class.h"
#include "climate/climate_file_reader.h"
#include "climate/climate_globals.h"
#include "climate/climate_host.h"
#include "climate/sveby16_climate.h"
#include "construction/um_class.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "engine/standard_run_steps.h"
#include "platform/binary_io.h"
#include "project/default_projects.h"
#include "project/project_file_host.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "settings/program_settings.h"
#include "shading/sol_last_data.h"
#include "startup/global_objects.h"
#include "startup/heat_supply_state.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace qeltest {

inline std::filesystem::path buildClimateDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data" / "Climate";
}

// The climate tables of a file of the build, with its statistics, and the latitude of its header.
inline std::unique_ptr<qel::ClimateTables> loadBuildClimate(const std::string &name,
                                                            float *latitude = nullptr) {
    auto tables = std::make_unique<qel::ClimateTables>();
    const std::filesystem::path clm = buildClimateDir() / name;
    plat::BinaryReader file = plat::BinaryReader::fromFile(clm);
    const qel::ClimateHeaderRecord header = qel::readClimateHeader(file);
    if (latitude != nullptr)
        *latitude = header.Latitude;
    int stage = 0;
    qel::readClimateBody(file, *tables, stage);
    std::filesystem::path sta = clm;
    sta.replace_extension(".sta");
    qel::ReadStatisticsFile(sta.string(), *tables);
    return tables;
}

class FixedRunClock : public qel::Clock {
public:
    std::chrono::system_clock::time_point now() const override { return t; }
    std::chrono::system_clock::time_point t =
        std::chrono::system_clock::time_point{} + std::chrono::hours(1000);
};

struct NumberedTexts : qel::UserTexts {
    std::string Strings(std::int16_t n) const override { return "<" + std::to_string(n) + ">"; }
};

// Builds the built-in project of the kind (0 generic, 1 office, 2 dwelling, 3 school) in a program state
// of its own and keeps a copy of it for the run; the program state stays alive with the fixture.
class DefaultProjectRun {
public:
    explicit DefaultProjectRun(std::int16_t kind,
                               const std::string &climateFile = "37405 Synthetic default.clm") {
        qel::ClimateGlobals &c = qel::climate();
        if (!c.ProjectClimate)
            c.ProjectClimate = std::make_unique<qel::ClimateClass>(climateHost);
        qel::projectFileGlobals().host = std::make_shared<QuietHost>();
        qel::NewProject(kind);
        project = std::make_unique<qel::Project>(qel::project());
        schedules = qel::popt().GS().tilldela_NyShemagrupp();
        hotWater = &qel::HotWaterData();
        heatSupply = &qel::heat::HeatSupply();
        heatLibrary = &qel::heat::PrimEnergy();

        climate = loadBuildClimate(climateFile, &latitude);
        project->ClimateFileFlag = climate->ClimateFileFlag;
        qel::SolLastDayShareTable dayShare;
        qel::FillSolLastTable(dayShare, solLast);
        for (int kindNo = 1; kindNo <= 2; ++kindNo)
            for (int dir = 0; dir <= 5; ++dir)
                for (int season = 1; season <= 2; ++season)
                    for (int cls = 0; cls <= 3; ++cls)
                        for (int col = 0; col <= 9; ++col)
                            shareTable(kindNo, dir, season, cls, col) =
                                dayShare.at(kindNo, dir, season, cls, col);
        prompt.okBoxesAnswerThemselves();
        options.steps = &qel::standardRunSteps();
    }

    qel::RunInputs inputs() {
        qel::RunInputs in{.project = *project,
                          .climate = *climate,
                          .SolLastArray = solLast,
                          .SolarDayShareTable = shareTable,
                          .UmData = um,
                          .HotWaterData = hotWater,
                          .Resultat = &store.Resultat()};
        in.Latitude = latitude;
        in.SolarLoadOn = solarLoadOn;
        in.Schedules = schedules.get();
        in.Results = &store;
        in.HeatSupply = heatSupply;
        in.HeatRun = &heatRun;
        in.HeatLibrary = heatLibrary;
        in.horizon = horizon;
        return in;
    }

    qel::RunOutcome run() { return qel::RunCalculation(inputs(), *state, options); }

private:
    // The climate area's view of the program, answering from nothing.
    class QuietClimateHost : public qel::ClimateHost {
    public:
        void message(const std::string &, qel::ClimateIcon, const std::string &) override {}
        std::string folderDir(std::string_view) override { return {}; }
        std::string dataRoot() override { return {}; }
        std::optional<std::string> openLibraryFile(std::string_view, const std::string &) override {
            return std::nullopt;
        }
    };
    QuietClimateHost climateHost;

public:
    qel::ScopedProgramState program;
    std::unique_ptr<qel::Project> project;
    std::shared_ptr<qel::ShemaGrupp> schedules;
    qel::HotWater_Class *hotWater = nullptr;
    // The heat supply and its library, this program state's.
    qel::heat::Primärenergi *heatSupply = nullptr;
    const qel::heat::PrimEnergyData *heatLibrary = nullptr;
    std::unique_ptr<qel::ClimateTables> climate;
    float latitude = 0;
    std::int16_t solarLoadOn = vb::vbTrue;
    qel::SolLastStorageTable solLast{};
    qel::SolarDayShareTableArray shareTable{};
    qel::UmClass um;
    qel::WindowHorizon horizon{}; // the window horizon's factors as the run is given them
    qel::heat::HeatRun heatRun;
    NumberedTexts texts;
    ScriptedPrompt prompt;
    qel::ResultStore store{texts, prompt};
    std::unique_ptr<qel::EngineState> state = std::make_unique<qel::EngineState>();
    FixedRunClock clock;
    qel::RunOptions options{clock};

private:
    // The project files' host of a run without windows: no climate file is read for the project.
    class QuietHost : public qel::ProjectFileHost {
    public:
        void message(const std::string &, const std::string &) override {}
        void showMessageUnlessQuiet(const std::string &) override {}
        void warning(const std::string &, const std::string &) override {}
        void readClimateFile(qel::ClimateGlobals &, qel::ClimateHost &, std::int32_t) override {}
    };
};

} // namespace qeltest
