// The building dialog and its part dialogs driven headless: the round trip into the project, the stops,
// the building dialog locked and freed by its part dialogs on every path, what they hand the program (the
// envelope's UA, the open part, the slab calculator's mode) and show of it (its special-value captions,
// thermal bridges and sun tables), and the laid-out windows.
#include "climate/climate_globals.h"
#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "construction/construction_globals.h"
#include "construction/envelope_summary.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_dialogs.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/um_class.h"
#include "platform/qt/form_controls.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/data_libraries.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/pdf_words.h"
#include "support/qt_captions_fit.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/program_building_dialog.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/source_dir.h"
#include "support/told_where.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_construction_windows.h"
#include "ui/forms/program_window_contexts.h"
#include <array>
#include <cstdlib>
#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// The tests read the language files of the source tree, so expected captions are looked up by text
// number in the same files and not written out in the tests.
const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

// Each test gets a fresh fixture: the constructor sets up settings, language and a small known
// project, the test opens windows through the program's own contexts, and the destructor closes
// what is left. Tests reach windows by form and control name through openForm, so they need no
// pointers of their own. What the dialogs would calculate ends in ran(), which makes the order and
// number of runs something a test can check.
class BuildingDialogWindows : public ::testing::Test {
protected:
    // The windows as the program opens them, their runs recorded here rather than calculated.
    BuildingDialogProgram building() {
        BuildingDialogProgram p = programBuildingDialogContext();
        // Only the run is replaced; the rest of the context stays as the program builds it. The
        // lambda holds this, so a dialog given this context must be closed before the fixture is
        // gone, which the destructor sees to.
        p.run = [this](const std::string &name) { ran(name); };
        return p;
    }
    ControlledAreaProgram controlledArea() {
        ControlledAreaProgram p = programControlledAreaContext();
        p.run = [this](const std::string &name) { ran(name); };
        return p;
    }
    WinListProgram winList() {
        WinListProgram p = programWinList();
        p.run = [this](const std::string &name) { ran(name); };
        return p;
    }
    // Notes the run and the project's change stamp at the moment of the call, so a test can tell a
    // stamp renewed before the run from one renewed after it. The two vectors run in parallel,
    // entry i of one belonging to entry i of the other, until a test clears runs alone; after that
    // the indexes no longer match.
    void ran(const std::string &name) {
        runs.push_back(name);
        stampAtRun.push_back(project().Pv_ChangeTime);
    }
    BuildingDialogWindows() {
        // The prompt and the message loop are hooked in before the settings are created or a
        // window opens, so that questions go to the script. Plain OK boxes need no queued answer;
        // a yes/no question gets its answer through prompt.answer before the click that asks it.
        state->prompt = &prompt;
        state->messageLoop = &loop;
        prompt.okBoxesAnswerThemselves();
        createProgramSettings();
        popt().GetAdress().Language().Dir = languageFolder.string();
        popt().GetAdress().Language().Filename = "English.cod";
        std::string file = "English.cod";
        popt().Language().SetLanguage(file);
        // Fixes the number format, so that expected box texts such as "0.65" do not depend on the
        // machine the tests run on.
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{".", ","});
        Project &p = project();
        p.Qe_Roof(0) = 100;
        p.Qe_Roof(1) = 0.02f;
        p.Qe_Roof(2) = 0.2f;
        // The four directions get equal values, so a test that changes one can use the others as a
        // control. Column 0 is the area and column 2 the U-value, for walls and windows alike; the
        // UA test further down calculates its expected sums from these very numbers.
        for (int d = 0; d <= 3; ++d) {
            p.Qe_Wall(d, 0) = 50;
            p.Qe_Wall(d, 1) = 0.05f;
            p.Qe_Wall(d, 2) = 0.3f;
            p.Bl_Wall(d) = 4;
            p.Bl_Window(d) = 4;
            p.Qe_Window(d, 0) = 5;
            p.Qe_Window(d, 1) = 0.6f;
            p.Qe_Window(d, 2) = 1.2f;
            p.Qe_Window(d, 3) = 80;
        }
        p.Qe_Totalyta = 200;
        p.Qe_VOLYM = 500;
        p.Qe_Floor(3) = 1;
        p.Qe_Leaking = 0.1f;
        p.Qe_Leaking2 = 0.2f;
        p.Kv_MarkReflektion = 0.2f;
        p.Lv_MaxStoreEffekt = 5e5f;
        // A known starting stamp: tests look for a value other than 1 to see that the stamp was
        // renewed. A test that checks this more than once has to set it back to 1 itself.
        p.Pv_ChangeTime = 1;
    }
    // The destructor's body runs while the members still exist, so a window that asks something as
    // it closes still finds the prompt. topLevelWidgets gives a list of its own, which closing
    // windows does not disturb.
    ~BuildingDialogWindows() override {
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        // Widgets given to deleteLater go away only when their DeferredDelete event is delivered,
        // and no event loop returns here to do that. Without this line they would live on into the
        // next test, where a search by name could meet them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Looks the control up anew at each call, so it also works after a form was closed and opened
    // again. Gives null when the form is not open or has no such control; index -1 stands for a
    // control without an index.
    template <class T = plat::Control> static T *control(const char *form, const char *name, int index = -1) {
        plat::Form *f = openForm(QString::fromUtf8(form));
        return f ? f->find<T>(QString::fromUtf8(name), index) : nullptr;
    }
    // Uses the button's own click(), which does nothing on a disabled button, so a click into a
    // locked dialog has no effect. Events are handled before returning, so the tests can check the
    // result at once. A failed ASSERT here leaves only this helper; the test goes on after it.
    static void click(const char *form, const char *name, int index = -1) {
        auto *b = control<QAbstractButton>(form, name, index);
        ASSERT_NE(b, nullptr) << form << "." << name;
        b->click();
        QApplication::processEvents();
    }
    // setText does not tell the form that a user edited the box, so the two signals that typing
    // and leaving the box would give are emitted by hand, the edit before its end. Handlers that
    // read or carry over the value hang on these signals.
    static void type(const char *form, const char *name, int index, const char *text) {
        auto *box = control<plat::TextBox>(form, name, index);
        ASSERT_NE(box, nullptr) << form << "." << name << index;
        box->setText(QString::fromUtf8(text));
        emit box->textEdited(box->text());
        emit box->editingFinished();
    }
    // False both for a locked dialog and for one that is not open. A true result therefore says
    // two things, while a false one means locked only where the dialog is known to be open.
    static bool buildingEnabled() {
        return openBygg_kon(constructionWindows()) && openBygg_kon(constructionWindows())->isEnabled();
    }

    // Visible sibling controls that overlap, by name; panels meant to cover others are left out.
    static std::vector<std::string> overlaps(QWidget &w) {
        std::vector<std::string> found;
        // These panels lie over other controls by design; comparing them would report an overlap
        // for whatever they cover. Being left out of the list, they are not searched inside
        // either.
        const QStringList covers{"AREAS", "GraphicdataActive", "HideLeakage", "shmarkis", "simp_heavy"};
        std::vector<QWidget *> kids;
        // Only the children of one parent are compared with each other, since their geometries
        // share that parent's coordinates. isHidden is used because it tells of a control hidden
        // itself, whereas isVisible would also be false for controls whose window is not shown
        // yet.
        for (QObject *o : w.children())
            if (auto *c = qobject_cast<QWidget *>(o);
                c && !c->isHidden() && !covers.contains(c->objectName()))
                kids.push_back(c);
        // Starting j at i + 1 takes each pair once and never a control with itself. Controls that
        // merely touch do not count: one at x = 0 of width 10 covers columns 0 to 9, so a
        // neighbour starting at 10 is free of it and one starting at 9 overlaps.
        for (std::size_t i = 0; i < kids.size(); ++i) {
            for (std::size_t j = i + 1; j < kids.size(); ++j)
                if (kids[i]->geometry().intersects(kids[j]->geometry()))
                    found.push_back(kids[i]->objectName().toStdString() + " / " +
                                    kids[j]->objectName().toStdString());
            // Goes down into the control's own children and puts their pairs in the same flat
            // list, so one empty result speaks for the whole window.
            for (const std::string &inner : overlaps(*kids[i]))
                found.push_back(inner);
        }
        return found;
    }
    // Visible controls that reach past their parent's edge, by name; value holders kept out of sight on
    // purpose are marked so.
    static std::vector<std::string> outside(QWidget &w) {
        std::vector<std::string> found;
        // A child that is a window of its own is passed over, because its geometry is in screen
        // coordinates and not in the parent's. A control marked outOfSight is skipped together
        // with what it holds.
        for (QObject *o : w.children())
            if (auto *c = qobject_cast<QWidget *>(o);
                c && !c->isHidden() && !c->isWindow() && !c->property("outOfSight").toBool()) {
                // The child may reach the edge but not pass it. In a parent 100 wide, a control at
                // x = 90 may be 10 wide, ending in column 99; with 11 it ends in column 100 and is
                // reported.
                if (!w.rect().contains(c->geometry()))
                    found.push_back(c->objectName().toStdString());
                for (const std::string &inner : outside(*c))
                    found.push_back(inner);
            }
        return found;
    }
    // The window is shown and its events handled first, so that layout and painting are done
    // before it is grabbed. It stays shown afterwards, and the overlap checks that follow measure
    // it in that state.
    void screenshot(QWidget &w, const std::string &name) {
        w.show();
        QApplication::processEvents();
        const fs::path png = root.path() / (name + ".png");
        ASSERT_TRUE(w.grab().save(QString::fromStdString(png.string())));
        qeltest::keepFile(png, png.filename().string());
    }

    qeltest::TempDir root;
    // The constructor stores the addresses of prompt and loop in this state. Members are built in
    // the order they stand and destroyed in reverse, so the state is there first and goes after
    // both.
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    std::vector<std::string> runs;
    std::vector<double> stampAtRun;
};

