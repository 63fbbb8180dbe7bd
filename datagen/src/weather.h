#pragma once
// The synthetic weather of one site: sun geometry, hourly global, direct and diffuse radiation from daily
// clearness, and hourly temperatures whose monthly means are exactly the site's normals.
//
// The year has 365 days and 8760 hours in local standard time (UTC+1, no daylight saving); hour h of a day
// is the hour that starts at h:00.
#include "inputs.h"
#include "random_stream.h"

#include <array>
#include <cstdint>
#include <vector>

namespace climgen {

inline constexpr int kDays = 365;
inline constexpr int kHours = 8760;
inline constexpr int kSubSteps = 6; // sun positions per hour

// Month 0..11 of a day 0..364, and the first day and number of days of a month.
int monthOfDay(int day);
int firstDayOfMonth(int month);
int daysInMonth(int month);

// What the sun does at each sub-step of the year, the same for every site: declination, the hour angle
// at longitude 0 and the extraterrestrial normal irradiance.
struct SunTimes {
    std::vector<double> sinDec, cosDec, sinHourAngle0, cosHourAngle0, normalIrradiance;
};
SunTimes makeSunTimes();

// Vertical faces of the sun table, in its order after the horizontal: south, east, west, north.
inline constexpr int kFaces = 4;

// The sun at one site, hour by hour.
struct SiteSun {
    std::vector<double> extraterrestrial; // horizontal, Wh/m² in the hour
    std::vector<double> clearSky;         // global horizontal of a clear sky, Wh/m² in the hour
    std::vector<double> cosZenith;        // mean over the hour, 0 while the sun is down
    // Direct radiation on a vertical face per unit of direct horizontal radiation (only when asked for).
    std::array<std::vector<double>, kFaces> faceRatio;
};
SiteSun siteSun(const SunTimes &times, double latitude, double longitude, bool faces);

// Normal scores of the daily clearness, one per day: an AR(1) sequence.
std::vector<double> clearnessScores(RandomStream &stream, double persistence);

// Daily clearness from the scores: per month the level is chosen so that the month's global radiation is
// the target (kWh/m²).
std::vector<double> fitClearness(const SiteSun &sun, const std::vector<double> &scores, const Monthly &target,
                                 double spread);

// Hourly global radiation from the daily clearness (Wh/m², not rounded).
std::vector<double> hourlyGlobal(const SiteSun &sun, const std::vector<double> &clearness);

// Hourly radiation as written: global, direct and diffuse horizontal, whole Wh/m², direct + diffuse = global.
struct Radiation {
    std::vector<int> global, direct, diffuse;
};
Radiation splitRadiation(const SiteSun &sun, const std::vector<double> &global);

// An hourly curve, smooth over the year, whose monthly means are exactly the given values.
std::vector<double> monthlyCurve(const Monthly &means);

// The random draws of a site's temperature, taken once so that a calibration can reuse them.
struct TemperatureDraws {
    std::vector<double> anomaly; // daily, with a lead-in
    std::vector<double> noise;   // hourly, with a lead-in
    std::vector<double> weather; // hourly, with a lead-in: the part of the daily range not tied to the clock
};
TemperatureDraws drawTemperature(RandomStream &anomalyStream, RandomStream &noiseStream,
                                 RandomStream &weatherStream);

// How much sun each month has at a site, 0..1: its mean daily clear-sky radiation over that of the sunniest
// month. The daily cycle tied to the clock takes this share of the month's daily range.
Monthly sunShare(const SiteSun &sun);

// A cold spell: the daily anomalies around a day lowered by up to depth K, bell-shaped over three weeks.
struct ColdSpell {
    int day = -1; // none
    double depth = 0;
};

// Hourly temperature of a site with its own weather, before rounding: base curve, daily anomalies (their
// spread scaled by anomalyScale) with an optional cold spell, a daily cycle tied to the clock in proportion
// to the month's sun, weather that widens the daily range at any hour, and hourly noise, re-centred on the
// monthly means.
std::vector<double> ownTemperature(const SiteNormals &normals, const Model &model,
                                   const TemperatureDraws &draws, const std::vector<double> &scores,
                                   const std::vector<double> &clearness, const Monthly &sun,
                                   double anomalyScale, ColdSpell spell = {});

// The day-to-day part of an hourly series: each day's mean less the mean of the smooth curve through the
// monthly means, moving linearly between the middles of the days.
std::vector<double> dailyAnomaly(const std::vector<double> &hourly, const Monthly &means);

// The coldest calendar day (0..364) of an hourly series.
int coldestDay(const std::vector<int> &tenths);
// The middle day of the coldest five days running of December to February.
int coldestWinterSpell(const std::vector<int> &tenths);

// Moves each month by a constant so that its mean is the target.
void recentre(std::vector<double> &hourly, const Monthly &targets);

// Adds a smooth shift with the given monthly means and re-centres on targets exactly.
std::vector<double> shiftedTemperature(const std::vector<double> &reference, const Monthly &shift,
                                       const Monthly &targets);

// Rounds to tenths of a degree so that each month's sum of tenths is the target's (largest remainders).
std::vector<int> roundToTenths(const std::vector<double> &temperature, const Monthly &targets);

// The lowest mean of a calendar day's 24 hours, °C: the one-day design temperature of the year.
double coldestDayMean(const std::vector<int> &tenths);

// The temperature (°C) that the coldest 0.4 % of the hours reach: exceeded during 99.6 % of the year.
double coldQuantile(const std::vector<int> &tenths, double share = 0.004);
double warmQuantile(const std::vector<int> &tenths, double share);

} // namespace climgen
