/*
 * Ties the air-handling form to an AirEditor, which holds the values and the rules while the form
 * only shows them. Events pass through the binding to the editor, and refresh copies the editor's
 * controls back and renews the ranges that depend on the chosen units and the day type. Buttons go
 * to pressed, which opens the helper windows; these report back through callbacks. Both diagrams
 * are drawn from the editor's data, and ok_Click closes the form only when the form's checks and
 * the editor's both pass.
 */
#include "hvac/forms/v_cav.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "hvac/air_flow_diagrams.h"
#include "hvac/air_flow_units.h"
#include "hvac/forms/aktivnattkyla_form.h"
#include "hvac/forms/heat_exchanger_advanced.h"
#include "hvac/forms/hvac_windows_state.h"
#include "hvac/forms/hyg_flow_calc_form.h"
#include "hvac/forms/unbal_flows.h"
#include "hvac/forms/v_cav_controls.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "project/field_catalogue.h"
#include "project/project_model.h"
#include "ui_v_cav.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qel {

namespace {

using A = AirControl;

// Every control of the editor with its element, in the form's order.
std::vector<V_CAV::Binding::Entry> elements(const Ui::V_CAV &u) {
    // This table ties a name and index of the editor to its widget, so a control added to the form
    // needs a line here to take part in the binding. The index is part of the key and not a
    // position: hlp goes from 12 to 14 and from 22 to 29. Elements listed without an index are
    // addressed with -1 elsewhere in this code.
    return {
        {{A::sysnamn}, u.sysnamn},
        {{A::hlp, 0}, u.hlp_0},
        {{A::hlp, 1}, u.hlp_1},
        {{A::hlp, 2}, u.hlp_2},
        {{A::hlp, 3}, u.hlp_3},
        {{A::hlp, 4}, u.hlp_4},
        {{A::hlp, 5}, u.hlp_5},
        {{A::hlp, 6}, u.hlp_6},
        {{A::hlp, 7}, u.hlp_7},
        {{A::hlp, 8}, u.hlp_8},
        {{A::hlp, 9}, u.hlp_9},
        {{A::hlp, 10}, u.hlp_10},
        {{A::hlp, 11}, u.hlp_11},
        {{A::hlp, 12}, u.hlp_12},
        {{A::hlp, 14}, u.hlp_14},
        {{A::hlp, 15}, u.hlp_15},
        {{A::hlp, 16}, u.hlp_16},
        {{A::hlp, 17}, u.hlp_17},
        {{A::hlp, 18}, u.hlp_18},
        {{A::hlp, 19}, u.hlp_19},
        {{A::hlp, 20}, u.hlp_20},
        {{A::hlp, 21}, u.hlp_21},
        {{A::hlp, 22}, u.hlp_22},
        {{A::hlp, 29}, u.hlp_29},
        {{A::hlp, 32}, u.hlp_32},
        {{A::hlp, 33}, u.hlp_33},
        {{A::hlp, 35}, u.hlp_35},
        {{A::hlp, 36}, u.hlp_36},
        {{A::hlp, 39}, u.hlp_39},
        {{A::hlp, 40}, u.hlp_40},
        {{A::extrem_knapp}, u.extrem_knapp},
        {{A::Explain, 1}, u.Explain_1},
        {{A::airtemptext, 2}, u.airtemptext_2},
        {{A::invalue, 1}, u.invalue_1},
        {{A::airtemptext, 4}, u.airtemptext_4},
        {{A::airtemptext, 0}, u.airtemptext_0},
        {{A::invalue, 4}, u.invalue_4},
        {{A::airtemptext, 6}, u.airtemptext_6},
        {{A::Explain, 4}, u.Explain_4},
        {{A::airtemptext, 3}, u.airtemptext_3},
        {{A::invalue, 3}, u.invalue_3},
        {{A::airtemptext, 5}, u.airtemptext_5},
        {{A::airtemptext, 1}, u.airtemptext_1},
        {{A::invalue, 2}, u.invalue_2},
        {{A::airtemptext, 7}, u.airtemptext_7},
        {{A::Explain, 5}, u.Explain_5},
        {{A::Label2}, u.Label2},
        {{A::invalue, 5}, u.invalue_5},
        {{A::verksort}, u.verksort},
        {{A::AdvancedVVX}, u.AdvancedVVX},
        {{A::AdvancedVVX_Set}, u.AdvancedVVX_Set},
        {{A::Avanze}, u.Avanze},
        {{A::Explain, 7}, u.Explain_7},
        {{A::maxflowtext}, u.maxflowtext},
        {{A::MaxFlowExc}, u.MaxFlowExc},
        {{A::SelSortMaxFlow}, u.SelSortMaxFlow},
        {{A::invalueMaxFlow}, u.invalueMaxFlow},
        {{A::Auto_flow}, u.Auto_flow},
        {{A::selflowfrcap, 0}, u.selflowfrcap_0},
        {{A::Flödes_Visning, 0}, u.Flödes_Visning_0},
        {{A::Flödes_Visning, 1}, u.Flödes_Visning_1},
        {{A::selflowfrcap, 1}, u.selflowfrcap_1},
        {{A::CalcSort}, u.CalcSort},
        {{A::UFSV}, u.UFSV},
        {{A::Explain, 6}, u.Explain_6},
        {{A::lowflowtext}, u.lowflowtext},
        {{A::MinFlowExc}, u.MinFlowExc},
        {{A::SelSortMinFlow}, u.SelSortMinFlow},
        {{A::invalueMinFlow}, u.invalueMinFlow},
        {{A::Explain, 8}, u.Explain_8},
        {{A::brytpunkt}, u.brytpunkt},
        {{A::invalue, 8}, u.invalue_8},
        {{A::Label4}, u.Label4},
        {{A::Explain, 9}, u.Explain_9},
        {{A::Hygtext, 0}, u.Hygtext_0},
        {{A::HygDayExc, 0}, u.HygDayExc_0},
        {{A::SelSortHygDay, 0}, u.SelSortHygDay_0},
        {{A::invalueHygDay, 0}, u.invalueHygDay_0},
        {{A::CalcHygFlow}, u.CalcHygFlow},
        {{A::Explain, 10}, u.Explain_10},
        {{A::Hygtext, 1}, u.Hygtext_1},
        {{A::HygNightExc, 0}, u.HygNightExc_0},
        {{A::SelSortHygNight, 0}, u.SelSortHygNight_0},
        {{A::invalueHygNight, 0}, u.invalueHygNight_0},
        {{A::Explain, 11}, u.Explain_11},
        {{A::fantext}, u.fantext},
        {{A::fantal}, u.fantal},
        {{A::fansort}, u.fansort},
        {{A::FreqContr}, u.FreqContr},
        {{A::SFPAdvanced}, u.SFPAdvanced},
        {{A::Explain, 0}, u.Explain_0},
        {{A::AC}, u.AC},
        {{A::kylmaskin, 0}, u.kylmaskin_0},
        {{A::kylmaskin, 1}, u.kylmaskin_1},
        {{A::Kylfaktorlabel}, u.Kylfaktorlabel},
        {{A::kylfaktor}, u.kylfaktor},
        {{A::arssort}, u.arssort},
        {{A::NoVp}, u.NoVp},
        {{A::Label9}, u.Label9},
        {{A::noacnight}, u.noacnight},
        {{A::Explain, 3}, u.Explain_3},
        {{A::FreeCooling}, u.FreeCooling},
        {{A::FreeCoolingLabel}, u.FreeCoolingLabel},
        {{A::CTTD}, u.CTTD},
        {{A::ankl, 1}, u.ankl_1},
        {{A::Explain, 2}, u.Explain_2},
        {{A::ANK}, u.ANK},
        {{A::AktivNattkylaParameter}, u.AktivNattkylaParameter},
        {{A::Explain, 12}, u.Explain_12},
        {{A::BegrCoolMsk}, u.BegrCoolMsk},
        {{A::MaxCoolM}, u.MaxCoolM},
        {{A::Warning, 0}, u.Warning_0},
        {{A::CoolReGen}, u.CoolReGen},
        {{A::nightfan}, u.nightfan},
        {{A::FFnatt}, u.FFnatt},
        {{A::TwoFS}, u.TwoFS},
        {{A::SpecialInair}, u.SpecialInair},
        {{A::outdtcaf}, u.outdtcaf},
        {{A::indtcaf}, u.indtcaf},
        {{A::STemp}, u.STemp},
        {{A::SpecialInairSet}, u.SpecialInairSet},
        {{A::outdtcafSET}, u.outdtcafSET},
        {{A::indtcafSET}, u.indtcafSET},
        {{A::Auto_flowShow}, u.Auto_flowShow},
        {{A::Auto_flowShowLabel}, u.Auto_flowShowLabel},
        {{A::maxcooltext}, u.maxcooltext},
        {{A::maxcoolmp}, u.maxcoolmp},
        {{A::DiffrentInAirTemp, 0}, u.DiffrentInAirTemp_0},
        {{A::DiffrentInAirTemp, 1}, u.DiffrentInAirTemp_1},
        {{A::DiffrentInAirTempFr}, u.DiffrentInAirTempFr},
        {{A::airtemptext, 8}, u.airtemptext_8},
        {{A::invalue, 0}, u.invalue_0},
        {{A::airtemptext, 9}, u.airtemptext_9},
        {{A::invalue, 6}, u.invalue_6},
        {{A::invalue7text}, u.invalue7text},
        {{A::invalue, 7}, u.invalue_7},
        {{A::pic}, u.pic},
        {{A::FanPic}, u.FanPic},
        {{A::Detalx}, u.Detalx},
        {{A::Label7}, u.Label7},
        {{A::tid}, u.tid},
        {{A::tid_c}, u.tid_c},
        {{A::Shedule}, u.Shedule},
        {{A::NamnSh}, u.NamnSh},
        {{A::EditSh}, u.EditSh},
        {{A::DelSh}, u.DelSh},
        {{A::mflow, 0}, u.mflow_0},
        {{A::mflow, 1}, u.mflow_1},
        {{A::HideSchema}, u.HideSchema},
        {{A::nightfanhide}, u.nightfanhide},
        {{A::SJALVDRAG}, u.SJALVDRAG},
        {{A::HygienExist}, u.HygienExist},
        {{A::Hygtext, 2}, u.Hygtext_2},
        {{A::HygDayExc, 1}, u.HygDayExc_1},
        {{A::SelSortHygDay, 1}, u.SelSortHygDay_1},
        {{A::invalueHygDay, 1}, u.invalueHygDay_1},
        {{A::Hygtext, 3}, u.Hygtext_3},
        {{A::HygNightExc, 1}, u.HygNightExc_1},
        {{A::SelSortHygNight, 1}, u.SelSortHygNight_1},
        {{A::invalueHygNight, 1}, u.invalueHygNight_1},
        {{A::Explain, 16}, u.Explain_16},
        {{A::fantext2}, u.fantext2},
        {{A::Fantal2}, u.Fantal2},
        {{A::fansort2}, u.fansort2},
        {{A::OBSExaust}, u.OBSExaust},
        {{A::Warning, 1}, u.Warning_1},
        {{A::FelM, 0}, u.FelM_0},
        {{A::SFP_set}, u.SFP_set},
        {{A::SFPAdvancedCom}, u.SFPAdvancedCom},
        {{A::Frame1}, u.Frame1},
        {{A::leaktext}, u.leaktext},
        {{A::leaking}, u.leaking},
        {{A::leakingexpl}, u.leakingexpl},
        {{A::leakfakt}, u.leakfakt},
        {{A::leakfaktexpl}, u.leakfaktexpl},
        {{A::Details6Set}, u.Details6Set},
        {{A::Details6}, u.Details6},
        {{A::Bvt_DetailsT, 0}, u.Bvt_DetailsT_0},
        {{A::Bvt_DetailsT, 1}, u.Bvt_DetailsT_1},
        {{A::Bvt_DetailsT, 2}, u.Bvt_DetailsT_2},
        {{A::Bvt_DetailsT, 3}, u.Bvt_DetailsT_3},
        {{A::Bvt_DetailsT, 4}, u.Bvt_DetailsT_4},
        {{A::Bvt_DetailsT, 5}, u.Bvt_DetailsT_5},
        {{A::Details6Noset}, u.Details6Noset},
        {{A::LeakingPicture}, u.LeakingPicture},
        {{A::LeakingNoData}, u.LeakingNoData},
        {{A::SFPSpec}, u.SFPSpec},
        {{A::SFPSpecLabel, 0}, u.SFPSpecLabel_0},
        {{A::SFPSpecLabel, 1}, u.SFPSpecLabel_1},
        {{A::SFP_FlowData_M, 0}, u.SFP_FlowData_M_0},
        {{A::SFPSpecUnit}, u.SFPSpecUnit},
        {{A::SFPSpecLabel, 2}, u.SFPSpecLabel_2},
        {{A::SFP_FlowData_M, 1}, u.SFP_FlowData_M_1},
        {{A::SFP_FlowData_MCH, 1}, u.SFP_FlowData_MCH_1},
        {{A::SFPSpecLabel, 3}, u.SFPSpecLabel_3},
        {{A::SFP_FlowData_M, 2}, u.SFP_FlowData_M_2},
        {{A::SFP_FlowData_MCH, 2}, u.SFP_FlowData_MCH_2},
        {{A::SFPSpecLabel, 4}, u.SFPSpecLabel_4},
        {{A::SFP_ZeroFlow_M}, u.SFP_ZeroFlow_M},
        {{A::Label20}, u.Label20},
        {{A::SFPSpecLabel, 5}, u.SFPSpecLabel_5},
        {{A::SFPSpecLabel, 7}, u.SFPSpecLabel_7},
        {{A::SFP_Exponent_M}, u.SFP_Exponent_M},
        {{A::SFP_ExponentType_M, 0}, u.SFP_ExponentType_M_0},
        {{A::SFP_ExponentType_M, 1}, u.SFP_ExponentType_M_1},
        {{A::SFP_ExponentType_M, 2}, u.SFP_ExponentType_M_2},
        {{A::SFP_ExponentType_M, 3}, u.SFP_ExponentType_M_3},
        {{A::SFPSpecLabel, 6}, u.SFPSpecLabel_6},
        {{A::FanPower}, u.FanPower},
        {{A::SFPSpechelp_Label, 4}, u.SFPSpechelp_Label_4},
        {{A::SFPSpechelp_M, 0}, u.SFPSpechelp_M_0},
        {{A::schablonSCSort, 1}, u.schablonSCSort_1},
        {{A::SFPSpechelp_Label, 0}, u.SFPSpechelp_Label_0},
        {{A::SFPSpechelp_M, 1}, u.SFPSpechelp_M_1},
        {{A::schablonSCSort, 2}, u.schablonSCSort_2},
        {{A::SFPSpechelp_Label, 1}, u.SFPSpechelp_Label_1},
        {{A::SFPSpechelp_M, 2}, u.SFPSpechelp_M_2},
        {{A::schablonSCSort, 3}, u.schablonSCSort_3},
        {{A::SFPSpechelp_Label, 2}, u.SFPSpechelp_Label_2},
        {{A::SFPSpechelp_M, 3}, u.SFPSpechelp_M_3},
        {{A::schablonSCSort, 4}, u.schablonSCSort_4},
        {{A::SpecFanOk}, u.SpecFanOk},
        {{A::SpecFanCancel}, u.SpecFanCancel},
        {{A::ok}, u.ok},
        {{A::Cancel}, u.Cancel},
    };
}

// Blue is the high byte here, so 0x00FFFF is green plus red, which gives yellow.
constexpr std::uint32_t kHoverYellow = 0x00FFFF;
constexpr std::uint32_t kHoverWhite = 0xFFFFFF;

// What the fan-schedule editor reads of the air-handling editor and tells it back.
class AirEditorOpener : public ScheduleEditorOpener {
public:
    // The form is held through a QPointer because the schedule editor keeps this object and can
    // still exist for a moment after the form is gone. The answers are then neutral: an empty
    // text, -1 for the unit index, 0 for the options, and no action for the two calls that act on
    // the form.
    explicit AirEditorOpener(V_CAV &form) : form_(&form) {}
    std::string airText(const std::string &box) override {
        // The schedule editor asks for the flow boxes by their names in the editor.
        static constexpr std::pair<const char *, AirEditor::Element> kBoxes[] = {
            {"MaxFlowExc", {AirControl::MaxFlowExc}},
            {"MinFlowExc", {AirControl::MinFlowExc}},
            {"invalueMinFlow", {AirControl::invalueMinFlow}},
            {"invalueHygDay", {AirControl::invalueHygDay, 0}},
            {"HygDayExc", {AirControl::HygDayExc, 0}},
            {"HygNightExc", {AirControl::HygNightExc, 0}}};
        // A closed form and a name outside the table both give an empty text. The hygiene names
        // carry no index and stand for the first of their two boxes.
        if (!form_)
            return {};
        for (const auto &[name, element] : kBoxes)
            if (box == name)
                return form_->editor().c(element).text;
        return {};
    }
    int SelSortMinFlowIndex() override {
        return form_ ? form_->editor().c(AirControl::SelSortMinFlow).value : -1;
    }
    int TwoFS() override { return form_ ? form_->editor().c(AirControl::TwoFS).value : 0; }
    // The option number asked for is not used; the answer is the editor's one system type.
    std::int16_t SystemValOption(int) override {
        return form_ ? static_cast<std::int16_t>(form_->editor().systemType()) : 0;
    }
    void airFormActivate() override {
        if (form_)
            form_->reactivate();
    }
    void setAirFormEnabled(bool on) override {
        if (form_)
            form_->setEnabled(on);
    }

private:
    QPointer<V_CAV> form_;
};

} // namespace

