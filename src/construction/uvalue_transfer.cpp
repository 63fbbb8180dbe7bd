/*
 * Turns the ticked targets into an ordered list of writes plus flags, changing no model or dialog
 * itself. planUValueTransfer lets a sender take precedence, then picks the receiver from
 * Bygg_konActive and handles roof and slab. The walls go through facades, which treats all four, a
 * pair and single facades differently because the entry mode or panel depends on the combination.
 * Results are added to the one plan passed along, so the order of the calls is the order of the
 * writes.
 */
#include "construction/uvalue_transfer.h"

#include "common/services.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {

// Project and Working differ in their target cells and in whether changed is set; FacadeDialog
// writes box texts and picks a panel instead of a kind.
enum class Receiver { Project, Working, FacadeDialog };

// Equal within 0.0001, difference and limit at single precision.
bool sameSingle(float a, float b) {
    // A NaN on either side compares as different, which leads to kind 4.
    return std::fabs(a - b) < 0.0001f;
}

// The dialog's texts are parsed and compared at double precision.
bool sameText(const std::string &a, const std::string &b, const Services &services) {
    return std::fabs(NumValue(a, services) - NumValue(b, services)) < 0.0001;
}

// Tests the widest combination first, and each match returns, so the single-facade code at the end
// runs only when neither opposite pair is fully ticked.
void facades(const UValueTransferInput &in, Receiver receiver, UValueTransferPlan &plan,
             const Services &services) {
    const bool S = in.Var[1], E = in.Var[2], W = in.Var[3], N = in.Var[4];
    // d counts 0 south, 1 east, 2 west, 3 north, one less than the position in Var, where 0 is the
    // roof.
    auto wall = [&](int d) {
        if (receiver == Receiver::Project)
            plan.writes.push_back({UValueCell::ProjectWall, d});
        else
            plan.writes.push_back({UValueCell::WorkingFacade, d});
    };
    auto kind = [&](std::int16_t k) {
        plan.writes.push_back(
            {receiver == Receiver::Project ? UValueCell::ProjectWallKind : UValueCell::WorkingFacadeKind, -1,
             k});
    };
    auto box = [&](FacadeBox b) {
        plan.writes.push_back({UValueCell::FacadeDialogBox, static_cast<int>(b)});
    };
    // Values from before this transfer, used to judge the pair that is not being written.
    const std::array<float, 4> &stored = receiver == Receiver::Project ? in.projectWallU : in.workingWallU;

    if (S && E && W && N) {
        if (receiver == Receiver::FacadeDialog) {
            // The pair boxes and the common box are filled along with the single ones, so the
            // panels agree whichever is shown.
            for (FacadeBox b : {FacadeBox::vs0, FacadeBox::vo0, FacadeBox::vv0, FacadeBox::vn0,
                                FacadeBox::vns0, FacadeBox::vov0, FacadeBox::v0})
                box(b);
            plan.facadePanel = 1;
            plan.changed = true;
        } else {
            for (int d = 0; d < 4; ++d)
                wall(d);
            if (receiver == Receiver::Project)
                plan.changed = true;
        }
        return;
    }
    if (N && S) {
        if (receiver == Receiver::FacadeDialog) {
            box(FacadeBox::vns0);
            box(FacadeBox::vn0);
            box(FacadeBox::vs0);
            plan.facadePanel = sameText(in.facadeBoxTexts[1], in.facadeBoxTexts[2], services) ? 2 : 4;
        } else {
            if (receiver == Receiver::Project)
                plan.changed = true;
            wall(0);
            wall(3);
            // North and south both get the new value and so match; east and west decide the mode.
            // Stored values 0.30 and 0.30 give 2 (pairs), 0.30 and 0.25 give 4 (single).
            kind(sameSingle(stored[1], stored[2]) ? 2 : 4);
        }
        return;
    }
    if (E && W) {
        if (receiver == Receiver::FacadeDialog) {
            box(FacadeBox::vov0);
            box(FacadeBox::vo0);
            box(FacadeBox::vv0);
            // Elements 3 and 0 are the north and south texts, the pair left alone here.
            plan.facadePanel = sameText(in.facadeBoxTexts[3], in.facadeBoxTexts[0], services) ? 2 : 4;
        } else {
            if (receiver == Receiver::Project)
                plan.changed = true;
            wall(1);
            wall(2);
            kind(sameSingle(stored[0], stored[3]) ? 2 : 4);
        }
        return;
    }
    // Single facades.
    const bool anyFacade = S || E || W || N;
    // The project receiver also looks at the roof, so a ticked roof without facades gets past this
    // return and ends with kind 4. Its roof write repeats the caller's with the same value.
    if (receiver == Receiver::Project) {
        if (!anyFacade && !in.Var[0])
            return;
        if (in.Var[0]) {
            plan.writes.push_back({UValueCell::ProjectRoof});
            plan.changed = true;
        }
        for (int d = 0; d < 4; ++d)
            if (in.Var[static_cast<size_t>(d) + 1]) {
                wall(d);
                plan.changed = true;
            }
        kind(4);
        return;
    }
    if (!anyFacade)
        return;
    if (receiver == Receiver::FacadeDialog) {
        const FacadeBox single[4] = {FacadeBox::vs0, FacadeBox::vo0, FacadeBox::vv0, FacadeBox::vn0};
        for (int d = 0; d < 4; ++d)
            if (in.Var[static_cast<size_t>(d) + 1])
                box(single[d]);
        plan.facadePanel = 4;
        return;
    }
    for (int d = 0; d < 4; ++d)
        if (in.Var[static_cast<size_t>(d) + 1])
            wall(d);
    // Working copies leave changed false on every path through this function.
    kind(4);
}

} // namespace

