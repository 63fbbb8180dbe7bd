// The building-part window offscreen: typed values reach the body only through Apply or OK, and a body
// off the plot is refused with the window and the edits kept.
#include "construction/forms/build_part.h"

#include "common/helper_services.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/qt_captions_fit.h"
#include "support/qt_kept_pictures.h"
#include "support/scripted_prompt.h"
#include "support/source_dir.h"
#include "ui/forms/grunden_window_inputs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include <QTimer>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace qel;

// Each test gets a fresh plot of 60 by 40 with two bodies and a window already open on body 1. The
// three callbacks only count or record, so a test can tell which of them a click set off.
class BuildPartWindow : public ::testing::Test {
protected:
    BuildPartWindow() {
        language.Parent = &languageParent;
        state->prompt = &prompt;
        // The tests that provoke a refusal click on without scripting an answer, so a plain OK box
        // must not wait for one.
        prompt.okBoxesAnswerThemselves();
        drawing.Lot_Width = 60, drawing.Lot_Length = 40;
        drawing.CubeNr = 2;
        // Bodies and facade types are counted from 1: a count of 2 needs three elements, with slot
        // 0 as filler.
        drawing.Cube.assign(3, CubeClass{});
        drawing.Cube[1].Name = "House";
        drawing.Cube[2].Name = "Garage";
        drawing.FasadeDataNr = 2;
        drawing.FasadeDataList.assign(3, FasadeData{});
        open();
    }
    void open() {
        // The new window is built before the assignment destroys the previous one, so a second
        // call replaces the window from the constructor. The 1 is the index of the edited body,
        // here "House".
        w = std::make_unique<BuildPart>(
            windowState, drawing, qel::programServices(prompt), language, 1, [this] { ++stamps; },
            [this] { ++applied; }, [this](int body, float x, float y) { picked.emplace_back(body, x, y); },
            qel::programConstructionCalculators());
        w->show();
    }
    // Looks the control up in the current window on each call, so it stays right after open() has
    // replaced the window. A pointer kept from before would dangle.
    plat::TextBox *box(const char *name) { return w->ctl<plat::TextBox>(name); }

    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::FakeLanguageParent languageParent;
    Language language;
    QELArchFile drawing;
    BuildPart::State windowState;
    int stamps = 0, applied = 0;
    std::vector<std::tuple<int, float, float>> picked; // the bodies an accepted OK picked again
    // Declared last and therefore destroyed first, while the drawing, the prompt and the counters
    // its callbacks reach through this still exist.
    std::unique_ptr<BuildPart> w;
};

TEST_F(BuildPartWindow, ShowsTheBodyAndItsSurfaces) {
    EXPECT_EQ(box("Namn")->text(), "House");
    EXPECT_EQ(box("Xo")->text(), "10");
    EXPECT_EQ(w->ctl<plat::ComboBox>("PartSelection")->count(), 2);
    EXPECT_EQ(w->ctl<plat::ComboBox>("SelFasade", 1)->count(), 6);        // four "as facade" and two types
    EXPECT_EQ(w->ctl<plat::ComboBox>("SelFasade", 3)->currentIndex(), 0); // as facade 1
    EXPECT_FALSE(w->ctl("ChangeOBS")->asWidget()->isVisible());
}

// On a decimal-comma machine the body's figures are shown with the comma, and an OK that changed nothing
// leaves them as they were.
TEST_F(BuildPartWindow, TheFiguresAreShownInTheMachinesDecimalSign) {
    // Must come before open(): the window from the constructor filled its boxes under the earlier
    // settings.
    helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{",", " "});
    CubeClass &b = drawing.Cube[1];
    // Every figure is an exact binary fraction, so the trip through text and back can't bring in a
    // rounding difference of its own.
    b.Xo = 12.5f, b.Yo = 7.25f, b.XL = 10.5f, b.YL = 8.75f, b.Height = 6.5f, b.Angle = 22.5f;
    open();
    const struct {
        const char *box;
        float CubeClass::*field;
        const char *shown;
    } cases[] = {{"Xo", &CubeClass::Xo, "12,5"},         {"Yo", &CubeClass::Yo, "7,25"},
                 {"XL", &CubeClass::XL, "10,5"},         {"YL", &CubeClass::YL, "8,75"},
                 {"Heights", &CubeClass::Height, "6,5"}, {"Angle", &CubeClass::Angle, "22,5"}};
    // A copy and not a reference, since OK writes to this same element and the comparison would
    // otherwise be with itself.
    const CubeClass before = b;
    for (const auto &c : cases)
        EXPECT_EQ(box(c.box)->text(), c.shown) << c.box;
    w->ctl<plat::CommandButton>("ok")->click();
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(drawing.Cube[1].*c.field, before.*c.field) << c.box;
}

