#include "startup/edit_helpers.h"

#include "climate/climate_globals.h"
#include "compliance/compliance_rules.h"
#include "project/project_model.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {

// Shading limits 20 and 26 °C; the compliance window's choices recorded.
class FakeShadingAndCompliance : public qel::EditHelperHost {
public:
    std::pair<float, float> shadingLimits() override { return {20, 26}; }
    void setBbrClimateZoneChoice(float zone) override { choices.push_back(zone); }
    std::vector<float> choices;
};

// The values go in as V0, V90, V270, V180, so the third and fourth arguments are not in compass
// order. The last quarter runs from V270 back to V0: 315 is halfway, 3 + 0.5 · (0 - 3) = 1.5.
TEST(ValueByCompassAngle, LinearBetweenQuartersAndZeroOutside) {
    // V0 = 0, V90 = 1, V270 = 3, V180 = 2.
    const std::pair<float, float> cases[] = {{0, 0},   {45, 0.5f},  {90, 1},  {135, 1.5f},
                                             {180, 2}, {225, 2.5f}, {270, 3}, {315, 1.5f},
                                             {360, 0}, {-1, 0},     {400, 0}, {360.5f, 0}};
    for (const auto &[angle, value] : cases)
        EXPECT_FLOAT_EQ(qel::ValueByCompassAngle(angle, 0, 1, 3, 2), value) << angle;
}

// The result runs from 10 at the low limit to 20 at the high one: 23 in 20..26 gives 10 + 3/6 · 10
// = 15. When the limits almost meet, as in 20..20.05, the upper value 20 is expected even for x =
// 10, far below both, so the narrow span is decided before x is compared with the low limit.
TEST(ShadingLimitInterpolation, ConstantOutsideTheLimitsAndLinearBetween) {
    struct Case {
        float x, low, high, expected;
    };
    const Case cases[] = {{23, 20, 26, 15}, {20, 20, 26, 10},     {19, 20, 26, 10},    {26, 20, 26, 20},
                          {27, 20, 26, 20}, {10, 20, 20.05f, 20}, {23, 20, 20.05f, 20}};
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(qel::ShadingLimitInterpolation(c.x, 10, 20, c.low, c.high), c.expected)
            << c.x << " in " << c.low << ".." << c.high;
}

// The overload without limits asks the host for them. With the recorder's 20 and 26, 23 lies
// halfway from 0 to 1.
TEST(ShadingLimitInterpolation, TakesTheLimitsOfTheSolarShading) {
    qel::ScopedProgramState state;
    qel::editHelpers().host = std::make_shared<FakeShadingAndCompliance>();
    EXPECT_FLOAT_EQ(qel::ShadingLimitInterpolation(23, 0, 1), 0.5f);
}

TEST(SetClimateZoneBySite, TheZoneOfTheSiteAndTheComplianceChoice) {
    qel::ScopedProgramState state;
    auto host = std::make_shared<FakeShadingAndCompliance>();
    qel::editHelpers().host = host;
    // A reference into the shared host, so it shows the choices recorded by the later calls.
    const std::vector<float> &choices = host->choices;
    struct Case {
        std::int32_t site;
        std::int16_t before, after;
    };
    // The zone before differs from the zone after in the first seven cases, which proves a write.
    // The last three start at their own zone, to show that the choice is reported even when the
    // zone does not change.
    const Case cases[] = {{37411, 0, 1}, {37445, 2, 1}, {37403, 0, 2}, {37441, 3, 2}, {37416, 0, 3},
                          {37449, 1, 3}, {37443, 2, 0}, {37404, 2, 2}, {37402, 3, 3}, {37450, 1, 1}};
    for (const Case &c : cases) {
        qel::climate().ChosenSiteNr = c.site;
        qel::climate().BbrVersion = c.before;
        std::int16_t keep = 0;
        qel::SetClimateZoneBySite(keep);
        EXPECT_EQ(qel::climate().BbrVersion, c.after) << c.site;
    }
    // The choice is 3 minus the zone, so zone 1 reports 2 and zone 3 reports 0. Ten sites give
    // nine entries because 37443, which ends at zone 0, reports none.
    EXPECT_EQ(choices, (std::vector<float>{2, 2, 1, 1, 0, 0, 1, 0, 2}));

    // Site 37411 gave zone 1 above, so a zone still at 3 can only come from keep being nonzero.
    qel::climate().ChosenSiteNr = 37411;
    qel::climate().BbrVersion = 3;
    std::int16_t keep = 1;
    qel::SetClimateZoneBySite(keep);
    EXPECT_EQ(qel::climate().BbrVersion, 3) << "keep leaves the zone";
}

