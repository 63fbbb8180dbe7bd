#pragma once
// Number format by magnitude: the general text of a number, or, when it has decimals, as many
// decimals as its size calls for (four below 1, none from 1000 on); exponent forms get "0.000E+".
//
// The value is a Variant in the original; it is a TaggedValue here, so a Single keeps its 7-digit text
// (0.1f reads "0.1") and an Integer its plain text. (The hvac area keeps diagram-label copies of its own
// under the same name with a double; this one is the print engine's.)
#include "common/number_locale.h"
#include "common/tagged_value.h"

#include <string>

namespace qel {

// A number's text by its magnitude; Empty reads "" and a Boolean "True" or "False" (no decimal sign, so
// returned as they are); a text is taken as the number it reads as, by locale reading.
std::string FormatByMagnitude(const TaggedValue &value, const NumberFormat &format = {});

} // namespace qel
