#pragma once
// What the heat supply takes from outside itself, as its makers hand it over: the user texts of the language
// file and the currency (through a small interface, so the model is testable without the language table)
// and the OK boxes of its operations. Numbers, decimal signs and string fields come from the shared helpers
// of common/.
#include "common/number_locale.h"
#include "common/services.h"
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

// The texts of a program not started: "<n>" for text n and no currency.
class NumberedTexts : public HeatTextSource {
public:
    std::string userText(std::int16_t n) const override;
    std::string currencyName() const override { return {}; }
};

// What a heat-supply system asks of the program: the texts of its units' parameters and the prompt of its
// notices (OK boxes of its operations, never inside a run). Empty, it has the texts of a program not
// started and shows no notice, as a run's own copy does.
class HeatSupplyServices {
public:
    HeatSupplyServices() = default;
    HeatSupplyServices(const HeatTextSource &texts, const Services &services)
        : texts_(&texts), services_(services) {}

    const HeatTextSource &texts() const { return texts_ ? *texts_ : numbered_; }
    // An OK box through the prompt; nothing without one.
    void notice(const std::string &text, const std::string &title = {}) const {
        if (services_)
            services_->tell(text, title);
    }

private:
    const HeatTextSource *texts_ = nullptr;
    std::optional<Services> services_;
    NumberedTexts numbered_;
};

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
