// One framed diagram page of a calculated default project on the recording canvas: the frame on the page,
// its title, axis labels and subtitle where the page mapping puts them, and every curve point inside it.
#include "printing/diagram_texts.h"
#include "printing/duration_diagram_page.h"
#include "printing/duration_diagram_tables.h"
#include "printing/print_job.h"

#include "common/recording_canvas.h"
#include "diagram_recorder.h"
#include "engine/run_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Page centimetres of a temperature diagram drawn full width: x 5 + 0.1·x, y 18.5 - 0.2·y.
double pageX(double x) {
    return 5 + 0.1 * x;
}
double pageY(double y) {
    return 18.5 - 0.2 * y;
}

struct DiagramPage : ::testing::Test {
    qeltest::DefaultProjectRun run{0};
    qel::DiagramOptions options;
    qel::DiagramFrameState frame;
    qeltest::BracketTexts texts;
    qeltest::KeptPrompt prompt;
    // An A4 sheet at 300 dpi: 21 cm by 29.7 cm.
    qel::RecordingCanvas printer{2480, 3508, 300};

    void SetUp() override {
        const qel::RunOutcome out = run.run();
        ASSERT_NE(out.status, qel::RunStatus::Failed);
        qel::PrinterProp &p = qel::popt().prints();
        p.preview = 0;
        p.ActivePrint = -1;
        p.mm_scale = 1; // layout centimetres as they are, so the page's points read back unscaled
        p.FontName = "Arial";
        p.Fontsize = 10;
        options.DiagramType = -1;
        options.climateName = "Synthetic";
        options.format.decimalSign = ",";
    }

    // The page's calls: the frame alone first, to know where the curves begin.
    std::size_t drawPage(qel::DurationDiagramTables &tables, bool curves) {
        if (curves) {
            printer.clearCalls();
            qel::DrawDurationDiagramSheet(printer, qel::popt(),
                                          {options, frame, tables, texts, prompt, 1, 1, 1, {}});
            return printer.calls().size();
        }
        qel::PrintJob job(qel::popt(), qel::PrintDevices{.printer = &printer});
        qel::BeginPrintPage(job);
        printer.clearCalls();
        {
            qel::DiagramTarget target =
                qel::DiagramTarget::page(job, options.DiagramType, frame.Effskala, 1, 1);
            qel::TargetDiagramDrawing draw(target, frame);
            qel::DiagramCall call{draw, options, frame, tables, texts, prompt, [] {}, 1};
            qel::DrawDurationFrame(call, 1, qel::kBlack, qel::kWhite);
        }
        return printer.calls().size();
    }

    const qel::CanvasCall *text(const std::string &t) const {
        for (const auto &c : printer.calls())
            if (c.op == "text" && c.text == t)
                return &c;
        return nullptr;
    }
};

