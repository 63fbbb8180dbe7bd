#pragma once
// The number boxes of a window. Every text box of a window is declared once, in its constructor, as a
// number of some quantity (a field of the input range table, or a range of the window's own) or as a box
// that holds words. From then on a number box is red while its text is not a number (either decimal sign)
// or lies outside its quantity's range, and the window's OK calls allValid() before it stores anything:
//
//     NumericBoxes &boxes = numericBoxes(*this, context.services); // the refusal's prompt and texts
//     boxes.number(ui.leaking, "Qe_Leaking", ui.leakingtext);   // named by its label
//     boxes.number(ui.hpp, boxRange("hpp", 0, 1000, "m"), "Rumshöjd"); // a range of its own
//     boxes.words(ui.name);
//     ...
//     void ok_Click() { if (!numericBoxes(*this).allValid()) return; ...store... }
//
// A box that shows a figure the window computes is declared with figure(). A rule that rewrites other
// boxes from a box runs only while that box holds a number (WholeNumber), so letters stay as typed and red
// instead of turning into 0 elsewhere; a window that paints its boxes' backgrounds leaves out a red one
// (isMarked). A list row without a line is setUnused().
//
// A box that holds a time of day is declared with clock(): its text is a clock text as the schedule
// editor reads it ("07:30", "7" hours, "7:30", ":90" minutes, "7:"; either decimal sign; halves to the
// even minute), its range is in minutes after midnight (a schedule time, "LShema(1, 1, 1, 1).Mat(1, 0)":
// 0 to 1440), the message shows it as "[00:00, 24:00]", and it is red while its text is no such time or
// one outside the range; value() gives the minutes. The walker tries clock texts on it. A box whose
// quantity changes with the window's mode (a share of the year in one, a temperature in the other) takes
// the mode's range with setRange() when the mode changes, and is marked anew at once:
//
//     boxes.clock(ui.start, "LShema(1, 1, 1, 1).Mat(1, 0)", ui.startLabel);
//     void mode_Click(int m) { boxes.setRange(ui.value, m == 0 ? shareRange : temperatureRange); ... }
//
// Tests: tests/support/qt_number_boxes.h walks a window's boxes (undeclaredBoxes, wrongMarks,
// okRefusesBadBoxes); tests/common/forms/number_boxes_pending.txt lists the windows not yet declared, and
// a window with text boxes that is neither declared nor listed fails.
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "project/input_ranges.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QLineEdit;

namespace qel {

// A range of a window's own, where the table has no field for the box's quantity.
InputRange boxRange(const char *name, double low, double high, const char *unit = "");

// The minutes after midnight of a clock text: hours, then optionally ":" and minutes ("7" 420, "7:30"
// and "7,5" 450, ":90" 90, "7:" 420), each part a whole number text (WholeNumber), the minutes not
// negative; rounded to a whole minute, halves to the even one. Nothing for an empty text, letters, a
// second colon or a value beyond the Double range. The range is not checked here.
std::optional<double> clockMinutes(std::string_view text);

// What a refusal needs of the program: the prompt that shows it and the language's texts. A window hands
// over the ones its opener gave it when it declares its boxes.
struct BoxMessages {
    BoxMessages(Prompt &prompt, RequiredFunction<std::string(int)> text)
        : prompt(prompt), text(std::move(text)) {}
    BoxMessages(const Services &services) // NOLINT: a window's services are its messages
        : prompt(services.prompt()), text([services](int n) { return services.text(n); }) {}

    Prompt &prompt;
    RequiredFunction<std::string(int)> text;
};

class NumericBoxes : public QObject {
    Q_OBJECT
public:
    struct Entry {
        QLineEdit *box = nullptr;
        InputRange range{};
        std::string caption;              // names the box in the message
        QPointer<const QWidget> label;    // or the label beside it, as it reads then (translated)
        QPointer<const QWidget> column{}; // and the heading of its column, where a row holds several boxes
        bool unused = false;              // holds nothing to store now (a list row without a line)
        bool clock = false;               // holds a time of day (clockMinutes); the range is in minutes
        std::string name() const;
        // The range as the message gives it: "[0, 100] %", a clock box's "[00:00, 24:00]".
        std::string rangeText() const;
    };

    NumericBoxes(plat::Form &form, BoxMessages messages);
    // Boxes that hold words only: nothing is ever refused.
    explicit NumericBoxes(plat::Form &form);
    void setMessages(BoxMessages messages) { messages_.emplace(std::move(messages)); }