namespace {

// A flow pair: the box in the unit chosen beside it, its twin in l/s m² and the field both store.
struct FlowBoxes {
    plat::TextBox *shown;
    plat::TextBox *base;
    AirControl unit;
    // -1 for a unit list that has no index of its own, 0 or 1 for the hygiene lists.
    int unitIndex;
    // The name that RangeOfField looks up; it must be known there, because the result is
    // dereferenced at once.
    const char *field;
    const QWidget *label;
};

// Six pairs cover four fields: the two hygiene flows appear twice, with index 0 and 1, and both
// views name the same field. A loop over this table therefore treats both views alike.
std::array<FlowBoxes, 6> flowBoxes(const Ui::V_CAV &ui) {
    return {{{ui.MaxFlowExc, ui.invalueMaxFlow, A::SelSortMaxFlow, -1, "Qe_SupplyAirFlow_Max(1)", ui.maxflowtext},
             {ui.MinFlowExc, ui.invalueMinFlow, A::SelSortMinFlow, -1, "Qe_MinFlow(1, 0)", ui.lowflowtext},
             {ui.HygDayExc_0, ui.invalueHygDay_0, A::SelSortHygDay, 0, "Qe_HygienFlow(1, 1)", ui.Hygtext_0},
             {ui.HygNightExc_0, ui.invalueHygNight_0, A::SelSortHygNight, 0, "Qe_HygienFlow(1, 2)", ui.Hygtext_1},
             {ui.HygDayExc_1, ui.invalueHygDay_1, A::SelSortHygDay, 1, "Qe_HygienFlow(1, 1)", ui.Hygtext_2},
             {ui.HygNightExc_1, ui.invalueHygNight_1, A::SelSortHygNight, 1, "Qe_HygienFlow(1, 2)", ui.Hygtext_3}}};
}

} // namespace

