// The shipped table of building-regulation limits: every edition's limit by category, zone and electric
// heating, and damaged tables refused with the line named.
#include "compliance/compliance_limits.h"

#include "platform/read_error.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace qel::compliance;

// Loads the shipped table on first use and hands the same object to the tests that call it, so
// pointers from find() stay valid between calls. The error text of the load is not passed on; a
// test that wants to show it loads the file again.
const LimitTable &shipped() {
    static const LimitTableLoad load = loadLimitTable(shippedLimitTableFile());
    return load.table;
}

TEST(ComplianceLimits, TheShippedTableHoldsEveryEditionsLimit) {
    ASSERT_FALSE(shipped().rows.empty()) << loadLimitTable(shippedLimitTableFile()).error;
    struct Case {
        int edition, category, zoneOption;
        bool electric;
        // In the rows below a flow factor other than 0 occurs only in categories 4 and 5.
        float energy, flowFactor;
        const char *section;
    };
    // edition x category x zone x electric heating, as the editions give them
    const Case cases[] = {
        {Bbr15, 0, 0, true, 75, 0, "9:2"},    {Bbr15, 2, 1, false, 130, 0, "9:2"},
        {Bbr15, 4, 0, true, 100, 70, "9:2"},  {Bbr15, 5, 1, false, 120, 90, "9:2"},
        {Bbr16, 2, 2, true, 95, 0, "9:2"},    {Bbr16, 3, 2, false, 150, 0, "9:2"},
        {Bbr16, 4, 0, true, 55, 45, "9:3"},   {Bbr16, 4, 2, false, 140, 110, "9:3"},
        {Bbr16, 4, 3, true, 95, 65, "9:3"},   {Bbr19, 2, 0, false, 90, 0, "9:2"},
        {Bbr19, 4, 0, false, 80, 70, "9:3"},  {Bbr19, 4, 2, false, 120, 110, "9:3"},
        {Bbr20, 1, 1, true, 75, 0, "9:2"},    {Bbr21, 4, 1, true, 75, 55, "9:3"},
        {Bbr22, 0, 3, false, 130, 0, "9:2"},  {Bbr22, 0, 1, true, 55, 0, "9:2"},
        {Bbr22, 1, 2, false, 9999, 0, "9:2"}, {Bbr22, 2, 0, true, 45, 0, "9:2"},
        {Bbr22, 3, 3, true, 90, 0, "9:2"},    {Bbr22, 4, 2, false, 90, 90, "9:3"},
        {Bbr22, 4, 1, true, 50, 45, "9:3"},   {Bbr22, 5, 0, false, 9999, 70, "9:3"},
        {Bbr22, 5, 3, true, 95, 65, "9:3"},   {Estonia, 0, 0, true, 220, 0, ""},
        {Estonia, 4, 3, false, 220, 0, ""},
    };
    for (const Case &c : cases) {
        const LimitRow *r = shipped().find(c.edition, c.category, c.zoneOption, c.electric);
        // An assertion that ends the test, because r is dereferenced in the lines that follow.
        ASSERT_NE(r, nullptr) << c.edition << " " << c.category << " " << c.zoneOption;
        EXPECT_EQ(r->energy, c.energy)
            << c.edition << " " << c.category << " " << c.zoneOption << " " << c.electric;
        EXPECT_EQ(r->flowFactor, c.flowFactor) << c.edition << " " << c.category << " " << c.zoneOption;
        EXPECT_EQ(r->section, c.section) << c.edition << " " << c.category;
        EXPECT_FALSE(r->regulation.empty());
    }
    // The two weights differ, which shows that the weight is read from the row and is not a
    // constant.
    EXPECT_EQ(shipped().find(Estonia, 0, 0, false)->weight, 1.5f);
    EXPECT_EQ(shipped().find(Bbr22, 4, 0, false)->weight, 1.0f);
}