UValueTransferPlan planUValueTransfer(const UValueTransferInput &in, const Services &services) {
    UValueTransferPlan plan;
    bool any = false;
    for (bool b : in.Var)
        any = any || b;
    // Set before the sender is considered, so a plan for a sender can carry it too.
    plan.resultsRefresh = !any;
    // A sender ends the planning with no writes, whatever is ticked or active.
    if (in.hasSender) {
        plan.toSender = in.senderIsConstructSpec;
        return plan;
    }
    const bool roof = in.Var[0], slab = in.Var[5];
    switch (in.Bygg_konActive) {
    case 1:
        if (roof)
            plan.writes.push_back({UValueCell::WorkingRoof});
        if (slab)
            plan.writes.push_back({UValueCell::WorkingBase});
        facades(in, Receiver::Working, plan, services);
        break;
    case 2:
        // The facade dialog edits only the facades: roof and slab go straight into the project model.
        if (roof)
            plan.writes.push_back({UValueCell::ProjectRoof});
        if (slab)
            plan.writes.push_back({UValueCell::ProjectBase});
        facades(in, Receiver::FacadeDialog, plan, services);
        break;
    case 3:
        if (slab)
            plan.writes.push_back({UValueCell::WorkingBase});
        // Added whether or not the roof is ticked; Var[0] matters here only for resultsRefresh.
        plan.writes.push_back({UValueCell::RoofDialogBox});
        facades(in, Receiver::Working, plan, services);
        break;
    case 4:
        if (roof)
            plan.writes.push_back({UValueCell::WorkingRoof});
        // Likewise independent of the slab tick, while the roof goes to the working copy only if
        // ticked.
        plan.writes.push_back({UValueCell::SlabDialogBox});
        facades(in, Receiver::Working, plan, services);
        break;
    // Takes every value outside 1 to 4, including the initial 0. Roof and slab set changed
    // themselves because facades may return without doing so.
    default:
        if (roof) {
            plan.writes.push_back({UValueCell::ProjectRoof});
            plan.changed = true;
        }
        if (slab) {
            plan.writes.push_back({UValueCell::ProjectBase});
            plan.changed = true;
        }
        facades(in, Receiver::Project, plan, services);
        break;
    }
    return plan;
}

} // namespace qel
