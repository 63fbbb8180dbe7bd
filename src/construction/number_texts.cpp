#include "construction/number_texts.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "platform/vb.h"

namespace qel {

double textValue(std::string_view text) {
    return NumValue(text);
}

std::string singleText(float value) {
    return vb::CStr(value, machineNumberFormat().decimalSign);
}

std::string formatValue(double value, std::string_view pattern) {
    return Format(value, pattern, machineNumberFormat());
}

std::string userDecimalSign() {
    return machineNumberFormat().decimalSign;
}

} // namespace qel
