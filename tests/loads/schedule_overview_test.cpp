// The schedule overview: its list, deleting, the second editor's context, and how its copy of the group
// lives beside the users dialog's.
#include "loads/schedule_overview.h"
#include "loads/users_dialog.h"
#include "user_loads_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using qel::ScheduleOverview;
using qel::ShemaGrupp;

// One row at time 0 is enough of a schedule here, as the tests look at which keys exist and not at
// the levels.
std::shared_ptr<qel::Shema> flat(float level) {
    return qeltest::scheduleOf({{0, level}}, "S");
}

// The four key numbers are day type (1 Vardag, 2 Helg), load kind (0 fan, 1 lighting, 2 persons, 3
// machines), period (1 Sommar, 2 Vinter) and room. The list is sorted by room first and day type
// last, although the schedules are set in another order.
TEST(ScheduleOverviewTest, ListsEveryKeyByRoomPeriodKindAndDayType) {
    ShemaGrupp g;
    g.setLShema(2, 1, 1, 2, flat(1));
    g.setLShema(1, 1, 1, 2, flat(2));
    g.setLShema(1, 3, 2, 1, flat(3));
    g.setLShema(1, 0, 1, 1, flat(4));
    g.setLShema(1, 2, 1, 1, flat(5));
    struct Case {
        std::int16_t userSplit;
        std::int16_t airSplit;
        float rooms;
        std::vector<std::string> lines;
    };
    // Without a weekday split the Vardag wording goes, and a Helg schedule that still exists is
    // listed with an error text. With one room type the room suffix goes too, yet the schedules of
    // room 2 stay in the list.
    const Case cases[] = {
        {1,
         1,
         2,
         {"Fläkt Vardag ,Rum 1 ", "Personer Vardag ,Rum 1 ", "Maskiner Vardag ,Vinter ,Rum 1 ",
          "Belysning Vardag ,Sommar ,Rum 2 ", "Belysning Helg ,Rum 2 "}},
        {0,
         0,
         1,
         {"Fläkt", "Personer", "Maskiner,Vinter ", "Belysning,Sommar ", "Belysning ERROR Helg inte satt"}},
    };
    for (const Case &c : cases) {
        qel::ScheduleOverviewInputs in;
        in.UserWeekdayHolidaySplit = c.userSplit;
        in.AirWeekdayHolidaySplit = c.airSplit;
        in.Ll_Max_rumstyper = c.rooms;
        // Marks weekday lighting in room 2 as different over the year, which is why its period 1
        // line carries Sommar. The other period 1 lines name no period.
        in.LI_Different_in_Year(1, 1, 2) = 1;
        ScheduleOverview o;
        o.open(g, in);
        EXPECT_EQ(o.lines, c.lines);
    }
}

TEST(ScheduleOverviewTest, DeletingMovesTheLastScheduleIntoTheFreedSlot) {
    ShemaGrupp g;
    g.setLShema(1, 1, 1, 1, flat(1));
    g.setLShema(1, 2, 1, 1, flat(2));
    g.setLShema(1, 3, 1, 1, flat(3));
    ScheduleOverview o;
    o.open(g, {});
    ASSERT_EQ(o.lines.size(), 3u);
    // Counts the confirmations, to tell a deletion that was never asked about from one that was
    // refused.
    int asked = 0;
    const auto yes = [&] {
        ++asked;
        return true;
    };
    o.deleteSelected(yes);
    EXPECT_EQ(asked, 0) << "nothing selected: not even asked";
    o.select(0);
    // A refused confirmation leaves the list as it was.
    o.deleteSelected([] { return false; });
    EXPECT_EQ(o.lines.size(), 3u);
    o.select(0);
    o.deleteSelected(yes);
    EXPECT_EQ(o.lines, (std::vector<std::string>{"Personer", "Maskiner"}));
    // ExistShema gives the schedule's number, not just yes or no. Machines had number 3 and now
    // has 1, the number lighting gave up, so numbers must not be kept across a deletion.
    EXPECT_EQ(o.group->ExistShema(1, 3, 1, 1), 1) << "the last schedule took the freed number";
    EXPECT_EQ(o.group->L_Antal(1), 2);
    EXPECT_EQ(o.selected, -1);
    EXPECT_EQ(g.ExistShema(1, 1, 1, 1), 1) << "the program's group is not the overview's";
    const auto handed = o.handOver();
    // What is handed over is a further copy, so later edits in the overview cannot reach the
    // project through it.
    EXPECT_NE(handed, o.group);
    EXPECT_EQ(handed->ExistShema(1, 1, 1, 1), 0);
}

