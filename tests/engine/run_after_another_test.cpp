// A run started afresh on a state another project's run has used gives, bit for bit, what the same run
// gives on a new state: every stored result of the run and of its months, and the class tables the
// result windows read after the run. The state keeps some of its tables from run to run and only
// empties them, so a cell left unemptied shows here as a difference.
#include "component_ranges.h"
#include "project_variations.h"

#include "engine/engine_state.h"
#include "engine/system_temps_record.h"
#include "engine/temp_course.h"
#include "heatsupply/heat_run.h"
#include "hotwater/hot_water_class.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using qel::ComponentId;
using qel::UnitKey;

std::string bitsOf(float v) {
    std::uint32_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", u);
    return buf;
}

void addUnit(qel::FysikalClass *f, const std::string &name, std::map<std::string, std::string> &out) {
    if (f == nullptr)
        return;
    std::string values;
    for (int i = 0; i <= 2; ++i)
        values += " " + bitsOf(f->Ene(i)) + " " + bitsOf(f->Eff(i)) + " " + bitsOf(f->Maxeff(i)) + " " +
                  bitsOf(f->KostEne(i)) + " " + bitsOf(f->KostEff(i));
    out[name] = values;
}

void addSet(qel::ResultatClass &r, const std::string &prefix, std::map<std::string, std::string> &out) {
    for (std::size_t n = 0; n < qel::kComponentCount; ++n) {
        const auto id = static_cast<ComponentId>(n);
        const std::string name = prefix + " " + std::string(qel::unitName(id));
        if (qel::isSingleComponent(id)) {
            addUnit(r.stored(UnitKey{id, 0, 0}), name, out);
            continue;
        }
        int last1 = 0;
        int last2 = 0;
        qeltest::componentIndexRanges(id, last1, last2);
        for (int i = 0; i <= last1; ++i)
            for (int k = 0; k <= last2; ++k)
                addUnit(r.stored(UnitKey{id, static_cast<std::int16_t>(i), static_cast<std::int16_t>(k)}),
                        name + "[" + std::to_string(i) + "," + std::to_string(k) + "]", out);
    }
}

std::map<std::string, std::string> resultsOf(qeltest::ProjectRun &run) {
    std::map<std::string, std::string> lines;
    addSet(run.store.Resultat(), "run", lines);
    for (int d = 0; d <= 2; ++d)
        for (int m = 0; m <= 12; ++m) {
            const std::string set = "month " + std::to_string(d) + "," + std::to_string(m);
            if (const qel::ResultatRef &month = run.store.ResultatByMonthSlot(d, m))
                addSet(*month, set, lines);
            else
                lines[set] = "absent";
        }
    return lines;
}

// The lines of want that got lacks or holds otherwise, the first ten of them reported; how many.
int reportDifferences(const std::map<std::string, std::string> &want,
                      const std::map<std::string, std::string> &got, const char *wantName,
                      const char *gotName) {
    int differences = 0;
    for (const auto &[key, values] : want) {
        const auto it = got.find(key);
        if ((it == got.end() || it->second != values) && ++differences <= 10)
            ADD_FAILURE() << key << "\n  " << wantName << values << "\n  " << gotName
                          << (it == got.end() ? "(none)" : it->second);
    }
    return differences;
}

// The first byte at which two copies of a table differ, or -1.
template <typename T> long firstDifference(const T &a, const T &b) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto *x = reinterpret_cast<const unsigned char *>(&a);
    const auto *y = reinterpret_cast<const unsigned char *>(&b);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        if (x[i] != y[i])
            return static_cast<long>(i);
    return -1;
}

// The first of the result store's views in which two states differ, or "" when they hold the same.
std::string viewDifference(const qel::StandardRunState &a, const qel::StandardRunState &b) {
    const qel::RunTableInputs &x = *a.resultTables;
    const qel::RunTableInputs &y = *b.resultTables;
    const std::pair<const char *, long> tables[] = {
        {"USERDAY_I", firstDifference(x.USERDAY_I, y.USERDAY_I)},
        {"MonthClassHours", firstDifference(x.MonthClassHours, y.MonthClassHours)},
        {"TempClassEnergy", firstDifference(x.TempClassEnergy, y.TempClassEnergy)},
        {"ClassHourScale", firstDifference(x.ClassHourScale, y.ClassHourScale)},
        {"ClimateHourScale", firstDifference(x.ClimateHourScale, y.ClimateHourScale)},
        {"TempClassMin", firstDifference(x.TempClassMin, y.TempClassMin)},
        {"TempClassMax", firstDifference(x.TempClassMax, y.TempClassMax)},
        {"HourClassMin", firstDifference(x.HourClassMin, y.HourClassMin)},
        {"TempOfClass", firstDifference(x.TempOfClass, y.TempOfClass)},
        {"ClimateMinTempDayPart", firstDifference(x.ClimateMinTempDayPart, y.ClimateMinTempDayPart)},
        {"ClimateMinTempClass", firstDifference(x.ClimateMinTempClass, y.ClimateMinTempClass)},
        {"ClimateMaxTempDayPart", firstDifference(x.ClimateMaxTempDayPart, y.ClimateMaxTempDayPart)},
        {"ClimateMaxTempClass", firstDifference(x.ClimateMaxTempClass, y.ClimateMaxTempClass)},
        {"Kv_FikPartOfYear", firstDifference(x.Kv_FikPartOfYear, y.Kv_FikPartOfYear)},
        {"SolarLoadByTempClass", firstDifference(x.SolarLoadByTempClass, y.SolarLoadByTempClass)},
        {"TempClassModeInt", firstDifference(x.TempClassModeInt, y.TempClassModeInt)},
        {"HotWaterHeatByClass", firstDifference(x.HotWaterHeatByClass, y.HotWaterHeatByClass)},
        {"DayNightExchangeShare", firstDifference(x.DayNightExchangeShare, y.DayNightExchangeShare)},
        {"TempClassPartEnergy", firstDifference(x.TempClassPartEnergy, y.TempClassPartEnergy)},
        {"AirFlowByClass", firstDifference(x.AirFlowByClass, y.AirFlowByClass)},
        {"SupplyAirByTempClass", firstDifference(x.SupplyAirByTempClass, y.SupplyAirByTempClass)},
        {"CavTableSingle", firstDifference(x.CavTableSingle, y.CavTableSingle)},
        {"CavTableLong", x.CavTableLong == y.CavTableLong ? -1L : 0L},
        // The other views value by value: the bytes between their members hold nothing.
        {"ClimateFileHours",
         firstDifference(a.climateHours->ClimateFileHours, b.climateHours->ClimateFileHours)},
        {"ClimateFileTable",
         firstDifference(a.climateHours->ClimateFileTable, b.climateHours->ClimateFileTable)},
        {"MonthRunMode", firstDifference(a.periods->MonthRunMode, b.periods->MonthRunMode)},
        {"MonthRunFactor", firstDifference(a.periods->MonthRunFactor, b.periods->MonthRunFactor)},
        {"MonthRunDays", firstDifference(a.periods->MonthRunDays, b.periods->MonthRunDays)},
        {"hot-water Menu", firstDifference(a.hotWater->Menu, b.hotWater->Menu)},
        {"HotWaterClassTable",
         firstDifference(a.hotWater->HotWaterClassTable, b.hotWater->HotWaterClassTable)},
        {"QVV.Eff", firstDifference(a.hotWater->QVV.Eff, b.hotWater->QVV.Eff)},
        {"QVV.Ene", firstDifference(a.hotWater->QVV.Ene, b.hotWater->QVV.Ene)},
        {"HotWaterFord", firstDifference(a.hotWater->HotWaterFord, b.hotWater->HotWaterFord)},
        {"HotWaterDistOption",
         firstDifference(a.hotWater->HotWaterDistOption, b.hotWater->HotWaterDistOption)},
        {"HotWaterMonthFactor",
         firstDifference(a.hotWater->HotWaterMonthFactor, b.hotWater->HotWaterMonthFactor)},
    };
    for (const auto &[name, at] : tables)
        if (at != -1)
            return std::string(name) + " at byte " + std::to_string(at);
    return "";
}

