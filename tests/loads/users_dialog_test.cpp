// The users dialog: transfer between boxes and working copies, shares, day types, the persons
// conversion, acceptance with its questions, and what reaches the project.
#include "common/number_input.h"
#include "engine/internal_gains.h"
#include "loads/users_dialog.h"
#include "project/project_model.h"
#include "results/result_fixture.h"
#include "results/resultat_class.h"
#include "user_loads_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qel::UsersDialog;
using qeltest::UserLoadsTestHost;

class UsersDialogTest : public ::testing::Test {
protected:
    void open() {
        dialog = std::make_unique<UsersDialog>(host, qel::programServices());
        dialog->open();
    }
    std::string &box(int k, UsersDialog::Row row, int i) { return dialog->box(k, row, i); }

    qeltest::LocaleScope locale;
    UserLoadsTestHost host;
    std::unique_ptr<UsersDialog> dialog;
};

TEST_F(UsersDialogTest, TypedValuesReachTheProjectAndComeBackAsTyped) {
    host.data.LI_Different_in_Year(1, 2, 1) = -1; // an old project's "yes"
    host.data.Lv_Load(1, 2, 1, 2, 1) = 9;
    open();
    EXPECT_EQ(dialog->vbel[1], 1) << "-1 shows as varying";
    EXPECT_EQ(box(1, UsersDialog::Value, 0), "15");
    EXPECT_EQ(box(2, UsersDialog::Value, 2), "9");

    dialog->setBox(1, UsersDialog::Value, 0, "1,5");
    EXPECT_EQ(box(1, UsersDialog::Value, 2), "1,5") << "lighting does not vary: winter follows summer";
    dialog->setBox(2, UsersDialog::Value, 0, "7");
    EXPECT_EQ(box(2, UsersDialog::Value, 2), "9") << "persons vary: winter keeps its own value";
    dialog->setBox(3, UsersDialog::Value, 1, "12,34567");
    dialog->setBox(3, UsersDialog::Value, 3, "1.25");
    dialog->boxLostFocus(3, UsersDialog::Value, 3);
    EXPECT_EQ(box(3, UsersDialog::Value, 3), "1,25");
    ASSERT_TRUE(dialog->OK_knapp_Click());

    EXPECT_FLOAT_EQ(host.data.Lv_Load(1, 1, 1, 1, 1), 1.5f);
    EXPECT_FLOAT_EQ(host.data.Lv_Load(1, 1, 1, 2, 1), 1.5f);
    EXPECT_FLOAT_EQ(host.data.Lv_Load(1, 2, 1, 1, 1), 7);
    EXPECT_FLOAT_EQ(host.data.Lv_Load(1, 2, 1, 2, 1), 9);
    EXPECT_FLOAT_EQ(host.data.Lv_Load(1, 3, 2, 1, 1), 12.34567f);
    EXPECT_EQ(host.data.LI_Different_in_Year(1, 2, 1), 1);
    EXPECT_EQ(host.data.Ps_Typename(2), "Lager");
    EXPECT_EQ(host.runs, 2);
    EXPECT_EQ(host.stamps, 1);

    open();
    EXPECT_EQ(box(1, UsersDialog::Value, 0), "1,5");
    EXPECT_EQ(box(3, UsersDialog::Value, 1), "12,34567");
    EXPECT_EQ(box(3, UsersDialog::Value, 3), "12,34567") << "machines do not vary: OK made winter summer's";
}

TEST_F(UsersDialogTest, OpeningAndCancellingChangeNothing) {
    host.gs->setLShema(1, 1, 1, 2, qeltest::scheduleOf({{0, 2}, {480, 12}, {1020, 2}}, "Dag"));
    const qel::UserLoadsData before = host.data;
    const auto group = host.gs;
    open();
    dialog->setBox(1, UsersDialog::Value, 0, "99");
    dialog->DelAllSc_Click(0);
    dialog->cancel_knapp_Click();
    EXPECT_EQ(host.writes, 0);
    EXPECT_EQ(host.stamps, 0);
    EXPECT_EQ(host.runs, 0);
    EXPECT_TRUE(host.data == before);
    EXPECT_EQ(host.gs, group);
    EXPECT_NE(host.gs->ExistShema(1, 1, 1, 2), 0) << "removing all schedules in the dialog stays in it";
}

