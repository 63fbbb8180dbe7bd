#pragma once
// The U-value of a layer set of the layered-construction calculator (CalcUvalue): the resistances of
// the surface-resistance slots and of the layers in use are summed into R (m²·°C/W, single precision, as
// every partial result), and U = 1 / R is cut down to three decimals below 1, two below 10, one above.
//
// Slots: -1 the outside surface resistance (Tjocklek is the resistance), 0..11 the layers from the
// outside in (Tjocklek is the thickness in mm), 12 the inside surface resistance. A layer counts by the
// kind of its library material: conductive (thickness / λ / 1000), fixed resistance (λ), air gap (a run
// of adjacent air-gap layers between two other layers adds the air-gap table's value for its width).
#include "platform/offset_array.h"
#include "settings/lager_material_typ.h"

#include <string>

namespace qel {

class Material;

using LayerSlots = vb::OffsetArray<LagerMaterialTyp, -1, 12>;

// The resistance an air-gap run of width g mm adds, m²·°C/W.
double airGapResistance(float widthMm);

struct LayerSetUValue {
    // Why a set has no U-value to hand on.
    enum class NoResult {
        None,           // U is a value
        NothingCounts,  // R is exactly 0: nothing in use, or values that cancel out
        NoConductivity, // a conductive or fixed-resistance layer whose λ is not above 1e-25
        NotPositive,    // U shows 0 or less, or the sum overflowed
    };

    float R = 0;      // the total resistance
    float U = 0;      // U as shown (0 when nothing is shown but "-*-")
    std::string text; // what the calculator shows: "-*-" or U with the given decimal sign
    NoResult noResult = NoResult::NothingCounts;

    bool hasResult() const { return noResult == NoResult::None; }
};

LayerSetUValue CalcUvalue(const LayerSlots &layers, const Material &library, const std::string &decimalSign);

// Plain sentences for the user, saying why a set has no U-value.
std::string noResultMessage(LayerSetUValue::NoResult why);

} // namespace qel