// The first of the day-type tables in which two states differ, or "". The comparison table and the kept
// curves are left out: they hold the run before by design.
std::string dayTableDifference(const qel::DayTypeTableState &x, const qel::DayTypeTableState &y) {
    const std::pair<const char *, long> tables[] = {
        {"FanHeatShare", firstDifference(x.FanHeatShare, y.FanHeatShare)},
        {"TempClassEnergy", firstDifference(x.TempClassEnergy, y.TempClassEnergy)},
        {"HalfYearUpperClass", firstDifference(x.HalfYearUpperClass, y.HalfYearUpperClass)},
        {"HalfYearLowerClass", firstDifference(x.HalfYearLowerClass, y.HalfYearLowerClass)},
        {"PeriodHours", firstDifference(x.PeriodHours, y.PeriodHours)},
        {"PeriodIndoorTemp", firstDifference(x.PeriodIndoorTemp, y.PeriodIndoorTemp)},
        {"CoolingElectricityShare", firstDifference(x.CoolingElectricityShare, y.CoolingElectricityShare)},
        {"AverageFlowData", firstDifference(x.AverageFlowData, y.AverageFlowData)},
        {"CalculatedAirFlow", firstDifference(x.design.CalculatedAirFlow, y.design.CalculatedAirFlow)},
        {"Qe_SupplyAirFlow_Max",
         firstDifference(x.design.Qe_SupplyAirFlow_Max, y.design.Qe_SupplyAirFlow_Max)},
        {"Qe_SupplyAirFlow_Dim",
         firstDifference(x.design.Qe_SupplyAirFlow_Dim, y.design.Qe_SupplyAirFlow_Dim)},
        {"Bl_UserFlowSel", firstDifference(x.design.Bl_UserFlowSel, y.design.Bl_UserFlowSel)},
        {"Qe_FreqContr", firstDifference(x.design.Qe_FreqContr, y.design.Qe_FreqContr)},
        {"WeekdayComplianceFlows", firstDifference(x.WeekdayComplianceFlows, y.WeekdayComplianceFlows)},
        {"DayTypeHeatTables", firstDifference(x.DayTypeHeatTables, y.DayTypeHeatTables)},
        {"DayTypeHeatTablesV", firstDifference(x.DayTypeHeatTablesV, y.DayTypeHeatTablesV)},
        {"PowerByUseDayTypes", firstDifference(x.PowerByUseDayTypes, y.PowerByUseDayTypes)},
        {"HeatTablesWritten", firstDifference(x.HeatTablesWritten, y.HeatTablesWritten)},
    };
    for (const auto &[name, at] : tables)
        if (at != -1)
            return std::string(name) + " at byte " + std::to_string(at);
    return "";
}

// The first of the flow calculation's class results in which two states differ, or "".
std::string classResultDifference(const qel::FlowClassResultState &x, const qel::FlowClassResultState &y) {
    const std::pair<const char *, long> tables[] = {
        {"TempClassHeat1", firstDifference(x.TempClassHeat1, y.TempClassHeat1)},
        {"TempClassHeat2", firstDifference(x.TempClassHeat2, y.TempClassHeat2)},
        {"TempClassHeat3", firstDifference(x.TempClassHeat3, y.TempClassHeat3)},
        {"SupplyTempStore", firstDifference(x.SupplyTempStore, y.SupplyTempStore)},
        {"SolarCellsPresent", firstDifference(x.SolarCellsPresent, y.SolarCellsPresent)},
    };
    for (const auto &[name, at] : tables)
        if (at != -1)
            return std::string(name) + " at byte " + std::to_string(at);
    return "";
}

TEST(RunAfterAnother, ARunStartedAfreshAfterAnotherProjectGivesWhatItGivesOnANewState) {
    const auto &kinds = qeltest::defaultKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const qel::DefaultProjectKind kind = kinds[i];
        const qel::DefaultProjectKind before = kinds[(i + 1) % kinds.size()];
        SCOPED_TRACE(std::string(qeltest::kindName(kind)) + " after " + qeltest::kindName(before));

        qeltest::ProjectRun fresh(kind);
        ASSERT_NE(fresh.run().status, qel::RunStatus::Failed);

        qeltest::ProjectRun other(before);
        ASSERT_NE(other.run().status, qel::RunStatus::Failed);
        qeltest::ProjectRun after(kind);
        std::swap(after.state, other.state);
        ASSERT_NE(after.run().status, qel::RunStatus::Failed);

        const auto want = resultsOf(fresh);
        const auto got = resultsOf(after);
        reportDifferences(want, got, "new state:  ", "used state: ");
        EXPECT_EQ(got.size(), want.size());

        const qel::EngineState &a = *fresh.state;
        const qel::EngineState &b = *after.state;
        EXPECT_EQ(firstDifference(a.systemTemps, b.systemTemps), -1);
        EXPECT_EQ(firstDifference(a.patternPhases.PatternPhaseTable, b.patternPhases.PatternPhaseTable), -1);
        EXPECT_EQ(firstDifference(a.patternPhases.PatternPhaseSign, b.patternPhases.PatternPhaseSign), -1);
        EXPECT_EQ(firstDifference(a.roomTemps.ReturnTemp_Room, b.roomTemps.ReturnTemp_Room), -1);
        EXPECT_EQ(firstDifference(a.roomTemps.Lv_BalansTemp, b.roomTemps.Lv_BalansTemp), -1);
        EXPECT_EQ(firstDifference(a.roomTemps.IndoorTempFreq, b.roomTemps.IndoorTempFreq), -1);
        EXPECT_EQ(firstDifference(a.heatBalance.TempClassPartEnergy, b.heatBalance.TempClassPartEnergy), -1);
        EXPECT_EQ(firstDifference(a.gains.SolarLoadByTempClass, b.gains.SolarLoadByTempClass), -1);
        EXPECT_EQ(firstDifference(a.gains.loads.Lv_Load, b.gains.loads.Lv_Load), -1);
        EXPECT_EQ(firstDifference(a.hotWaterGain, b.hotWaterGain), -1);
        EXPECT_EQ(firstDifference(a.solar.SolarByDirection, b.solar.SolarByDirection), -1);
        EXPECT_EQ(firstDifference(a.solar.SolarLoad, b.solar.SolarLoad), -1);
        EXPECT_EQ(firstDifference(a.monthFactors, b.monthFactors), -1);
        ASSERT_TRUE(a.dayTables.PowerByUse && b.dayTables.PowerByUse);
        EXPECT_EQ(firstDifference(*a.dayTables.PowerByUse, *b.dayTables.PowerByUse), -1);
        ASSERT_TRUE(a.wiring.UnitBookedEnergy && b.wiring.UnitBookedEnergy);
        EXPECT_EQ(firstDifference(*a.wiring.UnitBookedEnergy, *b.wiring.UnitBookedEnergy), -1);
        EXPECT_EQ(firstDifference(a.classResults.SupplyTempStore, b.classResults.SupplyTempStore), -1);
        EXPECT_EQ(viewDifference(a.wiring, b.wiring), "");
        EXPECT_EQ(dayTableDifference(a.dayTables, b.dayTables), "");
        EXPECT_EQ(classResultDifference(a.classResults, b.classResults), "");
    }
}

// The first cell of the class balance parts' rows 1..20 outside the classes the state holds as written
// that is not 0 in every bit, or "".
std::string partOutsideWritten(const qel::EngineState &s) {
    const qel::ClassSpan span = s.heatBalanceWritten;
    for (int p = 0; p <= 2; ++p)
        for (int j = 1; j <= 20; ++j)
            for (int t = -100; t <= 101; ++t)
                if ((span.empty() || t < span.first || t > span.last) &&
                    bitsOf(s.heatBalance.TempClassPartEnergy(p, j, t)) != "00000000")
                    return std::to_string(p) + "," + std::to_string(j) + "," + std::to_string(t) + " holds " +
                           bitsOf(s.heatBalance.TempClassPartEnergy(p, j, t));
    return "";
}

