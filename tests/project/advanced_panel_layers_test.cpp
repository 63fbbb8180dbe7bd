// The advanced component panel and the fan-power dialog write the editor's copies; the editor's OK takes
// them into the system dialog's working set and the dialog's OK into the project. Each Cancel stops the
// change at its layer, and the holiday is never touched.
#include "hvac/advanced_component_panel.h"
#include "hvac/system_editor_accept.h"
#include "project/system_dialog_set.h"

#include "common/helper_services.h"
#include "project/project_model.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace qel;
using qeltest::ScriptedPrompt;

// The program's texts and number format with the test's own prompt.
qel::Services servicesWith(qel::Prompt &prompt) {
    const qel::Services program = qel::programServices();
    return {program.texts(), program.control(), prompt};
}

// ADD_FAILURE records the failure without leaving the function, so a value still has to be
// returned.
struct NoQuestions : SetpointOrderChooser {
    int choose(int, const std::array<int, 4> &) override {
        ADD_FAILURE() << "unexpected set-point question";
        return -1;
    }
};

// The project's starting values differ from what the test enters later (5, 7, 80 and curve kind
// 2), so each layer shows clearly whether the change has reached it.
constexpr float kLowLimit = -50, kShare = 10, kMotor = 90;
constexpr std::array<float, 3> kCurve{4, 25, 0};

class AdvancedPanelLayers : public ::testing::Test {
protected:
    // Runs before each test and is also called by hand for each case of the layer table. The
    // project object is not rebuilt there, so everything an OK can change and a later case relies
    // on has to be set again here.
    void SetUp() override {
        // Set before any panel or form is opened, because their texts, such as "0.6", are turned
        // into numbers with this format.
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        p.Qe_Totalyta = 1000;
        p.Qe_VOLYM = 2500;
        // Entry 1 is the weekday and entry 2 the holiday; both start with the same values, so a
        // later difference comes from the code under test.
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
            for (int k = 1; k <= 6; ++k)
                p.Qe_FlowExcData(d, k) = k == 1 || k == 4 ? "2" : "0";
            p.Qe_HygienFlow(d, 2) = 2;
            p.Lv_MinTillatenTemp(d, 1) = 20;
            p.Lv_MinTillatenTemp(d, 2) = 18;
            p.Lv_MaxTillatenTemp(d, 1) = 24;
            p.Lv_MaxTillatenTemp(d, 2) = 26;
            p.Lv_BörTemp(d, 1) = 24;
            p.Lv_BörTemp(d, 2) = 26;
            p.SetpointOn(d, 1) = -999;
            p.SetpointOn(d, 2) = -999;
            p.CoolOnValue[d] = 100;
            p.CalculatedAirFlow[d] = 1.5f;
            p.SfpFlowData1[d] = kLowLimit;
            p.ComponentEnergyByDayType(d, 1, 1) = kShare;
            p.ComponentEnergyByDayType(d, 3, 1) = kMotor;
            p.ComponentEnergyByDayType(d, 3, 3) = 1;
        }
        for (int i = 0; i < 3; ++i)
            p.CavCoilData[i] = kCurve[static_cast<std::size_t>(i)];
        p.Qe_Leaking = 0.1f;
        p.Qe_Leaking2 = 0.3f;
        p.DataChanged = 0;
    }

    ScopedProgramState state_;
    Project p;
    SystemFileCopies ws;
    SystemDialogMemory memory;
    SystemEditorCopies copies;
    int stamps = 0;
};

