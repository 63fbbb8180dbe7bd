#pragma once
// One slot of a layer set of the layered-construction calculator: slot -1 the outside surface resistance,
// 0..11 the layers from the outside in, 12 the inside surface resistance.
#include <cstdint>

namespace qel {

class LagerMaterialTyp {
public:
    void Initialize() {
        nr = 0;
        Tjocklek = 0;
        Editerad = 0;
        Exist = 0;
    }

    std::int16_t nr = 0;       // material number in the material library (-1..250)
    float Tjocklek = 0;        // layer thickness, mm; in slots -1 and 12 the surface resistance, m²·°C/W
    std::int16_t Editerad = 0; // -1: the thickness was fixed by the user
    std::int16_t Exist = 0;    // -1: the slot is in use
};

} // namespace qel
