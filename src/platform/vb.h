#pragma once
// The number rules of the original platform: its conversions, roundings, number texts and run-time
// errors. Stored data, files and results depend on these exact rules, so every conversion between
// widths, every rounding and every number text goes through this header, never through the C++ defaults
// (which wrap, truncate, round halves away from zero and follow the process locale).
//
// Widths: Integer = int16_t, Long = int32_t, Single = float, Double = double.
#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace vb {

// ---- Run-time errors -----------------------------------------------------------------------------
// Each carries the original error number, so handlers that test for a number keep working.

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const char *description) : std::runtime_error(description), number_(number) {}
    int number() const noexcept { return number_; }

private:
    int number_;
};

class InvalidProcedureCall : public RuntimeError { // 5
public:
    InvalidProcedureCall() : RuntimeError(5, "Invalid procedure call or argument") {}
};

class Overflow : public RuntimeError { // 6
public:
    Overflow() : RuntimeError(6, "Overflow") {}
    // A conversion's overflow: the value that did not fit, for the message to name.
    explicit Overflow(double value) : RuntimeError(6, "Overflow"), value_(value), hasValue_(true) {}
    // The same, with the inputs the value was worked out of ("Qe_Floor(0)"), for the message to name.
    Overflow(double value, const char *inputs)
        : RuntimeError(6, "Overflow"), value_(value), hasValue_(true), inputs_(inputs) {}
    bool hasValue() const noexcept { return hasValue_; }
    double value() const noexcept { return value_; }
    const char *inputs() const noexcept { return inputs_; } // nullptr: not known
    // Names the inputs where the thrower did not: the first to know them.
    void nameInputs(const char *inputs) noexcept {
        if (inputs_ == nullptr)
            inputs_ = inputs;
    }

private:
    double value_ = 0;
    bool hasValue_ = false;
    const char *inputs_ = nullptr;
};

// Out of line and cold, so a test on the hot path stays a compare and a jump: the exception is built here.
[[noreturn, gnu::cold, gnu::noinline]] inline void throwOverflow(double value) {
    throw Overflow(value);
}
// inputs: a text that lives as long as the program (a literal).
[[noreturn, gnu::cold, gnu::noinline]] inline void throwOverflow(double value, const char *inputs) {
    throw Overflow(value, inputs);
}

class SubscriptOutOfRange : public RuntimeError { // 9
public:
    SubscriptOutOfRange() : RuntimeError(9, "Subscript out of range") {}
};

// Out of line and cold, as throwOverflow: every checked array access tests its subscripts.
[[noreturn, gnu::cold, gnu::noinline]] inline void throwSubscriptOutOfRange() {
    throw SubscriptOutOfRange();
}

class DivisionByZero : public RuntimeError { // 11
public:
    DivisionByZero() : RuntimeError(11, "Division by zero") {}
};

// ---- Booleans and switches -----------------------------------------------------------------------
// True is all bits set. Switches stay the number they were read as; some Parts test "not 0", others
// "exactly 1", and a C++ bool would lose the difference.

inline constexpr std::int16_t vbTrue = -1;
inline constexpr std::int16_t vbFalse = 0;

template <typename T>
requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) constexpr bool isOn(T x) {
    return x != 0;
}

template <typename T>
requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) constexpr bool isOne(T x) {
    return x == 1;
}

// ---- Whole numbers ------------------------------------------------------------------------------

// Int: the next whole number at or below x (Int(-2.7) = -3).
double Int(double x);
float Int(float x);
// Fix: x with its fraction dropped, towards zero (Fix(-2.7) = -2).
double Fix(double x);
float Fix(float x);

// The nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4), as CInt rounds but without its
// range check: for places that check the range themselves. NaN and infinity pass through.
// Independent of the floating-point rounding mode. x - trunc(x) is exact.
// These few are inline: the calculation calls them in its innermost loops.
inline double roundHalfEven(double x) {
    const double t = std::trunc(x);
    const double f = std::fabs(x - t);
    if (f == 0.5)
        return 2.0 * std::round(x / 2.0);
    // Below 2^52 a fraction is possible, and t plus one is exact; NaN and infinity return t as they are.
    return f > 0.5 ? t + std::copysign(1.0, x) : t;
}

