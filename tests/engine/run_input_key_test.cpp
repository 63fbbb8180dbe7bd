// The key of the last completed run's inputs: a change anywhere in what the run is given makes a run
// start afresh, and the key taken after it stands for the changed inputs, not the ones before.
#include "engine/run_input_key.h"

#include "climate/climate_tables.h"
#include "construction/um_class.h"
#include "engine/run_driver.h"
#include "hotwater/hot_water_class.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using qel::Project;
using qel::ShemaGrupp;

class FixedClock : public qel::Clock {
public:
    std::chrono::system_clock::time_point now() const override { return {}; }
};

struct KeyFixture {
    KeyFixture() {
        base->Qe_Totalyta = 100;
        base->Ps_Typename(1) = "Office";
        base->Qe_ExtraEl(3).Beskriv = "Pump";
        base->Qe_ExtraEl(3).Effekt = 40;
        base->QVV.TempVarmvatten = 55;
    }
    qel::RunInputs inputs(const Project &p, const ShemaGrupp *schedules = nullptr,
                          const qel::ClimateTables *climateOf = nullptr) {
        return {.project = p,
                .climate = climateOf != nullptr ? *climateOf : *climate,
                .SolLastArray = solLast,
                .SolarDayShareTable = shares,
                .UmData = um,
                .Schedules = schedules};
    }
    std::unique_ptr<Project> base = std::make_unique<Project>();
    std::unique_ptr<qel::ClimateTables> climate = std::make_unique<qel::ClimateTables>();
    qel::SolLastStorageTable solLast{};
    qel::SolarDayShareTableArray shares{};
    qel::UmClass um;
    FixedClock clock;
    qel::RunOptions options{clock};
};

