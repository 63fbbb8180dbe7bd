// The field sweep on a few fields of the office: each at its range's edges and just outside them, written
// and read back as a user's file, and every case taken calculated. A value outside its range is named on
// opening; every case the opening takes runs to a year a building can have.
#include "field_sweep_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string lines(const std::vector<std::string> &cases) {
    std::string text;
    for (const std::string &c : cases)
        text += "\n" + c;
    return text;
}

TEST(FieldSweep, EveryEdgeOfTheseFieldsIsNamedOrRunsWithinWhatABuildingUses) {
    qelbench::FieldSweepOptions options;
    options.run = true;
    options.threads = 2;
    // U-values, areas and a bridge count whose old edges (100 W/(m²·K), 1e7 m², 1e4 per m²) completed with
    // years beyond the bound, the efficiency the run divides by, and a set point.
    options.labels = {"Qe_Wall(0, 2)",
                      "Qe_Window(3, 2)",
                      "Qe_Roof(0)",
                      "Qe_Base(0)",
                      "Qe_PortArea(0)",
                      "Qe_Base(2)",
                      "Lv_BörTemp(1, 1)",
                      "HeatSupply.Unit(1).Efficiency",
                      "UmData.Point_Bridge_NumberPerDirection(1, 1)"};
    const qelbench::FieldSweepResult r = qelbench::SweepFields(options);
    const qelbench::FieldSweepCounts &c = r.counts;
    EXPECT_EQ(c.fields, static_cast<long>(options.labels.size())) << lines(r.unread);
    EXPECT_TRUE(r.unread.empty()) << lines(r.unread);
    // Each range here has two edges within and a value outside each; the set point also takes 999, no
    // limit.
    EXPECT_EQ(c.cases, 4 * c.fields + 1);
    EXPECT_EQ(c.cases, c.named + c.replaced + c.derived + c.taken + c.relation);
    EXPECT_TRUE(r.outsideTaken.empty()) << lines(r.outsideTaken);
    EXPECT_TRUE(r.refusedByRun.empty()) << lines(r.refusedByRun);
    EXPECT_TRUE(r.notFinite.empty()) << lines(r.notFinite);
    EXPECT_TRUE(r.beyond.empty()) << lines(r.beyond);
    EXPECT_GT(c.taken, 0);
    EXPECT_EQ(c.completedWithin, c.taken);
}

// A value within its range that opening names by a broken relation (a door of 10⁷ m² on a facade of the
// office, a roof far past its floor area) is run as well: the run refuses it as the opening names it.
TEST(FieldSweep, ACaseNamedByABrokenRelationIsRunAndRefused) {
    qelbench::FieldSweepOptions options;
    options.run = true;
    options.threads = 2;
    options.labels = {"Qe_PortArea(0)", "Qe_Roof(0)"};
    const qelbench::FieldSweepResult r = qelbench::SweepFields(options);
    const qelbench::FieldSweepCounts &c = r.counts;
    EXPECT_EQ(c.cases, c.named + c.replaced + c.derived + c.taken + c.relation);
    // The upper edge of each, 10⁷ m².
    EXPECT_EQ(c.relation, 2);
    EXPECT_EQ(c.relationCompleted, 0) << lines(r.relationCompleted);
    EXPECT_TRUE(r.relationCompleted.empty()) << lines(r.relationCompleted);
    EXPECT_TRUE(r.beyond.empty()) << lines(r.beyond);
}

// The office's first unit is a heater serving the building, so its cases reach what the run asks of a unit
// in use: at an efficiency of 1, a fuel of 0 or 1e5 kWh a unit gives 0 or 1e5 kWh of heat per unit bought,
// which no fuel gives, and is named with the values just outside both ranges and the efficiency of 0. Only
// the efficiency of 1 on 1 kWh runs, within what a building uses.
TEST(FieldSweep, TheHeatUnitCasesReachTheSupplyCheckOfAUnitInUse) {
    qelbench::FieldSweepOptions options;
    options.run = true;
    options.threads = 2;
    options.labels = {"HeatSupply.Unit(1).Energy", "HeatSupply.Unit(1).Efficiency"};
    const qelbench::FieldSweepResult r = qelbench::SweepFields(options);
    const qelbench::FieldSweepCounts &c = r.counts;
    EXPECT_EQ(c.cases, 8);
    EXPECT_EQ(c.named, 7) << lines(r.insideNamed);
    EXPECT_EQ(c.taken, 1);
    EXPECT_EQ(c.completedWithin, 1) << lines(r.refusedByRun) << lines(r.beyond);
    EXPECT_TRUE(r.beyond.empty()) << lines(r.beyond);
}

