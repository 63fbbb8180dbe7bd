// The building-part editor's working copy: nothing reaches the drawing before Apply, and Apply refuses
// circular facade references and bodies off the plot, with the working copy kept.
#include "construction/build_part_edit.h"

#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace qel;
using qeltest::ScriptedPrompt;

// Drives a BuildPartEdit over a small drawing: Load copies the body chosen by ValdFigur into the
// working copy, the setters change that copy, and Apply checks it before writing it to the drawing
// and calling the stamp callback. The tests compare d.Cube with ed.working to see which side a
// step reached. The scripted prompt supplies the answers and keeps the messages, and stamps counts
// the callbacks.
class BuildPart : public ::testing::Test {
protected:
    // Bodies and facade data are numbered from 1, so each list gets one entry more than its count
    // and entry 0 stays unused. ValdFigur must be set before Load, which reads the body it names.
    BuildPart() {
        prompt.okBoxesAnswerThemselves();
        d.Lot_Width = 10, d.Lot_Length = 20;
        d.CubeNr = 2;
        d.Cube.assign(3, CubeClass{});
        for (int i = 1; i <= 2; ++i) {
            d.Cube[static_cast<size_t>(i)].MyNr = static_cast<std::int16_t>(i);
            d.Cube[static_cast<size_t>(i)].Name = "Part " + std::to_string(i);
            d.Cube[static_cast<size_t>(i)].Xo = 5, d.Cube[static_cast<size_t>(i)].Yo = 5;
            d.Cube[static_cast<size_t>(i)].XL = 4, d.Cube[static_cast<size_t>(i)].YL = 4;
        }
        d.FasadeDataNr = 3;
        d.FasadeDataList.assign(4, FasadeData{});
        ed.ValdFigur = 1;
        ed.Load();
    }

    ScopedProgramState state_;
    ScriptedPrompt prompt;
    QELArchFile d;
    int stamps = 0;
    // Declared last because it is built from d, the prompt and a callback on this fixture; members
    // are constructed in order of declaration and destroyed in reverse, so those outlive it.
    BuildPartEdit ed{d, programServices(prompt), [this] { ++stamps; }};
};

