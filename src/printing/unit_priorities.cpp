/*
 * Turns a production unit's mode, ticks and heater type into the state of the accumulation boxes
 * and priority frames on its printed block. UnitPriorities takes a fresh design state, copies the
 * unit's ticks into it, derives the mode from Connect and hands the result to PriorSet last. That
 * order matters, because PriorSet picks its branch by the mode and locks boxes by the ticks
 * already present.
 */
#include "printing/unit_priorities.h"

#include "heatsupply/primar_energi_units.h"

namespace qel {

int UnitPageKind(std::int16_t heaterType) {
    switch (heaterType) {
    case 0:
    case 1:
        return 1;
    case 2:
    case 3:
        return heaterType;
    default:
        return 0;
    }
}

// The number is matched whole, so 1, 2 or 13 gives Separately just as an unknown value does.
WorkMode WorkModeOf(std::int16_t connect) {
    switch (connect) {
    case 0:
        return WorkMode::Off;
    case 12:
        return WorkMode::RadiatorsAndVentilation;
    case 123:
        return WorkMode::AllTogether;
    default:
        return WorkMode::Separately;
    }
}

PriorityControls PriorityDesign() {
    PriorityControls c;
    const std::array<int, 3> dayAcc{5367, 5369, 5493};
    const std::array<int, 3> services{5431, 5470, 5452};
    for (size_t i = 0; i < 3; ++i) {
        c.dayAcc[i].captionNr = dayAcc[i];
        for (auto &level : c.prior)
            level[i].captionNr = services[i];
    }
    return c;
}

PriorityControls UnitPriorities(const heat::PrimärEnergiUnits &unit) {
    PriorityControls c = PriorityDesign();
    for (int i = 1; i <= 3; ++i) {
        // The unit's accessors count services and levels from 1, the arrays from 0.
        c.dayAcc[static_cast<size_t>(i - 1)].ticked = unit.DayAcc(i) != 0;
        for (int level = 1; level <= 3; ++level)
            c.prior[static_cast<size_t>(level - 1)][static_cast<size_t>(i - 1)].ticked =
                unit.Prior(level, i) != 0;
    }
    c.mode = WorkModeOf(unit.Connect);
    PriorSet(c, unit.Heater_TypeNr);
    return c;
}

void PriorSet(PriorityControls &c, std::int16_t heaterType) {
    auto &P1 = c.prior[0];
    auto &P2 = c.prior[1];
    auto &P3 = c.prior[2];
    for (auto &f : c.frames)
        f.enabled = true;
    switch (c.mode) {
    case WorkMode::Off:
        for (auto &d : c.dayAcc)
            d.visible = false;
        for (auto &f : c.frames)
            f.visible = false;
        // Only the first priority loses its ticks; the lower levels keep theirs behind hidden
        // frames.
        for (auto &b : P1)
            b.ticked = false;
        return;
    case WorkMode::AllTogether:
        c.dayAcc[0].visible = true;
        c.dayAcc[0].captionNr = 5502;
        c.dayAcc[1].visible = false;
        c.dayAcc[2].visible = false;
        for (auto &f : c.frames)
            f.visible = false;
        for (auto &b : P1)
            b.ticked = true;
        return;
    case WorkMode::Separately:
        // Rewriting the whole state keeps enabled and ticked. The third caption changes from its
        // designed 5493 to 5366.
        c.dayAcc[0] = {true, c.dayAcc[0].enabled, c.dayAcc[0].ticked, 5367};
        c.dayAcc[1] = {true, c.dayAcc[1].enabled, c.dayAcc[1].ticked, 5369};
        c.dayAcc[2] = {true, c.dayAcc[2].enabled, c.dayAcc[2].ticked, 5366};
        for (auto *level : {&P1, &P2, &P3}) {
            (*level)[0].captionNr = 5431;
            (*level)[1].visible = true;
        }
        break;
    case WorkMode::RadiatorsAndVentilation:
        // Radiators and ventilation are one service here: ventilation follows the radiators' tick.
        P1[1].ticked = P1[0].ticked;
        c.dayAcc[0].visible = true;
        c.dayAcc[0].captionNr = 5368;
        c.dayAcc[1].visible = false;
        c.dayAcc[2].visible = true;
        c.dayAcc[2].captionNr = 5366;
        for (auto *level : {&P1, &P2, &P3}) {
            (*level)[0].captionNr = 5432;
            (*level)[1].visible = false;
        }
        break;
    }
    c.frames[0].visible = true;
    for (auto &d : c.dayAcc) {
        if (heaterType == 3)
            d.ticked = true;
        d.enabled = heaterType != 3;
    }
    // Enabling all nine boxes first drops locks left by an earlier arrangement of the same state.
    for (auto *level : {&P1, &P2, &P3})
        for (auto &b : *level)
            b.enabled = true;
    c.frames[1].visible = false;
    c.frames[2].visible = false;
    if (c.mode == WorkMode::RadiatorsAndVentilation)
        return;

    // first ends up as the last ticked index, which is the sole one when the count is 1.
    int ticked = 0, first = 0;
    for (int i = 0; i < 3; ++i)
        if (P1[static_cast<size_t>(i)].ticked) {
            ++ticked;
            first = i;
        }
    // A lone first-priority tick is locked and its service barred from the second level. With only
    // hot water ticked, first is 2, and P1[2] and P2[2] are disabled.
    if (ticked == 1) {
        P1[static_cast<size_t>(first)].enabled = false;
        P2[static_cast<size_t>(first)].enabled = false;
    }
    c.frames[1].visible = true;
    bool left = false; // a service still free for the third priority
    for (size_t i = 0; i < 3; ++i)
        if (!P2[i].ticked && P2[i].enabled)
            left = true;
    if (!left) {
        c.frames[2].visible = false;
        return;
    }
    // With radiators ticked in P1 and ventilation in P2, boxes 0 and 1 of P3 are unticked and
    // disabled, and only hot water stays open.
    for (size_t i = 0; i < 3; ++i) {
        const bool taken = P1[i].ticked || P2[i].ticked;
        if (taken)
            P3[i].ticked = false;
        P3[i].enabled = !taken;
    }
    c.frames[2].visible = true;
}

} // namespace qel