// Values travel in two steps: a part dialog's OK writes to BuildingDialogValues, and only the
// building dialog's own OK carries them on to the project. The test looks at both places after
// each step.
TEST_F(BuildingDialogWindows, FacadeEditReachesTheProjectOnlyThroughTheBuildingDialogsOk) {
    showBygg_kon(building());
    click("Bygg_kon", "FASADER");
    ASSERT_TRUE(openForm("Kon_wall"));
    EXPECT_FALSE(buildingEnabled()) << "a part dialog locks the building dialog";
    // Typed with a decimal comma although the number format uses a point; the roof's value below
    // has the point. Both must be read as decimals, 0.18 and 0.13.
    type("Kon_wall", "vo0", 2, "0,18");
    click("Kon_wall", "ok");
    EXPECT_FALSE(openForm("Kon_wall"));
    EXPECT_TRUE(buildingEnabled());
    EXPECT_EQ(project().Qe_Wall(1, 2), 0.3f) << "the working copy only";
    EXPECT_EQ(constructionGlobals().BuildingDialogValues.Wall(1, 2), 0.18f);

    click("Bygg_kon", "ROOF");
    type("Kon_roof", "rvarde", 2, "0.13");
    click("Kon_roof", "ok");
    click("Bygg_kon", "ok");
    EXPECT_FALSE(openBygg_kon(constructionWindows()));
    EXPECT_EQ(project().Qe_Wall(1, 2), 0.18f);
    EXPECT_EQ(project().Qe_Roof(2), 0.13f);
    EXPECT_EQ(project().Qe_Wall(0, 2), 0.3f);
    // Both entries come from the one OK, not one from the facades and one from the roof. An edit
    // of the leakage alone gives two runs as well.
    EXPECT_EQ(runs, (std::vector<std::string>{"Byggnadskonstruktion Fasader - Tak",
                                              "Byggnadskonstruktion Fasader - Tak"}));
    // Stops the test here if the count is wrong, so the index on the next line is never out of
    // range.
    ASSERT_EQ(stampAtRun.size(), 2u);
    EXPECT_NE(stampAtRun[0], 1) << "the change stamp is renewed before the runs";
}

// The dialog stays open while other windows change the project (the sun view, the input help): its OK
// without an edit of its own keeps their values.
TEST_F(BuildingDialogWindows, OkWithoutEditsKeepsWhatOthersChangedMeanwhile) {
    project().Lv_InternalShade = 0.7f;
    showBygg_kon(building());
    // These three are changed in the project itself after the dialog has taken its values. An OK
    // that copied the dialog's values back regardless would bring back 0.2, 1.2 and 200 from the
    // fixture, which differ from all that is set here.
    project().Kv_MarkReflektion = 0.35f;
    project().Qe_Window(0, 2) = 2.9f;
    project().Qe_Totalyta = 240;
    click("Bygg_kon", "ok");
    EXPECT_FALSE(openBygg_kon(constructionWindows()));
    EXPECT_EQ(project().Kv_MarkReflektion, 0.35f);
    EXPECT_EQ(project().Qe_Window(0, 2), 2.9f);
    EXPECT_EQ(project().Qe_Totalyta, 240.0f);
    EXPECT_EQ(project().Lv_InternalShade, 0.7f) << "the internal shade as the dialog had it";
    EXPECT_TRUE(runs.empty());
}

TEST_F(BuildingDialogWindows, CancelAndStopsWriteNothing) {
    // A full copy of the project, so that the comparisons below cover more than the values this
    // test touches.
    const Project before = project();
    showBygg_kon(building());
    click("Bygg_kon", "FASADER");
    type("Kon_wall", "vs0", 2, "0.9");
    // The part dialog's OK puts 0.9 into the working copy, so the Cancel that follows has
    // something to drop. Cancelling with no edit made would prove nothing.
    click("Kon_wall", "ok");
    click("Bygg_kon", "Cancel");
    EXPECT_EQ(project(), before);

    // A zero floor area stops the OK with the dialog open.
    showBygg_kon(building());
    click("Bygg_kon", "FASADER");
    type("Kon_wall", "vs0", 2, "0.9");
    click("Kon_wall", "ok");
    // The edit signals come first, then the text is set to 0 once more, so the box holds 0 at the
    // click on OK whatever the handlers of the edit made of it. The accepted facade edit must not
    // reach the project either: the stop comes before anything is written.
    type("Bygg_kon", "totyta", -1, "0");
    auto *area = control<plat::TextBox>("Bygg_kon", "totyta");
    area->setText("0");
    click("Bygg_kon", "ok");
    EXPECT_TRUE(openBygg_kon(constructionWindows()));
    EXPECT_EQ(project(), before);
    EXPECT_TRUE(runs.empty());
}

