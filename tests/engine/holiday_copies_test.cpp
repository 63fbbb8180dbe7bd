// The weekday's inputs into the holiday for a run whose groups of inputs are not split, and
// what they are for: with the same inputs on both day types the holiday's gains equal an unsplit run's.
#include "engine/holiday_copies.h"

#include "engine/hot_water_gain.h"
#include "engine/internal_gains.h"
#include "loads/shema_grupp.h"
#include "platform/vb.h"
#include "project/day_type_copy.h"
#include "project/project_model.h"
#include "results/result_fixture.h"
#include "results/resultat_class.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using qel::UserLoadTables;

// Gives one day type loads that differ cell by cell, so a value copied from the wrong kind, day
// part, season or room shows. For base 1, kind 1, day part 1, season 2, room 1 the load is 1 + 100
// + 10 + 2 + 0.1 = 113.1. Rooms 0 and 3 are filled too, as neighbours of the rooms 1 and 2 in use.
void fillLoads(UserLoadTables &l, int day, float base) {
    for (int k = 1; k <= 3; ++k)
        for (int r = 0; r <= 3; ++r) {
            l.LI_Different_in_Year(day, k, r) = static_cast<std::int16_t>(base + r);
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b) {
                    l.Lv_Load(day, k, a, b, r) = base + 100 * k + 10 * a + b + r / 10.0f;
                    l.Lv_SamEne(day, k, a, b, r) = base + 0.5f;
                    l.Lv_SamEff(day, k, a, b, r) = base + 0.25f;
                }
        }
}

// True only when both seasons agree in all three tables, so an EXPECT_TRUE proves a complete copy.
// A false result proves just one differing cell; a test that needs a particular cell kept must
// compare that cell itself.
bool roomLoadCopied(const UserLoadTables &l, int k, int a, int r) {
    for (int b = 1; b <= 2; ++b)
        if (l.Lv_Load(2, k, a, b, r) != l.Lv_Load(1, k, a, b, r) ||
            l.Lv_SamEne(2, k, a, b, r) != l.Lv_SamEne(1, k, a, b, r) ||
            l.Lv_SamEff(2, k, a, b, r) != l.Lv_SamEff(1, k, a, b, r))
            return false;
    return true;
}

// The day types start from bases 1 and -50, so no weekday cell equals its holiday cell before the
// copy and any equality found afterwards comes from the copy.
class UserLoadCopy : public ::testing::Test {
protected:
    UserLoadCopy() {
        fillLoads(*l, 1, 1);
        fillLoads(*l, 2, -50);
    }
    std::unique_ptr<UserLoadTables> l = std::make_unique<UserLoadTables>();
    qel::ShemaGrupp gs;
};

TEST_F(UserLoadCopy, WithoutAnEditedGroupEveryKindOfTheRoomsInUseIsCopied) {
    gs.Tilldela_PShema(1, 1, 1, 1, qel::Shema()); // ignored without an edited group
    qel::CopyUserLoadsToHoliday(*l, nullptr, 2);
    for (int r = 1; r <= 2; ++r)
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(l->LI_Different_in_Year(2, k, r), l->LI_Different_in_Year(1, k, r));
            for (int a = 1; a <= 2; ++a)
                EXPECT_TRUE(roomLoadCopied(*l, k, a, r)) << k << a << r;
        }
    // The rooms just outside the range 1 to 2 must keep their holiday values, which catches a loop
    // that starts or ends one too far.
    for (int r : {0, 3})
        EXPECT_FALSE(roomLoadCopied(*l, 1, 1, r)) << "room " << r << " is not in use";
}

TEST_F(UserLoadCopy, ALoadWithAWeekdayScheduleKeepsItsHolidayValues) {
    gs.Tilldela_PShema(1, 1, 1, 1, qel::Shema()); // lighting of room 1, year part 1
    qel::CopyUserLoadsToHoliday(*l, &gs, 2);
    EXPECT_FALSE(roomLoadCopied(*l, 1, 1, 1)) << "day part 1 of both seasons stays";
    // The schedule is set for season 1 only, yet the load of season 2 must stay as well. It is
    // compared as the exact float that fillLoads computed for base -50: 62.1, where a copied
    // weekday value would be 113.1.
    EXPECT_EQ(l->Lv_Load(2, 1, 1, 2, 1), -50 + 100 + 10 + 2 + 0.1f);
    EXPECT_TRUE(roomLoadCopied(*l, 1, 2, 1));
    // The schedule holds back only the load values of its day part; the room's yearly-difference
    // flag is still copied. The checks below show that the other kinds and the other room are
    // copied too.
    EXPECT_EQ(l->LI_Different_in_Year(2, 1, 1), l->LI_Different_in_Year(1, 1, 1));
    EXPECT_TRUE(roomLoadCopied(*l, 2, 1, 1));
    EXPECT_TRUE(roomLoadCopied(*l, 1, 1, 2));
}