// The order of the steps matters. The unit lists and the box ranges must be there before refresh
// uses them, the editor before the binding whose actions call it, and open() before the caption
// and the control values are read from the editor.
V_CAV::V_CAV(State &state, Context context, QWidget *parent)
    : plat::Form("V_CAV", parent), state_(state), context_(std::move(context)) {
    setWindowFlags(Qt::Window);
    // Qt deletes the form once it is closed, so whoever may call it later has to hold it in a
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    ui_ = std::make_unique<Ui::V_CAV>();
    ui_->setupUi(this);
    adoptControls();
    // All seven lists get the same twelve units in number order, so a list index can serve as the
    // unit number, as setFlowRanges uses it.
    for (plat::ComboBox *units :
         {ui_->CalcSort, ui_->SelSortMaxFlow, ui_->SelSortMinFlow, ui_->SelSortHygDay_0, ui_->SelSortHygDay_1,
          ui_->SelSortHygNight_0, ui_->SelSortHygNight_1})
        for (std::int16_t u = 0; u <= 11; ++u)
            units->AddItem(plat::toQString(AirFlowUnitText(u, context_.services)));
    TranslateFormTexts(*this, context_.program.language);
    // Has to come before the first refresh, which changes ranges of boxes declared here.
    declareBoxes();
    editor_ = std::make_unique<AirEditor>(context_.ws, state_.memory, context_.editor, context_.services,
                                          context_.group);
    // The editor does not paint; it has these two hooks for asking the form to do it. They are set
    // before open(), so they are in place for whatever it does.
    editor_->drawSupplyAir = [this] { drawSupplyAirDiagram(); };
    editor_->drawFans = [this] { drawAirFlowDiagram(); };
    setUpPanels();
    editor_->c(A::pic).visible = false;
    // A single place shared by the keep and restore actions below. It is a shared_ptr because both
    // lambdas live on after the constructor has returned. Until the first keep it is empty, and
    // restore then does nothing.
    auto kept = std::make_shared<std::optional<AirEditor::Kept>>();
    Binding::Actions actions{
        .typed = [this](A n, int i, const std::string &t) { editor_->typeText(n, i, t); },
        .clicked = [this](A n, int i, std::int16_t v) { editor_->click(n, i, v); },
        .pressed = [this](A n, int i) { pressed(n, i); },
        .optionalChosen = [this](A n, int i, int p) { editor_->choose(n, i, p); },
        .optionalFocused = [this](A n, int i) { editor_->focus(n, i); },
        .optionalLeft = [this](A n, int i) { editor_->leave(n, i); },
        .optionalHovered = [this](A n, int i, const plat::Control &c) { hovered(n, i, c); },
        .optionalKeep = [this, kept] { *kept = editor_->keep(); },
        .optionalRestore =
            [this, kept] {
                if (*kept)
                    editor_->restore(**kept);
            },
    };
    // Both wrappers work on the actions before the binding is built, so that it receives the
    // finished set.
    wrapFlowActions(actions);
    wrapInairActions(actions);
    // The binding gets refresh as its callback for showing the editor's state again. EditSh and
    // DelSh are text boxes that serve as buttons, and their clicks are handled in pressed.
    binding_ = std::make_unique<Binding>(
        *this, context_.services.prompt(), elements(*ui_), actions, [this] { refresh(); },
        std::vector{A::EditSh, A::DelSh});
    setUpHelp();
    // Draws the air-flow diagram 300 ms after the form is opened or activated. Starting a running
    // QTimer begins its wait again, so activations close together give one drawing.
    redrawTimer_ = new QTimer(this);
    redrawTimer_->setObjectName("Timer1");
    redrawTimer_->setSingleShot(true);
    redrawTimer_->setInterval(300);
    connect(redrawTimer_, &QTimer::timeout, this, [this] { drawAirFlowDiagram(); });
    editor_->open();
    centreOnMainWindow(context_.desktop.forms(), *this);
    openFlowLine();
    showSpecialSetButtons();
    // The caption is the editor's and is read after open(), like the controls that refresh shows
    // next.
    setCaption(plat::toQString(editor_->caption));
    refresh();
    redrawTimer_->start();
}

