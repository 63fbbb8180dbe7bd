#pragma once
// The construction windows' numbers in the number format of the services their opener gave them.
#include "common/services.h"
#include "construction/number_texts.h"

#include <string>
#include <string_view>

namespace qel {

inline std::string singleText(float value, const Services &services) {
    return singleText(value, services.numberFormat());
}

inline std::string formatValue(double value, std::string_view pattern, const Services &services) {
    return formatValue(value, pattern, services.numberFormat());
}

// The decimal sign the windows show numbers with.
inline std::string decimalSign(const Services &services) {
    return services.numberFormat().decimalSign;
}

} // namespace qel
