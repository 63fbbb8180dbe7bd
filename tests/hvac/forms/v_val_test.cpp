// The climate-control system dialog and its air-handling editor as windows: a change typed in the editor
// reaches the project only through both OKs, the calculation follows, and Cancel leaves the project.
#include "hvac/forms/v_val.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
#include "hvac/forms/hyg_flow_calc_form.h"
#include "platform/folders.h"
#include "platform/qt/form_controls.h"
#include "project/input_ranges.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"

#include "support/figures.h"
#include "support/helper_fakes.h"
#include "support/qt_calculated_program.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_number_boxes.h"
#include "support/qt_system_dialog_context.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

#include <limits>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace qel;
using A = qel::AirControl;
using S = qel::SystemControl;
using qeltest::ScriptedPrompt;

// Checks the way a value takes from the editor to the dialog's working set and from there to the
// project. SetUp fills the global project, open() builds a dialog whose calculation is replaced by
// a counter, and the tests click the real buttons and type into the real boxes. The editor's OK
// must change the working set, the dialog's OK the project, and a Cancel at either level must stop
// the value there. The sub-windows for schedules, airing, heat exchanger, night cooling and
// hygiene flow are followed in the same way.
class SystemDialogWindowTest : public ::testing::Test {
protected:
    // Several tests call this again for each row of their table, because an accepted OK of the row
    // before has changed the project. It puts back the project's fields but not the counters
    // stamps and runs, so a test that counts per row clears them itself.
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        Project &p = project();
        p.Qe_Totalyta = 1000;
        p.Qe_VOLYM = 2500;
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
            for (int k : {2, 3, 5, 6})
                p.Qe_FlowExcData(d, k) = "0";
            p.Qe_FlowExcData(d, 4) = "2";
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
        }
        p.Qe_Leaking = 0.1f;
        p.Qe_Leaking2 = 0.3f;
        // Cleared after the fields above are filled, so a value other than 0 later on comes from
        // what the windows did.
        p.DataChanged = 0;
    }

    // Builds the dialog without showing it; a test that depends on visibility calls show() itself.
    // The context's stamp and calculate are replaced by counters, so OK can be followed without a
    // real calculation. The state and the schedules belong to the fixture and outlive the dialog
    // returned.
    std::unique_ptr<V_VAL> open() {
        V_VAL::Context c = qeltest::systemDialogContext(schedules, prompt, showNoSystem);
        c.stamp = [this] { ++stamps; };
        // Counts first and then calls the hook, if a test has set one, to look at the project at
        // the very moment the calculation would start.
        c.calculate = [this] {
            ++runs;
            if (onRun)
                onRun();
        };
        return std::make_unique<V_VAL>(state, c);
    }

    // Replaces the whole text in one step. setText alone does not send textEdited, the signal Qt
    // keeps for the user's own typing, so it is sent by hand to make the window react as it does
    // to a key.
    static void type(plat::Form &w, const char *box, int index, const char *text) {
        auto *b = w.ctl<plat::TextBox>(box, index);
        b->setFocus();
        b->setText(text);
        emit b->textEdited(text);
    }

    ScopedProgramState scoped_;
    ScriptedPrompt prompt;
    ShemaGrupp schedules;
    std::int16_t showNoSystem = 0;
    V_VAL::State state;
    int stamps = 0;
    int runs = 0;
    std::function<void()> onRun; // what the calculation after OK does besides counting
};

