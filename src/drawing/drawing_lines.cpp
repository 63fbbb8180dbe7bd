// The lines of the drawing: the cache of what their end points give, creation and registration at the
// end points, splitting, release, neighbours within a body, direction classes and interpolation.
#include "drawing/drawing_workspace.h"
#include "drawing/plane_geometry.h"

#include <cmath>

namespace qel::drawing {

namespace {
// The tables below are flat vectors addressed from 1, so both bounds are inclusive and 0 is
// refused; the check runs before the index arithmetic, which would otherwise reach into a
// neighbouring row.
void checkIndex(int i, int last) {
    if (i < 1 || i > last)
        throw vb::SubscriptOutOfRange();
}
} // namespace

// Reads 0 while no area has been set on this line. The four facade rows lie one after another:
// fasad 2, height 3 is element kLastTableEntry + 2.
float LineClass::ExposedArea(int fasad, int height) const {
    checkIndex(fasad, 4);
    checkIndex(height, kLastTableEntry);
    return exposed_.empty() ? 0.0f
                            : exposed_[static_cast<size_t>((fasad - 1) * kLastTableEntry + height - 1)];
}

void LineClass::setExposedArea(int fasad, int height, float area) {
    checkIndex(fasad, 4);
    checkIndex(height, kLastTableEntry);
    // Storage for all four facades is taken at the first write, zero-filled, so a line without
    // areas holds an empty vector.
    if (exposed_.empty())
        exposed_.resize(4 * kLastTableEntry);
    exposed_[static_cast<size_t>((fasad - 1) * kLastTableEntry + height - 1)] = area;
}

std::int16_t LineClass::HeightRef(int height) const {
    checkIndex(height, kLastTableEntry);
    return heightRef_.empty() ? std::int16_t{0} : heightRef_[static_cast<size_t>(height - 1)];
}

void LineClass::setHeightRef(int height, std::int16_t value) {
    checkIndex(height, kLastTableEntry);
    if (heightRef_.empty())
        heightRef_.resize(kLastTableEntry);
    heightRef_[static_cast<size_t>(height - 1)] = value;
}

// Answers the end opposite p, not a yes or no; 0 means p is no end of this line. Callers use it as
// a test because point numbers start above 0.
int LineClass::HaveAPoint(int p) const {
    if (p != P1 && p != P2)
        return 0;
    return P2 == p ? P1 : P2;
}

// Ratio of the line's length to its extent across the given direction. A line from (0,0) to (3,4)
// has Length 5, so directions 1 and 3 give 5/3 and directions 2 and 4 give 5/4. Other directions
// give no value.
std::optional<float> LineClass::Vinkelfak(int direction) const {
    float across = 0;
    if (direction == 1 || direction == 3)
        across = std::fabs(static_cast<float>(Xp1) - static_cast<float>(Xp2));
    else if (direction == 2 || direction == 4)
        across = std::fabs(static_cast<float>(Yp1) - static_cast<float>(Yp2));
    else
        return std::nullopt;
    // A line with no extent on that axis would divide by zero; it gets the neutral factor 1.
    return across == 0 ? 1.0f : Length / across;
}

// Refreshes the copies of the end coordinates and what follows from them. They do not follow the
// points by themselves, so this must run again whenever P1, P2 or an end's position changes.
void DrawingWorkspace::Set_myPrimValues(int line) {
    LineClass &l = Streck(line);
    if (l.P1 == l.P2) {
        logInternal("This line is a point! (Light Error)");
        const PointClass &p = Punkt(l.P1);
        l.Xp1 = l.Xp2 = p.X;
        l.Yp1 = l.Yp2 = p.Y;
        l.Length = 0;
        l.Xmax = l.Xmin = p.X;
        l.Ymax = l.Ymin = p.Y;
        l.XmaxP = l.XminP = l.YmaxP = l.YminP = l.P1;
        l.Xcenter = p.X;
        l.Ycenter = p.Y;
        return;
    }
    const PointClass &a = Punkt(l.P1), &b = Punkt(l.P2);
    l.Xp1 = a.X, l.Yp1 = a.Y, l.Xp2 = b.X, l.Yp2 = b.Y;
    // On a tie P1 counts as the maximum and P2 as the minimum, so XmaxP and XminP still name
    // different ends on a vertical line. The same holds for y on a horizontal one.
    if (a.X >= b.X)
        l.Xmax = a.X, l.XmaxP = l.P1, l.Xmin = b.X, l.XminP = l.P2;
    else
        l.Xmax = b.X, l.XmaxP = l.P2, l.Xmin = a.X, l.XminP = l.P1;
    if (a.Y >= b.Y)
        l.Ymax = a.Y, l.YmaxP = l.P1, l.Ymin = b.Y, l.YminP = l.P2;
    else
        l.Ymax = b.Y, l.YmaxP = l.P2, l.Ymin = a.Y, l.YminP = l.P1;
    l.Xcenter = (b.X + a.X) / 2;
    l.Ycenter = (b.Y + a.Y) / 2;
    l.Length = std::sqrt((b.Y - a.Y) * (b.Y - a.Y) + (b.X - a.X) * (b.X - a.X));
}

// Adds a line and registers it at both ends; equal ends add nothing and give 0.
int DrawingWorkspace::AddNewLine(int owner, int p1, int p2) {
    if (p1 == p2)
        return 0;
    // Tested before the count is raised, so a full table throws with StreckNr unchanged.
    if (StreckNr >= kLastPlanEntry)
        throw vb::SubscriptOutOfRange();
    const int n = ++StreckNr;
    LineClass &l = Streck(n);
    l.setOwner(owner);
    l.P1 = static_cast<std::int16_t>(p1);
    AddLineOwner(p1, n);
    l.P2 = static_cast<std::int16_t>(p2);
    AddLineOwner(p2, n);
    Set_myPrimValues(n);
    return n;
}

// Unlike AddNewLine, this replaces the whole slot with a fresh LineClass and accepts equal ends.
// The slot must be filled before Set_myPrimValues, which reads P1 and P2 from it.
int DrawingWorkspace::AddStreck(int owner, int p1, int p2) {
    if (StreckNr >= kLastPlanEntry)
        throw vb::SubscriptOutOfRange();
    const int n = StreckNr + 1;
    LineClass fresh;
    fresh.MyNr = static_cast<std::int16_t>(n);
    fresh.setOwner(owner);
    fresh.P1 = static_cast<std::int16_t>(p1);
    fresh.P2 = static_cast<std::int16_t>(p2);
    Streck.put(n, std::move(fresh));
    StreckNr = static_cast<std::int16_t>(n);
    AddLineOwner(p1, n);
    AddLineOwner(p2, n);
    Set_myPrimValues(n);
    return n;
}

// Stores the line's equation values and renews only Length and the midpoint PA; the extremes and
// centre stay as Set_myPrimValues left them.
void DrawingWorkspace::SetLine(int line, int equaLine, float equaConst, float equaAngle) {
    LineClass &l = Streck(line);
    l.LineType = static_cast<std::int16_t>(equaLine);
    l.LineOffset = equaConst;
    l.LineTilt = equaAngle;
    const PointClass &a = Punkt(l.P1), &b = Punkt(l.P2);
    l.Length = PointDistance(a.X, a.Y, b.X, b.Y);
    l.PA_X = (a.X + b.X) / 2;
    l.PA_Y = (a.Y + b.Y) / 2;
}

// The exposed areas and height references are not copied, so the target keeps its own. The copy
// bears the source's number but is not registered at the points here.
void DrawingWorkspace::CopyLine(int from, LineClass &to) {
    const LineClass &l = Streck(from);
    to.PA_X = l.PA_X, to.PA_Y = l.PA_Y, to.free = l.free, to.MyNr = l.MyNr, to.P1 = l.P1, to.P2 = l.P2;
    to.Used = l.Used;
    to.Xp1 = l.Xp1, to.Xp2 = l.Xp2, to.Yp1 = l.Yp1, to.Yp2 = l.Yp2;
    to.Xmax = l.Xmax, to.Ymax = l.Ymax, to.Xmin = l.Xmin, to.Ymin = l.Ymin;
    to.Xcenter = l.Xcenter, to.Ycenter = l.Ycenter, to.Indoors = l.Indoors, to.Length = l.Length;
    to.Height = l.Height, to.LineType = l.LineType, to.LineOffset = l.LineOffset, to.LineTilt = l.LineTilt;
    to.setOwner(l.Owner());
}

void DrawingWorkspace::SplitMeInTwoLineXY(int line, float x, float y) {
    const int p = AddNewLinePunkt(Streck(line).MyNr, x, y);
    // When making the point raised Katastrof, the line stays uncut.
    if (Katastrof == 0)
        SplitMeInTwoLinePost(line, p);
}

void DrawingWorkspace::SplitMeInTwoLineP(int line, int point) {
    AddLineOwner(point, Streck(line).MyNr);
    SplitMeInTwoLinePost(line, point);
}

void DrawingWorkspace::SplitMeInTwoLinePost(int line, int point) {
    LineClass &l = Streck(line);
    // A cut at an end would make a line of no length.
    if (point == l.P1 || point == l.P2)
        return;
    const int oldP2 = l.P2;
    AddStreck(l.Owner(), point, oldP2);
    // The far end now belongs to the new line alone; left registered, the old line would still be
    // listed at a point it no longer touches.
    Punkt(oldP2).RemoveLineOwner(l.MyNr);
    l.P2 = static_cast<std::int16_t>(point);
    // The shortened line needs a new centre and length; InsideCube, for one, judges by the centre.
    Set_myPrimValues(line);
}

bool DrawingWorkspace::RemoveLine(int line, int owner) {
    LineClass &l = Streck(line);
    if (owner != l.Owner()) {
        logInternal("cant remove another Line myid=" + std::to_string(l.Owner()) + " demand from " +
                    std::to_string(owner));
        return false;
    }
    // The points list lines, so the line leaves them by its own number (its owner is a facade number).
    Punkt(l.P1).RemoveLineOwner(l.MyNr);
    Punkt(l.P2).RemoveLineOwner(l.MyNr);
    // The slot stays in the table and StreckNr is not lowered, so the numbers of the other lines
    // remain valid.
    l.releaseOwner();
    return true;
}

// A line's owner is a facade, and the facade's owner is the body.
int DrawingWorkspace::OwningBody(int line) {
    return Fasade(Streck(line).Owner()).Owner;
}

// The search runs to the end, so the highest-numbered match wins; -1 means none. Passing the first
// answer as notThisLine gives the second neighbour, and 0 excludes nothing further.
int DrawingWorkspace::ConnectLine(int line, int notThisLine) {
    const int body = OwningBody(line);
    const LineClass &l = Streck(line);
    int found = -1;
    const int count = StreckNr;
    for (int i = 1; i <= count; ++i) {
        if (i == notThisLine || i == l.MyNr)
            continue;
        const LineClass &other = Streck(i);
        if (OwningBody(i) == body && l.ConnectionLineP(other.P1, other.P2))
            found = i;
    }
    return found;
}

// The centre stands for the whole line, which is sound only once lines are cut where they meet: a
// line half inside would be judged by its middle alone. A line never counts as inside its own
// body.
bool DrawingWorkspace::InsideCube(int line, int body) {
    if (body == OwningBody(line))
        return false;
    const LineClass &l = Streck(line);
    return InSideMe(body, l.Xcenter, l.Ycenter);
}

// Beyond its range the line holds its end point: the extreme x of a slanting line need not lie at its
// extreme y, and taking it there would let a neighbouring wall hide one that falls away from it.
float DrawingWorkspace::Xv(int line, float yIn) {
    const LineClass &l = Streck(line);
    if (yIn >= l.Ymax)
        return Punkt(l.YmaxP).X;
    if (yIn <= l.Ymin)
        return Punkt(l.YminP).X;
    // Within this height difference the division below would be by almost nothing.
    if (std::fabs(l.Ymax - l.Ymin) < 0.01f)
        return l.Xmax;
    const float xa = Punkt(l.YminP).X, xb = Punkt(l.YmaxP).X;
    // With the lower end at (2,0) and the upper at (6,8), yIn 2 gives 2 + 4 * 2 / 8 = 3.
    return xa + (xb - xa) * (yIn - l.Ymin) / (l.Ymax - l.Ymin);
}

float DrawingWorkspace::Yv(int line, float xIn) {
    const LineClass &l = Streck(line);
    if (xIn >= l.Xmax)
        return Punkt(l.XmaxP).Y;
    if (xIn <= l.Xmin)
        return Punkt(l.XminP).Y;
    if (std::fabs(l.Xmax - l.Xmin) < 0.01f)
        return l.Ymax;
    const float ya = Punkt(l.XminP).Y, yb = Punkt(l.XmaxP).Y;
    // Falling lines work too, since the ends are taken by x: from (0,10) to (5,0), xIn 1 gives 10
    // - 10 * 1 / 5 = 8.
    return ya + (yb - ya) * (xIn - l.Xmin) / (l.Xmax - l.Xmin);
}

// Sorts a line by its extents: 0 sloped, 1 vertical, 2 horizontal. Extents above 1e35 get codes of
// their own, and -99 is a line without length, tested first because it would otherwise pass as
// vertical.
int DrawingWorkspace::LineStyle(int line) {
    const LineClass &l = Streck(line);
    const PointClass &a = Punkt(l.P1), &b = Punkt(l.P2);
    const float dx = std::fabs(a.X - b.X), dy = std::fabs(a.Y - b.Y);
    if (dx < 0.00001f && dy < 0.00001f) {
        logInternal("It seems that Line(" + std::to_string(l.MyNr) + ") is a point (Warning)");
        return -99;
    }
    if (dx < 0.00001f)
        return dy > 1e35f ? 3 : 1;
    if (dy < 0.00001f)
        return dx > 1e35f ? 4 : 2;
    if (dy > 1e35f && dx > 1e35f)
        return 12;
    if (dy > 1e35f)
        return 11;
    if (dx > 1e35f)
        return 10;
    return 0;
}

// Picks the meeting routine by the two styles. SplitAllLines takes a result above 0 as a cut only
// if StreckNr grew as well.
int DrawingWorkspace::LineSherPoints(int line, int other) {
    {
        const LineClass &a = Streck(line), &b = Streck(other);
        if (a.ConnectionLineP(b.P1, b.P2))
            return 0;
    }
    const int s = LineStyle(line);
    const int t = LineStyle(other);
    if (s == 0 && t == 0)
        return SharePointsSloped(line, other);
    // The mixed routines expect a fixed order, whichever line was asked about: the vertical or
    // horizontal line before the sloped one, and the horizontal before the vertical.
    if (s == 0 && t == 1)
        return SharePointsVerticalSloped(other, line);
    if (s == 0 && t == 2)
        return SharePointsHorizontalSloped(other, line);
    if (s == 1 && t == 0)
        return SharePointsVerticalSloped(line, other);
    if (s == 1 && t == 1)
        return SharePointsVerticals(other, line);
    if (s == 1 && t == 2)
        return SharePointsHorizontalVertical(other, line);
    if (s == 2 && t == 0)
        return SharePointsHorizontalSloped(line, other);
    if (s == 2 && t == 1)
        return SharePointsHorizontalVertical(line, other);
    if (s == 2 && t == 2)
        return SharePointsHorizontals(other, line);
    // Styles other than 0, 1 and 2 have no meeting routine; such a pair is logged and counts as
    // not meeting.
    if (s == 0 || s == 1)
        logInternal("Unhandebly error in LineSherPoints TheOtherLine.Linestyle=" +
                    std::to_string(LineStyle(other)));
    else if (s == 2)
        logInternal("Unhandebly error in LineSherPoints " + std::to_string(Streck(other).MyNr) +
                    ".Linestyle=" + std::to_string(LineStyle(other)));
    else
        logInternal("Unhandebly error in LineSherPoints Me.Linestyle=" + std::to_string(LineStyle(line)));
    return 0;
}

// Tests the span on one axis only. For a line from x 2 to x 6, v = 2 is within it when
// endsIncluded is set and outside when not.
bool DrawingWorkspace::InLineValue(int line, bool alongX, float v, bool endsIncluded) {
    const LineClass &l = Streck(line);
    const PointClass &a = Punkt(l.P1), &b = Punkt(l.P2);
    const float lo = alongX ? std::min(a.X, b.X) : std::min(a.Y, b.Y);
    const float hi = alongX ? std::max(a.X, b.X) : std::max(a.Y, b.Y);
    return endsIncluded ? lo <= v && v <= hi : lo < v && v < hi;
}

// Walks from the shared line's end along both bodies' walls while they run together, and answers the
// first step at which the two walls part (the last step reached when one of them ends).
namespace {
// Two bodies with the same outline would be walked round without end; this bound stops them.
constexpr int kWalkLength = 256;
}

// Answers 2 when the walls run on together beyond the shared line, 0 when they part at once and a
// wall of the other body then has its centre inside this body, and 1 otherwise.
int DrawingWorkspace::TypeOfSameLines(int line, int other) {
    const int body = OwningBody(line);
    // A missing neighbour is line -1, the empty scratch entry.
    const auto neighbours = [this](int l) {
        const int c1 = ConnectLine(l, 0);
        const int c2 = ConnectLine(l, Streck(c1).MyNr);
        return std::pair{c1, c2};
    };
    const LineClass &me = Streck(line);
    auto [m1, m2] = neighbours(line);
    // Sorts the neighbours so that m1 touches P1 of the shared line and m2 the other end.
    if (Streck(m1).HaveAPoint(me.P1) <= 0)
        std::swap(m1, m2);
    auto [o1, o2] = neighbours(other);
    // Sorted by the same point as m1, not by the other line's own P1, since the two lines may run
    // in opposite directions.
    if (Streck(o1).HaveAPoint(me.P1) == 0)
        std::swap(o1, o2);

    // The next wall of a body past line l at the far end from point p.
    const auto nextWall = [this](int l, int p) {
        const int far = Streck(l).OtherPunkt(p);
        const int b = OwningBody(l);
        for (int i = 1; i <= StreckNr; ++i) {
            if (i == l || OwningBody(i) != b)
                continue;
            const LineClass &c = Streck(i);
            if (c.P1 == far || c.P2 == far)
                return std::pair{i, far};
        }
        return std::pair{-1, far};
    };
    const auto walk = [&](int mine, int theirs, int from) {
        int p = from;
        for (int k = 1; k < kWalkLength; ++k) {
            // The first pair already differing gives step 1, the smallest answer of a walk.
            if (mine <= 0 || theirs <= 0 || !Streck(mine).SameAs(Streck(theirs)))
                return std::pair{k, theirs};
            const auto [nextMine, farMine] = nextWall(mine, p);
            const auto [nextTheirs, farTheirs] = nextWall(theirs, p);
            if (nextMine <= 0 || nextTheirs <= 0)
                return std::pair{k, theirs};
            // Both bodies go on from one point, which the SameAs test above has to justify at each
            // step.
            mine = nextMine, theirs = nextTheirs, p = farMine;
            (void)farTheirs;
        }
        return std::pair{kWalkLength, theirs};
    };
    const auto [k1, c] = walk(m1, o1, me.P1);
    const auto [k2, dLine] = walk(m2, o2, me.P2);
    // Each walk gives at least 1, so a sum of 2 means neither got past its first step; 2 + 1
    // already means that one end ran on.
    if (k1 + k2 > 2)
        return 2;
    const auto centreInside = [&](int l) {
        // A walk may end with no wall of the other body, which counts as not inside.
        if (l <= 0)
            return false;
        const LineClass &cl = Streck(l);
        return InSideMe(body, cl.Xcenter, cl.Ycenter);
    };
    return centreInside(c) || centreInside(dLine) ? 0 : 1;
}

void DrawingWorkspace::Drawline(int line, Canvas &picture, RgbColor color) {
    // Draws from the cached ends, so a moved point shows only after Set_myPrimValues.
    const LineClass &l = Streck(line);
    picture.line(l.Xp1, l.Yp1, l.Xp2, l.Yp2, color);
}

} // namespace qel::drawing
