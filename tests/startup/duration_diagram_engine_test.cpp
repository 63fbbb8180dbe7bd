// The results window's redraw through the print engine's diagrams: both boxes get the frame and the
// curves of the diagram kind, in the boxes' own units.
#include "startup/duration_diagram_engine.h"

#include "common/recording_canvas.h"
#include "engine/engine_state.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

class Boxes : public qel::ResultDiagramWindows {
public:
    qel::RecordingCanvas box1{400, 300}, box2{400, 300}, copyBox{400, 300};
    std::vector<int> pointers;
    qel::Canvas &resultsBox(int index) override { return index == 2 ? box2 : box1; }
    void setResultsBoxVisible(int, bool) override {}
    qel::Canvas &copyGraphBox() override { return copyBox; }
    void setCopyGraphBoxVisible(bool) override {}
    bool showResultsInFigures() const override { return false; }
    void setMousePointer(int p) override { pointers.push_back(p); }
    void refreshRecentProjects() override {}
};

bool hasLine(const qel::RecordingCanvas &c, double x1, double y1, double x2, double y2) {
    return std::any_of(c.calls().begin(), c.calls().end(), [&](const qel::CanvasCall &k) {
        return k.op == "line" && std::abs(k.args[0] - x1) < 1e-6 && std::abs(k.args[1] - y1) < 1e-6 &&
               std::abs(k.args[2] - x2) < 1e-6 && std::abs(k.args[3] - y2) < 1e-6;
    });
}

struct Redraw : ::testing::Test {
    qel::ScopedProgramState program;
    std::shared_ptr<Boxes> boxes = std::make_shared<Boxes>();
    void SetUp() override {
        qel::resultDiagrams().windows = boxes;
        qel::resultDiagrams().engine = std::make_shared<qel::ProgramDurationDiagrams>();
        qel::popt().ManuelScale = 1; // the scale stays the one set here
    }
};

TEST_F(Redraw, BuildingTemperatureInBothBoxes) {
    qel::mainModule().DiagramType = -1;
    qel::EngineState &run = qel::calculationRun().engine();
    for (int dp = 1; dp <= 2; ++dp) {
        run.climate.TempClassMin[dp] = 0;
        run.climate.TempClassMax[dp] = 0;
        run.climate.Kv_FikPartOfYear[dp][0] = 100;
        run.roomTemps.ReturnTemp_Room[1][dp][0] = 20.0f + dp;
    }
    qel::DrawResultDiagrams();
    for (qel::RecordingCanvas *box : {&boxes->box1, &boxes->box2}) {
        // The x axis at 0 °C: screen x 100 + 6·x, y 500 - 15·y.
        EXPECT_TRUE(hasLine(*box, 100, 500, 700, 500));
        // The indoor curve to the one class at 100 %.
        const double indoor = box == &boxes->box1 ? 21 : 22;
        EXPECT_TRUE(hasLine(*box, 100, 500 - 15 * indoor, 700, 500 - 15 * indoor));
    }
    EXPECT_EQ(qel::mainModule().DiagramType, -1);
}

TEST_F(Redraw, PowerFrameKeepsItsDefaultScale) {
    qel::mainModule().DiagramType = 1;
    qel::mainModule().Effskala = 0;
    qel::DrawResultDiagrams();
    EXPECT_EQ(qel::mainModule().Effskala, 40);
    // The power axis (0, -E/4)-(0, E) on screen: 230 + 670·y/E.
    EXPECT_TRUE(hasLine(boxes->box1, 100, 230 - 670 / 4.0, 100, 900));
}

} // namespace
