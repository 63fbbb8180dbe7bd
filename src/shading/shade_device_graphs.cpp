/*
 * Draws factor curves that are level below the low limit, sloping between the limits and level
 * above the high one. DrawLimitGraph works on loose edit values and also returns which texts
 * belong beside them, while DrawGraph2 reads its curves from a device level. Both set their own
 * scale and background, so they can be called in any order.
 */
#include "shading/shade_device_graphs.h"

#include "platform/vb.h"

namespace qel {

namespace {

using rgb::kRed, rgb::kBlue, rgb::kPink, rgb::kCyan, rgb::kSilver;

// The three segments of a curve from cold to warm at the limits.
void curve(Canvas &c, float low, float high, float cold, float warm, RgbColor colour) {
    // With limits 10 and 20, cold 1 and warm 0.5, the line stays at 1 up to 10, falls to 0.5 at 20
    // and keeps that to the right edge.
    c.line(-50, cold, low, cold, colour);
    c.line(low, cold, high, warm, colour);
    c.line(high, warm, 50, warm, colour);
}

} // namespace

LimitGraphTexts DrawLimitGraph(Canvas &pic, float L, float H, const std::array<float, 4> &F) {
    pic.setDrawWidth(1);
    pic.scale(-50, 1.2, 50, -0.2);
    pic.box(-50, 1.2, 50, -0.2, true, kWhite);
    pic.line(-50, 0, 50, 0, kBlack);
    pic.setDrawStyle(DrawStyle::Dot);
    for (int i = 1; i <= 10; ++i)
        pic.line(-50, i / 10.0, 50, i / 10.0, kSilver);
    pic.setDrawStyle(DrawStyle::Solid);
    // The small lift keeps the blue diffuse line visible where it would coincide with the red
    // direct one.
    const double d0 = F[2] + 0.01;
    const double d1 = F[3] + 0.01;
    LimitGraphTexts texts;
    // Equal limits leave no slope to draw, so the curve becomes a step at 0.
    if (L == H) {
        texts.equal = true;
        texts.Label4 = 1140;
        texts.Label5 = -1;
        pic.setDrawWidth(2);
        pic.line(0, 0, 0, 1, kBlack);
        pic.setDrawWidth(3);
        pic.line(-50, F[0], 0, F[0], kRed);
        pic.line(-50, d0, 0, d0, kBlue);
        // Red steps slightly to the right of blue, so both vertical lines can be seen.
        pic.line(0.01, F[0], 0.01, F[1], kRed);
        pic.line(0, d0, 0, d1, kBlue);
        pic.line(0, F[1], 50, F[1], kRed);
        pic.line(0, d1, 50, d1, kBlue);
        return texts;
    }
    // Reversed limits change only the texts and the flag; the curve still runs from cold on the
    // left to warm on the right.
    texts.reversed = H < L;
    texts.Label1 = texts.reversed ? 1141 : 3021;
    texts.Label4 = 1142;
    texts.Label5 = 1143;
    pic.setDrawWidth(2);
    pic.line(-30, 0, -30, 1, kBlack);
    pic.line(30, 0, 30, 1, kBlack);
    pic.setDrawWidth(3);
    pic.line(-50, F[0], -30, F[0], kRed);
    pic.line(-50, d0, -30, d0, kBlue);
    pic.line(-30, F[0], 30, F[1], kRed);
    pic.line(-30, d0, 30, d1, kBlue);
    pic.line(30, F[1], 50, F[1], kRed);
    pic.line(30, d1, 50, d1, kBlue);
    return texts;
}

void DrawGraph2(Canvas &g, const ShadeDeviceLevel &level, int r) {
    // The row must be one of the five groups drawn below.
    if (r < 0 || r > 4)
        throw vb::SubscriptOutOfRange();
    g.scale(-50, 1.3, 50, -0.3);
    g.setDrawWidth(1);
    g.setDrawStyle(DrawStyle::Solid);
    g.box(-50, -0.5, 50, 1.3, true, kWhite);
    g.line(-50, 0, 50, 0, kBlack);
    g.line(-50, 1, 50, 1, kBlack);
    const float Lr = level.OnTemp(r, 0);
    const float Hr = level.OnTemp(r, 1);
    g.line(Lr, 0, Lr, 1, kBlack);
    g.line(Hr, 0, Hr, 1, kBlack);
    g.setForeColor(kBlack);
    g.setCurrentX(Lr - 3);
    g.setCurrentY(1.2);
    g.printText(vb::CStr(Lr));
    g.setCurrentX(Hr);
    g.setCurrentY(1.2);
    g.printText(vb::CStr(Hr));
    // Thin curves for all groups come first, so the bold ones of row r end up on top.
    for (int k = 0; k <= 4; ++k) {
        const float L = level.OnTemp(k, 0);
        const float H = level.OnTemp(k, 1);
        curve(g, L, H, level.FaktorDiff(k, 0), level.FaktorDiff(k, 1), kCyan);
        curve(g, L, H, level.FaktorDir(k, 0), level.FaktorDir(k, 1), kPink);
    }
    g.setDrawWidth(3);
    curve(g, Lr, Hr, level.FaktorDiff(r, 0), level.FaktorDiff(r, 1), kBlue);
    // The narrower red line over the wider blue one leaves a blue edge where the two coincide.
    g.setDrawWidth(2);
    curve(g, Lr, Hr, level.FaktorDir(r, 0), level.FaktorDir(r, 1), kRed);
}

} // namespace qel
