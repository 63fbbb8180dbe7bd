// The shared helpers' convenience readers, against the installed state. Only start-up and the windows call
// these; a model is handed its Services instead.
#include "common/date_text_utils.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/services.h"
#include "startup/program_state.h"

namespace qel {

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

double NumValue(std::string_view text) {
    if (hasState())
        return NumValue(text, programServices());
    // Without a program there is nobody to ask about a foreign decimal sign: an overflow reads 0.
    try {
        return LeadingNumber(replaceAll(std::string(text), ",", "."));
    } catch (const vb::Overflow &) {
        return 0.0;
    }
}

} // namespace qel
