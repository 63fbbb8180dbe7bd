#pragma once
// The slab-on-ground input set of the U-value calculator. It outlives the calculator's window for the
// rest of the run; the settings object keeps it. Not written to any file.
#include <cstdint>

namespace qel {

class UvalBaseType {
public:
    UvalBaseType() { Initialize(); }
    void Initialize();

    std::int16_t Mode = 0;    // which envelope dialog is in use
    std::int16_t Minne = 0;   // kept at 0
    float golvyta = 0;        // floor area A, m²
    float golvomkrets = 0;    // floor perimeter P, m
    std::int16_t Rfinval = 0; // 0 slab given by resistances, 1 by its U-value
    float ri = 0;             // inner resistance Ri, m²·K/W
    float ry = 0;             // outer resistance Ry, m²·K/W
    std::int16_t lamda = 0;   // ground conductivity choice 0..3
    float lamdaval = 0;       // own ground conductivity, W/(m·K), choice 3
    std::int16_t Rfval = 0;   // slab resistance choice 0..3
    float rf = 0;             // own slab resistance Rf, m²·K/W, choice 3
    float u = 0;              // slab U-value Uf without the ground, W/(m²·K)
};

} // namespace qel
