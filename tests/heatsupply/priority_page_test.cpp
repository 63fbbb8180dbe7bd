// The priority page: what PriorSet offers by work mode, services, checked boxes and power type, and that
// a second run changes nothing.
#include "heatsupply/priority_page.h"

#include <gtest/gtest.h>

#include <string>

using namespace qel::heat;

namespace {

// Boxes as three strings of "x" (checked) and "-" per level, services 1..3.
PriorityPage pageWith(int workMode, const char *l1, const char *l2 = "---", const char *l3 = "---") {
    // The strings are indexed from 0 and the boxes from 1, hence the two subtractions. Index 0 of
    // the box table is not written here.
    PriorityPage p;
    p.workModeIndex = workMode;
    const char *rows[] = {l1, l2, l3};
    for (int l = 1; l <= 3; ++l)
        for (int s = 1; s <= 3; ++s)
            p.prior[static_cast<size_t>(l)][static_cast<size_t>(s)].checked = rows[l - 1][s - 1] == 'x';
    return p;
}

// Turns one level into a three-letter string, so a failed check shows the whole row at once. With
// enabled true it gives e or d for each box, otherwise x or -.
std::string row(const PriorityPage &p, int l, bool enabled) {
    std::string out;
    for (int s = 1; s <= 3; ++s) {
        const PriorityBox &b = p.prior[static_cast<size_t>(l)][static_cast<size_t>(s)];
        out += enabled ? (b.enabled ? 'e' : 'd') : (b.checked ? 'x' : '-');
    }
    return out;
}

// Gives the visible frames as text: "12-" means that levels 1 and 2 show and level 3 does not.
std::string frames(const PriorityPage &p) {
    return std::string() + (p.frame[0] ? '1' : '-') + (p.frame[1] ? '2' : '-') + (p.frame[2] ? '3' : '-');
}

} // namespace

