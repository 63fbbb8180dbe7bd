// The three layers of the air-system settings: the project, the system dialog's working set and the
// editor's copies. Each accept moves a change one layer up; each cancel stops it; the other day type and
// an unchanged accept leave everything, the change stamp included.
#include "hvac/system_editor_accept.h"
#include "project/system_dialog_set.h"

#include "common/helper_services.h"
#include "project/project_model.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>

namespace {

using namespace qel;
using qeltest::ScriptedPrompt;

// The program's texts and number format with the test's own prompt.
qel::Services servicesWith(qel::Prompt &prompt) {
    // Only the prompt is swapped: number reading and texts stay those of the program, while any
    // question raised during an accept reaches the caller's prompt.
    const qel::Services program = qel::programServices();
    return {program.texts(), program.control(), prompt};
}

// Declines every set-point question; the projects here are in order, so none is asked.
struct NoQuestions : SetpointOrderChooser {
    // ADD_FAILURE records the failure without leaving the function, so a value must still be
    // returned.
    int choose(int, const std::array<int, 4> &) override {
        ADD_FAILURE() << "unexpected set-point question";
        return -1;
    }
};

// Holds one instance of each layer. A value goes from p into ws and memory by
// LoadSystemWorkingSet, into the editor's copies and form, back into ws by AcceptSystemEditor and
// back into p by WriteBackSystemWorkingSet. stamps counts the calls of the change callback handed
// to that last step.
class SystemLayersTest : public ::testing::Test {
protected:
    // Tests also call this by hand between cases. It resets the locale and the project fields
    // assigned here, nothing else, so a caller that needs fresh ws, memory or stamps must clear
    // them itself.
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        p.Qe_Totalyta = 1000;
        p.Qe_VOLYM = 2500;
        // Index 1 is the weekday and 2 the holiday. Both start with equal values, so a value that
        // leaks into the other day type shows up only after a test has changed one of them.
        for (int d = 1; d <= 2; ++d) {
            p.Qe_Systemval[d] = 1;
            p.Qe_SupplyAirTemp_low[d] = 16;
            p.Qe_SupplyAirTemp_high[d] = 18;
            p.Qe_UteTempMin_inblås[d] = -5;
            p.Qe_UteTempMax_inblås[d] = 15;
            p.Qe_Verkningsgrad[d] = 60;
            p.Qe_SupplyAirFlow_Max[d] = 2;
            p.Qe_SupplyAirFlow_Dim[d] = 2;
            p.Bl_UserFlowSel[d] = 1;
            p.Qe_ForcedNightCool_OFF[d] = 17;
            p.Pv_BrytPunkt[d] = 1;
            p.Qe_Fantal[d] = 2;
            p.Qe_SFP_ExponentType[d] = 2;
            p.Qe_SFP_Exponent[d] = 2.5f;
            p.AirSysPair1(d, 6) = 1;
            p.Qe_FlowExcData(d, 1) = "2";
            p.Qe_FlowExcData(d, 2) = "0";
            p.Qe_FlowExcData(d, 3) = "0";
            p.Qe_FlowExcData(d, 4) = "2";
            p.Qe_FlowExcData(d, 5) = "0";
            p.Qe_FlowExcData(d, 6) = "0";
            p.Qe_HygienFlow(d, 2) = 2;
            // Lowest allowed, highest allowed and set point are kept in rising order (20, 24, 24
            // and 18, 26, 26). A lowest value above the highest would raise the set-point
            // question, and NoQuestions would fail the test.
            p.Lv_MinTillatenTemp(d, 1) = 20;
            p.Lv_MinTillatenTemp(d, 2) = 18;
            p.Lv_MaxTillatenTemp(d, 1) = 24;
            p.Lv_MaxTillatenTemp(d, 2) = 26;
            p.Lv_BörTemp(d, 1) = 24;
            p.Lv_BörTemp(d, 2) = 26;
            p.SetpointOn(d, 1) = -999;
            p.SetpointOn(d, 2) = -999;
            p.CoolOnValue[d] = 100;
            // Equal to the 1.5 that accept() returns from its flow callback, so writing the
            // calculated flow back leaves this value as it was.
            p.CalculatedAirFlow[d] = 1.5f;
        }
        p.Qe_Leaking = 0.1f;
        p.Qe_Leaking2 = 0.3f;
        // The flag starts at zero, so a nonzero value after an accept comes from the write-back.
        p.DataChanged = 0;
    }

