#pragma once
// Everything one project file holds: the project model, the records other areas keep in the file, the
// schedule group, the heat supply and the project's values of other areas. A read builds a ProjectDocument
// and hands it over only when the whole file was read. The open project is one of them: the program's
// accessors of these values reach its members, so its parts are always the project as the user sees it.
#include "analysis/total_analys_class.h"
#include "climate/climate_globals.h"
#include "construction/qel_arch_file.h"
#include "construction/um_class.h"
#include "heatsupply/primar_energi.h"
#include "hotwater/hot_water_class.h"
#include "loads/shema_grupp.h"
#include "project/external_building_part.h"
#include "project/project_model.h"
#include "results/stored_result_columns.h"
#include "shading/shading_factor.h"
#include "shading/sol_last_data.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace qel {

// The project's records of other areas.
struct ProjectObjects {
    HotWater_Class HotWaterData;
    UmClass UmData;
    ExternalBuildingPart ControlledAreas;
    ShadingFactor ShadingWindow;
    ShadingFactor ShadingCollector;
    TotalAnalysClass CurrentTotalAnalys;
    QELArchFile ArchFile;
    StoredResultColumns res; // the results window's stored columns
};

// The project's values that other areas show and edit: the climate choices (ClimateGlobals), the settings
// object's project values (popt), the file version and the solar loads' day shares (SolLastData). For the
// open project the areas' accessors reach these members of its document. The last four come from the
// program when the parts are handed out (see ProgramValues): the loaded climate's site and name, which
// the file records, and the program-wide decimal sign and day type the file routines work with.
struct ProjectOutside : ProjectClimateChoice {
    // the settings object (popt)
    std::array<std::int16_t, 6> Partdesk{};
    std::int16_t StaplesPropNrOfCol = 0;
    // the version of the file the project was read from or last saved to
    std::int32_t FileVersion = 0;
    // the solar loads' day shares (SolLastData); a file older than the table leaves them as they are
    SolLastDayShareTable SolLastDayShare;
    // the project climate's site number and name (ProjectClimate)
    std::int32_t ClimateSiteNr = 0;
    std::string ClimateName;
    std::string SDECIMAL = "."; // the machine's decimal sign
    // the current day type (SettingsGlobals); the file routines read it, never store it
    std::int16_t USERDAY_I = 1;
    bool operator==(const ProjectOutside &) const = default;
};

// The values a project's file routines take from the program rather than from the project.
class ProgramValues {
public:
    virtual ~ProgramValues() = default;
    // Puts the loaded climate's site number and name, the machine's decimal sign and the current day type
    // into x.
    virtual void fill(ProjectOutside &x) const = 0;
};

// References to the parts of one project, wherever they live.
struct ProjectParts {
    Project &p;
    ProjectObjects &o;
    ShemaGrupp &GS;
    heat::Primärenergi &HeatSupply;
    ProjectOutside &x;
};

// A project: the program's open one, a read's result, or a project held beside the open one.
struct ProjectDocument {
    ProjectDocument();
    // A document of the parts given (made as copies of another's, so nothing is made twice).
    ProjectDocument(std::unique_ptr<Project> model, std::unique_ptr<ProjectObjects> objects,
                    std::shared_ptr<ShemaGrupp> GS, std::unique_ptr<heat::Primärenergi> HeatSupply,
                    const ProjectOutside &outside);
    ~ProjectDocument();
    ProjectDocument(const ProjectDocument &) = delete;
    ProjectDocument &operator=(const ProjectDocument &) = delete;

    std::unique_ptr<Project> model;
    std::unique_ptr<ProjectObjects> objects;
    std::shared_ptr<ShemaGrupp> GS;
    std::unique_ptr<heat::Primärenergi> HeatSupply;
    ProjectOutside outside;
    // The program's values, for the program's open project; nullptr for any other.
    const ProgramValues *program = nullptr;

    ProjectParts parts() {
        if (program)
            program->fill(outside);
        return {*model, *objects, *GS, *HeatSupply, outside};
    }
};

} // namespace qel
