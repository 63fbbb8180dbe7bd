// Text placement (PlaceTextX, PlaceTextY) and the page coordinates PageX, PageY.
#include "print_fakes.h"

#include "printing/page_text.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

using printtest::PrintBench;

// One axis of a placement: the area with its scale factor, then the text's bounds before and
// after. The two functions share the table form, as they differ only in the rules at the edges.
struct PlaceCase {
    const char *name;
    float min, max, scale;
    float start, end;
    bool placed;
    float newStart, newEnd; // the arguments afterwards (unchanged when refused)
};

// Sets only the axis under test; the other keeps the values of a new bench.
void setArea(qel::PrinterProp &p, bool horizontal, const PlaceCase &c) {
    if (horizontal) {
        p.Min_X = c.min;
        p.Max_X = c.max;
        p.Scale_X1 = c.scale;
    } else {
        p.Min_Y = c.min;
        p.Max_Y = c.max;
        p.Scale_Y1 = c.scale;
    }
}

// Each case on a fresh job, the printer's position at -7 before: the answer, the bounds afterwards and
// the position, moved to the new start only when placed.
template <std::size_t N> void expectPlacements(bool horizontal, const PlaceCase (&cases)[N]) {
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PrintBench b;
        setArea(b.prints(), horizontal, c);
        // -7 lies outside the areas in the tables, so a refused placement that moved the position
        // would be noticed.
        if (horizontal)
            b.printer.setCurrentX(-7);
        else
            b.printer.setCurrentY(-7);
        // Copies, because both functions change their arguments and the cases are const.
        float s = c.start, e = c.end;
        EXPECT_EQ(horizontal ? qel::PlaceTextX(b.job, s, e) : qel::PlaceTextY(b.job, s, e), c.placed);
        EXPECT_FLOAT_EQ(s, c.newStart);
        EXPECT_FLOAT_EQ(e, c.newEnd);
        const double current = horizontal ? b.printer.currentX() : b.printer.currentY();
        EXPECT_FLOAT_EQ(static_cast<float>(current), c.placed ? c.newStart : -7);
    }
}

// The shift comes first and the scale second, and only the start is scaled. A text from 18 to 21
// is 3 wide, so it moves to 16.7 and ends at 19.7. A start left of the area is raised without
// moving the end. A width of 18.31 exceeds the 18.3 available and is refused.
TEST(PlaceTextX, BoundsAndScale) {
    const PlaceCase cases[] = {
        {"past the right bound: moved back", 1.4f, 19.7f, 1.03f, 18, 21, true, 16.7f * 1.03f, 19.7f},
        {"exactly as wide as the area", 1.4f, 19.7f, 1, 1.4f, 19.7f, true, 1.4f, 19.7f},
        {"left of the left bound", 1.4f, 19.7f, 1.03f, 0.5f, 3, true, 1.4f * 1.03f, 3},
        {"inside", 1.4f, 19.7f, 2, 5, 6, true, 10, 6},
        {"wider than the area", 1.4f, 19.7f, 1.03f, 0, 18.31f, false, 0, 18.31f},
    };
    expectPlacements(true, cases);
}

TEST(PlaceTextX, TheWorkedExampleGives17201) {
    PrintBench b;
    b.prints().Min_X = 1.4f;
    b.prints().Max_X = 19.7f;
    b.prints().Scale_X1 = 1.03f;
    float s = 18, e = 21;
    ASSERT_TRUE(qel::PlaceTextX(b.job, s, e));
    // (19.7 - 3) * 1.03, written as a plain number so that the table's own product is not the only
    // check.
    EXPECT_NEAR(s, 17.201, 1e-5);
    EXPECT_NEAR(b.printer.currentX(), 17.201, 1e-5);
}

// Only a text past the bottom is raised: 28 to 28.5 starts at 28.35 - 0.5 - 0.2 = 27.65, yet its
// end is reported as 28.35. One ending exactly at 28.35 stays where it is.
TEST(PlaceTextY, BoundsAndScale) {
    const PlaceCase cases[] = {
        {"past the bottom: ends 0.2 above it", 0, 28.35f, 1, 28, 28.5f, true, 27.65f, 28.35f},
        {"above the top: 0.2 below it", 0, 28.35f, 1, -0.3f, 0.2f, true, 0.2f, 0.2f},
        {"ending exactly at the bottom", 0, 28.35f, 1, 27.85f, 28.35f, true, 27.85f, 28.35f},
        {"scaled", 0, 28.35f, 1.5f, 2, 3, true, 3, 3},
        {"taller than the area", 0, 28.35f, 1, -1, 28, false, -1, 28},
    };
    expectPlacements(false, cases);
}

TEST(PlaceText, SetsThePositionOnThePreviewPageInPreview) {
    PrintBench b;
    b.prints().preview = qel::True;
    b.prints().Min_X = 1.4f;
    b.prints().Max_X = 21.1f;
    b.prints().Scale_X1 = 1.03f; // the factors of the last printer job apply on the preview too
    b.prints().Max_Y = 29.4f;
    b.prints().Scale_Y1 = 1;
    float s = 2, e = 3;
    ASSERT_TRUE(qel::PlaceTextX(b.job, s, e));
    EXPECT_FLOAT_EQ(static_cast<float>(b.preview.currentX()), 2 * 1.03f);
    s = 4, e = 5;
    ASSERT_TRUE(qel::PlaceTextY(b.job, s, e));
    EXPECT_FLOAT_EQ(static_cast<float>(b.preview.currentY()), 4);
    // The printer's position stays untouched, so the preview flag alone chose the device.
    EXPECT_DOUBLE_EQ(b.printer.currentX(), 0);
}

// The limits lie 0.01 inside the area. The clamped value is written back unscaled and the scaled
// one returned: -3 leaves 0.01 in y and gives 0.02 at factor 2.
TEST(PageX, ClampsIntoTheAreaAndScales) {
    qel::PrinterProp p;
    p.Min_X = 1.4f;
    p.Max_X = 19.7f;
    p.Scale_X1 = 1;
    p.Min_Y = 0;
    p.Max_Y = 28.35f;
    p.Scale_Y1 = 2;
    double x = 100;
    EXPECT_FLOAT_EQ(qel::PageX(p, x), 19.69f);
    EXPECT_NEAR(x, 19.69, 1e-6);
    x = 0;
    EXPECT_FLOAT_EQ(qel::PageX(p, x), 1.41f);
    x = 5;
    EXPECT_FLOAT_EQ(qel::PageX(p, x), 5);
    double y = -3;
    EXPECT_FLOAT_EQ(qel::PageY(p, y), 0.02f);
    EXPECT_NEAR(y, 0.01, 1e-9);
    // A range narrower than 0.02 cm: the lower bound wins.
    p.Max_X = 1.41f;
    // The limits have now crossed, 1.41 below and 1.40 above, so the result depends on which one
    // is applied last.
    x = 1.4;
    EXPECT_NEAR(qel::PageX(p, x), 1.41, 1e-6);
}

} // namespace
