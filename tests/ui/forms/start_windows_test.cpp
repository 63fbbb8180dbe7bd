// The start window, the welcome panel and the small windows of the File, Options and View menus, driven
// as the user would drive them.
#include "common/forms/window_slot.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_module_globals.h"
#include "startup/program_settings_object.h"
#include "startup/program_state.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/input_mode_form.h"
#include "ui/forms/program_windows_state.h"
#include "ui/forms/project_finder_form.h"
#include "ui/forms/restore_old_runs_form.h"
#include "ui/forms/start_window.h"
#include "ui/forms/welcome_panel.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "support/source_dir.h"
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

// The texts come from the source tree, so a changed caption in Svenska.cod can make the string
// comparisons further down fail.
const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

// Each test gets its own program state, whose prompt and message loop are scripted. Derived
// fixtures add the window they drive.
class StartWindows : public ::testing::Test {
protected:
    // The order matters: the scripted prompt and loop are in place before the settings are
    // created, popt() is used once they exist, and the folder is set before SetLanguage, which
    // gets a bare file name.
    StartWindows() {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        qel::createProgramSettings();
        qel::popt().GetAdress().Language().Dir = languageFolder.string();
        std::string file = "Svenska.cod";
        qel::popt().Language().SetLanguage(file);
    }

    // Saves a picture of the window; with QEL_TEST_SCREENSHOTS set, into that folder too.
    void grab(QWidget &widget, const std::string &name) {
        const fs::path png = folder / (name + ".png");
        // A failed ASSERT leaves this helper alone; the calling test runs on to its next check.
        ASSERT_TRUE(widget.grab().save(QString::fromStdString(png.string())));
        qeltest::keepFile(png, png.filename().string());
    }

    // sendEvent delivers the press at once and straight to target, with no search for the widget
    // under the point. A control can thus be pressed while the opening picture lies over it. No
    // release follows, so this suits controls that act on the press; buttons are driven with
    // click().
    static void press(QWidget *target) {
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(3, 3), target->mapToGlobal(QPointF(3, 3)),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &down);
    }
    // The move has no button held. Qt hands such a move to a widget with mouse tracking and drops
    // it for one without, even through sendEvent, so an item that should light up needs tracking
    // on.
    static void hover(QWidget *target) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), target->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }

    // Members are destroyed in reverse order, after those of a derived fixture: windows go first,
    // then loop, prompt and program state, and the folder last, so files written by a test outlast
    // the state that may point at them.
    qeltest::TempDir folder;
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
};

// ---- The start window

class StartWindow : public StartWindows {
protected:
    // The state is replaced before the window loads, and endProgram is set after that, since the
    // replacement would wipe it. A fresh state counts as a start still running, with SelType 0,
    // and the tests below build on both.
    qel::Present &open() {
        slot.state = {};
        slot.state.endProgram = [this] { ++ends; };
        qel::Present &w = slot.load();
        w.translate();
        w.show();
        return w;
    }
    // The slot keeps the state outside the window, so a test can still read ended or the choice
    // after the window has been closed.
    plat::FormSlot<qel::Present> slot;
    int ends = 0;
};

TEST_F(StartWindow, EveryChoiceItemAndPictureRecordsItsIndex) {
    qel::Present &w = open();
    struct Case {
        QWidget *target;
        int SetMode;
    };
    // A text item, a picture and a background of the same index stand for the same choice:
    // TextIn(6) gives 6, while EnergiPic 4 and ImaBackg 4 both give 4.
    const Case cases[] = {{w.TextIn(0), 0},
                          {w.TextIn(3), 3},
                          {w.TextIn(6), 6},
                          {w.pic("EnergiPic", 4), 4},
                          {w.find<plat::Image>("ImaBackg", 4), 4},
                          {w.find<plat::Image>("ImaBackg", 0), 0}};
    for (const Case &c : cases) {
        // Clears what the case before recorded. SelType goes back to 0, so the 2 expected below
        // must come from this press; for the cases with index 0 that is the telling check.
        slot.state.v = {};
        press(c.target);
        EXPECT_EQ(slot.state.v.SelType, 2) << c.target->objectName().toStdString();
        EXPECT_EQ(slot.state.v.SetMode, c.SetMode) << c.target->objectName().toStdString();
    }
    EXPECT_EQ(w.TextIn(3)->text(), "senaste sparade");
    EXPECT_EQ(w.TextIn(4)->text(), "öppna projekt");
    EXPECT_EQ(w.ShutDown()->text(), "Avsluta QEL");
}

