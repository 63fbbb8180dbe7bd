#include "common/forms/numeric_boxes.h"

#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "platform/qt/qt_convert.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include <limits>
#include <stdexcept>

namespace qel {

namespace {

const QColor kRed(255, 0, 0);

void visitNothing(const InputSources &, const InputValueVisitor &) {}

// The box's own palette where it is taken; red where it is not.
void mark(QLineEdit *box, bool taken) {
    const QVariant own = box->property("qelOwnPalette");
    if (taken) {
        if (own.isValid()) {
            box->setPalette(own.value<QPalette>());
            box->setProperty("qelOwnPalette", QVariant());
        }
        return;
    }
    if (!own.isValid())
        box->setProperty("qelOwnPalette", QVariant::fromValue(box->palette()));
    QPalette red = box->palette();
    red.setColor(QPalette::Base, kRed);
    box->setPalette(red);
}

// A box the user cannot reach (disabled, or hidden itself) holds nothing OK takes.
bool reachable(const QLineEdit *box) {
    const bool hiddenItself = box->isHidden() && box->testAttribute(Qt::WA_WState_ExplicitShowHide);
    return box->isEnabled() && !hiddenItself;
}

// Brings a box in front: the panels and tabs it lies on are shown.
void bringForward(QWidget *box, QWidget *form) {
    QWidget *child = box;
    for (QWidget *w = box->parentWidget(); w != nullptr && child != form; w = w->parentWidget()) {
        if (child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide) && child != box) {
            child->show();
            child->raise();
        }
        if (auto *stack = qobject_cast<QStackedWidget *>(w)) {
            stack->setCurrentWidget(child);
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                tabs->setCurrentWidget(child);
        }
        child = w;
    }
    box->setFocus();
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->selectAll();
}

} // namespace

InputRange boxRange(const char *name, double low, double high, const char *unit) {
    return InputRange{name, low, high, false, unit, std::numeric_limits<double>::quiet_NaN(), visitNothing};
}

NumericBoxes::NumericBoxes(plat::Form &form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("qelNumericBoxes"));
}

void NumericBoxes::number(QLineEdit *box, std::string_view field, std::string caption) {
    const InputRange *range = FindInputRange(field);
    if (range == nullptr)
        throw std::logic_error("no input range for " + std::string(field));
    InputRange own = *range;
    number(box, own, std::move(caption));
}

void NumericBoxes::number(QLineEdit *box, const InputRange &range, std::string caption) {
    if (box == nullptr || isDeclared(box))
        throw std::logic_error("a number box declared twice or missing on " +
                               form_.objectName().toStdString());
    entries_.push_back({box, range, std::move(caption)});
    connect(box, &QLineEdit::textChanged, this, [this, box] {
        if (const Entry *e = entryOf(box))
            check(*e);
    });
    check(entries_.back());
}

void NumericBoxes::words(QLineEdit *box) {
    if (box == nullptr || isDeclared(box))
        throw std::logic_error("a text box declared twice or missing on " + form_.objectName().toStdString());
    words_.push_back(box);
}

bool NumericBoxes::check(const Entry &e) const {
    const auto v = WholeNumber(plat::toStdString(e.box->text()));
    const bool taken = v && e.range.contains(*v);
    mark(e.box, taken);
    return taken;
}

const NumericBoxes::Entry *NumericBoxes::entryOf(const QLineEdit *box) const {
    for (const Entry &e : entries_)
        if (e.box == box)
            return &e;
    return nullptr;
}

std::optional<double> NumericBoxes::value(QLineEdit *box) const {
    const Entry *e = entryOf(box);
    if (e == nullptr)
        throw std::logic_error("an undeclared number box on " + form_.objectName().toStdString());
    if (!check(*e))
        return std::nullopt;
    return WholeNumber(plat::toStdString(box->text()));
}

const NumericBoxes::Entry *NumericBoxes::firstInvalid() const {
    const Entry *first = nullptr;
    for (const Entry &e : entries_)
        if (!check(e) && first == nullptr && reachable(e.box))
            first = &e;
    return first;
}

bool NumericBoxes::allValid() {
    const Entry *bad = firstInvalid();
    if (bad == nullptr)
        return true;
    const std::string text = plat::toStdString(bad->box->text());
    form_.besideBox([&] {
        return currentPrompt().messageBox(languageText(2744) + "\n" + bad->caption + " = (" + text + ")  " +
                                              bad->range.rangeText(),
                                          MsgButtons::OK, MsgIcon::Exclamation);
    });
    bringForward(bad->box, &form_);
    return false;
}

bool NumericBoxes::isDeclared(const QLineEdit *box) const {
    if (entryOf(box) != nullptr)
        return true;
    for (const QLineEdit *w : words_)
        if (w == box)
            return true;
    return false;
}

bool NumericBoxes::isMarked(const QLineEdit *box) {
    return box->palette().color(QPalette::Base) == kRed;
}

NumericBoxes &numericBoxes(plat::Form &form) {
    if (NumericBoxes *boxes = findNumericBoxes(form))
        return *boxes;
    return *new NumericBoxes(form);
}

NumericBoxes *findNumericBoxes(const plat::Form &form) {
    return form.findChild<NumericBoxes *>(QStringLiteral("qelNumericBoxes"), Qt::FindDirectChildrenOnly);
}

} // namespace qel
