#include "shading/shade_device_params.h"

#include "platform/vb.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(ShadeDeviceFactor, RampsBetweenTheLimits) {
    const struct {
        float T, lower, upper, expected;
    } cases[] = {
        {5, 10, 15, 1},        // cold part
        {10, 10, 15, 1},       // at the lower limit still cold
        {12.5f, 10, 15, 0.6f}, // half way from 1 to 0.2
        {15, 10, 15, 0.2f},    // at the upper limit warm
        {30, 10, 15, 0.2f},
        // Limits closer than 0.01 step at the upper limit.
        {15, 15, 15, 1},
        {15.01f, 15, 15, 0.2f},
        {15.005f, 15, 15.01f, 1},
        {15.01f, 15, 15.01f, 1}, // 15 + 0.01 is not below 15.01: no ramp, cold up to the limit
        {15.02f, 15, 15.01f, 0.2f},
        {15.01f, 15, 15.02f, 0.6f}, // a ramp 0.02 wide
        // Reversed limits: the warm part above the upper one.
        {12, 15, 10, 0.2f},
        {9, 15, 10, 1},
        // Before the first calculation the climate limits are -999: the warm part holds.
        {-50, -999, -999, 0.2f},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(ShadeDeviceFactor(c.T, c.lower, c.upper, 1, 0.2f), c.expected, 1e-4)
            << "T " << c.T << " between " << c.lower << " and " << c.upper;
}

