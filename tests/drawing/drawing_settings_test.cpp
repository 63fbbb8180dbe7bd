// The drawing settings: entries shown, stored, and refused as a whole when one is not a number.
#include "drawing/drawing_settings.h"

#include "drawing/drawing_workspace.h"

#include "common/helper_services.h"
#include "project/project_model.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace qel;
using namespace qel::drawing;

// Checks how drawing settings travel between the drawing, the project and the text entries of a
// settings form. DrawingSettingsOf turns both objects into entries, a test edits some of them, and
// StoreDrawingSettings writes them back or returns a message and writes nothing. An empty result
// therefore means success, which is why the tests assert false on it. The fixture holds the
// program state for the length of each test.
class DrawingSettings : public ::testing::Test {
protected:
    ScopedProgramState state_;
};

TEST_F(DrawingSettings, InnerMassClasses) {
    struct Case {
        float storage;
        int choice;
    };
    // The middle class includes both its limits: 1250000 and 300000 give choice 1, while one step
    // outside gives 0 or 2.
    const std::vector<Case> cases{{2000000, 0}, {1250001, 0}, {1250000, 1}, {300000, 1}, {299999, 2}, {0, 2}};
    for (const Case &c : cases) {
        EXPECT_EQ(InnerMassChoiceOf(c.storage), c.choice) << c.storage;
    }
    // Going to a choice and back does not return the input. 1250000 becomes choice 1, and choice 1
    // stands for 500000.
    EXPECT_FLOAT_EQ(InnerMassOfChoice(InnerMassChoiceOf(1250000)), 500000);
    EXPECT_FLOAT_EQ(InnerMassOfChoice(0), 2000000);
    EXPECT_FLOAT_EQ(InnerMassOfChoice(2), 100000);
}

TEST_F(DrawingSettings, OkWithoutChangesStoresWhatWasShown) {
    QELArchFile d;
    d.Lot_Grid = 0.25f;
    d.GraphicRights = 1;
    Project p;
    p.Qe_Leaking = 2;
    p.Qe_Leaking2 = 3;
    // Just below the limit of 300000, so it is shown as choice 2. Storing then writes that class's
    // own value, 100000, even though no entry was changed.
    p.Lv_MaxStoreEffekt = 299999;
    const DrawingSettingsEntries shown = DrawingSettingsOf(d, p, machineNumberFormat());
    EXPECT_TRUE(shown.locked);
    EXPECT_EQ(shown.innerMass, 2);
    const QELArchFile drawingBefore = d;
    ASSERT_FALSE(StoreDrawingSettings(shown, d, p, machineNumberFormat()));
    EXPECT_EQ(d, drawingBefore);
    EXPECT_FLOAT_EQ(p.Qe_Leaking2, 3);
    EXPECT_NEAR(p.Qe_Leakfakt, 11.18f, 0.01f); // (1.5 - 1) / sqrt(20) × 100
    EXPECT_FLOAT_EQ(p.Lv_MaxStoreEffekt, 100000);
}

TEST_F(DrawingSettings, EntriesAreReadAndRounded) {
    QELArchFile d;
    Project p;
    DrawingSettingsEntries e = DrawingSettingsOf(d, p, machineNumberFormat());
    e.gridDrawThick = "2.5";
    // A decimal comma is read as well as the decimal point used above.
    e.leaking = "0,01";
    e.leakingVariation = "0,5";
    e.lotWidth = "40";
    e.locked = true;
    e.innerMass = 0;
    ASSERT_FALSE(StoreDrawingSettings(e, d, p, machineNumberFormat()));
    EXPECT_EQ(d.Lot_GridDrawThick, 2); // halves to the even number
    EXPECT_FLOAT_EQ(d.Lot_Width, 40);
    EXPECT_EQ(d.GraphicRights, 1);
    EXPECT_FLOAT_EQ(p.Qe_Leaking, 0.01f);
    // The ratio 0.5 / 0.01 would give a large factor, but a leakage as low as 0.01 gives 0
    // instead.
    EXPECT_FLOAT_EQ(p.Qe_Leakfakt, 0);
    EXPECT_FLOAT_EQ(p.Lv_MaxStoreEffekt, 2000000);
    e.gridDrawThick = "3.5";
    ASSERT_FALSE(StoreDrawingSettings(e, d, p, machineNumberFormat()));
    // Together with 2.5 giving 2, this tells rounding to even from rounding halves up (3 and 4)
    // and from cutting (2 and 3).
    EXPECT_EQ(d.Lot_GridDrawThick, 4);
}

TEST_F(DrawingSettings, AnEntryThatIsNoNumberStoresNothing) {
    const std::vector<std::string DrawingSettingsEntries::*> boxes{
        &DrawingSettingsEntries::grid,      &DrawingSettingsEntries::gridDraw,
        &DrawingSettingsEntries::lotLength, &DrawingSettingsEntries::lotAngle,
        &DrawingSettingsEntries::leaking,   &DrawingSettingsEntries::leakingVariation,
    };
    for (auto box : boxes) {
        QELArchFile d;
        Project p;
        DrawingSettingsEntries e = DrawingSettingsOf(d, p, machineNumberFormat());
        e.locked = true;
        e.lotWidth = "12"; // a good entry that must not be stored either
        e.*box = "tio";
        const QELArchFile drawingBefore = d;
        const Project projectBefore = p;
        const auto refused = StoreDrawingSettings(e, d, p, machineNumberFormat());
        ASSERT_TRUE(refused);
        // The message quotes the refused text, so the user can find the entry.
        EXPECT_NE(refused->find("tio"), std::string::npos);
        EXPECT_EQ(d, drawingBefore);
        EXPECT_TRUE(p == projectBefore);
    }
    QELArchFile d;
    Project p;
    DrawingSettingsEntries e = DrawingSettingsOf(d, p, machineNumberFormat());
    // A number can be refused too: 40000 lies above 32767, the largest signed 16-bit value.
    e.gridDrawThick = "40000";
    EXPECT_TRUE(StoreDrawingSettings(e, d, p, machineNumberFormat()));
}

// A narrower plot moves the bodies that reach beyond it back inside; a body exactly at the edge stays.
TEST_F(DrawingSettings, BodiesBeyondANewPlotMoveInside) {
    QELArchFile d;
    Project p;
    qeltest::ScriptedPrompt prompt;
    DrawingWorkspace editor{d, programServices(prompt)};
    d.CubeNr = 2;
    d.Cube.resize(3);
    d.Cube[2].Xo = 30; // reaches to x 35
    d.Cube[2].Yo = 40; // reaches to y 45
    // The workspace refers to the drawing, so its geometry has to be calculated after the bodies
    // are placed and before the settings are stored.
    editor.CalcMyBuilding();
    DrawingSettingsEntries e = DrawingSettingsOf(d, p, machineNumberFormat());
    e.lotWidth = "32";
    e.lotLength = "15";
    ASSERT_FALSE(StoreDrawingSettings(e, d, p, machineNumberFormat(), &editor));
    // 32 - 10 = 22 in x, and by the same rule 15 - 10 = 5 in y.
    EXPECT_FLOAT_EQ(d.Cube[2].Xo, 22); // plot width less the body's length
    EXPECT_FLOAT_EQ(d.Cube[2].Yo, 5);
    EXPECT_FLOAT_EQ(d.Cube[1].Xo, 10);
    EXPECT_FLOAT_EQ(d.Cube[1].Yo, 10); // its top is exactly the plot's edge
}

} // namespace
