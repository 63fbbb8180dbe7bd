/*
 * Searches for a setting that keeps the cooling power within a typed limit, and shows the highest
 * indoor temperature along the way. opt1_Click starts the search, and advance takes one step per
 * turn of the event loop until endOfSearch shows the result. The user then accepts the values or
 * cancels. Cancelling during a search is put off until the current step has returned, and closing
 * the window follows the same path as Cancel.
 */
#include "results/forms/indoortempcalc.h"

#include "common/format_pattern.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "engine/indoor_temp_duration.h"
#include "platform/qt/qt_convert.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "ui_indoortempcalc.h"

#include <QTimer>

#include <algorithm>

#include <stdexcept>

namespace qel {

using plat::toQString;

// host_ must be declared ahead of search_ in the class: members are initialised in declaration
// order, and search_ takes its starting values and reading from the host. The callback captures
// this, so the search must not outlive the dialog.
Indoortempcalc::Indoortempcalc(std::shared_ptr<CoolingLimitHost> host, const Language &language,
                               Services services, QWidget *parent)
    : plat::Form(QStringLiteral("Indoortempcalc"), parent), ui_(std::make_unique<Ui::Indoortempcalc>()),
      language_(language), services_(services), host_(std::move(host)),
      search_(host_->values(), host_->current(),
              [this](const CoolingLimitValues &v) { return host_->run(v); }) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    StepG()->setFrameShape(QFrame::Box);
    Step()->setAutoFillBackground(true);
    Step()->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 128);"));
    // The power the cooling machines may take.
    numericBoxes(*this, services_).number(kylmask(), boxRange("kylmask", 0, 100000, "kW"), ui_->Label1);
    connect(opt1(), &QPushButton::clicked, this, &Indoortempcalc::opt1_Click);
    connect(ok(), &QPushButton::clicked, this, &Indoortempcalc::ok_Click);
    connect(cancel(), &QPushButton::clicked, this, &Indoortempcalc::cancel_Click);

    // Form_Load.
    TranslateFormTexts(*this, language_);
    const NumberFormat nf = services_.numberFormat();
    show(search_.reading());
    aktuell_coolm()->setCaption(toQString(Format(search_.reading().power, "0.00", nf)));
    // The limit starts at the current power.
    kylmask()->setBoxText(aktuell_coolm()->Caption());
    // There is nothing to accept before a search; afterwards search_ decides whether OK is open.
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

void Indoortempcalc::show(const CoolingRunReading &r) {
    indoortemp()->setCaption(
        toQString(IndoorTempText(r.highestIndoor, services_.numberFormat().decimalSign)));
}

void Indoortempcalc::opt1_Click() {
    // A second start during a search would set off another chain of advance calls.
    if (search_.running())
        return;
    NumericBoxes &boxes = numericBoxes(*this);
    if (!boxes.allValid())
        return; // no power to aim at: nothing is run
    // value() may be dereferenced here because allValid() has just accepted the boxes.
    search_.start(*boxes.value(kylmask()));
    Step()->setWidth(0);
    Step()->setVisible(true);
    StepG()->setVisible(true);
    // Both buttons follow the search's own state, so they are read after start().
    ok()->setEnabled(search_.okEnabled());
    opt1()->setEnabled(search_.determineEnabled());
    advance();
}

// Takes one step, shows its reading and then either queues itself again or ends the search. A
// cancel pressed between two steps is noticed after the next call of step().
void Indoortempcalc::advance() {
    const bool more = search_.step();
    show(search_.reading());
    // The bar is a share of its frame: a frame 200 wide at progress 0.4 gives 80.
    Step()->setWidth(StepG()->Width() * search_.progress());
    if (more && !cancelPending_) {
        // The message queue is served between runs: the next step comes from the event loop.
        QTimer::singleShot(0, this, &Indoortempcalc::advance);
        // The timer has this dialog as its context, so a queued step is dropped if the dialog is
        // destroyed first.
        return;
    }
    endOfSearch();
}

void Indoortempcalc::endOfSearch() {
    // A pending cancel goes before any result: no message is shown and the dialog closes.
    if (cancelPending_) {
        restoreAndClose();
        return;
    }
    const CoolingLimitSearch::End end = search_.end();
    const std::string sign = services_.numberFormat().decimalSign;
    // A normal end shows the power with one decimal; other ends show the number as CStr writes it,
    // without a fixed pattern.
    if (end == CoolingLimitSearch::End::Normal) {
        aktuell_coolm()->setCaption(
            toQString(Format(search_.reading().power, "0.0", services_.numberFormat())));
        Step()->setVisible(false);
        StepG()->setVisible(false);
    } else {
        if (search_.endShowsMessage())
            besideBox([&] { services_.tell(language_.Strings(1798) + search_.endSuffix()); });
        if (end == CoolingLimitSearch::End::RunFailed || end == CoolingLimitSearch::End::NoChiller) {
            Step()->setVisible(false);
            StepG()->setVisible(false);
        }
        // The recalculation with the tried temperature.
        show(search_.reading());
        aktuell_coolm()->setCaption(toQString(vb::CStr(search_.reading().power, sign)));
    }
    ok()->setEnabled(search_.okEnabled());
    opt1()->setEnabled(search_.determineEnabled());
}

// Hands the found values to the host and closes. closing_ is set before Unload so that queryUnload
// agrees at once and does not cancel a search whose values were just accepted.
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
        // Disabled so that Cancel cannot be pressed again while the step finishes; advance then
        // leads to endOfSearch, which closes the dialog.
        cancel()->setEnabled(false);
        return;
    }
    restoreAndClose();
}

// Shared by a direct cancel and one put off during a search; the search is cancelled before the
// window goes.
void Indoortempcalc::restoreAndClose() {
    search_.cancel();
    closing_ = true;
    Unload();
}

// Answers whether the window may close now. During a search it refuses and leaves the closing to
// the pending cancel. Otherwise it cancels the search itself and does not call Unload, since the
// close is already under way.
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

void showIndoortempcalc(const IndoortempcalcContext &context) {
    // Checked here because the constructor uses the host at once, in its initialiser list.
    if (!context.host)
        throw std::invalid_argument("the cooling-limit dialog was given no host");
    plat::showModal(new Indoortempcalc(context.host, context.language, context.services));
}

} // namespace qel
