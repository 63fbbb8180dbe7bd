// The climate generator's own elementary functions agree with the system library to the last bits or so;
// the generated files rest on them (sun positions, clear sky, random numbers).
#include "det_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace climgen;

// Arguments across the ranges the generator uses, with signs, quadrant edges and the far ends.
constexpr double kArguments[] = {0.0,
                                 1e-300,
                                 1e-9,
                                 0.3,
                                 -0.3,
                                 0.7853981633974483,
                                 1.0,
                                 -1.5707963267948966,
                                 2.0,
                                 3.141592653589793,
                                 -3.2,
                                 4.71238898038469,
                                 6.283185307179586,
                                 10.5,
                                 -19.0,
                                 37.7,
                                 100.0,
                                 -250.25,
                                 700.0};

TEST(ClimateGeneratorMath, SineAndCosineMatchTheLibrary) {
    for (double x : kArguments) {
        double s, c;
        dm::sincos(x, s, c);
        EXPECT_NEAR(s, std::sin(x), 4e-16) << x;
        EXPECT_NEAR(c, std::cos(x), 4e-16) << x;
        EXPECT_EQ(dm::sin(x), s);
        EXPECT_EQ(dm::cos(x), c);
    }
}

TEST(ClimateGeneratorMath, ExponentialAndLogarithmMatchTheLibrary) {
    for (double x : kArguments) {
        if (x < 709.0) {
            EXPECT_NEAR(dm::exp(x) / std::exp(x), 1.0, 4e-16) << x;
        }
        const double y = std::fabs(x) + 1e-3;
        EXPECT_NEAR(dm::log(y), std::log(y), 4e-16 * std::max(1.0, std::fabs(std::log(y)))) << y;
    }
    EXPECT_EQ(dm::exp(-800.0), 0.0);
    EXPECT_TRUE(std::isinf(dm::exp(800.0)));
    EXPECT_TRUE(std::isinf(dm::log(0.0)));
    EXPECT_TRUE(std::isnan(dm::log(-1.0)));
}

} // namespace
