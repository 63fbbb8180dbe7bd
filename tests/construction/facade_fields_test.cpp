// The facade and window dialogs' field groups with their three entry modes, and the part dialogs'
// acceptances, which check everything before they write.
#include "common/helper_services.h"
#include "construction/facade_fields.h"
#include "construction_fixture.h"
#include "support/helper_fakes.h"

namespace {

using namespace qel;
using A = FacadeBoxArray;
using Dialog = ModeFieldGroups::Dialog;

// Drives the field groups and the part dialogs' acceptances without opening a window. A group is
// loaded, opened in a mode (1 one value, 2 pairs, 4 each facade), then changed by choosing a mode
// or by filling a box and leaving it. An acceptance reads the groups through a pointer in its
// input and writes to the working copies and the session, or stops and leaves both as they were.
// PartDialogs builds on this fixture and adds those two targets.
class FieldGroups : public qeltest::ConstructionTest {
protected:
    FieldGroups() {
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{".", ","});
        // Notices with just an OK button need no scripted answer, so the tests queue answers for
        // real questions alone.
        prompt.okBoxesAnswerThemselves();
    }

    // U-values 1.2, 1.4, 1.6, 1.8 (south, east, west, north) in group 2, shown per facade.
    ModeFieldGroups perFacade(Dialog dialog, bool answer, std::vector<int> *asked) {
        ModeFieldGroups f(
            dialog,
            [answer, asked](int text) {
                // The callback holds the caller's pointer and is returned inside the groups, so
                // the vector must outlive them.
                asked->push_back(text);
                return answer;
            },
            programServices());
        // The first index is the kind of value, the second the facade; kinds left out stay 0.
        std::array<std::array<float, 4>, 4> v{};
        v[2] = {1.2f, 1.4f, 1.6f, 1.8f};
        f.load(v);
        // Opening comes after loading, because the pair boxes take their values at opening.
        f.openWithMode(2, 4);
        return f;
    }
    // Reads the effective values in the order south, east, west, north. Here the facade comes
    // first and the kind second, while box() takes the kind last after a box name.
    static std::array<std::string, 4> facades(const ModeFieldGroups &f, int kind) {
        return {f.facade(0, kind), f.facade(1, kind), f.facade(2, kind), f.facade(3, kind)};
    }
};

using Facades = std::array<std::string, 4>;

TEST_F(FieldGroups, ModeSwitches) {
    struct Case {
        Dialog dialog;
        // Goes into asks: when false, a mode switch goes through without a question, whatever the
        // answer would be.
        bool checkChange;
        bool answer;
        int mode;
        // Numbers of the texts asked, in order; the facade and window dialogs use different ones.
        std::vector<int> asked;
        // The mode expected afterwards; 4 means that the switch was refused.
        int shown;
        Facades after; // south, east, west, north
    };
    const Facades kept{"1.2", "1.4", "1.6", "1.8"};
    // Going to pairs drops the west 1.6 and the north 1.8 in favour of east 1.4 and south 1.2.
    // Going to one value spreads the south 1.2.
    const Case cases[] = {
        // The facade dialog's pairs take the pair boxes (the south and east values at opening).
        {Dialog::Facade, true, true, 2, {1974}, 2, {"1.2", "1.4", "1.4", "1.2"}},
        {Dialog::Facade, true, false, 2, {1974}, 4, kept},
        {Dialog::Facade, false, false, 2, {}, 2, {"1.2", "1.4", "1.4", "1.2"}},
        {Dialog::Facade, true, true, 1, {1972}, 1, {"1.2", "1.2", "1.2", "1.2"}},
        {Dialog::Facade, true, false, 1, {1972}, 4, kept},
        // The window dialog's pairs: north follows south and west follows east.
        {Dialog::Window, true, true, 2, {2037}, 2, {"1.2", "1.4", "1.4", "1.2"}},
        {Dialog::Window, true, false, 2, {2037}, 4, kept},
        {Dialog::Window, true, true, 1, {2036}, 1, {"1.2", "1.2", "1.2", "1.2"}},
        {Dialog::Window, false, true, 1, {}, 1, {"1.2", "1.2", "1.2", "1.2"}},
        {Dialog::Window, true, false, 1, {2036}, 4, kept},
    };
    for (const Case &c : cases) {
        std::vector<int> asked;
        ModeFieldGroups f = perFacade(c.dialog, c.answer, &asked);
        f.asks = c.checkChange;
        f.chooseMode(2, c.mode);
        const std::string what = std::string(c.dialog == Dialog::Facade ? "facade" : "window") + " to " +
                                 std::to_string(c.mode) + (c.answer ? " yes" : " no") +
                                 (c.checkChange ? "" : " unasked");
        // Compares the whole list, so a second question for one switch would fail too.
        EXPECT_EQ(asked, c.asked) << what;
        EXPECT_EQ(f.shown(2), c.shown) << what;
        EXPECT_EQ(f.selected(2), c.shown) << what << ": a refusal selects the shown mode again";
        EXPECT_EQ(facades(f, 2), c.after) << what;
    }
}