TEST_F(UsersDialogTest, BoxesAreColouredByTheShownRoomTypesShare) {
    host.data.Lv_diff_area(2) = 0;
    host.data.PersonAntalPerZon = 1;
    open();
    EXPECT_EQ(dialog->boxColour(1, UsersDialog::Value, 0), UsersDialog::kWhite);
    EXPECT_EQ(dialog->boxColour(2, UsersDialog::Value, 0), UsersDialog::kNavy) << "persons as a count";
    EXPECT_EQ(dialog->boxColour(2, UsersDialog::Energy, 0), UsersDialog::kWhite);
    dialog->VScroll1_Change(2);
    for (int k = 1; k <= 3; ++k)
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(dialog->boxColour(k, static_cast<UsersDialog::Row>(row), i), UsersDialog::kRed);
    EXPECT_EQ(dialog->AktytaColour, UsersDialog::kRed);
    dialog->setAktyta("10");
    EXPECT_EQ(dialog->boxColour(3, UsersDialog::Power, 3), UsersDialog::kWhite);
    EXPECT_EQ(dialog->AktytaColour, UsersDialog::kWindowText);
}

TEST_F(UsersDialogTest, SharesInPercentOrSquareMetres) {
    struct Case {
        std::int16_t inSquareMetres;
        float floorArea;
        const char *typed;
        float share;
        const char *shownAgain;
    };
    const Case cases[] = {
        {1, 200, "50", 25, "50"},
        {1, 3, "1", 33.333332f, "1"},
        {0, 200, "25", 25, "25"},
        {0, 200, "12,5", 12.5f, "12,5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        host.data = UserLoadsTestHost::twoRoomBuilding();
        host.data.Ll_diff_area_m2 = c.inSquareMetres;
        host.data.Qe_Totalyta = c.floorArea;
        open();
        dialog->VScroll1_Change(2);
        dialog->setAktyta(c.typed);
        dialog->VScroll1_Change(1);
        dialog->VScroll1_Change(2);
        EXPECT_FLOAT_EQ(dialog->Lvt_diff_area(2), c.share);
        EXPECT_EQ(dialog->Aktyta, c.shownAgain);
        // Showing the other unit stores nothing.
        dialog->setMeas(1 - c.inSquareMetres);
        dialog->setMeas(c.inSquareMetres);
        dialog->VScroll1_Change(1);
        EXPECT_EQ(dialog->Lvt_diff_area(2), c.share);
        ASSERT_TRUE(dialog->OK_knapp_Click());
        EXPECT_EQ(host.data.Lv_diff_area(2), c.share);
        EXPECT_EQ(host.data.Ll_diff_area_m2 != 0, c.inSquareMetres == 1);
    }
}

TEST_F(UsersDialogTest, DayTypesShowTheirOwnValuesAndCopyWhatIsStored) {
    host.data.UserWeekdayHolidaySplit = 1;
    host.gs->setLShema(1, 1, 1, 1, qeltest::scheduleOf({{0, 2}, {480, 12}, {1020, 2}}, "Kontorsljus"));
    open();
    EXPECT_EQ(box(2, UsersDialog::Value, 0), "25");
    dialog->setBox(2, UsersDialog::Value, 0, "3");
    EXPECT_EQ(dialog->dayTypeColour(), 0xC0FFC0u) << "weekday: light green";
    dialog->WorkingDay_Weekend_Click(1);
    EXPECT_EQ(dialog->dayTypeColour(), 0x80C0FFu) << "holiday: light orange";
    EXPECT_EQ(box(2, UsersDialog::Value, 0), "25,5");
    dialog->WorkingDay_Weekend_Click(0);
    EXPECT_EQ(box(2, UsersDialog::Value, 0), "3");

    dialog->setBox(3, UsersDialog::Value, 0, "8"); // typed, not stored: not copied
    dialog->WorkingDay_Weekend_Click(3);
    EXPECT_EQ(dialog->Lvt_Load(2, 2, 1, 1, 1), 3);
    EXPECT_EQ(dialog->Lvt_Load(2, 3, 1, 1, 1), 35);
    EXPECT_NE(dialog->EditShemaGrupp->ExistShema(2, 1, 1, 1), 0) << "the weekday's schedule is copied";
    EXPECT_EQ(dialog->EditShemaGrupp->ExistShema(2, 1, 1, 2), 0) << "only the shown room type";
    EXPECT_EQ(dialog->Lvt_Load(2, 2, 1, 1, 2), 26.5f);
}

TEST_F(UsersDialogTest, TheSolarSwitchActsAtOnceForTheDayTypeShownAndIsStoredByOk) {
    host.data.UserWeekdayHolidaySplit = 1;
    host.data.SolarLoadOn = -1;
    open();
    EXPECT_EQ(dialog->Sollast, 1);
    dialog->Sollast_Click(0);
    dialog->WorkingDay_Weekend_Click(1);
    dialog->Sollast_Click(1);
    const std::vector<std::pair<bool, std::int16_t>> expected{{false, 1}, {true, 2}};
    EXPECT_EQ(host.solarSwitches, expected);
    EXPECT_FALSE(dialog->InputChanged); // the switch marks no input
    dialog->Sollast_Click(0);
    ASSERT_TRUE(dialog->OK_knapp_Click());
    EXPECT_EQ(host.data.SolarLoadOn, 0);
    EXPECT_TRUE(host.questions.empty());
}

TEST_F(UsersDialogTest, LeavingTwoDayTypesClearsEveryHolidayScheduleAndLoad) {
    host.data.UserWeekdayHolidaySplit = 1;
    const auto flat = [] { return qeltest::scheduleOf({{0, 4}}, "Jämn"); };
    host.gs->setLShema(1, 1, 1, 1, flat());
    host.gs->setLShema(2, 1, 1, 1, flat());
    host.gs->setLShema(2, 2, 2, 2, flat());
    host.gs->setLShema(2, -1, 1, 1, flat());
    open();
    dialog->WorkingDay_Weekend_Click(1);
    dialog->setTWOZONE(0);
    EXPECT_EQ(dialog->USERDAY_I, 1);
    EXPECT_EQ(dialog->dayTypeColour(), 0xC0C0C0u) << "one day type: grey";
    const auto &g = *dialog->EditShemaGrupp;
    EXPECT_NE(g.ExistShema(1, 1, 1, 1), 0);
    EXPECT_EQ(g.ExistShema(2, 1, 1, 1), 0);
    EXPECT_EQ(g.ExistShema(2, 2, 2, 2), 0);
    EXPECT_NE(g.ExistShema(2, -1, 1, 1), 0) << "the local cooling's schedules stay";
    for (int j = 1; j <= 3; ++j)
        for (int r = 1; r <= 2; ++r)
            for (int s = 1; s <= 2; ++s)
                for (int a = 1; a <= 2; ++a) {
                    EXPECT_EQ(dialog->Lvt_Load(2, j, a, s, r), 0);
                    EXPECT_EQ(dialog->Lvt_SamEne(2, j, a, s, r), 1);
                }
    EXPECT_TRUE(dialog->InputChanged);

    dialog->setTWOZONE(1);
    EXPECT_NE(dialog->EditShemaGrupp->ExistShema(2, 1, 1, 1), 0) << "the holiday starts as the weekday";
    EXPECT_EQ(dialog->Lvt_Load(2, 3, 2, 1, 1), 32);
    EXPECT_EQ(dialog->Lvt_Load(2, 3, 2, 1, 2), 0) << "other room types keep their cleared holiday";
    ASSERT_TRUE(dialog->OK_knapp_Click());
    EXPECT_EQ(host.data.UserWeekdayHolidaySplit, 1);
    EXPECT_NE(host.gs->ExistShema(2, 1, 1, 1), 0);
    EXPECT_EQ(host.gs->ExistShema(2, 2, 2, 2), 0);
}

TEST_F(UsersDialogTest, SchedulesGiveTheirAveragesAndRemovingKeepsTheLevels) {
    // 4 W/m² at night, 40 between 8 and 18 o'clock.
    host.gs->setLShema(1, 1, 1, 2, qeltest::scheduleOf({{0, 4}, {480, 40}, {1080, 4}}, "Butik"));
    open();
    dialog->VScroll1_Change(2);
    EXPECT_TRUE(dialog->Shedule[0]);
    EXPECT_EQ(dialog->NamnSh[0], "Butik");
    const auto sch = dialog->EditShemaGrupp->LShema(1, 1, 1, 2);
    sch->CalcAver();
    EXPECT_EQ(dialog->Lvt_Load(1, 1, 1, 1, 2), sch->Avg(1));
    EXPECT_EQ(dialog->Lvt_Load(1, 1, 2, 1, 2), sch->Avg(2));

    dialog->A_Sam = 1;
    dialog->DelSh_Click(0);
    EXPECT_EQ(dialog->EditShemaGrupp->ExistShema(1, 1, 1, 2), 0);
    EXPECT_FALSE(dialog->Shedule[0]);
    EXPECT_FLOAT_EQ(dialog->Lvt_Load(1, 1, 1, 1, 2), sch->max(1));
    EXPECT_FLOAT_EQ(dialog->Lvt_SamEne(1, 1, 1, 1, 2), sch->Avg(1) / sch->max(1));
    EXPECT_FLOAT_EQ(dialog->Lvt_Load(1, 1, 1, 2, 2), sch->max(1)) << "winter follows: lighting does not vary";
}

TEST_F(UsersDialogTest, OkWritesNothingUntilEveryQuestionIsAnsweredYes) {
    host.data.LI_Different_in_Year(1, 1, 1) = 1;
    host.data.Lv_Load(1, 1, 1, 1, 1) = 26; // summer day above winter day (15) by more than 10
    host.gs->setLShema(1, 1, 2, 2, qeltest::scheduleOf({{0, 4}}, "Vinter"));
    const auto group = host.gs;
    open();
    dialog->setBox(3, UsersDialog::Value, 0, "5");

    struct Case {
        std::deque<std::int16_t> answers;
        bool closes;
        std::size_t questions;
    };
    const Case cases[] = {
        {{}, false, 1},                                          // closed without a button
        {{qel::kCheckAnswerNo}, false, 1},                       // no at the first check
        {{qel::kCheckAnswerYes, qel::kCheckAnswerNo}, false, 2}, // no at the difference check
        {{qel::kCheckAnswerNoMoreChecks}, true, 1},              // no further checks
        {{qel::kCheckAnswerYes, qel::kCheckAnswerYes}, true, 2}, // all yes
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.questions);
        host.data.Lv_Load(1, 3, 1, 1, 1) = 31;
        host.gs = group;
        host.writes = host.runs = 0;
        host.questions.clear();
        host.answers = c.answers;
        EXPECT_EQ(dialog->OK_knapp_Click(), c.closes);
        EXPECT_EQ(host.questions.size(), c.questions);
        EXPECT_EQ(host.writes, c.closes ? 1 : 0);
        EXPECT_EQ(host.runs, c.closes ? 2 : 0);
        EXPECT_EQ(host.data.Lv_Load(1, 3, 1, 1, 1), c.closes ? 5 : 31);
        // Room 2's lighting does not vary over the year, so OK drops its winter schedule, and only then.
        EXPECT_EQ(host.gs == group, !c.closes);
        EXPECT_EQ(host.gs->ExistShema(1, 1, 2, 2) != 0, !c.closes);
        EXPECT_NE(dialog->EditShemaGrupp->ExistShema(1, 1, 2, 2) != 0, c.closes);
    }
    EXPECT_NE(host.questions.front().find("[3159]1"), std::string::npos);
}

