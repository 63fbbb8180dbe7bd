/*
 * Checks the number and clock boxes of a form against their ranges and colours a box red while its
 * text is not taken. Boxes are declared once, with the messages already set; from then on each
 * text change runs the check again. Before a form accepts its input, allValid looks for a refused
 * box the user can reach, shows its name, text and range, and brings it to the front. The declared
 * entries are the shared state, and the NumericBoxes object itself lives as a child of its form.
 */
#include "common/forms/numeric_boxes.h"

#include "common/helper_services.h"
#include "common/number_input.h"
#include "platform/qt/qt_convert.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace qel {

namespace {

const QColor kRed(255, 0, 0);

// Fills the visitor member of the ranges boxRange builds, which have no input values to report.
void visitNothing(const InputSources &, const InputValueVisitor &) {}

// The box's own palette (and style sheet) where it is taken; red where it is not. A style sheet with a
// background of its own would hide the red: it is put aside while the box is red.
void mark(QLineEdit *box, bool taken) {
    // A valid saved palette means the box is red already. Without this test a second refusal would
    // save the red palette as the box's own.
    const QVariant own = box->property("qelOwnPalette");
    if (taken) {
        if (own.isValid()) {
            box->setPalette(own.value<QPalette>());
            // Setting an invalid QVariant removes the dynamic property, so the next refusal saves
            // the palette afresh.
            box->setProperty("qelOwnPalette", QVariant());
            const QString style = box->property("qelOwnStyle").toString();
            // A style sheet set while the box was red wins over the one put aside.
            if (box->styleSheet().isEmpty() && !style.isEmpty())
                box->setStyleSheet(style);
            box->setProperty("qelOwnStyle", QVariant());
        }
        return;
    }
    if (!own.isValid())
        box->setProperty("qelOwnPalette", QVariant::fromValue(box->palette()));
    if (box->styleSheet().contains(QLatin1String("background"))) {
        box->setProperty("qelOwnStyle", box->styleSheet());
        box->setStyleSheet(QString());
    }
    QPalette red = box->palette();
    red.setColor(QPalette::Base, kRed);
    box->setPalette(red);
}

// Qt also reports a child as hidden before it is first shown. The explicit flag narrows this to
// widgets that were hidden by a call, so boxes can be judged before the form appears.
bool hiddenItself(const QWidget *w) {
    return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// A stacked widget hides the pages that are not current by explicit calls, so reachable has to
// tell pages from panels hidden on purpose. The pages of a QTabWidget lie in such a stack too.
bool isPage(const QWidget *w) {
    return qobject_cast<const QStackedWidget *>(w->parentWidget()) != nullptr;
}

// A box the user cannot reach holds nothing OK takes: a disabled one, or one hidden (itself or with its
// panel, as a mode's panel that is not chosen). Another tab's page is only a click away.
bool reachable(const QWidget *box, const QWidget *form) {
    // Qt reports a widget as disabled when one of its ancestors is, so this covers disabled panels
    // as well.
    if (!box->isEnabled())
        return false;
    // The walk ends before the form: a form that is itself hidden does not make its boxes
    // unreachable.
    for (const QWidget *w = box; w != nullptr && w != form; w = w->parentWidget())
        if (hiddenItself(w) && !isPage(w))
            return false;
    return true;
}

bool inside(const QWidget *box, const QWidget *within) {
    return within == nullptr || within == box || within->isAncestorOf(box);
}

// Brings a box in front: the tabs it lies on become current.
void bringForward(QWidget *box) {
    // Goes up through every parent, so a box on nested tabs gets the page at each level selected.
    for (QWidget *child = box; child->parentWidget() != nullptr; child = child->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(child->parentWidget())) {
            // The tab widget is told rather than its inner stack, because its tab bar would
            // otherwise stay on the old tab.
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                tabs->setCurrentWidget(child);
            else
                stack->setCurrentWidget(child);
        }
    box->setFocus();
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->selectAll();
}

// A field without a range is a programming error and throws, so no box is declared unchecked by a
// misspelt name.
const InputRange &tableRange(std::string_view field) {
    const InputRange *range = FindInputRange(field);
    if (range == nullptr)
        throw std::logic_error("no input range for " + std::string(field));
    return *range;
}

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Whole minutes after midnight as "hh:mm".
std::string clockText(double minutes) {
    const long m = std::lround(minutes);
    // Hours round down, also below zero, so the minutes stay within 0 to 59. For -30 this gives
    // -((30 + 59) / 60) = -1 hour and -30 + 60 = 30 minutes, "-1:30", which clockMinutes adds up
    // to -30 again.
    const long hours = m >= 0 ? m / 60 : -((-m + 59) / 60);
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", hours, m - hours * 60);
    return text;
}

} // namespace

// Either side of the colon may be blank, but not both: "7:30" gives 7 * 60 + 30 = 450, "7" gives
// 420 and ":45" gives 45. Text without a colon is taken as hours. An unreadable part makes the
// whole text unreadable.
std::optional<double> clockMinutes(std::string_view text) {
    const size_t colon = text.find(':');
    const std::string_view hours = text.substr(0, colon);
    const std::string_view minutes =
        colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    if (blank(hours) && blank(minutes))
        return std::nullopt;
    double total = 0;
    if (!blank(hours)) {
        const auto h = WholeNumber(hours);
        if (!h)
            return std::nullopt;
        total += *h * 60;
    }
    if (!blank(minutes)) {
        const auto m = WholeNumber(minutes);
        // Written as a negated comparison so that a NaN is refused along with negative minutes; a
        // sign belongs to the hours.
        if (!m || !(*m >= 0))
            return std::nullopt;
        total += *m;
    }
    if (!std::isfinite(total))
        return std::nullopt;
    return std::nearbyint(total); // halves to the even minute
}

InputRange boxRange(const char *name, double low, double high, const char *unit) {
    return InputRange{name, low, high, false, unit, std::numeric_limits<double>::quiet_NaN(), visitNothing};
}

NumericBoxes::NumericBoxes(plat::Form &form, BoxMessages messages) : NumericBoxes(form) {
    messages_.emplace(std::move(messages));
}

// The form is the QObject parent: it deletes this object, and findNumericBoxes finds it among the
// form's children.
NumericBoxes::NumericBoxes(plat::Form &form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("qelNumericBoxes"));
}