TEST(ScheduleOverviewTest, TheSecondEditorLooksUpTheChosenLinesDayType) {
    ShemaGrupp g;
    // A Helg schedule for lighting in period 2 of room 3. It is listed second, because the fan
    // schedule below belongs to room 1.
    g.setLShema(2, 1, 2, 3, flat(1));
    g.setLShema(1, 0, 1, 1, flat(2));
    qel::ScheduleOverviewInputs in;
    in.UserWeekdayHolidaySplit = 1;
    ScheduleOverview o;
    o.open(g, in);
    qel::SecondEditorContext c;
    // With no line selected there is nothing to view, and the call reports that by returning
    // false.
    EXPECT_FALSE(o.viewSelected(g, c));
    o.select(1);
    ASSERT_TRUE(o.viewSelected(g, c));
    EXPECT_EQ(c.ID, "1");
    EXPECT_EQ(c.zone, "3");
    EXPECT_EQ(c.Vardag_Helg, 2);
    EXPECT_EQ(c.Show_Ok, 0);
    // It is the one Helg schedule, so its number equals the count for day type 2.
    EXPECT_EQ(c.ScheNr, g.L_Antal(2));
    qel::SecondEditorOpener holiday(c);
    EXPECT_EQ(holiday.TimeZone(), 2);
    EXPECT_EQ(holiday.TWOZONE(), 1);
    EXPECT_EQ(holiday.Rumstypsnr(), "3");

    o.select(0);
    ASSERT_TRUE(o.viewSelected(g, c));
    // The fan is passed on as ID 9, although its kind number in the key is 0.
    EXPECT_EQ(c.ID, "9");
    qel::SecondEditorOpener fan(c);
    // The inputs set nothing for the air side, so these texts are what the opener gives for
    // default inputs.
    EXPECT_EQ(fan.airText("MaxFlowExc"), "50");
    EXPECT_EQ(fan.airText("MinFlowExc"), "10");
    EXPECT_EQ(fan.airText("HygNightExc"), "1");
    EXPECT_EQ(fan.TwoFS(), 0);
}

// The users dialog and the overview open on the same project; the editor edits the group of the window
// that opened it. What each OK and Cancel leaves.
TEST(ScheduleOverviewTest, EachWindowKeepsItsOwnCopyOfTheGroup) {
    qeltest::LocaleScope locale;
    // One sequence of user actions and what the project's group must contain afterwards. The
    // action gets both windows already open, along with the host that owns the project.
    struct Step {
        const char *what;
        std::function<void(qel::UsersDialog &, ScheduleOverview &, qeltest::UserLoadsTestHost &)> act;
        bool projectHasLighting; // key (1, 1, 1, 1)
        bool projectHasPersons;  // key (1, 2, 1, 1), added in the users dialog's editor
    };
    const auto overviewDeletesLighting = [](ScheduleOverview &o) {
        o.select(0);
        o.deleteSelected([] { return true; });
    };
    // Changes the dialog's editing group directly, standing in for the editor opened from that
    // dialog.
    const auto editorAddsPersons = [](qel::UsersDialog &u) {
        u.EditShemaGrupp->Tilldela_PShema(1, 2, 1, 1, *flat(7));
    };
    // An OK replaces the project's whole group with that window's copy; nothing is merged. In the
    // last step the overview's deletion reaches the project first, but the dialog copied the group
    // when it opened, so its later OK brings lighting back along with persons.
    const Step steps[] = {
        {"overview deletes, cancels; dialog OK",
         [&](auto &u, auto &o, auto &) {
             overviewDeletesLighting(o);
             ASSERT_TRUE(u.OK_knapp_Click());
         },
         true, false},
        {"overview deletes, OK; dialog cancels",
         [&](auto &u, auto &o, auto &h) {
             overviewDeletesLighting(o);
             h.setProjectSchedules(o.handOver());
             u.cancel_knapp_Click();
         },
         false, false},
        {"dialog's editor adds, dialog cancels; overview OK",
         [&](auto &u, auto &o, auto &h) {
             editorAddsPersons(u);
             u.cancel_knapp_Click();
             h.setProjectSchedules(o.handOver());
         },
         true, false},
        {"dialog's editor adds, dialog OK; overview cancels",
         [&](auto &u, auto &o, auto &) {
             editorAddsPersons(u);
             ASSERT_TRUE(u.OK_knapp_Click());
             EXPECT_EQ(o.group->ExistShema(1, 2, 1, 1), 0);
         },
         true, true},
        {"overview deletes, OK; dialog's editor adds, dialog OK",
         [&](auto &u, auto &o, auto &h) {
             overviewDeletesLighting(o);
             h.setProjectSchedules(o.handOver());
             editorAddsPersons(u);
             ASSERT_TRUE(u.OK_knapp_Click());
         },
         true, true},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        // A fresh host for each step, so that no step sees what an earlier one left in the
        // project.
        qeltest::UserLoadsTestHost host;
        host.gs->setLShema(1, 1, 1, 1, flat(3));
        qel::UsersDialog u(host, qel::programServices());
        u.open();
        ScheduleOverview o;
        // Both windows are open before any action runs, so their copies start from the same group.
        o.open(*host.gs, {});
        s.act(u, o, host);
        EXPECT_EQ(host.gs->ExistShema(1, 1, 1, 1) != 0, s.projectHasLighting);
        EXPECT_EQ(host.gs->ExistShema(1, 2, 1, 1) != 0, s.projectHasPersons);
    }
}

} // namespace
