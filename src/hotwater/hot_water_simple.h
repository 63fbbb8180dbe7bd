#pragma once
// The arithmetic of the simple hot-water dialog: the probable (design) flow of a number of flats, the
// design power and the yearly energy, the energy wizard, the storage-need hint and the day split, with
// the pictures of the day split and the year distribution. The dialog (forms/hot_water_form.h) shows them.
//
// Flows are in l/s, ρc in kJ per litre and kelvin (numerically MJ per m³ and kelvin), power in kW.
#include <cstdint>
#include <optional>
#include <string>

namespace qel {

class Canvas;

// The four parameters of the design-flow formula.
struct DesignFlowSet {
    float qm;    // combined flow per flat, l/s
    float Qm;    // summed maximum flow per flat, l/s
    float A;     // factor (probability of exceeding qm)
    float Theta; // factor (probability of exceeding Qm·n)
};
// Sets 0 (offices and other buildings) to 4 (dwellings); set 5 holds the user's own values.
inline constexpr DesignFlowSet kDesignFlowSets[5] = {{0.2f, 0.2f, 3.1f, 0.015f},
                                                     {0.15f, 0.2f, 3.1f, 0.015f},
                                                     {0.08f, 0.25f, 3.1f, 0.015f},
                                                     {0.07f, 0.3f, 3.1f, 0.015f},
                                                     {0.15f, 0.27f, 3.1f, 0.015f}};

// V = qm + Θ·(N − qm) + A·√|qm·Θ|·√|N − qm|, limited to 0..N (N the normal flow).
double ProbableFlow(double normalFlow, double qm, double theta, double a);
// The number of flats of an area, rounded halves to even; nothing without an area per flat.
std::optional<double> FlatsOfArea(double area, double areaPerFlat);
// Design power of a flow warmed by dT, kW, not below 0.
double DesignPower(double flowLps, double dT, double rhoCp);
// The standard yearly energy by building type (0 dwellings, 1 offices, 2 other), kWh/m².
double StandardEnergy(std::int16_t buildingType);

// The wizard's two values, stored packed in one Single: the whole part the water use per flat (m³ per
// year), the fraction the hot-water share. 0 stands for nothing stored: 100 m³ and 45 %.
struct WizardValues {
    double waterUsePerFlat = 100;
    double hotWaterShare = 0.45;
};
WizardValues UnpackWizard(float pack);
float PackWizard(const WizardValues &values);
// The energy of a yearly hot-water volume (m³), MWh per year, not below 0.
double WizardEnergyMWh(double rhoCp, double dT, double hotWaterM3);
// The same per m² of floor area, kWh/m² per year; nothing without a floor area.
std::optional<double> WizardEnergyPerM2(double rhoCp, double dT, double hotWaterM3, double floorArea);

// The store a day's hot water needs, litres, rounded up to the next ten: the energy shown (MWh per year
// for the whole building, kWh/m² per year otherwise) spread over 365 days, heated from tc to tv.
// Nothing when the energy cannot be turned into water (no temperature rise, no ρc, no area).
std::optional<double> StorageNeedLitres(double energyShown, bool wholeBuilding, double floorArea,
                                        double rhoCp, double tv, double tc);
// The hint under the yearly energy; empty when there is no need to tell.
std::string StorageNeedText(std::optional<double> litres);

// Whether a day share (%) is the even split of 10 of 24 hours.
bool IsEvenDaySplit(double dayShare);

// The day bar: 24 hours, the day (08-18) white, the tapping per hour as red bars.
void DrawDaySplit(Canvas &picture, double dayShare, double nightShare);
// One year-distribution thumbnail: even (a line at 1) or the months' factors (index 1..12 of monthFactor).
void DrawYearDistribution(Canvas &picture, bool real, const float *monthFactor);

} // namespace qel
