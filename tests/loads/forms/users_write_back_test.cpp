// Every value the users dialog's OK writes back, typed or clicked in the window, reaches the loads the run
// is started with; and the program's store puts each of them into its own project field.
#include "loads/forms/editor_program.h"
#include "loads/forms/user.h"
#include "loads/loads_globals.h"
#include "loads/user_loads_fixture.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "ui/forms/program_loads_windows.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using qeltest::programEditor;
using qeltest::usersContext;

using qel::User;
using qel::UserLoadsData;

// The test host, keeping the loads each run was started with.
class RunRecordingHost : public qeltest::UserLoadsTestHost {
public:
    // The base class handles the run first, then the loads are copied as they stand. Being copies,
    // the entries don't change when host->data is written later, so each one shows what that run
    // was given.
    void runCalculation() override {
        UserLoadsTestHost::runCalculation();
        atRun.push_back(data);
    }
    // One complete copy per run, oldest first; front() and back() are therefore the first and the
    // last run.
    std::vector<UserLoadsData> atRun;
};

// Holds one host and one window slot. SetUp prepares whichever host the member points to at the
// time, which lets the table test below swap in a new host and call SetUp again for each of its
// rows.
class UsersWriteBack : public ::testing::Test {
protected:
    void SetUp() override {
        // These tables hang on a global that outlives the fixture, so a new set is put in for each
        // window; otherwise one case would start with the tables of the case before.
        qel::loadsGlobals().host = std::make_shared<qel::LoadsTables>();
        // Every row and the winter boxes shown; both seasons kept apart.
        for (int k = 1; k <= 3; ++k)
            host->data.LI_Different_in_Year(1, k, 1) = 1;
        // The two flags run opposite ways. The table below expects a click on A_Sam to turn this
        // one from 1 to 0, but a click on Ene_Eff to turn Qe_Ene_Eff from 0 to 1, and both cases
        // are called "off". The start values must stay opposite to those results.
        host->data.Qe_A_Sam = 1;
        host->data.Qe_Ene_Eff = 0;
        for (int i = 0; i < 40; ++i)
            host->answers.push_back(qel::kCheckAnswerYes);
    }
    // Loads and shows the window, then lets pending events run before a test touches its controls.
    // The window belongs to the slot and is unloaded by a successful OK, so the returned reference
    // must not be used after ok().
    User &open() {
        User &w = slot.load(usersContext(*host));
        w.show();
        QCoreApplication::processEvents();
        return w;
    }
    static void type(User &w, const char *name, int index, const std::string &text) {
        auto *box = w.ctl<plat::TextBox>(name, index);
        ASSERT_NE(box, nullptr) << name << index;
        box->setFocus();
        box->setText(QString::fromStdString(text));
        // In Qt, setText doesn't emit textEdited, which is kept for edits by the user. The signal
        // is therefore emitted by hand, followed by editingFinished, in the order that typing and
        // then leaving the box would give.
        emit box->textEdited(box->text());
        emit box->editingFinished();
        QCoreApplication::processEvents();
    }
    // Presses OK and checks that the window closed. If it is still loaded, the dialog turned the
    // input down and the loads say nothing about the write-back.
    void ok(User &w) {
        w.ctl<plat::CommandButton>("OK_knapp")->click();
        QCoreApplication::processEvents();
        ASSERT_FALSE(slot.isLoaded()) << "OK was refused";
        // An accepted OK is expected to start exactly two runs, so a caller that looks at front()
        // and back() has looked at both.
        ASSERT_EQ(host->atRun.size(), 2u);
    }

    // Members are destroyed in reverse order: the slot with its window goes first, then the host
    // the window was opened on, and the locale last.
    qeltest::LocaleScope locale;
    std::shared_ptr<RunRecordingHost> host = std::make_shared<RunRecordingHost>();
    plat::FormSlot<User> slot;
};

