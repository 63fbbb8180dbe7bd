#pragma once
// A climate-control system file read as a design-building module of the measures analysis: straight into
// the project's air-handling variables, both day types, with the design air flows recomputed.
#include "common/finite_read.h"
#include "common/services.h"
#include "platform/binary_io.h"
#include "project/project_model.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qel {

class Clock;
class ProgramSettings;
class ShemaGrupp;
struct ProjectFileSession;

// What the reader asks of the air side, the windows and the settings. The defaults: the design flows are
// left as read, the message is dropped, the settings object given takes the flow-unit choices (they throw
// without one), the stamp is the given clock's (the system clock's without one) and the message's text is
// the given services' (empty without them).
class DesignBuildingHost {
public:
    explicit DesignBuildingHost(ProgramSettings *settings = nullptr, const Clock *clock = nullptr,
                                std::optional<Services> services = std::nullopt)
        : settings_(settings), clock_(clock), services_(services) {}
    virtual ~DesignBuildingHost() = default;
    // The design supply-air flow of a day type (the air side's calculation at the climate's design
    // conditions), internal flow unit; nothing leaves the design flows as read.
    virtual std::optional<float> designAirFlow(std::int16_t) { return std::nullopt; }
    // The message of an unknown flow selection (language text 1194, titled "Modul: Videru Zararura").
    virtual void message(const std::string &, const std::string &) {}
    // The stored flow-unit choices of the settings object (SortIndexExc), set to a kind's decimal text.
    virtual void setSortIndexExc(int field, const std::string &text);
    // The stored flow-unit choice of a field.
    virtual std::string sortIndexExc(int field);
    // The change stamp of now, YYMMDDhhnnss.
    virtual double changeStampNow();
    // Language text n of the messages.
    std::string text(int number) const { return services_ ? services_->text(number) : std::string(); }

private:
    ProgramSettings *settings_;
    const Clock *clock_;
    std::optional<Services> services_;
};

// Day type 1's per-day-type air-handling values copied into day type 2 (everything but SystemValOption
// and SfpMode).
void CopyHotWaterArrays(Project &p);

// The body after the leading string field, into the project and its schedule group (the weekday and
// holiday fan schedules). The end of the data yields zeros. A number that is not finite is not taken (the
// field keeps its value) and is listed in rejected under the project's name of the field.
void ReadDesignBuildingBody(plat::BinaryReader &in, Project &p, ShemaGrupp &gs, std::int16_t &USERDAY_I,
                            DesignBuildingHost &host, RejectedValues *rejected = nullptr);

// Reads the file into the session's project and the settings' schedule group, then recomputes the design
// flows of both day types. The day type is 1 afterwards. Throws when the file cannot be read.
void ReadDesignBuildingFile(ProjectFileSession &s, const std::string &path, DesignBuildingHost &host);

// The values derived from the air-handling settings of both day types (design flows, flow selection, fan
// power, leakage factor), recomputed after a read into p. USERDAY_I is 1 afterwards.
void RecomputeDesignBuildingDayTypes(Project &p, DesignBuildingHost &host, std::int16_t &USERDAY_I);

} // namespace qel
