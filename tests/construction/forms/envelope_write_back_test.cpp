// Every value the building dialog and its part dialogs write back, typed in the windows, reaches the
// project the building dialog's runs calculate: one table per window, each box with a value of its own.
#include "climate/climate_globals.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "construction/construction_globals.h"
#include "construction/facade_fields.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_dialogs.h"
#include "construction/forms/envelope_part_forms.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui/forms/program_building_dialog.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/source_dir.h"
#include "ui/forms/program_window_contexts.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// A box of a window, what is typed into it and the project value it must give.
struct Entry {
    // An index of -1 means a single control that is not one of a numbered row.
    const char *box;
    int index;
    const char *typed;
    // Reads from whichever project it is given, so one entry can check both the open project and
    // the copies taken at each run.
    std::function<float(const Project &)> field;
    float want;
};

// Drives the real dialogs by control name and records what each run would have calculated. The
// starting values differ from the typed ones, so that a value which never arrives cannot pass as
// written.
class EnvelopeWriteBack : public ::testing::Test {
protected:
    // The building dialog as the program opens it, its runs recorded here rather than calculated.
    BuildingDialogProgram building() {
        BuildingDialogProgram p = programBuildingDialogContext();
        // Stores a copy, because the project goes on changing after the run.
        p.run = [this](const std::string &) { atRun.push_back(project()); };
        return p;
    }
    EnvelopeWriteBack() {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        prompt.okBoxesAnswerThemselves();
        createProgramSettings();
        popt().GetAdress().Language().Dir = (fs::path(QEL_SOURCE_DIR) / "data" / "Language").string();
        popt().GetAdress().Language().Filename = "English.cod";
        std::string file = "English.cod";
        popt().Language().SetLanguage(file);
        // Fixes the decimal point, so that "0.031" is read alike whatever the machine's own
        // settings are.
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{".", ","});
        Project &p = project();
        p.Qe_Roof(0) = 100;
        p.Qe_Roof(1) = 0.02f;
        p.Qe_Roof(2) = 0.2f;
        for (int d = 0; d <= 3; ++d) {
            p.Qe_Wall(d, 0) = 50;
            p.Qe_Wall(d, 1) = 0.05f;
            p.Qe_Wall(d, 2) = 0.3f;
            p.Qe_Window(d, 0) = 5;
            p.Qe_Window(d, 1) = 0.6f;
            p.Qe_Window(d, 2) = 1.2f;
            p.Qe_Window(d, 3) = 80;
        }
        // Every group of the facade and window dialogs entered facade by facade.
        for (int g = 0; g <= 3; ++g)
            p.Bl_Wall(g) = p.Bl_Window(g) = 4;
        p.Pl_NoSimp = 1; // the heaviness as values, not by building class
        p.Qe_Totalyta = 200;
        p.Qe_VOLYM = 500;
        p.Qe_Floor(0) = 200;
        p.Qe_Floor(3) = 1;
        p.Qe_Leaking = 0.1f;
        p.Qe_Leaking2 = 0.2f;
        p.Kv_MarkReflektion = 0.2f;
        p.Lv_MaxStoreEffekt = 5e5f;
    }
    // The body runs before the members are destroyed, so the windows go while the prompt and the
    // program state they use still exist.
    ~EnvelopeWriteBack() override { closeAll(); }
    static void closeAll() {
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        // Carries out pending deleteLater() calls at once. No event loop runs between tests, so a
        // closed window could otherwise still be there when the next one is opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Gives null both when the form is not open and when it lacks the control; the callers turn
    // that into a failure that names the control.
    template <class T = plat::Control> static T *control(const char *form, const char *name, int index = -1) {
        plat::Form *f = openForm(QString::fromUtf8(form));
        return f ? f->find<T>(QString::fromUtf8(name), index) : nullptr;
    }
    // A fatal failure in here ends only this function and not the test, hence the
    // ASSERT_NO_FATAL_FAILURE around the calls of writeBack.
    static void click(const char *form, const char *name, int index = -1) {
        auto *b = control<QAbstractButton>(form, name, index);
        ASSERT_NE(b, nullptr) << form << "." << name;
        b->click();
        // Lets work that the click has queued finish before the next step looks at the windows.
        QApplication::processEvents();
    }
    static void type(const char *form, const char *name, int index, const char *text) {
        auto *box = control<plat::TextBox>(form, name, index);
        ASSERT_NE(box, nullptr) << form << "." << name << index;
        box->setFocus();
        box->setText(QString::fromUtf8(text));
        // setText emits neither of these two signals, so they are sent by hand, in the order in
        // which typing and then leaving the box would give them.
        emit box->textEdited(box->text());
        emit box->editingFinished();
        QApplication::processEvents();
    }

    // Opens the part dialog with the building dialog's button (none: the building dialog's own boxes),
    // types the table, accepts the part dialog and then the building dialog, and checks every value in
    // the project and in the project each run calculated.
    void writeBack(const char *button, const char *form, const std::vector<Entry> &table,
                   const std::function<void()> &more = {}) {
        const Project before = project();
        // The number of runs is checked below, so a test can call this only once, before anything
        // has run.
        ASSERT_TRUE(atRun.empty());
        // An entry whose field already held the wanted value would prove nothing; this stops a
        // table from going stale when the starting values change.
        for (const Entry &e : table)
            ASSERT_NE(e.field(before), e.want) << e.box << "(" << e.index << ") holds the value already";
        showBygg_kon(building());
        if (*button) {
            click("Bygg_kon", button);
            ASSERT_TRUE(openForm(QString::fromUtf8(form))) << form;
        }
        for (const Entry &e : table)
            type(form, e.box, e.index, e.typed);
        // Extra clicks come after the typed table but before any OK, so they are accepted together
        // with it.
        if (more)
            more();
        if (*button) {
            click(form, "ok");
            // A part dialog that refuses a value stays open, and going on would then test the
            // wrong window.
            ASSERT_FALSE(openForm(QString::fromUtf8(form))) << form << " refused its OK";
        }
        click("Bygg_kon", "ok");
        ASSERT_FALSE(openBygg_kon(constructionWindows())) << "the building dialog refused its OK";
        // One OK of the building dialog starts two runs. Both copies are checked below, since a
        // value that reached only the second would leave the first calculated on old data.
        ASSERT_EQ(atRun.size(), 2u);
        for (const Entry &e : table) {
            // Adds the box and the typed text to a failure, which the bare numbers would not
            // identify.
            SCOPED_TRACE(testing::Message() << form << "." << e.box << "(" << e.index << ") = " << e.typed);
            EXPECT_FLOAT_EQ(e.field(project()), e.want);
            EXPECT_FLOAT_EQ(e.field(atRun.front()), e.want);
            EXPECT_FLOAT_EQ(e.field(atRun.back()), e.want);
        }
    }

    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    // The project as it was at each run, in the order of the runs.
    std::vector<Project> atRun;
};

