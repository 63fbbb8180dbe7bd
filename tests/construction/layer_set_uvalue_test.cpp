// The U-value of a layer set: surface resistances, conductive and fixed-resistance layers, air-gap runs.
#include "construction/layer_set_uvalue.h"

#include "construction/material.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using qel::LayerSlots;
using qel::Material;
using NoResult = qel::LayerSetUValue::NoResult;

// A small library: 0 brick, 1 mineral wool, 2 air gap, 3 a board with a fixed resistance of 0.5,
// 4 concrete, 5 a conductive material without λ, 6 a fixed resistance of 0.
Material library() {
    Material m;
    // Counts the entries 0 to 6. Entry -1, "none", lies outside the count.
    m.NrOfMaterial = 7;
    auto set = [&m](int p, const char *name, std::int16_t types, float lambda) {
        // Lambda has two meanings, chosen by Types: W/(m·°C) for a conductive material, but the
        // resistance itself in m²·°C/W for a fixed one, such as 0.5 for the board.
        qel::MaterialSpec &s = m.Lists(p);
        s.Name = name;
        s.Types = types;
        s.Lambda = lambda;
    };
    set(-1, "none", qel::kNoMaterial, 0);
    set(0, "brick", qel::kConductive, 0.6f);
    set(1, "mineral wool", qel::kConductive, 0.04f);
    set(2, "air gap", qel::kAirGap, 0);
    set(3, "board", qel::kFixedResistance, 0.5f);
    set(4, "concrete", qel::kConductive, 1.7f);
    set(5, "no lambda", qel::kConductive, 0);
    set(6, "no resistance", qel::kFixedResistance, 0);
    return m;
}

// One row of a layer set: rows 0 to 11 hold materials, `nr` is the number in the library above and
// `mm` the thickness.
struct Layer {
    int row;
    std::int16_t nr;
    float mm;
};

// Rse 0.04 and Rsi 0.13 in use unless told otherwise.
LayerSlots slots(const std::vector<Layer> &layers, bool rse = true, bool rsi = true) {
    // All slots start at zero, and material number 0 is brick. An empty row is therefore told
    // apart by Exist, not by its number.
    LayerSlots s{};
    s.at(-1).Exist = rse ? -1 : 0;
    // In the two surface slots, -1 and 12, the thickness field carries a resistance in m²·°C/W,
    // not millimetres.
    s.at(-1).Tjocklek = rse ? 0.04f : 0;
    s.at(12).Exist = rsi ? -1 : 0;
    s.at(12).Tjocklek = rsi ? 0.13f : 0;
    for (const Layer &l : layers) {
        s.at(l.row).nr = l.nr;
        s.at(l.row).Tjocklek = l.mm;
        s.at(l.row).Exist = -1;
    }
    return s;
}

qel::LayerSetUValue calc(const LayerSlots &s, const std::string &sign = ".") {
    return qel::CalcUvalue(s, library(), sign);
}

TEST(LayerSetUValue, SurfaceResistancesAloneGive588) {
    const auto r = calc(slots({}));
    // 0.04 + 0.13 = 0.17, and 1 / 0.17 = 5.882, cut to two decimals.
    EXPECT_FLOAT_EQ(r.R, 0.17f);
    EXPECT_EQ(r.text, "5.88");
    EXPECT_EQ(calc(slots({}), ",").text, "5,88");
    EXPECT_TRUE(r.hasResult());
}

TEST(LayerSetUValue, WorkedExampleIsCutNotRounded) {
    // 100 mm at λ 0.04 with Rse 0.04 and Rsi 0.13: R = 2.67, U = 0.3745... shown 0.374.
    const auto r = calc(slots({{0, 1, 100}}));
    EXPECT_FLOAT_EQ(r.R, 2.67f);
    EXPECT_EQ(r.text, "0.374");
    // U is the cut figure that is shown, not the exact 1 / R, so code that uses U gets the same
    // number as the reader sees.
    EXPECT_FLOAT_EQ(r.U, 0.374f);
}