    // Opens the dialog and, for day type d, the editor; types `lowTemp` as the lower supply-air
    // temperature; accepts or cancels each.
    void run(int d, bool editorOk, bool dialogOk, const std::string &lowTemp) {
        // The load must come first: the editor's copies and form are both taken from ws and
        // memory, not from the project.
        LoadSystemWorkingSet(p, ws, memory, programServices());
        SystemEditorCopies copies = CopyForEditor(ws, d);
        SystemEditorForm form = FormForEditor(ws, d, memory.TemperatureMemory[d][0]);
        // Both entries get the same text, so the result does not depend on which of the two the
        // accept reads.
        form.invalue[1] = lowTemp;
        form.invalue[6] = lowTemp;
        SystemEditorContext context{d, ws.SystemValOption[d], p.Qe_Totalyta,        p.Qe_VOLYM,
                                    1, p.Bl_DetaljFan[d].Set, p.Bl_DetaljFan[d].nr, p.Bl_DetaljFan[d].Text};
        ScriptedPrompt prompt;
        // A cancel has no call of its own. The form and copies are locals, so without an accept
        // they simply vanish and ws keeps its values.
        if (editorOk) {
            // ASSERT_TRUE returns from run() only, which is why run() is void. If the editor
            // refuses the form, the dialog accept below is skipped, but the calling test carries
            // on with its checks.
            ASSERT_TRUE(AcceptSystemEditor(form, copies, ws, context, programServices(prompt)));
        }
        if (dialogOk) {
            EXPECT_EQ(accept(), WriteBackOutcome::Written);
        }
    }

    // Accepts the dialog; the set-point order asks nothing, and the engine's air flow is 1.5.
    WriteBackOutcome accept() {
        // Neither the chooser nor the prompt has an answer prepared, so this helper suits only
        // projects whose set points are in order.
        NoQuestions chooser;
        ScriptedPrompt prompt;
        return WriteBackSystemWorkingSet(
            ws, memory, p, chooser, [](int, float) { return 1.5f; }, [&] { ++stamps; }, servicesWith(prompt));
    }

    // A value of day type d set in the project shows in the working set when the dialog opens, and a
    // change of it in the working set reaches the project on accept; the other day type keeps its own.
    template <typename Of, typename WorkingOf>
    void expectCopiedBothWays(const char *what, Of of, WorkingOf workingOf, double value) {
        SCOPED_TRACE(what);
        for (int d = 1; d <= 2; ++d) {
            SCOPED_TRACE(::testing::Message() << "day type " << d);
            // Swaps the day types: 3 - 1 = 2 and 3 - 2 = 1.
            const int other = 3 - d;
            SetUp();
            ws = {};
            memory = {};
            stamps = 0;
            using T = std::remove_reference_t<decltype(of(p, d))>;
            // T is the field's type without the reference, so these are real copies. Bound as
            // references, they would change along with the project and the restore below would do
            // nothing.
            const T original = of(p, d);
            const T otherOriginal = of(p, other);
            // The fields are integers or floats while the value arrives as a double. Pick test
            // values that survive the cast exactly, such as 0.625 or 42.5, or the EXPECT_EQ
            // comparisons fail on rounding.
            of(p, d) = static_cast<T>(value);
            LoadSystemWorkingSet(p, ws, memory, programServices());
            EXPECT_EQ(workingOf(ws, d), value);
            EXPECT_EQ(workingOf(ws, other), otherOriginal);

            // With the project back at its old value, only ws still holds the new one. That equals
            // a change made in the dialog, so the accept alone can bring the value back into the
            // project.
            of(p, d) = original;
            EXPECT_EQ(accept(), WriteBackOutcome::Written);
            EXPECT_EQ(of(p, d), value);
            EXPECT_EQ(of(p, other), otherOriginal);
            EXPECT_GT(stamps, 0);
        }
    }

