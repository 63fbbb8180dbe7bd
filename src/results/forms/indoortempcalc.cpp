#include "results/forms/indoortempcalc.h"

#include "common/format_pattern.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "results/forms/results_windows_state.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/result_diagrams.h"
#include "ui_indoortempcalc.h"

#include <QTimer>

#include <algorithm>

namespace qel {

using plat::toQString;

// The system dialog's flow choice per day type; that dialog fills its own from the project's flow
// selection when it opens, so only the selection reaches a run.
struct CoolingLimitFlowChoice {
    vb::OffsetArray<std::int16_t, 1, 2> AutoFlow{};
};

namespace {

class ProgramCoolingLimitHost final : public CoolingLimitHost {
public:
    CoolingLimitValues values() const override {
        const Project &p = project();
        const std::int16_t U = dayType();
        return {p.Lv_MaxTillatenTemp(U, 1), p.Lv_BörTemp(U, 1), p.Lv_MinTillatenTemp(U, 1),
                resultsWindows().coolingLimitFlowChoice().AutoFlow[U], p.Bl_UserFlowSel[U]};
    }
    CoolingRunReading current() const override {
        CoolingRunReading r;
        if (ResultStore *store = programResultStore()) {
            ResultatClass &res = store->Resultat();
            const float A = res.CoolMachEl().Eff(1) + res.CoolMachWaterEl().Eff(1);
            const float B = res.CoolMachEl().Eff(2) + res.CoolMachWaterEl().Eff(2);
            r.power = CoolingMachinePower(A, B, project().Qe_Totalyta);
        }
        const EngineState &e = calculationRun().engine();
        const int c = std::clamp<int>(e.climate.TempClassMax[0], -100, 100);
        const auto &room = e.roomTemps.ReturnTemp_Room[dayType()];
        r.indoorDay = room[1][c];
        r.indoorNight = room[2][c];
        return r;
    }
    CoolingRunReading run(const CoolingLimitValues &v) override {
        write(v);
        const RunOutcome &outcome = CalculateOpenProject({"Indoortempcalc"});
        if (outcome.status == RunStatus::Failed) {
            CoolingRunReading failed;
            failed.completed = false;
            failed.reason = outcomeText(outcome);
            return failed;
        }
        return current();
    }
    void accept(const CoolingLimitValues &v) override {
        projectGlobals().ResultsRefresh = 1;
        StampDateTime();
        run(v);
        DrawResultDiagrams();
    }

private:
    static std::int16_t dayType() { return mainModule().ShownDayType == 2 ? 2 : 1; }
    static void write(const CoolingLimitValues &v) {
        Project &p = project();
        const std::int16_t U = dayType();
        p.Lv_MaxTillatenTemp(U, 1) = v.MaxTemp;
        p.Lv_BörTemp(U, 1) = v.SetPoint;
        p.Lv_MinTillatenTemp(U, 1) = v.MinTemp;
        resultsWindows().coolingLimitFlowChoice().AutoFlow[U] = v.AutoFlow;
        p.Bl_UserFlowSel[U] = v.UserFlowSel;
    }
};

NumberFormat userNumbers() {
    return machineNumberFormat();
}

} // namespace

std::shared_ptr<CoolingLimitHost> programCoolingLimitHost() {
    return std::make_shared<ProgramCoolingLimitHost>();
}

Indoortempcalc::Indoortempcalc(std::shared_ptr<CoolingLimitHost> host, QWidget *parent)
    : plat::Form(QStringLiteral("Indoortempcalc"), parent), ui_(std::make_unique<Ui::Indoortempcalc>()),
      host_(std::move(host)), search_(host_->values(), host_->current(),
                                      [this](const CoolingLimitValues &v) { return host_->run(v); }) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    StepG()->setFrameShape(QFrame::Box);
    Step()->setAutoFillBackground(true);
    Step()->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 128);"));
    // The power the cooling machines may take.
    numericBoxes(*this).number(kylmask(), boxRange("kylmask", 0, 100000, "kW"), ui_->Label1);
    connect(opt1(), &QPushButton::clicked, this, &Indoortempcalc::opt1_Click);
    connect(ok(), &QPushButton::clicked, this, &Indoortempcalc::ok_Click);
    connect(cancel(), &QPushButton::clicked, this, &Indoortempcalc::cancel_Click);

    // Form_Load.
    TranslateFormTexts(*this, popt().Language());
    const NumberFormat nf = userNumbers();
    indoortemp()->setCaption(toQString(Format(search_.values().MaxTemp, "0.00", nf)));
    aktuell_coolm()->setCaption(toQString(Format(search_.reading().power, "0.00", nf)));
    // The limit starts at the current power.
    kylmask()->setBoxText(aktuell_coolm()->Caption());
    ok()->setEnabled(false);
    Step()->setVisible(false);
    StepG()->setVisible(false);
}

