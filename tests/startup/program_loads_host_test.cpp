// The dialogs' binding to the open project: the tables it reaches, and the change stamp a dialog renews.
#include "loads/loads_globals.h"
#include "loads/month_run_periods.h"
#include "project/project_model.h"
#include "startup/data_libraries.h"
#include "startup/program_loads_host.h"
#include "startup/program_state.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramLoadsHost, ReachesTheProjectAndRenewsItsStamp) {
    qel::ScopedProgramState state;
    qeltest::ManualClock clock;
    // Installed before the stamp is taken, so that the stamp has a known value.
    state->clock = &clock;
    qel::LoadsHost &host = qel::loadsHost();
    ASSERT_NE(dynamic_cast<qel::ProgramLoadsHost *>(&host), nullptr);

    std::array<qel::MonthValues, qel::kMonthRunRows> values{};
    // Months are 1 to 12, so index 0 of each row stays unused.
    for (auto &row : values)
        for (int m = 1; m <= 12; ++m)
            row[static_cast<size_t>(m)] = 50;
    qel::acceptMonthRunPeriods(host, 1, values, qel::kDefaultMonthRunLinks);
    qel::Project &p = qel::project();
    EXPECT_EQ(p.MonthRunLink(1, 3, 7), 50); // the percentages are the project's first kind
    // The percentage is stored as a factor too: 50 / 100 = 0.5.
    EXPECT_EQ(p.MonthRunFactor(3, 7), 0.5f);
    EXPECT_EQ(p.MonthRunMode(5), 2);

    // The host returns references, so assigning to the call writes the project itself.
    host.Lv_BörTemp(2, 1) = 24;
    EXPECT_EQ(p.Lv_BörTemp(2, 1), 24);
    host.PersonHeat() = 95;
    EXPECT_EQ(p.PersonHeat, 95);

    qel::dataLibraries().PeopleLibrary.at(1) = {"Seated", "105"};
    EXPECT_EQ(host.PersonActivityTable(1).heat, "105");

    host.StampDateTime();
    // The stamp is a number whose digits are year, month, day, hour, minute and second, two each:
    // 12 01 02 10 00 00.
    EXPECT_EQ(p.Pv_ChangeTime, 120102100000.0); // the clock's 2012-01-02 10:00:00
    host.setInputChanged();
    EXPECT_NE(p.DataChanged, 0);

    std::vector<std::string> runs;
    // The calculation is a replaceable function, so the test sees the tag without running one. The
    // cast cannot give null here, as the assertion at the top has checked the type.
    dynamic_cast<qel::ProgramLoadsHost &>(host).calculate = [&](const std::string &tag) {
        runs.push_back(tag);
    };
    host.runCalculation("KlomatTemp");
    EXPECT_EQ(runs, (std::vector<std::string>{"KlomatTemp"}));
}

} // namespace
