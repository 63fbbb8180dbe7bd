// The run raises a class's maximum power with its day part and class as whole numbers: the quantity
// then holds what the rounding form gives for the same numbers, and fails the same way.
#include "results/fysikal_class.h"

#include <gtest/gtest.h>

#include <string>

using namespace qel;

namespace {

enum class Outcome { Raised, Subscript, Overflow };

template <typename Index> Outcome raise(FysikalClass &q, Index p, Index t, double power, double zero) {
    try {
        q.InitMax(p, t, power, zero);
        return Outcome::Raised;
    } catch (const vb::SubscriptOutOfRange &) {
        return Outcome::Subscript;
    } catch (const vb::Overflow &) {
        return Outcome::Overflow;
    }
}

} // namespace

TEST(WholeNumberMax, RaisesAndFailsAsTheRoundingFormDoes) {
    struct Case {
        int p, t;
        double power, zero;
        Outcome expected;
        float day; // the day part's power afterwards, from 5 W
    };
    const Case cases[] = {
        {1, 0, 7.0, 1.0, Outcome::Raised, 7.0f},
        {1, 0, 3.0, 1.0, Outcome::Raised, 5.0f},     // below the maximum: kept
        {1, -100, -2.0, 0.0, Outcome::Raised, 5.0f}, // the first class
        {1, 100, 9.5, 0.0, Outcome::Raised, 9.5f},   // the last class
        {1, 101, 7.0, 1.0, Outcome::Subscript, 5.0f},
        {3, 0, 7.0, 1.0, Outcome::Subscript, 5.0f},
        {-1, 0, 7.0, 1.0, Outcome::Subscript, 5.0f},
        {1, 32768, 7.0, 1.0, Outcome::Overflow, 5.0f},
        {-32769, 0, 7.0, 1.0, Outcome::Overflow, 5.0f},
        {1, 0, 1.0e300, 1.0, Outcome::Overflow, 5.0f}, // beyond a Single
    };
    for (const Case &c : cases) {
        const std::string what = std::to_string(c.p) + "," + std::to_string(c.t);
        FysikalClass whole, rounded;
        whole.setEff(1, 5.0);
        rounded.setEff(1, 5.0);
        EXPECT_EQ(raise(whole, c.p, c.t, c.power, c.zero), c.expected) << what;
        EXPECT_EQ(raise(rounded, static_cast<double>(c.p), static_cast<double>(c.t), c.power, c.zero),
                  c.expected)
            << what;
        EXPECT_EQ(whole.Eff(1), c.day) << what;
        EXPECT_EQ(rounded.Eff(1), c.day) << what;
    }
    // A negative maximum under the zero clamp becomes 0, in both forms.
    FysikalClass whole, rounded;
    whole.setEff(2, -4.0);
    rounded.setEff(2, -4.0);
    whole.InitMax(2, 0, -3.0, 0);
    rounded.InitMax(2.0, 0.0, -3.0, 0);
    EXPECT_EQ(whole.Eff(2), 0.0f);
    EXPECT_EQ(rounded.Eff(2), 0.0f);
}
