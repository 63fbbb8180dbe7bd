// The air-handling editor's calculated necessary air flow and automatic full flow, asked of the calculation
// for the lower supply-air temperature the editor holds, with the system dialog's values; and the
// supply-air switch of the editor, which no longer touches the climate's correction.
#include "hvac/forms/v_val.h"

#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/forms/numeric_boxes.h"
#include "hvac/air_flow_units.h"
#include "hvac/forms/v_cav.h"
#include "platform/qt/form_controls.h"
#include "project/field_catalogue.h"
#include "project/input_ranges.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"

#include "support/helper_fakes.h"
#include "support/scripted_prompt.h"
#include "support/qt_system_dialog_context.h"
#include "ui/forms/grunden_window_inputs.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace qel;
using S = qel::SystemControl;
using qeltest::ScriptedPrompt;

// What the editor asked of the calculation.
struct Asked {
    int dayType;
    std::int16_t systemType;
    float highestFlow;
    double maxIndoorTemp;
    float supplyTemp;
};

// A heat surplus carried away to 24 °C.
float balanceFlow(float supplyTemp) {
    return 6.0f / (24.0f - supplyTemp);
}

class EditorFlowTest : public ::testing::Test {
protected:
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
            p.Qe_CoolFactor[d] = 2.5f; // a day type that cools needs a factor the run takes
            p.CalculatedAirFlow[d] = 1.5f;
        }
        p.Qe_Leaking = 0.1f;
        p.Qe_Leaking2 = 0.3f;
        p.DataChanged = 0;
        asked.clear();
    }

    std::unique_ptr<V_VAL> open() {
        V_VAL::Context c = qeltest::systemDialogContext(schedules, prompt, showNoSystem);
        c.designFlow = [this](int d, std::int16_t type, float highest, double maxIndoor, float supplyTemp) {
            asked.push_back({d, type, highest, maxIndoor, supplyTemp});
            return balanceFlow(supplyTemp);
        };
        return std::make_unique<V_VAL>(state, c);
    }

    static void type(plat::Form &w, const char *box, int index, const char *text) {
        auto *b = w.ctl<plat::TextBox>(box, index);
        b->setFocus();
        b->setText(text);
        emit b->textEdited(text);
    }
    static void choose(plat::Form &w, const char *list, int position) {
        auto *units = w.ctl<plat::ComboBox>(list);
        units->setListIndex(position);
        emit units->activated(position);
    }
    static std::string text(plat::Form &w, const char *box, int index = -1) {
        return w.ctl<plat::TextBox>(box, index)->text().toStdString();
    }
    static std::string caption(plat::Form &w) {
        return w.ctl<plat::Label>("selflowfrcap", 1)->Caption().toStdString();
    }

    ScopedProgramState scoped_;
    ScriptedPrompt prompt;
    ShemaGrupp schedules;
    std::int16_t showNoSystem = 0;
    V_VAL::State state;
    std::vector<Asked> asked;
};

TEST_F(EditorFlowTest, TheNecessaryFlowFollowsTheTypedSupplyTemperature) {
    // With a cooling machine the upper supply-air temperature is set, and the flow is calculated.
    project().Bl_AC[1] = 1;
    auto w = open();
    w->show();
    w->ctl<plat::CommandButton>("WorkMode", 0)->click();
    V_CAV *editor = w->editorWindow();
    ASSERT_NE(editor, nullptr);
    ASSERT_FALSE(asked.empty());
    const Asked first = asked.back();
    EXPECT_EQ(first.dayType, 1);
    EXPECT_EQ(first.systemType, 1);
    EXPECT_EQ(first.highestFlow, 2.0f);
    EXPECT_EQ(first.maxIndoorTemp, NumValue(w->dialog().c(S::tvarde, 1).text))
        << "the highest indoor temperature as typed in the system dialog";
    EXPECT_EQ(first.supplyTemp, 16.0f);
    EXPECT_EQ(text(*editor, "Flödes_Visning", 0), FormatAirFlowValue(balanceFlow(16), 2, programServices()));
    EXPECT_EQ(caption(*editor), FormatAirFlowValue(balanceFlow(16), 2, programServices()) + " " +
                                    AirFlowUnitText(0, programServices()));

    struct Case {
        const char *typed;
        float t;
    };
    for (const Case &k : {Case{"14", 14}, Case{"19.5", 19.5f}, Case{"12", 12}}) {
        SCOPED_TRACE(k.typed);
        type(*editor, "invalue", 1, k.typed);
        EXPECT_EQ(asked.back().supplyTemp, k.t);
        EXPECT_EQ(text(*editor, "Flödes_Visning", 0),
                  FormatAirFlowValue(balanceFlow(k.t), 2, programServices()));
        // The line shows the flow as it does when the window opens: two digits, in the line's unit.
        const std::string line = text(*editor, "Flödes_Visning", 1);
        EXPECT_EQ(line, FormatAirFlowValue(balanceFlow(k.t), 2, programServices()));
        EXPECT_EQ(caption(*editor), line + " " + AirFlowUnitText(0, programServices()));
    }

    // Another unit for the line: the flow at the temperature typed last, converted (1000 m²).
    choose(*editor, "CalcSort", 7);
    EXPECT_EQ(asked.back().supplyTemp, 12.0f);
    EXPECT_EQ(caption(*editor), FormatAirFlowValue(3.6f * 1000 * balanceFlow(12), 2, programServices()) +
                                    " " + AirFlowUnitText(7, programServices()));
    EXPECT_EQ(text(*editor, "Flödes_Visning", 0), FormatAirFlowValue(balanceFlow(12), 2, programServices()));
    // A temperature typed now shows its flow in that unit too, the caption's.
    type(*editor, "invalue", 1, "14");
    EXPECT_EQ(caption(*editor), FormatAirFlowValue(3.6f * 1000 * balanceFlow(14), 2, programServices()) +
                                    " " + AirFlowUnitText(7, programServices()));
    EXPECT_EQ(text(*editor, "Flödes_Visning", 0), FormatAirFlowValue(balanceFlow(14), 2, programServices()));
}

