// Storing the unit pages: which members each power and efficiency position writes, numbers read with
// either decimal sign, and the members the pages do not show kept.
#include "common/services.h"
#include "heatsupply/primar_energi_units.h"
#include "heatsupply/unit_page_store.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace qel::heat;
using Box = UnitPageValues::Box;

namespace {

// A page whose answers come straight from its public members, so a test sets a position or a text
// and hands the object to storeUnitPage without any window.
class TablePage : public UnitPageValues {
public:
    int mode = 1, power = 0, efficiency = 0, horizon = 0;
    // Four by four, so that levels and services numbered from 1 to 3 index directly and index 0
    // stays spare.
    bool priors[4][4] = {};
    bool acc[4] = {};
    std::map<Box, std::string> texts;
    std::map<int, std::string> rows; // shown rows and their texts

    int workMode() const override { return mode; }
    bool prior(int level, int service) const override { return priors[level][service]; }
    bool dayAcc(int service) const override { return acc[service]; }
    int powerPosition() const override { return power; }
    int efficiencyPosition() const override { return efficiency; }
    int horizonPosition() const override { return horizon; }
    // A box without an entry reads as empty text, as an unfilled box would.
    std::string text(Box box) const override {
        auto it = texts.find(box);
        return it == texts.end() ? "" : it->second;
    }
    bool detailRowShown(int row) const override { return rows.count(row) != 0; }
    // A hidden row answers "-", which is not a number, so a store that read it could not end up
    // with the unit's own value by chance.
    std::string detailRow(int row) const override { return rows.count(row) ? rows.at(row) : "-"; }
    std::optional<HeatPumpFieldTexts> fields;
    // Null tells the store that the page has no heat pump fields. Otherwise the pointer refers
    // into this page's optional and is good only while that keeps its value.
    const HeatPumpFieldTexts *heatPumpFields() const override { return fields ? &*fields : nullptr; }
};

// The texts deliberately mix decimal commas and points, such as "12,5" and "8.5", because both
// have to be read alike.
TablePage filledPage() {
    TablePage p;
    p.texts = {{Box::LimitedPower, "12,5"}, {Box::CapitalCost, "1000"}, {Box::LifeTime, "20"},
               {Box::Direction, "-90"},     {Box::Inclination, "30"},   {Box::SolarArea, "8.5"},
               {Box::FuelCO2, "0,25"},      {Box::FuelNr, "4"},         {Box::FuelName, "Pellets"},
               {Box::FuelNameShort, "Pel"}, {Box::FuelSort, "ton"},     {Box::FuelEnergy, "4800"},
               {Box::FuelPrice, "1,5"}};
    p.horizon = 2;
    return p;
}

// A unit whose members are all distinguishable from what the page holds.
PrimärEnergiUnits marked() {
    // The type, limit, collector direction, inclination and area keep the defaults of a new unit,
    // which is where the 15, 45 and 1 in the tests below come from.
    PrimärEnergiUnits u;
    u.Efficiency = 0.11f, u.OutdoorTempMin = -33, u.OutdoorTempMax = 33;
    u.SolarEfficiencyDiffuse = 0.22f, u.SolarEfficiencyDirect = 0.33f, u.SolarMediaTemp = 44;
    u.SolarUValue = 5.5f, u.SolarMediaMass = 66, u.SolarOptimation = 1, u.SolarCirkPumpCap = 0.7f,
    u.SolarCirkPumpEff = 0.8f;
    return u;
}

} // namespace