TEST_F(BuildingDialogWindows, NoWindowIsLeftDisabled) {
    struct Path {
        const char *button, *form, *close; // close: a button, or "" for the title bar
    };
    // Command3D1 and Command3D2 are the cancel buttons of the facade and roof dialogs. The paths
    // mix cancel, OK and the title bar because each way of closing has to free the building
    // dialog.
    const Path paths[] = {{"FASADER", "Kon_wall", "Command3D1"},
                          {"FASADER", "Kon_wall", ""},
                          {"ROOF", "Kon_roof", "Command3D2"},
                          {"BFLOOR", "Kon_base", "Cancel"},
                          {"WINDOWS", "Kon_win", "Cancel"},
                          {"WINDOWS", "Kon_win", "ok"},
                          {"DOORS", "Kon_Port", ""},
                          {"DOORS", "Kon_Port", "ok"}};
    // Opened once for all the paths. A lock left behind by one path would make the next click do
    // nothing, so the following part dialog would not open.
    showBygg_kon(building());
    for (const Path &p : paths) {
        click("Bygg_kon", p.button);
        ASSERT_TRUE(openForm(p.form)) << p.form;
        EXPECT_FALSE(buildingEnabled()) << p.form;
        if (*p.close)
            click(p.form, p.close);
        else
            openForm(p.form)->close();
        // Closing may finish its work in posted events; they are handled before the test asks
        // whether the form is gone and the building dialog is free.
        QApplication::processEvents();
        EXPECT_FALSE(openForm(p.form)) << p.form << " " << p.close;
        EXPECT_TRUE(buildingEnabled()) << p.form << " closed by " << (*p.close ? p.close : "the title bar");
    }
}

TEST_F(BuildingDialogWindows, WindowDialogModeSwitchesAskOnlyWhileTheSettingIsOn) {
    // The setting is on with -1, and the window dialog must neither change it nor leave it changed
    // while it is open.
    popt().CheckChange = -1;
    showBygg_kon(building());
    click("Bygg_kon", "WINDOWS");
    EXPECT_EQ(popt().CheckChange, -1) << "the window dialog leaves the setting alone";
    type("Kon_win", "vs0", 2, "1.4");
    // The answer is queued before the click, since the question comes up inside the click. No
    // leaves the panel shown; the same click is then repeated with Yes, which brings up the panel
    // with one value for all facades.
    prompt.answer(MsgResult::No);
    click("Kon_win", "a_val_1", 2);
    EXPECT_TRUE(control<QWidget>("Kon_win", "Panel4", 2)->isVisible()) << "no keeps the shown mode";
    prompt.answer(MsgResult::Yes);
    click("Kon_win", "a_val_1", 2);
    EXPECT_TRUE(control<QWidget>("Kon_win", "Panel1", 2)->isVisible());
    // The 1.4 typed for one facade is carried into the common box. On OK it then applies to all
    // directions, which is why Window(3, 2), never typed into, is checked for 1.4.
    EXPECT_EQ(control<plat::TextBox>("Kon_win", "vn0", 2)->text(), "1.4");
    click("Kon_win", "ok");
    EXPECT_EQ(constructionGlobals().BuildingDialogValues.Window(3, 2), 1.4f);
    EXPECT_EQ(constructionGlobals().BuildingDialogValues.WindowKind(2), 1);
    // Both queued answers were used, so both clicks did ask.
    EXPECT_EQ(prompt.answersLeft(), 0u);
}

TEST_F(BuildingDialogWindows, BuildingAndWindowDialogsAreLaidOut) {
    Bygg_kon &b = showBygg_kon(building());
    screenshot(b, "building_dialog");
    // Compared with an empty list instead of asking for emptiness, so that a failure prints the
    // names of the controls that overlap.
    EXPECT_EQ(overlaps(b), std::vector<std::string>{});
    EXPECT_FALSE(control<plat::Label>("Bygg_kon", "ua_text", 0)->text().isEmpty());
    EXPECT_TRUE(control<plat::Label>("Bygg_kon", "ua_text", 0)->text().contains("W/°C"));
    EXPECT_TRUE(b.grab().toImage().pixel(600, 100) != 0) << "the house sketch is drawn";
    for (plat::Control *c : b.controls())
        if (auto *l = dynamic_cast<plat::Label *>(c)) {
            EXPECT_FALSE(l->text().startsWith('<')) << c->Name().toStdString() << " lacks its text";
        }

    click("Bygg_kon", "WINDOWS");
    plat::Form *w = openForm("Kon_win");
    ASSERT_TRUE(w);
    screenshot(*w, "window_dialog");
    EXPECT_EQ(overlaps(*w), std::vector<std::string>{});
    // The first facade's window area from the fixture, 5 m², shown without decimals.
    EXPECT_EQ(control<plat::TextBox>("Kon_win", "vs0", 0)->text(), "5");
}

TEST_F(BuildingDialogWindows, EveryPartDialogIsLaidOut) {
    showBygg_kon(building());
    for (const char *button : {"FASADER", "ROOF", "BFLOOR", "DOORS"}) {
        click("Bygg_kon", button);
        plat::Form *f = nullptr;
        // Finds out which dialog the button opened by trying the four names in turn. This holds
        // because each pass closes its dialog at the end, so no earlier one can answer for it.
        for (const char *name : {"Kon_wall", "Kon_roof", "Kon_base", "Kon_Port"})
            if (!f)
                f = openForm(name);
        ASSERT_TRUE(f) << button;
        screenshot(*f, f->Name().toStdString());
        EXPECT_EQ(overlaps(*f), std::vector<std::string>{}) << button;
        EXPECT_EQ(outside(*f), std::vector<std::string>{}) << button;
        f->close();
        QApplication::processEvents();
    }
    // The braced list is built before the loop body runs, so all three windows are opened first
    // and then photographed and checked one after the other.
    for (plat::Form *f : {&showByggnad(constructionWindows(), project(), climate(), qel::programServices(),
                                       [] { qel::StampDateTime(); }),
                          &showBerInreTyngd(constructionWindows(), popt().Language(), qel::programServices()),
                          &showControlledArea(projectObjects().ControlledAreas, controlledArea())}) {
        screenshot(*f, f->Name().toStdString());
        EXPECT_EQ(overlaps(*f), std::vector<std::string>{}) << f->Name().toStdString();
    }
}