TEST(StandardShadeDevices, FactorsPerFacade) {
    using F = std::array<float, 4>;
    const struct {
        int type, facade;
        F factors;
    } cases[] = {
        {0, 1, {1, 1, 1, 1}},
        {1, 4, {0.5f, 0.5f, 0.5f, 0.5f}},
        {2, 1, {1, 0.61f, 0.69f, 0.61f}},
        {2, 2, {1, 0.32f, 0.69f, 0.55f}},
        {2, 4, {1, 0.79f, 0.69f, 0.65f}},
        {3, 3, {1, 0.51f, 0.77f, 0.67f}},
        {3, 4, {1, 0.79f, 0.77f, 0.77f}},
        {4, 1, {1, 0.39f, 1, 0.46f}},
        {4, 2, {1, 0.88f, 1, 0.56f}},
        {4, 3, {1, 0.89f, 1, 0.56f}},
        {4, 4, {1, 0.5f, 1, 0.5f}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StandardShadeFactors(c.type, c.facade).factors, c.factors) << c.type << " " << c.facade;
    EXPECT_THROW(StandardShadeFactors(2, 0), vb::SubscriptOutOfRange); // the roof has no standard types
}

// The working level of a default project: limits 10 and 15, direct 1 and 0, diffuse 1 and 1.
struct Fixture {
    ShadeDeviceLevel working;
    std::array<float, 6> types{};
    std::int16_t sameAll = 1;
    Fixture() {
        for (int g = -1; g <= 4; ++g) {
            working.OnTemp(g, 0) = 10;
            working.OnTemp(g, 1) = 15;
            working.FaktorDir(g, 0) = 1;
            working.FaktorDir(g, 1) = 0;
            working.FaktorDiff(g, 0) = 1;
            working.FaktorDiff(g, 1) = 1;
        }
    }
    ShadeDeviceEditor open(int group, float a1 = 8, float b1 = 16) {
        ShadeDeviceEditor e(working, types, sameAll, group, a1, b1);
        e.Load();
        return e;
    }
};

TEST(ShadeDeviceEditor, StandardChoicesSetTheFacadeAndItsLimits) {
    const struct {
        int type;
        std::array<float, 2> stored, shown, buffer;
    } cases[] = {
        {0, {0, 10}, {0, 10}, {0, 10}}, {1, {8, 16}, {8, 10}, {0, 10}},  {2, {8, 16}, {8, 16}, {3, 4}},
        {3, {8, 16}, {8, 16}, {3, 4}},  {4, {15, 17}, {15, 17}, {3, 4}}, {5, {10, 15}, {10, 15}, {3, 4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        Fixture f;
        ShadeDeviceEditor e = f.open(0);
        EXPECT_TRUE(e.Same);
        e.EditLow = 3;
        e.EditHigh = 4;
        EXPECT_EQ(e.ChooseStandard(2, c.type), c.shown);
        EXPECT_EQ(e.Group(), 2);
        EXPECT_FALSE(e.Same);
        EXPECT_EQ(e.Facade, (std::array<bool, 5>{}));
        EXPECT_EQ((std::array<float, 2>{f.working.OnTemp(2, 0), f.working.OnTemp(2, 1)}), c.stored);
        EXPECT_EQ((std::array<float, 2>{e.EditLow, e.EditHigh}), c.buffer);
        if (c.type != 5) {
            EXPECT_EQ(e.EditFactor, StandardShadeFactors(c.type, 2).factors);
        }
        EXPECT_EQ(f.working.FaktorDir(2, 1), c.type == 5 ? 0 : StandardShadeFactors(c.type, 2).factors[1]);
        EXPECT_EQ(f.working.FaktorDir(1, 1), 0); // other facades untouched
        EXPECT_EQ(f.types[2], 0);                // only OK stores the choice
        e.Accept();
        EXPECT_EQ(f.types[2], c.type);
    }
}

TEST(ShadeDeviceEditor, OkChecksLimitsFirstThenFactors) {
    const struct {
        float low, high;
        std::array<float, 4> factors;
        ShadeDeviceEditor::Check check;
        std::string outside;
    } cases[] = {
        {10, 15, {0, 1, 0.5f, 1}, ShadeDeviceEditor::Check::Accept, ""},
        {15, 15, {1, 1, 1, 1}, ShadeDeviceEditor::Check::Accept, ""},
        {10, 15, {-0.01f, 1.01f, 0.5f, 1}, ShadeDeviceEditor::Check::FactorsOutside, "P0=-0.01, P1=1.01"},
        {16, 15, {-0.01f, 1, 1, 1}, ShadeDeviceEditor::Check::ReversedLimits, ""},
    };
    for (const auto &c : cases) {
        Fixture f;
        ShadeDeviceEditor e = f.open(1);
        e.EditLow = c.low;
        e.EditHigh = c.high;
        e.EditFactor = c.factors;
        std::string outside;
        EXPECT_EQ(e.CheckOk(&outside), c.check) << c.low << " " << c.high;
        EXPECT_EQ(outside, c.outside);
    }
}

TEST(ShadeDeviceEditor, OkWritesTheBufferWhereTheBoxesSay) {
    auto buffered = [](ShadeDeviceEditor &e) {
        e.EditLow = 12;
        e.EditHigh = 18;
        e.EditFactor = {0.9f, 0.3f, 0.8f, 0.4f};
    };
    { // Same: every group, the roof included.
        Fixture f;
        ShadeDeviceEditor e = f.open(0);
        buffered(e);
        EXPECT_TRUE(e.Accept());
        for (int g = 0; g <= 4; ++g) {
            EXPECT_EQ(f.working.OnTemp(g, 1), 18) << g;
            EXPECT_EQ(f.working.FaktorDiff(g, 1), 0.4f) << g;
        }
        EXPECT_EQ(f.working.OnTemp(-1, 1), 15);
        EXPECT_EQ(f.sameAll, 1);
    }
    { // Same cleared, two facades checked.
        Fixture f;
        ShadeDeviceEditor e = f.open(1);
        e.SetSame(false);
        e.Facade[1] = e.Facade[3] = true;
        buffered(e);
        EXPECT_TRUE(e.Accept());
        for (int g = 0; g <= 4; ++g)
            EXPECT_EQ(f.working.OnTemp(g, 0), g == 1 || g == 3 ? 12 : 10) << g;
        EXPECT_EQ(f.sameAll, 0);
    }
    { // No box checked: nothing written, a standard choice made meanwhile stays.
        Fixture f;
        ShadeDeviceEditor e = f.open(1);
        e.ChooseStandard(4, 4);
        buffered(e);
        EXPECT_FALSE(e.Accept());
        EXPECT_EQ(f.working.OnTemp(4, 0), 15);
        EXPECT_EQ(f.working.OnTemp(1, 0), 10);
    }
    { // A construction type: group -1 only, Same has no effect, a change only when a value differs.
        Fixture f;
        ShadeDeviceEditor e = f.open(-1);
        e.SetSame(true);
        EXPECT_FALSE(e.Accept());
        buffered(e);
        EXPECT_TRUE(e.Accept());
        EXPECT_EQ(f.working.OnTemp(-1, 0), 12);
        EXPECT_EQ(f.working.FaktorDir(-1, 1), 0.3f);
        for (int g = 0; g <= 4; ++g)
            EXPECT_EQ(f.working.OnTemp(g, 0), 10) << g;
    }
    { // Cancel: the editor goes without Accept; the buffer never reaches the groups.
        Fixture f;
        const ShadeDeviceLevel before = f.working;
        {
            ShadeDeviceEditor e = f.open(1);
            buffered(e);
        }
        EXPECT_TRUE(f.working == before);
    }
}

TEST(ShadeDeviceEditor, ReasonableValuesOnly) {
    Fixture f;
    f.working.FaktorDir(3, 0) = 1.5f;
    ShadeDeviceEditor e = f.open(2);
    e.ReasonableOnly = true;
    EXPECT_TRUE(e.TypeFactor(0, 0));
    EXPECT_TRUE(e.TypeFactor(1, 1));
    EXPECT_FALSE(e.TypeFactor(2, 1.01f));
    EXPECT_EQ(e.EditFactor[2], 1); // the buffer keeps its value
    e.ReasonableOnly = false;
    EXPECT_TRUE(e.TypeFactor(2, 1.01f));
    // Showing a group with a factor outside clears the box.
    e.ReasonableOnly = true;
    e.ShowData(3);
    EXPECT_FALSE(e.ReasonableOnly);
    EXPECT_EQ(e.EditFactor[0], 1.5f);
}

TEST(ShadeDeviceEditor, TypedStandardValuesAreTheFacadesOwn) {
    Fixture f;
    ShadeDeviceEditor e = f.open(1);
    e.ChooseStandard(3, 2);
    const std::array<float, 4> buffer = e.EditFactor;
    // direct cold, diffuse cold, lower, upper, direct warm, diffuse warm
    EXPECT_EQ(e.StandardValues(3), (std::array<float, 6>{1, 0.69f, 8, 16, 0.32f, 0.55f}));
    e.TypeStandardValues(3, {0.9f, 0.8f, 5, 25, 1.5f, 0.7f}); // outside 0..1 is never refused here
    EXPECT_EQ(e.Selected[3], 5);
    EXPECT_EQ(f.working.FaktorDir(3, 1), 1.5f);
    EXPECT_EQ(f.working.OnTemp(3, 0), 5);
    EXPECT_EQ(f.working.FaktorDiff(3, 0), 0.8f);
    EXPECT_EQ(e.EditFactor, buffer);
    EXPECT_THROW(e.TypeStandardValues(0, {}), vb::SubscriptOutOfRange);
}

TEST(ShadeDeviceEditor, TheTableOfAllFacades) {
    Fixture f;
    ShadeDeviceEditor e = f.open(2);
    e.SetSame(false);
    e.Facade[4] = true;
    EXPECT_FALSE(e.CheckedFacadesDifferFromBuffer()); // all groups hold the buffer's values
    e.EditFactor[1] = 0.4f;
    EXPECT_TRUE(e.CheckedFacadesDifferFromBuffer());
    e.WriteBufferToCheckedFacades();
    EXPECT_EQ(f.working.FaktorDir(4, 1), 0.4f);
    EXPECT_EQ(f.working.FaktorDir(3, 1), 0); // not checked

    e.OpenTable();
    EXPECT_EQ(e.Group(), 0);
    EXPECT_FALSE(e.TableChanged);
    EXPECT_EQ(e.TableRow(4), (std::array<float, 6>{1, 1, 10, 15, 0.4f, 1}));
    e.EditCell(0, 2, -5); // the roof's lower limit
    EXPECT_EQ(f.working.OnTemp(0, 0), -5);
    EXPECT_EQ(e.Group(), 0);
    EXPECT_TRUE(e.TableChanged);
    e.EditCell(3, 5, 0.25f);
    EXPECT_EQ(f.working.FaktorDiff(3, 1), 0.25f);
    EXPECT_EQ(e.Group(), 3);

    std::array<std::array<float, 6>, 5> rows{};
    rows[1] = {0.1f, 0.2f, 3, 4, 0.5f, 0.6f};
    e.TableOk(rows);
    EXPECT_EQ(f.sameAll, 0);
    EXPECT_EQ(f.working.FaktorDiff(1, 0), 0.2f);
    EXPECT_EQ(f.working.OnTemp(1, 1), 4);
    EXPECT_EQ(f.working.FaktorDir(4, 1), 0);
    EXPECT_EQ(f.types, (std::array<float, 6>{})); // the table's OK stores no choices
    EXPECT_THROW(e.EditCell(5, 0, 1), vb::SubscriptOutOfRange);
}

} // namespace
} // namespace qel