// No host is installed here, so the call goes through the one the program state provides and ends
// in the project's compliance settings.
TEST(SetClimateZoneBySite, TheProgramsHostStoresTheZoneOptionOfTheProject) {
    qel::ScopedProgramState state;
    struct Case {
        std::int32_t site;
        float option; // the stored zone option: zone 1 (north) is option 2
    };
    const Case cases[] = {{37411, 2}, {37403, 1}, {37416, 0}};
    for (const Case &c : cases) {
        // 9 is none of the expected options, so a call that stores nothing fails the check, also
        // for 37416 with its option 0.
        qel::compliance::requirementSetting(qel::project(), qel::compliance::kZoneElement) = 9;
        qel::compliance::requirementSetting(qel::project(), qel::compliance::kEditionElement) = 3;
        qel::climate().ChosenSiteNr = c.site;
        qel::climate().BbrVersion = 0;
        std::int16_t keep = 0;
        qel::SetClimateZoneBySite(keep);
        EXPECT_EQ(qel::compliance::requirementSetting(qel::project(), qel::compliance::kZoneElement),
                  c.option)
            << c.site;
        EXPECT_EQ(qel::compliance::requirementSetting(qel::project(), qel::compliance::kEditionElement), 3)
            << "the edition stays";
    }
}

// Records are set at [0][0] and [7][10], so a copy that skips the first index or stops short of
// these leaves the tables unequal. The target is the first argument.
TEST(CopyBatchArray, EveryRecordIsCopied) {
    qel::BatchFileTable source{}, target{};
    source[0][0].Filname = "first.qel";
    source[7][10] = {"last.qel", 1, 120.5f, 2, 8.0f, -1, "id", 400.0f};
    qel::CopyBatchArray(target, source);
    EXPECT_TRUE(target == source);
}

TEST(CopyAirSystemWeekdayToHoliday, EverySettingKeptPerDayTypeIsCopied) {
    struct Recorder : qel::AirSystemDayTypes {
        std::map<std::string, std::pair<int, int>> copied;
        void copyWeekdayToHoliday(std::string_view name, int first, int values) override {
            // The map would silently overwrite a repeated name and the count below would not
            // reveal it, so repeats are caught here.
            EXPECT_FALSE(copied.count(std::string(name))) << name << " copied twice";
            copied[std::string(name)] = {first, values};
        }
    } r;
    qel::CopyAirSystemWeekdayToHoliday(r);
    // The size has to be checked before the lookups, because operator[] adds a missing name with
    // the pair (0, 0). Such a pair then fails its own comparison, since the expected value counts
    // are above zero.
    EXPECT_EQ(r.copied.size(), 38u + 3 + 2 + 3 + 1);
    EXPECT_EQ(r.copied["SfpFlowData3"], std::pair(0, 1));
    EXPECT_EQ(r.copied["Qe_HygienFlow"], std::pair(0, 2));
    EXPECT_EQ(r.copied["HeatExchAdvancedValue"], std::pair(0, 8));
    EXPECT_EQ(r.copied["HeatExchAdvancedUse"], std::pair(0, 1));
    EXPECT_EQ(r.copied["Qe_FlowExcData"], std::pair(0, 13));
    EXPECT_EQ(r.copied["AirSysRecordTable"], std::pair(1, 10));
}

// Constant loads in a map, two room types.
struct MapLoads : qel::ConstantLoads {
    // The leading 0, 1 or 2 of the key keeps the three quantities apart in one map. An entry never
    // written reads as 0, and references handed out stay valid while others are added, as std::map
    // guarantees.
    std::map<std::tuple<int, int, int, int, int, int>, float> values;
    std::map<std::tuple<int, int, int>, std::int16_t> differ;
    int Ll_Max_rumstyper() const override { return 2; }
    float &Lv_Load(int d, int k, int i, int j, int r) override { return values[{0, d, k, i, j, r}]; }
    float &Lv_SamEne(int d, int k, int i, int j, int r) override { return values[{1, d, k, i, j, r}]; }
    float &Lv_SamEff(int d, int k, int i, int j, int r) override { return values[{2, d, k, i, j, r}]; }
    std::int16_t &LI_Different_in_Year(int d, int k, int r) override { return differ[{d, k, r}]; }
};