TEST(UnitPageStore, PowerPositionDecidesLimitAndSolarMembers) {
    qel::UnattendedServices none;
    struct Case {
        int power;
        std::int16_t limited;
        float limitedPower;
        std::int16_t direction, inclination;
        float area;
        std::int16_t horizon;
    };
    // Only the solar collector's page writes the collector's values; any other unit keeps its own (15°,
    // 45°, 1 m², no horizon).
    const Case cases[] = {
        {0, 0, 1e20f, 15, 45, 1.0f, 0},  {1, 0, 1e20f, 15, 45, 1.0f, 0}, {2, 1, 12.5f, 15, 45, 1.0f, 0},
        {3, 0, 1e20f, -90, 30, 8.5f, 2}, {4, 0, 1e20f, 15, 45, 1.0f, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.power);
        TablePage page = filledPage();
        page.power = c.power;
        PrimärEnergiUnits u = marked();
        // The result holds a value only when the store refused the page, so an empty one means
        // that everything was written.
        ASSERT_FALSE(storeUnitPage(page, u, none.services).has_value());
        // The power position itself becomes the unit's type number.
        EXPECT_EQ(u.TypeNr, c.power);
        EXPECT_EQ(u.Limited, c.limited);
        EXPECT_FLOAT_EQ(u.LimitedPower, c.limitedPower);
        EXPECT_EQ(u.SolarDirection, c.direction);
        EXPECT_EQ(u.SolarInClin, c.inclination);
        EXPECT_FLOAT_EQ(u.SolarArea, c.area);
        EXPECT_EQ(u.UseHorisont, c.horizon);
        // Every position reads the fuel with either decimal sign.
        EXPECT_FLOAT_EQ(u.FuelCO2, 0.25f);
        EXPECT_FLOAT_EQ(u.Fuel().Price(), 1.5f);
        EXPECT_FLOAT_EQ(u.Energy, 4800.0f);
        EXPECT_EQ(u.FuelNr, 4);
        EXPECT_EQ(u.sort, "ton");
        EXPECT_EQ(u.Fuel().Name, "Pellets");
    }
}

// A district-heating unit as a run leaves it (its collector values derived from 15° and 45°): storing an
// edited efficiency changes the efficiency alone, and the next run derives the same collector values.
TEST(UnitPageStore, AnEditedEfficiencyOfADistrictHeatingUnitChangesNothingElse) {
    qel::UnattendedServices none;
    PrimärEnergiUnits u = marked();
    // The type equals the power position given to the page below, so the store does not change the
    // kind of unit.
    u.TypeNr = 1;
    // The derived collector values have to exist before the snapshot is taken. Without this call
    // the comparison would set values that were never derived against derived ones.
    u.Right();
    const PrimärEnergiUnits before = u;
    TablePage page = filledPage();
    page.power = 1;
    page.efficiency = 0;
    // Only the efficiency row is shown. The page's boxes still hold another direction,
    // inclination, area and horizon, so a store that took them would show up below.
    page.rows = {{1, "0.93"}};
    ASSERT_FALSE(storeUnitPage(page, u, none.services).has_value());
    // Deriving again after the store reveals a changed input that the store alone might have
    // hidden.
    u.Right();
    EXPECT_FLOAT_EQ(u.Efficiency, 0.93f);
    EXPECT_EQ(u.SolarDirection, before.SolarDirection);
    EXPECT_EQ(u.SolarInClin, before.SolarInClin);
    EXPECT_EQ(u.SolarArea, before.SolarArea);
    EXPECT_EQ(u.UseHorisont, before.UseHorisont);
    // Exact comparison is intended: the same inputs through the same calculation give the same
    // bits.
    EXPECT_EQ(u.InclinationPart2, before.InclinationPart2);
    EXPECT_EQ(u.InclinationPart3, before.InclinationPart3);
    EXPECT_EQ(u.InclinationFak5s, before.InclinationFak5s);
    EXPECT_EQ(u.InclinationWork, before.InclinationWork);
    EXPECT_EQ(u.DirectionWork, before.DirectionWork);
}