// Gives each number box its range and the label or text it is known by. The ranges of the flow
// boxes and of kylfaktor are only starting values, which refresh replaces to suit the chosen units
// and the day type.
void V_CAV::declareBoxes() {
    NumericBoxes &boxes = numericBoxes(*this, context_.services);
    // Supply-air temperatures; "-999" in the upper one (and its second view) says there is none.
    InputRange supplyAir = boxRange("invalue", -50, 50, "°C");
    // A separate copy, so that -999 is accepted in invalue_0 and invalue_3 only; the other
    // supply-air boxes go on refusing it.
    InputRange upperSupplyAir = supplyAir;
    upperSupplyAir.unset = -999;
    boxes.number(ui_->invalue_0, upperSupplyAir, ui_->airtemptext_8);
    boxes.number(ui_->invalue_1, supplyAir, ui_->airtemptext_2);
    boxes.number(ui_->invalue_2, supplyAir, ui_->airtemptext_1);
    boxes.number(ui_->invalue_3, upperSupplyAir, ui_->airtemptext_3);
    boxes.number(ui_->invalue_4, supplyAir, ui_->airtemptext_0);
    boxes.number(ui_->invalue_5, "Qe_Verkningsgrad(1)", ui_->Label2);
    boxes.number(ui_->invalue_6, supplyAir, ui_->airtemptext_9);
    boxes.number(ui_->invalue_7, supplyAir, ui_->invalue7text);
    boxes.number(ui_->invalue_8, boxRange("invalue", -50, 100, "°C"), ui_->brytpunkt);
    // Flows in the unit chosen beside each (a percentage among them), and their l/s m² twins; the ranges
    // follow the units (setFlowRanges).
    for (const FlowBoxes &f : flowBoxes(*ui_)) {
        // Both boxes start with the field's own range. setFlowRanges later changes the shown box
        // alone; the base box counts in the field's unit and keeps this range.
        boxes.number(f.shown, *RangeOfField(f.field), f.label);
        boxes.number(f.base, *RangeOfField(f.field), f.label);
    }
    // The fan power, its mirrors and the part-load law; an own hygiene SFP of -999 means the law applies.
    boxes.number(ui_->fantal, "Qe_Fantal(1)", ui_->fantext);
    // The mirrors name the same field as fantal instead of repeating its limits, so the three
    // boxes cannot come to differ.
    boxes.number(ui_->Fantal2, "Qe_Fantal(1)", ui_->fantext2);
    boxes.number(ui_->SFP_FlowData_M_0, "Qe_Fantal(1)", ui_->SFPSpecLabel_1);
    InputRange ownSfp = boxRange("SFP_FlowData_M", 0, 100, "kW/(m³/s)");
    ownSfp.unset = -999;
    boxes.number(ui_->SFP_FlowData_M_1, ownSfp, ui_->SFPSpecLabel_2);
    boxes.number(ui_->SFP_FlowData_M_2, ownSfp, ui_->SFPSpecLabel_3);
    boxes.number(ui_->SFP_ZeroFlow_M, boxRange("SFP_ZeroFlow_M", 0, 1), ui_->SFPSpecLabel_4);
    boxes.number(ui_->SFP_Exponent_M, boxRange("SFP_Exponent_M", 0, 10), ui_->SFPSpecLabel_5);
    // Cooling.
    boxes.number(ui_->kylfaktor, boxRange("kylfaktor", 0, 100), ui_->Kylfaktorlabel); // setCoolFactorRange
    boxes.number(ui_->CTTD, boxRange("CTTD", -50, 50, "°C"), ui_->FreeCoolingLabel);
    boxes.number(ui_->MaxCoolM, boxRange("MaxCoolM", 0, 100, "%"), ui_->BegrCoolMsk);
    boxes.number(ui_->maxcoolmp, boxRange("maxcoolmp", 0, 1e9, "W"), ui_->maxcooltext);
    // Leakage, and the detailed air changes of a naturally ventilated building.
    // The two rates share one heading in the frame; each is named by its own rate.
    boxes.number(ui_->leaking, "Qe_Leaking", context_.services.text(7535));
    boxes.number(ui_->leakfakt, "Qe_Leaking2", context_.services.text(7536));
    for (plat::TextBox *box : {ui_->Bvt_DetailsT_0, ui_->Bvt_DetailsT_1, ui_->Bvt_DetailsT_2,
                               ui_->Bvt_DetailsT_3, ui_->Bvt_DetailsT_4, ui_->Bvt_DetailsT_5})
        boxes.number(box, boxRange("Bvt_DetailsT", 0, 100, "1/h"), ui_->Frame1);
    // What the editor works out and shows, the schedule's name, and the two boxes that act as buttons.
    for (plat::TextBox *box : {ui_->Flödes_Visning_0, ui_->mflow_0, ui_->Flödes_Visning_1, ui_->mflow_1,
                               ui_->NamnSh, ui_->EditSh, ui_->DelSh})
        boxes.words(box);
}

