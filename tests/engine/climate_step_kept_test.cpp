// The climate step on a new state through what it gave last time: whatever building, climate, moving
// factors and hot-water object it is given, after whatever it was given before, it leaves bit for bit the
// tables, messages and season temperatures the step leaves when it works them out by itself.
#include "climate/climate_class.h"
#include "climate/climate_file_reader.h"
#include "climate/sveby16_climate.h"
#include "engine/climate_step.h"
#include "hotwater/hot_water_class.h"
#include "platform/binary_io.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

std::unique_ptr<qel::ClimateTables> loadClimate(const std::string &name) {
    auto tables = std::make_unique<qel::ClimateTables>();
    const fs::path clm = fs::read_symlink("/proc/self/exe").parent_path() / "data" / "Climate" / name;
    plat::BinaryReader file = plat::BinaryReader::fromFile(clm);
    qel::readClimateHeader(file);
    int stage = 0;
    qel::readClimateBody(file, *tables, stage);
    fs::path sta = clm;
    sta.replace_extension(".sta");
    qel::ReadStatisticsFile(sta.string(), *tables);
    return tables;
}

template <typename T> bool sameBits(const T &a, const T &b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The first member of the step's state in which two differ, member by member (the bytes between members
// hold nothing); "" when none does.
std::string difference(const qel::ClimateStepState &a, const qel::ClimateStepState &b) {
#define QEL_MEMBER(m)                                                                                        \
    if (!sameBits(a.m, b.m))                                                                                 \
        return #m;
    QEL_MEMBER(ClimateHours)
    QEL_MEMBER(MonthClassHours)
    QEL_MEMBER(ShowDayNr)
    QEL_MEMBER(HeavinessRatio)
    QEL_MEMBER(ClimateMinTempClass)
    QEL_MEMBER(ClimateMaxTempClass)
    QEL_MEMBER(ClimateMinTempDayPart)
    QEL_MEMBER(ClimateMaxTempDayPart)
    QEL_MEMBER(ClimateLowestTemp)
    QEL_MEMBER(ClimateHighestTemp)
    QEL_MEMBER(ClassRangeMin)
    QEL_MEMBER(ClassRangeMax)
    QEL_MEMBER(HourClassMin)
    QEL_MEMBER(HourClassMax)
    QEL_MEMBER(TempClassMin)
    QEL_MEMBER(TempClassMax)
    QEL_MEMBER(ExtremeValues)
    QEL_MEMBER(ClimateHoursTotal)
    QEL_MEMBER(YearHoursFactor)
    QEL_MEMBER(ClimateYearHoursFactor)
    QEL_MEMBER(EffClassShare)
    QEL_MEMBER(Kv_FikPartOfYear)
    QEL_MEMBER(ClimateClassShare)
    QEL_MEMBER(ClimateCumShare)
    QEL_MEMBER(SolSkParA)
    QEL_MEMBER(SolSkParB)
    QEL_MEMBER(ClimateTemp20)
    QEL_MEMBER(ClimateTemp80)
    QEL_MEMBER(TempOfClass)
    QEL_MEMBER(SolarStorageClass)
    QEL_MEMBER(ClimateTempRange.Mid)
    QEL_MEMBER(ClimateTempRange.Low)
    QEL_MEMBER(ClimateTempRange.High)
    QEL_MEMBER(ClimateFileTable)
    QEL_MEMBER(AverageYearFactor)
#undef QEL_MEMBER
    return "";
}

// What one call leaves.
struct Outcome {
    bool ok = false;
    std::unique_ptr<qel::ClimateStepState> s = std::make_unique<qel::ClimateStepState>();
    std::vector<qel::Diagnostic> messages;
    std::optional<std::pair<float, float>> seasons; // the hot-water object's summer and winter
};

std::string difference(const Outcome &a, const Outcome &b) {
    if (a.ok != b.ok)
        return "outcome";
    if (const std::string d = difference(*a.s, *b.s); !d.empty())
        return d;
    if (a.messages != b.messages)
        return "messages";
    if (a.seasons.has_value() != b.seasons.has_value() ||
        (a.seasons &&
         !(sameBits(a.seasons->first, b.seasons->first) && sameBits(a.seasons->second, b.seasons->second))))
        return "season temperatures";
    return "";
}

// The inputs of one call; the hot-water object is made anew for each call from its two temperatures.
struct Inputs {
    qel::Project p;
    std::shared_ptr<const qel::ClimateTables> climate;
    qel::SolLastStorageTable solLast{};
    std::optional<std::pair<float, float>> hotWater; // summer, winter; -999 not given

    // junk: the state holds those bytes everywhere before the call.
    Outcome run(qel::ClimateStepKept *kept, std::optional<unsigned char> junk = std::nullopt) const {
        Outcome out;
        if (junk)
            std::memset(static_cast<void *>(out.s.get()), *junk, sizeof *out.s);
        std::unique_ptr<qel::HotWater_Class> hw;
        if (hotWater) {
            hw = std::make_unique<qel::HotWater_Class>();
            hw->SommerTemp = hotWater->first;
            hw->WinterTemp = hotWater->second;
        }
        qel::DiagnosticSink sink;
        // A message of an earlier step, equal to none of the climate step's.
        sink.report(qel::Diagnostic{qel::Severity::Warning, "earlier", {{0, "before"}}});
        const qel::ClimateStepInputs in{p, *climate, solLast, hw.get()};
        out.ok = kept ? qel::CalcClimateTempFactorsOnNewState(in, *out.s, sink, *kept)
                      : qel::CalcClimateTempFactors(in, *out.s, sink);
        out.messages = sink.messages();
        if (hw)
            out.seasons.emplace(hw->SommerTemp, hw->WinterTemp);
        return out;
    }
};

// A roof and one wall in the Stockholm climate: a heaviness ratio of 0.0133, row 26 of the extremes.
Inputs stockholmBox() {
    Inputs in;
    in.climate = loadClimate("37416 Stockholm.clm");
    in.p.Qe_Roof(0) = 100;
    in.p.Qe_Roof(1) = 0.01f;
    in.p.Qe_Wall(0, 0) = 50;
    in.p.Qe_Wall(0, 1) = 0.02f;
    return in;
}

TEST(ClimateStepKept, EveryInputOfTheStepIsSeenAndTheResultIsTheStepsOwn) {
    Inputs base = stockholmBox();
    const std::shared_ptr<const qel::ClimateTables> stockholm = base.climate;
    base.p.Lv_MaxStoreEffekt = 50000;
    for (int d = 0; d <= 4; ++d)
        base.solLast[1][d] = 0.5f;
    base.hotWater.emplace(-999.0f, -999.0f);

    // A climate like the base one with one cell changed.
    const auto changedClimate = [&](const std::function<void(qel::ClimateTables &)> &change) {
        auto c = std::make_shared<qel::ClimateTables>(*stockholm);
        change(*c);
        return std::shared_ptr<const qel::ClimateTables>(c);
    };
    struct Case {
        const char *name;
        std::function<void(Inputs &)> change;
    };
    const Case cases[] = {
        {"roof heaviness", [](Inputs &in) { in.p.Qe_Roof(1) = 0.05f; }},
        {"very light roof", [](Inputs &in) { in.p.Qe_Roof(1) = 0.5f; }},
        {"roof area", [](Inputs &in) { in.p.Qe_Roof(0) = 120; }},
        {"light roof part", [](Inputs &in) { in.p.Qe_Roof(3) = 30; }},
        {"wall", [](Inputs &in) { in.p.Qe_Wall(2, 0) = 40, in.p.Qe_Wall(2, 1) = 0.1f; }},
        {"window",
         [](Inputs &in) {
             in.p.Qe_Wall(1, 0) = 40, in.p.Qe_Wall(1, 1) = 0.01f;
             in.p.Qe_Window(1, 0) = 20;
         }},
        {"door",
         [](Inputs &in) {
             in.p.Qe_Wall(3, 0) = 40, in.p.Qe_Wall(3, 1) = 0.01f;
             in.p.Qe_PortArea(3) = 20;
         }},
        {"average year", [](Inputs &in) { in.p.AverageYearFlag = 1, in.p.AverageYearValue = 8; }},
        {"special climate", [](Inputs &in) { in.p.SpecialClimateFlag(1) = 1, in.p.SpecialValue(1, 12) = 3; }},
        {"storage class", [](Inputs &in) { in.p.Lv_MaxStoreEffekt = 2e6f; }},
        {"moving factors", [](Inputs &in) { in.solLast[1][2] = 40; }},
        {"hour series",
         [&](Inputs &in) {
             in.climate = changedClimate([](qel::ClimateTables &c) { c.TempLevelHours[1][1][0] += 50; });
         }},
        {"extremes",
         [&](Inputs &in) {
             in.climate = changedClimate([](qel::ClimateTables &c) { c.ClimateTempTable[1][26] += 2; });
         }},
        {"month shares",
         [&](Inputs &in) {
             in.climate = changedClimate([](qel::ClimateTables &c) { c.ClimateFileTable[3][100] += 0.1f; });
         }},
        {"statistics hours",
         [&](Inputs &in) {
             in.climate = changedClimate([](qel::ClimateTables &c) { c.ClimateFileHours[3][0] += 20; });
         }},
        {"no statistics",
         [&](Inputs &in) {
             in.climate = changedClimate([](qel::ClimateTables &c) { c.ClimateFileFlag = 0; });
         }},
        {"summer given", [](Inputs &in) { in.hotWater->first = 15; }},
        {"both given", [](Inputs &in) { in.hotWater.emplace(15.0f, 2.0f); }},
        {"no hot-water object", [](Inputs &in) { in.hotWater.reset(); }},
    };

    qel::ClimateStepKept kept;
    const Outcome baseAlone = base.run(nullptr);
    ASSERT_TRUE(baseAlone.ok);
    ASSERT_EQ(baseAlone.messages.size(), 1u); // the base gives no message of its own
    // The base once to keep it, then each change after the base and the base after each change.
    ASSERT_EQ(difference(base.run(&kept), baseAlone), "");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Inputs changed = base;
        c.change(changed);
        const Outcome alone = changed.run(nullptr);
        // The change matters: a result kept for the base would differ.
        EXPECT_NE(difference(alone, baseAlone), "");
        EXPECT_EQ(difference(changed.run(&kept), alone), "");
        // Again, now from what the change itself gave.
        EXPECT_EQ(difference(changed.run(&kept), alone), "");
        EXPECT_EQ(difference(base.run(&kept), baseAlone), "");
    }
}

