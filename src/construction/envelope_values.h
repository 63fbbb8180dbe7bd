#pragma once
// The envelope values the envelope summary and the U-value calculators work from. There are two sets with
// the same shapes and positions: the project model's (Qe_Roof, Qe_Wall, Qe_Window, Qe_PortArea,
// Qe_PortUVal, Qe_Base, Bl_Wall) and the building dialog's working copies of them (DefaultRoof,
// DefaultFacade, DefaultWindow, PortAreaInput, PortUValInput, DefaultBase, DefaultFacadeKind), which the
// building dialog and its facade, roof and slab dialogs edit and its OK copies into the project model.
// Facade index d: 0 south, 1 east, 2 west, 3 north.
#include "common/bounded_array.h"

#include <cstdint>

namespace qel {

struct Project;

struct EnvelopeValues {
    BoundedArray<float, 0, 8> Roof;         // 0 area m², 2 U W/(m²·°C), 3 roof-window area m², 6 its U
    BoundedArray<float, 0, 3, 0, 3> Wall;   // (d, 0 gross area m² incl. windows and doors, 2 U)
    BoundedArray<float, 0, 4, 0, 4> Window; // (d, 0 area m², 2 U); 0..3 used
    BoundedArray<float, 0, 5> PortArea;     // door area per facade, m²
    BoundedArray<float, 0, 5> PortUVal;     // door U-value per facade, W/(m²·°C)
    BoundedArray<float, 0, 4> Base;         // slab: 0 area m², 2 U
    BoundedArray<std::int16_t, 0, 3> WallKind; // entry mode per facade row; row 2: 2 pairs share, 4 each own

    bool operator==(const EnvelopeValues &) const = default;
};

// The rest of the building dialog's working copies: what its part dialogs edit besides the envelope
// values above, and what its OK copies into the project model with them.
struct EnvelopeWorkingCopies : EnvelopeValues {
    BoundedArray<std::int16_t, 0, 3> WindowKind;  // DefaultWindowKind: entry mode per window group (0..2)
    BoundedArray<std::int16_t, 0, 3> WindowShade; // DefaultWindowShade: external shading per facade, 0/1
    float InternalShade = 0;                      // DefaultInternalShade: drawn internal curtains
    BoundedArray<float, 0, 5> ShadeDevice;        // DefaultShadeDevice: shading device choice (0..4 used)
    std::int16_t SunTableChoice = 2;              // 1 no reflection, 2 ordinary glass, 3 sun protection
    BoundedArray<float, 0, 4> Floor;              // DefaultFloor: 0 area per storey m², 2 below, 3 above
    std::int16_t BaseArea = 0;                    // WorkBaseArea, passed through
    BoundedArray<std::int16_t, 0, 3> PortFlag;    // PortFlagInput: 0 areas, 1 U-values the same for all
    // Surface values: heat-transfer coefficient W/(m²·K), depth value, solar heat factor.
    float Wallalfa = 0, Walldeep = 0, Wallsunheat = 0;
    float Roofalfa = 0, Roofdeep = 0, Roofsunheat = 0;
    float Flooralfa = 0, Basealfa = 0;
    float SlabExpertValue = 0;         // share of the outdoor temperature beneath the slab
    std::int16_t NoSimp = 0;           // WorkNoSimp: 1 heaviness factors typed, 0 by building class
    std::int16_t WallHeavyness = 0;    // KonWallHeavyness: 0 light, 1 medium, 2 heavy
    std::int16_t MassModel = 0;        // WorkMassModel: 0 heavy, 1 medium, 2 light, 3 own time constant
    std::int16_t MassTimeConstant = 0; // WorkMassTimeConstant, h
    // The solar-shading devices' edit copies (window group -1..4, 0 cold / 1 warm part).
    BoundedArray<float, -1, 4, 0, 1> ShadeOnTemp, ShadeFaktorDir, ShadeFaktorDiff;

    bool operator==(const EnvelopeWorkingCopies &) const = default;
};

// The project model's set, copied.
EnvelopeValues envelopeValuesOf(const Project &p);

// Which set: 0 the project model, 1 the building dialog's working copies.
enum EnvelopeSet : int { kProjectModel = 0, kBuildingDialog = 1 };

} // namespace qel
