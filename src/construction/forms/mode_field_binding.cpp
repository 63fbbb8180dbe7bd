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
constexpr std::pair<A, const char *> kArrays[] = {{A::v0, "v0"},   {A::vns0, "vns0"}, {A::vov0, "vov0"},
                                                  {A::vs0, "vs0"}, {A::vo0, "vo0"},   {A::vv0, "vv0"},
                                                  {A::vn0, "vn0"}};
constexpr std::pair<int, const char *> kModes[] = {{1, "a_val_1"}, {2, "a_val_2"}, {4, "a_val_4"}};
constexpr std::pair<int, const char *> kPanels[] = {{1, "Panel1"}, {2, "Panel2"}, {4, "Panel4"}};

QString name(const char *n) {
    return QString::fromUtf8(n);
}

} // namespace

ModeFieldBinding::ModeFieldBinding(plat::Form &form, ModeFieldGroups &fields, std::vector<int> kinds)
    : form_(form), fields_(fields), kinds_(std::move(kinds)) {}

void ModeFieldBinding::declareNumbers(NumericBoxes &boxes,
                                      const std::function<std::string(int kind)> &field) {
    for (const auto &[a, n] : kArrays)
        for (int k : kinds_)
            if (auto *box = form_.find<plat::TextBox>(name(n), k)) {
                const QWidget *panel = box->parentWidget();
                while (panel != nullptr && panel != &form_ && !qobject_cast<const QGroupBox *>(panel))
                    panel = panel->parentWidget();
                boxes.number(box, field(k), panel == &form_ ? nullptr : panel);
            }
}

void ModeFieldBinding::read() {
    for (const auto &[a, n] : kArrays)
        for (int k : kinds_)
            if (auto *box = form_.find<plat::TextBox>(name(n), k))
                fields_.box(a, k) = plat::toStdString(box->text());
}

void ModeFieldBinding::show() {
    showing_ = true;
    for (const auto &[a, n] : kArrays)
        for (int k : kinds_)
            if (auto *box = form_.find<plat::TextBox>(name(n), k)) {
                {
                    const QSignalBlocker block(box);
                    box->setText(plat::toQString(fields_.box(a, k)));
                }
                // Filled without its change handling: the box is coloured for its new text here.
                if (NumericBoxes *boxes = findNumericBoxes(form_))
                    boxes->value(box);
            }
    for (int g = 0; g <= 2; ++g) {
        for (const auto &[mode, n] : kPanels)
            if (auto *panel = form_.find<plat::Control>(name(n), g))
                panel->asWidget()->setVisible(fields_.shown(g) == mode);
        for (const auto &[mode, n] : kModes)
            if (auto *option = form_.find<plat::OptionButton>(name(n), g)) {
                const QSignalBlocker block(option);
                option->setAutoExclusive(false);
                option->setChecked(fields_.selected(g) == mode);
                option->setAutoExclusive(true);
            }
    }
    auto check = [this](const char *n, int index, std::int16_t value, bool enabled) {
        if (auto *box = form_.find<plat::CheckBox>(name(n), index)) {
            const QSignalBlocker block(box);
            box->setValue(value ? 1 : 0);
            box->setEnabled(enabled);
        }
    };
    for (int d = 0; d <= 3; ++d)
        check("skugg", d, fields_.skugg[d], fields_.skuggEnabled[d]);
    check("skugg_ns", -1, fields_.skugg_ns, fields_.skuggNsEnabled);
    check("skugg_ov", -1, fields_.skugg_ov, fields_.skuggOvEnabled);
    check("skugg_af", -1, fields_.skugg_af, fields_.skuggAfEnabled);
    // The cover keeps the shading-device button out of reach while no facade has external shading.
    if (auto *cover = form_.find<plat::Control>("shmarkis")) {
        cover->asWidget()->setAutoFillBackground(true);
        cover->asWidget()->setVisible(fields_.shmarkis);
        cover->asWidget()->raise();
    }
    if (auto *button = form_.find<plat::Control>("skf"))
        button->asWidget()->setEnabled(!fields_.shmarkis);
    showing_ = false;
}

void ModeFieldBinding::connectHandlers(std::function<void()> afterLeave) {
    for (const auto &[a, n] : kArrays) {
        const A which = a;
        form_.array<plat::TextBox>(name(n)).on(
            &QLineEdit::editingFinished, [this, n, which, afterLeave](int k) {
                if (showing_)
                    return;
                // Letters stay as typed (and red) rather than turning into 0 for the other boxes.
                if (!WholeNumber(plat::toStdString(form_.find<plat::TextBox>(name(n), k)->text())))
                    return;
                read();
                fields_.leave(which, k);
                show();
                if (afterLeave)
                    afterLeave();
            });
        form_.array<plat::TextBox>(name(n)).on(&QLineEdit::textEdited, [this, which](int k) {
            read();
            const std::string before = fields_.box(which, k);
            fields_.typed(which, k);
            if (fields_.box(which, k) != before)
                show();
        });
    }
    for (const auto &[mode, n] : kModes) {
        const int m = mode;
        form_.array<plat::OptionButton>(name(n)).on(&QAbstractButton::clicked, [this, m](int g) {
            read();
            fields_.chooseMode(g, m);
            show();
        });
    }
    using S = ModeFieldGroups::ShadeBox;
    auto shade = [this](const char *n, S which) {
        if (auto *box = form_.find<plat::CheckBox>(name(n)))
            QObject::connect(box, &QAbstractButton::clicked, box, [this, box, which] {
                read();
                fields_.setShade(which, static_cast<std::int16_t>(box->Value()));
                show();
            });
    };
    shade("skugg_af", S::af);
    shade("skugg_ns", S::ns);
    shade("skugg_ov", S::ov);
    form_.array<plat::CheckBox>("skugg").on(&QAbstractButton::clicked, [this](int d) {
        read();
        fields_.setShade(S::facade,
                         static_cast<std::int16_t>(form_.find<plat::CheckBox>("skugg", d)->Value()), d);
        show();
    });
}

void ModeFieldBinding::open(const std::array<std::array<float, 4>, 4> &values,
                            const std::array<int, 3> &storedModes, const std::vector<int> &groups) {
    fields_.load(values);
    for (int g : groups)
        fields_.openWithMode(g, storedModes[g]);
    show();
}

} // namespace qel
