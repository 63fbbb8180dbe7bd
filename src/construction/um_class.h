#pragma once
// The envelope summary of a project: the three thermal-bridge lists (area, linear and point bridges, each
// entry with a quantity per envelope part) and the transmission figures per part after a calculation.
// Part index 0 roof, 1..4 the facades (facade index + 1), 5 the base. Areas m², lengths m, U-values
// W/(m²·°C), UA values W/°C. This holds the data and the project-file block; the calculation and the list
// upkeep belong to the construction area's own files.
#include "platform/binary_io.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

class UmClass {
public:
    using PerPart = std::array<float, 6>;

    // One bridge of a list. Length is the bridge length (linear), the area (area bridges) or unused
    // (point bridges).
    struct Bridge {
        std::string Name;
        float Uvalue = 0;
        float Size = 0;
        std::int16_t Meas = 0;   // 0 absolute quantities, 1 per m² of the part's net area
        std::int16_t Detalj = 0; // detail number
        PerPart NumberPerDirection{};
        bool operator==(const Bridge &) const = default;
    };

    std::int16_t Aktuell = 0; // Boolean
    std::int16_t Mode = 0;
    std::int16_t Exist = 1;

    // Entries 1..count; entry 0 exists but is neither calculated nor stored.
    std::vector<Bridge> AreaBridges{1};
    std::vector<Bridge> LengthBridges{1};
    std::vector<Bridge> PointBridges{1};
    std::int16_t Area_Bridge_Nr() const { return static_cast<std::int16_t>(AreaBridges.size() - 1); }
    std::int16_t Length_Bridge_Nr() const { return static_cast<std::int16_t>(LengthBridges.size() - 1); }
    std::int16_t Point_Bridge_Nr() const { return static_cast<std::int16_t>(PointBridges.size() - 1); }

    // Held and stored, filled by no calculation of today.
    float LegacyTotalArea = 0;
    float LegacyUm = 0;
    float LegacySurfaceUA = 0;
    float LegacyAreaBridgeUA = 0;
    float LegacyLengthBridgeUA = 0;
    float LegacyPointBridgeUA = 0;
    float LegacyGroupCount1 = 0;
    float LegacyGroupCount2 = 0;

    // Results of the last calculation, per part.
    PerPart Total_Area{}, NetArea{}, NetArea_UA{}, Window_Area{}, Window_UA{}, Port_Area{}, Port_UA{};
    PerPart All_NoCoolBridge_Direction_UA{}, AllCoolBridge_Direction_UA{}, Total_UA{}, Total_Uvalue{};
    PerPart Net_Direction_UA{}, Length_Bridge_Direction_UA{}, Area_Bridge_Direction_UA{};
    PerPart Area_Bridge_Direction_Area{}, Point_Bridge_Direction_UA{}, Area_Bridge_Direction_Uvalue{};
    float AllCoolBridge_ToFTemp_UA = 0;
    float AllCoolBridge_ToUnderBuildingTemp_UA = 0;

    // The block of the project file for the given format version: direction "save" writes, "load" reads
    // (case ignored). A damaged block (a wrong version stamp, a negative count, legacy groups this
    // version cannot hold, or data that ends early) throws plat::ReadError naming the position; reading
    // then leaves this object as it was.
    void filing(const std::string &direction, plat::BinaryWriter *out, plat::BinaryReader *in, float version);
    void save(plat::BinaryWriter &out, float version) const;
    void load(plat::BinaryReader &in, float version);

    bool operator==(const UmClass &) const = default;
};

} // namespace qel
