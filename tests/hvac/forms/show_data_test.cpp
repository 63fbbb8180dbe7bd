// The run-values window: rows by temperature class and day type.
#include "hvac/forms/show_data.h"

#include "platform/qt/form_controls.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(ShowDataWindow, ValuesOfTheTypedTemperatureAndDayType) {
    ScopedProgramState state;
    // Each value tells where it was read: row, day type, day part, class.
    ShowData w([](int row, int d, int part,
                  int c) { return static_cast<float>(row * 10000 + d * 1000 + part * 200 + c); },
               programServices());
    auto day = [&](int row) { return w.ctl<plat::TextBox>("Data1", row)->text().toStdString(); };
    auto night = [&](int row) { return w.ctl<plat::TextBox>("Data2", row)->text().toStdString(); };
    auto type = [&](const char *text) { w.ctl<plat::TextBox>("Temp")->setText(text); };
    EXPECT_EQ(w.ctl<plat::Label>("Namn", 6)->text().toStdString(), "ReturnTemp_Room(");
    EXPECT_EQ(w.ctl<plat::Label>("Namn", 11)->text().toStdString(), "Namn"); // row 11 keeps its design text
    // Opening: 0 °C, weekdays.
    EXPECT_EQ(day(0), "1200");
    EXPECT_EQ(night(10), "101400");

    struct Case {
        const char *typed;
        const char *day0;
    };
    const Case cases[] = {
        {"20.25", "1240"}, {"20,75", "1242"}, {"-", "1200"}, {"-1", "1198"}, {"50", "1300"}};
    for (const Case &c : cases) {
        type(c.typed);
        EXPECT_EQ(day(0), c.day0) << c.typed;
    }
    // Another day type counts from the next edit.
    w.ctl<plat::OptionButton>("Week", 1)->setValue(true);
    EXPECT_EQ(day(0), "1300");
    type("-10");
    EXPECT_EQ(day(3), "32180");
    // Outside the tables nothing is read.
    for (const char *outside : {"50.5", "-60", "1e400"}) {
        type(outside);
        EXPECT_EQ(day(0), "") << outside;
        EXPECT_EQ(night(0), "") << outside;
    }
}

} // namespace
