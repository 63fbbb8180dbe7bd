// Return air reduced to an equivalent heat-recovery efficiency.
#include "hvac/return_air.h"

#include "common/format_pattern.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;

// The dialog goes on with the mixed temperature as it shows it, to one decimal.
void asShown(ReturnAirCalculation &c) {
    c.SupTemp = std::round(c.SupTemp * 10) / 10;
}

ReturnAirCalculation defaults() {
    ReturnAirCalculation c;
    c.InletFlow = c.SupFlow - c.ReFlow; // as the dialog sets it
    return c;
}

TEST(ReturnAir, EquivalentEfficiency) {
    struct Case {
        const char *what;
        float eff2, eff3;
        float expected;
        const char *mixed; // the mixed temperature as the dialog shows it
    };
    const Case cases[] = {
        {"no exchanger", 0, 0, 50, "11.5"},
        {"exchanger 2", 80, 0, 83.3f, "3.8"},
        {"exchanger 3", 0, 80, 90, "20.7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ReturnAirCalculation calc = defaults();
        calc.Efficency2 = c.eff2;
        calc.Efficency3 = c.eff3;
        int shown = 0;
        const ReturnAirResult r = calc.equivalentEfficiency([&](ReturnAirCalculation &) { ++shown; });
        ASSERT_TRUE(r.valid);
        EXPECT_FALSE(r.allReturn);
        EXPECT_NEAR(r.efficiency, c.expected, 1e-4);
        EXPECT_EQ(Format(calc.SupTemp, "0.0"), c.mixed);
        EXPECT_EQ(shown, c.eff2 == 0 && c.eff3 == 0 ? 0 : 100);

        // Going on with the temperature as shown, to one decimal, gives the same figure.
        ReturnAirCalculation rounded = defaults();
        rounded.Efficency2 = c.eff2;
        rounded.Efficency3 = c.eff3;
        EXPECT_NEAR(rounded.equivalentEfficiency(asShown).efficiency, c.expected, 1e-4);
    }
    ReturnAirCalculation calc = defaults();
    calc.Efficency2 = 80;
    calc.equivalentEfficiency();
    EXPECT_EQ(Format(calc.SupTemp2, "0.0"), "19.2");
    calc = defaults();
    calc.Efficency3 = 80;
    calc.equivalentEfficiency();
    EXPECT_EQ(Format(calc.InletTemp3, "0.0"), "18.4");
}

TEST(ReturnAir, BothExchangersMixWarmedOutdoorAirWithCooledReturnAir) {
    ReturnAirCalculation calc = defaults();
    calc.Efficency2 = 50;
    calc.Efficency3 = 50;
    const ReturnAirResult r = calc.equivalentEfficiency();
    ASSERT_TRUE(r.valid);
    EXPECT_NEAR(calc.SupTemp, (calc.InletTemp3 + calc.ExtTemp2) / 2, 1e-4);
    // Better than either exchanger alone at the same efficiency.
    ReturnAirCalculation only2 = defaults();
    only2.Efficency2 = 50;
    EXPECT_GT(r.efficiency, only2.equivalentEfficiency().efficiency);
    EXPECT_LE(r.efficiency, 100);
}

// An extract flow large against the flow it warms would ask an exchanger for more than the whole
// temperature difference: 80 % x 4 / 2 = 1.6 for exchanger 2, 80 % x (4 - 1) / 1 = 2.4 for exchanger 3.
// Cut to 1, the exchanger brings the air to the extract temperature and no further: 100 %.
TEST(ReturnAir, AnExchangerPassesAtMostTheWholeTemperatureDifference) {
    for (int which : {2, 3}) {
        SCOPED_TRACE(which);
        ReturnAirCalculation calc = defaults();
        calc.ExtFlow = 4;
        (which == 2 ? calc.Efficency2 : calc.Efficency3) = 80;
        const ReturnAirResult r = calc.equivalentEfficiency();
        ASSERT_TRUE(r.valid);
        EXPECT_EQ(r.efficiency, 100);
        if (which == 2)
            EXPECT_EQ(calc.SupTemp2, calc.ExtTemp);
        else
            EXPECT_EQ(calc.InletTemp3, calc.ExtTemp);
    }
}

TEST(ReturnAir, MoreReturnThanSupplyGivesAHundred) {
    ReturnAirCalculation calc = defaults();
    calc.ReFlow = 3;
    calc.ExtTemp = -40;
    const ReturnAirResult r = calc.equivalentEfficiency();
    EXPECT_TRUE(r.allReturn);
    EXPECT_EQ(r.efficiency, 100);
}

TEST(ReturnAir, EqualTemperaturesAndZeroFlows) {
    ReturnAirCalculation calc = defaults();
    calc.InletTemp = 23;
    ReturnAirResult r = calc.equivalentEfficiency();
    EXPECT_TRUE(r.valid);
    EXPECT_EQ(r.efficiency, 0);
    EXPECT_EQ(calc.SupTemp, 23);

    // Zero flows are taken as 0.00001 in the fields; the mixing of two such flows still works.
    calc = defaults();
    calc.ReFlow = 0;
    calc.InletFlow = 0;
    calc.SupFlow = 0;
    r = calc.equivalentEfficiency();
    EXPECT_EQ(calc.ReFlow, 0.00001f);
    EXPECT_EQ(calc.InletFlow, 0.00001f);
    EXPECT_NEAR(calc.SupTemp, 11.5f, 1e-4);

    // Equal extract and outdoor temperatures while the shown mixed temperature is the no-flow value:
    // reported as no result instead of dividing by zero.
    calc = defaults();
    calc.InletTemp = 23;
    calc.Efficency2 = 80;
    const ReturnAirResult b = calc.equivalentEfficiency([](ReturnAirCalculation &x) { x.SupTemp = -999; });
    EXPECT_FALSE(b.valid);
}

TEST(ReturnAir, Mixing) {
    struct Case {
        const char *what;
        float re, inlet, sup;
        float expected;
    };
    const Case cases[] = {
        {"plain", 1, 3, 4, 5},
        {"negative outdoor flow", 1, -0.5f, 4, 20},
        {"negative return", -1, 3, 4, 0},
        {"negative supply wins", -1, 3, -4, 20},
        {"no flow", 2, -2, 4, -999},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ReturnAirCalculation calc;
        calc.ReFlow = c.re;
        calc.InletFlow = c.inlet;
        calc.SupFlow = c.sup;
        EXPECT_EQ(calc.mixedTemperature(0, 20), c.expected);
    }
}

TEST(ReturnAir, OkRoutesByTheOpenWindows) {
    using T = ReturnAirTarget;
    struct Case {
        const char *what;
        bool editor, system, split;
        int shown;
        T target;
        bool weekday, holiday, changed;
    };
    const Case cases[] = {
        {"editor alone", true, false, false, 1, T::EditorBox, false, false, false},
        {"editor over the system dialog", true, true, true, 2, T::EditorBox, false, false, false},
        {"system dialog, no split, weekday shown", false, true, false, 1, T::SystemDialog, true, true, false},
        {"system dialog, no split, holiday shown", false, true, false, 2, T::SystemDialog, true, true, false},
        {"system dialog, split, weekday", false, true, true, 1, T::SystemDialog, true, false, false},
        {"system dialog, split, holiday", false, true, true, 2, T::SystemDialog, false, true, false},
        {"neither open", false, false, true, 2, T::Project, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ReturnAirRoute r = routeReturnAirResult(c.editor, c.system, c.split, c.shown);
        EXPECT_EQ(r.target, c.target);
        EXPECT_EQ(r.weekday, c.weekday);
        EXPECT_EQ(r.holiday, c.holiday);
        EXPECT_EQ(r.marksChanged, c.changed);
    }
}

TEST(ReturnAir, PercentFromRatioRoundsDown) {
    EXPECT_FLOAT_EQ(percentFromRatio(0.4567f), 45.6f);
    EXPECT_FLOAT_EQ(percentFromRatio(-0.0123f), -1.3f);
    EXPECT_FLOAT_EQ(percentFromRatio(0.5f), 50.0f);
}

} // namespace
