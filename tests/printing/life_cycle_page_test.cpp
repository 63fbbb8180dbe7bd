// The printed life-cycle-cost comparison on the recording printer: rows, columns and the unit column by the
// number of alternatives, the comparison block left out for one alternative, and the chart under the table.
// Places are the table's twips (1440 an inch, 2.54 cm) from its corner at (1.6, 5.0) cm.
#include "printing/life_cycle_page.h"
#include "printing/page_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;

constexpr double kCm = 1440 / 2.54; // twips per centimetre

LifeCyclePrintTable table(int n) {
    LifeCyclePrintTable t;
    t.alternatives = n;
    for (int r = 0; r < kLifeCycleRows; ++r) {
        const std::string k = std::to_string(r);
        t.caption[static_cast<std::size_t>(r)] = r == 0 ? "" : "C" + k;
        t.unit[static_cast<std::size_t>(r)] = r == 0 || r == kLifeCycleCompareRow ? "" : "U" + k;
        for (int i = 0; i < 5; ++i)
            t.cell[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)] =
                "v" + k + "_" + std::to_string(i);
    }
    return t;
}

CanvasPicture picture() {
    CanvasPicture p;
    p.width = 96;
    p.height = 48;
    p.argb.assign(96 * 48, 0xFFFFFFFF);
    return p;
}

struct Layout {
    int n;
    double unitX;  // cm
    double chartY; // cm
    bool compared;
};

TEST(LifeCyclePage, TheTableFollowsTheAlternativesInUse) {
    const Layout cases[] = {
        {1, 1.6 + 3840 / kCm, 6 + 6615 / kCm, false}, // 11.67 cm of table
        {2, 1.6 + 5640 / kCm, 6 + 8655 / kCm, true},  // 15.26 cm
        {4, 1.6 + 9240 / kCm, 6 + 8655 / kCm, true},
        {5, 1.6 + 11085 / kCm, 6 + 8655 / kCm, true},
    };
    for (const Layout &k : cases) {
        SCOPED_TRACE(k.n);
        qeltest::PrinterPage page;
        const LifeCyclePrintTable t = table(k.n);
        const PageFrameInputs frame;
        ASSERT_TRUE(PrintLifeCyclePage(page.job, {t, picture(), "Life-cycle cost", frame}));
        // The heat price row (top 600) in the unit column.
        const CanvasCall unit = page.text("U2");
        ASSERT_EQ(unit.op, "text");
        EXPECT_NEAR(unit.args[0], k.unitX, 1e-3);
        EXPECT_NEAR(unit.args[1], 5.0 + 600 / kCm, 1e-3);
        // Values end at their column's right edge: 2040 + 1800 i + 1500 twips.
        for (int i = 0; i < k.n; ++i) {
            const std::string s = "v2_" + std::to_string(i);
            const CanvasCall v = page.text(s);
            ASSERT_EQ(v.op, "text") << s;
            EXPECT_DOUBLE_EQ(v.fontSize, 8.25); // the window's label font
            EXPECT_NEAR(v.args[0] + s.size() * qeltest::charWidthCm(8.25), 1.6 + (3540 + 1800 * i) / kCm,
                        1e-3);
        }
        EXPECT_EQ(page.text("v2_" + std::to_string(k.n)).op, "") << "an alternative not in use";
        EXPECT_EQ(page.text("v26_1").op == "text", k.compared); // pay-off row
        EXPECT_EQ(page.text("C26").op == "text", k.compared);
        EXPECT_EQ(page.text("C20").op, "text"); // "Nuvärde totalt" always
        const std::vector<CanvasCall> pictures = page.calls("picture");
        ASSERT_EQ(pictures.size(), 1U);
        EXPECT_NEAR(pictures[0].args[0], 1.6, 1e-6);
        EXPECT_NEAR(pictures[0].args[1], k.chartY, 1e-3);
    }
}

TEST(LifeCyclePage, ColouredBarsAndTheComparisonBackground) {
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        qeltest::PrinterPage page;
        const LifeCyclePrintTable t = table(n);
        const PageFrameInputs frame;
        ASSERT_TRUE(PrintLifeCyclePage(page.job, {t, {}, "Life-cycle cost", frame}));
        bool heatBar = false, yellow = false;
        for (const CanvasCall &b : page.calls("box")) {
            if (!b.filled)
                continue;
            // Heat: 285 twips wide from the table's left edge, rows 345 to 1575.
            if (b.color == rgbColor(255, 128, 128) && std::abs(b.args[1] - (5.0 + 345 / kCm)) < 1e-3 &&
                std::abs(b.args[3] - (5.0 + 1575 / kCm)) < 1e-3 &&
                std::abs(b.args[2] - (1.6 + 285 / kCm)) < 1e-3)
                heatBar = true;
            if (b.color == rgbColor(255, 255, 192) && std::abs(b.args[1] - (5.0 + 6960 / kCm)) < 1e-3 &&
                std::abs(b.args[3] - (5.0 + 8655 / kCm)) < 1e-3)
                yellow = true;
        }
        EXPECT_TRUE(heatBar);
        EXPECT_EQ(yellow, n > 1);
    }
}

TEST(LifeCyclePage, TextsArePrintedAsTheWindowShowsThem) {
    qeltest::PrinterPage page;
    LifeCyclePrintTable t = table(2);
    t.cell[15][1] = "-1500.00";
    t.cell[4][0] = "";
    const PageFrameInputs frame;
    ASSERT_TRUE(PrintLifeCyclePage(page.job, {t, {}, "Life-cycle cost", frame}));
    EXPECT_EQ(page.text("-1500.00").op, "text");
    EXPECT_NEAR(page.text("-1500.00").args[1], 5.0 + 4650 / kCm, 1e-3);
    EXPECT_TRUE(page.calls("picture").empty());
}

} // namespace
