// One signed number gives the pen's style and width on each target.
#include "print_fakes.h"

#include "printing/line_width.h"

#include <gtest/gtest.h>

namespace {

using printtest::PrintBench;
using qel::DiagramTarget;
using qel::DiagramTargetKind;
using qel::DrawStyle;

// One row of the table: the kind of target and the signed width given to LineWPen, then the style
// and the width in pixels that must come back.
struct PenCase {
    DiagramTargetKind kind;
    double width;
    DrawStyle style;
    int pixels;
};

const char *nameOf(DiagramTargetKind k) {
    return k == DiagramTargetKind::Printer       ? "printer"
           : k == DiagramTargetKind::PreviewPage ? "preview"
                                                 : "screen";
}

TEST(LineW, PenOfEveryTargetAndWidth) {
    using K = DiagramTargetKind;
    const auto Dot = DrawStyle::Dot;
    const auto Solid = DrawStyle::Solid;
    // A negative number gives dots, zero or more a solid line. The printer takes the size as it
    // stands, -12 as 12; the preview and the screen take a quarter with the fraction dropped, so 7
    // gives 1, 16.9 gives 4 and 11.9 gives 2, not 3. Nothing goes below one pixel, so 0, 0.5 and
    // -0.5 all give 1.
    const PenCase cases[] = {
        {K::Printer, -1, Dot, 1},    {K::PreviewPage, -1, Dot, 1},     {K::ScreenBox, -1, Dot, 1},
        {K::Printer, -0.5, Dot, 1},  {K::PreviewPage, -0.5, Dot, 1},   {K::ScreenBox, -0.5, Dot, 1},
        {K::Printer, 0, Solid, 1},   {K::PreviewPage, 0, Solid, 1},    {K::ScreenBox, 0, Solid, 1},
        {K::Printer, 7, Solid, 7},   {K::PreviewPage, 7, Solid, 1},    {K::ScreenBox, 7, Solid, 1},
        {K::Printer, -12, Dot, 12},  {K::PreviewPage, -12, Dot, 3},    {K::ScreenBox, -12, Dot, 3},
        {K::Printer, 4, Solid, 4},   {K::PreviewPage, 4, Solid, 1},    {K::ScreenBox, 4, Solid, 1},
        {K::Printer, 5, Solid, 5},   {K::PreviewPage, 5, Solid, 1},    {K::ScreenBox, 5, Solid, 1},
        {K::Printer, 0.5, Solid, 1}, {K::PreviewPage, 16.9, Solid, 4}, {K::ScreenBox, 11.9, Solid, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.kind)) + " " + std::to_string(c.width));
        qel::LinePen pen = qel::LineWPen(c.kind, c.width);
        EXPECT_EQ(pen.style, c.style);
        EXPECT_EQ(pen.width, c.pixels);
    }
}

TEST(LineW, SetsThePenOfTheTargetThatTheLinesThenUse) {
    PrintBench b;
    qel::BeginPrintPage(b.job);
    DiagramTarget t = DiagramTarget::page(b.job, 0, 40, 1, 1);
    // Anything recorded while the page began is dropped, so the two lines below are calls 0 and 1.
    // The count of two also shows that LineW itself records no call.
    b.printer.clearCalls();
    qel::LineW(t, -12);
    qel::DrawPageLine(t, 0, 0, 10, 0, 0);
    // The second pen must replace both parts of the first: a style left over would still be
    // dotted.
    qel::LineW(t, 4);
    qel::DrawPageLine(t, 0, 0, 10, 0, 0);
    ASSERT_EQ(b.printer.calls().size(), 2u);
    EXPECT_EQ(b.printer.calls()[0].drawStyle, DrawStyle::Dot);
    EXPECT_EQ(b.printer.calls()[0].drawWidth, 12);
    EXPECT_EQ(b.printer.calls()[1].drawStyle, DrawStyle::Solid);
    EXPECT_EQ(b.printer.calls()[1].drawWidth, 4);
}

TEST(LineW, AWidthTheTargetRefusesIsReportedAndThePenKept) {
    PrintBench b;
    qel::RecordingCanvas box(100, 100);
    DiagramTarget t = DiagramTarget::screen(box, 0, 40, 1, b.job.notices());
    // A width set beforehand shows whether the refused call leaves the pen alone.
    box.setDrawWidth(3);
    qel::LineW(t, -1e6); // a quarter of it is still beyond the Integer range
    EXPECT_EQ(box.drawWidth(), 3);
    // The negative number asks for dots, so a style set before the refusal would show here.
    EXPECT_EQ(box.drawStyle(), DrawStyle::Solid);
    ASSERT_EQ(b.prompt.messages.size(), 1u);
    EXPECT_EQ(b.prompt.messages[0].text, "Line width refused (-1000000)");
    EXPECT_EQ(b.prompt.messages[0].title, "Modul:GLOBAL.LineW");
    EXPECT_EQ(b.prompt.messages[0].icon, qel::MsgIcon::Exclamation);
}

} // namespace
