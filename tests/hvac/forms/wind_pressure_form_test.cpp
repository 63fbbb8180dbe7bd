// The wind-pressure window: automatic and manual form factors.
#include "hvac/forms/wind_pressure_form.h"

#include "platform/qt/form_controls.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Compares the window's computed form factors with fixed texts, then switches to manual factors
// and checks that typing alone updates the pressures, the two summary labels and the dashes shown
// when no pressure applies.
TEST(WindPressureWindow, AutomaticThenManualFactors) {
    ScopedProgramState state;
    WindPressure w(programServices());
    auto box = [&](int i) { return w.ctl<plat::TextBox>("Indata", i)->text().toStdString(); };
    const char *automatic[] = {"0.27", "-0.27", "-0.32", "0.12", "-0.14", "-0.45", "0.00"};
    // Element e has its factor in box 2e - 1 and its pressure in box 16 + e, so element 7 uses
    // boxes 13 and 23.
    for (int e = 1; e <= 7; ++e)
        EXPECT_EQ(box(2 * e - 1), automatic[e - 1]) << e;
    EXPECT_EQ(box(15), "0.00");

    // Manual factors: the design texts typed back in.
    w.ctl<plat::CheckBox>("AutoForm")->click();
    const char *design[] = {"0.7", "0.5", "1.2", "0.6", "1.2", "0.6", "-0.3"};
    for (int e = 1; e <= 7; ++e)
        w.ctl<plat::TextBox>("Indata", 2 * e - 1)->setText(design[e - 1]);
    // Each pressure is its factor times 15, so 0.7 gives 10.50, but the negative -0.3 shows a
    // dash.
    const char *pressures[] = {"10.50", "7.50", "18.00", "9.00", "18.00", "9.00", "-"};
    for (int e = 1; e <= 7; ++e)
        EXPECT_EQ(box(16 + e), pressures[e - 1]) << e;
    EXPECT_EQ(box(24), "11.70");
    EXPECT_EQ(w.ctl<plat::Label>("ResLabel", 0)->text().toStdString(),
              "Medeltrycket över klimatskalet för byggnaden är 3.8 pa");
    EXPECT_EQ(w.ctl<plat::Label>("ResLabel", 1)->text().toStdString(), "Medeltrycket i byggnaden är 11.7 pa");

    // No point to evaluate: no division, no stale pressure.
    w.ctl<plat::TextBox>("Indata", 26)->setText("0");
    EXPECT_EQ(box(17), "-");
    EXPECT_EQ(box(24), "-");
}

} // namespace
