#pragma once
// The uncontrolled air change of a building under natural conditions from an envelope pressure test:
// once from a mean wind pressure alone, once from the wind pressure plus the stack pressure of the
// indoor-outdoor temperature difference. The leakage coefficient C links a pressure difference to the
// whole building's leakage flow in l/s by Δp = C · q^1.5.
#include <cstdint>
#include <optional>

namespace qel {

// Units of the test flow, in list order.
enum class LeakageFlowUnit : std::int16_t {
    LitresPerEnvelopeArea = 0, // l/s per m² envelope
    CubicPerEnvelopeArea = 1,  // m³/h per m² envelope
    Litres = 2,                // l/s for the whole building
    Cubic = 3,                 // m³/h for the whole building
};

// Mean wind pressure, in list order: 10 Pa, 5 Pa, an own value, or the test pressure itself (which,
// unlike the others, acts on the whole envelope, not on half of it).
enum class WindChoice : std::int16_t { Windy = 0, Normal = 1, Own = 2, TestPressure = 3 };

struct LeakageTestInput {
    double flow = 0.6;        // test flow in the unit below
    std::int16_t unit = 0;    // LeakageFlowUnit
    double testPressure = 50; // Pa
    double envelopeArea = 1;  // m²; 0 is taken as 1, as are the floor area and the volume
    double floorArea = 1;
    double volume = 1;
    double height = 10;    // m
    double deltaT = 20;    // K, indoor minus outdoor
    std::int16_t wind = 1; // WindChoice
    double ownWindPressure = 1;
};

// One column of results; flows in l/s, or m³/h for the m³/h units.
struct LeakageColumn {
    double airChanges = 0; // 1/h
    double perEnvelopeArea = 0;
    double perFloorArea = 0;
    double total = 0;
};

struct LeakageTestResult {
    LeakageColumn wind;
    LeakageColumn windAndStack;
    bool cubicMetres = false; // the flow rows are in m³/h
};

double stackPressure(double height, double deltaT);

// None when the test pressure or flow is not above 0.001, the unit is unknown, or the arithmetic
// cannot be done (wind and stack pressure together below 0, a negative area): nothing may then be
// shown as a result or stored.
std::optional<LeakageTestResult> leakageFromPressureTest(const LeakageTestInput &in);

// The project's three leakage values from the two air-change rates as the dialog shows them (two
// decimals): rates from wind, from wind and stack, and the temperature factor in % per √K at 20 K.
struct LeakageTransfer {
    float leaking = 0;
    float leaking2 = 0;
    float factor = 0;
};
LeakageTransfer leakageTransfer(const LeakageTestResult &r);

} // namespace qel
