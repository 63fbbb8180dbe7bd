#pragma once
// Everything one project file holds: the project model, the records other areas keep in the file, the
// schedule group, the heat supply, and the few values that live in other areas' globals. A read builds a
// ProjectDocument and hands it over only when the whole file was read; a save writes from the open
// project's parts.
#include "analysis/total_analys_class.h"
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

// The project's objects of other areas that have no home of their own yet; the open project's set lives
// in ProjectGlobals.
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

// Values of the project that other areas keep in their globals.
struct ProjectOutside {
    // climate (ClimateGlobals)
    std::int32_t ChosenSiteNr = 0;
    std::int16_t SvebySiteNr = 0;
    std::string SvebySiteName;
    std::int16_t SolarLoadOn = 0;
    std::int16_t BbrVersion = 0;
    // the project climate's site number and name (ProjectClimate)
    std::int32_t ClimateSiteNr = 0;
    std::string ClimateName;
    // the settings object (popt)
    std::array<std::int16_t, 6> Partdesk{};
    std::int16_t StaplesPropNrOfCol = 0;
    std::string SDECIMAL = "."; // the machine's decimal sign
    std::int32_t FileVersion = 0;
    // the solar loads' day shares (SolLastData); a file older than the table leaves them as they are
    SolLastDayShareTable SolLastDayShare;
    // the current day type (SettingsGlobals); the file routines read it, never store it
    std::int16_t USERDAY_I = 1;
    bool operator==(const ProjectOutside &) const = default;
};

// References to the parts of one project, wherever they live.
struct ProjectParts {
    Project &p;
    ProjectObjects &o;
    ShemaGrupp &GS;
    heat::Primärenergi &HeatSupply;
    ProjectOutside &x;
};

// A project held apart from the open one: a read's result, or a test's project.
struct ProjectDocument {
    ProjectDocument();
    ~ProjectDocument();
    ProjectDocument(const ProjectDocument &) = delete;
    ProjectDocument &operator=(const ProjectDocument &) = delete;

    std::unique_ptr<Project> model;
    std::unique_ptr<ProjectObjects> objects;
    std::shared_ptr<ShemaGrupp> GS;
    std::unique_ptr<heat::Primärenergi> HeatSupply;
    ProjectOutside outside;

    ProjectParts parts() { return {*model, *objects, *GS, *HeatSupply, outside}; }
};

} // namespace qel