TEST(RunAfterAnother, TheBalancePartsAreEmptiedOnlyWhereTheyWereWrittenAndNothingIsLeftOfThem) {
    // After every flow calculation and at the end of the run nothing lies outside the classes recorded;
    // inside them a run's set-up empties whatever is there: made NaN, the next project's run on the same
    // state still gives what it gives on a new one.
    const auto &kinds = qeltest::defaultKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const qel::DefaultProjectKind before = kinds[i];
        const qel::DefaultProjectKind kind = kinds[(i + 1) % kinds.size()];
        SCOPED_TRACE(std::string(qeltest::kindName(kind)) + " after " + qeltest::kindName(before));
        qel::RunSteps steps = *qeltest::wiredSteps();
        const qel::RunStep flow = steps.Df_MainFlowCalc;
        int flowCalls = 0;
        steps.Df_MainFlowCalc = [&](qel::RunContext &ctx) {
            flow(ctx);
            ++flowCalls;
            EXPECT_EQ(partOutsideWritten(ctx.state), "") << "after flow calculation " << flowCalls;
        };

        qeltest::ProjectRun other(before, &steps);
        ASSERT_NE(other.run().status, qel::RunStatus::Failed);
        EXPECT_GT(flowCalls, 0);
        qel::EngineState &used = *other.state;
        EXPECT_EQ(partOutsideWritten(used), "");
        const qel::ClassSpan span = used.heatBalanceWritten;
        ASSERT_FALSE(span.empty());
        for (int p = 0; p <= 2; ++p)
            for (int j = 1; j <= 20; ++j)
                for (int t = span.first; t <= span.last; ++t)
                    used.heatBalance.TempClassPartEnergy(p, j, t) = std::numeric_limits<float>::quiet_NaN();

        qeltest::ProjectRun fresh(kind);
        ASSERT_NE(fresh.run().status, qel::RunStatus::Failed);
        qeltest::ProjectRun after(kind, &steps);
        std::swap(after.state, other.state);
        ASSERT_NE(after.run().status, qel::RunStatus::Failed);
        EXPECT_EQ(partOutsideWritten(*after.state), "");
        EXPECT_TRUE(resultsOf(after) == resultsOf(fresh));
        EXPECT_EQ(firstDifference(after.state->heatBalance.TempClassPartEnergy,
                                  fresh.state->heatBalance.TempClassPartEnergy),
                  -1);
        EXPECT_EQ(viewDifference(after.state->wiring, fresh.state->wiring), "");
    }
}

// The first class of the views' variable export columns outside the classes the state holds as written
// that is not 0 in every bit, or "".
std::string exportOutsideWritten(const qel::StandardRunState &w) {
    const qel::ClassSpan span = w.cavClassesWritten;
    for (int c = -100; c <= 100; ++c)
        for (int col = 0; col <= 39; ++col)
            if ((span.empty() || c < span.first || c > span.last) &&
                bitsOf(w.resultTables->CavTableSingle.at(c).at(col)) != "00000000")
                return std::to_string(c) + "," + std::to_string(col) + " holds " +
                       bitsOf(w.resultTables->CavTableSingle.at(c).at(col));
    return "";
}

TEST(RunAfterAnother, TheExportColumnsAreEmptiedOnlyWhereTheyWereWrittenAndNothingIsLeftOfThem) {
    // After each step that writes them nothing lies outside the classes recorded; inside them a fresh
    // start empties whatever is there: made NaN, the next project's run on the same state still leaves
    // what it leaves on a new one.
    const auto &kinds = qeltest::defaultKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const qel::DefaultProjectKind before = kinds[i];
        const qel::DefaultProjectKind kind = kinds[(i + 1) % kinds.size()];
        SCOPED_TRACE(std::string(qeltest::kindName(kind)) + " after " + qeltest::kindName(before));
        qel::RunSteps steps = *qeltest::wiredSteps();
        int checks = 0;
        const auto checked = [&checks](qel::RunStep &step, const char *name) {
            step = [original = step, name, &checks](qel::RunContext &ctx) {
                original(ctx);
                ++checks;
                EXPECT_EQ(exportOutsideWritten(ctx.state.wiring), "") << "after " << name;
            };
        };
        checked(steps.SplitPersonSolarParts, "the gain split");
        checked(steps.ActivCool, "active cooling");
        checked(steps.Df_MainFlowCalc, "the flow calculation");

        qeltest::ProjectRun other(before, &steps);
        ASSERT_NE(other.run().status, qel::RunStatus::Failed);
        EXPECT_GE(checks, 3);
        qel::StandardRunState &used = other.state->wiring;
        EXPECT_EQ(exportOutsideWritten(used), "");
        const qel::ClassSpan span = used.cavClassesWritten;
        ASSERT_FALSE(span.empty());
        for (int c = span.first; c <= span.last; ++c)
            used.resultTables->CavTableSingle.at(c).fill(std::numeric_limits<float>::quiet_NaN());

        qeltest::ProjectRun fresh(kind);
        ASSERT_NE(fresh.run().status, qel::RunStatus::Failed);
        qeltest::ProjectRun after(kind, &steps);
        std::swap(after.state, other.state);
        ASSERT_NE(after.run().status, qel::RunStatus::Failed);
        EXPECT_EQ(exportOutsideWritten(after.state->wiring), "");
        EXPECT_EQ(viewDifference(after.state->wiring, fresh.state->wiring), "");
        EXPECT_TRUE(resultsOf(after) == resultsOf(fresh));
    }
}

TEST(RunAfterAnother, ADayTypeTheRunDoesNotCalculateHasTheSolarLoadsOfANewStateInTheViews) {
    // The office without the split calculates only the weekday: the holiday's solar loads by class in the
    // views must not be what another run left there.
    qel::Project weekdayOnly = qeltest::cachedDefaultProject(qel::DefaultProjectKind::Office);
    weekdayOnly.UserWeekdayHolidaySplit = weekdayOnly.AirWeekdayHolidaySplit =
        weekdayOnly.HotWaterWeekdayHolidaySplit = 0;
    weekdayOnly.WeekdayHolidaySplit = 0;
    qeltest::ProjectRun fresh(weekdayOnly, qel::DefaultProjectKind::Office);
    ASSERT_NE(fresh.run().status, qel::RunStatus::Failed);
    const auto &freshSolar = fresh.state->wiring.resultTables->SolarLoadByTempClass;
    const std::remove_cvref_t<decltype(freshSolar.at(2))> empty{};
    ASSERT_EQ(firstDifference(freshSolar.at(2), empty), -1) << "no holiday calculated";

    // The office's views with a holiday written: made NaN, as what writes them says.
    auto other = std::make_unique<qeltest::ProjectRun>(qel::DefaultProjectKind::Office);
    ASSERT_NE(other->run().status, qel::RunStatus::Failed);
    qel::StandardRunState &used = other->state->wiring;
    auto &holiday = used.resultTables->SolarLoadByTempClass.at(2);
    for (int k = 0; k <= 4; ++k)
        for (int j = 1; j <= 2; ++j)
            holiday.at(k).at(j).fill(std::numeric_limits<float>::quiet_NaN());
    used.solarRowsHeld[2] = true;
    qeltest::ProjectRun after(weekdayOnly, qel::DefaultProjectKind::Office);
    std::swap(after.state, other->state);
    ASSERT_NE(after.run().status, qel::RunStatus::Failed);
    EXPECT_EQ(viewDifference(after.state->wiring, fresh.state->wiring), "");
    EXPECT_TRUE(resultsOf(after) == resultsOf(fresh));
}