    // box holds a number of the table's field ("Qe_Leaking", "Qe_Wall(0, 2)"); a field the table lacks is
    // a fault of the window (std::logic_error).
    void number(QLineEdit *box, std::string_view field, std::string caption);
    void number(QLineEdit *box, const InputRange &range, std::string caption);
    // The same, named by the label (or frame, or check box) beside it.
    void number(QLineEdit *box, std::string_view field, const QWidget *label);
    void number(QLineEdit *box, const InputRange &range, const QWidget *label);
    // The same, named by its row's label and its column's heading ("Lowest allowed, Day").
    void number(QLineEdit *box, const InputRange &range, const QWidget *label, const QWidget *column);
    // box holds words (a name, a note), never a number.
    void words(QLineEdit *box);
    // box shows a figure the window computed; nothing is read from it.
    void figure(QLineEdit *box) { words(box); }
    // box holds a time of day (clockMinutes), within the range in minutes after midnight.
    void clock(QLineEdit *box, std::string_view field, std::string caption);
    void clock(QLineEdit *box, const InputRange &range, std::string caption);
    void clock(QLineEdit *box, std::string_view field, const QWidget *label);
    void clock(QLineEdit *box, const InputRange &range, const QWidget *label);

    // A declared box takes another range (the window's mode changed what it holds); it is marked anew.
    void setRange(QLineEdit *box, std::string_view field);
    void setRange(QLineEdit *box, const InputRange &range);

    // A box that holds nothing to store for now (a list row beyond the list's end) is neither red nor
    // asked for.
    void setUnused(QLineEdit *box, bool unused);

    // The number in box when it is one of its quantity's (a clock box: its minutes); the box is coloured
    // either way.
    std::optional<double> value(QLineEdit *box) const;
    // OK's gate. Colours every box; true when every box the user can reach (enabled, not hidden itself
    // or with its panel; a box on another tab counts) holds a number of its quantity. Otherwise one
    // message names the first box that does not (its caption, its text and the range), its tab comes
    // forward, the focus goes to it, and false. `within`: only the boxes on that panel (a panel's own OK).
    bool allValid(const QWidget *within = nullptr);
    // The same for these boxes only (a button that takes some of the window's boxes).
    bool allValid(const std::vector<const QLineEdit *> &only);
    // Only the check, no message: the first failing box the user can reach, or nullptr.
    const Entry *firstInvalid(const QWidget *within = nullptr) const;
    const Entry *firstInvalid(const std::vector<const QLineEdit *> &only) const;

    const std::vector<Entry> &entries() const { return entries_; }
    bool isDeclared(const QLineEdit *box) const;
    // Declared as a number (or a time of day), not as words.
    bool isNumber(const QLineEdit *box) const { return entryOf(box) != nullptr; }
    // The number box would take that text (nothing is coloured).
    bool takes(const QLineEdit *box, const std::string &text) const;
    // Runs onTaken with the box's text whenever a change (the user's edits only, or any) leaves a text the
    // box takes: a figure worked out from the box keeps the last value it took while the box is red.
    enum class Edits { ByUser, Any };
    void whenTaken(QLineEdit *box, Edits edits, std::function<void(const QString &)> onTaken);
    // OK asks for this box now (see allValid).
    bool isReachable(const QLineEdit *box) const;
    // The box shows the red of an entry that is not taken. A window that gives its boxes a background of
    // their own leaves it out while a box is red.
    static bool isMarked(const QLineEdit *box);

private:
    void add(Entry entry);
    bool refuse(const Entry *bad);
    bool check(const Entry &e) const;                     // colours the box
    static std::optional<double> reading(const Entry &e); // the text's value, its range not asked
    static std::optional<double> reading(const Entry &e, const std::string &text);
    const Entry *entryOf(const QLineEdit *box) const;
    Entry *entryOf(const QLineEdit *box);

    plat::Form &form_;
    std::optional<BoxMessages> messages_;
    std::vector<Entry> entries_;
    std::vector<const QLineEdit *> words_;
};

// The window's number boxes, made by the first call, in the window's constructor, with the messages its
// refusals are shown with; they live as long as the window.
NumericBoxes &numericBoxes(plat::Form &form, BoxMessages messages);
// The boxes the window made before (or, for a window whose boxes hold only words, made now: a number
// declared on those is a fault of the window).
NumericBoxes &numericBoxes(plat::Form &form);
// The window's boxes when it declared any, else nullptr (for tests).
NumericBoxes *findNumericBoxes(const plat::Form &form);

} // namespace qel