// The facade boxes of each group: s south, o east, v west, n north.
constexpr const char *kFacadeBoxes[4] = {"vs0", "vo0", "vv0", "vn0"};

// Box name gives the facade and box index the column: "0.22" typed into vo0(2) must arrive in
// Qe_Wall(1, 2). No two boxes share a value, so a mix-up of facades or columns shows.
TEST_F(EnvelopeWriteBack, FacadeDialog) {
    static const char *typed[3][4] = {
        {"61", "62", "63", "64"}, {"0.031", "0.032", "0.033", "0.034"}, {"0.21", "0.22", "0.23", "0.24"}};
    static const float want[3][4] = {
        {61, 62, 63, 64}, {0.031f, 0.032f, 0.033f, 0.034f}, {0.21f, 0.22f, 0.23f, 0.24f}};
    // Each reader captures d and k by value, since it is called long after the loops have ended.
    std::vector<Entry> table;
    for (int k = 0; k <= 2; ++k)
        for (int d = 0; d <= 3; ++d)
            table.push_back({kFacadeBoxes[d], k, typed[k][d],
                             [d, k](const Project &p) { return p.Qe_Wall(d, k); }, want[k][d]});
    table.push_back({"Qett_Wallalfa", -1, "0.55", [](const Project &p) { return p.Qe_Wallalfa; }, 0.55f});
    table.push_back({"Qett_Walldeep", -1, "0.35", [](const Project &p) { return p.Qe_Walldeep; }, 0.35f});
    table.push_back(
        {"Qett_Wallsunheat", -1, "0.045", [](const Project &p) { return p.Qe_Wallsunheat; }, 0.045f});
    ASSERT_NO_FATAL_FAILURE(writeBack("FASADER", "Kon_wall", table));
}

