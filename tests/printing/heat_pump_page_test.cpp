// The heat pump's unit page: its block follows the unit printed (mode of working, priorities, power
// rows), one unit after another leaves nothing behind, and the three boxes stack on the sheet.
#include "heatsupply/primar_energi_units.h"
#include "printing/heat_pump_page.h"
#include "printing/page_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

std::string numbered(int n) {
    return "|" + std::to_string(n) + "|";
}

heat::PrimärEnergiUnits pump(std::int16_t connect, std::int16_t limitedType) {
    heat::PrimärEnergiUnits u;
    u.Heater_TypeNr = 2;
    u.Name = "VP";
    u.Connect = connect;
    u.LimitedPower = 6;
    u.LimitedPowerType = limitedType;
    u.LimitedPowerTypeData = 3.5f;
    for (int p = 1; p <= 3; ++p)
        for (int s = 1; s <= 3; ++s)
            u.Prior(p, s, 0);
    return u;
}

int chosenMode(const PageForm &f) {
    int chosen = -1;
    for (int m = 0; m < 4; ++m)
        if (f.at("WorkMode#dot", m).visible)
            chosen = m;
    return chosen;
}

TEST(HeatPumpPage, PriorityLineReadsTheFirstLevelOfEachService) {
    heat::PrimärEnergiUnits u = pump(1, 0);
    u.Prior(1, 3, 1); // hot water first
    u.Prior(2, 1, 1); // radiators second
    u.Prior(3, 1, 1); // and third: the first level counts
    EXPECT_EQ(PriorityLine(u), "Prioritet Radiatorer = 2, Ventilationsvärme = 0 och Varmvatten  = 1");
}

TEST(HeatPumpPage, TheBlockFollowsEachUnitPrinted) {
    heat::PrimärEnergiUnits a = pump(12, 0);
    a.Prior(1, 1, 1);
    heat::PrimärEnergiUnits b = pump(0, 1);
    heat::PrimärEnergiUnits c = pump(1, 1);
    c.Prior(1, 1, 1);
    c.Prior(2, 3, 1);

    const HeatPumpForms A = HeatPumpFormsOf(a, 1, numbered);
    EXPECT_EQ(chosenMode(A.Major), 2);
    EXPECT_EQ(A.Major.at("Identitet").caption, "|5378| 1");
    EXPECT_EQ(A.Major.at("NameX").caption, "|5291| VP");
    EXPECT_EQ(A.Major.at("LimetedPowerCap", 1).caption, "|7350|");
    EXPECT_EQ(A.Major.at("LimetedPower", 1).caption, "");
    EXPECT_EQ(A.Major.at("LimetedPowerSort").caption, "|7352|");
    EXPECT_EQ(A.Major.at("DayAcc", 0).caption, "|5368|");
    EXPECT_FALSE(A.Major.at("DayAcc", 1).visible);

    // Switched off, then separately: nothing of the unit before shows.
    const HeatPumpForms B = HeatPumpFormsOf(b, 2, numbered);
    EXPECT_EQ(chosenMode(B.Major), 0);
    EXPECT_FALSE(B.Major.at("DayAcc", 0).visible);
    EXPECT_EQ(B.Major.at("LimetedPower", 1).caption, "3.5");
    EXPECT_EQ(B.Major.at("LimetedPowerSort").caption, "|7353|");
    const HeatPumpForms C = HeatPumpFormsOf(c, 3, numbered);
    EXPECT_EQ(chosenMode(C.Major), 1);
    EXPECT_TRUE(C.Major.at("DayAcc", 1).visible);
    EXPECT_EQ(C.Major.at("DayAcc", 0).caption, "|5367|");
    EXPECT_EQ(C.Major.at("Priortext").caption,
              "Prioritet Radiatorer = 1, Ventilationsvärme = 0 och Varmvatten  = 2");
}

TEST(HeatPumpPage, ValuesOfTheDiagrams) {
    heat::PrimärEnergiUnits u = pump(12, 0);
    u.SysTempHeatCircLow(3, 55);
    u.SysTempHeatCircHigh(1, 35.5f);
    u.OutdoorTempMin = -20;
    u.COPBrineLowHeatCircHigh = 2.75f;
    const HeatPumpForms F = HeatPumpFormsOf(u, 1, numbered, NumberFormat{",", " "});
    EXPECT_EQ(F.SysTempPic.at("SysTempHeatCircLow", 3).caption, "55");
    EXPECT_EQ(F.SysTempPic.at("SysTempHeatCircHigh", 1).caption, "35,5");
    EXPECT_EQ(F.SysTempPic.at("OutdoorTempMin").caption, "-20");
    EXPECT_EQ(F.VPPic.at("COPBrineLowHeatCircHigh").caption, "2,75");
}

TEST(HeatPumpPage, TheThreeBoxesStackOnTheSheet) {
    qeltest::PrinterPage page;
    heat::PrimärEnergiUnits u = pump(1, 0);
    u.Prior(1, 1, 1);
    EXPECT_EQ(PrintHeatPumpPage(page.job, u, 1), 0);
    // The block 4455 twips high from 4.5 cm, then the temperature diagram, then the coefficients, 0.1 cm
    // apart: their white backgrounds are the first box of each.
    const double k = 1440 / 2.54;
    const double tops[3] = {4.5, 4.5 + 4455 / k + 0.1, 4.5 + 4455 / k + 0.1 + 4215 / k + 0.1};
    int found = 0;
    for (const CanvasCall &b : page.calls("box"))
        for (double t : tops)
            if (b.filled && b.color == kWhite && std::fabs(b.args[1] - t) < 1e-6 &&
                std::fabs(b.args[0] - 1.6) < 1e-6)
                ++found;
    EXPECT_EQ(found, 3);
    for (const CanvasCall &t : page.calls("text")) {
        EXPECT_LE(t.args[1], 28.0) << t.text;
        EXPECT_GE(t.args[1], 4.5) << t.text;
    }
    EXPECT_LT(tops[2] + 4215 / k, 28.0);
}

} // namespace