TEST_F(UserLoadCopy, NoRoomTypesNoCopy) {
    const auto before = *l;
    // The loop works on the same tables for both counts without refilling them, which holds as
    // long as neither call changes anything.
    for (float rooms : {0.0f, -3.0f}) {
        qel::CopyUserLoadsToHoliday(*l, nullptr, rooms);
        EXPECT_EQ(l->Lv_Load.data()[0], before.Lv_Load.data()[0]);
        EXPECT_FALSE(roomLoadCopied(*l, 1, 1, 1));
    }
}

// An air-handling setting as a number of day type d, and a way to give it one.
struct Setting {
    const char *name;
    std::function<double(const qel::Project &, int)> get;
    std::function<void(qel::Project &, int, float)> set;
};

// For a setting whose only index is the day type. Adding 0 inside decltype turns the reference the
// accessor may return into a plain arithmetic type, so the cast converts the number instead of
// casting to a reference.
#define ONE(field)                                                                                           \
    Setting {                                                                                                \
#field, [](const qel::Project &p, int d) { return static_cast<double>(p.field(d)); },                 \
            [](qel::Project &p, int d, float v) { p.field(d) = static_cast<decltype(p.field(1) + 0)>(v); }      \
    }
// As ONE, for a setting with the day type as first index and fixed indices after it; those become
// part of the name a failure prints.
#define AT(field, ...)                                                                                       \
    Setting {                                                                                                \
#field "(" #__VA_ARGS__ ")",                                                                          \
            [](const qel::Project &p, int d) { return static_cast<double>(p.field(d, __VA_ARGS__)); },        \
            [](qel::Project &p, int d, float v) {                                                             \
                p.field(d, __VA_ARGS__) = static_cast<decltype(p.field(1, __VA_ARGS__) + 0)>(v);             \
            }      \
    }

TEST(CopyAirDayTypeSettings, EveryListedSettingOfTheHolidayBecomesTheWeekdays) {
    const std::vector<Setting> copied = {
        ONE(Qe_Systemval),
        ONE(Qe_NightOnlyLowFlow),
        ONE(Bl_ACnight),
        ONE(Pv_BrytPunkt),
        ONE(CoolSwitchDay),
        ONE(Qe_SFP_ExponentType),
        ONE(CalculatedAirFlow),
        ONE(Qe_SupplyAirFlow_Dim),
        ONE(Qe_Verkningsgrad),
        ONE(HxEffData),
        ONE(Qe_UteTempMin_inblås),
        ONE(CoolOnValue),
        ONE(Qe_ForcedNightCool_ON),
        ONE(SfpFlowData3),
        AT(Qe_MinFlow, 0),
        AT(Qe_MinFlow, 1),
        AT(Qe_DFlowBreak, 1),
        AT(Qe_HygienFlow, 2),
        AT(Lv_MinTillatenTemp, 1),
        AT(Lv_BörTemp, 2),
        AT(ComponentEnergyByDayType, 6, 0),
        AT(ComponentEnergyByDayType, 1, 6),
        AT(SpecialFlag, 4),
        AT(SpecialValue, 12),
        AT(HeatExchAdvancedUse, 1),
        AT(HeatExchAdvancedUse, 4),
        AT(HeatExchAdvancedValue, 2, 4),
        AT(AirSysPair1, 0),
        AT(Qe_FlowExcSort, 12),
    };
    // Neighbours of copied settings that must stay: entries 1 and 4 of HeatExchAdvancedUse are
    // copied but 5 is not, and likewise the last index of HeatExchAdvancedValue is copied at 4 and
    // kept at 5.
    const std::vector<Setting> kept = {
        AT(HeatExchAdvancedUse, 5),
        AT(HeatExchAdvancedValue, 1, 5),
        AT(Lv_MaxTillatenTemp, 0),
        AT(IndoorTempPairs, 1, 1),
    };
    auto p = std::make_unique<qel::Project>();
    // The 33 settings of both lists get the weekday values 1 to 33 in turn, so none is given the
    // holiday's marker 99, and an untouched holiday can be told from a copied one.
    float v = 1;
    for (const auto *list : {&copied, &kept})
        for (const auto &s : *list) {
            s.set(*p, 1, v++);
            s.set(*p, 2, 99);
        }
    // These do not fit the Setting table: here the day type is the second index, and the fan and
    // flow entries below hold text.
    p->Qe_DiffrentInAirTemp(0, 1) = 1;
    p->Qe_DiffrentInAirTemp(1, 1) = 1;
    p->Bl_DetaljFan(1) = {1, 7, "Kontor"};
    p->Qe_FlowExcData(1, 3) = "0,5 l/s";

    qel::CopyAirDayTypeSettings(*p, 1, 2);
    for (const auto &s : copied)
        EXPECT_EQ(s.get(*p, 2), s.get(*p, 1)) << s.name;
    for (const auto &s : kept)
        EXPECT_EQ(s.get(*p, 2), 99) << s.name;
    EXPECT_EQ(p->Qe_DiffrentInAirTemp(0, 2), 1);
    EXPECT_EQ(p->Qe_DiffrentInAirTemp(1, 2), 1);
    EXPECT_EQ(p->Bl_DetaljFan(2).Text, "Kontor");
    EXPECT_EQ(p->Bl_DetaljFan(2).nr, 7);
    EXPECT_EQ(p->Qe_FlowExcData(2, 3), "0,5 l/s");

    // The copy above left the weekday's 1 here. With 4 in its place, a call that wrote to the
    // holiday before rejecting its day types would be noticed.
    p->Qe_Systemval(2) = 4;
    for (auto [from, to] : {std::pair{1, 3}, std::pair{0, 2}})
        EXPECT_THROW(qel::CopyAirDayTypeSettings(*p, from, to), vb::SubscriptOutOfRange);
    EXPECT_EQ(p->Qe_Systemval(2), 4) << "nothing changes on a bad day type";
}

