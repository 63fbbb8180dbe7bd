#include "hvac/forms/v_cav_controls.h"

#include "common/forms/numeric_boxes.h"
#include "platform/qt/form_controls.h"

#include <QEvent>
#include <QPointer>
#include <QSignalBlocker>

#include <algorithm>
#include <stdexcept>

namespace qel {

QString backgroundStyle(std::uint32_t bgr) {
    if (bgr == 0)
        return {};
    const int r = static_cast<int>(bgr & 0xFF), g = static_cast<int>((bgr >> 8) & 0xFF),
              b = static_cast<int>((bgr >> 16) & 0xFF);
    return QStringLiteral("background-color: rgb(%1, %2, %3);").arg(r).arg(g).arg(b);
}

ControlBinding::ControlBinding(plat::Form &form, Prompt &prompt, std::vector<plat::Control *> controls,
                               std::vector<bool> buttonBoxes, Actions actions, RequiredFunction<void()> show)
    : QObject(&form), form_(form), prompt_(prompt), controls_(std::move(controls)),
      buttons_(std::move(buttonBoxes)), actions_(std::move(actions)), show_(show) {
    buttons_.resize(controls_.size(), false);
    for (std::size_t at = 0; at < controls_.size(); ++at) {
        plat::Control *control = controls_[at];
        QWidget *widget = control->asWidget();
        if (!widget)
            continue;
        if (auto *box = dynamic_cast<plat::TextBox *>(control)) {
            box->installEventFilter(this);
            if (buttons_[at]) {
                box->setReadOnly(true);
                box->setCursor(Qt::PointingHandCursor);
                continue;
            }
            connect(box, &QLineEdit::textEdited, this, [this, at, box](const QString &text) {
                // A number the box does not take stays as typed, red, and reaches no rule: the rules
                // would rewrite other boxes from it, and OK refuses it anyway. What the first keystrokes
                // rewrote ("1" of "1e39") is undone: the rules run again on the text the box had when
                // the user came to it.
                if (refused(box)) {
                    if (heldBack_.insert(box).second) {
                        const auto start = startText_.find(box);
                        if (actions_.optionalRestore && start != startText_.end())
                            guarded([&] { actions_.optionalRestore(); });
                        else if (start != startText_.end() && start->second != text &&
                                 !refusedText(box, start->second))
                            guarded([&] { actions_.typed(at, start->second.toStdString()); });
                    }
                    return;
                }
                heldBack_.erase(box);
                guarded([&] { actions_.typed(at, text.toStdString()); });
            });
        } else if (auto *check = dynamic_cast<plat::CheckBox *>(control)) {
            connect(check, &QCheckBox::clicked, this, [this, at, check] {
                guarded([&] { actions_.clicked(at, static_cast<std::int16_t>(check->Value())); });
            });
        } else if (auto *option = dynamic_cast<plat::OptionButton *>(control)) {
            connect(option, &QRadioButton::clicked, this,
                    [this, at] { guarded([&] { actions_.clicked(at, 1); }); });
        } else if (auto *combo = dynamic_cast<plat::ComboBox *>(control)) {
            if (!actions_.optionalChosen)
                throw std::logic_error("a list is bound without an action for its choice");
            connect(combo, &QComboBox::activated, this,
                    [this, at](int position) { guarded([&] { actions_.optionalChosen(at, position); }); });
        } else if (auto *button = dynamic_cast<plat::CommandButton *>(control)) {
            connect(button, &QPushButton::clicked, this,
                    [this, at] { guarded([&] { actions_.pressed(at); }); });
        }
        if (dynamic_cast<plat::PictureBox *>(control) || dynamic_cast<plat::Label *>(control) ||
            dynamic_cast<plat::Frame *>(control))
            widget->installEventFilter(this);
    }
}

bool ControlBinding::refused(const QLineEdit *box) const {
    const NumericBoxes *boxes = findNumericBoxes(form_);
    return boxes && boxes->firstInvalid(std::vector<const QLineEdit *>{box}) != nullptr;
}

bool ControlBinding::refusedText(const QLineEdit *box, const QString &text) const {
    const NumericBoxes *boxes = findNumericBoxes(form_);
    return boxes && boxes->isNumber(box) && !boxes->takes(box, text.toStdString());
}

void ControlBinding::guarded(const std::function<void()> &action) {
    // A handler may close its window, and a run it starts lets the window system in, which then deletes
    // the window and this binding with it.
    const QPointer<ControlBinding> alive(this);
    // A failure in a handler is told and ends that handler; the window stays as the state has it.
    try {
        action();
    } catch (const std::exception &error) {
        prompt_.messageBox(error.what());
    }
    if (alive)
        show_();
}

bool ControlBinding::eventFilter(QObject *watched, QEvent *event) {
    if (applying_)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [widget](plat::Control *c) { return c->asWidget() == widget; });
    if (found == controls_.end())
        return false;
    const auto at = static_cast<std::size_t>(found - controls_.begin());
    const bool button = buttons_[at];
    switch (event->type()) {
    case QEvent::FocusIn:
        // A box left holding a refused text keeps the text it had before that.
        if (auto *box = dynamic_cast<plat::TextBox *>(*found); box && !button && !heldBack_.count(box)) {
            startText_[box] = box->text();
            if (actions_.optionalKeep)
                actions_.optionalKeep();
        }
        if (!button && actions_.optionalFocused)
            guarded([&] { actions_.optionalFocused(at); });
        break;
    case QEvent::FocusOut:
        if (!button && actions_.optionalLeft && !heldBack_.count(static_cast<QLineEdit *>(widget)))
            guarded([&] { actions_.optionalLeft(at); });
        break;
    case QEvent::MouseButtonRelease:
        if (button) {
            guarded([&] { actions_.pressed(at); });
            return true;
        }
        break;
    case QEvent::Enter:
        if (actions_.optionalHovered)
            guarded([&] { actions_.optionalHovered(at); });
        break;
    default:
        break;
    }
    return false;
}

