/*
 * Gives a tagged value's type name and its reading as a double, both decided by which alternative
 * the variant holds.
 */
#include "common/tagged_value.h"

namespace qel {

std::string TaggedValue::typeName() const {
    // Indexed by the variant's alternative number, so the order must follow Storage: a float is
    // alternative 3, "Single".
    static constexpr const char *names[] = {"Empty",  "Integer", "Long",    "Single",
                                            "Double", "String",  "Boolean", "Date"};
    return names[v_.index()];
}

double TaggedValue::toDouble(const NumberFormat &format) const {
    // std::visit needs an overload for every alternative of Storage; only the text one uses the
    // format and can throw.
    struct Visitor {
        const NumberFormat &format;
        double operator()(std::monostate) const { return 0.0; }
        double operator()(std::int16_t v) const { return v; }
        double operator()(std::int32_t v) const { return v; }
        double operator()(float v) const { return v; }
        double operator()(double v) const { return v; }
        double operator()(const std::string &v) const {
            const auto x = readLocaleNumber(v, format);
            if (!x)
                throw TypeMismatch();
            return *x;
        }
        double operator()(Boolean v) const { return v.value ? -1.0 : 0.0; }
        double operator()(Date v) const { return v.days; }
    };
    return std::visit(Visitor{format}, v_);
}

} // namespace qel
