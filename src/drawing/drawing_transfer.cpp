#include "drawing/drawing_transfer.h"

#include "drawing/drawing_sums.h"

namespace qel::drawing {

std::pair<float, float> WallShares(float houseWidth, float houseDepth) {
    const float sum = houseWidth + houseDepth;
    if (sum == 0)
        return {0.5f, 0.5f};
    return {houseWidth / sum, houseDepth / sum};
}

int SetQEL_Data(GeometryRun &run, GraphResultClass &rev, Project &project, TransferHost &host) {
    const auto [xa, ya] = WallShares(run.HouseWidth, run.HouseDepth);
    // The split reads the wall total before it writes the facades, so it may split the sums in place.
    const GraphResultClass whole = run.Results;
    SplitFacades(run.Results, xa, ya, whole);
    if (host.review(run.Results, rev, run) != kReviewAccepted)
        return 0;
    TransferToProject(rev, project);
    host.stampChange();
    return 1;
}

int CalculateAndTransfer(GeometryRun &run, GraphResultClass &rev, Project &project, TransferHost &host) {
    if (!run.Calc())
        return 0;
    if (SetQEL_Data(run, rev, project, host) != 1)
        return 0;
    host.calculate(kDrawingRunName);
    return 1;
}

} // namespace qel::drawing
