/*
 * Builds Swedish texts that set old U-values and leakage against new ones, and give solar areas,
 * costs in kkr and the choices of place and prerequisite. MeasureEffectText picks the rule by
 * measure type, with old values from MeasurePreviewInputs and new ones from the measure's Data.
 * The cost texts get their figures from the unit functions of the cost code, which may rewrite
 * ÅtgärdadArea, hence the non-const measure.
 */
#include "analysis/measure_preview.h"

#include "common/format_pattern.h"

#include <string>

namespace qel {

namespace {

std::string F(double x, const NumberFormat &f) {
    return Format(x, "0.00", f);
}

std::string uText(double u0, double u1, const NumberFormat &f) {
    return "Gammalt uvärde är " + F(u0, f) + " [W/m²·°C] Nytt uvärde blir " + F(u1, f) + " [W/m²·°C]";
}

// A layer in series with the old element; an old U-value of 0 lets nothing through either way.
double inSeries(double resistance, double u0) {
    if (u0 == 0)
        return 0;
    // Resistances add up: an old U-value of 0.5 with an added resistance of 2 gives 1 / (2 + 2) =
    // 0.25.
    return 1 / (resistance + 1 / u0);
}

std::optional<std::string> envelopeText(const TotalAnalysÅtgärdClass &m, double u0, double tiny,
                                        const NumberFormat &f) {
    double v = TotalAnalysÅtgärdClass::NumValueH(m.DataOr0(1));
    // An entry of 0 is replaced by tiny because subtypes 2 and 5 divide by it, through 1 / v and 1
    // / R.
    if (v == 0)
        v = tiny;
    switch (m.UnderTyp) {
    case 1:
        return uText(u0, v * u0, f);
    case 2:
        return uText(u0, inSeries(1 / v, u0), f);
    case 3:
        return uText(u0, v, f);
    case 4:
        return uText(u0, u0 * (1 - v / 100), f);
    case 5: {
        // v is in mm, hence the 1000. 100 mm gives R = 2.70 and a U-value of 0.370 for the layer
        // alone; an old element of 0.5 then becomes 0.21.
        const double R = v / 0.037 / 1000; // mineral wool, 0.037 W/m·°C
        return "Gammalt uvärde är " + F(u0, f) + " [W/m²·°C] Nytt(addera " + Format(1 / R, "0.000", f) +
               " blir " + F(inSeries(R, u0), f) + " [W/m²·°C]";
    }
    default:
        return std::string();
    }
}

std::optional<std::string> sealingText(const TotalAnalysÅtgärdClass &m, const MeasurePreviewInputs &in,
                                       const NumberFormat &f) {
    double v = TotalAnalysÅtgärdClass::NumValueH(m.DataOr0(1));
    double w = TotalAnalysÅtgärdClass::NumValueH(m.DataOr0(2));
    if (v == 0)
        v = 1e-20;
    if (w == 0)
        w = 1e-20;
    const double L1 = in.leaking, L2 = in.leaking2;
    double N1 = 0, N2 = 0;
    switch (m.UnderTyp) {
    case 1:
        N1 = v * L1;
        N2 = v * L2;
        break;
    // v is taken off both leakages as air changes per hour, whereas subtype 4 lowers them by v per
    // cent: 0.5 with v = 20 becomes 0.4.
    case 2:
        N1 = L1 - v;
        N2 = L2 - v;
        break;
    case 3:
        N1 = v;
        N2 = w;
        break;
    case 4:
        N1 = L1 * (1 - v / 100);
        N2 = L2 * (1 - v / 100);
        break;
    default:
        return std::nullopt;
    }
    return "Gammalt läckage är " + F(L1, f) + " [oms/tim] Nytt läckage blir " + F(N1, f) + " [oms/tim] \n" +
           "Gammalt läckage är vid stor tempdiff " + F(L2, f) + " [oms/tim] Nytt läckage blir här blir " +
           F(N2, f) + " [oms/tim] ";
}

} // namespace

std::optional<std::string> MeasureEffectText(TotalAnalysÅtgärdClass &m, const MeasurePreviewInputs &in,
                                             const NumberFormat &format) {
    switch (m.typ) {
    case 2:
        return envelopeText(m, in.wallU, 1e-05, format);
    case 4:
        return envelopeText(m, in.roofU, 1e-20, format);
    case 5:
        return envelopeText(m, in.slabU, 1e-20, format);
    case 3: {
        if (m.UnderTyp != 1)
            return std::string();
        double v = TotalAnalysÅtgärdClass::NumValueH(m.DataOr0(2));
        if (v == 0)
            v = 1e-20;
        return uText(in.windowU, v, format);
    }
    case 16:
        return sealingText(m, in, format);
    case 13:
    case 14:
        // The area is itself the input, so nothing is calculated and the text is a single space.
        if (m.UnderTyp == 1)
            return std::string(" ");
        if (m.UnderTyp == 2) {
            // Must run before the area is read. It caps the area at the free roof, so the text can
            // show less than the percentage asks for.
            SetÅtgärdadArea(m, in.areas);
            return "Ytan blir för denna byggnad " + Format(m.ÅtgärdadArea, "0", format) + " m²";
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::array<std::string, 4> DoorEffectTexts(const TotalAnalysÅtgärdClass &m, const MeasurePreviewInputs &in,
                                           const NumberFormat &format) {
    std::array<std::string, 4> out;
    const double u = TotalAnalysÅtgärdClass::NumValueH(m.DataOr0(1));
    for (std::size_t k = 0; k < 4; ++k) {
        // The treated share s gets u and the rest keeps the old value: facade share 1, Andel 0.5,
        // u = 1 and old 2 give 1.5. fasad counts facades from 1, doorU from 0.
        const double s = static_cast<double>(m.fasad[k + 1]) * m.Andel;
        const float U = static_cast<float>(s * u + (1 - s) * in.doorU[k]);
        out[k] = "Uvärde=" + F(U, format);
    }
    return out;
}

namespace {
using UnitFigure = float (*)(TotalAnalysÅtgärdClass &, int, const MeasureAreas &);

// The cost of unit sort k in thousands, with the area it is for; nothing up to sort last, which have no
// area.
std::string costPreview(TotalAnalysÅtgärdClass &m, const MeasureAreas &a, int k, int last, UnitFigure cost,
                        UnitFigure area, const char *unit, const NumberFormat &format) {
    if (k <= last)
        return {};
    // cost and area must belong to the same list of units, as both are called with the same k.
    const float total = cost(m, k, a);
    const float A = area(m, k, a);
    return "= " + Format(total / 1000, "0.0", format) + " " + unit + " (" + Format(A, "0", format) + "m²)";
}
} // namespace

std::string InvestmentPreview(TotalAnalysÅtgärdClass &m, const MeasureAreas &a, const NumberFormat &format) {
    return costPreview(m, a, m.KostnadSort, 2, NormKostnadI, NormAreaI, "kkr", format);
}

std::string RunningCostPreview(TotalAnalysÅtgärdClass &m, const MeasureAreas &a, const NumberFormat &format) {
    return costPreview(m, a, m.DriftKostnadSort, 4, NormDriftKostnadI, NormDriftAreaI, "kkr/år", format);
}

std::string GroupCostPreview(TotalAnalysÅtgärdClass &m, int kind, double value, const MeasureAreas &a,
                             const NumberFormat &format) {
    if (kind <= 2)
        return KostnadsLabelI(kind);
    // value takes the place of the measure's own kostnad: 50 kr per m² on 1000 m² of floor (kind
    // 3) gives 50 kkr.
    const double f = NormKostnadsFaktorI(m, kind, a);
    const float A = NormAreaI(m, kind, a);
    return "Ställkostnaden för gruppen blir " + Format(f * value / 1000, "0.0", format) +
           " kkr (area=" + Format(A, "0", format) + "m²)";
}

std::vector<std::string> FixedPlaceTexts(int n) {
    std::vector<std::string> out{"Ingen fix placering", "Först", "Sist"};
    // With n = 4 the list has 7 entries: places from the start at 3 and 4, from the end at 5 and
    // 6. Below n = 3 only the three fixed entries remain.
    for (int k = 2; k <= n - 1; ++k)
        out.push_back("Plats " + std::to_string(k) + " från början");
    for (int k = 2; k <= n - 1; ++k)
        out.push_back("Plats " + std::to_string(k) + " från slutet");
    return out;
}

std::vector<std::string> PrerequisiteTexts(const TotalAnalysClass &a) {
    std::vector<std::string> out{"Kan alltid utföras"};
    for (int j = 1; j <= a.AntalÅtgärder; ++j) {
        const std::size_t i = static_cast<std::size_t>(j);
        const TotalAnalysÅtgärdClass *slot = i < a.Åtgärd.size() ? a.Åtgärd[i].get() : nullptr;
        // Entry j belongs to measure j, as entry 0 is the choice without a prerequisite. An empty
        // slot still gets its line, with no name, so the numbering holds.
        out.push_back("Åtgärd nr " + std::to_string(j) + " är genomförd. (" + (slot ? slot->Namn : "") + ")");
    }
    return out;
}

} // namespace qel
