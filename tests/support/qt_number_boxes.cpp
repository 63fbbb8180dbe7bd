#include "support/qt_number_boxes.h"

#include "common/forms/numeric_boxes.h"
#include "platform/qt/form_controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>

#include <cmath>
#include <sstream>

namespace qeltest {

namespace {

std::string nameOf(const QLineEdit *box) {
    return box->objectName().toStdString();
}

std::string number(double v) {
    std::ostringstream s;
    s.precision(15);
    s << v;
    return s.str();
}

struct Probe {
    std::string text;
    bool taken;
};

// The texts to try on a box of this range, each with whether the box takes it.
std::vector<Probe> probes(const qel::InputRange &r) {
    std::vector<Probe> p = {{"abc", false}, {"", false}, {"12abc", false}};
    for (double v : {-1.0, 1e30, -1e30})
        p.push_back({number(v), r.contains(v)});
    p.push_back({number(r.low), !r.lowOpen});
    p.push_back({number(r.high), true});
    const double step = std::max(1e-3, std::abs(r.high - r.low) * 1e-3);
    p.push_back({number(r.low - step), false});
    p.push_back({number(r.high + step), false});
    return p;
}

// As the keyboard does: the text replaced (textChanged, textEdited, modified), then the box left.
void type(QLineEdit *box, const QString &text) {
    box->selectAll();
    if (text.isEmpty())
        box->del();
    else
        box->insert(text);
    emit box->editingFinished();
    QApplication::processEvents();
}

} // namespace

std::vector<std::string> undeclaredBoxes(const plat::Form &form) {
    std::vector<std::string> found;
    const qel::NumericBoxes *boxes = qel::findNumericBoxes(form);
    for (const plat::Control *c : form.controls())
        if (auto *box = dynamic_cast<const plat::TextBox *>(c); box && !(boxes && boxes->isDeclared(box)))
            found.push_back(form.objectName().toStdString() + "." + nameOf(box) + " is not declared");
    return found;
}

std::vector<std::string> wrongMarks(plat::Form &form) {
    std::vector<std::string> found;
    qel::NumericBoxes *boxes = qel::findNumericBoxes(form);
    if (boxes == nullptr)
        return found;
    for (const qel::NumericBoxes::Entry &e : boxes->entries()) {
        if (e.unused)
            continue;
        const QString own = e.box->text();
        for (const Probe &p : probes(e.range)) {
            e.box->setText(QString::fromStdString(p.text));
            if (e.box->text().toStdString() != p.text)
                continue; // the window writes this box itself (a figure it computes from the others)
            if (qel::NumericBoxes::isMarked(e.box) == p.taken || boxes->value(e.box).has_value() != p.taken)
                found.push_back(nameOf(e.box) + " \"" + p.text + "\": " + (p.taken ? "refused" : "taken") +
                                " under " + e.range.rangeText());
        }
        e.box->setText(own);
    }
    return found;
}

std::vector<std::string> okRefusesBadBoxes(plat::Form &form, const QString &ok,
                                           const std::function<bool()> &storedSame) {
    std::vector<std::string> found;
    QPointer<plat::Form> window(&form);
    qel::NumericBoxes *boxes = qel::findNumericBoxes(form);
    if (boxes == nullptr)
        return found;
    auto *button = form.find<QAbstractButton>(ok);
    if (button == nullptr)
        return {"no button " + ok.toStdString()};
    const std::vector<qel::NumericBoxes::Entry> entries = boxes->entries();
    for (const qel::NumericBoxes::Entry &e : entries) {
        if (const qel::NumericBoxes::Entry *before = boxes->firstInvalid())
            return {"a bad box before " + nameOf(e.box) + " was touched: " + nameOf(before->box) + " \"" +
                    before->box->text().toStdString() + "\""};
        QLineEdit *box = e.box;
        if (!boxes->isReachable(box) || e.unused)
            continue;
        const QString own = box->text();
        const std::string boxName = nameOf(box); // the box ends with the window when OK closes it
        std::vector<std::string> bad = {"abc"};
        if (!e.range.contains(e.range.high * 10 + 1))
            bad.push_back(number(e.range.high * 10 + 1));
        for (const std::string &text : bad) {
            type(box, QString::fromStdString(text));
            if (box->text().toStdString() != text)
                continue; // a rule of the box made it a number of its own (a whole turn taken off)
            if (!qel::NumericBoxes::isMarked(box)) {
                found.push_back(boxName + " \"" + text + "\": not red once typed and left");
                continue;
            }
            button->click();
            QApplication::processEvents();
            if (window.isNull() || !window->isVisible()) {
                found.push_back(boxName + " \"" + text + "\": OK closed the window");
                return found;
            }
            if (!storedSame())
                found.push_back(boxName + " \"" + text + "\": OK stored something");
        }
        type(box, own);
    }
    return found;
}

} // namespace qeltest