TEST_F(UsersDialogTest, SimultaneitySwitchesAskBeforeTheyOverwriteFactors) {
    using R = UsersDialog::Row;
    struct Case {
        bool varied; // a factor of the room type not shown differs
        std::deque<std::int16_t> answers;
        std::size_t questions;
        bool overwritten;
    };
    const Case cases[] = {
        {false, {}, 0, true},
        {true, {qel::kCheckAnswerNo}, 1, false},
        {true, {qel::kCheckAnswerYes}, 1, true},
    };
    // Opens on the building as `set` leaves it, clicks, and checks the question asked.
    const auto click = [&](const Case &c, auto set, auto action, const std::string &question) {
        host.data = UserLoadsTestHost::twoRoomBuilding();
        set(host.data);
        host.questions.clear();
        host.answers = c.answers;
        open();
        action(*dialog);
        ASSERT_EQ(host.questions.size(), c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(host.questions[0], question);
        }
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.questions + 10 * c.overwritten);
        // Rows off: every factor of the day type shown becomes 1; the holiday keeps its own.
        click(
            c,
            [&](qel::UserLoadsData &d) {
                d.Qe_A_Sam = 1;
                d.Lv_SamEne(2, 1, 1, 1, 1) = 0.7f;
                d.Lv_SamEff(1, 1, 1, 1, 2) = 0.9f; // power factors are not asked about
                if (c.varied)
                    d.Lv_SamEne(1, 3, 2, 2, 2) = 0.5f;
            },
            [](UsersDialog &u) { u.setA_Sam(0); }, "[3131]");
        EXPECT_EQ(dialog->A_Sam, c.overwritten ? 0 : 1);
        EXPECT_FLOAT_EQ(dialog->Lvt_SamEne(1, 3, 2, 2, 2), c.overwritten || !c.varied ? 1.0f : 0.5f);
        EXPECT_FLOAT_EQ(dialog->Lvt_SamEne(2, 1, 1, 1, 1), 0.7f);
        EXPECT_FLOAT_EQ(dialog->Lvt_SamEff(1, 1, 1, 1, 2), c.overwritten ? 1.0f : 0.9f);

        // Energy = power: the power factors of the day type shown take the energy factors, in both rooms.
        click(
            c,
            [&](qel::UserLoadsData &d) {
                d.Lv_SamEne(1, 2, 1, 2, 2) = 0.8f;
                d.Lv_SamEff(1, 2, 1, 2, 2) = c.varied ? 0.4f : 0.8f;
                d.Lv_SamEff(2, 1, 1, 1, 1) = 0.3f;
            },
            [](UsersDialog &u) { u.setEne_Eff(1); }, "[3138]");
        EXPECT_EQ(dialog->Ene_Eff, 1) << "the switch stays on whatever the answer";
        EXPECT_FLOAT_EQ(dialog->Lvt_SamEff(1, 2, 1, 2, 2), c.overwritten ? 0.8f : 0.4f);
        EXPECT_FLOAT_EQ(dialog->Lvt_SamEff(2, 1, 1, 1, 1), 0.3f);
    }

    // A differing box of the room type shown is asked about too, and Yes makes the boxes alike.
    click(
        cases[2], [](qel::UserLoadsData &) {},
        [](UsersDialog &u) {
            u.setBox(2, R::Power, 3, "0,25");
            u.setEne_Eff(1);
        },
        "[3138]");
    EXPECT_EQ(box(2, R::Power, 3), "1");
    EXPECT_EQ(box(2, R::Energy, 3), "1");
}