// A year within the bound is still told when one of its energies is many times the office's own: the
// load of the office's first room type at 200 W/m², the table's edge, completes within 10⁶ Wh/m² with an
// energy well over ten times the office's; 0 and the office's own load are not told.
TEST(FieldSweep, AYearManyTimesTheOfficesOwnIsToldThoughWithinTheBound) {
    qelbench::FieldSweepOptions options;
    options.run = true;
    options.threads = 2;
    options.labels = {"Lv_Load(1, 1, 1, 1, 1)"};
    const qelbench::FieldSweepResult r = qelbench::SweepFields(options);
    const qelbench::FieldSweepCounts &c = r.counts;
    EXPECT_TRUE(r.beyond.empty()) << lines(r.beyond);
    ASSERT_EQ(c.manyTimes, 1) << lines(r.manyTimes);
    EXPECT_TRUE(r.manyTimes.front().starts_with("Lv_Load(1, 1, 1, 1, 1) = 200 (")) << r.manyTimes.front();
    EXPECT_EQ(r.byRecord.at("model").manyTimes, 1);
    // Within the bound all the same.
    EXPECT_EQ(c.completedWithin, c.taken);
}

// A value the reader works out again is derived, not lost: the office's users have no weekday/holiday
// split, so the holiday's loads are read as the weekday's. A heat-supply unit's heat-pump test values are
// written as they stand and read back as the file holds them.
TEST(FieldSweep, AHolidayLoadIsRebuiltOnReadingAndAUnitsTestValuesAreKept) {
    qelbench::FieldSweepOptions options;
    options.threads = 2;
    options.labels = {"Lv_Load(2, 1, 1, 1, 1)", "HeatSupply.Unit(1).MaxTempHP",
                      "HeatSupply.Unit(1).StorageTankVolume(1)"};
    const qelbench::FieldSweepResult r = qelbench::SweepFields(options);
    const qelbench::FieldSweepCounts &model = r.byRecord.at("model");
    EXPECT_EQ(model.cases, 4);
    EXPECT_EQ(model.derived, 4) << lines(r.notKept);
    EXPECT_EQ(model.replaced, 0) << lines(r.notKept);
    ASSERT_EQ(r.derived.size(), 4u);
    for (const std::string &d : r.derived)
        EXPECT_NE(d.find("the holiday's loads are the weekday's"), std::string::npos) << d;
    const qelbench::FieldSweepCounts &units = r.byRecord.at("heat-supply units");
    // The highest heat-pump temperature also takes -999, not set.
    EXPECT_EQ(units.cases, 9);
    EXPECT_EQ(units.replaced + units.derived, 0) << lines(r.notKept);
    EXPECT_EQ(units.named + units.taken, 9);
    EXPECT_TRUE(r.outsideTaken.empty()) << lines(r.outsideTaken);
}

