// The editor's converted flow fields: typing in a unit, choosing a unit, the full flow chosen by the
// program, the right-click message and the calculated necessary flow.
#include "hvac/flow_fields.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Exercises the free functions that keep a flow's base text, in l/s m², and its converted text in
// step. Typing goes from the converted box to the base, and choosing a unit goes from the base
// back to the converted box. The chosen units live in a slot table passed into the calls, so a
// test can see which slots a change touched. The context supplies the floor area, a second divisor
// and the flow that counts as 100 percent.
class FlowFieldsTest : public ::testing::Test {
protected:
    void SetUp() override { locale(NumberFormat{".", ","}); }
    // Can be called again inside a test to replace the locale that SetUp installed.
    void locale(NumberFormat f) {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(std::move(f));
    }
    ScopedProgramState state_;
};

TEST_F(FlowFieldsTest, TypingWritesTheBaseBoxRoundedByItsField) {
    struct Case {
        const char *what;
        int slot;
        std::int16_t unit;
        const char *typed;
        FlowFieldContext c;
        const char *base;
        std::optional<double> exact;
    };
    // 10 m³/h m² is 10 / 3.6 = 2.7778 l/s m², which slot 3 shows as 2.8 and slot 1 as 2.7778. In
    // the base unit nothing is converted, so even a comma the locale does not use stays in the
    // text and no exact value is set. A conversion lacking its divisor or base gives "0" with an
    // exact 0, not an absent value.
    const Case cases[] = {
        {"base unit: the text as typed", 2, 0, "1,25", {1000, 2500, 1}, "1,25", std::nullopt},
        {"hygiene flow in m³/h m²: two digits", 3, 2, "10", {1000, 2500, 1}, "2.8", 10 / 3.6},
        {"full flow in m³/h m²: five digits", 1, 2, "10", {1000, 2500, 1}, "2.7778", 10 / 3.6},
        {"l/s without a floor area", 4, 3, "300", {0, 2500, 1}, "0", 0.0},
        {"percent without a base", 2, 9, "50", {1000, 2500, 0}, "0", 0.0},
    };
    for (const Case &c : cases) {
        FlowUnitSlots units{};
        units(c.slot) = c.unit;
        EditorFlowField f;
        TypeConvertedFlow(f, c.slot, c.typed, units, c.c, programServices());
        EXPECT_EQ(f.base, c.base) << c.what;
        EXPECT_EQ(f.text, c.typed) << c.what;
        ASSERT_EQ(f.exact.has_value(), c.exact.has_value()) << c.what;
        if (c.exact) {
            EXPECT_NEAR(*f.exact, *c.exact, 1e-6) << c.what << ": the full value is kept";
        }
    }
}

TEST_F(FlowFieldsTest, ChoosingAUnitRewritesTheConvertedBox) {
    FlowUnitSlots units{};
    EditorFlowField f;
    f.base = "1.5";
    // 1.5 l/s m² × 100 m² × 3.6 / 250 = 2.16, shown as 2.2. The base stays 1.5, so returning to
    // unit 0 below gives 1.5 again and not a value derived from the rounded 2.2.
    ChangeFlowUnit(f, 2, 8, units, FlowFieldContext{100, 250, 1}, programServices());
    EXPECT_EQ(f.text, "2.2");
    EXPECT_EQ(f.base, "1.5");
    EXPECT_EQ(units(2), 8);
    ChangeFlowUnit(f, 2, 0, units, FlowFieldContext{100, 250, 1}, programServices());
    EXPECT_EQ(f.text, "1.5");
    ChangeFlowUnit(f, 2, 9, units, FlowFieldContext{100, 250, 0}, programServices());
    EXPECT_EQ(f.text, "0");
}

TEST_F(FlowFieldsTest, AHygieneUnitIsStoredForBothOfItsFields) {
    FlowUnitSlots units{};
    EditorFlowField support;
    support.base = "0.5";
    // Slots 3 and 5 share one unit, as do 4 and 6, so a change through either pair must leave the
    // other pair alone.
    ChangeFlowUnit(support, 5, 2, units, FlowFieldContext{1000, 2500, 1}, programServices());
    EXPECT_EQ(units(3), 2);
    EXPECT_EQ(units(5), 2);
    EXPECT_EQ(units(4), 0);
    EXPECT_EQ(support.text, "1.8");
    EditorFlowField night;
    ChangeFlowUnit(night, 4, 7, units, FlowFieldContext{1000, 2500, 1}, programServices());
    EXPECT_EQ(units(6), 7);
}