TEST_F(StartWindow, OnlyTheTextItemsLightUpUnderTheMouse) {
    qel::Present &w = open();
    // Item 2 turns white and item 0 keeps its resting colour #C0C0FF. Moving on to a picture
    // leaves hovered at 2, so item 2 is not put out by the mouse leaving it.
    hover(w.TextIn(2));
    EXPECT_TRUE(w.TextIn(2)->styleSheet().contains("#FFFFFF"));
    EXPECT_TRUE(w.TextIn(0)->styleSheet().contains("#C0C0FF"));
    hover(w.pic("EnergiPic", 4));
    EXPECT_EQ(slot.state.hovered, 2) << "the pictures change nothing";
    // Item 6 has a lit colour of its own, #800000 instead of white. Lighting it must also return
    // item 2 to #C0C0FF.
    hover(w.TextIn(6));
    EXPECT_TRUE(w.TextIn(6)->styleSheet().contains("#800000"));
    EXPECT_TRUE(w.TextIn(2)->styleSheet().contains("#C0C0FF"));
}

TEST_F(StartWindow, WhileTheStartRunsNothingButItsControlsUnloadsIt) {
    qel::Present &w = open();
    // Key and presses go to the window itself, a panel and a label, which are the places that
    // unload the window once the start is over.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &key);
    press(&w);
    press(w.pic("Panel3D1"));
    press(w.label("VadSker"));
    // Lets an unload that was only queued take place; without this the checks below could pass
    // while the window was already on its way out.
    QApplication::processEvents();
    EXPECT_TRUE(slot.isLoaded());
    EXPECT_EQ(slot.state.v.SelType, 0);
    EXPECT_EQ(ends, 0);

    press(w.pic("MyFront"));
    EXPECT_FALSE(w.pic("MyFront")->isVisible()) << "a click hides the opening picture";

    // Once the start is over the same events unload it.
    slot.state.startupRunning = false;
    // The same press as before, now with startupRunning false. The window is gone after the events
    // are processed, so w must not be used from here on, and ends stays 0 because this unload does
    // not end the program.
    press(w.label("VadSker"));
    QApplication::processEvents();
    EXPECT_FALSE(slot.isLoaded());
    EXPECT_EQ(ends, 0);
}

TEST_F(StartWindow, ShutDownAndClosingEndTheProgram) {
    qel::Present &w = open();
    w.ShutDown()->click();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(slot.state.ended);

    // The click has already set ended. Cleared here, it can only become true again through the
    // close, which is then checked on its own.
    slot.state.ended = false;
    w.close();
    EXPECT_EQ(ends, 2) << "closing the window while the start runs is the shut-down";
    EXPECT_TRUE(slot.state.ended);
}

TEST_F(StartWindow, TheFileInformationPanelClosesOnOk) {
    qel::Present &w = open();
    // The panel is shown by hand, without the sequence's wait. Ok has two effects to check: Go
    // becomes 1 and the panel hides.
    w.pic("Message")->setVisible(true);
    w.find<plat::CommandButton>("MessageOk")->click();
    EXPECT_EQ(slot.state.v.Go, 1);
    EXPECT_FALSE(w.pic("Message")->isVisible());
}