TEST(ComplianceLimits, PowerAndHeatTransferLimits) {
    struct Case {
        int edition, category, zoneOption;
        bool electric;
        // Optional, so that a row without a power limit cannot be taken for one with a limit of 0.
        // Where it is empty, perArea and perFlow are 0.
        std::optional<float> base;
        float perArea, perFlow;
        std::optional<float> um;
    };
    const Case cases[] = {
        {Bbr15, 2, 0, true, std::nullopt, 0, 0, std::nullopt}, // no power requirement, no Um line
        {Bbr16, 2, 0, true, 4.5f, 0.025f, 0, 0.4f},
        {Bbr16, 2, 1, false, std::nullopt, 0, 0, 0.5f},
        {Bbr19, 2, 1, false, std::nullopt, 0, 0, 0.4f},
        {Bbr19, 4, 0, true, 4.5f, 0.025f, 0.022f, std::nullopt},
        {Bbr21, 4, 2, true, 5.5f, 0.035f, 0.03f, std::nullopt},
        {Bbr22, 0, 3, true, 5.5f, 0.035f, 0, 0.4f},
        {Bbr22, 1, 0, true, 9999, 0.025f, 0, 0.33f},
        {Bbr22, 4, 2, true, 5, 0.03f, 0.026f, 0.6f},
        {Bbr22, 5, 2, true, 9999, 0.03f, 0, 0.33f},
    };
    for (const Case &c : cases) {
        const LimitRow *r = shipped().find(c.edition, c.category, c.zoneOption, c.electric);
        ASSERT_NE(r, nullptr);
        // Comparing two optionals also checks that both are empty or both are set.
        EXPECT_EQ(r->powerBase, c.base) << c.edition << " " << c.category << " " << c.zoneOption;
        EXPECT_EQ(r->powerPerArea, c.perArea) << c.edition << " " << c.category;
        EXPECT_EQ(r->powerPerFlow, c.perFlow) << c.edition << " " << c.category;
        EXPECT_EQ(r->umLimit, c.um) << c.edition << " " << c.category << " " << c.zoneOption;
    }
}

TEST(ComplianceLimits, ZoneOptionsAnEditionDoesNotOfferHaveNoRow) {
    // Zone options count from 0 within an edition, so the first one too many is 2 for Bbr15, 3 for
    // Bbr19 and 4 for Bbr22. find() answers with a null pointer, which a caller has to test before
    // use.
    EXPECT_EQ(shipped().find(Bbr15, 2, 2, false), nullptr);
    EXPECT_EQ(shipped().find(Bbr19, 2, 3, true), nullptr);
    EXPECT_EQ(shipped().find(Bbr22, 0, 4, true), nullptr);
}

TEST(ComplianceLimits, ADamagedTableIsRefusedWithItsLine) {
    // A row needs 14 fields. In the rows below the four after flowFactor, from powerBase to
    // umLimit, are left empty, which is allowed; apart from the case without a header, each row is
    // spoiled in one place only.
    const std::string header = "edition;category;zone;electric;energy;flowFactor;powerBase;powerPerArea;"
                               "powerPerFlow;umLimit;weight;regulation;section;zoneName";
    struct Case {
        const char *what;
        std::vector<std::string> lines;
        const char *line; // the line number the message names
    };
    // The numbers leave their range at different steps: 1e400 is too big for a double, 1e39 fits a
    // double but not a float, and 3.3e26 fits both but not an int. Converting such a value to int
    // is undefined in C++, so the range has to be checked before the cast. A zone of 0.5 must be
    // refused and not cut down to 0.
    const Case cases[] = {
        {"no header", {"0;2;0;0;110;0;;;;;1;BBR 15;9:2;south"}, "line 1"},
        {"a field short", {header, "0;2;0;0;110;0;;;;1;BBR 15;9:2;south"}, "line 2"},
        {"a word for a limit", {"# c", header, "0;2;0;0;lots;0;;;;;1;BBR 15;9:2;south"}, "line 3"},
        {"an edition beyond the list", {header, "7;2;0;0;110;0;;;;;1;X;9:2;south"}, "line 2"},
        {"no regulation named", {header, "0;2;0;0;110;0;;;;;1;;9:2;south"}, "line 2"},
        {"a limit beyond any number", {header, "0;2;0;0;1e400;0;;;;;1;BBR 15;9:2;south"}, "line 2"},
        {"a weight beyond a single", {header, "0;2;0;0;110;0;;;;;1e39;BBR 15;9:2;south"}, "line 2"},
        {"an edition beyond any number", {header, "1e400;2;0;0;110;0;;;;;1;BBR 15;9:2;south"}, "line 2"},
        {"a category beyond a whole number", {header, "0;3.3e26;0;0;110;0;;;;;1;BBR 15;9:2;south"}, "line 2"},
        {"a zone below a whole number", {header, "0;2;-3.3e26;0;110;0;;;;;1;BBR 15;9:2;south"}, "line 2"},
        {"a part of a zone", {header, "0;2;0.5;0;110;0;;;;;1;BBR 15;9:2;south"}, "line 2"},
    };
    for (const Case &c : cases) {
        // The name given here takes the place of a file name, and the message has to carry it.
        plat::LineReader in = plat::LineReader::fromBytes(plat::encodeTextLines(c.lines), "limits.txt");
        try {
            readLimitTable(in);
            // Records the failure without leaving the loop, so the remaining cases are still
            // tried. An exception other than ReadError is not caught here and would end the test.
            ADD_FAILURE() << c.what << " was read";
        } catch (const plat::ReadError &e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("limits.txt"), std::string::npos) << c.what << ": " << m;
            EXPECT_NE(m.find(c.line), std::string::npos) << c.what << ": " << m;
        }
    }
}

