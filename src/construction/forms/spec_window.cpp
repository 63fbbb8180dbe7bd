/*
 * Implements the shared base of the drawing's editing windows: texts are translated at each
 * activation, and change marks are set and cleared through style sheets.
 */
#include "construction/forms/spec_window.h"

#include "common/forms/form_translation.h"
#include "platform/vb.h"

namespace qel {

SpecWindow::SpecWindow(const QString &name, QELArchFile &drawing, const Services &services,
                       const Language &language, RequiredFunction<void()> stamp, QWidget *parent)
    : plat::Form(name, parent), drawing_(drawing), services_(services), prompt_(services_.prompt()),
      language_(language),
      stamp_(std::move(stamp)) {}

void SpecWindow::userActivated() {
    TranslateFormTexts(*this, language_);
}

// Unmarking empties the widget's whole style sheet, not just the colour. A null control, or one
// without a widget, is ignored.
void SpecWindow::mark(plat::Control *c, bool changed) {
    if (QWidget *w = c ? c->asWidget() : nullptr)
        w->setStyleSheet(changed ? QStringLiteral("background-color: #ffff00;") : QString());
}

QString SpecWindow::numberText(float v) const {
    return QString::fromStdString(vb::CStr(v, services_.numberFormat().decimalSign));
}

void SpecWindow::ClearColor() {
    // Only these input kinds are reset; other controls, such as labels, keep the style sheets they
    // have.
    for (plat::Control *c : controls()) {
        const QString kind = c->vbTypeName();
        if (kind == "TextBox" || kind == "ComboBox" || kind == "ListBox" || kind == "OptionButton" ||
            kind == "CheckBox")
            mark(c, false);
    }
}

} // namespace qel