TEST_F(FieldGroups, PerFacadeBoxesHoldTheEffectiveValuesInEveryMode) {
    for (Dialog dialog : {Dialog::Facade, Dialog::Window}) {
        std::vector<int> asked;
        ModeFieldGroups f = perFacade(dialog, true, &asked);
        // To pairs, type into the east-west pair and leave it.
        f.chooseMode(2, 2);
        // Typed with a comma although the format has a point; leaving the box turns it into 2.5.
        f.box(A::vov0, 2) = "2,5";
        // Filling a box is not enough: leave() is what carries the text over to the facades that
        // share it.
        f.leave(A::vov0, 2);
        EXPECT_EQ(facades(f, 2), (Facades{"1.2", "2.5", "2.5", "1.2"}));
        // To all, type once.
        f.chooseMode(2, 1);
        f.box(A::v0, 2) = "0.55";
        f.leave(A::v0, 2);
        EXPECT_EQ(facades(f, 2), (Facades{"0.55", "0.55", "0.55", "0.55"}));
        // Back to each facade: nothing is asked and nothing is copied.
        asked.clear();
        f.chooseMode(2, 4);
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(f.shown(2), 4);
        EXPECT_EQ(facades(f, 2), (Facades{"0.55", "0.55", "0.55", "0.55"}));
        // Mode 4 is shown again, so this reaches the north facade alone.
        f.box(A::vn0, 2) = "";
        f.leave(A::vn0, 2);
        EXPECT_EQ(f.facade(3, 2), "0") << "an empty box left reads 0";
        EXPECT_TRUE(f.anyLeft);
    }
}

TEST_F(FieldGroups, UnknownStoredModes) {
    std::vector<int> asked;
    ModeFieldGroups facade(
        Dialog::Facade,
        [&](int t) {
            asked.push_back(t);
            return true;
        },
        programServices());
    facade.load({});
    // Mode 0 is none of the three known modes, so the facade dialog opens with no panel shown.
    facade.openWithMode(0, 0);
    EXPECT_EQ(facade.shown(0), 0);
    facade.chooseMode(0, 1);
    facade.chooseMode(0, 2);
    EXPECT_EQ(facade.shown(0), 0) << "no panel: one value and pairs do nothing";
    // Each facade is the one choice that leads out of the state without a panel.
    facade.chooseMode(0, 4);
    EXPECT_EQ(facade.shown(0), 4);
    ModeFieldGroups window(
        Dialog::Window, [](int) { return true; }, programServices());
    window.load({});
    window.openWithMode(1, 0);
    EXPECT_EQ(window.shown(1), 1) << "the window dialog keeps its design state";
}

TEST_F(FieldGroups, WindowShadingBoxesFollowTheirPanel) {
    ModeFieldGroups f(
        Dialog::Window, [](int) { return true; }, programServices());
    f.load({});
    f.openWithMode(1, 4);
    EXPECT_TRUE(f.shmarkis);
    // The middle argument is the facade, so 1 is east; the last one switches the shading on or
    // off.
    f.setShade(ModeFieldGroups::ShadeBox::facade, 1, 1);
    EXPECT_FALSE(f.shmarkis) << "east shading uncovers the device button";
    f.setShade(ModeFieldGroups::ShadeBox::facade, 0, 1);
    EXPECT_TRUE(f.shmarkis);
    // Leaves south as the only shaded facade, so the four ones below must have been copied from
    // it.
    f.setShade(ModeFieldGroups::ShadeBox::facade, 1, 0);
    f.chooseMode(1, 1);
    EXPECT_EQ(f.skugg, (std::array<std::int16_t, 4>{1, 1, 1, 1})) << "all facades like the south one";
    // With one value for all facades, the shared box takes input and the facade's own box does
    // not.
    EXPECT_TRUE(f.skuggAfEnabled);
    EXPECT_FALSE(f.skuggEnabled[0]);
}

// ---- Acceptances -----------------------------------------------------------------------------------