// The whole numbers and texts the reader or the save rebuild on purpose are derived, each with its rule,
// and only at the values the rule gives: a facade choice of 0 is read as 1 (1 and 4 are kept), the flow
// units 1 and 2 are written as 0 (unit 4 is kept), the site texts are the climate's. Nothing is lost.
TEST(FieldSweep, TheWholeNumbersAndTextsTheSaveRebuildsAreDerivedByTheirRule) {
    qelbench::FieldSweepOptions options;
    options.threads = 2;
    options.wholeAndText = true;
    options.labels = {"Bl_Wall(1)", "Bl_Window(2)", "Qe_FlowSort(2)", "Qe_FlowSort(4)", "SiteNameText2"};
    const qelbench::FieldSweepResult r = qelbench::SweepFields(options);
    const qelbench::FieldSweepCounts &c = r.counts;
    EXPECT_EQ(c.fields, 5);
    EXPECT_EQ(c.replaced, 0) << lines(r.notKept);
    EXPECT_EQ(c.cases, c.named + c.replaced + c.derived + c.taken + c.relation);
    struct Rule {
        const char *field;
        std::vector<std::string> values; // the cases derived
        const char *why;
    };
    const Rule rules[] = {
        {"Bl_Wall(1)", {"0"}, "read as the first one (1)"},
        {"Bl_Window(2)", {"0"}, "read as the first one (1)"},
        // Read back as 0 whatever the model held: the values outside the list too, then no longer named.
        {"Qe_FlowSort(2)", {"-32768", "-1", "1", "32767", "11", "12"}, "writes the flow units 1 and 2 as 0"},
        {"Qe_FlowSort(4)", {}, ""},
        {"SiteNameText2", {"1 letters", "1000 letters", "100000 letters"}, "site texts of the climate"},
    };
    long derived = 0;
    for (const Rule &rule : rules) {
        std::vector<std::string> found;
        for (const std::string &d : r.derived)
            if (d.starts_with(std::string(rule.field) + " = ")) {
                found.push_back(
                    d.substr(std::strlen(rule.field) + 3, d.find(" (") - std::strlen(rule.field) - 3));
                EXPECT_NE(d.find(rule.why), std::string::npos) << d;
            }
        std::sort(found.begin(), found.end());
        std::vector<std::string> expected = rule.values;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected) << rule.field << lines(r.derived);
        derived += static_cast<long>(expected.size());
    }
    EXPECT_EQ(c.derived, derived) << lines(r.derived);
}

// The whole numbers and texts catalogued are the model's: a sweep of them over another record has no
// field, and over the model it counts them as the model's.
TEST(FieldSweep, TheWholeNumbersAndTextsAreSweptAndCountedByTheirRecord) {
    qelbench::FieldSweepOptions options;
    options.threads = 2;
    options.wholeAndText = true;
    options.labels = {"Bl_Wall(1)", "SiteNameText2"};
    options.records = {"hot water"};
    const qelbench::FieldSweepResult other = qelbench::SweepFields(options);
    EXPECT_EQ(other.counts.fields, 0);
    EXPECT_EQ(other.counts.cases, 0);
    EXPECT_TRUE(other.byRecord.empty());
    options.records = {"model"};
    const qelbench::FieldSweepResult model = qelbench::SweepFields(options);
    EXPECT_EQ(model.counts.fields, 2);
    ASSERT_EQ(model.byRecord.size(), 1u);
    const qelbench::FieldSweepCounts &c = model.byRecord.at("model");
    EXPECT_EQ(c.fields, 2);
    EXPECT_EQ(c.cases, model.counts.cases);
    EXPECT_EQ(c.derived, model.counts.derived);
    EXPECT_GT(c.cases, 0);
}

// The office has one heat-supply unit; the others of the list are written too, so a unit's fields reach the
// file and the run. An efficiency outside (0, 10] is named on opening, and so is 10 itself: the units' fuel
// gives more heat per unit bought than any fuel can at that efficiency. Every case is named, none runs.
TEST(FieldSweep, TheHeatSupplyUnitsAfterTheOfficesOwnAreWrittenAndRun) {
    qelbench::FieldSweepOptions options;
    options.run = true;
    options.threads = 2;
    options.labels = {"HeatSupply.Unit(5).Efficiency", "HeatSupply.Unit(25).Efficiency"};
    const qelbench::FieldSweepResult r = qelbench::SweepFields(options);
    ASSERT_EQ(r.byRecord.size(), 1u);
    const qelbench::FieldSweepCounts &c = r.byRecord.at("heat-supply units");
    EXPECT_EQ(c.fields, 2);
    EXPECT_EQ(c.cases, 8);
    EXPECT_EQ(c.replaced, 0);
    EXPECT_EQ(c.named, 8) << lines(r.insideNamed);
    EXPECT_EQ(c.insideNamed, 4) << lines(r.insideNamed);
    EXPECT_EQ(c.taken, 0);
    EXPECT_TRUE(r.refusedByRun.empty()) << lines(r.refusedByRun);
    EXPECT_EQ(c.completedWithin, 0);
}

