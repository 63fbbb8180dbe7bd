#pragma once
// The geometry run of the drawing editor: from the bodies of the drawing to the building's envelope
// quantities. It gathers the storey levels, cuts every line where it meets another, and per level finds the
// floor area without counting an overlap twice, the outline with its wall sums, the exposed length of every
// line per direction and the window values per direction; then the base and roof areas and the totals.
//
// The outline is found on the lines themselves: the lines that lie inside no other body of the level and
// are no wall shared by two bodies are marked and joined into closed polygons. Overlaps of bodies are
// taken off exactly: a body adds its plan less the part the bodies counted before it cover.
//
// Directions are the editor's: 1 the facades facing increasing y, 2 increasing x, 3 decreasing y,
// 4 decreasing x.
#include "common/canvas.h"
#include "construction/qel_arch_file.h"
#include "drawing/drawing_workspace.h"
#include "drawing/outline_polygon.h"
#include "drawing/plan_overlap.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qel::drawing {

// What the run asks of the window around it; the defaults do nothing, so the run works headless.
class GeometryRunHost {
public:
    virtual ~GeometryRunHost() = default;
    // The progress bar at this share of its frame (0..1); the window may handle its events here.
    virtual void progress(double /*share*/) {}
    // The splitting's own progress mark: its height share, or hidden when the splitting ended.
    virtual void splitProgress(double /*share*/, bool /*visible*/) {}
};

// The outline lines of one level as the acceptance window's sketch shows them: per polygon its rows, each
// row x1, y1, x2, y2 in plan metres.
struct OutlineSketch {
    std::vector<std::vector<std::array<float, 4>>> polygons;
};

class GeometryRun {
public:
    // A splitting that cuts this many times without settling is given up with a message.
    static constexpr int kMaxSplitPasses = 20000;

    explicit GeometryRun(DrawingWorkspace &ws, GeometryRunHost *host = nullptr);
    DrawingWorkspace &workspace() { return ws_; }

    // The whole run up to the building totals. False, with a message, when there is nothing to compute
    // or the run had to stop; a second call while one runs is refused.
    bool Calc();

    // ---- The pieces of the run, in the order Calc calls them ----
    // The sorted distinct levels of all bodies (starting from an empty list) and every body's presence
    // per level interval. False, with a message, when the levels do not fit the level tables.
    bool CalcHeights();
    // Rebuilds the points, lines and facades from the bodies and splits them where they meet.
    void PreSet_MultiCubes();
    void SplitAllLines();
    void CalcArea(int level);
    void CalcSurrounding(int level);
    void CalcProjcting(int direction, int level);
    // Window values of one direction on one level; 0 when a facade type cannot be resolved.
    int CalcFasadeFace(int direction, int level);
    void CalcAreaBase(int level);
    void CalcAreaRoof(int level);

    // ---- Areas of overlapping bodies (m²) ----
    // The plan the bodies of the two slots cover together.
    float CalcAreaForTwoCube(int level, int slot1, int slot2);
    // The plan the body of the slot adds to the bodies of the slots before it; a body not on the level,
    // or one not on it of those before, overlaps nothing.
    float CalcAreaNextCube(int level, int slot);
    bool TheCubeIsOne(int n, int body) const;

    // ---- Marks ----
    // Marks the lines of the level that lie inside none of the bodies cube1..cube2, then settles the
    // walls the bodies of slots 1..n share.
    void SetInOrOutOnAllLinesSurr(int level, int cube1, int cube2, int n);
    // Settles the coincident line pairs of two bodies whose marks are both usedVal: a shared wall loses
    // its mark on both sides, a wall where one body's outline runs on into the other only on that side.
    void CheckSameIfLine(int level, int usedVal, int n);

    // ---- Polygons ----
    void CreatePolygons(int level);
    void Fill_This_Polynom(int level, int polygon, int endPoint);
    // The area (m²) of a polygon's outline by the shoelace formula; a polygon of fewer than three points,
    // or one that only runs out and back along a line, has none.
    float CalcAreaForPolygon(int polygon);
    int PolynomNr = 0;
    Polynomclass &Polynom(int p);