TEST_F(SystemDialogWindowTest, AChangeInTheEditorReachesTheProjectThroughBothOks) {
    struct Case {
        const char *what;
        bool editorOk, dialogOk;
        float expected; // the weekday's lower supply-air temperature afterwards
        int runs;
    };
    // The dialog's OK runs the calculation also when the editor was cancelled and nothing has
    // changed: the third row expects 16 and still one run. Cancel in the dialog gives no run,
    // whatever the editor did.
    const Case cases[] = {
        {"both OK", true, true, 17, 1},
        {"editor OK, dialog Cancel", true, false, 16, 0},
        {"editor Cancel, dialog OK", false, true, 16, 1},
        {"both Cancel", false, false, 16, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // The first row leaves 17 in the project, and the next rows must start from 16 again.
        SetUp();
        runs = 0;
        auto w = open();
        w->show();
        w->ctl<plat::CommandButton>("WorkMode", 0)->click();
        V_CAV *editor = w->editorWindow();
        ASSERT_NE(editor, nullptr);
        // The dialog is locked while its editor is open, and is enabled again once the editor has
        // closed.
        EXPECT_FALSE(w->isEnabled());
        EXPECT_EQ(editor->ctl<plat::TextBox>("invalue", 1)->text().toStdString(), "16");
        type(*editor, "invalue", 1, "17");
        // The mirror box follows the lower supply-air temperature.
        EXPECT_EQ(editor->ctl<plat::TextBox>("invalue", 6)->text().toStdString(), "17");
        editor->ctl<plat::CommandButton>(k.editorOk ? "ok" : "Cancel")->click();
        // Lets the closing of the editor finish before the dialog is asked for its editor window.
        QApplication::processEvents();
        EXPECT_EQ(w->editorWindow(), nullptr);
        EXPECT_TRUE(w->isEnabled());
        // With the editor's OK the dialog's copy is already 17 while the project still holds 16.
        // This is the halfway state that the dialog's OK or Cancel then decides.
        EXPECT_EQ(w->dialog().ws.SupplyAirTempLowForm[1], k.editorOk ? 17.0f : 16.0f);
        EXPECT_EQ(project().Qe_SupplyAirTemp_low[1], 16.0f)
            << "nothing reaches the project before the dialog's OK";
        // The dialog's ok is element 0 of a control array, while Cancel stands alone and is looked
        // up with -1.
        w->ctl<plat::CommandButton>(k.dialogOk ? "ok" : "Cancel", k.dialogOk ? 0 : -1)->click();
        EXPECT_EQ(project().Qe_SupplyAirTemp_low[1], k.expected);
        EXPECT_EQ(project().Qe_SupplyAirTemp_low[2], 16.0f) << "the holiday is untouched";
        EXPECT_EQ(runs, k.runs);
    }
}

// Every setting the dialog keeps per day type, set in its working set as the editor and the sub-dialogs
// leave it, reaches the project on OK, and the calculation that follows sees it.
TEST_F(SystemDialogWindowTest, OkWritesEverySettingOfBothDayTypesIntoTheProject) {
    using WS = SystemFileCopies;
    // One setting seen from both ends: set writes it into the dialog's working set, get reads it
    // from a project. The project is a parameter, so the same reader serves the live project and
    // the copy taken when the calculation started.
    struct Field {
        std::string what;
        std::function<void(WS &, int d, float v)> set;
        std::function<double(const Project &, int d)> get;
    };
    // The names on the two sides often differ, for instance ReturnAirByDayType against
    // Qe_Verkningsgrad or MinFlowExc against Bl_TwoFlow, so the pairing in this table is what the
    // test holds fast. A new setting kept per day type needs a row here to be covered.
    std::vector<Field> fields = {
        {"NightOnlyLowFlow",
         [](WS &w, int d, float v) { w.NightOnlyLowFlowForm[d] = static_cast<std::int16_t>(v); },
         [](const Project &p, int d) { return p.Qe_NightOnlyLowFlow[d]; }},
        {"DiffrentInAirTemp 0",
         [](WS &w, int d, float v) { w.DiffrentInAirTempForm[0][d] = static_cast<std::int16_t>(v); },
         [](const Project &p, int d) { return p.Qe_DiffrentInAirTemp(0, d); }},
        {"DiffrentInAirTemp 1",
         [](WS &w, int d, float v) { w.DiffrentInAirTempForm[1][d] = static_cast<std::int16_t>(v); },
         [](const Project &p, int d) { return p.Qe_DiffrentInAirTemp(1, d); }},
        {"DiffrentInAirTempValue", [](WS &w, int d, float v) { w.DiffrentInAirTempValueForm[d] = v; },
         [](const Project &p, int d) { return p.Qe_DiffrentInAirTempValue[d]; }},
        {"AC", [](WS &w, int d, float v) { w.ACForm[d] = static_cast<std::int16_t>(v); },
         [](const Project &p, int d) { return p.Bl_AC[d]; }},
        {"ACnight", [](WS &w, int d, float v) { w.ACnightForm[d] = static_cast<std::int16_t>(v); },
         [](const Project &p, int d) { return p.Bl_ACnight[d]; }},
        {"DetaljFan set", [](WS &w, int d, float v) { w.DetaljFanSet[d] = static_cast<std::int16_t>(v); },
         [](const Project &p, int d) { return p.Bl_DetaljFan[d].Set; }},
        {"DetaljFan nr", [](WS &w, int d, float v) { w.DetaljFanNr[d] = static_cast<std::int16_t>(v); },
         [](const Project &p, int d) { return p.Bl_DetaljFan[d].nr; }},
        {"CoolLimitOn", [](WS &w, int d, float v) { w.CoolLimitOnForm[d] = static_cast<std::int16_t>(v); },
         [](const Project &p, int d) { return p.CoolLimitOn[d]; }},
        {"MaxCoolPercent", [](WS &w, int d, float v) { w.MaxCoolPercentForm[d] = v; },
         [](const Project &p, int d) { return p.MaxCoolPercent[d]; }},
        {"FreeCoolTemp", [](WS &w, int d, float v) { w.FreeCoolTempForm[d] = v; },
         [](const Project &p, int d) { return p.Qe_FreeCoolTemp[d]; }},
        {"BrytPunkt", [](WS &w, int d, float v) { w.BrytPunktForm[d] = static_cast<std::int16_t>(v); },
         [](const Project &p, int d) { return p.Pv_BrytPunkt[d]; }},
        {"CoolFactor", [](WS &w, int d, float v) { w.KylfaktorCav[d] = v; },
         [](const Project &p, int d) { return p.Qe_CoolFactor[d]; }},
        {"FreeCool", [](WS &w, int d, float v) { w.FreeCoolForm[d] = static_cast<std::int16_t>(v); },
         [](const Project &p, int d) { return p.Bl_FreeCool[d]; }},
        {"Verkningsgrad", [](WS &w, int d, float v) { w.ReturnAirByDayType[d] = v; },
         [](const Project &p, int d) { return p.Qe_Verkningsgrad[d]; }},
        {"HxEffData", [](WS &w, int d, float v) { w.AirSysFormSingle[d] = v; },
         [](const Project &p, int d) { return p.HxEffData[d]; }},
        {"AirSysArr1", [](WS &w, int d, float v) { w.AdvancedVVXLong[d] = v; },
         [](const Project &p, int d) { return p.AirSysArr1[d]; }},
        {"CoolSwitchDay",
         [](WS &w, int d, float v) { w.CoolSwitchDayForm[d] = static_cast<std::int16_t>(v); },
         [](const Project &p, int d) { return p.CoolSwitchDay[d]; }},
        {"SupplyAirTemp_low", [](WS &w, int d, float v) { w.SupplyAirTempLowForm[d] = v; },
         [](const Project &p, int d) { return p.Qe_SupplyAirTemp_low[d]; }},
        {"SupplyAirTemp_high", [](WS &w, int d, float v) { w.SupplyAirTempHighForm[d] = v; },
         [](const Project &p, int d) { return p.Qe_SupplyAirTemp_high[d]; }},
        {"TwoFlow", [](WS &w, int d, float v) { w.MinFlowExc[d] = static_cast<std::int16_t>(v); },
         [](const Project &p, int d) { return p.Bl_TwoFlow[d]; }},
        {"SupplyAirFlow_Max", [](WS &w, int d, float v) { w.SupplyAirFlowMaxForm[d] = v; },
         [](const Project &p, int d) { return p.Qe_SupplyAirFlow_Max[d]; }},
        {"Max_int_Belastning", [](WS &w, int d, float v) { w.MaxIntBelastningForm[d] = v; },
         [](const Project &p, int d) { return p.Qe_Max_int_Belastning[d]; }},
        {"UteTempMax_inblås", [](WS &w, int d, float v) { w.UteTempMaxInblåsForm[d] = v; },
         [](const Project &p, int d) { return p.Qe_UteTempMax_inblås[d]; }},
        {"UteTempMin_inblås", [](WS &w, int d, float v) { w.UteTempMinInblåsForm[d] = v; },
         [](const Project &p, int d) { return p.Qe_UteTempMin_inblås[d]; }},
        {"CoolRegen", [](WS &w, int d, float v) { w.CoolRegenForm[d] = static_cast<std::int16_t>(v); },
         [](const Project &p, int d) { return p.Qe_CoolRegen[d]; }},
        {"Fantal", [](WS &w, int d, float v) { w.FantalCav[d] = v; },
         [](const Project &p, int d) { return p.Qe_Fantal[d]; }},
        {"FreqContr", [](WS &w, int d, float v) { w.FreqContrCav[d] = static_cast<std::int16_t>(v); },
         [](const Project &p, int d) { return p.Qe_FreqContr[d]; }},
        {"NightFan", [](WS &w, int d, float v) { w.NightFanForm[d] = static_cast<std::int16_t>(v); },
         [](const Project &p, int d) { return p.Qe_NightFan[d]; }},
        {"ForcedNightCool", [](WS &w, int d, float v) { w.ForcedNightCoolForm[d] = v; },
         [](const Project &p, int d) { return p.Bl_ForcedNightCool[d]; }},
        {"ForcedNightCool_OFF", [](WS &w, int d, float v) { w.ForcedNightCoolOffForm[d] = v; },
         [](const Project &p, int d) { return p.Qe_ForcedNightCool_OFF[d]; }},
        {"HygienFlowSwitch", [](WS &w, int d, float v) { w.HygienExist[d] = static_cast<std::int16_t>(v); },
         [](const Project &p, int d) { return p.HygienFlowSwitch[d]; }},
        {"SFP_ZeroFlow", [](WS &w, int d, float v) { w.SfpZeroFlowForm[d] = v; },
         [](const Project &p, int d) { return p.Qe_SFP_ZeroFlow[d]; }},
        {"SFP_ExponentType", [](WS &w, int d, float v) { w.SfpExponentTypeForm[d] = v; },
         [](const Project &p, int d) { return p.Qe_SFP_ExponentType[d]; }},
        {"SFP_Exponent", [](WS &w, int d, float v) { w.SfpExponentForm[d] = v; },
         [](const Project &p, int d) { return p.Qe_SFP_Exponent[d]; }},
        {"AirSysPair2", [](WS &w, int d, float v) { w.AirSysPair2Form[d] = v; },
         [](const Project &p, int d) { return p.AirSysPair2[d]; }},
        {"Sfp_HygDay", [](WS &w, int d, float v) { w.SfpHygDayForm[d] = v; },
         [](const Project &p, int d) { return p.Qe_Sfp_HygDay[d]; }},
        {"SFP_HygNight", [](WS &w, int d, float v) { w.SfpHygNightForm[d] = v; },
         [](const Project &p, int d) { return p.Qe_SFP_HygNight[d]; }},
        {"SfpFlowData1", [](WS &w, int d, float v) { w.SfpFlowData1Form[d] = v; },
         [](const Project &p, int d) { return p.SfpFlowData1[d]; }},
        {"SfpFlowData2", [](WS &w, int d, float v) { w.SfpFlowData2Form[d] = v; },
         [](const Project &p, int d) { return p.SfpFlowData2[d]; }},
        {"SfpFlowData3", [](WS &w, int d, float v) { w.SfpFlowData3Form[d] = v; },
         [](const Project &p, int d) { return p.SfpFlowData3[d]; }},
    };
    // The indexed settings get one entry for each element. The lambdas capture the index by value,
    // because they are called long after the loop has ended.
    for (int i = 0; i <= 1; ++i) {
        const std::string n = std::to_string(i);
        fields.push_back({"MinFlow " + n, [i](WS &w, int d, float v) { w.MinFlowForm[d][i] = v; },
                          [i](const Project &p, int d) { return p.Qe_MinFlow(d, i); }});
        fields.push_back({"DFlowBreak " + n, [i](WS &w, int d, float v) { w.DFlowBreakForm[d][i] = v; },
                          [i](const Project &p, int d) { return p.Qe_DFlowBreak(d, i); }});
    }
    for (int i = 1; i <= 2; ++i)
        fields.push_back({"HygienFlow " + std::to_string(i),
                          [i](WS &w, int d, float v) { w.InvalueHyg[d][i] = v; },
                          [i](const Project &p, int d) { return p.Qe_HygienFlow(d, i); }});
    // These three arrays run from 0 to 12, while the flags and the heat-exchanger points below
    // start at 1. The bounds follow the elements that OK has to carry over.
    for (int k = 0; k <= 12; ++k) {
        const std::string n = std::to_string(k);
        fields.push_back({"AirSysPair1 " + n, [k](WS &w, int d, float v) { w.AirSysPair1Form[d][k] = v; },
                          [k](const Project &p, int d) { return p.AirSysPair1(d, k); }});
        fields.push_back({"SpecialValue " + n, [k](WS &w, int d, float v) { w.SpecialValueForm[d][k] = v; },
                          [k](const Project &p, int d) { return p.SpecialValue(d, k); }});
        fields.push_back(
            {"FlowExcSort " + n,
             [k](WS &w, int d, float v) { w.FlowExcSwitch[d][k] = static_cast<std::int16_t>(v); },
             [k](const Project &p, int d) { return p.Qe_FlowExcSort(d, k); }});
    }
    for (int k = 1; k <= 4; ++k)
        fields.push_back(
            {"SpecialFlag " + std::to_string(k),
             [k](WS &w, int d, float v) { w.SpecialFlagForm[d][k] = static_cast<std::int16_t>(v); },
             [k](const Project &p, int d) { return p.SpecialFlag(d, k); }});
    // The heat exchanger has one flag and two values for each of its ten points, which makes
    // thirty entries. The working set and the project use the same order of indices: day type,
    // value, point.
    for (int k = 1; k <= 10; ++k) {
        const std::string n = std::to_string(k);
        fields.push_back({"HeatExchAdvancedUse " + n,
                          [k](WS &w, int d, float v) { w.AdvancedVVXValue[d][k] = v; },
                          [k](const Project &p, int d) { return p.HeatExchAdvancedUse(d, k); }});
        for (int j = 1; j <= 2; ++j)
            fields.push_back({"HeatExchAdvancedValue " + std::to_string(j) + " " + n,
                              [j, k](WS &w, int d, float v) { w.AirSysFormLong2[d][j][k] = v; },
                              [j, k](const Project &p, int d) { return p.HeatExchAdvancedValue(d, j, k); }});
    }
    // Adds 6 x 7 = 42 entries. The name joins both indices, so "ComponentEnergyByDayType 23" in a
    // failure means row 2, column 3.
    for (int i = 1; i <= 6; ++i)
        for (int j = 0; j <= 6; ++j)
            fields.push_back(
                {"ComponentEnergyByDayType " + std::to_string(i) + std::to_string(j),
                 [i, j](WS &w, int d, float v) { w.ComponentEnergyByDayTypeForm[d][i][j] = v; },
                 [i, j](const Project &p, int d) { return p.ComponentEnergyByDayType(d, i, j); }});

    // The calculation after OK gets the project as OK left it.
    std::unique_ptr<Project> seenByRun;
    // Copies the whole project when the calculation is called. A setting written after that call
    // would be right in the project at the end but wrong in this copy, and the test would show it.
    onRun = [&seenByRun] { seenByRun = std::make_unique<Project>(project()); };
    auto w = open();
    w->show();
    // A whole number of its own for each field and day type, clear of every value the project holds.
    auto valueOf = [](std::size_t i, int d) { return static_cast<float>(200 + 2 * i + d); };
    // The first entry gets 201 for the weekday and 202 for the holiday, the second 203 and 204,
    // and so on. As no number is used twice, a value that ends up in a neighbouring field or in
    // the other day type is noticed. The numbers are small enough to be exact both as float and as
    // 16-bit integer.
    for (std::size_t i = 0; i < fields.size(); ++i)
        for (int d = 1; d <= 2; ++d)
            fields[i].set(w->dialog().ws, d, valueOf(i, d));
    // These are kept as text and therefore stand outside the table. Day type 1 gets "1.0" to
    // "1.12"; "1.1" and "1.10" are equal as numbers but differ as text, so the comparison has to
    // be made on strings.
    for (int d = 1; d <= 2; ++d)
        for (int k = 0; k <= 12; ++k)
            w->dialog().ws.FlowExcText[d][k] = std::to_string(d) + "." + std::to_string(k);
    // One value each for the whole system: the fan-power curve and whether the fan value was formed from
    // separate day and night powers.
    w->dialog().ws.CavCoilDataForm = {4, 7.5f, 0.25f};
    w->dialog().ws.SfpModeForm = 1;
    // The dialog's own boxes, for the weekday shown.
    type(*w, "tvarde", 0, "19.5");
    // Box 0 is the lowest temperature by day and box 10 the one at night. They end up in
    // Lv_MinTillatenTemp(1, 1) and (1, 2), where the first index is the weekday on show.
    type(*w, "tvarde", 10, "17.5");
    type(*w, "komcool", 0, "55");
    w->ctl<plat::CommandButton>("ok", 0)->click();
    // Without a call of the calculation there is no copy, and the checks below would read through
    // a null pointer.
    ASSERT_NE(seenByRun, nullptr);
    for (std::size_t i = 0; i < fields.size(); ++i)
        for (int d = 1; d <= 2; ++d) {
            // Both are compared: the live project shows that the value is still there after the
            // run, the copy that it was there before it.
            EXPECT_EQ(fields[i].get(project(), d), valueOf(i, d)) << fields[i].what << " day type " << d;
            EXPECT_EQ(fields[i].get(*seenByRun, d), valueOf(i, d)) << fields[i].what << " day type " << d;
        }
    for (int d = 1; d <= 2; ++d)
        for (int k = 0; k <= 12; ++k)
            EXPECT_EQ(seenByRun->Qe_FlowExcData(d, k), std::to_string(d) + "." + std::to_string(k));
    EXPECT_EQ(seenByRun->CavCoilData(0), 4);
    EXPECT_EQ(seenByRun->CavCoilData(1), 7.5f);
    EXPECT_EQ(seenByRun->CavCoilData(2), 0.25f);
    EXPECT_EQ(seenByRun->SfpMode, 1);
    EXPECT_EQ(seenByRun->Lv_MinTillatenTemp(1, 1), 19.5f);
    EXPECT_EQ(seenByRun->Lv_MinTillatenTemp(1, 2), 17.5f);
    EXPECT_EQ(seenByRun->CoolOnValue[1], 55);
}

// The ventilation's part of the cooling power: 2 l/s m² of supply air at 16 °C warmed to the highest
// allowed 24 °C carries 2 x 8 x 1.2156 = 19.45 W/m², shown in tenths rounded up.
TEST_F(SystemDialogWindowTest, VentilationPartOfTheCoolingPowerIsFlowTimesRiseTimesTheAirsHeat) {
    auto w = open();
    w->show();
    // To the nearest tenth 19.4496 would be 19.4, so the expected 19.5 also holds fast that the
    // figure is rounded up. The helper writes it with the decimal sign of the machine.
    EXPECT_EQ(w->ctl<plat::Label>("ventcool")->text().toStdString(), qeltest::inMachineSign("19.5"));
}

// With no highest allowed temperature (999) the air is warmed to no limit: the line shows no figure, not
// (999 - 16) x 2 x 1.2156 = 2390 W/m².
TEST_F(SystemDialogWindowTest, WithNoHighestTemperatureTheVentilationPartShowsNoFigure) {
    // Day and night are both freed, and before the dialog is opened, so that its first display
    // already meets the missing limit.
    project().Lv_MaxTillatenTemp(1, 1) = 999;
    project().Lv_MaxTillatenTemp(1, 2) = 999;
    auto w = open();
    // Needed for the check to mean anything: a label in a window that has not been shown is never
    // visible.
    w->show();
    EXPECT_FALSE(w->ctl<plat::Label>("ventcool")->isVisible());
}

// The lowest and highest temperature boxes take what the run takes for the room limits they become: a
// lowest of -1 °C closed the dialog and left every later run refused.
TEST_F(SystemDialogWindowTest, EachTemperatureBoxTakesWhatTheRunTakesForItsField) {
    auto w = open();
    w->show();
    struct Box {
        int index;
        const char *field;
    };
    // The last digit of the index tells lowest (0) from highest (1), and ten more means the night.
    // Box 11 is thus the highest temperature at night, Lv_MaxTillatenTemp(1, 2).
    const Box boxes[] = {{0, "Lv_MinTillatenTemp(1, 1)"},
                         {10, "Lv_MinTillatenTemp(1, 2)"},
                         {1, "Lv_MaxTillatenTemp(1, 1)"},
                         {11, "Lv_MaxTillatenTemp(1, 2)"}};
    for (const Box &b : boxes) {
        auto *box = w->ctl<plat::TextBox>("tvarde", b.index);
        const QString was = box->text();
        // The values lie at and just outside 0, 50 and 100. What is right for each is not written
        // down here but asked of the run's own check, so box and run are compared with each other
        // and not with a third list.
        for (const int v : {-1, 0, 20, 50, 51, 100, 101}) {
            // The run's own check on the project with the value in that field.
            Project p = project();
            // The conditional picks a field and the value is assigned to it. With b.index 10 the
            // part is 2 and 10 % 10 is 0, so the lowest temperature at night is set; the other
            // fields of the copy stay as they are.
            const int part = b.index < 10 ? 1 : 2;
            (b.index % 10 == 0 ? p.Lv_MinTillatenTemp(1, part) : p.Lv_MaxTillatenTemp(1, part)) =
                static_cast<float>(v);
            bool refused = false;
            // The check goes over the whole project and may name other fields too. A problem
            // counts here when its label is the field of the box being tried.
            for (const InputValueProblem &problem : InputsOutOfRange({p}))
                refused = refused || problem.label == b.field;
            type(*w, "tvarde", b.index, std::to_string(v).c_str());
            EXPECT_EQ(NumericBoxes::isMarked(box), refused) << b.field << " = " << v;
        }
        // Puts the first text back before the next box is walked, so that one box at a time holds
        // a value under trial.
        box->setText(was);
    }
}

// Type 0 on the weekday stands for no system. The button can be clicked without the dialog being
// shown, and afterwards there must be no editor window.
TEST_F(SystemDialogWindowTest, NoSystemOpensNoEditor) {
    project().Qe_Systemval[1] = 0;
    prompt.okBoxesAnswerThemselves();
    auto w = open();
    w->ctl<plat::CommandButton>("WorkMode", 0)->click();
    EXPECT_EQ(w->editorWindow(), nullptr);
}

TEST_F(SystemDialogWindowTest, TheFanScheduleEditorWorksOnTheEditorsCopy) {
    auto w = open();
    w->show();
    w->ctl<plat::CommandButton>("WorkMode", 0)->click();
    QPointer<V_CAV> editor = w->editorWindow();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->ctl<plat::PictureBox>("Shedule")->isVisibleTo(editor));
    editor->ctl<plat::TextBox>("EditSh")->setText("Ändra"); // as the language file gives it
    editor->ctl<plat::CommandButton>("tid")->click();
    // The schedule editor is a window of its own, so it is looked for among the program's
    // top-level windows by class and by being visible.
    PowerSche *scheduleEditor = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<PowerSche *>(top); f && f->isVisible())
            scheduleEditor = f;
    ASSERT_NE(scheduleEditor, nullptr);
    scheduleEditor->ctl<plat::CommandButton>("ok")->click();
    QApplication::processEvents();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->ctl<plat::PictureBox>("Shedule")->isVisibleTo(editor)) << "the new schedule is shown";
    EXPECT_EQ(editor->ctl<plat::TextBox>("EditSh")->text().toStdString(), "Ändra")
        << "its buttons keep their captions";
    // Three groups of schedules are in play: the editor's own, the one in the dialog's working set
    // and the program's. A new schedule moves one step with each OK, and each step is checked
    // together with the group after it, which must still be without it.
    EXPECT_GT(editor->editor().editGroup().ExistShema(1, 0, 1, 1), 0);
    EXPECT_EQ(w->dialog().ws.SystemShemaGrupp.ExistShema(1, 0, 1, 1), 0) << "the dialog's group waits for OK";

    // Cancel drops it; OK hands it to the dialog, and the dialog's OK to the program's group.
    editor->ctl<plat::CommandButton>("ok")->click();
    QApplication::processEvents();
    EXPECT_GT(w->dialog().ws.SystemShemaGrupp.ExistShema(1, 0, 1, 1), 0);
    EXPECT_EQ(schedules.ExistShema(1, 0, 1, 1), 0);
    w->ctl<plat::CommandButton>("ok", 0)->click();
    EXPECT_GT(schedules.ExistShema(1, 0, 1, 1), 0);
    EXPECT_GT(stamps, 0);
}

