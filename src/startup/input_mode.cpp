/*
 * Supplies the texts for switching between numeric and drawn building input and works out the mode
 * that results; it converts no geometry itself.
 */
#include "startup/input_mode.h"

#include "settings/form_texts.h"
#include "settings/language.h"

namespace qel {

namespace {

constexpr const char *kWarning =
    "OBS! Du kan göra om den ritade byggnadskroppen i grafiskt läge till en kub i numeriskt läge. Du kan "
    "inte "
    "gå tillbaka till ritningen efter denna konvertering. Om du går från numeriskt läge till grafiskt får du "
    "bara en kub i den grafiska indatan.";

} // namespace

void RegisterInputModeTexts(Language &language) {
    DefaultLanguageString(language, 5252, kWarning);
    DefaultLanguageString(language, 5253, "Ändra till numeriskt läge");
    DefaultLanguageString(language, 5254, "Fortsätt använda grafiskt läge");
    DefaultLanguageString(language, 5255, kWarning);
    DefaultLanguageString(language, 5256, "Ändra till grafiskt läge");
    DefaultLanguageString(language, 5257, "Fortsätt använda numeriskt läge");
}

InputModeTexts InputModeCaptions(std::int32_t BuildingInputGraphic, const Language &language) {
    // Each mode owns three consecutive numbers in the order warning, convert, keep: mode 1 reads
    // 5252 to 5254, any other value 5255 to 5257. Renumbering one text breaks this addition.
    const int first = BuildingInputGraphic == 1 ? 5252 : 5255;
    return {language.Strings(first), language.Strings(first + 1), language.Strings(first + 2)};
}

std::int32_t ConvertedInputMode(std::int32_t BuildingInputGraphic) {
    // Only 1 counts as drawing, so 0 and 2 both become 1.
    return BuildingInputGraphic == 1 ? 0 : 1;
}

} // namespace qel