class PartDialogs : public FieldGroups {
protected:
    // Gives the four facades the same values, all inside the limits, so a stop in a test comes
    // from the box that test changes. The windows' 5 m² fit well within the walls' 50 m².
    PartDialogs() {
        for (int d = 0; d <= 3; ++d) {
            w.Wall(d, 0) = 50;
            w.Wall(d, 1) = 0.02f;
            w.Wall(d, 2) = 0.3f;
            // The stored entry mode, 4 for each facade; an accepted switch to one value stores 1
            // here.
            w.WallKind(d) = 4;
            w.Window(d, 0) = 5;
            w.Window(d, 1) = 0.6f;
            w.Window(d, 2) = 1.2f;
            w.Window(d, 3) = 80;
            w.WindowKind(d) = 4;
        }
    }
    // Builds the groups from the working copies as they are now, so a call after an acceptance
    // starts from the accepted values.
    ModeFieldGroups fields(Dialog dialog) {
        ModeFieldGroups f(
            dialog, [](int) { return true; }, programServices());
        std::array<std::array<float, 4>, 4> v{};
        for (int k = 0; k <= 3; ++k)
            for (int d = 0; d <= 3; ++d)
                v[k][d] = dialog == Dialog::Facade ? w.Wall(d, k) : w.Window(d, k);
        f.load(v);
        // Kind 3 is loaded above but has no mode to open; the modes cover kinds 0 to 2.
        for (int g = 0; g <= 2; ++g)
            f.openWithMode(g, 4);
        return f;
    }
    EnvelopeWorkingCopies w;
    BuildingDialogSession s;
};

TEST_F(PartDialogs, EachStopWritesNothing) {
    struct Case {
        const char *what;
        Dialog dialog;
        A box;
        int kind;
        const char *text;
        // Empty for the cases that are refused outright, where there is nothing to choose.
        std::vector<qel::MsgResult> answers; // the questions asked, answered
    };
    // Values past a limit by a small step: 1.01 over 1, 5.01 over 5, 9.9 under 10. The wall of 4
    // m² is smaller than its 5 m² of windows.
    const Case cases[] = {
        {"facade: negative area", Dialog::Facade, A::vo0, 0, "-1", {}},
        {"facade: negative heaviness", Dialog::Facade, A::vn0, 1, "-0.1", {}},
        {"facade: negative U-value", Dialog::Facade, A::vv0, 2, "-0.3", {}},
        {"facade: wall below its windows, no", Dialog::Facade, A::vs0, 0, "4", {MsgResult::No}},
        {"window: negative area", Dialog::Window, A::vs0, 0, "-1", {}},
        {"window: solar factor above 1, no", Dialog::Window, A::vo0, 1, "1.01", {MsgResult::No}},
        {"window: negative solar factor", Dialog::Window, A::vo0, 1, "-0.1", {}},
        {"window: U above 5, no", Dialog::Window, A::vn0, 2, "5.01", {MsgResult::No}},
        {"window: negative U-value", Dialog::Window, A::vn0, 2, "-1", {}},
        {"window: glass share below 10, no", Dialog::Window, A::vn0, 3, "9.9", {MsgResult::No}},
    };
    for (const Case &c : cases) {
        ModeFieldGroups f = fields(c.dialog);
        f.box(c.box, c.kind) = c.text;
        for (MsgResult a : c.answers)
            prompt.answer(a);
        // Copied in each round, just before the acceptance, to compare the complete working copies
        // afterwards.
        const EnvelopeWorkingCopies before = w;
        PartAcceptance out;
        if (c.dialog == Dialog::Facade) {
            FacadeDialogInput in;
            in.fields = &f;
            // Filled in so that a write made ahead of the checks would show in the comparison.
            in.special = {"9", "9", "9"};
            out = acceptFacadeDialog(in, w, s, prompt, programServices());
        } else {
            WindowDialogInput in;
            in.fields = &f;
            in.reflection = 2;
            in.intshade = "0.5";
            in.shadeDevice = {1, 2, 3, 4, 5, 0};
            out = acceptWindowDialog(in, w, s, prompt, programServices());
        }
        EXPECT_FALSE(out.accepted) << c.what;
        EXPECT_EQ(w, before) << c.what;
        EXPECT_EQ(s.ChangedParts, "") << c.what;
        EXPECT_EQ(s.InputChanged, 0) << c.what;
        // An answer left over would mean that the stop came without the expected question.
        EXPECT_EQ(prompt.answersLeft(), 0u) << c.what;
    }
}