TEST_F(EnvelopeWriteBack, WindowDialog) {
    static const char *typed[4][4] = {{"6", "7", "8", "9"},
                                      {"0.51", "0.52", "0.53", "0.54"},
                                      {"1.1", "1.3", "1.5", "1.7"},
                                      {"71", "72", "73", "74"}};
    static const float want[4][4] = {
        {6, 7, 8, 9}, {0.51f, 0.52f, 0.53f, 0.54f}, {1.1f, 1.3f, 1.5f, 1.7f}, {71, 72, 73, 74}};
    std::vector<Entry> table;
    for (int k = 0; k <= 3; ++k)
        for (int d = 0; d <= 3; ++d)
            table.push_back({kFacadeBoxes[d], k, typed[k][d],
                             [d, k](const Project &p) { return p.Qe_Window(d, k); }, want[k][d]});
    table.push_back({"intshade", -1, "0.65", [](const Project &p) { return p.Lv_InternalShade; }, 0.65f});
    // The shading click goes in as the extra step because it is an option, not a typed box.
    ASSERT_NO_FATAL_FAILURE(writeBack("WINDOWS", "Kon_win", table, [] {
        // External shading on the east facade only.
        click("Kon_win", "skugg", 1);
    }));
    // All four facades are checked, so a click that shaded the wrong one, or every one, fails.
    for (int d = 0; d <= 3; ++d)
        EXPECT_EQ(project().Bl_Avskuggning(d) != 0, d == 1) << "facade " << d;
}

TEST_F(EnvelopeWriteBack, RoofDialog) {
    static const char *typed[7] = {"120", "0.03", "0.13", "4", "1.4", "0.45", "0.7"};
    static const float want[7] = {120, 0.03f, 0.13f, 4, 1.4f, 0.45f, 0.7f};
    std::vector<Entry> table;
    // The numbered boxes cover columns 0 to 6 of the roof; column 7 is the external shading set by
    // the click below and column 8 the internal shading, each with a control of its own.
    for (int i = 0; i <= 6; ++i)
        table.push_back({"rvarde", i, typed[i], [i](const Project &p) { return p.Qe_Roof(i); }, want[i]});
    table.push_back({"intshade", -1, "0.6", [](const Project &p) { return p.Qe_Roof(8); }, 0.6f});
    table.push_back({"Qett_Roofalfa", -1, "0.85", [](const Project &p) { return p.Qe_Roofalfa; }, 0.85f});
    table.push_back({"Qett_Roofdeep", -1, "0.25", [](const Project &p) { return p.Qe_Roofdeep; }, 0.25f});
    table.push_back(
        {"Qett_Roofsunheat", -1, "0.035", [](const Project &p) { return p.Qe_Roofsunheat; }, 0.035f});
    ASSERT_NO_FATAL_FAILURE(writeBack("ROOF", "Kon_roof", table, [] { click("Kon_roof", "skugg_af"); }));
    EXPECT_EQ(project().Qe_Roof(7), 1) << "the roof windows' external shading";
}

TEST_F(EnvelopeWriteBack, SlabDialog) {
    static const char *typed[4] = {"110", "0.44", "0.18", "7.5"}; // area, active depth (m), U, ground °C
    static const float want[4] = {110, 0.44f, 0.18f, 7.5f};
    // The fixture gives the slab no values; the check at the start of writeBack makes sure that
    // the ones it starts with differ from these.
    std::vector<Entry> table;
    for (int k = 0; k <= 3; ++k)
        table.push_back({"bvarde", k, typed[k], [k](const Project &p) { return p.Qe_Base(k); }, want[k]});
    ASSERT_NO_FATAL_FAILURE(writeBack("BFLOOR", "Kon_base", table));
}

TEST_F(EnvelopeWriteBack, DoorDialog) {
    static const char *area[4] = {"2.1", "2.2", "2.3", "2.4"};
    static const char *u[4] = {"0.9", "1.1", "1.3", "1.5"};
    static const float wantArea[4] = {2.1f, 2.2f, 2.3f, 2.4f}, wantU[4] = {0.9f, 1.1f, 1.3f, 1.5f};
    std::vector<Entry> table;
    // Area and U-value alternate in the table, so each door gets both before the next one is
    // touched.
    for (int i = 0; i <= 3; ++i) {
        table.push_back(
            {"Area", i, area[i], [i](const Project &p) { return p.Qe_PortArea(i); }, wantArea[i]});
        table.push_back({"Uval", i, u[i], [i](const Project &p) { return p.Qe_PortUVal(i); }, wantU[i]});
    }
    ASSERT_NO_FATAL_FAILURE(writeBack("DOORS", "Kon_Port", table));
}