TEST_F(UsersDialogTest, SharesAboveAHundredAreAskedAbout) {
    host.data.Lv_diff_area(2) = 60;
    open();
    dialog->setBox(1, UsersDialog::Value, 1, "3");
    EXPECT_FALSE(dialog->OK_knapp_Click());
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0], "[3163]110[3164]200m²)");
    host.answers = {qel::kCheckAnswerYes};
    EXPECT_TRUE(dialog->OK_knapp_Click());
    EXPECT_EQ(host.data.Lv_diff_area(2), 60);
}

TEST_F(UsersDialogTest, PersonCountsAreTheInverseOfTheRunsPersonHeat) {
    struct Case {
        float rooms;
        float share1;
        float floorArea;
        float personHeat;
        float load; // W/m² of persons in room 1, summer day
    };
    const Case cases[] = {{1, 100, 200, 80, 4}, {2, 60, 400, 80, 4}, {2, 37.5f, 1234.5f, 95.5f, 3.3f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.floorArea);
        host.data = UserLoadsTestHost::twoRoomBuilding();
        host.data.Ll_Max_rumstyper = c.rooms;
        host.data.Lv_diff_area(1) = c.share1;
        host.data.Lv_diff_area(2) = 100 - c.share1;
        host.data.Qe_Totalyta = c.floorArea;
        host.data.PersonHeat = c.personHeat;
        host.data.Lv_Load(1, 2, 1, 1, 1) = c.load;
        host.data.Lv_Load(2, 2, 1, 1, 1) = c.load;
        open();
        dialog->setVbel(4, 1); // a click or the space bar alike
        ASSERT_TRUE(dialog->OK_knapp_Click());
        EXPECT_EQ(host.data.PersonAntalPerZon, 1);

        // The run turns the counts back into W/m² by its own formula.
        auto p = std::make_unique<qel::Project>();
        p->Qe_Totalyta = c.floorArea;
        p->Ll_Max_rumstyper = c.rooms;
        p->Lv_diff_area(1) = c.share1;
        p->Lv_diff_area(2) = 100 - c.share1;
        p->PersonHeat = c.personHeat;
        p->PersonAntalPerZon = 1;
        p->UserWeekdayHolidaySplit = 1;
        for (int U = 1; U <= 2; ++U)
            p->Lv_Load(U, 5, 1, 1, 1) = host.data.Lv_Load(U, 5, 1, 1, 1);
        auto state = std::make_unique<qel::InternalGainState>();
        qel::ShemaGrupp gs;
        qeltest::NumberTexts texts;
        qel::ResultatClass result{texts};
        std::int16_t warnings = 0;
        for (std::int16_t U = 1; U <= 2; ++U) {
            qel::BeginRunUserLoads(*p, gs, *state);
            qel::ApplyUsageSchedules({*p, gs, U, warnings, [](const std::string &m) { ADD_FAILURE() << m; }},
                                     *state, result);
            const float back = state->loads.Lv_Load(U, 2, 1, 1, 1);
            if (U == 2)
                EXPECT_FLOAT_EQ(back, c.load) << "the day type not shown is converted exactly";
            else
                EXPECT_NEAR(back, c.load, c.load * 1e-6) << "the shown box holds seven digits";
        }

        // And back again in the dialog.
        open();
        dialog->setVbel(4, 0);
        EXPECT_NEAR(qel::NumValue(box(2, UsersDialog::Value, 0)), c.load, c.load * 1e-6);
        EXPECT_NEAR(dialog->Lvt_Load(2, 2, 1, 1, 1), c.load, c.load * 1e-6);
    }
}

