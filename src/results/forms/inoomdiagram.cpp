/*
 * Writes six texts, already formatted by the caller, into the labels of a modeless panel and
 * brings it to the front.
 */
#include "results/forms/inoomdiagram.h"

#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "platform/qt/qt_convert.h"
#include "ui_inoomdiagram.h"

namespace qel {

Inoomdiagram::Inoomdiagram(State &, const Language *language, QWidget *parent)
    : plat::Form(QStringLiteral("Inoomdiagram"), parent), ui_(std::make_unique<Ui::Inoomdiagram>()) {
    ui_->setupUi(this);
    adoptControls();
    // The order here is the order of the values: 0 to 2 take the day's figures, 3 to 5 the
    // night's.
    ftemp_ = {ui_->Ftemp_0, ui_->Ftemp_1, ui_->Ftemp_2, ui_->Ftemp_3, ui_->Ftemp_4, ui_->Ftemp_5};
    if (language)
        TranslateFormTexts(*this, *language);
}

Inoomdiagram::~Inoomdiagram() = default;

Inoomdiagram &showInoomdiagram(plat::FormSlot<Inoomdiagram> &slot, const std::array<std::string, 6> &values,
                               const Language *language, const std::string &title) {
    Inoomdiagram &panel = slot.load(language);
    for (int i = 0; i < 6; ++i)
        panel.Ftemp(i)->setCaption(plat::toQString(values[i]));
    // An empty title leaves the caption the loaded panel already has.
    if (!title.empty())
        panel.setCaption(plat::toQString(title));
    panel.showInFront();
    return panel;
}

} // namespace qel