namespace {

// A null label, or one of another kind, gives an empty text, which name takes as the sign to fall
// back. Line breaks and runs of spaces become single spaces, and the shortcut marks are dropped.
QString captionOf(const QWidget *label) {
    QString text;
    if (auto *l = qobject_cast<const QLabel *>(label))
        text = l->text();
    else if (auto *b = qobject_cast<const QAbstractButton *>(label))
        text = b->text();
    else if (auto *g = qobject_cast<const QGroupBox *>(label))
        text = g->title();
    return text.simplified().remove(QLatin1Char('&'));
}

} // namespace

// Tries the label, then the fixed caption, then the object name. The label is read at the time of
// the call, so a text changed after the declaration is the one shown. Label "Width" with column
// heading "Left" gives "Width, Left".
std::string NumericBoxes::Entry::name() const {
    QString text = captionOf(label.data());
    if (text.isEmpty())
        text = QString::fromStdString(caption);
    if (text.isEmpty())
        text = box->objectName();
    if (const QString heading = captionOf(column.data()); !heading.isEmpty())
        text += QStringLiteral(", ") + heading;
    return plat::toStdString(text);
}

std::string NumericBoxes::Entry::rangeText() const {
    // The limits of a clock box are minutes after midnight: 360 and 1320 show as "[06:00, 22:00]".
    if (clock)
        return "[" + clockText(range.low) + ", " + clockText(range.high) + "]";
    return range.rangeText();
}

void NumericBoxes::number(QLineEdit *box, std::string_view field, std::string caption) {
    add({box, tableRange(field), std::move(caption), nullptr});
}

void NumericBoxes::number(QLineEdit *box, const InputRange &range, std::string caption) {
    add({box, range, std::move(caption), nullptr});
}

void NumericBoxes::number(QLineEdit *box, std::string_view field, const QWidget *label) {
    add({box, tableRange(field), {}, label});
}

void NumericBoxes::number(QLineEdit *box, const InputRange &range, const QWidget *label) {
    add({box, range, {}, label});
}

