// Cutting the drawing's lines where they meet, and marking per level the lines that form the outline of
// all bodies together, so that the polygon builder can join them.
#include "drawing/drawing_geometry_run.h"

#include <array>

namespace qel::drawing {

namespace {

constexpr int kNotAllCutText = 7664;
constexpr int kWallsNotSettledText = 7665;

} // namespace

void GeometryRun::SplitAllLines() {
    const int cubes = std::max<int>(1, ws_.drawing().CubeNr);
    int pass = 1;
    for (;;) {
        ++pass;
        if (pass > kMaxSplitPasses) {
            message(textOr(kNotAllCutText,
                           "The lines of the drawing could not all be cut where they meet; the "
                           "calculation goes on with the lines as far as they were cut.",
                           ws_.services()));
            return;
        }
        host_->splitProgress(static_cast<double>(pass) / (4.0 * cubes), true);
        bool cut = false;
        for (int i = 1; i <= ws_.StreckNr && !cut; ++i) {
            const int last = ws_.StreckNr;
            for (int j = i + 1; j <= last; ++j) {
                const int before = ws_.StreckNr;
                const int r = ws_.LineSherPoints(i, j);
                if (ws_.Katastrof == 1)
                    return;
                // Only a real cut changes the table; a meeting at an end point that cut nothing would
                // otherwise start the same pass again for ever.
                if (r > 0 && ws_.StreckNr > before) {
                    cut = true;
                    break;
                }
            }
        }
        if (!cut) {
            host_->splitProgress(0, false);
            return;
        }
    }
}

void GeometryRun::SetInOrOutOnAllLinesSurr(int level, int cube1, int cube2, int n) {
    const int lines = ws_.StreckNr;
    for (int l = 1; l <= lines; ++l) {
        LineClass &line = ws_.Streck(l);
        line.Used = 1;
        line.UsedSec = 0;
        const int c = bodyOf(l);
        if (!onLevel(c, level)) {
            line.Used = 0;
            continue;
        }
        for (int k = cube1; k <= cube2; ++k) {
            if (k != c && onLevel(k, level) && ws_.InsideCube(l, k)) {
                line.Used = 0;
                break;
            }
        }
    }
    CheckSameIfLine(level, 1, n);
}

void GeometryRun::CheckSameIfLine(int level, int usedVal, int n) {
    const std::int16_t newVal = usedVal == 0 ? 1 : 0;
    refreshSlots();
    const auto qualifies = [&](int l) {
        const int b = bodyOf(l);
        return onLevel(b, level) && ranked(n, b) && ws_.Streck(l).Used == usedVal;
    };
    const auto coincident = [&](int a, int b) {
        return a > 0 && b > 0 && ws_.Streck(a).SameAs(ws_.Streck(b));
    };
    const auto mark = [&](const std::vector<int> &list) {
        for (int l : list)
            ws_.Streck(l).Used = newVal;
    };
    // Every closed chain marks at least its first line, which then no longer qualifies, so the restarts
    // end; the bound only guards against a table that changes under the scan.
    const int maxRestarts = ws_.StreckNr + 2;
    for (int restart = 0; restart <= maxRestarts; ++restart) {
        bool closedOne = false;
        const int lines = ws_.StreckNr;
        for (int i = 1; i <= lines && !closedOne; ++i) {
            if (!qualifies(i))
                continue;
            for (int j : coincidentWith(i)) {
                if (j <= i || !qualifies(j))
                    continue;
                const int ci = bodyOf(i), cj = bodyOf(j);
                if (ci == cj)
                    continue;
                // The chain of coincident pairs through (i, j), walked from both ends; each end keeps
                // the line it came from, so a walk never turns back on itself.
                std::vector<int> listA{i}, listB{j};
                struct End {
                    int line, from;
                };
                const int a1 = neighbour(i, 0);
                const int b1 = neighbour(j, 0);
                std::array<End, 2> ea{End{a1, i}, End{a1 > 0 ? neighbour(i, a1) : -1, i}};
                std::array<End, 2> eb{End{b1, j}, End{b1 > 0 ? neighbour(j, b1) : -1, j}};
                bool closed = false;
                for (int step = 0; step < lines; ++step) {
                    bool advanced = false;
                    for (size_t x = 0; x < 2 && !advanced; ++x) {
                        for (size_t y = 0; y < 2 && !advanced; ++y) {
                            if (!coincident(ea[x].line, eb[y].line))
                                continue;
                            listA.push_back(ea[x].line);
                            listB.push_back(eb[y].line);
                            ea[x] = End{neighbour(ea[x].line, ea[x].from), ea[x].line};
                            eb[y] = End{neighbour(eb[y].line, eb[y].from), eb[y].line};
                            advanced = true;
                        }
                    }
                    if (!advanced)
                        break;
                    if ((ea[0].line > 0 && ea[0].line == ea[1].line) ||
                        (eb[0].line > 0 && eb[0].line == eb[1].line)) {
                        closed = true;
                        break;
                    }
                }
                if (closed) {
                    // Two bodies with the same outline: the body with the smaller number gives way.
                    mark(ci < cj ? listA : listB);
                    closedOne = true;
                    break;
                }
                const auto insideOf = [&](int line, int body) {
                    return line > 0 && ws_.InsideCube(line, body);
                };
                if (insideOf(ea[0].line, cj) || insideOf(ea[1].line, cj))
                    mark(listA);
                else if (insideOf(eb[0].line, ci) || insideOf(eb[1].line, ci))
                    mark(listB);
                else {
                    mark(listA);
                    mark(listB);
                }
            }
        }
        if (!closedOne)
            return;
    }
    message(textOr(kWallsNotSettledText,
                   "The shared walls of the building parts could not be settled; the "
                   "calculation goes on with the walls as far as they were settled.",
                   ws_.services()));
}

} // namespace qel::drawing