// CInt / CLng: nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4); Overflow when the
// rounded value does not fit, and for NaN or infinity. Every implicit store of a Single or Double into an
// Integer or Long follows the same rule, hence the toInt16 / toInt32 names for those places.
// The range is checked on x itself: of the halves at its ends only the one that rounds to the even end
// fits. Within it the conversion toward zero and x minus it are exact, so the rounding, which the
// calculation does in its innermost loops, needs no floating-point rounding mode and no trunc.
template <typename Int> inline Int roundedInRange(double x) {
    const auto t = static_cast<std::int64_t>(x);
    const double f = x - static_cast<double>(t);
    if (f >= 0.5)
        return static_cast<Int>(t + ((f > 0.5) | (t & 1)));
    if (f <= -0.5)
        return static_cast<Int>(t - ((f < -0.5) | (t & 1)));
    return static_cast<Int>(t);
}
inline std::int16_t CInt(double x) {
    if (!(x >= -32768.5 && x < 32767.5)) // also NaN
        throwOverflow(x);
    return roundedInRange<std::int16_t>(x);
}
inline std::int32_t CLng(double x) {
    if (!(x >= -2147483648.5 && x < 2147483647.5))
        throwOverflow(x);
    return roundedInRange<std::int32_t>(x);
}
inline std::int16_t toInt16(double x) {
    return CInt(x);
}
inline std::int32_t toInt32(double x) {
    return CLng(x);
}

// Storing a Double into a Single: Overflow when a finite value lies beyond the Single range.
// NaN and infinity pass through unchanged.
inline float toSingle(double x) {
    // One comparison for the values within the range, which nearly all are.
    if (!(std::fabs(x) <= FLT_MAX) && std::isfinite(x)) [[unlikely]]
        throwOverflow(x);
    return static_cast<float>(x);
}

// ---- Arithmetic with the platform's errors -------------------------------------------------------

// "/": always floating point. x / 0 raises DivisionByZero, 0 / 0 Overflow (as the original does), and a
// quotient beyond the Double range Overflow. Inline: the run divides in every class; the errors are
// raised out of line.
[[noreturn]] void DivideFailed(double a, double b);
inline double Divide(double a, double b) {
    const double q = a / b;
    if (b == 0.0 || (std::isinf(q) && std::isfinite(a))) [[unlikely]]
        DivideFailed(a, b);
    return q;
}
// "\": both operands rounded half to even to Long first, then a division that truncates towards zero.
std::int32_t IntDiv(double a, double b);

// Natural logarithm; 0 and negative arguments raise InvalidProcedureCall.
double Log(double x);
// Base-10 logarithm written as Log(x) / Log(10), as the original computes it. It is not std::log10:
// Log10(1000) = 2.9999999999999996, so Int(Log10(1000)) is 2, and results rely on that.
double Log10(double x);

// ---- Rounding to decimals ------------------------------------------------------------------------

// Round(x, digits): halves to the even one, applied to the 15-digit decimal text of x (so 2.675 is the
// tie "2.675" and gives 2.68 at two digits). Negative digits raise InvalidProcedureCall.
double Round(double x, int digits = 0);

// What a Format pattern with n decimals ("0", "0.0", "0.00", ...) does to the value: halves away from
// zero, applied to the decimal text of the value with 15 significant digits for a Double and 7 for a
// Single. So 1.005 to two decimals gives 1.01, and 2.5 to none gives 3. The result is the Double nearest
// to the rounded decimal text.
double roundHalfAwayFromZero(double x, int decimals);
double roundHalfAwayFromZero(float x, int decimals);

// Halves upwards (towards plus infinity) in binary arithmetic: floor(x * 10^n + 0.5) / 10^n, so -0.25
// gives -0.2 and 0.25 gives 0.3 at one decimal. Negative n rounds to tens, hundreds, ...
double roundHalfUp(double x, int decimals);

// ---- Number texts --------------------------------------------------------------------------------

// A finite non-zero number as its decimal digits, correctly rounded to 1 .. 17 significant digits, the
// locale never consulted: digits[0] has the place value 10^exponent; trailing zeros are kept.
struct DecimalDigits {
    bool negative = false;
    char digits[24] = {};
    int count = 0; // significant digits held
    int exponent = 0;
};
DecimalDigits decimalDigits(double x, int significant);

// CStr: the general text form, 7 significant digits for a Single and 15 for a Double, no trailing
// zeros, exponent form beyond that ("1E+16", "1E-05", "1.5E-07"), "0" for zero. The decimal sign is the
// caller's (the locale's); the text never depends on the process locale.
std::string CStr(double x, std::string_view decimalSign = ".");
std::string CStr(float x, std::string_view decimalSign = ".");
std::string CStr(std::int32_t x);

// Str: as CStr with "." always, and a leading blank in place of the sign of a non-negative number.
std::string Str(double x);
std::string Str(float x);
std::string Str(std::int32_t x);

// ---- Reading numbers -----------------------------------------------------------------------------

// Val (LeadingNumber): the number at the start of a text. Blanks, tabs and line breaks are skipped
// wherever they stand; an optional sign, digits with at most one ".", and an exponent introduced by
// E or D are read; "&H" and "&O" read a hexadecimal or octal whole number, which is an Integer up to
// &HFFFF and a Long up to &HFFFFFFFF (so "&HFFFF" reads -1). Reading stops at the first character that
// cannot continue the number; a text without a leading number reads 0. Independent of any locale.
// A value beyond the Double range (or a radix number beyond 32 bits) raises Overflow.
double Val(std::string_view text);

} // namespace vb
