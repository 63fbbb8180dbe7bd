#pragma once
// The building drawing of a project: the bodies, constructions, facade types and leakage descriptions of
// the plan drawing, twelve description texts, the site plot settings, rights flags and the identification
// of a drawing used as a template; and the drawing editor's revised sums. This holds the data, defaults and
// the drawing block of the project, template and drawing files; the geometry and the editor belong to the
// drawing area's own files.
//
// The block is a sequence of coded strings (tags) and values; numbered records (bodies, constructions,
// facade types, leakage descriptions) carry their own tag budget, and a reader accepts the tagged items
// in any order.
#include "common/finite_read.h"
#include "platform/binary_io.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qel {

// One building body: a rotated rectangle with a height, levels and facade-type references.
struct CubeClass {
    std::int16_t MyNr = 0;
    std::string Name = "Byggnadskropp 1";
    float Height = 10; // m
    float Xo = 10, Yo = 10, XL = 10, YL = 10;
    std::int16_t LineRefNr = 0;
    float Angle = 0; // degrees
    std::int16_t RotateFromAct = 0;
    float Baselevel = 0;
    std::int16_t NrFloor = 3;
    float UndergroundLevel = 0;
    std::int16_t heavyness = 1;
    float HeavynessValue = 0;
    std::array<std::int16_t, 6> FasadDataRef{1, 7, 8, 1, 2, 2}; // roof, sides 1..4, base
    bool operator==(const CubeClass &) const = default;
};

// One construction of the drawing.
struct ConstructData {
    std::int16_t MyNr = 0;
    std::string Name;
    std::int16_t LeakageRef = 0;
    float GlasPart = 0;
    float SolarFactor = 0.67f;
    std::int16_t InternalShades = 0;
    float solarParDir1 = 1, solarParDir2 = 0, solarParDiff1 = 1, solarParDiff2 = 1;
    float solarParTemp1 = 10, solarParTemp2 = 25; // °C
    std::int16_t Shades = 0;
    std::int16_t heavyness = 1;
    float Uval = 1; // W/(m²·K)
    float Thickness = 0;
    std::int16_t MenuType = 0;
    float Area = 0; // m²
    bool operator==(const ConstructData &) const = default;
};

// One leakage description.
struct LeakageData {
    std::int16_t MyNr = 0;
    std::string Name = "Normal svensk konstruktion (0.2 oms/hr)";
    float Data1 = 0.1f;
    float Data2 = 0.2f;
    bool operator==(const LeakageData &) const = default;
};

// One facade type: its parts (construction, measure type, share) and the surroundings' temperature.
struct FasadeData {
    struct PartEntry {
        std::int16_t ConstructRef = 0;
        std::int16_t ConstructMeasureType = 0;
        float ConstructPart = 0;
        bool operator==(const PartEntry &) const = default;
    };
    std::int16_t MyNr = -99;
    std::string Name = "Ny konstruktion";
    std::int16_t MenuType = 0;
    std::vector<PartEntry> Parts; // parts 1..ConstructNr
    std::int16_t FormType = 0;
    float FormFactor = 1;
    std::int16_t TempType = 0;
    std::int16_t TempFromZone = 0;
    float Temp = 0; // °C
    bool operator==(const FasadeData &) const = default;
};

// The values of one facade of the revised sums.
struct WallClass {
    float SolarArea = 0, SolarShade = 0, WallArea = 0, WallHeavy = 0, WallUval = 0, WindowArea = 0;
    float WindowProp = 0, WindowSolarfactor = 0, WindowUval = 0, WindowShade = 0, WindowIndCur = 0;
    std::array<float, 6> WindowShadeProp{};
    // Revision values the acceptance of the drawing's values may keep; held only, and not filed.
    struct Revision {
        float WindowShadeRev = 0, WindowIndCurRev = 0;
        std::int16_t SolarAreaRev = 0, SolarShadeRev = 0, WallAreaRev = 0, WallHeavyRev = 0, WallUvalRev = 0;
        std::int16_t WindowAreaRev = 0, WindowPropRev = 0, WindowSolarfactorRev = 0, WindowUvalRev = 0;
        std::array<float, 6> WindowShadePropRev{};
        bool operator==(const Revision &) const = default;
    };
    Revision Revisions{};
    bool operator==(const WallClass &) const = default;
};