Indoortempcalc::~Indoortempcalc() = default;

plat::TextBox *Indoortempcalc::kylmask() const {
    return ui_->kylmask;
}
plat::Label *Indoortempcalc::indoortemp() const {
    return ui_->indoortemp;
}
plat::Label *Indoortempcalc::aktuell_coolm() const {
    return ui_->aktuell_coolm;
}
plat::CommandButton *Indoortempcalc::opt1() const {
    return ui_->opt1;
}
plat::CommandButton *Indoortempcalc::ok() const {
    return ui_->ok;
}
plat::CommandButton *Indoortempcalc::cancel() const {
    return ui_->cancel;
}
plat::PictureBox *Indoortempcalc::Step() const {
    return ui_->Step;
}
plat::PictureBox *Indoortempcalc::StepG() const {
    return ui_->StepG;
}

void Indoortempcalc::show(const CoolingLimitValues &v) {
    indoortemp()->setCaption(toQString(vb::CStr(v.MaxTemp, userNumbers().decimalSign)));
}

void Indoortempcalc::opt1_Click() {
    if (search_.running())
        return;
    NumericBoxes &boxes = numericBoxes(*this);
    if (!boxes.allValid())
        return; // no power to aim at: nothing is run
    search_.start(*boxes.value(kylmask()));
    Step()->setWidth(0);
    Step()->setVisible(true);
    StepG()->setVisible(true);
    ok()->setEnabled(search_.okEnabled());
    opt1()->setEnabled(search_.determineEnabled());
    advance();
}

void Indoortempcalc::advance() {
    const bool more = search_.step();
    show(search_.values());
    Step()->setWidth(StepG()->Width() * search_.progress());
    if (more && !cancelPending_) {
        // The message queue is served between runs: the next step comes from the event loop.
        QTimer::singleShot(0, this, &Indoortempcalc::advance);
        return;
    }
    endOfSearch();
}

void Indoortempcalc::endOfSearch() {
    if (cancelPending_) {
        restoreAndClose();
        return;
    }
    const CoolingLimitSearch::End end = search_.end();
    const std::string sign = userNumbers().decimalSign;
    if (end == CoolingLimitSearch::End::Normal) {
        aktuell_coolm()->setCaption(toQString(Format(search_.reading().power, "0.0", userNumbers())));
        Step()->setVisible(false);
        StepG()->setVisible(false);
    } else {
        if (search_.endShowsMessage())
            besideBox([&] { tellUser(popt().Language().Strings(1798) + search_.endSuffix()); });
        if (end == CoolingLimitSearch::End::RunFailed) {
            Step()->setVisible(false);
            StepG()->setVisible(false);
        }
        // The recalculation with the tried temperature, shown as plain text.
        show(search_.values());
        aktuell_coolm()->setCaption(toQString(vb::CStr(search_.reading().power, sign)));
    }
    ok()->setEnabled(search_.okEnabled());
    opt1()->setEnabled(search_.determineEnabled());
}

void Indoortempcalc::ok_Click() {
    if (search_.running() || !ok()->isEnabled())
        return;
    host_->accept(search_.values());
    closing_ = true;
    Unload();
}

void Indoortempcalc::cancel_Click() {
    if (search_.running()) {
        // The search stops after the run in progress; then the values are put back.
        search_.stop();
        cancelPending_ = true;
        cancel()->setEnabled(false);
        return;
    }
    restoreAndClose();
}

void Indoortempcalc::restoreAndClose() {
    search_.cancel();
    closing_ = true;
    Unload();
}

bool Indoortempcalc::queryUnload() {
    if (closing_)
        return true;
    // The close box is Cancel.
    if (search_.running()) {
        cancel_Click();
        return false;
    }
    search_.cancel();
    closing_ = true;
    return true;
}

void showIndoortempcalc(std::shared_ptr<CoolingLimitHost> host) {
    plat::showModal(new Indoortempcalc(std::move(host)));
}

} // namespace qel
