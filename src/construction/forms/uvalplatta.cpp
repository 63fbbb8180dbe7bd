/*
 * Works out the U-value of a slab on the ground while the user types, and hands it on when asked.
 * The constructor fills the boxes from the settings; after that, edits and option clicks lead to
 * golvyta_Change, which gathers the controls into SlabInputs, runs CalcSlabUValue and keeps the
 * outcome in result_ beside the shown texts. store_Click computes afresh, turns down unusable
 * results, and delivers to the sender or, without one, to a place picked by the mode in the
 * settings. Closing writes the inputs back to the settings.
 */
#include "construction/forms/uvalplatta.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "construction/construction_globals.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_dialogs.h"
#include "construction/forms/shown_numbers.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/uval_base_type.h"
#include "ui_uvalplatta.h"

#include <QCloseEvent>
#include <QPalette>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

// The choice of an option array, -1 when none is selected.
template <std::size_t N> int chosen(const std::array<plat::OptionButton *, N> &options) {
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->Value())
            return static_cast<int>(i);
    return -1;
}

} // namespace

Uvalplatta::Uvalplatta(State &state, const Services &services, ConstructionDialogHooks &hooks)
    : ConstructionForm("Uvalplatta", services, hooks), state_(state) {
    ui_ = std::make_unique<Ui::Uvalplatta>();
    ui_->setupUi(this);
    adoptControls();
    Rfinval_ = {ui_->Rfinval_0, ui_->Rfinval_1};
    Rfval_ = {ui_->Rfval_0, ui_->Rfval_1, ui_->Rfval_2, ui_->Rfval_3};
    lamda_ = {ui_->lamda_0, ui_->lamda_1, ui_->lamda_2, ui_->lamda_3};
    NumericBoxes &boxes = numericBoxes(*this, services);
    boxes.number(ui_->golvyta, "Qe_Base(0)", "golvyta");
    boxes.number(ui_->golvomkrets, boxRange("golvomkrets", 0, 1e5, "m"), "golvomkrets");
    for (const auto &[box, r] :
         {std::pair{ui_->ri, "ri"}, {ui_->ry, "ry"}, {ui_->rf, "rf"}}) // thermal resistances
        boxes.number(box, boxRange(r, 0, 100, "m²·K/W"), r);
    boxes.number(ui_->lamdaval, boxRange("lamdaval", 0, 100, "W/(m·K)"), "lamdaval");
    boxes.number(ui_->u, "Qe_Base(2)", "u");
    boxes.figure(ui_->Uval);

    // Handlers.
    for (plat::TextBox *name :
         {ui_->golvyta, ui_->golvomkrets, ui_->ri, ui_->ry, ui_->rf, ui_->lamdaval, ui_->u})
        connect(name, &QLineEdit::textChanged, this, [this] { golvyta_Change(); });
    plat::onEach(lamda_, &QAbstractButton::clicked, this, [this](int) { golvyta_Change(); });
    plat::onEach(Rfval_, &QAbstractButton::clicked, this, [this](int) { golvyta_Change(); });
    plat::onEach(Rfinval_, &QAbstractButton::clicked, this, [this](int i) { Rfinval_Click(i); });
    connect(ui_->store, &QPushButton::clicked, this, [this] { store_Click(); });
    connect(ui_->cancel, &QPushButton::clicked, this, [this] { Unload(); });

    // Opening.
    TranslateFormTexts(*this, *state_.language);
    // The change handlers are already connected here, so filling the boxes can compute on a
    // half-filled form. The Rfinval_Click that ends the constructor computes once more on the
    // complete set.
    const UvalBaseType &set = *state_.settings;
    ui_->golvyta->setText(toQString(singleText(set.golvyta, this->services())));
    ui_->golvomkrets->setText(toQString(singleText(set.golvomkrets, this->services())));
    ui_->ri->setText(toQString(singleText(set.ri, this->services())));
    ui_->ry->setText(toQString(singleText(set.ry, this->services())));
    ui_->rf->setText(toQString(singleText(set.rf, this->services())));
    // A stored index outside 0 to 3 selects nothing and leaves the group as the form defines it;
    // the same goes for lamda below.
    if (set.Rfval >= 0 && set.Rfval <= 3)
        Rfval_.at(static_cast<size_t>(set.Rfval))->setValue(true);
    ui_->lamdaval->setText(toQString(singleText(set.lamdaval, this->services())));
    if (set.lamda >= 0 && set.lamda <= 3)
        lamda_.at(static_cast<size_t>(set.lamda))->setValue(true);
    ui_->u->setText(toQString(singleText(set.u, this->services())));
    // A stored value other than 1 counts as mode 0, so one of the two modes ends up selected.
    const int mode = set.Rfinval == 1 ? 1 : 0;
    Rfinval_.at(static_cast<size_t>(mode))->setValue(true);
    // Called directly, so that enabling and colours fit the mode whether or not setValue raises a
    // click.
    Rfinval_Click(mode);
}