// On a state that holds anything, the step leaves what it leaves on a new state, on every path: each
// heaviness band, the corrections, without monthly tables and when it fails.
TEST(ClimateStepKept, WhateverTheStateHeldTheStepLeavesWhatItLeavesOnANewState) {
    Inputs base = stockholmBox();
    base.p.Lv_MaxStoreEffekt = 50000;
    base.hotWater.emplace(-999.0f, -999.0f);
    auto noStatistics = std::make_shared<qel::ClimateTables>(*base.climate);
    noStatistics->ClimateFileFlag = 0;
    struct Case {
        const char *name;
        std::function<void(Inputs &)> change;
    };
    const Case cases[] = {
        {"stretched", [](Inputs &) {}},
        {"lightest band", [](Inputs &in) { in.p.Qe_Roof(1) = 0.1f; }},
        {"very light", [](Inputs &in) { in.p.Qe_Roof(1) = 0.5f; }},
        {"very heavy", [](Inputs &in) { in.p.Qe_Roof(1) = 0.001f, in.p.Qe_Wall(0, 1) = 0.001f; }},
        {"average year", [](Inputs &in) { in.p.AverageYearFlag = 1, in.p.AverageYearValue = 8; }},
        {"special climate", [](Inputs &in) { in.p.SpecialClimateFlag(1) = 1, in.p.SpecialValue(1, 12) = 3; }},
        {"large store", [](Inputs &in) { in.p.Lv_MaxStoreEffekt = 2e6f; }},
        {"no statistics", [&](Inputs &in) { in.climate = noStatistics; }},
        {"no envelope", [](Inputs &in) { in.p.Qe_Roof(0) = 0, in.p.Qe_Wall(0, 0) = 0; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Inputs in = base;
        c.change(in);
        const Outcome alone = in.run(nullptr);
        for (const unsigned char junk : {0x00, 0x41, 0xFF}) {
            SCOPED_TRACE(static_cast<int>(junk));
            qel::ClimateStepKept kept;
            EXPECT_EQ(difference(in.run(&kept, junk), alone), "");
            // Taken from what was kept, onto junk again.
            if (alone.ok) {
                EXPECT_EQ(difference(in.run(&kept, junk), alone), "");
            }
        }
    }
}

// The season temperatures a hot-water object has are the user's: a result kept from a call with other
// given temperatures leaves them as they are, and fills only those it lacks.
TEST(ClimateStepKept, AKeptResultKeepsTheHotWaterSeasonsTheObjectHas) {
    Inputs in = stockholmBox();
    in.hotWater.emplace(15.0f, 2.0f);
    qel::ClimateStepKept kept;
    ASSERT_TRUE(in.run(&kept).ok);
    const struct { float summer, winter; } cases[] = {{16, 3}, {-999, 4}, {17, -999}};
    for (const auto &c : cases) {
        in.hotWater.emplace(c.summer, c.winter);
        const Outcome alone = in.run(nullptr);
        ASSERT_TRUE(alone.seasons.has_value());
        if (c.summer != -999) {
            EXPECT_EQ(alone.seasons->first, c.summer);
        }
        EXPECT_EQ(difference(in.run(&kept), alone), "") << c.summer << " " << c.winter;
    }
}

// A failing step keeps nothing: the next call works its result out, and the messages of the failure are
// those of the step by itself.
TEST(ClimateStepKept, AFailedStepIsToldAsTheStepTellsItAndKeepsNothing) {
    Inputs bad;
    bad.climate = loadClimate("37416 Stockholm.clm");
    // No envelope at all: the heaviness ratio divides 0 by 0.
    const Outcome alone = bad.run(nullptr);
    ASSERT_FALSE(alone.ok);
    qel::ClimateStepKept kept;
    EXPECT_EQ(difference(bad.run(&kept), alone), "");
    EXPECT_FALSE(kept.kept);

    Inputs good = bad;
    good.p.Qe_Roof(0) = 100;
    good.p.Qe_Roof(1) = 0.01f;
    const Outcome goodAlone = good.run(nullptr);
    ASSERT_TRUE(goodAlone.ok);
    EXPECT_EQ(difference(good.run(&kept), goodAlone), "");
    EXPECT_EQ(difference(bad.run(&kept), alone), "");
}

} // namespace
