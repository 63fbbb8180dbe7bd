// Where the layered-construction calculator's value goes, by opener, open envelope dialog and ticked parts.
#include "construction/uvalue_transfer.h"

#include "common/services.h"
#include "project/project_model.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using qel::FacadeBox;
using qel::UValueCell;
using qel::UValueTransferInput;
using qel::UValueWrite;

// Checks where a calculated U-value is sent, in two steps. planUValueTransfer turns the ticked
// parts, the open dialog and the current facade values into an ordered list of writes plus flags,
// and applyUValueTransfer then carries that list out on the project, the working copy and the
// dialog boxes. A sender takes precedence over the ticked parts. The enumerators double as indexes
// into Var, and a facade's index in the wall tables is its enumerator minus 1.
enum Part { Roof = 0, South = 1, East = 2, West = 3, North = 4, Slab = 5 };

// Planning gets services that need no user, and the plan is returned by value, so it can be
// inspected before anything is applied.
qel::UValueTransferPlan planned(const UValueTransferInput &in) {
    qel::UnattendedServices unattended;
    return qel::planUValueTransfer(in, unattended.services);
}

// The second argument says which envelope dialog is open: 0 none, 1 the building, 2 the facades, 3
// the roof, 4 the slab. Facade values stay at their defaults unless a test sets them.
UValueTransferInput ticked(std::initializer_list<Part> parts, std::int16_t active = 0) {
    UValueTransferInput in;
    in.v = 0.25f;
    in.Bygg_konActive = active;
    for (Part p : parts)
        in.Var[p] = true;
    return in;
}

TEST(UValueTransfer, NothingTickedOnlyRefreshesResults) {
    const auto plan = planned(ticked({}));
    EXPECT_TRUE(plan.resultsRefresh);
    EXPECT_TRUE(plan.writes.empty());
    EXPECT_FALSE(plan.changed);
}

TEST(UValueTransfer, SenderTakesTheValueAndTheBoxesPlayNoPart) {
    UValueTransferInput in = ticked({Roof, South}, 0);
    in.hasSender = true;
    in.senderIsConstructSpec = true;
    auto plan = planned(in);
    EXPECT_TRUE(plan.toSender);
    EXPECT_TRUE(plan.writes.empty());
    EXPECT_FALSE(plan.changed);
    // The same ticks with another kind of sender: the value does not go to it.
    in.senderIsConstructSpec = false;
    EXPECT_FALSE(planned(in).toSender) << "another sender receives nothing";
}

TEST(UValueTransfer, ProjectRoofAndSlabWithoutFacades) {
    const auto plan = planned(ticked({Roof, Slab}));
    // Writes are compared in order, duplicates included. A mode write carries −1 as its index
    // because it belongs to no single facade.
    const std::vector<UValueWrite> expected = {{UValueCell::ProjectRoof},
                                               {UValueCell::ProjectBase},
                                               {UValueCell::ProjectRoof},
                                               {UValueCell::ProjectWallKind, -1, 4}};
    EXPECT_EQ(plan.writes, expected) << "the roof twice, the slab once, entry mode 4";
    EXPECT_TRUE(plan.changed);
}

TEST(UValueTransfer, ProjectNorthSouthPairSetsTheModeByTheOtherPair) {
    UValueTransferInput in = ticked({North, South, East});
    // The order is south, east, west, north. East and west differ by 0.00005, which still counts
    // as equal, so mode 2 is chosen for the pair.
    in.projectWallU = {0.3f, 0.2f, 0.2f + 0.00005f, 0.3f};
    auto plan = planned(in);
    const std::vector<UValueWrite> expected = {
        {UValueCell::ProjectWall, 0}, {UValueCell::ProjectWall, 3}, {UValueCell::ProjectWallKind, -1, 2}};
    EXPECT_EQ(plan.writes, expected) << "east is not written";
    EXPECT_TRUE(plan.changed);
    // A difference of 0.0002 is too large to count as equal, so the facades need mode 4. The limit
    // lies somewhere between the two values tried here.
    in.projectWallU[2] = 0.2f + 0.0002f;
    EXPECT_EQ(planned(in).writes.back().kind, 4);
}

TEST(UValueTransfer, AllFacadesLeaveTheModeAlone) {
    const auto plan = planned(ticked({South, East, West, North}));
    // Exactly four writes, so no mode write follows them as it does for a pair.
    ASSERT_EQ(plan.writes.size(), 4u);
    for (const UValueWrite &w : plan.writes)
        EXPECT_EQ(w.cell, UValueCell::ProjectWall);
    EXPECT_TRUE(plan.changed);
}

TEST(UValueTransfer, BuildingDialogOpenWritesItsWorkingCopyWithoutARun) {
    UValueTransferInput in = ticked({Roof, East, West}, 1);
    // East and west are ticked here, so the other pair decides: south 0.1 and north 0.5 differ,
    // which gives mode 4.
    in.workingWallU = {0.1f, 0, 0, 0.5f};
    const auto plan = planned(in);
    const std::vector<UValueWrite> expected = {{UValueCell::WorkingRoof},
                                               {UValueCell::WorkingFacade, 1},
                                               {UValueCell::WorkingFacade, 2},
                                               {UValueCell::WorkingFacadeKind, -1, 4}};
    EXPECT_EQ(plan.writes, expected);
    // The values only reach the dialog's working copy, so the project has not changed yet.
    EXPECT_FALSE(plan.changed);
    // With no dialog open, a roof and slab transfer also sets the facade mode; here a roof alone
    // leaves it untouched.
    EXPECT_TRUE(planned(ticked({Roof}, 1)).writes.size() == 1)
        << "single facades only when a facade box is ticked";
}

