// The hygiene-flow calculator's window.
#include "hvac/forms/hyg_flow_calc_form.h"

#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(HygFlowCalcWindow, ShowsWeekdaysAndTransfersWinterFlows) {
    ScopedProgramState state;
    auto p = std::make_unique<Project>();
    p->Qe_Totalyta = 200;
    p->Ll_Max_rumstyper = 1;
    // The loops fill both seasons (k) alike, which is why the summer row for the day equals the
    // winter one.
    for (int d = 1; d <= 2; ++d)
        for (int j = 1; j <= 2; ++j)
            for (int k = 1; k <= 2; ++k) {
                p->Lv_SamEne(d, 2, j, k, 1) = 1;
                // 20 persons by day, 10 at night; holidays none.
                p->Lv_Load(d, 5, j, k, 1) = d == 1 ? (j == 1 ? 20.0f : 10.0f) : 0.0f;
            }
    // Declared ahead of the window because its transfer callback writes into them.
    std::string day, night;
    HygFlowCalcForm w(hygieneFlowInput(*p), programServices(),
                      [&](const std::string &a, const std::string &b) { day = a, night = b; });
    auto row = [&](int i) { return w.ctl<plat::Label>("ResText", i)->text().toStdString(); };
    // Opening: 10 l/s per person.
    EXPECT_EQ(row(0), "Dag vintertid veckodagar ger ett flöde på 1.00 l/sm2");
    // 10 persons at 10 l/s each over 200 m² give 0.50; the 20 persons of the day give 1.00.
    EXPECT_EQ(row(1), "Natt vintertid veckodagar ger ett flöde på 0.50 l/sm2");
    EXPECT_EQ(row(2), "Dag sommartid veckodagar ger ett flöde på 1.00 l/sm2");
    w.SelOption_Click(0);
    EXPECT_EQ(row(0), "Dag vintertid veckodagar ger ett flöde på 1.05 l/sm2");
    w.SelOption_Click(4);
    // The result fits 15 l/s per person: 10 * 15 / 200 = 0.75 by night, and 20 * 15 / 200 = 1.50
    // by day, which the transfer below hands over.
    EXPECT_EQ(row(1), "Natt vintertid veckodagar ger ett flöde på 0.75 l/sm2");
    w.Command1_Click();
    EXPECT_EQ(day, "1.50");
    EXPECT_EQ(night, "0.75");
}

// Without a floor area there is nothing to divide the flow by, so the row shows a dash in place of
// a number and the transfer is shut off.
TEST(HygFlowCalcWindow, NoFloorAreaTransfersNothing) {
    ScopedProgramState state;
    auto p = std::make_unique<Project>();
    p->Ll_Max_rumstyper = 1;
    int transfers = 0;
    HygFlowCalcForm w(hygieneFlowInput(*p), programServices(),
                      [&](const std::string &, const std::string &) { ++transfers; });
    EXPECT_NE(w.ctl<plat::Label>("ResText", 0)->text().toStdString().find(" - "), std::string::npos);
    EXPECT_FALSE(w.ctl<plat::CommandButton>("Command1")->isEnabled());
    // The handler is called directly, past the disabled button, so its own refusal is tested as
    // well as the button's state.
    w.Command1_Click();
    EXPECT_EQ(transfers, 0);
}

} // namespace
