#pragma once
// Project files of older generations, written field by field from the layout tables of each generation.
// No original files exist; these writers are the fixtures. They share no code with the program's
// readers and writers: the bytes are put together here, by hand.
#include <cstdint>
#include <string>

namespace qeltest {

// The distinctive values the fixtures carry; a test checks the reader put them where the tables say.
struct LegacyValues {
    float wallSouthArea = 101;       // Qe_Wall(0, 0)
    float windowEastArea = 12.5f;    // Qe_Window(1, 0)
    float roofArea = 222;            // Qe_Roof(0)
    float floorArea = 250;           // Qe_Totalyta
    float volume = 700;              // Qe_VOLYM
    std::int16_t systemType = 2;     // Qe_Systemval(1)
    std::int16_t holidaySystem = 4;  // Qe_Systemval(2), in files with a holiday block
    float supplyMax = 3.5f;          // Qe_SupplyAirFlow_Max(1)
    float hygiene = 0.35f;           // Qe_HygienFlow(1, 1) and (1, 2)
    float leaking = 0.3f;            // Qe_Leaking
    float leakFactor = 2.0f;         // Qe_Leakfakt
    float roomLoad = 7.5f;           // Lv_Load(1, 1, 2, 1, 2)
    std::string roomName = "Kontor"; // Ps_Typename(2)
    std::string scheduleName = "Vardag";
    std::int16_t scheduleSlot = 3;      // the slot number stored for that weekday schedule
    int holidayRoomTypes = 2;           // the room-type count of the holiday block (from 200910 on)
    double changeTime = 120315101112.0; // Pv_ChangeTime
    std::int16_t siteIndex = 7;         // the short site number
    std::string siteText = "12345";     // the site number as text
    std::string droppedVariantText;     // 1996: field 54 as a String variant when not empty

    // From 201010 on.
    int oldHeatSupplyByte = -1; // 0..255: a 201010 file whose heat supply starts with this old first field
    bool envelopeSecondStamp = true;    // a 201010 envelope summary with its second head stamp
    std::int16_t heatMaxType = 3;       // the heat supply's MaxType
    std::string bridgeName = "Balkong"; // area bridge 1 of the envelope summary
    float bridgeValue = 0.45f;
    float bridgeArea = 12;
    float bridgeNorth = 3;        // its quantity in direction 2
    std::int16_t diffInAir1 = 1;  // Qe_DiffrentInAirTemp(1, 1), from 201011
    std::int16_t diffInAir2 = -1; // Qe_DiffrentInAirTemp(1, 2)
    // From 201201 on.
    std::string analysisName = "Analys";
    float analysisElPrice = 1.25f;         // PrisEl
    std::string measureName = "Isolering"; // measure 1
    float measureCost = 1234;
    std::string measureData = "0,12"; // data entry 2 of measure 1
    float hotWaterTemp = 55;          // HotWatertemp
    float hotWaterDayShare = 30;      // the day share: PartNightTime becomes 100 minus it
    float hotWaterVolume = 750;
    float hotWaterToIndoor = 0.25f;
    std::int16_t buildingInfo7 = 11; // BuildingInfo(7)
    // From 201202 on.
    float personHeat = 95;
    std::int16_t notesKind = 2; // after 201203
    std::string notesName = "Anteckningar";
    std::int16_t averageYearMode = 3; // after 201204
    float averageYearValue = 1.5f;
    std::int16_t svebySite = 17; // from 201205
    std::string svebyName = "Sveby";
    std::int16_t hotWaterDistOption = 2;
};

// The period-5 load of day type d, indices (x, y) and room type I that the fixtures of 201201 on carry.
float period5Load(int d, int x, int y, int I);

// A body of the generation of version (199801 and later), the version first. extraInteger writes the
// longer of the two forms that files between 200001 and 200599 exist in.
std::string legacyProjectFile(float version, const LegacyValues &v, bool extraInteger = true);

// A file of the 1996 generation (199601 up to 199801).
std::string projectFile1996(float version, const LegacyValues &v);

// A climate-control system file body (after its leading string field), written from its layout table.
// marker17 is the header's set-point marker, blockMarker the second block's marker; without the weekday
// schedule no schedule record is written; split is the weekday/holiday split of fields 1 and 2.
std::string climateSystemFile(float marker17, float blockMarker, bool weekdaySchedule, int split = 1);

// The coded-string byte of a character code, as the format's substitution table gives it.
std::uint8_t codedByte(std::uint8_t code);

} // namespace qeltest