// The facade dialog and the window key figures take their captions from the chosen language.
TEST_F(BuildingDialogWindows, FacadeDialogAndWindowKeyFiguresShowTheChosenLanguage) {
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        std::string file = language;
        popt().Language().SetLanguage(file);
        showBygg_kon(building());
        click("Bygg_kon", "FASADER");
        plat::Form *facades = openForm("Kon_wall");
        ASSERT_TRUE(facades) << language;
        EXPECT_EQ(facades->windowTitle().toStdString(), popt().Language().Strings(1927)) << language;
        facades->close();
        QApplication::processEvents();

        click("Bygg_kon", "WINDOWS");
        ASSERT_TRUE(openForm("Kon_win")) << language;
        std::string title, totals[3];
        // Queued before the click, because the reading has to happen while the key figures are
        // open. It runs when events are handled during the click, copies the texts out and closes
        // the window again. If InfoWin is not open, the ASSERT leaves only this lambda; title then
        // stays empty and the comparison after the click fails.
        QTimer::singleShot(0, [&] {
            plat::Form *info = openForm("InfoWin");
            ASSERT_TRUE(info);
            title = info->windowTitle().toStdString();
            for (int i = 0; i <= 2; ++i)
                totals[i] = info->find<plat::Label>("InfoText", i)->text().toStdString();
            info->close();
        });
        click("Kon_win", "VisaSnabbRes");
        EXPECT_EQ(title, popt().Language().Strings(1819)) << language;
        // The labels run against the text numbers: label 0 shows text 1828, label 1 shows 1827 and
        // label 2 shows 1826.
        EXPECT_EQ(totals[0], popt().Language().Strings(1828)) << language;
        EXPECT_EQ(totals[1], popt().Language().Strings(1827)) << language;
        EXPECT_EQ(totals[2], popt().Language().Strings(1826)) << language;
        // Everything is closed so that the next pass opens its windows anew under the other
        // language.
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        QApplication::processEvents();
    }
}

// The part dialogs have the sizes they are given and stand centred on the main window.
TEST_F(BuildingDialogWindows, PartDialogsHaveTheirSizesCentredOnTheMainWindow) {
    plat::Form main{"Grunden"};
    // The main window fills the screen, as the program fits it there; its windows open over it.
    main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    // The dialogs find the window to centre on through this pointer, so it must be set before the
    // first of them opens.
    formGlobals().Grunden = &main;
    showBygg_kon(building());
    struct Case {
        const char *button, *form;
        // A pixel at 96 dots per inch is 15 twips, so the facade dialog's 531 × 447 pixels stand
        // for 7965 × 6705 twips.
        QSize size; // twips / 15
    };
    const Case cases[] = {{"FASADER", "Kon_wall", {531, 447}},
                          {"ROOF", "Kon_roof", {595, 300}},
                          {"BFLOOR", "Kon_base", {297, 392}},
                          {"WINDOWS", "Kon_win", {527, 537}},
                          {"DOORS", "Kon_Port", {460, 267}}};
    for (const Case &c : cases) {
        click("Bygg_kon", c.button);
        plat::Form *f = openForm(c.form);
        ASSERT_TRUE(f) << c.form;
        // size() is the inside without title bar and border, which is what the table gives; the
        // centring below uses the frame's outer size.
        EXPECT_EQ(f->size(), c.size) << c.form;
        // Outer sizes, as the window system gives them, are centred.
        const QPoint mainCentre(main.frameGeometry().width() / 2, main.frameGeometry().height() / 2);
        // Two pixels allow for rounding by one in each direction. A dialog 531 wide centred on
        // 1000 starts at 234 and ends in column 764, which makes its centre 499, while half of
        // 1000 is 500.
        EXPECT_LE((f->frameGeometry().center() - mainCentre).manhattanLength(), 2)
            << c.form << " at " << f->x() << "," << f->y();
        f->close();
        QApplication::processEvents();
    }
    // The main window is a local of this test, so the pointer is taken back before the window goes
    // out of scope.
    formGlobals().Grunden = nullptr;
}

// The building dialog, its part dialogs and its side windows show every caption whole, in both languages.
TEST_F(BuildingDialogWindows, EnvelopeWindowsShowTheirWholeCaptionsInBothLanguages) {
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        std::string file = language;
        popt().Language().SetLanguage(file);
        Bygg_kon &b = showBygg_kon(building());
        // Called directly so that the work done on activation is complete whether or not a
        // headless window system activates the dialog.
        b.Form_Activate();
        QApplication::processEvents();
        // An empty list means no caption is cut. The next check is a different one: a caption can
        // fit its control and still be a text number that was never replaced by its text.
        EXPECT_EQ(qeltest::captionsCut(b), std::vector<std::string>{}) << language;
        EXPECT_EQ(qeltest::textNumbersShown(b), std::vector<std::string>{}) << language;
        const std::pair<const char *, const char *> parts[] = {{"FASADER", "Kon_wall"},
                                                               {"ROOF", "Kon_roof"},
                                                               {"BFLOOR", "Kon_base"},
                                                               {"WINDOWS", "Kon_win"},
                                                               {"DOORS", "Kon_Port"}};
        for (auto [button, form] : parts) {
            click("Bygg_kon", button);
            plat::Form *f = openForm(form);
            ASSERT_TRUE(f) << form;
            QApplication::processEvents();
            EXPECT_EQ(qeltest::captionsCut(*f), std::vector<std::string>{}) << language << " " << form;
            EXPECT_EQ(qeltest::textNumbersShown(*f), std::vector<std::string>{}) << language << " " << form;
            f->close();
            QApplication::processEvents();
        }
        // These side windows do not belong to a button of the building dialog, so they are opened
        // through their own functions, with the context each needs. All three are open before the
        // first is checked.
        for (plat::Form *f :
             {&showByggnad(constructionWindows(), project(), climate(), qel::programServices(),
                           [] { qel::StampDateTime(); }),
              &showBerInreTyngd(constructionWindows(), popt().Language(), qel::programServices()),
              &showControlledArea(projectObjects().ControlledAreas, controlledArea())}) {
            f->show();
            QApplication::processEvents();
            EXPECT_EQ(qeltest::captionsCut(*f), std::vector<std::string>{})
                << language << " " << f->Name().toStdString();
            EXPECT_EQ(qeltest::textNumbersShown(*f), std::vector<std::string>{})
                << language << " " << f->Name().toStdString();
            f->close();
        }
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        QApplication::processEvents();
    }
}

// The building dialog stands centred on the main window, again each time the user comes back to it.
TEST_F(BuildingDialogWindows, BuildingDialogStandsCentredOnTheMainWindow) {
    plat::Form main{"Grunden"};
    // The main window fills the screen, as the program fits it there; its windows open over it.
    main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    formGlobals().Grunden = &main;
    showBygg_kon(building());
    QApplication::processEvents();
    plat::Form *f = openForm("Bygg_kon");
    ASSERT_TRUE(f);
    // Half the outer size is the centre as seen from the main window's own corner; it equals the
    // position on the screen when that corner is at 0, 0.
    const QPoint mainCentre(main.frameGeometry().width() / 2, main.frameGeometry().height() / 2);
    EXPECT_LE((f->frameGeometry().center() - mainCentre).manhattanLength(), 2) << f->x() << "," << f->y();
    // The dialog has to lose the focus first, since it is coming back to it that centres it again.
    // The move to 5, 5 is made while the main window is active, so the position found at the end
    // can come only from the new activation.
    QApplication::setActiveWindow(&main);
    QApplication::processEvents();
    f->move(5, 5);
    QApplication::setActiveWindow(f);
    QApplication::processEvents();
    EXPECT_LE((f->frameGeometry().center() - mainCentre).manhattanLength(), 2) << f->x() << "," << f->y();
    formGlobals().Grunden = nullptr;
}

