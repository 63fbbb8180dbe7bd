#include "hvac/forms/v_cav.h"

#include "common/forms/form_translation.h"
#include "common/program_services.h"
#include "hvac/air_flow_units.h"
#include "hvac/forms/hyg_flow_calc_form.h"
#include "hvac/forms/unbal_flows.h"
#include "hvac/forms/v_cav_controls.h"
#include "loads/loads_globals.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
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
        if (form_) {
            form_->editor().reactivate();
            form_->refresh();
        }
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
    Ui::V_CAV().setupUi(this);
    adoptControls();
    for (const char *name :
         {"CalcSort", "SelSortMaxFlow", "SelSortMinFlow", "SelSortHygDay", "SelSortHygNight"})
        for (int index : {-1, 0, 1})
            if (auto *units = find<plat::ComboBox>(name, index))
                for (std::int16_t u = 0; u <= 11; ++u)
                    units->AddItem(plat::toQString(AirFlowUnitText(u)));
    TranslateFormTexts(*this, popt().Language());
    Prompt &prompt = context_.prompt ? *context_.prompt : currentPrompt();
    editor_ =
        std::make_unique<AirEditor>(*context_.ws, state_.memory, context_.editor, prompt, context_.group);
    editor_->drawSupplyAir = [this] { drawAirDiagrams(); };
    editor_->drawFans = [this] { drawAirDiagrams(); };
    editor_->c("pic").visible = false;
    NamedControlBinding::Actions actions;
    actions.typed = [this](const std::string &n, int i, const std::string &t) { editor_->typeText(n, i, t); };
    actions.clicked = [this](const std::string &n, int i, std::int16_t v) { editor_->click(n, i, v); };
    actions.chosen = [this](const std::string &n, int i, int p) { editor_->choose(n, i, p); };
    actions.focused = [this](const std::string &n, int i) { editor_->focus(n, i); };
    actions.left = [this](const std::string &n, int i) { editor_->leave(n, i); };
    actions.pressed = [this](const std::string &n, int i) { pressed(n, i); };
    actions.hovered = [this](const std::string &n, int i) { hovered(n, i); };
    binding_ = new NamedControlBinding(*this, actions, [this] { refresh(); }, {"EditSh", "DelSh"});
    editor_->open();
    setCaption(plat::toQString(editor_->caption));
    refresh();
}

V_CAV::~V_CAV() {
    if (scheduleEditor_)
        scheduleEditor_->deleteLater();
}

void V_CAV::refresh() {
    binding_->apply(editor_->controls());
}

void V_CAV::userActivated() {
    editor_->reactivate();
    refresh();
}

void V_CAV::pressed(const std::string &name, int) {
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
        showHygFlowCalcForm(hygieneFlowInput(project()),
                            [self](const std::string &day, const std::string &night) {
                                if (self)
                                    self->setHygieneFlows(day, night);
                            });
    } else if (name == "UFSV" || name == "AdvancedVVX_Set") {
        editor_->click(name, -1, 0);
    }
}

void V_CAV::hovered(const std::string &name, int index) {
    AirEditor &e = *editor_;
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

void V_CAV::ok_Click() {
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
    // The supply-air, air-flow and fan-power curves are drawn here once their core is connected.
}

} // namespace qel