// The opening picture's title and the version lines show at their own font size in their colour: the ink
// of their letters lies where a plain label in the caption's own font puts it.
TEST_F(StartWindow, TheTitleAndTheVersionLinesShowAtTheirSize) {
    qel::Present &w = open();
    for (int i : {0, 1})
        w.label("NewVersionX", i)->setCaption("Version 2012:1:7");
    QApplication::processEvents();
    // The bounding box of the pixels in colour ink.
    auto inked = [](const QImage &picture, QRgb ink) {
        // Uniting an empty QRect with a pixel gives that pixel's rectangle, so box grows from the
        // first match and stays empty if there is none. A channel may differ by at most 7: for the
        // grey 0xA0 that is 0x99 to 0xA7, which leaves out the paler edge pixels of the letters.
        QRect box;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (const QRgb p = picture.pixel(x, y); std::abs(qRed(p) - qRed(ink)) < 8 &&
                                                        std::abs(qGreen(p) - qGreen(ink)) < 8 &&
                                                        std::abs(qBlue(p) - qBlue(ink)) < 8)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    struct Case {
        plat::Label *label;
        QRgb ink;
        int slack; // pixels of difference a font's own hinting may make
    };
    // The version text is drawn twice, black in label 0 and grey in label 1 as its shadow. As
    // label 0 lies over the shadow, it has to be hidden while the shadow is measured.
    plat::Label *version = w.label("NewVersionX", 0);
    const Case cases[] = {{w.find<plat::Label>("FrontTitle"), qRgb(0xFF, 0xFF, 0xFF), 4},
                          {version, qRgb(0, 0, 0), 2},
                          {w.label("NewVersionX", 1), qRgb(0xA0, 0xA0, 0xA0), 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label->objectName().toStdString());
        // The shadow alone, without the version line over it.
        version->setVisible(c.label == version || c.label->objectName() == "FrontTitle");
        // The parent is grabbed and cut to the label's geometry, which is in parent coordinates.
        // The picture thus holds the label on its real background, along with any sibling lying
        // over it.
        const QImage shown = c.label->parentWidget()
                                 ->grab(c.label->geometry())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        // The reference is a plain QLabel with the same font, alignment, text and size, so its ink
        // falls where the caption's should.
        QLabel plain;
        plain.setFont(c.label->font());
        plain.setAlignment(c.label->alignment());
        plain.setText(c.label->text());
        QPalette colours = plain.palette();
        colours.setColor(QPalette::WindowText, QColor(c.ink));
        // The background is taken from the corner pixel of the real picture, so that the smoothed
        // edges of the letters blend into the same colour in both.
        colours.setColor(QPalette::Window, shown.pixelColor(0, 0));
        plain.setPalette(colours);
        plain.setAutoFillBackground(true);
        plain.resize(c.label->size());
        const QImage expected = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);

        const QRect got = inked(shown, c.ink), want = inked(expected, c.ink);
        // Guards the comparison: two empty boxes would agree on all four sides, and a caption that
        // drew nothing would pass.
        ASSERT_GT(want.height(), 5);
        EXPECT_NEAR(got.left(), want.left(), c.slack);
        EXPECT_NEAR(got.right(), want.right(), c.slack);
        EXPECT_NEAR(got.top(), want.top(), c.slack);
        EXPECT_NEAR(got.bottom(), want.bottom(), c.slack);
    }
    // The last case, the shadow, left the version line hidden.
    version->setVisible(true);
}

TEST_F(StartWindow, TheMenuAsTheUserSeesIt) {
    qel::Present &w = open();
    // Sets by hand what the window looks like once the menu is offered: picture and information
    // panel gone, check box and its label shown, and a step text in place.
    w.pic("MyFront")->setVisible(false);
    w.pic("Panel3D1")->setVisible(false);
    w.label("DERST", 0)->setVisible(true);
    w.DERSTCheck()->setVisible(true);
    w.label("Label2Programstart_step_2")->setCaption("Steg i sekvens III:6339");
    QApplication::processEvents();
    grab(w, "start_window");
    // Nothing overlaps: the choices, the check box, the progress label and the button each have their place.
    std::vector<QWidget *> shown;
    for (int i = 0; i < qel::kStartChoices; ++i)
        shown.push_back(w.TextIn(i));
    shown.insert(shown.end(),
                 {w.DERSTCheck(), w.ShutDown(), w.label("DERST", 0), w.label("Label2Programstart_step_2"),
                  w.pic("EnergiPic", 0), w.pic("EnergiPic", 4)});
    // b starts after a, so a pair is compared once and no control with itself. geometry() is
    // relative to the parent, so the controls need a common parent for this to mean anything.
    // Touching edges pass: columns 0 to 9 and 10 to 19 do not intersect.
    for (std::size_t a = 0; a < shown.size(); ++a)
        for (std::size_t b = a + 1; b < shown.size(); ++b)
            EXPECT_FALSE(shown[a]->geometry().intersects(shown[b]->geometry()))
                << shown[a]->objectName().toStdString() << " / " << shown[b]->objectName().toStdString();
    for (QWidget *c : shown)
        EXPECT_TRUE(w.rect().contains(c->geometry())) << c->objectName().toStdString();
}

// ---- The welcome panel

