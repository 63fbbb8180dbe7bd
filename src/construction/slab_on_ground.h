#pragma once
// The U-value of a slab on the ground together with the ground below it, after the relations of
// SS-EN ISO 13370: a characteristic width B = A / (0.5 P) from the floor area A (m²) and perimeter P (m),
// a characteristic thickness d = λ (Ri + Rf + Ry), or λ / Uf when the slab is given by its own U-value
// Uf, and then U = 2λ / (πB + d) · ln(πB / d + 1) for d < B, else U = λ / (0.457 B + d). π is taken as
// 3.1416. Inputs are held in single precision, the formulas worked in double precision.
#include "common/number_locale.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qel {

class UvalBaseType;

// Ground conductivity choices 0..2, W/(m·K), and slab resistance choices 0..2, m²·K/W; choice 3 is the
// own value.
inline constexpr float kGroundConductivity[3] = {1.4f, 2.3f, 3.0f};
inline constexpr float kSlabResistance[3] = {0.12f, 1.0f, 3.9f};

struct SlabInputs {
    float golvyta = 0;     // A, m²
    float golvomkrets = 0; // P, m
    int lamda = -1;        // ground conductivity choice 0..3; -1 none selected
    float lamdaval = 0;    // own ground conductivity (choice 3), W/(m·K)
    int Rfinval = -1;      // 0 resistances given, 1 U-value given; -1 none selected
    float ri = 0;          // Ri, m²·K/W
    float ry = 0;          // Ry, m²·K/W
    int Rfval = -1;        // slab resistance choice 0..3; -1 none selected
    float rf = 0;          // own Rf (choice 3), m²·K/W
    float u = 0;           // Uf, W/(m²·K)
};

// The inputs as the slab input set holds them.
SlabInputs slabInputsOf(const UvalBaseType &set);

struct SlabResult {
    double B = 0;               // characteristic width, m
    double d = 0;               // characteristic thickness, m
    std::optional<double> uOfS; // resistance mode: 1 / (Rf + Ri + Ry), none when that sum is 0
    double U = 0;               // W/(m²·K)
    // Empty when U is a value; otherwise a plain sentence saying why there is none (the formula's
    // logarithm of a negative number, a value beyond the number range).
    std::string problem;

    bool hasResult() const { return problem.empty(); }
};

SlabResult CalcSlabUValue(const SlabInputs &in);

// The texts the dialog shows: B and d "0.00", the u box "0.00" or "-", U "0.00000" (none: "-").
struct SlabTexts {
    std::string B, d, u, U;
};
SlabTexts slabTexts(const SlabResult &r, const NumberFormat &format);

} // namespace qel
