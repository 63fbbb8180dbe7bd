// The graphic input listing: lines from 4.5 cm at the label's 255-twip pitch, as many a page as end above
// the page body's bottom, pages counted by rounding up, nothing for an empty listing.
#include "page_fixture.h"
#include "printing/arch_listing_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> listing(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back("line" + std::to_string(i));
    return lines;
}

// The pitch is 255 / 1440 × 2.54 = 0.44979 cm and a line's box 735 twips = 1.2965 cm: line 50 has its top
// at 4.5 + 49 × 0.44979 = 26.54 cm and its box ends at 27.84 cm, line 51's would end at 28.29 cm.
TEST(ArchListing, FiftyLinesFitAPage) {
    EXPECT_NEAR(qel::ArchLinePitch(), 0.449792, 1e-6);
    EXPECT_EQ(qel::ArchLinesPerPage(), 50);
}

TEST(ArchListing, PagesAreTheLinesOverFiftyRoundedUp) {
    const int cases[][2] = {{0, 0}, {1, 1}, {49, 1}, {50, 1}, {51, 2}, {70, 2}, {100, 2}, {101, 3}, {255, 6}};
    for (const auto &c : cases)
        EXPECT_EQ(qel::ArchPageCount(c[0]), c[1]) << c[0];
    EXPECT_EQ(qel::ArchPageText(1, 1), "En sida");
    EXPECT_EQ(qel::ArchPageText(2, 3), "Sida 2 av totalt 3");
}

TEST(ArchListing, SeventyLinesGoOnTwoPagesEachFromTheTop) {
    qeltest::PrinterPage page;
    qel::PageFrameInputs frame;
    ASSERT_TRUE(qel::PrintArch(page.job, frame, listing(70)));
    const auto texts = page.texts();
    auto has = [&](const std::string &t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(has("Sida 1 av totalt 2"));
    EXPECT_TRUE(has("Sida 2 av totalt 2"));
    EXPECT_EQ(page.calls("enddoc").size(), 2u);
    // Line 51 opens the second page at 4.5 cm, after the first page's end.
    std::size_t end = 0, at51 = 0, at50 = 0;
    const auto &calls = page.canvas.calls();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op == "enddoc" && end == 0)
            end = i;
        if (calls[i].op == "text" && calls[i].text == "line51")
            at51 = i;
        if (calls[i].op == "text" && calls[i].text == "line50")
            at50 = i;
    }
    EXPECT_LT(at50, end);
    EXPECT_GT(at51, end);
    EXPECT_NEAR(page.text("line51").args[1], 4.5, 1e-9);
    EXPECT_NEAR(page.text("line50").args[1], 4.5 + 49 * 255 * 2.54 / 1440, 1e-9);
    EXPECT_NEAR(page.text("line1").args[0], 1.6 + 120 * 2.54 / 1440, 1e-9);
}

TEST(ArchListing, AnEmptyListingPrintsNothing) {
    qeltest::PrinterPage page;
    qel::PageFrameInputs frame;
    EXPECT_TRUE(qel::PrintArch(page.job, frame, {}));
    EXPECT_TRUE(page.canvas.calls().empty());
}

} // namespace