// The first index is the day type, 1 for the weekday and 2 for the holiday; the copy goes from 1
// to 2 with the other indices unchanged.
TEST(CopyLoadsWeekdayToHoliday, SchedulesAreCopiedAndConstantLoadsTakeTheWeekdayValues) {
    qel::ScopedProgramState state;
    qel::ShemaGrupp schedules;
    MapLoads loads;
    // Room 1, lighting, index 1: a weekday schedule. Room 2, persons, index 2: only a holiday schedule and
    // constant loads.
    std::shared_ptr<qel::Shema> weekday = schedules.LShema(1, 1, 1, 1);
    weekday->Namn = "Office day";
    schedules.LShema(2, 2, 2, 2)->Namn = "Old holiday";
    loads.Lv_Load(1, 2, 2, 1, 2) = 8.5f;
    loads.Lv_SamEff(1, 2, 2, 2, 2) = 0.7f;
    loads.LI_Different_in_Year(1, 2, 2) = 1;

    qel::CopyLoadsWeekdayToHoliday(schedules, loads);

    // LShema hands out a schedule to write to even in a new group, as the setup above relies on,
    // so ExistShema has to be asked first to prove that the copy made one.
    ASSERT_NE(schedules.ExistShema(2, 1, 1, 1), 0);
    EXPECT_EQ(schedules.LShema(2, 1, 1, 1)->Namn, "Office day");
    // This compares the pointers, not the contents: with a shared object, editing the holiday
    // would change the weekday too.
    EXPECT_NE(schedules.LShema(2, 1, 1, 1), weekday) << "the holiday has a copy of its own";
    EXPECT_EQ(schedules.ExistShema(2, 2, 2, 2), 0) << "a holiday schedule without a weekday one goes";
    EXPECT_EQ(loads.Lv_Load(2, 2, 2, 1, 2), 8.5f);
    EXPECT_EQ(loads.Lv_SamEff(2, 2, 2, 2, 2), 0.7f);
    EXPECT_EQ(loads.LI_Different_in_Year(2, 2, 2), 1);
}

TEST(AxisSteps, SmallAndLargeSizesStepDifferently) {
    // Feeds each step back in as the next start. The value is stored before stepping, so the list
    // begins with 0 and holds 15 entries.
    auto steps = [](float size) {
        std::vector<int> out;
        std::int16_t s = 0;
        for (int i = 0; i < 15; ++i) {
            out.push_back(s);
            s = qel::NextAxisStep(s, size);
        }
        return out;
    };
    EXPECT_EQ(steps(0.001f), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 25, 30, 40, 50}));
    EXPECT_EQ(steps(0.002f), (std::vector<int>{0, 1, 2, 5, 10, 15, 20, 30, 50, 70, 90, 110, 130, 150, 170}));
    std::int16_t thirty = 30;
    float small = 0.001f, large = 0.002f;
    // At 30 the two series part: the small one goes on by 10, the large one by 20.
    EXPECT_EQ(qel::NextAxisStep(thirty, small), 40);
    EXPECT_EQ(qel::NextAxisStep(thirty, large), 50);
}

TEST(AxisSteps, TheTableMapsPositionsAndStepsBothWays) {
    qel::ScopedProgramState state;
    float size = 0.5f;
    qel::AxisStepTable(size);
    const qel::EditHelperGlobals &g = qel::editHelpers();
    // Size 0.5 follows the large series 0, 1, 2, 5, 10, so position 4 holds 10. Position 7 holds
    // 30 and each later one adds 20, which gives 30 + 20 · 93 = 1890 at position 100.
    EXPECT_EQ(g.AxisStepValue[4], 10);
    EXPECT_EQ(g.AxisStepPosition[10], 4);
    EXPECT_EQ(g.AxisStepValue[100], 30 + 20 * 93);
    EXPECT_EQ(g.AxisStepPosition[30 + 20 * 93], 100);
}

} // namespace