void NumericBoxes::number(QLineEdit *box, const InputRange &range, const QWidget *label,
                          const QWidget *column) {
    Entry e{box, range, {}, label};
    e.column = column;
    add(std::move(e));
}

void NumericBoxes::clock(QLineEdit *box, std::string_view field, std::string caption) {
    clock(box, tableRange(field), std::move(caption));
}

void NumericBoxes::clock(QLineEdit *box, const InputRange &range, std::string caption) {
    Entry e{box, range, std::move(caption), nullptr};
    // Has to be set before add, which reads the box's text at once.
    e.clock = true;
    add(std::move(e));
}

void NumericBoxes::clock(QLineEdit *box, std::string_view field, const QWidget *label) {
    clock(box, tableRange(field), label);
}

void NumericBoxes::clock(QLineEdit *box, const InputRange &range, const QWidget *label) {
    Entry e{box, range, {}, label};
    e.clock = true;
    add(std::move(e));
}

void NumericBoxes::setRange(QLineEdit *box, std::string_view field) {
    setRange(box, tableRange(field));
}

void NumericBoxes::setRange(QLineEdit *box, const InputRange &range) {
    Entry *e = entryOf(box);
    if (e == nullptr)
        throw std::logic_error("an undeclared number box on " + form_.objectName().toStdString());
    e->range = range;
    // A new range sends no textChanged, so the colour must be brought up to date here.
    check(*e);
}

// Every number and clock overload ends here. A box may be declared once, as a number or as words,
// and the messages must be there before the first box, since refuse uses them without a test.
void NumericBoxes::add(Entry entry) {
    QLineEdit *box = entry.box;
    if (box == nullptr || isDeclared(box))
        throw std::logic_error("a number box declared twice or missing on " +
                               form_.objectName().toStdString());
    if (!messages_)
        throw std::logic_error("the number boxes of " + form_.objectName().toStdString() +
                               " are declared without the messages their refusals are shown with");
    entries_.push_back(std::move(entry));
    // The entry is looked up at each change, so no pointer into entries_ has to survive later
    // declarations.
    connect(box, &QLineEdit::textChanged, this, [this, box] {
        if (const Entry *e = entryOf(box))
            check(*e);
    });
    // Text already in the box sent no signal to this object, so it is judged now.
    check(entries_.back());
}

// A words box is only recorded, for isDeclared; its text is not checked.
void NumericBoxes::words(QLineEdit *box) {
    if (box == nullptr || isDeclared(box))
        throw std::logic_error("a text box declared twice or missing on " + form_.objectName().toStdString());
    words_.push_back(box);
}

// An unused box counts as taken whatever it holds and gets its own colours back; using it again
// judges the text it holds then.
void NumericBoxes::setUnused(QLineEdit *box, bool unused) {
    Entry *e = entryOf(box);
    if (e == nullptr)
        throw std::logic_error("an undeclared number box on " + form_.objectName().toStdString());
    e->unused = unused;
    check(*e);
}

NumericBoxes::Entry *NumericBoxes::entryOf(const QLineEdit *box) {
    for (Entry &e : entries_)
        if (e.box == box)
            return &e;
    return nullptr;
}