// Defined here because the unique_ptr needs the complete Ui::Uvalplatta to delete it, and the
// header only declares that class.
Uvalplatta::~Uvalplatta() = default;

SlabInputs Uvalplatta::inputs() const {
    auto value = [this](plat::TextBox *name) {
        return static_cast<float>(textValue(toStdString(name->text()), services()));
    };
    SlabInputs in;
    in.golvyta = value(ui_->golvyta);
    in.golvomkrets = value(ui_->golvomkrets);
    in.lamdaval = value(ui_->lamdaval);
    in.ri = value(ui_->ri);
    in.ry = value(ui_->ry);
    in.rf = value(ui_->rf);
    in.u = value(ui_->u);
    // An option group without a selection comes out as -1, here and in the two lines below;
    // saveInputs relies on that.
    in.lamda = chosen(lamda_);
    in.Rfval = chosen(Rfval_);
    in.Rfinval = chosen(Rfinval_);
    return in;
}

void Uvalplatta::golvyta_Change() {
    // Writing the computed text into u raises textChanged, which leads back here. Without the flag
    // the method would call itself in the middle of its own update.
    if (computing_)
        return;
    computing_ = true;
    const SlabInputs in = inputs();
    result_ = CalcSlabUValue(in);
    // The second sign is a space when the decimal sign is a comma and otherwise a comma, so the
    // two never coincide.
    const SlabTexts t =
        slabTexts(result_, {decimalSign(services()), decimalSign(services()) == "," ? " " : ","});
    ui_->bv->setCaption(toQString(t.B));
    // In mode 0 the slab's own U-value is an output and is shown in u. In mode 1 the user types it
    // there, and writing to the box would overwrite the typing.
    if (in.Rfinval == 0)
        ui_->u->setText(toQString(t.u));
    ui_->dv->setCaption(toQString(t.d));
    ui_->Uval->setText(toQString(t.U));
    auto *problem = ui_->Problem;
    problem->setCaption(toQString(result_.problem));
    problem->setVisible(!result_.hasResult());
    computing_ = false;
}

void Uvalplatta::Rfinval_Click(int mode) {
    // The calculation reads the mode from the option buttons, not from the argument, so the
    // matching button must be selected before this method is called.
    golvyta_Change();
    const bool byU = mode == 1;
    const QColor textColour(12, 0, 0);
    const QColor grey = palette().color(QPalette::Disabled, QPalette::WindowText);
    auto colour = [](plat::Label *l, const QColor &c) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
    };
    ui_->u->setEnabled(byU);
    for (plat::Label *name : {ui_->Label27, ui_->Label28})
        colour(name, byU ? textColour : grey);
    ui_->ri->setEnabled(!byU);
    ui_->ry->setEnabled(!byU);
    // rf is enabled for mode 0 but not disabled for mode 1, unlike ri and ry.
    if (!byU)
        ui_->rf->setEnabled(true);
    for (int i = 0; i <= 3; ++i)
        Rfval_.at(static_cast<size_t>(i))->setEnabled(!byU);
    for (plat::Label *l :
         {ui_->Label17, ui_->Label18, ui_->Label19, ui_->Label20, ui_->Label21, ui_->Label22})
        colour(l, byU ? grey : textColour);
    ui_->Label27->setCaption(toQString(state_.language->Strings(byU ? 3174 : 3206)));
}