class WelcomePanel : public StartWindows {
protected:
    // The base fixture has already created the settings when main is built. The callbacks go into
    // the program's own welcome slot and count calls instead of acting, and processing events lets
    // the client area get its size before a panel is laid over it.
    WelcomePanel() {
        main.resize(1200, 800);
        main.show();
        qel::programWindows().welcome().state.endProgram = [this] { ++ends; };
        qel::programWindows().welcome().state.activateResults = [this] { ++activations; };
        QApplication::processEvents();
    }
    // Asked anew at each use, because the pointer is null once a choice has closed the panel.
    qel::Welcome *panel() { return qel::programWindows().welcome().form(); }
    // The File menu stands for the whole lock here.
    bool menusLocked() { return !main.menuAction("MNUFile")->isEnabled(); }

    qel::Grunden main;
    int ends = 0;
    int activations = 0;
};

TEST_F(WelcomePanel, AtStartItWaitsOverTheMainWindowWithTheMenusLocked) {
    // The stored pair 3 and 3 belongs to the choice with index 2, hence the checked button and the
    // visible frame of index 2 below.
    qel::popt().Precentation_Mode_G = 3;
    qel::popt().Precentation_Mode_D = 3;
    qel::mainModule().WelcomeState = qel::kWelcomeStarting;
    // The result 0 means that the panel is open and waiting; 1, further down, means that a stored
    // choice was applied without showing it. The welcome state passed in is also written.
    EXPECT_EQ(qel::showWelcome(main, {qel::popt(), qel::mainModule().WelcomeState}), 0);
    QApplication::processEvents();
    ASSERT_TRUE(panel());
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(menusLocked());
    EXPECT_EQ(qel::mainModule().WelcomeState, qel::kWelcomeWaiting);
    EXPECT_TRUE(panel()->PrecentationMode(2)->isChecked());
    EXPECT_TRUE(panel()->SelectFrame2(2)->isVisible());
    EXPECT_FALSE(panel()->SelectFrame2(0)->isVisible());
    EXPECT_EQ(panel()->size(), main.mdiArea()->viewport()->size());
    // The panel follows the main window while it waits.
    main.resize(1400, 900);
    QApplication::processEvents();
    EXPECT_EQ(panel()->size(), main.mdiArea()->viewport()->size());
    grab(main, "welcome_panel");
    // The frame of choices lies inside the panel, below the picture's reserved band where there is room.
    EXPECT_TRUE(panel()->rect().contains(panel()->FR()->geometry()));

    // The input mode and the tick for remembering come first, since a click on a presentation mode
    // is the final choice and closes the panel.
    panel()->IndataMode(1)->click();
    panel()->Precentation_Mode_Select()->click();
    panel()->PrecentationMode(1)->click();
    QApplication::processEvents();
    EXPECT_FALSE(panel()) << "the choice closes the panel";
    EXPECT_FALSE(menusLocked());
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(qel::mainModule().WelcomeState, qel::kWelcomeChosen);
    EXPECT_EQ(qel::popt().Precentation_Mode_G, qel::WelcomePresentation(1)->Precentation_Mode_G);
    EXPECT_EQ(qel::popt().Precentation_Mode_Select, 1);
    EXPECT_EQ(qel::popt().Indata_Mode, 1);
    // The panel's MDI subwindow must go too, or an empty frame would stay in the client area.
    EXPECT_TRUE(main.mdiArea()->subWindowList().empty());

    // The stored choice then applies at once.
    qel::mainModule().WelcomeState = qel::kWelcomeStarting;
    // Precentation_Mode_Select is 1 from the tick above, so no panel appears: the call returns 1,
    // activates the results a second time and leaves the menus unlocked.
    EXPECT_EQ(qel::showWelcome(main, {qel::popt(), qel::mainModule().WelcomeState}), 1);
    QApplication::processEvents();
    EXPECT_FALSE(panel());
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(qel::mainModule().WelcomeState, qel::kWelcomeStoredApplied);
    EXPECT_FALSE(menusLocked());
}

