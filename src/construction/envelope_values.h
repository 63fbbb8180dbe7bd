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

// The project model's set, copied.
EnvelopeValues envelopeValuesOf(const Project &p);

// Which set: 0 the project model, 1 the building dialog's working copies.
enum EnvelopeSet : int { kProjectModel = 0, kBuildingDialog = 1 };

} // namespace qel