// Each case runs PriorSet on a prepared page and compares frames, checks, enabled states and the
// resulting work mode, which may differ from the one put in.
TEST(PriorSet, OffersTheLevelsByWorkModeServicesAndChecks) {
    const PriorityUnit all{1, 1, 1, 0, 0, false};
    const PriorityUnit water{0, 0, 1, 0, 0, false};
    struct Case {
        const char *what;
        PriorityUnit unit;
        PriorityPage page;
        const char *frames;
        const char *checked[3];
        const char *enabled[3]; // nullptr: not looked at
        int workMode;
    };
    // Worked case "radiators first": service 1 is the only check at level 1, so its box is
    // disabled there and at the levels below. Service 2 is placed at level 2, so level 3 loses its
    // check for service 1 and offers service 3 alone: "x-x" becomes "--x" with "dde". With two
    // checks at level 1 all three boxes there stay enabled, and the hidden level 3 keeps its
    // "x-x".
    const Case cases[] = {
        {"hot water only", water, pageWith(3, "xx-", "x--", "-x-"), "123", {"--x", "---", "---"}, {}, 1},
        {"off", all, pageWith(0, "xxx", "---"), "---", {"---", "---", "---"}, {}, 0},
        {"all together", all, pageWith(3, "---"), "---", {"xxx", "---", "---"}, {}, 3},
        {"separately, radiators first",
         all,
         pageWith(1, "x--", "-x-", "x-x"),
         "123",
         {"x--", "-x-", "--x"},
         {"dee", "dee", "dde"},
         1},
        {"separately, all placed at level 2",
         all,
         pageWith(1, "x--", "-xx", "---"),
         "12-",
         {"x--", "-xx", "---"},
         {"dee", "dee", nullptr},
         1},
        {"separately, two at level 1",
         all,
         pageWith(1, "xx-", "xxx", "x-x"),
         "12-",
         {"xx-", "--x", "x-x"},
         {"eee", "dde", nullptr},
         1},
        {"separately, none at level 1", all, pageWith(1, "---", "x--"), "1--", {"---", "x--", "---"}, {}, 1},
        {"joined follows radiators",
         all,
         pageWith(2, "x--"),
         "12-",
         {"xx-", "---", "---"},
         {"dee", "dee", nullptr},
         2},
        {"joined, hot water alone",
         all,
         pageWith(2, "--x", "-x-"),
         "12-",
         {"--x", "---", "---"},
         {"ede", "ede", nullptr},
         2},
        {"joined, both at level 1", all, pageWith(2, "x-x"), "1--", {"xxx", "---", "---"}, {}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // PriorSet changes the page in place, so it works on a copy of the constant case.
        PriorityPage p = c.page;
        PriorSet(p, c.unit);
        EXPECT_EQ(frames(p), c.frames);
        for (int l = 1; l <= 3; ++l) {
            EXPECT_EQ(row(p, l, false), c.checked[l - 1]) << "level " << l;
            // An empty list in a case leaves all three pointers null, and the enabled states of
            // those levels are then skipped.
            if (c.enabled[l - 1]) {
                EXPECT_EQ(row(p, l, true), c.enabled[l - 1]) << "level " << l;
            }
        }
        EXPECT_EQ(p.workModeIndex, c.workMode);

        // Whole pages are compared, so flags that the cases do not list must be stable too.
        PriorityPage again = p;
        PriorSet(again, c.unit);
        EXPECT_EQ(again, p) << "a second run changed the page";
    }
}

// The flags outside the level table: pictures, info text, day accumulation and the solar-cell
// options. The dayAcc array counts services from 0, while prior counts them from 1.
TEST(PriorSet, ThePageFlagsOfEachSituation) {
    PriorityPage water = pageWith(2, "---");
    PriorSet(water, {0, 0, 1, 0, 0, false});
    EXPECT_TRUE(water.pictureX);
    EXPECT_EQ(water.infoTextNr, 3061);
    EXPECT_FALSE(water.dayAcc[0].visible);
    EXPECT_TRUE(water.dayAcc[2].visible);

    // A unit that heats nothing shows its two solar-cell options over work mode 1.
    PriorityPage cells = pageWith(3, "---");
    // Work mode 3 goes in and 1 comes out, with the first of the two options selected.
    PriorSet(cells, {0, 0, 0, 1, 0, false});
    EXPECT_TRUE(cells.solarCells);
    EXPECT_EQ(cells.infoTextNr, 3054);
    EXPECT_EQ(cells.solarCell, (std::array<bool, 2>{true, false}));
    EXPECT_EQ(cells.workModeIndex, 1);

    PriorityPage off = pageWith(0, "xxx");
    PriorSet(off, {1, 1, 1, 0, 0, false});
    EXPECT_TRUE(off.imageOff);

    // In joined mode service 2 follows service 1, so its box is hidden at each level, service 1
    // carries the joint text, and the day accumulation of service 2 is hidden as well.
    PriorityPage joined = pageWith(2, "x--");
    PriorSet(joined, {1, 1, 1, 0, 0, false});
    for (int l = 1; l <= 3; ++l) {
        EXPECT_FALSE(joined.prior[static_cast<size_t>(l)][2].visible);
        EXPECT_EQ(joined.prior[static_cast<size_t>(l)][1].textNr, 5432);
    }
    EXPECT_FALSE(joined.dayAcc[1].visible);

    // The solar-collector power type fixes day accumulation on.
    for (int mode : {1, 2}) {
        PriorityPage solar = pageWith(mode, "x--");
        PriorSet(solar, {1, 1, 1, 0, 0, true});
        for (const PriorityBox &b : solar.dayAcc) {
            EXPECT_TRUE(b.checked);
            EXPECT_FALSE(b.enabled);
        }
    }
}

TEST(PriorSet, ReleasingABoxClearsItsServiceAtTheOtherLevels) {
    const PriorityUnit all{1, 1, 1, 0, 0, false};
    PriorityPage p = pageWith(1, "x--", "-x-");
    PriorSet(p, all);
    // Service 2 now stands checked at both level 2 and level 3. Releasing the box at level 3 must
    // move the service there, so level 2 loses it while service 1 at level 1 is untouched.
    p.prior[3][2].checked = true;
    priorReleased(p, all, 3);
    EXPECT_EQ(row(p, 2, false), "---");
    EXPECT_EQ(row(p, 3, false), "-x-");
    EXPECT_EQ(row(p, 1, false), "x--");
}

TEST(PriorSet, WorkModeFollowsConnect) {
    // Connect values 1 and 7 both give mode 1, so the way back cannot restore the connect value.
    // Only the mode has to survive the round trip.
    const std::pair<std::int16_t, int> cases[] = {{0, 0}, {12, 2}, {123, 3}, {1, 1}, {7, 1}};
    for (auto [connect, mode] : cases) {
        EXPECT_EQ(workModeOfConnect(connect), mode) << connect;
        EXPECT_EQ(workModeOfConnect(connectOfWorkMode(mode)), mode);
    }
}