// The office with its loads spread over three room types (60, 30 and 10 % of the floor), each a
// multiple of the first's, and what the room types after them hold in the project.
qel::Project officeOfRoomTypes(float count, float beyond) {
    qel::Project p = qeltest::cachedDefaultProject(qel::DefaultProjectKind::Office);
    p.Ll_Max_rumstyper = count;
    p.Lv_diff_area(1) = 60;
    p.Lv_diff_area(2) = 30;
    p.Lv_diff_area(3) = 10;
    for (int d = 1; d <= 2; ++d)
        for (int dp = 1; dp <= 2; ++dp)
            for (int s = 1; s <= 2; ++s) {
                for (int k = -2; k <= 5; ++k)
                    for (int r = 2; r <= 100; ++r)
                        p.Lv_Load(d, k, dp, s, r) = r <= 3 ? p.Lv_Load(d, k, dp, s, 1) * r : beyond;
                for (int k = 1; k <= 3; ++k)
                    for (int r = 2; r <= 100; ++r) {
                        p.Lv_SamEne(d, k, dp, s, r) = r <= 3 ? p.Lv_SamEne(d, k, dp, s, 1) : beyond;
                        p.Lv_SamEff(d, k, dp, s, r) = r <= 3 ? p.Lv_SamEff(d, k, dp, s, 1) : beyond;
                    }
            }
    return p;
}

TEST(RunAfterAnother, TheRunReadsTheLoadsOfItsRoomTypesOnlyAndLeavesNoneOfAnotherRunsRoomTypes) {
    // What the project holds after its room types never reaches a figure: NaN there gives what 0 gives.
    qeltest::ProjectRun zeros(officeOfRoomTypes(3, 0), qel::DefaultProjectKind::Office);
    ASSERT_NE(zeros.run().status, qel::RunStatus::Failed);
    qeltest::ProjectRun nans(officeOfRoomTypes(3, std::numeric_limits<float>::quiet_NaN()),
                             qel::DefaultProjectKind::Office);
    ASSERT_NE(nans.run().status, qel::RunStatus::Failed);
    EXPECT_TRUE(resultsOf(nans) == resultsOf(zeros));
    // Room types 2 and 3 count (a counted room type holding NaN would show).
    qeltest::ProjectRun one(officeOfRoomTypes(1, 0), qel::DefaultProjectKind::Office);
    ASSERT_NE(one.run().status, qel::RunStatus::Failed);
    EXPECT_FALSE(resultsOf(one) == resultsOf(zeros));

    // One room type on the state of three: the run's loads and figures are those of a new state.
    std::swap(one.state, zeros.state);
    ASSERT_NE(one.run().status, qel::RunStatus::Failed);
    qeltest::ProjectRun fresh(officeOfRoomTypes(1, 0), qel::DefaultProjectKind::Office);
    ASSERT_NE(fresh.run().status, qel::RunStatus::Failed);
    EXPECT_EQ(firstDifference(one.state->gains, fresh.state->gains), -1);
    EXPECT_TRUE(resultsOf(one) == resultsOf(fresh));
}

TEST(RunAfterAnother, TheClimateTablesHoldTheKeptClimateStepButForWhatActiveCoolingSets) {
    // After a run nothing but active cooling has changed the climate step's tables from the kept result,
    // so that the next run of the same inputs puts back only that: its tables and figures are those of a
    // run on a new state.
    // A refining run in between works the step out again on the tables: the result goes aside first, and
    // the tables hold it again.
    for (const qel::DefaultProjectKind kind : qeltest::defaultKinds()) {
        SCOPED_TRACE(qeltest::kindName(kind));
        qeltest::ProjectRun fresh(kind);
        ASSERT_NE(fresh.run().status, qel::RunStatus::Failed);
        // The step's own result: the tables of a run on a new state with what active cooling set put back.
        auto own = std::make_unique<qel::ClimateStepState>(fresh.state->climate);
        ASSERT_TRUE(fresh.state->climateKept && fresh.state->climateKept->kept);
        qel::RestoreActiveCoolingFields(*own, *fresh.state->climateKept);

        qeltest::ProjectRun again(kind);
        for (const bool refined : {false, false, true, false}) {
            SCOPED_TRACE(refined ? "refined" : "started afresh");
            if (!refined)
                again.state->driver.LastRunInputs.clear();
            ASSERT_NE(again.run().status, qel::RunStatus::Failed);
            const qel::EngineState &s = *again.state;
            ASSERT_TRUE(s.climateKept && s.climateKept->kept);
            if (!refined) {
                EXPECT_TRUE(s.climateHoldsKept);
                EXPECT_EQ(firstDifference(s.climate, fresh.state->climate), -1);
            }
            if (s.climateHoldsKept) {
                auto held = std::make_unique<qel::ClimateStepState>(s.climate);
                qel::RestoreActiveCoolingFields(*held, *s.climateKept);
                EXPECT_EQ(firstDifference(*held, *own), -1);
            }
            if (s.climateKept->resultCopied) {
                EXPECT_EQ(firstDifference(s.climateKept->result, *own), -1);
            }
        }
        // After the refining run the result is aside as well.
        EXPECT_TRUE(again.state->climateKept->resultCopied);
        EXPECT_TRUE(resultsOf(again) == resultsOf(fresh));
    }
}

TEST(RunAfterAnother, TheScheduleAveragesAnotherRunStoredAreNotLeftInTheGains) {
    // The office with a lighting schedule for its room type stores its averages; the office as it is
    // stores none.
    qeltest::ProjectRun other(qel::DefaultProjectKind::Office);
    const std::shared_ptr<qel::ShemaGrupp> own = other.schedules->tilldela_NyShemagrupp();
    qel::Shema lighting; // 10 W/m² until 8:00, then 20
    lighting.Ntal = 1;
    lighting.Mat(0, 0) = 0;
    lighting.Mat(0, 1) = 10;
    lighting.Mat(1, 0) = 480;
    lighting.Mat(1, 1) = 20;
    lighting.Mat(2, 0) = 1440;
    lighting.Mat(2, 1) = 20;
    own->Tilldela_PShema(1, 1, 1, 1, lighting);
    other.schedules = own;
    ASSERT_NE(other.run().status, qel::RunStatus::Failed);
    ASSERT_FALSE(qel::StoredScheduleAverages(other.state->gains).empty());
    qeltest::ProjectRun fresh(qel::DefaultProjectKind::Office);
    ASSERT_NE(fresh.run().status, qel::RunStatus::Failed);
    EXPECT_TRUE(qel::StoredScheduleAverages(fresh.state->gains).empty());
    qeltest::ProjectRun after(qel::DefaultProjectKind::Office);
    std::swap(after.state, other.state);
    ASSERT_NE(after.run().status, qel::RunStatus::Failed);
    EXPECT_TRUE(qel::StoredScheduleAverages(after.state->gains).empty());
    EXPECT_EQ(firstDifference(after.state->gains, fresh.state->gains), -1);
    EXPECT_TRUE(resultsOf(after) == resultsOf(fresh));
}

