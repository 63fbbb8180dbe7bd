/*
 * Supplies the forms that take no services: textValue uses the program's services, the others the
 * machine's number format, and each passes on to the fuller overload.
 */
#include "construction/forms/shown_numbers.h"

#include "common/helper_services.h"
#include "common/services.h"
#include "startup/program_state.h"

namespace qel {

double textValue(std::string_view text) {
    return textValue(text, programServices());
}

std::string singleText(float value) {
    return singleText(value, machineNumberFormat());
}

std::string formatValue(double value, std::string_view pattern) {
    return formatValue(value, pattern, machineNumberFormat());
}

std::string userDecimalSign() {
    return machineNumberFormat().decimalSign;
}

} // namespace qel