// The load grid: kind (lighting, persons, machines) by row (load, energy simultaneity, power
// simultaneity) by box (summer day, summer night, winter day, winter night), room type 1 of the weekday.
TEST_F(UsersWriteBack, EveryBoxOfTheLoadGridReachesTheRun) {
    // Indexed by kind - 1 and then by row: 0 is the load, 1 the energy simultaneity, 2 the power
    // simultaneity.
    const char *rows[3][3] = {{"bvarde", "bsvarde", "bsevarde"},
                              {"pvarde", "psvarde", "psevarde"},
                              {"mvarde", "msvarde", "msevarde"}};
    // A value of its own for every box: loads 1..12 W/m² and a quarter, shares 0.5 and hundredths.
    auto typed = [](int k, int row, int i) {
        // No two boxes in the same array get the same value, so swapped boxes show up. Loads run
        // from 1.25 (k = 1, i = 0) to 12.25 (k = 3, i = 3); shares run from 0.51 (k = 1, row 1, i
        // = 0) to 0.78 (k = 3, row 2, i = 3) and so stay below 1.
        return row == 0 ? 4 * (k - 1) + i + 1.25 : 0.5 + 0.1 * (k - 1) + 0.02 * i + 0.01 * row;
    };
    auto comma = [](double v) {
        std::string s = vb::CStr(static_cast<float>(v), ",");
        return s;
    };
    User &w = open();
    // All 36 boxes are filled before the single OK, so a box that overwrites another one's value
    // is noticed too.
    for (int k = 1; k <= 3; ++k)
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 4; ++i)
                type(w, rows[k - 1][row], i, comma(typed(k, row, i)));
    ok(w);

    for (const UserLoadsData *d : {&host->data, &host->atRun.front(), &host->atRun.back()})
        for (int k = 1; k <= 3; ++k)
            for (int row = 0; row < 3; ++row)
                for (int i = 0; i < 4; ++i) {
                    SCOPED_TRACE(testing::Message() << rows[k - 1][row] << "(" << i << ")");
                    // Box index to table index: 0 gives day part 1, season 1; 1 gives 2, 1; 2
                    // gives 1, 2; and 3 gives 2, 2.
                    const int dayPart = i % 2 + 1, season = i / 2 + 1;
                    const float want = static_cast<float>(typed(k, row, i));
                    const float got = row == 0   ? d->Lv_Load(1, k, dayPart, season, 1)
                                      : row == 1 ? d->Lv_SamEne(1, k, dayPart, season, 1)
                                                 : d->Lv_SamEff(1, k, dayPart, season, 1);
                    EXPECT_FLOAT_EQ(got, want);
                }
    // The second room type keeps what it had.
    EXPECT_EQ(host->data.Lv_Load(1, 1, 1, 1, 2),
              qeltest::UserLoadsTestHost::twoRoomBuilding().Lv_Load(1, 1, 1, 1, 2));
}