TEST_F(DiagramPage, BuildingTemperatureOfTheDefaultProjectInsideItsFrame) {
    qel::DurationDiagramTables tables(*run.state, *run.project, run.state->dayTables.kept);
    const std::size_t frameCalls = drawPage(tables, false);
    drawPage(tables, true);
    ASSERT_TRUE(prompt.boxes.empty()) << prompt.boxes[0].text;
    const auto &calls = printer.calls();
    ASSERT_GT(calls.size(), frameCalls + 20);

    // The frame: the left axis from -30 to 30 °C, the right one on to 45 °C, the x axis at 0 °C.
    auto hasLine = [&](double x1, double y1, double x2, double y2) {
        return std::any_of(calls.begin(), calls.begin() + frameCalls, [&](const qel::CanvasCall &c) {
            return c.op == "line" && std::abs(c.args[0] - x1) < 1e-5 && std::abs(c.args[1] - y1) < 1e-5 &&
                   std::abs(c.args[2] - x2) < 1e-5 && std::abs(c.args[3] - y2) < 1e-5;
        });
    };
    EXPECT_TRUE(hasLine(5, 24.5, 5, 12.5));
    EXPECT_TRUE(hasLine(15, 24.5, 15, 9.5));
    EXPECT_TRUE(hasLine(5, 18.5, 15, 18.5));

    // Title (top middle at (40, 45)), subtitle (top middle at (50, -30)), labels bottom-middle at (-5, y)
    // and top-middle at (p, -4).
    struct Placed {
        std::string text;
        int alignment;
        double x, y;
    } placed[] = {{"<2683>", 1, pageX(40), pageY(45)}, {"<2684>Synthetic", 1, pageX(50), pageY(-30)},
                  {"-20", 3, pageX(-5), pageY(-20)},   {"-30", 3, pageX(-5), pageY(-30)},
                  {"40", 1, pageX(40), pageY(-4)},     {"<2677>", 1, pageX(50), pageY(-6)}};
    for (const Placed &p : placed) {
        SCOPED_TRACE(p.text);
        const qel::CanvasCall *c = text(p.text);
        ASSERT_NE(c, nullptr);
        const double w = printer.textWidth(p.text);
        const double h = printer.textHeight(p.text);
        EXPECT_NEAR(c->args[0], p.x - w / 2, 1e-4);
        EXPECT_NEAR(c->args[1], p.alignment == 3 ? p.y - h : p.y, 1e-4);
    }

    // The curves: the five end markers (ten lines) point at the frame's edges from 0.3 cm outside; every
    // other point lies inside the frame, x 5 to 15 cm, y from 45 °C (9.5 cm) to -30 °C (24.5 cm).
    std::vector<qel::CanvasCall> curve;
    for (std::size_t i = frameCalls; i < calls.size(); ++i)
        if (calls[i].op == "line")
            curve.push_back(calls[i]);
    ASSERT_GT(curve.size(), 10u + 3 * 10);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_TRUE(curve[i].args[0] == 5 || curve[i].args[0] == 15) << i;
        EXPECT_NEAR(std::abs(curve[i].args[2] - curve[i].args[0]), 0.3, 1e-5) << i;
    }
    for (std::size_t i = 10; i < curve.size(); ++i)
        for (int e = 0; e < 2; ++e) {
            const double x = curve[i].args[2 * e];
            const double y = curve[i].args[2 * e + 1];
            EXPECT_GE(x, 5 - 1e-5) << i;
            EXPECT_LE(x, 15 + 1e-5) << i;
            EXPECT_GE(y, 9.5 - 1e-5) << i;
            EXPECT_LE(y, 24.5 + 1e-5) << i;
        }
    // The indoor temperature of the warmest class, its label 0.4 cm above it in the locale's decimal sign.
    const int cmax = run.state->climate.TempClassMax[1];
    const float warmest = run.state->roomTemps.ReturnTemp_Room[1][1][cmax];
    ASSERT_GT(warmest, 15);
    ASSERT_LT(warmest, 30);
    const std::string label = qel::TemperatureLabel(warmest, options.format);
    const qel::CanvasCall *c = text(label);
    ASSERT_NE(c, nullptr) << label;
    RecordProperty("curveLines", static_cast<int>(curve.size()));
    RecordProperty("warmestLabel", label);
    RecordProperty("classes",
                   std::to_string(run.state->climate.TempClassMin[1]) + ".." + std::to_string(cmax));
    EXPECT_NEAR(c->args[1], pageY(warmest + 2.0), 1e-4);
}

} // namespace

namespace {

TEST_F(DiagramPage, TheHourAxisOfTheFrameOnThePage) {
    options.HourScale = true;
    qel::DurationDiagramTables tables(*run.state, *run.project, run.state->dayTables.kept);
    drawPage(tables, false);
    // Code 11 spans 3650 hours over the axis: the label 1000 at x = 100·1000/3650 of the temperature frame.
    bool found = false;
    for (const auto &c : printer.calls())
        if (c.op == "text" && c.text == "1000")
            found = std::abs(c.args[0] + printer.textWidth("1000") / 2 - pageX(100 * 1000.0 / 3650)) < 1e-4;
    EXPECT_TRUE(found);
}

} // namespace