TEST(RunAfterAnother, ARunThatStopsBeforeItsResultStepsLeavesTheViewsOfANewState) {
    // The views the result windows read after a run: another project's run filled them; the next run
    // starts afresh and fails at the start of its first pass, before any result step refreshed them.
    qel::RunSteps failing = *qeltest::wiredSteps();
    failing.BeginPass = [](qel::RunContext &) { throw vb::Overflow(); };
    qeltest::ProjectRun other(qel::DefaultProjectKind::Office);
    ASSERT_NE(other.run().status, qel::RunStatus::Failed);
    const auto fresh = std::make_unique<qel::EngineState>();
    ASSERT_NE(viewDifference(other.state->wiring, fresh->wiring), "");

    qeltest::ProjectRun after(qel::DefaultProjectKind::Dwelling, &failing);
    std::swap(after.state, other.state);
    const qel::RunOutcome outcome = after.run();
    ASSERT_EQ(outcome.status, qel::RunStatus::Failed);
    EXPECT_EQ(viewDifference(after.state->wiring, fresh->wiring), "");
    // No climate step ran: its tables and the season limits told are a new state's.
    const qel::ClimateStepState &climate = after.state->climate;
    EXPECT_EQ(firstDifference(climate.TempOfClass, fresh->climate.TempOfClass), -1);
    EXPECT_EQ(firstDifference(climate.MonthClassHours, fresh->climate.MonthClassHours), -1);
    EXPECT_EQ(firstDifference(climate.ClimateFileTable, fresh->climate.ClimateFileTable), -1);
    EXPECT_EQ(firstDifference(climate.TempClassMin, fresh->climate.TempClassMin), -1);
    EXPECT_EQ(firstDifference(climate.TempClassMax, fresh->climate.TempClassMax), -1);
    EXPECT_EQ(firstDifference(climate.ClimateHours, fresh->climate.ClimateHours), -1);
    qeltest::ProjectRun alone(qel::DefaultProjectKind::Dwelling, &failing);
    const qel::RunOutcome aloneOutcome = alone.run();
    EXPECT_EQ(outcome.SolSkParA, aloneOutcome.SolSkParA);
    EXPECT_EQ(outcome.SolSkParB, aloneOutcome.SolSkParB);
    EXPECT_EQ(firstDifference(after.state->hotWaterGain, fresh->hotWaterGain), -1);
    EXPECT_EQ(firstDifference(after.state->solar.SolarByDirection, fresh->solar.SolarByDirection), -1);
    EXPECT_EQ(firstDifference(after.state->solar.SolarLoad, fresh->solar.SolarLoad), -1);
    EXPECT_EQ(after.state->solar.BuildingAngle, fresh->solar.BuildingAngle);
    EXPECT_EQ(firstDifference(after.state->monthFactors, fresh->monthFactors), -1);
    // No flow set-up ran: the windows' class balance parts are a new state's, not the office's.
    EXPECT_EQ(
        firstDifference(after.state->heatBalance.TempClassPartEnergy, fresh->heatBalance.TempClassPartEnergy),
        -1);
    EXPECT_EQ(firstDifference(after.state->heatBalance.envelope, fresh->heatBalance.envelope), -1);
    EXPECT_EQ(firstDifference(after.state->gains.SolarLoadByTempClass, fresh->gains.SolarLoadByTempClass),
              -1);
}

TEST(RunAfterAnother, ARunThatStopsAtItsStartLeavesTheGainsOfANewState) {
    // The start of the run fails before it took the loads from the project: the office's loads must not
    // be left behind.
    qel::RunSteps failing = *qeltest::wiredSteps();
    failing.CheckShema_All = [](qel::RunContext &) { throw vb::Overflow(); };
    qeltest::ProjectRun other(qel::DefaultProjectKind::Office);
    ASSERT_NE(other.run().status, qel::RunStatus::Failed);
    const auto fresh = std::make_unique<qel::EngineState>();
    ASSERT_NE(firstDifference(other.state->gains, fresh->gains), -1);

    qeltest::ProjectRun after(qel::DefaultProjectKind::Dwelling, &failing);
    std::swap(after.state, other.state);
    ASSERT_EQ(after.run().status, qel::RunStatus::Failed);
    EXPECT_EQ(firstDifference(after.state->gains, fresh->gains), -1);
}

TEST(RunAfterAnother, ARunThatStopsAfterItsViewsWereRefreshedLeavesWhatItLeavesOnANewState) {
    // The gain split refreshed the views and the hot-water step rewrote its gains; the flow calculation
    // fails before any result step copied the class balance parts into the views. On a used state the
    // tables must hold what the same run leaves on a new one.
    qel::RunSteps failing = *qeltest::wiredSteps();
    failing.Df_MainFlowCalc = [](qel::RunContext &) { throw vb::Overflow(); };
    qeltest::ProjectRun fresh(qel::DefaultProjectKind::School, &failing);
    ASSERT_EQ(fresh.run().status, qel::RunStatus::Failed);

    qeltest::ProjectRun other(qel::DefaultProjectKind::Office);
    ASSERT_NE(other.run().status, qel::RunStatus::Failed);
    ASSERT_NE(firstDifference(other.state->wiring.resultTables->TempClassPartEnergy,
                              fresh.state->wiring.resultTables->TempClassPartEnergy),
              -1);
    qeltest::ProjectRun after(qel::DefaultProjectKind::School, &failing);
    std::swap(after.state, other.state);
    ASSERT_EQ(after.run().status, qel::RunStatus::Failed);
    EXPECT_EQ(viewDifference(after.state->wiring, fresh.state->wiring), "");
    EXPECT_EQ(firstDifference(after.state->hotWaterGain, fresh.state->hotWaterGain), -1);
    EXPECT_EQ(firstDifference(after.state->solar.SolarByDirection, fresh.state->solar.SolarByDirection), -1);
    EXPECT_EQ(firstDifference(after.state->solar.SolarLoad, fresh.state->solar.SolarLoad), -1);
    EXPECT_EQ(firstDifference(after.state->heatBalance.TempClassPartEnergy,
                              fresh.state->heatBalance.TempClassPartEnergy),
              -1);
}

