// The framed diagram page of a calculated default project on the recording canvas, as the printer prints
// it: the page frame first, then the diagram, the layout stretched onto the printable area, everything
// drawn inside the page and the diagram's curves inside its frame, and the page left open for the caller.
#include "printing/duration_diagram_page.h"
#include "printing/duration_diagram_tables.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"

#include "common/recording_canvas.h"
#include "diagram_recorder.h"
#include "engine/run_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(FramedDiagramPage, TheFrameThenTheDiagramStretchedOntoThePrintableArea) {
    qeltest::DefaultProjectRun run{0};
    ASSERT_NE(run.run().status, qel::RunStatus::Failed);
    qel::PrinterProp &prints = qel::popt().prints();
    prints.preview = 0;
    prints.ActivePrint = -1;
    prints.mm_scale = 0;
    prints.FontName = "Arial";
    prints.Fontsize = 10;
    qel::DiagramOptions options;
    options.DiagramType = -1;
    options.climateName = "Synthetic";
    qel::DiagramFrameState frame;
    qeltest::BracketTexts texts;
    qeltest::KeptPrompt prompt;
    const qel::DurationDiagramTables tables(*run.state, *run.project, run.state->dayTables.kept);
    qel::PageFrameInputs in = qel::PageFrameInputsOf(*run.project, 1, "New project", [](int, int) { return std::string(); });
    in.climateName = "Synthetic";

    // A printable area of 21 by 29.7 cm at 300 dpi: the layout page of 19.7 by 28.35 cm stretched by
    // 2480 / 300 * 2.54 / 19.7 = 1.06586 and 3508 / 300 * 2.54 / 28.35 = 1.04766.
    qel::RecordingCanvas printer(2480, 3508, 300);
    std::size_t frameCalls = 0;
    qel::DrawDurationDiagramSheet(printer, qel::popt(), {options, frame, tables, texts, prompt, 1, 1, 1, {}},
                                  [&](qel::PrintJob &job) {
                                      qel::PrintPageFrame(job, in, "Temperaturer", 1, std::string("Dag"));
                                      frameCalls = printer.calls().size();
                                  });
    ASSERT_TRUE(prompt.boxes.empty()) << prompt.boxes[0].text;
    const double sx = 2480 / 300.0 * 2.54 / 19.7, sy = 3508 / 300.0 * 2.54 / 28.35;
    EXPECT_NEAR(prints.Scale_X1, sx, 1e-5);
    EXPECT_NEAR(prints.Scale_Y1, sy, 1e-5);

    const auto &calls = printer.calls();
    ASSERT_GT(frameCalls, 0u);
    ASSERT_GT(calls.size(), frameCalls + 50);
    // The frame's border first: the printable range 1.4 .. 19.7 by 0 .. 28.35 less 0.01, stretched.
    const qel::CanvasCall &border = calls[0];
    ASSERT_EQ(border.op, "box");
    EXPECT_NEAR(border.args[0], 1.41 * sx, 1e-4);
    EXPECT_NEAR(border.args[3], 28.34 * sy, 1e-4);
    // The sheet neither turns nor ends the page: that is the caller's.
    for (const auto &c : calls)
        EXPECT_TRUE(c.op != "newpage" && c.op != "enddoc") << c.op;

    // Every line of the diagram in layout centimetres: within its frame (x 5 to 15 cm, y 9.5 to 24.5 cm)
    // but for its ticks and end markers, which stand at most 0.3 cm outside, and clear of the page frame's
    // header band (above 1.2 cm) and its foot (below 27.8 cm).
    int inside = 0;
    for (std::size_t i = frameCalls; i < calls.size(); ++i) {
        const qel::CanvasCall &c = calls[i];
        if (c.op != "line")
            continue;
        for (int e = 0; e < 2; ++e) {
            const double x = c.args[2 * e] / sx, y = c.args[2 * e + 1] / sy;
            EXPECT_GE(x, 5 - 0.3 - 1e-4) << i;
            EXPECT_LE(x, 15 + 0.3 + 1e-4) << i;
            EXPECT_GE(y, 9.5 - 1e-4) << i;
            EXPECT_LE(y, 24.5 + 1e-4) << i;
            inside += x >= 5 - 1e-4 && x <= 15 + 1e-4;
        }
    }
    EXPECT_GT(inside, 100);
    // The diagram's texts lie below the header band and above the foot line.
    for (std::size_t i = frameCalls; i < calls.size(); ++i)
        if (calls[i].op == "text" && !calls[i].text.empty()) {
            EXPECT_GT(calls[i].args[1] / sy, 1.2) << calls[i].text;
            EXPECT_LT(calls[i].args[1] / sy, 27.8) << calls[i].text;
        }
    // The title where the frame's and the diagram's mappings put it, stretched: top middle at (9, 9.5).
    const auto title =
        std::find_if(calls.begin() + static_cast<long>(frameCalls), calls.end(),
                     [](const qel::CanvasCall &c) { return c.op == "text" && c.text == "<2683>"; });
    ASSERT_NE(title, calls.end());
    // The recording canvas's characters are half an em wide: six of them at the title's size, in cm.
    const double width = 6 * 0.5 * title->fontSize / 72 * 2.54;
    EXPECT_NEAR(title->args[0] + width / 2, 9 * sx, 1e-3);
    EXPECT_NEAR(title->args[1], 9.5 * sy, 1e-3);
}

} // namespace