// A flow typed in another unit takes what, converted to l/s m² as OK converts it, the run takes for its
// field; where the unit's divisor is 0 every value converts to 0.
void V_CAV::setFlowRanges() {
    NumericBoxes &boxes = numericBoxes(*this);
    const float area = context_.editor.floorArea, volume = context_.editor.volume;
    // Read anew at each call, so the ranges follow the reference flow when it changes.
    const float reference = editor_->PercentBaseFlow;
    for (const FlowBoxes &f : flowBoxes(*ui_)) {
        const InputRange &run = *RangeOfField(f.field);
        // A list with nothing chosen may give -1, which the clamp turns into unit 0.
        const auto unit = std::clamp<std::int16_t>(editor_->c(f.unit, f.unitIndex).value, 0, 11);
        // Unit 0 needs no conversion and keeps the field's range as it is. For a unit that
        // converts only the high end is replaced; the low end stays.
        InputRange shown = run;
        // The value goes through text with a point as decimal sign, because the conversion starts
        // from text. The limit is thus tested with the same rounding as a typed figure.
        const auto toRun = [&](double v) {
            return ParseAirFlowValue(vb::CStr(v, "."), unit, area, volume, reference, context_.services);
        };
        // Converting 1 shows whether the unit can be used at all: the result is 0 when the size it
        // divides by is 0.
        if (unit != 0 && toRun(1) > 0) {
            // With a run limit of 10 and a unit worth 0.5 in l/s m², the shown limit becomes 20.
            // Should 20 convert back to slightly more than 10, the loop lowers it by one float
            // step at a time until it fits. Otherwise the box would accept a figure that exceeds
            // the limit after conversion.
            double high = ConvertAirFlowFromBase(run.high, unit, area, volume, reference);
            // The shown unit's figure of the run's end may convert back a rounding above it.
            while (high > 0 && toRun(high) > run.high)
                high = std::nextafter(static_cast<float>(high), 0.0f);
            shown.high = high;
        } else if (unit != 0) {
            // No limit can be worked out from a unit in which all figures become 0, so the box
            // takes numbers up to 1e7.
            shown = boxRange("flow", 0, 1e7);
        }
        boxes.setRange(f.shown, shown);
    }
}

