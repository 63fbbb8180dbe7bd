/*
 * Derives texts for a number box from its declared range, puts them into the box and compares what
 * the box does with what the range says. The texts are set straight where only the mark and value
 * matter, and typed where the box's edit and leave handlers must run too. A box gets its own text
 * back before the next one is tried, unless the window has closed. The last function types
 * nothing: it compares the declared ranges with those of the fields the boxes store.
 */
#include "support/qt_number_boxes.h"

#include "common/forms/numeric_boxes.h"
#include "platform/qt/form_controls.h"
#include "project/field_catalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <sstream>

namespace qeltest {

namespace {

std::string nameOf(const QLineEdit *box) {
    return box->objectName().toStdString();
}

// Fifteen digits keep a bound readable and exact enough to be typed back: 1234567 stays "1234567",
// where the default six would give "1.23457e+06".
std::string number(double v) {
    std::ostringstream s;
    s.precision(15);
    s << v;
    return s.str();
}

// taken is the answer the range calls for, not what the box did.
struct Probe {
    std::string text;
    bool taken;
};

// Whole minutes as a clock text, "07:30".
std::string clock(double minutes) {
    // Rounded before the split, so that the minutes cannot reach 60: 59.6 becomes 60 and then
    // "01:00".
    const long m = std::lround(minutes);
    const long h = m / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", h, m - h * 60);
    return text;
}

// A clock box: clock texts at and beyond its range's ends, the other forms a time is typed in, and texts
// that are no time.
std::vector<Probe> clockProbes(const qel::InputRange &r) {
    std::vector<Probe> p = {{"abc", false},     {"", false},      {"12abc", false}, {":", false},
                            {"7:30:00", false}, {"7:-30", false}, {"1e30", false},  {"-1e30", false}};
    // The range decides the expected answer, so one text may be right for one box and wrong for
    // another.
    auto minutes = [&](double m, const std::string &text) { p.push_back({text, r.contains(m)}); };
    minutes(-60, "-1");
    minutes(r.low, clock(r.low));
    minutes(r.high, clock(r.high));
    minutes(r.high + 1, clock(r.high + 1));
    // With a low of 0 the minute before would be written "00:-1", which is no clock text.
    if (r.low >= 1)
        minutes(r.low - 1, clock(r.low - 1));
    // A bare number is read as hours: for a range that ends at 1440 minutes the text "1440" means
    // 86400 minutes.
    minutes(r.high * 60, number(r.high)); // the range's end read as hours
    // A decimal comma gives parts of an hour, so "7,5" is 450 minutes; minutes alone may pass 59,
    // so ":90" is 90.
    for (const auto &[m, text] : {std::pair{450.0, "7:30"}, {450.0, "7,5"}, {90.0, ":90"}, {420.0, "7:"}})
        minutes(m, text);
    return p;
}

// The texts to try on a box of this range, each with whether the box takes it.
std::vector<Probe> probes(const qel::NumericBoxes::Entry &e) {
    if (e.clock)
        return clockProbes(e.range);
    const qel::InputRange &r = e.range;
    std::vector<Probe> p = {{"abc", false}, {"", false}, {"12abc", false}};
    for (double v : {-1.0, 1e30, -1e30})
        p.push_back({number(v), r.contains(v)});
    // An open low end is itself refused, while the high end always belongs to the range.
    p.push_back({number(r.low), !r.lowOpen});
    p.push_back({number(r.high), true});
    // A thousandth of the range's width, but at least 0.001: for 0 to 100 the step is 0.1, so -0.1
    // and 100.1 are tried.
    const double step = std::max(1e-3, std::abs(r.high - r.low) * 1e-3);
    p.push_back({number(r.low - step), false});
    p.push_back({number(r.high + step), false});
    return p;
}

// As the keyboard does: the text replaced (textChanged, textEdited, modified), then the box left.
void type(QLineEdit *box, const QString &text) {
    // Replacing the selection counts as an edit by the user, which setText() would not: handlers
    // of textEdited would stay silent.
    box->selectAll();
    if (text.isEmpty())
        box->del();
    else
        box->insert(text);
    // Emitted by hand, since the box need not have the focus and so would not be left by itself.
    emit box->editingFinished();
    QApplication::processEvents();
}

} // namespace

// The events go straight to the box, so it needs no active window, and the handlers of one key are
// done before the next is sent. An exception ends the typing at that key: the rest of the text and
// the focus out are not sent.
std::string typeKeyByKey(QLineEdit *box, const QString &text) {
    auto key = [box](int code, Qt::KeyboardModifiers modifiers, const QString &typed) {
        QKeyEvent press(QEvent::KeyPress, code, modifiers, typed);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, code, modifiers, typed);
        QApplication::sendEvent(box, &release);
    };
    auto codeOf = [](QChar c) {
        // '7' gives Key_0 + 7 and 'b' gives Key_A + 1, whatever the letter's case; the case
        // travels in the typed text.
        if (c.isDigit())
            return Qt::Key_0 + c.digitValue();
        if (c.isLetter() && c.toUpper().unicode() < 128)
            return Qt::Key_A + (c.toUpper().unicode() - 'A');
        return static_cast<int>(c.unicode()); // '-', '+', '.', ',' have their own character as key code
    };
    try {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &in);
        key(Qt::Key_A, Qt::ControlModifier, {});
        key(Qt::Key_Delete, Qt::NoModifier, {});
        for (QChar c : text)
            key(codeOf(c), Qt::NoModifier, QString(c));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
        QApplication::processEvents();
    } catch (const std::exception &e) {
        return e.what();
    } catch (...) {
        return "an exception of no standard kind";
    }
    return {};
}