    // Declared first, so it is built before the project and the working set and destroyed after
    // them.
    ScopedProgramState state_;
    Project p;
    SystemFileCopies ws;
    SystemDialogMemory memory;
    int stamps = 0;
};

// Runs the four combinations of accept and cancel. The stored 16 is overtyped with 14, and the two
// result columns show how far the 14 got.
TEST_F(SystemLayersTest, EachAcceptMovesTheChangeOneLayerUp) {
    struct Case {
        bool editorOk;
        bool dialogOk;
        float workingSet; // lower supply-air temperature of the weekday afterwards
        float project;
        bool stamped;
    };
    // In the second row the 14 reaches ws but not the project. In the third the dialog is accepted
    // with nothing changed in ws, so the project gets no change stamp.
    const Case cases[] = {
        {true, true, 14, 14, true},
        {true, false, 14, 16, false},
        {false, true, 16, 16, false},
        {false, false, 16, 16, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "editor " << c.editorOk << ", dialog " << c.dialogOk);
        // GoogleTest calls SetUp once per test, not per case. Without this call the 14 and the
        // DataChanged flag written by the first case would carry over into the next ones.
        SetUp();
        ws = {};
        stamps = 0;
        run(1, c.editorOk, c.dialogOk, "14");
        EXPECT_FLOAT_EQ(ws.SupplyAirTempLowForm[1], c.workingSet);
        EXPECT_FLOAT_EQ(p.Qe_SupplyAirTemp_low[1], c.project);
        // Only whether the callback ran is checked, so the write-back may call it more than once
        // for one accept.
        EXPECT_EQ(stamps > 0, c.stamped);
        EXPECT_EQ(p.DataChanged != 0, c.stamped);
        // The holiday is never touched.
        EXPECT_FLOAT_EQ(ws.SupplyAirTempLowForm[2], 16);
        EXPECT_FLOAT_EQ(p.Qe_SupplyAirTemp_low[2], 16);
    }
}

// The typed "16" equals the stored temperature. The round trip through text must give back the
// same number, otherwise accepting an untouched form would mark the project as changed.
TEST_F(SystemLayersTest, AcceptingWithoutAChangeLeavesTheStamp) {
    run(2, true, true, "16");
    EXPECT_EQ(stamps, 0);
    EXPECT_EQ(p.DataChanged, 0);
    EXPECT_FLOAT_EQ(p.Qe_SFP_Exponent[2], 2.5f);
}

TEST_F(SystemLayersTest, AChangedFlowTextAloneIsKept) {
    LoadSystemWorkingSet(p, ws, memory, programServices());
    // Set directly in ws, past the editor. The project holds "2" here, and the new text must
    // arrive as typed, not converted to another unit.
    ws.FlowExcText[1][1] = "7200";
    ws.FlowExcSwitch[1][1] = 7;
    NoQuestions chooser;
    ScriptedPrompt prompt;
    EXPECT_EQ(
        WriteBackSystemWorkingSet(
            ws, memory, p, chooser, [](int, float) { return 1.5f; }, [&] { ++stamps; }, servicesWith(prompt)),
        WriteBackOutcome::Written);
    EXPECT_EQ(p.Qe_FlowExcData(1, 1), "7200");
    EXPECT_EQ(p.Qe_FlowExcSort(1, 1), 7);
    EXPECT_NE(p.DataChanged, 0);
    EXPECT_GT(stamps, 0);
}