TEST_F(SystemDialogWindowTest, ALoadedSystemFileReachesTheProjectOnlyThroughOk) {
    qeltest::TempDir folder;
    const std::filesystem::path file = folder.path() / "kyla.qes";
    {
        // The file is written by a first dialog whose working set is changed directly. Its Cancel
        // leaves the project at 60 and type 1, so the 75 and type 3 seen later can come from
        // nowhere but the file.
        auto w = open();
        w->dialog().ws.ReturnAirByDayType[1] = 75;
        w->dialog().ws.ReturnAirByDayType[2] = 75;
        w->dialog().ws.SystemValOption[1] = 3;
        ASSERT_EQ(w->saveSystemFile(file), "");
        w->ctl<plat::CommandButton>("Cancel")->click();
    }
    // Cancel is tried first, as it leaves the project unchanged. The second round therefore starts
    // from the same 60 without another SetUp.
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        prompt.okBoxesAnswerThemselves();
        auto w = open();
        // An empty string means that the file was loaded; otherwise the function returns a text.
        ASSERT_EQ(w->loadSystemFile(file), "");
        EXPECT_EQ(w->ctl<plat::OptionButton>("SYSTEMVAL", 3)->Value(), true) << "the loaded type is shown";
        EXPECT_EQ(project().Qe_Verkningsgrad[1], 60.0f);
        // A damaged file is refused and leaves what was loaded.
        const std::filesystem::path damaged = folder.path() / "trasig.qes";
        {
            // The inner block ends the stream's life, so the two bytes are on disk before the file
            // is loaded.
            std::ofstream out(damaged, std::ios::binary);
            out << "xx";
        }
        EXPECT_NE(w->loadSystemFile(damaged), "");
        // The refused file must not have touched the working set: the 75 from the good file is
        // still there for OK to write.
        EXPECT_EQ(w->dialog().ws.ReturnAirByDayType[1], 75.0f);
        w->ctl<plat::CommandButton>(accept ? "ok" : "Cancel", accept ? 0 : -1)->click();
        EXPECT_EQ(project().Qe_Verkningsgrad[1], accept ? 75.0f : 60.0f);
        EXPECT_EQ(project().Qe_Systemval[1], accept ? 3 : 1);
    }
}

