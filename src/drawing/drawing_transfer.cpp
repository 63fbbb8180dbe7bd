#include "drawing/drawing_transfer.h"

#include "drawing/drawing_sums.h"

#include <algorithm>

namespace qel::drawing {

ReviewSketch SetPointForDrawing(GeometryRun &run) {
    DrawingWorkspace &ws = run.workspace();
    ReviewSketch s;
    // The roof pass left every body on every level; the sketch shows where they really are.
    if (!run.CalcHeights())
        return s;
    s.heights = ws.Heigths;
    std::array<float, 4> box{1000, 1000, -1000, -1000};
    std::vector<std::array<float, 4>> rows;
    const auto add = [&](float x1, float y1, float x2, float y2) {
        rows.push_back({x1, y1, x2, y2});
        box = {std::min({box[0], x1, x2}), std::min({box[1], y1, y2}), std::max({box[2], x1, x2}),
               std::max({box[3], y1, y2})};
    };
    for (int level = ws.HeigthNr(); level >= 1; --level) {
        for (int i = 1; i <= ws.StreckNr; ++i) {
            if (run.HeightRef(ws.OwningBody(i), level) != 1)
                continue;
            const PointClass &a = ws.Punkt(ws.Streck(i).P1), &b = ws.Punkt(ws.Streck(i).P2);
            const float x1 = a.X + a.Y / 5, y1 = a.Y / 5 + ws.Heigth(level);
            add(x1, y1, b.X + b.Y / 5, b.Y / 5 + ws.Heigth(level));
            add(x1, y1, x1, a.Y / 5 + ws.Heigth(level - 1));
        }
    }
    for (int i = 1; i <= ws.StreckNr; ++i) {
        const PointClass &a = ws.Punkt(ws.Streck(i).P1), &b = ws.Punkt(ws.Streck(i).P2);
        add(a.X + a.Y / 5, a.Y / 5, b.X + b.Y / 5, b.Y / 5);
    }
    s.lines3d.push_back(box);
    s.lines3d.insert(s.lines3d.end(), rows.begin(), rows.end());

    s.groups[{0, 3}] = 1;
    for (int level = 1; level < static_cast<int>(run.Outlines.size()); ++level) {
        const auto &polygons = run.Outlines[static_cast<size_t>(level)].polygons;
        int row = s.groups[{level - 1, 3}];
        s.groups[{level, 1}] = static_cast<int>(polygons.size());
        s.groups[{level, 2}] = row;
        for (size_t p = 0; p < polygons.size(); ++p) {
            const int first = p == 0 ? row : row + 1;
            const int n = static_cast<int>(p) + 1;
            s.groups[{level, 2 * n + 2}] = first;
            row = first;
            for (size_t e = 0; e < polygons[p].size(); ++e, ++row)
                s.lines[{level, row}] = polygons[p][e];
            --row;
            s.groups[{level, 2 * n + 3}] = row;
        }
        s.groups[{level, 3}] = polygons.empty() ? 0 : row;
    }
    return s;
}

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
