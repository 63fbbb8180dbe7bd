#pragma once
// The internal loads of a project as the users dialog and the input help read and write them, and what
// those dialogs need of the program besides: the project's schedule group, the change record, the
// calculation and the questions. Start-up binds this to the project model; tests hold it themselves.
#include "loads/shema_grupp.h"
#include "platform/offset_array.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qel {

// (day type 1..2, kind lo..hi, day part 1..2, season 1..2, room type 0..100)
template <int Lo, int Hi> using LoadTable = vb::BoundedArray<float, 1, 2, Lo, Hi, 1, 2, 1, 2, 0, 100>;
// (day type 1..2, kind 1..3, room type 0..100)
using KindFlags = vb::BoundedArray<std::int16_t, 1, 2, 1, 3, 0, 100>;

struct LocalCoolingSwitch {
    std::int16_t Exist = 0;             // 1: the room type has a local cooling device
    std::int16_t Different_in_Year = 0; // 1: the device has its own winter values
};

struct UserLoadsData {
    float Qe_Totalyta = 0;      // heated floor area, m²
    float Ll_Max_rumstyper = 0; // room types in use
    std::int16_t Ll_diff_area_m2 = 0;
    vb::OffsetArray<float, 0, 100> Lv_diff_area{}; // % of Qe_Totalyta
    vb::OffsetArray<std::string, 0, 100> Ps_Typename{};
    // Kinds: -2 device operating time (h), -1 device cooling power and 0 its electric power (W/m²),
    // 1 lighting, 2 persons, 3 machines (W/m²), 5 persons per room type.
    LoadTable<-2, 5> Lv_Load{};
    LoadTable<1, 3> Lv_SamEne{};
    LoadTable<1, 3> Lv_SamEff{};
    KindFlags LI_Different_in_Year{};
    float PersonHeat = 0; // W per person
    std::int16_t PersonHeatVariated = 0;
    std::int16_t PersonAntalPerZon = 0;
    std::int16_t UserWeekdayHolidaySplit = 0;
    std::int16_t SolarLoadOn = 0;
    std::int16_t Qe_Ene_Eff = 0;
    std::int16_t Qe_A_Sam = 0;
    // The air side's cooling, per day type: the chosen system (read only here) and its comfort-cooling
    // value (100 when on).
    vb::OffsetArray<std::int16_t, 1, 2> Qe_Systemval{};
    vb::OffsetArray<float, 1, 2> CoolOnValue{};

    bool operator==(const UserLoadsData &) const = default;
};

// A local cooling device exists where the project holds any of its values: the project file keeps the
// values but not the switch.
LocalCoolingSwitch LocalCoolingFromValues(const UserLoadsData &d, int room);

// The answers of the check question, as the question window gives them.
inline constexpr std::int16_t kCheckAnswerYes = -1;
inline constexpr std::int16_t kCheckAnswerNo = 0;
inline constexpr std::int16_t kCheckAnswerNoMoreChecks = 12;

class UserLoadsHost {
public:
    virtual ~UserLoadsHost() = default;

    virtual UserLoadsData readLoads() = 0;
    // Stores every value that differs (each such value marks the project changed); true when any did.
    virtual bool writeLoads(const UserLoadsData &d) = 0;
    // The project's schedule group.
    virtual ShemaGrupp &projectSchedules() = 0;
    virtual void setProjectSchedules(std::shared_ptr<ShemaGrupp> group) = 0;
    virtual void StampDateTime() = 0;
    // One run of the open project with the solar gains recomputed.
    virtual void runCalculation() = 0;

    // The check question (Info, Rtext); the third button "no further checks" when offered. A question
    // closed without a button is No.
    virtual std::int16_t askCheck(const std::string &info, const std::string &question, bool offerSkip) = 0;
    // A message box with Yes and No; closed without a button is No.
    virtual bool askYesNo(const std::string &text) = 0;
    virtual void message(const std::string &text) = 0;
    virtual std::string text(int n) = 0;
    virtual void beep() {}
    // The solar-load switch clicked: the program's switch follows at once; on, the building's solar gains
    // are computed for the day type shown, off, that day type's are cleared.
    virtual void solarLoadSwitched(bool on, std::int16_t dayType) = 0;
};

} // namespace qel

namespace qel {

// The persons of a room type and their heat per m² of floor, as the run converts them: W/m² =
// heat per person (W) × persons / (floor area (m²) × share (%) / 100), in double precision. The dialogs
// convert the other way with the exact inverse.
double PersonLoadFromCount(double persons, double floorArea, double sharePercent, double personHeat);
double PersonCountFromLoad(double wattsPerM2, double floorArea, double sharePercent, double personHeat);

} // namespace qel
