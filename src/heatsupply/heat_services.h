#pragma once
// What the heat supply takes from outside itself: the user texts of the language file and the currency
// (through a small interface, so the model is testable without the language table), the machine's decimal
// sign, the OK boxes of its operations, and the number readings of the original platform.
#include "platform/vb.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qel::heat {

// User texts of the language in use and the currency text of the settings.
class HeatTextSource {
public:
    virtual ~HeatTextSource() = default;
    // User text number n; a number without a text gives the number in angle brackets.
    virtual std::string userText(std::int16_t n) const = 0;
    virtual std::string currencyName() const = 0;
};

// What the heat supply reaches of the rest of the program. Start-up installs the language-backed text
// source and the decimal sign of the settings; without them the texts are "<n>" and the sign is ".".
struct HeatServices {
    const HeatTextSource *texts = nullptr;
    std::string decimalSign = ".";
};

// The services of the installed program state, or defaults when no state is installed.
const HeatTextSource &heatTexts();
std::string heatDecimalSign();

// An OK box of a heat-supply operation (never called inside a run). Goes to the installed prompt; without
// one the text is dropped.
void heatNotice(const std::string &text, const std::string &title = {});

// "Object variable not set": an entry that holds no object.
class ObjectNotSet : public vb::RuntimeError {
public:
    ObjectNotSet() : vb::RuntimeError(91, "Object variable or With block variable not set") {}
};

// "Type mismatch": a text that is no number where a number is needed.
class TypeMismatch : public vb::RuntimeError {
public:
    TypeMismatch() : vb::RuntimeError(13, "Type mismatch") {}
};

// The number a text stands for with either decimal sign: every "," is read as "." and the number at the
// start of the text is taken; an empty or non-numeric text gives 0.
double NumValue(std::string_view text);

// A text that is a number as a whole (blanks around it allowed, "." or "," as decimal sign, an optional
// exponent), as a conversion of a text to a number accepts it; nothing for any other text.
std::optional<double> wholeNumber(std::string_view text);

// A text converted to a 16-bit integer as an implicit conversion does: the whole text must be a number
// (TypeMismatch otherwise), rounded half to even (Overflow outside the range).
std::int16_t textToInt16(std::string_view text);

} // namespace qel::heat
