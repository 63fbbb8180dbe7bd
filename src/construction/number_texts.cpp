#include "construction/number_texts.h"

#include "common/format_pattern.h"
#include "common/services.h"
#include "platform/vb.h"

namespace qel {

double textValue(std::string_view text, const Services &services) {
    return NumValue(text, services);
}

std::string singleText(float value, const NumberFormat &format) {
    return vb::CStr(value, format.decimalSign);
}

std::string formatValue(double value, std::string_view pattern, const NumberFormat &format) {
    return Format(value, pattern, format);
}

} // namespace qel
