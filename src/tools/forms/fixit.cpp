/*
 * Asks a question on a form of answer buttons and returns the index of the pressed one. A press
 * stores its index before it unloads the form, and the chooser picks the answer up in the callback
 * it gives to showModal, so that order must stay.
 */
#include "tools/forms/fixit.h"

#include "common/forms/form_translation.h"
#include "platform/qt/form_controls.h"
#include "settings/language.h"
#include "ui_fixit.h"

#include <QTimer>

namespace qel {

Fixit::Fixit(const Language &language, QWidget *parent)
    : plat::Form(QStringLiteral("Fixit"), parent), ui_(std::make_unique<Ui::Fixit>()) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    TranslateFormTexts(*this, language);
    select_ = {ui_->Select_0, ui_->Select_1, ui_->Select_2, ui_->Select_3, ui_->Select_4};
    for (int i = 0; i < 5; ++i)
        connect(select_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
            answer_ = i;
            Unload();
        });
}

Fixit::~Fixit() = default;

QLabel *Fixit::Texts() const {
    return ui_->Texts;
}

int FixitChooser::choose(int question, const std::array<int, 4> &buttons) {
    auto *w = new Fixit(language_);
    w->Texts()->setText(QString::fromStdString(language_.Strings(question)));
    // The fourth answer sits on button 4, so declining returns 4 and not 3.
    constexpr std::array<int, 4> places = {0, 1, 2, 4};
    w->Select(3)->hide();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QPushButton *b = w->Select(places[i]);
        if (buttons[i] == 0)
            b->hide();
        else
            b->setText(QString::fromStdString(language_.Strings(buttons[i])));
    }
    // Stays -1 when no button was pressed.
    int answer = -1;
    if (shown)
        QTimer::singleShot(0, w, [this, w] { shown(*w); });
    plat::showModal(w, [&answer, w] { answer = w->answer(); });
    return answer;
}

} // namespace qel
