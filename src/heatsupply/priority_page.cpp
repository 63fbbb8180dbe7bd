/*
 * Brings the priority page into a consistent state by applying one pass of rules again and again
 * until nothing changes. A pass settles a single heat use directly; otherwise the work mode sets
 * up level 1, and the ticks found there decide what levels 2 and 3 may offer. All state sits in
 * the page passed by reference, while the unit is only read. A released box first clears its
 * service on the other levels and then goes through the same run.
 */
#include "heatsupply/priority_page.h"

#include <cstddef>

namespace qel::heat {

// Codes without a case of their own, 1 among them, fall to mode 1. Going through both functions
// keeps 0, 1, 12 and 123 as they are, but a code such as 7 comes back as 1.
int workModeOfConnect(std::int16_t connect) {
    switch (connect) {
    case 0:
        return 0;
    case 12:
        return 2;
    case 123:
        return 3;
    default:
        return 1;
    }
}

std::int16_t connectOfWorkMode(int workMode) {
    switch (workMode) {
    case 0:
        return 0;
    case 2:
        return 12;
    case 3:
        return 123;
    default:
        return 1;
    }
}

namespace {

void showDayAcc(PriorityPage &p, int index, bool visible, int textNr = 0) {
    // With textNr 0 the box keeps its earlier caption number, so hiding it does not lose the
    // caption.
    p.dayAcc[static_cast<std::size_t>(index)].visible = visible;
    if (textNr)
        p.dayAcc[static_cast<std::size_t>(index)].textNr = textNr;
}

// Frame 1 follows below frame 0, with no further level yet.
void offerSecondLevel(PriorityPage &p) {
    p.imageSplit[0] = true;
    p.imageNoSplit[0] = false;
    p.frame[1] = true;
    p.imageSplit[1] = false;
    p.imageNoSplit[1] = true;
}

// One heat use alone takes the first place; the levels below have nothing to place.
void placeSingleUse(PriorityPage &p, const PriorityUnit &u) {
    auto &p1 = p.prior[1];
    auto &p2 = p.prior[2];
    auto &p3 = p.prior[3];
    showDayAcc(p, 0, u.DoRad == 1);
    showDayAcc(p, 1, u.DoVent == 1);
    showDayAcc(p, 2, u.DoWater == 1);
    p.infoTextNr = 3061;
    p.workModeIndex = 1;
    p1[1].checked = u.DoRad == 1;
    p1[2].checked = u.DoVent == 1;
    p1[3].checked = u.DoWater == 1;
    for (int s = 1; s <= 3; ++s)
        p2[s].checked = p3[s].checked = false;
    p.pictureX = true;
    p.solarCells = false;
}

// The first level as the work mode sets it: c1 counts its ticked uses. False when the page is done.
bool firstLevelOfWorkMode(PriorityPage &p, int wm, int &c1) {
    auto &p1 = p.prior[1];
    switch (wm) {
    case 0:
        for (int i = 0; i < 3; ++i) {
            showDayAcc(p, i, false);
            p.frame[static_cast<std::size_t>(i)] = false;
        }
        for (int s = 1; s <= 3; ++s)
            p1[s].checked = false;
        p.imageOff = true;
        return false;
    case 3:
        showDayAcc(p, 0, true, 5502);
        showDayAcc(p, 1, false);
        showDayAcc(p, 2, false);
        p.frame = {false, false, false};
        for (int s = 1; s <= 3; ++s)
            p1[s].checked = true;
        return false;
    case 2:
        // In this mode one box stands for radiators and ventilation, so the hidden box 2 copies
        // box 1. That is why c1 leaves box 2 out: the shared tick would otherwise count twice.
        p1[2].checked = p1[1].checked;
        showDayAcc(p, 0, true, 5368);
        showDayAcc(p, 1, false);
        showDayAcc(p, 2, true, 5366);
        p.frame = {true, false, false};
        for (int l = 1; l <= 3; ++l) {
            p.prior[static_cast<std::size_t>(l)][1].textNr = 5432;
            p.prior[static_cast<std::size_t>(l)][2].visible = false;
        }
        c1 = p1[1].checked + p1[3].checked;
        break;
    default:
        showDayAcc(p, 0, true, 5367);
        showDayAcc(p, 1, true, 5369);
        showDayAcc(p, 2, true, 5366);
        p.frame = {true, false, false};
        for (int l = 1; l <= 3; ++l) {
            p.prior[static_cast<std::size_t>(l)][1].textNr = 5431;
            p.prior[static_cast<std::size_t>(l)][2].visible = true;
        }
        c1 = p1[1].checked + p1[2].checked + p1[3].checked;
        break;
    }
    return true;
}

// The second and third levels offer what the levels above left.
void placeLowerLevels(PriorityPage &p, int c1, int wm) {
    auto &p1 = p.prior[1];
    auto &p2 = p.prior[2];
    auto &p3 = p.prior[3];
    // With c1 at 0 or 3 none of these branches applies and the page rests at level 1, because the
    // caller has cleared frame[1].
    if (c1 == 1 && wm == 2) {
        if (p1[1].checked) {
            p1[1].enabled = false;
            p2[1].checked = false;
            p2[1].enabled = false;
            p2[2].enabled = true;
        } else {
            p1[2].enabled = false;
            p2[2].checked = false;
            p2[2].enabled = false;
            p2[1].enabled = true;
        }
        offerSecondLevel(p);
        return;
    }
    if (c1 == 1) {
        // Just one box is ticked here, so the weighted sum is its index: hot water alone gives 0 +
        // 0 + 3 = 3.
        const int k = p1[1].checked + 2 * p1[2].checked + 3 * p1[3].checked;
        p1[static_cast<std::size_t>(k)].enabled = false;
        p2[static_cast<std::size_t>(k)].enabled = false;
        offerSecondLevel(p);
    } else if (c1 == 2 && wm == 2) {
        // Both boxes of the shared mode are ticked, so nothing is left for a second level.
        return;
    } else if (c1 == 2) {
        // Two ticks leave one service over. With radiators and ventilation on level 1, only hot
        // water stays enabled on level 2, and a third level is not needed.
        for (int s = 1; s <= 3; ++s) {
            if (p1[s].checked)
                p2[s].checked = false;
            p2[s].enabled = !p1[s].checked;
        }
        offerSecondLevel(p);
        return;
    }

    if (!p.frame[1])
        return;
    // A disabled level 2 box counts as placed because level 1 already holds its service. With
    // service 1 above and 2 and 3 ticked here, the third frame stays hidden.
    bool allPlaced = true;
    for (int s = 1; s <= 3; ++s)
        allPlaced = allPlaced && (p2[s].checked || !p2[s].enabled);
    if (allPlaced) {
        p.frame[2] = false;
        return;
    }
    bool anySecond = false;
    for (int s = 1; s <= 3; ++s) {
        // A service ticked on exactly one of the two upper levels loses its tick on level 3; one
        // ticked on neither keeps it and stays enabled.
        if (p1[s].checked != p2[s].checked)
            p3[s].checked = false;
        p3[s].enabled = !p1[s].checked && !p2[s].checked;
        anySecond = anySecond || p2[s].checked;
    }
    p.frame[2] = true;
    p.imageSplit[1] = anySecond;
    p.imageNoSplit[1] = !anySecond;
    p.imageNoSplit[2] = anySecond;
}

void priorSetOnce(PriorityPage &p, const PriorityUnit &u) {
    p.imageOff = false;
    p.frameEnabled = {true, true, true};

    const int n = u.DoRad + u.DoVent + u.DoWater;
    if (n == 1) {
        placeSingleUse(p, u);
        return;
    }
    if (n == 0) {
        for (int i = 0; i < 3; ++i)
            showDayAcc(p, i, false);
        p.infoTextNr = 3054;
        p.workModeIndex = 1;
        p.pictureX = true;
        p.solarCell = {u.Solarcell_1 != 0, u.Solarcell_2 != 0};
        p.solarCells = true;
    } else {
        p.pictureX = false;
        p.solarCells = false;
    }

    // Read only now, since the branch for no heat use may just have put the mode back to 1.
    const int wm = p.workModeIndex;
    int c1 = 0;
    if (!firstLevelOfWorkMode(p, wm, c1))
        return;

    for (PriorityBox &b : p.dayAcc) {
        if (u.solarCollectorPower)
            b.checked = true;
        b.enabled = !u.solarCollectorPower;
    }
    // Every box is enabled again before the lower levels are placed, as some paths there only
    // disable. A lock from an earlier state would otherwise remain.
    for (int l = 1; l <= 3; ++l)
        for (int s = 1; s <= 3; ++s)
            p.prior[static_cast<std::size_t>(l)][static_cast<std::size_t>(s)].enabled = true;
    p.frame[1] = p.frame[2] = false;
    p.imageSplit[0] = false;
    p.imageNoSplit[0] = true;

    placeLowerLevels(p, c1, wm);
}

} // namespace

void PriorSet(PriorityPage &page, const PriorityUnit &unit) {
    // Every box change re-runs the procedure on the new values; running to rest gives the same page.
    for (int pass = 0; pass < 8; ++pass) {
        // The copy covers the whole page, so a change in any field calls for another pass. The
        // bound of 8 ends the loop even if the page never came to rest.
        const PriorityPage before = page;
        priorSetOnce(page, unit);
        if (page == before)
            return;
    }
}

void priorReleased(PriorityPage &page, const PriorityUnit &unit, int level) {
    // The level must be 1 to 3, as it indexes the grid. Every ticked service of that level wins
    // over the others: hot water ticked on level 2 is cleared on levels 1 and 3.
    for (int s = 1; s <= 3; ++s) {
        if (!page.prior[static_cast<std::size_t>(level)][static_cast<std::size_t>(s)].checked)
            continue;
        for (int l = 1; l <= 3; ++l)
            if (l != level)
                page.prior[static_cast<std::size_t>(l)][static_cast<std::size_t>(s)].checked = false;
    }
    PriorSet(page, unit);
}

} // namespace qel::heat