std::vector<std::string> undeclaredBoxes(const plat::Form &form) {
    std::vector<std::string> found;
    const qel::NumericBoxes *boxes = qel::findNumericBoxes(form);
    // A form without any declarations has each of its text boxes reported.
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
        for (const Probe &p : probes(e)) {
            e.box->setText(QString::fromStdString(p.text));
            if (e.box->text().toStdString() != p.text)
                continue; // the window writes this box itself (a figure it computes from the others)
            // Mark and value must agree with the range: a text taken has no mark and gives a
            // value, a text refused has a mark and gives none. The message tells what the box did,
            // so "refused" stands where the range would have taken the text.
            if (qel::NumericBoxes::isMarked(e.box) == p.taken || boxes->value(e.box).has_value() != p.taken)
                found.push_back(nameOf(e.box) + " \"" + p.text + "\": " + (p.taken ? "refused" : "taken") +
                                " under " + e.rangeText());
        }
        e.box->setText(own);
    }
    return found;
}

std::vector<std::string> okRefusesBadBoxes(plat::Form &form, const QString &ok,
                                           const std::function<bool()> &storedSame, int okIndex) {
    std::vector<std::string> found;
    // OK may close and delete the window, and this pointer then turns null instead of dangling.
    QPointer<plat::Form> window(&form);
    qel::NumericBoxes *boxes = qel::findNumericBoxes(form);
    if (boxes == nullptr)
        return found;
    auto *button = form.find<QAbstractButton>(ok, okIndex);
    if (button == nullptr)
        return {"no button " + ok.toStdString()};
    // A copy, so that handlers run by the typing and the clicks cannot change the list under the
    // loop.
    const std::vector<qel::NumericBoxes::Entry> entries = boxes->entries();
    for (const qel::NumericBoxes::Entry &e : entries) {
        // Another bad box could be the reason OK refuses, and the check of this one would then
        // prove nothing.
        if (const qel::NumericBoxes::Entry *before = boxes->firstInvalid())
            return {"a bad box before " + nameOf(e.box) + " was touched: " + nameOf(before->box) + " \"" +
                    before->box->text().toStdString() + "\""};
        QLineEdit *box = e.box;
        if (!boxes->isReachable(box) || e.unused)
            continue;
        const QString own = box->text();
        const std::string boxName = nameOf(box); // the box ends with the window when OK closes it
        std::vector<std::string> bad = {"abc"};
        if (e.clock)
            bad.push_back(clock(e.range.high + 60)); // an hour after the last time taken
        else if (!e.range.contains(e.range.high * 10 + 1))
            bad.push_back(number(e.range.high * 10 + 1));
        for (const std::string &text : bad) {
            type(box, QString::fromStdString(text));
            if (box->text().toStdString() != text)
                continue; // a rule of the box made it a number of its own (a whole turn taken off)
            if (!qel::NumericBoxes::isMarked(box)) {
                found.push_back(boxName + " \"" + text + "\": not red once typed and left");
                continue;
            }
            // The click runs the window's own OK handler at once; events it queued run before the
            // window is looked at.
            button->click();
            QApplication::processEvents();
            if (window.isNull() || !window->isVisible()) {
                found.push_back(boxName + " \"" + text + "\": OK closed the window");
                return found;
            }
            if (!storedSame())
                found.push_back(boxName + " \"" + text + "\": OK stored something");
        }
        // Typed back rather than set, so the box's handlers clear the mark before the next round
        // looks for bad boxes.
        type(box, own);
    }
    return found;
}

std::vector<std::string> boxesBeyondTheirFields(plat::Form &form, const std::vector<BoxField> &boxes) {
    std::vector<std::string> out;
    const auto shown = [](const qel::InputRange &r) {
        return std::string(r.lowOpen ? "(" : "[") + std::to_string(r.low) + ", " + std::to_string(r.high) + "]";
    };
    const qel::NumericBoxes &declared = qel::numericBoxes(form);
    for (const BoxField &b : boxes) {
        const qel::InputRange *run = qel::RangeOfField(b.field);
        const auto entry = std::find_if(declared.entries().begin(), declared.entries().end(),
                                        [&b](const qel::NumericBoxes::Entry &e) {
                                            return e.box && e.box->objectName() == QString::fromUtf8(b.box);
                                        });
        if (run == nullptr || entry == declared.entries().end()) {
            out.push_back(std::string(b.box) + " / " + b.field + ": not found");
            continue;
        }
        const qel::InputRange &shownRange = entry->range;
        const auto toField = [&b](double v) { return b.toField ? b.toField(v) : v; };
        // The copy keeps the open or closed low end; toField is increasing, so low and high do not
        // change places.
        qel::InputRange box = shownRange;
        box.low = toField(shownRange.low);
        box.high = toField(shownRange.high);
        // With equal low ends the box takes too much only if it includes the end and the field
        // does not: [0 against (0 is reported, (0 against [0 is not.
        const bool lowTaken = box.low > run->low || (box.low == run->low && (box.lowOpen || !run->lowOpen));
        if (!lowTaken || box.high > run->high)
            out.push_back(std::string(b.box) + " takes " + shown(shownRange) +
                          (b.toField ? " (" + shown(box) + " in the field's unit)" : std::string()) + ", " +
                          b.field + " runs with " + shown(*run));
        // These two values are taken outside the range as well, so they are checked apart from its
        // ends; one that is not finite is skipped.
        for (const double always : {shownRange.unset, shownRange.noLimit})
            if (std::isfinite(always) && !run->contains(toField(always)))
                out.push_back(std::string(b.box) + " always takes " + number(always) + ", " + b.field +
                              " runs with " + shown(*run));
    }
    return out;
}

} // namespace qeltest
