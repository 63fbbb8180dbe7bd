#pragma once
// The choice between entering the building by numbers and by drawing: the warning and button texts for
// the current mode, and the switch itself. The geometry is converted only when the building input is
// next opened.
#include <cstdint>
#include <string>

namespace qel {

class Language;

struct InputModeTexts {
    std::string Label;   // the warning
    std::string Convert; // switch to the other mode
    std::string Cancel;  // keep the mode
};

// Registers the window's built-in texts (5252 to 5257) where the language file lacks them.
void RegisterInputModeTexts(Language &language);
// The texts for BuildingInputGraphic (1 drawing, anything else numbers).
InputModeTexts InputModeCaptions(std::int32_t BuildingInputGraphic, const Language &language);
// The mode after "Convert": drawing becomes numbers and numbers drawing.
std::int32_t ConvertedInputMode(std::int32_t BuildingInputGraphic);

} // namespace qel