// The dialog, its editor and the window-airing settings stand centred on the main window, as their openers
// show them; the dialog again when the user comes back to it after moving it.
TEST_F(SystemDialogWindowTest, TheDialogAndItsWindowsStandCentredOnTheMainWindow) {
    plat::Form main{"Grunden"};
    // The main window fills the screen, as the program fits it there; its windows open over it.
    main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    // The windows find the main window through this global pointer. It points to a local object
    // here, which is why it is set back to null at the end of the test.
    formGlobals().Grunden = &main;
    // The Manhattan length adds the offsets across and down. Two pixels off each way make 4 and
    // pass, three and two make 5 and fail.
    const auto centred = [&](const QWidget &f) {
        const QPoint mainCentre(main.frameGeometry().width() / 2, main.frameGeometry().height() / 2);
        // Whole pixels of the frame and of the twips each way.
        return (f.frameGeometry().center() - mainCentre).manhattanLength() <= 4;
    };
    // Finds a visible form by its name, whichever class it has, and gives null when there is none.
    const auto visibleForm = [](const char *name) -> plat::Form * {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<plat::Form *>(top); f && f->isVisible() && f->Name() == name)
                return f;
        return nullptr;
    };
    struct Case {
        const char *form;
        const char *button; // on the dialog; none for the dialog itself
        int index;
        QSize size; // the client area its Designer form gives it, where it has a given size
    };
    // An empty pair of braces makes a QSize that is not valid, so the size of the air-handling
    // editor is not compared; the dialog and the airing window have given sizes.
    const Case cases[] = {
        {"V_VAL", nullptr, -1, {923, 413}},
        {"V_CAV", "WorkMode", 0, {}},
        {"FönsteröppningarForm", "extrem_knapp", -1, {575, 413}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        SetUp();
        auto w = open();
        w->show();
        QApplication::processEvents();
        if (c.button)
            w->ctl<plat::CommandButton>(c.button, c.index)->click();
        QApplication::processEvents();
        plat::Form *f = visibleForm(c.form);
        ASSERT_NE(f, nullptr);
        if (c.size.isValid()) {
            EXPECT_EQ(f->size(), c.size);
        }
        EXPECT_TRUE(centred(*f)) << f->x() << "," << f->y() << " " << f->width() << " x " << f->height();
        // Coming back is played through for the dialog itself: the main window is made active, the
        // dialog is moved into the corner, and making it active again must centre it once more.
        if (!c.button) {
            QApplication::setActiveWindow(&main);
            QApplication::processEvents();
            f->move(5, 5);
            QApplication::setActiveWindow(f);
            QApplication::processEvents();
            EXPECT_TRUE(centred(*f)) << "after the user comes back";
        }
        // Closes what the dialog opened but spares the dialog and the main window, which this test
        // owns. The posted deletions are then run while the dialog still exists.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != w.get() && top != &main && top->isVisible())
                top->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    formGlobals().Grunden = nullptr;
}

TEST_F(SystemDialogWindowTest, ASystemFileWithAValueThatIsNoNumberLoadsAndNamesIt) {
    qeltest::TempDir folder;
    const std::filesystem::path file = folder.path() / "kyla.qes";
    {
        auto w = open();
        w->dialog().ws.CavLeaking = std::numeric_limits<float>::quiet_NaN(); // the writer saves it
        ASSERT_EQ(w->saveSystemFile(file), "");
        w->ctl<plat::CommandButton>("Cancel")->click();
    }
    prompt.okBoxesAnswerThemselves();
    auto w = open();
    // The value a fresh dialog holds before loading. Since NaN is not equal to anything, itself
    // included, the comparison after loading would also fail if the NaN from the file had been
    // taken over.
    const float held = w->dialog().ws.CavLeaking;
    // The prompt keeps earlier messages too, so the search begins with the first one asked after
    // this point.
    const size_t before = prompt.asked().size();
    // A value that is no number does not make the load fail: the result is empty as for a sound
    // file, the field keeps its value and a message names it.
    ASSERT_EQ(w->loadSystemFile(file), "");
    EXPECT_EQ(w->dialog().ws.CavLeaking, held);
    std::string named;
    for (size_t i = before; i < prompt.asked().size(); ++i)
        if (prompt.asked()[i].text.find("\nCavLeaking = NaN") != std::string::npos)
            named = prompt.asked()[i].text;
    EXPECT_FALSE(named.empty()) << "one message names the field";
    w->ctl<plat::CommandButton>("Cancel")->click();
}

TEST_F(SystemDialogWindowTest, WindowAiringEditsTheDialogsCopy) {
    auto w = open();
    w->show();
    w->ctl<plat::CommandButton>("extrem_knapp")->click();
    EXPECT_FALSE(w->isEnabled());
    // A QPointer, because the test goes on to check that the airing window is deleted after its
    // OK; a plain pointer could not tell.
    QPointer<plat::Form> airing;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<plat::Form *>(top);
            f && f->isVisible() && f->Name() == "FönsteröppningarForm")
            airing = f;
    ASSERT_NE(airing, nullptr);
    airing->ctl<plat::TextBox>("TempHigh")->setText("26");
    airing->ctl<plat::TextBox>("TempLow")->setText("20");
    airing->ctl<plat::TextBox>("föd", 0)->setText("0.2");
    airing->ctl<plat::CommandButton>("ok")->click();
    // The window is deleted through a posted event, which has to be sent before the pointer can be
    // seen to be null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(!airing);
    EXPECT_TRUE(w->isEnabled());
    // The 0.2 typed in the first opening box has reached the dialog's copy while the project is
    // still at 0. The dialog's OK below then carries it over.
    EXPECT_EQ(w->dialog().windowAiring.WinOpening1, 0.2f);
    EXPECT_EQ(project().WinOpening1, 0.0f) << "the project waits for the dialog's OK";
    EXPECT_EQ(w->dialog().c(S::extrem_knapp).backColour, 0x80C0FFu)
        << "the button tells that airing is in use";
    w->ctl<plat::CommandButton>("ok", 0)->click();
    EXPECT_EQ(project().WinOpening1, 0.2f);
}