// The write-back finishes the weekday before it asks about the holiday. A declined outcome
// therefore does not mean an untouched project: the weekday's 13 is in, while the holiday keeps 16
// instead of 12.
TEST_F(SystemLayersTest, DeclinedHolidayOrderKeepsTheWrittenWeekday) {
    LoadSystemWorkingSet(p, ws, memory, programServices());
    ws.SupplyAirTempLowForm[1] = 13;
    ws.SupplyAirTempLowForm[2] = 12;
    memory.TemperatureMemory[2][0] = "30"; // lowest above highest
    ScriptedPrompt prompt;
    // This reply to the set-point question makes the write-back return DeclinedHoliday.
    prompt.answerInput("4");
    PromptSetpointOrderChooser chooser(servicesWith(prompt));
    EXPECT_EQ(
        WriteBackSystemWorkingSet(
            ws, memory, p, chooser, [](int, float) { return 1.5f; }, [&] { ++stamps; }, servicesWith(prompt)),
        WriteBackOutcome::DeclinedHoliday);
    EXPECT_FLOAT_EQ(p.Qe_SupplyAirTemp_low[1], 13);
    EXPECT_FLOAT_EQ(p.Qe_SupplyAirTemp_low[2], 16);
}

TEST_F(SystemLayersTest, NoCoolingRequirementClearsCoolingAfterTheCopies) {
    LoadSystemWorkingSet(p, ws, memory, programServices());
    // Cooling is switched on in ws but not required in memory. Bl_AC ends at 0, so the clearing
    // has to run after the plain copies; run earlier, it would be overwritten by the 1 from
    // ACForm.
    memory.CoolOnMemory[1] = 0;
    ws.ACForm[1] = 1;
    NoQuestions chooser;
    ScriptedPrompt prompt;
    WriteBackSystemWorkingSet(
        ws, memory, p, chooser, [](int, float) { return 0.7f; }, [&] { ++stamps; }, servicesWith(prompt));
    EXPECT_EQ(p.Bl_AC[1], 0);
    EXPECT_FLOAT_EQ(p.Qe_SupplyAirTemp_high[1], -999);
    EXPECT_FLOAT_EQ(p.Lv_MaxTillatenTemp(1, 1), 999);
    // The highest flow drops from 2 to 1, while the callback's 0.7 goes to CalculatedAirFlow.
    EXPECT_FLOAT_EQ(p.Qe_SupplyAirFlow_Max[1], 1);
    EXPECT_FLOAT_EQ(p.CalculatedAirFlow[1], 0.7f);
}

