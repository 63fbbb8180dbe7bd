// Internal gains: schedules and loads into the building's figures, the day/night shift by the building's
// mass, and the gain of every outdoor-temperature class.
#include "engine/internal_gains.h"

#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/result_fixture.h"
#include "results/resultat_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using qel::InternalGainState;
using qel::Shema;

// A schedule from (minute, level) points; the first point is midnight.
Shema schedule(const std::vector<std::pair<float, float>> &points) {
    Shema s;
    // Ntal is the index of the last given point, not the number of points; the closing row comes
    // after it. Three points give Ntal 2 and rows 0 to 3. The list must hold at least one point,
    // since the last one is read below.
    s.Ntal = static_cast<std::int16_t>(points.size() - 1);
    int row = 0;
    for (const auto &[minute, level] : points) {
        s.Mat(row, 0) = minute;
        s.Mat(row, 1) = level;
        ++row;
    }
    // The closing row at minute 1440 repeats the last level, so that the last interval runs until
    // midnight. With officeLighting that row is 1440 and 5.
    s.Mat(row, 0) = 1440;
    s.Mat(row, 1) = points.back().second;
    return s;
}

// 10 W/m² until 8:00, 20 until 12:00, then 5: day average 11, night 6600/840.
Shema officeLighting() {
    // The day part is 8:00 to 18:00: 4 h at 20 and 6 h at 5 give 110/10 = 11. The night part is
    // the other 840 minutes: 480 at 10 and 360 at 5 give 6600.
    return schedule({{0, 10}, {480, 20}, {720, 5}});
}

// Holds a project of 200 m² with two room types on 60 and 40 % of the floor, the run state, the
// schedules and the result. The tests call BeginRunUserLoads before pass, and the state carries
// over from one pass to the next within a run.
class InternalGains : public ::testing::Test {
protected:
    InternalGains() {
        p->Qe_Totalyta = 200;
        p->Ll_Max_rumstyper = 2;
        p->Lv_diff_area(1) = 60;
        p->Lv_diff_area(2) = 40;
        for (int d = 1; d <= 2; ++d)
            for (int L = 1; L <= 3; ++L)
                for (int dp = 1; dp <= 2; ++dp)
                    for (int s = 1; s <= 2; ++s)
                        for (int r = 1; r <= 2; ++r) {
                            // Distinct loads: kind, day part, season and room all show in the figures.
                            p->Lv_Load(d, L, dp, s, r) =
                                static_cast<float>(L * 4 + (dp == 1 ? 6 : 1) + s + r);
                            // The two simultaneities differ, so a figure that took the power's
                            // factor for the energy, or the reverse, would miss its expected
                            // value.
                            p->Lv_SamEne(d, L, dp, s, r) = 0.5f;
                            p->Lv_SamEff(d, L, dp, s, r) = 0.8f;
                        }
    }

    // The callback appends to the fixture's messages, so a test can count what several passes have
    // told.
    qel::UsageScheduleInputs inputs(std::int16_t day) {
        return {*p, gs, day, warnings, [this](const std::string &m) { messages.push_back(m); }};
    }
    void pass(std::int16_t day, qel::ResultatClass &r) { qel::ApplyUsageSchedules(inputs(day), *state, r); }
    // The no-schedule figures of a kind, day part and season from the typed loads.
    double typed(int d, int L, int dp, int s, bool energy) const {
        // Reads the project as it is at the call, so loads stored or changed during a test are
        // included. The areas are percentages, hence the division by 100.
        double sum = 0;
        for (int r = 1; r <= 2; ++r)
            sum += static_cast<double>(p->Lv_Load(d, L, dp, s, r)) * p->Lv_diff_area(r) *
                   (energy ? p->Lv_SamEne(d, L, dp, s, r) : p->Lv_SamEff(d, L, dp, s, r));
        return sum / 100;
    }

    std::unique_ptr<qel::Project> p = std::make_unique<qel::Project>();
    std::unique_ptr<InternalGainState> state = std::make_unique<InternalGainState>();
    qel::ShemaGrupp gs;
    // Must stay declared before result, which is constructed from it; members are initialised in
    // the order of their declaration.
    qeltest::NumberTexts texts;
    qel::ResultatClass result{texts};
    std::int16_t warnings = 0;
    std::vector<std::string> messages;
};

