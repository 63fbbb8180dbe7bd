// Accepting the air-handling system editor: questions and their corrections, clamps, the branches by
// system type, failures, and the other day type left alone.
#include "hvac/system_editor_accept.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace qel;
using qeltest::ScriptedPrompt;

// The form, the editor copies, the working set and the context are members, so a test can accept
// several times and see what one call leaves for the next. Most tests read index 1, the day type
// in force unless the context is changed.
class SystemEditorAcceptTest : public ::testing::Test {
protected:
    // Several tests call this again between cases. It restores just the fields listed here:
    // twoSpeed, the system type, the working set and the editor copies keep what an earlier case
    // put in them.
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        // In order unless a test says otherwise: temperatures below the indoor limit, limits ascending,
        // leakage below its factor.
        form.indoorLowestDay = "20";
        // 12 lies below the indoor limit of 20, so no supply temperature raises a question; the
        // outdoor limits and the heat recovery get their own values next.
        for (int k = 0; k <= 8; ++k) {
            form.invalue[k] = "12";
        }
        form.invalue[2] = "-5";
        form.invalue[4] = "15";
        form.invalue[5] = "60";
        form.leaking = "0.1";
        form.leakfakt = "0.3";
        form.maxFlow = {"2", 0, "", true};
        form.minFlow = {"1", 0, "", true};
        form.hygDay = {EditorFlowField{"0.5", 0, "", true}, EditorFlowField{"0.6", 0, "", true}};
        form.hygNight = {EditorFlowField{"0.2", 0, "", true}, EditorFlowField{"0.3", 0, "", true}};
        // The floor area turns a flow in m³/h into l/s m², so the unit tests below depend on this
        // 1000.
        context.floorArea = 1000;
        context.volume = 2500;
    }

    // The prompt comes from the caller, so each acceptance has its own script and its own record
    // of questions.
    bool accept(ScriptedPrompt &prompt) {
        return AcceptSystemEditor(form, copies, ws, context, programServices(prompt));
    }

    ScopedProgramState state_;
    SystemEditorForm form;
    SystemEditorCopies copies;
    SystemFileCopies ws;
    SystemEditorContext context;
};

// One question covers the four supply temperatures, and No corrects the first box above the limit
// and no other. With all four at 25 and a limit of 20, No leaves 20, 25, 25, 25.
TEST_F(SystemEditorAcceptTest, SupplyTemperatureAboveTheIndoorLimitIsAskedOnce) {
    struct Case {
        const char *what;
        std::array<int, 4> above; // invalue 0, 1, 3, 6
        MsgResult answer;
        std::array<const char *, 4> after;
    };
    const Case cases[] = {
        {"all four, No: only the first takes the limit",
         {1, 1, 1, 1},
         MsgResult::No,
         {"20", "25", "25", "25"}},
        {"all four, Yes: none changes", {1, 1, 1, 1}, MsgResult::Yes, {"25", "25", "25", "25"}},
        {"only the last, No", {0, 0, 0, 1}, MsgResult::No, {"12", "12", "12", "20"}},
    };
    const int boxes[] = {0, 1, 3, 6};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Accepting writes corrections back into the form, so the boxes must be filled anew before
        // the next case.
        SetUp();
        for (int i = 0; i < 4; ++i) {
            form.invalue[boxes[i]] = c.above[i] ? "25" : "12";
        }
        ScriptedPrompt prompt;
        prompt.answer(c.answer);
        ASSERT_TRUE(accept(prompt));
        ASSERT_EQ(prompt.asked().size(), 1u);
        // The limit is set between two labels: #5571, then 20, then #5572.
        EXPECT_EQ(prompt.asked()[0].text, "#557120#5572\r\n#5573");
        EXPECT_EQ(prompt.asked()[0].title, "#5574");
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(form.invalue[boxes[i]], c.after[i]) << boxes[i];
        }
    }
}