// How many pixels of the picture have the colour (&HBBGGRR).
int pixelsOf(const QImage &image, std::uint32_t bgr) {
    // The lowest byte is red and the third blue, the reverse of Qt's order. 0x0000FF thus becomes
    // qRgb(255, 0, 0), pure red, and 0xFF0000 pure blue. Opacity is masked out on both sides of
    // the comparison, and shades produced by smoothing are not counted.
    const QRgb want = qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                           static_cast<int>((bgr >> 16) & 0xFF));
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF);
    return n;
}

void keepShot(QWidget &w, const char *name) {
    qeltest::keepPicture(w, name);
}

TEST_F(SystemDialogWindowTest, TheEditorDrawsItsDiagramsAndRedrawsThemOnAChange) {
    auto w = open();
    w->show();
    w->ctl<plat::CommandButton>("WorkMode", 0)->click();
    QPointer<V_CAV> editor = w->editorWindow();
    ASSERT_NE(editor, nullptr);
    editor->show();
    auto *flows = editor->ctl<plat::PictureBox>("FanPic");
    // Kept as a value: drawing on the picture box afterwards does not change this copy, so it can
    // be measured as the diagram stood at opening.
    const QImage opened = flows->image();
    ASSERT_FALSE(opened.isNull()) << "the air-flow diagram is drawn when the editor opens";
    EXPECT_GT(pixelsOf(opened, 0), 0) << "its curve and axes";
    EXPECT_EQ(pixelsOf(opened, 0xFF0000), 0) << "no blue line without night cooling";
    keepShot(*editor, "v_cav_flows.png");

    // With active night cooling the next redraw shows the night at full flow in red and the hygiene
    // level in blue.
    auto *nightCooling = editor->ctl<plat::CheckBox>("ANK");
    ASSERT_TRUE(nightCooling->isVisible());
    nightCooling->click();
    // Typing the night's hygiene flow is the change that has the diagram drawn again, now with
    // night cooling ticked.
    type(*editor, "HygNightExc", 0, "0.5");
    EXPECT_GT(pixelsOf(flows->image(), 0xFF0000), 0);
    EXPECT_GT(pixelsOf(flows->image(), 0x0000FF), 0);

    // The pointer over a supply-air temperature shows the supply-air picture with its red levels.
    auto *supplyAir = editor->ctl<plat::PictureBox>("pic");
    EXPECT_FALSE(supplyAir->isVisible());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(editor->ctl<plat::TextBox>("invalue", 1), &enter);
    EXPECT_TRUE(supplyAir->isVisible());
    // childAt gives the topmost child at that point, so this tells that the picture lies in front
    // and is not hidden behind the diagram sharing the place.
    EXPECT_EQ(editor->childAt(supplyAir->geometry().center()), supplyAir) << "over the air-flow diagram";
    const QImage levels = supplyAir->image();
    ASSERT_FALSE(levels.isNull());
    EXPECT_GT(pixelsOf(levels, 0x0000FF), 0);
    keepShot(*editor, "v_cav_supply_air.png");
    // Equal upper and lower temperatures leave one level: the picture changes with the text.
    type(*editor, "invalue", 3, "16");
    EXPECT_NE(supplyAir->image(), levels);
    EXPECT_EQ(editor->editor().supplyAirDiagram().text(SupplyAirLabel::Tn3), "16 [°C]");
}

