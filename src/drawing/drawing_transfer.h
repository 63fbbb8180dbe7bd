#pragma once
// The transfer of the drawing into the building input: the run's wall total is split over the four
// directions by the building's extents, the user reviews the values, and only an accepted review writes
// the project's envelope, renews its change stamp and recalculates it.
#include "construction/qel_arch_file.h"
#include "drawing/drawing_geometry_run.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qel {
struct Project;
}

namespace qel::drawing {

// The sketches the review shows, in plan metres.
struct ReviewSketch {
    std::vector<float> heights;                // the levels, lowest first
    std::vector<std::array<float, 4>> lines3d; // row 0 the extent, then the oblique view's lines
    // The outline of each level: (level, 1) its polygon count, (level, 2p + 2) and (level, 2p + 3) the
    // first and last row of polygon p, rows numbered on from the level below.
    std::map<std::pair<int, int>, int> groups;
    std::map<std::pair<int, int>, std::array<float, 4>> lines; // (level, row): x1, y1, x2, y2
};
// The sketches of the last run: every line of a body at the top of each level it fills, with the upright
// edge at its first end, then every line on the ground, all seen obliquely (x + y / 5, y / 5 + height).
ReviewSketch SetPointForDrawing(GeometryRun &run);

// The answers of the acceptance window.
inline constexpr int kReviewOpen = 0, kReviewAccepted = 1, kReviewCancelled = 2;

// The name the calculation after an accepted transfer runs under.
inline constexpr const char *kDrawingRunName = "Grafisk meny 1";

// What the transfer asks of the program around it.
class TransferHost {
public:
    virtual ~TransferHost() = default;
    // Shows calc for review and answers kReviewAccepted with the accepted values in rev, or
    // kReviewCancelled. Any other answer (the window closed without a button) counts as Cancel.
    virtual int review(const GraphResultClass &calc, GraphResultClass &rev, const GeometryRun &run) = 0;
    // Renews the open project's change stamp.
    virtual void stampChange() = 0;
    // One calculation run of the project under the given name.
    virtual void calculate(const std::string &startedFrom) = 0;
};

// The shares of the wall total for directions 1 and 3 (x) and 2 and 4 (y): the building's width and depth
// over their sum, half each for a drawing without extent.
std::pair<float, float> WallShares(float houseWidth, float houseDepth);

// Splits the run's wall total, asks for the review and, when it is accepted, writes rev into the project
// and renews its change stamp. Answers 1 when written, else 0 with the project untouched.
int SetQEL_Data(GeometryRun &run, GraphResultClass &rev, Project &project, TransferHost &host);

// The calculate command: the geometry run, then the transfer, then one calculation of the project under
// kDrawingRunName. Answers 1 when the transfer was accepted and the project recalculated.
int CalculateAndTransfer(GeometryRun &run, GraphResultClass &rev, Project &project, TransferHost &host);

} // namespace qel::drawing