// A day type that cools turns its cooling power into electricity by dividing by the factor, so there the
// run refuses 0; a day type that does not cool leaves the factor unused.
void V_CAV::setCoolFactorRange() {
    InputRange factor = boxRange("kylfaktor", 0, 100);
    // An open low end leaves out the limit itself: on a day type that cools 0 is refused while
    // 0.01 passes, and on other day types 0 passes too.
    factor.lowOpen = editor_->coolsDayType();
    numericBoxes(*this).setRange(ui_->kylfaktor, factor);
}

// The schedule editor was opened for this form and goes with it. deleteLater removes it when
// control is back in the event loop, so it may still ask its AirEditorOpener something after the
// form is gone.
V_CAV::~V_CAV() {
    if (scheduleEditor_)
        scheduleEditor_->deleteLater();
}

void V_CAV::refresh() {
    // The editor's state overwrites what the widgets show, so a change has to be made in the
    // editor and not in a widget, or it is lost here.
    binding_->apply(editor_->controls());
    setFlowRanges();
    setCoolFactorRange();
    // The supply-air picture lies over the air-flow diagram while it is shown.
    if (auto *supplyAir = ui_->pic; supplyAir && editor_->c(A::pic).visible)
        supplyAir->raise();
    showHelpButtons();
}

void V_CAV::userActivated() {
    reactivate();
}

// Shared by the form's own activation and the schedule editor's airFormActivate, so coming back
// from either side brings the same renewal.
void V_CAV::reactivate() {
    editor_->reactivate();
    refresh();
    redrawTimer_->start();
}

