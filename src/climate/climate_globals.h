#pragma once
// The climate data of the running program: the climate tables of the climate in use, the project
// climate, the chosen-climate variables that the site dialogs and the climate reading share, and the
// calculation's working climate. One instance lives in the program state.
#include "climate/climate_class.h"
#include "climate/climate_tables.h"
#include "climate/working_climate.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace qel {

class ClimateHost;

// The standard-site data dialog's settings as a new project leaves them: 0-5 the shares (%), 6 the type,
// 7 base, 8 upper and 9 lower limit (°C), 10-15 the temperatures (°C), 16 the input mode, 17 the part of
// the year. A new project resets slots 0 to 17 only.
inline constexpr std::array<float, 21> kSvebyInfoDefaults{0.4f, 1,  2, 98,  99,  99.6f, 0, 20, 17, -99, 25,
                                                          20,   15, 0, -10, -20, 0,     0, 0,  0,  0};
inline constexpr int kSvebyInfoReset = 18;

// The open project's climate choices. The project file holds them, so the open project's document keeps
// them and the climate globals reach them there.
struct ProjectClimateChoice {
    // The site that the site dialogs choose and the climate reading reads.
    std::int32_t ChosenSiteNr = 0;
    std::int16_t SvebySiteNr = 0; // site of the 2016 set, 1..NrOfSite; 0 = none
    std::string SvebySiteName;
    std::int16_t SolarLoadOn = 0; // True (-1) after every successful reading
    std::int16_t BbrVersion = 0;  // building-regulation editions; 0 = none
    bool operator==(const ProjectClimateChoice &) const = default;
};

struct ClimateGlobals : ClimateTables {
    // project: the open project's choices, which its document holds; without one they are kept here.
    explicit ClimateGlobals(ProjectClimateChoice *project = nullptr)
        : choice_(project ? *project : own_), ChosenSiteNr(choice_.ChosenSiteNr),
          SvebySiteNr(choice_.SvebySiteNr), SvebySiteName(choice_.SvebySiteName),
          SolarLoadOn(choice_.SolarLoadOn), BbrVersion(choice_.BbrVersion) {}
    ClimateGlobals(const ClimateGlobals &) = delete;
    ClimateGlobals &operator=(const ClimateGlobals &) = delete;

private:
    ProjectClimateChoice own_;
    ProjectClimateChoice &choice_;

public:
    // What the climate code reaches of the rest of the program. Declared before the project climate,
    // which keeps a reference to it, so it ends after it.

    // The project's climate; created at start-up by NewProjectClimate.
    std::unique_ptr<ClimateClass> ProjectClimate;

    // The climate that the site dialogs choose and the climate reading reads.
    std::int32_t &ChosenSiteNr;
    std::string ChosenClimateFile;
    std::string ChosenClimateFileFull;
    std::string ChosenSiteName;
    std::int16_t &SvebySiteNr;
    std::string &SvebySiteName;
    // Kept for the program run, not in the project file; a new project resets them.
    std::array<float, 21> SvebyInfoSettings = kSvebyInfoDefaults;

    vb::OffsetArray<float, 0, 10> ClimateMonthAverage{}; // °C, cleared at every reading
    std::int16_t &SolarLoadOn;
    std::int16_t &BbrVersion;
    std::int16_t Bbr2006Version = 0;

    AverageYearFactorTable AverageYearFactor{};

    // The missing hourly files of the 2016 set are reported once per run.
    bool svebyMissingReported = false;
    // The last climate file refused while the program starts: the start builds its project more than once,
    // and the same refusal is told only the first time.
    std::string refusalToldAtStart;
};

// Replaces the project climate by a fresh one (with a fresh site catalogue). Sites of the 2016 set
// without an hourly file are reported once per run, in one message, and stay unavailable.
void NewProjectClimate(ClimateGlobals &g, ClimateHost &host);

// The climate globals of the installed program state.
ClimateGlobals &climate();
// The climate area's view of the running program (start-up's host), which the project climate keeps.
ClimateHost &climateHost();

} // namespace qel