TEST(UValueTransfer, RoofAndSlabDialogsAlwaysReceiveTheirBox) {
    // The slab value goes to the working copy, since the open dialog has a box for the roof only.
    auto roofOpen = planned(ticked({Slab}, 3));
    const std::vector<UValueWrite> roofExpected = {{UValueCell::WorkingBase}, {UValueCell::RoofDialogBox}};
    EXPECT_EQ(roofOpen.writes, roofExpected) << "the roof box even though the roof is not ticked";
    auto slabOpen = planned(ticked({Roof}, 4));
    const std::vector<UValueWrite> slabExpected = {{UValueCell::WorkingRoof}, {UValueCell::SlabDialogBox}};
    EXPECT_EQ(slabOpen.writes, slabExpected);
    EXPECT_FALSE(roofOpen.changed);
}

TEST(UValueTransfer, FacadeDialogOpen) {
    qel::ScopedProgramState state; // the dialog's texts are read with NumValue
    // Roof and slab straight into the project model, without a run.
    auto roof = planned(ticked({Roof}, 2));
    const std::vector<UValueWrite> roofOnly = {{UValueCell::ProjectRoof}};
    EXPECT_EQ(roof.writes, roofOnly);
    EXPECT_FALSE(roof.changed);

    // All four facades: every box, the common panel, and a run.
    auto all = planned(ticked({South, East, West, North}, 2));
    // Besides the four facades' own boxes, the combined boxes are filled too, which makes seven.
    EXPECT_EQ(all.writes.size(), 7u);
    EXPECT_EQ(all.facadePanel, 1);
    EXPECT_TRUE(all.changed);

    // North and south: the pair panel when east and west read the same.
    UValueTransferInput pair = ticked({North, South}, 2);
    // East and west are written with different decimal signs but both read as 0.2, so they count
    // as equal and the pair panel is chosen.
    pair.facadeBoxTexts = {"0,3", "0,2", "0.2", "0,3"};
    auto p = planned(pair);
    const std::vector<UValueWrite> expected = {
        {UValueCell::FacadeDialogBox, static_cast<int>(FacadeBox::vns0)},
        {UValueCell::FacadeDialogBox, static_cast<int>(FacadeBox::vn0)},
        {UValueCell::FacadeDialogBox, static_cast<int>(FacadeBox::vs0)}};
    EXPECT_EQ(p.writes, expected);
    EXPECT_EQ(p.facadePanel, 2);
    EXPECT_FALSE(p.changed);
    // 0.2002 is 0.0002 away from east's 0.2, so the pair panel no longer fits and panel 4 is
    // shown.
    pair.facadeBoxTexts[2] = "0.2002";
    EXPECT_EQ(planned(pair).facadePanel, 4);

    // One facade fills just its own box, with no combined box, and shows panel 4.
    auto single = planned(ticked({West}, 2));
    const std::vector<UValueWrite> west = {{UValueCell::FacadeDialogBox, static_cast<int>(FacadeBox::vv0)}};
    EXPECT_EQ(single.writes, west);
    EXPECT_EQ(single.facadePanel, 4);
}

// Stands in for the open dialogs and keeps what is written to them, so a test can read back texts
// and the chosen panel.
class RecordingDialogs : public qel::EnvelopeDialogBoxes {
public:
    std::map<FacadeBox, std::string> boxes;
    std::string roof, slab;
    int panel = 0;
    std::string facadeBoxText(FacadeBox b) const override {
        // Looks the box up without creating it, which the const method requires; a box never
        // written reads as an empty text.
        auto it = boxes.find(b);
        return it == boxes.end() ? std::string() : it->second;
    }
    void setFacadeBoxText(FacadeBox b, const std::string &text) override { boxes[b] = text; }
    void showFacadePanel(int p) override { panel = p; }
    void setRoofBoxText(const std::string &text) override { roof = text; }
    void setSlabBoxText(const std::string &text) override { slab = text; }
};

TEST(UValueTransfer, ApplyWritesNumbersAndTexts) {
    qel::ScopedProgramState state;
    qel::Project &p = qel::project();
    qel::EnvelopeValues working;
    RecordingDialogs dialogs;
    // East and west are left at equal defaults in the input, so the plan chooses mode 2, which
    // ends up in Bl_Wall(2).
    auto plan = planned(ticked({Roof, South, North}));
    qel::applyUValueTransfer(plan, 0.25f, p, working, &dialogs, ",");
    EXPECT_EQ(p.Qe_Roof(2), 0.25f);
    EXPECT_EQ(p.Qe_Wall(0, 2), 0.25f);
    EXPECT_EQ(p.Qe_Wall(3, 2), 0.25f);
    // East was not ticked and must keep its 0.
    EXPECT_EQ(p.Qe_Wall(1, 2), 0);
    EXPECT_EQ(p.Bl_Wall(2), 2);

    auto facade = planned(ticked({South, East, West, North}, 2));
    // Dialog boxes receive text, so the decimal sign passed in matters: 0.25 becomes "0,25" here
    // and "0.25" with the point used below.
    qel::applyUValueTransfer(facade, 0.25f, p, working, &dialogs, ",");
    EXPECT_EQ(dialogs.boxes[FacadeBox::v0], "0,25");
    EXPECT_EQ(dialogs.panel, 1);

    // One plan with two targets: the ticked slab goes to the working copy as a number, the open
    // roof dialog's box gets the text.
    auto roofDialog = planned(ticked({Slab}, 3));
    qel::applyUValueTransfer(roofDialog, 0.25f, p, working, &dialogs, ".");
    EXPECT_EQ(dialogs.roof, "0.25");
    EXPECT_EQ(working.Base(2), 0.25f);
}

} // namespace