TEST_F(WelcomePanel, TheMarksOfTheChosenModesAreFilledInTheFrameBlue) {
    qel::popt().Precentation_Mode_G = 3;
    qel::popt().Precentation_Mode_D = 3;
    qel::mainModule().WelcomeState = qel::kWelcomeStarting;
    qel::showWelcome(main, {qel::popt(), qel::mainModule().WelcomeState});
    QApplication::processEvents();
    ASSERT_TRUE(panel());
    // No input mode is set in this test, so the marked one is read from the panel's state instead
    // of being assumed.
    const int input = qel::programWindows().welcome().state.panel.selectedInput;
    for (plat::PictureBox *mark : {panel()->SelectFrame2(2), panel()->SelectFrame1(input)}) {
        ASSERT_TRUE(mark->isVisible()) << mark->objectName().toStdString();
        const QImage painted = mark->grab().toImage();
        // The middle pixel is compared as ARGB: opaque, red 1F, green 3C, blue 78. A mark with
        // only a border drawn would show another colour there.
        EXPECT_EQ(painted.pixel(painted.width() / 2, painted.height() / 2), 0xFF1F3C78u)
            << mark->objectName().toStdString();
    }
}

TEST_F(WelcomePanel, ThePictureAlongTheTopCarriesTheTitleInWhiteAtItsTopLeft) {
    qel::mainModule().WelcomeState = qel::kWelcomeStarting;
    qel::showWelcome(main, {qel::popt(), qel::mainModule().WelcomeState});
    QApplication::processEvents();
    ASSERT_TRUE(panel());
    const QImage picture = panel()->BKPIC()->grab().toImage();
    ASSERT_GT(picture.height(), 20);
    // Counts white pixels in a box whose right and bottom edges are excluded. Red and green
    // decide, as blue is strong in the sky as well.
    auto whites = [&](int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += qRed(picture.pixel(x, y)) > 0xF0 && qGreen(picture.pixel(x, y)) > 0xF0;
        return n;
    };
    const int w = picture.width();
    // The limit below is worked out from left to right in whole numbers: a picture 200 pixels high
    // gives 40 * 200 / 5 = 1600, the area of a square one fifth as high as the picture.
    const int h = picture.height();
    // The title's height is a fifth of the picture's: its strokes fill a good part of its box.
    EXPECT_GT(whites(0, 0, w / 2, h / 2), h / 5 * h / 5) << "the title, top left";
    EXPECT_EQ(whites(w / 2, h / 2, w, h), 0) << "only sky at the bottom right";
}

// Nothing is painted under the picture: when the client area grows, the picture is made again at the box's
// new size, sky down to the box's bottom right corner.
TEST_F(WelcomePanel, ThePictureIsMadeAgainForTheBoxWhenTheClientAreaGrows) {
    qel::mainModule().WelcomeState = qel::kWelcomeStarting;
    qel::showWelcome(main, {qel::popt(), qel::mainModule().WelcomeState});
    QApplication::processEvents();
    ASSERT_TRUE(panel());
    main.resize(1500, 950);
    QApplication::processEvents();
    plat::PictureBox *box = panel()->BKPIC();
    // Equal sizes show that the picture was made again and not merely left at its old size in a
    // larger box.
    EXPECT_EQ(box->image().size(), box->size());
    const QImage shown = main.grab().toImage();
    // Blue must exceed red by more than 32. A grey or white strip left unpainted has equal
    // channels and fails.
    for (const QPoint corner : {box->rect().bottomRight(), box->rect().bottomLeft() + QPoint(2, 0)}) {
        const QRgb sky = shown.pixel(box->mapTo(&main, corner));
        EXPECT_GT(qBlue(sky), qRed(sky) + 0x20) << corner.x() << ", " << corner.y();
    }
}

TEST_F(WelcomePanel, ClosingTheMainWindowWhileItWaitsEndsTheProgramUnasked) {
    qel::mainModule().WelcomeState = qel::kWelcomeStarting;
    qel::showWelcome(main, {qel::popt(), qel::mainModule().WelcomeState});
    // No answer is scripted. The close goes through the panel's endProgram, and the empty list of
    // questions shows that nothing was asked on the way.
    main.close();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(prompt.asked().empty()) << "no save question";
}

