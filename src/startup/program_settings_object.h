#pragma once
// The program's settings object as the shared helpers see it. Start-up makes the settings object
// (createProgramSettings, popt) and installs these texts with it.
#include "common/helper_services.h"
#include "settings/program_settings.h"

#include <string>

namespace qel {

struct ProgramState;

// What a settings object made in this state works in: the state's settings globals, language values, day
// type and prompt (the state's own, which goes to whatever prompt the state holds at each question).
SettingsContext settingsContextOf(ProgramState &state);

// The shared helpers' number signs and language texts as the settings object gives them: the system's
// number format, popt's separators and the language file's texts.
class SettingsTexts : public LocaleTexts {
public:
    NumberFormat machineNumberFormat() override;
    DecimalSettings decimalSettings() override;
    std::string languageText(int n) override;
};

} // namespace qel
