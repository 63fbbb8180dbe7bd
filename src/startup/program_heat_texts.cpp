// The heat supply's texts from the program's settings object: its language table and its CurrencyName.
#include "startup/program_heat_texts.h"

#include "common/program_services.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

#include <string>

namespace qel::heat {

namespace {

// "<n>" and no currency before the settings exist.
class SettingsTexts : public HeatTextSource {
public:
    std::string userText(std::int16_t n) const override {
        if (hasState() && settingsGlobals().popt)
            return popt().Language().Strings(n);
        std::string text(1, '<');
        text += std::to_string(n);
        text += '>';
        return text;
    }
    std::string currencyName() const override {
        if (hasState() && settingsGlobals().popt)
            return popt().CurrencyName;
        return {};
    }
};

const SettingsTexts settingsTexts;

} // namespace

const HeatTextSource &settingsTextSource() {
    return settingsTexts;
}

} // namespace qel::heat