// The door dialog's two switch buttons stand under narrow columns; their captions, either way round and in
// either language, must show whole.
TEST_F(BuildingDialogWindows, TheDoorSwitchesShowTheirWholeCaptions) {
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        popt().GetAdress().Language().Filename = language;
        std::string file = language;
        popt().Language().SetLanguage(file);
        showBygg_kon(building());
        click("Bygg_kon", "DOORS");
        plat::Form *doors = openForm("Kon_Port");
        ASSERT_TRUE(doors) << language;
        // Runs once for each state of the switches, because the captions change with the state and
        // a button wide enough for one may be too narrow for the other.
        const auto captionsFit = [&](const char *state) {
            for (const char *name : {"EqYta", "EqUval"}) {
                auto *b = control<plat::CommandButton>("Kon_Port", name);
                ASSERT_NE(b, nullptr) << name;
                EXPECT_GE(b->width(), b->sizeHint().width()) << language << " " << state << " " << name;
                EXPECT_GE(b->height(), b->sizeHint().height()) << language << " " << state << " " << name;
            }
            // Labels that wrap are left out: they spread their text over several lines, so the
            // width they hint at says little about whether it fits. A label on one line must be at
            // least as wide as its hint.
            for (plat::Control *c : doors->controls())
                if (auto *l = dynamic_cast<plat::Label *>(c); l && l->isVisible() && !l->wordWrap()) {
                    EXPECT_GE(l->width(), l->sizeHint().width())
                        << language << " " << c->Name().toStdString();
                }
            screenshot(*doors, std::string("door_dialog_") + state + "_" + language);
            EXPECT_EQ(overlaps(*doors), std::vector<std::string>{}) << language << " " << state;
        };
        // simplified() turns line breaks and runs of blanks into single spaces, so a caption
        // broken over two lines on the button still equals the plain text of the language file.
        EXPECT_EQ(control<plat::CommandButton>("Kon_Port", "EqYta")->text().simplified().toStdString(),
                  languageText(1855));
        EXPECT_EQ(control<plat::Label>("Kon_Port", "Ytlab")->text().toStdString(), languageText(1895));
        captionsFit("per_facade");
        // Each switch asks within the dialog and takes effect after Ja. Both are turned, so the
        // second check sees both captions the other way round.
        for (const char *button : {"EqYta", "EqUval"}) {
            click("Kon_Port", button);
            click("Kon_Port", "Ja");
        }
        EXPECT_EQ(control<plat::CommandButton>("Kon_Port", "EqUval")->text().simplified().toStdString(),
                  languageText(1896));
        captionsFit("same_for_all");
        click("Kon_Port", "Cancel");
        openBygg_kon(constructionWindows())->close();
        QApplication::processEvents();
    }
}

TEST_F(BuildingDialogWindows, EveryCalculatorButtonStartsTheDesktopsCalculator) {
    // The search for a calculator needs a file that may be run; where the temporary folder forbids
    // that, the test could only fail for a reason outside the program.
    if (!qeltest::temporaryFolderRunsPrograms())
        GTEST_SKIP() << qeltest::kNoProgramsInTemp;
    // A stand-in calculator, the only one on the path.
    const fs::path bin = root.path() / "bin";
    fs::create_directories(bin);
    // An empty script is enough, as it is only looked for and never run: the hook below takes the
    // start. It needs the right to execute, or a search for programs would pass it by.
    qeltest::writeAll(bin / "xcalc", "#!/bin/sh\n");
    fs::permissions(bin / "xcalc", fs::perms::owner_all);
    const char *was = std::getenv("PATH");
    // Copied at once, because the text getenv points to may change as soon as setenv is called.
    const std::string oldPath = was ? was : "";
    setenv("PATH", bin.c_str(), 1);
    std::vector<std::string> started;
    // Takes the place of starting a program: it notes the full path and answers true, as for a
    // successful start. It refers to the local list started, which therefore has to outlast the
    // clicks.
    constructionWindows().constructionDialogHooks().optionalStartProgram = [&](const QString &program) {
        started.push_back(program.toStdString());
        return true;
    };
    showBygg_kon(building());
    click("Bygg_kon", "Calc", 0);
    click("Bygg_kon", "Calc", 1);
    const std::pair<const char *, const char *> parts[] = {
        {"FASADER", "Kon_wall"}, {"ROOF", "Kon_roof"}, {"BFLOOR", "Kon_base"}, {"DOORS", "Kon_Port"}};
    for (const auto &[button, form] : parts) {
        click("Bygg_kon", button);
        click(form, "Calc");
        openForm(form)->close();
        QApplication::processEvents();
    }
    // Six starts: two buttons in the building dialog and one in each of the four part dialogs. The
    // full path shows that the program was found through PATH and not handed on by its bare name.
    EXPECT_EQ(started, std::vector<std::string>(6, (bin / "xcalc").string()));
    EXPECT_TRUE(prompt.asked().empty());

    // A text of its own makes the message easy to tell apart. PATH then names a folder that was
    // never created, so the search finds nothing.
    popt().Language().setStrings(7633, "NO CALCULATOR");
    setenv("PATH", (root.path() / "nothing").c_str(), 1);
    click("Bygg_kon", "Calc", 0);
    // PATH is put back before the checks, so that a failing ASSERT cannot leave the changed one to
    // the tests that follow.
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_EQ(prompt.asked().back().text, "NO CALCULATOR");
    // Still six: with no calculator found, the start is not even tried.
    EXPECT_EQ(started.size(), 6u);
}

TEST_F(BuildingDialogWindows, TheSummaryPrintsToAPdf) {
    ConstructionDialogHooks &hooks = constructionWindows().constructionDialogHooks();
    hooks.printPdfPath = (root.path() / "summary.pdf").string();
    hooks.printToPdfOnly = true;
    Bygg_kon &b = showBygg_kon(building());
    // RefView brings up the summary panel in the building dialog; it has to be open before its
    // print button is used.
    click("Bygg_kon", "RefView");
    click("Bygg_kon", "UMPrint");
    ASSERT_TRUE(fs::exists(hooks.printPdfPath));
    const std::string pdf = qeltest::readAll(hooks.printPdfPath);
    EXPECT_TRUE(pdf.starts_with("%PDF"));
    // Counts the pages by their objects. The last part keeps out the list of pages: "/Type /Page"
    // followed by a line break or a slash counts, "/Type /Pages" does not.
    const std::regex page("/Type\\s*/Page[^s]");
    EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()), 1)
        << "one page, the summary on it";
    // The panel covers the dialog: what lies under it does not show through.
    EXPECT_TRUE(control<QWidget>("Bygg_kon", "GraphicdataActive")->autoFillBackground());
    EXPECT_TRUE(qeltest::toldWhere(prompt, hooks.printPdfPath));
    // Prints a second time, now by calling the handler itself, to check that it returns the path
    // it wrote to. The loop after it therefore looks at the messages of both printouts.
    EXPECT_EQ(b.UMPrint_Click(), hooks.printPdfPath);
    // With start position 0, rfind can match only at the beginning, so 0 means that the message
    // starts with "PDF: ".
    for (const qeltest::AskedQuestion &q : prompt.asked())
        EXPECT_EQ(q.text.rfind("PDF: ", 0), 0u) << q.text; // where the summary went, and nothing else
}

