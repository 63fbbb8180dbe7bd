// A picture box with its children on the printed page or in a preview slot.
#include "print_fakes.h"

#include "printing/picture_placement.h"

#include <gtest/gtest.h>

namespace {

using printtest::PrintBench;

// A box of 9000 by 6000 twips whose scale is 9000 by 6000; rendered it is 600 by 400 pixels (96 dpi).
class FakeBox : public qel::PictureBoxPort {
public:
    double width = 9000, height = 6000;
    // The box's own drawing units, separate from its size in twips. A test can change one and keep
    // the other, which shows in which unit an area is cleared.
    double scaleW = 9000, scaleH = 6000;
    bool redraw = false;
    // Keeps the whole sequence, since the final state alone would not show that redraw had been on
    // in between.
    std::vector<bool> redrawSets;
    int renders = 0;
    int frozen = 0;
    std::vector<std::pair<double, double>> cleared;

    double widthTwips() const override { return width; }
    double heightTwips() const override { return height; }
    double scaleWidth() const override { return scaleW; }
    double scaleHeight() const override { return scaleH; }
    bool autoRedraw() const override { return redraw; }
    void setAutoRedraw(bool on) override {
        redraw = on;
        redrawSets.push_back(on);
    }
    // The size in pixels stays 600 by 400 whatever width and height say, so sizes in centimetres
    // have to come from the twips.
    qel::CanvasPicture renderWithChildren() override {
        ++renders;
        qel::CanvasPicture p;
        p.width = 600;
        p.height = 400;
        p.argb.assign(600 * 400, 0xFFFFFFFF);
        return p;
    }
    void freezeAsBackground(const qel::CanvasPicture &) override { ++frozen; }
    void clearArea(double w, double h) override { cleared.emplace_back(w, h); }
};

// An inch has 1440 twips and 2.54 cm, which makes about 566.9 twips per centimetre.
constexpr double kBoxWidthCm = 9000 / (1440 / 2.54);  // 15.875
constexpr double kBoxHeightCm = 6000 / (1440 / 2.54); // 10.583

// A width or height of 0 means not given. The used sizes are expected twice, in the slot and in
// the caller's variables.
struct PreviewCase {
    const char *name;
    float width, height;
    double usedWidth, usedHeight;
};

// The two zeros are not treated alike. A missing height follows the width in proportion, 10 * 6000
// / 9000 = 6.667, but a missing width is the box's full 15.875 even when the height is given as 3.
TEST(PrintPictureBox, InPreviewTheSlotGetsTheSizeAndTheCallerToo) {
    const PreviewCase cases[] = {
        {"width and height 0: the box's size in cm", 0, 0, kBoxWidthCm, kBoxHeightCm},
        {"height 0 keeps the proportions", 10, 0, 10, 10 * 6000.0 / 9000.0},
        {"width 0 is the box's width", 0, 3, kBoxWidthCm, 3},
        {"both given", 4, 5, 4, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PrintBench b;
        b.prints().preview = qel::True;
        FakeBox box;
        // Real variables, because the sizes are passed by reference and written back in preview.
        float left = 2, top = 3, w = c.width, h = c.height;
        qel::PrintPictureBox(b.job, box, left, top, 1, w, h);
        ASSERT_EQ(b.images.shown.size(), 1u);
        const auto &s = b.images.shown[0];
        EXPECT_EQ(s.slot, 1);
        EXPECT_EQ(s.picture.width, 600);
        EXPECT_DOUBLE_EQ(s.left, 2);
        EXPECT_DOUBLE_EQ(s.top, 3);
        EXPECT_NEAR(s.width, c.usedWidth, 1e-5);
        EXPECT_NEAR(s.height, c.usedHeight, 1e-4);
        EXPECT_NEAR(w, c.usedWidth, 1e-5);
        EXPECT_NEAR(h, c.usedHeight, 1e-4);
        // In preview the box keeps its content and its redraw setting; clearing and restoring
        // belong to the printer path.
        EXPECT_TRUE(box.redraw); // stays on
        EXPECT_TRUE(box.cleared.empty());
        EXPECT_TRUE(b.printer.calls().empty()); // not even the empty line
        EXPECT_TRUE(b.prompt.messages.empty());
    }
}

struct PrinterCase {
    const char *name;
    double boxWidthTwips;
    float width, height;
    bool ownSize;
    double paintedWidth, paintedHeight;
    double clearedWidth, clearedHeight;
};

// The cleared part is counted in the box's scale units. Half the box's width clears 4500 of 9000,
// even where the box is 9 cm, or about 5102 twips, wide. A height left at 0 paints in proportion
// but clears the full 6000, whereas a given height clears its share: 2 cm of 10.583 gives about
// 1134.
TEST(PrintPictureBox, OnThePrinterThePaintedSizeAndTheClearedPartFollowTheTable) {
    const double nine = 9 * 1440 / 2.54; // a box 9 cm wide
    const PrinterCase cases[] = {
        {"0 and 0: the picture's own size", 9000, 0, 0, true, kBoxWidthCm, kBoxHeightCm, 9000, 6000},
        {"width given: height in proportion", nine, 4.5f, 0, false, 4.5, 4.5 * kBoxHeightCm / 9, 4500, 6000},
        {"height given: the box's width", 9000, 0, static_cast<float>(kBoxHeightCm / 2), false, kBoxWidthCm,
         kBoxHeightCm / 2, 9000, 3000},
        {"both given", 9000, 7.9375f, 2, false, 7.9375, 2, 4500, 6000 * 2 / kBoxHeightCm},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PrintBench b;
        // Clears the calls made while the page was begun, so the two counted below come from the
        // picture alone.
        b.beginTrueSizePrinterJob();
        FakeBox box;
        box.width = c.boxWidthTwips;
        float left = 2, top = 3, w = c.width, h = c.height;
        qel::PrintPictureBox(b.job, box, left, top, 1, w, h);
        ASSERT_TRUE(b.prompt.messages.empty());
        ASSERT_EQ(b.printer.calls().size(), 2u);
        EXPECT_EQ(b.printer.calls()[0].op, "text"); // the empty line first
        EXPECT_EQ(b.printer.calls()[0].text, "");
        const auto &p = b.printer.calls()[1];
        EXPECT_EQ(p.op, "picture");
        // At (left, top) in layout cm, not scaled.
        EXPECT_DOUBLE_EQ(p.args[0], 2);
        EXPECT_DOUBLE_EQ(p.args[1], 3);
        EXPECT_NEAR(p.args[2], c.paintedWidth, 1e-4);
        EXPECT_NEAR(p.args[3], c.paintedHeight, 1e-4);
        ASSERT_EQ(box.cleared.size(), 1u);
        EXPECT_NEAR(box.cleared[0].first, c.clearedWidth, 1e-2);
        EXPECT_NEAR(box.cleared[0].second, c.clearedHeight, 1e-2);
        EXPECT_EQ(box.frozen, 1);
        EXPECT_FALSE(box.redraw); // restored
        // On for the rendering, then back to the value found before, which was off.
        EXPECT_EQ(box.redrawSets, (std::vector<bool>{true, false}));
        EXPECT_FLOAT_EQ(w, c.width); // the caller's values stay on the printer
        EXPECT_FLOAT_EQ(h, c.height);
        EXPECT_TRUE(b.images.shown.empty());
    }
}

// Takes the slot before the position, unlike PrintPictureBox, and does not look at the preview
// flag. The computed height goes back to the caller: 10 * 6000 / 9000.
TEST(PrintPictureBox2, AlwaysFillsThePreviewSlot) {
    PrintBench b; // preview not set
    FakeBox box;
    float left = 1, top = 1, w = 10, h = 0;
    qel::PrintPictureBox2(b.job, box, 4, left, top, w, h);
    ASSERT_EQ(b.images.shown.size(), 1u);
    EXPECT_EQ(b.images.shown[0].slot, 4);
    EXPECT_NEAR(h, 6.6667, 1e-4);
    EXPECT_TRUE(b.printer.calls().empty());
    EXPECT_TRUE(box.redraw);
    EXPECT_EQ(box.renders, 1);
}

// Slots run from 0 to 10, so -1 and 11 are the nearest values outside. The error becomes a message
// titled with language text 739 and does not reach the caller.
TEST(PrintPictureBox, ASlotThePreviewLacksIsReportedWithText739) {
    for (int slot : {-1, 11}) {
        SCOPED_TRACE(slot);
        PrintBench b;
        b.prints().preview = qel::True;
        FakeBox box;
        float left = 0, top = 0, w = 0, h = 0;
        qel::PrintPictureBox(b.job, box, left, top, static_cast<std::int16_t>(slot), w, h);
        // Runs after the first call has failed, which shows that it returned normally; both
        // routines report, hence two messages.
        qel::PrintPictureBox2(b.job, box, static_cast<std::int16_t>(slot), left, top, w, h);
        EXPECT_TRUE(b.images.shown.empty());
        ASSERT_EQ(b.prompt.messages.size(), 2u);
        EXPECT_EQ(b.prompt.messages[0].title, "Picture");
        EXPECT_EQ(b.prompt.messages[0].text, "Subscript out of range");
        EXPECT_TRUE(box.redraw); // the error struck before the restore
    }
    PrintBench b;
    b.prints().preview = qel::True;
    FakeBox box;
    // The accepted range including both ends, on one bench: eleven pictures and no message.
    for (int slot = 0; slot <= 10; ++slot) {
        float left = 0, top = 0, w = 1, h = 1;
        qel::PrintPictureBox(b.job, box, left, top, static_cast<std::int16_t>(slot), w, h);
    }
    EXPECT_EQ(b.images.shown.size(), 11u);
    EXPECT_TRUE(b.prompt.messages.empty());
}

} // namespace