TEST_F(EditorFlowTest, TheProgramsFullFlowIsTheFlowAtTheTypedTemperature) {
    auto w = open();
    w->show();
    w->ctl<plat::CommandButton>("WorkMode", 0)->click();
    V_CAV *editor = w->editorWindow();
    ASSERT_NE(editor, nullptr);
    auto *autoFlow = editor->ctl<plat::CheckBox>("Auto_flow");
    ASSERT_TRUE(autoFlow->isVisible());
    type(*editor, "invalue", 1, "14");
    autoFlow->click();
    EXPECT_EQ(text(*editor, "invalueMaxFlow"), FormatAirFlowValue(balanceFlow(14), 2, programServices()));
    EXPECT_EQ(text(*editor, "MaxFlowExc"), FormatAirFlowValue(balanceFlow(14), 2, programServices()));
    // In m³/h the box shows the same flow converted.
    choose(*editor, "SelSortMaxFlow", 7);
    const float chosen = NumValue(FormatAirFlowValue(balanceFlow(14), 2, programServices()));
    EXPECT_EQ(text(*editor, "invalueMaxFlow"), FormatAirFlowValue(balanceFlow(14), 2, programServices()));
    EXPECT_EQ(text(*editor, "MaxFlowExc"), FormatAirFlowValue(3.6f * 1000 * chosen, 2, programServices()));
    editor->ctl<plat::CommandButton>("ok")->click();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(w->dialog().ws.SupplyAirFlowMaxForm[1], chosen);

    // Unchecked, the full flow is the user's again: typing a temperature leaves it.
    w->ctl<plat::CommandButton>("WorkMode", 0)->click();
    editor = w->editorWindow();
    ASSERT_NE(editor, nullptr);
    editor->ctl<plat::CheckBox>("Auto_flow")->click();
    const std::string kept = text(*editor, "invalueMaxFlow");
    type(*editor, "invalue", 1, "18");
    EXPECT_EQ(text(*editor, "invalueMaxFlow"), kept);
}

// The full flow typed in the unit chosen beside it, at the most its box takes, reaches the project through
// both OKs as a flow the run takes; a little more stays red and the editor's OK refuses it.
TEST_F(EditorFlowTest, TheMostAFullFlowBoxTakesInItsUnitIsAFlowTheRunTakes) {
    const auto figure = [](double v) {
        std::ostringstream s;
        s.precision(17);
        s << v;
        return s.str();
    };
    for (int unit : {0, 2, 7, 8, 9, 11}) {
        SCOPED_TRACE(unit);
        SetUp();
        prompt.okBoxesAnswerThemselves();
        auto w = open();
        w->show();
        w->ctl<plat::CommandButton>("WorkMode", 0)->click();
        QPointer<V_CAV> editor = w->editorWindow();
        ASSERT_FALSE(editor.isNull());
        choose(*editor, "SelSortMaxFlow", unit);
        auto *box = editor->ctl<plat::TextBox>("MaxFlowExc");
        double most = 0;
        for (const NumericBoxes::Entry &e : numericBoxes(*editor).entries())
            if (e.box == box)
                most = e.range.high;
        ASSERT_GT(most, 0);
        type(*editor, "MaxFlowExc", -1, figure(most * 1.001).c_str());
        EXPECT_TRUE(NumericBoxes::isMarked(box));
        editor->ctl<plat::CommandButton>("ok")->click();
        QApplication::processEvents();
        ASSERT_FALSE(editor.isNull());
        EXPECT_TRUE(editor->isVisible()) << "OK took a flow beyond the run's";
        type(*editor, "MaxFlowExc", -1, figure(most).c_str());
        EXPECT_FALSE(NumericBoxes::isMarked(box));
        editor->ctl<plat::CommandButton>("ok")->click();
        QApplication::processEvents();
        ASSERT_TRUE(editor.isNull() || !editor->isVisible());
        w->ctl<plat::CommandButton>("ok", 0)->click();
        QApplication::processEvents();
        // The extreme reached the project: within a rounding of the run's end, and taken by the run.
        EXPECT_GT(project().Qe_SupplyAirFlow_Max(1), 0.99 * RangeOfField("Qe_SupplyAirFlow_Max(1)")->high);
        for (const InputValueProblem &p : InputsOutOfRange(InputSourcesOf(openDocument())))
            EXPECT_NE(p.label, "Qe_SupplyAirFlow_Max(1)") << p.text();
    }
}

