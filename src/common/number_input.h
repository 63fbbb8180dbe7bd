#pragma once
// Numbers typed by the user. Machines use "," or "." as decimal sign and texts travel between them, so a
// typed number is accepted with either sign. NumValue is the reader nearly every dialog uses; the others
// check a text box, colour it, or offer to correct a foreign decimal sign.
//
// The machine's number format, the settings object's separators, the language texts, the beep and the
// prompt for questions and messages are handed over by the caller.
#include "common/prompt.h"
#include "common/tagged_value.h"
#include "platform/vb.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

class Services;

// The number at the start of a text with "." as the only decimal sign (vb::Val): blanks skipped
// anywhere, "&H"/"&O" prefixes, "E" or "D" exponents, 0 without a leading number; vb::Overflow beyond
// the Double range.
inline double LeadingNumber(std::string_view text) {
    return vb::Val(text);
}

// Either decimal sign: every "," read as ".", then LeadingNumber ("12,5" is 12.5, "1,234,5" is 1.234,
// "7 kWh" is 7). Never fails: a number beyond the Double range tells the user about the decimal sign
// (language texts 1728 to 1734, or 1419 to 1421 for a machine with neither sign), and reads 0 unless
// the machine's sign makes something of it. An empty text gives 0.
double NumValue(std::string_view text);

// The number a text holds as a whole, with either decimal sign: what NumValue reads when nothing of the
// text is left over. Blanks may stand anywhere; an optional sign, digits with at most one decimal sign and
// an optional exponent ("E" or "e"). Nothing for an empty text, letters, a second number ("1,234,5") or a
// value beyond the Double range. The windows' number boxes accept exactly these texts.
std::optional<double> WholeNumber(std::string_view text);

// Whether a text with "." as decimal sign and no blanks is wholly a number: an optional sign, digits with
// at most one decimal point, an optional exponent ("E" or "e") with its own sign and digits.
bool IsPlainNumberText(std::string_view text);

// LeadingNumber of the text with every "," read as ".", without NumValue's fallback: vb::Overflow goes
// to the caller.
double ValDot(std::string_view text);

// A text box as the number procedures see it. The windows implement it over their edit controls (and
// over check boxes, for SetValue).
class NumberTextBox {
public:
    virtual ~NumberTextBox() = default;
    // The original's type name of the control: "TextBox", "CheckBox", ...
    virtual std::string typeName() const = 0;
    // The text of a text box; for a check box its state "0", "1" or "2".
    virtual std::string text() const = 0;
    virtual void setText(const std::string &text) = 0;
    // SelStart: the caret stands behind that many characters.
    virtual void setCaret(int position) = 0;
    // &HBBGGRR, or a system colour (&H80000005 = window background).
    virtual void setBackColor(std::uint32_t colour) = 0;
};

inline constexpr std::uint32_t windowBackgroundColour = 0x80000005u;
inline constexpr std::uint32_t unreadableEntryColour = 0x000000FFu; // red

// The number in a text box, by locale reading: a whole number as an Integer or Long where it fits, else
// a Double. A foreign decimal sign leads to a question (Swedish, as in the original) whether to correct
// it. An empty or unreadable entry gives 0 and turns the box red; a good one restores the window colour.
// A control that is not a "TextBox" is reported and gives 0. machine is the machine's number format; the
// question and the report go to prompt.
TaggedValue NumValue_A(NumberTextBox &control, const NumberFormat &machine, Prompt &prompt);

// The locale value of a text box as a Double; an empty text, an unreadable one and a refused correction
// give the Integer 0. When the text holds the wrong decimal sign the user is asked (language texts 3512
// to 3515) whether to replace it; unless `flag` is set, not when that sign is also a separator in use.
TaggedValue CheckDecimalSign(NumberTextBox &box, const Services &services, bool flag = false);

// The answer of CheckNumericInput's Cancel: callers keep the previous value.
inline constexpr double keepPreviousValue = -9.530226;

// The locale value of a text as a Double. A number holding the other decimal sign (SDECIMALINV, when it
// is not the thousands separator) asks Yes/No/Cancel; a text that is not a number is reported ("Non
// numeric") and gives no value (Empty); an empty text gives the Integer 0.
TaggedValue CheckNumericInput(const std::string &text, const std::string &name, const Services &services);

// NumValue of the box's text as a Single, raised to low, then lowered to high (so high wins when low is
// above it).
float ValueOfTextBox(const NumberTextBox &box, float low, float high, const Services &services);

// A value or control converted by kind (default "Single"): texts, text boxes and check boxes become a
// Double by locale reading (TypeMismatch when they are no number); "Single" followed by anything but a
// digit 1 to 9 gives no value. Boolean, Long, Integer and Single values come back unchanged. Any other
// type is reported ("unknowen in Global.SetValue ...") and gives no value.
TaggedValue SetValue(const TaggedValue &value, const Services &services, std::string_view kind = "Single");
TaggedValue SetValue(const NumberTextBox &control, const Services &services,
                     std::string_view kind = "Single");

// A number with a metric prefix as its last character, exact case: T G M k multiply by 1e12 1e9 1e6 1e3,
// m y n p divide by 1e3 1e6 1e9 1e12 ("y" stands for micro). "5 k" is 5000, "5K" is 5.
float ParseSiPrefixedNumber(std::string_view text);

} // namespace qel
