// A page form drawn on a canvas: its twips placed at centimetres of the page, hidden elements left out,
// captions aligned and wrapped in their boxes, texts sized with the canvas's centimetres, charts handed
// to the chart painter, and the captions of numbered texts translated.
#include "common/recording_canvas.h"
#include "printing/page_form.h"
#include "printing/print_job.h"
#include "settings/program_settings.h"
#include "startup/program_settings_object.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using qel::CanvasCall;
using qel::PageForm;

// An inch is 1440 twips or 2.54 cm. Dividing by this turns centimetres into twips, as the tests do
// to size a box.
constexpr double kCmPerTwip = 2.54 / 1440;

// Copies the calls of one kind in drawing order. The canvas records lines, boxes and texts in one
// list, so a test needs this to count one kind alone.
std::vector<CanvasCall> callsOf(const qel::RecordingCanvas &c, const std::string &op) {
    std::vector<CanvasCall> out;
    for (const auto &call : c.calls())
        if (call.op == op)
            out.push_back(call);
    return out;
}

// A canvas in centimetres at 96 dpi, as the printer's scale is.
struct CmCanvas : qel::RecordingCanvas {
    // The recorded places are in the canvas's scale, so this call makes them comparable with the
    // centimetres the tests expect.
    CmCanvas() : RecordingCanvas(800, 1130, 96.0) { scaleCentimetres(0, 0); }
};