// Besides giving the verdict, each call repaints the box, so colour and result agree even in the
// const methods that use it.
bool NumericBoxes::check(const Entry &e) const {
    if (e.unused) {
        mark(e.box, true);
        return true;
    }
    const auto v = reading(e);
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

// Empty for a box that is not taken. An unused box passes the check, so its reading comes back
// without a range test and is empty when the text cannot be read.
std::optional<double> NumericBoxes::value(QLineEdit *box) const {
    const Entry *e = entryOf(box);
    if (e == nullptr)
        throw std::logic_error("an undeclared number box on " + form_.objectName().toStdString());
    if (!check(*e))
        return std::nullopt;
    return reading(*e);
}

std::optional<double> NumericBoxes::reading(const Entry &e) {
    return reading(e, plat::toStdString(e.box->text()));
}

std::optional<double> NumericBoxes::reading(const Entry &e, const std::string &text) {
    return e.clock ? clockMinutes(text) : WholeNumber(text);
}

// Judges a given text by the rules of check but leaves the colour alone.
bool NumericBoxes::takes(const QLineEdit *box, const std::string &text) const {
    const Entry *e = entryOf(box);
    if (e == nullptr)
        throw std::logic_error("an undeclared number box on " + form_.objectName().toStdString());
    if (e->unused)
        return true;
    const auto v = reading(*e, text);
    return v && e->range.contains(*v);
}

// The handler gets accepted texts only, or any text while the box is unused. ByUser listens to
// textEdited, which setText does not send; the other choice hears changes made by the program too.
void NumericBoxes::whenTaken(QLineEdit *box, Edits edits, std::function<void(const QString &)> onTaken) {
    if (entryOf(box) == nullptr)
        throw std::logic_error("an undeclared number box on " + form_.objectName().toStdString());
    auto run = [this, box, onTaken = std::move(onTaken)](const QString &text) {
        if (takes(box, plat::toStdString(text)))
            onTaken(text);
    };
    if (edits == Edits::ByUser)
        connect(box, &QLineEdit::textEdited, this, run);
    else
        connect(box, &QLineEdit::textChanged, this, run);
}

const NumericBoxes::Entry *NumericBoxes::firstInvalid(const QWidget *within) const {
    const Entry *first = nullptr;
    // The check stands first in the condition so that it runs for every entry: all refused boxes
    // turn red, including those after the first and those outside the given part.
    for (const Entry &e : entries_)
        if (!check(e) && first == nullptr && reachable(e.box, &form_) && inside(e.box, within))
            first = &e;
    return first;
}

bool NumericBoxes::allValid(const QWidget *within) {
    return refuse(firstInvalid(within));
}

const NumericBoxes::Entry *NumericBoxes::firstInvalid(const std::vector<const QLineEdit *> &only) const {
    // Boxes not in the list are skipped before the check and keep their colour. The search stops
    // at the first refused box in order of declaration, not of the list; an empty list refuses
    // nothing.
    for (const Entry &e : entries_)
        if (std::find(only.begin(), only.end(), e.box) != only.end() && !check(e) && reachable(e.box, &form_))
            return &e;
    return nullptr;
}

bool NumericBoxes::allValid(const std::vector<const QLineEdit *> &only) {
    return refuse(firstInvalid(only));
}

bool NumericBoxes::refuse(const Entry *bad) {
    if (bad == nullptr)
        return true;
    const std::string text = plat::toStdString(bad->box->text());
    // For a clock box named "Start" with limits 0 and 1440, the text 25:00 reads as 1500 and the
    // second line is "Start = (25:00)  [00:00, 24:00]".
    form_.besideBox([&] {
        return messages_->prompt.messageBox(messages_->text(2744) + "\n" + bad->name() + " = (" + text +
                                                ")  " + bad->rangeText(),
                                            MsgButtons::OK, MsgIcon::Exclamation);
    });
    // Comes after the message has been answered, so that the focus and the selected text end up in
    // the refused box.
    bringForward(bad->box);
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

bool NumericBoxes::isReachable(const QLineEdit *box) const {
    return reachable(box, &form_);
}

bool NumericBoxes::isMarked(const QLineEdit *box) {
    // A background of the box's own style sheet would hide the red.
    return box->palette().color(QPalette::Base) == kRed &&
           !box->styleSheet().contains(QLatin1String("background"));
}

NumericBoxes &numericBoxes(plat::Form &form, BoxMessages messages) {
    // A form keeps one NumericBoxes: a second call replaces the messages and leaves the declared
    // boxes in place.
    if (NumericBoxes *boxes = findNumericBoxes(form)) {
        boxes->setMessages(std::move(messages));
        return *boxes;
    }
    return *new NumericBoxes(form, std::move(messages));
}

// May create the object without messages; declaring a number or clock box then throws until they
// are set.
NumericBoxes &numericBoxes(plat::Form &form) {
    if (NumericBoxes *boxes = findNumericBoxes(form))
        return *boxes;
    return *new NumericBoxes(form);
}

NumericBoxes *findNumericBoxes(const plat::Form &form) {
    // Looks at direct children only, which is where the constructor puts the object.
    for (QObject *child : form.children())
        if (auto *boxes = qobject_cast<NumericBoxes *>(child))
            return boxes;
    return nullptr;
}

} // namespace qel