TEST_F(AdvancedPanelLayers, EachOkMovesTheChangeOneLayerUp) {
    struct Case {
        bool panelOk, editorOk, dialogOk;
        bool inCopy, inWorkingSet, inProject;
    };
    // All eight combinations. A layer has the change only if its own OK and those below it were
    // given: the copy needs the panel's, the working set also the editor's, and the project all
    // three.
    const Case cases[] = {
        {true, true, true, true, true, true},      {true, true, false, true, true, false},
        {true, false, true, true, false, false},   {true, false, false, true, false, false},
        {false, true, true, false, false, false},  {false, true, false, false, false, false},
        {false, false, true, false, false, false}, {false, false, false, false, false, false},
    };
    const int d = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "panel " << c.panelOk << ", editor " << c.editorOk << ", dialog " << c.dialogOk);
        // Undoes what the previous case wrote into the project. The working set, the memory and
        // the stamp count are cleared along with it, so no case sees another's change.
        SetUp();
        ws = {};
        memory = {};
        stamps = 0;
        LoadSystemWorkingSet(p, ws, memory, programServices());
        // Has to follow the load: the editor's copies are taken from the working set, which is
        // still empty before it.
        copies = CopyForEditor(ws, d);

        // The panel, opened on the editor's copy: a low limit of 5 °C, 7 % of the losses in the intake
        // duct and a supply motor of 80 %. The fan-power dialog stores another curve on the same OK.
        LossPanel panel;
        OpenAdvancedPanel(panel, copies.ComponentEnergyCav[d], copies.LowLimitCav[d], 1, "2", "16", "60",
                          programServices());
        EXPECT_EQ(panel.LowLimit, "-50");
        panel.LowLimit = "5";
        // Lees[0] is stored in entry [1][1] of the loss table and InFan_EngEff in entry [3][1],
        // which is where the checks below look.
        panel.Lees[0] = "7";
        panel.InFan_EngEff = "80";
        // Cancel is played by not calling the store function, so the edited panel is simply
        // dropped. The editor and the dialog below are handled the same way.
        if (c.panelOk) {
            std::string fantal;
            StoreAdvancedPanel(panel, copies.ComponentEnergyCav[d], copies.LowLimitCav[d], 1, fantal,
                               programServices());
            EXPECT_EQ(fantal, "2");
            // No dialog is opened for the curve; its OK is represented by writing the three
            // numbers straight into the editor's copy.
            copies.CavCoilDataEdit = {2, 0.5f, 0.3f};
        }
        if (c.editorOk) {
            // The form is filled from the working set and not edited, so the only differences the
            // editor can carry up are those in its copies.
            SystemEditorForm form = FormForEditor(ws, d, memory.TemperatureMemory[d][0]);
            SystemEditorContext context{d,
                                        1,
                                        p.Qe_Totalyta,
                                        p.Qe_VOLYM,
                                        1,
                                        p.Bl_DetaljFan[d].Set,
                                        p.Bl_DetaljFan[d].nr,
                                        p.Bl_DetaljFan[d].Text};
            ScriptedPrompt prompt;
            // Stops the test if the editor refuses, since the layer checks would then say nothing
            // about the OK.
            ASSERT_TRUE(AcceptSystemEditor(form, copies, ws, context, programServices(prompt)));
        }
        if (c.dialogOk) {
            NoQuestions chooser;
            ScriptedPrompt prompt;
            // The outcome is Written even when the editor was cancelled and nothing differs; only
            // the stamp count separates the two. The flow callback gives 1.5, the same figure
            // SetUp puts in CalculatedAirFlow, so it brings in no difference of its own.
            EXPECT_EQ(WriteBackSystemWorkingSet(
                          ws, memory, p, chooser, [](int, float) { return 1.5f; }, [&] { ++stamps; },
                          servicesWith(prompt)),
                      WriteBackOutcome::Written);
        }

        // The four values have to be all new or all old in a layer, so a step that carries only
        // some of them up fails here.
        const auto expect = [&](bool changed, float lowLimit, float share, float motor, float curveKind) {
            EXPECT_FLOAT_EQ(lowLimit, changed ? 5.0f : kLowLimit);
            EXPECT_FLOAT_EQ(share, changed ? 7.0f : kShare);
            EXPECT_FLOAT_EQ(motor, changed ? 80.0f : kMotor);
            EXPECT_FLOAT_EQ(curveKind, changed ? 2.0f : kCurve[0]);
        };
        {
            SCOPED_TRACE("the editor's copy");
            const auto &t = copies.ComponentEnergyCav[d];
            expect(c.inCopy, copies.LowLimitCav[d], t[1][1], t[3][1], copies.CavCoilDataEdit[0]);
        }
        {
            SCOPED_TRACE("the working set");
            const auto &t = ws.ComponentEnergyByDayTypeForm[d];
            expect(c.inWorkingSet, ws.SfpFlowData1Form[d], t[1][1], t[3][1], ws.CavCoilDataForm[0]);
        }
        {
            SCOPED_TRACE("the project");
            expect(c.inProject, p.SfpFlowData1[d], p.ComponentEnergyByDayType(d, 1, 1),
                   p.ComponentEnergyByDayType(d, 3, 1), p.CavCoilData[0]);
            EXPECT_EQ(stamps > 0, c.inProject) << "only a change renews the stamp";
        }
        // The holiday keeps its values in every layer.
        EXPECT_FLOAT_EQ(ws.SfpFlowData1Form[2], kLowLimit);
        // The fan curve is missing from the holiday checks because it has no day type index: there
        // is one curve for both.
        EXPECT_FLOAT_EQ(ws.ComponentEnergyByDayTypeForm[2][1][1], kShare);
        EXPECT_FLOAT_EQ(p.SfpFlowData1[2], kLowLimit);
        EXPECT_FLOAT_EQ(p.ComponentEnergyByDayType(2, 3, 1), kMotor);
    }
}

