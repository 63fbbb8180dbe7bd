// Vertical captions on the printer, the preview page and a screen box.
#include "print_fakes.h"

#include "printing/vertical_text.h"

#include <gtest/gtest.h>

namespace {

using printtest::PrintBench;
using qel::DiagramTarget;

// Printer at true size with a text height of 0.4 cm: an em of 0.32 cm, characters 0.16 cm wide.
struct VerticalBench : PrintBench {
    VerticalBench() {
        beginTrueSizePrinterJob();
        printer.setFontSize(printtest::printerPointsForEm(0.32));
    }
};

struct CharCase {
    const char *name;
    std::int16_t type;
    float layout;
    double x, y;
    double left0, top0, top1; // the first character's left edge and the tops of the first two
};

TEST(PrintVerticalText, OnThePrinterOneCharacterUnderTheOther) {
    const CharCase cases[] = {
        // centre x = 5 + 0.1 * -10 = 4; top = 18.5 + 4 + 0.4 / 2 = 22.7, then 0.2 lower each.
        {"layout 1, type -1", -1, 1, -10, -20, 4 - 0.08, 22.7, 22.9},
        // Layout 3: 8 cm to the right, half the distance from the diagram's left edge.
        {"layout 3", -1, 3, -10, -20, 5 + 8 - 0.5 - 0.08, 22.7, 22.9},
        // A layout other than 1 to 3: x = 5 and y = 18.5 plus the step.
        {"layout 0, temperature", 0, 0, -10, -20, 5 - 0.08, 18.7, 18.9},
        {"layout 5, power", 1, 5, -10, 200, 5 - 0.08, 13.7, 13.9},
        // Power mapping: 13.5 + 10 * 20 / 40 = 18.5.
        {"type 1, Effskala 40", 1, 1, 0, 20, 5 - 0.08, 18.7, 18.9},
        // No indoor offset in the caption mapping: type -2 maps as -1.
        {"type -2", -2, 1, 0, 20, 5 - 0.08, 14.7, 14.9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        VerticalBench b;
        DiagramTarget t = DiagramTarget::page(b.job, c.type, 40, c.layout, 1);
        qel::PrintVerticalText(t, c.x, c.y, "ab");
        ASSERT_EQ(b.printer.calls().size(), 2u);
        EXPECT_EQ(b.printer.calls()[0].text, "a");
        EXPECT_EQ(b.printer.calls()[1].text, "b");
        EXPECT_NEAR(b.printer.calls()[0].args[0], c.left0, 1e-5);
        EXPECT_NEAR(b.printer.calls()[0].args[1], c.top0, 1e-5);
        EXPECT_NEAR(b.printer.calls()[1].args[0], c.left0, 1e-5);
        EXPECT_NEAR(b.printer.calls()[1].args[1], c.top1, 1e-5);
    }
}

TEST(PrintVerticalText, OnThePrinterCharactersAreKeptInsideThePrintableArea) {
    VerticalBench b;
    DiagramTarget t = DiagramTarget::page(b.job, -1, 40, 1, 1);
    // x -50 puts the centre at 0 cm: moved right to start at Min_X; y -60 puts the top at 30.7 cm: moved
    // up so that the character ends 0.2 cm above Max_Y 28.5.
    qel::PrintVerticalText(t, -50, -60, "a");
    ASSERT_EQ(b.printer.calls().size(), 1u);
    EXPECT_NEAR(b.printer.calls()[0].args[0], 1.4, 1e-5);
    EXPECT_NEAR(b.printer.calls()[0].args[1], 28.5 - 0.4 - 0.2, 1e-5);
}

TEST(PrintVerticalText, OnThePrinterACharacterThatCannotFitIsSkipped) {
    VerticalBench b;
    b.printer.setFontSize(printtest::printerPointsForEm(40)); // 20 cm wide, 50 cm high
    DiagramTarget t = DiagramTarget::page(b.job, -1, 40, 1, 1);
    qel::PrintVerticalText(t, 0, 0, "ab");
    EXPECT_TRUE(b.printer.calls().empty());
}

TEST(PrintVerticalText, OnScreenTheStepIsTheFirstCharactersHeight) {
    // 120 points at 96 dpi: an em of 160 units, characters 80 wide and 200 high.
    qel::RecordingCanvas box(1000, 1000);
    box.scale(0, 0, 1000, 1000);
    box.setFontSize(120);
    DiagramTarget t = DiagramTarget::screen(box, -1, 40, 1);
    qel::PrintVerticalText(t, -10, -20, "abc");
    ASSERT_EQ(box.calls().size(), 3u);
    const double tops[] = {200, 400, 600};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(box.calls()[i].args[0], 40 - 40); // centred on x = 40
        EXPECT_DOUBLE_EQ(box.calls()[i].args[1], tops[i]);
    }
}

TEST(PrintVerticalText, OnScreenPowerCaptionsFollowTheScale) {
    qel::RecordingCanvas box(1000, 1000);
    box.scale(0, 0, 1000, 1000);
    box.setFontSize(120);
    DiagramTarget t = DiagramTarget::screen(box, 1, 67, 1);
    qel::PrintVerticalText(t, 0, 10, "a°");
    ASSERT_EQ(box.calls().size(), 2u); // "°" is one character
    EXPECT_DOUBLE_EQ(box.calls()[0].args[1], 230 + 100);
    EXPECT_DOUBLE_EQ(box.calls()[1].args[1], 230 + 100 + 200);
    EXPECT_EQ(box.calls()[1].text, "°");
}

TEST(PrintVerticalText, ThePreviewPageFollowsThePrinterMappingWithoutClamping) {
    PrintBench b;
    b.prints().preview = qel::True;
    qel::BeginPrintPage(b.job);
    b.preview.clearCalls();
    DiagramTarget t = DiagramTarget::page(b.job, -1, 40, 1, 1);
    qel::PrintVerticalText(t, -60, -20, "a");
    ASSERT_EQ(b.preview.calls().size(), 1u);
    const double w = b.preview.textWidth("a"), h = b.preview.textHeight("a");
    EXPECT_NEAR(b.preview.calls()[0].args[0], -1 - w / 2, 1e-9); // left of Min_X: not moved
    EXPECT_NEAR(b.preview.calls()[0].args[1], 22.5 + h / 2, 1e-9);
}

TEST(PrintVerticalText, AnEmptyTextPrintsNothing) {
    VerticalBench b;
    DiagramTarget page = DiagramTarget::page(b.job, -1, 40, 1, 1);
    qel::PrintVerticalText(page, 0, 0, "");
    EXPECT_TRUE(b.printer.calls().empty());
    qel::RecordingCanvas box(1000, 1000);
    DiagramTarget screen = DiagramTarget::screen(box, -1, 40, 1);
    qel::PrintVerticalText(screen, 0, 0, "");
    EXPECT_TRUE(box.calls().empty());
}

TEST(PrintVerticalText, EffskalaZeroFailsOnScreenBeforeTheFirstCharacter) {
    qel::RecordingCanvas box(1000, 1000);
    DiagramTarget screen = DiagramTarget::screen(box, 1, 0, 1);
    EXPECT_THROW(qel::PrintVerticalText(screen, 0, 0, ""), vb::RuntimeError);
    VerticalBench b;
    DiagramTarget page = DiagramTarget::page(b.job, 1, 0, 1, 1);
    EXPECT_NO_THROW(qel::PrintVerticalText(page, 0, 0, ""));
    EXPECT_THROW(qel::PrintVerticalText(page, 0, 0, "a"), vb::RuntimeError);
}

} // namespace
