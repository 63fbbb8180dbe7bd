// The construction editor's working copy, and deletions in the drawing's lists keeping every reference
// on its item.
#include "drawing/construct_spec_edit.h"

#include "drawing/drawing_lists.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace qel;
using namespace qel::drawing;
using qeltest::ScriptedPrompt;

// Three constructions sit in slots 1 to 3, with slot 0 unused and MyNr equal to the slot. The
// single facade type refers to constructions 1 and 3, so deleting number 2 must leave one
// reference alone and move the other.
class ConstructSpec : public ::testing::Test {
protected:
    ConstructSpec() {
        prompt.okBoxesAnswerThemselves();
        d.ConstructNr = 3;
        d.Construct.assign(4, ConstructData{});
        for (int i = 1; i <= 3; ++i) {
            d.Construct[static_cast<size_t>(i)].MyNr = static_cast<std::int16_t>(i);
            d.Construct[static_cast<size_t>(i)].Name = "C" + std::to_string(i);
            d.Construct[static_cast<size_t>(i)].Uval = static_cast<float>(i);
        }
        d.FasadeDataNr = 1;
        d.FasadeDataList.assign(2, FasadeData{});
        d.FasadeDataList[1].Parts = {{1, 1, 0.5f}, {3, 1, 0.5f}};
    }

    ScopedProgramState state_;
    ScriptedPrompt prompt;
    QELArchFile d;
    int stamps = 0;
    // Members are built in the order they are declared, so prompt, d and stamps must stand above
    // the editor that uses them. The constructor body fills d only after this.
    ConstructSpecEdit ed{d, programServices(prompt), [this] { ++stamps; }};
};

TEST_F(ConstructSpec, ChoosingAnotherAsksAboutEditsAndYesStoresThemFirst) {
    ed.Select(1);
    ed.working.Name = "renamed";
    // The answer is queued before Select, which asks during the call. No drops the edit: slot 1
    // keeps its name and no stamp is made.
    prompt.answer(MsgResult::No);
    ed.Select(2);
    EXPECT_EQ(d.Construct[1].Name, "C1");
    EXPECT_EQ(ed.working.Name, "C2");
    EXPECT_EQ(stamps, 0);

    ed.working.Name = "kept";
    prompt.answer(MsgResult::Yes);
    ed.Select(3);
    EXPECT_EQ(d.Construct[2].Name, "kept");
    EXPECT_EQ(d.Construct[2].MyNr, 2);
    EXPECT_EQ(ed.working.Name, "C3");
    EXPECT_EQ(stamps, 1);

    // Without edits nothing is asked.
    ed.Select(1);
    EXPECT_EQ(prompt.asked().size(), 2u);
}

// Only types 3 and 5 keep the glass part. It is set to 0.9 anew in each round, since a type
// without glass has cleared it to 0.
TEST_F(ConstructSpec, TypesWithoutGlassDropTheGlassPartAndHeavinessTakesTheClass) {
    ed.Select(1);
    for (int type = 0; type <= 5; ++type) {
        ed.working.GlasPart = 0.9f;
        ed.SetType(type);
        EXPECT_FLOAT_EQ(ed.working.GlasPart, type == 3 || type == 5 ? 0.9f : 0) << type;
    }
    ed.SetHeavinessOption(42);
    EXPECT_EQ(ed.working.heavyness, 2);
}

TEST_F(ConstructSpec, DeletingKeepsTheFacadeTypesOnTheirConstructions) {
    ed.Select(2);
    prompt.answer(MsgResult::Yes);
    ASSERT_TRUE(ed.Delete());
    EXPECT_EQ(d.ConstructNr, 2);
    EXPECT_EQ(d.FasadeDataList[1].Parts[0].ConstructRef, 1);
    EXPECT_EQ(d.FasadeDataList[1].Parts[1].ConstructRef, 2); // C3 moved to 2
    EXPECT_EQ(ed.working.Name, "C3");                        // the one that took its place
    EXPECT_EQ(stamps, 1);

    // The last one deleted: the first is shown.
    prompt.answer(MsgResult::Yes);
    // C3 now sits in slot 2, the last one, so no construction follows to take its place and the
    // editor goes back to slot 1.
    ASSERT_TRUE(ed.Delete());
    EXPECT_EQ(ed.IndexToEdit, 1);
    // The only construction stays, after the question.
    prompt.answer(MsgResult::Yes);
    EXPECT_FALSE(ed.Delete());
    EXPECT_EQ(d.ConstructNr, 1);
}

TEST_F(ConstructSpec, StoringWithNothingChosenIsRefusedAndStoringStamps) {
    // Before the first Select there is no slot to store into: Store shows one message and returns
    // false.
    EXPECT_FALSE(ed.Store());
    EXPECT_EQ(prompt.asked().size(), 1u);
    ed.Select(3);
    ed.working.Uval = 0.25f;
    ASSERT_TRUE(ed.Store());
    EXPECT_FLOAT_EQ(d.Construct[3].Uval, 0.25f);
    EXPECT_EQ(stamps, 1);
}

TEST(FacadeTypeDeletion, FacadeSlotsKeepTheirReferencesInTheirOwnEncoding) {
    ScopedProgramState state;
    QELArchFile d;
    d.FasadeDataNr = 4;
    d.FasadeDataList.assign(5, FasadeData{});
    d.CubeNr = 1;
    // Slots 0 and 5, roof and base, hold plain type numbers. In slots 1 to 4 a value up to 4 names
    // another facade to follow, and a larger one is the type plus 4, so the 2 in slot 3 is no type
    // and must survive each deletion unchanged.
    d.Cube.assign(2, CubeClass{});
    // Roof type 3, facade 1 type 2 (6), facade 2 type 4 (8), facade 3 as facade 2, facade 4 type 1 (5),
    // base type 2.
    d.Cube[1].FasadDataRef = {3, 6, 8, 2, 5, 2};
    struct Case {
        int deleted;
        std::array<std::int16_t, 6> after;
    };
    // A reference to the deleted type falls back to type 1, and higher types move down one.
    // Deleting type 2 turns 6 into 5 (type 1), 8 into 7 (type 3), roof 3 into 2 and base 2 into 1.
    // Deleting type 4 changes only the 8, to 5.
    for (const Case &c :
         {Case{1, {2, 5, 7, 2, 5, 1}}, Case{2, {2, 5, 7, 2, 5, 1}}, Case{4, {3, 6, 5, 2, 5, 2}}}) {
        QELArchFile copy = d;
        ASSERT_TRUE(DeleteFacadeType(copy, c.deleted));
        EXPECT_EQ(copy.Cube[1].FasadDataRef, c.after) << "deleted type " << c.deleted;
    }
}

} // namespace
