#pragma once
// A value that carries its own type, as the shared number procedures take and return them: callers
// store it in whatever type they need, and a few procedures decide by the type (an Integer prints
// plainly, a Double is refused by the binary fields). Empty reads as 0 where a number is wanted.
#include "common/boolean.h"
#include "common/number_locale.h"
#include "platform/vb.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace qel {

// "Type mismatch": a text that is not a number where a number is wanted.
class TypeMismatch : public vb::RuntimeError { // 13
public:
    TypeMismatch() : vb::RuntimeError(13, "Type mismatch") {}
};

// Days since 30 December 1899, the time of day as the fraction (36526.0 is 1 January 2000).
struct Date {
    double days = 0.0;
    bool operator==(const Date &) const = default;
};

class TaggedValue {
public:
    using Storage =
        std::variant<std::monostate, std::int16_t, std::int32_t, float, double, std::string, Boolean, Date>;

    TaggedValue() = default;
    TaggedValue(std::int16_t v) : v_(v) {}
    TaggedValue(std::int32_t v) : v_(v) {}
    TaggedValue(float v) : v_(v) {}
    TaggedValue(double v) : v_(v) {}
    TaggedValue(std::string v) : v_(std::move(v)) {}
    TaggedValue(const char *v) : v_(std::string(v)) {}
    TaggedValue(Boolean v) : v_(v) {}
    TaggedValue(Date v) : v_(v) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    // Integer, Long, Single or Double.
    bool isNumber() const {
        return std::holds_alternative<std::int16_t>(v_) || std::holds_alternative<std::int32_t>(v_) ||
               std::holds_alternative<float>(v_) || std::holds_alternative<double>(v_);
    }
    template <typename T> bool holds() const { return std::holds_alternative<T>(v_); }
    template <typename T> const T &get() const { return std::get<T>(v_); }
    template <typename T> T &get() { return std::get<T>(v_); }

    // The original's type names: "Empty", "Integer", "Long", "Single", "Double", "String", "Boolean",
    // "Date".
    std::string typeName() const;

    // The value as a number: Empty is 0, True is -1, a Date its day count. A text is read by locale
    // reading in the given format (see number_locale.h); one that is not a number is a TypeMismatch.
    double toDouble(const NumberFormat &format = {}) const;

    const Storage &storage() const { return v_; }
    bool operator==(const TaggedValue &) const = default;

private:
    Storage v_;
};

} // namespace qel
