/*
 * Turns a facade type and a drawn area into part areas, and these into area-weighted averages or
 * running sums. The averages, the glazing figures and the roof and base sums start from PartAreas
 * and look up each part's construction through ConstructionOf. Area vectors count from 1 while
 * Parts counts from 0, so slot i belongs to Parts[i - 1] in every loop. Nothing is kept between
 * calls; only AddBaseData and AddRoofData change an object of the caller.
 */
#include "drawing/facade_types.h"

#include "platform/vb.h"

namespace qel::drawing {

namespace {

// SumGlazing and AddRoofData add these up by index, so the order here decides which slot of
// shadingProps and WindowOutshadeP each figure lands in.
std::array<float, 6> shadingPropsOf(const ConstructData &c) {
    return {c.solarParDir1,  c.solarParDiff1, c.solarParDir2,
            c.solarParDiff2, c.solarParTemp1, c.solarParTemp2};
}

// Sum of value(construction) × part area over the parts that pass the filter.
template <typename Filter, typename Value>
float sumOverParts(const QELArchFile &d, const FasadeData &t, const std::vector<float> &areas, Filter use,
                   Value value) {
    float sum = 0;
    for (size_t i = 1; i < areas.size(); ++i) {
        // The lookup runs before the filter, so a reference out of range raises its error even for
        // a part the filter would leave out.
        const ConstructData &c = ConstructionOf(d, t.Parts[i - 1].ConstructRef);
        if (use(c))
            sum += value(c) * areas[i];
    }
    return sum;
}

// The filter limits the sum but not the divisor, so the opaque and glazed averages add up to the
// overall one. With 80 of U 0.2 opaque and 20 of U 1.0 glazed in an area of 100 they are 0.16 and
// 0.20, together 0.36.
float averageU(const QELArchFile &d, const FasadeData &t, float area, bool (*use)(const ConstructData &)) {
    if (!(area > 0))
        return ConstructionOf(d, 1).Uval;
    return sumOverParts(d, t, PartAreas(d, t, area), use, [](const ConstructData &c) { return c.Uval; }) /
           area;
}

} // namespace

const ConstructData &ConstructionOf(const QELArchFile &d, int ref) {
    // Static because a reference is returned; a local default would be gone before the caller read
    // it.
    static const ConstructData kDefault{};
    if (ref < 1 || ref > QELArchFile::kLastListItem)
        throw vb::SubscriptOutOfRange();
    return static_cast<size_t>(ref) < d.Construct.size() ? d.Construct[static_cast<size_t>(ref)] : kDefault;
}

float HeavinessFactor(int heavinessClass) {
    switch (heavinessClass) {
    case 0:
        return 0.05f;
    case 2:
        return 0.0075f;
    default:
        return 0.02f;
    }
}

// Works in two passes, since the rest is known only after the other parts are measured. With form
// factor 1 and a drawn area of 100, a share of 0.25 gives 25, a fixed area gives its 10, and a
// part of type 0 then gets 100 - 35 = 65.
std::vector<float> PartAreas(const QELArchFile &d, const FasadeData &t, float drawnArea) {
    std::vector<float> areas(t.Parts.size() + 1, 0.0f);
    const float total = t.FormFactor * drawnArea;
    float measured = 0;
    for (size_t i = 1; i < areas.size(); ++i) {
        const auto &p = t.Parts[i - 1];
        switch (p.ConstructMeasureType) {
        case 1:
            areas[i] = total * p.ConstructPart;
            break;
        case 2:
            areas[i] = p.ConstructPart;
            break;
        case 3:
            areas[i] = ConstructionOf(d, p.ConstructRef).Area * p.ConstructPart;
            break;
        default:
            // Type 0 waits for the second pass. A measure type outside 0..3 also ends here and
            // keeps the area 0.
            continue;
        }
        measured += areas[i];
    }
    for (size_t i = 1; i < areas.size(); ++i)
        if (t.Parts[i - 1].ConstructMeasureType == 0)
            areas[i] = total - measured;
    return areas;
}

float AverageUValue(const QELArchFile &d, const FasadeData &t, float drawnArea) {
    return averageU(d, t, drawnArea, [](const ConstructData &) { return true; });
}

float AverageUValueOpaque(const QELArchFile &d, const FasadeData &t, float drawnArea) {
    return averageU(d, t, drawnArea, [](const ConstructData &c) { return c.MenuType < 3; });
}

float AverageUValueGlazed(const QELArchFile &d, const FasadeData &t, float drawnArea) {
    return averageU(d, t, drawnArea, [](const ConstructData &c) { return c.MenuType > 2; });
}

float AverageHeaviness(const QELArchFile &d, const FasadeData &t, float drawnArea) {
    if (!(drawnArea > 0))
        return 0.02f;
    return sumOverParts(
               d, t, PartAreas(d, t, drawnArea), [](const ConstructData &) { return true; },
               [](const ConstructData &c) { return HeavinessFactor(c.heavyness); }) /
           drawnArea;
}

float AverageLeakage(const QELArchFile &d, const FasadeData &t, float drawnArea, int kind) {
    // Takes a list number from 1. Constructions store theirs from 0, so the loop below adds 1:
    // LeakageRef 0 reads Leakage[1]. A LeakageRef under -1 ends in the range error.
    const auto leakageOf = [&](int ref) -> const LeakageData & {
        if (ref < 1 || ref > QELArchFile::kLastLeakage)
            throw vb::SubscriptOutOfRange();
        static const LeakageData kDefault{};
        return static_cast<size_t>(ref) < d.Leakage.size() ? d.Leakage[static_cast<size_t>(ref)] : kDefault;
    };
    const auto valueOf = [kind](const LeakageData &l) {
        return kind == 0 ? l.Data1 : kind == 1 ? l.Data2 : 0.0f;
    };
    if (!(drawnArea > 0))
        return valueOf(leakageOf(1));
    const std::vector<float> areas = PartAreas(d, t, drawnArea);
    float wall = 0, sum = 0;
    for (size_t i = 1; i < areas.size(); ++i) {
        const ConstructData &c = ConstructionOf(d, t.Parts[i - 1].ConstructRef);
        if (c.MenuType != 1)
            continue;
        wall += areas[i];
        sum += (c.LeakageRef == -1 ? 0.1f : valueOf(leakageOf(c.LeakageRef + 1))) * areas[i];
    }
    // Divides by the wall parts' own area and not by the drawn area, so windows do not dilute the
    // result. Walls of 60 at 0.1 and 20 at 0.5 give (6 + 10) / 80 = 0.2.
    return wall > 0 ? sum / wall : 0.0f;
}

Glazing SumGlazing(const QELArchFile &d, const FasadeData &t, float drawnArea, bool solarWeighted) {
    Glazing g;
    if (drawnArea == 0)
        return g;
    const std::vector<float> areas = PartAreas(d, t, drawnArea);
    Glazing s{};
    // A new Glazing carries non-zero defaults (0.671, 1 and so on), which would be added to the
    // sums if they were not cleared first. The untouched g keeps those defaults for the returns
    // without glazing.
    s.solarFactor = s.glassPart = s.uValue = 0;
    s.shadingProps = {};
    for (size_t i = 1; i < areas.size(); ++i) {
        const ConstructData &c = ConstructionOf(d, t.Parts[i - 1].ConstructRef);
        // A part without glass adds nothing, its area included, so the averages below cover the
        // glazed parts alone.
        if (c.GlasPart == 0)
            continue;
        const float a = areas[i];
        const float factor = solarWeighted ? c.SolarFactor : 1.0f;
        // Parts of 10 with glass share 0.8 and 30 with 0.6 give an unweighted glass area of 8 + 18
        // = 26 and, after the division by 40, a glassPart of 0.65. Without solar weighting the
        // factor is 1, so solarFactor also averages to 1.
        s.glassArea += factor * c.GlasPart * a;
        s.solarFactor += factor * a;
        s.glassPart += c.GlasPart * a;
        s.shades += static_cast<float>(c.Shades) * a;
        s.curtains += static_cast<float>(c.InternalShades) * a;
        const auto props = shadingPropsOf(c);
        for (size_t k = 0; k < 6; ++k)
            s.shadingProps[k] += props[k] * a;
        s.uValue += c.Uval * a;
        s.area += a;
    }
    if (!(s.area > 0)) {
        g.glassArea = s.glassArea;
        return g;
    }
    for (float *v : {&s.solarFactor, &s.glassPart, &s.shades, &s.curtains, &s.uValue})
        *v /= s.area;
    for (float &v : s.shadingProps)
        v /= s.area;
    return s;
}

// Adds products of value and area, not averages, so several facade types can be added into the
// same sums. BaseArea grows by the drawn area, whatever the form factor makes of the parts.
void AddBaseData(const QELArchFile &d, const FasadeData &t, GraphResultClass &sums, float area) {
    if (!(area > 0))
        return;
    sums.BaseArea += area;
    const std::vector<float> areas = PartAreas(d, t, area);
    float heavy = 0, ua = 0;
    for (size_t i = 1; i < areas.size(); ++i) {
        const ConstructData &c = ConstructionOf(d, t.Parts[i - 1].ConstructRef);
        heavy += HeavinessFactor(c.heavyness) * areas[i];
        ua += c.Uval * areas[i];
    }
    sums.BaseHeavy += heavy;
    sums.BaseUval += ua;
    sums.BaseTemp += t.Temp * area;
}

void AddRoofData(const QELArchFile &d, const FasadeData &t, GraphResultClass &sums, float area) {
    if (!(area > 0))
        return;
    sums.RoofArea += area;
    const std::vector<float> areas = PartAreas(d, t, area);
    for (size_t i = 1; i < areas.size(); ++i) {
        const ConstructData &c = ConstructionOf(d, t.Parts[i - 1].ConstructRef);
        const float a = areas[i];
        // Menu type 3 goes into the window sums; every other type, those above 3 included, counts
        // towards the roof's heaviness and U-value. RoofArea has already taken the whole area,
        // windows included.
        if (c.MenuType == 3) {
            sums.RoofWindowArea += a;
            sums.RoofWindowProp += c.GlasPart * a;
            sums.RoofWindowUval += c.Uval * a;
            sums.RoofWindowSolarfactor += c.SolarFactor * a;
            sums.RoofWindowShade += static_cast<float>(c.Shades) * a;
            sums.RoofWindowIndCur += static_cast<float>(c.InternalShades) * a;
            const auto props = shadingPropsOf(c);
            for (size_t k = 0; k < 6; ++k)
                sums.WindowOutshadeP[0][k] += props[k] * a;
        } else {
            sums.RoofHeavy += HeavinessFactor(c.heavyness) * a;
            sums.RoofUVal += c.Uval * a;
        }
    }
}

} // namespace qel::drawing