TEST(LayerSetUValue, DecimalsFollowTheSizeOfU) {
    EXPECT_EQ(calc(slots({{0, 4, 100}})).text, "4.37") << "R = 0.2288..., two decimals from 1";
    // Trailing zeros are dropped: 1 / 0.5 is shown as "2", not "2.00".
    EXPECT_EQ(calc(slots({{0, 3, 1}}, false, false)).text, "2") << "R = 0.5";
    // 0.011 / 1.7 = 0.00647, and its inverse 154.55 is cut to 154.5 where rounding could have
    // given 154.6.
    EXPECT_EQ(calc(slots({{0, 4, 11}}, false, false)).text, "154.5") << "one decimal from 10";
}

TEST(LayerSetUValue, NothingInUseShowsNoResult) {
    // With no layer and no surface in use there is no sum to invert, so a marker is shown in place
    // of a number.
    const auto r = calc(slots({}, false, false));
    EXPECT_EQ(r.text, "-*-");
    EXPECT_EQ(r.noResult, NoResult::NothingCounts);
    EXPECT_FALSE(r.hasResult());
}

// Hand-checked sums: brick 100 mm = 0.16667, surfaces 0.17.
struct AirGapCase {
    const char *what;
    std::vector<Layer> layers;
    // What the gaps alone must add to R. The surfaces and bricks are summed in the test.
    double addedByGaps; // m²·°C/W
};

class AirGaps : public ::testing::TestWithParam<AirGapCase> {};

TEST_P(AirGaps, AddTheTableValueOncePerRun) {
    const AirGapCase &c = GetParam();
    double expected = 0.17;
    // Only bricks are summed here, so a new case may use no other solid material. For 20 mm
    // between two bricks: 0.17 + 2 × 0.16667 + 0.16 = 0.66333.
    for (const Layer &l : c.layers)
        if (l.nr == 0)
            expected += l.mm / 0.6 / 1000;
    expected += c.addedByGaps;
    const auto r = calc(slots(c.layers));
    EXPECT_NEAR(r.R, expected, 1e-6) << c.what;
}

// Adjacent gaps are added up before the table is read, so 10 + 10 mm gives the 0.16 of 20 mm. A
// run counts only with a layer on both sides, and one that touches row 0 or row 11 adds nothing.
// Separate runs are looked up one by one: 5 mm and 50 mm give 0.11 + 0.17 = 0.28.
INSTANTIATE_TEST_SUITE_P(
    Runs, AirGaps,
    ::testing::Values(
        AirGapCase{"20 mm between bricks", {{0, 0, 100}, {1, 2, 20}, {2, 0, 100}}, 0.16},
        AirGapCase{
            "two 10 mm gaps form one run of 20 mm", {{0, 0, 100}, {1, 2, 10}, {2, 2, 10}, {3, 0, 100}}, 0.16},
        AirGapCase{"empty rows around the gap do not count", {{0, 0, 100}, {2, 2, 20}, {5, 0, 100}}, 0.16},
        AirGapCase{"5 mm", {{0, 0, 100}, {1, 2, 5}, {2, 0, 100}}, 0.11},
        AirGapCase{"15 mm is still the second step", {{0, 0, 100}, {1, 2, 15}, {2, 0, 100}}, 0.14},
        AirGapCase{"50 mm", {{0, 0, 100}, {1, 2, 50}, {2, 0, 100}}, 0.17},
        AirGapCase{"150 mm", {{0, 0, 100}, {1, 2, 150}, {2, 0, 100}}, 0.175},
        AirGapCase{"0.5 mm adds nothing", {{0, 0, 100}, {1, 2, 0.5f}, {2, 0, 100}}, 0},
        AirGapCase{"a gap in row 0 adds nothing", {{0, 2, 20}, {1, 0, 100}}, 0},
        AirGapCase{"a gap in row 11 adds nothing", {{10, 0, 100}, {11, 2, 20}}, 0},
        AirGapCase{"no layer before the gap", {{3, 2, 20}, {4, 0, 100}}, 0},
        AirGapCase{"no layer after the gap", {{0, 0, 100}, {1, 2, 20}}, 0},
        AirGapCase{"a run that reaches row 11", {{9, 0, 100}, {10, 2, 20}, {11, 2, 20}}, 0},
        AirGapCase{
            "two separate runs", {{0, 0, 100}, {1, 2, 5}, {2, 0, 100}, {3, 2, 50}, {4, 0, 100}}, 0.28}));

