// The shared helpers' convenience readers, against the installed state. Only start-up and the windows call
// these; a model is handed its Services instead.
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

namespace {

// The installed state's services, looked up when asked: without a state a question fails, as it did when
// the reader asked the state itself.
class CurrentServices final : public LocaleTexts, public ProgramControl, public Prompt {
public:
    NumberFormat machineNumberFormat() override { return helperServices().texts->machineNumberFormat(); }
    DecimalSettings decimalSettings() override { return helperServices().texts->decimalSettings(); }
    std::string languageText(int number) override { return helperServices().texts->languageText(number); }
    void messageBeep(unsigned type) override { helperServices().control->messageBeep(type); }
    std::int16_t autoCalcActive() override { return helperServices().control->autoCalcActive(); }
    void endProgramNow() override { requestProgramEnd(); }
    MsgResult ask(const MessageBoxRequest &request) override { return currentPrompt().ask(request); }
    std::optional<std::string> ask(const InputBoxRequest &request) override {
        return currentPrompt().ask(request);
    }
};

} // namespace

double NumValue(std::string_view text) {
    CurrentServices current;
    return NumValue(text, Services(current, current, current));
}

} // namespace qel
