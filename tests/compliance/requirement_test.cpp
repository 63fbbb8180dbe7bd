// The requirement of an edition for a building: energy limit, flow addition, installed electric power with
// every term, the Estonian rules, and the texts the window shows.
#include "compliance/compliance_rules.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace qel::compliance;

// The table is read once, on the first call, and kept in a function-local static. The returned
// reference therefore stays valid for every test, and all of them work on the same limits.
const LimitTable &limits() {
    static const LimitTableLoad load = loadLimitTable(shippedLimitTableFile());
    return load.table;
}

// Stands in for the language texts: each text number comes back in angle brackets. An expected
// string such as "<7458><7433>" thus shows which texts were picked and in what order, whatever
// their wording.
std::string text(int n) {
    return "<" + std::to_string(n) + ">";
}

// The length check has to come first. Sizes are unsigned, so a tail longer than s would wrap the
// subtraction to a huge position and compare would throw.
bool endsWith(const std::string &s, const std::string &tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

RequirementInput caseOf(int edition, int category, int zoneOption, bool electric, float typedAtemp = 0,
                        float projectAtemp = 0, float maxFlow = 0, float averageFlow = 0) {
    RequirementInput in;
    in.edition = edition;
    in.category = category;
    in.zoneOption = zoneOption;
    in.electric = electric;
    in.typedAtemp = typedAtemp;
    in.projectAtemp = projectAtemp;
    in.maxFlow = maxFlow;
    in.averageFlow = averageFlow;
    return in;
}

Requirement compute(const RequirementInput &in) {
    return computeRequirement(limits(), in, text, qel::NumberFormat{});
}

// Checks each term by itself as well as the sum, so a failure tells whether the base, the area
// term or the flow term is off. The area term counts the square metres above 130 and the flow term
// the flow above 0.35, multiplied by the area.
TEST(ComplianceRequirement, WorkedPowerLimits) {
    struct Case {
        const char *what;
        RequirementInput in;
        float base, area, flow, limit;
        const char *total; // the end of the line with every term
    };
    // The last case sits exactly on the area threshold: 130 - 130 = 0, so the limit stays at its
    // base of 5 and the line still lists the zero term.
    const Case cases[] = {
        // 5.5 + 0.035 x (200 - 130)
        {"BBR 16 dwelling, zone I, 200 m2", caseOf(Bbr16, 2, 2, true, 200, 200), 5.5f, 2.45f, 0, 7.95f,
         "Max tillåten är 5.50 + 2.45 = 7.95"},
        // 5.5 + 0.035 x (180 - 130)
        {"BBR 22 Smahus zone I, 180 m2", caseOf(Bbr22, 0, 3, true, 180, 180), 5.5f, 1.75f, 0, 7.25f,
         "Max tillåten är 5.50 + 1.75 = 7.25"},
        // 5 + 0.026 x (1.35 - 0.35) x 1000 + 0.03 x 870
        {"BBR 22 Lokaler zone II", caseOf(Bbr22, 4, 2, true, 1000, 1000, 1.35f), 5, 26.1f, 26, 57.1f,
         "Max tillåten är 5.00 + 26.10 + 26.00 = 57.10"},
        // 4.5 + 0.025 x 870 + 0.022 x 0.15 x 1000
        {"BBR 19 premises zone III", caseOf(Bbr19, 4, 0, true, 1000, 1000, 0.5f), 4.5f, 21.75f, 3.3f, 29.55f,
         "Max tillåten är 4.50 + 21.75 + 3.30 = 29.55"},
        {"130 m2 adds nothing", caseOf(Bbr21, 2, 1, true, 130, 130), 5, 0, 0, 5,
         "Max tillåten är 5.00 + 0.00 = 5.00"},
    };
    for (const Case &c : cases) {
        const Requirement r = compute(c.in);
        ASSERT_TRUE(r.powerShown) << c.what;
        EXPECT_FLOAT_EQ(r.powerBase, c.base) << c.what;
        EXPECT_NEAR(r.areaTerm, c.area, 1e-4) << c.what;
        EXPECT_NEAR(r.flowTerm, c.flow, 1e-4) << c.what;
        // The limit is optional and is dereferenced below, so the test must stop here when it is
        // empty. An ASSERT leaves the whole test, which also skips the remaining cases.
        ASSERT_TRUE(r.powerLimit) << c.what;
        EXPECT_NEAR(*r.powerLimit, c.limit, 1e-4) << c.what;
        EXPECT_TRUE(endsWith(r.powerTotalText, c.total)) << c.what << ": " << r.powerTotalText;
    }
}

TEST(ComplianceRequirement, EveryPowerTermHasItsOwnLabel) {
    const Requirement r = compute(caseOf(Bbr22, 4, 2, true, 1000, 1000, 1.35f));
    EXPECT_EQ(r.powerAreaText, "Tillägg med avseende på stort Atemp (1000m²)= 26.1");
    EXPECT_EQ(r.powerFlowText, "Tillägg med avseende på uteluftflöde = 26");
    // The BBR wording shows the limit without decimals, so 57.1 reads 57, while the term labels
    // above keep theirs. No installed power was given, which leaves nothing between "=" and " kW".
    EXPECT_EQ(r.powerText, "Installerad eleffekt för uppvärmning= kW (Max enlig BBR = 57kW)");
    // a typed area 0.01 m² or more away from the project's: the project's area, the short wording
    const Requirement far = compute(caseOf(Bbr16, 2, 2, true, 150, 200));
    EXPECT_EQ(far.powerAreaText, "Tillägg med avseende på stort Atemp = 2.45");
    // 5.5 + 0.035 x (200 - 130) = 7.95. Had the typed 150 m² been used, the limit would be 5.5 +
    // 0.035 x 20 = 6.2.
    EXPECT_NEAR(*far.powerLimit, 7.95f, 1e-4);
    // before BBR 22 the limit is stated in the general form
    EXPECT_EQ(far.powerText, "Installerad eleffekt för uppvärmning= kW (Max enlig NNR = 7.95kW)");
    const Requirement small = compute(caseOf(Bbr16, 2, 2, true, 120, 120));
    EXPECT_EQ(small.powerAreaText, "Inget tillägg pga stort Atemp(120m²)");
    // A flow of exactly 0.35 is the threshold itself and adds nothing, so the label says so
    // instead of showing a zero.
    const Requirement noFlow = compute(caseOf(Bbr19, 4, 0, true, 1000, 1000, 0.35f));
    EXPECT_EQ(noFlow.powerFlowText, "Inget tillägg pga uteluftflöde");
}

// The caption depends on edition and category, not on whether electric heating is chosen, so every
// row is run with both values and must give the same text.
TEST(ComplianceRequirement, TheElectricHeatingCaptionOfEachEdition) {
    struct Case {
        int edition, category;
        std::optional<std::string> caption;
    };
    // Premises (category 4) have a fixed wording up to BBR 21 and looked-up texts in BBR 22, where
    // text 7434 takes the place of the 7433 used for categories 0 and 3. Estonia expects no
    // caption at all, which is not the same as an empty one.
    const Case cases[] = {
        {Bbr15, 2, "<7442>"},
        {Bbr16, 2, "<7458><7433> med elvärme"},
        {Bbr21, 0, "<7458><7433> med elvärme"},
        {Bbr22, 0, "<7458><7433> med elvärme"},
        {Bbr22, 3, "<7458><7433> med elvärme"},
        {Bbr15, 4, "Eluppvärmd lokal"},
        {Bbr19, 4, "Eluppvärmd lokal"},
        {Bbr21, 4, "Eluppvärmd lokal"},
        {Bbr22, 4, "<7458><7434> med elvärme"},
        {Bbr22, 5, "<7458><7434> med elvärme"},
        {Estonia, 2, std::nullopt},
    };
    for (const Case &c : cases)
        for (bool electric : {false, true}) {
            const Requirement r = compute(caseOf(c.edition, c.category, 1, electric, 200, 200));
            EXPECT_EQ(r.electricHeatCaption, c.caption) << c.edition << " " << c.category << " " << electric;
        }
}

// The limit and the flow addition are kept apart in the result, and only the shown text holds
// their sum. The addition counts the average flow above 0.35, with the flow capped at 1, so the
// counted part is at most 0.65.
TEST(ComplianceRequirement, EnergyRequirementWithFlowAddition) {
    struct Case {
        const char *what;
        RequirementInput in;
        float limit, addition;
        const char *shown;
    };
    // A limit of 9999 is shown as "Inget krav" even when an addition of 45.5 was worked out beside
    // it; the two must not be added into a number. The areas are 0 in the "< 50 m2" rows, so it is
    // the category, not the area, that selects those limits.
    const Case cases[] = {
        {"BBR 19 zone III, flow 0.35", caseOf(Bbr19, 4, 0, false, 0, 0, 0, 0.35f), 80, 0, "80.00"},
        // 120 + (0.5 - 0.35) x 110
        {"BBR 19 zone I, flow 0.5", caseOf(Bbr19, 4, 2, false, 0, 0, 0, 0.5f), 120, 16.5f, "136.50"},
        // the flow counts as 1: 120 + 0.65 x 110
        {"BBR 19 zone I, flow 1.4", caseOf(Bbr19, 4, 2, false, 0, 0, 0, 1.4f), 120, 71.5f, "191.50"},
        // 50 + 0.65 x 45
        {"BBR 22 Lokaler zone III, flow 1.6", caseOf(Bbr22, 4, 1, true, 0, 0, 0, 1.6f), 50, 29.25f, "79.25"},
        // Lokaler < 50 m² gets the electric flow addition too: 55 + 0.65 x 45
        {"BBR 22 Lokaler < 50 m2 zone III", caseOf(Bbr22, 5, 1, true, 0, 0, 0, 1.6f), 55, 29.25f, "84.25"},
        {"BBR 22 Lokaler < 50 m2 unheated by electricity", caseOf(Bbr22, 5, 1, false, 0, 0, 0, 1.6f), 9999,
         45.5f, "Inget krav"},
        {"BBR 22 Smahus < 50 m2", caseOf(Bbr22, 1, 2, true), 9999, 0, "Inget krav"},
        {"dwellings get no flow addition", caseOf(Bbr21, 2, 0, false, 0, 0, 0, 1), 90, 0, "90.00"},
        {"BBR 16 dwelling zone I, electric", caseOf(Bbr16, 2, 2, true, 200, 200), 95, 0, "95.00"},
    };
    for (const Case &c : cases) {
        const Requirement r = compute(c.in);
        EXPECT_EQ(r.energyLimit, c.limit) << c.what;
        // The addition is computed in floating point and needs a tolerance, whereas the limit
        // above is compared exactly.
        EXPECT_NEAR(r.flowAddition, c.addition, 1e-4) << c.what;
        EXPECT_EQ(r.requirementText, c.shown) << c.what;
    }
}

TEST(ComplianceRequirement, NothingIsLeftFromAnEarlierCase) {
    // a zone option the edition does not offer has no limit instead of the last one
    const Requirement r = compute(caseOf(Bbr19, 2, 3, true, 200, 200));
    EXPECT_EQ(r.energyLimit, kNoRequirement);
    EXPECT_FALSE(r.powerShown);
    EXPECT_EQ(r.requirementText, "Inget krav");
    // The missing limit also reaches the category line, where "Inget krav" replaces the "max ...
    // kWh/m²" part.
    EXPECT_EQ(r.categoryText, "<7458><7433> med elvärme (Inget krav)");
    // BBR 15 sets no power limit: its power lines stay hidden
    EXPECT_FALSE(compute(caseOf(Bbr15, 2, 0, true, 200, 200)).powerShown);
    // no power limit without electric heating
    EXPECT_FALSE(compute(caseOf(Bbr22, 4, 2, false, 1000, 1000, 1.35f)).powerShown);
}

// Area and flow both lie above their thresholds here, so there are additions to make, yet the
// total must still read "Inget krav". This is a third state beside hidden power lines and a
// numeric limit: the lines are shown but the limit is empty.
TEST(ComplianceRequirement, NoRequirementStaysSoWithAdditions) {
    const Requirement r = compute(caseOf(Bbr22, 5, 1, true, 1000, 1000, 1.35f));
    ASSERT_TRUE(r.powerShown);
    EXPECT_FALSE(r.powerLimit);
    EXPECT_TRUE(endsWith(r.powerTotalText, "= Inget krav")) << r.powerTotalText;
    EXPECT_EQ(r.powerText, "Installerad eleffekt för uppvärmning= kW (Max enlig BBR = Inget krav)");
}

TEST(ComplianceRequirement, EstonianRules) {
    for (int zone : {0, 1, 2, 3})
        for (bool electric : {false, true}) {
            const Requirement r = compute(caseOf(Estonia, 0, zone, electric));
            EXPECT_EQ(r.energyLimit, 220) << zone << electric;
            EXPECT_EQ(r.weight, 1.5f);
            EXPECT_EQ(r.requirementText, "220.00");
            EXPECT_FALSE(r.powerShown);
            EXPECT_EQ(r.zoneNumber, 0);
        }
}

TEST(ComplianceRequirement, TextsOfTheRequirementLines) {
    RequirementInput in = caseOf(Bbr22, 0, 3, true, 180, 180);
    in.um = 0.21f;
    // The installed power is passed as text and appears in the line as given, unlike the limit,
    // which is formatted from a number.
    in.installedPowerText = "6";
    const Requirement r = compute(in);
    EXPECT_EQ(r.umText, "Genomsnittlig värmegenomgångskoefficient=0.21 W/m2K (Max enligt BBR = 0.4)");
    // The limit is 5.5 + 0.035 x (180 - 130) = 7.25, shown as 7.
    EXPECT_EQ(r.powerText, "Installerad eleffekt för uppvärmning=6 kW (Max enlig BBR = 7kW)");
    EXPECT_EQ(r.categoryText, "<7458><7433> med elvärme ( max 95 kWh/m²)");
    EXPECT_EQ(r.zoneNumber, 1);
    // without an envelope area the coefficient shows as -1.00
    in.um = -1;
    EXPECT_EQ(compute(in).umText,
              "Genomsnittlig värmegenomgångskoefficient=-1.00 W/m2K (Max enligt BBR = 0.4)");
    // the machine's decimal sign
    const Requirement comma = computeRequirement(limits(), caseOf(Bbr19, 4, 2, false, 0, 0, 0, 0.5f), text,
                                                 qel::NumberFormat{",", " "});
    // 120 + (0.5 - 0.35) x 110 = 136.5, now written with the comma from the number format.
    EXPECT_EQ(comma.requirementText, "136,50");
    // the flow lines of premises
    RequirementInput p = caseOf(Bbr19, 4, 2, false, 0, 0, 0, 0.5f);
    // The flow is given twice: the number drives the calculation and this text is what the lines
    // display. Both have to be set for the formula and its result to match.
    p.averageFlowText = "0.5";
    p.flowSourceText = "own";
    const Requirement f = compute(p);
    EXPECT_EQ(f.flowTexts[2], "<7463> <7464>16.50 kWh/m²");
    EXPECT_EQ(f.flowTexts[1], "<7463> = 110 * ( 0.5 - 0.35) flödet är begränsat till 1.");
    EXPECT_EQ(f.flowTexts[0], "<7465>0.5 [l/s,m²]  (own)");
    EXPECT_EQ(f.flowTexts[3], "<7463> = 110 * ( 0.5 - 0.35) = 16.50 kWh/m2");
    // Only the number changes and the text stays "0.5". The lines must still switch to the
    // no-addition texts, because the number decides, and 0.3 is below 0.35. The formula line then
    // becomes empty.
    p.averageFlow = 0.3f;
    const Requirement none = compute(p);
    EXPECT_EQ(none.flowTexts[2], "<7461>");
    EXPECT_EQ(none.flowTexts[1], "");
    EXPECT_EQ(none.flowTexts[0], "<7462>");
}

TEST(ComplianceRequirement, InstalledElectricPower) {
    struct Case {
        const char *what;
        std::vector<HeatingUnitPower> units;
        float kw;
    };
    // Electricity is the library's fuel 2; district heating (3) draws no electric power.
    constexpr int el = qel::heat::kElectricityFuel;
    // In each unit the last three values are whether the COP applies, the power in kW and the COP.
    // Only electric units count, and the power is divided only when the COP applies and is not 0.
    // The summed case gives 9 / 3 + 4.5 = 7.5, with the oil boiler's 50 left out.
    const Case cases[] = {
        {"district heating", {{3, 2, false, 12, 3}}, 0},
        {"no unit", {}, 0},
        {"a boiler on oil", {{1, 0, false, 20, 0}}, 0},
        {"an electric boiler", {{el, 2, false, 12, 3}}, 12},
        {"a heat pump with its COP", {{el, 6, true, 9, 3}}, 3},
        {"a heat pump without its COP in use", {{el, 1, false, 9, 3}}, 9},
        {"a COP of 0 counts the power", {{el, 1, true, 9, 0}}, 9},
        {"summed", {{el, 6, true, 9, 3}, {el, 2, false, 4.5f, 0}, {1, 0, false, 50, 0}}, 7.5f},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(installedElectricPower(c.units), c.kw) << c.what;
}

} // namespace

namespace {

using namespace qel::compliance;

TEST(ComplianceShares, TheLabelUnderAShareBox) {
    // Real words are used here because the label is joined from pieces that carry their own spaces
    // and full stop; a lost or doubled space would show in the expected sentences.
    const auto t = [](int n) {
        switch (n) {
        case 7418:
            return std::string("Fastighetsel");
        case 7421:
            return std::string("Belysning");
        case 7452:
            return std::string("All ");
        case 7453:
            return std::string(" räknas som ");
        case 7454:
            return std::string(". Ingen ");
        case 7455:
            return std::string(" % av ");
        case 7456:
            return std::string("Resterande ");
        case 7457:
            return std::string(" % räknas som ");
        default:
            return "<" + std::to_string(n) + ">";
        }
    };
    const qel::NumberFormat nf;
    // The share is the percentage counted as fastighetsel, so 0 puts everything on the other use
    // and 100 reverses the two. At both ends the sentence says "All" and "Ingen" instead of giving
    // percentages.
    EXPECT_EQ(shareLabel(0, "0", 7421, "Hushållsel", t, nf),
              "All Belysning räknas som hushållsel. Ingen Belysning räknas som fastighetsel");
    EXPECT_EQ(shareLabel(100, "100", 7421, "Hushållsel", t, nf),
              "All Belysning räknas som fastighetsel. Ingen Belysning räknas som hushållsel");
    // The remainder is worked out from the number: 100 - 30 = 70.
    EXPECT_EQ(shareLabel(30, "30", 7421, "Verksamhetsel", t, nf),
              "30 % av Belysning räknas som fastighetsel. Resterande 70 % räknas som verksamhetsel");
    // A share outside 0 to 100 gives no label at all.
    EXPECT_FALSE(shareLabel(150, "150", 7421, "Hushållsel", t, nf));
    EXPECT_FALSE(shareLabel(-5, "-5", 7421, "Hushållsel", t, nf));
    // The Swedish capitals must be lowered too, which a conversion limited to A to Z would miss.
    // The label needs this because the names of the uses stand in mid-sentence.
    EXPECT_EQ(lowerCase("ÅÄÖ Fjärrkyla"), "åäö fjärrkyla");
}

} // namespace

namespace {

using namespace qel;

// One unit of a heat supply: its fuel number, whether it is a heat pump, its power in kW, whether that
// power is heat power (to be divided by the COP) and the COP.
struct SupplyUnit {
    int fuel;
    bool heatPump;
    float power;
    bool heatPower;
    // Matters only for a heat pump whose power is heat power. An electric boiler with COP 3 is
    // still counted whole.
    float cop;
};

// Runs the same sum from the heat supply object instead of hand-made units, so it also covers how
// heatingUnitPowers turns fuel, heater type and power type into what installedElectricPower needs.
TEST(ComplianceRequirement, InstalledElectricPowerOfAHeatSupply) {
    struct Case {
        const char *what;
        std::vector<SupplyUnit> units;
        float kw;
    };
    constexpr int el = heat::kElectricityFuel;
    // In the mixed case the boiler gives 6, the heat pump 9 / 3 = 3 and the pellets 0, together 9.
    const Case cases[] = {
        {"district heating", {{3, false, 6, true, 3}}, 0},
        {"electric boiler, counted whole", {{el, false, 6, true, 3}}, 6},
        {"electric heat pump, heat power 9 at COP 3", {{el, true, 9, true, 3}}, 3},
        {"heat pump given by its compressor power", {{el, true, 4, false, 3}}, 4},
        {"heat pump with COP 0, counted whole", {{el, true, 9, true, 0}}, 9},
        {"pellet boiler", {{1, false, 20, true, 3}}, 0},
        {"boiler, heat pump and pellets",
         {{el, false, 6, true, 3}, {el, true, 9, true, 3}, {1, false, 20, true, 3}},
         9},
    };
    for (const Case &c : cases) {
        // A new supply for each case keeps units of an earlier one out of the sum.
        heat::Primärenergi supply;
        supply.UnitNr = static_cast<std::int16_t>(c.units.size());
        int slot = 0;
        for (const SupplyUnit &s : c.units) {
            auto u = std::make_unique<heat::PrimärEnergiUnits>();
            u->Fuel().nr = static_cast<std::int16_t>(s.fuel);
            u->Heater_TypeNr = static_cast<std::int16_t>(s.heatPump ? 2 : 1);
            u->LimitedPower = s.power;
            // 1 marks heat power, which a heat pump's COP divides; 0 marks the compressor's own
            // power, which is counted as it stands.
            u->LimitedPowerType = static_cast<std::int16_t>(s.heatPower ? 1 : 0);
            u->LimitedPowerTypeData = s.cop;
            // Slots are numbered from 1, hence the increment before use. The supply takes over the
            // unit, so its fields are filled in before this call and u is not used after it.
            supply.Unit(++slot, std::move(u));
        }
        EXPECT_FLOAT_EQ(compliance::installedElectricPower(compliance::heatingUnitPowers(supply)), c.kw)
            << c.what;
    }
}

} // namespace
