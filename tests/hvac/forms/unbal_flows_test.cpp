// The unbalanced-flow calculator's window.
#include "hvac/forms/unbal_flows.h"

#include "platform/qt/form_controls.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/decimal_sign.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Opens the unbalanced-flow window and types flows and efficiency into its boxes, reading the
// result labels after each pair with no button pressed, so the typing itself has to bring the new
// result. The expected share belongs to the side with the larger flow and never exceeds smaller
// flow over larger: 49.5 % for 100 against 50, 76.4 % for 90 against 100, and 80.0 % for 100
// against 80 at 99.95 %. Percentages are looked up with the machine's decimal sign. The unit list
// is changed last, so the 80.0 % already shown must survive it.
TEST(UnbalFlowsWindow, RecalculatesOnEveryChange) {
    ScopedProgramState state;
    createProgramSettings();
    UnbalFlows w(popt().Language(), programServices());
    auto label = [&](const char *name) { return w.ctl<plat::Label>(name)->text().toStdString(); };
    auto type = [&](const char *box, const char *text) { w.ctl<plat::TextBox>(box)->setText(text); };
    auto *units = w.ctl<plat::ComboBox>("SelSortMinFlow");
    ASSERT_EQ(units->ListCount(), 12);
    // Opening: 5 and 5 at 80 % give 80.0 on the supply side.
    EXPECT_NE(label("reslab").find(qeltest::inMachineSign("80.0%")), std::string::npos) << label("reslab");

    type("SF", "100");
    type("EF", "50");
    EXPECT_NE(label("reslab").find(qeltest::inMachineSign("49.5%")), std::string::npos) << label("reslab");
    EXPECT_NE(label("Label3").find(" 100 "), std::string::npos) << label("Label3");
    // The exhaust side when it carries the larger flow; either decimal sign is read.
    type("SF", "90");
    type("EF", "100");
    EXPECT_NE(label("reslab").find(qeltest::inMachineSign("76.4%")), std::string::npos) << label("reslab");
    EXPECT_NE(label("Label3").find(" 100 "), std::string::npos) << label("Label3");
    type("Eff", "99,95");
    type("SF", "100");
    type("EF", "80");
    EXPECT_NE(label("reslab").find(qeltest::inMachineSign("80.0%")), std::string::npos) << label("reslab");

    // The unit changes the labels only.
    units->setListIndex(7);
    w.SelSortMinFlow_Click();
    EXPECT_EQ(label("Label2"), units->List(7).toStdString());
    EXPECT_NE(label("Label3").find(units->List(7).toStdString()), std::string::npos);
    EXPECT_NE(label("reslab").find(qeltest::inMachineSign("80.0%")), std::string::npos);
}

} // namespace