TEST_F(PartDialogs, LimitsPassAndYesGoesOn) {
    ModeFieldGroups f = fields(Dialog::Window);
    // 1, 5 and 10 lie exactly on the limits and must pass unasked. Only the 5.5 below asks, which
    // is why a single Yes is queued.
    f.box(A::vs0, 1) = "1";
    f.box(A::vs0, 2) = "5";
    f.box(A::vs0, 3) = "10";
    f.box(A::vo0, 2) = "5.5";
    prompt.answer(MsgResult::Yes);
    WindowDialogInput in;
    in.fields = &f;
    in.reflection = 0;
    in.intshade = "0.25";
    ASSERT_TRUE(acceptWindowDialog(in, w, s, prompt, programServices()).accepted);
    EXPECT_EQ(w.Window(1, 2), 5.5f);
    // The choice is stored one higher than the input's index: 0 becomes 1.
    EXPECT_EQ(w.SunTableChoice, 1);
    EXPECT_EQ(w.InternalShade, 0.25f);
    EXPECT_EQ(s.ChangedParts, "Fönster");
    EXPECT_EQ(s.InputChanged, vb::vbTrue);
    EXPECT_EQ(s.Defval[1], 0);
}

TEST_F(PartDialogs, FacadeAcceptanceWritesModesValuesAndOnlyRealChanges) {
    // Set beforehand so that the test can see whether an acceptance clears it.
    s.Defval[0] = 1;
    ModeFieldGroups f = fields(Dialog::Facade);
    f.chooseMode(0, 1); // a mode change alone, the values within 0.001
    // 0.0005 from the stored 0.3: the value is written but does not count as a change.
    f.box(A::vs0, 2) = "0.3005";
    FacadeDialogInput in;
    in.fields = &f;
    in.special = {"7.5", "0,2", "0.9"};
    in.heavyness = 2;
    ASSERT_TRUE(acceptFacadeDialog(in, w, s, prompt, programServices()).accepted);
    EXPECT_EQ(w.WallKind(0), 1);
    EXPECT_EQ(w.Wall(0, 2), 0.3005f);
    EXPECT_EQ(w.Walldeep, 0.2f);
    EXPECT_EQ(w.WallHeavyness, 2);
    EXPECT_EQ(s.FacadeValuesChanged, 0);
    EXPECT_EQ(s.InputChanged, 0);
    EXPECT_EQ(s.Defval[0], 1);
    // The part is listed even when no value really changed; the change flags above stay untouched.
    EXPECT_EQ(s.ChangedParts, "Fasader");
    // A real change clears the default flag and reports the change; a second acceptance appends.
    ModeFieldGroups g = fields(Dialog::Facade);
    // North goes from 50 to 60 m², well past the 0.001 that is let through as no change.
    g.box(A::vn0, 0) = "60";
    in.fields = &g;
    ASSERT_TRUE(acceptFacadeDialog(in, w, s, prompt, programServices()).accepted);
    EXPECT_EQ(s.InputChanged, vb::vbTrue);
    EXPECT_EQ(s.Defval[0], 0);
    // Names are joined with " - " in the order of the acceptances.
    EXPECT_EQ(s.ChangedParts, "Fasader - Fasad");
}

TEST_F(PartDialogs, DoorsRefuseNegativeValuesAndShareBoxZero) {
    DoorDialogInput in;
    in.Area = {"5", "1", "2", "3"};
    // Here the U-value is what stops it; the next input has good U-values and a negative area
    // instead.
    in.Uval = {"1.1", "-1", "1", "1"};
    const EnvelopeWorkingCopies before = w;
    EXPECT_FALSE(acceptDoorDialog(in, w, s, prompt, programServices()).accepted);
    in.Area = {"5", "-1", "2", "3"};
    in.Uval = {"1.1", "1", "1", "1"};
    EXPECT_FALSE(acceptDoorDialog(in, w, s, prompt, programServices()).accepted);
    EXPECT_EQ(w, before);
    // The first flag makes the areas share box 0, so the -1 in box 1 is not read and 5 goes to the
    // four facades. The U-values are still taken one by one.
    in.EqualFlags = {1, 0};
    ASSERT_TRUE(acceptDoorDialog(in, w, s, prompt, programServices()).accepted)
        << "the hidden boxes do not count";
    for (int d = 0; d <= 3; ++d)
        EXPECT_EQ(w.PortArea(d), 5) << d;
    EXPECT_EQ(w.PortFlag(0), 1);
    EXPECT_EQ(s.ChangedParts, "Portar");
}