// The summary's and the bridge editor's printouts, each from its window's button: one page in the program's
// page frame under its title, numbered "sida 1 (1)" at its foot, and named in the language of the moment.
TEST_F(BuildingDialogWindows, TheSummaryAndBridgePrintoutsAreFramedNumberedAndNamedInTheLanguage) {
    // The number of bridges is set before the name, and the names count from 1, not from 0.
    UmData().setLength_Bridge_Nr(1);
    UmData().setLength_Bridge_Name(1, "Balcony slab");
    ConstructionDialogHooks &hooks = constructionWindows().constructionDialogHooks();
    hooks.printToPdfOnly = true;
    struct Print {
        const char *form, *button;
        const char *english, *swedish;
        std::string title; // as the language has it
    };
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        SCOPED_TRACE(language);
        popt().GetAdress().Language().Filename = language;
        std::string file = language;
        ASSERT_EQ(popt().Language().SetLanguage(file), 2);
        const bool swedish = std::string(language) == "Svenska.cod";
        // Each language prints to a folder of its own, so a file left by the first pass cannot
        // satisfy the check of the second. No fixed path is set here, as the file name itself is
        // under test.
        const fs::path folder = root.path() / language;
        fs::create_directories(folder);
        hooks.print = plat::PrintOutput(folder.string(), prompt);
        showBygg_kon(building());
        click("Bygg_kon", "RefView");
        click("Bygg_kon", "BRIGES");
        ASSERT_TRUE(openForm("UmItegated"));
        const Print prints[] = {
            {"Bygg_kon", "UMPrint", "qel-u-values.pdf", "qel-u-varden.pdf", kEnvelopeSummaryTitle},
            {"UmItegated", "PrinHole", "qel-thermal-bridges.pdf", "qel-koldbryggor.pdf", languageText(4388)},
            {"UmItegated", "UMPrint", "qel-thermal-bridge-summary.pdf", "qel-koldbryggor-sammanfattning.pdf",
             languageText(4393)},
        };
        for (const Print &p : prints) {
            SCOPED_TRACE(std::string(p.form) + "." + p.button);
            const fs::path pdf = folder / (swedish ? p.swedish : p.english);
            click(p.form, p.button);
            ASSERT_TRUE(fs::exists(pdf));
            qeltest::keepFile(pdf, pdf.filename().string());
            EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.string()));
            const qeltest::PdfReadBack back = qeltest::readPdf(pdf);
            ASSERT_EQ(back.pages, 1);
            EXPECT_TRUE(qeltest::numberedAsThePaper(back, "-"));
            EXPECT_NE(back.find("QEL"), nullptr) << "the frame's product box";
            // The title's first word in the frame's title box, at its top.
            const std::string first = p.title.substr(0, p.title.find(' '));
            const qeltest::PdfWord *title = back.find(first);
            ASSERT_NE(title, nullptr) << p.title;
            EXPECT_GT(title->left, 5.4);
            EXPECT_LT(title->top, 0.7);
        }
        openForm("UmItegated")->close();
        openForm("Bygg_kon")->close();
        QApplication::processEvents();
        // The windows must be really gone before the next language, or openForm could find the old
        // ones under the same names.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Adds a shown main window and a small type library to the building dialog's fixture. The base
// constructor runs first, so the settings and the language are ready when the library is filled.
class WindowTypeList : public BuildingDialogWindows {
protected:
    WindowTypeList() {
        auto &table = dataLibraries().WindowLibrary;
        // Type A is written with decimal commas and a range, type B with points and a single
        // value, so both ways of writing are in the list.
        table[0] = {"Typ A", "1,1-1,3", "0,65"};
        table[1] = {"Typ B", "2.0", "0.7"};
        // This text as a name marks the end of the library: the rows before it are the types, and
        // in row 0 it makes the library empty.
        table[2].Name = languageText(1427);
        main.show();
    }
    // Chooses the first type, ticks the facades and accepts.
    void accept(std::array<bool, 4> ticked) {
        plat::Form *list = showWinList(project(), winList());
        ASSERT_TRUE(list);
        EXPECT_FALSE(main.isEnabled()) << "the list keeps the main window disabled";
        // Choosing the row in one column is enough: the U-value and the solar factor of that row
        // are both taken over.
        list->ctl<plat::ListBox>("List", 1)->setCurrentRow(0);
        // The check boxes count from 1 and the facades from 0, so ticked[0] goes to Var 1.
        for (int f = 0; f <= 3; ++f)
            list->ctl<plat::CheckBox>("Var", f + 1)->setValue(ticked[f] ? 1 : 0);
        click("WinList", "OK_knapp");
        EXPECT_FALSE(openForm("WinList"));
        EXPECT_TRUE(main.isEnabled());
    }
    // As a member of the derived fixture it is destroyed before the base destructor runs, so the
    // closing loop there no longer meets it.
    plat::Form main{"Grunden"};
};

TEST_F(WindowTypeList, ShowsItsWholeCaptionsInBothLanguages) {
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        std::string file = language;
        popt().Language().SetLanguage(file);
        plat::Form *list = showWinList(project(), winList());
        ASSERT_TRUE(list);
        QApplication::processEvents();
        EXPECT_EQ(qeltest::captionsCut(*list), std::vector<std::string>{}) << language;
        EXPECT_EQ(qeltest::textNumbersShown(*list), std::vector<std::string>{}) << language;
        list->close();
        QApplication::processEvents();
    }
}

// The same choice goes to one of three places. With no envelope dialog open it is the project,
// with a run; with the building dialog open it is the working copies; with the window dialog open
// it is that dialog's boxes. The steps build on each other, so their order matters.
TEST_F(WindowTypeList, TargetsByTheFormsOpen) {
    // No envelope dialog open: the project, calculated at once.
    accept({true, false, true, false});
    // 1.2 is the middle of the range 1,1-1,3 and also what the fixture stored, so the value that
    // moves on a ticked facade is the solar factor, from 0.6 to 0.65.
    EXPECT_FLOAT_EQ(project().Qe_Window(0, 2), 1.2f);
    EXPECT_EQ(project().Qe_Window(1, 2), 1.2f) << "an unticked facade keeps its value";
    EXPECT_FLOAT_EQ(project().Qe_Window(2, 1), 0.65f);
    EXPECT_EQ(project().Bl_Window(1), 4);
    EXPECT_EQ(runs, std::vector<std::string>{"Fönsterlista"});
    EXPECT_NE(project().Pv_ChangeTime, 1);

    // The building dialog open: its working copies only.
    runs.clear();
    // From here the dialog stays open for the rest of the test. The copy of the project is taken
    // after opening, so the comparison covers just what the list does.
    showBygg_kon(building());
    const Project before = project();
    accept({false, false, false, true});
    EXPECT_EQ(project().Qe_Window, before.Qe_Window);
    EXPECT_FLOAT_EQ(constructionGlobals().BuildingDialogValues.Window(3, 2), 1.2f);

    // The window dialog open: its boxes, which its own OK stores.
    click("Bygg_kon", "WINDOWS");
    prompt.answer(MsgResult::Yes); // the solar factors become one for all facades
    accept({true, true, true, true});
    EXPECT_EQ(control<plat::TextBox>("Kon_win", "vs0", 1)->text(), "0.65");
    EXPECT_EQ(control<plat::TextBox>("Kon_win", "v0", 1)->text(), "0.65");
    EXPECT_TRUE(control<QWidget>("Kon_win", "Panel1", 1)->isVisible()) << "one solar factor for all";
    // The second step ticked the last facade only, so facade 1 still has the fixture's 0.6 in the
    // working copies. It becomes 0.65 with the window dialog's OK.
    EXPECT_EQ(constructionGlobals().BuildingDialogValues.Window(1, 1), 0.6f)
        << "the working copies wait for the dialog's OK";
    click("Kon_win", "ok");
    EXPECT_FLOAT_EQ(constructionGlobals().BuildingDialogValues.Window(1, 1), 0.65f);
    EXPECT_FLOAT_EQ(constructionGlobals().BuildingDialogValues.Window(1, 2), 1.2f);
}