TEST_F(FlowFieldsTest, AutomaticFullFlowIsRecomputedThenShownInTheNewUnit) {
    FlowUnitSlots units{};
    EditorFlowField f;
    f.base = "9";
    std::vector<float> asked;
    int calls = 0;
    // Returns different values on the two calls, so the result reveals which one was used, and
    // records each temperature it was asked for.
    const auto flows = [&](float t) {
        asked.push_back(t);
        return ++calls == 1 ? 0.9f : 1.25f; // the second evaluation counts
    };
    const auto autoFlow = [&](float t) { return CalcAutoMaxFlow(t, flows); };
    const std::string caption = ChangeFullFlowUnit(f, 2, units, true, "16,5", autoFlow, "m³/h m²",
                                                   FlowFieldContext{1000, 2500, 1}, programServices());
    EXPECT_EQ(asked, (std::vector<float>{16.5f, 16.5f}));
    EXPECT_EQ(f.base, "1.3");
    // Converted from the rounded base text: 1.3 × 3.6 = 4.68 gives 4.7, whereas the unrounded 1.25
    // would give 4.5.
    EXPECT_EQ(f.text, "4.7");
    EXPECT_EQ(caption, "4.7 m³/h m²");
    EXPECT_EQ(units(1), 2);

    const std::string off = ChangeFullFlowUnit(f, 0, units, false, "16", autoFlow, "l/s m²",
                                               FlowFieldContext{1000, 2500, 1}, programServices());
    EXPECT_EQ(off, "");
    EXPECT_EQ(f.text, "1.3");
    // With the automatic choice off the flow is not evaluated again; the base of 1.3 from the
    // first change is merely shown in the new unit.
    EXPECT_EQ(calls, 2);
}

TEST_F(FlowFieldsTest, RightClickTellsTheFullFlowInTheBaseUnit) {
    locale(NumberFormat{",", " "});
    EditorFlowField f;
    // Only the converted text and its unit are filled in, so the message has to come from them:
    // 300 l/s over 200 m² is 1.5, written with two decimals and the locale's comma.
    f.text = "300";
    f.unit = 3;
    EXPECT_EQ(FullFlowInBaseMessage(f, FlowFieldContext{200, 500, 1}, programServices()),
              "Fullflödet= i detta fallet = 1,50 l/s.m2");
}

TEST_F(FlowFieldsTest, CalculatedNecessaryFlowBySystemType) {
    FlowUnitSlots units{};
    const auto vav = [] { return 0.8f; };
    const FlowFieldContext c{1000, 2500, 1};
    // System type 1 takes its flow from the callback, 0.8. The percentage is 100 and not 80, so it
    // is measured against the calculated flow itself and not against the context's 1.
    const CalculatedFlowLine cav =
        CalculateNecessaryFlow(1, 9, units, 0.3f, 0.4f, vav, "% x", c, programServices());
    EXPECT_EQ(cav.base, "0.8");
    EXPECT_EQ(cav.converted, "100");
    EXPECT_EQ(cav.caption, "100 % x");
    EXPECT_EQ(units(0), 9);
    // Type 4 takes the second of the two given flows and type 5 gives zero, while type 0 returns a
    // line that is not set.
    const CalculatedFlowLine exhaust =
        CalculateNecessaryFlow(4, 0, units, 0.3f, 0.4f, vav, "l/s m²", c, programServices());
    EXPECT_EQ(exhaust.base, "0.4");
    EXPECT_EQ(exhaust.converted, "0.4");
    const CalculatedFlowLine natural =
        CalculateNecessaryFlow(5, 2, units, 0.3f, 0.4f, vav, "m³/h m²", c, programServices());
    EXPECT_EQ(natural.base, "0");
    EXPECT_EQ(natural.converted, "0");
    EXPECT_FALSE(CalculateNecessaryFlow(0, 2, units, 0.3f, 0.4f, vav, "", c, programServices()).set);
}

} // namespace