    // ---- Projection ----
    // Whether TestLine hides MyLine seen from the direction: -1 over all of MyLine's extent, 1 over a part
    // (the stretch in minShade..maxShade), 0 not at all.
    int GetShading(int myLine, int testLine, int direction, float &minShade, float &maxShade);
    // Takes what TestLine hides off MyLine's exposed intervals; true when nothing of MyLine is left.
    bool TestProj(int myLine, int testLine, std::vector<std::pair<float, float>> &exposed, int direction);

    // ---- What a run leaves ----
    GraphResultClass Results;
    std::vector<GraphResultClass> LevelResults; // 1..HeigthNr, entry 0 unused
    GraphResultClass &LevelResult(int level);
    std::vector<int> CubeOrder;                         // slots 1..CubeNr
    std::map<std::pair<int, int>, float> LevelCubeArea; // (level, slot), slot 0 the level's total, m²
    std::array<std::array<float, 3>, 3> HouseCorner{};  // (1,1) min x, (1,2) min y, (2,1) max x, (2,2) max y
    float HouseWidth = 0, HouseDepth = 0;               // m
    std::vector<OutlineSketch> Outlines;                // per level 1..HeigthNr
    std::array<float, 4> OutlineExtent{1000, 1000, -1000, -1000}; // min x, min y, max x, max y of outlines
    std::vector<std::string> Notes; // what the sums left aside (a body without height, no roof, no base)

    // A body's presence on level interval t, 1 or 0.
    int HeightRef(int body, int level) const;

private:
    QELArchFile &d() { return ws_.drawing(); }
    const CubeClass &cube(int b) const;
    int bodyOf(int line);
    bool onLevel(int body, int level) const;
    void setHeightRef(int body, int level, int value);
    void message(const std::string &text);
    float planArea(int body) const;
    // The plan area each body adds on the level, in CubeOrder: the first body whole, each further one what
    // it adds to those before it.
    void addPlanAreasInOrder(int level, const std::function<void(int body, float area)> &add);
    const FasadeData &facadeType(int ref) const;
    // Refuses a drawing whose sides name no side or facade type that can exist.
    void checkReferences() const;
    // Orders the given bodies (in number order) tallest first into slots 1..n: the first unplaced body is
    // the candidate, a later one replaces it only when taller, so a tie keeps the lower number and a body
    // at or below ground still gets its slot. Answers n.
    int orderTallestFirst(const std::vector<int> &bodies);
    void startPolygon(int polygon, int line);
    // The corners of a body as the plan holds them.
    PlanPolygon outlineOf(int body);
    // What the marks ask of the lines again and again, kept while the line table stays as the splitting
    // left it: each line's body, the lines with the same two end points, the lines at each point.
    void refreshLineCache();
    // The highest-numbered other line of the same body sharing an end point with line, not notThis; -1.
    int neighbour(int line, int notThis);
    const std::vector<int> &coincidentWith(int line);
    const std::vector<int> &linesAt(int point);
    // The first slot of every body in CubeOrder; ranked(n, b) is TheCubeIsOne(n, b) while the order stays.
    void refreshSlots();
    bool ranked(int n, int body) const;

    DrawingWorkspace &ws_;
    GeometryRunHost none_;
    GeometryRunHost *host_;
    std::vector<Polynomclass> polygons_;
    std::vector<std::vector<std::int16_t>> heightRef_; // body 0..CubeNr, level 0..HeigthNr + 1
    bool running_ = false;
    int cachedLines_ = -1;
    std::vector<int> lineBody_;
    std::vector<std::vector<int>> coincident_, pointLines_;
    std::vector<int> slotOfBody_;
};

// The outline of the lowest level as the run leaves it on the plan: every edge of its polygons, 5 pixels
// wide in the plan's fore colour. The plan keeps its pen width for what it draws next.
void DrawRunOutline(Canvas &plan, const GeometryRun &run);

// Language text number, or the given text where the language has none (a drawing run without a language).
std::string textOr(int number, const std::string &fallback, const Services &services);

} // namespace qel::drawing
