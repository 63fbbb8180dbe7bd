// The facade-type editor's working copy: the listed kind, the part count and rows, the questions of Store
// and the deletion that keeps the bodies on their facade types.
#include "drawing/fasade_spec_edit.h"

#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace qel;
using namespace qel::drawing;
using qeltest::ScriptedPrompt;
using Part = FasadeData::PartEntry;

class FasadeSpec : public ::testing::Test {
protected:
    FasadeSpec() {
        prompt.okBoxesAnswerThemselves();
        d.ConstructNr = 2;
        d.Construct.assign(3, ConstructData{});
        d.Construct[1].Name = "Wall";
        d.Construct[2].Name = "Window";
        d.Construct[2].MenuType = 3;
        d.FasadeDataNr = 3;
        d.FasadeDataList.assign(4, FasadeData{});
        // The loop starts at 1, so the first 0 is filler. Types 1 and 3 are of kind 1, type 2 of
        // kind 0.
        const int kinds[] = {0, 1, 0, 1};
        for (int n = 1; n <= 3; ++n) {
            auto &t = d.FasadeDataList[static_cast<size_t>(n)];
            t.MyNr = static_cast<std::int16_t>(n);
            t.Name = "T" + std::to_string(n);
            t.MenuType = static_cast<std::int16_t>(kinds[n]);
            t.Parts = {{1, FasadeSpecEdit::kShare, 1}};
        }
        d.CubeNr = 1;
        d.Cube.assign(2, CubeClass{});
        // Slot 0 is the roof and slot 5 the base, both holding a plain type number. In the four
        // facade slots between them a type is stored as its number plus 4, so 7 is type 3, while
        // the 1 points at another facade.
        d.Cube[1].FasadDataRef = {2, 7, 5, 1, 7, 3}; // facades: type 3, type 1, as facade 1, type 3
        ed.Types = 1;
    }

    ScopedProgramState state_;
    ScriptedPrompt prompt;
    QELArchFile d;
    int stamps = 0;
    // The editor takes the drawing and the prompt and its callback counts in stamps, so it is
    // declared after all three and destroyed before them.
    FasadeSpecEdit ed{d, programServices(prompt), [this] { ++stamps; }};
};

TEST_F(FasadeSpec, ListsOnlyItsKindAndAddsOfThatKind) {
    EXPECT_EQ(ed.Listed(), (std::vector<int>{1, 3}));
    const int n = ed.Add();
    EXPECT_EQ(n, 4);
    // The new type takes the kind being listed, otherwise it would not appear in the list it was
    // added from.
    EXPECT_EQ(d.FasadeDataList[4].MenuType, 1);
    EXPECT_EQ(ed.IndexToEdit, 4);
    EXPECT_EQ(ed.Listed(), (std::vector<int>{1, 3, 4}));
}

TEST_F(FasadeSpec, PartCountIsWholeAndBetweenOneAnd255) {
    ed.Select(1);
    struct Case {
        double typed;
        size_t parts;
    };
    // Fractions are cut, not rounded: 3.7 gives 3. Values outside the range are moved to the
    // nearest limit.
    for (const Case &c : {Case{300, 255}, Case{0, 1}, Case{-4, 1}, Case{3.7, 3}}) {
        ed.SetPartCount(c.typed);
        EXPECT_EQ(ed.working.Parts.size(), c.parts) << c.typed;
    }
    ed.working.Parts = {{0, FasadeSpecEdit::kShare, 0.4f}, {2, FasadeSpecEdit::kRemaining, 1}};
    // Building the rows also corrects the working copy, so this call must come before the check of
    // ConstructRef below.
    const auto rows = ed.PartRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(ed.working.Parts[0].ConstructRef, 1) << "construction 0 shows and stores as 1";
    EXPECT_EQ(rows[0].rfind("Wall '", 0), 0u);
    EXPECT_NE(rows[0].find("0.4)"), std::string::npos);
    EXPECT_EQ(rows[1].rfind("Window '", 0), 0u);
    // The sum takes in the remaining-area part's value as well: 0.4 + 1.
    EXPECT_FLOAT_EQ(ed.SumPart(), 1.4f);
}

