#pragma once
// The texts of one row of a thermal-bridge list in the bridge editor: name, value, size (linear: length,
// area: area; none for points) and the quantity for each of the six envelope parts. Numbers in the general
// text form of a single (up to 7 significant digits) with the user's decimal sign. A quantity of 0 or
// less shows a single blank; a quantity per m² of a linear or area bridge shows the count it makes on the
// part in brackets, as "0,5(12)".
#include "common/number_locale.h"
#include "common/prompt.h"
#include "construction/envelope_values.h"

#include <array>
#include <string>

namespace qel {

class UmClass;

// The kinds in the order of the editor's pages and the printed tables.
enum class BridgeKind { Point = 0, Linear = 1, Area = 2 };

struct BridgeRowTexts {
    std::string name, value, size;
    std::array<std::string, 6> quantity;
};

// values is the envelope set the summary's Mode names; a bad Mode is reported through prompt.
BridgeRowTexts bridgeRowTexts(UmClass &summary, BridgeKind kind, int entry, const NumberFormat &format,
                              const EnvelopeValues &values, Prompt &prompt);

} // namespace qel
