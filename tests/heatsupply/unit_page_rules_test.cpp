// The unit pages' rules: what each characteristic-menu position shows, the edit marks registered once by
// name, list selection inside the list, the explanation box's text and its time-out.
#include "heatsupply/prim_energy_data.h"
#include "heatsupply/primar_energi_units.h"
#include "heatsupply/unit_page_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace qel::heat;

// Turns a text number into "T" plus the number, so an expected caption such as "T5415" shows
// exactly which text the rule asked for.
std::string text(int n) {
    return "T" + std::to_string(n);
}

TEST(UnitPageRules, EfficiencyPositionsShowTheirRows) {
    PrimärEnergiUnits u;
    u.Efficiency = 0.9f;
    u.OutdoorTempMin = -5.0f;
    u.OutdoorTempMax = 15.0f;
    u.SolarEfficiencyDiffuse = 0.7f;
    u.SolarEfficiencyDirect = 0.8f;
    const PrimEnergyData library; // no labels for the solar rows
    struct Case {
        int position;
        bool heatPump;
        std::vector<int> rows;
        std::string row1, row2;
    };
    // The same row means different members at different positions. At position 1, row 1 is the
    // efficiency 0,9 and row 2 the lowest outdoor temperature -5; at position 5, row 1 is that
    // temperature and row 2 the diffuse efficiency 0,7.
    const Case cases[] = {
        {0, false, {1}, "0,9", ""},
        {1, false, {1, 2, 3}, "0,9", "-5"},
        {2, false, {1, 2, 3}, "0,9", "-5"},
        {3, true, {}, "", ""},
        {4, true, {}, "", ""},
        {6, true, {}, "", ""},
        {5, false, {1, 2, 3, 4, 5, 6}, "-5", "0,7"},
        {7, false, {2, 3}, "", "0,7"}, // row 1 stays empty and hidden
        {8, false, {}, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        // The last argument is the decimal sign put into the values, so 0.9 is expected as "0,9".
        const EfficiencyPage page = efficiencyPage(c.position, u, library, text, ",");
        EXPECT_EQ(page.heatPumpPage, c.heatPump);
        std::vector<int> shown;
        for (int r = 1; r <= 12; ++r)
            if (page.rows[static_cast<std::size_t>(r)].shown)
                shown.push_back(r);
        EXPECT_EQ(shown, c.rows);
        // Values are compared for hidden rows too: a row that is not shown has to be empty, not
        // merely invisible.
        EXPECT_EQ(page.rows[1].value, c.row1);
        EXPECT_EQ(page.rows[2].value, c.row2);
    }
    EXPECT_EQ(efficiencyPage(1, u, library, text, ".").rows[3].caption, "T5415");
}

TEST(UnitPageRules, PowerPositions) {
    PrimärEnergiUnits pump;
    pump.Heater_Nr = 12;
    pump.Heater_TypeNr = 2;
    PrimärEnergiUnits boiler;
    boiler.Heater_Nr = 4;
    boiler.Heater_TypeNr = 1;
    PrimärEnergiUnits solar;
    // COPMenyNr 7 is one of the solar positions, as the efficiency cases above show.
    solar.COPMenyNr = 7;
    struct Case {
        const char *what;
        int position;
        // A reference, so the three units have to be declared before the cases and outlive them.
        const PrimärEnergiUnits &unit;
        bool fromUser, solarEmpty;
        int shownPosition, captionNr;
        bool limitBox, frame, sourceLimit, solarPage;
    };
    // The last two cases differ in fromUser alone. With an empty solar entry, position 3 chosen by
    // hand falls back to 1 and caption 5429; shown for a unit it stays 3 with caption 5318 and the
    // solar page.
    const Case cases[] = {
        {"position 0 goes to unlimited", 0, boiler, true, false, 1, 5429, false, false, false, false},
        {"unlimited", 1, pump, true, false, 1, 5429, false, false, false, false},
        {"heat pump with a source", 2, pump, true, false, 2, 5500, true, true, true, false},
        {"another heater loses the source limit", 2, boiler, true, false, 2, 5500, true, false, false, false},
        {"an empty solar entry chosen by hand", 3, solar, true, true, 1, 5429, false, false, false, false},
        {"the solar page shown for a unit", 3, solar, false, true, 3, 5318, false, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PowerPage p = powerPage(c.position, c.unit, c.fromUser, c.solarEmpty, 4);
        EXPECT_EQ(p.position, c.shownPosition);
        EXPECT_EQ(p.captionNr, c.captionNr);
        EXPECT_EQ(p.limitBox, c.limitBox);
        EXPECT_EQ(p.inputTypeFrame, c.frame);
        EXPECT_EQ(p.sourceLimit, c.sourceLimit);
        // Wherever the source limit is not offered, the page also asks for it to be cleared, so a
        // limit entered for a heat pump does not linger on a boiler.
        EXPECT_EQ(p.clearSourceLimit, !c.sourceLimit);
        EXPECT_EQ(p.solarPage, c.solarPage);
    }
}

TEST(UnitPageRules, TheSchematicShowsTheCircuitsServed) {
    PrimärEnergiUnits u;
    u.DoRad = 1;
    u.DoVent = 0;
    u.DoWater = 1;
    // Position 0 takes the picture away: change is true and shown is false. Positions 1, 2 and 7
    // report no change, so the caller leaves the picture as it is.
    EXPECT_TRUE(sysTempPicture(0, u).change);
    EXPECT_FALSE(sysTempPicture(0, u).shown);
    for (int p : {1, 2, 7})
        EXPECT_FALSE(sysTempPicture(p, u).change) << p;
    // The circuits follow DoRad 1, DoVent 0 and DoWater 1 of the unit.
    const SysTempPicture pic = sysTempPicture(4, u);
    EXPECT_TRUE(pic.shown);
    EXPECT_TRUE(pic.rad);
    EXPECT_FALSE(pic.vent);
    EXPECT_TRUE(pic.water);
}

TEST(UnitPageRules, AnArrayIsMarkedOnceAndClearingGivesTheColoursBack) {
    EditMarks marks;
    EXPECT_TRUE(marks.add("DetailDataText", 0xFFFFFF));
    // The second registration of a name is refused and takes no place, so three calls leave a
    // count of 2.
    EXPECT_FALSE(marks.add("DetailDataText", 0xFFFFFF));
    EXPECT_TRUE(marks.add("HeaterName", 0xC0C0C0));
    EXPECT_EQ(marks.count(), 2);
    // reset empties the list and hands back the names with their stored colours in the order they
    // were added, so index 1 is HeaterName.
    const auto cleared = marks.reset();
    ASSERT_EQ(cleared.size(), 2u);
    EXPECT_EQ(cleared[1].second, 0xC0C0C0u);
    EXPECT_EQ(marks.count(), 0);
    // Distinct names fill the list to its limit. After that even a new name gets false, so false
    // can mean either already marked or full.
    for (int i = 0; i < EditMarks::kMax; ++i)
        marks.add("box" + std::to_string(i), 0);
    EXPECT_FALSE(marks.add("one more", 0));
}

TEST(UnitPageRules, ListSelectionStaysInsideTheList) {
    struct Case {
        int count, current, index, safeSet, orFirst;
    };
    // With three entries and index 5, SafeSetList stops at the last index, 2, while
    // SetListIndexOrFirst goes to 0. Index 3 is just past the end and is treated alike. An empty
    // list gives -1 from both.
    const Case cases[] = {
        {3, 0, 5, 2, 0}, {3, 0, 1, 1, 1},   {0, -1, 2, -1, -1},
        {3, 1, 3, 2, 0}, {3, 2, -1, -1, 2}, // a negative index: the set clears the selection, the other keeps
                                            // it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " " + std::to_string(c.index));
        EXPECT_EQ(SafeSetList(c.count, c.current, c.index), c.safeSet);
        EXPECT_EQ(SetListIndexOrFirst(c.count, c.current, c.index), c.orFirst);
    }
}

TEST(UnitPageRules, TheExplanationTextFollowsTheHeaterType) {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 0;
    EXPECT_EQ(Test2Caption(u, text), "T5508");
    // Types without an explanation of their own give a message that ends with the type number,
    // negative ones included.
    for (int type : {2, -1}) {
        u.Heater_TypeNr = static_cast<std::int16_t>(type);
        EXPECT_EQ(Test2Caption(u, text), "Förstår ej detta SystemLista.ListIndex=" + std::to_string(type));
    }
    u.Heater_TypeNr = 12;
    const std::string other = Test2Caption(u, text);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(other.rfind("T5406\n\rGetHeatPumpDft=", 0), 0u);
    EXPECT_NE(other.find("T55090T55100T55090"), std::string::npos);
}

TEST(UnitPageRules, TheExplanationBoxTimesOut) {
    // The box counts timer ticks while it is visible: mouseMove restarts the count, mouseDown does
    // not, and passing the limit hides the box and stops the timer.
    ExplanationBox box;
    box.mouseDown();
    for (int i = 0; i < 100; ++i)
        box.tick();
    EXPECT_TRUE(box.visible);
    box.mouseMove();
    for (int i = 0; i < 100; ++i)
        box.tick();
    EXPECT_TRUE(box.visible) << "moving over the button restarts the count";
    // After the restart, 100 ticks were still within the limit; these two more take the count past
    // it.
    box.tick();
    box.tick();
    EXPECT_FALSE(box.visible);
    EXPECT_FALSE(box.timerOn);
    // Pressed again without moving: the count is still past the limit, so the first tick hides it.
    box.mouseDown();
    box.tick();
    EXPECT_FALSE(box.visible);
    box.mouseDown();
    // Releasing the button hides the box at once, without waiting for a tick.
    box.mouseUp();
    EXPECT_FALSE(box.visible);
}

} // namespace
