#pragma once
// The building's two leakage values from two measured air-change rates, each at its own indoor and
// outdoor temperature, by the envelope's leakage law L(ΔT) = L0 · (1 + k · √ΔT / 100).
namespace qel {

struct LeakageMeasurement {
    double outdoor = 0; // °C
    double indoor = 0;  // °C
    double rate = 0;    // air changes per hour
};

struct LeakageFactors {
    float L0 = 0;  // 1/h at equal temperatures, three decimals
    float k = 0;   // % per √K, three decimals
    float L20 = 0; // 1/h at a 20 K difference, three decimals
    // The values are plausible: L0 and k positive (unrounded). Not so also when the two measurements
    // have the same temperature difference and so cannot tell L0 from k.
    bool realistic = false;
};

LeakageFactors leakageFromMeasurements(const LeakageMeasurement &m1, const LeakageMeasurement &m2);

// The leakage law with the rounded values, for the diagram.
double leakageRate(float L0, float k, double deltaT);

} // namespace qel