TEST_F(SystemLayersTest, EachKindOfValueGoesBothWaysForItsOwnDayType) {
    using P = Project;
    using W = SystemFileCopies;
    // decltype(auto) makes the project accessor return a reference, which the helper needs for
    // writing. The working-set accessor returns a copy, as it is only read.
    expectCopiedBothWays(
        "heat recovery", [](P &x, int d) -> decltype(auto) { return x.HxEffData[d]; },
        [](const W &x, int d) { return x.AirSysFormSingle[d]; }, 0.625);
    expectCopiedBothWays(
        "advanced heat exchanger, last term of the second row",
        [](P &x, int d) -> decltype(auto) { return x.HeatExchAdvancedValue(d, 2, 10); },
        [](const W &x, int d) { return x.AirSysFormLong2[d][2][10]; }, 3.5);
    expectCopiedBothWays(
        "component table, last cell",
        [](P &x, int d) -> decltype(auto) { return x.ComponentEnergyByDayType(d, 6, 6); },
        [](const W &x, int d) { return x.ComponentEnergyByDayTypeForm[d][6][6]; }, 42.5);
    // The day type is the second index here, unlike in the neighbouring tables, so swapped indices
    // in either copy would show.
    expectCopiedBothWays(
        "different supply-air temperature switch, day type second",
        [](P &x, int d) -> decltype(auto) { return x.Qe_DiffrentInAirTemp(1, d); },
        [](const W &x, int d) { return x.DiffrentInAirTempForm[1][d]; }, 1);
    expectCopiedBothWays(
        "last flow unit", [](P &x, int d) -> decltype(auto) { return x.Qe_FlowExcSort(d, 12); },
        [](const W &x, int d) { return x.FlowExcSwitch[d][12]; }, 3);
    expectCopiedBothWays(
        "last fan-curve pair value", [](P &x, int d) -> decltype(auto) { return x.AirSysPair1(d, 12); },
        [](const W &x, int d) { return x.AirSysPair1Form[d][12]; }, 8.5);
    expectCopiedBothWays(
        "night hygiene fan power", [](P &x, int d) -> decltype(auto) { return x.Qe_SFP_HygNight[d]; },
        [](const W &x, int d) { return x.SfpHygNightForm[d]; }, 1.25);
    expectCopiedBothWays(
        "chiller at night", [](P &x, int d) -> decltype(auto) { return x.Bl_ACnight[d]; },
        [](const W &x, int d) { return x.ACnightForm[d]; }, 1);
    expectCopiedBothWays(
        "lowest flow at the break", [](P &x, int d) -> decltype(auto) { return x.Qe_MinFlow(d, 1); },
        [](const W &x, int d) { return x.MinFlowForm[d][1]; }, 0.375);
    expectCopiedBothWays(
        "lowest outdoor temperature of the supply-air curve",
        [](P &x, int d) -> decltype(auto) { return x.Qe_UteTempMin_inblås[d]; },
        [](const W &x, int d) { return x.UteTempMinInblåsForm[d]; }, -7.5);
    expectCopiedBothWays(
        "forced night cooling off", [](P &x, int d) -> decltype(auto) { return x.Qe_ForcedNightCool_OFF[d]; },
        [](const W &x, int d) { return x.ForcedNightCoolOffForm[d]; }, 19.5);
    expectCopiedBothWays(
        "night fan", [](P &x, int d) -> decltype(auto) { return x.Qe_NightFan[d]; },
        [](const W &x, int d) { return x.NightFanForm[d]; }, 1);
}

TEST(SystemDialogFigures, LeakageFactorAndCoolPower) {
    // A very small first leakage gives 0. The plain formula would divide by 0.005 and yield a
    // factor above 13000.
    EXPECT_FLOAT_EQ(LeakageFactor(0.005f, 3), 0);
    // (3 / 2 - 1) / sqrt(20) * 100 = 11.18.
    EXPECT_NEAR(LeakageFactor(2, 3), 11.18, 0.01);
    // 2.1 kW over 100 m² is 21 W/m²; no tenth is added on the way back.
    EXPECT_FLOAT_EQ(CoolPowerPerArea("2.1", true, 100, UnattendedServices().services), 21);
    // With the flag false the text is already per square metre and passes through; the area is not
    // divided in again.
    EXPECT_FLOAT_EQ(CoolPowerPerArea("21", false, 100, UnattendedServices().services), 21);
    // A zero area gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(CoolPowerPerArea("2.1", true, 0, UnattendedServices().services), 0);
}

} // namespace