TEST_F(InternalGains, WithoutSchedulesTheFiguresAreTheAreaWeightedLoads) {
    qel::BeginRunUserLoads(*p, gs, *state);
    pass(1, result);
    for (int L = 1; L <= 3; ++L)
        for (int dp = 1; dp <= 2; ++dp) {
            for (int s = 1; s <= 2; ++s) {
                const qel::FysikalClass &u = *result.User(L, s);
                EXPECT_FLOAT_EQ(u.Ene(dp), static_cast<float>(typed(1, L, dp, s, true)));
                EXPECT_FLOAT_EQ(u.Eff(dp), static_cast<float>(typed(1, L, dp, s, false)));
                EXPECT_FLOAT_EQ(u.Maxeff(dp), u.Eff(dp)) << "no schedule: the peak is the power";
            }
            // Winter loads are one higher than summer ones here: season 0 holds the winter figures.
            EXPECT_FLOAT_EQ(result.User(L, 0)->Eff(dp), result.User(L, 2)->Eff(dp));
            EXPECT_FLOAT_EQ(result.User(L, 0)->Maxeff(dp), result.User(L, 2)->Maxeff(dp));
            EXPECT_EQ(result.User(L, 0)->Ene(dp), 0) << "season 0's energy is not written here";
        }
    // Lighting, day part 1, summer: room 1's 12 W/m² on 60 % of the floor at 0.8 and room 2's 13 on 40 %.
    EXPECT_FLOAT_EQ(result.User(1, 1)->Eff(1), (12 * 60 * 0.8f + 13 * 40 * 0.8f) / 100);
    // The three part figures are those of season 0, in the kind order lighting, persons, machines,
    // so they carry the higher winter values here.
    for (int dp = 1; dp <= 2; ++dp) {
        EXPECT_EQ(result.LightPart().Eff(dp), result.User(1, 0)->Eff(dp));
        EXPECT_EQ(result.PersonPart().Maxeff(dp), result.User(2, 0)->Maxeff(dp));
        EXPECT_EQ(result.AuxPart().Eff(dp), result.User(3, 0)->Eff(dp));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(InternalGains, AScheduleGivesPowerPeakAndEnergyFromItsAveragesInTheSameRun) {
    gs.Tilldela_PShema(1, 1, 1, 1, officeLighting()); // lighting, room 1, summer schedule for both seasons
    const float typedLoad = p->Lv_Load(1, 1, 1, 1, 1);
    // Room 2 has no schedule and keeps its typed load in the sums: 13 * 40 * 0.8 = 416 for power
    // and 13 * 40 * 0.5 = 260 for energy.
    const float room2 = p->Lv_Load(1, 1, 1, 1, 2) * 40 * 0.8f;
    const float room2Energy = p->Lv_Load(1, 1, 1, 1, 2) * 40 * 0.5f;

    qel::BeginRunUserLoads(*p, gs, *state);
    pass(1, result);
    // This refers to the figures inside result, which later passes work out again; that is why the
    // first energy is copied below before the next run.
    const qel::FysikalClass &u = *result.User(1, 1);
    // In numbers (660 + 416) / 100 = 10.76. The scheduled room's typed factor 0.8 takes no part,
    // and the peak below is (1200 + 416) / 100 = 16.16.
    EXPECT_FLOAT_EQ(u.Eff(1), (11 * 60 + room2) / 100) << "the day average at simultaneity 1";
    EXPECT_FLOAT_EQ(u.Maxeff(1), (20 * 60 + room2) / 100) << "the day's peak level";
    EXPECT_FLOAT_EQ(u.Eff(2), (6600.0f / 840 * 60 + p->Lv_Load(1, 1, 2, 1, 2) * 40 * 0.8f) / 100);
    // The night's peak is 10, the level before 8:00, as the evening after 18:00 has 5.
    EXPECT_FLOAT_EQ(u.Maxeff(2), (10 * 60 + p->Lv_Load(1, 1, 2, 1, 2) * 40 * 0.8f) / 100);
    // The energy of the very first run takes the schedule's average, at the energy simultaneity.
    EXPECT_FLOAT_EQ(u.Ene(1), (11 * 60 * 0.5f + room2Energy) / 100);
    EXPECT_FLOAT_EQ(u.Ene(2), (6600.0f / 840 * 60 * 0.5f + p->Lv_Load(1, 1, 2, 1, 2) * 40 * 0.5f) / 100);
    EXPECT_FLOAT_EQ(result.User(1, 2)->Eff(1), (11 * 60 + p->Lv_Load(1, 1, 1, 2, 2) * 40 * 0.8f) / 100)
        << "no summer/winter difference: the summer schedule serves the winter too";
    EXPECT_FLOAT_EQ(result.User(1, 2)->Ene(1), (11 * 60 * 0.5f + p->Lv_Load(1, 1, 1, 2, 2) * 40 * 0.5f) / 100);

    // The run never writes the project; it hands the averages it stored back to the program.
    EXPECT_EQ(p->Lv_Load(1, 1, 1, 1, 1), typedLoad);
    EXPECT_EQ(p->Lv_SamEff(1, 1, 1, 1, 1), 0.8f);
    EXPECT_FLOAT_EQ(state->loads.Lv_Load(1, 1, 1, 1, 1), 11);
    // The average already stands for the power in use, so the run's copy gets simultaneity 1; with
    // 0.8 left in place the power would be reduced once more.
    EXPECT_EQ(state->loads.Lv_SamEff(1, 1, 1, 1, 1), 1.0f);
    const std::vector<qel::ScheduleAverage> stored = qel::StoredScheduleAverages(*state);
    ASSERT_EQ(stored.size(), 4u) << "day and night part, summer and winter of room 1's lighting";
    for (const qel::ScheduleAverage &a : stored) {
        EXPECT_EQ(a.day, 1);
        EXPECT_EQ(a.kind, 1);
        EXPECT_EQ(a.room, 1);
        EXPECT_FLOAT_EQ(a.average, a.dayPart == 1 ? 11.0f : 6600.0f / 840);
    }

    // Stored into the project, they give the next run the same figures.
    const float firstEnergy = u.Ene(1);
    // Storing replaces the typed load 12 by 11 and sets the power simultaneity to 1. The next
    // energy is then (11 * 60 * 0.5 + 260) / 100 = 5.9 whether it is taken from the project or
    // from the schedule.
    qel::StoreScheduleAverages(stored, *p);
    EXPECT_FLOAT_EQ(p->Lv_Load(1, 1, 1, 2, 1), 11);
    EXPECT_EQ(p->Lv_SamEff(1, 1, 2, 2, 1), 1.0f);
    EXPECT_EQ(p->Lv_SamEne(1, 1, 1, 1, 1), 0.5f) << "the energy simultaneity stays";
    qel::BeginRunUserLoads(*p, gs, *state);
    pass(1, result);
    EXPECT_FLOAT_EQ(result.User(1, 1)->Ene(1), firstEnergy);

    // A changed schedule shows in the run that follows the change.
    gs.Tilldela_PShema(1, 1, 1, 1, schedule({{0, 4}}));
    // A single point gives the constant level 4 all day. The project still holds 11 from the store
    // above, so the expected 3.8 can come from the new schedule alone.
    qel::BeginRunUserLoads(*p, gs, *state);
    pass(1, result);
    EXPECT_FLOAT_EQ(result.User(1, 1)->Ene(1), (4 * 60 * 0.5f + room2Energy) / 100);
    EXPECT_FLOAT_EQ(result.User(1, 1)->Eff(1), (4 * 60 + room2) / 100);

    // Once the schedule is gone, the loads as the project holds them count.
    gs.RemoveShema(1, 1, 1, 1);
    qel::BeginRunUserLoads(*p, gs, *state);
    pass(1, result);
    // Beginning a run also drops the averages of the run before; otherwise the removed schedule's
    // values would be handed back to the project again.
    EXPECT_TRUE(qel::StoredScheduleAverages(*state).empty());
    // The typed loads are now the stored 11 at simultaneity 1, not the 12 the test began with,
    // because the helper reads the project as it stands.
    EXPECT_FLOAT_EQ(result.User(1, 1)->Ene(1), static_cast<float>(typed(1, 1, 1, 1, true)));
    EXPECT_FLOAT_EQ(result.User(1, 1)->Eff(1), static_cast<float>(typed(1, 1, 1, 1, false)));
}

TEST_F(InternalGains, WithoutAUserSplitTheHolidayReadsTheWeekdaySchedulesAndItsOwnLoads) {
    p->UserWeekdayHolidaySplit = 0;
    // The arguments run day, kind, season, room, the same order as in setExistShema, while Lv_Load
    // has the day part between kind and season.
    gs.Tilldela_PShema(1, 2, 1, 2, officeLighting()); // persons, room 2, day index 1
    p->Lv_Load(2, 2, 1, 1, 2) = 50;                   // the holiday's own row differs
    qel::BeginRunUserLoads(*p, gs, *state);
    pass(2, result);
    EXPECT_FLOAT_EQ(state->loads.Lv_Load(1, 2, 1, 1, 2), 11) << "the average goes into the weekday row";
    EXPECT_EQ(state->loads.Lv_Load(2, 2, 1, 1, 2), 50);
    const float room1 = p->Lv_Load(2, 2, 1, 1, 1) * 60 * 0.8f;
    // Power and peak have different sources here. The power takes the holiday's own 50: (768 +
    // 1600) / 100 = 23.68. The peak takes the weekday schedule's 20: (768 + 800) / 100 = 15.68,
    // which is below the power.
    EXPECT_FLOAT_EQ(result.User(2, 1)->Eff(1), (room1 + 50 * 40 * 0.8f) / 100);
    EXPECT_FLOAT_EQ(result.User(2, 1)->Maxeff(1), (room1 + 20 * 40) / 100);
}

TEST_F(InternalGains, PersonsPerRoomBecomeWattsPerSquareMetreInTheRunOnly) {
    p->PersonAntalPerZon = 1;
    p->PersonHeat = 80;
    // Row 5 holds the number of persons and row 2 the resulting load: 6 * 80 W / 120 m² = 4 W/m².
    p->Lv_Load(1, 5, 1, 1, 1) = 6; // six persons in room 1 (120 m²)
    p->Lv_Load(1, 5, 1, 1, 2) = 0;
    const float typed = p->Lv_Load(1, 2, 1, 1, 1);
    qel::BeginRunUserLoads(*p, gs, *state);
    pass(1, result);
    EXPECT_FLOAT_EQ(state->loads.Lv_Load(1, 2, 1, 1, 1), 4);
    EXPECT_FLOAT_EQ(result.User(2, 1)->Eff(1), 4 * 60 * 0.8f / 100);
    EXPECT_EQ(p->Lv_Load(1, 2, 1, 1, 1), typed);

    p->Lv_diff_area(2) = 0; // a room of no floor cannot hold persons
    qel::BeginRunUserLoads(*p, gs, *state);
    // The error comes from the pass, not from beginning the run, and it comes although room 2 is
    // set to hold 0 persons.
    EXPECT_THROW(pass(1, result), vb::RuntimeError);
}

TEST_F(InternalGains, AMissingScheduleIsToldTwicePerRunAndTheTypedLoadCounts) {
    p->Ll_Max_rumstyper = 2;
    // Makes summer and winter separate for machines in room 2, so the winter slot is looked up by
    // itself and the message names the season.
    p->LI_Different_in_Year(1, 3, 2) = 1;
    gs.setExistShema(1, 3, 2, 2, 50); // machines, room 2, winter: a slot that holds nothing
    qel::BeginRunUserLoads(*p, gs, *state);
    pass(1, result);
    ASSERT_EQ(messages.size(), 2u) << "one per day part";
    EXPECT_EQ(messages[0], "Kan ej hitta schema för Maskiner,Vinter ,Rum 2 , var god att åtgärda detta!");
    EXPECT_EQ(warnings, 2);
    // No new run is begun, so the limit on messages still holds from the first pass. The warning
    // counter has no such limit and goes on from 2 to 4.
    pass(1, result);
    EXPECT_EQ(messages.size(), 2u) << "no more than two in a run";
    EXPECT_EQ(warnings, 4);
    EXPECT_FLOAT_EQ(result.User(3, 2)->Maxeff(1), static_cast<float>(typed(1, 3, 1, 2, false)));

    // The season is named when summer and winter differ, and the room when there is more than one.
    // Room 7 is passed in both cases but shows up just in the second.
    const struct {
        int kind, sr;
        bool different;
        float rooms;
        const char *text;
    } cases[] = {
        {1, 1, true, 1, "Kan ej hitta schema för Belysning,Sommar , var god att åtgärda detta!"},
        {2, 1, false, 3, "Kan ej hitta schema för Personer,Rum 7 , var god att åtgärda detta!"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qel::MissingScheduleText(c.kind, c.sr, c.different, 7, c.rooms), c.text);
}

TEST(SchedulePeakLevel, DayAndNightPeaks) {
    // A level counts in both parts if it is in force on both sides of a limit: in the second case
    // 9 lasts from 10:00 to 20:00 and is the peak of day and night. A point exactly at 18:00
    // belongs to the night, so the fourth case's day peak stays 5.
    const struct {
        std::vector<std::pair<float, float>> points;
        float day, night;
    } cases[] = {
        {{{0, 10}, {480, 20}, {720, 5}}, 20, 10},
        // No point at 8:00: the day starts with the level in force then.
        {{{0, 3}, {420, 6}, {600, 9}, {1200, 2}}, 9, 9},
        {{{0, 7}, {420, 6}, {600, 2}, {1200, 2}}, 6, 7},
        // A point at 18:00 and a higher evening.
        {{{0, 1}, {480, 5}, {1080, 2}, {1320, 7}}, 5, 7},
        {{{0, 4}}, 4, 4},
    };
    for (const auto &c : cases) {
        const Shema s = schedule(c.points);
        EXPECT_EQ(qel::SchedulePeakLevel(s, 1), c.day) << c.points.size();
        EXPECT_EQ(qel::SchedulePeakLevel(s, 2), c.night) << c.points.size();
    }
}

TEST(GainRetainShare, ByHeavinessAndMassModel) {
    const qel::MassLimits program{0, 250, 50000}; // what the program starts with
    // Model 0 goes in steps, with 300000 and 1250000 both inside the 0.7 step. Model 3
    // interpolates between the limits: 25000 gives 0.7 - 0.03 * 24750 / 49750 = 0.685075. The
    // share jumps just above 250, from 0.7199 to about 0.7, and again above 50000, to 0.5. A
    // negative heaviness gives 0.72 in model 0 but 1 in model 3.
    const struct {
        float H;
        std::int16_t model;
        float share;
    } cases[] = {
        {0, 0, 1.0f},       {299999, 0, 0.72f},      {300000, 0, 0.7f},
        {1250000, 0, 0.7f}, {1250001, 0, 0.67f},     {-5, 0, 0.72f},
        {0, 3, 1.0f},       {-5, 3, 1.0f},           {125, 3, 0.71995f},
        {250, 3, 0.7199f},  {25000, 3, 0.68507538f}, {50000, 3, 0.67f},
        {60000, 3, 0.5f},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(qel::CalcGainRetainShare(c.H, c.model, program, 0.72f, 0.7f, 0.67f), c.share, 2e-6)
            << c.H << " model " << c.model;

    // The band below the lowest limit when that limit is above 0.
    EXPECT_NEAR(qel::CalcGainRetainShare(500, 3, {1000, 2000, 3000}, 0.72f, 0.7f, 0.67f), 0.86f, 1e-6);
}

TEST(ShiftDayNightPair, KeepsTheDaysEnergyAndMovesTheExcess) {
    // First case: the day exceeds the night by 7, and 0.3 of that, 2.1, leaves the day. Spread
    // over 14 hours instead of 10 it raises the night by 2.1 / 1.4 = 1.5. With opposite signs each
    // part gives away 0.3 of its own value: the day gets 2.8 - 0.6 * 1.4 = 1.96.
    const struct {
        float D, N, a, day, night;
    } cases[] = {
        {10, 3, 0.7f, 7.9f, 4.5f},
        {3, 10, 0.7f, 5.94f, 7.9f},
        {0, 5, 0.7f, 2.1f, 3.5f},                  // 0 counts as the same sign
        {4, -2, 0.7f, 1.96f, -1.4f + 1.2f / 1.4f}, // opposite signs
        {-6, -2, 0.7f, -4.8f, -2 - 0.3f * 4 / 1.4f},
        {10, 3, 1.0f, 10, 3}, // no mass: nothing moves
    };
    for (const auto &c : cases) {
        const auto r = qel::ShiftDayNightPair(c.D, c.N, c.a, 1 - c.a);
        EXPECT_NEAR(r.day, c.day, 1e-5) << c.D << "/" << c.N;
        EXPECT_NEAR(r.night, c.night, 1e-5) << c.D << "/" << c.N;
        // The parts last 10 and 14 hours, so this weighted sum is the energy of the whole day,
        // which the shift must not change.
        EXPECT_NEAR(10 * r.day + 14 * r.night, 10 * c.D + 14 * c.N, 1e-4);
    }
}

TEST_F(InternalGains, TheShiftFillsExchangeFromUserForPowerAndEnergy) {
    qel::BeginRunUserLoads(*p, gs, *state);
    pass(1, result);
    // No storing mass gives a retained share of 1, so the exchange figures must equal the user
    // figures exactly, not merely nearly.
    p->Lv_MaxStoreEffekt = 0;
    qel::SetGainShares(*p, {}, *state);
    qel::ShiftDayNightGains(*state, result);
    for (int k = 1; k <= 3; ++k)
        for (int s = 1; s <= 2; ++s)
            for (int dp = 1; dp <= 2; ++dp) {
                EXPECT_EQ(result.Exch(k, s)->Eff(dp), result.User(k, s)->Eff(dp));
                EXPECT_EQ(result.Exch(k, s)->Ene(dp), result.User(k, s)->Ene(dp));
            }

    // 500000 lies in the 0.7 step, which leaves 0.3 to shift. The shares must be set again before
    // the shift, as it reads them from the state and not from the project.
    p->Lv_MaxStoreEffekt = 500000;
    qel::SetGainShares(*p, {}, *state);
    EXPECT_FLOAT_EQ(state->GainShiftShare, 0.3f);
    qel::ShiftDayNightGains(*state, result);
    const auto expect =
        qel::ShiftDayNightPair(result.User(2, 1)->Ene(1), result.User(2, 1)->Ene(2), 0.7f, 0.3f);
    EXPECT_FLOAT_EQ(result.Exch(2, 1)->Ene(1), expect.day);
    EXPECT_FLOAT_EQ(result.Exch(2, 1)->Ene(2), expect.night);
    EXPECT_EQ(result.Exch(2, 0)->Eff(1), 0) << "season 0 is not written";
}

// Fills the exchange figures directly, so the power set is tested without project, schedules or
// shift. The three kinds add up to 6 by day and 3 by night in summer, 12 and 6 in winter.
class PowerSet : public ::testing::Test {
protected:
    PowerSet() {
        // Lighting, persons, machines: summer 1, 2, 3 by day and 0.5, 1, 1.5 by night; winter twice that.
        for (int k = 1; k <= 3; ++k)
            for (int s = 1; s <= 2; ++s) {
                result.Exch(k, s)->setEff(1, k * s);
                result.Exch(k, s)->setEff(2, k * s * 0.5);
            }
    }
    std::unique_ptr<InternalGainState> state = std::make_unique<InternalGainState>();
    qeltest::NumberTexts texts;
    qel::ResultatClass result{texts};
};

TEST_F(PowerSet, ColdClassesTakeWinterAndWarmOnesSummerWithTheHotWaterHeat) {
    // The heat balance is a percentage of the hot water's energy. The day part has 3650 hours a
    // year, so 3.65 kWh/m² is 1 W/m² and half of it 0.5; the night's 5110 hours turn 10.22 into 2
    // and then 1. A negative percentage counts as 0.
    const struct {
        float heatBalance;
        float hotDay, hotNight; // W/m² of hot-water heat per day part
    } cases[] = {
        {0, 0, 0},
        {50, 0.5f, 1.0f}, // half of 3.65 and 10.22 kWh/m² a year
        {-10, 0, 0},
    };
    for (const auto &c : cases) {
        // The same state serves all three cases, so the call must replace the earlier values; if
        // it added to them, the last case would still show the hot water of the second.
        qel::Dd_PowerSet({2, c.heatBalance, 3.65f, 10.22f}, *state, result);
        const auto &t = state->SolarLoadByTempClass.at(2);
        // Index 0 is a filler that lets the day part 1 or 2 be used directly as index.
        const float hot[3] = {0, c.hotDay, c.hotNight};
        for (int dp = 1; dp <= 2; ++dp) {
            const float f = dp == 1 ? 1 : 0.5f;
            // The limit lies between class -1 and class 0: below 0 the winter figures count, from
            // 0 upwards the summer ones. The hot water goes into the total at index 0 and not into
            // the single kinds.
            for (int cls : {-100, -1}) {
                EXPECT_FLOAT_EQ(t.at(1).at(dp)[cls], 2 * f);
                EXPECT_FLOAT_EQ(t.at(2).at(dp)[cls], 4 * f);
                EXPECT_FLOAT_EQ(t.at(3).at(dp)[cls], 6 * f);
                EXPECT_FLOAT_EQ(t.at(0).at(dp)[cls], 12 * f + hot[dp]) << c.heatBalance;
            }
            for (int cls : {0, 1, 100}) {
                EXPECT_FLOAT_EQ(t.at(2).at(dp)[cls], 2 * f);
                EXPECT_FLOAT_EQ(t.at(0).at(dp)[cls], 6 * f + hot[dp]) << c.heatBalance;
            }
            // Slots 4 and 5 hold the summer total by day and night, 7 and 8 the winter total.
            // Slots 3 and 6 hold the larger of the two for their season, for example max(6.5, 4) =
            // 6.5 in the second case.
            EXPECT_FLOAT_EQ(state->InternalGainPower.at(dp + 3), 6 * f + hot[dp]);
            EXPECT_FLOAT_EQ(state->InternalGainPower.at(dp + 6), 12 * f + hot[dp]);
        }
        EXPECT_FLOAT_EQ(state->InternalGainPower.at(3), std::max(6 + hot[1], 3 + hot[2]));
        EXPECT_FLOAT_EQ(state->InternalGainPower.at(6), std::max(12 + hot[1], 6 + hot[2]));
        EXPECT_EQ(state->SolarLoadByTempClass.at(1).at(0).at(1)[0], 0) << "the other day type stays";
    }
}

TEST_F(PowerSet, SwappingTheSeasonsSwapsColdAndWarmClasses) {
    qel::Dd_PowerSet({1, 0, 0, 0}, *state, result);
    // The table and the powers are copied here because the second call overwrites them in the same
    // state; a reference would compare the new values with themselves.
    const auto before = state->SolarLoadByTempClass.at(1);
    const auto power = state->InternalGainPower;
    for (int k = 1; k <= 3; ++k)
        for (int dp = 1; dp <= 2; ++dp) {
            const float summer = result.Exch(k, 1)->Eff(dp);
            result.Exch(k, 1)->setEff(dp, result.Exch(k, 2)->Eff(dp));
            result.Exch(k, 2)->setEff(dp, summer);
        }
    qel::Dd_PowerSet({1, 0, 0, 0}, *state, result);
    const auto &after = state->SolarLoadByTempClass.at(1);
    for (int j = 0; j <= 3; ++j)
        for (int dp = 1; dp <= 2; ++dp) {
            EXPECT_EQ(after.at(j).at(dp)[-3], before.at(j).at(dp)[3]);
            EXPECT_EQ(after.at(j).at(dp)[3], before.at(j).at(dp)[-3]);
        }
    // Slot 4 is summer by day and 7 winter by day; 8 is winter by night and 5 summer by night.
    // After the swap each one takes the other season's former value.
    EXPECT_EQ(state->InternalGainPower.at(4), power.at(7));
    EXPECT_EQ(state->InternalGainPower.at(8), power.at(5));
}

} // namespace
