#include "heatsupply/heat_services.h"

#include "common/number_locale.h"
#include "common/tagged_value.h"

#include <string>

namespace qel::heat {

std::string NumberedTexts::userText(std::int16_t n) const {
    return "<" + std::to_string(n) + ">";
}

std::int16_t textToInt16(std::string_view text, const NumberFormat &format) {
    auto value = readLocaleNumber(text, format);
    if (!value)
        throw TypeMismatch();
    // 2.5 becomes 2 and 3.5 becomes 4.
    return vb::CInt(*value);
}

} // namespace qel::heat
