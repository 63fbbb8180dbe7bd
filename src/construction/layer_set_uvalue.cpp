/*
 * Works out the U-value of a layered construction and the sentence shown when there is none.
 * CalcUvalue starts R with the surface resistances, then walks the layer rows once, looks up each
 * used row's material in the library and adds what its kind calls for; airGapResistance supplies
 * the value for a run of gaps. The finished R is turned into U, cut down and written as text,
 * together with a NoResult reason that noResultMessage puts into words.
 */
#include "construction/layer_set_uvalue.h"

#include "construction/material.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {

// The material of a slot; a number with no place in the library reads as an empty material.
const MaterialSpec &materialOf(const LagerMaterialTyp &slot, const Material &library) {
    // The empty material has kind 0 (conductive) and Lambda 0, so a row in use with a number
    // outside -1..250 ends in the NoConductivity branch of CalcUvalue instead of raising
    // SubscriptOutOfRange in Lists.
    static const MaterialSpec none{};
    if (slot.nr < Material::kFirst || slot.nr > Material::kLast)
        return none;
    return library.Lists(slot.nr);
}

bool isAirGap(const LagerMaterialTyp &slot, const Material &library) {
    return materialOf(slot, library).Types == kAirGap;
}

} // namespace

// The steps meet without holes: 7 gives 0.11 and 7.5 already 0.14. A width below 1 mm adds
// nothing.
double airGapResistance(float g) {
    if (g >= 1 && g <= 7)
        return 0.11;
    if (g > 7 && g <= 15)
        return 0.14;
    if (g > 15 && g <= 30)
        return 0.16;
    if (g > 30 && g <= 100)
        return 0.17;
    if (g > 100)
        return 0.175;
    return 0;
}

LayerSetUValue CalcUvalue(const LayerSlots &slots, const Material &library, const std::string &decimalSign) {
    LayerSetUValue out;
    bool blocked = false;
    float R = 0;
    if (vb::isOn(slots.at(-1).Exist))
        R = slots.at(-1).Tjocklek;
    if (vb::isOn(slots.at(12).Exist))
        R = R + slots.at(12).Tjocklek;

    for (int a = 0; a <= 11; ++a) {
        const LagerMaterialTyp &s = slots.at(a);
        if (!vb::isOn(s.Exist))
            continue;
        const MaterialSpec &m = materialOf(s, library);
        switch (m.Types) {
        case kConductive:
            if (m.Lambda > 1e-25f) {
                R = R + s.Tjocklek / m.Lambda / 1000.0f;
            } else {
                // 1e20 swamps any ordinary resistance added later, so U is cut down to 0 below;
                // blocked keeps the reason, which R alone could not tell.
                R = 1e20f;
                blocked = true;
            }
            break;
        case kFixedResistance:
            if (m.Lambda > 1e-25f) {
                R = R + m.Lambda;
            } else {
                R = 1e20f;
                blocked = true;
            }
            break;
        case kAirGap: {
            // A gap needs a layer on both sides, so one in row 0 or 11 cannot start a run that
            // counts.
            if (a < 1 || a > 10)
                break;
            int before = a - 1;
            while (before >= 0 && !vb::isOn(slots.at(before).Exist))
                --before;
            // The first gap of a run is counted with the whole run; a following gap counts nothing.
            if (before < 0 || isAirGap(slots.at(before), library))
                break;
            // Widths are summed before the lookup because the table is not additive: adjoining
            // gaps of 20 mm and 15 mm make g = 35 and add 0.17, not 0.16 + 0.14.
            float g = s.Tjocklek;
            int next = a + 1;
            for (;;) {
                while (next <= 11 && !vb::isOn(slots.at(next).Exist))
                    ++next;
                if (next > 11)
                    break; // nothing behind the run
                if (isAirGap(slots.at(next), library)) {
                    g = g + slots.at(next).Tjocklek;
                    // Moves the outer loop's index too, so that the loop goes on behind the gaps
                    // already merged.
                    a = next;
                    if (a == 11)
                        break; // the run reaches the last row
                    ++next;
                    continue;
                }
                R = static_cast<float>(R + airGapResistance(g));
                break;
            }
            break;
        }
        default:
            break;
        }
    }

    out.R = R;
    if (R == 0) {
        out.text = "-*-";
        out.noResult = LayerSetUValue::NoResult::NothingCounts;
        return out;
    }
    float U = 1.0f / R;
    // floor cuts and does not round up: R = 4.25 gives 0.23529, shown as 0.235.
    if (U < 1)
        U = std::floor(U * 1000.0f) / 1000.0f;
    else if (U < 10)
        U = std::floor(U * 100.0f) / 100.0f;
    else
        U = std::floor(U * 10.0f) / 10.0f;
    out.U = U;
    out.text = vb::CStr(U, decimalSign);
    // blocked is asked first, since such a set also has U = 0 and would otherwise count as
    // NotPositive.
    if (blocked)
        out.noResult = LayerSetUValue::NoResult::NoConductivity;
    else if (!(U > 0) || !std::isfinite(U))
        out.noResult = LayerSetUValue::NoResult::NotPositive;
    else
        out.noResult = LayerSetUValue::NoResult::None;
    return out;
}

std::string noResultMessage(LayerSetUValue::NoResult why) {
    switch (why) {
    case LayerSetUValue::NoResult::None:
        return {};
    case LayerSetUValue::NoResult::NothingCounts:
        return "The construction has no thermal resistance, so it has no U-value. Choose its layers or "
               "surface resistances first. Nothing was changed.";
    case LayerSetUValue::NoResult::NoConductivity:
        return "A layer's material has no thermal conductivity (or no fixed resistance), so the "
               "construction has no U-value. Correct the material first. Nothing was changed.";
    case LayerSetUValue::NoResult::NotPositive:
        return "The construction's U-value is not above 0. Check the thicknesses and surface resistances. "
               "Nothing was changed.";
    }
    return {};
}

} // namespace qel
