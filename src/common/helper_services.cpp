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

HelperServices &withDefaults(HelperServices &s) {
    if (!s.machineNumberFormat)
        s.machineNumberFormat = [] { return NumberFormat{}; };
    if (!s.decimalSettings)
        s.decimalSettings = [&s] { return decimalSettingsOf(s.machineNumberFormat()); };
    if (!s.languageText)
        s.languageText = [](int) { return std::string(); };
    if (!s.messageBeep)
        s.messageBeep = [](unsigned) {};
    if (!s.autoCalcActive)
        s.autoCalcActive = [] { return std::int16_t(0); };
    if (!s.endProgramNow)
        s.endProgramNow = [&s] { s.endRequested = true; };
    return s;
}

NumberFormat machineNumberFormat() {
    return helperServices().machineNumberFormat();
}

DecimalSettings currentDecimalSettings() {
    return helperServices().decimalSettings();
}

std::string languageText(int number) {
    return helperServices().languageText(number);
}

void requestProgramEnd() {
    HelperServices &s = helperServices();
    s.endRequested = true;
    s.endProgramNow();
}

bool programEndRequested() {
    return hasState() && helperServices().endRequested;
}

} // namespace qel