TEST_F(UsersDialogTest, PersonConversionWithoutAreaOrHeatIsRefused) {
    struct Case {
        float floorArea;
        float personHeat;
        float share2;
    };
    for (const Case &c : {Case{0, 80, 50}, Case{200, 0, 50}, Case{200, 80, 0}}) {
        host.data = UserLoadsTestHost::twoRoomBuilding();
        host.data.Qe_Totalyta = c.floorArea;
        host.data.PersonHeat = c.personHeat;
        host.data.Lv_diff_area(2) = c.share2;
        host.messages.clear();
        open();
        const std::string before = box(2, UsersDialog::Value, 0);
        dialog->setVbel(4, 1);
        EXPECT_EQ(dialog->vbel[4], 0);
        EXPECT_EQ(box(2, UsersDialog::Value, 0), before);
        EXPECT_EQ(host.messages.size(), 1u);
    }
}

TEST_F(UsersDialogTest, LocalCoolingSurvivesOpeningAndOk) {
    host.data.Lv_Load(1, -1, 1, 1, 2) = 5;
    host.data.Lv_Load(1, -2, 1, 1, 2) = 10;
    host.data.Lv_Load(1, -2, 1, 2, 2) = 10;
    host.data.Lv_Load(1, -1, 1, 2, 2) = 5;
    open();
    dialog->VScroll1_Change(2);
    EXPECT_EQ(dialog->CoolDisp, 1);
    EXPECT_EQ(dialog->deviceBox(UsersDialog::Cool, 0), "5");
    dialog->VScroll1_Change(1);
    ASSERT_TRUE(dialog->OK_knapp_Click());
    EXPECT_EQ(host.data.Lv_Load(1, -1, 1, 1, 2), 5);
    EXPECT_EQ(host.data.Lv_Load(1, -2, 1, 2, 2), 10);

    // Entering a device with summer values only gives winter the same.
    open();
    dialog->setCoolDisp(1);
    dialog->deviceBox(UsersDialog::El, 0) = "2";
    dialog->deviceBox(UsersDialog::Cool, 1) = "2,5";
    dialog->deviceBox(UsersDialog::Time, 0) = "12";
    dialog->deviceBox(UsersDialog::Time, 2) = "99";
    dialog->CoolDishVOk_Click();
    ASSERT_TRUE(dialog->OK_knapp_Click());
    EXPECT_EQ(host.data.Lv_Load(1, 0, 1, 2, 1), 2);
    EXPECT_EQ(host.data.Lv_Load(1, -1, 2, 2, 1), 2.5f);
    EXPECT_EQ(host.data.Lv_Load(1, -2, 1, 2, 1), 12);
}