TEST_F(EnvelopeWriteBack, BuildingDialog) {
    // These boxes belong to the building dialog itself, so no part dialog is opened. The floors
    // above ground go to column 3 and those below to column 2, which the values 2 and 1 keep
    // apart.
    const std::vector<Entry> table = {
        {"refl", -1, "0.35", [](const Project &p) { return p.Kv_MarkReflektion; }, 0.35f},
        {"floor_ov", -1, "2", [](const Project &p) { return p.Qe_Floor(3); }, 2},
        {"floor_un", -1, "1", [](const Project &p) { return p.Qe_Floor(2); }, 1},
        {"totyta", -1, "240", [](const Project &p) { return p.Qe_Totalyta; }, 240},
        {"voltext", -1, "730", [](const Project &p) { return p.Qe_VOLYM; }, 730},
        {"vink", -1, "12", [](const Project &p) { return p.Omgivning.ByggnadsVinkel; }, 12},
        {"leaking", -1, "0.15", [](const Project &p) { return p.Qe_Leaking; }, 0.15f},
        {"leakfakt", -1, "0.45", [](const Project &p) { return p.Qe_Leaking2; }, 0.45f},
        {"fleffekt", -1, "800000", [](const Project &p) { return p.Lv_MaxStoreEffekt; }, 800000},
    };
    ASSERT_NO_FATAL_FAILURE(writeBack("", "Bygg_kon", table));
}

// The options of the windows: what a clicked option writes, with the boxes it governs.
TEST_F(EnvelopeWriteBack, OwnTimeConstantOfTheBuilding) {
    // The table is empty, but writeBack still checks that OK was accepted and that two runs
    // followed.
    ASSERT_NO_FATAL_FAILURE(writeBack("", "Bygg_kon", {}, [] {
        // The option comes first, as it governs the box: EValIM holds the building's own time
        // constant only under choice 3.
        click("Bygg_kon", "Tyngd", 3);
        type("Bygg_kon", "EValIM", -1, "20");
    }));
    EXPECT_EQ(project().MassModel, 3);
    EXPECT_EQ(project().MassModelValue, 20);
    // 20 hours give 720000, in place of the 500000 the fixture put in.
    EXPECT_EQ(project().Lv_MaxStoreEffekt, 20 * 36000.0f) << "an hour of time constant is 36000";
    EXPECT_EQ(atRun.back().Lv_MaxStoreEffekt, 20 * 36000.0f);
}

TEST_F(EnvelopeWriteBack, AreaPerStorey) {
    ASSERT_NO_FATAL_FAILURE(writeBack("", "Bygg_kon", {}, [] {
        // No option is clicked: typing into the boxes per storey is itself what must set
        // AreaPerPlaneChoice to 1.
        type("Bygg_kon", "fvarde", 0, "150");
        type("Bygg_kon", "fvarde", 3, "3");
    }));
    EXPECT_EQ(project().Qe_Floor(0), 150);
    EXPECT_EQ(project().Qe_Floor(3), 3);
    EXPECT_EQ(project().AreaPerPlaneChoice, 1);
    EXPECT_EQ(atRun.back().Qe_Floor(0), 150);
}

TEST_F(EnvelopeWriteBack, FacadeHeavinessByBuildingClass) {
    ASSERT_NO_FATAL_FAILURE(writeBack("FASADER", "Kon_wall", {}, [] {
        // The fixture starts with the heaviness as values, so this click switches to building
        // classes before class 0 is picked.
        click("Kon_wall", "Nonsimp");
        click("Kon_wall", "heavyness", 0);
    }));
    EXPECT_EQ(project().Pl_NoSimp, 0);
    EXPECT_EQ(project().Pv_SimpVal, 0);
    // Checked in the copy from the run: the chosen class has to be turned into a factor on each
    // facade by the time the project is calculated.
    for (int d = 0; d <= 3; ++d)
        EXPECT_EQ(atRun.back().Qe_Wall(d, 1), heavinessClassFactor(0)) << "facade " << d;
}

TEST_F(EnvelopeWriteBack, OneUValueForEveryFacade) {
    // Must be queued before the click on a_val_1, which asks because the fixture has the facades
    // entered one by one.
    prompt.answer(MsgResult::Yes); // the values per facade give way
    ASSERT_NO_FATAL_FAILURE(writeBack("FASADER", "Kon_wall", {}, [] {
        click("Kon_wall", "a_val_1", 2);
        // Index 2 is the U-value group, and v0(2) its one box for all facades: 0.17 must reach all
        // four in the run.
        type("Kon_wall", "v0", 2, "0.17");
    }));
    EXPECT_EQ(project().Bl_Wall(2), 1);
    for (int d = 0; d <= 3; ++d)
        EXPECT_EQ(atRun.back().Qe_Wall(d, 2), 0.17f) << "facade " << d;
}