TEST(RunInputKey, EveryKindOfProjectChangeRenewsTheKey) {
    // Numbers between the texts, before and after them, inside the records that hold texts, and the texts
    // themselves: the same length changed in place, longer, emptied.
    struct Case {
        const char *name;
        std::function<void(Project &)> change;
    };
    const Case cases[] = {
        {"the first text", [](Project &p) { p.Ps_AktuelProjectFile = "a.qel"; }},
        {"a number between two texts", [](Project &p) { p.Pv_ChangeTime += 1; }},
        {"the first number after the texts of the start", [](Project &p) { p.Qe_Wall(0, 0) = 1; }},
        {"the last of the loads", [](Project &p) { p.Lv_Load(2, 5, 2, 2, 100) = 1; }},
        // Equal as numbers, yet a division by it is not: the run's inputs are its bytes.
        {"a zero made negative", [](Project &p) { p.Qe_Leaking = -0.0f; }},
        {"the last member", [](Project &p) { p.Omgivning.ByggnadsVinkel = 10; }},
        {"a room type's name, a letter in place", [](Project &p) { p.Ps_Typename(1).back() = 'x'; }},
        {"a room type's name, longer", [](Project &p) { p.Ps_Typename(1) += "s"; }},
        {"a room type's name, emptied", [](Project &p) { p.Ps_Typename(1).clear(); }},
        {"an identification text", [](Project &p) { p.Bs_beskriv(10) = "x"; }},
        {"a user's power beside its text", [](Project &p) { p.Qe_ExtraEl(3).Effekt = 41; }},
        {"the last user's text", [](Project &p) { p.Qe_ExtraEl(100).Beskriv = "x"; }},
        {"a fan schedule's number", [](Project &p) { p.Bl_DetaljFan(2).nr = 3; }},
        {"a flow text", [](Project &p) { p.Qe_FlowExcData(2, 12) = "x"; }},
        {"the hot water's temperature", [](Project &p) { p.QVV.TempVarmvatten = 60; }},
        {"the hot water's text", [](Project &p) { p.QVV.HotWaterText = "x"; }},
        {"the project stamp's number", [](Project &p) { p.ProjectStamp.Number = 2; }},
        {"the site's name", [](Project &p) { p.SiteNameText3 = "x"; }},
        {"the last text", [](Project &p) { p.RefKomentar = "x"; }},
        {"the last batch entry's weight", [](Project &p) { p.Qe_BatchFiler(7, 10).Time = 1; }},
        {"the last batch entry's text", [](Project &p) { p.Qe_BatchFiler(7, 10).FileId = "x"; }},
        {"the number after the batch table", [](Project &p) { p.OldFormatRoomTypeWord = 1; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KeyFixture f;
        qel::RunInputKey key;
        key.take(f.inputs(*f.base), f.options);
        EXPECT_TRUE(key.matches(f.inputs(*f.base), f.options));
        const auto changed = std::make_unique<Project>(*f.base);
        c.change(*changed);
        EXPECT_FALSE(key.matches(f.inputs(*changed), f.options));
        key.take(f.inputs(*changed), f.options);
        EXPECT_TRUE(key.matches(f.inputs(*changed), f.options));
        EXPECT_FALSE(key.matches(f.inputs(*f.base), f.options));
    }
}

// A project changed in several places at once, far apart or side by side in one table: the key taken after
// it keeps every change and nothing of the project before, as a key taken afresh on it does.
TEST(RunInputKey, AProjectChangedInManyPlacesIsKeptWhole) {
    using Edit = std::function<void(Project &)>;
    const auto everyLoad = [](int step, float add) {
        return [step, add](Project &p) {
            int n = 0;
            for (int day = 1; day <= 2; ++day)
                for (int a = -2; a <= 5; ++a)
                    for (int b = 1; b <= 2; ++b)
                        for (int c = 1; c <= 2; ++c)
                            for (int i = 0; i <= 100; ++i)
                                if (n++ % step == 0)
                                    p.Lv_Load(day, a, b, c, i) = static_cast<float>(n) + add;
        };
    };
    struct Case {
        const char *name;
        std::vector<Edit> edits;
    };
    const Case cases[] = {
        {"the first and the last of the loads and the last member",
         {[](Project &p) { p.Lv_Load(1, -2, 1, 1, 0) = 1; }, [](Project &p) { p.Lv_Load(2, 5, 2, 2, 100) = 1; },
          [](Project &p) { p.Omgivning.ByggnadsVinkel = 10; }}},
        {"a number before the texts, one after them and a text",
         {[](Project &p) { p.Pv_ChangeTime += 1; }, [](Project &p) { p.Qe_Wall(0, 0) = 1; },
          [](Project &p) { p.Ps_Typename(1) += "s"; }}},
        {"every load, and every fifth", {everyLoad(1, 0), everyLoad(5, 0.5f)}},
        {"two loads side by side", {[](Project &p) { p.Lv_Load(1, 1, 2, 1, 50) = 1; },
                                    [](Project &p) { p.Lv_Load(1, 1, 2, 1, 51) = 2; }}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KeyFixture f;
        // The edits made but the one left out (none: all of them).
        const auto edited = [&](std::size_t leftOut) {
            auto p = std::make_unique<Project>(*f.base);
            for (std::size_t e = 0; e < c.edits.size(); ++e)
                if (e != leftOut)
                    c.edits[e](*p);
            return p;
        };
        const auto changed = edited(c.edits.size());
        qel::RunInputKey key;
        key.take(f.inputs(*f.base), f.options);
        key.take(f.inputs(*changed), f.options);
        qel::RunInputKey fresh;
        fresh.take(f.inputs(*changed), f.options);
        EXPECT_TRUE(key.matches(f.inputs(*changed), f.options));
        EXPECT_FALSE(key.matches(f.inputs(*f.base), f.options));
        for (std::size_t e = 0; e < c.edits.size(); ++e) {
            SCOPED_TRACE("without edit " + std::to_string(e));
            const auto without = edited(e);
            // Edits that undo one another are no case here: each left out makes another project.
            ASSERT_FALSE(fresh.matches(f.inputs(*without), f.options));
            EXPECT_FALSE(key.matches(f.inputs(*without), f.options));
        }
    }
}

// Puts s in the holiday's slot with no key to it and no flag.
void putInSlot(ShemaGrupp &g, int slot, std::shared_ptr<qel::Shema> s) {
    g.setExistShema(2, 0, 1, 7, static_cast<std::int16_t>(slot));
    g.setLShema(2, 0, 1, 7, std::move(s));
    g.setExistShema(2, 0, 1, 7, 0);
    g.RemoveIndex_(2, slot);
}

// The schedules and the climate tables, each built twice alike so that one may be changed.
struct ScheduleClimateInputs {
    ScheduleClimateInputs() {
        putInSlot(group, 6, std::make_shared<qel::Shema>());
        group.LShema(1, 1, 1, 1)->Namn = "Lights";
        group.LShema(2, 3, 2, 100)->Mat(1, 1) = 0.5f;
        group.GShema(1);
        group.G_Antal = 1;
        for (int c = -100; c <= 100; ++c)
            climate->TempLevelHours[1][1][c] = 3;
        climate->HumTable[0][50] = 7;
    }
    ShemaGrupp group;
    std::unique_ptr<qel::ClimateTables> climate = std::make_unique<qel::ClimateTables>();
};

TEST(RunInputKey, EveryChangeOfTheSchedulesOrTheClimateRenewsTheKey) {
    struct Case {
        const char *name;
        std::function<void(ScheduleClimateInputs &)> change;
        bool same;
    };
    const Case cases[] = {
        {"nothing", [](ScheduleClimateInputs &) {}, true},
        {"the number of global schedules", [](ScheduleClimateInputs &i) { i.group.G_Antal = 2; }, false},
        {"a global schedule's flag", [](ScheduleClimateInputs &i) { i.group.clearGShema(1); }, false},
        {"the holiday's last key", [](ScheduleClimateInputs &i) { i.group.setExistShema(2, 3, 2, 100, 5); },
         false},
        {"the weekday's first key", [](ScheduleClimateInputs &i) { i.group.setExistShema(1, -1, 1, 0, 1); },
         false},
        {"a slot's flag", [](ScheduleClimateInputs &i) { i.group.RemoveIndex_(2, 1); }, false},
        {"a new schedule in the last slot",
         [](ScheduleClimateInputs &i) { i.group.setLShema(2, 0, 1, 7, std::make_shared<qel::Shema>()); },
         false},
        // The same schedules, one of them in another slot.
        {"a schedule moved",
         [](ScheduleClimateInputs &i) {
             putInSlot(i.group, 6, nullptr);
             putInSlot(i.group, 5, std::make_shared<qel::Shema>());
         },
         false},
        {"a schedule's name", [](ScheduleClimateInputs &i) { i.group.LShema(1, 1, 1, 1)->Namn = "Light"; },
         false},
        {"a schedule's level", [](ScheduleClimateInputs &i) { i.group.LShema(2, 3, 2, 100)->Mat(1, 1) = 1; },
         false},
        {"the last class of the last level's night hours",
         [](ScheduleClimateInputs &i) { i.climate->TempLevelHours[2][12][100] = 1; }, false},
        {"the last humidity cell", [](ScheduleClimateInputs &i) { i.climate->HumTable[50][100] = 1; }, false},
        {"the last sun table's last item",
         [](ScheduleClimateInputs &i) { i.climate->SunTable[3][2][4][4] = 1; }, false},
        {"the month table's last total",
         [](ScheduleClimateInputs &i) { i.climate->ClimateFileTable[12][101] = 1; }, false},
    };
    KeyFixture f;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScheduleClimateInputs before;
        ScheduleClimateInputs after;
        c.change(after);
        const auto in = [&f](const ScheduleClimateInputs &i) {
            return f.inputs(*f.base, &i.group, i.climate.get());
        };
        qel::RunInputKey key;
        key.take(in(before), f.options);
        EXPECT_TRUE(key.matches(in(before), f.options));
        EXPECT_EQ(key.matches(in(after), f.options), c.same);
        key.take(in(after), f.options);
        EXPECT_TRUE(key.matches(in(after), f.options));
        EXPECT_EQ(key.matches(in(before), f.options), c.same);
    }
}

// What a run writes of the hot-water object is kept after it; a change there ends the mark that the kept
// inputs passed the range check, what the run writes elsewhere does not, and the kept inputs stand for
// the run's inputs afterwards either way.
TEST(RunInputKey, WhatARunWritesOfTheHotWaterEndsTheCheckedMark) {
    struct Case {
        const char *name;
        std::function<void(qel::HotWater_Class &, qel::UmClass &)> write;
        bool checked;
    };
    const Case cases[] = {
        {"nothing", [](qel::HotWater_Class &, qel::UmClass &) {}, true},
        {"a season temperature", [](qel::HotWater_Class &w, qel::UmClass &) { w.SommerTemp += 1; }, false},
        {"the envelope summary", [](qel::HotWater_Class &, qel::UmClass &u) { u.LegacyTotalArea += 1; }, true},
    };
    // A run given other inputs than the kept ones, and one given the kept ones.
    for (const bool held : {false, true})
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (held ? ", inputs kept" : ""));
            KeyFixture f;
            qel::HotWater_Class hotWater;
            const auto in = [&] {
                qel::RunInputs i = f.inputs(*f.base);
                i.HotWaterData = &hotWater;
                return i;
            };
            qel::RunInputKey key;
            if (held) {
                key.keepChecked(in(), f.options, false);
                key.takeAfterRun(in(), f.options);
                key.clear();
            }
            ASSERT_EQ(key.holds(in(), f.options), held);
            key.keepChecked(in(), f.options, held);
            EXPECT_FALSE(key.fromCompletedRun());
            c.write(hotWater, f.um);
            key.takeAfterRun(in(), f.options);
            EXPECT_EQ(key.checked(), c.checked);
            EXPECT_TRUE(key.matches(in(), f.options));
        }
}

} // namespace
