#pragma once
// What the heat supply takes from outside itself: the user texts of the language file and the currency
// (through a small interface, so the model is testable without the language table) and the OK boxes of its
// operations. Numbers, decimal signs and string fields come from the shared helpers of common/.
#include "common/number_locale.h"
#include "platform/vb.h"

#include <cstdint>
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

// What the heat supply reaches of the rest of the program, one per program state. Without an installed
// text source the texts come from the settings object's language table and its CurrencyName, or, before
// the settings exist, as "<n>" with no currency.
struct HeatServices {
    const HeatTextSource *texts = nullptr;
};

HeatServices &heatServices();
const HeatTextSource &heatTexts();

// An OK box of a heat-supply operation (never called inside a run), through the program's prompt.
void heatNotice(const std::string &text, const std::string &title = {});

// "Object variable not set": an entry that holds no object.
class ObjectNotSet : public vb::RuntimeError {
public:
    ObjectNotSet() : vb::RuntimeError(91, "Object variable or With block variable not set") {}
};

// A text converted to a 16-bit integer as an implicit conversion does: the whole text must be a number in
// the machine's number format (qel::TypeMismatch otherwise), rounded half to even (vb::Overflow outside
// the range).
std::int16_t textToInt16(std::string_view text, const NumberFormat &format);

} // namespace qel::heat
