/*
 * Shows the window airing settings in a dialog, lets the user edit them, and hands them back once
 * they pass the check. The constructor loads the stored values into settings_ and from there into
 * the boxes. ok_Click goes the other way: boxes to settings_, settings_ checked into a copy of the
 * stored values, and that copy to the opener's store callback. Cancel just unloads. The opener
 * learns of the end through the closed callback.
 */
#include "loads/forms/window_airing_form.h"

#include "common/forms/control_arrays.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "platform/qt/form_controls.h"
#include "ui_window_airing_form.h"

namespace qel {

WindowAiringForm::WindowAiringForm(State &, Context context, QWidget *parent)
    : plat::Form(QStringLiteral("FönsteröppningarForm"), parent), context_(std::move(context)),
      ui_(std::make_unique<Ui::WindowAiringForm>()) {
    ui_->setupUi(this);
    adoptControls();
    föd_ = {ui_->föd_0, ui_->föd_1, ui_->föd_2, ui_->föd_3};
    tmode_ = {ui_->tmode_0, ui_->tmode_1};
    ask_ = {ui_->ask_0, ui_->ask_1};
    centreOnMainWindow(context_.desktop.forms(), *this);
    NumericBoxes &boxes = numericBoxes(*this, context_.services);
    boxes.number(ui_->TempHigh, boxRange("TempHigh", -60, 100, "°C"), "TempHigh");
    boxes.number(ui_->TempLow, boxRange("TempLow", -60, 100, "°C"), "TempLow");
    for (int i = 0; i < 4; ++i) // the share of the window opened
        boxes.number(at(föd_, i), boxRange("föd", 0, 1), "föd");
    settings_.open(context_.stored);
    ui_->TempHigh->setText(QString::fromStdString(settings_.TempHigh));
    ui_->TempLow->setText(QString::fromStdString(settings_.TempLow));
    for (int i = 0; i < 4; ++i)
        at(föd_, i)->setText(QString::fromStdString(settings_.föd[i]));
    at(tmode_, settings_.tmode)->setChecked(true);
    connect(ui_->TempLow, &QLineEdit::textChanged, this, [this] { TempLow_Change(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    for (int i = 0; i <= 1; ++i)
        connect(at(ask_, i), &QPushButton::clicked, this,
                [this, i] { context_.message(context_.text(i == 0 ? 1156 : 1157), {}); });
    // The box texts were set before the signal was connected, so the handler is run once by hand;
    // otherwise option 1 would not get its computed caption until the first edit.
    TempLow_Change();
}

// The notice hangs on destruction, not on a button, so it does not depend on how the window was
// closed. context_ is still alive in the destructor body.
WindowAiringForm::~WindowAiringForm() {
    context_.closed();
}

void WindowAiringForm::TempLow_Change() {
    settings_.TempLow = ui_->TempLow->text().toStdString();
    // tmode1Caption is not passed the box text, so settings_.TempLow must be updated before this
    // call.
    at(tmode_, 1)->setText(QString::fromStdString(settings_.tmode1Caption(
        context_.lowestAllowed, context_.text(1161), context_.text(1163), context_.services)));
}

void WindowAiringForm::ok_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    settings_.TempHigh = ui_->TempHigh->text().toStdString();
    settings_.TempLow = ui_->TempLow->text().toStdString();
    for (int i = 0; i < 4; ++i)
        settings_.föd[i] = at(föd_, i)->text().toStdString();
    settings_.tmode = at(tmode_, 1)->isChecked() ? 1 : 0;
    // The check works on a copy. After a failed check nothing is passed to store, and the window
    // stays open with the typed texts for correction.
    WindowAiringValues v = context_.stored;
    switch (settings_.check(v, context_.services)) {
    case WindowAiringSettings::Outcome::HighBelowLow:
        context_.message(context_.text(1158), context_.text(1159));
        return;
    case WindowAiringSettings::Outcome::OpeningOutOfRange:
        context_.message(context_.text(1160), context_.text(1159));
        return;
    case WindowAiringSettings::Outcome::Stored:
        context_.store(v);
        Unload();
        return;
    }
}

} // namespace qel
