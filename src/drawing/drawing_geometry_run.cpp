// The geometry run: levels, floor areas per level, outline and exposed lengths, window values per
// direction, base and roof, and the building totals.
#include "drawing/drawing_geometry_run.h"

#include "drawing/drawing_sums.h"
#include "drawing/facade_types.h"
#include "drawing/plan_overlap.h"

#include <algorithm>
#include <stdexcept>

namespace qel::drawing {

namespace {

// A fault of the drawing that stops the run; its text is shown to the user.
class RunStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Clears the running mark however the run ends.
class RunningMark {
public:
    explicit RunningMark(bool &flag) : flag_(flag) { flag_ = true; }
    ~RunningMark() { flag_ = false; }
    RunningMark(const RunningMark &) = delete;
    RunningMark &operator=(const RunningMark &) = delete;

private:
    bool &flag_;
};

constexpr int kAlreadyRunningText = 7659;
constexpr int kNoBodiesText = 7660;
constexpr int kTooLargeDrawingText = 7661;
constexpr int kRunStoppedText = 7662;
constexpr int kNoHeightText = 7663;

} // namespace

std::string textOr(int number, const std::string &fallback, const Services &services) {
    const std::string t = services.text(number);
    return t.empty() ? fallback : t;
}

GeometryRun::GeometryRun(DrawingWorkspace &ws, GeometryRunHost *host)
    : ws_(ws), host_(host ? host : &none_) {}

void GeometryRun::message(const std::string &text) {
    ws_.prompt().messageBox(text);
}

const CubeClass &GeometryRun::cube(int b) const {
    const QELArchFile &a = ws_.drawing();
    // Both the stated body count and the real table size are tested, since the two can differ. The
    // exception ends up in Calc, which turns it into a message.
    if (b < 1 || b > a.CubeNr || static_cast<size_t>(b) >= a.Cube.size())
        throw vb::SubscriptOutOfRange();
    return a.Cube[static_cast<size_t>(b)];
}

float GeometryRun::planArea(int body) const {
    const CubeClass &c = cube(body);
    return c.XL * c.YL;
}

const FasadeData &GeometryRun::facadeType(int ref) const {
    static const FasadeData empty;
    const QELArchFile &a = ws_.drawing();
    if (ref < 1 || ref > QELArchFile::kLastListItem)
        throw RunStopped("A building part refers to facade type " + std::to_string(ref) +
                         ", which cannot exist (1 to 999): the calculation is stopped.");
    // A slot the drawing has not filled reads as a fresh facade type.
    return static_cast<size_t>(ref) < a.FasadeDataList.size() ? a.FasadeDataList[static_cast<size_t>(ref)]
                                                              : empty;
}

// Runs before any calculation, so later steps meet only references within range. It does not look
// for sides that refer to each other in a circle; CalcFasadeFace catches those while following the
// chain.
void GeometryRun::checkReferences() const {
    for (int b = 1; b <= ws_.drawing().CubeNr; ++b) {
        const CubeClass &c = cube(b);
        for (int side = 0; side <= 5; ++side) {
            const int r = c.FasadDataRef[static_cast<size_t>(side)];
            // A wall side names another side (1..4) or a facade type (5 and up); roof and base a facade type.
            const bool wall = side >= 1 && side <= 4;
            // Wall values are shifted by 4 to make room for the side numbers: 3 on a wall means
            // "as side 3", while 7 means facade type 3. On a roof or base, 7 is simply type 7. A
            // wall value of 0 gives type -4 and is refused.
            const int type = wall ? r - 4 : r;
            if ((wall && r >= 1 && r <= 4) || (type >= 1 && type <= QELArchFile::kLastListItem))
                continue;
            throw RunStopped("Building part " + std::to_string(b) + " (" + c.Name +
                             ") refers to facade type " + std::to_string(type) +
                             ", which cannot exist (1 to 999): the calculation is stopped.");
        }
    }
}

void GeometryRun::refreshLineCache() {
    // The line count alone decides whether the cache is current. Code that changes end points or
    // owners while the count stays the same must set cachedLines_ to -1, as PreSet_MultiCubes
    // does, or old neighbours and owners are served.
    if (cachedLines_ == ws_.StreckNr)
        return;
    const int n = ws_.StreckNr;
    lineBody_.assign(static_cast<size_t>(n) + 1, 0);
    coincident_.assign(static_cast<size_t>(n) + 1, {});
    pointLines_.assign(static_cast<size_t>(ws_.PunktNr) + 1, {});
    std::map<std::pair<int, int>, std::vector<int>> byEnds;
    for (int l = 1; l <= n; ++l) {
        const LineClass &line = ws_.Streck(l);
        lineBody_[static_cast<size_t>(l)] = ws_.OwningBody(l);
        // The smaller point number goes first in the key, so a line from 3 to 8 and one from 8 to
        // 3 fall into the same group and count as coincident.
        byEnds[{std::min(line.P1, line.P2), std::max(line.P1, line.P2)}].push_back(l);
        for (int p : {static_cast<int>(line.P1), static_cast<int>(line.P2)})
            if (p >= 0 && static_cast<size_t>(p) < pointLines_.size())
                pointLines_[static_cast<size_t>(p)].push_back(l);
    }
    for (const auto &[ends, lines] : byEnds)
        for (int l : lines)
            for (int other : lines)
                if (other != l)
                    coincident_[static_cast<size_t>(l)].push_back(other);
    cachedLines_ = n;
}

int GeometryRun::bodyOf(int line) {
    refreshLineCache();
    // Numbers outside the cached table go to the workspace directly instead of indexing past
    // lineBody_.
    if (line < 1 || line > cachedLines_)
        return ws_.OwningBody(line);
    return lineBody_[static_cast<size_t>(line)];
}

const std::vector<int> &GeometryRun::coincidentWith(int line) {
    refreshLineCache();
    return coincident_.at(static_cast<size_t>(line));
}

const std::vector<int> &GeometryRun::linesAt(int point) {
    static const std::vector<int> none;
    refreshLineCache();
    return point >= 0 && static_cast<size_t>(point) < pointLines_.size()
               ? pointLines_[static_cast<size_t>(point)]
               : none;
}

int GeometryRun::neighbour(int line, int notThis) {
    if (line < 1)
        return -1;
    refreshLineCache();
    const LineClass &l = ws_.Streck(line);
    const int body = bodyOf(line);
    int found = -1;
    for (int p : {static_cast<int>(l.P1), static_cast<int>(l.P2)}) {
        if (p < 0 || static_cast<size_t>(p) >= pointLines_.size())
            continue;
        // Both end points feed the same found value, so the highest line number wins across the
        // two ends together, not per end.
        for (int other : pointLines_[static_cast<size_t>(p)])
            if (other != line && other != notThis && other > found && bodyOf(other) == body)
                found = other;
    }
    return found;
}

void GeometryRun::refreshSlots() {
    slotOfBody_.assign(static_cast<size_t>(std::max<int>(0, ws_.drawing().CubeNr)) + 1, 0);
    // Slot 0 is skipped because CubeOrder counts from 1; this leaves 0 free in slotOfBody_ to mean
    // that a body has no slot. When a body stands in several slots the first is kept, which is
    // what lets ranked agree with TheCubeIsOne.
    for (size_t s = 1; s < CubeOrder.size(); ++s) {
        const int b = CubeOrder[s];
        if (b >= 0 && static_cast<size_t>(b) < slotOfBody_.size() && slotOfBody_[static_cast<size_t>(b)] == 0)
            slotOfBody_[static_cast<size_t>(b)] = static_cast<int>(s);
    }
}

int GeometryRun::HeightRef(int body, int level) const {
    // Bodies and levels outside the table read as absent, so callers may ask about the interval
    // above the top or below the first without testing the range.
    if (body < 0 || static_cast<size_t>(body) >= heightRef_.size())
        return 0;
    const auto &row = heightRef_[static_cast<size_t>(body)];
    return level >= 0 && static_cast<size_t>(level) < row.size() ? row[static_cast<size_t>(level)] : 0;
}

bool GeometryRun::onLevel(int body, int level) const {
    return HeightRef(body, level) == 1;
}

void GeometryRun::setHeightRef(int body, int level, int value) {
    // Presence is held twice, here and in the workspace's body, and both have to change together.
    // The body's table ends at kLastTableEntry, so an entry above it is kept in heightRef_ alone.
    heightRef_.at(static_cast<size_t>(body)).at(static_cast<size_t>(level)) =
        static_cast<std::int16_t>(value);
    if (level >= 1 && level <= kLastTableEntry)
        ws_.Body(body).HeightRef[static_cast<size_t>(level)] = static_cast<std::int16_t>(value);
}

GraphResultClass &GeometryRun::LevelResult(int level) {
    if (level < 1 || static_cast<size_t>(level) >= LevelResults.size())
        throw vb::SubscriptOutOfRange();
    return LevelResults[static_cast<size_t>(level)];
}

Polynomclass &GeometryRun::Polynom(int p) {
    if (p < 1 || p > PolynomNr)
        throw vb::SubscriptOutOfRange();
    return polygons_[static_cast<size_t>(p)];
}

bool GeometryRun::TheCubeIsOne(int n, int body) const {
    for (int s = 1; s <= n && static_cast<size_t>(s) < CubeOrder.size(); ++s)
        if (CubeOrder[static_cast<size_t>(s)] == body)
            return true;
    return false;
}

// Answers from the table built by refreshSlots, without searching. After CubeOrder changes,
// refreshSlots has to run again or the answer belongs to the old order.
bool GeometryRun::ranked(int n, int body) const {
    if (body < 0 || static_cast<size_t>(body) >= slotOfBody_.size())
        return false;
    const int s = slotOfBody_[static_cast<size_t>(body)];
    return s > 0 && s <= n;
}

// Repeated selection of the tallest body left: heights 3, 7 and 7 for bodies 1, 2 and 3 give the
// order 2, 3, 1. Just the first n slots are written; later slots keep whatever they held before.
int GeometryRun::orderTallestFirst(const std::vector<int> &bodies) {
    std::vector<bool> placed(bodies.size(), false);
    const int n = static_cast<int>(bodies.size());
    for (int s = 1; s <= n; ++s) {
        int candidate = -1;
        float highest = 0;
        for (size_t k = 0; k < bodies.size(); ++k) {
            if (placed[k])
                continue;
            const float h = cube(bodies[k]).Height;
            // The test for a negative candidate takes the first unplaced body whatever its height.
            // With the height test alone, bodies of height 0 or less would leave candidate at -1,
            // which is then used as an index.
            if (candidate < 0 || h > highest) {
                candidate = static_cast<int>(k);
                highest = h;
            }
        }
        placed[static_cast<size_t>(candidate)] = true;
        CubeOrder.at(static_cast<size_t>(s)) = bodies[static_cast<size_t>(candidate)];
    }
    return n;
}

// ---- The run ----

bool GeometryRun::Calc() {
    if (running_) {
        message(textOr(kAlreadyRunningText, "The geometry calculation is already running.", ws_.services()));
        return false;
    }
    // Set only after the check above, so a refused second call does not clear the mark of the run
    // in progress. Such a call can come from within a run, because the host may handle window
    // events in progress().
    RunningMark mark(running_);
    try {
        ws_.Katastrof = 0;
        Notes.clear();
        if (ws_.drawing().CubeNr <= 0) {
            message(textOr(kNoBodiesText, "The drawing has no building parts: there is nothing to calculate.",
                           ws_.services()));
            return false;
        }
        checkReferences();
        host_->progress(0.1);
        OutlineExtent = {1000, 1000, -1000, -1000};
        if (!CalcHeights())
            return false;
        const int levels = ws_.HeigthNr();
        const int cubes = ws_.drawing().CubeNr;
        ClearSums(Results);
        CubeOrder.assign(static_cast<size_t>(cubes) + 1, 0);
        for (int i = 1; i <= cubes; ++i)
            CubeOrder[static_cast<size_t>(i)] = i;
        // Lines exist in their final, split form only from here on. The extent below, the outline
        // and the projection all read them.
        PreSet_MultiCubes();

        // The extent of the lines as they stand after the rebuild.
        HouseCorner[1][1] = HouseCorner[1][2] = 10000;
        HouseCorner[2][1] = HouseCorner[2][2] = -10000;
        for (int i = 1; i <= ws_.StreckNr; ++i) {
            const LineClass &l = ws_.Streck(i);
            HouseCorner[1][1] = std::min(HouseCorner[1][1], l.Xmin);
            HouseCorner[1][2] = std::min(HouseCorner[1][2], l.Ymin);
            HouseCorner[2][1] = std::max(HouseCorner[2][1], l.Xmax);
            HouseCorner[2][2] = std::max(HouseCorner[2][2], l.Ymax);
        }
        HouseWidth = HouseCorner[2][1] - HouseCorner[1][1];
        HouseDepth = HouseCorner[2][2] - HouseCorner[1][2];

        LevelResults.assign(static_cast<size_t>(levels) + 1, GraphResultClass{});
        Outlines.assign(static_cast<size_t>(levels) + 1, OutlineSketch{});
        LevelCubeArea.clear();
        // The order within a level matters. CalcArea clears the level's sums, so it has to precede
        // CalcSurrounding, which adds the wall values to the same result. For each direction
        // CalcProjcting stores the exposed lengths that CalcFasadeFace then multiplies into areas.
        // The level joins the building totals once it is complete.
        for (int t = 1; t <= levels; ++t) {
            host_->progress(0.7 * t / levels);
            ClearSums(LevelResult(t));
            CalcArea(t);
            CalcSurrounding(t);
            for (int k = 1; k <= 4; ++k) {
                CalcProjcting(k, t);
                CalcFasadeFace(k, t);
            }
            AddGroup(Results, LevelResult(t));
        }
        host_->progress(0.8);
        // CalcArea overwrites only as many slots as a level has bodies. With three bodies and only
        // body 3 on the top level, the slots would read 3, 2, 3: body 1 missing and body 3 twice.
        // Number order is restored so that the base counts each body once.
        for (int i = 1; i <= cubes; ++i)
            CubeOrder[static_cast<size_t>(i)] = i;
        CalcAreaBase(1);
        host_->progress(0.9);
        // Has to follow the base, because it marks all bodies present on all levels and reorders
        // the slots. After a completed run HeightRef therefore answers 1 throughout and no longer
        // tells the real presence.
        CalcAreaRoof(1);
        host_->progress(1.0);
        for (std::string &note : AverageTotal(Results))
            Notes.push_back(std::move(note));

        const GraphResultClass &first = LevelResult(1);
        if (levels == 1) {
            Results.NrFloor = first.NrFloor;
            Results.FloorArea = first.FloorArea;
            Results.CalcArea = Results.CalcArea * first.FloorArea;
            Results.Volume = first.Volume;
        } else {
            float userArea = 0, volume = 0;
            for (int t = levels; t >= 1; --t) {
                userArea += LevelResult(t).UserArea;
                volume += LevelResult(t).Volume;
            }
            Results.UserArea = userArea;
            Results.Volume = volume;
            // The storey count is the summed user area measured in lowest floors: levels of 100,
            // 100 and 50 m² over a lowest floor of 100 m² give 2.5.
            Results.FloorArea = first.FloorArea;
            // A lowest level without floor gives no storey count rather than a division by zero.
            Results.NrFloor = first.FloorArea > 0 ? userArea / first.FloorArea : 0.0f;
        }
        Results.IndoorHeavy = 500000;
        return true;
    } catch (const RunStopped &e) {
        // RunStopped is also a std::exception, so it must be caught before the general handler,
        // which would put its own text in front. Index errors from the at() calls are
        // std::out_of_range and end in that general handler.
        message(e.what());
    } catch (const vb::SubscriptOutOfRange &) {
        message(
            textOr(kTooLargeDrawingText,
                   "The drawing has more points, lines, levels or outline corners than the calculation can "
                   "hold: the calculation is stopped and nothing is transferred.",
                   ws_.services()));
    } catch (const std::exception &e) {
        message(textOr(kRunStoppedText, "The geometry calculation stopped: ", ws_.services()) + e.what());
    }
    // Nothing is rolled back here: after false, the results can be partly filled or still those of
    // an earlier run.
    return false;
}

// Bodies from 0 to 3 and from 0 to 6 give the levels 0, 3, 6 and so two intervals; the first body
// is present on interval 1, the second on both.
bool GeometryRun::CalcHeights() {
    const QELArchFile &a = ws_.drawing();
    std::vector<float> levels;
    const auto insert = [&levels](float v) {
        const auto at = std::lower_bound(levels.begin(), levels.end(), v);
        // Levels are compared exactly, without a tolerance, so heights of 3.0 and 3.001 make two
        // levels with a thin interval between them.
        if (at == levels.end() || *at != v)
            levels.insert(at, v);
    };
    for (int b = 1; b <= a.CubeNr; ++b)
        insert(cube(b).Baselevel);
    for (int b = 1; b <= a.CubeNr; ++b)
        insert(cube(b).Height);
    // Presence and exposed lengths are kept for level intervals 1..999.
    if (levels.size() > static_cast<size_t>(kLastTableEntry)) {
        message("The building parts have " + std::to_string(levels.size()) +
                " different levels; the calculation handles at most " + std::to_string(kLastTableEntry) +
                ".");
        return false;
    }
    // One level alone means that all bases and tops lie at the same height, so there is no
    // interval to work on. Both refusals come before ws_.Heigths is replaced, which leaves the
    // workspace's old levels in place.
    if (levels.size() < 2) {
        message(textOr(kNoHeightText, "The building parts have no height: there is nothing to calculate.",
                       ws_.services()));
        return false;
    }
    ws_.Heigths = levels;
    const int n = ws_.HeigthNr();
    heightRef_.assign(static_cast<size_t>(a.CubeNr) + 1,
                      std::vector<std::int16_t>(static_cast<size_t>(n) + 2));
    for (int b = 1; b <= a.CubeNr; ++b) {
        const CubeClass &c = cube(b);
        // A body counts as present only when it spans the whole interval from level o-1 to level
        // o. As its own base and top are both in the level list, it cannot end part of the way
        // through one.
        for (int o = 1; o <= n; ++o)
            setHeightRef(b, o, c.Height >= ws_.Heigth(o) && c.Baselevel <= ws_.Heigth(o - 1) ? 1 : 0);
        setHeightRef(b, n + 1, 0);
    }
    return true;
}

void GeometryRun::PreSet_MultiCubes() {
    // The cache is dropped before the rebuild and again after the splitting. A rebuilt table may
    // happen to have the same number of lines as the old one, which the count test in
    // refreshLineCache would take for unchanged.
    cachedLines_ = -1;
    ws_.Reset();
    for (int b = 1; b <= ws_.drawing().CubeNr; ++b)
        ws_.SetPunktsAndLines(b);
    SplitAllLines();
    cachedLines_ = -1;
}

// ---- Areas ----

PlanPolygon GeometryRun::outlineOf(int body) {
    const BodyGeometry &g = ws_.Body(body);
    PlanPolygon outline;
    for (int k = 1; k <= 4; ++k) {
        const PointClass &p = ws_.Punkt(g.Corner[static_cast<size_t>(k)]);
        outline.emplace_back(p.X, p.Y);
    }
    return outline;
}

float GeometryRun::CalcAreaForTwoCube(int level, int slot1, int slot2) {
    const int p = CubeOrder.at(static_cast<size_t>(slot1)), q = CubeOrder.at(static_cast<size_t>(slot2));
    // The plan covered together is the sum less the common part: two bodies of 100 m² that share
    // 50 m² give 150. When either is absent from the level nothing is taken off, and the plain sum
    // is returned.
    float area = planArea(p) + planArea(q);
    if (p != q && onLevel(p, level) && onLevel(q, level))
        area -= static_cast<float>(PolygonArea(ClipConvex(outlineOf(p), outlineOf(q))));
    return area;
}

float GeometryRun::CalcAreaNextCube(int level, int slot) {
    const int w = CubeOrder.at(static_cast<size_t>(slot));
    float area = planArea(w);
    if (!onLevel(w, level))
        return area;
    // The part of the new body that the bodies before it cover already, each place once.
    const PlanPolygon mine = outlineOf(w);
    // The covered parts are collected first and merged by UnionArea, not subtracted one by one. If
    // two earlier bodies cover 40 and 30 m² of a 100 m² body and share 10 of it, the union is 60
    // and the body adds 40; separate subtraction would leave 30.
    std::vector<PlanPolygon> covered;
    for (int m = 1; m < slot; ++m) {
        const int b = CubeOrder.at(static_cast<size_t>(m));
        if (b == w || !onLevel(b, level))
            continue;
        PlanPolygon part = ClipConvex(mine, outlineOf(b));
        // Bodies that merely touch along a wall clip to an area of practically zero, which is left
        // out of the union.
        if (PolygonArea(part) > 1e-9)
            covered.push_back(std::move(part));
    }
    return area - static_cast<float>(UnionArea(covered));
}

void GeometryRun::CalcArea(int t) {
    const QELArchFile &a = ws_.drawing();
    GraphResultClass &level = LevelResult(t);
    ClearSums(level);
    std::vector<int> present;
    for (int b = 1; b <= a.CubeNr; ++b)
        if (HeightRef(b, t) != 0)
            present.push_back(b);
    // From here slots 1..n mean this level's bodies, tallest first. Since a body adds only what
    // earlier slots leave uncovered, a shared stretch is credited to the tallest body on it, and
    // with it that body's floor data.
    const int n = orderTallestFirst(present);
    const float interval = ws_.Heigth_interval(t);
    const auto horizontal = [&](GraphResultClass &sums, int slot, float area) {
        for (std::string &note :
             SetBodyHorizontal(a, sums, CubeOrder.at(static_cast<size_t>(slot)), area, interval))
            Notes.push_back(std::move(note));
    };
    if (n == 0) {
        LevelCubeArea[{t, 0}] = 0;
        return;
    }
    // A single body writes straight into the level's sums, so the adding and averaging of groups
    // further down is not gone through.
    if (n == 1) {
        LevelCubeArea[{t, 0}] = planArea(CubeOrder[1]);
        LevelCubeArea[{t, 1}] = LevelCubeArea[{t, 0}];
        horizontal(level, 1, LevelCubeArea[{t, 0}]);
        return;
    }
    GraphResultClass second, third;
    ClearSums(second);
    ClearSums(third);
    float total = CalcAreaForTwoCube(t, 1, 2);
    LevelCubeArea[{t, 1}] = planArea(CubeOrder[1]);
    // Slot 2 gets what it adds to slot 1, not its own plan: a joint area of 150 with 100 in slot 1
    // leaves 50. The slot entries thus sum to the total kept in slot 0.
    LevelCubeArea[{t, 2}] = total - LevelCubeArea[{t, 1}];
    horizontal(second, 1, LevelCubeArea[{t, 1}]);
    horizontal(third, 2, LevelCubeArea[{t, 2}]);
    ClearSums(level);
    AddGroup(level, second);
    AddGroup(level, third);
    for (int s = 3; s <= n; ++s) {
        const float added = CalcAreaNextCube(t, s);
        LevelCubeArea[{t, s}] = added;
        total += added;
        // The scratch group is emptied for each body, otherwise AddGroup would add the previous
        // body's share again.
        ClearSums(second);
        horizontal(second, s, added);
        AddGroup(level, second);
    }
    LevelCubeArea[{t, 0}] = total;
    AverageGroupHorizontal(level);
}

void GeometryRun::addPlanAreasInOrder(int level, const std::function<void(int, float)> &add) {
    const QELArchFile &a = ws_.drawing();
    // A lone body is handled apart because the two-body formula reads slot 2, which does not exist
    // then. The other branch needs each body exactly once in slots 1..CubeNr; the caller has to
    // see to that.
    if (a.CubeNr == 1) {
        add(1, planArea(1));
    } else if (a.CubeNr >= 2) {
        const float first = planArea(CubeOrder[1]);
        add(CubeOrder[1], first);
        add(CubeOrder[2], CalcAreaForTwoCube(level, 1, 2) - first);
        for (int s = 3; s <= a.CubeNr; ++s)
            add(CubeOrder[static_cast<size_t>(s)], CalcAreaNextCube(level, s));
    }
}

void GeometryRun::CalcAreaBase(int level) {
    const QELArchFile &a = ws_.drawing();
    ZeroBase(Results);
    // Entry 5 of a body's references is its base and entry 0 its roof. In Calc the slots are in
    // number order here, so where bodies overlap on the lowest level the lower number supplies the
    // base type. A body not on that level adds its full plan.
    const auto add = [&](int body, float area) {
        AddBaseData(a, facadeType(cube(body).FasadDataRef[5]), Results, area);
    };
    addPlanAreasInOrder(level, add);
}

void GeometryRun::CalcAreaRoof(int level) {
    const QELArchFile &a = ws_.drawing();
    std::vector<int> all;
    for (int b = 1; b <= a.CubeNr; ++b) {
        // With all bodies marked present, plans overlap whatever their heights, as if seen from
        // above. A tower of 100 m² within a lower body of 200 m² takes 100 m² of roof with its own
        // type and leaves the lower body 100.
        for (int o = 1; o <= ws_.HeigthNr(); ++o)
            setHeightRef(b, o, 1);
        CubeOrder.at(static_cast<size_t>(b)) = b;
        all.push_back(b);
    }
    orderTallestFirst(all);
    ZeroRoof(Results);
    const auto add = [&](int body, float area) {
        AddRoofData(a, facadeType(cube(body).FasadDataRef[0]), Results, area);
    };
    addPlanAreasInOrder(level, add);
}

// ---- Outline and walls ----

void GeometryRun::CalcSurrounding(int t) {
    const int cubes = ws_.drawing().CubeNr;
    SetInOrOutOnAllLinesSurr(t, 1, cubes, cubes);
    CreatePolygons(t);
    float area = 0, u = 0, heavy = 0, leak1 = 0, leak2 = 0;
    OutlineSketch &sketch = Outlines.at(static_cast<size_t>(t));
    sketch.polygons.clear();
    for (int p = 1; p <= PolynomNr; ++p) {
        Polynomclass &poly = Polynom(p);
        std::vector<std::array<float, 4>> rows;
        const int n = static_cast<int>(poly.PunktNr());
        for (int k = 1; k <= n; ++k) {
            const PointClass &from = ws_.Punkt(static_cast<int>(poly.Punkt(k)));
            // The last corner is joined to the first, which closes the outline; the stored points
            // do not repeat the start.
            const PointClass &to = ws_.Punkt(static_cast<int>(poly.Punkt(k == n ? 1 : k + 1)));
            rows.push_back({from.X, from.Y, to.X, to.Y});
            OutlineExtent[0] = std::min({OutlineExtent[0], from.X, to.X});
            OutlineExtent[1] = std::min({OutlineExtent[1], from.Y, to.Y});
            OutlineExtent[2] = std::max({OutlineExtent[2], from.X, to.X});
            OutlineExtent[3] = std::max({OutlineExtent[3], from.Y, to.Y});
        }
        sketch.polygons.push_back(std::move(rows));
        SurroundingSums s;
        // A polygon that yields no sums is still kept in the sketch and in OutlineExtent, but adds
        // nothing to the walls.
        if (poly.CalcSurrounding(ws_, t, s)) {
            area += s.wallArea;
            u += s.uArea;
            heavy += s.heavyArea;
            leak1 += s.leakage1Area;
            leak2 += s.leakage2Area;
        }
    }
    GraphResultClass &level = LevelResult(t);
    level.WallArea = area;
    // The sums are weighted by area, so dividing gives the mean: 60 m² at 0.2 and 40 m² at 0.4 sum
    // to 28 and give 0.28. With practically no wall the division is skipped and the values stay as
    // CalcArea cleared them.
    if (area > 0.05f) {
        level.WallLeakage1 = leak1 / area;
        level.WallLeakage2 = leak2 / area;
        level.WallHeavy = heavy / area;
        level.WallUval = u / area;
        level.WallUvalF = 0;
        level.WallUvalW = 0;
    }
}

// ---- Projection ----

namespace {
// A line as seen from a direction: u runs across the view, d is the depth, and a larger d lies
// nearer the viewer.
struct Extent {
    float uMin, uMax, dMin, dMax;
};
} // namespace

int GeometryRun::GetShading(int myLine, int testLine, int direction, float &minShade, float &maxShade) {
    minShade = maxShade = 0;
    DrawingWorkspace &ws = ws_;
    const float farY = HouseCorner[2][2], farX = HouseCorner[2][1];
    const auto extent = [&](const LineClass &l) -> Extent {
        switch (direction) {
        case 1:
            return {l.Xmin, l.Xmax, l.Ymin, l.Ymax};
        case 2:
            return {l.Ymin, l.Ymax, l.Xmin, l.Xmax};
        case 3:
            // Directions 3 and 4 look the opposite way, so depth is measured back from the far
            // edge of the house and minimum and maximum change places. With farY 20, a line from y
            // 5 to 8 has depths 12 to 15.
            return {l.Xmin, l.Xmax, farY - l.Ymax, farY - l.Ymin};
        default:
            return {l.Ymin, l.Ymax, farX - l.Xmax, farX - l.Xmin};
        }
    };
    const auto depthAt = [&](int line, float u) {
        switch (direction) {
        case 1:
            return ws.Yv(line, u);
        case 2:
            return ws.Xv(line, u);
        case 3:
            return farY - ws.Yv(line, u);
        default:
            return farX - ws.Xv(line, u);
        }
    };
    const Extent m = extent(ws.Streck(myLine)), t = extent(ws.Streck(testLine));
    if (t.dMax < m.dMin)
        return 0;
    if (t.uMin >= m.uMax || t.uMax <= m.uMin)
        return 0;
    // The comparisons are strict, so a line in the same plane hides nothing: two walls both at
    // depth 10 do not shade each other.
    if (!(depthAt(testLine, m.uMax) > m.dMax || depthAt(testLine, m.uMin) > m.dMin))
        return 0;
    // The hidden stretch is cut to my line's own extent. For my line at 0..10, a nearer one at
    // 4..12 gives 4..10 and the answer 1, while one at -1..12 gives 0..10 and the answer -1.
    maxShade = t.uMax >= m.uMax ? m.uMax : t.uMax;
    minShade = t.uMin <= m.uMin ? m.uMin : t.uMin;
    return t.uMax >= m.uMax && t.uMin <= m.uMin ? -1 : 1;
}

bool GeometryRun::TestProj(int myLine, int testLine, std::vector<std::pair<float, float>> &exposed,
                           int direction) {
    LineClass &me = ws_.Streck(myLine);
    // This line was marked as the twin of one handled earlier, so its length is dropped; otherwise
    // the same wall would be counted twice.
    if (me.Used == 1) {
        exposed.clear();
        return true;
    }
    if (me.SameAs(ws_.Streck(testLine)))
        ws_.Streck(testLine).Used = 1;
    float s = 0, e = 0;
    const int r = GetShading(myLine, testLine, direction, s, e);
    if (r == -1) {
        exposed.clear();
        return true;
    }
    // A hidden stretch of a millimetre or less is ignored, which keeps rounding at line ends from
    // cutting slivers out of the intervals.
    if (r == 0 || !(e - s > 0.001f))
        return false;
    // Take the hidden stretch off every interval it meets.
    std::vector<std::pair<float, float>> left;
    // A stretch in the middle splits an interval: 0..10 with 4..6 hidden becomes 0..4 and 6..10.
    // Keeping a list of separate pieces means that several lines hiding the same place do not take
    // it off twice.
    for (const auto &[lo, hi] : exposed) {
        if (e <= lo || s >= hi) {
            left.emplace_back(lo, hi);
            continue;
        }
        if (lo < s)
            left.emplace_back(lo, s);
        if (e < hi)
            left.emplace_back(e, hi);
    }
    exposed = std::move(left);
    return exposed.empty();
}

void GeometryRun::CalcProjcting(int direction, int t) {
    const int n = ws_.StreckNr;
    // The twin marks hold for one direction on one level; left standing, they would blank lines in
    // the next pass.
    for (int i = 1; i <= n; ++i)
        ws_.Streck(i).Used = 0;
    std::vector<std::pair<float, float>> exposed;
    for (int j = 1; j <= n; ++j) {
        exposed.clear();
        if (onLevel(bodyOf(j), t)) {
            const LineClass &l = ws_.Streck(j);
            const bool alongX = direction == 1 || direction == 3;
            const float lo = alongX ? l.Xmin : l.Ymin, hi = alongX ? l.Xmax : l.Ymax;
            exposed.emplace_back(lo, hi);
            // A line seen end-on has hardly any width, so it is not tested and keeps its tiny
            // length. A line whose body is absent has no interval at all and stores 0, replacing
            // any earlier value.
            if (hi - lo >= 0.001f) {
                for (int f = 1; f <= n; ++f) {
                    if (f == j || !onLevel(bodyOf(f), t))
                        continue;
                    if (TestProj(j, f, exposed, direction))
                        break;
                }
            }
        }
        float length = 0;
        for (const auto &[lo, hi] : exposed)
            length += hi - lo;
        ws_.Streck(j).setExposedArea(direction, t, length);
    }
}

int GeometryRun::CalcFasadeFace(int direction, int t) {
    const QELArchFile &a = ws_.drawing();
    WallClass &face = LevelResult(t).Fasade[static_cast<size_t>(FacadeItemOfEditorDirection(direction))];
    float glass = 0, window = 0, u = 0, solar = 0, shades = 0, curtains = 0, glassPart = 0;
    std::array<float, 6> props{};
    const float interval = ws_.Heigth_interval(t);
    for (int i = 1; i <= ws_.StreckNr; ++i) {
        const LineClass &line = ws_.Streck(i);
        const BodyFacade &f = ws_.Fasade(line.Owner());
        const int body = f.Owner;
        const CubeClass &c = cube(body);
        const auto ref = [&c](int side) {
            if (side < 0 || side > 5)
                throw vb::SubscriptOutOfRange();
            return static_cast<int>(c.FasadDataRef[static_cast<size_t>(side)]);
        };
        int r = ref(f.FasadDataPointer);
        // Follows side references until a facade type turns up. Side 2 saying 1 and side 1 saying
        // 7 lead to type 3. With four wall sides, four steps suffice for any chain without a loop;
        // a value still below 5 after that means the sides go round in a circle.
        for (int step = 0; step < 4 && r < 5; ++step) {
            if (r < 1)
                break;
            r = ref(r);
        }
        if (r < 5) {
            message(textOr(4097,
                           "The sides of this building body refer to one another and reach no facade "
                           "type; its windows are left out there. Building body",
                           ws_.services()) +
                    " " + std::to_string(body));
            // The whole face is given up here, whatever earlier lines had gathered in the local
            // sums. Calc does not test the 0 and goes on with the next direction.
            face.SolarArea = 0;
            return 0;
        }
        const FasadeData &type = facadeType(r - 4);
        const float area = line.ExposedArea(direction, t) * interval;
        if (!(area > 0))
            continue;
        const Glazing g = SumGlazing(a, type, area, true);
        glass += g.glassArea;
        // The line's angle factor divides the window area alone, and 1 is used where the line has
        // none; the glass area is summed unchanged. The corrected area w is then the weight for
        // the other values.
        const float w = g.area / line.Vinkelfak(direction).value_or(1.0f);
        window += w;
        u += w * g.uValue;
        solar += w * g.solarFactor;
        shades += w * g.shades;
        curtains += w * g.curtains;
        glassPart += w * g.glassPart;
        for (size_t k = 0; k < 6; ++k)
            props[k] += w * g.shadingProps[k];
    }
    // Turns weighted sums into means: windows of 2 m² at 1.0 and 6 m² at 2.0 sum to 14 and average
    // 1.75. A face without windows gets 0 instead of a division by zero.
    const auto average = [window](float sum) { return window > 0 ? sum / window : 0.0f; };
    face.SolarArea = glass;
    face.WindowArea = window;
    face.WindowUval = average(u);
    face.WindowShade = average(shades);
    face.WindowIndCur = average(curtains);
    for (size_t k = 0; k < 6; ++k)
        face.WindowShadeProp[k] = average(props[k]);
    face.WindowProp = average(glassPart);
    face.WindowSolarfactor = average(solar);
    return 1;
}

void DrawRunOutline(Canvas &plan, const GeometryRun &run) {
    // Entry 0 is unused, so fewer than two entries means that no level has been laid out yet and
    // there is nothing to draw.
    if (run.Outlines.size() < 2)
        return;
    const int width = plan.drawWidth();
    plan.setDrawWidth(5);
    for (const auto &polygon : run.Outlines[1].polygons)
        for (const auto &edge : polygon)
            plan.line(edge[0], edge[1], edge[2], edge[3]);
    plan.setDrawWidth(width);
}

} // namespace qel::drawing