TEST_F(BuildPart, CircularFacadeReferencesAreRefusedAndNothingIsWritten) {
    struct Case {
        const char *what;
        std::array<std::int16_t, 6> refs;
        int refusedFacade; // 0: accepted
    };
    // For the four facades at indexes 1 to 4, a reference of 1 to 4 names another facade and 5 or
    // more names a type, offset by 4. The accepted chain runs 1 to 2 to 3 to 4 and ends at 7,
    // which is type 3. The first and last entries hold a type directly, so a 1 or 2 there is no
    // reference to a facade.
    const Case cases[] = {
        {"1 and 2 refer to each other", {1, 2, 1, 7, 7, 2}, 1},
        {"facade 3 refers to itself", {1, 5, 6, 3, 7, 2}, 3},
        {"a chain ending in a facade type", {1, 2, 3, 4, 7, 2}, 0},
        {"every facade its own type", {1, 5, 6, 7, 5, 2}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A refused case leaves its edits in the working copy; loading again keeps them out of the
        // next case.
        ed.Load();
        const CubeClass before = d.Cube[1];
        for (int i = 0; i < 6; ++i)
            ed.SetDataRefTemp(i, c.refs[static_cast<size_t>(i)]);
        ed.SetName("edited");
        // Questions and stamps add up over the cases, so each case compares with the counts it
        // started from.
        const size_t asked = prompt.asked().size();
        const int stampsBefore = stamps;
        const bool ok = ed.Apply();
        EXPECT_EQ(ok, c.refusedFacade == 0);
        if (c.refusedFacade != 0) {
            EXPECT_EQ(d.Cube[1], before);
            EXPECT_EQ(stamps, stampsBefore);
            EXPECT_TRUE(ed.pending) << "the edits stay for the user to mend";
            ASSERT_EQ(prompt.asked().size(), asked + 1);
            EXPECT_NE(prompt.asked().back().text.find(std::to_string(c.refusedFacade) + ". "),
                      std::string::npos);
        } else {
            EXPECT_EQ(d.Cube[1].FasadDataRef, c.refs);
            EXPECT_EQ(d.Cube[1].Name, "edited");
            EXPECT_EQ(stamps, stampsBefore + 1);
        }
    }
}

TEST_F(BuildPart, BodiesOffThePlotAreRefusedWithTheirUnturnedLengths) {
    struct Case {
        float xo, yo, xl, yl, angle;
        bool accepted;
        const char *limitText; // the plot size the message names, when it names one
    };
    // Xo and Yo are the middle of the body. At 5.05 a 10 m body on the 10 m wide plot reaches
    // 10.05 and passes, at 5.2 it reaches 10.2 and is refused, so the tolerance lies between 5 and
    // 20 cm. Passing the low edge is refused as well: 4.8 - 5 = -0.2.
    const Case cases[] = {
        {5.05f, 5, 10, 4, 0, true, nullptr}, {5.2f, 5, 10, 4, 0, false, "(10m)"},
        {4.8f, 5, 10, 4, 0, false, nullptr}, {5, 18.2f, 4, 4, 0, false, "(20m)"},
        {5, 1.95f, 4, 4, 0, true, nullptr},  {5, 5, 10, 4, 45, true, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.xo << ", " << c.yo);
        ed.Load();
        ed.SetPosition(c.xo, c.yo, c.xl, c.yl);
        ed.SetAngle(c.angle);
        const CubeClass before = d.Cube[1];
        EXPECT_EQ(ed.Apply(), c.accepted);
        if (c.accepted) {
            EXPECT_FLOAT_EQ(d.Cube[1].Xo, c.xo);
            EXPECT_FLOAT_EQ(d.Cube[1].Angle, c.angle);
        } else {
            EXPECT_EQ(d.Cube[1], before);
            EXPECT_FLOAT_EQ(ed.working.Xo, c.xo);
        }
        if (c.limitText) {
            EXPECT_NE(prompt.asked().back().text.find(c.limitText), std::string::npos);
        }
    }
}

TEST_F(BuildPart, ShortSidesBecomeTwentyCentimetresAtApply) {
    ed.SetPosition(5, 5, 0.1f, 3);
    ASSERT_TRUE(ed.Apply());
    EXPECT_FLOAT_EQ(d.Cube[1].XL, 0.2f);
    EXPECT_FLOAT_EQ(d.Cube[1].YL, 3);
    // Apply raises the side in the working copy too; otherwise the two would differ here and the
    // editor would report a change right after applying.
    EXPECT_TRUE(ed.NoChanges());
}

TEST_F(BuildPart, NothingReachesTheDrawingBeforeApply) {
    ed.SetName("renamed");
    ed.SetHeight(7);
    EXPECT_FALSE(ed.NoChanges());
    EXPECT_EQ(d.Cube[1].Name, "Part 1");
    // The angle alone is not a pending change, but it is a change.
    ed.Load();
    ed.SetAngle(30);
    EXPECT_FALSE(ed.pending);
    EXPECT_FALSE(ed.NoChanges());
}

// Cancel stays on the body with its edits, No drops them, and Yes applies them to the body being
// left before the next one is loaded.
TEST_F(BuildPart, SwitchingBodyAsksAboutPendingChanges) {
    ed.SetName("pending");
    prompt.answer(MsgResult::Cancel);
    EXPECT_FALSE(ed.SwitchBody(2));
    EXPECT_EQ(ed.ValdFigur, 1);
    EXPECT_EQ(ed.working.Name, "pending");

    prompt.answer(MsgResult::No);
    EXPECT_TRUE(ed.SwitchBody(2));
    EXPECT_EQ(d.Cube[1].Name, "Part 1");
    EXPECT_EQ(ed.working.Name, "Part 2");

    ed.SetName("kept");
    prompt.answer(MsgResult::Yes);
    EXPECT_TRUE(ed.SwitchBody(1));
    EXPECT_EQ(d.Cube[2].Name, "kept");
    EXPECT_EQ(ed.working.Name, "Part 1");
}

TEST_F(BuildPart, FacadeListsMapIndexesToReferencesAndTypes) {
    EXPECT_EQ(ed.FacadeList(0).size(), 3u);
    // Four facades to refer to come before the three types, while the list for index 0 has the
    // types alone. That is why type 2 becomes reference 6 for facade 3, but type 3 stays 3 for
    // index 0.
    EXPECT_EQ(ed.FacadeList(2).size(), 7u);
    // A stored facade type 2 for facade 3 selects list index 5, a type of its own.
    ed.SetFasadDataRefTemp(3, 2);
    EXPECT_EQ(ed.working.FasadDataRef[3], 6);
    EXPECT_EQ(ed.SelectedIndex(3), 5);
    // A change is offered while the facade has its own type, and no longer once it follows another
    // facade.
    EXPECT_TRUE(ed.ChangeOffered(3));
    ed.SelectFacade(3, 1);
    EXPECT_FALSE(ed.ChangeOffered(3));
    ed.SetFasadDataRefTemp(0, 3);
    EXPECT_EQ(ed.working.FasadDataRef[0], 3);
    EXPECT_THROW(ed.SetDataRefTemp(6, 1), vb::SubscriptOutOfRange);
}

TEST_F(BuildPart, OneHeightForSeveralBodiesIsWrittenAndStamped) {
    ed.MultiHeight({1, 2}, 6.5f);
    EXPECT_FLOAT_EQ(d.Cube[1].Height, 6.5f);
    EXPECT_FLOAT_EQ(d.Cube[2].Height, 6.5f);
    // Two bodies are written in one step, so there is one stamp, and no Apply is needed.
    EXPECT_EQ(stamps, 1);
}

} // namespace