void Uvalplatta::store_Click() {
    golvyta_Change();
    if (!result_.hasResult()) {
        ask(result_.problem + " " + services().text(7652)); // "Nothing was changed."
        return;
    }
    // A U-value of 0 or below is what the formulas give when an input is missing (no ground conductivity,
    // no resistance at all): it is no value to hand on.
    if (!(result_.U > 0)) {
        // Being a negated comparison, the test also catches a NaN, since NaN > 0 is false.
        ask(services().text(
            7653)); // "The slab values give a U-value of 0 or below, ... Nothing was changed."
        return;
    }
    // Inputs the formulas took for 0 (letters) or that no slab has: nothing is handed on.
    if (!numericBoxes(*this).allValid())
        return;
    // The text as shown is what goes on, so the receiver gets the same rounding the user sees.
    const std::string U = toStdString(ui_->Uval->text());
    // SenderForm is a QPointer: a sender destroyed in the meantime reads as null, and the value
    // then goes where the mode says.
    if (state_.SenderForm) {
        deliverToSender(state_.SenderForm, U);
    } else {
        const std::int16_t mode = state_.settings->Mode;
        const float value = static_cast<float>(textValue(U, services()));
        // Mode 0 writes straight to the project. Otherwise bit 1 is tested before bit 2, so a mode
        // of 3 fills the slab dialog's box and leaves the building dialog's value alone.
        if (mode == 0) {
            state_.target.project->Qe_Base(2) = value;
        } else if (mode & 1) {
            QtEnvelopeDialogBoxes().setSlabBoxText(U);
        } else if (mode & 2) {
            state_.target.buildingDialog->Base(2) = value;
        }
    }
    Unload();
}

void Uvalplatta::saveInputs() {
    const SlabInputs in = inputs();
    UvalBaseType &set = *state_.settings;
    set.golvyta = in.golvyta;
    set.golvomkrets = in.golvomkrets;
    set.ri = in.ri;
    set.ry = in.ry;
    set.rf = in.rf;
    set.lamdaval = in.lamdaval;
    set.u = in.u;
    // A choice of -1 is skipped, which keeps the earlier stored index instead of saving one that
    // selects nothing at the next opening.
    if (in.Rfval >= 0)
        set.Rfval = static_cast<std::int16_t>(in.Rfval);
    if (in.lamda >= 0)
        set.lamda = static_cast<std::int16_t>(in.lamda);
    if (in.Rfinval >= 0)
        set.Rfinval = static_cast<std::int16_t>(in.Rfinval);
}

void Uvalplatta::closeEvent(QCloseEvent *event) {
    // Saving does not depend on store_Click having succeeded, so inputs survive a close without a
    // stored value.
    saveInputs();
    ConstructionForm::closeEvent(event);
}

Uvalplatta &showUvalplatta(ConstructionWindowsState &windows, Project &project,
                           EnvelopeValues &buildingDialog, const Language &language, UvalBaseType &settings,
                           std::int16_t mode, const Services &services, QWidget *sender,
                           std::int16_t senderIndex) {
    auto &slot = windows.uvalplatta();
    // The constructor dereferences language and settings, so the state must be complete before
    // showForSender. The state holds plain pointers to the arguments, which therefore have to
    // outlive the window.
    slot.state.Mode = mode;
    slot.state.target = {&project, &buildingDialog};
    slot.state.language = &language;
    slot.state.settings = &settings;
    return showForSender(slot, sender, senderIndex, services, windows.constructionDialogHooks());
}

} // namespace qel
