#pragma once
// A separately controlled building part beside the main building ("Controlled area"): seven envelope
// parts, accepted temperatures per day part and season, cooling by outdoor air, internal gains and an air
// flow from the main building. Part p: 0..4 sunlit parts, 5 toward the ground, 6 toward the main building.
// Period k: 0/1 day/night of the cold season, 2/3 of the warm season; -1/-2 the effective values of the
// class being calculated. This holds the data, defaults and the project-file record; the temperature and
// power calculation belongs to the flow calculation's own files.
#include "platform/binary_io.h"
#include "platform/offset_array.h"

#include <cstdint>

namespace qel {

class ExternalBuildingPart {
public:
    template <typename T> using PerPart = vb::OffsetArray<T, 0, 6>;
    using PerPeriod = vb::OffsetArray<float, -2, 3>;
    using PerClass = vb::OffsetArray<float, -100, 100>;

    ExternalBuildingPart();

    float BuildingTemp = 20;            // °C, kept and stored
    std::int16_t BuildingTempLogic = 1; // 1: parts 6 and 5 face the building's indoor and slab temperatures
    std::int16_t FlowTempLogic = 0;     // 1: the air from the building arrives at its return-air temperature

    PerPart<float> Area{};      // m²
    PerPart<float> Uval{};      // W/(m²·K)
    PerPart<float> GlasPart{};  // 0..1
    PerPart<float> ShadeWarm{}; // shading factor, warm season
    PerPart<float> ShadeCold{}; // shading factor, cold season
    vb::OffsetArray<vb::OffsetArray<float, 1, 2>, 0, 6> EffectiveShade{};
    PerPart<float> Temp{}; // °C beyond the part (5 ground, 6 building)
    PerClass Heat{};       // W per outdoor-temperature class, as last computed
    PerClass Cool{};       // W
    PerPeriod Reserved{};
    PerPeriod FlowTemp{};             // °C
    PerPeriod Flow{};                 // l/s
    PerPeriod LowTemp{};              // °C
    PerPeriod StartAirtempcooltemp{}; // °C
    PerPeriod StopAirtempcooltemp{};  // °C
    PerPeriod Maxtemp{};              // °C
    PerPeriod AirCooling{};           // 0..1
    PerPeriod Internalload{};         // W
    PerPeriod InternalloadE{};        // W

    // The 2108-byte record of the project file.
    void Save(plat::BinaryWriter &out) const;
    // Reads the record; a record cut short throws plat::ReadError and leaves this object as it was.
    void load(plat::BinaryReader &in);
    void CopyOf(const ExternalBuildingPart &other);

    bool operator==(const ExternalBuildingPart &) const = default;
};

} // namespace qel
