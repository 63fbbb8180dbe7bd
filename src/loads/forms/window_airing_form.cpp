#include "loads/forms/window_airing_form.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "platform/qt/form_controls.h"
#include "ui_window_airing_form.h"

namespace qel {

WindowAiringForm::WindowAiringForm(State &, Context context, QWidget *parent)
    : plat::Form(QStringLiteral("FönsteröppningarForm"), parent), context_(std::move(context)) {
    Ui::WindowAiringForm().setupUi(this);
    adoptControls();
    centreOnMainWindow(*this);
    NumericBoxes &boxes = numericBoxes(*this);
    boxes.number(ctl<plat::TextBox>("TempHigh"), boxRange("TempHigh", -60, 100, "°C"), "TempHigh");
    boxes.number(ctl<plat::TextBox>("TempLow"), boxRange("TempLow", -60, 100, "°C"), "TempLow");
    for (int i = 0; i < 4; ++i) // the share of the window opened
        boxes.number(ctl<plat::TextBox>("föd", i), boxRange("föd", 0, 1), "föd");
    settings_.open(context_.stored);
    ctl<plat::TextBox>("TempHigh")->setText(QString::fromStdString(settings_.TempHigh));
    ctl<plat::TextBox>("TempLow")->setText(QString::fromStdString(settings_.TempLow));
    for (int i = 0; i < 4; ++i)
        ctl<plat::TextBox>("föd", i)->setText(QString::fromStdString(settings_.föd[i]));
    ctl<plat::OptionButton>("tmode", settings_.tmode)->setChecked(true);
    connect(ctl<plat::TextBox>("TempLow"), &QLineEdit::textChanged, this, [this] { TempLow_Change(); });
    connect(ctl<plat::CommandButton>("ok"), &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ctl<plat::CommandButton>("Cancel"), &QPushButton::clicked, this, [this] { Unload(); });
    for (int i = 0; i <= 1; ++i)
        connect(ctl<plat::CommandButton>("ask", i), &QPushButton::clicked, this,
                [this, i] { context_.message(context_.text(i == 0 ? 1156 : 1157), {}); });
    TempLow_Change();
}

WindowAiringForm::~WindowAiringForm() {
    if (context_.closed)
        context_.closed();
}

void WindowAiringForm::TempLow_Change() {
    settings_.TempLow = ctl<plat::TextBox>("TempLow")->text().toStdString();
    ctl<plat::OptionButton>("tmode", 1)
        ->setText(QString::fromStdString(
            settings_.tmode1Caption(context_.lowestAllowed, context_.text(1161), context_.text(1163))));
}

void WindowAiringForm::ok_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    settings_.TempHigh = ctl<plat::TextBox>("TempHigh")->text().toStdString();
    settings_.TempLow = ctl<plat::TextBox>("TempLow")->text().toStdString();
    for (int i = 0; i < 4; ++i)
        settings_.föd[i] = ctl<plat::TextBox>("föd", i)->text().toStdString();
    settings_.tmode = ctl<plat::OptionButton>("tmode", 1)->isChecked() ? 1 : 0;
    WindowAiringValues v = context_.stored;
    switch (settings_.check(v)) {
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
