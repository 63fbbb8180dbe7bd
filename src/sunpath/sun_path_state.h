#pragma once
// The sun-path component's calculation state and the steps that change it. The module keeps one state for
// the whole process (see solar_horizont.cpp); the steps take it as a parameter so they can be tested alone.
// All sizes are fixed, so no step allocates memory. Angles in degrees unless a name says radians.
#include "sunpath/solar_horizont.h"

#include <cstdint>

namespace umbrit1 {

inline constexpr int kDetailSlots = kMaxDetails;
inline constexpr int kLastColumn = 360;   // azimuth columns 0..360, column = azimuth from south + 180
inline constexpr int kLastElevation = 90; // elevation cells 0..90, cell e covers e..e + 1 degrees
inline constexpr int kCurves = 9;
inline constexpr int kLastTimeStep = 240; // tenths of an hour, 0.0 to 24.0

// One obstruction: between its two ends the edges and opacities vary linearly with the azimuth.
struct HorizonDetail {
    double TopAngelLow = 0, TopAngelHigh = 0;         // top edge at the low and high end, 0..90
    double BottomAngelLow = 0, BottomAngelHigh = 0;   // bottom edge, 0..90
    double OpacTopAngelLow = 0, OpacTopAngelHigh = 0; // opacity at the top edge, 0 none .. 1 all
    double OpacBottomAngelLow = 0, OpacBottomAngelHigh = 0;
    double LowPos = 0, HighPos = 0;       // azimuth position of the ends, 0..360
    std::int32_t LowCol = 0, HighCol = 0; // the columns that hold the ends
};

struct SunPathState {
    double latitude = 0; // degrees
    double sinLatitude = 0;
    double cosLatitude = 0;
    std::int32_t DetailCount = 0; // not range-checked: slots from 256 up are never used
    HorizonDetail DetailTable[kDetailSlots];
    double SkyMatrix[kLastColumn + 1][kLastElevation + 1]; // open fraction, 1 open .. 0 obstructed
    double SunCurveTable[kCurves][kLastTimeStep + 1];      // sun altitude
    double MinNoonDay = 0;                                 // day index 0..364 of the lowest noon sun
    // Sums of the yearly integration by orientation 0..4 and day class 0 other, 1 summer, 2 winter.
    double BeamWeight[5][3];
    double BeamOpen[5][3];
    double SkyWeight[5][3];
    double SkyOpen[5][3];
    double FactorTable[3][5][3]; // kind 0..2 (0 never computed), orientation 0..4, period 0..2
};

// Latitude with its sine and cosine. A latitude that is not a finite number is ignored.
void SetLatitude(SunPathState &s, double degrees);
// Latitude 59, no details, sky view 0, accumulators 0. The curves, the lowest noon day and the factors
// stay until the next PrepSolarCurves and Calculate.
void Reset(SunPathState &s);

// ---- Horizon details and sky view
// Brought into 0..360 by whole turns; 360 stays 360, -180 + 180 gives 0.
double WrapPosition(double p);
// Linear between (x0, y0) and (x1, y1), never beyond: outside x0..x1 the nearer end's value.
double Interpolate(double x, double x0, double x1, double y0, double y1);
// Stores slot `index` with its edges limited to 0..90 and its opacities to 0..1. An index outside
// 0..255, a value that is not a number or an infinite azimuth changes nothing.
void StoreDetail(SunPathState &s, std::int32_t index, double AngelLow, double TopAngelLow,
                 double BottomAngelLow, double AngelHigh, double TopAngelHigh, double BottomAngelHigh,
                 double OpacTopAngelLow, double OpacTopAngelHigh, double OpacBottomAngelLow,
                 double OpacBottomAngelHigh);
// Lowers the cells of `column` that detail d covers at azimuth position x; weight is the share of the
// column the detail covers.
void ShadeColumn(SunPathState &s, const HorizonDetail &d, int column, double x, double weight);
// Builds SkyMatrix from the details 0..DetailCount - 1; returns the integer part of the cell at column 2,
// elevation 2.
std::int32_t PrePaireSky(SunPathState &s);

// ---- Sun curves, yearly integration and shading factors
// Declination of a day, radians.
double Declination(double day);
// The nine curves and MinNoonDay for the current latitude.
void PrepSolarCurves(SunPathState &s);
// The yearly integration into FactorTable kinds 1 and 2. Radius < 0 computes nothing and returns 0;
// otherwise 1.
std::int32_t Calculate(SunPathState &s, double Radius);
// Day class of day number 1..365 for the lowest noon day: 2 winter, 1 summer, 0 other.
int DayClass(int day, double minNoonDay);

} // namespace umbrit1