TEST(RunAfterAnother, AStateStartedAfreshHoldsWhatANewStateHoldsInTheTablesItReuses) {
    // After a run with cells written in every table, and again after a run that only wrote a few cells
    // far outside the run's classes by hand.
    qeltest::ProjectRun run(qel::DefaultProjectKind::Office);
    ASSERT_NE(run.run().status, qel::RunStatus::Failed);
    qel::EngineState &s = *run.state;
    const auto fresh = std::make_unique<qel::EngineState>();
    ASSERT_NE(firstDifference(s.systemTemps, fresh->systemTemps), -1);
    ASSERT_NE(firstDifference(s.patternPhases.PatternPhaseTable, fresh->patternPhases.PatternPhaseTable), -1);

    ASSERT_NE(dayTableDifference(s.dayTables, fresh->dayTables), "");
    ASSERT_NE(classResultDifference(s.classResults, fresh->classResults), "");

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // What the windows show of the runs before stays.
        const qel::KeptCurves kept = s.dayTables.kept;
        const auto comparison = s.dayTables.RunComparisonTable;
        qel::startAfresh(s);
        EXPECT_EQ(dayTableDifference(s.dayTables, fresh->dayTables), "");
        EXPECT_FALSE(s.dayTables.PowerByUse);
        EXPECT_EQ(classResultDifference(s.classResults, fresh->classResults), "");
        EXPECT_TRUE(s.supplyTempsWritten.empty());
        EXPECT_EQ(firstDifference(s.dayTables.kept, kept), -1);
        EXPECT_EQ(firstDifference(s.dayTables.RunComparisonTable, comparison), -1);
        EXPECT_EQ(firstDifference(s.systemTemps, fresh->systemTemps), -1);
        EXPECT_EQ(firstDifference(s.patternPhases.PatternPhaseTable, fresh->patternPhases.PatternPhaseTable),
                  -1);
        EXPECT_EQ(firstDifference(s.patternPhases.PatternPhaseSign, fresh->patternPhases.PatternPhaseSign),
                  -1);
        EXPECT_EQ(firstDifference(s.roomTemps.ReturnTemp_Room, fresh->roomTemps.ReturnTemp_Room), -1);
        EXPECT_EQ(firstDifference(s.heatBalance.envelope, fresh->heatBalance.envelope), -1);
        qel::settleGainLoads(s);
        EXPECT_EQ(firstDifference(s.gains, fresh->gains), -1);
        EXPECT_EQ(firstDifference(qel::settledHeatBalance(s).TempClassPartEnergy,
                                  fresh->heatBalance.TempClassPartEnergy),
                  -1);

        qel::StorePatternPhase(s.patternPhases, 3, -100, 1, 2, 4, -5, 0.5f, qel::PhaseValues{1, 2, 3});
        qel::StorePatternPhase(s.patternPhases, 3, 100, 2, 2, 4, 8, 0.5f, qel::PhaseValues{1, 2, 3});
        qel::StageTemps stages{};
        stages.T1 = 7;
        stages.R3 = -3;
        qel::RecordSystemTemps(s.systemTemps, 2, 2, -100, stages, s.coils, 1.5f);
        s.systemTempsWritten.take(-100);
        qel::RecordSystemTemps(s.systemTemps, 1, 1, 100, stages, s.coils, 1.5f);
        s.systemTempsWritten.take(100);
        // The corners of the balance parts, row 0 (which no flow set-up empties) and the last class.
        s.heatBalance.TempClassPartEnergy(0, 0, -100) = 1.5f;
        s.heatBalance.TempClassPartEnergy(2, 0, 101) = -2.5f;
        s.heatBalance.TempClassPartEnergy(2, 20, 101) = 3.5f;
        s.heatBalance.TempClassPartEnergy(1, 18, 4) = 4.5f;
        s.heatBalance.envelope.TransmissionPower(2, 2, 24) = 5.5f;
        // Every member of the gains.
        qel::InternalGainState &g = s.gains;
        g.loads.Lv_Load(2, -2, 2, 2, 100) = 1.25f;
        g.loads.Lv_SamEne(1, 3, 1, 2, 0) = 2.25f;
        g.loads.Lv_SamEff(2, 1, 2, 1, 7) = 3.25f;
        g.loads.LI_Different_in_Year(2, 3, 100) = 1;
        g.RunScheduleAverage(1, 2, 2, 1, 50) = 4.25f;
        g.RunScheduleAverageStored(2, 3, 2, 2, 100) = 1;
        g.GainRetainShare = 0.25f;
        g.GainShiftShare = 0.75f;
        g.SolarLoadByTempClass[2][3][2][100] = 5.25f;
        g.SolarLoadByTempClass[1][0][1][-100] = 6.25f;
        g.InternalGainPower[8] = 7.25f;
        g.InternalGainPower[0] = 8.25f;
        // The day-type tables' corners, and the kept curves and comparison table as a window would see
        // them.
        qel::DayTypeTableState &t = s.dayTables;
        t.FanHeatShare = 0.5f;
        t.TempClassEnergy[2][100] = 1.5f;
        t.HalfYearUpperClass[0] = 3;
        t.HalfYearLowerClass[2] = -4;
        t.PeriodHours(2, 14) = 2.5f;
        t.PeriodIndoorTemp(2, 14, 2) = 3.5f;
        t.CoolingElectricityShare[1] = 4.5f;
        t.AverageFlowData(2, 2, 5) = 5.5f;
        t.design.CalculatedAirFlow[2] = 6.5f;
        t.design.Qe_SupplyAirFlow_Max[1] = 7.5f;
        t.design.Qe_SupplyAirFlow_Dim[2] = 8.5f;
        t.design.Bl_UserFlowSel[1] = 1;
        t.design.Qe_FreqContr[2] = 1;
        t.WeekdayComplianceFlows[2] = 9.5f;
        // As the day-type copies write them, the first cell of one day type and the last of the other.
        t.DayTypeHeatTables(2, 3, 2, 100) = 10.5f;
        t.DayTypeHeatTablesV(1, 0, 1, -100) = 11.5f;
        t.HeatTablesWritten[1] = t.HeatTablesWritten[2] = true;
        // The class results' corners; the stored supply temperatures as the flow calculation writes them.
        qel::FlowClassResultState &r = s.classResults;
        r.TempClassHeat1(1, -100) = 14.5f;
        r.TempClassHeat2(2, 100) = 15.5f;
        r.TempClassHeat3(1, 0) = 16.5f;
        r.SolarCellsPresent = 1;
        r.SupplyTempStore(1, 0, 1, -100) = 17.5f;
        r.SupplyTempStore(2, 6, 2, 100) = 18.5f;
        s.supplyTempsWritten.take(-100);
        s.supplyTempsWritten.take(100);
        t.PowerByUseDayTypes[2] = true;
        t.kept.KeptIndoorTemp[1][100] = 12.5f;
        t.RunComparisonTable(10, 5) = 13.5f;
    }
}

TEST(RunAfterAnother, AFlowSetUpAfterAFreshStartEmptiesTheBalancePartsItDoesNotRewrite) {
    qel::EngineState s;
    const auto fresh = std::make_unique<qel::EngineState>();
    const std::pair<int, int> rows[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 20}};
    for (const auto &[k, j] : rows)
        for (const int c : {-100, 0, 101})
            s.heatBalance.TempClassPartEnergy(k, j, c) = 7.0f;
    qel::startAfresh(s);
    qel::settleHeatBalanceForSetUp(s);
    // Row 0 of every day part is emptied here; rows 1..20 are left to the set-up.
    for (int k = 0; k <= 2; ++k)
        for (const int c : {-100, 0, 101})
            EXPECT_EQ(s.heatBalance.TempClassPartEnergy(k, 0, c), 0.0f) << k << " " << c;
    EXPECT_EQ(s.heatBalance.TempClassPartEnergy(0, 1, 0), 7.0f);
    // Once settled, what a run writes stays until the next fresh start.
    s.heatBalance.TempClassPartEnergy(1, 0, 5) = 2.0f;
    qel::settleHeatBalanceForSetUp(s);
    EXPECT_EQ(qel::settledHeatBalance(s).TempClassPartEnergy(1, 0, 5), 2.0f);
    qel::startAfresh(s);
    EXPECT_EQ(firstDifference(qel::settledHeatBalance(s).TempClassPartEnergy,
                              fresh->heatBalance.TempClassPartEnergy),
              -1);
}

} // namespace

TEST(RunAfterAnother, SolarGainsOfAShiftedClimateWorkedOutOnAUsedStateAreThoseOfANewState) {
    // With the special climate's shift a class's gains add to the record of another class, so the tables
    // must start empty; the run before left gains of other inputs there, which the kept gains do not match.
    qel::Project shifted = qeltest::cachedDefaultProject(qel::DefaultProjectKind::Office);
    shifted.SpecialClimateFlag(1) = 1;
    shifted.SpecialValue(1, 12) = 3;
    qeltest::ProjectRun fresh(shifted, qel::DefaultProjectKind::Office);
    ASSERT_NE(fresh.run().status, qel::RunStatus::Failed);

    qeltest::ProjectRun other(qel::DefaultProjectKind::School);
    ASSERT_NE(other.run().status, qel::RunStatus::Failed);
    qeltest::ProjectRun after(shifted, qel::DefaultProjectKind::Office);
    std::swap(after.state, other.state);
    ASSERT_NE(after.run().status, qel::RunStatus::Failed);
    EXPECT_EQ(firstDifference(after.state->solar.SolarByDirection, fresh.state->solar.SolarByDirection), -1);
    EXPECT_EQ(firstDifference(after.state->solar.SolarLoad, fresh.state->solar.SolarLoad), -1);
    EXPECT_EQ(resultsOf(after), resultsOf(fresh));
}

