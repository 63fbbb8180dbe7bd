/*
 * Keeps a dialog's controls and its ModeFieldGroups in step. A user action follows one path:
 * read() copies the box texts into the fields, the fields work out the consequences, and show()
 * writes everything back to the controls. Reading must come first, because show() overwrites the
 * boxes. The flag showing_ keeps show() from starting this path again. Controls a dialog lacks are
 * null in the table and are skipped.
 */
#include "construction/forms/mode_field_binding.h"

#include "common/forms/numeric_boxes.h"
#include "common/number_input.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"

#include <QGroupBox>
#include <QSignalBlocker>

namespace qel {

namespace {

using A = FacadeBoxArray;
// The loops below run over this list, and the number behind each value is also the row in
// controls_.boxes.
constexpr A kArrays[] = {A::v0, A::vns0, A::vov0, A::vs0, A::vo0, A::vv0, A::vn0};
// Translates the position of a panel or option into its mode: positions 0, 1 and 2 stand for modes
// 1, 2 and 4.
constexpr int kModes[] = {1, 2, 4};

} // namespace

// Keeps references to both objects, so they must live at least as long as the binding.
ModeFieldBinding::ModeFieldBinding(plat::Form &form, ModeFieldGroups &fields)
    : form_(form), fields_(fields) {}

void ModeFieldBinding::declareNumbers(NumericBoxes &boxes,
                                      const std::function<std::string(int kind)> &field) {
    for (A a : kArrays)
        for (int k = 0; k < 4; ++k)
            if (plat::TextBox *box = controls_.boxes[static_cast<size_t>(a)][static_cast<size_t>(k)]) {
                // Climbs from the box to the nearest group box around it and registers that as its
                // panel. A box that reaches the form without meeting one is registered with no
                // panel.
                const QWidget *panel = box->parentWidget();
                while (panel != nullptr && panel != &form_ && !qobject_cast<const QGroupBox *>(panel))
                    panel = panel->parentWidget();
                boxes.number(box, field(k), panel == &form_ ? nullptr : panel);
            }
}

// Copies the texts as they stand without checking them as numbers. Fields that have no box keep
// their content.
void ModeFieldBinding::read() {
    for (A a : kArrays)
        for (int k = 0; k < 4; ++k)
            if (plat::TextBox *box = controls_.boxes[static_cast<size_t>(a)][static_cast<size_t>(k)])
                fields_.box(a, k) = plat::toStdString(box->text());
}

void ModeFieldBinding::show() {
    // Hiding a panel can take the focus from a box inside it, and Qt then sends editingFinished.
    // The handler in connectHandlers() returns while this flag is set, so the half-updated
    // controls are not read back.
    showing_ = true;
    for (A a : kArrays)
        for (int k = 0; k < 4; ++k)
            if (plat::TextBox *box = controls_.boxes[static_cast<size_t>(a)][static_cast<size_t>(k)]) {
                {
                    // The blocker ends with its small block, before the box is checked and
                    // coloured below.
                    const QSignalBlocker block(box);
                    box->setText(plat::toQString(fields_.box(a, k)));
                }
                // Filled without its change handling: the box is coloured for its new text here.
                if (NumericBoxes *boxes = findNumericBoxes(form_))
                    boxes->value(box);
            }
    for (size_t g = 0; g <= 2; ++g) {
        // A shown mode of 2 makes the middle panel visible and hides the others; a shown mode of 0
        // matches nothing and hides all three.
        for (size_t m = 0; m < 3; ++m)
            if (QWidget *panel = controls_.panels[g][m])
                panel->setVisible(fields_.shown(static_cast<int>(g)) == kModes[m]);
        for (size_t m = 0; m < 3; ++m)
            if (plat::OptionButton *option = controls_.modes[g][m]) {
                const QSignalBlocker block(option);
                // An exclusive group does not let its checked button be unchecked, so
                // exclusiveness is lifted while the state is written. This also allows a group in
                // which no option is selected.
                option->setAutoExclusive(false);
                option->setChecked(fields_.selected(static_cast<int>(g)) == kModes[m]);
                option->setAutoExclusive(true);
            }
    }
    // Sets the state and whether the box can be used, with signals blocked so that observers do
    // not take it for a change by the user.
    auto check = [](plat::CheckBox *box, std::int16_t value, bool enabled) {
        if (box) {
            const QSignalBlocker block(box);
            box->setValue(value ? 1 : 0);
            box->setEnabled(enabled);
        }
    };
    for (size_t d = 0; d <= 3; ++d)
        check(controls_.skugg[d], fields_.skugg[d], fields_.skuggEnabled[d]);
    check(controls_.skuggNs, fields_.skugg_ns, fields_.skuggNsEnabled);
    check(controls_.skuggOv, fields_.skugg_ov, fields_.skuggOvEnabled);
    check(controls_.skuggAf, fields_.skugg_af, fields_.skuggAfEnabled);
    // The cover keeps the shading-device button out of reach while no facade has external shading.
    if (QWidget *cover = controls_.shmarkis) {
        // A filled background and the top place in the stacking order make the cover hide what
        // lies under it.
        cover->setAutoFillBackground(true);
        cover->setVisible(fields_.shmarkis);
        cover->raise();
    }
    if (QWidget *button = controls_.skf)
        button->setEnabled(!fields_.shmarkis);
    showing_ = false;
}

// The lambdas capture this and use the box as context, so a connection ends with its box, but the
// binding must exist as long as the box can send signals. Call it after the controls are set and
// once per binding, as a second call would connect the handlers twice.
void ModeFieldBinding::connectHandlers(std::function<void()> afterLeave) {
    for (A which : kArrays) {
        for (int k = 0; k < 4; ++k) {
            plat::TextBox *box = controls_.boxes[static_cast<size_t>(which)][static_cast<size_t>(k)];
            if (!box)
                continue;
            QObject::connect(box, &QLineEdit::editingFinished, box, [this, box, which, k, afterLeave] {
                if (showing_)
                    return;
                // Letters and values beyond the box's range stay as typed (and red) rather than turning
                // into another number for the other boxes.
                if (!numericBoxes(form_).value(box))
                    return;
                // The texts of all boxes are read, not just the one left, because show() rewrites
                // them all after leave() has changed the fields.
                read();
                fields_.leave(which, k);
                show();
                if (afterLeave)
                    afterLeave();
            });
        }
    }
    for (size_t g = 0; g <= 2; ++g)
        for (size_t m = 0; m < 3; ++m)
            if (plat::OptionButton *option = controls_.modes[g][m])
                QObject::connect(option, &QAbstractButton::clicked, option,
                                 [this, g = static_cast<int>(g), mode = kModes[m]] {
                                     // Text typed before the option was clicked is saved first, so
                                     // the mode change works on it.
                                     read();
                                     fields_.chooseMode(g, mode);
                                     show();
                                 });
    using S = ModeFieldGroups::ShadeBox;
    // The facade number d matters for the single facades; the three shared boxes pass 0.
    auto shade = [this](plat::CheckBox *box, S which, int d) {
        if (box)
            QObject::connect(box, &QAbstractButton::clicked, box, [this, box, which, d] {
                read();
                fields_.setShade(which, static_cast<std::int16_t>(box->Value()), d);
                show();
            });
    };
    shade(controls_.skuggAf, S::af, 0);
    shade(controls_.skuggNs, S::ns, 0);
    shade(controls_.skuggOv, S::ov, 0);
    for (size_t d = 0; d <= 3; ++d)
        shade(controls_.skugg[d], S::facade, static_cast<int>(d));
}

void ModeFieldBinding::open(const std::array<std::array<float, 4>, 4> &values,
                            const std::array<int, 3> &storedModes, const std::vector<int> &groups) {
    // Values go in before the modes, and the screen is updated once at the end. A group missing
    // from groups keeps its mode for the caller to settle: the facade dialog passes 0 and 2 and
    // handles group 1 itself.
    fields_.load(values);
    for (int g : groups)
        fields_.openWithMode(g, storedModes[g]);
    show();
}

} // namespace qel
