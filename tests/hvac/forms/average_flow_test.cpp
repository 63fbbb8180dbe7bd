// The average-flow window over a run's table.
#include "hvac/forms/average_flow.h"

#include "platform/qt/form_controls.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Each value tells its cell: rule × 100 + day type × 10 + day part.
AverageFlowTable numberedTable() {
    AverageFlowTable t{};
    for (int part = 0; part <= 2; ++part)
        for (int d = 0; d <= 2; ++d)
            for (int rule = 0; rule <= 5; ++rule)
                t(part, d, rule) = static_cast<float>(rule * 100 + d * 10 + part);
    return t;
}

TEST(AverageFlowWindow, GridFollowsTheChosenRule) {
    ScopedProgramState state;
    const AverageFlowTable table = numberedTable();
    AverageFlow w(table, programServices());
    auto value = [&](int i) { return w.ctl<plat::Label>("Value", i)->text().toStdString(); };
    auto *list = w.ctl<plat::ComboBox>("TypeOfFlowS");
    ASSERT_EQ(list->ListCount(), 4);
    EXPECT_EQ(list->ListIndex(), 0);
    // Opening shows the yearly rule: rows weekdays, holidays, mean; columns day, night, whole day.
    const char *yearly[9] = {"11.00", "12.00", "10.00", "21.00", "22.00", "20.00", "1.00", "2.00", "0.00"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(value(i), yearly[i]) << i;
    list->setListIndex(2);
    w.TypeOfFlowS_Click();
    EXPECT_EQ(value(0), "211.00");
    EXPECT_EQ(value(8), "200.00");
}

} // namespace
