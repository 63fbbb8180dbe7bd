/*
 * Checks single values and texts of the curve export without writing a table. SD combines the
 * values of the two day types by week period, and GetValue reads an entry's table from the fixture
 * run, with the week period, hour factors and hour sums in a CurveValueState. The number of units
 * in the CurveList decides where the hot-water entries start, which GetValue, GetHeader, ListEntry
 * and kindOf must all agree on.
 */
#include "curve_fixture.h"
#include "export/curve_values.h"

#include <gtest/gtest.h>

using namespace qel;
using qeltest::CurveTablesFixture;

// Mode 0 is the mean of the week, (5 x 20 + 2 x 13) / 7 = 18. Modes 2, 3 and 4 give the weekday,
// the holiday and their sum, and -1 gives the weekday. Mode 1 has no single value and returns
// -9999, while a mode outside the list returns -1005.
TEST(CurveWeekRule, WeekdayTwentyHolidayThirteen) {
    struct Case {
        int mode;
        float expected;
    };
    for (const Case &c :
         {Case{0, 18}, Case{2, 20}, Case{3, 13}, Case{4, 33}, Case{-1, 20}, Case{1, -9999}, Case{5, -1005}}) {
        SCOPED_TRACE(c.mode);
        EXPECT_FLOAT_EQ(SD(20, 13, c.mode), c.expected);
    }
}

