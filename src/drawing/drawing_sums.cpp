/*
 * Adds up areas, U-values, heaviness and window data for facades, groups and the whole drawing,
 * and writes the result to the project. Between adding and averaging, a weighted field holds the
 * sum of value times area; averaging divides by the summed area, so it must run once, after the
 * last addition, on input that was itself averaged. ClearSums starts a summation, AddGroup adds to
 * it and AverageTotal finishes it. SplitFacades spreads revised wall figures over the four
 * facades, and TransferToProject copies the outcome.
 */
#include "drawing/drawing_sums.h"

#include "common/number_format.h"
#include "drawing/facade_types.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <cmath>

namespace qel::drawing {

namespace {

float rs(double x, int n) {
    return static_cast<float>(RoundSignificant(x, n));
}
float rs4(double x) {
    return rs(x, 4);
}
// Cut to three significant digits (down, so away from zero when negative). The values are Singles summed
// from Singles, so a value within a millionth below the next step is that step reached: binary noise
// (2519.9998 for a volume of 15 x 20 x 8.4 m, 1.1499999 for 1.15) must not take a digit off, nor may the
// double product of the cut (1.15 x 100 is 114.99999999999999).
float rfd3(float x) {
    const double v = x;
    if (v == 0 || !std::isfinite(v))
        return x;
    // From 1 up, k ends as the number of digits before the decimal point: 2519.9998 gives 4, so
    // scale is 0.1 and scaled keeps three digits before the point. Values of 1e25 and more come
    // back uncut.
    int k = -12;
    while (k <= 25 && std::fabs(v) >= std::pow(10.0, k))
        ++k;
    if (k > 25)
        return x;
    const double scale = std::pow(10.0, 3 - k);
    // 251.99998 plus its millionth passes 252 and is floored to 252, giving 2520. 1.239 becomes
    // 123 and then 1.23, while -1.239 becomes -124 and then -1.24.
    const double scaled = v * scale;
    return vb::toSingle(std::floor(scaled + std::fabs(scaled) * 1e-6) / scale);
}

// The window values that are area-weighted, in one list so that sum, average and copy agree.
template <typename W, typename F> void forWindowValues(W &w, F f) {
    // AddFacade names these fields one by one, so a new area-weighted window value has to be
    // entered there as well as here.
    f(w.WindowProp);
    f(w.WindowSolarfactor);
    f(w.WindowUval);
    f(w.WindowShade);
    f(w.WindowIndCur);
    for (auto &v : w.WindowShadeProp)
        f(v);
}

// The order is the one TransferToProject reads: Dir and Diff for column 0, Dir and Diff for column
// 1, then the two ShadeOnTemp values.
constexpr std::array<float, 6> kNoShading{1, 1, 0, 1, 10, 25};

} // namespace

void ClearFacade(WallClass &w) {
    const WallClass::Revision kept = w.Revisions;
    w = WallClass{};
    w.Revisions = kept;
}

// Wall values are weighted by wall area, window values by window area: 10 m² at 0.2 and 30 m² at
// 0.4 make WallArea 40 and WallUval 14, which AverageFacade turns into 0.35. SolarArea is left to
// AddGroup.
void AddFacade(WallClass &sum, const WallClass &w) {
    const float a = w.WallArea;
    sum.WallArea += a;
    sum.WallHeavy += a * w.WallHeavy;
    sum.WallUval += a * w.WallUval;
    const float win = w.WindowArea;
    sum.WindowArea += win;
    sum.WindowProp += win * w.WindowProp;
    sum.WindowSolarfactor += win * w.WindowSolarfactor;
    sum.WindowUval += win * w.WindowUval;
    sum.WindowShade += win * w.WindowShade;
    sum.WindowIndCur += win * w.WindowIndCur;
    for (size_t k = 0; k < sum.WindowShadeProp.size(); ++k)
        sum.WindowShadeProp[k] += win * w.WindowShadeProp[k];
}

void AverageFacade(WallClass &w) {
    if (w.WallArea > 0) {
        w.WallHeavy = rs4(w.WallHeavy / w.WallArea);
        w.WallUval = rs4(w.WallUval / w.WallArea);
    } else {
        w.WallHeavy = 0.02f;
        w.WallUval = 1;
    }
    if (w.WindowArea > 0) {
        const float area = w.WindowArea;
        forWindowValues(w, [area](float &v) { v = rs4(v / area); });
        // The share becomes a percentage only after averaging, 0.85 to 85; a facade without
        // windows gets 100 in the same unit.
        w.WindowProp = rs4(static_cast<double>(w.WindowProp) * 100);
    } else {
        forWindowValues(w, [](float &v) { v = 0; });
        w.WindowProp = 100;
        w.WindowSolarfactor = 1;
        w.WindowUval = 1;
    }
}

void CopyFacadeFrom(WallClass &w, const WallClass &from) {
    const WallClass::Revision kept = w.Revisions;
    w = from;
    w.Revisions = kept;
}

// Divides by the area given, not by w.WallArea, and leaves the window values alone. Below 0.05 the
// sums stay undivided.
void AverageFacadeByWallArea(WallClass &w, float wallArea) {
    if (wallArea < 0.05f)
        return;
    w.WallHeavy /= wallArea;
    w.WallUval /= wallArea;
}

std::vector<std::string> SetBodyHorizontal(const QELArchFile &d, GraphResultClass &sums, int body,
                                           float baseArea, float intervalHeight) {
    std::vector<std::string> messages;
    if (body < 1 || static_cast<size_t>(body) >= d.Cube.size())
        throw vb::SubscriptOutOfRange();
    const CubeClass &b = d.Cube[static_cast<size_t>(body)];
    const auto typeOf = [&d](int ref) {
        if (ref < 1 || ref > QELArchFile::kLastListItem)
            throw vb::SubscriptOutOfRange();
        // An empty slot reads as a fresh facade type.
        return static_cast<size_t>(ref) < d.FasadeDataList.size() ? d.FasadeDataList[static_cast<size_t>(ref)]
                                                                  : FasadeData{};
    };
    const FasadeData base = typeOf(b.FasadDataRef[5]);
    sums.BaseArea = base.FormFactor * baseArea;
    sums.BaseUval = AverageUValue(d, base, baseArea);
    // Read from body 1's base type whichever body is summed. Entry 1 exists, since the check above
    // has let a body number of at least 1 through.
    sums.BaseTemp = typeOf(d.Cube[1].FasadDataRef[5]).Temp;
    sums.FloorArea = baseArea;
    if (b.Height != 0) {
        // The interval gets its share of the storeys: 3 storeys over a height of 9 give 1 for an
        // interval of 3. Intervals that add up to the body's height thus give all its storeys.
        sums.NrFloor = static_cast<float>(b.NrFloor) * intervalHeight / b.Height;
    } else {
        sums.NrFloor = 0;
        messages.push_back("Body " + std::to_string(body) + " has no height: it is counted with no storeys.");
    }
    sums.UserArea = sums.NrFloor * baseArea;
    sums.Volume = baseArea * intervalHeight;
    // The same figures as in InnerMassOfChoice, but a value outside 0 to 2 leaves IndoorHeavy as
    // it was.
    switch (b.heavyness) {
    case 0:
        sums.IndoorHeavy = 2000000;
        break;
    case 1:
        sums.IndoorHeavy = 500000;
        break;
    case 2:
        sums.IndoorHeavy = 100000;
        break;
    default:
        break;
    }
    return messages;
}

void ClearSums(GraphResultClass &g) {
    for (auto &f : g.Fasade)
        ClearFacade(f);
    for (float *v : {&g.CalcArea,  &g.SheildArea, &g.SheildHeavy, &g.SheildUval,   &g.WallArea,
                     &g.WallHeavy, &g.WallUval,   &g.WallUvalF,   &g.WallLeakage1, &g.WallLeakage2,
                     &g.WallUvalW, &g.UserArea,   &g.Volume,      &g.IndoorHeavy,  &g.BaseArea,
                     &g.BaseUval,  &g.BaseTemp,   &g.BaseHeavy,   &g.FloorArea,    &g.NrFloor})
        *v = 0;
    // ZeroRoof clears these values too, so they are saved before it and put back after.
    const auto roofWindowShading = g.RoofWindowOutshadeP; // a new summation keeps these
    ZeroRoof(g);
    g.RoofWindowOutshadeP = roofWindowShading;
    for (auto &shading : g.WindowOutshadeP)
        shading = kNoShading;
}

void CopySumsFrom(GraphResultClass &g, const GraphResultClass &from) {
    // The assignment below overwrites the whole object, so what belongs to g itself is saved first
    // and restored afterwards.
    const auto myNr = g.MyNr;
    const auto name = g.Name;
    const auto ticks = g.RevideratData;
    const auto shading = g.WindowOutshadeP;
    const auto roofShading = g.RoofWindowOutshadeP;
    std::array<WallClass::Revision, 6> revisions;
    for (size_t i = 0; i < 6; ++i)
        revisions[i] = g.Fasade[i].Revisions;
    g = from;
    for (size_t i = 0; i < 6; ++i)
        g.Fasade[i].Revisions = revisions[i];
    g.MyNr = myNr;
    g.Name = name;
    g.RevideratData = ticks;
    g.WindowOutshadeP = shading;
    // Only entries 4 and 5 stay g's own; entries 0 to 3 come from the other object, and they are
    // the ones AverageGroupHorizontal divides by roof area.
    g.RoofWindowOutshadeP[4] = roofShading[4];
    g.RoofWindowOutshadeP[5] = roofShading[5];
}

// r must hold averages, since its values are weighted here. Storeys go by floor area: 100 m² with
// 3 and 300 m² with 1 add up to 600, which a FloorArea of 400 later turns into 1.5. SolarArea is
// added unweighted for facades 1 to 4, by roof area for entry 0 and by base area for entry 5.
void AddGroup(GraphResultClass &total, const GraphResultClass &r) {
    total.Fasade[0].SolarArea += r.RoofArea * r.Fasade[0].SolarArea;
    for (size_t j = 1; j <= 4; ++j) {
        total.Fasade[j].SolarArea += r.Fasade[j].SolarArea;
        AddFacade(total.Fasade[j], r.Fasade[j]);
    }
    total.Fasade[5].SolarArea += r.BaseArea * r.Fasade[5].SolarArea;
    total.WallArea += r.WallArea;
    total.WallHeavy += r.WallArea * r.WallHeavy;
    total.WallLeakage1 += r.WallArea * r.WallLeakage1;
    total.WallLeakage2 += r.WallArea * r.WallLeakage2;
    total.WallUval += r.WallArea * r.WallUval;
    total.WallUvalF += r.WallArea * r.WallUvalF;
    total.WallUvalW += r.WallArea * r.WallUvalW;
    total.UserArea += r.UserArea;
    total.Volume += r.Volume;
    total.IndoorHeavy += r.Volume * r.IndoorHeavy;
    total.FloorArea += r.FloorArea;
    total.NrFloor += r.FloorArea * r.NrFloor;
    total.BaseArea += r.BaseArea;
    total.BaseUval += r.BaseArea * r.BaseUval;
    // A group without shield area adds nothing, which avoids a division by zero.
    if (r.SheildArea > 0.05f) {
        total.SheildHeavy += r.RoofArea * r.RoofHeavy / r.SheildArea;
        total.SheildUval += r.RoofArea * r.RoofUVal / r.SheildArea;
    }
}

void ZeroBase(GraphResultClass &g) {
    g.BaseArea = g.BaseUval = g.BaseTemp = g.BaseHeavy = 0;
}

void ZeroRoof(GraphResultClass &g) {
    for (float *v : {&g.RoofArea, &g.RoofHeavy, &g.RoofUVal, &g.RoofSolarArea, &g.RoofSolarShade,
                     &g.RoofWindowArea, &g.RoofWindowProp, &g.RoofWindowSolarfactor, &g.RoofWindowUval,
                     &g.RoofWindowShade, &g.RoofWindowIndCur})
        *v = 0;
    g.RoofWindowOutshadeP = {};
}

bool SumsExist(const GraphResultClass &g) {
    return g.WallArea >= 0.05f && g.RoofArea >= 0.05f && g.Volume >= 0.05f && g.BaseArea >= 0.05f;
}

// The tests form a chain: without floor area nothing is divided, and without roof area only
// NrFloor is. Nothing is rounded here, unlike in AverageTotal.
void AverageGroupHorizontal(GraphResultClass &g) {
    if (g.FloorArea < 0.05f)
        return;
    g.NrFloor /= g.FloorArea;
    if (g.RoofArea < 0.05f)
        return;
    const float roof = g.RoofArea;
    for (float *v : {&g.Fasade[0].SolarArea, &g.RoofHeavy, &g.RoofUVal, &g.RoofSolarArea, &g.RoofSolarShade,
                     &g.RoofWindowArea, &g.RoofWindowProp, &g.RoofWindowSolarfactor, &g.RoofWindowUval,
                     &g.RoofWindowIndCur, &g.RoofWindowOutshadeP[0], &g.RoofWindowOutshadeP[1],
                     &g.RoofWindowOutshadeP[2], &g.RoofWindowOutshadeP[3], &g.RoofWindowShade})
        *v /= roof;
    if (g.BaseArea < 0.05f)
        return;
    g.Fasade[5].SolarArea /= g.BaseArea;
    g.BaseUval /= g.BaseArea;
    if (g.Volume < 0.05f)
        return;
    g.IndoorHeavy /= g.Volume;
}

std::vector<std::string> AverageTotal(GraphResultClass &g) {
    std::vector<std::string> messages;
    if (g.WallArea < 0.05f) {
        messages.emplace_back("The drawing has no wall area: its sums are not averaged.");
        return messages;
    }
    for (size_t d = 1; d <= 4; ++d) {
        // WindowShadeProp holds products with the window area until AverageFacade has divided it,
        // so the copy has to come second.
        AverageFacade(g.Fasade[d]);
        for (size_t k = 0; k < 6; ++k)
            g.WindowOutshadeP[d][k] = rs4(g.Fasade[d].WindowShadeProp[k]);
    }
    for (float *v : {&g.WallLeakage1, &g.WallLeakage2, &g.WallHeavy, &g.WallUval, &g.WallUvalF, &g.WallUvalW})
        *v = rs4(*v / g.WallArea);

    // The roof values are divided by the roof without its windows, 80 for a roof of 100 with 20 of
    // windows. The difference is taken before RoofWindowArea is rounded below.
    const float opaqueRoof = g.RoofArea - g.RoofWindowArea;
    for (float *v : {&g.RoofHeavy, &g.RoofUVal, &g.RoofSolarArea, &g.RoofSolarShade})
        *v = opaqueRoof > 0 ? rs4(*v / opaqueRoof) : 0.0f;
    if (!(opaqueRoof > 0))
        messages.emplace_back(
            "The drawing has no roof area outside the roof windows: the roof values are 0.");
    g.RoofWindowArea = rs4(g.RoofWindowArea);
    if (g.RoofWindowArea > 0) {
        const float area = g.RoofWindowArea;
        g.RoofWindowProp = rs4(g.RoofWindowProp / area * 100);
        for (float *v :
             {&g.RoofWindowSolarfactor, &g.RoofWindowUval, &g.RoofWindowShade, &g.RoofWindowIndCur})
            *v = rs4(*v / area);
        for (float &v : g.WindowOutshadeP[0])
            v = rs4(v / area);
    } else {
        g.RoofWindowProp = g.RoofWindowSolarfactor = g.RoofWindowUval = 1;
        g.RoofWindowShade = g.RoofWindowIndCur = 0;
        g.WindowOutshadeP[0] = kNoShading;
    }

    for (float *v : {&g.BaseUval, &g.BaseTemp, &g.BaseHeavy})
        *v = g.BaseArea > 0 ? rs4(*v / g.BaseArea) : 0.0f;
    if (!(g.BaseArea > 0))
        messages.emplace_back("The drawing has no base area: the base values are 0.");

    if (g.RoofArea < 0.05f) {
        g.SheildArea = g.WallArea;
        g.SheildHeavy = g.WallHeavy;
        g.SheildUval = g.WallUval;
        return messages;
    }
    // These steps need the wall and roof values already averaged. For the U-value, 300 m² of wall
    // at 0.4 and 100 m² of roof at 0.2 give 0.3 + 0.05 = 0.35.
    g.SheildArea = rs4(g.RoofArea + g.WallArea);
    g.SheildHeavy = rs4(g.WallArea * g.WallHeavy / g.SheildArea);
    g.SheildHeavy = rs4(g.RoofHeavy * g.RoofArea / g.SheildArea + g.SheildHeavy);
    g.SheildUval = rs4(g.WallArea * g.WallUval / g.SheildArea);
    g.SheildUval = rs4(g.RoofUVal * g.RoofArea / g.SheildArea + g.SheildUval);
    return messages;
}

// Directions 1 to 4 map one to one onto facades 4, 2, 1 and 3; any other number is returned
// unchanged.
int FacadeItemOfEditorDirection(int direction) {
    switch (direction) {
    case 1:
        return 4;
    case 2:
        return 2;
    case 3:
        return 1;
    case 4:
        return 3;
    default:
        return direction;
    }
}

// The window areas and U-values of g's facades must be set and averaged beforehand, as they are
// taken out of the revised wall totals.
void SplitFacades(GraphResultClass &g, float xa, float ya, const GraphResultClass &rev) {
    const float revWallArea = rev.WallArea;
    const float revWallHeavy = rev.WallHeavy;
    const float revWallUval = rev.WallUval;
    for (int n = 1; n <= 4; ++n) {
        WallClass &f = g.Fasade[static_cast<size_t>(FacadeItemOfEditorDirection(n))];
        // Odd directions get half of xa each and even ones half of ya: 400 m² with shares 0.6 and
        // 0.4 gives twice 120 and twice 80.
        const float share = n % 2 == 1 ? xa : ya;
        f.WallArea = rfd3(share * revWallArea / 2);
        f.WallHeavy = rfd3(revWallHeavy);
    }
    float windowArea = 0, windowUA = 0;
    for (size_t k = 1; k <= 4; ++k) {
        windowArea += g.Fasade[k].WindowArea;
        windowUA += g.Fasade[k].WindowUval * g.Fasade[k].WindowArea;
    }
    // Takes the windows out of the overall U-value: 400 m² at 0.6 less 50 m² at 2 leaves 140 over
    // 350 m², so 0.4. Equal areas would make that divisor 0.
    const float u = windowArea == revWallArea
                        ? rs(windowUA, 3)
                        : rs((revWallArea * revWallUval - windowUA) / (revWallArea - windowArea), 3);
    float wallSum = 0, windowSum = 0;
    for (int n = 1; n <= 4; ++n) {
        WallClass &f = g.Fasade[static_cast<size_t>(FacadeItemOfEditorDirection(n))];
        f.WallUval = u;
        wallSum += f.WallArea;
        windowSum += f.WindowArea;
    }
    // WallHeavy is treated likewise, with 0.05 for the windows: 0.4 * 400 - 0.05 * 50 = 157.5 over
    // 350 gives 0.45. The four facades still hold one common value here, so reading one of them is
    // enough.
    const float heavy =
        wallSum > windowSum
            ? rs((g.Fasade[static_cast<size_t>(FacadeItemOfEditorDirection(1))].WallHeavy * wallSum -
                  windowSum * 0.05f) /
                     (wallSum - windowSum),
                 3)
            : 0.05f;
    for (int n = 1; n <= 4; ++n)
        g.Fasade[static_cast<size_t>(FacadeItemOfEditorDirection(n))].WallHeavy = heavy;
}

void TransferToProject(const GraphResultClass &g, Project &p) {
    for (int i = 0; i <= 2; ++i)
        p.Bl_Wall(i) = 4;
    // The project counts walls and windows from 0, so row i takes facade i + 1; in the shading
    // arrays below, row 0 belongs to the roof.
    for (int i = 0; i <= 3; ++i) {
        const WallClass &f = g.Fasade[static_cast<size_t>(i + 1)];
        p.Qe_Wall(i, 0) = f.WallArea;
        p.Qe_Wall(i, 1) = f.WallHeavy;
        p.Qe_Wall(i, 2) = f.WallUval;
    }
    for (int i = 0; i <= 3; ++i)
        p.Bl_Window(i) = 4;
    for (int i = 0; i <= 3; ++i) {
        const WallClass &f = g.Fasade[static_cast<size_t>(i + 1)];
        p.Qe_Window(i, 0) = f.WindowArea;
        p.Qe_Window(i, 1) = f.WindowSolarfactor;
        p.Qe_Window(i, 2) = f.WindowUval;
        p.Qe_Window(i, 3) = f.WindowProp;
        p.Qe_Window(i, 4) = f.WindowShade;
        const auto &s = g.WindowOutshadeP[static_cast<size_t>(i + 1)];
        p.Qe_ShadeFaktorDir(i + 1, 0) = s[0];
        p.Qe_ShadeFaktorDiff(i + 1, 0) = s[1];
        p.Qe_ShadeFaktorDir(i + 1, 1) = s[2];
        p.Qe_ShadeFaktorDiff(i + 1, 1) = s[3];
        p.Qe_ShadeOnTemp(i + 1, 0) = s[4];
        p.Qe_ShadeOnTemp(i + 1, 1) = s[5];
        p.Bl_Avskuggning(i) = f.WindowShade >= 0.5f ? 1 : 0;
    }
    for (int i = 0; i <= 3; ++i) {
        p.Qe_PortArea(i) = 0;
        p.Qe_PortUVal(i) = 1;
        p.Qe_PortFlag(i) = 1;
    }
    p.Qe_Roof(0) = rfd3(g.RoofArea);
    p.Qe_Roof(1) = rfd3(g.RoofHeavy);
    p.Qe_Roof(2) = rfd3(g.RoofUVal);
    // Without roof windows only the area is written, and Qe_Roof(4) to Qe_Roof(8) keep what the
    // project held.
    if (g.RoofWindowArea > 0.01f) {
        p.Qe_Roof(3) = g.RoofWindowArea;
        p.Qe_Roof(4) = g.RoofWindowProp;
        p.Qe_Roof(5) = g.RoofWindowSolarfactor;
        p.Qe_Roof(6) = g.RoofWindowUval;
        p.Qe_Roof(7) = 1;
        p.Qe_Roof(8) = g.RoofWindowShade;
    } else {
        p.Qe_Roof(3) = 0;
    }
    const auto &roofShading = g.WindowOutshadeP[0];
    p.Qe_ShadeFaktorDir(0, 0) = roofShading[0];
    p.Qe_ShadeFaktorDiff(0, 0) = roofShading[1];
    p.Qe_ShadeFaktorDir(0, 1) = roofShading[2];
    p.Qe_ShadeFaktorDiff(0, 1) = roofShading[3];
    p.Qe_ShadeOnTemp(0, 0) = roofShading[4];
    p.Qe_ShadeOnTemp(0, 1) = roofShading[5];
    p.Qe_Floor(0) = rfd3(g.FloorArea);
    p.Qe_Floor(3) = rfd3(g.NrFloor);
    p.Qe_Totalyta = rfd3(g.UserArea);
    p.Qe_VOLYM = rfd3(g.Volume);
    p.Qe_Base(0) = rfd3(g.FloorArea);
    p.Qe_Base(2) = rfd3(g.BaseUval);
    p.Qe_Base(3) = rfd3(g.BaseTemp);
    p.Omgivning.ByggnadsVinkel = 0;
    // StoreDrawingSettings writes these leakage fields and Lv_MaxStoreEffekt too, so the later
    // call wins. The factor uses the same formula: 1 and 2 give 100 / 4.472, about 22.4.
    p.Qe_Leaking = g.WallLeakage1;
    p.Qe_Leaking2 = g.WallLeakage2;
    p.Qe_Leakfakt = std::fabs(p.Qe_Leaking) > 0.01f
                        ? static_cast<float>(100 * (p.Qe_Leaking2 / p.Qe_Leaking - 1) / std::sqrt(20.0))
                        : 0.0f;
    p.Lv_InternalShade = 0;
    p.Lv_MaxStoreEffekt = g.IndoorHeavy;
}

} // namespace qel::drawing