// Sends each button to its action; a name without a branch here does nothing. The help buttons
// share one name and are told apart by index.
void V_CAV::pressed(AirControl name, int index) {
    if (name == A::hlp)
        return hlp_Click(index);
    if (name == A::ok) {
        ok_Click();
    } else if (name == A::Cancel) {
        Cancel_Click();
    } else if (name == A::tid || name == A::EditSh) {
        openScheduleEditor();
    } else if (name == A::DelSh) {
        besideBox([&] { editor_->DelSh_Click(context_.projectChanged); });
    } else if (name == A::extrem_knapp) {
        showUnbalFlows(context_.program.windows.unbalFlows(), context_.program.language, context_.services);
    } else if (name == A::CalcHygFlow) {
        QPointer<V_CAV> self(this);
        // The calculator writes only while this editor is open.
        showHygFlowCalcForm(context_.program.windows.hygFlowCalcForm(), hygieneFlowInput(context_.project),
                            context_.services, [self](const std::string &day, const std::string &night) {
                                if (self)
                                    self->setHygieneFlows(day, night);
                            });
    } else if (name == A::UFSV) {
        editor_->click(name, -1, 0);
    } else if (name == A::AdvancedVVX_Set) {
        // The editor takes the click before the dialog opens, so the dialog starts from the copies
        // as the click left them.
        editor_->click(name, -1, 0);
        openHeatExchanger();
    } else if (name == A::Avanze) {
        Avanze_Click();
    } else if (name == A::AktivNattkylaParameter) {
        openNightCooling();
    }
}

// The supply-air picture and the air-flow diagram share one place, and the control under the
// pointer decides which is seen. Only the editor's state is changed here; the widgets follow when
// refresh applies it.
void V_CAV::hovered(AirControl name, int index, const plat::Control &control) {
    AirEditor &e = *editor_;
    // The editor is asked first, and when it answers true the rest is skipped.
    if (e.supplyAirMouseMove(name, index))
        return;
    // Other frames are part of the form's surface and leave the picture as it is.
    if (dynamic_cast<const plat::Frame *>(&control))
        return;
    if (name == A::invalue) {
        // Boxes 5 and 8 hold the efficiency and the break point, not supply-air temperatures, so
        // they leave the picture as it is.
        if (index != 5 && index != 8) {
            e.c(A::pic).visible = true;
            drawAirDiagrams();
        }
        return;
    }
    // Both colours are set on each pass, so a button turns white again as soon as the pointer is
    // over another control.
    e.c(A::EditSh).backColour = name == A::EditSh ? kHoverYellow : kHoverWhite;
    e.c(A::DelSh).backColour = name == A::DelSh ? kHoverYellow : kHoverWhite;
    // Over the schedule controls the picture stays as it was, shown or hidden; over the remaining
    // controls it is put away.
    if (name != A::EditSh && name != A::DelSh && name != A::Shedule)
        e.c(A::pic).visible = false;
}

void V_CAV::openScheduleEditor() {
    ScheduleEditorProgram program = context_.program.scheduleEditor();
    // The context is built before program is moved into the new window, since contextOf belongs to
    // that object.
    PowerSche::Context c =
        program.contextOf(std::make_shared<AirEditorOpener>(*this), editor_->editGroupPointer());
    // The form has one schedule editor at a time. An earlier one is set to be deleted, and the
    // pointer then takes the new one.
    if (scheduleEditor_)
        scheduleEditor_->deleteLater();
    scheduleEditor_ = new PowerSche(state_.scheduleEditor, std::move(program), std::move(c));
    scheduleEditor_->openSchedule("9");
}

void V_CAV::openHeatExchanger() {
    // The dialog may report after this form has been closed and deleted. The QPointer is null by
    // then, and the report is dropped.
    QPointer<V_CAV> self(this);
    // The dialog writes the editor's copies; they reach the working set on this editor's OK.
    showHeatExchangerAdvanced(context_.program.windows.heatExchangerAdvancedWindow(), editor_->copies(),
                              editor_->dayType(), context_.services, [self](const std::string &efficiency) {
                                  if (self)
                                      self->setEfficiency(efficiency);
                              });
}