// A heading line of the library names a group of types and has no values: it cannot be chosen.
TEST_F(WindowTypeList, AHeadingRowCannotBeChosen) {
    auto &table = dataLibraries().WindowLibrary;
    // The heading takes the row where the fixture had put the end mark, so a new mark is set in
    // row 4. The type in row 3 shows that a heading does not end the list.
    table[2] = {"Clear glazing", "", ""};
    table[3] = {"Typ C", "2.9", "0.76"};
    table[4].Name = languageText(1427);
    plat::Form *list = showWinList(project(), winList());
    ASSERT_TRUE(list);
    // All three columns are checked, because a row could otherwise be chosen through whichever
    // column still allowed it.
    for (int m = 0; m <= 2; ++m) {
        const QListWidgetItem *heading = list->ctl<plat::ListBox>("List", m)->item(2);
        ASSERT_NE(heading, nullptr);
        // Either flag alone would be too much: the expression is zero only when the row can
        // neither be selected nor is enabled.
        EXPECT_FALSE(heading->flags() & (Qt::ItemIsSelectable | Qt::ItemIsEnabled)) << "column " << m;
    }
    // Reached anyhow (a program's own move), the heading still writes nothing.
    list->ctl<plat::ListBox>("List", 0)->setCurrentRow(2);
    list->ctl<plat::CheckBox>("Var", 1)->setValue(1);
    const float before = project().Qe_Window(0, 2);
    click("WinList", "OK_knapp");
    EXPECT_EQ(project().Qe_Window(0, 2), before);
    EXPECT_TRUE(runs.empty());
}

TEST_F(WindowTypeList, TitleBarCloseFreesTheMainWindow) {
    plat::Form *list = showWinList(project(), winList());
    ASSERT_TRUE(list);
    EXPECT_FALSE(main.isEnabled());
    // Closes the list without its OK button, so freeing the main window has to be part of the
    // closing itself.
    list->close();
    QApplication::processEvents();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(runs.empty());
}

TEST_F(BuildingDialogWindows, ControlledAreaKeepsItsColumnsAndRunsStamped) {
    // A reference into the project's own object, so the reads after OK see what was stored. The
    // four columns start with different temperatures, which makes a mix-up of columns visible.
    ExternalBuildingPart &part = projectObjects().ControlledAreas;
    part.LowTemp(0) = 18;
    part.LowTemp(1) = 16;
    part.LowTemp(2) = 20;
    part.LowTemp(3) = 19;
    plat::Form &w = showControlledArea(projectObjects().ControlledAreas, controlledArea());
    EXPECT_EQ(w.ctl<plat::TextBox>("LowTemp", 1)->text(), "16") << "the stored column, not column 0";
    EXPECT_FALSE(w.ctl<plat::TextBox>("LowTemp", 1)->isEnabled());
    // Typing in column 0 carries into the columns that are switched off.
    type("ControlledArea", "LowTemp", 0, "17");
    EXPECT_EQ(w.ctl<plat::TextBox>("LowTemp", 3)->text(), "17");
    // Nothing has been copied yet, so pasting a column must give the message and leave the boxes
    // as they are.
    click("ControlledArea", "Set", 5);
    EXPECT_EQ(prompt.asked().back().text, "Copy a column first");
    click("ControlledArea", "ok");
    EXPECT_EQ(part.LowTemp(0), 17);
    // The column held 20 before. It takes the 17 typed in column 0 because it is switched off, and
    // OK stores it along with the others.
    EXPECT_EQ(part.LowTemp(2), 17);
    EXPECT_EQ(runs, std::vector<std::string>{"Byggnadsyta"});
    EXPECT_NE(stampAtRun.at(0), 1) << "the run is stamped";

    // Unchanged: closed without a run.
    runs.clear();
    showControlledArea(projectObjects().ControlledAreas, controlledArea());
    click("ControlledArea", "ok");
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(part.LowTemp(1), 17) << "the columns are kept on OK";
}

TEST_F(WindowTypeList, TheWindowListRowOnlyLoadsTheList) {
    // Loading creates the form without showing it. The main window is locked by the showing, so it
    // must still be enabled here.
    loadWinList(project(), winList());
    plat::Form *list = openForm("WinList");
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(main.isEnabled()) << "a list that was never shown leaves the main window alone";
    list->Unload();
    QApplication::processEvents();
    // Unload leaves the deletion to a posted event. It is delivered here so that the second load
    // starts with no list of that name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(openForm("WinList"));

    dataLibraries().WindowLibrary[0].Name = languageText(1427);
    loadWinList(project(), winList());
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(openForm("WinList")) << "an empty library unloads the list as it loads";
}

// The building dialog hands the envelope's UA to the main window's figures whenever it is active again, and
// tells the program which part dialog is open: the U-value calculator hands its value to that part.
TEST_F(BuildingDialogWindows, TheEnvelopesUaAndTheOpenPartReachTheProgram) {
    // -1 cannot be a heat loss, so it shows whether the dialog has written the figures at all.
    mainModule().UAByDirection(6) = -1;
    mainModule().UAByDirection(8) = -1;
    mainModule().Bygg_konActive = 0;
    showBygg_kon(building());
    click("Bygg_kon", "FASADER");
    ASSERT_TRUE(openForm("Kon_wall"));
    EXPECT_EQ(mainModule().Bygg_konActive, 2) << "the facades";
    click("Kon_wall", "ok");
    EXPECT_EQ(mainModule().Bygg_konActive, 1) << "the building dialog itself";
    // Opaque: the roof's 100 m² at 0.2 and four walls of 50 m² at 0.3 less their windows; windows: four of
    // 5 m² at 1.2.
    EXPECT_NEAR(mainModule().UAByDirection(6), 100 * 0.2 + 4 * (50 - 5) * 0.3, 1e-3);
    EXPECT_NEAR(mainModule().UAByDirection(8), 4 * 5 * 1.2, 1e-3);
    click("Bygg_kon", "ROOF");
    EXPECT_EQ(mainModule().Bygg_konActive, 3) << "the roof";
    click("Kon_roof", "ok");
    click("Bygg_kon", "ok");
    EXPECT_EQ(openBygg_kon(constructionWindows()), nullptr);
    EXPECT_EQ(mainModule().Bygg_konActive, 0) << "no envelope dialog open";
}