TEST(CurveValue, EntriesReadTheirTables) {
    CurveTablesFixture r;
    // Unit powers are in kW and their entries in W/m², so 3 kW on 600 m² is 3000 / 600 = 5, and
    // 1.2 kW is 2.
    r.area = 600;
    r.set("IndoorTempTable", 1, 3, 0, 4, 20);
    r.set("IndoorTempTable", 2, 3, 0, 4, 13);
    r.set("IndoorTempFreq", 1, 0, 0, 4, 7);
    r.set("ClassHeatPower", 1, 2, 1, 4, 1.5f);
    r.set("ClassHeatPower", 1, 3, 1, 4, 2.5f);
    r.set("PowerByUse2", 1, 1, 1, 4, 3);    // unit 2, first use: 3 kW
    r.set("PowerByUse1", 1, 6, 2, 4, 1.2f); // unit 1, sixth use, night
    r.set("HotWaterByClass", 1, 3, 0, 4, 9);
    r.set("SolarLoadByTempClass", 1, 4, 1, 3, 44); // read at twice the class's temperature
    // Class 4 gets 1.5 °C instead of its own 2 °C. The solar load is then read at index 2 x 1.5 =
    // 3, where 44 is stored, and reading by the class number would miss it.
    r.tempOfClass = [](int t, int) { return t == 4 ? 1.5f : t / 2.0f; };
    CurveList two{2, {"A", "B"}};
    CurveValueState s;
    s.hourFactor = {0, 2, 3};
    // Day part 1 has 7 hours so far with factor 2, day part 2 has 5 with factor 3. Weekdays take
    // five sevenths: 7 x 2 x 5 / 7 = 10. Holidays take two sevenths, at night 5 x 3 x 2 / 7, and
    // the sum takes all 14.
    s.cumHours = {0, 7, 5};
    struct Case {
        const char *what;
        int d;
        // The class is a double because a day's own temperature lies between classes: 3.4 must
        // give 1.7 °C and not be rounded to a class first.
        double p;
        int q, week;
        float expected;
    };
    const Case cases[] = {
        {"no column", 1, 4, 0, 0, -9999},
        {"outdoor, unrounded", 1, -17, 1, 0, -8.5f},
        {"outdoor of a day", 1, 3.4, 1, 0, 1.7f},
        {"class temperature", 2, 4, 2, 0, 1.5f},
        {"indoor day, mean", 1, 4, 3, 0, 18},
        {"indoor day, both", 1, 4, 3, 1, -9999},
        {"indoor day, holiday", 1, 4, 3, 3, 13},
        {"indoor day, sum", 1, 4, 3, 4, 33},
        {"indoor day, bad mode", 1, 4, 3, 5, -1005},
        {"frequency night reads column 0", 2, 4, 6, 2, 7},
        {"secondary plus building heat", 1, 4, 9, 2, 4},
        {"solar load at the class temperature", 1, 4, 11, 2, 44},
        {"cumulative hours, weekdays", 1, 4, 13, 2, 10},
        {"cumulative hours, sum", 1, 4, 13, 4, 14},
        {"cumulative hours, holidays", 2, 4, 13, 3, 15.0f * 2 / 7},
        {"hours of the class", 1, 4, 14, -1, 20},
        {"unit 2, 3 kW on 600 m²", 1, 4, 27, 2, 5},
        {"unit 1, sixth use", 2, 4, 26, -1, 2},
        {"hot-water heat after two units", 0, 4, 33, 2, 9},
        {"beyond the list", 1, 4, 38, 0, -1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The state is shared by the cases, so each one sets its week period before reading.
        s.week = c.week;
        EXPECT_NEAR(GetValue(c.d, c.p, c.q, s, two, r), c.expected, 1e-4);
    }
}

TEST(CurveValue, EveryListedEntryHasItsValue) {
    // With five units and more the unit and hot-water entries lie above 50 and still give their values.
    CurveTablesFixture r;
    r.area = 1000;
    r.set("PowerByUse6", 1, 3, 1, 0, 4);
    r.set("HotWaterByClass", 1, 0, 1, 0, 6);
    // Six units without names. Their entries run from 21 to 56, so the hot-water entries start at
    // 21 + 6 x 6 = 57.
    CurveList six{6, {}};
    CurveValueState s;
    s.week = -1;
    EXPECT_EQ(six.hotWaterFirst(), 57);
    // Entry 53 is the sixth unit's third use: 4 kW on 1000 m² is 4 W/m².
    EXPECT_FLOAT_EQ(GetValue(1, 0, 21 + 5 * 6 + 2, s, six, r), 4);
    EXPECT_FLOAT_EQ(GetValue(1, 0, 57 + 4, s, six, r), 6);
    // There are five hot-water entries, 57 to 61. The next number belongs to no entry.
    EXPECT_EQ(kindOf(61, six), CurveKind::Power);
    EXPECT_EQ(kindOf(62, six), CurveKind::Unavailable);
    CurveList none;
    EXPECT_EQ(none.hotWaterFirst(), 21);
    r.set("HotWaterByClass", 1, 3, 1, 0, 8);
    // Without units the hot-water entries follow the fixed ones directly, so 21 changes its
    // meaning with the length of the list.
    EXPECT_FLOAT_EQ(GetValue(1, 0, 21, s, none, r), 8);
}

TEST(CurveValue, ZeroFloorAreaIsReported) {
    CurveTablesFixture r;
    r.area = 0;
    CurveList one{1, {"P"}};
    CurveValueState s;
    // Entry 22 is the unit's second use, which is divided by the floor area. A zero area must end
    // in the fault and not in an infinite value.
    EXPECT_THROW(GetValue(1, 0, 22, s, one, r), CurveExportFault);
    // Entries that need no area still read.
    EXPECT_NO_THROW(GetValue(1, 0, 3, s, one, r));
}

TEST(CurveHeader, EntriesAndEnergyUnits) {
    CurveList one{1, {"Panna"}};
    // Texts come back as "T" and their number, so the expected strings show which text each part
    // of a header is taken from.
    auto t = qeltest::textNumber;
    struct Case {
        int q;
        bool energy;
        int month;
        std::string header;
    };
    const Case cases[] = {
        {0, false, 0, ""},
        {1, false, 0, "T1027"},
        {18, false, 0, "T1044"},
        {19, false, 0, "T7495 [W/m²]"},
        {19, true, 0, "T7495 [kWh/m²]"},
        {20, true, 3, "T7496 [Wh/m²]"},
        {21, false, 0, "U1 T7500 T7497 [W/m²]"},
        {26, true, 0, "U1 T7501 T7499 [kWh/m²]"},
        {27, false, 0, "Tappvarmvattenvärme"},
        {31, false, 0, "Tappvarmvattnets primärkrav"},
        {32, false, 0, "T104532"},
    };
    // Energy changes the unit from W/m² to kWh/m² for the year, month 0, and to Wh/m² for a month.
    // With one unit, 21 to 26 are its uses, 27 to 31 the hot-water entries, and 32 lies past the
    // end.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.q);
        EXPECT_EQ(GetHeader(c.q, one, t, c.energy, c.month), c.header);
    }
    // The list writes the unit's name and number, "Panna 1", where the column header has the short
    // "U1".
    EXPECT_EQ(ListEntry(25, one, t), "Panna 1 T7494 T5470");
    EXPECT_EQ(ListEntry(2, one, t), "T1004");
    EXPECT_EQ(ListEntry(3, one, t), "T1006");
}

TEST(CurveDelimiter, OptionsAndOwnCharacter) {
    struct Case {
        int option;
        std::string own, previous, expected;
    };
    // Option 8 takes the first character of the user's own text, also when it is more than one
    // byte long, as "§" is in UTF-8. An empty own text gives no delimiter and does not fall back
    // on the previous one. With -1, no option chosen, the previous delimiter stays.
    const Case cases[] = {{0, "", "", "\t"},  {1, "", "", " "}, {3, "", "", ";"},   {7, "", "", "/"},
                          {8, "xy", "", "x"}, {8, "", ";", ""}, {8, "§a", "", "§"}, {-1, "", "|", "|"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        EXPECT_EQ(Delimiter(c.option, c.own, c.previous), c.expected);
    }
}
