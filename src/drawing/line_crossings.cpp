// Making two lines of the drawing share the points where they cross or overlap, by splitting them there.
// Every routine reads the lines' cached values afresh after a split, so it sees the shortened line.
#include "common/number_format.h"
#include "drawing/drawing_workspace.h"

#include <cmath>

namespace qel::drawing {

namespace {

float onGrid(double v) {
    return RoundToStep(static_cast<float>(v), 0.1f);
}
bool overlap(float aMin, float aMax, float bMin, float bMax) {
    return aMax >= bMin && aMin <= bMax;
}
bool strictlyInsideExtents(const LineClass &l, float x, float y) {
    return l.Xmin < x && x < l.Xmax && l.Ymin < y && y < l.Ymax;
}

} // namespace

int DrawingWorkspace::SharePointsSloped(int a, int b) {
    {
        const LineClass &la = Streck(a), &lb = Streck(b);
        if (!overlap(la.Ymin, la.Ymax, lb.Ymin, lb.Ymax) || !overlap(la.Xmin, la.Xmax, lb.Xmin, lb.Xmax))
            return 0;
    }
    const auto slope = [this](int l) {
        const LineClass &line = Streck(l);
        return (Punkt((line).P2).X - Punkt((line).P1).X) / (Punkt((line).P2).Y - Punkt((line).P1).Y);
    };
    const float ma = slope(a), mb = slope(b);
    if (std::fabs(ma - mb) < 0.01f) {
        const float ca = Punkt((Streck(a)).P2).X - Punkt((Streck(a)).P2).Y * mb;
        const float cb = Punkt((Streck(b)).P2).X - Punkt((Streck(b)).P2).Y * mb;
        if (std::fabs(cb - ca) >= 0.01f)
            return 0;
        // On one line: each splits at the other's end points that lie inside it.
        const auto splitAtEnd = [this](int target, int source, bool second) {
            const LineClass &s = Streck(source);
            const float x = second ? Punkt((s).P2).X : Punkt((s).P1).X,
                        y = second ? Punkt((s).P2).Y : Punkt((s).P1).Y;
            if (strictlyInsideExtents(Streck(target), x, y))
                SplitMeInTwoLineXY(target, x, y);
        };
        splitAtEnd(b, a, true);
        splitAtEnd(b, a, false);
        splitAtEnd(a, b, true);
        splitAtEnd(a, b, false);
        return 1;
    }
    const LineClass &la = Streck(a), &lb = Streck(b);
    const float y = onGrid(
        (Punkt((lb).P2).X - Punkt((la).P2).X + Punkt((la).P2).Y * ma - Punkt((lb).P2).Y * mb) / (ma - mb));
    const float x = onGrid(Punkt((la).P2).X + ma * (y - Punkt((la).P2).Y));
    if (!(la.Xmin <= x && x <= la.Xmax && lb.Xmin <= x && x <= lb.Xmax))
        return 0;
    SplitMeInTwoLineXY(a, x, y);
    SplitMeInTwoLineXY(b, x, y);
    return Katastrof == 0 ? 1 : 0;
}

int DrawingWorkspace::SharePointsVerticalSloped(int v, int s) {
    const LineClass &lv = Streck(v), &ls = Streck(s);
    const float x = Punkt((lv).P1).X;
    if (!overlap(lv.Ymin, lv.Ymax, ls.Ymin, ls.Ymax) || !(ls.Xmin <= x && x <= ls.Xmax))
        return 0;
    const float y = onGrid(Punkt((ls).P1).Y + (x - Punkt((ls).P1).X) * (Punkt((ls).P2).Y - Punkt((ls).P1).Y) /
                                                  (Punkt((ls).P2).X - Punkt((ls).P1).X));
    if (y < lv.Ymin || y > lv.Ymax)
        return 0;
    if (std::fabs(y - Punkt((lv).P1).Y) > 0.05f && std::fabs(y - Punkt((lv).P2).Y) > 0.05f)
        SplitMeInTwoLineXY(v, x, y);
    const LineClass &sNow = Streck(s);
    if (std::fabs(Punkt((sNow).P1).X - x) > 0.05f && std::fabs(Punkt((sNow).P2).X - x) > 0.05f)
        SplitMeInTwoLineXY(s, x, y);
    return 1;
}

int DrawingWorkspace::SharePointsHorizontalSloped(int h, int s) {
    const LineClass &lh = Streck(h), &ls = Streck(s);
    if (lh.ConnectionLineP(ls.P1, ls.P2) || std::fabs(Punkt((ls).P2).Y - Punkt((ls).P1).Y) <= 0.00001f)
        return 0;
    const float hy = Punkt((lh).P1).Y;
    if (!overlap(lh.Xmin, lh.Xmax, ls.Xmin, ls.Xmax) || !(ls.Ymin <= hy && hy <= ls.Ymax))
        return 0;
    const float x = onGrid(Punkt((ls).P1).X + (Punkt((lh).P2).Y - Punkt((ls).P1).Y) *
                                                  (Punkt((ls).P2).X - Punkt((ls).P1).X) /
                                                  (Punkt((ls).P2).Y - Punkt((ls).P1).Y));
    if (x < lh.Xmin || x > lh.Xmax)
        return 0;
    if (std::fabs(x - Punkt((lh).P1).X) > 0.05f && std::fabs(x - Punkt((lh).P2).X) > 0.05f)
        SplitMeInTwoLineXY(h, x, hy);
    const LineClass &sNow = Streck(s);
    if (std::fabs(hy - Punkt((sNow).P1).Y) > 0.05f && std::fabs(hy - Punkt((sNow).P2).Y) > 0.05f)
        SplitMeInTwoLineXY(s, x, hy);
    return 1;
}

int DrawingWorkspace::SharePointsHorizontalVertical(int h, int v) {
    const LineClass &lh = Streck(h), &lv = Streck(v);
    const float x = Punkt((lv).P1).X, y = Punkt((lh).P1).Y;
    if (!(lv.Ymin <= y && y <= lv.Ymax && lh.Xmin <= x && x <= lh.Xmax))
        return 0;
    const auto apart = [x, y](float px, float py) {
        return std::fabs(x - px) >= 0.05f || std::fabs(y - py) >= 0.05f;
    };
    bool splitH = false;
    if (apart(Punkt((lh).P1).X, Punkt((lh).P1).Y) && apart(Punkt((lh).P2).X, Punkt((lh).P2).Y)) {
        SplitMeInTwoLineXY(h, x, y);
        splitH = true;
    }
    const LineClass &vNow = Streck(v);
    if (apart(Punkt((vNow).P1).X, Punkt((vNow).P1).Y) && apart(Punkt((vNow).P2).X, Punkt((vNow).P2).Y)) {
        SplitMeInTwoLineXY(v, x, y);
        return 1;
    }
    return splitH ? 1 : 0;
}

int DrawingWorkspace::SharePointsHorizontals(int ha, int hb) {
    if (std::fabs(Punkt((Streck(ha)).P1).Y - Punkt((Streck(hb)).P1).Y) >= 0.05f)
        return 0;
    // The line that reaches further right takes the other's right end; then the left end of the overlap,
    // when it is an end of only one line, splits the piece of the other that spans it.
    const auto share = [this](int shortLine, int longLine) {
        if (!(Streck(shortLine).Xmax > Streck(longLine).Xmin))
            return 0;
        const int longMinP = Streck(longLine).XminP;
        const float longMin = Streck(longLine).Xmin;
        SplitMeInTwoLineP(longLine, Streck(shortLine).XmaxP);
        const float shortMin = Streck(shortLine).Xmin;
        if (shortMin == Streck(longLine).Xmin)
            return 1;
        const auto spans = [this](int l, float x) { return Streck(l).Xmin < x && x < Streck(l).Xmax; };
        if (shortMin > longMin) {
            // The short line's left end lies in one of the two pieces of the long line.
            const int owner = Streck(longLine).Owner();
            const float y = Punkt(Streck(shortLine).P1).Y;
            for (int i = 1; i <= StreckNr; ++i) {
                if (Streck(i).Owner() == owner && spans(i, shortMin) &&
                    std::fabs(Punkt(Streck(i).P1).Y - y) < 0.05f) {
                    SplitMeInTwoLineP(i, Streck(shortLine).XminP);
                    break;
                }
            }
        } else if (spans(shortLine, longMin)) {
            SplitMeInTwoLineP(shortLine, longMinP);
        }
        return 1;
    };
    if (Streck(hb).Xmax > Streck(ha).Xmax)
        return share(ha, hb);
    return share(hb, ha);
}

int DrawingWorkspace::SharePointsVerticals(int va, int vb) {
    const LineClass &a = Streck(va), &b = Streck(vb);
    if (std::fabs(Punkt((a).P1).X - Punkt((b).P1).X) >= 0.05f)
        return 0;
    if (std::fabs(a.Ymax - b.Ymin) < 0.05f || std::fabs(b.Ymax - a.Ymin) < 0.05f ||
        std::fabs(Punkt((a).P1).Y - Punkt((b).P1).Y) < 0.05f ||
        std::fabs(Punkt((a).P2).Y - Punkt((b).P2).Y) < 0.05f)
        return 0;
    if (!overlap(a.Ymin, a.Ymax, b.Ymin, b.Ymax))
        return 0;
    const float x = Punkt((a).P1).X;
    if (a.Ymin > b.Ymin)
        SplitMeInTwoLineXY(vb, x, a.Ymin);
    else
        SplitMeInTwoLineXY(va, x, b.Ymin);
    return 1;
}

} // namespace qel::drawing
