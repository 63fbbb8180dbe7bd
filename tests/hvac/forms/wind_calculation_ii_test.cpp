// The pressure-test leakage window.
#include "hvac/forms/wind_calculation_ii.h"

#include "platform/qt/form_controls.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(WindCalculationWindow, WorkedExampleTransferAndInvalidInput) {
    ScopedProgramState state;
    WindCalculation_II::Context c;
    c.volume = 1000;
    c.floorArea = 400;
    c.floorsAboveGround = 4; // height 1000 · 4 / 400 = 10 m
    c.partArea = {100, 100, 100, 100, 50, 50};
    std::vector<LeakageTransfer> transfers;
    c.transfer = [&](const LeakageTransfer &t) { transfers.push_back(t); };
    WindCalculation_II w(c);
    auto result = [&](int i) { return w.ctl<plat::TextBox>("ResultatText", i)->text().toStdString(); };
    EXPECT_EQ(w.ctl<plat::TextBox>("Surroundingarea")->text().toStdString(), "500.0");
    EXPECT_EQ(w.ctl<plat::TextBox>(QString::fromUtf8("höjd"))->text().toStdString(), "10.0");
    const char *expected[8] = {"0.12", "0.06", "0.08", "32.32", "49.05", "0.12", "0.10", "0.18"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(result(i), expected[i]) << i;

    // m³/h per m² envelope: the same air changes, flows 3.6 times.
    w.ctl<plat::TextBox>("Flow")->setText("2.16");
    w.ctl<plat::ComboBox>("MyFlowSort")->setListIndex(1);
    w.Calc();
    EXPECT_EQ(result(0), "0.12");
    EXPECT_EQ(result(3), "116.34"); // 3.6 × 32.318: no 0.00001 is added to an m³/h flow

    // An unchecked part leaves the envelope area.
    w.ctl<plat::CheckBox>("Part", 4)->click();
    EXPECT_EQ(w.ctl<plat::TextBox>("Surroundingarea")->text().toStdString(), "450.0");
    EXPECT_EQ(w.ctl<plat::Label>("Label11", 10)->text().toStdString(), "0");

    // Invalid input: nothing stale is shown and nothing can be stored.
    w.ctl<plat::TextBox>("PressureMeasurment")->setText("0");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(result(i), "") << i;
    EXPECT_FALSE(w.ctl<plat::CommandButton>("Command2")->isEnabled());
    w.Command2_Click();
    EXPECT_TRUE(transfers.empty());

    w.ctl<plat::TextBox>("PressureMeasurment")->setText("50");
    w.ctl<plat::CheckBox>("Part", 4)->click();
    w.ctl<plat::TextBox>("Flow")->setText("0.6");
    w.ctl<plat::ComboBox>("MyFlowSort")->setListIndex(0);
    w.Calc();
    w.Command2_Click();
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0].leaking, 0.12f);
    EXPECT_EQ(transfers[0].leaking2, 0.18f);
    EXPECT_NEAR(transfers[0].factor, 11.18, 0.005);
}

} // namespace