// The revised sums of the drawing.
struct GraphResultClass {
    std::int16_t MyNr = 0;
    std::string Name = "New GraphResultClass";
    std::array<WallClass, 6> Fasade{};
    // The acceptance dialog's ticks, one per field index 0..200; entries 0..25 are filed.
    std::array<std::int16_t, 201> RevideratData{};
    float SheildArea = 0, SheildHeavy = 0, SheildUval = 0, WallArea = 0, WallHeavy = 0, WallUval = 0;
    float WallLeakage1 = 0, WallLeakage2 = 0, WallUvalW = 0, WallUvalF = 0, UserArea = 0, Volume = 0;
    float IndoorHeavy = 0, BaseArea = 0, BaseUval = 0, BaseTemp = 0, BaseHeavy = 0, FloorArea = 0;
    float NrFloor = 0, RoofArea = 0, RoofHeavy = 0, RoofUVal = 0, CalcArea = 0;
    // Roof and window-shading values the drawing works out; not part of the filed record.
    float RoofSolarArea = 0, RoofSolarShade = 0, RoofWindowArea = 0, RoofWindowProp = 0;
    float RoofWindowSolarfactor = 0, RoofWindowUval = 0, RoofWindowShade = 0, RoofWindowIndCur = 0;
    std::array<std::array<float, 6>, 5> WindowOutshadeP{}; // (0 roof windows, 1..4 walls; shading kind)
    std::array<float, 6> RoofWindowOutshadeP{};
    bool operator==(const GraphResultClass &) const = default;
};

class QELArchFile {
public:
    static constexpr int kLastListItem = 999;
    static constexpr int kLastLeakage = 255;

    std::string MyID = "A1";
    std::string MallName;
    std::int32_t kundnr = 0;
    std::int32_t UserRights = 1;
    std::int32_t ClimateRights = 1;
    std::int32_t LockMall = 0;
    std::int32_t HvacTypeRights = 0, HvacTempMaxRights = 0, HvacTempMinRights = 0, HvacTempSetRights = 0;
    std::int32_t HvacTempF1Rights = 0, HvacTempF2Rights = 0, GraphicRights = 0, Classic = 0;
    std::int16_t Lot_LockData = 0;
    std::string Lot_BackPicture;
    std::int16_t Lot_UseBackPicture = 0;
    float Lot_Length = 62; // m
    float Lot_Width = 100; // m
    std::int16_t Lot_ShowDirection = 0;
    float Lot_Direction = 0;
    float Lot_Grid = 0.1f;
    float Lot_GridDraw = 10;
    std::int16_t Lot_GridDrawThick = 10;
    std::string FileId;
    double SubDate = 0; // days since 30 December 1899
    std::string SubName;
    std::string SubDescript;
    std::int16_t EditRights = 0;
    std::string Owner;
    std::string Password; // plain text, at most 24 characters
    std::string Owner1, Owner2, Owner3;
    std::array<std::string, 12> Description{};

    // Lists: slot 0 unused; entries 1..count in the drawing.
    std::int16_t CubeNr = 0;
    std::vector<CubeClass> Cube{1};
    std::int16_t ConstructNr = 0;
    std::vector<ConstructData> Construct{1};
    std::int16_t FasadeDataNr = 0;
    std::vector<FasadeData> FasadeDataList{1};
    std::int16_t LeakageNr = 0;
    std::vector<LeakageData> Leakage{1};
    std::vector<std::int16_t> CombiData{0}; // 1..CombiDataNr
    std::int16_t CombiDataNr = 0;

    // The drawing editor's revised sums, filed with the drawing.
    GraphResultClass Rev;

    // Notices a read collects (unknown tags, records without their end tag, a foreign identifier),
    // for the caller to show.
    std::vector<std::string> Notices;

    // Writes the block; sets LockMall to 1 afterwards.
    void Save(plat::BinaryWriter &out);
    // Reads a block into this drawing; returns 1 when the identifier is foreign (nothing more is read and
    // the drawing stays as it was, with that notice), else 0. Counts beyond the lists, a budget that
    // overflows, an unknown entry, a block without its end mark and data cut off inside a value throw
    // plat::ReadError or a vb run-time error; the drawing is then left as it was. A number that is not finite
    // is not taken (the field keeps what it held) and is listed in rejected ("ArchFile.Cube(2).Height")
    // once the whole block has read.
    std::int16_t Load(plat::BinaryReader &in, RejectedValues *rejected = nullptr);
    // "save" (any case) writes, any other direction reads.
    std::int16_t Fileing(plat::BinaryWriter *out, plat::BinaryReader *in, const std::string &direction);

    // A new drawing, in use for the envelope input.
    void NewSet();

    bool operator==(const QELArchFile &) const = default;
};

// The template-password scramble: "Save" pads to 24 characters and scrambles, "Read" unscrambles the 22
// stored characters; other directions give "". Save with more than 24 characters raises
// vb::InvalidProcedureCall.
std::string Chiff(const std::string &direction, std::string &password);

} // namespace qel
