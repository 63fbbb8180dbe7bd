#include "common/helper_services.h"

namespace qel {

DecimalSettings decimalSettingsOf(const NumberFormat &format) {
    DecimalSettings s;
    s.SDECIMAL = format.decimalSign;
    s.SDECIMALINV = format.decimalSign == "," ? "." : ",";
    s.STHOUSAND = format.thousandsSeparator;
    s.SMONDECIMALSEP = format.decimalSign;
    s.SMONTHOUSANDSEP = format.thousandsSeparator;
    return s;
}

NumberFormat machineNumberFormat() {
    return helperServices().texts->machineNumberFormat();
}

DecimalSettings currentDecimalSettings() {
    return helperServices().texts->decimalSettings();
}

std::string languageText(int number) {
    return helperServices().texts->languageText(number);
}

void messageBeep(unsigned type) {
    helperServices().control->messageBeep(type);
}

std::int16_t autoCalcActive() {
    return helperServices().control->autoCalcActive();
}

void requestProgramEnd() {
    HelperServices &s = helperServices();
    s.endRequested = true;
    s.control->endProgramNow();
}

bool programEndRequested() {
    return hasState() && helperServices().endRequested;
}

} // namespace qel