// The panel reads and sets the settings and the welcome state its opener gives, not the program's own.
TEST_F(WelcomePanel, ItWorksOnTheSettingsAndStateItIsGiven) {
    // A second settings object on the same program state, so that a write to popt() by mistake
    // would show up at the end.
    qel::ProgramSettings given(qel::settingsContextOf(qel::state()));
    given.Precentation_Mode_G = 3;
    given.Precentation_Mode_D = 3;
    const std::int32_t programMode = qel::popt().Precentation_Mode_G;
    qel::mainModule().WelcomeState = qel::kWelcomeStoredApplied;
    // The panel writes to this variable after showWelcome has returned: Waiting at the opening,
    // Chosen at the click. It and given must therefore live until the panel is closed, which the
    // click below sees to.
    std::int32_t welcomeState = qel::kWelcomeStarting;
    EXPECT_EQ(qel::showWelcome(main, {given, welcomeState}), 0);
    QApplication::processEvents();
    ASSERT_TRUE(panel());
    EXPECT_EQ(welcomeState, qel::kWelcomeWaiting);
    EXPECT_TRUE(panel()->PrecentationMode(2)->isChecked());
    panel()->PrecentationMode(1)->click();
    QApplication::processEvents();
    EXPECT_FALSE(panel());
    EXPECT_EQ(welcomeState, qel::kWelcomeChosen);
    EXPECT_EQ(given.Precentation_Mode_G, qel::WelcomePresentation(1)->Precentation_Mode_G);
    EXPECT_EQ(qel::popt().Precentation_Mode_G, programMode);
    EXPECT_EQ(qel::mainModule().WelcomeState, qel::kWelcomeStoredApplied);
}

TEST_F(WelcomePanel, TheViewMenuOpensItAgain) {
    // Made visible and enabled by hand, so the test does not hang on which menus the main window
    // offers without a project.
    main.menuAction("MNUView")->setVisible(true);
    main.menuAction("MNUView")->setEnabled(true);
    main.menuAction("MNUView")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(panel());
    // A panel opened from the menu has its own state, apart from the Waiting of the start.
    EXPECT_EQ(qel::mainModule().WelcomeState, qel::kWelcomeFromMenu);
    panel()->PrecentationMode(0)->click();
    QApplication::processEvents();
    EXPECT_FALSE(panel());
}

TEST_F(WelcomePanel, ItFollowsTheClientAreaWhenTheMainWindowIsResized) {
    struct Case {
        const char *route;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"at start",
         [this] {
             qel::mainModule().WelcomeState = qel::kWelcomeStarting;
             qel::showWelcome(main, {qel::popt(), qel::mainModule().WelcomeState});
         }},
        {"from the View menu",
         [this] {
             main.menuAction("MNUView")->setVisible(true);
             main.menuAction("MNUView")->setEnabled(true);
             main.menuAction("MNUView")->trigger();
         }},
    };
    for (const Case &c : cases) {
        main.resize(1200, 800);
        QApplication::processEvents();
        c.open();
        QApplication::processEvents();
        ASSERT_TRUE(panel()) << c.route;
        // Grows beyond the opening size, shrinks below it and grows again, since a panel that only
        // followed growth would pass with the first size alone.
        for (const QSize size : {QSize(1500, 950), QSize(900, 650), QSize(1100, 700)}) {
            main.resize(size);
            QApplication::processEvents();
            const QWidget *area = main.mdiArea()->viewport();
            EXPECT_EQ(panel()->size(), area->size()) << c.route << " " << size.width();
            // Comparing the subwindow's geometry with the area's rect also catches a shift: the
            // right size at a position other than 0, 0 fails.
            EXPECT_EQ(panel()->parentWidget()->geometry(), area->rect()) << c.route << " " << size.width();
            EXPECT_TRUE(panel()->rect().contains(panel()->FR()->geometry()))
                << c.route << " " << size.width();
        }
        // Closes the panel so that the next route opens a new one instead of meeting this one.
        panel()->PrecentationMode(0)->click();
        QApplication::processEvents();
        ASSERT_FALSE(panel()) << c.route;
    }
}

// ---- The small windows of the menus

