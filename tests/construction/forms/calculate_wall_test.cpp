// The layered-wall window offscreen: the panes' hatches, parts and colours from the pane count, the part
// under the pointer, and the area-weighted U-value of the entries.
#include "construction/forms/calculate_wall.h"

#include "common/helper_services.h"
#include "platform/qt/form_controls.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// The window is declared last and therefore destroyed first, before the language, window state and
// prompt it was built from. A new member that the window uses belongs above it.
class CalculateWallWindow : public ::testing::Test {
protected:
    CalculateWallWindow() {
        language.Parent = &languageParent;
        state->prompt = &prompt;
        open();
    }
    void open() {
        // On a second call the new window is built before the old one is destroyed, so for a
        // moment two windows exist on the same windowState. Services are fetched anew on each
        // call.
        w = std::make_unique<CalculateWall>(windowState, language, qel::programServices());
        w->show();
    }
    void panes(const char *n) { w->ctl<plat::TextBox>("NrOfPane")->setText(n); }
    void entry(const char *u, const char *area) {
        w->ctl<plat::TextBox>("UValText")->setText(u);
        w->ctl<plat::TextBox>("AreaText")->setText(area);
    }
    QString result() const { return w->ctl<plat::Label>("Resulttesx")->text(); }

    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::FakeLanguageParent languageParent;
    Language language;
    CalculateWall::State windowState;
    std::unique_ptr<CalculateWall> w;
};

TEST_F(CalculateWallWindow, PanesTakeTheirHatchesPartsAndColoursFromTheCount) {
    struct Case {
        const char *count;
        int pane, parts, style;
        float xmin, xmax;
    };
    // The panes share the width 0 to 100 evenly, so pane 7 of 7 starts at 6 * 100 / 7 = 85.71. The
    // four styles fit pane % 7 + 1: pane 1 gives 2, pane 7 gives 1 and pane 13 gives 7.
    for (const Case &c : {Case{"1", 1, 1, 2, 0, 100}, Case{"2", 1, 1, 2, 0, 50}, Case{"2", 2, 3, 3, 50, 100},
                          Case{"7", 7, 1, 1, 600.f / 7, 100}, Case{"13", 13, 1, 7, 1200.f / 13, 100}}) {
        panes(c.count);
        EXPECT_EQ(w->Parts(c.pane), c.parts) << c.count << " " << c.pane;
        const MSkikt &s = w->Layer(c.pane, 1);
        EXPECT_EQ(s.Style, c.style) << c.count << " " << c.pane;
        EXPECT_FLOAT_EQ(s.Xmin, c.xmin) << c.count << " " << c.pane;
        EXPECT_FLOAT_EQ(s.Xmax, c.xmax) << c.count << " " << c.pane;
        EXPECT_EQ(s.color, 0) << c.count;
    }
    panes("2");
    // Red sits in the lowest byte of these colours: 0xFF0000 is blue and 0xFF is red.
    EXPECT_EQ(w->Layer(2, 2).color, 0xFF0000);
    EXPECT_EQ(w->Layer(2, 3).color, 0xFF);
    EXPECT_FLOAT_EQ(w->Layer(2, 3).Ymin, 200.f / 3);
    EXPECT_FLOAT_EQ(w->Layer(2, 3).Ymax, 100);
}

TEST_F(CalculateWallWindow, ThePointerNamesThePartUnderItTheLowerNumberOnAnEdge) {
    panes("2");
    struct Case {
        double x, y;
        int pane, part;
    };
    // The edges belong to the lower number: x = 50 is pane 1 and y = 33.33 is part 1. That edge is
    // computed in float and then widened, because a third computed in double could fall just
    // beside it.
    for (const Case &c : {Case{25, 50, 1, 1}, Case{50, 10, 1, 1},
                          Case{75, static_cast<double>(100.0f / 3), 2, 1}, Case{75, 90, 2, 3}}) {
        const auto found = w->PartAt(c.x, c.y);
        ASSERT_TRUE(found) << c.x << ", " << c.y;
        EXPECT_EQ(*found, std::make_pair(c.pane, c.part)) << c.x << ", " << c.y;
    }
    EXPECT_FALSE(w->PartAt(-5, 50)) << "the margin holds no part";
    w->PointAt(75, 50);
    EXPECT_EQ(w->ctl<plat::Label>("skt")->text(), "2");
    EXPECT_EQ(w->ctl<plat::Label>("vps")->text(), "2");
    // The highlighted part is drawn in its colour (blue) around its centre.
    const QImage image = w->ctl<plat::PictureBox>("Pane")->image();
    bool blue = false;
    for (int x = 0; x < image.width() && !blue; ++x)
        for (int y = 0; y < image.height() && !blue; ++y)
            blue = image.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_TRUE(blue);
}

TEST_F(CalculateWallWindow, TheResultIsTheAreaWeightedUValue) {
    EXPECT_EQ(result(), "0.00") << "no area";
    // The average is (0.2 * 3 + 0.4 * 1) / 4 = 0.25. The first U-value has a comma and the second
    // a point, so both signs must be read.
    entry("0,2", "3");
    w->AddEntry();
    entry("0.4", "1");
    EXPECT_EQ(result(), "0.25");
    EXPECT_EQ(w->entries().size(), 2U);
    // Choosing the row makes it the one the boxes edit, so the next entry() overwrites the first
    // entry and leaves only 0.4 * 1 / 1.
    w->ctl<plat::ListBox>("EntryList")->setCurrentRow(0);
    EXPECT_EQ(w->ctl<plat::TextBox>("AreaText")->text(), "3");
    entry("0.2", "nothing");
    EXPECT_EQ(result(), "0.40") << "an area that is no number counts as none";
}

// On a decimal-comma machine a chosen entry's figures are shown with the comma; the entry keeps its values.
TEST_F(CalculateWallWindow, AChosenEntryIsShownInTheMachinesDecimalSign) {
    // The number format has to be in place before open(), which replaces the window the fixture
    // made under the earlier settings.
    helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{",", " "});
    open();
    entry("0,25", "3,5");
    w->AddEntry();
    entry("0,4", "1");
    w->ctl<plat::ListBox>("EntryList")->setCurrentRow(0);
    EXPECT_EQ(w->ctl<plat::TextBox>("UValText")->text(), "0,25");
    EXPECT_EQ(w->ctl<plat::TextBox>("AreaText")->text(), "3,5");
    ASSERT_EQ(w->entries().size(), 2U);
    EXPECT_FLOAT_EQ(w->entries()[0].UVal, 0.25f);
    EXPECT_FLOAT_EQ(w->entries()[0].area, 3.5f);
}

} // namespace
