#pragma once
// Walks a window's number boxes as a user who types badly would: letters, an empty box, -1, 1e30, the
// bounds of the box's range and just beyond them; a clock box gets clock texts at and beyond its range
// ("24:00", "24:01") and the other forms of a time ("7,5", ":90"). Each function returns what it found
// wrong, one line a box, so a test reports every box at once.
#include <QString>

class QLineEdit;

#include <functional>
#include <string>
#include <vector>

namespace plat {
class Form;
}

namespace qeltest {

// Text boxes the window declared neither as a number nor as words.
std::vector<std::string> undeclaredBoxes(const plat::Form &form);

// Every declared number box, given each text: red exactly when the text is not a number of its range.
// The box gets its own text back afterwards.
std::vector<std::string> wrongMarks(plat::Form &form);

// For every number box the user can reach: with a bad text in it (letters, then a value beyond its range),
// a click on the button `ok` leaves the window open and storedSame() true. Texts are typed as a user
// types them (the box's edit and leave handlers run). Stops at the first box whose OK closed the window.
// `okIndex`: the button's index where it is one of an array.
std::vector<std::string> okRefusesBadBoxes(plat::Form &form, const QString &ok,
                                           const std::function<bool()> &storedSame, int okIndex = -1);

// As the keyboard types: the box entered (focus in), its text selected and deleted, then text key by key (each a key press the
// box handles, so its edit handlers run at every key), then the box left (focus out). An exception that
// leaves a handler comes back as its message; empty when none did.
std::string typeKeyByKey(QLineEdit *box, const QString &text);

// The boxes of form that store the fields given (box name, field as the range table names it) with a range
// of the window's own: each that takes a value its field's run refuses (an end of its range, or the value
// it takes for "not given" or "no limit"), with both ranges; a box or field not found is named too. A box
// that shows its field in another unit gives toField, the shown value in the field's unit (increasing).
struct BoxField {
    const char *box;
    const char *field;
    std::function<double(double)> toField{};
};
std::vector<std::string> boxesBeyondTheirFields(plat::Form &form, const std::vector<BoxField> &boxes);

} // namespace qeltest
