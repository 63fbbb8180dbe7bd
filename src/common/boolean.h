#pragma once
#include <cstdint>

namespace qel {

// A Boolean as the original keeps it in variables and binary fields: True is -1 (all bits set), False 0.
// Its own type, so the line routine reads it as "True"/"False" and never as a number, and so binary
// records write -1 rather than C++'s 1.
struct Boolean {
    std::int16_t value = 0;

    constexpr Boolean() = default;
    constexpr Boolean(bool b) : value(b ? std::int16_t{-1} : std::int16_t{0}) {}
    // Any number other than 0 is True, as storing a number into a Boolean does.
    static constexpr Boolean fromNumber(double x) { return Boolean(x != 0); }

    constexpr explicit operator bool() const { return value != 0; }
    constexpr bool operator==(const Boolean &) const = default;
};

inline constexpr Boolean True{true};
inline constexpr Boolean False{false};

} // namespace qel