// The climate step of a run started afresh may take what the last one on a new state gave: a run of the
// same project (the first of the cases) takes it, and one of a building changed in what the step reads
// works it out again; either gives what the run gives on a new state.
TEST(RunAfterAnother, ARunAfterOneOfTheSameOrAChangedBuildingGivesWhatItGivesOnANewState) {
    struct Case {
        const char *name;
        void (*change)(qel::Project &);
    };
    const Case cases[] = {
        {"the same project", [](qel::Project &) {}},
        {"a heavier roof", [](qel::Project &p) { p.Qe_Roof(1) *= 3; }},
        {"an average year", [](qel::Project &p) { p.AverageYearFlag = 1, p.AverageYearValue = 9; }},
        {"a larger storage value", [](qel::Project &p) { p.Lv_MaxStoreEffekt = 2e6f; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qel::Project &original = qeltest::cachedDefaultProject(qel::DefaultProjectKind::Office);
        qel::Project changed = original;
        c.change(changed);
        qeltest::ProjectRun fresh(changed, qel::DefaultProjectKind::Office);
        ASSERT_NE(fresh.run().status, qel::RunStatus::Failed);

        qeltest::ProjectRun other(original, qel::DefaultProjectKind::Office);
        ASSERT_NE(other.run().status, qel::RunStatus::Failed);
        qeltest::ProjectRun after(changed, qel::DefaultProjectKind::Office);
        std::swap(after.state, other.state);
        // From the project's inputs, not refined from the run before.
        after.state->driver.LastRunInputs.clear();
        ASSERT_NE(after.run().status, qel::RunStatus::Failed);
        EXPECT_EQ(resultsOf(after), resultsOf(fresh));
        EXPECT_EQ(viewDifference(after.state->wiring, fresh.state->wiring), "");
        EXPECT_EQ(firstDifference(after.state->climate.TempOfClass, fresh.state->climate.TempOfClass), -1);
        EXPECT_EQ(
            firstDifference(after.state->climate.ClimateFileTable, fresh.state->climate.ClimateFileTable),
            -1);
        EXPECT_EQ(after.hotWater->SommerTemp, fresh.hotWater->SommerTemp);
        EXPECT_EQ(after.hotWater->WinterTemp, fresh.hotWater->WinterTemp);
    }
}

// A run refines only on the inputs of the completed run before it: a changed schedule key, of any day
// type, kind, season and room, is a new input.
TEST(RunAfterAnother, AChangedScheduleKeyIsANewInput) {
    struct Step {
        const char *name;
        void (*change)(qel::ShemaGrupp &);
        bool fills;
    };
    const Step steps[] = {
        {"the first run", [](qel::ShemaGrupp &) {}, true},
        {"the same again", [](qel::ShemaGrupp &) {}, false},
        {"the holiday's last room", [](qel::ShemaGrupp &g) { g.setExistShema(2, 3, 2, 100, 1); }, true},
        {"the same again", [](qel::ShemaGrupp &) {}, false},
        {"local cooling of room 0", [](qel::ShemaGrupp &g) { g.setExistShema(1, -1, 1, 0, 2); }, true},
        {"the same again", [](qel::ShemaGrupp &) {}, false},
    };
    qeltest::ProjectRun run(qel::DefaultProjectKind::Office);
    const std::shared_ptr<qel::ShemaGrupp> schedules = run.schedules->tilldela_NyShemagrupp();
    run.schedules = schedules;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.change(*schedules);
        const qel::RunOutcome out = run.run();
        ASSERT_NE(out.status, qel::RunStatus::Failed);
        EXPECT_EQ(out.filledRunArrays, step.fills);
    }
}

// The supply's unit powers and the day type's bookings of them are emptied only over the classes an
// earlier flow calculation handed the supply; a value an earlier run left at a class outside this run's
// range is gone from the unit powers, the bookings and the power view, and no other cell differs from a run
// on a new state.
TEST(RunAfterAnother, TheUnitPowersOfClassesAnEarlierRunWroteAreEmptiedWhereTheRunDoesNotWrite) {
    qeltest::ProjectRun fresh(qel::DefaultProjectKind::Office);
    ASSERT_NE(fresh.run().status, qel::RunStatus::Failed);
    const qel::heat::HeatRunOutputs &want = fresh.heatRun->out;
    ASSERT_GT(want.UnitPowerRows, 0);
    ASSERT_GT(want.UnitPowerFirstClass, -100); // the climate leaves the coldest class out
    ASSERT_LE(want.UnitPowerFirstClass, want.UnitPowerLastClass);

    struct Case {
        const char *name;
        bool booked; // the cell is in the day type's bookings, else in the supply's unit powers
        int unit, column, cls;
    };
    const Case cases[] = {
        {"supply, below the run's classes", false, 1, 0, -100},
        {"supply, above the run's classes", false, 1, 11, 100},
        {"supply, a unit the run does not reach", false, 25, 5, 0},
        {"bookings, below the run's classes", true, 1, 1, -100},
        {"bookings, above the run's classes", true, 1, 6, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qeltest::ProjectRun again(qel::DefaultProjectKind::Office);
        ASSERT_NE(again.run().status, qel::RunStatus::Failed);
        qel::heat::HeatRunOutputs &out = again.heatRun->out;
        qel::StandardRunState &w = again.state->wiring;
        ASSERT_TRUE(w.UnitBookedEnergy);
        if (c.booked) {
            // As a copy of an earlier run's unit powers leaves it (quantity, day part 1).
            (*w.UnitBookedEnergy)(c.unit, c.column, 1, c.cls) = 7.5f;
            w.UnitBookedUnits = std::max(w.UnitBookedUnits, c.unit);
            w.UnitBookedClasses.take(c.cls);
        } else {
            // As the supply records what an earlier flow calculation handed it.
            out.UnitPowerByClass(c.unit, c.column, c.cls) = 7.5f;
            out.UnitPowerRows = std::max(out.UnitPowerRows, c.unit);
            out.UnitPowerFirstClass = std::min(out.UnitPowerFirstClass, c.cls);
            out.UnitPowerLastClass = std::max(out.UnitPowerLastClass, c.cls);
        }
        again.state->driver.LastRunInputs.clear();
        ASSERT_NE(again.run().status, qel::RunStatus::Failed);
        EXPECT_EQ(firstDifference(*out.UnitPowerByClass, *want.UnitPowerByClass), -1);
        const qel::EngineState &a = *fresh.state;
        const qel::EngineState &b = *again.state;
        ASSERT_TRUE(a.wiring.UnitBookedEnergy && b.wiring.UnitBookedEnergy);
        EXPECT_EQ(firstDifference(*a.wiring.UnitBookedEnergy, *b.wiring.UnitBookedEnergy), -1);
        ASSERT_TRUE(a.dayTables.PowerByUse && b.dayTables.PowerByUse);
        EXPECT_EQ(firstDifference(*a.dayTables.PowerByUse, *b.dayTables.PowerByUse), -1);
    }
}

// The views' hot-water gains by class are the state's at every refresh, though the refresh copies them
// only after something wrote them: a hot-water step that gives each pass gains of its own reaches the
// views of the gain split and of the flow calculation of that pass, and those the run leaves.
TEST(RunAfterAnother, EveryRefreshOfTheViewsHoldsTheHotWaterGainsTheLastHotWaterStepWrote) {
    qel::RunSteps steps = *qeltest::wiredSteps();
    const qel::RunStep hotWater = steps.CalcHotWaterGainByClass;
    steps.CalcHotWaterGainByClass = [hotWater](qel::RunContext &ctx) {
        hotWater(ctx);
        // Another value for every pass: the day type and the second pass tell them apart.
        ctx.state.hotWaterGain.HotWaterGainByClass(1, 0, 0) +=
            100.0f * ctx.USERDAY_I + (ctx.SecondPass ? 10 : 0);
        ctx.state.hotWaterGain.HotWaterGainByClass(2, 12, -100) = ctx.USERDAY_I;
    };
    std::vector<std::string> checked;
    const auto viewHoldsStateGains = [&checked](const char *step, const qel::RunContext &ctx) {
        const auto &view = ctx.state.wiring.resultTables->HotWaterHeatByClass;
        const auto &gains = ctx.state.hotWaterGain.HotWaterGainByClass;
        long differs = -1;
        for (int j = 0; j <= 2 && differs == -1; ++j)
            for (int m = 0; m <= 12 && differs == -1; ++m)
                if (std::memcmp(view.at(j).at(m).data(), &gains(j, m, -100), 201 * sizeof(float)) != 0)
                    differs = 13 * j + m;
        checked.push_back(std::string(step) + " day type " + std::to_string(ctx.USERDAY_I) +
                          (differs == -1 ? "" : " differs in row " + std::to_string(differs)));
    };
    const qel::RunStep split = steps.SplitPersonSolarParts;
    steps.SplitPersonSolarParts = [split, viewHoldsStateGains](qel::RunContext &ctx) {
        split(ctx);
        viewHoldsStateGains("split", ctx);
    };
    const qel::RunStep flow = steps.Df_MainFlowCalc;
    steps.Df_MainFlowCalc = [flow, viewHoldsStateGains](qel::RunContext &ctx) {
        flow(ctx);
        viewHoldsStateGains("flow", ctx);
    };

    qel::Project p = qeltest::cachedDefaultProject(qel::DefaultProjectKind::Office);
    p.UserWeekdayHolidaySplit = 1;
    qeltest::ProjectRun run(p, qel::DefaultProjectKind::Office, &steps);
    ASSERT_NE(run.run().status, qel::RunStatus::Failed);
    const std::vector<std::string> want = {"split day type 1", "flow day type 1", "split day type 2",
                                           "flow day type 2"};
    ASSERT_GE(checked.size(), want.size());
    EXPECT_EQ(checked.front(), want.front());
    EXPECT_EQ(checked.back(), want.back());
    for (const std::string &c : checked)
        EXPECT_EQ(c.find("differs"), std::string::npos) << c;
}

// The views' climate rows are the state's climate tables after every run, though a refresh copies them
// only after the climate tables may have changed: a run of another climate on a used state shows its own.
TEST(RunAfterAnother, TheViewsHoldTheClimateRowsOfTheRunAfterARunOfAnotherClimate) {
    qeltest::ProjectRun run(qel::DefaultProjectKind::Office);
    ASSERT_NE(run.run().status, qel::RunStatus::Failed);
    // The same climate 1 K warmer: every hour two classes up.
    auto climate = std::make_unique<qel::ClimateTables>(*qeltest::defaultClimate().tables);
    for (auto &dayPart : climate->TempLevelHours)
        for (auto &level : dayPart)
            std::rotate(level.begin(), level.end() - 2, level.end());
    qel::RunInputs base = run.inputs();
    qel::RunInputs in{.project = base.project,
                      .climate = *climate,
                      .SolLastArray = base.SolLastArray,
                      .SolarDayShareTable = base.SolarDayShareTable,
                      .UmData = base.UmData,
                      .HotWaterData = base.HotWaterData,
                      .Resultat = base.Resultat};
    in.Latitude = base.Latitude;
    in.SolarLoadOn = base.SolarLoadOn;
    in.Schedules = base.Schedules;
    in.Results = base.Results;
    in.HeatSupply = base.HeatSupply;
    in.HeatRun = base.HeatRun;
    in.HeatLibrary = base.HeatLibrary;
    const auto before = run.state->climate.MonthClassHours;
    ASSERT_NE(qel::RunCalculation(in, *run.state, run.options).status, qel::RunStatus::Failed);
    const qel::EngineState &s = *run.state;
    ASSERT_NE(firstDifference(s.climate.MonthClassHours, before), -1); // the climate step gave other hours
    const qel::RunTableInputs &t = *s.wiring.resultTables;
    for (int j = 0; j <= 2; ++j) {
        EXPECT_EQ(firstDifference(t.MonthClassHours.at(j), s.climate.MonthClassHours[j]), -1) << j;
        EXPECT_EQ(firstDifference(t.TempOfClass.at(j), s.climate.TempOfClass[j]), -1) << j;
        EXPECT_EQ(firstDifference(t.Kv_FikPartOfYear.at(j), s.climate.Kv_FikPartOfYear[j]), -1) << j;
    }
    for (int m = 0; m <= 12; ++m)
        EXPECT_EQ(
            firstDifference(s.wiring.climateHours->ClimateFileTable.at(m), s.climate.ClimateFileTable[m]), -1)
            << m;
}

// The solar records by direction are taken from the kept gains only when the state may hold others: a
// state whose solar tables a reader emptied after a fresh start shows, after its run, what a run on a new
// state shows, and so does one whose tables still held the kept gains.
TEST(RunAfterAnother, TheSolarRecordsAreTakenFromTheKeptGainsWhenTheStateMayHoldOthers) {
    qeltest::ProjectRun fresh(qel::DefaultProjectKind::Office);
    ASSERT_NE(fresh.run().status, qel::RunStatus::Failed);
    for (const bool emptied : {true, false}) {
        SCOPED_TRACE(emptied ? "emptied by a reader" : "as the last run left them");
        qeltest::ProjectRun again(qel::DefaultProjectKind::Office);
        ASSERT_NE(again.run().status, qel::RunStatus::Failed);
        qel::EngineState &s = *again.state;
        ASSERT_NE(s.solarGainsKept, nullptr);
        EXPECT_EQ(s.solar.directionsOf, s.solarGainsKept.get());
        qel::startAfresh(s);
        if (emptied) {
            qel::settledSolarGains(s);
            EXPECT_EQ(s.solar.directionsOf, nullptr);
        }
        ASSERT_NE(again.run().status, qel::RunStatus::Failed);
        EXPECT_EQ(firstDifference(s.solar.SolarByDirection, fresh.state->solar.SolarByDirection), -1);
        EXPECT_EQ(firstDifference(s.solar.SolarLoad, fresh.state->solar.SolarLoad), -1);
    }
}

namespace {

// The values of the month sets of the day types the last run calculated that a set's SetNew clears: not
// a number.
void spoilMonthSets(qel::ResultStore &store) {
    const float none = std::numeric_limits<float>::quiet_NaN();
    qel::ResultatClass cleared(store.texts());
    for (int q = 0; q < qel::kQuantityCount; ++q)
        if (qel::FysikalClass *f = cleared.storedQuantity(q))
            for (int i = 0; i <= 2; ++i) {
                f->setEff(i, 1);
                f->setEne(i, 1);
                f->setKostEne(i, 1);
            }
    cleared.SetNew();
    for (int d = 1; d <= 2; ++d) {
        if (!store.DayTypesComputed[d])
            continue;
        for (int m = 0; m <= 12; ++m) {
            const qel::ResultatRef &month = store.ResultatByMonthSlot(d, m);
            if (!month)
                continue;
            for (int q = 0; q < qel::kQuantityCount; ++q) {
                qel::FysikalClass *f = month->storedQuantity(q);
                const qel::FysikalClass *c = cleared.storedQuantity(q);
                if (f == nullptr || c == nullptr)
                    continue;
                for (int i = 0; i <= 2; ++i) {
                    if (c->Eff(i) == 0)
                        f->setEff(i, none);
                    if (c->Ene(i) == 0)
                        f->setEne(i, none);
                    if (c->KostEne(i) == 0)
                        f->setKostEne(i, none);
                }
            }
        }
    }
}

} // namespace

TEST(RunAfterAnother, TheMonthSetsOfTheDayTypesARunCalculatesKeepNothingOfTheRunBefore) {
    for (const qel::DefaultProjectKind kind : qeltest::defaultKinds()) {
        SCOPED_TRACE(qeltest::kindName(kind));
        qeltest::ProjectRun fresh(kind);
        ASSERT_NE(fresh.run().status, qel::RunStatus::Failed);
        qeltest::ProjectRun again(kind);
        ASSERT_NE(again.run().status, qel::RunStatus::Failed);
        spoilMonthSets(again.store);
        again.state->driver.LastRunInputs.clear(); // started afresh, not refined
        ASSERT_NE(again.run().status, qel::RunStatus::Failed);
        EXPECT_EQ(reportDifferences(resultsOf(fresh), resultsOf(again), "new store:     ", "spoiled store: "),
                  0);
    }
}