// A value beyond the Single range stays in its box as typed, red, and the dialog's OK refuses it: the
// project keeps its U-value instead of computing with a 0 the user never typed.
TEST_F(EnvelopeWriteBack, AUValueBeyondTheSingleRangeIsRefusedNotMadeZero) {
    // Both dialogs are tried, since each has its own boxes and its own OK.
    struct Case {
        const char *button, *form;
        std::function<float(const Project &)> u; // the south facade's U-value, W/m²K
    };
    const Case cases[] = {{"FASADER", "Kon_wall", [](const Project &p) { return p.Qe_Wall(0, 2); }},
                          {"WINDOWS", "Kon_win", [](const Project &p) { return p.Qe_Window(0, 2); }}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        const float before = c.u(project());
        showBygg_kon(building());
        click("Bygg_kon", c.button);
        // A float ends near 3.4e38, so 1e40 reads well as a number but has no float value.
        ASSERT_NO_FATAL_FAILURE(type(c.form, "vs0", 2, "1e40"));
        auto *box = control<plat::TextBox>(c.form, "vs0", 2);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "1e40") << "the box keeps what was typed";
        EXPECT_TRUE(NumericBoxes::isMarked(box));
        // Counted just before OK, so that a message shown while typing cannot pass for the one
        // that explains the refusal.
        const size_t asked = prompt.asked().size();
        click(c.form, "ok");
        EXPECT_TRUE(openForm(QString::fromUtf8(c.form))) << "OK took the value";
        EXPECT_GT(prompt.asked().size(), asked) << "no message said why";
        EXPECT_EQ(c.u(project()), before);
        // The refused dialog and the building dialog are still open here and would stand in the
        // way of the next round.
        closeAll();
    }
    EXPECT_TRUE(atRun.empty());
}

TEST_F(EnvelopeWriteBack, OneDoorForEveryFacade) {
    ASSERT_NO_FATAL_FAILURE(writeBack("DOORS", "Kon_Port", {}, [] {
        // The order matters: Area(0) stands for every door only once the common choice has been
        // made, and would otherwise be the first facade's alone.
        click("Kon_Port", "EqYta");
        click("Kon_Port", "Ja");
        type("Kon_Port", "Area", 0, "3.5");
    }));
    EXPECT_EQ(project().Qe_PortFlag(0), 1);
    // The run must see the one typed area on all four facades, not only on the first.
    for (int d = 0; d <= 3; ++d)
        EXPECT_EQ(atRun.back().Qe_PortArea(d), 3.5f) << "facade " << d;
}

// The window dialog's glass-reflection choice picks the sun table: its OK takes it into the project at
// once, and the building dialog's OK keeps it also when nothing else was changed (then nothing is run).
TEST_F(EnvelopeWriteBack, GlassReflectionTableAlone) {
    climate().SunTablesLoaded = 111; // all three tables offered
    // Starting from 2, each round makes a real change: first to 3, then to 1.
    ASSERT_EQ(project().SunTableChoice, 2);
    // The second round closes the building dialog with Cancel, which must not take back a table
    // the window dialog's OK has already put into the project.
    for (const char *close : {"ok", "Cancel"}) {
        SCOPED_TRACE(close);
        showBygg_kon(building());
        click("Bygg_kon", "WINDOWS");
        // The option counts from 0 and the stored choice from 1: option 2 gives table 3 in the
        // "ok" round, option 0 gives table 1 in the "Cancel" round.
        click("Kon_win", "RefFak", close[0] == 'o' ? 2 : 0);
        click("Kon_win", "ok");
        EXPECT_EQ(project().SunTableChoice, close[0] == 'o' ? 3 : 1);
        click("Bygg_kon", close);
        ASSERT_FALSE(openBygg_kon(constructionWindows()));
        // Checked again after closing, because the building dialog could overwrite the choice with
        // the value it had when it opened.
        EXPECT_EQ(project().SunTableChoice, close[0] == 'o' ? 3 : 1);
    }
    EXPECT_TRUE(atRun.empty()) << "a reflection choice alone runs nothing";
}

} // namespace
