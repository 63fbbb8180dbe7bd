#pragma once
// The built-in projects: the generic 600 m² building and the office, dwelling and school templates, and
// the new project that completes any of them.
#include <cstdint>
#include <string>

namespace qel {

struct ProjectFileSession;

// 0 (or any value but 1..3) the generic project, 1 office, 2 dwelling, 3 school.
enum class DefaultProjectKind : std::int16_t { Generic = 0, Office = 1, Dwelling = 2, School = 3 };

// The fan-power flow data a new project starts with: the values the system dialog gives a day type when a
// system type is picked (start-up's SfpFlowDefault1..3): SfpFlowData1 -50 °C, the outdoor temperature
// below which the outdoor air is pre-heated (so in practice never), 2 and 3 no part-load flow shares.
inline constexpr float SfpFlowDataDefault1 = -50.0f;
inline constexpr float SfpFlowDataDefault2 = 0.0f;
inline constexpr float SfpFlowDataDefault3 = 0.0f;
// The school template's design cooling temperature, °C (see BuildDefaultProject3).
inline constexpr float kSchoolCoolingDimTemp = 25.0f;

// Fills the session's project with a built-in project. The climate of site 37405 (337418 for the Estonian
// language) is read through the host's readClimateFile; when that fails, the user is offered a climate
// file (openClimateFile). Errors are reported with language text 1472 and end the procedure with what
// was built so far.
void BuildGenericDefaultProject(ProjectFileSession &session);
void BuildDefaultProject1(ProjectFileSession &session); // office
void BuildDefaultProject2(ProjectFileSession &session); // dwelling
void BuildDefaultProject3(ProjectFileSession &session); // school

// A fresh project of the kind: resets, the default project, the air-handling tables of the weekday, the
// holiday as a copy of the weekday, the monthly periods and the heat-exchanger terms cleared, a new
// notes file name.
void NewProject(ProjectFileSession &session, std::int16_t kind);
// Day type 1 copied into day type 2 for every per-day-type input; USERDAY_I becomes 2. Returns 1.
std::int16_t CopyWeekdayToHoliday(ProjectFileSession &session);

} // namespace qel