void V_CAV::openNightCooling() {
    // One set of parameters for both day types, kept by the project itself.
    Project &p = context_.project;
    // The callback below refers to n and p and not to this form, so both must live for as long as
    // the window can report.
    NightCoolingParameters &n = state_.nightCooling;
    n.NightCoolStartMode = p.NightCoolStartMode;
    n.NightCoolIndoorStartTemp = p.NightCoolIndoorStartTemp;
    n.NightCoolIndoorMinAuto = p.NightCoolIndoorMinAuto;
    n.NightCoolIndoorMinTemp = p.NightCoolIndoorMinTemp;
    n.NightCoolMinInAirAuto = p.NightCoolMinInAirAuto;
    n.NightCoolMinInAirTemp = p.NightCoolMinInAirTemp;
    n.NightCoolMaxInAirAuto = p.NightCoolMaxInAirAuto;
    n.NightCoolMaxInAirTemp = p.NightCoolMaxInAirTemp;
    n.NightCoolMinTempUte = p.NightCoolMinTempUte;
    n.NightCoolMaxTempUte = p.NightCoolMaxTempUte;
    n.NightCoolUseChiller = p.NightCoolUseChiller;
    n.NightCoolLowTempAction = p.NightCoolLowTempAction;
    const SystemFileCopies &ws = context_.ws;
    // The day type only selects the system's temperature limits passed along; the parameters
    // themselves do not depend on it.
    const int d = editor_->dayType();
    const NightCoolingSystemValues system{ws.MinTillatenTempForm[d][1], ws.MaxTillatenTempForm[d][1],
                                          ws.SupplyAirTempLowForm[d], ws.SupplyAirTempHighForm[d]};
    showAktivnattkylaForm(
        context_.program.windows.aktivnattkylaWindow(), n, system, context_.services,
        context_.program.language, context_.desktop,
        [&n, &q = p, changed = context_.projectChanged](bool anyChange) {
            // Mirrors the copying above, field by field, so a new parameter needs a line in both
            // places. The values go straight into the project and do not wait for this form's OK.
            q.NightCoolStartMode = n.NightCoolStartMode;
            q.NightCoolIndoorStartTemp = n.NightCoolIndoorStartTemp;
            q.NightCoolIndoorMinAuto = n.NightCoolIndoorMinAuto;
            q.NightCoolIndoorMinTemp = n.NightCoolIndoorMinTemp;
            q.NightCoolMinInAirAuto = n.NightCoolMinInAirAuto;
            q.NightCoolMinInAirTemp = n.NightCoolMinInAirTemp;
            q.NightCoolMaxInAirAuto = n.NightCoolMaxInAirAuto;
            q.NightCoolMaxInAirTemp = n.NightCoolMaxInAirTemp;
            q.NightCoolMinTempUte = n.NightCoolMinTempUte;
            q.NightCoolMaxTempUte = n.NightCoolMaxTempUte;
            q.NightCoolUseChiller = n.NightCoolUseChiller;
            q.NightCoolLowTempAction = n.NightCoolLowTempAction;
            // The copying is done in either case, but the project is marked as changed only when
            // something really differs.
            if (anyChange)
                changed();
        },
        this);
}

// There are two checks in turn. With an invalid number in a box the editor is not even asked;
// after that the editor itself may refuse.
void V_CAV::ok_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    const bool accepted = besideBox([&] { return editor_->ok_Click(); });
    // Runs after a refusal as well, so the form shows the state in which the editor left its
    // controls. It comes before Unload because closing the form leads to its deletion.
    refresh();
    if (!accepted)
        return;
    Unload();
}

// Like setEfficiency and SetSFP, an entry for values worked out elsewhere. The editor's setter
// changes only the editor, so refresh has to follow for the figures to be seen.
void V_CAV::setHygieneFlows(const std::string &day, const std::string &night) {
    editor_->setHygieneFlows(day, night);
    refresh();
}

void V_CAV::setEfficiency(const std::string &text) {
    editor_->setEfficiency(text);
    refresh();
}

void V_CAV::SetSFP(float sfp) {
    editor_->SetSFP(sfp);
    refresh();
}

void V_CAV::drawAirDiagrams() {
    drawSupplyAirDiagram();
    drawAirFlowDiagram();
}

void V_CAV::drawSupplyAirDiagram() {
    auto *box = ui_->pic;
    if (!box)
        return;
    // The editor says only which segments and labels are on and what the captions read. Their
    // places, widths and colours come from fixed tables with the same numbering, so the two must
    // keep the same order.
    const SupplyAirDiagram &d = editor_->supplyAirDiagram();
    Canvas &c = box->canvas();
    // The picture's places are twips at 15 to the pixel, whatever the screen's resolution.
    c.scale(0, 0, c.pixelWidth() * 15.0, c.pixelHeight() * 15.0);
    // Segments that are off are simply not drawn, so the earlier picture has to be wiped first.
    c.cls();
    const auto &shapes = supplyAirSegmentShapes();
    for (int i = 0; i < kSupplyAirSegments; ++i) {
        if (!d.segment[static_cast<std::size_t>(i)])
            continue;
        const SupplyAirSegmentShape &s = shapes[static_cast<std::size_t>(i)];
        c.setDrawWidth(s.width);
        // kSystemTextColour marks the system's text colour rather than a fixed one, and is drawn
        // as black.
        c.line(s.x1, s.y1, s.x2, s.y2, s.colour == kSystemTextColour ? kBlack : s.colour);
    }
    // Sets the width back, which would otherwise stay at that of the last segment drawn.
    c.setDrawWidth(1);
    c.setForeColor(kBlack);
    const auto &places = supplyAirLabelPlaces();
    for (int i = 0; i < kSupplyAirLabels; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A label needs both its switch and a text.
        if (!d.label[k] || d.caption[k].empty())
            continue;
        // Each label is a 1215 × 255 box with its text centred.
        c.setCurrentX(places[k].left + (1215 - c.textWidth(d.caption[k])) / 2);
        // A caption 615 wide and 195 high starts (1215 - 615) / 2 = 300 from the left and (255 -
        // 195) / 2 = 30 from the top of its place.
        c.setCurrentY(places[k].top + (255 - c.textHeight(d.caption[k])) / 2);
        c.printText(d.caption[k], false);
    }
    box->refresh();
}

void V_CAV::drawAirFlowDiagram() {
    auto *box = ui_->FanPic;
    if (!box)
        return;
    const Plot plot = AirFlowDiagram(editor_->airFlowInputs());
    // When the inputs give no diagram the box is left untouched, so the last one drawn stays.
    if (!plot.drawn)
        return;
    // Comes after the test above, so the box is prepared only when there is a new plot to put in
    // it.
    box->setBlankWhite(true);
    drawPlot(plot, box->canvas());
    box->refresh();
}

} // namespace qel