TEST_F(StartWindows, TheInputModeWindowSwitchesOnlyOnConvert) {
    qel::Grunden main;
    main.show();
    // 1 is graphic input and 0 numeric. The window offers the opposite of the current mode, so
    // Convert's caption depends on this value.
    qel::project().BuildingInputGraphic = 1;
    main.menuAction("MNUOptionB")->trigger();
    auto &slot = qel::programWindows().selectNumOrGraph();
    ASSERT_TRUE(slot.isLoaded());
    qel::SelectNumOrGraph &w = *slot.form();
    EXPECT_EQ(w.Convert()->text(), QString::fromUtf8("Ändra till numeriskt läge"));
    // Both buttons show their whole captions ("Fortsätt använda grafiskt läge" the longest).
    for (QPushButton *b : {static_cast<QPushButton *>(w.Convert()), static_cast<QPushButton *>(w.Cancel())})
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 6, b->width()) << b->text().toStdString();
    w.Cancel()->click();
    QApplication::processEvents();
    EXPECT_EQ(qel::project().BuildingInputGraphic, 1);

    // The window is opened again and fetched from the slot, as w belongs to the first opening.
    // Cancel left the mode at 1, so Convert now takes it to 0.
    main.menuAction("MNUOptionB")->trigger();
    slot.form()->Convert()->click();
    QApplication::processEvents();
    EXPECT_EQ(qel::project().BuildingInputGraphic, 0);
    EXPECT_TRUE(main.menuAction("MNUBuilding_kon_sel_num")->isChecked());
    EXPECT_FALSE(main.menuAction("MNUBuilding_kon_sel_graf")->isChecked());
    EXPECT_FALSE(slot.isLoaded());

    // With the mode at 0 the same entry offers the way back, and the check marks in the building
    // menu change places again.
    main.menuAction("MNUOptionB")->trigger();
    EXPECT_EQ(slot.form()->Convert()->text(), QString::fromUtf8("Ändra till grafiskt läge"));
    slot.form()->Convert()->click();
    EXPECT_EQ(qel::project().BuildingInputGraphic, 1);
    EXPECT_TRUE(main.menuAction("MNUBuilding_kon_sel_graf")->isChecked());
    EXPECT_FALSE(main.menuAction("MNUBuilding_kon_sel_num")->isChecked());
}

TEST_F(StartWindows, TheRestoreWindowListsCopiesAndKeepsABadDaysTextOut) {
    // The list entry is built from the file name: 20121203-081502 becomes "3/12 2012 - 08:15:02 ",
    // with no leading zero in the date, one kept in the time, and a space at the end.
    qeltest::writeAll(folder / "QEL_20121203-081502.qeb", "x");
    qel::showRestoreOldRuns(folder.path());
    auto &slot = qel::programWindows().restoreOldRunsForm();
    ASSERT_TRUE(slot.isLoaded());
    qel::Restore_OldRuns_Form &w = *slot.form();
    // The folder has no BackUp.ini yet, so 1 is the default number of days.
    EXPECT_EQ(w.NumberOfDays_TextBox()->text(), "1");
    ASSERT_EQ(w.AllBackupFiles_ListBox()->count(), 1);
    EXPECT_EQ(w.AllBackupFiles_ListBox()->item(0)->text(), "3/12 2012 - 08:15:02 ");
    EXPECT_FALSE(w.Ok_CommandButton()->isVisibleTo(&w));

    // The answer is queued before the click because the message box is answered while click()
    // runs. click() works on the button although it is still hidden.
    prompt.answer(qel::MsgResult::OK);
    w.Ok_CommandButton()->click();
    EXPECT_EQ(prompt.asked().back().text, "No selection!");

    // Text that is no number brings a message, and the file gets the earlier value 1, not the
    // text.
    w.NumberOfDays_TextBox()->setText("abc");
    prompt.answer(qel::MsgResult::OK);
    w.NumberOfDays_CommandButton()->click();
    EXPECT_EQ(qeltest::readAll(folder / "BackUp.ini"), "\"<NumberOfDaysToStore>1</>\"\r\n");
    w.NumberOfDays_TextBox()->setText("14");
    w.NumberOfDays_CommandButton()->click();
    EXPECT_EQ(qeltest::readAll(folder / "BackUp.ini"), "\"<NumberOfDaysToStore>14</>\"\r\n");

    QListWidget *list = w.AllBackupFiles_ListBox();
    list->setCurrentRow(0);
    // setCurrentRow does not emit itemClicked, so the signal is sent by hand; Ok appears on that
    // click.
    emit list->itemClicked(list->item(0));
    EXPECT_TRUE(w.Ok_CommandButton()->isVisibleTo(&w));
}