TEST(ComplianceLimits, AMissingFileGivesAMessageAndNoRows) {
    // loadLimitTable turns the failure into a text in its result, whereas readLimitTable throws; a
    // caller therefore has to look at error or at the empty rows.
    const LimitTableLoad load = loadLimitTable("/nonexistent/limits.txt");
    EXPECT_TRUE(load.table.rows.empty());
    EXPECT_FALSE(load.error.empty());
}

} // namespace

namespace {

using namespace qel::compliance;

TEST(ComplianceLimits, EveryCaseTheWindowOffersHasItsRow) {
    // Binding the reference to a member of the returned object keeps that whole object alive until
    // the end of the test, so the pointers from find() stay valid.
    const LimitTable &t = loadLimitTable(shippedLimitTableFile()).table;
    ASSERT_FALSE(t.rows.empty());
    // Indexed by edition number up to kEditionCount, so a new edition needs its entry here, in the
    // same order.
    const int zones[] = {2, 3, 3, 3, 3, 4, 4}; // zone options by edition
    for (int e = 0; e < kEditionCount; ++e)
        for (int c = 0; c <= 5; ++c)
            for (int z = 0; z < zones[e]; ++z)
                for (bool el : {false, true}) {
                    const LimitRow *r = t.find(e, c, z, el);
                    ASSERT_NE(r, nullptr) << e << " " << c << " " << z << " " << el;
                    EXPECT_GT(r->energy, 0) << e << " " << c << " " << z;
                    EXPECT_FALSE(r->regulation.empty());
                }
}

} // namespace