TEST_F(BuildPartWindow, ARefusedOkKeepsTheWindowAndTheEditsAndAnAcceptedOneWrites) {
    box("Xo")->setText("58");
    EXPECT_TRUE(w->ctl("ChangeOBS")->asWidget()->isVisible());
    EXPECT_FLOAT_EQ(drawing.Cube[1].Xo, 10) << "nothing before Apply";
    w->ctl<plat::CommandButton>("ok")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FLOAT_EQ(drawing.Cube[1].Xo, 10);
    EXPECT_EQ(box("Xo")->text(), "58");
    EXPECT_EQ(stamps, 0);

    // The comma is typed here without any machine settings being chosen by the test, and still has
    // to be read as 20.5.
    box("Xo")->setText("20,5");
    w->ctl<plat::CommandButton>("ok")->click();
    EXPECT_FLOAT_EQ(drawing.Cube[1].Xo, 20.5f);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(stamps, 1);
    EXPECT_EQ(applied, 1);
}

// Two signals are kept apart here: the mark on a single input, and the ChangeOBS notice that shows
// a pending change.
TEST_F(BuildPartWindow, ChangedInputsAreMarkedUntilAnAcceptedWrite) {
    EXPECT_FALSE(w->Marked("Xo"));
    box("Xo")->setText("12");
    EXPECT_TRUE(w->Marked("Xo"));
    EXPECT_FALSE(w->Marked("Yo"));
    w->ctl<plat::CommandButton>("Apply")->click();
    EXPECT_FALSE(w->Marked("Xo"));
    // An angle alone is marked but is no pending change.
    box("Angle")->setText("15");
    EXPECT_TRUE(w->Marked("Angle"));
    EXPECT_FALSE(w->ctl("ChangeOBS")->asWidget()->isVisible());
    // A refused write keeps the marks.
    box("XL")->setText("200");
    w->ctl<plat::CommandButton>("Apply")->click();
    // The refused length must not clear the earlier Angle mark either, because neither value has
    // been written.
    EXPECT_TRUE(w->Marked("XL"));
    EXPECT_TRUE(w->Marked("Angle"));
}

TEST_F(BuildPartWindow, OneHeightForTheChosenBodiesOnly) {
    // The window is already open, so these go straight into the drawing. Starting both at 3 makes
    // a written 7.5 distinguishable from an untouched height.
    drawing.Cube[1].Height = 3, drawing.Cube[2].Height = 3;
    box("Heights")->setText("7,5");
    w->ctl<plat::CommandButton>("MultiHeight")->click();
    QWidget *menu = w->ctl("MultiHeightMenu")->asWidget();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_FALSE(w->ctl("MultiHeightDo")->asWidget()->isEnabled());
    auto *list = w->ctl<plat::ListBox>("MultiHeightList");
    ASSERT_EQ(list->count(), 2);
    // The list counts from 0 and the drawing from 1, so item 1 is Cube[2].
    EXPECT_EQ(list->item(1)->text(), "Garage");
    list->item(1)->setSelected(true);
    EXPECT_TRUE(w->ctl("MultiHeightDo")->asWidget()->isEnabled());
    w->ctl<plat::CommandButton>("MultiHeightDo")->click();
    EXPECT_FALSE(menu->isVisible());
    // The chosen body is written at once, with no Apply or OK in between.
    EXPECT_FLOAT_EQ(drawing.Cube[2].Height, 7.5f);
    EXPECT_FLOAT_EQ(drawing.Cube[1].Height, 3) << "the edited body waits for its own write";
    EXPECT_FLOAT_EQ(w->edit().working.Height, 7.5f);
}