TEST_F(UsersDialogTest, CoolingRequirementSwitchesTheAirSideOnlyOnYes) {
    for (const bool yes : {false, true}) {
        host.answers = {yes ? qel::kCheckAnswerYes : qel::kCheckAnswerNo};
        open();
        dialog->toggleCoolon();
        EXPECT_EQ(dialog->coolon, 1);
        ASSERT_TRUE(dialog->OK_knapp_Click());
        EXPECT_EQ(host.data.CoolOnValue(1), yes ? 100 : 0);
    }
}

TEST_F(UsersDialogTest, RoomTypesAreAddedAndRemovedAtTheEnd) {
    host.data.Ll_Max_rumstyper = 1;
    open();
    EXPECT_TRUE(dialog->simple);
    dialog->Command1_Click();
    EXPECT_FALSE(dialog->simple);
    EXPECT_EQ(dialog->roomCount(), 2);
    EXPECT_EQ(dialog->Pst_Typename(2), "[3133]");
    dialog->New_rt_Click(0);
    EXPECT_EQ(dialog->shownRoom(), 3);
    EXPECT_EQ(box(1, UsersDialog::Value, 0), "0");
    EXPECT_EQ(box(1, UsersDialog::Energy, 0), "1");
    dialog->setBox(1, UsersDialog::Value, 0, "6");
    dialog->New_rt_Click(1);
    dialog->New_rt_Click(0);
    EXPECT_EQ(box(1, UsersDialog::Value, 0), "6") << "a room type added again keeps what it had";
    dialog->New_rt_Click(1);
    ASSERT_TRUE(dialog->OK_knapp_Click());
    EXPECT_EQ(host.data.Ll_Max_rumstyper, 2);
}

} // namespace