void ControlBinding::applyAt(std::size_t at, const EditorControl &s) {
    plat::Control *control = controls_[at];
    QWidget *widget = control->asWidget();
    if (!widget)
        return;
    const QSignalBlocker block(widget);
    widget->setVisible(s.visible);
    widget->setEnabled(s.enabled);
    widget->setStyleSheet(backgroundStyle(s.backColour));
    const QString text = QString::fromStdString(s.text);
    if (auto *box = dynamic_cast<plat::TextBox *>(control)) {
        // A box used as a button keeps its caption unless the state gives one; a box whose typed text
        // was held back keeps it, so the user sees what OK refuses.
        if (box->text() != text && !(buttons_[at] && text.isEmpty()) && !heldBack_.count(box))
            box->setText(text);
        // The text and background come without a change signal: a number box is coloured again.
        if (const NumericBoxes *boxes = findNumericBoxes(form_))
            for (const NumericBoxes::Entry &e : boxes->entries())
                if (e.box == box)
                    boxes->value(box);
    } else if (auto *check = dynamic_cast<plat::CheckBox *>(control)) {
        check->setValue(s.value);
        if (!text.isEmpty())
            check->setCaption(text);
    } else if (auto *option = dynamic_cast<plat::OptionButton *>(control)) {
        option->setValue(s.value != 0);
        if (!text.isEmpty())
            option->setCaption(text);
    } else if (auto *combo = dynamic_cast<plat::ComboBox *>(control)) {
        if (s.value >= 0 && s.value < combo->count())
            combo->setCurrentIndex(s.value);
    } else if (!text.isEmpty()) {
        try {
            control->setCaption(text);
        } catch (const plat::PropertyMissing &) {
        }
    }
}

} // namespace qel