// What the gain steps leave for one day type, in one list.
std::vector<float> gainsOf(const qel::InternalGainState &s, qel::ResultatClass &r, int day) {
    // The order of the values is fixed, so lists of different day types or runs can be compared
    // element by element. Only the solar table is indexed by day.
    std::vector<float> v;
    for (int k = 0; k <= 3; ++k)
        for (int season = 0; season <= 2; ++season)
            for (int dp = 1; dp <= 2; ++dp)
                for (auto *f : {r.User(k, season), r.Exch(k, season)}) {
                    v.push_back(f->Ene(dp));
                    v.push_back(f->Eff(dp));
                    v.push_back(f->Maxeff(dp));
                }
    for (int j = 0; j <= 3; ++j)
        for (int dp = 1; dp <= 2; ++dp)
            for (int c = -100; c <= 100; ++c)
                v.push_back(s.SolarLoadByTempClass.at(day).at(j).at(dp)[c]);
    // These powers carry no day type index, so the list must be taken right after the steps of its
    // own day, before the next day type works on the same state.
    for (int i = 3; i <= 8; ++i)
        v.push_back(s.InternalGainPower.at(i));
    return v;
}

class DayTypeSplit : public ::testing::Test {
protected:
    DayTypeSplit() {
        p->Qe_Totalyta = 500;
        p->Ll_Max_rumstyper = 2;
        p->Lv_diff_area(1) = 70;
        p->Lv_diff_area(2) = 30;
        p->Lv_MaxStoreEffekt = 400000;
        p->QVV.Ene(1) = 4;
        p->QVV.Ene(2) = 6;
        for (int k = 1; k <= 3; ++k)
            for (int r = 1; r <= 2; ++r) {
                // Only kind 2 carries the flag, so loads with and without it both pass through the
                // gain steps.
                p->LI_Different_in_Year(1, k, r) = static_cast<std::int16_t>(k == 2);
                for (int a = 1; a <= 2; ++a)
                    for (int b = 1; b <= 2; ++b) {
                        p->Lv_Load(1, k, a, b, r) = static_cast<float>(3 * k + 5 * a - b + r);
                        p->Lv_SamEne(1, k, a, b, r) = 0.9f;
                        p->Lv_SamEff(1, k, a, b, r) = 0.7f + 0.1f * b;
                    }
            }
        weekdaySchedules(gs, 1);
    }
    // Lighting of room 1 and winter persons of room 2 follow schedules.
    static void weekdaySchedules(qel::ShemaGrupp &g, int day) {
        // Column 0 is minutes from midnight and column 1 the level from then on: 2 at first, 15
        // from 420 (07:00), 3 from 1140 (19:00) until 1440 (24:00). Ntal counts the two changes
        // between the first and the closing row.
        qel::Shema light;
        light.Ntal = 2;
        light.Mat(0, 1) = 2;
        light.Mat(1, 0) = 420, light.Mat(1, 1) = 15;
        light.Mat(2, 0) = 1140, light.Mat(2, 1) = 3;
        light.Mat(3, 0) = 1440, light.Mat(3, 1) = 3;
        g.Tilldela_PShema(day, 1, 1, 1, light);
        qel::Shema persons = light;
        persons.Mat(1, 1) = 9;
        g.Tilldela_PShema(day, 2, 2, 2, persons);
    }