TEST_F(FasadeSpec, StoreAsksAboutOddMeasuresAndYesStops) {
    struct Case {
        const char *what;
        std::vector<Part> parts;
        bool asks;
    };
    const std::vector<Case> cases{
        {"shares over one", {{1, 1, 0.6f}, {1, 1, 0.5f}}, true},
        {"a negative share", {{1, 1, -0.1f}}, true},
        {"three remaining-area parts", {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, true},
        {"two remaining-area parts", {{1, 0, 0}, {1, 0, 0}, {1, 1, 0.3f}}, false},
        {"square metres are no share", {{1, 2, 40}, {1, 1, 1}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ed.Select(1);
        ed.working.Parts = c.parts;
        // Earlier cases have already stored their parts in type 1, so the state to compare with is
        // taken afresh in each round.
        const FasadeData before = d.FasadeDataList[1];
        if (c.asks) {
            // The answer is queued before the call because Store asks while it runs. Yes means
            // going back to correct the measures, No means storing them as they are.
            prompt.answer(MsgResult::Yes);
            EXPECT_FALSE(ed.Store());
            EXPECT_EQ(d.FasadeDataList[1], before);
            prompt.answer(MsgResult::No);
        }
        const int stampsBefore = stamps;
        EXPECT_TRUE(ed.Store());
        EXPECT_EQ(d.FasadeDataList[1].Parts, c.parts);
        EXPECT_EQ(stamps, stampsBefore + 1);
    }
}

TEST_F(FasadeSpec, TheOnlyPartStaysAndABaseSlabHasAFixedTemperature) {
    ed.Select(1);
    prompt.answer(MsgResult::Yes);
    // A Yes is at hand, yet the deletion is refused, since a type must keep at least one part.
    EXPECT_FALSE(ed.DeletePart(1));
    EXPECT_EQ(ed.working.Parts.size(), 1u);
    ed.AddPart(2, FasadeSpecEdit::kCount, 3);
    prompt.answer(MsgResult::Yes);
    EXPECT_TRUE(ed.DeletePart(1));
    EXPECT_EQ(ed.working.Parts, (std::vector<Part>{{2, FasadeSpecEdit::kCount, 3}}));

    // Kind 2 forces temperature type 2, and going back to kind 1 resets it to 0 rather than
    // leaving the base's setting behind.
    ed.SetMenuType(2);
    EXPECT_EQ(ed.working.TempType, 2);
    ed.SetMenuType(1);
    EXPECT_EQ(ed.working.TempType, 0);
}

TEST_F(FasadeSpec, DeletingATypeKeepsTheBodiesOnTheirTypes) {
    ed.Select(1);
    prompt.answer(MsgResult::Yes);
    // References above the deleted number drop by one in either notation: roof 2 becomes 1 and
    // facade 7 becomes 6. The facade that used the deleted type keeps 5, which now names the new
    // first type.
    ASSERT_TRUE(ed.Delete());
    EXPECT_EQ(d.FasadeDataNr, 2);
    // Roof type 2 -> 1; facade types 3 -> 2 (6); type 1 gone -> the first (5); "as facade 1" stays; base 3
    // -> 2.
    EXPECT_EQ(d.Cube[1].FasadDataRef, (std::array<std::int16_t, 6>{1, 6, 5, 1, 6, 2}));
    // Old type 2 is now number 1 but of the other kind, so old type 3, now number 2, is the one
    // left in the list.
    EXPECT_EQ(ed.IndexToEdit, 2) << "the listed type that took its place";
    EXPECT_EQ(stamps, 1);
}

TEST_F(FasadeSpec, ChoosingAnotherAsksAboutEdits) {
    ed.Select(1);
    ed.working.Name = "edited";
    // Here Yes stores the edits before the selection moves on, unlike the questions in Store,
    // where Yes stops.
    prompt.answer(MsgResult::Yes);
    ed.Select(3);
    EXPECT_EQ(d.FasadeDataList[1].Name, "edited");
    EXPECT_EQ(d.FasadeDataList[1].MyNr, 1);
    EXPECT_EQ(stamps, 1);
}

} // namespace