namespace {

using namespace qel;

// Opening the editor adjusts the working set; a cancel afterwards keeps exactly these adjustments.
TEST(SystemEditorOpening, AdjustmentsSurviveACancel) {
    // ApplyEditorOpening writes straight into ws and the schedules rather than into the editor's
    // copies, which is why a later cancel cannot take its changes back. Each case gives the state
    // before opening and the state expected after it.
    struct Case {
        const char *what;
        std::int16_t type;
        std::int16_t ac;
        float exponentType;
        bool highestRequired;
        std::int16_t supplyByTemperature; // after opening
        float exponentTypeAfter;
        std::int16_t acAfter;
        std::int16_t autoFlowAfter;
        bool scheduleKept;
    };
    // The supply-by-temperature flag, 1 at the start, falls to 0 when the system cools or no
    // highest temperature is required. Type 2 turns cooling on by itself, so its flag falls
    // although ac starts at 0.
    const Case cases[] = {
        {"CAV without cooling keeps everything", 1, 0, 2, true, 1, 2, 0, -1, true},
        {"CAV with a cooling machine", 1, -1, 2, true, 0, 2, -1, -1, true},
        {"fan curve 7 is 3", 1, 0, 7, true, 1, 3, 0, -1, true},
        {"fan curve -1 is 0", 1, 0, -1, true, 1, 0, 0, -1, true},
        {"VAV cools and drops its fan schedule", 2, 0, 2, true, 0, 2, -1, -1, false},
        {"no highest temperature: the user's flow", 3, 0, 2, false, 0, 2, 0, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SystemFileCopies ws;
        for (int d = 1; d <= 2; ++d) {
            ws.SystemValOption[d] = c.type;
            ws.ACForm[d] = c.ac;
            ws.SfpExponentTypeForm[d] = c.exponentType;
            ws.SpecialFlagForm[d][4] = 1;
            ws.AutoFlow[d] = -1;
        }
        ShemaGrupp edit;
        // Both day types need a schedule beforehand, so that dropping the weekday's can be told
        // from dropping both.
        edit.LShema(1, 0, 1, 1)->Namn = "weekday fans";
        edit.LShema(2, 0, 1, 1)->Namn = "holiday fans";
        ApplyEditorOpening(ws, 1, c.highestRequired, edit);
        EXPECT_EQ(ws.SpecialFlagForm[1][4], c.supplyByTemperature);
        EXPECT_EQ(ws.SfpExponentTypeForm[1], c.exponentTypeAfter);
        EXPECT_EQ(ws.ACForm[1], c.acAfter);
        EXPECT_EQ(ws.AutoFlow[1], c.autoFlowAfter);
        // ExistShema gives a slot number above 0 when the schedule is there and 0 when it is not.
        EXPECT_EQ(edit.ExistShema(1, 0, 1, 1) > 0, c.scheduleKept);
        // The form has to be built after the opening adjustments: a stored curve of 7 must show as
        // option 3, not as 7.
        EXPECT_EQ(FormForEditor(ws, 1, "20").sfpExponentOption,
                  static_cast<std::int16_t>(c.exponentTypeAfter));
        // The holiday is not opened.
        EXPECT_EQ(ws.SpecialFlagForm[2][4], 1);
        EXPECT_EQ(ws.SfpExponentTypeForm[2], c.exponentType);
        EXPECT_EQ(ws.AutoFlow[2], -1);
        EXPECT_GT(edit.ExistShema(2, 0, 1, 1), 0);
    }
}

} // namespace

namespace {

using namespace qel;

class SystemTypePresets : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
    }
    ScopedProgramState state_;
};

