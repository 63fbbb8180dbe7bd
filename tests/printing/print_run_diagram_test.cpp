// The duration-diagram pages of the print run drawn from a calculated default project: a day-and-night
// page holds the day diagram on its left half and the night diagram on its right half.
#include "common/recording_canvas.h"
#include "diagram_recorder.h"
#include "engine/run_fixture.h"
#include "print_run_fakes.h"
#include "printing/duration_diagram_tables.h"
#include "printing/print_run.h"
#include "printing/report_print_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

struct Range {
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    int lines = 0;
};

TEST(PrintRunDiagrams, ADayAndNightPageDrawsTheDayOnTheLeftHalfAndTheNightOnTheRightHalf) {
    qeltest::DefaultProjectRun run{0};
    ASSERT_NE(run.run().status, qel::RunStatus::Failed);
    qel::ProgramSettings &popt = qel::popt();
    popt.prints().preview = qel::False;
    popt.prints().mm_scale = 1;
    qel::DiagramOptions options;
    options.climateName = "Synthetic";
    qel::DiagramFrameState frameState;
    qeltest::BracketTexts texts;
    qeltest::KeptPrompt diagramPrompt;
    qel::DurationDiagramTables tables(*run.state, *run.project, run.state->dayTables.kept);

    // The fake pages with the real diagram drawing; each pass's calls are told apart by where they start.
    struct Pages : printtest::FakePrintPages {
        std::function<void(qel::PrintJob &, const qel::DiagramPageCall &)> draw;
        qel::RecordingCanvas *printer = nullptr;
        std::vector<size_t> passStarts;
        void durationDiagram(qel::PrintJob &job, const qel::DiagramPageCall &call) override {
            diagrams.push_back(call);
            passStarts.push_back(printer->calls().size());
            draw(job, call);
        }
    } pages;
    pages.draw = qel::DurationDiagramPrinter(options, frameState, tables, texts, diagramPrompt);

    for (int box : {2, 5, 8, 11}) { // the four kinds, weekday day and night
        SCOPED_TRACE(box);
        qel::RecordingCanvas printer{2480, 3508, 300};
        qel::RecordingPrompt prompt;
        qel::PrintDevices d;
        d.printer = &printer;
        d.prompt = &prompt;
        qel::PrintJob job(popt, d);
        pages.printer = &printer;
        pages.passStarts.clear();
        pages.diagrams.clear();
        qel::PrintSelection s = qel::PrintSelection::Created();
        s.diagram[box] = 1;
        EXPECT_EQ(qel::PrintSelectedSections(job, pages, s).outcome, qel::PrintRunOutcome::Printed);
        ASSERT_EQ(pages.passStarts.size(), 2u);
        EXPECT_TRUE(diagramPrompt.boxes.empty()) << diagramPrompt.boxes[0].text;

        Range half[2];
        const auto &calls = printer.calls();
        for (size_t i = pages.passStarts[0]; i < calls.size(); ++i) {
            if (calls[i].op != "line")
                continue;
            Range &r = half[i >= pages.passStarts[1] ? 1 : 0];
            r.low = std::min({r.low, calls[i].args[0], calls[i].args[2]});
            r.high = std::max({r.high, calls[i].args[0], calls[i].args[2]});
            ++r.lines;
        }
        ASSERT_GT(half[0].lines, 10);
        ASSERT_GT(half[1].lines, 10);
        // The day's lines end left of where the night's begin, and each stays within half the width of
        // the layout page (19.7 cm).
        EXPECT_LT(half[0].high, half[1].low)
            << half[0].low << ".." << half[0].high << " | " << half[1].low << ".." << half[1].high;
        EXPECT_LT(half[0].high - half[0].low, 19.7 / 2);
        EXPECT_LT(half[1].high - half[1].low, 19.7 / 2);
    }
}

} // namespace
