#pragma once
// Elementary functions built from IEEE-754 additions, multiplications, divisions and exact library steps
// (frexp, ldexp, nearbyint, sqrt) only, so that every machine computes the same bits. The system library's
// exp, log, sin and cos may differ in the last bit between versions and platforms, which would change the
// generated files.
namespace climgen::dm {

inline constexpr double pi = 3.14159265358979323846;

double exp(double x);
double log(double x); // x > 0
double sin(double x);
double cos(double x);
// Both at once, for an argument of moderate size (|x| < 1e6).
void sincos(double x, double &s, double &c);

} // namespace climgen::dm
