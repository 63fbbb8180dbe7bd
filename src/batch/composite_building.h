#pragma once
// A composite building: the project files of a batch layout, one per time zone and area zone, run as one
// building. Its working copy holds the image of every zone's project; a case applies its measures to
// every zone and calculates each in a context of its own, and the zone results are weighted by area
// within a time zone and by time over the time zones: energies add with the weights, powers take the
// largest time zone.
#include "analysis/measure_costs.h"
#include "batch/batch_definition.h"
#include "batch/case_runner.h"

#include <functional>
#include <string>
#include <vector>

namespace qel {

// The area weight w(a) of area zone a, given the floor area of the zone project just calculated, and the
// floor area the composite building is divided by afterwards.
struct AreaWeight {
    float w = 1;
    float zoneArea = 0;  // m² the zone stands for
    float floorArea = 0; // Qe_Totalyta after the zone
};
AreaWeight compositeAreaWeight(const BatchLayout &b, int a, float zoneFloorArea);
// The time weight v(t); a time zone of another kind takes the previous zone's weight (0 for the first).
float compositeTimeWeight(const BatchLayout &b, int t, float previous);

// The composite building's areas, for the measures' costs per m²: each area zone's file areas (those of
// the first time zone, given in zones as zonesOf orders them) scaled to the floor area the zone stands
// for and added; the floor area is the building's total area, or with one area zone its file's. The last
// results, per m², are the zones' weighted by the floor area each stands for.
MeasureAreas compositeAreas(const BatchLayout &b, const std::vector<MeasureAreas> &zones);

// The composite building's working copy from the images of its zones, time zone outer.
WorkingCopy compositeImage(const std::vector<WorkingCopy> &zones);
std::vector<WorkingCopy> zonesOf(const WorkingCopy &composite);

// The composite building of a layout: each zone file read by readFile. Fails naming the first zone file
// that is missing or cannot be read; nothing of a zone is then taken from anywhere else.
bool compositeStart(const BatchLayout &b, const std::function<WorkingCopy(const std::string &path)> &readFile,
                    WorkingCopy &start, std::string &error);

// Combines the zones' energies (zone (t, a) at (t - 1) * A + a - 1).
CaseEnergyParts combineZones(const BatchLayout &b, const std::vector<CaseEnergyParts> &zones);

// Runs each case over every zone with the zone engine. Each zone is given the analysis's electricity need
// and its own share of the roof still free, in proportion to the roof of its file (zoneAreas, as
// compositeAreas takes them); the roof the case's solar units took is what they take of the building.
class CompositeCaseEngine final : public CaseEngine {
public:
    CompositeCaseEngine(const CaseEngine &zoneEngine, const BatchLayout &layout,
                        std::vector<MeasureAreas> zoneAreas)
        : zone_(zoneEngine), layout_(layout), zoneAreas_(std::move(zoneAreas)) {}
    CaseOutcome run(const CaseRequest &request) const override;

private:
    const CaseEngine &zone_;
    BatchLayout layout_;
    std::vector<MeasureAreas> zoneAreas_;
};

} // namespace qel
