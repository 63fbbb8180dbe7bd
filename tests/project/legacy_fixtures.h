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
};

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