TEST(LayerSetUValue, FixedResistanceCountsItsValue) {
    // The 12 mm has no effect: the board adds its 0.5 whatever its thickness, giving 0.17 + 0.5 =
    // 0.67.
    const auto r = calc(slots({{0, 3, 12}}));
    EXPECT_FLOAT_EQ(r.R, 0.67f);
}

TEST(LayerSetUValue, MaterialWithoutConductivityShowsZeroAndIsNoResult) {
    for (std::int16_t nr : {std::int16_t{5}, std::int16_t{6}}) {
        // The sound concrete layer after the faulty one must not bring back a result.
        const auto r = calc(slots({{0, nr, 100}, {1, 4, 100}}));
        EXPECT_EQ(r.text, "0") << nr;
        EXPECT_EQ(r.noResult, NoResult::NoConductivity) << nr;
    }
    const auto late = calc(slots({{0, 4, 100}, {3, 5, 10}}));
    EXPECT_EQ(late.noResult, NoResult::NoConductivity) << "the 1e20 replaces what was summed";
}

TEST(LayerSetUValue, NegativeSumIsNoResultToHandOn) {
    LayerSlots s = slots({});
    // The sum is -0.5 + 0.13 = -0.37 and its inverse -2.7027. Cutting goes towards minus infinity,
    // hence -2.703 and not -2.702.
    s.at(-1).Tjocklek = -0.5f;
    const auto r = calc(s);
    EXPECT_EQ(r.text, "-2.703") << "shown as summed, cut downwards";
    EXPECT_EQ(r.noResult, NoResult::NotPositive);
}

// EN ISO 6946 for a plain wall of homogeneous layers: U = 1 / (Rsi + Σ d/λ + Rse). With the same surface
// resistances the calculator shows that U cut to three decimals.
TEST(LayerSetUValue, AgreesWithIso6946ForAPlainWall) {
    struct Wall {
        const char *what;
        std::vector<Layer> layers;
    };
    const Wall walls[] = {
        {"brick and wool", {{0, 0, 120}, {1, 1, 145}, {2, 4, 150}}},
        {"concrete sandwich", {{0, 4, 70}, {1, 1, 200}, {2, 4, 150}}},
        {"wool between bricks with a board", {{0, 0, 108}, {1, 1, 95}, {2, 3, 1}, {4, 0, 108}}},
        {"concrete and wool", {{0, 4, 100}, {1, 1, 70}}},
    };
    const double Rse = 0.04, Rsi = 0.13;
    const Material lib = library();
    for (const Wall &w : walls) {
        // Summed in double and apart from the calculator, so that the test does not repeat the
        // arithmetic it checks.
        double R = Rse + Rsi;
        for (const Layer &l : w.layers) {
            const qel::MaterialSpec &m = lib.Lists(l.nr);
            R += m.Types == qel::kFixedResistance ? m.Lambda : l.mm / 1000.0 / m.Lambda;
        }
        const double iso = 1 / R;
        const auto r = calc(slots(w.layers));
        EXPECT_TRUE(r.hasResult()) << w.what;
        // A U cut to three decimals lies at most 0.001 below the exact one and never above it. The
        // 1e-6 allows for float precision.
        EXPECT_LE(r.U, iso + 1e-6) << w.what;
        EXPECT_GT(r.U, iso - 0.001) << w.what << ": " << r.text << " against " << iso;
        // Three decimals apply only below 1. From 1 upwards fewer are shown, and this exact
        // comparison would not hold.
        if (iso < 1) {
            EXPECT_EQ(r.U, static_cast<float>(std::floor(iso * 1000) / 1000)) << w.what;
        }
    }
}

TEST(LayerSetUValue, UnknownMaterialNumberReadsAsAnEmptyMaterial) {
    // Number 300 lies far beyond the library's seven entries. It must end as a material without
    // conductivity and not be skipped as if the row were empty.
    const auto r = calc(slots({{0, 300, 100}}));
    EXPECT_EQ(r.noResult, NoResult::NoConductivity);
}

} // namespace