// Finds an open window by class and object name. A window that was closed but not yet deleted is
// hidden and does not count; the result is null when none fits.
template <class W> W *openWindow(const char *name) {
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *w = qobject_cast<W *>(top); w && w->isVisible() && top->objectName() == name)
            return w;
    return nullptr;
}

// The value 65 passes through three places: the heat-exchanger dialog, the editor's copies and the
// dialog's working set. The sub-dialog's OK takes it as far as the editor, where Cancel must still
// be able to drop both the exchanger's table and the efficiency.
TEST_F(SystemDialogWindowTest, TheHeatExchangerDialogWritesTheEditorsCopiesAndTheEditorsCancelUndoesIt) {
    for (const bool editorOk : {false, true}) {
        SCOPED_TRACE(editorOk ? "editor OK" : "editor Cancel");
        SetUp();
        auto w = open();
        w->show();
        w->ctl<plat::CommandButton>("WorkMode", 0)->click();
        QPointer<V_CAV> editor = w->editorWindow();
        ASSERT_NE(editor, nullptr);
        editor->ctl<plat::CheckBox>("AdvancedVVX")->click();
        editor->ctl<plat::CommandButton>("AdvancedVVX_Set")->click();
        auto *hx = openWindow<plat::Form>("HeatExchangerAdvanced");
        ASSERT_NE(hx, nullptr);
        // The box starts from the 60 that SetUp gave the project, passed on through the dialog and
        // the editor.
        EXPECT_EQ(hx->ctl<plat::TextBox>("VGRAD", 7)->text(), QStringLiteral("60"))
            << "the editor's efficiency";
        hx->ctl<plat::TextBox>("VGRAD", 7)->setText("65");
        hx->ctl<plat::CommandButton>("ok")->click();
        QApplication::processEvents();
        EXPECT_EQ(editor->ctl<plat::TextBox>("invalue", 5)->text(), QStringLiteral("65"));
        // The efficiency box of the editor already shows 65, but the table in the working set is
        // still at 0.
        EXPECT_EQ(w->dialog().ws.AirSysFormLong2[1][1][2], 0.0f) << "the working set waits for the editor";
        editor->ctl<plat::CommandButton>(editorOk ? "ok" : "Cancel")->click();
        QApplication::processEvents();
        // Table and efficiency go together: with OK both are 65, with Cancel the table is 0 and
        // the efficiency 60 as before.
        EXPECT_EQ(w->dialog().ws.AirSysFormLong2[1][1][2], editorOk ? 65.0f : 0.0f);
        EXPECT_EQ(w->dialog().ws.ReturnAirByDayType[1], editorOk ? 65.0f : 60.0f);
    }
}