// Moved here from the editor's own tests when the climate correction got a switch of its own: the
// correction stays whatever the editor does with the supply-air switch, and that switch follows its box.
TEST_F(EditorFlowTest, TheSupplyAirSwitchLeavesTheClimatesCorrection) {
    struct Case {
        const char *what;
        std::int16_t type, ac;
        bool offered;
        std::int16_t climate, supplyBefore;
        bool click;
        std::int16_t supplyAfter;
    };
    const Case cases[] = {
        {"ticked in the editor", 1, 0, true, 0, 0, true, 1},
        {"unticked in the editor", 1, 0, true, 1, 1, true, 0},
        {"variable flow: not offered, cleared", 2, 0, false, 1, 1, false, 0},
        {"cooling machine: not offered, cleared", 1, 1, false, 1, 1, false, 0},
        {"exhaust air: not offered, cleared", 4, 0, false, 1, 1, false, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        Project &p = project();
        p.Qe_Systemval[1] = k.type;
        p.Bl_AC[1] = k.ac;
        p.SpecialClimateFlag(1) = p.SpecialClimateFlag(2) = k.climate;
        p.SpecialValue(1, 12) = p.SpecialValue(2, 12) = k.climate != 0 ? 2 : 0;
        p.SpecialFlag(1, 4) = k.supplyBefore;
        auto w = open();
        w->show();
        w->ctl<plat::CommandButton>("WorkMode", 0)->click();
        V_CAV *editor = w->editorWindow();
        ASSERT_NE(editor, nullptr);
        auto *box = editor->ctl<plat::CheckBox>("STemp");
        EXPECT_EQ(box->isVisible(), k.offered);
        if (k.click)
            box->click();
        editor->ctl<plat::CommandButton>("ok")->click();
        QApplication::processEvents();
        EXPECT_EQ(w->dialog().ws.SpecialFlagForm[1][4], k.supplyAfter);
        w->ctl<plat::CommandButton>("ok", 0)->click();
        EXPECT_EQ(p.SpecialFlag(1, 4), k.supplyAfter);
        EXPECT_EQ(p.SpecialClimateFlag(1), k.climate) << "the correction is the site dialog's alone";
        EXPECT_EQ(p.SpecialClimateFlag(2), k.climate);
        EXPECT_EQ(p.SpecialValue(1, 12), k.climate != 0 ? 2.0f : 0.0f);
    }
}

} // namespace

// The cooling factor divides a cooling day type's cooling power, so where the box shows (cooling on) 0 is
// refused as the run refuses it, with or without a cooling power of the system's.
TEST_F(EditorFlowTest, TheCoolingFactorOfADayTypeThatCoolsRefusesNought) {
    for (const float coolPower : {100.0f, 0.0f}) {
        SCOPED_TRACE(coolPower);
        SetUp();
        Project &p = project();
        p.CoolOnValue[1] = p.CoolOnValue[2] = coolPower;
        p.Bl_AC[1] = 1;
        auto w = open();
        w->show();
        w->ctl<plat::CommandButton>("WorkMode", 0)->click();
        V_CAV *editor = w->editorWindow();
        ASSERT_NE(editor, nullptr);
        auto *box = editor->ctl<plat::TextBox>("kylfaktor");
        ASSERT_TRUE(box->isVisibleTo(editor));
        type(*editor, "kylfaktor", -1, "0");
        EXPECT_TRUE(NumericBoxes::isMarked(box));
        prompt.okBoxesAnswerThemselves();
        editor->ctl<plat::CommandButton>("ok")->click();
        QApplication::processEvents();
        EXPECT_TRUE(editor->isVisible()) << "OK took a factor of 0";
        type(*editor, "kylfaktor", -1, "0.01");
        EXPECT_FALSE(NumericBoxes::isMarked(box));
    }
}