TEST_F(StartWindows, TheFinderShowsAFilesHeadAndFiltersByPattern) {
    qel::ProjectDocument doc;
    // Ten description lines, 0 to 9; the checks read the last one, which would be missing if the
    // finder stopped early.
    for (int k = 0; k <= 9; ++k)
        doc.model->Bs_beskriv(k) = "rad " + std::to_string(k);
    doc.model->Qe_Totalyta = 100;
    doc.outside.ClimateSiteNr = 12;
    doc.outside.ClimateName = "Kiruna";
    doc.outside.SDECIMAL = ".";
    // The bytes come from the program's own writer, so the finder reads a real file head.
    qeltest::writeAll(folder / "hus.qel", qel::ProjectFileBytes(doc.parts(), "hus.qel"));
    qeltest::writeAll(folder / "notes.txt", "x");
    qel::popt().GetAdress().Project().Dir = folder.path().string();

    qel::showSokProjekt(qel::popt());
    auto &slot = qel::programWindows().sokProjekt();
    ASSERT_TRUE(slot.isLoaded());
    qel::SokProjekt &w = *slot.form();
    EXPECT_EQ(w.objectName(), QString::fromUtf8("SökProjekt"));
    ASSERT_EQ(w.File1()->count(), 1);
    EXPECT_EQ(w.File1()->item(0)->text(), "hus.qel");
    // The opening pattern hid notes.txt; with all files shown the count goes from 1 to 2.
    w.find<plat::CommandButton>("PatternIsAll")->click();
    EXPECT_EQ(w.File1()->count(), 2);
    w.Pattern()->setText("n*");
    // setText does not emit textEdited, which Qt keeps for typing by the user, so it is emitted
    // here to make the list filter.
    emit w.Pattern()->textEdited("n*");
    ASSERT_EQ(w.File1()->count(), 1);
    EXPECT_EQ(w.File1()->item(0)->text(), "notes.txt");

    // The name is given without its folder; the finder adds the folder it is showing, as the full
    // path in the message for gone.qel confirms.
    w.File1_Click("hus.qel");
    EXPECT_EQ(w.label("MainVersion")->text(), "2012");
    EXPECT_EQ(w.label("PartVersion")->text(), "6");
    EXPECT_EQ(w.beskriv(9)->text(), "rad 9");
    EXPECT_EQ(w.label("ClimateFilename")->text(), "12");
    EXPECT_EQ(w.label("Actklimatort")->text(), "Kiruna");

    // A file that is no project keeps the description and climate of the last one.
    w.File1_Click("notes.txt");
    EXPECT_EQ(w.beskriv(9)->text(), "rad 9");
    EXPECT_EQ(w.label("Actklimatort")->text(), "Kiruna");

    prompt.answer(qel::MsgResult::OK);
    w.File1_Click("gone.qel");
    EXPECT_EQ(prompt.asked().back().text, "No File: " + (folder / "gone.qel").string());
}

// The finder starts in the projects folder of the settings its opener gives, not the program's.
TEST_F(StartWindows, TheFinderStartsInTheFolderOfTheSettingsItIsGiven) {
    const std::filesystem::path mine = folder / "mine";
    std::filesystem::create_directory(mine);
    // Both files match the finder's pattern, so the name in the list tells which folder was read.
    qeltest::writeAll(mine / "eget.qel", "x");
    qeltest::writeAll(folder / "program.qel", "x");
    qel::popt().GetAdress().Project().Dir = folder.path().string();
    qel::ProgramSettings given(qel::settingsContextOf(qel::state()));
    given.GetAdress().Project().Dir = mine.string();

    qel::showSokProjekt(given);
    qel::SokProjekt &w = *qel::programWindows().sokProjekt().form();
    ASSERT_EQ(w.File1()->count(), 1);
    EXPECT_EQ(w.File1()->item(0)->text(), "eget.qel");
    // Closes the window before given, the settings it was opened with, goes out of scope.
    w.Unload();
}

TEST_F(StartWindows, TheFinderAsksForAFloorAreaWhereTheFileHasNone) {
    // Such a file opens with its area of 0, so the finder no longer says 1 m² is used.
    qel::popt().Language().setStrings(1259, "1 m2 is used");
    // Both texts are set by hand, so the message can be told apart whatever the language file
    // holds.
    qel::popt().Language().setStrings(2716, "enter the floor area");
    qel::ProjectDocument doc;
    doc.model->Qe_Totalyta = 0;
    doc.outside.SDECIMAL = ".";
    qeltest::writeAll(folder / "tom.qel", qel::ProjectFileBytes(doc.parts(), "tom.qel"));
    qel::popt().GetAdress().Project().Dir = folder.path().string();

    qel::showSokProjekt(qel::popt());
    qel::SokProjekt &w = *qel::programWindows().sokProjekt().form();
    prompt.answer(qel::MsgResult::OK);
    w.File1_Click("tom.qel");
    // Stops here if nothing was asked, since back() on an empty list is undefined.
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_EQ(prompt.asked().back().text, "enter the floor area");
}

} // namespace