TEST(PageForm, TwipsArePlacedAtCentimetresFromTheBlocksCorner) {
    PageForm form;
    form.width = 2880;
    form.height = 1440;
    // Without a background the form draws no box of its own, so the shape is the only box
    // recorded.
    form.backColor.reset();
    form.addLine("L", 0, 0, 0, 1440, 720);
    // A shape is given by its corner and size, while the canvas records two corners: the right
    // edge is 720 + 1440 = 2160 twips, or 3.81 cm from the block's left.
    form.addShape("S", -1, 720, 360, 1440, 720).fillColor = qel::rgbColor(255, 128, 128);
    CmCanvas c;
    qel::DrawPageForm(c, form, 1.6, 5.0);
    const auto lines = callsOf(c, "line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].args[0], 1.6, 1e-9);
    EXPECT_NEAR(lines[0].args[1], 5.0, 1e-9);
    EXPECT_NEAR(lines[0].args[2], 1.6 + 2.54, 1e-9);
    EXPECT_NEAR(lines[0].args[3], 5.0 + 1.27, 1e-9);
    const auto boxes = callsOf(c, "box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].args[0], 1.6 + 1.27, 1e-9);
    EXPECT_NEAR(boxes[0].args[1], 5.0 + 0.635, 1e-9);
    EXPECT_NEAR(boxes[0].args[2], 1.6 + 1.27 + 2.54, 1e-9);
    EXPECT_NEAR(boxes[0].args[3], 5.0 + 0.635 + 1.27, 1e-9);
    EXPECT_EQ(boxes[0].fillStyle, qel::FillStyle::Solid);
    EXPECT_EQ(boxes[0].fillColor, qel::rgbColor(255, 128, 128));
}

TEST(PageForm, AGivenWidthStretchesTheBlockInProportion) {
    PageForm form;
    form.width = 1440;
    form.height = 1440;
    form.backColor.reset();
    form.addLine("L", -1, 0, 0, 1440, 1440);
    CmCanvas c;
    // The height follows the same factor: 5.08 / 2.54 = 2, so 1440 twips down become 5.08 cm as
    // well.
    qel::DrawPageForm(c, form, 1, 2, 5.08); // twice the natural 2.54 cm
    const auto lines = callsOf(c, "line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].args[2], 1 + 5.08, 1e-9);
    EXPECT_NEAR(lines[0].args[3], 2 + 5.08, 1e-9);
}

TEST(PageForm, HiddenElementsAreNotDrawnAndTheBackgroundFillsTheBlock) {
    PageForm form;
    form.width = 1440;
    form.height = 720;
    form.addLabel("A", 0, 0, 0, 1440, 255, "shown");
    // The same name with another index is an element of its own, so hiding this one leaves "shown"
    // in place.
    form.addLabel("A", 1, 0, 300, 1440, 255, "hidden").visible = false;
    form.addLine("B", -1, 0, 0, 10, 10).visible = false;
    CmCanvas c;
    qel::DrawPageForm(c, form, 0, 0);
    const auto texts = callsOf(c, "text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "shown");
    EXPECT_TRUE(callsOf(c, "line").empty());
    const auto boxes = callsOf(c, "box");
    // The form's background, white unless it is changed, is the one box here; its lower edge is
    // the form's height, 1.27 cm.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].filled);
    EXPECT_EQ(boxes[0].color, qel::kWhite);
    EXPECT_NEAR(boxes[0].args[3], 720 * kCmPerTwip, 1e-9);
}

// The recording canvas sets a character half an em wide: 10 pt is 10 / 72 * 2.54 * 0.5 cm.
TEST(PageForm, CaptionsAreAlignedInTheirBox) {
    const double charCm = 10 / 72.0 * 2.54 * 0.5;
    struct Case {
        qel::PageTextAlign align;
        double expectedLeft; // cm, box from 0 to 4 cm
    };
    // "abcd" is about 0.71 cm wide at 10 points, so it starts at about 1.65 cm when centred and
    // 3.29 cm when set to the right.
    const Case cases[] = {
        {qel::PageTextAlign::Left, 0},
        {qel::PageTextAlign::Centre, (4 - 4 * charCm) / 2},
        {qel::PageTextAlign::Right, 4 - 4 * charCm},
    };
    for (const Case &k : cases) {
        PageForm form;
        // The form is as wide as the label, 4 cm or about 2268 twips.
        form.width = 4 / kCmPerTwip;
        form.height = 400;
        form.font.size = 10;
        form.addLabel("T", -1, 0, 0, 4 / kCmPerTwip, 400, "abcd").align = k.align;
        CmCanvas c;
        qel::DrawPageForm(c, form, 0, 0);
        const auto texts = callsOf(c, "text");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(texts[0].args[0], k.expectedLeft, 1e-6);
        // The caption fits its box, so the font keeps its size.
        EXPECT_DOUBLE_EQ(texts[0].fontSize, 10);
    }
}

TEST(PageForm, LongCaptionsWrapAtWordsAndStopAtTheBoxBottom) {
    // The box is made 9.5 characters wide and 2.2 lines high, so a small rounding error cannot
    // change what fits.
    const double charCm = 10 / 72.0 * 2.54 * 0.5;
    const double lineCm = 10 / 72.0 * 2.54 * 1.25;
    PageForm form;
    form.width = 20000;
    form.height = 20000;
    form.font.size = 10;
    // Room for 9 characters a line and two lines.
    form.addLabel("T", -1, 0, 0, 9.5 * charCm / kCmPerTwip, 2.2 * lineCm / kCmPerTwip, "aaaa bbbb cccc dddd");
    CmCanvas c;
    qel::DrawPageForm(c, form, 0, 0);
    const auto texts = callsOf(c, "text");
    ASSERT_EQ(texts.size(), 2u);
    // With "cccc" the line would need 14 characters. The break falls at the space, which is not
    // printed at the start of the next line.
    EXPECT_EQ(texts[0].text, "aaaa bbbb");
    EXPECT_EQ(texts[1].text, "cccc dddd");
    EXPECT_NEAR(texts[1].args[1] - texts[0].args[1], lineCm, 1e-9);
}

// The preview page shows 21.1 cm in 422 pixels (20 a centimetre) on a 96-dpi device that has 37.8:
// the texts shrink by the same factor as the lengths.
TEST(PageForm, TextsShrinkWithAPreviewPagesCentimetres) {
    qel::RecordingCanvas preview(422, 588, 96.0);
    preview.scale(0, 0, 21.1, 29.4);
    PageForm form;
    form.width = 1440;
    form.height = 1440;
    form.font.size = 12;
    form.addLabel("T", -1, 0, 0, 1440, 1440, "x");
    qel::DrawPageForm(preview, form, 0, 0);
    const auto texts = callsOf(preview, "text");
    ASSERT_EQ(texts.size(), 1u);
    // 96 dpi is 37.8 pixels a centimetre and the preview has 20, a factor of about 0.53, so 12
    // points become about 6.35.
    EXPECT_NEAR(texts[0].fontSize, 12 * 20 / (96 / 2.54), 1e-6);
}

// Notes the rectangle and title of each chart instead of drawing it. The members are mutable
// because paintChart is const.
class RecordingChartPainter : public qel::PageChartPainter {
public:
    mutable std::vector<std::vector<double>> rects;
    mutable std::string title;
    void paintChart(const qel::ChartModel &chart, qel::Canvas &, double left, double top, double width,
                    double height) const override {
        rects.push_back({left, top, width, height});
        title = chart.title;
    }
};

TEST(PageForm, ChartsGoToThePainterInTheirRectangle) {
    PageForm form;
    form.width = 2880;
    form.height = 2880;
    auto &chart = form.addChart("ChartEP", -1, 1440, 0, 1440, 2880);
    chart.chart.title = "bars";
    CmCanvas c;
    RecordingChartPainter painter;
    // The zeros leave the form at its natural size. The painter gets the chart's place on the page
    // in centimetres, with the form's corner already added: 1440 twips from 1.6 cm is 4.14 cm.
    qel::DrawPageForm(c, form, 1.6, 4.5, 0, 0, &painter);
    ASSERT_EQ(painter.rects.size(), 1u);
    EXPECT_NEAR(painter.rects[0][0], 1.6 + 2.54, 1e-9);
    EXPECT_NEAR(painter.rects[0][1], 4.5, 1e-9);
    EXPECT_NEAR(painter.rects[0][2], 2.54, 1e-9);
    EXPECT_NEAR(painter.rects[0][3], 5.08, 1e-9);
    EXPECT_EQ(painter.title, "bars");
    qel::DrawPageForm(c, form, 0, 0); // no painter: nothing, no failure
    EXPECT_EQ(painter.rects.size(), 1u);
}

// The number given last to addLabel is what translate passes on to the function; a label added
// without one keeps its caption. The lookups differ when an element is missing: at throws, find
// returns null.
TEST(PageForm, TranslationReplacesOnlyNumberedCaptions) {
    PageForm form;
    form.addLabel("A", -1, 0, 0, 100, 100, "design", 5525);
    form.addLabel("B", -1, 0, 0, 100, 100, "kept");
    form.translate([](int n) { return "<" + std::to_string(n) + ">"; });
    EXPECT_EQ(form.at("A").caption, "<5525>");
    EXPECT_EQ(form.at("B").caption, "kept");
    EXPECT_THROW(form.at("C"), std::out_of_range);
    EXPECT_EQ(form.find("A", 3), nullptr);
}

} // namespace

namespace {

TEST(PageForm, AFormWiderThanThePageBodyIsNarrowedToEndInsideIt) {
    PageForm form;
    form.width = 10620; // 18.73 cm
    // 1.6 + 18.73 would end at 20.33 cm, beyond the body's edge at 19.6, so 18 cm are left for the
    // form.
    EXPECT_NEAR(qel::PageFormFitWidth(form, 1.6), 19.6 - 1.6, 1e-9);
    form.width = 9975; // 17.59 cm: 1.6 + 17.59 fits
    // Zero means that no narrowing is needed, and DrawPageForm takes a width of 0 as the natural
    // one, so the result can be handed straight on.
    EXPECT_EQ(qel::PageFormFitWidth(form, 1.6), 0);
}

} // namespace

namespace {

// A box of 255 twips is 0.45 cm high, just enough for one line of 0.44 cm at 10 points. There is
// no room to wrap as in the taller box above, so the font shrinks instead.
TEST(PageForm, AOneLineLabelSetsTooWideATextSmallerToShowItWhole) {
    const double charCm = 10 / 72.0 * 2.54 * 0.5;
    PageForm form;
    form.width = 20000;
    form.height = 20000;
    form.font.size = 10;
    // Ten characters in a box of five, one line high.
    form.addLabel("T", -1, 0, 0, 5 * charCm / kCmPerTwip, 255, "aaaaa bbbb").align =
        qel::PageTextAlign::Centre;
    CmCanvas c;
    qel::DrawPageForm(c, form, 0, 0);
    const auto texts = callsOf(c, "text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "aaaaa bbbb");
    // Ten characters in the room of five halve the font from 10 to 5 points. The text then fills
    // the box exactly, so centring leaves no margin and it starts at 0.
    EXPECT_NEAR(texts[0].fontSize, 5, 1e-9);
    EXPECT_NEAR(texts[0].args[0], 0, 1e-9);
}

} // namespace

namespace {

TEST(PageForm, ThePlacementDrawsOnThePreviewPageInPreviewAndOnThePrinterOtherwise) {
    // Must come before the settings, which take their context from the program state that this
    // object sets up.
    qel::ScopedProgramState state;
    qel::ProgramSettings popt(qel::settingsContextOf(qel::state()));
    CmCanvas printer, preview;
    qel::PrintDevices devices;
    devices.printer = &printer;
    devices.previewPage = &preview;
    qel::PrintJob job(popt, devices);
    PageForm form;
    form.width = 1440;
    form.height = 1440;
    form.addLine("L", -1, 0, 0, 1440, 0);
    for (bool on : {true, false}) {
        // Both canvases serve both turns, so the first turn's line has to go before the second is
        // counted.
        printer.clearCalls();
        preview.clearCalls();
        // The job is built once and the switch is changed afterwards, so the target must be chosen
        // at each placement, not when the job is made.
        popt.prints().preview = on;
        qel::PlacePageForm(job, form, 1.6, 5.0);
        EXPECT_EQ(callsOf(preview, "line").size(), on ? 1u : 0u);
        EXPECT_EQ(callsOf(printer, "line").size(), on ? 0u : 1u);
    }
}

} // namespace
