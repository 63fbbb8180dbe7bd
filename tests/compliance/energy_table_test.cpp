// The specific-energy table of a run's result: the blocks of heat, cooling, property and user electricity,
// the shares, the solar cells, the heat of the heat-producing units and the Estonian weighting.
#include "compliance/compliance_rules.h"

#include "results/resultat_class.h"

#include <gtest/gtest.h>

namespace {

using namespace qel::compliance;
using qel::ResultatClass;

struct NumberedTexts : qel::UserTexts {
    std::string Strings(std::int16_t n) const override { return std::to_string(n); }
};

// Sets the heating and the two shares and leaves the rest at its defaults; the tests of the units
// and of Estonia add their own fields afterwards.
EnergyTableInput tableInput(bool electric, float lightShare, float auxShare) {
    EnergyTableInput in;
    in.electricHeat = electric;
    in.lightShare = lightShare;
    in.auxShare = auxShare;
    return in;
}

// A result with day and night parts in Wh/m²; the year is their sum.
struct Fixture {
    // Must stand before r: members are initialised in the order they are declared, and r is
    // created from these texts.
    NumberedTexts texts;
    qel::ResultatRef r = ResultatClass::create(texts);
    // Index 0 is the year, 1 the day and 2 the night. The year is written here as well, so that
    // the three values agree.
    void set(qel::FysikalClass &q, float day, float night) {
        q.setEne(1, day);
        q.setEne(2, night);
        q.setEne(0, day + night);
    }
    // The year values, in kWh/m², add up to heat 80 + 10 + 20 = 110 and district cooling 2 + 1 =
    // 3, the two sums that stay the same through the Swedish cases.
    Fixture() {
        set(r->CoolMachDi(), 1000, 1000);    // district cooling 2 kWh/m²
        set(r->CoolMachWaterDi(), 500, 500); // 1
        set(r->CoolMachWaterEl(), 1000, 0);  // 1 kWh/m² of electricity
        set(r->CoolMachEl(), 0, 2000);       // 2
        set(r->LightPart(), 6000, 4000);     // 10
        set(r->AuxPart(), 12000, 8000);      // 20
        set(r->FanPart(), 3000, 2000);       // 5
        set(r->ExtraEl(), 1000, 1000);       // 2
        set(r->SolCellPart(), 4000, 0);      // 4
        set(r->HeatRad(), 30000, 50000);     // 80
        set(r->HeatBatt(), 5000, 5000);      // 10
        set(r->HotWater(), 10000, 10000);    // 20
        set(r->CoolTotal(), 3000, 3000);     // 6
    }
};

// Without electric heating the electricity of the cooling machines counts three times, with it
// once. The part of lighting and auxiliary electricity that a share leaves out moves to user
// electricity instead of vanishing.
TEST(ComplianceEnergyTable, SwedishBlocksByHeatingAndShares) {
    struct Case {
        const char *what;
        bool electric;
        float light, aux;
        float property; // year, after 4 of solar cells
        float user;
        float specific; // heat 110 + cooling 3 + property
    };
    // The last case, which has no sum of its own: 3 + 0 + 0 + 7 - 4 = 6 of property electricity,
    // user 10 + 20 = 30, specific 110 + 3 + 6 = 119.
    const Case cases[] = {
        // cooling machines 3 x (1 + 2) = 9; 9 + 10 + 20 + 5 + 2 - 4 = 42
        {"weight 3, all property", false, 100, 100, 42, 0, 155},
        // weight 1: 3 + 37 - 4 = 36
        {"weight 1, all property", true, 100, 100, 36, 0, 149},
        // light 30 %: 3; aux 0 %: 0; 3 + 3 + 0 + 7 - 4 = 9; user 7 + 20
        {"weight 1, shares 30 and 0", true, 30, 0, 9, 27, 122},
        {"weight 1, no share", true, 0, 0, 6, 30, 119},
    };
    for (const Case &c : cases) {
        Fixture f;
        const EnergyTable t = specificEnergyTable(*f.r, tableInput(c.electric, c.light, c.aux));
        ASSERT_TRUE(t.error.empty()) << c.what;
        EXPECT_NEAR(t.value[RowPropertySum][0], c.property, 1e-4) << c.what;
        EXPECT_NEAR(t.value[RowUserSum][0], c.user, 1e-4) << c.what;
        EXPECT_NEAR(t.value[RowHeatSum][0], 110, 1e-4) << c.what;
        EXPECT_NEAR(t.value[RowCoolSum][0], 3, 1e-4) << c.what;
        EXPECT_NEAR(t.value[RowSpecific][0], c.specific, 1e-4) << c.what;
        EXPECT_FALSE(t.filled[RowCoolSum][1]) << "cooling shows in the year only";
    }
}

// Electric heating and full shares keep weights and splits out of the figures, so the solar cells
// alone explain why the year is 23 + 17 - 4 = 36 and not 40.
TEST(ComplianceEnergyTable, SolarCellsLowerTheYearOnly) {
    Fixture f;
    const EnergyTable t = specificEnergyTable(*f.r, tableInput(true, 100, 100));
    EXPECT_NEAR(t.value[RowSolar][0], 4, 1e-4);
    // day: 1 + 0 + 6 + 12 + 3 + 1 = 23, night 0 + 2 + 4 + 8 + 2 + 1 = 17: not lowered
    EXPECT_NEAR(t.value[RowPropertySum][1], 23, 1e-4);
    EXPECT_NEAR(t.value[RowPropertySum][2], 17, 1e-4);
    EXPECT_NEAR(t.value[RowPropertySum][0], 36, 1e-4);
    // day: heat 45 + property 23 + cooling 1.5
    EXPECT_NEAR(t.value[RowSpecific][1], 69.5, 1e-4);
}

// One share is wrong at a time while the other stays at 100, so both are shown to be checked for
// themselves, above the range and below it.
TEST(ComplianceEnergyTable, SharesOutsideTheRangeAreRefused) {
    for (float bad : {150.0f, -5.0f}) {
        Fixture f;
        EXPECT_FALSE(specificEnergyTable(*f.r, tableInput(true, bad, 100)).error.empty()) << bad;
        EXPECT_FALSE(specificEnergyTable(*f.r, tableInput(true, 100, bad)).error.empty()) << bad;
    }
}

TEST(ComplianceEnergyTable, HeatOfTheHeatProducingUnits) {
    Fixture f;
    EnergyTableInput in = tableInput(true, 100, 100);
    in.fromUnits = true;
    in.atemp = 100;
    // Each unit gives its fuel's measure, the energy content per measure, and the amounts for
    // radiators, heating batteries and hot water. The content matters for m3: 30 x 10 = 300 kWh,
    // over 100 m² 3 kWh/m². The energy measures have 0 there and are converted by their name.
    in.units = {{"MWh", 0, {2, 0, 1}},    // 2000 and 1000 kWh
                {"kWh ", 0, {500, 0, 0}}, // the trailing blank is trimmed
                {"m3", 10, {0, 30, 0}},   // 300 kWh by its energy content
                {"Wh", 0, {100000, 0, 0}}};
    const EnergyTable t = specificEnergyTable(*f.r, in);
    EXPECT_NEAR(t.value[RowHeatRad][0], 26, 1e-4); // (2000 + 500 + 100) / 100
    EXPECT_NEAR(t.value[RowHeatBatt][0], 3, 1e-4);
    EXPECT_NEAR(t.value[RowHotWater][0], 10, 1e-4);
    EXPECT_NEAR(t.value[RowHeatSum][0], 39, 1e-4);
    EXPECT_FALSE(t.filled[RowHeatRad][1]);
    // The day cell stays unfilled, yet a sum is kept behind it: the year's 39 taken for 10 of 24
    // hours, 16.25.
    EXPECT_NEAR(t.sums[1][3], 39.0 * 10 / 24, 1e-4);
    EXPECT_NEAR(t.value[RowSpecific][0], 39 + 36 + 3, 1e-4);
    EXPECT_TRUE(t.notice.empty());
    EXPECT_DOUBLE_EQ(fuelAmountKWh({"GWh"}, 2), 2000000);

    // The heat is divided by this area. Zero gives a notice and a heat sum of 0 instead of a
    // division by zero; the other input is unchanged.
    in.atemp = 0;
    const EnergyTable zero = specificEnergyTable(*f.r, in);
    EXPECT_FALSE(zero.notice.empty());
    EXPECT_EQ(zero.value[RowHeatSum][0], 0);
}

// The Estonian rules take lighting and auxiliary electricity in full whatever the shares say, and
// count the cooling machines once even without electric heating. The year's property electricity
// is then weighted by 1.5: 54 + 110 + 6 = 170.
TEST(ComplianceEnergyTable, EstonianWeighting) {
    Fixture f;
    EnergyTableInput in = tableInput(false, 30, 0);
    in.estonia = true;
    in.coolFactor = 1.0f;
    const EnergyTable t = specificEnergyTable(*f.r, in);
    // property electricity in full: 1 + 2 + 10 + 20 + 5 + 2 - 4 = 36, weighted 54
    EXPECT_NEAR(t.value[RowPropertyAfterSolar][0], 36, 1e-4);
    EXPECT_NEAR(t.value[RowPropertySum][0], 54, 1e-4);
    EXPECT_NEAR(t.value[RowDistrictCool][0], 6, 1e-4); // all cooling
    EXPECT_NEAR(t.value[RowUserSum][0], 27, 1e-4);     // the shares still split user electricity
    EXPECT_NEAR(t.value[RowSpecific][0], 1.5 * 36 + 110 + 6, 1e-4);
    // day: no weight
    EXPECT_NEAR(t.value[RowSpecific][1], 45 + 23 + 3, 1e-4);
    // At 1.0 the row took the whole cooling of 6 kWh/m²; at 0.9 it takes none, and the specific
    // energy falls from 170 to 164.
    in.coolFactor = 0.9f;
    const EnergyTable noCool = specificEnergyTable(*f.r, in);
    EXPECT_EQ(noCool.value[RowDistrictCool][0], 0);
    EXPECT_NEAR(noCool.value[RowSpecific][0], 1.5 * 36 + 110, 1e-4);
}

} // namespace