TEST_F(PartDialogs, RoofAndSlabStopAtTheBoxTheLocaleCannotRead) {
    struct Case {
        bool roof;
        // For the roof, 0 to 6 are the value boxes and 7 is the internal shade.
        int box;
        // Tells how far the acceptance got. The roof's boxes from 2 on share step 3, while the
        // slab's first four boxes have a step each.
        int step;
    };
    const Case cases[] = {{true, 0, 1},  {true, 1, 2},  {true, 2, 3},  {true, 5, 3}, {true, 7, 3},
                          {false, 0, 1}, {false, 1, 2}, {false, 2, 3}, {false, 3, 4}};
    for (const Case &c : cases) {
        const EnvelopeWorkingCopies before = w;
        PartAcceptance out;
        if (c.roof) {
            RoofDialogInput in;
            in.rvarde = {"100", "0.02", "0.2", "0", "80", "0.6", "1.2"};
            in.intshade = "0";
            (c.box < 7 ? in.rvarde[c.box] : in.intshade) = "12a";
            out = acceptRoofDialog(in, w, s, prompt, programServices());
        } else {
            SlabDialogInput in;
            in.bvarde = {"100", "1", "0.2", "8", "0"};
            in.bvarde[c.box] = "x";
            out = acceptSlabDialog(in, w, s, prompt, programServices());
        }
        EXPECT_FALSE(out.accepted);
        EXPECT_EQ(out.stepCode, c.step) << (c.roof ? "roof " : "slab ") << c.box;
        // Boxes ahead of the unreadable one hold good numbers, and even those must not have been
        // written.
        EXPECT_EQ(w, before);
    }
    SlabDialogInput slab;
    slab.bvarde = {"100", "1", "0.2", "8", "0.3"};
    // 22 less the slab's 8 leaves 14, and 100 × 0.2 × 14 = 280.
    EXPECT_EQ(slabTransmissionText(slab.bvarde, 22, programServices()), "280");
    ASSERT_TRUE(acceptSlabDialog(slab, w, s, prompt, programServices()).accepted);
    EXPECT_EQ(w.SlabExpertValue, 0.3f);
    RoofDialogInput roof;
    roof.rvarde = {"100", "0.02", "0.2", "0", "80", "0.6", "1.2"};
    roof.intshade = "0";
    ASSERT_TRUE(acceptRoofDialog(roof, w, s, prompt, programServices()).accepted);
    EXPECT_EQ(s.ChangedParts, "Botteplatta - Tak");
}

TEST_F(PartDialogs, RoofHeavinessClassLimitsInSinglePrecision) {
    struct Case {
        float factor;
        int cls;
    };
    // 0.035 and 0.01375 are the limits and both belong to class 1. Neither is exact as a float, so
    // comparing against a double limit could move a value to the neighbouring class.
    const Case cases[] = {{0.04f, 0}, {0.02f, 1}, {0.01f, 2}, {0.035f, 1}, {0.01375f, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(roofHeavinessClass(c.factor), c.cls) << c.factor;
}

TEST_F(PartDialogs, WindowKeyFigures) {
    for (int d = 0; d <= 3; ++d)
        w.Wall(d, 0) = 100;
    // 10 + 5 + 5 + 0 = 20 m² of windows on 4 × 100 m² of wall makes 5 percent. "5,0" is read with
    // its comma.
    const WindowKeyFigures k = windowKeyFigures({"10", "5", "5,0", "0"}, w, "200", programServices());
    EXPECT_EQ(k.TotWinArea, "20");
    EXPECT_EQ(k.TotWallArea, "400");
    EXPECT_EQ(k.TotWinPart, "5");
    // Shares of the floor area of 200, in percent: 10 / 200 gives 5.0. The fifth is the total, 20
    // / 200.
    EXPECT_EQ(k.perFloorArea, (std::array<std::string, 5>{"5.0", "2.5", "2.5", "0.0", "10.0"}));
    w.Wall(0, 0) = 3;
    w.Wall(1, 0) = w.Wall(2, 0) = w.Wall(3, 0) = 0;
    EXPECT_EQ(windowKeyFigures({"1", "0", "0", "0"}, w, "0", programServices()).TotWinPart, "33.3")
        << "cut, not rounded";
    w.Wall(0, 0) = 0;
    // Without any wall area there is nothing to divide by, and the share reads -1.
    EXPECT_EQ(windowKeyFigures({"1", "0", "0", "0"}, w, "0", programServices()).TotWinPart, "-1");
}

} // namespace
