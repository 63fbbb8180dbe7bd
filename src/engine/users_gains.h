#pragma once
// The internal gains of a class and day part (fans, lighting, people, machines, sun), and whether the
// building needs heat there (BuildingHeat) or the chiller must take heat away (CoolCh, booked negative).
// Lighting and machines take the users' energy values, people their powers; each blends from its winter
// value (at 20 % of the year or less) to its summer value (from 70 %). The sun's day/night difference is
// shifted by the share the building's storage moves to the other day part, weighted by the class's own
// hours of the day parts, as the year's solar part is.
//
// Failures are the platform's run-time errors (vb::Overflow, vb::SubscriptOutOfRange), caught by the flow
// calculation at its boundary.
#include "engine/coil_tables.h"

#include <cstdint>

namespace qel {

// The gain powers of the call, W/m² of floor, by day part 1..2. SolarPower of both day parts is set in
// the day part 1 pass; the others hold the current class until the next class overwrites them.
struct InternalGainPowers {
    vb::OffsetArray<float, 1, 2> FanPower{};
    vb::OffsetArray<float, 1, 2> LightPower{};
    vb::OffsetArray<float, 1, 2> PersonPower{};
    vb::OffsetArray<float, 1, 2> AuxPower{};
    vb::OffsetArray<float, 1, 2> SolarPower{};
};

struct UsersGainInputs {
    int d;                  // day part 1..2
    int c;                  // outdoor-temperature class
    float FanPowerBase;     // fan power of the day part from the part-load curve
    float Qe_Fantal;        // the day type's fan value
    float Kv_FikPartOfYear; // %, the year's share up to the class in the day part
    // W/m², SolarLoadByTempClass(U, j, day part, c): the people's gain of the class in the day part
    // (j = 2), and the solar gain of the class in day parts 1 and 2 (j = 4).
    float PersonLoad;
    float SolarLoadDay;
    float SolarLoadNight;
    std::int16_t ViewStoredHeat; // 1: the gains of the class table as they are
    float GainShiftShare;        // share of a day/night difference that moves to the other day part
    float Lv_InDoorTemp_Min;     // °C, lowest allowed indoor temperature of the class in the day part
    float IndoorTempByClass;     // °C, (d, c)
    float LossFactor;            // W/(m²·K), LossFactorByClass(d, c)
    float BalanceTemp;           // °C, Lv_BalansTemp(U, d, c)
    float BaseArea;              // m², Qe_Base(0)
    float BaseU;                 // W/(m²·K), Qe_Base(2)
    float h;                     // hours of the day part at the class
    float ClassDayHours;         // hours of the class by day and by night: the sun's shift keeps its energy
    float ClassNightHours;
};

// The users' loads of the run the gains read, by season s (1 summer, 2 winter): User(1, s) lighting,
// User(2, s) people, Exch(2, s) the people's shifted loads, User(3, s) machines. The run's result keeps
// them in place while the flow calculation books, so a call takes them once.
struct UserLoadSources {
    vb::OffsetArray<const FysikalClass *, 1, 2> Light{}, Person{}, PersonShifted{}, Aux{};
};
UserLoadSources UserLoadSourcesOf(ResultatClass &Resultat);

// Reads the users' loads of the run from booking.Resultat (User(k, s), Exch(2, s); s 1 summer, 2
// winter), or from sources where given (taken from the same result); writes gains(d) (SolarPower of both
// day parts when d = 1) and HeatPowerByClass(2, d, c).
void UsersGainsAndChiller(const UsersGainInputs &in, InternalGainPowers &gains, CoilTables &tables,
                          FlowBooking &booking, const UserLoadSources *sources = nullptr);

} // namespace qel
