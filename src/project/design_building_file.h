#pragma once
// A climate-control system file read as a design-building module of the measures analysis: straight into
// the project's air-handling variables, both day types, with the design air flows recomputed.
#include "platform/binary_io.h"
#include "project/project_model.h"

#include <cstdint>
#include <functional>
#include <string>

namespace qel {

class ShemaGrupp;

struct DesignBuildingServices {
    // The design supply-air flow of a day type (the air side's calculation at the climate's design
    // conditions), internal flow unit. Without it the design flows are left as read.
    std::function<float(std::int16_t dayType)> designAirFlow;
    // The message of an unknown flow selection (language text 1194, titled "Modul: Videru Zararura").
    std::function<void(const std::string &text, const std::string &title)> message;
    // The stored flow-unit choices of the settings object (SortIndexExc), set to a kind's decimal text.
    std::function<void(int field, const std::string &text)> setSortIndexExc;
    // The change stamp of now, YYMMDDhhnnss.
    std::function<double()> changeStampNow;
};

// Day type 1's per-day-type air-handling values copied into day type 2 (everything but SystemValOption
// and SfpMode).
void CopyHotWaterArrays(Project &p);

// The body after the leading string field, into the project and its schedule group (the weekday and
// holiday fan schedules). The end of the data yields zeros.
void ReadDesignBuildingBody(plat::BinaryReader &in, Project &p, ShemaGrupp &gs, std::int16_t &USERDAY_I,
                            const DesignBuildingServices &services);

// Reads the file into the open project, then recomputes the design flows of both day types. USERDAY_I is
// 1 afterwards. Throws when the file cannot be read.
void ReadDesignBuildingFile(const std::string &path, const DesignBuildingServices &services);

} // namespace qel