namespace {

// Every case the window offers, (edition, category, zone option, electric heating), against the limits the
// regulations' tables give: the dwellings' and premises' limits of the editions before BBR 22 and the eight
// tables of BBR 22, written out here as those tables stand.
struct Expected {
    // Both builders below set energy on each path, so this start value does not reach a
    // comparison. powerBase and um stay empty unless a branch fills them, and the test compares
    // that emptiness too.
    float energy = kNoRequirement, flowFactor = 0;
    std::optional<float> powerBase;
    float perArea = 0, perFlow = 0;
    std::optional<float> um;
};

// Builds the expected limits for Bbr15 to Bbr21 by settling one group after another: dwellings
// first, then premises, and within each group Bbr15 before the rest. zone indexes the arrays
// unchecked, so it must be 0 or 1 for Bbr15 and 0 to 2 for the other editions.
Expected beforeBbr22(int edition, bool premises, int zone, bool electric) {
    Expected x;
    // zone options III, II, I (BBR 15: south, north)
    const float base[] = {4.5f, 5.0f, 5.5f}, perArea[] = {0.025f, 0.03f, 0.035f},
                perFlow[] = {0.022f, 0.026f, 0.030f};
    // Fills the three power fields for the current zone. Called for electric heating only; flow is
    // true for premises, while dwellings keep 0 there. Zone 1 of premises gets 5.0, 0.03 and
    // 0.026.
    const auto power = [&](bool flow) {
        x.powerBase = base[zone];
        x.perArea = perArea[zone];
        x.perFlow = flow ? perFlow[zone] : 0;
    };
    if (!premises) {
        if (edition == Bbr15) {
            // Bbr15 has two zones here, and it returns before a Um or power limit is set, so both
            // stay empty.
            const float el[] = {75, 95}, other[] = {110, 130};
            x.energy = electric ? el[zone] : other[zone];
            return x;
        }
        const float el[] = {55, 75, 95};
        const float other16[] = {110, 130, 150}, other[] = {90, 110, 130};
        // Electric heating is decided first and is the same for Bbr16 and later. Without it Bbr16
        // has its own, higher limits: zone 2 gives 150 there and 130 in the later editions.
        x.energy = electric ? el[zone] : edition == Bbr16 ? other16[zone] : other[zone];
        // 0.5 applies to Bbr16 without electric heating only; the other cases that get this far
        // share 0.4.
        x.um = edition == Bbr16 && !electric ? 0.5f : 0.4f;
        if (electric)
            power(false);
        return x;
    }
    if (edition == Bbr15) {
        // Electric heating makes no difference for premises in Bbr15, so this branch comes before
        // the test for it.
        const float energy[] = {100, 120}, factor[] = {70, 90};
        x.energy = energy[zone];
        x.flowFactor = factor[zone];
        return x;
    }
    if (electric) {
        // The electric limits for premises are shared by Bbr16 to Bbr21, and these are the cases
        // that also get the power term for flow.
        const float energy[] = {55, 75, 95}, factor[] = {45, 55, 65};
        x.energy = energy[zone];
        x.flowFactor = factor[zone];
        power(true);
        return x;
    }
    // Between Bbr16 and the later editions only the energy limit changes, by 20 in each zone; the
    // two factor arrays hold equal numbers.
    const float energy16[] = {100, 120, 140}, factor16[] = {70, 90, 110};
    const float energy[] = {80, 100, 120}, factor[] = {70, 90, 110};
    x.energy = edition == Bbr16 ? energy16[zone] : energy[zone];
    x.flowFactor = edition == Bbr16 ? factor16[zone] : factor[zone];
    return x;
}

// Looks the expected limits up in arrays by category and zone. Both arguments index unchecked:
// category must be 0 to 5 and zoneOption 0 to 3.
Expected bbr22(int category, int zoneOption, bool electric) {
    // by category, zones I, II, III, IV; zone option o is zone number 4 - o
    const float energy[6][4] = {{130, 110, 90, 80}, {9999, 9999, 9999, 9999}, {115, 100, 80, 75},
                                {125, 110, 90, 80}, {105, 90, 70, 65},        {9999, 9999, 9999, 9999}};
    const float energyEl[6][4] = {{95, 75, 55, 50}, {9999, 9999, 9999, 9999}, {85, 65, 50, 45},
                                  {90, 70, 55, 50}, {85, 65, 50, 45},         {95, 75, 55, 55}};
    const float um[6] = {0.4f, 0.33f, 0.4f, 0.4f, 0.6f, 0.33f};
    const float base[4] = {5.5f, 5, 4.5f, 4.5f}, perArea[4] = {0.035f, 0.03f, 0.025f, 0.025f};
    const float perFlow[4] = {0.03f, 0.026f, 0.022f, 0.022f};
    const float flow[4] = {110, 90, 70, 70}, flowEl[4] = {65, 55, 45, 45};
    const int z = 3 - zoneOption;
    Expected x;
    x.energy = electric ? energyEl[category][z] : energy[category][z];
    // Set for all six categories with or without electric heating, whereas beforeBbr22 leaves it
    // empty for premises.
    x.um = um[category];
    // Category 5 keeps its flow factor even where its energy limit is 9999.
    if (category >= 4)
        x.flowFactor = electric ? flowEl[z] : flow[z];
    if (electric) {
        // Categories 1 and 5 get 9999 as base, but the term per area below is still that of the
        // zone; the rows of the table hold both.
        x.powerBase = category == 1 || category == 5 ? 9999.0f : base[z];
        x.perArea = perArea[z];
        // the outdoor-air term of the power limit is one of "Lokaler" only
        x.perFlow = category == 4 ? perFlow[z] : 0;
    }
    return x;
}

// Compares each field of each row from Bbr15 to Bbr22 with limits worked out apart from the file,
// so a changed number in the table fails here with its case named. Estonia is left out: its limits
// rest on the sample rows and on the test that each case has a row.
TEST(ComplianceLimits, EveryCaseAgreesWithTheRegulationsTables) {
    ASSERT_FALSE(shipped().rows.empty());
    const int zones[] = {2, 3, 3, 3, 3, 4};
    int checked = 0;
    for (int e = Bbr15; e <= Bbr22; ++e)
        for (int c = 0; c <= 5; ++c)
            for (int z = 0; z < zones[e]; ++z)
                for (bool el : {false, true}) {
                    // Categories 4 and 5 count as premises and the ones below as dwellings, which
                    // is all that beforeBbr22 distinguishes.
                    const Expected x = e == Bbr22 ? bbr22(c, z, el) : beforeBbr22(e, c >= 4, z, el);
                    const LimitRow *r = shipped().find(e, c, z, el);
                    const std::string what = "edition " + std::to_string(e) + " category " +
                                             std::to_string(c) + " zone " + std::to_string(z) +
                                             (el ? " electric" : "");
                    ASSERT_NE(r, nullptr) << what;
                    // The floats are compared exactly. That works as long as the text in the file
                    // is rounded to the nearest float, as the literals here are.
                    EXPECT_EQ(r->energy, x.energy) << what;
                    EXPECT_EQ(r->flowFactor, x.flowFactor) << what;
                    EXPECT_EQ(r->powerBase, x.powerBase) << what;
                    EXPECT_EQ(r->powerPerArea, x.perArea) << what;
                    EXPECT_EQ(r->powerPerFlow, x.perFlow) << what;
                    EXPECT_EQ(r->umLimit, x.um) << what;
                    EXPECT_EQ(r->weight, 1.0f) << what;
                    ++checked;
                }
    // Catches loops that pass because they skipped cases. Bbr15 has 2 zones, the four editions
    // after it 3 each and Bbr22 has 4, each times 6 categories and 2 kinds of heating: 24 + 144 +
    // 48 = 216.
    EXPECT_EQ(checked, 2 * 6 * 2 + 4 * 3 * 6 * 2 + 4 * 6 * 2);
}

} // namespace
