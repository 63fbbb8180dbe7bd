// A day part whose heating is switched off (the climate-control dialog stores -999 as its lowest allowed
// temperature) runs free: the room is no colder than the outdoor air can make it, and the envelope loses
// no more, and the day part takes less heat, than with the heating on at 20 °C.
#include "project_variations.h"

#include <gtest/gtest.h>

namespace {

using qel::DefaultProjectKind;

struct DayPartRun {
    qeltest::ProjectRun run;
    explicit DayPartRun(DefaultProjectKind kind, float lowestDay) : run(kind) {
        for (int d = 1; d <= 2; ++d)
            run.project->Lv_MinTillatenTemp(d, 1) = lowestDay;
        const qel::RunOutcome out = run.run();
        EXPECT_NE(out.status, qel::RunStatus::Failed) << qeltest::describe(out);
    }
};

TEST(HeatingOff, TheDayPartRunsFreeWithinWhatTheHeatedBuildingLoses) {
    DayPartRun heated(DefaultProjectKind::Office, 20);
    DayPartRun off(DefaultProjectKind::Office, -999);
    qel::ResultatClass &H = heated.run.resultat();
    qel::ResultatClass &R = off.run.resultat();

    // Without heating the room is at most as warm as with it: the envelope cannot lose more.
    EXPECT_LE(R.Transmission(1, 0).Ene(1), H.Transmission(1, 0).Ene(1));
    EXPECT_GE(R.Transmission(1, 0).Ene(1), 0);

    // Nothing cools the room below the coldest outdoor air of the run, so no day-part room
    // temperature of any class lies below it.
    const auto &climate = off.run.state->climate;
    const int lo = climate.TempClassMin.at(0), hi = climate.TempClassMax.at(0);
    const double coldest = lo / 2.0;
    const auto &room = off.run.state->roomTemps.ReturnTemp_Room.at(1);
    for (int c = lo; c <= hi; ++c)
        ASSERT_GE(room.at(1).at(c), coldest) << "class " << c;
    // The heat the day part takes is less than with its heating on.
    EXPECT_LT(R.BuildingHeat().Ene(1), H.BuildingHeat().Ene(1));
}

// Every built-in project with the heating of one day part switched off, on both day types. No class of
// that day part is colder than its outdoor air: the supply air is at least as warm and the gains are not
// negative. The radiators give it nothing, class by class and over the year: what warms it above the
// outdoor air is the gains and the supply air, which the air heater's own energy accounts for.
TEST(HeatingOff, NoDayPartWithoutHeatingIsColderThanOutdoorsOrHeated) {
    for (const DefaultProjectKind kind : qeltest::defaultKinds()) {
        for (int off = 1; off <= 2; ++off) {
            SCOPED_TRACE(std::string(qeltest::kindName(kind)) + (off == 1 ? ", day" : ", night"));
            qeltest::ProjectRun run(kind);
            for (int u = 1; u <= 2; ++u)
                run.project->Lv_MinTillatenTemp(u, off) = -999;
            const qel::RunOutcome out = run.run();
            ASSERT_NE(out.status, qel::RunStatus::Failed) << qeltest::describe(out);

            const qel::EngineState &s = *run.state;
            const int lo = s.climate.TempClassMin.at(0), hi = std::min<int>(s.climate.TempClassMax.at(0), 0);
            const auto &room = s.roomTemps.ReturnTemp_Room.at(1).at(off);
            for (int c = lo; c <= hi; ++c) {
                EXPECT_GE(room.at(c), s.climate.TempOfClass[off][c]) << "class " << c;
                EXPECT_EQ(s.coils.HeatPowerByClass(2, off, c), 0) << "class " << c;
            }
            EXPECT_EQ(run.resultat().BuildingHeat().Ene(off), 0);
            EXPECT_GT(run.resultat().BuildingHeat().Ene(3 - off), 0) << "the heated day part";
        }
    }
}

} // namespace
