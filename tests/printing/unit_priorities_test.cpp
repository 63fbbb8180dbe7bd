// The production unit block's priority boxes for each mode of working, and the page each unit prints on.
#include "heatsupply/primar_energi_units.h"
#include "printing/unit_priorities.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qel;

// A unit with the given Connect, heater type and ticks: prior[level][service] as "rvw" strings where a
// letter ticks radiators, ventilation or hot water at that level.
heat::PrimärEnergiUnits unitWith(std::int16_t connect, std::int16_t heaterType, const std::string &p1,
                                 const std::string &p2 = "", const std::string &p3 = "") {
    heat::PrimärEnergiUnits u;
    u.Connect = connect;
    u.Heater_TypeNr = heaterType;
    const std::string levels[3] = {p1, p2, p3};
    for (int level = 1; level <= 3; ++level)
        for (int s = 1; s <= 3; ++s)
            u.Prior(level, s, levels[level - 1].find("rvw"[s - 1]) != std::string::npos ? 1 : 0);
    for (int s = 1; s <= 3; ++s)
        u.DayAcc(s, 0);
    return u;
}

// A row of box states as a text, one letter per box: '-' hidden, 'x' ticked, 'o' unticked; upper case
// enabled, lower case disabled ('-' regardless).
std::string boxes(const std::array<CheckBoxState, 3> &b) {
    std::string s;
    for (const CheckBoxState &c : b)
        s += !c.visible ? '-' : c.ticked ? (c.enabled ? 'X' : 'x') : (c.enabled ? 'O' : 'o');
    return s;
}
std::string frames(const PriorityControls &c) {
    std::string s;
    for (const PriorityFrameState &f : c.frames)
        s += f.visible ? 'F' : '-';
    return s;
}

struct Case {
    const char *name;
    std::int16_t connect, heaterType;
    const char *p1, *p2, *p3;
    const char *frames, *prior1, *prior2, *prior3, *dayAcc;
    int dayAcc0Caption, item1Caption;
};

TEST(UnitPriorities, ModesOfWorking) {
    const Case cases[] = {
        // Switched off: no accumulation boxes, no frames, nothing ticked at the first priority.
        {"off", 0, 1, "rvw", "", "", "---", "OOO", "OOO", "OOO", "---", 5367, 5431},
        // All together: one accumulation box, no frames, all three first-priority boxes ticked.
        {"all", 123, 1, "", "", "", "---", "XXX", "OOO", "OOO", "O--", 5502, 5431},
        // Radiators and ventilation together: ventilation follows the radiators' tick and is hidden.
        {"joined", 12, 1, "r", "w", "", "F--", "X-O", "O-X", "O-O", "O-O", 5368, 5432},
        {"joined untick", 12, 1, "v", "", "", "F--", "O-O", "O-O", "O-O", "O-O", 5368, 5432},
        // Each apart, radiators first, ventilation second: the radiators are locked out of the second
        // priority, the third frame offers only hot water.
        {"apart r,v", 1, 1, "r", "v", "", "FFF", "xOO", "oXO", "ooO", "OOO", 5367, 5431},
        // Each apart, radiators first, ventilation and hot water second: nothing left for the third.
        {"apart r,vw", 1, 1, "r", "vw", "", "FF-", "xOO", "oXX", "OOO", "OOO", 5367, 5431},
        // A third-priority tick of a service taken above is cleared.
        {"apart clears", 1, 1, "w", "r", "rv", "FFF", "OOx", "XOo", "oXo", "OOO", 5367, 5431},
        // None, or several, at the first priority: no box is disabled.
        {"apart none", 1, 1, "", "", "", "FFF", "OOO", "OOO", "OOO", "OOO", 5367, 5431},
        {"apart several", 1, 1, "rv", "", "", "FFF", "XXO", "OOO", "ooO", "OOO", 5367, 5431},
        // A solar collector's accumulation boxes are ticked and locked.
        {"solar apart", 1, 3, "r", "v", "", "FFF", "xOO", "oXO", "ooO", "xxx", 5367, 5431},
    };
    for (const Case &k : cases) {
        const PriorityControls c = UnitPriorities(unitWith(k.connect, k.heaterType, k.p1, k.p2, k.p3));
        EXPECT_EQ(frames(c), k.frames) << k.name;
        EXPECT_EQ(boxes(c.prior[0]), k.prior1) << k.name;
        EXPECT_EQ(boxes(c.prior[1]), k.prior2) << k.name;
        EXPECT_EQ(boxes(c.prior[2]), k.prior3) << k.name;
        EXPECT_EQ(boxes(c.dayAcc), k.dayAcc) << k.name;
        EXPECT_EQ(c.dayAcc[0].captionNr, k.dayAcc0Caption) << k.name;
        EXPECT_EQ(c.prior[1][0].captionNr, k.item1Caption) << k.name;
    }
}

TEST(UnitPriorities, AccumulationCaptionsAndTicksFollowTheUnit) {
    heat::PrimärEnergiUnits u = unitWith(1, 1, "r");
    u.DayAcc(2, 1);
    const PriorityControls c = UnitPriorities(u);
    EXPECT_EQ(boxes(c.dayAcc), "OXO");
    EXPECT_EQ(c.dayAcc[1].captionNr, 5369);
    EXPECT_EQ(c.dayAcc[2].captionNr, 5366);
}

TEST(UnitPriorities, EveryFillStartsFromTheDesign) {
    // An "off" unit hides everything; the next unit's block shows its own frames again.
    (void)UnitPriorities(unitWith(0, 1, "r"));
    const PriorityControls c = UnitPriorities(unitWith(1, 1, "r", "v"));
    EXPECT_EQ(frames(c), "FFF");
    EXPECT_EQ(boxes(c.dayAcc), "OOO");
}

TEST(UnitPriorities, UnitPageKindReadsZeroAsAnOrdinaryUnit) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}};
    for (const auto &[type, page] : cases)
        EXPECT_EQ(UnitPageKind(static_cast<std::int16_t>(type)), page) << type;
}

} // namespace