// The single values: typed or clicked, one window each.
TEST_F(UsersWriteBack, EverySingleValueReachesTheRun) {
    // One case: act works the window, and written tells whether the loads hold the result. written
    // must be false for a newly set up host and true after OK.
    struct Row {
        const char *what;
        std::function<void(User &)> act;
        std::function<bool(const UserLoadsData &)> written;
    };
    const Row table[] = {
        {"share of the floor", [](User &w) { type(w, "Aktyta", -1, "30"); },
         [](const UserLoadsData &d) { return d.Lv_diff_area(1) == 30 && d.Ll_diff_area_m2 == 0; }},
        {"share in m²",
         [](User &w) {
             // The unit is chosen before the number is typed, so that 60 is taken as m². The share
             // is still expected as a percentage, 30, with the flag at -1; that corresponds to a
             // floor of 200 m².
             w.ctl<plat::OptionButton>("meas", 1)->click();
             type(w, "Aktyta", -1, "60");
         },
         [](const UserLoadsData &d) { return d.Ll_diff_area_m2 == -1 && d.Lv_diff_area(1) == 30; }},
        {"room type name", [](User &w) { type(w, "typnamn", -1, "Skolsal"); },
         [](const UserLoadsData &d) { return d.Ps_Typename(1) == "Skolsal"; }},
        {"heat per person", [](User &w) { type(w, "LPersonVärmeVal", -1, "95"); },
         [](const UserLoadsData &d) { return d.PersonHeat == 95; }},
        {"weekday/holiday split", [](User &w) { w.ctl<plat::CheckBox>("TWOZONE")->click(); },
         [](const UserLoadsData &d) { return d.UserWeekdayHolidaySplit == 1; }},
        {"person heat varies", [](User &w) { w.ctl<plat::CheckBox>("PersonVariated")->click(); },
         [](const UserLoadsData &d) { return d.PersonHeatVariated == 1; }},
        {"solar loads", [](User &w) { w.ctl<plat::CheckBox>("Sollast")->click(); },
         [](const UserLoadsData &d) { return d.SolarLoadOn != 0; }},
        {"energy simultaneity off", [](User &w) { w.ctl<plat::CheckBox>("A_Sam")->click(); },
         [](const UserLoadsData &d) { return d.Qe_A_Sam == 0; }},
        {"power simultaneity off", [](User &w) { w.ctl<plat::CheckBox>("Ene_Eff")->click(); },
         [](const UserLoadsData &d) { return d.Qe_Ene_Eff == 1; }},
        {"lighting the same all year", [](User &w) { w.ctl<plat::CheckBox>("vbel", 0)->click(); },
         [](const UserLoadsData &d) { return d.LI_Different_in_Year(1, 1, 1) == 0; }},
        {"persons as a count", [](User &w) { w.ctl<plat::CheckBox>("vbel", 4)->click(); },
         [](const UserLoadsData &d) { return d.PersonAntalPerZon == 1; }},
        {"the holiday's own lighting",
         [](User &w) {
             // The order matters: the split gives the holiday its own values, the second button
             // then shows them, and only after that does the typing reach day type 2.
             w.ctl<plat::CheckBox>("TWOZONE")->click();
             w.ctl<plat::CommandButton>("WorkingDay_Weekend", 1)->click();
             type(w, "bvarde", 1, "3,75");
         },
         [](const UserLoadsData &d) {
             // The weekday's value is checked as well, since a value written to both day types
             // would otherwise pass.
             return d.UserWeekdayHolidaySplit == 1 && d.Lv_Load(2, 1, 2, 1, 1) == 3.75f &&
                    d.Lv_Load(1, 1, 2, 1, 1) != 3.75f;
         }},
        {"the second room type's machines",
         [](User &w) {
             // Scrolling to 2 brings up the second room type; the events are run before typing so
             // that the boxes already belong to it.
             w.findChild<QScrollBar *>(QStringLiteral("VScroll1"))->setValue(2);
             QCoreApplication::processEvents();
             type(w, "mvarde", 0, "8,5");
         },
         [](const UserLoadsData &d) {
             return d.Lv_Load(1, 3, 1, 1, 2) == 8.5f && d.Lv_Load(1, 3, 1, 1, 1) != 8.5f;
         }},
        {"local cooling device, all year alike",
         [](User &w) {
             w.ctl<plat::CommandButton>("EditCoolDisp")->click();
             w.ctl<plat::CheckBox>("CoolDisp")->click();
             // The texts typed are 1 and 2, 11 and 12, 21 and 22, one pair (day, night) per row.
             // The device part has its own confirm button, which is pressed before the dialog's
             // OK.
             const char *rows[3] = {"KYvalueEl", "KYvalueCool", "KYvalueTime"};
             for (int row = 0; row < 3; ++row)
                 for (int i = 0; i < 2; ++i)
                     type(w, rows[row], i, std::to_string(10 * row + i + 1));
             w.ctl<plat::CommandButton>("CoolDishVOk")->click();
         },
         [](const UserLoadsData &d) {
             // Electric power (kind 0), cooling power (-1) and operating time (-2); winter as summer.
             bool all = true;
             // Two boxes per row were typed but four entries are checked, so winter has to repeat
             // summer. For row 2 and i = 3, Lv_Load(1, -2, 2, 2, 1) must be 22.
             for (int row = 0; row < 3; ++row)
                 for (int i = 0; i < 4; ++i)
                     all = all && d.Lv_Load(1, -row, i % 2 + 1, i / 2 + 1, 1) == 10 * row + i % 2 + 1;
             return all;
         }},
    };
    for (const Row &r : table) {
        SCOPED_TRACE(r.what);
        // A new host per row keeps one case's changes and recorded runs out of the next. It has to
        // be in place before SetUp, which writes into it.
        host = std::make_shared<RunRecordingHost>();
        SetUp();
        // Without this check, a case whose result was there from the start would pass even if the
        // click did nothing.
        ASSERT_FALSE(r.written(host->data)) << "the project holds it already";
        User &w = open();
        r.act(w);
        ok(w);
        EXPECT_TRUE(r.written(host->data));
        EXPECT_TRUE(r.written(host->atRun.front()));
        EXPECT_TRUE(r.written(host->atRun.back()));
    }
}