// Yes keeps the values as typed, even in the wrong order, and No raises the upper one to the lower
// one. Outdoor limits 10 and 5 become 10 and 10, and leakage 3 with factor 2 becomes 3 and 3.
TEST_F(SystemEditorAcceptTest, OutdoorLimitsAndLeakageQuestionsMirrorOnNo) {
    form.invalue[2] = "10";
    form.invalue[4] = "5";
    form.leaking = "3.0";
    form.leakfakt = "2.0";
    {
        ScriptedPrompt prompt;
        // The outdoor limits are asked about first and the leakage second; the scripted answers
        // follow that order.
        prompt.answer(MsgResult::Yes).answer(MsgResult::Yes);
        ASSERT_TRUE(accept(prompt));
        EXPECT_EQ(form.invalue[4], "5");
        EXPECT_FLOAT_EQ(ws.UteTempMaxInblåsForm[1], 5);
        EXPECT_FLOAT_EQ(ws.UteTempMinInblåsForm[1], 10);
        EXPECT_FLOAT_EQ(ws.CavLeaking, 3);
        EXPECT_FLOAT_EQ(ws.CavLeakfakt, 2);
    }
    {
        ScriptedPrompt prompt;
        // The form is not reset in between: Yes changed nothing, so the same two conflicts come up
        // again.
        prompt.answer(MsgResult::No).answer(MsgResult::No);
        ASSERT_TRUE(accept(prompt));
        EXPECT_EQ(prompt.asked()[0].text, "#3321\n#3322\r\n#5573");
        EXPECT_EQ(prompt.asked()[1].text, "#388\r\n#5573");
        // The correction shows in the box as well as in the stored limit, so the two agree after
        // accepting.
        EXPECT_EQ(form.invalue[4], "10");
        EXPECT_FLOAT_EQ(ws.UteTempMaxInblåsForm[1], 10);
        EXPECT_FLOAT_EQ(ws.CavLeakfakt, 3);
    }
}

// The stored value is cut to a range: supply air to -50..50, heat recovery to 0..100 and the break
// point to -50..100. -999 means no temperature and passes uncut; cutting it to -50 would turn it
// into a real one.
TEST_F(SystemEditorAcceptTest, ValuesAreClampedWhileTheBoxesKeepTheirText) {
    struct Case {
        const char *what;
        int box;
        const char *typed;
        float expected;
    };
    const Case cases[] = {
        {"lower supply air 60", 1, "60", 50},
        {"heat recovery 120", 5, "120", 100},
        {"heat recovery -3", 5, "-3", 0},
        {"break point -80", 8, "-80", -50},
        {"break point 150", 8, "150", 100},
        {"upper supply air -60", 3, "-60", -50},
        {"upper supply air none (-999) kept", 3, "-999", -999},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        form.twoSpeed = 1; // the break point is stored for a two-speed CAV system
        // With the limit at 99, the typed 60 raises no question, and this prompt has no answer
        // scripted.
        form.indoorLowestDay = "99";
        form.invalue[c.box] = c.typed;
        ScriptedPrompt prompt;
        ASSERT_TRUE(accept(prompt));
        EXPECT_EQ(form.invalue[c.box], c.typed);
        // Picks the stored field that belongs to the box typed in; a new case with another box
        // needs its own branch here, or it reads the break point.
        const float stored = c.box == 1   ? ws.SupplyAirTempLowForm[1]
                             : c.box == 3 ? ws.SupplyAirTempHighForm[1]
                             : c.box == 5 ? ws.ReturnAirByDayType[1]
                                          : ws.DFlowBreakForm[1][1];
        EXPECT_FLOAT_EQ(stored, c.expected);
    }
}

