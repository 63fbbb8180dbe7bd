// The view of the last run's temperatures along the unit: the class of the typed temperature, the labels
// and the steps between them, the shares of the fan rise.
#include "hvac/system_temperatures_view.h"

#include "common/helper_services.h"
#include "common/services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(SystemTemperaturesView, ClassIsTheFloorOfTwiceTheTemperatureHeldInRange) {
    struct Case {
        const char *text;
        int cls;
    };
    // Floor, not truncation, shows only below zero: -3.2 doubles to -6.4 and gives -7, and -0.5
    // gives -1. Both decimal signs are read alike, text that is no number counts as 0, and 60 or
    // -75 stop at 100 and -100.
    for (const Case &c : {Case{"-3.2", -7}, Case{"-3,2", -7}, Case{"0.4", 0}, Case{"60", 100},
                          Case{"-75", -100}, Case{"", 0}, Case{"x", 0}, Case{"1e300", 100}, Case{"-0.5", -1}})
        EXPECT_EQ(SystemTempsClass(c.text, UnattendedServices().services), c.cls) << c.text;
}

TEST(SystemTemperaturesView, NightShowsDayPartTwo) {
    EXPECT_EQ(SystemTempsDayPart(false), 1);
    EXPECT_EQ(SystemTempsDayPart(true), 2);
}

TEST(SystemTemperaturesView, LabelsAndStepsOfARunResult) {
    ScopedProgramState state;
    // The expected labels carry a decimal comma, so this locale has to be in place before the view
    // is built.
    helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{",", " "});
    SystemTempsAtClass v;
    v.outdoor = -7;
    v.hxSupplyIn = -5;
    v.hxSupplyOut = 14;
    v.supplyAfterCoil = 16;
    v.supplyToRoom = 17.5f;
    v.hxHeating = 3.25f;
    v.indoor = 21;
    v.hxExhaustIn = 21.5f;
    v.hxExhaustOut = 2;
    v.exhaustOut = 2.25f;
    v.fanHeatRise = 1.2f;
    const SystemTempsLabels l = ShowSystemTemps(v, programServices());
    EXPECT_EQ(l.Intemp[0], "-7,00");
    EXPECT_EQ(l.Intemp[5], "0,00");
    EXPECT_EQ(l.Intemp[6], "3,25");
    EXPECT_EQ(l.Intemp[10], "2,00");
    // Steps are signed along the air's path: 14 - (-5) = 19 over the exchanger, 17.5 - 16 = 1.5 to
    // the room. Exhaust air cools, so 2 - 21.5 gives -19.5.
    EXPECT_EQ(l.Intemp[11], "19,00");
    EXPECT_EQ(l.Intemp[13], "1,50");
    EXPECT_EQ(l.Uttemp[4], "0,50");
    EXPECT_EQ(l.Uttemp[5], "-19,50");
    EXPECT_EQ(l.Uttemp[7], "-");
    // Shares of the 1.2 degree fan rise: 1 % is 0.012, shown as 0,01.
    EXPECT_EQ(l.ChTemp, (std::array<std::string, 4>{"1%=0,01", "5%=0,06", "10%=0,12", "25%=0,30"}));
}

} // namespace
