// Exact overlap areas of convex outlines, worked out by hand.
#include "drawing/plan_overlap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qel::drawing;

PlanPolygon box(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}
// A square of side 5·√2 turned 45°, its corners on the middles of the sides of [0, 10]².
const PlanPolygon kDiamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}};

TEST(PlanOverlap, TheClippedPartOfAnOutline) {
    struct Case {
        std::string name;
        PlanPolygon subject, clip;
        double area;
    };
    const std::vector<Case> cases{
        {"corner overlap", box(0, 0, 10, 10), box(5, 5, 15, 15), 25},
        {"clip turning the other way", box(0, 0, 10, 10), {{5, 5}, {5, 15}, {15, 15}, {15, 5}}, 25},
        {"inside", box(2, 2, 4, 4), box(0, 0, 10, 10), 4},
        {"sharing a wall only", box(0, 0, 10, 10), box(10, 0, 20, 10), 0},
        {"apart", box(0, 0, 10, 10), box(20, 0, 30, 10), 0},
        {"a turned square cut in half", kDiamond, box(5, 0, 15, 10), 25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(PolygonArea(ClipConvex(c.subject, c.clip)), c.area, 1e-9);
    }
}

TEST(PlanOverlap, EachPlaceCountsOnceInAUnion) {
    struct Case {
        std::string name;
        std::vector<PlanPolygon> parts;
        double area;
    };
    const std::vector<Case> cases{
        {"nothing", {}, 0},
        {"one", {box(0, 0, 10, 10)}, 100},
        {"side by side", {box(0, 0, 10, 10), box(10, 0, 20, 10)}, 200},
        // The right and the upper half of a square overlap in its upper right quarter: an L of 75.
        {"L-shaped", {box(5, 0, 10, 10), box(0, 5, 10, 10)}, 75},
        {"the same twice", {box(0, 0, 10, 10), box(0, 0, 10, 10)}, 100},
        // The turned square over its half: the half adds nothing.
        {"turned", {kDiamond, ClipConvex(kDiamond, box(5, 0, 15, 10))}, 50},
        // Two turned squares crossing: 50 + 50 less their common square of 12.5.
        {"crossing turned squares", {kDiamond, {{10, 0}, {15, 5}, {10, 10}, {5, 5}}}, 87.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(UnionArea(c.parts), c.area, 1e-9);
    }
}

} // namespace
