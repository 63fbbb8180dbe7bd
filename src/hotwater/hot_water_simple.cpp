/*
 * Computes flows, powers, energies and storage volumes for hot water, and draws two small pictures
 * of how the use is spread. The functions keep no shared state: each works from its arguments
 * alone. Those that divide by an area or a temperature rise return nothing when the divisor is not
 * above 0, and StorageNeedText turns that into an empty text.
 */
#include "hotwater/hot_water_simple.h"

#include "common/canvas.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

double ProbableFlow(double n, double qm, double theta, double a) {
    // The absolute values keep both roots real when n is below qm. With n 2, qm 0.15, theta 0.015
    // and a 3.1 the sum is 0.15 + 0.028 + 0.200, about 0.378 l/s.
    const double v =
        qm + theta * (n - qm) + a * std::sqrt(std::fabs(qm * theta)) * std::sqrt(std::fabs(n - qm));
    // With n 0.1 and the same factors the formula gives about 0.18, so the limit returns 0.1. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp requires.
    return std::clamp(v, 0.0, std::max(n, 0.0));
}

std::optional<double> FlatsOfArea(double area, double areaPerFlat) {
    // Written as a negated comparison so that NaN is refused along with zero and negative areas.
    if (!(areaPerFlat > 0))
        return std::nullopt;
    return vb::roundHalfEven(area / areaPerFlat);
}

double DesignPower(double flowLps, double dT, double rhoCp) {
    return std::max(flowLps * dT * rhoCp, 0.0);
}

double StandardEnergy(std::int16_t buildingType) {
    return buildingType == 0 ? 30 : 5;
}

WizardValues UnpackWizard(float pack) {
    if (pack == 0)
        return {};
    const double whole = vb::Fix(static_cast<double>(pack));
    return {whole, pack - whole};
}

float PackWizard(const WizardValues &values) {
    return static_cast<float>(values.hotWaterShare + values.waterUsePerFlat);
}

double WizardEnergyMWh(double rhoCp, double dT, double hotWaterM3) {
    // The product is in MJ, and 3600 MJ make one MWh: 4.181 · 50 K · 100 m³ is 20905 MJ, or about
    // 5.8 MWh.
    return std::max(rhoCp * dT * hotWaterM3 / 3600, 0.0);
}

std::optional<double> WizardEnergyPerM2(double rhoCp, double dT, double hotWaterM3, double floorArea) {
    if (!(floorArea > 0))
        return std::nullopt;
    return std::max(rhoCp * dT * hotWaterM3 / 3.6 / floorArea, 0.0);
}

std::optional<double> StorageNeedLitres(double energyShown, bool wholeBuilding, double floorArea,
                                        double rhoCp, double tv, double tc) {
    const double kWhPerYear = wholeBuilding ? energyShown * 1000 : energyShown * floorArea;
    const double heatPerLitre = rhoCp * (tv - tc); // kJ
    if (!(heatPerLitre > 0) || !(kWhPerYear >= 0) || !std::isfinite(kWhPerYear))
        return std::nullopt;
    // Yearly kWh become kJ per day, then litres: 5807 kWh at 209.05 kJ per litre is about 274
    // litres.
    const double litres = kWhPerYear / 365 * 3600 / heatPerLitre;
    const double tens = vb::roundHalfEven(litres / 10);
    if (!(tens < 1E12))
        return std::nullopt;
    return 10 * (tens + 1);
}

std::string StorageNeedText(std::optional<double> litres) {
    if (!litres)
        return {};
    return "Ackumulatorbehov vid dygnsackumulering " + vb::CStr(*litres) + " liter";
}

bool IsEvenDaySplit(double dayShare) {
    return dayShare > 41.66 && dayShare < 41.68;
}

void DrawDaySplit(Canvas &c, double dayShare, double nightShare) {
    c.scale(-1, 12, 25, -1);
    c.cls();
    c.setDrawWidth(1);
    c.box(0, 0, 24, 11, true, rgbColor(224, 224, 224));
    c.box(8, 0, 18, 11, true, kWhite);
    const double n = nightShare / 14, d = dayShare / 10;
    // Compares the tapping per hour by day (10 hours) and by night (14 hours). The 0.01 keeps the
    // division finite when the night share is 0.
    const double r = d / (n + 0.01);
    const RgbColor red = rgbColor(255, 0, 0);
    if (r >= 0.97 && r <= 1.03) {
        c.box(0, 0, 24, 10, true, red);
    } else if (r >= 1) {
        // The busier period fills the height of 10 and the other is scaled to it, so r = 2 gives
        // night bars of height 5.
        c.box(0, 0, 8, 10 / r, true, red);
        c.box(8, 0, 18, 10, true, red);
        c.box(18, 0, 24, 10 / r, true, red);
    } else {
        c.box(0, 0, 8, 10, true, red);
        c.box(8, 0, 18, 10 * r, true, red);
        c.box(18, 0, 24, 10, true, red);
    }
    const RgbColor grey = rgbColor(128, 128, 128);
    for (int h = 0; h <= 24; ++h)
        c.line(h, 0, h, 5, grey);
    for (int h = 0; h <= 24; h += 3)
        c.line(h, 0, h, 8, grey);
    for (int h = 0; h <= 24; h += 6)
        c.line(h, 0, h, 11, grey);
    c.setDrawWidth(3);
    for (int h : {0, 12, 24})
        c.line(h, 0, h, 11, grey);
}

void DrawYearDistribution(Canvas &c, bool real, const float *monthFactor) {
    c.cls();
    c.scale(0, 1.4, 13, -0.1);
    const RgbColor grey = rgbColor(192, 192, 192);
    for (int m = 1; m <= 12; ++m)
        c.line(m, 0, m, 1.3, grey);
    c.line(1, 1, 12, 1, grey);
    c.line(1, 0, 12, 0, kBlack);
    c.line(1, 0, 1, 1.3, kBlack);
    // Eleven segments join twelve months, so the last one reads monthFactor[12]; the factors are
    // not read at all for the even picture.
    for (int m = 1; m < 12; ++m) {
        if (real)
            c.line(m, monthFactor[m], m + 1, monthFactor[m + 1], kBlack);
        else
            c.line(m, 1, m + 1, 1, kBlack);
    }
}

} // namespace qel