TEST_F(BuildPartWindow, AnAcceptedOkPicksTheBodyAgainAndApplyComesBackInFrontAfterTheRedraw) {
    auto *timer = w->findChild<QTimer *>("Timer");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive()) << "idle until an Apply";
    EXPECT_EQ(timer->interval(), 100);

    w->ctl<plat::CommandButton>("Apply")->click();
    // No events are processed between the click and this check, so the 100 ms timer can't have
    // fired yet.
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(picked.empty()) << "only OK picks the body again";

    box("Xo")->setText("58"); // off the plot: refused
    w->ctl<plat::CommandButton>("ok")->click();
    EXPECT_TRUE(picked.empty());

    box("Xo")->setText("12");
    box("Yo")->setText("7");
    w->ctl<plat::CommandButton>("ok")->click();
    // Stops the test here if nothing was recorded, since the lines below index the first entry.
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(std::get<0>(picked[0]), 1);
    // The pick carries the newly typed position, 12 and 7, so it has to follow the write.
    EXPECT_FLOAT_EQ(std::get<1>(picked[0]), 12);
    EXPECT_FLOAT_EQ(std::get<2>(picked[0]), 7);
}

TEST_F(BuildPartWindow, EachSurfaceSectionLiesOnItsOwnColour) {
    const QImage shot = w->grab().toImage();
    qeltest::keepPicture(shot, "build_part_sections");
    const struct {
        int section;
        QColor colour;
    } cases[] = {{0, QColor(0, 0, 0x80)},       {1, QColor(0xff, 0, 0)}, {2, QColor(0, 0, 0xff)},
                 {3, QColor(0xc0, 0xc0, 0xc0)}, {4, QColor(0, 0xc0, 0)}, {5, QColor(0x40, 0, 0)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.section);
        const QWidget *back = w->findChild<QWidget *>(QStringLiteral("FasadBack_%1").arg(c.section));
        ASSERT_NE(back, nullptr);
        // The strip right of the heading shows the section's own colour.
        const QPoint p = back->geometry().topRight() + QPoint(-1, back->height() / 2);
        // The point lies one pixel inside the right edge, halfway down. Widget geometry is in
        // logical units and the picture in device pixels: at a ratio of 2, point (100, 50) is read
        // at pixel (200, 100). This relies on the back sharing the window's origin.
        EXPECT_EQ(shot.pixelColor(p * shot.devicePixelRatio()).rgb(), c.colour.rgb());
        // The heading and the list lie above it.
        const QWidget *header = w->ctl("FasadHeader", c.section)->asWidget();
        EXPECT_TRUE(back->geometry().contains(header->geometry()));
    }
}

} // namespace

namespace {

// With the shipped language files the window shows every caption whole and no text as a number.
TEST_F(BuildPartWindow, ShowsItsWholeCaptionsInBothLanguages) {
    namespace fs = std::filesystem;
    languageParent.folder = (fs::path(QEL_SOURCE_DIR) / "data" / "Language").string();
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        std::string name = file;
        ASSERT_EQ(language.SetLanguage(name), 2) << file;
        // A new window is needed for each language, built after SetLanguage, so that its captions
        // are made with that file loaded.
        w = std::make_unique<BuildPart>(
            windowState, drawing, qel::programServices(prompt), language, 1, [this] { ++stamps; }, [this] { ++applied; },
            [this](int body, float x, float y) { picked.emplace_back(body, x, y); },
            qel::programConstructionCalculators());
        w->show();
        // Lets pending layout and show events run before the captions are measured.
        QCoreApplication::processEvents();
        // Comparing with an empty list, instead of asking whether it is empty, makes a failure
        // print the captions that were cut.
        EXPECT_EQ(qeltest::captionsCut(*w), std::vector<std::string>{}) << file;
        EXPECT_EQ(qeltest::textNumbersShown(*w), std::vector<std::string>{}) << file;
    }
}

} // namespace