// Whatever number is stored, the result is one of the kinds 0 to 3. NaN needs its own care,
// because it fails every comparison and would slip through an ordinary range check; here it
// becomes 0.
TEST_F(SystemEditorAcceptTest, FanCurveKindOfAStoredValueIsAWholeKind) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct { float stored, kind; } cases[] = {{2, 2}, {7, 3}, {-1, 0}, {nan, 0}, {inf, 3}, {-inf, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(FanCurveKind(c.stored), c.kind);
        ws.SfpExponentTypeForm[1] = c.stored;
        ShemaGrupp group;
        // Opening the editor writes the corrected kind back into the working set, so later readers
        // of the field get a whole kind too.
        ApplyEditorOpening(ws, 1, false, group);
        EXPECT_EQ(ws.SfpExponentTypeForm[1], c.kind);
    }
}

// The upper limit depends on the unit: 100 for percent (unit 9), the maximum flow for the base
// unit. So 130 % is cut to 100 and 3.5 l/s m² to 2, while a negative number becomes 0 in both.
TEST_F(SystemEditorAcceptTest, MinimumFlowIsLimitedByUnit) {
    struct Case {
        const char *what;
        std::int16_t unit;
        const char *typed;
        const char *box;
        float stored;
    };
    // Maximum flow 2 l/s m²; with the percent unit the reference is 1.2 l/s m².
    const Case cases[] = {
        {"percent above 100", 9, "130", "100", 100},
        {"base unit above the maximum flow", 0, "3.5", "2", 2},
        {"negative in the base unit", 0, "-2", "0", 0},
        {"negative in percent", 9, "-2", "0", 0},
        {"inside the limits", 0, "1.5", "1.5", 1.5f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        context.percentBase = 1.2f;
        // The minimum flow is stored for a two-speed system; for type 1 without it the old value
        // would stay, as the next test shows.
        form.twoSpeed = 1;
        form.minFlow = {c.typed, c.unit, "", true};
        // The limits read the base box; with the editor copy's unit at 0 it holds the number as typed.
        copies.FlowUnitCav[1][2] = 0;
        ScriptedPrompt prompt;
        ASSERT_TRUE(accept(prompt));
        EXPECT_EQ(form.minFlow.base, c.box);
        // In percent the stored number is the percentage itself, 100, and not the 1.2 l/s m² it
        // refers to.
        EXPECT_FLOAT_EQ(ws.MinFlowForm[1][0], c.stored);
        // The text says the flow stored: a save reads the flow from it.
        EXPECT_EQ(ws.FlowExcText[1][2], c.box);
        // Cutting the number leaves the chosen unit alone.
        EXPECT_EQ(ws.FlowExcSwitch[1][2], c.unit);
    }
}

TEST_F(SystemEditorAcceptTest, BranchesBySystemType) {
    // Type 1 without two speeds: no minimum flow, no day hygiene flow.
    {
        context.systemType = 1;
        // A marker value: finding 7 again after accepting shows that the minimum flow was not
        // written.
        ws.MinFlowForm[1][0] = 7;
        ScriptedPrompt prompt;
        ASSERT_TRUE(accept(prompt));
        EXPECT_FLOAT_EQ(ws.MinFlowForm[1][0], 7);
        EXPECT_EQ(ws.MinFlowExc[1], 0);
        EXPECT_FLOAT_EQ(ws.InvalueHyg[1][1], 0);
        // The hygiene flow that does not apply is stored as 0 and its text as "0", so number and
        // text agree.
        EXPECT_EQ(ws.FlowExcText[1][3], "0");
        EXPECT_FLOAT_EQ(ws.InvalueHyg[1][2], 0.2f);
        EXPECT_FLOAT_EQ(ws.SupplyAirFlowMaxForm[1], 2);
    }
    // Type 3: the stored maximum flow is the larger hygiene flow, whatever the box shows.
    {
        SetUp();
        context.systemType = 3;
        // The cooling limit and its percentage are set together here, and both must reach the
        // working set.
        form.coolLimit = 1;
        form.maxCoolPercent = "70";
        ScriptedPrompt prompt;
        ASSERT_TRUE(accept(prompt));
        EXPECT_FLOAT_EQ(ws.InvalueHyg[1][1], 0.5f);
        // The box says 2, but the hygiene flows are 0.5 by day and 0.2 by night, so 0.5 is stored.
        EXPECT_FLOAT_EQ(ws.SupplyAirFlowMaxForm[1], 0.5f);
        EXPECT_EQ(ws.CoolLimitOnForm[1], 1);
        EXPECT_FLOAT_EQ(ws.MaxCoolPercentForm[1], 70);
    }
    // Type 4 with outdoor-controlled flow: minimum flow stored, never two speeds.
    {
        SetUp();
        context.systemType = 4;
        form.outdoorControlledFlow = 1;
        // Two speeds are asked for on purpose: MinFlowExc must still come out as 0 for this type.
        form.twoSpeed = 1;
        ScriptedPrompt prompt;
        ASSERT_TRUE(accept(prompt));
        // The working set still held the 7 from the first block, so a 1 here proves that the
        // minimum flow was written.
        EXPECT_FLOAT_EQ(ws.MinFlowForm[1][0], 1);
        EXPECT_EQ(ws.MinFlowExc[1], 0);
        EXPECT_FLOAT_EQ(ws.InvalueHyg[1][1], 0.5f);
        EXPECT_EQ(ws.FlowExcText[1][3], "0.5");
    }
    // Type 5 with and without the support ventilation; the night box of types 1 to 4 is not read.
    {
        SetUp();
        context.systemType = 5;
        form.hygienExist = 1;
        ScriptedPrompt prompt;
        ASSERT_TRUE(accept(prompt));
        EXPECT_EQ(ws.HygienExist[1], 1);
        // Type 5 reads the second field of each hygiene pair, 0.6 and 0.3, where the other types
        // read the first, 0.5 and 0.2.
        EXPECT_FLOAT_EQ(ws.InvalueHyg[1][1], 0.6f);
        EXPECT_FLOAT_EQ(ws.InvalueHyg[1][2], 0.3f);
    }
    {
        SetUp();
        context.systemType = 5;
        // The working set still holds 0.6 and 0.3 from the block before, so turning the support
        // ventilation off has to clear both flows and their texts, not just skip them.
        form.hygienExist = 0;
        ScriptedPrompt prompt;
        ASSERT_TRUE(accept(prompt));
        EXPECT_EQ(ws.HygienExist[1], 0);
        EXPECT_FLOAT_EQ(ws.InvalueHyg[1][1], 0);
        EXPECT_FLOAT_EQ(ws.InvalueHyg[1][2], 0);
        EXPECT_EQ(ws.FlowExcText[1][2], "0");
        EXPECT_EQ(ws.FlowExcText[1][6], "0");
    }
}

// Option 0 takes the typed exponent. Options 1, 2 and 3 bring their own, 2, 2.5 and 3, and the "9"
// in the box must have no effect. The halves would be lost if the exponent passed through a whole
// number.
TEST_F(SystemEditorAcceptTest, FanExponentKeepsSinglePrecision) {
    struct Case {
        std::int16_t option;
        const char *typed;
        float type;
        float exponent;
    };
    const Case cases[] = {
        {0, "2.5", 0, 2.5f}, {0, "3.5", 0, 3.5f}, {1, "9", 1, 2}, {2, "9", 2, 2.5f}, {3, "9", 3, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        SetUp();
        form.sfpExponentOption = c.option;
        form.sfpExponent = c.typed;
        ScriptedPrompt prompt;
        ASSERT_TRUE(accept(prompt));
        EXPECT_FLOAT_EQ(ws.SfpExponentTypeForm[1], c.type);
        EXPECT_FLOAT_EQ(ws.SfpExponentForm[1], c.exponent);
    }
}

TEST_F(SystemEditorAcceptTest, FlowInAnotherUnitKeepsTextAndUnit) {
    // 1800 m³/h over 1000 m² is 0.5 l/s m²; the maximum flow keeps five figures.
    form.maxFlow = {"1800", 7, "", true};
    // The unit is held in the editor copies as well as in the form field; slot 1 belongs to the
    // maximum flow, and the test sets both alike.
    copies.FlowUnitCav[1][1] = 7;
    ScriptedPrompt prompt;
    ASSERT_TRUE(accept(prompt));
    // The base text starts out empty and is worked out during accepting: 1800 / 3.6 / 1000 = 0.5.
    EXPECT_EQ(form.maxFlow.base, "0.5");
    EXPECT_FLOAT_EQ(ws.SupplyAirFlowMaxForm[1], 0.5f);
    // Text and unit stay as the user gave them, next to the converted flow, so the editor can show
    // 1800 m³/h again.
    EXPECT_EQ(ws.FlowExcText[1][1], "1800");
    EXPECT_EQ(ws.FlowExcSwitch[1][1], 7);
}

TEST_F(SystemEditorAcceptTest, FlowInAnotherUnitIsStoredInFullAndShownRounded) {
    // 1234 m³/h over 1000 m² is 0.342778 l/s m²: the boxes show five and two figures, the working set
    // keeps the flow itself.
    form.twoSpeed = 1;
    form.maxFlow = {"1234", 7, "", true};
    form.minFlow = {"1234", 7, "", true};
    form.hygNight[0] = {"1234", 7, "", true};
    // Slots 1, 2 and 4 are the maximum flow, the minimum flow and the night hygiene flow.
    copies.FlowUnitCav[1][1] = copies.FlowUnitCav[1][2] = copies.FlowUnitCav[1][4] = 7;
    ScriptedPrompt prompt;
    ASSERT_TRUE(accept(prompt));
    EXPECT_EQ(form.maxFlow.base, "0.34278");
    EXPECT_EQ(form.minFlow.base, "0.34");
    // The tolerance is tight enough to notice rounding: the shown 0.34278 is about 0.000002 away
    // from the full value and would fail.
    EXPECT_NEAR(ws.SupplyAirFlowMaxForm[1], 0.3427778, 1e-6);
    EXPECT_NEAR(ws.MinFlowForm[1][0], 0.3427778, 1e-6);
    EXPECT_NEAR(ws.InvalueHyg[1][2], 0.3427778, 1e-6);
}

// The minimum flow "abc" cannot be read as a number. Accepting then shows one message for the
// failing step, returns false and does not go on to the steps after it.
TEST_F(SystemEditorAcceptTest, FailureTellsTheStepAndKeepsTheRest) {
    context.systemType = 1;
    // Two speeds are needed for type 1 to read the minimum flow at all; without them the bad text
    // would go unnoticed.
    form.twoSpeed = 1;
    form.minFlow = {"abc", 0, "", true};
    // A marker that a later step would overwrite.
    ws.ForcedNightCoolOffForm[1] = 3;
    ScriptedPrompt prompt;
    prompt.answer(MsgResult::OK);
    EXPECT_FALSE(accept(prompt));
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "#3331");
    EXPECT_EQ(prompt.asked()[0].title, "#3315");
    // The later steps never ran.
    EXPECT_FLOAT_EQ(ws.ForcedNightCoolOffForm[1], 3);
}

TEST_F(SystemEditorAcceptTest, OtherDayTypeAndProjectFanChoiceKept) {
    // The stored arrays are indexed by day type. Accepting for 2 must write index 2 and leave
    // index 1 alone, so the values put in index 1 below serve as markers.
    context.dayType = 2;
    context.detailFanSet = 1;
    context.detailFanNumber = 4;
    context.detailFanText = "Kontor";
    ws.SupplyAirTempLowForm[1] = 17;
    ws.FlowExcText[1][1] = "weekday";
    ws.ForcedNightCoolOffForm[1] = 3;
    ws.SpecialFlagForm[1][4] = 1;
    // The editor copy differs from the working set for day type 1, so copying the whole array back
    // instead of one day's row would show up as "editor weekday".
    copies.FlowExcTextCav[1][1] = "editor weekday";
    form.invalue[1] = "14";
    form.supplyTempControl = 0;
    ScriptedPrompt prompt;
    ASSERT_TRUE(accept(prompt));
    EXPECT_FLOAT_EQ(ws.SupplyAirTempLowForm[2], 14);
    EXPECT_FLOAT_EQ(ws.ForcedNightCoolOffForm[2], 17);
    // The project's fan choice comes from the context, not from the form, and is filed under the
    // accepted day type.
    EXPECT_EQ(ws.DetaljFanSet[2], 1);
    EXPECT_EQ(ws.DetaljFanNr[2], 4);
    EXPECT_EQ(ws.DetaljFanText[2], "Kontor");
    EXPECT_FLOAT_EQ(ws.SupplyAirTempLowForm[1], 17);
    EXPECT_EQ(ws.FlowExcText[1][1], "weekday");
    EXPECT_FLOAT_EQ(ws.ForcedNightCoolOffForm[1], 3);
    EXPECT_EQ(ws.SpecialFlagForm[1][4], 1);
}

} // namespace

