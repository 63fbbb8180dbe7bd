#pragma once
// Number texts of the result tables: a value to a number of decimals or of significant digits, and the
// two-decimal texts of the input-data export, in the number format given.
#include "common/number_locale.h"
#include "common/services.h"
#include "results/result_table_rows.h"

#include <cstdint>
#include <string>
#include <utility>

namespace qel {

// The table mode that every caller but the results window's text output uses.
inline constexpr std::int16_t kTableMode = 40;

// In the table mode, decimals >= 0 is a number of decimals and decimals < 0 asks for -decimals
// significant digits; any other mode P rounds the mantissa to P - 1 decimals. The value is shown divided
// by 10^scaleExponent. Halves are rounded upwards (floor of x + 0.5).
std::string FormatNumberSignificant(double decimals, double value, double scaleExponent, std::int16_t mode,
                                    const NumberFormat &format);

// 0, 1 and 2 give the language texts 369, 370 and 371; any other value two decimals.
std::string FormatTwoDecimals(double value, const NumberFormat &format, const Services &services);

// The cells in one number format, which whoever fills a table reads once for all its cells.
class SignificantIn final : public SignificantFormatter {
public:
    explicit SignificantIn(NumberFormat format) : format_(std::move(format)) {}
    std::string FormatNumberSignificant(std::int16_t decimals, double value, double digits,
                                        std::int16_t &mode) const override;

private:
    NumberFormat format_;
};

} // namespace qel
