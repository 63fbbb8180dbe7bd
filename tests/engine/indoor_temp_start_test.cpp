// Starting room and balance temperatures of a day type before its indoor-temperature step.
#include "engine/indoor_temp_start.h"

#include "results/resultat_class.h"

#include <gtest/gtest.h>

namespace {

// Gives the result object the text source its constructor takes; the checks below look at no
// texts.
struct NoTexts : qel::UserTexts {
    std::string Strings(std::int16_t) const override { return {}; }
};

TEST(SetIndoorTempStart, ColdClassesAtTheLowerLimitWarmAtTheUpper) {
    qel::IndoorLimitTable Tmin{};
    qel::IndoorLimitTable Tmax{};
    for (int u = 1; u <= 2; ++u)
        for (int c = -100; c <= 100; ++c) {
            // Four different limits, so a swap of day and night or of lowest and highest shows in
            // the result.
            Tmin(u, c, 1) = 20;
            Tmin(u, c, 2) = 16;
            Tmax(u, c, 1) = 25;
            Tmax(u, c, 2) = 23;
        }
    qel::RoomTempState s;
    for (int u = 1; u <= 2; ++u)
        for (int c = -100; c <= 100; ++c) {
            // 99 equals none of the limits, so a cell still holding it was not written.
            for (int j = -2; j <= 2; ++j)
                s.ReturnTemp_Room(u)(j)(c) = 99;
            for (int d = 1; d <= 2; ++d)
                s.Lv_BalansTemp(u)(d)(c) = 7;
        }
    NoTexts texts;
    qel::ResultatClass Resultat(texts);
    // Slot 0 is preset as well, to show that the reset covers slots 1 and 2 and leaves 0 at 5.
    for (int i = 0; i <= 2; ++i) {
        Resultat.CoolCh().setEne(i, 5);
        Resultat.BuildingHeat().setEne(i, 5);
    }

    qel::SetIndoorTempStart(2, Tmin, Tmax, s, Resultat);

    struct Case {
        int c;
        float day, night; // °C
    };
    // Classes -1 and 0 lie on either side of the switch: -1 starts at the lowest allowed 20 and
    // 16, 0 already at the highest 25 and 23. The classes at ±100 hold the ends of the range.
    for (const Case k :
         {Case{-100, 20, 16}, Case{-1, 20, 16}, Case{0, 25, 23}, Case{1, 25, 23}, Case{100, 25, 23}}) {
        EXPECT_EQ(s.ReturnTemp_Room(2)(1)(k.c), k.day) << k.c;
        // Column 0 starts like day column 1, and column -1 like night column 2.
        EXPECT_EQ(s.ReturnTemp_Room(2)(0)(k.c), k.day) << k.c;
        EXPECT_EQ(s.ReturnTemp_Room(2)(2)(k.c), k.night) << k.c;
        EXPECT_EQ(s.ReturnTemp_Room(2)(-1)(k.c), k.night) << k.c;
        EXPECT_EQ(s.ReturnTemp_Room(2)(-2)(k.c), 99) << k.c;
        EXPECT_EQ(s.Lv_BalansTemp(2)(1)(k.c), 0) << k.c;
        EXPECT_EQ(s.Lv_BalansTemp(2)(2)(k.c), 0) << k.c;
        // The other day type keeps what it had.
        EXPECT_EQ(s.ReturnTemp_Room(1)(1)(k.c), 99) << k.c;
        EXPECT_EQ(s.Lv_BalansTemp(1)(1)(k.c), 7) << k.c;
    }
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(Resultat.CoolCh().Ene(i), 0);
        EXPECT_EQ(Resultat.BuildingHeat().Ene(i), 0);
    }
    EXPECT_EQ(Resultat.CoolCh().Ene(0), 5);
    EXPECT_EQ(Resultat.BuildingHeat().Ene(0), 5);
}

} // namespace