TEST_F(SystemDialogWindowTest, TheNightCoolingParametersAreTheProjectsAndDisableTheEditorWhileOpen) {
    auto w = open();
    w->show();
    w->ctl<plat::CommandButton>("WorkMode", 0)->click();
    QPointer<V_CAV> editor = w->editorWindow();
    ASSERT_NE(editor, nullptr);
    editor->show();
    auto *button = editor->ctl<plat::CommandButton>("AktivNattkylaParameter");
    EXPECT_FALSE(button->isVisible()) << "offered only with active night cooling";
    editor->ctl<plat::CheckBox>("ANK")->click();
    ASSERT_TRUE(button->isVisible());
    // A project's parameters as a new one has them, with an own lowest supply-air temperature.
    Project &p = project();
    // Set while the dialog and the editor are already open. The parameter window must read them
    // from the project when its button is clicked, for the 18 below to appear.
    p.NightCoolStartMode = 3;
    p.NightCoolIndoorMinAuto = p.NightCoolMaxInAirAuto = 1;
    p.NightCoolIndoorMinTemp = p.NightCoolMaxInAirTemp = -999;
    p.NightCoolMinTempUte = 10;
    p.NightCoolMaxTempUte = 30;
    p.NightCoolMinInAirAuto = 0;
    p.NightCoolMinInAirTemp = 18;
    button->click();
    auto *night = openWindow<plat::Form>("AktivnattkylaForm");
    ASSERT_NE(night, nullptr);
    EXPECT_FALSE(editor->isEnabled());
    // The automatic choice is off for this one limit, and the box shows the project's own 18.
    EXPECT_EQ(night->ctl<plat::TextBox>("MinInAirTemp")->text(), QStringLiteral("18"));
    night->ctl<plat::TextBox>("MaxTempUte")->setText("27");
    night->ctl<plat::CommandButton>("ok")->click();
    QApplication::processEvents();
    EXPECT_TRUE(editor->isEnabled());
    // Unlike the editor's values, these are written straight into the project by the window's own
    // OK, while the editor and the dialog are both still open. Cancelling those two is therefore
    // no way back for them.
    EXPECT_EQ(project().NightCoolMaxTempUte, 27.0f);
    // A parameter nobody touched must come through the window unchanged.
    EXPECT_EQ(project().NightCoolMinInAirTemp, 18.0f);
    EXPECT_NE(project().DataChanged, 0) << "a changed parameter marks the project changed";
}

TEST_F(SystemDialogWindowTest, TheHygieneFlowCalculatorWritesOnlyIntoAnOpenEditor) {
    Project &p = project();
    // One room type is enough: the loads below are given for room type 1 and for the weekday,
    // while the holiday gets none.
    p.Ll_Max_rumstyper = 1;
    for (int d = 1; d <= 2; ++d)
        for (int j = 1; j <= 2; ++j)
            for (int k = 1; k <= 2; ++k) {
                p.Lv_SamEne(d, 2, j, k, 1) = 1;
                // 20 persons by day and 10 at night on 1000 m², 10 l/s each.
                p.Lv_Load(d, 5, j, k, 1) = d == 1 ? (j == 1 ? 20.0f : 10.0f) : 0.0f;
            }
    auto w = open();
    w->show();
    w->ctl<plat::CommandButton>("WorkMode", 0)->click();
    QPointer<V_CAV> editor = w->editorWindow();
    ASSERT_NE(editor, nullptr);
    editor->ctl<plat::CommandButton>("CalcHygFlow")->click();
    QPointer<HygFlowCalcForm> calculator = openWindow<HygFlowCalcForm>("HygFlowCalcForm");
    ASSERT_NE(calculator, nullptr);
    // Calls the button's handler directly. It has to find the open editor and write its result
    // there.
    calculator->Command1_Click();
    // 10 persons at night x 10 l/s spread over 1000 m² give 0.10 l/s per m².
    EXPECT_EQ(editor->ctl<plat::TextBox>("HygNightExc", 0)->text(), qeltest::qInMachineSign("0.10"));
    // The figure must be in the editor's state and not just on the screen.
    EXPECT_EQ(editor->editor().c(A::invalueHygNight, 0).text, qeltest::inMachineSign("0.10"));
    editor->ctl<plat::CommandButton>("Cancel")->click();
    QApplication::processEvents();
    ASSERT_EQ(w->editorWindow(), nullptr);
    // Remembered after the editor's Cancel, so that the comparison concerns the second press of
    // the calculator and nothing before it.
    const float before = w->dialog().ws.InvalueHyg[1][2];
    // Looked up anew, since the calculator may have gone together with the editor. If it is still
    // open, its button is pressed without an editor to write to.
    calculator = openWindow<HygFlowCalcForm>("HygFlowCalcForm");
    if (calculator)
        calculator->Command1_Click(); // no editor is open: nothing is written
    EXPECT_EQ(w->dialog().ws.InvalueHyg[1][2], before);
    EXPECT_EQ(project().Qe_HygienFlow(1, 2), 2.0f);
}

// Every temperature and power box walked with letters, an empty box, -1, 1e30 and its bounds: red exactly
// when it holds no number of its quantity, and OK writes nothing and runs nothing while one is.
TEST_F(SystemDialogWindowTest, EveryBoxIsCheckedAndOkWaitsForNumbers) {
    qel::state().prompt = &prompt;
    prompt.okBoxesAnswerThemselves();
    project().CoolOnValue[1] = 100;
    auto w = open();
    w->show();
    QApplication::processEvents();
    for (const std::string &line : qeltest::undeclaredBoxes(*w))
        ADD_FAILURE() << line;
    for (const std::string &line : qeltest::wrongMarks(*w))
        ADD_FAILURE() << line;
    // What a refused OK must leave alone: no run, no mark of change in the project, and the limits
    // and cooling power as they were before the dialog was opened.
    const auto same = [&] {
        const Project &p = project();
        return runs == 0 && p.DataChanged == 0 && p.Lv_MinTillatenTemp(1, 1) == 20 &&
               p.Lv_MaxTillatenTemp(1, 1) == 24 && p.Lv_MaxTillatenTemp(1, 2) == 26 &&
               p.CoolOnValue[1] == 100;
    };
    for (const std::string &line : qeltest::okRefusesBadBoxes(*w, "ok", same, 0))
        ADD_FAILURE() << line;
    EXPECT_FALSE(prompt.asked().empty());
}

// Letters in the highest allowed day temperature used to be stored as 0 °C, and the calculation ran on it.
TEST_F(SystemDialogWindowTest, LettersInATemperatureAreRefusedAndTheDayTypeIsNotLeft) {
    qel::state().prompt = &prompt;
    prompt.okBoxesAnswerThemselves();
    project().AirWeekdayHolidaySplit = 1;
    auto w = open();
    w->show();
    type(*w, "tvarde", 1, "abc");
    EXPECT_TRUE(NumericBoxes::isMarked(w->ctl<plat::TextBox>("tvarde", 1)));
    // The holiday is not shown while the weekday holds what OK cannot take.
    w->ctl<plat::CommandButton>("Week", 1)->click();
    EXPECT_EQ(w->dialog().USERDAY_I, 1);
    w->ctl<plat::CommandButton>("ok", 0)->click();
    QApplication::processEvents();
    // The stored 24 is still there: the letters have become neither 0 nor any other number, and no
    // calculation was started.
    EXPECT_EQ(project().Lv_MaxTillatenTemp(1, 1), 24.0f);
    EXPECT_EQ(runs, 0);
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_NE(prompt.asked().back().text.find("(abc)  [0, 100] °C"), std::string::npos)
        << prompt.asked().back().text;

    // A good number takes the mark away, and the same OK button now writes the value and runs the
    // calculation once.
    type(*w, "tvarde", 1, "25");
    EXPECT_FALSE(NumericBoxes::isMarked(w->ctl<plat::TextBox>("tvarde", 1)));
    w->ctl<plat::CommandButton>("ok", 0)->click();
    EXPECT_EQ(project().Lv_MaxTillatenTemp(1, 1), 25.0f);
    EXPECT_EQ(runs, 1);
}

