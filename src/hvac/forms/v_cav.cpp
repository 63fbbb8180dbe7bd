#include "hvac/forms/v_cav.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/program_services.h"
#include "hvac/air_flow_diagrams.h"
#include "hvac/air_flow_units.h"
#include "hvac/forms/aktivnattkyla_form.h"
#include "hvac/forms/heat_exchanger_advanced.h"
#include "hvac/forms/hyg_flow_calc_form.h"
#include "hvac/forms/unbal_flows.h"
#include "hvac/forms/v_cav_controls.h"
#include "loads/loads_globals.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "ui_v_cav.h"

namespace qel {

namespace {

constexpr std::uint32_t kHoverYellow = 0x00FFFF;
constexpr std::uint32_t kHoverWhite = 0xFFFFFF;

// What the fan-schedule editor reads of the air-handling editor and tells it back.
class AirEditorOpener : public ScheduleEditorOpener {
public:
    explicit AirEditorOpener(V_CAV &form) : form_(&form) {}
    std::string airText(const std::string &box) override {
        if (!form_)
            return {};
        const bool array = box == "invalueHygDay" || box == "HygDayExc" || box == "HygNightExc";
        return form_->editor().c(box, array ? 0 : -1).text;
    }
    int SelSortMinFlowIndex() override { return form_ ? form_->editor().c("SelSortMinFlow").value : -1; }
    int TwoFS() override { return form_ ? form_->editor().c("TwoFS").value : 0; }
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

V_CAV::V_CAV(State &state, Context context, QWidget *parent)
    : plat::Form("V_CAV", parent), state_(state), context_(std::move(context)) {
    setWindowFlags(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    ui_ = std::make_unique<Ui::V_CAV>();
    ui_->setupUi(this);
    adoptControls();
    for (plat::ComboBox *units :
         {ui_->CalcSort, ui_->SelSortMaxFlow, ui_->SelSortMinFlow, ui_->SelSortHygDay_0, ui_->SelSortHygDay_1,
          ui_->SelSortHygNight_0, ui_->SelSortHygNight_1})
        for (std::int16_t u = 0; u <= 11; ++u)
            units->AddItem(plat::toQString(AirFlowUnitText(u)));
    TranslateFormTexts(*this, popt().Language());
    declareBoxes();
    Prompt &prompt = context_.prompt ? *context_.prompt : currentPrompt();
    editor_ = std::make_unique<AirEditor>(
        *context_.ws, state_.memory, context_.editor,
        Services(programServices().texts(), programServices().control(), prompt), context_.group);
    editor_->drawSupplyAir = [this] { drawSupplyAirDiagram(); };
    editor_->drawFans = [this] { drawAirFlowDiagram(); };
    setUpPanels();
    editor_->c("pic").visible = false;
    NamedControlBinding::Actions actions;
    actions.typed = [this](const std::string &n, int i, const std::string &t) { editor_->typeText(n, i, t); };
    actions.clicked = [this](const std::string &n, int i, std::int16_t v) { editor_->click(n, i, v); };
    actions.chosen = [this](const std::string &n, int i, int p) { editor_->choose(n, i, p); };
    actions.focused = [this](const std::string &n, int i) { editor_->focus(n, i); };
    actions.left = [this](const std::string &n, int i) { editor_->leave(n, i); };
    actions.pressed = [this](const std::string &n, int i) { pressed(n, i); };
    actions.hovered = [this](const std::string &n, int i, const plat::Control &c) { hovered(n, i, c); };
    wrapFlowActions(actions);
    wrapInairActions(actions);
    binding_ = new NamedControlBinding(*this, actions, [this] { refresh(); }, {"EditSh", "DelSh"});
    setUpHelp();
    redrawTimer_ = new QTimer(this);
    redrawTimer_->setObjectName("Timer1");
    redrawTimer_->setSingleShot(true);
    redrawTimer_->setInterval(300);
    connect(redrawTimer_, &QTimer::timeout, this, [this] { drawAirFlowDiagram(); });
    editor_->open();
    centreOnMainWindow(*this);
    openFlowLine();
    showSpecialSetButtons();
    setCaption(plat::toQString(editor_->caption));
    refresh();
    redrawTimer_->start();
}

void V_CAV::declareBoxes() {
    NumericBoxes &boxes = numericBoxes(*this);
    // Supply-air temperatures; "-999" in the upper one (and its second view) says there is none.
    InputRange supplyAir = boxRange("invalue", -50, 50, "°C");
    InputRange upperSupplyAir = supplyAir;
    upperSupplyAir.unset = -999;
    boxes.number(ui_->invalue_0, upperSupplyAir, ui_->airtemptext_8);
    boxes.number(ui_->invalue_1, supplyAir, ui_->airtemptext_2);
    boxes.number(ui_->invalue_2, supplyAir, ui_->airtemptext_1);
    boxes.number(ui_->invalue_3, upperSupplyAir, ui_->airtemptext_3);
    boxes.number(ui_->invalue_4, supplyAir, ui_->airtemptext_0);
    boxes.number(ui_->invalue_5, "Qe_Verkningsgrad(1)", ui_->Label2);
    boxes.number(ui_->invalue_6, supplyAir, ui_->airtemptext_9);
    boxes.number(ui_->invalue_7, supplyAir, "invalue(7)");
    boxes.number(ui_->invalue_8, boxRange("invalue", -50, 100, "°C"), ui_->brytpunkt);
    // Flows in the unit chosen beside each (a percentage among them), and their l/s m² twins.
    const InputRange flow = boxRange("flow", 0, 1e7);
    for (auto [box, name] : {std::pair{ui_->MaxFlowExc, "MaxFlowExc"},
                             {ui_->invalueMaxFlow, "invalueMaxFlow"},
                             {ui_->MinFlowExc, "MinFlowExc"},
                             {ui_->invalueMinFlow, "invalueMinFlow"}})
        boxes.number(box, flow, name);
    for (auto [box, name] : {std::pair{ui_->HygDayExc_0, "HygDayExc"},
                             {ui_->invalueHygDay_0, "invalueHygDay"},
                             {ui_->HygNightExc_0, "HygNightExc"},
                             {ui_->invalueHygNight_0, "invalueHygNight"},
                             {ui_->HygDayExc_1, "HygDayExc"},
                             {ui_->invalueHygDay_1, "invalueHygDay"},
                             {ui_->HygNightExc_1, "HygNightExc"},
                             {ui_->invalueHygNight_1, "invalueHygNight"}})
        boxes.number(box, flow, name);
    // The fan power, its mirrors and the part-load law; an own hygiene SFP of -999 means the law applies.
    boxes.number(ui_->fantal, "Qe_Fantal(1)", "fantal");
    boxes.number(ui_->Fantal2, "Qe_Fantal(1)", "Fantal2");
    boxes.number(ui_->SFP_FlowData_M_0, "Qe_Fantal(1)", ui_->SFPSpecLabel_1);
    InputRange ownSfp = boxRange("SFP_FlowData_M", 0, 100, "kW/(m³/s)");
    ownSfp.unset = -999;
    boxes.number(ui_->SFP_FlowData_M_1, ownSfp, ui_->SFPSpecLabel_2);
    boxes.number(ui_->SFP_FlowData_M_2, ownSfp, ui_->SFPSpecLabel_3);
    boxes.number(ui_->SFP_ZeroFlow_M, boxRange("SFP_ZeroFlow_M", 0, 1), ui_->SFPSpecLabel_4);
    boxes.number(ui_->SFP_Exponent_M, boxRange("SFP_Exponent_M", 0, 10), ui_->SFPSpecLabel_5);
    // Cooling.
    boxes.number(ui_->kylfaktor, boxRange("kylfaktor", 0, 100), ui_->Kylfaktorlabel);
    boxes.number(ui_->CTTD, boxRange("CTTD", -50, 50, "°C"), "CTTD");
    boxes.number(ui_->MaxCoolM, boxRange("MaxCoolM", 0, 1000, "%"), "MaxCoolM");
    boxes.number(ui_->maxcoolmp, boxRange("maxcoolmp", 0, 1e9, "W"), "maxcoolmp");
    // Leakage, and the detailed air changes of a naturally ventilated building.
    boxes.number(ui_->leaking, "Qe_Leaking", "leaking");
    boxes.number(ui_->leakfakt, "Qe_Leaking2", "leakfakt");
    for (plat::TextBox *box : {ui_->Bvt_DetailsT_0, ui_->Bvt_DetailsT_1, ui_->Bvt_DetailsT_2,
                               ui_->Bvt_DetailsT_3, ui_->Bvt_DetailsT_4, ui_->Bvt_DetailsT_5})
        boxes.number(box, boxRange("Bvt_DetailsT", 0, 100, "1/h"), "Bvt_DetailsT");
    // What the editor works out and shows, the schedule's name, and the two boxes that act as buttons.
    for (plat::TextBox *box : {ui_->Flödes_Visning_0, ui_->mflow_0, ui_->Flödes_Visning_1, ui_->mflow_1,
                               ui_->NamnSh, ui_->EditSh, ui_->DelSh})
        boxes.words(box);
}

V_CAV::~V_CAV() {
    if (scheduleEditor_)
        scheduleEditor_->deleteLater();
}

void V_CAV::refresh() {
    binding_->apply(editor_->controls());
    // The supply-air picture lies over the air-flow diagram while it is shown.
    if (auto *supplyAir = ui_->pic; supplyAir && editor_->c("pic").visible)
        supplyAir->raise();
    showHelpButtons();
}

void V_CAV::userActivated() {
    reactivate();
}

void V_CAV::reactivate() {
    editor_->reactivate();
    refresh();
    redrawTimer_->start();
}

void V_CAV::pressed(const std::string &name, int index) {
    if (name == "hlp")
        return hlp_Click(index);
    if (name == "ok") {
        ok_Click();
    } else if (name == "Cancel") {
        Cancel_Click();
    } else if (name == "tid" || name == "EditSh") {
        openScheduleEditor();
    } else if (name == "DelSh") {
        besideBox([&] { editor_->DelSh_Click(context_.projectChanged); });
    } else if (name == "extrem_knapp") {
        showUnbalFlows();
    } else if (name == "CalcHygFlow") {
        QPointer<V_CAV> self(this);
        // The calculator writes only while this editor is open.
        showHygFlowCalcForm(hygieneFlowInput(*context_.project),
                            [self](const std::string &day, const std::string &night) {
                                if (self)
                                    self->setHygieneFlows(day, night);
                            });
    } else if (name == "UFSV") {
        editor_->click(name, -1, 0);
    } else if (name == "AdvancedVVX_Set") {
        editor_->click(name, -1, 0);
        openHeatExchanger();
    } else if (name == "Avanze") {
        Avanze_Click();
    } else if (name == "AktivNattkylaParameter") {
        openNightCooling();
    }
}

void V_CAV::hovered(const std::string &name, int index, const plat::Control &control) {
    AirEditor &e = *editor_;
    if (e.supplyAirMouseMove(name, index))
        return;
    // Other frames are part of the form's surface and leave the picture as it is.
    if (dynamic_cast<const plat::Frame *>(&control))
        return;
    if (name == "invalue") {
        if (index != 5 && index != 8) {
            e.c("pic").visible = true;
            drawAirDiagrams();
        }
        return;
    }
    e.c("EditSh").backColour = name == "EditSh" ? kHoverYellow : kHoverWhite;
    e.c("DelSh").backColour = name == "DelSh" ? kHoverYellow : kHoverWhite;
    if (name != "EditSh" && name != "DelSh" && name != "Shedule")
        e.c("pic").visible = false;
}

void V_CAV::openScheduleEditor() {
    PowerSche::Context c;
    c.opener = std::make_shared<AirEditorOpener>(*this);
    c.group = editor_->editGroupPointer();
    if (scheduleEditor_)
        scheduleEditor_->deleteLater();
    scheduleEditor_ = new PowerSche(state_.scheduleEditor, loadsHost(), c);
    scheduleEditor_->openSchedule("9");
}

void V_CAV::openHeatExchanger() {
    QPointer<V_CAV> self(this);
    // The dialog writes the editor's copies; they reach the working set on this editor's OK.
    showHeatExchangerAdvanced(editor_->copies(), editor_->dayType(), [self](const std::string &efficiency) {
        if (self)
            self->setEfficiency(efficiency);
    });
}

void V_CAV::openNightCooling() {
    // One set of parameters for both day types, kept by the project itself.
    Project &p = *context_.project;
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
    const SystemFileCopies &ws = *context_.ws;
    const int d = editor_->dayType();
    const NightCoolingSystemValues system{ws.MinTillatenTempForm[d][1], ws.MaxTillatenTempForm[d][1],
                                          ws.SupplyAirTempLowForm[d], ws.SupplyAirTempHighForm[d]};
    Prompt &prompt = context_.prompt ? *context_.prompt : currentPrompt();
    showAktivnattkylaForm(
        n, system, prompt,
        [&n, &q = p, changed = context_.projectChanged](bool anyChange) {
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
            if (anyChange && changed)
                changed();
        },
        this);
}

void V_CAV::ok_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    const bool accepted = besideBox([&] { return editor_->ok_Click(); });
    refresh();
    if (!accepted)
        return;
    if (context_.accepted)
        context_.accepted();
    Unload();
}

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
    const SupplyAirDiagram &d = editor_->supplyAirDiagram();
    Canvas &c = box->canvas();
    // The picture's places are twips at 15 to the pixel, whatever the screen's resolution.
    c.scale(0, 0, c.pixelWidth() * 15.0, c.pixelHeight() * 15.0);
    c.cls();
    const auto &shapes = supplyAirSegmentShapes();
    for (int i = 0; i < kSupplyAirSegments; ++i) {
        if (!d.segment[static_cast<std::size_t>(i)])
            continue;
        const SupplyAirSegmentShape &s = shapes[static_cast<std::size_t>(i)];
        c.setDrawWidth(s.width);
        c.line(s.x1, s.y1, s.x2, s.y2, s.colour == kSystemTextColour ? kBlack : s.colour);
    }
    c.setDrawWidth(1);
    c.setForeColor(kBlack);
    const auto &places = supplyAirLabelPlaces();
    for (int i = 0; i < kSupplyAirLabels; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!d.label[k] || d.caption[k].empty())
            continue;
        // Each label is a 1215 × 255 box with its text centred.
        c.setCurrentX(places[k].left + (1215 - c.textWidth(d.caption[k])) / 2);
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
    if (!plot.drawn)
        return;
    box->setBlankWhite(true);
    drawPlot(plot, box->canvas());
    box->refresh();
}

} // namespace qel
