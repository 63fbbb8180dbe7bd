// Zone options and zone numbers, the zone colours, the editions a stored value opens, the average
// heat-transfer coefficient of the envelope and the source of the average outdoor air flow.
#include "compliance/compliance_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace qel::compliance;

TEST(ComplianceZones, StoredZoneNumbersToOptions) {
    struct Case {
        int zone, stored, zi2006, zi2008;
    };
    const Case cases[] = {{1, 3, 1, 2}, {2, 3, 0, 1}, {3, 2, 2, 0}, {4, 2, 2, 0}, {0, 2, 2, 2}, {5, 1, 1, 1}};
    for (const Case &c : cases) {
        EXPECT_EQ(ZI2006(c.zone, c.stored), c.zi2006) << c.zone;
        EXPECT_EQ(ZI2008(c.zone, c.stored), c.zi2008) << c.zone;
    }
}

TEST(ComplianceZones, OptionsToZoneNumbers) {
    struct Case {
        int edition, option, zoneNumber;
    };
    const Case cases[] = {{Bbr15, 0, 0}, {Bbr16, 0, 3}, {Bbr20, 2, 1}, {Bbr21, 3, 0},
                          {Bbr22, 0, 4}, {Bbr22, 3, 1}, {Bbr22, 4, 0}, {Estonia, 1, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(zoneNumberOfOption(c.edition, c.option), c.zoneNumber) << c.edition << " " << c.option;
    // the settings panel: option 0 is the south (2006 zone 2) and zone III
    EXPECT_EQ(zone2006OfOption(0), 2);
    EXPECT_EQ(zone2006OfOption(1), 1);
    EXPECT_EQ(zone2006OfOption(2), 0);
    EXPECT_EQ(zone2008OfOption(0), 3);
    EXPECT_EQ(zone2008OfOption(2), 1);
    EXPECT_EQ(zone2008OfOption(3), 0);
    // a catalogue site's BBR 22 zone
    EXPECT_EQ(bbr22OptionOfSiteZone(2), 2);
    EXPECT_EQ(bbr22OptionOfSiteZone(4), 0);
    EXPECT_FALSE(bbr22OptionOfSiteZone(0));
}

TEST(ComplianceZones, Colours) {
    EXPECT_EQ(zoneColour(0), (Rgb{255, 255, 65}));
    EXPECT_EQ(zoneColour(1), (Rgb{255, 65, 65}));
    EXPECT_EQ(zoneColour(2), (Rgb{65, 197, 125}));
    EXPECT_EQ(zoneColour(3), (Rgb{65, 149, 209}));
    EXPECT_EQ(zoneColour(4), (Rgb{255, 255, 255}));
    EXPECT_EQ(zoneColour(-1), (Rgb{255, 255, 255}));
}

TEST(ComplianceZones, TheEditionAndZoneAnOpeningShows) {
    struct Case {
        float stored;
        int edition;
    };
    const Case cases[] = {{4, Bbr21}, {0, Bbr15}, {6, Estonia}, {7, Bbr22}, {-1, Bbr22}, {2.5f, Bbr22}};
    for (const Case &c : cases)
        EXPECT_EQ(editionOnLoad(c.stored), c.edition) << c.stored;
    // BBR 22 with no stored zone and the impossible stored option 5: a valid option
    EXPECT_EQ(zoneOptionOnLoad(Bbr22, 0, 0, 5), 0);
    // the stored zone I is BBR 22's zone I, the last of its four options
    EXPECT_EQ(zoneOptionOnLoad(Bbr22, 0, 1, 5), 3);
    EXPECT_EQ(zoneOptionOnLoad(Bbr22, 0, 3, 0), 1);
    EXPECT_EQ(zoneOptionOnLoad(Bbr20, 0, 3, 1), 0);
    EXPECT_EQ(zoneOptionOnLoad(Bbr20, 0, 0, 1), 1);
    EXPECT_EQ(zoneOptionOnLoad(Bbr15, 1, 3, 0), 1);
    EXPECT_EQ(zoneOptionOnLoad(Bbr15, 0, 0, 3), 0); // BBR 15 has two options
    EXPECT_EQ(editionShortName(Estonia), "ESTONIAN");
    EXPECT_EQ(editionListText(Bbr22), "SVERIGE BBR 22(2015)");
}

TEST(ComplianceEnvelope, AverageHeatTransferCoefficient) {
    std::array<EnvelopeSurface, 6> parts{};
    EXPECT_EQ(CalcUm(parts).um, -1.0f);
    // roof 100 m² U 0.1 with 10 m² roof windows U 1.2: (0.1 x 90 + 1.2 x 10) / 100
    parts[0] = {100, 0.1, 10, 1.2};
    UmResult r = CalcUm(parts);
    EXPECT_FLOAT_EQ(r.um, 0.21f);
    EXPECT_FALSE(r.openingsExceedSurface);
    // a facade without area still adds its linear bridge: (21 + 4) / 100
    parts[2].bridgeLengthUA = 4;
    EXPECT_FLOAT_EQ(CalcUm(parts).um, 0.25f);
    // windows, doors and bridge area beyond a facade's area: counted with the negative net, and a warning
    parts[1] = {10, 0.5, 8, 1, 2, 1, 1};
    r = CalcUm(parts);
    EXPECT_TRUE(r.openingsExceedSurface);
    // UA 21 + 4 + (8 + 0.5 x -1 + 2) = 34.5 over 110 m²
    EXPECT_FLOAT_EQ(r.um, static_cast<float>(34.5 / 110));
}

TEST(ComplianceFlowSource, TheAverageFlowBoxFollowsTheChoice) {
    const std::array<float, 3> run{0.456f, 0.5f, 0.7f};
    struct Case {
        int option;
        const char *text;
        bool editable;
        const char *source;
    };
    const Case cases[] = {{0, "0.46", false, "enligt data från qel C"},
                          {1, "0.50", false, "enligt data från qel för C"},
                          {2, "0.70", false, "enligt data från qel C"},
                          {3, "0.35", true, "C"}};
    for (const Case &c : cases) {
        const auto s = flowSource(c.option, run, 0.35f, "C", qel::NumberFormat{});
        ASSERT_TRUE(s) << c.option;
        EXPECT_EQ(s->averageFlowText, c.text) << c.option;
        EXPECT_EQ(s->editable, c.editable) << c.option;
        EXPECT_EQ(s->sourceText, c.source) << c.option;
    }
    EXPECT_FALSE(flowSource(4, run, 0, "C", qel::NumberFormat{}));
    EXPECT_EQ(flowSource(3, run, 0.35f, "C", qel::NumberFormat{",", "."})->averageFlowText, "0,35");
}

} // namespace

namespace {

using namespace qel::compliance;

TEST(ComplianceZones, CountiesOfTheZones) {
    struct Case {
        int edition, option;
        const char *contains; // "" for none
    };
    const Case cases[] = {
        {Bbr22, 0, "Skåne"},     {Bbr22, 1, "Stockholms"}, {Bbr22, 2, "Dalarnas"}, {Bbr22, 3, "Norrbottens"},
        {Bbr19, 2, "Jämtlands"}, {Bbr16, 1, "Värmlands"},  {Bbr21, 0, "Övriga"},   {Bbr20, 3, ""},
        {Bbr15, 0, ""},          {Estonia, 0, ""},         {Bbr22, 4, ""}};
    for (const Case &c : cases) {
        const std::string counties = countiesOfZone(c.edition, c.option);
        if (*c.contains == '\0')
            EXPECT_TRUE(counties.empty()) << c.edition << " " << c.option;
        else
            EXPECT_NE(counties.find(c.contains), std::string::npos) << c.edition << " " << c.option;
    }
    // Göteborg lies in zone IV, the rest of its county in zone III.
    EXPECT_NE(countiesOfZone(Bbr22, 0).find("Göteborg"), std::string::npos);
    EXPECT_NE(countiesOfZone(Bbr22, 1).find("utom kommunerna Göteborg"), std::string::npos);
}

} // namespace

namespace {

// An option stored under one edition is the same zone in another's list.
TEST(ComplianceZones, AStoredOptionIsTheSameZoneInAnotherEditionsList) {
    struct Case {
        int edition, storedEdition, stored, option;
    };
    const Case cases[] = {
        {Bbr21, Bbr22, 0, 0}, // zone IV: the three-zone editions' southernmost, zone III
        {Bbr21, Bbr22, 1, 0}, // zone III
        {Bbr19, Bbr22, 2, 1}, // zone II
        {Bbr16, Bbr22, 3, 2}, // zone I
        {Bbr22, Bbr21, 0, 1}, // zone III
        {Bbr22, Bbr20, 2, 3}, // zone I
        {Bbr20, Bbr16, 2, 2}, // the three-zone editions share their list
        {Bbr15, Bbr22, 1, 1}, // no common zoning: the option stays
        {Estonia, Bbr21, 2, 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(zoneOptionIn(c.edition, c.storedEdition, c.stored), c.option)
            << c.storedEdition << " " << c.stored << " under " << c.edition;
}

} // namespace