TEST_F(UsersDialogTest, LimitBoxesFollowTheirSwitchesAndAreNeverStored) {
    struct Case {
        std::int16_t heaton, coolon;
        bool shown;
        const char *text, *caption;
    };
    for (const Case &c : {Case{0, 0, false, "-999", ""}, Case{0, 1, false, "-999", ""},
                          Case{1, 0, true, "22", "[3141]"}, Case{1, 1, true, "22", "[3127]"}}) {
        SCOPED_TRACE(testing::Message() << "heaton " << c.heaton << " coolon " << c.coolon);
        open();
        dialog->tvarde[0] = "18";
        dialog->heaton = c.heaton;
        dialog->coolon = c.coolon;
        dialog->heaton_GotFocus();
        EXPECT_EQ(dialog->tvardeShown[0], c.shown);
        EXPECT_EQ(dialog->tvarde[0], c.text);
        if (c.shown) {
            EXPECT_EQ(dialog->text6, c.caption);
        }
    }

    host.answers = {qel::kCheckAnswerYes};
    open();
    EXPECT_FALSE(dialog->tvardeShown[1]);
    dialog->toggleCoolon();
    EXPECT_TRUE(dialog->tvardeShown[1]);
    EXPECT_EQ(dialog->tvarde[1], "22");
    dialog->toggleCoolon();
    EXPECT_FALSE(dialog->tvardeShown[1]);
    EXPECT_EQ(dialog->tvarde[1], "999");

    open();
    dialog->setTvarde(1, "23,5 grader");
    EXPECT_TRUE(dialog->InputChanged);
    dialog->tvardeLostFocus(1);
    EXPECT_EQ(dialog->tvarde[1], "23,5");
    ASSERT_TRUE(dialog->OK_knapp_Click());
    EXPECT_EQ(host.data.CoolOnValue(1), 0) << "a limit box switches nothing on";
}

