// The page header editor's preview: box widths over hidden neighbours, and the kinds a box offers.
#include "printing/header_preview.h"

#include <gtest/gtest.h>

namespace {

using qel::PageHeaderLayout;

TEST(HeaderPreview, ABoxWidensOverTheHiddenBoxesToItsRight) {
    struct Case {
        std::vector<int> shown;
        int box;
        int width;
    };
    // Boxes ten apart are neighbours in a row: with 0 and 20 shown, the hidden 10 gives box 0 two
    // widths, 2 * 3150 = 6300. With 10 and 20 both hidden the width is 9570, not 3 * 3150 = 9450.
    const Case cases[] = {
        {{0}, 0, 9570},   {{0, 20}, 0, 6300},   {{0, 10}, 0, 3150},  {{0, 10, 20}, 0, 3150},
        {{15}, 15, 6300}, {{15, 25}, 15, 3150}, {{15, 5}, 15, 6300}, // the left box does not matter
        {{25}, 25, 3150}, {{20, 29}, 29, 3150}, {{9, 19}, 9, 3150},  {{9, 29}, 9, 6300},
    };
    for (const Case &c : cases) {
        // Zeroed anew for each case, so a box the case does not list is hidden.
        std::array<std::int16_t, PageHeaderLayout::kCells> visible{};
        for (int i : c.shown)
            visible[i] = 1;
        EXPECT_EQ(qel::headerBoxWidth(visible, c.box), c.width) << c.box;
    }
    // Only 1 counts as shown.
    std::array<std::int16_t, PageHeaderLayout::kCells> visible{};
    visible[10] = -1;
    // If any nonzero value counted as shown, box 10 would stop box 0 at 3150.
    EXPECT_EQ(qel::headerBoxWidth(visible, 0), 9570);
}

TEST(HeaderPreview, EveryBoxOffersSixteenKinds) {
    PageHeaderLayout h;
    for (int k = 0; k <= 10; ++k)
        h.BlanketOriginal[k] = "Field " + std::to_string(k);
    const auto texts = [](int n) { return "T" + std::to_string(n); };
    const std::vector<std::string> kinds = qel::headerKindEntries(h, texts);
    // Fatal on a mismatch, because the indexing and begin() + 11 below would run past a shorter
    // list.
    ASSERT_EQ(kinds.size(), 16u);
    EXPECT_EQ(kinds[0], h.Standard_Header(0, texts));
    EXPECT_EQ(kinds[4], h.Standard_Header(4, texts));
    EXPECT_EQ(kinds[10], h.Standard_Header(10, texts));
    // The last five kinds, 11 to 15, are fixed words that take nothing from the numbered texts.
    EXPECT_EQ(std::vector<std::string>(kinds.begin() + 11, kinds.end()),
              (std::vector<std::string>{"ID1", "ID2", "ID3", "ID4", "INDATA"}));
}

} // namespace
