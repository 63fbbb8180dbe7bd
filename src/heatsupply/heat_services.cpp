#include "heatsupply/heat_services.h"

#include "common/helper_services.h"
#include "common/number_locale.h"
#include "common/program_services.h"
#include "common/tagged_value.h"

#include <string>

namespace qel::heat {

// Start-up's: the texts of the program's settings object.
const HeatTextSource &settingsTextSource();

const HeatTextSource &heatTexts() {
    if (hasState()) {
        const auto &services = heatServices();
        if (services.texts)
            return *services.texts;
    }
    return settingsTextSource();
}

void heatNotice(const std::string &text, const std::string &title) {
    currentPrompt().messageBox(text, MsgButtons::OK, MsgIcon::None, title);
}

std::int16_t textToInt16(std::string_view text, const NumberFormat &format) {
    auto value = readLocaleNumber(text, format);
    if (!value)
        throw TypeMismatch();
    return vb::CInt(*value);
}

} // namespace qel::heat