// The special-value button steps through the program's four captions, which the start takes from the
// language file.
TEST_F(BuildingDialogWindows, TheSpecialValueButtonShowsTheProgramsCaptions) {
    // The text numbers stand in the order of the button's steps. The captions are filled in before
    // a dialog opens, as the start does it, because the button takes them from the main module.
    const std::array<int, 4> texts{340, 1165, 1166, 1167};
    for (int k = 0; k <= 3; ++k)
        mainModule().SpecialValueCaption[k] = popt().Language().Strings(static_cast<std::int16_t>(texts[k]));
    // Makes sure the texts were found; with empty ones a button without a caption would look
    // right.
    ASSERT_FALSE(mainModule().SpecialValueCaption[0].empty());
    showBygg_kon(building());
    for (const auto &[part, form, cancel] : {std::array<const char *, 3>{"FASADER", "Kon_wall", "Command3D1"},
                                             std::array<const char *, 3>{"ROOF", "Kon_roof", "Command3D2"}}) {
        SCOPED_TRACE(part);
        click("Bygg_kon", part);
        auto *spv = control<QAbstractButton>(form, "spv");
        ASSERT_NE(spv, nullptr);
        EXPECT_EQ(spv->text().toStdString(), popt().Language().Strings(340));
        // One click goes from caption 0 to caption 1 and brings out the box for the value. The
        // dialog is then cancelled, so the roof's dialog starts from an untouched state.
        click(form, "spv");
        EXPECT_EQ(spv->text().toStdString(), popt().Language().Strings(1165));
        EXPECT_TRUE(control<QWidget>(form, "spv_v")->isVisible()) << "the value's box";
        click(form, cancel);
    }
}

// The bottom-floor dialog opened from the building dialog adds its mark to the slab calculator's mode while
// it is open, so the calculator's figures go to it, and takes it away when it closes.
TEST_F(BuildingDialogWindows, TheBottomFloorDialogHoldsTheSlabCalculatorsModeWhileItIsOpen) {
    showBygg_kon(building());
    // The mode is made of marks that are added: 2 for the building dialog and 1 for the
    // bottom-floor dialog, 3 with both open. After the inner dialog's OK only its own mark, mode &
    // 1, has to be gone.
    EXPECT_EQ(popt().UvalBase().Mode, 2) << "the building dialog's";
    click("Bygg_kon", "BFLOOR");
    ASSERT_TRUE(openForm("Kon_base"));
    EXPECT_EQ(popt().UvalBase().Mode, 3) << "the bottom-floor dialog's over the building dialog's";
    click("Kon_base", "ok");
    EXPECT_FALSE(openForm("Kon_base"));
    EXPECT_EQ(popt().UvalBase().Mode & 1, 0) << "no longer the bottom-floor dialog's";
}

// The thermal bridges the building dialog works on are the program's: its bridge editor lists them.
TEST_F(BuildingDialogWindows, TheBridgeEditorOfTheBuildingDialogListsTheProgramsBridges) {
    // Set before the dialog opens; the editor's count of 2 can then come only from the program's
    // own bridge data.
    UmData().setLength_Bridge_Nr(2);
    UmData().setLength_Bridge_Name(1, "Balcony slab");
    UmData().setLength_Bridge_Name(2, "Window lintel");
    showBygg_kon(building());
    click("Bygg_kon", "BRIGES");
    ASSERT_TRUE(openForm("UmItegated"));
    EXPECT_EQ(control<plat::Label>("UmItegated", "LK_Nr")->Caption(), "2") << "the two linear bridges";
}

// The window dialog offers the glass reflections of the sun tables the climate has loaded: here the first
// and the third.
TEST_F(BuildingDialogWindows, TheWindowDialogOffersTheSunTablesTheClimateLoaded) {
    // Read as decimal digits, one for each table: 1, 0, 1 shows the first and third choices and
    // hides the second. It is not a bit pattern; 101 in binary would be 1100101.
    climate().SunTablesLoaded = 101;
    showBygg_kon(building());
    click("Bygg_kon", "WINDOWS");
    plat::Form *w = openForm("Kon_win");
    ASSERT_NE(w, nullptr);
    // Separates a missing control from a hidden one: the first fails the inner check, the second
    // just gives false. isVisible also needs each parent up to the window to be shown.
    const auto shown = [w](const char *name) {
        auto *c = w->findChild<QWidget *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c && c->isVisible();
    };
    EXPECT_TRUE(shown("GlasReflectionFrame"));
    EXPECT_TRUE(shown("RefFak_0"));
    EXPECT_FALSE(shown("RefFak_1"));
    EXPECT_TRUE(shown("RefFak_2"));
}

TEST_F(BuildingDialogWindows, ControlledAreaDrawsNothingBeforeARun) {
    ExternalBuildingPart &part = projectObjects().ControlledAreas;
    part.LowTemp(0) = 18;
    // A copy, not a reference, so the last comparison can show that typing 12 and drawing left the
    // stored 18 alone.
    const ExternalBuildingPart before = part;
    plat::Form &w = showControlledArea(projectObjects().ControlledAreas, controlledArea());
    type("ControlledArea", "LowTemp", 0, "12");
    click("ControlledArea", "DrawEffekts");
    EXPECT_EQ(prompt.asked().back().text, languageText(7790));
    EXPECT_EQ(w.ctl<plat::TextBox>("HeatingDay")->text(), "0");
    EXPECT_TRUE(part == before) << "Draw stores nothing into the project";
}

TEST_F(BuildingDialogWindows, BuildingTypeZoneAndFlats) {
    struct Case {
        int zone;
        float requirement; // the stored zone option after OK; 9 stays as it was
    };
    // The list's zones 1, 2 and 3 are stored as the options 2, 1 and 0, that is 3 less the zone.
    // Zone 0 stores no option, so the 9 put in beforehand stays.
    const Case cases[] = {{1, 2}, {2, 1}, {3, 0}, {0, 9}};
    for (const Case &c : cases) {
        // Set again in each pass, since the OK of the pass before has changed the type, the option
        // and the stamp.
        project().BuildingInfo(0) = 12; // outside the list: opens as "ospecifierad"
        project().BbrRequirement(6) = 9;
        project().BbrRequirement(5) = 3; // the edition
        project().Pv_ChangeTime = 1;
        plat::Form &w = showByggnad(constructionWindows(), project(), climate(), qel::programServices(),
                                    [] { qel::StampDateTime(); });
        EXPECT_EQ(w.ctl<plat::ComboBox>("TypAvByggnad")->currentIndex(), 0);
        EXPECT_FALSE(w.ctl("AntLgt")->asWidget()->isVisibleTo(&w));
        w.ctl<plat::ComboBox>("TypAvByggnad")->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user.
        // The signal is sent by hand so that the form shows the box for the number of flats.
        emit w.ctl<plat::ComboBox>("TypAvByggnad")->activated(2);
        EXPECT_TRUE(w.ctl("AntLgt")->asWidget()->isVisibleTo(&w)) << "housing shows the number of flats";
        w.ctl<plat::ComboBox>("BBRKlimatZon")->setCurrentIndex(c.zone);
        w.ctl<plat::TextBox>("AntLgt")->setText("12,5");
        click("Byggnad", "ok");
        EXPECT_EQ(project().BuildingInfo(0), 2);
        // 12.5 lies exactly between two whole numbers and goes to the even one, 12; rounding
        // halves up would give 13.
        EXPECT_EQ(project().BuildingInfo(1), 12) << "halves to even";
        EXPECT_EQ(climate().BbrVersion, c.zone);
        EXPECT_EQ(project().BbrRequirement(6), c.requirement) << c.zone;
        EXPECT_EQ(project().BbrRequirement(5), 3) << "the edition stays";
        EXPECT_NE(project().Pv_ChangeTime, 1) << "an accepted change renews the stamp";
    }
}

} // namespace
