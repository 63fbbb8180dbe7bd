/*
 * Carries the envelope from the project model into working copies and text boxes and, on OK, back
 * again. openBuildingDialog fills both and clears the session's change flags; the rules in between
 * derive one box from others, reading texts through NumValue and writing them in the services'
 * number format; acceptBuildingDialog checks, writes the model and hands it to the host.
 * BuildingDialogSession ties these steps together, and its InputChanged decides whether OK commits
 * or merely closes. The key figures, the leakage curve and the house sketch depend on their
 * arguments alone.
 */
#include "construction/building_dialog.h"

#include "common/number_format.h"
#include "common/services.h"
#include "construction/envelope_summary.h"
#include "construction/number_texts.h"
#include "platform/vb.h"

#include <cmath>
#include <limits>

namespace qel {

namespace {

// Boxes are read in double precision and narrowed here, because the model stores single precision.
float num(const std::string &text, const Services &services) {
    return vb::toSingle(NumValue(text, services));
}

std::string text(float v, const Services &services) {
    return singleText(v, services.numberFormat());
}

std::string text(double v, const Services &services) {
    return vb::CStr(v, services.numberFormat().decimalSign);
}

} // namespace

void recordChangedPart(std::string &ChangedParts, EnvelopeSurface part) {
    struct Words {
        const char *first, *more;
    };
    // The order must match EnvelopeSurface, whose value is the index. The first part gets its full
    // word and later ones the short form: facade, then roof gives "Fasader - Tak". A part recorded
    // twice appears twice.
    static constexpr Words words[] = {{"Fasader", " - Fasad"},
                                      {"Tak", " - Tak"},
                                      {"Botteplatta", " - Bp"},
                                      {"Fönster", " - Fönst"},
                                      {"Portar", " - Port"}};
    const Words &w = words[static_cast<int>(part)];
    ChangedParts = ChangedParts.empty() ? std::string(w.first) : ChangedParts + w.more;
}

// ---- Opening -------------------------------------------------------------------------------------

namespace {

// The envelope values the dialog edits and writes back; the window shading and the internal shade go
// their own ways.
void copyDialogValues(const EnvelopeWorkingCopies &from, EnvelopeWorkingCopies &to) {
    // Serves both directions, model to working copies at opening and back at the commit. An
    // envelope value left out here would neither reach the dialog nor be saved by it.
    to.SlabExpertValue = from.SlabExpertValue;
    to.ShadeOnTemp = from.ShadeOnTemp;
    to.ShadeFaktorDir = from.ShadeFaktorDir;
    to.ShadeFaktorDiff = from.ShadeFaktorDiff;
    to.ShadeDevice = from.ShadeDevice;
    to.SunTableChoice = from.SunTableChoice;
    to.Wallalfa = from.Wallalfa;
    to.Flooralfa = from.Flooralfa;
    to.Roofalfa = from.Roofalfa;
    to.Basealfa = from.Basealfa;
    to.Wallsunheat = from.Wallsunheat;
    to.Roofsunheat = from.Roofsunheat;
    to.Walldeep = from.Walldeep;
    to.Roofdeep = from.Roofdeep;
    for (int i = 0; i <= 3; ++i) {
        for (int k = 0; k <= 3; ++k) {
            to.Wall(i, k) = from.Wall(i, k);
            to.Window(i, k) = from.Window(i, k);
        }
        to.PortArea(i) = from.PortArea(i);
        to.PortUVal(i) = from.PortUVal(i);
        to.PortFlag(i) = from.PortFlag(i);
        to.WallKind(i) = from.WallKind(i);
        to.WindowKind(i) = from.WindowKind(i);
        to.Floor(i) = from.Floor(i);
        to.Base(i) = from.Base(i);
    }
    for (int i = 0; i <= 8; ++i)
        to.Roof(i) = from.Roof(i);
    // The slab has a fifth value beyond the 0..3 that the shared loop covers.
    to.Base(4) = from.Base(4);
    to.NoSimp = from.NoSimp;
    to.BaseArea = from.BaseArea;
    to.WallHeavyness = from.WallHeavyness;
    to.MassModel = from.MassModel;
    to.MassTimeConstant = from.MassTimeConstant;
}

} // namespace

int massOptionFor(std::int16_t MassModel, float Lv_MaxStoreEffekt) {
    if (MassModel == 3)
        return 3;
    // Both limits belong to the medium option: exactly 1.25e6 and exactly 3e5 give 1. The standard
    // values 2000000, 500000 and 100000 give 0, 1 and 2.
    if (Lv_MaxStoreEffekt > 1.25e6f)
        return 0;
    return Lv_MaxStoreEffekt >= 3e5f ? 1 : 2;
}

BuildingDialogFields openBuildingDialog(const BuildingModel &model, const UmClass &UmData,
                                        EnvelopeWorkingCopies &w, BuildingDialogSession &s,
                                        const Services &services) {
    const EnvelopeWorkingCopies &m = model.envelope;
    s.ChangedParts.clear();
    s.InputChanged = 0;
    s.FacadeValuesChanged = s.RoofValuesChanged = s.BaseValuesChanged = s.WindowValuesChanged = 0;
    // The part dialogs work on this copy of the thermal-bridge summary; UmData itself is replaced
    // only at the commit.
    s.LocalCooldbrige = UmClass(&services.texts());
    s.LocalCooldbrige.CopyOf(UmData);

    copyDialogValues(m, w);
    // The sign of the stored shade is dropped, so the working copies hold magnitudes only.
    for (int i = 0; i <= 3; ++i)
        w.WindowShade(i) = static_cast<std::int16_t>(std::abs(m.WindowShade(i)));
    w.InternalShade = m.InternalShade;

    BuildingDialogFields f;
    f.refl = text(model.Kv_MarkReflektion, services);
    f.floor_un = text(m.Floor(2), services);
    f.floor_ov = text(m.Floor(3), services);
    f.fvarde0 = text(w.Floor(0), services);
    f.fvarde3 = f.floor_ov;
    f.leaking = text(model.Qe_Leaking, services);
    f.leakfakt = text(model.Qe_Leaking2, services);
    float angle = model.ByggnadsVinkel;
    // The model may hold the angle as 0..360 while the box shows it around 0: 350 is shown as -10.
    if (angle >= 315)
        angle -= 360;
    f.vink = text(angle, services);
    // A flag stored as -1, Visual Basic's True, becomes 1.
    for (int i = 0; i <= 4; ++i)
        s.Defval[i] = static_cast<std::int16_t>(std::abs(model.Pl_stdkomp(i)));
    f.voltext = text(model.Qe_VOLYM, services);
    // Without a floor area there is no room height to work out and the box stays empty. A volume
    // of 250 over 96 m² is 2.60417 and shows 2.604.
    if (model.Qe_Totalyta != 0)
        f.hpp = text(vb::Int(double(model.Qe_VOLYM) / model.Qe_Totalyta * 1000 + 0.5) / 1000, services);
    f.totyta = text(model.Qe_Totalyta, services);
    f.AreaPerPlane0 = model.AreaEntryMode != 0 ? 1 : 0;
    f.fleffekt = text(model.Lv_MaxStoreEffekt, services);
    f.Tyngd = massOptionFor(m.MassModel, model.Lv_MaxStoreEffekt);
    if (f.Tyngd == 3)
        f.EValIM = vb::CStr(std::int32_t(w.MassTimeConstant));
    s.EnvelopeFormsOpen = 2;
    return f;
}

// ---- Key figures ---------------------------------------------------------------------------------

EnvelopeKeyFigures envelopeKeyFigures(const EnvelopeValues &w) {
    EnvelopeKeyFigures k;
    // In Roof and in each Wall row, element 0 is the area, 1 the heaviness and 2 the U-value;
    // Roof(3) and Roof(6) are the area and U-value of the roof windows. The slab takes no part in
    // these figures.
    float opaque = (w.Roof(0) - w.Roof(3)) * w.Roof(2);
    float windows = w.Roof(6) * w.Roof(3);
    float mass = w.Roof(1) * w.Roof(0);
    float divisor = w.Roof(0) - w.Roof(3);
    for (int i = 0; i <= 3; ++i) {
        // Doors are taken out of the opaque area here and counted with the windows on the next
        // line, so no area enters both sums.
        opaque += (w.Wall(i, 0) - w.Window(i, 0) - w.PortArea(i)) * w.Wall(i, 2);
        windows += w.PortUVal(i) * w.PortArea(i) + w.Window(i, 2) * w.Window(i, 0);
        mass += (w.Wall(i, 0) - w.Window(i, 0)) * w.Wall(i, 1);
        divisor += w.Wall(i, 0) - w.Window(i, 0);
    }
    k.opaqueUA = opaque;
    k.windowDoorUA = windows;
    // No net wall or roof area leaves nothing to weigh: the figure reads 0 rather than a division by 0.
    k.heaviness = divisor != 0 ? mass / divisor : 0.0f;
    return k;
}

std::string uaFigureText(double v, const Services &services) {
    // Written as a negated comparison so that a NaN ends here too, and log10 below gets positive
    // values only.
    if (!(v > 0))
        return "0 W/°C";
    const bool kilo = v >= 1000;
    const double x = kilo ? v / 1000 : v;
    // s is the weight of the third significant digit. For 12345 W, x is 12.345, the exponent 1 - 2
    // gives s = 0.1, and Int(123.45) × 0.1 is 12.3. Int rounds down for negative logarithms as
    // well, which keeps three digits for values below 1.
    const double s = std::pow(10.0, vb::Int(std::log10(x)) - 2);
    return text(vb::Int(x / s) * s, services) + (kilo ? " kW/°C" : " W/°C");
}

std::string heavinessFigureText(float heaviness, const Services &services) {
    return text(vb::Int(double(heaviness) * 1000) / 1000, services);
}

// ---- Inner mass and orientation ------------------------------------------------------------------

void chooseMassOption(int i, BuildingDialogFields &f, EnvelopeWorkingCopies &w, BuildingDialogSession &s,
                      const Services &services) {
    f.Tyngd = i;
    if (i >= 0 && i <= 2) {
        const float value[] = {kHeavyMass, kMediumMass, kLightMass};
        f.fleffekt = text(value[i], services);
        s.StandardMassValue = value[i];
        w.MassModel = static_cast<std::int16_t>(i);
        return;
    }
    w.MassModel = 3;
    // An own time constant already entered is kept. Otherwise it starts from the last standard
    // mass, practically rounded up: 500000 / 36000 is 13.89, plus 0.99 is 14.88, cut to 14 hours.
    const double hours = w.MassTimeConstant != 0 ? w.MassTimeConstant
                                                 : vb::Int(double(s.StandardMassValue) / kMassPerHour + 0.99);
    f.EValIM = text(hours, services);
    // The text just written goes through the same rule as a typed entry, so MassTimeConstant and
    // the box agree.
    takeOwnTimeConstant(f.EValIM, w, services);
}

bool takeOwnTimeConstant(const std::string &EValIM, EnvelopeWorkingCopies &w, const Services &services) {
    const double h = vb::roundHalfEven(NumValue(EValIM, services));
    // The range is tested before the cast, since converting a double that does not fit the integer
    // type is undefined.
    if (h < std::numeric_limits<std::int16_t>::min() || h > std::numeric_limits<std::int16_t>::max())
        return false;
    w.MassTimeConstant = static_cast<std::int16_t>(h);
    return true;
}

float storedMassValue(const EnvelopeWorkingCopies &w, const std::string &fleffekt, const Services &services) {
    if (w.MassModel == 3)
        return std::max(1.0f, float(std::int32_t(w.MassTimeConstant) * 36000));
    return std::max(1.0f, num(fleffekt, services));
}

AngleRuleOutcome angleRule(const std::string &vink, std::int16_t &AngleWarningShown,
                           const Services &services) {
    const double v = NumValue(vink, services);
    // fmod keeps the sign of its first argument, so a may still be negative: -400 gives -40, and
    // the next step makes it 320, which is written as -40 again. An entry of 0 passes through 360
    // and comes back as 0.
    double a = std::fmod(v + 360, 360.0);
    if (a <= 0)
        a += 360; // 0 ≤ a ≤ 360, an angle of exactly 0 giving 360
    AngleRuleOutcome out;
    // An angle of more whole turns than a 16-bit count holds is refused like one outside ±45°.
    const bool turnsCounted = std::abs(v) < 32767.0 * 360;
    if (turnsCounted && (a >= 315 || a <= 45)) {
        if (a >= 315)
            a -= 360;
        out.text = text(a, services);
        AngleWarningShown = 0;
    } else if (AngleWarningShown == 1) {
        // The flag stays raised here; within this rule only an accepted angle lowers it, so
        // further bad angles are reset without a message.
        out.text = "0";
    } else {
        out.text = vink;
        out.showMessage = true;
        AngleWarningShown = 1;
    }
    return out;
}

// ---- Air leakage ---------------------------------------------------------------------------------

double leakageFactorForCurve(double L0, double L20) {
    const double base = std::abs(L0) > 0.0001 ? L0 : 0.0001;
    // Solves the curve's formula for f at 20 K. With L0 = 0.1 and L20 = 0.2 the factor is (2 - 1)
    // / 4.472 × 100 = 22.36.
    return (L20 / base - 1) / std::sqrt(20.0) * 100;
}

float storedLeakageFactor(float L0, float L20) {
    if (std::abs(L0) <= 0.01f)
        return 0;
    // Widening L20 makes the whole quotient double precision; only the result is narrowed.
    return static_cast<float>((double(L20) / L0 - 1) / std::sqrt(20.0) * 100);
}

std::optional<std::string> leakagePerAreaText(const std::string &field, const std::string &voltext,
                                              const std::string &totyta, const Services &services) {
    const double A = NumValue(totyta, services);
    if (!(A > 0))
        return std::nullopt;
    // Air changes per hour times volume is m³/h, and 3.6 m³/h is 1 l/s. With 0.5 per hour, 250 m³
    // and 100 m² the result is 0.347, shown as 0.35.
    const double q = NumValue(field, services) * NumValue(voltext, services) / A / 3.6;
    return "(= " + formatValue(q, "0.00", services.numberFormat()) + " l/s,m²)";
}

LeakageCurve leakageCurve(double L0, double L20) {
    LeakageCurve c;
    const double f = leakageFactorForCurve(L0, L20);
    double Ymax = 0, Ymin = 99999;
    for (int i = 0; i <= 50; ++i) {
        const double T = -25 + i;
        // The root takes the temperature difference without its sign, so 25 °C counts like 15 °C.
        // With L0 = 0.1 and L20 = 0.2, the point i = 25 (0 °C) gives 0.2 and i = 45 (20 °C) gives
        // 0.1.
        c.L[i] = std::abs(L0 * (1 + f * std::sqrt(std::abs(T - 20)) / 100));
        Ymax = std::max(Ymax, c.L[i]);
        Ymin = std::min(Ymin, c.L[i]);
    }
    // A flat curve would leave the axis without height, so it is spread by a tenth each way: a
    // constant 0.5 gets the range 0.45 to 0.55 before rounding.
    if (std::abs(Ymax - Ymin) < 1e-6) {
        Ymax *= 1.1;
        Ymin *= 0.9;
    }
    c.Ymax = RoundToNiceValue(Ymax, "MAX");
    c.Ymin = RoundToNiceValue(Ymin, "MIN");
    if (c.Ymin < 0.1)
        c.Ymin = 0;
    // The negated comparison makes a NaN range count as empty too.
    c.empty = !(0.05 * (c.Ymax - c.Ymin) > 0);
    return c;
}

// ---- Floor area, volume and storeys -----------------------------------------------------------------

double roomHeightOf(double V, double A) {
    // A must not be 0; floorAreaRule replaces a zero area before it calls this.
    return vb::Int(1000 * V / A + 0.5) / 1000;
}

void floorAreaRule(BuildingDialogFields &f, std::int16_t Bl_VolChange, const Services &services) {
    // This has to come first, because the area read below may become the divisor of the room
    // height.
    if (NumValue(f.totyta, services) == 0)
        f.totyta = "1";
    const double A = NumValue(f.totyta, services);
    if (Bl_VolChange != -1)
        f.voltext = text(vb::Int(NumValue(f.hpp, services) * A), services);
    else
        f.hpp = text(roomHeightOf(NumValue(f.voltext, services), A), services);
}

void areaFromStoreys(BuildingDialogFields &f, const EnvelopeWorkingCopies &w, const Services &services) {
    // Only the area box is written; volume or room height follow when floorAreaRule is run
    // afterwards.
    if (f.AreaPerPlane0 == 1)
        f.totyta = text(NumValue(f.floor_ov, services) * double(w.Floor(0)), services);
}

// Unlike envelopeKeyFigures, this puts walls, roof, doors and windows into the single sum opaqueUA
// and leaves windowDoorUA at 0. The roof counts with its gross area.
std::optional<EnvelopeKeyFigures> updateEnvelopeUA(const EnvelopeValues &w) {
    EnvelopeKeyFigures k;
    float UA = w.Roof(2) * w.Roof(0);
    float M = w.Roof(1) * w.Roof(0);
    float divisor = w.Roof(0);
    for (int d = 0; d <= 3; ++d) {
        UA += (w.Wall(d, 0) - w.Window(d, 0) - w.PortArea(d)) * w.Wall(d, 2);
        M += (w.Wall(d, 0) - w.Window(d, 0)) * w.Wall(d, 1);
        UA += w.PortUVal(d) * w.PortArea(d);
        UA += w.Window(d, 2) * w.Window(d, 0);
        divisor += w.Wall(d, 0) - w.Window(d, 0);
    }
    if (divisor == 0)
        return std::nullopt;
    k.opaqueUA = UA;
    k.heaviness = M / divisor;
    return k;
}

// ---- House sketch --------------------------------------------------------------------------------

HouseSketch houseSketch(const std::string &floor_ov, const std::string &floor_un, const Services &services) {
    HouseSketch h;
    const double a0 = NumValue(floor_ov, services), u0 = NumValue(floor_un, services);
    // The upper limit is applied before the conversion to int, so a huge entry cannot overflow it.
    // A cut count is not written back to the box, whereas a count raised to its minimum is.
    int a = a0 > 25 ? 25 : static_cast<int>(vb::roundHalfEven(a0));
    int u = u0 > 5 ? 5 : static_cast<int>(vb::roundHalfEven(u0));
    if (a < 1) {
        a = 1;
        h.floor_ov = "1";
    }
    if (u < 0) {
        u = 0;
        h.floor_un = "0";
    }
    h.above = a;
    h.below = u;
    h.lineWidth = a + u < 11 ? 2 : 1;
    h.bottom = u == 0 ? 210 : 100;
    // Storeys are 200 units high until the house would pass 750. Three above and one below start
    // at 100 and would reach 900, so the top stays at 750 and each storey gets 650 / 4 = 162.5.
    h.top = std::min(750.0, h.bottom + 200.0 * (a + u));
    h.storey = (h.top - h.bottom) / (a + u);
    return h;
}

// ---- Acceptance ----------------------------------------------------------------------------------

void copyWorkingCopiesBack(const EnvelopeWorkingCopies &w, EnvelopeWorkingCopies &m) {
    copyDialogValues(w, m);
    // The shade is copied back as the working copies hold it. InternalShade is left out because
    // acceptBuildingDialog writes it itself, also when nothing changed.
    for (int i = 0; i <= 3; ++i)
        m.WindowShade(i) = w.WindowShade(i);
}

BuildingOkOutcome acceptBuildingDialog(BuildingModel &model, UmClass &UmData, const BuildingDialogFields &f,
                                       const EnvelopeWorkingCopies &w, BuildingDialogSession &s,
                                       Prompt &prompt, BuildingDialogHost &host, const Services &services) {
    BuildingOkOutcome out;
    const bool changed = s.InputChanged != 0;

    // ---- Checks, before anything is written.
    bool plausible = w.Roof(0) - w.Roof(3) >= 0;
    for (int i = 0; i <= 3; ++i)
        plausible = plausible && w.Wall(i, 0) - w.Window(i, 0) - w.PortArea(i) >= 0;
    // This is only a warning: openings larger than their wall or roof are reported, and the
    // acceptance goes on.
    if (!plausible)
        prompt.messageBox(services.text(7542));

    float envelopeArea = w.Roof(0);
    for (int i = 0; i <= 3; ++i)
        envelopeArea += w.Wall(i, 0);
    if (envelopeArea < 0.1f) {
        prompt.messageBox(services.text(408) + text(envelopeArea, services) + "m²\n" + services.text(409),
                          MsgButtons::OK, MsgIcon::Information);
        out.stop = BuildingOkStop::SmallEnvelope;
        return out;
    }
    const float r = num(f.refl, services);
    const float floorArea = num(f.totyta, services);
    std::string leakfakt = f.leakfakt;
    if (changed) {
        if (r < 0) {
            prompt.messageBox(services.text(411) + "\n" + services.text(412), MsgButtons::OK,
                              MsgIcon::Information);
            out.stop = BuildingOkStop::NegativeReflection;
            return out;
        }
        if (floorArea == 0) {
            prompt.messageBox(services.text(413), MsgButtons::OK, MsgIcon::None, services.text(414));
            out.stop = BuildingOkStop::ZeroFloorArea;
            return out;
        }
        // Answering No uses the leakage at 0 K for 20 K as well. With 0.5 and 0.3 both are stored
        // as 0.5, and the stored factor becomes 0. The boxes are const here, hence the local text.
        if (NumValue(f.leaking, services) > NumValue(f.leakfakt, services) &&
            prompt.messageBox(services.text(388) + "\r\n" + services.text(7543), MsgButtons::YesNo,
                              MsgIcon::None, services.text(7544)) == MsgResult::No)
            leakfakt = f.leaking;
    }

    // ---- Every check passed: write.
    model.AreaEntryMode = f.AreaPerPlane0;
    model.envelope.InternalShade = w.InternalShade;
    s.Bygg_konActive = 0;
    EnvelopeKeyFigures k = envelopeKeyFigures(w);
    s.UAByDirection6 = k.opaqueUA;
    s.UAByDirection8 = k.windowDoorUA;
    // When the opaque sum is practically zero, the total column's mean U-value takes its place,
    // and if that is also below 0.1, Base(2) × Base(0) is added. The summary is filled on probe, a
    // copy, instead of the session's LocalCooldbrige.
    if (s.UAByDirection6 < 0.1f) {
        UmClass probe;
        probe.CopyOf(s.LocalCooldbrige);
        s.EnvelopeUm = static_cast<float>(fillEnvelopeSummary(w, probe).at(EnvelopeSummaryTable::N, 6));
        s.UAByDirection6 = s.EnvelopeUm;
        if (s.UAByDirection6 < 0.1f)
            s.UAByDirection6 += w.Base(2) * w.Base(0);
    }
    if (!changed) {
        // Nothing is calculated on this path, and the stamp is renewed only if the host reports
        // that one of the two values differed.
        if (host.storeKept(model.AreaEntryMode, model.envelope.InternalShade))
            host.stampChange();
        s.DialogAccepted = 1;
        out.kind = BuildingOkOutcome::Kind::ClosedUnchanged;
        return out;
    }

    copyWorkingCopiesBack(w, model.envelope);
    model.Kv_MarkReflektion = r;
    // The storey counts come from the boxes and must be written after the copy back, which has
    // just filled Floor(2) and Floor(3) from the working copies.
    model.envelope.Floor(3) = num(f.floor_ov, services);
    model.envelope.Floor(2) = num(f.floor_un, services);
    model.Qe_Totalyta = floorArea;
    model.ByggnadsVinkel = num(f.vink, services);
    model.Qe_Leaking = num(f.leaking, services);
    model.Qe_Leaking2 = num(leakfakt, services);
    // Worked out from the two leakages just stored, so it has to follow them.
    model.Qe_Leakfakt = storedLeakageFactor(model.Qe_Leaking, model.Qe_Leaking2);
    model.Lv_MaxStoreEffekt = storedMassValue(w, f.fleffekt, services);
    UmData.CopyOf(s.LocalCooldbrige);
    for (int i = 0; i <= 4; ++i)
        model.Pl_stdkomp(i) = s.Defval[i];
    model.Qe_VOLYM = num(f.voltext, services);

    // The runs come last, after the project has received the model and the stamp.
    host.store(model);
    host.stampChange();
    s.DialogAccepted = 1;
    out.kind = BuildingOkOutcome::Kind::Committed;
    out.runName = "Byggnadskonstruktion " + s.ChangedParts;
    host.calculate(out.runName);
    host.calculate(out.runName);
    return out;
}

} // namespace qel
