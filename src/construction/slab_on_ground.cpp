#include "construction/slab_on_ground.h"

#include "common/format_pattern.h"
#include "settings/uval_base_type.h"

#include <cmath>

namespace qel {

namespace {

constexpr double kPi = 3.1416; // as the method writes it, not more digits

} // namespace

SlabInputs slabInputsOf(const UvalBaseType &set) {
    SlabInputs in;
    in.golvyta = set.golvyta;
    in.golvomkrets = set.golvomkrets;
    in.lamda = set.lamda;
    in.lamdaval = set.lamdaval;
    in.Rfinval = set.Rfinval;
    in.ri = set.ri;
    in.ry = set.ry;
    in.Rfval = set.Rfval;
    in.rf = set.rf;
    in.u = set.u;
    return in;
}

SlabResult CalcSlabUValue(const SlabInputs &in) {
    SlabResult r;
    const float A = in.golvyta;
    const float P = in.golvomkrets;
    const float B = P != 0 ? (A + A) / P : 0.0f;
    r.B = B;

    float lambda = 0;
    if (in.lamda >= 0 && in.lamda <= 2)
        lambda = kGroundConductivity[in.lamda];
    else if (in.lamda == 3)
        lambda = in.lamdaval;

    float d = 0;
    if (in.Rfinval == 0) {
        float Rf = 0;
        if (in.Rfval >= 0 && in.Rfval <= 2)
            Rf = kSlabResistance[in.Rfval];
        else if (in.Rfval == 3)
            Rf = in.rf;
        const float S = Rf + in.ri + in.ry;
        if (S != 0)
            r.uOfS = 1.0 / S;
        d = lambda * S;
    } else if (in.Rfinval == 1) {
        d = in.u != 0 ? lambda / in.u : 0.0f;
    }
    r.d = d;

    double U = 0;
    if (d < B) {
        const double l = d != 0 ? kPi * B / d + 1 : 0;
        if (l < 0) {
            r.problem = "The slab values give no U-value: with these inputs the formula would take the "
                        "logarithm of a negative number. Check the conductivity and the resistances.";
            return r;
        }
        const double L = l != 0 ? std::log(l) : 0;
        const double s = kPi * B + d;
        U = s != 0 ? 2 * lambda / s * L : 0;
    } else {
        const double s = 0.457 * B + d;
        U = s != 0 ? lambda / s : 0;
    }
    if (!std::isfinite(U) || !std::isfinite(r.B) || !std::isfinite(r.d)) {
        r.problem = "The slab values give no U-value: a value lies beyond the number range.";
        return r;
    }
    r.U = U;
    return r;
}

SlabTexts slabTexts(const SlabResult &r, const NumberFormat &format) {
    SlabTexts t;
    t.B = std::isfinite(r.B) ? Format(r.B, "0.00", format) : "-";
    t.d = std::isfinite(r.d) ? Format(r.d, "0.00", format) : "-";
    t.u = r.uOfS && std::isfinite(*r.uOfS) ? Format(*r.uOfS, "0.00", format) : "-";
    t.U = r.hasResult() ? Format(r.U, "0.00000", format) : "-";
    return t;
}

} // namespace qel