TEST(UnitPageStore, EfficiencyPositionReadsOnlyTheRowsShown) {
    qel::UnattendedServices none;
    const PrimärEnergiUnits before = marked();
    struct Case {
        int efficiency;
        std::map<int, std::string> rows;
        float efficiencyValue, tMin, tMax, diffuse, optimation, pumpCap;
    };
    // Position 0 reads one row, positions 1 and 2 read three, and position 3 has none to read. At
    // position 5 row 1 is the lowest outdoor temperature, so "-10" goes to OutdoorTempMin and the
    // efficiency stays 0.11.
    const Case cases[] = {
        {0, {{1, "0,9"}}, 0.9f, -33, 33, 0.22f, 1, 0.7f},
        {1, {{1, "0.95"}, {2, "-20"}, {3, "15"}}, 0.95f, -20, 15, 0.22f, 1, 0.7f},
        {2, {{1, "0.5"}, {2, "-5"}, {3, "5"}}, 0.5f, -5, 5, 0.22f, 1, 0.7f},
        {3, {}, 0.11f, -33, 33, 0.22f, 1, 0.7f},
        // The solar rows: the optimisation and pump rows are not shown, so they stay.
        {5,
         {{1, "-10"}, {2, "0,7"}, {3, "0.75"}, {4, "40"}, {5, "3"}, {6, "20"}},
         0.11f,
         -10,
         33,
         0.7f,
         1,
         0.7f},
        {7,
         {{1, "-12"}, {2, "0.6"}, {3, "0.65"}, {4, "40"}, {5, "3"}, {6, "20"}},
         0.11f,
         -12,
         33,
         0.6f,
         1,
         0.7f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.efficiency);
        TablePage page = filledPage();
        page.efficiency = c.efficiency;
        page.rows = c.rows;
        PrimärEnergiUnits u = before;
        ASSERT_FALSE(storeUnitPage(page, u, none.services).has_value());
        // The menu position is stored even where it brings no rows, as at position 3.
        EXPECT_EQ(u.COPMenyNr, c.efficiency);
        EXPECT_FLOAT_EQ(u.Efficiency, c.efficiencyValue);
        EXPECT_FLOAT_EQ(u.OutdoorTempMin, c.tMin);
        EXPECT_FLOAT_EQ(u.OutdoorTempMax, c.tMax);
        EXPECT_FLOAT_EQ(u.SolarEfficiencyDiffuse, c.diffuse);
        EXPECT_FLOAT_EQ(u.SolarOptimation, c.optimation);
        EXPECT_FLOAT_EQ(u.SolarCirkPumpCap, c.pumpCap);
        EXPECT_FLOAT_EQ(u.SolarCirkPumpEff, 0.8f);
    }
}

// Every row 1..12 shown, row r holding 10 r: each row lands in the member its caption names (boilers:
// efficiency, lowest and highest outdoor temperature; solar collectors: lowest outdoor temperature, the
// diffuse and direct efficiencies, media temperature, U-value, media mass, optimisation, pump power and
// pump efficiency), and rows beyond a position's own are not read.
TEST(UnitPageStore, EachDetailRowLandsInItsOwnMember) {
    qel::UnattendedServices none;
    using U = PrimärEnergiUnits;
    // Pointers to members let one loop compare all eleven values. Their order has to match the
    // expected array of each case, because the two are paired by index.
    const float U::*const members[] = {&U::Efficiency,
                                       &U::OutdoorTempMin,
                                       &U::OutdoorTempMax,
                                       &U::SolarEfficiencyDiffuse,
                                       &U::SolarEfficiencyDirect,
                                       &U::SolarMediaTemp,
                                       &U::SolarUValue,
                                       &U::SolarMediaMass,
                                       &U::SolarOptimation,
                                       &U::SolarCirkPumpCap,
                                       &U::SolarCirkPumpEff};
    struct Case {
        int efficiency;
        float expected[11]; // in the order of members
    };
    // Since row r holds 10 r, a value names its row. At position 5 the diffuse efficiency 20 comes
    // from row 2 and the pump efficiency 90 from row 9, while 100 to 120 of rows 10 to 12 appear
    // nowhere. At position 4 nothing is read although all rows are shown.
    const Case cases[] = {
        {0, {10, -33, 33, 0.22f, 0.33f, 44, 5.5f, 66, 1, 0.7f, 0.8f}},
        {1, {10, 20, 30, 0.22f, 0.33f, 44, 5.5f, 66, 1, 0.7f, 0.8f}},
        {2, {10, 20, 30, 0.22f, 0.33f, 44, 5.5f, 66, 1, 0.7f, 0.8f}},
        {4, {0.11f, -33, 33, 0.22f, 0.33f, 44, 5.5f, 66, 1, 0.7f, 0.8f}},
        {5, {0.11f, 10, 33, 20, 30, 40, 50, 60, 70, 80, 90}},
        {7, {0.11f, 10, 33, 20, 30, 40, 50, 60, 70, 80, 90}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.efficiency);
        TablePage page = filledPage();
        page.efficiency = c.efficiency;
        for (int r = 1; r <= 12; ++r)
            page.rows[r] = std::to_string(10 * r);
        PrimärEnergiUnits u = marked();
        ASSERT_FALSE(storeUnitPage(page, u, none.services).has_value());
        for (size_t m = 0; m < std::size(members); ++m)
            EXPECT_FLOAT_EQ(u.*members[m], c.expected[m]) << "member " << m;
    }
}

