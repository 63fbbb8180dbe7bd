#pragma once
// Moist air at the fixed total pressure of 1013 hPa: saturation vapour pressure, moisture content of
// saturated air and specific enthalpy. Temperatures in °C. The humidity tool and its diagram use these.
namespace qel {

// p_s(t) in hPa, one Magnus-type formula over the whole range (no ice branch), held as a Single.
// vb::DivisionByZero at t = -235, where the exponent's denominator is zero.
float saturationPressure(double t);

// x_s in kg water per kg dry air from a saturation pressure in hPa, held as a Single.
// vb::DivisionByZero when the pressure equals the total pressure (about 99.77 °C).
float saturationMoisture(float ps);

// x_s(t) in g/kg, the tool's unit: the moisture content rounded to a Single first, as the tool stores it.
double saturationMoistureGrams(double t);

// x_s(t) in g/kg without that rounding (the pressure is still a Single): the coil states and curves.
double saturationMoistureGramsExact(double t);

// h in kJ per kg dry air; the moisture content in g/kg. Zero at 0 °C and dry air.
double enthalpy(double t, double moistureGramsPerKg);

} // namespace qel