// Every room type and extra-electricity entry is in use in the sweep's office, so a slot after the office's
// own is in the file: each value is kept or named, none left out. Both fields hold 0 there, so their two
// cases at 0 write the office's file and run once.
TEST(FieldSweep, TheRoomTypesAndExtraElectricityAfterTheOfficesOwnAreWrittenAndRun) {
    qelbench::FieldSweepOptions options;
    options.run = true;
    options.threads = 2;
    options.labels = {"Lv_diff_area(50)", "Qe_ExtraEl(60).Effekt"};
    const qelbench::FieldSweepResult r = qelbench::SweepFields(options);
    const qelbench::FieldSweepCounts &c = r.counts;
    EXPECT_EQ(c.cases, 8);
    EXPECT_EQ(c.replaced, 0);
    EXPECT_EQ(c.named, 4); // the value just outside each edge
    EXPECT_EQ(c.taken, 4);
    EXPECT_EQ(c.sameFile, 1);
    EXPECT_TRUE(r.refusedByRun.empty()) << lines(r.refusedByRun);
    EXPECT_EQ(c.completedWithin, 4);
}

// The summer part of the year is a share of it: beyond 1 the hot water's summer time goes past 100 % and
// the run refused what the opening took. The office holds 0 in both parts: the two cases at 0 write the
// office's file, which runs once and counts for both.
TEST(FieldSweep, TheYearPartsOfTheHotWaterAreSharesAndOneFileRunsOnce) {
    qelbench::FieldSweepOptions options;
    options.run = true;
    options.threads = 2;
    options.labels = {"SommerPart", "WinterPart"};
    const qelbench::FieldSweepResult r = qelbench::SweepFields(options);
    const qelbench::FieldSweepCounts &c = r.counts;
    EXPECT_EQ(c.cases, 8);
    EXPECT_EQ(c.named, 4) << lines(r.outsideTaken); // -0.001 and 1.001 of each
    EXPECT_EQ(c.taken, 4);                           // 0 and 1 of each
    EXPECT_EQ(c.sameFile, 1);
    EXPECT_TRUE(r.refusedByRun.empty()) << lines(r.refusedByRun);
    EXPECT_TRUE(r.beyond.empty()) << lines(r.beyond);
    EXPECT_EQ(c.completedWithin, 4);
}

// The model's whole numbers and texts at their type's edges: the air system's choice beyond its list is
// named on opening, an extra-electricity count beyond its entries the program's writer refuses, a text
// beyond what a file holds too, and a switch beyond -1 and 1 is named; a switch and a text within take
// their cases and run within the bound.
TEST(FieldSweep, WholeNumbersAndTextsBeyondTheirListsAreNamedAndTheRestRunWithinWhatABuildingUses) {
    qelbench::FieldSweepOptions options;
    options.run = true;
    options.threads = 2;
    options.wholeAndText = true;
    options.labels = {"Qe_Systemval(1)", "Qe_Antal_ExtraEl", "Ps_Typename(1)", "Bl_AC(1)"};
    const qelbench::FieldSweepResult r = qelbench::SweepFields(options);
    const qelbench::FieldSweepCounts &c = r.counts;
    EXPECT_EQ(c.fields, 4);
    // Five whole numbers (both type edges, -1, 0 and 1) for each Integer, four lengths for the text; and
    // the ends of each list and the values just past them the five do not hold: 5 and 6 of the systems,
    // 101 and 102 of the count, -2 and 2 of the switch.
    EXPECT_EQ(c.cases, 5 + 5 + 4 + 5 + 2 + 2 + 2);
    EXPECT_EQ(c.cases, c.named + c.replaced + c.derived + c.taken + c.relation);
    // The system at -32768, -1, 6 and 32767; the count at -32768, -1, 102 and 32767; the text of 100000
    // letters; the switch at -32768, -2, 2 and 32767.
    EXPECT_EQ(c.named, 4 + 4 + 1 + 4) << lines(r.unread);
    EXPECT_TRUE(r.refusedByRun.empty()) << lines(r.refusedByRun);
    EXPECT_TRUE(r.notFinite.empty()) << lines(r.notFinite);
    EXPECT_TRUE(r.beyond.empty()) << lines(r.beyond);
    EXPECT_EQ(c.completedWithin, c.taken);
}

} // namespace
