#pragma once
// What a model asks of the running program: the language texts, the machine's number format and the
// settings' separators, the prompt for questions and messages, and the beep. Whoever makes the model (a
// window, start-up, a test) hands these over; a model never fetches them, so it works the same beside
// another project, in another thread or in a test.
#include "common/helper_services.h"
#include "common/prompt.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

class Services {
public:
    Services(LocaleTexts &texts, ProgramControl &control, Prompt &prompt)
        : texts_(&texts), control_(&control), prompt_(&prompt) {}

    // Language text number n.
    std::string text(int number) const { return texts_->languageText(number); }
    // The regional number format as the platform reports it now.
    NumberFormat numberFormat() const { return texts_->machineNumberFormat(); }
    // The settings' separators.
    DecimalSettings decimalSettings() const { return texts_->decimalSettings(); }

    // A question; with no window shown the answer is the box's last button (No, Cancel or OK).
    MsgResult ask(const std::string &text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                  const std::string &title = {}) const {
        return prompt_->messageBox(text, buttons, icon, title);
    }
    // A message with only an OK button.
    void tell(const std::string &text, const std::string &title = {}) const {
        ask(text, MsgButtons::OK, MsgIcon::None, title);
    }
    void beep(unsigned type) const { control_->messageBeep(type); }
    // Non-zero while the automatic calculation window works.
    std::int16_t autoCalcActive() const { return control_->autoCalcActive(); }

    LocaleTexts &texts() const { return *texts_; }
    ProgramControl &control() const { return *control_; }
    Prompt &prompt() const { return *prompt_; }

private:
    LocaleTexts *texts_;
    ProgramControl *control_;
    Prompt *prompt_;
};

// The defaults of a program not started: no language texts, "." as decimal sign, silent, and every
// question answered unattended. Each call makes its own, so nothing is shared.
struct UnattendedServices {
    UnattendedServices() = default;
    // The services point into this object, so a copy would point into another one.
    UnattendedServices(const UnattendedServices &) = delete;
    UnattendedServices &operator=(const UnattendedServices &) = delete;

    LocaleTexts texts;
    ProgramControl control;
    UnattendedPrompt prompt;
    Services services{texts, control, prompt};
};

// NumValue with the number format and prompt it is given (see common/number_input.h).
double NumValue(std::string_view text, const Services &services);

} // namespace qel
