/*
 * Turns typed text into numbers along two routes. NumValue, ValDot, WholeNumber and
 * ParseSiPrefixedNumber rest on LeadingNumber, which takes the number a text begins with and knows
 * only the point as decimal sign. NumValue_A, CheckDecimalSign, CheckNumericInput and SetValue
 * rest on readLocaleNumber, which wants the whole text to be a number in the machine's format. The
 * text box checks read first and ask the user only when reading fails, then write the corrected
 * text to the box and read it again from there. Nothing is remembered between calls; format,
 * settings and prompts come in through the arguments.
 */
#include "common/number_input.h"

#include "common/date_text_utils.h"
#include "common/helper_services.h"
#include "common/number_locale.h"
#include "common/services.h"

#include <cmath>

namespace qel {

namespace {

std::string replaceFirst(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` is ruled out because find would report it at position 0 and `to` would be
    // inserted in front of the text.
    const size_t at = from.empty() ? std::string::npos : text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

bool contains(std::string_view text, std::string_view part) {
    // An empty separator or sign counts as not contained, though find alone would report a match.
    return !part.empty() && text.find(part) != std::string_view::npos;
}

// Characters (not bytes) in the first `bytes` bytes of a UTF-8 text.
int characterCount(std::string_view text, size_t bytes) {
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "å," is three bytes but
    // two characters.
    for (size_t i = 0; i < bytes && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++n;
    return n;
}

// NumValue's second try after an overflow: the first wrong decimal sign made the machine's.
double numValueFallback(std::string_view original, const Services &services) {
    // The handler covers the language texts and the message boxes as well as the second reading,
    // so a std::exception from any of them ends as 0.
    try {
        const std::string sign = services.numberFormat().decimalSign;
        std::string wrong;
        int note = 0;
        if (sign == ".") {
            wrong = ",";
            note = 1728;
        } else if (sign == ",") {
            wrong = ".";
            note = 1729;
        } else {
            services.ask(services.text(1420) + "\n" + sign + "\n" + services.text(1421), MsgButtons::OK,
                         MsgIcon::None, services.text(1419));
            return 0.0; // no foreign sign is defined for such a machine
        }
        std::string text(original);
        if (!contains(text, wrong))
            return 0.0;
        services.ask(services.text(1730) + "\n" + services.text(1731) + services.text(note) + "\n" +
                         services.text(1732) + "\n" + services.text(1733),
                     MsgButtons::OK, MsgIcon::None, services.text(1734));
        // The second reading does not turn commas into points. On a comma machine "1.5E999"
        // becomes "1,5E999" and reads 1, since the number ends at the comma; on a point machine
        // "1,5E999" becomes "1.5E999", overflows again and gives 0.
        text = replaceFirst(text, wrong, sign);
        if (text.starts_with(sign))
            text = "0" + text;
        return LeadingNumber(text);
    } catch (const std::exception &) {
        return 0.0;
    }
}

// A locale value as the narrowest of Integer, Long and Double that holds it.
TaggedValue narrowest(double x) {
    // The range is tested on the rounded value because CInt and CLng round before they store:
    // 32767.4 still fits an Integer, 32767.5 rounds to 32768 and becomes a Long.
    const double r = vb::roundHalfEven(x);
    if (r >= -32768.0 && r <= 32767.0)
        return vb::CInt(x);
    if (r >= -2147483648.0 && r <= 2147483647.0)
        return vb::CLng(x);
    return x;
}

TaggedValue unreadable(NumberTextBox &box) {
    // The colour is the only mark of failure; the result alone looks the same as a typed 0.
    box.setBackColor(unreadableEntryColour);
    return std::int16_t(0);
}

} // namespace

double NumValue(std::string_view text, const Services &services) {
    if (text.empty())
        return 0.0;
    try {
        return LeadingNumber(replaceAll(std::string(text), ",", "."));
    } catch (const vb::Overflow &) {
        // The fallback gets the text as typed, since it searches for the foreign sign that the
        // replacement above has already removed.
        return numValueFallback(text, services);
    }
}

bool IsPlainNumberText(std::string_view t) {
    size_t i = 0;
    // Moves i past a run of digits and returns its length, so the checks below can tell a missing
    // number from a present one.
    auto digits = [&] {
        const size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i - from;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    // Digits on both sides of the point are counted together: "5." and ".5" pass, a lone "." does
    // not.
    size_t mantissa = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    // Whatever is left over, such as a unit or a second point, makes the text fail.
    return i == t.size();
}

std::optional<double> WholeNumber(std::string_view text) {
    std::string t;
    // Blanks go first because IsPlainNumberText refuses them: "1 234,5" becomes "1234.5".
    // "1,234,5" becomes "1.234.5" and fails at the second point.
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            t += c == ',' ? '.' : c;
    if (!IsPlainNumberText(t))
        return std::nullopt;
    // A text of the right form can still be too large, such as "1e999".
    try {
        const double v = LeadingNumber(t);
        return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    } catch (const vb::Overflow &) {
        return std::nullopt;
    }
}

double ValDot(std::string_view text) {
    if (text.empty())
        return 0.0;
    return LeadingNumber(replaceAll(std::string(text), ",", "."));
}

TaggedValue NumValue_A(NumberTextBox &control, const NumberFormat &machine, Prompt &prompt) {
    const std::string &sign = machine.decimalSign;
    if (control.typeName() != "TextBox") {
        prompt.messageBox("TypeName = " + control.typeName() + " is undefined in the routine NumValue_A");
        return std::int16_t(0);
    }
    std::string text = control.text();
    if (text.empty())
        return unreadable(control);
    for (;;) {
        // Reading comes before any question, so a foreign sign that is also the machine's
        // thousands separator is taken as a separator: with "." in that role "1.5" reads as 15 and
        // nobody is asked.
        if (const auto x = readLocaleNumber(text, machine)) {
            control.setBackColor(windowBackgroundColour);
            // A typed decimal sign keeps the result a Double even for a whole number: on a comma
            // machine "5,0" is a Double, "5" an Integer.
            return contains(text, sign) ? TaggedValue(*x) : narrowest(*x);
        }
        std::string wrong;
        if (sign == ",")
            wrong = ".";
        else if (sign == ".")
            wrong = ",";
        else
            return unreadable(control);
        const size_t at = text.find(wrong);
        if (at == std::string::npos)
            return unreadable(control);
        // Only the first foreign sign is exchanged, and the outcome is tested before the user is
        // asked. "1.2.3" would become "1,2.3", so it is unreadable without a question.
        const std::string corrected = replaceFirst(text, wrong, sign);
        if (!isLocaleNumber(corrected, machine))
            return unreadable(control);
        const std::string question =
            sign == ","
                ? "Datorns nuvarande decimaltecken är ett kommatecken och här används en punkt vill du "
                  "ändra det till ett kommatecken?"
                : "Datorns nuvarande decimaltecken är punkt och här används ett kommatecken vill du ändra "
                  "det till en punkt?";
        if (prompt.messageBox(question, MsgButtons::YesNo, MsgIcon::None, "Decimaltecken") ==
            MsgResult::Yes) {
            control.setText(corrected);
            // The box may hold something other than what was set, so its text is read back and
            // checked before the next round.
            text = control.text();
            if (!isLocaleNumber(text, machine))
                return unreadable(control);
            continue;
        }
        control.setBackColor(unreadableEntryColour);
        // After a No the part in front of the foreign sign counts: "12.5" on a comma machine gives
        // 12, and ".5" gives 0 because nothing stands before the sign.
        const auto before = readLocaleNumber(text.substr(0, at), machine);
        return before ? TaggedValue(*before) : TaggedValue(std::int16_t(0));
    }
}

TaggedValue CheckDecimalSign(NumberTextBox &box, const Services &services, bool flag) {
    const NumberFormat machine = services.numberFormat();
    // Each round starts from the box's present text. The loop ends because a Yes replaces every
    // foreign sign: if "1.2.3" has become "1,2,3" and still does not read, the next round finds no
    // foreign sign and gives 0.
    for (;;) {
        const std::string text = box.text();
        if (text.empty())
            return std::int16_t(0);
        if (const auto x = readLocaleNumber(text, machine))
            return *x;
        const DecimalSettings s = services.decimalSettings();
        std::string wrong, right;
        if (s.SDECIMAL == ",") {
            wrong = ".";
            right = ",";
        } else if (s.SDECIMAL == ".") {
            wrong = ",";
            right = ".";
        } else {
            return std::int16_t(0);
        }
        // A foreign sign that also separates thousands or is used in money amounts may have been
        // typed on purpose, so only `flag` allows the question then.
        const bool separatorInUse =
            s.STHOUSAND == wrong || s.SMONDECIMALSEP == wrong || s.SMONTHOUSANDSEP == wrong;
        if (!contains(text, wrong) || (separatorInUse && !flag))
            return std::int16_t(0);
        services.beep(64);
        const std::string question = services.text(3512) + " '" + right + "' " + services.text(3513) + " '" +
                                     wrong + "' " + "\r" + services.text(3514) + " '" + right + "' ?";
        if (services.ask(question, MsgButtons::YesNo, MsgIcon::None, services.text(3515)) != MsgResult::Yes)
            return std::int16_t(0);
        std::string fixed = text;
        // The search goes on behind the inserted sign. The caret follows each replacement: in
        // "12.5" the sign is at 2, so the caret goes to 3, just behind the new sign.
        for (size_t at = fixed.find(wrong); at != std::string::npos;
             at = fixed.find(wrong, at + right.size())) {
            fixed = fixed.substr(0, at) + right + fixed.substr(at + wrong.size());
            box.setText(fixed);
            box.setCaret(characterCount(fixed, at) + 1);
        }
    }
}

TaggedValue CheckNumericInput(const std::string &text, const std::string &name, const Services &services) {
    const NumberFormat machine = services.numberFormat();
    if (const auto x = readLocaleNumber(text, machine)) {
        const DecimalSettings s = services.decimalSettings();
        if (contains(text, s.SDECIMALINV) && s.SDECIMALINV != s.STHOUSAND) {
            const MsgResult answer =
                services.ask("You have used a " + s.SDECIMALINV + " sign in the data of " + name +
                                 " is this right? Anser no if you want to change it to a " + s.SDECIMAL +
                                 " sign (your decimal sign is " + s.SDECIMAL + ")",
                             MsgButtons::YesNoCancel, MsgIcon::None, "Crypt indata");
            if (answer == MsgResult::Yes)
                return *x;
            // A No exchanges all the other signs and reads again; if that fails, the answer is
            // Empty without a further message.
            if (answer == MsgResult::No) {
                const auto changed = readLocaleNumber(replaceAll(text, s.SDECIMALINV, s.SDECIMAL), machine);
                return changed ? TaggedValue(*changed) : TaggedValue();
            }
            // The marker is an ordinary Double, so callers must compare the result with it before
            // using the number.
            return keepPreviousValue;
        }
        return *x;
    }
    // A text of blanks alone is not empty and holds no number, so it is reported too.
    if (!text.empty()) {
        services.ask(name + "=(" + text +
                         ") Data must be numeric! Change it before you press ok! (your decimal sign is " +
                         services.decimalSettings().SDECIMAL + ")",
                     MsgButtons::OK, MsgIcon::None, "Non numeric");
        return {};
    }
    return std::int16_t(0);
}

float ValueOfTextBox(const NumberTextBox &box, float low, float high, const Services &services) {
    float v = vb::toSingle(NumValue(box.text(), services));
    // Written as a negation so that a NaN, which fails every comparison, also becomes low.
    if (!(v >= low))
        v = low;
    if (v > high)
        v = high;
    return v;
}

namespace {

// The kind's verdict on a converted value: "Single", "Single1".."Single9" and kinds not beginning with
// "Single" give it; "Single" followed by anything else gives no value.
bool kindGivesValue(std::string_view kind) {
    if (!kind.starts_with("Single") || kind.size() == 6)
        return true;
    // Only the first character after "Single" is looked at, so "Single12" is treated like
    // "Single1"; "Single0" gives no value.
    return kind[6] >= '1' && kind[6] <= '9';
}

double localeValue(const std::string &text, const Services &services) {
    const auto x = readLocaleNumber(text, services.numberFormat());
    // An empty text is no number either and raises TypeMismatch too.
    if (!x)
        throw TypeMismatch();
    return *x;
}

} // namespace

TaggedValue SetValue(const TaggedValue &value, const Services &services, std::string_view kind) {
    const std::string type = value.typeName();
    if (type == "String")
        return kindGivesValue(kind) ? TaggedValue(localeValue(value.get<std::string>(), services))
                                    : TaggedValue();
    if (type == "Boolean" || type == "Long" || type == "Integer" || type == "Single")
        return value;
    services.tell("unknowen in Global.SetValue " + type);
    return {};
}

TaggedValue SetValue(const NumberTextBox &control, const Services &services, std::string_view kind) {
    const std::string type = control.typeName();
    if (type == "TextBox" || type == "CheckBox")
        return kindGivesValue(kind) ? TaggedValue(localeValue(control.text(), services)) : TaggedValue();
    services.tell("unknowen in Global.SetValue " + type);
    return {};
}

float ParseSiPrefixedNumber(std::string_view text) {
    if (text.empty())
        return 0.0f;
    const std::string_view head = text.substr(0, text.size() - 1);
    // At most one of the two is set, and a factor of 0 means divide. Dividing by 1e3 is more exact
    // than multiplying by 1e-3, which a Double cannot hold exactly.
    double factor = 0.0, divisor = 0.0;
    switch (text.back()) {
    case 'T':
        factor = 1e12;
        break;
    case 'G':
        factor = 1e9;
        break;
    case 'M':
        factor = 1e6;
        break;
    case 'k':
        factor = 1e3;
        break;
    case 'm':
        divisor = 1e3;
        break;
    case 'y':
        divisor = 1e6;
        break;
    case 'n':
        divisor = 1e9;
        break;
    case 'p':
        divisor = 1e12;
        break;
    default:
        return vb::toSingle(LeadingNumber(text));
    }
    // "2200p" gives 2200 / 1e12 = 2.2e-9, and a prefix alone gives 0. Commas are not turned into
    // points here: "4.7k" is 4700, but "4,7k" is 4000.
    const double x = LeadingNumber(head);
    return vb::toSingle(factor != 0.0 ? x * factor : x / divisor);
}

} // namespace qel