TEST_F(UsersDialogTest, HelpButtonsShowTheTextOfTheirIndex) {
    const std::pair<int, std::string> cases[] = {
        {0, "[3142]"},  {2, "[3144]"},  {3, "[3148]"},  {6, "[3151]"},  {7, "[3152]"},
        {8, "[3153]"},  {12, "[3153]"}, {15, "[3154]"}, {19, "[3156]"}, {20, "[3152]"},
        {22, "[3147]"}, {23, "[3145]"}, {24, "[3146]"}, {17, ""},       {21, ""}};
    open();
    for (const auto &[index, text] : cases)
        EXPECT_EQ(dialog->hlpText(index), text) << "hlp " << index;
    EXPECT_NE(dialog->hlpText(16).find("33°C"), std::string::npos);

    // The help of "Energi = Effekt" leaves with the simultaneity rows and stays away when they return.
    host.data.Qe_A_Sam = 1;
    open();
    EXPECT_TRUE(dialog->hlp19Shown);
    dialog->setA_Sam(0);
    EXPECT_FALSE(dialog->hlp19Shown);
    dialog->setA_Sam(1);
    EXPECT_FALSE(dialog->hlp19Shown);
    host.data.Qe_A_Sam = 0;
    open();
    EXPECT_FALSE(dialog->hlp19Shown);
}

TEST_F(UsersDialogTest, TheFieldUnderThePointerIsLitAndTheOtherIsNot) {
    struct Case {
        UsersDialog::Hover where;
        std::uint32_t del, edit;
    };
    open();
    for (const Case &c : {Case{UsersDialog::OverDelete, UsersDialog::kYellow, UsersDialog::kWhite},
                          Case{UsersDialog::OverEdit, UsersDialog::kWhite, UsersDialog::kYellow},
                          Case{UsersDialog::OverPanel, UsersDialog::kWhite, UsersDialog::kWhite}}) {
        dialog->hover(3, c.where);
        EXPECT_EQ(dialog->DelShColour[3], c.del);
        EXPECT_EQ(dialog->EditShColour[3], c.edit);
        EXPECT_EQ(dialog->EditShColour[2], UsersDialog::kWhite) << "only the panel under the pointer";
    }
}

TEST_F(UsersDialogTest, SchedulePanelsPrintTheirDayAndNightAverages) {
    host.gs->setLShema(1, 1, 1, 1, qeltest::scheduleOf({{0, 3}, {480, 12.5}, {1080, 3}}, "Kontor"));
    open();
    EXPECT_EQ(dialog->ShedAverages[0][0], "[3169]12,50");
    EXPECT_EQ(dialog->ShedAverages[0][1], "[3170]3,00");
}
