// The points of the drawing: owner lists, placing a point by merging with a near one or taking a free or
// new slot, and finding points.
#include "common/number_format.h"
#include "drawing/drawing_workspace.h"
#include "drawing/plane_geometry.h"

#include <cmath>

namespace qel::drawing {

namespace {

// Removes every entry equal to owner in one pass, as a list that shifts under the pass; the vacated
// entries are not cleared. Answers whether any was removed.
bool removeAll(std::vector<std::int16_t> &list, std::int16_t &count, int owner) {
    bool removed = false;
    const int n = count;
    for (int i = 1; i <= n; ++i) {
        if (list[static_cast<size_t>(i)] != owner)
            continue;
        for (int k = i; k < count; ++k)
            list[static_cast<size_t>(k)] = list[static_cast<size_t>(k) + 1];
        --count;
        removed = true;
    }
    return removed;
}

// Takes out at most one entry, the first match, and clears the vacated last slot: 4, 7, 9 without
// 7 becomes 4, 9, 0 with count 2. An empty list answers false. The lists count from 1.
bool deleteFirst(std::vector<std::int16_t> &list, std::int16_t &count, int owner) {
    if (count == 1) {
        if (list[1] != owner)
            return false;
        list[1] = 0;
        count = 0;
        return true;
    }
    for (int i = 1; i <= count; ++i) {
        if (list[static_cast<size_t>(i)] != owner)
            continue;
        for (int k = i; k < count; ++k)
            list[static_cast<size_t>(k)] = list[static_cast<size_t>(k) + 1];
        list[static_cast<size_t>(count)] = 0;
        --count;
        return true;
    }
    return false;
}

// The limit is tested before the count moves, so a full list throws with its count and entries
// unchanged. Duplicates are left to the callers.
void append(std::vector<std::int16_t> &list, std::int16_t &count, int owner) {
    if (count >= kLastTableEntry)
        throw vb::SubscriptOutOfRange();
    ++count;
    list[static_cast<size_t>(count)] = static_cast<std::int16_t>(owner);
}

} // namespace

// Answers true when the sole owner was taken out or when cube owners remain afterwards, so true
// does not prove that ownerToDelete was in the list.
bool PointClass::CubeRemove(int ownerToDelete) {
    if (OwnerNr == 1 && Owner[1] == ownerToDelete) {
        OwnerNr = 0;
        // The slot is freed here only when no line owns the point either; AddNewPunktI can then
        // reuse it.
        if (LineOwnerNr == 0)
            free = true;
        return true;
    }
    removeAll(Owner, OwnerNr, ownerToDelete);
    return OwnerNr > 0;
}

// Unlike in CubeRemove, true means that an entry was removed, which ReplaceLineOwner relies on.
bool PointClass::RemoveLineOwner(int ownerToDelete) {
    if (LineOwnerNr == 1 && LineOwner[1] == ownerToDelete) {
        LineOwnerNr = 0;
        if (OwnerNr == 0)
            free = true;
        return true;
    }
    const bool removed = removeAll(LineOwner, LineOwnerNr, ownerToDelete);
    return LineOwnerNr > 0 && removed;
}

bool PointClass::DelOwner(int owner) {
    return deleteFirst(Owner, OwnerNr, owner);
}

bool PointClass::DelLineOwner(int owner) {
    return deleteFirst(LineOwner, LineOwnerNr, owner);
}

// The target keeps its own MyNr and free flag, and its list entries beyond the copied counts.
void PointClass::Copy(PointClass &to) const {
    to.X = X;
    to.Y = Y;
    to.OwnerNr = OwnerNr;
    for (int i = 1; i <= OwnerNr; ++i)
        to.Owner[static_cast<size_t>(i)] = Owner[static_cast<size_t>(i)];
    to.LineOwnerNr = LineOwnerNr;
    for (int i = 1; i <= LineOwnerNr; ++i)
        to.LineOwner[static_cast<size_t>(i)] = LineOwner[static_cast<size_t>(i)];
}

int DrawingWorkspace::AddNewPunktI(float x, float y) {
    // With no points yet the coordinates are stored as given, without RoundToStep.
    if (PunktNr == 0) {
        PointClass first;
        first.MyNr = 1;
        first.X = x;
        first.Y = y;
        Punkt.put(1, std::move(first));
        PunktNr = 1;
        return 1;
    }
    // Near means strictly within a step divided by 1.1 on both axes: with Udx 0.55 the window is
    // 0.5, so x 2.6 can merge with a point at 2.2 but x 2.75 cannot.
    const float windowX = Udx / 1.1f, windowY = Udy / 1.1f;
    const int count = PunktNr;
    for (int i = 1; i <= count; ++i) {
        const PointClass &p = Punkt(i);
        if (std::fabs(p.X - x) < windowX && std::fabs(p.Y - y) < windowY && !p.free)
            return i;
    }
    // No near point: the lowest free slot is reused under its old number, and a new slot is added
    // only when the scan reaches the last point without finding one.
    int n = 0;
    for (int i = 1; i <= PunktNr; ++i) {
        PointClass &p = Punkt(i);
        if (p.free) {
            n = i;
            p.free = false;
            break;
        }
        // PunktNr is the loop's own limit and grows in here, so the break has to follow.
        if (i == PunktNr) {
            if (PunktNr >= kLastPlanEntry)
                throw vb::SubscriptOutOfRange();
            n = PunktNr + 1;
            PointClass fresh;
            fresh.MyNr = static_cast<float>(n);
            Punkt.put(n, std::move(fresh));
            PunktNr = static_cast<std::int16_t>(n);
            break;
        }
    }
    PointClass &p = Punkt(n);
    p.X = RoundToStep(x, Udx);
    p.Y = RoundToStep(y, Udy);
    return n;
}

int DrawingWorkspace::AddNewCubePunkt(int owner, float x, float y) {
    const int n = AddNewPunktI(x, y);
    AddCubeOwner(n, owner);
    return n;
}

int DrawingWorkspace::AddNewLinePunkt(int owner, float x, float y) {
    const int n = AddNewPunktI(x, y);
    AddLineOwner(n, owner);
    return n;
}

// The answer can differ from p: the first occupied point in number order within the merge window
// is taken.
int DrawingWorkspace::AddNewCubePunktP(int owner, int p) {
    const PointClass &at = Punkt(p);
    return AddNewCubePunkt(owner, at.X, at.Y);
}

float DrawingWorkspace::PointDistanceP(float x, float y, int p) {
    const PointClass &at = Punkt(p);
    return PointDistance(x, y, at.X, at.Y);
}

int DrawingWorkspace::AddNewLinePunktP(int owner, int p) {
    const PointClass &at = Punkt(p);
    return AddNewLinePunkt(owner, at.X, at.Y);
}

// A repeated owner is logged and still appended, whereas AddLineOwner leaves its list as it is.
void DrawingWorkspace::AddCubeOwner(int point, int owner) {
    PointClass &p = Punkt(point);
    for (int i = 1; i <= p.OwnerNr; ++i)
        if (p.Owner[static_cast<size_t>(i)] == owner)
            logInternal("there are already Cube owner " + std::to_string(owner) + " regestrated for point " +
                        vb::CStr(p.MyNr));
    append(p.Owner, p.OwnerNr, owner);
}

void DrawingWorkspace::AddLineOwner(int point, int owner) {
    PointClass &p = Punkt(point);
    for (int i = 1; i <= p.LineOwnerNr; ++i) {
        if (p.LineOwner[static_cast<size_t>(i)] != owner)
            continue;
        const MsgResult answer =
            services_.prompt().messageBox("There are already Line owner " + std::to_string(owner) +
                                              " regestrated for point " + vb::CStr(p.MyNr),
                                          MsgButtons::RetryCancel, MsgIcon::None, "Warning");
        // Either answer leaves the list unchanged; Cancel also sets Katastrof.
        if (answer == MsgResult::Cancel)
            Katastrof = 1;
        return;
    }
    append(p.LineOwner, p.LineOwnerNr, owner);
}

void DrawingWorkspace::ReplaceLineOwner(int point, int oldOwner, int newOwner) {
    if (Punkt(point).RemoveLineOwner(oldOwner))
        AddLineOwner(point, newOwner);
}

// The tolerance is a fixed 0.1 on each axis, independent of the grid step that AddNewPunktI uses.
// The lowest matching number wins, and 0 means none.
int DrawingWorkspace::ExsistPunkt(float x, float y) {
    for (int i = 1; i <= PunktNr; ++i) {
        const PointClass &p = Punkt(i);
        if (std::fabs(y - p.Y) < 0.1f && std::fabs(x - p.X) < 0.1f)
            return i;
    }
    return 0;
}

// Point p matches itself, so for a number in use the answer is p or a lower one: with point 3
// lying 0.05 from point 7, asking for 7 gives 3.
int DrawingWorkspace::ExsistPunktP(int p) {
    const PointClass &at = Punkt(p);
    return ExsistPunkt(at.X, at.Y);
}

bool DrawingWorkspace::InSide(float x1, float y1, float x2, float y2, float x3, float y3) {
    // Only the triangle's centre is tested, against each body's extent without its edges: corners
    // (0,0), (3,0) and (0,3) give the centre (1,1), which is outside a body reaching from 0 to 1.
    const float cx = (x1 + x2 + x3) / 3, cy = (y1 + y2 + y3) / 3;
    for (int i = 1; i <= d_.CubeNr; ++i) {
        const BodyGeometry &b = Body(i);
        if (cx < b.MaxX && cx > b.MinX && cy < b.MaxY && cy > b.MinY)
            return true;
    }
    return false;
}

bool DrawingWorkspace::InsideP(int p1, int p2, int p3) {
    const PointClass &a = Punkt(p1), &b = Punkt(p2), &c = Punkt(p3);
    return InSide(a.X, a.Y, b.X, b.Y, c.X, c.Y);
}

float DrawingWorkspace::PunktDistance(int from, int to) {
    const PointClass &p = Punkt(from);
    if (static_cast<float>(to) == p.MyNr)
        return 0;
    const PointClass &q = Punkt(to);
    return std::sqrt((p.Y - q.Y) * (p.Y - q.Y) + (p.X - q.X) * (p.X - q.X));
}

} // namespace qel::drawing
