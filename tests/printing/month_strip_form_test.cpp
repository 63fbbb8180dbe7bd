// The strip of month bars: the page's bars (in the strip's 1200 × 300 scale) land on its shapes in
// twips and render as filled bars on white, at 15 twips to a pixel.
#include "page_fixture.h"
#include "printing/month_strip_form.h"

#include <gtest/gtest.h>

namespace {

TEST(MonthStrip, BarsInTheStripsScaleAreDrawnInItsPicture) {
    qel::MonthCutOffsPrint strip;
    // 6 cm = 3401.6 twips over 1200 units, 1.5 cm = 850.4 twips over 300.
    strip.setBar(3, 200, 150, 100, 150);
    const qel::PageElement &bar = strip.form().at("Shape_3", 0);
    EXPECT_NEAR(bar.left, 200 * 3401.5748 / 1200, 1e-3);
    EXPECT_NEAR(bar.height, 150 * 850.3937 / 300, 1e-3);
    const qel::CanvasPicture p = strip.renderWithChildren();
    ASSERT_EQ(p.width, 227); // 3401.6 / 15
    ASSERT_EQ(p.height, 57); // 850.4 / 15
    // The bar runs over x 37.8 to 56.7 and y 28.3 to 56.7 pixels.
    EXPECT_EQ(p.pixel(45, 40), 0xFF000080u);
    EXPECT_EQ(p.pixel(45, 20), 0xFFFFFFFFu);
    EXPECT_EQ(p.pixel(100, 40), 0xFFFFFFFFu);
}

TEST(MonthStrip, ThePageDrawsOneStripAPart) {
    qeltest::PrinterPage page;
    qel::MonthCutOffsPrint strip;
    qel::MonthOperationTable table;
    for (auto &part : table.text)
        for (int m = 1; m <= 12; ++m)
            part[static_cast<std::size_t>(m)] = "50";
    qel::PageFrameInputs frame;
    qel::PrintMonthOperationPage(page.job, frame, table, strip);
    EXPECT_EQ(page.calls("picture").size(), static_cast<std::size_t>(qel::kMonthParts));
    // Half of each month: the bar of December fills the lower half of its twelfth.
    const qel::PageElement &dec = strip.form().at("Shape_12", 0);
    EXPECT_NEAR(dec.top, strip.form().height / 2, 1e-6);
    EXPECT_NEAR(dec.left, strip.form().width * 11 / 12, 1e-6);
}

} // namespace
