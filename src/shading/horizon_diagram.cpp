/*
 * Paints the horizon picture in layers, where a later pass covers an earlier one: DRAW_ runs the
 * small diagrams and the sky map, then the axes, then the sun paths. The passes on DRW share the
 * scale that skyMap sets, with -180..180 degrees across and elevation upwards; axes and sunPaths
 * neither set it nor clear the canvas. With Manual set, DRW must therefore already hold that
 * scale. SetFactor goes the other way and puts typed boxes back into the horizon.
 */
#include "shading/horizon_diagram.h"

#include "common/format_pattern.h"
#include "platform/vb.h"
#include "shading/sun_path_module.h"
#include "shading/sun_position.h"

#include <array>
#include <cmath>
#include <optional>

namespace qel {

namespace {

constexpr RgbColor kGrey = rgbColor(128, 128, 128);
constexpr RgbColor kDarkGrey = rgbColor(32, 32, 32);

float maxOf(float a, float b) {
    return a >= b ? a : b;
}
float minOf(float a, float b) {
    return a <= b ? a : b;
}

struct CurvePen {
    int width;
    RgbColor color;
    DrawStyle style;
};
// Entry k draws curve k, which comes from h.Decla[k] or from the component's curve k, so the order
// here has to follow both.
constexpr std::array<CurvePen, 9> kCurvePens{{
    {4, kBlack, DrawStyle::Dash},
    {1, kBlack, DrawStyle::Dash},
    {2, kDarkGrey, DrawStyle::Dash},
    {1, kBlack, DrawStyle::Dash},
    {4, kDarkGrey, DrawStyle::Dash},
    {1, kBlack, DrawStyle::Dot},
    {2, kDarkGrey, DrawStyle::Dot},
    {1, kBlack, DrawStyle::Dot},
    {4, kBlack, DrawStyle::Dot},
}};

void smallDiagrams(ShadingFactor &h, HorizonWindow &window, HorizonDiagramSurface &s,
                   const NumberFormat &format) {
    for (int i = 0; i <= 4; ++i) {
        Canvas &direct = s.Result(i);
        Canvas &diffuse = s.Result(i + 5);
        for (Canvas *c : {&direct, &diffuse}) {
            c->cls();
            // Top 110 and bottom -10 make y grow upwards, so a factor times 100 is its height,
            // with a margin of 10 around the 0..100 grid.
            c->scale(-10, 110, 110, -10);
            c->box(-10, 110, 110, -10, true, kWhite);
        }
        window.SetAct(6);
        for (int v = 0; v <= 100; v += 10) {
            const int width = v == 0 || v == 50 || v == 100 ? 2 : 1;
            for (Canvas *c : {&direct, &diffuse}) {
                c->setDrawWidth(width);
                c->line(0, v, 100, v, kGrey);
            }
        }
        for (Canvas *c : {&direct, &diffuse})
            for (int x : {0, 20, 80, 100})
                c->line(x, 0, x, 100, kGrey);
        // Diffuse first, then direct.
        for (int k : {i + 5, i}) {
            const int R = k >= 5 ? 2 : 1;
            Canvas &c = s.Result(k);
            // Column 2 is the left level, column 0 the middle and column 1 the right level. With
            // 0.6, 0.8 and 0.3 the curve runs flat at 60 to x = 20, climbs to 80 at x = 50, falls
            // to 30 at x = 80 and stays there.
            const float C = h.ShadingFactors(R, i, 2);
            const float Y = h.ShadingFactors(R, i, 0);
            const float W = h.ShadingFactors(R, i, 1);
            // Keeps the label off its end of the curve: 0.6 is drawn at height 60 and labelled
            // from 40, while 0.5 or less is labelled from 80.
            s.setSomV(k, C > 0.5f ? 40 : 80, Format(C, "0.00", format));
            s.setVinV(k, W > 0.5f ? 40 : 80, Format(W, "0.00", format));
            const float c100 = vb::toSingle(100.0 * C);
            const float y100 = vb::toSingle(100.0 * Y);
            const float w100 = vb::toSingle(100.0 * W);
            c.line(0, c100, 20, c100, kBlack);
            c.line(20, c100, 50, y100, kBlack);
            c.line(50, y100, 80, w100, kBlack);
            c.line(80, w100, 100, w100, kBlack);
        }
    }
}

void skyMap(ShadingFactor &h, HorizonWindow &window, Canvas &drw, std::int16_t Coarse) {
    window.SetAct(7);
    drw.cls();
    drw.scale(-190, 110, 190, -10);
    drw.box(-190, 110, 190, -10, true, kWhite);
    drw.box(-180, 90, 180, 0, true, kGrey);
    // The coarse map reads one table cell per 10-degree square, the one at its lower corner: 324
    // boxes instead of 32400. It leaves the table unchanged.
    if (Coarse != 0) {
        // Not limited: a damaged cell shows yellow or red.
        for (int a = 0; a <= 350; a += 10)
            for (int e = 0; e <= 80; e += 10)
                drw.box(a - 180, e, a - 170, e + 10, true, GColor(h.SkyViewTable(a, e)));
        return;
    }
    for (int a = 0; a <= 359; ++a) {
        // Runs from 7 to 7.359, so the number stays below the 8 that DRAW_ passes next.
        window.SetAct(vb::toSingle(7 + a / 1000.0));
        for (int e = 0; e <= 89; ++e) {
            // A cell outside 0..1 comes only from a damaged table: it is limited and stored back.
            float &v = h.SkyViewTable(a, e);
            v = minOf(1, maxOf(0, v));
            drw.box(a - 180.5, e, a - 179.5, e + 1, true, GColor(v));
        }
    }
}

void axes(HorizonWindow &window, Canvas &drw) {
    window.SetAct(11);
    // Axes and marks are narrow boxes measured in degrees, so their thickness follows the scale
    // and not the current draw width.
    drw.box(-180, -0.25, 180, 0.25, true, kBlack);
    for (int v = -180; v <= 180; v += 10)
        drw.box(v - 0.25, 0, v + 0.25, -3, true, kBlack);
    for (int v = -180; v <= 180; v += 90) {
        drw.box(v - 0.25, 0, v + 0.25, 90, true, kBlack);
        for (int e = 0; e <= 90; e += 10)
            drw.box(v - 1.5, e - 0.25, v + 1.5, e + 0.25, true, kBlack);
    }
}

// The component's curves, or nothing when it cannot be had or a call fails.
std::optional<std::array<std::array<float, 241>, 9>> componentCurves(ShadingFactor &h,
                                                                     SunPathModule &module) {
    // The instance stays with the horizon, so later drawings reuse it; after a failed creation the
    // next drawing tries again.
    if (!h.HorizonComponent.instance)
        h.HorizonComponent.instance = module.create();
    umbrit1::ISolarHorizont *c = h.HorizonComponent.instance.get();
    if (!c)
        return std::nullopt;
    // The second index is the time in tenths of an hour, 10 for 1.0 to 239 for 23.9; the entries
    // outside that range stay 0.
    std::array<std::array<float, 241>, 9> curves{};
    for (int k = 0; k <= 8; ++k)
        for (int t = 10; t <= 239; ++t) {
            double v = 0;
            // One failed call drops all nine curves, so a drawing never mixes component values
            // with computed ones.
            if (c->get_SolarCurves(k, t, &v) != umbrit1::S_OK)
                return std::nullopt;
            curves[static_cast<size_t>(k)][static_cast<size_t>(t)] = vb::toSingle(v);
        }
    return curves;
}

void sunPaths(ShadingFactor &h, HorizonWindow &window, Canvas &drw, SunPathModule &module) {
    window.SetAct(12);
    std::optional<std::array<std::array<float, 241>, 9>> fromComponent;
    if (vb::isOn(h.DLL))
        fromComponent = componentCurves(h, module);
    // P holds the altitudes at the previous time step and N those at the current one; each segment
    // joins the two.
    std::array<float, 9> P{};
    std::array<float, 9> N{};
    // Starts the computed curves from an hour angle of about half a turn, midnight. A sun below
    // the horizon counts as altitude 0.
    if (!fromComponent)
        for (size_t k = 0; k < 9; ++k)
            P[k] = maxOf(0, vb::toSingle(Altitude(h.Decla[k], h.Lattitude, 3.14f) / kShadingPi * 180));
    // Summed in doubles as the hours always were: 1.0 .. 23.9.
    for (double t = 1; t <= 24; t += 0.1) {
        // Rounding matters because t gathers small errors from adding 0.1; cutting off the
        // decimals could pick the neighbouring tenth.
        const std::int32_t index = vb::CLng(t * 10);
        if (fromComponent) {
            for (size_t k = 0; k < 9; ++k)
                N[k] = (*fromComponent)[k][static_cast<size_t>(std::clamp(index, 10, 239))];
        } else {
            // The sun moves 15 degrees an hour from noon: 9:00 and 15:00 both give 45, so the
            // computed curves are symmetrical about noon.
            const float Hd = vb::toSingle(std::fabs(t - 12) * 15);
            const float H = vb::toSingle(Hd * kShadingPi / 180);
            for (size_t k = 0; k < 9; ++k)
                N[k] = maxOf(0, vb::toSingle(Altitude(h.Decla[k], h.Lattitude, H) / kShadingPi * 180));
        }
        for (size_t k = 0; k < 9; ++k) {
            drw.setDrawWidth(kCurvePens[k].width);
            drw.setDrawStyle(kCurvePens[k].style);
            // Noon lies at x = 0 and 18:00 at x = 90. The segment starts 0.1 hours, or 1.5
            // degrees, to the left of the current time.
            drw.line((t - 12.1) * 15, P[k], (t - 12) * 15, N[k], kCurvePens[k].color);
            P[k] = N[k];
        }
    }
}

} // namespace

RgbColor GColor(double value) {
    // Only an exact 1 is white and only an exact 0 takes the black branch, so values just outside
    // the range stand out in yellow or red.
    if (value == 1)
        return rgbColor(255, 255, 255);
    if (value > 1)
        return rgbColor(255, 255, 0);
    if (value == 0)
        return kBlack;
    if (value < 0)
        return rgbColor(255, 0, 0);
    // 0.5 gives grey 128. A value such as 0.999 rounds to 256 and needs the limit of 255.
    const int n = std::min<int>(vb::CInt(value * 256), 255);
    return rgbColor(n, n, n);
}

void DRAW_(ShadingFactor &h, HorizonWindow &window, HorizonDiagramSurface &surface, std::int16_t Coarse,
           SunPathModule &module, const NumberFormat &format) {
    Canvas &drw = surface.DRW();
    if (h.Manual == 0) {
        smallDiagrams(h, window, surface, format);
        skyMap(h, window, drw, Coarse);
        window.SetAct(8);
        window.SetAct(9);
        window.SetAct(10);
    }
    axes(window, drw);
    sunPaths(h, window, drw, module);
    // The print page stops after the sun paths, so it gets neither the factor texts nor the
    // closing SetAct(256).
    if (window.Name() != "HorizontalShadingPrint") {
        window.SetAct(13);
        const auto texts = HorizonFactorTexts(h, format);
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i <= 4; ++i)
                surface.setFactorText(c, i, texts[static_cast<size_t>(c)][static_cast<size_t>(i)]);
        window.SetAct(256);
    }
}

double ShadingNumValue(std::string_view text, const NumberFormat &format) {
    // Empty and unreadable text both give 0, so the caller cannot tell them from a typed zero.
    if (text.empty())
        return 0;
    return readLocaleNumber(text, format).value_or(0);
}

void SetFactor(ShadingFactor &h, const std::array<std::array<std::string, 5>, 4> &texts,
               const NumberFormat &format) {
    // Overwrites all 20 factors; a box left blank sets its factor to 0.
    for (int i = 0; i <= 4; ++i)
        for (int c = 0; c < 4; ++c)
            HorizonFactorOfBox(h, c, i) =
                vb::toSingle(ShadingNumValue(texts[static_cast<size_t>(c)][static_cast<size_t>(i)], format));
}

} // namespace qel
