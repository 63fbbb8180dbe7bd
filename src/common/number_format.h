#pragma once
// Rounding and number texts shown on screens, printouts and axes. Each procedure rounds its own way
// (half up, cut down, towards zero, by a Format pattern), and the results depend on exactly which, so
// they are kept apart by name. Logarithms are vb::Log10 (ln x / ln 10) and powers of ten std::pow, as
// the original computed them.
#include "common/format_pattern.h"
#include "common/number_locale.h"
#include "common/tagged_value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qel {

// ---- Significant digits ----

// x rounded to n significant digits, halves upwards (towards plus infinity) for both signs:
// (-0.25, 1) gives -0.2, (0.25, 1) gives 0.3. 0 gives 0.
double RoundSignificant(double x, int n);
// x cut down to n significant digits; 0, negative x and anything that fails give x itself.
double FloorSignificantSafe(double x, int n);
// x cut down to n significant digits, unless the cut value's general text is longer than x's (binary
// noise), then x. A magnitude of 10^25 or more has no result.
std::optional<double> RoundForDisplay(double x, int n);

// ---- Decimals and steps ----

// floor(v * 1000) / 1000: a cut downwards, so -0.0005 gives -0.001.
double FloorTo3Decimals(double v);
// Three decimals cut downwards below 10, two from 10 up.
double TruncateSmallDecimals(double v);
// Steps 1, 0.1, ... 0.00001 (compared as Singles) round to the nearest, halves away from zero, as the
// Format patterns do; any other step cuts towards zero to a multiple of it; step 0 cuts to tenths.
float RoundToStep(float x, float step);
// x moved to a round axis value: mode "MAX" rounds up to the next multiple of the power of ten below |x|
// unless the excess is below a hundredth of it, "MIN" rounds down unless within a hundredth below the
// next multiple. Negative x by its magnitude, the sign put back. Any other mode (exact case) gives 0.
float RoundToNiceValue(double x, const std::string &mode);

// Axis end, major and minor step for values up to x, each rounded to one significant digit.
struct AxisSteps {
    float end = 0.0f;
    float major = 0.0f;
    float minor = 0.0f;
};
AxisSteps AxisScaleSteps(float x);

// ---- Texts ----

// v with a number of decimals that gives about n significant digits: for n = 2, 5 gives "5.0", 50 "50",
// 0.5 "0.50", 0.005 "0.0050". Magnitudes below 1e-10 give 0 with n decimals.
std::string FormatDecimals(double v, std::int16_t n, const NumberFormat &format = {});
// The text of a value with up to `decimals` decimals and no needless zeros: Integer and Long values and
// whole numbers plainly, tenths with one decimal, others with two (decimals = 2) or with `decimals`
// and trailing zeros cut. With `significant` the value is first rounded to that many significant
// digits.
std::string FormatValueAuto(const TaggedValue &value, std::int16_t decimals,
                            std::optional<std::int16_t> significant = std::nullopt,
                            const NumberFormat &format = {});
// log10(x) rounded half to even, written "0.0000". x <= 0 raises vb::InvalidProcedureCall.
std::string RoundedLog10Text(double x, const NumberFormat &format = {});
// The fractional part with the sign of x (-2.3 gives -0.3); 0 for |x| above 62000.
float FractionOf(double x);

// 1 below 300000, 3 above 1250000, otherwise 2.
std::int16_t ValueSizeClass(double x);

} // namespace qel