TEST(UnitPageStore, PrioritiesWorkModeAndDayAccumulation) {
    qel::UnattendedServices none;
    TablePage page = filledPage();
    page.mode = 2;
    page.priors[1][1] = page.priors[1][2] = page.priors[2][3] = true;
    page.acc[3] = true;
    PrimärEnergiUnits u;
    // Set on the unit but not on the page: the store has to write the cleared choices too, so this
    // priority ends at 0 instead of surviving beside the new ones.
    u.Prior(3, 3, 1);
    ASSERT_FALSE(storeUnitPage(page, u, none.services).has_value());
    // Work mode 2 on the page is stored as 12 in Connect.
    EXPECT_EQ(u.Connect, 12);
    EXPECT_EQ(u.Prior(1, 1), 1);
    EXPECT_EQ(u.Prior(1, 2), 1);
    EXPECT_EQ(u.Prior(2, 3), 1);
    EXPECT_EQ(u.Prior(3, 3), 0);
    EXPECT_FLOAT_EQ(u.DayAcc(1), 0.0f);
    EXPECT_FLOAT_EQ(u.DayAcc(3), 1.0f);

    // No work-mode option set keeps the unit's own.
    page.mode = -1;
    // A value different from the 12 stored above, so finding it afterwards proves that it was kept
    // and not written anew.
    u.Connect = 123;
    ASSERT_FALSE(storeUnitPage(page, u, none.services).has_value());
    EXPECT_EQ(u.Connect, 123);
}

TEST(UnitPageStore, RefusedValuesWriteNothing) {
    qel::UnattendedServices none;
    struct Case {
        const char *what;
        int power, efficiency;
        const char *direction;
    };
    // 40000 is above 32767, the largest 16-bit value, and -1e9 is far below the smallest. Both use
    // power position 3, where the direction is written. The last case has a good direction but a
    // menu position outside the range.
    const Case cases[] = {
        {"direction beyond 16 bits", 3, 0, "40000"},
        {"direction far below", 3, 0, "-1e9"},
        {"efficiency position outside the menu", 1, 8, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TablePage page = filledPage();
        page.power = c.power;
        page.efficiency = c.efficiency;
        page.texts[Box::Direction] = c.direction;
        PrimärEnergiUnits u = marked();
        // No case uses 9 as its power position, so a store that wrote the type before refusing
        // would be noticed.
        u.TypeNr = 9;
        EXPECT_TRUE(storeUnitPage(page, u, none.services).has_value());
        // Refusal is all or nothing: the checks have to be finished before the first member is
        // written, so the fuel number also stays 0 although the page holds 4.
        EXPECT_EQ(u.TypeNr, 9);
        EXPECT_EQ(u.SolarDirection, 15);
        EXPECT_EQ(u.FuelNr, 0);
    }
}

TEST(UnitPageStore, HeatPumpFieldsAreReadWhenThePageHasThem) {
    qel::UnattendedServices none;
    TablePage page = filledPage();
    PrimärEnergiUnits u = marked();
    // The first store runs without heat pump fields and with no rows shown, so the lowest outdoor
    // temperature keeps its -33.
    ASSERT_FALSE(storeUnitPage(page, u, none.services).has_value());
    EXPECT_FLOAT_EQ(u.OutdoorTempMin, -33.0f);

    page.fields.emplace();
    // All fields get a readable number first; then field 1 alone gets its own value, which shows
    // that it lands in OutdoorTempMin while a COP field receives the 2.
    page.fields->fill("2");
    (*page.fields)[1] = "-25,5";
    ASSERT_FALSE(storeUnitPage(page, u, none.services).has_value());
    EXPECT_FLOAT_EQ(u.OutdoorTempMin, -25.5f);
    EXPECT_FLOAT_EQ(u.COPBrineHighHeatCircLow, 2.0f);
}