    // The gain steps of a run for each of its day types; the results of the last day type.
    std::vector<std::vector<float>> run(qel::InternalGainState &s, bool copyLoads) {
        // The copy works on the run's own loads in s, so it must come after they are set up here
        // and before the day loop reads the holiday. It gets no schedule group, as passing gs
        // would leave the scheduled loads with their holiday values.
        qel::BeginRunUserLoads(*p, gs, s);
        if (copyLoads)
            qel::CopyUserLoadsToHoliday(s.loads, nullptr, p->Ll_Max_rumstyper);
        qel::SetGainShares(*p, {0, 250, 50000}, s);
        std::vector<std::vector<float>> out;
        const int days = p->WeekdayHolidaySplit ? 2 : 1;
        for (std::int16_t d = 1; d <= days; ++d) {
            // Results start afresh for each day type, while s is carried from one day type, and
            // from one run, to the next.
            qel::ResultatClass r(texts);
            std::int16_t warnings = 0;
            qel::ApplyUsageSchedules({*p, gs, d, warnings, [](const std::string &m) { ADD_FAILURE() << m; }},
                                     s, r);
            qel::ShiftDayNightGains(s, r);
            qel::Dd_PowerSet({d, 60, p->QVV.Ene(1), p->QVV.Ene(2)}, s, r);
            out.push_back(gainsOf(s, r, d));
        }
        return out;
    }

    std::unique_ptr<qel::Project> p = std::make_unique<qel::Project>();
    qel::ShemaGrupp gs;
    qeltest::NumberTexts texts;
};

TEST_F(DayTypeSplit, IdenticalWeekdayAndHolidayGiveTheUnsplitResult) {
    auto unsplit = std::make_unique<qel::InternalGainState>();
    const auto first = run(*unsplit, false).at(0);
    // Run again on the same state: anything the first run left behind that alters the gains would
    // make the lists differ.
    const auto second = run(*unsplit, false).at(0);
    EXPECT_EQ(first, second) << "the first run's energy reads the schedule averages already";

    // The users split, with the same loads and schedules on both day types.
    p->UserWeekdayHolidaySplit = 1;
    p->WeekdayHolidaySplit = 1;
    qel::CopyWeekdayInputs(*p, 2);
    // The schedules live in gs and not in the project, so the holiday needs them set separately
    // from the inputs copied above.
    weekdaySchedules(gs, 2);
    auto split = std::make_unique<qel::InternalGainState>();
    // Both passes share one state, so the second starts from what the holiday of the first left in
    // it.
    for (const auto &expected : {first, second}) {
        const auto days = run(*split, false);
        EXPECT_EQ(days.at(0), expected);
        EXPECT_EQ(days.at(1), expected);
    }

    // Only the air system splits: the run copies the weekday's loads into its own holiday, whatever the
    // project's holiday holds, and the holiday reads the weekday's schedules.
    p->UserWeekdayHolidaySplit = 0;
    // WeekdayHolidaySplit is still 1 from above, so run() still goes through two day types. The 77
    // set below lies above every weekday load it stands against, the largest being 9 + 5 - 1 + 1 =
    // 14, so a holiday read from the project would show.
    p->AirWeekdayHolidaySplit = 1;
    for (int k = 1; k <= 3; ++k)
        for (int b = 1; b <= 2; ++b)
            p->Lv_Load(2, k, 1, b, 1) = 77;
    auto copied = std::make_unique<qel::InternalGainState>();
    run(*copied, true);
    const auto days = run(*copied, true);
    EXPECT_EQ(days.at(0), second);
    EXPECT_EQ(days.at(1), second);
    EXPECT_EQ(p->Lv_Load(2, 1, 1, 1, 1), 77) << "the project's holiday is the user's";
}

} // namespace