namespace {

// Runs once for each day type with a new working set. Every value is 10 times the day plus its own
// offset, so day 1 gives 11 to 16 and day 2 gives 21 to 26; a value from the wrong day or the
// wrong field cannot match by chance.
TEST(CopyForEditor, TakesTheOpenedDayTypesExchangerAndFanPowerValuesAndLeavesTheOther) {
    for (int d : {1, 2}) {
        SCOPED_TRACE(d);
        // Maps 1 to 2 and 2 to 1.
        const int other = 3 - d;
        qel::SystemFileCopies ws;
        for (int day : {1, 2}) {
            const float v = 10.0f * day; // the other day type's values must not arrive
            ws.AirSysFormSingle[day] = v + 1;
            ws.AdvancedVVXLong[day] = v + 2;
            ws.CoolSwitchDayForm[day] = static_cast<std::int16_t>(v + 3);
            ws.AdvancedVVXValue[day][4] = v + 4;
            ws.AirSysFormLong2[day][2][5] = v + 5;
            ws.SpecialValueForm[day][6] = v + 6;
            ws.BrytPunktForm[day] = static_cast<std::int16_t>(day + 1);
        }
        // These two are set at fixed day types and expected back in both runs, so the fan power
        // modes are copied for both days and not just for the opened one.
        ws.SfpModeIntForm[2] = 7;
        ws.SfpModeSingleForm[1] = 0.8f;
        const qel::SystemEditorCopies c = qel::CopyForEditor(ws, d);
        const float v = 10.0f * d;
        EXPECT_EQ(c.HxSingleCav[d], v + 1);
        EXPECT_EQ(c.HxLongCav[d], v + 2);
        EXPECT_EQ(c.HxSwitchCav[d], v + 3);
        EXPECT_EQ(c.HxUseCav[d][4], v + 4);
        EXPECT_EQ(c.HxValueCav[d][2][5], v + 5);
        EXPECT_EQ(c.SpecialValueCopy[d][6], v + 6);
        EXPECT_EQ(c.SfpModeIntCav[2], 7);
        EXPECT_EQ(c.SfpModeSingleCav[1], 0.8f);
        // The break point copy has no day index: it holds the opened day's value, 2 for day 1 and
        // 3 for day 2.
        EXPECT_EQ(c.BrytPunktCav, d + 1);
        // The other day's entries must still be at their initial zero, although the working set
        // held non-zero values for them.
        EXPECT_EQ(c.HxSingleCav[other], 0.0f);
        EXPECT_EQ(c.HxLongCav[other], 0.0f);
        EXPECT_EQ(c.HxSwitchCav[other], 0);
        EXPECT_EQ(c.HxUseCav[other][4], 0.0f);
        EXPECT_EQ(c.HxValueCav[other][2][5], 0.0f);
        EXPECT_EQ(c.SpecialValueCopy[other][6], 0.0f);
    }
}

} // namespace