TEST_F(SystemTypePresets, PresetAndChoiceByType) {
    // The first column is the chosen type, the rest the weekday's state after preset and choice
    // together. Where a comment gives a starting value, an equal expected value means the field
    // was left alone.
    struct Case {
        int type;
        float returnAir;
        std::int16_t ac, acNight, coolRegen;
        float sfpFlow1, sfpFlow3;
        float highest;          // highest allowed by day afterwards
        std::int16_t coolOn;    // cooling requirement afterwards
        float supplyFanCell;    // detail table (3, 1)
        std::int16_t different; // first different-supply-air switch afterwards (was -1)
        float hygiene;          // day hygiene flow afterwards (was 2)
    };
    // An untouched project supplies the type table, so the expected fan cells follow its defaults
    // instead of repeating them. Types 1 to 3 share row 1 of that table.
    const Project defaults;
    const Case cases[] = {
        {0, 0, 0, 0, 0, -999, 0, 999, 1, defaults.SystemTypeTable(0, 3, 1), 0, 2},
        // A constant-flow system has no daytime hygienic flow of its own.
        {1, 70, 1, 1, 1, -50, 0, 21, 1, defaults.SystemTypeTable(1, 3, 1), -1, 0},
        {2, 70, 1, 1, 1, -50, 0, 21, 1, defaults.SystemTypeTable(1, 3, 1), 0, 2},
        // Water-borne cooling cools, its switch on as the editor sets it (-1).
        {3, 70, -1, 1, 1, -50, 0, 21, 1, defaults.SystemTypeTable(1, 3, 1), -1, 2},
        {4, 0, 0, 1, 0, -999, 1, 999, 0, defaults.SystemTypeTable(4, 3, 1), 0, 0.5f},
        {5, 0, 0, 0, 0, -99, 7, 999, 0, 90, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        SystemFileCopies ws;
        SystemDialogMemory memory;
        // The starting values differ from most expected results, so a skipped write is noticed.
        // For example, type 5 keeps the 7 in SfpFlowData3Form, while types 0 to 3 set it to 0.
        for (int d = 1; d <= 2; ++d) {
            memory.TemperatureMemory[d][0] = "21";
            memory.TemperatureMemory[d][10] = "18";
            memory.CoolOnMemory[d] = 1;
            ws.DiffrentInAirTempForm[0][d] = -1;
            ws.InvalueHyg[d][1] = 2;
            ws.SfpFlowData3Form[d] = 7;
        }
        // Both calls get day type 1, and the checks see only their joint result, so they do not
        // tell which call set a field.
        PresetSystemType(ws, memory, defaults, 1, c.type, programServices());
        ChooseSystemType(ws, memory, 1, c.type, programServices());
        EXPECT_EQ(ws.SystemValOption[1], c.type);
        EXPECT_EQ(ws.ReturnAirByDayType[1], c.returnAir);
        EXPECT_EQ(ws.ACForm[1], c.ac);
        EXPECT_EQ(ws.ACnightForm[1], c.acNight);
        EXPECT_EQ(ws.CoolRegenForm[1], c.coolRegen);
        EXPECT_EQ(ws.SfpFlowData1Form[1], c.sfpFlow1);
        EXPECT_EQ(ws.SfpFlowData3Form[1], c.sfpFlow3);
        EXPECT_EQ(ws.MaxTillatenTempForm[1][1], c.highest);
        EXPECT_EQ(memory.CoolOnMemory[1], c.coolOn);
        EXPECT_EQ(ws.ComponentEnergyByDayTypeForm[1][3][1], c.supplyFanCell);
        EXPECT_EQ(ws.DiffrentInAirTempForm[0][1], c.different);
        EXPECT_EQ(ws.InvalueHyg[1][1], c.hygiene);
        // For these types the lowest texts "21" and "18" are carried over: 21 becomes the highest
        // allowed by day and "18" the entry at index 11. The other types end with 999 as the
        // highest allowed by day.
        if (c.type >= 1 && c.type <= 3) {
            // The lowest allowed temperatures become highest allowed and set points, by the set point.
            EXPECT_EQ(memory.TemperatureMemory[1][11], "18");
            EXPECT_EQ(memory.TemperatureMemory[1][2], "21");
            // The text "18" arrives here as a number, so this also depends on the number format
            // installed in SetUp.
            EXPECT_EQ(ws.SetpointOnForm[1][2], 18);
            EXPECT_TRUE(memory.setpointControlled[1]);
        }
        // The holiday is untouched.
        EXPECT_EQ(ws.DiffrentInAirTempForm[0][2], -1);
        EXPECT_EQ(ws.InvalueHyg[2][1], 2);
        EXPECT_EQ(memory.CoolOnMemory[2], 1);
    }
}

} // namespace