// The day's and the night's box of a row share the row's label: a refusal names the column too, so the
// user learns which of the two to mend.
TEST_F(SystemDialogWindowTest, ARefusalNamesTheColumnOfTheBoxTypedIn) {
    qel::state().prompt = &prompt;
    prompt.okBoxesAnswerThemselves();
    auto w = open();
    w->show();
    // The column headings are read from the window and not written out here, so the test holds in
    // whatever language is loaded.
    const std::string day = w->ctl<plat::Label>("Label5")->Caption().toStdString();
    const std::string night = w->ctl<plat::Label>("Label6")->Caption().toStdString();
    ASSERT_FALSE(day.empty());
    ASSERT_FALSE(night.empty());
    struct Case {
        int box;
        const char *row;
        int rowIndex;
        std::string column, other;
    };
    // Each row label appears twice, once for the day's box and once for the night's, with the
    // expected and the forbidden column changing places. Boxes 0 and 10 belong to text(6), boxes 1
    // and 11 to MaxLabel.
    for (const Case &c : {Case{0, "text", 6, day, night}, Case{10, "text", 6, night, day},
                          Case{1, "MaxLabel", -1, day, night}, Case{11, "MaxLabel", -1, night, day}}) {
        SCOPED_TRACE(c.box);
        auto *box = w->ctl<plat::TextBox>("tvarde", c.box);
        ASSERT_TRUE(box->isVisible() && box->isEnabled()) << "a box the user can type in";
        const QString was = box->text();
        type(*w, "tvarde", c.box, "x1");
        // The count before the click lets the test demand exactly one new message, so that the
        // last one in the list is sure to belong to this box.
        const size_t asked = prompt.asked().size();
        w->ctl<plat::CommandButton>("ok", 0)->click();
        ASSERT_EQ(prompt.asked().size(), asked + 1);
        const std::string told = prompt.asked().back().text;
        // The caption is brought to the form the message uses: line breaks and double spaces
        // become single spaces, and the & that marks a shortcut key is removed.
        const std::string row = w->ctl<plat::Label>(c.row, c.rowIndex)
                                    ->Caption()
                                    .simplified()
                                    .remove(QLatin1Char('&'))
                                    .toStdString();
        EXPECT_NE(told.find(row + ", " + c.column + " = (x1)"), std::string::npos) << told;
        // The message must not carry the other column's name as well, or the user could not tell
        // the two boxes apart.
        EXPECT_EQ(told.find(", " + c.other + " ="), std::string::npos) << told;
        // With its old text back, this box does not turn up in the message for the next one.
        box->setText(was);
    }
    EXPECT_EQ(runs, 0);
}

// The editor opened from the dialog's button shows the weekday's values in either language; its picture
// is kept to compare the window before and after a change of how it is built.
TEST_F(SystemDialogWindowTest, TheEditorOpensFromTheDialogInBothLanguages) {
    const std::filesystem::path languages = plat::folders::dataFolder() / "Language";
    popt().GetAdress().Language().Dir = languages.string();
    for (std::string file : {"English.cod", "Svenska.cod"}) {
        SCOPED_TRACE(file);
        // Cuts the file name at the dot: "English.cod" becomes "English", which is the name the
        // settings keep and also part of the picture's name.
        const std::string language = file.substr(0, file.find('.'));
        popt().Language().DefinedLanguage = language;
        popt().Language().SetLanguage(file);
        // Opened after the language has been chosen, and anew for each language, so that both
        // windows are built with its texts.
        auto w = open();
        w->show();
        w->ctl<plat::CommandButton>("WorkMode", 0)->click();
        V_CAV *editor = w->editorWindow();
        ASSERT_NE(editor, nullptr);
        QApplication::processEvents();
        // Beside the texts, the numbers must be the same in both languages: 16 °C lower supply
        // air, 60 for the heat recovery and 2 for the fan, all from SetUp.
        EXPECT_EQ(editor->ctl<plat::TextBox>("invalue", 1)->text().toStdString(), "16");
        EXPECT_EQ(editor->ctl<plat::TextBox>("invalue", 5)->text().toStdString(), "60");
        EXPECT_EQ(editor->ctl<plat::TextBox>("fantal")->text().toStdString(), "2");
        qeltest::saveShotAs(*editor, "AirEditor_" + language);
        editor->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
        w->ctl<plat::CommandButton>("Cancel")->click();
    }
}

// Each control of the dialog and of its editor is bound to an element of its own, and one control array
// is one element name: a control left out of the binding, or bound twice, would show nothing of the state.
TEST_F(SystemDialogWindowTest, EveryControlOfTheDialogAndTheEditorIsBoundToItsOwnElement) {
    // Takes the entries as auto, so that one check serves the bindings of both windows. It
    // compares them with the form's own list of controls in both directions, so a control without
    // an entry shows up as well as an entry given twice.
    const auto check = [](const plat::Form &form, const auto &entries) {
        SCOPED_TRACE(form.objectName().toStdString());
        EXPECT_EQ(entries.size(), form.controls().size());
        std::set<const plat::Control *> controls;
        std::set<std::pair<int, int>> elements;
        std::map<int, QString> nameOfElement;
        std::map<QString, int> elementOfName;
        for (const auto &e : entries) {
            const QString name = e.control->Name();
            EXPECT_TRUE(controls.insert(e.control).second) << name.toStdString();
            const int element = static_cast<int>(e.element.name);
            // An element is its name together with its index. invalue(1) and invalue(5) share the
            // name and differ in the index, so both are accepted, while a second entry for
            // invalue(1) would be reported.
            EXPECT_TRUE(elements.insert({element, e.element.index}).second) << name.toStdString();
            EXPECT_EQ(e.element.index, e.control->Index()) << name.toStdString();
            // emplace leaves an entry that is already there and returns it. When an element name
            // turns up again under another control name, the first name comes back and the
            // comparison fails; the next check does the same the other way round.
            EXPECT_EQ(nameOfElement.emplace(element, name).first->second, name);
            EXPECT_EQ(elementOfName.emplace(name, element).first->second, element) << name.toStdString();
        }
        for (const plat::Control *c : form.controls())
            EXPECT_EQ(controls.count(c), 1u) << c->Name().toStdString() << " " << c->Index();
    };
    auto w = open();
    w->show();
    check(*w, w->binding().entries());
    w->ctl<plat::CommandButton>("WorkMode", 0)->click();
    ASSERT_NE(w->editorWindow(), nullptr);
    check(*w->editorWindow(), w->editorWindow()->binding().entries());
}

} // namespace