TEST_F(AdvancedPanelLayers, TheEditorsDetailAirChangesGoOverThePanelsCopy) {
    // A natural-draught system: the panel stores its fixed defaults into the copy, and the editor's OK
    // then writes the detail switch and air changes over that copy from its own boxes.
    for (int d = 1; d <= 2; ++d)
        p.Qe_Systemval[d] = 5;
    LoadSystemWorkingSet(p, ws, memory, programServices());
    copies = CopyForEditor(ws, 2);
    LossPanel panel;
    // The system value 5 is given here, at the store and in the context, matching Qe_Systemval;
    // the three have to agree for the steps to treat it as the same kind of system.
    OpenAdvancedPanel(panel, copies.ComponentEnergyCav[2], copies.LowLimitCav[2], 5, "2", "16", "0",
                      programServices());
    // Lees[3] goes to entry [2][1] of the loss table, so the 12 found there at the end shows that
    // the panel's values survive the editor's own writing.
    panel.Lees[3] = "12";
    std::string fantal;
    StoreAdvancedPanel(panel, copies.ComponentEnergyCav[2], copies.LowLimitCav[2], 5, fantal,
                       programServices());

    SystemEditorForm form = FormForEditor(ws, 2, memory.TemperatureMemory[2][0]);
    form.detailsVisible = true;
    // The boxes fill column 6 of the same table that the panel has just stored into; the last one,
    // 0.6, is read back from entry [6][6].
    form.detailAirChanges = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"};
    SystemEditorContext context{2, 5, p.Qe_Totalyta, p.Qe_VOLYM, 1, 0, 0, ""};
    ScriptedPrompt prompt;
    ASSERT_TRUE(AcceptSystemEditor(form, copies, ws, context, programServices(prompt)));
    const auto &t = ws.ComponentEnergyByDayTypeForm[2];
    // The panel opened with -50 and its text was not edited, so -99 can only come from the store
    // step for this kind of system.
    EXPECT_FLOAT_EQ(ws.SfpFlowData1Form[2], -99);
    EXPECT_FLOAT_EQ(t[2][1], 12);
    EXPECT_FLOAT_EQ(t[3][1], 90);
    EXPECT_FLOAT_EQ(t[5][6], 1) << "the detail switch";
    EXPECT_FLOAT_EQ(t[6][6], 0.6f);
    EXPECT_FLOAT_EQ(ws.ComponentEnergyByDayTypeForm[1][2][1], 0) << "the weekday is left alone";
}

} // namespace