// The program's store: each value of the dialog lands in its own project field.
TEST(UsersProjectStore, EveryValueLandsInItsProjectField) {
    qeltest::LocaleScope locale;
    qel::Project p;
    // Starting from the loads of an empty project leaves the members not set below at values the
    // project itself supplied, which the comparison at the end relies on.
    UserLoadsData d = qel::userLoadsOf(p);
    d.Ll_Max_rumstyper = 3;
    d.Ll_diff_area_m2 = -1;
    d.Lv_diff_area(2) = 41;
    d.Ps_Typename(3) = "Kök";
    // Mostly differing indices make an exchange of two dimensions on the way to the project
    // visible.
    d.Lv_Load(2, 3, 2, 1, 3) = 7.5f;
    d.Lv_Load(1, -2, 1, 2, 1) = 9; // a device's operating time
    d.Lv_SamEne(2, 1, 1, 2, 2) = 0.6f;
    d.Lv_SamEff(1, 2, 2, 1, 3) = 0.7f;
    d.LI_Different_in_Year(2, 2, 3) = 1;
    d.PersonHeat = 95;
    d.PersonHeatVariated = 1;
    d.PersonAntalPerZon = 1;
    d.UserWeekdayHolidaySplit = 1;
    d.Qe_Ene_Eff = 1;
    d.Qe_A_Sam = 1;
    d.CoolOnValue(2) = 100;
    EXPECT_TRUE(qel::storeUserLoads(p, d));
    EXPECT_EQ(p.Ll_Max_rumstyper, 3);
    EXPECT_EQ(p.Ll_diff_area_m2, -1);
    EXPECT_EQ(p.Lv_diff_area(2), 41);
    EXPECT_EQ(p.Ps_Typename(3), "Kök");
    // Exact comparison is right here, because the numbers are only stored and not calculated with.
    EXPECT_EQ(p.Lv_Load(2, 3, 2, 1, 3), 7.5f);
    EXPECT_EQ(p.Lv_Load(1, -2, 1, 2, 1), 9);
    EXPECT_EQ(p.Lv_SamEne(2, 1, 1, 2, 2), 0.6f);
    EXPECT_EQ(p.Lv_SamEff(1, 2, 2, 1, 3), 0.7f);
    EXPECT_EQ(p.LI_Different_in_Year(2, 2, 3), 1);
    EXPECT_EQ(p.PersonHeat, 95);
    // The name changes on the way: the dialog's PersonHeatVariated is kept in the project as
    // UserDialogSwitch.
    EXPECT_EQ(p.UserDialogSwitch, 1);
    EXPECT_EQ(p.PersonAntalPerZon, 1);
    EXPECT_EQ(p.UserWeekdayHolidaySplit, 1);
    EXPECT_EQ(p.Qe_Ene_Eff, 1);
    EXPECT_EQ(p.Qe_A_Sam, 1);
    EXPECT_EQ(p.CoolOnValue(2), 100);
    // Comparing the whole structure also covers the members that have no check of their own above.
    EXPECT_EQ(qel::userLoadsOf(p), d) << "read back, the project gives the dialog what it stored";
}

} // namespace
